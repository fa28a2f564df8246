#pragma once

#include <QRandomGenerator>
#include <QString>

#include <memory>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "support/answermessages.h"
#include "support/benchsupport.h"

// A drawing of count elements over the working area, two in seven of them
// walls and the rest segments, saved to path.
inline bool scriviPianoMisto(const QString& path, int count)
{
    MainWindow w;
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    w.scene()->addItem(floor);
    // A floor of its own, as the window makes them: no floor shown as its
    // background.
    floor->setIxSfondo(-1);
    w.mainHdl = {floor};
    w.pnAtt = 0;
    QRandomGenerator rng(42);
    const QRectF area = w.gPOG.areaLavoro;
    const int walls = count * 2 / 7;
    for (int i = 0; i < count; ++i) {
        const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        if (i < walls) {
            const QLineF axis = QLineF::fromPolar(150 + rng.bounded(350.0), rng.bounded(360.0));
            auto* wall = new CTipoMurRec(floor, &w);
            wall->setPosNoSignal(a);
            wall->setAxe(QPointF(0, 0), axis.p2());
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        } else {
            const QPointF b(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200);
            auto* seg = new CTipoSegRec(QLineF(QPointF(), b), floor, &w);
            seg->setPos(a);
        }
    }
    const bool saved = CSerialize::saveGraphics(path, &w);
    // Out of the scene first: elements are not deleted while still in one.
    w.mainHdl.clear();
    w.scene()->removeItem(floor);
    delete floor;
    return saved;
}

// A window showing a drawing read from a file.
struct FoglioAperto
{
    MainWindow w;
    bool read = false;
};

// The 3D engine starts once a process, in its first window shown (the
// program runs one window a process): a second window's message that it has
// none is answered, and that window goes on without a 3D view.
inline std::unique_ptr<FoglioAperto> apriFoglio(const QString& path)
{
    static AnswerMessages answers;
    static const bool installed = (qApp->installEventFilter(&answers), true);
    Q_UNUSED(installed)
    auto sheet = std::make_unique<FoglioAperto>();
    MainWindow& w = sheet->w;
    w.resize(1600, 1000);
    w.show();
    settle();
    // As the window opens a document the user picks.
    sheet->read = w.loadFile(path) && w.currentLayer();
    settle();
    return sheet;
}
