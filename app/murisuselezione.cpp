/*
 * Builds walls along a selected element, choosing the procedure by the element's type from the
 * table in righe(). A segment goes straight to CostruttoreMuri. The other kinds work on a helper:
 * a clone is offset, pushed into the floor with an AddCommand, followed by walls directly or after
 * conversion to a polygon, then removed with a DeleteCommand. These steps all pass through the
 * document's undo commands, so their order is part of the result.
 */
#include "app/murisuselezione.h"

#include "core/globaliunit.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/contorni2d.h"
#include "elements/conversionielementi.h"
#include "elements/costruttoremuri.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"

namespace {

// The walls are centred on the copy, which the offset has already moved
// to where the tracing mode wants their axis.
constexpr int kCentrato = 1;
constexpr int kVerticiCurva = 40;

} // namespace

MuriSuSelezione::MuriSuSelezione(Documento* document, QGraphicsScene* scene, CTipoLucRec* floor, double offset)
    : m_document(document)
    , m_scene(scene)
    , m_floor(floor)
    , m_offset(offset)
{
}

const RegistroTipi<MuriSuSelezione::Traccia>& MuriSuSelezione::righe()
{
    // Built on the first call and shared by all tracings, so the rows are plain functions without
    // captures and receive the running operation as their first argument.
    static const RegistroTipi<Traccia> registro(
        {
            {TYPE_SEGMENTI,
             [](MuriSuSelezione&, QGraphicsItem* item) {
                 CostruttoreMuri::lungoSegmento(static_cast<CTipoSegRec*>(item));
             }},
            {TYPE_POLYGON,
             [](MuriSuSelezione& o, QGraphicsItem* item) {
                 auto* copy = static_cast<CTipoSolSpezRec*>(copia(item));
                 if (!copy)
                     return;
                 o.sposta(copy);
                 copy->updateSelectionPolygon();
                 o.aggiungi(copy);
                 // A rounded polygon needs its smoothed path rebuilt after the offset and is then
                 // converted, with the document's maxSegSpezzata as vertex count. A plain one
                 // already is a polygon: the walls follow the copy itself, and just that copy has
                 // to be deleted.
                 if (copy->arrotonda()) {
                     copy->createSmothedPath();
                     o.tracciaConvertito(copy, o.m_document->gPOE.maxSegSpezzata);
                 } else {
                     CostruttoreMuri::lungoPoligono(copy, nullptr, kCentrato);
                     o.m_document->pushUndoCommand(new DeleteCommand(copy));
                 }
             }},
            {TYPE_CIRCLE, &MuriSuSelezione::tracciaCurva},
            {TYPE_ARC, &MuriSuSelezione::tracciaCurva},
            {TYPE_RECT,
             [](MuriSuSelezione& o, QGraphicsItem* item) {
                 QGraphicsItem* copy = copia(item);
                 if (!copy)
                     return;
                 // The rectangle's copy is added before it is offset, the other way round from
                 // polygons and curves; both steps must be done before the conversion reads its
                 // outline.
                 o.aggiungi(copy);
                 o.sposta(copy);
                 o.tracciaConvertito(copy, kVerticiCurva);
             }},
        },
        // Walls follow an outline: the kinds without one give none.
        Contorni2D::senzaContorno());
    return registro;
}

void MuriSuSelezione::traccia(QGraphicsItem* item)
{
    // Items report UserType plus the bare TYPE_ code while the table is keyed by the bare code,
    // hence the subtraction. A null row means the kind traces nothing.
    if (const Traccia* t = righe().riga(item->type() - QGraphicsItem::UserType))
        (*t)(*this, item);
}

void MuriSuSelezione::tracciaCurva(MuriSuSelezione& o, QGraphicsItem* item)
{
    QGraphicsItem* copy = copia(item);
    if (!copy)
        return;
    o.sposta(copy);
    o.aggiungi(copy);
    o.tracciaConvertito(copy, kVerticiCurva);
}

QGraphicsItem* MuriSuSelezione::copia(QGraphicsItem* item)
{
    // CTipiElementi and QGraphicsItem are reached from one another by dynamic_cast; an item that
    // is no element gives null, which callers must test before going on.
    auto* element = dynamic_cast<CTipiElementi*>(item);
    return element ? dynamic_cast<QGraphicsItem*>(element->newclone()) : nullptr;
}

void MuriSuSelezione::sposta(QGraphicsItem* copy) const
{
    // The same amount goes to both axes: an offset of -5 passes (-5, -5) and shrinks the copy,
    // while 0 leaves the clone as it was made.
    if (m_offset != 0.0)
        dynamic_cast<CTipiElementi*>(copy)->espandiRiduci(QPointF(m_offset, m_offset));
}

void MuriSuSelezione::aggiungi(QGraphicsItem* copy)
{
    m_document->pushUndoCommand(new AddCommand(copy, m_scene, m_floor));
}

void MuriSuSelezione::tracciaConvertito(QGraphicsItem* copy, int vertici)
{
    CTipoSolSpezRec* converted = ConversioniElementi::itemToSol(copy, vertici, m_floor, true);
    if (converted)
        CostruttoreMuri::lungoPoligono(converted, nullptr, kCentrato);
    // The copy is deleted even when the conversion gave null and no walls were built; otherwise
    // the helper would stay in the drawing.
    m_document->pushUndoCommand(new DeleteCommand(copy));
    if (converted)
        m_document->pushUndoCommand(new DeleteCommand(converted));
}
