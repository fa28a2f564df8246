// Pieces of a drawing that travel into other drawings: floor files, library
// objects and clipboard records, each with only the style entries it uses.

#include "document/finestradocumento.h"
#include "io/cserialize.h"

#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QScopeGuard>

#include "document/documento.h"
#include "core/utility.h"
#include "elements/annidamento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/elementkinds.h"
#include "elements/mypuntographicitem.h"
#include "document/statovista.h"
#include "scene/drawingpreview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotassellofill.h"
#include "styles/indicemateriali.h"
#include "core/tracce.h"
#include "styles/materialicombobox.h"

namespace {

constexpr int kLatoAnteprima = 1000;
constexpr int kLarghezzaMinimaAnteprima = 400;
// Least bytes of one entry of each table, to cap the counts of a damaged file.
constexpr qint64 kMinTipoLinea = 8;
constexpr qint64 kMinColore = 15;
constexpr qint64 kMinMateriale = 50;
constexpr qint64 kMinElemento = 8;
// Fill kinds, as CTipoFill::tipo answers them.
enum { kFillBitmap = 1, kFillImage, kFillDiagonale, kFillTassello, kFillAutocad, kFillGradiente };

bool cancellato(QGraphicsItem* item)
{
    const CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
    return element && element->deleted();
}

void aggiungi(QVector<int>& list, int index)
{
    if (!list.contains(index))
        list.append(index);
}

// Every writer and reader of a piece starts from empty lists.
void svuotaListe(Documento* w)
{
    w->riempimentiBitMap.clear();
    w->riempimentiImage.clear();
    w->riempimentiDiagonale.clear();
    w->riempimentiTassello.clear();
    w->riempimentiGradiente.clear();
    w->riempimentiAutocad.clear();
    w->indiceMateriali.clear();
    w->indiceSpessori.clear();
    w->indiceTipiLinea.clear();
}

void preparaListe(Documento* w, const QList<QGraphicsItem*>& items)
{
    w->salvaApriOggetto = true;
    svuotaListe(w);
    w->indiceMateriali.append(0);
    for (QGraphicsItem* item : items)
        CSerialize::creaListaMaterialiRiempimenti(item, w);
}

QImage scalaAnteprima(const QImage& image)
{
    if (image.isNull())
        return image;
    return image.scaled(kLatoAnteprima, kLatoAnteprima, Qt::KeepAspectRatio, Qt::FastTransformation);
}

// Fields 2 to 6 but the colours, which only floor files and library objects carry.
void scriviTipiLinea(QDataStream& out, Documento* w)
{
    out << qint32(w->indiceTipiLinea.size());
    for (int index : qAsConst(w->indiceTipiLinea)) {
        CTipoLinea empty;
        CTipoLinea* lineType = w->m_listTipoLinea.value(index, nullptr);
        out << (lineType ? *lineType : empty);
    }
}

void scriviColori(QDataStream& out, Documento* w)
{
    out << qint32(w->coloriPreferiti.size());
    for (int i = 0; i < w->coloriPreferiti.size(); ++i)
        out << w->coloriPreferiti.at(i) << w->nomiColoriPreferiti.value(i);
}

void scriviMaterialiSpessoriFill(QDataStream& out, Documento* w)
{
    out << qint32(w->indiceMateriali.size());
    for (int i = 1; i < w->indiceMateriali.size(); ++i) {
        CTipoMateriale plain(Documento::oggettoDi(w));
        CTipoMateriale* material = w->materiale.value(w->indiceMateriali.at(i), nullptr);
        out << (material ? *material : plain);
    }
    out << qint32(w->indiceSpessori.size());
    const CSpessoreLinee noThickness;
    for (int index : qAsConst(w->indiceSpessori)) {
        const CSpessoreLinee* thickness = w->m_listSpessorePenne.value(index, nullptr);
        out << (thickness ? *thickness : noThickness);
    }
    w->fillsSerialize(out);
}

// What a piece's read adds to the window's tables, taken back when the
// piece turns out damaged.
struct StatoTabelle
{
    int tipiLinea;
    int materiali;
    int numMateriali;
    int spessori;
    int fill[6];
    QVector<QColor> colori;
    QVector<QString> nomiColori;
    // The top of the stacking: what is read comes on top of it.
    double cima;

    explicit StatoTabelle(Documento* w)
        : tipiLinea(w->m_listTipoLinea.size())
        , materiali(w->materiale.size())
        , numMateriali(w->numMateriali)
        , spessori(w->m_listSpessorePenne.size())
        , fill{w->bitmapFill.size(),   w->bitmapImage.size(),   w->diagonaleFill.size(),
               w->tasselloFill.size(), w->gradienteFill.size(), w->hatchFill.size()}
        , colori(w->coloriPreferiti)
        , nomiColori(w->nomiColoriPreferiti)
        , cima(w->scene() ? w->scene()->zValueMassimo() : 0)
    {
    }

    template <typename T>
    static void tronca(QVector<T*>& list, int size)
    {
        while (list.size() > size)
            delete list.takeLast();
    }

    void ripristina(Documento* w) const
    {
        tronca(w->m_listTipoLinea, tipiLinea);
        tronca(w->materiale, materiali);
        tronca(w->m_listSpessorePenne, spessori);
        tronca(w->bitmapFill, fill[0]);
        tronca(w->bitmapImage, fill[1]);
        tronca(w->diagonaleFill, fill[2]);
        tronca(w->tasselloFill, fill[3]);
        tronca(w->gradienteFill, fill[4]);
        tronca(w->hatchFill, fill[5]);
        w->numMateriali = numMateriali;
        w->coloriPreferiti = colori;
        w->nomiColoriPreferiti = nomiColori;
        if (w->scene())
            w->scene()->setzValueMassimo(cima);
    }
};

bool unisciTipiLinea(QDataStream& in, Documento* w)
{
    qint32 n = 0;
    if (!CSerialize::readCount(in, n, kMinTipoLinea))
        return false;
    for (qint32 i = 0; i < n; ++i) {
        auto* lineType = new CTipoLinea(Documento::oggettoDi(w));
        in >> *lineType;
        if (in.status() != QDataStream::Ok) {
            delete lineType;
            return false;
        }
        int match = -1;
        for (int k = 0; k < w->m_listTipoLinea.size(); ++k) {
            if (w->m_listTipoLinea.at(k) && *lineType == *w->m_listTipoLinea.at(k))
                match = k;
        }
        if (match >= 0) {
            delete lineType;
            w->indiceTipiLinea.append(match);
        } else {
            w->indiceTipiLinea.append(w->m_listTipoLinea.size());
            w->m_listTipoLinea.append(lineType);
        }
    }
    return true;
}

// A piece's colours are no table to merge: a floor file's replace the
// window's, a library object's are read and dropped.
bool leggiColoriPezzo(QDataStream& in, Documento* w, bool replace)
{
    qint32 n = 0;
    if (!CSerialize::readCount(in, n, kMinColore))
        return false;
    QVector<QColor> colours(n);
    QVector<QString> names(n);
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i)
        if (CSerialize::readColor(in, colours[i]))
            in >> names[i];
    if (in.status() != QDataStream::Ok)
        return false;
    if (replace) {
        w->coloriPreferiti = colours;
        w->nomiColoriPreferiti = names;
    }
    return true;
}

bool nomeUsato(Documento* w, const QString& name)
{
    for (int i = 1; i < w->materiale.size(); ++i) {
        if (w->materiale.at(i) && w->materiale.at(i)->nomeMateriale == name)
            return true;
    }
    return false;
}

// A name N becomes N1 at the first material of that name met, N12 when N1
// is met further on; the walk repeats until the name is really free, since
// an earlier slot may hold the name a later step made. The counter goes on
// from where the caller left it.
QString nomeUnico(Documento* w, const QString& name, int& counter)
{
    QString candidate = name;
    while (nomeUsato(w, candidate)) {
        for (int i = 1; i < w->materiale.size(); ++i) {
            if (w->materiale.at(i) && w->materiale.at(i)->nomeMateriale == candidate)
                candidate += QString::number(++counter);
        }
    }
    return candidate;
}

// contatore, when given, numbers the renamed materials of the whole read
// (a clipboard record); otherwise each material counts from 1.
bool unisciMateriali(QDataStream& in, Documento* w, int* contatore)
{
    qint32 n = 0;
    if (!CSerialize::readCount(in, n, 0))
        return false;
    // The count holds the "no material" slot, which has no record: a piece
    // of no materials is 1 whatever few bytes follow.
    QIODevice* device = in.device();
    const qint64 left = device ? device->size() - device->pos() : 0;
    if (n > 0 && qint64(n - 1) > left / kMinMateriale) {
        in.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    w->indiceMateriali.append(0);
    if (w->materiale.isEmpty())
        w->materiale.append(nullptr);
    IndiceMateriali lookup(w->materiale, &w->indiceMaterialiInLettura);
    for (qint32 i = 1; i < n; ++i) {
        auto* material = new CTipoMateriale(Documento::oggettoDi(w));
        in >> *material;
        if (in.status() != QDataStream::Ok) {
            delete material;
            return false;
        }
        // What is painted decides, image and photoreal part included; an
        // entry this read appended under a numbered name is found again.
        int match = lookup.trovaUguale(*material);
        if (match < 0)
            match = lookup.trova(*material);
        if (match >= 0) {
            delete material;
            w->indiceMateriali.append(match);
            continue;
        }
        int own = 0;
        material->nomeMateriale = nomeUnico(w, material->nomeMateriale, contatore ? *contatore : own);
        w->indiceMateriali.append(w->materiale.size());
        w->materiale.append(material);
    }
    w->numMateriali = w->materiale.size();
    return true;
}

bool unisciSpessori(QDataStream& in, Documento* w)
{
    qint32 n = 0;
    if (!CSerialize::readCount(in, n, CSpessoreLinee::kMinRecordBytes))
        return false;
    for (qint32 i = 0; i < n; ++i) {
        auto* thickness = new CSpessoreLinee(Documento::oggettoDi(w));
        in >> *thickness;
        if (in.status() != QDataStream::Ok) {
            delete thickness;
            return false;
        }
        int match = -1;
        for (int k = 0; k < w->m_listSpessorePenne.size(); ++k) {
            const CSpessoreLinee* t = w->m_listSpessorePenne.at(k);
            if (t && t->stessoRecord(*thickness))
                match = k;
        }
        if (match >= 0) {
            delete thickness;
            w->indiceSpessori.append(match);
            continue;
        }
        w->indiceSpessori.append(w->m_listSpessorePenne.size());
        w->m_listSpessorePenne.append(thickness);
    }
    return true;
}

// Every style table of a piece; colours only where the piece has them.
enum class Colori { Nessuno, Sostituisci, Scarta };

bool unisciStili(QDataStream& in, Documento* w, Colori colours, int* contatore = nullptr)
{
    if (!unisciTipiLinea(in, w))
        return false;
    if (colours != Colori::Nessuno && !leggiColoriPezzo(in, w, colours == Colori::Sostituisci))
        return false;
    if (!unisciMateriali(in, w, contatore) || !unisciSpessori(in, w))
        return false;
    w->fillsDeserialize(in);
    return in.status() == QDataStream::Ok;
}

// An element of a layer of an imported drawing.
bool dentroDisegno(const QGraphicsItem* item)
{
    const QGraphicsItem* layer = item ? item->parentItem() : nullptr;
    return layer && ElementKinds::is(layer->parentItem(), TYPE_DXFGRAPHICITEM);
}

void togliElemento(QGraphicsItem* item)
{
    if (!item)
        return;
    if (item->scene())
        item->scene()->removeItem(item);
    delete item;
}

Documento* finestraDi(Scene* scene)
{
    Documento* window = scene ? Documento::di(scene->parent()) : nullptr;
    if (!window && scene)
        window = scene->mainWin();
    return window;
}

// The object's children on background, at least 400 pixels wide.
QImage disegnaOggetto(CTipoObjRec* object, Documento* window, const QColor& background)
{
    QGraphicsScene* scene = object->scene();
    const QRectF area = object->sceneBoundingRect();
    if (!scene || area.isEmpty())
        return QImage();
    const qreal scale = window ? window->finestra()->statoVista().pianta.m11() : 1;
    // Drawn no larger than the stored preview can keep.
    const qreal width =
        qBound(qreal(kLarghezzaMinimaAnteprima), area.width() * qAbs(scale), qreal(kLatoAnteprima));
    const qreal height = qBound(1.0, width * area.height() / area.width(), qreal(kLatoAnteprima));
    QImage image(int(width), int(height), QImage::Format_ARGB32);
    image.fill(background);
    const bool selected = object->isSelected();
    object->setSelected(false);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    scene->render(&painter, QRectF(image.rect()), area);
    painter.end();
    object->setSelected(selected);
    // The scene paints its sheet under everything: a transparent preview
    // clears what shows of it.
    if (background.alpha() == 0 && window) {
        const QColor sheet = QColor::fromRgb(window->gPOG.coloreSfondoRGB);
        const QRgb inside = sheet.rgb();
        const QRgb outside = sheet.darker(110).rgb();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (line[x] == inside || line[x] == outside)
                    line[x] = 0;
        }
    }
    return image;
}

// Fields 1 to 8 of a floor file or a library object, through a file that
// takes the place of the old one only when whole.
bool scriviPezzo(const QString& path, const QImage& preview, QGraphicsItem* node, Documento* window,
                 QString* errore)
{
    const auto fallito = [&path, errore](const QString& why) {
        if (errore)
            *errore = CSerialize::tr("Impossibile salvare il file \"%1\": %2").arg(path, why);
        return false;
    };
    // An object is read into a floor, one level down.
    const int sotto = qgraphicsitem_cast<CTipoObjRec*>(node) ? 1 : 0;
    if (Annidamento::profondita(node, sotto, true) > StreamIO::kLivelliMassimi)
        return fallito(CSerialize::annidatoTroppo());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fallito(file.errorString());
    // The piece is always of the current series, whatever the documents are written as.
    const bool older = window->salvaVersione25;
    window->salvaVersione25 = false;
    const auto restore = qScopeGuard([window, older] { window->salvaVersione25 = older; });
    QDataStream out(&file);
    CSerialize::writeHeader(out, scalaAnteprima(preview), serieDocumento);
    out.setVersion(_DataStream_);
    scriviTipiLinea(out, window);
    scriviColori(out, window);
    scriviMaterialiSpessoriFill(out, window);
    out << qint32(1);
    CSerialize::serializeGraphics(node, out);
    if (out.status() != QDataStream::Ok) {
        file.cancelWriting();
        const QString why = CSerialize::lastWriteError(out);
        return fallito(why.isEmpty() ? CSerialize::tr("errore di scrittura") : why);
    }
    if (!file.commit())
        return fallito(file.errorString());
    return true;
}

// Reads a floor file (object false) or a library object; answers the new node.
QGraphicsItem* leggiPezzo(const QString& path, Scene* scene, bool object, QString* errore)
{
    const auto fallita = [errore](const QString& why) {
        if (errore)
            *errore = why;
        return nullptr;
    };
    Documento* window = finestraDi(scene);
    if (!window)
        return nullptr;
    qCDebug(lcTraccia) << "loadGraphics";
    window->salvaApriOggetto = true;
    svuotaListe(window);
    const auto finish = qScopeGuard([window] {
        window->salvaApriOggetto = false;
        window->setFileVersion(serieDocumento);
    });

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fallita(CSerialize::messaggioApertura(file));
    qCDebug(lcTraccia) << "OK:nome file" << path;
    QDataStream in(&file);
    qint32 series = 0;
    QString refusal;
    if (!CSerialize::readHeader(in, series, refusal)) {
        qCDebug(lcTraccia) << "BAD_FILE_FORMAT!!!!";
        return fallita(refusal);
    }
    window->setFileVersion(series);
    in.setVersion(_DataStream_);

    const StatoTabelle before(window);
    QGraphicsItem* node = nullptr;
    const bool read = [&]() -> bool {
        if (!unisciStili(in, window, object ? Colori::Scarta : Colori::Sostituisci))
            return false;
        qint32 count = 0;
        in >> count;
        if (in.status() != QDataStream::Ok || count != 1)
            return false;
        QGraphicsItem* parent = object ? window->currentLayer() : nullptr;
        if (object && !parent)
            return false;
        // An object goes into a floor: it nests as deep as it will in the
        // document that is saved with it.
        if (object && !StreamIO::enterNesting(in))
            return false;
        CSerialize::deSerializeGraphics(node, in, window, parent);
        if (object)
            StreamIO::leaveNesting(in);
        const int wanted = object ? int(CTipoObjRec::Type) : int(CTipoLucRec::Type);
        return in.status() == QDataStream::Ok && node && node->type() == wanted;
    }();
    if (!read) {
        togliElemento(node);
        before.ripristina(window);
        const QString why = CSerialize::lastReadError(in);
        return fallita(
            why.isEmpty()
                ? CSerialize::tr("Il file \"%1\" è danneggiato o incompleto: non è stato letto.").arg(path)
                : why);
    }

    if (!object)
        window->mainHdl.append(static_cast<CTipoLucRec*>(node));
    window->finestra()->setModificato(true);
    window->salvaApriOggetto = false;
    window->finestra()->mostraStiliUniti(true, !object);
    return node;
}

} // namespace

void CSerialize::appendFill(CTipoFill* fill, int index, Documento* window)
{
    if (!fill || !window)
        return;
    switch (fill->tipo()) {
    case kFillBitmap: aggiungi(window->riempimentiBitMap, index); break;
    case kFillImage: aggiungi(window->riempimentiImage, index); break;
    case kFillDiagonale: aggiungi(window->riempimentiDiagonale, index); break;
    case kFillTassello: aggiungi(window->riempimentiTassello, index); break;
    case kFillAutocad: aggiungi(window->riempimentiAutocad, index); break;
    case kFillGradiente: aggiungi(window->riempimentiGradiente, index); break;
    default: break;
    }
}

namespace {

// The index of a material in the window's list, when it has one.
void aggiungiMateriale(const CTipoMateriale* m, Documento* window)
{
    const int material = MaterialiComboBox::materialeIndex(m, window);
    if (material > 0)
        aggiungi(window->indiceMateriali, material);
}

// Labels and grips use no style of their own; an imported drawing's layers
// hold elements that refer to the tables as any other.
void elencaFigli(QGraphicsItem* item, Documento* window)
{
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children) {
        if (!ElementKinds::hasTrait(child, ElementKinds::Adornment))
            CSerialize::creaListaMaterialiRiempimenti(child, window);
    }
}

} // namespace

const RegistroTipi<CSerialize::Elenca>& CSerialize::elenchi()
{
    static const RegistroTipi<Elenca> registro(
        {
            {TYPE_PIANI, &elencaFigli},
            {TYPE_OGGETTI, &elencaFigli},
            {TYPE_DXFGRAPHICITEM, &elencaFigli},
            {TYPE_SEGMENTI,
             [](QGraphicsItem* item, Documento* window) {
                 auto* segment = static_cast<CTipoSegRec*>(item);
                 aggiungi(window->indiceSpessori, segment->spessore());
                 aggiungi(window->indiceTipiLinea, segment->tipoLineaIndex());
             }},
            {TYPE_POLYGON,
             [](QGraphicsItem* item, Documento* window) {
                 auto* polygon = static_cast<CTipoSolSpezRec*>(item);
                 aggiungi(window->indiceSpessori, polygon->spessore());
                 aggiungi(window->indiceTipiLinea, polygon->tipoLineaIndex());
                 appendFill(polygon->fill(), polygon->indexFill(), window);
                 for (int i = 0; i < 3; ++i)
                     aggiungiMateriale(polygon->solaioMat(i), window);
                 for (CTipoSolSpezRec* hole : polygon->holes())
                     creaListaMaterialiRiempimenti(hole, window);
             }},
            {TYPE_WALL,
             [](QGraphicsItem* item, Documento* window) {
                 // The faces, the fill and the build-up's polygons, then each
                 // door and window with what its frame holds.
                 auto* wall = static_cast<CTipoMurRec*>(item);
                 appendFill(wall->fill(), wall->indexFill(), window);
                 for (int i = 0; i < 5; ++i)
                     aggiungiMateriale(wall->muroMat(i), window);
                 for (CTipoSolSpezRec* slab : wall->polSolai())
                     creaListaMaterialiRiempimenti(slab, window);
                 for (CTipoAperturaRec* opening : wall->aperturePerRecord())
                     creaListaMaterialiRiempimenti(opening, window);
             }},
            {TYPE_OPENING,
             [](QGraphicsItem* item, Documento* window) {
                 // Met inside its wall, or copied alone.
                 auto* opening = static_cast<CTipoAperturaRec*>(item);
                 for (int i = 0; i < 2; ++i)
                     aggiungiMateriale(opening->getMateriale(i), window);
                 if (CTipoInfissoRec* frame = opening->infisso())
                     creaListaMaterialiRiempimenti(frame->idOggetto(), window);
             }},
            {TYPE_CIRCLE,
             [](QGraphicsItem* item, Documento* window) {
                 auto* ellipse = static_cast<CTipoEllisseRec*>(item);
                 aggiungi(window->indiceSpessori, ellipse->spessore());
                 aggiungi(window->indiceTipiLinea, ellipse->tipoLineaIndex());
                 appendFill(ellipse->fill(), ellipse->indexFill(), window);
                 aggiungiMateriale(ellipse->materiale(), window);
             }},
            {TYPE_RECT,
             [](QGraphicsItem* item, Documento* window) {
                 auto* rect = static_cast<CTipoRetRec*>(item);
                 aggiungi(window->indiceSpessori, rect->spessore());
                 aggiungi(window->indiceTipiLinea, rect->tipoLineaIndex());
                 appendFill(rect->fill(), rect->indexFill(), window);
                 aggiungiMateriale(rect->materiale(), window);
             }},
            {TYPE_MESH,
             [](QGraphicsItem* item, Documento* window) {
                 auto* mesh = static_cast<CTipoMeshRec*>(item);
                 appendFill(mesh->fill(), mesh->indexFill(), window);
                 aggiungiMateriale(mesh->materiale(), window);
             }},
            {TYPE_STAIRS,
             [](QGraphicsItem* item, Documento* window) {
                 auto* stair = static_cast<CTipoScalaRec*>(item);
                 for (const CTipoMateriale* m : {stair->getScalMat(), stair->getScalAlzateMat(),
                                                 stair->getScalFianchiMat(), stair->getScalInfMat()})
                     aggiungiMateriale(m, window);
             }},
            {TYPE_PUNTO,
             [](QGraphicsItem* item, Documento* window) {
                 aggiungi(window->indiceSpessori, static_cast<MyPuntoGraphicItem*>(item)->spessore());
             }},
        },
        // Texts, arcs, dimensions, pictures, lights, clouds and the helpers
        // name none of the tables; frames are listed through their opening.
        {TYPE_IMMAGINI, TYPE_LABEL,   TYPE_HANDLE,      TYPE_ARC,      TYPE_SECTOR,       TYPE_POLYGON_EXT,
         TYPE_TEXT,     TYPE_DIMENSION, TYPE_MARKER,    TYPE_SNAP_POINT, TYPE_CAMERA,     TYPE_PICT,
         TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT,   TYPE_HANDLEDXF, TYPE_INFISSO,     TYPE_CLOUD});
    return registro;
}

void CSerialize::creaListaMaterialiRiempimenti(QGraphicsItem* item, Documento* window)
{
    if (!item || !window || cancellato(item))
        return;
    if (const Elenca* elenca = elenchi().riga(item->type() - QGraphicsItem::UserType))
        (*elenca)(item, window);
}

bool CSerialize::saveLayer(const QString& path, int index, Documento* window, QString* errore)
{
    CTipoLucRec* floor = window ? window->mainHdl.value(index, nullptr) : nullptr;
    if (!floor)
        return false;
    if (window->scene())
        window->scene()->clearSelection();
    preparaListe(window, {floor});
    const auto done = qScopeGuard([window] { window->salvaApriOggetto = false; });
    window->nomeFileInScrittura = path;
    const auto scritto = qScopeGuard([window] { window->nomeFileInScrittura.clear(); });
    return scriviPezzo(path, DrawingPreview::render(window, kLatoAnteprima), floor, window, errore);
}

bool CSerialize::saveLibraryObject(const QString& path, CTipoObjRec* object, Documento* window,
                                   QImage* preview, const QColor& background, QString* errore)
{
    if (!object || !window)
        return false;
    preparaListe(window, {object});
    const auto done = qScopeGuard([window] { window->salvaApriOggetto = false; });
    // The side files of its clouds go beside the window's document.
    window->nomeFileInScrittura = window->finestra()->nomeFileDocumento();
    const auto scritto = qScopeGuard([window] { window->nomeFileInScrittura.clear(); });
    const QImage image = preview ? *preview : disegnaOggetto(object, window, background);
    return scriviPezzo(path, image, object, window, errore);
}

QGraphicsItem* CSerialize::loadLayer(const QString& path, Scene* scene, QString* errore)
{
    return leggiPezzo(path, scene, false, errore);
}

QGraphicsItem* CSerialize::loadLibraryObject(const QString& path, Scene* scene, QString* errore)
{
    return leggiPezzo(path, scene, true, errore);
}

QByteArray CSerialize::copiaAppunti(const QList<CTipiElementi*>& items, Documento* window)
{
    QByteArray record;
    if (!window)
        return record;
    QList<QGraphicsItem*> graphics;
    for (CTipiElementi* element : items) {
        if (QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(element))
            graphics.append(item);
    }
    preparaListe(window, graphics);
    const auto done = qScopeGuard([window] { window->salvaApriOggetto = false; });
    QBuffer buffer(&record);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(_DataStream_);
    scriviTipiLinea(out, window);
    scriviMaterialiSpessoriFill(out, window);
    // An opening whose wall is copied too travels inside the wall's record,
    // a hole inside its polygon's; labels are their owners' business.
    QList<CTipiElementi*> entries;
    for (CTipiElementi* element : items) {
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        if (!item || ElementKinds::is(item, TYPE_LABEL))
            continue;
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item); polygon && polygon->isHole())
            continue;
        auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item);
        if (!opening || !opening->parentWall()
            || !items.contains(static_cast<CTipiElementi*>(opening->parentWall())))
            entries.append(element);
    }
    out << qint32(entries.size());
    for (CTipiElementi* element : qAsConst(entries)) {
        auto* item = dynamic_cast<QGraphicsItem*>(element);
        if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
            // A lone opening finds its wall again by where it stood.
            element->copia(out);
            out << opening->scenePos() << opening->getAxeScene().center();
        } else if (dentroDisegno(item)) {
            // Out of the drawing it is a plain element of the floor, placed
            // where the drawing shows it.
            CTipiElementi* clone = element->newclone();
            auto* copy = dynamic_cast<QGraphicsItem*>(clone);
            if (copy) {
                utility::collocaNelPiano(copy, item, window->currentLayer());
                clone->copia(out);
                togliElemento(copy);
            } else {
                delete clone;
                element->copia(out);
            }
        } else {
            element->copia(out);
        }
    }
    if (out.status() != QDataStream::Ok)
        record.clear();
    return record;
}

bool CSerialize::incollaAppunti(const QByteArray& record, Documento* window, QList<QGraphicsItem*>& pasted,
                                QString* errore)
{
    pasted.clear();
    CTipoLucRec* floor = window ? window->currentLayer() : nullptr;
    if (!floor)
        return false;
    window->salvaApriOggetto = true;
    svuotaListe(window);
    // The record is always of the current layout.
    window->setFileVersion(serieDocumento);
    const auto finish = qScopeGuard([window] { window->salvaApriOggetto = false; });
    QDataStream in(record);
    in.setVersion(_DataStream_);
    // The materials renamed by one paste are numbered on: N1, then M2.
    int rinominati = 0;

    const StatoTabelle before(window);
    QList<QGraphicsItem*> created;
    const bool read = [&]() -> bool {
        if (!unisciStili(in, window, Colori::Nessuno, &rinominati))
            return false;
        qint32 n = 0;
        // The elements go into a floor, one level down as in a document.
        if (!readCount(in, n, kMinElemento) || !enterNesting(in))
            return false;
        const auto leave = qScopeGuard([&in] { leaveNesting(in); });
        for (qint32 i = 0; i < n; ++i) {
            qint32 code = 0;
            in >> code;
            if (code == CTipoAperturaRec::Type) {
                // Into the wall of the floor at its old place, or nowhere.
                bool ok = false;
                if (CTipoAperturaRec* opening = CTipoAperturaRec::incollaDaAppunti(in, floor, window, ok))
                    created.append(opening);
                if (!ok)
                    return false;
                continue;
            }
            // Any program may have put the record there: only drawing
            // elements this build reads, never a floor.
            if (in.status() != QDataStream::Ok || !ElementKinds::holds(code, ElementKinds::OnClipboard)
                || !ElementKinds::canRead(code))
                return false;
            QGraphicsItem* item = ElementKinds::read(code, in, floor, window);
            if (item)
                created.append(item);
            if (!item || in.status() != QDataStream::Ok)
                return false;
        }
        return true;
    }();
    if (!read) {
        for (QGraphicsItem* item : qAsConst(created))
            togliElemento(item);
        before.ripristina(window);
        if (errore)
            *errore = lastReadError(in);
        return false;
    }
    pasted = created;
    window->finestra()->mostraStiliUniti(false, false);
    return true;
}
