#pragma once

#include <functional>
#include <memory>

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

#include "core/globaliunit.h"
#include "platform/processoaiutante.h"

class cameraItem;
class CTipoLucRec;
class ImpaginazioniTolte;
class CTipoAperturaRec;
class CTipoInfissoRec;
class GraphicsView;
class QGraphicsItem;
class QImage;
class QGraphicsScene;
class QMainWindow;
class QMenu;
class QWidget;
class QWindow;
class Scene;
struct DocumentoLetto;
struct PredefinitiFinestra;
struct StatoVista;

// What only a window can do for its document: panels, menus, the tool
// palette, the status bar, the 3D view and questions to the user. The window
// implements it and installs itself; a document with no window answers with
// this quiet one: nothing shown, nothing asked, the cautious answer.
class FinestraDocumento
{
public:
    virtual ~FinestraDocumento();

    // --- panels, menus and palette ---
    virtual void refreshPanel() {}
    virtual void controlloLarghezzaPannello() {}
    virtual int paginaPannello() const { return -1; }
    virtual void setStackedWidget(int) {}
    virtual void mostraPulsantePadiglione(bool) {}
    virtual void aggiustaMenu(TipoSelezioneMultipla) {}
    virtual void aggiornaMenuPiani() {}
    virtual void aggiornaMenuSpessori() {}
    virtual void aggiornaMenuTipiLinea() {}
    virtual void aggiornaMenuStratigrafie() {}
    virtual void aggiornaMenuAngoliTecnigrafo() {}
    virtual void aggiornaMenuColori() {}
    virtual void aggiornaMenuColoriAree() {}
    virtual void mostraMaterialeAttuale() {}
    virtual void mostraFillAttuale() {}
    // The name of the active floor on its button.
    virtual void mostraNomePiano(const QString&) {}
    virtual void aggiornaPiani(bool) {}
    // Deletes floor n as one undo step; without a window nothing is deleted.
    virtual bool cancellaPiano(int) { return false; }
    // The print sheets' entries of a floor that leaves the list, taken off
    // their sheets and held for the undo that gives them back.
    virtual std::unique_ptr<ImpaginazioniTolte> togliImpaginazioni(CTipoLucRec*);
    virtual void rendiImpaginazioni(std::unique_ptr<ImpaginazioniTolte>);
    virtual bool menuTestVisibile() const { return false; }
    virtual void invertiMenuTest() {}
    virtual void resetToolBar() {}
    virtual void resetSceneMode() {}
    virtual void setSeleziona() {}
    virtual void setDisegna() {}
    virtual void cliccaAggancioGriglia() {}
    virtual bool strumentoAperturePremuto() const { return false; }
    virtual void cliccaStrumentoAperture() {}
    virtual int tipoPiantaAperture() const { return 1; }
    virtual int tipoTracciamentoMuro() const { return 1; }
    virtual bool pulsanteDisegnaPremuto() const { return false; }
    virtual bool pulsanteLuciPremuto() const { return false; }
    virtual void spegniStrumentoMisura() {}
    virtual bool includiIntersecati() const { return false; }
    // The type code of the palette's element button that filters picking, 0 for none.
    virtual int tipoFiltroSelezione() const { return 0; }
    // The type code of the palette's element button pressed, 0 for none.
    virtual int tipoElementiAttivo() const { return 0; }
    // The palette's tools and the delete command, as their buttons run them.
    virtual void scegliStrumentoMuri() {}
    virtual void scegliStrumentoImmagini() {}
    virtual void cancellaSelezione() {}
    // Classifies the selection and fits the status text and the edit menu.
    virtual TipoSelezioneMultipla verificaSelezione(bool, bool) { return kNessuna; }
    // Fills the element page pannello (k...Panel) of the property panel from
    // the selection, or from the kind's default element.
    virtual void riempiPannello(int) {}
    // With linked radii, the circle page shows the radius that follows the
    // one changed: the Y field when campoY.
    virtual void mostraRaggioCollegato(bool, qreal) {}
    // A double click on an element opens its page pannello: the window
    // selects the page's tool keeping the whole selection and runs pressione,
    // the element's own press (may be empty), on the way. With no window the
    // press alone runs.
    virtual void apriPannello(int, const std::function<void()>& pressione)
    {
        if (pressione)
            pressione();
    }
    // The camera page's fields that follow a drag of the camera.
    virtual void mostraCampiCamera(const cameraItem*) {}
    // The plan view's context menu; false when there is no form to fill it.
    virtual bool riempiMenuContestuale(QMenu&, Scene*) { return false; }

    // --- status bar and inspector ---
    virtual void mostraCoordinate(const QString&) {}
    virtual bool mostraCoordinateAttivo() const { return false; }
    virtual void mostraScala(const QString&) {}
    virtual void mostraCampiCursore(QPointF, qreal, qreal) {}
    virtual void mostraQuotaAssoluta(qreal) {}
    // A passing note of what an operation did, in the status bar.
    virtual void mostraMessaggioStato(const QString&) {}

    // --- the window as a whole ---
    virtual bool modificato() const { return m_modificato; }
    virtual void setModificato(bool on) { m_modificato = on; }
    virtual bool aggiornamentiAbilitati() const { return true; }
    virtual void setAggiornamentiAbilitati(bool) {}
    virtual GraphicsView* view() const { return nullptr; }
    // The plan view's scale denominator (0 without a view).
    virtual qreal scalaPianta() const { return 0; }
    virtual QGraphicsScene* getVectorScene() const { return nullptr; }
    // The views as a document stores them, for the writer.
    virtual StatoVista statoVista() const;
    virtual void mostraDocumentoLetto(const DocumentoLetto&, const std::function<void(const QString&)>&) {}
    virtual void mostraDocumentoRipristinato() {}
    virtual void mostraStiliUniti(bool, bool) {}
    // The defaults block's part that is the window's own: the writer hands
    // what the document last read, the window puts its live state over it;
    // the reader hands what it read for the window to show, with the
    // category and set menus and the mouse axes from the document.
    virtual void statoPredefiniti(PredefinitiFinestra&) const {}
    virtual void mostraPredefiniti(const PredefinitiFinestra&) {}
    virtual void usaStampantePredefinita() {}
    // The floors placed on a print sheet written to DWG/DXF, the export's
    // dialogs on parent; without a window nothing is written.
    virtual void esportaDxfDwgTavola(const QVector<layoutLayer>&, QMainWindow*) {}
    // Counts one operation and, when due, asks to save; true when it asked.
    virtual bool incrementaOperazioni(bool = false) { return false; }
    virtual bool apriFileTrascinati(const QList<QUrl>&, QPointF) { return false; }
    // A picture dropped on the sheet at a scene point; true when it was taken.
    virtual bool inserisciImmagineTrascinata(const QImage&, QPointF) { return false; }
    // Questions to the user; false (cancelled) with nobody to ask.
    virtual bool chiediRitaglio(bool&, bool&) { return false; }
    // Whether a compaction stops after Escape was pressed; with nobody to
    // ask it goes on. The compaction lowers the flag itself.
    virtual bool chiediInterruzioneCompattazione() { return false; }
    // The diagonals dialog on base, a segment just drawn.
    virtual void apriIntersezioneDiagonali(QGraphicsItem*) {}
    virtual bool chiediStiramento(bool, short, double&, double&, bool&, bool&, bool&, bool&) { return false; }
    // Whether the whole drawing may move so that a point becomes the global
    // origin, which no undo gives back.
    virtual bool chiediOrigineGlobale() { return false; }
    // The 3D view's whole model built again from the floors; nothing where
    // the window has no 3D view.
    virtual void aggiornaModello3D() {}
    // Whether the pending click rotation is the whole drawing's; asking
    // clears it.
    virtual bool prendiRotazioneDisegno() { return false; }
    // A resolution in dots per inch for a new image.
    virtual bool chiediRisoluzione(double&) { return false; }
    // The document's file name, empty while it has none.
    virtual QString nomeFileDocumento() const { return QString(); }
    // A cloud's side file that is not where its document says: the path
    // the user chose elsewhere, empty when they would not look.
    virtual QString cercaFileCloud(const QString&) { return QString(); }
    // A picture to open, picked in the window's preview dialog shown over
    // parent (caption, start folder, filter); empty when cancelled.
    virtual QString chiediImmagine(QWidget*, const QString&, const QString&, const QString&)
    {
        return QString();
    }
    // The folder of path joins the side bar of the window's file dialogs.
    virtual void aggiungiCartellaPreferita(const QString&) {}
    // The fill picker over parent, for no element; true when the user
    // accepted it (the choice is then the current fill).
    virtual bool scegliRiempimento(QWidget*) { return false; }
    // The IFC export's schema choice (0 IFC2X3, 1 IFC4, 2 IFC4X3) and its
    // file; false, or an empty name, when cancelled.
    virtual bool chiediVersioneIfc(int&) { return false; }
    virtual QString chiediFileIfc() { return QString(); }
    // An IFC export or import started the IFC kit: the window stops it once
    // when the program ends.
    virtual void segnaAvvioKitIfc() {}
    // The IFC import's file, from its open dialog; empty when cancelled.
    virtual QString chiediFileIfcDaImportare() { return QString(); }
    // Runs a reading helper on file; a window keeps painting meanwhile
    // behind its read/write box, whose closing ends the helper.
    virtual ProcessoAiutante::Esito eseguiAiutante(ProcessoAiutante& aiutante, const QString&)
    {
        return aiutante.esegui();
    }
    // New materials joined the document: the material menus offer them.
    virtual void mostraNuoviMateriali() {}
    // The program's version text, as files name it.
    virtual QString versioneProgramma() const { return QString(); }
    // A model's texture that is not beside it: look elsewhere, leave it, or
    // leave it and ask no more for this part of the model ("No, mai").
    // With nobody to ask it is left.
    enum RicercaTexture { kCercaTexture, kNonCercareTexture, kMaiCercareTexture };
    virtual RicercaTexture chiediRicercaTexture(const QString&) { return kNonCercareTexture; }
    // The texture file picked elsewhere; empty when cancelled.
    virtual QString chiediFileTexture() { return QString(); }
    // The 3D model to write: one name filter per format, preselected
    // chosen first; the filter the user left chosen goes to chosen. Empty
    // when cancelled.
    virtual QString chiediFileModello3D(const QStringList&, const QString&, QString&) { return QString(); }
    // The OBJ file of the program's own writer; empty when cancelled.
    virtual QString chiediFileObj() { return QString(); }

    // --- preferences ---
    // The autosave timer started again for minute minutes; 0 stops it.
    virtual void setTimerSave(int) {}
    // The drawing tool of the palette that is down starts again, so that it
    // follows the insertion settings just changed.
    virtual void riavviaStrumentoAttivo() {}
    // The remembered folders and the recent files forgotten in memory, so
    // that the window does not write them back.
    virtual void dimenticaCartelleRecenti() {}
    // The wall page offers stratigraphies (the plan parameters then do too).
    virtual bool stratigrafieMuroVisibili() const { return true; }

    // --- frames ---
    // The frame of an opening made again from frame's opening (a new width
    // or sides) built anew to fit; without a window the copy made with the
    // opening stays.
    virtual void aggiornaInfisso(CTipoAperturaRec*, CTipoInfissoRec*) {}
    // The opening gets a parametric frame built anew from model's
    // parameters, the old one going with the same undo step; false when
    // nothing was built.
    virtual bool creaNuovoInfisso(CTipoAperturaRec*, CTipoInfissoRec*) { return false; }

    // --- 3D view ---
    virtual QWindow* mainOgre3D() const { return nullptr; }
    // Picking in the 3D view is on; the device pixel ratio of the 3D dock's
    // screen; the palette's tool of an element kind (its type code) chosen
    // as a click of its button does, for the kinds that have one.
    virtual bool selezione3D() const { return false; }
    virtual qreal rapportoPixel3D() const { return 1; }
    virtual void cliccaStrumentoElemento(int) {}
    virtual bool usaRenderOneFrame() { return false; }
    // The same only when the 3D view has something new to show since its
    // last frame: after a step or a release that may have left it as it was.
    virtual void renderSeCambiato() {}
    // The 3D view's check boxes of the cloud points above and below the cut.
    virtual bool view3dSopra() const { return true; }
    virtual bool view3dSotto() const { return true; }
    // Shows the projection of the camera made current.
    virtual void mostraCamera(cameraItem*) {}
    // The field-angle slider released (its class asks after its own release).
    virtual void set_horizontal_angolocampo() {}
    // The current camera's projection, field angle or width on the 3D camera.
    virtual void aggiornaAmpiezzaCampo() {}
    // The vector view's progress bar; none without a window.
    virtual class QProgressBar* getProgressBarVR() const { return nullptr; }

private:
    bool m_modificato = false;
};
