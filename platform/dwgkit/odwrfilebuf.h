#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <memory>

#include "odstring.h"

// A file the kit writes: the bytes go to a temporary file beside the target,
// which replaces it only once the write has ended, so a failed write leaves
// the earlier file as it was.
class OdWrFileBuf
{
public:
    OdWrFileBuf() = default;
    explicit OdWrFileBuf(const OdString& path) { open(path); }
    ~OdWrFileBuf();
    OdWrFileBuf(const OdWrFileBuf&) = delete;
    OdWrFileBuf& operator=(const OdWrFileBuf&) = delete;

    // Raises OdError with the reason when the file cannot be made.
    void open(const OdString& path);
    bool isOpen() const { return m_file != nullptr; }
    OdString fileName() const { return m_path; }
    // Raises OdError with the reason when the bytes cannot be written.
    void putBytes(const char* data, qint64 size);
    // Overwrites bytes already written, from offset on.
    void patch(qint64 offset, const QByteArray& bytes);
    // Replaces the target; raises OdError when it cannot.
    void commit();
    // Drops what was written; the target stays as it was.
    void cancel();

private:
    [[noreturn]] void fail(const QString& reason);
    std::unique_ptr<QSaveFile> m_file;
    OdString m_path;
};
