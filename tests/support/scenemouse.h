#pragma once

#include <QEvent>
#include <QList>
#include <QPointF>

class Documento;
class MainWindow;
class QWidget;
class QGraphicsScene;
class QRectF;

// A scene mouse event as the plan view would deliver it (scene and screen
// positions, the press point at p); true when the scene accepted it.
bool sendSceneMouse(QGraphicsScene* scene, QEvent::Type type, QPointF p, Qt::MouseButtons buttons,
                    Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::NoModifier);

// The left button pressed at p, the pointer dragged to p with it held, the
// button let go at p, and a move with no button held.
void pressAt(QGraphicsScene* scene, QPointF p, Qt::KeyboardModifiers mods = Qt::NoModifier);
void dragTo(QGraphicsScene* scene, QPointF p, Qt::KeyboardModifiers mods = Qt::NoModifier);
void releaseAt(QGraphicsScene* scene, QPointF p);
void hoverAt(QGraphicsScene* scene, QPointF p);

// The same on the window's plan view at scene points, as its viewport
// receives them; the drag comes after the press's dead time.
void viewPressAt(MainWindow* window, QPointF scenePos, Qt::KeyboardModifiers mods = Qt::NoModifier);
void viewDragTo(MainWindow* window, QPointF scenePos);
void viewReleaseAt(MainWindow* window, QPointF scenePos);
// The pointer moved to p as a hand moves it, after the press's dead time;
// then a left click there; then a click and a second press as a double click.
void viewMoveTo(MainWindow* window, QPointF scenePos);
void viewClickAt(MainWindow* window, QPointF scenePos);
void viewDoubleClickAt(MainWindow* window, QPointF scenePos);
// A left-button drag on the plan view: pressed at the path's first point,
// dragged through the others and let go at its last.
void viewDragPath(MainWindow* window, const QList<QPointF>& path);

// A move of the pointer while the press's dead time still runs (sendSceneMouse
// sends moves as after it).
bool sendSceneMoveRightAfterPress(QGraphicsScene* scene, QPointF p, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers mods = Qt::NoModifier);

// A window drawing with every snap, tracking and the grid off, so the
// test's points stay as given, and an empty, unmodified history.
void quietDrawingWindow(Documento& window);

// The window shown, active and quiet, one scene unit a pixel round
// (400, 360), with the plan camera out of the way; whether it came up.
bool showQuietWindow(MainWindow& window);

// The shown window with the document file read into it, then as quiet and
// placed as showQuietWindow leaves it; whether the read succeeded and the
// window came back up.
bool openQuietly(MainWindow& window, const QString& file);

// The widgets round view brought forward (pages, docks), so that it shows.
void bringForward(QWidget* view);

// The plan view halved in scale until area shows whole, centred on it;
// whether it does.
bool showAreaInView(MainWindow& window, const QRectF& area);

// The window at 1280 x 800, shown and quiet, the sheet's origin in the middle
// of the view and a drawn element left unselected; whether it came up.
bool showQuietSheet(MainWindow& window);
