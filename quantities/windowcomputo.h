#pragma once

#include <memory>

#include <QFont>
#include <QHash>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/globaliunit.h"
#include "core/registrotipi.h"

class CTipoLucRec;
class CTipoMateriale;
class CTipoMeshRec;
class CTipoMurRec;
class CTipoObjRec;
class CTipoSolSpezRec;
class Documento;
class QGraphicsItem;
class QPageSetupDialog;
class QPrinter;
class QTextBrowser;

namespace Ui {
class WindowComputo;
}

// The bill of quantities (mode 0) or the lighting-ratio check (mode 1) of a
// document: a plain-text report the user may edit, with a tab-separated
// copy of its lines beside it for the CSV export and the clipboard. The
// document gives the options (gPOF), the lists, the formatters and the
// printer; the window changes nothing in it but those options.
class WindowComputo : public QMainWindow
{
    Q_OBJECT

public:
    // The document is the parent's, unless given.
    WindowComputo(QWidget* parent, short modo, Documento* documento = nullptr);
    ~WindowComputo() override;

    static double DistanzaPt3D(double x1, double y1, double z1, double x2, double y2, double z2);
    // Surface in space of a grid mesh, each cell as two triangles, cm².
    static double SuperficieMesh(const CTipoMeshRec* mesh);
    // Surface in space of a triangle mesh, cm².
    static double SuperficieTrimesh(const CTipoMeshRec* mesh);
    // True surface of a slab or roof polygon along its vertex heights, cm².
    static double SuperficiePoligonoInclinatoHdl(const CTipoSolSpezRec* polygon);

    short modo() const { return m_modo; }
    Documento* documento() const { return m_documento; }
    QTextBrowser* report() const;
    const QString& testoTab() const { return m_testoTab; }
    const tipoListaCompTot& subTotali() const { return m_subTotali; }
    const QStringList& nomiComputazione() const { return m_nomiComputazione; }

    // The whole bill of quantities, after what the report holds.
    void FaiComputo();

    // --- take-off of floors and elements (windowcomputo_piani.cpp) ---
    // One floor: nothing at all when none of its elements is visible.
    void ComputaLucido(CTipoLucRec* lucido);
    // The floor's heading and the ten passes over its elements.
    void SviluppaComputaLucido(CTipoLucRec* lucido);
    // The contents of an object under a heading of their own.
    void ComputaOggetto(CTipoObjRec* oggetto);

    // --- walls and openings (windowcomputo_muri.cpp) ---
    // Length of the wall's layer at depth cm from its back face.
    static double lunghezzaStrato(const CTipoMurRec* muro, double profondita);

    // --- lighting ratio (windowcomputo_rai.cpp) ---
    // The report afresh: the rooms of every floor in scope.
    void FaiRAI();
    void CalcolaRAI(CTipoLucRec* lucido);
    // The surfaces of one floor's rooms, by the name of their set.
    struct StanzeRAI
    {
        const QVector<QString>* insiemi = nullptr;
        QMap<QString, float> calpestabile;
        QMap<QString, float> illuminante;
    };
    // What an element of a kind adds to its floor's rooms.
    using ContributoRAI = void (*)(QGraphicsItem* item, StanzeRAI& stanze);
    // Slabs and rectangles give floor surface and the openings of walls lit
    // surface; the other kinds give nothing.
    static const RegistroTipi<ContributoRAI>& contributiRAI();

    // --- line writers (windowcomputo_righe.cpp) ---
    void LineaIntestazione();
    // One element line; a quantity of -1e99 or below writes nothing.
    void LineaComputo(QString tipo, QString codice, int tipoComputazione, int categoria, int insieme,
                      int materiale, double quantita);
    void LineaDividente1();
    void LineaDividente2();
    QString ConvertiQuantita(double quantita, short tipoComputazione) const;
    QString UnitaMisuraComputo(int tipoComputazione) const;
    void InizializzaSubTotali();
    void StampaSubTotali();
    // The following lines are written in this font.
    void setFontCorrente(const QFont& font) { m_fontCorrente = font; }
    const QFont& fontTitolo() const { return m_fontTitolo; }
    const QFont& fontTesto() const { return m_fontTesto; }

public slots:
    void on_toolButton_clicked();
    void on_comboBox_currentIndexChanged(int index);
    void on_checkBox_compatta_clicked(bool checked);
    void on_checkBox_solosubtotali_clicked(bool checked);
    void on_checkBox_anchesubtotali_clicked(bool checked);
    void on_lineEdit_viotoperpieno_editingFinished();
    void on_pushButton_clicked();
    void on_actionChiudi_triggered();
    void on_actionAnnulla_triggered();
    void on_actionRipeti_triggered();
    void on_actionCopia_triggered();
    void on_actionTaglia_triggered();
    void on_actionIncolla_triggered();
    void on_actionCancella_triggered();

    // --- exports and printing (windowcomputo_esporta.cpp) ---
    void on_actionEsporta_TXT_triggered();
    void on_actionEsporta_PDF_triggered();
    void on_actionEsporta_ODF_triggered();
    void on_actionEsporta_CSV_triggered();
    void on_actionCopia_TAB_triggered();
    void on_actionFormato_di_stampa_triggered();
    void on_actionAnteprima_di_stampa_triggered();
    void on_actionStampa_triggered();
    void printDocument(QPrinter* printer);

private:
    // The floors the scope option names.
    QList<CTipoLucRec*> lucidiInAmbito() const;
    // The ten passes over children of a floor (strata allowed) or of an object.
    void passi(const QList<QGraphicsItem*>& figli, bool suLucido);
    void passoMuri(const QList<QGraphicsItem*>& figli, bool suLucido);
    void passoAperture(const QList<QGraphicsItem*>& figli);
    // The material's slot in the document's library, 0 for none.
    int posizioneMateriale(const CTipoMateriale* materiale) const;
    // The empty paragraph and the heading of a floor or an object.
    void intestazione(const QString& titolo);

    // The line as a new paragraph of the report, in the current font.
    void aggiungiRiga(const QString& riga);
    // A field of testoTab: quoted when it holds a separator.
    static QString campoTab(const QString& campo);
    QString categoria(int numero) const;
    // The printing entries follow the document's printer.
    void aggiornaStampa();
    // The name chosen in the save dialog with the suffix when it has none;
    // empty when cancelled.
    QString nomeEsportazione(const QString& titolo, const QString& filtro, const QString& suffisso);
    void nonPossoScrivere(const QString& nome);
    bool scriviTesto(const QString& nome, const QString& testo, bool modoTesto);

    tipoListaCompTot m_subTotali;
    std::unique_ptr<Ui::WindowComputo> ui;
    Documento* m_documento = nullptr;
    QFont m_fontTitolo;
    QFont m_fontTesto;
    QFont m_fontCorrente;
    QPointer<QPageSetupDialog> m_formatoStampa;
    QStringList m_nomiComputazione;
    QString m_testoTab;
    short m_modo = 0;
    // Slots of the materials, worked out once per run.
    QHash<const CTipoMateriale*, int> m_posizioniMateriali;
    bool m_posizioniPronte = false;
    // The object-line form of the lines of an object's contents.
    bool m_lineaOggetto = false;
    bool m_primaLineaOggetto = true;
    QString m_codiceOggetto = QStringLiteral("Aref Oggetto");
    int m_categoriaOggetto = 0;
};
