/*
 * Turns triangle sets and stored meshes into three-cornered faces in m_facce. Each entry point
 * takes a new group number, sets up a FacceMaglia with what its faces share, then feeds it one
 * triangle at a time, leaving out those with bad indices or incomplete rows. Plan points go
 * through the scene transform; heights stay as they are, and the base height travels in the face's
 * m_quota.
 */
#include "geometry3d/cspliface.h"

#include <QLoggingCategory>
#include <QtMath>

#include "core/tracce.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomeshrec.h"
#include "geometry3d/triangoli3d.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

namespace {

// The faces of one mesh's triangles: the corners taken to the scene, with
// texture coordinates from origin when the material has a texture.
class FacceMaglia
{
public:
    FacceMaglia(QVector<tipoPolyRec>& out, qint32 group, double quota, CTipoMateriale* mat, bool uv, bool grid,
                QPointF origin, const QTransform& toScene)
        : m_out(out)
        , m_toScene(toScene)
        , m_origin(origin)
        , m_texture(uv && mat ? mat->textureDiffuse : nullptr)
    {
        // One face serves as the pattern: the shared fields are set once here, each call rewrites
        // the corners, and append stores a copy.
        m_face.m_quota = quota;
        m_face.mat = mat;
        m_face.gruppo = group;
        m_face.m_polygon.resize(3);
        m_face.qtVert.resize(3);
        // These three zero coordinates stay in place when there is no texture.
        m_face.uv = QVector<QVector2D>(3);
        // m_texture is null when uv is off or when the material or its texture is missing. The
        // angle comes in degrees: 90 gives about 1.571, or -1.571 for a grid.
        if (m_texture) {
            // The two kinds have always turned the texture in opposite senses.
            m_angle = float((grid ? -1 : 1) * m_texture->angolo * M_PI / 180);
            m_offset = QVector2D(float(m_texture->offsetX), float(m_texture->offsetY));
            m_size = QVector2D(float(m_texture->larghezza), float(m_texture->altezza));
        }
    }

    // Points and heights in the mesh's coordinates.
    void operator()(const QPointF (&p)[3], const double (&z)[3])
    {
        for (int k = 0; k < 3; ++k) {
            m_face.m_polygon[k] = m_toScene.map(p[k]);
            m_face.qtVert[k] = z[k];
            if (m_texture) {
                // Measured in texture sizes from the origin: 150 to the right with a width of 100
                // gives 1.5. The y part is negated because scene y grows downwards.
                const QVector2D uv(float((m_face.m_polygon[k].x() - m_origin.x()) / m_size.x()),
                                   float(-(m_face.m_polygon[k].y() - m_origin.y()) / m_size.y()));
                m_face.uv[k] = rotateTranslateVector(uv, m_angle, m_offset, m_size);
            }
        }
        m_out.append(m_face);
    }

private:
    QVector<tipoPolyRec>& m_out;
    tipoPolyRec m_face;
    // Held by reference, so the transform has to outlive this object.
    const QTransform& m_toScene;
    QPointF m_origin;
    const CtipoTexture* m_texture;
    float m_angle = 0;
    QVector2D m_offset, m_size;
};

} // namespace

void CSpliFace::SFTriangoliToSol(const Triangoli3D& mesh, const QTransform& toScene, double quota,
                                 CTipoMateriale* mat, QPointF origin)
{
    ++m_gruppo;
    FacceMaglia aggiungi(m_facce, m_gruppo, quota + m_quotaBase, mat, m_uv, false, origin, toScene);
    const std::vector<int>& corners = mesh.angoli();
    // An index must be valid for both points and heights, so the shorter list sets the limit.
    const int count = std::min(mesh.punti().size(), mesh.quote().size());
    riserva(int(corners.size() / 3));
    // A trailing incomplete triple is ignored: with 8 indices k takes 0 and 3. Adding 2 to k,
    // rather than taking it from the unsigned size, keeps an empty list from wrapping round.
    for (size_t k = 0; k + 2 < corners.size(); k += 3) {
        const int i0 = corners[k], i1 = corners[k + 1], i2 = corners[k + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count)
            continue;
        aggiungi({mesh.punti().at(i0), mesh.punti().at(i1), mesh.punti().at(i2)},
                 {mesh.quote().at(i0), mesh.quote().at(i1), mesh.quote().at(i2)});
    }
}

void CSpliFace::SFMeshToSol(CTipoMeshRec* mesh)
{
    // The number is used up even by a mesh that gives no face.
    ++m_gruppo;
    if (!mesh)
        return;
    // A mesh of neither kind passes both branches below and adds no face.
    const bool grid = mesh->m_tipoMesh == kGridMesh;
    const QRectF box = mesh->getSelectionPolygon().boundingRect();
    // Points and heights in mesh coordinates; the faces get them in the scene.
    const QTransform toScene = mesh->sceneTransform();
    FacceMaglia aggiungi(m_facce, m_gruppo, mesh->getAbsoluteQuoteNoLayer() + m_quotaBase, mesh->materiale(), m_uv,
                         grid, mesh->mapToScene(QPointF(box.left(), box.bottom())), toScene);

    if (grid) {
        const QVector<RigaGridQObject*>& rows = mesh->m_rigaGrid;
        if (rows.size() < 2 || !rows.first())
            return;
        const int n = rows.first()->poly.size();
        // A row shorter than the first (a damaged record) has no cells.
        auto whole = [n](const RigaGridQObject* row) {
            // Longer rows pass too; their points beyond n are not used.
            return row && row->poly.size() >= n && row->zgrid.size() >= n;
        };
        int skipped = 0;
        // Two triangles per cell: 3 rows of 4 points give 2 * 2 * 3 = 12. max covers a first row
        // with no points, where n - 1 is -1.
        riserva(2 * (rows.size() - 1) * std::max(n - 1, 0));
        for (int b = 0; b + 1 < rows.size(); ++b) {
            const RigaGridQObject* r0 = rows.at(b);
            const RigaGridQObject* r1 = rows.at(b + 1);
            // A short row spoils the cells on both sides of it, so one in the middle counts twice
            // in skipped.
            if (!whole(r0) || !whole(r1)) {
                ++skipped;
                continue;
            }
            for (int c = 0; c + 1 < n; ++c) {
                const QPointF a = r0->poly.at(c), bb = r1->poly.at(c), cc = r1->poly.at(c + 1),
                              d = r0->poly.at(c + 1);
                const double za = r0->zgrid.at(c), zb = r1->zgrid.at(c), zc = r1->zgrid.at(c + 1),
                             zd = r0->zgrid.at(c + 1);
                // The cell is cut along the diagonal from bb to d, and both halves run round in
                // the same sense.
                aggiungi({a, bb, d}, {za, zb, zd});
                aggiungi({bb, cc, d}, {zb, zc, zd});
            }
        }
        if (skipped)
            qCDebug(lcTraccia) << "maglia: righe corte saltate" << skipped;
    } else if (mesh->m_tipoMesh == kTriMesh) {
        const int count = std::min(mesh->vertici.size(), mesh->ztry.size());
        int skipped = 0;
        riserva(mesh->triMesh.size());
        for (const TipoTryMesh* t : qAsConst(mesh->triMesh)) {
            if (!t) {
                ++skipped;
                continue;
            }
            const int i0 = t->pointIndices[0], i1 = t->pointIndices[1], i2 = t->pointIndices[2];
            // Triangles left out here are counted for the trace below, whereas SFTriangoliToSol
            // drops them silently.
            if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= count || i1 >= count || i2 >= count) {
                ++skipped;
                continue;
            }
            aggiungi({mesh->vertici.at(i0), mesh->vertici.at(i1), mesh->vertici.at(i2)},
                 {mesh->ztry.at(i0), mesh->ztry.at(i1), mesh->ztry.at(i2)});
        }
        if (skipped)
            qCDebug(lcTraccia) << "maglia: triangoli fuori dai vertici saltati" << skipped;
    }
}
