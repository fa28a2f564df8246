// "Applica Oggetto" from the menu and "Applica Infisso" from the opening
// page in the real window: the library object the file dialog picks is
// fitted into each selected element, or as the frame of each selected
// window, as one undo step; a cancelled dialog or a file with no object
// changes nothing; a new width fits a frame's body again; the plan view
// shows what a fresh render shows.
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "core/globaliunit.h"

#include "core/messagehook.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "filedialoganswer.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "messagerecord.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "plainlengths.h"
#include "scene/applicaoggetto.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "testwall.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// Looks at direct children alone, so the body of a frame is found through the frame and not
// through the floor. With visibleOnly false the hidden ones count too, which shows whether an old
// body was left behind.
QList<CTipoObjRec*> objectsOf(QGraphicsItem* parent, bool visibleOnly = true)
{
    QList<CTipoObjRec*> out;
    for (QGraphicsItem* child : parent->childItems()) {
        auto* o = qgraphicsitem_cast<CTipoObjRec*>(child);
        if (o && (!visibleOnly || o->isVisible()))
            out << o;
    }
    return out;
}

QList<CTipoInfissoRec*> framesOf(CTipoAperturaRec* opening, bool visibleOnly = true)
{
    QList<CTipoInfissoRec*> out;
    for (QGraphicsItem* child : opening->childItems()) {
        // The item is told by its type number, so the static_cast is reached for frames alone.
        if (child->type() == CTipoInfissoRec::Type && (!visibleOnly || child->isVisible()))
            out << static_cast<CTipoInfissoRec*>(child);
    }
    return out;
}

// The rectangle that stands for the object's box, recognised by its AREF value; null if the object
// has none. The tests measure an object by it and not by its drawn lines.
CTipoRetRec* marker(CTipoObjRec* object)
{
    for (QGraphicsItem* child : object->childItems()) {
        auto* r = qgraphicsitem_cast<CTipoRetRec*>(child);
        if (r && r->getAREF() == kAREFRAPP)
            return r;
    }
    return nullptr;
}

// The marker's box in the scene, its sides along the axes.
QRectF markerBox(CTipoObjRec* object)
{
    // A null object or one without a marker gives an empty box. It matches none of the boxes the
    // tests expect, so the check fails with a text instead of a crash.
    CTipoRetRec* r = object ? marker(object) : nullptr;
    return r ? r->mapToScene(r->rect()).boundingRect() : QRectF();
}

// Compares two opposite corners, each within a thousandth of a unit, since fitting goes through
// scaling and the results are not exact.
bool nearRect(const QRectF& a, const QRectF& b)
{
    return QLineF(a.topLeft(), b.topLeft()).length() < 1e-3 && QLineF(a.bottomRight(), b.bottomRight()).length() < 1e-3;
}

// Text for failed checks, such as 100,100 200x80 for a box at (100,100).
QString describe(const QRectF& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

// The window and the library file are made once and shared. init() gives each test a new floor
// with one wall, and the tests add openings to it with window(), choose with select(), start the
// command with run() and compare the view with matchesFreshRender().
class TestApplicaOggettoWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void objectIntoEachSelectedElement();
    void cancelledDialogAddsNothing_data();
    void cancelledDialogAddsNothing();
    void wrongFileSaysSo_data();
    void wrongFileSaysSo();
    void noTargetIsTold_data();
    void noTargetIsTold();
    void frameForTwoWindows();
    void frameReplacesTheOldOne();
    void newWidthRefitsTheBody();
    void widthGripRefitsTheBody();

private:
    // Adds an opening to the test wall that covers start to start + width along it. It leaves no
    // undo step, so the tests still count from 0.
    CTipoAperturaRec* window(double start, double width);
    // Replaces the selection. The items have to be selectable already, or setSelected has no
    // effect on them.
    void select(const QList<QGraphicsItem*>& items);
    // Runs the command from the menu or the page's button, the file dialog
    // answered with path.
    bool run(const QString& command, const QString& path);
    void matchesFreshRender(const QString& step);

    MainWindow* m_w = nullptr;
    // Deletes its folder when the test object goes; it holds the library object and the damaged
    // file.
    QTemporaryDir m_dir;
    QString m_library;
    CTipoLucRec* m_floor = nullptr;
    CTipoMurRec* m_wall = nullptr;
};

void TestApplicaOggettoWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
    // The library object: a marker 100 x 40 solid from 0 to 50 and a
    // segment along its top, written as a user saves one.
    CTipoLucRec* floor = addPointerTestFloor(m_w);
    // Centred on the origin, from -50 to 50 and from -20 to 20. The sides 100 and 40 are what each
    // fitted box is scaled from.
    auto* box = new CTipoRetRec(QRectF(-50, -20, 100, 40), floor);
    box->setMyDocument(m_w);
    // This value makes the rectangle the marker that marker() and the boxes in the tests look for.
    box->setAREF(kAREFRAPP);
    box->setTipo3D(prisma);
    box->setAltezza(50);
    auto* seg = new CTipoSegRec(QLineF(-50, -20, 50, -20), floor, m_w);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_w, {box, seg}, floor, false);
    m_library = m_dir.filePath(QStringLiteral("libreria/infisso.vlto"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("libreria"))));
    QVERIFY(CSerialize::saveLibraryObject(m_library, object, m_w, nullptr));
    // The object drawn here goes with its floor; from now on it exists in the file alone, and each
    // test reads it from there.
    removePointerTestFloor(m_w, floor);
}

void TestApplicaOggettoWindow::init()
{
    m_floor = addPointerTestFloor(m_w);
    usePlainLengths(m_w);
    m_w->selezionaTutto = true;
    // The button for the frame sits on this page, so the page has to be in front for the mouse
    // click in run() to reach it.
    m_w->ui->stackedWidget->setCurrentIndex(kAperturaPanel);
    // The wall runs along the x axis from 0 to 600 and reaches 15 to each side, so its box is
    // (0,-15) with size 600 x 30. The boxes expected in the tests follow from these numbers.
    m_wall = addTestWall(m_floor, m_w, QLineF(0, 0, 600, 0), 15);
    m_wall->setSelectableMovable();
    m_w->view()->centerOn(300, 0);
    // Last, so that building the floor and the wall counts neither as a step nor as a change.
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

void TestApplicaOggettoWindow::cleanup()
{
    // The undo steps, the selection and the window's own selection list can all refer to items of
    // the floor, so they are emptied before the floor is removed.
    m_w->undoStack->clear();
    m_w->scene()->clearSelection();
    m_w->m_list_currentSelection.clear();
    m_w->selezionaTutto = false;
    removePointerTestFloor(m_w, m_floor);
}

CTipoAperturaRec* TestApplicaOggettoWindow::window(double start, double width)
{
    CTipoAperturaRec* o = m_wall->addOpeningNew(start, width, m_w->defaultOpening());
    o->setPortaSI(false);
    // The sill of 85 is the height at which the fitted body is expected later.
    o->setDavanzale(85);
    o->setAltezza(140);
    o->setSelectableMovable();
    // The wall is brought up to date after the opening has its final values.
    m_wall->updateOpening();
    return o;
}

void TestApplicaOggettoWindow::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    // The window keeps a selection list of its own beside the scene's, so it is told once all the
    // items are selected.
    m_w->verificaSelezione(false, false);
}

bool TestApplicaOggettoWindow::run(const QString& command, const QString& path)
{
    // Has to exist before the command starts, since the dialog opens and closes within the click.
    // An empty path answers as a cancelled dialog.
    FileDialogAnswer answer(path);
    if (command == QLatin1String("menu"))
        clickInMenu(m_w->ui->actionApplica_Oggetto);
    else
        QTest::mouseClick(m_w->ui->toolButton_applicaInfisso, Qt::LeftButton);
    // QCOMPARE returns without a value when it fails, which a function returning bool does not
    // allow; the lambda takes that return. The failure is recorded and run() still gives its
    // answer.
    if (answer.seen())
        [&] { QCOMPARE(answer.title, QStringLiteral("Apri oggetto")); }();
    return answer.seen();
}

void TestApplicaOggettoWindow::matchesFreshRender(const QString& step)
{
    // Pending repaints are done first, so the comparison sees what the command itself caused to be
    // drawn.
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("applicaoggetto"), step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// A rectangle 200 x 80 and a wall each get a copy fitted to their box; the
// library object itself is gone; one undo takes both copies away.
void TestApplicaOggettoWindow::objectIntoEachSelectedElement()
{
    auto* rect = new CTipoRetRec(QRectF(100, 100, 200, 80), m_floor);
    rect->setMyDocument(m_w);
    rect->setSelectableMovable();
    select({rect, m_wall});
    // The path starts one folder above the library object, so the check after the command shows
    // that the folder of the chosen file was taken over.
    m_w->setListdefaultPath(pathObjOpen, m_dir.path());
    const int before = objectsOf(m_floor).size();
    QVERIFY(run(QStringLiteral("menu"), m_library));
    QCOMPARE(m_w->listdefaultPath(pathObjOpen), QFileInfo(m_library).absolutePath());
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Applica Oggetto"));
    QVERIFY(m_w->isWindowModified());
    const QList<CTipoObjRec*> made = objectsOf(m_floor);
    QCOMPARE(made.size(), before + 2);
    QStringList boxes;
    // The copies come after the children that were there before, so mid(before) leaves just the
    // new ones.
    for (CTipoObjRec* o : made.mid(before))
        boxes << describe(markerBox(o));
    // Either copy may come first, so each expected box is looked for among all the new objects.
    const auto fitted = [&](const QRectF& r) {
        return std::any_of(made.cbegin() + before, made.cend(), [&r](CTipoObjRec* o) { return nearRect(markerBox(o), r); });
    };
    // The two sides are scaled apart: the marker of 100 x 40 grows by 2 and 2 for the rectangle,
    // and by 6 and 0.75 for the wall, giving 600 x 30.
    QVERIFY2(fitted(QRectF(100, 100, 200, 80)) && fitted(QRectF(0, -15, 600, 30)), qPrintable(boxes.join(" | ")));
    matchesFreshRender(QStringLiteral("applied"));
    m_w->undoStack->undo();
    QCOMPARE(objectsOf(m_floor).size(), before);
    matchesFreshRender(QStringLiteral("undone"));
    m_w->undoStack->redo();
    QCOMPARE(objectsOf(m_floor).size(), before + 2);
}

void TestApplicaOggettoWindow::cancelledDialogAddsNothing_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Applica Oggetto") << "menu";
    QTest::newRow("Applica Infisso") << "button";
}

void TestApplicaOggettoWindow::cancelledDialogAddsNothing()
{
    QFETCH(QString, command);
    CTipoAperturaRec* o = window(100, 120);
    // A window is a valid target for both commands, so the dialog does open and the cancel is what
    // stops them.
    select({o});
    const int children = m_floor->childItems().size();
    QVERIFY(run(command, QString()));
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_floor->childItems().size(), children);
    QVERIFY(!o->infisso());
    QVERIFY(!m_w->isWindowModified());
}

void TestApplicaOggettoWindow::wrongFileSaysSo_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("content"); // "text" or "cut"
    QTest::newRow("object, not an object file") << "menu" << "text";
    QTest::newRow("object, a damaged object file") << "menu" << "cut";
    QTest::newRow("frame, a damaged object file") << "button" << "cut";
}

void TestApplicaOggettoWindow::wrongFileSaysSo()
{
    QFETCH(QString, command);
    QFETCH(QString, content);
    const QString bad = m_dir.filePath(QStringLiteral("errato.vlto"));
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    if (content == QLatin1String("text")) {
        file.write("questo non e' un oggetto\n");
    } else {
        QFile good(m_library);
        // The first half of a good file: it begins like a real object and breaks off, so the
        // failure comes in the middle of reading.
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray all = good.readAll();
        file.write(all.left(all.size() / 2));
    }
    // Closed before the command runs, as written data may still sit in the buffer and the command
    // would read a shorter file.
    file.close();
    CTipoAperturaRec* o = window(100, 120);
    select({o});
    const int children = m_floor->childItems().size();
    QStringList told;
    const MessageHook::Show kept =
        MessageHook::setShow([&told](const MessageHook::Message& m) { told << m.text; });
    // The result is kept and checked after the hook is restored. A failing check returns at once,
    // and the hook would then go on writing into a list that no longer exists.
    const bool seen = run(command, bad);
    MessageHook::setShow(kept);
    QVERIFY(seen);
    QVERIFY2(told.contains(QStringLiteral("Oggetto errato")), qPrintable(told.join(" | ")));
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_floor->childItems().size(), children);
    QVERIFY(!o->infisso());
}

void TestApplicaOggettoWindow::noTargetIsTold_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("message");
    QTest::newRow("Applica Oggetto") << "menu" << "Non ci sono elementi selezionati validi";
    QTest::newRow("Applica Infisso") << "button" << "Non ci sono aperture selezionate";
}

void TestApplicaOggettoWindow::noTargetIsTold()
{
    QFETCH(QString, command);
    QFETCH(QString, message);
    // A circle is no target of either; the wall is none of the frame's.
    select(command == QLatin1String("menu") ? QList<QGraphicsItem*>{} : QList<QGraphicsItem*>{m_wall});
    // Set up before the command, since the message comes while it runs. run() is not used here
    // because no file dialog is expected.
    MessageRecord record;
    if (command == QLatin1String("menu"))
        m_w->ui->actionApplica_Oggetto->trigger();
    else
        QTest::mouseClick(m_w->ui->toolButton_applicaInfisso, Qt::LeftButton);
    QCOMPARE(record.texts(), QStringList{message});
    QCOMPARE(m_w->undoStack->count(), 0);
}

// Two windows each get a fitted frame of their own, in one step.
void TestApplicaOggettoWindow::frameForTwoWindows()
{
    // The windows cover 50 to 170 and 300 to 400, apart from each other and of different widths,
    // so a frame fitted to the wrong one shows in its box.
    CTipoAperturaRec* a = window(50, 120);
    CTipoAperturaRec* b = window(300, 100);
    select({a, b});
    QVERIFY(run(QStringLiteral("button"), m_library));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Applica Infisso"));
    for (CTipoAperturaRec* o : {a, b}) {
        CTipoInfissoRec* frame = o->infisso();
        QVERIFY(frame);
        QCOMPARE(frame->tipo(), int(CTipoInfissoRec::kApplicaInfisso));
        QCOMPARE(framesOf(o), QList<CTipoInfissoRec*>{frame});
        // The frame holds exactly one object, the one it refers to, with no unfitted copy beside
        // it.
        QCOMPARE(objectsOf(frame), QList<CTipoObjRec*>{frame->idOggetto()});
        // The body cannot be picked by itself.
        QVERIFY(!(frame->idOggetto()->flags() & QGraphicsItem::ItemIsSelectable));
        const QLineF axis = o->getAxeScene();
        // The axis may run either way, so its ends are ordered first; the depth is that of the
        // wall, from -15 to 15.
        const QRectF expected(QPointF(qMin(axis.x1(), axis.x2()), -15), QPointF(qMax(axis.x1(), axis.x2()), 15));
        QVERIFY2(nearRect(markerBox(frame->idOggetto()), expected), qPrintable(describe(markerBox(frame->idOggetto()))));
        QCOMPARE(frame->idOggetto()->quotaElemento(), 85.0);
    }
    QVERIFY(a->infisso() != b->infisso());
    matchesFreshRender(QStringLiteral("frames"));
    m_w->undoStack->undo();
    QVERIFY(!a->infisso() && !b->infisso());
    QVERIFY(framesOf(a).isEmpty() && framesOf(b).isEmpty());
    matchesFreshRender(QStringLiteral("frames undone"));
}

// An opening with a parametric frame: the old frame and its body go with
// the step, and come back with its undo.
void TestApplicaOggettoWindow::frameReplacesTheOldOne()
{
    CTipoAperturaRec* o = window(100, 120);
    auto* old = new CTipoInfissoRec(o, m_w);
    old->SetTipo(CTipoInfissoRec::kParametrico);
    o->setInfisso(old);
    // Gives the parametric frame its body, so that there is an old body to be replaced and brought
    // back.
    creaInfisso(o, true);
    QVERIFY(old->idOggetto());
    select({o});
    QVERIFY(run(QStringLiteral("button"), m_library));
    CTipoInfissoRec* frame = o->infisso();
    QVERIFY(frame && frame != old);
    QCOMPARE(frame->tipo(), int(CTipoInfissoRec::kApplicaInfisso));
    QCOMPARE(framesOf(o), QList<CTipoInfissoRec*>{frame});
    // Hiding either the body or its frame is enough, since framesOf() above already shows that the
    // new frame is the one visible.
    QVERIFY(!old->idOggetto()->isVisible() || !old->isVisible());
    matchesFreshRender(QStringLiteral("replaced"));
    m_w->undoStack->undo();
    // The same frame object returns and not a copy, so the undo step has to keep it alive while it
    // is replaced.
    QCOMPARE(o->infisso(), old);
    QVERIFY(old->idOggetto() && old->isVisible() && old->idOggetto()->isVisible());
    QCOMPARE(framesOf(o), QList<CTipoInfissoRec*>{old});
}

// The page's width field makes the opening anew: its fitted body is fitted
// again to the new width, at the same sill.
void TestApplicaOggettoWindow::newWidthRefitsTheBody()
{
    CTipoAperturaRec* o = window(100, 120);
    select({o});
    QVERIFY(run(QStringLiteral("button"), m_library));
    QVERIFY(o->infisso());
    select({o});
    // The page takes its values from the selected opening, so this comes after the selection and
    // before the typing.
    m_w->riempiPannello(kAperturaPanel);
    typeAndEnter(m_w->ui->lineEdit_larghezza_apertura, QStringLiteral("180"));
    const QVector<CTipoAperturaRec*> live = m_wall->getListOpening();
    QCOMPARE(live.size(), 1);
    CTipoAperturaRec* made = live.first();
    // A new width puts a new opening in place of the old one, so pointers to the old opening no
    // longer describe the wall. The old one is kept for the undo.
    QVERIFY(made != o);
    CTipoInfissoRec* frame = made->infisso();
    QVERIFY(frame);
    QCOMPARE(frame->tipo(), int(CTipoInfissoRec::kApplicaInfisso));
    // Hidden objects count here too, so a body left over from the old width would be found even if
    // it is not drawn.
    QCOMPARE(objectsOf(frame, false), QList<CTipoObjRec*>{frame->idOggetto()});
    // The start stays at 100 and the width becomes 180, so the body covers 100 to 280; the undo
    // gives back 100 to 220.
    QVERIFY2(nearRect(markerBox(frame->idOggetto()), QRectF(100, -15, 180, 30)),
             qPrintable(describe(markerBox(frame->idOggetto()))));
    QCOMPARE(frame->idOggetto()->quotaElemento(), 85.0);
    matchesFreshRender(QStringLiteral("wider"));
    m_w->undoStack->undo();
    QCOMPARE(m_wall->getListOpening(), QVector<CTipoAperturaRec*>{o});
    QVERIFY2(nearRect(markerBox(o->infisso()->idOggetto()), QRectF(100, -15, 120, 30)),
             qPrintable(describe(markerBox(o->infisso()->idOggetto()))));
}

// The width grip makes the opening anew as the field does: the fitted body
// follows it, and one undo gives the old one back.
void TestApplicaOggettoWindow::widthGripRefitsTheBody()
{
    CTipoAperturaRec* o = window(100, 100);
    select({o});
    QVERIFY(run(QStringLiteral("button"), m_library));
    CTipoInfissoRec* fitted = o->infisso();
    QVERIFY(fitted);
    // The opening tool is active during the drag and switched off after it, so the next test does
    // not start with it.
    m_w->ui->toolButton_Aperture->setChecked(true);
    m_w->scene()->clearSelection();
    // The selection is empty at this point, so the grips are asked for directly.
    o->addHandles();
    settlePaint();
    // Grip 1 sits on the opening's second end.
    viewPressAt(m_w, QPointF(200, 0));
    // The drag goes in two moves and ends at y 5, off the wall's axis. Only the distance along the
    // wall counts: from 100 to 240 gives a width of 140.
    viewDragTo(m_w, QPointF(210, 5));
    viewDragTo(m_w, QPointF(240, 5));
    viewReleaseAt(m_w, QPointF(240, 5));
    m_w->ui->toolButton_Aperture->setChecked(false);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Modifica larghezza apertura"));
    const QVector<CTipoAperturaRec*> live = m_wall->getListOpening();
    QCOMPARE(live.size(), 1);
    CTipoAperturaRec* made = live.first();
    QVERIFY(qAbs(made->larghezza() - 140) < 1e-3);
    CTipoInfissoRec* frame = made->infisso();
    QVERIFY(frame && frame->idOggetto());
    QCOMPARE(objectsOf(frame, false), QList<CTipoObjRec*>{frame->idOggetto()});
    QVERIFY2(nearRect(markerBox(frame->idOggetto()), QRectF(100, -15, 140, 30)),
             qPrintable(describe(markerBox(frame->idOggetto()))));
    matchesFreshRender(QStringLiteral("grip"));
    m_w->undoStack->undo();
    QCOMPARE(m_wall->getListOpening(), QVector<CTipoAperturaRec*>{o});
    // The old opening comes back with the very frame it had, not with one fitted anew.
    QCOMPARE(o->infisso(), fitted);
}

QTEST_MAIN(TestApplicaOggettoWindow)
#include "tst_applicaoggetto.moc"
