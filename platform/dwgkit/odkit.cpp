/*
 * Holds the single pointer that says whether the kit runs and with which services. odInitialize
 * sets it once its checks pass and odUninitialize clears it. The kit does not own the services, so
 * they must outlive the run, and the pointer has no lock, so start and stop belong on one thread.
 */
#include "odkit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include "exsystemservices.h"
#include "platform/odbase/oderror.h"

namespace {

ExSystemServices* s_services = nullptr;

// The kit writes its work files there: the folder must take a file.
bool canWriteIn(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    // Opening a real file tests the folder itself; Qt fills in the X's with a unique part and
    // deletes the file when probe goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("odkit_XXXXXX")));
    return probe.open();
}

} // namespace

void odInitialize(ExSystemServices* services)
{
    if (!services)
        throw OdError(eNullPtr, QCoreApplication::translate("OdError", "Servizi di sistema mancanti"));
    // Tested before the folder, so a repeated start succeeds even if the folder can no longer be
    // written.
    if (s_services == services)
        return;
    if (s_services)
        throw OdError(
            eAlreadyActive,
            QCoreApplication::translate("OdError", "Il kit di disegno è già avviato da un altro programma"));
    const QString folder = services->temporaryPath();
    if (!canWriteIn(folder))
        throw OdError(
            eFileAccessErr,
            QCoreApplication::translate("OdError", "Cartella temporanea non scrivibile: %1").arg(folder));
    // Set last, so a start that throws leaves the kit stopped.
    s_services = services;
}

void odUninitialize()
{
    s_services = nullptr;
}

bool odIsInitialized()
{
    return s_services != nullptr;
}

ExSystemServices* odSystemServices()
{
    return s_services;
}
