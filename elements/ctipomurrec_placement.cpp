// Where the doors and windows of a wall may go: the fit of a stretch of
// the axis, the neighbours of a point, the opening-free stretches of a
// face, and the wall's small placement hooks.
#include "document/scenadocumento.h"
#include "elements/ctipomurrec.h"

#include <algorithm>

#include <OgreQuaternion.h>
#include <OgreSceneNode.h>

#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"

namespace {

// Distances come from sums of widths: a touch may miss by a rounding.
constexpr double kTocco = 1e-9;

} // namespace

bool CTipoMurRec::validateOpening(double start, double width, const CTipoAperturaRec* skip,
                                  bool startOnly) const
{
    const double end = start + width;
    if (start < 0 || line().length() + kTocco < end)
        return false;
    const QVector<CTipoAperturaRec*> openings = getListOpening();
    for (const CTipoAperturaRec* o : openings) {
        if (o == skip)
            continue;
        const double s = o->dist_abs_extr_1();
        const double f = s + o->larghezza();
        if (s + kTocco < start && start < f - kTocco)
            return false;
        if (!startOnly && std::min(end, f) - std::max(start, s) > kTocco)
            return false;
    }
    return true;
}

void CTipoMurRec::validateOpenings()
{
    Documento* win = myDocument();
    bool dropped = false;
    const QVector<CTipoAperturaRec*> openings = getListOpening();
    for (CTipoAperturaRec* o : openings) {
        // One dropped already no longer stands in the way of the others.
        if (o->deleted() || validateOpening(o->dist_abs_extr_1(), o->larghezza(), o, false))
            continue;
        if (win)
            win->pushUndoCommand(win->scena()->passoCancella(o));
        else
            o->setDeleted(true);
        o->setVisible(false);
        dropped = true;
    }
    if (dropped)
        updateOpening();
}

void CTipoMurRec::getLeftRightOpening(double x, int& left, int& right) const
{
    left = -1;
    right = -1;
    const QVector<CTipoAperturaRec*> openings = getListOpening();
    for (const CTipoAperturaRec* o : openings) {
        if (o->dist_abs_extr_1() + o->larghezza() < x)
            ++left;
    }
    for (int i = openings.size() - 1; i >= 0; --i) {
        if (openings.at(i)->dist_abs_extr_1() > x)
            right = (right != -1 ? right : int(openings.size())) - 1;
    }
}

double CTipoMurRec::distanzaSullAsse(QPointF scenePoint) const
{
    const QLineF axis = getAxeScene();
    const double length = axis.length();
    const double along =
        length > 0 ? QPointF::dotProduct(scenePoint - axis.p1(), axis.p2() - axis.p1()) / length : 0.0;
    // A point snapped onto the start comes back a rounding short of it.
    return along < 0 && along > -1e-9 ? 0.0 : along;
}

bool CTipoMurRec::checkWallForOpenings(QPointF a, QPointF b, bool onBack) const
{
    // Points are measured along the axis from the first end, where the
    // openings are: a face that starts before or after the first end (a
    // corner) would put them off by the difference.
    const QLineF face = onBack ? lineScene(kBack) : lineScene(kFront);
    const QLineF axis = getAxeScene();
    if (axis.length() <= 0)
        return false;
    const QPointF u = (axis.p2() - axis.p1()) / axis.length();
    auto along = [&](QPointF p) { return QPointF::dotProduct(p - axis.p1(), u); };
    const double f1 = along(face.p1());
    const double f2 = along(face.p2());
    const QVector<CTipoAperturaRec*> openings = getListOpening();
    QVector<QPair<double, double>> solid;
    double previous = std::min(f1, f2);
    for (const CTipoAperturaRec* o : openings) {
        solid.append({previous, o->dist_abs_extr_1()});
        previous = o->dist_abs_extr_1() + o->larghezza();
    }
    solid.append({previous, std::max(f1, f2)});
    const double d1 = along(a);
    const double d2 = along(b);
    return std::any_of(solid.cbegin(), solid.cend(), [d1, d2](const QPair<double, double>& r) {
        return r.first - kTocco <= d1 && d1 <= r.second + kTocco && r.first - kTocco <= d2
               && d2 <= r.second + kTocco;
    });
}

void CTipoMurRec::aggiornaQuotaInfissi()
{
    const double base = std::min(quotaP(0), quotaP(1));
    const QVector<CTipoAperturaRec*> openings = getListOpening();
    for (CTipoAperturaRec* o : openings) {
        CTipoInfissoRec* frame = o->infisso();
        if (!frame || !frame->idOggetto())
            continue;
        frame->idOggetto()->setQuotaELemento(base + (o->getPortaSI() ? o->getSoglia() : o->getDavanzale()));
    }
}

void CTipoMurRec::updateRotationChanged()
{
    Ogre::SceneNode* node = nodo3DDaAggiornare();
    if (!node)
        return;
    // The body was built along angolo3D: it is turned, not built again.
    const double degrees = -(angolo3D() - getAxeScene().angle());
    node->setOrientation(
        Ogre::Quaternion(Ogre::Radian(Ogre::Real(degrees * M_PI / 180)), Ogre::Vector3::UNIT_Y));
}

bool CTipoMurRec::findAttachPoint(QPointF a, QPointF b, QPointF& out)
{
    const QLineF probe(a, b);
    bool found = false;
    double best = 0;
    for (const QLineF& face : {lineScene(kFront), lineScene(kBack)}) {
        QPointF p;
        if (probe.intersects(face, &p) == QLineF::NoIntersection)
            continue;
        const double d = QLineF(p, b).length();
        // On a tie the front face, met first, stays.
        if (!found || d < best) {
            out = p;
            best = d;
            found = true;
        }
    }
    return found;
}
