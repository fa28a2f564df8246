/*
 * Edits the document's materials in a table whose cells are written back on OK or Save. The name,
 * texture and kind cells also carry pointers to the material, its texture and its OSPRay
 * parameters. initTable() fills the rows from the document; the add, delete and texture actions
 * change rows and queue what they replace. accettaTabella() checks the rows, rebuilds the
 * document's material list in displayed order and calls rilasciaTexture() to free replaced
 * textures. Entry 0 of the list has no row, so row r starts as material r + 1.
 */
#include "Dialog/dialogparametrimateriali.h"
#include "ui_dialogparametrimateriali.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <QHeaderView>
#include <QImage>
#include <QMap>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include "Dialog/dialogsceltacolori.h"
#include "Dialog/dialogtexture.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/materialiinuso.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipomaterialeospray.h"
#include "styles/ctipotexture.h"
#include "styles/tabella_combobox.h"
#include "styles/tabellacheckbox.h"

namespace {

// Table columns, which must match the order in the form. kNome, kTexture and kTipo keep a pointer
// under Qt::UserRole.
enum Colonna {
    kNome = 0,
    kColore = 1,
    kSpeculare = 2,
    kTrasparenza = 3,
    kTexture = 4,
    kAttiva = 5,
    kAmbiente = 6,
    kCoeffSpeculare = 7,
    kTipo = 8
};

// A new material's record series.
constexpr int kSerieNuovo = 102;

// Thumbnails scaled so far by all instances of the dialog; cache hits are not counted.
quint64 g_campioniScalati = 0;

// T must be the type that was stored, since void* carries no check. A missing item, or one with no
// pointer in it, gives null.
template <typename T>
T* puntatore(const QTableWidgetItem* item)
{
    if (!item)
        return nullptr;
    return static_cast<T*>(item->data(Qt::UserRole).value<void*>());
}

QVariant comeDato(void* p)
{
    return QVariant::fromValue(p);
}

} // namespace

DialogParametriMateriali::DialogParametriMateriali(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogParametriMateriali)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    QTableWidget* table = ui->tableWidgetMateriali;
    table->setColumnWidth(kNome, 200);
    table->setColumnWidth(kAttiva, 50);
    // No header is cut: a column is at least as wide as its caption.
    QHeaderView* header = table->horizontalHeader();
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, qMax(table->columnWidth(c), header->sectionSizeHint(c)));
    connect(table, &QTableWidget::currentCellChanged, this, &DialogParametriMateriali::myCurrentCellChanged);
    connect(table, &QTableWidget::itemPressed, this, &DialogParametriMateriali::myItemPressed);

    QDialogButtonBox* box = ui->buttonBox;
    // button() returns null for a button the form does not have, so the form must provide all
    // five.
    box->button(QDialogButtonBox::Cancel)->setToolTip(tr("Annulla"));
    box->button(QDialogButtonBox::Ok)->setToolTip(tr("Conferma"));
    box->button(QDialogButtonBox::Save)->setToolTip(tr("Salva materiali default"));
    box->button(QDialogButtonBox::Reset)->setToolTip(tr("Annulla cambiamenti"));
    box->button(QDialogButtonBox::RestoreDefaults)->setToolTip(tr("Legge materiali default"));
}

DialogParametriMateriali::~DialogParametriMateriali()
{
    // The preview lets go of its texture first, as the loop below may delete it.
    ui->textureWidget->setTexture(nullptr);
    // What this dialog made and no material took goes with it.
    QSet<CtipoTexture*> usate;
    if (win) {
        for (CTipoMateriale* m : qAsConst(win->materiale)) {
            if (m)
                usate.insert(m->textureDiffuse);
        }
    }
    // Removed materials still point at their textures, so those count as in use.
    for (CTipoMateriale* m : qAsConst(materialOriginDelete)) {
        if (m)
            usate.insert(m->textureDiffuse);
    }
    for (CtipoTexture* t : qAsConst(m_textureNuove)) {
        if (!usate.contains(t))
            delete t;
    }
    delete ui;
}

quint64 DialogParametriMateriali::campioniScalati()
{
    return g_campioniScalati;
}

// Null for a row that does not exist, -1 included, and for a row whose material is yet to be
// created.
CTipoMateriale* DialogParametriMateriali::materialeRiga(int row) const
{
    return puntatore<CTipoMateriale>(ui->tableWidgetMateriali->item(row, kNome));
}

CTipoMateriale* DialogParametriMateriali::materialeCorrente() const
{
    return materialeRiga(ui->tableWidgetMateriali->currentRow());
}

CtipoTexture* DialogParametriMateriali::textureRiga(int row) const
{
    return puntatore<CtipoTexture>(ui->tableWidgetMateriali->item(row, kTexture));
}

CTipoMaterialeOspRay* DialogParametriMateriali::parametriRiga(int row) const
{
    return puntatore<CTipoMaterialeOspRay>(ui->tableWidgetMateriali->item(row, kTipo));
}

// The kind is the item's type(), which is fixed when the item is built: changing it takes a new
// item.
int DialogParametriMateriali::tipoRiga(int row) const
{
    const QTableWidgetItem* item = ui->tableWidgetMateriali->item(row, kTipo);
    return item ? item->type() : 0;
}

// Icons are cached by texture address, so an entry must go before its texture is deleted: a later
// texture could get the same address. The image is scaled to 100 pixels wide in proportion, 400 x
// 300 giving 100 x 75.
QIcon DialogParametriMateriali::campione(const CtipoTexture* texture)
{
    if (!texture || !texture->hBitDiffuse || texture->hBitDiffuse->isNull())
        return QIcon();
    auto it = m_campioni.find(texture);
    if (it == m_campioni.end()) {
        ++g_campioniScalati;
        it = m_campioni.insert(texture, QIcon(QPixmap::fromImage(texture->hBitDiffuse->scaledToWidth(100))));
    }
    return it.value();
}

// setCellWidget() hands the widgets to the table and replaces earlier ones, so this also serves to
// rebuild a row. Both are told their row number, which goes stale when rows above are removed.
void DialogParametriMateriali::creaWidgetRiga(int row, bool attiva, bool abilitata, int kind,
                                              const QString& vetroSottile)
{
    QTableWidget* table = ui->tableWidgetMateriali;
    auto* check = new TabellaCheckBox(table, row, win, this);
    {
        const QSignalBlocker blocker(check);
        check->setChecked(attiva);
        check->setEnabled(abilitata);
    }
    table->setCellWidget(row, kAttiva, check);

    auto* combo = new Tabella_combobox(table, row, win, this);
    combo->setMaximumHeight(25);
    {
        const QSignalBlocker blocker(combo);
        // The position in the list is the kind, 0 to 4, as stored in the item's type().
        combo->addItems({tr("Base"), tr("Metallo"), tr("Vetro"), tr("Luminoso"), vetroSottile});
        combo->setCurrentIndex(kind);
    }
    table->setCellWidget(row, kTipo, combo);
}

void DialogParametriMateriali::initTable()
{
    if (!win)
        return;
    QTableWidget* table = ui->tableWidgetMateriali;
    table->verticalHeader()->setVisible(true);
    table->verticalHeader()->setSectionsMovable(true);
    table->verticalHeader()->setDragEnabled(true);
    table->verticalHeader()->setDragDropMode(QAbstractItemView::InternalMove);

    win->numMateriali = win->materiale.size();
    // Entry 0 alone gives no rows, and the table is left as it is.
    if (win->numMateriali <= 1)
        return;
    // With the table's signals blocked, myCurrentCellChanged() does not run; the texture data and
    // the page are therefore refreshed by hand in the loop.
    const QSignalBlocker blocker(table);
    // Rows and headers from scratch: an earlier drag is forgotten too.
    table->setRowCount(0);
    table->setRowCount(win->numMateriali - 1);
    for (int i = 1; i < win->numMateriali; ++i) {
        const int r = i - 1;
        CTipoMateriale* m = win->materiale[i];
        riempiRiga(r, *m, m, m->textureDiffuse, m->matOSP, tr("Vetro sotttile"));
        table->selectRow(r);
        aggiornaDatiTexture(r);
        riempiPagina(tipoRiga(r), parametriRiga(r));
    }
    table->clearSelection();
}

// attached may be null for a row without a material of its own; accettaTabella() then creates one.
// Needs a document, as the coefficients go through its formatter.
void DialogParametriMateriali::riempiRiga(int r, const CTipoMateriale& m, CTipoMateriale* attached,
                                          CtipoTexture* texture, CTipoMaterialeOspRay* set,
                                          const QString& vetroSottile)
{
    QTableWidget* table = ui->tableWidgetMateriali;
    MyFormatter* coeff = win->FormatCoefficienti();
    auto* name = new QTableWidgetItem(m.nomeMateriale);
    if (attached)
        name->setData(Qt::UserRole, comeDato(attached));
    table->setItem(r, kNome, name);
    auto* diffuse = new QTableWidgetItem(QString());
    diffuse->setBackground(m.coloreMatRGB);
    table->setItem(r, kColore, diffuse);
    auto* specular = new QTableWidgetItem(QString());
    specular->setBackground(m.coloreSpeculareRGB);
    table->setItem(r, kSpeculare, specular);
    auto* transparency = new QTableWidgetItem(QString());
    transparency->setBackground(m.coloreTrasparenzaRGB);
    // This grey is derived from the alpha of the colour, so the cell cannot be edited or selected.
    transparency->setFlags(Qt::NoItemFlags);
    table->setItem(r, kTrasparenza, transparency);
    auto* textureItem = new QTableWidgetItem(texture ? QString() : tr("nessuna texture"));
    if (texture) {
        textureItem->setIcon(campione(texture));
        textureItem->setData(Qt::UserRole, comeDato(texture));
    }
    table->setItem(r, kTexture, textureItem);
    table->setItem(r, kAmbiente, new QTableWidgetItem(coeff->formatReal(m.coefficienteAmbientale)));
    table->setItem(r, kCoeffSpeculare, new QTableWidgetItem(coeff->formatReal(m.controlloSpeculare)));
    const int kind = qBound(0, int(m.matOsp), 4);
    auto* tipo = new QTableWidgetItem(kind);
    tipo->setData(Qt::UserRole, comeDato(set));
    table->setItem(r, kTipo, tipo);
    creaWidgetRiga(r, m.textureAttiva, texture != nullptr, kind, vetroSottile);
}

// Exact, case-sensitive comparison. The given row is left out; passing rowCount() compares with
// every row, as for a row about to be added.
bool DialogParametriMateriali::esisteMateriale(const QString& name, int row) const
{
    const QTableWidget* table = ui->tableWidgetMateriali;
    for (int r = 0; r < table->rowCount(); ++r) {
        if (r == row)
            continue;
        const QTableWidgetItem* item = table->item(r, kNome);
        if (item && item->text() == name)
            return true;
    }
    return false;
}

// The first use of a name stays as it is and repeats get a number from 2. A counter per name
// remembers where to resume: A, A, A2, A gives A, A2, A22, A3.
QStringList DialogParametriMateriali::makeNamesUnique(const QStringList& names)
{
    QMap<QString, int> counters;
    QStringList result;
    for (const QString& name : names) {
        const int count = counters.value(name, 0);
        if (count == 0) {
            counters[name] = 1;
            result << name;
            continue;
        }
        int suffix = count + 1;
        QString candidate = name + QString::number(suffix);
        // Generated names are in counters too, so a number already taken is passed over: A, A2, A
        // ends in A3.
        while (counters.contains(candidate))
            candidate = name + QString::number(++suffix);
        counters[candidate] = 1;
        counters[name] = count + 1;
        result << candidate;
    }
    return result;
}

void DialogParametriMateriali::controlloNomiDoppi()
{
    QTableWidget* table = ui->tableWidgetMateriali;
    QStringList names;
    // A missing item adds an empty name, which keeps unique[r] in step with row r.
    for (int r = 0; r < table->rowCount(); ++r)
        names << (table->item(r, kNome) ? table->item(r, kNome)->text() : QString());
    const QStringList unique = makeNamesUnique(names);
    for (int r = 0; r < table->rowCount(); ++r) {
        if (QTableWidgetItem* item = table->item(r, kNome))
            item->setText(unique[r]);
    }
}

void DialogParametriMateriali::vaiAllErrore()
{
    if (merrorRow >= 0 && merrorColumn >= 0)
        utility::riapriCella(ui->tableWidgetMateriali, merrorRow, merrorColumn);
}

// Refreshes the side panel for the new row and checks the name cell being left. While minputOK is
// false, a move leads back to the cell at fault. accettaTabella() calls this with the same cell as
// current and previous, which skips the row change but still checks a name.
void DialogParametriMateriali::myCurrentCellChanged(int currentRow, int, int previousRow, int previousColumn)
{
    QTableWidget* table = ui->tableWidgetMateriali;
    mrigaAttuale = currentRow;
    if (currentRow != previousRow) {
        if (auto* combo = qobject_cast<QComboBox*>(table->cellWidget(currentRow, kTipo)))
            aggiustaPannello(combo->currentIndex(), currentRow);
        aggiornaDatiTexture(currentRow);
    }
    if (previousColumn == kNome && previousRow >= 0) {
        if (QTableWidgetItem* item = table->item(previousRow, kNome)) {
            if (esisteMateriale(item->text(), previousRow)) {
                utility::alertMessage(tr("Il nome del materiale esiste già! Cambialo"));
                item->setText(tr("Cambia nome"));
                minputOK = false;
                // -1 makes the block below record this cell as the place of the error.
                merrorRow = -1;
            } else {
                minputOK = true;
            }
        }
    }
    if (!minputOK) {
        if (merrorRow == -1) {
            merrorRow = previousRow;
            merrorColumn = previousColumn;
        }
        vaiAllErrore();
    }
    aggiornaDatiTexture(currentRow);
}

void DialogParametriMateriali::myItemPressed(QTableWidgetItem* item)
{
    if (!item || !win)
        return;
    // A pending error comes first: the click opens nothing else until it is settled.
    if (!minputOK && merrorRow >= 0 && merrorColumn >= 0) {
        vaiAllErrore();
        return;
    }
    QTableWidget* table = ui->tableWidgetMateriali;
    const int r = item->row();
    const int c = item->column();
    if (c == kColore || c == kSpeculare) {
        DialogSceltaColori dialog(item->background().color(), parentWidget());
        if (dialog.exec() != QDialog::Accepted)
            return;
        QColor colour = dialog.choosedColor();
        if (c == kSpeculare)
            colour.setAlphaF(1.0);
        item->setBackground(colour);
        if (c == kColore) {
            // The grey shows the alpha as a level: 255 gives white, 128 a mid grey, 0 black.
            const int a = colour.alpha();
            if (QTableWidgetItem* grey = table->item(r, kTrasparenza))
                grey->setBackground(QColor(a, a, a));
        }
        return;
    }
    if (c != kTexture)
        return;
    DialogTexture dialog(parentWidget());
    if (dialog.exec() != QDialog::Accepted)
        return;
    auto* check = qobject_cast<QCheckBox*>(table->cellWidget(r, kAttiva));
    const QString path = dialog.imagePath();
    // An accepted dialog with no path removes the texture from the row. The material keeps its own
    // until accettaTabella() compares the two.
    if (path.isEmpty()) {
        if (check) {
            const QSignalBlocker blocker(check);
            check->setChecked(false);
            check->setEnabled(false);
        }
        item->setText(tr("nessuna texture"));
        // An int holds no void*, so textureRiga() reads null from it.
        item->setData(Qt::UserRole, 0);
        item->setIcon(QIcon());
        table->selectRow(r);
        return;
    }
    QImage image;
    // Loaded before the row changes, so an unreadable image leaves the row as it was.
    if (!image.load(path)) {
        MessageHook::show({tr("Cannot load %1.").arg(path), QString(), MessageHook::Kind::Notice});
        return;
    }
    CTipoMateriale* m = materialeRiga(r);
    auto* texture = new CtipoTexture(m ? m->m_serieDocMat : kSerieNuovo, nullptr);
    texture->hBitDiffuse = new QImage(image);
    // Listed as made here, so the destructor can delete it if no material takes it.
    m_textureNuove << texture;
    // Queued rather than deleted, because the material may still use it and Cancel must leave it
    // there.
    if (CtipoTexture* old = textureRiga(r))
        textureOriginDelete << old;
    item->setText(QFileInfo(path).fileName());
    item->setIcon(campione(texture));
    item->setData(Qt::UserRole, comeDato(texture));
    ui->groupBoxTexture->setEnabled(true);
    caricaTexture(texture);
    if (check) {
        const QSignalBlocker blocker(check);
        check->setChecked(true);
        check->setEnabled(true);
    }
    table->selectRow(r);
    ui->textureWidget->update();
}

// Appends a row copied cell by cell from source, with a new material attached. The material's own
// fields are filled by accettaTabella(), not here.
void DialogParametriMateriali::aggiungiCopia(int source, const QString& name)
{
    QTableWidget* table = ui->tableWidgetMateriali;
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    auto* material = new CTipoMateriale(win ? win->oggetto() : nullptr);
    auto* nameItem = new QTableWidgetItem(name);
    nameItem->setData(Qt::UserRole, comeDato(material));
    table->setItem(row, kNome, nameItem);
    for (int c : {kColore, kSpeculare, kTrasparenza}) {
        const QTableWidgetItem* from = table->item(source, c);
        auto* to = new QTableWidgetItem(from ? from->text() : QString());
        if (from) {
            to->setBackground(from->background());
            to->setFlags(from->flags());
        }
        table->setItem(row, c, to);
    }
    const QTableWidgetItem* fromTexture = table->item(source, kTexture);
    auto* texture = new QTableWidgetItem(fromTexture ? fromTexture->text() : tr("nessuna texture"));
    CtipoTexture* copia = nullptr;
    // The cell's text decides whether there is a texture; a row filled from a material has an
    // empty text when it has one.
    if (fromTexture && fromTexture->text() != tr("nessuna texture")) {
        texture->setIcon(fromTexture->icon());
        if (CtipoTexture* t = textureRiga(source)) {
            // Each row gets a CtipoTexture of its own, so releasing one does not take away the
            // other's.
            copia = new CtipoTexture(t, nullptr);
            m_textureNuove << copia;
            texture->setData(Qt::UserRole, comeDato(copia));
        }
    }
    table->setItem(row, kTexture, texture);
    for (int c : {kAmbiente, kCoeffSpeculare}) {
        const QTableWidgetItem* from = table->item(source, c);
        table->setItem(row, c, new QTableWidgetItem(from ? from->text() : QString()));
    }
    const int kind = tipoRiga(source);
    CTipoMaterialeOspRay* set =
        CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp(kind), win ? win->oggetto() : nullptr);
    if (set && parametriRiga(source))
        *set = *parametriRiga(source);
    auto* tipo = new QTableWidgetItem(kind);
    tipo->setData(Qt::UserRole, comeDato(set));
    table->setItem(row, kTipo, tipo);
    const auto* check = qobject_cast<QCheckBox*>(table->cellWidget(source, kAttiva));
    creaWidgetRiga(row, check && check->isChecked(), copia != nullptr, kind, tr("Vetro sottile"));
    table->selectRow(row);
}

void DialogParametriMateriali::on_pushButtonAggiungi_clicked()
{
    QTableWidget* table = ui->tableWidgetMateriali;
    if (table->rowCount() == 0)
        return;
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    // With nothing selected the last row is copied and numbering starts at 1: Legno gives Legno1,
    // or Legno2 when that is taken.
    if (ranges.isEmpty()) {
        const int last = table->rowCount() - 1;
        const QString base = table->item(last, kNome) ? table->item(last, kNome)->text() : QString();
        const int newRow = table->rowCount();
        int n = 1;
        while (esisteMateriale(base + QString::number(n), newRow))
            ++n;
        aggiungiCopia(last, base + QString::number(n));
        return;
    }
    // The ranges were taken beforehand, since aggiungiCopia() changes the selection. Copies go to
    // the end of the table, so the source rows keep their numbers while the loops run.
    for (const QTableWidgetSelectionRange& range : ranges) {
        for (int source = range.bottomRow(); source >= range.topRow(); --source) {
            const QString base = table->item(source, kNome) ? table->item(source, kNome)->text() : QString();
            const int newRow = table->rowCount();
            QString name = base;
            int n = 2;
            // The source row itself holds base, so the next name tried is base with 2: Legno gives
            // Legno2.
            while (esisteMateriale(name, newRow))
                name = base + QString::number(n++);
            if (CTipoMaterialeOspRay* set = parametriRiga(source))
                set->setTipo(TipoMatOsp(tipoRiga(source)));
            aggiungiCopia(source, name);
        }
    }
}

void DialogParametriMateriali::on_pushButtonCancella_clicked()
{
    QTableWidget* table = ui->tableWidgetMateriali;
    if (table->rowCount() <= 1)
        return;
    // The cell in error may be among the rows removed, so the pending error is dropped.
    minputOK = true;
    QSet<int> gathered;
    for (const QTableWidgetSelectionRange& range : table->selectedRanges()) {
        for (int r = range.topRow(); r <= range.bottomRow(); ++r)
            gathered.insert(r);
    }
    QList<int> rows = gathered.values();
    std::sort(rows.begin(), rows.end());
    // The table never ends empty: the top row of a full selection stays.
    if (rows.size() >= table->rowCount())
        rows.removeFirst();
    if (rows.isEmpty())
        return;
    const int first = rows.first();
    // From the bottom up, so the numbers still to be removed stay valid: of rows 2 and 5, 5 goes
    // first.
    for (int i = rows.size() - 1; i >= 0; --i) {
        // The material is just queued; the document lets go of it in accettaTabella().
        if (CTipoMateriale* m = materialeRiga(rows[i]))
            materialOriginDelete << m;
        table->removeRow(rows[i]);
    }
    // The switches and kind lists below know their row by number.
    for (int r = first; r < table->rowCount(); ++r) {
        const auto* check = qobject_cast<QCheckBox*>(table->cellWidget(r, kAttiva));
        const auto* combo = qobject_cast<QComboBox*>(table->cellWidget(r, kTipo));
        creaWidgetRiga(r, check && check->isChecked(), check && check->isEnabled(), tipoRiga(r),
                       combo ? combo->itemText(4) : tr("Vetro sottile"));
    }
    table->selectRow(0);
}

// Deletes queued textures that no row, library material or removed material uses. Must run after
// the materials have taken their new textures, or the old ones would still count as used and drop
// out of the queue undeleted.
void DialogParametriMateriali::rilasciaTexture()
{
    QSet<CtipoTexture*> usate;
    QTableWidget* table = ui->tableWidgetMateriali;
    for (int r = 0; r < table->rowCount(); ++r)
        usate.insert(textureRiga(r));
    for (CTipoMateriale* m : qAsConst(win->materiale)) {
        if (m)
            usate.insert(m->textureDiffuse);
    }
    for (CTipoMateriale* m : qAsConst(materialOriginDelete)) {
        if (m)
            usate.insert(m->textureDiffuse);
    }
    QSet<CtipoTexture*> rilasciate;
    for (CtipoTexture* t : qAsConst(textureOriginDelete)) {
        // A texture can be queued twice, by the texture choice and by accettaTabella(); rilasciate
        // keeps it from being deleted twice.
        if (!t || usate.contains(t) || rilasciate.contains(t))
            continue;
        rilasciate.insert(t);
        // The list of new textures, the icon cache and the preview drop the pointer before the
        // delete.
        m_textureNuove.removeAll(t);
        m_campioni.remove(t);
        if (ui->textureWidget->getMyTexture() == t)
            ui->textureWidget->setTexture(nullptr);
        delete t;
    }
    textureOriginDelete.clear();
}

// Works in three stages: check the table, detach removed materials from the drawing, then write
// the rows to the document. A false return comes before the document's materials are rewritten, so
// the dialog can stay open for a correction.
bool DialogParametriMateriali::accettaTabella()
{
    if (!win)
        return false;
    QTableWidget* table = ui->tableWidgetMateriali;
    controlloNomiDoppi();
    myCurrentCellChanged(table->currentRow(), table->currentColumn(), table->currentRow(),
                         table->currentColumn());
    table->clearSelection();
    MyFormatter* coeff = win->FormatCoefficienti();
    // Both coefficients must lie in 0 to 1000; the first cell that fails becomes the current one.
    for (int r = 0; r < table->rowCount(); ++r) {
        for (int c : {kAmbiente, kCoeffSpeculare}) {
            double value = 0;
            QTableWidgetItem* item = table->item(r, c);
            if (!item || !coeff->lineEditToReal(item, 0, 1000, value)) {
                table->setCurrentCell(r, c);
                return false;
            }
        }
    }
    if (!minputOK) {
        MessageHook::show(
            {tr("Errore: i dati non sono stati salvati"), QString(), MessageHook::Kind::Notice});
        return false;
    }

    QList<CTipoMateriale*> rows;
    const QHeaderView* header = table->verticalHeader();
    // Dragging a row header changes the visual order alone. Walking visual positions gives the
    // order shown: if logical row 2 was dragged to the top, rows[0] is its material.
    for (int visual = 0; visual < table->rowCount(); ++visual) {
        const int r = header->logicalIndex(visual);
        CTipoMateriale* m = materialeRiga(r);
        if (!m) {
            m = new CTipoMateriale(win->oggetto());
            table->item(r, kNome)->setData(Qt::UserRole, comeDato(m));
        }
        rows << m;
    }
    // A material back in the table (after Reset) keeps its elements.
    bool attualeTolto = false;
    // One walk over the drawing lets go of every removed material.
    QHash<CTipoMateriale*, CTipoMateriale*> tolti;
    const QSet<CTipoMateriale*> mostrati(rows.begin(), rows.end());
    for (CTipoMateriale* m : qAsConst(materialOriginDelete)) {
        if (!m || mostrati.contains(m) || tolti.contains(m))
            continue;
        tolti.insert(m, nullptr);
        if (m == win->materialeAttuale)
            attualeTolto = true;
    }
    // Materials of the library that no row shows any more leave it too.
    for (int i = 1; i < win->materiale.size(); ++i) {
        CTipoMateriale* m = win->materiale[i];
        if (m && !mostrati.contains(m) && !tolti.contains(m)) {
            tolti.insert(m, nullptr);
            // Queued as well, so rilasciaTexture() counts its texture as in use.
            materialOriginDelete << m;
            if (m == win->materialeAttuale)
                attualeTolto = true;
        }
    }
    MaterialiInUso::sostituisciMateriali(win, tolti);

    // Entry 0 is carried over first, null if the list was empty, so rows start again at index 1.
    CTipoMateriale* zero = win->materiale.value(0, nullptr);
    win->materiale.clear();
    win->materiale.append(zero);
    for (int visual = 0; visual < table->rowCount(); ++visual) {
        const int r = header->logicalIndex(visual);
        CTipoMateriale* m = rows[visual];
        win->materiale.append(m);
        m->nomeMateriale = table->item(r, kNome)->text();
        m->coloreMatRGB = table->item(r, kColore)->background().color();
        m->coloreSpeculareRGB = table->item(r, kSpeculare)->background().color();
        m->coloreTrasparenzaRGB = table->item(r, kTrasparenza)->background().color();
        CtipoTexture* texture = textureRiga(r);
        // The texture given up by the material is queued; rilasciaTexture() then decides whether
        // it is still in use.
        if (m->textureDiffuse && m->textureDiffuse != texture)
            textureOriginDelete << m->textureDiffuse;
        m->textureDiffuse = texture;
        const auto* check = qobject_cast<QCheckBox*>(table->cellWidget(r, kAttiva));
        m->textureAttiva = check && check->isChecked();
        m->matOsp = TipoMatOsp(tipoRiga(r));
        m->matOSP = parametriRiga(r);
        double value = 0;
        minputOK = coeff->lineEditToReal(table->item(r, kAmbiente), 0, 1000, value);
        m->coefficienteAmbientale = value;
        minputOK = coeff->lineEditToReal(table->item(r, kCoeffSpeculare), 0, 1000, value);
        m->controlloSpeculare = value;
    }
    rilasciaTexture();
    win->numMateriali = win->materiale.size();
    // When the current material was removed, the first row takes its place, or null if the table
    // is empty.
    if (attualeTolto) {
        win->indexMaterialeAttuale = 1;
        win->materialeAttuale = win->materiale.value(1, nullptr);
    }
    // The menus and the swatch are the opener's to refresh; the 3D view has
    // no regeneration of its own yet.
    return true;
}

void DialogParametriMateriali::on_buttonBox_clicked(QAbstractButton* button)
{
    switch (ui->buttonBox->standardButton(button)) {
    // Rows come back from the document, including materials deleted in the table since it was last
    // accepted.
    case QDialogButtonBox::Reset: initTable(); break;
    case QDialogButtonBox::RestoreDefaults: leggiParametriDefault(); break;
    // Save first writes the table to the document, then stores the defaults; after a refused table
    // nothing is stored.
    case QDialogButtonBox::Save:
        // The dialog stays open either way.
        if (accettaTabella()) {
            if (salvaParametriDefault())
                utility::alertMessage(tr("Materiali default archiviati con successo!"));
            else
                utility::alertMessage(tr("Errore archiviazione materiali!"));
        }
        break;
    case QDialogButtonBox::Cancel: reject(); break;
    case QDialogButtonBox::Ok:
        // An open cell editor hands its text to the table first.
        ui->buttonBox->setFocus();
        if (accettaTabella())
            accept();
        break;
    default: break;
    }
}
