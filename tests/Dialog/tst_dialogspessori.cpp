// The thickness editor by mouse and keys: rows added, refused and deleted,
// what OK and Save hand the window and the settings file, how the elements
// follow their rows; and the recalculation of the indices from the pens.
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "Dialog/dialogspessori.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "documentload.h"
#include "documentoprova.h"
#include "elements/ctipolucrec.h"
#include "firstelement.h"
#include "io/cserialize.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "pixelcmfisso.h"
#include "styles/cspessorelinee.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Both the tests and the window read and write the thickness table here. The path lies in the test
// environment's data folder, and init() and cleanup() clear it so that no test starts from a table
// saved by another.
QString settingsFile()
{
    return TestEnvironment::appDataDir() + QLatin1Char('/') + SPESSORI_SAVE;
}

// Finds a child widget by its object name and type. A missing one ends the whole program through
// qFatal, so callers use the result without a null check; renaming a widget in the form therefore
// shows up here first.
template <typename T>
T* part(QDialog& d, const char* name)
{
    T* widget = d.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("the thickness editor has no %s", name);
    return widget;
}

void click(QDialog& d, const char* name)
{
    QTest::mouseClick(part<QPushButton>(d, name), Qt::LeftButton);
}

// The standard button is picked by role and not by its label, which keeps the click independent of
// the language the dialog is shown in.
void clickBox(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(part<QDialogButtonBox>(d, "buttonBox")->button(which), Qt::LeftButton);
}

QTableWidget* table(QDialog& d)
{
    return part<QTableWidget>(d, "tableWidget");
}

// Selects as a user does. With ControlModifier the cell is added to the selection, which is how
// several rows are gathered before a delete. The cell must hold an item, since its rectangle is
// taken from it.
void clickCell(QDialog& d, int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTableWidget* t = table(d);
    QTableWidgetItem* item = t->item(row, column);
    // Scrolling comes first: the rectangle is in viewport coordinates, and a row out of sight
    // would give a point outside the widget. The event goes to the viewport because that is the
    // widget that receives a table's mouse events.
    t->scrollToItem(item);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, mods, t->visualItemRect(item).center());
}

// Types text into the cell and leaves it for another, as a hand would.
void typeInCell(QDialog& d, int row, int column, const QString& text)
{
    QTableWidget* t = table(d);
    clickCell(d, row, column);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                       t->visualItemRect(t->item(row, column)).center());
    // The double click opens an editor that is not a named child of the dialog, so it is reached
    // through the focus. If no line edit has it, QVERIFY records the failure and leaves this
    // helper, while the calling test goes on.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Leaving the cell is what checks it.
    QTableWidgetItem* other = t->item(row, (column + 1) % 3);
    // The neighbour is the next column, wrapping round: from column 1 the click lands in 2, from
    // column 2 in 0, since (2 + 1) % 3 is 0.
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(other).center());
}

// The three columns as shown: name, pixels, millimetres. Being texts, they compare what the user
// sees, number format included.
QStringList rowTexts(QDialog& d, int row)
{
    QStringList out;
    for (int c = 0; c < 3; ++c)
        out << table(d)->item(row, c)->text();
    return out;
}

// One entry of the thickness table held by value, so that a list taken before the dialog can still
// be compared after the window's own entries have been changed or replaced.
struct Voce
{
    QString nome;
    int pixel;
    qreal mm;
    // The millimetres are compared exactly on purpose: an untouched table must give back the very
    // same number, so no tolerance is wanted.
    bool operator==(const Voce& o) const { return nome == o.nome && pixel == o.pixel && mm == o.mm; }
};

QList<Voce> tableOf(const Documento& w)
{
    QList<Voce> out;
    for (const CSpessoreLinee* e : w.m_listSpessorePenne)
        out.append({e->nome(), e->spessorePixel(), e->HPGL2Spess()});
    return out;
}

// Reads just the leading 32-bit count of the saved table. The result is -1 if the file cannot be
// opened, which differs from any real count. The stream version has to be the one the program
// writes with.
int countInFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QDataStream in(&file);
    in.setVersion(_DataStream_);
    qint32 n = -1;
    in >> n;
    return n;
}

} // namespace

// Each test runs between init() and cleanup(), on a window with the default table of ten entries,
// 0 to 9 pixels. The tests then change rows through the dialog or pens through the elements.
class TestDialogSpessori : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void plusCopiesTheLastRowAndSaveKeepsItForTheNextStart();
    void badCellIsToldAndOkLeavesTheTable_data();
    void badCellIsToldAndOkLeavesTheTable();
    void deletedRowsGiveTheirElementsTheNearestEntry();
    void tableIsNeverLeftEmpty();
    void failedSaveIsTold();
    void restoreDefaultsGivesEveryElementTheNearestEntry();
    void recalculationTakesTheIndexFromThePen_data();
    void recalculationTakesTheIndexFromThePen();
    void recalculationAsksFirst();
    void documentReadTakesTheIndexFromThePen();

private:
    CTipoSegRec* segment(int thickness);

    // Started in init() and ended in cleanup(), so the floor and window pointers below are good
    // only between the two and are fetched anew for each test.
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestDialogSpessori::init()
{
    QFile::remove(settingsFile());
    // failedSaveIsTold() puts a folder at this path, which QFile::remove cannot take away; hence
    // the second removal. When nothing is there, both calls do no harm.
    QDir(settingsFile()).removeRecursively();
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    // Loads the table again after the file is gone, so the window holds the defaults whatever was
    // saved earlier.
    m_w->initSpessoriLinee();
    // Setting up may count as a change. Clearing the mark last lets the tests read
    // isWindowModified() as the effect of the dialog alone.
    m_w->setModificato(false);
}

void TestDialogSpessori::cleanup()
{
    m_fixture.end();
    QFile::remove(settingsFile());
    QDir(settingsFile()).removeRecursively();
}

CTipoSegRec* TestDialogSpessori::segment(int thickness)
{
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->setPenSpessore(thickness);
    return seg;
}

void TestDialogSpessori::plusCopiesTheLastRowAndSaveKeepsItForTheNextStart()
{
    DialogSpessori d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(table(d)->rowCount(), 10);
    // Ten rows: deleting is not offered yet.
    clickCell(d, 3, 0);
    // The click must have no effect: with the ten default rows the count stays as it was, although
    // a row is selected.
    click(d, "cancella");
    QCOMPARE(table(d)->rowCount(), 10);

    click(d, "aggiungi");
    QCOMPARE(table(d)->rowCount(), 11);
    QCOMPARE(rowTexts(d, 10), rowTexts(d, 9));
    // The copied row is the last default one, named 9. The new entry is thus a duplicate in name
    // as well as in pixels, and duplicates are accepted.
    QCOMPARE(rowTexts(d, 10).first(), QStringLiteral("9"));

    clickBox(d, QDialogButtonBox::Save);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    // Save has to reach three places: the file, the window's list and the window's thickness box.
    // Each is checked, since one could be left behind with 10.
    QCOMPARE(countInFile(settingsFile()), 11);
    QCOMPARE(m_w->m_listSpessorePenne.size(), 11);
    QCOMPARE(m_w->ui->spessori->count(), 11);

    // A second window stands for the next start of the program: it is built after the save and
    // takes its table from the file, so index 10 must be the added row.
    MainWindow next;
    QCOMPARE(next.m_listSpessorePenne.size(), 11);
    QCOMPARE(next.m_listSpessorePenne.at(10)->nome(), QStringLiteral("9"));
    QCOMPARE(next.m_listSpessorePenne.at(10)->spessorePixel(), 9);
}

// The column numbers are those of the table: 1 holds the pixels, 2 the millimetres. The messages
// differ by the side on which the value falls out of range.
void TestDialogSpessori::badCellIsToldAndOkLeavesTheTable_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("51 pixels") << 1 << "51"
                               << "Valore troppo grande";
    QTest::newRow("-1 pixels") << 1 << "-1"
                               << "Valore troppo piccolo";
    QTest::newRow("100.5 mm") << 2 << "100.5"
                              << "Valore troppo grande";
}

void TestDialogSpessori::badCellIsToldAndOkLeavesTheTable()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Taken before the dialog exists, as values, to prove at the end that the bad text never
    // reached the window.
    const QList<Voce> before = tableOf(*m_w);
    DialogSpessori d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Recording has to begin before the typing, because the message comes while typeInCell()
    // leaves the cell.
    MessageRecord record;
    typeInCell(d, 4, column, text);
    QVERIFY(!record.messages.isEmpty());
    QCOMPARE(record.messages.first().text, message);

    clickBox(d, QDialogButtonBox::Ok);
    // The dialog still closes as accepted after the refused value; what matters is that the table
    // is equal to the earlier one and the drawing is not marked as changed.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(tableOf(*m_w) == before);
    QVERIFY(!m_w->isWindowModified());
}

void TestDialogSpessori::deletedRowsGiveTheirElementsTheNearestEntry()
{
    CTipoSegRec* eight = segment(8);
    CTipoSegRec* nine = segment(9);
    CTipoSegRec* five = segment(5);
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 200, 300, 200));
    // The height comes before the thickness: a low wall is drawn thin, and the width checked below
    // must be that of the wall's own index.
    wall->setAltezP(300, 300);
    wall->setPenSpessore(9);
    m_w->setSpessoreCorrente(8);
    // Width on the plan of one table pixel. At 28 pixels per centimetre it is 1, and entry 7 gives
    // a pen 7 wide; at another resolution the widths scale with it.
    const qreal k = m_w->pixelCm() / 28;

    DialogSpessori d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // Deleting is refused while there are ten rows, so one is added first. From 11 rows, taking
    // away 8, 9 and 10 leaves 8, whose thickest entry is 7.
    click(d, "aggiungi");
    clickCell(d, 8, 0);
    clickCell(d, 9, 0, Qt::ControlModifier);
    clickCell(d, 10, 0, Qt::ControlModifier);
    click(d, "cancella");
    QCOMPARE(table(d)->rowCount(), 8);
    clickBox(d, QDialogButtonBox::Ok);

    QCOMPARE(m_w->m_listSpessorePenne.size(), 8);
    // At once, without a recalculation: nearest is "7".
    for (CTipoSegRec* seg : {eight, nine}) {
        QCOMPARE(seg->spessore(), 7);
        QCOMPARE(seg->pen().widthF(), 7 * k);
    }
    // Walls follow the table as segments do. The line of index 5 keeps it, as its entry is still
    // there, while the thickness chosen in the window, 8, drops to 7 too.
    QCOMPARE(wall->spessore(), 7);
    QCOMPARE(wall->pen().widthF(), 7 * k);
    QCOMPARE(five->spessore(), 5);
    QCOMPARE(m_w->spessoreCorrente(), 7);
    QVERIFY(m_w->isWindowModified());
}

void TestDialogSpessori::tableIsNeverLeftEmpty()
{
    {
        DialogSpessori d(m_w);
        d.initTable();
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        click(d, "aggiungi");
        // The click on the button may have moved the focus away from the table, and Ctrl+A acts on
        // the widget that has it.
        table(d)->setFocus();
        QTest::keyClick(table(d), Qt::Key_A, Qt::ControlModifier);
        // A single range shows that the rows were selected as one block, so the refused delete
        // below was asked for the whole table.
        QCOMPARE(table(d)->selectedRanges().size(), 1);
        click(d, "cancella");
        QCOMPARE(table(d)->rowCount(), 11);
    }
    // A table with nothing to copy starts again from the thinnest pen.
    const QVector<CSpessoreLinee*> kept = m_w->m_listSpessorePenne;
    // The list is emptied just while initTable() fills the dialog, then put back. Clearing a list
    // of pointers does not delete the entries, so the copy stays good.
    m_w->m_listSpessorePenne.clear();
    DialogSpessori d(m_w);
    d.initTable();
    m_w->m_listSpessorePenne = kept;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(table(d)->rowCount(), 0);
    click(d, "aggiungi");
    QCOMPARE(table(d)->rowCount(), 1);
    MyFormatter* f = m_w->FormatCoefficienti();
    // The expected numbers go through the window's own formatter, so the test holds whatever
    // decimal sign or number of digits it uses.
    QCOMPARE(rowTexts(d, 0), (QStringList{QStringLiteral("Sottile"), f->formatInt(0), f->formatReal(0.05)}));
}

void TestDialogSpessori::failedSaveIsTold()
{
    // A folder where the file should be: nothing can be written there.
    QVERIFY(QDir().mkpath(settingsFile()));
    DialogSpessori d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    MessageRecord record;
    clickBox(d, QDialogButtonBox::Save);
    // Exactly one message: the failure must be told, and told once.
    QCOMPARE(record.messages.size(), 1);
    QVERIFY2(record.messages.first().text.startsWith(QStringLiteral("Impossibile salvare gli spessori")),
             qPrintable(record.messages.first().text));
}

// Restoring the defaults acts at once on the window and its elements, without waiting for OK, and
// Cancel does not bring the earlier table back.
void TestDialogSpessori::restoreDefaultsGivesEveryElementTheNearestEntry()
{
    // Twelve entries, 0 to 11 pixels, in the window.
    QVector<CSpessoreLinee*> twelve;
    for (int i = 0; i < 12; ++i) {
        auto* e = new CSpessoreLinee(m_w);
        e->setNome(QStringLiteral("p%1").arg(i));
        e->setSpesorePixel(i);
        e->setHPGL2Spess(0.1 * i);
        twelve.append(e);
    }
    // Goes in before the segments are made, so that index 11 exists when one of them asks for it.
    m_w->m_listSpessorePenne = twelve;
    CTipoSegRec* eleven = segment(11);
    CTipoSegRec* four = segment(4);
    const qreal k = m_w->pixelCm() / 28;

    DialogSpessori d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    clickBox(d, QDialogButtonBox::RestoreDefaults);
    QCOMPARE(table(d)->rowCount(), 10);
    QCOMPARE(m_w->m_listSpessorePenne.size(), 10);
    // The default table ends at 9, the nearest to 11; index 4 exists in both tables and stays.
    QCOMPARE(eleven->spessore(), 9);
    QCOMPARE(eleven->pen().widthF(), 9 * k);
    QCOMPARE(four->spessore(), 4);
    QVERIFY(m_w->isWindowModified());
    clickBox(d, QDialogButtonBox::Cancel);
    QCOMPARE(m_w->m_listSpessorePenne.size(), 10);
}

void TestDialogSpessori::recalculationTakesTheIndexFromThePen_data()
{
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("index");
    QTest::newRow("2.004") << 2.004 << 2;
    // As far from 2 as from 3: the first of the two.
    QTest::newRow("2.5") << 2.5 << 2;
    // Both ends of the table: a pen of no width gives entry 0, and one of 30 gives 9, the last,
    // instead of running past the list.
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("wider than all") << 30.0 << 9;
}

void TestDialogSpessori::recalculationTakesTheIndexFromThePen()
{
    QFETCH(qreal, width);
    QFETCH(int, index);
    // Pinned before the document is made, so that one table pixel is exactly 1 wide and the widths
    // of the data rows read directly as indices. The comparison below makes sure the pin took
    // hold.
    PixelCmFisso pinned(28);
    FloorFixture fixture;
    CTipoLucRec* floor = fixture.begin();
    Documento* doc = fixture.document();
    QCOMPARE(doc->pixelCm(), 28.0);
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), floor, doc);
    seg->setPenSpessore(6);
    QPen pen = seg->pen();
    pen.setWidthF(width);
    // Sets the pen alone, so index 6 and the new width now disagree. The polygon gets the same pen
    // with index 1, to show that the result comes from the width and not from the starting index.
    seg->setPen(pen);
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 50, 50)), floor);
    polygon->setMyDocument(doc);
    polygon->setPenSpessore(1);
    polygon->setPen(pen);
    // A low wall is drawn thin whatever its own thickness.
    CTipoMurRec* low = addTestWall(floor, doc, QLineF(0, 300, 300, 300));
    low->setAltezP(300, 300);
    low->setPenSpessore(6);
    // Lowered after its thickness was set: the wall keeps index 6 while its pen becomes the thin
    // one. Taking the index from that pen would lose the 6, so the recalculation must leave low
    // walls alone.
    low->setAltezP(100, 100);
    QVERIFY(!low->getAlto());

    DialogSpessori::recalculateIndex(doc);
    QCOMPARE(seg->spessore(), index);
    QCOMPARE(polygon->spessore(), index);
    QCOMPARE(low->spessore(), 6);
    low->setAltezP(300, 300);
    // Raised again, the wall draws with its own thickness, which proves that the stored index
    // survived.
    QCOMPARE(low->pen().widthF(), 6.0);
    fixture.end();
}

void TestDialogSpessori::recalculationAsksFirst()
{
    CTipoSegRec* seg = segment(6);
    QPen pen = seg->pen();
    // As wide as entry 3, while the index stays 6 until the recalculation is agreed to.
    pen.setWidthF(3 * m_w->pixelCm() / 28);
    seg->setPen(pen);
    DialogSpessori d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    {
        // Lives in its own block so that the answer No is withdrawn before Yes is prepared for the
        // second click.
        ModalAnswer no(QMessageBox::No);
        click(d, "pushButton_recalulate_index");
        QVERIFY(no.seen());
        QCOMPARE(no.text(), QStringLiteral("Ricalcolo indici tabella"));
        QCOMPARE(no.defaultButton(), QMessageBox::No);
    }
    QCOMPARE(seg->spessore(), 6);
    ModalAnswer yes(QMessageBox::Yes);
    click(d, "pushButton_recalulate_index");
    QVERIFY(yes.seen());
    QCOMPARE(seg->spessore(), 3);
}

void TestDialogSpessori::documentReadTakesTheIndexFromThePen()
{
    // Drawn where a pen of 3 pixels is as wide as entry 6 is here.
    DocumentoProva source;
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), source.mainHdl.at(0), &source);
    seg->setPenSpessore(6);
    QPen pen = seg->pen();
    // The element is saved with index 6 but a pen of entry 3's width. Reading it into another
    // document must settle on 3, which is how the line looked when drawn.
    pen.setWidthF(3 * source.pixelCm() / 28);
    seg->setPen(pen);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("spessori.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &source));
    DocumentoProva target;
    QVERIFY(readsInto(file, &target));
    CTipoSegRec* read = firstElementOf<CTipoSegRec>(target);
    QVERIFY(read);
    QCOMPARE(read->spessore(), 3);
}

VELTOCAD_TEST_MAIN(TestDialogSpessori)
#include "tst_dialogspessori.moc"
