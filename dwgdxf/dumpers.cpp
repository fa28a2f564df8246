#include "dumpers.h"

#include <QCoreApplication>
#include <QStringList>

#include "contestoconversione.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
QVector<Dumpers::Riga>& aggiunti()
{
    static QVector<Dumpers::Riga> righe;
    return righe;
}
} // namespace

Dumpers::Dumpers()
    : m_solido3d(QT_TRANSLATE_NOOP("Dumpers", "solido 3D"), QT_TRANSLATE_NOOP("Dumpers", "solidi 3D"))
    , m_regione(QT_TRANSLATE_NOOP("Dumpers", "regione"), QT_TRANSLATE_NOOP("Dumpers", "regioni"))
    , m_proxy(QT_TRANSLATE_NOOP("Dumpers", "entità proxy"), QT_TRANSLATE_NOOP("Dumpers", "entità proxy"))
    , m_inserimentoMultiplo(QT_TRANSLATE_NOOP("Dumpers", "inserimento multiplo"),
                            QT_TRANSLATE_NOOP("Dumpers", "inserimenti multipli"))
    , m_quotaRadiale(QT_TRANSLATE_NOOP("Dumpers", "quota radiale"), QT_TRANSLATE_NOOP("Dumpers", "quote radiali"))
    , m_quotaDiametrale(QT_TRANSLATE_NOOP("Dumpers", "quota diametrale"),
                        QT_TRANSLATE_NOOP("Dumpers", "quote diametrali"))
    , m_quotaAngolare(QT_TRANSLATE_NOOP("Dumpers", "quota angolare"), QT_TRANSLATE_NOOP("Dumpers", "quote angolari"))
    , m_quotaArco(QT_TRANSLATE_NOOP("Dumpers", "quota di lunghezza d'arco"),
                  QT_TRANSLATE_NOOP("Dumpers", "quote di lunghezza d'arco"))
    , m_quotaCoordinata(QT_TRANSLATE_NOOP("Dumpers", "quota coordinata"),
                        QT_TRANSLATE_NOOP("Dumpers", "quote coordinate"))
    , m_richiamo(QT_TRANSLATE_NOOP("Dumpers", "linea di richiamo"), QT_TRANSLATE_NOOP("Dumpers", "linee di richiamo"))
    , m_multilinea(QT_TRANSLATE_NOOP("Dumpers", "multilinea"), QT_TRANSLATE_NOOP("Dumpers", "multilinee"))
    , m_lineaCostruzione(QT_TRANSLATE_NOOP("Dumpers", "linea di costruzione"),
                         QT_TRANSLATE_NOOP("Dumpers", "linee di costruzione"))
    , m_semiretta(QT_TRANSLATE_NOOP("Dumpers", "semiretta"), QT_TRANSLATE_NOOP("Dumpers", "semirette"))
    , m_corpo(QT_TRANSLATE_NOOP("Dumpers", "corpo"), QT_TRANSLATE_NOOP("Dumpers", "corpi"))
    , m_meshSuddivisione(QT_TRANSLATE_NOOP("Dumpers", "mesh di suddivisione"),
                         QT_TRANSLATE_NOOP("Dumpers", "mesh di suddivisione"))
    , m_traccia(QT_TRANSLATE_NOOP("Dumpers", "traccia"), QT_TRANSLATE_NOOP("Dumpers", "tracce"))
    , m_forma(QT_TRANSLATE_NOOP("Dumpers", "forma"), QT_TRANSLATE_NOOP("Dumpers", "forme"))
    , m_copertura(QT_TRANSLATE_NOOP("Dumpers", "copertura"), QT_TRANSLATE_NOOP("Dumpers", "coperture"))
    , m_tolleranza(QT_TRANSLATE_NOOP("Dumpers", "tolleranza"), QT_TRANSLATE_NOOP("Dumpers", "tolleranze"))
    , m_tabella(QT_TRANSLATE_NOOP("Dumpers", "tabella"), QT_TRANSLATE_NOOP("Dumpers", "tabelle"))
    , m_oggettoOle(QT_TRANSLATE_NOOP("Dumpers", "oggetto OLE"), QT_TRANSLATE_NOOP("Dumpers", "oggetti OLE"))
{
}

QVector<Dumpers::Riga> Dumpers::tabella() const
{
    auto* self = const_cast<Dumpers*>(this);
    OdDbEntity_Dumper* nulla = &self->m_nessunElemento;
    // In the order of the converters' table.
    return {
        {OdDb2LineAngularDimension::desc(), &self->m_quotaAngolare},
        {OdDb2dPolyline::desc(), &self->m_polilinea2d},
        {OdDb3PointAngularDimension::desc(), &self->m_quotaAngolare},
        {OdDb3dPolyline::desc(), &self->m_polilinea3d},
        {OdDb3dSolid::desc(), &self->m_solido3d},
        {OdDbAlignedDimension::desc(), &self->m_quotaAllineata},
        {OdDbArc::desc(), &self->m_arco},
        {OdDbArcDimension::desc(), &self->m_quotaArco},
        {OdDbBlockReference::desc(), &self->m_riferimento},
        {OdDbBody::desc(), &self->m_corpo},
        {OdDbCircle::desc(), &self->m_cerchio},
        {OdDbDiametricDimension::desc(), &self->m_quotaDiametrale},
        {OdDbEllipse::desc(), &self->m_ellisse},
        {OdDbEntity::desc(), &self->m_sconosciute},
        {OdDbFace::desc(), &self->m_faccia},
        {OdDbFcf::desc(), &self->m_tolleranza},
        {OdDbHatch::desc(), &self->m_tratteggio},
        {OdDbLeader::desc(), &self->m_richiamo},
        {OdDbLine::desc(), &self->m_linea},
        {OdDbMInsertBlock::desc(), &self->m_inserimentoMultiplo},
        {OdDbMText::desc(), &self->m_testoMultiplo},
        {OdDbMline::desc(), &self->m_multilinea},
        {OdDbOle2Frame::desc(), &self->m_oggettoOle},
        {OdDbOrdinateDimension::desc(), &self->m_quotaCoordinata},
        {OdDbPoint::desc(), &self->m_punto},
        {OdDbPolyFaceMesh::desc(), &self->m_meshFacce},
        {OdDbSubDMesh::desc(), &self->m_meshSuddivisione},
        {OdDbPolygonMesh::desc(), &self->m_meshPoligonale},
        {OdDbPolyline::desc(), &self->m_polilinea},
        {OdDbProxyEntity::desc(), &self->m_proxy},
        {OdDbProxyObject::desc(), &self->m_proxy},
        {OdDbRadialDimension::desc(), &self->m_quotaRadiale},
        {OdDbRasterImage::desc(), &self->m_immagine},
        {OdDbRay::desc(), &self->m_semiretta},
        {OdDbRegion::desc(), &self->m_regione},
        {OdDbRotatedDimension::desc(), &self->m_quotaRuotata},
        {OdDbShape::desc(), &self->m_forma},
        {OdDbSolid::desc(), &self->m_solido},
        {OdDbSpline::desc(), &self->m_spline},
        {OdDbTable::desc(), &self->m_tabella},
        {OdDbText::desc(), &self->m_testo},
        {OdDbTrace::desc(), &self->m_traccia},
        {OdDbViewport::desc(), nulla},
        {OdDbWipeout::desc(), &self->m_copertura},
        {OdDbXline::desc(), &self->m_lineaCostruzione},
    };
}

QString Dumpers::nonImportati() const
{
    QStringList kinds;
    for (const EntitaNonImportata* k :
         {static_cast<const EntitaNonImportata*>(&m_solido3d), static_cast<const EntitaNonImportata*>(&m_regione),
          static_cast<const EntitaNonImportata*>(&m_proxy), static_cast<const EntitaNonImportata*>(&m_inserimentoMultiplo),
          static_cast<const EntitaNonImportata*>(&m_quotaRadiale), static_cast<const EntitaNonImportata*>(&m_quotaDiametrale),
          static_cast<const EntitaNonImportata*>(&m_quotaAngolare), static_cast<const EntitaNonImportata*>(&m_quotaArco),
          static_cast<const EntitaNonImportata*>(&m_quotaCoordinata), static_cast<const EntitaNonImportata*>(&m_richiamo),
          static_cast<const EntitaNonImportata*>(&m_multilinea), static_cast<const EntitaNonImportata*>(&m_lineaCostruzione),
          static_cast<const EntitaNonImportata*>(&m_semiretta), static_cast<const EntitaNonImportata*>(&m_corpo),
          static_cast<const EntitaNonImportata*>(&m_meshSuddivisione), static_cast<const EntitaNonImportata*>(&m_traccia),
          static_cast<const EntitaNonImportata*>(&m_forma), static_cast<const EntitaNonImportata*>(&m_copertura),
          static_cast<const EntitaNonImportata*>(&m_tolleranza), static_cast<const EntitaNonImportata*>(&m_tabella),
          static_cast<const EntitaNonImportata*>(&m_oggettoOle)}) {
        if (k->quante() > 0)
            kinds << k->testo();
    }
    const QString sconosciute = m_sconosciute.testo();
    if (!sconosciute.isEmpty())
        kinds << sconosciute;
    QStringList lines;
    if (!kinds.isEmpty())
        lines << QCoreApplication::translate("Dumpers", "Non importati: %1").arg(kinds.join(QLatin1String(", ")));
    if (!m_riferimento.autoinseriti().isEmpty())
        lines << QCoreApplication::translate("Dumpers", "Blocchi inseriti in se stessi, non ripetuti: %1")
                     .arg(m_riferimento.autoinseriti().join(QLatin1String(", ")));
    if (m_riferimento.oltreLimite())
        lines << QCoreApplication::translate("Dumpers", "Blocchi fermati dopo %1 entità").arg(m_riferimento.parti());
    return lines.join(QLatin1Char('\n'));
}

void Dumpers::addXs()
{
    QVector<Riga> righe = tabella();
    righe += aggiunti();
    for (const Riga& r : qAsConst(righe)) {
        r.classe->addX(OdDbEntity_Dumper::desc(), r.convertitore);
        if (!m_registrate.contains(r.classe))
            m_registrate.append(r.classe);
    }
}

void Dumpers::delXs()
{
    for (OdRxClass* c : qAsConst(m_registrate))
        c->delX(OdDbEntity_Dumper::desc());
    m_registrate.clear();
}

void Dumpers::registra(OdRxClass* classe, OdDbEntity_Dumper* convertitore)
{
    togli(classe);
    aggiunti().append({classe, convertitore});
}

void Dumpers::togli(OdRxClass* classe)
{
    QVector<Riga>& righe = aggiunti();
    for (int i = righe.size() - 1; i >= 0; --i) {
        if (righe.at(i).classe == classe)
            righe.remove(i);
    }
}
