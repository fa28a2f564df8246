/*
 * Counts the elements of a drawing by kind and shows them in two columns, the whole drawing beside
 * a single floor. The constructor runs the per-floor count over the document's floors and the
 * overlay to build the totals, then counts the active floor again for the second column. Both
 * passes share m_piano as their accumulator, so the totals have to come first. A static table maps
 * a type code to a row and a way of counting, and incItem and calculateElemFromItem call each
 * other to descend into nested items. The two buttons recount one floor and leave the totals
 * alone.
 */
#include "Dialog/dialoginformazioni.h"

#include <QPushButton>
#include <QTableWidgetItem>

#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "ui_dialoginformazioni.h"

namespace {

// What an item of a kind adds to the table.
enum Conteggio {
    kContaRiga,       // its row, by its 3D kind where the row says
    kContaFigli,      // its children only (a floor inside a floor)
    kContaFigliERiga, // its children, then its row
    kContaAperture,   // its row, then each opening of its list
    kContaApertura,   // a door or a window
};

// riga is -1 for the entries whose case in incItem returns before m_piano is indexed with it.
struct Voce
{
    int code;
    Conteggio conteggio;
    int riga;                     // the row of a plain 2D element
    tipoSolido speciale = dueDim; // the 3D kind with a row of its own
    int rigaSpeciale = -1;
    int rigaAltro = -1; // any other 3D kind; -1: the 3D kind is not looked at
};

using R = DialogInformazioni::Riga;

// One entry per type code counted; every other item is not.
const Voce kVoci[] = {
    {TYPE_PIANI, kContaFigli, -1},
    {TYPE_OGGETTI, kContaFigliERiga, R::kOggetti},
    {TYPE_DXFGRAPHICITEM, kContaFigliERiga, R::kDwgDxf},
    {TYPE_SEGMENTI, kContaRiga, R::kSegmenti},
    {TYPE_CIRCLE, kContaRiga, R::kCerchi, cono, R::kConi, R::kCilindri},
    {TYPE_ARC, kContaRiga, R::kArchi},
    {TYPE_RECT, kContaRiga, R::kRettangoli, prisma, R::kParallelepipedi, R::kPiramidi},
    {TYPE_POLYGON, kContaRiga, R::kPoligoni, solaio, R::kSolai, R::kTetti},
    {TYPE_TEXT, kContaRiga, R::kTesti},
    {TYPE_DIMENSION, kContaRiga, R::kQuote},
    {TYPE_PUNTO, kContaRiga, R::kPunti},
    {TYPE_IMMAGINI, kContaRiga, R::kImmagini},
    {TYPE_WALL, kContaAperture, R::kMuri},
    {TYPE_OPENING, kContaApertura, -1},
    {TYPE_MESH, kContaRiga, R::kMesh},
    {TYPE_LIGHT, kContaRiga, R::kLuci},
    {TYPE_CLOUD, kContaRiga, R::kNuvolePunti},
};

const Voce* voceDi(const QGraphicsItem* item)
{
    // Type codes are offsets from UserType: an item whose type() is UserType + TYPE_WALL is looked
    // up as TYPE_WALL.
    const int code = item->type() - QGraphicsItem::UserType;
    for (const Voce& voce : kVoci) {
        if (voce.code == code)
            return &voce;
    }
    // Null makes incItem skip the item together with its children.
    return nullptr;
}

int rigaApertura(const CTipoAperturaRec* opening)
{
    return opening->getPortaSI() ? R::kPorte : R::kFinestre;
}

} // namespace

DialogInformazioni::DialogInformazioni(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogInformazioni)
    , m_documento(Documento::di(parent))
{
    ui->setupUi(this);
    // fillTable writes through item(row, column), which is null for a cell never set, so each cell
    // gets its item here. The table owns them.
    for (int row = 0; row < kRighe; ++row) {
        for (int column = 0; column < 2; ++column)
            ui->tableWidget->setItem(row, column, new QTableWidgetItem);
    }
    // The counts are still zero from their initialisers, so the table shows zeros beside an empty
    // floor column.
    if (!m_documento) {
        ui->pushButton->setEnabled(false);
        ui->pushButton_2->setEnabled(false);
        fillTable();
        return;
    }
    // An active floor that is not one of the document's leaves the floor
    // column empty and nothing to step from.
    CTipoLucRec* active = m_documento->currentLayer();
    m_indicePiano = active ? int(m_documento->mainHdl.indexOf(active)) : -1;
    const int last = int(m_documento->mainHdl.size()) - 1;
    ui->pushButton->setEnabled(m_indicePiano > 0);
    ui->pushButton_2->setEnabled(m_indicePiano >= 0 && m_indicePiano < last);
    // This leaves the overlay's counts in m_piano, hence the separate count of the active floor
    // after it.
    calcolaInformazioniDisegno();
    if (m_indicePiano >= 0)
        calcolaInformazioni(active);
    fillTable();
}

DialogInformazioni::~DialogInformazioni()
{
    delete ui;
}

void DialogInformazioni::calcolaInformazioniDisegno()
{
    m_totali.fill(0);
    // A copy, so appending the overlay does not add it to the document's floors. A null overlay
    // just adds zeros.
    QList<CTipoLucRec*> floors = m_documento->mainHdl;
    floors.append(m_documento->overlayLayer);
    for (CTipoLucRec* floor : qAsConst(floors)) {
        calcolaInformazioni(floor);
        for (int row = 0; row < kRighe; ++row)
            m_totali[row] += m_piano[row];
    }
}

void DialogInformazioni::calcolaInformazioni(CTipoLucRec* floor)
{
    // Cleared before the null test, so that a null floor reads as zeros and not as the floor
    // counted before.
    m_piano.fill(0);
    if (!floor)
        return;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (element && !element->deleted())
            incItem(child);
    }
}

// Adds to m_piano without clearing it, so nested items pile up on what the caller has counted so
// far.
void DialogInformazioni::calculateElemFromItem(QGraphicsItem* item)
{
    const QList<QGraphicsItem*> children = item->childItems();
    for (QGraphicsItem* child : children)
        incItem(child);
}

// An object holding two segments first adds 2 to kSegmenti through its children, then 1 to
// kOggetti for itself.
void DialogInformazioni::incItem(QGraphicsItem* item)
{
    if (!item)
        return;
    const Voce* voce = voceDi(item);
    if (!voce)
        return;
    switch (voce->conteggio) {
    case kContaFigli: calculateElemFromItem(item); return;
    case kContaFigliERiga:
        calculateElemFromItem(item);
        ++m_piano[voce->riga];
        return;
    // Openings are taken from the wall's own list and its child items are not visited. A wall with
    // one door and two windows adds 1 to kMuri, 1 to kPorte and 2 to kFinestre.
    case kContaAperture:
        ++m_piano[voce->riga];
        if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item)) {
            const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
            for (const CTipoAperturaRec* opening : openings)
                ++m_piano[rigaApertura(opening)];
        }
        return;
    case kContaApertura:
        if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item))
            ++m_piano[rigaApertura(opening)];
        return;
    case kContaRiga: break;
    }
    // For a circle, dueDim keeps kCerchi, cono moves the count to kConi, and any other 3D kind
    // goes to kCilindri.
    int row = voce->riga;
    if (voce->rigaAltro >= 0) {
        auto* element = dynamic_cast<CTipiElementi*>(item);
        const tipoSolido kind = element ? element->tipo3D() : dueDim;
        if (kind == voce->speciale)
            row = voce->rigaSpeciale;
        else if (kind != dueDim)
            row = voce->rigaAltro;
    }
    ++m_piano[row];
}

// index must lie within mainHdl, because fillTable reads the floor's name with at().
void DialogInformazioni::mostraPiano(int index)
{
    m_indicePiano = index;
    calcolaInformazioni(m_documento->mainHdl.value(index, nullptr));
    fillTable();
    const int last = int(m_documento->mainHdl.size()) - 1;
    ui->pushButton->setEnabled(m_indicePiano > 0);
    ui->pushButton_2->setEnabled(m_indicePiano < last);
}

void DialogInformazioni::on_pushButton_clicked()
{
    // With no floor shown, -1 would otherwise be clamped to 0 and the first floor would open.
    if (m_indicePiano < 0)
        return;
    mostraPiano(qMax(0, m_indicePiano - 1));
}

void DialogInformazioni::on_pushButton_2_clicked()
{
    if (m_indicePiano < 0)
        return;
    const int last = int(m_documento->mainHdl.size()) - 1;
    mostraPiano(qMin(last, m_indicePiano + 1));
}

void DialogInformazioni::fillTable()
{
    // When false, the floor cells are blank instead of 0 and the header falls back to a generic
    // title.
    const bool piano = m_documento && m_indicePiano >= 0;
    for (int row = 0; row < kRighe; ++row) {
        ui->tableWidget->item(row, 0)->setText(QString::number(m_totali[row]));
        ui->tableWidget->item(row, 1)->setText(piano ? QString::number(m_piano[row]) : QString());
    }
    const QString nome = piano ? m_documento->mainHdl.at(m_indicePiano)->getNomeLuc() : tr("Piano");
    ui->tableWidget->setHorizontalHeaderLabels({tr("Disegno"), nome});
}
