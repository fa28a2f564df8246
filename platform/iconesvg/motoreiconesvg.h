#pragma once

#include <QHash>
#include <QIconEngine>
#include <QPixmap>

#include <memory>

class QSvgRenderer;

// An icon drawn from SVG files that reads a file when the icon is first
// drawn or measured, not when the file is added: the main window's form adds
// some two hundred icons at start-up, and most of them are on pages that are
// never shown. Each file is parsed once; its pixmaps are kept in the
// toolkit's pixmap cache. The stream form is the toolkit's own for SVG icons.
class MotoreIconeSvg : public QIconEngine
{
public:
    MotoreIconeSvg();
    MotoreIconeSvg(const MotoreIconeSvg& other);
    MotoreIconeSvg& operator=(const MotoreIconeSvg&) = delete;
    ~MotoreIconeSvg() override;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool read(QDataStream& in) override;
    bool write(QDataStream& out) const override;
    void virtual_hook(int id, void* data) override;

private:
    // One SVG drawing: a file, or the compressed bytes a stream brought.
    struct Disegno
    {
        QString file;
        QByteArray compresso;
        // Parsed on first use; shared by copies of the icon.
        std::shared_ptr<QSvgRenderer> renderer;
    };

    static int chiave(QIcon::Mode mode, QIcon::State state);
    // The drawing for mode and state: the one given for them, else the normal
    // one of that state, else the normal one of the other state. mode is set
    // to the mode of the drawing found.
    Disegno* disegno(QIcon::Mode& mode, QIcon::State state);
    QSvgRenderer* renderer(Disegno& disegno) const;
    QPixmap pixmapAggiunto(const QSize& size, QIcon::Mode mode, QIcon::State state) const;
    void cambiato();

    QHash<int, Disegno> m_disegni;
    QHash<int, QPixmap> m_pixmap;
    // Names this icon's pixmaps in the cache; new at every change.
    quint64 m_serie = 0;
};
