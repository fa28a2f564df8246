#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QScrollBar>
#include <QStandardPaths>

#include "core/cartelleimpostazioni.h"
#include "app/mainwindow_p.h"
#include "core/utility.h"
#include "Dialog/dialogaperturadocumento.h"
#include "dwgdxf/sub1_unit.h"
#include "elements/cameraitem.h"
#include "geometry3d/hiddenlineunit.h"
#include "elements/ctipolucrec.h"
#include "print/printlayoutwindow.h"
#include "io/cserialize.h"
#include "io/documentoletto.h"
#include "io/letturadocumento.h"
#include "document/statovista.h"
#include "myapplication.h"
#include "myclass.h"
#include "previewfiledialog.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "core/tracce.h"

namespace {

// The Dock badge names a document by its file name without the extension.
QString badgeName(const QString& path)
{
    return QFileInfo(path).completeBaseName();
}

const QString kEstensioneDocumento = QStringLiteral("vltc");

// Input arriving while the window is being filled waits for the end.
void runPendingEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

bool MainWindow::isOccupied() const
{
    // A window being filled takes nothing else in: a file-open event that
    // arrives meanwhile goes to a new process.
    if (m_caricamentoDocumento)
        return true;
    // Deleted elements kept for undo are children too, and count.
    for (const CTipoLucRec* floor : mainHdl) {
        if (floor && !floor->deleted() && !floor->childItems().isEmpty())
            return true;
    }
    return isWindowModified();
}

int MainWindow::chiediSalvataggio()
{
    const QString name = m_documentFileName.isEmpty() ? QLatin1Char('"') + tr("Senza Nome") + QLatin1Char('"')
                                                      : m_documentFileName;
    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(QObject::tr("Il documento ") + name + tr(" è stato modificato."));
    box.setInformativeText(QObject::tr("Vuoi salvarlo?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    return box.exec();
}

void MainWindow::impostaPercorsoFinestra(const QString& path)
{
    setWindowFilePath(path);
    const QString name = path.isEmpty() ? tr("Senza Nome") : QFileInfo(path).fileName();
    setWindowTitle(name + QStringLiteral("[*]"));
}

QString MainWindow::cartellaEsistente(const QString& wanted)
{
    if (!wanted.isEmpty()) {
        const QFileInfo info(wanted);
        if (info.isDir())
            return info.absoluteFilePath();
        if (info.absoluteDir().exists())
            return info.absolutePath();
    }
    return CartelleImpostazioni::cartellaDocumenti();
}

QFileDialog* MainWindow::dialogoApertura(QWidget* parent, const QString& title, const QString& folder,
                                         const QString& filter)
{
    auto* dialog = new QFileDialog(parent, title, cartellaEsistente(folder), filter);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog;
}

QString MainWindow::chiediFileDaSalvare(const QString& title, const QString& proposed, const QString& filter,
                                        const QString& extension)
{
    // A proposal in a folder that is gone starts in one that exists, with
    // the proposed name kept.
    const QFileInfo info(proposed);
    const bool folderOnly = proposed.isEmpty() || info.isDir();
    QString start = cartellaEsistente(folderOnly ? proposed : info.path());
    if (!folderOnly)
        start = QDir(start).filePath(info.fileName());
    QFileDialog dialog(this, title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds it before it asks about overwriting.
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    QString path = dialog.selectedFiles().value(0);
    // Without its extension the file would not show in the open dialogs.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + extension;
    return path;
}

void MainWindow::on_actionNuovo_Disegno_triggered()
{
    // A new drawing always gets its own process, even from an empty window.
    MyClass::showLabel(badgeName(m_documentFileName));
    startNewSession(QString());
}

QString MainWindow::fileDaAprire(const QString& previewTitle, const QString& folder, const QString& filter)
{
    QString path;
    QFileDialog* dialog = nullptr;
    if (gPOE.aperturaFileSistema) {
        dialog = dialogoApertura(nullptr, tr("Apri File"), folder, filter);
        if (dialog->exec() == QDialog::Accepted)
            path = dialog->selectedFiles().value(0);
    } else {
        auto* preview = new PreviewFileDialog(this, previewTitle, folder, filter, m_dimPanelOpen);
        preview->setSidebarUrls(urls);
        if (preview->exec() == QDialog::Accepted)
            path = preview->selectedFiles().value(0);
        m_dimPanelOpen = preview->getSizePanel();
        dialog = preview;
    }
    mainwindow_p::chiudiDopo(this, dialog);
    return path;
}

void MainWindow::on_actionApri_triggered()
{
    // A hidden-line run works on the document meanwhile.
    if (HiddenLineUnit::di(this).hiddenLineRunning())
        return;
    const QString filter = tr("File Velto.Cad vltc (*.vltc)");
    const QString folder = cartellaEsistente(listdefaultPath(pathDocumentOpen));

    const QString path = fileDaAprire(tr("Apri File"), folder, filter);
    if (path.isEmpty())
        return;

    setListdefaultPath(pathDocumentOpen, getDirectoryFromFilePath(path));

    if (isOccupied()) {
        MyClass::showLabel(badgeName(m_documentFileName));
        startNewSession(path);
        aggiungiFileRecente(path);
        utility::addPreferredUrl(urls, path);
        return;
    }

    const bool loaded = loadFile(path);
    setUpdatesEnabled(true);
    if (loaded) {
        m_documentFileName = path;
        aggiungiFileRecente(path);
        utility::addPreferredUrl(urls, path);
    }
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();
    initInspector();
    initTopBar();
}

StatoVista MainWindow::statoVista() const
{
    StatoVista views;
    views.vettoriale = trasformazioneVistaVettoriale();
    if (m_view) {
        views.pianta = m_view->transform();
        views.scorrimento =
            QPoint(m_view->horizontalScrollBar()->value(), m_view->verticalScrollBar()->value());
    }
    return views;
}

void MainWindow::mostraDocumentoLetto(const DocumentoLetto& letto,
                                      const std::function<void(const QString&)>& avanzamento)
{
    const auto passo = [&avanzamento](const char* text) {
        if (avanzamento)
            avanzamento(QCoreApplication::translate("CSerialize", text));
    };
    passo(QT_TRANSLATE_NOOP("CSerialize", "Aggiorno menu"));
    if (letto.conVista) {
        if (m_view)
            m_view->setTransform(letto.vista.pianta);
        setTrasformazioneVistaVettoriale(letto.vista.vettoriale);
    }
    if (letto.conScorrimento && m_view) {
        m_view->horizontalScrollBar()->setValue(letto.vista.scorrimento.x());
        m_view->verticalScrollBar()->setValue(letto.vista.scorrimento.y());
    }

    pnAtt = mainHdl.isEmpty() ? 0 : qBound(0, pnAtt, mainHdl.size() - 1);
    if (CTipoLucRec* active = currentLayer())
        mostraPianoAttivo(active);

    mostraOpzioni();
    setWindowModified(false);
    aggiornaMenuMateriali();
    aggiornaMenuPiani();
    // An open print-layout window shows the document's sheets from now on.
    if (printWin)
        printWin->documentoLetto();
    aggiornaMenuColori();
    aggiornaMenuColoriAree();
    aggiornaMenuTipiLinea();
    aggiornaMenuSpessori();
    if (m_view)
        m_view->updateScala();

    mostraLuceAmbiente();

    setFileVersion(serieDocumento);
    passo(QT_TRANSLATE_NOOP("CSerialize", "Leggo Stratigrafia"));
    leggiStratiDefault();
    // Those documents carry no stratigraphies of their own.
    if (!letto.conStratigrafie)
        leggiStratigrafieDefault();

    passo(QT_TRANSLATE_NOOP("CSerialize", "Aggiorno i piani"));
    aggiornaPiani(true);
    aggiornaModello3D();
    passo(QT_TRANSLATE_NOOP("CSerialize", "Lettura terminata"));
}

void MainWindow::mostraStiliUniti(bool colori, bool piani)
{
    if (piani)
        aggiornaMenuPiani();
    aggiornaMenuMateriali();
    if (colori)
        aggiornaMenuColori();
    aggiornaMenuTipiLinea();
    aggiornaMenuSpessori();
}

void MainWindow::mostraDocumentoRipristinato()
{
    aggiornaMenuCategoria();
    aggiornaMenuInsieme();
    aggiornaMenuMateriali();
    // The failed read never changed the undo limit: the history stays.
    mostraWidgetOpzioni();
}

bool MainWindow::loadFile(const QString& path)
{
    if (path.isEmpty() || m_caricamentoDocumento)
        return false;

    // Nothing may act on the window while the reader fills it.
    m_caricamentoDocumento = true;
    // A document is the user's: a failing 3D start no longer ends the program.
    m_avvioProgramma = false;
    m_documentoLetto3D = true;
    setEnabled(false);
    setUpdatesEnabled(false);

    // The reader tells where it stands; the box is painted at once instead
    // of through the event loop, which would process every update the
    // half-read drawing has posted and let timers reach it.
    DialogAperturaDocumento box;
    box.setWindowTitle(path);
    LetturaDocumento lettura;
    lettura.avanzamento = [&box](const QString& text) {
        if (!box.isVisible()) {
            box.open();
            box.show();
            box.raise();
        }
        box.setLabel(text);
        box.repaint();
    };
    lettura.finita = [&box] { box.close(); };
    QString whyNot;
    lettura.fallita = [&whyNot](const QString& why) { whyNot = why; };
    bool read = false;
    CSerialize::loadGraphics(path, m_scene, &read, &lettura);
    if (!whyNot.isEmpty())
        utility::alertMessage(whyNot);

    auto* progress = new DialogAperturaDocumento();
    progress->open();
    progress->show();
    progress->raise();
    progress->setLabel(tr("Wait.."));
    // Updates come back before any event runs: a window that handles its
    // repaint request while it takes no updates keeps the area as waiting
    // to be painted, and the repaints asked for later never come.
    setUpdatesEnabled(true);
    runPendingEvents();

    m_scene->setMode(kDrawLine);
    // A refused file gives the window no name: a later Save must not
    // overwrite it.
    if (read) {
        impostaPercorsoFinestra(path);
        m_documentFileName = path;
    }

    const QRectF area = gPOG.areaLavoro;
    m_scene->setSceneRect(area);
    m_scene->update();
    m_view->setSceneRect(area.translated(area.width() / 10, area.height() / 10));

    aggiornaMenuStratigrafie();
    if (read) {
        utility::addPreferredUrl(urls, path);
        setWindowModified(false);
        MyClass::showLabel(badgeName(path));
    }

    progress->setWindowTitle(path);
    progress->setLabel(tr("Wait...."));
    runPendingEvents();

    if (read)
        aggiungiFileRecente(path);

    progress->setLabel(tr("Wait......"));
    runPendingEvents();

    setupWindows(true);
    progress->close();
    progress->deleteLater();

    if (mycamera) {
        const bool suspended = sospendiUndoRedo();
        setSospendiUndoRedo(true);
        ui->comboBox_tipoproiezione->setCurrentIndex(mycamera->tipoproiezione() == 1 ? 1 : 0);
        setSospendiUndoRedo(suspended);
    }

    ui->actionVista_tridimensionale->setChecked(ui->dockWidget_Window3D->isVisible());

    setEnabled(true);
    m_caricamentoDocumento = false;
    return read;
}

bool MainWindow::openDocument(const QString path)
{
    qCDebug(lcTraccia) << "openDocument";
    if (HiddenLineUnit::di(this).hiddenLineRunning())
        return false;
    if (isWindowModified()) {
        switch (chiediSalvataggio()) {
        case QMessageBox::Save:
            salvaDocumento();
            // A cancelled or failed save keeps the document and loads nothing.
            if (isWindowModified())
                return false;
            break;
        case QMessageBox::Discard: break;
        default: return false;
        }
    }
    if (path.isEmpty())
        return false;
    return loadFile(path);
}

bool MainWindow::scriviDocumento(const QString& path)
{
    // The file still on disk goes into the rotating backups first.
    utility::createBackupFile(gPOG.pathFolderBackup, path, gPOG.nMaxBackup);
    QString whyNot;
    if (!CSerialize::saveGraphics(path, this, &whyNot)) {
        if (!whyNot.isEmpty())
            utility::alertMessage(whyNot);
        return false;
    }
    impostaPercorsoFinestra(path);
    setWindowModified(false);
    aggiungiFileRecente(path);
    return true;
}

bool MainWindow::salvaDocumento()
{
    const bool written =
        m_documentFileName.isEmpty() ? salvaDocumentoConNome() : scriviDocumento(m_documentFileName);
    emptyGarbage();
    return written;
}

void MainWindow::on_actionSalva_Disegno_triggered()
{
    salvaDocumento();
}

bool MainWindow::salvaDocumentoConNome()
{
    // A named document proposes its own name, in the folder last saved to.
    const QString folder = cartellaEsistente(listdefaultPath(pathDocumentSave));
    const QString proposed = m_documentFileName.isEmpty()
                                 ? folder
                                 : QDir(folder).filePath(QFileInfo(m_documentFileName).fileName());
    const QString path = chiediFileDaSalvare(tr("Salva il documento"), proposed, tr("File VeltoCad (*.vltc)"),
                                             kEstensioneDocumento);
    if (path.isEmpty())
        return false;

    setListdefaultPath(pathDocumentSave, getDirectoryFromFilePath(path));
    // The window takes the new name only once the file holds the document.
    if (!scriviDocumento(path))
        return false;
    m_documentFileName = path;
    utility::addPreferredUrl(urls, path);
    return true;
}

void MainWindow::on_actionSalva_col_nome_triggered()
{
    salvaDocumentoConNome();
    emptyGarbage();
}

void MainWindow::on_actionSalva_versione_25_triggered()
{
    salvaVersione25 = true;
    on_actionSalva_col_nome_triggered();
    salvaVersione25 = false;
}

void MainWindow::menuRecentiSlot(QAction* action)
{
    if (!action)
        return;
    const QString path = action->data().toString();
    if (!utility::fileExists(path)) {
        utility::alertMessage(tr("Il documento %1 non esiste più").arg(path));
        listaFileRecenti.removeOne(path);
        updateMenuRecenti();
        salvaFileRecenti();
        return;
    }

    if (isOccupied()) {
        MyClass::showLabel(badgeName(m_documentFileName));
        startNewSession(path);
    } else if (loadFile(path)) {
        m_documentFileName = path;
    }
    aggiornaMenuCategoria();
    utility::addPreferredUrl(urls, path);
    aggiornaMenuInsieme();
    initInspector();
    initTopBar();
}
