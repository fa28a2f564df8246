/*
 * Keeps an opening as a line item that is the child of its wall, with a distance along the wall,
 * measures, two materials, labels and at most one frame. The opening makes no 3D body here: moves
 * change its fields, and the wall is asked to lay out its openings again or to rebuild its own
 * body. Base level and height at the two ends of the opening are interpolated from the wall's end
 * values. Saving and copying share one path: clone writes the source with serialize and reads it
 * back with deserialize, so the two must agree field by field.
 */
#include "elements/ctipoaperturarec.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QDebug>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPainterPathStroker>

#include "document/documento.h"
#include "core/streamio.h"
#include "elements/copiacampi.h"
#include "elements/elementkinds.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/labelgraphics.h"
#include "elements/nuovoprototipo.h"
#include "document/vista3d.h"
#include "document/scenadocumento.h"
#include "styles/materialicombobox.h"
#include "core/tracce.h"

namespace {

// Series from which an opening record ends with its frame.
constexpr int kSerieInfisso = 114;
// A label record is at least its text and a few fields.
constexpr qint64 kMinLabelBytes = 16;

// The tolerance is relative, so it shrinks with the values: two zeros are equal, but zero and
// 1e-20 are not, since 1e-20 exceeds 1e-12 * 1e-20.
bool sameWithin(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), std::fabs(b));
}

// Used to find lines without a direction before their length is set; both coordinates must agree.
bool samePoint(QPointF a, QPointF b)
{
    return sameWithin(a.x(), b.x()) && sameWithin(a.y(), b.y());
}

// The stored index of a material: its place in the document's list from
// slot 1 (0 none), through the piece's own table in floor files and
// library objects.
qint32 indiceMateriale(const CTipoMateriale* material, Documento* win)
{
    if (!material || !win)
        return 0;
    int index = MaterialiComboBox::materialeIndex(material, win);
    if (index < 1)
        return 0;
    // In this mode the position within indiceMateriali is stored, not the document index: with the
    // table {0, 7, 3}, material 3 is written as 2. A material absent from the table gives -1,
    // which is raised to 0, none.
    if (win->salvaApriOggetto)
        index = std::max(0, int(win->indiceMateriali.indexOf(index)));
    return index;
}

// The material a stored index names; null for none or one out of the list.
CTipoMateriale* materialeDa(qint32 index, Documento* win)
{
    if (!win)
        return nullptr;
    // Undoes the step of indiceMateriale: with the table {0, 7, 3}, a stored 2 becomes 3. The
    // table may itself hold an index out of the document's list, so the result is checked again
    // below.
    if (win->salvaApriOggetto) {
        if (index < 0 || index >= win->indiceMateriali.size())
            return nullptr;
        index = win->indiceMateriali.at(index);
    }
    return index >= 1 && index < win->materiale.size() ? win->materiale.at(index) : nullptr;
}

// Where p lies along face, from its point at the given end, in the face's
// own direction.
double lungoFaccia(const QLineF& face, QPointF from, QPointF p)
{
    // Projects p on the face, so a point off the face counts by its foot. For a face (0,0)-(10,0)
    // with from at (10,0), the point (7,2) gives v = (-3,2), dir = (-1,0) and the answer 3. The
    // result is negative for a point before from, and 0 for a face without length.
    const double len = face.length();
    if (len <= 0)
        return 0;
    const QPointF d = (face.p2() - face.p1()) / len;
    // The face may run towards or away from the wall's first end.
    const QPointF dir = from == face.p1() ? d : -d;
    const QPointF v = p - from;
    return v.x() * dir.x() + v.y() * dir.y();
}

} // namespace

// --- construction ---

CTipoAperturaRec::CTipoAperturaRec(QGraphicsItem* parent, Documento* owner)
    : QGraphicsLineItem(parent)
    , CTipiElementi(nullptr)
{
    setMyDocument(owner);
    QPen p;
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::MiterJoin);
    p.setWidthF(1);
    // A cosmetic pen keeps its width on screen at any zoom; deserialize sets this again on the pen
    // it reads.
    p.setCosmetic(true);
    setPen(p);
    setClasseIFC(classeIfcDelTipo(m_portaSI));
    setToolTip(tr("Apertura"));
}

// Copies plain fields from tpl, but neither its labels nor its frame. The distance and width come
// from the arguments, not from tpl.
CTipoAperturaRec::CTipoAperturaRec(double dist, double larghezza, const CTipoAperturaRec* tpl,
                                   Documento* owner, QGraphicsItem* parent)
    : CTipoAperturaRec(parent, owner)
{
    if (tpl) {
        setLine(tpl->line());
        setPen(tpl->pen());
        setPos(tpl->pos());
        setTransform(tpl->transform());
        copiaCampi(*this, *tpl, &CTipoAperturaRec::m_davanzale, &CTipoAperturaRec::m_soglia,
                   &CTipoAperturaRec::m_distAbsExtr1, &CTipoAperturaRec::m_altezza,
                   &CTipoAperturaRec::m_spessDavPF);
        for (int i = 0; i < 2; ++i) {
            m_ampMazzPF[i] = tpl->m_ampMazzPF[i];
            m_dimMazzPF[i] = tpl->m_dimMazzPF[i];
        }
        copiaCampi(*this, *tpl, &CTipoAperturaRec::m_valPF, &CTipoAperturaRec::m_dimAutoPF,
                   &CTipoAperturaRec::m_tipoPF, &CTipoAperturaRec::m_formaPF, &CTipoAperturaRec::m_biPF,
                   &CTipoAperturaRec::m_hlVisibPF, &CTipoAperturaRec::m_dsVisibPF,
                   &CTipoAperturaRec::m_matInterno, &CTipoAperturaRec::m_matEsterno,
                   &CTipoAperturaRec::m_portaSI, &CTipoAperturaRec::m_tipoVisibilita);
        setTipoDiComputazione(tpl->tipoDiComputazione());
        setCategoria(tpl->categoria());
        setInsieme(tpl->insieme());
        setClasseIFC(tpl->classeIFC());
        setCodice(tpl->codice());
        setVisibileSoloInStampa(tpl->visibileSoloInStampa());
        setSfondoOpaco(tpl->sfondoOpaco());
        copiaCampi(*this, *tpl, &CTipoAperturaRec::listaReal, &CTipoAperturaRec::listaInt,
                   &CTipoAperturaRec::listaBool, &CTipoAperturaRec::listaString);
    }
    m_distExtr1 = dist;
    // Comes after the template's line is set, because it stretches that line to the new width; the
    // other way round the template's length would stay.
    setLarghezza(larghezza);
    setToolTip(tr("Apertura"));
}

CTipoAperturaRec::~CTipoAperturaRec()
{
    // While still in a scene the children are left to the graphics base class. Outside one they
    // are handed to liberaElementiFigli, which defers their deletion.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor Apertura con scene!";
        return;
    }
    // The frame is one of the children released next, so the pointer is dropped without deleting
    // it here; a delete as well would free it twice.
    m_infisso = nullptr;
    liberaElementiFigli(this);
}

// Null when there is no parent or the parent is not a wall, so callers test it before use.
CTipoMurRec* CTipoAperturaRec::parentWall() const
{
    QGraphicsItem* parent = parentItem();
    return qgraphicsitem_cast<CTipoMurRec*>(parent);
}

// True for the document's prototype opening, which update3D leaves out of the 3D view.
bool CTipoAperturaRec::isDefault() const
{
    Documento* win = myDocument();
    return win && win->m_defaultOpening == this;
}

// --- fields ---

void CTipoAperturaRec::setLarghezza(const double& w)
{
    m_larghezza = w;
    QLineF l = line();
    // A line without length has no direction to stretch along, so only the field takes the width.
    // Otherwise p1 stays and p2 moves: (0,0)-(80,0) with width 120 becomes (0,0)-(120,0).
    if (samePoint(l.p1(), l.p2()))
        return;
    l.setLength(w);
    setLine(l);
}

// A door is measured from its threshold and a window from its sill. The two fields are separate,
// so changing one kind's level leaves the other's value as it was.
void CTipoAperturaRec::setDavSoglia(double v)
{
    if (m_portaSI)
        m_soglia = v;
    else
        m_davanzale = v;
}

// Slot 1 is only stored; slot 0 is also passed on to the object of the frame, if there is one.
// Other slots are ignored.
void CTipoAperturaRec::setMateriale(int slot, CTipoMateriale* m)
{
    if (slot == 1) {
        m_matEsterno = m;
        return;
    }
    if (slot != 0)
        return;
    m_matInterno = m;
    Documento* win = myDocument();
    if (!m_infisso || !m_infisso->idOggetto() || !win)
        return;
    // No material is slot 0; one out of the library changes nothing.
    const int index = MaterialiComboBox::materialeIndex(m, win);
    if (index > 0 || !m)
        m_infisso->idOggetto()->modificaMateriali(index);
}

void CTipoAperturaRec::setColorItem(const QColor& colour)
{
    QPen p = pen();
    p.setColor(colour);
    setPen(p);
}

// --- geometry ---

QLineF CTipoAperturaRec::getAxeScene() const
{
    return QLineF(mapToScene(line().p1()), mapToScene(line().p2()));
}

void CTipoAperturaRec::setAxeScene(const QLineF& l)
{
    // The line is held in the item's own coordinates, so scene points are mapped back with the
    // current position and transform; set those first if they change too.
    setLine(QLineF(mapFromScene(l.p1()), mapFromScene(l.p2())));
}

void CTipoAperturaRec::setP1Scene(QPointF p)
{
    setLine(QLineF(mapFromScene(p), line().p2()));
}

void CTipoAperturaRec::setP2Scene(QPointF p)
{
    setLine(QLineF(line().p1(), mapFromScene(p)));
}

// Here p is already in the item's coordinates, unlike in setP1Scene and setP2Scene. Index 0 is the
// first end, 1 the second, and others do nothing.
void CTipoAperturaRec::updateCustomItem(int index, QPointF p)
{
    if (index == 0)
        setLine(QLineF(p, line().p2()));
    else if (index == 1)
        setLine(QLineF(line().p1(), p));
}

QLineF CTipoAperturaRec::getLineToWall() const
{
    CTipoMurRec* wall = parentWall();
    if (!wall)
        return QLineF();
    const double a = wall->getAxeScene().angle() * M_PI / 180;
    // QLineF measures angles counter-clockwise while y grows downwards, hence the minus. A wall
    // running straight down has the angle 270, and u becomes (0, 1).
    const QPointF u(std::cos(a), -std::sin(a));
    const QPointF b = wall->line().p1();
    // The distance is counted from the first point of the wall's line: with 50 and a width of 80
    // the segment runs from 50 to 130 along it.
    return QLineF(b + m_distAbsExtr1 * u, b + (m_distAbsExtr1 + m_larghezza) * u);
}

// The line across the opening, through its middle and at right angles to it. For (0,0)-(80,0),
// with ingombro() 10 and wall thickness 30, each half is 35 long, giving (40,-35) to (40,35). An
// opening line without length gives a line without length at its middle.
QLineF CTipoAperturaRec::getMiddleLine() const
{
    const QLineF l = line();
    const QPointF m = l.center();
    const QPointF h = l.p2() - m;
    const QPointF p = m + QPointF(h.y(), -h.x());
    CTipoMurRec* wall = parentWall();
    const double s = wall ? wall->spessP(0) : 0;
    QLineF half(m, p);
    if (!samePoint(m, p))
        half.setLength(ingombro() / 2 + s);
    return QLineF(half.p2(), m - (half.p2() - m));
}

// Gives the strip in which the opening can be picked, in its own coordinates. False when the
// document's installed scene is not a drawing or there is no wall; band and width are then left
// untouched.
bool CTipoAperturaRec::bandaPresa(QLineF& band, qreal& width) const
{
    Documento* win = myDocument();
    CTipoMurRec* wall = parentWall();
    ScenaDocumento* s = win ? win->scenaInstallata() : nullptr;
    if (!s || s->getType() != kDrawing || !wall)
        return false;
    const double spess = wall->spessP(0);
    double extra = 0;
    switch (m_tipoPF) {
    case kPFMazzRette: extra = m_dimAutoPF ? 16 : m_dimMazzPF[0] + m_dimMazzPF[1]; break;
    case kPFMazzObliq:
    case kPFNicchiaObliq:
        extra = m_dimAutoPF ? spess + 16 : m_dimMazzPF[0] + m_dimMazzPF[1] + m_ampMazzPF[0] + m_ampMazzPF[1];
        break;
    default: break;
    }
    band = line();
    // The extra length is shared equally between the ends whatever each side's own measure: sides
    // of 10 and 20 give 30, so the band grows by 15 at both. The length test avoids dividing by
    // zero.
    if (extra != 0 && band.length() > 0) {
        const QPointF u = (band.p2() - band.p1()) / band.length();
        band = QLineF(band.p1() - u * (extra / 2), band.p2() + u * (extra / 2));
    }
    // Wider than the wall on purpose of picking only: with thickness 30 and ingombro() 10 the
    // strip is 75 wide.
    width = 2 * spess + ingombro() + 5;
    return true;
}

QPainterPath CTipoAperturaRec::shape() const
{
    QLineF band;
    qreal width = 0;
    if (!bandaPresa(band, width))
        return QGraphicsLineItem::shape();
    QPainterPath path;
    path.moveTo(band.p1());
    path.lineTo(band.p2());
    QPainterPathStroker stroker;
    // Flat caps end the outline exactly at the band's ends; square or round ones would add half
    // the width, which is large here, at both.
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setWidth(width);
    return stroker.createStroke(path);
}

// --- the wall under the opening ---

double CTipoAperturaRec::getQuoteParentWall(short end) const
{
    // Level of the wall's base under one end of the opening, 0 being the end at its position and 1
    // the other. With levels 0 and 100 on a wall 400 long, an opening 80 wide at 100 gets 25 and
    // 45.
    CTipoMurRec* wall = parentWall();
    if (!wall || (end != 0 && end != 1))
        return 0;
    const double len = wall->getAxeScene().length();
    // A wall without length has no slope to follow, and the division below needs a length above
    // zero.
    if (len <= 0)
        return wall->quotaP(0);
    double t = QLineF(wall->getP1Scene(), scenePos()).length();
    if (end == 1)
        t += m_larghezza;
    return wall->quotaP(0) + (wall->quotaP(1) - wall->quotaP(0)) * t / len;
}

// Gives how far the hole reaches past the opening at each end on one face. Only the two mazzette
// kinds add anything, and only when suFaccia is true.
void CTipoAperturaRec::rivelazioni(bool suFaccia, double& r0, double& r1) const
{
    r0 = r1 = 0;
    if (!suFaccia)
        return;
    if (m_tipoPF == kPFMazzRette) {
        r0 = m_dimMazzPF[0];
        r1 = m_dimMazzPF[1];
    } else if (m_tipoPF == kPFMazzObliq) {
        r0 = m_ampMazzPF[0] + m_dimMazzPF[0];
        r1 = m_ampMazzPF[1] + m_dimMazzPF[1];
    }
}

// Height of the wall on one face at an end of the opening. The wall's first height is taken to lie
// at from, so from must be the face's point at the wall's first end.
double CTipoAperturaRec::altezzaSuFaccia(short end, const QLineF& face, QPointF from, bool rivela) const
{
    CTipoMurRec* wall = parentWall();
    if (!wall || (end != 0 && end != 1))
        return 0;
    const double len = face.length();
    const double slope = len > 0 ? (wall->altezP(1) - wall->altezP(0)) / len : 0;
    const double t = lungoFaccia(face, from, scenePos());
    double r0 = 0, r1 = 0;
    rivelazioni(rivela, r0, r1);
    // The reach r0 moves the first end back and r1 moves the second on. With heights 300 and 200
    // on a face 400 long the slope is -0.25; for t = 100, width 80, r0 = 10 and r1 = 20 the
    // results are 300 - 22.5 = 277.5 and 300 - 50 = 250.
    return end == 0 ? wall->altezP(0) + slope * (t - r0) : wall->altezP(0) + slope * (t + m_larghezza + r1);
}

// Follows the front face without the reach of the mazzette, whichever face carries them.
double CTipoAperturaRec::getHeightParentWall(short end) const
{
    CTipoMurRec* wall = parentWall();
    return wall ? altezzaSuFaccia(end, wall->lineScene(CTipoMurRec::kFront),
                                  wall->lineSceneExt(CTipoMurRec::kFront, 1), false)
                : 0;
}

// m_biPF names the one face that carries the mazzette: the front when false, the back when true.
// The back version below tests it the other way round, so the two must change together.
double CTipoAperturaRec::getHeightFrontParentWall(short end) const
{
    CTipoMurRec* wall = parentWall();
    return wall ? altezzaSuFaccia(end, wall->lineScene(CTipoMurRec::kFront),
                                  wall->lineSceneExt(CTipoMurRec::kFront, 1), !m_biPF)
                : 0;
}

double CTipoAperturaRec::getHeightBackParentWall(short end) const
{
    CTipoMurRec* wall = parentWall();
    return wall ? altezzaSuFaccia(end, wall->lineScene(CTipoMurRec::kBack),
                                  wall->lineSceneExt(CTipoMurRec::kBack, 0), m_biPF)
                : 0;
}

// --- element operations ---

void CTipoAperturaRec::trasla(qreal dx, qreal dy)
{
    // An opening moves only along its wall, so both shifts are summed to one signed distance: (30,
    // 0) and (0, 30) each move it by 30.
    elaboraParallelo(dx + dy, true);
}

// With along true the opening slides along the wall and the wall places its openings again from
// the changed distance. With along false, d is a change of height.
void CTipoAperturaRec::elaboraParallelo(qreal d, bool along)
{
    CTipoMurRec* wall = parentWall();
    // A selected wall moves its openings itself.
    if (std::fabs(d) <= 1e-12 || (wall && wall->isSelected()))
        return;
    if (!along) {
        traslaZ(d, false);
        return;
    }
    m_distAbsExtr1 += d;
    if (wall)
        wall->updateOpening();
}

// Raises the threshold of a door or the sill of a window. An opening under a selected wall stays,
// as in elaboraParallelo; the test is repeated because this can be called directly.
void CTipoAperturaRec::traslaZ(qreal dz, bool)
{
    CTipoMurRec* wall = parentWall();
    if (wall && wall->isSelected())
        return;
    setDavSoglia(getDavSoglia() + dz);
}

void CTipoAperturaRec::deformaZeta(qreal f)
{
    m_soglia *= f;
    m_altezza *= f;
}

void CTipoAperturaRec::update3D()
{
    CTipoMurRec* wall = parentWall();
    // The opening is a hole of its wall's body: the wall is built again.
    if (vista3D()->presente() && wall && !isDefault())
        wall->update3D();
}

// Unlike update3D, follows a move in 3D only while the document's interactive 3D is on.
void CTipoAperturaRec::updatePositionChanged()
{
    CTipoMurRec* wall = parentWall();
    Documento* win = myDocument();
    if (wall && win && win->gPOG.elaborazioneInterattiva3D && vista3D()->presente())
        wall->update3D();
}

// The opening has no model of its own to take away; what can be in the 3D view is the object held
// by its frame.
void CTipoAperturaRec::removeFrom3D()
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (!qgraphicsitem_cast<CTipoInfissoRec*>(child))
            continue;
        CTipoObjRec* object = static_cast<CTipoInfissoRec*>(child)->idOggetto();
        if (object && object->get3DOgreModel())
            object->removeFrom3D();
    }
}

// Adds a plain segment across the wall at the opening's middle. Niches and invisible openings give
// none. The opening itself is not removed here.
void CTipoAperturaRec::convertToSegments(CTipoLucRec* floor)
{
    if (m_tipoPF == kPFNicchiaRetta || m_tipoPF == kPFNicchiaObliq || m_tipoPF == kPFInvisibile)
        return;
    Documento* win = myDocument();
    const QLineF middle = getMiddleLine();
    // Mapped to the scene before the ends are put in order, as the segment belongs to the floor
    // and not to the wall.
    QLineF l(mapToScene(middle.p1()), mapToScene(middle.p2()));
    OrdinaSegmentoCm(l);
    auto* seg = new CTipoSegRec(l, floor, win);
    if (ScenaDocumento* s = getScene()) {
        const double z = s->zValueMassimo() + 0.01;
        // Raising the stored maximum along with the segment puts the next element made this way
        // above this one.
        s->setzValueMassimo(z);
        seg->setZValue(z);
    }
    seg->setPen(pen());
    seg->setColorItem(getColorItem());
    seg->aggiornaPos();
    seg->setSelectableMovable();
    seg->addLabels();
    seg->addHandles();
    // The step is recorded last, when the segment has its place, grips and labels, and only if its
    // parent brought it into a scene.
    if (win && floor && seg->scene())
        win->pushUndoCommand(win->scena()->passoAggiungi(seg, seg->scene(), floor, true));
}

// The change goes through an undo step for slot 0 and is not made on the fields here; an index
// outside the document's list is ignored.
void CTipoAperturaRec::modificaMateriali(int index)
{
    Documento* win = myDocument();
    if (!win || index < 0 || index >= win->materiale.size())
        return;
    // The material goes to the frame; the glass keeps its own. The page is
    // not refilled by the step.
    win->pushUndoCommand(
        win->scena()->passoMateriale(ScenaDocumento::kMaterialeApertura, this, 0, win->materiale.at(index)));
}

// --- record ---

QDataStream& operator<<(QDataStream& out, CTipoAperturaRec& opening)
{
    opening.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoAperturaRec& opening)
{
    opening.deserialize(in);
    return in;
}

// The order and the types written here are the format: deserialize reads the same sequence.
// Enumerations go out as qint32, so their size in the record is fixed.
void CTipoAperturaRec::serialize(QDataStream& out)
{
    Documento* win = myDocument();
    out << line() << pen() << pos() << transform();
    out << m_portaSI << m_distExtr1 << m_distAbsExtr1 << m_larghezza << m_soglia << m_altezza << m_spessDavPF
        << m_ampMazzPF[0] << m_ampMazzPF[1] << m_dimMazzPF[0] << m_dimMazzPF[1] << m_valPF << m_dimAutoPF
        << qint32(m_tipoPF) << qint32(m_formaPF) << m_biPF << m_hlVisibPF << m_dsVisibPF
        << qint32(m_tipoVisibilita) << double(zValue());
    out << indiceMateriale(m_matInterno, win) << indiceMateriale(m_matEsterno, win);

    // The lists are members and are filled anew at every save; without clearing, each save or
    // clone would make them longer.
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    // These values are known by position only: deserialize takes 0 as the door height, 1 as the
    // window height and 2 as the sill. New ones can only be added at the end.
    listaReal << m_altezzaPorta << m_altezzaFinestra << m_davanzale;
    // The first flag announces the labels and the frame after the record.
    listaBool << true << invisibileInStamoa() << sfondoOpaco();
    CTipiElementi::serialize(out);

    // Labels are found among the children, not in m_etichette, so those beyond its slots are saved
    // too. Their order here decides the slot each one gets on reading.
    QList<LabelGraphics*> labels;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<LabelGraphics*>(child))
            labels.append(static_cast<LabelGraphics*>(child));
    }
    out << qint32(labels.size());
    for (LabelGraphics* label : qAsConst(labels))
        label->serialize(out);
    out << (m_infisso != nullptr);
    if (m_infisso)
        m_infisso->serialize(out);
}

// Reads in the order of serialize and stops at the first failure, leaving the stream's status for
// the caller to test. What was set before the stop stays set, so a failed read leaves the opening
// partly changed.
void CTipoAperturaRec::deserialize(QDataStream& in)
{
    Documento* win = myDocument();
    QLineF l;
    QPen p;
    QPointF position;
    QTransform t;
    in >> l;
    if (!StreamIO::readPen(in, p))
        return;
    in >> position >> t;
    if (in.status() != QDataStream::Ok)
        return;
    p.setCosmetic(true);
    setLine(l);
    setPen(p);
    setPosNoSignal(position);
    setTransform(t, false);

    qint32 tipo = kPFnoMazzette, forma = kPFnormale, visibilita = 0;
    in >> m_portaSI >> m_distExtr1 >> m_distAbsExtr1 >> m_larghezza >> m_soglia;
    // Records without the extension lists give a window this sill.
    m_davanzale = m_soglia;
    in >> m_altezza >> m_spessDavPF >> m_ampMazzPF[0] >> m_ampMazzPF[1] >> m_dimMazzPF[0] >> m_dimMazzPF[1]
        >> m_valPF >> m_dimAutoPF >> tipo >> forma >> m_biPF >> m_hlVisibPF >> m_dsVisibPF >> visibilita;
    // Kinds this program does not know are the plain ones.
    m_tipoPF = tipo >= kPFnoMazzette && tipo <= kPFInvisibile ? int(tipo) : kPFnoMazzette;
    // The upper bound is a count and so excluded, while kPFInvisibile above is itself a valid kind
    // and included.
    m_formaPF = forma >= kPFnormale && forma < kPFNumTipiForma ? int(forma) : kPFnormale;
    m_tipoVisibilita = visibilita;
    double z = 0;
    qint32 frameMat = 0, glassMat = 0;
    in >> z >> frameMat >> glassMat;
    if (in.status() != QDataStream::Ok)
        return;
    const QVector<double> measures = {m_distExtr1,    m_distAbsExtr1, m_larghezza,    m_soglia,
                                      m_altezza,      m_spessDavPF,   m_ampMazzPF[0], m_ampMazzPF[1],
                                      m_dimMazzPF[0], m_dimMazzPF[1], m_valPF,        z};
    if (!StreamIO::verificaMisureElemento(in,
                                          StreamIO::misuraValida(l.p1()) && StreamIO::misuraValida(l.p2())
                                              && StreamIO::misuraValida(position) && StreamIO::misuraValida(t)
                                              && StreamIO::misureValide(measures),
                                          ElementKinds::nomeTipoSorgente(type())))
        return;
    setZValue(z);
    m_matInterno = materialeDa(frameMat, win);
    // A record without this material leaves the present one in place, whereas the inner material
    // above is replaced even by none.
    if (CTipoMateriale* glass = materialeDa(glassMat, win))
        m_matEsterno = glass;

    // Emptied first, so that the sizes tested below tell what the record held and not what the
    // opening had before.
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Each value is taken only if the record is long enough to have it; a shorter list leaves the
    // field as set so far.
    if (listaReal.size() >= 1)
        m_altezzaPorta = listaReal.at(0);
    if (listaReal.size() >= 2)
        m_altezzaFinestra = listaReal.at(1);
    if (listaReal.size() >= 3)
        m_davanzale = listaReal.at(2);
    if (listaBool.isEmpty()) {
        // Older records carry no labels: an opening in its wall makes them.
        if (parentItem())
            addLabels();
        return;
    }
    if (listaBool.at(0)) {
        qint32 n = 0;
        if (!StreamIO::readCount(in, n, kMinLabelBytes))
            return;
        // The record's labels stand in for any the opening had.
        const QList<QGraphicsItem*> children = childItems();
        for (QGraphicsItem* child : children) {
            if (!qgraphicsitem_cast<LabelGraphics*>(child))
                continue;
            if (child->scene())
                child->scene()->removeItem(child);
            delete child;
        }
        // The slots pointed at labels that have just been deleted, so they are cleared before the
        // new ones come in.
        std::fill(std::begin(m_etichette), std::end(m_etichette), nullptr);
        // All n labels are read even when there are more than four, because the frame flag follows
        // them in the stream. The fifth and later stay as children without a slot.
        for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            auto* label = new LabelGraphics(this);
            label->setMyDocument(win);
            label->deserialize(in);
            if (i < 4)
                m_etichette[i] = label;
        }
        if (in.status() != QDataStream::Ok)
            return;
    }
    if (listaBool.size() >= 2)
        setInvisibileInStampa(listaBool.at(1));
    if (listaBool.size() >= 3)
        setSfondoOpaco(listaBool.at(2));
    // One frame per opening: a record read over an opening replaces its
    // frame, also by none.
    const auto dropFrame = [this]() { eliminaInfisso(); };
    // Such a record ends before the frame flag, so reading on would take bytes of whatever follows
    // it.
    if (seriesBeingRead() < kSerieInfisso) {
        dropFrame();
        return;
    }
    bool hasFrame = false;
    in >> hasFrame;
    if (in.status() != QDataStream::Ok)
        return;
    if (!hasFrame) {
        dropFrame();
        return;
    }
    auto* frame = new CTipoInfissoRec(this, win);
    // Reached through a wall inside an object inside a frame, records nest.
    if (!StreamIO::enterNesting(in)) {
        delete frame;
        return;
    }
    // Read into a local first: if it fails, the new frame is deleted and the opening keeps its old
    // one.
    frame->deserialize(in);
    // Leaves the nesting level before the status is tested, so that a failed read also gives back
    // the level it entered.
    StreamIO::leaveNesting(in);
    if (in.status() != QDataStream::Ok) {
        delete frame;
        return;
    }
    // Should m_infisso already point to the new frame by now, dropping it would delete what was
    // just read.
    if (m_infisso != frame)
        dropFrame();
    m_infisso = frame;
}

// Deletes at once, unlike the destructor, and clears the pointer so that a second call does
// nothing.
void CTipoAperturaRec::eliminaInfisso()
{
    if (!m_infisso)
        return;
    if (m_infisso->scene())
        m_infisso->scene()->removeItem(m_infisso);
    delete m_infisso;
    m_infisso = nullptr;
}

// Copies by writing the source's record to memory and reading it over this opening, so its labels
// and frame are replaced too. A field missing from the record is not copied.
bool CTipoAperturaRec::clone(CTipiElementi* source)
{
    auto* src = dynamic_cast<CTipoAperturaRec*>(source);
    if (!src)
        return false;
    QBuffer buffer;
    if (!buffer.open(QIODevice::ReadWrite))
        return false;
    QDataStream stream(&buffer);
    stream.setVersion(_DataStream_);
    src->serialize(stream);
    // One buffer serves both ways, so it must be rewound, or reading would start at the end of the
    // data.
    buffer.seek(0);
    deserialize(stream);
    return true;
}

// The copy is made under the same parent before it is read, so deserialize finds a parent if it
// has to make labels. The item flags are set here because the record does not hold them.
CTipiElementi* CTipoAperturaRec::newclone()
{
    auto* copy = new CTipoAperturaRec(parentItem(), myDocument());
    copy->setFlags(flags());
    copy->clone(this);
    return copy;
}

namespace {

// Openings, which their wall's record reads: the window's prototype,
// registered in the table of kinds.
const ElementKinds::Registrazione registrazione(
    TYPE_OPENING, nullptr, [](Documento* window) -> CTipiElementi* { return window->defaultOpening(); },
    &nuovoPrototipoDi<CTipoAperturaRec>);

} // namespace
