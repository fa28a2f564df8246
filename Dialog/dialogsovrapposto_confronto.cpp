// The overlay's comparison of walls and segments: elements of one state cut
// at the ends of collinear, equally built elements of the other, then the
// pairs that coincide taken out of both.

#include "Dialog/dialogsovrapposto.h"

#include <QGraphicsScene>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/grigliacandidati.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"

namespace {

constexpr double kToleranzaMuri = 1e-6;
constexpr double kCoincidenza = 1e-6;
// Direction buckets of the index: an element shorter than kCortoFattore * t
// / kPassoAngolo may turn by more than a bucket and is tried with every line.
constexpr double kPassoAngolo = 1e-3;
constexpr double kCortoFattore = 4.0;

// Survey coordinates are large: distances stay in double precision.
double distanza(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y());
}

double distanzaRetta(QPointF p, const QLineF& l)
{
    const double dx = l.x2() - l.x1();
    const double dy = l.y2() - l.y1();
    const double len = std::hypot(dx, dy);
    if (len == 0.0)
        return distanza(p, l.p1());
    return std::fabs((p.x() - l.x1()) * dy - (p.y() - l.y1()) * dx) / len;
}

template <class T>
QLineF lineaScena(T* item)
{
    QLineF line = utility::mapToSceneLine(item->line(), item);
    OrdinaSegmentoCm(line);
    return line;
}

bool ugualiCostruiti(const CTipoMurRec* a, const CTipoMurRec* b)
{
    for (int i = 0; i < 2; ++i) {
        if (a->spessP(i) != b->spessP(i) || a->altezP(i) != b->altezP(i) || a->quotaP(i) != b->quotaP(i))
            return false;
    }
    return true;
}

bool ugualiCostruiti(const CTipoSegRec* a, const CTipoSegRec* b)
{
    return a->spessore() == b->spessore();
}

// The second list indexed by canonical line: direction and offset buckets,
// so an element meets only the lines it may lie on, still in list order.
class IndiceLinee
{
public:
    IndiceLinee(const QList<QLineF>& lines, double t)
    {
        double raggio = 0.0;
        if (!lines.isEmpty())
            m_origine = lines.first().p1();
        for (const QLineF& l : lines)
            raggio = std::max({raggio, distanza(l.p1(), m_origine), distanza(l.p2(), m_origine)});
        // The offset a line may show against a collinear one of the
        // neighbouring direction bucket, far from the origin.
        m_passoOffset = std::max(1.0, 2.0 * (t + raggio * 2.0 * kPassoAngolo));
        m_nAngoli = int(std::ceil(M_PI / kPassoAngolo));
        for (int i = 0; i < lines.size(); ++i) {
            const QLineF& l = lines.at(i);
            if (l.length() * kPassoAngolo < kCortoFattore * t) {
                m_ovunque.push_back(i);
                continue;
            }
            int a = 0;
            double o = 0.0;
            chiave(l, a, o);
            m_celle[cella(a, bucket(o))].push_back(i);
        }
    }

    // Indices of the lines that may be collinear with l, ascending.
    std::vector<int> candidati(const QLineF& l) const
    {
        std::vector<int> out = m_ovunque;
        int a = 0;
        double o = 0.0;
        chiave(l, a, o);
        for (int da = -1; da <= 1; ++da) {
            int ai = a + da;
            double oi = o;
            // Across 0 and 180 degrees the direction flips, and the offset with it.
            if (ai < 0 || ai >= m_nAngoli) {
                ai = (ai + m_nAngoli) % m_nAngoli;
                oi = -o;
            }
            const qint64 ob = bucket(oi);
            for (qint64 d = -1; d <= 1; ++d) {
                const auto it = m_celle.constFind(cella(ai, ob + d));
                if (it != m_celle.constEnd())
                    out.insert(out.end(), it->begin(), it->end());
            }
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

private:
    void chiave(const QLineF& l, int& a, double& o) const
    {
        double angolo = std::atan2(l.dy(), l.dx());
        if (angolo < 0)
            angolo += M_PI;
        if (angolo >= M_PI)
            angolo -= M_PI;
        a = std::min(m_nAngoli - 1, int(angolo / kPassoAngolo));
        const QPointF p = l.p1() - m_origine;
        o = -std::sin(angolo) * p.x() + std::cos(angolo) * p.y();
    }
    qint64 bucket(double o) const { return qint64(std::floor(o / m_passoOffset)); }
    static quint64 cella(int a, qint64 o) { return (quint64(quint32(a)) << 40) ^ quint64(o); }

    QPointF m_origine;
    double m_passoOffset = 1.0;
    int m_nAngoli = 1;
    QHash<quint64, std::vector<int>> m_celle;
    std::vector<int> m_ovunque;
};

template <class T>
void taglia(QList<T*>& a, QList<T*>& b, CTipoLucRec* floor, double t, Documento* win)
{
    QList<QLineF> lineeB;
    lineeB.reserve(b.size());
    for (T* y : qAsConst(b))
        lineeB.append(lineaScena(y));
    const IndiceLinee indice(lineeB, t);

    // Pieces appended during the walk are walked, and cut, too.
    for (int i = 0; i < a.size(); ++i) {
        T* x = a.at(i);
        QLineF L = lineaScena(x);
        const std::vector<int> candidati = indice.candidati(L);
        for (int j = 0; j < 2; ++j) {
            for (int k : candidati) {
                T* y = b.at(k);
                const QLineF& M = lineeB.at(k);
                const QPointF E = lineP(M, j);
                const QPointF F = lineP(M, 1 - j);
                // The cut point lies on x's axis, inside it and clear of its ends.
                if (!PtInternoSegDblInterno(E, L) || distanzaRetta(E, L) > t || distanzaRetta(F, L) > t
                    || distanza(E, L.p1()) <= t || distanza(E, L.p2()) <= t || !ugualiCostruiti(x, y))
                    continue;
                const QLineF resto = j == 0 ? QLineF(E, L.p2()) : QLineF(L.p1(), E);
                const QLineF pezzo = j == 0 ? QLineF(L.p1(), E) : QLineF(E, L.p2());
                x->setLine(utility::mapFromSceneLine(resto, x));

                T* nuovo = new T(x, floor);
                nuovo->setPos(floor ? floor->mapFromScene(pezzo.p1()) : pezzo.p1());
                nuovo->setLine(utility::mapFromSceneLine(pezzo, nuovo));
                if (win)
                    nuovo->setMyDocument(win);
                nuovo->addHandles();
                nuovo->addLabels();
                a.append(nuovo);
                L = resto;
            }
        }
    }
}

template <class T, class Copia>
void eliminaCoincidenti(QList<T*>& a, QList<T*>& b, Copia copia)
{
    const QList<T*> primi = a;
    const QList<T*> secondi = b;
    // The second list by the first end of its canonical line: a pair
    // coincides only when its first ends are that close.
    QList<QLineF> lineeB;
    QVector<QRectF> inizi;
    lineeB.reserve(secondi.size());
    inizi.reserve(secondi.size());
    for (T* y : secondi) {
        lineeB.append(lineaScena(y));
        inizi.append(QRectF(lineeB.last().p1(), QSizeF(0, 0)));
    }
    const GrigliaCandidati griglia(inizi);
    std::vector<char> tolto(size_t(secondi.size()), 0);
    QSet<T*> viaA;
    QSet<T*> viaB;
    for (int i = primi.size() - 1; i >= 0; --i) {
        T* x = primi.at(i);
        const QLineF L = lineaScena(x);
        const std::vector<int> candidati = griglia.candidati(QRectF(L.p1(), QSizeF(0, 0)), kCoincidenza);
        // The walk of b from its last element: the highest index still there.
        int k = -1;
        for (auto it = candidati.rbegin(); it != candidati.rend(); ++it) {
            const QLineF& M = lineeB.at(*it);
            if (!tolto[size_t(*it)] && distanza(L.p1(), M.p1()) < kCoincidenza
                && distanza(L.p2(), M.p2()) < kCoincidenza && ugualiCostruiti(x, secondi.at(*it))) {
                k = *it;
                break;
            }
        }
        if (k < 0)
            continue;
        tolto[size_t(k)] = 1;
        T* y = secondi.at(k);
        copia(y);
        if (x->scene())
            x->scene()->removeItem(x);
        if (y->scene())
            y->scene()->removeItem(y);
        viaA.insert(x);
        viaB.insert(y);
    }
    // Out of both lists at once: one by one costs a walk per pair.
    const auto filtra = [](QList<T*>& list, const QSet<T*>& via) {
        if (via.isEmpty())
            return;
        QList<T*> resto;
        QSet<T*> ancora = via;
        for (T* item : qAsConst(list)) {
            if (!ancora.remove(item))
                resto.append(item);
        }
        list = resto;
    };
    filtra(a, viaA);
    filtra(b, viaB);
}

} // namespace

bool DialogSovrapposto::ConfrontaETagliaMur(QList<CTipoMurRec*>& a, QList<CTipoMurRec*>& b,
                                            CTipoLucRec* floor, Documento* win)
{
    taglia(a, b, floor, kToleranzaMuri, win);
    return true;
}

bool DialogSovrapposto::ConfrontaETagliaSeg(QList<CTipoSegRec*>& a, QList<CTipoSegRec*>& b,
                                            CTipoLucRec* floor, double tolleranza)
{
    taglia(a, b, floor, tolleranza, nullptr);
    return true;
}

bool DialogSovrapposto::EliminaMurConcidenti(QList<CTipoMurRec*>& a, QList<CTipoMurRec*>& b)
{
    eliminaCoincidenti(a, b, [](CTipoMurRec*) {});
    return true;
}

bool DialogSovrapposto::EliminaSegConcidenti(QList<CTipoSegRec*>& a, QList<CTipoSegRec*>& b,
                                             CTipoLucRec* sovrapposto)
{
    eliminaCoincidenti(a, b, [sovrapposto](CTipoSegRec* y) {
        auto* copia = new CTipoSegRec(y, sovrapposto);
        copia->addLabels();
        copia->addHandles();
        copia->addMarkers();
        copia->setColorItem(Qt::black);
    });
    return true;
}
