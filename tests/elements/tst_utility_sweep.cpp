// A section swept along an outline standing in a vertical plane: rows and
// columns of the grid mesh, mitred joints, and where the mesh is put.
#include <QtTest>

#include <cmath>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/rigagridqobject.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/ctipofillbitmap.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// The frame's section: a 10 by 10 square, its first corner repeated.
QPolygonF profiloQuadro()
{
    // Five points, the last equal to the first. The sweep still adds a closing column for this
    // section, so a row has 6 points and columns 0, 4 and 5 coincide.
    return QPolygonF(
        QVector<QPointF>{QPointF(5, 5), QPointF(5, -5), QPointF(-5, -5), QPointF(-5, 5), QPointF(5, 5)});
}

// Writes one grid row as (x, y, height) triples for a failure message. It reads poly and zgrid at
// the same index, so rings() checks that both have the expected size before calling it.
QString riga(const RigaGridQObject* row)
{
    QStringList parts;
    for (int j = 0; j < row->poly.size(); ++j)
        parts << QStringLiteral("(%1, %2, %3)")
                     .arg(row->poly.at(j).x())
                     .arg(row->poly.at(j).y())
                     .arg(row->zgrid.at(j));
    return parts.join(QLatin1Char(' '));
}

} // namespace

// Each data row runs between its own init() and cleanup(), so every sweep starts on a floor just
// made by the fixture. The outlines are built on the stack without a parent and handed the
// document directly.
class TestUtilitySweep : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rings_data();
    void rings();
    void placedFromThePath_data();
    void placedFromThePath();
    void nothingToSweep_data();
    void nothingToSweep();
    void prototypePointsLeftBehind();

private:
    FloorFixture m_fixture;
    // Handed out by the fixture and not deleted here; it holds from init() to cleanup(), which
    // sets it back to null.
    CTipoLucRec* m_floor = nullptr;
};

void TestUtilitySweep::init()
{
    m_floor = m_fixture.begin();
}

void TestUtilitySweep::cleanup()
{
    m_fixture.end();
    m_floor = nullptr;
}

// The vertices and directions columns run in parallel, one entry per expected row of the mesh. A
// closed outline expects its first vertex once more at the end: the rectangle has 4 path points
// and 5 rows.
void TestUtilitySweep::rings_data()
{
    // The outline is drawn on the sheet: its y is minus the height. Each
    // ring is expected as its outline vertex (x, height) plus the profile's
    // sideways offset times a direction in that plane; the profile's y
    // becomes minus the depth.
    QTest::addColumn<QPolygonF>("path");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QPolygonF>("profile");
    // Points expected in one row. A number above the profile's own size tells rings() that the
    // section is closed by a repeated first point: 6 for the five-point square, 3 for the open
    // profile of three points.
    QTest::addColumn<int>("columns");
    QTest::addColumn<QPolygonF>("vertices");
    // Not unit vectors: at a mitre the length carries the stretch. (1, -1) moves a profile offset
    // of 5 by 5 along x and 5 down, about 7.07 in all.
    QTest::addColumn<QPolygonF>("directions");

    // The middle vertex lies on a straight line, so its ring must equal the end rings. Profile
    // corner (5, 5) at the first vertex gives x 0, y -5 and height -5.
    QTest::newRow("straight, no mitre")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(200, 0)}) << false
        << profiloQuadro() << 6
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(200, 0)})
        << QPolygonF(QVector<QPointF>{QPointF(0, -1), QPointF(0, -1), QPointF(0, -1)});
    // Along x, then up: the corner ring on the bisector, sqrt(2) x 5 out.
    QTest::newRow("right-angle corner")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, -100)}) << false
        << profiloQuadro() << 6
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)})
        << QPolygonF(QVector<QPointF>{QPointF(0, -1), QPointF(1, -1), QPointF(1, 0)});
    // Without a free end, the first and last rings are mitred like the other corners. At vertex
    // (100, 0) an offset of 5 lands at x 105, height -5, outside the rectangle; an offset of -5
    // lands at x 95, height 5, inside it.
    QTest::newRow("closed rectangle")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, -50), QPointF(0, -50)})
        << true << profiloQuadro() << 6
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(100, 50), QPointF(0, 50),
                                      QPointF(0, 0)})
        << QPolygonF(QVector<QPointF>{QPointF(-1, -1), QPointF(1, -1), QPointF(1, 1), QPointF(-1, 1),
                                      QPointF(-1, -1)});
    // No mitre where the outline doubles back: the incoming edge's section,
    // the outgoing one's at the first vertex of a closed outline.
    QTest::newRow("doubling back, closed")
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(50, 0)}) << true
        << profiloQuadro() << 6
        << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0), QPointF(50, 0), QPointF(0, 0)})
        << QPolygonF(QVector<QPointF>{QPointF(0, -1), QPointF(0, -1), QPointF(0, 1), QPointF(0, -1)});
    // The profile's first and last points differ, so no closing column is added. Its point (-5, 0)
    // comes out 5 above the outline and (5, 0) comes out 5 below it.
    QTest::newRow("open profile") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0)}) << false
                                  << QPolygonF(QVector<QPointF>{QPointF(-5, 0), QPointF(0, 5), QPointF(5, 0)})
                                  << 3 << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0)})
                                  << QPolygonF(QVector<QPointF>{QPointF(0, -1), QPointF(0, -1)});
}

// Rebuilds every point of the mesh from the table and compares it with what the sweep stored. The
// counts are checked before the points, because the loops index by the expected sizes.
void TestUtilitySweep::rings()
{
    QFETCH(QPolygonF, path);
    QFETCH(bool, closed);
    QFETCH(QPolygonF, profile);
    QFETCH(int, columns);
    QFETCH(QPolygonF, vertices);
    QFETCH(QPolygonF, directions);

    CTipoSolSpezRec outline(path, nullptr);
    outline.setMyDocument(m_fixture.document());
    outline.setChiuso(closed);
    CTipoMeshRec* mesh = CTipoMeshRec::CreaTubaggioVerticale(profile, &outline, m_fixture.document(), false);
    // A failed QVERIFY leaves the function, so a null mesh is not dereferenced below.
    QVERIFY(mesh);
    QCOMPARE(mesh->m_tipoMesh, short(kGridMesh));
    // Rows count along Y, one per outline vertex; the points of a row count along X, one per
    // profile column.
    QCOMPARE(mesh->numPartiY, vertices.size());
    QCOMPARE(mesh->numPartiX, columns);
    QCOMPARE(mesh->m_rigaGrid.size(), vertices.size());
    // For the square 6 > 5 is true and column 5 is looked up as profile point 0; for the open
    // profile 3 > 3 is false and no column wraps round.
    const bool profileClosed = columns > profile.size();
    for (int k = 0; k < vertices.size(); ++k) {
        const RigaGridQObject* row = mesh->m_rigaGrid.at(k);
        QCOMPARE(row->poly.size(), columns);
        QCOMPARE(row->zgrid.size(), columns);
        for (int j = 0; j < columns; ++j) {
            // Only the index one past the profile's end wraps to 0. Reading profile.at(5) of a
            // five-point section would be out of range.
            const QPointF p = profile.at(profileClosed && j == profile.size() ? 0 : j);
            const QPointF at = vertices.at(k) + p.x() * directions.at(k);
            // A grid point keeps the plan x and y in poly and the height in zgrid. The second test
            // adds p.y() because the stored y is its negative, so a correct sum is 0.
            const bool same = std::fabs(row->poly.at(j).x() - at.x()) < 1e-9
                              && std::fabs(row->poly.at(j).y() + p.y()) < 1e-9
                              && std::fabs(row->zgrid.at(j) - at.y()) < 1e-9;
            QVERIFY2(same, qPrintable(QStringLiteral("row %1: %2").arg(k).arg(riga(row))));
        }
    }
}

// The outline's position is in sheet coordinates, where up is negative: (30, -20) stands for 30
// along x and a height of 20.
void TestUtilitySweep::placedFromThePath_data()
{
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<bool>("smooth");

    QTest::newRow("at the origin") << QPointF(0, 0) << false;
    QTest::newRow("moved, smoothed") << QPointF(30, -20) << true;
}

void TestUtilitySweep::placedFromThePath()
{
    QFETCH(QPointF, position);
    QFETCH(bool, smooth);

    Documento* w = m_fixture.document();
    Scene* scene = w->scene();
    // Read before the sweep, since the new mesh raises the scene's maximum; read later it could
    // not show that the mesh went above what was there.
    const double top = scene->zValueMassimo();
    CTipoSolSpezRec outline(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0)}), nullptr);
    outline.setMyDocument(w);
    outline.setChiuso(false);
    outline.setPos(position);
    CTipoMeshRec* mesh = CTipoMeshRec::CreaTubaggioVerticale(profiloQuadro(), &outline, w, smooth);
    QVERIFY(mesh);
    // The mesh hangs on the current layer although the outline itself has no parent, so the parent
    // cannot have been taken from the outline.
    QCOMPARE(mesh->parentItem(), static_cast<QGraphicsItem*>(w->currentLayer()));
    QCOMPARE(mesh->myDocument(), w);
    // The outline's position is split in two: x stays in the item's position, y turns into its
    // height. (30, -20) gives position (30, 0) and quotaElemento 20.
    QCOMPARE(mesh->pos(), QPointF(position.x(), 0));
    QCOMPARE(mesh->quotaElemento(), -position.y());
    // The rows stay in the outline's own coordinates.
    QCOMPARE(mesh->m_rigaGrid.first()->poly.first().x(), 0.0);
    QCOMPARE(mesh->smussaSuperficie, smooth);
    QVERIFY(mesh->zValue() > top);
    QCOMPARE(scene->zValueMassimo(), mesh->zValue());
    QCOMPARE(mesh->indexFill(), 0);
    // first() needs a list that is not empty, so the fill is compared only when the document has
    // bitmap fills.
    if (!w->bitmapFill.isEmpty())
        QCOMPARE(mesh->fill(), static_cast<CTipoFill*>(w->bitmapFill.first()));
    QVERIFY(mesh->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(mesh->flags() & QGraphicsItem::ItemIsMovable);
}

// One vertex gives no edge and hence no direction to stand a section on; an empty outline or an
// empty profile gives no points at all.
void TestUtilitySweep::nothingToSweep_data()
{
    QTest::addColumn<QPolygonF>("path");
    QTest::addColumn<QPolygonF>("profile");

    QTest::newRow("one vertex") << QPolygonF(QVector<QPointF>{QPointF(10, 10)}) << profiloQuadro();
    QTest::newRow("no vertex") << QPolygonF() << profiloQuadro();
    QTest::newRow("no profile") << QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0)}) << QPolygonF();
}

// The sweep must return null for these inputs and leave the floor as it found it.
void TestUtilitySweep::nothingToSweep()
{
    QFETCH(QPolygonF, path);
    QFETCH(QPolygonF, profile);

    CTipoSolSpezRec outline(path, nullptr);
    outline.setMyDocument(m_fixture.document());
    // Counted before the call, so a mesh attached to the floor and then given up would show as one
    // child too many.
    const int children = m_floor->childItems().size();
    QVERIFY(!CTipoMeshRec::CreaTubaggioVerticale(profile, &outline, m_fixture.document(), false));
    QCOMPARE(m_floor->childItems().size(), children);
}

// The document's default mesh is given a row and loose points of its own, and a swept mesh must
// come out with none of them.
void TestUtilitySweep::prototypePointsLeftBehind()
{
    Documento* w = m_fixture.document();
    CTipoMeshRec* prototype = w->defaultMesh();
    // This row belongs to the test, which takes it out of the prototype and deletes it further
    // down.
    auto* row = new RigaGridQObject;
    row->poly << QPointF(1, 2) << QPointF(3, 4);
    row->zgrid << 5 << 6;
    prototype->m_rigaGrid.append(row);
    prototype->vertici << QPointF(7, 8);
    prototype->ztry << 9;

    CTipoSolSpezRec outline(QPolygonF(QVector<QPointF>{QPointF(0, 0), QPointF(100, 0)}), nullptr);
    outline.setMyDocument(w);
    outline.setChiuso(false);
    CTipoMeshRec* mesh = CTipoMeshRec::CreaTubaggioVerticale(profiloQuadro(), &outline, w, false);

    // The prototype is restored before anything is checked, as a failing check returns at once and
    // would leave the document's default mesh changed. The row leaves the list before it is
    // deleted, so the list does not keep a dangling pointer.
    prototype->m_rigaGrid.removeAll(row);
    delete row;
    prototype->vertici.clear();
    prototype->ztry.clear();
    QVERIFY(mesh);
    // Two rows for the two outline vertices, of 6 points each. The planted row would have made a
    // third, or shown up first with its 2 points.
    QCOMPARE(mesh->m_rigaGrid.size(), 2);
    QCOMPARE(mesh->m_rigaGrid.first()->poly.size(), 6);
    QVERIFY(mesh->vertici.isEmpty());
    QVERIFY(mesh->ztry.isEmpty());
}

VELTOCAD_TEST_MAIN(TestUtilitySweep)
#include "tst_utility_sweep.moc"
