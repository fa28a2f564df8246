#pragma once

#include <algorithm>

#include <QByteArray>
#include <QCache>
#include <QImage>
#include <QVector>

// The tile images of tile fills already rendered, by the fill, its object's
// box and members and the scales and offsets the image was made at: a
// repaint at the same zoom finds its image here instead of rendering the
// object again. A change of any of them makes a new key; the old entry is
// no longer asked for and leaves as the store fills up.
class CacheTasselli
{
public:
    CacheTasselli() = delete;

    // The image for key, made with render when not kept.
    template <typename Render>
    static QImage immagine(const QVector<double>& key, Render render)
    {
        const QByteArray k(reinterpret_cast<const char*>(key.constData()), int(key.size() * sizeof(double)));
        if (const QImage* found = store().object(k))
            return *found;
        contaResa();
        const QImage made = render();
        const int kb = std::max(1, int(made.sizeInBytes() / 1024));
        store().insert(k, new QImage(made), kb);
        return made;
    }
    static void svuota();
    // How many images have been rendered through the store.
    static quint64 rese();

    // Kilobytes of images the store keeps at most.
    static constexpr int kMaxKb = 256 * 1024;

private:
    static QCache<QByteArray, QImage>& store();
    static void contaResa();
};
