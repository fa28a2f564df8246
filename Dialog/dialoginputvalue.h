#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogInputValue;
}

// Asks for one length: shown and typed in the current length unit, answered
// in centimetres.
class DialogInputValue : public QDialog
{
    Q_OBJECT

public:
    // parent is the main window, whose length formatter the field uses.
    DialogInputValue(QWidget* parent, QString title, double value);
    ~DialogInputValue() override;

    // The typed value once accepted, else the start value; centimetres.
    double getvalue() const { return m_value; }

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogInputValue* ui = nullptr;
    Documento* win = nullptr;
    double m_value = 0;
};
