#pragma once

#include <functional>

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QTransform>

class QPainter;
class QRectF;

// A cloud's slice drawn once at a painter's scale and kept: a later paint
// at the same scale, with the cloud moved by whole pixels (a drag, a pan),
// puts the picture down where the points would fall instead of drawing
// every point again.
class ImmagineNuvola
{
public:
    // What the points are drawn with: a picture drawn otherwise is not used.
    struct Chiave
    {
        quint64 generazione = 0;
        qreal larghezza = 0;
        QRgb colore = 0;
        bool unColore = true;
        bool operator==(const Chiave& o) const
        {
            return generazione == o.generazione && larghezza == o.larghezza && colore == o.colore
                   && unColore == o.unColore;
        }
    };

    // Paints the points through the picture, drawn first with draw when the
    // kept one does not fit painter; box holds the points in item
    // coordinates, margin the pen's reach in pixels. False when painter
    // cannot take a picture (the caller draws the points itself). For many
    // points (punti, what draw paints) draw runs on several threads at
    // once, each painter clipped to a band.
    bool dipingi(QPainter* painter, const QRectF& box, qreal margin, const Chiave& key,
                 const std::function<void(QPainter*)>& draw, int punti);
    void scarta();

private:
    QImage m_immagine;
    // The painter's transform the picture was drawn with, and the area it
    // covers in that painter's logical pixels.
    QTransform m_trasformazione;
    QRect m_area;
    Chiave m_chiave;
    bool m_antialias = false;
};
