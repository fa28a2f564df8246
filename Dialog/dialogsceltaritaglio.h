#pragma once

#include <QDialog>

namespace Ui {
class DialogSceltaRitaglio;
}

// How a picture is cut by its shapes: which areas turn transparent, and
// whether the source picture stays. The answers hold once accepted.
class DialogSceltaRitaglio : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSceltaRitaglio(QWidget* parent);
    ~DialogSceltaRitaglio() override;

    // True: the inside of the shapes turns transparent.
    bool ritaglioInterno() const { return m_ritaglioInterno; }
    bool conservaOriginale() const { return m_conservaOriginale; }

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogSceltaRitaglio* ui;
    bool m_ritaglioInterno = true;
    bool m_conservaOriginale = false;
};
