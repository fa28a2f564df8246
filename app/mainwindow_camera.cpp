// The camera page and the camera controls of the 3D dock: fields, projection,
// field angle, rotation dial, predefined views, plan display, backgrounds
// and the camera's section plane.
#include "mainwindow.h"

#include <QColorDialog>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QToolButton>
#include <QUndoStack>
#include <QWindow>
#include <QtMath>

#include <OgreCamera.h>
#include <OgreViewport.h>

#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "document/vista3d.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/nearfargraphiceement.h"
#include "geometry3d/ogre3dwin.h"
#include "scene/changecameracommand.h"
#include "scene/scene.h"
#include "ui_mainwindow.h"

namespace {

// The camera follows its geometry again, whatever became of the edit: a
// camera left deaf stops moving its grips and the 3D view with it.
void notifica(cameraItem* cam, bool on)
{
    if (cam)
        cam->setFlag(QGraphicsItem::ItemSendsGeometryChanges, on);
}

} // namespace

void MainWindow::mostraCamera(cameraItem* cam)
{
    // With signals on, showing the camera would run
    // on_comboBox_tipoproiezione_currentIndexChanged, which sets the projection again and can push
    // an undo step. Kinds other than 1 show as entry 0.
    const QSignalBlocker blocker(ui->comboBox_tipoproiezione);
    ui->comboBox_tipoproiezione->setCurrentIndex(cam->tipoproiezione() == 1 ? 1 : 0);
}

// A panel narrower than 120 is widened to 220 at its neighbour's cost: 100 and 700 become 220 and
// 580. The neighbour stops at 0, and widths from 120 up are left alone.
void MainWindow::controlloLarghezzaPannello()
{
    QList<int> sizes = ui->splitter->sizes();
    if (sizes.size() < 2)
        return;
    // The panel is the splitter's first widget unless it was moved right.
    const int panel = posizionePannelloElementi == 0 ? 0 : 1;
    if (sizes.at(panel) >= 120)
        return;
    const int grow = 220 - sizes.at(panel);
    sizes[panel] = 220;
    sizes[1 - panel] = std::max(0, sizes.at(1 - panel) - grow);
    ui->splitter->setSizes(sizes);
}

void MainWindow::setTipoProiezione(int kind)
{
    if (mycamera)
        mycamera->setTipoProiezione(kind);
    aggiornaAmpiezzaCampo();
}

void MainWindow::aggiornaAmpiezzaCampo()
{
    if (m_ogreApp && m_ogreApp->sceneManager())
        m_ogreApp->applicaProiezione(mycamera);
}

// This setter and the next two only show a value. With signals on, each would run its control's
// slot, which changes the camera in turn.
void MainWindow::setSliderDistanzaSezione(int value)
{
    const QSignalBlocker blocker(ui->horizontalSlider_sezione);
    ui->horizontalSlider_sezione->setValue(value);
}

void MainWindow::setDial3DRotation(double angle)
{
    const QSignalBlocker blocker(ui->dial_angolocamera);
    ui->dial_angolocamera->setValue(int(angle));
}

void MainWindow::setSliderFieldAngle(int value)
{
    const QSignalBlocker blocker(ui->horizontalSlider_angolocampo);
    ui->horizontalSlider_angolocampo->setValue(value);
}

// --- fields ---

void MainWindow::campoCameraFinito(CampoCamera campo)
{
    // Shared end of the camera fields: check the input, build the command, change the camera,
    // push. mycamera is read again once the command is built, so the edit goes to the camera that
    // is current then, even if it is no longer old.
    cameraItem* old = mycamera;
    if (!old || !ui)
        return;
    struct Campo
    {
        QLineEdit* edit;
        MyFormatter* formatter;
        double min;
        double max;
    };
    constexpr double kGrande = 1e99;
    MyFormatter* coord = FormatCoordinate();
    MyFormatter* length = FormatLunghezza();
    // int(campo) picks the row, so the rows must follow the order of CampoCamera. The lower limit
    // of the maximum distance is the current minimum distance, which keeps the two in order.
    const Campo campi[] = {
        {ui->lineEdit_XCamera, coord, -kGrande, kGrande},
        {ui->lineEdit_YCamera, coord, -kGrande, kGrande},
        {ui->lineEdit_ZCamera, coord, -kGrande, kGrande},
        {ui->lineEdit_XOsservato, coord, -kGrande, kGrande},
        {ui->lineEdit_YOsservato, coord, -kGrande, kGrande},
        {ui->lineEdit_ZOsservato, coord, -kGrande, kGrande},
        {ui->lineEdit_DistanzaMinima, length, 0.001, kGrande},
        {ui->lineEdit_DistanzaMassima, length, old->distanzaMinima(), kGrande},
        {ui->lineEdit_AngoloCampo, FormatAngle(), 1, 179},
        {ui->lineEdit_AmpiezzaCampo, length, 0.001, kGrande},
    };
    const Campo& c = campi[int(campo)];
    notifica(old, false);
    // Covers each return below, and turns both cameras on in case mycamera has changed by then.
    const auto riaccendi = qScopeGuard([this, old] {
        notifica(old, true);
        notifica(mycamera, true);
    });
    // editingFinished also comes when focus merely leaves the field; untouched text makes no step.
    // Refused input does not get its flag cleared here.
    if (!c.edit->isModified())
        return;
    double value = 0;
    if (!c.formatter->lineEditToReal(c.edit, c.min, c.max, value))
        return;
    c.edit->setModified(false);
    // Built before the first setter, while the camera still has its old values, and pushed after
    // the last.
    auto* command = new ChangeCameraCommand(old, this);
    cameraItem* cam = mycamera;
    // Moves one coordinate of one end in the plan: occhio picks the eye (P1) or the target (P2), x
    // the axis.
    const auto sposta = [cam](bool occhio, bool x, double v) {
        QPointF p = occhio ? cam->getP1Scene() : cam->getP2Scene();
        // The field's y runs opposite to the scene's: typing 5 gives scene y -5.
        if (x)
            p.setX(v);
        else
            p.setY(-v);
        // The point is in scene coordinates but the line is in the camera's own, hence
        // mapFromScene; the other end is kept as it is.
        if (occhio)
            cam->setLine(QLineF(cam->mapFromScene(p), cam->line().p2()));
        else
            cam->setLine(QLineF(cam->line().p1(), cam->mapFromScene(p)));
        cam->updateHandle();
        cam->UpdateNearFar();
    };
    switch (campo) {
    case CampoCamera::XCamera:
        sposta(true, true, value);
        break;
    case CampoCamera::YCamera:
        sposta(true, false, value);
        break;
    case CampoCamera::ZCamera:
        cam->setAltezzaCamera(value);
        break;
    case CampoCamera::XOsservato:
        sposta(false, true, value);
        break;
    case CampoCamera::YOsservato:
        sposta(false, false, value);
        break;
    case CampoCamera::ZOsservato:
        cam->setAltezzaOsservato(value);
        break;
    case CampoCamera::Minima:
        cam->setDistanzaMinima(value);
        break;
    case CampoCamera::Massima:
        cam->setDistanzaMassima(value);
        break;
    case CampoCamera::Angolo:
        cam->setAngoloCampo(value);
        break;
    case CampoCamera::Ampiezza:
        cam->setAmpiezzaCampo(value);
        break;
    }
    pushUndoCommand(command);
}

void MainWindow::on_lineEdit_XCamera_editingFinished()
{
    campoCameraFinito(CampoCamera::XCamera);
}

void MainWindow::on_lineEdit_YCamera_editingFinished()
{
    campoCameraFinito(CampoCamera::YCamera);
}

void MainWindow::on_lineEdit_ZCamera_editingFinished()
{
    campoCameraFinito(CampoCamera::ZCamera);
}

void MainWindow::on_lineEdit_XOsservato_editingFinished()
{
    campoCameraFinito(CampoCamera::XOsservato);
}

void MainWindow::on_lineEdit_YOsservato_editingFinished()
{
    campoCameraFinito(CampoCamera::YOsservato);
}

void MainWindow::on_lineEdit_ZOsservato_editingFinished()
{
    campoCameraFinito(CampoCamera::ZOsservato);
}

void MainWindow::on_lineEdit_DistanzaMinima_editingFinished()
{
    campoCameraFinito(CampoCamera::Minima);
}

void MainWindow::on_lineEdit_DistanzaMassima_editingFinished()
{
    campoCameraFinito(CampoCamera::Massima);
}

void MainWindow::on_lineEdit_AngoloCampo_editingFinished()
{
    campoCameraFinito(CampoCamera::Angolo);
}

void MainWindow::on_lineEdit_AmpiezzaCampo_editingFinished()
{
    campoCameraFinito(CampoCamera::Ampiezza);
}

// --- projection ---

void MainWindow::on_comboBox_tipoproiezione_currentIndexChanged(int index)
{
    cameraItem* old = mycamera;
    ChangeCameraCommand* command = nullptr;
    if (!m_SospendiUndoRedo && old) {
        notifica(old, false);
        command = new ChangeCameraCommand(old, this);
    }
    // 50 is the slider's neutral place in a parallel view, where value / 50 is the zoom factor. It
    // is set without a signal, so no angle or width is applied by it.
    setSliderFieldAngle(50);
    setTipoProiezione(index);
    if (command)
        pushUndoCommand(command);
    notifica(old, true);
    notifica(mycamera, true);
}

void MainWindow::on_toolBox_Tipoproiezione_currentChanged(int index)
{
    // Page 0 stands for no projection; pages 1 and 2 give kinds 0 and 1.
    if (index < 1 || index > 2 || !mycamera)
        return;
    auto* command = new ChangeCameraCommand(mycamera, this);
    mycamera->setTipoProiezione(index - 1);
    {
        // With signals on, the combo box could push a second step for the same change.
        const QSignalBlocker blocker(ui->comboBox_tipoproiezione);
        ui->comboBox_tipoproiezione->setCurrentIndex(index - 1);
    }
    pushUndoCommand(command);
    aggiornaAmpiezzaCampo();
}

// --- field angle ---

void MainWindow::applicaAngoloCampo(int value, bool pressione)
{
    // The projection of the 3D camera decides what the slider means: a vertical angle in degrees,
    // stored at once, or a zoom factor that leaves the stored width alone. pressione is true only
    // for the call made when the slider is grabbed.
    Ogre::Camera* camera = m_ogreApp ? m_ogreApp->camera() : nullptr;
    if (!camera || !mycamera)
        return;
    if (camera->getProjectionType() != Ogre::PT_ORTHOGRAPHIC) {
        camera->setFOVy(Ogre::Degree(Ogre::Real(value)));
        mycamera->setAngoloCampo(value);
        if (!pressione)
            m_ogreApp->renderNow();
        return;
    }
    // A zoom around the stored width, which the release takes.
    if (value == 50 && !pressione)
        return;
    // With a stored width of 10 and a view of 800 by 600, value 75 shows 15 by 11.25. Without a
    // usable viewport the window is square.
    const Ogre::Real w = Ogre::Real(mycamera->ampiezzaCampo() * value / 50);
    const Ogre::Viewport* viewport = camera->getViewport();
    const Ogre::Real ratio = viewport && viewport->getActualWidth() > 0
                                 ? Ogre::Real(viewport->getActualHeight()) / Ogre::Real(viewport->getActualWidth())
                                 : Ogre::Real(1);
    camera->setOrthoWindow(w, w * ratio);
    camera->setProjectionType(Ogre::PT_ORTHOGRAPHIC);
    m_ogreApp->renderNow();
}

void MainWindow::on_horizontalSlider_angolocampo_valueChanged(int value)
{
    applicaAngoloCampo(value, false);
}

void MainWindow::on_horizontalSlider_angolocampo_sliderPressed()
{
    notifica(mycamera, false);
    applicaAngoloCampo(ui->horizontalSlider_angolocampo->value(), true);
    notifica(mycamera, true);
}

void MainWindow::on_horizontalSlider_angolocampo_sliderReleased()
{
    set_horizontal_angolocampo();
}

void MainWindow::set_horizontal_angolocampo()
{
    Ogre::Camera* camera = m_ogreApp ? m_ogreApp->camera() : nullptr;
    if (!camera || !mycamera || !ui)
        return;
    // In a parallel view the release makes the zoom final: width 10 at 75 is stored as 15 and the
    // slider goes back to 50 without a signal, so the next drag starts from 15. In perspective the
    // drag has already stored the angle.
    if (camera->getProjectionType() == Ogre::PT_ORTHOGRAPHIC) {
        const int value = ui->horizontalSlider_angolocampo->value();
        mycamera->setAmpiezzaCampo(mycamera->ampiezzaCampo() * value / 50);
        if (value != 50)
            setSliderFieldAngle(50);
    }
    PannelliElementi::riempiCamera(this);
}

// --- rotation ---

void MainWindow::on_dial_angolocamera_valueChanged(int value)
{
    cameraItem* cam = mycamera;
    if (!cam)
        return;
    const QPointF target = cam->getP2Scene();
    const double d = QLineF(cam->getP1Scene(), target).length();
    // 0 puts the eye south of the target, 90 west.
    const double theta = qDegreesToRadians(double(value) + 90);
    // The eye keeps its plan distance from the target. With the target at (10, 10) and a distance
    // of 5, value 90 gives an angle of 180 degrees and puts the eye at (5, 10).
    cam->setP1SceneNoUndo(target + QPointF(d * std::cos(theta), d * std::sin(theta)));
    if (m_ogreApp)
        m_ogreApp->setCameraUpdate(cam);
    cam->UpdateNearFar();
    cam->updateHandle();
}

// --- predefined views ---

void MainWindow::on_comboBox_vista_activated(int index)
{
    cameraItem* old = mycamera;
    ChangeCameraCommand* command = nullptr;
    if (!m_SospendiUndoRedo && old) {
        notifica(old, false);
        command = new ChangeCameraCommand(old, this);
    }
    const bool posta = cambiaVista3D(index);
    if (command) {
        // A view that placed nothing leaves no step.
        if (posta) {
            pushUndoCommand(command);
        } else {
            // The command never reached a stack, so it is undone and deleted by hand.
            command->undo();
            delete command;
        }
    }
    notifica(old, true);
    notifica(mycamera, true);
    {
        const QSignalBlocker blocker(ui->comboBox_gestioneviste);
        ui->comboBox_gestioneviste->setCurrentIndex(index);
    }
    // The saved views' buttons only where they have something behind them.
    for (QToolButton* button : {ui->toolButton_ModificaVista, ui->toolButton_CancellaVista}) {
        // indexOfSlot matches the exact signature, so a slot that takes a bool would not count.
        // Entries 0 to 7 leave both buttons off.
        const QByteArray slot = "on_" + button->objectName().toLatin1() + "_clicked()";
        button->setEnabled(index >= 8 && metaObject()->indexOfSlot(slot.constData()) >= 0);
    }
    ui->lineEdit_NomeVista->setText(ui->comboBox_vista->itemText(index));
    usaRenderOneFrame();
    PannelliElementi::riempiCamera(this);
}

// --- plan display ---

void MainWindow::on_checkBox_camera_visibile_clicked(bool checked)
{
    if (!mycamera)
        return;
    mycamera->setVedicamera(checked);
    // The lines can be switched only while the camera is shown; the box keeps its tick meanwhile.
    ui->checkBox_lineeCamera->setEnabled(checked);
    mycamera->update();
}

void MainWindow::on_checkBox_lineeCamera_clicked(bool checked)
{
    cameraItem* cam = mycamera;
    if (!cam)
        return;
    // Taken before the switch: the box may shrink when the lines go, and the area they covered has
    // to be repainted too.
    const QRectF before = cam->sceneBoundingRect();
    cam->setVediLineeCamera(checked);
    for (NearFarGraphicEement* mark : {cam->getNear(), cam->getFar()})
        if (mark)
            mark->setVisible(checked);
    cam->update();
    if (m_scene)
        m_scene->invalidate(before, QGraphicsScene::AllLayers);
}

// --- backgrounds ---

void MainWindow::on_pushButton_ColoreSfondo_clicked()
{
    if (!m_ogreApp || !mycamera)
        return;
    // A cancelled dialog returns an invalid colour and changes nothing. An accepted colour also
    // becomes the camera's vector background, while the other button leaves the 3D colour alone.
    const QColor colour = QColorDialog::getColor(mycamera->coloreFondo(), this);
    if (!colour.isValid())
        return;
    mycamera->setColoreFondo(colour);
    gPOG.coloreSfondo3D = colour.rgba();
    mycamera->setColoreFondoVettoriale(colour);
    m_ogreApp->setColorBackground3D(colour);
    ui->pushButton_ColoreSfondo->setColor(colour);
    usaRenderOneFrame();
}

void MainWindow::on_pushButton_ColoreSfondo_2_clicked()
{
    if (!mycamera)
        return;
    const QColor colour = QColorDialog::getColor(mycamera->coloreFondoVettoriale(), this);
    if (!colour.isValid())
        return;
    mycamera->setColoreFondoVettoriale(colour);
    gPOG.coloreSfondoVR = colour.rgba();
    if (QGraphicsScene* vector = getVectorScene())
        vector->setBackgroundBrush(QBrush(colour, Qt::SolidPattern));
    ui->pushButton_ColoreSfondo_2->setColor(colour);
}

// --- the camera's section plane ---

void MainWindow::on_horizontalSlider_sezione_sliderPressed()
{
    // A pending command means a drag is under way; a second one would replace it and lose the
    // state from before the drag. It is held until the release, so a whole drag is one undo step.
    if (!m_ogreApp || !mycamera || m_comandoSezioneCamera)
        return;
    m_comandoSezioneCamera = new ChangeCameraCommand(mycamera, this);
}

void MainWindow::on_horizontalSlider_sezione_valueChanged(int value)
{
    if (!m_ogreApp || !mycamera)
        return;
    // A step of the keys or the wheel is a whole change of its own.
    const bool alone = !m_comandoSezioneCamera;
    // alone is fixed before this call, since the press itself sets the pending command.
    if (alone)
        on_horizontalSlider_sezione_sliderPressed();
    cameraItem* cam = mycamera;
    // The slider spans twice the plan distance from eye to target, so 50 puts the plane at the
    // target's distance. With 5 between them, 30 gives 3 and 0 gives the floor of 0.1; the maximum
    // distance is applied last and wins.
    const double d = 2 * QLineF(cam->getP1Scene(), cam->getP2Scene()).length();
    const double near = std::min(std::max(d * value / 100, 0.1), cam->distanzaMassima());
    cam->setDistanzaMinima(near);
    m_ogreApp->setCameraUpdate(cam);
    if (Ogre::Camera* camera = m_ogreApp->camera())
        camera->setNearClipDistance(Ogre::Real(near));
    cam->UpdateNearFar();
    PannelliElementi::riempiCamera(this);
    if (alone)
        on_horizontalSlider_sezione_sliderReleased();
}

void MainWindow::on_horizontalSlider_sezione_sliderReleased()
{
    ChangeCameraCommand* command = m_comandoSezioneCamera;
    // Cleared before the push, so a slider change during it would count as a new one. A release
    // without a pending command pushes nothing.
    m_comandoSezioneCamera = nullptr;
    if (command)
        pushUndoCommand(command);
}
