// The cloud's horizontal slice turned into plan geometry: open polylines
// along the scanned walls, and an object of points.
#include "elements/ctipocloudrec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <QGraphicsScene>

#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/razedpointcloud.h"

namespace {

// The slice points left to chain, found near a point through a uniform
// grid. Every query answers what a scan of the whole list in its order
// would: the points nearer than a distance, and the nearest one with ties
// to the earlier.
class GrigliaSezione
{
public:
    GrigliaSezione(const QVector<QPointF>& points, double cell)
        : m_points(points)
        , m_removed(std::size_t(points.size()), false)
        , m_left(points.size())
        , m_cell(cell)
    {
        // Cells no finer than the points' spread allows: every cell index
        // stays well inside 32 bits.
        QRectF extent;
        for (const QPointF& p : points)
            extent |= QRectF(p, QSizeF(1e-9, 1e-9));
        const double spread = std::max(extent.width(), extent.height());
        if (usaGriglia() && spread / m_cell > 1e6)
            m_cell = spread / 1e6;
        if (usaGriglia()) {
            for (int i = 0; i < points.size(); ++i) {
                const qint64 x = cellaDi(points.at(i).x()), y = cellaDi(points.at(i).y());
                m_cells[chiave(x, y)].push_back(i);
                m_minX = std::min(m_minX, x);
                m_maxX = std::max(m_maxX, x);
                m_minY = std::min(m_minY, y);
                m_maxY = std::max(m_maxY, y);
            }
        }
    }

    int left() const { return m_left; }
    void remove(int i)
    {
        if (!m_removed[std::size_t(i)]) {
            m_removed[std::size_t(i)] = true;
            --m_left;
        }
    }

    // Removes the points nearer than dmin to c, then answers the nearest
    // one left nearer than dmax (-1 for none) and its distance.
    int prossimo(QPointF c, double dmin, double dmax, double& best)
    {
        best = std::numeric_limits<double>::infinity();
        int found = -1;
        const auto visit = [&](int i) {
            if (m_removed[std::size_t(i)])
                return;
            const double d = std::hypot(m_points.at(i).x() - c.x(), m_points.at(i).y() - c.y());
            if (d < dmin) {
                remove(i);
                return;
            }
            if (d < best || (d == best && i < found)) {
                best = d;
                found = i;
            }
        };
        const double reach = std::max(dmin, dmax);
        const double r = std::isfinite(reach) && usaGriglia() ? std::ceil(reach / m_cell) : 0;
        // A reach of many cells costs more than the list itself.
        if (!usaGriglia() || !std::isfinite(reach)
            || (2 * r + 1) * (2 * r + 1) > 4.0 * double(m_cells.size()) + 16) {
            for (int i = 0; i < m_points.size(); ++i)
                visit(i);
        } else {
            const qint64 cells = qint64(r);
            const qint64 cx = cellaDi(c.x()), cy = cellaDi(c.y());
            for (qint64 gx = cx - cells; gx <= cx + cells; ++gx) {
                for (qint64 gy = cy - cells; gy <= cy + cells; ++gy) {
                    const auto it = m_cells.find(chiave(gx, gy));
                    if (it == m_cells.end())
                        continue;
                    for (int i : it->second)
                        visit(i);
                }
            }
        }
        if (found >= 0 && best < dmax)
            return found;
        return -1;
    }

    // The nearest point left anywhere (ties to the earlier), -1 for none:
    // ring after ring of cells around c, until no farther ring can hold a
    // nearer point.
    int nearestAnywhere(QPointF c) const
    {
        double best = std::numeric_limits<double>::infinity();
        int found = -1;
        const auto visit = [&](int i) {
            if (m_removed[std::size_t(i)])
                return;
            const double d = std::hypot(m_points.at(i).x() - c.x(), m_points.at(i).y() - c.y());
            if (found < 0 || d < best || (d == best && i < found)) {
                best = d;
                found = i;
            }
        };
        if (!usaGriglia()) {
            for (int i = 0; i < m_points.size(); ++i)
                visit(i);
            return found;
        }
        const qint64 cx = cellaDi(c.x()), cy = cellaDi(c.y());
        const qint64 span = std::max({cx - m_minX, m_maxX - cx, cy - m_minY, m_maxY - cy});
        for (qint64 k = 0; k <= span; ++k) {
            // Every point beyond ring k is farther than k - 1 cells.
            if (found >= 0 && best < double(k - 1) * m_cell)
                break;
            // Sparse points far apart: the rings would visit mostly empty
            // cells, the list is shorter.
            if (double(2 * k + 1) * double(2 * k + 1) > 4.0 * double(m_cells.size()) + 16) {
                for (int i = 0; i < m_points.size(); ++i)
                    visit(i);
                return found;
            }
            for (qint64 gx = cx - k; gx <= cx + k; ++gx) {
                const bool edge = gx == cx - k || gx == cx + k;
                for (qint64 gy = cy - k; gy <= cy + k; gy += edge ? 1 : 2 * k) {
                    const auto it = m_cells.find(chiave(gx, gy));
                    if (it != m_cells.end()) {
                        for (int i : it->second)
                            visit(i);
                    }
                    if (k == 0)
                        break;
                }
            }
        }
        return found;
    }

private:
    bool usaGriglia() const { return std::isfinite(m_cell) && m_cell > 0; }
    qint64 cellaDi(double v) const { return qint64(std::floor(v / m_cell)); }
    static qint64 chiave(qint64 x, qint64 y) { return qint64((quint64(x) << 32) ^ quint64(quint32(y))); }

    const QVector<QPointF>& m_points;
    std::vector<bool> m_removed;
    int m_left;
    double m_cell;
    std::unordered_map<qint64, std::vector<int>> m_cells;
    qint64 m_minX = std::numeric_limits<qint64>::max(), m_maxX = std::numeric_limits<qint64>::min();
    qint64 m_minY = std::numeric_limits<qint64>::max(), m_maxY = std::numeric_limits<qint64>::min();
};

} // namespace

void CTipoCloudRec::createOrUpdatePlaneSection()
{
    // The plane itself belongs to the 3D view; the plan redraws its slice.
    ricalcolaPianta = true;
    Documento::vista3DDi(myDocument())->pianoSezioneCloud(this);
}

void CTipoCloudRec::destroySectionPlane()
{
    Documento::vista3DDi(myDocument())->togliPianoSezioneCloud(this);
}

void CTipoCloudRec::spostaSezioni(Documento* window, double z)
{
    for (CTipoCloudRec* cloud : nuvole(window)) {
        cloud->setZSez(z);
        cloud->createOrUpdatePlaneSection();
        cloud->update();
    }
}

void CTipoCloudRec::spessoreSezioni(Documento* window, double thickness)
{
    for (CTipoCloudRec* cloud : nuvole(window)) {
        cloud->setDeltaZSez(thickness);
        cloud->ricalcolaPianta = true;
        cloud->update();
    }
}

void CTipoCloudRec::calcolaMaxMinPoligoni()
{
    const Ogre::Vector3 lo = m_volume.getMinimum(), hi = m_volume.getMaximum();
    const float volume = (hi.x - lo.x) * (hi.y - lo.y) * (hi.z - lo.z);
    // With no points or a flat box there is no spacing to take.
    if (totalePunti < 1 || !(volume > 0) || !std::isfinite(volume))
        return;
    const double s = std::cbrt(double(volume) / totalePunti);
    distanzaMassima = 8 * s;
    distanzaMinima = 0.5 * s;
}

QVector<QPointF> CTipoCloudRec::puntiSezione() const
{
    // The slice the plan draws, as one level at zSez.
    QVector<QPointF> points;
    puntiAiLivelli({m_zSez}, [&](int, QVector<QPointF>& slice) { points = std::move(slice); });
    return points;
}

void CTipoCloudRec::createSectionPolygon(double spessore, QColor colore)
{
    Documento* win = myDocument();
    if (!win || !win->currentLayer())
        return;
    poligoniDaPunti(puntiSezione(), spessore, colore);
}

void CTipoCloudRec::poligoniDaPunti(QVector<QPointF> points, double spessore, QColor colore)
{
    Documento* win = myDocument();
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!floor)
        return;
    if (points.isEmpty())
        return;
    std::stable_sort(points.begin(), points.end(), [](QPointF a, QPointF b) { return a.x() < b.x(); });

    const auto chiudi = [&](const QPolygonF& chain) {
        const QVector<QPointF> corners = extractRoomCorners(chain, 135, 170, 1e-6);
        if (corners.size() < 2)
            return;
        auto* polygon = new CTipoSolSpezRec(QPolygonF(corners), floor);
        polygon->setMyDocument(win);
        // zSez is absolute: the reference height is in it already.
        polygon->quota = m_zSez - floor->getQuotaLuc();
        polygon->spessoreSolaio = m_deltaZSez;
        polygon->setParteVisibile(0, false);
        polygon->setParteVisibile(1, true);
        polygon->setParteVisibile(2, false);
        if (CTipoSolSpezRec* model = win->defaultPolygon())
            polygon->setPen(model->pen());
        polygon->setChiuso(false);
        polygon->setPenSpessore(int(spessore));
        polygon->setColorItem(colore);
        polygon->setSelectableMovable();
        polygon->addHandles();
        polygon->addLabels();
        listaPoligoni.append(polygon);
    };

    GrigliaSezione grid(points, std::max(distanzaMassima, distanzaMinima));
    QPolygonF chain;
    chain.append(points.first());
    grid.remove(0);
    while (grid.left() > 0) {
        double best = 0;
        const QPointF end = chain.last();
        const int next = grid.prossimo(end, distanzaMinima, distanzaMassima, best);
        if (next >= 0) {
            chain.append(points.at(next));
            grid.remove(next);
            continue;
        }
        chiudi(chain);
        chain.clear();
        // The point nearest to the closed chain's end starts the next one.
        const int start = grid.nearestAnywhere(end);
        if (start < 0)
            break;
        chain.append(points.at(start));
        grid.remove(start);
    }
    if (!chain.isEmpty())
        chiudi(chain);
}

CTipoObjRec* CTipoCloudRec::creaOggetto()
{
    Documento* win = myDocument();
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    allineaPunti();
    if (m_parti.empty() || !floor)
        return nullptr;
    const QPen pen(QBrush(win->gPOE.coloreSezionePianta), win->gPOE.dimensionePunti, Qt::SolidLine,
                   Qt::RoundCap, Qt::RoundJoin);
    QList<QGraphicsItem*> list;
    if (floor->vediSezioneCloud()) {
        const double lo = m_zSez - m_deltaZSez / 2, hi = m_zSez + m_deltaZSez / 2;
        MyPuntoGraphicItem* model = win->defaultPunto();
        // The slice the plan shows; the points stand on the current floor.
        const double offset = quotaAssoluta(0);
        const double base = floor->getQuotaLuc();
        for (const RAzEDPointcloud* part : m_parti) {
            if (!part->visibilePianta())
                continue;
            const std::vector<float>& p = part->getPointsarray();
            const std::vector<quint32>& c = part->getColorsarray();
            for (std::uint64_t i = 0, n = part->size(); i < n; ++i) {
                const float h = float(p[3 * i + 1] + offset);
                if (!(lo < h && h < hi))
                    continue;
                auto* point = model ? new MyPuntoGraphicItem(model, floor) : new MyPuntoGraphicItem(floor);
                point->setMarkerType(puntino);
                point->setMyDocument(win);
                if (win->gPOE.oKColoreSezionePianta) {
                    point->setPen(pen);
                } else {
                    const quint32 k = c[i];
                    QPen own(QBrush(QColor(int(k & 0xff), int((k >> 8) & 0xff), int((k >> 16) & 0xff),
                                           int(k >> 24))),
                             win->gPOE.dimensionePunti, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
                    own.setCosmetic(true);
                    point->setPen(own);
                }
                point->setPosNoSignal(QPointF(p[3 * i], p[3 * i + 2]));
                point->setQuotaELemento(double(h) - base);
                list.append(point);
            }
        }
    }
    if (QGraphicsScene* s = scene())
        s->clearSelection();
    CTipoObjRec* object = nullptr;
    if (list.isEmpty()) {
        // An empty slice still gives the object the caller records.
        const int number = floor->totObj() + 1;
        object = new CTipoObjRec(floor, win);
        object->setNomeObj(QStringLiteral("Obj_%1").arg(number));
    } else {
        object = CTipoObjRec::createObjFromList(win, list, floor, true);
    }
    if (!object)
        return nullptr;
    object->setFlag(ItemSendsGeometryChanges, true);
    if (QGraphicsScene* s = scene())
        s->clearSelection();
    object->setSelectableMovable();
    // Selected whatever the tool: the window shows it in the object page.
    const bool all = win->selezionaTutto;
    win->selezionaTutto = true;
    object->setSelected(true);
    win->selezionaTutto = all;
    win->finestra()->setModificato(true);
    return object;
}
