/*
 * Routes an element to the code that builds its 3D faces. splitOne looks up the type code in the
 * table of facce(), whose row calls the method for that kind; objects and frames come back through
 * splitToFace with their children. The faces gather in m_facce, and the methods that return a
 * reference return that whole list, earlier faces included. The splitToFaceTria overloads instead
 * note the list's size first and return a separate list of triangles for the faces added since.
 * m_tipoInCorso and m_quotaBase hold the current kind and base height while the builders run.
 */
#include "geometry3d/cspliface.h"

#include <QLoggingCategory>

#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/conversionielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/corpi3d.h"
#include "scene/scene.h"

namespace {

// The element as its concrete class when it is of the kind code says, else
// null: a foreign element that answers the code with another class, too.
template <class T>
T* diTipo(CTipiElementi* element, int code)
{
    // type() carries Qt's UserType offset on top of the bare code.
    if (!element || element->type() != QGraphicsItem::UserType + code)
        return nullptr;
    return dynamic_cast<T*>(element);
}

const char* nomeTipo(int code)
{
    const Corpi3D::Facce* facce = Corpi3D::facce().riga(code);
    return facce ? facce->nome : "altro";
}

using FacceDi = const QVector<tipoPolyRec>& (CSpliFace::*)(CTipiElementi*);

// The faces of the element's solid of the two its kind makes; none for a
// flat one.
void unoDiDue(CSpliFace& splitter, CTipiElementi* element, tipoSolido a, FacceDi facesA, tipoSolido b,
              FacceDi facesB)
{
    const tipoSolido shape = element->tipo3D();
    // The returned reference is dropped, because the faces are already in m_facce.
    if (shape == a)
        (splitter.*facesA)(element);
    else if (shape == b)
        (splitter.*facesB)(element);
}

} // namespace

// --- the kinds' rows ---

const RegistroTipi<Corpi3D::Facce>& Corpi3D::facce()
{
    // Built once, on the first call, then shared by all splitters: the lambdas capture nothing and
    // get the splitter as an argument. Only the TYPE_INFISSO row makes use of the flag.
    static const RegistroTipi<Facce> registro(
        {
            {TYPE_OGGETTI,
             {[](CSpliFace& s, CTipiElementi* element, bool) {
                  // The children are split with the flag off, so a frame inside an object looks
                  // for its wall whatever the caller asked.
                  if (auto* object = diTipo<CTipoObjRec>(element, TYPE_OGGETTI))
                      s.splitToFace(object->createChild(), false);
              },
              "oggetto"}},
            {TYPE_POLYGON,
             {[](CSpliFace& s, CTipiElementi* element, bool) { s.splitSlabToFace(element); }, "poligono"}},
            {TYPE_CIRCLE,
             {[](CSpliFace& s, CTipiElementi* element, bool) {
                  unoDiDue(s, element, cilindro, &CSpliFace::splitCylinderToFace, cono,
                           &CSpliFace::splitConeToFace);
              },
              "ellisse"}},
            {TYPE_RECT,
             {[](CSpliFace& s, CTipiElementi* element, bool) {
                  unoDiDue(s, element, prisma, &CSpliFace::splitCubeToFace, piramide,
                           &CSpliFace::splitPyramidToFace);
              },
              "rettangolo"}},
            {TYPE_STAIRS,
             {[](CSpliFace& s, CTipiElementi* element, bool) { s.splitStairToFace(element); }, "scala"}},
            {TYPE_MESH,
             {[](CSpliFace& s, CTipiElementi* element, bool) { s.splitMeshToFace(element); }, "maglia"}},
            {TYPE_WALL,
             {[](CSpliFace& s, CTipiElementi* element, bool) {
                  if (auto* wall = diTipo<CTipoMurRec>(element, TYPE_WALL)) {
                      s.m_tipoInCorso = nomeTipo(TYPE_WALL);
                      // The document's setting decides the last argument, and a wall without a
                      // document counts as off; splitWallToFace passes true regardless.
                      const Documento* doc = wall->myDocument();
                      s.SFMuroToSol(wall, false, doc && doc->gPOX.SFancheInfSupMuri);
                  }
              },
              "muro"}},
            {TYPE_INFISSO,
             {[](CSpliFace& s, CTipiElementi* element, bool flag) { s.splitFrame(element, flag); },
              "infisso"}},
        },
        // Openings are holes in their wall's faces; clouds and DXF blocks
        // have none.
        {TYPE_PIANI,  TYPE_IMMAGINI,       TYPE_SEGMENTI,     TYPE_LABEL,     TYPE_HANDLE, TYPE_ARC,
         TYPE_SECTOR, TYPE_POLYGON_EXT,    TYPE_TEXT,         TYPE_DIMENSION, TYPE_MARKER, TYPE_SNAP_POINT,
         TYPE_CAMERA, TYPE_PICT,           TYPE_CAMERAHANDLE, TYPE_NEARFAR,   TYPE_LIGHT,  TYPE_OPENING,
         TYPE_PUNTO,  TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,    TYPE_CLOUD});
    return registro;
}

// --- entry points of one kind ---

const QVector<tipoPolyRec>& CSpliFace::splitWallToFace(CTipiElementi* element, bool inItem)
{
    // Null or an element of another kind adds nothing and leaves m_tipoInCorso alone, but the
    // faces gathered so far are still returned. The single-kind methods below behave the same.
    if (auto* wall = diTipo<CTipoMurRec>(element, TYPE_WALL)) {
        m_tipoInCorso = nomeTipo(TYPE_WALL);
        SFMuroToSol(wall, inItem, true);
    }
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitSlabToFace(CTipiElementi* element)
{
    if (auto* polygon = diTipo<CTipoSolSpezRec>(element, TYPE_POLYGON)) {
        m_tipoInCorso = nomeTipo(TYPE_POLYGON);
        slabFaces(polygon);
    }
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitStairToFace(CTipiElementi* element)
{
    if (auto* stair = diTipo<CTipoScalaRec>(element, TYPE_STAIRS)) {
        m_tipoInCorso = nomeTipo(TYPE_STAIRS);
        SFScalaToSol(stair);
    }
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitCubeToFace(CTipiElementi* element)
{
    // tipo3D() is not looked at here or in the pyramid's method: a direct caller gets the solid it
    // asks for, and the choice by shape is made in unoDiDue.
    if (auto* rect = diTipo<CTipoRetRec>(element, TYPE_RECT)) {
        m_tipoInCorso = nomeTipo(TYPE_RECT);
        SFCuboToSol(rect);
    }
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitPyramidToFace(CTipiElementi* element)
{
    if (auto* rect = diTipo<CTipoRetRec>(element, TYPE_RECT)) {
        m_tipoInCorso = nomeTipo(TYPE_RECT);
        SFPiramideToSol(rect);
    }
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitCylinderToFace(CTipiElementi* element)
{
    if (auto* ellipse = diTipo<CTipoEllisseRec>(element, TYPE_CIRCLE)) {
        m_tipoInCorso = nomeTipo(TYPE_CIRCLE);
        SFCilindroToSol(ellipse);
    }
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitConeToFace(CTipiElementi* element)
{
    if (auto* ellipse = diTipo<CTipoEllisseRec>(element, TYPE_CIRCLE)) {
        m_tipoInCorso = nomeTipo(TYPE_CIRCLE);
        SFConoToSol(ellipse);
    }
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitMeshToFace(CTipiElementi* element)
{
    if (auto* mesh = diTipo<CTipoMeshRec>(element, TYPE_MESH)) {
        m_tipoInCorso = nomeTipo(TYPE_MESH);
        SFMeshToSol(mesh);
    }
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitInfissoToFace(CTipiElementi* element)
{
    if (auto* frame = diTipo<CTipoInfissoRec>(element, TYPE_INFISSO)) {
        // Unlike splitFrame, this leaves m_quotaBase as it is, so the wall's height is not added
        // to the parts.
        if (CTipoObjRec* object = frame->idOggetto())
            splitToFace(object->createChild(), false);
    }
    return m_facce;
}

// --- dispatch ---

const QVector<tipoPolyRec>& CSpliFace::splitToFace(const QList<CTipiElementi*>& list, bool flag)
{
    for (CTipiElementi* element : list)
        splitOne(element, flag);
    return m_facce;
}

const QVector<tipoPolyRec>& CSpliFace::splitToFace(CTipiElementi* element, bool flag)
{
    splitOne(element, flag);
    return m_facce;
}

void CSpliFace::splitOne(CTipiElementi* element, bool flag)
{
    // A single-kind method called directly does not go through this test.
    if (!element || element->deleted())
        return;
    // The table is keyed by the bare code, so the offset comes off first; a null row means no
    // faces.
    if (const Corpi3D::Facce* facce = Corpi3D::facce().riga(element->type() - QGraphicsItem::UserType))
        facce->fai(*this, element, flag);
}

void CSpliFace::splitFrame(CTipiElementi* element, bool flag)
{
    auto* frame = diTipo<CTipoInfissoRec>(element, TYPE_INFISSO);
    CTipoObjRec* object = frame ? frame->idOggetto() : nullptr;
    if (!object)
        return;
    // The frame's parts stand on the wall that holds the frame's opening.
    double base = 0;
    // With the flag on, base stays 0. Otherwise the wall is sought two levels up, from frame to
    // opening to wall, and any break in that chain also leaves base at 0.
    if (!flag) {
        QGraphicsItem* opening = frame->parentItem();
        auto* wall = diTipo<CTipoMurRec>(CTipiElementi::di(opening ? opening->parentItem() : nullptr), TYPE_WALL);
        if (wall)
            base = wall->getAbsoluteQuote();
        else
            qCDebug(lcTraccia) << "infisso fuori da un muro: parti alla loro quota";
    }
    // In force while the children are split: a mesh at 90 in a wall at 300 ends up at 390.
    m_quotaBase = base;
    splitToFace(object->createChild(), false);
    // Cleared so that elements split later are not raised by this wall's height.
    m_quotaBase = 0;
}

QVector<tipoPolyRec> CSpliFace::splitToFaceTria(CTipiElementi* element, bool flag)
{
    // Only the faces this element adds: the list's earlier faces were
    // handed out by earlier calls.
    const int first = m_facce.size();
    // The new faces stay in m_facce as well; the triangles are returned as copies.
    splitToFace(element, flag);
    return triangoliDa(first);
}

QVector<tipoPolyRec> CSpliFace::triangoliDa(int first)
{
    // Fixed before the loop, because the list grows and shrinks while a face is cut up.
    const int last = m_facce.size();
    QVector<tipoPolyRec> out;
    out.reserve(last - first);
    for (int i = first; i < last; ++i) {
        // Triangles pass through unchanged, even thick ones, since this test comes before the one
        // on thickness.
        if (m_facce.at(i).polygon().size() == 3) {
            out.append(m_facce.at(i));
            continue;
        }
        if (m_facce.at(i).spessore() > 0.001) {
            qCDebug(lcTraccia) << "solaio spes" << m_facce.at(i).spessore();
            continue;
        }
        // The triangles go to the end of the list and come back out of it.
        const tipoPolyRec face = m_facce.at(i);
        tasselate({QPolygonF(face.polygon())}, {face.qtVert}, tipoPolyRec(), face.mat, face.parte);
        for (int k = last; k < m_facce.size(); ++k) {
            // The call above is not given the face's height, so it is put on each triangle here.
            tipoPolyRec t = m_facce.at(k);
            t.parte = face.parte;
            t.m_quota = face.quota();
            out.append(t);
        }
        // With last = 10, a quad's two triangles sit at 10 and 11, and the list then goes back to
        // 10, ready for the next face.
        m_facce.resize(last);
    }
    return out;
}

QVector<tipoPolyRec> CSpliFace::splitToFaceTria(const QList<CTipiElementi*>& list, bool flag)
{
    QVector<tipoPolyRec> out;
    for (CTipiElementi* element : list)
        out += splitToFaceTria(element, flag);
    return out;
}

// --- the smoothing step of polygons ---

std::unique_ptr<CTipoSolSpezRec> CSpliFace::copiaLisciata(CTipoSolSpezRec* polygon)
{
    // The caller owns the copy. Null means there was no document or the conversion failed.
    if (!polygon || !polygon->myDocument())
        return nullptr;
    // The conversion raises the scene's top stacking value for the new
    // element it places: this copy is never placed, so the value goes back.
    Scene* scene = polygon->myDocument()->scene();
    const double top = scene ? scene->zValueMassimo() : 0;
    std::unique_ptr<CTipoSolSpezRec> copy(ConversioniElementi::itemToSol(polygon, 40, nullptr, false));
    // Done before the null test, so a failed conversion restores the value too.
    if (scene)
        scene->setzValueMassimo(top);
    if (!copy)
        return nullptr;
    // Outside the scene, in the element's own coordinates (the conversion
    // moved its origin onto the first point) mapped where the element
    // shows, with the containers' height it has there: the heights below
    // are worked out in the coordinates of the element they follow.
    const QPolygonF outline = ConversioniElementi::itemToPolygon(polygon, 40, false);
    // sceneTransform() already includes the position, so keeping one here as well would shift the
    // copy twice.
    copy->setPosNoSignal(QPointF());
    copy->setTransform(polygon->sceneTransform());
    copy->setPolygon(outline);
    // One zero per vertex of the new outline, to match the polygon just set.
    copy->mz = QVector<qreal>(outline.size(), 0);
    copy->createSelectionPolygon();
    copy->quota += CTipoLucRec::quotaContenitori(polygon->parentItem(), false);
    copy->setTipo3D(polygon->tipo3D());
    copy->calcolaAltezzeVerticiReferenza(polygon);
    return copy;
}

void CSpliFace::slabFaces(CTipoSolSpezRec* polygon)
{
    if (!polygon->arrotonda()) {
        SFSolaioToSol(polygon, QString(), QString(), QString());
        return;
    }
    // If the smoothed copy cannot be made the slab gets no faces; the unsmoothed outline is not
    // used in its place. The copy is destroyed on return.
    std::unique_ptr<CTipoSolSpezRec> copy = copiaLisciata(polygon);
    if (copy)
        SFSolaioToSol(copy.get(), QString(), QString(), QString());
}
