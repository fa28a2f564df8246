/*
 * Edits a document's pen table as rows of text and leaves the document alone until the rows are
 * accepted or the defaults restored. Each row carries the index of the entry it came from, and
 * accetta turns these marks into a map from old to new indices, which it passes to the document
 * with the new entries. The check made on leaving a cell shares minputOK with accetta, which does
 * nothing while it is false. Saving runs accetta first, because the file is written from the local
 * list that accetta fills. Restoring defaults goes past the rows, maps by nearest width and then
 * refills them.
 */
#include "Dialog/dialogspessori.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "styles/cspessorelinee.h"
#include "ui_dialogspessori.h"

namespace {

// Column 0 of a row remembers the window's entry it was made from: the
// elements of that entry follow the row. A row added here has none.
constexpr int kSorgente = Qt::UserRole;

// The entry of table nearest in screen width, the first of equals.
int piuVicino(const QVector<int>& widths, int pixels)
{
    // Gives -1 for an empty table. The strict comparison keeps the first of equals: for widths 1,
    // 3, 5 and a wanted 4, both 3 and 5 are 1 away and index 1 wins.
    int best = -1;
    for (int i = 0; i < widths.size(); ++i) {
        if (best < 0 || std::abs(widths.at(i) - pixels) < std::abs(widths.at(best) - pixels))
            best = i;
    }
    return best;
}

// A null entry counts as width 0 instead of being skipped, so that positions here match those of
// the table.
QVector<int> larghezze(const QVector<CSpessoreLinee*>& table)
{
    QVector<int> out;
    for (const CSpessoreLinee* entry : table)
        out.append(entry ? entry->spessorePixel() : 0);
    return out;
}

} // namespace

// The rows are not filled here but by initTable. win can be null, which the methods that use it
// test for.
DialogSpessori::DialogSpessori(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSpessori)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
}

DialogSpessori::~DialogSpessori()
{
    delete ui;
}

// source is the index of the row's entry in the document's table, or -1 for a row that stands for
// none. The table widget owns the items.
void DialogSpessori::aggiungiRiga(const QString& name, const QString& pixels, const QString& millimetres,
                                  int source)
{
    QTableWidget* table = ui->tableWidget;
    const int row = table->rowCount();
    table->insertRow(row);
    auto* first = new QTableWidgetItem(name);
    first->setData(kSorgente, source);
    table->setItem(row, 0, first);
    table->setItem(row, 1, new QTableWidgetItem(pixels));
    table->setItem(row, 2, new QTableWidgetItem(millimetres));
}

void DialogSpessori::initTable()
{
    if (!win)
        return;
    QTableWidget* table = ui->tableWidget;
    // Keeps the table's signals from starting the cell checks while the rows are being replaced.
    const QSignalBlocker blocker(table);
    table->setRowCount(0);
    MyFormatter* format = win->FormatCoefficienti();
    for (int i = 0; i < win->m_listSpessorePenne.size(); ++i) {
        const CSpessoreLinee* entry = win->m_listSpessorePenne.at(i);
        aggiungiRiga(entry->nome(), format->formatInt(entry->spessorePixel()),
                     format->formatReal(entry->HPGL2Spess()), i);
    }
    // The cells were just written from stored values, so no earlier input error applies.
    minputOK = true;
    if (table->rowCount() > 0)
        table->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 2), true);
}

void DialogSpessori::recalculateIndex(Documento* window)
{
    if (window)
        window->ricalcolaIndiciSpessori();
}

void DialogSpessori::riapriCellaErrata()
{
    utility::riapriCella(ui->tableWidget, merrorRow, merrorColumn);
}

// Checks the cell being left, not the one entered. With no previous cell the item is null and
// nothing happens. Leaving a name keeps the last result, as names have no check. The limits must
// match those in accetta.
void DialogSpessori::on_tableWidget_currentCellChanged(int, int, int previousRow, int previousColumn)
{
    QTableWidgetItem* item = ui->tableWidget->item(previousRow, previousColumn);
    if (!item || !win)
        return;
    MyFormatter* format = win->FormatCoefficienti();
    if (previousColumn == 1) {
        int pixels = 0;
        minputOK = format->lineEditToInt(item, 0, 50, pixels);
    } else if (previousColumn == 2) {
        double millimetres = 0;
        minputOK = format->lineEditToReal(item, 0, 100, millimetres);
    }
    if (minputOK)
        return;
    if (merrorRow < 0) {
        merrorRow = previousRow;
        merrorColumn = previousColumn;
    }
    riapriCellaErrata();
}

// While the last check has failed, pressing any cell leads back to the wrong one.
void DialogSpessori::on_tableWidget_itemPressed(QTableWidgetItem*)
{
    if (!minputOK)
        riapriCellaErrata();
}

void DialogSpessori::on_aggiungi_clicked()
{
    QTableWidget* table = ui->tableWidget;
    const QSignalBlocker blocker(table);
    const int last = table->rowCount() - 1;
    if (last < 0 && win) {
        // Nothing to copy: the thinnest built-in entry.
        MyFormatter* format = win->FormatCoefficienti();
        aggiungiRiga(QCoreApplication::translate("MainWindow", "Sottile"), format->formatInt(0),
                     format->formatReal(0.05), -1);
    } else if (last >= 0) {
        const auto text = [table, last](int column) {
            const QTableWidgetItem* item = table->item(last, column);
            return item ? item->text() : QString();
        };
        // The copy gets -1, not the last row's mark: the elements stay with the row they already
        // follow.
        aggiungiRiga(text(0), text(1), text(2), -1);
    }
    const int row = table->rowCount() - 1;
    if (row >= 0)
        table->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 2), true);
}

// Does nothing with ten rows or fewer, nor when the selection covers the whole table.
void DialogSpessori::on_cancella_clicked()
{
    QTableWidget* table = ui->tableWidget;
    if (table->rowCount() <= 10)
        return;
    QList<int> rows;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int r = range.topRow(); r <= range.bottomRow(); ++r) {
            // Ranges can cover the same row twice; a repeat would upset the count tested below and
            // remove a further row.
            if (!rows.contains(r))
                rows.append(r);
        }
    }
    // The table the elements index may never be left empty.
    if (rows.isEmpty() || rows.size() >= table->rowCount())
        return;
    std::sort(rows.begin(), rows.end());
    const QSignalBlocker blocker(table);
    // From the bottom up, because a removal shifts the rows below it: with 2 and 5 selected,
    // removing 2 first would turn 5 into 4.
    for (int i = rows.size() - 1; i >= 0; --i)
        table->removeRow(rows.at(i));
}

// Reads all the rows into the local list, and only if every one is good replaces the document's
// table. On a bad cell the document keeps what it had.
void DialogSpessori::accetta()
{
    if (!minputOK || !win)
        return;
    QTableWidget* table = ui->tableWidget;
    // accetta can run several times while the dialog lives, so the entries of the previous run go
    // first.
    qDeleteAll(spessorePenneLocale);
    spessorePenneLocale.clear();
    MyFormatter* format = win->FormatCoefficienti();
    bool all = true;
    QVector<int> sources;
    for (int r = 0; r < table->rowCount(); ++r) {
        auto* entry = new CSpessoreLinee(this);
        const QTableWidgetItem* name = table->item(r, 0);
        entry->setNome(name ? name->text() : QString());
        sources.append(name ? name->data(kSorgente).toInt() : -1);
        int pixels = 0;
        double millimetres = 0;
        // Every row is read, so that every bad cell is told.
        const bool ok = table->item(r, 1) && table->item(r, 2)
                        && format->lineEditToInt(table->item(r, 1), 0, 50, pixels)
                        && format->lineEditToReal(table->item(r, 2), 0, 100, millimetres);
        // ok is worked out before it is combined, so an earlier bad row doesn't stop the reading
        // of later ones.
        all = all && ok;
        entry->setSpesorePixel(pixels);
        entry->setHPGL2Spess(millimetres);
        spessorePenneLocale.append(entry);
    }
    minputOK = all;
    if (!all || spessorePenneLocale.isEmpty())
        return;

    // The elements follow their rows; those of a row that went take the
    // remaining entry nearest in screen width.
    const QVector<int> oldWidths = larghezze(win->m_listSpessorePenne);
    const QVector<int> newWidths = larghezze(spessorePenneLocale);
    // Indexed by old entry, holding the new index. With old widths 1, 2, 5 and the middle row
    // removed, the marks are 0 and 2 and the new widths 1 and 5: entries 0 and 2 follow their rows
    // to 0 and 1, entry 1 takes the nearest, 0. Added rows carry -1 and are never found here.
    QVector<int> nuovo(oldWidths.size());
    for (int i = 0; i < oldWidths.size(); ++i) {
        const int row = sources.indexOf(i);
        nuovo[i] = row >= 0 ? row : piuVicino(newWidths, oldWidths.at(i));
    }
    QVector<CSpessoreLinee*> replaced;
    for (const CSpessoreLinee* local : qAsConst(spessorePenneLocale)) {
        // The document gets entries of its own, since the local ones are deleted at the next run
        // of accetta.
        auto* entry = new CSpessoreLinee(win->oggetto());
        entry->setNome(local->nome());
        entry->setSpesorePixel(local->spessorePixel());
        entry->setHPGL2Spess(local->HPGL2Spess());
        replaced.append(entry);
    }
    win->rinumeraSpessori(replaced, nuovo);
    // From now on each row stands for the entry it became.
    for (int r = 0; r < table->rowCount(); ++r) {
        // Without this a second run would read the marks against a table that has since been
        // replaced.
        if (QTableWidgetItem* name = table->item(r, 0))
            name->setData(kSorgente, r);
    }
    win->finestra()->aggiornaMenuSpessori();
    win->finestra()->setModificato(true);
}

// Save has the accept role in a QDialogButtonBox, so a click on it emits accepted as well as
// clicked and accetta runs twice. The second time each row is marked with its own index and the
// map changes nothing.
void DialogSpessori::on_buttonBox_accepted()
{
    accetta();
}

void DialogSpessori::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    case QDialogButtonBox::RestoreDefaults: {
        qCDebug(lcTraccia) << "QDialogButtonBox::RestoreDefaults";
        if (!win)
            break;
        // Every element takes the entry nearest to its own screen width.
        const QVector<CSpessoreLinee*> old = win->m_listSpessorePenne;
        // Read before initSpessoriLinee puts another table in the window.
        const QVector<int> oldWidths = larghezze(old);
        win->initSpessoriLinee();
        const QVector<CSpessoreLinee*> restored = win->m_listSpessorePenne;
        const QVector<int> newWidths = larghezze(restored);
        QVector<int> nuovo(oldWidths.size());
        for (int i = 0; i < oldWidths.size(); ++i)
            nuovo[i] = piuVicino(newWidths, oldWidths.at(i));
        // The indices are read against the table they were given for.
        win->m_listSpessorePenne = old;
        // Takes the restored table and, for each old index, its new one. The old entries must
        // still be alive at this point, as the window's list holds them again.
        win->rinumeraSpessori(restored, nuovo);
        win->finestra()->setModificato(true);
        // The rows and their marks still describe the former table, so they are made anew.
        initTable();
        break;
    }
    case QDialogButtonBox::Save:
        qCDebug(lcTraccia) << "QDialogButtonBox::Save";
        accetta();
        // accetta returns nothing; minputOK tells whether the rows were good and the local list is
        // fit to be written.
        if (minputOK)
            salvaParametriDefault();
        break;
    default: qCDebug(lcTraccia) << button; break;
    }
}

void DialogSpessori::on_pushButton_recalulate_index_clicked()
{
    QMessageBox box(this);
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setIcon(QMessageBox::Question);
    box.setText(tr("Ricalcolo indici tabella"));
    box.setInformativeText(tr(
        "Procedo al ricalcolo degli indici degli spessori in base alla tabella? Operazione non è annullabile."));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // The step can't be undone, so Enter alone must not start it.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() == QMessageBox::Yes)
        recalculateIndex(win);
}

void DialogSpessori::saveParametriSpessori(QDataStream& out)
{
    // The count goes first, in a fixed 32-bit type, so that a reader knows how many entries
    // follow.
    out << qint32(spessorePenneLocale.size());
    for (const CSpessoreLinee* entry : qAsConst(spessorePenneLocale))
        out << *entry;
}

// Writes the list left by the last accetta. If writing fails the user is told why, but the
// document keeps the new table, which was applied before.
bool DialogSpessori::salvaParametriDefault()
{
    const QString path = CartelleImpostazioni::fileUtente(SPESSORI_SAVE);
    qCDebug(lcTraccia) << path;
    QString error;
    if (CartelleImpostazioni::scrivi(
            path, [this](QDataStream& out) { saveParametriSpessori(out); }, &error))
        return true;
    utility::alertMessage(tr("Impossibile salvare gli spessori: %1").arg(error));
    return false;
}
