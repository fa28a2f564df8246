/*
 * Keeps one set of hidden-line lists per document and moves a finished view to and from a stream.
 * The unit hangs on the document's QObject, is found again among its children and frees its model
 * and view lists when destroyed. Saving writes a short header, whose removeOK decides which lists
 * follow; loading clears the scene and the old lists, reads the same sequence back and then draws
 * it. Model and view are released by two separate functions, and both refuse while a run lets
 * events through.
 */
#include "geometry3d/hiddenlineunit.h"
#include "document/finestradocumento.h"

#include <QDataStream>
#include <QDebug>
#include <QGraphicsScene>

#include "document/documento.h"
#include "core/streamio.h"
#include "core/tracce.h"

namespace {

// Keeps a document's unit on the document's object, so that it goes with it.
class Custode : public QObject
{
public:
    explicit Custode(QObject* parent)
        : QObject(parent)
    {
        setObjectName(QStringLiteral("HiddenLineUnit"));
    }
    HiddenLineUnit unit;
};

} // namespace

// Searches the owner's direct children for the holder and makes one when none is found. The owner
// is the holder's parent, so Qt deletes the unit with it and the returned reference must not
// outlive the owner.
HiddenLineUnit& HiddenLineUnit::di(const Documento* document)
{
    QObject* owner = Documento::oggettoDi(document);
    Q_ASSERT(owner);
    // Custode declares no Q_OBJECT, so the test is a dynamic_cast; qobject_cast needs that macro.
    for (QObject* child : owner->children())
        if (auto* custode = dynamic_cast<Custode*>(child))
            return custode->unit;
    return (new Custode(owner))->unit;
}

HiddenLineUnit::~HiddenLineUnit()
{
    // The run state is cleared first, because both deinitialize calls below free nothing while
    // hiddenLineRunning() is true.
    m_running = false;
    m_inEvents = 0;
    freeScheme();
    deinitializeModel();
    deinitializeView();
}

void defaultParametriVR()
{
    parametriVR() = ParametriVR();
}

void HiddenLineUnit::initGlobalVR()
{
    scalaView = 1;
    defaultParametriVR();
    trasX = 0;
    trasY = 0;
    deinitializeModel();
    deinitializeView();
    // Must come after deinitializeView, which raises both flags.
    forceRemoval = false;
    forceUnion = false;
    forceCreateModel = true;
}

// These accessors pass values straight to parametriVR(), which no unit owns: nothing is
// range-checked and no rebuild flag is raised.
double getMinValue() { return parametriVR().minArea; }
void setMinValue(double area) { parametriVR().minArea = area; }
double getplanarTol() { return parametriVR().planarTol; }
void setplanarTol(double tolerance) { parametriVR().planarTol = tolerance; }
double getAngleUnion() { return parametriVR().alfa; }
void setAngleUnion(double degrees) { parametriVR().alfa = degrees; }
double gettolUnionX() { return parametriVR().tolUnionX; }
void settolUnionX(double tolerance) { parametriVR().tolUnionX = tolerance; }
double gettolUnionY() { return parametriVR().tolUnionY; }
void settolUnionY(double tolerance) { parametriVR().tolUnionY = tolerance; }
double gettolUnionZ() { return parametriVR().tolUnionZ; }
void settolUnionZ(double tolerance) { parametriVR().tolUnionZ = tolerance; }
bool getRealUnion() { return parametriVR().isRealUnion; }
void setRealUnion(bool on) { parametriVR().isRealUnion = on; }

namespace {

// Header of a written face: 4 int16, 4 float, 5 int32, 14 doubles.
constexpr qint64 kFaceBytes = 4 * 2 + 4 * 8 + 6 * 4 + 14 * 8;
// 74 bytes: four double coordinates, four colour floats at 8 bytes each (QDataStream's default
// double precision), a 16-bit attribute, the tag and the floor.
constexpr qint64 kSegmentBytes = 4 * 8 + 4 * 8 + 2 + 4 + 4;

// Releases each polygon's own storage before the array. Pointer and count are reset together
// through the references, so a second call on the same list does nothing.
void freeFaces(gpc_polygon*& list, qint32& count)
{
    for (qint32 i = 0; list && i < count; ++i)
        gpc_free_polygon(&list[i]);
    delete[] list;
    list = nullptr;
    count = 0;
}

void writeFaces(QDataStream& out, gpc_polygon* list, qint32 count)
{
    // The count precedes the faces in the stream, so the ones gpc_is_archived accepts are counted
    // in a first pass: with 5 faces and 2 refused, 3 is written.
    qint32 written = 0;
    for (qint32 i = 0; list && i < count; ++i)
        written += gpc_is_archived(&list[i]) ? 1 : 0;
    out << written;
    for (qint32 i = 0; list && i < count; ++i)
        gpc_archive_polygon(out, &list[i]);
}

bool readFaces(QDataStream& in, gpc_polygon*& list, qint32& count)
{
    freeFaces(list, count);
    qint32 n = 0;
    if (!StreamIO::readCount(in, n, kFaceBytes))
        return false;
    if (n == 0)
        return true;
    list = new gpc_polygon[n]();
    // Set before the faces are read: if one fails, the list keeps its full count and a later
    // freeFaces releases it all, the unread entries being zeroed by new[]().
    count = n;
    for (qint32 i = 0; i < n; ++i) {
        if (!gpc_unarchive_polygon(in, &list[i]))
            return false;
    }
    return true;
}

} // namespace

void HiddenLineUnit::resetSez()
{
    freeFaces(pListPolSez, nTotPolSez);
    freeFaces(pListPolSezSmall, nTotPolSezSmall);
}

bool HiddenLineUnit::deinitializeModel()
{
    if (hiddenLineRunning())
        return false;
    freeFaces(pListPolygonStart, nTotPoly);
    // Section outlines go here only when there were segments; deinitializeView frees them
    // unconditionally.
    if (nTotSegSez > 0)
        resetSez();
    delete[] listSegm;
    listSegm = nullptr;
    nTotSegSez = 0;
    memSegAlloc = 0;
    forceCreateModel = true;
    return true;
}

bool HiddenLineUnit::deinitializeView()
{
    if (hiddenLineRunning())
        return false;
    // With the view's lists gone, removal and joining are both requested again.
    forceRemoval = true;
    forceUnion = true;
    freeFaces(pListPolDraw, nPolDraw);
    freeFaces(pListInit, nPolDrawInit);
    freeFaces(pListPolDrawSmall, nPolDrawSmall);
    freeFaces(pListPolSez, nTotPolSez);
    freeFaces(pListPolSezSmall, nTotPolSezSmall);
    // The open lines belong to the view too: a stored view has none.
    delete[] advancedLines;
    advancedLines = nullptr;
    lastObjAdvancedLines = 0;
    for (qint32** order : {&ordZ, &ordXLeft, &ordYTop, &ordXRight, &ordYBottom}) {
        delete[] *order;
        *order = nullptr;
    }
    return true;
}

void HiddenLineUnit::saveSez(QDataStream& out)
{
    writeFaces(out, pListPolSezSmall, nTotPolSezSmall);
}

void HiddenLineUnit::loadSez(QDataStream& in)
{
    qCDebug(lcTraccia) << "loadSez";
    readFaces(in, pListPolSezSmall, nTotPolSezSmall);
}

void HiddenLineUnit::saveVR(Documento* window, QDataStream& out)
{
    const QGraphicsScene* scene = window->finestra()->getVectorScene();
    const QRectF shown = scene ? scene->itemsBoundingRect() : QRectF();
    // This order is the stored format; loadVR reads the same five values before readView picks its
    // branch by removeOK.
    out << removeOK << viewOnlySez << scalaView << trasX << trasY;
    switch (removeOK) {
    case 2:
        // Which list the view holds, whatever the option became since.
        out << viewJoined;
        if (!viewOnlySez) {
            if (viewJoined)
                writeFaces(out, pListPolDrawSmall, nPolDrawSmall);
            else
                writeFaces(out, pListPolDraw, nPolDraw);
        }
        saveSez(out);
        break;
    case 1:
        if (!viewOnlySez)
            writeFaces(out, pListInit, nPolDrawInit);
        saveSez(out);
        break;
    case 0: {
        if (!viewOnlySez)
            writeFaces(out, pListPolygonStart, nTotPoly);
        // In perspective only the segments the view shows are kept.
        const auto shownSegment = [&](const tipoSeg& s) {
            // The scene shows a point scaled and with both signs turned: at scalaView 2, (3, -1)
            // lies at (-6, 2). Both ends must fall inside the items' bounds; without a scene the
            // rectangle is null and contains nothing, so in perspective no segment is kept.
            return !perspectiveOn
                   || (shown.contains(QPointF(-scalaView * s.x1, -scalaView * s.y1))
                       && shown.contains(QPointF(-scalaView * s.x2, -scalaView * s.y2)));
        };
        // Counted with the same test that filters the writing loop, or the reader would lose its
        // place in the stream.
        qint32 written = 0;
        for (qint32 i = 0; listSegm && i < nTotSegSez; ++i)
            written += shownSegment(listSegm[i]) ? 1 : 0;
        out << written;
        for (qint32 i = 0; listSegm && i < nTotSegSez; ++i) {
            const tipoSeg& s = listSegm[i];
            if (!shownSegment(s))
                continue;
            out << s.x1 << s.y1 << s.x2 << s.y2 << s.colour[0] << s.colour[1] << s.colour[2] << s.colour[3]
                << qint16(s.reserved) << s.tag << s.floor;
        }
        break;
    }
    default: break;
    }
}

bool HiddenLineUnit::readView(QDataStream& in)
{
    switch (removeOK) {
    case 2:
        // The stored flag says which list follows; the option stays the user's.
        in >> viewJoined;
        if (!viewOnlySez) {
            const bool ok = viewJoined ? readFaces(in, pListPolDrawSmall, nPolDrawSmall)
                                        : readFaces(in, pListPolDraw, nPolDraw);
            if (!ok)
                return false;
        }
        loadSez(in);
        break;
    case 1:
        if (!viewOnlySez && !readFaces(in, pListInit, nPolDrawInit))
            return false;
        loadSez(in);
        break;
    case 0: {
        if (!viewOnlySez && !readFaces(in, pListPolygonStart, nTotPoly))
            return false;
        qint32 n = 0;
        if (!StreamIO::readCount(in, n, kSegmentBytes))
            return false;
        if (n == 0)
            break;
        // Relies on loadVR having released the previous array through deinitializeModel; nothing
        // is freed here.
        listSegm = new tipoSeg[n]();
        nTotSegSez = n;
        for (qint32 i = 0; i < n; ++i) {
            tipoSeg& s = listSegm[i];
            // Stored as 16 bits, so it is read into a qint16 and then widened into the 32-bit
            // field.
            qint16 attribute = 0;
            in >> s.x1 >> s.y1 >> s.x2 >> s.y2 >> s.colour[0] >> s.colour[1] >> s.colour[2] >> s.colour[3]
                >> attribute >> s.tag >> s.floor;
            s.reserved = attribute;
        }
        break;
    }
    default: break;
    }
    return in.status() == QDataStream::Ok;
}

void HiddenLineUnit::loadVR(QDataStream& in, Documento* window)
{
    // A stored view read while a run lasts would free the lists it uses.
    if (hiddenLineRunning()) {
        qCDebug(lcTraccia) << "hidden lines: a stored view is not read while a run lasts";
        in.setStatus(QDataStream::ReadCorruptData);
        return;
    }
    if (QGraphicsScene* scene = window->finestra()->getVectorScene())
        scene->clear();
    // Every old list goes before the header is read, so a failed load leaves the scene empty
    // rather than showing the previous view. The rebuild flags raised here are not lowered by
    // readView.
    deinitializeModel();
    deinitializeView();

    in >> removeOK >> viewOnlySez >> scalaView >> trasX >> trasY;
    if (in.status() != QDataStream::Ok)
        return;
    if (readView(in))
        drawRect(window);
}
