// The rectangle page of the element panel, its slots, the property copy and
// the rectangle tool of the scene.
#include "elements/ctiporetrec.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QDial>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QStackedWidget>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "scene/scene.h"
#include "modalanswer.h"
#include "plainlengths.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"
#include "ui_mainwindow.h"
#include "undorecord.h"

namespace {

// Looks at direct children only and skips hidden ones, so a rectangle that an undo merely hides
// counts the same as one taken off the floor.
QList<CTipoRetRec*> rectsOf(const QGraphicsItem* floor)
{
    QList<CTipoRetRec*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* r = qgraphicsitem_cast<CTipoRetRec*>(child); r && r->isVisible())
            out.append(r);
    }
    return out;
}

} // namespace

// Each test sets elements or the default rectangle first, then calls riempiPannello() and reads
// the widgets or signals an edit through them. With a rectangle selected the page stands for it;
// with none it stands for the window's default rectangle. The default is also what the drawing
// tool copies from, so shownRectangle and pageEdits put it back from its bytes, and drawingByDrag
// resets the two values it changes.
class TestCTipoRetRecPanel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void shownRectangle_data();
    void shownRectangle();
    void severalRectanglesClearTheMeasures();
    void dialOfRectangleAndCircle_data();
    void dialOfRectangleAndCircle();
    void fillingOnlyDisplays();
    void selectionRaisesAndGivesBackTheZ();
    void pasteTakesStyleOnly();
    void pageEdits_data();
    void pageEdits();
    void drawingByDrag_data();
    void drawingByDrag();
    void drawingByTwoClicks();

private:
    CTipoRetRec* rectangle(const QRectF& r);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoRetRecPanel::init()
{
    m_floor = m_fixture.begin();
    MainWindow* w = m_fixture.window();
    // Lets every kind of element through the selection filter, so that setSelected() takes effect
    // in the tests below.
    w->selezionaTutto = true;
    w->setFileVersion(serieDocumento);
    // The expected texts are literals such as "200.0" and "-30.0", so lengths and angles must be
    // formatted plainly before a page is filled.
    usePlainLengths(w);
    usePlainFigures(w->FormatAngle());
}

// Runs after a failed test as well, when the test function has returned early, so the drawing mode
// and the scene mode are put back here and not in the tests. The window is still needed for that,
// hence end() comes last.
void TestCTipoRetRecPanel::cleanup()
{
    MainWindow* w = m_fixture.window();
    w->selezionaTutto = false;
    w->modoDisegno = false;
    w->scene()->sceneMode = kNoMode;
    m_fixture.end();
}

// Needs the floor that init() opened, so it can be called from a running test only.
CTipoRetRec* TestCTipoRetRecPanel::rectangle(const QRectF& r)
{
    return addTestRectangle(m_floor, m_fixture.window(), r);
}

// The shown angle has its sign turned, because scene angles grow clockwise. The base is the
// rectangle's width of 200 times its scale. Row 0 of the kind list is the flat rectangle, 1 the
// box and 2 the pyramid; the stacked page is 0 for the solids and 1 for the flat one.
void TestCTipoRetRecPanel::shownRectangle_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("scaleX");
    QTest::addColumn<int>("solid");
    QTest::addColumn<QString>("angleText");
    QTest::addColumn<int>("dial");
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("page");
    // The dial gets 30 - 90 = -60, which a whole turn brings to 300.
    QTest::newRow("rotated pyramid") << true << 30.0 << 1.0 << int(piramide) << "-30.0" << 300 << "200.0" << 2
                                     << 0;
    // The scale works along x alone: 200 * 2 gives the base 400.0, while the height stays 100.0 as
    // in the other rows.
    QTest::newRow("scaled box") << true << 0.0 << 2.0 << int(prisma) << "0.0" << 270 << "400.0" << 1 << 0;
    QTest::newRow("default, flat") << false << 0.0 << 1.0 << int(dueDim) << "0.0" << 270 << "200.0" << 0 << 1;
}

void TestCTipoRetRecPanel::shownRectangle()
{
    QFETCH(bool, selected);
    QFETCH(double, angle);
    QFETCH(double, scaleX);
    QFETCH(int, solid);
    QFETCH(QString, angleText);
    QFETCH(int, dial);
    QFETCH(QString, base);
    QFETCH(int, row);
    QFETCH(int, page);
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoRetRec* def = w->defaultRect();
    // Taken before anything is written into the default, as the last block of the test reads it
    // back.
    const QByteArray before = elementBytes(def);
    CTipoRetRec* shown = selected ? rectangle(QRectF(-100, -50, 200, 100)) : def;
    if (!selected)
        def->setRect(QRectF(-100, -50, 200, 100));
    // The left factor is applied first in Qt, so the scale acts along the rectangle's own base
    // before the turn and the base does not depend on the angle.
    shown->setTransform(QTransform::fromScale(scaleX, 1) * QTransform().rotate(angle));
    shown->setTipo3D(tipoSolido(solid));
    shown->setQuota(12);
    shown->setTipologia(solid == dueDim ? 5 : 0);
    ui->materiali->setCurrentIndex(0);
    if (selected)
        shown->setSelected(true);
    // Called once the properties and the selection are in place, since the checks read what this
    // fill writes.
    w->riempiPannello(kRettangoloPanel);
    QCOMPARE(ui->lineEditAngoloRotazione->text(), angleText);
    QCOMPARE(ui->dial_Rotazione->value(), dial);
    QCOMPARE(ui->lineEditBase->text(), base);
    QCOMPARE(ui->lineEditAltezza->text(), QStringLiteral("100.0"));
    QCOMPARE(ui->lineEditQuotaR->text(), QStringLiteral("12.0"));
    QCOMPARE(ui->comboBoxRettangolo->currentIndex(), row);
    QCOMPARE(ui->stackedWidget_Rettangolo->currentIndex(), page);
    QCOMPARE(ui->comboBox_tipologia_rettangoli->currentIndex(), shown->tipologia());
    QCOMPARE(ui->tiposelezione_poligoni_5->text(), selected ? w->stSingolo : QStringLiteral("predefinito"));
    // Guards the next check: itemText(12) gives an empty text when the list has no row 12.
    QVERIFY(ui->comboBox_computazione->count() > 12);
    QCOMPARE(ui->comboBox_computazione->itemText(12), QStringLiteral("Contenuto"));
    // Only the rows without a selection wrote into the default. The stream version is set before
    // reading, because QDataStream lays out types according to it.
    if (!selected) {
        QDataStream in(before);
        in.setVersion(_DataStream_);
        def->deserialize(in);
    }
}

// Worked through: 0 gives -90 and so 270; -0.5 gives -90.5, then 269.5, cut to 269; -100.5 gives
// -190.5, then 169.5, cut to 169. The whole turn is the hard case: an angle a hair under 360
// leaves a hair under 270, and a bare truncation would show 269 where 270 is wanted.
void TestCTipoRetRecPanel::dialOfRectangleAndCircle_data()
{
    QTest::addColumn<bool>("circle");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("dial");
    // The angle less 90, brought into a turn, then truncated.
    for (bool circle : {false, true}) {
        const char* kind = circle ? "circle" : "rectangle";
        QTest::addRow("%s, unturned", kind) << circle << 0.0 << 270;
        QTest::addRow("%s, 30", kind) << circle << 30.0 << 300;
        QTest::addRow("%s, half a degree back", kind) << circle << -0.5 << 269;
        QTest::addRow("%s, 100.5 back", kind) << circle << -100.5 << 169;
        // A whole turn read back from the transform falls a hair short.
        QTest::addRow("%s, a whole turn", kind) << circle << 360.0 << 270;
    }
}

// The rectangle and the circle pages set the rotation dial by one rule.
void TestCTipoRetRecPanel::dialOfRectangleAndCircle()
{
    QFETCH(bool, circle);
    QFETCH(double, angle);
    QFETCH(int, dial);
    MainWindow* w = m_fixture.window();
    QGraphicsItem* item = nullptr;
    if (circle) {
        // Equal radii make the ellipse a circle, 80 across and centred on its own origin.
        auto* e = new CTipoEllisseRec(-40, -40, 80, 80, m_floor);
        e->setMyDocument(w);
        e->setRadius(40);
        e->setRadius2(40);
        // Without this flag Qt ignores setSelected(), and the page would be filled from the
        // default.
        e->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item = e;
    } else {
        item = rectangle(QRectF(-100, -50, 200, 100));
    }
    // A whole turn made of three thirds, as repeated turns make it.
    item->setTransform(angle == 360 ? QTransform().rotate(120).rotate(120).rotate(120) : QTransform().rotate(angle));
    item->setSelected(true);
    w->riempiPannello(circle ? kCerchioPanel : kRettangoloPanel);
    QCOMPARE(w->ui->dial_Rotazione->value(), dial);
}

// With more than one rectangle selected no single measure holds, so the fields go empty and the
// dial, the slider and the check box fall back to neutral values.
void TestCTipoRetRecPanel::severalRectanglesClearTheMeasures()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoRetRec* a = rectangle(QRectF(0, 0, 10, 10));
    CTipoRetRec* b = rectangle(QRectF(50, 0, 10, 10));
    // Alone, this one would put the dial at 45 - 90 + 360 = 315, so the 270 expected below is not
    // read from it.
    b->setTransform(QTransform().rotate(45));
    a->setSelected(true);
    b->setSelected(true);
    w->riempiPannello(kRettangoloPanel);
    QCOMPARE(ui->tiposelezione_poligoni_5->text(), w->stSelezione);
    QVERIFY(ui->lineEditBase->text().isEmpty());
    QVERIFY(ui->lineEditAltezzaR->text().isEmpty());
    QCOMPARE(ui->dial_Rotazione->value(), 270);
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 100);
    QVERIFY(!ui->checkBoxCollegati_2->isChecked());
    // Leaving the emptied fields asks nothing and changes nothing.
    const QRectF before = b->rect();
    // Creating and selecting may have marked the document; from here on only the two signals below
    // can.
    w->setWindowModified(false);
    // Has to be in place before the signals, so that a message box coming up during them is noted
    // by seen().
    ModalAnswer answer(QMessageBox::Ok);
    // No text is typed and no modified flag is set, unlike in pageEdits, which calls
    // setModified(true) before it emits.
    emit ui->lineEditBase->editingFinished();
    emit ui->lineEditAltezzaR->editingFinished();
    QVERIFY(!answer.seen());
    QCOMPARE(b->rect(), before);
    // The test never sets this height: 100.0 is what the rectangle came with, and an empty field
    // must not turn it into 0.
    QCOMPARE(b->altezza(), 100.0);
    QVERIFY(!w->isWindowModified());
}

// Compares the serialized bytes of the selected rectangle and of the default around one fill, so a
// change to any stored property shows, not just to those the page displays.
void TestCTipoRetRecPanel::fillingOnlyDisplays()
{
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoRetRec* box = rectangle(QRectF(0, 0, 10, 10));
    box->setTipo3D(prisma);
    box->setTipologia(6);
    box->setCollegaDimensioni(true);
    box->setBordiVisibili(false);
    box->setSelected(true);
    // The page shows something else before: each widget the filling sets
    // would signal an edit.
    {
        // The blockers hold for this scope only: the presets must not count as edits, yet the
        // signals have to be live again when the page is filled.
        const QSignalBlocker b1(ui->comboBoxRettangolo);
        const QSignalBlocker b2(ui->comboBox_tipologia_rettangoli);
        const QSignalBlocker b3(ui->checkBoxCollegati_2);
        const QSignalBlocker b4(ui->checkBox_bordovisibileRettangolo);
        // Each preset is the opposite of the box's value: kind 0 against 1, typology 0 against 6,
        // unlinked against linked, borders on against off. A widget that is already right would
        // not signal, and the test would prove nothing.
        ui->comboBoxRettangolo->setCurrentIndex(0);
        ui->comboBox_tipologia_rettangoli->setCurrentIndex(0);
        ui->checkBoxCollegati_2->setChecked(false);
        ui->checkBox_bordovisibileRettangolo->setChecked(true);
    }
    const QByteArray boxBefore = elementBytes(box);
    const QByteArray defBefore = elementBytes(w->defaultRect());
    w->setWindowModified(false);
    w->riempiPannello(kRettangoloPanel);
    // Shows first that the fill did move the widgets, from 0 to 1 and from 0 to 6; unchanged bytes
    // mean something only then.
    QCOMPARE(ui->comboBoxRettangolo->currentIndex(), 1);
    QCOMPARE(ui->comboBox_tipologia_rettangoli->currentIndex(), 6);
    QCOMPARE(elementBytes(box), boxBefore);
    QCOMPARE(elementBytes(w->defaultRect()), defBefore);
    QVERIFY(!w->isWindowModified());
}

void TestCTipoRetRecPanel::selectionRaisesAndGivesBackTheZ()
{
    CTipoRetRec* r = rectangle(QRectF(0, 0, 10, 10));
    // The many decimals matter. Near 1e6 neighbouring doubles lie about 1.2e-10 apart, so adding a
    // lift of that size and subtracting it again can lose more than the relative 1e-12 that
    // QCOMPARE allows.
    r->setZValue(12.3456789);
    r->setSelected(true);
    QVERIFY(r->zValue() > 100000);
    r->setSelected(false);
    QCOMPARE(r->zValue(), 12.3456789);
}

// Source and target differ in kind, turn, size and style, so the checks can tell what was carried
// over: colours, pen, opacity and fill are, while kind, transform and rectangle stay the target's
// own.
void TestCTipoRetRecPanel::pasteTakesStyleOnly()
{
    MainWindow* w = m_fixture.window();
    CTipoRetRec* box = rectangle(QRectF(-20, -20, 40, 40));
    box->setTipo3D(prisma);
    box->setTransform(QTransform().rotate(30));
    box->setColorItem(QColor(200, 0, 0));
    box->setColoreArea(QColor(0, 0, 200));
    box->setPenSpessore(3);
    box->setOpacity(0.5);
    // The fill below is picked by index 0, so the list must hold at least one bitmap.
    QVERIFY(!w->bitmapFill.isEmpty());
    box->setIndexFill(0, bitmap);
    box->copiaProprieta();
    QCOMPARE(w->tipoCopiaProprieta(), int(CTipoRetRec::Type));
    // The copy goes by way of the default rectangle, which must stay unturned although the source
    // is turned by 30.
    QCOMPARE(w->defaultRect()->transform(), QTransform());

    CTipoRetRec* target = rectangle(QRectF(0, 0, 100, 10));
    // Neither 0 nor the source's 30, so a paste that reset the turn and one that copied it would
    // both be caught.
    target->setTransform(QTransform().rotate(-10));
    target->incollaProprieta();
    QCOMPARE(target->getColorItem(), QColor(200, 0, 0));
    QCOMPARE(target->coloreArea(), QColor(0, 0, 200));
    QCOMPARE(target->spessore(), 3);
    QCOMPARE(target->opacity(), 0.5);
    QCOMPARE(target->fill(), box->fill());
    QCOMPARE(target->tipoSolidoRet(), dueDim);
    QCOMPARE(target->transform(), QTransform().rotate(-10));
    QCOMPARE(target->rect(), QRectF(0, 0, 100, 10));
}

// The widget column is matched against the names in pageEdits(). A name not listed there lands in
// its last branch, the one for the borders check box, so a new widget needs a branch as well as a
// row.
void TestCTipoRetRecPanel::pageEdits_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("widget");
    // An undo step marks the document; what the page writes into the
    // default alone, a setting of the tool, does not.
    QTest::addColumn<bool>("modified");
    QTest::newRow("kind of the selected") << true << "comboBoxRettangolo" << true;
    QTest::newRow("kind of the default") << false << "comboBoxRettangolo" << false;
    QTest::newRow("base of the selected") << true << "lineEditBase" << true;
    QTest::newRow("height of the default") << false << "lineEditAltezzaR" << false;
    QTest::newRow("typology of the selected") << true << "comboBox_tipologia_rettangoli" << true;
    QTest::newRow("typology of the default") << false << "comboBox_tipologia_rettangoli" << false;
    QTest::newRow("borders of the selected") << true << "checkBox_bordovisibileRettangolo" << true;
    QTest::newRow("borders of the default") << false << "checkBox_bordovisibileRettangolo" << false;
}

void TestCTipoRetRecPanel::pageEdits()
{
    QFETCH(bool, selected);
    QFETCH(QString, widget);
    QFETCH(bool, modified);
    MainWindow* w = m_fixture.window();
    Ui::MainWindow* ui = w->ui;
    CTipoRetRec* def = w->defaultRect();
    const QByteArray defBefore = elementBytes(def);
    // Made in the default rows too, but left unselected there: the edit must then go to the
    // default although a rectangle stands on the floor.
    CTipoRetRec* r = rectangle(QRectF(-50, -25, 100, 50));
    if (selected)
        r->setSelected(true);
    w->riempiPannello(kRettangoloPanel);
    w->setWindowModified(false);
    CTipoRetRec* edited = selected ? r : def;
    if (widget == QLatin1String("comboBoxRettangolo")) {
        // A new rectangle is flat, row 0, so row 2 is a real change and the combo box signals it
        // as it would for a user.
        ui->comboBoxRettangolo->setCurrentIndex(2);
        QCOMPARE(edited->tipoSolidoRet(), piramide);
        QCOMPARE(ui->stackedWidget_Rettangolo->currentIndex(), 0);
    } else if (widget == QLatin1String("lineEditBase")) {
        ui->lineEditBase->setText(QStringLiteral("300"));
        // Must follow setText(), which clears the modified flag; without the flag the field counts
        // as merely left.
        ui->lineEditBase->setModified(true);
        emit ui->lineEditBase->editingFinished();
        QVERIFY(qFuzzyCompare(edited->baseScena(), 300.0));
        // The typed "300" comes back formatted, so the page was rewritten after the edit.
        QCOMPARE(ui->lineEditBase->text(), QStringLiteral("300.0"));
    } else if (widget == QLatin1String("lineEditAltezzaR")) {
        ui->lineEditAltezzaR->setText(QStringLiteral("275"));
        ui->lineEditAltezzaR->setModified(true);
        emit ui->lineEditAltezzaR->editingFinished();
        QCOMPARE(edited->altezza(), 275.0);
    } else if (widget == QLatin1String("comboBox_tipologia_rettangoli")) {
        ui->comboBox_tipologia_rettangoli->setCurrentIndex(7);
        QCOMPARE(edited->tipologia(), 7);
    } else {
        // A click toggles, so the borders must have been shown as visible before for them to end
        // up hidden.
        ui->checkBox_bordovisibileRettangolo->click();
        QCOMPARE(edited->bordiVisibili(), ui->checkBox_bordovisibileRettangolo->isChecked());
        QVERIFY(!edited->bordiVisibili());
    }
    QCOMPARE(w->isWindowModified(), modified);
    // An edit of the selected rectangle must not leak into the default, whose bytes are compared
    // as a whole.
    if (selected)
        QCOMPARE(elementBytes(def), defBefore);
    QDataStream in(defBefore);
    in.setVersion(_DataStream_);
    def->deserialize(in);
}

// The drag starts at (0, 0). As a diagonal, (100, 50) gives 100 by 50 around (50, 25); taken from
// the centre, the same point is a corner and gives twice that, 200 by 100, around (0, 0). An empty
// size stands for a drag that must leave nothing behind.
void TestCTipoRetRecPanel::drawingByDrag_data()
{
    QTest::addColumn<int>("input");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QPointF>("centre");
    QTest::newRow("diagonal") << kRettangoloDiagonale << QPointF(100, 50) << QSizeF(100, 50)
                              << QPointF(50, 25);
    QTest::newRow("from the centre") << kRettangoloCentro << QPointF(100, 50) << QSizeF(200, 100)
                                     << QPointF(0, 0);
    QTest::newRow("no area") << kRettangoloDiagonale << QPointF(100, 0) << QSizeF() << QPointF();
}

void TestCTipoRetRecPanel::drawingByDrag()
{
    QFETCH(int, input);
    QFETCH(QPointF, to);
    QFETCH(QSizeF, size);
    QFETCH(QPointF, centre);
    MainWindow* w = m_fixture.window();
    quietDrawingWindow(*w);
    w->selezionaTutto = false;
    Scene* scene = w->scene();
    // Two values a new rectangle would not have by itself, so finding them on the drawn one shows
    // that it took them from the default.
    w->defaultRect()->setPenSpessore(3);
    w->defaultRect()->setBordiVisibili(false);
    scene->setTipoRettangolo(input);
    w->ui->toolButton_Rettangolo->click();
    QCOMPARE(scene->sceneMode, kDrawRect);
    pressAt(scene, QPointF(0, 0));
    dragTo(scene, to);
    releaseAt(scene, to);
    const QList<CTipoRetRec*> made = rectsOf(w->currentLayer());
    // Put back before the checks, since a failing QCOMPARE returns from the function at once.
    w->defaultRect()->setPenSpessore(1);
    w->defaultRect()->setBordiVisibili(true);
    if (size.isEmpty()) {
        QVERIFY(made.isEmpty());
        QCOMPARE(w->undoStack->count(), 0);
        return;
    }
    QCOMPARE(made.size(), 1);
    CTipoRetRec* r = made.first();
    QCOMPARE(r->rect().size(), size);
    // qFuzzyCompare is relative and useless against 0, which is the centre in one row; adding 1 to
    // both sides avoids that.
    QVERIFY(qFuzzyCompare(r->getCenter().x() + 1, centre.x() + 1));
    QVERIFY(qFuzzyCompare(r->getCenter().y() + 1, centre.y() + 1));
    // The rectangle lies around its own origin, for instance (-50, -25, 100, 50) for the diagonal,
    // so its place on the floor is not in rect().
    QCOMPARE(r->rect().center(), QPointF(0, 0));
    QCOMPARE(r->spessore(), 3);
    QVERIFY(!r->bordiVisibili());
    QVERIFY(!r->isTracing());
    // One drag is one undo step, and undoing it leaves no visible rectangle.
    QCOMPARE(w->undoStack->count(), 1);
    w->undoStack->undo();
    QVERIFY(rectsOf(w->currentLayer()).isEmpty());
}

// The first press starts a rectangle and moves the mode from 1 to 2; the second press completes it
// and returns to 1, ready for the next.
void TestCTipoRetRecPanel::drawingByTwoClicks()
{
    MainWindow* w = m_fixture.window();
    quietDrawingWindow(*w);
    w->selezionaTutto = false;
    Scene* scene = w->scene();
    scene->setTipoRettangolo(kRettangoloDiagonale);
    scene->setMode(kSetClickMouseRect_1);
    pressAt(scene, QPointF(10, 10));
    QCOMPARE(scene->sceneMode, kSetClickMouseRect_2);
    releaseAt(scene, QPointF(10, 10));
    // The rectangle is already on the floor while it waits, but it becomes an undo step only when
    // completed.
    QVERIFY(rectsOf(w->currentLayer()).size() == 1);
    QCOMPARE(w->undoStack->count(), 0);
    // Escape drops the one waiting for its second click.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(scene, &escape);
    QVERIFY(rectsOf(w->currentLayer()).isEmpty());
    // Back at the first click, so the press that follows starts a new rectangle and does not
    // finish the dropped one.
    QCOMPARE(scene->sceneMode, kSetClickMouseRect_1);
    pressAt(scene, QPointF(10, 10));
    releaseAt(scene, QPointF(10, 10));
    hoverAt(scene, QPointF(70, 40));
    pressAt(scene, QPointF(70, 40));
    QCOMPARE(scene->sceneMode, kSetClickMouseRect_1);
    releaseAt(scene, QPointF(70, 40));
    const QList<CTipoRetRec*> made = rectsOf(w->currentLayer());
    QCOMPARE(made.size(), 1);
    // From (10, 10) to (70, 40). The single undo step below also shows that the dropped rectangle
    // left none.
    QCOMPARE(made.first()->rect().size(), QSizeF(60, 30));
    QCOMPARE(w->undoStack->count(), 1);
}

VELTOCAD_TEST_MAIN(TestCTipoRetRecPanel)
#include "tst_ctiporetrec_panel.moc"
