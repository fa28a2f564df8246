/*
 * Makes flat polygons and stacks new elements for the sweep builders. nuovoPiano leaves its
 * polygon out of the list, so the caller has to add it, as creaTappo does through aggiungi.
 */
#include "Dialog/costruttoretubi.h"

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"

CTipoSolSpezRec* CostruttoreTubi::nuovoPiano(const QPolygonF& plan, const QVector<qreal>& heights, double quota)
{
    auto* cap = new CTipoSolSpezRec(win->currentLayer(), win);
    cap->setMyDocument(win);
    // The pen of its thickness, as the tools draw and a reopened file has it.
    cap->setPenSpessore(cap->spessore());
    cap->setPolygon(plan);
    cap->setArrayQuote(heights);
    cap->setChiuso(true);
    cap->setTipo3D(solaio);
    // With no thickness the polygon is a bare face.
    cap->spessoreSolaio = 0;
    cap->quota = quota;
    return cap;
}

void CostruttoreTubi::creaTappo(const QPolygonF& plan, const QVector<qreal>& heights, double quota)
{
    aggiungi(nuovoPiano(plan, heights, quota));
}

void CostruttoreTubi::inCima(QGraphicsItem* item)
{
    if (Scene* scene = win->scene()) {
        // Raising the scene's maximum each time puts a later element above an earlier one.
        scene->setzValueMassimo(scene->zValueMassimo() + 0.1);
        item->setZValue(scene->zValueMassimo());
    }
}
