#pragma once

#include <QDialog>
#include <QVector>

class CTipoFill;
class CtipoStrato;
class Documento;
class MaterialiComboBox;
class QAbstractButton;
class QIODevice;
class QTableWidgetItem;

namespace Ui {
class DialogStrati;
}

// The window's strata library as a table, one row per stratum. OK and Save
// rebuild the library from the rows; Save also writes the strata settings
// file; Restore Defaults reads it back. Selected rows travel to and from
// ".stra" files.
class DialogStrati : public QDialog
{
    Q_OBJECT

public:
    explicit DialogStrati(QWidget* parent);
    ~DialogStrati() override;

    void initTable();
    // The rows into the library, every row checked first: false, with the
    // library untouched, when one is refused.
    bool accettaTabella();
    void leggiStratiDefault();
    bool salvaStratiDefault();

    // The strata of a ".stra" file, each made for window; false, with none
    // read, when the file is damaged.
    static bool leggiFileStra(Documento& window, QIODevice& file, QVector<CtipoStrato*>& read);
    // Texture swatches scaled by every dialog so far.
    static quint64 campioniScalati();

private slots:
    void on_pushButtonAggiungi_clicked();
    void on_pushButtonCancella_clicked();
    void on_pushButton_esporta_clicked();
    void on_pushButton_importa_clicked();
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    // What a row shows, as its cells hold it.
    struct Riga
    {
        QString nome;
        int materiale = 0;
        bool conColore = false;
        QColor colore;
        CTipoFill* fill = nullptr;
        QString spessore;
        QString codice;
        int computazione = 0;    // entry of the computation box, -1 for none
        bool conNessuno = false; // the box also offers "Nessuno"
        int categoria = 0;
        int insieme = 0;
        bool strutturale = false;
        CtipoStrato* sorgente = nullptr;
    };

    Riga rigaDi(const CtipoStrato& stratum);
    Riga rigaDi(int row) const;
    void aggiungiRiga(const Riga& values);
    void aggiornaModelloMateriali();
    QList<int> righeSelezionate() const;
    // The row's thickness in cm: false when it is not a number, below 0 or
    // past what a drawing holds; told when tell is set.
    bool spessoreRiga(int row, double& thickness, bool tell) const;
    void applicaRiga(int row, CtipoStrato& stratum, double thickness) const;
    void riapriCellaErrata();

    Ui::DialogStrati* ui = nullptr;
    Documento* win = nullptr;
    bool minputOK = true;
    int merrorRow = -1;
    int merrorColumn = -1;
    // Every row's material box copies this one, so that each material is
    // scaled once per dialog.
    MaterialiComboBox* m_modelloMateriali = nullptr;
};
