// The extrusion generator in the real window: the selected outlines swept
// into meshes and caps, their place in height, the one undo step that gives
// the outlines back, and the selections and values it refuses.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/dialogestrusione.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/tipopolyrec.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Ctrl+A selects the old content so that the first typed key replaces it. The QVERIFY leaves only
// this helper when the field is not found; the caller goes on.
void type(QDialog* dialog, const char* name, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Clicks only when the state differs. The dialog may open with switches remembered from an earlier
// run, and an unconditional click would then turn a wanted one off.
void setBox(QDialog* dialog, const char* name, bool on)
{
    auto* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
    // The click lands half the box's height in from the left edge, on the tick square: a box 20
    // high is clicked at (10, 10). The middle of a wide box could fall on empty space, where Qt
    // ignores the click.
    if (box->isChecked() != on)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void clickOk(QDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The file where the dialog keeps its switches. init() removes it, so its presence after a run
// shows that this run wrote it.
QString userFile()
{
    return CartelleImpostazioni::fileUtente(ESTRUSION_SAVE);
}

// One set of answers for the dialog. The numbers are strings because run() types them. The
// defaults sweep an outline 100 deep at slope 0 with caps, so each closed outline gives three
// separate elements.
struct Run
{
    QString depth = QStringLiteral("100");
    QString slope = QStringLiteral("0");
    QString height = QStringLiteral("0");
    bool caps = true;
    bool rotated = false;
    bool grouped = false;
    bool smooth = false;
};

// The outline's points in floor coordinates.
QPolygonF outline(CTipoSolSpezRec* p)
{
    return p->mapToParent(p->polygon());
}

} // namespace

// All tests share one main window, while init() gives each a fresh floor, an empty undo stack and
// no remembered switches. A test draws its outlines, calls run() to answer the dialog, then looks
// at built() for what appeared on the floor, at m_messages for refusals and at the undo stack for
// the steps taken.
class TestDialogEstrusione : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void rectangle();
    void groupedAtHeight();
    void vertical();
    void rotatedProfile();
    void capsOff();
    void nothingUsable_data();
    void nothingUsable();
    void pastTheMeasures();
    void depthZero();
    void longProfile();
    void facesArePlanar_data();
    void facesArePlanar();
    void switchesRemembered();

private:
    CTipoSolSpezRec* rect(double x0, bool select = true);
    QList<QGraphicsItem*> built() const;
    void run(const Run& r);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // What a test drew itself. built() leaves these out, so anything drawn without rect() has to
    // be added here by hand.
    QList<QGraphicsItem*> m_sources;
    QStringList m_messages;
    // The handler that was in place before the tests, put back by cleanupTestCase().
    MessageHook::Show m_show;
};

void TestDialogEstrusione::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    // Collects message texts in m_messages instead of showing boxes that would wait for an answer.
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogEstrusione::cleanupTestCase()
{
    // The installed lambda captures this object, so it is taken out before the object goes away.
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestDialogEstrusione::init()
{
    QFile::remove(userFile());
    m_floor = addPointerTestFloor(m_w);
    // Cleared after the floor is added, so that count() in a test covers only what the test itself
    // did.
    m_w->undoStack->clear();
    m_messages.clear();
    // A window opened by a test installs its own boxes.
    MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
    m_sources.clear();
}

void TestDialogEstrusione::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

// A closed 100 x 50 rectangle standing on the floor's x axis.
CTipoSolSpezRec* TestDialogEstrusione::rect(double x0, bool select)
{
    auto* p = new CTipoSolSpezRec(m_floor, m_w);
    // Plan y grows downwards, so the outline reaches to y = -50, which the extrusion turns into
    // height 50. For x0 = 200 the corners are (200, 0), (300, 0), (300, -50) and (200, -50).
    p->setPolygon(QPolygonF({QPointF(x0, 0), QPointF(x0 + 100, 0), QPointF(x0 + 100, -50), QPointF(x0, -50)}));
    p->aggiornaPos();
    p->createSelectionPolygon();
    // Has to come before setSelected(), since Qt ignores selection on an item that is not
    // selectable.
    p->setSelectableMovable();
    if (select)
        p->setSelected(true);
    m_sources << p;
    return p;
}

// The visible, undeleted elements on the floor that the test did not draw. They come in the
// stacking order of childItems(), and the tests rely on that order when they pick the mesh by its
// index.
QList<QGraphicsItem*> TestDialogEstrusione::built() const
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (element && !element->deleted() && child->isVisible() && !m_sources.contains(child))
            out << child;
    }
    return out;
}

// Answers the dialog through its own widgets. Every switch is set explicitly, so the outcome does
// not depend on the state the dialog opens with.
void TestDialogEstrusione::run(const Run& r)
{
    settlePaint();
    // The watch is set up before the menu click, because the modal dialog has to be filled in and
    // closed while that click is still being handled.
    ModalWatch watch(DialogEstrusione::staticMetaObject, [&](QDialog* d) {
        type(d, "lineEdit_profonditaestrusione", r.depth);
        type(d, "lineEdit_pendenza", r.slope);
        type(d, "lineEdit_quotasulpiano", r.height);
        setBox(d, "checkBox_chiusuraestremita", r.caps);
        setBox(d, "checkBox_ruotaestrusione", r.rotated);
        setBox(d, "checkBox_raggruppa", r.grouped);
        setBox(d, "checkBox_smussa", r.smooth);
        clickOk(d);
    });
    clickInMenu(m_w->ui->actionEstrusione);
    QCOMPARE(watch.shown(), 1);
}

void TestDialogEstrusione::rectangle()
{
    CTipoSolSpezRec* source = rect(0);
    run(Run());
    const QList<QGraphicsItem*> items = built();
    // In order: the start cap, the swept mesh and the end cap.
    QCOMPARE(items.size(), 3);
    auto* start = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(0));
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(items.at(1));
    auto* end = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(2));
    QVERIFY(start && mesh && end);
    QCOMPARE(mesh->m_rigaGrid.size(), 2);
    const QPolygonF row0 = mesh->mapToParent(mesh->m_rigaGrid.at(0)->poly);
    const QPolygonF row1 = mesh->mapToParent(mesh->m_rigaGrid.at(1)->poly);
    // The mesh row closes the ring by repeating its first point, so four corners give five points.
    QCOMPARE(row0.size(), 5);
    QCOMPARE(row0.first(), row0.last());
    // The profile stands upright on y = 0. At slope 0 the second row is the first one moved by the
    // depth, 100 towards negative y, with the heights unchanged.
    for (int k = 0; k < 5; ++k) {
        QCOMPARE(row0.at(k).y(), 0.0);
        QCOMPARE(row1.at(k), row0.at(k) + QPointF(0, -100));
        QCOMPARE(mesh->m_rigaGrid.at(1)->zgrid.at(k), mesh->m_rigaGrid.at(0)->zgrid.at(k));
    }
    // Heights are the outline's plan y with the sign turned: 0, 0, -50, -50, 0 become 0, 0, 50,
    // 50, 0.
    QCOMPARE(mesh->m_rigaGrid.at(0)->zgrid, (QVector<double>{0, 0, 50, 50, 0}));
    // The start cap in ring order, the end cap reversed.
    QCOMPARE(start->mz, (QVector<qreal>{0, 0, 50, 50}));
    QCOMPARE(end->mz, (QVector<qreal>{50, 50, 0, 0}));
    // Reversed, the end cap begins with the outline's last corner (0, -50), which stands at height
    // 50 over (0, -100). The opposite order makes the two caps face opposite ways.
    QCOMPARE(outline(end).first(), QPointF(0, -100));
    // Starts above any height in the drawing, so the first element always replaces it.
    double lowest = 1e99;
    for (QGraphicsItem* item : items)
        lowest = std::min(lowest, double(dynamic_cast<CTipiElementi*>(item)->minZ()));
    QCOMPARE(lowest, 0.0);
    QVERIFY(!source->isVisible());
    // The three new elements and the hiding of the outline make up a single step, so one undo has
    // to reverse them all.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Estrusione"));
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("estrusione"), QStringLiteral("built")).isEmpty(),
             "built");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
    QVERIFY(source->isVisible() && !source->deleted());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("estrusione"), QStringLiteral("undone")).isEmpty(),
             "undone");
    m_w->undoStack->redo();
    QCOMPARE(built().size(), 3);
    QVERIFY(!source->isVisible());
}

void TestDialogEstrusione::groupedAtHeight()
{
    rect(0);
    Run r;
    r.grouped = true;
    r.height = QStringLiteral("50");
    run(r);
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 1);
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(items.first());
    QVERIFY(object);
    // The typed height becomes the elevation of the group, while minZ() stays 0 because it does
    // not include that elevation.
    QCOMPARE(object->quotaElemento(), 50.0);
    QCOMPARE(object->minZ(), 0.0);
    QCOMPARE(object->listItem().size(), 3);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("estrusione"), QStringLiteral("grouped")).isEmpty(),
             "grouped");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
}

void TestDialogEstrusione::vertical()
{
    rect(0);
    Run r;
    r.slope = QStringLiteral("90");
    run(r);
    // value() gives a null pointer when too few elements were built, so the QVERIFY below fails
    // instead of at() running past the end of the list.
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(built().value(1));
    QVERIFY(mesh);
    // At slope 90 the whole depth goes into height: the plan shift is 100 * cos 90° and the rise
    // 100 * sin 90° = 100. The cosine is not exactly 0 in floating point, hence the tolerance of
    // 1e-9.
    for (int k = 0; k < 5; ++k) {
        QVERIFY(std::fabs(mesh->m_rigaGrid.at(1)->poly.at(k).y() - mesh->m_rigaGrid.at(0)->poly.at(k).y()) < 1e-9);
        QCOMPARE(mesh->m_rigaGrid.at(1)->poly.at(k).x(), mesh->m_rigaGrid.at(0)->poly.at(k).x());
        QVERIFY(std::fabs(mesh->m_rigaGrid.at(1)->zgrid.at(k) - mesh->m_rigaGrid.at(0)->zgrid.at(k) - 100) < 1e-9);
    }
}

void TestDialogEstrusione::rotatedProfile()
{
    rect(0);
    Run r;
    r.slope = QStringLiteral("30");
    r.rotated = true;
    run(r);
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(built().value(1));
    QVERIFY(mesh);
    const QPolygonF row0 = mesh->mapToParent(mesh->m_rigaGrid.at(0)->poly);
    // Plan y of the closed ring as rect() draws it. With the profile tilted by 30°, the corner at
    // -50 moves to y = -50 * sin 30° = -25, and its height differs from the first point's by -50 *
    // cos 30°, about -43.3.
    const QVector<double> y{0, 0, -50, -50, 0};
    const double s = std::sin(M_PI / 6);
    const double c = std::cos(M_PI / 6);
    for (int k = 0; k < 5; ++k) {
        QVERIFY(std::fabs(row0.at(k).y() - s * y.at(k)) < 1e-9);
        // Heights follow z0 + cos 30° y, whatever the shift that puts the
        // lowest point on the floor.
        const double dz = mesh->m_rigaGrid.at(0)->zgrid.at(k) - mesh->m_rigaGrid.at(0)->zgrid.at(0);
        QVERIFY(std::fabs(dz - c * y.at(k)) < 1e-9);
    }
}

void TestDialogEstrusione::capsOff()
{
    rect(0);
    rect(200);
    Run r;
    r.caps = false;
    run(r);
    const QList<QGraphicsItem*> items = built();
    // Without caps each of the two outlines gives just its mesh.
    QCOMPARE(items.size(), 2);
    for (QGraphicsItem* item : items)
        QVERIFY(qgraphicsitem_cast<CTipoMeshRec*>(item));
}

void TestDialogEstrusione::nothingUsable_data()
{
    QTest::addColumn<bool>("wall");
    QTest::newRow("a wall") << true;
    QTest::newRow("a text") << false;
}

void TestDialogEstrusione::nothingUsable()
{
    QFETCH(bool, wall);
    QGraphicsItem* item = nullptr;
    if (wall) {
        item = addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0));
    } else {
        auto* text = new CTipoTxtRec(m_floor, m_w);
        text->setPlainText(QStringLiteral("Ciao"));
        item = text;
    }
    m_sources << item;
    // Set directly on the item so that setSelected() takes effect for walls and texts alike; the
    // check that follows makes sure the dialog really meets a selection.
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setSelected(true);
    QVERIFY(item->isSelected());
    // A usable outline that is not selected. The run must not fall back on it when the selection
    // holds nothing it can sweep.
    rect(400, false);
    run(Run());
    QCOMPARE(m_messages, QStringList{QStringLiteral("Elementi selezionati non validi.\n")});
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    // A refused run does not store its switches either.
    QVERIFY(!QFile::exists(userFile()));
}

// Surfaces a drawing could not keep are refused; the outline stays.
void TestDialogEstrusione::pastTheMeasures()
{
    CTipoSolSpezRec* source = rect(0);
    Run r;
    r.depth = QStringLiteral("2000000000");
    run(r);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Estrusione oltre le misure del disegno")});
    QVERIFY(built().isEmpty());
    // The refusal pushes nothing, so there is no empty step for the user to undo.
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(source->isVisible() && !source->deleted());
}

void TestDialogEstrusione::depthZero()
{
    rect(0);
    Run r;
    r.depth = QStringLiteral("0");
    run(r);
    const QList<QGraphicsItem*> items = built();
    // With no depth there is nothing to sweep: a single upright face replaces the mesh and its two
    // caps, although caps are switched on.
    QCOMPARE(items.size(), 1);
    auto* face = qgraphicsitem_cast<CTipoSolSpezRec*>(items.first());
    QVERIFY(face);
    // Upright in the plane of the floor's x axis.
    for (const QPointF& p : outline(face))
        QCOMPARE(p.y(), 0.0);
    QCOMPARE(face->mz, (QVector<qreal>{0, 0, 50, 50}));
    // Seen in plan the face is only a line, as all its y are 0, yet splitting it must still give
    // at least one face.
    CSpliFace faces(2, false);
    faces.splitToFace(face, false);
    QVERIFY(!faces.facce().isEmpty());
}

void TestDialogEstrusione::longProfile()
{
    auto* p = new CTipoSolSpezRec(m_floor, m_w);
    QPolygonF wave;
    // A wave of 1500 points with y between -30 and -10, one unit apart in x.
    for (int k = 0; k < 1500; ++k)
        wave << QPointF(k, -20 - 10 * std::sin(k / 30.0));
    // An open outline gets no repeated closing point, so the mesh rows keep exactly 1500 points,
    // where a closed rectangle goes from 4 to 5.
    p->setChiuso(false);
    p->setPolygon(wave);
    p->aggiornaPos();
    p->createSelectionPolygon();
    p->setSelectableMovable();
    p->setSelected(true);
    m_sources << p;
    Run r;
    r.caps = false;
    run(r);
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(built().value(0));
    QVERIFY(mesh);
    QCOMPARE(mesh->m_rigaGrid.at(0)->poly.size(), 1500);
    QCOMPARE(mesh->m_rigaGrid.at(1)->poly.size(), 1500);
}

void TestDialogEstrusione::facesArePlanar_data()
{
    QTest::addColumn<QString>("slope");
    QTest::addColumn<bool>("rotated");
    QTest::newRow("flat") << "0" << false;
    QTest::newRow("tilted profile") << "30" << true;
    QTest::newRow("sloped sweep") << "45" << false;
}

// Splits each built element into faces and checks that the corners of every face lie in one plane,
// for a flat sweep, a tilted profile and a sloped sweep.
void TestDialogEstrusione::facesArePlanar()
{
    QFETCH(QString, slope);
    QFETCH(bool, rotated);
    rect(0);
    Run r;
    r.slope = slope;
    r.rotated = rotated;
    run(r);
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 3);
    for (QGraphicsItem* item : items) {
        CSpliFace faces(2, false);
        faces.splitToFace(dynamic_cast<CTipiElementi*>(item), false);
        QVERIFY(!faces.facce().isEmpty());
        for (const tipoPolyRec& f : faces.facce()) {
            // qtVert holds the heights that go with the polygon's corners. They are checked to be
            // finite first, since a planarity result from NaN or infinite heights would mean
            // nothing.
            for (double z : f.qtVert)
                QVERIFY(std::isfinite(z));
            QVERIFY(CSpliFace::isPolygon3DPlanar(QPolygonF(f.polygon()), f.qtVert));
        }
    }
}

void TestDialogEstrusione::switchesRemembered()
{
    rect(0);
    Run r;
    r.smooth = true;
    r.rotated = false;
    run(r);
    QVERIFY(QFile::exists(userFile()));
    // Both start as the opposite of what is expected, so the test fails if the second dialog never
    // opens and nothing is read.
    bool smooth = false, rotated = true;
    ModalWatch watch(DialogEstrusione::staticMetaObject, [&](QDialog* d) {
        smooth = d->findChild<QCheckBox*>(QStringLiteral("checkBox_smussa"))->isChecked();
        rotated = d->findChild<QCheckBox*>(QStringLiteral("checkBox_ruotaestrusione"))->isChecked();
        // The second dialog is only read and then dismissed, so it builds nothing.
        d->reject();
    });
    clickInMenu(m_w->ui->actionEstrusione);
    QVERIFY(smooth);
    QVERIFY(!rotated);
}

VELTOCAD_TEST_MAIN(TestDialogEstrusione)
#include "tst_dialogestrusione.moc"
