/*
 * Finds the materials used by the elements and swaps them through one recursive walk. perOgniPiano
 * passes on the children of the floors, visita goes into each item as entrate says, and a callback
 * gets the owner with a slot number, to read it or to write it. initTable has to run before OK,
 * which reads its rows back: the table item keeps the material that was found, and the box over it
 * holds the choice as an index into win->materiale, 0 meaning none.
 */
#include "Dialog/dialogcambiamateriale.h"
#include "ui_dialogcambiamateriale.h"

#include <QBrush>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QUndoStack>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/slotmateriali.h"
#include "styles/combomaterialedelegate.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "styles/materialicombobox.h"

namespace {

bool cancellato(const QGraphicsItem* item)
{
    auto* element = dynamic_cast<const CTipiElementi*>(item);
    return element && element->deleted();
}

// The item's own slots.
void propri(QGraphicsItem* item, const DialogCambiaMateriale::Visita& f)
{
    const int count = SlotMateriali::numero(item);
    for (int i = 0; i < count; ++i)
        f(item, i);
}

// What the item holds, each child in turn.
void figli(QGraphicsItem* owner, const DialogCambiaMateriale::Figlio& figlio, const DialogCambiaMateriale::Visita&)
{
    // Walks a copy of the child list, so a callback that changes the children can't upset the
    // loop. The unnamed last parameter is there to fit Entrata.
    const QList<QGraphicsItem*> children = owner->childItems();
    for (QGraphicsItem* child : children)
        figlio(child);
}

// The texture serves only if it is switched on and its image is loaded; otherwise the plain colour
// does. Scaling keeps the proportions: a 200 x 100 image in a 100 x 30 box becomes 60 x 30, and
// the brush repeats it over the rest.
QBrush campione(const CTipoMateriale* material, const QSize& size)
{
    const CtipoTexture* texture = material->textureDiffuse;
    if (material->textureAttiva && texture && texture->hBitDiffuse && !texture->hBitDiffuse->isNull())
        return QBrush(QPixmap::fromImage(texture->hBitDiffuse->scaled(size, Qt::KeepAspectRatio)));
    return QBrush(material->coloreMatRGB);
}

} // namespace

DialogCambiaMateriale::DialogCambiaMateriale(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCambiaMateriale)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
}

DialogCambiaMateriale::~DialogCambiaMateriale()
{
    delete ui;
}

void DialogCambiaMateriale::visita(QGraphicsItem* item, const Visita& f)
{
    if (!item || cancellato(item))
        return;
    // Kinds are numbered from QGraphicsItem::UserType, so the registry is asked for the
    // difference. A row's function gets a way back into visita for the children, which thus pass
    // the deleted check and their own row in turn.
    if (const Entrata* entra = entrate().riga(item->type() - QGraphicsItem::UserType)) {
        (*entra)(item, [&f](QGraphicsItem* child) { visita(child, f); }, f);
        return;
    }
    propri(item, f);
}

const RegistroTipi<DialogCambiaMateriale::Entrata>& DialogCambiaMateriale::entrate()
{
    static const RegistroTipi<Entrata> registro(
        {
            {TYPE_OGGETTI, figli},
            {TYPE_PIANI, figli},
            // A block not shown in 3D hides what it holds.
            {TYPE_DXFGRAPHICITEM,
             [](QGraphicsItem* item, const Figlio& figlio, const Visita&) {
                 // figli ignores its last argument, so an empty Visita will do here; calling an
                 // empty std::function would throw.
                 if (static_cast<DXFGraphicsItem*>(item)->visible3D())
                     figli(item, figlio, Visita());
             }},
            {TYPE_WALL,
             [](QGraphicsItem* item, const Figlio& figlio, const Visita& f) {
                 propri(item, f);
                 for (CTipoAperturaRec* opening : static_cast<CTipoMurRec*>(item)->getListOpening()) {
                     // Slot 0 first: it may give the frame's parts their material.
                     propri(opening, f);
                     CTipoInfissoRec* frame = opening->infisso();
                     if (frame && frame->idOggetto())
                         figli(frame->idOggetto(), figlio, f);
                 }
             }},
        },
        {TYPE_SEGMENTI, TYPE_POLYGON,   TYPE_IMMAGINI, TYPE_LABEL,        TYPE_HANDLE,     TYPE_CIRCLE,
         TYPE_ARC,      TYPE_SECTOR,    TYPE_POLYGON_EXT, TYPE_TEXT,      TYPE_DIMENSION,  TYPE_MARKER,
         TYPE_SNAP_POINT, TYPE_CAMERA,  TYPE_RECT,     TYPE_STAIRS,       TYPE_MESH,       TYPE_PICT,
         TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT,  TYPE_OPENING,      TYPE_PUNTO,      TYPE_HANDLEDXF,
         TYPE_INFISSO,  TYPE_CLOUD});
    return registro;
}

void DialogCambiaMateriale::perOgniPiano(const std::function<void(QGraphicsItem*)>& f) const
{
    if (!win)
        return;
    const QList<CTipoLucRec*> floors = win->mainHdl;
    for (CTipoLucRec* floor : floors) {
        // Materials on floors hidden in 3D or deleted are neither listed nor replaced, because the
        // search and the replacement both come through here.
        if (!floor || !floor->pianoVisibileSu3D() || floor->deleted())
            continue;
        const QList<QGraphicsItem*> children = floor->childItems();
        for (QGraphicsItem* child : children)
            f(child);
    }
}

void DialogCambiaMateriale::findMatLayer(QGraphicsItem* item)
{
    visita(item, [this](QGraphicsItem* owner, int slot) {
        CTipoMateriale* m = SlotMateriali::leggi(owner, slot);
        // The set tells whether m is known and the vector keeps the order, so both must be filled
        // together. An empty slot gives no row.
        if (m && !m_usati.contains(m)) {
            m_usati.insert(m);
            m_trovati.append(m);
        }
    });
}

void DialogCambiaMateriale::changeMatLayer(QGraphicsItem* item, CTipoMateriale* from, CTipoMateriale* to)
{
    visita(item, [from, to](QGraphicsItem* owner, int slot) {
        // Materials are compared by address, so a namesake is left alone. A null target empties
        // the slot.
        if (SlotMateriali::leggi(owner, slot) == from)
            SlotMateriali::scrivi(owner, slot, to);
    });
}

void DialogCambiaMateriale::trovaMateriali()
{
    m_usati.clear();
    m_trovati.clear();
    perOgniPiano([this](QGraphicsItem* item) { findMatLayer(item); });
}

void DialogCambiaMateriale::cambiaMateriali(CTipoMateriale* from, CTipoMateriale* to)
{
    // What the last search found no longer holds after a replacement, so materialiUsati() gives an
    // empty list until trovaMateriali() runs again.
    m_usati.clear();
    m_trovati.clear();
    perOgniPiano([this, from, to](QGraphicsItem* item) { changeMatLayer(item, from, to); });
}

QVector<CTipoMateriale*> DialogCambiaMateriale::materialiUsati() const
{
    // The library's order, then those out of it as they were found.
    QVector<CTipoMateriale*> list;
    if (win) {
        // Starts at 1, as index 0 is kept for no material. With A, B, C at 1 to 3 and C, X, A
        // found in that order, the result is A, C, X.
        for (int i = 1; i < win->materiale.size(); ++i) {
            CTipoMateriale* m = win->materiale.at(i);
            if (m_usati.contains(m) && !list.contains(m))
                list.append(m);
        }
    }
    for (CTipoMateriale* m : m_trovati) {
        if (!list.contains(m))
            list.append(m);
    }
    return list;
}

void DialogCambiaMateriale::initTable()
{
    trovaMateriali();
    QTableWidget* table = ui->tableWidget;
    table->setRowCount(0);
    if (!win)
        return;
    const QVector<CTipoMateriale*> used = materialiUsati();
    for (CTipoMateriale* material : used) {
        const int row = table->rowCount();
        table->setRowCount(row + 1);
        auto* item = new QTableWidgetItem(material->nomeMateriale);
        // Stored as a QObject pointer, which qobject_cast turns back into the material on OK; the
        // name would not tell two namesakes apart.
        item->setData(Qt::UserRole, QVariant::fromValue<QObject*>(material));
        table->setItem(row, 0, item);

        auto* box = new MaterialiComboBox(this);
        // The delegate paints the items of the box that owns it.
        box->setItemDelegate(new comboMaterialeDelegate(box));
        box->clear();
        box->addItem(tr("Nessuno"));
        const QSize size = box->size();
        for (int i = 1; i < win->materiale.size(); ++i) {
            const CTipoMateriale* m = win->materiale.at(i);
            // A null entry still gets a blank line, or the indices after it would no longer match
            // those of win->materiale.
            box->addItem(m ? m->nomeMateriale : QString());
            if (m)
                box->setItemData(i, campione(m, size), Qt::DecorationRole);
        }
        box->blockSignals(true);
        // indexOf gives -1 for a material out of the library; the box then shows no choice, and OK
        // skips the row unless one is made.
        box->setCurrentIndex(win->materiale.indexOf(material, 1));
        box->blockSignals(false);
        table->setCellWidget(row, 0, box);
    }
}

void DialogCambiaMateriale::on_buttonBox_accepted()
{
    if (!win)
        return;
    QTableWidget* table = ui->tableWidget;
    bool cambiato = false;
    for (int row = 0; row < table->rowCount(); ++row) {
        auto* box = qobject_cast<QComboBox*>(table->cellWidget(row, 0));
        const QTableWidgetItem* item = table->item(row, 0);
        if (!box || !item || box->currentIndex() < 0)
            continue;
        const int k = box->currentIndex();
        // Index 0 is a real choice that empties the slots, while a higher index with no material
        // behind it is a blank line and changes nothing.
        CTipoMateriale* chosen = k == 0 ? nullptr : win->materiale.value(k, nullptr);
        if (k > 0 && !chosen)
            continue;
        auto* own = qobject_cast<CTipoMateriale*>(item->data(Qt::UserRole).value<QObject*>());
        if (own == chosen)
            continue;
        cambiaMateriali(own, chosen);
        cambiato = true;
    }
    if (!cambiato)
        return;
    // Most of the change is on no undo step: no undo may bring back the
    // saved state, or closing would not ask to save it.
    if (QUndoStack* stack = win->getUndoStack())
        stack->resetClean();
    win->finestra()->setModificato(true);
}
