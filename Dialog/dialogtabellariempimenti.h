#pragma once

#include <QDialog>

#include "styles/ordiniriempimenti.h"

class CTipiElementi;
class CTipoFill;
class Documento;

namespace Ui {
class DialogTabellaRIempimenti;
}

// Picks one fill of the document's library, or none, and exports a
// selection of fills to a ".fills" file. The choice goes to the window's
// current fill and current fill index.
class DialogTabellaRIempimenti : public QDialog
{
    Q_OBJECT

public:
    // Cell kinds of this table; they are not the fills' own kinds.
    using Gruppo = OrdiniRiempimenti::Codice;
    static constexpr Gruppo Monocolore = OrdiniRiempimenti::Monocolore;
    static constexpr Gruppo Immagini = OrdiniRiempimenti::Immagini;
    static constexpr Gruppo Tratteggi = OrdiniRiempimenti::Tratteggi;
    static constexpr Gruppo Scalabili = OrdiniRiempimenti::Scalabili;
    static constexpr Gruppo Tasselli = OrdiniRiempimenti::Tasselli;
    static constexpr Gruppo Gradienti = OrdiniRiempimenti::Gradienti;

    DialogTabellaRIempimenti(QWidget* parent, CTipiElementi* element);
    ~DialogTabellaRIempimenti() override;

    static constexpr int cellePerRiga = 5;

private slots:
    void on_buttonBox_accepted();
    void on_pushButton_clicked();

private:
    CTipoFill* fillDi(int gruppo, int index) const;

    Ui::DialogTabellaRIempimenti* ui;
    Documento* win;
};
