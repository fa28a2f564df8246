/*
 * Edits the document's line types on copies and hands the result over only when the dialog is
 * accepted. tipoLineaLocale holds the copied types, and sorgenteLocale, kept parallel to it, tells
 * which window entry each came from, or -1 for none. Table edits change tipoLineaCorrente, the
 * copy drawn in the preview; on_modifica_clicked and on_aggiungi_clicked move the table into the
 * list. On acceptance the sources become a map from old to new indices. Code that adds, removes or
 * replaces a local entry must change both lists and the combo box.
 */
#include "Dialog/dialogtipilinea.h"

#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "ui_dialogtipilinea.h"

DialogTipiLinea::DialogTipiLinea(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTipiLinea)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    // The working copies are the dialog's own: they go with it.
    tipoLineaCorrente = new CTipoLinea(this);
    if (!win)
        return;
    copiaTipoLinea(win->m_listTipoLinea, tipoLineaLocale, this);
    for (int i = 0; i < tipoLineaLocale.size(); ++i)
        sorgenteLocale.append(i);
    riempiCombo();
    // Clamps the window's index into the list: 7 with five types gives 4, and an empty list gives
    // -1, no choice.
    const int current =
        tipoLineaLocale.isEmpty() ? -1 : qBound(0, win->tratteggioCorrente(), tipoLineaLocale.size() - 1);
    if (current >= 0)
        ui->nomeTipoLinea->setText(tipoLineaLocale.at(current)->nome());
    ui->comboTipoLinea->setCurrentIndex(current);
    mcurrentTipoLinea = current;
    // Called outright, because setCurrentIndex sends no signal when the box already stands at that
    // index.
    mostraTipo(current);
    minputOK = true;
    merrorRow = merrorColumn = -1;
    ui->comboTipoLinea->setItemDelegate(new comboTipoLineaDelegate(ui->comboTipoLinea));
    const CSpessoreLinee* thickness = win->m_listSpessorePenne.value(win->spessoreCorrente(), nullptr);
    ui->disegnaLinea->setSpessore(thickness ? thickness->spessorePixel() : 1);
}

DialogTipiLinea::~DialogTipiLinea()
{
    delete ui;
}

// A null entry still gives an empty copy, so positions in target match those in source. The old
// pointers in target are dropped, not deleted; parent owns the new ones.
void DialogTipiLinea::copiaTipoLinea(const QVector<CTipoLinea*>& source, QVector<CTipoLinea*>& target,
                                     QObject* parent)
{
    target.clear();
    for (CTipoLinea* entry : source) {
        auto* copy = new CTipoLinea(parent);
        if (entry) {
            copy->setNome(entry->nome());
            *copy->dashPattern() = *entry->dashPattern();
        }
        target.append(copy);
    }
}

void DialogTipiLinea::riempiCombo()
{
    QComboBox* box = ui->comboTipoLinea;
    // Blocked, because the slot would otherwise load a type into the table while the box is being
    // filled. The callers call mostraTipo themselves.
    const QSignalBlocker blocker(box);
    box->clear();
    for (int i = 0; i < tipoLineaLocale.size(); ++i) {
        box->addItem(QIcon(), tipoLineaLocale.at(i)->nome());
        box->setItemData(i, QVariant::fromValue(static_cast<void*>(tipoLineaLocale.at(i))), Qt::UserRole);
    }
}

// Dashes and gaps alternate in the pattern, and row r shows values 2r and 2r + 1, so row 2 holds
// values 4 and 5.
void DialogTipiLinea::riempiTabella(const QVector<double>& pattern)
{
    QTableWidget* table = ui->tableWidget;
    const QSignalBlocker blocker(table);
    table->setRowCount(0);
    MyFormatter* format = win ? win->FormatLunghezza() : nullptr;
    const auto text = [format](double v) {
        return format ? format->formatReal(v, 1, 4) : QString::number(v);
    };
    // A trailing dash without its gap has no row.
    for (int r = 0; r < pattern.size() / 2; ++r) {
        table->insertRow(r);
        table->setItem(r, 0, new QTableWidgetItem(text(pattern.at(2 * r))));
        table->setItem(r, 1, new QTableWidgetItem(text(pattern.at(2 * r + 1))));
    }
}

void DialogTipiLinea::aggiornaAnteprima()
{
    ui->disegnaLinea->setTipoLinea(tipoLineaCorrente);
    ui->disegnaLinea->update();
    update();
}

// Loads the chosen type into the name field, the table and the working copy, which gets its own
// copy of the pattern so that edits do not touch the list. An index outside the list, such as -1,
// changes nothing.
void DialogTipiLinea::mostraTipo(int index)
{
    CTipoLinea* entry = tipoLineaLocale.value(index, nullptr);
    if (!entry)
        return;
    ui->nomeTipoLinea->setText(entry->nome());
    riempiTabella(*entry->dashPattern());
    tipoLineaCorrente->setNome(entry->nome());
    *tipoLineaCorrente->dashPattern() = *entry->dashPattern();
    aggiornaAnteprima();
}

void DialogTipiLinea::on_comboTipoLinea_currentIndexChanged(int index)
{
    mcurrentTipoLinea = index;
    mostraTipo(index);
}

void DialogTipiLinea::on_aggiungiriga_clicked()
{
    QTableWidget* table = ui->tableWidget;
    const QSignalBlocker blocker(table);
    const int rows = table->rowCount();
    QVector<qreal>& pattern = *tipoLineaCorrente->dashPattern();
    table->insertRow(rows);
    // The new row repeats the one above, in the table and in the pattern; with no row yet it
    // starts at 0.5 and 0.5.
    if (rows > 0) {
        for (int c = 0; c < 2; ++c) {
            const QTableWidgetItem* above = table->item(rows - 1, c);
            table->setItem(rows, c, new QTableWidgetItem(above ? above->text() : QString()));
        }
        if (pattern.size() >= 2) {
            const qreal dash = pattern.at(pattern.size() - 2);
            const qreal gap = pattern.at(pattern.size() - 1);
            pattern << dash << gap;
        }
    } else {
        table->setItem(rows, 0, new QTableWidgetItem(QStringLiteral("0.5")));
        table->setItem(rows, 1, new QTableWidgetItem(QStringLiteral("0.5")));
        pattern << 0.5 << 0.5;
    }
    aggiornaAnteprima();
}

void DialogTipiLinea::on_cancellariga_clicked()
{
    QTableWidget* table = ui->tableWidget;
    QList<int> rows;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
            if (!rows.contains(r))
                rows.append(r);
        }
    }
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());
    QVector<qreal>& pattern = *tipoLineaCorrente->dashPattern();
    const QSignalBlocker blocker(table);
    // From the last row up, so that a removal does not shift the rows still to go. Likewise the
    // gap goes before its dash: rows 1 and 3 of eight values remove 7, 6, 3 and 2 and leave 0, 1,
    // 4 and 5.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int r = rows.at(i);
        table->removeRow(r);
        if (2 * r + 1 < pattern.size())
            pattern.remove(2 * r + 1);
        if (2 * r < pattern.size())
            pattern.remove(2 * r);
    }
    aggiornaAnteprima();
}

void DialogTipiLinea::riapriCellaErrata()
{
    utility::riapriCella(ui->tableWidget, merrorRow, merrorColumn);
}

// Checks the cell just left and stores its value in the working pattern. previousRow is -1 when
// there was none; item() then gives null and nothing happens.
void DialogTipiLinea::on_tableWidget_currentCellChanged(int, int, int previousRow, int previousColumn)
{
    QTableWidgetItem* item = ui->tableWidget->item(previousRow, previousColumn);
    if (!item || !win)
        return;
    double value = 0;
    minputOK = win->FormatLunghezza()->lineEditToReal(item, 0, 1000, value);
    if (minputOK) {
        QVector<qreal>& pattern = *tipoLineaCorrente->dashPattern();
        const int at = 2 * previousRow + previousColumn;
        if (at < pattern.size())
            pattern[at] = value;
    } else {
        if (merrorRow < 0) {
            merrorRow = previousRow;
            merrorColumn = previousColumn;
        }
        riapriCellaErrata();
    }
    aggiornaAnteprima();
}

void DialogTipiLinea::on_tableWidget_itemPressed(QTableWidgetItem*)
{
    if (!minputOK)
        riapriCellaErrata();
}

// Reads the whole table afresh, two values per row, instead of using the working pattern. A
// missing or refused cell clears minputOK and returns false with values incomplete, so callers
// must then drop them. win must not be null.
bool DialogTipiLinea::leggiTabella(QVector<double>& values)
{
    QTableWidget* table = ui->tableWidget;
    MyFormatter* format = win->FormatLunghezza();
    values.clear();
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c = 0; c < 2; ++c) {
            double v = 0;
            QTableWidgetItem* item = table->item(r, c);
            if (!item || !format->lineEditToReal(item, 0, 1000, v)) {
                minputOK = false;
                return false;
            }
            values.append(v);
        }
    }
    return true;
}

void DialogTipiLinea::on_modifica_clicked()
{
    if (!win)
        return;
    // Entry 0 is the continuous line and stays as it is; -1, no choice, is stopped here too.
    if (ui->comboTipoLinea->currentIndex() <= 0) {
        utility::alertMessage(tr("La linea continua non è modificabile!"));
        return;
    }
    if (!minputOK)
        return;
    if (ui->tableWidget->rowCount() == 0) {
        utility::alertMessage(tr("Per la modifica è necessario aver definito almeno un tratteggio!"));
        return;
    }
    QVector<double> values;
    if (!leggiTabella(values))
        return;
    CTipoLinea* entry = tipoLineaLocale.value(mcurrentTipoLinea, nullptr);
    if (!entry)
        return;
    *entry->dashPattern() = values;
    entry->setNome(ui->nomeTipoLinea->text());
    ui->comboTipoLinea->setItemText(mcurrentTipoLinea, entry->nome());
}

void DialogTipiLinea::on_aggiungi_clicked()
{
    if (!win || !minputOK)
        return;
    if (ui->tableWidget->rowCount() == 0) {
        utility::alertMessage(tr("Un nuovo tipo di linea deve contenere almeno un tratteggio!"));
        return;
    }
    QVector<double> values;
    if (!leggiTabella(values))
        return;
    auto* entry = new CTipoLinea(this);
    entry->setNome(ui->nomeTipoLinea->text());
    *entry->dashPattern() = values;
    // The lists grow before the box does, because setCurrentIndex runs the slot, which looks the
    // entry up by its position.
    tipoLineaLocale.append(entry);
    sorgenteLocale.append(-1);
    mcurrentTipoLinea = tipoLineaLocale.size() - 1;
    QComboBox* box = ui->comboTipoLinea;
    box->addItem(QIcon(), entry->nome());
    box->setItemData(mcurrentTipoLinea, QVariant::fromValue(static_cast<void*>(entry)), Qt::UserRole);
    box->setCurrentIndex(mcurrentTipoLinea);
    aggiornaAnteprima();
}

void DialogTipiLinea::on_cancella_clicked()
{
    const int index = mcurrentTipoLinea;
    if (index <= 0 || index >= tipoLineaLocale.size() || !win)
        return;
    // Elements would be left pointing at nothing.
    const int source = sorgenteLocale.at(index);
    // A type with source -1 came from no window entry, so there are no uses to count.
    const int uses = source >= 0 ? win->usiTipoLinea(source) : 0;
    if (uses > 0) {
        utility::alertMessage(tr("Il tipo di linea \"%1\" è usato da %2 elementi: non si può cancellare.")
                                  .arg(tipoLineaLocale.at(index)->nome())
                                  .arg(uses));
        return;
    }
    // Taken out of both lists to keep them parallel, and before removeItem, whose signal can make
    // the slot look up the list by the new positions.
    delete tipoLineaLocale.takeAt(index);
    sorgenteLocale.remove(index);
    // The box selects the item that took its place, or the one before.
    ui->comboTipoLinea->removeItem(index);
    mcurrentTipoLinea = ui->comboTipoLinea->currentIndex();
    mostraTipo(mcurrentTipoLinea);
}

void DialogTipiLinea::on_buttonBox_clicked(QAbstractButton* button)
{
    if (ui->buttonBox->standardButton(button) != QDialogButtonBox::RestoreDefaults || !win)
        return;
    qCDebug(lcTraccia) << "QDialogButtonBox::RestoreDefaults";
    // A built-in stands for the window's entry equal to it, if any.
    qDeleteAll(tipoLineaLocale);
    tipoLineaLocale = Documento::tipiLineaPredefiniti(this);
    sorgenteLocale.clear();
    for (CTipoLinea* entry : qAsConst(tipoLineaLocale)) {
        int source = -1;
        for (int i = 0; i < win->m_listTipoLinea.size() && source < 0; ++i) {
            if (win->m_listTipoLinea.at(i) && *win->m_listTipoLinea.at(i) == *entry)
                source = i;
        }
        // The first built-in equal to window entry i gets i as its source; a second one equal to
        // it gets -1, so that no window entry is claimed twice.
        sorgenteLocale.append(sorgenteLocale.contains(source) ? -1 : source);
    }
    ripristinati = true;
    riempiCombo();
    mcurrentTipoLinea = 0;
    ui->comboTipoLinea->setCurrentIndex(0);
    // The refilled box already stands at 0, so setCurrentIndex alone would not show the entry.
    mostraTipo(0);
}

void DialogTipiLinea::on_buttonBox_accepted()
{
    if (!win)
        return;
    const int count = tipoLineaLocale.size();
    // Indices follow their entries; an entry that went had no users, and
    // one the built-ins replaced keeps its place when there is one.
    QVector<int> nuovo(win->m_listTipoLinea.size(), -1);
    // Turns the sources round: with four window types and the third deleted, sources 0, 1, 3 give
    // nuovo 0, 1, -1, 2.
    for (int j = 0; j < sorgenteLocale.size(); ++j) {
        const int source = sorgenteLocale.at(j);
        if (source >= 0 && source < nuovo.size())
            nuovo[source] = j;
    }
    for (int i = 0; i < nuovo.size(); ++i) {
        // The -1 of that example becomes 0, the continuous line. After a restore an old index
        // within the new list stays as it is: with six built-ins, an unmatched 4 stays 4 and an
        // unmatched 8 becomes 0.
        if (nuovo.at(i) < 0)
            nuovo[i] = ripristinati && i < count ? i : 0;
    }
    QVector<CTipoLinea*> list;
    // The window gets fresh copies owned by its object, since the dialog's own are deleted with
    // it.
    copiaTipoLinea(tipoLineaLocale, list, win->oggetto());
    win->rinumeraTipiLinea(list, nuovo);
    win->finestra()->setModificato(true);
}
