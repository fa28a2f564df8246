#include "Dialog/dialogtrasla.h"

#include "core/myformatter.h"
#include "document/documento.h"
#include "ui_dialogtrasla.h"

namespace {
const double kLimite = 1e99;
} // namespace

DialogTrasla::DialogTrasla(QWidget* parent, bool conZ)
    : QDialog(parent)
    , ui(new Ui::DialogTrasla)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    m_conZ = conZ && win && win->m_statoSelezione != kNessuna;
    if (win) {
        MyFormatter* length = win->FormatLunghezza();
        ui->lineEdit_trasla_x->setText(length->formatReal(win->gPOX.traslazioneX));
        ui->lineEdit_trasla_y->setText(length->formatReal(-win->gPOX.traslazioneY));
        ui->lineEdit_trasla_z->setText(length->formatReal(win->gPOX.traslazioneZ));
        ui->checkBox_trasla_z->setChecked(win->gPOX.trasVert);
    }
    ui->label_trasla_z->setVisible(m_conZ);
    ui->lineEdit_trasla_z->setVisible(m_conZ);
    ui->checkBox_trasla_z->setVisible(m_conZ);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogTrasla::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogTrasla::reject);
    ui->lineEdit_trasla_x->setFocus();
}

DialogTrasla::~DialogTrasla()
{
    delete ui;
}

bool DialogTrasla::leggi(QLineEdit* field, double& value) const
{
    if (win)
        return win->FormatLunghezza()->lineEditToReal(field, -kLimite, kLimite, value);
    bool ok = false;
    value = field->text().toDouble(&ok);
    return ok;
}

void DialogTrasla::accept()
{
    // The first field that does not read keeps the dialog open, its
    // message shown.
    double x = 0;
    double y = 0;
    double z = 0;
    if (!leggi(ui->lineEdit_trasla_x, x) || !leggi(ui->lineEdit_trasla_y, y))
        return;
    if (m_conZ && !leggi(ui->lineEdit_trasla_z, z))
        return;
    m_x = x;
    m_y = -y;
    m_z = z;
    m_vertici = m_conZ && ui->checkBox_trasla_z->isChecked();
    if (win) {
        win->gPOX.traslazioneX = m_x;
        win->gPOX.traslazioneY = m_y;
        // A hidden row keeps what was typed last time it showed.
        if (m_conZ) {
            win->gPOX.traslazioneZ = m_z;
            win->gPOX.trasVert = m_vertici;
        }
    }
    QDialog::accept();
}
