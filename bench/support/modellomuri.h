/*
 * Fills a window's current floor with a repeatable 3D model of any number of walls, and brings up
 * the 3D view that shows it. The model depends only on the wall count: each wall has a cell of its
 * own in the grid, and its index decides by remainders which extras share that cell. Elements hang
 * from one another as graphics items, from floor to wall to opening to frame, and the small box
 * helper serves the frames, the loose boxes and the library objects alike.
 */
#pragma once

// The model the 3D benches build: walls 4 m long with two framed openings
// each, in a square grid, and among them slabs, stairs, boxes, cylinders and
// library objects; and the window's 3D view they show it in.

#include <QCoreApplication>
#include <QPolygonF>
#include <QRectF>
#include <QTest>
#include <QTextStream>

#include <cmath>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/ogre3dwin.h"

// The window shown with its 3D view started and drawn once; false, said on
// out, when the view does not come up (no X server).
inline bool avviaVista3D(MainWindow* w, QTextStream& out)
{
    (void)QTest::qWaitForWindowExposed(w);
    w->on_actionVista_tridimensionale_triggered(true);
    // Starting the view takes passes of the event loop; the limit of 100 ends the wait when it
    // never appears.
    for (int i = 0; i < 100 && !w->ogre3D(); ++i)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // The order matters: the view is asked to draw only once it exists and its window is exposed.
    if (!w->ogre3D() || !QTest::qWaitForWindowExposed(w->mainOgre3D()) || !w->ogre3D()->renderNow()) {
        out << "no 3D view\n";
        return false;
    }
    return true;
}

// Makes a prism over r, given in the parent's coordinates, with its origin at the centre of r:
// (40, 30) for an 80 by 60 rectangle at zero. The parent item owns it; the pointer is returned so
// that the caller can still move it.
inline CTipoRetRec* scatolaIn(QGraphicsItem* parent, MainWindow* w, const QRectF& r, double height)
{
    auto* rect = new CTipoRetRec(r, parent);
    rect->setMyDocument(w);
    rect->setTipo3D(prisma);
    rect->setAltezza(height);
    rect->setOrigine(r.center());
    return rect;
}

// The walls on the current floor.
inline void riempiModello(MainWindow* w, int walls)
{
    CTipoLucRec* floor = w->currentLayer();
    // The smallest square grid that holds the walls: 1,000 need 32 columns, which start at x =
    // -8000 and end at 7500. With no walls the loop never runs, so columns is not used as a
    // divisor.
    const int columns = int(std::ceil(std::sqrt(double(walls))));
    for (int i = 0; i < walls; ++i) {
        const QPointF at(-columns * 250.0 + (i % columns) * 500.0, -columns * 250.0 + (i / columns) * 500.0);
        auto* wall = new CTipoMurRec(floor, w);
        wall->setPos(at);
        wall->setAxe(QPointF(0, 0), QPointF(400, 0));
        wall->setSpessP(15, 15);
        wall->setAltezP(290, 290);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        // The openings start at 80 and 280 and are 90 wide, so they end at 170 and 370, inside the
        // wall's 400.
        for (int k = 0; k < 2; ++k) {
            auto* o = new CTipoAperturaRec(80 + 200 * k, 90, w->defaultOpening(), w, wall);
            o->setDist_abs_extr_1(80 + 200 * k);
            o->setAltezza(145);
            o->setDavSoglia(85);
            auto* frame = new CTipoInfissoRec(o, w);
            auto* body = new CTipoObjRec(frame, w);
            // The box reaches 45 to either side of the body, so shifting the body by 45 makes it
            // cover the opening from 0 to 90. Its height of 145 and the 85 below it repeat the
            // opening's own figures; change them together.
            body->setPos(45, 0);
            body->setQuotaELemento(85);
            scatolaIn(body, w, QRectF(-45, -6, 90, 12), 145);
            frame->setIdOggetto(body);
            o->setInfisso(frame);
        }
        // Called once both openings have their sizes and frames.
        wall->updateOpening();
        // Per 1,000 walls: 50 stairs, 100 boxes and cylinders, 100 objects.
        const QPointF extra = at + QPointF(40, 360);
        // The extras stand side by side at offsets 0, 120, 240 and 320, since a cell with stairs
        // always gets an object too.
        if (i % 20 == 0) {
            auto* s = new CTipoScalaRec(floor, w);
            s->setRect(QRectF(0, 0, 60, 100));
            s->setLargScal(100);
            // The stair's figures agree with each other: two treads of 30 make the depth of 60,
            // and three rises of 17 the 51 climbed.
            s->setNumPedate(2);
            s->setPedata(30);
            s->setAlzata(17);
            s->setDislivello(51);
            s->setSpessorePedata(4);
            s->setSoletta(15);
            s->setMostraStruttura(true);
            s->setPos(extra);
        }
        if (i % 20 == 5)
            scatolaIn(floor, w, QRectF(0, 0, 80, 60), 120)->setPos(extra + QPointF(120, 0));
        if (i % 20 == 15) {
            auto* e = new CTipoEllisseRec(-30, -30, 60, 60, floor);
            e->setMyDocument(w);
            e->setRadius(30);
            e->setCenter(QPointF(0, 0));
            e->setTipo3D(cilindro);
            e->setAltezza(150);
            e->setPos(extra + QPointF(240, 30));
        }
        if (i % 10 == 0) {
            auto* object = new CTipoObjRec(floor, w);
            object->setMyDocument(w);
            object->setPos(extra + QPointF(320, 0));
            auto* top = new CTipoSolSpezRec(QPolygonF({{0, 0}, {60, 0}, {60, 40}, {0, 40}}), object);
            top->setMyDocument(w);
            top->setTipo3D(solaio);
            // One entry for each of the polygon's four corners.
            top->mz = QVector<double>(4, 0);
            top->quota = 75;
            top->spessoreSolaio = 4;
            top->setChiuso(true);
            // The leg's 71 is the top's level of 75 less its thickness of 4.
            scatolaIn(object, w, QRectF(25, 15, 10, 10), 71);
        }
        if (i % 4 == 0) {
            auto* slab = new CTipoSolSpezRec(QPolygonF({{0, 0}, {300, 0}, {300, 200}, {0, 200}}), floor);
            slab->setMyDocument(w);
            slab->setTipo3D(solaio);
            slab->mz = QVector<double>(4, 0);
            slab->spessoreSolaio = 20;
            slab->setChiuso(true);
            // Covers y from 100 to 300 in the cell, between the wall at 0 and the extras from 360
            // on.
            slab->setPos(at + QPointF(50, 100));
        }
    }
}
