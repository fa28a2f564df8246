#include "geometry3d/cspliface.h"

#include <QLoggingCategory>
#include <QtMath>

#include "core/tracce.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipomeshrec.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"

void CSpliFace::SFMeshToSol(CTipoMeshRec* mesh)
{
    // The number is used up even by a mesh that gives no face.
    ++m_gruppo;
    if (!mesh)
        return;
    tipoPolyRec face;
    face.m_quota = mesh->getAbsoluteQuoteNoLayer() + m_quotaBase;
    face.mat = mesh->materiale();
    face.gruppo = m_gruppo;
    face.m_polygon.resize(3);
    face.qtVert.resize(3);
    face.uv = QVector<QVector2D>(3);

    const CtipoTexture* texture = m_uv && face.mat ? face.mat->textureDiffuse : nullptr;
    const bool grid = mesh->m_tipoMesh == kGridMesh;
    QPointF origin;
    float angle = 0;
    QVector2D offset, size;
    if (texture) {
        const QRectF box = mesh->getSelectionPolygon().boundingRect();
        origin = mesh->mapToScene(QPointF(box.left(), box.bottom()));
        // The two kinds have always turned the texture in opposite senses.
        angle = float((grid ? -1 : 1) * texture->angolo * M_PI / 180);
        offset = QVector2D(float(texture->offsetX), float(texture->offsetY));
        size = QVector2D(float(texture->larghezza), float(texture->altezza));
    }
    // Points and heights in mesh coordinates; the face gets them in the scene.
    const QTransform toScene = mesh->sceneTransform();
    auto aggiungi = [&](const QPointF (&p)[3], const double (&z)[3]) {
        for (int k = 0; k < 3; ++k) {
            face.m_polygon[k] = toScene.map(p[k]);
            face.qtVert[k] = z[k];
            if (texture) {
                const QVector2D uv(float((face.m_polygon[k].x() - origin.x()) / size.x()),
                                   float(-(face.m_polygon[k].y() - origin.y()) / size.y()));
                face.uv[k] = rotateTranslateVector(uv, angle, offset, size);
            }
        }
        m_facce.append(face);
    };

    if (grid) {
        const QVector<RigaGridQObject*>& rows = mesh->m_rigaGrid;
        if (rows.size() < 2 || !rows.first())
            return;
        const int n = rows.first()->poly.size();
        // A row shorter than the first (a damaged record) has no cells.
        auto whole = [n](const RigaGridQObject* row) {
            return row && row->poly.size() >= n && row->zgrid.size() >= n;
        };
        int skipped = 0;
        riserva(2 * (rows.size() - 1) * std::max(n - 1, 0));
        for (int b = 0; b + 1 < rows.size(); ++b) {
            const RigaGridQObject* r0 = rows.at(b);
            const RigaGridQObject* r1 = rows.at(b + 1);
            if (!whole(r0) || !whole(r1)) {
                ++skipped;
                continue;
            }
            for (int c = 0; c + 1 < n; ++c) {
                const QPointF a = r0->poly.at(c), bb = r1->poly.at(c), cc = r1->poly.at(c + 1),
                              d = r0->poly.at(c + 1);
                const double za = r0->zgrid.at(c), zb = r1->zgrid.at(c), zc = r1->zgrid.at(c + 1),
                             zd = r0->zgrid.at(c + 1);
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
