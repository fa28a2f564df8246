// The camera page and the 3D dock's camera controls in the real window under
// X: fields typed and ended, projection and view combos chosen, the
// field-angle slider, the dial and the section slider dragged by mouse, the
// centring on an element, the layout reset and the raster background. Each
// camera edit is one "Modifica Camera" step whose undo gives the old camera
// back in the plan and in the 3D view.
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDial>
#include <QDockWidget>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolBox>
#include <QUndoStack>
#include <QWindow>
#include <QtTest>

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreRenderWindow.h>
#include <OgreViewport.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "app/panels/pannellielementi.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/nearfargraphiceement.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "typedfield.h"
#include "ui_mainwindow.h"
#include "vista3dprova.h"

namespace {

// Names the camera number a table row checks. A test column holds it as an int, so the rows
// convert it with int() and valore() takes an int.
enum Valore { OcchioX, OcchioY, OcchioZ, OsservatoX, OsservatoY, OsservatoZ, Minima, Massima, Angolo, Ampiezza };

// Reads back one number of the plan camera, so that one test can check any field. Eye and target
// come in scene coordinates, where y grows south: a field typed as 250 reads -250 here. Heights,
// distances and angles come as the camera keeps them. The default branch serves Ampiezza.
double valore(const cameraItem* cam, int which)
{
    switch (which) {
    case OcchioX:
        return cam->getP1Scene().x();
    case OcchioY:
        return cam->getP1Scene().y();
    case OcchioZ:
        return cam->altezzaCamera();
    case OsservatoX:
        return cam->getP2Scene().x();
    case OsservatoY:
        return cam->getP2Scene().y();
    case OsservatoZ:
        return cam->altezzaOsservato();
    case Minima:
        return cam->distanzaMinima();
    case Massima:
        return cam->distanzaMassima();
    case Angolo:
        return cam->angoloCampo();
    default:
        return cam->ampiezzaCampo();
    }
}

// Where the plan camera puts the 3D eye.
Ogre::Vector3 occhioPianta(const cameraItem* cam)
{
    // The plan lies flat in the 3D world: scene x stays x, scene y becomes z, and the camera's
    // height becomes y. An eye at plan (0, 0) and height 160 stands at (0, 160, 0).
    const QPointF e = cam->getP1Scene();
    return Ogre::Vector3(Ogre::Real(e.x()), Ogre::Real(cam->altezzaCamera()), Ogre::Real(e.y()));
}

// Text for failure messages. It comes back by value, so a caller must use its constData() within
// the same expression, as the QVERIFY2 lines do.
QByteArray testo(const Ogre::Vector3& v)
{
    return QByteArray::number(v.x) + ", " + QByteArray::number(v.y) + ", " + QByteArray::number(v.z);
}

// Sends one mouse event straight to the widget, which has handled it when the call returns, so the
// caller can check the result on its next line. Here button is the one that changed and buttons
// are those held: a drag's move has no button but left held, and its release has left as the
// button and none held.
void mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The slider's handle centre when it stands at value.
QPoint maniglia(QSlider* slider, int value)
{
    // The option is filled by hand because QSlider keeps its own filling protected. Position and
    // value are the asked value, not the slider's own, so the style tells where the handle would
    // stand without the slider moving.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = value;
    option.sliderValue = value;
    // For a horizontal slider laid out left to right, an inverted appearance is what the style
    // calls upside down.
    option.upsideDown = slider->invertedAppearance();
    option.tickPosition = slider->tickPosition();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
}

// Pressed on its handle, dragged through the values, released.
void trascina(QSlider* slider, const QList<int>& values)
{
    // The press must land on the handle where it stands now. A press in the groove could page the
    // slider or make it jump, according to the style, instead of starting a drag.
    mouse(slider, QEvent::MouseButtonPress, maniglia(slider, slider->value()), Qt::LeftButton, Qt::LeftButton);
    for (int v : values)
        mouse(slider, QEvent::MouseMove, maniglia(slider, v), Qt::NoButton, Qt::LeftButton);
    // The release falls where the last move ended, so it adds no movement. With no values it falls
    // on the handle's present place, a plain click.
    const QPoint end = maniglia(slider, values.isEmpty() ? slider->value() : values.last());
    mouse(slider, QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

} // namespace

// All tests share one window and its 3D view, made once because starting them is slow work; each
// test gets its own floor and wall. init() puts the camera, its controls and the undo stack in a
// known state, and the expected numbers in the tables rest on that state. It does not reset
// colours, so the tests that change them put them back themselves.
class TestCameraPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void fieldEdits_data();
    void fieldEdits();
    void projectionAndViewSteps_data();
    void projectionAndViewSteps();
    void toolBoxPagesSetTheProjection();
    void viewsAimAtTheModel_data();
    void viewsAimAtTheModel();
    void fieldAngleSlider_data();
    void fieldAngleSlider();
    void dialTurnsTheEyeWest();
    void sectionSliderCutsAhead_data();
    void sectionSliderCutsAhead();
    void centringAimsAtTheWall();
    void standardPositionDocksBothDocks();
    void rasterBackgroundReachesTheView();
    void vectorBackgroundStaysOffTheRaster();
    void ambientColourLightsTheScene();
    void planDisplayChecks();
    void boundingBoxesToggle();

private:
    QImage grab3D();
    // The 3D eye is where the plan camera says.
    bool occhioSegue();

    // Made in initTestCase() and deleted in cleanupTestCase(). The view below is got from this
    // window and is not deleted here.
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    // The floor and its wall are new for each test: init() makes them and cleanup() removes the
    // floor, so neither pointer may be kept from one test to the next.
    CTipoLucRec* m_floor = nullptr;
    CTipoMurRec* m_wall = nullptr;
};

// The order matters: the view's pointer is asked for after the 3D view has been started, as the
// window may have none before. The camera page is then opened, because the tests type and click in
// its fields.
void TestCameraPanel::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
    // The camera page, as the 3D view's action opens it.
    m_w->ui->actionVista_tridimensionale->trigger();
    QCOMPARE(m_w->currentPanel, kCameraoPanel);
}

void TestCameraPanel::cleanupTestCase()
{
    // Deleting a null pointer does nothing, so this also holds when the setup ended before the
    // window was made.
    delete m_w;
}

// Builds the scene first and the camera after it, then the page's controls, and clears the undo
// stack last. Each test thus starts with an eye at (0, 0), a target 1000 to the north, both at
// height 160, and no undo steps.
void TestCameraPanel::init()
{
    m_floor = addPointerTestFloor(m_w);
    mostraIn3DSolo(m_w, m_floor);
    // A wall across the view, 5 m ahead of the eye.
    m_wall = addTestWall(m_floor, m_w, QLineF(-300, -500, 300, -500));
    // Comes after the wall is added, so that the 3D model holds it when the first picture is
    // taken.
    m_w->aggiornaModello3D();
    // The rebuild's delayed click of "Orbitale" delivered now, not mid-test.
    QTest::qWait(150);
    // Read again from the window each time, because an edit with an undo step can leave another
    // camera object in its place.
    cameraItem* cam = m_w->mycamera;
    // The line is in the camera item's own coordinates, so both scene points are mapped into it.
    // Set directly, they would be off by the item's position, which an earlier test may have
    // changed.
    cam->setLine(QLineF(cam->mapFromScene(QPointF(0, 0)), cam->mapFromScene(QPointF(0, -1000))));
    cam->setAltezzaCamera(160);
    cam->setAltezzaOsservato(160);
    cam->setDistanzaMinima(5);
    cam->setDistanzaMassima(20000);
    cam->setAngoloCampo(60);
    cam->setAmpiezzaCampo(2000);
    cam->setTipoProiezione(0);
    cam->updateHandle();
    cam->UpdateNearFar();
    // Hands the finished camera to the 3D view. It comes after all the setters, since a value set
    // on the plan camera later needs another such call before a test can rely on the 3D one.
    m_view->setCameraUpdate(cam);
    {
        // Choosing a view or turning the dial moves the eye. With their signals blocked, the two
        // controls go back to their start without disturbing the camera just placed. The block
        // ends with these braces, so the tests get live controls.
        const QSignalBlocker b1(m_w->ui->comboBox_vista);
        const QSignalBlocker b2(m_w->ui->dial_angolocamera);
        m_w->ui->comboBox_vista->setCurrentIndex(0);
        m_w->ui->dial_angolocamera->setValue(0);
    }
    // The middle of the slider's range, from which the width of 2000 is scaled in axonometry.
    m_w->setSliderFieldAngle(50);
    PannelliElementi::riempiCamera(m_w);
    // Whatever the setup recorded is dropped, so the tests can count steps from zero.
    m_w->undoStack->clear();
    m_w->m_SospendiUndoRedo = false;
}

void TestCameraPanel::cleanup()
{
    // A row with undo suspended returns early and leaves this flag on, as does a test that fails
    // midway. cleanup() runs in both cases.
    m_w->m_SospendiUndoRedo = false;
    // The steps go while the floor still stands, so none is left that refers to items of a removed
    // floor.
    m_w->undoStack->clear();
    removePointerTestFloor(m_w, m_floor);
    mostraIn3DTutti(m_w);
}

QImage TestCameraPanel::grab3D()
{
    return mostratoIn3D(m_w);
}

// Compares positions, not where the camera looks. The tolerance leaves room for the 3D side's
// single precision numbers.
bool TestCameraPanel::occhioSegue()
{
    return m_view->cameraNode()->getPosition().distance(occhioPianta(m_w->mycamera)) < 0.05f;
}

// Each row types one text into one field. A refused text expects the value init() gave, no undo
// step and an unchanged picture, so changing a number in init() means changing these rows too.
void TestCameraPanel::fieldEdits_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // The formatter's message; none for a value taken.
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("which");
    QTest::addColumn<double>("expected");
    // Undo steps left, and whether the 3D window's picture changes (1),
    // stays (0) or is not looked at (-1).
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("picture");
    const QString none;
    const QString small = QStringLiteral("Valore troppo piccolo");
    QTest::newRow("eye X") << "lineEdit_XCamera" << "120" << none << int(OcchioX) << 120.0 << 1 << 1;
    // The user's y grows north: 250 is scene y -250.
    QTest::newRow("eye Y") << "lineEdit_YCamera" << "250" << none << int(OcchioY) << -250.0 << 1 << 1;
    QTest::newRow("eye Z") << "lineEdit_ZCamera" << "300" << none << int(OcchioZ) << 300.0 << 1 << 1;
    // The target moves 200 sideways at a distance of 1000, which turns the view by about 11
    // degrees, enough to shift the wall in the picture.
    QTest::newRow("target X") << "lineEdit_XOsservato" << "200" << none << int(OsservatoX) << 200.0 << 1 << 1;
    // Nearer along the same line: the same view.
    QTest::newRow("target Y") << "lineEdit_YOsservato" << "800" << none << int(OsservatoY) << -800.0 << 1 << 0;
    QTest::newRow("target Z") << "lineEdit_ZOsservato" << "0" << none << int(OsservatoZ) << 0.0 << 1 << 1;
    QTest::newRow("near") << "lineEdit_DistanzaMinima" << "10" << none << int(Minima) << 10.0 << 1 << -1;
    // The message says too small and the near distance stays at the 5 set by init().
    QTest::newRow("near 0") << "lineEdit_DistanzaMinima" << "0" << small << int(Minima) << 5.0 << 0 << 0;
    // The wall beyond the far plane goes.
    // Cast shadows draw to infinity: the far plane shows nothing then.
    QTest::newRow("far") << "lineEdit_DistanzaMassima" << "400" << none << int(Massima) << 400.0 << 1 << -1;
    // 2 is a fine distance by itself, but it lies below the near distance of 5, so the far one
    // stays at 20000.
    QTest::newRow("far below near") << "lineEdit_DistanzaMassima" << "2" << small << int(Massima) << 20000.0 << 0
                                    << 0;
    QTest::newRow("angle") << "lineEdit_AngoloCampo" << "90" << none << int(Angolo) << 90.0 << 1 << 1;
    QTest::newRow("angle 180") << "lineEdit_AngoloCampo" << "180" << QStringLiteral("Valore troppo grande")
                               << int(Angolo) << 60.0 << 0 << 0;
    // In "Prospettiva" the width shows nothing.
    QTest::newRow("width") << "lineEdit_AmpiezzaCampo" << "500" << none << int(Ampiezza) << 500.0 << 1 << 0;
    QTest::newRow("width 0") << "lineEdit_AmpiezzaCampo" << "0" << small << int(Ampiezza) << 2000.0 << 0 << 0;
    // The 0 expected is the eye's x from init(), not a value read from the text.
    QTest::newRow("not a number") << "lineEdit_XCamera" << "abc" << QStringLiteral("errore espressione algebrica")
                                  << int(OcchioX) << 0.0 << 0 << 0;
}

void TestCameraPanel::fieldEdits()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(int, which);
    QFETCH(double, expected);
    QFETCH(int, steps);
    QFETCH(int, picture);
    // The field is looked up by its object name, so a field renamed in the form fails here and not
    // when compiling.
    auto* edit = m_w->findChild<QLineEdit*>(field);
    QVERIFY(edit);
    // Kept to tell a replaced camera from an untouched one: a refused text must leave this very
    // object in the window, and an undo must bring it back.
    cameraItem* old = m_w->mycamera;
    const double before = valore(old, which);
    const QImage shownBefore = grab3D();
    {
        MessageRecord record;
        typeAndEnter(edit, text);
        QCOMPARE(record.texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }
    QCOMPARE(m_w->undoStack->count(), steps);
    if (steps)
        QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Modifica Camera"));
    else
        QCOMPARE(m_w->mycamera, old);
    QVERIFY(qAbs(valore(m_w->mycamera, which) - expected) < 1e-6);
    // Refused or taken, the camera shown follows its geometry again: a move
    // of it reaches the 3D view.
    for (cameraItem* cam : {old, m_w->mycamera})
        QVERIFY(cam->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    // The flag is lowered first, so that finding it raised after the move proves that this move
    // was noticed. The move is then taken back, otherwise the rows that expect an identical
    // picture would see the eye half a unit off.
    m_w->aggiornaSubito3D = false;
    m_w->mycamera->moveBy(0, 0.5);
    QVERIFY(m_w->aggiornaSubito3D);
    m_w->mycamera->moveBy(0, -0.5);
    m_view->setCameraUpdate(m_w->mycamera);
    QVERIFY2(occhioSegue(), testo(m_view->cameraNode()->getPosition()).constData());
    // The camera's field angle is the vertical one in 3D. A refused 180 must leave it at 60 here
    // as well.
    if (which == Angolo)
        QVERIFY(qAbs(m_view->camera()->getFOVy().valueDegrees() - expected) < 1e-3);
    // A change must touch more than 100 pixels, so that a few stray ones don't pass for it, while
    // an unchanged view must match pixel for pixel. Rows with -1 skip the comparison.
    if (picture >= 0) {
        const int differing = differingPixels(shownBefore, grab3D());
        QVERIFY2(picture ? differing > 100 : differing == 0, qPrintable(QString::number(differing)));
    }
    // A refused text has left nothing to undo.
    if (!steps)
        return;
    m_w->undoStack->undo();
    QCOMPARE(m_w->mycamera, old);
    QCOMPARE(valore(m_w->mycamera, which), before);
    QVERIFY(occhioSegue());
    QCOMPARE(differingPixels(shownBefore, grab3D()), 0);
}

// With undo suspended the choice must still act on the camera and the 3D view, but leave no step.
void TestCameraPanel::projectionAndViewSteps_data()
{
    QTest::addColumn<bool>("view");
    QTest::addColumn<bool>("suspended");
    QTest::newRow("projection") << false << false;
    QTest::newRow("projection, undo suspended") << false << true;
    QTest::newRow("view") << true << false;
    QTest::newRow("view, undo suspended") << true << true;
}

void TestCameraPanel::projectionAndViewSteps()
{
    QFETCH(bool, view);
    QFETCH(bool, suspended);
    m_w->m_SospendiUndoRedo = suspended;
    cameraItem* old = m_w->mycamera;
    // A copy taken before the choice, to be compared with the eye after the undo.
    const QPointF eye = old->getP1Scene();
    const QImage shownBefore = grab3D();
    QComboBox* combo = view ? m_w->ui->comboBox_vista : m_w->ui->comboBox_tipoproiezione;
    combo->setFocus();
    // Down: "Sinistra" or "Assonometria".
    comboStep(combo, true);
    QCOMPARE(combo->currentIndex(), 1);
    if (view) {
        // The eye started at the same x as the target. Seen from the left it must lie well to the
        // west, by more than 100.
        QVERIFY(m_w->mycamera->getP1Scene().x() < m_w->mycamera->getP2Scene().x() - 100);
    } else {
        QCOMPARE(m_w->mycamera->tipoproiezione(), 1);
        QCOMPARE(m_view->camera()->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);
    }
    QVERIFY(occhioSegue());
    QVERIFY(differingPixels(shownBefore, grab3D()) > 100);
    QCOMPARE(m_w->undoStack->count(), suspended ? 0 : 1);
    // The camera stays changed here, as there is no step to take back; the next init() sets it
    // again.
    if (suspended)
        return;
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Modifica Camera"));
    m_w->undoStack->undo();
    QCOMPARE(m_w->mycamera, old);
    QCOMPARE(m_w->mycamera->getP1Scene(), eye);
    QCOMPARE(m_w->mycamera->tipoproiezione(), 0);
    QCOMPARE(m_w->ui->comboBox_tipoproiezione->currentIndex(), 0);
    m_w->aggiornaAmpiezzaCampo();
    QVERIFY(occhioSegue());
    QCOMPARE(differingPixels(shownBefore, grab3D()), 0);
}

void TestCameraPanel::toolBoxPagesSetTheProjection()
{
    QToolBox* pages = m_w->ui->toolBox_Tipoproiezione;
    {
        // Changing a page sends a signal just when the index differs. The start on page 0 is
        // therefore set quietly, and the move to page 2 below is then sure to be a change.
        const QSignalBlocker quiet(pages);
        pages->setCurrentIndex(0);
    }
    cameraItem* old = m_w->mycamera;
    // "Assonometria", then "Prospettiva": a step each.
    pages->setCurrentIndex(2);
    QCOMPARE(m_w->mycamera->tipoproiezione(), 1);
    QCOMPARE(m_w->ui->comboBox_tipoproiezione->currentIndex(), 1);
    QCOMPARE(m_view->camera()->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);
    QCOMPARE(m_w->undoStack->count(), 1);
    pages->setCurrentIndex(1);
    QCOMPARE(m_w->mycamera->tipoproiezione(), 0);
    QCOMPARE(m_w->ui->comboBox_tipoproiezione->currentIndex(), 0);
    QCOMPARE(m_w->undoStack->count(), 2);
    // "Geometria" changes nothing.
    pages->setCurrentIndex(0);
    QCOMPARE(m_w->undoStack->count(), 2);
    // The first undo takes back the second step, so the camera is in axonometry again; the second
    // one gives back the camera from before both.
    m_w->undoStack->undo();
    QCOMPARE(m_w->mycamera->tipoproiezione(), 1);
    QCOMPARE(m_view->camera()->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);
    m_w->undoStack->undo();
    QCOMPARE(m_w->mycamera, old);
    QCOMPARE(m_view->camera()->getProjectionType() == Ogre::PT_ORTHOGRAPHIC, false);
    QCOMPARE(m_w->ui->comboBox_tipoproiezione->currentIndex(), 0);
}

// The index is the view's place in the combo. Scene y grows south, so (0, 1) puts the eye south of
// the target, looking north. A null direction means straight above, with no sideways offset.
void TestCameraPanel::viewsAimAtTheModel_data()
{
    QTest::addColumn<int>("index");
    // The eye's plan direction from the target, and its height above it.
    QTest::addColumn<QPointF>("verso");
    QTest::addColumn<int>("alto");
    QTest::newRow("Fronte") << 0 << QPointF(0, 1) << 0;
    QTest::newRow("Retro") << 3 << QPointF(0, -1) << 0;
    QTest::newRow("Sopra") << 4 << QPointF(0, 0) << 1;
    QTest::newRow("Obliquo") << 6 << QPointF(1, 1) << 1;
}

void TestCameraPanel::viewsAimAtTheModel()
{
    QFETCH(int, index);
    QFETCH(QPointF, verso);
    QFETCH(int, alto);
    const Ogre::AxisAlignedBox box = m_view->modelBoundingBox();
    QVERIFY(box.isFinite());
    // The model's centre is what each view must aim at, and r, half the box's diagonal, is the
    // radius of the sphere around the box, from which the clip distances are reckoned.
    const Ogre::Vector3 c = box.getCenter();
    const double r = double(box.getHalfSize().length());
    // Started a step away, so that the view's own index is a change.
    {
        const QSignalBlocker quiet(m_w->ui->comboBox_vista);
        // The first view is reached by stepping up from 1, the others by stepping down from the
        // one before: 6 starts at 5.
        m_w->ui->comboBox_vista->setCurrentIndex(index == 0 ? 1 : index - 1);
    }
    m_w->ui->comboBox_vista->setFocus();
    comboStep(m_w->ui->comboBox_vista, index != 0);
    if (index == 0)
        QCOMPARE(m_w->ui->comboBox_vista->currentIndex(), 0);
    QCOMPARE(m_w->ui->comboBox_vista->currentIndex(), index);
    cameraItem* cam = m_w->mycamera;
    QVERIFY(QLineF(cam->getP2Scene(), QPointF(c.x, c.z)).length() < 0.01);
    QVERIFY(qAbs(cam->altezzaOsservato() - c.y) < 0.01);
    // The eye as seen from the target. Its direction is checked below with angleTo(), which runs
    // from 0 to 360, so a tiny turn the other way reads just under 360 and is accepted too.
    const QPointF off = cam->getP1Scene() - cam->getP2Scene();
    const double d = std::hypot(std::hypot(off.x(), off.y()), cam->altezzaCamera() - cam->altezzaOsservato());
    QVERIFY(d >= 10);
    // On the view's side of the target, nowhere else.
    if (verso.isNull())
        QVERIFY(std::hypot(off.x(), off.y()) < 0.02);
    else
        QVERIFY(QLineF(QPointF(0, 0), off).angleTo(QLineF(QPointF(0, 0), verso)) < 0.01
                || QLineF(QPointF(0, 0), off).angleTo(QLineF(QPointF(0, 0), verso)) > 359.99);
    QCOMPARE(cam->altezzaCamera() > cam->altezzaOsservato() + 1, alto != 0);
    // The fitting distance: the eye's own, or the box's diagonal obliquely.
    const double fit = index == 6 ? 2 * r : d;
    // The far plane lies a whole diagonal beyond the fitting distance, and the near one a tenth of
    // the way to the sphere around the model, but never under 1. With r 300 and a fitting distance
    // of 600, far is 1200 and near is 30.
    QVERIFY(qAbs(cam->distanzaMassima() - (2 * r + fit)) < 0.1);
    QVERIFY(qAbs(cam->distanzaMinima() - std::max(1.0, (fit - r) / 10)) < 0.1);
    QVERIFY(occhioSegue());
    QCOMPARE(m_w->undoStack->count(), 1);
    // Choosing a view also selects it in the list of managed views and shows its name, but the
    // button to modify it must be off.
    QCOMPARE(m_w->ui->comboBox_gestioneviste->currentIndex(), index);
    QCOMPARE(m_w->ui->lineEdit_NomeVista->text(), m_w->ui->comboBox_vista->itemText(index));
    QVERIFY(!m_w->ui->toolButton_ModificaVista->isEnabled());
}

// In axonometry the slider scales the width around its middle: 25 gives 2000 * 25 / 50 = 1000 and
// 75 gives 3000, then it springs back to 50. In perspective its value is the field angle in
// degrees, and it stays where it was left.
void TestCameraPanel::fieldAngleSlider_data()
{
    QTest::addColumn<bool>("axonometry");
    QTest::addColumn<int>("value");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("after");
    QTest::newRow("axonometry 25") << true << 25 << 1000.0 << 60.0 << 50;
    QTest::newRow("axonometry 50") << true << 50 << 2000.0 << 60.0 << 50;
    QTest::newRow("axonometry 75") << true << 75 << 3000.0 << 60.0 << 50;
    QTest::newRow("Prospettiva 30") << false << 30 << 2000.0 << 30.0 << 30;
}

void TestCameraPanel::fieldAngleSlider()
{
    QFETCH(bool, axonometry);
    QFETCH(int, value);
    QFETCH(double, width);
    QFETCH(double, angle);
    QFETCH(int, after);
    if (axonometry) {
        m_w->ui->comboBox_tipoproiezione->setFocus();
        comboStep(m_w->ui->comboBox_tipoproiezione, true);
        QCOMPARE(m_view->camera()->getProjectionType(), Ogre::PT_ORTHOGRAPHIC);
        // The change to axonometry is a step of its own; dropped here, so that the count of 0
        // below speaks of the slider alone.
        m_w->undoStack->clear();
    }
    QSlider* slider = m_w->ui->horizontalSlider_angolocampo;
    QCOMPARE(slider->value(), 50);
    const QImage shownBefore = grab3D();
    // The drag is written out instead of using trascina(), because the camera is checked between
    // the move and the release.
    mouse(slider, QEvent::MouseButtonPress, maniglia(slider, 50), Qt::LeftButton, Qt::LeftButton);
    mouse(slider, QEvent::MouseMove, maniglia(slider, value), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(slider->value(), value);
    // While it moves only the 3D camera zooms; the width waits.
    QCOMPARE(m_w->mycamera->ampiezzaCampo(), 2000.0);
    if (axonometry)
        QVERIFY(qAbs(m_view->camera()->getOrthoWindowWidth() - width) < 1e-3);
    mouse(slider, QEvent::MouseButtonRelease, maniglia(slider, value), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(m_w->mycamera->ampiezzaCampo(), width);
    QCOMPARE(m_w->mycamera->angoloCampo(), angle);
    QCOMPARE(slider->value(), after);
    QCOMPARE(m_w->undoStack->count(), 0);
    if (axonometry)
        QVERIFY(qAbs(m_view->camera()->getOrthoWindowWidth() - width) < 1e-3);
    else
        QVERIFY(qAbs(m_view->camera()->getFOVy().valueDegrees() - angle) < 1e-3);
    // A drag that ends at 50 leaves the view as it was; every other row must change it visibly.
    QCOMPARE(differingPixels(shownBefore, grab3D()) > 100, value != 50);
    QCOMPARE(m_w->ui->lineEdit_AmpiezzaCampo->text(), m_w->FormatCoordinate()->formatReal(width));
}

void TestCameraPanel::dialTurnsTheEyeWest()
{
    QDial* dial = m_w->ui->dial_angolocamera;
    QCOMPARE(dial->value(), 0);
    cameraItem* cam = m_w->mycamera;
    const QPointF target = cam->getP2Scene();
    // The dial's nine o'clock.
    const QPoint west(2, dial->height() / 2);
    // A single click turns the dial to 90. The eye goes round the target at its old distance of
    // 1000, from (0, 0) to (-1000, -1000), while the target stays. The same camera object is moved
    // and no step is recorded.
    mouse(dial, QEvent::MouseButtonPress, west, Qt::LeftButton, Qt::LeftButton);
    mouse(dial, QEvent::MouseButtonRelease, west, Qt::LeftButton, Qt::NoButton);
    QCOMPARE(dial->value(), 90);
    QCOMPARE(m_w->mycamera, cam);
    QVERIFY(QLineF(cam->getP1Scene(), target - QPointF(1000, 0)).length() < 1e-6);
    QCOMPARE(cam->getP2Scene(), target);
    QVERIFY(occhioSegue());
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestCameraPanel::sectionSliderCutsAhead_data()
{
    QTest::addColumn<double>("far");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<double>("near");
    // Where the page's refill puts the slider back: the near distance's.
    QTest::addColumn<int>("shown");
    // Eye and target 500 apart.
    QTest::newRow("50") << 5000.0 << QList<int>{50} << 500.0 << 50;
    // The slider at 0 gives a near distance of 0.1, not 0. The row also shows that two moves
    // within one drag make one step.
    QTest::newRow("back to 0") << 5000.0 << QList<int>{50, 0} << 0.1 << 0;
    // With eye and target 500 apart, each slider unit is worth 10. 40 asks for 400, is held to the
    // far distance of 300, and the slider then goes back to 30.
    QTest::newRow("40 with far 300") << 300.0 << QList<int>{40} << 300.0 << 30;
    QTest::newRow("99 with far 300") << 300.0 << QList<int>{99} << 300.0 << 30;
}

void TestCameraPanel::sectionSliderCutsAhead()
{
    QFETCH(double, far);
    QFETCH(QList<int>, path);
    QFETCH(double, near);
    QFETCH(int, shown);
    cameraItem* old = m_w->mycamera;
    // The target is brought to 500, the distance the table is reckoned for. View and page are both
    // refreshed after it, since the slider reads the camera through the page's refill.
    old->setLine(QLineF(old->mapFromScene(QPointF(0, 0)), old->mapFromScene(QPointF(0, -500))));
    old->setDistanzaMassima(far);
    m_view->setCameraUpdate(old);
    PannelliElementi::riempiCamera(m_w);
    QSlider* slider = m_w->ui->horizontalSlider_sezione;
    // The near distance of 5 from init() shows as 0 on this scale, so the drag starts at the
    // slider's end.
    QCOMPARE(slider->value(), 0);
    trascina(slider, path);
    QCOMPARE(slider->value(), shown);
    QVERIFY(qAbs(m_w->mycamera->distanzaMinima() - near) < 1e-6);
    QVERIFY(qAbs(m_view->camera()->getNearClipDistance() - near) < 1e-3);
    QCOMPARE(m_w->ui->lineEdit_DistanzaMinima->text(), m_w->FormatCoordinate()->formatReal(near));
    // One drag, one step.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Modifica Camera"));
    m_w->undoStack->undo();
    QCOMPARE(m_w->mycamera, old);
    // The undo must give back the 5 from before the whole drag, not a value the drag passed
    // through.
    QCOMPARE(m_w->mycamera->distanzaMinima(), 5.0);
    QVERIFY(qAbs(m_view->camera()->getNearClipDistance() - 5) < 1e-3);
}

void TestCameraPanel::centringAimsAtTheWall()
{
    auto* note = new CTipoTxtRec(QStringLiteral("nota"), m_floor);
    note->setMyDocument(m_w);
    note->setPos(-600, -200);
    // Qt ignores setSelected() on an item that lacks this flag, so both items need it before they
    // are selected.
    note->setFlag(QGraphicsItem::ItemIsSelectable, true);
    m_wall->setFlag(QGraphicsItem::ItemIsSelectable, true);
    // The note is selected together with the wall but has no place in the 3D view. The action must
    // pass over it and aim at the wall.
    note->setSelected(true);
    m_wall->setSelected(true);
    // Its body, an entity or the record of one its floor's batch draws.
    Ogre::MovableObject* body = m_wall->get3DOgreModel();
    QVERIFY(body);
    const Ogre::Vector3 centroid = m_view->computeSceneNodeCentroid(body->getParentSceneNode());
    // The middle of the wall, half its height up.
    QVERIFY2(Ogre::Vector3(centroid.x, 0, centroid.z).distance(Ogre::Vector3(0, 0, -500)) < 1, testo(centroid).constData());
    QVERIFY(centroid.y > 10);
    m_w->ui->actionCentra_vista_3D_su_elemento->trigger();
    cameraItem* cam = m_w->mycamera;
    // The target moves to the wall's centre while the eye stays at (0, 0). The plan camera is
    // checked first, then the direction the 3D camera really looks in.
    QVERIFY(QLineF(cam->getP2Scene(), QPointF(centroid.x, centroid.z)).length() < 1e-3);
    QVERIFY(qAbs(cam->altezzaOsservato() - centroid.y) < 1e-3);
    QCOMPARE(cam->getP1Scene(), QPointF(0, 0));
    // The 3D camera looks at it.
    const Ogre::Vector3 towards = (centroid - occhioPianta(cam)).normalisedCopy();
    QVERIFY2(m_view->camera()->getRealDirection().normalisedCopy().distance(towards) < 1e-3,
             testo(m_view->camera()->getRealDirection()).constData());
    QCOMPARE(m_w->undoStack->count(), 0);
    m_w->scene()->clearSelection();
    // With nothing shown in 3D selected the status bar says why.
    note->setSelected(true);
    const QPointF target = cam->getP2Scene();
    m_w->ui->actionCentra_vista_3D_su_elemento->trigger();
    QCOMPARE(cam->getP2Scene(), target);
    QCOMPARE(m_w->ui->statusBar->currentMessage(), QStringLiteral("Seleziona un elemento visibile nella vista 3D"));
    m_w->scene()->clearSelection();
}

void TestCameraPanel::standardPositionDocksBothDocks()
{
    // Both docks are torn off first, so that finding them docked is the action's work.
    m_w->ui->dockWidget_Window3D->setFloating(true);
    m_w->ui->dockWidget->setFloating(true);
    m_w->ui->actionPosizione_standard->trigger();
    QVERIFY(!m_w->ui->dockWidget_Window3D->isFloating());
    QVERIFY(!m_w->ui->dockWidget->isFloating());
    QVERIFY(m_w->ui->dockWidget_Window3D->isVisible());
    QCOMPARE(m_w->geometry().size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    QVERIFY(QTest::qWaitForWindowExposed(m_w->mainOgre3D()));
}

void TestCameraPanel::rasterBackgroundReachesTheView()
{
    const QColor chosen(20, 120, 60);
    // The colours are noted before the dialog opens, both to check what must not change and to put
    // back at the end what does.
    const QRgb vector = m_w->gPOG.coloreSfondoVR;
    const QBrush vectorBrush = m_w->getVectorScene()->backgroundBrush();
    const QColor oldColour = m_w->mycamera->coloreFondo();
    const QRgb old3D = m_w->gPOG.coloreSfondo3D;
    // The watch must exist before the click, because the click does not return until the modal
    // dialog has been closed.
    ModalWatch watch(QColorDialog::staticMetaObject, [&](QDialog* d) {
        static_cast<QColorDialog*>(d)->setCurrentColor(chosen);
        d->accept();
    });
    QTest::mouseClick(m_w->ui->pushButton_ColoreSfondo, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    cameraItem* cam = m_w->mycamera;
    QCOMPARE(cam->coloreFondo(), chosen);
    QCOMPARE(m_w->gPOG.coloreSfondo3D, chosen.rgba());
    // The raster choice also sets the camera's own vector colour, but neither the window's vector
    // setting nor the brush of the vector scene, as the next checks show.
    QCOMPARE(cam->coloreFondoVettoriale(), chosen);
    QCOMPARE(m_w->ui->pushButton_ColoreSfondo->color(), chosen);
    // Not the vector view's own.
    QCOMPARE(m_w->gPOG.coloreSfondoVR, vector);
    QCOMPARE(m_w->getVectorScene()->backgroundBrush(), vectorBrush);
    const QImage shown = grab3D();
    // A pixel near the corner, away from the wall, shows the bare background. One unit per channel
    // is allowed for rounding on the way through the 3D view.
    const QColor corner = shown.pixelColor(2, 2);
    QVERIFY2(qAbs(corner.red() - chosen.red()) <= 1 && qAbs(corner.green() - chosen.green()) <= 1
                 && qAbs(corner.blue() - chosen.blue()) <= 1,
             qPrintable(corner.name()));
    QCOMPARE(m_w->undoStack->count(), 0);
    // init() leaves colours alone, so the camera, the window's setting and the 3D view each get
    // the old one back here for the tests that follow.
    cam->setColoreFondo(oldColour);
    cam->setColoreFondoVettoriale(oldColour);
    m_w->gPOG.coloreSfondo3D = old3D;
    m_view->setColorBackground3D(oldColour);
}

// The counterpart of the raster test: the choice reaches the camera's vector colour, the window's
// setting and the vector scene's brush, while the raster colour and the 3D picture stay exactly as
// they were.
void TestCameraPanel::vectorBackgroundStaysOffTheRaster()
{
    const QColor chosen(200, 40, 90);
    const QRgb old3D = m_w->gPOG.coloreSfondo3D;
    const QRgb oldVR = m_w->gPOG.coloreSfondoVR;
    const QColor raster = m_w->mycamera->coloreFondo();
    const QColor vector = m_w->mycamera->coloreFondoVettoriale();
    const QImage shownBefore = grab3D();
    ModalWatch watch(QColorDialog::staticMetaObject, [&](QDialog* d) {
        static_cast<QColorDialog*>(d)->setCurrentColor(chosen);
        d->accept();
    });
    QTest::mouseClick(m_w->ui->pushButton_ColoreSfondo_2, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_w->mycamera->coloreFondoVettoriale(), chosen);
    QCOMPARE(m_w->gPOG.coloreSfondoVR, chosen.rgba());
    QCOMPARE(m_w->getVectorScene()->backgroundBrush(), QBrush(chosen, Qt::SolidPattern));
    QCOMPARE(m_w->ui->pushButton_ColoreSfondo_2->color(), chosen);
    QCOMPARE(m_w->mycamera->coloreFondo(), raster);
    QCOMPARE(m_w->gPOG.coloreSfondo3D, old3D);
    QCOMPARE(differingPixels(shownBefore, grab3D()), 0);
    m_w->mycamera->setColoreFondoVettoriale(vector);
    m_w->gPOG.coloreSfondoVR = oldVR;
    m_w->getVectorScene()->setBackgroundBrush(QBrush(QColor::fromRgba(oldVR), Qt::SolidPattern));
}

void TestCameraPanel::ambientColourLightsTheScene()
{
    const QColor chosen(255, 0, 0);
    const QRgb before = m_w->luceAmbiente.colore;
    const double intensity = m_w->luceAmbiente.intensita;
    // At zero intensity any colour would give black, and the checks below would prove nothing.
    QVERIFY(intensity > 0);
    const QImage shownBefore = grab3D();
    ModalWatch watch(QColorDialog::staticMetaObject, [&](QDialog* d) {
        static_cast<QColorDialog*>(d)->setCurrentColor(chosen);
        d->accept();
    });
    QTest::mouseClick(m_w->ui->pushButton_ColoreLuceAmbiente, Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(QColor::fromRgba(m_w->luceAmbiente.colore), chosen);
    QCOMPARE(m_w->ui->pushButton_ColoreLuceAmbiente->color(), chosen);
    const Ogre::ColourValue ambient = m_view->sceneManager()->getAmbientLight();
    // The ambient light is the colour's channel times the intensity. Pure red is 1 in the red
    // channel, so red must equal the intensity, and green and blue must be 0.
    QVERIFY(qAbs(ambient.r - intensity) < 1e-4);
    QCOMPARE(ambient.g, 0.f);
    QCOMPARE(ambient.b, 0.f);
    // The wall's shade, lit by a red ambient light now.
    QVERIFY(differingPixels(shownBefore, grab3D()) > 100);
    {
        // A cancelled choice changes nothing.
        ModalWatch cancel(QColorDialog::staticMetaObject, [](QDialog* d) { d->reject(); });
        QTest::mouseClick(m_w->ui->pushButton_ColoreLuceAmbiente, Qt::LeftButton);
        QCOMPARE(cancel.shown(), 1);
    }
    QCOMPARE(QColor::fromRgba(m_w->luceAmbiente.colore), chosen);
    m_w->luceAmbiente.colore = before;
    const QColor white = QColor::fromRgba(before);
    // The old light is put back by the same product of channel and intensity, since setting the
    // window's stored colour alone does not reach the 3D scene.
    m_view->sceneManager()->setAmbientLight(Ogre::ColourValue(
        Ogre::Real(white.redF() * intensity), Ogre::Real(white.greenF() * intensity),
        Ogre::Real(white.blueF() * intensity), 1));
    m_w->ui->pushButton_ColoreLuceAmbiente->setColor(white);
}

// Each check box is clicked twice, so the camera ends as shown as it began; init() does not reset
// these switches.
void TestCameraPanel::planDisplayChecks()
{
    cameraItem* cam = m_w->mycamera;
    QCheckBox* camera = m_w->ui->checkBox_camera_visibile;
    QCheckBox* lines = m_w->ui->checkBox_lineeCamera;
    QVERIFY(cam->isVisible() && camera->isChecked() && lines->isEnabled());
    QVERIFY(cam->getNear() && cam->getNear()->isVisible());
    clickWidget(lines);
    QVERIFY(!cam->vediLineeCamera());
    // The near and far lines are items of their own: they go while the camera itself stays
    // visible.
    QVERIFY(!cam->getNear()->isVisible() && !cam->getFar()->isVisible());
    QVERIFY(cam->isVisible());
    clickWidget(lines);
    QVERIFY(cam->vediLineeCamera() && cam->getFar()->isVisible());
    clickWidget(camera);
    QVERIFY(!cam->vedicamera() && !cam->isVisible());
    // With the camera hidden its lines have nothing to belong to, so their check box is disabled
    // until the camera is back.
    QVERIFY(!lines->isEnabled());
    clickWidget(camera);
    QVERIFY(cam->vedicamera() && cam->isVisible() && lines->isEnabled());
    // The plan's switches are no camera step.
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestCameraPanel::boundingBoxesToggle()
{
    Ogre::SceneManager* manager = m_view->sceneManager();
    // The state is compared with what it was, not with a fixed value, and the second trigger
    // leaves the shared scene as it was found.
    const bool before = manager->getShowBoundingBoxes();
    m_w->ui->actionShow_Pgre3D_boxes->trigger();
    QCOMPARE(manager->getShowBoundingBoxes(), !before);
    m_w->ui->actionShow_Pgre3D_boxes->trigger();
    QCOMPARE(manager->getShowBoundingBoxes(), before);
}

VELTOCAD_TEST_MAIN(TestCameraPanel)
#include "tst_gl_camerapanel.moc"
