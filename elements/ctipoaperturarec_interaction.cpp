// The door or window on the plan: the marks it paints over its wall's
// drawing, its four measure labels, its grips, and its slide along the wall
// under the mouse, never past its neighbours or the wall's ends.
#include "document/finestradocumento.h"
#include "elements/manigliedipinte.h"
#include "elements/ctipoaperturarec.h"
#include "elements/figlielemento.h"
#include "elements/shapegrips.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

namespace {

double dot(QPointF a, QPointF b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// Along the wall's axis as the scene shows it.
QPointF versoMuro(const CTipoMurRec* wall)
{
    // QLineF counts angles counter-clockwise while the scene's y grows downwards, hence the minus
    // on the sine: a wall running down the screen has an angle of 270 and gives (0, 1).
    const double a = wall->getAxeScene().angle() * M_PI / 180;
    return QPointF(std::cos(a), -std::sin(a));
}

} // namespace

// --- painting ---

QRectF CTipoAperturaRec::boundingRect() const
{
    // The toolkit's bounds of a line item with a pen are those of its shape,
    // which strokes the pick band on every call: the same box comes from the
    // band's four corners. (With no pen, it gives the line's box.)
    QRectF r;
    QLineF band;
    qreal width = 0;
    if (pen().widthF() == 0 || !bandaPresa(band, width)) {
        r = QGraphicsLineItem::boundingRect();
    } else if (band.length() > 0) {
        // The stroker takes a width that is not positive as one.
        const qreal half = (width > 0 ? width : 1) / 2;
        const QPointF d = band.p2() - band.p1();
        // The corners stand off the line's ends by the band's half width
        // across it.
        const qreal across = half / band.length();
        // For a band from (0, 0) to (100, 0) and a half width of 5, across is 0.05, so nx is 0 and
        // ny is 5: the box grows sideways and not past the ends.
        const qreal nx = std::fabs(d.y() * across), ny = std::fabs(d.x() * across);
        r = QRectF(band.p1(), band.p2()).normalized().adjusted(-nx, -ny, nx, ny);
    }
    // A band of no length leaves r null, and uniting a null box with another yields the other, so
    // the middle line alone then sets the box.
    const QLineF middle = getMiddleLine();
    r |= QRectF(middle.p1(), middle.p2()).normalized();
    const CTipoMurRec* wall = parentWall();
    // The rings at the ends are 10 screen pixels across.
    qreal ring = 6;
    if (const QGraphicsScene* s = scene(); s && !s->views().isEmpty()) {
        // A fixed size on screen grows in the item's units as the view zooms out: at a scale of
        // 0.1 the 6 pixels become 60 units. A view turned by 90 degrees has a zero m11 and keeps
        // the plain 6.
        const qreal m11 = s->views().first()->transform().m11();
        if (m11 != 0)
            ring = 6 / std::fabs(m11);
    }
    const qreal margin = std::max(ring, wall ? wall->spessP(0) : 0.0) + 1;
    return r.adjusted(-margin, -margin, margin, margin);
}

void CTipoAperturaRec::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    Documento* win = myDocument();
    CTipoMurRec* wall = parentWall();
    qreal v = 1;
    // v is the length of one screen pixel in the item's units, so the drag rings keep their size
    // at different zooms: at a scale of 2 they are 5 units across.
    if (QGraphicsScene* s = win ? win->scenaGrafica() : nullptr; s && !s->views().isEmpty()) {
        const qreal m11 = s->views().first()->transform().m11();
        if (m11 != 0)
            v = 1 / m11;
    }
    painter->save();
    // The red limit mark takes the place of the blue drag mark. Its line is kept in scene
    // coordinates, because the opening goes on following the mouse after passing the limit, and is
    // mapped back at each paint so that it stands still.
    if (m_oltreInizio || m_oltreFine) {
        QPen red(Qt::red, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        red.setCosmetic(true);
        painter->setPen(red);
        painter->drawLine(QLineF(mapFromScene(m_lineaLimite.p1()), mapFromScene(m_lineaLimite.p2())));
    } else if (isTracing()) {
        QPen blue(Qt::blue, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        blue.setCosmetic(true);
        painter->setPen(blue);
        painter->drawLine(line());
        for (QPointF p : {line().p1(), line().p2()})
            painter->drawEllipse(QRect(int(p.x() - 5 * v), int(p.y() - 5 * v), int(10 * v), int(10 * v)));
    }
    // This is false without a window, which lets the block below use win with no test of its own.
    const bool thinLines = win && (m_portaSI ? win->gPOF.bdPorteVis : win->gPOF.bdFinVis);
    if (m_tipoPF != kPFNicchiaRetta && m_tipoPF != kPFNicchiaObliq && m_tipoPF != kPFInvisibile
        && thinLines) {
        QPen p = pen();
        // Print and picture output change a copy of the pen. In a picture a width of 2 at a
        // resolution ratio of 3 is drawn as 6, and the opening's own pen stays as it was.
        if (win->scalaStampa() > 1) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            p = penSpessoreStampa(p, m_spessore);
        } else if (win->faseCreaImmagine()) {
            p.setWidthF(p.widthF() * win->rapportoRisoluzione());
        }
        painter->setPen(p);
        painter->drawLine(getMiddleLine());
    }
    if (win && win->m_mostraPos) {
        painter->setPen(QPen(Qt::magenta));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRectF(QPointF(-15, -15), QPointF(14, 14)));
        painter->drawPath(shape());
    }
    if (isSelected() && wall && win) {
        QLineF e1, e2;
        BordiParalleliDbl(line(), 2 * wall->spessP(0), e1, e2);
        QPainterPath band;
        band.setFillRule(Qt::OddEvenFill);
        // The corners go round the band as long as the two edges run in opposite directions. Were
        // both to run the same way, the outline would cross itself and fill as two triangles.
        band.addPolygon(QPolygonF({e1.p1(), e1.p2(), e2.p1(), e2.p2()}));
        band.closeSubpath();
        painter->fillPath(band, QBrush(win->m_selectionColor, Qt::SolidPattern));
    }
    painter->restore();
}

// --- labels ---

bool CTipoAperturaRec::etichetteRuotate(double lineAngle, bool biPF)
{
    // Brings the angle at which the labels are laid out into 0 to 360. A line at angle 0 with biPF
    // false gives -90 and so 270; with biPF true it gives 90.
    double rho = std::fmod((biPF ? 90.0 : -90.0) - lineAngle, 360.0);
    if (rho < 0)
        rho += 360;
    // The range is half a circle wide: a label laid at 90 would read the wrong way and is turned,
    // one at 270 is left. Both bounds count as not turned.
    return rho > 79 && rho < 259;
}

// The slots are emptied together with the removal, so that none keeps pointing at a label taken
// away.
void CTipoAperturaRec::removeAllLabel()
{
    FigliElemento::removeChildLabels(this);
    std::fill(std::begin(m_etichette), std::end(m_etichette), nullptr);
}

// Fills the slots again from the children, in child order. The labels have to stand in the order
// addLabels makes them, since the slot decides what a label shows: width and height in the first
// two, sill or threshold in the third, area in the last. Labels past the fourth get no slot.
void CTipoAperturaRec::ricreateAllLabel()
{
    std::fill(std::begin(m_etichette), std::end(m_etichette), nullptr);
    int slot = 0;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (slot < 4 && qgraphicsitem_cast<LabelGraphics*>(child))
            m_etichette[slot++] = static_cast<LabelGraphics*>(child);
    }
}

// The first label found speaks for the others; an opening with no labels gives the default font.
QFont CTipoAperturaRec::getFont() const
{
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        if (qgraphicsitem_cast<LabelGraphics*>(child))
            return static_cast<LabelGraphics*>(child)->font();
    }
    return QFont();
}

void CTipoAperturaRec::addLabels()
{
    // The old labels go first, or the opening would end up with two sets. The new ones are
    // children of the opening, which owns them.
    removeAllLabel();
    for (LabelGraphics*& label : m_etichette) {
        label = new LabelGraphics(this);
        label->setMyDocument(myDocument());
    }
    upodateAllLabels(fontEtichette());
}

void CTipoAperturaRec::updateLabels()
{
    upodateAllLabels(fontEtichette());
}

QFont CTipoAperturaRec::fontEtichette() const
{
    // Measures read as the dimensions do.
    Documento* win = myDocument();
    return win ? win->defaultDimension()->font() : getFont();
}

// Works in two passes: texts and transforms are worked out for the labels first, and the
// transforms are set at the end, because a turned opening swaps two of them in between. It returns
// early when pixelCmLogical is zero, as the scale divides by it.
void CTipoAperturaRec::upodateAllLabels(const QFont& font)
{
    Documento* win = myDocument();
    CTipoMurRec* wall = parentWall();
    if (!win || win->pixelCmLogical() == 0)
        return;
    const double s = win->gPOF.scalaNaturale / win->pixelCmLogical();
    // The labels stand off the line by the wall's thickness, so they clear its drawing; without a
    // wall they start at the line.
    const double t = wall ? wall->spessP(0) : 0;
    const QPointF m = line().center();
    const double rho = (m_biPF ? 90.0 : -90.0) - line().angle();
    const bool turned = etichetteRuotate(line().angle(), m_biPF);
    // Rounded as the dimensions are; a kind out of range shows the value.
    int rounding = win->defaultDimension()->arrotondamento();
    if (rounding != kArr5 && rounding != kArr10)
        rounding = kArrNessuno;
    MyFormatter* length = win->FormatLunghezza();
    MyFormatter* area = win->FormatArea();
    if (!length || !area)
        return;
    const QString w = CTipoQuoteRec::testoMisura(line().length(), *length, rounding);
    const QString h = CTipoQuoteRec::testoMisura(m_altezza, *length, rounding);
    const QString d = CTipoQuoteRec::testoMisura(m_portaSI ? m_soglia : m_davanzale, *length, rounding);
    const QString a = area->formatReal(m_larghezza * m_altezza);

    QString texts[4];
    // A label that stays false here is not touched: it keeps its last text and place when its
    // switch is off.
    bool refresh[4] = {false, false, false, false};
    if (m_portaSI ? win->gPOF.hlPorVis : win->gPOF.hlFinVis) {
        // Looked for among this opening's own children, never followed: a
        // label taken away is made again, and one outside the scene kept.
        if (!m_etichette[1] || !childItems().contains(m_etichette[1])) {
            m_etichette[1] = new LabelGraphics(this);
            m_etichette[1]->setMyDocument(win);
        }
        // On a turned opening the lower row reads as the upper one, so the texts trade slots and
        // the width is still read above the height.
        texts[0] = turned ? h : w;
        texts[1] = turned ? w : h;
        refresh[0] = m_etichette[0] != nullptr;
        refresh[1] = true;
    }
    if (win->gPOE.dsPorFinVis) {
        texts[2] = d;
        texts[3] = a;
        refresh[2] = m_etichette[2] != nullptr;
        refresh[3] = m_etichette[3] != nullptr;
    }
    QTransform transforms[4];
    for (int i = 0; i < 4; ++i) {
        LabelGraphics* label = m_etichette[i];
        if (!refresh[i] || !label)
            continue;
        label->setMyDocument(win);
        label->setIndex(0);
        label->setFlag(QGraphicsItem::ItemIsSelectable, true);
        label->setFont(font);
        label->setDefaultTextColor(pen().color());
        label->setFlag(QGraphicsItem::ItemIsMovable, true);
        label->setFlag(QGraphicsItem::ItemIsFocusable, true);
        label->setSelectableMovable();
        label->setAcceptedMouseButtons(Qt::AllButtons);
        label->setTextInteractionFlags(Qt::NoTextInteraction);
        label->setPlainText(texts[i]);
        // The box is measured after the font and the text are set, since both change its size.
        const QRectF r = label->boundingRect();
        const double lw = r.width() * s;
        const double lh = r.height() * s;
        // Two rows on either side of the wall. A box of 40 by 20 at a scale of 0.5 with a
        // thickness of 30 gives (30, -10), (30, 0), (-50, -10) and (-50, 0).
        const QPointF offsets[4] = {{t, -lh}, {t, 0}, {-lw - t, -lh}, {-lw - t, 0}};
        // QTransform applies the last call first: the label is scaled, moved to its offset, turned
        // by rho and then carried to the middle of the line. Changing the order of the calls would
        // move the labels.
        QTransform tr;
        tr.translate(m.x(), m.y());
        tr.rotate(rho);
        tr.translate(offsets[i].x(), offsets[i].y());
        tr.scale(s, s);
        if (turned) {
            // The half turn is made about the label's own centre, in its unscaled coordinates, so
            // the text flips its reading direction without leaving its place.
            const QPointF c = r.center();
            tr.translate(c.x(), c.y());
            tr.rotate(180);
            tr.translate(-c.x(), -c.y());
        }
        transforms[i] = tr;
    }
    // The other two labels keep their texts and trade places instead, to the same end: the sill or
    // threshold is read above the area.
    if (turned)
        std::swap(transforms[2], transforms[3]);
    for (int i = 0; i < 4; ++i) {
        if (refresh[i] && m_etichette[i])
            m_etichette[i]->setTransform(transforms[i]);
    }
}

// --- grips ---

void CTipoAperturaRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    const QLineF middle = getMiddleLine();
    // The third grip stands on the end of the middle line that m_biPF picks, so it changes side
    // when the opening is flipped. The order gives the indices: handlePositionChange takes 0 and 1
    // as the line's ends and leaves 2 alone.
    const QPointF places[3] = {line().p1(), line().p2(), m_biPF ? middle.p1() : middle.p2()};
    for (int i = 0; i < 3; ++i)
        out.append(DescrizioneManiglia{i, places[i], 1e4});
}

void CTipoAperturaRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoAperturaRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

void CTipoAperturaRec::removeAllHandle()
{
    FigliElemento::removeChildGrips(this);
}

void CTipoAperturaRec::handlePositionChange(QPointF oldPos, QPointF newPos, RectHandle* grip)
{
    CTipoMurRec* wall = parentWall();
    if (!grip || !wall || (grip->index() != 0 && grip->index() != 1))
        return;
    // updateHandles below moves the grip itself. With its geometry notices switched off, that move
    // does not come back into this method; the flag's former value is put back at the end,
    // whatever it was.
    const bool sends = grip->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    auto* s = ScenaDocumento::di(scene());
    // The scene knows this opening as the one being drawn just for the length of the call. An
    // early return added before the reset would leave it set.
    if (s)
        s->setAperToDraw(this);
    if (grip->canMove() && s) {
        TipoSelezione kind = kNulla;
        newPos = s->aggiustaPunto(oldPos, newPos, kind, this, 1);
    }
    // The dragged end is the foot of the perpendicular on the wall's axis: with the axis along y =
    // 0, a mouse at (50, 20) puts the end at (50, 0).
    const QPointF onAxis = utility::IntersectPerp(wall->getAxeScene(), newPos);
    updateCustomItem(grip->index(), mapFromScene(onAxis));
    updateHandles();
    upodateAllLabels(getFont());
    if (s)
        s->setAperToDraw(nullptr);
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
    wall->update();
    update();
}

// --- sliding along the wall ---

void CTipoAperturaRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    CTipoMurRec* wall = parentWall();
    // An ignored press goes on to the items beneath, so the opening does not catch the mouse while
    // its tool is up or it is outside the current state.
    if (!win || !wall || !win->currentStateId(this) || !win->finestra()->strumentoAperturePremuto()) {
        event->ignore();
        return;
    }
    // The foot is taken from the real mouse point before the base handler runs, and is written
    // into the event after it.
    const QPointF foot = utility::IntersectPerp(wall->getAxeScene(), event->scenePos());
    QGraphicsLineItem::mousePressEvent(event);
    selectItem();
    setIsTracing(true);
    // The drag measures from the axis: the opening keeps to it.
    event->setScenePos(foot);
    m_oltreInizio = m_oltreFine = false;
    m_lineaLimite = line();
    // The selected openings of the wall go along: the stretch this one may
    // slide over is the one that keeps each of them between the wall's ends
    // and the openings that stay.
    const QPointF u = versoMuro(wall);
    const QPointF b = wall->line().p1();
    const double length = wall->line().length();
    const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
    const auto moves = [this](const CTipoAperturaRec* o) { return o == this || o->isSelected(); };
    // back and ahead are the farthest moves allowed towards the wall's start and end. Starting
    // from infinity, they are narrowed by each moving opening, and the tightest limit holds for
    // the group.
    double back = -std::numeric_limits<double>::infinity();
    double ahead = std::numeric_limits<double>::infinity();
    for (int i = 0; i < openings.size(); ++i) {
        const CTipoAperturaRec* o = openings.at(i);
        if (!moves(o))
            continue;
        // The nearest neighbour that stays is found by stepping over those that move, which relies
        // on the wall listing its openings in order along its length.
        int j = i - 1;
        while (j >= 0 && moves(openings.at(j)))
            --j;
        const double before = j >= 0 ? openings.at(j)->dist_abs_extr_1() + openings.at(j)->larghezza() : 0;
        j = i + 1;
        while (j < openings.size() && moves(openings.at(j)))
            ++j;
        const double after = j < openings.size() ? openings.at(j)->dist_abs_extr_1() : length;
        back = std::max(back, before - o->dist_abs_extr_1());
        ahead = std::min(ahead, after - o->dist_abs_extr_1() - o->larghezza());
    }
    // On a wall 500 long, with an opening staying at 50 and 100 wide, one at 200 and 80 wide has
    // back -50 and ahead 220, so its limits lie at 150 and 500. Both points are in the wall's
    // coordinates, as pos() is.
    m_limiteInizio = b + (m_distAbsExtr1 + back) * u;
    m_limiteFine = b + (m_distAbsExtr1 + m_larghezza + ahead) * u;
}

void CTipoAperturaRec::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    CTipoMurRec* wall = parentWall();
    if (!win || !wall || !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    // The event is moved onto the axis before the base handler sees it, so the toolkit's own
    // dragging shifts the opening along the wall and not across it.
    event->setScenePos(utility::IntersectPerp(wall->getAxeScene(), event->scenePos()));
    QGraphicsLineItem::mouseMoveEvent(event);
    // The limits hold for where the opening is now, after this move.
    const QPointF a = m_limiteInizio;
    const QPointF e = m_limiteFine;
    const QPointF u = versoMuro(wall);
    const QPointF p = pos();
    const QPointF q = p + m_larghezza * u;
    // The signs tell which limit was passed. With limits at 150 and 500 and a width of 80, a start
    // at 140 makes m1 350 * -10, below zero; a start at 430 puts the far end at 510 and makes m2
    // -350 * 10, below zero too.
    const double m1 = dot(e - a, p - a);
    const double m2 = dot(a - e, q - e);
    if (m1 >= 0 && m2 >= 0) {
        m_oltreInizio = m_oltreFine = false;
    } else if (m1 < 0) {
        m_oltreInizio = true;
        m_lineaLimite = QLineF(wall->mapToScene(a), wall->mapToScene(a + m_larghezza * u));
        qCDebug(lcTraccia) << "dist estremo" << m1 << m2;
    } else {
        m_oltreFine = true;
        // The line runs from the far limit back by one width, so its second point is where the
        // opening has to start to end exactly on the limit.
        m_lineaLimite = QLineF(wall->mapToScene(e), wall->mapToScene(e - m_larghezza * u));
        qCDebug(lcTraccia) << "dist estremo" << m1 << m2;
    }
    update();
}

void CTipoAperturaRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    CTipoMurRec* wall = parentWall();
    if (!win || !wall || !win->currentStateId(this)) {
        event->ignore();
        return;
    }
    setIsTracing(false);
    // During the drag the opening could go past its limits, and here it is set back onto them. For
    // a far limit at 500 and a width of 80 that is p2, at 420, because pos() is the opening's
    // first end.
    if (m_oltreInizio)
        setPos(wall->mapFromScene(m_lineaLimite.p1()));
    else if (m_oltreFine)
        setPos(wall->mapFromScene(m_lineaLimite.p2()));
    m_oltreInizio = m_oltreFine = false;
    // Measured along the axis with its sign: a place before the wall's
    // start is no place beyond it.
    const double delta = wall->distanzaSullAsse(getAxeScene().p1()) - m_distAbsExtr1;
    // The other selected openings of the wall went along with this one.
    const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
    // The shifted openings are remembered, so the way back below touches exactly these.
    QVector<CTipoAperturaRec*> moved;
    for (CTipoAperturaRec* o : openings) {
        if (o == this || o->isSelected()) {
            o->setDist_abs_extr_1(o->dist_abs_extr_1() + delta);
            moved.append(o);
        }
    }
    // The test runs once all of them have been shifted. Checked one at a time, an opening could be
    // refused for overlapping a companion that was about to move on.
    const bool fits = std::all_of(moved.cbegin(), moved.cend(), [wall](const CTipoAperturaRec* o) {
        return wall->validateOpening(o->dist_abs_extr_1(), o->larghezza(), o, false);
    });
    if (!fits) {
        for (CTipoAperturaRec* o : qAsConst(moved))
            o->setDist_abs_extr_1(o->dist_abs_extr_1() - delta);
    }
    // Runs whether the move was kept or taken back, since the distances are the record and the
    // wall has to bring the openings in line with them.
    wall->updateOpening();
    updatePositionChanged();
    QGraphicsLineItem::mouseReleaseEvent(event);
    // The message waits until the base class has handled the release, so the drag is over when it
    // appears.
    if (!fits)
        utility::alertMessage(QObject::tr("Apertura non ammissibile!"));
}

void CTipoAperturaRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* win = myDocument();
    setCurrentLayer(this);
    if (win) {
        // The flag is up while the tool's click and the panel's update run, and has to be lowered
        // again on the way out.
        win->selezionaTutto = true;
        win->finestra()->cliccaStrumentoAperture();
    }
    // The base class's press handler is called directly, so the double click selects the opening
    // without starting the slide set up in this class's own mousePressEvent.
    QGraphicsLineItem::mousePressEvent(event);
    if (win) {
        win->finestra()->controlloLarghezzaPannello();
        win->selezionaTutto = false;
    }
}

QVariant CTipoAperturaRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    // This notice comes before the selection changes, and the value returned is the one the
    // toolkit applies: returning false refuses the selection. Deselecting is not refused here.
    if (change == ItemSelectedChange && win) {
        win->aggiornaSubito3D = false;
        const bool selecting = value.toBool();
        if (selecting
            && ((s && s->sceneMode == kZoomWindow)
                || (parentItem() && qgraphicsitem_cast<CTipoObjRec*>(parentItem()))
                || !win->currentStateId(this)))
            return QVariant(false);
        if (s)
            s->grafica()->update(FigliElemento::sceneArea(this));
        win->annotaSelezione(this, selecting, kApertura);
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kAperturaPanel);
    } else if (change == ItemSelectedHasChanged && win) {
        mostraSelezione3D(value.toBool());
        // Grips are asked for once the selection stands, not in the earlier notice, where it could
        // still be refused.
        if (value.toBool())
            maniglieAllaSelezione();
    } else if (change == ItemPositionHasChanged || change == ItemTransformHasChanged) {
        updatePositionChanged();
    }
    return QGraphicsLineItem::itemChange(change, value);
}
