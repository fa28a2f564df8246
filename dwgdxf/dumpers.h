#pragma once

#include <QVector>

#include "entitanonimportata.h"
#include "oddb2dpolyline_dumper.h"
#include "oddb3dpolyline_dumper.h"
#include "oddbaligneddimension_dumper.h"
#include "oddbarc_dumper.h"
#include "oddbblockreference_dumper.h"
#include "oddbcircle_dumper.h"
#include "oddbellipse_dumper.h"
#include "oddbentity_dumper.h"
#include "oddbhatch_dumper.h"
#include "oddbline_dumper.h"
#include "oddbmtext_dumper.h"
#include "oddbpolyline_dumper.h"
#include "oddbrotateddimension_dumper.h"
#include "oddbspline_dumper.h"
#include "oddbtext_dumper.h"
#include "platform/dwgkit/odstaticrxobject.h"

class OdRxClass;

// The converter set of one import: attaches each converter to its kit
// class as the OdDbEntity_Dumper extension and takes them all off again.
class Dumpers
{
public:
    struct Riga
    {
        OdRxClass* classe;
        OdDbEntity_Dumper* convertitore;
    };

    Dumpers();
    Dumpers(const Dumpers&) = delete;
    Dumpers& operator=(const Dumpers&) = delete;

    // Registers the table's rows in order, then the converters given to
    // registra (a later row of a class replaces an earlier one).
    void addXs();
    // Takes the extension off every class that addXs gave one.
    void delXs();

    // The rows addXs registers, in the converters' table order: the
    // converters, the kit classes whose entities make nothing here, so that
    // no converter of a base class reaches them (a table is a block
    // reference, a trace a solid, a wipeout an image), every other
    // entity's fallback on OdDbEntity, and the counters of the kinds not
    // converted yet.
    QVector<Riga> tabella() const;

    // "Non importati: 3 solidi, 2 punti" for the counted kinds, and a line
    // naming the blocks met inside themselves; empty when there is neither.
    QString nonImportati() const;

    // A converter made elsewhere for a kit class, registered by every
    // later import until togli; the caller keeps it alive.
    static void registra(OdRxClass* classe, OdDbEntity_Dumper* convertitore);
    static void togli(OdRxClass* classe);

private:
    OdStaticRxObject<OdDbEntity_Dumper> m_nessunElemento;
    OdStaticRxObject<OdDb2dPolyline_Dumper> m_polilinea2d;
    OdStaticRxObject<OdDb3dPolyline_Dumper> m_polilinea3d;
    OdStaticRxObject<OdDbAlignedDimension_Dumper> m_quotaAllineata;
    OdStaticRxObject<OdDbArc_Dumper> m_arco;
    OdStaticRxObject<OdDbBlockReference_Dumper> m_riferimento;
    OdStaticRxObject<OdDbCircle_Dumper> m_cerchio;
    OdStaticRxObject<OdDbEllipse_Dumper> m_ellisse;
    OdStaticRxObject<OdDbHatch_Dumper> m_tratteggio;
    OdStaticRxObject<OdDbLine_Dumper> m_linea;
    OdStaticRxObject<OdDbMText_Dumper> m_testoMultiplo;
    OdStaticRxObject<OdDbPolyline_Dumper> m_polilinea;
    OdStaticRxObject<OdDbRotatedDimension_Dumper> m_quotaRuotata;
    OdStaticRxObject<OdDbSpline_Dumper> m_spline;
    OdStaticRxObject<OdDbText_Dumper> m_testo;
    // The kinds whose converters are still to come, in the message's order.
    OdStaticRxObject<EntitaNonImportata> m_solidi, m_facce, m_mesh, m_proxy,
        m_immagini, m_punti;
    QVector<OdRxClass*> m_registrate;
};
