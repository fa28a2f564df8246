/*
 * Wraps a QSaveFile through one write: open, then putBytes and patch, then commit. An error while
 * writing goes through fail, which drops the temporary file before raising OdError, and every
 * later write raises until open is called again.
 */
#include "odwrfilebuf.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "platform/odbase/oderror.h"

// Without a commit the written bytes are dropped.
OdWrFileBuf::~OdWrFileBuf()
{
    cancel();
}

void OdWrFileBuf::open(const OdString& path)
{
    cancel();
    m_path = path;
    auto file = std::make_unique<QSaveFile>(path.toQString());
    if (!file->open(QIODevice::WriteOnly)) {
        const QString reason = file->errorString();
        throw OdError(eCantOpenFile, QCoreApplication::translate("OdDxf", "Non posso scrivere il file \"%1\": %2")
                                         .arg(QFileInfo(path.toQString()).fileName(), reason));
    }
    m_file = std::move(file);
}

void OdWrFileBuf::fail(const QString& reason)
{
    // reason outlives the file destroyed here, because the callers pass the string that
    // errorString() returned by value.
    cancel();
    throw OdError(eFileAccessErr, QCoreApplication::translate("OdDxf", "Non posso scrivere il file \"%1\": %2")
                                      .arg(QFileInfo(m_path.toQString()).fileName(), reason));
}

void OdWrFileBuf::putBytes(const char* data, qint64 size)
{
    if (!m_file)
        throw OdError(eFileAccessErr);
    if (m_file->write(data, size) != size)
        fail(m_file->errorString());
}

void OdWrFileBuf::patch(qint64 offset, const QByteArray& bytes)
{
    if (!m_file)
        throw OdError(eFileAccessErr);
    // The end position is put back after the overwrite, so the next putBytes appends instead of
    // writing over what follows the patch.
    const qint64 end = m_file->pos();
    if (!m_file->seek(offset) || m_file->write(bytes) != bytes.size() || !m_file->seek(end))
        fail(m_file->errorString());
}

void OdWrFileBuf::commit()
{
    if (!m_file)
        throw OdError(eFileAccessErr);
    if (!m_file->commit())
        fail(m_file->errorString());
    m_file.reset();
}

void OdWrFileBuf::cancel()
{
    if (m_file) {
        m_file->cancelWriting();
        m_file.reset();
    }
}
