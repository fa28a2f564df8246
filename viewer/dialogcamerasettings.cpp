/*
 * Fills a form from the view's camera and reads it back on demand: the line edits themselves hold
 * the numbers, and only the colour is kept in a member. initDialog is called before showing the
 * dialog, and the getters parse the text afresh at each call.
 */
#include "viewer/dialogcamerasettings.h"

#include <QColorDialog>

#include "ui_dialogcamerasettings.h"

namespace {

QString numero(float v)
{
    // Six significant digits, so reading a field back can round it: 1234567 is shown as
    // 1.23457e+06 and returns as 1234570.
    return QString::number(double(v), 'g', 6);
}

// No validators: a text that is not a number reads as 0.
float valore(const QLineEdit* edit)
{
    // toFloat reads in the C locale, which matches what numero writes.
    return edit->text().toFloat();
}

} // namespace

DialogCameraSettings::DialogCameraSettings(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCameraSettings)
{
    ui->setupUi(this);
    ui->tabWidget->setCurrentWidget(ui->tabProspettiva);
}

DialogCameraSettings::~DialogCameraSettings()
{
    delete ui;
}

void DialogCameraSettings::initDialog(GLWidget::OrthographicCameraData orto,
                                      GLWidget::ViewAngleAspectCameraData angolo, GLWidget::CameraData camera,
                                      QColor colore, bool prospettiva)
{
    // The second field takes z and the third y: a camera at (1, 2, 3) is shown as 1, 3, 2.
    ui->camerax->setText(numero(camera.posizione.x()));
    ui->cameray->setText(numero(camera.posizione.z()));
    ui->cameraz->setText(numero(camera.posizione.y()));
    ui->osservatox->setText(numero(camera.osservato.x()));
    ui->osservatoy->setText(numero(camera.osservato.z()));
    ui->osservatoz->setText(numero(camera.osservato.y()));
    ui->distanzaminima->setText(numero(camera.vicino));
    ui->distanzamassima->setText(numero(camera.lontano));
    ui->angolodicampo->setText(numero(angolo.angolo));
    ui->ampiezzacampo->setText(numero(orto.ampiezza));
    setCurrentColor(colore);
    ui->tabWidget->setCurrentWidget(prospettiva ? ui->tabProspettiva : ui->tabassonometria);
}

float DialogCameraSettings::cameraX() const { return valore(ui->camerax); }
// The getters follow the form, so this is the view's z and cameraZ its y; a caller has to swap
// them back before filling a CameraData.
float DialogCameraSettings::cameraY() const { return valore(ui->cameray); }
float DialogCameraSettings::cameraZ() const { return valore(ui->cameraz); }
float DialogCameraSettings::cameraPointofViewX() const { return valore(ui->osservatox); }
float DialogCameraSettings::cameraPointofViewY() const { return valore(ui->osservatoy); }
float DialogCameraSettings::cameraPointofViewZ() const { return valore(ui->osservatoz); }
float DialogCameraSettings::cameraDistMin() const { return valore(ui->distanzaminima); }
float DialogCameraSettings::cameraDistMax() const { return valore(ui->distanzamassima); }
float DialogCameraSettings::fov() const { return valore(ui->angolodicampo); }
float DialogCameraSettings::wideness() const { return valore(ui->ampiezzacampo); }

bool DialogCameraSettings::isProjection() const
{
    // Goes by position, so the perspective page has to stay the first tab to agree with
    // initDialog.
    return ui->tabWidget->currentIndex() == 0;
}

void DialogCameraSettings::setCurrentColor(const QColor& colore)
{
    m_colore = colore;
    QPalette p = ui->colorewidget->palette();
    p.setBrush(QPalette::All, QPalette::Window, QBrush(colore, Qt::SolidPattern));
    ui->colorewidget->setPalette(p);
    // A plain child widget does not paint its own Window brush without this, and the swatch would
    // not show the colour.
    ui->colorewidget->setAutoFillBackground(true);
}

// setupUi connects this slot by its name, so the button and the slot must be renamed together.
void DialogCameraSettings::on_pushButtonBackGroundColor_clicked()
{
    const QColor scelto = QColorDialog::getColor(m_colore, this);
    // Cancelling the colour dialog gives an invalid colour, and the current one stays.
    if (scelto.isValid())
        setCurrentColor(scelto);
}

void DialogCameraSettings::on_buttonBox_accepted()
{
}
