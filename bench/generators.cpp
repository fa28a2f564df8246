// The generator dialogs as the user meets them: a drawing written to a file
// and opened, the whole working area in view; the dialog opened from its
// menu, its fields filled and OK pressed, timed until the plan has painted,
// then its one undo step undone and redone. Roof tiles giving 10^3, 10^4
// and 10^5 elements, grouped into one object and not; the extrusion of
// 1,000 selected rectangles spread over the area, and of one profile of
// 10,000 points; the spiral stair of 16, 160 and 1,000 treads, grouped and
// not, with the point count of its handrail. The reference is the same dialog accepted with nothing to
// build (the empty floor); the time per element, the ratio to the reference
// and the growth exponent are printed. The timber floor of 10^3, 10^4 and
// 10^5 members over 50 x 50 m, in both layouts, grouped as the dialog
// starts; the rotation of an object of one mesh of 10^4 and 10^5 points
// about X, beside the same dialog turning by 0 degrees. SuperRot of a
// closed 40-point circle in 20, 200 and 1,000 parts over -360 to 360
// degrees (41 rows of 81 points up to 2,001 rows), with the time per grid
// point; SuperRailing with vertical bar spacings giving 10^2, 10^3 and 10^4
// members, with the time per member. SuperPipe of a closed 40-point section
// along roofs of 10, 100 and 1,000 vertices, and Super2Dto3D lying flat of
// 1,000 and 10,000 selected polylines, with the time per mesh point.
// The hip roof drawn on outlines of 10, 100 and 400 vertices (a regular
// polygon, finished as the polygon tool finishes it in the hip-roof mode),
// on an empty floor and on one of many walls, against the rectangle's roof;
// the pitch method is cubic in the vertices, the floor must not count.
// "Genera muri su selezione" over 100 and 1,000 selected rectangles beside
// a floor of 100,000 walls (BENCH_MURI to change it) and on an empty one,
// with the time per wall piece. BENCH_SOLO_TETTI runs these two alone.
//
//   bench_generators [runs]   (default 3)

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>
#include <QUndoStack>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "Dialog/costruttorefloor.h"
#include "Dialog/dialogestrusione.h"
#include "Dialog/dialogfloorandroof.h"
#include "Dialog/dialogobjrot.h"
#include "Dialog/dialogrooftiles.h"
#include "Dialog/dialogspiralstair.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/rigagridqobject.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/utilitymesh.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scene/tgenerapadiglione.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"

namespace {

// Fills the next generator dialog shown and presses its OK.
class AnswerGenerator : public QObject
{
public:
    // Run on the dialog before OK is pressed. An empty function is allowed and leaves the fields
    // as the dialog starts them; SuperPipe is timed that way.
    std::function<void(QDialog*)> fill;

protected:
    // Installed on the application, so it sees the events of every object. It acts when a
    // generator dialog or the rotation dialog is shown, and returns false in every case so that
    // the event still reaches its receiver.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* d = qobject_cast<QDialog*>(watched);
        // For an object that is no dialog d is null, and qobject_cast of null gives null, so such
        // objects leave here too.
        if (event->type() != QEvent::Show || !(qobject_cast<DialogGeneratore*>(d) || qobject_cast<DialogObjRot*>(d)))
            return false;
        // Deferred to the next turn of the event loop, so the dialog finishes showing before it is
        // filled and accepted. With d as the context, Qt drops the call if the dialog is destroyed
        // first. fill is read when the timer fires, so it must stay set until then.
        QTimer::singleShot(0, d, [this, d] {
            if (fill)
                fill(d);
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        });
        return false;
    }
};

void setText(QDialog* d, const char* name, const QString& text)
{
    // The field must exist in the dialog under this object name; the result of the search is used
    // as it comes.
    d->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
}

void setBox(QDialog* d, const char* name, bool on)
{
    // Clicked as the user does: the roof tiles take a switch when it is clicked.
    auto* box = d->findChild<QCheckBox*>(QLatin1String(name));
    // A click toggles the box, so it is given only when the state differs; clicking a box already
    // right would turn it wrong.
    if (box->isChecked() != on)
        box->click();
}

// rectangles closed 100 x 50 outlines over the working area, or one open
// profile of points points; nothing with both 0.
bool writeDrawing(const QString& path, int rectangles, int points, bool circle = false)
{
    // The three kinds of content are independent: main() asks for one at a time, and with none of
    // them it saves the empty floor that the reference runs open.
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    const QRectF area = w.gPOG.areaLavoro;
    // Columns of a square grid that holds them all: 1,000 rectangles give ceil(31.6) = 32, and the
    // last one, i = 999, falls in column 7 of row 31. The lower bound of 1 keeps the divisor from
    // being zero.
    const int side = std::max(1, int(std::ceil(std::sqrt(double(rectangles)))));
    for (int i = 0; i < rectangles; ++i) {
        const QPointF at(area.left() + area.width() * (i % side) / side,
                         area.top() + area.height() * (i / side) / side);
        auto* p = new CTipoSolSpezRec(floor, &w);
        p->setPolygon(QPolygonF({at, at + QPointF(100, 0), at + QPointF(100, -50), at + QPointF(0, -50)}));
        // One height per vertex, so the vector has to match the polygon's four points. Position
        // and bounds are brought up to date after both are set.
        p->mz = QVector<qreal>(4, 0);
        p->aggiornaPos();
    }
    if (points > 0) {
        QPolygonF wave;
        // x runs over the width of the area while y swings between -150 and -50. A full wave takes
        // about 314 points, so 10,000 points make nearly 32 waves.
        for (int k = 0; k < points; ++k)
            wave << QPointF(area.left() + area.width() * k / points, -100 - 50 * std::sin(k / 50.0));
        auto* p = new CTipoSolSpezRec(floor, &w);
        // Marked open: the profile is a line, and its last point is not joined to the first.
        p->setChiuso(false);
        p->setPolygon(wave);
        p->mz = QVector<qreal>(points, 0);
        p->aggiornaPos();
    }
    if (circle) {
        // The outline of a circle of 100 cm, 200 cm from the axis.
        QPolygonF ring;
        // 40 steps of 9 degrees. k stops at 39, so the starting point (300, -200) is not repeated
        // at the end; k = 10 gives (200, -300).
        for (int k = 0; k < 40; ++k)
            ring << QPointF(200 + 100 * std::cos(k * M_PI / 20), -200 - 100 * std::sin(k * M_PI / 20));
        auto* p = new CTipoSolSpezRec(floor, &w);
        p->setPolygon(ring);
        p->mz = QVector<qreal>(40, 0);
        p->aggiornaPos();
    }
    return CSerialize::saveGraphics(path, &w);
}

// One object holding one grid mesh of rows x columns points over the
// working area.
bool writeMeshObject(const QString& path, int rows, int columns)
{
    // Writes the drawing for the rotation: a single mesh with a waving height, put into an object
    // and saved.
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    const QRectF area = w.gPOG.areaLavoro;
    auto* mesh = new CTipoMeshRec(floor, &w, kGridMesh);
    UtilityMesh::initMesh(mesh, 0, columns, rows, columns);
    // Dividing by columns - 1 and rows - 1 puts the last column and row exactly on the area's far
    // edges, so both numbers must be at least 2. setElementMesh takes the column before the row,
    // the reverse of the loops.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            UtilityMesh::setElementMesh(mesh, c, r,
                                        QPointF(area.left() + area.width() * c / (columns - 1),
                                                area.top() + area.height() * r / (rows - 1)),
                                        100 * std::sin(r / 7.0) * std::cos(c / 9.0));
    mesh->aggiornaPos();
    // Closed after all the points are in place and the position is updated.
    UtilityMesh::closeMesh(mesh, false);
    // The mesh goes into the object as its only member. No object means nothing to rotate, so the
    // drawing is not written and the caller stops.
    CTipoObjRec* object = CTipoObjRec::createObjFromList(&w, {mesh}, floor, true);
    if (!object)
        return false;
    object->setSelectableMovable();
    return CSerialize::saveGraphics(path, &w);
}

// A roof of roofVertices round a circle of 20 m with a closed 40-point
// section of 10 cm round the origin, or polylines open three-vertex
// polylines over the working area.
bool writeSweep(const QString& path, int roofVertices, int polylines)
{
    // Writes the input of one sweep dialog. main() passes either roof vertices or polylines and 0
    // for the other, so a file holds a roof with its section or polylines alone.
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    if (roofVertices > 0) {
        QPolygonF outline;
        // Equal angles round the origin, with y negated as in the section below, so both outlines
        // run the same way round. With 10 vertices the step is 36 degrees.
        for (int k = 0; k < roofVertices; ++k)
            outline << QPointF(2000 * std::cos(2 * M_PI * k / roofVertices), -2000 * std::sin(2 * M_PI * k / roofVertices));
        auto* roof = new CTipoSolSpezRec(floor, &w);
        roof->setPolygon(outline);
        roof->mz = QVector<qreal>(roofVertices, 0);
        // The type is what sets the roof apart from the section, which is otherwise the same kind
        // of element and keeps its default type.
        roof->setTipo3D(tetto);
        roof->aggiornaPos();
        QPolygonF ring;
        for (int k = 0; k < 40; ++k)
            ring << QPointF(10 * std::cos(k * M_PI / 20), -10 * std::sin(k * M_PI / 20));
        auto* section = new CTipoSolSpezRec(floor, &w);
        section->setPolygon(ring);
        section->mz = QVector<qreal>(40, 0);
        section->aggiornaPos();
    }
    const QRectF area = w.gPOG.areaLavoro;
    // The same square grid as in writeDrawing(): 10,000 polylines stand in 100 columns and 100
    // rows.
    const int side = std::max(1, int(std::ceil(std::sqrt(double(polylines)))));
    for (int i = 0; i < polylines; ++i) {
        const QPointF at(area.left() + area.width() * (i % side) / side,
                         area.top() + area.height() * (i / side) / side);
        auto* p = new CTipoSolSpezRec(floor, &w);
        p->setChiuso(false);
        // Three points joined by two sides, 100 along and 50 up, left open; mz gets three heights
        // to match.
        p->setPolygon(QPolygonF({at, at + QPointF(100, 0), at + QPointF(100, -50)}));
        p->mz = QVector<qreal>(3, 0);
        p->aggiornaPos();
    }
    return CSerialize::saveGraphics(path, &w);
}

// Gives a window with the drawing loaded, the whole area in view and no paint pending, or null
// when the file cannot be loaded. Every timed run gets its own window, so no run inherits the
// items or the undo steps of the one before.
std::unique_ptr<MainWindow> openDrawing(const QString& path)
{
    auto w = std::make_unique<MainWindow>();
    w->resize(1600, 1000);
    w->show();
    // The window reaches its real size before the view is fitted, since fitInView computes the
    // scale from the viewport as it is at that moment.
    settle();
    if (!w->loadFile(path))
        return nullptr;
    w->view()->fitInView(w->gPOG.areaLavoro, Qt::KeepAspectRatio);
    // The first paint of the loaded drawing is finished here and so stays out of the first timing.
    untilPainted(w->view()->viewport());
    return w;
}

// Selects the elements standing directly on the current floor; the members of an object are not
// visited. runCase() uses it for the commands that work on a selection, and on an empty floor it
// selects nothing.
void selectAll(MainWindow& w)
{
    // On only while the selection is made and off again after it, so the timed command runs with
    // it off.
    w.selezionaTutto = true;
    for (QGraphicsItem* item : w.currentLayer()->childItems()) {
        if (auto* e = dynamic_cast<CTipiElementi*>(item)) {
            // Makes the element selectable first, as Qt ignores setSelected(true) on an item that
            // is not.
            e->setSelectableMovable();
            item->setSelected(true);
        }
    }
    w.selezionaTutto = false;
}

// Results of one case over its runs. The three lists gain one time per run and feed the medians,
// whereas the counts are those of the last run.
struct Figures
{
    std::vector<double> ms, undo, redo;
    // What the build left on the floor, objects opened; the most points of
    // a mesh of 9 rows (the stair's handrail).
    int elements = 0;
    int handrail = 0;
    // Every grid point of the meshes.
    int gridPoints = 0;
};

// Adds what stands under parent to the figures. It only adds, so the caller sets the counts to
// zero first. Objects are opened by calling itself and are not counted themselves, so a grouped
// build and an ungrouped one of the same parts give the same number.
void count(QGraphicsItem* parent, Figures& f)
{
    for (QGraphicsItem* item : parent->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(item);
        // Elements marked deleted or hidden may still be children of the floor, and they are no
        // part of what the build shows.
        if (!e || e->deleted() || !item->isVisible())
            continue;
        if (qgraphicsitem_cast<CTipoObjRec*>(item)) {
            count(item, f);
            continue;
        }
        // The object's own name and marks aside.
        if (!qgraphicsitem_cast<CTipoSolSpezRec*>(item) && !qgraphicsitem_cast<CTipoMeshRec*>(item)
            && !qgraphicsitem_cast<CTipoMurRec*>(item))
            continue;
        ++f.elements;
        // Sums the points of all rows instead of multiplying rows by columns, so rows of different
        // lengths are counted right.
        if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
            for (const RigaGridQObject* row : qAsConst(mesh->m_rigaGrid))
                f.gridPoints += row->poly.size();
        // Nine rows mark the handrail. Its points are nine times those of the first row, so rows
        // of 50 points give 450; the largest wins if several meshes have nine rows.
        if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
            if (mesh->m_rigaGrid.size() == 9)
                f.handrail = std::max(f.handrail, 9 * int(mesh->m_rigaGrid.at(0)->poly.size()));
    }
}

// One thing to build and how to ask for it. A case names its command in action, or leaves that
// empty and lets roof choose between the roof tiles and the extrusion.
struct Case
{
    QString name;
    // runCase() only asks whether this is above 0: then the command must leave exactly one undo
    // step, otherwise none. Cases whose real number is not known beforehand pass 1. The extrusion
    // loop also divides its time by it.
    int elements = 0; // what it builds
    // Read by the extrusion loop, where a nonzero value chooses the drawing of rectangles over
    // that of the profile.
    int rectangles = 0;
    int points = 0;
    // False makes runCase() select the whole floor before the command. It keeps that effect when
    // action names another command, which is why SuperRot, SuperPipe and Super2Dto3D pass false.
    bool roof = true;
    std::function<void(QDialog*)> fill;
    // The menu command, when neither the roof tiles nor the extrusion.
    QString action = QString();
};

// One run of the case in a window of its own: the build, its undo, its redo.
bool runCase(const QString& file, const Case& c, AnswerGenerator& answer, Figures& f)
{
    // Returns whether the undo stack came out as expected. The times are stored before that is
    // known, so a wrong result is still printed, with a mark beside it.
    std::unique_ptr<MainWindow> w = openDrawing(file);
    if (!w)
        return false;
    if (!c.roof)
        selectAll(*w);
    // Set before the trigger, because the dialog opens, is filled and is accepted while the
    // trigger runs.
    answer.fill = c.fill;
    QWidget* viewport = w->view()->viewport();
    // A named action wins; without one, roof true gives the tiles and false the extrusion.
    const QString name = !c.action.isEmpty() ? c.action
                         : c.roof           ? QStringLiteral("actionRoofTiles")
                                            : QStringLiteral("actionEstrusione");
    QAction* action = w->findChild<QAction*>(name);
    // The figure spans the whole wait: opening the dialog, filling it, the build and the paint
    // after it.
    f.ms.push_back(timed(viewport, [&] { action->trigger(); }));
    // Read before undo and redo. The window is new and its stack is expected to start empty, so
    // the count is the number of steps this command pushed: 1 for a build, 0 for a dialog accepted
    // with nothing to do.
    const bool built = w->undoStack->count() == (c.elements > 0 ? 1 : 0);
    // Back to zero because count() adds and the same Figures goes through all the runs; without it
    // three runs would report three times the elements.
    f.elements = 0;
    f.handrail = 0;
    f.gridPoints = 0;
    // Counted between the build and its undo, while the new elements are still shown, and outside
    // the timed steps.
    count(w->currentLayer(), f);
    f.undo.push_back(timed(viewport, [&] { w->undoStack->undo(); }));
    f.redo.push_back(timed(viewport, [&] { w->undoStack->redo(); }));
    return built;
}


// walls axes of 300 cm in rows over the working area, clear of the strip
// along its top where the benches draw.
bool writeWalls(const QString& path, int walls)
{
    // Writes the crowded floor beside which the roofs and the traced walls are timed. 100,000
    // walls stand in ceil(316.2) = 317 columns.
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    const QRectF area = w.gPOG.areaLavoro;
    const int side = std::max(1, int(std::ceil(std::sqrt(double(walls)))));
    const double dx = area.width() / side;
    // The top 3,000 of the area are left out of the rows. The roof outlines and the rectangles are
    // drawn inside that strip, so they do not touch these walls.
    const double dy = (area.height() - 3000) / side;
    for (int i = 0; i < walls; ++i) {
        const QPointF at(area.left() + dx * (i % side), area.top() + 3000 + dy * (i / side));
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setPos(at);
        // 300 long, or four fifths of the column step where that is shorter, so a wall ends before
        // the next one in its row begins.
        wall->setAxe(QPointF(0, 0), QPointF(std::min(300.0, 0.8 * dx), 0));
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    }
    return CSerialize::saveGraphics(path, &w);
}

// A closed regular outline of n vertices, 20 m across, in the top strip.
QPolygonF regularOutline(const QRectF& area, int n)
{
    QPolygonF outline;
    // With a radius of 1,000 the outline reaches from 500 to 2,500 below the top edge, inside the
    // 3,000 that writeWalls() leaves free.
    const QPointF c(area.left() + 2500, area.top() + 1500);
    for (int k = 0; k < n; ++k)
        outline << c + QPointF(1000 * std::cos(2 * M_PI * k / n), 1000 * std::sin(2 * M_PI * k / n));
    return outline;
}

// The roof as the scene makes it when the outline is finished, timed with
// the repaint; its undo and redo.
bool runHipRoof(const QString& file, int vertices, Figures& f)
{
    // Measures the roof without the mouse: the outline is made here, untimed, and the generator is
    // called on it directly. Returns whether the roof was built in exactly one undo step.
    std::unique_ptr<MainWindow> w = openDrawing(file);
    if (!w)
        return false;
    // Emptied so that the count read after the build covers the build alone.
    w->undoStack->clear();
    CTipoLucRec* floor = w->currentLayer();
    // A QPolygonF made from a rectangle has five points, the first repeated at the end. mid(0, 4)
    // leaves the four corners, so there is no side of zero length.
    const QPolygonF points = vertices == 4
                                 ? QPolygonF(QRectF(w->gPOG.areaLavoro.left() + 1500, w->gPOG.areaLavoro.top() + 1000,
                                                    2000, 1200))
                                       .mid(0, 4)
                                 : regularOutline(w->gPOG.areaLavoro, vertices);
    auto* outline = new CTipoSolSpezRec(w->defaultPolygon(), floor);
    outline->setMyDocument(w.get());
    outline->setPolygon(points);
    // Sized from the polygon itself, so that every vertex has its height with 4 corners as with
    // 400.
    outline->mz = QVector<qreal>(points.size(), 0);
    outline->setSelectableMovable();
    outline->updateSelectionPolygon();
    QWidget* viewport = w->view()->viewport();
    // The outline is painted before the clock starts; only the roof's own repaint enters the
    // figure.
    untilPainted(viewport);
    bool built = false;
    f.ms.push_back(timed(viewport, [&] {
        TGeneraPadiglione generatore(w.get());
        // The slope is kept as a percentage and passed as a ratio: 30 becomes 0.3.
        built = generatore.Main(outline, w->defaultPolygon()->pendenzaSol / 100);
    }));
    built = built && w->undoStack->count() == 1;
    f.elements = 0;
    // A pitch is a polygon of roof type on the floor that is not marked deleted. They are counted
    // before the undo below takes the roof away.
    for (QGraphicsItem* item : floor->childItems()) {
        auto* pitch = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        f.elements += pitch && !pitch->deleted() && pitch->tipo3D() == tetto ? 1 : 0;
    }
    f.undo.push_back(timed(viewport, [&] { w->undoStack->undo(); }));
    f.redo.push_back(timed(viewport, [&] { w->undoStack->redo(); }));
    return built;
}

// rectangles selected 200 x 100 outlines in the top strip, the walls traced
// on them from the menu.
bool runWallsOnSelection(const QString& file, int rectangles, Figures& f)
{
    // Draws and selects the rectangles in an opened drawing, then times the menu command on them.
    // Returns whether the command left exactly one undo step.
    std::unique_ptr<MainWindow> w = openDrawing(file);
    if (!w)
        return false;
    CTipoLucRec* floor = w->currentLayer();
    const QRectF area = w->gPOG.areaLavoro;
    const int side = std::max(1, int(std::ceil(std::sqrt(double(rectangles)))));
    const double dx = area.width() / side;
    // The rectangles keep to the top 2,500, clear of the rows of writeWalls(). 100 of them stand
    // in 10 rows 250 apart and can be 100 high; 1,000 stand in 32 rows about 78 apart.
    const double dy = 2500.0 / side;
    QList<QGraphicsItem*> shapes;
    for (int i = 0; i < rectangles; ++i) {
        const QPointF at(area.left() + dx * (i % side), area.top() + dy * (i / side));
        auto* p = new CTipoSolSpezRec(w->defaultPolygon(), floor);
        p->setMyDocument(w.get());
        // Each side is capped at 0.6 of the grid step so that neighbours stay apart. With 32 rows
        // the height becomes 0.6 x 78.1, about 47, instead of 100.
        p->setPolygon(QPolygonF({at, at + QPointF(std::min(200.0, 0.6 * dx), 0),
                                 at + QPointF(std::min(200.0, 0.6 * dx), std::min(100.0, 0.6 * dy)),
                                 at + QPointF(0, std::min(100.0, 0.6 * dy))}));
        p->mz = QVector<qreal>(4, 0);
        p->setChiuso(true);
        p->setSelectableMovable();
        p->updateSelectionPolygon();
        shapes << p;
    }
    w->selezionaTutto = true;
    // The shapes are selected from their own list, so walls already on the floor stay out of the
    // selection.
    for (QGraphicsItem* item : qAsConst(shapes))
        item->setSelected(true);
    w->selezionaTutto = false;
    // Emptied after the drawing and selecting, so that the count below shows the steps of the
    // command alone.
    w->undoStack->clear();
    QWidget* viewport = w->view()->viewport();
    untilPainted(viewport);
    // The walls already loaded are counted first, and only the increase is reported. On the
    // crowded file this is the difference between two numbers of about 100,000.
    int wallsBefore = 0;
    for (QGraphicsItem* item : floor->childItems())
        wallsBefore += qgraphicsitem_cast<CTipoMurRec*>(item) ? 1 : 0;
    QAction* action = w->findChild<QAction*>(QStringLiteral("actionGenera_muri_su_selezione"));
    f.ms.push_back(timed(viewport, [&] { action->trigger(); }));
    const bool built = w->undoStack->count() == 1;
    int walls = 0;
    for (QGraphicsItem* item : floor->childItems()) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item);
        // A wall marked deleted stays a child of the floor but is no result, so it is left out.
        walls += wall && !wall->deleted() ? 1 : 0;
    }
    f.elements = walls - wallsBefore;
    f.undo.push_back(timed(viewport, [&] { w->undoStack->undo(); }));
    f.redo.push_back(timed(viewport, [&] { w->undoStack->redo(); }));
    return built;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    // Three runs unless an argument is given; zero or text that is no number becomes 1, so the
    // medians always have a value.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);
    AnswerMessages messages;
    // Both filters are installed on the application for the whole of main(). This one is there for
    // messages, the next for the generator dialogs, whose answers change from case to case.
    app.installEventFilter(&messages);
    AnswerGenerator answer;
    app.installEventFilter(&answer);

    // Rows of 99 upper tiles and one slab; the pitch one centimetre past
    // the last full row, too little for a last one.
    const double S = 30 * std::cos(18 * M_PI / 180);
    // Makes the function that fills the dialog for a number of rows. The pitch length for 10 rows
    // is 10 x 28.53 + 1 = 286.32. The values are captured by copy, since the function is called
    // later, from inside the dialog's event loop.
    const auto roof = [S](int rows, bool grouped) {
        return [=](QDialog* d) {
            setText(d, "lineEdit_lunghezzagronda", QStringLiteral("4000"));
            setText(d, "lineEdit_lunghezzafalda", QString::number(rows * S + 1, 'f', 6));
            setBox(d, "checkBox_raggruppa", grouped);
        };
    };
    // The profile is pulled out by 100 at a slope of 30, ungrouped so that its parts stand on the
    // floor one by one, and with the ends closed.
    const auto extrusion = [](QDialog* d) {
        setText(d, "lineEdit_profonditaestrusione", QStringLiteral("100"));
        setText(d, "lineEdit_pendenza", QStringLiteral("30"));
        setBox(d, "checkBox_raggruppa", false);
        setBox(d, "checkBox_chiusuraestremita", true);
    };
    // All three switches of the roof tiles off: the dialog is opened, filled and accepted as usual
    // but has nothing to make, which leaves the fixed cost that each build is compared with.
    const auto nothing = [](QDialog* d) {
        setBox(d, "checkBox_generategole", false);
        setBox(d, "checkBox_coppisuperiori", false);
        setBox(d, "checkBox_coppiinferiori", false);
    };

    // Rows of 100 elements each, so 10^3, 10^4 and 10^5 elements; BENCH_ROWS replaces the whole
    // list with one number.
    std::vector<int> rowsList{10, 100, 1000};
    if (qEnvironmentVariableIsSet("BENCH_ROWS"))
        rowsList = {qEnvironmentVariableIntValue("BENCH_ROWS")};
    QTemporaryDir dir;
    const QString empty = dir.filePath(QStringLiteral("vuoto.vltc"));
    const QString rects = dir.filePath(QStringLiteral("rettangoli.vltc"));
    const QString profile = dir.filePath(QStringLiteral("profilo.vltc"));
    // The drawings are written once and opened anew for every run, so writing them is in no
    // figure.
    if (!writeDrawing(empty, 0, 0) || !writeDrawing(rects, 1000, 0) || !writeDrawing(profile, 0, 10000)) {
        out << "drawings not written\n";
        return 1;
    }

    // The hip roof and the walls on the selection (BENCH_SOLO_TETTI: these
    // alone).
    const auto hipRoofAndWalls = [&]() -> int {
        // The hip roof: the rectangle's roof is the reference.
        const int manyWalls =
            qEnvironmentVariableIsSet("BENCH_MURI") ? qEnvironmentVariableIntValue("BENCH_MURI") : 100000;
        const QString wallsFile = dir.filePath(QStringLiteral("muri-%1.vltc").arg(manyWalls));
        // The walls are written inside this step, so a run that stops earlier does not pay for
        // them. A nonzero return tells main() to end with a failure.
        if (!writeWalls(wallsFile, manyWalls)) {
            out << "walls not written\n";
            return 1;
        }
        {
            Figures reference;
            // Only the times of the reference are used; whether it built in one step is not looked
            // at.
            for (int r = 0; r < runs; ++r)
                runHipRoof(empty, 4, reference);
            const double href = median(reference.ms);
            out << QStringLiteral("Tetto a padiglione\nreference, the rectangle's roof on an empty floor: %1 ms\n")
                       .arg(href, 0, 'f', 1);
            // The same outlines on both floors. If the walls cost nothing, the two sets of figures
            // agree.
            for (const auto& floorCase : {std::make_pair(QStringLiteral("empty floor"), empty),
                                          std::make_pair(QStringLiteral("%1 walls").arg(manyWalls), wallsFile)}) {
                std::vector<std::pair<int, double>> points;
                for (int vertices : {10, 100, 400}) {
                    Figures f;
                    bool ok = true;
                    // The call stands before && so that it runs every time; with ok first, one
                    // failed run would skip the remaining ones and the median would rest on fewer
                    // times.
                    for (int r = 0; r < runs; ++r)
                        ok = runHipRoof(floorCase.second, vertices, f) && ok;
                    const double ms = median(f.ms);
                    points.push_back({vertices, ms});
                    out << QStringLiteral("  %1, %2 vertices, %3 pitches: build %4 ms (%5x reference), undo %6 ms, "
                                          "redo %7 ms%8\n")
                               .arg(floorCase.first)
                               .arg(vertices)
                               .arg(f.elements)
                               .arg(ms, 0, 'f', 1)
                               .arg(ms / href, 0, 'f', 1)
                               .arg(median(f.undo), 0, 'f', 1)
                               .arg(median(f.redo), 0, 'f', 1)
                               .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
                    out.flush();
                }
                // Slope between the first and last points on a logarithmic scale. From 10 to 400
                // vertices the size grows 40 times, so a time 1,600 times longer gives 2 and one
                // 64,000 times longer gives 3.
                const double exponent = std::log(points.back().second / points.front().second)
                                        / std::log(double(points.back().first) / points.front().first);
                out << QStringLiteral("  growth exponent %1 (time against vertices)\n").arg(exponent, 0, 'f', 2);
            }
        }
        out.flush();

        // Walls on the selection: each count of rectangles on an empty floor
        // is the reference of the same count beside the walls; the figure is
        // the time per wall piece.
        out << QStringLiteral("Genera muri su selezione\n");
        for (int rectangles : {100, 1000}) {
            Figures reference;
            for (int r = 0; r < runs; ++r)
                runWallsOnSelection(empty, rectangles, reference);
            const double wref = median(reference.ms);
            // At least 1 as the divisor, so a run that made no wall prints a number instead of
            // dividing by zero.
            const double perRef = wref / std::max(1, reference.elements);
            Figures f;
            bool ok = true;
            for (int r = 0; r < runs; ++r)
                ok = runWallsOnSelection(wallsFile, rectangles, f) && ok;
            const double ms = median(f.ms);
            // Time per wall made, not per rectangle. The ratio printed beside it compares two
            // times per wall, so it stays fair if the two floors yield different numbers of walls;
            // 1 means the walls nearby add nothing.
            const double per = ms / std::max(1, f.elements);
            out << QStringLiteral("  %1 rectangles, %2 walls made: empty floor %3 ms (%4 ms/wall); beside %5 walls "
                                  "%6 ms (%7 ms/wall, %8x the empty floor), undo %9 ms, redo %10 ms%11\n")
                       .arg(rectangles)
                       .arg(f.elements)
                       .arg(wref, 0, 'f', 1)
                       .arg(perRef, 0, 'f', 3)
                       .arg(manyWalls)
                       .arg(ms, 0, 'f', 1)
                       .arg(per, 0, 'f', 3)
                       .arg(per / perRef, 0, 'f', 2)
                       .arg(median(f.undo), 0, 'f', 1)
                       .arg(median(f.redo), 0, 'f', 1)
                       .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
            out.flush();
        }
        return 0;
    };
    if (qEnvironmentVariableIsSet("BENCH_SOLO_TETTI")) {
        // Taken before the other generators are timed, so this mode needs only the small drawings
        // written above and the walls.
        const int rc = hipRoofAndWalls();
        home.leaveNow();
        return rc;
    }

    // Used again further down: the roof tiles, the extrusion, the spiral stair and the railing are
    // all printed as multiples of this one time, while the other dialogs have references of their
    // own.
    Figures reference;
    for (int r = 0; r < runs; ++r)
        runCase(empty, {QStringLiteral("empty"), 0, 0, 0, true, nothing}, answer, reference);
    const double ref = median(reference.ms);
    out << QStringLiteral("reference, RoofTiles building nothing: %1 ms\n").arg(ref, 0, 'f', 1);

    for (bool grouped : {false, true}) {
        out << QStringLiteral("RoofTiles%1\n").arg(grouped ? QStringLiteral(", grouped") : QString());
        std::vector<std::pair<int, double>> points;
        for (int rows : rowsList) {
            // A row is 99 upper tiles and one slab, so 10 rows are 1,000 elements.
            const int n = rows * 100;
            Figures f;
            bool ok = true;
            for (int r = 0; r < runs; ++r)
                ok = runCase(empty, {QString(), n, 0, 0, true, roof(rows, grouped)}, answer, f) && ok;
            const double ms = median(f.ms);
            points.push_back({n, ms});
            out << QStringLiteral("  %1 elements: build %2 ms (%3 us/element, %4x reference), undo %5 ms, redo %6 ms%7\n")
                       .arg(n)
                       .arg(ms, 0, 'f', 1)
                       .arg(1000 * ms / n, 0, 'f', 2)
                       .arg(ms / ref, 0, 'f', 1)
                       .arg(median(f.undo), 0, 'f', 1)
                       .arg(median(f.redo), 0, 'f', 1)
                       .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
            out.flush();
        }
        out.flush();
        // From the first and last sizes: between 10^3 and 10^5 elements, a time 100 times longer
        // gives an exponent of 1.
        const double exponent = std::log(points.back().second / points.front().second)
                                / std::log(double(points.back().first) / points.front().first);
        out << QStringLiteral("  growth exponent %1\n").arg(exponent, 0, 'f', 2);
    }

    // The 1,000 rectangles are entered as 3,000 elements, three for each. The profile is entered
    // as one, so its time per element is the time of the whole build.
    for (const Case& c : {Case{QStringLiteral("1,000 rectangles"), 3000, 1000, 0, false, extrusion},
                          Case{QStringLiteral("one profile of 10,000 points"), 1, 0, 10000, false, extrusion}}) {
        Figures f;
        bool ok = true;
        for (int r = 0; r < runs; ++r)
            ok = runCase(c.rectangles ? rects : profile, c, answer, f) && ok;
        const double ms = median(f.ms);
        out << QStringLiteral("Estrusione of %1: build %2 ms (%3 us/element, %4x reference), undo %5 ms, redo %6 ms%7\n")
                   .arg(c.name)
                   .arg(ms, 0, 'f', 1)
                   .arg(1000 * ms / c.elements, 0, 'f', 2)
                   .arg(ms / ref, 0, 'f', 1)
                   .arg(median(f.undo), 0, 'f', 1)
                   .arg(median(f.redo), 0, 'f', 1)
                   .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
    }
    out.flush();

    // The timber floor over 50 x 50 m: rafters, boards and beams in the
    // shares of a real one, their spacings giving about n members.
    const double L = 5000;
    // Makes the function that fills the timber dialog for about n members. The dialog takes
    // spacings, so each share of n is turned into L divided by the number wanted: for n = 1,000
    // unturned, 450 rafters give 11.11 and 33.3 beams give 150.
    const auto timber = [L](int n, bool turned, bool any) {
        return [=](QDialog* d) {
            setText(d, "lineEdit_larghezza", QString::number(L));
            setText(d, "lineEdit_lunghezza", QString::number(L));
            setText(d, "lineEdit_angolo", QStringLiteral("20"));
            // Turning the layout changes the shares: for n = 1,000 it asks for 100 rafters and 300
            // boards, spacings of 50 and 16.67, in place of 450 of each. The beams keep theirs.
            const double rafters = turned ? n * 0.1 : n * 0.45;
            const double boards = turned ? n * 0.3 : n * 0.45;
            const double beams = n * 0.1 / 3;
            setText(d, "lineEdit_interassetravicelli", QString::number(L / rafters, 'g', 12));
            setText(d, "lineEdit_interassesuperiori", QString::number(L / boards, 'g', 12));
            setText(d, "lineEdit_interasssetravi", QString::number(L / beams, 'g', 12));
            // With any false the three heights are set to 0, which is how the reference accepts
            // this dialog with nothing to build. Otherwise the dialog's own heights stand.
            for (const char* height : {"lineEdit_altezzatravicelli", "lineEdit_altezzasuperiori", "lineEdit_altezzatravi"})
                if (!any)
                    setText(d, height, QStringLiteral("0"));
            setBox(d, "checkBox_ruota90", turned);
            setBox(d, "checkBox_raggruppaoggetto", true);
        };
    };
    // This dialog has its own reference: the same fields filled in and the same spacings as for
    // 1,000 members, but no member with a height.
    Figures timberRef;
    for (int r = 0; r < runs; ++r)
        runCase(empty, {QString(), 0, 0, 0, true, timber(1000, false, false), QStringLiteral("actionFloorAndRoof")},
                answer, timberRef);
    const double tref = median(timberRef.ms);
    out << QStringLiteral("reference, FloorAndRoof building nothing: %1 ms\n").arg(tref, 0, 'f', 1);
    std::vector<int> membersList{1000, 10000, 100000};
    if (qEnvironmentVariableIsSet("BENCH_MEMBERS"))
        membersList = {qEnvironmentVariableIntValue("BENCH_MEMBERS")};
    for (bool turned : {false, true}) {
        out << QStringLiteral("FloorAndRoof, %1\n").arg(turned ? QStringLiteral("CreaFloor90") : QStringLiteral("CreaFloor"));
        std::vector<std::pair<int, double>> points;
        for (int n : membersList) {
            Figures f;
            bool ok = true;
            for (int r = 0; r < runs; ++r)
                ok = runCase(empty, {QString(), 1, 0, 0, true, timber(n, turned, true), QStringLiteral("actionFloorAndRoof")},
                             answer, f)
                     && ok;
            const double ms = median(f.ms);
            points.push_back({n, ms});
            out << QStringLiteral("  %1 members: build %2 ms (%3 us/member, %4x reference), undo %5 ms, redo %6 ms%7\n")
                       .arg(n)
                       .arg(ms, 0, 'f', 1)
                       .arg(1000 * ms / n, 0, 'f', 2)
                       .arg(ms / tref, 0, 'f', 1)
                       .arg(median(f.undo), 0, 'f', 1)
                       .arg(median(f.redo), 0, 'f', 1)
                       .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
            out.flush();
        }
        // BENCH_MEMBERS leaves a single size, and a slope needs two.
        if (points.size() > 1) {
            const double exponent = std::log(points.back().second / points.front().second)
                                    / std::log(double(points.back().first) / points.front().first);
            out << QStringLiteral("  growth exponent %1\n").arg(exponent, 0, 'f', 2);
        }
    }

    // ObjRot of one mesh object, selected as the user leaves it.
    const auto rotation = [](const QString& angle) {
        return [=](QDialog* d) { setText(d, "lineEdit_angolo", angle); };
    };
    // Selects the objects on the floor and nothing else, with the flag on only during the
    // selection, as in selectAll().
    const auto selectObject = [](MainWindow& w) {
        w.selezionaTutto = true;
        for (QGraphicsItem* item : w.currentLayer()->childItems())
            if (auto* object = qgraphicsitem_cast<CTipoObjRec*>(item)) {
                object->setSelectableMovable();
                object->setSelected(true);
            }
        w.selezionaTutto = false;
    };
    std::vector<std::pair<int, double>> turnedPoints;
    // With the 100 rows passed below, these columns give 10^4 and 10^5 points.
    for (int columns : {100, 1000}) {
        const int n = columns * 100;
        const QString file = dir.filePath(QStringLiteral("mesh%1.vltc").arg(n));
        if (!writeMeshObject(file, 100, columns)) {
            out << "mesh object not written\n";
            return 1;
        }
        Figures f, zero;
        bool ok = true;
        for (int r = 0; r < runs; ++r) {
            // Both angles are run on the same file, each in a fresh window, so the reference
            // carries the same mesh and differs only in the turn.
            for (const bool turn : {false, true}) {
                std::unique_ptr<MainWindow> w = openDrawing(file);
                if (!w)
                    return 1;
                selectObject(*w);
                answer.fill = rotation(turn ? QStringLiteral("30") : QStringLiteral("0"));
                QWidget* viewport = w->view()->viewport();
                QAction* action = w->findChild<QAction*>(QStringLiteral("actionObjRot"));
                (turn ? f : zero).ms.push_back(timed(viewport, [&] { action->trigger(); }));
                if (!turn)
                    continue;
                // Read before the undo and redo that follow, and checked for the turn by 30
                // degrees only.
                ok = w->undoStack->count() == 1 && ok;
                f.undo.push_back(timed(viewport, [&] { w->undoStack->undo(); }));
                f.redo.push_back(timed(viewport, [&] { w->undoStack->redo(); }));
            }
        }
        const double ms = median(f.ms);
        const double zref = median(zero.ms);
        turnedPoints.push_back({n, ms});
        out << QStringLiteral("ObjRot of %1 mesh points about X: %2 ms (%3 us/point), turning by 0: %4 ms (%5x), "
                              "undo %6 ms, redo %7 ms%8\n")
                   .arg(n)
                   .arg(ms, 0, 'f', 1)
                   .arg(1000 * ms / n, 0, 'f', 3)
                   .arg(zref, 0, 'f', 1)
                   .arg(ms / zref, 0, 'f', 1)
                   .arg(median(f.undo), 0, 'f', 1)
                   .arg(median(f.redo), 0, 'f', 1)
                   .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
        out.flush();
    }
    // From 10^4 to 10^5 points, so a time ten times longer gives exactly 1.
    const double exponent = std::log(turnedPoints.back().second / turnedPoints.front().second)
                            / std::log(double(turnedPoints.back().first) / turnedPoints.front().first);
    out << QStringLiteral("  growth exponent %1\n").arg(exponent, 0, 'f', 2);
    out.flush();

    // Only the number of treads and the grouping are set; all other fields keep what the dialog
    // starts with.
    const auto stair = [](int treads, bool grouped) {
        return [=](QDialog* d) {
            setText(d, "lineEdit_numeropedate", QString::number(treads));
            setBox(d, "checkBox_raggruppaoggetto", grouped);
        };
    };
    std::vector<int> treadsList{16, 160, 1000};
    if (qEnvironmentVariableIsSet("BENCH_TREADS"))
        treadsList = {qEnvironmentVariableIntValue("BENCH_TREADS")};
    for (bool grouped : {false, true}) {
        out << QStringLiteral("SpiralStair%1\n").arg(grouped ? QStringLiteral(", grouped") : QString());
        std::vector<std::pair<int, double>> points;
        for (int treads : treadsList) {
            Figures f;
            bool ok = true;
            for (int r = 0; r < runs; ++r)
                ok = runCase(empty, {QString(), 1, 0, 0, true, stair(treads, grouped), QStringLiteral("actionSpiralStair")},
                             answer, f)
                     && ok;
            const double ms = median(f.ms);
            // The elements are counted on the floor after the build, so the time per element and
            // the exponent rest on what was really made. The bound of 1 keeps an empty result from
            // dividing by zero.
            const int n = std::max(1, f.elements);
            points.push_back({n, ms});
            out << QStringLiteral("  %1 treads, %2 elements, handrail of %3 points: build %4 ms (%5 us/element, %6x "
                                  "reference), undo %7 ms, redo %8 ms%9\n")
                       .arg(treads)
                       .arg(f.elements)
                       .arg(f.handrail)
                       .arg(ms, 0, 'f', 1)
                       .arg(1000 * ms / n, 0, 'f', 2)
                       .arg(ms / ref, 0, 'f', 1)
                       .arg(median(f.undo), 0, 'f', 1)
                       .arg(median(f.redo), 0, 'f', 1)
                       .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
            out.flush();
        }
        if (points.size() > 1) {
            const double exponent = std::log(points.back().second / points.front().second)
                                    / std::log(double(points.back().first) / points.front().first);
            out << QStringLiteral("  growth exponent %1 (time against elements)\n").arg(exponent, 0, 'f', 2);
        }
    }
    out.flush();

    // SuperRot of the circle, selected; the reference is the same dialog
    // with nothing selected.
    const QString ringFile = dir.filePath(QStringLiteral("cerchio.vltc"));
    if (!writeDrawing(ringFile, 0, 0, true)) {
        out << "circle not written\n";
        return 1;
    }
    // Two full turns, one to each side of zero. 20 parts, at 41 rows of 81 points, come to 3,321
    // grid points; 1,000 parts, at 2,001 rows, to 162,081.
    const auto turn = [](int parts) {
        return [=](QDialog* d) {
            setText(d, "lineEdit_parti", QString::number(parts));
            setText(d, "lineEdit_angoloiniziale", QStringLiteral("-360"));
            setText(d, "lineEdit_angolofinale", QStringLiteral("360"));
        };
    };
    Figures rotRef;
    // roof is false here, so everything on the floor is selected, but the floor is empty; elements
    // is 0, as no undo step should follow.
    for (int r = 0; r < runs; ++r)
        runCase(empty, {QString(), 0, 0, 0, false, turn(20), QStringLiteral("actionSuperRot")}, answer, rotRef);
    const double rref = median(rotRef.ms);
    out << QStringLiteral("reference, SuperRot with nothing selected: %1 ms\n").arg(rref, 0, 'f', 1);
    std::vector<int> partsList{20, 200, 1000};
    if (qEnvironmentVariableIsSet("BENCH_PARTS"))
        partsList = {qEnvironmentVariableIntValue("BENCH_PARTS")};
    {
        out << QStringLiteral("SuperRot, grouped\n");
        std::vector<std::pair<int, double>> points;
        for (int parts : partsList) {
            Figures f;
            bool ok = true;
            for (int r = 0; r < runs; ++r)
                ok = runCase(ringFile, {QString(), 1, 0, 0, false, turn(parts), QStringLiteral("actionSuperRot")},
                             answer, f)
                     && ok;
            const double ms = median(f.ms);
            // The size is the number of grid points counted in the meshes, as the dialog yields
            // few elements however fine the mesh is.
            const int n = std::max(1, f.gridPoints);
            points.push_back({n, ms});
            out << QStringLiteral("  %1 parts, %2 grid points: build %3 ms (%4 us/point, %5x reference), undo %6 ms, "
                                  "redo %7 ms%8\n")
                       .arg(parts)
                       .arg(f.gridPoints)
                       .arg(ms, 0, 'f', 1)
                       .arg(1000 * ms / n, 0, 'f', 3)
                       .arg(ms / rref, 0, 'f', 1)
                       .arg(median(f.undo), 0, 'f', 1)
                       .arg(median(f.redo), 0, 'f', 1)
                       .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
            out.flush();
        }
        if (points.size() > 1) {
            const double exponent = std::log(points.back().second / points.front().second)
                                    / std::log(double(points.back().first) / points.front().first);
            out << QStringLiteral("  growth exponent %1 (time against grid points)\n").arg(exponent, 0, 'f', 2);
        }
    }

    // SuperPipe and Super2Dto3D: the reference is each dialog with nothing
    // selected; the figure is the time per mesh point.
    const auto sweeps = [&](const QString& title, const QString& action, const std::function<void(QDialog*)>& fill,
                            const std::vector<std::pair<int, QString>>& drawings) {
        // The common measurement of the two sweep dialogs: the dialog on an empty floor first,
        // then each drawing with everything in it selected. drawings pairs the size to print with
        // the file that holds it.
        Figures reference;
        for (int r = 0; r < runs; ++r)
            runCase(empty, {QString(), 0, 0, 0, false, fill, action}, answer, reference);
        const double sref = median(reference.ms);
        out << QStringLiteral("reference, %1 with nothing selected: %2 ms\n").arg(title).arg(sref, 0, 'f', 1);
        std::vector<std::pair<int, double>> points;
        for (const auto& drawing : drawings) {
            Figures f;
            bool ok = true;
            for (int r = 0; r < runs; ++r)
                ok = runCase(drawing.second, {QString(), 1, 0, 0, false, fill, action}, answer, f) && ok;
            const double ms = median(f.ms);
            // Points of all the meshes made, opened objects included, and at least 1 as the
            // divisor.
            const int n = std::max(1, f.gridPoints);
            points.push_back({n, ms});
            out << QStringLiteral("  %1 %2, %3 mesh points: build %4 ms (%5 us/point, %6x reference), undo %7 ms, "
                                  "redo %8 ms%9\n")
                       .arg(drawing.first)
                       .arg(title == QLatin1String("SuperPipe") ? QStringLiteral("roof vertices")
                                                                : QStringLiteral("polylines"))
                       .arg(f.gridPoints)
                       .arg(ms, 0, 'f', 1)
                       .arg(1000 * ms / n, 0, 'f', 3)
                       .arg(ms / sref, 0, 'f', 1)
                       .arg(median(f.undo), 0, 'f', 1)
                       .arg(median(f.redo), 0, 'f', 1)
                       .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
            out.flush();
        }
        // The exponent is taken against the points of the mesh, not against the vertices or
        // polylines that were asked for.
        if (points.size() > 1) {
            const double exponent = std::log(points.back().second / points.front().second)
                                    / std::log(double(points.back().first) / points.front().first);
            out << QStringLiteral("  growth exponent %1 (time against mesh points)\n").arg(exponent, 0, 'f', 2);
        }
    };
    {
        std::vector<std::pair<int, QString>> roofs;
        for (int vertices : {10, 100, 1000}) {
            const QString file = dir.filePath(QStringLiteral("tetto-%1.vltc").arg(vertices));
            if (!writeSweep(file, vertices, 0)) {
                out << "roof not written\n";
                return 1;
            }
            roofs.push_back({vertices, file});
        }
        // nullptr becomes an empty function, so the dialog is accepted with the values it starts
        // with.
        sweeps(QStringLiteral("SuperPipe"), QStringLiteral("actionSuperPipe"), nullptr, roofs);
        std::vector<std::pair<int, QString>> polylines;
        for (int count : {1000, 10000}) {
            const QString file = dir.filePath(QStringLiteral("polilinee-%1.vltc").arg(count));
            if (!writeSweep(file, 0, count)) {
                out << "polylines not written\n";
                return 1;
            }
            polylines.push_back({count, file});
        }
        // Clicked rather than set, so the dialog reacts as it would to the user.
        const auto flat = [](QDialog* d) { d->findChild<QRadioButton*>(QStringLiteral("radioButton_orizzontale"))->click(); };
        sweeps(QStringLiteral("Super2Dto3D"), QStringLiteral("actionSuper2Dto3D"), flat, polylines);
    }
    out.flush();

    // SuperRailing of 300 cm: the six rails and posts and the bars that the
    // spacing gives.
    const auto railing = [](int members) {
        return [=](QDialog* d) {
            // Six members are rails and posts, so 100 members leave 94 bars and a spacing of 300 /
            // 94, about 3.191. It is made a billionth shorter so that 300 divided by it comes out
            // just above 94, and cutting to a whole number cannot lose a bar through rounding.
            setText(d, "lineEdit_interasseverticali", QString::number(300.0 / (members - 6) * (1 - 1e-9), 'g', 15));
        };
    };
    std::vector<int> barsList{100, 1000, 10000};
    if (qEnvironmentVariableIsSet("BENCH_RAILING"))
        barsList = {qEnvironmentVariableIntValue("BENCH_RAILING")};
    {
        out << QStringLiteral("SuperRailing\n");
        std::vector<std::pair<int, double>> points;
        for (int members : barsList) {
            Figures f;
            bool ok = true;
            for (int r = 0; r < runs; ++r)
                ok = runCase(empty, {QString(), 1, 0, 0, true, railing(members), QStringLiteral("actionSuperRailing")},
                             answer, f)
                     && ok;
            const double ms = median(f.ms);
            const int n = std::max(1, f.elements);
            points.push_back({n, ms});
            // The members printed are those counted on the floor, not those asked for, so a
            // difference between the two would show here. The ratio is against the roof tiles'
            // reference.
            out << QStringLiteral("  %1 members: build %2 ms (%3 us/member, %4x reference), undo %5 ms, redo %6 ms%7\n")
                       .arg(f.elements)
                       .arg(ms, 0, 'f', 1)
                       .arg(1000 * ms / n, 0, 'f', 2)
                       .arg(ms / ref, 0, 'f', 1)
                       .arg(median(f.undo), 0, 'f', 1)
                       .arg(median(f.redo), 0, 'f', 1)
                       .arg(ok ? QString() : QStringLiteral(" (NOT ONE UNDO STEP)"));
            out.flush();
        }
        if (points.size() > 1) {
            const double exponent = std::log(points.back().second / points.front().second)
                                    / std::log(double(points.back().first) / points.front().first);
            out << QStringLiteral("  growth exponent %1 (time against members)\n").arg(exponent, 0, 'f', 2);
        }
    }
    out.flush();

    // Last, since it writes the floor of many walls; all earlier figures are already printed by
    // then if it fails.
    if (hipRoofAndWalls() != 0)
        return 1;
    // The stream is emptied before leaveNow(), so no printed figure depends on the stream's
    // destructor being reached.
    out.flush();
    home.leaveNow();
}
