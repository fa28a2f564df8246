// The cloud panel in the window: the rotation dials and fields, the
// reference height, the section's height and thickness, the 3D points above
// and below it, and the tools that make polygons, a picture and an object of
// a cloud's slice.
#include <QDial>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QMouseEvent>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "Dialog/dialogcloudpoligoni.h"
#include "Dialog/dialogsceltacolori.h"
#include "Dialog/dialogsceltarisoluzione.h"
#include "core/myformatter.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/razedpointcloud.h"
#include "scene/scene.h"
#include "firstelement.h"
#include "messaggimostrati.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// Builds a cloud of one part from x, height, z triples. The points are stored relative to the
// cloud, so a test that needs absolute heights adds the floor's level and the reference height to
// them.
CTipoCloudRec* nuvola(Documento* doc, CTipoLucRec* floor, std::vector<float> xyz,
                      std::vector<quint32> colours = {})
{
    // Without colours of its own each point gets the same one. This must come before the move
    // below, because the count is taken from xyz.
    if (colours.empty())
        colours.assign(xyz.size() / 3, 0xff0000ffu);
    auto* part = new RAzEDPointcloud(doc);
    part->setPunti(std::move(xyz), std::move(colours));
    part->setNome(QStringLiteral("Parte"));
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(doc);
    cloud->aggiungiParte(part);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

// The cloud page shown, as the palette button opens it.
void pannelloCloud(MainWindow& w)
{
    w.ui->toolButton_Freccia->click();
    w.ui->toolButton_cloud->click();
}

// A slider or dial moved by the user: pressed, taken to value, let go.
void trascina(QAbstractSlider* slider, int value)
{
    // QAbstractSlider emits sliderPressed and sliderReleased when the down state changes. In
    // between, the value changes count as dragging, so the panel can show them live and leave the
    // undo step for the release.
    slider->setSliderDown(true);
    slider->setValue(value);
    slider->setSliderDown(false);
}

// Expected texts go through the window's own formatter, so the tests do not depend on how it
// writes lengths.
QString lunghezza(MainWindow& w, double v)
{
    return w.FormatLunghezza()->formatReal(v);
}

} // namespace

// Each test has a window of its own. Heights occur in three forms here: stored in the cloud,
// relative to the floor, and absolute; most tests use a raised floor or a reference height so that
// mixing them up gives a wrong number.
class TestCloudPanel : public QObject
{
    Q_OBJECT

private slots:
    void menuEntryOpensThePanel();
    void dialReleaseSnaps_data();
    void dialReleaseSnaps();
    void typedAngleSetsTheDial_data();
    void typedAngleSetsTheDial();
    void twoCloudsRefuseRotationShareHeight();
    void sectionDragOnRaisedFloor();
    void sectionKeyStepAndTypedHeight();
    void sectionMouseDrag();
    void thicknessField_data();
    void thicknessField();
    void thicknessKeyStepAgrees();
    void pointsAboveAndBelow();
    void sectionColoursAndPointSize();
    void polygonsProposeDistances();
    void polygonsOnRaisedFloor();
    void polygonsRefusedDistanceKeepsDialog();
    void polygonsNeedOneCloud();
    void pictureSizes_data();
    void pictureSizes();
    void pictureTooLarge();
    void objectOfSlicePoints_data();
    void objectOfSlicePoints();
    void objectVisibleIn3D();
};

void TestCloudPanel::menuEntryOpensThePanel()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    w.ui->toolButton_Freccia->click();
    QVERIFY(w.ui->actionNuvole_di_punti->isEnabled());
    QVERIFY(w.ui->actionImmagine_da_Cloud->isEnabled());
    // The spy must exist before the action is triggered. wait() succeeds on a signal that arrives
    // during the wait, so the button's click is expected from the event loop and not from within
    // trigger().
    QSignalSpy clicked(w.ui->toolButton_cloud, &QToolButton::clicked);
    w.ui->actionNuvole_di_punti->trigger();
    QVERIFY(clicked.wait());
    QCOMPARE(w.ui->stackedWidget->currentIndex(), int(kCloudPanel));
}

void TestCloudPanel::dialReleaseSnaps_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("angle");
    // The dial snaps to steps of 15 and the angle counts backwards from 270. 277 is 18 * 15 + 7
    // and goes down to 270, read as 360; 278 goes up to 285, read as 345. Likewise 7 falls to 0,
    // which is 270, and 8 rises to 15, which is 255.
    QTest::newRow("277") << 277 << 360.0;
    QTest::newRow("278") << 278 << 345.0;
    QTest::newRow("7") << 7 << 270.0;
    QTest::newRow("8") << 8 << 255.0;
}

void TestCloudPanel::dialReleaseSnaps()
{
    QFETCH(int, value);
    QFETCH(double, angle);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    // The drawing's only cloud is meant with none selected.
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {0, 0, 0, 100, 0, 0, 100, 0, 100});
    pannelloCloud(w);
    const int steps = w.undoStack->count();
    trascina(w.ui->dial_cloud_rotX, value);
    // Press, move and release together make one undo step.
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Ruota cloud X"));
    QCOMPARE(cloud->rotazioneX(), angle);
    QCOMPARE(w.ui->lineEdit_cloud_rotX->text(), w.FormatAngle()->formatReal(angle));
    // The Z dial takes the element rotation dial with it.
    trascina(w.ui->dial_cloud_rotZ, value);
    QCOMPARE(cloud->rotazioneZ(), angle);
    // The expected value repeats the snapping: a remainder of 8 or more goes up, so 278 gives 270
    // + 15 = 285. Both sides are taken modulo 360 because 0 and 360 are the same place on the
    // dial.
    QCOMPARE(w.ui->dial_Rotazione->value() % 360, (15 * (value / 15) + (value % 15 > 7 ? 15 : 0)) % 360);
    // The first undo takes back the Z rotation, the second the X rotation.
    w.undoStack->undo();
    w.undoStack->undo();
    QCOMPARE(cloud->rotazioneX(), 0.0);
}

void TestCloudPanel::typedAngleSetsTheDial_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("dial");
    // The dial stands at 270 for an angle of 0 and turns the other way: 270 - 30 = 240, and 270 +
    // 30 = 300 for -30. The typed angle keeps its sign and is not turned into 330.
    QTest::newRow("30") << QStringLiteral("30") << 30.0 << 240;
    QTest::newRow("-30") << QStringLiteral("-30") << -30.0 << 300;
}

void TestCloudPanel::typedAngleSetsTheDial()
{
    QFETCH(QString, typed);
    QFETCH(double, angle);
    QFETCH(int, dial);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {0, 0, 0, 100, 0, 0, 100, 50, 100});
    pannelloCloud(w);
    cloud->setSelected(true);
    const int steps = w.undoStack->count();
    typeAndEnter(w.ui->lineEdit_cloud_rotX, typed);
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(cloud->rotazioneX(), angle);
    // Typing must move the dial without the dial's own change adding a second step or snapping the
    // angle.
    QCOMPARE(w.ui->dial_cloud_rotX->value(), dial);
}

void TestCloudPanel::twoCloudsRefuseRotationShareHeight()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* one = nuvola(&w, w.currentLayer(), {0, 0, 0, 100, 0, 0, 100, 50, 100});
    CTipoCloudRec* two = nuvola(&w, w.currentLayer(), {300, 0, 0, 400, 0, 0, 400, 50, 100});
    pannelloCloud(w);
    one->setSelected(true);
    two->setSelected(true);
    QCOMPARE(w.ui->tiposelezione_cloud->text(), QStringLiteral("Multipla"));
    const int steps = w.undoStack->count();
    // A rotation belongs to one cloud. With two selected the entry is refused before it reaches
    // the undo stack, and both angles stay at 0.
    typeAndEnter(w.ui->lineEdit_cloud_rotX, QStringLiteral("30"));
    QCOMPARE(w.undoStack->count(), steps);
    QCOMPARE(one->rotazioneX(), 0.0);
    QCOMPARE(two->rotazioneX(), 0.0);
    // Field and dial show again the angle that holds.
    QCOMPARE(w.ui->lineEdit_cloud_rotX->text(), w.FormatAngle()->formatReal(0));
    QCOMPARE(w.ui->dial_cloud_rotX->value(), 270);
    // Let go at 0 the dial would mean 270 degrees. It is refused as the typed angle was and jumps
    // back to 270, its place for an angle of 0.
    trascina(w.ui->dial_cloud_rotY, 0);
    QCOMPARE(w.undoStack->count(), steps);
    QCOMPARE(w.ui->dial_cloud_rotY->value(), 270);

    // The reference height goes to both, in one step. Its field is off for
    // several clouds: the typed value comes as the user's edit would.
    w.ui->frame_quotariferimento->setEnabled(true);
    typeAndEnter(w.ui->lineEdit_quotariferimento, QStringLiteral("40"));
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Quota riferimento cloud"));
    QCOMPARE(one->quotaRIferimento(), 40.0);
    QCOMPARE(two->quotaRIferimento(), 40.0);
    // A single undo must give both clouds their old height back, since one entry changed them.
    w.undoStack->undo();
    QCOMPARE(one->quotaRIferimento(), 0.0);
    QCOMPARE(two->quotaRIferimento(), 0.0);
}

void TestCloudPanel::sectionDragOnRaisedFloor()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    // The floor is at 300 and its section 150 above it, so the absolute section is 450, the value
    // handed to spostaSezioni below.
    floor->setQuotaLuc(300);
    floor->setQuotaSezioneCloud(150);
    // Points at 0, 150 and 200 above the floor: the slice moves from the
    // second to the third.
    CTipoCloudRec* cloud = nuvola(&w, floor, {300, 0, 300, 400, 150, 300, 500, 200, 350});
    CTipoCloudRec::spostaSezioni(&w, 450);
    pannelloCloud(w);
    // The slider counts from the floor, not from zero: 150 and not 450.
    QCOMPARE(w.ui->horizontalSlider_quotasezione->value(), 150);
    const int steps = w.undoStack->count();
    QSlider* slider = w.ui->horizontalSlider_quotasezione;
    // The drag is spelled out here instead of using trascina, so that the state can be checked
    // before the release.
    slider->setSliderDown(true);
    slider->setValue(200);
    // The label shows the absolute height, 300 + 200 = 500, while the field below it shows the 200
    // above the floor.
    QCOMPARE(w.ui->label_quotasezione->text(), lunghezza(w, 500));
    QCOMPARE(w.ui->lineEdit_quotasezione->text(), lunghezza(w, 200));
    QCOMPARE(cloud->zSez(), 500.0);
    // The cloud's section has already moved, but a drag may pass through many values, so nothing
    // is put on the undo stack until the release.
    QCOMPARE(w.undoStack->count(), steps);
    slider->setSliderDown(false);
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Quota sezione Cloud"));
    QCOMPARE(floor->quotaSezioneCLoud(), 200.0);
    // Of the three points just the one stored at 200 lies at the new section. Its x and z become
    // the plan's x and y.
    QCOMPARE(cloud->puntiSezione(), QVector<QPointF>{QPointF(500, 350)});
    settlePaint();
    QString mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("cloudpanel-section"),
                                      QStringLiteral("after the drag"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    // The undo has to reach the floor, the cloud, the slider and the label; each of them holds the
    // height in its own form.
    w.undoStack->undo();
    QCOMPARE(floor->quotaSezioneCLoud(), 150.0);
    QCOMPARE(cloud->zSez(), 450.0);
    QCOMPARE(slider->value(), 150);
    QCOMPARE(w.ui->label_quotasezione->text(), lunghezza(w, 450));
    settlePaint();
    mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("cloudpanel-section"),
                              QStringLiteral("after the undo"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCloudPanel::sectionKeyStepAndTypedHeight()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    floor->setQuotaSezioneCloud(150);
    nuvola(&w, floor, {0, 0, 0, 100, 150, 100});
    pannelloCloud(w);
    QSlider* slider = w.ui->horizontalSlider_quotasezione;
    const int steps = w.undoStack->count();
    slider->setFocus();
    // A key moves the slider by one without pressing it, so there is no release to wait for and
    // the change must make its undo step at once.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(floor->quotaSezioneCLoud(), 151.0);
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Quota sezione Cloud"));
    w.undoStack->undo();
    QCOMPARE(floor->quotaSezioneCLoud(), 150.0);
    QCOMPARE(slider->value(), 150);
    // Beyond the slider's range the field holds it; the slider stops at 500.
    typeAndEnter(w.ui->lineEdit_quotasezione, QStringLiteral("600"));
    // The floor keeps the full 600 although the slider stops at its end. Were the slider's clamped
    // value written back, this would read 500.
    QCOMPARE(floor->quotaSezioneCLoud(), 600.0);
    QCOMPARE(slider->value(), 500);
    // The key's step was undone before, so the typed height is again the first one after the
    // starting count.
    QCOMPARE(w.undoStack->count(), steps + 1);
}

void TestCloudPanel::sectionMouseDrag()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    floor->setQuotaLuc(300);
    floor->setQuotaSezioneCloud(150);
    CTipoCloudRec* cloud = nuvola(&w, floor, {300, 0, 300, 400, 150, 300, 500, 200, 350});
    CTipoCloudRec::spostaSezioni(&w, 450);
    pannelloCloud(w);
    QSlider* slider = w.ui->horizontalSlider_quotasezione;
    // initStyleOption() of QSlider is protected, so the option is filled in by hand with what the
    // style needs to place the handle.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    // The drag covers an eighth of the slider's width, to the right.
    const QPoint from = handle.center(), to = from + QPoint(slider->width() / 8, 0);
    const int steps = w.undoStack->count();
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, from);
    // Proves that the press hit the handle. In the groove it would have moved the slider by a page
    // or done nothing, and no drag would follow.
    QVERIFY(slider->isSliderDown());
    // The mouse goes in steps of two pixels, so the slider passes through several values as it
    // does under a real hand.
    for (int dx = 2; from.x() + dx <= to.x(); dx += 2) {
        // The event carries no button of its own but has the left one among those held, which is
        // what tells a drag from a plain move.
        QMouseEvent move(QEvent::MouseMove, from + QPoint(dx, 0), slider->mapToGlobal(from + QPoint(dx, 0)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &move);
    }
    // The value reached depends on the slider's width and style, so it is read here and the checks
    // below are worked out from it.
    const int value = slider->value();
    QVERIFY(value > 150);
    // Live while dragging, no step yet.
    QCOMPARE(w.ui->label_quotasezione->text(), lunghezza(w, 300 + value));
    QCOMPARE(cloud->zSez(), 300.0 + value);
    QCOMPARE(w.undoStack->count(), steps);
    // The release must keep the last value and turn the whole drag into one step, with the floor
    // now holding what the cloud already showed.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, to);
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(floor->quotaSezioneCLoud(), double(value));
    settlePaint();
    const QString mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("cloudpanel-drag"),
                                            QStringLiteral("after the mouse drag"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    w.undoStack->undo();
    QCOMPARE(floor->quotaSezioneCLoud(), 150.0);
    QCOMPARE(slider->value(), 150);
}

void TestCloudPanel::thicknessField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    // 1 is still accepted while 0.5 is refused; a refused entry must leave the old thickness and
    // show a message.
    QTest::newRow("0.5") << QStringLiteral("0.5") << false;
    QTest::newRow("1") << QStringLiteral("1") << true;
    QTest::newRow("1000") << QStringLiteral("1000") << true;
}

void TestCloudPanel::thicknessField()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {0, 0, 0, 100, 0, 100});
    pannelloCloud(w);
    MessaggiMostrati shown;
    const int steps = w.undoStack->count();
    // The value in force is kept, because a refused entry has to leave exactly this one.
    const double before = w.gPOE.spessoreSezione;
    typeAndEnter(w.ui->lineEdit_spessoresezione, typed);
    const double expected = accepted ? typed.toDouble() : before;
    QCOMPARE(w.undoStack->count(), steps + (accepted ? 1 : 0));
    QCOMPARE(w.gPOE.spessoreSezione, expected);
    // The window's setting and the cloud's own thickness are separate values and must agree after
    // either outcome.
    QCOMPARE(cloud->deltaZSez(), expected);
    // A message is shown when the entry is refused, and not otherwise.
    QCOMPARE(shown.texts.isEmpty(), accepted);
}

void TestCloudPanel::thicknessKeyStepAgrees()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {0, 0, 0, 100, 0, 100});
    pannelloCloud(w);
    QSlider* slider = w.ui->horizontalSlider_spessoresezione;
    QCOMPARE(slider->value(), 5);
    const int steps = w.undoStack->count();
    slider->setFocus();
    // One key press takes the thickness from 5 to 6 and counts as a step of its own.
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Spessore sezione"));
    QCOMPARE(w.gPOE.spessoreSezione, 6.0);
    QCOMPARE(cloud->deltaZSez(), 6.0);
    trascina(slider, 20);
    QCOMPARE(w.undoStack->count(), steps + 2);
    QCOMPARE(w.gPOE.spessoreSezione, 20.0);
    QCOMPARE(cloud->deltaZSez(), 20.0);
    // The drag to 20 and the key press before it are not merged: undoing once goes back to 6 and
    // not to 5.
    w.undoStack->undo();
    QCOMPARE(w.gPOE.spessoreSezione, 6.0);
    QCOMPARE(cloud->deltaZSez(), 6.0);
}

void TestCloudPanel::pointsAboveAndBelow()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    floor->setQuotaLuc(100);
    // The section is given from the floor, so here it is 100 + 80 = 180 absolute.
    floor->setQuotaSezioneCloud(80);
    // Reference 30: the section at 180 is 50 in the cloud's own heights.
    CTipoCloudRec* cloud = nuvola(&w, floor, {0, 0, 0, 10, 50, 0, 20, 100, 0, 30, 120, 0});
    // In the cloud's own heights the section is 180 - 100 - 30 = 50, so its points lie one below,
    // one exactly on it and two above.
    cloud->setQuotaRIferimento(30);
    pannelloCloud(w);
    RAzEDPointcloud* part = cloud->parti().front();
    QCOMPARE(part->mostrati(), std::uint64_t(4));
    // Without the part below, the point at 0 goes. The one at 50 lies on the section and stays
    // with those above.
    clickWidget(w.ui->checkBox_3dView_sotto);
    QVERIFY(!w.ui->checkBox_3dView_sotto->isChecked());
    QCOMPARE(part->mostrati(), std::uint64_t(3));
    QVERIFY(!part->mostrato(0) && part->mostrato(1));
    // With both boxes off nothing is left, not even the point on the section.
    clickWidget(w.ui->checkBox_3dView);
    QCOMPARE(part->mostrati(), std::uint64_t(0));
    // With the part below back, the points at 0 and 50 show. The one on the section thus belongs
    // to either side, and a box that is on is enough to show it.
    clickWidget(w.ui->checkBox_3dView_sotto);
    QCOMPARE(part->mostrati(), std::uint64_t(2));
    QVERIFY(part->mostrato(0) && part->mostrato(1) && !part->mostrato(2));
    clickWidget(w.ui->checkBox_3dView);
    QCOMPARE(part->mostrati(), std::uint64_t(4));
}

void TestCloudPanel::sectionColoursAndPointSize()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {300, 0, 300, 400, 0, 300, 500, 0, 350, 350, 0, 400});
    // All four points are stored at height 0, so a section at 0 has every one of them in the
    // slice.
    cloud->setZSez(0);
    pannelloCloud(w);
    QWidget* viewport = w.view()->viewport();
    // Compares the plan after each change of setting. A setting that changed without a repaint
    // would leave the old picture on the screen and fail here.
    const auto fresh = [&](const QString& step) {
        settlePaint();
        const QString mismatch = screenMismatch(viewport, QStringLiteral("cloudpanel-colours"), step);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    };
    fresh(QStringLiteral("shown"));
    const int steps = w.undoStack->count();
    QColor offered;
    // One watch answers the colour dialog for both buttons, which is why the count goes from 1 to
    // 2 below.
    ModalWatch chooser(
        DialogSceltaColori::staticMetaObject,
        [&](QDialog* box) {
            // The watch was set for this class, so the cast to it holds.
            auto* colours = static_cast<DialogSceltaColori*>(box);
            // The colour offered is noted before it is replaced, to prove that the dialog opens
            // with the one in use.
            offered = colours->currentColor();
            colours->setCurrentColor(QColor(Qt::darkGreen));
            box->accept();
        },
        true);
    QTest::mouseClick(w.ui->pushButton_coloresezione_pianta, Qt::LeftButton);
    QCOMPARE(chooser.shown(), 1);
    QCOMPARE(offered, QColor(Qt::red));
    QCOMPARE(w.gPOE.coloreSezionePianta, QColor(Qt::darkGreen));
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Colore sezione"));
    fresh(QStringLiteral("plan colour"));
    QTest::mouseClick(w.ui->pushButton_coloresezione, Qt::LeftButton);
    QCOMPARE(chooser.shown(), 2);
    QCOMPARE(w.gPOE.colorePianoSezione, QColor(Qt::darkGreen));
    QCOMPARE(w.undoStack->count(), steps + 2);
    // The point size acts at once, without an undo step.
    w.ui->doubleSpinBox_dimensionepunti->setFocus();
    // One press of the up key brings the size to 3, and the count of undo steps must not move.
    QTest::keyClick(w.ui->doubleSpinBox_dimensionepunti, Qt::Key_Up);
    QCOMPARE(w.gPOE.dimensionePunti, 3.0);
    QCOMPARE(w.undoStack->count(), steps + 2);
    fresh(QStringLiteral("larger points"));
    // The box turns the common slice colour off, and the points are drawn in the colours they
    // carry.
    clickWidget(w.ui->checkBox_coloreinpianta);
    QVERIFY(!w.gPOE.oKColoreSezionePianta);
    fresh(QStringLiteral("own colours"));
    // Two undos reach both colour changes, so neither the point size nor the box can have left a
    // step in between. The second colour comes back with its transparency of 100.
    w.undoStack->undo();
    w.undoStack->undo();
    QCOMPARE(w.gPOE.coloreSezionePianta, QColor(Qt::red));
    QCOMPARE(w.gPOE.colorePianoSezione, QColor(0, 0, 255, 100));
}

void TestCloudPanel::polygonsProposeDistances()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    // 1000 points over a 100 cm cube: one every 10 cm.
    std::vector<float> xyz;
    // Ten points along each side, from 0 to 100. The volume for each is 1000000 / 1000 = 1000,
    // whose cube root is the 10 used as spacing; the proposals checked below are eight times and
    // half of it, 80 and 5.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            for (int k = 0; k < 10; ++k)
                xyz.insert(xyz.end(), {float(i * 100 / 9.0), float(j * 100 / 9.0), float(k * 100 / 9.0)});
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), xyz);
    pannelloCloud(w);
    cloud->setSelected(true);
    // The dialog is gone when trigger or click returns, so its texts are copied out while it is
    // open and compared afterwards.
    QString maximum, minimum;
    const int steps = w.undoStack->count();
    ModalWatch watch(DialogCloudPoligoni::staticMetaObject, [&](QDialog* d) {
        maximum = child<QLineEdit>(*d, "lineEdit_distanzamassima")->text();
        minimum = child<QLineEdit>(*d, "lineEdit_distanzaminima")->text();
        QCOMPARE(d->windowTitle(), QStringLiteral("Estrai poligonii"));
        d->reject();
    });
    w.ui->toolButton_poligonicloud->click();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(maximum, lunghezza(w, 80));
    QCOMPARE(minimum, lunghezza(w, 5));
    // Cancel builds nothing; the cloud keeps the proposed distances.
    QCOMPARE(w.undoStack->count(), steps);
    // The distance comes from a computed spacing, hence the small tolerance instead of an exact
    // comparison.
    QVERIFY(qAbs(cloud->distanzaMassima - 80) < 1e-9);
}

void TestCloudPanel::polygonsOnRaisedFloor()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    floor->setQuotaLuc(300);
    // Stored heights 100 are absolute 450 with reference 50 on this floor:
    // the drawn slice at 450. Those at 400 (absolute 750) are the ones a
    // test without the floor's level would have cut.
    CTipoCloudRec* cloud = nuvola(&w, floor,
                                  {0,   100, 0,   100, 100, 0,   200, 100, 0,   200, 100, 100, 200, 100, 200,
                                   0,   400, 400, 100, 400, 400, 200, 400, 400, 200, 400, 500, 200, 400, 600});
    // 100 stored, 50 of reference and 300 of floor make the absolute 450 at which the section is
    // put below.
    cloud->setQuotaRIferimento(50);
    floor->setQuotaSezioneCloud(150);
    CTipoCloudRec::spostaSezioni(&w, 450);
    pannelloCloud(w);
    cloud->setSelected(true);
    settlePaint();
    const int steps = w.undoStack->count();
    ModalWatch watch(DialogCloudPoligoni::staticMetaObject, [&](QDialog* d) {
        // Neighbouring points of the slice are 100 apart, so a largest distance of 150 joins them.
        typeInto(child<QLineEdit>(*d, "lineEdit_distanzamassima"), QStringLiteral("150"));
        typeInto(child<QLineEdit>(*d, "lineEdit_distanzaminima"), QStringLiteral("1"));
        clickOk(*d);
    });
    w.ui->toolButton_poligonicloud->click();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Poligoni da cloud"));
    auto* object = firstChildOf<CTipoObjRec>(floor);
    QVERIFY(object);
    QVERIFY(object->isSelected());
    // The new object takes the selection over; the cloud must no longer be in it.
    QCOMPARE(w.scene()->selectedItems(), QList<QGraphicsItem*>{object});
    auto* polygon = firstChildOf<CTipoSolSpezRec>(object);
    QVERIFY(polygon);
    // A polygon's quota counts from its floor, so the absolute 450 becomes 150.
    QCOMPARE(polygon->quota, 450.0 - 300);
    // The corners are in the polygon's own coordinates and have to be mapped before they can be
    // compared with the plan.
    const QPolygonF drawn = polygon->mapToScene(polygon->polygon());
    // The points of the drawn slice have z from 0 to 200 and those of the other height from 400 to
    // 600, so one corner beyond 200 shows that the wrong heights were cut.
    for (const QPointF& p : drawn)
        QVERIFY2(p.y() <= 200, "a corner of the slice not drawn");
    settlePaint();
    QString mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("cloudpanel-polygons"),
                                      QStringLiteral("polygons made"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    w.undoStack->undo();
    // Undo may take the object out of the scene or hide it; the test accepts either.
    QVERIFY(!object->scene() || !object->isVisible());
    settlePaint();
    mismatch = screenMismatch(w.view()->viewport(), QStringLiteral("cloudpanel-polygons"),
                              QStringLiteral("polygons undone"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCloudPanel::polygonsRefusedDistanceKeepsDialog()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* cloud =
        nuvola(&w, w.currentLayer(), {0, 0, 0, 400, 0, 0, 400, 0, 300, 0, 0, 300, 200, -300, 150});
    // Four points at height 0 form a rectangle of 400 by 300. The fifth, inside it in plan, is 300
    // lower and must stay out of the polygon.
    cloud->setZSez(0);
    pannelloCloud(w);
    cloud->setSelected(true);
    const int steps = w.undoStack->count();
    MessaggiMostrati shown;
    bool openAfterRefusal = false;
    QStringList said;
    ModalWatch watch(DialogCloudPoligoni::staticMetaObject, [&](QDialog* d) {
        // Text that is no number makes Ok refuse: the message appears and the dialog stays open
        // for another try.
        typeInto(child<QLineEdit>(*d, "lineEdit_distanzamassima"), QStringLiteral("abc"));
        clickOk(*d);
        // Stored and checked after the dialog has closed, as is the copy of the messages, so a
        // failure ends the test and not just the lambda.
        openAfterRefusal = d->isVisible() && d->result() != QDialog::Accepted;
        said = shown.texts;
        typeInto(child<QLineEdit>(*d, "lineEdit_distanzamassima"), QStringLiteral("500"));
        typeInto(child<QLineEdit>(*d, "lineEdit_distanzaminima"), QStringLiteral("2"));
        clickOk(*d);
    });
    w.ui->toolButton_poligonicloud->click();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(openAfterRefusal);
    QVERIFY(said.contains(QStringLiteral("errore in introduzione dati")));
    // One step in all: the refused attempt left nothing on the undo stack.
    QCOMPARE(w.undoStack->count(), steps + 1);
    // Four corners: the first is not repeated at the end, and the point below the slice is not
    // among them.
    QCOMPARE(firstChildOf<CTipoSolSpezRec>(firstChildOf<CTipoObjRec>(w.currentLayer()))->polygon().size(), 4);
}

void TestCloudPanel::polygonsNeedOneCloud()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoCloudRec* one = nuvola(&w, w.currentLayer(), {0, 0, 0, 10, 0, 10});
    CTipoCloudRec* two = nuvola(&w, w.currentLayer(), {50, 0, 0, 60, 0, 10});
    pannelloCloud(w);
    one->setSelected(true);
    two->setSelected(true);
    MessaggiMostrati shown;
    // This watch takes dialogs of every class. Should one open against expectation, it is
    // rejected, so the test fails on the count instead of hanging.
    ModalWatch watch(QDialog::staticMetaObject, [](QDialog* d) { d->reject(); });
    w.ui->toolButton_poligonicloud->click();
    w.ui->actionImmagine_da_Cloud->trigger();
    const QString message = QStringLiteral("Seleziona una nuvola di punti");
    // Two commands, two equal messages: each of them refuses by itself.
    QCOMPARE(shown.texts, (QStringList{message, message}));
    QCOMPARE(watch.shown(), 0);
}

void TestCloudPanel::pictureSizes_data()
{
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QSize>("pixels");
    // The cloud is 1000 by 500 cm, on paper 10 by 5 cm at 1:100. 254 dpi are 100 pixels per cm, so
    // 1000 by 500 pixels; 127 dpi give half of that on each side.
    QTest::newRow("254 dpi") << 254.0 << QSize(1000, 500);
    QTest::newRow("127 dpi") << 127.0 << QSize(500, 250);
}

void TestCloudPanel::pictureSizes()
{
    QFETCH(double, dpi);
    QFETCH(QSize, pixels);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    w.gPOF.scalaNaturale = 100;
    // Two points set the extent, from (100, 100) to (1100, 600); the third lies in the middle and
    // does not change it.
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {100, 0, 100, 1100, 0, 600, 600, 0, 350});
    QCOMPARE(cloud->rect().size(), QSizeF(1000, 500));
    pannelloCloud(w);
    cloud->setSelected(true);
    ModalWatch ask(DialogSceltaRisoluzione::staticMetaObject, [&](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "_risoluzione"), QString::number(dpi));
        clickOk(*d);
    });
    const int steps = w.undoStack->count();
    w.setModificato(false);
    w.ui->toolButton_immaginecloud->click();
    QCOMPARE(ask.shown(), 1);
    auto* picture = firstChildOf<CTipoPixmapRec>(w.currentLayer());
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().size(), pixels);
    const QImage image = picture->pixmap().toImage();
    // Dots per inch become dots per metre: 254 * 39.3701 rounds to 10000 and 127 to 5000. Without
    // it the picture would not keep its printed size.
    QCOMPARE(image.dotsPerMeterX(), qRound(39.3701 * dpi));
    // The cloud's position is its centre and the picture's is its corner, so they differ by half
    // of 1000 by 500.
    QCOMPARE(picture->pos(), cloud->pos() - QPointF(500, 250));
    // The picture adds no undo step, yet the drawing must count as modified so that it is offered
    // for saving.
    QCOMPARE(w.undoStack->count(), steps);
    QVERIFY(w.modificato());
    QVERIFY(!picture->isSelected());
}

void TestCloudPanel::pictureTooLarge()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    // At 1:1 each side is 10000 cm, and 4000 dpi make 10000 / 2.54 * 4000, over 15 million pixels.
    w.gPOF.scalaNaturale = 1;
    // 100 m by 100 m at 1:1 and 4000 dpi: far more pixels than a picture holds.
    CTipoCloudRec* cloud = nuvola(&w, w.currentLayer(), {0, 0, 0, 10000, 0, 10000});
    pannelloCloud(w);
    cloud->setSelected(true);
    MessaggiMostrati shown;
    ModalWatch ask(DialogSceltaRisoluzione::staticMetaObject, [&](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "_risoluzione"), QStringLiteral("4000"));
        clickOk(*d);
    });
    // Another button for the same command: it opens the same resolution dialog as the one used in
    // the test of the sizes.
    w.ui->toolButton_deletecloudpoints_2->click();
    QCOMPARE(ask.shown(), 1);
    // The size is known once the resolution is typed, so the refusal follows the dialog and has to
    // come before a picture is added.
    QCOMPARE(shown.texts, QStringList{QStringLiteral("Immagine troppo grande: riduci la risoluzione")});
    QVERIFY(!firstChildOf<CTipoPixmapRec>(w.currentLayer()));
}

void TestCloudPanel::objectOfSlicePoints_data()
{
    QTest::addColumn<bool>("planColour");
    QTest::newRow("plan colour") << true;
    QTest::newRow("own colours") << false;
}

void TestCloudPanel::objectOfSlicePoints()
{
    QFETCH(bool, planColour);
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    // The section is at 200 + 100 = 300 absolute, which is also what 70 stored and 30 of reference
    // give on this floor.
    floor->setQuotaLuc(200);
    floor->setQuotaSezioneCloud(100);
    // 300 points at stored height 70 (absolute 300 with reference 30) and
    // 100 at 270 (absolute 500), which a test without the floor's level
    // would have cut.
    std::vector<float> xyz;
    std::vector<quint32> colours;
    // 20 points to a row, 10 apart: the first 15 rows are at 70 and the last 5 at 270.
    for (int i = 0; i < 400; ++i) {
        xyz.insert(xyz.end(), {float(i % 20) * 10, i < 300 ? 70.f : 270.f, float(i / 20) * 10});
        // The index is part of the colour, so each of the 400 points has one of its own and can be
        // told apart later.
        colours.push_back(0xff000000u | quint32(i));
    }
    CTipoCloudRec* cloud = nuvola(&w, floor, xyz, colours);
    cloud->setQuotaRIferimento(30);
    CTipoCloudRec::spostaSezioni(&w, 300);
    pannelloCloud(w);
    // The box is clicked just when it differs from what the row asks, whatever state it starts in.
    if (w.ui->checkBox_coloreinpianta->isChecked() != planColour)
        clickWidget(w.ui->checkBox_coloreinpianta);
    QCOMPARE(w.gPOE.oKColoreSezionePianta, planColour);
    cloud->setSelected(true);
    w.setModificato(false);
    const int steps = w.undoStack->count();
    // No library object is offered: no dialog opens at all.
    ModalWatch none(QDialog::staticMetaObject, [](QDialog* d) { d->reject(); });
    // The click must make the object straight away, without asking for anything.
    w.ui->toolButton_puntioggetto->click();
    QCOMPARE(none.shown(), 0);
    auto* object = firstChildOf<CTipoObjRec>(floor);
    QVERIFY(object);
    int points = 0;
    for (QGraphicsItem* child : object->childItems()) {
        // The object may have children of other kinds; the cast gives null for them and they are
        // not counted.
        auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(child);
        if (!point)
            continue;
        ++points;
        // The points' quota counts from the floor: 300 - 200 = 100, without the reference height.
        QCOMPARE(double(point->quotaElemento()), 100.0);
        if (planColour)
            QCOMPARE(point->pen().color(), QColor(Qt::red));
    }
    QCOMPARE(points, 300);
    if (!planColour) {
        // With own colours the check is on distinct values: 300 different ones from 300 points
        // show that each kept its own and none was repeated.
        QSet<QRgb> seen;
        for (QGraphicsItem* child : object->childItems()) {
            if (auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(child))
                seen.insert(point->pen().color().rgba());
        }
        QCOMPARE(seen.size(), 300);
    }
    QVERIFY(object->isSelected());
    // The new object is selected, and the panel changes from the cloud's to the object's.
    QCOMPARE(w.ui->stackedWidget->currentIndex(), int(kOggettoPanel));
    QCOMPARE(w.undoStack->count(), steps);
    QVERIFY(w.modificato());
}

void TestCloudPanel::objectVisibleIn3D()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = w.currentLayer();
    CTipoCloudRec* cloud = nuvola(&w, floor, {0, 0, 0, 10, 0, 10});
    // Both points are at height 0, so the slice is not empty and an object can be made of it.
    cloud->setZSez(0);
    pannelloCloud(w);
    cloud->setSelected(true);
    w.ui->toolButton_puntioggetto->click();
    auto* object = firstChildOf<CTipoObjRec>(floor);
    QVERIFY(object);
    QVERIFY(object->visible3D());
    // The object must have replaced the cloud in the selection, because the box clicked next acts
    // on what is selected.
    QCOMPARE(w.m_list_currentSelection, QList<CTipiElementi*>{object});
    clickWidget(w.ui->checkBox_visible_3D);
    QVERIFY(!object->visible3D());
    clickWidget(w.ui->checkBox_visible_3D);
    QVERIFY(object->visible3D());
}

// The class is declared in this source file and not in a header, so the moc output has to be
// included after it.
VELTOCAD_TEST_MAIN(TestCloudPanel)
#include "tst_cloudpanel.moc"
