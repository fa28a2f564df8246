#pragma once

#include <QDialog>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QStringList>

#include "styles/proprietariotabellamateriali.h"

class CTipoMateriale;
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
