#pragma once

#include <QVector>

#include "entitanonimportata.h"
#include "entitasconosciute.h"
#include "oddb2dpolyline_dumper.h"
#include "oddb3dpolyline_dumper.h"
#include "oddb3dsolid_dumper.h"
#include "oddbaligneddimension_dumper.h"
#include "oddbarc_dumper.h"
#include "oddbblockreference_dumper.h"
#include "oddbcircle_dumper.h"
#include "oddbellipse_dumper.h"
#include "oddbface_dumper.h"
#include "oddbentity_dumper.h"
#include "oddbhatch_dumper.h"
#include "oddbline_dumper.h"
#include "oddbmtext_dumper.h"
#include "oddbpoint_dumper.h"
#include "oddbpolyfacemesh_dumper.h"
#include "oddbpolygonmesh_dumper.h"
#include "oddbpolyline_dumper.h"
#include "oddbproxyentity_dumper.h"
#include "oddbrasterimage_dumper.h"
#include "oddbregion_dumper.h"
#include "oddbrotateddimension_dumper.h"
#include "oddbsolid_dumper.h"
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
    // converters, the counters of the kit classes whose entities make
    // nothing here, so that no converter of a base class reaches them (a
    // table is a block reference, a trace a solid, a wipeout an image), and
    // on OdDbEntity the counter of the kinds the kit does not know.
    QVector<Riga> tabella() const;

    // "Non importati: 2 solidi 3D, 1 regione" for the kinds that made
    // nothing (the kit cannot take them apart, or no converter takes them:
    // multiple inserts, leaders, multilines, rays, construction lines, the
    // dimensions but the linear ones, bodies, subdivision meshes, traces,
    // shapes, wipeouts, tolerances, tables, OLE frames and every kind the
    // kit does not know), and a line naming the blocks met inside
    // themselves; empty when there is neither. Only a viewport, a view of
    // the model and no part of it, goes untold.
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
    OdStaticRxObject<OdDbSolid_Dumper> m_solido;
    OdStaticRxObject<OdDbFace_Dumper> m_faccia;
    OdStaticRxObject<OdDbPolygonMesh_Dumper> m_meshPoligonale;
    OdStaticRxObject<OdDbPolyFaceMesh_Dumper> m_meshFacce;
    OdStaticRxObject<OdDbRasterImage_Dumper> m_immagine;
    OdStaticRxObject<OdDbPoint_Dumper> m_punto;
    // They count what they could not convert, in the message's order.
    OdStaticRxObject<OdDb3dSolid_Dumper> m_solido3d;
    OdStaticRxObject<OdDbRegion_Dumper> m_regione;
    OdStaticRxObject<OdDbProxyEntity_Dumper> m_proxy;
    // Kinds no converter of ours makes: dropped, but told.
    OdStaticRxObject<EntitaNonImportata> m_inserimentoMultiplo;
    OdStaticRxObject<EntitaNonImportata> m_quotaRadiale;
    OdStaticRxObject<EntitaNonImportata> m_quotaDiametrale;
    OdStaticRxObject<EntitaNonImportata> m_quotaAngolare;
    OdStaticRxObject<EntitaNonImportata> m_quotaArco;
    OdStaticRxObject<EntitaNonImportata> m_quotaCoordinata;
    OdStaticRxObject<EntitaNonImportata> m_richiamo;
    OdStaticRxObject<EntitaNonImportata> m_multilinea;
    OdStaticRxObject<EntitaNonImportata> m_lineaCostruzione;
    OdStaticRxObject<EntitaNonImportata> m_semiretta;
    OdStaticRxObject<EntitaNonImportata> m_corpo;
    OdStaticRxObject<EntitaNonImportata> m_meshSuddivisione;
    OdStaticRxObject<EntitaNonImportata> m_traccia;
    OdStaticRxObject<EntitaNonImportata> m_forma;
    OdStaticRxObject<EntitaNonImportata> m_copertura;
    OdStaticRxObject<EntitaNonImportata> m_tolleranza;
    OdStaticRxObject<EntitaNonImportata> m_tabella;
    OdStaticRxObject<EntitaNonImportata> m_oggettoOle;
    OdStaticRxObject<EntitaSconosciute> m_sconosciute;
    QVector<OdRxClass*> m_registrate;
};
