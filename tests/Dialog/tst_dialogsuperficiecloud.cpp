// The surface over a cloud: its vertices and triangles, the first point
// stored at a node, its heights, and what OK and Cancel leave.
#include "Dialog/dialogsuperficiecloud.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/razedpointcloud.h"
#include "elements/recthandle.h"
#include "messagerecord.h"
#include "nuvolaprova.h"
#include "testenvironment.h"

namespace {

CTipoCloudRec* nuvola(MainWindow& w, std::vector<float> xyz, double reference = 0)
{
    return nuvolaProva(w, std::move(xyz), 0xff00ff00u, reference);
}

// A terrain every 5 cm over 0..1000 x 0..600, height x / 10 + z / 20.
std::vector<float> terreno()
{
    std::vector<float> xyz;
    for (int x = 0; x <= 1000; x += 5) {
        for (int z = 0; z <= 600; z += 5)
            xyz.insert(xyz.end(), {float(x), float(x / 10.0 + z / 20.0), float(z)});
    }
    return xyz;
}

QList<CTipoMeshRec*> meshes(MainWindow& w)
{
    QList<CTipoMeshRec*> found;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item))
            found.append(mesh);
    }
    return found;
}

int grips(CTipoMeshRec* mesh)
{
    int n = 0;
    for (QGraphicsItem* child : mesh->childItems())
        n += dynamic_cast<RectHandle*>(child) ? 1 : 0;
    return n;
}

void calcola(QDialog& d, int columns, int rows)
{
    d.findChild<QSpinBox*>(QStringLiteral("spinBoxNumerocolonne"))->setValue(columns);
    d.findChild<QSpinBox*>(QStringLiteral("spinBoxNumerRIghe"))->setValue(rows);
    d.findChild<QPushButton*>(QStringLiteral("pushButton"))->click();
}

} // namespace

class TestDialogSuperficieCloud : public QObject
{
    Q_OBJECT

private slots:
    void verticesAndTriangles_data();
    void verticesAndTriangles();
    void firstStoredPointWins();
    void heightsAboveTheCurrentFloor();
    void nodesWithoutPoints();
    void cancelAfterTwoPresses();
    void okKeepsTheNewest();
    void refusedTolerance();
    void barShowsTheShareDone();
    void escapeWhileComputing();
};

void TestDialogSuperficieCloud::verticesAndTriangles_data()
{
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::newRow("20 x 20") << 20 << 20;
    QTest::newRow("30 x 10") << 30 << 10;
    QTest::newRow("5 x 500") << 5 << 500;
}

void TestDialogSuperficieCloud::verticesAndTriangles()
{
    QFETCH(int, columns);
    QFETCH(int, rows);
    MainWindow w;
    nuvola(w, terreno());
    DialogSUperficieCloud d(&w);
    d.initDialog();
    QCOMPARE(d.findChild<QSpinBox*>(QStringLiteral("spinBoxNumerRIghe"))->value(), 20);
    QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("lineEditDistanzaMinimaPunti"))->text(),
             w.FormatCoordinate()->formatReal(20));
    calcola(d, columns, rows);
    CTipoMeshRec* mesh = d.mesh();
    QVERIFY(mesh);
    QCOMPARE(mesh->m_tipoMesh, short(kTriMesh));
    QCOMPARE(mesh->vertici.size(), columns * rows);
    QCOMPARE(mesh->ztry.size(), columns * rows);
    // A terrain reaching every node: every cell two triangles.
    QCOMPARE(mesh->triMesh.size(), 2 * (columns - 1) * (rows - 1));
    QCOMPARE(grips(mesh), columns * rows);
    const double dx = 1000.0 / columns, dz = 600.0 / rows;
    for (int k = 0; k < columns; ++k) {
        for (int i = 0; i < rows; ++i) {
            const QPointF v = mesh->vertici.at(k * rows + i);
            QVERIFY(qAbs(v.x() - k * dx) <= 20);
            QVERIFY(qAbs(v.y() - i * dz) <= 20);
        }
    }
    for (const TipoTryMesh* t : qAsConst(mesh->triMesh)) {
        const int* p = t->pointIndices;
        const int c0 = std::min({p[0], p[1], p[2]}) / rows, c1 = std::max({p[0], p[1], p[2]}) / rows;
        QCOMPARE(c1 - c0, 1);
    }
    QCOMPARE(d.findChild<QProgressBar*>()->value(), d.findChild<QProgressBar*>()->maximum());
    QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_4"))->text(), QStringLiteral("00:00:00"));
}

void TestDialogSuperficieCloud::firstStoredPointWins()
{
    // Two points in the window of the node (0, 0): the one stored first,
    // farther, is taken.
    MainWindow w;
    nuvola(w, {15, 40, 15, 1, 70, 1, 100, 0, 100});
    DialogSUperficieCloud d(&w);
    d.initDialog();
    const Ogre::Vector3 v = d.CercaPuntoVicino(QPointF(0, 0), 0, 20);
    QCOMPARE(v, Ogre::Vector3(15, 40, 15));
    QCOMPARE(d.CercaPuntoVicino(QPointF(50, 50), 0, 20), Ogre::Vector3(50, -99999, 50));
}

void TestDialogSuperficieCloud::heightsAboveTheCurrentFloor()
{
    // Cloud on a floor at 300 with reference 50; the current floor is that
    // floor: a point stored at 10 stands 60 above it.
    MainWindow w;
    w.currentLayer()->setQuotaLuc(300);
    std::vector<float> xyz;
    for (int x = 0; x <= 100; x += 5) {
        for (int z = 0; z <= 100; z += 5)
            xyz.insert(xyz.end(), {float(x), 10.f, float(z)});
    }
    nuvola(w, xyz, 50);
    DialogSUperficieCloud d(&w);
    d.initDialog();
    calcola(d, 5, 5);
    QVERIFY(d.mesh());
    for (double z : d.mesh()->ztry)
        QCOMPARE(z, 60.0);
}

void TestDialogSuperficieCloud::nodesWithoutPoints()
{
    // Points only in the left half: the right nodes have no height, no grip
    // and no triangle.
    MainWindow w;
    std::vector<float> xyz;
    for (int x = 0; x <= 500; x += 10) {
        for (int z = 0; z <= 1000; z += 10)
            xyz.insert(xyz.end(), {float(x), 1.f, float(z)});
    }
    xyz.insert(xyz.end(), {1000.f, 1.f, 1000.f});
    nuvola(w, xyz);
    DialogSUperficieCloud d(&w);
    d.initDialog();
    calcola(d, 10, 10);
    CTipoMeshRec* mesh = d.mesh();
    QVERIFY(mesh);
    QCOMPARE(mesh->vertici.size(), 100);
    int missing = 0;
    for (double z : mesh->ztry)
        missing += z == -99999 ? 1 : 0;
    QCOMPARE(missing, 40);
    QCOMPARE(grips(mesh), 60);
    for (const TipoTryMesh* t : qAsConst(mesh->triMesh)) {
        for (int v : t->pointIndices)
            QVERIFY(mesh->ztry.at(v) > -99999);
    }
    QCOMPARE(mesh->triMesh.size(), 2 * 5 * 9);
}

void TestDialogSuperficieCloud::cancelAfterTwoPresses()
{
    MainWindow w;
    nuvola(w, terreno());
    const bool modified = w.modificato();
    DialogSUperficieCloud d(&w);
    d.initDialog();
    calcola(d, 20, 20);
    calcola(d, 10, 10);
    // The second press replaced the first mesh.
    QCOMPARE(meshes(w).size(), 1);
    QCOMPARE(meshes(w).first(), d.mesh());
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
    QVERIFY(meshes(w).isEmpty());
    QVERIFY(!d.mesh());
    QCOMPARE(w.modificato(), modified);
}

void TestDialogSuperficieCloud::okKeepsTheNewest()
{
    MainWindow w;
    nuvola(w, terreno());
    w.setModificato(false);
    const int steps = w.undoStack->count();
    DialogSUperficieCloud d(&w);
    d.initDialog();
    calcola(d, 20, 20);
    calcola(d, 8, 6);
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(meshes(w).size(), 1);
    QCOMPARE(meshes(w).first()->vertici.size(), 48);
    QVERIFY(w.modificato());
    // Not an undo step.
    QCOMPARE(w.undoStack->count(), steps);
}

void TestDialogSuperficieCloud::refusedTolerance()
{
    MainWindow w;
    nuvola(w, terreno());
    DialogSUperficieCloud d(&w);
    d.initDialog();
    auto* field = d.findChild<QLineEdit*>(QStringLiteral("lineEditDistanzaMinimaPunti"));
    MessageRecord record;
    field->setText(QStringLiteral("0"));
    emit field->editingFinished();
    QCOMPARE(d.tolleranza(), 20.0);
    QVERIFY(!record.texts().isEmpty());
    field->setText(QStringLiteral("3"));
    emit field->editingFinished();
    QCOMPARE(d.tolleranza(), 3.0);
}

void TestDialogSuperficieCloud::barShowsTheShareDone()
{
    // More columns than per cent: the bar still moves, column by column.
    MainWindow w;
    nuvola(w, terreno());
    DialogSUperficieCloud d(&w);
    d.initDialog();
    auto* bar = d.findChild<QProgressBar*>();
    QSignalSpy moved(bar, &QProgressBar::valueChanged);
    calcola(d, 300, 5);
    QList<int> values;
    for (const QList<QVariant>& change : qAsConst(moved))
        values.append(change.first().toInt());
    QVERIFY(values.contains(1));
    QVERIFY(values.contains(50));
    QVERIFY(values.contains(99));
    QCOMPARE(values.last(), 100);
    QVERIFY(std::is_sorted(values.begin(), values.end()));
    QCOMPARE(bar->maximum(), 100);
}

void TestDialogSuperficieCloud::escapeWhileComputing()
{
    // Escape between two columns: the press stops, no mesh is left, not
    // even the one of the press before, and the dialog is cancelled.
    MainWindow w;
    nuvola(w, terreno());
    DialogSUperficieCloud d(&w);
    d.initDialog();
    d.show();
    calcola(d, 10, 10);
    QCOMPARE(meshes(w).size(), 1);
    auto* bar = d.findChild<QProgressBar*>();
    int pressed = 0;
    connect(bar, &QProgressBar::valueChanged, &d, [&](int value) {
        if (value == 30 && pressed++ == 0) {
            QVERIFY(!d.findChild<QPushButton*>(QStringLiteral("pushButton"))->isEnabled());
            QTest::keyClick(&d, Qt::Key_Escape);
        }
    });
    calcola(d, 10, 10);
    QCOMPARE(pressed, 1);
    QVERIFY(meshes(w).isEmpty());
    QVERIFY(!d.mesh());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
}

VELTOCAD_TEST_MAIN(TestDialogSuperficieCloud)
#include "tst_dialogsuperficiecloud.moc"
