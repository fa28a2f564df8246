#pragma once

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QObject>
#include <QString>

class QImage;

// The diffuse image of a material with its real-world size and placement.
class CtipoTexture : public QObject
{
    Q_OBJECT

public:
    // series: the one of the material record the texture belongs to.
    CtipoTexture(int series, QObject* parent);
    CtipoTexture(CtipoTexture* source, QObject* parent);
    ~CtipoTexture() override;

    void serialize(QDataStream& out);
    void deserialize(QDataStream& in);

    friend QDataStream& operator<<(QDataStream& out, CtipoTexture& texture);
    friend QDataStream& operator>>(QDataStream& in, CtipoTexture& texture);
    // Sizes, angle, flags and name; images by presence only.
    friend bool operator==(CtipoTexture& a, const CtipoTexture& b);

    // The content hash of the image (empty without one), computed once per
    // image content and kept.
    QByteArray hashImmagine() const;
    // Both without an image, or both with images of equal content.
    bool stessaImmagine(const CtipoTexture& other) const;

    qreal altezza = 100;   // cm, one repeat of the image
    qreal larghezza = 100; // cm
    qreal angolo = 0;      // degrees
    bool ripetiX = true;
    bool ripetiY = true;
    bool proporzioni = true;
    qreal offsetX = 0;             // cm
    qreal offsetY = 0;             // cm
    QImage* hBitDiffuse = nullptr; // owned
    // Tints the picture in the 3D view, in place of the material's colour;
    // the record does not carry it.
    QColor coloreTexture = Qt::white;
    qint16 ixTexture = 0;
    QString nomeTexture = QStringLiteral("no texture");
    int m_serieDocMatText = 0;

private:
    mutable qint64 m_chiaveHash = 0;
    mutable QByteArray m_hash;
};
