#pragma once

#include <QByteArray>

// What a document, floor file or library object holds past its preview
// picture: the picture is drawn again at each save, the rest is what was
// saved. Empty when the header cannot be read.
QByteArray pastPreview(const QByteArray& file);
