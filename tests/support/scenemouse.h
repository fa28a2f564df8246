#pragma once

#include <QEvent>
#include <QPointF>

class QGraphicsScene;

// A scene mouse event as the plan view would deliver it (scene and screen
// positions, the press point at p); true when the scene accepted it.
bool sendSceneMouse(QGraphicsScene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons,
                    Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier);
