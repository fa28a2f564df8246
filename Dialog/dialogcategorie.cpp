#include "Dialog/dialogcategorie.h"
#include "ui_dialogcategorie.h"

#include "document/documento.h"

DialogCategorie::DialogCategorie(QWidget* parent)
    : DialogListaNomi(parent, Categorie, "DialogCategorie")
    , ui(new Ui::DialogCategorie)
{
    ui->setupUi(this);
    inizia(ui->comboBox, ui->lineEdit_nome);
}

DialogCategorie::~DialogCategorie()
{
    delete ui;
}

void DialogCategorie::checkIndexCategory(int removed)
{
    riindicizza(m_documento, Categorie, mappaRimozione(m_documento->listaCategorie.size(), removed));
}

void DialogCategorie::on_pushButton_clicked()
{
    modifica();
}
