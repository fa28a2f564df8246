// The paint bucket's gestures: a click, or a rectangle dragged from the
// press, bounds the search for the outline around the press point.
#include "scene/scene.h"

#include <cmath>

#include <QGraphicsSceneMouseEvent>
#include <QPen>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "scene/secchiello.h"

void Scene::premiSecchiello()
{
    if (sceneMode == kSecchielloClick || rectToDraw)
        return;
    Documento* win = m_mainWin;
    // Only a guide for the search: it never reaches the history.
    auto* r = new CTipoRetRec(win->currentLayer(), win);
    QPen pen(Qt::red, 0, Qt::SolidLine);
    pen.setCosmetic(true);
    r->setPen(pen);
    const QPointF at = r->mapFromScene(mclickedPoint);
    r->setOrigine(at);
    r->setRect(QRectF(at, QSizeF(0, 0)));
    if (!r->scene())
        addItem(r);
    rectToDraw = r;
}

void Scene::muoviSecchiello()
{
    CTipoRetRec* r = rectToDraw;
    if (!r || (sceneMode != kSecchielloRettangolo && sceneMode != kSecchielloEntrambi))
        return;
    const QPointF centre = r->origine();
    const QPointF cursor = r->mapFromScene(mcurrentPos);
    const qreal dx = std::fabs(cursor.x() - centre.x());
    const qreal dy = std::fabs(cursor.y() - centre.y());
    r->setRect(QRectF(centre.x() - dx, centre.y() - dy, 2 * dx, 2 * dy));
}

void Scene::rilasciaSecchiello()
{
    Documento* win = m_mainWin;
    Secchiello bucket(win);
    const double radius = win->gPOF.raggioRiempConSpez;
    const QRectF dragged = rectToDraw ? rectToDraw->rect() : QRectF();
    if (sceneMode == kSecchielloClick
        || (sceneMode == kSecchielloEntrambi && (!rectToDraw || dragged.width() < 0.1)))
        bucket.setRaggiXY(radius, radius);
    else if (rectToDraw)
        bucket.setRaggiXY(dragged.width() / 2, dragged.height() / 2);
    if (rectToDraw) {
        if (rectToDraw->scene())
            rectToDraw->scene()->removeItem(rectToDraw);
        delete rectToDraw;
        rectToDraw = nullptr;
    }
    // Its one step, "Secchiello", is pushed only when an outline was found.
    bucket.SubRiempiConSpezzata(morigPoint);
}
