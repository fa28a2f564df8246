#include "app/prototipimodo.h"

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/scene.h"

CTipiElementi* PrototipiModo::prototipo(MainWindow& w, Prototipo p)
{
    switch (p) {
    case Prototipo::Segmento: return w.defaultSegment();
    case Prototipo::Muro: return w.defaultWall();
    case Prototipo::Apertura: return w.defaultOpening();
    case Prototipo::Poligono: return w.defaultPolygon();
    case Prototipo::Cerchio: return w.defaultCircle();
    case Prototipo::Arco: return w.defaultArcPat();
    case Prototipo::Testo: return w.defaultText();
    case Prototipo::Quota: return w.defaultDimension();
    case Prototipo::Rettangolo: return w.defaultRect();
    case Prototipo::Scala: return w.defaultStairs();
    case Prototipo::Mesh: return w.defaultMesh();
    case Prototipo::Punto: return w.defaultPunto();
    }
    return nullptr;
}

CTipiElementi* PrototipiModo::delModo(MainWindow& w, const Tabella& tabella)
{
    Scene* scene = w.scene();
    if (!scene)
        return nullptr;
    for (const auto& riga : tabella) {
        for (Mode mode : riga.second) {
            if (mode == scene->sceneMode)
                return prototipo(w, riga.first);
        }
    }
    return nullptr;
}
