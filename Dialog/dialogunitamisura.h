#pragma once

#include <QDialog>

class QAbstractButton;
class Documento;

namespace Ui {
class DialogUnitaMisura;
}

// The units lengths, areas and volumes are shown and typed in, with the
// user's own unit; Save also keeps them for the next start.
class DialogUnitaMisura : public QDialog
{
    Q_OBJECT

public:
    // parent is the main window, whose formatters the dialog changes.
    explicit DialogUnitaMisura(QWidget* parent);
    ~DialogUnitaMisura() override;

    // Applies the choice and writes the units file; false, after a message,
    // when the input is refused or the file could not be written.
    bool salvaParametriDefault();
    // Whether the length unit or its precision differ from those at opening.
    bool needUpdateDimension();

private slots:
    void on_comboBoxLunghezza_currentIndexChanged(int index);
    void on_comboBoxArea_currentIndexChanged(int index);
    void on_buttonBox_accepted();
    void on_buttonBox_clicked(QAbstractButton* button);
    void on_lineEdit_lunghezzaum_editingFinished();

private:
    // The common body of OK and Save: false when the user length is refused.
    bool applica();

    Ui::DialogUnitaMisura* ui = nullptr;
    Documento* win = nullptr;
    bool minputOK = true;
    double lunghUnitaMisuraUtente = 1;
    int indexUnitaDiMisuraPrecedente = 0;
    int indexNumeroDecimaliPrecedente = 0;
    // Save has the accept role: once it has run, OK's part must not apply
    // or report a second time.
    bool salvataggioEseguito = false;
};
