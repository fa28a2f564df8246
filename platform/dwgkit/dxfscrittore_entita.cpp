// The entities of a written DXF file, each in what its version holds.
#include <GL/glu.h>

#include <QStringList>
#include <cmath>
#include <deque>
#include <memory>

#include "dxfscrittore.h"

namespace {
// The database angles are in radians and DXF wants degrees, so each angle is multiplied by this on
// its way out: M_PI / 2 gives 90.
constexpr double kGradi = 180.0 / M_PI;
constexpr int kLatiArco = 64; // segments of a full circle traced into triangles

bool stessoNome(const OdString& a, const char* b)
{
    return a.toQString().compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// The plain lines of a multi-line text: paragraphs split, formatting codes
// dropped, escapes and stacked fractions kept as their characters.
QStringList righeSemplici(const QString& contenuto)
{
    // The result has at least one line, since the last line is appended even when it is empty;
    // righeDiTesto relies on this to write at least one TEXT. For example {\fArial;Ab\P\S1/2;}
    // gives "Ab" and "1/2": the braces and the font code vanish, \P ends the first line, and the
    // fraction keeps its characters.
    QStringList righe;
    QString riga;
    for (int i = 0; i < contenuto.size(); ++i) {
        const QChar c = contenuto.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c == QLatin1Char('\n')) {
            righe << riga;
            riga.clear();
            continue;
        }
        // A backslash that ends the string starts no code and is kept as a character, which also
        // keeps the read of the next character in range.
        if (c != QLatin1Char('\\') || i + 1 >= contenuto.size()) {
            riga += c;
            continue;
        }
        const QChar k = contenuto.at(++i);
        switch (k.unicode()) {
        case 'P':
            righe << riga;
            riga.clear();
            break;
        case '\\':
        case '{':
        case '}':
            riga += k;
            break;
        case '~':
            riga += QLatin1Char(' ');
            break;
        case 'S': {
            // Without a closing semicolon the rest of the string is the fraction, and i moves to
            // the end so that the loop stops. A stack written 1^2 or 1#2 comes out as 1/2.
            const int fine = contenuto.indexOf(QLatin1Char(';'), i + 1);
            QString frazione = contenuto.mid(i + 1, (fine < 0 ? contenuto.size() : fine) - i - 1);
            frazione.replace(QLatin1Char('^'), QLatin1Char('/')).replace(QLatin1Char('#'), QLatin1Char('/'));
            riga += frazione;
            i = fine < 0 ? contenuto.size() : fine;
            break;
        }
        // These codes carry an argument up to the semicolon, which must go with them or it would
        // show up as text. An unterminated one swallows the rest of the contents.
        case 'f': case 'F': case 'H': case 'W': case 'Q': case 'T': case 'A': case 'C': case 'c': case 'p': {
            const int fine = contenuto.indexOf(QLatin1Char(';'), i + 1);
            i = fine < 0 ? contenuto.size() : fine;
            break;
        }
        // These switches have no argument, so only the two characters of the code are dropped.
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k':
            break;
        // An unknown code is kept together with its backslash, so that sequences such as \U+00E9
        // reach the file unchanged.
        default:
            riga += c;
            riga += k;
            break;
        }
    }
    righe << riga;
    return righe;
}

// The points of a hatch loop, arcs traced as segments.
std::vector<OdGePoint2d> puntiDelContorno(const OdDbHatchLoop& loop)
{
    std::vector<OdGePoint2d> punti;
    const auto arco = [&](OdGePoint2d c, double rx, double ry, double rot, double a0, double a1, bool ccw) {
        // For a clockwise arc both angles change sign here and y changes sign again below, so the
        // sweep still starts at the given start angle but runs downwards. From 90 to 0 degrees
        // clockwise it becomes -90 to 0, which is a quarter turn of 16 points starting at the top.
        if (!ccw) {
            a0 = -a0;
            a1 = -a1;
        }
        // The sweep must be positive. Equal angles therefore mean a full turn, not an empty arc.
        while (a1 <= a0)
            a1 += 2 * M_PI;
        // A full circle gets 64 points and a short arc at least two. The end point is left out
        // because the next edge starts there, or the contour closes onto its first point.
        const int n = qMax(2, int(std::ceil((a1 - a0) / (2 * M_PI) * kLatiArco)));
        for (int k = 0; k < n; ++k) {
            const double a = a0 + (a1 - a0) * k / n;
            // The point is found in the ellipse's own axes first, then turned by rot and moved to
            // the centre.
            const double x = rx * std::cos(a), y = ry * std::sin(a) * (ccw ? 1 : -1);
            punti.emplace_back(c.x + x * std::cos(rot) - y * std::sin(rot), c.y + x * std::sin(rot) + y * std::cos(rot));
        }
    };
    if (loop.isPolyline())
        return loop.vertices;
    for (const OdDbHatchEdge& e : loop.edges) {
        switch (e.type) {
        case OdDbHatchEdge::kLine:
            // Only the start is stored; the end is supplied by the start of the next edge, or by
            // the first point when the contour closes.
            punti.push_back(e.start);
            break;
        case OdDbHatchEdge::kCirArc:
            arco(e.center, e.radius, e.radius, 0, e.startAngle, e.endAngle, e.counterClockwise);
            break;
        case OdDbHatchEdge::kEllArc: {
            // The length of the major axis is the first radius, and the ratio gives the second. An
            // axis of (3, 4) with ratio 0.5 gives radii 5 and 2.5, turned by about 53.13 degrees.
            const double rx = std::hypot(e.majorAxis.x, e.majorAxis.y);
            arco(e.center, rx, rx * e.ratio, std::atan2(e.majorAxis.y, e.majorAxis.x), e.startAngle, e.endAngle,
                 e.counterClockwise);
            break;
        }
        case OdDbHatchEdge::kSpline:
            // A spline is stood in for by the polygon of its control points; the curve itself is
            // not evaluated.
            for (const OdGePoint2d& p : e.controlPoints)
                punti.push_back(p);
            break;
        }
    }
    return punti;
}

#ifndef CALLBACK
#define CALLBACK
#endif
using Richiamo = void(CALLBACK*)();

// What the tessellator callbacks share during one run of triangola. It reaches them as the polygon
// data given to gluTessBeginPolygon.
struct Tessitura
{
    // A flat list in which three consecutive points make one triangle.
    std::vector<OdGePoint2d> triangoli;
    // Vertices created at crossings. GLU holds pointers to them until the polygon ends, so the
    // container must not move its elements as it grows; a deque keeps them in place on push_back,
    // a vector would not.
    std::deque<std::array<GLdouble, 3>> nuovi;
    bool errore = false;
};

void CALLBACK inizioTess(GLenum, void*) {}
// Empty but needed: once an edge flag callback is registered, GLU emits only separate triangles,
// never fans or strips. That is why inizioTess can ignore the primitive type and verticeTess can
// just append points.
void CALLBACK bordoTess(GLboolean, void*) {}
void CALLBACK verticeTess(void* dato, void* utente)
{
    // The pointer is the one passed as data to gluTessVertex, or the one returned by unisciTess;
    // both lead to three doubles, of which z is dropped.
    const auto* v = static_cast<const GLdouble*>(dato);
    static_cast<Tessitura*>(utente)->triangoli.emplace_back(v[0], v[1]);
}
// GLU calls this where contours cross or points coincide and a new vertex is required. Without it,
// a hatch whose loops intersect would end in an error instead of triangles.
void CALLBACK unisciTess(GLdouble coords[3], void*[4], GLfloat[4], void** uscita, void* utente)
{
    auto* t = static_cast<Tessitura*>(utente);
    t->nuovi.push_back({coords[0], coords[1], 0});
    *uscita = t->nuovi.back().data();
}
void CALLBACK erroreTess(GLenum, void* utente)
{
    // Errors are only noted here; triangola looks at the flag once the polygon has ended and then
    // discards whatever was collected.
    static_cast<Tessitura*>(utente)->errore = true;
}

// Triangles of the loops with the odd winding rule; empty when the
// tessellator cannot split them.
std::vector<OdGePoint2d> triangola(const OdDbHatch* t)
{
    // GLU keeps pointers into these arrays until gluTessEndPolygon, so all the contours are
    // completed before tessellation begins and are not touched until it ends.
    std::vector<std::vector<std::array<GLdouble, 3>>> contorni;
    for (int l = 0; l < t->numLoops(); ++l) {
        std::vector<std::array<GLdouble, 3>> c;
        for (const OdGePoint2d& p : puntiDelContorno(t->getLoopAt(l))) {
            // One infinite or NaN coordinate gives up the whole hatch, since it cannot be handed
            // to the tessellator.
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                return {};
            c.push_back({p.x, p.y, 0});
        }
        // Fewer than three points enclose no area, so such a loop is dropped and the others still
        // count.
        if (c.size() >= 3)
            contorni.push_back(std::move(c));
    }
    Tessitura stato;
    if (contorni.empty())
        return {};
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        return {};
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<Richiamo>(&inizioTess));
    gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Richiamo>(&bordoTess));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<Richiamo>(&verticeTess));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<Richiamo>(&unisciTess));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<Richiamo>(&erroreTess));
    // An area is filled when an odd number of loops surrounds it. An island inside an outer loop
    // has winding 0 or 2 depending on its direction, even in both cases, so it stays a hole
    // however it was drawn.
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLU_TESS_WINDING_ODD);
    // All the points have z = 0, so the normal is known; giving it spares GLU from estimating one
    // from the points.
    gluTessNormal(tess, 0, 0, 1);
    gluTessBeginPolygon(tess, &stato);
    // The loops go by reference on purpose: the addresses passed as vertex data must be those of
    // contorni, not of a copy that ends with the iteration.
    for (auto& c : contorni) {
        gluTessBeginContour(tess);
        for (auto& v : c)
            gluTessVertex(tess, v.data(), v.data());
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    if (stato.errore || stato.triangoli.size() % 3 != 0)
        return {};
    return stato.triangoli;
}
} // namespace

void DxfScrittore::colore(const OdCmColor& c, bool layer, bool spento, bool conta)
{
    // In DXF an entity without group 62 takes the colour of its layer, so nothing is written. A
    // layer has no such default and goes on.
    if (c.isByLayer() && !layer)
        return;
    int indice = c.isByBlock() ? 0 : c.colorIndex();
    // A layer needs a real index from 1 to 255; by-block or out-of-range values become 7.
    if (layer && (indice <= 0 || indice > 255))
        indice = 7;
    // A negative index is how DXF marks a layer as switched off: index 3 becomes -3.
    m_out.intero(62, spento ? -indice : indice);
    if (c.isByColor()) {
        // The index above stays as the fallback, and the true colour follows as one number: red
        // 255, green 128, blue 0 give 16744448. Older versions keep only the index, and the loss
        // is counted if conta allows it.
        if (r2004())
            m_out.intero(420, (qint64(c.red()) << 16) | (c.green() << 8) | c.blue());
        else if (conta)
            ++m_omessi.trueColors;
    }
}

void DxfScrittore::inizioEntita(const OdDbEntity* e, const char* tipo, quint64 handle, quint64 owner,
                                const char* classe)
{
    m_out.testo(0, tipo);
    m_out.handle(5, handle);
    if (r13()) {
        // A handle equal to that of e means this is the record of the object itself. Extra records
        // made from the same entity, such as the vertices of an old polyline or the further rows
        // of a text, carry handles from nuovo(); they get no reactors here and do not count the
        // same lost colour or line weight again below.
        if (handle == h(e)) {
            const auto reattori = m_reattori.constFind(e);
            if (reattori != m_reattori.constEnd()) {
                m_out.testo(102, "{ACAD_REACTORS");
                for (quint64 r : *reattori)
                    m_out.handle(330, r);
                m_out.testo(102, "}");
            }
        }
        m_out.handle(330, owner);
        m_out.testo(100, "AcDbEntity");
    }
    // Group 67 is written only for paper space; its absence means model space.
    if (e->ownerId() == m_db.getPaperSpaceId() || e->inPaperSpace())
        m_out.intero(67, 1);
    m_out.testo(8, e->layer().toQString());
    if (!stessoNome(e->linetype(), "ByLayer") && !e->linetype().isEmpty())
        m_out.testo(6, e->linetype().toQString());
    colore(e->color(), false, false, handle == h(e));
    if (e->lineWeight() != OdDb::kLnWtByLayer) {
        if (r2000())
            m_out.intero(370, e->lineWeight());
        else if (handle == h(e))
            ++m_omessi.lineWeights;
    }
    if (e->linetypeScale() != 1)
        m_out.reale(48, e->linetypeScale());
    if (e->visibility() == OdDb::kInvisible)
        m_out.intero(60, 1);
    if (classe)
        sotto(classe);
}

// Each branch writes the entity, raises a counter of m_omessi, or does both, so what a version
// cannot hold shows up in the result of scrivi. A new kind of entity needs a branch placed before
// any whose cast would also accept it.
void DxfScrittore::entita(const OdDbEntity* e, quint64 owner)
{
    const auto spessore = [&] {
        if (e->thickness() != 0)
            m_out.reale(39, e->thickness());
    };
    const auto normale = [&] {
        if (e->normal() != OdGeVector3d::kZAxis)
            m_out.vettore(210, e->normal());
    };
    if (auto* l = OdDbLine::cast(e)) {
        inizioEntita(e, "LINE", h(e), owner, "AcDbLine");
        spessore();
        m_out.punto(10, l->startPoint());
        m_out.punto(11, l->endPoint());
        normale();
    } else if (auto* a = OdDbArc::cast(e)) {
        inizioEntita(e, "ARC", h(e), owner, "AcDbCircle");
        spessore();
        m_out.punto(10, a->center());
        m_out.reale(40, a->radius());
        normale();
        // Thickness, centre, radius and normal belong to the circle part, so they must all be out
        // before this marker; only the angles follow it.
        sotto("AcDbArc");
        m_out.reale(50, a->startAngle() * kGradi);
        m_out.reale(51, a->endAngle() * kGradi);
    } else if (auto* c = OdDbCircle::cast(e)) {
        inizioEntita(e, "CIRCLE", h(e), owner, "AcDbCircle");
        spessore();
        m_out.punto(10, c->center());
        m_out.reale(40, c->radius());
        normale();
    } else if (auto* pt = OdDbPoint::cast(e)) {
        inizioEntita(e, "POINT", h(e), owner, "AcDbPoint");
        m_out.punto(10, pt->position());
        spessore();
        normale();
    } else if (auto* so = OdDbSolid::cast(e)) {
        inizioEntita(e, OdDbTrace::cast(e) ? "TRACE" : "SOLID", h(e), owner, "AcDbTrace");
        // The corner number is also the offset of the group code, so the four corners go out as
        // 10, 11, 12 and 13.
        for (int i = 0; i < 4; ++i) {
            OdGePoint3d p;
            so->getPointAt(i, p);
            m_out.punto(10 + i, p);
        }
        spessore();
        normale();
    } else if (auto* f = OdDbFace::cast(e)) {
        inizioEntita(e, "3DFACE", h(e), owner, "AcDbFace");
        for (int i = 0; i < 4; ++i) {
            OdGePoint3d p;
            f->getVertexAt(i, p);
            m_out.punto(10 + i, p);
        }
        m_out.intero(70, f->m_invisible);
    } else if (auto* p = OdDbPolyline::cast(e)) {
        // LWPOLYLINE is written from R14 on. R12 and R13 get a POLYLINE with one VERTEX record per
        // point.
        if (r14())
            polilinea(p, owner);
        else
            polilineaVecchia(p, owner);
    } else if (auto* pb = OdDbPolylineBase::cast(e)) {
        vertici(pb, owner);
    } else if (auto* t = OdDbHatch::cast(e)) {
        // Before R14 a solid fill can still be shown as filled triangles, while a pattern fill is
        // left out and counted.
        if (r14())
            tratteggio(t, owner);
        else if (t->isSolidFill())
            triangoli(t, owner);
        else
            ++m_omessi.hatches;
    } else if (auto* m = OdDbMText::cast(e)) {
        if (r13())
            testoMultiplo(m, owner);
        else
            righeDiTesto(m, owner);
    } else if (auto* tx = OdDbText::cast(e); tx && !OdDbAttribute::cast(e) && !OdDbAttributeDefinition::cast(e)) {
        // Attributes and their definitions also pass the text cast, so the condition keeps them
        // out; they end in the last branch and count as others. Wipeouts are kept out of the image
        // branch in the same way.
        inizioEntita(e, "TEXT", h(e), owner, "AcDbText");
        spessore();
        m_out.punto(10, tx->position());
        m_out.reale(40, tx->height());
        m_out.testo(1, tx->textString().toQString());
        m_out.reale(50, tx->rotation() * kGradi);
        m_out.reale(41, tx->widthFactor());
        m_out.reale(51, tx->oblique() * kGradi);
        m_out.testo(7, tx->textStyleName().toQString());
        m_out.intero(72, tx->horizontalMode());
        // With left and baseline justification the position alone places the text, so the
        // alignment point is written only for the other modes.
        if (tx->horizontalMode() != OdDb::kTextLeft || tx->verticalMode() != OdDb::kTextBase)
            m_out.punto(11, tx->alignmentPoint());
        normale();
        // DXF repeats the same subclass marker for TEXT: the vertical mode belongs to the second
        // part and must come after it.
        sotto("AcDbText");
        m_out.intero(73, tx->verticalMode());
    } else if (auto* im = OdDbRasterImage::cast(e); im && !OdDbWipeout::cast(e)) {
        if (r14())
            immagine(im, owner);
        else
            ++m_omessi.images;
    } else {
        ++m_omessi.others;
    }
}

void DxfScrittore::polilinea(const OdDbPolyline* p, quint64 owner)
{
    inizioEntita(p, "LWPOLYLINE", h(p), owner, "AcDbPolyline");
    m_out.intero(90, p->numVerts());
    m_out.intero(70, p->isClosed() ? 1 : 0);
    if (p->getConstantWidth() != 0)
        m_out.reale(43, p->getConstantWidth());
    if (p->elevation() != 0)
        m_out.reale(38, p->elevation());
    if (p->thickness() != 0)
        m_out.reale(39, p->thickness());
    for (int i = 0; i < p->numVerts(); ++i) {
        m_out.punto(10, p->m_points[size_t(i)].x, p->m_points[size_t(i)].y);
        // The width, bulge and point arrays run in parallel and are indexed without checks, so
        // each must hold numVerts() entries. The two widths are written as a pair as soon as one
        // differs from the constant width: with a constant 0.5, a vertex of 0.5 and 0.2 writes
        // both.
        const double s = p->m_startWidths[size_t(i)], w = p->m_endWidths[size_t(i)];
        if (s != p->getConstantWidth() || w != p->getConstantWidth()) {
            m_out.reale(40, s);
            m_out.reale(41, w);
        }
        if (p->m_bulges[size_t(i)] != 0)
            m_out.reale(42, p->m_bulges[size_t(i)]);
    }
    if (p->normal() != OdGeVector3d::kZAxis)
        m_out.vettore(210, p->normal());
}

void DxfScrittore::polilineaVecchia(const OdDbPolyline* p, quint64 owner)
{
    inizioEntita(p, "POLYLINE", h(p), owner, "AcDb2dPolyline");
    // Announces that VERTEX records follow; the reader takes them until SEQEND, so the closing
    // record is needed even with no vertices.
    m_out.intero(66, 1);
    // Only z matters in this point: the old polyline keeps its elevation there.
    m_out.punto(10, OdGePoint3d(0, 0, p->elevation()));
    if (p->thickness() != 0)
        m_out.reale(39, p->thickness());
    m_out.intero(70, p->isClosed() ? 1 : 0);
    if (p->getConstantWidth() != 0) {
        m_out.reale(40, p->getConstantWidth());
        m_out.reale(41, p->getConstantWidth());
    }
    if (p->normal() != OdGeVector3d::kZAxis)
        m_out.vettore(210, p->normal());
    for (int i = 0; i < p->numVerts(); ++i) {
        // The points are not objects of their own, so p is passed again: each VERTEX takes layer,
        // colour and linetype from the polyline, has a new handle and names the polyline as its
        // owner.
        inizioEntita(p, "VERTEX", nuovo(), h(p), "AcDbVertex");
        sotto("AcDb2dVertex");
        m_out.punto(10, OdGePoint3d(p->m_points[size_t(i)].x, p->m_points[size_t(i)].y, p->elevation()));
        const double s = p->m_startWidths[size_t(i)], w = p->m_endWidths[size_t(i)];
        if (s != p->getConstantWidth() || w != p->getConstantWidth()) {
            m_out.reale(40, s);
            m_out.reale(41, w);
        }
        if (p->m_bulges[size_t(i)] != 0)
            m_out.reale(42, p->m_bulges[size_t(i)]);
        m_out.intero(70, 0);
    }
    inizioEntita(p, "SEQEND", nuovo(), h(p));
}

void DxfScrittore::vertici(const OdDbPolylineBase* p, quint64 owner)
{
    const char* classe = "AcDb2dPolyline";
    const char* classeVertice = "AcDb2dVertex";
    // These bits go into group 70 of the polyline and of its vertices to tell the reader which
    // kind it is. Zero for both means a 2D polyline.
    int tipo = 0, tipoVertice = 0;
    if (OdDbPolyFaceMesh::cast(p)) {
        classe = "AcDbPolyFaceMesh";
        tipo = 64;
    } else if (OdDbPolygonMesh::cast(p)) {
        classe = "AcDbPolygonMesh";
        classeVertice = "AcDbPolygonMeshVertex";
        tipo = 16;
        tipoVertice = 64;
    } else if (OdDb3dPolyline::cast(p)) {
        classe = "AcDb3dPolyline";
        classeVertice = "AcDb3dPolylineVertex";
        tipo = 8;
        tipoVertice = 32;
    }
    inizioEntita(p, "POLYLINE", h(p), owner, classe);
    m_out.intero(66, 1);
    m_out.punto(10, OdGePoint3d(0, 0, p->elevation()));
    if (p->thickness() != 0)
        m_out.reale(39, p->thickness());
    // The kind is added to the stored flags: a 3D polyline with flag 1 gives 9.
    m_out.intero(70, p->polylineFlags() | tipo);
    // Only the two meshes have counts: rows and columns for a polygon mesh, vertices and faces for
    // a polyface mesh.
    if (tipo & (16 | 64)) {
        m_out.intero(71, p->m_mCount);
        m_out.intero(72, p->m_nCount);
    }
    if (tipo == 0 && (p->m_startWidth != 0 || p->m_endWidth != 0)) {
        m_out.reale(40, p->m_startWidth);
        m_out.reale(41, p->m_endWidth);
    }
    if (p->m_curveType)
        m_out.intero(75, p->m_curveType);
    if (p->normal() != OdGeVector3d::kZAxis)
        m_out.vettore(210, p->normal());
    for (const OdDbObjectId& id : p->vertexIterator()) {
        auto* v = OdDbVertex::cast(id.openObject());
        if (!v || v->isErased())
            continue;
        auto* faccia = OdDbFaceRecord::cast(v);
        // Unlike in polilineaVecchia, these vertices are database objects, so they keep their own
        // handles, properties and reactors, and their losses are counted one by one.
        inizioEntita(v, "VERTEX", h(v), h(p), "AcDbVertex");
        if (faccia) {
            // A face record holds no position, only up to four vertex numbers. Zero means an
            // unused corner and is left out; a negative number, which hides the edge, passes with
            // its sign.
            sotto("AcDbFaceRecord");
            m_out.punto(10, OdGePoint3d());
            m_out.intero(70, 128);
            for (int i = 0; i < 4; ++i) {
                if (faccia->getVertexAt(i) != 0)
                    m_out.intero(71 + i, faccia->getVertexAt(i));
            }
            continue;
        }
        sotto(tipo == 64 ? "AcDbPolyFaceMeshVertex" : classeVertice);
        m_out.punto(10, v->position());
        if (auto* v2 = OdDb2dVertex::cast(v)) {
            if (v2->startWidth() != 0 || v2->endWidth() != 0) {
                m_out.reale(40, v2->startWidth());
                m_out.reale(41, v2->endWidth());
            }
            if (v2->bulge() != 0)
                m_out.reale(42, v2->bulge());
        }
        // A polyface vertex carries 64 and 128 together, a face record only 128; this is how a
        // reader tells them apart in the same sequence.
        m_out.intero(70, v->vertexFlags() | (tipo == 64 ? 192 : tipoVertice));
    }
    inizioEntita(p, "SEQEND", nuovo(), h(p));
}

// HATCH uses the same group codes for different things, so a reader goes by position. The order of
// the writes is part of the format, and each count must match exactly the items that follow it.
void DxfScrittore::tratteggio(const OdDbHatch* t, quint64 owner)
{
    inizioEntita(t, "HATCH", h(t), owner, "AcDbHatch");
    m_out.punto(10, OdGePoint3d(0, 0, t->elevation()));
    m_out.vettore(210, t->normal());
    m_out.testo(2, t->patternName().toQString());
    m_out.intero(70, t->isSolidFill() ? 1 : 0);
    m_out.intero(71, t->associative() ? 1 : 0);
    m_out.intero(91, t->numLoops());
    for (int l = 0; l < t->numLoops(); ++l) {
        const OdDbHatchLoop& loop = t->getLoopAt(l);
        m_out.intero(92, loop.type);
        if (loop.isPolyline()) {
            // Group 72 promises a bulge for every vertex or for none. If one bulge is not zero,
            // all the vertices get one, with 0 where the list is short: four vertices with bulges
            // 0 and 1 write 0, 1, 0, 0.
            bool curve = false;
            for (double b : loop.bulges)
                curve = curve || b != 0;
            m_out.intero(72, curve ? 1 : 0);
            m_out.intero(73, loop.closed ? 1 : 0);
            m_out.intero(93, qint64(loop.vertices.size()));
            for (size_t v = 0; v < loop.vertices.size(); ++v) {
                m_out.punto(10, loop.vertices[v].x, loop.vertices[v].y);
                if (curve)
                    m_out.reale(42, v < loop.bulges.size() ? loop.bulges[v] : 0.0);
            }
        } else {
            m_out.intero(93, qint64(loop.edges.size()));
            for (const OdDbHatchEdge& e : loop.edges) {
                m_out.intero(72, e.type);
                switch (e.type) {
                case OdDbHatchEdge::kLine:
                    m_out.punto(10, e.start.x, e.start.y);
                    m_out.punto(11, e.end.x, e.end.y);
                    break;
                case OdDbHatchEdge::kCirArc:
                    m_out.punto(10, e.center.x, e.center.y);
                    m_out.reale(40, e.radius);
                    m_out.reale(50, e.startAngle * kGradi);
                    m_out.reale(51, e.endAngle * kGradi);
                    m_out.intero(73, e.counterClockwise ? 1 : 0);
                    break;
                case OdDbHatchEdge::kEllArc:
                    m_out.punto(10, e.center.x, e.center.y);
                    m_out.punto(11, e.majorAxis.x, e.majorAxis.y);
                    m_out.reale(40, e.ratio);
                    m_out.reale(50, e.startAngle * kGradi);
                    m_out.reale(51, e.endAngle * kGradi);
                    m_out.intero(73, e.counterClockwise ? 1 : 0);
                    break;
                case OdDbHatchEdge::kSpline:
                    m_out.intero(94, e.degree);
                    m_out.intero(73, e.rational ? 1 : 0);
                    m_out.intero(74, e.periodic ? 1 : 0);
                    m_out.intero(95, qint64(e.knots.size()));
                    m_out.intero(96, qint64(e.controlPoints.size()));
                    for (double k : e.knots)
                        m_out.reale(40, k);
                    for (size_t q = 0; q < e.controlPoints.size(); ++q) {
                        m_out.punto(10, e.controlPoints[q].x, e.controlPoints[q].y);
                        if (e.rational && q < e.weights.size())
                            m_out.reale(42, e.weights[q]);
                    }
                    // From this version on the count of fit points is expected even when there are
                    // none; earlier ones do not have it. It is separate from the 97 below, which
                    // counts the source objects of the loop.
                    if (m_version >= OdDb::vAC24)
                        m_out.intero(97, 0); // no fit points
                    break;
                }
            }
        }
        // A hatch that is not associative writes a count of 0 and no handles. A source that cannot
        // be opened still writes handle 0, so count and list agree.
        m_out.intero(97, t->associative() ? qint64(loop.sources.size()) : 0);
        if (t->associative()) {
            for (const OdDbObjectId& s : loop.sources)
                m_out.handle(330, h(s));
        }
    }
    m_out.intero(75, 0);
    m_out.intero(76, t->patternType());
    // A solid fill has no pattern data at all, not even the counts.
    if (!t->isSolidFill()) {
        m_out.reale(52, t->patternAngle() * kGradi);
        m_out.reale(41, t->patternScale());
        m_out.intero(77, 0);
        m_out.intero(78, t->numPatternDefinitions());
        for (int i = 0; i < t->numPatternDefinitions(); ++i) {
            OdHatchPatternLine line;
            t->getPattern(i, line);
            m_out.reale(53, line.m_dLineAngle * kGradi);
            m_out.reale(43, line.m_basePoint.x);
            m_out.reale(44, line.m_basePoint.y);
            m_out.reale(45, line.m_patternOffset.x);
            m_out.reale(46, line.m_patternOffset.y);
            m_out.intero(79, qint64(line.m_dashes.size()));
            for (double d : line.m_dashes)
                m_out.reale(49, d);
        }
    }
    m_out.intero(98, 0);
}

void DxfScrittore::triangoli(const OdDbHatch* t, quint64 owner)
{
    // Counted once per hatch, before the triangles are made, so a hatch that cannot be split is
    // counted too although it writes nothing.
    ++m_omessi.hatchesAsSolids;
    const std::vector<OdGePoint2d> tri = triangola(t);
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        // The first triangle keeps the handle of the hatch and the others get new ones: six points
        // give two SOLIDs, one old handle and one new.
        inizioEntita(t, "SOLID", i == 0 ? h(t) : nuovo(), owner, "AcDbTrace");
        const double z = t->elevation();
        m_out.punto(10, OdGePoint3d(tri[i].x, tri[i].y, z));
        m_out.punto(11, OdGePoint3d(tri[i + 1].x, tri[i + 1].y, z));
        m_out.punto(12, OdGePoint3d(tri[i + 2].x, tri[i + 2].y, z));
        // A SOLID has four corners; repeating the third makes it a triangle.
        m_out.punto(13, OdGePoint3d(tri[i + 2].x, tri[i + 2].y, z));
    }
}

void DxfScrittore::testoLungo(const QString& testo)
{
    // Values of 250 characters at most: the leading ones 3, the last 1.
    constexpr int kPezzo = 250;
    int da = 0;
    // A text of 600 characters becomes pieces of 250, 250 and 100, the last in group 1. One of
    // exactly 250 goes out in group 1 alone, and an empty text still writes an empty group 1.
    while (testo.size() - da > kPezzo) {
        int n = kPezzo;
        // A pair of surrogates must stay in one value, or neither half could be encoded; the piece
        // is then one character shorter and the pair opens the next.
        if (testo.at(da + n - 1).isHighSurrogate())
            --n;
        m_out.testo(3, testo.mid(da, n));
        da += n;
    }
    m_out.testo(1, testo.mid(da));
}

void DxfScrittore::testoMultiplo(const OdDbMText* m, quint64 owner)
{
    inizioEntita(m, "MTEXT", h(m), owner, "AcDbMText");
    m_out.punto(10, m->location());
    m_out.reale(40, m->textHeight());
    m_out.reale(41, m->width());
    m_out.intero(71, m->attachment());
    m_out.intero(72, 1);
    // A line feed of the contents is a paragraph break.
    testoLungo(m->contents().toQString().replace(QLatin1Char('\n'), QLatin1String("\\P")));
    m_out.testo(7, m->textStyleName().toQString());
    if (m->normal() != OdGeVector3d::kZAxis)
        m_out.vettore(210, m->normal());
    m_out.reale(50, m->rotation() * kGradi);
}

void DxfScrittore::righeDiTesto(const OdDbMText* m, quint64 owner)
{
    ++m_omessi.mtextsAsTexts;
    const QStringList righe = righeSemplici(m->contents().toQString());
    const int a = qBound(1, m->attachment(), 9);
    // The attachment points run by rows from the top left: 6 gives column 2 and row 1, the middle
    // right.
    const int colonna = (a - 1) % 3, fila = (a - 1) / 3; // fila 0 top, 2 bottom
    const double passo = m->textHeight() * 5.0 / 3.0;
    // The index, possibly fractional, of the row that falls on the location: the first for top,
    // the last for bottom, halfway for middle. Three rows of height 3 are 5 apart, and with a
    // middle attachment they sit at 5, 0 and -5.
    const double k = fila == 0 ? 0 : fila == 1 ? (righe.size() - 1) / 2.0 : righe.size() - 1;
    const double r = m->rotation();
    for (int i = 0; i < righe.size(); ++i) {
        const double dy = -(i - k) * passo;
        // The offset is taken along the upward direction of the turned text. At 90 degrees a row 5
        // below the location moves by 5 along x.
        const OdGePoint3d p(m->location().x - dy * std::sin(r), m->location().y + dy * std::cos(r), m->location().z);
        inizioEntita(m, "TEXT", i == 0 ? h(m) : nuovo(), owner, "AcDbText");
        m_out.punto(10, p);
        m_out.reale(40, m->textHeight());
        m_out.testo(1, righe.at(i));
        m_out.reale(50, r * kGradi);
        m_out.testo(7, m->textStyleName().toQString());
        m_out.intero(72, colonna);
        // The vertical mode written below is never 0, so readers place the row by this alignment
        // point and not by group 10; both are given the same value.
        m_out.punto(11, p);
        sotto("AcDbText");
        // DXF counts from the bottom, rows here from the top: top gives 3, middle 2, bottom 1.
        m_out.intero(73, 3 - fila);
    }
}

void DxfScrittore::immagine(const OdDbRasterImage* im, quint64 owner)
{
    // The handle is reserved now because the image must name its reactor in group 360. The pair
    // kept in m_immagini lets that object be written later under the same handle.
    const quint64 reattore = nuovo();
    m_immagini.emplace_back(im, reattore);
    inizioEntita(im, "IMAGE", h(im), owner, "AcDbRasterImage");
    m_out.intero(90, 0);
    m_out.punto(10, im->m_origin);
    m_out.vettore(11, im->m_u);
    m_out.vettore(12, im->m_v);
    m_out.punto(13, im->imageSize().x, im->imageSize().y);
    m_out.handle(340, h(im->imageDefId()));
    m_out.intero(70, im->displayOptions());
    m_out.intero(280, im->isSetDisplayOpt(OdDbRasterImage::kClip) ? 1 : 0);
    m_out.intero(281, 50);
    m_out.intero(282, 50);
    m_out.intero(283, 0);
    m_out.handle(360, reattore);
    // A rectangular boundary given by two opposite corners. Pixel centres lie on whole
    // coordinates, so the full image reaches half a pixel beyond them: 640 by 480 goes from (-0.5,
    // -0.5) to (639.5, 479.5).
    m_out.intero(71, 1);
    m_out.intero(91, 2);
    m_out.punto(14, -0.5, -0.5);
    m_out.punto(14, im->imageSize().x - 0.5, im->imageSize().y - 0.5);
}
