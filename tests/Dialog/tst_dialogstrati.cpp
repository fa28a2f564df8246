// The strata editor by mouse and keys: rows added, copied, refused and
// removed, what OK and Save hand the library and its settings file, and
// the ".stra" files the selected rows travel in.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "Dialog/dialogsceltacolori.h"
#include "Dialog/dialogstrati.h"
#include "Dialog/tabellastrati.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotexture.h"
#include "styles/materialicombobox.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "typedfield.h"

namespace {

// The returned table belongs to the dialog, so it is good only while d lives.
QTableWidget* table(QDialog& d)
{
    return child<QTableWidget>(d, "tableWidgetStrati");
}

// The press and release reach the button as mouse events, so a disabled button ignores them and
// the test sees what a user would.
void click(QDialog& d, const char* name)
{
    QTest::mouseClick(child<QPushButton>(d, name), Qt::LeftButton);
}

// The box holds OK, Save and Restore Defaults; button() gives null for a standard button the box
// lacks, so which must be one it shows.
void clickBox(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(which), Qt::LeftButton);
}

// visualRect() is in viewport coordinates, and a cell scrolled out of sight has its centre outside
// the viewport. Scrolling first makes the click land on the cell. The modifiers work on the
// selection as by hand: Control adds a row, Shift extends the range from the last one clicked.
void clickCell(QDialog& d, int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTableWidget* t = table(d);
    const QModelIndex index = t->model()->index(row, column);
    t->scrollTo(index);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, mods, t->visualRect(index).center());
}

// Types text into the cell and leaves it for the name cell, as a hand would.
void typeInCell(QDialog& d, int row, int column, const QString& text)
{
    // The column must not be the name column: the last click goes there, and only moving to
    // another cell counts as leaving the one typed in. The dialog must also be the active window,
    // since the editor is found through the application's focus widget.
    QTableWidget* t = table(d);
    clickCell(d, row, column);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                       t->visualRect(t->model()->index(row, column)).center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // QVERIFY returns from this helper alone. The calling test is marked failed but carries on
    // with its next line.
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Return only closes the editor; the check of the typed text comes when the current cell
    // changes, which this click brings about.
    clickCell(d, row, TabellaStrati::kNome);
}

// QVERIFY cannot be used in a function that returns a value, so a missing widget or one of another
// class ends the whole run through qFatal() instead of handing back null.
template <typename T>
T* cell(QDialog& d, int row, int column)
{
    auto* widget = qobject_cast<T*>(table(d)->cellWidget(row, column));
    if (!widget)
        qFatal("no widget in row %d column %d", row, column);
    return widget;
}

// What a stratum holds, as the library compares it.
struct Valori
{
    QString nome;
    // Compared by address, as is the fill: a copy with equal contents counts as different. This is
    // what shows that an import found the window's own material.
    const CTipoMateriale* materiale;
    // The alpha byte is part of the value, so opaque black is 0xff000000 and not 0.
    QRgb colore;
    const CTipoFill* fill;
    double spessore;
    QString codice;
    int computazione;
    int categoria;
    int insieme;
    bool strutturale;
    // qFuzzyCompare is relative and fails next to zero: 0 against 1e-14 would differ. With 1 added
    // to both sides the difference is weighed against 1, and the two count as equal. A thickness
    // of 0 occurs in the new text row, so this matters here.
    bool operator==(const Valori& o) const
    {
        return nome == o.nome && materiale == o.materiale && colore == o.colore && fill == o.fill
               && qFuzzyCompare(1 + spessore, 1 + o.spessore) && codice == o.codice
               && computazione == o.computazione && categoria == o.categoria && insieme == o.insieme
               && strutturale == o.strutturale;
    }
};

// QCOMPARE finds this overload through the argument's namespace and prints both sides with it when
// they differ. QtTest frees the returned string, so it has to come from QTest::toString(). The
// material and fill appear as addresses, the colour in hexadecimal.
char* toString(const Valori& v)
{
    return QTest::toString(QStringLiteral("%1 m%2 c%3 f%4 s%5 %6 k%7 %8/%9 %10")
                               .arg(v.nome)
                               .arg(quintptr(v.materiale))
                               .arg(v.colore, 0, 16)
                               .arg(quintptr(v.fill))
                               .arg(v.spessore)
                               .arg(v.codice)
                               .arg(v.computazione)
                               .arg(v.categoria)
                               .arg(v.insieme)
                               .arg(v.strutturale));
}

Valori valori(const CtipoStrato* s)
{
    // The order here is the order of the fields in Valori. The integers would swap without a
    // compile error, so a field added there goes in at the same place here.
    return {s->nomeStrato,   s->materialeStrato, s->coloreStrato.rgba(), s->fillStrato, s->spessoreStrato,
            s->codiceStrato, s->computazione,    s->categoria,           s->insieme,    s->strutturale};
}

// A copy by value in library order, so it stays as it was while the dialog changes the strata.
// Tests that must also know whether the objects are the same ones compare m_w->strato itself,
// which holds pointers.
QList<Valori> libreria(const Documento& w)
{
    QList<Valori> out;
    for (const CtipoStrato* s : w.strato)
        out.append(valori(s));
    return out;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened and an empty one both give an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString userStrata(const Documento& w)
{
    // The path follows the language set at the moment of the call, so a test that changes
    // LINGUAGGIO_SAVE gets a different file from then on.
    return CartelleImpostazioni::fileUtenteLingua(w.LINGUAGGIO_SAVE, STRATI_SAVE);
}

} // namespace

class TestDialogStrati : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each test function, and around each data row of
    // those that have a _data function.
    void init();
    void cleanup();

    void plusOnEmptyTableGivesOneTextStratum();
    void plusCopiesSelectedRowsLastFirst();
    void copyOfNoneRowAppliesNoComputation();
    void refusedThicknessKeepsOkFromClosing_data();
    void refusedThicknessKeepsOkFromClosing();
    void removedRowsLeaveTheLibrary();
    void colourCellTakesTheChosenColour();
    void exportedRangeImportsBackUpsideDown();
    void exportNeedsTwoRowsAndASelection();
    void exportWritesOnlyTheRowsThatApply();
    void failedSaveIsTold();
    void damagedImportAddsNoRow_data();
    void damagedImportAddsNoRow();
    void saveThenRestoreGivesTheSavedStrata();
    void restoreWithoutAReadableFileChangesNothing_data();
    void restoreWithoutAReadableFileChangesNothing();
    void eachMaterialIsScaledOncePerDialog();

private:
    CtipoStrato* stratum(const QString& name, double thickness, int computation, bool structural);

    FloorFixture m_fixture{true};
    // Taken from the fixture in init(); no test may keep it past cleanup().
    MainWindow* m_w = nullptr;
};

void TestDialogStrati::init()
{
    m_fixture.begin();
    m_w = m_fixture.window();
    // Set before the removal below, because the language decides which file userStrata() names.
    m_w->LINGUAGGIO_SAVE = QStringLiteral("italian/");
    QFile::remove(userStrata(*m_w));
    // This empties the list but destroys no stratum.
    m_w->strato.clear();
    // Long enough for the highest indexes the tests give a stratum, categoria 2 and insieme 1.
    // Index 0 is the "assente" entry, which a new row gets.
    m_w->listaCategorie = {QStringLiteral("assente"), QStringLiteral("Murature"), QStringLiteral("Solai")};
    m_w->listaInsieme = {QStringLiteral("assente"), QStringLiteral("Piano terra")};
    // The tests take the materials at index 1 and 2, so three are needed.
    ensureMaterials(m_w, 3);
    // Not a fresh material's fields, which the record reads as none.
    sampleMaterial(*m_w->materiale.at(2));
}

void TestDialogStrati::cleanup()
{
    // Some tests leave another language behind. Going back to the usual one first makes the
    // removal hit the file that a save or a damaged sample left, even when the test stopped
    // halfway.
    m_w->LINGUAGGIO_SAVE = QStringLiteral("italian/");
    QFile::remove(userStrata(*m_w));
    m_fixture.end();
}

// Gives a stratum that is not yet in the library; the caller puts it into m_w->strato. Fields not
// named here keep what the constructor gave them, so a test sets material, fill, category and the
// like itself.
CtipoStrato* TestDialogStrati::stratum(const QString& name, double thickness, int computation,
                                       bool structural)
{
    auto* s = new CtipoStrato(m_w);
    s->nomeStrato = name;
    s->spessoreStrato = thickness;
    s->computazione = computation;
    s->strutturale = structural;
    return s;
}

void TestDialogStrati::plusOnEmptyTableGivesOneTextStratum()
{
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    // Without an active window there is no focus widget, and keys or an editor sought through the
    // focus would be missed. Each test waits here before its first click.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    click(d, "pushButtonAggiungi");
    QCOMPARE(table(d)->rowCount(), 1);
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // With nothing selected to copy, the plus button makes a row of its own: the name "Testo",
    // opaque black, no material or fill, thickness 0.
    const QList<Valori> expected{{QStringLiteral("Testo"), nullptr, QColor(Qt::black).rgba(), nullptr, 0,
                                  QString(), kSuperficieTotale, 0, 0, false}};
    QCOMPARE(libreria(*m_w), expected);
}

void TestDialogStrati::plusCopiesSelectedRowsLastFirst()
{
    // B and D are structural, A and C are not, so copying the wrong rows would show in the check
    // boxes.
    m_w->strato = {stratum("A", 1, kVolume, false), stratum("B", 2, kSuperficieTotale, true),
                   stratum("C", 3, kVolume, false), stratum("D", 4, kVolume, true)};
    // D gets a value in nearly every field, so a copy that forgets one of them differs from its
    // source.
    m_w->strato[3]->materialeStrato = m_w->materiale.at(2);
    m_w->strato[3]->fillStrato = m_w->diagonaleFill.value(0);
    m_w->strato[3]->categoria = 2;
    m_w->strato[3]->insieme = 1;
    const QVector<CtipoStrato*> before = m_w->strato;
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    clickCell(d, 1, TabellaStrati::kNome);
    // Rows 1 and 3 are now selected. The copies are appended from the last selected row to the
    // first: D becomes row 4 and B row 5.
    clickCell(d, 3, TabellaStrati::kNome, Qt::ControlModifier);
    click(d, "pushButtonAggiungi");
    QCOMPARE(table(d)->rowCount(), 6);
    QCOMPARE(table(d)->item(4, TabellaStrati::kNome)->text(), QStringLiteral("D"));
    QCOMPARE(table(d)->item(5, TabellaStrati::kNome)->text(), QStringLiteral("B"));
    QVERIFY(cell<QCheckBox>(d, 4, TabellaStrati::kStrutturale)->isChecked());
    QVERIFY(cell<QCheckBox>(d, 5, TabellaStrati::kStrutturale)->isChecked());
    // A copy offers the two kinds a new row may take.
    QCOMPARE(cell<QComboBox>(d, 4, TabellaStrati::kComputazione)->count(), 2);

    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(m_w->strato.size(), 6);
    // The four old rows keep their very objects and places. The two copies need objects of their
    // own, different from their sources and from each other, or editing one row would change
    // another.
    QCOMPARE(m_w->strato.mid(0, 4), before);
    QVERIFY(!before.contains(m_w->strato.at(4)) && !before.contains(m_w->strato.at(5)));
    QVERIFY(m_w->strato.at(4) != m_w->strato.at(5));
    QCOMPARE(valori(m_w->strato.at(4)), valori(before.at(3)));
    QCOMPARE(valori(m_w->strato.at(5)), valori(before.at(1)));
}

void TestDialogStrati::copyOfNoneRowAppliesNoComputation()
{
    m_w->strato = {stratum("Nulla", 2, kNiente, false)};
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // A row loaded from the library can show "Nessuno", while a copied row offers only two kinds
    // and this is not one of them.
    QCOMPARE(cell<QComboBox>(d, 0, TabellaStrati::kComputazione)->currentText(), QStringLiteral("Nessuno"));
    clickCell(d, 0, TabellaStrati::kNome);
    click(d, "pushButtonAggiungi");
    // The copy has no entry to stand on, so its box is left with nothing chosen. OK must read that
    // as kNiente and not as the first kind in the list.
    QCOMPARE(cell<QComboBox>(d, 1, TabellaStrati::kComputazione)->currentIndex(), -1);
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_w->strato.size(), 2);
    QCOMPARE(m_w->strato.at(0)->computazione, int(kNiente));
    QCOMPARE(m_w->strato.at(1)->computazione, int(kNiente));
}

void TestDialogStrati::refusedThicknessKeepsOkFromClosing_data()
{
    // Each row pairs a text typed as thickness with a part of the message it must bring: one value
    // below the range, one that is no expression, one above the range.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    QTest::newRow("negative") << "-5"
                              << "Valore troppo piccolo";
    QTest::newRow("not a number") << "abc"
                                  << "errore espressione algebrica";
    // A file could not give it back: a drawing holds no such length.
    QTest::newRow("past a drawing") << "2000000000"
                                    << "Valore troppo grande";
}

void TestDialogStrati::refusedThicknessKeepsOkFromClosing()
{
    QFETCH(QString, typed);
    QFETCH(QString, told);
    m_w->strato = {stratum("A", 1, kVolume, false), stratum("B", 2, kVolume, false)};
    // Two views of the library: the pointers show that no stratum was replaced, the values that
    // none was altered in place.
    const QVector<CtipoStrato*> before = m_w->strato;
    const QList<Valori> values = libreria(*m_w);
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // A change to the first row must not reach the library either.
    typeInCell(d, 0, TabellaStrati::kCodice, "X1");
    {
        // The record spans both the leaving of the cell and the OK click, since either may raise a
        // message. The texts are therefore joined and searched, not counted.
        MessageRecord record;
        typeInCell(d, 1, TabellaStrati::kSpessore, typed);
        QVERIFY2(record.texts().join('|').contains(told), qPrintable(record.texts().join('|')));
        clickBox(d, QDialogButtonBox::Ok);
    }
    // OK is all or nothing: one refused cell keeps the dialog open, and the valid code "X1" in row
    // 0 stays out of the library too.
    QVERIFY(d.isVisible());
    QCOMPARE(m_w->strato, before);
    QCOMPARE(libreria(*m_w), values);
    // Sent back to the cell it refused.
    QCOMPARE(table(d)->currentRow(), 1);
    QCOMPARE(table(d)->currentColumn(), int(TabellaStrati::kSpessore));

    // The dialog may have reopened the editor in the refused cell or merely made it current. Both
    // are accepted: with an editor the text goes straight into it, otherwise the cell is opened
    // first.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor) {
        typeInCell(d, 1, TabellaStrati::kSpessore, "12");
    } else {
        editor->selectAll();
        QTest::keyClicks(editor, "12");
        QTest::keyClick(editor, Qt::Key_Return);
        // The cell has to be left here as well, as typeInCell() does in the other branch.
        clickCell(d, 1, TabellaStrati::kNome);
    }
    clickBox(d, QDialogButtonBox::Ok);
    QVERIFY(!d.isVisible());
    double twelve = 0;
    // What "12" means depends on the window's length format, so the expected number comes from
    // that formatter and is not written as 12.
    QVERIFY(m_w->FormatLunghezza()->stringToReal("12", twelve));
    QCOMPARE(m_w->strato, before);
    QCOMPARE(m_w->strato.at(1)->spessoreStrato, twelve);
    // The edit held back by the refusal arrives with the OK that passes.
    QCOMPARE(m_w->strato.at(0)->codiceStrato, QStringLiteral("X1"));
}

void TestDialogStrati::removedRowsLeaveTheLibrary()
{
    m_w->strato = {stratum("A", 1, kVolume, false), stratum("B", 2, kVolume, false),
                   stratum("C", 3, kVolume, false)};
    CtipoStrato* kept = m_w->strato.at(1);
    // A QPointer turns null when its object is destroyed, so it can tell a stratum taken out of
    // the list from one deleted.
    const QPointer<CtipoStrato> first = m_w->strato.at(0);
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    clickCell(d, 0, TabellaStrati::kNome);
    // Rows 0 and 2 go together. Removing them must not shift the numbering midway and take B,
    // which is the one that stays.
    clickCell(d, 2, TabellaStrati::kNome, Qt::ControlModifier);
    click(d, "pushButtonCancella");
    QCOMPARE(table(d)->rowCount(), 1);
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_w->strato, QVector<CtipoStrato*>{kept});
    // Out of the library, not destroyed: someone may still hold it.
    QVERIFY(first);
}

void TestDialogStrati::colourCellTakesTheChosenColour()
{
    m_w->strato = {stratum("A", 1, kVolume, false)};
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QColor offered;
    // Installed before the click, because the click does not return until the modal dialog closes;
    // the callback is what answers it. The static_cast holds because the watch is given the class
    // of dialog to expect.
    ModalWatch watch(DialogSceltaColori::staticMetaObject, [&offered](QDialog* dialog) {
        auto* colours = static_cast<DialogSceltaColori*>(dialog);
        offered = colours->currentColor();
        colours->setCurrentColor(QColor(10, 200, 30));
        colours->accept();
    });
    clickCell(d, 0, TabellaStrati::kColore);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(watch.failures(), QStringList());
    // The colour dialog must open on the stratum's present colour, black for one whose colour was
    // never set.
    QCOMPARE(offered, QColor(Qt::black));
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_w->strato.first()->coloreStrato, QColor(10, 200, 30));
}

void TestDialogStrati::exportedRangeImportsBackUpsideDown()
{
    // The three rows differ in kind, and one is kNiente, which must survive the trip through the
    // file.
    m_w->strato = {stratum("Intonaco", 1.5, kSuperficieTotale, false), stratum("Mattone", 12, kVolume, true),
                   stratum("Nulla", 3, kNiente, false)};
    m_w->strato[0]->coloreStrato = QColor(200, 190, 180);
    m_w->strato[0]->codiceStrato = QStringLiteral("IN.01");
    m_w->strato[1]->materialeStrato = m_w->materiale.at(2);
    m_w->strato[1]->fillStrato = m_w->diagonaleFill.value(1);
    m_w->strato[1]->categoria = 1;
    m_w->strato[1]->insieme = 1;
    m_w->strato[2]->categoria = 2;
    const QList<Valori> original = libreria(*m_w);
    // Compared again after the import, to show that reading a stratum's material adds none to the
    // window.
    const int materials = m_w->materiale.size();
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/tre.stra");
    QFile::remove(path);

    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    clickCell(d, 0, TabellaStrati::kNome);
    // Shift extends the selection from row 0 to row 2, so all three rows are exported.
    clickCell(d, 2, TabellaStrati::kNome, Qt::ShiftModifier);
    {
        FileDialogAnswer answer(TestEnvironment::current()->root() + QStringLiteral("/tre"));
        click(d, "pushButton_esporta");
        QVERIFY(answer.seen());
        QCOMPARE(answer.failures(), QStringList());
        QCOMPARE(answer.title, QStringLiteral("Esporta formato strati"));
    }
    // Bottom row first, and a name without suffix takes ".stra".
    QByteArray expected;
    {
        // The expected file is built by hand: a 32-bit count, then the records. The stream version
        // is fixed, since the encoding of Qt types can change with it and the comparison is byte
        // for byte.
        QDataStream out(&expected, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_13);
        out << qint32(3);
        for (int i = 2; i >= 0; --i)
            m_w->strato.at(i)->serialize(out);
    }
    QCOMPARE(readFile(path), expected);

    {
        FileDialogAnswer answer(path);
        click(d, "pushButton_importa");
        QVERIFY(answer.seen());
        QCOMPARE(answer.failures(), QStringList());
        QCOMPARE(answer.title, QStringLiteral("Apri File"));
    }
    QCOMPARE(table(d)->rowCount(), 6);
    // The record written first was the bottom row, "Nulla", so it comes back as row 3. Unlike a
    // copy made with the plus button, an imported row can show "Nessuno".
    QCOMPARE(cell<QComboBox>(d, 3, TabellaStrati::kComputazione)->currentText(), QStringLiteral("Nessuno"));
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_w->strato.size(), 6);
    // The material read is the window's own: nothing was added.
    QCOMPARE(m_w->materiale.size(), materials);
    const QList<Valori> all = libreria(*m_w);
    QCOMPARE(all.mid(0, 3), original);
    // The file holds rows 2, 1, 0 and the import appends them as read, so the new half is the old
    // one upside down. Equal values include equal material and fill addresses.
    QCOMPARE(all.mid(3), (QList<Valori>{original.at(2), original.at(1), original.at(0)}));
}

void TestDialogStrati::exportNeedsTwoRowsAndASelection()
{
    m_w->strato = {stratum("A", 1, kVolume, false)};
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    {
        // With a single row in the table the export does nothing even though the row is selected:
        // no file dialog and no message.
        MessageRecord record;
        clickCell(d, 0, TabellaStrati::kNome);
        click(d, "pushButton_esporta");
        QCOMPARE(record.dialogs(), 0);
        QCOMPARE(record.texts(), QStringList());
    }
    click(d, "pushButtonAggiungi");
    // Now there are two rows, so the row count no longer stops the export and only the empty
    // selection can.
    table(d)->clearSelection();
    {
        MessageRecord record;
        click(d, "pushButton_esporta");
        QCOMPARE(record.dialogs(), 0);
        QCOMPARE(record.texts(), QStringList{"Non ci sono materiali selezionati!"});
    }
}

void TestDialogStrati::exportWritesOnlyTheRowsThatApply()
{
    m_w->strato = {stratum("A", 1, kVolume, false), stratum("B", 2, kVolume, false),
                   stratum("C", 3, kVolume, false)};
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/validi.stra");
    QFile::remove(path);
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    clickCell(d, 0, TabellaStrati::kNome);
    // The range covers rows 0 to 2 and leaves the thickness of row 2 as the current cell, which
    // the next step edits.
    clickCell(d, 2, TabellaStrati::kSpessore, Qt::ShiftModifier);
    // Typed over the current cell, which is not left: no check yet, and the
    // selection stays.
    QTest::keyClick(table(d), Qt::Key_F2);
    // typeInCell() will not do here: its clicks would drop the range and its last one would leave
    // the cell. The editor is looked up as a child of the viewport instead.
    auto* editor = table(d)->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "abc");
    QTest::keyClick(editor, Qt::Key_Return);
    {
        FileDialogAnswer answer(path);
        click(d, "pushButton_esporta");
        QVERIFY(answer.seen());
    }
    // The export leaves the wrong text and the selection as they were; it only passes over row 2.
    QCOMPARE(table(d)->item(2, TabellaStrati::kSpessore)->text(), QStringLiteral("abc"));
    QCOMPARE(table(d)->selectedRanges().size(), 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVector<CtipoStrato*> read;
    QVERIFY(DialogStrati::leggiFileStra(*m_w, file, read));
    // Being at the end after the read shows that the count and the records agree: had the count
    // been 3, or had a third record been written, the read or this check would fail.
    QVERIFY(file.atEnd());
    QStringList names;
    for (const CtipoStrato* s : read)
        names << s->nomeStrato;
    // The count tells the two records written, bottom row first.
    QCOMPARE(names, (QStringList{"B", "A"}));
    // The strata read belong to the caller and are in no library.
    qDeleteAll(read);
}

void TestDialogStrati::failedSaveIsTold()
{
    // A file where the language folder should be: the folder cannot be made.
    m_w->LINGUAGGIO_SAVE = QStringLiteral("bloccata/");
    QFile blocker(TestEnvironment::appDataDir() + QStringLiteral("/bloccata"));
    // The parent folder must exist before the blocker is opened, because opening a file for
    // writing makes no folders.
    QVERIFY(QDir().mkpath(TestEnvironment::appDataDir()));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    // The empty file stays on disk after closing and takes the name the language folder needs.
    blocker.close();
    m_w->strato = {stratum("A", 1, kVolume, false)};
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    {
        MessageRecord record;
        clickBox(d, QDialogButtonBox::Save);
        QCOMPARE(record.texts(), QStringList{"Errore archiviazione strati!"});
    }
    // A failed save does not undo the rest: the dialog still closes as accepted and the library
    // keeps its stratum. Only the settings file is missing, which is what the message tells.
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(m_w->strato.size(), 1);
    QFile::remove(blocker.fileName());
}

void TestDialogStrati::damagedImportAddsNoRow_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QByteArray whole;
    {
        Documento source;
        auto* s = new CtipoStrato(&source);
        s->nomeStrato = QStringLiteral("Intero");
        QDataStream out(&whole, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_13);
        // Two records are announced and the same stratum is written twice, so this much is a valid
        // file that each damaged sample starts from.
        out << qint32(2);
        s->serialize(out);
        s->serialize(out);
        delete s;
    }
    // Three bytes less leave the count and the first record whole and break the second. Nothing
    // may be added even though one record could be read.
    QTest::newRow("cut short") << whole.left(whole.size() - 3);
    QByteArray huge = whole;
    // QDataStream writes the highest byte first, so this turns the count from 2 into 0x7f000002,
    // over two thousand million, with the bytes of two records behind it.
    huge[0] = char(0x7f);
    QTest::newRow("count past the bytes") << huge;
    QByteArray negative;
    {
        Documento source;
        auto* s = new CtipoStrato(&source);
        // Here the bytes are in order and the count is right; it is the value in the record that
        // must be refused.
        s->spessoreStrato = -4;
        QDataStream out(&negative, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_5_13);
        out << qint32(1);
        s->serialize(out);
        delete s;
    }
    QTest::newRow("negative thickness") << negative;
}

void TestDialogStrati::damagedImportAddsNoRow()
{
    QFETCH(QByteArray, bytes);
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/danno.stra");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    m_w->strato = {stratum("A", 1, kVolume, false)};
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QStringList told;
    {
        // The file dialog is up meanwhile: only the messages are caught.
        const MessageHook::Show previous =
            MessageHook::setShow([&told](const MessageHook::Message& m) { told << m.text; });
        FileDialogAnswer answer(path);
        click(d, "pushButton_importa");
        QVERIFY(answer.seen());
        // Put back before told goes out of scope, since the callback holds a reference to it.
        MessageHook::setShow(previous);
    }
    QCOMPARE(table(d)->rowCount(), 1);
    // One message for the whole file, however many records it held.
    QCOMPARE(told.size(), 1);
    QVERIFY(told.first().contains(QStringLiteral("danneggiato")));
    QFile::remove(path);
}

void TestDialogStrati::saveThenRestoreGivesTheSavedStrata()
{
    // A fresh installation: no folder of the user's yet.
    QDir(TestEnvironment::appDataDir()).removeRecursively();
    m_w->strato = {stratum("A", 1, kVolume, false), stratum("B", 2.5, kSuperficieTotale, true)};
    m_w->strato[1]->materialeStrato = m_w->materiale.at(1);
    // Taken before the save, to compare with what the last dialog restores.
    const QList<Valori> saved = libreria(*m_w);
    {
        DialogStrati d(m_w);
        d.initTable();
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        MessageRecord record;
        clickBox(d, QDialogButtonBox::Save);
        QCOMPARE(record.texts(), QStringList{"Strati default archiviati con successo!"});
        QCOMPARE(d.result(), int(QDialog::Accepted));
    }
    // The folder was removed above, so the save had to create it along with the file.
    QVERIFY(QFile::exists(userStrata(*m_w)));

    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    clickCell(d, 0, TabellaStrati::kNome);
    // Library and file must differ before the restore, or restoring would prove nothing. After
    // this one stratum is left, while the file still holds two.
    click(d, "pushButtonCancella");
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_w->strato.size(), 1);

    DialogStrati again(m_w);
    again.initTable();
    again.show();
    QVERIFY(QTest::qWaitForWindowActive(&again));
    {
        MessageRecord record;
        clickBox(again, QDialogButtonBox::RestoreDefaults);
        QCOMPARE(record.texts(), QStringList());
    }
    // Restoring does not wait for OK: the dialog stays open, and both its table and the library
    // already hold the saved strata.
    QVERIFY(again.isVisible());
    QCOMPARE(table(again)->rowCount(), 2);
    QCOMPARE(libreria(*m_w), saved);
}

void TestDialogStrati::restoreWithoutAReadableFileChangesNothing_data()
{
    QTest::addColumn<QString>("language");
    // The damaged sample gives its length explicitly, because it contains zero bytes and a plain
    // string would end at the first of them.
    QTest::addColumn<QByteArray>("bytes");
    // No shipped library for that language, nothing of the user's.
    QTest::newRow("no file") << "altra/" << QByteArray();
    // A count no file of this size can hold.
    QTest::newRow("damaged count") << "italian/" << QByteArray("\x7f\xff\xff\xff\0\0\0\0", 8);
}

void TestDialogStrati::restoreWithoutAReadableFileChangesNothing()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, bytes);
    m_w->LINGUAGGIO_SAVE = language;
    // An empty array stands for no file at all, so none is written.
    if (!bytes.isEmpty()) {
        QVERIFY(CartelleImpostazioni::scriviDispositivo(userStrata(*m_w), false, [&bytes](QIODevice& device) {
            // A short write counts as a failure, so the test does not go on with a sample other
            // than the one intended.
            return device.write(bytes) == bytes.size();
        }));
    }
    m_w->strato = {stratum("A", 1, kVolume, false), stratum("B", 2, kVolume, false)};
    const QVector<CtipoStrato*> before = m_w->strato;
    DialogStrati d(m_w);
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // A row not yet accepted makes three in the table against two in the library. The refused
    // restore must leave both as they are, the pending row included.
    click(d, "pushButtonAggiungi");
    {
        MessageRecord record;
        clickBox(d, QDialogButtonBox::RestoreDefaults);
        QCOMPARE(record.texts(), QStringList{"Strati default non trovati"});
    }
    QVERIFY(d.isVisible());
    QCOMPARE(table(d)->rowCount(), 3);
    QCOMPARE(m_w->strato, before);
}

void TestDialogStrati::eachMaterialIsScaledOncePerDialog()
{
    CTipoMateriale* textured = m_w->materiale.at(2);
    auto* texture = new CtipoTexture(serieDocumento, textured);
    // Much larger than the 24 by 24 sample shown in the list, so a scaling is needed.
    texture->hBitDiffuse = new QImage(256, 256, QImage::Format_RGB32);
    texture->hBitDiffuse->fill(Qt::darkRed);
    // The old texture and its flag are kept to be put back at the end.
    CtipoTexture* old = textured->textureDiffuse;
    const bool wasActive = textured->textureAttiva;
    textured->textureDiffuse = texture;
    textured->textureAttiva = true;
    m_w->strato = {stratum("A", 1, kVolume, false), stratum("B", 2, kVolume, false),
                   stratum("C", 3, kVolume, false)};
    m_w->strato[0]->materialeStrato = textured;
    // The counter is shared by all dialogs and keeps running, so only the difference is compared.
    const quint64 before = DialogStrati::campioniScalati();
    {
        DialogStrati d(m_w);
        d.initTable();
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        click(d, "pushButtonAggiungi");
        // Three rows, a fourth from the plus button and then a full refill each build boxes that
        // list this material. The one scaled sample has to serve them all.
        d.initTable();
        QCOMPARE(DialogStrati::campioniScalati() - before, quint64(1));
        QCOMPARE(cell<MaterialiComboBox>(d, 0, TabellaStrati::kMateriale)->currentIndex(), 2);
        // Row 2 has no material, yet its list still shows the sample at entry 2: the picture
        // belongs to the entry, not to the choice.
        QCOMPARE(cell<MaterialiComboBox>(d, 2, TabellaStrati::kMateriale)
                     ->itemData(2, Qt::DecorationRole)
                     .value<QBrush>()
                     .textureImage()
                     .size(),
                 QSize(24, 24));
    }
    // The material lets go of the test's texture before that is deleted, and the dialog is already
    // gone, so neither is left pointing at freed memory.
    textured->textureDiffuse = old;
    textured->textureAttiva = wasActive;
    delete texture;
}

// The class with Q_OBJECT is declared in a .cpp, so its moc output is included below to be
// compiled with it.
VELTOCAD_TEST_MAIN(TestDialogStrati)
#include "tst_dialogstrati.moc"
