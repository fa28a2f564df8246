#pragma once

// The small vectors as renderer data types.

#include <ospray/ospray_cpp/Traits.h>
#include <rkcommon/math/vec.h>

namespace ospray {

PHOTORENDER_TYPE_FOR(rkcommon::math::vec2f, OSP_VEC2F);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec3f, OSP_VEC3F);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec4f, OSP_VEC4F);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec2i, OSP_VEC2I);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec3i, OSP_VEC3I);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec4i, OSP_VEC4I);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec2ui, OSP_VEC2UI);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec3ui, OSP_VEC3UI);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec4ui, OSP_VEC4UI);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec2uc, OSP_VEC2UC);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec3uc, OSP_VEC3UC);
PHOTORENDER_TYPE_FOR(rkcommon::math::vec4uc, OSP_VEC4UC);

} // namespace ospray
