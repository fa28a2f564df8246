#pragma once

#include <QColor>
#include <QDataStream>
#include <QObject>
#include <QString>
#include <QVector>

#include "core/globaliunit.h"

class CTipoMaterialeOspRay;
class IndiceMateriali;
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
    // A deep copy: colours as they are, texture whenever the source has
    // one, kind and parameter set; the copy has the current series.
    CTipoMateriale(CTipoMateriale* source, QObject* parent);
    ~CTipoMateriale() override;
    // Takes the series and the opacity rule; the texture only when the
    // source has one switched on.
    CTipoMateriale& operator=(const CTipoMateriale& other);

    void serialize(QDataStream& out);
    // Meant for a freshly made material.
    void deserialize(QDataStream& in);

    friend QDataStream& operator<<(QDataStream& out, CTipoMateriale& material);
    friend QDataStream& operator>>(QDataStream& in, CTipoMateriale& material);
    // Colours, name, coefficients, texture flag and texture; the photoreal
    // part and the series take no part.
    friend bool operator==(CTipoMateriale& a, CTipoMateriale& b);

    // The slot of an equal (or matching) entry from slot 1 on; otherwise
    // the list takes this very material, under a name made unique. Through
    // lookup when it is one over list.
    int indexOf(QVector<CTipoMateriale*>& list, IndiceMateriali* lookup = nullptr);
    // What merging compares beyond the name: also the texture's image and
    // the photoreal kind and parameters.
    bool stessoDipinto(const CTipoMateriale& other) const;
    // A hash of the fields stessoDipinto compares exactly (not the name,
    // not the coefficients): equal for materials painted alike.
    uint chiaveDipinto() const;
    // The photoreal part as the record carries it: kind, then the values
    // of kinds 1 to 4 (the kind's defaults when the set is missing).
    QByteArray recordFotoreale() const;

    // The record a stratum without a material carries, and its test on a
    // material read back: the record's base colour is opaque, while one
    // read from a file is written with the alpha its reader gave it, so a
    // library material that looks like a fresh one is not taken for none.
    static void scriviNessunMateriale(QDataStream& out, const Documento* win);
    bool eNessunMateriale() const;
    bool isValid() const { return textureDiffuse && textureAttiva; }

    // How much of what stands behind the surface it hides, 0 to 1: the base
    // colour's alpha, which reading and assignment take from the stored
    // transparency colour. Every view and export reads it here.
    qreal opacita() const { return coloreMatRGB.alphaF(); }
    // Gives both fields the opacity alpha (0 to 255): the base colour's
    // alpha and the grey transparency colour the record stores it in.
    void setOpacita(int alpha);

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
    bool m_baseLettaOpaca = false;

    bool stessoAspetto(const CTipoMateriale& other) const;
    void copiaParametri(const CTipoMateriale& source);
    void scriviFotoreale(QDataStream& out) const;
};
