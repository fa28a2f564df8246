// The fills editor's "Scalabile" page by mouse: a ".pat" opened in a unit,
// its patterns in the library and the fill picker, "Aggiungi", the preview's
// zoom, and the library through Save and Restore.
#include <QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "Dialog/dialogriempimenti.h"
#include "Dialog/dialogtabellariempimenti.h"
#include "core/cartelleimpostazioni.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipotassellofill.h"
#include "styles/widgetdiagonale.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Searches the whole widget tree by type and object name. A missing widget ends the program with
// its name through qFatal(), so callers use the result without testing it.
template <typename T>
T* child(QWidget* d, const char* name)
{
    T* w = d->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qFatal("the fills editor has no %s", name);
    return w;
}

void click(QWidget* d, const char* name)
{
    QTest::mouseClick(child<QPushButton>(d, name), Qt::LeftButton);
}

// Finds the button by its standard role, so the text on it plays no part.
void press(QDialog* d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(which), Qt::LeftButton);
}

// Answers the unit question with the entry at row.
class UnitAnswer
{
public:
    // Works while the object lives, so it has to be created before the click that leads to the
    // question. row is an index into the question's combo box, and Ok is then clicked to accept
    // it.
    explicit UnitAnswer(int row)
        : m_watch(QInputDialog::staticMetaObject, [row](QDialog* d) {
            auto* box = d->findChild<QComboBox*>();
            box->setCurrentIndex(row);
            QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        })
    {
    }
    int shown() const { return m_watch.shown(); }

private:
    ModalWatch m_watch;
};

// One string per kind of fill, names joined with "|", in a fixed order. Two results are equal only
// if each kind has the same names in the same order.
QStringList liste(MainWindow* w)
{
    QStringList lists;
    // A generic lambda, because the six lists hold pointers to different fill classes.
    const auto add = [&lists](const auto& list) {
        QStringList names;
        for (const auto* fill : list)
            names << fill->nomeFill();
        lists << names.join(QLatin1Char('|'));
    };
    add(w->bitmapFill);
    add(w->bitmapImage);
    add(w->diagonaleFill);
    add(w->tasselloFill);
    add(w->gradienteFill);
    add(w->hatchFill);
    return lists;
}

// Two patterns with the awkward parts of the format: CRLF ends, a comment, an empty line and a
// number without a leading zero. The first has two lines, one with five numbers and no dashes, the
// other with two more numbers that make one dash and gap pair. The second has a single line.
const QByteArray kAnsi = "*ANSI31, ANSI Iron, Brick\r\n"
                         "; a comment\r\n"
                         "\r\n"
                         "45, 0,0, 0,.125\r\n"
                         "0, 0,0, 0.25,0.25, 0.125,-0.125\r\n"
                         "*SECOND, another\r\n"
                         "90, 1,1, 0,1\r\n";

} // namespace

// The window and its hatch list are shared by the tests, so they count from the size they find and
// not from a fixed number.
class TestDialogRiempimentiHatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { m_win = new MainWindow; }
    void cleanupTestCase() { delete m_win; }
    void init();

    void openAddSaveRestore();
    void millimetresAndShortenedLines();
    void zoomLabel();
    void everyPatternReachesThePicker();

private:
    QString patFile(const QByteArray& text);
    MainWindow* m_win = nullptr;
};

// A fills file left by an earlier Save would be read by Restore Defaults, so each test starts
// without one.
void TestDialogRiempimentiHatch::init()
{
    QFile::remove(CartelleImpostazioni::fileUtenteLingua(m_win->LINGUAGGIO_SAVE, FILLS_SAVE));
}

// The same temporary file is overwritten on each call, and the caller removes it. An empty path
// means it could not be opened. The text is flushed to disk when the QFile goes out of scope on
// return.
QString TestDialogRiempimentiHatch::patFile(const QByteArray& text)
{
    const QString path = QDir::temp().filePath(QStringLiteral("h72_prova.pat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write(text);
    return path;
}

void TestDialogRiempimentiHatch::openAddSaveRestore()
{
    const QString path = patFile(kAnsi);
    const int hatches = m_win->hatchFill.size();
    QStringList afterAdd;
    QString numLines;
    int rows = -1;
    QString star;
    bool scalePage = false;
    QString title;
    int units = 0;
    // This runs while trigger() below is blocked in the dialog. What it sees is copied into the
    // locals above and compared after the dialog has closed, since a failed QCOMPARE in here would
    // leave only the lambda.
    ModalWatch watch(DialogRiempimenti::staticMetaObject, [&](QDialog* d) {
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(3);
        scalePage = child<QWidget>(d, "scalabile")->isEnabled();
        {
            // Both answers must be waiting before the click, which opens the file dialog and then
            // the unit question and returns when both are done.
            FileDialogAnswer file(path);
            UnitAnswer unit(0);
            click(d, "pushButton_openPat");
            title = file.title;
            units = unit.shown();
        }
        numLines = child<QLabel>(d, "label_numline")->text();
        auto* table = child<QTableWidget>(d, "tableWidget_scalabile");
        rows = table->rowCount();
        // Row 0 is the pattern line without dashes, for which the table is expected to show a star
        // in this column.
        star = table->item(0, 7) ? table->item(0, 7)->text() : QString();
        click(d, "addHatch");
        // Taken after "Aggiungi" and before Save, so it is the state the file must give back
        // later.
        afterAdd = liste(m_win);
        press(d, QDialogButtonBox::Save);
    });
    m_win->ui->actionRiempimenti->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(scalePage);
    QCOMPARE(title, QStringLiteral("Apri File .pat"));
    QCOMPARE(units, 1);
    QCOMPARE(numLines, QStringLiteral("2"));
    QCOMPARE(rows, 2);
    QCOMPARE(star, QStringLiteral("*"));
    // The file's two patterns joined the library on opening; "Aggiungi"
    // added the page's copy of the first after them.
    QCOMPARE(m_win->hatchFill.size(), hatches + 3);
    QCOMPARE(m_win->hatchFill.at(hatches)->nomeFill(), QStringLiteral("ANSI31"));
    QCOMPARE(m_win->hatchFill.at(hatches + 1)->nomeFill(), QStringLiteral("SECOND"));
    const CTipoHatchRecFill* added = m_win->hatchFill.last();
    QCOMPARE(added->nomeFill(), QStringLiteral("ANSI31"));
    QCOMPARE(added->numTotLine, 2);
    // nDash counts pairs, not numbers: the first line has none, and "0.125,-0.125" makes one, with
    // the gap kept negative at dash[1].
    QCOMPARE(int(added->arrDash.at(0).nDash), 0);
    QCOMPARE(int(added->arrDash.at(1).nDash), 1);
    QCOMPARE(added->arrDash.at(1).dash[1], -0.125);
    QCOMPARE(added->parent(), static_cast<QObject*>(m_win));

    // The list changes, then Restore Defaults brings back what was saved.
    m_win->hatchFill.removeLast();
    // Removing the last hatch above makes the window differ from the saved file, so equal lists
    // afterwards can only come from the restore.
    ModalWatch restore(DialogRiempimenti::staticMetaObject, [](QDialog* d) {
        press(d, QDialogButtonBox::RestoreDefaults);
        press(d, QDialogButtonBox::Ok);
    });
    m_win->ui->actionRiempimenti->trigger();
    QCOMPARE(liste(m_win), afterAdd);
    QCOMPARE(m_win->hatchFill.last()->numTotLine, 2);
    // Back to the size found at the start, for the tests that share this window.
    m_win->hatchFill.resize(hatches);
    QFile::remove(path);
}

void TestDialogRiempimentiHatch::millimetresAndShortenedLines()
{
    // The first pattern line carries eight dash numbers, four pairs, which is more than the
    // program keeps and so causes the message. The second has no dashes. The name line has no
    // comma and the line ends are plain LF.
    const QString path = patFile("*MM\n0, 10,20, 0,50, 10,-5, 10,-5, 10,-5, 10,-5\n0,0,0,0,30\n");
    QString offset;
    QStringList texts;
    ModalWatch watch(DialogRiempimenti::staticMetaObject, [&](QDialog* d) {
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(3);
        {
            // The boxes of this click are the file and unit dialogs; the
            // message is only recorded.
            const MessageHook::Show before =
                MessageHook::setShow([&texts](const MessageHook::Message& m) { texts << m.text; });
            FileDialogAnswer file(path);
            // Row 1 is millimetres. The offset 50 is divided by 10 and shown as 5.0, compared
            // through the window's own length format.
            UnitAnswer unit(1);
            click(d, "pushButton_openPat");
            // The recording hook refers to the local list texts, so the former one is put back as
            // soon as the click has returned.
            MessageHook::setShow(before);
        }
        auto* table = child<QTableWidget>(d, "tableWidget_scalabile");
        offset = table->item(0, 4) ? table->item(0, 4)->text() : QString();
        press(d, QDialogButtonBox::Cancel);
    });
    m_win->ui->actionRiempimenti->trigger();
    QCOMPARE(offset, m_win->FormatLunghezza()->formatReal(5.0));
    QCOMPARE(texts.size(), 1);
    // The line that had to be shortened is the second of the file, after the name, and the message
    // gives that number.
    QVERIFY2(texts.value(0).contains(QStringLiteral("Le linee 2 ")), qPrintable(texts.join('\n')));
    QFile::remove(path);
}

void TestDialogRiempimentiHatch::zoomLabel()
{
    DialogRiempimenti d(m_win);
    auto* preview = child<WidgetDiagonale>(&d, "widgetHatch");
    QCOMPARE(child<QLabel>(&d, "label_scala")->text(), QStringLiteral("100"));
    // The label is the denominator of the scale: at 100 the preview draws one hundredth of
    // pixelCm().
    QCOMPARE(preview->getScalaHatch(), m_win->pixelCm() / 100);
    // A second rebuild sets the scale again, never multiplies it.
    d.initDialog();
    QCOMPARE(preview->getScalaHatch(), m_win->pixelCm() / 100);
    // Each plus halves the denominator, 100 to 50 to 25, which enlarges the drawing. The minus
    // further down doubles it again, 25 to 50.
    click(&d, "pushButton_hatch_piu");
    click(&d, "pushButton_hatch_piu");
    QCOMPARE(child<QLabel>(&d, "label_scala")->text(), QStringLiteral("25"));
    click(&d, "pushButton_hatch_meno");
    QCOMPARE(child<QLabel>(&d, "label_scala")->text(), QStringLiteral("50"));
    QCOMPARE(preview->tratteggio() != nullptr, true);
}

// Opening a ".pat" puts every pattern of the file in the library: the
// page's list holds them with the first shown, and the panel's fill picker
// offers them once the editor is closed.
void TestDialogRiempimentiHatch::everyPatternReachesThePicker()
{
    // The third pattern has no space after the comma in its name line, and its name must still
    // come out as THIRD.
    const QString path = patFile(kAnsi + "*THIRD,x\r\n0, 0,0, 0,3\r\n");
    const int hatches = m_win->hatchFill.size();
    QStringList listed;
    QString shown;
    QString numLines;
    ModalWatch watch(DialogRiempimenti::staticMetaObject, [&](QDialog* d) {
        child<QTabWidget>(d, "tabWidget")->setCurrentIndex(3);
        {
            FileDialogAnswer file(path);
            UnitAnswer unit(0);
            click(d, "pushButton_openPat");
        }
        auto* combo = child<QComboBox>(d, "comboHatch");
        // The whole list is collected, but only its last three entries are compared, since the
        // library's other hatches stand before them.
        for (int i = 0; i < combo->count(); ++i)
            listed << combo->itemText(i);
        // The combo box and the name field are joined into one text, so the check fails if they
        // show different patterns.
        shown = combo->currentText() + QLatin1Char('|') + child<QLineEdit>(d, "nomeHatch")->text();
        numLines = child<QLabel>(d, "label_numline")->text();
        press(d, QDialogButtonBox::Ok);
    });
    m_win->ui->actionRiempimenti->trigger();
    QCOMPARE(watch.shown(), 1);
    const QStringList names{"ANSI31", "SECOND", "THIRD"};
    QCOMPARE(listed.mid(listed.size() - 3), names);
    QCOMPARE(shown, QStringLiteral("ANSI31|ANSI31"));
    QCOMPARE(numLines, QStringLiteral("2"));
    QCOMPARE(m_win->hatchFill.size(), hatches + 3);
    QVector<int> lines;
    for (int i = 0; i < 3; ++i) {
        const CTipoHatchRecFill* fill = m_win->hatchFill.at(hatches + i);
        QCOMPARE(fill->nomeFill(), names.at(i));
        QCOMPARE(fill->parent(), static_cast<QObject*>(m_win));
        lines << fill->numTotLine;
    }
    QCOMPARE(lines, (QVector<int>{2, 1, 1}));
    // Unit row 0 leaves the figures as written: 3 stays 3.0, where the millimetre row turns 50
    // into 5.0.
    QCOMPARE(m_win->hatchFill.at(hatches + 2)->arrDash.at(0).offsetY, 3.0);

    QStringList offered;
    ModalWatch picker(DialogTabellaRIempimenti::staticMetaObject, [&](QDialog* d) {
        auto* tree = d->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        // value(0) is null when there is no such group. The loop then collects nothing, and the
        // test fails on the first missing name instead of crashing.
        QTreeWidgetItem* group = tree->findItems(QStringLiteral("Scalabili"), Qt::MatchExactly, 0).value(0);
        for (int r = 0; group && r < group->childCount(); ++r)
            for (int c = 1; c < tree->columnCount(); ++c)
                offered << group->child(r)->data(c, Qt::DisplayRole).toString();
        d->reject();
    });
    QTest::mouseClick(m_win->ui->fillAree, Qt::LeftButton);
    QCOMPARE(picker.shown(), 1);
    // Only presence is checked, because the group can also offer the hatches that were in the
    // library before.
    for (const QString& name : names)
        QVERIFY2(offered.contains(name), qPrintable(offered.join(QLatin1Char('|'))));
    m_win->hatchFill.resize(hatches);
    QFile::remove(path);
}

// Provides main() for this test. The moc include below is needed for the Q_OBJECT class defined in
// this file.
VELTOCAD_TEST_MAIN(TestDialogRiempimentiHatch)
#include "tst_dialogriempimenti_hatch.moc"
