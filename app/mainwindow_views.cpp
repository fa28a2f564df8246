#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <algorithm>

#include <QApplication>
#include <QDataStream>
#include <QDockWidget>
#include <QDebug>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QToolBar>

#include "app/controllostatofinestre.h"
#include "app/postofinestra.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "core/tracce.h"

namespace {

// The flags of the modifiers mods holds, each set to premuto; the others
// keep theirs.
void segnaModificatori(Qt::KeyboardModifiers mods, bool premuto, bool& ctrl, bool& command, bool& alt,
                       bool& shift)
{
    const struct
    {
        Qt::KeyboardModifier modificatore;
        bool* flag;
        const char* nome;
    } tasti[] = {{Qt::ControlModifier, &ctrl, "Ctrl"},
                 {Qt::MetaModifier, &command, "Command"},
                 {Qt::AltModifier, &alt, "Alt"},
                 {Qt::ShiftModifier, &shift, "shift"}};
    for (const auto& tasto : tasti) {
        if (!(mods & tasto.modificatore))
            continue;
        *tasto.flag = premuto;
        qCDebug(lcTraccia) << tasto.nome << (premuto ? "è premuto" : "è rilasciato");
    }
}

} // namespace

void MainWindow::setupWindows(bool finish)
{
    if (!m_needSetupWindows)
        return;
    if (finish)
        m_needSetupWindows = false;

    const QRectF area = gPOG.areaLavoro;
    m_scene->setSceneRect(area);
    qCDebug(lcTraccia) << "area lavoro" << area;
    m_view->setSceneRect(area.translated(area.width() / 10, area.height() / 10));
    qCDebug(lcTraccia) << "Setupwindow!!";

    // Docks and tool bars as the user last saved them, at start-up only: a
    // document's are its author's, and a later start of the 3D view would
    // hide again a dock the user has shown since.
    if (m_statoFinestreDaRipristinare) {
        m_statoFinestreDaRipristinare = false;
        if (statoFinestreAccettabile())
            restoreState(statoFinestre, 0);
        else if (!statoFinestre.isEmpty())
            qCDebug(lcTraccia) << "stato delle finestre danneggiato: disposizione iniziale";
    }
    // Place and size as last saved.
    myRestoreGeometry(statoGeometria);
    restoreDockWidget(ui->dockWidget);
    restoreDockWidget(ui->dockWidget_Window3D);
    ui->dockWidget->show();
}

bool MainWindow::statoFinestreAccettabile() const
{
    QSet<QString> pannelli;
    QSet<QString> barre;
    for (const QDockWidget* dock : findChildren<QDockWidget*>()) {
        if (!dock->objectName().isEmpty())
            pannelli.insert(dock->objectName());
    }
    for (const QToolBar* bar : findChildren<QToolBar*>()) {
        if (!bar->objectName().isEmpty())
            barre.insert(bar->objectName());
    }
    return ControlloStatoFinestre(pannelli, barre).accettabile(statoFinestre, 0);
}

bool MainWindow::myRestoreGeometry(const QByteArray& geometry)
{
    if (geometry.size() < 4)
        return false;
    // The layout QWidget::saveGeometry writes.
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    stream >> magic >> major >> minor;
    if (magic != 0x1D9D0CB || major > 3)
        return false;
    QRect frame, normal, restored;
    qint32 screenNumber = 0;
    qint8 maximized = 0;
    qint8 fullScreen = 0;
    qint32 savedScreenWidth = 0;
    stream >> frame >> normal >> screenNumber >> maximized >> fullScreen;
    if (major >= 2)
        stream >> savedScreenWidth;
    if (major >= 3)
        stream >> restored;
    if (stream.status() != QDataStream::Ok)
        return false;

    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screenNumber < 0 || screenNumber >= std::max(1, int(screens.size())))
        screenNumber = 0;
    const QScreen* screen = screens.value(screenNumber, nullptr);
    const double width = screen ? screen->geometry().width() : 0;
    // Saved on a screen of another size: the old place means nothing here.
    if (major >= 2) {
        if (!(width > 0))
            return false;
        const double ratio = savedScreenWidth / width;
        if (ratio > 1.25 || ratio < 0.8)
            return false;
    } else if (!maximized && !fullScreen && (!(width > 0) || frame.width() / width > 1.5)) {
        return false;
    }

    const int titleBar =
        QApplication::style() ? QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight) : 20;
    if (normal.right() < normal.left() || normal.bottom() < normal.top())
        normal = QRect(QPoint(0, titleBar), sizeHint());
    QRect place = normal;
    if (major >= 3) {
        // An inverted rectangle is no place at all.
        if (restored.right() < restored.left() || restored.bottom() < restored.top())
            return false;
        place = restored;
    }
    // Never larger than the first screen, never off every screen.
    if (const QScreen* first = screens.value(0, nullptr)) {
        const QRect whole = first->geometry();
        place.setSize(place.size().boundedTo(whole.size()));
        const bool seen = std::any_of(screens.cbegin(), screens.cend(),
                                      [&place](const QScreen* s) { return s->geometry().intersects(place); });
        if (!seen)
            place.moveTopLeft(first->availableGeometry().topLeft());
    }
    setGeometry(place);
    return true;
}

void MainWindow::on_actionMassimizza_triggered()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    qCDebug(lcTraccia) << "Rettangolo geometria" << available << screen->geometry()
                       << screen->virtualGeometry();
    PostoFinestra::occupaSchermo(*this);
}

void MainWindow::on_actionZoom_su_selezione_triggered()
{
    if (selezioneAssente())
        return;
    QRectF box;
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected)
        box |= item->sceneBoundingRect();
    if (box.isEmpty())
        return;
    adattaVista(box);
}

void MainWindow::on_actionCentra_qui_triggered()
{
    m_view->centerOn(m_scene->currentPos());
}

void MainWindow::on_actionSeleziona_triggered()
{
    if (m_scene->sceneMode == kZoomWindow)
        return;
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->setMode(kZoomWindow);
}

void MainWindow::on_actionArea_disegno_triggered()
{
    if (m_scene->sceneMode == kAreaDisegno)
        return;
    m_scene->previousMode = m_scene->sceneMode;
    m_scene->setMode(kAreaDisegno);
    mostraMessaggioStato(tr("Traccia col mouse il rettangolo dell'area del disegno"));
}

void MainWindow::invalidateScene()
{
    m_scene->invalidate(m_scene->sceneRect(), QGraphicsScene::AllLayers);
}

void MainWindow::on_actionPiccola_triggered()
{
    setGeometry(0, 0, 1000, 800);
}

void MainWindow::on_actionNormale_triggered()
{
    showNormal();
}

void MainWindow::on_actionMinimizza_triggered()
{
    showMinimized();
}

void MainWindow::attivaFinestra(bool)
{
    activateWindow();
    raise();
}

void MainWindow::setStackedWidget(int page)
{
    ui->stackedWidget->setCurrentIndex(page);
}

// --- snapping and display switches ---

void MainWindow::on_toolButton_Agg_Vertici_clicked(bool checked)
{
    gPOG.aggancioVertici = checked;
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_actionAggancia_triggered(bool checked)
{
    gPOG.aggancioVertici = checked;
}

void MainWindow::on_toolButton_Agg_Asse_clicked(bool checked)
{
    gPOG.aggancioAsse = checked;
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_toolButton_Agg_centro_clicked(bool checked)
{
    gPOG.aggancioBaricentro = checked;
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_toolButton_Agg_Intersezioni_clicked(bool checked)
{
    gPOG.aggancioIntersezioni = checked;
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_toolButton_Agg_griglia_clicked(bool checked)
{
    gPOG.grigliaAttiva = checked;
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_toolButton_Agg_Tangente_clicked(bool checked)
{
    gPOG.aggancioTangente = checked;
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_toolButton_Agg_Ortogonale_clicked(bool checked)
{
    gPOG.aggancioOrtogonale = checked;
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_actionAggancio_alla_griglia_triggered(bool checked)
{
    gPOG.grigliaVisibile = checked;
    gPOG.grigliaAttiva = checked;
    invalidateScene();
}

void MainWindow::on_actionmostraAssi_triggered(bool checked)
{
    gPOG.origVisibile = checked;
    invalidateScene();
}

void MainWindow::on_actionAsse_muri_triggered(bool checked)
{
    gPOG.visibilitaAsseMuro = checked;
    invalidateScene();
}

void MainWindow::on_actionMouse_con_assi_triggered(bool checked)
{
    gPOG.assiMsVisibili = checked;
    if (QGraphicsLineItem* x = m_scene->getAxisMouseX())
        x->setVisible(checked);
    if (QGraphicsLineItem* y = m_scene->getAxisMouseY())
        y->setVisible(checked);
}

void MainWindow::on_toolButton_ortogonale_trac_clicked()
{
    gPOG.tracciamentoOrtogonale = ui->toolButton_ortogonale_trac->isChecked();
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_toolButton_parallelo_trac_clicked()
{
    gPOG.tracciamentoParallelo = ui->toolButton_parallelo_trac->isChecked();
    ui->graphicsViewPrincipale->setFocus();
}

void MainWindow::on_actionSolo_piano_attivo_triggered()
{
    gPOG.visSoloPnAtt = ui->actionSolo_piano_attivo->isChecked();
    if (gPOG.visSoloPnAtt)
        aggiornaPiani(true);
}

void MainWindow::on_actionDWG_DXF_PDF_triggered()
{
    ui->toolButton_dxf->animateClick(100);
}

void MainWindow::on_splitter_2_splitterMoved(int, int)
{
    usaRenderOneFrame();
}

// --- tool state ---

void MainWindow::resetToolBar()
{
    ui->actionSeleziona->setChecked(false);
    ui->actionSetOrigineGlobale->setChecked(false);
}

void MainWindow::setSeleziona()
{
    ui->toolButton_Freccia->animateClick(100);
    modoDisegno = false;
    m_scene->setModoDisegno(false);
}

void MainWindow::setDisegna()
{
    ui->toolButton_Disegna->setChecked(true);
    modoDisegno = true;
    m_scene->setModoDisegno(true);
    m_scene->clearSelection();
}

// --- keys ---

bool MainWindow::cycleCoordinateFields()
{
    QWidget* fields[] = {ui->xassolute, ui->yassolute, ui->zassolute};
    for (int i = 0; i < 3; ++i) {
        if (fields[i]->hasFocus()) {
            fields[(i + 1) % 3]->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

// The focused widget hands Tab up here before any key handler sees it.
bool MainWindow::focusNextPrevChild(bool next)
{
    if (next && cycleCoordinateFields())
        return true;
    return QMainWindow::focusNextPrevChild(next);
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && cycleCoordinateFields())
        return;
    if (event->key() == Qt::Key_Escape)
        m_scene->setMode(m_scene->previousMode);
    segnaModificatori(event->modifiers(), true, m_ControlPremuto, m_CommandPremuto, m_OptionPremuto,
                      m_ShiftPremuto);
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Meta:
        m_CommandPremuto = false;
        qCDebug(lcTraccia) << "Command è rilasciato";
        break;
    case Qt::Key_Control:
        m_ControlPremuto = false;
        qCDebug(lcTraccia) << "Ctrl è rilasciato";
        break;
    case Qt::Key_Alt:
        m_OptionPremuto = false;
        qCDebug(lcTraccia) << "Alt è rilasciato";
        break;
    case Qt::Key_Shift:
        m_ShiftPremuto = false;
        qCDebug(lcTraccia) << "Shift è rilasciato";
        break;
    default: break;
    }
    segnaModificatori(event->modifiers(), false, m_ControlPremuto, m_CommandPremuto, m_OptionPremuto,
                      m_ShiftPremuto);
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange)
        qCDebug(lcTraccia) << "WindowStateChange";
    else if (event->type() == QEvent::Resize)
        qCDebug(lcTraccia) << "resize";
    else if (event->type() == QEvent::ModifiedChange)
        modifiedMarkChanged();
    QMainWindow::changeEvent(event);
}
