#include "instance.h"

#include "group.h"
#include "photorenderlog.h"

#include <cstring>

namespace photorender {

Instance::Instance() : RenderObject(OSP_INSTANCE, "instance") {}

void Instance::onCommit()
{
    auto* gruppo = static_cast<Group*>(objectParam("group", OSP_GROUP));
    m_scena = gruppo ? gruppo->scena() : nullptr;
    float t[12];
    static const float identita[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0};
    if (bytesParam("transform", OSP_AFFINE3F, t, sizeof(t)) && std::memcmp(t, identita, sizeof(t)) != 0)
        qCDebug(lcFotoreal) << "instance: only the identity transform is drawn";
}

} // namespace photorender
