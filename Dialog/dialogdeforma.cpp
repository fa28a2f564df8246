#include "Dialog/dialogdeforma.h"

#include <QButtonGroup>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "Dialog/gruppoorigine.h"
#include "ui_dialogdeforma.h"

namespace {
const double kLimite = 1e99;
} // namespace

DialogDeforma::DialogDeforma(QWidget* parent, bool local, bool nessunaSelezione)
    : QDialog(parent)
    , ui(new Ui::DialogDeforma)
    , win(Documento::di(parent))
    , m_local(local)
{
    ui->setupUi(this);
    m_gruppo = new GruppoOrigine(this, ui->radioButton_origine, ui->radioButton_click_mouse, ui->radioButton_baricentro,
                                 win ? win->gPOX.refDef : 0, nessunaSelezione);
    ui->radioButton_origine->setText(local ? tr("- Origine Locale") : tr("- Origine Globale"));
    if (win) {
        MyFormatter* coef = win->FormatCoefficienti();
        ui->lineEdit_asse_X->setText(coef->formatReal(win->gPOX.defX));
        ui->lineEdit_asse_Y->setText(coef->formatReal(win->gPOX.defY));
        ui->lineEdit_asse_Z->setText(coef->formatReal(win->gPOX.defZ));
    }
    connect(ui->pushButton_ruota, &QPushButton::clicked, this, &DialogDeforma::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogDeforma::reject);
    ui->lineEdit_asse_X->setFocus();
}

DialogDeforma::~DialogDeforma()
{
    delete ui;
}

void DialogDeforma::disableClickMouse()
{
    ui->radioButton_click_mouse->setEnabled(false);
    if (ui->radioButton_click_mouse->isChecked())
        ui->radioButton_origine->setChecked(true);
}

int DialogDeforma::tipoDef() const
{
    return m_gruppo->checkedId();
}

bool DialogDeforma::leggi(QLineEdit* field, double& value) const
{
    if (win)
        return win->FormatCoefficienti()->lineEditToReal(field, -kLimite, kLimite, value);
    bool ok = false;
    value = field->text().toDouble(&ok);
    return ok;
}

void DialogDeforma::accept()
{
    double x = 1;
    double y = 1;
    double z = 1;
    if (!leggi(ui->lineEdit_asse_X, x) || !leggi(ui->lineEdit_asse_Y, y) || !leggi(ui->lineEdit_asse_Z, z))
        return;
    if (x == 1 && y == 1 && z == 1) {
        utility::alertMessage(tr("Nessuna Deformazione scelta!"));
        return;
    }
    // A factor of 0 flattens the elements past undoing: the scaling drops it.
    QLineEdit* const fields[] = {ui->lineEdit_asse_X, ui->lineEdit_asse_Y, ui->lineEdit_asse_Z};
    const double values[] = {x, y, z};
    for (int i = 0; i < 3; ++i) {
        if (values[i] == 0) {
            utility::alertMessage(tr("Un coefficiente nullo non è ammesso!"));
            fields[i]->setFocus();
            fields[i]->selectAll();
            return;
        }
    }
    m_x = x;
    m_y = y;
    m_z = z;
    if (win) {
        win->gPOX.defX = x;
        win->gPOX.defY = y;
        win->gPOX.defZ = z;
        win->gPOX.refDef = short(tipoDef() == 1 || tipoDef() == 2 ? tipoDef() : 0);
    }
    QDialog::accept();
}
