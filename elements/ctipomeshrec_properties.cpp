// The mesh in the 3D view, its properties through the default mesh, its
// material command and its area as a text.
#include "elements/ctipomeshrec.h"

#include "document/documento.h"
#include "core/myformatter.h"
#include "elements/ctipotxtrec.h"
#include <OgreEntity.h>

#include "document/vista3d.h"
#include "quantities/windowcomputo.h"
#include "scene/changematerialmeshcommand.h"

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
    auto* command = new ChangeMaterialMeshCommand({this}, win->materiale.value(index, nullptr), win);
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
    double area = m_tipoMesh != kGridMesh ? WindowComputo::SuperficieTrimesh(this)
                                          : WindowComputo::SuperficieMesh(this);
    if (kind == kDueSuperfici || kind == kSuperficieTotale)
        area *= 2;
    MyFormatter* format = win->FormatArea();
    const QString value = format->formatReal(area) + QLatin1Char(' ') + format->unitaDiMisuraStrArea();

    auto* text = new CTipoTxtRec(win->defaultText(), parentItem());
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setPlainText(value);
    const qreal k = win->pixelCm() != 0 ? 100 / win->pixelCm() : 1;
    text->setScale(k);
    text->setMyDocument(win);
    // The text's own box, scaled, centred on the mesh's.
    const QPointF at = mapToScene(boundingRect().center()) - text->boundingRect().center() * k;
    text->setPosNoSignal(parentItem() ? parentItem()->mapFromScene(at) : at);
}
