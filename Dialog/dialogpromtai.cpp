/*
 * Shows fixed guidance in one text widget and returns what was typed in another: textEdit only
 * holds the hint, while prompt() reads plainTextEdit, so the hint never reaches the caller.
 */
#include "dialogpromtai.h"
#include "ui_dialogpromtai.h"

#include <QFontDatabase>

DialogPromtAI::DialogPromtAI(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogPromtAI)
{
    ui->setupUi(this);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(13);
    ui->textEdit->setFont(font);
    ui->textEdit->setPlainText(
        tr("Introduci un testo per indicare all'intelligenza artificiale come modificare l'immagine selezionata"));
}

DialogPromtAI::~DialogPromtAI()
{
    delete ui;
}

QString DialogPromtAI::prompt() const
{
    return ui->plainTextEdit->toPlainText();
}
