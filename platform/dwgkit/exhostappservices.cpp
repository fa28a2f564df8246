/*
 * Opens, creates and finds drawings for the kit. readFile loads the whole file into memory and
 * passes it to readBuffer, which turns away other formats and then lets DxfLettore fill a new
 * database. Both reading and creating give the database a pointer to this object. The progress
 * methods do nothing here and are there to be overridden.
 */
#include "exhostappservices.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "dxflettore.h"
#include "platform/odbase/oderror.h"

void ExHostAppServices::start(const OdString& displayString)
{
    Q_UNUSED(displayString)
}

void ExHostAppServices::stop() {}

void ExHostAppServices::setLimit(int max)
{
    Q_UNUSED(max)
}

void ExHostAppServices::meterProgress() {}

OdDbDatabasePtr ExHostAppServices::readFile(const OdString& path, bool allowCPConversion, bool partialLoad,
                                            Oda::FileShareMode shareMode, const OdString& password)
{
    // These four options are accepted but change nothing.
    Q_UNUSED(allowCPConversion)
    Q_UNUSED(partialLoad)
    Q_UNUSED(shareMode)
    Q_UNUSED(password)
    const QString name = path.toQString();
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        throw OdError(eCantOpenFile,
                      QCoreApplication::translate("OdDxf", "Non posso aprire il file \"%1\"").arg(QFileInfo(name).fileName()));
    return readBuffer(file.readAll(), path);
}

// The test for other formats is case-sensitive, so a binary DXF, which opens with "AutoCAD",
// passes it. If the reader throws, the shared pointer releases the half-filled database.
OdDbDatabasePtr ExHostAppServices::readBuffer(const QByteArray& data, const OdString& path)
{
    // A DWG file opens with its version ("AC1015"), a DWF one with "(DWF".
    if (data.startsWith("AC1") || data.startsWith("(DWF"))
        throw OdError(eInvalidInput, QCoreApplication::translate("OdDxf", "Il kit di disegno legge solo file DXF"));
    auto db = std::make_shared<OdDbDatabase>(this);
    db->setOriginalFile(OdDb::kDxf, OdDb::vAC09, path);
    DxfLettore(*db, data, this).leggi();
    return db;
}

OdDbDatabasePtr ExHostAppServices::createDatabase(bool defaultContents, OdDb::MeasurementValue measurement)
{
    auto db = std::make_shared<OdDbDatabase>(this);
    db->setMEASUREMENT(measurement);
    if (defaultContents)
        db->completeDefaults();
    return db;
}

OdString ExHostAppServices::findFile(const OdString& fileName)
{
    const QString name = fileName.toQString();
    // Only a path the caller gives whole: the kit has no support folder.
    if (QFileInfo(name).isAbsolute() && QFileInfo::exists(name))
        return fileName;
    return OdString();
}
