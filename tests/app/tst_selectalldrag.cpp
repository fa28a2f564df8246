// The whole active floor selected, one of its elements dragged through the
// plan view and Ctrl+Z: every element is back exactly as it was, whether the
// drawing was read from its file or drawn in the window, and whether the drag
// took the element by a grip or by its body; Ctrl+Shift+Z moves them all
// again and a second Ctrl+Z puts them back. A cloud's points go with its
// rectangle. After each step the view shows what a fresh full repaint shows.
#include <map>

#include <QTemporaryDir>
#include <QtTest>
#include <QToolButton>
#include <QUndoStack>

#include "elements/cameraitem.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/razedpointcloud.h"
#include "elements/recthandle.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "nuvolaprova.h"
#include "planscreen.h"
#include "scene/geometrysnapshot.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testmesh.h"
#include "testrect.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// How the drawing comes into the window.
enum Making {
    ReadFromFile,   // made as a generator makes one (shapes in floor coordinates), saved and opened
    DrawnWithTools, // drawn with the tools in the window
};

// How the whole floor is selected.
enum Selecting {
    CtrlA, // "Seleziona piano attivo"
    Band,  // a rubber band round it all, which takes the grips within it too
};

const QLineF kDragged(300, 300, 360, 330);

// Segments as the benchmark writer and the importers make them: placed at
// the floor's origin, their ends in floor coordinates; beside them one
// element of each kind that a move of the selection carries along.
void generated(MainWindow& w)
{
    CTipoLucRec* floor = w.currentLayer();
    new CTipoSegRec(kDragged, floor, &w);
    for (int i = 0; i < 8; ++i) {
        const QPointF at(200 + 60 * (i % 4), 200 + 40 * (i / 4));
        new CTipoSegRec(QLineF(at, at + QPointF(35, 20)), floor, &w);
    }
    auto* polygon = new CTipoSolSpezRec(QPolygonF({{420, 380}, {520, 370}, {540, 450}, {430, 460}}), floor);
    polygon->setMyDocument(&w);
    polygon->mz = QVector<qreal>(4, 0);
    polygon->createSelectionPolygon();
    addTestRectangle(floor, &w, QRectF(200, 400, 90, 60));
    // A wall too, at the floor's origin as an import makes one, with a door.
    auto* wall = new CTipoMurRec(floor, &w);
    wall->setAxe(QPointF(450, 200), QPointF(600, 260));
    wall->setSpessP(10, 10);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->addOpeningNew(60, 40, w.defaultOpening());
    auto* dimension = new CTipoQuoteRec(QPolygonF({{200, 500}, {260, 500}, {330, 500}}), floor);
    dimension->setMyDocument(&w);
    auto* text = new CTipoTxtRec(floor, &w);
    text->setPlainText(QStringLiteral("Cucina"));
    text->setPos(560, 420);
    CTipoMeshRec* mesh = addTestMesh(floor, &w, kGridMesh);
    mesh->setPos(300, 540);
    // Its plan is x and z.
    nuvolaProva(w, {450, 0, 480, 470, 5, 500, 520, 10, 470, 540, 0, 520}, 0xff3366ccu);
    QImage image(40, 30, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setMyDocument(&w);
    picture->setPos(180, 560);
    auto* object = new CTipoObjRec(floor, &w);
    for (int k = 0; k < 2; ++k)
        new CTipoSegRec(QLineF(180, 300 + 30 * k, 260, 320 + 30 * k), object, &w);
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* e = dynamic_cast<CTipiElementi*>(child))
            e->setSelectableMovable();
    }
}

QToolButton* tool(MainWindow& w, const char* name)
{
    return w.findChild<QToolButton*>(QLatin1String(name));
}

// The segments last: the kind of the tool left down is the kind whose grips
// the arrow picks.
void drawnWithTools(MainWindow& w)
{
    tool(w, "toolButton_Disegna")->click();
    tool(w, "toolButton_Rettangolo")->click();
    viewDragPath(&w, {QPointF(200, 400), QPointF(250, 430), QPointF(290, 460)});
    tool(w, "toolButton_Linea")->click();
    viewDragPath(&w, {kDragged.p1(), kDragged.center(), kDragged.p2()});
    for (int i = 0; i < 4; ++i) {
        const QPointF at(200 + 60 * i, 200);
        viewDragPath(&w, {at, at + QPointF(17, 10), at + QPointF(35, 20)});
    }
    tool(w, "toolButton_Freccia")->click();
}

// An element's place and shape, and a cloud's points besides: they are
// its geometry, which its rectangle only frames.
struct Shape
{
    explicit Shape(QGraphicsItem* item)
        : geometry(item)
    {
        if (auto* cloud = qgraphicsitem_cast<CTipoCloudRec*>(item)) {
            for (const RAzEDPointcloud* part : cloud->parti())
                points.insert(points.end(), part->getPointsarray().begin(), part->getPointsarray().end());
        }
    }
    bool operator!=(const Shape& o) const { return geometry != o.geometry || points != o.points; }

    GeometrySnapshot geometry;
    std::vector<float> points;
};

using Shapes = std::map<QGraphicsItem*, Shape>;

Shapes shapes(CTipoLucRec* floor)
{
    Shapes out;
    for (QGraphicsItem* child : floor->childItems()) {
        if (dynamic_cast<CTipiElementi*>(child) && child->isVisible())
            out.emplace(child, Shape(child));
    }
    return out;
}

// The kinds of the elements whose place or shape is not the expected one.
QString differing(const Shapes& now, const Shapes& expected)
{
    if (now.size() != expected.size())
        return QStringLiteral("%1 elements instead of %2").arg(now.size()).arg(expected.size());
    QStringList kinds;
    for (const auto& [item, shape] : expected) {
        const auto found = now.find(item);
        if (found == now.end() || found->second != shape)
            kinds << QString::number(item->type() - QGraphicsItem::UserType);
    }
    return kinds.join(QLatin1Char(' '));
}

} // namespace

class TestSelectAllDrag : public QObject
{
    Q_OBJECT

private slots:
    void undoPutsEveryElementBack_data();
    void undoPutsEveryElementBack();
};

void TestSelectAllDrag::undoPutsEveryElementBack_data()
{
    QTest::addColumn<int>("making");
    QTest::addColumn<int>("selecting");
    // Where the drag takes the drawing.
    QTest::addColumn<QPointF>("grab");

    // A press on an end of a selected element takes its grip, and the grip's
    // drag carries the whole selection.
    QTest::newRow("read, Ctrl+A, a segment by its end") << int(ReadFromFile) << int(CtrlA) << kDragged.p1();
    QTest::newRow("read, Ctrl+A, a segment by its middle")
        << int(ReadFromFile) << int(CtrlA) << kDragged.center();
    QTest::newRow("read, band, a segment by its end") << int(ReadFromFile) << int(Band) << kDragged.p2();
    QTest::newRow("drawn, Ctrl+A, a segment by its end")
        << int(DrawnWithTools) << int(CtrlA) << kDragged.p1();
}

void TestSelectAllDrag::undoPutsEveryElementBack()
{
    QFETCH(int, making);
    QFETCH(int, selecting);
    QFETCH(QPointF, grab);

    MainWindow w;
    QVERIFY(showQuietWindow(w));
    if (making == ReadFromFile) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("generato.vltc"));
        {
            MainWindow source;
            generated(source);
            QVERIFY(CSerialize::saveGraphics(file, &source));
        }
        QVERIFY(openQuietly(w, file));
    } else {
        drawnWithTools(w);
    }
    w.ui->toolButton_Freccia->click();
    w.undoStack->clear();
    CTipoLucRec* floor = w.currentLayer();
    const Shapes before = shapes(floor);
    QVERIFY(before.size() > 5);
    QWidget* viewport = w.view()->viewport();
    settlePaint();

    if (selecting == CtrlA) {
        QTest::keyClick(viewport, Qt::Key_A, Qt::ControlModifier);
    } else {
        // From empty paper beyond the drawing's corner to beyond the other.
        viewDragPath(&w, {QPointF(170, 170), QPointF(400, 400), QPointF(630, 670)});
    }
    settlePaint();
    const QList<QGraphicsItem*> selected = w.scene()->listSelectedItemPrincipali();
    // The band takes the elements within it of the kind whose tool is down,
    // the segments.
    if (selecting == CtrlA)
        QCOMPARE(selected.size(), int(before.size()));
    else
        QVERIFY(selected.size() >= 5);
    QCOMPARE(w.undoStack->count(), 0);

    const QPointF by(70, 45);
    // As a hand comes onto the element before pressing.
    viewMoveTo(&w, grab);
    viewPressAt(&w, grab);
    // The row's way of taking hold of the drawing.
    const bool byGrip = grab != kDragged.center();
    QCOMPARE(qgraphicsitem_cast<RectHandle*>(w.scene()->mouseGrabberItem()) != nullptr, byGrip);
    viewDragTo(&w, grab + by / 2);
    viewDragTo(&w, grab + by);
    viewReleaseAt(&w, grab + by);
    settlePaint();
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Muovi elementi"));
    const Shapes moved = shapes(floor);
    // Every selected element moved, a cloud's points with its rectangle.
    for (QGraphicsItem* item : selected) {
        QVERIFY(moved.at(item) != before.at(item));
        std::vector<float> carried = before.at(item).points;
        for (std::size_t i = 0; i + 2 < carried.size(); i += 3) {
            carried[i] += float(by.x());
            carried[i + 2] += float(by.y());
        }
        QVERIFY2(moved.at(item).points == carried, "a cloud's points left behind");
    }
    QString mismatch = screenMismatch(viewport, QStringLiteral("selectalldrag"), QStringLiteral("drag"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    settlePaint();
    QString wrong = differing(shapes(floor), before);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("not back after the undo: ") + wrong));
    mismatch = screenMismatch(viewport, QStringLiteral("selectalldrag"), QStringLiteral("undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    settlePaint();
    wrong = differing(shapes(floor), moved);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("not moved again by the redo: ") + wrong));
    mismatch = screenMismatch(viewport, QStringLiteral("selectalldrag"), QStringLiteral("redo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    settlePaint();
    wrong = differing(shapes(floor), before);
    QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("not back after the second undo: ") + wrong));
    mismatch = screenMismatch(viewport, QStringLiteral("selectalldrag"), QStringLiteral("second undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestSelectAllDrag)
#include "tst_selectalldrag.moc"
