#include "fuzzlettore.h"
#include "geometry3d/hiddenlineunit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <sys/resource.h>

#include <QApplication>
#include <QComboBox>
#include <QBuffer>
#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImage>
#include <QJsonDocument>
#include <QMessageBox>
#include <QMetaObject>
#include <QPainter>
#include <QPicture>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>

#include "Dialog/dialogparametrimateriali.h"
#include "Dialog/dialogriempimenti.h"
#include "Dialog/dialogsceltacolori.h"
#include "app/import3dmodel.h"
#include "app/mainwindow.h"
#include "core/streamio.h"
#include "platform/memoriamacchina.h"
#include "elements/cameraitem.h"
#include "elements/ctipielementi.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/razedpointcloud.h"
#include "exchange/convertpdftoraster.h"
#include "exchange/exportifc.h"
#include "exchange/importifc.h"
#include "platform/ifckit/odifchostappservices.h"
#include "exchange/geminiimagegenerator.h"
#include "exchange/letturanuvola.h"
#include "geometry3d/cspliface.h"
#include "io/binaryinterpretsfile.h"
#include "exchange/letturascena3d.h"
#include "exchange/modello3d.h"
#include "documentoprova.h"
#include "testfloor.h"
#include "platform/installpaths.h"
#include "platform/processoaiutante.h"
#include <assimp/scene.h>
#include "scene/applicaoggetto.h"
#include "testwall.h"
#include "io/cserialize.h"
#include "io/fileriempimenti.h"
#include "io/filetassello.h"
#include "io/lettorepat.h"
#include "styles/widgetdiagonale.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/fillbutton.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "styles/texturepreviewwidget.h"
#include "styles/widgetbrush.h"
#include "Dialog/widgetstratigrafia.h"
#include "elements/ctipomurrec.h"
#include "styles/ctipostratigrafia.h"
#include "testwall.h"
#include "scene/scene.h"
#include "savedpreview.h"
#include "testenvironment.h"
#include "fuzzgeneratori.h"

namespace {
// The helpers a reader starts are held to the run's memory bound as the
// target itself: past it, the run fails as on a crash of ours.
void figliEntroIlLimite(const char* chi)
{
    rusage figli{};
    getrusage(RUSAGE_CHILDREN, &figli);
    if (figli.ru_maxrss > 2L * 1024 * 1024) {
        std::fprintf(stderr, "%s ha superato 2 GiB: %ld KiB\n", chi, figli.ru_maxrss);
        std::abort();
    }
}
} // namespace

namespace {

// The last message shown, told when a save does not reopen.
QString g_ultimoMessaggio;

// Message boxes of a refused input are closed as soon as they show, from
// their own event loop: nothing waits for a user.
class ChiudiMessaggi : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                g_ultimoMessaggio = box->text();
                QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void silenzio(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        std::abort();
    }
}

// The environment lives until exit, and libFuzzer leaves through exit():
// its folders go then, without the toolkit, whose globals may be gone.
std::string g_cartelle[2];

void rimuoviCartelle()
{
    std::error_code ignored;
    for (const std::string& cartella : g_cartelle)
        if (!cartella.empty())
            std::filesystem::remove_all(cartella, ignored);
}

// A sixteenth of the 2 GiB each run may take: the estimate is of a release
// build, the sanitizers take several times more, what is accepted is saved
// and read back too, and a replay runs every input in one process.
constexpr qint64 kMemoriaFuzz = qint64(128) * 1024 * 1024;

struct Ambiente
{
    TestEnvironment environment;
    int argc = 1;
    char name[8] = "fuzz";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
    std::unique_ptr<QTemporaryDir> dir;

    Ambiente()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler(silenzio);
        app = std::make_unique<QApplication>(argc, argv);
        TestEnvironment::nameApplication();
        app->installEventFilter(new ChiudiMessaggi(app.get()));
        // The run's memory bound, not the machine's: an import past what it
        // leaves is refused.
        MemoriaMacchina::setLetturaPerProve([] {
            return MemoriaMacchina::Misura{kMemoriaFuzz, kMemoriaFuzz};
        });
        dir = std::make_unique<QTemporaryDir>();
        g_cartelle[0] = QFile::encodeName(environment.root()).toStdString();
        g_cartelle[1] = QFile::encodeName(dir->path()).toStdString();
        std::atexit(rimuoviCartelle);
    }

    QString path(const QString& name) const { return dir->filePath(name); }
};

Ambiente& ambiente()
{
    static Ambiente* a = new Ambiente;
    return *a;
}

// What a refused input must not change: the identity of every table entry
// and item the window holds, the values of the small tables and the
// defaults block (prototypes, options, window state).
// The window's state a refused input must leave alone, part by part.
QList<QPair<const char*, QByteArray>> parti(Documento* w)
{
    QList<QPair<const char*, QByteArray>> parts;
    const auto part = [&parts](const char* name, const auto& write) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        write(out);
        parts.append({name, bytes});
    };
    const auto pointers = [](QDataStream& out, const auto& list) {
        out << qint32(list.size());
        for (const auto* p : list)
            out << quint64(quintptr(p));
    };
    part("tipi linea", [&](QDataStream& out) { pointers(out, w->m_listTipoLinea); });
    part("materiali", [&](QDataStream& out) { pointers(out, w->materiale); });
    part("spessori", [&](QDataStream& out) { pointers(out, w->m_listSpessorePenne); });
    part("riempimenti", [&](QDataStream& out) {
        pointers(out, w->bitmapFill);
        pointers(out, w->bitmapImage);
        pointers(out, w->diagonaleFill);
        pointers(out, w->tasselloFill);
        pointers(out, w->gradienteFill);
        pointers(out, w->hatchFill);
    });
    part("stratigrafie", [&](QDataStream& out) {
        pointers(out, w->stratigrafia);
        pointers(out, w->strato);
    });
    part("impaginazioni", [&](QDataStream& out) { pointers(out, w->layoutList); });
    part("piani", [&](QDataStream& out) {
        pointers(out, w->mainHdl);
        for (CTipoLucRec* floor : qAsConst(w->mainHdl))
            pointers(out, floor->childItems());
        if (w->overlayLayer)
            pointers(out, w->overlayLayer->childItems());
    });
    part("liste", [&](QDataStream& out) {
        out << w->coloriPreferiti << w->nomiColoriPreferiti << w->listaCategorie << w->listaInsieme
            << qint32(w->numMateriali) << qint32(w->pnAtt);
    });
    // What is read next comes on top of it.
    part("cima", [&](QDataStream& out) { out << w->scene()->zValueMassimo(); });
    part("camera", [&](QDataStream& out) {
        if (w->mycamera)
            w->mycamera->serialize(out);
    });
    part("prototipi e opzioni", [&](QDataStream& out) { w->serializeDefault(out); });
    return parts;
}

struct Finestra
{
    std::unique_ptr<MainWindow> window;
    QList<QPair<const char*, QByteArray>> prima;
};

// Kept to the end of the process: a window must not outlive the
// application object in the exit handlers.
Finestra& finestra()
{
    static Finestra* f = new Finestra;
    if (!f->window) {
        f->window = std::make_unique<MainWindow>();
        // Settled first: a new window lays itself out on its first pass
        // through the event loop, and writing the defaults block rebuilds
        // its spare lists once.
        QCoreApplication::sendPostedEvents();
        parti(f->window.get());
        f->prima = parti(f->window.get());
    }
    return *f;
}

// An accepted input changed the window: the next one gets a fresh one.
void scarta(Finestra& f)
{
    f.window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Where the drawing lies, or a sheet round the origin when that is not a
// rectangle to look at.
QRectF estensione(QGraphicsScene* scene)
{
    const QRectF all = scene->itemsBoundingRect();
    const bool usable = std::isfinite(all.x()) && std::isfinite(all.y()) && std::isfinite(all.width())
                        && std::isfinite(all.height()) && all.width() > 0 && all.height() > 0;
    return usable ? all : QRectF(-500, -500, 1000, 1000);
}

// source drawn into image as the plan view shows it at that zoom.
void inQuadro(QGraphicsScene* scene, QGraphicsView* view, QImage& image, const QRectF& source)
{
    const qreal side = std::max(source.width(), source.height());
    if (view)
        view->setTransform(QTransform::fromScale(image.width() / side, image.height() / side));
    image.fill(Qt::white);
    QPainter painter(&image);
    scene->render(&painter, QRectF(image.rect()), source);
}

// The faces of every element of every sheet, in each mode, with and
// without texture coordinates, as a list and one by one as triangles: the
// builder only reads, so the stacking top and the undo history stay.
void facce(Documento* w)
{
    QList<CTipiElementi*> elements;
    const QList<QGraphicsItem*> items = w->scene()->items();
    for (QGraphicsItem* top : items) {
        if (top->parentItem())
            continue;
        for (QGraphicsItem* child : top->childItems()) {
            if (CTipiElementi* element = CTipiElementi::di(child))
                elements.append(element);
        }
    }
    auto* scene = qobject_cast<Scene*>(w->scene());
    const double z = scene ? scene->zValueMassimo() : 0;
    const int undo = w->getUndoStack() ? w->getUndoStack()->count() : 0;
    for (short modo : {0, 1, 2}) {
        for (bool uv : {false, true}) {
            CSpliFace list(modo, uv);
            list.splitToFace(elements, false);
            CSpliFace triangles(modo, uv);
            triangles.splitToFaceTria(elements, true);
        }
    }
    if ((scene && scene->zValueMassimo() != z) || (w->getUndoStack() && w->getUndoStack()->count() != undo))
        std::abort();
}

// Painted at three zooms (all of it, close on its middle, from far away),
// then printed: recorded for a sheet at the print scale and played into a
// page; then its faces are built.
void dipingi(Documento* w)
{
    QGraphicsScene* scene = w->scene();
    QGraphicsView* view = scene->views().isEmpty() ? nullptr : scene->views().first();
    const QTransform before = view ? view->transform() : QTransform();
    // The view itself, scroll bars and all, at the zoom the file left.
    if (view)
        view->grab();
    const QRectF all = estensione(scene);
    const qreal side = std::max(all.width(), all.height());
    const QPointF centre = all.center();
    const auto around = [&centre](qreal size) {
        return QRectF(centre - QPointF(size / 2, size / 2), QSizeF(size, size));
    };
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    inQuadro(scene, view, image, all);
    inQuadro(scene, view, image, around(std::max<qreal>(side / 1000, 10)));
    inQuadro(scene, view, image, around(side * 1000));

    const qreal printScale = w->mscalaStampa;
    w->mscalaStampa = 3;
    w->insidePicture = true;
    QPicture sheet;
    {
        QPainter painter(&sheet);
        scene->render(&painter, QRectF(0, 0, 512, 512), all);
    }
    w->insidePicture = false;
    w->mscalaStampa = printScale;
    QImage page(512, 512, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        sheet.play(&painter);
    }
    if (view)
        view->setTransform(before);
    facce(w);
}

bool scrivi(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray contenuto(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

[[noreturn]] void ferma(const char* why, const QByteArray& first, const QByteArray& second)
{
    int at = 0;
    while (at < first.size() && at < second.size() && first.at(at) == second.at(at))
        ++at;
    std::fprintf(stderr, "%s (byte %d di %d/%d)\n", why, at, int(first.size()), int(second.size()));
    if (qEnvironmentVariableIsSet("FUZZ_DUMP")) {
        QFile fa(QStringLiteral("/tmp/fz/primo.bin")), fb(QStringLiteral("/tmp/fz/secondo.bin"));
        if (fa.open(QIODevice::WriteOnly))
            fa.write(first);
        if (fb.open(QIODevice::WriteOnly))
            fb.write(second);
    }
    std::abort();
}

// What a reader accepts, its writer writes.
void salvato(bool saved)
{
    if (!saved) {
        std::fprintf(stderr, "un input accettato non si salva\n");
        std::abort();
    }
}

// The forms an accepted input is saved in.
enum Forma { FormaDocumento, FormaPiano, FormaOggetto, FormaAppunti };

QList<CTipiElementi*> elementi(const QList<QGraphicsItem*>& items)
{
    QList<CTipiElementi*> elements;
    for (QGraphicsItem* item : items) {
        if (auto* element = dynamic_cast<CTipiElementi*>(item))
            elements.append(element);
    }
    return elements;
}

// Opens what was saved in a fresh window and saves it again; answers the
// bytes of that save, the preview aside. Stops when it does not reopen.
QByteArray riapriESalva(Forma forma, const QString& output, const QByteArray& record, const QString& again)
{
    Finestra& f = finestra();
    MainWindow* w = f.window.get();
    QFile::remove(again);
    QByteArray second;
    bool reopened = false;
    g_ultimoMessaggio.clear();
    switch (forma) {
    case FormaDocumento:
        reopened = w->loadFile(output) && CSerialize::saveGraphics(again, w);
        second = pastPreview(contenuto(again));
        break;
    case FormaPiano:
        if (auto* floor = static_cast<CTipoLucRec*>(CSerialize::loadLayer(output, w->scene())))
            reopened = CSerialize::saveLayer(again, w->mainHdl.indexOf(floor), w);
        second = pastPreview(contenuto(again));
        break;
    case FormaOggetto:
        if (auto* object = static_cast<CTipoObjRec*>(CSerialize::loadLibraryObject(output, w->scene())))
            reopened = CSerialize::saveLibraryObject(again, object, w, nullptr);
        second = pastPreview(contenuto(again));
        break;
    case FormaAppunti: {
        QList<QGraphicsItem*> pasted;
        reopened = CSerialize::incollaAppunti(record, w, pasted);
        if (reopened)
            second = CSerialize::copiaAppunti(elementi(pasted), w);
        break;
    }
    }
    if (!reopened) {
        std::fprintf(stderr, "messaggio: %s\n", qPrintable(g_ultimoMessaggio));
        ferma("quanto salvato non si riapre", QByteArray(), second);
    }
    dipingi(w);
    scarta(f);
    return second;
}

// How far what an input was saved as must come back.
enum Ritorno {
    // The same bytes, the preview aside, from the first save on.
    Uguale,
    // The same from its first reopening on: a drawing an import built
    // (points, a cloud, a wall on a build-up, an old-format file) still
    // gets from the reader the pen widths of its thicknesses and the
    // window's layout.
    UgualeDopoRiapertura,
};

// What an accepted input was saved as must open in a fresh window, and be
// saved there as the same bytes: a reader that takes what its writer
// cannot give back, or a writer that gives what its reader refuses, loses
// what the user believes saved. Each save has the same name in a folder of
// its own: a cloud names its side files after the document.
void riapri(Forma forma, const QString& output, const QByteArray& record, Ritorno ritorno)
{
    const Ambiente& a = ambiente();
    const QString name = QFileInfo(output).fileName();
    const auto inCartella = [&a, &name](const char* folder) -> QString {
        QDir().mkpath(a.path(QString::fromLatin1(folder)));
        return a.path(QString::fromLatin1(folder)) + QLatin1Char('/') + name;
    };
    QByteArray first = forma == FormaAppunti ? record : pastPreview(contenuto(output));
    QString saved = output;
    QByteArray savedRecord = record;
    if (ritorno != Uguale) {
        saved = inCartella("riaperto");
        first = riapriESalva(forma, output, record, saved);
        savedRecord = first;
    }
    const QByteArray second = riapriESalva(forma, saved, savedRecord, inCartella("ancora"));
    if (first.isEmpty() || second != first)
        ferma("il secondo salvataggio non è il primo", first, second);
}

// A part read from outside becomes a cloud of its own on the active floor,
// painted and saved with its side file.
// The vector view the document carried drawn again, painted, and made into
// the picture a library object would take.
void vistaVettoriale(MainWindow* w)
{
    QGraphicsScene* vector = w->getVectorScene();
    vector->clear();
    HiddenLineUnit::di(w).drawRect(w);
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        vector->render(&painter);
    }
    const QImage picture = w->getImageVR(Qt::white);
    if (picture.isNull() || qint64(picture.width()) * picture.height() > 16000000)
        std::abort();
}

void nuvolaSalvata(Documento* w, std::unique_ptr<RAzEDPointcloud> part, const QString& output)
{
    for (float v : part->getPointsarray()) {
        if (!StreamIO::misuraValida(double(v)))
            std::abort();
    }
    auto* cloud = new CTipoCloudRec(w->currentLayer());
    cloud->setMyDocument(w);
    cloud->aggiungiParte(part.release());
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    if (!StreamIO::misuraValida(cloud->sceneBoundingRect()))
        std::abort();
    dipingi(w);
    salvato(CSerialize::saveGraphics(output, w));
}

// An object read is also fitted, as "Applica Oggetto" and "Applica
// Infisso" fit it, into a rectangle, a wall and a window, and the window's
// frame fitted again to a wider window: every copy stands at a finite
// place, and the drawing is painted again with them.
void applicato(MainWindow* w, QGraphicsItem* node)
{
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(node);
    CTipoLucRec* floor = w->currentLayer();
    if (!object || !floor)
        return;
    auto* rect = new CTipoRetRec(QRectF(0, 0, 200, 80), floor);
    rect->setMyDocument(w);
    rect->setTransform(QTransform().rotate(30));
    CTipoMurRec* wall = addTestWall(floor, w, QLineF(0, 300, 400, 300), 15);
    CTipoAperturaRec* opening = wall->addOpeningNew(100, 120, w->defaultOpening());
    {
        ApplicaOggetto tool(w);
        tool.setOggetto(object);
        tool.applicaOggetto({rect, wall, opening});
        tool.applicaInfisso({opening});
    }
    CTipoAperturaRec* wider = wall->addOpeningNew(100, 160, opening);
    ApplicaOggetto::AggiornaApplicaInfisso(opening, wider);
    for (QGraphicsItem* item : floor->childItems()) {
        if (!StreamIO::misuraValida(item->sceneBoundingRect()))
            std::abort();
    }
    dipingi(w);
    w->undoStack->undo();
    w->undoStack->redo();
}

// Centimetres per unit: millimetres, centimetres, metres, inches, feet.
constexpr double kFattori[] = {0.1, 1, 100, 2.54, 30.48};
constexpr float kDistanze[] = {0, 1, 2.5, -1};

LetturaNuvola::Opzioni opzioniDi(unsigned char byte)
{
    LetturaNuvola::Opzioni opzioni;
    opzioni.centra = byte & 1;
    opzioni.colori8bit = byte & 2;
    opzioni.fattore = kFattori[(byte >> 2) % 5];
    opzioni.distanza = kDistanze[(byte >> 5) % 4];
    return opzioni;
}

} // namespace

namespace {

// The points of a LAS or a text point file (the first byte chose the
// options, input holds the rest) read as the cloud import reads them;
// null when the file is refused.
std::unique_ptr<RAzEDPointcloud> nuvolaLetta(FuzzLettore::Lettore lettore, const QByteArray& bytes,
                                             const QString& input, Documento* w)
{
    const LetturaNuvola::Opzioni opzioni = opzioniDi(bytes.isEmpty() ? 0 : quint8(bytes.at(0)));
    LetturaNuvola::Centro centro;
    qint64 inseriti = 0;
    auto part = std::make_unique<RAzEDPointcloud>(w);
    const bool las = lettore == FuzzLettore::Las;
    const LetturaNuvola::Esito esito = las ? LetturaNuvola::leggiLas(input, opzioni, centro, *part, inseriti, nullptr)
                                           : LetturaNuvola::leggiTesto(input, opzioni, centro, *part, inseriti, nullptr);
    // Every point kept is counted once, and a LAS file gives no more
    // records than its header counts.
    if (inseriti != esito.tenuti || qint64(part->size()) != esito.tenuti
        || (las && esito.letti + esito.mancanti > esito.totale))
        std::abort();
    if (!esito.aperto || esito.tenuti <= 0)
        return nullptr;
    return part;
}

// The stream the model reader's process hands back, walked into the
// active floor as the import walks it; false when it is refused, which
// must say why.
bool scenaPercorsa(const QByteArray& flusso, Documento* w, const QString& input)
{
    QString errore;
    const std::unique_ptr<aiScene> scena = LetturaScena3D::leggi(flusso, errore);
    if (!scena) {
        if (errore.isEmpty())
            std::abort();
        return false;
    }
    recursive_render(scena.get(), scena->mRootNode, aiMatrix4x4(), w, 100, 2, input, false);
    return true;
}

// A model file (its format chosen by the first byte) where the reader
// finds it.
QString modelloScritto(const QByteArray& bytes)
{
    static const char* const formati[] = {"obj", "ply", "stl", "gltf", "dae"};
    const quint8 scelta = bytes.isEmpty() ? 0 : quint8(bytes.at(0));
    const QString modello = ambiente().path(QStringLiteral("modello.")) + QLatin1String(formati[scelta % 5]);
    if (!scrivi(modello, bytes.mid(1)))
        std::abort();
    return modello;
}

} // namespace

unsigned char FuzzLettore::opzioniNuvola(bool centra, bool colori8bit, int unita, int distanza)
{
    return (centra ? 1 : 0) | (colori8bit ? 2 : 0) | ((unita % 5) << 2) | ((distanza % 4) << 5);
}

void FuzzLettore::prepara()
{
    ambiente();
}

int FuzzLettore::leggi(Lettore lettore, const uint8_t* data, size_t size)
{
    Ambiente& a = ambiente();
    Finestra& f = finestra();
    MainWindow* w = f.window.get();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString input = a.path(QStringLiteral("input"));
    const QString output = a.path(QStringLiteral("output"));
    const QByteArray file = lettore == Xyz || lettore == NuvolaTesto || lettore == Las ? bytes.mid(1) : bytes;
    if (lettore != Appunti && !scrivi(input, file))
        std::abort();
    QFile::remove(output);
    QByteArray record;

    bool accepted = false;
    switch (lettore) {
    case Documento:
        // Through the window's own open: the view takes the work area and
        // the view record while events run.
        accepted = w->loadFile(input);
        if (accepted) {
            if (!StreamIO::misuraValida(w->gPOG.areaLavoro))
                std::abort();
            dipingi(w);
            vistaVettoriale(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    case Piano:
        if (QGraphicsItem* node = CSerialize::loadLayer(input, w->scene())) {
            accepted = true;
            dipingi(w);
            salvato(CSerialize::saveLayer(output, w->mainHdl.indexOf(static_cast<CTipoLucRec*>(node)), w));
        }
        break;
    case Oggetto:
        if (QGraphicsItem* node = CSerialize::loadLibraryObject(input, w->scene())) {
            accepted = true;
            dipingi(w);
            salvato(CSerialize::saveLibraryObject(output, static_cast<CTipoObjRec*>(node), w, nullptr));
            applicato(w, node);
        }
        break;
    case Xyz: {
        const int scelta = bytes.isEmpty() ? 0 : quint8(bytes.at(0));
        tFormatoXYZ formato;
        formato.indexSeparatore = scelta % LetturaXYZ::kSeparatori;
        formato.separatore = LetturaXYZ::carattereSeparatore(formato.indexSeparatore);
        const LetturaXYZ::Conteggio conto =
            w->importaFileXYZ(input, formato, (scelta / LetturaXYZ::kSeparatori) % LetturaXYZ::kUnita);
        accepted = conto.punti > 0;
        if (accepted) {
            // No point may stand anywhere but at a finite place near the drawing.
            for (QGraphicsItem* child : w->currentLayer()->childItems()) {
                const QPointF p = child->scenePos();
                if (!StreamIO::misuraValida(p))
                    std::abort();
            }
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case Colori: {
        DialogSceltaColori dialog(w->coloreAttuale, w);
        QFile colours(input);
        if (!colours.open(QIODevice::ReadOnly))
            std::abort();
        QDataStream in(&colours);
        in.setVersion(_DataStream_);
        dialog.loadParametriColori(in);
        accepted = in.status() == QDataStream::Ok;
        if (accepted) {
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            if (w->coloriPreferiti.size() != w->nomiColoriPreferiti.size())
                std::abort();
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case Vecchio: {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        BinaryInterpretsFile reader(w, &buffer, input);
        accepted = reader.startInterpreter(false, false);
        if (accepted) {
            w->emptyGarbage();
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        } else if (reader.errore().isEmpty()) {
            std::abort();
        }
        break;
    }
    case Nuvola: {
        // A ".cldc" part as the cloud import opens it: a cloud of its own on
        // the active floor, painted and saved with its side file.
        auto part = std::make_unique<RAzEDPointcloud>(w);
        accepted = part->load(input, w);
        if (accepted)
            nuvolaSalvata(w, std::move(part), output);
        break;
    }
    case NuvolaTesto:
    case Las: {
        std::unique_ptr<RAzEDPointcloud> part = nuvolaLetta(lettore, bytes, input, w);
        accepted = part != nullptr;
        if (accepted)
            nuvolaSalvata(w, std::move(part), output);
        break;
    }
    case Fills: {
        const int before = w->bitmapFill.size() + w->bitmapImage.size() + w->diagonaleFill.size()
                           + w->tasselloFill.size() + w->gradienteFill.size() + w->hatchFill.size();
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        accepted = FileRiempimenti::importaFills(*w, file, 2024);
        if (w->fileVersion() != serieDocumento)
            std::abort();
        if (accepted) {
            QVector<CTipoFill*> all;
            for (CTipoFill* fill : w->bitmapFill)
                all << fill;
            for (CTipoFill* fill : w->bitmapImage)
                all << fill;
            for (CTipoFill* fill : w->diagonaleFill)
                all << fill;
            for (CTipoFill* fill : w->tasselloFill)
                all << fill;
            for (CTipoFill* fill : w->gradienteFill)
                all << fill;
            for (CTipoFill* fill : w->hatchFill)
                all << fill;
            if (all.size() < before)
                std::abort();
            FillButton swatch;
            swatch.resize(64, 32);
            for (CTipoFill* fill : qAsConst(all)) {
                swatch.mfill = fill;
                swatch.grab();
            }
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case Mats: {
        const int before = w->materiale.size();
        DialogParametriMateriali dialog(w);
        dialog.initTable();
        accepted = dialog.importaMats(input);
        if (accepted) {
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            if (w->materiale.size() < before || w->numMateriali != w->materiale.size())
                std::abort();
            texturePreviewWidget preview;
            preview.resize(128, 96);
            for (int i = 1; i < w->materiale.size(); ++i) {
                CTipoMateriale* m = w->materiale.at(i);
                if (!m)
                    std::abort();
                preview.setTexture(m->textureDiffuse);
                preview.grab();
            }
            preview.setTexture(nullptr);
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case Pat: {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            std::abort();
        const LettorePat::Risultato read = LettorePat::leggi(file, 2.54);
        accepted = read.intestazione;
        if (accepted) {
            auto* hatch = new CTipoHatchRecFill(w);
            hatch->setNomeFill(read.nome);
            hatch->arrDash = read.linee;
            hatch->numTotLine = hatch->arrDash.size();
            w->hatchFill.append(hatch);
            WidgetDiagonale preview;
            preview.resize(200, 120);
            preview.setTratteggio(hatch);
            preview.grab();
            preview.setScalaHatch(8);
            preview.grab();
            FillButton swatch;
            swatch.resize(64, 32);
            swatch.mfill = hatch;
            swatch.grab();
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case Tile: {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        QString error;
        CTipoTasselloFill* tile = FileTassello::leggi(*w, file, &error);
        if (w->fileVersion() != serieDocumento || (!tile && error.isEmpty()))
            std::abort();
        accepted = tile != nullptr;
        if (accepted) {
            w->tasselloFill.append(tile);
            {
                // Chosen in the editor, which renders it from its numbers.
                DialogRiempimenti dialog(w);
                auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("comboBoxTassello"));
                combo->setCurrentIndex(combo->count() - 1);
                dialog.aggiornaBrushtassello();
                auto* preview = dialog.findChild<WidgetBrush*>(QStringLiteral("widgettassello"));
                auto* shown = dynamic_cast<CTipoTasselloFill*>(preview->brush());
                if (!shown || shown->image.width() > 4096 || shown->image.height() > 4096)
                    std::abort();
                preview->resize(120, 120);
                preview->grab();
            }
            FillButton swatch;
            swatch.resize(64, 32);
            swatch.mfill = tile;
            swatch.grab();
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
            FileTassello::salva(*w, *tile, output + QStringLiteral(".tile"), nullptr);
        }
        break;
    }
    case Stratigrafie: {
        QFile file(input);
        if (!file.open(QIODevice::ReadOnly))
            std::abort();
        accepted = w->leggiFileStratigrafie(file);
        if (accepted) {
            WidgetStratigrafia preview;
            preview.resize(300, 200);
            for (double zoom : {1.0, 1.0 / 64, 64.0}) {
                preview.zoom = zoom;
                for (CTipoStratigrafia* entry : qAsConst(w->stratigrafia)) {
                    preview.strati = &entry->listaStrati;
                    preview.grab();
                }
            }
            if (!w->stratigrafia.isEmpty() && w->currentLayer()) {
                CTipoMurRec* wall = addTestWall(w->currentLayer(), w, QLineF(0, 0, 300, 0));
                wall->setStratigrafia(w->stratigrafia.first());
                wall->creaPolSolai();
            }
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case RispostaAI: {
        // The edit's reader, then the window's placing of what it saved.
        GeminiImageGenerator reader(QUrl(), a.path(QStringLiteral("ai")));
        QFile::remove(reader.fileRisposta());
        if (reader.parseResponse(QJsonDocument::fromJson(bytes))) {
            const QImage answer(reader.fileRisposta());
            accepted = w->inserisciRispostaAI(answer) != nullptr;
            if (!accepted)
                std::abort();
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case PdfPagina: {
        // The page the PDF import renders, placed as the command places it;
        // its helper past the run's memory bound fails it.
        const QImage page = convertPdfToRaster(input, 1, 72);
        figliEntroIlLimite("il programma che rende le pagine");
        if (!page.isNull()) {
            accepted = w->piazzaImmagineImportata(page, page.dotsPerMeterX() / 100.0, page.dotsPerMeterY() / 100.0,
                                                  100, QPointF(), input)
                       != nullptr;
            if (!accepted)
                std::abort();
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case FileModello3D:
    case Modello3D: {
        // The stream the reader's process hands back, walked as the import
        // walks it; a refused one must say why.
        QByteArray flusso = bytes;
        if (lettore == FileModello3D) {
            const QString modello = modelloScritto(bytes);
            // With the import's own limits; the reader past the run's
            // memory bound fails it, as a crash of ours would.
            ProcessoAiutante processo(InstallPaths::modello3dExecutable(), argomentiModello3D(modello, false));
            const ProcessoAiutante::Esito esito = processo.esegui();
            figliEntroIlLimite("il lettore dei modelli");
            if (esito == ProcessoAiutante::Annullato
                || (esito == ProcessoAiutante::Fallito && erroreModello3D(processo.codiceUscita(), processo.errore()).isEmpty()))
                std::abort();
            if (esito != ProcessoAiutante::Riuscito)
                break;
            flusso = processo.uscita();
        }
        if (!scenaPercorsa(flusso, w, input))
            break;
        w->aggiornaMenuMateriali();
        accepted = true;
        dipingi(w);
        salvato(CSerialize::saveGraphics(output, w));
        break;
    }
    case FormeIfc: {
        // The file whose contexts the shells name, once for the run.
        static OdIfcFilePtr base;
        if (!base) {
            const QString ifc = a.path(QStringLiteral("base.ifc"));
            if (!ExportIFC(w).esporta(2, ifc))
                std::abort();
            base = OdIfcHostAppServices().createDatabase(0);
            if (base->readFile(ifc) != eOk)
                std::abort();
        }
        base->setComposed(bytes);
        const QColor colore = w->coloreAttuale;
        accepted = disegnaFormeIfc(w, base.get());
        if (w->coloreAttuale != colore)
            std::abort();
        if (accepted) {
            w->aggiornaMenuMateriali();
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case Generatori: {
        accepted = FuzzGeneratori::costruisci(w, bytes);
        if (accepted) {
            dipingi(w);
            salvato(CSerialize::saveGraphics(output, w));
        }
        break;
    }
    case Appunti: {
        QList<QGraphicsItem*> pasted;
        accepted = CSerialize::incollaAppunti(bytes, w, pasted);
        if (accepted) {
            dipingi(w);
            QList<CTipiElementi*> elements;
            for (QGraphicsItem* item : qAsConst(pasted)) {
                if (auto* element = dynamic_cast<CTipiElementi*>(item))
                    elements.append(element);
            }
            record = CSerialize::copiaAppunti(elements, w);
        }
        break;
    }
    }

    setUltimoAccettato(accepted);
    if (accepted) {
        scarta(f);
        const Ritorno ritorno =
            lettore == Vecchio || lettore == Xyz || lettore == Nuvola || lettore == NuvolaTesto || lettore == Las
                    || lettore == Stratigrafie || lettore == Modello3D || lettore == FileModello3D || lettore == FormeIfc
                ? UgualeDopoRiapertura
                : Uguale;
        riapri(lettore == Piano     ? FormaPiano
               : lettore == Oggetto ? FormaOggetto
               : lettore == Appunti ? FormaAppunti
                                    : FormaDocumento,
               output, record, ritorno);
        return 0;
    }
    const auto dopo = parti(w);
    bool cambiata = false;
    for (int i = 0; i < dopo.size(); ++i) {
        if (dopo.at(i).second != f.prima.at(i).second) {
            const QByteArray& a = f.prima.at(i).second;
            const QByteArray& b = dopo.at(i).second;
            int at = 0;
            while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
                ++at;
            std::fprintf(stderr, "un input rifiutato ha cambiato la finestra: %s (byte %d di %d/%d)\n",
                         dopo.at(i).first, at, int(a.size()), int(b.size()));
            if (qEnvironmentVariableIsSet("FUZZ_DUMP")) {
                QFile fa(QStringLiteral("/tmp/fz/prima.bin")), fb(QStringLiteral("/tmp/fz/dopo.bin"));
                fa.open(QIODevice::WriteOnly);
                fa.write(a);
                fb.open(QIODevice::WriteOnly);
                fb.write(b);
            }
            cambiata = true;
        }
    }
    if (cambiata)
        std::abort();
    // Whatever the refusal left for later deletion goes now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}

int FuzzLettore::leggiSenzaFinestra(Lettore lettore, const uint8_t* data, size_t size)
{
    Ambiente& a = ambiente();
    setUltimoAccettato(false);
    // Documents without a window: the one read into, fresh after each
    // input it took, and the one its saves are read back into. Neither
    // goes at exit, when the tables their elements leave are gone.
    static DocumentoProva* fresco = nullptr;
    static DocumentoProva* riletto = new DocumentoProva;
    if (!fresco)
        fresco = new DocumentoProva;
    DocumentoProva* doc = fresco;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QString input = a.path(QStringLiteral("input"));
    if (!scrivi(input, bytes.mid(1)))
        std::abort();
    CTipoLucRec* floor = addActiveTestFloor(doc);
    bool accepted = false;
    switch (lettore) {
    case NuvolaTesto:
    case Las:
        if (std::unique_ptr<RAzEDPointcloud> part = nuvolaLetta(lettore, bytes, input, doc)) {
            accepted = true;
            nuvolaSalvata(doc, std::move(part), a.path(QStringLiteral("veloce.vltc")));
        }
        break;
    case FileModello3D: {
        // Through the reader's process, which the import starts: the library
        // it runs has faults of its own on damaged files, which end that
        // process and refuse the file.
        ProcessoAiutante processo(InstallPaths::modello3dExecutable(),
                                  argomentiModello3D(modelloScritto(bytes), false));
        const ProcessoAiutante::Esito esito = processo.esegui();
        figliEntroIlLimite("il lettore dei modelli");
        if (esito == ProcessoAiutante::Annullato
            || (esito == ProcessoAiutante::Fallito
                && erroreModello3D(processo.codiceUscita(), processo.errore()).isEmpty()))
            std::abort();
        accepted = esito == ProcessoAiutante::Riuscito && scenaPercorsa(processo.uscita(), doc, input);
        if (accepted) {
            dipingi(doc);
            salvato(CSerialize::saveGraphics(a.path(QStringLiteral("veloce.vltc")), doc));
        }
        break;
    }
    default: std::abort();
    }
    if (accepted) {
        bool ok = false;
        CSerialize::loadGraphics(a.path(QStringLiteral("veloce.vltc")), riletto->scene(), &ok);
        if (!ok)
            ferma("quanto salvato non si riapre", QByteArray(), QByteArray());
        dipingi(riletto);
    }
    if (accepted) {
        delete fresco;
        fresco = nullptr;
    } else {
        doc->mainHdl.removeAll(floor);
        removeTestFloor(doc, floor);
        doc->pnAtt = 0;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    setUltimoAccettato(accepted);
    return 0;
}
