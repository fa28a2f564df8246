/*
 * Builds a light description with its type and no parameters yet.
 */
#include "geometry3d/extendedlight.h"

ExtendedLight::ExtendedLight(QString type, QObject* parent)
    : QObject(parent)
    , m_type(std::move(type))
{
}
