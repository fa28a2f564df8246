/*
 * Starts the program: it installs the translations for the system's language, then shows the
 * window and runs the event loop until the program quits.
 */
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "viewer/mainwindow.h"
#include "viewer/tracce.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Must precede the window, whose constructor asks for a data folder that Qt derives from this
    // name.
    QApplication::setApplicationName(QStringLiteral("Calvestra_Clouds"));
    const QString locale = QLocale::system().name();
    // Qt's own catalogue from Qt's folder; ours from the data beside the
    // program, where the build compiles it.
    const QString cartellaQt = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    const QString nostra =
        QDir::cleanPath(QApplication::applicationDirPath() + QStringLiteral("/../share/veltocad/translations"));
    // Both translators are declared before the window and so outlive it. A catalogue that fails to
    // load is not installed, and the source texts stay.
    QTranslator qt, fandrel;
    if (qt.load(QStringLiteral("qt_") + locale, cartellaQt))
        app.installTranslator(&qt);
    if (fandrel.load(QStringLiteral("Fandrel_") + locale, nostra))
        app.installTranslator(&fandrel);
    qCDebug(lcFandrel) << "lingua" << locale << cartellaQt << nostra;
    MainWindow finestra;
    finestra.show();
    return app.exec();
}
