/*
 * Copies three switches from the document's options into check boxes when the dialog is built, and
 * back into the same options on OK, with nothing written in between.
 */
#include "Dialog/dialog3dparam.h"

#include "document/documento.h"
#include "ui_dialog3dparam.h"

Dialog3DParam::Dialog3DParam(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::Dialog3DParam)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    // Without a document the boxes keep the state the form gives them, and OK closes without
    // storing.
    if (!win)
        return;
    ui->checkBox_agg_interattivo->setChecked(win->gPOG.elaborazioneInterattiva3D);
    ui->checkBox_visibile_solo_pianoAttivo->setChecked(win->gPOF.visSoloPnAtt3D);
    ui->checkBox_ombre_proiettate->setChecked(win->gPOG.proiettaOmbre3D);
}

Dialog3DParam::~Dialog3DParam()
{
    delete ui;
}

// Stored with or without a 3D view: the next one starts from them.
void Dialog3DParam::on_buttonBox_accepted()
{
    if (win) {
        win->gPOG.elaborazioneInterattiva3D = ui->checkBox_agg_interattivo->isChecked();
        win->gPOF.visSoloPnAtt3D = ui->checkBox_visibile_solo_pianoAttivo->isChecked();
        win->gPOG.proiettaOmbre3D = ui->checkBox_ombre_proiettate->isChecked();
    }
    accept();
}
