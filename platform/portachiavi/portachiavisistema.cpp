#include "portachiavisistema.h"

#include <QEventLoop>

#include <qt5keychain/keychain.h>

namespace {

// The jobs answer later; the keyring may want to be unlocked first, so the
// wait keeps painting but takes no input meanwhile.
void attendi(QKeychain::Job& job)
{
    bool done = false;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&done, &loop] {
        done = true;
        loop.quit();
    });
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    job.start();
    if (!done)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

Portachiavi::Esito PortachiaviSistema::leggi(const QString& conto, QString& valore, QString& errore)
{
    QKeychain::ReadPasswordJob job(servizio());
    job.setKey(conto);
    attendi(job);
    if (job.error() == QKeychain::EntryNotFound)
        return Esito::Assente;
    if (job.error() != QKeychain::NoError) {
        errore = job.errorString();
        return Esito::Errore;
    }
    valore = job.textData();
    return Esito::Trovata;
}

bool PortachiaviSistema::scrivi(const QString& conto, const QString& valore, QString& errore)
{
    QKeychain::WritePasswordJob job(servizio());
    job.setKey(conto);
    job.setTextData(valore);
    attendi(job);
    if (job.error() != QKeychain::NoError) {
        errore = job.errorString();
        return false;
    }
    return true;
}
