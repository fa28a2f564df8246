#pragma once

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <QVector>

class CTipoFill;
class CtipoStrato;
class Documento;
class MaterialiComboBox;
class QTableWidget;
class QTableWidgetItem;
class QWidget;

// A table of strata, one row per stratum, ten cells to a row: the widgets a
// row holds, what it reads back, the thickness check of a cell left and the
// colour cell. The dialogs that show strata as rows share it.
class TabellaStrati
{
    Q_DECLARE_TR_FUNCTIONS(TabellaStrati)

public:
    enum Colonna {
        kNome,
        kMateriale,
        kColore,
        kRetino,
        kSpessore,
        kCodice,
        kComputazione,
        kCategoria,
        kInsieme,
        kStrutturale
    };

    // Entries of the computation box.
    enum Voce { kVoceSuperficie, kVoceVolume, kVoceNessuno };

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

    // How the owner wants its rows.
    struct Modo
    {
        QSize campione;                  // size of a material swatch
        double spessoreMassimo = 0;      // largest thickness a cell takes, cm
        bool riapreSelezionando = false; // the refused cell is reopened as the only selection
    };

    // Modal pickers opened from the cells belong to window.
    TabellaStrati(QTableWidget* table, Documento* win, QWidget* window, const Modo& modo);
    ~TabellaStrati();
    TabellaStrati(const TabellaStrati&) = delete;
    TabellaStrati& operator=(const TabellaStrati&) = delete;

    QTableWidget* tabella() const { return m_table; }
    void impostaLarghezze();

    Riga rigaDi(const CtipoStrato& stratum) const;
    Riga rigaDi(int row) const;
    // A row at the end of the table; the swatches of a material are scaled
    // once per table.
    void aggiungiRiga(const Riga& values);
    CtipoStrato* sorgente(int row) const;
    void setSorgente(int row, CtipoStrato* stratum);

    // The row's thickness in cm: false when it is not a number, below 0 or
    // past the largest; told when tell is set. An empty cell is 0.
    bool spessoreRiga(int row, double& thickness, bool tell) const;
    // The whole row into stratum, with the thickness already read.
    void applicaRiga(int row, CtipoStrato& stratum, double thickness) const;
    // The row into stratum, where a cell holding nothing readable leaves the
    // stratum's own value.
    void aggiornaStrato(int row, CtipoStrato& stratum) const;

    enum class Esito { Altra, Valida, Rifiutata };
    // The cell just left: a thickness cell is checked, and reopened when refused.
    Esito cellaLasciata(int row, int column);
    // The thickness the last cell left read, in cm.
    double spessoreLetto() const { return m_spessoreLetto; }
    // A pressed cell: the refused cell comes back first; the colour cell
    // opens the colour picker. True when a colour was chosen.
    bool cellaPremuta(QTableWidgetItem* item);

    bool inputOK() const { return m_inputOK; }
    // The cell refused: it is reopened, and stays so until it reads.
    void rifiuta(int row, int column);
    void accettato() { m_inputOK = true; }
    void dimenticaErrore();
    // Rows went: a refused cell past the end is forgotten.
    void righeTolte();
    void riapriCellaErrata();

    // Texture swatches scaled by every table so far.
    static quint64 campioniScalati();

private:
    void aggiornaModelloMateriali();
    void segnaErrore(int row, int column);

    QTableWidget* m_table = nullptr;
    Documento* m_win = nullptr;
    QWidget* m_window = nullptr;
    Modo m_modo;
    bool m_inputOK = true;
    double m_spessoreLetto = 0;
    int m_errorRow = -1;
    int m_errorColumn = -1;
    // Every row's material box copies this one.
    MaterialiComboBox* m_modelloMateriali = nullptr;
};
