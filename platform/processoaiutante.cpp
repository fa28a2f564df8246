#include "platform/processoaiutante.h"

#include <csignal>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>

namespace {
// The last line of the helper's diagnostics says best what went wrong.
QString ultimaRiga(const QByteArray& testo)
{
    const QList<QByteArray> righe = testo.trimmed().split('\n');
    return righe.isEmpty() ? QString() : QString::fromUtf8(righe.last().trimmed()).left(500);
}
} // namespace

ProcessoAiutante::ProcessoAiutante(const QString& programma, const QStringList& argomenti, QObject* parent)
    : QObject(parent)
    , m_programma(programma)
    , m_argomenti(argomenti)
{
    connect(&m_processo, &QProcess::readyReadStandardOutput, this, [this]() {
        m_uscita += m_processo.readAllStandardOutput();
        emit ricevuti(m_uscita.size());
    });
    // Only the end of the diagnostics is kept: a helper may write on and on.
    connect(&m_processo, &QProcess::readyReadStandardError, this, [this]() {
        m_diagnostica += m_processo.readAllStandardError();
        if (m_diagnostica.size() > 64 * 1024)
            m_diagnostica = m_diagnostica.right(64 * 1024);
    });
}

ProcessoAiutante::~ProcessoAiutante()
{
    if (m_processo.state() != QProcess::NotRunning) {
        m_processo.kill();
        m_processo.waitForFinished(-1);
    }
}

ProcessoAiutante::Esito ProcessoAiutante::esegui()
{
    m_uscita.clear();
    m_diagnostica.clear();
    m_errore.clear();
    m_annullato = false;
    m_codice = -1;
    if (!QFileInfo(m_programma).isExecutable()) {
        m_errore = QCoreApplication::translate("ProcessoAiutante", "Programma di lettura mancante: %1")
                       .arg(m_programma);
        return Fallito;
    }
    // Nothing to read from us: the helper gets end of input at once.
    m_processo.setProcessChannelMode(QProcess::SeparateChannels);
    m_processo.start(m_programma, m_argomenti);
    if (!m_processo.waitForStarted(-1)) {
        m_errore = QCoreApplication::translate("ProcessoAiutante", "Il programma di lettura non parte: %1")
                       .arg(m_processo.errorString());
        return Fallito;
    }
    m_processo.closeWriteChannel();
    QEventLoop attesa;
    const auto fine = connect(&m_processo, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                              &attesa, &QEventLoop::quit);
    if (m_processo.state() != QProcess::NotRunning)
        attesa.exec();
    disconnect(fine);
    m_uscita += m_processo.readAllStandardOutput();
    m_diagnostica += m_processo.readAllStandardError();
    if (m_annullato) {
        m_uscita.clear();
        return Annullato;
    }
    if (m_processo.exitStatus() == QProcess::CrashExit) {
        m_errore = QCoreApplication::translate("ProcessoAiutante",
                                               "Il programma di lettura si è interrotto su questo file");
        // After a crash the toolkit gives the signal as the exit code.
        const QString causa = m_processo.exitCode() == SIGXCPU
                                  ? QCoreApplication::translate("ProcessoAiutante",
                                                                "leggerlo richiedeva più tempo di quanto gli "
                                                                "è concesso")
                                  : ultimaRiga(m_diagnostica);
        if (!causa.isEmpty())
            m_errore += QStringLiteral(": ") + causa;
        m_uscita.clear();
        return Fallito;
    }
    m_codice = m_processo.exitCode();
    if (m_processo.exitCode() != 0) {
        const QString causa = ultimaRiga(m_diagnostica);
        m_errore = causa.isEmpty()
                       ? QCoreApplication::translate("ProcessoAiutante", "Il programma di lettura è uscito con %1")
                             .arg(m_processo.exitCode())
                       : causa;
        m_uscita.clear();
        return Fallito;
    }
    return Riuscito;
}

void ProcessoAiutante::annulla()
{
    m_annullato = true;
    if (m_processo.state() != QProcess::NotRunning)
        m_processo.kill();
}
