/*
 * Fills the drawing's tables of layers, text styles and line types, and gives entities their line
 * type and weight. Order matters: addLinetypes creates a record for each line type of the document
 * and stores its name as a property on the CTipoLinea, and LinePulvak2DXF later reads that
 * property to find the record. Until then every index resolves to the continuous type.
 * ScriviLineaDWG brings these helpers together to write one finished line.
 */
#include "dbfiller.h"

#include <cmath>

#include "core/myformatter.h"
#include "core/tracce.h"
#include "document/documento.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "styles/ctipolinea.h"

namespace {
// The mode must be kForWrite when a record is to be added; looking a name up needs no more than
// reading.
OdDbSymbolTable* tabella(OdDbObjectId id, OdDb::OpenMode mode)
{
    return OdDbSymbolTable::safeCast(id.safeOpenObject(mode));
}
} // namespace

void DbFiller::impostaTipoLinea(OdDbEntity* entity, OdDbObjectId linetypeId)
{
    // If the id does not lead to a line type record, the entity keeps the line type it had.
    if (const auto* record = OdDbLinetypeTableRecord::cast(linetypeId.openObject()))
        entity->setLinetype(record->getName(), linetypeId);
}

OdDbObjectId DbFiller::addLayer(OdDbDatabase* db, const OdString& name, qint16 colorIndex,
                                const OdString& linetypeName)
{
    qCDebug(lcTraccia) << "nome layer" << name.toQString();
    OdDbSymbolTable* layers = tabella(db->getLayerTableId(), OdDb::kForWrite);
    auto layer = OdDbLayerTableRecord::createObject();
    layer->setName(name);
    layer->setColor(OdCmEntityColor::fromIndex(colorIndex));
    // The line type is found by name, so its record must be in the table before the layer is
    // added.
    OdDbObjectId linetype = tabella(db->getLinetypeTableId(), OdDb::kForRead)->getAt(linetypeName);
    // An erased record still has an id; it is replaced by a null one so that the layer does not
    // refer to it.
    if (linetype.isErased())
        linetype = OdDbObjectId();
    layer->setLinetypeObjectId(linetype);
    return layers->add(std::move(layer));
}

OdDbObjectId DbFiller::addStyle(OdDbDatabase* db, const OdString& styleName, double textSize, double xScale,
                                double priorSize, double obliquing, const OdString& fileName, bool isShapeFile,
                                const OdString& typeface, bool bold, bool italic, int charset, int pitchAndFamily)
{
    OdDbSymbolTable* styles = tabella(db->getTextStyleTableId(), OdDb::kForWrite);
    auto record = OdDbTextStyleTableRecord::createObject();
    OdDbTextStyleTableRecord* style = record.get();
    // Name and flags are set before the record enters the table, the rest afterwards through the
    // plain pointer, since record is given up by the move.
    style->setName(styleName);
    // Flag 1 of a style is a shape file.
    style->setFlags(isShapeFile ? (style->flags() | 1) : (style->flags() & ~1));
    const OdDbObjectId id = styles->add(std::move(record));
    style->setTextSize(textSize);
    style->setXScale(xScale);
    style->setPriorSize(priorSize);
    style->setObliquingAngle(obliquing);
    style->setFileName(fileName);
    // For a shape file this fixed value replaces the priorSize passed in.
    if (isShapeFile)
        style->setPriorSize(22.45);
    // Without a typeface the style rests on its file name alone, and bold, italic, charset and
    // pitch are ignored.
    if (!typeface.isEmpty())
        style->setFont(typeface, bold, italic, charset, pitchAndFamily);
    return id;
}

// The new record has no dashes yet. addLinetypes adds them through the id returned, or leaves the
// record as a solid line.
OdDbObjectId DbFiller::addLinetype(OdDbDatabase* db, const OdString& name, const OdString& comments)
{
    OdDbSymbolTable* linetypes = tabella(db->getLinetypeTableId(), OdDb::kForWrite);
    auto record = OdDbLinetypeTableRecord::createObject();
    OdDbLinetypeTableRecord* linetype = record.get();
    linetype->setName(name);
    const OdDbObjectId id = linetypes->add(std::move(record));
    linetype->setComments(comments);
    return id;
}

void DbFiller::addLinetypes(OdDbDatabase* db, Documento* window)
{
    // Converts pattern lengths to drawing units at the document's natural scale.
    const double s = window->gPOF.scalaNaturale * window->FormatLunghezza()->fattoreConversione();
    for (int i = 0; i < window->m_listTipoLinea.size(); ++i) {
        CTipoLinea* tipo = window->m_listTipoLinea.at(i);
        const QVector<qreal>& pattern = *tipo->dashPattern();
        const int n = pattern.size();
        QString nome;
        if (n > 0) {
            // The position in the list makes the name unique within the export, such as
            // Type_Line_3.
            nome = QStringLiteral("Type_Line_%1").arg(i);
            // This property is the one link between the document's line type and its record, so
            // the name stored must be the very one the record gets.
            tipo->setProperty("name", nome);
            const OdDbObjectId id = addLinetype(db, OdString(nome), OdString("_ _ _ _ _ _ _"));
            auto* record = OdDbLinetypeTableRecord::safeCast(id.safeOpenObject(OdDb::kForWrite));
            // The number of dashes has to be set before the single lengths, which are addressed by
            // position.
            record->setNumDashes(n);
            double lunghezza = 0;
            for (int j = 0; j < n; ++j) {
                // Qt's patterns alternate stroke and gap; in the drawing a gap is a negative
                // length. The pattern 4, 2 with s = 0.5 becomes 2 and -1, and its total length 3,
                // summed from absolute values.
                const double dash = (j % 2 == 0) ? s * pattern.at(j) : -(s * pattern.at(j));
                record->setDashLengthAt(j, dash);
                lunghezza += std::fabs(dash);
            }
            record->setIsScaledToFit(false);
            record->setPatternLength(lunghezza);
        } else {
            // An empty pattern also gets a record of its own, so each entry of the list can be
            // found by its name.
            nome = QStringLiteral("Continuous_%1").arg(i);
            tipo->setProperty("name", nome);
            addLinetype(db, OdString(nome), OdString("Solid Line"));
        }
        qCDebug(lcTraccia) << "nome" << nome;
    }
}

OdDbObjectId DbFiller::LinePulvak2DXF(Documento* window, const OdDbSymbolTable* linetypes, int index)
{
    const OdString continua("CONTINUOUS");
    OdString nome = continua;
    // Index 0 and any index outside the list mean the continuous type, as does an entry without a
    // stored name.
    if (index > 0 && index < window->m_listTipoLinea.size()) {
        const QString proprio = window->m_listTipoLinea.at(index)->property("name").toString();
        if (!proprio.isEmpty())
            nome = OdString(proprio);
    }
    OdDbObjectId id = linetypes->getAt(nome);
    // A line type without a record in this export is drawn continuous.
    if (id.isNull() || id.isErased())
        id = linetypes->getAt(continua);
    return id;
}

// Picks the DWG line weight for a width in millimetres. The weights are hundredths of a
// millimetre, so 0.25 is compared as 24.999 and gives 25, while 0.26 gives 30. The small deduction
// keeps a rounding error from pushing an exact width up to the next weight.
OdDb::LineWeight DbFiller::pesoDwg(double millimetres)
{
    // Must stay in ascending order, as the search takes the first weight that is large enough.
    static const OdDb::LineWeight pesi[] = {
        OdDb::kLnWt005, OdDb::kLnWt009, OdDb::kLnWt013, OdDb::kLnWt015, OdDb::kLnWt018, OdDb::kLnWt020,
        OdDb::kLnWt025, OdDb::kLnWt030, OdDb::kLnWt035, OdDb::kLnWt040, OdDb::kLnWt050, OdDb::kLnWt053,
        OdDb::kLnWt060, OdDb::kLnWt070, OdDb::kLnWt080, OdDb::kLnWt090, OdDb::kLnWt100, OdDb::kLnWt106,
        OdDb::kLnWt120, OdDb::kLnWt140, OdDb::kLnWt158, OdDb::kLnWt200};
    // A width equal to a weight keeps it; one between two takes the thicker.
    const double v = millimetres * 100 - 0.001;
    // Written as a negation so that a NaN ends here as well, along with zero and negative widths.
    if (!(v > 0))
        return OdDb::kLnWt000;
    for (OdDb::LineWeight peso : pesi) {
        if (peso >= v)
            return peso;
    }
    // Everything above 2.00 mm gets the thickest weight, 2.11 mm.
    return OdDb::kLnWt211;
}

void DbFiller::SetSpessoreDwg(OdDbEntity* entity, double millimetres)
{
    entity->setLineWeight(pesoDwg(millimetres));
}

// The end points are in drawing units already. The line returned belongs to the block; callers may
// go on setting its properties, as scriviSegmento does with the thickness, but must not delete it.
OdDbLine* DbFiller::ScriviLineaDWG(const OdGePoint3d& start, const OdGePoint3d& end, OdDbObjectId layerId,
                                   const OdCmColor& colour, OdDbObjectId linetypeId, double millimetres,
                                   OdDbBlockTableRecord* block)
{
    auto entity = OdDbLine::createObject();
    OdDbLine* line = entity.get();
    block->appendOdDbEntity(std::move(entity));
    line->setStartPoint(start);
    line->setEndPoint(end);
    // A colour of 0,0,0 goes out as index 7, so that black lines stay visible on a dark
    // background.
    if (colour.red() != 0 || colour.green() != 0 || colour.blue() != 0)
        line->setColor(colour);
    else
        line->setColorIndex(7);
    impostaTipoLinea(line, linetypeId);
    SetSpessoreDwg(line, millimetres);
    line->setLayer(layerId);
    return line;
}
