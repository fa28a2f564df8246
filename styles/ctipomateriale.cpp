#include "styles/ctipomateriale.h"

#include <cmath>

#include "document/documento.h"
#include "core/streamio.h"
#include "styles/ctipomaterialeospray.h"
#include "styles/ctipotexture.h"

namespace {

constexpr qint32 kSerieMateriale = 102;
constexpr qint32 kSerieMaterialeVersione25 = 101;

bool textureUguali(CtipoTexture* a, CtipoTexture* b)
{
    if (!a || !b)
        return !a && !b;
    return *a == *b;
}

} // namespace

CTipoMateriale::CTipoMateriale(QObject* parent)
    : QObject(parent)
    , win(Documento::di(parent))
{
}

CTipoMateriale::~CTipoMateriale()
{
    delete textureDiffuse;
}

bool CTipoMateriale::quasiUguali(qreal a, qreal b)
{
    return std::fabs(a - b) * 1e12 <= qMin(std::fabs(a), std::fabs(b));
}

void CTipoMateriale::applicaOpacita()
{
    const int alpha = coloreTrasparenzaRGB.red();
    coloreMatRGB.setAlpha(alpha);
    coloreTrasparenzaRGB = QColor(alpha, alpha, alpha);
}

void CTipoMateriale::serialize(QDataStream& out)
{
    const qint32 series = win && win->salvaVersione25 ? kSerieMaterialeVersione25 : kSerieMateriale;
    out << series << coloreMatRGB << coloreSpeculareRGB << coloreTrasparenzaRGB << nomeMateriale
        << double(coefficienteAmbientale) << double(controlloSpeculare);
    if (!textureDiffuse)
        textureAttiva = false;
    out << textureAttiva;
    if (textureAttiva)
        textureDiffuse->serialize(out);
    if (series < kSerieMateriale)
        return;

    out << qint32(matOsp);
    if (matOsp < METAL || matOsp > THINGLASS)
        return;
    // The record keeps its shape: without a set of its kind the material
    // writes that kind's defaults.
    CTipoMaterialeOspRay* values = CTipoMaterialeOspRay::NewMaterialeOSP(matOsp);
    if (matOSP)
        *values = *matOSP;
    values->serialize(out);
    delete values;
}

void CTipoMateriale::deserialize(QDataStream& in)
{
    qint32 series = kSerieMateriale;
    in >> series;
    if (!StreamIO::readColor(in, coloreMatRGB) || !StreamIO::readColor(in, coloreSpeculareRGB)
        || !StreamIO::readColor(in, coloreTrasparenzaRGB))
        return;
    m_serieDocMat = series;
    applicaOpacita();
    double ambient = 1;
    double specular = 1;
    in >> nomeMateriale >> ambient >> specular >> textureAttiva;
    coefficienteAmbientale = ambient;
    controlloSpeculare = specular;
    delete textureDiffuse;
    textureDiffuse = nullptr;
    if (textureAttiva) {
        textureDiffuse = new CtipoTexture(series, this);
        textureDiffuse->deserialize(in);
    }
    if (series < kSerieMateriale || in.status() != QDataStream::Ok)
        return;

    qint32 kind = OBJ;
    in >> kind;
    // A photoreal kind this program does not know is the plain one.
    matOsp = kind >= OBJ && kind <= PRINCIPLED ? TipoMatOsp(kind) : OBJ;
    // Sets made here belong to the material.
    matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(matOsp, this);
    if (matOSP)
        matOSP->deserialize(in);
}

QDataStream& operator<<(QDataStream& out, CTipoMateriale& material)
{
    material.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoMateriale& material)
{
    material.deserialize(in);
    return in;
}

bool CTipoMateriale::stessoAspetto(const CTipoMateriale& other) const
{
    return coloreMatRGB == other.coloreMatRGB && coloreSpeculareRGB == other.coloreSpeculareRGB
           && coloreTrasparenzaRGB == other.coloreTrasparenzaRGB
           && quasiUguali(controlloSpeculare, other.controlloSpeculare)
           && quasiUguali(coefficienteAmbientale, other.coefficienteAmbientale)
           && textureAttiva == other.textureAttiva && textureUguali(textureDiffuse, other.textureDiffuse);
}

bool operator==(CTipoMateriale& a, CTipoMateriale& b)
{
    return a.nomeMateriale == b.nomeMateriale && a.stessoAspetto(b);
}

int CTipoMateriale::indexOf(QVector<CTipoMateriale*>& list)
{
    for (int i = 1; i < list.size(); ++i) {
        CTipoMateriale* entry = list.at(i);
        if (!entry)
            continue;
        if (*this == *entry)
            return i;
        if (entry->nomeMateriale.contains(nomeMateriale) && stessoAspetto(*entry))
            return i;
    }
    const int index = list.size();
    list.append(this);

    // Entries named Legno and Legno_1 make an unmatched Legno into Legno_2.
    if (list.size() >= 3) {
        const QString start = nomeMateriale;
        QString candidate = start;
        int n = 0;
        bool matched = true;
        while (matched) {
            matched = false;
            for (int i = 1; i < index; ++i) {
                if (list.at(i) && list.at(i)->nomeMateriale == candidate) {
                    candidate = start + QStringLiteral("_") + QString::number(++n);
                    matched = true;
                }
            }
        }
        nomeMateriale = candidate;
    }
    return index;
}
