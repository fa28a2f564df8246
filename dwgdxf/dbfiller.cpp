/*
 * Runs a 2D drawing export from setup to final extents, and chooses which elements are handed on.
 * fillDatabase resets the counters and origin, sets the extents, makes the line types and text
 * style, then starts one of three walks over a floor's children. Each walk first sets the export
 * layer, and the sheet walk also sets the origin and unit factor, because exportGraphicElement
 * gets none of these as arguments. The formatter's factor and the natural scale belong to the
 * document and are changed only for the duration of the call.
 */
#include "dbfiller.h"

#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/figlielemento.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "scene/scene.h"

namespace {
OdDbBlockTableRecord* bloccoPerScrivere(OdDbObjectId id)
{
    return OdDbBlockTableRecord::safeCast(id.safeOpenObject(OdDb::kForWrite));
}
} // namespace

// A list of layouts takes precedence over docfa. With docfa but no floor the cadastral walk still
// runs, making its layers and writing no element, while the extents come from the current floor.
void DbFiller::fillDatabase(OdDbDatabase* db, const QVector<layoutLayer>* layouts, Documento* window,
                            const QString& fileName, bool docfa, CTipoLucRec* docfaFloor, const QString& ext)
{
    qCDebug(lcTraccia) << "Populating the database...";
    // Whatever happens in the walk, the user's unit and scale come back.
    MyFormatter* formatter = window->FormatLunghezza();
    const double fattore = formatter->fattoreConversione();
    const qreal scala = window->gPOF.scalaNaturale;
    const auto ripristina = qScopeGuard([&] {
        formatter->setFattoreConversione(fattore);
        window->gPOF.scalaNaturale = scala;
    });
    m_immaginiEsportate = 0;
    m_immaginiNonScritte = 0;
    // puntoEsportato adds the origin, and the sheet walk leaves its last placement there, so it
    // must be zero before the extents are computed.
    m_exportOriginX = 0;
    m_exportOriginY = 0;

    // The extents through the export transform, so that they agree with the
    // entities; elements give their bare geometry while the scene creates.
    const bool catastale = docfa && docfaFloor;
    OdGePoint3d extMin = db->getEXTMIN(), extMax = db->getEXTMAX();
    if (!catastale) {
        Scene* scene = window->scene();
        const bool creava = scene && scene->stocreandoOggetto();
        if (scene)
            scene->setStocreandoOggetto(true);
        // This guard ends with the enclosing block, so the walks below find the scene's flag as it
        // was before the call.
        const auto finito = qScopeGuard([&] {
            if (scene)
                scene->setStocreandoOggetto(creava);
        });
        QRectF r;
        if (layouts)
            r = window->gPOG.areaLavoro;
        else if (CTipoLucRec* floor = window->currentLayer())
            r = FigliElemento::areaFigliSenzaManiglie(floor);
        // Y is flipped on export, so the scene's bottom edge gives the minimum: with a factor of
        // 0.01, a top of 0 and a bottom of 300 become 0 and -3.
        extMin = puntoEsportato(window, QPointF(r.left(), r.bottom()));
        extMax = puntoEsportato(window, QPointF(r.right(), r.top()));
        db->setEXTMIN(extMin);
        db->setEXTMAX(extMax);
    }

    addLinetypes(db, window);
    const float scalaCatastale = docfaFloor ? docfaFloor->data(0).toFloat() : 0.f;
    if (catastale)
        window->gPOF.scalaNaturale = scalaCatastale;

    // A text size of 0 fixes no height in the style, which leaves it to each text.
    m_textStyleId = addStyle(db, OdString("OdaTtfStyle"), 0, 1, 0.2, 0, OdString("VERDANA.TTF"), false,
                             OdString("Verdana"), false, false, 0, 34);

    OdDbBlockTableRecord* model = bloccoPerScrivere(db->getModelSpaceId());
    m_exportOriginX = 0;
    m_exportOriginY = 0;
    if (layouts)
        percorsoFogli(db, *layouts, window, model, fileName, ext);
    else if (docfa)
        percorsoCatastale(db, window, docfaFloor, model, fileName, ext);
    else
        percorsoPianta(db, window, model, fileName, ext);

    // The kit's zoom also measures the entities; the header keeps the
    // extents above.
    db->zoomExtents();
    db->setEXTMIN(extMin);
    db->setEXTMAX(extMax);
    qCDebug(lcTraccia) << "End Populating";
}

void DbFiller::percorsoFogli(OdDbDatabase* db, const QVector<layoutLayer>& layouts, Documento* window,
                             OdDbBlockTableRecord* model, const QString& fileName, const QString& ext)
{
    MyFormatter* formatter = window->FormatLunghezza();
    for (int i = 0; i < layouts.size(); ++i) {
        const layoutLayer& placed = layouts.at(i);
        CTipoLucRec* floor = window->mainHdl.value(placed.indexLayer, nullptr);
        if (!floor)
            throw OdError(eInvalidIndex);
        // The origin's y is negated because the export computes origin y - y: a sheet placed at y
        // 500 gives -500, and an element at y 20 lands at -520 times the factor, below the x axis
        // like the rest.
        m_exportOriginX = placed.position.x();
        m_exportOriginY = -placed.position.y();
        QString nome = utility::removeSpecialCharacters(floor->getNomeLuc());
        if (nome.isEmpty())
            nome = QStringLiteral("layer_%1").arg(i + 1);
        // A floor placed twice gets two layers, the second with a number after its name.
        m_exportLayerId = layerUnico(db, nome);
        // Each placement has its own factor. The guard in fillDatabase brings the user's back,
        // also after the throw above.
        formatter->setFattoreConversione(placed.scale);
        for (QGraphicsItem* child : floor->childItems()) {
            auto* element = dynamic_cast<CTipiElementi*>(child);
            if (element && !element->deleted())
                exportGraphicElement(window, db, model, child, fileName, ext, false, 0);
        }
    }
}

void DbFiller::percorsoCatastale(OdDbDatabase* db, Documento* window, CTipoLucRec* floor,
                                 OdDbBlockTableRecord* model, const QString& fileName, const QString& ext)
{
    // The global line type scale shrinks dash patterns to a hundredth, leaving the geometry alone.
    db->setLTSCALE(0.01);
    m_exportLayerId = addLayer(db, OdString("LAYER1"), 7, OdString("CONTINUOUS"));
    m_docfaLayerId = addLayer(db, OdString("DOCFA_POLIGONI"), 7, OdString("CONTINUOUS"));
    OdDbLayerTableRecord::safeCast(m_exportLayerId.safeOpenObject(OdDb::kForWrite))
        ->setColor(OdCmEntityColor::fromIndex(7));
    // What is drawn on this layer is stored in the drawing but stays hidden until the layer is
    // switched on.
    OdDbLayerTableRecord::safeCast(m_docfaLayerId.safeOpenObject(OdDb::kForWrite))->setIsOff(true);
    if (!floor)
        return;
    const float scala = floor->data(0).toFloat();
    for (QGraphicsItem* child : floor->childItems())
        exportGraphicElement(window, db, model, child, fileName, ext, true, scala);
}

void DbFiller::percorsoPianta(OdDbDatabase* db, Documento* window, OdDbBlockTableRecord* model,
                              const QString& fileName, const QString& ext)
{
    CTipoLucRec* floor = window->currentLayer();
    QString nome = floor ? utility::removeSpecialCharacters(floor->getNomeLuc()) : QString();
    if (nome.isEmpty())
        nome = QStringLiteral("layer");
    // The layer is made before the floor is checked, so m_exportLayerId is set even when there is
    // nothing to draw.
    m_exportLayerId = layerUnico(db, nome);
    if (!floor)
        return;
    for (QGraphicsItem* child : floor->childItems())
        exportGraphicElement(window, db, model, child, fileName, ext, false, 0);
}

OdDbObjectId DbFiller::layerUnico(OdDbDatabase* db, const QString& name)
{
    // The search for a free name ends before addLayer adds its record, so the table does not
    // change while it is being searched.
    const auto* layers = OdDbSymbolTable::safeCast(db->getLayerTableId().safeOpenObject());
    return addLayer(db, getUniqueLayerName(name, layers), 7, OdString("CONTINUOUS"));
}

OdString DbFiller::getUniqueLayerName(const QString& name, const OdDbSymbolTable* layers)
{
    QString candidato = name;
    // With "Piano" and "Piano_1" already in the table, n stops at 2 and the result is "Piano_2".
    for (int n = 1; layers->has(OdString(candidato)); ++n)
        candidato = QStringLiteral("%1_%2").arg(name).arg(n).left(511);
    return OdString(candidato);
}

void DbFiller::addCurves(OdDbObjectId blockId, int row, int col, OdDbObjectId layerId, OdDbObjectId styleId)
{
    Q_UNUSED(row)
    Q_UNUSED(col)
    Q_UNUSED(layerId)
    Q_UNUSED(styleId)
    OdDbBlockTableRecord* block = bloccoPerScrivere(blockId);
    auto circle = OdDbCircle::createObject();
    circle->setDatabaseDefaults(blockId.database());
    circle->setCenter(OdGePoint3d(-21.25, 10, 0));
    circle->setRadius(12.5);
    // Ownership passes to the block here, so circle must not be used afterwards.
    block->appendOdDbEntity(std::move(circle));
}

QStringList splitByLines(const QTextDocument* document)
{
    QStringList lines;
    if (!document)
        return lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout)
            continue;
        const QString text = block.text();
        for (int i = 0; i < layout->lineCount(); ++i) {
            // A line's start counts from its own block, not from the document: a paragraph of 12
            // characters wrapped after 7 gives mid(0, 7) and mid(7, 5).
            const QTextLine line = layout->lineAt(i);
            lines << text.mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}
