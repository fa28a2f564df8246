// With a 3D view in the real window: "Parametri 3D" switches the shadows
// and two-sided lighting and builds the model again, the ambient slider
// lights the scene, and a saved view applied is one "Modifica Camera" step
// that gives the camera the view.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreShaderGenerator.h>
#include <OgreShaderRenderState.h>

#include "Dialog/dialog3dparam.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "geometry3d/luceduelati.h"
#include "geometry3d/ogre3dwin.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "modello3daudit.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"
#include "undorecord.h"
#include "vista3dprova.h"

namespace {

// The two-sided switch of the lighting state, or -1 when there is none.
int dueLati()
{
    // The state is read from the shader generator's singleton, not from the view, so the answer is
    // what the default scheme holds whatever the view believes it has set.
    Ogre::RTShader::RenderState* state = Ogre::RTShader::ShaderGenerator::getSingleton().getRenderState(
        Ogre::RTShader::ShaderGenerator::DEFAULT_SCHEME_NAME);
    for (Ogre::RTShader::SubRenderState* s : state->getSubRenderStates())
        if (auto* lighting = dynamic_cast<LuceDueLati*>(s))
            return lighting->dueLati() ? 1 : 0;
    // Neither 0 nor 1, so a scheme without this lighting stage fails the comparison in both rows
    // of shadowsSwitch.
    return -1;
}

} // namespace

// One main window with its 3D view serves every test. The floor and its wall are made anew by init
// for each test or data row, and cleanup puts the shadow setting back to the value found at the
// start.
class TestView3DSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void shadowsSwitch_data();
    void shadowsSwitch();
    void ambientSlider();
    void applyingASavedView();

private:
    MainWindow* m_w = nullptr;
    Ogre3DWin* m_view = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoMurRec* m_wall = nullptr;
    // The shadow setting as initTestCase found it, before any row changes it.
    bool m_ombre = false;
};

void TestView3DSettings::initTestCase()
{
    RICHIEDE_GL();
    m_w = new MainWindow;
    QVERIFY(avviaVista3D(m_w));
    m_view = m_w->ogre3D();
    m_ombre = m_w->gPOG.proiettaOmbre3D;
}

void TestView3DSettings::cleanupTestCase()
{
    delete m_w;
}

void TestView3DSettings::init()
{
    m_floor = addPointerTestFloor(m_w);
    mostraIn3DSolo(m_w, m_floor);
    m_wall = addTestWall(m_floor, m_w, QLineF(-300, -500, 300, -500));
    // The spy is in place before the rebuild, and wait counts only a click that arrives while it
    // runs, so the rebuild's click has to come from the event loop.
    QSignalSpy orbit(m_w->ui->radioButton_Orbital, &QAbstractButton::clicked);
    m_w->aggiornaModello3D();
    QVERIFY(orbit.wait());
    // The tests count undo steps from zero, and applyingASavedView reads its step at index 0.
    m_w->undoStack->clear();
}

void TestView3DSettings::cleanup()
{
    m_w->gPOG.proiettaOmbre3D = m_ombre;
    // Two-sided lighting is the inverse of shadows here as in the tests. Nothing is rebuilt at
    // this point; the next init does that.
    m_view->enableTwoSided(!m_ombre);
    m_w->undoStack->clear();
    removePointerTestFloor(m_w, m_floor);
    mostraIn3DTutti(m_w);
}

void TestView3DSettings::shadowsSwitch_data()
{
    QTest::addColumn<bool>("shadows");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestView3DSettings::shadowsSwitch()
{
    QFETCH(bool, shadows);
    // Start from the other state, so that each row changes it.
    m_w->gPOG.proiettaOmbre3D = !shadows;
    // The starting state has shadows at !shadows, so its two-sided value is shadows: the row "on"
    // begins with shadows off and two-sided lighting on.
    m_view->enableTwoSided(shadows);
    m_w->aggiornaModello3D();
    // Its body, the record of one its floor's batch draws.
    const Ogre::MovableObject* before = m_wall->get3DOgreModel();
    QVERIFY(before);
    // Counted before the dialog has the model built again; the old body is not read after that.
    const size_t partsBefore = sottomesh3D(before);

    QSignalSpy orbit(m_w->ui->radioButton_Orbital, &QAbstractButton::clicked);
    // Set before the action is triggered, because the dialog has to be answered while trigger is
    // still running.
    ModalWatch watch(Dialog3DParam::staticMetaObject, [&](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("checkBox_ombre_proiettate"))->setChecked(shadows);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    m_w->ui->actionParametri_3D->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_w->gPOG.proiettaOmbre3D, shadows);
    QCOMPARE(m_view->sceneManager()->getShadowTechnique(),
             shadows ? Ogre::SHADOWTYPE_STENCIL_ADDITIVE : Ogre::SHADOWTYPE_NONE);
    QCOMPARE(dueLati(), shadows ? 0 : 1);
    // Built again, with shadows a back copy of each part.
    const Ogre::MovableObject* after = m_wall->get3DOgreModel();
    QVERIFY(after);
    // With a wall of 3 parts, the row "on" goes from 3 to 6, and the row "off" starts at 6 and
    // ends at 3.
    QCOMPARE(sottomesh3D(after), shadows ? 2 * partsBefore : partsBefore / 2);
    // Waiting here uses up the rebuild's click, which could otherwise reach the spy of a later
    // init and end its wait too early.
    QVERIFY(orbit.wait());
}

void TestView3DSettings::ambientSlider()
{
    const double old = m_w->luceAmbiente.intensita;
    const quint32 colour = m_w->luceAmbiente.colore;
    m_w->luceAmbiente.colore = qRgba(200, 100, 50, 255);
    // Slider 50 gives intensity 0.5, which halves each channel: 200, 100, 50 become 100, 50, 25,
    // then divided by 255. Alpha stays 1.
    m_w->ui->horizontalSlider_IntensitaLuceAmbiene->setValue(50);
    QCOMPARE(m_w->luceAmbiente.intensita, 0.5);
    const Ogre::ColourValue c = m_view->sceneManager()->getAmbientLight();
    QVERIFY(qAbs(c.r - 100.0f / 255) < 1e-4f);
    QVERIFY(qAbs(c.g - 50.0f / 255) < 1e-4f);
    QVERIFY(qAbs(c.b - 25.0f / 255) < 1e-4f);
    QCOMPARE(c.a, 1.0f);
    QCOMPARE(m_w->undoStack->count(), 0);
    // The colour goes back first, so that the slider's change lights the scene with the old
    // colour.
    m_w->luceAmbiente.colore = colour;
    m_w->ui->horizontalSlider_IntensitaLuceAmbiene->setValue(int(old * 100));
}

void TestView3DSettings::applyingASavedView()
{
    cameraItem* cam = m_w->mycamera;
    // setLine takes the item's own coordinates, so the scene points are mapped first.
    cam->setLine(QLineF(cam->mapFromScene(QPointF(0, 0)), cam->mapFromScene(QPointF(0, -1000))));
    cam->setAltezzaCamera(170);
    cam->setAltezzaOsservato(170);
    m_view->setCameraUpdate(cam);
    m_w->ui->lineEdit_NomeVista->setText(QStringLiteral("ingresso"));
    QTest::mouseClick(m_w->ui->toolButton_AggiungiVitsa, Qt::LeftButton);
    QCOMPARE(m_w->undoStack->count(), 0);
    const int index = m_w->ui->comboBox_gestioneviste->count() - 1;
    const QPointF eye = cam->getP1Scene();

    // The camera elsewhere, then the view chosen again.
    cam->setLine(QLineF(cam->mapFromScene(QPointF(400, 300)), cam->mapFromScene(QPointF(0, -1000))));
    cam->setAltezzaCamera(900);
    m_view->setCameraUpdate(cam);
    m_w->ui->comboBox_gestioneviste->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the slot is
    // called directly.
    m_w->on_comboBox_gestioneviste_activated(index);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Modifica Camera"));
    // Read again from the window, so the checks hold even if the step put another camera item
    // there.
    cameraItem* now = m_w->mycamera;
    QVERIFY(QLineF(now->getP1Scene(), eye).length() < 1e-6);
    QCOMPARE(now->altezzaCamera(), 170.0);
    QCOMPARE(m_w->ui->comboBox_vista->currentIndex(), index);
    QVERIFY(m_w->ui->toolButton_CancellaVista->isEnabled());
    QVERIFY(m_w->ui->toolButton_ModificaVista->isEnabled());
    QCOMPARE(m_w->ui->lineEdit_NomeVista->text(), QStringLiteral("ingresso"));
    // The stored view stays as it was.
    QCOMPARE(m_w->savedView.last()->altezzaCamera(), 170.0);
    // Undo returns to the camera as it was just before the view was applied, at 900, not to the
    // one that was saved at 170.
    m_w->undoStack->undo();
    QCOMPARE(m_w->mycamera->altezzaCamera(), 900.0);
}

QTEST_MAIN(TestView3DSettings)
#include "tst_gl_view3dsettings.moc"
