/*
 * Reads a sheet and a scale, and lets OK through only when the scale text gives a finite number
 * above 0. The getter and the check on OK share one parser, so they cannot disagree on a text.
 */
#include "dialogdocfa.h"
#include "ui_dialogdocfa.h"

#include "core/utility.h"

DialogDocfa::DialogDocfa(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogDocfa)
{
    ui->setupUi(this);
}

DialogDocfa::~DialogDocfa()
{
    delete ui;
}

int DialogDocfa::getSheet() const
{
    return ui->comboBox_Foglio->currentIndex();
}

float DialogDocfa::getScale() const
{
    return leggiScala(ui->comboBox_Scala->currentText());
}

float DialogDocfa::leggiScala(const QString& text)
{
    QString t = text.trimmed();
    // QString::toFloat takes only a point: "12,5" becomes 12.5, while "1:200" does not parse and
    // gives 0.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const float scala = t.toFloat(&ok);
    // A scale of 0 or less, or none, would only bring a misleading "too large".
    return ok && scala > 0 && qIsFinite(scala) ? scala : 0;
}

void DialogDocfa::accept()
{
    if (getScale() <= 0) {
        utility::alertMessage(tr("Valore non valido"));
        ui->comboBox_Scala->setFocus();
        return;
    }
    QDialog::accept();
}
