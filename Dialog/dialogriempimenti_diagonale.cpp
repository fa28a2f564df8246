// The fills editor's "Tratteggio" page: a working copy of a diagonal hatch,
// one table row per line family, typed cells checked by the formatters, and
// "Aggiungi", "Modifica" and "Elimina" on the window's list.
#include "Dialog/dialogriempimenti.h"

#include <QSet>
#include <QTableWidget>

#include "Dialog/dialogsceltacolori.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "styles/combospessoredelegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/spessorelineacombo.h"
#include "styles/tipolineacombo.h"
#include "styles/widgetdiagonale.h"
#include "ui_dialogriempimenti.h"

namespace {

void copiaValori(const CTipoTratteggioDiagonale& from, CTipoTratteggioDiagonale& to)
{
    to.colore = from.colore;
    to.spessore = from.spessore;
    to.angolo = from.angolo;
    to.m_listTipoLinea = from.m_listTipoLinea;
    to.offSet = from.offSet;
    to.passo = from.passo;
}

// New families under owner copying those of from, in their order.
QVector<CTipoTratteggioDiagonale*> copiaFamiglie(const CTipoDiagonaleFill& from, QObject* owner)
{
    QVector<CTipoTratteggioDiagonale*> families;
    for (const CTipoTratteggioDiagonale* family : from.diag) {
        if (!family)
            continue;
        auto* own = new CTipoTratteggioDiagonale(owner);
        copiaValori(*family, *own);
        families.append(own);
    }
    return families;
}

} // namespace

void DialogRiempimenti::caricaDiagonale(int index)
{
    if (!win || !diagonaleAttuale || index < 0 || index >= win->diagonaleFill.size())
        return;
    const CTipoDiagonaleFill* entry = win->diagonaleFill.at(index);
    diagonaleAttuale->setNomeFill(entry->nomeFill());
    // The working families are the copy's own; nothing else points to them.
    qDeleteAll(diagonaleAttuale->diag);
    diagonaleAttuale->diag = copiaFamiglie(*entry, diagonaleAttuale);
    currentIndexDiagonale = index;
    ui->nomeDiagonale->setText(entry->nomeFill());
    ui->widgetdiagonale->setTratteggio(diagonaleAttuale);
    mostraFamiglie();
    update();
}

void DialogRiempimenti::mostraFamiglie()
{
    QTableWidget* table = ui->tableWidget;
    const QSignalBlocker block(table);
    table->setRowCount(0);
    // A refused cell of the table just dropped is no longer pending.
    azzeraErrore();
    if (!diagonaleAttuale)
        return;
    table->setRowCount(diagonaleAttuale->diag.size());
    MyFormatter* length = win->FormatLunghezza();
    for (int i = 0; i < diagonaleAttuale->diag.size(); ++i) {
        const CTipoTratteggioDiagonale& family = *diagonaleAttuale->diag.at(i);
        rigaFamiglia(i, family, win->FormatAngle()->formatReal(family.angolo),
                     length->formatReal(family.passo, 1, numeroDecimaliTratteggio),
                     length->formatReal(family.offSet, 1, numeroDecimaliTratteggio));
    }
}

void DialogRiempimenti::rigaFamiglia(int row, const CTipoTratteggioDiagonale& family, const QString& angle,
                                     const QString& step, const QString& offset)
{
    QTableWidget* table = ui->tableWidget;
    const QSignalBlocker block(table);
    table->setItem(row, 0, new QTableWidgetItem(angle));
    table->setItem(row, 1, new QTableWidgetItem(step));
    table->setItem(row, 2, new QTableWidgetItem(offset));
    auto* colour = new QTableWidgetItem(QString());
    colour->setBackground(family.colore);
    table->setItem(row, 4, colour);

    auto* thickness = new SpessoreLineaCombo(table);
    thickness->setMaximumHeight(25);
    {
        const QSignalBlocker blockThickness(thickness);
        for (CSpessoreLinee* t : qAsConst(win->m_listSpessorePenne))
            thickness->addItem(t->nome(), QVariant::fromValue(t));
        thickness->setCurrentIndex(family.spessore);
    }
    connect(thickness, QOverload<int>::of(&QComboBox::currentIndexChanged), thickness,
            &SpessoreLineaCombo::myCurrentIndexChanged);
    thickness->setRigaCorrent(row);
    thickness->setDialogRiempimenti(this);
    thickness->setItemDelegate(new comboSpessoreDelegate(thickness));
    table->setCellWidget(row, 3, thickness);

    auto* type = new TipoLineaCombo(table);
    type->setMaximumHeight(25);
    {
        const QSignalBlocker blockType(type);
        for (CTipoLinea* l : qAsConst(win->m_listTipoLinea))
            type->addItem(l->nome(), QVariant::fromValue(static_cast<void*>(l)));
        type->setCurrentIndex(family.m_listTipoLinea);
    }
    connect(type, QOverload<int>::of(&QComboBox::currentIndexChanged), type,
            &TipoLineaCombo::myCurrentIndexChanged);
    type->setRigaCorrent(row);
    type->setDialogRiempimenti(this);
    type->setItemDelegate(new comboTipoLineaDelegate(type));
    table->setCellWidget(row, 5, type);
}

void DialogRiempimenti::azzeraErrore()
{
    minputOK = true;
    merrorRow = -1;
    merrorColumn = -1;
    m_cellaRiga = -1;
    m_cellaColonna = -1;
}

void DialogRiempimenti::on_comboDiagonale_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    currentIndexDiagonale = index;
    caricaDiagonale(index);
}

bool DialogRiempimenti::validaCella(QTableWidgetItem* item)
{
    const int row = item->row();
    if (!diagonaleAttuale || row < 0 || row >= diagonaleAttuale->diag.size())
        return true;
    CTipoTratteggioDiagonale* family = diagonaleAttuale->diag.at(row);
    double value = 0;
    bool ok = false;
    switch (item->column()) {
    case 0:
        ok = win->FormatAngle()->lineEditToReal(item, -360, 360, value);
        if (ok)
            family->angolo = value;
        break;
    case 1:
        ok = win->FormatLunghezza()->lineEditToReal(item, 0.001, 1e99, value);
        if (ok)
            family->passo = value;
        break;
    case 2:
        ok = win->FormatLunghezza()->lineEditToReal(item, -1e99, 1e99, value);
        if (ok)
            family->offSet = value;
        break;
    default: return true;
    }
    minputOK = ok;
    // A value accepted ends the pending refusal: the next one is recorded
    // in its own cell.
    if (ok) {
        merrorRow = -1;
        merrorColumn = -1;
    }
    return ok;
}

void DialogRiempimenti::on_tableWidget_itemChanged(QTableWidgetItem* item)
{
    if (!item || !diagonaleAttuale || item->row() < 0 || item->row() >= ui->tableWidget->rowCount()
        || item->column() > 2)
        return;
    m_cellaOK = validaCella(item);
    m_cellaRiga = item->row();
    m_cellaColonna = item->column();
    m_cellaTesto = item->text();
    if (m_cellaOK)
        update();
}

void DialogRiempimenti::myCurrentCellChanged(int currentRow, int currentColumn, int previousRow,
                                             int previousColumn)
{
    Q_UNUSED(currentRow);
    Q_UNUSED(currentColumn);
    if (m_ritornoErrore || !diagonaleAttuale || previousColumn < 0 || previousColumn > 2)
        return;
    QTableWidgetItem* left = ui->tableWidget->item(previousRow, previousColumn);
    if (!left)
        return;
    bool ok;
    // A text committed on the way out was checked, and told, a moment ago.
    if (previousRow == m_cellaRiga && previousColumn == m_cellaColonna && left->text() == m_cellaTesto) {
        ok = m_cellaOK;
        m_cellaRiga = -1;
        m_cellaColonna = -1;
    } else {
        ok = validaCella(left);
    }
    if (ok) {
        update();
        return;
    }
    if (merrorRow == -1) {
        merrorRow = previousRow;
        merrorColumn = previousColumn;
    }
    if (merrorRow >= 0 && merrorColumn >= 0)
        tornaAllErrore();
}

void DialogRiempimenti::tornaAllErrore()
{
    QTableWidget* table = ui->tableWidget;
    m_ritornoErrore = true;
    table->setCurrentCell(merrorRow, merrorColumn, QItemSelectionModel::ClearAndSelect);
    if (QTableWidgetItem* item = table->item(merrorRow, merrorColumn))
        table->editItem(item);
    m_ritornoErrore = false;
}

void DialogRiempimenti::myItemPressed(QTableWidgetItem* item)
{
    if (!minputOK && merrorRow >= 0 && merrorColumn >= 0) {
        tornaAllErrore();
        return;
    }
    if (item && item->column() == 4 && diagonaleAttuale && item->row() >= 0
        && item->row() < diagonaleAttuale->diag.size()) {
        DialogSceltaColori dialog(item->background().color(), parentWidget());
        if (dialog.exec() == QDialog::Accepted) {
            const QColor colour = dialog.choosedColor();
            item->setBackground(QBrush(colour));
            diagonaleAttuale->diag.at(item->row())->colore = colour;
        }
    }
    update();
}

void DialogRiempimenti::spessoreIndexChanged(int index, int row)
{
    if (!diagonaleAttuale || row < 0 || row >= diagonaleAttuale->diag.size())
        return;
    diagonaleAttuale->diag.at(row)->spessore = index;
    update();
}

void DialogRiempimenti::tipolineaIndexChanged(int index, int row)
{
    if (!diagonaleAttuale || row < 0 || row >= diagonaleAttuale->diag.size())
        return;
    diagonaleAttuale->diag.at(row)->m_listTipoLinea = index;
    update();
}

void DialogRiempimenti::on_aggiungiRiga_clicked()
{
    if (!diagonaleAttuale)
        return;
    QTableWidget* table = ui->tableWidget;
    const int row = table->rowCount();
    auto* family = new CTipoTratteggioDiagonale(diagonaleAttuale);
    QString angle;
    QString step;
    QString offset;
    const CTipoTratteggioDiagonale* previous = diagonaleAttuale->diag.value(row - 1);
    if (row > 0 && previous) {
        copiaValori(*previous, *family);
        auto text = [table, row](int column) {
            const QTableWidgetItem* item = table->item(row - 1, column);
            return item ? item->text() : QString();
        };
        angle = text(0);
        step = text(1);
        offset = text(2);
    } else {
        // Nothing to copy: a family of the defaults.
        MyFormatter* length = win->FormatLunghezza();
        angle = win->FormatAngle()->formatReal(family->angolo);
        step = length->formatReal(family->passo, 1, numeroDecimaliTratteggio);
        offset = length->formatReal(family->offSet, 1, numeroDecimaliTratteggio);
    }
    diagonaleAttuale->diag.append(family);
    {
        const QSignalBlocker block(table);
        table->insertRow(row);
    }
    rigaFamiglia(row, *family, angle, step, offset);
    table->clearSelection();
    table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 5), true);
    update();
}

void DialogRiempimenti::on_rimuoviRiga_clicked()
{
    if (!diagonaleAttuale)
        return;
    QTableWidget* table = ui->tableWidget;
    QSet<int> rows;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int r = range.bottomRow(); r >= range.topRow(); --r)
            rows.insert(r);
    }
    {
        // The cells that move are not the user's to check.
        const QSignalBlocker block(table);
        for (int r = table->rowCount(); r >= 0; --r) {
            if (!rows.contains(r))
                continue;
            table->removeRow(r);
            if (r < diagonaleAttuale->diag.size()) {
                delete diagonaleAttuale->diag.at(r);
                diagonaleAttuale->diag.remove(r);
            }
            // A refused cell goes with its row; one below moves up.
            if (r == merrorRow)
                azzeraErrore();
            else if (r < merrorRow)
                --merrorRow;
            for (int i = 0; i < table->rowCount(); ++i) {
                if (auto* thickness = qobject_cast<SpessoreLineaCombo*>(table->cellWidget(i, 3)))
                    thickness->setRigaCorrent(i);
                if (auto* type = qobject_cast<TipoLineaCombo*>(table->cellWidget(i, 5)))
                    type->setRigaCorrent(i);
            }
        }
    }
    m_cellaRiga = -1;
    m_cellaColonna = -1;
    update();
}

void DialogRiempimenti::on_modificadiagonale_clicked()
{
    if (!win || !diagonaleAttuale || currentIndexDiagonale < 0
        || currentIndexDiagonale >= win->diagonaleFill.size())
        return;
    CTipoDiagonaleFill* entry = win->diagonaleFill.at(currentIndexDiagonale);
    entry->setNomeFill(ui->nomeDiagonale->text());
    // The old families may be shared by other fills: left to the window.
    entry->diag = copiaFamiglie(*diagonaleAttuale, win->oggetto());
    update();
}

void DialogRiempimenti::on_aggiungiDiagonale_clicked()
{
    if (!win || !diagonaleAttuale)
        return;
    auto* fill = new CTipoDiagonaleFill(win->oggetto());
    fill->setNomeFill(ui->nomeDiagonale->text());
    fill->diag = copiaFamiglie(*diagonaleAttuale, win->oggetto());
    win->diagonaleFill.append(fill);
    currentIndexDiagonale = win->diagonaleFill.size() - 1;
    ui->comboDiagonale->addItem(fill->nomeFill(), QVariant::fromValue(static_cast<void*>(fill)));
    ui->comboDiagonale->setCurrentIndex(currentIndexDiagonale);
    update();
}

void DialogRiempimenti::on_eliminadiagonale_clicked()
{
    if (!win || currentIndexDiagonale < 0 || currentIndexDiagonale >= win->diagonaleFill.size())
        return;
    if (!eliminabile(win->diagonaleFill.at(currentIndexDiagonale)))
        return;
    // Not destroyed: only taken out of the list; the holders of the
    // entries behind follow them up.
    win->diagonaleFill.remove(currentIndexDiagonale);
    win->rinumeraFill(diagonali);
    QComboBox* combo = ui->comboDiagonale;
    {
        const QSignalBlocker block(combo);
        combo->removeItem(currentIndexDiagonale);
    }
    if (combo->count() == 0) {
        currentIndexDiagonale = -1;
    } else {
        const int next = qMin(currentIndexDiagonale, combo->count() - 1);
        {
            const QSignalBlocker block(combo);
            combo->setCurrentIndex(next);
        }
        caricaDiagonale(next);
    }
    update();
}
