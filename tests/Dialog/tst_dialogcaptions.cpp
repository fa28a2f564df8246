// The words of the floors, materials and fill dialogs show whole: no column
// caption narrower than its text, no check box or radio button squashed
// below its height, no fill or group name of the picker cut short.
#include <functional>

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include "Dialog/dialogcaratpiani.h"
#include "Dialog/dialogparametrimateriali.h"
#include "Dialog/dialogtabellariempimenti.h"
#include "mainwindow.h"
#include "styles/ctipofill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/treewidgetdelegate.h"
#include "testenvironment.h"

using MakeDialog = std::function<QDialog*(MainWindow*)>;
// The data tables below carry the dialog factories as column values, and Qt Test looks a column's
// type up in the metatype system.
Q_DECLARE_METATYPE(MakeDialog)

namespace {

// Returns a factory, not a dialog, so that building the data rows opens nothing; the dialog comes
// into being when a test hands the factory to show().
MakeDialog floors()
{
    // Filled as the window fills it before showing it.
    return [](MainWindow* w) -> QDialog* {
        auto* d = new DialogCaratPiani(w);
        d->initTable();
        return d;
    };
}

MakeDialog materials()
{
    return [](MainWindow* w) -> QDialog* {
        auto* d = new DialogParametriMateriali(w);
        d->initTable();
        return d;
    };
}

// No table filling follows the construction here: fillNamesWhole reads the tree as soon as the
// dialog is shown.
MakeDialog fills()
{
    return [](MainWindow* w) -> QDialog* { return new DialogTabellaRIempimenti(w, nullptr); };
}

// The room a view's style leaves for a cell's text, as it elides it.
int textRoom(const QTreeWidget* tree, const QModelIndex& index)
{
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    // An index inside a collapsed group has no visual rectangle, so it would get no room and its
    // name would count as cut. The measure needs the groups expanded.
    option.rect = tree->visualRect(index);
    option.font = tree->font();
    option.fontMetrics = QFontMetrics(option.font);
    // The delegate completes the option from the index before the style is asked, since what it
    // puts there can change the text rectangle. With another delegate the cast gives null and the
    // plain option is measured.
    if (auto* delegate = qobject_cast<TreeWidgetDelegate*>(tree->itemDelegate(index)))
        delegate->initStyleOption(&option, index);
    const QRect text = tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &option, tree);
    // Qt's common style keeps this margin on both sides of an item's text. With a metric of 2 the
    // margin is 3, so a rectangle 100 px wide leaves 94 px for the name.
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    return text.width() - 2 * margin;
}

} // namespace

// One main window serves all the tests, while each data row builds its own dialog and destroys it
// through a scoped pointer, before cleanupTestCase deletes the window.
class TestDialogCaptions : public QObject
{
    Q_OBJECT

    MainWindow* m_win = nullptr;

    // The caller owns the dialog returned. Sizes are read after this wait because layouts and
    // headers settle when the window comes up.
    QDialog* show(const MakeDialog& make)
    {
        QDialog* d = make(m_win);
        d->show();
        // QVERIFY returns without a value, which a function returning a pointer cannot do, so a
        // dialog that stays hidden gives a warning and the measures go on.
        if (!QTest::qWaitForWindowExposed(d))
            qWarning("the dialog did not come up");
        return d;
    }

private slots:
    void initTestCase()
    {
        m_win = new MainWindow;
        m_win->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_win));
    }

    void cleanupTestCase() { delete m_win; }

    void tableHeaders_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::addColumn<QString>("table");
        QTest::newRow("floors") << floors() << "tableWidget_piani";
        QTest::newRow("materials") << materials() << "tableWidgetMateriali";
    }

    void tableHeaders()
    {
        QFETCH(MakeDialog, make);
        QFETCH(QString, table);
        QScopedPointer<QDialog> d(show(make));
        auto* t = d->findChild<QTableWidget*>(table);
        QVERIFY(t);
        QHeaderView* header = t->horizontalHeader();
        // Failing columns are gathered first and checked once after the loop, so a single run
        // names them all.
        QStringList cut;
        for (int c = 0; c < t->columnCount(); ++c) {
            // The hint is the width the header asks for its caption, margins included. A section
            // exactly that wide passes; one of 80 px with a hint of 95 is listed as "80 of 95 px".
            if (header->sectionSize(c) < header->sectionSizeHint(c))
                cut << QStringLiteral("%1: %2 of %3 px")
                           .arg(t->horizontalHeaderItem(c)->text())
                           .arg(header->sectionSize(c))
                           .arg(header->sectionSizeHint(c));
        }
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void buttonsAtTheirHeight_data()
    {
        QTest::addColumn<MakeDialog>("make");
        QTest::newRow("floors") << floors();
        QTest::newRow("materials") << materials();
        QTest::newRow("fills") << fills();
    }

    void buttonsAtTheirHeight()
    {
        QFETCH(MakeDialog, make);
        QScopedPointer<QDialog> d(show(make));
        QStringList squashed;
        for (QAbstractButton* b : d->findChildren<QAbstractButton*>()) {
            const bool box = qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b);
            // Buttons that are not visible, such as those on a tab page not in front, may not have
            // been laid out yet, and a box without text has no words to lose; both are passed
            // over.
            if (box && b->isVisible() && !b->text().isEmpty() && b->height() < b->minimumSizeHint().height())
                squashed << QStringLiteral("%1 \"%2\": %3 of %4 px")
                                .arg(b->objectName(), b->text())
                                .arg(b->height())
                                .arg(b->minimumSizeHint().height());
        }
        QVERIFY2(squashed.isEmpty(), qPrintable(squashed.join(QStringLiteral("; "))));
    }

    // Every name of the picker, groups and fills, in the room its cell
    // leaves for it; the solid fill reads in Italian.
    void fillNamesWhole()
    {
        QScopedPointer<QDialog> d(show(fills()));
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        QVERIFY(tree);
        const QFontMetrics metrics(tree->font());
        QStringList cut;
        QStringList shown;
        // A std::function, since a lambda held by auto cannot name itself to recurse. It captures
        // itself by reference and is called while still in scope.
        std::function<void(const QModelIndex&)> visit = [&](const QModelIndex& parent) {
            const QAbstractItemModel* model = tree->model();
            for (int r = 0; r < model->rowCount(parent); ++r) {
                for (int c = 0; c < model->columnCount(parent); ++c) {
                    const QModelIndex index = model->index(r, c, parent);
                    const QString name = index.data(Qt::DisplayRole).toString();
                    if (name.isEmpty())
                        continue;
                    shown << name;
                    const int room = textRoom(tree, index);
                    if (metrics.horizontalAdvance(name) > room)
                        cut << QStringLiteral("%1: %2 of %3 px")
                                   .arg(name)
                                   .arg(room)
                                   .arg(metrics.horizontalAdvance(name));
                }
                // Qt's item models hang children under column 0, so the descent happens once per
                // row, outside the column loop. A row with an empty name is still descended into.
                visit(model->index(r, 0, parent));
            }
        };
        visit(QModelIndex());
        // Without this floor an empty tree would pass, as no name at all means no name cut.
        QVERIFY(shown.size() > 40);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
        // The translation belongs to the display: the tree has to read "Pieno", while the window's
        // first fill, compared below, keeps its stored name.
        QVERIFY(shown.contains(QStringLiteral("Pieno")));
        QVERIFY(!shown.contains(CTipoFill::nomePieno()));
        // The stored name stays as documents hold it.
        QCOMPARE(m_win->bitmapFill.at(0)->nomeFill(), QStringLiteral("Solid Pattern"));
    }
};

// Q_OBJECT stands in a .cpp file here, so the moc output is included after the class is complete.
VELTOCAD_TEST_MAIN(TestDialogCaptions)
#include "tst_dialogcaptions.moc"
