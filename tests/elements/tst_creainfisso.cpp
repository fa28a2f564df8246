// The parametric frame of a door or window: its tubes, members and object
// for each head shape, where it stands in the wall, and the sizes it
// refuses.
#include "elements/creainfisso.h"

#include <cmath>

#include <QMessageBox>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "documentosenzascena.h"
#include "messagerecord.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"

// These types serve as columns of the data tables, and addColumn and QFETCH need them known to
// QVariant.
Q_DECLARE_METATYPE(QList<QPolygonF>)
Q_DECLARE_METATYPE(QList<bool>)
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QVector<QVector3D>)

namespace {

constexpr double kTol = 1e-6;

// Compares by absolute difference. QCOMPARE on doubles is relative and of little use around 0,
// where several expected centres lie. A NaN on either side fails, as any comparison with it is
// false.
bool near(double a, double b, double tol = kTol)
{
    return std::fabs(a - b) < tol;
}

// The points of an arc of the sheet as the frame's elevation: x across the
// opening, height above the object's base.
QPolygonF arcoInAlzato(double r, double from, double to, double centreHeight, double base)
{
    QPolygonF out;
    // 40 points make 39 steps, so both ends are included. From 0 to 180 degrees the first point is
    // (r, base + centreHeight) and the last is its mirror at -r.
    for (int i = 0; i < 40; ++i) {
        const double a = (from + (to - from) * i / 39) * M_PI / 180;
        out << QPointF(r * std::cos(a), base + centreHeight + r * std::sin(a));
    }
    return out;
}

// A circle or ellipse of 40 points, the order its outline gives.
QPolygonF ellisseInAlzato(double r1, double r2, double base)
{
    QPolygonF out;
    // Steps of 9 degrees, counted down. With radii of 40 and base 45 the first point is about
    // (39.5, 51.3); the outline climbs over the top, goes down the left side and ends at (40, 45).
    // The first point is not repeated at the end: headShapes() adds it for closed paths.
    for (int k = 39; k >= 0; --k) {
        const double a = 2 * M_PI * k / 40;
        out << QPointF(r1 * std::cos(a), base - r2 * std::sin(a));
    }
    return out;
}

// The arc flattened to the rise.
QPolygonF scalaAltezze(QPolygonF p, double base, double factor)
{
    // The polygon is taken by value, so the caller's points stay as they are. With base 145 and
    // factor 0.375 a point at 185 comes down to 145 + 40 * 0.375 = 160.
    for (QPointF& v : p)
        v.setY(base + (v.y() - base) * factor);
    return p;
}

QString testo(const QPolygonF& p)
{
    QStringList parts;
    for (const QPointF& v : p)
        parts << QStringLiteral("(%1, %2)").arg(v.x()).arg(v.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The tests take a wall from muro() and an opening from finestra(), change the values under test,
// call creaInfisso() and then read the result through the opening's infisso() and its idOggetto().
// Only withoutWallNothingChanges() builds its opening by hand.
class TestCreaInfisso : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void headShapes_data();
    void headShapes();
    void leavesAndRows_data();
    void leavesAndRows();
    void placedAcrossTheWall_data();
    void placedAcrossTheWall();
    void standsOnSillOrThreshold_data();
    void standsOnSillOrThreshold();
    void turnsWithTheWallOnlyWhenAsked_data();
    void turnsWithTheWallOnlyWhenAsked();
    void objectBelongsToTheFrame();
    void unknownShapeBuildsNothing();
    void refusedSizes_data();
    void refusedSizes();
    void withoutWallNothingChanges();
    void recordCarriesTheFrame_data();
    void recordCarriesTheFrame();

private:
    CTipoAperturaRec* finestra(CTipoMurRec* wall);
    CTipoMurRec* muro(QLineF axis = QLineF(0, 0, 400, 0));
    // The ring centres of a tube row by row in the object: x and height.
    static QPolygonF centri(CTipoMeshRec* mesh, CTipoObjRec* object);
    static QList<CTipoMeshRec*> tubi(CTipoObjRec* object);
    static QList<CTipoRetRec*> membri(CTipoObjRec* object);

    FloorFixture m_fixture;
    // Refreshed by init() for each row and cleared by cleanup(), because the floor belongs to the
    // fixture's current begin() and end().
    CTipoLucRec* m_floor = nullptr;
};

void TestCreaInfisso::init()
{
    m_floor = m_fixture.begin();
}

void TestCreaInfisso::cleanup()
{
    m_fixture.end();
    m_floor = nullptr;
}

CTipoMurRec* TestCreaInfisso::muro(QLineF axis)
{
    return addTestWall(m_floor, m_fixture.document(), axis);
}

// Gives the common starting point: a 90 by 145 window, sill at 85, rectangular head, simplified
// reveals, not inverted. Expected values in the tables count on these settings, so changing one
// here moves many of them.
CTipoAperturaRec* TestCreaInfisso::finestra(CTipoMurRec* wall)
{
    Documento* w = m_fixture.document();
    auto* opening = new CTipoAperturaRec(100, 90, w->defaultOpening(), w, wall);
    opening->setDist_abs_extr_1(100);
    opening->setPortaSI(false);
    opening->setAltezza(145);
    opening->setDavanzale(85);
    opening->setFormaPF(CTipoAperturaRec::kPFnormale);
    opening->setDimAutoPF(true);
    opening->setBiPF(false);
    // The frame item has to be in place before creaInfisso(), since the tests reach the built
    // object through it. SetTipo() marks it as parametric; no object is built yet.
    auto* frame = new CTipoInfissoRec(opening, w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    opening->setInfisso(frame);
    return opening;
}

// Turns each row of the mesh into one point that can be compared with a path in elevation. The
// position across the wall is dropped, so these centres do not show a tube that is off in depth.
QPolygonF TestCreaInfisso::centri(CTipoMeshRec* mesh, CTipoObjRec* object)
{
    QPolygonF out;
    for (RigaGridQObject* row : qAsConst(mesh->m_rigaGrid)) {
        // The profile's four corners; the fifth and sixth repeat the first.
        QPointF sum;
        for (int j = 0; j < 4; ++j) {
            // Mapping into the object's coordinates takes in the mesh's own position and rotation,
            // which raw row points would miss.
            const QPointF p = mesh->mapToItem(object, row->poly.at(j));
            // The height is the tube's base level plus the corner's own z. With a base of 72.5,
            // corners averaging -67.5 give a centre at 5.
            sum += QPointF(p.x(), mesh->quotaElemento() + row->zgrid.at(j));
        }
        out << sum / 4;
    }
    return out;
}

// Keeps the order of listItem(). headShapes() pairs tubes with expected paths by index, so the
// jambs must come before the arch.
QList<CTipoMeshRec*> TestCreaInfisso::tubi(CTipoObjRec* object)
{
    QList<CTipoMeshRec*> out;
    for (CTipiElementi* part : object->listItem())
        if (auto* mesh = dynamic_cast<CTipoMeshRec*>(part))
            out << mesh;
    return out;
}

// Keeps the order of listItem() too: the tests expect the uprights between leaves first and the
// members between rows after them.
QList<CTipoRetRec*> TestCreaInfisso::membri(CTipoObjRec* object)
{
    QList<CTipoRetRec*> out;
    for (CTipiElementi* part : object->listItem())
        if (auto* rect = dynamic_cast<CTipoRetRec*>(part))
            out << rect;
    return out;
}

void TestCreaInfisso::headShapes_data()
{
    // A 90 by 145 window, sections 10 by 10, 10 by 10 and 5 by 5, two
    // leaves and two rows, in a wall standing at 0.
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("rise");
    QTest::addColumn<QList<QPolygonF>>("paths");
    QTest::addColumn<QList<bool>>("closed");
    QTest::addColumn<QList<double>>("bases");
    // x, base level and height of each member between leaves.
    QTest::addColumn<QVector<QVector3D>>("verticals");
    QTest::addColumn<QList<double>>("rowMembers");

    // Centre line of an open U: the half width 45 less half of the 10 section gives 40, and the
    // bottom rail's centre is at 5. The jambs end at 145, where the arch has its own tube.
    const QPolygonF jambs({QPointF(-40, 145), QPointF(-40, 5), QPointF(40, 5), QPointF(40, 145)});
    // The head's centre line is at 145 - 5 = 140, and five points on a closed path make six rows.
    // The row member's base is 10 + (145 - 20 - 5) / 2 = 70. The rise of 50 has no part in these
    // numbers.
    QTest::newRow("rectangular") << int(CTipoAperturaRec::kPFnormale) << 50.0
                                 << QList<QPolygonF>{QPolygonF(
                                        QVector<QPointF>{QPointF(40, 5), QPointF(40, 140), QPointF(-40, 140),
                                                         QPointF(-40, 5), QPointF(45, 5)})}
                                 << QList<bool>{true} << QList<double>{72.5}
                                 << QVector<QVector3D>{{0, 0, 145}} << QList<double>{70};
    // The arch adds half the width: 145 + 45 = 190 for the upright. The row member then starts at
    // 10 + (190 - 20 - 5) / 2 = 92.5. Again the rise of 50 does not count.
    QTest::newRow("semicircular") << int(CTipoAperturaRec::kPFarcoSemicircolare) << 50.0
                                  << QList<QPolygonF>{jambs, arcoInAlzato(40, 0, 180, 0, 145)}
                                  << QList<bool>{false, false} << QList<double>{72.5, 145}
                                  << QVector<QVector3D>{{0, 0, 190}} << QList<double>{92.5};
    // Rise 20: R = 60.625, the centre 40.625 below the springing line.
    const double a0 = std::atan(40.625 / 45) * 180 / M_PI;
    // R comes from (45² + 20²) / (2 * 20). The tube's centre line has radius 60.625 - 5 = 55.625
    // and its top at 145 - 40.625 + 55.625 = 160, half a section under the full height of 165. The
    // sweep runs from about 42 to 138 degrees.
    QTest::newRow("lowered centre") << int(CTipoAperturaRec::kPFcentroRibassato) << 20.0
                                    << QList<QPolygonF>{jambs,
                                                        arcoInAlzato(55.625, a0, 180 - a0, -40.625, 145)}
                                    << QList<bool>{false, false} << QList<double>{72.5, 145}
                                    << QVector<QVector3D>{{0, 0, 165}} << QList<double>{80};
    // Half a section inside the opening the half width is 40 and the rise 20 - 5 = 15, so a
    // semicircle of radius 40 is flattened by 15 / 40 = 0.375.
    QTest::newRow("lowered arch") << int(CTipoAperturaRec::kPFarcoRibassato) << 20.0
                                  << QList<QPolygonF>{jambs, scalaAltezze(arcoInAlzato(40, 0, 180, 0, 145),
                                                                          145, 0.375)}
                                  << QList<bool>{false, false} << QList<double>{72.5, 145}
                                  << QVector<QVector3D>{{0, 0, 165}} << QList<double>{80};
    // The circle follows the width alone.
    QTest::newRow("circular") << int(CTipoAperturaRec::kPFcircolare) << 50.0
                              << QList<QPolygonF>{ellisseInAlzato(40, 40, 45)} << QList<bool>{true}
                              << QList<double>{45} << QVector<QVector3D>{{0, 0, 90}} << QList<double>{42.5};
    // The oval fills the whole 90 by 145: its centre is at 72.5, and the half axes less 5 are 40
    // and 67.5.
    QTest::newRow("oval") << int(CTipoAperturaRec::kPFovale) << 50.0
                          << QList<QPolygonF>{ellisseInAlzato(40, 67.5, 72.5)} << QList<bool>{true}
                          << QList<double>{72.5} << QVector<QVector3D>{{0, 0, 145}} << QList<double>{70};
}

void TestCreaInfisso::headShapes()
{
    QFETCH(int, shape);
    QFETCH(double, rise);
    QFETCH(QList<QPolygonF>, paths);
    QFETCH(QList<bool>, closed);
    QFETCH(QList<double>, bases);
    QFETCH(QVector<QVector3D>, verticals);
    QFETCH(QList<double>, rowMembers);

    // Must come before first(), which requires a list that is not empty.
    ensureMaterials(m_fixture.document(), 1);
    CTipoMateriale* material = m_fixture.document()->materiale.first();
    CTipoAperturaRec* opening = finestra(muro());
    opening->setFormaPF(shape);
    opening->setValPF(rise);
    opening->setMateriale(0, material);
    // Called once shape, rise and material are set, as the object is built from the opening's
    // values at this moment.
    creaInfisso(opening, true);

    CTipoObjRec* object = opening->infisso()->idOggetto();
    QVERIFY(object);
    // The wall stands at 0, so the object's level is the sill height alone.
    QCOMPARE(object->quotaElemento(), 85.0);

    const QList<CTipoMeshRec*> tubes = tubi(object);
    // Stops the test when the counts differ, so the at(t) calls in the loop stay within both
    // lists.
    QCOMPARE(tubes.size(), paths.size());
    for (int t = 0; t < tubes.size(); ++t) {
        CTipoMeshRec* tube = tubes.at(t);
        QCOMPARE(tube->materiale(), material);
        QCOMPARE(tube->quotaElemento(), bases.at(t));
        // A closed path gives one more row, back to the first.
        const int rows = paths.at(t).size() + (closed.at(t) ? 1 : 0);
        QCOMPARE(tube->m_rigaGrid.size(), rows);
        QCOMPARE(tube->numPartiY, rows);
        QCOMPARE(tube->numPartiX, 6);
        QPolygonF expected = paths.at(t);
        if (closed.at(t))
            expected << expected.first();
        const QPolygonF got = centri(tube, object);
        bool same = got.size() == expected.size();
        // The size check feeds the loop condition, so a path of the wrong length fails without
        // reading past its end. The tolerance is wider than kTol here.
        for (int i = 0; same && i < got.size(); ++i)
            same = near(got.at(i).x(), expected.at(i).x(), 1e-4)
                   && near(got.at(i).y(), expected.at(i).y(), 1e-4);
        QVERIFY2(same, qPrintable(QStringLiteral("tube %1: %2").arg(t).arg(testo(got))));
    }

    const QList<CTipoRetRec*> members = membri(object);
    // With the total settled, an index below verticals.size() is an upright and the rest are row
    // members.
    QCOMPARE(members.size(), verticals.size() + rowMembers.size());
    for (int i = 0; i < members.size(); ++i) {
        CTipoRetRec* member = members.at(i);
        QCOMPARE(member->tipoSolidoRet(), prisma);
        QCOMPARE(member->materiale(), material);
        // Taken in the object's coordinates, where x = 0 is the middle of the opening. The box
        // gives only the plan; levels and heights are read from the member itself.
        const QRectF box = member->mapToItem(object, member->rect()).boundingRect();
        if (i < verticals.size()) {
            const QVector3D v = verticals.at(i);
            QVERIFY(near(box.center().x(), v.x()));
            QCOMPARE(box.width(), 10.0);
            QVERIFY(near(member->quota(), v.y(), 1e-4));
            QVERIFY2(near(member->altezza(), v.z(), 1e-4), qPrintable(QString::number(member->altezza())));
        } else {
            // Between the jambs' inner faces in every shape.
            QVERIFY2(near(box.left(), -35) && near(box.right(), 35),
                     qPrintable(QStringLiteral("%1 to %2").arg(box.left()).arg(box.right())));
            QCOMPARE(box.height(), 5.0);
            QCOMPARE(member->altezza(), 5.0);
            QVERIFY(near(member->quota(), rowMembers.at(i - verticals.size())));
        }
    }
}

void TestCreaInfisso::leavesAndRows_data()
{
    QTest::addColumn<int>("leaves");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<double>>("memberX");
    QTest::addColumn<QList<double>>("rowBases");

    QTest::newRow("one pane") << 1 << 1 << QList<double>{} << QList<double>{};
    // Leaves of (90 - 20 - 20) / 3 wide; rows of (145 - 20 - 10) / 3.
    QTest::newRow("three leaves") << 3 << 1 << QList<double>{-40.0 / 3, 40.0 / 3} << QList<double>{};
    // Each row is about 38.33 high. The first member starts above the 10 rail and one row, at
    // 48.33; the second also clears the first member's 5, at 91.67.
    QTest::newRow("three rows") << 1 << 3 << QList<double>{}
                                << QList<double>{10 + 115.0 / 3, 10 + 2 * 115.0 / 3 + 5};
}

void TestCreaInfisso::leavesAndRows()
{
    QFETCH(int, leaves);
    QFETCH(int, rows);
    QFETCH(QList<double>, memberX);
    QFETCH(QList<double>, rowBases);

    CTipoAperturaRec* opening = finestra(muro());
    opening->infisso()->setNumeroAnte(leaves);
    opening->infisso()->setNumeroVerticali(rows);
    creaInfisso(opening, true);
    CTipoObjRec* object = opening->infisso()->idOggetto();
    QVERIFY(object);
    const QList<CTipoRetRec*> members = membri(object);
    // One pane expects no members at all, and both loops below are then skipped.
    QCOMPARE(members.size(), memberX.size() + rowBases.size());
    for (int i = 0; i < memberX.size(); ++i) {
        const QRectF box = members.at(i)->mapToItem(object, members.at(i)->rect()).boundingRect();
        QVERIFY2(near(box.center().x(), memberX.at(i)), qPrintable(QString::number(box.center().x())));
        // An upright runs the full height of the opening, not just between the rails.
        QCOMPARE(members.at(i)->altezza(), 145.0);
    }
    for (int j = 0; j < rowBases.size(); ++j)
        QVERIFY(near(members.at(memberX.size() + j)->quota(), rowBases.at(j)));
}

void TestCreaInfisso::placedAcrossTheWall_data()
{
    QTest::addColumn<bool>("simplified");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("offset");

    // Simplified reveals keep the frame item's own offset.
    QTest::newRow("simplified, new frame") << true << false << 0.0 << 0.0;
    QTest::newRow("simplified, moved") << true << true << 3.0 << 3.0;
    // Half thickness 15, reveal depth 16: 1 cm from the axis.
    QTest::newRow("reveals") << false << false << 3.0 << -1.0;
    // Inversion changes the sign: 15 - 16 = -1 becomes 1. The stored 3 is replaced in both reveal
    // rows.
    QTest::newRow("reveals inverted") << false << true << 3.0 << 1.0;
}

void TestCreaInfisso::placedAcrossTheWall()
{
    QFETCH(bool, simplified);
    QFETCH(bool, inverted);
    QFETCH(double, stored);
    QFETCH(double, offset);

    CTipoMurRec* wall = muro();
    // The table's offsets are worked out from a half thickness of 15. If the wall helper changes,
    // the test stops here and not at a puzzling offset.
    QCOMPARE(wall->spessP(0), 15.0);
    CTipoAperturaRec* opening = finestra(wall);
    opening->setDimAutoPF(simplified);
    opening->setBiPF(inverted);
    opening->setSpessDavPF(16);
    CTipoInfissoRec* frame = opening->infisso();
    // Set before the build: with simplified reveals the value must survive it, otherwise it must
    // be overwritten.
    frame->offsetCentroY = stored;
    creaInfisso(opening, true);

    QCOMPARE(frame->offsetCentroY, offset);
    QVERIFY(frame->idOggetto());
    // The object stands at the middle of the 90 width, with the offset's sign turned: an offset of
    // 3 puts it at y = -3. The frame's rectangle stays on the wall's full thickness in all four
    // rows.
    QCOMPARE(frame->idOggetto()->pos(), QPointF(45, -offset));
    QCOMPARE(frame->rect(), QRectF(0, -15, 90, 30));
}

void TestCreaInfisso::standsOnSillOrThreshold_data()
{
    QTest::addColumn<bool>("door");
    QTest::addColumn<double>("level");

    // Above the lower of the wall's base heights 20 and 30.
    QTest::newRow("window on its sill") << false << 20.0 + 85;
    // The same base with the threshold of 5: 25 for the door, against 105 for the window.
    QTest::newRow("door on its threshold") << true << 20.0 + 5;
}

void TestCreaInfisso::standsOnSillOrThreshold()
{
    QFETCH(bool, door);
    QFETCH(double, level);

    CTipoMurRec* wall = muro();
    // The higher end comes first, so taking the first end's height instead of the lower one would
    // fail by 10.
    wall->setQuotaP1(30);
    wall->setQuotaP2(20);
    CTipoAperturaRec* opening = finestra(wall);
    // Sill and threshold are both set in both rows, so the door flag alone decides which one
    // counts.
    opening->setPortaSI(door);
    opening->setSoglia(5);
    opening->setDavanzale(85);
    creaInfisso(opening, true);
    QVERIFY(opening->infisso()->idOggetto());
    QCOMPARE(opening->infisso()->idOggetto()->quotaElemento(), level);
}

void TestCreaInfisso::turnsWithTheWallOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("ruota");
    QTest::addColumn<QTransform>("before");
    QTest::addColumn<QTransform>("after");

    // The wall runs up the sheet: its axis stands at 90 degrees.
    const QTransform turned = QTransform().rotate(30);
    // rotate(-90) sends (100, 0) to (0, -100), which is up the sheet like the wall.
    QTest::newRow("new frame turned") << true << QTransform() << QTransform().rotate(-90);
    // The wall's turn is added to what the frame already had: -90 and 30 make -60. Both are
    // rotations about the origin, so the order of the product does not affect the result.
    QTest::newRow("turned once more") << true << turned << QTransform().rotate(-90) * turned;
    QTest::newRow("kept") << false << turned << turned;
}

void TestCreaInfisso::turnsWithTheWallOnlyWhenAsked()
{
    QFETCH(bool, ruota);
    QFETCH(QTransform, before);
    QFETCH(QTransform, after);

    // y grows downwards on the sheet, so a wall that ends at y = -400 runs upwards.
    CTipoAperturaRec* opening = finestra(muro(QLineF(0, 0, 0, -400)));
    opening->infisso()->setTransform(before);
    creaInfisso(opening, ruota);
    const QTransform got = opening->infisso()->transform();
    // Three points not in line fix an affine transform completely, and the origin shows any shift.
    // The small tolerance absorbs the rounding of the rotations.
    for (const QPointF& p : {QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)})
        QVERIFY2(QLineF(got.map(p), after.map(p)).length() < 1e-9,
                 qPrintable(QStringLiteral("%1, %2").arg(got.map(p).x()).arg(got.map(p).y())));
    QVERIFY(opening->infisso()->idOggetto());
}

void TestCreaInfisso::objectBelongsToTheFrame()
{
    CTipoAperturaRec* opening = finestra(muro());
    CTipoInfissoRec* frame = opening->infisso();
    // Counted before the build, because the new object's name is expected to carry this number
    // plus one.
    const int objects = m_floor->totObj();
    creaInfisso(opening, true);

    CTipoObjRec* object = frame->idOggetto();
    QVERIFY(object);
    // The cast gives both sides the same pointer type, which QCOMPARE requires.
    QCOMPARE(object->parentItem(), static_cast<QGraphicsItem*>(frame));
    QCOMPARE(object->getNomeObj(), QStringLiteral("Obj_%1").arg(objects + 1));
    QCOMPARE(opening->infisso(), frame);
    QVERIFY(object->isSelected());
    QVERIFY(object->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(object->flags() & QGraphicsItem::ItemIsMovable);
    // Its parts hang under it, none left on the floor.
    QCOMPARE(object->listItem().size(), 3);
    // The three parts are the ring, one upright and one row member. A part left on the floor would
    // show up here as a direct child of its own mesh or rectangle type.
    for (QGraphicsItem* child : m_floor->childItems())
        QVERIFY(!qgraphicsitem_cast<CTipoMeshRec*>(child) && !qgraphicsitem_cast<CTipoRetRec*>(child));
}

void TestCreaInfisso::unknownShapeBuildsNothing()
{
    CTipoAperturaRec* opening = finestra(muro());
    // One of the enum's values that creaInfisso() builds no head for.
    opening->setFormaPF(CTipoAperturaRec::kPFNumTipiForma);
    opening->setDimAutoPF(false);
    // With reveals of 16 in a half thickness of 15 the offset becomes -1, a value that shows the
    // frame was placed even though no object was made.
    opening->setSpessDavPF(16);
    creaInfisso(opening, true);
    CTipoInfissoRec* frame = opening->infisso();
    QVERIFY(!frame->idOggetto());
    QVERIFY(frame->childItems().isEmpty());
    // The frame item is still set in its wall.
    QCOMPARE(frame->offsetCentroY, -1.0);
    QCOMPARE(frame->rect(), QRectF(0, -15, 90, 30));
}

void TestCreaInfisso::refusedSizes_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("rise");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("jamb");
    QTest::addColumn<QString>("message");

    const QString counts = QStringLiteral("L'infisso deve avere almeno un'anta e una fila di vetri.");
    const QString width = QStringLiteral("La larghezza dell'apertura deve essere maggiore di zero.");
    const QString rise = QStringLiteral("La freccia dell'arco deve essere maggiore di zero.");
    const QString fit = QStringLiteral("I profili dell'infisso non entrano nell'apertura.");
    const int rect = CTipoAperturaRec::kPFnormale;
    QTest::newRow("no leaves") << rect << 90.0 << 50.0 << 0 << 2 << 10.0 << counts;
    QTest::newRow("no rows") << rect << 90.0 << 50.0 << 2 << 0 << 10.0 << counts;
    QTest::newRow("no width") << rect << 0.0 << 50.0 << 2 << 2 << 10.0 << width;
    QTest::newRow("lowered centre, no rise")
        << int(CTipoAperturaRec::kPFcentroRibassato) << 90.0 << 0.0 << 2 << 2 << 10.0 << rise;
    QTest::newRow("lowered arch, rise below 0")
        << int(CTipoAperturaRec::kPFarcoRibassato) << 90.0 << -5.0 << 2 << 2 << 10.0 << rise;
    // Jambs of the whole width leave no glass (and no radius to the arch).
    QTest::newRow("jambs fill the width")
        << int(CTipoAperturaRec::kPFarcoRibassato) << 90.0 << 20.0 << 1 << 1 << 90.0 << fit;
    // One leaf still has 24 - 20 = 4 of width. The circle is also only 24 high, and two rows get
    // (24 - 20 - 5) / 2 = -0.5, so it is the rows that do not fit.
    QTest::newRow("circle too small for its rows")
        << int(CTipoAperturaRec::kPFcircolare) << 24.0 << 50.0 << 1 << 2 << 10.0 << fit;
}

void TestCreaInfisso::refusedSizes()
{
    QFETCH(int, shape);
    QFETCH(double, width);
    QFETCH(double, rise);
    QFETCH(int, leaves);
    QFETCH(int, rows);
    QFETCH(double, jamb);
    QFETCH(QString, message);

    CTipoAperturaRec* opening = finestra(muro());
    opening->setFormaPF(shape);
    opening->setLarghezza(width);
    opening->setValPF(rise);
    // In this mode a successful build writes its own offset, so an offset still at 0 is a real
    // sign that nothing was done.
    opening->setDimAutoPF(false);
    CTipoInfissoRec* frame = opening->infisso();
    frame->setNumeroAnte(leaves);
    frame->setNumeroVerticali(rows);
    frame->setSezioneLaterale(QRectF(0, 0, jamb, 10));
    // An arbitrary rectangle unlike one a build would set, so any change to it is noticed.
    const QRectF rect(1, 2, 3, 4);
    frame->setRect(rect);
    // Counted after the opening and frame are ready. An equal count later means that no part of a
    // refused frame stayed in the scene.
    const int items = m_fixture.document()->scene()->items().size();

    // Has to exist before the call so that it can collect the message.
    MessageRecord told;
    creaInfisso(opening, true);
    // Comparing the whole list also fails on a second message, so a size that breaks one rule must
    // be reported just once.
    QCOMPARE(told.texts(), QStringList{message});
    QCOMPARE(told.dialogs(), 0);
    QVERIFY(!frame->idOggetto());
    QCOMPARE(m_fixture.document()->scene()->items().size(), items);
    // Refused before anything moved.
    QCOMPARE(frame->rect(), rect);
    QCOMPARE(frame->transform(), QTransform());
    QCOMPARE(frame->offsetCentroY, 0.0);
}

void TestCreaInfisso::withoutWallNothingChanges()
{
    Documento* w = m_fixture.document();
    // The opening hangs on the floor, with no wall to take an axis, thickness or base height from.
    auto* opening = new CTipoAperturaRec(m_floor, w);
    auto* frame = new CTipoInfissoRec(opening, w);
    opening->setInfisso(frame);
    opening->setDimAutoPF(false);
    creaInfisso(opening, true);
    QVERIFY(!frame->idOggetto());
    QCOMPARE(frame->transform(), QTransform());
    QCOMPARE(frame->rect(), QRectF());
    QCOMPARE(frame->offsetCentroY, 0.0);
    // There is no state to compare for a null opening: the test passes by returning from the call.
    creaInfisso(nullptr, true);
}

void TestCreaInfisso::recordCarriesTheFrame_data()
{
    QTest::addColumn<int>("shape");
    // Relies on the shapes having consecutive values from kPFnormale to kPFovale. A shape added
    // outside that range gets no row.
    for (int shape = CTipoAperturaRec::kPFnormale; shape <= CTipoAperturaRec::kPFovale; ++shape)
        QTest::newRow(qPrintable(QString::number(shape))) << shape;
}

void TestCreaInfisso::recordCarriesTheFrame()
{
    QFETCH(int, shape);

    Documento* w = m_fixture.document();
    // Set before serialize(), so that writing and reading go by the same file version.
    w->setFileVersion(serieDocumento);
    CTipoAperturaRec* opening = finestra(muro());
    opening->setFormaPF(shape);
    opening->setValPF(20);
    creaInfisso(opening, true);
    CTipoObjRec* object = opening->infisso()->idOggetto();
    QVERIFY(object);

    QByteArray bytes;
    {
        // The inner scope ends the writing stream before the bytes are read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        opening->infisso()->serialize(out);
    }
    // Built on the stack without a parent, so it is read with no opening or wall around it and is
    // destroyed at the end of the test.
    CTipoInfissoRec read(static_cast<QGraphicsItem*>(nullptr), w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    // The reader takes the tubes' rows only when they are whole.
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(read.idOggetto());
    const QList<CTipoMeshRec*> tubes = tubi(object);
    const QList<CTipoMeshRec*> readTubes = tubi(read.idOggetto());
    QCOMPARE(readTubes.size(), tubes.size());
    for (int t = 0; t < tubes.size(); ++t) {
        // The row counts are compared first, since the loop indexes both tubes by the original's
        // count.
        QCOMPARE(readTubes.at(t)->m_rigaGrid.size(), tubes.at(t)->m_rigaGrid.size());
        for (int k = 0; k < tubes.at(t)->m_rigaGrid.size(); ++k) {
            QCOMPARE(readTubes.at(t)->m_rigaGrid.at(k)->poly, tubes.at(t)->m_rigaGrid.at(k)->poly);
            QCOMPARE(readTubes.at(t)->m_rigaGrid.at(k)->zgrid, tubes.at(t)->m_rigaGrid.at(k)->zgrid);
        }
        QCOMPARE(readTubes.at(t)->quotaElemento(), tubes.at(t)->quotaElemento());
    }
    const QList<CTipoRetRec*> members = membri(object);
    const QList<CTipoRetRec*> readMembers = membri(read.idOggetto());
    QCOMPARE(readMembers.size(), members.size());
    for (int i = 0; i < members.size(); ++i) {
        QCOMPARE(readMembers.at(i)->altezza(), members.at(i)->altezza());
        QCOMPARE(readMembers.at(i)->quota(), members.at(i)->quota());
    }
    // The parts' levels are compared above; this one is the level of the object as a whole.
    QCOMPARE(read.idOggetto()->quotaElemento(), object->quotaElemento());
}

VELTOCAD_TEST_MAIN(TestCreaInfisso)
#include "tst_creainfisso.moc"
