#include "Dialog/dialogsceltarisoluzione.h"

#include "ui_dialogsceltarisoluzione.h"

DialogSceltaRisoluzione::DialogSceltaRisoluzione(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSceltaRisoluzione)
{
    ui->setupUi(this);
}

DialogSceltaRisoluzione::~DialogSceltaRisoluzione()
{
    delete ui;
}

double DialogSceltaRisoluzione::getResolution() const
{
    return ui->spinRisoluzione->value();
}
