#include "scene/geometrysnapshot.h"

#include <algorithm>
#include <iterator>

#include <QGraphicsLineItem>
#include <QGraphicsPolygonItem>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/myarcgraphicitem.h"

namespace {

// Grips, labels, markers and the camera's helpers follow their element's
// own refresh: they are not part of its state.
bool isElementChild(QGraphicsItem* child)
{
    // Block grips answer the bare code, outside the kind table.
    return dynamic_cast<CTipiElementi*>(child) && !ElementKinds::hasTrait(child, ElementKinds::FollowsOwner)
           && child->type() != TYPE_HANDLEDXF;
}

void refresh(QGraphicsItem* item)
{
    auto* element = dynamic_cast<CTipiElementi*>(item);
    if (!element)
        return;
    element->formaRipristinata();
    element->updateHandles();
    element->updateLabels();
}

} // namespace

GeometrySnapshot::GeometrySnapshot(QGraphicsItem* item)
    : m_element(dynamic_cast<CTipiElementi*>(item))
{
    if (!item)
        return;
    m_pos = item->pos();
    m_transform = item->transform();
    m_rotation = item->rotation();
    m_scale = item->scale();
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        m_line = line->line();
    if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item)) {
        m_outline[0] = wall->outlineLine(CTipoMurRec::kFront);
        m_outline[1] = wall->outlineLine(CTipoMurRec::kRight);
        m_outline[2] = wall->outlineLine(CTipoMurRec::kBack);
        m_outline[3] = wall->outlineLine(CTipoMurRec::kLeft);
        for (int i = 0; i < 2; ++i) {
            m_lati.spess[i] = wall->spessP(i);
            m_lati.altez[i] = wall->altezP(i);
            m_lati.quota[i] = wall->quotaP(i);
        }
        m_lati.vis[0] = wall->getVis_Front();
        m_lati.vis[1] = wall->getVis_Right();
        m_lati.vis[2] = wall->getVis_Back();
        m_lati.vis[3] = wall->getVis_Left();
        for (int i = 0; i < 5; ++i)
            m_lati.mat[i] = wall->muroMat(i);
        m_lati.inizioStratigrafia = wall->inizioStratigrafia();
        m_lati.pen = wall->pen();
    }
    if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
        m_lati.larghezza = opening->larghezza();
        m_lati.distanza = opening->dist_abs_extr_1();
        m_lati.soglia = opening->getSoglia();
        m_lati.altezza = opening->getAltezza();
    }
    if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item))
        m_polygon = polygon->polygon();
    if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        m_heights = polygon->mz;
        m_contorni = polygon->getListCountour();
        m_semplice = polygon->isSimple();
    }
    if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item))
        m_arc = {arc->center().x(), arc->center().y(), arc->radius(), arc->angoloIniziale(),
                 arc->angoloFinale()};
    if (auto* sector = qgraphicsitem_cast<MyArcGraphicItem*>(item)) {
        m_rect = sector->rect();
        m_ellisse[0] = sector->radius();
        m_ellisse[1] = sector->radius2();
        m_centro = sector->center();
        m_arc = {sector->angoloIniziale(), sector->angoloFinale()};
    }
    if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
        m_rect = ellipse->rect();
        m_ellisse[0] = ellipse->radius();
        m_ellisse[1] = ellipse->radius2();
        m_ellisse[2] = ellipse->quota();
        m_ellisse[3] = ellipse->altezza();
        m_centro = ellipse->center();
    }
    if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item)) {
        m_rect = rect->rect();
        m_origine = rect->origine();
        m_quota = rect->quota();
        m_altezza = rect->altezza();
    }
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)) {
        for (const RigaGridQObject* row : qAsConst(mesh->m_rigaGrid)) {
            m_righe.append(row->poly);
            m_quoteRighe.append(row->zgrid);
        }
        m_vertici = mesh->vertici;
        m_heights = mesh->ztry;
        m_quota = mesh->m_meshQuota;
    }
    if (auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item)) {
        m_rect = stair->rect();
        m_scala = {stair->pedata,        stair->largScal,   stair->pianerottolo, stair->pianerottoloIniziale,
                   stair->scalaQuota,    stair->dislivello, stair->alzata,       stair->soletta,
                   stair->spessorePedata};
    }
    // By class, not by type code: only a real object has a placement.
    if (auto* object = dynamic_cast<CTipoObjRec*>(item)) {
        m_posa = {object->rotationAngle(), object->scaleX(),    object->scaleY(),     object->boundingRect(),
                  object->boundinginit(),  object->initTrans(), object->initCenter(), object->zMin(),
                  object->zMax(),          object->altezza()};
    }
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (isElementChild(child))
            m_children.emplace_back(child);
    }
}

bool GeometrySnapshot::Lati::operator==(const Lati& o) const
{
    return std::equal(std::begin(spess), std::end(spess), std::begin(o.spess))
           && std::equal(std::begin(altez), std::end(altez), std::begin(o.altez))
           && std::equal(std::begin(quota), std::end(quota), std::begin(o.quota))
           && std::equal(std::begin(vis), std::end(vis), std::begin(o.vis))
           && std::equal(std::begin(mat), std::end(mat), std::begin(o.mat))
           && inizioStratigrafia == o.inizioStratigrafia && pen == o.pen && larghezza == o.larghezza
           && distanza == o.distanza && soglia == o.soglia && altezza == o.altezza;
}

bool GeometrySnapshot::Posa::operator==(const Posa& o) const
{
    return rotazione == o.rotazione && scalaX == o.scalaX && scalaY == o.scalaY && riquadro == o.riquadro
           && riquadroIniziale == o.riquadroIniziale && trasformazioneIniziale == o.trasformazioneIniziale
           && centroIniziale == o.centroIniziale && zMin == o.zMin && zMax == o.zMax && altezza == o.altezza;
}

bool GeometrySnapshot::operator==(const GeometrySnapshot& o) const
{
    return m_element == o.m_element && m_pos == o.m_pos && m_transform == o.m_transform
           && m_rotation == o.m_rotation && m_scale == o.m_scale && m_line == o.m_line
           && std::equal(std::begin(m_outline), std::end(m_outline), std::begin(o.m_outline))
           && m_polygon == o.m_polygon && m_heights == o.m_heights && m_contorni == o.m_contorni
           && m_semplice == o.m_semplice && m_arc == o.m_arc && m_scala == o.m_scala && m_lati == o.m_lati
           && m_rect == o.m_rect && std::equal(std::begin(m_ellisse), std::end(m_ellisse), std::begin(o.m_ellisse))
           && m_centro == o.m_centro && m_origine == o.m_origine && m_quota == o.m_quota
           && m_altezza == o.m_altezza && m_righe == o.m_righe && m_quoteRighe == o.m_quoteRighe
           && m_vertici == o.m_vertici && m_posa == o.m_posa && m_children == o.m_children;
}

QGraphicsItem* GeometrySnapshot::item() const
{
    return dynamic_cast<QGraphicsItem*>(m_element.data());
}

void GeometrySnapshot::restoreOwn(QGraphicsItem* item) const
{
    item->setTransform(m_transform);
    item->setRotation(m_rotation);
    item->setScale(m_scale);
    if (auto* line = dynamic_cast<QGraphicsLineItem*>(item))
        line->setLine(m_line);
    if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item)) {
        wall->setOutlineLine(CTipoMurRec::kFront, m_outline[0]);
        wall->setOutlineLine(CTipoMurRec::kRight, m_outline[1]);
        wall->setOutlineLine(CTipoMurRec::kBack, m_outline[2]);
        wall->setOutlineLine(CTipoMurRec::kLeft, m_outline[3]);
        wall->setSpessP(m_lati.spess);
        wall->setQuotaP(m_lati.quota);
        wall->setAltezP(m_lati.altez);
        wall->setVis_Front(m_lati.vis[0]);
        wall->setVis_Right(m_lati.vis[1]);
        wall->setVis_Back(m_lati.vis[2]);
        wall->setVis_Left(m_lati.vis[3]);
        for (int i = 0; i < 5; ++i)
            wall->setMuroMat(i, m_lati.mat[i]);
        wall->setInizioStratigrafia(m_lati.inizioStratigrafia);
        // The height setters classify the wall again, which sets its pen.
        wall->setPen(m_lati.pen);
    }
    if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
        opening->setLarghezza(m_lati.larghezza);
        // The width setter stretches the line: the recorded one wins.
        opening->setLine(m_line);
        opening->setDist_abs_extr_1(m_lati.distanza);
        opening->setSoglia(m_lati.soglia);
        opening->setAltezza(m_lati.altezza);
    }
    if (auto* polygon = dynamic_cast<QGraphicsPolygonItem*>(item))
        polygon->setPolygon(m_polygon);
    if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        polygon->mz = m_heights;
        polygon->setListCountour(m_contorni);
        polygon->setIsSimple(m_semplice);
    }
    if (auto* arc = qgraphicsitem_cast<CTipoArcoRec*>(item); arc && m_arc.size() == 5) {
        arc->setCenter(QPointF(m_arc.at(0), m_arc.at(1)));
        arc->setRadius(m_arc.at(2));
        arc->setAngoloIniziale(m_arc.at(3));
        arc->setAngoloFinale(m_arc.at(4));
        arc->rebuildPath();
    }
    if (auto* sector = qgraphicsitem_cast<MyArcGraphicItem*>(item); sector && m_arc.size() == 2) {
        sector->setRect(m_rect);
        sector->setRadius(m_ellisse[0]);
        sector->setRadius2(m_ellisse[1]);
        sector->setCenter(m_centro);
        sector->setAngoloIniziale(m_arc.at(0));
        sector->setAngoloFinale(m_arc.at(1));
    }
    if (auto* ellipse = qgraphicsitem_cast<CTipoEllisseRec*>(item)) {
        ellipse->setRect(m_rect);
        ellipse->setRadius(m_ellisse[0]);
        ellipse->setRadius2(m_ellisse[1]);
        ellipse->setQuota(m_ellisse[2]);
        ellipse->setAltezza(m_ellisse[3]);
        ellipse->setCenter(m_centro);
    }
    if (auto* stair = qgraphicsitem_cast<CTipoScalaRec*>(item); stair && m_scala.size() == 9) {
        stair->setRect(m_rect);
        stair->pedata = m_scala.at(0);
        stair->largScal = m_scala.at(1);
        stair->pianerottolo = m_scala.at(2);
        stair->pianerottoloIniziale = m_scala.at(3);
        stair->scalaQuota = m_scala.at(4);
        stair->dislivello = m_scala.at(5);
        stair->alzata = m_scala.at(6);
        // Scaled heights scale the slab and the treads too.
        stair->soletta = m_scala.at(7);
        stair->spessorePedata = m_scala.at(8);
    }
    if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item)) {
        rect->setRect(m_rect);
        rect->setOrigine(m_origine);
        rect->setQuota(m_quota);
        rect->setAltezza(m_altezza);
    }
    // A mesh keeps its number of points through a transform; one that
    // changed meanwhile is left as it is.
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
        mesh && mesh->m_rigaGrid.size() == m_righe.size() && mesh->vertici.size() == m_vertici.size()) {
        for (int i = 0; i < m_righe.size(); ++i) {
            mesh->m_rigaGrid.at(i)->poly = m_righe.at(i);
            mesh->m_rigaGrid.at(i)->zgrid = m_quoteRighe.at(i);
        }
        mesh->vertici = m_vertici;
        mesh->ztry = m_heights;
        mesh->m_meshQuota = m_quota;
    }
    if (auto* object = dynamic_cast<CTipoObjRec*>(item)) {
        object->setPosa(m_posa.rotazione, m_posa.scalaX, m_posa.scalaY);
        object->setBoundingRect(m_posa.riquadro);
        object->setboundinginit(m_posa.riquadroIniziale);
        object->setInitTrans(m_posa.trasformazioneIniziale);
        object->setInitCenter(m_posa.centroIniziale);
        object->setIntervalloZ(m_posa.zMin, m_posa.zMax, m_posa.altezza);
    }
    m_element->setPosNoSignal(m_pos);
    for (const GeometrySnapshot& child : m_children) {
        if (QGraphicsItem* childItem = child.item())
            child.restoreOwn(childItem);
    }
    refresh(item);
}

void GeometrySnapshot::restore() const
{
    QGraphicsItem* own = item();
    if (!own)
        return;
    restoreOwn(own);
    m_element->update3D();
}

void GeometrySnapshot::restoreIn2D() const
{
    if (QGraphicsItem* own = item())
        restoreOwn(own);
}
