#pragma once

#include <QColor>
#include <QDataStream>
#include <QObject>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class CTipoMaterialeOspRay;
class CtipoTexture;
class Documento;

// A material of the document's library: how a surface looks in the 3D view,
// in the renderer and in the pickers. Its name is also the name of its
// material in the 3D view. Slot 0 of the window's list is "no material".
class CTipoMateriale : public QObject
{
    Q_OBJECT

public:
    // parent: the owning window, whose save form the writer follows.
    explicit CTipoMateriale(QObject* parent = nullptr);
    ~CTipoMateriale() override;

    void serialize(QDataStream& out);
    // Meant for a freshly made material.
    void deserialize(QDataStream& in);

    friend QDataStream& operator<<(QDataStream& out, CTipoMateriale& material);
    friend QDataStream& operator>>(QDataStream& in, CTipoMateriale& material);
    // Colours, name, coefficients, texture flag and texture; the photoreal
    // part and the series take no part.
    friend bool operator==(CTipoMateriale& a, CTipoMateriale& b);

    // The slot of an equal (or matching) entry from slot 1 on; otherwise
    // the list takes this very material, under a name made unique.
    int indexOf(QVector<CTipoMateriale*>& list);
    bool isValid() const { return textureDiffuse && textureAttiva; }

    // Relative comparison of the material records: a value equals 0 only
    // when it is exactly 0.
    static bool quasiUguali(qreal a, qreal b);

    QColor coloreMatRGB = Qt::black;
    QColor coloreSpeculareRGB = Qt::black;
    QColor coloreTrasparenzaRGB = Qt::black;
    QString nomeMateriale = QStringLiteral("materiale");
    qreal coefficienteAmbientale = 1;
    qreal controlloSpeculare = 1;
    CtipoTexture* textureDiffuse = nullptr; // owned
    bool textureAttiva = false;
    int m_serieDocMat = 102;
    TipoMatOsp matOsp = OBJ;
    CTipoMaterialeOspRay* matOSP = nullptr;
    Documento* win = nullptr;

private:
    // The transparency colour's red level becomes the base colour's alpha.
    void applicaOpacita();
    bool stessoAspetto(const CTipoMateriale& other) const;
};
