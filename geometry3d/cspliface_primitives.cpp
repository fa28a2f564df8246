/*
 * Appends quads and triangles to m_facce and gives triangles their texture coordinates. Faces are
 * made first and textured afterwards: calculateLastNuv finds them by counting back from the end of
 * the list, so nothing else may be appended in between. New faces from the quad methods take the
 * current m_gruppo, while tasselate copies the group from the model it is handed.
 */
#include "geometry3d/cspliface.h"

#include <QLoggingCategory>

#include "core/tracce.h"
#include "core/xgeometriaunit.h"
#include "geometry3d/tessellatoreglu.h"

void CSpliFace::SFFaccia4ToSol(CTipoMateriale* mat, QPointF p1, QPointF p2, QPointF p3, QPointF p4, double z1,
                               double z2, double z3, double z4)
{
    // The part name is left blank here; a caller that needs one sets it on the last face of the
    // list.
    tipoPolyRec face;
    face.m_polygon = {p1, p2, p3, p4};
    face.qtVert = {z1, z2, z3, z4};
    // The third corner takes (0, 1) and the fourth (1, 1): the order the 3D
    // view's quads have always been textured in.
    face.uv = {QVector2D(0, 0), QVector2D(1, 0), QVector2D(0, 1), QVector2D(1, 1)};
    face.mat = mat;
    face.gruppo = m_gruppo;
    m_facce.append(face);
}

void CSpliFace::SFFaccia4ToSolTri(CTipoMateriale* mat, QPointF p1, QPointF p2, QPointF p3, QPointF p4,
                                  double z1, double z2, double z3, double z4, QString parte)
{
    tipoPolyRec face;
    face.mat = mat;
    face.parte = parte;
    face.gruppo = m_gruppo;
    // Three zero coordinates hold the place until calculateLastNuv replaces them.
    face.uv = QVector<QVector2D>(3);
    face.m_polygon = {p1, p2, p3};
    face.qtVert = {z1, z2, z3};
    m_facce.append(face);
    // The cut runs from the first corner to the third, and both triangles keep the quad's sense.
    // Four corners out of one plane are fine, as each half is flat by itself.
    face.m_polygon = {p1, p3, p4};
    face.qtVert = {z1, z3, z4};
    m_facce.append(face);
}

// Cuts the contours into triangles and appends them, returning false with the list unchanged if
// there is no contour or the triangulation fails. Whatever else the model holds, such as m_quota
// and gruppo, passes to each triangle, while its material and part are overwritten.
bool CSpliFace::tasselate(const QVector<QPolygonF>& contours, const QVector<QVector<double>>& heights,
                          tipoPolyRec model, CTipoMateriale* mat, const QString& parte)
{
    TessellatoreGlu tess;
    for (int i = 0; i < contours.size(); ++i)
        tess.aggiungiContorno(contours.at(i), heights.value(i));
    if (tess.contorni() == 0)
        return false;
    QVector<TessellatoreGlu::Triangolo> triangles;
    if (!tess.triangola(triangles)) {
        qCDebug(lcTraccia) << "triangolazione non riuscita:" << m_tipoInCorso;
        return false;
    }
    model.m_polygon.resize(3);
    model.qtVert.resize(3);
    model.uv.resize(3);
    model.mat = mat;
    model.parte = parte;
    riserva(triangles.size());
    for (const TessellatoreGlu::Triangolo& t : qAsConst(triangles)) {
        for (int k = 0; k < 3; ++k) {
            model.m_polygon[k] = QPointF(t[k].x, t[k].y);
            model.qtVert[k] = t[k].z;
        }
        m_facce.append(model);
    }
    return true;
}

QVector<tipoPolyRec> CSpliFace::splitFaceToTriangle(const tipoPolyRec* face, const QString& parte, bool clear)
{
    // The face may be one of the list's own.
    const tipoPolyRec copy = face ? *face : tipoPolyRec();
    if (clear)
        m_facce.clear();
    // A blank model is used, so outline, heights and material carry over but the old group does
    // not. The return value is the whole list, with earlier faces too when clear is false; a null
    // face adds nothing.
    if (face)
        tasselate({QPolygonF(copy.polygon())}, {copy.qtVert}, tipoPolyRec(), copy.mat, parte);
    return m_facce;
}

void CSpliFace::calculateLastNuv(QVector3D origin, const QVector3D& axis, double width, double height, int n,
                                 const QString& parte, bool flip, QVector2D offset, float angle)
{
    // A count beyond the list is cut down: 8 asked of 5 faces treats 5.
    n = std::min(n, int(m_facce.size()));
    if (n <= 0)
        return;
    QVector<Triangle> triangles(n);
    for (int k = 0; k < n; ++k) {
        // Counting back makes the last face triangle 0, the one whose normal is used for the whole
        // batch. The loop that writes the results must count the same way.
        tipoPolyRec& face = m_facce[m_facce.size() - 1 - k];
        face.parte = parte;
        for (int i = 0; i < 3; ++i) {
            const QPointF p = face.m_polygon.value(i);
            triangles[k].p[i] = QVector3D(float(p.x()), float(p.y()), float(face.qtVert.value(i)));
        }
    }
    const QVector<QVector<QVector2D>> uv =
        computeUVMappingForTriangles(triangles, origin, axis, width, height, flip, offset, angle);
    for (int k = 0; k < n && k < uv.size(); ++k)
        m_facce[m_facce.size() - 1 - k].uv = uv.at(k);
}

// Projects the corners on two directions in the plane of the first triangle: axis gives u, and its
// perpendicular in that plane gives v. The batch should therefore lie in one plane, or the texture
// is stretched on the triangles that lean away.
QVector<QVector<QVector2D>> CSpliFace::computeUVMappingForTriangles(const QVector<Triangle>& triangles,
                                                                     const QVector3D& origin,
                                                                     const QVector3D& axis, double width,
                                                                     double height, bool flip,
                                                                     QVector2D offset, float angle)
{
    QVector<QVector<QVector2D>> out;
    if (triangles.isEmpty()) {
        qCDebug(lcTraccia) << "Nessun triangolo fornito.";
        return out;
    }
    const Triangle& first = triangles.first();
    const QVector3D normal =
        QVector3D::crossProduct(first.p[1] - first.p[0], first.p[2] - first.p[0]).normalized();
    // If the first triangle has no area, this is the zero vector and v is 0 for the whole batch
    // before rotation and offset.
    const QVector3D across = QVector3D::crossProduct(normal, axis).normalized();
    const float radians = angle * 0.017453292f;
    const QVector2D size{float(width), float(height)};
    out.reserve(triangles.size());
    for (const Triangle& t : triangles) {
        QVector<QVector2D> corners(3);
        for (int i = 0; i < 3; ++i) {
            const QVector3D d = t.p[i] - origin;
            // One unit of u is one texture width: a corner 3 along the axis with a width of 2 gets
            // 1.5, before the angle and offset are applied.
            const float u = float(QVector3D::dotProduct(axis, d) / width);
            const float v = float((flip ? -QVector3D::dotProduct(across, d) : QVector3D::dotProduct(across, d))
                                  / height);
            corners[i] = rotateTranslateVector(QVector2D(u, v), radians, offset, size);
        }
        out.append(corners);
    }
    return out;
}
