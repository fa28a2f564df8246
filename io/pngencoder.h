#pragma once

#include <QByteArray>

class QImage;

// Writes an opaque image as a PNG file quickly: 8-bit RGB rows without
// filtering, deflated at a fast level. The toolkit's writer tries every row
// filter on every row, which costs more than the rest of a save's preview.
// Any PNG reader reads the result.
class PngEncoder
{
public:
    // An empty array for a null image. level: deflate level, 1 to 9.
    static QByteArray encode(const QImage& image, int level = 1);
};
