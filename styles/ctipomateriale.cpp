/*
 * Copies, compares, stores and merges materials. Reading fills a fresh material from a record that
 * opens with a series number; indexOf then finds a matching entry in the list or adds the material
 * under a free name. Opacity lives in two fields that setOpacita keeps in step, and both reading
 * and assignment pass through it. One routine writes the photoreal part, and its bytes also serve
 * comparison and hashing.
 */
#include "styles/ctipomateriale.h"

#include <cmath>

#include <QSet>

#include "document/documento.h"
#include "core/streamio.h"
#include "styles/ctipomaterialeospray.h"
#include "styles/ctipotexture.h"
#include "styles/indicemateriali.h"

namespace {

// Series 102 ends with the photoreal part, 101 stops after the texture; the writer uses 101 only
// when the document's salvaVersione25 is set.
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

// A null source leaves the defaults. setOpacita is not called here, so the base colour keeps its
// alpha even where it disagrees with the transparency colour.
CTipoMateriale::CTipoMateriale(CTipoMateriale* source, QObject* parent)
    : QObject(parent)
    , win(Documento::di(parent))
{
    if (!source)
        return;
    coloreMatRGB = source->coloreMatRGB;
    coloreSpeculareRGB = source->coloreSpeculareRGB;
    coloreTrasparenzaRGB = source->coloreTrasparenzaRGB;
    nomeMateriale = source->nomeMateriale;
    coefficienteAmbientale = source->coefficienteAmbientale;
    controlloSpeculare = source->controlloSpeculare;
    if (source->textureDiffuse)
        textureDiffuse = new CtipoTexture(source->textureDiffuse, this);
    textureAttiva = source->textureAttiva;
    copiaParametri(*source);
}

CTipoMateriale::~CTipoMateriale()
{
    delete textureDiffuse;
}

CTipoMateriale& CTipoMateriale::operator=(const CTipoMateriale& other)
{
    // Without this test the texture would be deleted below before it could be copied.
    if (&other == this)
        return *this;
    m_serieDocMat = other.m_serieDocMat;
    coloreMatRGB = other.coloreMatRGB;
    coloreSpeculareRGB = other.coloreSpeculareRGB;
    coloreTrasparenzaRGB = other.coloreTrasparenzaRGB;
    // The stored transparency colour's red level is the opacity.
    setOpacita(coloreTrasparenzaRGB.red());
    nomeMateriale = other.nomeMateriale;
    coefficienteAmbientale = other.coefficienteAmbientale;
    controlloSpeculare = other.controlloSpeculare;
    delete textureDiffuse;
    textureDiffuse = nullptr;
    // A source flagged on without a texture has none to give.
    if (other.textureAttiva && other.textureDiffuse)
        textureDiffuse = new CtipoTexture(other.textureDiffuse, this);
    textureAttiva = other.textureAttiva;
    copiaParametri(other);
    return *this;
}

void CTipoMateriale::copiaParametri(const CTipoMateriale& source)
{
    // The copy is made before the old set goes, so it holds even if both materials point at the
    // same set.
    CTipoMaterialeOspRay* set = CTipoMaterialeOspRay::copiaPer(source.matOsp, source.matOSP, this);
    // Sets this material made are its own; the material dialog's stay its.
    if (matOSP && matOSP->parent() == this)
        delete matOSP;
    matOsp = source.matOsp;
    matOSP = set;
}

// The difference may be at most one part in 1e12 of the smaller magnitude: 1 and 1 + 1e-13 give
// about 0.1 <= 1 and match, 1 and 1.001 give about 1e9 and do not.
bool CTipoMateriale::quasiUguali(qreal a, qreal b)
{
    return std::fabs(a - b) * 1e12 <= qMin(std::fabs(a), std::fabs(b));
}

// Values outside 0 to 255 are clamped. Alpha 128 also makes the transparency colour (128, 128,
// 128), whose red level brings 128 back at the next reading.
void CTipoMateriale::setOpacita(int alpha)
{
    alpha = qBound(0, alpha, 255);
    coloreMatRGB.setAlpha(alpha);
    coloreTrasparenzaRGB = QColor(alpha, alpha, alpha);
}

void CTipoMateriale::serialize(QDataStream& out)
{
    const qint32 series = win && win->salvaVersione25 ? kSerieMaterialeVersione25 : kSerieMateriale;
    out << series << coloreMatRGB << coloreSpeculareRGB << coloreTrasparenzaRGB << nomeMateriale
        << double(coefficienteAmbientale) << double(controlloSpeculare);
    // The flag tells the reader whether a texture record follows, so it must be false when there
    // is none; saving can thus change the material itself.
    if (!textureDiffuse)
        textureAttiva = false;
    out << textureAttiva;
    if (textureAttiva)
        textureDiffuse->serialize(out);
    if (series < kSerieMateriale)
        return;

    scriviFotoreale(out);
}

void CTipoMateriale::scriviFotoreale(QDataStream& out) const
{
    out << qint32(matOsp);
    // Kinds outside this range store the kind alone, and the reader makes no set for them.
    if (matOsp < METAL || matOsp > THINGLASS)
        return;
    // The record keeps its shape: without a set of its kind the material
    // writes that kind's defaults.
    CTipoMaterialeOspRay* values = CTipoMaterialeOspRay::copiaPer(matOsp, matOSP);
    values->serialize(out);
    delete values;
}

QByteArray CTipoMateriale::recordFotoreale() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    scriviFotoreale(out);
    return bytes;
}

void CTipoMateriale::scriviNessunMateriale(QDataStream& out, const Documento* win)
{
    // The form of a fresh material as it has always been written, whatever
    // a new material's defaults become.
    const bool older = win && win->salvaVersione25;
    // The fields must keep the order of serialize, since deserialize reads this record too.
    out << (older ? kSerieMaterialeVersione25 : kSerieMateriale) << QColor(Qt::black) << QColor(Qt::black)
        << QColor(Qt::black) << QStringLiteral("materiale") << 1.0 << 1.0 << false;
    if (!older)
        out << qint32(OBJ);
}

// The empty record arrives with an opaque black base colour and a black transparency colour;
// setOpacita(0) then clears the alpha, hence rgba() == 0 next to m_baseLettaOpaca. A black
// material saved after such a reading goes out with alpha 0, so the next reading finds
// m_baseLettaOpaca false and counts it as a real one.
bool CTipoMateriale::eNessunMateriale() const
{
    return m_baseLettaOpaca && coloreMatRGB.rgba() == 0 && coloreSpeculareRGB.rgba() == QColor(Qt::black).rgba()
           && coloreTrasparenzaRGB.rgba() == QColor(Qt::black).rgba() && nomeMateriale == QLatin1String("materiale")
           && coefficienteAmbientale == 1.0 && controlloSpeculare == 1.0 && !textureAttiva && !textureDiffuse
           && matOsp == OBJ && !matOSP;
}

void CTipoMateriale::deserialize(QDataStream& in)
{
    qint32 series = kSerieMateriale;
    in >> series;
    if (!StreamIO::readColor(in, coloreMatRGB) || !StreamIO::readColor(in, coloreSpeculareRGB)
        || !StreamIO::readColor(in, coloreTrasparenzaRGB))
        return;
    // Noted before setOpacita overwrites the alpha that came from the record.
    m_baseLettaOpaca = coloreMatRGB.alpha() == 255;
    m_serieDocMat = series;
    // The stored transparency colour's red level is the opacity.
    setOpacita(coloreTrasparenzaRGB.red());
    // Read into locals, so a failed check leaves the coefficients as they were.
    double ambient = 1;
    double specular = 1;
    in >> nomeMateriale >> ambient >> specular >> textureAttiva;
    // A coefficient that is no number equals no other, itself included: the
    // material would be added again at every reading.
    if (in.status() != QDataStream::Ok
        || !StreamIO::verificaMisure(in, StreamIO::misuraValida(ambient) && StreamIO::misuraValida(specular), nomeMateriale))
        return;
    coefficienteAmbientale = ambient;
    controlloSpeculare = specular;
    delete textureDiffuse;
    textureDiffuse = nullptr;
    if (textureAttiva) {
        textureDiffuse = new CtipoTexture(series, this);
        textureDiffuse->deserialize(in);
    }
    // A 101 record ends here; reading on would consume bytes of whatever follows the material.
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

bool CTipoMateriale::stessoDipinto(const CTipoMateriale& other) const
{
    if (!stessoAspetto(other) || matOsp != other.matOsp)
        return false;
    // stessoAspetto has already made sure that both have a texture or neither has.
    if (textureDiffuse && other.textureDiffuse && !textureDiffuse->stessaImmagine(*other.textureDiffuse))
        return false;
    return recordFotoreale() == other.recordFotoreale();
}

// The coefficients must stay out: two values that quasiUguali accepts can differ in their bits and
// would hash apart. A field added here has to be one that stessoDipinto compares exactly.
uint CTipoMateriale::chiaveDipinto() const
{
    uint h = qHash(coloreMatRGB.rgba());
    h = h * 31 + qHash(coloreSpeculareRGB.rgba());
    h = h * 31 + qHash(coloreTrasparenzaRGB.rgba());
    // Flag and presence make one number from 0 to 3, as the three texture switches below make one
    // from 0 to 7: ripetiX and proporzioni alone give 4 + 1 = 5.
    h = h * 31 + uint(textureAttiva) * 2 + uint(textureDiffuse != nullptr);
    if (textureDiffuse) {
        h = h * 31 + qHash(textureDiffuse->nomeTexture);
        h = h * 31 + uint(textureDiffuse->ripetiX) * 4 + uint(textureDiffuse->ripetiY) * 2
            + uint(textureDiffuse->proporzioni);
        h = h * 31 + qHash(textureDiffuse->hashImmagine());
    }
    return h * 31 + qHash(recordFotoreale());
}

bool operator==(CTipoMateriale& a, CTipoMateriale& b)
{
    return a.nomeMateriale == b.nomeMateriale && a.stessoAspetto(b);
}

int CTipoMateriale::indexOf(QVector<CTipoMateriale*>& list, IndiceMateriali* lookup)
{
    // An equal entry has the same name, which contains this one's: one
    // test finds both the equal and the matching entry.
    if (lookup && !lookup->su(list))
        lookup = nullptr;
    if (lookup) {
        const int found = lookup->trova(*this);
        if (found > 0)
            return found;
    } else {
        for (int i = 1; i < list.size(); ++i) {
            const CTipoMateriale* entry = list.at(i);
            // Testing with contains lets a material renamed at an earlier merge be found again: an
            // entry Legno_1 matches an incoming Legno painted alike.
            if (entry && entry->nomeMateriale.contains(nomeMateriale) && stessoDipinto(*entry))
                return i;
        }
    }

    // The first of Legno, Legno_1, Legno_2 ... that no entry has: entries
    // named Legno and Legno_1 make an unmatched Legno into Legno_2.
    QSet<QString> names;
    if (!lookup) {
        for (int i = 1; i < list.size(); ++i) {
            if (list.at(i))
                names.insert(list.at(i)->nomeMateriale);
        }
    }
    auto used = [&](const QString& name) { return lookup ? lookup->nomeUsato(name) : names.contains(name); };
    const QString start = nomeMateriale;
    int n = 0;
    // Suffixes go on start, not on the last trial, so they do not pile up into Legno_1_2.
    while (used(nomeMateriale))
        nomeMateriale = start + QStringLiteral("_") + QString::number(++n);
    // The list now holds this very object, so a caller may delete the material only when the entry
    // at the returned index is another one.
    list.append(this);
    return list.size() - 1;
}
