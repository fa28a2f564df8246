#pragma once

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>

#include "styles/proprietariotabellamateriali.h"

class CTipoMateriale;
class QDataStream;
class CTipoMaterialeOspRay;
class CtipoTexture;
class Documento;
class QAbstractButton;
class QTableWidgetItem;

namespace Ui {
class DialogParametriMateriali;
}

// The document's material library as a table: names, colours, texture,
// coefficients and photoreal kind of each material, rows added, duplicated,
// deleted and reordered by their headers. OK writes the table back; the
// texture panel below edits the current row's texture in place.
class DialogParametriMateriali : public QDialog, public ProprietarioTabellaMateriali
{
    Q_OBJECT

public:
    explicit DialogParametriMateriali(QWidget* parent);
    ~DialogParametriMateriali() override;

    // The table filled from the library, one row per slot from 1 on.
    void initTable();
    // Another row than row is named name.
    bool esisteMateriale(const QString& name, int row) const;
    void controlloNomiDoppi();
    static QStringList makeNamesUnique(const QStringList& names);
    // Checks the table and writes it into the library; false keeps it.
    bool accettaTabella();

    // The material a row edits; null for a row not yet in the library.
    CTipoMateriale* materialeRiga(int row) const;
    // The current row's material, whatever order the headers show.
    CTipoMateriale* materialeCorrente() const;

    // The default-materials file's content: the library, and the library
    // replaced by what in holds (false, with the library as it was, on a
    // damaged file).
    void saveParametriMateriali(QDataStream& out);
    bool loadParametriMateriali(QDataStream& in);
    bool salvaParametriDefault();
    // The rows of a ".mats" file appended to the table; a damaged file adds
    // none and is told to the user. False when nothing was read.
    bool importaMats(const QString& path);
    void leggiParametriDefault();

    void aggiornaDatiTexture(int row);
    void aggiornaPannelloTexture(bool show, int row) override;
    void aggiustaPannello(int index, int row) override;

    // Texture swatches scaled by every dialog since start.
    static quint64 campioniScalati();

    Ui::DialogParametriMateriali* ui;

public slots:
    void myCurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void myItemPressed(QTableWidgetItem* item);

private slots:
    void on_pushButtonAggiungi_clicked();
    void on_pushButtonCancella_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);

    void on_larghezza_editingFinished();
    void on_altezza_editingFinished();
    void on_angolo_editingFinished();
    void on_offestx_editingFinished();
    void on_offsety_editingFinished();
    void on_checkBoxRipetiX_clicked(bool checked);
    void on_checkBoxRipetiY_clicked(bool checked);
    void on_previewPiu_clicked();
    void on_previewMeno_clicked();
    void on_dimensionioriginali_clicked();

    void on_pushButton_esporta_clicked();
    void on_pushButton_importa_clicked();

    void on_pushButton_metallo_clicked();
    void on_pushButton_vetro_clicked();
    void on_pushButton_acettaluminous_clicked();
    void on_pushButton_vetro_2_clicked();
    void on_sceltaColoreAttenuazione_clicked();
    void on_sceltaColoreAEmesso_clicked();
    void on_sceltaColoreAttenuazione_vs_clicked();
    void on_lineEdit_indicerifrazione_editingFinished();
    void on_lineEdit_indicerifrazione_vs_editingFinished();
    void on_lineEdit_distanzaattenuazione_vs_editingFinished();
    void on_lineEdit_spessorevirtuale_editingFinished();

private:
    CtipoTexture* textureRiga(int row) const;
    CTipoMaterialeOspRay* parametriRiga(int row) const;
    int tipoRiga(int row) const;
    // The row's texture switch and kind list, made for the row they sit in.
    void creaWidgetRiga(int row, bool attiva, bool abilitata, int kind, const QString& vetroSottile);
    // Appends a copy of row source named name; the copy is selected.
    void aggiungiCopia(int source, const QString& name);
    // The texture swatch of the table, scaled once per texture.
    QIcon campione(const CtipoTexture* texture);
    // The texture's fields into the panel, the preview on it.
    void caricaTexture(CtipoTexture* texture);
    double zoomIniziale(const CtipoTexture* texture) const;
    void mostraZoom();
    void vaiAllErrore();
    // Releases the pending textures nothing uses any more.
    void rilasciaTexture();
    // Row r's cells made from material m; attached is the library material
    // the row edits (none for an imported one), texture and set the row's.
    void riempiRiga(int r, const CTipoMateriale& m, CTipoMateriale* attached, CtipoTexture* texture,
                    CTipoMaterialeOspRay* set, const QString& vetroSottile);
    // The photoreal page of kind filled from set.
    void riempiPagina(int kind, const CTipoMaterialeOspRay* set);
    // A new set of kind as this dialog starts it.
    CTipoMaterialeOspRay* nuovoSet(int kind) const;
    // The set "Conferma" of page kind writes: the current row's, made when
    // it has none; null when there is no current row or it is of another
    // kind.
    CTipoMaterialeOspRay* setDaConfermare(int kind);
    // The library replaced by read: elements and the current material move
    // to equal materials of it or let go of theirs.
    void sostituisciLibreria(const QVector<CTipoMateriale*>& read);

    Documento* win = nullptr;
    bool minputOK = true;
    int merrorRow = -1;
    int merrorColumn = -1;
    QList<CTipoMateriale*> materialOriginDelete;
    QList<CtipoTexture*> textureOriginDelete;
    // Textures this dialog made; those no material took are freed with it.
    QList<CtipoTexture*> m_textureNuove;
    QHash<const CtipoTexture*, QIcon> m_campioni;
    double proporzione = 1;
    int mrigaAttuale = 1;
};
