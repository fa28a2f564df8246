/*
 * Copies six switches from the document's gPOX into check boxes when the dialog is built, and back
 * again when the button box is accepted. The two lists must stay in step, pairing each box with
 * the same switch.
 */
#include "Dialog/dialogseparafacce.h"
#include "ui_dialogseparafacce.h"

#include "document/documento.h"

DialogSeparaFacce::DialogSeparaFacce(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSeparaFacce)
    , m_documento(dynamic_cast<Documento*>(parent))
{
    ui->setupUi(this);
    // With a parent that is not a Documento the form still opens with its default states, and
    // accepting it stores nothing.
    if (!m_documento)
        return;
    const tipoPOX& o = m_documento->gPOX;
    ui->checkBox_Facce_Fianchi_Solai->setChecked(o.SFancheSol);
    ui->checkBox_Facce_Spezzate->setChecked(o.SFancheFacceSpez);
    ui->checkBox__Bordi_Spezzate->setChecked(o.SFancheBordiSpez);
    ui->checkBox_Facce_Sup_Inf_Muri->setChecked(o.SFancheInfSupMuri);
    ui->checkBox_Segmenti->setChecked(o.SFancheSeg);
    ui->checkBox_Oggetti->setChecked(o.SFancheObj);
}

DialogSeparaFacce::~DialogSeparaFacce()
{
    delete ui;
}

// Connected by its name through setupUi, so the button box must keep the name buttonBox.
void DialogSeparaFacce::on_buttonBox_accepted()
{
    if (!m_documento)
        return;
    tipoPOX& o = m_documento->gPOX;
    o.SFancheSol = ui->checkBox_Facce_Fianchi_Solai->isChecked();
    o.SFancheFacceSpez = ui->checkBox_Facce_Spezzate->isChecked();
    o.SFancheBordiSpez = ui->checkBox__Bordi_Spezzate->isChecked();
    o.SFancheInfSupMuri = ui->checkBox_Facce_Sup_Inf_Muri->isChecked();
    o.SFancheSeg = ui->checkBox_Segmenti->isChecked();
    o.SFancheObj = ui->checkBox_Oggetti->isChecked();
}
