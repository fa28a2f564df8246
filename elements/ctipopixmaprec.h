#pragma once

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QGraphicsPixmapItem>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QTransform>

#include "elements/ctipielementi.h"

class RectHandle;

// A raster picture on a floor sheet: a scan, a photograph, a PDF page. The
// item transform's scale is the length in scene centimetres of one image
// pixel, which is what makes a scanned plan good for measuring.
class CTipoPixmapRec : public QGraphicsPixmapItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(CTipoPixmapRec)

public:
    // An empty picture, selectable and movable, to read a record into.
    explicit CTipoPixmapRec(QGraphicsItem* parent);
    // A picture of pixmap; its creator makes it selectable and movable.
    CTipoPixmapRec(const QPixmap& pixmap, QGraphicsItem* parent);
    // A copy of source's image and placement; the caller sets the frame.
    CTipoPixmapRec(CTipoPixmapRec* source, QGraphicsItem* parent, Documento* window);
    ~CTipoPixmapRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_IMMAGINI };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    QRectF boundingRect() const override { return m_boundingRect; }
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void copia(QDataStream& out) override;
    bool clone(CTipiElementi* source) override;
    CTipiElementi* newclone() override;

    QPointF getCenter() override;
    QRectF getBox() override;
    void selectItem() override;
    // The picture has no colour of its own, and its grips reshape nothing.
    void setColorItem(const QColor&) override {}
    void handlePositionChange(QPointF, QPointF, RectHandle*) override {}

    void addHandles() override;
    void updateHandles() override;
    void removeHandles() override;
    int totalHandles() override { return 4; }

    void trasla(qreal dx, qreal dy) override;
    void inverti(QPointF centre, Ogre::Vector3 cloudCentre, bool mirrorX, bool mirrorY) override;
    void deforma(QPointF centre, Ogre::Vector3 cloudCentre, qreal fx, qreal fy, qreal fz) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    void stretch(QLineF line, qreal before, qreal after) override;
    void espandiRiduci(QPointF amount) override;

    // The frame's scene area and perimeter, kept for the size labels.
    void areaPerimetro();
    qreal area() const { return m_area; }
    qreal perimetro() const { return m_perimetro; }
    void addLabels() override;
    void updateLabels() override;
    // A text of the picture's measure in the middle of it; kNumero makes none.
    void convertAttrToText() override;
    // The frame's width and height on the scene, scale included.
    QSizeF misuraScena() const;

    QRectF boundinginit() const { return m_boundinginit; }
    void setboundinginit(const QRectF& r) { m_boundinginit = r; }
    void setBoundingRect(const QRectF& r);
    qreal rotationAngle() const { return m_rotationAngle; }
    qreal scaleX() const { return m_scaleX; }
    qreal scaleY() const { return m_scaleY; }
    void setScales(qreal sx, qreal sy);
    // Rotation and scales as the transform has them now.
    void derivaDaTrasformazione();
    bool collegati() const { return m_collegati; }
    void setCollegati(bool on) { m_collegati = on; }
    // The picture's own colour: kept and saved, never painted.
    QColor penColor() const { return m_penColor; }
    void setColore(const QColor& colour) { m_penColor = colour; }
    // Grip i, 0 top-left and on clockwise; null when it is not there.
    RectHandle* cornerHandle(int i) const;

    // Rotation (degrees) and scales along the picture's axes of transform t.
    static qreal angoloDi(const QTransform& t);
    static qreal scalaXDi(const QTransform& t);
    static qreal scalaYDi(const QTransform& t);

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    // The z before the selection's raise, given back exactly on deselection.
    qreal m_zPrimaDellaSelezione = 0;
    void initDefaults();
    // The corner of the frame that grip i (0 top-left, clockwise) sits on.
    QPointF corner(int i) const;
    // The picture placed from the frame's centre c: the image's centre on
    // c, turned by angle and scaled by sx, sy (a mirror outside the turn
    // when mirrorOutside).
    void piazza(QPointF c, qreal angle, qreal sx, qreal sy, bool mirrorOutside);
    // Labels keep their size on the screen at any zoom and picture scale.
    qreal scalaEtichette() const;
    void piazzaEtichetta(class LabelGraphics* label, bool notify);
    // The image's bytes in out's form, encoded again only when the image or
    // the form changed.
    void scriviImmagine(QDataStream& out);

    bool m_followMoves = false;
    QPointer<RectHandle> m_cornerHandles[4];
    QTransform m_initTrans;
    QPointF m_initCenter;
    QRectF m_boundingRect;
    QRectF m_boundinginit;
    qreal m_rotationAngle = 0;
    qreal m_scaleX = 1;
    qreal m_scaleY = 1;
    bool m_collegati = true;
    QPointF m_lastScenePos;
    QPointF m_currentScenePos;
    QColor m_penColor = Qt::black;
    qreal m_area = 0;
    qreal m_perimetro = 0;
    // The image as the last record wrote it: encoding a large picture costs
    // far more than the rest of the record, and copies share the bytes.
    QByteArray m_immagineCodificata;
    qint64 m_chiaveCodifica = 0;
    int m_formaCodifica = -1;
};

QDataStream& operator<<(QDataStream& out, CTipoPixmapRec& picture);
QDataStream& operator>>(QDataStream& in, CTipoPixmapRec& picture);
