#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <QTime>
#include <QVector>

#include <atomic>

#include "core/globaliunit.h"

class QDataStream;
class Documento;
class ExtendedLight;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;
class QSystemTrayIcon;
class QThread;
class ServiziRender;

namespace Ui {
class OSPRayViewerMain;
}

// The photoreal render window: it renders the 3D model on a worker thread,
// shows each frame as it comes, and at the end places the picture on the
// current floor, saves it, or leaves it on screen; beside that the quality
// presets over the document's two render records and their stream record.
// Closing it only hides it. What only the program's window may open it asks
// of its ServiziRender.
class OSPRayViewerMain : public QMainWindow
{
    Q_OBJECT

public:
    // Applies the Normal preset to the document's settings, unless they were
    // read from a stored record (letti): the combo then shows them as the
    // current values.
    explicit OSPRayViewerMain(Documento* doc, QWidget* parent = nullptr, bool letti = false);
    ~OSPRayViewerMain() override;

    void setServizi(ServiziRender* servizi) { m_servizi = servizi; }
    QGraphicsScene* scene() const { return m_scena; }
    QGraphicsView* view() const;
    Documento* win() const { return m_doc; }
    QGraphicsPixmapItem* pictureItem() const { return m_immagine; }
    // The photoreal light descriptions, owned; the lights panel fills it.
    QVector<ExtendedLight*>& luci() { return m_luci; }
    QWidget* pannelloLuci() const { return m_pannelloLuci; }
    // A rendering started and not yet ended or stopped.
    bool inCorso() const { return m_inCorso; }
    // A worker still alive, stopped or not.
    bool workerVivo() const { return m_thread != nullptr; }
    // The notices of the last rendering's end, in order; without a system
    // tray they go to the status bar only.
    QStringList notifiche() const { return m_notifiche; }
    // Stops a running rendering and waits for its worker; the closing
    // program window calls it before anything goes.
    void attendiFineRendering();

    Documento* documento() const { return m_doc; }
    PreferencesOSPray* preferences() const { return m_pref; }
    ImageOptionOSPray* imageOptions() const { return m_imageOpt; }

    // The presets write every setting but the reserved lists; they leave the
    // tone mapping alone.
    void createNormalPreferences();
    void createFastPreviewPreferences();
    void createHighQualityPreferences();
    void resetDefaultImgOpt();

    // Render settings and tone mapping; the reserved lists are written empty.
    static void serialize(QDataStream& out, PreferencesOSPray* pref, ImageOptionOSPray* image);
    static void deserialize(QDataStream& in, PreferencesOSPray* pref, ImageOptionOSPray* image);

    // The user's one custom set, "ospray.vltcfg" in the data folder: false
    // when it cannot be opened.
    static QString customRenderPath();
    bool saveCustomRender();
    bool loadCustomRender();

public slots:
    // The quality combo: 0 fast, 1 normal, 2 high, 3 custom, 4 current.
    void on_comboBox_activated(int index);

    void setBackground();
    // Rebuilds the 3D model, then starts one worker.
    void startRender();
    void startRenderRay();
    void updatePixmap(const QImage& frame);
    void centerImage();
    void on_actionCentra_triggered();
    void on_toolButton_startstop_clicked();
    void on_actionRefresh_triggered();
    void stop();
    void on_actionStop_rendering_triggered();
    void copyImage();
    void on_actionCopia_triggered();
    void on_toolButton_copy_clicked();
    void on_actionSalva_triggered();
    void on_toolButton_save_clicked();
    void onRenderingFinished();
    // True when a picture was placed.
    bool copyImageFinish();
    void preferenze();
    void on_actionPreferenze_triggered();
    void on_toolButton_preferenze_clicked();
    void on_spinBox_numIterazioni_valueChanged(int value);
    void on_spinBox_numRIflessioni_valueChanged(int value);
    void updatePreferencesMainWin();
    void on_actionMaterali_triggered();
    void on_actionCambia_materiali_triggered();
    void on_actionLuci_triggered();
    void raiseAll();
    void messageClicked();

signals:
    // The end of a rendering has been served: controls, copy, save.
    void renderingFinito();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void mostraValori();
    // The start from the idle state; refused while a worker is still ending.
    bool avvia();
    void abilitaCopiaSalva(bool on);
    void mostraAvvio();
    void mostraArresto();
    // Serves the save request; true when the file was written.
    bool salvaFinish();
    // Starts a rendering for the copy or the save once the size is chosen.
    void renderPer(bool copia);
    // The picture shown, on the background unless it is transparent.
    QImage immagineFinale() const;
    void notifica(const QString& testo);

    Documento* m_doc;
    PreferencesOSPray* m_pref;
    ImageOptionOSPray* m_imageOpt;
    bool m_richiestaCopia = false;
    bool m_richiestaSalva = false;
    Ui::OSPRayViewerMain* ui;
    QTime m_inizio;
    QVector<ExtendedLight*> m_luci;
    ServiziRender* m_servizi = nullptr;
    QGraphicsScene* m_scena = nullptr;
    QGraphicsPixmapItem* m_immagine = nullptr;
    bool m_adatta = true;
    std::atomic<bool> m_stop{false};
    bool m_inCorso = false;
    bool m_fondoTrasparente = false;
    QSystemTrayIcon* m_tray = nullptr;
    QPointer<QWidget> m_pannelloLuci;
    QThread* m_thread = nullptr;
    class OSPRayWorker* m_worker = nullptr;
    QStringList m_notifiche;
};
