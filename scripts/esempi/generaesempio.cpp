// Writes the example drawing shipped in the examples folder, with the
// program's own writer, so that it always matches the current format.

#include <iterator>

#include <QApplication>
#include <QDebug>
#include <QLineF>
#include <QTextStream>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"

namespace {

void polyline(const QVector<QPointF>& points, CTipoLucRec* floor, MainWindow* window, int thickness)
{
    for (int i = 0; i + 1 < points.size(); ++i) {
        auto* segment = new CTipoSegRec(QLineF(points.at(i), points.at(i + 1)), floor, window);
        segment->setPenSpessore(thickness);
    }
}

// The window size the example is framed for: a common laptop screen.
constexpr int kLarghezzaFinestra = 1280;
constexpr int kAltezzaFinestra = 800;

// Frames the whole drawing in the plan view at the largest of the usual
// scales that shows all of it with a margin, centred.
void inquadra(MainWindow& window, const QRectF& drawing)
{
    GraphicsView* view = window.view();
    const QSize room = view->viewport()->size();
    const qreal margin = 1.25;
    const int scales[] = {20, 25, 50, 100, 200, 250, 500, 1000, 2000, 5000};
    int chosen = scales[std::size(scales) - 1];
    for (int n : scales) {
        const qreal pixels = window.pixelCm() / n;
        if (drawing.width() * margin * pixels <= room.width()
            && drawing.height() * margin * pixels <= room.height()) {
            chosen = n;
            break;
        }
    }
    const qreal pixels = window.pixelCm() / chosen;
    view->setTransform(QTransform::fromScale(pixels, pixels));
    view->centerOn(drawing.center());
    view->updateScala();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        QTextStream(stderr) << "uso: genera_esempio <file.vltc>\n";
        return 2;
    }
    MainWindow window;
    CTipoLucRec* floor = window.currentLayer();
    if (!floor)
        return 1;

    // A room of 6 x 4 m, an inner partition wall with a door and a table.
    polyline({{0, 0}, {600, 0}, {600, 400}, {0, 400}, {0, 0}}, floor, &window, 3);
    auto* partition = new CTipoMurRec(floor, &window);
    partition->setPos(350, 0);
    partition->setAxe(QPointF(0, 0), QPointF(0, 400));
    partition->setSpessP(5, 5);
    partition->updateSelectionPolygon(CTipoMurRec::kCentrato);
    auto* door = new CTipoAperturaRec(170, 80, window.defaultOpening(), &window, partition);
    door->setPortaSI(true);
    door->setDist_abs_extr_1(170);
    partition->updateOpening();
    QList<QGraphicsItem*> table;
    const QVector<QPointF> corners{{100, 150}, {260, 150}, {260, 240}, {100, 240}, {100, 150}};
    for (int i = 0; i + 1 < corners.size(); ++i)
        table.append(new CTipoSegRec(QLineF(corners.at(i), corners.at(i + 1)), floor, &window));
    CTipoObjRec::createObjFromList(&window, table, floor, true);

    auto* living = new CTipoTxtRec(floor, &window);
    living->setPlainText(QStringLiteral("Soggiorno"));
    living->setPos(120, 60);
    auto* kitchen = new CTipoTxtRec(floor, &window);
    kitchen->setPlainText(QStringLiteral("Cucina"));
    kitchen->setPos(420, 60);

    // Opened, the example shows all of itself at a round scale.
    window.resize(kLarghezzaFinestra, kAltezzaFinestra);
    window.show();
    QCoreApplication::processEvents();
    const QRectF drawing = floor->mapRectToScene(floor->childrenBoundingRect());
    inquadra(window, drawing);
    // The 3D view looks at the middle of what it shows, the partition wall,
    // from where a new drawing's camera stands: orbiting turns about it and
    // keeps the wall in view.
    cameraItem* camera = window.mycamera;
    const QPointF offset = camera->getP1Scene() - camera->getP2Scene();
    const QPointF middle = partition->mapRectToScene(partition->boundingRect()).center();
    camera->setPSceneNoUndo(1, middle);
    camera->setPSceneNoUndo(0, middle + offset);
    camera->updateHandle();
    camera->CreateNearFar();
    // Lit as a new drawing is: the window here starts no 3D view, which
    // would have given it its sun.
    CTipoLuceRec::soleNuovoDisegno(&window);

    QString whyNot;
    if (!CSerialize::saveGraphics(QString::fromLocal8Bit(argv[1]), &window, &whyNot)) {
        qCritical().noquote() << whyNot;
        return 1;
    }
    return 0;
}
