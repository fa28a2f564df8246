#pragma once

#include <functional>
#include <memory>

#include <QBasicTimer>
#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <QUrl>
#include <QImage>
#include <QVector>

#include "core/globaliunit.h"
#include "core/letturaxyz.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "geometry3d/parametrivr.h"

namespace Ui {
class MainWindow;
}

template <typename V, typename R>
class PropertyCommand;
enum class Proprieta;

struct DocumentoLetto;
struct PredefinitiFinestra;
class CTipoAperturaRec;
class CTipoInfissoRec;
class CTipoObjRec;
class CTipoCloudRec;
class CTipoMurRec;
class GraphicsView;
class QFileDialog;
class QPageSetupDialog;
class QPrinter;
class QScreen;
class QUndoStack;
class Scene;
class VectorScene;

// The document and its window: one per process.
class MainWindow : public QMainWindow, public Documento, public FinestraDocumento
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // What the document asks of its window that the form answers directly.
    int tipoFiltroSelezione() const override;
    void scegliStrumentoMuri() override { on_toolButton_Muri_clicked(); }
    void scegliStrumentoImmagini() override { on_toolButton_Immagini_clicked(); }
    void cancellaSelezione() override { on_actionCancella_triggered(); }
    void mostraCoordinate(const QString& text) override;
    bool mostraCoordinateAttivo() const override { return coordinateLabel; }
    void mostraScala(const QString& text) override;
    void mostraMessaggioStato(const QString& text) override;
    bool modificato() const override { return isWindowModified(); }
    // Only a change: the mark goes out to the title each time, a round trip
    // to the display, and whole-drawing edits set it for every element.
    void setModificato(bool on) override
    {
        if (on != isWindowModified())
            setWindowModified(on);
    }
    // The window's repainting switch. Switched back on, it repaints the
    // whole window: the plan's scene first takes in what changed meanwhile,
    // so that those changes are shown by that one repaint, not by a second
    // one after it.
    void setUpdatesEnabled(bool enable);
    bool aggiornamentiAbilitati() const override { return updatesEnabled(); }
    void setAggiornamentiAbilitati(bool on) override { setUpdatesEnabled(on); }
    void mostraCamera(cameraItem* cam) override;
    void mostraMaterialeAttuale() override;
    void mostraFillAttuale() override;
    void mostraNomePiano(const QString& name) override;
    ~MainWindow() override;

    Ui::MainWindow* ui = nullptr;

    int getCurrentVersion() const { return m_currentVersion; }
    QString getCurrentStringVersion() const { return m_currentStringVersion; }
    QGraphicsScene* getVectorScene() const override;

    GraphicsView* view() const override { return m_view; }

    bool isDarkTheme();

    // Builds the whole widget tree of the form on this window.
    void buildForm();

    // A window holding a drawing loads nothing in place: a new process opens it.
    bool isOccupied() const;

    void setNeedLaunchUpdater(bool need) { needLaunchUpdater = need; }
    bool getNeedLaunchUpdater() const { return needLaunchUpdater; }
    void launchUpdater();

    // --- the material library dialog (mainwindow_materials.cpp) ---
public slots:
    void on_actionMateriali_triggered();
    void on_mostraMateriale_clicked();

    // --- material replacement (mainwindow_cambiamateriali.cpp) ---
public slots:
    void on_toolButton_cambimateriali_clicked();
    void on_action_cambiamateriale_triggered();
    void on_pushButton_modificamateriale_clicked();

    // --- help menu, drawing information and point-list import ---
public slots:
    void on_actionInformazioni_triggered();
    void on_actionVelto_Cad_triggered();
    void on_actionGuida_Velto_Cad_triggered();
    void on_actionQt_triggered();
    void on_actionAggiornamento_veloce_triggered();
    void on_actionXYZ_triggered();
    // "Piani" > "Importa" > "Modello 3D ...".
    void on_actionModell_3D_triggered();
    // "Importa" > "Nuvola di Punti ...".
    void on_actionNuvola_di_Punti_triggered();

public:
    // The point-cloud import (mainwindow_importanuvola.cpp): the files chosen
    // become the parts of one new cloud on the current floor, shown selected
    // in the cloud page; side files (".cldc") go to loadBinaryCloud as read.
    // Neither is an undo step.
    void readFileXYZClouds();
    void loadBinaryCloud(const QStringList& paths);
    // A cloud just loaded: fitted, selected alone, in the cloud page and in
    // the 3D view; the drawing marked modified.
    void mostraNuvolaImportata(CTipoCloudRec* cloud);

public:
    // Opens the help page named in the settings file (configPath): only an
    // https address with a host; anything else is logged. Whether it opened.
    bool apriHelpOnline();
    bool apriHelpOnline(const QString& configPath);
    // Adds the points of a list on the active floor in one undo step and
    // tells the user about lines it could not read.
    LetturaXYZ::Conteggio importaFileXYZ(const QString& path, const tFormatoXYZ& formato, int indexUM);

    // Fills the primary screen's available area.
    void on_actionMassimizza_triggered();

    // The fill picker for the selection, or for the current tool's prototype.
public slots:
    void on_fillAree_clicked();
    // The fills editor.
    void on_actionRiempimenti_triggered();

    // --- the bill of quantities and the lighting-ratio check
    //     (mainwindow_computo.cpp): one window each, deleted on close ---
public slots:
    void on_actionGenera_computoi_triggered();
    void on_actionVerifica_RAI_triggered();

public:
    class WindowComputo* computoWin = nullptr;
    WindowComputo* raiWin = nullptr;

public:
    // An action whose handler has not been written yet must not look usable.
    void disableActionsWithoutHandler();

    // Runs the Save action; answers whether the document was written.
    virtual bool salvaDocumento();

    const QVector<QString>& listDefaultPath() const { return m_listdefaultPath; }
    QString defaultPath(defaultPathListIndex slot) const;
    void setDefaultPath(defaultPathListIndex slot, const QString& folder);

    qreal scalavidNaturale = 1;
    QTransform m_naturalTransform;
    QString dwgPath;
    int m_numOperazioni = 0;
    bool m_esisteDefault = false;
    bool m_needSetupWindows = true;
    // The user's saved docks and tool bars are put back once, at start-up.
    bool m_statoFinestreDaRipristinare = true;
    QString m_documentFileName;

    int m_dimPanelOpen = 150;
    qreal m_dimensioneX = 20;
    qreal m_dimensioneY = 30;
    int m_pixelX = 2000;
    int m_pixelY = 2000;
    int m_risoluzione = 150;
    bool m_fondoTrasparente = true;

    // The selection's fill as one undo step, then the scene repainted.
    void changeFillAreaSelection(int index, typefill kind);
    // The stack's undo limit (0: none). A new limit empties the history,
    // which the stack needs to take it; unsaved work stays marked.
    void setLimiteAnnulla(int limit);
    QList<CTipoEllisseRec*> cerchiSelezionati() const;

public slots:
    void on_lineEditRaggioX_editingFinished();
    void on_lineEditRaggioY_editingFinished();
    void on_checkBoxCollegati_clicked(bool checked);
    void on_comboBox_currentIndexChanged(int index);
    void on_lineEditQuotaC_editingFinished();
    void on_lineEditAltezzaC_editingFinished();
    void on_comboBoxMaterialeC_currentIndexChanged(int index);
    void on_checkBox_smussa_cilindro_stateChanged(int state);
    void on_checkBox_bordovisibileCerchio_clicked(bool checked);
    void on_checkBox_sfondoopacocerchio_clicked(bool checked);

public:
    QString stSingola = tr("singola");
    // The openings tool of the palette is down; a click on it, animated.
    bool strumentoAperturePremuto() const override;
    void cliccaStrumentoAperture() override;
    // The plan type the opening page offers for new openings (from 1).
    int tipoPiantaAperture() const override;

    // The translated words of the panels' selection field.
    QString stSelezione = tr("selezione");
    QString stSingolo = tr("singolo");

    // --- scene, status bar and grid ---
    // Status-bar labels of the cursor text and of the drawing scale.
    class QLabel* coordinateLabel = nullptr;
    QLabel* scalaLabel = nullptr;
    // Puts the status-bar labels in place, ties the scene's auto-scroll
    // timer to the plan view and shows the first scale. Runs once; later
    // calls do nothing.
    void setupSceneView();
    // Every visible element in view; the working area when there is none.
    void fitAll();
    // The view fitted to box, with the scroll bars it leaves settled.
    void adattaVista(const QRectF& box);

public slots:
    void on_actionZoomPiu_triggered();
    void on_actionZoomMeno_triggered();
    void on_actionFitAll_triggered();
    void on_actionScala_Auromatica_triggered();
    void on_actionScala_Naturale_triggered();
    void on_actionZoom_area_disegno_triggered();

public:
    // Visibility, dimming, stacking and selectability of every floor.
    void aggiornaPiani(bool recalculate) override;
    // Deletes floor n as one undo step; the last floor is never deleted.
    bool cancellaPiano(int n) override;
    // Shows the check box of a layer row on its sheet.
    void myItemPressed(class QTableWidgetItem* item);
    void mostraPianoAttivo(CTipoLucRec* active);
    void stepPiano(int step);

public slots:
    void on_actionPiani_triggered();
    void on_toolButton_pnAtt_clicked();
    void on_actionGenera_Stato_Sovrapposto_triggered();

public:
    // The window hosting the 3D view, null until it is created.
    class QWindow* mainOgre3D() const override { return m_mainOgre3D; }
    // Refreshes the 3D window when it is shown and interactive; callers
    // never render a frame of their own on its answer (always false).
    bool usaRenderOneFrame() override;
    void renderSeCambiato() override;

    // Widens the element panel when it has been squeezed nearly shut.
    void controlloLarghezzaPannello() override;
    // The element pages, for the elements and the scene (app/panels).
    void riempiPannello(int pannello) override;
    void mostraRaggioCollegato(bool campoY, qreal raggio) override;
    void apriPannello(int pannello, const std::function<void()>& pressione) override;
    void mostraCampiCamera(const cameraItem* camera) override;

    // --- light, point and polygon pages ---
    // The page the element panel shows (kTestoPanel ... kDWGDXFPanel).
    int paginaPannello() const override;
    // Shows or hides the tool palette's hip-roof button.
    void mostraPulsantePadiglione(bool visible) override;

public slots:
    void on_comboBox_porta_fin_currentIndexChanged(int index);
    // The opening page: position, width and sides rebuild or move the
    // selected openings in their walls, each edit one undo step.
    void on_lineEdit_distanza_estremo_1_editingFinished();
    void on_lineEdit_larghezza_apertura_editingFinished();
    void on_pushButton_invertiEsternoInterno_clicked();
    void on_checkBox_Mazzette_semplificate_clicked(bool checked);
    void on_comboBox_tipo_aperture_currentIndexChanged(int row);
    void on_comboBox_geometria_aperture_currentIndexChanged(int row);
    void on_lineEdit_altezza_apertura_editingFinished();
    void on_lineEdit_soglia_apertura_editingFinished();
    void on_lineEdit_Apertura_Freccia_editingFinished();
    void on_lineEdit_spessDav_editingFinished();
    void on_lineEdit_dimMazL_editingFinished();
    void on_lineEdit_dimMazR_editingFinished();
    void on_lineEdit_ampMazL_editingFinished();
    void on_lineEdit_ampMazR_editingFinished();
    void on_checkBox_Apertura_visibile_clicked(bool checked);
    void on_comboBox_Apertura_mat_esterno_currentIndexChanged(int row);
    void on_comboBox_Apertura_mat_interno_currentIndexChanged(int row);

public:
    // The live openings of the selection list that stand in a wall.
    QList<CTipoAperturaRec*> apertureDellaSelezione() const;
    // The selected openings centred in their walls, one undo step.
    void centraApertura();
    // Each selected opening rebuilt v wide by its wall, or below 0.01 as
    // wide as it is with its sides swapped; false when a wall refused one
    // (reported, that opening unchanged).
    bool updateOpeningLarg(double v);
    // Whether a wall takes at least one selected opening v wide (as
    // updateOpeningLarg reads v); reported when none.
    bool larghezzaAmmessa(double v);
    // Each selected opening moved to the start inizio gives it, in its
    // wall, one undo step; refusals reported once.
    void posizionaAperture(const std::function<double(CTipoAperturaRec*)>& inizio);

public slots:
    // Frames of doors and windows (mainwindow_frames.cpp), each an undo
    // step: parametric frames for the selected openings, and the detaching
    // of a frame's object, from the selected openings and frame objects
    // (the page's button) or from the frame objects alone (the menu).
    void on_actionInfissi_finestre_triggered();
    void on_toolButton_parametrico_clicked();
    void on_pushButton_staccainfisso_clicked();
    void on_actionIsoipse_triggered();
    // A library object fitted into each selected element, or as the frame
    // of each selected opening.
    void on_actionApplica_Oggetto_triggered();
    void on_toolButton_applicaInfisso_clicked();

public:
    // The opening gets a parametric frame with model's parameters, its old
    // frame kept by the undo commands pushed; false, with nothing pushed,
    // when the sizes are refused.
    bool creaNuovoInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* model) override;
    // After opening was made again from the one frame belongs to (or
    // changed itself), a parametric frame is built anew with all of
    // frame's parameters, its object across the wall where frame's was.
    void aggiornaInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* frame) override;

private:
    QList<CTipoAperturaRec*> apertureSelezionate();
    // The library object read from the file the user picks, selected at the
    // view's centre; null, told when the file holds none.
    CTipoObjRec* scegliOggettoDaApplicare();
    // The frame built for opening from model, named by it; null, with
    // the opening as it was, when refused.
    CTipoInfissoRec* infissoParametrico(CTipoAperturaRec* opening, CTipoInfissoRec* model);
    // The undo commands of frame, built for opening in place of old.
    void registraInfisso(CTipoAperturaRec* opening, CTipoInfissoRec* old, CTipoInfissoRec* frame);
    bool staccaInfisso(CTipoInfissoRec* frame);
    void staccaInfissi(bool ancheAperture);

public slots:
    void on_comboBox_Poligono_activated(int index);
    void on_lineEdit_spessoresolaio_editingFinished();
    void on_lineEdit_quotasolaio_editingFinished();
    void on_lineEdit_solaiopendenza_editingFinished();
    void on_radioButtongradi_clicked();
    void on_radioButton_percentuale_clicked();
    void on_checkBox_solaiosopra_clicked(bool checked);
    void on_checkBox_solaiofianchi_clicked(bool checked);
    void on_checkBox_solaiosotto_clicked(bool checked);
    void on_checkBox_solaiosmussa_clicked(bool checked);
    void on_checkBox_complaneritavertici_clicked(bool checked);
    void on_comboBox_materialesolaiosopra_currentIndexChanged(int index);
    void on_comboBox_materialesolaiofianchi_currentIndexChanged(int index);
    void on_comboBox_solaiosotto_currentIndexChanged(int index);
    void on_toolButtonscorrimeno_clicked();
    void on_toolButtonscorripiu_clicked();
    void on_comboBox_tipodiluce_currentIndexChanged(int index);
    void on_checkBox_luceaccesa_clicked(bool checked);
    void on_lineEdit_x_editingFinished();
    void on_lineEdit_y_editingFinished();
    void on_lineEdit_z_editingFinished();
    void on_lineEdit_direzioneLuceOrizzontale_3_editingFinished();
    void on_lineEdit_direzioneLuceVerticale_3_editingFinished();
    void on_lineEdit_angoloSpot_3_editingFinished();
    void on_lineEdit_angoloSpot_Esterno_editingFinished();
    void on_pushButton_Coloreluce_4_clicked();
    // The sun (mainwindow_sole.cpp): a new sun light, the sun's animation.
    void on_actionGenera_luce_solare_triggered();
    void on_pushButton_crealuce_clicked();
    void on_actionAnimazione_sole_triggered();
    void on_pushButton_animazioneluce_clicked();
    // The walk-through of the 3D view, filmed on demand.
    void on_actionSegui_percorso_triggered();
    void on_comboBox_tipodipunto_currentIndexChanged(int index);

public:
    // Perspective (0) or orthographic projection of the 3D view.
    void setTipoProiezione(int kind);
    void setSliderDistanzaSezione(int value);

    // --- views, switches and keys ---
    // Modifier keys held down, as the key events report them.
    bool controlPremuto() const { return m_ControlPremuto; }
    void setControlPremuto(bool b) { m_ControlPremuto = b; }
    bool commandPremuto() const { return m_CommandPremuto; }
    void setCommandPremuto(bool b) { m_CommandPremuto = b; }
    bool optionPremuto() const { return m_OptionPremuto; }
    void setOptionPremuto(bool b) { m_OptionPremuto = b; }
    bool shiftPremuto() const { return m_ShiftPremuto; }
    void setShiftPremuto(bool b) { m_ShiftPremuto = b; }
    bool m_ControlPremuto = false;
    bool m_CommandPremuto = false;
    bool m_OptionPremuto = false;
    bool m_ShiftPremuto = false;
    QTransform naturalTransform() const { return m_naturalTransform; }
    void setNaturalTransform(const QTransform& t) { m_naturalTransform = t; }
    void invalidateScene();
    void attivaFinestra(bool active);
    void setStackedWidget(int page) override;
    // Tool state the drawing scene switches.
    void resetToolBar() override;
    void setSeleziona() override;
    void setDisegna() override;
    // How a wall being drawn lies on its axis (0 right, 1 centred, 2 left).
    int tipoTracciamentoMuro() const override;
    // The developers' test menu is shown.
    bool menuTestVisibile() const override;
    // Tab from one coordinate field of the inspector to the next.
    bool cycleCoordinateFields();

public:
    // --- selection, edit menu, inspector and palette ---
    // Classifies the selection (by a click, or by a rectangle, a lasso or a
    // command), shows its status text and fits the edit menu to it.
    TipoSelezioneMultipla verificaSelezione(bool isSingleClick, bool consideraHandles) override;
    // Texts and enabled states of the edit menu's transforms for kind.
    void aggiustaMenu(TipoSelezioneMultipla kind) override;
    // The form's action has a slot behind it.
    bool actionHasHandler(const class QAction* action) const;
    // Refills the property page of the checked element tool.
    void refreshPanel() override;

public slots:
    void updateUndoMenu(const QString& undoText);
    void updateRedoMenu(const QString& redoText);
    void on_actionAnnulla_triggered();
    void on_actionRipristina_triggered();
    // Selects every shown element of the active floor.
    void on_actionSeleziona_piano_attivo_triggered();
    void on_actionAcquisisci_angolo_triggered();
    void on_actionMarker_triggered();
    void on_actionSegmenti_triggered();
    void on_actionMuri_triggered();
    void on_actionPorte_triggered();
    void on_actionFinestre_triggered();
    void on_actionSpezzate_triggered();
    void on_actionSolai_triggered();
    void on_actionTetti_triggered();
    void on_actionTesti_triggered();
    void on_actionOggetti_triggered();
    void on_toolButton_poligono_2_clicked();
    void on_toolButton_testo_clicked();
    void on_toolButton_testoinrettangolo_clicked();
    void on_toolButtonPoligonoChiuso_clicked();
    void on_toolButtonPoligonoAperto_clicked();
    void on_actionStrumento_misura_triggered();
    void on_actionMostra_pos_toggled(bool on);
    void on_actionElementi_intersecati_triggered(bool on);
    void on_actionSenza_maniglie_triggered(bool on);

private:
    void abilitaSeGestita(class QAction* action, bool on);
    // Polygons of the selection (the default one with none) closed or open.
    void chiudiPoligoni(bool closed);
    // Texts of the selection (the default one with none) free or boxed.
    void testiInRettangolo(bool boxed);
    class QActionGroup* m_gruppoAngoli = nullptr;
    // Off while the window sets its tools up: no page is filled then.
    bool m_riempiPannelli = true;

public:
    // The 3D view (app/mainwindow_view3d.cpp): started once, the first time
    // its dock is painted; null until then, and where it cannot start.
    void startOgre3D();
    class Ogre3DWin* ogre3D() const { return m_ogreApp; }
    // The 3D model cleared and built again, then orbit navigation; the
    // rebuild button does the same.
    void aggiornaModello3D() override;
    void createModelOgre3D() { on_toolButton_clicked(); }
    void hidePointViewOgre();
    QWidget* container3D() const { return m_container3D; }
    qreal scalaPianta() const override;
    // The plug-in list the 3D view starts from; the program's folder holds it.
    void setFilePlugins3D(const QString& path) { m_filePlugins3D = path; }

public slots:
    void on_actionVista_tridimensionale_triggered(bool checked);
    void on_radioButton_Orbital_clicked();
    void on_toolButton_clicked();
    void on_radioButton_Personal_clicked();

    // --- the camera page and the 3D dock (app/mainwindow_camera.cpp) ---
    void on_lineEdit_XCamera_editingFinished();
    void on_lineEdit_YCamera_editingFinished();
    void on_lineEdit_ZCamera_editingFinished();
    void on_lineEdit_XOsservato_editingFinished();
    void on_lineEdit_YOsservato_editingFinished();
    void on_lineEdit_ZOsservato_editingFinished();
    void on_lineEdit_DistanzaMinima_editingFinished();
    void on_lineEdit_DistanzaMassima_editingFinished();
    void on_lineEdit_AngoloCampo_editingFinished();
    void on_lineEdit_AmpiezzaCampo_editingFinished();
    void on_comboBox_tipoproiezione_currentIndexChanged(int index);
    void on_toolBox_Tipoproiezione_currentChanged(int index);
    void on_horizontalSlider_angolocampo_valueChanged(int value);
    void on_horizontalSlider_angolocampo_sliderPressed();
    void on_horizontalSlider_angolocampo_sliderReleased();
    void on_dial_angolocamera_valueChanged(int value);
    void on_dial_angolocamera_sliderReleased() {}
    void on_dial_angolocamera_actionTriggered(int) {}
    void on_comboBox_vista_activated(int index);
    void on_checkBox_camera_visibile_clicked(bool checked);
    void on_checkBox_camera_visibile_stateChanged(int) {}
    void on_checkBox_lineeCamera_clicked(bool checked);
    void on_pushButton_ColoreSfondo_clicked();
    void on_pushButton_ColoreSfondo_2_clicked();
    void on_horizontalSlider_sezione_valueChanged(int value);
    void on_horizontalSlider_sezione_sliderPressed();
    void on_horizontalSlider_sezione_sliderReleased();
    // --- (app/mainwindow_view3d.cpp) ---
    void on_toolButton_seleziona3D_clicked(bool checked);
    void on_splitter_3D_splitterMoved(int pos, int index);
    void on_actionShow_Pgre3D_boxes_triggered();
    void on_pushButton_ColoreLuceAmbiente_clicked();
    void on_horizontalSlider_IntensitaLuceAmbiene_valueChanged(int value);
    void on_actionParametri_3D_triggered();
    void on_actionCentra_vista_3D_su_elemento_triggered();
    void on_actionPosizione_standard_triggered();

public:
    // The field-angle slider's release: in axonometry the width takes the
    // slider's zoom and the slider goes back to 50; the page is refilled.
    // The slider runs it again after its own mouse release.
    void set_horizontal_angolocampo() override;
    // The plan camera on a standard view of the model's box (0-7) or on a
    // saved view (8 on); false, and nothing done, without a 3D view, a
    // model or that view (app/mainwindow_vistestandard.cpp).
    bool cambiaVista3D(int view);
    // The plan camera's projection, field angle or width on the 3D camera.
    void aggiornaAmpiezzaCampo() override;
    // The dock's dial and field-angle slider set without their handlers.
    void setDial3DRotation(double angle);
    void setSliderFieldAngle(int value);
    // Both docks docked, the tool bar back on top, the window on the screen.
    void setPositionStandard();
    class GraphicsViewVR* getVRGraphicsView() const;
    class QProgressBar* getProgressBarVR() const override;
    QRect getRectRenderView() const;
    // Picking in the 3D view is on.
    bool selezione3D() const override { return m_selezione3d; }
    qreal rapportoPixel3D() const override;
    void cliccaStrumentoElemento(int tipo) override;

private:
    // The camera field's value into the current camera as one undo step.
    enum class CampoCamera { XCamera, YCamera, ZCamera, XOsservato, YOsservato, ZOsservato, Minima, Massima,
                             Angolo, Ampiezza };
    void campoCameraFinito(CampoCamera campo);
    // The field-angle slider's value on the 3D camera; render at once or not.
    void applicaAngoloCampo(int value, bool rendi);
    bool m_selezione3d = false;
    // The camera section slider's drag, pushed at its release.
    class ChangeCameraCommand* m_comandoSezioneCamera = nullptr;

private:
    void preparaVista3D();
    void chiudiVista3D();
    QWindow* m_mainOgre3D = nullptr;
    QWidget* m_container3D = nullptr;
    class Ogre3DWin* m_ogreApp = nullptr;
    bool m_avvio3DFatto = false;
    QString m_filePlugins3D;
    // Until the start-up has ended: a 3D start that fails then ends the program.
    bool m_avvioProgramma = true;
    // A document was read into the window before the 3D view started.
    bool m_documentoLetto3D = false;

public:
    // Back to the tool before the temporary one, with its cursor.
    void resetSceneMode() override;
    // Keys of the sheet that work the form: grid snapping, the test menu.
    void cliccaAggancioGriglia() override;
    void invertiMenuTest() override;
    // Files dropped on the sheet, by extension; answers whether any was taken.
    bool apriFileTrascinati(const QList<QUrl>& urls, QPointF scenePos) override;
    // A picture payload dropped on the sheet, placed as a dropped picture file.
    bool inserisciImmagineTrascinata(const QImage& image, QPointF scenePos) override;

    // The rubber band also takes the elements it crosses.
    bool includiIntersecati() const override;
    // The type code of the palette's element button pressed, 0 for none.
    int tipoElementiAttivo() const override;
    // The stretch amounts (cm) and choices asked for a line, vertical or
    // not; stira 1 for a single object. False when cancelled.
    bool chiediStiramento(bool verticale, short stira, double& sxup, double& dxdown, bool& muri,
                          bool& oggetti, bool& punti, bool& luci) override;
    // Yes to moving the whole drawing onto a new global origin, asked with
    // No as the default.
    bool chiediOrigineGlobale() override;
    bool prendiRotazioneDisegno() override;
    // Each polygon of the object anchored again on its first vertex.
    void aggiornaPosOggetto(class CTipoObjRec* obj);

public slots:
    // --- transforms of the selection, the active floor and the drawing ---
    void on_actionTrasla_triggered();
    void on_actionRuota_triggered();
    void on_actionInverti_triggered();
    void on_actionDeforma_triggered();
    void on_actionRototrasla_triggered();
    void on_actionStira_Piano_Attivo_triggered();
    void on_actionTrasla_disegno_triggered();
    void on_actionRuota_disegno_triggered();
    void on_actionInverti_disegno_triggered();
    void on_actionDeforma_disegno_triggered();
    void on_actionRototrasla_disegno_triggered();
    void on_actionSetOrigineGlobale_triggered();
    void on_actionSetOrigineLocale_triggered();
    void on_actionTranslaOrigGlobale_triggered();
    void on_actionTranslaOrigLocale_triggered();
    void on_actionTraslazione_Disegno_triggered();
    void on_toolButton_antiorario_clicked();
    void on_toolButton_orario_clicked();
    void on_toolButton_specchioverticale_clicked();
    void on_toolButton_specchioorizzontale_clicked();
    // The grips keep their size at any zoom.
    void ingoreTransormationHdl();

private:
    // The origin the dialogs' origin choice names, and the same point as a
    // point cloud's 3D centre.
    QPointF origineTrasformazioni(bool locale) const;
    // The rotation dialog, for the selection or the floor or for every
    // floor: false when cancelled or when a click is to give the centre.
    bool chiediRotazione(bool disegno, QPointF& centre, double& angle);
    // The union of the selected items' scene rectangles.
    QRectF riquadroSelezione() const;
    // op on every floor, each enabled for its time, inside one undo step text;
    // nothing when no floor has an element. The selection ends empty.
    void perOgniPiano(const QString& text, const std::function<void(CTipoLucRec*)>& op);
    // The scene waits for the click that ends a transform.
    void attendiClick(Mode mode);
    // The quick buttons: a quarter turn or a flip about the selection's centre.
    void ruotaDiUnQuarto(double angle);
    void specchiaSelezione(bool x, bool y);
    bool m_rotazioneDisegnoInAttesa = false;

public:

public slots:
    // The sheet's delete command for the selection.
    void on_actionCancella_triggered();

    // --- clipboard ---
    void on_actionCopia_triggered();
    void on_actionCopia_disegno_triggered();
    void on_actionTaglia_triggered();
    void on_actionIncolla_triggered();

public:
    // The selection to the clipboard as the program's own record, and with
    // conImmagine a picture of it for other programs. No selection leaves
    // the clipboard as it was.
    void copia(bool conImmagine);
    // Takes the window's place and size from a saveGeometry block; false,
    // nothing changed, when the block is not one or was saved on a screen
    // of another size.
    bool myRestoreGeometry(const QByteArray& geometry);
    // Whether the saved docks-and-bars state is one this window wrote.
    bool statoFinestreAccettabile() const;

public:
    // --- lasso selection ---
    // Which selection the lasso action runs: included or intersected elements.
    ModoSelezioneAVanzata modoSelezione = kIntersecati;
    // The pencil button is down (the drawing state to return to).
    bool pulsanteDisegnaPremuto() const override;
    // The text and dimension pages for a selection of several or one.
    void fillTextPanel();
    void fillDimensionPanel();

public slots:
    void on_actionlasso_triggered();
    void on_actionInclusi_triggered();
    void on_actionIntersecati_triggered();
    void on_actionSeleziona_inclusi_triggered();
    void on_actionSeleziona_intersecati_triggered();

private:
    // Selects what the one selected element holds (or crosses), or sets the
    // lasso up when nothing is selected.
    void selezioneLasso(bool inclusi);
    // A lasso set up and left for another tool ends here.
    void lasciaLasso();
    // Checks the lasso's mode in the menu.
    void spuntaModoSelezione();

public:
    // True, with the reason in the status bar, when nothing is selected:
    // a command of the selection then has nothing to work on.
    bool selezioneAssente();

    // Chooses the element kind of the palette's kind button with that name:
    // scene mode, palette page, function page and property page.
    void applyPaletteKind(QStringView kindButton);

public slots:
    void quit();
    void quitMyApp();
    void setupWindows(bool finish);
    void on_actionEsci_triggered();

    // The ">" buttons turn the panel to the general page, "<" back again.
    void on_toolButton_altrosegmento_clicked();
    void on_toolButton_altrosegmento_2_clicked();
    void on_toolButton_altrospoligono_clicked();
    void on_toolButton_altromesh_clicked();
    void on_toolButton_altrocerchio_clicked();
    void on_toolButton_altroarco_clicked();
    void on_toolButton_altrorettangolo_clicked();
    void on_toolButton_altroscala_clicked();
    void on_toolButton_altroimmagini_clicked();
    void on_toolButton_altrooggetto_clicked();
    void on_toolButton_altromuro_clicked();
    void on_toolButton_altroaperture_clicked();
    void on_toolButton_altroluce_clicked();
    void on_toolButton_altropunti_clicked();
    void on_toolButton_indietro_clicked();
    void on_toolButton_indietro_2_clicked();

    // --- tool palette slots ---
    void on_toolButton_Linea_clicked();
    void on_toolButton_Testo_clicked();
    void on_toolButton_Poligoni_clicked();
    void on_toolButton_Cerchi_clicked();
    void on_toolButton_Dimension_clicked();
    void on_toolButton_Archi_clicked();
    void on_toolButton_Marker_clicked();
    void on_toolButton_Rettangolo_clicked();
    void on_toolButton_Mesh_clicked();
    void on_toolButton_Oggetti_clicked();
    void on_toolButton_Muri_clicked();
    void on_toolButton_Scale_clicked();
    void on_toolButton_Aperture_clicked();
    void on_toolButton_3D_clicked();
    void on_toolButton_Luci_clicked();

    // --- mesh tool (app/mainwindow_mesh.cpp) ---
    void on_toolButton_GridMesh_clicked();
    void on_toolButton_Trimesh_clicked();
    void on_actionMesh_e_TriMesh_triggered();

    // --- arc page (app/mainwindow_arcs.cpp) ---
    void on_raggioArco_editingFinished();
    void on_angoloIniziale_editingFinished();
    void on_angoloFinale_editingFinished();
    void on_toolButton_arcoaperto_clicked();
    void on_toolButton_arcoconsettore_clicked();
    void on_checkBox_bordovisibileArco_clicked(bool checked);
    void on_checkBox_sfondoopacoarco_clicked(bool checked);

public:
private:
    // The selected arcs, or the default arc when none is selected.
    QList<CTipoArcoRec*> archiDelPannello();
    // Each of those arcs changed by edit, the page filled again.
    void modificaArchi(const std::function<void(CTipoArcoRec*)>& edit);

public slots:
    void on_toolButton_Immagini_clicked();
    void on_toolButton_dxf_clicked();
    void on_toolButton_cloud_clicked();
    void on_toolButton_Freccia_clicked();
    void on_toolButton_Disegna_clicked();
    void on_toolButton_Testo_toggled(bool checked);
    void on_toolButton_Segmento_libero_clicked();
    void on_toolButton_segmento_0_90_clicked();
    void on_toolButton_segmento_angolo_fisso_clicked();
    void on_toolButton_poligono_clicked();
    void on_toolButton_manolibera_clicked();
    void on_toolButton_quoteorizvert_clicked();
    void on_toolButton_quoteorizz_clicked();
    void on_toolButton_quotevert_clicked();
    void on_toolButton_quoteangolo_clicked();
    void on_toolButton_quoteestremi_clicked();

public:
    // --- defaults, fills, strata, layouts ---
    // The window's own part of the document's defaults block: its live
    // layout, splitters and toggles written; what was read shown.
    void statoPredefiniti(PredefinitiFinestra& stato) const override;
    void mostraPredefiniti(const PredefinitiFinestra& letti) override;
    // Refill the category and set combo boxes from their name lists.
    void aggiornaMenuCategoria();
    void aggiornaMenuInsieme();

public slots:
    void on_actionSalva_ambiente_operativo_triggered();
    // The favourite colours and the current line colour.
    void on_actionScelta_Colori_triggered();
    void on_actionTest_1_triggered();
    // The units dialog; a change of the length unit or its precision
    // offers to relabel the dimensions.
    void on_actionUnit_di_misura_triggered();
    // The paint bucket, in the way the bucket options ask for.
    void on_actionEsegui_Secchiello_triggered();
    // Its settings dialog, which stores them itself.
    void on_actionPreferenze_secchiello_triggered();
    // Selects the current floor's elements by their properties
    // (mainwindow_selezioneparametrica.cpp).
    void on_actionSelezione_parametrica_triggered();
    // Typed coordinates (mainwindow_coordinates.cpp): each page's
    // "Conferma", Return in its fields, and the end marker's preview while
    // a field is typed in.
    void on_pushButtonAssolute_clicked();
    void on_pushButtonRelative_clicked();
    void on_pushButtonPolari_clicked();
    void on_xassolute_returnPressed();
    void on_yassolute_returnPressed();
    void on_zassolute_returnPressed();
    void on_dx_returnPressed();
    void on_dy_returnPressed();
    void on_dz_returnPressed();
    void on_lunghezza_returnPressed();
    void on_angolo_returnPressed();
    void on_xassolute_textEdited(const QString& text);
    void on_yassolute_textEdited(const QString& text);
    void on_dx_textEdited(const QString& text);
    void on_dy_textEdited(const QString& text);
    void on_lunghezza_textEdited(const QString& text);
    void on_angolo_textEdited(const QString& text);
    // The thickness and line-type editors.
    void on_actionSpessori_triggered();
    void on_actionTipi_di_linea_triggered();
    // The strata library editor (mainwindow_strati.cpp).
    void on_actionStrati_triggered();

public slots:
    // --- settings dialogs, old-document import, axial grips
    //     (mainwindow_documentactions.cpp) ---
    void on_actionPreferenze_triggered();
    void on_actionParametri_Piante_triggered();
    void on_actionImposta_Scala_triggered();
    void on_actionImporta_vecchia_versione_triggered();
    // "Piani" > "Importa" > "Dxf/Dwg/Dwf ...": the importer asks for the file.
    void on_actionDxf_Dwg_Import_triggered();
    // "Piani" > "Esporta piano attivo": the active floor as a drawing, and
    // as a cadastral sheet laid out at a scale (app/mainwindow_esportadxf.cpp).
    void on_actionDxf_Dwg_triggered();
    void on_actionDOCFA_triggered();
    // "Archivio" > "Esporta" > "Modello 3D in Formato Dwg/Dxf ...".
    void on_actionModello_3D_triggered();
    void on_actionDeformazione_assiale_triggered(bool checked);

public:
    void riavviaStrumentoAttivo() override;
    void dimenticaCartelleRecenti() override;
    bool stratigrafieMuroVisibili() const override;

public:
    // --- documents and recent files ---
    // Reads the document at path into this window and brings the window up
    // to date. The window takes the file's name only when the read worked;
    // answers whether it did.
    bool loadFile(const QString& path);
    // Asks to save a modified document, then loads path here; answers
    // whether a document was loaded.
    bool openDocument(const QString path);
    // The recent-files list, shared through its file by every process.
    void leggiFileRecenti();
    bool salvaFileRecenti();
    void aggiungiFileRecente(QString path);
    void updateMenuRecenti();
    QString recentFilesPath() const;
    // Remembered folders of the file dialogs; a slot past the end is empty.
    QString listdefaultPath(defaultPathListIndex index) const { return defaultPath(index); }
    void setListdefaultPath(defaultPathListIndex index, const QString& folder)
    {
        setDefaultPath(index, folder);
    }
    // Frees the items of discarded delete commands (after every save).
    void emptyGarbage();
    // Writes the document to path; answers whether the file now holds it.
    bool scriviDocumento(const QString& path);
    // Save as without emptying the garbage; answers whether it wrote.
    bool salvaDocumentoConNome();
    // Asks whether to save the modified document: Save, Discard or Cancel.
    int chiediSalvataggio();
    // The window's file path and its title: the file's name, "Senza Nome"
    // while the document has none.
    void impostaPercorsoFinestra(const QString& path);
    // The folder a file dialog starts in: wanted when it is a folder, else
    // the folder holding it, else the documents folder, else home. A dialog
    // given a folder that does not exist shows its name as the file name.
    static QString cartellaEsistente(const QString& wanted);
    // An open dialog that accepts only existing files; owned by the caller.
    static QFileDialog* dialogoApertura(QWidget* parent, const QString& title, const QString& folder,
                                        const QString& filter);
    // The file the user picks to open, in the system's dialog or the one
    // with a preview (titled previewTitle) as the options choose; empty when
    // cancelled.
    QString fileDaAprire(const QString& previewTitle, const QString& folder, const QString& filter);
    // Asks for a file to write; a name without extension gets extension.
    // Empty when cancelled.
    QString chiediFileDaSalvare(const QString& title, const QString& proposed, const QString& filter,
                                const QString& extension);
    // Check states of the top bar's toggles and the snap buttons from the
    // option records; the coordinate fields back to 0.
    void initTopBar();
    void initInspector();

    QList<QString> listaFileRecenti;
    // Side-bar places of the file dialogs: fixed places, then recent folders.
    QList<QUrl> urls;

public slots:
    void on_actionNuovo_Disegno_triggered();
    void on_actionApri_triggered();
    void on_actionSalva_Disegno_triggered();
    void on_actionSalva_col_nome_triggered();
    void on_actionSalva_versione_25_triggered();
    void menuRecentiSlot(QAction* action);

public:
    // The views as a document stores them, for the writer.
    StatoVista statoVista() const override;
    // Shows on the widgets, in one step, the document the reader has just
    // put into the window's data: views, active floor, menus and panels.
    // avanzamento, when set, hears each step.
    void mostraDocumentoLetto(const DocumentoLetto& letto,
                              const std::function<void(const QString&)>& avanzamento) override;
    // Shows the style tables a floor file, library object or clipboard
    // record has merged into, with the colours and the floors when the
    // piece brought them.
    void mostraStiliUniti(bool colori, bool piani) override;
    // Shows again what a failed read of a document put back into the
    // window's data: the category, set and material menus and the options.
    void mostraDocumentoRipristinato() override;
    // A printer on the system's default printer, with its page set-up
    // dialog when the printer is a system one; replaces the current pair.
    void usaStampantePredefinita() override;

    // --- print sheets (mainwindow_print.cpp) ---
    // The print-layout window, made by the first print action and kept.
    class PrintLayoutWindow* printWin = nullptr;
    std::unique_ptr<ImpaginazioniTolte> togliImpaginazioni(CTipoLucRec* floor) override;
    void rendiImpaginazioni(std::unique_ptr<ImpaginazioniTolte> tolte) override;
    void esportaDxfDwgTavola(const QVector<layoutLayer>& layouts, QMainWindow* parent) override;
public slots:
    // Opens the print-layout window on the current sheet, recorded afresh.
    void on_actionStampa_triggered();
    // The Test menu's "Informazioni disegno 2": the same window.
    void on_actionTest_Anteprima_Stampa_triggered();

protected:
    // While the print-layout window is shown, activating this one raises it.
    bool event(QEvent* event) override;

public:
    // --- start-up and drawing kit ---
    // Runs once, from the constructor: floors, formatters, units, style
    // libraries, prototypes, presets, defaults file, status bar, recent files.
    void initGlobal();
    // Drop-down menus of the paint-bucket and split tool buttons.
    void createMenus();
    // "default2.vltcfg" of the user, else the program folder's copy.
    void leggiDefault();
    // "camera.vltcfg": false, after telling the user, when it was not written.
    bool salvaParametriDefaultCamera();
    // The plan camera from "camera.vltcfg"; a damaged file leaves it as it was.
    void leggiParametriCameraDefault();
    // The hidden-line view's options and their file "vectorial2.vltcfg".
    bool salvaParametriDefaultVR();
    void resetParametriVR();
    void leggiParametriDefaultVR();
    ParametriVR& m_parametriVR = parametriVR();
    // Set until the camera file has been read once.
    bool m_leggiCameraDefault = true;

    void menuColori();
    void aggiornaMenuColori() override;
    void aggiornaMenuColoriAree() override;
    // A colour that is a favourite becomes the current row of the line-colour
    // (area-colour) favourites, without running their change handlers.
    void checkFavoriteColor(const QColor& colour);
    void checkFavoriteAreaColor(const QColor& colour);
    void menuSpessoriLinee();
    void aggiornaMenuSpessori() override;
    void aggiornaMenuTipiLinea() override;
    void menuMarker();
    void aggiornaMenuMateriali();
    // The panel's swatch shows the current material's texture.
    void mostraTextureMaterialeAttuale();
    // Texture swatches scaled by aggiornaMenuMateriali since start.
    static quint64 campioniScalati();
    void aggiornaMenuPiani() override;
    void setFillAttuale(class CTipoFill* fill);
    void aggiornaMenuStratigrafie() override;
    void creaAngoliTecnigrafoPreferiti();
    // The drafting-angle menu: "Libero", one entry per favourite, "Scegli...".
    void aggiornaMenuAngoliTecnigrafo() override;

    // The IFC classes offered to elements.
    QStringList classiIfc;
    class QMenu* secchielloMenu = nullptr;
    QMenu* tagliaMenu = nullptr;
    // Status-bar labels of the active floor, its level and the selection.
    QLabel* currentLayerLabel = nullptr;
    QLabel* quotaLabel = nullptr;
    QLabel* selezioneLabel = nullptr;
    // Keeps the status bar and the page with the selection after each step.
    class SelezioneSeguita* m_selezioneSeguita = nullptr;

public slots:
    void menuTerminatori();
    void actionReaction(QAction* action);

public slots:
    // --- floor slots ---
    void on_toolButton_piano_up_clicked();
    void on_toolButton_piano_down_clicked();
    void on_actionPiano_successivo_triggered();
    void on_actionPiano_precedente_triggered();
    void on_pushButton_aggiornalayers_clicked();
    void on_pushButton_tuttivisibili_clicked();
    void on_pushButton_tuttiinvisibili_clicked();
    // The selected imported drawings shown in the 3D view or kept out of it.
    void on_checkBox_DXF_3D_Visibility_stateChanged(int state);

    // --- view and switch slots ---
    void on_actionZoom_su_selezione_triggered();
    // Stacking order of the selection.
    void on_actionIn_fondo_triggered();
    void on_actionIn_cima_triggered();
    void on_actionSotto_triggered();
    void on_actionSopra_triggered();
    void on_actionCentra_qui_triggered();
    void on_actionSeleziona_triggered();
    void on_actionArea_disegno_triggered();
    void on_actionSetMinimumRendedSize_1_triggered();
    void on_actionPiccola_triggered();
    void on_actionNormale_triggered();
    void on_actionMinimizza_triggered();
    void on_toolButton_Agg_Vertici_clicked(bool checked);
    void on_actionAggancia_triggered(bool checked);
    void on_toolButton_Agg_Asse_clicked(bool checked);
    void on_toolButton_Agg_centro_clicked(bool checked);
    void on_toolButton_Agg_Intersezioni_clicked(bool checked);
    void on_toolButton_Agg_griglia_clicked(bool checked);
    void on_toolButton_Agg_Tangente_clicked(bool checked);
    void on_toolButton_Agg_Ortogonale_clicked(bool checked);
    void on_actionAggancio_alla_griglia_triggered(bool checked);
    void on_actionmostraAssi_triggered(bool checked);
    void on_actionAsse_muri_triggered(bool checked);
    void on_actionMouse_con_assi_triggered(bool checked);
    void on_toolButton_ortogonale_trac_clicked();
    void on_toolButton_parallelo_trac_clicked();
    void on_actionSolo_piano_attivo_triggered();
    void on_actionDWG_DXF_PDF_triggered();
    void on_splitter_2_splitterMoved(int pos, int index);
    // Test menu: clean the segment terminators, report memory.
    void on_actionOgre3D_triggered();
    void on_actionProva_action_triggered();
    // Restore geometry: the active floor's geometry and the prototypes'.
    void on_actionTest_picture_triggered();
    // Test ingombro: the active floor's bounding rectangle as a rectangle.
    void on_actionTest_Speed_triggered();
    // The active floor as a raster image file.
    void on_actionPianoEsportaImmagine_triggered();

public:
    // The resolution for a new image, asked in its dialog; false when cancelled.
    bool chiediRisoluzione(double& dpi) override;

    // --- point clouds (mainwindow_clouds.cpp) ---
    QString nomeFileDocumento() const override;
    QString cercaFileCloud(const QString& nome) override;
    // --- 3D model import (mainwindow_modello3d.cpp) ---
    RicercaTexture chiediRicercaTexture(const QString& nome) override;
    QString chiediFileTexture() override;
    bool view3dSopra() const override;
    bool view3dSotto() const override;
public slots:
    // --- the clouds' horizontal section (mainwindow_cloudsection.cpp) ---
    void on_checkBox_abilitasezione_clicked(bool checked);
    void on_checkBox_abilitasezione3D_clicked(bool checked);
    void on_horizontalSlider_quotasezione_sliderPressed();
    void on_horizontalSlider_quotasezione_valueChanged(int value);
    void on_horizontalSlider_quotasezione_sliderReleased();
    void on_lineEdit_quotasezione_editingFinished();
    void on_horizontalSlider_spessoresezione_sliderPressed();
    void on_horizontalSlider_spessoresezione_valueChanged(int value);
    void on_horizontalSlider_spessoresezione_sliderReleased();
    void on_lineEdit_spessoresezione_editingFinished();
    // --- the cloud panel (mainwindow_clouds.cpp) ---
    void on_actionNuvole_di_punti_triggered();
    void on_dial_cloud_rotX_valueChanged(int value);
    void on_dial_cloud_rotY_valueChanged(int value);
    void on_dial_cloud_rotZ_valueChanged(int value);
    void on_dial_cloud_rotX_sliderReleased();
    void on_dial_cloud_rotY_sliderReleased();
    void on_dial_cloud_rotZ_sliderReleased();
    void on_lineEdit_cloud_rotX_editingFinished();
    void on_lineEdit_cloud_rotY_editingFinished();
    void on_lineEdit_cloud_rotZ_editingFinished();
    void on_lineEdit_quotariferimento_editingFinished();
    void on_checkBox_3dView_clicked();
    void on_checkBox_3dView_sotto_clicked();
    void on_pushButton_coloresezione_clicked();
    void on_pushButton_coloresezione_pianta_clicked();
    void on_checkBox_coloreinpianta_clicked(bool checked);
    void on_doubleSpinBox_dimensionepunti_valueChanged(double value);
    void on_toolButton_puntioggetto_clicked();
    void on_toolButton_poligonicloud_clicked();
    void on_toolButton_immaginecloud_clicked();
    void on_toolButton_deletecloudpoints_2_clicked();
    void on_actionImmagine_da_Cloud_triggered();
    void on_checkBox_visible_3D_clicked(bool checked);

public:
    // The one cloud selected (or the drawing's only cloud) turned about axis
    // (0 x, 1 y, 2 the vertical) to angle; false when refused.
    bool updateRotazioneCloud(qreal angolo, int tipoRotazione);
    // The selected clouds (or the drawing's only one) at reference height
    // quota, one undo step; false when there is none.
    bool updateQuotaCloud(qreal quota);

private:
    // The clouds a panel value applies to: the selected ones, or the only one.
    QList<CTipoCloudRec*> nuvoleBersaglio(int* selected = nullptr);
    // A dial's value as the angle it stands for, the field of its axis shown.
    qreal angoloDialCloud(int value, int axis);
    void rilasciaDialCloud(int axis);
    void angoloDigitatoCloud(int axis);
    // The 3D points above or below the section, as the two boxes say, when
    // exactly one of them is checked.
    void aggiornaSopraSotto();
    class ChangeSpessoreSezioneCloud* m_comandoSpessoreSezione = nullptr;

public:
    // --- fills editor (mainwindow_fills.cpp) ---
    bool scegliRiempimento(QWidget* parent) override;
    QString chiediImmagine(QWidget* parent, const QString& caption, const QString& folder,
                           const QString& filter) override;
    void aggiungiCartellaPreferita(const QString& path) override;

public slots:
    // The hole tool over the selected polygons, circles and rectangles.
    void on_actionFori_triggered();
    // "Estrai poligoni": the section polygons of one selected cloud or object of points.
    void on_actionApplica_infisso_oggetto_triggered();
    // --- geometry from one selected cloud (mainwindow_cloudderived.cpp) ---
    // Contour lines, and a triangle mesh over the cloud.
    void on_actionCloud_isoispe_triggered();
    void on_actionSuperficie_da_Cloud_triggered();

public:
    // --- autosave, recovery copy, garbage and group move ---
    // Counts one operation and, when due, asks to save; true when it asked.
    // Does nothing while a document loads.
    bool incrementaOperazioni(bool fromTimer = false) override;
    int minuteSave() const { return m_minuteSave; }
    void setMinuteSave(int minute) { m_minuteSave = minute; }
    // Restarts the autosave timer when minute is not 0 and autosave is on,
    // else stops it.
    void setTimerSave(int minute) override;
    bool timerSaveActive() const { return m_timerSave.isActive(); }
    // The copy a crash leaves for the next start, written at the autosave
    // points in normal context; answers whether it was written.
    bool salvaCopiaRecupero();
    // Offers the copy a crashed session left; answers whether it was opened.
    bool offriCopiaRecupero();

public slots:
    void on_horizontalSliderScala_sliderReleased();
    void on_checkBoxMostraALtezza_clicked(bool checked);
    void on_actionAction_provvisoria_triggered();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    bool m_copiaRecuperoScritta = false;

public:
    // --- form fields of the scene, the plan view, the grips and the reader ---
    // The inspector's cursor fields: the position, the direction and length
    // from the last point, the offsets back to 0.
    void mostraCampiCursore(QPointF pos, qreal direction, qreal length) override;
    // The inspector's height field, as a grip is picked.
    void mostraQuotaAssoluta(qreal z) override;
    // The light kind button is being held down.
    bool pulsanteLuciPremuto() const override;
    // Every tool but the measure one switches its action off.
    void spegniStrumentoMisura() override;
    // The plan view's context menu: the form's actions that suit the
    // selection. False when there is no form to take them from.
    bool riempiMenuContestuale(class QMenu& menu, Scene* scene) override;
    // The vector view's transform, which documents store.
    QTransform trasformazioneVistaVettoriale() const;
    void setTrasformazioneVistaVettoriale(const QTransform& t);
    // Applies what a read of the options block put into the option records
    // and the saved views: the undo limit, then mostraWidgetOpzioni. The
    // read itself leaves the window alone; whoever reads the block calls
    // this once it is over.
    void mostraOpzioni();
    // The plan view's smoothing, the 3D background, the saved-view menus
    // and the openings' insertion mode, as the records hold them.
    void mostraWidgetOpzioni();
    // The ambient light's widgets, once a document has been read.
    void mostraLuceAmbiente();

public:
    // Where the shipped examples and library objects are.
    QString cartellaEsempi() const;
    QString cartellaLibrerie() const;

public slots:
    // --- joining segments and polylines of the selection ---
    void on_actionCongiungi_segmenti_contigui_triggered();
    void on_actionCongiungi_spezzate_contigue_triggered();
    void on_actionCompatta_segmenti_triggered();
    void on_actionCongiungi_segmenti_e_spezzate_triggered();
    void on_toolButton_unisciinpoligono_clicked();

public slots:
    // --- compaction of coaxial segments (mainwindow_compattazione.cpp) ---
    // Asks the tolerances, then compacts the visible segments of the active
    // floor as one undo step and tells how many are left.
    void compattaSegmentiCoassiali();
    void on_actionCompattai_coassiali_segment_triggered();

public:
    // Asked by the compaction when Escape was pressed: whether to stop.
    bool chiediInterruzioneCompattazione() override;
    // The diagonals dialog on a base segment just drawn.
    void apriIntersezioneDiagonali(QGraphicsItem* base) override;

public slots:
    // --- the generator dialogs (mainwindow_generators.cpp) ---
    void on_actionEstrusione_triggered();
    void on_actionRoofTiles_triggered();
    void on_actionSpiralStair_triggered();
    void on_actionFloorAndRoof_triggered();
    void on_actionObjRot_triggered();
    void on_actionSuperRot_triggered();
    void on_actionSuperPipe_triggered();
    void on_actionSuper2Dto3D_triggered();
    void on_actionSuperRailing_triggered();

public slots:
    // --- small geometric tools of the edit menus (mainwindow_strumenti.cpp) ---
    void on_actionIntersezione_diagonali_triggered();
    void on_actionTrasforma_in_poligono_triggered();
    void on_actionConverti_mesh_in_trymesh_triggered();
    void on_toolButton_spezzoni_ptAgg_clicked();
    void on_toolButton_suddividi_porzioni_clicked();
    void on_arrotondaCheckBox_clicked(bool on);
    void on_arrotondaSlider_valueChanged(int value);
    void on_toolButton_allinea_su_segmento_clicked();
    void on_actionAdegua_segmenti_su_allineamento_triggered();
    void on_actionGenera_punto_aggancio_su_baricentro_triggered();
    void on_pushButton_rigeneraMisure_clicked();
    void on_actionElementi_attivi_triggered();
    void on_actionTaglia_tutto_triggered();
    // --- automatic dimensions and conversions into texts (mainwindow_testi.cpp) ---
    void on_actionQuote_automatiche_triggered();
    void on_actionConverti_geometria_in_testo_triggered();
    void on_actionConverti_Attributi_aperture_in_testi_triggered();
    void on_actionConverti_quote_in_testo_triggered();

private:
    // The number of portions asked, the kept one proposed; false when cancelled.
    bool chiediPorzioni();
    void suddividiSelezione(bool asPoints, const QString& macro);

public slots:
    // --- join and cut, fillets (mainwindow_fillets.cpp) ---
    void on_toolButton_CongiungiTaglia_clicked();
    void on_toolButton_CongiunziTagliaElimina_clicked();
    void on_actionCongiungi_e_taglia_triggered();
    void on_actionCongiungi_e_elimina_triggered();
    void on_toolButton_raccorda_clicked();
    void on_toolButton_raccordaRaggio_clicked();
    void on_actionRaccorda_con_arco_automatico_triggered();
    void on_actionRaccorda_con_arco_e_raggio_triggered();
    void on_actionRaccorda_con_parabola_triggered();
    void on_actionRaccordo_segmento_arco_triggered();

private:
    void congiungiTaglia(bool cancellaSpezzoni);
    // Asks the fillet radius, proposing the last one; false when cancelled
    // or not above zero.
    bool chiediRaggioRaccordo();
    void fineCongiuntaRaccordo();

public slots:
    // --- splitting the selection into segments, and into faces ---
    void on_actionSepara_in_segmenti_triggered();
    void on_actionSepara_in_facce_triggered();
    // A vertex in the middle of the side of each selected grip of a polygon
    // or a dimension chain, one undo step.
    void on_actionAggiungi_vertice_triggered();

public:
    // Enabled while the selection holds an element that can be split.
    void aggiornaSeparaInSegmenti();
    // How a picture is cut by its shapes, asked in the crop dialog: the
    // inside of the shapes turns transparent (interno) and the source stays
    // (conserva). False when cancelled.
    bool chiediRitaglio(bool& interno, bool& conserva) override;

public slots:
    void on_actionSalva_piano_attivo_triggered();
    void on_actionApri_piano_triggered();
    void on_actionApri_oggetto_triggered();
    void on_actionSalva_oggetto_triggered();
    void on_actionEsempi_triggered();

public slots:
    // --- walls ---
    // Reverses the selected walls (one undo step).
    void on_pushButton_invertimuro_clicked();
    void on_actionAdegua_muri_sopra_falda_triggered();
    void on_actionAdegua_muri_sotto_falda_triggered();
    void on_toolButton_muri_soprafalda_clicked();
    void on_toolButton_muri_sotttofalda_clicked();
    // Walls along the selected segments and the outlines of the selected
    // polygons, ellipses, arcs and rectangles, placed as the tracing mode
    // says whatever the outline's sense; one undo step, none when nothing
    // is made.
    void on_actionGenera_muri_su_selezione_triggered();
    void on_toolButton_muri_su_selezione_clicked();
    // The wall page: thickness, length and angle replace the selected walls
    // by copies fused again with their floor, each edit one undo step.
    void on_lineEdit_spessoreMuro_editingFinished();
    void on_lineEdit_lunghezzamuro_editingFinished();
    void on_lineEdit_angolomuro_editingFinished();
    void on_comboBox_estremodamodificare_activated(int row);
    void on_lineEdit_altezzaMuro_1_editingFinished();
    void on_lineEdit_altezzaMuro_2_editingFinished();
    void on_lineEdit_quotaMuro_1_editingFinished();
    void on_lineEdit_quotaMuro_2_editingFinished();
    void on_lineEdit_distMaxIntersezione_1_editingFinished();
    void on_lineEdit_distMaxIntersezione_2_editingFinished();
    void on_lineEdit_distMaxAggancio_1_editingFinished();
    void on_lineEdit_distMaxAggancio_2_editingFinished();
    void on_pushButton_Forza_Fusione_1_clicked();
    void on_pushButton_Forza_Fusione_2_clicked();
    void on_checkBox_muro_alto_clicked(bool checked);
    void on_comboBox_spessoreMuro_currentIndexChanged(int row);
    void on_checkBox_vis_esterno_clicked(bool checked);
    void on_checkBox_vis_sopra_clicked(bool checked);
    void on_checkBox_vis_interno_clicked(bool checked);
    void on_checkBox_vis_sotto_clicked(bool checked);
    void on_checkBox_vis_ext1_clicked(bool checked);
    void on_checkBox_vis_ext2_clicked(bool checked);
    void on_comboBox_materialeMuroEsterno_currentIndexChanged(int row);
    void on_comboBox_materialeMuroSopra_currentIndexChanged(int row);
    void on_comboBox_materialeMuroInterno_currentIndexChanged(int row);
    void on_comboBox_materialeMuroSotto_currentIndexChanged(int row);
    void on_comboBox_materialeMuroEstremi_currentIndexChanged(int row);

public:
    // The live walls of the selection list.
    QList<CTipoMurRec*> muriDellaSelezione() const;
    // wall leaves the drawing through a delete command and a copy under
    // parent, changed by modifica, takes its place through an add command;
    // the caller's macro holds both. The copy is selected, with its grips
    // and labels (labels first when etichettePrima).
    CTipoMurRec* sostituisciMuro(CTipoMurRec* wall, const std::function<void(CTipoMurRec*)>& modifica,
                                 QGraphicsItem* parent, bool etichettePrima = false);
    // Every selected wall replaced by a changed copy in one macro: the old
    // walls' neighbours are joined again, then each copy with its floor
    // (senzaSuddivisione: the walls it meets keep their length). Nothing is
    // pushed when no wall is selected.
    void modificaGeometriaMuri(const QString& testo, const std::function<void(CTipoMurRec*)>& modifica,
                               bool etichettePrima = false, bool senzaSuddivisione = false);
    // The selected walls fused again at an end (0, 1, -1 both), with the
    // snap distance set there first when impostaAggancio.
    void forzaFusioneUNDO(short estremo, bool impostaAggancio, double aggancio);
    // copy fused with the walls near it at estremo; it stays selected, or
    // the working copy the fusion put in its place does.
    void fondiSelezionato(CTipoMurRec* copy, short estremo, bool senzaSuddivisione = false);

public:
    // Each selected wall standing under a selected roof or slab gives way to
    // a copy whose heights meet its plane (above: the wall stands on it),
    // all in one undo step; walls the plane does not reach stay.
    void muriSopraSottoFalda(bool above);

public:
public slots:
    // The rectangle page edits the selected rectangles, or the default one
    // when none is selected.
    void on_comboBoxRettangolo_currentIndexChanged(int index);
    void on_lineEditBase_editingFinished();
    void on_lineEditAltezza_editingFinished();
    void on_checkBoxCollegati_2_clicked(bool checked);
    void on_checkBox_bordovisibileRettangolo_clicked(bool checked);
    void on_checkBox_sfondoopacorett_clicked(bool checked);
    void on_lineEditQuotaR_editingFinished();
    void on_lineEditAltezzaR_editingFinished();
    void on_comboBoxMaterialeR_currentIndexChanged(int index);
    void on_checkBox_visualizzapoligoni_2_clicked(bool checked);
    void on_comboBox_tipologia_rettangoli_currentIndexChanged(int index);

    // --- segment terminators and the polygon's visible edges ---
    // With something selected an undo step over the selected segments
    // (polygons); with nothing, the default element takes it at once.
    void on_comboBox_terminatore1_activated(int index);
    void on_comboBox_terminatore2_activated(int index);
    void on_lineEditDimensioneTerminatore_editingFinished();
    void on_checkBoxbordivisibili_clicked(bool checked);
    void on_checkBox_sfondoopacopol_clicked(bool checked);

    // --- text page (mainwindow_texts.cpp) ---
    void on_font_clicked();
    void on_fontComboBox_currentFontChanged(const QFont& f);
    void on_lineEdit_textsize_editingFinished();
    void on_pushButton_aumentatesto_clicked();
    void on_pushButton_diminuiscitesto_clicked();
    void on_comboBoxWeight_currentIndexChanged(int index);
    void on_inclinazionecomboBox_currentIndexChanged(int index);
    void on_stretchcomboBox_currentIndexChanged(int index);
    void on_checkBoxsottolineato_clicked(bool checked);
    void on_checkBoxgrassetto_clicked(bool checked);
    void on_checkBoxitalico_clicked(bool checked);
    void on_checkBoxbarrato_clicked(bool checked);
    void on_checkBoxsfondo_clicked(bool checked);
    void on_angoloTesto_editingFinished();
    void on_radioButtonSinistra_clicked();
    void on_radioButtonCentrato_clicked();
    void on_radioButtonDestra_clicked();

    // --- dimension page (mainwindow_dimensions.cpp) ---
    // Nothing selected: the page's controls write the default element.
    bool selezioneVuota() const;
    void on_fontquote_clicked();
    void on_lineEditDimensioneMarket_editingFinished();
    void on_lineEditDistanzaTesto_editingFinished();
    void on_markercomboBox_currentIndexChanged(int index);
    void on_checkBoxFondo_clicked(bool checked);
    void on_radioButtonNessuno_clicked();
    void on_radioButton5_clicked();
    void on_radioButton10_clicked();

    // --- segment length and angle: the segment is replaced, one step ---
    void on_lineEdit_lunghezzasegmento_editingFinished();
    void on_lineEdit_angolosegmento_editingFinished();
    void on_comboBox_modificaestremo_activated(int index);

    // --- opening placement mode ---
    void on_comboBox_2_activated(int index);

    // --- stair page (mainwindow_stairs.cpp) ---
    void on_lineEdit_quotainiziale_editingFinished();
    void on_lineEdit_pedata_editingFinished();
    void on_lineEdit_pedatevisibili_editingFinished();
    void on_lineEdit_numeropedate_editingFinished();
    void on_lineEdit_dislivello_editingFinished();
    void on_lineEdit_alzata_editingFinished();
    void on_lineEdit_spessoresoletta_editingFinished();
    void on_lineEdit_largezza_editingFinished();
    void on_lineEdit_pianerottoloiniziale_editingFinished();
    void on_lineEdit_pianerottolofine_editingFinished();
    void on_comboBox_ventaglioiniziale_currentIndexChanged(int index);
    void on_comboBox_ventagliofinale_currentIndexChanged(int index);
    void on_checkBox_mostrafreccia_clicked(bool checked);
    void on_lineEdit_spessorepedata_editingFinished();
    void on_lineEdit_aggettopedata_editingFinished();
    void on_checkBox_mostrastruttura_clicked(bool checked);
    void on_comboBox_materialepedate_currentIndexChanged(int index);
    void on_comboBox_materialealzate_currentIndexChanged(int index);
    void on_comboBox_materialefianchi_currentIndexChanged(int index);
    void on_comboBox_materialeinferiore_currentIndexChanged(int index);

    // --- mesh page (mainwindow_mesh.cpp) ---
    void on_lineEdit_quotamesh_editingFinished();
    void on_lineEdit_meshpendenza_editingFinished();
    void on_checkBox_meshbordivisibili_clicked(bool checked);
    void on_checkBox_reticolovisibile_clicked(bool checked);
    void on_comboBox_materialemesh_currentIndexChanged(int index);
    void on_checkBox_meshsmussa_clicked(bool checked);
    void on_comboBox_mappaturamesh_currentIndexChanged(int index);
    void on_lineEdit_numerorighemesh_editingFinished();
    void on_lineEdit_numerocolonnemesh_editingFinished();
    void on_radioButtongradimesh_clicked(bool checked);
    void on_radioButton_percentualemesh_clicked(bool checked);

    // --- curve, arc-kind and rectangle methods; menu actions to the shapes ---
    void on_actionCentro_e_raggio_triggered();
    void on_actionTre_punti_triggered();
    void on_toolButton_cerchiraggio_clicked();
    void on_toolButton_cerchi3punti_clicked();
    void on_toolButton_archiraggio_clicked();
    void on_toolButton_archi3punti_clicked();
    void on_toolButton_ellisserettangolo_clicked();
    void on_toolButton_ellisseraggio_clicked();
    void on_actionAperto_triggered();
    void on_actionSettore_triggered();
    void on_toolButton_rettangolocentro_clicked();
    void on_toolButton_rettangolodiagonale_2_clicked();
    void on_actionCerrchi_triggered();
    void on_actionCilindro_triggered();
    void on_actionCono_triggered();
    void on_actionRettangoli_triggered();
    void on_actionParallelepipedo_triggered();
    void on_actionPiramide_triggered();
    void on_actionArchi_triggered();
    // Stairs methods and their menu action.
    void on_toolButtonScaleRettangolo_clicked();
    void on_toolButton_ScaleVariabile_clicked();
    void on_toolButtonScaleFissa_clicked();
    void on_actionScale_triggered();

private:
    // Puts the scene in mode when inserting by two clicks; else leaves it.
    void modoCurvaDueClic(Mode mode);
    // Re-applies the three-point method (its button of the circle or arc
    // tool) after the tool is chosen.
    void riapplicaTrePunti(class QAbstractButton* method);
    // Disables the methods the scene cannot trace.
    void preparaMetodiCurve();

    // The picture page's edits (mainwindow_pictures.cpp).
public slots:
    void on_lineEditBaseImmagine_editingFinished();
    void on_actionTrasforma_immagine_prospettica_triggered();
    void on_lineEditAltezzaImmagine_editingFinished();
    void on_lineEditDPIXImmagine_editingFinished();
    void on_lineEditDPIYImmagine_editingFinished();
    void on_checkBoxCollegatiDimensioni_clicked(bool checked);
    void on_lineEdit_rotazione_editingFinished();
    void on_dial_sliderPressed();
    void on_dial_valueChanged(int value);
    void on_dial_sliderReleased();
    void on_actionImmagini_triggered();
    void on_pushButton_coloretrasparenza_clicked();
    void on_pushButton_creatrasparenza_clicked();
    void on_pushButton_ricampiona_clicked();
    void on_pushButton_luminositacontrasto_clicked();
    void on_actionRicampiona_immagine_triggered();
    void on_actionLuminosit_Contrasto_triggered();
    void on_actionRitaglia_immagine_triggered();
    void on_actionImmagine_da_selezione_triggered();
    void on_actionImmagine_selezionata_triggered();
    void on_toolButton_ritaglia_clicked();

private:
    // The one picture of the window's selection list, else null.
    class CTipoPixmapRec* immagineSelezionata() const;

    // The dial's step, from its press to its release; owned until pushed.
    PropertyCommand<qreal, qreal>* m_comandoDialImmagine = nullptr;

public slots:
    // --- property copy and paste (mainwindow_properties.cpp) ---
    void on_actionCopia_propriet_triggered();
    void on_actionIncolla_propriet_triggered();
    // --- grouping into objects and separation (mainwindow_grouping.cpp) ---
    void on_actionRaggruppa_in_oggetto_triggered();
    void on_pushButton_raggruppa_oggetto_clicked();
    void on_actionSepara_oggetto_triggered();
    void on_pushButton_separa_oggetto_clicked();
    // --- imported drawings taken apart (mainwindow_separadwg.cpp) ---
    void on_pushButton_pianoattuale_clicked();
    void on_pushButton_pianidiversi_clicked();

public:
    // Each visible layer of the drawings becomes a floor (createLayer) or
    // gives its elements to the active floor; hidden layers go with their
    // elements, and the drawings themselves go. Not undoable.
    void separaDWGDXF(QList<QGraphicsItem*> drawings, bool createLayer);
    // The top-level entities the last drawing import converted.
    int m_counter = 0;

public slots:
    // --- alignment, rotation dial and locking (mainwindow_arrange.cpp) ---
    void on_actionSinistra_triggered();
    void on_actionCentra_Oriz_triggered();
    void on_actionDestra_triggered();
    void on_actionSopra_2_triggered();
    void on_actionCentra_Vert_triggered();
    void on_actionSotto_2_triggered();
    void on_dial_Rotazione_valueChanged(int value);
    void on_lineEditAngoloRotazione_editingFinished();
    void on_toolButton_lock_clicked(bool checked);
    void on_toolButton_unlock_clicked(bool checked);
    void on_actionSblocca_tutto_triggered();
    void on_actionAbilita_tutti_gli_elementi_triggered();
    // --- the floor chooser (mainwindow_floorchooser.cpp) ---
    void on_toolButton_piani_clicked();
    void chooseLayer(int index);

    // --- duplication offsets, duplicate and elaborate, expand/shrink
    // (mainwindow_duplicate.cpp) ---
    void on_actionImpostazioni_Offset_triggered();
    void on_actionOffset_Coordinate_triggered(bool on);
    void on_actionOffset_Parallelo_triggered(bool on);
    void on_actionDuplica_triggered();
    void on_actionElabora_triggered();
    void on_actionDuplica_su_altro_piano_triggered();
    void on_actionElabora_su_altro_piano_triggered();
    void on_actionEsapndi_Riduci_triggered();

public:
    // Copies of the selection onto destination with the duplication
    // offsets, one undo step "Duplica"; false after the message when
    // nothing is selected.
    bool duplicaSelToLuc(CTipoLucRec* destination);
    // The selection moved onto destination by the offsets times the
    // repetitions, one undo step "Elabora"; false with the offsets off, and
    // after the message when nothing is selected.
    bool elaboraSelToLuc(CTipoLucRec* destination);
    // Aligns the selected elements to the box that holds them all: 0 left,
    // 1 horizontal centre, 2 right, 3 top, 4 vertical centre, 5 bottom.
    void allineaSelezione(int tipoAllineamento);
    // The floor's position in mainHdl, -1 when it is not there.
    int indexLayer(CTipoLucRec* floor) const;

    // The style strip: colours, thickness, line type, material, transparency,
    // the bucket's modes and the print mark (mainwindow_stylecontrols.cpp).
    // Each acts on the selection, or with none on the current tool's
    // prototype.
public slots:
    void on_colori_activated(int row);
    void on_coloriAree_activated(int row);
    void on_sceltaColore_clicked();
    void on_sceltaColoreAree_clicked();
    void on_spessori_activated(int row);
    void on_tipilinea_activated(int row);
    void on_materiali_activated(int row);
    void on_horizontalSliderTrasparenza_sliderPressed();
    void on_horizontalSliderTrasparenza_valueChanged(int value);
    void on_horizontalSliderTrasparenza_sliderReleased();
    void on_toolButton_secchiello_triggered(QAction* action);
    void on_checkBox_obj_invisibile_stampa_clicked(bool checked);

public:
    void colori_currentChanged(const QColor& colour);
    void coloriAree_currentChanged(const QColor& colour);
    // The scene's keys: favourite row, thickness row.
    void setColor(int row);
    void setAreaColor(int row);
    void setSpessore(int row);
    void changeColorSelection(const QColor& colour);
    void changeColorAreaSelection(const QColor& colour);
    void changeStyleSelection(int index);
    void changeWidthSelection(int index);
    // The material's slot in the table; -1 for none or one not there.
    int getMaterialFromTable(const CTipoMateriale* material) const;
    // The line type last chosen in the strip, and its row.
    int tipoLineaAttualeIndex() const { return m_tipoLineaAttualeIndex; }
    class CTipoLinea* tipoLineaAttuale() const { return m_tipoLineaAttuale; }

private:
    // The bucket's mode as its preferences ask for it.
    Mode modoSecchiello() const;
    int m_tipoLineaAttualeIndex = 0;
    class CTipoLinea* m_tipoLineaAttuale = nullptr;
    // The slider's step, from its press to its release; owned until pushed.
    PropertyCommand<qreal, qreal>* m_comandoTrasparenza = nullptr;
    class ChangeQuotaSezioneCloud* m_comandoQuotaSezione = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

public slots:
    // --- the object page (mainwindow_objects.cpp): sizes as undo steps over
    //     the selected objects, the elevation written at once ---
    void on_lineEditbase_editingFinished();
    void on_lineEditalunghezza_editingFinished();
    void on_lineEditaltezza_editingFinished();
    void on_CheckBoxCollegatiOggetto_clicked(bool checked);
    void on_lineEditquota_editingFinished();

public slots:
    // --- stratigraphies (mainwindow_strata.cpp): the library dialog, the
    //     wall and slab choices, the start side and the computation kind,
    //     each change of the drawing one undo step ---
    void on_actionStratigrafie_triggered();
    void on_comboBox_stratigrafiamuro_activated(int row);
    void on_comboBox_stratigrafiasolai_activated(int row);
    void on_comboBox_internostratigrafia_activated(int row);
    void on_actionIngora_triggered();
    void on_actionNumero_triggered();
    void on_actionLughezza_triggered();
    void on_actionPerimetro_triggered();
    void on_actionUna_superficie_triggered();
    void on_actionSuperficie_impronta_triggered();
    void on_actionsuperficie_superiore_triggered();
    void on_actionSuperficie_inferiore_triggered();
    void on_actionSuperficie_fianchi_triggered();
    void on_actionSuperficie_totale_triggered();
    void on_actionVolume_triggered();
    void on_actionContenuto_triggered();

public:
    // The selected elements, openings included, take the kind.
    void modificaTipoComputazione(TipoComputazione kind);

public slots:
    // --- BIM data (mainwindow_bim.cpp) ---
    // The "Altro" page writes into the selected elements of the kind on
    // show, or with nothing selected into that kind's default element.
    void on_lineEdit_codice_editingFinished();
    void on_comboBox_3_currentIndexChanged(int index);
    void on_lineEdit_classeifc_editingFinished();
    void on_comboBox_computazione_currentIndexChanged(int index);
    void on_comboBox_categoria_currentIndexChanged(int index);
    void on_comboBox_insieme_currentIndexChanged(int index);
    void on_actionSuperficie_superiore_triggered();
    void on_actionCategoria_triggered();
    void on_actioninsieme_triggered();
    // The selected polygons take the cadastral typology, else the default one.
    void on_comboBox_tipologia_currentIndexChanged(int index);
    void on_checkBox_visualizzapoligoni_clicked(bool checked);

public:
    void updateClasseIFC(QString st);

private:
    // The typed coordinates' leg from start to end for the current drawing
    // tool (mainwindow_coordinates.cpp); z is the typed z of the absolute
    // page, the typed dz of the relative one, nothing for the polar one.
    enum class PaginaCoordinate { Assolute, Relative, Polari };
    void trattoDigitato(PaginaCoordinate page, QPointF start, QPointF end, qreal length, qreal z);
    // The end marker at the previewed point.
    void anteprimaDigitata(QPointF end);

private:
    // The modified mark and the stack's clean state follow each other.
    void bindUndoStack();
    void undoCleanChanged(bool clean);
    void modifiedMarkChanged();
    void screenChanged(QScreen* screen);
    QString lastPathFile() const;

    bool closeEventRequest = false;
    int m_currentVersion = 0;
    QString m_currentStringVersion;
    QDockWidget* m_dockWidget = nullptr;
    VectorScene* m_vectorScene = nullptr;
    GraphicsView* m_view = nullptr;
    QBasicTimer m_timerSave;
    bool needLaunchUpdater = false;
    QVector<QString> m_listdefaultPath;

    // --- the AI key, the generative picture edit and the local image
    //     service of the Test menu (mainwindow_ai.cpp) ---
public slots:
    void on_actionChiave_AI_triggered();
    void on_actionElabora_Immagine_AI_triggered();
    void on_actionTest_AI_Image_triggered();
    void on_actionProva_AI_triggered();

public:
    // The clients, made with the window from the address file; a refused
    // address leaves its client without one, and the reason is told when
    // its action runs.
    void creaClientiAI();
    // The answer picture placed 1 cm a pixel at the origin marker on the
    // active floor, one undo step; null with no floor.
    class CTipoPixmapRec* inserisciRispostaAI(const QImage& image);
    class GeminiImageGenerator* generatore = nullptr;
    class ImageProcessor* m_processor = nullptr;
    QString m_motivoServizioAI;
    QString m_motivoServizioLocale;

    // --- the IFC export (mainwindow_esportaifc.cpp) ---
public slots:
    void on_actionDisegno_in_formato_IFC_triggered();

public:
    bool chiediVersioneIfc(int& versione) override;
    QString chiediFileIfc() override;
    void segnaAvvioKitIfc() override { m_needDestroyIFC = true; }
    QString versioneProgramma() const override { return m_currentStringVersion; }
    // An IFC export or import started the IFC kit since the program began.
    bool m_needDestroyIFC = false;

    // --- the IFC import (mainwindow_importaifc.cpp) ---
public slots:
    void on_actionIFC_triggered();

public:
    QString chiediFileIfcDaImportare() override;
    ProcessoAiutante::Esito eseguiAiutante(ProcessoAiutante& aiutante, const QString& file) override;
    void mostraNuoviMateriali() override { aggiornaMenuMateriali(); }

    // --- pictures and PDF pages from files (mainwindow_pictureimport.cpp) ---
public slots:
    void on_actionImmagine_triggered();
    void on_actionPDF_triggered();
    // "Converti PDF ...": a page into drawing elements (app/convertipdf.cpp).
    void on_actionConverti_PDF_triggered();

public:
    // The command of both: a file, its options, one undo step; a file whose
    // name ends in "pdf", in any case, takes the PDF way.
    void apriImmaginePDF(bool openpdf);
    // A PDF page asked for and placed with its top-left corner at scenePos;
    // false when nothing was placed.
    bool importaPaginaPdf(const QString& path, QPointF scenePos);
    // image on the active floor at the reference scale, its top-left corner
    // at scenePos, one undo step; null with no floor.
    class CTipoPixmapRec* piazzaImmagineImportata(const QImage& image, double dotsPerCmX, double dotsPerCmY,
                                                  double scale, QPointF scenePos, const QString& path);

    // --- the companion programs' images (mainwindow_companions.cpp) ---
public slots:
    void on_actionFandrel_triggered();
    void on_actionOrvenne_triggered();

public:
    // The point-cloud viewer "Clouds" starts; empty for the installed one.
    QString programmaFandrel;
    // The map browser is no part of this system: its executable is the
    // first line of the user's file "programmamappe.vltcfg".
    static QString fileProgrammaMappe();
    static QString programmaMappe();
    // A map capture just placed: alone selected, zoomed to, on its page.
    void mostraCatturaInserita(class CTipoPixmapRec* picture);

private:
    // While a hidden-line run lasts, the vector view's commands and the
    // opening of a document (which reads a stored view) are off.
    void vistaVettorialeInCorso(bool running);
    // --- the light page's typed angles (mainwindow_propertypages.cpp) ---
private:
    // A typed angle between min and max handed to the scene's update, the
    // dial or slider put on it unsignalled.
    void direzioneDaCampo(class QLineEdit* field, class QAbstractSlider* dial, double min, double max,
                          Proprieta proprieta);

    // --- saved 3D views (mainwindow_vistesalvate.cpp) ---
public slots:
    void on_toolButton_AggiungiVitsa_clicked();
    void on_toolButton_CancellaVista_clicked();
    void on_toolButton_ModificaVista_clicked();
    void on_comboBox_gestioneviste_activated(int index);

    // --- 3D model export (mainwindow_esportamodello3d.cpp) ---
public slots:
    void on_actionMOdello_3D_in_Formato_obj_artlantis_triggered();

public:
    QString chiediFileModello3D(const QStringList& filtri, const QString& preselezionato, QString& scelto) override;
    QString chiediFileObj() override;

    // --- the photoreal render window (mainwindow_renderavanzato.cpp) ---
public slots:
    // Made once, then raised and shown again.
    void on_toolButton_renderingAvanzato_clicked();
    void on_actionRendring_avanzato_triggered();

public:
    class OSPRayViewerMain* m_viewerOSPRay = nullptr;

private:
    class RenderAvanzato* m_serviziRender = nullptr;
    // The last defaults block read brought the render settings.
    bool m_renderLetto = false;

    // --- the vector view (mainwindow_vectorview.cpp) ---
public slots:
    void on_toolButton_RefreshVR_clicked();
    void on_toolButton_opzioni_clicked();

public:
    // Model, removal and joining by the chosen mode, drawn and fitted; does
    // nothing while a run lasts.
    void aggiornaVistaVettoriale();
    // The vector view drawn on the background at the natural scale, for a
    // preview: the shorter side 1000 pixels, at most 16 megapixels; a small
    // image of the background when there is nothing to draw.
    QImage getImageVR(const QColor& background);

    // --- sections along a segment, the copy into the floor (mainwindow_vectorsection.cpp) ---
public slots:
    void on_toolButton_Section_clicked();
    void on_comboBox_copyVrToPlane_activated(int index);
    void on_actionRaster_vettoriale_triggered();

    // --- cleaning clouds and their groups page (mainwindow_cloudgroups.cpp) ---
public slots:
    void on_toolButton_deletecloudpoints_clicked();
    void on_pushButton_tuttivisibili_cloud_clicked();
    void on_pushButton_tuttiinvisibili_cloud_clicked();
    void on_pushButton_aggiornalayers_cloud_clicked();
    void on_tableWidget_cloud_itemSelectionChanged();
    void on_pushButton_unisci_clicked();
    void on_pushButton_cancellagruppi_clicked();
    void on_pushButton_nuovanuvola_clicked();

public:
    // The groups page lists cloud's parts: it is filled again when the
    // cloud changes or goes.
    void seguiNuvolaGruppi(CTipoCloudRec* cloud);
    CTipoCloudRec* nuvolaGruppi() const;

private:
    // While a thinning of points lets events run, what changes clouds or
    // the model is off.
    void riduzioneNuvolaInCorso(bool running);
    // The part of a row of the groups page, looked up among the cloud's.
    class RAzEDPointcloud* parteDellaRiga(int row) const;
    // The selected rows of the groups page, the last first.
    QList<int> righeGruppiSelezionate() const;
    // The cloud selected alone, its page filled again, the model rebuilt;
    // the document modified when the groups changed.
    void aggiornaGruppi(CTipoCloudRec* cloud, bool changed);
    QPointer<CTipoCloudRec> m_nuvolaGruppi;
    QMetaObject::Connection m_nuvolaGruppiVia;
    QMetaObject::Connection m_nuvolaGruppiFuori;

    // "Spezzate", "Solai" and "Tetti": the polygon kind of the page's combo
    // (index), then the polygon tool (mainwindow_palette.cpp).
    void tipoPoligonoDaMenu(int index);
};

// Reverses every selected wall of the window, one undo step.
void switchWalls(MainWindow* window);

// The 3D view shows every cloud's points above (visS) and below (visD) the
// current floor's section, both or none.
void showCloudPoints(MainWindow* win, bool visS, bool visD);
