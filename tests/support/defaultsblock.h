#pragma once

#include <QByteArray>
#include <QDataStream>

class Documento;

// The defaults block w writes into a document.
QByteArray defaultsBlock(Documento& w);

// Reads a defaults block into w; atEnd, when given, tells whether the read
// took the whole block.
QDataStream::Status readDefaults(Documento& w, const QByteArray& bytes, bool* atEnd = nullptr);
