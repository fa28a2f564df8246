// Library objects fitted into the box of drawing elements, and frames of
// doors and windows whose body is such an object.
#include "scene/applicaoggetto.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsScene>

#include "core/globaliunit.h"
#include "core/streamio.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scambiainfissocommand.h"

namespace {

constexpr double kGradi = 180.0 / M_PI;

// The item's type counted from UserType, which is the key the box registry is asked with. A null
// item gives -1.
int codice(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : -1;
}

// A rectangle mapped to the scene gives its corners in order from the top left, so p1 to p2 is its
// top edge even when the item is turned. A missing corner reads as (0, 0).
tipoRectRuotDbl angoliDi(const QPolygonF& q)
{
    return {q.value(0), q.value(1), q.value(2), q.value(3)};
}

// A factor past any measure (over a reference of almost nothing, as a
// damaged object's box gives) scales by nothing.
double entroMisura(double f)
{
    return StreamIO::misuraValida(f) ? f : 1;
}

// A factor of size over reference, 1 where either says nothing.
double fattore(double size, double reference)
{
    // A target 200 wide over a reference 50 wide gives 4. An empty target or a zero reference
    // gives 1, which leaves that direction as it is.
    return reference == 0 || size <= 0 ? 1 : entroMisura(size / reference);
}

// The frame's items for a delete command: its object first, for the 3D.
QList<QGraphicsItem*> conOggetto(CTipoInfissoRec* frame)
{
    QList<QGraphicsItem*> items;
    if (CTipoObjRec* object = frame->idOggetto())
        items.append(object);
    items.append(frame);
    return items;
}

// Frees the object, so the caller must drop its own pointer. Losing its parent leaves the object
// in the scene as a top-level item, hence the separate removal before the delete.
void togli(CTipoObjRec* object)
{
    object->removeFrom3D();
    object->setParentItem(nullptr);
    if (object->scene())
        object->scene()->removeItem(object);
    delete object;
}

// Ready to be scaled and placed from where it is now.
void nuovoRiferimento(CTipoObjRec* object)
{
    object->updateTransfromInit();
    object->updatePosInit();
    object->updateBoundingInit();
}

// A frame's body answers no click: the opening is what the user picks.
void corpoDiTelaio(CTipoObjRec* body)
{
    body->setFlag(QGraphicsItem::ItemIsSelectable, false);
    body->setFlag(QGraphicsItem::ItemIsMovable, false);
    body->setAcceptedMouseButtons(Qt::NoButton);
}

} // namespace

ApplicaOggetto::ApplicaOggetto(Documento* window)
    : m_window(window)
{
}

ApplicaOggetto::~ApplicaOggetto()
{
    rilasciaOggetto();
}

QList<QGraphicsItem*> ApplicaOggetto::bersagliValidi(const QList<QGraphicsItem*>& items)
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* item : items) {
        if (scatole().riga(codice(item)))
            out.append(item);
    }
    return out;
}

QList<CTipoAperturaRec*> ApplicaOggetto::apertureValide(const QList<QGraphicsItem*>& items)
{
    QList<CTipoAperturaRec*> out;
    for (QGraphicsItem* item : items) {
        if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item); opening && opening->parentWall())
            out.append(opening);
    }
    return out;
}

void ApplicaOggetto::setOggetto(CTipoObjRec* library)
{
    // The object held so far is freed before the new one is taken, so library must be a different
    // object. Null just empties the tool.
    rilasciaOggetto();
    m_oggetto = library;
    if (!m_oggetto)
        return;
    // The heights are read before the level goes to 0. That does no harm to the fitting, which
    // uses only the difference between them.
    CalcolaRectApplicazObj(m_rect, m_zmin, m_zmax);
    m_oggetto->setQuotaELemento(0);
}

void ApplicaOggetto::rilasciaOggetto()
{
    if (!m_oggetto)
        return;
    togli(m_oggetto);
    m_oggetto = nullptr;
}

void ApplicaOggetto::CalcolaRectApplicazObj(QRectF& rect, double& zmin, double& zmax)
{
    if (m_oggetto)
        CalcolaRectApplicazObj(m_oggetto, rect, zmin, zmax, m_puntoApplicazione);
}

void ApplicaOggetto::CalcolaRectApplicazObj(CTipoObjRec* object, QRectF& rect, double& zmin, double& zmax,
                                            QPointF& point)
{
    // These start values never reach the caller: either a marker sets both heights or the object's
    // own heights replace them at the end.
    zmin = 1e20;
    zmax = -1e20;
    bool found = false;
    bool zFound = false;
    const QList<QGraphicsItem*> children = object->childItems();
    for (QGraphicsItem* child : children) {
        auto* marker = qgraphicsitem_cast<CTipoRetRec*>(child);
        if (!marker || marker->getAREF() != kAREFRAPP)
            continue;
        // A later marker overrides an earlier one.
        rect = marker->rect();
        // rect stays in the marker's own coordinates, while the point is mapped to the object's,
        // because it is later followed through the object's transform.
        point = marker->mapToParent(marker->rect().center());
        found = true;
        // A solid marker gives its own height range. A flat one has none, so the object's range is
        // taken if it has a height.
        if (marker->tipoSolidoRet() != dueDim) {
            zmin = marker->quota();
            zmax = marker->quota() + marker->altezza();
            zFound = true;
        } else if (object->altezza() > 0) {
            zmin = object->quotaElemento();
            zmax = object->quotaElemento() + object->altezza();
            zFound = true;
        }
    }
    if (!found) {
        // Without a marker the whole object is the reference and its origin is the application
        // point.
        rect = object->boundingRect();
        point = QPointF(0, 0);
    }
    // Without a marker's range the object's own heights stand for it.
    if (!zFound) {
        zmin = object->quotaElemento();
        zmax = object->quotaElemento() + object->altezza();
    }
}

namespace {

using Scatola = ApplicaOggetto::Scatola;

bool scatolaPropria(QGraphicsItem* target, Scatola& box)
{
    // The local rectangle is mapped, not the scene's bounding one, so a turned item gives a turned
    // box. Base and height are left as scatola set them: level 0 and the copy's own height.
    const QRectF r = target->boundingRect();
    box.angoli = angoliDi(target->mapToScene(r));
    box.centro = target->mapToScene(r.center());
    return true;
}

bool scatolaPoligono(QGraphicsItem* target, Scatola& box)
{
    auto* polygon = static_cast<CTipoSolSpezRec*>(target);
    scatolaPropria(target, box);
    // The polygon's level is its upper face and the slab hangs below it: a level of 300 with a
    // thickness of 25 gives a base of 275 and a height of 25.
    box.base = polygon->quota - polygon->spessoreSolaio;
    box.altezza = polygon->spessoreSolaio;
    return true;
}

bool scatolaRettangolo(QGraphicsItem* target, Scatola& box)
{
    auto* rect = static_cast<CTipoRetRec*>(target);
    box.angoli = angoliDi(rect->mapToScene(rect->rect()));
    box.centro = rect->mapToScene(rect->rect().center());
    box.base = rect->quota();
    box.altezza = rect->altezza();
    return true;
}

// Across the wall first: the object's width goes to the wall's thickness,
// its depth to the wall's length.
bool scatolaMuro(QGraphicsItem* target, Scatola& box)
{
    auto* wall = static_cast<CTipoMurRec*>(target);
    box.angoli = {wall->outlineLine(CTipoMurRec::kRight).p1(), wall->outlineLine(CTipoMurRec::kRight).p2(),
                  wall->outlineLine(CTipoMurRec::kLeft).p2(), wall->outlineLine(CTipoMurRec::kLeft).p1()};
    box.centro = wall->getAxeScene().center();
    // The two ends may differ in level and height, so the box spans both. Ends going from 0 to 300
    // and from 50 to 320 give a base of 0 and a height of 320.
    box.base = std::min(wall->quotaP(0), wall->quotaP(1));
    box.altezza = std::max(wall->quotaP(0) + wall->altezP(0), wall->quotaP(1) + wall->altezP(1)) - box.base;
    return true;
}

bool scatolaApertura(QGraphicsItem* target, Scatola& box)
{
    auto* opening = static_cast<CTipoAperturaRec*>(target);
    CTipoMurRec* wall = opening->parentWall();
    if (!wall)
        return false;
    const QLineF line = opening->getAxeScene();
    QLineF e1, e2;
    BordiParalleliDbl(line, 2 * wall->spessP(0), e1, e2);
    // A flipped opening starts its corners from the other side line.
    const QLineF& first = opening->getBiPF() ? e2 : e1;
    const QLineF& other = opening->getBiPF() ? e1 : e2;
    box.angoli = {first.p1(), first.p2(), other.p2(), other.p1()};
    box.centro = line.center();
    // The level is counted from the wall's lower end, plus the threshold for a door or the sill
    // for a window. A wall at 0 with a sill of 90 and an opening 140 high gives a box from 90 to
    // 230.
    box.base = std::min(wall->quotaP(0), wall->quotaP(1))
               + (opening->getPortaSI() ? opening->getSoglia() : opening->getDavanzale());
    box.altezza = opening->getAltezza();
    return true;
}

// No box of their own: the one they take in the drawing, at their level,
// the copy's heights kept.
bool scatolaNelDisegno(QGraphicsItem* target, Scatola& box)
{
    // This box is upright in the scene, so its first edge is horizontal and the copy is not
    // turned.
    const QRectF r = target->sceneBoundingRect();
    box.angoli = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    box.centro = r.center();
    auto* element = dynamic_cast<CTipiElementi*>(target);
    box.base = element ? element->quotaElemento() : 0;
    return true;
}

} // namespace

const RegistroTipi<ApplicaOggetto::Misura>& ApplicaOggetto::scatole()
{
    static const RegistroTipi<Misura> registro(
        {
            {TYPE_WALL, scatolaMuro},
            {TYPE_OPENING, scatolaApertura},
            {TYPE_SEGMENTI, scatolaNelDisegno},
            {TYPE_TEXT, scatolaPropria},
            {TYPE_POLYGON, scatolaPoligono},
            {TYPE_STAIRS, scatolaNelDisegno},
            {TYPE_IMMAGINI, scatolaPropria},
            {TYPE_RECT, scatolaRettangolo},
            {TYPE_MESH, scatolaNelDisegno},
            {TYPE_OGGETTI, scatolaNelDisegno},
            {TYPE_PUNTO, scatolaNelDisegno},
        },
        {TYPE_PIANI, TYPE_LABEL, TYPE_HANDLE, TYPE_CIRCLE, TYPE_ARC, TYPE_SECTOR, TYPE_POLYGON_EXT,
         TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR,
         TYPE_LIGHT, TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

bool ApplicaOggetto::scatola(QGraphicsItem* target, Scatola& box)
{
    // Reset before measuring, since some of the box functions leave the base or the height
    // untouched and rely on these defaults. A kind without a row gives false.
    box = Scatola();
    const Misura* misura = scatole().riga(codice(target));
    return misura && (*misura)(target, box);
}

CTipoObjRec* ApplicaOggetto::ApplicaOggettoItem(QGraphicsItem* target, double zmin, double zmax,
                                                const QRectF& reference, CTipoInfissoRec* frame)
{
    CTipoLucRec* floor = m_window ? m_window->currentLayer() : nullptr;
    Scatola box;
    if (!m_oggetto || !floor || !scatola(target, box))
        return nullptr;

    // The box is moved to the origin and turned back by the angle of its first edge, so that its
    // plain extents are the edge lengths. Corners (10,10), (10,110), (-20,110), (-20,10) have a
    // first edge at 90 degrees; they become (0,0), (100,0), (100,30), (0,30), that is 100 by 30.
    // Over a reference of 50 by 30 the factors are 2 and 1.
    tipoRectRuotDbl r = box.angoli;
    OffsetRectRuotato(r, -box.angoli.p1.x(), -box.angoli.p1.y());
    const double theta = AngoloRadianti(r.p1, r.p2);
    RuotaRectRuotato(r, theta);
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    CalcolaMinMaxRectRuotato(r, xmin, xmax, ymin, ymax);
    const double fx = fattore(xmax - xmin, reference.right() - reference.left());
    const double fy = fattore(ymax - ymin, reference.bottom() - reference.top());
    const double zext = zmax - zmin;
    // A negative box height means that the copy keeps its own, and so does a reference with no
    // height. Otherwise a box 300 high over a range of 100 gives 3.
    const double fz = box.altezza < 0 || zext <= 0 ? 1 : entroMisura(box.altezza / zext);

    // The library object is brought to the origin first, and the copy takes its transform and the
    // same position before its reference is recorded. The turning and scaling below work about
    // that origin.
    m_oggetto->setPosNoSignal(QPointF(0, 0));
    auto* copy = new CTipoObjRec(m_oggetto, floor, m_window);
    m_ultimoOggetto = copy;
    copy->setTransform(m_oggetto->transform());
    copy->setPosNoSignal(QPointF(0, 0));
    nuovoRiferimento(copy);
    copy->addHandles();
    copy->addLabels();
    copy->setSelectableMovable();
    // Turned before it is scaled, so that the factors go along and across
    // the target's first edge.
    if (!frame)
        copy->ruota(QPointF(0, 0), theta * kGradi);
    copy->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), fx, fy, fz);
    copy->setQuotaELemento(box.base);
    m_oggetto->removeFrom3D();
    // A frame's body is not turned above, because the frame itself carries the wall's direction.
    // It goes back unplaced and without a command: applicaInfisso does both.
    if (frame) {
        copy->setParentItem(frame);
        return copy;
    }
    // The application point is read after turning and scaling, since both move it. Both points are
    // then expressed in the floor's coordinates: a point at (12,5) and a centre at (100,40) move
    // the copy by (88,35).
    const QPointF applied = copy->mapToScene(m_puntoApplicazione);
    const QPointF d = floor->mapFromScene(box.centro) - floor->mapFromScene(applied);
    copy->trasla(d.x(), d.y());
    if (m_window)
        m_window->pushUndoCommand(new AddCommand(copy, floor->scene(), floor, true));
    return copy;
}

int ApplicaOggetto::applicaOggetto(const QList<QGraphicsItem*>& targets)
{
    int made = 0;
    for (QGraphicsItem* target : targets) {
        if (ApplicaOggettoItem(target, m_zmin, m_zmax, m_rect, nullptr))
            ++made;
    }
    return made;
}

int ApplicaOggetto::applicaInfisso(const QList<CTipoAperturaRec*>& openings)
{
    int made = 0;
    for (CTipoAperturaRec* opening : openings) {
        CTipoMurRec* wall = opening->parentWall();
        if (!wall || !m_window)
            continue;
        // A frame of its own, with the old one's parameters when it had one.
        CTipoInfissoRec* old = opening->infisso();
        auto* frame = old ? new CTipoInfissoRec(old, m_window, opening) : new CTipoInfissoRec(opening, m_window);
        frame->SetTipo(CTipoInfissoRec::kApplicaInfisso);
        CTipoObjRec* body = ApplicaOggettoItem(opening, m_zmin, m_zmax, m_rect, frame);
        if (!body) {
            // No body could be made, so the new frame is discarded. Nothing has been pushed and
            // the opening still has its old frame.
            frame->setParentItem(nullptr);
            if (frame->scene())
                frame->scene()->removeItem(frame);
            delete frame;
            continue;
        }
        collocaNelTelaio(body, opening->larghezza(), opening->getBiPF(), m_puntoApplicazione);
        frame->setIdOggetto(body);
        // QLineF measures its angle counter-clockwise on screen and QTransform turns clockwise,
        // hence the minus sign.
        frame->setTransform(QTransform().rotate(-wall->getAxeScene().angle()));
        corpoDiTelaio(body);
        opening->setInfisso(frame);
        // The opening names its new frame first, so that undo names the old
        // one last, when it is back.
        m_window->pushUndoCommand(new ScambiaInfissoCommand(opening, old, frame));
        if (old)
            m_window->pushUndoCommand(new DeleteCommand(conOggetto(old)));
        // The frame is pushed before the body that is its child. Undo runs the other way, so the
        // body goes first.
        m_window->pushUndoCommand(new AddCommand(frame, opening->scene(), opening, false));
        m_window->pushUndoCommand(new AddCommand(body, opening->scene(), frame, false));
        opening->update3D();
        ++made;
    }
    return made;
}

void ApplicaOggetto::collocaNelTelaio(CTipoObjRec* body, double width, bool flipped, QPointF point)
{
    // The half turn is multiplied on the right, so it comes after the transform the body already
    // has.
    if (!flipped)
        body->setTransform(body->transform() * QTransform().rotate(180));
    // Where the point stands in the frame with the body at the origin.
    const QPointF at = body->transform().map(point);
    // With a width of 80 and the point mapped to (-15,-10), the body goes to (55,10), which brings
    // the point to (40,0), the middle of the opening on the frame's axis.
    body->setPosNoSignal(QPointF(width / 2, 0) - at);
    nuovoRiferimento(body);
}

// Works without a tool object and pushes no command. The result is true on every path, also when
// there was nothing to fit.
bool ApplicaOggetto::AggiornaApplicaInfisso(CTipoAperturaRec* oldOpening, CTipoAperturaRec* newOpening)
{
    CTipoInfissoRec* oldFrame = oldOpening ? oldOpening->infisso() : nullptr;
    if (!oldFrame || oldFrame->tipo() != CTipoInfissoRec::kApplicaInfisso || !oldFrame->idOggetto() || !newOpening)
        return true;
    CTipoMurRec* wall = newOpening->parentWall();
    Documento* window = oldOpening->myDocument();
    CTipoLucRec* floor = window ? window->currentLayer() : nullptr;
    if (!wall || !floor)
        return true;

    CTipoInfissoRec* frame = newOpening->infisso();
    if (!frame) {
        frame = new CTipoInfissoRec(oldFrame, window, newOpening);
        frame->SetTipo(CTipoInfissoRec::kApplicaInfisso);
        newOpening->setInfisso(frame);
    }
    frame->setTransform(QTransform().rotate(-wall->getAxeScene().angle()));
    // The body copied with the opening was never shown: it makes way.
    if (CTipoObjRec* copied = frame->idOggetto()) {
        // The frame forgets the body before it is freed, so it never names a deleted object.
        frame->setIdOggetto(nullptr);
        togli(copied);
    }

    // The body at its own size again, then fitted.
    auto* body = new CTipoObjRec(oldFrame->idOggetto(), floor, window);
    // The old body carries the scale of the old opening. Its transform, pose and position are
    // cleared before the reference is measured, so that the new factors do not add to the old
    // ones.
    body->setTransform(QTransform());
    body->setPosa(0, 1, 1);
    body->setPosNoSignal(QPointF(0, 0));
    nuovoRiferimento(body);
    body->addHandles();
    QRectF rect;
    double zmin = 0, zmax = 0;
    QPointF point;
    CalcolaRectApplicazObj(body, rect, zmin, zmax, point);
    const double fx = fattore(newOpening->larghezza(), rect.right() - rect.left());
    const double fy = fattore(2 * wall->spessP(0), rect.bottom() - rect.top());
    const double fz = zmax - zmin > 0 ? entroMisura(newOpening->getAltezza() / (zmax - zmin)) : 1;
    // The same level rule as in scatolaApertura; the two must agree, or a frame would change
    // height when its opening is made again.
    const double base = std::min(wall->quotaP(0), wall->quotaP(1))
                        + (newOpening->getPortaSI() ? newOpening->getSoglia() : newOpening->getDavanzale());
    body->deforma(QPointF(0, 0), Ogre::Vector3(0, 0, 0), fx, fy, fz);
    body->setParentItem(frame);
    body->setQuotaELemento(base);
    // Placed after the scaling, because collocaNelTelaio maps the point through the transform the
    // body has by then.
    collocaNelTelaio(body, newOpening->larghezza(), newOpening->getBiPF(), point);
    corpoDiTelaio(body);
    frame->setIdOggetto(body);
    return true;
}

void ApplicaOggetto::RuotaPuntoOrig(QPointF p, QPointF& out) const
{
    // p is taken by value, so out may be the same point, as in RuotaRectRuotato. At a stored angle
    // of 90 degrees (0,100) becomes (100,0).
    out = QPointF(p.x() * m_coseno + p.y() * m_seno, p.y() * m_coseno - p.x() * m_seno);
}

void ApplicaOggetto::RuotaRectRuotato(tipoRectRuotDbl& r, double angle)
{
    // The sine and cosine stay stored after the call, and RuotaPuntoOrig goes on using them until
    // the next one.
    m_seno = std::sin(angle);
    m_coseno = std::cos(angle);
    for (QPointF* p : {&r.p1, &r.p2, &r.p3, &r.p4})
        RuotaPuntoOrig(*p, *p);
}

void ApplicaOggetto::OffsetRectRuotato(tipoRectRuotDbl& r, const double& dx, const double& dy)
{
    for (QPointF* p : {&r.p1, &r.p2, &r.p3, &r.p4})
        *p += QPointF(dx, dy);
}

void ApplicaOggetto::CalcolaMinMaxRectRuotato(const QRectF& r, double& xmin, double& xmax, double& ymin,
                                              double& ymax)
{
    xmin = r.left();
    xmax = r.right();
    ymin = r.top();
    ymax = r.bottom();
}

void ApplicaOggetto::CalcolaMinMaxRectRuotato(const tipoRectRuotDbl& r, double& xmin, double& xmax, double& ymin,
                                              double& ymax)
{
    // These extents equal the rectangle's sides only once it has been turned to lie along the
    // axes.
    xmin = std::min({r.p1.x(), r.p2.x(), r.p3.x(), r.p4.x()});
    xmax = std::max({r.p1.x(), r.p2.x(), r.p3.x(), r.p4.x()});
    ymin = std::min({r.p1.y(), r.p2.y(), r.p3.y(), r.p4.y()});
    ymax = std::max({r.p1.y(), r.p2.y(), r.p3.y(), r.p4.y()});
}
