// The model of the hidden-line view: faces through the plan camera, the
// matrices against their formulas, the cut at the near plane with its
// section segments, the sides of the pyramid, the face switches, colours,
// a run that cannot be entered twice and a run that runs out of memory.
#include <QMatrix4x4>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/hiddenlinekernel.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/tipopolyrec.h"
#include "messagerecord.h"
#include "registrotracce.h"
#include "styles/ctipomateriale.h"
#include "testfloor.h"
#include "testrect.h"
#include "testwall.h"

namespace {

// Builds the hidden-line model of a small test floor seen through the plan camera, then reads the
// unit's face and segment lists directly. A typical test aims the camera with lookAlongY(), puts
// elements on the floor and calls createModel(); others call the matrix, plane or face-list
// functions alone. The unit is reached through the document, so init() and cleanup() hide the
// other floors, switch off forced allocation failures and release the lists around each row.
// Snapshots copy faces and segments by value, so a run can be compared with an earlier one whose
// lists have gone, and they compare exactly, without tolerance.
struct Snapshot
{
    QVector<QVector<double>> polygons;
    QVector<QVector<double>> segments;
    bool operator==(const Snapshot& o) const { return polygons == o.polygons && segments == o.segments; }
};

Snapshot snapshot(HiddenLineUnit& hl)
{
    Snapshot s;
    for (qint32 i = 0; i < hl.nTotPoly; ++i) {
        const gpc_polygon& p = hl.pListPolygonStart[i];
        // The four attributes go in first, so a face without contours still leaves a row and the
        // rows stay aligned with the face numbers.
        QVector<double> v{double(p.degenerate), double(p.tag), double(p.floor), double(p.sequence)};
        for (int c = 0; c < p.contour_count; ++c)
            for (int k = 0; k < p.contours[c].vertex_count; ++k)
                v << p.contours[c].vertices[k].x << p.contours[c].vertices[k].y << p.contours[c].vertices[k].z;
        s.polygons << v;
    }
    for (qint32 i = 0; i < hl.nTotSegSez; ++i)
        s.segments << QVector<double>{hl.listSegm[i].x1, hl.listSegm[i].y1, hl.listSegm[i].x2,
                                      hl.listSegm[i].y2};
    return s;
}

// Faces dropped by the cut stay in the list with their flag set, so nTotPoly alone does not tell
// how many are left to draw.
int alive(HiddenLineUnit& hl)
{
    int n = 0;
    for (qint32 i = 0; i < hl.nTotPoly; ++i)
        n += hl.pListPolygonStart[i].degenerate ? 0 : 1;
    return n;
}

tipoPolyRec face(const QVector<QPointF>& outline, CTipoMateriale* m = nullptr, int group = 7)
{
    tipoPolyRec f;
    f.setPolygon(outline);
    // One height per vertex, 10 each, on top of the 20 set below: the face lies 30 above its
    // floor's level.
    f.setQtVert(QVector<double>(outline.size(), 10));
    f.setQuota(20);
    f.setMat(m);
    f.gruppo = group;
    return f;
}

} // namespace

class TestHiddenLineModello : public QObject
{
    Q_OBJECT

    FloorFixture m_fixture;
    // Made anew by the fixture in init() and given up in cleanup(), so it is valid only while a
    // test runs.
    CTipoLucRec* m_floor = nullptr;
    Documento* w() { return m_fixture.document(); }
    cameraItem* camera() { return w()->mycamera; }

    // Looks from (0, eyeHeight, 1000) towards (0, 100, 0): view x is minus
    // the drawing's x, view z the drawing's y minus 1000.
    void lookAlongY(int projection, double nearDistance)
    {
        // The line runs from the eye to the observed point. Its length of 1000 is the distance by
        // which the central projection scales.
        camera()->setLine(QLineF(QPointF(0, 1000), QPointF(0, 0)));
        // Eye and observed point have the same height, so the line of sight is level and view y is
        // simply the height minus 100.
        camera()->setAltezzaCamera(100);
        camera()->setAltezzaOsservato(100);
        camera()->setDistanzaMinima(nearDistance);
        camera()->setDistanzaMassima(20000);
        camera()->setAngoloCampo(60);
        // 0 is the central projection and 1 the orthographic one.
        camera()->setTipoProiezione(projection);
    }
    CTipoRetRec* box(const QRectF& r, double height = 80)
    {
        CTipoRetRec* b = addTestRectangle(m_floor, w(), r);
        // A prism of six faces: top, bottom and four sides. With the default height it spans view
        // y from -100 to -20.
        b->setTipo3D(prisma);
        b->setQuota(0);
        b->setAltezza(height);
        return b;
    }

private slots:
    void init()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(w());
        defaultParametriVR();
        w()->initPOX();
        // Only the test's floor shows in 3D.
        for (CTipoLucRec* f : qAsConst(w()->mainHdl))
            f->setLcVis3D(false);
        m_floor = m_fixture.begin();
        m_floor->setLcVis3D(true);
        hl.hiddenLineFailAllocationAfter(-1);
    }
    void cleanup()
    {
        HiddenLineUnit& hl = HiddenLineUnit::di(w());
        // Comes first, so that a failure still pending from the test cannot strike during the
        // clean-up.
        hl.hiddenLineFailAllocationAfter(-1);
        // The unit's lists are released before the fixture takes the floor away.
        hl.deinitializeView();
        hl.deinitializeModel();
        w()->initPOX();
        m_fixture.end();
    }
    void matrices_data();
    void matrices();
    void centralProjectionScalesByField();
    void clippingPlanes();
    void sectionCut_data();
    void sectionCut();
    void sidesOfThePyramid_data();
    void sidesOfThePyramid();
    void noFloorShown();
    void faceSwitchesRestored();
    void degenerateFacesStayOut_data();
    void degenerateFacesStayOut();
    void colours_data();
    void colours();
    void secondRunFromAnEvent();
    void outOfMemory_data();
    void outOfMemory();
};

// The rows take both directions along z and along x, then an oblique view. None looks straight up
// or down, since forward would then be parallel to the up vector and the side direction undefined.
void TestHiddenLineModello::matrices_data()
{
    QTest::addColumn<QVector3D>("eye");
    QTest::addColumn<QVector3D>("centre");
    QTest::addColumn<double>("field");
    QTest::newRow("along -z") << QVector3D(0, 100, 1000) << QVector3D(0, 100, 0) << 60.0;
    QTest::newRow("along +z") << QVector3D(0, 100, -500) << QVector3D(0, 100, 300) << 45.0;
    QTest::newRow("along +x") << QVector3D(-800, 150, 40) << QVector3D(200, 150, 40) << 60.0;
    QTest::newRow("along -x") << QVector3D(800, 150, 40) << QVector3D(-200, 150, 40) << 90.0;
    QTest::newRow("oblique") << QVector3D(300, 600, 900) << QVector3D(-100, 180, -50) << 50.0;
}

void TestHiddenLineModello::matrices()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QFETCH(QVector3D, eye);
    QFETCH(QVector3D, centre);
    QFETCH(double, field);
    camera()->setDistanzaMinima(5);
    camera()->setDistanzaMassima(20000);
    camera()->setAngoloCampo(field);
    hl.gluLookAtVR(eye.x(), eye.y(), eye.z(), centre.x(), centre.y(), centre.z(), 0, 1, 0, w());

    // The usual look-at with its side row turned round: side is up x forward.
    QMatrix4x4 look;
    look.lookAt(eye, centre, QVector3D(0, 1, 0));
    QMatrix4x4 flip;
    // lookAt() takes its side as forward x up, the opposite of up x forward, so negating the first
    // row is enough to match.
    flip(0, 0) = -1;
    const QMatrix4x4 view = flip * look;
    QMatrix4x4 projection;
    // Half the side of the view's square at the near distance 5: for a field of 60 degrees, 5 x
    // tan 30 = 2.887.
    const float side = 5 * float(std::tan(field / 2 * M_PI / 180));
    projection.frustum(-side, side, -side, side, 5, 20000);
    const float wc = (centre - eye).length();
    QMatrix4x4 scale;
    // The frustum maps the field to -1..1; scaling by the eye-to-centre distance makes the half
    // side equal to that distance. The depth row only changes sign.
    scale(0, 0) = wc;
    scale(1, 1) = wc;
    scale(2, 2) = -1;
    const QMatrix4x4 pers = scale * projection;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Qt's matrices hold floats, so the tolerance is relative for entries above 1 and an
            // absolute 1e-3 for smaller ones.
            QVERIFY2(std::fabs(hl.parallel[r][c] - double(view(r, c)))
                         < 1e-3 * std::max(1.0, std::fabs(double(view(r, c)))),
                     qPrintable(QString("parallel %1 %2").arg(r).arg(c)));
            QVERIFY2(std::fabs(hl.onlyPers[r][c] - double(pers(r, c)))
                         < 1e-3 * std::max(1.0, std::fabs(double(pers(r, c)))),
                     qPrintable(QString("onlyPers %1 %2").arg(r).arg(c)));
        }
    // The eye goes to the origin and the centre straight ahead on -z.
    double e[4] = {eye.x(), eye.y(), eye.z(), 1}, c[4] = {centre.x(), centre.y(), centre.z(), 1}, out[4];
    dMultMatVec_4x4(hl.parallel, e, out);
    QVERIFY(std::fabs(out[0]) < 1e-6 && std::fabs(out[1]) < 1e-6 && std::fabs(out[2]) < 1e-6);
    dMultMatVec_4x4(hl.parallel, c, out);
    QVERIFY(std::fabs(out[0]) < 1e-6 && std::fabs(out[1]) < 1e-6);
    // The centre lies in front of the eye, so its depth is minus the distance between them.
    QVERIFY(std::fabs(out[2] + double(wc)) < 1e-3);
}

void TestHiddenLineModello::centralProjectionScalesByField()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    // At the observed point's depth the view is scaled by 1/t.
    camera()->setDistanzaMinima(5);
    camera()->setDistanzaMassima(20000);
    camera()->setAngoloCampo(60);
    hl.gluLookAtVR(0, 100, 1000, 0, 100, 0, 0, 1, 0, w());
    gpc_polygon p;
    zeroPol(&p);
    gpc_contour c;
    // Seen from (0, 100, 1000), the first point has view x 50, view y -70 and depth 1000. The
    // third has the same view x at depth 500.
    gpc_point v[3] = {{-50, 30, 0, 1}, {0, 100, 0, 1}, {-50, 100, 500, 1}};
    c.vertex_count = 3;
    // The contour only borrows the array on the stack. gpc_add_contour() copies the vertices, so
    // only p has to be freed at the end.
    c.vertices = v;
    gpc_add_contour(&p, &c, 0);
    // The order matters: the first matrix brings the points into eye space, and the second divides
    // by the depth measured there.
    makePolfromMatrix(&p, hl.parallel);
    makePolfromMatrix(&p, hl.onlyPers);
    const double t = std::tan(30 * M_PI / 180);
    const gpc_point* q = p.contours[0].vertices;
    QVERIFY(std::fabs(q[0].x - 50 / t) < 1e-6);
    // View y is 30 - 100 = -70, hence the plus sign.
    QVERIFY(std::fabs(q[0].y + 70 / t) < 1e-6);
    QVERIFY(std::fabs(q[1].x) < 1e-9 && std::fabs(q[1].y) < 1e-9);
    // Halfway to the eye things look twice as large.
    QVERIFY(std::fabs(q[2].x - 100 / t) < 1e-6);
    gpc_free_polygon(&p);
}

void TestHiddenLineModello::clippingPlanes()
{
    camera()->setDistanzaMinima(150);
    camera()->setAngoloCampo(60);
    const double t = std::tan(30 * M_PI / 180);
    const plane front = getPlaneFront(w());
    QCOMPARE(front.c, 1.0);
    // The plane is z + 150 = 0. A point at z = -700 gives -550 and is kept, while one at z = -100,
    // nearer than the limit, gives 50.
    QCOMPARE(front.d, 150.0);
    // A point on each side of the pyramid lies in that plane; the axis is inside.
    const struct
    {
        plane pl;
        double x, y;
    } sides[] = {{getPlaneLeft(w()), -t, 0}, {getPlaneRight(w()), t, 0}, {getPlaneBottom(w()), 0, -t},
                 {getPlaneTop(w()), 0, t}};
    for (const auto& s : sides) {
        // With a normal of length 1, evalPlane() returns a true distance, so the tolerances below
        // are lengths.
        QVERIFY(std::fabs(std::hypot(std::hypot(s.pl.a, s.pl.b), s.pl.c) - 1) < 1e-12);
        QVERIFY(std::fabs(evalPlane(s.pl, s.x * 700, s.y * 700, -700)) < 1e-9);
        QVERIFY(evalPlane(s.pl, 0, 0, -700) < 0);
        // Twice as far out at the same depth is outside. All four planes agree: negative inside,
        // positive outside.
        QVERIFY(evalPlane(s.pl, s.x * 1400, s.y * 1400, -700) > 0);
    }
}

void TestHiddenLineModello::sectionCut_data()
{
    QTest::addColumn<double>("nearDistance");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("segments");
    // Upper limit for the max_z of the faces kept. View z is negative in front of the eye, so the
    // largest z is the nearest point.
    QTest::addColumn<double>("farthestKept");
    // The box spans view depths 940 to 1000.
    QTest::newRow("near before the box: all stay") << 900.0 << 6 << 0 << -940.0;
    // The face at depth 940 lies before the plane at 970 and goes, and the one at 1000 stays
    // whole. The other four cross the plane and leave one segment each.
    QTest::newRow("cut: front face goes, four are cut") << 970.0 << 5 << 4 << -970.0;
    // The back face lies exactly in the plane and the other faces reach it at most with an edge,
    // so nothing is left and no segment is made.
    QTest::newRow("back face in the plane goes") << 1000.0 << 0 << 0 << 0.0;
    QTest::newRow("back face within 1e-4 goes") << 1000.00005 << 0 << 0 << 0.0;
    QTest::newRow("beyond the box: all go") << 1100.0 << 0 << 0 << 0.0;
}

void TestHiddenLineModello::sectionCut()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QFETCH(double, nearDistance);
    QFETCH(int, kept);
    QFETCH(int, segments);
    QFETCH(double, farthestKept);
    // Orthographic, so that x, y and z stay in drawing units and can be checked against the box's
    // own measures.
    lookAlongY(1, nearDistance);
    box(QRectF(-50, 0, 100, 60));
    QVERIFY(hl.createModel(w()));
    // All six faces stay in the list whatever the cut drops; the next check counts those without
    // the flag.
    QCOMPARE(hl.nTotPoly, 6);
    QCOMPARE(alive(hl), kept);
    QCOMPARE(hl.nTotSegSez, segments);
    // A model built whole clears the request to build it; outOfMemory() shows that a failed run
    // leaves it set.
    QVERIFY(!hl.forceCreateModel);
    for (qint32 i = 0; i < hl.nTotPoly; ++i) {
        const gpc_polygon& p = hl.pListPolygonStart[i];
        if (p.degenerate)
            continue;
        QVERIFY2(p.max_z <= farthestKept + 1e-6, qPrintable(QString::number(p.max_z)));
        QVERIFY(p.min_z >= -1000 - 1e-6);
    }
    // Each segment is a cut edge: its ends are corners of the box's section
    // in view x (minus the drawing's x) and height.
    for (qint32 i = 0; i < hl.nTotSegSez; ++i) {
        const tipoSeg& s = hl.listSegm[i];
        // The box is symmetric about x = 0, so the mirrored view x does not show: both ends must
        // be at 50 in absolute value.
        for (double x : {s.x1, s.x2})
            QVERIFY(std::fabs(std::fabs(x) - 50) < 1e-6);
        for (double y : {s.y1, s.y2})
            QVERIFY(std::fabs(y - (0 - 100)) < 1e-6 || std::fabs(y - (80 - 100)) < 1e-6);
        // A segment carries its floor as an index into the document's list, not as a pointer.
        QCOMPARE(s.floor, w()->mainHdl.indexOf(m_floor));
    }
}

void TestHiddenLineModello::sidesOfThePyramid_data()
{
    QTest::addColumn<int>("projection");
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<int>("kept");
    QTest::addColumn<int>("segments");
    // At depth 970 the field reaches 970 x tan 30 = 560 to each side. The box reaches 50, so the
    // sides of the pyramid cut nothing and the result is that of the near plane alone.
    QTest::newRow("central, narrow box") << 0 << QRectF(-50, 0, 100, 60) << 5 << 4;
    // Its cut edges run out of the field at 970: their ends are outside.
    QTest::newRow("central, wide box") << 0 << QRectF(-1500, 0, 3000, 60) << 3 << 0;
    // The orthographic view has no side planes: the same wide box keeps its five faces and four
    // segments, and so does the box aside in the last row.
    QTest::newRow("orthographic, wide box") << 1 << QRectF(-1500, 0, 3000, 60) << 5 << 4;
    QTest::newRow("central, box aside") << 0 << QRectF(4000, 0, 100, 60) << 0 << 0;
    QTest::newRow("orthographic, box aside") << 1 << QRectF(4000, 0, 100, 60) << 5 << 4;
}

void TestHiddenLineModello::sidesOfThePyramid()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QFETCH(int, projection);
    QFETCH(QRectF, outline);
    QFETCH(int, kept);
    QFETCH(int, segments);
    lookAlongY(projection, 970);
    box(outline);
    QVERIFY(hl.createModel(w()));
    QCOMPARE(hl.perspectiveOn, projection != 1);
    QCOMPARE(alive(hl), kept);
    QCOMPARE(hl.nTotSegSez, segments);
    // Only the central view bounds its vertices. In the orthographic one the wide box keeps its x
    // of 1500, well past the limit.
    if (projection == 0) {
        // Projected: every vertex kept lies within the view's square, whose
        // half side is the distance to the observed point.
        const double limit = 1000 + 1e-6;
        for (qint32 i = 0; i < hl.nTotPoly; ++i)
            for (int c = 0; !hl.pListPolygonStart[i].degenerate && c < hl.pListPolygonStart[i].contour_count;
                 ++c)
                for (int k = 0; k < hl.pListPolygonStart[i].contours[c].vertex_count; ++k) {
                    const gpc_point& q = hl.pListPolygonStart[i].contours[c].vertices[k];
                    // A point on the edge of the field at depth d has x = d tan 30, which projects
                    // to d tan 30 x 1000 / (d tan 30) = 1000, whatever the depth.
                    QVERIFY(std::fabs(q.x) <= limit && std::fabs(q.y) <= limit);
                }
    }
}

void TestHiddenLineModello::noFloorShown()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    lookAlongY(1, 900);
    box(QRectF(-50, 0, 100, 60));
    m_floor->setLcVis3D(false);
    // Nothing to show is a valid model: the call succeeds with empty lists.
    QVERIFY(hl.createModel(w()));
    QCOMPARE(hl.nTotPoly, 0);
    QCOMPARE(hl.nTotSegSez, 0);
    // The order arrays are allocated even for no faces, so code that reads them needs no test for
    // null.
    for (qint32* order : {hl.ordZ, hl.ordXLeft, hl.ordYTop, hl.ordXRight, hl.ordYBottom})
        QVERIFY(order);

    // Only the active floor when asked, whatever the others say.
    m_floor->setLcVis3D(true);
    // With this switch on, the model takes the floor numbered pnAtt alone. Number 0 is not the
    // test's floor, so the model is empty although that floor is shown.
    w()->gPOF.visSoloPnAtt3D = true;
    w()->pnAtt = 0;
    QVERIFY(hl.createModel(w()));
    QCOMPARE(hl.nTotPoly, 0);
    w()->pnAtt = w()->mainHdl.indexOf(m_floor);
    QVERIFY(hl.createModel(w()));
    QCOMPARE(hl.nTotPoly, 6);
    // A setting of the document, not of the unit, so it is put back by hand.
    w()->gPOF.visSoloPnAtt3D = false;
    // createModel() leaves the orders as plain 0, 1, 2 ...; they are not yet sorted by any key.
    for (qint32 k = 0; k < hl.nTotPoly; ++k)
        QCOMPARE(hl.ordYBottom[k], k);
}

void TestHiddenLineModello::faceSwitchesRestored()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    // A near distance of 5 lies well before all the elements, so the count does not depend on the
    // cut.
    lookAlongY(1, 5);
    addTestWall(m_floor, w(), QLineF(-200, 300, 200, 300));
    box(QRectF(-50, 0, 100, 60));
    CTipoSolSpezRec* slab = new CTipoSolSpezRec(QPolygonF({QPointF(-300, -300), QPointF(300, -300), QPointF(300, -100), QPointF(-300, -100)}), m_floor);
    slab->setMyDocument(w());
    slab->setTipo3D(solaio);
    // One height per corner, matching the four points of the outline.
    slab->mz = QVector<double>(4, 0);
    slab->quota = 0;
    slab->spessoreSolaio = 20;
    slab->setChiuso(true);

    // All three are off beforehand. The run needs them on and must put back the user's values, so
    // a switch left on would show below.
    w()->gPOX.SFancheSol = false;
    w()->gPOX.SFancheObj = false;
    w()->gPOX.SFancheInfSupMuri = false;
    RegistroTracce traces;
    QVERIFY(hl.createModel(w()));
    // A refused face leaves this trace and no entry in the list. The count must be 0 for the list
    // to match the splitter's output one to one.
    const int dropped = int(std::count_if(traces.righe.begin(), traces.righe.end(), [](const QString& line) {
        return line.contains(QLatin1String("Presenti poligoni degeneri!"));
    }));
    QCOMPARE(w()->gPOX.SFancheSol, false);
    QCOMPARE(w()->gPOX.SFancheObj, false);
    QCOMPARE(w()->gPOX.SFancheInfSupMuri, false);

    // The model was built with every switch on.
    w()->gPOX.SFancheSol = w()->gPOX.SFancheObj = w()->gPOX.SFancheInfSupMuri = true;
    QList<CTipiElementi*> elements;
    for (QGraphicsItem* item : w()->get3DElementFromList(m_floor->childItems()))
        elements << CTipiElementi::di(item);
    CSpliFace on(1, false);
    // An independent count: the same elements are split directly, outside createModel().
    const int withSwitches = on.splitToFace(elements, true).size();
    w()->gPOX.SFancheSol = w()->gPOX.SFancheObj = w()->gPOX.SFancheInfSupMuri = false;
    CSpliFace off(1, false);
    const int without = off.splitToFace(elements, true).size();
    // Guards the comparison below: if the switches changed nothing for these elements, equal
    // counts would not show which setting the model was built with.
    QVERIFY(withSwitches != without);
    QCOMPARE(dropped, 0);
    QCOMPARE(hl.nTotPoly, withSwitches);
    // Each face knows its element's number and its floor, numbered in order.
    for (qint32 i = 0; i < hl.nTotPoly; ++i) {
        // Faces are numbered from 1, one more than their index.
        QCOMPARE(hl.pListPolygonStart[i].sequence, i + 1);
        QVERIFY(hl.pListPolygonStart[i].tag >= 0);
    }
}

void TestHiddenLineModello::degenerateFacesStayOut_data()
{
    QTest::addColumn<QVector<QPointF>>("outline");
    QTest::addColumn<int>("stored");
    QTest::newRow("square") << QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}, {0, 10}} << 1;
    QTest::newRow("collinear") << QVector<QPointF>{{0, 0}, {10, 0}, {20, 0}, {5, 0}} << 0;
    // Three equal points and one 0.001 away: four vertices, but no area to define a plane.
    QTest::newRow("coincident") << QVector<QPointF>{{3, 3}, {3, 3}, {3, 3.001}, {3, 3}} << 0;
    QTest::newRow("empty") << QVector<QPointF>{} << 0;
}

void TestHiddenLineModello::degenerateFacesStayOut()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QFETCH(QVector<QPointF>, outline);
    QFETCH(int, stored);
    RegistroTracce traces;
    hl.deinitializeModel();
    const QVector<tipoPolyRec> faces{face(outline)};
    int count = 0;
    hl.CreateListFace(&faces, &count, w()->mainHdl.indexOf(m_floor), w());
    // CreateListFace() reports the number of faces stored through its pointer. The loops over the
    // list go by nTotPoly, so the caller has to pass it on.
    hl.nTotPoly = count;
    QCOMPARE(count, stored);
    // The trace must appear for a refused face and must be absent for a stored one.
    QCOMPARE(traces.contiene("Presenti poligoni degeneri!"), stored == 0);
}

void TestHiddenLineModello::colours_data()
{
    QTest::addColumn<bool>("material");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QColor>("transparency");
    QTest::addColumn<QVector<float>>("expected");
    // Without a material the face is an opaque light grey.
    QTest::newRow("no material") << false << QColor() << QColor() << QVector<float>{0.8f, 0.8f, 0.8f, 1};
    // Channels are divided by 255: 51 becomes 0.2. White as transparency colour leaves the face
    // opaque.
    QTest::newRow("opaque") << true << QColor(255, 0, 51) << QColor(255, 255, 255)
                            << QVector<float>{1, 0, 0.2f, 1};
    QTest::newRow("opacity 0.4") << true << QColor::fromRgbF(0, 1, 0, 0.4) << QColor::fromRgbF(0.4, 0.4, 0.4)
                                 << QVector<float>{0, 1, 0, 0.4f};
    // The material's opacity, not a transparency colour set apart from it.
    QTest::newRow("transparency colour alone") << true << QColor(0, 255, 0) << QColor::fromRgbF(0.4, 0, 0)
                                               << QVector<float>{0, 1, 0, 1};
}

void TestHiddenLineModello::colours()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QFETCH(bool, material);
    QFETCH(QColor, colour);
    QFETCH(QColor, transparency);
    QFETCH(QVector<float>, expected);
    CTipoMateriale m;
    m.coloreMatRGB = colour;
    m.coloreTrasparenzaRGB = transparency;
    m_floor->setQuotaLuc(300);
    hl.deinitializeModel();
    const QVector<tipoPolyRec> faces{face({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, material ? &m : nullptr, 12)};
    int count = 0;
    hl.CreateListFace(&faces, &count, w()->mainHdl.indexOf(m_floor), w());
    hl.nTotPoly = count;
    QCOMPARE(count, 1);
    const gpc_polygon& p = hl.pListPolygonStart[0];
    QVERIFY(std::fabs(p.red - expected[0]) < 1e-6f);
    QVERIFY(std::fabs(p.green - expected[1]) < 1e-6f);
    QVERIFY(std::fabs(p.blue - expected[2]) < 1e-6f);
    QVERIFY(std::fabs(p.alpha - expected[3]) < 1e-6f);
    // The element's group number becomes the face's tag, which leads from a face back to its
    // element.
    QCOMPARE(p.tag, 12);
    QCOMPARE(p.sequence, 1);
    // x the drawing's x, y the height over the floor's level, z the drawing's y.
    const gpc_point& v = p.contours[0].vertices[1];
    QCOMPARE(v.x, 10.0);
    // 10 for the vertex, 20 for the face and 300 for the floor's level.
    QCOMPARE(v.y, 10.0 + 20 + 300);
    QCOMPARE(v.z, 0.0);
    // The box is already filled in here, before any camera matrix: its largest z is the largest y
    // of the outline.
    QCOMPARE(p.max_z, 10.0);
}

void TestHiddenLineModello::secondRunFromAnEvent()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    lookAlongY(1, 970);
    box(QRectF(-50, 0, 100, 60));
    addTestWall(m_floor, w(), QLineF(-200, 300, 200, 300));
    QVERIFY(hl.createModel(w()));
    const Snapshot alone = snapshot(hl);

    int tries = 0;
    // All three start as true, the opposite of what is expected, so the checks fail if the queued
    // call never gets to set them.
    bool second = true, model = true, view = true;
    QDataStream::Status storedView = QDataStream::Ok;
    // Queued, so it waits until events are processed. The test does not return to the event loop
    // before the next createModel(), so the call can only run inside it.
    QMetaObject::invokeMethod(
        qApp,
        [&] {
            ++tries;
            // A failure here returns from the lambda only; the checks after the run then find the
            // starting values.
            QVERIFY(hl.hiddenLineRunning());
            second = hl.createModel(w());
            model = hl.deinitializeModel();
            view = hl.deinitializeView();
            // A stored view read now would be lost: its reader gives up.
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            out << qint16(0) << false << 1.0 << 0.0f << 0.0f << qint32(0) << qint32(0);
            QDataStream in(bytes);
            hl.loadVR(in, w());
            storedView = in.status();
        },
        Qt::QueuedConnection);
    QVERIFY(hl.createModel(w()));
    // Shows that the run did process events, and that the second attempt was made during it.
    QCOMPARE(tries, 1);
    QVERIFY(!second);
    QVERIFY(!model);
    QVERIFY(!view);
    QCOMPARE(storedView, QDataStream::ReadCorruptData);
    QVERIFY(!hl.hiddenLineRunning());
    // The refused calls must leave no mark: the interrupted model equals the one built
    // undisturbed.
    QVERIFY(snapshot(hl) == alone);
    // Two empty models would also be equal, so at least one visible face is required.
    QVERIFY(alive(hl) > 0);
}

void TestHiddenLineModello::outOfMemory_data()
{
    // Each number says which allocation of createModel() fails, counted from 1. The row names hold
    // for the present order of allocations with this one box; a change in that order moves the
    // failure to another step.
    QTest::addColumn<int>("failing");
    QTest::newRow("the model list") << 1;
    QTest::newRow("a contour") << 2;
    QTest::newRow("a later contour") << 5;
    QTest::newRow("an order") << 8;
    QTest::newRow("the segment list") << 13;
    QTest::newRow("a cut") << 15;
}

void TestHiddenLineModello::outOfMemory()
{
    HiddenLineUnit& hl = HiddenLineUnit::di(w());
    QFETCH(int, failing);
    // The plane at 970 cuts the box, so the run reaches the allocations for segments and cuts that
    // the last rows aim at.
    lookAlongY(1, 970);
    box(QRectF(-50, 0, 100, 60));
    // Set off, unlike the value used during the run, so that a missed restore on the failure path
    // shows.
    w()->gPOX.SFancheInfSupMuri = false;
    const tipoPOX before = w()->gPOX;
    const QList<QGraphicsItem*> children = m_floor->childItems();
    const QPointF where = children.first()->pos();

    MessageRecord messages;
    // Armed last, so that the allocations of the set-up are not counted.
    hl.hiddenLineFailAllocationAfter(failing);
    QVERIFY(!hl.createModel(w()));
    // The failure does not leave createModel() as an exception: the caller gets false and the user
    // exactly one message.
    QCOMPARE(messages.texts(), QStringList{"Memoria insufficiente per la vista vettoriale"});
    QVERIFY(!hl.hiddenLineRunning());
    QCOMPARE(hl.nTotPoly, 0);
    // Nothing half built may remain: the counts are zero and the pointers null, so a later release
    // or loop finds an empty model.
    QVERIFY(!hl.pListPolygonStart);
    QVERIFY(!hl.listSegm);
    QCOMPARE(hl.nTotSegSez, 0);
    QVERIFY(hl.forceCreateModel);
    QCOMPARE(w()->gPOX.SFancheInfSupMuri, before.SFancheInfSupMuri);
    QCOMPARE(w()->gPOX.SFancheSol, before.SFancheSol);
    QCOMPARE(w()->gPOX.SFancheObj, before.SFancheObj);
    // The floor's elements must be the same ones, in the same order and place.
    QCOMPARE(m_floor->childItems(), children);
    QCOMPARE(children.first()->pos(), where);

    // The next run builds the model whole.
    QVERIFY(hl.createModel(w()));
    // The run before this succeeds without the hook being switched off, so a forced failure
    // strikes once and is then spent.
    QCOMPARE(hl.nTotPoly, 6);
    QCOMPARE(hl.nTotSegSez, 4);
}

QTEST_MAIN(TestHiddenLineModello)
#include "tst_hiddenlineunit_modello.moc"
