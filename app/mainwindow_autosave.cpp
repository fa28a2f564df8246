#include "mainwindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimerEvent>

#include "core/utility.h"
#include "fatalerrorreport.h"
#include "io/cserialize.h"

namespace {

QString ownRecoveryCopy()
{
    return FatalErrorReport::recoveryCopyPath(QCoreApplication::applicationPid());
}

} // namespace

// --- autosave ---------------------------------------------------------------

bool MainWindow::incrementaOperazioni(bool fromTimer)
{
    // A half-read document is neither counted nor offered for saving.
    if (m_caricamentoDocumento)
        return false;

    ++m_numOperazioni;
    const bool timerWanted = m_minuteSave > 0 && m_salvataggioAutomatico;
    if (!isWindowModified()) {
        // The interval counts from the last operation on a saved document.
        if (timerWanted)
            m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);
        // The document is on disk: an older copy must not be offered later.
        if (m_copiaRecuperoScritta) {
            QFile::remove(ownRecoveryCopy());
            m_copiaRecuperoScritta = false;
        }
        return false;
    }
    if (!m_salvataggioAutomatico)
        return false;
    if (!fromTimer && (m_maxNumOperazioni <= 0 || m_numOperazioni <= m_maxNumOperazioni))
        return false;

    m_timerSave.stop();
    salvaCopiaRecupero();

    QMessageBox box(this);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setText(QObject::tr("Salvataggio automatico"));
    box.setInformativeText(QObject::tr("Vuoi salvare?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() == QMessageBox::Save)
        salvaDocumento();

    m_numOperazioni = 0;
    if (!isWindowModified() && m_copiaRecuperoScritta) {
        QFile::remove(ownRecoveryCopy());
        m_copiaRecuperoScritta = false;
    }
    if (timerWanted)
        m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);
    return true;
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerSave.timerId()) {
        QMainWindow::timerEvent(event);
        return;
    }
    if (m_caricamentoDocumento)
        return;
    // A tick is no operation: the count stays as it was.
    --m_numOperazioni;
    incrementaOperazioni(true);
}

void MainWindow::setTimerSave(int minute)
{
    // A zero interval would fire without pause.
    if (minute != 0 && m_salvataggioAutomatico && m_minuteSave > 0)
        m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);
    else
        m_timerSave.stop();
}

// --- recovery copy ----------------------------------------------------------

bool MainWindow::salvaCopiaRecupero()
{
    if (m_caricamentoDocumento)
        return false;
    const QString path = ownRecoveryCopy();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The copy is no save of the document: it stays as modified as it was.
    const bool modified = isWindowModified();
    QString whyNot;
    const bool written = CSerialize::saveGraphics(path, this, &whyNot);
    setWindowModified(modified);
    if (!whyNot.isEmpty())
        utility::alertMessage(whyNot);
    m_copiaRecuperoScritta = m_copiaRecuperoScritta || written;
    return written;
}

bool MainWindow::offriCopiaRecupero()
{
    if (isOccupied())
        return false;
    const QString copy = FatalErrorReport::takeCrashedCopy();
    if (copy.isEmpty())
        return false;

    QMessageBox box(this);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::Warning);
    box.setText(tr("La sessione precedente si è chiusa per un errore fatale."));
    box.setInformativeText(tr("Vuoi aprire la copia di recupero del documento?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes || !loadFile(copy)) {
        QFile::remove(copy);
        return false;
    }
    // The copy is no document of the user's: Save asks for a name, and the
    // settings folder stays out of the recent files.
    m_documentFileName.clear();
    impostaPercorsoFinestra(QString());
    setWindowModified(true);
    if (listaFileRecenti.removeAll(copy) > 0) {
        salvaFileRecenti();
        updateMenuRecenti();
    }
    // Kept until the document is saved: a second crash still finds it.
    m_copiaRecuperoScritta = true;
    return true;
}
