#pragma once

#include <QImage>

#include <ospray/ospray_cpp.h>

class CTipoMateriale;

// The drawing's materials as the photoreal renderer's: colours decoded from
// sRGB, textures copied into the renderer, one material per geometric model.

// Gives the model a material made from material (null: the neutral grey)
// and commits the model. Without a current device the model is left as is.
void setMaterial(ospray::cpp::GeometricModel* model, CTipoMateriale* material);

// A committed "texture2d" of the image's RGBA8 texels, its top row first.
ospray::cpp::Texture getTextureFromQImage(QImage image);

// The linear colour of an sRGB one, component by component.
rkcommon::math::vec3f srgbToLinear(const rkcommon::math::vec3f& colore);
