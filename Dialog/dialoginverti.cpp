/*
 * Collects the axes and the reference of a mirror, starting from the choices kept in the
 * document's gPOX and writing them back on accept. Cancelling leaves gPOX as it was. The three
 * reference buttons work through m_gruppo, whose checked id is the answer of tipoInv.
 */
#include "Dialog/dialoginverti.h"

#include <QButtonGroup>

#include "core/utility.h"
#include "document/documento.h"
#include "Dialog/gruppoorigine.h"
#include "ui_dialoginverti.h"

DialogInverti::DialogInverti(QWidget* parent, bool local, bool nessunaSelezione)
    : QDialog(parent)
    , ui(new Ui::DialogInverti)
    , win(Documento::di(parent))
    , m_local(local)
{
    ui->setupUi(this);
    m_gruppo = new GruppoOrigine(this, ui->radioButton_origine, ui->radioButton_clickmouse, ui->radioButton_baricentro,
                                 win ? win->gPOX.refInv : 0, nessunaSelezione);
    ui->radioButton_origine->setText(local ? tr("- Origine Locale") : tr("- Origine Globale"));
    if (win) {
        ui->checkBox_inverti_X->setChecked(win->gPOX.invAsseX);
        ui->checkBox_inverti_Y->setChecked(win->gPOX.invAsseY);
    }
    connect(ui->pushButton_Inverti, &QPushButton::clicked, this, &DialogInverti::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogInverti::reject);
}

DialogInverti::~DialogInverti()
{
    delete ui;
}

void DialogInverti::disableClickMouse()
{
    ui->radioButton_clickmouse->setEnabled(false);
    // A disabled button can stay checked, so the choice is moved to the origin.
    if (ui->radioButton_clickmouse->isChecked())
        ui->radioButton_origine->setChecked(true);
}

bool DialogInverti::asseX() const
{
    return ui->checkBox_inverti_X->isChecked();
}

bool DialogInverti::asseY() const
{
    return ui->checkBox_inverti_Y->isChecked();
}

int DialogInverti::tipoInv() const
{
    return m_gruppo->checkedId();
}

void DialogInverti::accept()
{
    // A mirror needs at least one axis; without one the dialog stays open and nothing is stored.
    if (!asseX() && !asseY()) {
        utility::alertMessage(tr("Nessuna inversione scelta!"));
        return;
    }
    if (win) {
        win->gPOX.invAsseX = asseX();
        win->gPOX.invAsseY = asseY();
        // Ids other than 1 and 2 are stored as 0. That covers the -1 QButtonGroup returns when
        // nothing is checked.
        win->gPOX.refInv = short(tipoInv() == 1 || tipoInv() == 2 ? tipoInv() : 0);
    }
    QDialog::accept();
}
