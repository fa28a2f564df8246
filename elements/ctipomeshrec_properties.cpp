// The mesh in the 3D view, its properties through the default mesh, its
// material command and its area as a text.
#include "elements/ctipomeshrec.h"

#include <algorithm>
#include <cmath>

#include "document/documento.h"
#include "core/myformatter.h"
#include "elements/ctipotxtrec.h"
#include <OgreEntity.h>

#include "document/vista3d.h"
#include "scene/tabellaproprieta.h"

namespace {

// Gives the mesh its object in the 3D view, passes settings between meshes and writes the surface
// area as a text. Settings travel through the document's default mesh: copying fills it and strips
// its geometry, pasting reads it back, so a paste takes whatever the last copy left there. For the
// text, the stored points and heights are cut into triangles, whose areas are summed and formatted
// in the document's area unit.
struct Punto3D
{
    double x, y, z;
};

double distanza(const Punto3D& p, const Punto3D& q)
{
    const double dx = p.x - q.x;
    const double dy = p.y - q.y;
    const double dz = p.z - q.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Heron's formula, from side lengths alone, so the order of the corners does not matter and the
// result is never negative. Sides 3, 4 and 5 give s = 6 and the root of 6 * 3 * 2 * 1 = 36, an
// area of 6.
double areaTriangolo(const Punto3D& p, const Punto3D& q, const Punto3D& r)
{
    const double a = distanza(p, q);
    const double b = distanza(q, r);
    const double c = distanza(r, p);
    const double s = (a + b + c) / 2;
    // A flat triangle can come out a hair below zero: no root of that.
    return std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
}

} // namespace


Ogre::MovableObject* CTipoMeshRec::add3D()
{
    Vista3D* view = vista3D();
    if (!view->presente())
        return nullptr;
    // Built new the mesh holds its body; rebuilt in place it keeps the one
    // object the view holds.
    if (!get3DOgreModel())
        view->addMesh(this);
    else
        view->updateMesh(this);
    return get3DOgreModel();
}

void CTipoMeshRec::update3D()
{
    vista3D()->updateMesh(this);
}

void CTipoMeshRec::copiaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    // Set before the default mesh is looked up, so the copied type is noted even when the copy
    // then stops.
    win->setTipoCopiaProprieta(type());
    CTipoMeshRec* def = win->defaultMesh();
    if (!def || def == this)
        return;
    def->clone(this);
    def->setTransform(QTransform());
    def->setScale(1);
    def->setRotation(0);
    // The default mesh keeps the settings, never the surface.
    qDeleteAll(def->triMesh);
    // Clearing a list of pointers frees nothing, so the records are deleted first and the dangling
    // pointers dropped here.
    def->triMesh.clear();
    def->vertici.clear();
    def->ztry.clear();
    def->uv.clear();
    qDeleteAll(def->m_rigaGrid);
    def->m_rigaGrid.clear();
    def->createSelectionPolygon();
}

void CTipoMeshRec::incollaProprieta()
{
    Documento* win = myDocument();
    CTipoMeshRec* def = win ? win->defaultMesh() : nullptr;
    if (!def || def == this)
        return;
    tipoMappatura = def->tipoMappatura;
    pendenzaSol = def->pendenzaSol;
    riservato = def->riservato;
    setPen(def->pen());
    setMateriale(def->materiale());
    // Without a fill on the default mesh, undefined is passed in place of its fill type.
    setIndexFill(def->indexFill(), def->fill() ? typefill(def->tipoFill()) : undefined);
    setBordiVisibili(def->bordiVisibili());
    setOpacity(def->opacity());
    immagineAggiornata = false;
    update();
}

void CTipoMeshRec::modificaMateriali(int index)
{
    Documento* win = myDocument();
    if (!win)
        return;
    // An index outside the material list yields a null material, and the command is still pushed
    // with it.
    auto* command = new PropertyCommand<CTipoMateriale*>(Proprieta::MaterialeMesh, {this},
                                                         win->materiale.value(index, nullptr), win);
    command->setChiamaUserFill(false);
    win->pushUndoCommand(command);
}

void CTipoMeshRec::convertAttrToText()
{
    Documento* win = myDocument();
    if (!win || !win->defaultText())
        return;
    const TipoComputazione kind = tipoDiComputazione();
    if (kind == kNumero)
        return;
    // The mesh type decides, not which lists are filled: a grid turned into triangles still holds
    // its rows, and counting both would double the area.
    double area = m_tipoMesh != kGridMesh ? superficieTriangoli() : superficieGriglia();
    if (kind == kDueSuperfici || kind == kSuperficieTotale)
        area *= 2;
    MyFormatter* format = win->FormatArea();
    const QString value = format->formatReal(area) + QLatin1Char(' ') + format->unitaDiMisuraStrArea();

    auto* text = new CTipoTxtRec(win->defaultText(), parentItem());
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    // The content has to be in place before the box is measured for centring below.
    text->setPlainText(value);
    const qreal k = win->pixelCm() != 0 ? 100 / win->pixelCm() : 1;
    text->setScale(k);
    text->setMyDocument(win);
    // The text's own box, scaled, centred on the mesh's.
    const QPointF at = mapToScene(boundingRect().center()) - text->boundingRect().center() * k;
    // With the mesh centred at (200, 100), a text box centred at (30, 10) and k = 2, the text goes
    // to (140, 80). A child's position is in its parent's coordinates, hence the mapping.
    text->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(at) : at);
}

// Each cell between two neighbouring rows is split along the b-d diagonal, the one
// convertiMeshinTriMesh also uses, so a regular grid keeps its area when converted. Three rows of
// four points make 2 * 3 = 6 cells, 12 triangles. A missing height counts as 0.
double CTipoMeshRec::superficieGriglia() const
{
    const auto& rows = m_rigaGrid;
    const auto punto = [&](int r, int c) {
        const RigaGridQObject* row = rows.at(r);
        const QPointF p = row->poly.at(c);
        return Punto3D{p.x(), p.y(), row->zgrid.value(c)};
    };
    double sum = 0;
    for (int r = 0; r + 1 < rows.size(); ++r) {
        if (!rows.at(r) || !rows.at(r + 1))
            continue;
        // Rows of unequal length (a damaged record) are walked as far as both go.
        const int columns = std::min(rows.at(r)->poly.size(), rows.at(r + 1)->poly.size());
        for (int c = 0; c + 1 < columns; ++c) {
            const Punto3D a = punto(r, c), b = punto(r, c + 1);
            const Punto3D d = punto(r + 1, c), e = punto(r + 1, c + 1);
            sum += areaTriangolo(d, e, b) + areaTriangolo(a, d, b);
        }
    }
    return sum;
}

// Sums the triangles by their corner indices; vertices no triangle names add nothing, and a vertex
// without a height lies at 0.
double CTipoMeshRec::superficieTriangoli() const
{
    const int n = vertici.size();
    const auto punto = [&](int i) {
        const QPointF p = vertici.at(i);
        return Punto3D{p.x(), p.y(), ztry.value(i)};
    };
    double sum = 0;
    for (const TipoTryMesh* t : triMesh) {
        if (!t)
            continue;
        const int i = t->pointIndices[0], j = t->pointIndices[1], k = t->pointIndices[2];
        // A corner past the vertex list (a damaged record) has no place.
        if (i < 0 || j < 0 || k < 0 || i >= n || j >= n || k >= n)
            continue;
        sum += areaTriangolo(punto(i), punto(j), punto(k));
    }
    return sum;
}
