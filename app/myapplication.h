#pragma once

#include <QApplication>
#include <QLocale>
#include <QString>

#include "core/modoscuro.h"

class MainWindow;
class QTranslator;

// The process's application object: names the program, installs the
// translation, prepares the settings folder and builds the one main window.
class MyApplication : public QApplication
{
    Q_OBJECT

public:
    MyApplication(int& argc, char** argv);
    ~MyApplication() override;

    static MyApplication* instance();

    // Picks the catalogue for the system language and installs it: the
    // toolkit's own catalogue for Italian, "VeltoCad_EN" for the others.
    // Answers the name of the catalogue that was loaded (empty if none).
    static QString installTranslation(QTranslator& toolkit, QTranslator& own,
                                      const QLocale& locale = QLocale::system());

    MainWindow* m_MainWindow = nullptr;
    bool chiusaMainWindow = false;

protected:
    bool event(QEvent* e) override;

private:
    void removeStaleFiles();
    void handleQuit();
};

// Starts a further process of this program for a document, without waiting.
void startNewSession(const QString& path);

// Applies the dark style sheet when the desktop is dark.
void setThemeIcon();
