// Pens, colours, line types, weights and lengths of the converted entities.
#include <QColor>
#include <QHash>
#include <QPen>

#include "contestoconversione.h"
#include "core/utility.h"
#include "document/documento.h"
#include "exprotocolextension.h"
#include "platform/dwgkit/oddbdatabase.h"

namespace {
// Whether name is word, given in capitals, in any case. Asked of each
// entity: no copy in capitals is made for it.
bool nomeE(const OdString& name, const char* word)
{
    const std::u32string& text = name.ucs4();
    std::size_t i = 0;
    for (; word[i]; ++i) {
        if (i == text.size())
            return false;
        const char32_t c = text[i];
        if (c != char32_t(word[i]) && c != char32_t(word[i] - 'A' + 'a'))
            return false;
    }
    return i == text.size();
}

QColor rgb(quint8 r, quint8 g, quint8 b)
{
    QColor c;
    c.setRgb(r, g, b);
    return c;
}

QColor tavolozza(int index)
{
    const quint32 v = OdCmEntityColor::mLUT[qBound(0, index, 255)];
    return rgb(quint8(v >> 16), quint8(v >> 8), quint8(v));
}

QColor semplice(const OdCmColor& color)
{
    if (color.isByACI())
        return tavolozza(color.colorIndex());
    if (color.isByColor())
        return rgb(color.red(), color.green(), color.blue());
    return rgb(0, 0, 0);
}

OdDbLayerTableRecord* layerDi(OdDbEntity* entity)
{
    auto* layer = OdDbLayerTableRecord::cast(entity->layerId().safeOpenObject());
    if (!layer)
        throw OdError(eNotThatKindOfClass);
    return layer;
}

bool perLayer(const OdCmEntityColor& c)
{
    return c.isByLayer() || (c.isByACI() && c.colorIndex() == OdCmEntityColor::kACIbyLayer);
}

bool perBlocco(const OdCmEntityColor& c)
{
    return c.isByBlock() || (c.isByACI() && c.colorIndex() == OdCmEntityColor::kACIbyBlock);
}

// Steps 1 to 5 of the resolution, white left as it is.
QColor risolto(OdDbEntity* entity, const OdCmEntityColor& color, const OdCmColor& blockColor)
{
    if (perLayer(color))
        return semplice(layerDi(entity)->color());
    if (perBlocco(color)) {
        if (blockColor.isByBlock())
            return rgb(0, 0, 0);
        if (blockColor.isByLayer())
            return semplice(layerDi(entity)->color());
        return semplice(blockColor);
    }
    if (color.isByColor())
        return rgb(color.red(), color.green(), color.blue());
    if (color.isByACI())
        return tavolozza(color.colorIndex());
    return rgb(0, 0, 0);
}

bool bianco(const QColor& c)
{
    return c.alpha() == 255 && c.red() == 255 && c.green() == 255 && c.blue() == 255;
}

int pesoPredefinito(OdDbEntity* entity)
{
    OdDbDatabase* db = entity->database();
    const int w = db ? int(db->getLWDEFAULT()) : int(OdDb::kLnWt025);
    // A default that names itself again is the kit's 0.25 mm.
    return w < 0 ? int(OdDb::kLnWt025) : w;
}

int indice(int weight, Documento* window)
{
    return utility::indexFromMM(weight / 100.0, window ? &window->m_listSpessorePenne : nullptr, 0.01);
}

int pesoDelLayer(OdDbEntity* entity)
{
    const int w = int(layerDi(entity)->lineWeight());
    return w == OdDb::kLnWtByLwDefault ? pesoPredefinito(entity) : w;
}
} // namespace

double UMToCm(const double& length, const ContestoConversione& contesto)
{
    return length * contesto.scala;
}

QPointF PointUMToCm(const QPointF& p, const ContestoConversione& contesto)
{
    return QPointF(p.x() * contesto.scala, p.y() * contesto.scala);
}

QPointF PointUMToCm(double x, double y, const ContestoConversione& contesto)
{
    return QPointF(x * contesto.scala, y * contesto.scala);
}

int setPenLine(const OdString& name)
{
    static const QHash<QString, int> tipi = [] {
        QHash<QString, int> t;
        for (const char* n : {"HIDDEN", "NASCOSTA"})
            t.insert(QLatin1String(n), 4);
        for (const char* n : {"DASHED", "DASH1", "DASH2", "DASH3", "TRATTEGGIATA", "TRATTEGGIATA2", "TRATTEGGIATAX2"})
            t.insert(QLatin1String(n), 2);
        for (const char* n : {"DASHDOT", "DOTTED", "PUNTOLINEA", "TRATTOPUNTO", "TRATTOPUNTO2", "TRATTOPUNTOX2",
                              "PUNTO", "PUNTO2", "PUNTOX2"})
            t.insert(QLatin1String(n), 1);
        for (const char* n : {"PHANTOM", "FANTASMA", "FANTASMA2", "FANTASMAX2"})
            t.insert(QLatin1String(n), 3);
        for (const char* n : {"DIVIDI", "DIVIDI2", "DIVIDIX2", "DIVIDE", "DIVIDE2", "DIVIDEX2"})
            t.insert(QLatin1String(n), 5);
        return t;
    }();
    return tipi.value(name.toQString(), 0);
}

OdString OdDbSymUtil::getSymbolName(const OdDbObjectId& id)
{
    auto* record = OdDbSymbolTableRecord::cast(id.openObject(OdDb::kForRead, true));
    return record ? record->getName() : OdString();
}

int setPenFromLinetype(OdDbEntity* entity, const OdString& blockLineType)
{
    const auto delLayer = [entity] {
        return setPenLine(OdDbSymUtil::getSymbolName(layerDi(entity)->linetypeObjectId()));
    };
    const OdString nome = entity->linetype();
    if (nomeE(nome, "BYLAYER"))
        return delLayer();
    if (!nomeE(nome, "BYBLOCK"))
        return setPenLine(nome.makeUpper());
    if (nomeE(blockLineType, "BYBLOCK"))
        return 0;
    if (nomeE(blockLineType, "BYLAYER"))
        return delLayer();
    return setPenLine(blockLineType.makeUpper());
}

void setPenColor(QPen* pen, const OdCmColor& color)
{
    pen->setColor(semplice(color));
}

void setQColor(QColor& result, const OdCmColor& color)
{
    result = semplice(color);
}

void setQColorFromColor(OdDbEntity* entity, const OdCmEntityColor& color, QColor& result, const OdCmColor& blockColor)
{
    result = risolto(entity, color, blockColor);
    if (bianco(result))
        result = rgb(0, 0, 0);
}

void setPenFromColor(OdDbEntity* entity, QPen* pen, const OdCmColor& blockColor)
{
    QColor c = risolto(entity, entity->color().entityColor(), blockColor);
    if (bianco(c))
        c = rgb(0, 0, 0);
    pen->setColor(c);
    pen->setCapStyle(Qt::RoundCap);
    pen->setCosmetic(true);
}

QColor getOdCmColor(OdDbEntity* entity)
{
    const OdCmEntityColor c = entity->color().entityColor();
    if (perLayer(c)) {
        const OdCmColor l = layerDi(entity)->color();
        return rgb(l.red(), l.green(), l.blue());
    }
    if (perBlocco(c))
        return QColor();
    if (c.isByColor())
        return rgb(c.red(), c.green(), c.blue());
    if (c.isByACI())
        return tavolozza(c.colorIndex());
    return rgb(0, 0, 0);
}

int setPenLineW(OdDbEntity* entity, OdDb::LineWeight weight, Documento* window)
{
    const int w = weight == OdDb::kLnWtByLwDefault ? pesoPredefinito(entity) : int(weight);
    return indice(w, window);
}

int setPenFromLineWeight(OdDbEntity* entity, OdDb::LineWeight blockWeight, Documento* window)
{
    const int w = int(entity->lineWeight());
    int peso = w;
    if (w == OdDb::kLnWtByLwDefault) {
        peso = pesoPredefinito(entity);
    } else if (w == OdDb::kLnWtByLayer) {
        peso = pesoDelLayer(entity);
    } else if (w == OdDb::kLnWtByBlock) {
        if (blockWeight == OdDb::kLnWtByLwDefault)
            peso = pesoPredefinito(entity);
        else if (blockWeight == OdDb::kLnWtByBlock)
            return 1;
        else if (blockWeight == OdDb::kLnWtByLayer)
            peso = pesoDelLayer(entity);
        else
            peso = int(blockWeight);
    }
    return indice(peso, window);
}
