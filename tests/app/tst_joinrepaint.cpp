// The join of a floor's segments as the user sees it: a drawing read from its
// file, its segments picked with "Seleziona piano attivo" and joined from the
// menu, then the join undone and redone, and after every step the pixels on
// screen equal a fresh full repaint of the view and the selection is what
// the step leaves.
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <random>

#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"
#include "controllopasso.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

struct Count
{
    int segments = 0;
    int polylines = 0;
    int selectedSegments = 0;
    int selectedPolylines = 0;
};

Count countOn(CTipoLucRec* floor)
{
    Count c;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (!element || element->deleted() || !child->isVisible())
            continue;
        if (qgraphicsitem_cast<CTipoSegRec*>(child)) {
            ++c.segments;
            c.selectedSegments += child->isSelected();
        } else if (qgraphicsitem_cast<CTipoSolSpezRec*>(child)) {
            ++c.polylines;
            c.selectedPolylines += child->isSelected();
        }
    }
    return c;
}

} // namespace

class TestJoinRepaint : public QObject
{
    Q_OBJECT

private slots:
    void joinUndoneRedone();

private:
    void check(const char* step);

    MainWindow* m_w = nullptr;
};

void TestJoinRepaint::check(const char* step)
{
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QImage before = shownPixels(viewport);
    const QImage after = freshPixels(viewport);
    const QString mismatch = pixelMismatch(before, after, QStringLiteral("joinrepaint-%1").arg(step), step);
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(mismatch));
}

void TestJoinRepaint::joinUndoneRedone()
{
    // Chains of five segments in a zig-zag, drawn in random order and
    // direction, and one segment on its own beside each: written to a file.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("segmenti.vltc"));
    constexpr int kChains = 24;
    QRectF drawn;
    {
        MainWindow source;
        QRandomGenerator rng(5);
        QVector<QLineF> lines;
        for (int c = 0; c < kChains; ++c) {
            QPointF p(60 * (c % 6), 50 * (c / 6));
            lines << QLineF(p + QPointF(0, 30), p + QPointF(25, 30));
            for (int k = 0; k < 5; ++k) {
                const QPointF next = p + QPointF(8, k % 2 ? 12 : -12);
                lines << (rng.bounded(2) ? QLineF(p, next) : QLineF(next, p));
                p = next;
            }
        }
        std::shuffle(lines.begin(), lines.end(), std::mt19937(3));
        for (const QLineF& l : qAsConst(lines)) {
            (new CTipoSegRec(l, source.currentLayer(), &source))->setSelectableMovable();
            drawn |= QRectF(l.p1(), l.p2()).normalized();
        }
        QVERIFY(CSerialize::saveGraphics(file, &source));
    }

    MainWindow w;
    m_w = &w;
    QVERIFY(showQuietWindow(w));
    QVERIFY(w.loadFile(file));
    w.gPOG.assiMsVisibili = false;
    w.view()->fitInView(drawn.adjusted(-40, -40, 40, 40), Qt::KeepAspectRatio);
    CTipoLucRec* floor = w.currentLayer();
    QVERIFY(floor);
    QCOMPARE(countOn(floor).segments, kChains * 6);
    CHECK("opened");

    w.ui->actionSeleziona_piano_attivo->trigger();
    QCOMPARE(countOn(floor).selectedSegments, kChains * 6);
    CHECK("selected");

    w.ui->actionCongiungi_segmenti_contigui->trigger();
    // The segments taken into polylines gave up their grips within the
    // command, before its polylines made theirs.
    int taken = 0;
    for (QGraphicsItem* item : floor->childItems()) {
        auto* segment = qgraphicsitem_cast<CTipoSegRec*>(item);
        if (segment && !segment->isVisible()) {
            ++taken;
            QVERIFY(!segment->hasHandles());
        }
    }
    QCOMPARE(taken, kChains * 5);
    CHECK("joined");
    Count c = countOn(floor);
    QCOMPARE(c.polylines, kChains);
    QCOMPARE(c.selectedPolylines, kChains);
    // The segments on their own stay, selected.
    QCOMPARE(c.segments, kChains);
    QCOMPARE(c.selectedSegments, kChains);
    QCOMPARE(w.m_list_currentSelection.size(), 2 * kChains);

    w.ui->actionAnnulla->trigger();
    CHECK("undone");
    c = countOn(floor);
    QCOMPARE(c.polylines, 0);
    QCOMPARE(c.segments, kChains * 6);
    // What the join had taken out of the selection stays out of it.
    QCOMPARE(c.selectedSegments, kChains);
    QCOMPARE(w.m_list_currentSelection.size(), kChains);

    w.ui->actionRipristina->trigger();
    CHECK("redone");
    c = countOn(floor);
    QCOMPARE(c.polylines, kChains);
    QCOMPARE(c.segments, kChains);
}

VELTOCAD_TEST_MAIN(TestJoinRepaint)
#include "tst_joinrepaint.moc"
