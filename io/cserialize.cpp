/*
 * Writes a drawing to disk as one binary stream and reads such a stream back into a window. Both
 * directions go through the same sections in the same order, from the header and the style tables
 * to floors, layouts, views and printer, so a change on one side needs its match on the other.
 * Saving gathers the bytes in a BufferedWriter over a QSaveFile, which replaces the old file only
 * on commit. Loading first takes a TabelleStile snapshot, then reads over the window's tables
 * while its old floors wait aside. At the end either the replaced data is deleted or the snapshot
 * is put back. The series number in the header tells the reader which later sections to expect.
 */
#include "io/cserialize.h"
#include "document/finestradocumento.h"

#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <system_error>

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <QPrinter>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSet>
#include <QUndoStack>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/annidamento.h"
#include "io/bufferedwriter.h"
#include "io/pngencoder.h"
#include "elements/cameraitem.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elements/mypuntographicitem.h"
#include "geometry3d/graphicsviewvr.h"
#include "geometry3d/hiddenlineunit.h"
#include "io/documentoletto.h"
#include "io/letturadocumento.h"
#include "io/letturamappata.h"
#include "scene/drawingpreview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "print/tipolayout.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipotassellofill.h"
#include "styles/stileforma.h"
#include "core/tracce.h"

namespace {

// Stands after the preview, not at the start of the file, so a reader has to get past the preview
// before it can tell whether the file is one of its own.
constexpr quint32 kMagic = 0xA0B0C0D1;
// Goes into the header in place of serieDocumento when the window has salvaVersione25 set. Being
// above every threshold below, it makes the reader expect all the optional sections.
constexpr qint32 kSerieVersione25 = 122;
// The first series refused: 123 still loads, 124 does not.
constexpr qint32 kPrimaSerieRifiutata = 124;
// A section is read when the file's series is at least its threshold. A file of series 110 gives
// the views (107) and the scroll position (109), but is read without printer settings (111) and
// stratigraphies (115).
constexpr qint32 kSerieStratigrafie = 115;
constexpr qint32 kSerieVista = 107;
constexpr qint32 kSerieScorrimento = 109;
constexpr qint32 kSerieStampante = 111;
constexpr int kLatoAnteprima = 1000;
constexpr qreal kScalaNulla = 1e-12;
// Least bytes of one entry of each table, to cap the counts of a damaged file.
constexpr qint64 kMinTipoLinea = 8;
// A colour takes 11 bytes in a Qt stream and an empty name 4. A count of 100 colours therefore
// cannot be genuine with fewer than 1500 bytes left.
constexpr qint64 kMinColore = 15;
constexpr qint64 kMinMateriale = 50;
// Serves the count of overlay items as well as the count of floors.
constexpr qint64 kMinNodo = 8;

bool deleted(QGraphicsItem* item)
{
    // An item that is not a CTipiElementi has no deleted mark, so the failed cast counts it as
    // present.
    const CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
    return element && element->deleted();
}

// The overlay's children that a document carries: the camera always,
// points and lights while they are not deleted.
QList<QGraphicsItem*> topLevelItems(Documento* window)
{
    QList<QGraphicsItem*> out;
    // Without an overlay the list is empty and the save writes a count of zero, which keeps the
    // section in place.
    if (!window->overlayLayer)
        return out;
    const QList<QGraphicsItem*> children = window->overlayLayer->childItems();
    for (QGraphicsItem* child : children) {
        if (ElementKinds::holds(child, ElementKinds::OnOverlayAlways)
            || (ElementKinds::holds(child, ElementKinds::OnOverlay) && !deleted(child)))
            out.append(child);
    }
    return out;
}

QImage anteprima(Documento* window)
{
    return DrawingPreview::render(window, kLatoAnteprima);
}

// The floors that a document holds are those not deleted, so the active
// floor is stored as its place among them.
int pianoAttivoTraScritti(Documento* window)
{
    int index = 0;
    // Counts the floors in front of the active one that are not deleted. With pnAtt = 3 and the
    // second floor deleted, places 0 and 2 count and the result is 2. If the active floor is
    // itself deleted, the result is the place of the next one that is not, or the number of floors
    // written when none follows; the loader limits that to its last floor.
    for (int i = 0; i < window->pnAtt && i < window->mainHdl.size(); ++i) {
        if (!window->mainHdl.at(i)->deleted())
            ++index;
    }
    return index;
}

QTransform trasformazioneValida(const QTransform& t)
{
    // A scale of practically zero on either axis would flatten the view to nothing, so the
    // identity takes its place. Absolute values are compared, so a mirrored view with m22 = -1
    // passes.
    if (qAbs(t.m11()) <= kScalaNulla || qAbs(t.m22()) <= kScalaNulla)
        return QTransform();
    return t;
}

void rimuoviPiani(QList<CTipoLucRec*>& floors)
{
    for (CTipoLucRec* floor : qAsConst(floors)) {
        // The floor leaves its scene before it is deleted; its child items go with it, as a
        // QGraphicsItem deletes its children.
        if (floor->scene())
            floor->scene()->removeItem(floor);
        delete floor;
    }
    // Emptied so that the caller's list holds no pointers to deleted floors.
    floors.clear();
}

// Runs a writer against memory instead of a file. The stream version must be the one rileggi sets,
// or the bytes would be read back differently.
QByteArray registra(const std::function<void(QDataStream&)>& write)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    write(out);
    return bytes;
}

// The counterpart of registra. The stream's status is not reported, so a caller learns nothing of
// a read that fell short.
void rileggi(const QByteArray& bytes, const std::function<void(QDataStream&)>& read)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read(in);
}

// What the reader replaces, kept so that a refused read can put all of it
// back: the tables, the defaults block, the camera, the overlay's items,
// the layouts, the vector view and the printer.
struct TabelleStile
{
    // These lists copy pointers, not the objects. The sostituisci functions put new lists in the
    // window and leave the old entries as they were, so setting the old pointers again is enough
    // to restore a table.
    QVector<CTipoLinea*> tipiLinea;
    QVector<QColor> colori;
    QVector<QString> nomiColori;
    QVector<CTipoMateriale*> materiali;
    int numMateriali = 0;
    QVector<CSpessoreLinee*> spessori;
    QVector<CTipoFillBitmap*> bitmap;
    QVector<CTipoFillImage*> immagini;
    QVector<CTipoDiagonaleFill*> diagonali;
    QVector<CTipoTasselloFill*> tasselli;
    QVector<CTipoGradienteFill*> gradienti;
    QVector<CTipoHatchRecFill*> tratteggi;
    QVector<CTipoStratigrafia*> stratigrafie;
    QVector<QString> categorie;
    QVector<QString> insiemi;
    QVector<TipoLayout*> impaginazioni;
    // Serves both outcomes: on a refusal it tells the old overlay items from those just read, on
    // success it is searched for the items that give way to the document's.
    QList<QGraphicsItem*> sovrapposti;
    QByteArray predefiniti;
    // The option records as they are: writing the block rebuilds their
    // spare lists, and reading it back would keep what the writing made.
    tipoPOG opzioniG;
    tipoPOF opzioniF;
    tipoPOX opzioniX;
    tipoPOE opzioniE;
    // What the prototypes' own records cannot give back as it was: the
    // reader lengthens a zero-length line and makes marker pens cosmetic.
    QLineF lineaSegmento;
    QPen pennaPunto;
    QByteArray camera;
    QByteArray vista;
    QByteArray stampante;
    // An index into the window's whole floor list, deleted floors included, unlike the one stored
    // in a file. The list comes back whole with it.
    int pianoAttivo = 0;
    // The top of the stacking: what is read comes on top of it.
    double cima = 0;
    bool apertoFile = false;
    bool modificato = false;

    // Must run before the load changes anything in the window. The floors are not part of the
    // snapshot; loadGraphics keeps them aside itself.
    explicit TabelleStile(Documento* w)
        : tipiLinea(w->m_listTipoLinea)
        , colori(w->coloriPreferiti)
        , nomiColori(w->nomiColoriPreferiti)
        , materiali(w->materiale)
        , numMateriali(w->numMateriali)
        , spessori(w->m_listSpessorePenne)
        , bitmap(w->bitmapFill)
        , immagini(w->bitmapImage)
        , diagonali(w->diagonaleFill)
        , tasselli(w->tasselloFill)
        , gradienti(w->gradienteFill)
        , tratteggi(w->hatchFill)
        , stratigrafie(w->stratigrafia)
        , categorie(w->listaCategorie)
        , insiemi(w->listaInsieme)
        , impaginazioni(w->layoutList)
        , opzioniG(w->gPOG)
        , opzioniF(w->gPOF)
        , opzioniX(w->gPOX)
        , opzioniE(w->gPOE)
        , lineaSegmento(w->defaultSegment()->line())
        , pennaPunto(w->defaultPunto()->pen())
        , pianoAttivo(w->pnAtt)
        , cima(w->scene() ? w->scene()->zValueMassimo() : 0)
        , apertoFile(w->m_apertoFile)
        , modificato(w->finestra()->modificato())
    {
        if (w->overlayLayer)
            sovrapposti = w->overlayLayer->childItems();
        // The option records were already copied in the initialiser list, so they hold the state
        // from before this call rebuilds their spare lists.
        predefiniti = registra([w](QDataStream& out) { w->serializeDefault(out); });
        if (w->mycamera)
            camera = registra([w](QDataStream& out) { w->mycamera->serialize(out); });
        vista = registra([w](QDataStream& out) { HiddenLineUnit::di(w).saveVR(w, out); });
        if (w->printer)
            stampante = registra([w](QDataStream& out) { w->printerSerialize(out, *w->printer); });
    }

    // Deletes what the read added and puts the kept list back. With current = {A, N} and kept =
    // {A, B}, N is deleted and the list becomes {A, B}. Null entries, such as the first material
    // slot, are passed over.
    template <typename T>
    static void scartaNuovi(QVector<T*>& current, const QVector<T*>& kept)
    {
        for (T* entry : qAsConst(current)) {
            if (entry && !kept.contains(entry))
                delete entry;
        }
        current = kept;
    }

    // The fills a replacing read left out of the lists, once no element of
    // the drawing that went holds them; a prototype or the current fill
    // that still does keeps its own.
    void liberaRiempimentiSostituiti(Documento* w) const
    {
        // Must be called after the old floors and the lights that gave way are deleted, since
        // their elements may still point to these fills. The set may end up holding a null, which
        // matches nothing because null entries are skipped.
        QSet<const CTipoFill*> held;
        for (int slot = 0; slot < ElementKinds::NumPrototypeSlots; ++slot) {
            const ElementKinds::Kind* kind = ElementKinds::ofPrototypeSlot(slot);
            if (CTipiElementi* prototype = kind && kind->prototype ? kind->prototype(w) : nullptr)
                held.insert(prototype->fill());
        }
        held.insert(w->myfillAttuale);
        liberaNonUsati(bitmap, w->bitmapFill, held);
        liberaNonUsati(immagini, w->bitmapImage, held);
        liberaNonUsati(diagonali, w->diagonaleFill, held);
        // The condition is the one liberaNonUsati applies below, so a tile loses its object
        // exactly when it is about to be deleted itself; a tile still held keeps both.
        for (CTipoTasselloFill* tile : tasselli) {
            if (tile && !w->tasselloFill.contains(tile) && !held.contains(tile)) {
                delete tile->oggetto;
                tile->oggetto = nullptr;
            }
        }
        liberaNonUsati(tasselli, w->tasselloFill, held);
        liberaNonUsati(gradienti, w->gradienteFill, held);
        liberaNonUsati(tratteggi, w->hatchFill, held);
    }

    // Deletes the entries of the old list that are neither in the new list nor in held. The lists
    // themselves do not change.
    template <typename T>
    static void liberaNonUsati(const QVector<T*>& old, const QVector<T*>& current,
                               const QSet<const CTipoFill*>& held)
    {
        for (T* entry : old) {
            if (entry && !current.contains(entry) && !held.contains(entry))
                delete entry;
        }
    }

    // Puts the data back; the window shows it again in its own step.
    void ripristina(Documento* w) const
    {
        // Stratigraphies first: their strata point into the materials.
        scartaNuovi(w->stratigrafia, stratigrafie);
        scartaNuovi(w->layoutList, impaginazioni);
        scartaNuovi(w->bitmapFill, bitmap);
        scartaNuovi(w->bitmapImage, immagini);
        scartaNuovi(w->diagonaleFill, diagonali);
        // The objects of the new tiles go first: scartaNuovi deletes the tiles, and after that
        // nothing would lead to their objects.
        for (CTipoTasselloFill* tile : qAsConst(w->tasselloFill)) {
            if (tile && !tasselli.contains(tile))
                delete tile->oggetto;
        }
        scartaNuovi(w->tasselloFill, tasselli);
        scartaNuovi(w->gradienteFill, gradienti);
        scartaNuovi(w->hatchFill, tratteggi);
        scartaNuovi(w->m_listTipoLinea, tipiLinea);
        scartaNuovi(w->materiale, materiali);
        scartaNuovi(w->m_listSpessorePenne, spessori);
        w->coloriPreferiti = colori;
        w->nomiColoriPreferiti = nomiColori;
        w->numMateriali = numMateriali;

        // The overlay loses what the read put there.
        if (w->overlayLayer) {
            const QList<QGraphicsItem*> children = w->overlayLayer->childItems();
            for (QGraphicsItem* child : children) {
                if (sovrapposti.contains(child))
                    continue;
                if (child->scene())
                    child->scene()->removeItem(child);
                delete child;
            }
        }
        w->m_apertoFile = apertoFile;
        // The replay comes before the next six assignments, which set over it the values it cannot
        // give back: the option records, the segment's line and the point's pen. In the other
        // order the replay would overwrite them.
        rileggi(predefiniti, [w](QDataStream& in) { w->deserializeDefault(in); });
        w->gPOG = opzioniG;
        w->gPOF = opzioniF;
        w->gPOX = opzioniX;
        w->gPOE = opzioniE;
        w->defaultSegment()->setLine(lineaSegmento);
        w->defaultPunto()->setPen(pennaPunto);
        w->listaCategorie = categorie;
        w->listaInsieme = insiemi;
        // The bytes are empty when the window had no camera at the time of the snapshot, and then
        // there is nothing to read back.
        if (w->mycamera && !camera.isEmpty()) {
            rileggi(camera, [w](QDataStream& in) { w->mycamera->deserialize(in); });
            w->mycamera->updateHandle();
            w->mycamera->UpdateNearFar();
        }
        rileggi(vista, [w](QDataStream& in) { HiddenLineUnit::di(w).loadVR(in, w); });
        if (w->printer && !stampante.isEmpty())
            rileggi(stampante, [w](QDataStream& in) { w->printerDeserialize(in, *w->printer); });
        w->pnAtt = pianoAttivo;
        if (w->scene())
            w->scene()->setzValueMassimo(cima);
        // Comes last, so that whatever the steps above do to the modified mark does not outlast
        // the restore.
        w->finestra()->setModificato(modificato);
    }
};

// The prototypes come before the document's fills and took theirs from the
// lists the read replaced: their indexes name the document's own.
void ricollegaRiempimentiPrototipi(Documento* w)
{
    // Each prototype gets the index it already has. The number stays the same; the call is made
    // for the fill that the index now names in the document's lists.
    const auto relink = [](auto* prototype) {
        prototype->setIndexFill(prototype->indexFill(), typefill(prototype->tipoFill()));
    };
    relink(w->defaultPolygon());
    relink(w->defaultCircle());
    relink(w->defaultArcPat());
    relink(w->defaultRect());
    relink(w->defaultMesh());
    // The wall takes its fill as a pointer, so the lookup is made here, and a wall of undefined
    // fill type gets null instead of a lookup.
    CTipoMurRec* wall = w->defaultWall();
    wall->setFill(wall->tipoFill() == undefined
                      ? nullptr
                      : StileForma::fillDellaLista(w, wall->tipoFill(), wall->indexFill()));
}

bool sostituisciTipiLinea(QDataStream& in, Documento* w)
{
    qint32 n = 0;
    // A refused count leaves the window's list as it was.
    if (!CSerialize::readCount(in, n, kMinTipoLinea))
        return false;
    QVector<CTipoLinea*> list;
    list.reserve(n);
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        auto* lineType = new CTipoLinea(Documento::oggettoDi(w));
        in >> *lineType;
        list.append(lineType);
    }
    // Set even when the read broke off halfway. TabelleStile::ripristina finds the new entries
    // through the window's list, so a partial list kept local would leak its objects. The entry
    // whose read failed is in the list too.
    w->m_listTipoLinea = list;
    return in.status() == QDataStream::Ok;
}

bool sostituisciColori(QDataStream& in, Documento* w)
{
    qint32 n = 0;
    if (!CSerialize::readCount(in, n, kMinColore))
        return false;
    // Colours and names are two lists paired by index, both sized before the loop. They keep equal
    // lengths even if the read stops early, the rest holding default values.
    QVector<QColor> colours(n);
    QVector<QString> names(n);
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i)
        if (CSerialize::readColor(in, colours[i]))
            in >> names[i];
    w->coloriPreferiti = colours;
    w->nomiColoriPreferiti = names;
    return in.status() == QDataStream::Ok;
}

// The stored count includes slot 0, which is null and has no record. A count of 4 is followed by 3
// records and gives a list of 4; a count of 0 still gives the one null slot.
bool sostituisciMateriali(QDataStream& in, Documento* w)
{
    qint32 n = 0;
    if (!CSerialize::readCount(in, n, kMinMateriale))
        return false;
    QVector<CTipoMateriale*> list;
    list.reserve(qMax(n, 1));
    list.append(nullptr);
    for (qint32 i = 1; i < n && in.status() == QDataStream::Ok; ++i) {
        auto* material = new CTipoMateriale(Documento::oggettoDi(w));
        in >> *material;
        list.append(material);
    }
    w->materiale = list;
    // Taken from the list and not from n, so the number agrees with the list also after a count of
    // 0 or a read cut short.
    w->numMateriali = list.size();
    return in.status() == QDataStream::Ok;
}

// Must come before the floors: the elements' thickness indices are worked out from their pens
// against this table.
bool sostituisciSpessori(QDataStream& in, Documento* w)
{
    qint32 n = 0;
    if (!CSerialize::readCount(in, n, CSpessoreLinee::kMinRecordBytes))
        return false;
    QVector<CSpessoreLinee*> list;
    list.reserve(n);
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        auto* thickness = new CSpessoreLinee(Documento::oggettoDi(w));
        in >> *thickness;
        list.append(thickness);
    }
    w->m_listSpessorePenne = list;
    return in.status() == QDataStream::Ok;
}

// The texts under item, at any depth.
void testiSotto(QGraphicsItem* item, QVector<CTipoTxtRec*>& out)
{
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(child))
            out.append(text);
        // Goes down whatever the child's kind, so texts inside other elements, or inside other
        // texts, are found. The recursion is as deep as the nesting, which saveGraphics has
        // checked by then.
        if (!child->childItems().isEmpty())
            testiSotto(child, out);
    }
}

} // namespace

QString CSerialize::annidatoTroppo()
{
    return tr("gli elementi sono annidati più di %1 livelli, oltre quanti la lettura ne accetta")
        .arg(StreamIO::kLivelliMassimi);
}

namespace {

// Shared by both ways out of writeHeader; readHeader takes the two values in this order.
void writeMagic(QDataStream& out, qint32 series)
{
    out << kMagic << series;
}

} // namespace

CSerialize::CSerialize(QObject* parent)
    : QObject(parent)
{
}

void CSerialize::writeHeader(QDataStream& out, const QImage& preview, qint32 series)
{
    // The flag tells the reader whether an image follows or the magic number comes at once.
    out << !preview.isNull();
    if (!preview.isNull()) {
        // An older stream version, or a stream with no device, leaves the image record to Qt's own
        // operator.
        if (out.version() >= QDataStream::Qt_4_0 && out.device()) {
            // The stream's own image record, a marker and a PNG, with the
            // PNG packed for speed: it goes into every save. Through a
            // gathering writer it is packed while the rest is written.
            out << qint32(1);
            // BufferedWriter has no Q_OBJECT macro, so qobject_cast cannot be used to recognise
            // it.
            if (auto* writer = dynamic_cast<BufferedWriter*>(out.device())) {
                try {
                    // The task captures the image by value, so it does not depend on the caller's
                    // copy. std::async runs before writeLater is entered: if no thread can be
                    // started, the writer has not been touched and the packing below can take
                    // over. The marker already written goes out ahead of the PNG.
                    writer->writeLater(
                        std::async(std::launch::async, [preview] { return PngEncoder::encode(preview); }));
                    // The magic number and everything after it gather in memory behind the place
                    // kept for the PNG.
                    return writeMagic(out, series);
                } catch (const std::system_error&) {
                    // No thread to be had: packed here.
                }
            }
            // Written straight to the device because streaming a QByteArray would put a length in
            // front, which the image record does not have. An empty result marks the stream as
            // failed, as an empty future fails the writer.
            const QByteArray png = PngEncoder::encode(preview);
            if (png.isEmpty() || out.device()->write(png) != png.size())
                out.setStatus(QDataStream::WriteFailed);
        } else {
            out << preview;
        }
    }
    writeMagic(out, series);
}

// Reads what writeHeader wrote. On refusal error is set and preview is left alone, though series
// may already hold the number read.
bool CSerialize::readHeader(QDataStream& in, qint32& series, QString& error, QImage* preview)
{
    bool hasPreview = false;
    QImage image;
    quint32 magic = 0;
    in >> hasPreview;
    if (hasPreview)
        in >> image;
    in >> magic;
    // A foreign file can get this far with any values at all, so a broken stream and a wrong
    // number give the same answer.
    if (in.status() != QDataStream::Ok || magic != kMagic) {
        error = tr("Non è un file di Velto.Cad!");
        return false;
    }
    in >> series;
    if (in.status() != QDataStream::Ok) {
        error = tr("Non è un file di Velto.Cad!");
        return false;
    }
    if (series >= kPrimaSerieRifiutata) {
        error =
            tr("Il file è stato salvato da una versione successiva di Velto.Cad, è impossibile caricarlo.");
        return false;
    }
    // A caller with no use for the preview passes null; the image is decoded all the same, since
    // the magic number lies behind it.
    if (preview)
        *preview = image;
    return true;
}

// Checks the nesting before the file is opened, writes the sections, then flushes and commits. Any
// failure up to the commit returns false with the reason in errore, if given; a null window
// returns false without a message.
bool CSerialize::saveGraphics(const QString& path, Documento* window, QString* errore)
{
    if (!window)
        return false;
    if (window->scene())
        window->scene()->clearSelection();
    // Clouds write their side files beside the file being written.
    window->nomeFileInScrittura = path;
    const auto scritto = qScopeGuard([window] { window->nomeFileInScrittura.clear(); });

    // Nothing half written may take the place of a good file.
    QSaveFile file(path);
    // Returns false so that a caller can report and leave in one statement.
    const auto fallito = [&path, errore](const QString& why) {
        if (errore)
            *errore = tr("Impossibile salvare il documento \"%1\": %2").arg(path, why);
        return false;
    };
    // The depth check, the text preparation, the count and the writing loop all use this one list,
    // so the stored count matches the floors that follow it.
    QList<CTipoLucRec*> floors;
    for (CTipoLucRec* floor : qAsConst(window->mainHdl)) {
        if (floor && !floor->deleted())
            floors.append(floor);
    }
    // What the reader would refuse is not written.
    for (CTipoLucRec* floor : qAsConst(floors)) {
        if (Annidamento::profondita(floor, 0, true) > StreamIO::kLivelliMassimi)
            return fallito(annidatoTroppo());
    }
    if (!file.open(QIODevice::WriteOnly))
        return fallito(file.errorString());
    // Declared after the file, so it is destroyed before it: its destructor still hands bytes to
    // the target.
    BufferedWriter buffered(&file);
    QDataStream out(&buffered);
    writeHeader(out, anteprima(window), window->salvaVersione25 ? kSerieVersione25 : serieDocumento);
    // Set after the header here and in loadGraphics alike. Moving it on one side alone would have
    // the header written and read under different stream versions.
    out.setVersion(_DataStream_);

    out << qint32(window->m_listTipoLinea.size());
    for (CTipoLinea* lineType : qAsConst(window->m_listTipoLinea)) {
        // A null entry is written as a default line type. Skipping it would break the count and
        // shift the later entries, and with them any index into the table.
        CTipoLinea empty;
        out << (lineType ? *lineType : empty);
    }
    out << qint32(window->coloriPreferiti.size());
    // value(i) gives an empty name where the list of names is shorter, so each colour still has
    // its pair.
    for (int i = 0; i < window->coloriPreferiti.size(); ++i)
        out << window->coloriPreferiti.at(i) << window->nomiColoriPreferiti.value(i);
    // The size counts the null slot 0, which gets no record: a list of 4 writes the number 4 and
    // then 3 materials, as sostituisciMateriali expects.
    out << qint32(window->materiale.size());
    for (int i = 1; i < window->materiale.size(); ++i) {
        // An empty slot keeps its place as a plain material.
        CTipoMateriale plain(Documento::oggettoDi(window));
        out << (window->materiale.at(i) ? *window->materiale.at(i) : plain);
    }
    out << qint32(window->m_listSpessorePenne.size());
    const CSpessoreLinee noThickness;
    for (CSpessoreLinee* thickness : qAsConst(window->m_listSpessorePenne))
        out << (thickness ? *thickness : noThickness);

    window->serializeDefault(out);
    window->fillsSerialize(out);
    window->saveStratigrafie(out);

    const QList<QGraphicsItem*> topLevel = topLevelItems(window);
    out << qint32(topLevel.size());
    for (QGraphicsItem* item : topLevel) {
        // The type goes in front of the item's data. The loader does not read it itself but leaves
        // it to SerializeTypeIn.
        out << qint32(item->type());
        SerializeTypeOut(item, out);
    }

    QVector<CTipoTxtRec*> texts;
    for (CTipoLucRec* floor : qAsConst(floors))
        testiSotto(floor, texts);
    CTipoTxtRec::preparaHtml(texts);
    // Drops the prepared HTML on every way out, failures included.
    const auto preparati = qScopeGuard([&texts] { CTipoTxtRec::dimenticaHtml(texts); });
    out << qint32(floors.size());
    for (CTipoLucRec* floor : qAsConst(floors))
        serializeGraphics(floor, out);

    // Layouts refer to floors by place, so they follow them in the file and the reader has the
    // floors ready by then.
    serializeLayouts(out, window);
    HiddenLineUnit::di(window).saveVR(window, out);

    const StatoVista views = window->finestra()->statoVista();
    // The active floor is stored as its place among the floors written, since the deleted ones
    // will be missing when the file is read.
    out << views.pianta << views.vettoriale << qint32(pianoAttivoTraScritti(window));
    out << qint32(views.scorrimento.x()) << qint32(views.scorrimento.y());
    if (window->printer) {
        window->printerSerialize(out, *window->printer);
    } else {
        // The reader expects printer settings from series 111 on, so a default printer fills the
        // section when the window has none.
        QPrinter none;
        window->printerSerialize(out, none);
    }

    // The stream's status alone is not enough: the last chunk is still in memory, and a full disk
    // may show only when it is handed over. Without this flush the commit would keep a file
    // lacking its end.
    if (out.status() != QDataStream::Ok || !buffered.flushToTarget()) {
        file.cancelWriting();
        const QString why = lastWriteError(out);
        return fallito(why.isEmpty() ? tr("errore di scrittura") : why);
    }
    if (!file.commit())
        return fallito(file.errorString());
    if (window->mycamera)
        window->mycamera->UpdateNearFar();
    // Reached only after the commit, so a failed save leaves the document marked as modified.
    window->finestra()->setModificato(false);
    return true;
}

// Tests the plainest causes first and falls back on the system's own text when none of them
// applies.
QString CSerialize::messaggioApertura(const QFile& file)
{
    const QFileInfo info(file.fileName());
    QString why;
    if (!info.exists())
        why = tr("il file non esiste");
    else if (info.isDir())
        why = tr("è una cartella, non un file");
    else if (!info.isReadable())
        why = tr("non si hanno i permessi per leggerlo");
    else
        why = file.errorString();
    return tr("Impossibile aprire il file \"%1\": %2").arg(file.fileName(), why);
}

// Returns the last floor read, or null on failure. A document with no floors also gives null, so
// success has to be read from ok.
QGraphicsItem* CSerialize::loadGraphics(const QString& path, Scene* scene, bool* ok,
                                        LetturaDocumento* lettura)
{
    if (ok)
        *ok = false;
    Documento* window = scene ? Documento::di(scene->parent()) : nullptr;
    if (!window && scene)
        window = scene->mainWin();
    if (!window)
        return nullptr;

    // Both lettura and its callback may be missing. Failures up to the header call this alone; one
    // in the sections after it calls finita first.
    const auto fallita = [lettura](const QString& why) {
        if (lettura && lettura->fallita)
            lettura->fallita(why);
    };

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fallita(messaggioApertura(file));
        return nullptr;
    }
    qCDebug(lcTraccia) << "OK:nome file" << path;
    // Read from the file mapped in memory: the damage checks ask for the
    // bytes left at every count, which a file answers with a system call.
    const qint64 fileSize = file.size();
    // An empty file has nothing to map, so it goes to the plain file device and is refused by the
    // header check.
    uchar* mapped = fileSize > 0 ? file.map(0, fileSize) : nullptr;
    // LetturaMappata takes its size as an int: a file above 2147483647 bytes is read through the
    // file itself, as is one that could not be mapped.
    const bool fits = mapped && fileSize <= std::numeric_limits<int>::max();
    LetturaMappata buffer(fits ? mapped : nullptr, fits ? int(fileSize) : 0);
    const bool inMemory = fits && buffer.open(QIODevice::ReadOnly);
    QDataStream in(inMemory ? static_cast<QIODevice*>(&buffer) : &file);
    // A refused file leaves the window as it was.
    qint32 series = 0;
    QString refusal;
    if (!readHeader(in, series, refusal)) {
        fallita(refusal);
        return nullptr;
    }
    if (lettura)
        lettura->serie = series;
    const auto passo = [lettura](const QString& text) {
        if (lettura && lettura->avanzamento)
            lettura->avanzamento(text);
    };

    // Put back only if the read is refused; after a successful load the new path stays.
    const QString pathBefore = window->pathDocumentOpening;
    window->pathDocumentOpening = path;
    // Whoever calls, timers and input leave the half-filled window alone;
    // painting comes back as the caller had it.
    const bool wasLoading = window->m_caricamentoDocumento;
    const bool wasUpdating = window->finestra()->aggiornamentiAbilitati();
    window->m_caricamentoDocumento = true;
    // Puts back the values found on entry rather than fixed ones, so a load started while another
    // is under way does not end the outer one's protection.
    const auto restoreLoading = qScopeGuard([window, wasLoading, wasUpdating] {
        window->m_caricamentoDocumento = wasLoading;
        window->finestra()->setAggiornamentiAbilitati(wasUpdating);
    });
    window->finestra()->setAggiornamentiAbilitati(false);
    // No index while the items are made: it is built once, at the end.
    const QGraphicsScene::ItemIndexMethod indexMethod = scene->itemIndexMethod();
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // Guards run in reverse order of declaration, so the index method returns before window
    // updates are allowed again.
    const auto restoreIndex = qScopeGuard([scene, indexMethod] { scene->setItemIndexMethod(indexMethod); });

    // Has to stand before the next two lines, because it records m_apertoFile and writes the
    // defaults block in the window's present state.
    const TabelleStile before(window);
    window->m_apertoFile = true;
    window->setFileVersion(series);
    in.setVersion(_DataStream_);

    DocumentoLetto letto;
    letto.serie = series;
    letto.conStratigrafie = series >= kSerieStratigrafie;
    QList<CTipoLucRec*> floors;
    // The window's floors stay aside until the whole document is read.
    QList<CTipoLucRec*> oldFloors;
    // Tells the cleanup where the document's floors are: in floors before the exchange, in
    // window->mainHdl after it.
    bool floorsSwapped = false;
    QGraphicsItem* last = nullptr;
    // The floors whose thickness indices were taken from their pens while
    // out of the scene, where a pen set costs the scene nothing.
    QVector<QGraphicsItem*> conIndici;
    const auto indiciFuoriScena = [window, &conIndici](QGraphicsItem* floor) {
        window->ricalcolaIndiciSpessori(floor);
        conIndici.append(floor);
    };
    // Every refusal leaves through this lambda's result, so the undoing is written once, below.
    // The status is checked after each section, because the next one would take its values from a
    // stream already broken.
    const bool read = [&]() -> bool {
        if (!sostituisciTipiLinea(in, window) || !sostituisciColori(in, window))
            return false;
        passo(tr("Leggo materiali"));
        if (!sostituisciMateriali(in, window))
            return false;
        passo(tr("Leggo gli spessori"));
        if (!sostituisciSpessori(in, window))
            return false;

        passo(tr("Leggo Default"));
        window->deserializeDefault(in);
        if (in.status() != QDataStream::Ok)
            return false;
        // The defaults block reads by its own series; the rest of the
        // document by the file's.
        window->setFileVersion(series);
        passo(tr("Leggo Riempimenti"));
        window->fillsDeserialize(in);
        if (in.status() != QDataStream::Ok)
            return false;
        ricollegaRiempimentiPrototipi(window);
        if (series >= kSerieStratigrafie) {
            window->loadStratigrafie(in);
            if (in.status() != QDataStream::Ok)
                return false;
        }

        qint32 n = 0;
        if (!readCount(in, n, kMinNodo))
            return false;
        QGraphicsItem* overlay = window->overlayLayer;
        for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
            QGraphicsItem* item = nullptr;
            SerializeTypeIn(item, in, window, overlay);
            // Types below QGraphicsItem::UserType belong to Qt's built-in items and not to this
            // program's elements, so such an item is dropped and the read goes on.
            if (item && item->type() < QGraphicsItem::UserType)
                delete item;
        }
        if (in.status() != QDataStream::Ok)
            return false;

        // The document's floors are read aside and take the place of the
        // window's only when all of them are whole.
        if (!readCount(in, n, kMinNodo))
            return false;
        for (qint32 i = 0; i < n; ++i) {
            passo(tr("Leggo Piano:%1 di %2").arg(i + 1).arg(n));
            QGraphicsItem* item = nullptr;
            QGraphicsItem* noParent = nullptr;
            deSerializeGraphics(item, in, window, noParent, indiciFuoriScena);
            CTipoLucRec* floor = qgraphicsitem_cast<CTipoLucRec*>(item);
            // An item that is no floor is discarded without refusing the file, so mainHdl may end
            // up shorter than the stored count.
            if (item && !floor) {
                if (item->scene())
                    item->scene()->removeItem(item);
                delete item;
            }
            // The floor joins the list before the status is checked. A floor only half read is
            // then in floors, where the cleanup finds and deletes it.
            if (floor) {
                floors.append(floor);
                last = floor;
            }
            if (in.status() != QDataStream::Ok)
                return false;
        }
        // The layouts refer to the document's floors by their place.
        oldFloors = window->mainHdl;
        window->mainHdl = floors;
        // Leaves window->mainHdl as the one list holding these floors; otherwise a later refusal
        // would delete them twice, once through each list.
        floors.clear();
        floorsSwapped = true;

        passo(tr("Leggo Impaginazione"));
        qCDebug(lcTraccia) << "Leggo Impaginazione";
        deserializeLayouts(in, window);
        if (in.status() != QDataStream::Ok)
            return false;
        qCDebug(lcTraccia) << "inizio LoadVR";
        HiddenLineUnit::di(window).loadVR(in, window);
        if (in.status() != QDataStream::Ok)
            return false;

        // The views take what the file holds once the window shows it.
        qint32 active = window->pnAtt;
        if (series >= kSerieVista) {
            in >> letto.vista.pianta >> letto.vista.vettoriale >> active;
            if (in.status() != QDataStream::Ok)
                return false;
            // Values that are no valid measures refuse the whole file. A valid transform with a
            // zero scale is let through here and replaced by the identity further down.
            if (!StreamIO::verificaMisure(in,
                                          StreamIO::misuraValida(letto.vista.pianta)
                                              && StreamIO::misuraValida(letto.vista.vettoriale),
                                          tr("vista")))
                return false;
            letto.conVista = true;
        }
        if (series >= kSerieScorrimento) {
            qint32 h = 0;
            qint32 v = 0;
            in >> h >> v;
            if (in.status() != QDataStream::Ok)
                return false;
            letto.vista.scorrimento = QPoint(h, v);
            letto.conScorrimento = true;
        }
        if (series >= kSerieStampante) {
            passo(tr("Leggo parametri stampa"));
            if (!window->printer)
                window->finestra()->usaStampantePredefinita();
            // With no window to give it a printer the record is read past.
            std::unique_ptr<QPrinter> nessuna;
            if (!window->printer)
                nessuna = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
            window->printerDeserialize(in, window->printer ? *window->printer : *nessuna);
            if (in.status() != QDataStream::Ok)
                return false;
            // The stored printer may not exist on this computer; it then shows as invalid or
            // without a name, and the default one takes its place.
            if (window->printer && (!window->printer->isValid() || window->printer->printerName().isEmpty()))
                window->finestra()->usaStampantePredefinita();
        }
        if (series >= kSerieVista) {
            letto.vista.pianta = trasformazioneValida(letto.vista.pianta);
            letto.vista.vettoriale = trasformazioneValida(letto.vista.vettoriale);
            // The stored place is forced into the list: with 3 floors, 5 becomes 2 and -1 becomes
            // 0. An empty list gives 0, as qBound would get an upper limit of -1.
            window->pnAtt =
                window->mainHdl.isEmpty() ? 0 : qBound(0, int(active), window->mainHdl.size() - 1);
        }
        return true;
    }();

    if (read) {
        // Nothing may keep pointing into the floors that go: undo commands
        // and selections belong to the drawing being replaced.
        if (window->undoStack)
            window->undoStack->clear();
        scene->clearSelection();
        window->m_list_currentSelection.clear();
        window->listaSelezionata.clear();
        // The old floors go before the old fills are freed further down, because their elements
        // may still point to them.
        rimuoviPiani(oldFloors);
        // The lights of a fresh window give way to the document's.
        for (QGraphicsItem* child : before.sovrapposti) {
            // Goes through the items of the snapshot and not the overlay's present children, so
            // the lights just read from the document are not touched.
            if (!ElementKinds::hasTrait(child, ElementKinds::GivesWayOnOpen))
                continue;
            if (child->scene())
                child->scene()->removeItem(child);
            delete child;
        }
        before.liberaRiempimentiSostituiti(window);
        // The elements' thickness indices from their pens, against the
        // document's own table: those of the floors not done as they were
        // read, and of the overlay.
        for (CTipoLucRec* floor : qAsConst(window->mainHdl)) {
            // Floors handled by indiciFuoriScena while being read are skipped, as the thickness
            // table has not changed since.
            if (!conIndici.contains(floor))
                window->ricalcolaIndiciSpessori(floor);
        }
        // An overlay that is itself in the floor list was covered by the loop above.
        if (window->overlayLayer && !window->mainHdl.contains(window->overlayLayer))
            window->ricalcolaIndiciSpessori(window->overlayLayer);
    } else {
        // Nothing of the document stays: the window is as it was.
        rimuoviPiani(floors);
        // The document's floors are deleted before ripristina runs, since it deletes the tables
        // and fills they point to. rimuoviPiani empties the list, then the old floors return to
        // it.
        if (floorsSwapped) {
            rimuoviPiani(window->mainHdl);
            window->mainHdl = oldFloors;
        }
        before.ripristina(window);
        // Called once all data is back, so the window shows the old document whole.
        window->finestra()->mostraDocumentoRipristinato();
        window->pathDocumentOpening = pathBefore;
        window->setFileVersion(serieDocumento);
        if (lettura && lettura->finita)
            lettura->finita();
        // The stream's own reason is preferred, as it can say more than the general message about
        // a damaged file.
        const QString why = lastReadError(in);
        fallita(why.isEmpty()
                    ? tr("Il documento \"%1\" è danneggiato o incompleto: la lettura è stata interrotta.")
                          .arg(path)
                    : why);
        return nullptr;
    }

    // Without lettura an empty function is passed, so the callee has to test it before calling.
    window->finestra()->mostraDocumentoLetto(letto, lettura ? lettura->avanzamento
                                                            : std::function<void(const QString&)>());
    if (lettura && lettura->finita)
        lettura->finita();
    if (ok)
        *ok = true;
    return last;
}
