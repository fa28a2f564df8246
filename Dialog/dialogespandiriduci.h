#pragma once

#include <QDialog>

class Documento;
class QLineEdit;

namespace Ui {
class DialogEspandiRiduci;
}

// The amount by which expand/shrink grows (positive) or shrinks (negative)
// the selection, in the user's length unit. An object takes an amount per
// axis; every other selection one amount for both.
class DialogEspandiRiduci : public QDialog
{
    Q_OBJECT

public:
    // valore: cm, shown in both fields.
    DialogEspandiRiduci(QWidget* parent, double valore, bool oggetto);
    ~DialogEspandiRiduci() override;

    // cm; out of object mode the Y amount is the X one.
    double espandi_riduci_val() const { return m_x; }
    double espandi_riduci_val_Y() const { return m_oggetto ? m_y : m_x; }

    void accept() override;

private:
    bool leggi(QLineEdit* field, double& value) const;

    Ui::DialogEspandiRiduci* ui = nullptr;
    Documento* win = nullptr;
    bool m_oggetto = false;
    double m_x = 0;
    double m_y = 0;
};
