/*
 * Turns a hatch's loops into polygons in two passes: the outer loops first, then the islands, each
 * added as a hole to the outer polygon its foroDi points at. The fill is chosen once, before any
 * polygon exists, and goes to the outer ones only, while pen, area colour and line type are shared
 * by all. A last pass finishes the outer polygons once their holes are in.
 */
#include "oddbhatch_dumper.h"

#include "anellitratteggio.h"
#include "contestoconversione.h"
#include "document/documento.h"
#include "elements/ctiposolspezrec.h"
#include "pennaentita.h"
#include "platform/dwgkit/oddbentities.h"

void OdDbHatch_Dumper::dump(OdDbEntity* entity, int, CTipiElementi* parent) const
{
    if (!contesto->importaRiempimenti)
        return;
    auto* hatch = OdDbHatch::safeCast(entity);
    const AnelliTratteggio loops(hatch, contesto->scala);
    if (loops.anelli.isEmpty())
        return;
    Documento* document = parent->myDocument();
    // Left at -1, no fill is set on the polygons: so it stays for a gradient, and for a solid
    // hatch when the document has no bitmap fills.
    int index = -1;
    typefill kind = undefined;
    if (hatch->isHatch()) {
        if (hatch->isSolidFill()) {
            if (!document->bitmapFill.isEmpty()) {
                index = 0;
                kind = bitmap;
            }
        } else {
            m_libreria.addHatch(hatch, document, *contesto, &index);
            kind = autocad;
        }
    }
    const PennaEntita penna(entity, parent, *contesto);
    // White, which the pen shows black on the white sheet, stays white
    // inside.
    const QColor area = entity->color().colorIndex() == 7 ? QColor(Qt::white) : penna.pen.color();
    // Runs parallel to loops.anelli, so that foroDi can index it directly; the places of islands
    // stay null.
    QVector<CTipoSolSpezRec*> made(loops.anelli.size(), nullptr);
    // A hole paints its own fill over the one cut from its outline: it
    // takes none.
    const auto stile = [&](CTipoSolSpezRec* p, bool filled) {
        p->setMyDocument(document);
        p->updateSelectionPolygon();
        if (filled && index >= 0)
            p->setIndexFill(index, kind);
        p->aggiornaPos();
        p->setPen(penna.pen);
        p->setPenSpessore(penna.spessore);
        p->setColoreArea(area);
        p->setColorItem(penna.pen.color());
        p->setTratteggio(penna.tratteggio);
    };
    for (int i = 0; i < loops.anelli.size(); ++i) {
        const AnelliTratteggio::Anello& loop = loops.anelli.at(i);
        if (loop.foroDi >= 0)
            continue;
        auto* p = new CTipoSolSpezRec(loop.punti, PennaEntita::genitore(parent));
        stile(p, true);
        made[i] = p;
    }
    // With loop 0 outer and loop 1 having foroDi 0, made is {p, null} and loop 1 becomes a hole of
    // p. An island must therefore wait until every outer polygon has been made.
    for (int i = 0; i < loops.anelli.size(); ++i) {
        const AnelliTratteggio::Anello& loop = loops.anelli.at(i);
        CTipoSolSpezRec* outer = loop.foroDi >= 0 ? made.at(loop.foroDi) : nullptr;
        if (!outer)
            continue;
        auto* hole = new CTipoSolSpezRec(loop.punti, nullptr);
        hole->setMyDocument(document);
        outer->addHole(hole);
        stile(hole, false);
        hole->setSelectableMovable();
    }
    for (CTipoSolSpezRec* p : qAsConst(made)) {
        if (!p)
            continue;
        // The call in stile came before the holes were added.
        p->aggiornaPos();
        p->setSelectableMovable();
        p->setZValue(contesto->zval);
    }
}
