/*
 * Takes a centre, a translation, an angle and a scale, either from fields or with the choice left
 * to four clicks. The constructor fills the fields from the document's gPOX, and accept writes
 * them back there once all of them have passed. Two checkboxes decide which fields can be edited,
 * and both handlers act on the same scale field. Without a document the dialog still works, on
 * plain numbers.
 */
#include "Dialog/dialogrototrasla.h"

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "ui_dialogrototrasla.h"

namespace {
const double kLimite = 1e99;
} // namespace

DialogRototrasla::DialogRototrasla(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogRototrasla)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    if (win) {
        const tipoPOX& x = win->gPOX;
        MyFormatter* length = win->FormatLunghezza();
        ui->lineEdit_centro_rotazioneX->setText(length->formatReal(x.rotoTraslazioneCentroX));
        ui->lineEdit_centro_rotazioneY->setText(length->formatReal(x.rotoTraslazioneCentroY));
        ui->lineEdit_traslazone_x->setText(length->formatReal(x.rotoTraslazioneX));
        ui->lineEdit_traslazone_y->setText(length->formatReal(x.rotoTraslazioneY));
        ui->lineEdit_angolo_rot->setText(win->FormatAngle()->formatReal(x.rotoTraslazioneAng));
        ui->lineEdit_scala->setText(win->FormatCoefficienti()->formatReal(x.rotoTraslazioneScalVal));
        ui->checkBox_scalatura->setChecked(x.rotoTraslazioneScal);
        ui->checkBox_4_click->setChecked(x.rotoTraslazioneUseMouse);
    } else {
        ui->lineEdit_scala->setText(QStringLiteral("1"));
    }
    // The order matters: the second call has the last word on the scale field. With both boxes
    // ticked the first only makes it read-only, then the second disables it.
    scalaCliccata();
    quattroClickCliccato();
    connect(ui->checkBox_scalatura, &QCheckBox::clicked, this, &DialogRototrasla::scalaCliccata);
    connect(ui->checkBox_4_click, &QCheckBox::clicked, this, &DialogRototrasla::quattroClickCliccato);
    connect(ui->pushButton, &QPushButton::clicked, this, &DialogRototrasla::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogRototrasla::reject);
}

DialogRototrasla::~DialogRototrasla()
{
    delete ui;
}

bool DialogRototrasla::scaled() const
{
    return ui->checkBox_scalatura->isChecked();
}

bool DialogRototrasla::is4click() const
{
    return ui->checkBox_4_click->isChecked();
}

// Sets the scale field after a click on the scaling box. In four-click mode the enabled state is
// left alone, since quattroClickCliccato has already disabled the field.
void DialogRototrasla::scalaCliccata()
{
    QLineEdit* scala = ui->lineEdit_scala;
    if (!scaled()) {
        scala->setEnabled(false);
        scala->setReadOnly(true);
    } else if (!is4click()) {
        scala->setEnabled(true);
        scala->setReadOnly(false);
    } else {
        // The four clicks give the scale.
        scala->setReadOnly(true);
    }
}

void DialogRototrasla::quattroClickCliccato()
{
    const bool click = is4click();
    if (click) {
        ui->lineEdit_scala->setEnabled(false);
        // Read-only is cleared because the disabled state alone now blocks typing.
        ui->lineEdit_scala->setReadOnly(false);
    } else if (scaled()) {
        ui->lineEdit_scala->setEnabled(true);
        ui->lineEdit_scala->setReadOnly(false);
    }
    ui->groupBox_centro_rotazione->setEnabled(!click);
    ui->groupBox_traslazione->setEnabled(!click);
    ui->groupBox_rotazione->setEnabled(!click);
}

bool DialogRototrasla::leggi(MyFormatter* f, QLineEdit* field, double& value) const
{
    if (f)
        return f->lineEditToReal(field, -kLimite, kLimite, value);
    bool ok = false;
    value = field->text().toDouble(&ok);
    return ok;
}

void DialogRototrasla::accept()
{
    MyFormatter* length = win ? win->FormatLunghezza() : nullptr;
    MyFormatter* angle = win ? win->FormatAngle() : nullptr;
    MyFormatter* coef = win ? win->FormatCoefficienti() : nullptr;
    // An unscaled transformation must read back a factor of 1, whatever was typed: with the box
    // cleared, a leftover 2.5 becomes 1 before the fields are read. The value remembered in gPOX
    // is then 1 too.
    if (!scaled())
        ui->lineEdit_scala->setText(coef ? coef->formatReal(1) : QStringLiteral("1"));
    double tx = 0;
    double ty = 0;
    double cx = 0;
    double cy = 0;
    double a = 0;
    double s = 1;
    // Reading stops at the first refused field. All six must be readable even in four-click mode,
    // where they are disabled. The values go into locals, so a refusal leaves the members and gPOX
    // as they were.
    if (!leggi(length, ui->lineEdit_traslazone_x, tx) || !leggi(length, ui->lineEdit_traslazone_y, ty)
        || !leggi(length, ui->lineEdit_centro_rotazioneX, cx) || !leggi(length, ui->lineEdit_centro_rotazioneY, cy)
        || !leggi(angle, ui->lineEdit_angolo_rot, a) || !leggi(coef, ui->lineEdit_scala, s))
        return;
    // A scale of 0 collapses the elements past undoing.
    if (s == 0) {
        utility::alertMessage(tr("Una scala nulla non è ammessa!"));
        ui->lineEdit_scala->setFocus();
        ui->lineEdit_scala->selectAll();
        return;
    }
    m_traslazione = QPointF(tx, ty);
    m_centro = QPointF(cx, cy);
    m_angolo = a;
    m_scala = s;
    // The constructor reads these same values, so the next dialog on this document opens with
    // them.
    if (win) {
        tipoPOX& x = win->gPOX;
        x.rotoTraslazioneX = tx;
        x.rotoTraslazioneY = ty;
        x.rotoTraslazioneCentroX = cx;
        x.rotoTraslazioneCentroY = cy;
        x.rotoTraslazioneAng = a;
        x.rotoTraslazioneScalVal = s;
        x.rotoTraslazioneScal = scaled();
        x.rotoTraslazioneUseMouse = is4click();
    }
    QDialog::accept();
}
