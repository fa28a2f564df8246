// A hatch's boundary paths and pattern lines: counted groups, read in the
// order the file gives them.
#include <QCoreApplication>
#include <cmath>

#include "dxflettore.h"
#include "platform/odbase/oderror.h"

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("OdDxf", text);
}
// Degrees to radians, for hatch angles, arc edges and pattern lines.
constexpr double kGradi = M_PI / 180.0;
} // namespace

// Moves one cursor, i, over m_record. The outer loop takes groups that may come in any order; a
// count group starts a nested read that consumes its whole structure in fixed order. Codes inside
// it therefore never reach comuneEntita or the outer switch, where 70 or 41, for example, mean
// something else.
void DxfLettore::leggiHatch(OdDbHatch* h)
{
    bool handleLetto = false;
    size_t i = 0;
    const size_t n = m_record.size();
    const auto fine = [&]() { return i >= n; };
    // The next group, which must have that code.
    const auto atteso = [&](int codice) -> const DxfGruppo& {
        // errore must not return here, since the next statement reads m_record[i]. The reported
        // line is that of the last group, or of the record's type when there are no groups.
        if (fine())
            errore(m_record.empty() ? m_rigaTipo : m_record.back().riga,
                   tr("il tratteggio finisce prima del codice %1").arg(codice));
        const DxfGruppo& g = m_record[i];
        if (g.codice != codice)
            errore(g.riga, tr("atteso il codice %1, trovato %2").arg(codice).arg(g.codice));
        ++i;
        return g;
    };
    // Moves the cursor only on a match. On null the group is still there for whoever reads next.
    const auto facoltativo = [&](int codice) -> const DxfGruppo* {
        if (!fine() && m_record[i].codice == codice)
            return &m_record[i++];
        return nullptr;
    };
    // Counts take at least one group each of what is left.
    const auto conta = [&](const DxfGruppo& g) {
        // The count group is already consumed, so n - i is what follows it. With 50 groups and i
        // at 10, a count of 40 passes and 41 is an error. This also bounds the reserve calls made
        // with the result.
        if (g.intero < 0 || qint64(g.intero) > qint64(n - i))
            errore(g.riga, tr("il numero %1 del codice %2 va oltre i dati che restano").arg(g.intero).arg(g.codice));
        return int(g.intero);
    };
    const auto punto2 = [&](int cx) {
        // x and y are read in separate statements because C++ does not fix the order in which
        // constructor arguments in parentheses are evaluated, and the cursor needs x first.
        const double x = atteso(cx).reale;
        const double y = atteso(cx + 10).reale;
        return OdGePoint2d(x, y);
    };
    // Set once the boundary paths are read; from then on a group 30 no longer changes the
    // elevation.
    bool dopoContorni = false;
    // The pattern's origin is the extended data of application "ACAD".
    bool datiAcad = false;
    while (!fine()) {
        // The cursor steps past g before anything else, as conta expects.
        const DxfGruppo& g = m_record[i++];
        if (comuneEntita(h, g, handleLetto))
            continue;
        switch (g.codice) {
        case 2:
            h->m_pattern = OdString(testo(g));
            break;
        case 30:
            if (!dopoContorni)
                h->m_elevation = g.reale;
            break;
        case 70:
            h->m_solid = g.intero != 0;
            break;
        case 71:
            h->m_associative = g.intero != 0;
            break;
        case 76:
            h->m_patternType = int(g.intero);
            break;
        case 52:
            h->m_angle = g.reale * kGradi;
            break;
        case 41:
            h->m_scale = g.reale;
            break;
        case 450:
            h->m_gradient = g.intero != 0;
            break;
        // Each path starts with its type in 92, which decides whether vertices or edges follow.
        case 91: {
            const int loops = conta(g);
            h->m_loops.reserve(size_t(loops));
            for (int l = 0; l < loops; ++l) {
                OdDbHatchLoop loop;
                loop.type = int(atteso(92).intero);
                if (loop.isPolyline()) {
                    // In a polyline path 72 says whether bulges may follow; in the other branch
                    // the same code is the type of an edge.
                    const bool bulge = atteso(72).intero != 0;
                    loop.closed = atteso(73).intero != 0;
                    const int nv = conta(atteso(93));
                    loop.vertices.reserve(size_t(nv));
                    for (int v = 0; v < nv; ++v) {
                        loop.vertices.push_back(punto2(10));
                        // A vertex may lack its 42 even when bulges are announced. A 0 is pushed
                        // then, so bulges stays as long as vertices: with a 42 of 0.5 on the
                        // second of three, the list is 0, 0.5, 0.
                        const DxfGruppo* b = bulge ? facoltativo(42) : nullptr;
                        loop.bulges.push_back(b ? b->reale : 0.0);
                    }
                } else {
                    const int ne = conta(atteso(93));
                    loop.edges.reserve(size_t(ne));
                    for (int k = 0; k < ne; ++k) {
                        OdDbHatchEdge edge;
                        const qint64 tipo = atteso(72).intero;
                        switch (tipo) {
                        case OdDbHatchEdge::kLine:
                            edge.type = OdDbHatchEdge::kLine;
                            edge.start = punto2(10);
                            edge.end = punto2(11);
                            break;
                        case OdDbHatchEdge::kCirArc:
                            edge.type = OdDbHatchEdge::kCirArc;
                            edge.center = punto2(10);
                            edge.radius = atteso(40).reale;
                            edge.startAngle = atteso(50).reale * kGradi;
                            edge.endAngle = atteso(51).reale * kGradi;
                            edge.counterClockwise = atteso(73).intero != 0;
                            break;
                        case OdDbHatchEdge::kEllArc:
                            edge.type = OdDbHatchEdge::kEllArc;
                            edge.center = punto2(10);
                            edge.majorAxis = punto2(11);
                            edge.ratio = atteso(40).reale;
                            // These angles are scaled from degrees, unlike parameters 41 and 42 of
                            // an ELLIPSE entity, which entita stores as read.
                            edge.startAngle = atteso(50).reale * kGradi;
                            edge.endAngle = atteso(51).reale * kGradi;
                            edge.counterClockwise = atteso(73).intero != 0;
                            break;
                        case OdDbHatchEdge::kSpline: {
                            edge.type = OdDbHatchEdge::kSpline;
                            edge.degree = int(atteso(94).intero);
                            edge.rational = atteso(73).intero != 0;
                            edge.periodic = atteso(74).intero != 0;
                            // Both counts come before the data they describe, so they are read
                            // together, ahead of the knots.
                            const int nk = conta(atteso(95));
                            const int nc = conta(atteso(96));
                            edge.knots.reserve(size_t(nk));
                            for (int q = 0; q < nk; ++q)
                                edge.knots.push_back(atteso(40).reale);
                            edge.controlPoints.reserve(size_t(nc));
                            // A weight directly follows its control point and is stored only if
                            // present, so weights stays empty when the edge has none.
                            for (int q = 0; q < nc; ++q) {
                                edge.controlPoints.push_back(punto2(10));
                                if (const DxfGruppo* w = facoltativo(42))
                                    edge.weights.push_back(w->reale);
                            }
                            // Fit data from 2010 on; before, a 97 is the count of sources.
                            const DxfGruppo* nf = m_version >= OdDb::vAC24 ? facoltativo(97) : nullptr;
                            if (nf) {
                                const int fit = conta(*nf);
                                for (int q = 0; q < fit; ++q)
                                    edge.fitPoints.push_back(punto2(11));
                                // The tangents are not stored, but the cursor has to pass them, or
                                // the next edge would find a 12 where its 72 is expected.
                                for (int tangente : {12, 13}) {
                                    if (facoltativo(tangente))
                                        facoltativo(tangente + 10);
                                }
                            }
                            break;
                        }
                        // The cursor is already past the 72, so i - 1 is the group whose line is
                        // reported.
                        default:
                            errore(m_record[i - 1].riga, tr("lato di contorno di tipo %1 sconosciuto").arg(tipo));
                        }
                        loop.edges.push_back(std::move(edge));
                    }
                }
                // The source objects of an associative boundary.
                if (const DxfGruppo* ns = facoltativo(97)) {
                    // The source handles are consumed without being kept. Left in place, they
                    // would stand where the next path's 92 is expected.
                    const int sources = conta(*ns);
                    for (int s = 0; s < sources; ++s)
                        atteso(330);
                }
                h->m_loops.push_back(std::move(loop));
            }
            dopoContorni = true;
            break;
        }
        // Each pattern line is angle, base point, offset and dash count, then that many 49 groups.
        // A count of 0 leaves m_dashes empty.
        case 78: {
            const int lines = conta(g);
            h->m_lines.reserve(size_t(lines));
            for (int l = 0; l < lines; ++l) {
                OdHatchPatternLine line;
                line.m_dLineAngle = atteso(53).reale * kGradi;
                line.m_basePoint.x = atteso(43).reale;
                line.m_basePoint.y = atteso(44).reale;
                line.m_patternOffset.x = atteso(45).reale;
                line.m_patternOffset.y = atteso(46).reale;
                const int dashes = conta(atteso(79));
                line.m_dashes.reserve(size_t(dashes));
                for (int d = 0; d < dashes; ++d)
                    line.m_dashes.push_back(atteso(49).reale);
                h->m_lines.push_back(std::move(line));
            }
            break;
        }
        // Each 1001 names the application whose data follows, so the flag is set anew every time
        // and 1010 or 1020 of another application leaves the origin alone.
        case 1001:
            datiAcad = g.testo.trimmed() == "ACAD";
            break;
        case 1010:
            if (datiAcad)
                h->m_origin.x = g.reale;
            break;
        case 1020:
            if (datiAcad)
                h->m_origin.y = g.reale;
            break;
        case 98: {
            // conta allows for one group per seed, while a seed takes two. A count that passes but
            // is still too high is caught by atteso inside punto2.
            const int seeds = conta(g);
            for (int s = 0; s < seeds; ++s)
                h->m_seeds.push_back(punto2(10));
            break;
        }
        default:
            break;
        }
    }
}
