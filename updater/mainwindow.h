#pragma once

#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include "updater/percorsiaggiornamento.h"

class FileDownloader;
class QTimer;

namespace Ui {
class MainWindow;
}

// Updater's window: reads the update address, refuses while the program
// runs, probes that the installation can be written, then has the archive
// downloaded, verified and installed, and starts the program again.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    // programName is the program's process and file name, and the title.
    MainWindow(const PercorsiAggiornamento& paths, const QString& programName, QWidget* parent = nullptr);
    ~MainWindow() override;

    bool openAddressDownload();
    // The running copies of the program, their lines in lines; -1 when the
    // check could not run.
    int getProcessIdsByProcessName(const char* name, QStringList& lines);
    bool startExternalAppAndExit(const QString& program, const QStringList& arguments, QString* error);
    // Starts the installed program and quits; false with why when it
    // cannot start.
    bool finshUpgrade(QString* error);

    void enableUpdate(bool on);
    void setTextInfo(const QString& text);
    void alertMessage(const QString& text);
    static void silentMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    const PercorsiAggiornamento& percorsi() const { return m_percorsi; }
    QUrl url() const { return m_url; }
    // The pause between write probes, 5 s unless a test shortens it.
    void setIntervalloProva(int ms) { m_intervalloProva = ms; }
    static constexpr int kAttesaPgrepMs = 30000;

signals:
    void testoInfoCambiato(const QString& text);

private slots:
    void on_pushButton_clicked();
    void processOneThing();

private:
    bool createFile(const QString& path);

    Ui::MainWindow* ui;
    FileDownloader* m_downloader = nullptr;
    QTimer* m_timer = nullptr;
    QString m_fileProva;
    int m_tentativi = 0;
    QUrl m_url;
    PercorsiAggiornamento m_percorsi;
    int m_intervalloProva = 5000;
};
