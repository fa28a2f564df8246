/*
 * Edits the floors as rows of a table and writes them back on OK. A row's name item carries the
 * floor pointer, null for a floor added here, and a key that the background lists store as their
 * data; both travel with the item when rows swap. A header drag makes the table's row numbers
 * differ from the order on screen, so code that needs the visible order goes through righeVisive
 * or the header. initTable fills the rows first; on_buttonBox_accepted checks the levels, writes
 * the floors, replays the deletions and then sets the final list.
 */
#include "Dialog/dialogcaratpiani.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QStyle>
#include <QUndoStack>

#include <algorithm>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "print/sufogliodistampa.h"
#include "ui_dialogcaratpiani.h"

namespace {

enum Colonna {
    kNome = 0,
    kQuota,
    kVisibile2D,
    kVisibile3D,
    kSfondo,
    kSfondoVisibile,
    kImpaginato,
    kElementi,
};

// Each row keeps a key of its own, so background choices follow their floor
// through header drags, moves and deletions instead of a row number.
constexpr int kRuoloChiave = Qt::UserRole + 1;
// Keys count up from 0, so -1 can't be one.
constexpr int kNessunoSfondo = -1;

// Red is also read back: a deletion asks first when it finds this colour in the row's kImpaginato
// cell.
const QColor kColoreImpaginato = Qt::red;
const QColor kColoreConElementi = Qt::blue;

QTableWidgetItem* casella(bool checked)
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

// A cell that shows only a colour. aggiungiRiga gives each row these items at once, so later code
// can set or read their background without a null check.
QTableWidgetItem* vuota()
{
    auto* item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setBackground(Qt::white);
    return item;
}

} // namespace

DialogCaratPiani::DialogCaratPiani(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCaratPiani)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    ui->pushButton_move_up->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    ui->pushButton_move_down->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
}

DialogCaratPiani::~DialogCaratPiani()
{
    delete ui;
}

QComboBox* DialogCaratPiani::comboSfondo(int row) const
{
    return qobject_cast<QComboBox*>(ui->tableWidget_piani->cellWidget(row, kSfondo));
}

// Null stands for a row that has no floor yet; OK creates one for it.
CTipoLucRec* DialogCaratPiani::pianoDellaRiga(int row) const
{
    QTableWidgetItem* item = ui->tableWidget_piani->item(row, kNome);
    return item ? static_cast<CTipoLucRec*>(item->data(Qt::UserRole).value<void*>()) : nullptr;
}

int DialogCaratPiani::chiaveDellaRiga(int row) const
{
    QTableWidgetItem* item = ui->tableWidget_piani->item(row, kNome);
    return item ? item->data(kRuoloChiave).toInt() : kNessunoSfondo;
}

// With rows 0, 1, 2 and row 2 dragged to the top, the result is 2, 0, 1.
QList<int> DialogCaratPiani::righeVisive() const
{
    QList<int> rows;
    const QHeaderView* header = ui->tableWidget_piani->verticalHeader();
    for (int visual = 0; visual < ui->tableWidget_piani->rowCount(); ++visual)
        rows.append(header->logicalIndex(visual));
    return rows;
}

QList<int> DialogCaratPiani::righeSelezionate() const
{
    QList<int> rows;
    // selectedRows lists only rows selected across all columns, in no order to rely on.
    const QModelIndexList selected = ui->tableWidget_piani->selectionModel()->selectedRows();
    for (const QModelIndex& index : selected)
        rows.append(index.row());
    // As shown, top first.
    const QHeaderView* header = ui->tableWidget_piani->verticalHeader();
    std::sort(rows.begin(), rows.end(),
              [header](int a, int b) { return header->visualIndex(a) < header->visualIndex(b); });
    return rows;
}

// A null floor makes a new row, which starts at level 0, visible in 2D and 3D and with its
// background hidden. The background list gets just the dashes here; the caller has to fill it
// afterwards.
void DialogCaratPiani::aggiungiRiga(const QString& name, CTipoLucRec* floor)
{
    QTableWidget* table = ui->tableWidget_piani;
    const int row = table->rowCount();
    table->insertRow(row);

    auto* nome = new QTableWidgetItem(name);
    nome->setData(Qt::UserRole, QVariant::fromValue<void*>(floor));
    // The counter never restarts, so the key of a deleted row is not given out again and can't be
    // mistaken for another floor.
    nome->setData(kRuoloChiave, m_prossimaChiave++);
    table->setItem(row, kNome, nome);

    const double quota = floor ? floor->getQuotaLuc() : 0.0;
    table->setItem(
        row, kQuota,
        new QTableWidgetItem(floor ? win->FormatLunghezza()->formatReal(quota) : QStringLiteral("0")));
    table->setItem(row, kVisibile2D, casella(floor ? floor->getLcVis() : true));
    table->setItem(row, kVisibile3D, casella(floor ? floor->getLcVis3D() : true));
    table->setItem(row, kSfondoVisibile, casella(floor ? floor->getSfondoVis() : false));
    table->setItem(row, kImpaginato, vuota());
    table->setItem(row, kElementi, vuota());
    if (floor && floor->NumOfElements() > 0)
        table->item(row, kElementi)->setBackground(kColoreConElementi);

    auto* combo = new QComboBox;
    combo->setMaximumHeight(25);
    combo->addItem(QStringLiteral("-------"), kNessunoSfondo);
    table->setCellWidget(row, kSfondo, combo);
}

void DialogCaratPiani::initTable()
{
    QTableWidget* table = ui->tableWidget_piani;
    {
        const QSignalBlocker quiet(table);
        lucidiCacellati.clear();
        m_postiCancellati.clear();
        table->setRowCount(0);
        table->verticalHeader()->setVisible(true);
        table->verticalHeader()->setSectionsMovable(true);
        table->setColumnWidth(kNome, 160);
        table->setColumnWidth(kVisibile2D, 80);
        table->setColumnWidth(kVisibile3D, 80);
        table->setColumnWidth(kImpaginato, 25);
        table->setColumnWidth(kElementi, 25);
        // No header is cut: a column is at least as wide as its caption.
        QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c < table->columnCount(); ++c)
            table->setColumnWidth(c, qMax(table->columnWidth(c), header->sectionSizeHint(c)));
        table->horizontalHeaderItem(kImpaginato)
            ->setIcon(QIcon(QStringLiteral(":/icons/actions/stampa.svg")));
        table->horizontalHeaderItem(kElementi)->setIcon(
            QIcon(QStringLiteral(":/icons/actions/asterisk.svg")));
        if (!win)
            return;

        for (CTipoLucRec* floor : qAsConst(win->mainHdl))
            aggiungiRiga(floor ? floor->getNomeLuc() : QString(), floor);
        // A second pass, because each list names the floors of all rows, those further down
        // included.
        for (int row = 0; row < table->rowCount(); ++row) {
            QComboBox* combo = comboSfondo(row);
            for (int other = 0; other < table->rowCount(); ++other)
                combo->addItem(table->item(other, kNome)->text(), chiaveDellaRiga(other));
            // A floor is not its own background at first.
            if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
                model->item(row + 1)->setEnabled(false);
            CTipoLucRec* floor = pianoDellaRiga(row);
            const int background = floor ? floor->getIxSfondo() : kNessunoSfondo;
            // Entry 0 is the dashes, so floor n is entry n + 1: a stored 2 selects entry 3, while
            // -1 or an index past the last row selects the dashes.
            combo->setCurrentIndex(background >= 0 && background < table->rowCount() ? background + 1 : 0);
        }

        for (int row = 0; row < table->rowCount(); ++row) {
            if (suFoglioDiStampa(win->layoutList, pianoDellaRiga(row)))
                table->item(row, kImpaginato)->setBackground(kColoreImpaginato);
        }

        ui->checkBox_piani_attenuati->setChecked(win->gPOG.pnAttenuati);
        ui->checkBox_pianiAtt_sempre_visibile->setChecked(win->gPOG.pnAttVisAut);
        ui->checkBox_visibile_solo_pianoAtt->setChecked(win->gPOG.visSoloPnAtt);
        ui->radioButton_solo_pnAtt->setChecked(win->gPOF.aggancioA == kAggSoloPnAtt);
        ui->radioButton_tutti->setChecked(win->gPOF.aggancioA != kAggSoloPnAtt);
        ui->checkBox_seleziona_sututti->setChecked(win->gPOG.selezionasuTuttiPiani);
    }
    if (win && win->pnAtt >= 0 && win->pnAtt < table->rowCount())
        table->selectRow(win->pnAtt);
}

void DialogCaratPiani::aggiornaMenuPianiSfondo()
{
    QTableWidget* table = ui->tableWidget_piani;
    const QList<int> shown = righeVisive();
    for (int row = 0; row < table->rowCount(); ++row) {
        QComboBox* combo = comboSfondo(row);
        if (!combo)
            continue;
        const QSignalBlocker quiet(combo);
        // clear() drops the choice, so its key is kept aside and looked up in the new list;
        // findData gives -1 for a key that is gone, which becomes entry 0.
        const QVariant chosen = combo->currentData();
        combo->clear();
        combo->addItem(QStringLiteral("-------"), kNessunoSfondo);
        for (int other : shown)
            combo->addItem(table->item(other, kNome)->text(), chiaveDellaRiga(other));
        // A floor deleted meanwhile leaves no background.
        combo->setCurrentIndex(std::max(0, combo->findData(chosen)));
    }
}

// Leaving the name column is when a name may have changed, so the lists are rebuilt then and not
// at each cell change.
void DialogCaratPiani::on_tableWidget_piani_currentCellChanged(int currentRow, int currentColumn,
                                                               int previousRow, int previousColumn)
{
    Q_UNUSED(currentRow)
    Q_UNUSED(currentColumn)
    Q_UNUSED(previousRow)
    if (previousColumn == kNome)
        aggiornaMenuPianiSfondo();
}

void DialogCaratPiani::on_pushButton_add_clicked()
{
    QTableWidget* table = ui->tableWidget_piani;
    {
        const QSignalBlocker quiet(table);
        aggiungiRiga(tr("Piano %1").arg(table->rowCount() + 1), nullptr);
    }
    aggiornaMenuPianiSfondo();
    table->selectRow(table->rowCount() - 1);
}

void DialogCaratPiani::on_pushButton_delete_clicked()
{
    QTableWidget* table = ui->tableWidget_piani;
    QList<int> rows = righeSelezionate();
    // The lowest shown first, so each place is counted among the rows above it.
    std::reverse(rows.begin(), rows.end());
    QList<int> removed;
    {
        const QSignalBlocker quiet(table);
        for (int row : qAsConst(rows)) {
            CTipoLucRec* floor = pianoDellaRiga(row);
            if (floor) {
                if (table->item(row, kImpaginato)->background().color() == kColoreImpaginato) {
                    QMessageBox box(this);
                    box.setWindowTitle(QCoreApplication::applicationName());
                    box.setText(tr("Nome piano: ") + floor->getNomeLuc());
                    box.setInformativeText(tr("Il piano è impaginato, vuoi cancellarlo?"));
                    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
                    box.setDefaultButton(QMessageBox::Cancel);
                    if (box.exec() != QMessageBox::Ok)
                        continue;
                }
                lucidiCacellati.append(floor);
                // With A, B, C, D shown and B and D selected, this records D at 3, then B at 1. A
                // new floor has nothing in the document to delete, so its row just goes.
                m_postiCancellati.append({floor, table->verticalHeader()->visualIndex(row)});
            }
            removed.append(row);
        }
        // From the highest table row down, since removing a row renumbers those after it: taking 1
        // before 3 would make the second call hit the former 4.
        std::sort(removed.begin(), removed.end(), std::greater<int>());
        for (int row : qAsConst(removed))
            table->removeRow(row);
    }
    aggiornaMenuPianiSfondo();
}

void DialogCaratPiani::moveRow(int direction)
{
    QTableWidget* table = ui->tableWidget_piani;
    const QList<int> selected = righeSelezionate();
    if (selected.isEmpty()) {
        QMessageBox::warning(this, tr("Nessuna selezione"), tr("Seleziona una riga per procedere."));
        return;
    }
    const int row = selected.first();
    QHeaderView* header = table->verticalHeader();
    // Only the topmost selected row moves, and its neighbour is sought in screen order: after a
    // header drag, row + 1 may be shown somewhere else.
    const int target = header->visualIndex(row) + (direction == 0 ? -1 : 1);
    if (target < 0 || target >= table->rowCount()) {
        QMessageBox::warning(this, tr("Operazione non valida"),
                             direction == 0 ? tr("Non puoi spostare la prima riga verso l'alto.")
                                            : tr("Non puoi spostare l'ultima riga verso il basso."));
        return;
    }
    // The two rows trade their cells and the header stays as it is, so the floor pointer, the key
    // and the red mark go with the items.
    const int other = header->logicalIndex(target);
    {
        const QSignalBlocker quiet(table);
        for (int column = 0; column < table->columnCount(); ++column) {
            if (column == kSfondo) {
                // A cell widget can't be taken out like an item, so the choices are swapped
                // instead. Both lists hold the same entries in the same order, which makes the
                // index enough.
                QComboBox* a = comboSfondo(row);
                QComboBox* b = comboSfondo(other);
                const int ia = a->currentIndex();
                a->setCurrentIndex(b->currentIndex());
                b->setCurrentIndex(ia);
                continue;
            }
            QTableWidgetItem* a = table->takeItem(row, column);
            QTableWidgetItem* b = table->takeItem(other, column);
            table->setItem(row, column, b);
            table->setItem(other, column, a);
        }
    }
    aggiornaMenuPianiSfondo();
    table->selectRow(other);
}

void DialogCaratPiani::on_pushButton_move_up_clicked()
{
    moveRow(0);
}

void DialogCaratPiani::on_pushButton_move_down_clicked()
{
    moveRow(1);
}

void DialogCaratPiani::on_comboBox_operazioniselezione_activated(int index)
{
    // Entries go in pairs: 0 and 1 for 2D, 2 and 3 for 3D, the rest for the background; the even
    // one ticks, the odd one clears. Entry 3 clears kVisibile3D on the selected rows.
    const int column = index < 2 ? kVisibile2D : index < 4 ? kVisibile3D : kSfondoVisibile;
    const Qt::CheckState state = index % 2 == 0 ? Qt::Checked : Qt::Unchecked;
    {
        const QSignalBlocker quiet(ui->tableWidget_piani);
        for (int row : righeSelezionate())
            ui->tableWidget_piani->item(row, column)->setCheckState(state);
    }
    aggiornaMenuPianiSfondo();
}

void DialogCaratPiani::on_buttonBox_rejected()
{
    reject();
}

void DialogCaratPiani::on_buttonBox_accepted()
{
    QTableWidget* table = ui->tableWidget_piani;
    if (!win) {
        reject();
        return;
    }
    // An open cell editor commits, and a name still being typed reaches the lists.
    ui->buttonBox->setFocus(Qt::OtherFocusReason);
    aggiornaMenuPianiSfondo();

    const QList<int> shown = righeVisive();
    if (shown.isEmpty()) {
        utility::alertMessage(tr("Non è possibile cancellare l'unico piano del disegno."));
        return;
    }
    MyFormatter* lunghezza = win->FormatLunghezza();
    // All levels are read before any floor is touched, so a level that lineEditToReal refuses
    // stops here with the floors as they were and its cell made current.
    QList<double> quote;
    for (int row : shown) {
        double quota = 0.0;
        QTableWidgetItem* item = table->item(row, kQuota);
        if (!lunghezza->lineEditToReal(item, -StreamIO::kMisuraMassima, StreamIO::kMisuraMassima, quota)) {
            table->setCurrentItem(item);
            return;
        }
        quote.append(quota);
    }
    const QList<int> selected = righeSelezionate();
    table->clearSelection();

    lucidiLocal.clear();
    CTipoLucRec* current = win->currentLayer();
    for (int i = 0; i < shown.size(); ++i) {
        const int row = shown.at(i);
        CTipoLucRec* floor = pianoDellaRiga(row);
        if (!floor) {
            // A new floor gets the same parent as the current one, or none if there is no current
            // floor.
            floor = new CTipoLucRec(current ? current->parentItem() : nullptr);
            floor->setMyDocument(win);
        }
        floor->setNomeLuc(table->item(row, kNome)->text());
        floor->setQuotaLuc(quote.at(i));
        floor->setLcVis(table->item(row, kVisibile2D)->checkState() == Qt::Checked);
        floor->setLcVis3D(table->item(row, kVisibile3D)->checkState() == Qt::Checked);
        int background = kNessunoSfondo;
        // The key is turned into a position among the rows shown, which is the floor's index in
        // lucidiLocal and so in the final list. With keys 4, 0, 7 from the top, a choice of key 0
        // stores 1; a key that no row has stores -1.
        const int key = comboSfondo(row)->currentData().toInt();
        for (int j = 0; j < shown.size() && key != kNessunoSfondo; ++j)
            if (chiaveDellaRiga(shown.at(j)) == key)
                background = j;
        floor->setIxSfondo(background);
        floor->setSfondoVis(table->item(row, kSfondoVisibile)->checkState() == Qt::Checked);
        lucidiLocal.append(floor);
    }

    win->gPOG.visSoloPnAtt = ui->checkBox_visibile_solo_pianoAtt->isChecked();
    win->gPOG.pnAttenuati = ui->checkBox_piani_attenuati->isChecked();
    win->gPOG.pnAttVisAut = ui->checkBox_pianiAtt_sempre_visibile->isChecked();
    win->gPOG.selezionasuTuttiPiani = ui->checkBox_seleziona_sututti->isChecked();
    win->gPOF.aggancioA = ui->radioButton_solo_pnAtt->isChecked() ? kAggSoloPnAtt : kAggTuttiPiani;

    // The new order goes first with the deleted floors where they were shown,
    // so undoing the deletion puts each back in that place.
    QList<CTipoLucRec*> order = lucidiLocal;
    // Goes from the last deletion to the first, so each place fits the list as it was then. For D
    // at 3 and then B at 1, lucidiLocal A, C becomes A, B, C and then A, B, C, D. The clamp covers
    // a list that has become shorter since.
    for (auto it = m_postiCancellati.crbegin(); it != m_postiCancellati.crend(); ++it)
        order.insert(std::clamp(it->second, 0, int(order.size())), it->first);
    win->mainHdl = order;
    if (!lucidiCacellati.isEmpty()) {
        QUndoStack* stack = win->getUndoStack();
        if (stack)
            stack->beginMacro(tr("Cancella piani"));
        // Backwards, so that an entry taken out at i would not shift those still to check. The
        // macro makes one undo step of all the deletions.
        for (int i = win->mainHdl.size() - 1; i >= 0; --i)
            if (lucidiCacellati.contains(win->mainHdl.at(i)))
                win->finestra()->cancellaPiano(i);
        if (stack)
            stack->endMacro();
    }
    // Whatever the deletions left in mainHdl, the remaining floors in the order shown are the
    // final list, the one the background indices count in.
    win->mainHdl = lucidiLocal;

    if (!selected.isEmpty())
        win->pnAtt = shown.indexOf(selected.first());
    // With no selection the former index stays and is cut to the new length: 5 with 3 floors
    // becomes 2. The check on shown ensures at least one floor, so the upper bound is never below
    // 0.
    win->pnAtt = std::clamp(win->pnAtt, 0, int(win->mainHdl.size()) - 1);
    win->finestra()->aggiornaPiani(true);
    win->finestra()->aggiornaMenuPiani();
    accept();
}
