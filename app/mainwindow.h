#pragma once

#include <QBasicTimer>
#include <QColor>
#include <QMainWindow>
#include <QString>
#include <QTransform>
#include <QVector>

#include "core/globaliunit.h"

namespace Ui { class MainWindow; }

class GraphicsView;
class QPageSetupDialog;
class QPrinter;
class QScreen;
class QUndoStack;
class Scene;
class VectorScene;

// The document and its window: one per process.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Ui::MainWindow* ui = nullptr;

    int getCurrentVersion() const { return m_currentVersion; }
    QString getCurrentStringVersion() const { return m_currentStringVersion; }
    QGraphicsScene* getVectorScene() const;
    qreal getPixelCm() const { return m_pixelCm; }
    qreal pixelCm() const { return m_pixelCm; }

    Scene* scene() const { return m_scene; }
    GraphicsView* view() const { return m_view; }
    QUndoStack* getUndoStack() const { return undoStack; }

    bool isDarkTheme();

    // Built-in defaults of the option records.
    void initPOG();
    void initPOF();
    void initPOX();
    void initPOE();

    // A window holding a drawing loads nothing in place: a new process opens it.
    bool isOccupied() const;

    void setNeedLaunchUpdater(bool need) { needLaunchUpdater = need; }
    bool getNeedLaunchUpdater() const { return needLaunchUpdater; }
    void launchUpdater();

    // Fills the primary screen's available area.
    void on_actionMassimizza_triggered();

    // An action whose handler has not been written yet must not look usable.
    void disableActionsWithoutHandler();

    // Runs the Save action; answers whether the document was written.
    virtual bool salvaDocumento();

    const QVector<QString>& listDefaultPath() const { return m_listdefaultPath; }
    QString defaultPath(defaultPathListIndex slot) const;
    void setDefaultPath(defaultPathListIndex slot, const QString& folder);

    tipoPOG gPOG;
    tipoPOF gPOF;
    tipoPOX gPOX;
    tipoPOE gPOE;
    tipoLuceAmbiente luceAmbiente;

    QUndoStack* undoStack = nullptr;
    qreal dotsPerInch = 0;
    qreal scalavidNaturale = 1;
    QTransform m_naturalTransform;
    QString imagesPath;
    QString dwgPath;
    int angoloAttuale = 0;
    QPrinter* printer = nullptr;
    QPageSetupDialog* printSetup = nullptr;
    TipoSelezioneMultipla m_statoSelezione = kNessuna;
    int m_numOperazioni = 0;
    int m_maxNumOperazioni = 300;
    int m_minuteSave = 40;
    bool m_salvataggioAutomatico = true;
    bool m_esisteDefault = false;
    bool m_needSetupWindows = true;
    bool m_apertoFile = false;
    bool m_isEscapePressed = false;
    qreal lunghezzaManoLibera = 50;
    QString m_documentFileName;

    // Declared defaults other parts of the window rely on.
    int maxHandleSelezionati = 1000;
    bool salvaAggancioAsse = true;
    qreal coeffSpessoriStampa = 1.0;
    int currentPanel = -1;
    int m_dimPanelOpen = 150;
    QColor m_selectionColor = QColor(100, 100, 100, 50);
    qreal m_dimensioneX = 20;
    qreal m_dimensioneY = 30;
    int m_pixelX = 2000;
    int m_pixelY = 2000;
    int m_risoluzione = 150;
    bool m_fondoTrasparente = true;
    bool m_includiIntersecati = false;
    bool m_senzaManiglie = false;
    bool m_vediStratigrafia = true;
    qreal m_scalaVediStratigrafia = 200;
    bool m_stampaStratigrafia = true;

    // --- floors and elements ---

    // --- tool palette ---

public slots:
    void quit();
    void quitMyApp();
    void setupWindows(bool finish);
    void on_actionEsci_triggered();

    // --- tool palette slots ---

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void screenChanged(QScreen* screen);
    QString lastPathFile() const;

    bool m_usaRenderOneFrame = true;
    bool closeEventRequest = false;
    // Language sub-folder of the preset files: a path piece, never translated.
    QString LINGUAGGIO_SAVE = QStringLiteral("italian/");
    int m_currentVersion = 0;
    QString m_currentStringVersion;
    QDockWidget* m_dockWidget = nullptr;
    VectorScene* m_vectorScene = nullptr;
    qreal m_pixelCm = 1;
    qreal m_pixelCmLogical = 1;
    GraphicsView* m_view = nullptr;
    Scene* m_scene = nullptr;
    QBasicTimer m_timerSave;
    bool needLaunchUpdater = false;
    QVector<QString> m_listdefaultPath;
};
