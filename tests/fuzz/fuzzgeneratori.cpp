#include "fuzzgeneratori.h"

#include <QDataStream>

#include <cmath>

#include "Dialog/costruttoreestrusione.h"
#include "Dialog/costruttorespiralstair.h"
#include "Dialog/costruttorefloor.h"
#include "Dialog/costruttorerailing.h"
#include "Dialog/costruttoresuper2dto3d.h"
#include "Dialog/costruttoresuperpipe.h"
#include "Dialog/costruttoresuperrot.h"
#include "Dialog/costruttoretegole.h"
#include "Dialog/parametriestrusione.h"
#include "Dialog/parametrifloor.h"
#include "Dialog/parametrirailing.h"
#include "Dialog/parametrisuper2dto3d.h"
#include "Dialog/parametrisuperpipe.h"
#include "Dialog/parametrisuperrot.h"
#include "Dialog/parametrispiralstair.h"
#include "Dialog/parametritegole.h"
#include "app/mainwindow.h"
#include "core/streamio.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"

namespace {

// The profiles every extrusion record is tried on: a closed rectangle and
// an open polyline, both within 200 cm of the origin.
constexpr double kEstensione = 200;

CTipoSolSpezRec* profilo(MainWindow* w, const QPolygonF& points, bool closed)
{
    auto* p = new CTipoSolSpezRec(w->currentLayer(), w);
    // Drawn as the tools draw: the pen of its thickness.
    p->setPenSpessore(p->spessore());
    p->setChiuso(closed);
    p->setPolygon(points);
    p->aggiornaPos();
    p->createSelectionPolygon();
    p->setSelectableMovable();
    return p;
}

bool estrusione(MainWindow* w, QDataStream& in)
{
    ParametriEstrusione p;
    if (!p.deserialize(in))
        return false;
    // What the dialog refuses: surfaces past the measures of a drawing.
    if (!(std::fabs(p.quota) + p.profondita + kEstensione <= StreamIO::kMisuraMassima))
        return false;
    const QList<QGraphicsItem*> sources{
        profilo(w, QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, -50), QPointF(0, -50)}), true),
        profilo(w, QPolygonF({QPointF(-200, 10), QPointF(-150, -40), QPointF(-100, -20)}), false)};
    CostruttoreEstrusione costruttore(w, p);
    if (!costruttore.entroMisure(sources))
        std::abort();
    for (QGraphicsItem* source : sources)
        costruttore.estrudi(source);
    return true;
}

bool tegole(MainWindow* w, QDataStream& in)
{
    ParametriTegole p;
    if (!p.deserialize(in))
        return false;
    if (CostruttoreTegole::troppoGrande(p) || !CostruttoreTegole::entroMisure(p)
        || CostruttoreTegole::conteggio(p) > FuzzGeneratori::kMassimoCostruiti)
        return false;
    CTipoMateriale* materiale = p.materiale > 0 && p.materiale < w->materiale.size() ? w->materiale.at(p.materiale)
                                                                                       : nullptr;
    CostruttoreTegole costruttore(w, p, materiale);
    costruttore.CreaTegole();
    if (costruttore.elementi().size() != int(CostruttoreTegole::conteggio(p)))
        std::abort();
    return true;
}

bool scala(MainWindow* w, QDataStream& in)
{
    ParametriSpiralStair p;
    if (!p.deserialize(in) || !CostruttoreSpiralStair::costruibile(p))
        return false;
    CTipoMateriale* materiale = p.materialePedate > 0 && p.materialePedate < w->materiale.size()
                                    ? w->materiale.at(p.materialePedate)
                                    : nullptr;
    CostruttoreSpiralStair costruttore(w, p, nullptr, materiale, nullptr);
    costruttore.CreaStair();
    // Treads and risers at least; every point finite.
    if (costruttore.elementi().size() < 2 * p.pedate)
        std::abort();
    for (QGraphicsItem* item : costruttore.elementi()) {
        const QRectF box = item->mapToParent(item->boundingRect()).boundingRect();
        if (!std::isfinite(box.width()) || !std::isfinite(box.height()))
            std::abort();
    }
    return true;
}

bool floor(MainWindow* w, QDataStream& in)
{
    ParametriFloor p;
    if (!p.deserialize(in))
        return false;
    if (CostruttoreFloor::troppoGrande(p) || !CostruttoreFloor::entroMisure(p)
        || CostruttoreFloor::conteggio(p) > FuzzGeneratori::kMassimoCostruiti)
        return false;
    const auto materiale = [w](int i) { return i > 0 && i < w->materiale.size() ? w->materiale.at(i) : nullptr; };
    CostruttoreFloor::Materiali materiali;
    materiali.travicelli = materiale(p.materialeTravicelli);
    materiali.travi = materiale(p.materialeTravi);
    materiali.superiori = materiale(p.materialeSuperiori);
    CostruttoreFloor costruttore(w, p, materiali);
    if (p.ruota90)
        costruttore.CreaFloor90();
    else
        costruttore.CreaFloor();
    if (costruttore.elementi().size() != int(CostruttoreFloor::conteggio(p)))
        std::abort();
    return true;
}

// Every point and height finite and within what a drawing keeps.
bool misurabile(QGraphicsItem* item)
{
    const QRectF box = item->mapToParent(item->boundingRect()).boundingRect();
    return std::isfinite(box.width()) && std::isfinite(box.height());
}

bool tornio(MainWindow* w, QDataStream& in)
{
    ParametriSuperRot p;
    if (!p.deserialize(in) || std::fabs(p.dislivello) > StreamIO::kMisuraMassima)
        return false;
    // A closed outline and an open polyline.
    const QList<QGraphicsItem*> sources{
        profilo(w, QPolygonF({QPointF(20, 0), QPointF(60, 0), QPointF(60, -50), QPointF(20, -50)}), true),
        profilo(w, QPolygonF({QPointF(-100, -10), QPointF(-60, -40), QPointF(-30, -20)}), false)};
    // With the heights of their vertices, as the tools draw them.
    for (QGraphicsItem* source : sources) {
        auto* polygon = static_cast<CTipoSolSpezRec*>(source);
        polygon->setArrayQuote(QVector<double>(polygon->polygon().size(), 0.0));
    }
    CostruttoreSuperRot costruttore(w, p);
    costruttore.setManiglie(false);
    costruttore.CreaTornio(sources);
    const int P = p.partiDa();
    if (costruttore.elementi().size() != 2 || P < ParametriSuperRot::kMinParti)
        std::abort();
    for (QGraphicsItem* item : costruttore.elementi()) {
        auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item);
        if (!mesh || mesh->m_rigaGrid.size() != P + 1)
            std::abort();
        for (const RigaGridQObject* row : qAsConst(mesh->m_rigaGrid))
            for (double z : row->zgrid)
                if (!std::isfinite(z))
                    std::abort();
    }
    return true;
}

// With the heights of their vertices, as the tools draw them.
void conQuote(const QList<QGraphicsItem*>& polygons)
{
    for (QGraphicsItem* item : polygons) {
        auto* polygon = static_cast<CTipoSolSpezRec*>(item);
        polygon->setArrayQuote(QVector<double>(polygon->polygon().size(), 0.0));
    }
}

// Every ring point of the grid meshes finite.
bool finite(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        if (!misurabile(item))
            return false;
        if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
            for (const RigaGridQObject* row : qAsConst(mesh->m_rigaGrid))
                for (double z : row->zgrid)
                    if (!std::isfinite(z))
                        return false;
    }
    return true;
}

bool tubo(MainWindow* w, QDataStream& in)
{
    ParametriSuperPipe p;
    if (!p.deserialize(in))
        return false;
    // An open roof climbing round a corner, and a closed slab.
    auto* roof = profilo(w, QPolygonF({QPointF(0, 0), QPointF(200, 0), QPointF(200, -150)}), false);
    roof->setArrayQuote({0, 50, 80});
    roof->setTipo3D(tetto);
    roof->quota = 300;
    auto* slab = profilo(w, QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100), QPointF(0, 100)}), true);
    slab->setArrayQuote(QVector<double>(4, 0.0));
    slab->setTipo3D(solaio);
    const QList<QGraphicsItem*> sections{
        profilo(w, QPolygonF({QPointF(-10, -5), QPointF(10, -5), QPointF(10, 5), QPointF(-10, 5)}), true),
        profilo(w, QPolygonF({QPointF(-5, 0), QPointF(0, -8), QPointF(5, 0)}), false)};
    conQuote(sections);
    for (CTipoSolSpezRec* path : {roof, slab}) {
        CostruttoreSuperPipe costruttore(w, p);
        costruttore.CreaTubaggio(path, sections);
        // A tube per section, and two caps each on the open roof when asked.
        const int each = path->chiuso() || !p.chiusure ? 1 : 3;
        if (costruttore.elementi().size() != 2 * each || !finite(costruttore.elementi()))
            std::abort();
    }
    return true;
}

bool super2d3d(MainWindow* w, QDataStream& in)
{
    ParametriSuper2Dto3D p;
    if (!p.deserialize(in))
        return false;
    const QList<QGraphicsItem*> sources{
        profilo(w, QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, -50), QPointF(0, -50)}), true),
        profilo(w, QPolygonF({QPointF(-200, 10), QPointF(-150, -40), QPointF(-100, -20)}), false)};
    conQuote(sources);
    // Both orientations: the record does not keep which one.
    for (bool upright : {true, false}) {
        p.verticale = upright;
        CostruttoreSuper2Dto3D costruttore(w, p, ParametriSuper2Dto3D::kRighe);
        costruttore.Crea(sources);
        const int made = 2 + (p.chiusure ? 2 : 0);
        if (costruttore.elementi().size() != made || !finite(costruttore.elementi()))
            std::abort();
    }
    return true;
}

bool ringhiera(MainWindow* w, QDataStream& in)
{
    ParametriRailing p;
    if (!p.deserialize(in) || CostruttoreRailing::troppoGrande(p) || !CostruttoreRailing::entroMisure(p)
        || CostruttoreRailing::conteggio(p) > FuzzGeneratori::kMassimoCostruiti)
        return false;
    const auto materiale = [w](int i) { return i > 0 && i < w->materiale.size() ? w->materiale.at(i) : nullptr; };
    CostruttoreRailing costruttore(w, p, materiale(p.materialeRinghiera), materiale(p.materialeCorrimano));
    costruttore.CreaRailing();
    if (costruttore.elementi().size() != int(CostruttoreRailing::conteggio(p)))
        std::abort();
    for (QGraphicsItem* item : costruttore.elementi())
        if (!misurabile(item))
            std::abort();
    return true;
}

} // namespace

bool FuzzGeneratori::costruisci(MainWindow* w, const QByteArray& bytes)
{
    if (bytes.isEmpty() || !w->currentLayer())
        return false;
    QDataStream in(bytes.mid(1));
    in.setVersion(_DataStream_);
    switch (Generatore(quint8(bytes.at(0)) % 8)) {
    case Estrusione:
        return estrusione(w, in);
    case RoofTiles:
        return tegole(w, in);
    case SpiralStair:
        return scala(w, in);
    case FloorAndRoof:
        return floor(w, in);
    case SuperPipe:
        return tubo(w, in);
    case Super2Dto3D:
        return super2d3d(w, in);
    case SuperRot:
        return tornio(w, in);
    case SuperRailing:
        return ringhiera(w, in);
    }
    return false;
}
