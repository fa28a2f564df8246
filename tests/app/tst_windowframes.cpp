// Frames of doors and windows in the real window: parametric frames for the
// selected openings through the dialog, rebuilt after a new width (the
// opening page's field and the width grip), and the frame's object detached
// by the page's button or the menu, each one undo step whose undo gives the
// old frames back; the plan view shows what a fresh render shows.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogparametriinfissi.h"
#include "core/messagehook.h"
#include "elements/creainfisso.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/recthandle.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "plainlengths.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// The six parameters a frame is built from, and its kind.
struct Parametri
{
    int tipo = 0;
    QRectF laterale, centrale, orizzontale;
    int ante = 0, verticali = 0;
    double aggetto = 0;
    bool operator==(const Parametri& o) const
    {
        return tipo == o.tipo && laterale == o.laterale && centrale == o.centrale && orizzontale == o.orizzontale
               && ante == o.ante && verticali == o.verticali && aggetto == o.aggetto;
    }
};

Parametri parametri(const CTipoInfissoRec* f)
{
    return {f->tipo(),       f->sezioneLaterale(), f->sezioneCebtrale(), f->sezioneOrizzontale(),
            f->numeroAnte(), f->numeroVerticali(), f->aggettoSoglia()};
}

char* toString(const Parametri& p)
{
    return qstrdup(QStringLiteral("kind %1 outer %2x%3 mid %4x%5 bars %6x%7 leaves %8 rows %9 sill %10")
                       .arg(p.tipo)
                       .arg(p.laterale.width())
                       .arg(p.laterale.height())
                       .arg(p.centrale.width())
                       .arg(p.centrale.height())
                       .arg(p.orizzontale.width())
                       .arg(p.orizzontale.height())
                       .arg(p.ante)
                       .arg(p.verticali)
                       .arg(p.aggetto)
                       .toLocal8Bit()
                       .constData());
}

// The frame items under the opening, shown or not.
QList<CTipoInfissoRec*> frameItems(CTipoAperturaRec* opening)
{
    QList<CTipoInfissoRec*> out;
    for (QGraphicsItem* child : opening->childItems()) {
        if (child->type() == CTipoInfissoRec::Type)
            out << static_cast<CTipoInfissoRec*>(child);
    }
    return out;
}

// A frame of the opening's own, built, with every parameter off its default.
CTipoInfissoRec* ownFrame(MainWindow* w, CTipoAperturaRec* opening)
{
    auto* frame = new CTipoInfissoRec(opening, w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    frame->setSezioneLaterale(QRectF(0, 0, 7, 8));
    frame->setSezioneCentrale(QRectF(0, 0, 6, 9));
    frame->setSezioneOrizzontale(QRectF(0, 0, 4, 3));
    frame->setNumeroAnte(3);
    frame->setNumeroVerticali(3);
    frame->setAggeooSoglia(5);
    opening->setInfisso(frame);
    creaInfisso(opening, true);
    return frame;
}


} // namespace

class TestWindowFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void framesForThreeWindows_data();
    void framesForThreeWindows();
    void oneWindowOpensOnItsFrame();
    void cancelBuildsNothing();
    void refusedSectionsKeepTheOldFrame();
    void noOpeningIsTold();
    void widthChangeKeepsEveryParameter();
    void widthGripRebuildsTheFrame();
    void detach_data();
    void detach();
    void pageValueRebuildsTheFrame_data();
    void pageValueRebuildsTheFrame();

private:
    CTipoAperturaRec* window(double start, double width);
    void select(const QList<CTipoAperturaRec*>& openings);
    // Runs the frame command from where, answering its dialog with answer.
    int runCommand(const QString& where, const ModalWatch::Answer& answer);
    void matchesFreshRender(const QString& step);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoMurRec* m_wall = nullptr;
};

void TestWindowFrames::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestWindowFrames::init()
{
    m_floor = addPointerTestFloor(m_w);
    usePlainLengths(m_w);
    m_w->selezionaTutto = true;
    m_w->ui->stackedWidget->setCurrentIndex(kAperturaPanel);
    m_wall = addTestWall(m_floor, m_w, QLineF(0, 0, 600, 0), 15);
    m_wall->setSelectableMovable();
    m_w->view()->centerOn(300, 0);
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

void TestWindowFrames::cleanup()
{
    m_w->undoStack->clear();
    m_w->scene()->clearSelection();
    m_w->m_list_currentSelection.clear();
    m_w->selezionaTutto = false;
    m_w->ui->toolButton_Aperture->setChecked(false);
    removePointerTestFloor(m_w, m_floor);
}

CTipoAperturaRec* TestWindowFrames::window(double start, double width)
{
    CTipoAperturaRec* o = m_wall->addOpeningNew(start, width, m_w->defaultOpening());
    o->setPortaSI(false);
    o->setSelectableMovable();
    m_wall->updateOpening();
    return o;
}

void TestWindowFrames::select(const QList<CTipoAperturaRec*>& openings)
{
    m_w->scene()->clearSelection();
    for (CTipoAperturaRec* o : openings)
        o->setSelected(true);
    m_w->verificaSelezione(false, false);
    m_w->riempiPannello(kAperturaPanel);
}

int TestWindowFrames::runCommand(const QString& where, const ModalWatch::Answer& answer)
{
    ModalWatch watch(DialogParametriInfissi::staticMetaObject, answer);
    if (where == QLatin1String("button"))
        QTest::mouseClick(m_w->ui->toolButton_parametrico, Qt::LeftButton);
    else
        m_w->ui->actionInfissi_finestre->trigger();
    return watch.shown();
}

void TestWindowFrames::matchesFreshRender(const QString& step)
{
    settlePaint();
    const QString mismatch = screenMismatch(m_w->view()->viewport(), QStringLiteral("windowframes"), step);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestWindowFrames::framesForThreeWindows_data()
{
    QTest::addColumn<QString>("where");
    QTest::newRow("page's button") << "button";
    QTest::newRow("menu action") << "action";
}

void TestWindowFrames::framesForThreeWindows()
{
    QFETCH(QString, where);
    const QList<CTipoAperturaRec*> openings{window(40, 100), window(220, 120), window(420, 90)};
    select(openings);
    matchesFreshRender(QStringLiteral("before"));
    QVERIFY(m_w->ui->actionInfissi_finestre->isEnabled());
    const int shown = runCommand(where, [](QDialog* d) {
        auto* outer = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_baseesterno"));
        outer->setText(QStringLiteral("6"));
        outer->setModified(true);
        d->findChild<QSpinBox*>(QStringLiteral("spinBox_numeroante"))->setValue(3);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(shown, 1);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Infisso parametrico"));
    QVERIFY(m_w->modificato());
    QList<CTipoInfissoRec*> frames;
    QList<CTipoObjRec*> objects;
    for (CTipoAperturaRec* o : openings) {
        CTipoInfissoRec* f = o->infisso();
        QVERIFY(f);
        QCOMPARE(f->parentItem(), static_cast<QGraphicsItem*>(o));
        QVERIFY(f->idOggetto() && f->idOggetto()->isVisible());
        Parametri expected{CTipoInfissoRec::kParametrico, QRectF(0, 0, 6, 10), QRectF(0, 0, 10, 10),
                           QRectF(0, 0, 5, 5), 3, 2, 3};
        QCOMPARE(parametri(f), expected);
        QVERIFY(!frames.contains(f) && !objects.contains(f->idOggetto()));
        frames << f;
        objects << f->idOggetto();
        QCOMPARE(frameItems(o), QList<CTipoInfissoRec*>{f});
    }
    // Independent: one frame's change is not another's.
    frames[0]->setNumeroAnte(5);
    QCOMPARE(frames[1]->numeroAnte(), 3);
    frames[0]->setNumeroAnte(3);
    matchesFreshRender(QStringLiteral("built"));

    m_w->undoStack->undo();
    for (int i = 0; i < openings.size(); ++i) {
        QCOMPARE(openings[i]->infisso(), nullptr);
        QVERIFY(!objects[i]->isVisibleTo(m_floor));
    }
    matchesFreshRender(QStringLiteral("undone"));
    m_w->undoStack->redo();
    for (int i = 0; i < openings.size(); ++i) {
        QCOMPARE(openings[i]->infisso(), frames[i]);
        QVERIFY(objects[i]->isVisibleTo(m_floor));
    }
    matchesFreshRender(QStringLiteral("redone"));
}

// The dialog shows the one window's frame; OK replaces that frame, and undo
// gives it back whole, its values as they were.
void TestWindowFrames::oneWindowOpensOnItsFrame()
{
    CTipoAperturaRec* o = window(100, 120);
    CTipoInfissoRec* old = ownFrame(m_w, o);
    CTipoObjRec* oldObject = old->idOggetto();
    QVERIFY(oldObject);
    const Parametri before = parametri(old);
    select({o});
    QStringList shown;
    runCommand(QStringLiteral("button"), [&shown](QDialog* d) {
        for (const char* name : {"lineEdit_baseesterno", "lineEdit_altezzaesterno", "lineEdit_baseverticali",
                                 "lineEdit_altezzaeverticali", "lineEdit_baseorizzontali",
                                 "lineEdit_altezzaorizzontali"})
            shown << d->findChild<QLineEdit*>(QLatin1String(name))->text();
        shown << QString::number(d->findChild<QSpinBox*>(QStringLiteral("spinBox_numeroante"))->value());
        shown << QString::number(
            d->findChild<QSpinBox*>(QStringLiteral("spinBox_numelementiorizzontali"))->value());
        auto* outer = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_baseesterno"));
        outer->setText(QStringLiteral("5"));
        outer->setModified(true);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    QCOMPARE(shown, (QStringList{"7.0", "8.0", "6.0", "9.0", "4.0", "3.0", "3", "3"}));
    CTipoInfissoRec* made = o->infisso();
    QVERIFY(made && made != old);
    Parametri expected = before;
    expected.laterale = QRectF(0, 0, 5, 8);
    QCOMPARE(parametri(made), expected);
    QCOMPARE(parametri(old), before);
    QVERIFY(!oldObject->isVisibleTo(m_floor));
    QCOMPARE(m_w->undoStack->count(), 1);
    matchesFreshRender(QStringLiteral("replaced"));
    m_w->undoStack->undo();
    QCOMPARE(o->infisso(), old);
    QCOMPARE(old->idOggetto(), oldObject);
    QVERIFY(oldObject->isVisibleTo(m_floor));
    QVERIFY(!made->isVisible());
    QCOMPARE(parametri(old), before);
    matchesFreshRender(QStringLiteral("replacement undone"));
}

// Cancel, after a field was typed, leaves every frame and record as it was
// and adds no frame item anywhere.
void TestWindowFrames::cancelBuildsNothing()
{
    CTipoAperturaRec* a = window(40, 100);
    CTipoAperturaRec* b = window(300, 100);
    CTipoInfissoRec* own = ownFrame(m_w, b);
    const Parametri before = parametri(own);
    for (const QList<CTipoAperturaRec*>& selection : {QList<CTipoAperturaRec*>{a, b}, QList<CTipoAperturaRec*>{b}}) {
        select(selection);
        const int shown = runCommand(QStringLiteral("action"), [](QDialog* d) {
            auto* outer = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_baseesterno"));
            outer->setText(QStringLiteral("3"));
            outer->setModified(true);
            QMetaObject::invokeMethod(outer, "editingFinished");
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        });
        QCOMPARE(shown, 1);
        QCOMPARE(frameItems(a), QList<CTipoInfissoRec*>{});
        QCOMPARE(frameItems(b), QList<CTipoInfissoRec*>{own});
        QCOMPARE(b->infisso(), own);
        QCOMPARE(parametri(own), before);
        QCOMPARE(m_w->undoStack->count(), 0);
        QVERIFY(!m_w->modificato());
    }
}

// Sizes leaving no glass are told, and the window keeps the frame it had.
void TestWindowFrames::refusedSectionsKeepTheOldFrame()
{
    CTipoAperturaRec* o = window(100, 60);
    CTipoInfissoRec* own = ownFrame(m_w, o);
    CTipoObjRec* object = own->idOggetto();
    select({o});
    QStringList told;
    const MessageHook::Show show =
        MessageHook::setShow([&told](const MessageHook::Message& m) { told << m.text; });
    ModalWatch watch(DialogParametriInfissi::staticMetaObject, [](QDialog* d) {
        auto* outer = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_baseesterno"));
        outer->setText(QStringLiteral("40"));
        outer->setModified(true);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    m_w->ui->actionInfissi_finestre->trigger();
    MessageHook::setShow(show);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(told.size(), 1);
    QCOMPARE(o->infisso(), own);
    QCOMPARE(own->idOggetto(), object);
    QVERIFY(object->isVisibleTo(m_floor));
    QCOMPARE(frameItems(o), QList<CTipoInfissoRec*>{own});
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestWindowFrames::noOpeningIsTold()
{
    window(40, 100);
    m_wall->setSelected(true);
    m_w->verificaSelezione(false, false);
    MessageRecord record;
    m_w->ui->actionInfissi_finestre->trigger();
    QCOMPARE(record.texts(),
             QStringList{QStringLiteral("Non ci sono aperture selezionate. Seleziona almeno una finestra o una porta")});
    QCOMPARE(m_w->undoStack->count(), 0);
}

// The frame built again for the new width keeps all six parameters, and its
// object stays across the wall where the old one was.
void TestWindowFrames::widthChangeKeepsEveryParameter()
{
    CTipoAperturaRec* o = window(100, 120);
    CTipoInfissoRec* old = ownFrame(m_w, o);
    CTipoObjRec* oldObject = old->idOggetto();
    oldObject->setPosNoSignal(QPointF(oldObject->pos().x(), oldObject->pos().y() + 4));
    const Parametri before = parametri(old);
    select({o});
    typeAndEnter(m_w->ui->lineEdit_larghezza_apertura, QStringLiteral("150"));
    const QVector<CTipoAperturaRec*> live = m_wall->getListOpening();
    QCOMPARE(live.size(), 1);
    CTipoAperturaRec* rebuilt = live.first();
    QVERIFY(rebuilt != o);
    CTipoInfissoRec* frame = rebuilt->infisso();
    QVERIFY(frame && frame != old);
    QCOMPARE(parametri(frame), before);
    QCOMPARE(frameItems(rebuilt), QList<CTipoInfissoRec*>{frame});
    QVERIFY(frame->idOggetto());
    QCOMPARE(frame->idOggetto()->pos(), QPointF(75, oldObject->pos().y()));
    matchesFreshRender(QStringLiteral("wider"));
}

// The width grip rebuilds a parametric frame for the new width as the
// page's field does.
void TestWindowFrames::widthGripRebuildsTheFrame()
{
    m_w->ui->toolButton_Aperture->setChecked(true);
    CTipoAperturaRec* o = window(100, 100);
    CTipoInfissoRec* old = ownFrame(m_w, o);
    const Parametri before = parametri(old);
    o->addHandles();
    settlePaint();
    // Grip 1 sits on the opening's second end.
    viewPressAt(m_w, QPointF(200, 0));
    viewDragTo(m_w, QPointF(210, 5));
    viewDragTo(m_w, QPointF(230, 5));
    viewReleaseAt(m_w, QPointF(230, 5));
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Modifica larghezza apertura"));
    const QVector<CTipoAperturaRec*> live = m_wall->getListOpening();
    QCOMPARE(live.size(), 1);
    CTipoAperturaRec* made = live.first();
    QVERIFY(qAbs(made->larghezza() - 130) < 1e-3);
    CTipoInfissoRec* frame = made->infisso();
    QVERIFY(frame);
    QCOMPARE(parametri(frame), before);
    QCOMPARE(frameItems(made), QList<CTipoInfissoRec*>{frame});
    // Built for the new width: its object stands at the new middle.
    QVERIFY(frame->idOggetto());
    QVERIFY(qAbs(frame->idOggetto()->pos().x() - 65) < 1e-3);
    QVERIFY(qAbs(frame->rect().width() - 130) < 1e-3);
    matchesFreshRender(QStringLiteral("grip"));
    m_w->undoStack->undo();
    QCOMPARE(m_wall->getListOpening(), QVector<CTipoAperturaRec*>{o});
    QCOMPARE(o->infisso(), old);
}

void TestWindowFrames::detach_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("selectOpening");
    QTest::addColumn<bool>("selectObject");
    QTest::addColumn<bool>("detaches");
    QTest::newRow("button, opening selected") << "button" << true << false << true;
    // Reached twice, detached once.
    QTest::newRow("button, opening and its object selected") << "button" << true << true << true;
    QTest::newRow("menu, frame object selected") << "menu" << false << true << true;
    // The menu leaves selected openings alone.
    QTest::newRow("menu, opening selected") << "menu" << true << false << false;
}

void TestWindowFrames::detach()
{
    QFETCH(QString, how);
    QFETCH(bool, selectOpening);
    QFETCH(bool, selectObject);
    QFETCH(bool, detaches);
    CTipoAperturaRec* o = window(100, 120);
    CTipoInfissoRec* frame = ownFrame(m_w, o);
    CTipoObjRec* object = frame->idOggetto();
    const QRectF where = object->sceneBoundingRect();
    const QList<QGraphicsItem*> floorBefore = m_floor->childItems();
    m_w->scene()->clearSelection();
    object->setSelected(selectObject);
    o->setSelected(selectOpening);
    m_w->verificaSelezione(false, false);
    m_w->ui->stackedWidget->setCurrentIndex(kAperturaPanel);
    m_w->riempiPannello(kAperturaPanel);
    if (how == QLatin1String("button"))
        QTest::mouseClick(m_w->ui->pushButton_staccainfisso, Qt::LeftButton);
    else
        clickInMenu(m_w->ui->actionIsoipse);
    if (!detaches) {
        QCOMPARE(o->infisso(), frame);
        QCOMPARE(m_w->undoStack->count(), 0);
        return;
    }
    QCOMPARE(o->infisso(), nullptr);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Stacca infisso"));
    QVERIFY(m_w->modificato());
    QList<CTipoObjRec*> free;
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (!floorBefore.contains(child) && child->type() == CTipoObjRec::Type && child->isVisible())
            free << static_cast<CTipoObjRec*>(child);
    }
    QCOMPARE(free.size(), 1);
    const QRectF now = free.first()->sceneBoundingRect();
    QVERIFY2(qAbs(now.left() - where.left()) < 1e-6 && qAbs(now.top() - where.top()) < 1e-6
                 && qAbs(now.width() - where.width()) < 1e-6 && qAbs(now.height() - where.height()) < 1e-6,
             "the detached object moved");
    QVERIFY(free.first()->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!object->isVisibleTo(m_floor));
    matchesFreshRender(QStringLiteral("detached"));
    m_w->undoStack->undo();
    QCOMPARE(o->infisso(), frame);
    QCOMPARE(frame->idOggetto(), object);
    QVERIFY(object->isVisibleTo(m_floor));
    QVERIFY(!free.first()->isVisible());
    matchesFreshRender(QStringLiteral("detach undone"));
}

void TestWindowFrames::pageValueRebuildsTheFrame_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::newRow("height") << "lineEdit_altezza_apertura" << "180";
    QTest::newRow("sill") << "lineEdit_soglia_apertura" << "60";
}

// A value typed on the opening page builds the window's parametric frame
// again for it, with every parameter, in the value's own undo step.
void TestWindowFrames::pageValueRebuildsTheFrame()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    CTipoAperturaRec* o = window(100, 120);
    CTipoInfissoRec* old = ownFrame(m_w, o);
    const Parametri before = parametri(old);
    const QRectF oldBox = old->idOggetto()->sceneBoundingRect();
    const double oldHeight = old->idOggetto()->altezza();
    const double oldLevel = old->idOggetto()->quotaElemento();
    select({o});
    auto* edit = m_w->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    typeAndEnter(edit, typed);
    QCOMPARE(m_w->undoStack->count(), 1);
    CTipoInfissoRec* frame = o->infisso();
    QVERIFY(frame && frame != old && frame->idOggetto());
    QCOMPARE(parametri(frame), before);
    QCOMPARE(frameItems(o).size(), 2);
    QVERIFY(!old->isVisible() || !old->idOggetto()->isVisible());
    // Built for the new value: its body is not the old one's.
    QVERIFY(frame->idOggetto()->altezza() != oldHeight || frame->idOggetto()->quotaElemento() != oldLevel
            || frame->idOggetto()->sceneBoundingRect() != oldBox);
    matchesFreshRender(QStringLiteral("page ") + field);
    m_w->undoStack->undo();
    QCOMPARE(o->infisso(), old);
    QVERIFY(old->isVisible() && old->idOggetto()->isVisible());
    QVERIFY(!frame->isVisible());
    m_w->undoStack->redo();
    QCOMPARE(o->infisso(), frame);
}

QTEST_MAIN(TestWindowFrames)
#include "tst_windowframes.moc"
