#pragma once

#include <functional>

#include <QString>
#include <QtGlobal>

// What the caller of a document's read may give it and learn from it.
struct LetturaDocumento
{
    // Told what the read is doing, between its blocks and floors; the
    // read itself opens no window and runs no event loop.
    std::function<void(const QString&)> avanzamento;
    // Told once the read is over, whatever its end, before the user hears
    // of a failure.
    std::function<void()> finita;
    // Told why the read failed, once it is over: the reader tells the user
    // nothing itself.
    std::function<void(const QString&)> fallita;
    // The series of the file, once its header is read.
    qint32 serie = 0;
};
