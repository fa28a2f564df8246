/*
 * Makes and copies photoreal parameter sets through one base type that knows its kind.
 * NewMaterialeOSP builds the sets that records store, copiaPer builds the one a copied or saved
 * material needs, and assignment hands the values to the concrete type. A set belongs to the
 * parent given; without one the caller must delete it.
 */
#include "styles/ctipomaterialeospray.h"

#include "styles/cmatalloyosp.h"
#include "styles/cmatcarpaintosp.h"
#include "styles/cmatglasslosp.h"
#include "styles/cmatliminousosp.h"
#include "styles/cmatmetallicpaintosp.h"
#include "styles/cmatmetalosp.h"
#include "styles/cmatthinglasslosp.h"

CTipoMaterialeOspRay::CTipoMaterialeOspRay(TipoMatOsp kind, QObject* parent)
    : QObject(parent)
    , mtipoMateriale(kind)
{
}

// The base type has no parameters of its own, so it writes and reads nothing.
void CTipoMaterialeOspRay::serialize(QDataStream&) {}

void CTipoMaterialeOspRay::deserialize(QDataStream&) {}

CTipoMaterialeOspRay& CTipoMaterialeOspRay::operator=(const CTipoMaterialeOspRay& other)
{
    // The kind is taken before the casts, so a mismatch of types changes the kind and leaves the
    // values alone; copiaPer therefore compares kinds first.
    mtipoMateriale = other.mtipoMateriale;
    switch (other.mtipoMateriale) {
    case METAL: {
        auto* to = dynamic_cast<CMatMetalOsp*>(this);
        auto* from = dynamic_cast<const CMatMetalOsp*>(&other);
        if (to && from)
            to->assign(*from);
        break;
    }
    case GLASS: {
        auto* to = dynamic_cast<CMatGlasslOsp*>(this);
        auto* from = dynamic_cast<const CMatGlasslOsp*>(&other);
        if (to && from)
            to->assign(*from);
        break;
    }
    case LUMINOUS: {
        auto* to = dynamic_cast<CMatLiminousOsp*>(this);
        auto* from = dynamic_cast<const CMatLiminousOsp*>(&other);
        if (to && from)
            to->assign(*from);
        break;
    }
    case THINGLASS: {
        auto* to = dynamic_cast<CMatThinGlasslOsp*>(this);
        auto* from = dynamic_cast<const CMatThinGlasslOsp*>(&other);
        if (to && from)
            to->assign(*from);
        break;
    }
    default: break;
    }
    return *this;
}

// For the material reader a null result means that no values follow the kind in the record.
CTipoMaterialeOspRay* CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp kind, QObject* parent)
{
    switch (kind) {
    case METAL: return new CMatMetalOsp(METAL, parent);
    case GLASS: return new CMatGlasslOsp(GLASS, parent);
    case LUMINOUS: return new CMatLiminousOsp(LUMINOUS, parent);
    case THINGLASS: return new CMatThinGlasslOsp(THINGLASS, parent);
    default: return nullptr;
    }
}

CTipoMaterialeOspRay* CTipoMaterialeOspRay::copiaPer(TipoMatOsp kind, const CTipoMaterialeOspRay* source,
                                                    QObject* parent)
{
    switch (kind) {
    case METAL:
    case GLASS:
    case LUMINOUS:
    case THINGLASS: {
        CTipoMaterialeOspRay* set = NewMaterialeOSP(kind, parent);
        // A set of another kind would turn this one's kind, not its values.
        if (source && source->tipo() == kind)
            *set = *source;
        return set;
    }
    // Alloy and the two paints get a set only here: NewMaterialeOSP makes none and the material
    // record stores no values for them, so copying a material just read starts from the defaults.
    case ALLOY: {
        auto* set = new CMatAlloyOsp(parent);
        // A null source fails the cast too, which leaves both colours at their defaults.
        if (const auto* alloy = dynamic_cast<const CMatAlloyOsp*>(source)) {
            set->baseColor = alloy->baseColor;
            set->edgeColor = alloy->edgeColor;
        }
        return set;
    }
    case CARPAINT: return new CMatCarPaintOsp(parent);
    case METALLICPAINT: return new CMatMetallicPaintOsp(parent);
    default: return nullptr;
    }
}
