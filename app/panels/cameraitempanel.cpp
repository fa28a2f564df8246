// The camera page of the element panel, its opening on a double click and
// the fields that follow a drag of the camera.
#include "elements/cameraitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QToolButton>

#include "app/mainwindow.h"
#include "app/panels/pannellielementi.h"
#include "core/myformatter.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "ui_mainwindow.h"

void PannelliElementi::apriCamera(MainWindow* win)
{
    // Returns at once: the button goes down now and its click follows about 100 ms later from the
    // event loop, so whatever the click opens is not yet there for the caller.
    if (win->ui)
        win->ui->toolButton_3D->animateClick(100);
}

// Refreshes just the end points and the two distances; heights, field of view and check boxes keep
// what riempiCamera put there. Scene y grows downwards and the fields show it upwards, so an eye
// at scene y -250 reads 250.
void PannelliElementi::mostraCampiCamera(MainWindow* win, const cameraItem* camera)
{
    if (!win->ui)
        return;
    Ui::MainWindow* ui = win->ui;
    MyFormatter* coord = win->FormatCoordinate();
    const QPointF eye = camera->getP1Scene();
    const QPointF target = camera->getP2Scene();
    const struct
    {
        QLineEdit* edit;
        double value;
    } fields[] = {
        {ui->lineEdit_XCamera, eye.x()},
        {ui->lineEdit_YCamera, -eye.y()},
        {ui->lineEdit_XOsservato, target.x()},
        {ui->lineEdit_YOsservato, -target.y()},
        {ui->lineEdit_DistanzaMinima, camera->distanzaMinima()},
        {ui->lineEdit_DistanzaMassima, camera->distanzaMassima()},
    };
    for (const auto& f : fields) {
        // Lives for one pass of the loop, so setText stays silent and the field's earlier signal
        // state returns before the next one is written.
        const QSignalBlocker blocker(f.edit);
        f.edit->setText(coord->formatReal(f.value));
    }
}

void PannelliElementi::riempiCamera(Documento* documento)
{
    // Only a window has pages to fill.
    auto* win = dynamic_cast<MainWindow*>(documento);
    // Without a camera the page keeps its former contents.
    if (!win || !win->ui || !win->mycamera)
        return;
    cameraItem* cam = win->mycamera;
    Ui::MainWindow* ui = win->ui;
    MyFormatter* coord = win->FormatCoordinate();
    MyFormatter* angle = win->FormatAngle();
    const QPointF eye = cam->getP1Scene();
    const QPointF target = cam->getP2Scene();
    // The texts are formatted while the table is built because the last row uses the angle
    // formatter and the others the coordinate one.
    const struct
    {
        QLineEdit* edit;
        QString text;
    } fields[] = {
        {ui->lineEdit_XCamera, coord->formatReal(eye.x())},
        {ui->lineEdit_YCamera, coord->formatReal(-eye.y())},
        {ui->lineEdit_ZCamera, coord->formatReal(cam->altezzaCamera())},
        {ui->lineEdit_XOsservato, coord->formatReal(target.x())},
        {ui->lineEdit_YOsservato, coord->formatReal(-target.y())},
        {ui->lineEdit_ZOsservato, coord->formatReal(cam->altezzaOsservato())},
        {ui->lineEdit_DistanzaMinima, coord->formatReal(cam->distanzaMinima())},
        {ui->lineEdit_DistanzaMassima, coord->formatReal(cam->distanzaMassima())},
        {ui->lineEdit_AmpiezzaCampo, coord->formatReal(cam->ampiezzaCampo())},
        {ui->lineEdit_AngoloCampo, angle->formatReal(cam->angoloCampo())},
    };
    for (const auto& f : fields) {
        const QSignalBlocker blocker(f.edit);
        f.edit->setText(f.text);
    }
    {
        const QSignalBlocker b1(ui->checkBox_camera_visibile);
        const QSignalBlocker b2(ui->checkBox_lineeCamera);
        ui->checkBox_camera_visibile->setChecked(cam->vedicamera());
        // The box for the camera's lines can be used only while the camera itself is visible, but
        // its tick is still shown.
        ui->checkBox_lineeCamera->setEnabled(cam->vedicamera());
        ui->checkBox_lineeCamera->setChecked(cam->vediLineeCamera());
    }
    {
        const QSignalBlocker b(ui->comboBox_tipoproiezione);
        ui->comboBox_tipoproiezione->setCurrentIndex(cam->tipoproiezione());
    }
    // The combo was silenced above and announces no change, so the window is told the projection
    // directly.
    win->setTipoProiezione(cam->tipoproiezione());
    {
        const QSignalBlocker b1(ui->pushButton_ColoreLuceAmbiente);
        const QSignalBlocker b2(ui->horizontalSlider_IntensitaLuceAmbiene);
        ui->pushButton_ColoreLuceAmbiente->setColor(QColor::fromRgba(win->luceAmbiente.colore));
        ui->pushButton_ColoreLuceAmbiente->update();
        // The slider works in hundredths: an intensity of 0.75 gives 75, and int drops any
        // fraction.
        ui->horizontalSlider_IntensitaLuceAmbiene->setValue(int(win->luceAmbiente.intensita * 100));
    }
    const double length = cam->line().length();
    // The near distance is placed relative to the eye-target line, with the full length at 50:
    // distance 2 on a line of 10 gives 2 / 10 * 0.5 * 100 = 10. A camera whose two points coincide
    // has length 0 and gets 0 instead of a division by zero.
    win->setSliderDistanzaSezione(length > 0 ? int(cam->distanzaMinima() / length * 0.5 * 100) : 0);
    win->usaRenderOneFrame();
}
