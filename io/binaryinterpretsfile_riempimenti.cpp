// The fill block, the saved views and the print layout of an old document.
#include <QBitmap>
#include <QGraphicsScene>
#include <QImage>
#include <QLoggingCategory>
#include <QPixmap>
#include <QtMath>

#include "core/streamio.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "io/binaryinterpretsfile.h"
#include "print/picturegraphicsitem.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/scene.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"

namespace {

constexpr double kGradiPerRadiante = 57.29577951308232;
// Centimetres in a typographic point, 2.54 / 72.
constexpr double kPuntiInCm = 0.035277777777777776;
// The shortest fill header, tile head, tile segment, hatch and hatch line.
constexpr qint64 kTestataRiempimento = 2 + 1 + 8 + 2 + 10;
// Segment count, 16 skipped bytes and the eight reals of a tile head.
constexpr qint64 kTestataTassello = 2 + 16 + 8 * 8;
// One line of four reals, 8 skipped bytes, then the style and the colour number.
constexpr qint64 kSegmentoTassello = 4 * 8 + 4 * 2 + 2 + 2;
constexpr qint64 kRecordHatch = 4 * 8 + 2;
constexpr qint64 kLineaHatch = 5 * 8 + 3 * 2 + 8 + 2 + 6 * 8;
// At least one byte of name and the 72 bytes that LeggiListaVisteMAC skips after it.
constexpr qint64 kVista = 1 + 10 * 4 + 4 * 8;
// A tile segment no longer than this counts as a point.
constexpr double kSegmentoNullo = 1e-12;

bool tuttiValidi(std::initializer_list<double> values)
{
    for (double v : values)
        if (!StreamIO::misuraValida(v))
            return false;
    return true;
}

} // namespace

// The block holds four runs over the same n fills: headers, tile heads, tile segments and hatches.
// kinds, entryOf, segmentCounts and tileOf tie them together by the fill's place in the file, so
// each run must consume its bytes even for a fill that is not kept.
void BinaryInterpretsFile::LeggiRiempimentiMac15(QVector<tipoMapFill>& map)
{
    salta(8);
    // The count is stored negative: -5 means five fills, while zero or a positive value means
    // none. Widening to int first lets -32768 be negated.
    const qint16 c = leggii();
    const int n = c < 0 ? -int(c) : 0;
    if (!contaValida(n, kTestataRiempimento))
        return;
    QVector<short> kinds;
    // The map entry of each old fill; -1 for a kind without one.
    QVector<int> entryOf(n, -1);
    for (int i = 0; i < n && !m_guasto; ++i) {
        const short k = leggii();
        kinds.append(k);
        if (k >= 0 && k <= 2) {
            // With an empty map and kinds 0, 5 and 2, entryOf becomes 0, -1, 1. indiceFile keeps
            // the place in the file, which differs from the map index once a kind has been
            // dropped.
            entryOf[i] = map.size();
            tipoMapFill entry;
            entry.tipo = k == 0 ? diagonali : k == 1 ? autocad : tassello;
            entry.indiceFile = i;
            map.append(entry);
        } else {
            ++m_riempimentiScartati;
        }
        const QString name = leggiS();

        // Old patterns set the bits they paint; the image is their inverse,
        // whose clear bits are the black ones.
        char rows[8];
        leggiByte(rows, 8);
        QImage pattern(8, 8, QImage::Format_MonoLSB);
        pattern.setColor(0, qRgb(0, 0, 0));
        pattern.setColor(1, qRgb(255, 255, 255));
        // The lowest bit is the leftmost pixel: a row of 0x01 becomes 0xFE, whose only clear bit
        // paints the first pixel black.
        for (int r = 0; r < 8; ++r)
            pattern.scanLine(r)[0] = uchar(~rows[r]);
        auto* bitmapFill = new CTipoFillBitmap(&m_deposito);
        bitmapFill->setNomeFill(name);
        QBrush brush;
        brush.setTexture(QBitmap(QPixmap::fromImage(pattern)));
        bitmapFill->setFillBrush(brush);
        m_bitmapFill.append(bitmapFill);

        const qint16 m = leggii();
        // Gives at least one family: 1 gives 1 and 3 gives 3, while 0 gives 2.
        const int families = qAbs(int(m) - 1) + 1;
        if (!contaValida(families, 10))
            return;
        auto* lines = new CTipoDiagonaleFill(&m_deposito);
        lines->setNomeFill(name);
        QVector<CTipoTratteggioDiagonale*> made;
        for (int b = 0; b < families && !m_guasto; ++b) {
            const short angle = leggii();
            const short spacing = leggii();
            const short offset = leggii();
            const short colour = leggii();
            const short thickness = leggii();
            // Only the first three families are kept. The others are still read, because the next
            // header starts after them.
            if (b > 2)
                continue;
            auto* family = new CTipoTratteggioDiagonale(&m_deposito);
            family->angolo = angle;
            // Points to centimetres: a spacing of 72 becomes 2.54.
            family->passo = spacing * kPuntiInCm;
            family->offSet = offset * kPuntiInCm;
            // Its number, until the material pass knows the colour table.
            family->colore = QColor(colour & 0xFF, 0, 0);
            family->spessore = thickness;
            family->m_listTipoLinea = 0;
            made.append(family);
        }
        lines->diag = made;
        if (k == 0) {
            // The index is taken before the append, so it is the place the new fill is about to
            // get. The tile and hatch indices are set in the same way.
            map[entryOf[i]].indiceDiagonale = m_diagonaleFill.size();
            m_diagonaleFill.append(lines);
        } else {
            // The families are children of m_deposito, not of lines, so they are deleted
            // separately.
            qDeleteAll(made);
            delete lines;
        }
    }
    salta(8);
    if (m_guasto || !contaValida(n, kTestataTassello))
        return;

    QVector<short> segmentCounts;
    // A null entry marks a fill without a tile; the segment run passes over it.
    QVector<CTipoTasselloFill*> tileOf(n, nullptr);
    for (int i = 0; i < n && !m_guasto; ++i) {
        auto* tile = new CTipoTasselloFill(&m_deposito, CTipoObjRec::nuovoTassello);
        const short s = leggii();
        segmentCounts.append(s);
        salta(16);
        tile->coeffScala = leggir();
        tile->offsetIniX = leggir();
        tile->offsetIniY = leggir();
        tile->offsetTasselloX = leggir();
        tile->offsetTasselloY = leggir();
        tile->coeffDefX = leggir();
        tile->coeffDefY = leggir();
        tile->angolo = leggir();
        // One bad number is enough to mark the file damaged, and the function then returns before
        // any segment is read.
        if (!tuttiValidi({tile->coeffScala, tile->offsetIniX, tile->offsetIniY, tile->offsetTasselloX,
                          tile->offsetTasselloY, tile->coeffDefX, tile->coeffDefY, tile->angolo}))
            m_guasto = true;
        if (kinds.at(i) == 2 && s > 0) {
            map[entryOf[i]].indiceTassello = m_tasselloFill.size();
            m_tasselloFill.append(tile);
            tileOf[i] = tile;
        } else {
            // A tile without segments draws nothing: the fill has no tile
            // rather than another fill's.
            delete tile;
        }
    }
    if (m_guasto)
        return;

    // Temporary parent of the tile segments. Whatever is still attached to it is destroyed when
    // the function ends, so a finished drawing must be detached first, as disegnoTassello does.
    CTipoLucRec scratch(nullptr);
    scratch.setMyDocument(m_mainWin);
    for (int i = 0; i < n && !m_guasto; ++i) {
        CTipoTasselloFill* tile = tileOf.at(i);
        if (!tile)
            continue;
        const short s = segmentCounts.at(i);
        if (!contaValida(s, kSegmentoTassello))
            return;
        QList<QGraphicsItem*> segments;
        for (int j = 0; j < s && !m_guasto; ++j) {
            const QLineF read = linea();
            salta(8);
            const short style = leggii();
            const short colour = leggii();
            // Checked before the segment is made, so the drawing never holds a point out of range.
            if (m_guasto || !StreamIO::misuraValida(read.p1()) || !StreamIO::misuraValida(read.p2())) {
                m_guasto = true;
                break;
            }
            QLineF line = read;
            // A segment of no length is stretched by 0.1 both ways, to about 0.14, so that it
            // still has a direction and an extent.
            if (line.length() <= kSegmentoNullo)
                line.setP2(line.p2() + QPointF(0.1, 0.1));
            auto* seg = new CTipoSegRec(&scratch, m_mainWin);
            seg->setLine(line);
            // The colour number waits here until resolveMaterial goes through the tiles.
            seg->setData(0, colour);
            short lineType = 0;
            short thickness = 0;
            // The old style packs two things in one number; lineType and thickness are filled in
            // by the call.
            EstraiTratteggio(style, lineType, thickness);
            seg->setTipoLineaIndex(lineType);
            seg->setPenSpessore(thickness);
            segments.append(seg);
        }
        if (m_guasto)
            break;
        // Without a drawing the tile stays in the list with no object, and resolveMaterial skips
        // it.
        if (CTipoObjRec* object = disegnoTassello(segments, &scratch)) {
            tile->oggetto = object;
            object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
            const QImage image =
                Scene::immagineTassello(object, m_mainWin, 0, 0, 0, 0, 1, 1);
            tile->brush = QBrush(image);
            tile->image = image;
            object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        }
    }
    if (m_guasto)
        return;

    if (!contaValida(n, kRecordHatch))
        return;
    // There is a hatch record for every fill, whatever its kind, so this run does not look at
    // kinds.
    for (int i = 0; i < n && !m_guasto; ++i) {
        auto* hatch = new CTipoHatchRecFill(&m_deposito);
        // The file keeps angles in radians; the fill holds degrees: 0.5 becomes about 28.6.
        hatch->angle = leggir() * kGradiPerRadiante;
        hatch->scale = leggir();
        hatch->originPointX = leggir();
        hatch->originPointY = leggir();
        const qint16 count = leggii();
        // The number of lines is checked together with the header, before the loop relies on it.
        if (!tuttiValidi({hatch->angle, hatch->scale, hatch->originPointX, hatch->originPointY})
            || !contaValida(count, kLineaHatch)) {
            m_guasto = true;
            return;
        }
        for (int l = 0; l < count && !m_guasto; ++l) {
            CTipoHatchRecFill::tipoDiagScalFill line;
            line.angle = leggir() * kGradiPerRadiante;
            line.baseX = leggir();
            line.baseY = leggir();
            line.offsetX = leggir();
            line.offsetY = leggir();
            const quint16 red = leggiu();
            const quint16 green = leggiu();
            const quint16 blue = leggiu();
            // If a single component exceeds 255 the whole colour is left invalid rather than
            // clipped.
            line.lineColor = red <= 255 && green <= 255 && blue <= 255 ? QColor(red, green, blue) : QColor();
            line.lineWeight = leggir();
            line.nDash = leggii();
            // All the dash places are read whatever nDash says, since the record has a fixed
            // length.
            for (double& dash : line.dash)
                dash = leggir();
            bool valid = tuttiValidi(
                {line.angle, line.baseX, line.baseY, line.offsetX, line.offsetY, line.lineWeight});
            for (double dash : line.dash)
                valid = valid && StreamIO::misuraValida(dash);
            if (!valid)
                m_guasto = true;
            hatch->arrDash.append(line);
        }
        hatch->numTotLine = hatch->arrDash.size();
        // A fill of an unknown kind has no map entry to update, but its hatch is still stored.
        if (entryOf.at(i) >= 0)
            map[entryOf.at(i)].indiceHatch = m_hatchFill.size();
        m_hatchFill.append(hatch);
    }
}

// Joins the segments into one object that belongs to the caller. Returns null when there are no
// segments, no document or scene, or when the object cannot be made.
CTipoObjRec* BinaryInterpretsFile::disegnoTassello(const QList<QGraphicsItem*>& segments,
                                                   CTipoLucRec* scratch)
{
    if (segments.isEmpty() || !m_mainWin || !m_mainWin->scene())
        return nullptr;
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_mainWin, segments, scratch, true);
    if (!object)
        return nullptr;
    object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    object->removeHandles();
    object->removeAllLabel();
    object->setPos(0, 0);
    object->setSelected(false);
    // The tile's own: on no floor and in no scene.
    object->setParentItem(nullptr);
    // Clearing the parent does not take the item out of a scene: it would stay there as a
    // top-level item. removeItem hands its ownership back.
    if (object->scene())
        object->scene()->removeItem(object);
    object->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    return object;
}

// The views are not kept; reading them only brings the position to what follows.
void BinaryInterpretsFile::LeggiListaVisteMAC()
{
    const short views = m_parametriMac.numeroViste;
    if (!contaValida(views, kVista))
        return;
    for (int i = 0; i < views && !m_guasto; ++i) {
        leggiS();
        salta(10 * 4 + 4 * 8);
    }
}

// Needs the floors already in mainHdl, because each placement is matched to one by index. The new
// layout replaces the document's whole list; without placements the list is left alone.
void BinaryInterpretsFile::resolveLayerPrint()
{
    Documento* w = m_mainWin;
    if (!w || m_attributiStampa.isEmpty())
        return;
    QObject* owner = Documento::oggettoDi(w);
    auto* layout = new TipoLayout(owner);
    layout->foglio = QRectF(0, 0, m_parametriMac.larghezzaFoglio, m_parametriMac.altezzaFoglio);
    layout->nome = tr("Senza Titolo");
    w->layoutList = {layout};

    const double k = w->pixelCm();
    // Pixels per centimetre over the natural scale: 40 and 20 give 2. A scale of zero or less
    // would divide badly, so the picture then keeps its own size.
    const double s = w->gPOF.scalaNaturale > 0 ? k / w->gPOF.scalaNaturale : 1;
    const int count = m_attributiStampa.size();
    for (int j = 0; j < count; ++j) {
        const tipoUnAttribStampaDSK& placement = m_attributiStampa.at(j);
        qCDebug(lcTraccia) << "Impaginazione:" << j << "su" << count;
        // A placement of a floor the file does not hold has nothing to show.
        if (placement.piano < 0 || placement.piano >= w->mainHdl.size()
            || !tuttiValidi({placement.scala, placement.dx * k, placement.dy * k}))
            continue;
        auto* placed = new TipoLayoutPiano(owner);
        placed->scala = placement.scala;
        // Centimetres to pixels with y turned over: dx 2 and dy 3 at 40 pixels per centimetre give
        // (80, -120).
        placed->offset = QPointF(placement.dx * k, -(placement.dy * k));
        placed->indexPiano = placement.piano;
        placed->piano = w->mainHdl.at(placement.piano);
        auto* picture = new PictureGraphicsItem();
        picture->setMyDocument(w);
        picture->setScale(s);
        picture->setScalaRiferimento(placement.scala);
        // The placement and its picture point at each other, so removing one means clearing the
        // pointer in the other.
        picture->tipoLayoutPiano = placed;
        picture->setIndexPiano(placement.piano);
        picture->setPos(placed->offset);
        picture->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
        placed->mypicture = picture;
        layout->layoutPiano.append(placed);
    }
}
