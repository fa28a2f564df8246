#pragma once

#include <QByteArray>
#include <QString>

// What a document, floor file or library object holds past its preview
// picture: the picture is drawn again at each save, the rest is what was
// saved. Empty when the header cannot be read.
QByteArray pastPreview(const QByteArray& file);

class Documento;

// What a save of the window into file writes past its preview picture;
// empty when the save fails.
QByteArray savedPastPreview(Documento* window, const QString& file);
