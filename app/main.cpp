#include <QFile>
#include <QFileInfo>
#include <QTranslator>

#include "core/utility.h"
#include "fatalerrorreport.h"
#include "mainwindow.h"
#include "myapplication.h"
#include "signalrouter.h"

namespace {

// The process started by the fault handler of a crashed session.
int runFatalErrorReport(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("VeltoCad"));
    app.setOrganizationName(QStringLiteral("Calvestra"));
    QTranslator toolkit;
    QTranslator own;
    MyApplication::installTranslation(toolkit, own);
    FatalErrorReport::show();
    FatalErrorReport::offerEmergencySave(
        qEnvironmentVariable(FatalErrorReport::crashedSessionVariable()).toLongLong());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(SignalRouter::fatalReportVariable()))
        return runFatalErrorReport(argc, argv);

    MyApplication app(argc, argv);

    if (utility::isRunningWithRosetta())
        utility::alertMessage(
            QObject::tr("Scarica la versione Universal Binary o specifica per i processori ARM"));

    QTranslator toolkit;
    QTranslator own;
    MyApplication::installTranslation(toolkit, own);

    setThemeIcon();

    // A second argument (the "new" of a started session) is not read.
    // Absolute at once: nothing may read it against another folder later.
    QString document = app.arguments().value(1);
    if (!document.isEmpty())
        document = QFileInfo(document).absoluteFilePath();
    if (!document.isEmpty() && app.m_MainWindow)
        app.m_MainWindow->loadFile(document);
    else if (app.m_MainWindow)
        app.m_MainWindow->offriCopiaRecupero();
    // A session that ends normally leaves no copy to recover.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        QFile::remove(FatalErrorReport::recoveryCopyPath(QCoreApplication::applicationPid()));
    });

    SignalRouter* router = SignalRouter::install(&app);
    QObject::connect(router, &SignalRouter::terminateRequested, &app, [&app] {
        if (app.m_MainWindow)
            app.m_MainWindow->close();
    });

    return app.exec();
}
