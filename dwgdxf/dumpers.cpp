#include "dumpers.h"

#include "platform/dwgkit/oddbentities.h"

namespace {
QVector<Dumpers::Riga>& aggiunti()
{
    static QVector<Dumpers::Riga> righe;
    return righe;
}
} // namespace

Dumpers::Dumpers() = default;

QVector<Dumpers::Riga> Dumpers::tabella() const
{
    auto* nulla = const_cast<OdStaticRxObject<OdDbEntity_Dumper>*>(&m_nessunElemento);
    // In the order of the converters' table; the kinds with a converter
    // of their own join through registra when it exists.
    const QVector<OdRxClass*> senzaElementi = {
        OdDb2LineAngularDimension::desc(), OdDb3PointAngularDimension::desc(), OdDbArcDimension::desc(),
        OdDbBody::desc(), OdDbDiametricDimension::desc(), OdDbEntity::desc(), OdDbFcf::desc(),
        OdDbLeader::desc(), OdDbMInsertBlock::desc(), OdDbMline::desc(), OdDbOle2Frame::desc(),
        OdDbOrdinateDimension::desc(), OdDbSubDMesh::desc(), OdDbRadialDimension::desc(), OdDbRay::desc(),
        OdDbShape::desc(), OdDbTable::desc(), OdDbTrace::desc(), OdDbViewport::desc(), OdDbWipeout::desc(),
        OdDbXline::desc()};
    QVector<Riga> righe;
    righe.reserve(senzaElementi.size());
    for (OdRxClass* c : senzaElementi)
        righe.append({c, nulla});
    return righe;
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
