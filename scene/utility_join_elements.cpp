// The joining commands on the drawing: the selected segments and open
// polylines become new polylines that replace them through undo. The
// chains themselves are worked out in core/utility_join.cpp.

#include "core/utility.h"

#include <QGraphicsItem>
#include <QHash>
#include <QUndoStack>

#include "document/bloccoselezione.h"
#include "document/documento.h"
#include "core/xgeometriaunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/figlielemento.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"

namespace {

constexpr double kTolleranzaSpezzate = 1;

// The selection in the scene's stacking order, which is the order the
// elements were added in when they share their level.
template <class T>
QList<T*> selected(Documento* win)
{
    QList<T*> out;
    if (!win || !win->scene())
        return out;
    const QList<QGraphicsItem*> items = win->scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem* item : items) {
        if (!item->isSelected())
            continue;
        if (T* element = qgraphicsitem_cast<T*>(item)) {
            if (!element->deleted())
                out << element;
        }
    }
    return out;
}

// Equal style, equal number: thickness, pen colour and code.
class Gruppi
{
public:
    int of(int thickness, QRgb colour, const QString& code, double z1 = 0, double z2 = 0)
    {
        const QString key =
            QStringLiteral("%1|%2|%3|%4|%5").arg(thickness).arg(colour).arg(code).arg(z1).arg(z2);
        return m_ids.insert(key, m_ids.value(key, m_ids.size())).value();
    }

private:
    QHash<QString, int> m_ids;
};

// A join selects its polylines and deselects what they replace one by one:
// with every element keeping the window's list and the scene asking its whole
// selection at each change, that grew with the square of the selection. The
// changes go in one block and the list is made once at its end; a join that
// made nothing leaves the list as it was.
void listaAllaFine(BloccoSelezione& block, Documento* win, bool changed)
{
    if (!block.esterno())
        return;
    const QList<CTipiElementi*> before = win->m_list_currentSelection;
    const TipoSelezioneMultipla statoBefore = win->m_statoSelezione;
    win->m_list_currentSelection.clear();
    block.allaFine([win, before, statoBefore, changed] {
        if (!changed) {
            win->m_list_currentSelection = before;
            win->m_statoSelezione = statoBefore;
            return;
        }
        Scene* s = win->scene();
        win->m_list_currentSelection = s ? s->listSelectedItem(true, false) : QList<CTipiElementi*>();
        // As the last element deselected one by one would leave it.
        win->m_statoSelezione = win->m_list_currentSelection.isEmpty() ? kNessuna : kMista;
    });
}

QUndoStack* stackOf(Documento* win)
{
    return win ? win->getUndoStack() : nullptr;
}

// Opens a macro; the answer is what endMacro needs to know it again.
int beginMacro(QUndoStack* stack, const QString& text)
{
    if (!stack)
        return -1;
    const int at = stack->index();
    stack->beginMacro(text);
    return at;
}

// Closes a macro; an outermost one that holds nothing leaves no step behind.
void endMacro(QUndoStack* stack, int openedAt)
{
    if (!stack)
        return;
    stack->endMacro();
    // Inside another macro the index has not moved: the outer one decides.
    if (openedAt < 0 || stack->index() != openedAt + 1)
        return;
    auto* macro = const_cast<QUndoCommand*>(stack->command(openedAt));
    if (macro && macro->childCount() == 0) {
        macro->setObsolete(true);
        stack->undo();
    }
}

// A new open polyline on the given vertices, styled after source and under
// its parent; added through undo and selected.
CTipoSolSpezRec* newPolyline(const QPolygonF& vertices, const QVector<double>& heights, QGraphicsItem* parent,
                             Documento* win, int thickness, int lineType, const QPen& pen)
{
    auto* polyline = new CTipoSolSpezRec(parent, win);
    polyline->setPenSpessore(thickness);
    polyline->setTratteggio(lineType);
    polyline->setPen(pen);
    polyline->setChiuso(false);
    // Scene coordinates become the vertices inside the floor unchanged.
    polyline->setPolygon(vertices);
    polyline->mz = heights;
    polyline->mz.resize(vertices.size());
    polyline->createSelectionPolygon();
    polyline->aggiornaPos();
    // No labels: a polyline of the join is one of a mixed selection, which
    // shows none, and its labels are made when it is next pressed, as for a
    // polyline read from a file. Making them cost most of a large join.
    polyline->addHandles();
    if (QUndoStack* stack = stackOf(win))
        stack->push(new AddCommand(polyline, win->scene(), parent, false));
    polyline->setSelectableMovable();
    polyline->setSelected(true);
    return polyline;
}

void deleteUsed(QGraphicsItem* item, QUndoStack* stack)
{
    const QGraphicsItem::GraphicsItemFlags flags = item->flags();
    item->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    item->setSelected(false);
    if (stack)
        stack->push(new DeleteCommand(item));
    item->setFlags(flags);
}

QVector<utility::TrattoDaCongiungere> tratti(const QList<CTipoSegRec*>& segments)
{
    Gruppi gruppi;
    QVector<utility::TrattoDaCongiungere> out;
    out.reserve(segments.size());
    for (CTipoSegRec* s : segments) {
        utility::TrattoDaCongiungere t;
        t.p1 = s->getP1Scene();
        t.p2 = s->getP2Scene();
        t.z1 = s->z1();
        t.z2 = s->z2();
        t.gruppo = gruppi.of(s->spessore(), s->pen().color().rgba(), s->codice(), t.z1, t.z2);
        out << t;
    }
    return out;
}

QVector<utility::SpezzataDaCongiungere> spezzate(const QList<CTipoSolSpezRec*>& polylines)
{
    Gruppi gruppi;
    QVector<utility::SpezzataDaCongiungere> out;
    out.reserve(polylines.size());
    for (CTipoSolSpezRec* p : polylines) {
        utility::SpezzataDaCongiungere s;
        s.vertici = p->mapToScene(p->polygon());
        s.quote = p->mz;
        s.chiusa = p->chiuso();
        s.gruppo = gruppi.of(p->spessore(), p->pen().color().rgba(), p->codice());
        out << s;
    }
    return out;
}

// Makes the polylines of the chains and takes the segments used out of the
// list, in the chains' order.
CTipoSolSpezRec* materialiseSegments(const QVector<utility::Catena>& chains, QList<CTipoSegRec*>& segments)
{
    CTipoSolSpezRec* last = nullptr;
    QVector<bool> used(segments.size(), false);
    // The segments used give up their grips before anything is made: the
    // toolkit keeps its items in address order and closes the gap at each
    // removal, and the grips, made last, leave almost nothing behind them
    // to move until the polylines and their grips are made above them.
    QGraphicsScene* scene = segments.isEmpty() ? nullptr : segments.first()->scene();
    FigliElemento::removeGripsTogether(scene, [&] {
        for (const utility::Catena& chain : chains) {
            for (int i : chain.usati) {
                CTipoSegRec* s = segments.at(i);
                s->setSelected(false);
                if (!s->handlesInUse())
                    s->removeAllHandles();
            }
        }
    });
    for (const utility::Catena& chain : chains) {
        CTipoSegRec* style = segments.at(chain.stile);
        Documento* win = style->myDocument();
        last = newPolyline(chain.vertici, chain.quote, style->parentItem(), win, style->spessore(),
                           style->tipoLineaIndex(), style->pen());
        for (int i : chain.usati) {
            used[i] = true;
            deleteUsed(segments.at(i), stackOf(segments.at(i)->myDocument()));
        }
    }
    QList<CTipoSegRec*> rest;
    for (int i = 0; i < segments.size(); ++i) {
        if (!used.at(i))
            rest << segments.at(i);
    }
    segments = rest;
    return last;
}

CTipoSolSpezRec* materialisePolylines(const QVector<utility::Catena>& chains,
                                      QList<CTipoSolSpezRec*>& polylines)
{
    // The work list: the given polylines, then each one made.
    QList<CTipoSolSpezRec*> list = polylines;
    const int given = list.size();
    QVector<bool> used(given, false);
    CTipoSolSpezRec* last = nullptr;
    for (const utility::Catena& chain : chains) {
        CTipoSolSpezRec* style = list.at(chain.stile);
        Documento* win = style->myDocument();
        last = newPolyline(chain.vertici, chain.quote, style->parentItem(), win, style->spessore(),
                           style->tipoLineaIndex(), style->pen());
        list << last;
        used << false;
        for (int i : chain.usati) {
            used[i] = true;
            CTipoSolSpezRec* p = list.at(i);
            p->setSelected(false);
            if (QUndoStack* stack = stackOf(p->myDocument()))
                stack->push(new DeleteCommand(p));
        }
    }
    QList<CTipoSolSpezRec*> rest;
    for (int i = 0; i < list.size(); ++i) {
        if (!used.at(i))
            rest << list.at(i);
    }
    polylines = rest;
    return last;
}

} // namespace

CTipoSolSpezRec* utility::CongiungiSegmentiInSpezzata(bool onlyHomogeneous, double tolerance, short /*fill*/,
                                                      QList<CTipoSegRec*>& segments, bool /*zeroThickness*/)
{
    if (segments.size() < 2)
        return nullptr;
    return materialiseSegments(catenaTratti(tratti(segments), tolerance, onlyHomogeneous, 1), segments);
}

bool utility::SubCongiungiSegmentiInSpezzate(CTipoLucRec* floor, bool /*askParameters*/, bool onlyHomogeneous)
{
    Documento* win = floor ? floor->myDocument() : nullptr;
    QList<CTipoSegRec*> segments = selected<CTipoSegRec>(win);
    if (segments.size() < 3)
        return false;
    QUndoStack* stack = stackOf(win);
    const int macro = beginMacro(stack, tr("Congiungi segmenti"));
    const double tolerance = win->gPOF.scalaNaturale / 1000;
    // All passes at once: one index of the ends serves them all.
    const QVector<Catena> chains = catenaTratti(tratti(segments), tolerance, onlyHomogeneous);
    {
        BloccoSelezione block(win);
        listaAllaFine(block, win, !chains.isEmpty());
        materialiseSegments(chains, segments);
    }
    endMacro(stack, macro);
    return true;
}

CTipoSolSpezRec* utility::CongiungiSpezzate(bool onlyHomogeneous, double tolerance,
                                            QList<CTipoSolSpezRec*>& polylines)
{
    if (polylines.size() < 2)
        return nullptr;
    return materialisePolylines(catenaSpezzate(spezzate(polylines), tolerance, onlyHomogeneous, 1),
                                polylines);
}

bool utility::SubCongiungiSpezzate(CTipoLucRec* floor, bool /*askParameters*/)
{
    Documento* win = floor ? floor->myDocument() : nullptr;
    QList<CTipoSolSpezRec*> polylines = selected<CTipoSolSpezRec>(win);
    if (polylines.size() < 2)
        return false;
    QUndoStack* stack = stackOf(win);
    const int macro = beginMacro(stack, tr("Congiungi spezzate"));
    const QVector<Catena> chains = catenaSpezzate(spezzate(polylines), kTolleranzaSpezzate, false);
    {
        BloccoSelezione block(win);
        listaAllaFine(block, win, !chains.isEmpty());
        materialisePolylines(chains, polylines);
    }
    endMacro(stack, macro);
    return true;
}

bool utility::CongiungiSegmentiESpezzate(CTipoLucRec* floor, bool onlyHomogeneous, double tolerance)
{
    Documento* win = floor ? floor->myDocument() : nullptr;
    const QList<CTipoSolSpezRec*> polylines = selected<CTipoSolSpezRec>(win);
    const QList<CTipoSegRec*> segments = selected<CTipoSegRec>(win);
    if (polylines.isEmpty() || segments.isEmpty())
        return false;
    CTipoSolSpezRec* style = polylines.first();
    for (CTipoSegRec* segment : segments) {
        QLineF line(segment->getP1Scene(), segment->getP2Scene());
        const bool swapped = OrdinaSegmentoCm(line);
        const double z[2] = {swapped ? segment->z2() : segment->z1(),
                             swapped ? segment->z1() : segment->z2()};
        for (int end = 0; end < 2; ++end) {
            const QPointF touching = end == 0 ? line.p1() : line.p2();
            const QPointF other = end == 0 ? line.p2() : line.p1();
            // The far end keeps its height.
            const double otherZ = z[1 - end];
            for (CTipoSolSpezRec* polyline : polylines) {
                if (polyline->chiuso())
                    continue;
                if (onlyHomogeneous
                    && (polyline->spessore() != segment->spessore()
                        || polyline->pen().color() != segment->pen().color()
                        || polyline->codice() != segment->codice()))
                    continue;
                QPolygonF vertices = polyline->mapToScene(polyline->polygon());
                if (vertices.isEmpty())
                    continue;
                QVector<double> heights = polyline->mz;
                heights.resize(vertices.size());
                if (DistanzaPtPtDbl(touching, vertices.first()) < tolerance) {
                    vertices.prepend(other);
                    heights.prepend(otherZ);
                } else if (DistanzaPtPtDbl(touching, vertices.last()) < tolerance) {
                    vertices.append(other);
                    heights.append(otherZ);
                } else {
                    continue;
                }
                segment->setSelected(false);
                polyline->setSelected(false);
                newPolyline(vertices, heights, polyline->parentItem(), style->myDocument(), style->spessore(),
                            style->tipoLineaIndex(), style->pen());
                if (QUndoStack* stack = stackOf(win)) {
                    stack->push(new DeleteCommand(segment));
                    stack->push(new DeleteCommand(polyline));
                }
                return true;
            }
        }
    }
    return false;
}

bool utility::SubCongiungiSegmentiESpezzate(CTipoLucRec* floor, bool askParameters)
{
    Documento* win = floor ? floor->myDocument() : nullptr;
    if (!win)
        return false;
    if (selected<CTipoSegRec>(win).size() + selected<CTipoSolSpezRec>(win).size() < 2) {
        alertMessage(tr("Non ci sono sufficienti elementi selezionati"));
        return false;
    }
    // One step for the whole join, however many passes it took.
    QUndoStack* stack = stackOf(win);
    const int macro = beginMacro(stack, tr("Congiungi segmenti e spezzate"));
    win->selezionaTutto = true;
    SubCongiungiSegmentiInSpezzate(floor, askParameters, false);
    SubCongiungiSpezzate(floor, askParameters);
    CongiungiSegmentiESpezzate(floor, false, kTolleranzaSpezzate);
    // A bridging segment may have made two polylines meet.
    SubCongiungiSpezzate(floor, askParameters);
    win->selezionaTutto = false;
    endMacro(stack, macro);
    return true;
}
