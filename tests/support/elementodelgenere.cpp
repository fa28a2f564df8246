#include "elementodelgenere.h"

#include <QImage>
#include <QPixmap>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "testwall.h"

QGraphicsItem* elementoDelGenere(int kind, CTipoLucRec* floor, MainWindow* w, double x)
{
    QGraphicsItem* item = nullptr;
    switch (kind) {
    case TYPE_SEGMENTI: item = new CTipoSegRec(QLineF(x, 0, x + 80, 0), floor, w); break;
    case TYPE_ARC: item = new CTipoArcoRec(floor, w); break;
    case TYPE_CIRCLE: item = new CTipoEllisseRec(QRectF(x, 0, 80, 80), floor); break;
    case TYPE_SECTOR: item = new MyArcGraphicItem(QRectF(x, 0, 80, 80), floor); break;
    case TYPE_RECT: item = new CTipoRetRec(QRectF(x, 0, 80, 40), floor); break;
    case TYPE_POLYGON:
        item = new CTipoSolSpezRec(QPolygonF({{x, 0}, {x + 80, 0}, {x + 80, 80}}), floor);
        break;
    case TYPE_STAIRS: item = new CTipoScalaRec(QRectF(x, 0, 100, 300), floor); break;
    case TYPE_MESH: item = new CTipoMeshRec(floor, w, kGridMesh); break;
    case TYPE_DIMENSION:
        item = new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{x, 0}, {x + 80, 0}}), floor);
        break;
    case TYPE_PUNTO: item = new MyPuntoGraphicItem(floor); break;
    case TYPE_LIGHT: item = new CTipoLuceRec(kPointLight, floor); break;
    case TYPE_WALL: item = addTestWall(floor, w, QLineF(x, 0, x + 300, 0)); break;
    case TYPE_TEXT: item = new CTipoTxtRec(QStringLiteral("Testo di prova"), floor); break;
    case TYPE_OPENING:
    case TYPE_LABEL: {
        CTipoMurRec* wall = addTestWall(floor, w, QLineF(x, 0, x + 300, 0));
        auto* opening = new CTipoAperturaRec(50, 120, w->defaultOpening(), w, wall);
        opening->setDist_abs_extr_1(50);
        wall->updateOpening();
        opening->setMyDocument(w);
        opening->setSelectableMovable();
        opening->setFlag(QGraphicsItem::ItemIsSelectable, true);
        if (kind == TYPE_LABEL) {
            wall->setFlag(QGraphicsItem::ItemIsSelectable, true);
            return wall;
        }
        return opening;
    }
    case TYPE_OGGETTI: {
        auto* object = new CTipoObjRec(floor, w);
        auto* inside = new CTipoRetRec(QRectF(0, 0, 80, 40), object);
        inside->setMyDocument(w);
        object->setPos(x, 0);
        item = object;
        break;
    }
    case TYPE_IMMAGINI: {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::gray);
        auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
        picture->setPos(x, 0);
        item = picture;
        break;
    }
    default: return nullptr;
    }
    auto* element = dynamic_cast<CTipiElementi*>(item);
    element->setMyDocument(w);
    element->setSelectableMovable();
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    return item;
}
