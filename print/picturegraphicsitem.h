#pragma once

#include <QGraphicsItem>
#include <QImage>
#include <QTransform>

#include "elements/ctipielementi.h"

class QPicture;
class TipoLayoutPiano;

// A floor shown on a print sheet: replays a recorded picture of the floor at
// the sheet's print scale, with the floor's origin axes.
class PictureGraphicsItem : public QGraphicsItem, public CTipiElementi
{
public:
    explicit PictureGraphicsItem(QGraphicsItem* parent = nullptr);

    enum { Type = QGraphicsItem::UserType + TYPE_PICT };
    int type() const override { return Type; }
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Not owned.
    QPicture* getPicture() const { return picture; }
    void setPicture(QPicture* p);
    double getScalaRiferimento() const { return scalaRiferimento; }
    void setScalaRiferimento(double s) { scalaRiferimento = s; }
    int getIndexPiano() const { return indexPiano; }
    void setIndexPiano(int index) { indexPiano = index; }

    QPicture* picture = nullptr;
    bool assiVisibili = true;
    // Denominator of the print scale the picture was recorded for.
    double scalaRiferimento = 100;
    TipoLayoutPiano* tipoLayoutPiano = nullptr;
    int indexPiano = 0;
    // Set while a dragged picture is in line with this one.
    bool allineato = false;

private:
    // On screen a floor of a million lines takes half a second to replay:
    // the view shows an image of it made at the zoom it is seen at, made
    // again when the zoom changes. Output replays the vectors.
    bool paintCached(QPainter* painter, const QRectF& r);
    QRectF m_rect;
    QImage m_cache;
    QTransform m_cacheScale;
};
