/*
 * Draws icons from SVG files or streamed bytes and keeps the results in QPixmapCache. Adding a
 * file stores only its path; pixmap and actualSize pick a drawing through disegno and have
 * renderer parse it on first use. Pixmaps added directly win at their exact size and otherwise
 * serve when no drawing can be used. Every change to the drawings or pixmaps must end with
 * cambiato, or the cache would go on giving the old picture.
 */
#include "motoreiconesvg.h"

#include <QApplication>
#include <QAtomicInteger>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace {

// Shared by all engines, and atomic so that two threads cannot draw the same number.
QAtomicInteger<quint64> s_serie;

bool eSvg(const QString& path)
{
    return path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".svgz"), Qt::CaseInsensitive)
           || path.endsWith(QLatin1String(".svg.gz"), Qt::CaseInsensitive);
}

// The size a drawing of natural size takes inside size, its proportions kept.
QSize inscritta(QSize natural, const QSize& size)
{
    // QSize::scale turns a size with a zero side into the target itself, so a null size must not
    // reach it. A 48x24 drawing inside 32x32 becomes 32x16.
    if (!natural.isNull())
        natural.scale(size, Qt::KeepAspectRatio);
    return natural.isEmpty() ? QSize() : natural;
}

} // namespace

MotoreIconeSvg::MotoreIconeSvg()
{
    cambiato();
}

// The copy keeps the serial, so both icons share cached pixmaps until one of them changes and
// takes a new number.
MotoreIconeSvg::MotoreIconeSvg(const MotoreIconeSvg& other)
    : QIconEngine(other)
    , m_disegni(other.m_disegni)
    , m_pixmap(other.m_pixmap)
    , m_serie(other.m_serie)
{
}

MotoreIconeSvg::~MotoreIconeSvg() = default;

int MotoreIconeSvg::chiave(QIcon::Mode mode, QIcon::State state)
{
    // Disabled (1) with Off (1) gives 17. The same keys go into the stream, so another encoding
    // would misplace the drawings of icons already saved.
    return (int(mode) << 4) | int(state);
}

void MotoreIconeSvg::cambiato()
{
    m_serie = ++s_serie;
}

MotoreIconeSvg::Disegno* MotoreIconeSvg::disegno(QIcon::Mode& mode, QIcon::State state)
{
    const QIcon::State other = state == QIcon::On ? QIcon::Off : QIcon::On;
    const std::pair<QIcon::Mode, QIcon::State> order[] = {
        {mode, state}, {QIcon::Normal, state}, {QIcon::Normal, other}};
    for (const auto& [m, s] : order) {
        const auto found = m_disegni.find(chiave(m, s));
        if (found != m_disegni.end()) {
            mode = m;
            // Points into the hash, so it must not be kept across a change to m_disegni.
            return &found.value();
        }
    }
    return nullptr;
}

QSvgRenderer* MotoreIconeSvg::renderer(Disegno& disegno) const
{
    if (!disegno.renderer) {
        auto renderer = std::make_shared<QSvgRenderer>();
        if (!disegno.file.isEmpty())
            renderer->load(disegno.file);
        else
            renderer->load(qUncompress(disegno.compresso));
        // Stored even when loading failed, so a bad drawing is not read again at each paint; the
        // validity test below turns it into null.
        disegno.renderer = std::move(renderer);
    }
    return disegno.renderer->isValid() ? disegno.renderer.get() : nullptr;
}

QPixmap MotoreIconeSvg::pixmapAggiunto(const QSize& size, QIcon::Mode mode, QIcon::State state) const
{
    const QPixmap added = m_pixmap.value(chiave(mode, state));
    // An added pixmap is taken before the drawing only when its size is exactly the one asked for.
    return !added.isNull() && added.size() == size ? added : QPixmap();
}

QSize MotoreIconeSvg::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    if (!pixmapAggiunto(size, mode, state).isNull())
        return size;
    QIcon::Mode found = mode;
    Disegno* drawing = disegno(found, state);
    if (QSvgRenderer* svg = drawing ? renderer(*drawing) : nullptr)
        return inscritta(svg->defaultSize(), size);
    // With no drawing, what a pixmap of this icon would be.
    const QPixmap added = m_pixmap.value(chiave(mode, state));
    return added.isNull() ? QSize() : added.size();
}

QPixmap MotoreIconeSvg::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    // Holds the size asked for, not the size drawn, so the lookup needs no parsing.
    const QString name = QStringLiteral("veltocad_svg_%1_%2x%3_%4_%5")
                             .arg(m_serie)
                             .arg(size.width())
                             .arg(size.height())
                             .arg(int(mode))
                             .arg(int(state));
    QPixmap result;
    if (QPixmapCache::find(name, &result))
        return result;
    result = pixmapAggiunto(size, mode, state);
    if (!result.isNull())
        return result;

    QIcon::Mode found = mode;
    Disegno* drawing = disegno(found, state);
    QSvgRenderer* svg = drawing ? renderer(*drawing) : nullptr;
    // With no usable drawing, the added pixmap serves at whatever size it has; with none added the
    // result is null.
    if (!svg)
        return m_pixmap.value(chiave(mode, state));
    const QSize drawn = inscritta(svg->defaultSize(), size);
    if (drawn.isEmpty())
        return QPixmap();
    QImage image(drawn, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg->render(&painter);
    // The painter must let go of the image before it is converted.
    painter.end();
    result = QPixmap::fromImage(image);

    // A mode with no drawing of its own looks as the style makes it look.
    if (found != mode && mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // QApplication::style() needs a widgets application, hence the cast above; without one the
        // normal drawing is used unchanged.
        QStyleOption option;
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, result, &option);
        if (!generated.isNull())
            result = generated;
    }
    QPixmapCache::insert(name, result);
    return result;
}

void MotoreIconeSvg::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    QSize size = rect.size();
    // The pixmap is asked for in device pixels: a 16x16 rectangle at ratio 2 takes a 32x32 pixmap,
    // drawn back into the 16x16 rectangle.
    if (painter->device())
        size *= painter->device()->devicePixelRatioF();
    painter->drawPixmap(rect, pixmap(size, mode, state));
}

void MotoreIconeSvg::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    m_pixmap.insert(chiave(mode, state), pixmap);
    cambiato();
}

void MotoreIconeSvg::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    Q_UNUSED(size)
    if (fileName.isEmpty())
        return;
    // The file is read later, when the current directory may be another, so the path is made
    // absolute now. Resource paths, which begin with a colon, stay as they are.
    const QString path =
        fileName.startsWith(QLatin1Char(':')) ? fileName : QFileInfo(fileName).absoluteFilePath();
    if (!eSvg(path)) {
        // Other image formats are loaded at once and kept as pixmaps; one that cannot be read adds
        // nothing.
        const QPixmap picture(path);
        if (!picture.isNull())
            addPixmap(picture, mode, state);
        return;
    }
    Disegno drawing;
    drawing.file = path;
    m_disegni.insert(chiave(mode, state), drawing);
    cambiato();
}

QString MotoreIconeSvg::key() const
{
    return QStringLiteral("svg");
}

QIconEngine* MotoreIconeSvg::clone() const
{
    return new MotoreIconeSvg(*this);
}

bool MotoreIconeSvg::read(QDataStream& in)
{
    // Read to reach the fields after it; the drawings are taken from buffers.
    QHash<int, QString> files;
    int compressed = 0;
    QHash<int, QByteArray> buffers;
    in >> files >> compressed >> buffers;
    int hasPixmaps = 0;
    in >> hasPixmaps;
    QHash<int, QPixmap> pixmaps;
    if (hasPixmaps)
        in >> pixmaps;
    // The members change only after this test, so a broken stream leaves the icon as it was.
    if (in.status() != QDataStream::Ok)
        return false;
    m_disegni.clear();
    for (auto it = buffers.cbegin(); it != buffers.cend(); ++it) {
        Disegno drawing;
        // compresso must hold compressed bytes whichever way they came, because renderer
        // uncompresses them and write passes them on unchanged.
        drawing.compresso = compressed ? it.value() : qCompress(it.value());
        m_disegni.insert(it.key(), drawing);
    }
    m_pixmap = pixmaps;
    cambiato();
    return true;
}

bool MotoreIconeSvg::write(QDataStream& out) const
{
    // Every drawing goes as its bytes, so the stream is whole on its own.
    QHash<int, QByteArray> buffers;
    for (auto it = m_disegni.cbegin(); it != m_disegni.cend(); ++it) {
        if (it.value().file.isEmpty()) {
            buffers.insert(it.key(), it.value().compresso);
            continue;
        }
        QFile file(it.value().file);
        buffers.insert(it.key(), qCompress(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray()));
    }
    // The order read expects: an empty table of file names, the compressed flag, then the bytes.
    out << QHash<int, QString>() << int(1) << buffers;
    if (m_pixmap.isEmpty())
        out << int(0);
    else
        out << int(1) << m_pixmap;
    return out.status() == QDataStream::Ok;
}

void MotoreIconeSvg::virtual_hook(int id, void* data)
{
    if (id == QIconEngine::IsNullHook)
        *static_cast<bool*>(data) = m_disegni.isEmpty() && m_pixmap.isEmpty();
    else
        QIconEngine::virtual_hook(id, data);
}
