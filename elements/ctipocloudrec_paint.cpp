// The cloud in plan: its slice over the rectangle, its moves in the points,
// its picture and what the 3D view shows of it.
#include "elements/ctipocloudrec.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include <unordered_map>

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QStyleOptionGraphicsItem>

#include "core/pertratti.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/formacomune.h"
#include "elements/razedpointcloud.h"
#include "elements/shapegrips.h"
#include "document/scenadocumento.h"
#include "styles/cspessorelinee.h"

namespace {

QColor coloreDi(quint32 c)
{
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff), int(c >> 24));
}

QPen pennaPunto(const QColor& colour, qreal width)
{
    QPen pen(QBrush(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
    pen.setCosmetic(true);
    return pen;
}

// The raster engine strokes the points of one call sixteen at a time, each
// run one fill.
constexpr int kPuntiPerTratto = 16;

// Points of one colour drawn in one call. Into a clipped painter, with a
// pen of pixels, each run of sixteen loses the points that cannot reach the
// clip: a stroke that touches none of its rows changes no pixel in it, and
// what is left is filled as one as before, so each pixel in the clip is
// painted as by the whole call.
void disegnaLotto(QPainter* painter, const QPen& pen, const QVector<QPointF>& points)
{
    if (points.isEmpty())
        return;
    painter->setPen(pen);
    if (!painter->hasClipping() || !pen.isCosmetic()) {
        painter->drawPoints(points.constData(), points.size());
        return;
    }
    const QTransform& t = painter->deviceTransform();
    const qreal reach = std::max<qreal>(pen.widthF(), 1) + 4;
    const QRectF clip = t.mapRect(painter->clipBoundingRect()).adjusted(-reach, -reach, reach, reach);
    QPointF scelti[kPuntiPerTratto];
    for (int i = 0; i < points.size(); i += kPuntiPerTratto) {
        const int n = std::min(kPuntiPerTratto, points.size() - i);
        int m = 0;
        for (int k = 0; k < n; ++k) {
            const QPointF& p = points.at(i + k);
            const QPointF d = t.map(p);
            // A NaN falls in no clip: drawn as the whole call draws it.
            if (clip.contains(d) || !(std::isfinite(d.x()) && std::isfinite(d.y())))
                scelti[m++] = p;
        }
        if (m > 0)
            painter->drawPoints(scelti, m);
    }
}

// A slice scans every point: the points within it, in their order, found
// by stretches of the part each on a thread.
constexpr std::uint64_t kPuntiPerScansione = 500000;
// And the points it took are placed in plan by stretches of this many.
constexpr std::uint64_t kPuntiPerPosa = 20000;
// The colour of a point of a part without colours.
constexpr quint32 kSenzaColore = 0xffffffffu;

std::vector<std::uint64_t> nellaSezione(const std::vector<float>& p, std::uint64_t n, double offset, double lo,
                                        double hi)
{
    const std::uint64_t thread = trattiPer(n, kPuntiPerScansione);
    std::vector<std::vector<std::uint64_t>> trovati(thread);
    perTratti(n, thread, [&](std::uint64_t t, std::uint64_t inizio, std::uint64_t fine) {
        std::vector<std::uint64_t>& dentro = trovati[t];
        for (std::uint64_t i = inizio; i < fine; ++i) {
            const float h = float(p[3 * i + 1] + offset);
            if (lo < h && h < hi)
                dentro.push_back(i);
        }
    });
    for (std::uint64_t t = 1; t < thread; ++t)
        trovati[0].insert(trovati[0].end(), trovati[t].begin(), trovati[t].end());
    return std::move(trovati[0]);
}

} // namespace

QPainterPath CTipoCloudRec::shape() const
{
    const Documento* win = myDocument();
    if (win && win->selezioneSenzaClick)
        return QGraphicsRectItem::shape();
    QPainterPath outline;
    outline.addRect(rect());
    qreal p = 1;
    if (win && win->m_listSpessorePenne.size() > 1 && win->m_listSpessorePenne.at(1))
        p = win->m_listSpessorePenne.at(1)->spessorePixel();
    QPainterPathStroker stroker;
    stroker.setWidth((p + 10) / FormaComune::scalaVista(this));
    return stroker.createStroke(outline);
}

void CTipoCloudRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Documento* win = myDocument();
    CTipoLucRec* current = win ? win->currentLayer() : nullptr;
    if (!m_parti.empty() && win && current && current->vediSezioneCloud()) {
        painter->save();
        const qreal ratio = win->faseCreaImmagine() ? win->rapportoRisoluzione() : 1;
        const qreal width = win->gPOE.dimensionePunti * ratio;
        QPen planPen = pennaPunto(win->gPOE.coloreSezionePianta, width);
        const QPen marking = pennaPunto(Qt::blue, width);
        const bool print = win->scalaStampa() > 1;
        if (print) {
            painter->setRenderHint(QPainter::Antialiasing, true);
            planPen = penSpessoreStampa(planPen, int(win->gPOE.dimensionePunti));
        }
        const bool oneColour = win->gPOE.oKColoreSezionePianta;
        // Own colours are drawn a batch per colour, the cache once per rebuild.
        const auto pennaPropria = [&](quint32 c) {
            QPen pen = pennaPunto(coloreDi(c), width);
            if (win->faseCreaImmagine())
                pen.setCosmetic(false);
            return pen;
        };
        // The slice as painted from the cache: every point in the plan
        // colour, or in its own batch by batch.
        const auto dalCache = [&](QPainter* p) {
            if (oneColour) {
                disegnaLotto(p, planPen, puntiPianta);
                return;
            }
            for (const auto& batch : lotti())
                disegnaLotto(p, pennaPunto(coloreDi(batch.first), width), batch.second);
        };
        const bool rebuilt = ricalcolaPianta;
        QVector<QPointF> kept, hidden;
        std::unordered_map<quint32, QVector<QPointF>> batches;
        if (ricalcolaPianta) {
            ricalcolaPianta = false;
            ++m_generazione;
            m_lottiPronti = false;
            m_lotti.clear();
            m_immagine.scarta();
            puntiPianta.clear();
            coloriPianta.clear();
            const double offset = quotaAssoluta(0);
            const double lo = m_zSez - m_deltaZSez / 2, hi = m_zSez + m_deltaZSez / 2;
            // Left behind by a drag, the points are still where the item was.
            const QTransform pose = m_puntiIndietro ? m_posaPunti : posa();
            const QTransform toItem = pose.inverted();
            m_taglioTraslato = pose.type() <= QTransform::TxTranslate;
            m_posaTaglio = QPointF(pose.dx(), pose.dy());
            double x0 = 0, y0 = 0, x1 = -1, y1 = -1;
            // Moved in plan only since the last cut, the parts hold the same
            // points at the same heights: its indices are taken again.
            const bool riusa = indiciValidi() && offset == m_quotaTaglio && lo == m_bassoTaglio
                               && hi == m_altoTaglio;
            auto indici = std::move(m_indiciTaglio);
            m_indiciTaglio.clear();
            m_versioniTaglio.clear();
            for (const RAzEDPointcloud* part : m_parti) {
                if (!part->visibilePianta())
                    continue;
                m_versioniTaglio.push_back(part->versione());
                if (riusa)
                    m_indiciTaglio.emplace_back(part, std::move(indici[m_indiciTaglio.size()].second));
                else
                    m_indiciTaglio.emplace_back(part,
                                                nellaSezione(part->getPointsarray(), part->size(), offset, lo, hi));
            }
            // Their places in plan and their colours, part after part, by
            // stretches on the cores.
            std::size_t total = 0;
            for (const auto& cut : m_indiciTaglio)
                total += cut.second.size();
            puntiPianta.resize(int(total));
            coloriPianta.resize(total);
            QPointF* places = puntiPianta.data();
            std::size_t start = 0;
            for (const auto& cut : m_indiciTaglio) {
                const RAzEDPointcloud* part = cut.first;
                const auto& indices = cut.second;
                const float* p = part->getPointsarray().data();
                const std::vector<quint32>& c = part->getColorsarray();
                QPointF* q = places + start;
                quint32* colours = coloriPianta.data() + start;
                const std::uint64_t n = indices.size();
                perTratti(n, trattiPer(n, kPuntiPerPosa), [&](std::uint64_t, std::uint64_t from, std::uint64_t to) {
                    for (std::uint64_t k = from; k < to; ++k) {
                        const std::uint64_t i = indices[k];
                        q[k] = toItem.map(QPointF(p[3 * i], p[3 * i + 2]));
                        // A part made without colours shows its points white.
                        colours[k] = i < c.size() ? c[i] : kSenzaColore;
                    }
                });
                start += n;
            }
            start = 0;
            for (const auto& [part, indices] : m_indiciTaglio) {
                for (std::uint64_t k = 0; k < indices.size(); ++k) {
                    const QPointF q = places[start + k];
                    if (x1 < x0) {
                        x0 = x1 = q.x();
                        y0 = y1 = q.y();
                    } else {
                        x0 = std::min(x0, q.x());
                        x1 = std::max(x1, q.x());
                        y0 = std::min(y0, q.y());
                        y1 = std::max(y1, q.y());
                    }
                    if (!part->tenuto(indices[k]))
                        hidden.append(q);
                    else if (oneColour)
                        kept.append(q);
                    else
                        batches[coloriPianta[start + k]].append(q);
                }
                start += indices.size();
            }
            m_boxPianta = x1 < x0 ? QRectF() : QRectF(QPointF(x0, y0), QPointF(x1, y1));
            m_quotaTaglio = offset;
            m_bassoTaglio = lo;
            m_altoTaglio = hi;
            m_nascostiAlTaglio = !hidden.isEmpty();
        }
        // The rebuild marks the hidden points this once; without them it
        // draws what the cache draws.
        const bool likeTheCache = !rebuilt || hidden.isEmpty();
        const bool inPicture = likeTheCache && !print && !win->faseCreaImmagine() && !m_boxPianta.isNull();
        const ImmagineNuvola::Chiave key{m_generazione, width, planPen.color().rgba(), oneColour};
        // The batches are ready before a picture's threads draw them.
        if (inPicture && !oneColour)
            lotti();
        if (!inPicture || !m_immagine.dipingi(painter, m_boxPianta, width, key, dalCache, puntiPianta.size())) {
            if (rebuilt) {
                disegnaLotto(painter, planPen, kept);
                for (const auto& batch : batches)
                    disegnaLotto(painter, pennaPropria(batch.first), batch.second);
                disegnaLotto(painter, marking, hidden);
            } else {
                dalCache(painter);
            }
        }
        painter->restore();
    }
    CTipoRetRec::paint(painter, option, widget);
    if (win && win->m_mostraPos) {
        const QPointF centre(m_centro.x, m_centro.z);
        const QPointF c = m_puntiIndietro ? m_posaPunti.inverted().map(centre) : mapFromScene(centre);
        const int left = int(c.x() - 150), top = int(c.y() - 150);
        painter->setPen(QPen(Qt::blue));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(QRect(QPoint(left, top), QPoint(left + 299, top + 299)));
    }
}

const std::vector<std::pair<quint32, QVector<QPointF>>>& CTipoCloudRec::lotti()
{
    if (!m_lottiPronti) {
        // In the order a map filled point after point gives, as the first
        // paint of the cache drew them: where points of two colours meet,
        // the same one stays on top.
        std::unordered_map<quint32, QVector<QPointF>> batches;
        for (int i = 0; i < puntiPianta.size(); ++i)
            batches[coloriPianta[std::size_t(i)]].append(puntiPianta.at(i));
        m_lotti.assign(batches.begin(), batches.end());
        m_lottiPronti = true;
    }
    return m_lotti;
}

// --- moves ---

QTransform CTipoCloudRec::posa() const
{
    return transform() * QTransform::fromTranslate(pos().x(), pos().y());
}

void CTipoCloudRec::allineaPunti() const
{
    if (!m_puntiIndietro)
        return;
    // Only the points and their cache change: the item itself is not const.
    auto* self = const_cast<CTipoCloudRec*>(this);
    self->seguiRettangolo();
    self->update();
}

void CTipoCloudRec::seguiRettangolo()
{
    m_puntiIndietro = false;
    const QPointF c = mapToScene(rect().center());
    // Taken in double: a drag's whole way, applied at once, rounds once.
    const float dx = float(c.x() - m_ancora.x()), dz = float(c.y() - m_ancora.y());
    if (dx != 0 || dz != 0) {
        Documento* win = myDocument();
        // The 3D display is fitted once, after every part moved.
        const bool exact = taglioEsatto(dx, dz);
        // In plan alone, the move leaves every height as it was: the points
        // in the slice stay the same ones.
        const bool valide = indiciValidi();
        for (RAzEDPointcloud* part : m_parti)
            part->trasla(dx, 0, dz, false);
        if (valide) {
            m_versioniTaglio.clear();
            for (const RAzEDPointcloud* part : m_parti) {
                if (part->visibilePianta())
                    m_versioniTaglio.push_back(part->versione());
            }
        }
        if (win && win->finestra()->view3dSopra() && win->finestra()->view3dSotto())
            update3DVisibility();
        // Heights stay: a cut again would take the same points, and with
        // none of them rounded the same values, which the picture shows.
        if (!(exact && taglioSegue(double(dx), double(dz))))
            ricalcolaPianta = true;
        // The centre goes with the points, wherever it was set.
        m_centro += Ogre::Vector3(dx, 0.f, dz);
    }
    m_ancora = c;
}

namespace {

// Whether a + b is exactly c, with nothing rounded off the sum.
bool sommaEsatta(double a, double b, double c)
{
    const double s = a + b;
    const double bs = s - a;
    const double as = s - bs;
    return s == c && (a - as) + (b - bs) == 0;
}

} // namespace

bool CTipoCloudRec::stessePartiDelTaglio() const
{
    std::size_t k = 0;
    for (const RAzEDPointcloud* part : m_parti) {
        if (!part->visibilePianta())
            continue;
        if (k >= m_indiciTaglio.size() || m_indiciTaglio[k].first != part)
            return false;
        ++k;
    }
    return k == m_indiciTaglio.size();
}

bool CTipoCloudRec::indiciValidi() const
{
    if (!stessePartiDelTaglio() || m_versioniTaglio.size() != m_indiciTaglio.size())
        return false;
    for (std::size_t k = 0; k < m_indiciTaglio.size(); ++k) {
        if (m_indiciTaglio[k].first->versione() != m_versioniTaglio[k])
            return false;
    }
    return true;
}

bool CTipoCloudRec::taglioEsatto(float dx, float dz) const
{
    // The parts the cut went over, as they were.
    if (ricalcolaPianta || !stessePartiDelTaglio())
        return false;
    // Whether a sum rounded, exactly (Knuth's two-sum).
    const auto arrotondata = [](float a, float b) {
        const float s = a + b;
        const float bs = s - a;
        return (a - (s - bs)) + (b - bs) != 0;
    };
    for (const auto& [part, indices] : m_indiciTaglio) {
        const std::vector<float>& p = part->getPointsarray();
        bool rounded = false;
        for (std::uint64_t i : indices) {
            if (3 * i + 2 >= p.size())
                return false;
            rounded |= arrotondata(p[3 * i], dx);
            rounded |= arrotondata(p[3 * i + 2], dz);
        }
        if (rounded)
            return false;
    }
    return true;
}

bool CTipoCloudRec::taglioSegue(double dx, double dz)
{
    const QTransform now = posa();
    if (ricalcolaPianta || !m_taglioTraslato || m_nascostiAlTaglio || now.type() > QTransform::TxTranslate
        || !sommaEsatta(m_posaTaglio.x(), dx, now.dx()) || !sommaEsatta(m_posaTaglio.y(), dz, now.dy()))
        return false;
    m_posaTaglio = QPointF(now.dx(), now.dy());
    return true;
}

void CTipoCloudRec::ricentra()
{
    // The points are the geometry: the rectangle stays axis-aligned over
    // them with no transform of its own, whatever moved it.
    // One centred already stays as it is: centring it again rounds its
    // place by a last digit, and a document read and saved again changed.
    const QRectF own = rect();
    if (transform().isIdentity() && own.x() == -own.width() / 2 && own.y() == -own.height() / 2) {
        setOrigine(QPointF(0, 0));
        return;
    }
    const QRectF r = mapRectToParent(own);
    prepareGeometryChange();
    if (!transform().isIdentity()) {
        setFlag(ItemSendsGeometryChanges, false);
        setTransform(QTransform());
        setFlag(ItemSendsGeometryChanges, true);
    }
    setPosNoSignal(r.center());
    // A rectangle of no width or height has its corner at +0, not -0: the
    // two are equal, but a record writes them apart, and the next centring
    // reads +0 back.
    utility::setRectEsatto(this, QRectF(-r.width() / 2 + 0.0, -r.height() / 2 + 0.0, r.width(), r.height()));
    setOrigine(QPointF(0, 0));
}

void CTipoCloudRec::aggiornaPos()
{
    ricentra();
    // Whoever moved the rectangle (a drag, a move undone, a transform), the
    // points go with it.
    seguiRettangolo();
}

void CTipoCloudRec::updatePositionChanged()
{
    // Carried along by another element's drag, which moves the rectangle
    // with this one's own move handling off: the points are left behind as
    // in a drag of its own, and follow when they are next read.
    if (!m_trascina && !m_puntiIndietro && transform().isIdentity()) {
        const QPointF d = mapToScene(rect().center()) - m_ancora;
        if (!d.isNull()) {
            m_posaPunti = posa() * QTransform::fromTranslate(-d.x(), -d.y());
            m_puntiIndietro = true;
        }
    }
    CTipoRetRec::updatePositionChanged();
}

void CTipoCloudRec::trasla(qreal dx, qreal dy)
{
    setPosNoSignal(pos() + QPointF(dx, dy));
    aggiornaPos();
}

void CTipoCloudRec::riadatta()
{
    Ogre::AxisAlignedBox box;
    calculateBoundingBox(box);
    if (!box.isNull()) {
        const QRectF plan = utility::projectToZ0(box);
        prepareGeometryChange();
        setRect(mapFromScene(plan).boundingRect());
    }
    ricentra();
    const QPointF c = mapToScene(rect().center());
    m_ancora = c;
    m_centro = Ogre::Vector3(float(c.x()), 0.f, float(c.y()));
    createOrUpdatePlaneSection();
    ricalcolaPianta = true;
    update();
}

void CTipoCloudRec::adattaAiPunti()
{
    setTotalePunti(numeroPunti64());
    Ogre::AxisAlignedBox box;
    calculateBoundingBox(box);
    setBoundingVolume(box);
    riadatta();
}

double CTipoCloudRec::rotazione(int axis) const
{
    return axis == 0 ? m_rotazioneX : axis == 1 ? m_rotazioneY : m_rotazioneZ;
}

void CTipoCloudRec::ruotaAsse(int axis, Ogre::Vector3 centre, double angle, bool relative)
{
    allineaPunti();
    if (axis < 0 || axis > 2)
        return;
    double& stored = axis == 0 ? m_rotazioneX : axis == 1 ? m_rotazioneY : m_rotazioneZ;
    const double turn = relative ? angle : angle - stored;
    stored = relative ? stored + angle : angle;
    // About x, the vertical (the plan's own turn) or the plan y.
    const float a = float(turn);
    for (RAzEDPointcloud* part : m_parti)
        part->rotate(centre, axis == 0 ? a : 0, axis == 2 ? a : 0, axis == 1 ? a : 0);
    riadatta();
    update3DVisibility();
}

void CTipoCloudRec::ruota(QPointF centre, qreal angle, bool, bool relative)
{
    ruotaAsse(2, Ogre::Vector3(float(centre.x()), 0.f, float(centre.y())), -angle, relative);
}

void CTipoCloudRec::ruotaCloud(Ogre::Vector3 centre, double angle, bool relative, bool)
{
    ruotaAsse(2, centre, -angle, relative);
}

void CTipoCloudRec::deforma(QPointF centre, Ogre::Vector3 k, qreal fx, qreal fy, qreal fz)
{
    allineaPunti();
    for (RAzEDPointcloud* part : m_parti) {
        part->trasla(float(k.x - centre.x()), 0, float(k.z - centre.y()), false);
        part->scale(Ogre::Vector3::ZERO, float(fx), float(fz), float(fy));
        part->trasla(float(centre.x()), 0, float(centre.y()), false);
    }
    riadatta();
}

void CTipoCloudRec::inverti(QPointF centre, Ogre::Vector3 cloudCentre, bool asseX, bool asseY)
{
    // A mirror is a deformation by -1 across the axis; heights stay.
    deforma(centre, cloudCentre, asseY ? -1 : 1, asseX ? -1 : 1, 1);
}

void CTipoCloudRec::rototrasla(QPointF centre, QPointF target, qreal angle, qreal scale)
{
    allineaPunti();
    for (RAzEDPointcloud* part : m_parti) {
        part->trasla(float(target.x()) - float(centre.x()), 0, float(target.y()) - float(centre.y()), false);
        part->scale(Ogre::Vector3::ZERO, float(scale), float(scale), float(scale));
        part->cloudRotateZ(Ogre::Vector3::ZERO, -angle);
        part->trasla(float(centre.x()), 0, float(centre.y()), false);
    }
    m_rotazioneZ = angle;
    riadatta();
}

void CTipoCloudRec::update3DVisibility()
{
    Documento* win = myDocument();
    CTipoLucRec* current = win ? win->currentLayer() : nullptr;
    if (!win || !current)
        return;
    CTipoLucRec* floor = getLayerCloud();
    const double cut = current->getQuotaLuc() + current->quotaSezioneCLoud() - m_quotaRiferimento
                       - (floor ? floor->getQuotaLuc() : 0);
    const bool above = win->finestra()->view3dSopra(), below = win->finestra()->view3dSotto();
    for (RAzEDPointcloud* part : m_parti) {
        if (above && below)
            part->restore();
        else if (!above && !below)
            part->clear3d();
        else
            part->deleteSupInfPoints(cut, below);
    }
    // The meshes' bounds follow the points.
    Documento::vista3DDi(win)->cloudSpostata(this);
}

// --- picture ---

QSizeF CTipoCloudRec::dimensioniImmagine(double dpi) const
{
    const Documento* win = myDocument();
    const double natural = win ? win->gPOF.scalaNaturale : 0;
    if (!(dpi > 0) || !(natural > 0))
        return QSizeF();
    const QRectF r = rect();
    // Rounded as qRound does, in double: a huge size stays a number.
    return QSizeF(std::floor(r.width() / natural * dpi / 2.54 + 0.5),
                  std::floor(r.height() / natural * dpi / 2.54 + 0.5));
}

CTipoPixmapRec* CTipoCloudRec::image(double dpi)
{
    allineaPunti();
    Documento* win = myDocument();
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!win || !floor || !(dpi > 0))
        return nullptr;
    const double natural = win->gPOF.scalaNaturale;
    const QRectF r = rect();
    const QSizeF size = dimensioniImmagine(dpi);
    if (!(size.width() >= 1 && size.height() >= 1)
        || size.width() * size.height() > utility::kMaxPixelImmagine)
        return nullptr;
    const int w = int(size.width());
    const int h = int(size.height());
    QImage picture(w, h, QImage::Format_ARGB32);
    if (picture.isNull())
        return nullptr;
    const int dpm = int(std::floor(39.3701 * dpi + 0.5));
    picture.setDotsPerMeterX(dpm);
    picture.setDotsPerMeterY(dpm);
    const QColor background = QColor::fromRgba(win->gPOG.coloreSfondoRGB);
    picture.fill(background);
    {
        QPainter painter(&picture);
        painter.translate(w / 2, h / 2);
        const qreal k = 100.0 / natural * dpi / 254.0;
        painter.scale(k, k);
        painter.translate(-r.center());
        setSelected(false);
        const bool phase = win->m_faseCreaImmagine;
        const qreal ratio = win->m_rapportoRisoluzione;
        win->m_faseCreaImmagine = true;
        win->m_rapportoRisoluzione = win->dotsPerInch > 0 ? dpi / win->dotsPerInch : 1.0;
        // The slice is drawn afresh at the picture's resolution.
        ricalcolaPianta = true;
        QStyleOptionGraphicsItem style;
        paint(&painter, &style, nullptr);
        ricalcolaPianta = true;
        win->m_faseCreaImmagine = phase;
        win->m_rapportoRisoluzione = ratio;
    }
    utility::creaTrasparenzaImmegine(picture, background, 1);
    auto* element = new CTipoPixmapRec(QPixmap::fromImage(picture), floor);
    element->setMyDocument(win);
    const qreal cmPerPixel = natural * 2.54 / dpi;
    element->setTransform(QTransform::fromScale(cmPerPixel, cmPerPixel));
    element->setScales(cmPerPixel, cmPerPixel);
    element->setPosNoSignal(floor->mapFromScene(mapToScene(r.topLeft())));
    element->setSelectableMovable();
    element->addHandles();
    element->addLabels();
    win->finestra()->setModificato(true);
    return element;
}

// --- selection and mouse ---

QVariant CTipoCloudRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* win = myDocument();
    auto* s = ScenaDocumento::di(scene());
    if (change == ItemSelectedChange && win) {
        const bool selecting = value.toBool();
        if (selecting
            && ((s && s->sceneMode == kZoomWindow) || !win->currentStateId(this)
                || (parentItem() && parentItem()->type() == QGraphicsItem::UserType + TYPE_OGGETTI)))
            return QGraphicsRectItem::itemChange(change, QVariant(false));
        win->annotaSelezione(this, selecting, kCloud);
        ShapeGrips::riempiDopoSelezione(win, ScenaDocumento::graficaDi(s), this, kCloudPanel);
        ShapeGrips::raiseForSelection(this, selecting, m_zPrimaDellaSelezione);
        return QGraphicsRectItem::itemChange(change, value);
    }
    if (change == ItemSelectedHasChanged && win) {
        // Its box in 3D while selected, as every element's.
        mostraSelezione3D(value.toBool());
        win->finestra()->riempiPannello(kCloudPanel);
        return QGraphicsRectItem::itemChange(change, value);
    }
    if (change == ItemPositionChange && m_trascina && !m_puntiIndietro)
        m_posaPunti = posa();
    if ((change == ItemPositionHasChanged || change == ItemTransformHasChanged) && m_trascina && win) {
        const bool soloRettangolo = change == ItemPositionHasChanged;
        if (soloRettangolo) {
            // Each move of a drag moves the rectangle alone; the points,
            // and the slice cut from them, follow at the release. Painted
            // meanwhile from the cache, they go with the rectangle.
            ricentra();
            m_puntiIndietro = true;
        } else {
            aggiornaPos();
        }
        const QPointF now = mapToScene(rect().center());
        win->muoviAssieme(this, now - m_ultimoCentro);
        m_ultimoCentro = now;
        // The 3D points stay where they were until the release: a frame of
        // the same picture would cost the whole cloud again at each move.
        // What moves along asks for its own frame.
        if (!soloRettangolo)
            win->finestra()->usaRenderOneFrame();
        return QGraphicsRectItem::itemChange(change, value);
    }
    return QGraphicsRectItem::itemChange(change, value);
}

void CTipoCloudRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_trascina = true;
    m_ultimoCentro = mapToScene(rect().center());
    CTipoRetRec::mousePressEvent(event);
    if (!event->isAccepted())
        m_trascina = false;
}

void CTipoCloudRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    CTipoRetRec::mouseReleaseEvent(event);
    m_trascina = false;
    allineaPunti();
}

bool CTipoCloudRec::sceneEvent(QEvent* event)
{
    const bool handled = CTipoRetRec::sceneEvent(event);
    // A drag cut short (the grab taken away) ends as a release does.
    if (event->type() == QEvent::UngrabMouse) {
        m_trascina = false;
        allineaPunti();
    }
    return handled;
}

void CTipoCloudRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    setCurrentLayer(this);
    Documento::apriPannello(myDocument(), kCloudPanel,
                            [this, event] { QGraphicsItem::mousePressEvent(event); });
}
