#pragma once

// Which renderer data type stands for a C++ type. Types without an entry
// cannot be handed to a parameter or an array.

#include <ospray/ospray.h>

#include <string>

namespace ospray {

template <typename T>
struct OSPTypeFor
{
    static constexpr OSPDataType value = OSP_UNKNOWN;
};

#define PHOTORENDER_TYPE_FOR(cType, ospType)                                                       \
    template <>                                                                                    \
    struct OSPTypeFor<cType>                                                                       \
    {                                                                                              \
        static constexpr OSPDataType value = ospType;                                              \
    }

PHOTORENDER_TYPE_FOR(bool, OSP_BOOL);
PHOTORENDER_TYPE_FOR(char, OSP_CHAR);
PHOTORENDER_TYPE_FOR(unsigned char, OSP_UCHAR);
PHOTORENDER_TYPE_FOR(short, OSP_SHORT);
PHOTORENDER_TYPE_FOR(unsigned short, OSP_USHORT);
PHOTORENDER_TYPE_FOR(int, OSP_INT);
PHOTORENDER_TYPE_FOR(unsigned int, OSP_UINT);
PHOTORENDER_TYPE_FOR(long, OSP_LONG);
PHOTORENDER_TYPE_FOR(unsigned long, OSP_ULONG);
PHOTORENDER_TYPE_FOR(float, OSP_FLOAT);
PHOTORENDER_TYPE_FOR(double, OSP_DOUBLE);
PHOTORENDER_TYPE_FOR(const char*, OSP_STRING);
PHOTORENDER_TYPE_FOR(void*, OSP_VOID_PTR);
PHOTORENDER_TYPE_FOR(OSPObject, OSP_OBJECT);
PHOTORENDER_TYPE_FOR(OSPCamera, OSP_CAMERA);
PHOTORENDER_TYPE_FOR(OSPData, OSP_DATA);
PHOTORENDER_TYPE_FOR(OSPGeometry, OSP_GEOMETRY);
PHOTORENDER_TYPE_FOR(OSPGeometricModel, OSP_GEOMETRIC_MODEL);
PHOTORENDER_TYPE_FOR(OSPGroup, OSP_GROUP);
PHOTORENDER_TYPE_FOR(OSPInstance, OSP_INSTANCE);
PHOTORENDER_TYPE_FOR(OSPWorld, OSP_WORLD);
PHOTORENDER_TYPE_FOR(OSPLight, OSP_LIGHT);
PHOTORENDER_TYPE_FOR(OSPMaterial, OSP_MATERIAL);
PHOTORENDER_TYPE_FOR(OSPTexture, OSP_TEXTURE);
PHOTORENDER_TYPE_FOR(OSPRenderer, OSP_RENDERER);
PHOTORENDER_TYPE_FOR(OSPFrameBuffer, OSP_FRAMEBUFFER);
PHOTORENDER_TYPE_FOR(OSPImageOperation, OSP_IMAGE_OPERATION);
PHOTORENDER_TYPE_FOR(OSPTextureFormat, OSP_UINT);
PHOTORENDER_TYPE_FOR(OSPTextureFilter, OSP_UINT);
PHOTORENDER_TYPE_FOR(OSPIntensityQuantity, OSP_UINT);

} // namespace ospray
