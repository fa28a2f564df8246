#include "myapplication.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTranslator>

#include <csignal>
#include <unistd.h>

#include "core/utility.h"
#include "dialogprompt.h"
#include "mainwindow.h"
#include "messageboxes.h"
#include "myclass.h"
#include "platform/installpaths.h"
#include "platform/processlist.h"
#include "core/tracce.h"

namespace {
// File names, not texts: a catalogue must not be able to change them.
const char* const kEnglishCatalogue = "VeltoCad_EN";
const char* const kHelpCollection = "/veltocadita.qhc";
const char* const kCrashReports = "/CrashReporter";
} // namespace

MyApplication::MyApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    // Before the first icon: the program's own engine for SVG icons is found
    // there ahead of the toolkit's, and reads an icon only when it is drawn.
    addLibraryPath(InstallPaths::pluginsDir());
    // Nothing in the window draws through OpenGL: raster windows spare the
    // start the loading of the system's GL driver.
    setAttribute(Qt::AA_ForceRasterWidgets);
    setApplicationName(QStringLiteral("VeltoCad"));
    setOrganizationName(QStringLiteral("Calvestra"));
    setOrganizationDomain(QStringLiteral("calvestra.it"));
    MessageBoxes::install();

    // The form's texts are set while the window is built, so a catalogue must
    // be in place now; main installs the lasting pair afterwards.
    QTranslator toolkit;
    QTranslator own;
    installTranslation(toolkit, own);

    const QString dataLocation = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (dataLocation.isEmpty())
        qFatal("Cannot determine settings storage location");
    if (!QDir().mkpath(dataLocation))
        utility::alertMessage(tr("Non posso creare il file di preferenze"));

    removeStaleFiles();

    if (!m_MainWindow) {
        m_MainWindow = new MainWindow();
        m_MainWindow->show();
    }

    if (argc == 1 && !m_MainWindow->getNeedLaunchUpdater()) {
        auto* prompt = new DialogPrompt(m_MainWindow);
        if (prompt->ismovieOk()) {
            prompt->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
            prompt->show();
        } else {
            delete prompt;
        }
    }
}

MyApplication::~MyApplication() = default;

MyApplication* MyApplication::instance()
{
    return qobject_cast<MyApplication*>(QCoreApplication::instance());
}

QString MyApplication::installTranslation(QTranslator& toolkit, QTranslator& own, const QLocale& locale)
{
    const QString toolkitDir = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    if (locale.language() == QLocale::Italian) {
        const QString name = QStringLiteral("qt_") + locale.name();
        const bool loaded = toolkit.load(name, toolkitDir);
        QCoreApplication::installTranslator(&toolkit);
        return loaded ? name : QString();
    }

    // A Linux installation cannot write to the toolkit's folder: the
    // catalogue normally lies in our own data folder.
    const QString name = QString::fromLatin1(kEnglishCatalogue);
    bool loaded = own.load(name, toolkitDir);
    if (!loaded)
        loaded = own.load(name, InstallPaths::translationsDir());
    const bool installed = QCoreApplication::installTranslator(&own);
    qCDebug(lcTraccia) << name << installed << toolkitDir;
    return loaded ? name : QString();
}

void MyApplication::removeStaleFiles()
{
    const QString generic = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QDir reports(generic + QLatin1String(kCrashReports));
    if (!generic.isEmpty() && reports.exists()) {
        const QStringList stale = reports.entryList({QStringLiteral("Velto*")}, QDir::Files);
        for (const QString& name : stale)
            reports.remove(name);
    }

    const QString help =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String(kHelpCollection);
    qCDebug(lcTraccia) << "Doc:" << help;
    QFile::remove(help);
}

bool MyApplication::event(QEvent* e)
{
    if (e->type() == QEvent::FileOpen && m_MainWindow) {
        const QString path = static_cast<QFileOpenEvent*>(e)->file();
        if (m_MainWindow->isOccupied()) {
            MyClass::showLabel(QFileInfo(m_MainWindow->m_documentFileName).completeBaseName());
            startNewSession(path);
        } else {
            m_MainWindow->loadFile(path);
        }
        QApplication::event(e);
        return false;
    }

    if (e->type() == QEvent::Quit) {
        handleQuit();
        // A close the user refused keeps the program running: quitting now
        // would drop the unsaved document without asking.
        if (m_MainWindow && m_MainWindow->isVisible())
            return true;
    }
    return QApplication::event(e);
}

void MyApplication::handleQuit()
{
    QStringList ids;
    const unsigned count = utility::getProcessIdsByProcessName("VeltoCad", ids);
    qCDebug(lcTraccia) << "numero processi" << count;

    if (!chiusaMainWindow) {
        const qint64 self = QCoreApplication::applicationPid();
        // Only the sessions of this installation: a program of the same name
        // run from elsewhere (another copy, a build tree) is none of ours.
        const QString folder = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
        for (int i = ids.size() - 1; i >= 0; --i) {
            bool ok = false;
            const qint64 pid = ids.at(i).trimmed().toLongLong(&ok);
            if (!ok || pid <= 0 || pid == self)
                continue;
            const QString executable = ProcessList::executablePath(pid);
            if (executable.isEmpty() || QFileInfo(executable).absolutePath() != folder)
                continue;
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        }
    }
    // After a refused close the user asks to quit again: ask again.
    if (m_MainWindow && m_MainWindow->isVisible())
        m_MainWindow->close();
}

void startNewSession(const QString& path)
{
    auto* process = new QProcess();
    process->setProgram(QCoreApplication::applicationFilePath());
    process->setArguments({path, QStringLiteral("new")});
    qCDebug(lcTraccia) << "startNewSession" << process->state();
    // Detached: a child tied to our pipes would die with them when this
    // process quits first.
    process->startDetached();
}

void setThemeIcon()
{
    if (!ModoScuro::attivo())
        return;
    qApp->setStyleSheet(QStringLiteral(
        "QToolButton { qproperty-iconSize: 32px 32px; padding: 0px; background-color: #303030; border: 1px solid #404040; }"
        "QToolButton:checked { background-color: #DDDDDD; color: #606060; border: 1px solid #404040; padding: 0px; }"
        "QToolButton:checked:hover { background-color: #FFFFFF; padding: 0px; }"
        "QToolButton:pressed { background-color: #DDDDDD; }"));
}
