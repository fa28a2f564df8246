/*
 * Keeps a point cloud's record and the measures taken from its points. The record holds the
 * rectangle, angles, heights and part names, while the points go to one ".cldc" side file per
 * part. serialize and copia both pass through scrivi, which picks the document's folder or the
 * private clipboard folder; deserialize tells the two apart by the names this run has registered.
 * The document must therefore be set before deserialize runs. Methods that read points call
 * allineaPunti first, so that a drag still under way doesn't leave them behind the rectangle.
 */
#include "elements/ctipocloudrec.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QSet>
#include <QTemporaryDir>

#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/copiacampi.h"
#include "elements/elementkinds.h"
#include "elements/formacomune.h"
#include "elements/razedpointcloud.h"

namespace {

// The names the clipboard copies of this run wrote into the private folder.
QSet<QString>& nomiAppunti()
{
    // Filled by scrivi and asked by deserialize. It lives as long as the program, so a clipboard
    // name from another run isn't found here and is looked for beside the document instead.
    static QSet<QString> names;
    return names;
}

// Clouds held by floor sheets, deleted ones included.
int nuvoleNelDocumento(Documento* win)
{
    if (!win)
        return 0;
    int n = 0;
    for (CTipoLucRec* floor : qAsConst(win->mainHdl)) {
        if (!floor)
            continue;
        for (QGraphicsItem* child : floor->childItems()) {
            // Matched by type alone, with no test of deleted(), unlike nuvole. The count is where
            // scrivi wraps the side-file index.
            if (child->type() == CTipoCloudRec::Type)
                ++n;
        }
    }
    return n;
}

// A side-file name read from a file: a bare name of a ".cldc" file, which
// joined to folder stays inside it. Empty for anything else.
QString percorsoSicuro(const QString& folder, const QString& name)
{
    // "casa_1_2.cldc" passes; "../casa.cldc", "C:casa.cldc" and "sub/casa.cldc" give an empty
    // path. Two dots in a row are refused anywhere in the name, even where they would be harmless.
    if (name.isEmpty() || !name.endsWith(QLatin1String(".cldc"), Qt::CaseInsensitive)
        || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QLatin1String("..")) || name.contains(QLatin1Char(':')) || name.contains(QChar(0))
        || QFileInfo(name).isAbsolute())
        return QString();
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QString path = dir.filePath(name);
    // Empty when the folder doesn't exist. The path of a file that isn't there is still returned,
    // so that deserialize can see it is missing and search elsewhere.
    const QString base = QFileInfo(dir.absolutePath()).canonicalFilePath();
    const QFileInfo info(path);
    // A file that is there must really be in the folder (no link out of it).
    if (info.exists()) {
        const QString canonical = info.canonicalFilePath();
        if (base.isEmpty() || canonical.isEmpty() || QFileInfo(canonical).absolutePath() != base)
            return QString();
    }
    return path;
}

} // namespace

QGraphicsItem* CTipoCloudRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    auto* cloud = new CTipoCloudRec(parent);
    // Set before the reading, because deserialize takes the side files' folder from the document.
    cloud->setMyDocument(window);
    cloud->deserialize(in);
    return FormaComune::concludiLettura(in, cloud, parent);
}

CTipoCloudRec::CTipoCloudRec(QGraphicsItem* parent)
    : CTipoRetRec(parent, nullptr)
{
    setToolTip(QCoreApplication::translate("CTipiElementi", "Points Cloud"));
}

CTipoCloudRec::~CTipoCloudRec()
{
    if (scene())
        return;
    liberaParti();
}

void CTipoCloudRec::liberaParti()
{
    for (RAzEDPointcloud* part : m_parti)
        delete part;
    m_parti.clear();
}

void CTipoCloudRec::aggiungiParte(RAzEDPointcloud* part)
{
    // A null part is ignored. Any other belongs to this cloud from here on and is deleted by
    // liberaParti, so the caller must not delete it.
    if (!part)
        return;
    part->setItemCloud(this);
    m_parti.push_back(part);
    ricalcolaPianta = true;
}

void CTipoCloudRec::setDeleted(bool d)
{
    // Compared before the base class changes the state. Deleting a cloud twice emits the signal
    // once, and the signal carries the opposite of d: true means present.
    const bool changed = d != deleted();
    CTipoRetRec::setDeleted(d);
    if (changed)
        emit presenzaCambiata(!d);
}

void CTipoCloudRec::setTotalePunti(quint64 n)
{
    // The limit is applied in 64 bits, before the narrowing: 3,000,000,000 points are stored as
    // 2,147,483,647 and not as a negative number.
    totalePunti = qint32(std::min<quint64>(n, quint64(std::numeric_limits<qint32>::max())));
}

CTipoLucRec* CTipoCloudRec::getLayerCloud()
{
    return getLayer();
}

double CTipoCloudRec::quotaAssoluta(double y) const
{
    const CTipoLucRec* floor = const_cast<CTipoCloudRec*>(this)->getLayerCloud();
    // With y 1.5, a reference height of 10 and a floor at 3 the result is 14.5. A cloud without a
    // floor counts the floor's level as 0.
    return y + (m_quotaRiferimento + (floor ? floor->getQuotaLuc() : 0));
}

quint64 CTipoCloudRec::numeroPunti64() const
{
    quint64 n = 0;
    for (const RAzEDPointcloud* part : m_parti)
        n += part->size();
    return n;
}

qint32 CTipoCloudRec::numeroPunti() const
{
    return qint32(std::min<quint64>(numeroPunti64(), quint64(std::numeric_limits<qint32>::max())));
}

void CTipoCloudRec::calculateBoundingBox(Ogre::AxisAlignedBox& box) const
{
    allineaPunti();
    // In floats, as the points are: a NaN loses every comparison and is
    // passed over, and the loop runs without a branch.
    const float inf = std::numeric_limits<float>::infinity();
    float lo[3] = {inf, inf, inf};
    float hi[3] = {-inf, -inf, -inf};
    bool any = false;
    for (const RAzEDPointcloud* part : m_parti) {
        const std::vector<float>& p = part->getPointsarray();
        // Whole points only: an array of 10 floats is read up to 9, so q[i + 2] never passes the
        // end.
        const std::size_t n = p.size() / 3 * 3;
        const float* q = p.data();
        float l0 = inf, l1 = inf, l2 = inf, h0 = -inf, h1 = -inf, h2 = -inf;
        bool numeri = false;
        for (std::size_t i = 0; i < n; i += 3) {
            const float x = q[i], y = q[i + 1], z = q[i + 2];
            l0 = x < l0 ? x : l0;
            l1 = y < l1 ? y : l1;
            l2 = z < l2 ? z : l2;
            h0 = h0 < x ? x : h0;
            h1 = h1 < y ? y : h1;
            h2 = h2 < z ? z : h2;
            // A value differs from itself only when it is NaN, so this turns true at the first
            // real coordinate. The single bars evaluate all three tests and add no branch to the
            // loop.
            numeri |= (x == x) | (y == y) | (z == z);
        }
        // A part with no number in it would bring only its starting infinities, so it must not
        // count as having points.
        if (!numeri)
            continue;
        any = true;
        lo[0] = l0 < lo[0] ? l0 : lo[0];
        lo[1] = l1 < lo[1] ? l1 : lo[1];
        lo[2] = l2 < lo[2] ? l2 : lo[2];
        hi[0] = hi[0] < h0 ? h0 : hi[0];
        hi[1] = hi[1] < h1 ? h1 : hi[1];
        hi[2] = hi[2] < h2 ? h2 : hi[2];
    }
    if (!any) {
        box.setNull();
        return;
    }
    box.setExtents(Ogre::Vector3(lo[0], lo[1], lo[2]), Ogre::Vector3(hi[0], hi[1], hi[2]));
}

Ogre::AxisAlignedBox CTipoCloudRec::calculateVolumeBox() const
{
    // Only points for which tenuto is true are measured here, whereas calculateBoundingBox takes
    // the hidden ones too. The two boxes can differ for the same cloud.
    allineaPunti();
    const float big = std::numeric_limits<float>::max();
    Ogre::Vector3 lo(big, big, big), hi(-big, -big, -big);
    bool any = false;
    for (const RAzEDPointcloud* part : m_parti) {
        for (std::uint64_t i = 0, n = part->size(); i < n; ++i) {
            if (!part->tenuto(i))
                continue;
            const Ogre::Vector3 p = part->punto(i);
            lo.makeFloor(p);
            hi.makeCeil(p);
            any = true;
        }
    }
    // Starts as a null box and stays so when no point is kept.
    Ogre::AxisAlignedBox box;
    if (any)
        box.setExtents(lo, hi);
    return box;
}

Ogre::Vector3 CTipoCloudRec::baricentroCLoud() const
{
    allineaPunti();
    // Divided by the points summed: hidden points are not part of it.
    double sum[3] = {0, 0, 0};
    quint64 kept = 0;
    for (const RAzEDPointcloud* part : m_parti) {
        const std::vector<float>& p = part->getPointsarray();
        for (std::uint64_t i = 0, n = part->size(); i < n; ++i) {
            if (!part->tenuto(i))
                continue;
            // Point i fills three places from 3 * i: point 4 is at 12, 13 and 14. The sums are in
            // doubles because a large float sum would swallow small addends.
            sum[0] += p[3 * i];
            sum[1] += p[3 * i + 1];
            sum[2] += p[3 * i + 2];
            ++kept;
        }
    }
    // An empty or wholly hidden cloud gives the origin instead of a division by zero.
    if (kept == 0)
        return Ogre::Vector3::ZERO;
    return Ogre::Vector3(float(sum[0] / kept), float(sum[1] / kept), float(sum[2] / kept));
}

// --- record ---

QList<CTipoCloudRec*> CTipoCloudRec::nuvole(Documento* window)
{
    QList<CTipoCloudRec*> clouds;
    if (!window)
        return clouds;
    for (CTipoLucRec* floor : qAsConst(window->mainHdl)) {
        if (!floor)
            continue;
        for (QGraphicsItem* child : floor->childItems()) {
            auto* cloud = qgraphicsitem_cast<CTipoCloudRec*>(child);
            if (cloud && !cloud->deleted())
                clouds.append(cloud);
        }
    }
    return clouds;
}

QString CTipoCloudRec::cartellaAppunti()
{
    // Removed with its files when the program ends.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/veltocad-appunti-XXXXXX"));
    // An empty result means the folder could not be made; scrivi then writes the names without
    // saving any file.
    return dir.isValid() ? dir.path() : QString();
}

void CTipoCloudRec::serialize(QDataStream& out)
{
    scrivi(out, false);
}

void CTipoCloudRec::scrivi(QDataStream& out, bool appunti)
{
    // Must come before the centre is taken and the parts are saved, or the files would hold points
    // from before the drag.
    allineaPunti();
    // The centre written is the one a reader takes from the rectangle: the
    // one kept here follows the points in single precision, and a save
    // reopened would write another.
    const QPointF centre = mapToScene(rect().center());
    // deserialize reads these fields in this same order and with these types, the number of parts
    // last, so a change here needs the same change there.
    out << rect() << pos() << double(riservato) << origine() << codice() << double(zValue()) << m_zSez
        << m_deltaZSez << m_rotazioneX << m_rotazioneY << m_rotazioneZ << float(centre.x()) << 0.f
        << float(centre.y()) << totalePunti << flagRiservato << qint32(m_parti.size());

    Documento* win = myDocument();
    // Only a file being saved has its side files beside it: a clipboard copy
    // or any copy in memory (an object's clone) never touches the side files
    // of a saved document, whose names another cloud may hold.
    if (appunti || !win || win->nomeFileInScrittura.isEmpty()) {
        static int serie = 0;
        // A new number for each copy keeps a later one from overwriting files that an earlier one
        // still names. Part 2 of the third copy in process 4120 is "appunti_4120_3_2.cldc".
        ++serie;
        const QString folder = cartellaAppunti();
        for (std::size_t i = 0; i < m_parti.size(); ++i) {
            const QString name = QStringLiteral("appunti_%1_%2_%3.cldc")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(serie)
                                     .arg(i + 1);
            if (!folder.isEmpty())
                m_parti[i]->save(QDir(folder).filePath(name));
            nomiAppunti().insert(name);
            // Written even when no file was saved: the record has already announced the number of
            // parts, and as many names must follow.
            out << name;
        }
    } else {
        const QString document = win->nomeFileInScrittura;
        const QFileInfo info(document);
        const QString folder = document.isEmpty() ? QString() : info.path();
        const QString base = info.fileName().section(QLatin1Char('.'), 0, 0);
        const int total = nuvoleNelDocumento(win);
        for (std::size_t i = 0; i < m_parti.size(); ++i) {
            // Part 2 of the cloud saved at index 3 of "casa" becomes "casa_2_3.cldc". The index,
            // kept in the document, separates clouds that share the folder.
            const QString name = base + QStringLiteral("_%1_%2.cldc").arg(i + 1).arg(win->indiceFileNuvola);
            m_parti[i]->save(folder.isEmpty() ? name : QDir(folder).filePath(name));
            out << name;
        }
        // With three clouds the index runs 1, 2, 3 and returns to 1, ready for the next save.
        win->indiceFileNuvola = win->indiceFileNuvola >= total ? 1 : win->indiceFileNuvola + 1;
    }

    // The lists are set just before the base class's part of the record. The reference height must
    // stay first, where deserialize looks for it.
    listaReal = {m_quotaRiferimento};
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    CTipiElementi::serialize(out);
}

void CTipoCloudRec::copia(QDataStream& out)
{
    // The kind goes ahead of the record here; serialize leaves it out.
    out << qint32(type());
    scrivi(out, true);
}

void CTipoCloudRec::deserialize(QDataStream& in)
{
    QRectF r;
    QPointF position, origin;
    double reserved = 0, z = 0, zSez = 0, delta = 0, rx = 0, ry = 0, rz = 0;
    float cx = 0, cy = 0, cz = 0;
    QString code;
    qint32 total = 0, n = 0;
    bool flag = true;
    in >> r >> position >> reserved >> origin >> code >> z >> zSez >> delta >> rx >> ry >> rz >> cx >> cy
        >> cz >> total >> flag;
    // Everything so far went into local variables, so a broken record leaves the cloud as it was.
    if (in.status() != QDataStream::Ok || !StreamIO::readCount(in, n, 4))
        return;
    if (!StreamIO::verificaMisureElemento(in,
                                          StreamIO::misuraValida(r) && StreamIO::misuraValida(position)
                                              && StreamIO::misuraValida(origin)
                                              && StreamIO::misureValide({reserved, zSez, delta, rx, ry, rz}),
                                          ElementKinds::nomeTipoSorgente(type())))
        return;
    // Qt needs this call before the bounds change, to keep the scene's index right.
    prepareGeometryChange();
    setRect(r);
    setPosNoSignal(position);
    riservato = reserved;
    setOrigine(origin);
    setCodice(code);
    m_zSez = zSez;
    m_deltaZSez = delta;
    m_rotazioneX = rx;
    m_rotazioneY = ry;
    m_rotazioneZ = rz;
    totalePunti = std::max<qint32>(total, 0);
    flagRiservato = flag;

    Documento* win = myDocument();
    const QString folder = win ? QFileInfo(win->pathDocumentOpening).path() : QString();
    liberaParti();
    for (qint32 i = 0; i < n; ++i) {
        QString name;
        in >> name;
        if (in.status() != QDataStream::Ok)
            return;
        // Decided for each name, so clipboard parts are opened from the private folder whatever
        // document is receiving them.
        const bool fromClipboard = nomiAppunti().contains(name);
        QString path = percorsoSicuro(fromClipboard ? cartellaAppunti() : folder, name);
        if (path.isEmpty()) {
            // A name that leads out of the folder opens nothing.
            utility::alertMessage(tr("Il nome %1 di un file della nuvola di punti non è valido: la parte non "
                                     "è stata caricata")
                                      .arg(name));
            // Skipping a part still leaves its name consumed, so the next names and the base
            // class's data are read from the right place.
            continue;
        }
        if (!utility::fileExists(path)) {
            // Not in the expected folder: the document's window is asked for another path, and the
            // part is left out if it has none.
            path = win ? win->finestra()->cercaFileCloud(name) : QString();
            if (path.isEmpty())
                continue;
        }
        auto* part = new RAzEDPointcloud(win);
        if (!part->load(path, win)) {
            // Not yet handed to aggiungiParte, so nothing else would delete it.
            delete part;
            continue;
        }
        aggiungiParte(part);
    }
    setSelectableMovable();
    setFlag(ItemSendsGeometryChanges, true);

    // A floor being read keeps its stacking; a copy comes on top.
    FormaComune::zLetta(this, this, z);
    CTipiElementi::deserialize(in);
    if (in.status() != QDataStream::Ok)
        return;
    // A missing or invalid value leaves the present reference height alone.
    if (!listaReal.isEmpty() && StreamIO::misuraValida(listaReal.at(0)))
        m_quotaRiferimento = listaReal.at(0);
    // The stored centre is never used: the points are where the rectangle is.
    const QPointF c = mapToScene(rect().center());
    // The anchor is put at the rectangle's centre, where the loaded points already are, so the
    // next alignment finds no move to apply to them.
    m_ancora = c;
    m_centro = Ogre::Vector3(float(c.x()), 0.f, float(c.y()));
    aggiornaPos();
    ricalcolaPianta = true;
}

bool CTipoCloudRec::clone(CTipiElementi* other)
{
    auto* source = dynamic_cast<CTipoCloudRec*>(other);
    // Cloning a cloud onto itself would delete its parts in liberaParti before they were copied.
    if (!source || source == this)
        return false;
    // The rectangle and the points are copied separately, so they must agree in the source first.
    source->allineaPunti();
    prepareGeometryChange();
    setRect(source->rect());
    setPosNoSignal(source->pos());
    setTransform(source->transform());
    setPen(source->pen());
    riservato = source->riservato;
    setOrigine(source->origine());
    setCodice(source->codice());
    copiaCampi(*this, *source, &CTipoCloudRec::distanzaMassima, &CTipoCloudRec::distanzaMinima,
               &CTipoCloudRec::flagRiservato, &CTipoCloudRec::m_zSez, &CTipoCloudRec::m_deltaZSez,
               &CTipoCloudRec::m_rotazioneX, &CTipoCloudRec::m_rotazioneY, &CTipoCloudRec::m_rotazioneZ,
               &CTipoCloudRec::m_centro, &CTipoCloudRec::m_ancora, &CTipoCloudRec::m_volume,
               &CTipoCloudRec::totalePunti, &CTipoCloudRec::m_quotaRiferimento);
    liberaParti();
    // Each part is duplicated, and aggiungiParte ties the duplicate to this cloud, so either cloud
    // can be changed or deleted without the other.
    for (const RAzEDPointcloud* part : source->m_parti)
        aggiungiParte(new RAzEDPointcloud(*part));
    ricalcolaPianta = true;
    return true;
}

CTipiElementi* CTipoCloudRec::newclone()
{
    // The copy has the same parent, hence the same floor, and its document is set by hand because
    // clone doesn't copy it.
    auto* copy = new CTipoCloudRec(parentItem());
    copy->setMyDocument(myDocument());
    copy->clone(this);
    copy->setFlags(flags());
    return copy;
}

namespace {

// Point clouds' record reader, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_CLOUD, &CTipoCloudRec::readRecord);

} // namespace
