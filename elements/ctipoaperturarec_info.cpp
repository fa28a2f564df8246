// What an opening gives beyond its record: its clipboard entry, the copy
// of its properties into the default opening and back, its debug dump and
// its measures turned into texts.
#include "document/finestradocumento.h"
#include "elements/ctipoaperturarec.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QTextDocument>

#include "document/documento.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/elementkinds.h"
#include "core/streamio.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "document/scenadocumento.h"
#include "core/tracce.h"

namespace {

const char* siNo(bool b)
{
    return b ? "true" : "false";
}

} // namespace

// The kind is written ahead of the record, while incollaDaAppunti begins its reading at the record
// itself. Whoever reads the stream must take the kind off first to choose the right element, and
// must not leave it there for the paste.
void CTipoAperturaRec::copia(QDataStream& out)
{
    out << qint32(type());
    serialize(out);
}

void CTipoAperturaRec::copiaProprieta()
{
    Documento* win = myDocument();
    if (!win)
        return;
    // The window learns which kind was copied even when there is no default opening to fill.
    win->setTipoCopiaProprieta(type());
    CTipoAperturaRec* def = win->defaultOpening();
    if (!def || def == this)
        return;
    // The default may be the opening being copied, and the test above keeps it from being cloned
    // onto itself. The clone serves as a store of properties, so whatever transform, scale and
    // rotation it has afterwards are set back to none.
    def->clone(this);
    def->setTransform(QTransform());
    def->setScale(1);
    def->setRotation(0);
}

// Fields are taken one by one instead of through clone, because the opening must keep its place:
// its distance along the wall, its width and the side set by m_biPF are left as they are. A new
// property that should travel with the others has to be added here by hand.
void CTipoAperturaRec::incollaProprieta()
{
    Documento* win = myDocument();
    CTipoAperturaRec* def = win ? win->defaultOpening() : nullptr;
    if (!def || def == this)
        return;
    m_tipoPF = def->m_tipoPF;
    setColorItem(def->getColorItem());
    m_spessDavPF = def->m_spessDavPF;
    m_matInterno = def->m_matInterno;
    m_matEsterno = def->m_matEsterno;
    m_formaPF = def->m_formaPF;
    setOpacity(def->opacity());
    m_altezza = def->m_altezza;
    m_altezzaFinestra = def->m_altezzaFinestra;
    m_altezzaPorta = def->m_altezzaPorta;
    m_valPF = def->m_valPF;
    m_dimAutoPF = def->m_dimAutoPF;
    m_hlVisibPF = def->m_hlVisibPF;
    m_dsVisibPF = def->m_dsVisibPF;
    m_davanzale = def->m_davanzale;
    m_soglia = def->m_soglia;
    setPortaSI(def->m_portaSI);
    // The solid is built after the last property is in, as heights, materials and shape all come
    // from the lines above.
    update3D();
    win->finestra()->usaRenderOneFrame();
}

void CTipoAperturaRec::info() const
{
    qCDebug(lcTraccia) << "APERTURA";
    qCDebug(lcTraccia) << "Distanza da ultimo estremo:" << m_distExtr1;
    qCDebug(lcTraccia) << "Larghezza:" << m_larghezza;
    qCDebug(lcTraccia) << line();
    qCDebug(lcTraccia) << pen();
    qCDebug(lcTraccia) << pos();
    qCDebug(lcTraccia) << transform();
    qCDebug(lcTraccia) << "Zvalue" << zValue();
    qCDebug(lcTraccia) << m_soglia;
    qCDebug(lcTraccia) << m_davanzale;
    qCDebug(lcTraccia) << "Distanza dal primo estremo:" << m_distAbsExtr1;
    qCDebug(lcTraccia) << m_soglia;
    qCDebug(lcTraccia) << m_altezza;
    qCDebug(lcTraccia) << m_spessDavPF;
    qCDebug(lcTraccia) << m_ampMazzPF[0];
    qCDebug(lcTraccia) << m_ampMazzPF[1];
    qCDebug(lcTraccia) << m_dimMazzPF[0];
    qCDebug(lcTraccia) << m_dimMazzPF[1];
    qCDebug(lcTraccia) << m_valPF;
    qCDebug(lcTraccia) << siNo(m_dimAutoPF);
    qCDebug(lcTraccia) << m_tipoPF;
    qCDebug(lcTraccia) << m_formaPF;
    qCDebug(lcTraccia) << siNo(m_biPF);
    qCDebug(lcTraccia) << siNo(m_hlVisibPF);
    qCDebug(lcTraccia) << siNo(m_dsVisibPF);
    qCDebug(lcTraccia) << m_matInterno;
    qCDebug(lcTraccia) << m_matEsterno;
    qCDebug(lcTraccia) << "FINE APERTURA";
}

void CTipoAperturaRec::convertAttrToText()
{
    Documento* win = myDocument();
    CTipoMurRec* wall = parentWall();
    if (!win || !wall || !win->defaultText() || win->pixelCmLogical() == 0)
        return;
    const double w = line().length();
    const double h = m_altezza;
    MyFormatter* f = nullptr;
    QString unit;
    double value = 0;
    switch (tipoDiComputazione()) {
    // An opening counted by number has no measure to show, so no text is made.
    case kNumero: return;
    case kLunghezza:
        f = win->FormatLunghezza();
        value = w;
        break;
    case kPerimetro:
        f = win->FormatLunghezza();
        value = (w + h) * 2;
        break;
    case kDueSuperfici:
        f = win->FormatArea();
        value = w * h * 2;
        break;
    case kVolume:
        f = win->FormatVolume();
        value = w * h * wall->spessP(0);
        break;
    default:
        f = win->FormatArea();
        value = w * h;
        break;
    }
    if (!f)
        return;
    // The unit is chosen by comparing formatter objects, which relies on the window handing back
    // the same object at each call.
    if (f == win->FormatLunghezza())
        unit = f->unitaDiMisuraStr();
    else if (f == win->FormatArea())
        unit = f->unitaDiMisuraStrArea();
    else
        unit = f->unitaDiMisuraStrVolume();
    // The text hangs from the wall's parent, not from the opening, so it stays where it is when
    // the opening later slides or is removed.
    QGraphicsItem* floor = wall->parentItem();
    auto* text = new CTipoTxtRec(win->defaultText(), floor);
    text->setPlainText(f->formatReal(value) + QLatin1Char(' ') + unit);
    text->setMyDocument(win);
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setScale(100 / win->pixelCmLogical());
    const QPointF centre = mapToScene(boundingRect().center());
    const QRectF box = text->mapRectToScene(text->boundingRect());
    // The text's box depends on its content and scale, so centring comes after both. The shift is
    // measured in the scene and added to a position in the parent's coordinates; the two agree as
    // long as the floor is neither turned nor scaled.
    text->setPosNoSignal(text->pos() + centre - box.center());
    if (floor && text->scene())
        win->pushUndoCommand(win->scena()->passoAggiungi(text, text->scene(), floor, true));
}

// Turns the label children into separate texts on the current layer, with one undo step pushed for
// each text that is in a scene. The labels themselves stay.
void CTipoAperturaRec::convertAttrToTextGen()
{
    Documento* win = myDocument();
    CTipoLucRec* floor = win ? win->currentLayer() : nullptr;
    if (!floor)
        return;
    const QList<QGraphicsItem*> children = childItems();
    for (QGraphicsItem* child : children) {
        auto* label = qgraphicsitem_cast<LabelGraphics*>(child);
        if (!label)
            continue;
        auto* text = new CTipoTxtRec(label->toPlainText(), floor);
        text->setMyDocument(win);
        text->setFont(label->font());
        if (win->defaultText())
            text->setDefaultTextColor(win->defaultText()->defaultTextColor());
        text->setTextWidth(label->textWidth());
        // With the position at zero, the label's whole scene transform alone puts the text over
        // the label.
        text->setPos(0, 0);
        text->setTransform(label->sceneTransform());
        text->document()->setDocumentMargin(2);
        text->setZValue(label->zValue());
        text->setSelectableMovable();
        text->setTextInteractionFlags(Qt::NoTextInteraction);
        if (text->scene())
            win->pushUndoCommand(win->scena()->passoAggiungi(text, text->scene(), floor, true));
    }
}

CTipoAperturaRec* CTipoAperturaRec::incollaDaAppunti(QDataStream& in, CTipoLucRec* floor, Documento* window,
                                                     bool& ok)
{
    // The template lives on the stack and ends with this call. It carries the properties to
    // addOpeningNew and is never handed to the caller.
    CTipoAperturaRec templ(nullptr, window);
    templ.deserialize(in);
    QPointF savedPos, midpoint;
    in >> savedPos >> midpoint;
    // The record comes from any program: a point or width no drawing holds
    // refuses it, as any element's would be.
    ok = in.status() == QDataStream::Ok && ElementKinds::verificaMisure(in, &templ, Type)
         && StreamIO::verificaMisureElemento(in,
                                             StreamIO::misuraValida(savedPos)
                                                 && StreamIO::misuraValida(midpoint)
                                                 && StreamIO::misuraValida(templ.larghezza()),
                                             ElementKinds::nomeTipoSorgente(Type));
    // From here on a null result with ok still true means a sound record that found no place,
    // which the caller can tell from a damaged one.
    ScenaDocumento* s = window ? window->scenaInstallata() : nullptr;
    if (!ok || !s || !floor)
        return nullptr;
    CTipoMurRec* wall = nullptr;
    bool onOpening = false;
    const QList<QGraphicsItem*> found =
        s->grafica()->items(midpoint, Qt::IntersectsItemShape, Qt::DescendingOrder);
    // The loop runs through all the items found. Of several walls on this floor the last one met,
    // lowest in the stacking, is kept, and a visible opening of the floor at that point refuses
    // the paste wherever it stands in the list.
    for (QGraphicsItem* item : found) {
        if (!item->isVisible())
            continue;
        if (auto* o = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
            if (o->parentWall() && o->parentWall()->parentItem() == floor)
                onOpening = true;
        } else if (auto* w = qgraphicsitem_cast<CTipoMurRec*>(item); w && w->parentItem() == floor) {
            wall = w;
        }
    }
    if (!wall || onOpening)
        return nullptr;
    // The distance runs straight from the wall's first end: a saved position 100 away from it asks
    // for a place at 100. This method pushes no undo step itself.
    const double d = QLineF(savedPos, wall->getP1Scene()).length();
    if (!wall->validateOpening(d, templ.larghezza(), &templ, true))
        return nullptr;
    return wall->addOpeningNew(d, templ.larghezza(), &templ);
}
