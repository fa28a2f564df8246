#pragma once

#include <QColor>
#include <QVector3D>

#include "elements/recthandle.h"

namespace Ogre {
class Light;
}

// A light source on the plan: point, directional (the sun) or spot. In plan
// it is a symbol of constant screen size; the 3D view makes a light of it.
class CTipoLuceRec : public RectHandle
{
    Q_DECLARE_TR_FUNCTIONS(CTipoLuceRec)

public:
    CTipoLuceRec(TipoLuce kind, QGraphicsItem* parent);
    // For readers: every field comes from the record read next.
    explicit CTipoLuceRec(QGraphicsItem* parent);
    CTipoLuceRec(CTipoLuceRec* source, QGraphicsItem* parent);
    // The sun a new drawing gets: the document's default light made
    // directional at (-200, 100) on its overlay sheet (unparented without
    // one), off when the document's option says so; null with no default.
    static CTipoLuceRec* soleNuovoDisegno(Documento* document);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    enum { Type = QGraphicsItem::UserType + TYPE_LIGHT };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);

    double getZParent() override { return m_z; }
    void setZParent(double value) override { m_z = value; }

    void trasla(qreal dx, qreal dy) override;
    void stretch(QLineF line, qreal before, qreal after) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    void copia(QDataStream& out) override;
    qreal minZ() override { return m_z; }
    qreal maxZ() override { return m_z; }
    void removeFrom3D() override;
    Ogre::MovableObject* add3D() override;
    void copiaProprieta() override;
    void incollaProprieta() override;
    QRectF boundingRect3D() const override;
    void traslaZ(qreal dz, bool flag) override;

    // A light drags as itself; a press while the lights button is down
    // too, any other goes through the grip's own handling.
    bool movesAsWholeItem() const override { return true; }
    bool pressesAsWholeItem() const override;

    // The element-wide clone stays callable beside the light's own.
    using CTipiElementi::clone;
    CTipoLuceRec* clone(CTipoLuceRec* other);

    QColor lightColor() const { return m_lightColor; }
    void setLightColor(const QColor& c) { m_lightColor = c; }
    double intensity() const { return m_intensity; }
    void setIntensity(double v) { m_intensity = v; }
    bool accesa() const { return m_accesa; }
    void setAccesa(bool on) { m_accesa = on; }
    double z() const { return m_z; }
    void setZ(double v) { m_z = v; }
    double angoloVerticale() const { return m_angoloVerticale; }
    void setAngoloVerticale(double a) { m_angoloVerticale = a; }
    double angoloOrizzontale() const { return m_angoloOrizzontale; }
    void setAngoloOrizzontale(double a) { m_angoloOrizzontale = a; }
    QVector3D pos3D() const { return m_pos3D; }
    void setPos3D(const QVector3D& p) { m_pos3D = p; }
    TipoLuce lightType() const { return m_lightType; }
    void setLightType(TipoLuce kind) { m_lightType = kind; }
    double constantAttenuation() const { return m_constantAttenuation; }
    void setConstantAttenuation(double v) { m_constantAttenuation = v; }
    double linearAttenuation() const { return m_linearAttenuation; }
    void setLinearAttenuation(double v) { m_linearAttenuation = v; }
    double quadraticAttenuation() const { return m_quadraticAttenuation; }
    void setQuadraticAttenuation(double v) { m_quadraticAttenuation = v; }
    QVector3D getDirection() const { return m_direction; }
    void setDirection(const QVector3D& d) { m_direction = d; }
    double angolo() const { return m_angolo; }
    void setAngolo(double a) { m_angolo = a; }
    double angoloEsterno() const { return m_angoloEsterno; }
    void setAngoloEsterno(double a) { m_angoloEsterno = a; }
    Ogre::Light* getLightOgre3d() const { return m_light3D; }
    void setLightOgre3d(Ogre::Light* light) { m_light3D = light; }

    // The values of the light rows and sliders, w the light's document:
    // item takes the value, is drawn again and its 3D light follows; false
    // for an item that is no light. Attenuations come in the page's units.
    static bool cambiaDirezioneOrizzontale(Documento* w, QGraphicsItem* item, double degrees);
    static bool cambiaDirezioneVerticale(Documento* w, QGraphicsItem* item, double degrees);
    static bool cambiaIntensita(Documento* w, QGraphicsItem* item, double factor);
    // The inner cone angle; the outer one grows with it where it would be
    // smaller.
    static bool cambiaAngolo(Documento* w, QGraphicsItem* item, double degrees);
    static bool cambiaAngoloEsterno(Documento* w, QGraphicsItem* item, double degrees);
    static bool cambiaAttenuazioneCostante(Documento* w, QGraphicsItem* item, double value);
    static bool cambiaAttenuazioneLineare(Documento* w, QGraphicsItem* item, double value);
    static bool cambiaAttenuazioneQuadratica(Documento* w, QGraphicsItem* item, double value);
    // The light's 3D light takes its values; false when it has none.
    static bool aggiorna3D(Documento* w, CTipoLuceRec* light);

    friend QDataStream& operator<<(QDataStream& out, CTipoLuceRec& light);
    friend QDataStream& operator>>(QDataStream& in, CTipoLuceRec& light);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

private:
    void initItem();

    QColor m_lightColor = Qt::white;
    double m_intensity = 1.0;
    bool m_accesa = true;
    double m_z = 300;
    double m_angoloVerticale = 45;
    double m_angoloOrizzontale = 330;
    QVector3D m_pos3D = QVector3D(300, 300, 300);
    TipoLuce m_lightType = kDirectionLight;
    double m_constantAttenuation = 1.0;
    double m_linearAttenuation = 0;
    double m_quadraticAttenuation = 0;
    QVector3D m_direction = QVector3D(1, 1, 0.5f);
    double m_angolo = 30;
    double m_angoloEsterno = 40;
    Ogre::Light* m_light3D = nullptr;
};
