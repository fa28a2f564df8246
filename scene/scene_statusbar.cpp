// What the scene reports about the cursor: the status-bar text, the floating
// measure label, and the arrow-key step the plan view shares with the keys.
#include "document/finestradocumento.h"
#include "scene/scene.h"

#include <QDebug>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QtMath>

#include "core/myformatter.h"
#include "document/documento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "scene/graphicsview.h"
#include "scene/textwithbackground.h"
#include "core/tracce.h"

// Shows p2's coordinates, the current height, and the length, angle and components of the step
// from p1 to p2. Scene y grows downwards, so the y values are negated to read upwards. Does
// nothing without a window or with the coordinates switched off.
void Scene::updateStatusBar(QPointF p1, QPointF p2)
{
    if (!m_mainWin || !m_mainWin->finestra()->mostraCoordinateAttivo())
        return;
    const qreal dx = p2.x() - p1.x();
    const qreal dy = p2.y() - p1.y();
    const qreal length = std::sqrt(dx * dx + dy * dy);

    // Counter-clockwise with y up, in [0, 360).
    qreal a = 0;
    // The arctangent only covers -90 to 90, so the two corrections below choose the quadrant. From
    // (0, 0) to (-10, 10) it gives 45, and the negative dx makes it 225; to (10, 10) it gives -45,
    // which becomes 315. A vertical step is handled apart to avoid dividing by zero, and two equal
    // points give 0.
    if (dy != 0)
        a = dx == 0 ? (p1.y() - p2.y() > 0 ? 90.0 : -90.0)
                    : qRadiansToDegrees(std::atan((p1.y() - p2.y()) / dx));
    if (dx < 0)
        a += 180;
    if (a < 0)
        a += 360;

    const MyFormatter* c = m_mainWin->FormatCoordinate();
    const MyFormatter* an = m_mainWin->FormatAngle();
    int wc = 10;
    int w = 8;
    // Fractional feet need other field widths for the lengths; the angle keeps its own.
    if (m_mainWin->FormatLunghezza()->unitaDiMisura() == MyFormatter::kpiediFraz) {
        wc = -14;
        w = -12;
    }
    // All lengths share the coordinate format's decimals, while the angle uses those of its own
    // format.
    const int nc = c->numeroDecimali();
    const QString text = QStringLiteral("x: ") + c->formatReal(p2.x(), wc, nc) + QStringLiteral(" y: ")
                         + c->formatReal(-p2.y(), wc, nc) + QStringLiteral(" z: ")
                         + c->formatReal(mzcorrente, w, nc) + QStringLiteral(" |") + QStringLiteral(" l: ")
                         + c->formatReal(length, w, nc) + QStringLiteral(" a: ")
                         + an->formatReal(a, 8, an->numeroDecimali()) + QStringLiteral(" |")
                         + QStringLiteral(" \u2206x: ") + c->formatReal(dx, w, nc)
                         + QStringLiteral(" \u2206y: ") + c->formatReal(p1.y() - p2.y(), w, nc);
    m_mainWin->finestra()->mostraCoordinate(text);
}

void Scene::createLabelMeasure()
{
    if (!m_mainWin)
        return;
    m_label_Measure = new TextWithBackground(QStringLiteral("0.0"));
    // This is the QObject parent, which owns the label's lifetime, not a graphics parent: the
    // label is still a top-level item of this scene.
    m_label_Measure->setParent(m_mainWin->overlayLayer);
    addItem(m_label_Measure);
    // The family name is the program's own; a default family stands in
    // where it is not installed.
    QFont font(QStringLiteral("Curerier New"));
    font.setPointSize(12);
    m_label_Measure->setFont(font);
    m_label_Measure->setDefaultTextColor(Qt::black);
    // The inverse of the view's scale keeps the text the same size on screen: at a scale of 4 the
    // label is drawn at 0.25. setMeasureScale applies the same rule to a given scale.
    if (GraphicsView* view = m_mainWin->finestra()->view(); view && view->scala() != 0)
        m_label_Measure->setScale(1.0 / view->scala());
    if (cameraItem* camera = m_mainWin->mycamera) {
        // A child is stacked within its parent, so for a camera that has one it is the parent's
        // height that the label must exceed.
        QGraphicsItem* holder = camera->parentItem() ? camera->parentItem() : camera;
        qCDebug(lcTraccia) << "camera :" << camera->zValue() << holder;
        m_label_Measure->setZValue(holder->zValue() + 1);
    }
}

void Scene::setMeasureScale(float sc)
{
    if (m_label_Measure && sc != 0)
        m_label_Measure->setScale(1.0 / sc);
}

// Hides the label without deleting it, so it can be shown again, and switches the measuring tool
// off in the window.
void Scene::resetMisure()
{
    if (!m_label_Measure)
        return;
    m_label_Measure->hide();
    if (m_mainWin)
        m_mainWin->finestra()->spegniStrumentoMisura();
}

QGraphicsTextItem* Scene::label_Measure() const
{
    return m_label_Measure;
}

// The step depends on the modifiers alone, not on which arrow was pressed; a null event counts as
// no modifiers.
qreal Scene::calculatePasso(QKeyEvent* event) const
{
    if (!m_mainWin)
        return 1;
    const qreal p = m_mainWin->gPOF.passoFreccia;
    const Qt::KeyboardModifiers mods = event ? event->modifiers() : Qt::NoModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool meta = mods & Qt::MetaModifier;
    // Tested first, as the pair has a factor of its own and ignores Alt. With a step of 2, Ctrl
    // and Meta together give 10, Ctrl alone 20 and Meta alone 200.
    if (ctrl && meta)
        return p * 5;
    // Alt swaps the base for the grid's x spacing, and the factors below still apply: with a
    // spacing of 50, Alt and Ctrl give 500.
    qreal step = (mods & Qt::AltModifier) ? m_mainWin->gPOG.grigliaPassoX : p;
    if (ctrl)
        step *= 10;
    else if (meta)
        step *= 100;
    return step;
}
