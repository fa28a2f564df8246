// The fill picker on the window's built-in library: its table, the cell an
// element's fill opens on, what OK hands the window and the ".fills" export.
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeWidget>

#include "Dialog/dialogtabellariempimenti.h"
#include "core/globaliunit.h"
#include "elements/ctiporetrec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "core/messagehook.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "testenvironment.h"
#include "testrect.h"

namespace {

// The callers use the result without a check, and QVERIFY cannot return from a function with a
// value, so a missing tree ends the run with qFatal.
QTreeWidget* tree(QDialog& d)
{
    auto* t = d.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
    if (!t)
        qFatal("the fill picker has no tree");
    return t;
}

// Searches the top level only, by the exact text of column 0. Null means that the name is absent
// or not unique.
QTreeWidgetItem* group(QDialog& d, const QString& name)
{
    const QList<QTreeWidgetItem*> found = tree(d)->findItems(name, Qt::MatchExactly, 0);
    return found.size() == 1 ? found.first() : nullptr;
}

// A click on the cell, with ctrl to add it to the selection.
void clickCell(QDialog& d, QTreeWidgetItem* item, int column, Qt::KeyboardModifiers keys = {})
{
    QTreeWidget* t = tree(d);
    // Scrolling comes first because the rectangles below are relative to the visible viewport, and
    // a row out of sight would put the click outside it.
    t->scrollToItem(item);
    // visualItemRect gives the height at which the row stands, while the horizontal position is
    // worked out from the column. The click goes to the viewport, the widget that receives the
    // mouse events of an item view.
    const QPoint at(t->columnViewportPosition(column) + t->columnWidth(column) / 2,
                    t->visualItemRect(item).center().y());
    QTest::mouseClick(t->viewport(), Qt::LeftButton, keys, at);
}

void clickOk(QDialog& d)
{
    auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The marker keeps a file that cannot be read distinct from an empty one, which is a valid result
// when nothing was selected for export.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestDialogTabellaRiempimenti : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_win = new MainWindow; }
    void cleanupTestCase() { delete m_win; }
    // All tests share one window, so the current fill and its index are cleared before each of
    // them; otherwise a test would start with what an earlier OK had handed over.
    void init()
    {
        m_win->setFillAttuale(nullptr);
        m_win->m_fillAttualeIndex = 0;
    }

    void rowsOfEachGroup_data();
    void rowsOfEachGroup();
    void opensOnTheElementsFill();
    void okHandsTheCellToTheWindow_data();
    void okHandsTheCellToTheWindow();
    void exportWritesTheSelectedRecords();
    void exportFileName_data();
    void exportFileName();
    void exportFailureIsReported();

private:
    MainWindow* m_win = nullptr;
};

// The list holds the number of filled cells in each row of a group, five being a full row. The
// loop makes ten full rows and a last one of 2, so Monocolore has 52 fills.
void TestDialogTabellaRiempimenti::rowsOfEachGroup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("rows");
    QList<int> mono;
    for (int i = 0; i < 10; ++i)
        mono << 5;
    mono << 2;
    QTest::newRow("Vuoto") << "Vuoto" << QList<int>{};
    QTest::newRow("Monocolore") << "Monocolore" << mono;
    QTest::newRow("Tratteggi") << "Tratteggi" << QList<int>{4};
    QTest::newRow("Scalabili") << "Scalabili" << QList<int>{5, 5, 1};
    QTest::newRow("Gradienti") << "Gradienti" << QList<int>{2};
}

void TestDialogTabellaRiempimenti::rowsOfEachGroup()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, rows);
    DialogTabellaRIempimenti d(m_win, nullptr);
    QTreeWidget* t = tree(d);
    QCOMPARE(t->topLevelItemCount(), 7);
    QTreeWidgetItem* g = group(d, name);
    QVERIFY(g);
    // A group with cells opens unfolded; one without any has nothing to unfold and is let through.
    QVERIFY(g->isExpanded() || rows.isEmpty());
    QList<int> cells;
    int n = 0;
    for (int r = 0; r < g->childCount(); ++r) {
        QTreeWidgetItem* row = g->child(r);
        int filled = 0;
        // Column 0 is the label of the row, so the cells begin at 1. A zero in the first of the
        // two roles marks a cell without a fill.
        for (int c = 1; c <= 5; ++c) {
            if (row->data(c, Qt::UserRole + 1).toInt() == 0)
                continue;
            // n runs on through the whole group and does not restart with a row: the first cell of
            // the second row must carry 5. Comparing the column with the count of filled cells
            // shows that a row fills from the left without gaps.
            ++filled;
            // Each cell names its fill and knows where it is in its list.
            QCOMPARE(row->data(c, Qt::UserRole + 2).toInt(), n++);
            QCOMPARE(c, filled);
        }
        cells << filled;
    }
    QCOMPARE(cells, rows);
}

void TestDialogTabellaRiempimenti::opensOnTheElementsFill()
{
    // The test uses the fourth hatch of the built-in library and needs at least that many.
    QVERIFY(m_win->diagonaleFill.size() >= 4);
    CTipoRetRec* rect = addTestRectangle(m_win->currentLayer(), m_win, QRectF(0, 0, 100, 50));
    rect->setIndexFill(3, diagonali);
    QCOMPARE(rect->fill(), m_win->diagonaleFill.at(3));
    DialogTabellaRIempimenti d(m_win, rect);
    QTreeWidget* t = tree(d);
    // Index 3 falls in the first row, and as the cells start at column 1 it is found in column 4.
    QCOMPARE(t->currentItem(), group(d, "Tratteggi")->child(0));
    QCOMPARE(t->currentColumn(), 4);
}

// The "changed" column is about the fill alone. A click on the Monocolore label keeps the fill yet
// takes the index from 7 to 0, whereas without a click both stay as they were.
void TestDialogTabellaRiempimenti::okHandsTheCellToTheWindow_data()
{
    QTest::addColumn<QString>("groupName");
    QTest::addColumn<int>("column"); // 0: the group's label, -1: no click
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("gradient"); // the gradient chosen, -1 none
    QTest::addColumn<int>("index");
    QTest::newRow("Vuoto") << "Vuoto" << 0 << true << -1 << 0;
    QTest::newRow("a gradient") << "Gradienti" << 2 << true << 1 << 1;
    QTest::newRow("a group label") << "Monocolore" << 0 << false << -1 << 0;
    QTest::newRow("no current cell") << "" << -1 << false << -1 << 7;
}

void TestDialogTabellaRiempimenti::okHandsTheCellToTheWindow()
{
    QFETCH(QString, groupName);
    QFETCH(int, column);
    QFETCH(bool, changed);
    QFETCH(int, gradient);
    QFETCH(int, index);
    // The window starts with a fill and an index that no changed case expects, so a value that was
    // handed over cannot be mistaken for the old one.
    CTipoFill* before = m_win->bitmapFill.at(3);
    m_win->setFillAttuale(before);
    m_win->m_fillAttualeIndex = 7;

    DialogTabellaRIempimenti d(m_win, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    if (column >= 0) {
        QTreeWidgetItem* item = group(d, groupName);
        // Column 0 means the group line itself; for a cell, the first row below it is used, so
        // column 2 there is the fill with index 1.
        if (column > 0)
            item = item->child(0);
        clickCell(d, item, column);
        QCOMPARE(tree(d)->currentColumn(), column);
    }
    clickOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    CTipoFill* expected = before;
    // Choosing the empty group is a change too: it hands over a null fill.
    if (changed)
        expected = gradient >= 0 ? m_win->gradienteFill.at(gradient) : nullptr;
    QCOMPARE(m_win->myfillAttuale, expected);
    QCOMPARE(m_win->m_fillAttualeIndex, index);
}

void TestDialogTabellaRiempimenti::exportWritesTheSelectedRecords()
{
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/scelta.fills");
    // A file left by an earlier run must not pass for the one written here.
    QFile::remove(path);
    DialogTabellaRIempimenti d(m_win, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Five cells to a row: column 2 of the first hatch row is index 1, and column 3 of the second
    // bitmap row is 5 + 2 = 7. The expected bytes and the names below use these indexes.
    QTreeWidgetItem* hatchRow = group(d, "Scalabili")->child(0);
    QTreeWidgetItem* bitmapRow = group(d, "Monocolore")->child(1);
    // The hatch pattern first: the file keeps its own order of kinds.
    clickCell(d, hatchRow, 2);
    clickCell(d, bitmapRow, 3, Qt::ControlModifier);
    QCOMPARE(tree(d)->selectionModel()->selectedIndexes().size(), 2);
    {
        // Set up before the click, because the button opens the file dialog and the answer has to
        // be waiting for it.
        FileDialogAnswer answer(path);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        QVERIFY(answer.seen());
        QCOMPARE(answer.failures(), QStringList());
        QCOMPARE(answer.title, QStringLiteral("Esporta formato fills"));
    }
    QByteArray expected;
    {
        QBuffer buffer(&expected);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        // The expected bytes depend on the stream version, so it must be the same as the one the
        // export writes with.
        out.setVersion(QDataStream::Qt_5_13);
        // After the leading 123 come six counts, each followed by that many records. Here they are
        // 1, 0, 1, 0, 0, 0: the bitmap stands before the hatch although it was clicked second, and
        // kinds without a selection still write their zero.
        out << qint32(123) << qint32(1);
        m_win->bitmapFill.at(7)->serialize(out);
        out << qint32(0) << qint32(1);
        m_win->hatchFill.at(1)->serialize(out);
        out << qint32(0) << qint32(0) << qint32(0);
    }
    QCOMPARE(readFile(path), expected);
    // Exported cells are marked with an asterisk after the name of the fill.
    QCOMPARE(hatchRow->text(2), m_win->hatchFill.at(1)->nomeFill() + "*");
    QCOMPARE(bitmapRow->text(3), m_win->bitmapFill.at(7)->nomeFill() + "*");
}

// The suffix ".fills" is added only to a name that has none; another suffix is left as typed.
void TestDialogTabellaRiempimenti::exportFileName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("select");
    QTest::newRow("no suffix") << "senza"
                               << "senza.fills" << true;
    QTest::newRow("other suffix") << "altro.dat"
                                  << "altro.dat" << true;
    // With nothing selected the file is made, and empty.
    QTest::newRow("nothing selected") << "vuoto.fills"
                                      << "vuoto.fills" << false;
}

void TestDialogTabellaRiempimenti::exportFileName()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QFETCH(bool, select);
    const QString root = TestEnvironment::current()->root() + QLatin1Char('/');
    QFile::remove(root + written);
    DialogTabellaRIempimenti d(m_win, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    if (select)
        clickCell(d, group(d, "Gradienti")->child(0), 1);
    {
        FileDialogAnswer answer(root + typed);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        QVERIFY(answer.seen());
    }
    // Existence is checked separately, so that the case with nothing selected passes only if an
    // empty file was really made.
    QVERIFY(QFile::exists(root + written));
    QCOMPARE(readFile(root + written).isEmpty(), !select);
}

void TestDialogTabellaRiempimenti::exportFailureIsReported()
{
    // A folder where the suffix puts the file: the export cannot write it.
    const QString root = TestEnvironment::current()->root();
    // The name typed below has no suffix, so "cartella" becomes "cartella.fills", which is this
    // folder and cannot be opened as a file.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/cartella.fills")));
    DialogTabellaRIempimenti d(m_win, nullptr);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    clickCell(d, group(d, "Gradienti")->child(0), 1);
    QStringList told;
    // setShow hands back the handler it replaces, which is kept to be put back after the export.
    // Meanwhile the texts of messages are collected in told.
    const MessageHook::Show previous =
        MessageHook::setShow([&told](const MessageHook::Message& message) { told << message.text; });
    {
        FileDialogAnswer answer(root + QStringLiteral("/cartella"));
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButton")), Qt::LeftButton);
        QVERIFY(answer.seen());
    }
    MessageHook::setShow(previous);
    QCOMPARE(told.size(), 1);
    // Only the fixed opening of the message is compared, not what follows the colon.
    QVERIFY(told.first().startsWith(QStringLiteral("Impossibile esportare i riempimenti: ")));
}

VELTOCAD_TEST_MAIN(TestDialogTabellaRiempimenti)
#include "tst_dialogtabellariempimenti.moc"
