// The wall's record (files, clipboard, copies), its heights above the
// floor or the containing object, and the copy of its properties.
#include "document/scenadocumento.h"
#include "core/utility.h"
#include "elements/ctipomurrec.h"
#include "elements/figlielemento.h"
#include "elements/floorpainteffect.h"

#include <algorithm>

#include <QBuffer>
#include <QGraphicsScene>
#include <QScopeGuard>

#include "document/documento.h"
#include "document/vista3d.h"
#include "core/streamio.h"
#include "elements/ctipoaperturarec.h"
#include "elements/elementkinds.h"
#include "elements/ctipolucrec.h"
#include "elements/formacomune.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/floorwalls.h"
#include "styles/cspessorelinee.h"
#include "styles/stileforma.h"
#include "styles/materialicombobox.h"

namespace {

// Smallest records a count from the file can stand for: an opening holds
// at least its line, pen, place and transform; a polygon its two vertex
// counts and its place.
constexpr qint64 kMinOpeningBytes = 96;
constexpr qint64 kMinPolygonBytes = 32;
// From this record series on, an opacity value follows the area colour; deserialize() must not
// look for it in older records.
constexpr int kSerieOpacita = 112;

} // namespace

// Builds a wall from a record and returns null if the record is damaged. The wall is a child of
// the parent from construction on, so what is read below already finds its container; on success
// the parent owns it.
QGraphicsItem* CTipoMurRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* wall = new CTipoMurRec(parent, window);
    in >> *wall;
    // Errors travel in the stream's status, not in a return value, so it has to be tested here.
    // Deleting the wall also takes away the children read so far.
    if (in.status() != QDataStream::Ok) {
        delete wall;
        return nullptr;
    }
    if (parent)
        CTipoLucRec::reparentChild(wall, parent);
    // This waits until the record is complete, as the handles are made from the final geometry.
    FloorWalls::aggiorna(wall);
    wall->remakeHandles();
    return wall;
}

// The wall is not const because serialize() refills its scratch lists while writing.
QDataStream& operator<<(QDataStream& out, CTipoMurRec& wall)
{
    wall.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoMurRec& wall)
{
    wall.deserialize(in);
    return in;
}

QList<CTipoAperturaRec*> CTipoMurRec::aperturePerRecord() const
{
    // Child order, not distance order: the record keeps the wall's own.
    QList<CTipoAperturaRec*> out;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        // The type number is checked first, which is what makes the static_cast below valid for a
        // mixed list of children.
        if (child->type() != CTipoAperturaRec::Type)
            continue;
        auto* opening = static_cast<CTipoAperturaRec*>(child);
        // An opening marked deleted may still hang on the wall for undo; leaving it out keeps it
        // from coming back in a file or a copy.
        if (!opening->deleted())
            out.append(opening);
    }
    return out;
}

// The order of the writes is the format: deserialize() reads the same values in the same order,
// with no tags between them. A value added or moved here needs the same change there, and a test
// on the series or the list size for older records.
void CTipoMurRec::serialize(QDataStream& out)
{
    Documento* win = myDocument();
    // When a single object is saved, a material is written as its position in indiceMateriali
    // instead of its document index.
    const bool piece = win && win->salvaApriOggetto;
    out << line() << pen() << pos() << transform() << m_spessP[0] << m_spessP[1] << m_altezP[0] << m_altezP[1]
        << m_quotaP[0] << m_quotaP[1];
    for (CTipoMateriale* material : m_muroMat) {
        int index = 0;
        if (win && material)
            index = MaterialiComboBox::materialeIndex(material, win);
        // With indiceMateriali holding 7 and 12, document index 12 is written as 1. One that is
        // not listed gives -1, which is read back as no material.
        if (piece)
            index = win->indiceMateriali.indexOf(index);
        out << qint32(index);
    }
    out << m_auxLine << m_epsAgg[0] << m_epsAgg[1] << m_distMaxInters[0] << m_distMaxInters[1];
    out << m_lines[kFront] << m_visFront << m_lines[kRight] << m_visRight << m_lines[kBack] << m_visBack
        << m_lines[kLeft] << m_visLeft << m_visUp << m_visDown << m_alto;
    out << m_coloreArea << double(opacity());
    // A wall without fill writes two zeros, so the record keeps its length.
    qint32 fillIndex = 0;
    qint32 fillKind = 0;
    if (m_fill) {
        fillKind = m_tipoFill;
        fillIndex = StileForma::indiceFillDaScrivere(win, m_indexFill, fillKind);
    }
    out << fillIndex << fillKind;
    // The count and the openings come from the same filtered list; counting all children instead
    // would make the reader run past the last opening.
    const QList<CTipoAperturaRec*> openings = aperturePerRecord();
    out << qint32(openings.size());
    for (CTipoAperturaRec* opening : openings)
        out << *opening;
    // A selected wall is raised above the others only while it is selected.
    out << double(zStabile());

    // Null entries are removed before counting, so the count in listaInt equals the number of
    // slabs written at the end.
    QList<CTipoSolSpezRec*> slabs;
    for (CTipoSolSpezRec* slab : qAsConst(m_polSolai)) {
        if (slab)
            slabs.append(slab);
    }
    // The lists are emptied first, or the values of an earlier save would still stand ahead of the
    // new ones.
    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    // Positions are the format here: slab count, starting face of the strata, thickness index. The
    // reader tests the list's size for the later ones, so a new value belongs at the end.
    listaInt << int(slabs.size()) << m_inizioStratigrafia << m_spessore;
    listaBool << invisibileInStamoa() << (m_stratigrafia != nullptr);
    // The base class writes the lists, so they must be full by now.
    CTipiElementi::serialize(out);
    // The index is present only when the second flag in listaBool is true; the reader decides by
    // that flag whether to take it from the stream.
    if (m_stratigrafia)
        out << qint32(win ? win->stratigrafia.indexOf(m_stratigrafia) : -1);
    for (CTipoSolSpezRec* slab : qAsConst(slabs))
        slab->serialize(out);
}

// Refills this wall from a record. Failure shows in the stream's status and leaves the wall partly
// read, so a caller must test the status before using it. Geometry is applied first, then fill,
// openings, stacking, the base class's lists, strata and slabs.
void CTipoMurRec::deserialize(QDataStream& in)
{
    Documento* win = myDocument();
    const bool piece = win && win->salvaApriOggetto;
    // With the flag off, setting line, position and transform does not send change notices for a
    // wall that is still half read.
    const bool sends = flags() & QGraphicsItem::ItemSendsGeometryChanges;
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    // A damaged record returns early; the flag comes back all the same.
    auto restoreFlag =
        qScopeGuard([this, sends] { setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends); });

    QLineF axis;
    QPen p;
    QPointF position;
    QTransform t;
    in >> axis;
    if (!StreamIO::readPen(in, p))
        return;
    in >> position >> t >> m_spessP[0] >> m_spessP[1] >> m_altezP[0] >> m_altezP[1] >> m_quotaP[0]
        >> m_quotaP[1];

    // All five indices are read even without a document; skipping them would shift everything that
    // follows.
    for (int slot = 0; slot < 5; ++slot) {
        qint32 index = 0;
        in >> index;
        if (!win)
            continue;
        // An index outside the tables (-1: not among the piece's materials)
        // is no material, whichever face it is.
        if (piece)
            index = index >= 0 && index < win->indiceMateriali.size() ? win->indiceMateriali.at(index) : -1;
        m_muroMat[slot] = win->materiale.value(index, nullptr);
    }
    in >> m_auxLine >> m_epsAgg[0] >> m_epsAgg[1] >> m_distMaxInters[0] >> m_distMaxInters[1];
    in >> m_lines[kFront] >> m_visFront >> m_lines[kRight] >> m_visRight >> m_lines[kBack] >> m_visBack
        >> m_lines[kLeft] >> m_visLeft >> m_visUp >> m_visDown >> m_alto;
    // After a failed read the remaining values are not meaningful, so the status is tested before
    // they are measured.
    if (in.status() != QDataStream::Ok)
        return;
    // Checked before the bounds are worked out from them.
    const auto lineaValida = [](const QLineF& l) {
        return StreamIO::misuraValida(l.p1()) && StreamIO::misuraValida(l.p2());
    };
    const QVector<double> measures = {m_spessP[0],        m_spessP[1],       m_altezP[0], m_altezP[1],
                                      m_quotaP[0],        m_quotaP[1],       m_epsAgg[0], m_epsAgg[1],
                                      m_distMaxInters[0], m_distMaxInters[1]};
    // A value can be read without error and still be unusable as a measure. Everything geometric
    // is checked together here, before any of it reaches the graphics item.
    if (!StreamIO::verificaMisureElemento(in,
                                          lineaValida(axis) && lineaValida(m_auxLine)
                                              && lineaValida(m_lines[kFront]) && lineaValida(m_lines[kRight])
                                              && lineaValida(m_lines[kBack]) && lineaValida(m_lines[kLeft])
                                              && StreamIO::misuraValida(position) && StreamIO::misuraValida(t)
                                              && StreamIO::misureValide(measures),
                                          ElementKinds::nomeTipoSorgente(type())))
        return;
    // Qt has to be told while the bounds are still the old ones, so that the old place is
    // repainted; only then are the cached bounds marked stale.
    prepareGeometryChange();
    m_boundsDirty = true;
    // Set whatever the record says, so the outline keeps its width on screen at any zoom.
    p.setCosmetic(true);
    setPen(p);
    setLine(axis);
    setPosNoSignal(position);
    setTransform(t);
    FloorPaintEffect::noteChildChanged(this);
    if (!StreamIO::readColor(in, m_coloreArea))
        return;
    // An older record leaves the wall's present opacity alone.
    if (seriesBeingRead() >= kSerieOpacita) {
        double opacityValue = 1;
        in >> opacityValue;
        setOpacity(opacityValue);
    }
    qint32 fillIndex = 0, fillKind = 0;
    in >> fillIndex >> fillKind;
    if (in.status() != QDataStream::Ok)
        return;
    // A fill kind this program does not know means no fill.
    if (fillKind < undefined || fillKind > gradiente)
        fillKind = undefined;
    // Outside a single-object record a negative index is raised to 0, so -1 selects entry 0; a
    // single object's index is passed on as read.
    if (StileForma::indiceFillLetto(win, fillKind, fillIndex))
        setIndexFill(piece ? fillIndex : std::max(0, int(fillIndex)), typefill(fillKind));

    qint32 openings = 0;
    if (!StreamIO::readCount(in, openings, kMinOpeningBytes))
        return;
    if (openings > 0) {
        // Doors hold frames holding objects that may hold walls again.
        if (!StreamIO::enterNesting(in))
            return;
        for (qint32 i = 0; i < openings; ++i) {
            // The opening gets its parent before it is read, so its own reading can already find
            // the wall.
            auto* opening = new CTipoAperturaRec(nullptr, win);
            opening->setParentItem(this);
            in >> *opening;
            // A damaged opening is detached and deleted, while those read before it stay with the
            // wall. The loop is left with break, not return, so that leaveNesting() still matches
            // enterNesting().
            if (in.status() != QDataStream::Ok) {
                FigliElemento::detachItem(opening);
                delete opening;
                break;
            }
            opening->setSelectableMovable();
            opening->addHandles();
        }
        StreamIO::leaveNesting(in);
        if (in.status() != QDataStream::Ok)
            return;
    }
    double z = 0;
    in >> z;
    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);
    // The geometry is in place, so notices resume now instead of at the end of the function; the
    // guard is dismissed because its work is done by hand here.
    restoreFlag.dismiss();
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);

    CTipiElementi::deserialize(in);
    // A record with a shorter list means false for what it lacks.
    setInvisibileInStampa(!listaBool.isEmpty() && listaBool.at(0));
    m_stratigrafia = nullptr;
    if (listaBool.size() >= 2 && listaBool.at(1)) {
        // Read before the range test, since the value is in the stream whether or not the document
        // can resolve it. An index outside the list leaves the wall without strata.
        qint32 index = -1;
        in >> index;
        if (win && index >= 0 && index < win->stratigrafia.size())
            m_stratigrafia = win->stratigrafia.at(index);
    }
    if (in.status() != QDataStream::Ok)
        return;
    if (!listaInt.isEmpty()) {
        // The record's slab polygons take the place of any the wall had.
        eliminaPolSolai();
        const int count = listaInt.at(0);
        // The count is checked against what is left before anything is built: with 100 bytes
        // remaining at most 3 slabs can follow, so a count of 4 marks the record as corrupt.
        if (count < 0 || (in.device() && count > in.device()->bytesAvailable() / kMinPolygonBytes)) {
            in.setStatus(QDataStream::ReadCorruptData);
            return;
        }
        if (count > 0) {
            if (!StreamIO::enterNesting(in))
                return;
            for (int i = 0; i < count; ++i) {
                auto* slab = new CTipoSolSpezRec(this, win);
                slab->deserialize(in);
                // Handled like a damaged opening: the slab is not yet in m_polSolai, so deleting
                // it leaves no stale pointer in the list.
                if (in.status() != QDataStream::Ok) {
                    FigliElemento::detachItem(slab);
                    delete slab;
                    break;
                }
                slab->addHandles();
                slab->setFlag(QGraphicsItem::ItemIsSelectable, true);
                // A slab piece can be picked but not dragged, as its place belongs to the wall.
                slab->setFlag(QGraphicsItem::ItemIsMovable, false);
                m_polSolai.append(slab);
            }
            StreamIO::leaveNesting(in);
            if (in.status() != QDataStream::Ok)
                return;
        }
    }
    // Shorter lists leave the starting face as it was.
    if (listaInt.size() >= 2)
        m_inizioStratigrafia = listaInt.at(1);
    if (listaInt.size() >= 3) {
        m_spessore = listaInt.at(2);
    } else {
        // Without a stored index the thickness is inferred from the pen. A width of 3 with
        // pixelCm() at 28 gives n = 3, and the entry of 3 pixels is chosen; if several match, the
        // last wins, and if none does, 2 stays.
        m_spessore = 2;
        if (win && win->pixelCm() != 0) {
            const int n = int(pen().widthF() * 28 / win->pixelCm());
            for (int i = 0; i < win->m_listSpessorePenne.size(); ++i) {
                if (win->m_listSpessorePenne.at(i) && win->m_listSpessorePenne.at(i)->spessorePixel() == n)
                    m_spessore = i;
            }
        }
    }
}

// Detaches each piece at once but destroys it later through the event loop, so a piece still in
// use further up the call stack does not vanish under it. The list is emptied so that no pointer
// outlives its piece.
void CTipoMurRec::eliminaPolSolai()
{
    for (CTipoSolSpezRec* old : qAsConst(m_polSolai)) {
        if (!old)
            continue;
        FigliElemento::detachItem(old);
        old->deleteLater();
    }
    m_polSolai.clear();
}

// Copies through an in-memory record, so whatever serialize() and deserialize() carry is copied
// with no second list of fields to maintain. A source that is null or not a wall returns false and
// leaves this wall untouched.
bool CTipoMurRec::clone(CTipiElementi* source)
{
    auto* src = dynamic_cast<CTipoMurRec*>(source);
    if (!src)
        return false;
    QBuffer buffer;
    if (!buffer.open(QIODevice::ReadWrite))
        return false;
    // A copy is this program's record, whatever file is being read, and
    // keeps its styles by their document indices.
    Documento* win = myDocument();
    Documento* srcWin = src->myDocument();
    // These settings steer how records are written and read, so they are saved before being
    // changed. All are read before the first change, which matters when both walls share one
    // document.
    const int series = win ? win->fileVersion() : serieDocumento;
    const bool piece = win && win->salvaApriOggetto;
    const bool srcPiece = srcWin && srcWin->salvaApriOggetto;
    if (win) {
        win->setFileVersion(serieDocumento);
        win->salvaApriOggetto = false;
    }
    if (srcWin)
        srcWin->salvaApriOggetto = false;
    // Captures by value and runs on every way out, so the documents get their settings back even
    // when the reading stops early.
    const auto restore = qScopeGuard([=] {
        if (srcWin)
            srcWin->salvaApriOggetto = srcPiece;
        if (win) {
            win->setFileVersion(series);
            win->salvaApriOggetto = piece;
        }
    });
    QDataStream stream(&buffer);
    // The same stream object writes and then reads, so both directions use one format version.
    stream.setVersion(_DataStream_);
    src->serialize(stream);
    // Writing left the position at the end; reading has to start from the beginning.
    buffer.seek(0);
    // The copy's openings are the source's, not added to those it had.
    removeAllOpenings();
    deserialize(stream);
    return true;
}

// The new wall goes under the same parent as this one; its flags are copied separately once it is
// built.
CTipiElementi* CTipoMurRec::newclone()
{
    auto* wall = new CTipoMurRec(this, parentItem());
    wall->setFlags(flags());
    return wall;
}

// The type number goes ahead of the record, so that a reader can tell which kind of element to
// build before reading it.
void CTipoMurRec::copia(QDataStream& out)
{
    out << qint32(type());
    serialize(out);
}

// --- heights ---

double CTipoMurRec::getRelativeWallQuote(short e) const
{
    QGraphicsItem* parent = parentItem();
    // Only the direct parent counts here. An end at 10 on a floor at 300 gives 310; with any other
    // parent, or none, the wall's own value is returned.
    const double q = m_quotaP[end(e)];
    if (auto* floor = qgraphicsitem_cast<CTipoLucRec*>(parent))
        return q + floor->getQuotaLuc();
    if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(parent))
        return q + object->quotaElemento();
    return q;
}

// Sums the heights of the containers above the wall, not just the direct parent's. The variant
// below differs only in the flag it passes.
double CTipoMurRec::getAbsoluteWallQuote(short e) const
{
    return m_quotaP[end(e)] + CTipoLucRec::quotaContenitori(parentItem(), true);
}

double CTipoMurRec::getAbsoluteQuoteNoLayer(short e) const
{
    return m_quotaP[end(e)] + CTipoLucRec::quotaContenitori(parentItem(), false);
}

// The first end stands for the whole wall, even when its two ends lie at different heights.
qreal CTipoMurRec::getAbsoluteQuote()
{
    return getAbsoluteWallQuote(0);
}

// --- 3D ---

void CTipoMurRec::removeFrom3D()
{
    // The openings have 3D bodies of their own, which removing the wall's body does not cover
    // here, so they are removed one by one.
    CTipiElementi::removeFrom3D();
    for (CTipoAperturaRec* opening : getListOpening())
        opening->removeFrom3D();
}

// Returns the model the wall holds afterwards. On a hidden floor, or with no 3D view present,
// nothing is built and the result is whatever was there before, possibly null.
Ogre::MovableObject* CTipoMurRec::add3D()
{
    CTipoLucRec* floor = lucido();
    Vista3D* view = vista3D();
    if ((floor && !floor->pianoVisibileSu3D()) || !view->presente())
        return get3DOgreModel();
    // The builders and the update hold the new body in the element.
    if (get3DOgreModel())
        view->updateWall(this);
    else
        view->addWall(this);
    return get3DOgreModel();
}

void CTipoMurRec::update3D()
{
    CTipoLucRec* floor = lucido();
    if ((floor && !floor->pianoVisibileSu3D()) || !vista3D()->presente())
        return;
    vista3D()->updateWall(this);
}

// --- style ---

void CTipoMurRec::setFill(CTipoFill* f)
{
    // Sets the pointer alone: m_indexFill and m_tipoFill, which the record is written from, stay
    // as they were.
    m_fill = f;
}

// --- properties through the default wall ---

void CTipoMurRec::copiaProprieta()
{
    // The document's default wall serves as the clipboard: properties are copied into it here and
    // taken from it by incollaProprieta(). The type is noted first, so a paste can tell what was
    // copied.
    Documento* win = myDocument();
    if (!win)
        return;
    win->setTipoCopiaProprieta(type());
    CTipoMurRec* def = win->defaultWall();
    if (!def || def == this)
        return;
    def->setPen(pen());
    def->m_spessore = m_spessore;
    def->setSpessP(m_spessP[0], m_spessP[1]);
    for (int i = 0; i < 5; ++i)
        def->m_muroMat[i] = m_muroMat[i];
    def->m_visFront = m_visFront;
    def->m_visRight = m_visRight;
    def->m_visBack = m_visBack;
    def->m_visLeft = m_visLeft;
    def->m_visUp = m_visUp;
    def->m_visDown = m_visDown;
    def->m_alto = m_alto;
    def->m_coloreArea = m_coloreArea;
    for (short i = 0; i < 2; ++i) {
        def->setDistMaxInters(i, m_distMaxInters[i]);
        def->setEpsAgg(i, m_epsAgg[i]);
    }
    // A wall without fill passes index 0 and undefined, which clears any fill the default had from
    // an earlier copy.
    def->setIndexFill(m_fill ? m_indexFill : 0, m_fill ? m_tipoFill : undefined);
    // The default wall carries properties, not a place, so its transform, scale, rotation and axis
    // are emptied.
    def->setTransform(QTransform());
    def->setScale(1);
    def->setRotation(0);
    def->setLine(QLineF());
}

// Takes over less than copiaProprieta() hands out: the materials, the two thicknesses, the snap
// distances and the end caps' visibility stay this wall's own.
void CTipoMurRec::incollaProprieta()
{
    Documento* win = myDocument();
    CTipoMurRec* def = win ? win->defaultWall() : nullptr;
    if (!def || def == this)
        return;
    QPen p = def->pen();
    p.setCosmetic(true);
    setPen(p);
    m_spessore = def->m_spessore;
    m_visFront = def->m_visFront;
    m_visBack = def->m_visBack;
    m_visUp = def->m_visUp;
    m_visDown = def->m_visDown;
    m_alto = def->m_alto;
    m_coloreArea = def->m_coloreArea;
    setIndexFill(def->m_fill ? def->m_indexFill : 0, def->m_fill ? def->m_tipoFill : undefined);
    // The faces and the end caps are the wall's joints' work, the thickness
    // is not pasted: the outline stays as its corners left it.
    setOpacity(def->opacity());
    setItemChangeSelection(true);
    update();
}

void CTipoMurRec::modificaMateriali(int index)
{
    Documento* win = myDocument();
    // An index outside the list names no material: nothing to give.
    if (!win || index < 0 || index >= win->materiale.size())
        return;
    CTipoMateriale* material = win->materiale.at(index);
    // Each of the five slots gets its own undo step, and m_muroMat is not touched here: the change
    // is left to the commands, so it can be undone.
    for (int slot = 0; slot < 5; ++slot) {
        win->pushUndoCommand(
            win->scena()->passoMateriale(ScenaDocumento::kMaterialeMuro, this, slot, material));
    }
}
