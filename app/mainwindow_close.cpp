#include "mainwindow.h"
#include "quantities/windowcomputo.h"
#include "ui_mainwindow.h"

#include "app/postofinestra.h"
#include "app/renderavanzato.h"
#include "geometry3d/osprayviewermain.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QUndoStack>

#include "core/cartelleimpostazioni.h"
#include "elements/cameraitem.h"
#include "geometry3d/hiddenlineunit.h"
#include "myapplication.h"
#include "myservices.h"
#include "platform/installpaths.h"
#include "scene/tabellaproprieta.h"
#include "scene/changequotasezionecloud.h"
#include "scene/changespessoresezionecloud.h"
#include "core/tracce.h"

void MainWindow::closeEvent(QCloseEvent* event)
{
    qCDebug(lcTraccia) << "close event!";
    // The window's lists are being worked on by a hidden-line run.
    if (HiddenLineUnit::di(this).hiddenLineRunning()) {
        event->ignore();
        return;
    }
    closeEventRequest = true;
    if (MyApplication* app = MyApplication::instance())
        app->chiusaMainWindow = true;

    if (isWindowModified()) {
        const QString name = m_documentFileName.isEmpty()
                                 ? QLatin1Char('"') + tr("Senza Nome") + QLatin1Char('"')
                                 : m_documentFileName;
        QMessageBox box;
        box.setWindowTitle(QCoreApplication::applicationName());
        box.setText(tr("Il documento ") + name + tr(" è stato modificato."));
        box.setInformativeText(tr("Vuoi salvarlo?"));
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save:
            // A failed or cancelled save keeps the window and its document.
            if (!salvaDocumento()) {
                needLaunchUpdater = false;
                event->ignore();
                return;
            }
            break;
        case QMessageBox::Discard: break;
        default:
            // The update asked for went with the close: a later close starts no Updater.
            needLaunchUpdater = false;
            event->ignore();
            return;
        }
    }

    ui->dockWidget_Window3D->setFloating(false);
    event->accept();
    // The next start opens the window where the user leaves it.
    PostoFinestra::salva(*this);

    if (needLaunchUpdater)
        launchUpdater();
}

void MainWindow::quit()
{
    qCDebug(lcTraccia) << "quit!!";
    close();
}

void MainWindow::on_actionEsci_triggered()
{
    // The same path as the desktop's own quit request.
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::Quit));
}

void MainWindow::quitMyApp()
{
    MyServices::attuale().uninit();
    if (!saveListdefaultPath(lastPathFile(), m_listdefaultPath))
        qCDebug(lcTraccia) << "lastpath not saved";
}

void MainWindow::launchUpdater()
{
    const QString program = InstallPaths::updaterExecutable();
    const QString appName = QCoreApplication::applicationName();
    qCDebug(lcTraccia) << "Nome app:" << appName << program;

    auto* process = new QProcess();
    process->setProgram(program);
    process->setArguments({appName});
    if (!process->startDetached()) {
        needLaunchUpdater = false;
        QMessageBox::critical(
            this, QObject::tr("Updater"),
            QObject::tr("Unable to launch: %1 Error:%2").arg(program, process->errorString()),
            QMessageBox::Ok);
        delete process;
    }
}

MainWindow::~MainWindow()
{
    chiusura();
    // A rendering still running reads the model: it ends before anything goes.
    if (m_viewerOSPRay)
        m_viewerOSPRay->attendiFineRendering();
    delete m_viewerOSPRay;
    m_viewerOSPRay = nullptr;
    delete m_serviziRender;
    m_serviziRender = nullptr;
    // The report windows read the document: they go while it is whole.
    delete computoWin;
    delete raiWin;
    // Saved views live outside the scene.
    qDeleteAll(savedView);
    savedView.clear();
    // OGRE's window lives in the form: the view goes first.
    chiudiVista3D();
    delete m_comandoDialImmagine;
    delete m_comandoTrasparenza;
    delete m_comandoQuotaSezione;
    delete m_comandoSpessoreSezione;
    delete ui;
    ui = nullptr;
    m_timerSave.stop();
    // The stack's last signals must not reach a stack being destroyed.
    QUndoStack* stack = undoStack;
    undoStack = nullptr;
    stack->disconnect(this);
    delete stack;
    delete printer;
}
