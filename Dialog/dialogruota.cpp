/*
 * Asks for a rotation angle and whether the centre is the origin or a clicked point. Both choices
 * start from the document's gPOX and return to it only when accept succeeds. The local flag
 * changes the label of the origin choice and is reported back, but does not touch the angle.
 */
#include "Dialog/dialogruota.h"

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "ui_dialogruota.h"

namespace {
const double kLimite = 1e99;
} // namespace

DialogRuota::DialogRuota(QWidget* parent, bool local)
    : QDialog(parent)
    , ui(new Ui::DialogRuota)
    , win(Documento::di(parent))
    , m_local(local)
{
    ui->setupUi(this);
    ui->radioButton_origin->setText(local ? tr("- Origine Locale") : tr("- Origine Globale"));
    const bool click = win && win->gPOX.clickMouse;
    ui->radioButton_click_mouse->setChecked(click);
    ui->radioButton_origin->setChecked(!click);
    if (win)
        ui->lineEdit_angolo->setText(win->FormatAngle()->formatReal(win->gPOX.rotazione));
    connect(ui->pushButton_ruota, &QPushButton::clicked, this, &DialogRuota::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogRuota::reject);
    ui->lineEdit_angolo->setFocus();
}

DialogRuota::~DialogRuota()
{
    delete ui;
}

bool DialogRuota::clickMouse() const
{
    return ui->radioButton_click_mouse->isChecked();
}

void DialogRuota::accept()
{
    double angle = 0;
    bool ok = false;
    if (win) {
        ok = win->FormatAngle()->lineEditToReal(ui->lineEdit_angolo, -kLimite, kLimite, angle);
    } else {
        angle = ui->lineEdit_angolo->text().toDouble(&ok);
    }
    if (!ok)
        return;
    // Only an exact 0 is refused; 360 passes and is stored as typed. Returning here keeps m_angle
    // and gPOX unchanged.
    if (angle == 0) {
        utility::alertMessage(tr("Nessuna rotazione scelta!"));
        return;
    }
    m_angle = angle;
    if (win) {
        win->gPOX.rotazione = angle;
        win->gPOX.clickMouse = clickMouse();
    }
    QDialog::accept();
}
