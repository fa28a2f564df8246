/*
 * Offers the ways of splitting an import and reports the choice straight from the radio button,
 * keeping no copy.
 */
#include "dialogscegliseparadwg.h"
#include "ui_dialogscegliseparadwg.h"

DialogScegliSeparaDWG::DialogScegliSeparaDWG(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogScegliSeparaDWG)
{
    ui->setupUi(this);
}

DialogScegliSeparaDWG::~DialogScegliSeparaDWG()
{
    delete ui;
}

bool DialogScegliSeparaDWG::okSeparazioneInPiani() const
{
    return ui->radioButton_pianidiversi->isChecked();
}
