/*
 * Passes the field's text to the current store on OK and reports a failed write.
 */
#include "dialogaiapikey.h"
#include "ui_dialogaiapikey.h"

#include "core/utility.h"
#include "platform/portachiavi/portachiavi.h"

DialogAIApiKey::DialogAIApiKey(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogAIApiKey)
{
    ui->setupUi(this);
}

DialogAIApiKey::~DialogAIApiKey()
{
    delete ui;
}

void DialogAIApiKey::on_buttonBox_accepted()
{
    // Exactly as typed: the service alone judges the key.
    QString error;
    // The store's own error text goes into the message; returning before accept() leaves the typed
    // key in the field for another try.
    if (!Portachiavi::attuale().scrivi(utility::contoChiaveAI(), ui->lineEdit->text(), error)) {
        utility::alertMessage(tr("La chiave non è stata salvata: %1").arg(error));
        return;
    }
    accept();
}
