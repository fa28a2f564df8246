#include "costruttorefacce3d.h"

namespace {
const CostruttoreFacce3D*& inUso()
{
    static const CostruttoreFacce3D* builder = nullptr;
    return builder;
}
} // namespace

CostruttoreFacce3D::~CostruttoreFacce3D() = default;

const CostruttoreFacce3D* CostruttoreFacce3D::attuale()
{
    return inUso();
}

const CostruttoreFacce3D* CostruttoreFacce3D::imposta(const CostruttoreFacce3D* builder)
{
    const CostruttoreFacce3D* prima = inUso();
    inUso() = builder;
    return prima;
}
