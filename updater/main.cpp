#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

#include "updater/mainwindow.h"
#include "updater/tracce.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const PercorsiAggiornamento paths = PercorsiAggiornamento::predefiniti();
    QTranslator translator;
    if (QLocale::system().language() != QLocale::Italian) {
        if (translator.load(paths.catalogo))
            app.installTranslator(&translator);
        else
            qCDebug(lcUpdater) << "Impossibile caricare la traduzione da" << paths.catalogo;
    }
    app.setWindowIcon(QIcon(QStringLiteral(":/update.png")));
    MainWindow window(paths, QStringLiteral("VeltoCad"));
    window.show();
    qInstallMessageHandler(MainWindow::silentMessageHandler);
    return app.exec();
}
