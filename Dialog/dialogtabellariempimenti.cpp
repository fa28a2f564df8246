/*
 * Shows the document's fills in a tree, one group per kind with five swatches to a row, and turns
 * the chosen cell into the window's current fill. The constructor stores a group code and a list
 * position in each swatch cell; accepting and exporting read these back, and fillDi turns them
 * into the fill again. The fills stay the document's, so its lists must not change while the table
 * is open.
 */
#include "Dialog/dialogtabellariempimenti.h"

#include <QDataStream>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLayout>
#include <QTreeWidget>

#include "core/cartelleimpostazioni.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/treewidgetdelegate.h"
#include "ui_dialogtabellariempimenti.h"

namespace {

constexpr int ruoloGruppo = TreeWidgetDelegate::ruoloGruppo;
// Position of the fill in its group's list. Qt::UserRole itself is taken by the hatches' fill
// pointer, so this needs a role of its own.
constexpr int ruoloIndice = Qt::UserRole + 2;

// A vector of derived pointers does not convert to a vector of base pointers, so they are copied
// one by one. The fills themselves are not copied and the result owns nothing.
template <typename T>
QVector<CTipoFill*> comeFill(const QVector<T*>& list)
{
    QVector<CTipoFill*> fills;
    fills.reserve(list.size());
    for (T* fill : list)
        fills.append(fill);
    return fills;
}

} // namespace

DialogTabellaRIempimenti::DialogTabellaRIempimenti(QWidget* parent, CTipiElementi* element)
    : QDialog(parent)
    , ui(new Ui::DialogTabellaRIempimenti)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    QTreeWidget* tree = ui->treeWidget;
    tree->setStyleSheet(QStringLiteral("background-color: lightgray;color:black"));
    tree->header()->setSectionResizeMode(QHeaderView::Stretch);
    tree->setItemDelegate(new TreeWidgetDelegate(tree));

    // Added before the window test, so that the empty choice is there even without a document, and
    // first, as topLevelItem(0) below expects.
    tree->addTopLevelItem(new QTreeWidgetItem(tree, QStringList(tr("Vuoto"))));
    if (!win)
        return;
    const CTipoFill* fillElemento = element ? element->fill() : nullptr;
    const struct
    {
        QString nome;
        int gruppo;
        QVector<CTipoFill*> fills;
    } gruppi[] = {
        {tr("Monocolore"), Monocolore, comeFill(win->bitmapFill)},
        {tr("Immagini"), Immagini, comeFill(win->bitmapImage)},
        {tr("Tratteggi"), Tratteggi, comeFill(win->diagonaleFill)},
        {tr("Scalabili"), Scalabili, comeFill(win->hatchFill)},
        {tr("Tasselli"), Tasselli, comeFill(win->tasselloFill)},
        {tr("Gradienti"), Gradienti, comeFill(win->gradienteFill)},
    };
    // Each swatch column as wide as the longest name, beside a first column
    // that only indents: the dialog widens to hold them.
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1) + 4;
    int widest = 0;
    for (const auto& g : gruppi)
        for (const CTipoFill* fill : g.fills)
            widest = qMax(widest, tree->fontMetrics().horizontalAdvance(fill->nomeMostrato()) + margin);
    const int first = 2 * tree->indentation();
    tree->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    tree->header()->resizeSection(0, first);
    const QMargins around = layout() ? layout()->contentsMargins() : QMargins();
    // With an indentation of 20 and a widest name of 90, first is 40 and the five columns take
    // 450, so 490 plus margins, frame and scroll bar. The dialog only grows: one already wide
    // enough keeps its size.
    const int needed = around.left() + around.right() + 2 * tree->frameWidth() + first + cellePerRiga * widest
                       + tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree);
    if (needed > width())
        resize(needed, height());
    tree->topLevelItem(0)->setFirstColumnSpanned(true);
    for (const auto& g : gruppi) {
        auto* group = new QTreeWidgetItem(tree, QStringList(g.nome));
        // A group's name runs over the row of swatches.
        group->setFirstColumnSpanned(true);
        QTreeWidgetItem* row = nullptr;
        for (int i = 0; i < g.fills.size(); ++i) {
            CTipoFill* fill = g.fills.at(i);
            // A new row starts at every fifth fill, the first included, so row is set before it is
            // used. Fill 7 lands in the second row at column 7 % 5 + 1 = 3, column 0 being the
            // indent.
            if (i % cellePerRiga == 0)
                row = new QTreeWidgetItem(group);
            const int column = i % cellePerRiga + 1;
            row->setData(column, Qt::DisplayRole, fill->nomeMostrato());
            // Hatches are drawn from the fill itself, the rest from its brush.
            if (g.gruppo == Tratteggi || g.gruppo == Scalabili)
                row->setData(column, Qt::UserRole, QVariant::fromValue(static_cast<void*>(fill)));
            else
                row->setData(column, Qt::DecorationRole, fill->fillBrush());
            row->setData(column, ruoloGruppo, g.gruppo);
            row->setData(column, ruoloIndice, i);
            // Compares addresses: an equal fill that is another object is not preselected.
            if (fillElemento && fill == fillElemento)
                tree->setCurrentItem(row, column);
        }
        group->setExpanded(true);
    }
}

DialogTabellaRIempimenti::~DialogTabellaRIempimenti()
{
    delete ui;
}

// Inverse of the cell data: gives null for an unknown group or a position outside its list. It
// reads win without a test, so callers must check it first.
CTipoFill* DialogTabellaRIempimenti::fillDi(int gruppo, int index) const
{
    const auto voce = [index](const auto& list) -> CTipoFill* {
        return index >= 0 && index < list.size() ? list.at(index) : nullptr;
    };
    switch (gruppo) {
    case Monocolore: return voce(win->bitmapFill);
    case Immagini: return voce(win->bitmapImage);
    case Tratteggi: return voce(win->diagonaleFill);
    case Scalabili: return voce(win->hatchFill);
    case Tasselli: return voce(win->tasselloFill);
    case Gradienti: return voce(win->gradienteFill);
    default: return nullptr;
    }
}

void DialogTabellaRIempimenti::on_buttonBox_accepted()
{
    QTreeWidget* tree = ui->treeWidget;
    QTreeWidgetItem* item = tree->currentItem();
    const int column = tree->currentColumn();
    // Nothing chosen: the window keeps its fill, as with Cancel. The view
    // makes its first cell current on focus without selecting it, which is
    // no choice either.
    if (!win || !item || column < 0 || !tree->selectionModel()->isSelected(tree->currentIndex()))
        return;
    const int gruppo = item->data(column, ruoloGruppo).toInt();
    const int index = item->data(column, ruoloIndice).toInt();
    // Swatch rows fill only columns from 1 on, so their column 0 has no text and cannot pass for
    // the empty choice.
    if (item->text(0) == tr("Vuoto")) {
        win->myfillAttuale = nullptr;
        win->finestra()->mostraFillAttuale();
    } else if (CTipoFill* fill = fillDi(gruppo, index)) {
        win->myfillAttuale = fill;
        win->finestra()->mostraFillAttuale();
    }
    win->m_fillAttualeIndex = index;
}

void DialogTabellaRIempimenti::on_pushButton_clicked()
{
    if (!win)
        return;
    const QModelIndexList selected = ui->treeWidget->selectionModel()->selectedIndexes();
    QString path = QFileDialog::getSaveFileName(parentWidget(), tr("Esporta formato fills"), QString(),
                                                QStringLiteral("*.fills"));
    if (path.isEmpty())
        return;
    // The name legno becomes legno.fills, while a name that already has some suffix is kept as
    // typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".fills");

    // Indexed by the group code itself, hence one more slot than the last code.
    QVector<int> perGruppo[Gradienti + 1];
    for (const QModelIndex& index : selected) {
        QAbstractItemModel* model = ui->treeWidget->model();
        // Adds a star to the name shown in the cell. Only the table's text changes; the fill keeps
        // its name.
        model->setData(index, QString(index.data(Qt::DisplayRole).toString() + QLatin1Char('*')),
                       Qt::DisplayRole);
        const int gruppo = index.data(ruoloGruppo).toInt();
        if (gruppo >= Monocolore && gruppo <= Gradienti)
            perGruppo[gruppo].append(index.data(ruoloIndice).toInt());
    }
    const auto scrivi = [this, &perGruppo, &selected](QDataStream& out) {
        if (selected.isEmpty())
            return;
        out << qint32(123);
        // The order the ".fills" import reads: hatch patterns before diagonals.
        for (typefill kind : OrdiniRiempimenti::kFileFills) {
            // The file order goes by the fills' own kinds, the lists by cell code, so each kind is
            // translated first.
            const int gruppo = OrdiniRiempimenti::codice(kind);
            const QVector<int>& indici = perGruppo[gruppo];
            // A count goes out for each kind, zero included, so a reader knows how many fills
            // follow: two hatch patterns and no diagonals give 2, the two fills, then 0.
            out << qint32(indici.size());
            for (int index : indici)
                fillDi(gruppo, index)->serialize(out);
        }
    };
    QString error;
    if (!CartelleImpostazioni::scrivi(path, scrivi, &error))
        utility::alertMessage(tr("Impossibile esportare i riempimenti: %1").arg(error));
}
