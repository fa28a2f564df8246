#pragma once

#include <QColor>
#include <QString>
#include <QVector3D>

#include "elements/ctiposegrec.h"

class cameraHandle;
class NearFarGraphicEement;

// The 3D view's camera drawn on the plan: P1 is the camera position, P2 the
// observed point, each with a height of its own. Its line is kept in scene
// coordinates (the item stays at the origin).
class cameraItem : public CTipoSegRec
{
    Q_OBJECT

public:
    cameraItem(QLineF line, QGraphicsItem* parent);

    enum { Type = QGraphicsItem::UserType + TYPE_CAMERA };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);
    void trasla(qreal dx, qreal dy) override;
    CTipiElementi* newclone() override;
    bool findSnap(TipoSelezione&, QPointF, QPointF&, qreal) override { return false; }
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void addHandles() override;
    void handlePositionChange(QPointF snapStart, QPointF newScenePos, RectHandle* grip) override;
    void updatePositionChanged() override;
    void aggiornaPos() override;
    void updateCustomItem(int index, QPointF p) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // Takes every field of other through its record.
    void clone(cameraItem* other);
    using CTipoSegRec::clone;

    QVector3D getPositionCamera() const;
    QVector3D getObservedPoint() const;
    // Eye-to-target distance of the window's current camera.
    float distanza() const;
    cameraHandle* getHandleCamera() const;
    cameraHandle* getHandlePointOfView() const;
    void updateHandle();
    void CreateNearFar();
    void UpdateNearFar();
    // The camera page fields that follow a drag.
    void aggiornaCampi();

    double distanzaMinima() const { return m_distanzaMinima; }
    void setDistanzaMinima(double d) { m_distanzaMinima = d; }
    double distanzaMassima() const { return m_distanzaMassima; }
    void setDistanzaMassima(double d) { m_distanzaMassima = d; }
    double angoloCampo() const { return m_angoloCampo; }
    void setAngoloCampo(double a) { m_angoloCampo = a; }
    double ampiezzaCampo() const { return m_ampiezzaCampo; }
    void setAmpiezzaCampo(double a) { m_ampiezzaCampo = a; }
    QColor coloreFondo() const { return m_coloreFondo; }
    void setColoreFondo(const QColor& c) { m_coloreFondo = c; }
    QColor coloreFondoVettoriale() const { return m_coloreFondoVettoriale; }
    void setColoreFondoVettoriale(const QColor& c) { m_coloreFondoVettoriale = c; }
    double altezzaCamera() const { return m_altezzaCamera; }
    void setAltezzaCamera(double h) { m_altezzaCamera = h; }
    double altezzaOsservato() const { return m_altezzaOsservato; }
    void setAltezzaOsservato(double h) { m_altezzaOsservato = h; }
    int tipoproiezione() const { return m_tipoproiezione; }
    void setTipoProiezione(int kind) { m_tipoproiezione = kind; }
    QString nomeVista() const { return m_nomeVista; }
    void setNomeVista(const QString& name) { m_nomeVista = name; }
    bool vedicamera() const { return m_vedicamera; }
    void setVedicamera(bool on);
    bool vediLineeCamera() const { return m_vediLineeCamera; }
    void setVediLineeCamera(bool on);
    QPointF getCameraExtraPoint() const { return cameraExtraPoint; }
    double getCameraExtraValue() const { return cameraExtraValue; }
    NearFarGraphicEement* getNear() const { return m_near; }
    NearFarGraphicEement* getFar() const { return m_far; }

protected:
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    // Where a line at distance d from P1 crosses the camera line (the line's
    // own start when the camera line has no length).
    QPointF puntoADistanza(double d) const;
    qreal angoloNearFar() const;

    QPointF cameraExtraPoint = QPointF(-1000, 1000);
    double m_distanzaMinima = 5;
    double m_distanzaMassima = 20000;
    double m_angoloCampo = 60;
    double m_ampiezzaCampo = 2000;
    QColor m_coloreFondo = QColor(170, 170, 170);
    QColor m_coloreFondoVettoriale = QColor(170, 170, 170);
    double m_altezzaCamera = 600;
    double m_altezzaOsservato = 180;
    double cameraExtraValue = 300;
    int m_tipoproiezione = 0;
    QString m_nomeVista;
    NearFarGraphicEement* m_near = nullptr;
    NearFarGraphicEement* m_far = nullptr;
    bool m_vedicamera = true;
    bool m_vediLineeCamera = true;

    friend class NearFarGraphicEement;
};
