#include "core/qlinefex.h"

#include <cmath>

#include <QObject>
#include <QUndoStack>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

QLineFEx::QLineFEx(const QLineF& line, CTipiElementi* parent)
    : QLineF(line)
    , m_parent(parent)
{
}

QLineFEx::QLineFEx(qreal x1, qreal y1, qreal x2, qreal y2, CTipiElementi* parent)
    : QLineF(x1, y1, x2, y2)
    , m_parent(parent)
{
}

QLineFEx::QLineFEx(const QPointF& p1, const QPointF& p2)
    : QLineF(p1, p2)
{
}

bool findIntersection(QList<QLineFEx>* lines, QPointF& P, double tol)
{
    if (!lines || lines->size() < 2)
        return false;
    const int n = lines->size();
    for (int i = 0; i < n; ++i) {
        const QLineFEx& a = lines->at(i);
        for (int j = i + 1; j < n; ++j) {
            const QLineFEx& b = lines->at(j);
            if (a.parent() == b.parent())
                continue;
            QPointF I;
            if (a.intersects(b, &I) != QLineF::BoundedIntersection)
                continue;
            if (std::fabs(P.x() - I.x()) < tol && std::fabs(P.y() - I.y()) < tol) {
                P = I;
                return true;
            }
        }
    }
    return false;
}

bool findAllIntersections(QList<QLineFEx>* lines, Scene* scene)
{
    if (!lines || lines->size() < 2 || !scene || !scene->mainWin())
        return false;
    QVector<QPointF> crossings;
    const int n = lines->size();
    for (int i = 0; i < n; ++i) {
        const QLineFEx& a = lines->at(i);
        for (int j = i + 1; j < n; ++j) {
            const QLineFEx& b = lines->at(j);
            if (a.parent() == b.parent())
                continue;
            QPointF I;
            if (a.intersects(b, &I) == QLineF::BoundedIntersection)
                crossings.append(I);
        }
    }
    // Nothing to make: no empty step on the undo stack.
    if (crossings.isEmpty())
        return false;

    MainWindow* win = scene->mainWin();
    QUndoStack* stack = win->undoStack;
    const bool undo = stack && !win->sospendiUndoRedo();
    if (stack)
        stack->beginMacro(QObject::tr("Genera punti aggancio"));
    int made = 0;
    for (const QPointF& at : qAsConst(crossings)) {
        MyPuntoGraphicItem* point = scene->markerAdd(win->currentLayer());
        if (!point)
            break;
        QGraphicsItem* floor = point->parentItem();
        point->setPos(floor ? floor->mapFromScene(at) : at);
        point->setMarkerType(attacco);
        if (undo)
            stack->push(new AddCommand(point, scene, floor, true));
        ++made;
    }
    if (stack)
        stack->endMacro();
    return made > 0;
}
