// The copy of the vector view into the floor: the section clipping, where
// the copy lands by camera, what each state and choice copies, colours,
// one undo for the whole copy, and a view that the copy leaves as it was
// (its record, a second copy, the outlines in central projection).
#include <QDataStream>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QAction>
#include <QScopeGuard>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/manigliedipinte.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "geometry3d/copiainpiano.h"
#include "geometry3d/hiddenlineunit.h"
#include "hiddenlinefaces.h"
#include "labelchildren.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// A list of squares [x0, x1] x [y0, y1] for a global face list.
gpc_polygon* squares(const QVector<QRectF>& boxes, qint32& count)
{
    auto* list = new gpc_polygon[std::size_t(boxes.size())];
    for (int i = 0; i < boxes.size(); ++i) {
        zeroPol(&list[i]);
        const QRectF& b = boxes.at(i);
        hiddentest::square(list[i], b.left(), b.top(), b.right(), b.bottom(), -5);
        list[i].red = 1;
        list[i].green = 0.5f;
        list[i].blue = 0;
        list[i].alpha = 1;
    }
    count = boxes.size();
    return list;
}

QString r(double v)
{
    return QString::number(std::round(v * 1000) / 1000);
}

QString text(const QPointF& p)
{
    return r(p.x()) + "," + r(p.y());
}

// The floor's elements as text, in their order: kind, points, style.
QStringList described(CTipoLucRec* floor)
{
    QStringList out;
    for (QGraphicsItem* item : floor->childItems()) {
        if (!item->isVisible())
            continue;
        if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item)) {
            out << QString("line %1 %2 %3 w%4")
                       .arg(text(seg->getP1Scene()), text(seg->getP2Scene()), seg->pen().color().name())
                       .arg(seg->spessore());
        } else if (auto* area = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
            QString t = QString("area %1 %2 %3").arg(area->pen().color().name(), area->coloreArea().name()).arg(area->bordiVisibili());
            for (const QPolygonF& c : area->getListPolygon(true)) {
                t += " |";
                for (const QPointF& p : c)
                    t += " " + text(p);
            }
            for (CTipoSolSpezRec* hole : area->holes()) {
                t += " hole";
                for (const QPointF& p : hole->getListPolygon(true).value(0))
                    t += " " + text(p);
            }
            out << t;
        } else if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item)) {
            QString t = "object";
            for (QGraphicsItem* child : object->childItems())
                if (auto* point = dynamic_cast<MyPuntoGraphicItem*>(child))
                    t += " " + text(point->scenePos()) + " z" + r(point->quotaElemento());
            out << t;
        }
    }
    return out;
}

int count(const QStringList& made, const QString& prefix)
{
    int n = 0;
    for (const QString& s : made)
        n += s.startsWith(prefix) ? 1 : 0;
    return n;
}

QByteArray record(HiddenLineUnit& hl, Documento* window)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    hl.saveVR(window, out);
    return bytes;
}

} // namespace

class TestCopiaInPiano : public QObject
{
    Q_OBJECT

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;

    void resetState()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
        hl.deinitializeView();
        hl.deinitializeModel();
        delete[] hl.advancedLines;
        hl.advancedLines = nullptr;
        hl.lastObjAdvancedLines = 0;
        hl.listSectionPointsCloud.clear();
        hl.listSectionPointsCloudZ.clear();
        hl.removeOK = 0;
        hl.viewOnlySez = false;
        hl.perspectiveOn = false;
        hl.scalaView = 1;
        hl.viewJoined = true;
        if (m_w->getVectorScene())
            m_w->getVectorScene()->clear();
    }
    // The camera straight above (cx, cy).
    void topView(double cx, double cy)
    {
        cameraItem* camera = m_w->mycamera;
        camera->setLine(QLineF(camera->mapFromScene(QPointF(cx, cy)), camera->mapFromScene(QPointF(cx, cy))));
        camera->setAltezzaCamera(1000);
        camera->setAltezzaOsservato(0);
    }
    // One face, one section over its right half, one open section line.
    void faceAndSection(qint16 state)
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
        hl.removeOK = state;
        gpc_polygon*& faces =
            state == 1 ? hl.pListInit : (hl.viewJoined ? hl.pListPolDrawSmall : hl.pListPolDraw);
        qint32& n = state == 1 ? hl.nPolDrawInit : (hl.viewJoined ? hl.nPolDrawSmall : hl.nPolDraw);
        faces = squares({QRectF(QPointF(0, 0), QPointF(100, 100))}, n);
        hl.pListPolSezSmall = squares({QRectF(QPointF(50, 0), QPointF(150, 100))}, hl.nTotPolSezSmall);
        hl.advancedLines = new tipoSeg[1];
        hl.lastObjAdvancedLines = 1;
        hl.advancedLines[0].x1 = 200;
        hl.advancedLines[0].x2 = 300;
    }

private slots:
    void initTestCase()
    {
        m_w = m_fixture.window();
        QVERIFY(m_w);
    }
    void init()
    {
        defaultParametriVR();
        m_floor = m_fixture.begin();
        resetState();
        topView(0, 0);
        m_w->undoStack->clear();
    }
    void cleanup()
    {
        resetState();
        m_fixture.end();
    }

    void clipping_data();
    void clipping();
    void offsetByCamera_data();
    void offsetByCamera();
    void colours_data();
    void colours();
    void topViewPlacesVertices();
    void whatEachChoiceCopies_data();
    void whatEachChoiceCopies();
    void modelStateCopiesAreasAndSegments_data();
    void modelStateCopiesAreasAndSegments();
    void holesBecomeHoles();
    void oneUndoTakesTheWholeCopy();
    void viewStaysAsTheRefreshLeftIt();
    void centralProjectionOutlinesKeepTheirVertices();
    void areaMakesItsGripsAndMeasuresWhenPicked_data();
    void areaMakesItsGripsAndMeasuresWhenPicked();
};

void TestCopiaInPiano::clipping_data()
{
    QTest::addColumn<QRectF>("section");
    QTest::addColumn<bool>("degenerate");
    QTest::addColumn<double>("area");
    QTest::newRow("covered") << QRectF(QPointF(-10, -10), QPointF(110, 110)) << true << 0.0;
    QTest::newRow("untouched") << QRectF(QPointF(200, 0), QPointF(300, 100)) << false << 10000.0;
    QTest::newRow("half") << QRectF(QPointF(50, -10), QPointF(150, 110)) << false << 5000.0;
    // What is left is below the minimum area.
    QTest::newRow("a sliver left") << QRectF(QPointF(0.001, -10), QPointF(150, 110)) << true << 0.0;
}

void TestCopiaInPiano::clipping()
{
    QFETCH(QRectF, section);
    QFETCH(bool, degenerate);
    QFETCH(double, area);
    hiddentest::Face face, cut;
    hiddentest::square(face.p, 0, 0, 100, 100, -5);
    hiddentest::square(cut.p, section.left(), section.top(), section.right(), section.bottom(), -5);
    // Seams before: every remaining edge is an outline after.
    face->contours[0].vertices[1].edge_flag = 0;
    face->contours[0].vertices[3].edge_flag = 0;
    clipSection(cut.get(), 1, face.get(), 1);
    QCOMPARE(bool(face->degenerate), degenerate);
    if (degenerate) {
        QCOMPARE(face->contour_count, 0);
        return;
    }
    QVERIFY(std::fabs(calculateArea(face.get()) - area) < 1e-6);
    for (int c = 0; c < face->contour_count; ++c)
        for (int k = 0; k < face->contours[c].vertex_count; ++k)
            QCOMPARE(face->contours[c].vertices[k].edge_flag, qint16(1));
}

void TestCopiaInPiano::offsetByCamera_data()
{
    QTest::addColumn<QPointF>("eye");
    QTest::addColumn<double>("eyeHeight");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<double>("targetHeight");
    QTest::addColumn<QPointF>("offset");
    QTest::newRow("top view") << QPointF(30, 40) << 1000.0 << QPointF(30, 40) << 0.0 << QPointF(30, 40);
    QTest::newRow("raised, 1000 to the side") << QPointF(-1000, 40) << 1000.0 << QPointF(0, 40) << 0.0
                                              << QPointF(0, 0);
    QTest::newRow("elevation 150 above the ground")
        << QPointF(0, 500) << 150.0 << QPointF(300, -500) << 150.0 << QPointF(0, -150);
    QTest::newRow("elevation along y") << QPointF(70, 500) << 150.0 << QPointF(70, -500) << 150.0
                                       << QPointF(70, -150);
}

void TestCopiaInPiano::offsetByCamera()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(QPointF, eye);
    QFETCH(double, eyeHeight);
    QFETCH(QPointF, target);
    QFETCH(double, targetHeight);
    QFETCH(QPointF, offset);
    cameraItem* camera = m_w->mycamera;
    camera->setLine(QLineF(camera->mapFromScene(eye), camera->mapFromScene(target)));
    camera->setAltezzaCamera(eyeHeight);
    camera->setAltezzaOsservato(targetHeight);
    QCOMPARE(copyOffset(*camera), offset);

    // A face vertex (x, y) lands at offset - (x, y).
    hl.removeOK = 1;
    hl.pListInit = squares({QRectF(QPointF(0, 0), QPointF(100, 100))}, hl.nPolDrawInit);
    copyInPlane(m_w, true);
    const QStringList made = described(m_floor);
    QVERIFY(made.contains(QString("area #ff7f00 #ff7f00 0 | %1 %2 %3 %4")
                              .arg(text(offset), text(offset - QPointF(100, 0)), text(offset - QPointF(100, 100)),
                                   text(offset - QPointF(0, 100)))));
    QVERIFY(made.contains(QString("line %1 %2 #000000 w%3")
                              .arg(text(offset - QPointF(0, 0)), text(offset - QPointF(100, 0)))
                              .arg(CTipoSegRec(nullptr, m_w).spessore())));
}

void TestCopiaInPiano::colours_data()
{
    QTest::addColumn<QVector<float>>("rgba");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("alpha 1 and red 1") << QVector<float>{1, 0, 0, 1} << QColor(255, 0, 0, 255);
    QTest::newRow("truncated") << QVector<float>{0.5f, 0.999f, 0, 0.5f} << QColor(127, 254, 0, 127);
    QTest::newRow("above 1") << QVector<float>{1, 1.01f, 0, 1} << QColor();
    QTest::newRow("alpha above 1") << QVector<float>{1, 1, 0, 2} << QColor();
    QTest::newRow("below 0") << QVector<float>{-0.1f, 0, 0, 1} << QColor();
}

void TestCopiaInPiano::colours()
{
    QFETCH(QVector<float>, rgba);
    QFETCH(QColor, colour);
    hiddentest::Face face;
    face->red = rgba[0];
    face->green = rgba[1];
    face->blue = rgba[2];
    face->alpha = rgba[3];
    const QColor made = copyColour(face.p);
    QCOMPARE(made.isValid(), colour.isValid());
    if (colour.isValid())
        QCOMPARE(made, colour);
}

void TestCopiaInPiano::topViewPlacesVertices()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    topView(1000, 2000);
    faceAndSection(2);
    hl.viewJoined = true;
    copyInPlane(m_w, true);
    const QStringList made = described(m_floor);
    // The face's left half (the section took the right one), filled with its
    // colour, no outline of its own; its edges as black lines.
    const QStringList faces = made.filter("area #ff7f00 #ff7f00 0 |");
    QCOMPARE(faces.size(), 1);
    const QStringList corners = faces.first().split(" | ").value(1).split(' ');
    QCOMPARE(corners.size(), 4);
    for (const QString& p : corners) {
        const QStringList xy = p.split(',');
        QVERIFY2((xy.value(0) == "1000" || xy.value(0) == "950") && (xy.value(1) == "2000" || xy.value(1) == "1900"),
                 qPrintable(faces.first()));
    }
    QVERIFY(made.contains("area #000000 #969696 1 | 950,2000 850,2000 850,1900 950,1900"));
    // The open section line, thick and black.
    QVERIFY(made.contains("line 800,2000 700,2000 #000000 w2"));
}

void TestCopiaInPiano::whatEachChoiceCopies_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("joined");
    QTest::addColumn<bool>("onlySections");
    QTest::addColumn<bool>("withAreas");
    QTest::addColumn<int>("faceAreas");
    QTest::addColumn<int>("faceLines");
    // Every case: one section area with its 4 lines, the open line, the
    // cloud's object.
    QTest::newRow("joined, Copia") << 2 << true << false << true << 1 << 4;
    QTest::newRow("joined, Linee") << 2 << true << false << false << 0 << 4;
    QTest::newRow("pieces, Copia") << 2 << false << false << true << 1 << 4;
    QTest::newRow("pieces, Linee") << 2 << false << false << false << 0 << 4;
    QTest::newRow("removal, Copia") << 1 << true << false << true << 1 << 4;
    // A lines-only copy of the removal carries no face edges.
    QTest::newRow("removal, Linee") << 1 << true << false << false << 0 << 0;
    QTest::newRow("joined, Solo Sez.") << 2 << true << true << true << 0 << 0;
    QTest::newRow("removal, Solo Sez.") << 1 << true << true << true << 0 << 0;
}

void TestCopiaInPiano::whatEachChoiceCopies()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(int, state);
    QFETCH(bool, joined);
    QFETCH(bool, onlySections);
    QFETCH(bool, withAreas);
    QFETCH(int, faceAreas);
    QFETCH(int, faceLines);
    hl.viewJoined = joined;
    faceAndSection(qint16(state));
    hl.viewOnlySez = onlySections;
    hl.listSectionPointsCloud = {QPointF(-10, -20), QPointF(-30, -40)};
    hl.listSectionPointsCloudZ = {5, 6};
    copyInPlane(m_w, withAreas);
    const QStringList made = described(m_floor);
    QCOMPARE(count(made, "area #ff7f00"), faceAreas);
    QCOMPARE(count(made, "line") - made.filter(QRegularExpression("^line .* w2$")).size(), faceLines);
    QCOMPARE(count(made, "area #000000 #969696 1"), 1);
    QCOMPARE(made.filter(QRegularExpression("^line .* #000000 w2$")).size(), 4 + 1);
    QVERIFY(made.contains("object -10,-20 z5 -30,-40 z6"));
    // The cloud's object comes selected.
    QCOMPARE(m_w->m_list_currentSelection.size(), 1);
    QVERIFY(qgraphicsitem_cast<CTipoObjRec*>(dynamic_cast<QGraphicsItem*>(m_w->m_list_currentSelection.first())));
}

void TestCopiaInPiano::modelStateCopiesAreasAndSegments_data()
{
    QTest::addColumn<bool>("onlySections");
    QTest::addColumn<bool>("withAreas");
    QTest::addColumn<int>("areas");
    QTest::newRow("Copia") << false << true << 2;
    QTest::newRow("Linee") << false << false << 0;
    QTest::newRow("Solo Sez.") << true << true << 0;
}

void TestCopiaInPiano::modelStateCopiesAreasAndSegments()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    QFETCH(bool, onlySections);
    QFETCH(bool, withAreas);
    QFETCH(int, areas);
    hl.removeOK = 0;
    hl.viewOnlySez = onlySections;
    // One face of two contours: each its own area.
    hl.pListPolygonStart = squares({QRectF(QPointF(0, 0), QPointF(10, 10))}, hl.nTotPoly);
    hiddentest::addContour(hl.pListPolygonStart[0],
                           {QVector3D(20, 0, 0), QVector3D(30, 0, 0), QVector3D(30, 10, 0)});
    hl.listSegm = new tipoSeg[1];
    hl.memSegAlloc = 1;
    hl.nTotSegSez = 1;
    hl.listSegm[0].x1 = 5;
    hl.listSegm[0].y1 = 5;
    hl.listSegm[0].x2 = 15;
    hl.listSegm[0].y2 = 5;
    copyInPlane(m_w, withAreas);
    const QStringList made = described(m_floor);
    QCOMPARE(count(made, "area #ff7f00"), areas);
    if (areas)
        QCOMPARE(made.filter(QRegularExpression("^area #ff7f00 \\S+ \\d \\| -20,0 -30,0 -30,-10$")).size(), 1);
    const QStringList segments = made.filter(QRegularExpression("^line -5,-5 -15,-5 .* w2$"));
    QCOMPARE(segments.size(), 1);
    QCOMPARE(count(made, "line"), 1);
}

void TestCopiaInPiano::holesBecomeHoles()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    hl.removeOK = 1;
    hl.pListInit = squares({QRectF(QPointF(0, 0), QPointF(100, 100))}, hl.nPolDrawInit);
    hiddentest::addContour(hl.pListInit[0],
                           {QVector3D(40, 40, -5), QVector3D(60, 40, -5), QVector3D(60, 60, -5)}, 1);
    copyInPlane(m_w, true);
    const QStringList made = described(m_floor);
    QCOMPARE(count(made, "area"), 1);
    QVERIFY2(made.filter(QRegularExpression("^area .* hole -40,-40 -60,-40 -60,-60$")).size() == 1,
             qPrintable(made.join('\n')));
    // The hole's edges are lines as the outline's are.
    QCOMPARE(count(made, "line"), 4 + 3);
}

void TestCopiaInPiano::oneUndoTakesTheWholeCopy()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    faceAndSection(2);
    hl.listSectionPointsCloud = {QPointF(-10, -20)};
    hl.listSectionPointsCloudZ = {5};
    const int before = m_w->undoStack->count();
    copyInPlane(m_w, true);
    QCOMPARE(m_w->undoStack->count(), before + 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Copia vista"));
    const QStringList made = described(m_floor);
    QVERIFY(made.size() > 8);
    m_w->undoStack->undo();
    QVERIFY2(described(m_floor).isEmpty(), qPrintable(described(m_floor).join('\n')));
    m_w->undoStack->redo();
    QCOMPARE(described(m_floor), made);
}

void TestCopiaInPiano::viewStaysAsTheRefreshLeftIt()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    hl.viewJoined = false;
    faceAndSection(2);
    hl.pListPolDraw[0].contours[0].vertices[2].edge_flag = 0;
    const QByteArray stored = record(hl, m_w);
    copyInPlane(m_w, true);
    const QStringList first = described(m_floor);
    // The face was not clipped in the view's list, its seam is still one.
    QCOMPARE(hiddentest::points(hl.pListPolDraw[0]).size(), 4);
    QCOMPARE(hl.pListPolDraw[0].contours[0].vertices[2].edge_flag, qint16(0));
    QCOMPARE(hl.pListPolDraw[0].degenerate, qint16(0));
    QCOMPARE(record(hl, m_w), stored);

    // A second copy in a row makes what the first made, again.
    copyInPlane(m_w, true);
    QCOMPARE(described(m_floor), first + first);
    QCOMPARE(record(hl, m_w), stored);
}

void TestCopiaInPiano::centralProjectionOutlinesKeepTheirVertices()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    faceAndSection(1);
    hl.perspectiveOn = true;
    // The view drew over x in [-120, 0], y in [-100, 0]: the section's right
    // edges at x 150 (view -150) do not show.
    m_w->getVectorScene()->addRect(QRectF(QPointF(-120, -100), QPointF(0, 0)));
    copyInPlane(m_w, true);
    const QStringList made = described(m_floor);
    const QStringList sections = made.filter("area #000000 #969696");
    QCOMPARE(sections.size(), 1);
    QVERIFY2(!sections.first().contains(" 0,0") && sections.first().contains("-150,0"), qPrintable(sections.first()));
    // Only the section's edge along x 50 shows.
    QCOMPARE(made.filter(QRegularExpression("^line .* #000000 w2$")), QStringList{"line -50,-100 -50,0 #000000 w2"});
}

// The areas of a large view come by the hundred thousand: their grips and
// measures are made once an area is picked, and show then as they always did.
void TestCopiaInPiano::areaMakesItsGripsAndMeasuresWhenPicked_data()
{
    QTest::addColumn<bool>("byClick");
    QTest::newRow("a click") << true;
    QTest::newRow("Seleziona piano attivo") << false;
}

void TestCopiaInPiano::areaMakesItsGripsAndMeasuresWhenPicked()
{
    QFETCH(bool, byClick);
    HiddenLineUnit& hl = HiddenLineUnit::di(m_w);
    hl.removeOK = 0;
    hl.pListPolygonStart = squares({QRectF(QPointF(0, 0), QPointF(100, 100))}, hl.nTotPoly);
    copyInPlane(m_w, true);
    CTipoSolSpezRec* area = nullptr;
    int areas = 0;
    for (QGraphicsItem* item : m_floor->childItems()) {
        if (auto* a = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
            area = a;
            ++areas;
        }
    }
    QCOMPARE(areas, 1);
    const auto grips = [](const QGraphicsItem* item) {
        int n = 0;
        for (QGraphicsItem* child : item->childItems())
            n += qgraphicsitem_cast<RectHandle*>(child) ? 1 : 0;
        return n;
    };
    QCOMPARE(labelsOf(area).size(), 0);
    QCOMPARE(grips(area), 0);

    QVERIFY(showAreaInView(*m_w, QRectF(-150, -150, 200, 200)));
    // Picking as the arrow picks, every kind answering it.
    const bool drawing = m_w->modoDisegno, every = m_w->selezionaTutto;
    const auto back = qScopeGuard([&] {
        m_w->scene()->clearSelection();
        m_w->modoDisegno = drawing;
        m_w->selezionaTutto = every;
    });
    m_w->modoDisegno = false;
    m_w->selezionaTutto = true;
    m_w->scene()->sceneMode = kSelectObject;
    settlePaint();
    if (byClick) {
        // On its outline: an area of the model is not filled.
        viewClickAt(m_w, QPointF(-50, 0));
    } else {
        m_w->findChild<QAction*>(QStringLiteral("actionSeleziona_piano_attivo"))->trigger();
    }
    settlePaint();
    QVERIFY(area->isSelected());
    QCOMPARE(m_w->m_statoSelezione, kSolspez);
    // Its length, perimeter and area, and its four sides.
    const QStringList texts = textsOf(area);
    QCOMPARE(texts.size(), 5);
    // Its four corners' grips are drawn, with no item standing for them.
    QVERIFY(ManiglieDipinte::mostrate(area));
    QVector<DescrizioneManiglia> drawn;
    ManiglieDipinte::daDisegnare(area, drawn);
    QCOMPARE(drawn.size(), 4);
    QCOMPARE(grips(area), 0);
    const QString why = screenMismatch(m_w->view()->viewport(), QStringLiteral("copiainpiano"),
                                       QStringLiteral("the copied area picked"));
    QVERIFY2(why.isEmpty(), qPrintable(why));
    // The same measures the area makes afresh.
    area->addLabels();
    QCOMPARE(textsOf(area), texts);
}

VELTOCAD_TEST_MAIN(TestCopiaInPiano)
#include "tst_copiainpiano.moc"
