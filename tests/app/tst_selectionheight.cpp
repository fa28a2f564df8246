// A selected element is lifted above the rest and put back when let go: a
// drawing selected whole with Ctrl+A through the plan view and let go again,
// with Esc or a click on empty paper, keeps every element's stacking height
// to the last bit, and saves what it saved before.
#include <QTemporaryDir>
#include <QtTest>
#include <QToolButton>

#include "elements/cameraitem.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "nuvolaprova.h"
#include "planscreen.h"
#include "savedpreview.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// One element of each kind that adds the lift itself, and a polygon; each
// at a height of the steps new elements take (0.1 apart), which adding the
// lift and taking it off again would round.
void drawing(MainWindow& w)
{
    CTipoLucRec* floor = w.currentLayer();
    // Keeps the order of creation, which fixes the height each element gets in the loop at the
    // end.
    QList<QGraphicsItem*> made;
    made << new CTipoSegRec(QLineF(200, 200, 300, 250), floor, &w);
    made << nuvolaProva(w, {450, 0, 280, 470, 5, 300, 520, 10, 270, 540, 0, 320}, 0xff3366ccu);
    auto* polygon = new CTipoSolSpezRec(QPolygonF({{420, 380}, {520, 370}, {540, 450}, {430, 460}}), floor);
    polygon->setMyDocument(&w);
    // One entry for each of the polygon's four points; a change to the outline has to change this
    // count too.
    polygon->mz = QVector<qreal>(4, 0);
    polygon->createSelectionPolygon();
    made << polygon;
    auto* dimension = new CTipoQuoteRec(QPolygonF({{200, 500}, {260, 500}, {330, 500}}), floor);
    dimension->setMyDocument(&w);
    made << dimension;
    auto* text = new CTipoTxtRec(floor, &w);
    text->setPlainText(QStringLiteral("Cucina"));
    text->setPos(560, 420);
    made << text;
    QImage image(40, 30, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; filling it gives the picture the same content on every
    // run.
    image.fill(Qt::darkGreen);
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setMyDocument(&w);
    picture->setPos(180, 560);
    made << picture;
    qreal z = 0;
    for (QGraphicsItem* item : qAsConst(made)) {
        // Adding up gives 0.1, 0.2, 0.30000000000000004, 0.4, 0.5 and 0.6, values whose last bits
        // a lift added and subtracted again could alter.
        z += 0.1;
        item->setZValue(z);
        dynamic_cast<CTipiElementi*>(item)->setSelectableMovable();
    }
}

// Keyed by item pointer, so two maps can be compared only if they come from the same window and
// the items still exist.
QMap<QGraphicsItem*, qreal> heights(CTipoLucRec* floor)
{
    QMap<QGraphicsItem*, qreal> out;
    for (QGraphicsItem* child : floor->childItems()) {
        // Leaves out children that are not elements, and hidden ones, so the count covers just
        // what the user can see and select.
        if (dynamic_cast<CTipiElementi*>(child) && child->isVisible())
            out.insert(child, child->zValue());
    }
    return out;
}

} // namespace

// The one test runs twice, differing only in how the selection is let go. It saves a drawing from
// one window, opens it in another, and compares heights, saved bytes and the screen from before
// Ctrl+A with those after the release.
class TestSelectionHeight : public QObject
{
    Q_OBJECT

private slots:
    void letGoKeepsTheHeight_data();
    void letGoKeepsTheHeight();
};

void TestSelectionHeight::letGoKeepsTheHeight_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("Ctrl+A, then Esc") << false;
    QTest::newRow("Ctrl+A, then a click on empty paper") << true;
}

void TestSelectionHeight::letGoKeepsTheHeight()
{
    QFETCH(bool, byClick);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("altezze.vltc"));
    {
        // The inner scope destroys this window before the second one opens the file, so the
        // elements under test are the loaded ones.
        MainWindow source;
        drawing(source);
        QVERIFY(CSerialize::saveGraphics(file, &source));
    }
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    QVERIFY(openQuietly(w, file));
    w.ui->toolButton_Freccia->click();
    settlePaint();
    CTipoLucRec* floor = w.currentLayer();
    const QMap<QGraphicsItem*, qreal> before = heights(floor);
    // Segment, cloud, polygon, dimension, text and picture: all six must survive saving and
    // loading, or the later loops would check fewer.
    QCOMPARE(before.size(), 6);
    // Both saves use the same file name. The bytes are held in memory, so the second save may
    // overwrite the first.
    const QByteArray savedBefore = savedPastPreview(&w, folder.filePath(QStringLiteral("salvato.vltc")));
    QVERIFY(!savedBefore.isEmpty());

    QWidget* viewport = w.view()->viewport();
    // The elements seen lifted while selected.
    QSet<QGraphicsItem*> lifted;
    // Notes an item only if it is selected and strictly higher than in before; it lets painting
    // settle first.
    const auto noteLifted = [&] {
        settlePaint();
        for (QGraphicsItem* item : before.keys()) {
            if (item->isSelected() && item->zValue() > before.value(item))
                lifted.insert(item);
        }
    };
    QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier);
    noteLifted();
    // Proves that all six were really lifted; without it, a Ctrl+A that did nothing would pass
    // every later check.
    QCOMPARE(lifted.size(), before.size());

    // The click has to miss every element, since hitting one could select it and fail the empty
    // selection check.
    if (byClick)
        viewClickAt(&w, QPointF(700, 150));
    else
        QTest::keyClick(viewport, Qt::Key_Escape);
    settlePaint();
    QVERIFY(w.scene()->selectedItems().isEmpty());
    QStringList changed;
    const QMap<QGraphicsItem*, qreal> after = heights(floor);
    for (QGraphicsItem* item : before.keys()) {
        // Compared exactly, because QCOMPARE on doubles allows a small tolerance and would accept
        // 0.3 for 0.30000000000000004. An item gone from after reads as 0 and is reported too.
        if (after.value(item) != before.value(item))
            changed << QStringLiteral("%1: %2 -> %3")
                           .arg(item->type() - QGraphicsItem::UserType)
                           .arg(before.value(item), 0, 'g', 17)
                           .arg(after.value(item), 0, 'g', 17);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QStringLiteral("; "))));
    const QByteArray savedAfter = savedPastPreview(&w, folder.filePath(QStringLiteral("salvato.vltc")));
    QVERIFY(savedAfter == savedBefore);
    // An empty string means the screen matches; otherwise the text becomes the failure message.
    const QString mismatch = screenMismatch(viewport, QStringLiteral("altezze"), QStringLiteral("let go"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_MAIN(TestSelectionHeight)
#include "tst_selectionheight.moc"
