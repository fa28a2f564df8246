#pragma once

#include <QByteArray>
#include <QDataStream>

class MainWindow;

// The defaults block w writes into a document.
QByteArray defaultsBlock(MainWindow& w);

// Reads a defaults block into w; atEnd, when given, tells whether the read
// took the whole block.
QDataStream::Status readDefaults(MainWindow& w, const QByteArray& bytes, bool* atEnd = nullptr);
