// The lights, texture lists and material table of an old document, and the
// pass that turns the numbers left on the elements into colours,
// materials and fills.
#include <QGraphicsItem>
#include <QLoggingCategory>
#include <QSet>
#include <QVector3D>
#include <QtMath>
#include <cmath>

#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "io/binaryinterpretsfile.h"
#include "io/risoluzionemateriali.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"

namespace {

// Bytes of one light as LeggiLuciMac takes them: 2 for the kind, 4 for the power, 6 for the
// colour, 1 flag, 3 skipped, 12 for the position, 4 skipped, 12 for the direction, 12 skipped and
// 4 for the half angle. Any change to that loop must keep this sum.
constexpr qint64 kRecordLuce = 60;
// 44 skipped bytes, at least one byte of name and the 4-byte size that LeggiListaTextureMAC reads
// for each entry.
constexpr qint64 kVoceTexture = 44 + 1 + 4;
// One entry of every column of the material table, and its tail.
constexpr qint64 kVoceMateriale = 6 + 6 + 31 + 2 + 7 + 4 + 4 + 6 + 4 + 4 + 6 + 42;
constexpr int kElementiPerEtichetta = 1000;

// Unique material names: a candidate takes "x" until no slot carries it.
// The names in use are counted, and each candidate remembers how many "x"
// its last check took, so equal names cost one look-up each.
class NomiMateriali
{
public:
    void aggiungi(const QString& name) { ++m_usati[name]; }
    // A name leaves the table only with its last holder, so one of many slots called "Materiale
    // base" can be renamed while the others still block that name. An unknown name is ignored.
    void togli(const QString& name)
    {
        auto it = m_usati.find(name);
        if (it == m_usati.end())
            return;
        if (--it.value() == 0) {
            m_usati.erase(it);
            // A name freed may end a run of "x" remembered.
            m_presi.clear();
        }
    }
    // With "Legno" in use the first call gives "Legnox" and remembers 2, so the next call starts
    // at "Legnoxx". The result is not registered here: the caller must pass it to aggiungi.
    QString unico(const QString& candidate)
    {
        int suffix = m_presi.value(candidate, 0);
        QString name = candidate + QString(suffix, QLatin1Char('x'));
        while (m_usati.contains(name)) {
            ++suffix;
            name.append(QLatin1Char('x'));
        }
        m_presi.insert(candidate, suffix + 1);
        return name;
    }

private:
    QHash<QString, int> m_usati;
    // Number of "x" from which the next search for a candidate starts. It holds only while no name
    // is freed, which is why togli empties it.
    QHash<QString, int> m_presi;
};

} // namespace

// Reads the ambient light, then n records of fixed size. A bad number sets m_guasto and ends the
// reading; lights made before that stay in m_luci.
void BinaryInterpretsFile::LeggiLuciMac()
{
    salta(2 + 2);
    const bool ambient = leggib();
    salta(1);
    const float intensity = leggif();
    const QRgb ambientColour = colore();
    const qint16 n = leggii();
    m_parametriMac.luci = n;
    // The count is tested before the loop makes any light, and nothing of the ambient light is
    // stored if the header fails.
    if (m_guasto || !qIsFinite(intensity) || !contaValida(n, kRecordLuce)) {
        m_guasto = true;
        return;
    }
    m_luceAmbiente.colore = ambientColour;
    // Older files may hold more than the slider shows: the most it shows.
    m_luceAmbiente.intensita = ambient ? qBound(0.0, double(intensity), 1.0) : 0.0;

    for (int i = 0; i < n && !m_guasto; ++i) {
        const short kind = leggii();
        const float power = leggif();
        const QRgb colour = colore();
        const bool on = leggib();
        salta(1 + 2);
        const float x = leggif();
        const float y = leggif();
        const float z = leggif();
        salta(2 + 2);
        const float dx = leggif();
        const float dy = leggif();
        const float dz = leggif();
        salta(4 + 4 + 4);
        const float halfAngle = leggif();
        qCDebug(lcTraccia) << "Tipo luce" << kind;
        if (m_guasto)
            break;
        // All eight numbers are checked before the light exists, so a damaged record never reaches
        // the setters or the angle formulas.
        const double values[] = {power, x, y, z, dx, dy, dz, halfAngle};
        for (double v : values)
            if (!StreamIO::misuraValida(v))
                m_guasto = true;
        if (m_guasto)
            break;
        // Kind 3 is a point light and 2 a directional one; every other value becomes a spot.
        const TipoLuce type = kind == 3 ? kPointLight : kind == 2 ? kDirectionLight : kSpotLight;
        auto* light = new CTipoLuceRec(type, nullptr);
        m_luci.append(light);
        // Geometry notices stay off while the light is set up, so setPos does not reach itemChange
        // with half the values in place. They come back as the last step.
        light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        light->setIntensity(power);
        light->setZParent(z);
        light->setAccesa(on);
        light->setLightColor(QColor::fromRgb(colour));
        light->setDirection(QVector3D(dx, dy, dz).normalized());
        // The plan's y runs the other way: an old position (3, 4) lands at (3, -4).
        light->setPos(x, -y);
        const float across = std::sqrt(dx * dx + dy * dy);
        // Elevation in degrees, positive when the light points down: dx 1, dy 0, dz -1 gives 45. A
        // vertical direction has across 0, which atan2 accepts and turns into 90.
        light->setAngoloVerticale(std::atan2(double(-dz), double(across)) * 57.29577951308232);
        // The old files turn the direction's y with the plan's, not as the
        // position's.
        light->setAngoloOrizzontale(double(std::atan2(dx, dy) * 57.29578f - 90.0f));
        // Half the cone in radians becomes the whole cone in degrees: 0.5 gives about 57.3.
        light->setAngolo(double(halfAngle * 2.0f * 57.29578f));
        light->setFlag(QGraphicsItem::ItemIsSelectable, true);
        light->setFlag(QGraphicsItem::ItemIsMovable, true);
        light->setMyDocument(m_mainWin);
        light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }
}

// Keeps nothing; it only moves the reading position past the list so that the next block starts in
// the right place.
void BinaryInterpretsFile::LeggiListaTextureMAC(short n)
{
    if (!contaValida(n, kVoceTexture))
        return;
    for (int i = 0; i < n && !m_guasto; ++i) {
        salta(8 + 8 + 8 + 1 + 1 + 8 + 8 + 2);
        leggiS();
        // Only a positive size is followed by data, with 50 more bytes. The sum is made in 64
        // bits, so a huge size cannot overflow it.
        const qint32 size = leggiLong();
        if (size > 0)
            salta(qint64(size) + 50);
    }
}

// The table is stored by columns, not by rows: each loop reads one field for all the materials, so
// the order of the loops is the order of the file.
void BinaryInterpretsFile::LeggiTuttiMaterialiMac(short n, QVector<tipoMapFill>* map)
{
    Q_UNUSED(map)
    m_coloriPreferiti.clear();
    m_nomiColoriPreferiti.clear();
    m_tabellaColori.clear();
    m_materiali.clear();
    // Entry 0 stays null and entry 1 is the neutral material, so row j of the file lives at index
    // j + 1.
    m_materiali.append(nullptr);
    CTipoMateriale* neutral = utility::materialeNeutro(m_mainWin);
    neutral->setParent(&m_deposito);
    m_materiali.append(neutral);

    salta(8 + 2);
    if (n > 0 && !contaValida(n, kVoceMateriale))
        return;
    const int count = qMax<int>(n, 0);
    m_tabellaColori.reserve(count);
    for (int j = 0; j < count && !m_guasto; ++j) {
        const QColor colour = QColor::fromRgb(colore());
        m_tabellaColori.append(colour);
        // Row 0 uses the neutral material, so only count - 1 new ones are needed: 3 rows give the
        // null entry, the neutral one and two more.
        if (j < count - 1) {
            auto* material = new CTipoMateriale(&m_deposito);
            material->nomeMateriale = tr("Materiale base");
            material->coloreMatRGB = colour;
            material->coloreSpeculareRGB = Qt::black;
            material->coloreTrasparenzaRGB = Qt::white;
            material->coefficienteAmbientale = 1.0;
            material->controlloSpeculare = 0.2;
            material->textureDiffuse = nullptr;
            material->textureAttiva = false;
            m_materiali.append(material);
        }
        if (m_creaColoriPreferiti)
            m_coloriPreferiti.append(colour);
    }
    // If the loop stopped early, m_materiali is shorter than count + 1 and slot(j) would run past
    // its end.
    if (m_guasto)
        return;
    const auto slot = [this](int j) { return m_materiali.at(j + 1); };
    for (int j = 0; j < count; ++j)
        slot(j)->coloreMatRGB = QColor::fromRgb(colore());

    NomiMateriali names;
    for (int k = 1; k < m_materiali.size(); ++k)
        names.aggiungi(m_materiali.at(k)->nomeMateriale);
    // Index in m_materiali of the slot whose name was read empty, or -1. It is renamed on the next
    // turn, so an empty name in the last row stays empty.
    int empty = -1;
    for (int j = 0; j < count && !m_guasto; ++j) {
        const QString read = LeggiStrAREF();
        // A name left empty is known as unknown from the next name on.
        if (empty > 0) {
            names.togli(QString());
            m_materiali.at(empty)->nomeMateriale = QStringLiteral("unknow");
            names.aggiungi(QStringLiteral("unknow"));
            empty = -1;
        }
        const QString name = names.unico(read);
        // The slot's provisional name is released only after unico has run, so a material read as
        // "Materiale base" still meets it and becomes "Materiale basex".
        names.togli(slot(j)->nomeMateriale);
        slot(j)->nomeMateriale = name;
        names.aggiungi(name);
        if (name.isEmpty())
            empty = j + 1;
        if (m_creaColoriPreferiti)
            m_nomiColoriPreferiti.append(name);
    }
    salta(qint64(count) * (2 + 7));
    for (int j = 0; j < count && !m_guasto; ++j) {
        // A number out of range does not stop the reading: the coefficient falls back to the
        // default given at creation. The specular column below does the same with 0.2.
        const float ambient = leggif();
        slot(j)->coefficienteAmbientale = StreamIO::misuraValida(ambient) ? double(ambient) : 1.0;
    }
    salta(qint64(count) * 4);
    for (int j = 0; j < count; ++j)
        slot(j)->coloreSpeculareRGB = QColor::fromRgb(colore());
    for (int j = 0; j < count && !m_guasto; ++j) {
        const float specular = leggif();
        slot(j)->controlloSpeculare = StreamIO::misuraValida(specular) ? double(specular) : 0.2;
    }
    salta(qint64(count) * 4);
    for (int j = 0; j < count && !m_guasto; ++j) {
        // Brings 16 bits down to 8: 65535 / 257 is 255 and 32896 / 257 is 128.
        const int alpha = leggiu() / 257;
        const int green = leggiu() / 257;
        const int blue = leggiu() / 257;
        QColor transparency(alpha, green, blue);
        slot(j)->coloreTrasparenzaRGB = transparency;
        // The first component of the transparency colour also serves as the opacity, both of the
        // material and of its entry in the colour table.
        slot(j)->coloreMatRGB.setAlpha(alpha);
        m_tabellaColori[j].setAlpha(alpha);
    }
    salta(qint64(count) * 42);
    // The table ends with a second copy of the row count. A mismatch only raises
    // m_materialiErrati; the reading goes on.
    const qint16 check = leggii();
    if (m_guasto)
        return;
    m_materialiErrati = check != n;
    qCDebug(lcTraccia) << (m_materialiErrati ? "Lettura materiali ERRATA" : "Lettura materiali OK");
}

void BinaryInterpretsFile::resolveMaterial(QVector<QColor>* colours, QVector<tipoMapFill>* map)
{
    Documento* w = m_mainWin;
    if (!w || !colours || !map)
        return;
    avanza(tr("Risolvi materiali"));
    RisoluzioneMateriali risoluzione(w, *colours, *map);

    QList<QGraphicsItem*> elements;
    QList<QGraphicsItem*> walk;
    for (CTipoLucRec* floor : qAsConst(w->mainHdl))
        walk.append(floor->childItems());
    // Walks the floors level by level. Children are queued even under an item that is not
    // Principal, and the list is complete before risolvi touches the first element.
    while (!walk.isEmpty()) {
        QGraphicsItem* item = walk.takeFirst();
        walk.append(item->childItems());
        if (ElementKinds::hasTrait(item, ElementKinds::Principal))
            elements.append(item);
    }
    // Lights on the overlay hang from no floor, so the walk above misses them.
    if (w->overlayLayer)
        for (CTipoLuceRec* light : qAsConst(m_luci))
            if (light->parentItem() == w->overlayLayer)
                elements.append(light);

    const int total = elements.size();
    for (int i = 0; i < total; ++i) {
        if (i % kElementiPerEtichetta == 0)
            avanza(tr("Elemento %1 di %2").arg(i).arg(total));
        risoluzione.risolvi(elements.at(i));
    }

    for (CTipoDiagonaleFill* lines : qAsConst(w->diagonaleFill))
        for (CTipoTratteggioDiagonale* family : qAsConst(lines->diag))
            risoluzione.colore(qAbs(family->colore.red()), family->colore);
    // Tile drawings belong to no floor either. Their segments carry the colour number in data(0),
    // and a number that finds no colour leaves the segment as it is.
    for (CTipoTasselloFill* tile : qAsConst(w->tasselloFill)) {
        auto* object = dynamic_cast<CTipoObjRec*>(tile->oggetto);
        if (!object)
            continue;
        const QList<QGraphicsItem*> children = object->childItems();
        for (QGraphicsItem* child : children) {
            QColor c;
            if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child)) {
                if (risoluzione.colore(qAbs(seg->data(0).toInt()), c))
                    seg->setColorItem(c);
            } else {
                qCDebug(lcTraccia) << "Seg null" << child->type();
            }
        }
    }
}
