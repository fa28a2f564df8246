#include "leggiquotadxfdwg.h"

#include <QPen>
#include <cmath>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/ctipoquoterec.h"
#include "exprotocolextension.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"

namespace {
// The dimension tool's sub-mode names the kind being made while it is made,
// as a copy of a chain reads it, and is the user's own again afterwards.
class SottoModo
{
public:
    SottoModo(Documento* document, tipoModoOperativo kind)
        : m_document(document)
        , m_prima(document->modoOperativoQuote)
    {
        document->modoOperativoQuote = kind;
    }
    ~SottoModo() { m_document->modoOperativoQuote = m_prima; }
    SottoModo(const SottoModo&) = delete;
    SottoModo& operator=(const SottoModo&) = delete;

private:
    Documento* m_document;
    tipoModoOperativo m_prima;
};

QPointF inPianta(const OdGePoint3d& p, double scala)
{
    return QPointF(p.x * scala, -p.y * scala);
}

// Whether a measuring direction at a (radians, within one turn) reads as
// horizontal: within 45 degrees of the x axis, the boundaries vertical.
bool orizzontale(double a)
{
    return a < M_PI / 4 || a > 7 * M_PI / 4 || (a > 3 * M_PI / 4 && a < 5 * M_PI / 4);
}
} // namespace

void LeggiQuotaDXFDWG(OdDbEntity* entity, CTipiElementi* parent, const ContestoConversione& contesto)
{
    QPen pen;
    setPenFromColor(entity, &pen, contesto.coloreCorrente);
    OdGePoint3d p1, p2, d;
    tipoModoOperativo kind;
    double angle = 0;
    bool swap = false;
    if (auto* aligned = OdDbAlignedDimension::cast(entity); aligned && entity->isA() == OdDbAlignedDimension::desc()) {
        kind = kPuntiEstremi;
        p1 = aligned->xLine1Point();
        p2 = aligned->xLine2Point();
        d = aligned->dimLinePoint();
    } else if (auto* rotated = OdDbRotatedDimension::cast(entity);
               rotated && entity->isA() == OdDbRotatedDimension::desc()) {
        kind = kAngoloTecnigrafo;
        p1 = rotated->xLine1Point();
        p2 = rotated->xLine2Point();
        d = rotated->dimLinePoint();
        angle = -rotated->rotation();
        // Left to right along a horizontal direction, bottom to top along a
        // vertical one.
        const double a = normalizeAngle(angle, 0, 2 * M_PI);
        swap = orizzontale(a) ? !(p1.x < p2.x) : !(p1.y < p2.y);
    } else {
        return;
    }
    QPolygonF points;
    points << inPianta(p1, contesto.scala) << inPianta(p2, contesto.scala);
    if (swap)
        std::swap(points[0], points[1]);
    const QPointF dimLine = inPianta(d, contesto.scala);
    if (!std::isfinite(angle) || !StreamIO::misureValide(points) || !StreamIO::misureValide(QVector<QPointF>{dimLine}))
        return;
    Documento* window = parent->myDocument();
    CTipoQuoteRec* def = window->defaultDimension();
    const SottoModo sottoModo(window, kind);
    auto* q = new CTipoQuoteRec(points, PennaEntita::genitore(parent), window, kind, angle);
    q->setMyDocument(window);
    q->updateSelectionPolygon();
    q->setPen(pen);
    // The chain onto the dimension line: the line through the drawing's
    // dimension-line point parallel to the chain.
    const QPolygonF chain = q->polygon();
    if (chain.size() > 1) {
        const QPointF along = chain.last() - chain.first();
        const QPointF f = q->mapToScene(chain.first());
        if (along != QPointF())
            q->setPosNoSignal(q->pos() + (utility::orthogonalProjection(QLineF(dimLine, dimLine + along), f) - f));
    }
    q->aggiornaPos();
    q->setPen(pen);
    q->setPenSpessore(def->spessore());
    q->setSfondoOpaco(def->sfondoOpaco());
    q->setDistanzaTesto(def->distanzaTesto());
    q->setTrattini(def->trattini());
    q->setFont(def->font());
    q->addMarkers(def->marker());
    q->setMyDocument(window);
    q->remakeHandles();
    q->addLabels();
    q->updateSelectionPolygon();
    q->setSelectableMovable();
    q->setZValue(contesto.zval);
}
