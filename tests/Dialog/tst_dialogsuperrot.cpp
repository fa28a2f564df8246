// The solid of revolution in the real window: profiles selected, the
// dialog opened from its menu, typed into, accepted with the mouse; the
// meshes it turns, its one undo step, its settings file and the values it
// refuses.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/costruttoresuperrot.h"
#include "Dialog/dialogsuperrot.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/rigagridqobject.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/tipopolyrec.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "provageneratore.h"
#include "typedfield.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"
#include "ui_mainwindow.h"

namespace {

// Enters the text with real key events. Ctrl+A marks the old value so that the first key replaces
// it, and Tab moves the focus on, which is when a line edit reports its editing as finished. A
// failed QVERIFY in here returns from this helper alone: the test is marked as failed, but the
// caller goes on.
void type(QDialog* dialog, const char* name, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// On its box, where the user clicks.
template <class Box>
void clickBox(QDialog* dialog, const char* name)
{
    auto* box = dialog->findChild<Box*>(QLatin1String(name));
    QVERIFY(box);
    // The point is half the height in from the left edge as well as down, so it hits the indicator
    // however wide the widget is: a box 200 wide and 20 high is clicked at (10, 10). Its middle
    // could lie past the end of the label, where a click does nothing.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

// Where OK leaves the settings. The tests read it for what was saved, write it beforehand to give
// the dialog other starting values, or check that it does not exist.
QString userFile()
{
    return CartelleImpostazioni::fileUtente(SUPERROT_SAVE);
}

// A file that cannot be opened reads as empty, so a comparison with expected bytes fails instead
// of crashing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The angle in degrees, 0 to 360, of a plan point about the centre.
double angleOf(QPointF p)
{
    // atan2 gives -180 to 180, so negative angles are moved up a turn: (0, -1) is -90 and comes
    // out as 270. The small margin leaves a rounding residue such as -1e-12 next to 0 instead of
    // sending it to 360.
    double a = std::atan2(p.y(), p.x()) * 180 / M_PI;
    return a < -1e-9 ? a + 360 : a;
}

// What one passage through the dialog enters. The values are kept as text because they are typed
// key by key; an empty one, or a null axis, means that the control is not touched and keeps what
// the dialog opened with.
struct Run
{
    QString parts;
    QString start;
    QString end;
    QString tilt;
    QString climb;
    const char* axis = nullptr;
    bool ungroup = false;
};

} // namespace

// Needed for Run to be a column of the test data and to come back through QFETCH. It has to stand
// at global scope, outside the unnamed namespace, and before the first use of the type in a
// column.
Q_DECLARE_METATYPE(Run)

class TestDialogSuperRot : public ProvaGeneratore
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void rectangleByClicks();
    void rows_data();
    void rows();
    void refused_data();
    void refused();
    void onlyTexts();
    void localOriginUngrouped();
    void axisYLiesOnProfile();
    void reservedCarried();
    void cancelBuildsNothing();

private:
    // The meshes built, inside an object or not.
    QList<CTipoMeshRec*> meshes() const;
    void run(const Run& r, bool* stayed = nullptr);
    QGraphicsItem* select(QGraphicsItem* item);

};

// A failure here keeps QtTest from running the test functions at all.
void TestDialogSuperRot::initTestCase()
{
    QVERIFY(apri());
}

void TestDialogSuperRot::cleanupTestCase()
{
    chiudi();
}

// Runs before each test function and again before each data row. The tests that end by checking
// that no settings file exists count on starting without one.
void TestDialogSuperRot::init()
{
    inizia(userFile());
}

void TestDialogSuperRot::cleanup()
{
    finisci();
}

// Selects by code, for tests where the picking itself is not the subject. Qt ignores
// setSelected(true) on an item without the selectable flag, so the flag is set first. The item is
// also entered in m_sources, since tests later expect built() to be empty while the items they
// placed are still on the floor.
QGraphicsItem* TestDialogSuperRot::select(QGraphicsItem* item)
{
    if (auto* element = dynamic_cast<CTipiElementi*>(item))
        element->setSelectableMovable();
    item->setSelected(true);
    m_sources << item;
    return item;
}

// Looks one level down: a mesh standing alone is taken as it is, and an object gives the meshes
// among its direct children. This lets the same checks serve grouped and ungrouped results. The
// order follows built() and childItems(), so a test with several meshes has to tell them apart by
// their content.
QList<CTipoMeshRec*> TestDialogSuperRot::meshes() const
{
    QList<CTipoMeshRec*> out;
    for (QGraphicsItem* item : built()) {
        if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
            out << mesh;
        else if (qgraphicsitem_cast<CTipoObjRec*>(item))
            for (QGraphicsItem* child : item->childItems())
                if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(child))
                    out << mesh;
    }
    return out;
}

// Drives the dialog from the menu to OK. The watch must exist before the menu click, because that
// click opens the dialog and the lambda does its work while it is open. The controls are set first
// and OK comes last, so what is built reflects the entries.
void TestDialogSuperRot::run(const Run& r, bool* stayed)
{
    settlePaint();
    ModalWatch watch(DialogSuperRot::staticMetaObject, [&](QDialog* d) {
        // Only filled entries are typed. With an empty Run the dialog goes ahead on its own
        // starting values, the defaults or those of a settings file written beforehand, which is
        // what reservedCarried relies on.
        if (!r.parts.isEmpty())
            type(d, "lineEdit_parti", r.parts);
        if (!r.start.isEmpty())
            type(d, "lineEdit_angoloiniziale", r.start);
        if (!r.end.isEmpty())
            type(d, "lineEdit_angolofinale", r.end);
        if (!r.tilt.isEmpty())
            type(d, "lineEdit_inclinazione", r.tilt);
        if (!r.climb.isEmpty())
            type(d, "lineEdit_dislivello", r.climb);
        if (r.axis)
            clickBox<QRadioButton>(d, r.axis);
        if (r.ungroup)
            clickBox<QCheckBox>(d, "checkBox_raggruppa");
        clickOk(*d);
        if (stayed) {
            *stayed = d->isVisible();
            if (*stayed)
                d->reject();
        }
    });
    clickInMenu(m_w->ui->actionSuperRot);
    // Fails both when the dialog did not open and when it opened more than once.
    QCOMPARE(watch.shown(), 1);
}

// A closed rectangle picked with the pointer and turned with the defaults:
// three segments of two points and the first corner again, 21 rows.
void TestDialogSuperRot::rectangleByClicks()
{
    CTipoRetRec* rect = addTestRectangle(m_floor, m_w, QRectF(20, -50, 30, 40));
    m_sources << rect;
    // The view is centred on the rectangle, which spans x 20 to 50 and y -50 to -10, so that the
    // point to be clicked lies inside the viewport; the check below confirms it before the mouse
    // is used.
    m_w->view()->centerOn(QPointF(35, -30));
    settlePaint();
    // Halfway down the left side, on the outline and clear of the corners.
    const QPointF onEdge(20, -30);
    QVERIFY(m_w->view()->viewport()->rect().contains(m_w->view()->mapFromScene(onEdge)));
    viewPressAt(m_w, onEdge);
    viewReleaseAt(m_w, onEdge);
    QVERIFY(rect->isSelected());
    run(Run());
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 1);
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(items.first());
    QVERIFY(object);
    QCOMPARE(object->toolTip(), QStringLiteral("SuperRot"));
    QCOMPARE(object->pos(), QPointF(0, 0));
    const QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 1);
    CTipoMeshRec* mesh = made.first();
    // Twenty parts of 18 degrees need 21 rows, because the last row stands at 360 degrees, on top
    // of the first.
    QCOMPARE(mesh->m_rigaGrid.size(), 21);
    for (const RigaGridQObject* row : mesh->m_rigaGrid)
        QCOMPARE(row->poly.size(), 7);
    QCOMPARE(mesh->getNumPartiX(), 20);
    // Four parts from seven points: three segments with two points each, and a fourth part that
    // closes back to the repeated first corner.
    QCOMPARE(mesh->getNumPartiY(), 4);
    // Row 0 stands the profile up: plan x as distance, upward y as height.
    QCOMPARE(mesh->m_rigaGrid.at(0)->poly.at(0), QPointF(20, 0));
    // Heights are the negated plan y. The path goes from (20, -50) to (50, -50), (50, -10) and
    // (20, -10) and back: the first segment gives 50, 50, the second 50, 10, the third 10, 10, and
    // the closing corner 50 again.
    QCOMPARE(mesh->m_rigaGrid.at(0)->zgrid,
             (QVector<double>{50, 50, 50, 10, 10, 10, 50}));
    // Every face of the solid is finite.
    CSpliFace faces(2, false);
    faces.splitToFace(mesh, false);
    QVERIFY(!faces.facce().isEmpty());
    for (const tipoPolyRec& f : faces.facce())
        for (double z : f.qtVert)
            QVERIFY(std::isfinite(z));
    // Mesh and enclosing object must arrive as a single step, so that the one undo below removes
    // both.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("SuperRot"));
    // The mark, the reserved real, the parts.
    const QByteArray bytes = readFile(userFile());
    // QDataStream writes big-endian by default: a four-byte integer, the double 100.0 in eight
    // bytes, and 0x14, the 20 parts this mesh was built with. Only these first 16 bytes are
    // compared.
    QCOMPARE(bytes.left(4 + 8 + 4), QByteArray::fromHex("00000064" "4059000000000000" "00000014"));
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("superrot"), QStringLiteral("built")).isEmpty(),
             "built");
    // A second picture follows the undo, so the solid has to vanish from the screen as well as
    // from the list of built items.
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("superrot"), QStringLiteral("undone")).isEmpty(),
             "undone");
}

// The parts typed are for a full turn and are scaled by the angle swept, with at least 3 used. A
// negative value in "segments" marks the curves, whose counts are worked out in rows() once the
// curve exists, and a negative "firstAngle" leaves out the checks of angle and climb.
void TestDialogSuperRot::rows_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<Run>("typed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QVector<double>>("points");
    QTest::addColumn<int>("segments");
    QTest::addColumn<double>("firstAngle");
    QTest::addColumn<double>("stepAngle");
    QTest::addColumn<double>("climb");
    // Profiles: 0 a closed 4-vertex polygon, 1 an open 3-vertex one, 2 a
    // sector, 3 an arc.
    QTest::newRow("closed polygon") << 0 << Run() << 21 << QVector<double>{9} << 5 << 0.0 << 18.0 << 0.0;
    QTest::newRow("open polygon") << 1 << Run() << 21 << QVector<double>{4} << 2 << 0.0 << 18.0 << 0.0;
    // 90 of 360 degrees takes 5 of the default 20 parts, hence 6 rows, still 18 degrees apart.
    Run quarter;
    quarter.start = QStringLiteral("0");
    quarter.end = QStringLiteral("90");
    QTest::newRow("0 to 90") << 1 << quarter << 6 << QVector<double>{4} << 2 << 0.0 << 18.0 << 0.0;
    // An end below the start is reached by going on past the full turn: from 90 to 270 is 180
    // degrees, so 10 parts and 11 rows.
    Run back;
    back.start = QStringLiteral("90");
    back.end = QStringLiteral("-90");
    QTest::newRow("90 to -90 runs on") << 1 << back << 11 << QVector<double>{4} << 2 << 90.0 << 18.0 << 0.0;
    // Nothing is swept, yet the minimum of 3 parts applies: 4 rows, all at 45 degrees.
    Run same;
    same.start = QStringLiteral("45");
    same.end = QStringLiteral("45");
    QTest::newRow("start at the end") << 1 << same << 4 << QVector<double>{4} << 2 << 45.0 << 0.0 << 0.0;
    // 720 degrees makes 40 parts. The climb of 200 is for the whole sweep, not for each turn, so
    // each row rises by 200 / 40 = 5.
    Run twice;
    twice.start = QStringLiteral("-360");
    twice.end = QStringLiteral("360");
    twice.climb = QStringLiteral("200");
    QTest::newRow("two turns climbing") << 1 << twice << 41 << QVector<double>{4} << 2 << 0.0 << 18.0 << 5.0;
    // 7 parts over 100 of 360 degrees would be fewer than 2, so the minimum of 3 takes over and
    // each step is 100 / 3 degrees.
    Run few;
    few.start = QStringLiteral("0");
    few.end = QStringLiteral("100");
    few.parts = QStringLiteral("7");
    QTest::newRow("too few parts") << 1 << few << 4 << QVector<double>{4} << 2 << 0.0 << 100.0 / 3 << 0.0;
    // The steepest whole degree the field takes, as 90 is refused. Row count, point count and
    // finite faces are checked, while the -1 leaves out the plan angles.
    Run steep;
    steep.tilt = QStringLiteral("89");
    QTest::newRow("inclination 89") << 1 << steep << 21 << QVector<double>{4} << 2 << -1.0 << 0.0 << 0.0;
    QTest::newRow("sector closed") << 2 << Run() << 21 << QVector<double>{-1} << -2 << 0.0 << 18.0 << 0.0;
    QTest::newRow("arc open") << 3 << Run() << 21 << QVector<double>{-1} << -3 << 0.0 << 18.0 << 0.0;
}

void TestDialogSuperRot::rows()
{
    QFETCH(int, profile);
    QFETCH(Run, typed);
    QFETCH(int, rows);
    QFETCH(QVector<double>, points);
    QFETCH(int, segments);
    QFETCH(double, firstAngle);
    QFETCH(double, stepAngle);
    QFETCH(double, climb);
    int arcPoints = 0;
    switch (profile) {
    case 0:
    case 1: {
        auto* p = new CTipoSolSpezRec(m_floor, m_w);
        p->setChiuso(profile == 0);
        // Both outlines start at (30, -10), on the positive x side, so the first point of a row
        // shows directly the angle that row was turned to.
        p->setPolygon(profile == 0 ? QPolygonF({{30, -10}, {60, -10}, {60, -40}, {30, -40}})
                                   : QPolygonF({{30, -10}, {60, -20}, {40, -50}}));
        p->createSelectionPolygon();
        select(p);
        break;
    }
    // How many points a curve is broken into is not fixed here. The test asks profiloDi for the
    // profile of this same arc and derives the expected counts from it; the sector has to come
    // back closed and the plain arc open.
    default: {
        auto* a = new CTipoArcoRec(m_floor, m_w);
        a->setCenter(QPointF(60, -30));
        a->setRadius(20);
        a->setAngoloIniziale(0);
        a->setAngoloFinale(180);
        a->setTipoArco(profile == 2 ? settore : arco);
        a->rebuildPath();
        CostruttoreSuperRot::Profilo prof;
        QVERIFY(CostruttoreSuperRot::profiloDi(a, prof));
        QCOMPARE(prof.chiuso, profile == 2);
        arcPoints = prof.punti.size();
        QVERIFY(arcPoints >= 3);
        select(a);
        break;
    }
    }
    run(typed);
    const QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 1);
    CTipoMeshRec* mesh = made.first();
    QCOMPARE(mesh->m_rigaGrid.size(), rows);
    QCOMPARE(mesh->getNumPartiX(), rows - 1);
    int expected = int(points.first());
    // With 10 curve points a closed profile gives 2 * 9 + 1 = 19 points and 10 parts, an open one
    // 2 * 9 = 18 points and 9 parts.
    if (segments == -2) {
        // Closed: each segment twice over, and the first point again.
        expected = 2 * (arcPoints - 1) + 1;
        segments = arcPoints;
    } else if (segments == -3) {
        expected = 2 * (arcPoints - 1);
        segments = arcPoints - 1;
    }
    QCOMPARE(mesh->getNumPartiY(), segments);
    // Its faces are finite, tilted or climbing.
    CSpliFace faces(2, false);
    faces.splitToFace(mesh, false);
    QVERIFY(!faces.facce().isEmpty());
    for (const tipoPolyRec& f : faces.facce())
        for (double z : f.qtVert)
            QVERIFY(std::isfinite(z));
    for (const RigaGridQObject* row : mesh->m_rigaGrid) {
        QCOMPARE(row->poly.size(), expected);
        // No two segments share a point: each inner one is there twice.
        if (profile == 1)
            QCOMPARE(row->poly.at(1), row->poly.at(2));
    }
    if (firstAngle < 0)
        return;
    for (int i = 0; i < rows; ++i) {
        // Brought back below a full turn, since angleOf cannot tell turns apart: in the two-turn
        // case row 25 stands at 450 degrees and is looked for at 90.
        const double want = std::fmod(firstAngle + i * stepAngle, 360.0);
        const double got = angleOf(mesh->m_rigaGrid.at(i)->poly.at(0));
        // 0 and 360 are the same direction, and rounding can put a row on either side of it, so a
        // difference of a whole turn passes as well.
        QVERIFY2(std::fabs(got - want) < 1e-6 || std::fabs(got - want - 360) < 1e-6
                     || std::fabs(got - want + 360) < 1e-6,
                 qPrintable(QStringLiteral("row %1: %2 for %3").arg(i).arg(got).arg(want)));
        // The rise is taken between neighbouring rows, which shows that the climb is spread evenly
        // and, where none was typed, that the solid stays level.
        if (i > 0) {
            const double rise = mesh->m_rigaGrid.at(i)->zgrid.at(0) - mesh->m_rigaGrid.at(i - 1)->zgrid.at(0);
            QVERIFY(std::fabs(rise - climb) < 1e-9);
        }
    }
}

// The values lie just past what the fields take: rows_data has 89 for the inclination and 360 for
// the end angle accepted.
void TestDialogSuperRot::refused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("2 parts") << "lineEdit_parti" << "2" << "Valore troppo piccolo";
    QTest::newRow("1001 parts") << "lineEdit_parti" << "1001" << "Valore troppo grande";
    QTest::newRow("inclination 90") << "lineEdit_inclinazione" << "90" << "Valore troppo grande";
    QTest::newRow("end angle 361") << "lineEdit_angolofinale" << "361" << "Valore troppo grande";
    // Within its field, but past any height a drawing keeps.
    QTest::newRow("climb past the measures") << "lineEdit_dislivello" << "1e12"
                                             << "Solido oltre le misure del disegno";
}

// A refused value keeps the dialog open, and a later good entry elsewhere
// does not let OK turn with it.
void TestDialogSuperRot::refused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    CTipoRetRec* rect = addTestRectangle(m_floor, m_w, QRectF(20, -50, 30, 40));
    select(rect);
    bool stayed = false;
    QString kept;
    settlePaint();
    ModalWatch watch(DialogSuperRot::staticMetaObject, [&](QDialog* d) {
        type(d, qPrintable(field), text);
        // The good entry must go into another field, or it would overwrite the refused value. The
        // climb serves for that, except when the climb is itself under test.
        type(d, field == QLatin1String("lineEdit_dislivello") ? "lineEdit_parti" : "lineEdit_dislivello",
             QStringLiteral("10"));
        clickOk(*d);
        // State and text are read before reject(), which closes the dialog so that the menu click
        // can return.
        stayed = d->isVisible();
        kept = d->findChild<QLineEdit*>(field)->text();
        d->reject();
    });
    clickInMenu(m_w->ui->actionSuperRot);
    QCOMPARE(watch.shown(), 1);
    QVERIFY(stayed);
    QCOMPARE(kept, text);
    // The refusal has to be the first message; later ones are allowed, and all of them are printed
    // on failure.
    QVERIFY2(!m_messages.isEmpty() && m_messages.first() == message, qPrintable(m_messages.join('|')));
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!QFile::exists(userFile()));
}

// Nothing to turn: the message, no mesh, no undo step, the settings kept.
void TestDialogSuperRot::onlyTexts()
{
    auto* text = new CTipoTxtRec(m_floor, m_w);
    text->setPlainText(QStringLiteral("Scala"));
    select(text);
    // A segment too short to turn is no profile either.
    select(new CTipoSegRec(QLineF(10, -10, 10.0005, -10), m_floor, m_w));
    Run r;
    // A value other than the default 20, so that finding it again at the end proves it was saved
    // although nothing was built.
    r.parts = QStringLiteral("30");
    run(r);
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Nessun elemento generatore selezionato.\n"
                                                    "Seleziona linee, curve o poligoni prima di eseguire SuperRot")});
    // A second dialog is only constructed, not shown: its parameters must already hold the 30
    // parts typed into the first one.
    DialogSuperRot next(m_w);
    QCOMPARE(next.parametri().parti, 30);
}

// Measured from the local origin, each mesh placed on it with its own add
// step inside the one macro.
void TestDialogSuperRot::localOriginUngrouped()
{
    // With the origin at (100, 200) a plan point is measured as x - 100 outwards and 200 - y
    // upwards: (130, 190) is 30 from the axis and 10 high, and (150, 200) is 50 out at height 0.
    m_w->gPOX.origineLocale = true;
    m_w->gPOF.origLocX = 100;
    m_w->gPOF.origLocY = 200;
    select(new CTipoSegRec(QLineF(130, 190, 130, 150), m_floor, m_w));
    select(new CTipoSegRec(QLineF(150, 200, 170, 200), m_floor, m_w));
    Run r;
    r.ungroup = true;
    run(r);
    const QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 2);
    for (CTipoMeshRec* mesh : made) {
        // The mesh carries the origin in its position, so its rows hold distances from the axis
        // and not plan coordinates. Its parent is the floor itself, with no object in between.
        QCOMPARE(mesh->pos(), QPointF(100, 200));
        QCOMPARE(mesh->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    }
    // The first segment 30 from the axis, from 10 to 50 high.
    // The upright segment 30 from the axis, from 10 to 50 high; the level
    // one 50 to 70 out on the ground.
    const bool upright = made.at(0)->m_rigaGrid.at(0)->poly.at(0).x() == 30;
    // The two meshes are told apart by their first distance, 30 or 50, so the order in which they
    // are found does not matter.
    const RigaGridQObject* up = made.at(upright ? 0 : 1)->m_rigaGrid.at(0);
    const RigaGridQObject* flat = made.at(upright ? 1 : 0)->m_rigaGrid.at(0);
    QCOMPARE(up->poly, QPolygonF(QVector<QPointF>{{30, 0}, {30, 0}}));
    QCOMPARE(up->zgrid, (QVector<double>{10, 50}));
    QCOMPARE(flat->poly, QPolygonF(QVector<QPointF>{{50, 0}, {70, 0}}));
    QCOMPARE(flat->zgrid, (QVector<double>{0, 0}));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("SuperRot"));
    // One child for each mesh under a single entry, so that one undo takes both away.
    QCOMPARE(m_w->undoStack->command(0)->childCount(), 2);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("superrot"), QStringLiteral("local")).isEmpty(),
             "local");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
}

// With the other axis chosen, the first row must coincide with the line as drawn: the same plan
// points and height 0 throughout, instead of the profile stood upright.
void TestDialogSuperRot::axisYLiesOnProfile()
{
    m_w->gPOX.origineLocale = true;
    m_w->gPOF.origLocX = 100;
    m_w->gPOF.origLocY = 200;
    const QPolygonF drawn({{120, 180}, {160, 170}, {140, 120}});
    auto* p = new CTipoSolSpezRec(m_floor, m_w);
    p->setChiuso(false);
    p->setPolygon(drawn);
    p->createSelectionPolygon();
    select(p);
    Run r;
    r.axis = "radioButton_2";
    r.ungroup = true;
    run(r);
    const QList<CTipoMeshRec*> made = meshes();
    QCOMPARE(made.size(), 1);
    const RigaGridQObject* row = made.first()->m_rigaGrid.at(0);
    // Row points are in the coordinates of the mesh, so they are mapped to its parent before being
    // compared with the drawn ones.
    const QPolygonF plan = made.first()->mapToParent(row->poly);
    // The middle vertex ends one segment and begins the next, so three vertices make four points.
    const QPolygonF want({drawn.at(0), drawn.at(1), drawn.at(1), drawn.at(2)});
    QCOMPARE(plan.size(), 4);
    for (int k = 0; k < 4; ++k) {
        QVERIFY(std::fabs(plan.at(k).x() - want.at(k).x()) < 1e-9);
        QVERIFY(std::fabs(plan.at(k).y() - want.at(k).y()) < 1e-9);
        QVERIFY(std::fabs(row->zgrid.at(k)) < 1e-9);
    }
}

// The real no control shows is written back as it was read.
void TestDialogSuperRot::reservedCarried()
{
    ParametriSuperRot p;
    p.riservato = 123.5;
    p.parti = 12;
    {
        // The inner block closes the file, so that its content is complete on disk before the
        // dialog reads it.
        QFile file(userFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        p.serialize(out);
    }
    select(addTestRectangle(m_floor, m_w, QRectF(20, -50, 30, 40)));
    run(Run());
    // 12 parts give 13 rows although nothing was typed, so the prepared file really was read; the
    // values read back afterwards come from what OK wrote.
    QCOMPARE(meshes().first()->m_rigaGrid.size(), 13);
    ParametriSuperRot read;
    QDataStream in(readFile(userFile()));
    in.setVersion(_DataStream_);
    QVERIFY(read.deserialize(in));
    QCOMPARE(read.riservato, 123.5);
    QCOMPARE(read.partiUsate, 12);
}

// Cancel must drop an entry that was already completed with Tab: no mesh, no undo step and no
// settings file.
void TestDialogSuperRot::cancelBuildsNothing()
{
    select(addTestRectangle(m_floor, m_w, QRectF(20, -50, 30, 40)));
    ModalWatch watch(DialogSuperRot::staticMetaObject, [&](QDialog* d) {
        type(d, "lineEdit_parti", QStringLiteral("8"));
        QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel),
                          Qt::LeftButton);
    });
    clickInMenu(m_w->ui->actionSuperRot);
    QCOMPARE(watch.shown(), 1);
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!QFile::exists(userFile()));
}

VELTOCAD_TEST_MAIN(TestDialogSuperRot)
#include "tst_dialogsuperrot.moc"
