/*
 * Keeps a hatch's fill pattern and its boundary loops, which the two appendLoop overloads build
 * either from given vertices or from database objects. Each overload fills a local loop and adds
 * it to the list as its last step, so an error on the way leaves the hatch as it was. Readers go
 * through getLoopAt, which checks the index.
 */
#include "oddbhatch.h"

#include <cmath>

#include "oddbarc.h"
#include "oddbcircle.h"
#include "oddbhatchedge.h"
#include "oddbhatchloop.h"
#include "oddbline.h"
#include "oddbpolyline.h"
#include "odhatchpatternline.h"

ODKIT_DEFINE_MEMBERS(OdDbHatch, OdDbEntity, "HATCH", 78)

void OdDbHatch::getPattern(int i, OdHatchPatternLine& line) const
{
    if (i < 0 || i >= numPatternDefinitions())
        throw OdError(eInvalidIndex);
    line = m_lines[size_t(i)];
}

int OdDbHatch::loopTypeAt(int i) const
{
    return getLoopAt(i).type;
}

const OdDbHatchLoop& OdDbHatch::getLoopAt(int i) const
{
    if (i < 0 || i >= numLoops())
        throw OdError(eInvalidIndex);
    return m_loops[size_t(i)];
}

void OdDbHatch::setPattern(HatchPatternType type, const OdString& name)
{
    m_patternType = type;
    m_pattern = name;
    // The solid flag follows the name alone, in any letter case, whatever the pattern type.
    m_solid = name.toQString().compare(QLatin1String("SOLID"), Qt::CaseInsensitive) == 0;
}

void OdDbHatch::appendLoop(int loopType, const std::vector<OdGePoint2d>& vertices, const std::vector<double>& bulges)
{
    OdDbHatchLoop loop;
    loop.type = loopType | OdDbHatchLoop::kPolyline;
    loop.vertices = vertices;
    loop.bulges = bulges;
    // Keeps one bulge per vertex: with 4 vertices and 2 bulges, two zeros are added; surplus
    // bulges are cut.
    loop.bulges.resize(vertices.size(), 0.0);
    m_loops.push_back(std::move(loop));
}

void OdDbHatch::appendLoop(int loopType, const OdDbObjectIdArray& ids)
{
    OdDbHatchLoop loop;
    // The objects decide the polyline bit, not the caller: type 3 becomes 1 here, and a lone
    // polyline sets the bit again below.
    loop.type = loopType & ~OdDbHatchLoop::kPolyline;
    loop.sources = ids;
    for (const OdDbObjectId& id : ids) {
        OdRxObject* object = id.openObject();
        OdDbHatchEdge edge;
        if (auto* c = OdDbCircle::cast(object)) {
            edge.type = OdDbHatchEdge::kCirArc;
            edge.center = OdGePoint2d(c->center().x, c->center().y);
            edge.radius = c->radius();
            edge.startAngle = 0;
            edge.endAngle = 2 * M_PI;
        } else if (auto* a = OdDbArc::cast(object)) {
            edge.type = OdDbHatchEdge::kCirArc;
            edge.center = OdGePoint2d(a->center().x, a->center().y);
            edge.radius = a->radius();
            edge.startAngle = a->startAngle();
            edge.endAngle = a->endAngle();
        } else if (auto* l = OdDbLine::cast(object)) {
            edge.start = OdGePoint2d(l->startPoint().x, l->startPoint().y);
            edge.end = OdGePoint2d(l->endPoint().x, l->endPoint().y);
        } else if (auto* p = OdDbPolyline::cast(object); p && ids.size() == 1) {
            // A polyline is taken only as the sole source, since its vertices fill the whole loop;
            // beside other objects it raises the error below.
            loop.type |= OdDbHatchLoop::kPolyline;
            for (int i = 0; i < p->numVerts(); ++i) {
                loop.vertices.push_back(p->getPointAt(i));
                loop.bulges.push_back(p->getBulgeAt(i));
            }
            loop.closed = p->isClosed();
            // Skips the edge list, as a polyline loop is described by its vertices.
            continue;
        } else {
            throw OdError(eNotThatKindOfClass);
        }
        loop.edges.push_back(edge);
    }
    m_loops.push_back(std::move(loop));
}
