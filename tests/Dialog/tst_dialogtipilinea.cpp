// The line-type editor by mouse and keys: the rows of a type, the changes
// it refuses with their messages, the working copy that only OK hands the
// window, and every index that follows its type when types are deleted.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "Dialog/dialogtipilinea.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/widgettipolinea.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

// Looks a child up by object name and class together, so a widget of that name but another class
// counts as absent. A miss ends the run through qFatal, which is why callers use the result
// without a null check.
template <typename T>
T* part(QDialog& d, const char* name)
{
    T* widget = d.findChild<T*>(QString::fromLatin1(name));
    if (!widget)
        qFatal("the line-type editor has no %s", name);
    return widget;
}

void click(QDialog& d, const char* name)
{
    QTest::mouseClick(part<QPushButton>(d, name), Qt::LeftButton);
}

// The standard button must exist in the dialog's box: QDialogButtonBox::button returns null for
// one it does not hold, and the click needs a real widget.
void clickBox(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(part<QDialogButtonBox>(d, "buttonBox")->button(which), Qt::LeftButton);
}

QTableWidget* table(QDialog& d)
{
    return part<QTableWidget>(d, "tableWidget");
}

QComboBox* combo(QDialog& d)
{
    return part<QComboBox>(d, "comboTipoLinea");
}

// The box paints its sample, not its texts: the type comes from the item.
CTipoLinea* shownType(QDialog& d)
{
    // Null when the box has no current row, because an invalid QVariant converts to a null
    // pointer. Callers that need a type check for that first.
    return static_cast<CTipoLinea*>(combo(d)->currentData(Qt::UserRole).value<void*>());
}

QString shownName(QDialog& d)
{
    CTipoLinea* type = shownType(d);
    return type ? type->nome() : QString();
}

// Home puts the list on row 0 and each Down moves one row, so index 3 means Home and three Downs.
// Each row on the way becomes current for a moment, and the dialog reacts to it as it would for a
// user.
void choose(QDialog& d, int index)
{
    QComboBox* box = combo(d);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

// Edits a cell as a user does: select it, double-click to open its editor, replace the text,
// confirm with Return, then click the neighbouring cell. The cell must already exist. A failed
// check in here leaves only this helper, and the calling step goes on.
void typeInCell(QDialog& d, int row, int column, const QString& text)
{
    QTableWidget* t = table(d);
    QTableWidgetItem* item = t->item(row, column);
    // Scrolling comes before the rectangle is read, since visualItemRect gives viewport
    // coordinates that are good for a click only while the cell is in view.
    t->scrollToItem(item);
    const QPoint at = t->visualItemRect(item).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The open editor is found through the focus, so the dialog has to be the active window by
    // now; otherwise the cast gives null and the step fails.
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Leaving the cell is what checks it.
    QTableWidgetItem* other = t->item(row, (column + 1) % 2);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, Qt::NoModifier, t->visualItemRect(other).center());
}

// One string per row, dash and gap joined by a bar exactly as displayed, so "0.5|0.5" and
// "0.5000|0.5000" are different results.
QStringList rows(QDialog& d)
{
    QStringList out;
    QTableWidget* t = table(d);
    for (int r = 0; r < t->rowCount(); ++r)
        out << t->item(r, 0)->text() + QLatin1Char('|') + t->item(r, 1)->text();
    return out;
}

// One step of a case: "choose N", "clear rows", "add row", "cell R C text",
// "name text", or the click of "modifica", "aggiungi", "cancella".
void step(QDialog& d, const QString& what)
{
    // Splitting on spaces means a cell text must be a single word, since only the fourth part is
    // typed. A name is taken from the unsplit string instead.
    const QStringList w = what.split(QLatin1Char(' '));
    if (w.first() == QLatin1String("choose")) {
        choose(d, w.at(1).toInt());
    } else if (what == QLatin1String("clear rows")) {
        table(d)->setFocus();
        // Select-all goes to the table by keyboard, so it needs the focus set just above; the
        // delete button then acts on the whole selection.
        QTest::keyClick(table(d), Qt::Key_A, Qt::ControlModifier);
        click(d, "cancellariga");
    } else if (what == QLatin1String("add row")) {
        click(d, "aggiungiriga");
    } else if (w.first() == QLatin1String("cell")) {
        typeInCell(d, w.at(1).toInt(), w.at(2).toInt(), w.at(3));
    } else if (w.first() == QLatin1String("name")) {
        QLineEdit* field = part<QLineEdit>(d, "nomeTipoLinea");
        field->setFocus();
        field->selectAll();
        // "name " is five characters, so mid(5) keeps the rest with any spaces: "name lungo" types
        // "lungo".
        QTest::keyClicks(field, what.mid(5));
    } else {
        // Any other text is used as a button's object name, so a misspelt step stops the run in
        // part() and is not skipped.
        click(d, qPrintable(what));
    }
}

// A type's name and dashes held by value. It stays comparable after the dialog has edited,
// replaced or deleted the object it was read from.
struct Copia
{
    QString nome;
    QVector<qreal> tratti;
    // Dashes are compared exactly, without tolerance, because these lists are meant to be
    // untouched and the smallest change must show.
    bool operator==(const Copia& o) const { return nome == o.nome && tratti == o.tratti; }
};

// Keeps the window's order, so two lists are equal only if the same types stand at the same
// positions. Each type must have a dash pattern, as it is dereferenced here.
QList<Copia> listOf(const Documento& w)
{
    QList<Copia> out;
    for (CTipoLinea* t : w.m_listTipoLinea)
        out.append({t->nome(), *t->dashPattern()});
    return out;
}

} // namespace

class TestDialogTipiLinea : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init and cleanup around every test function and also around every data row, so
    // each row starts from a fresh fixture.
    void init();
    void cleanup();

    void edgeCases_data();
    void edgeCases();
    void cancelLeavesTheWindowList();
    void okKeepsEveryIndexOnItsType();
    void typeInUseIsNotDeleted();
    void restoreDefaultsPutsTheBuiltInsInTheCopy();
    void editorsAreOffered();
    void workingCopiesGoWithTheDialog();

private:
    FloorFixture m_fixture{true};
    // Both pointers come from the fixture and are set again by init for each test; nothing in this
    // class deletes them.
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
};

void TestDialogTipiLinea::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    // The tests rely on the positions of the built-in list of nine: 0 is "Continua", 3 "tratteggio
    // 2", 4 "tratteggio 3", 7 "tratto punto" and 8 "tratto due punti".
    m_w->lineeDefault();
    // Cleared after the list is set up, so a modified flag seen later comes from what the test
    // did.
    m_w->setModificato(false);
}

void TestDialogTipiLinea::cleanup()
{
    m_fixture.end();
}

// "current" is the window's type index when the dialog opens, and "shown" and "count" describe the
// list after the steps. An empty "table" is not compared unless the steps include "clear rows"; in
// that case empty is the expected result.
void TestDialogTipiLinea::edgeCases_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("table");
    QTest::addColumn<QVector<qreal>>("preview"); // empty: as the type shown

    const QString two = QStringLiteral("0.2140|0.2140");
    QTest::newRow("opens on tratteggio 2")
        << 3 << QStringList() << QStringList() << "tratteggio 2" << 9 << QStringList{two} << QVector<qreal>();
    // Type 0 brings no rows of its own, so the one added is the only one listed. The refusal
    // leaves that row and its preview in place.
    QTest::newRow("solid line not modified")
        << 3 << QStringList{"choose 0", "add row", "modifica"}
        << QStringList{"La linea continua non è modificabile!"} << "Continua" << 9 << QStringList{"0.5|0.5"}
        << QVector<qreal>{0.5, 0.5};
    QTest::newRow("modify with no rows")
        << 3 << QStringList{"clear rows", "modifica"}
        << QStringList{"Per la modifica è necessario aver definito almeno un tratteggio!"} << "tratteggio 2"
        << 9 << QStringList() << QVector<qreal>{};
    QTest::newRow("new with no rows")
        << 3 << QStringList{"clear rows", "aggiungi"}
        << QStringList{"Un nuovo tipo di linea deve contenere almeno un tratteggio!"} << "tratteggio 2" << 9
        << QStringList() << QVector<qreal>{};
    QTest::newRow("row added to an empty table")
        << 3 << QStringList{"clear rows", "add row"} << QStringList() << "tratteggio 2" << 9
        << QStringList{"0.5|0.5"} << QVector<qreal>{0.5, 0.5};
    // The refused text stays in the cell while the preview keeps 0.214. Only one message is
    // expected although "modifica" is clicked afterwards.
    QTest::newRow("1001 refused, modify waits")
        << 3 << QStringList{"cell 0 1 1001", "modifica"} << QStringList{"Valore troppo grande"}
        << "tratteggio 2" << 9 << QStringList{"0.2140|1001"} << QVector<qreal>{0.214, 0.214};
    // Rows map to the pattern in pairs, dash then gap, so row 2 column 1 is element 2 * 2 + 1 = 5,
    // the last of six.
    QTest::newRow("gap of the third row")
        << 8 << QStringList{"cell 2 1 0.3"} << QStringList() << "tratto due punti" << 9 << QStringList()
        << QVector<qreal>{0.212, 0.212, 0.001, 0.212, 0.001, 0.3};
    // With the last entry gone the selection falls back to the one before it; in the next case the
    // following type moves up into position 3 and is shown.
    QTest::newRow("delete the last") << 8 << QStringList{"cancella"} << QStringList() << "tratto punto" << 8
                                     << QStringList() << QVector<qreal>();
    QTest::newRow("delete a middle one") << 3 << QStringList{"cancella"} << QStringList() << "tratteggio 3"
                                         << 8 << QStringList{"0.2860|0.2860"} << QVector<qreal>();
    QTest::newRow("solid line not deleted") << 0 << QStringList{"cancella"} << QStringList() << "Continua"
                                            << 9 << QStringList() << QVector<qreal>();
    // The new type is selected at once and its rows show four decimals, so the typed 0.5 reads
    // back as 0.5000. Type 3 supplies the untouched gap of 0.2140.
    QTest::newRow("new type from the rows")
        << 3 << QStringList{"cell 0 0 0.5", "name lungo", "aggiungi"} << QStringList() << "lungo" << 10
        << QStringList{"0.5000|0.2140"} << QVector<qreal>{0.5, 0.214};
}

void TestDialogTipiLinea::edgeCases()
{
    QFETCH(int, current);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, messages);
    QFETCH(QString, shown);
    QFETCH(int, count);
    QFETCH(QStringList, table);
    QFETCH(QVector<qreal>, preview);
    // Taken before the dialog exists, as the reference for what the window must still hold once
    // the steps are done.
    const QList<Copia> before = listOf(*m_w);
    m_w->setTratteggioCorrente(current);
    DialogTipiLinea d(m_w);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    MessageRecord record;
    for (const QString& s : steps)
        step(d, s);

    QCOMPARE(record.texts(), messages);
    QCOMPARE(shownName(d), shown);
    QCOMPARE(part<QLineEdit>(d, "nomeTipoLinea")->text(), shown);
    QCOMPARE(combo(d)->count(), count);
    if (!table.isEmpty() || steps.contains(QStringLiteral("clear rows")))
        QCOMPARE(rows(d), table);
    CTipoLinea* entry = shownType(d);
    QVERIFY(entry);
    CTipoLinea* drawn = part<WidgetTipoLinea>(d, "disegnaLinea")->tipoLinea();
    QVERIFY(drawn);
    // An empty preview has two meanings. After "clear rows" the drawing must really have no
    // dashes; otherwise it must match the pattern of the type shown in the list.
    const QVector<qreal> wanted =
        preview.isEmpty() && !steps.contains(QStringLiteral("clear rows")) ? *entry->dashPattern() : preview;
    // The sizes are compared first so that at(i) stays in range below. The values then get a
    // relative tolerance, which suits them because none of the expected ones is zero.
    QCOMPARE(drawn->dashPattern()->size(), wanted.size());
    for (int i = 0; i < wanted.size(); ++i)
        QVERIFY(qFuzzyCompare(drawn->dashPattern()->at(i), wanted.at(i)));
    // Nothing reaches the window before OK.
    QVERIFY(listOf(*m_w) == before);
    // A refused cell leaves the type as it was.
    if (messages == QStringList{QStringLiteral("Valore troppo grande")})
        QCOMPARE(*entry->dashPattern(), (QVector<qreal>{0.214, 0.214}));
}

void TestDialogTipiLinea::cancelLeavesTheWindowList()
{
    const QList<Copia> before = listOf(*m_w);
    // The pointers themselves are kept too: equal contents would not reveal entries that had been
    // swapped for copies.
    const QVector<CTipoLinea*> entries = m_w->m_listTipoLinea;
    m_w->setTratteggioCorrente(3);
    DialogTipiLinea d(m_w);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    step(d, "cell 0 0 0.9");
    step(d, "modifica");
    step(d, "aggiungi");
    step(d, "choose 5");
    step(d, "cancella");
    // Adding made ten and deleting brought it back to nine, so this count alone would look like an
    // untouched list; the comparisons after Cancel tell the difference.
    QCOMPARE(combo(d)->count(), 9);
    clickBox(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(listOf(*m_w) == before);
    QCOMPARE(m_w->m_listTipoLinea, entries);
    QVERIFY(!m_w->isWindowModified());
}

void TestDialogTipiLinea::okKeepsEveryIndexOnItsType()
{
    // Segments on types 4 to 8, a hatch family on 6 and the current type 7;
    // type 3 is used by nothing and goes.
    QList<CTipoSegRec*> segments;
    QList<QVector<qreal>> dashes;
    for (int t = 4; t <= 8; ++t) {
        auto* seg = new CTipoSegRec(QLineF(0, 10 * t, 100, 10 * t), m_floor, m_w);
        seg->setTratteggio(t);
        segments.append(seg);
        // The pen's dashes are stored before the deletion, to prove later that each segment is
        // still drawn the same and not merely renumbered.
        dashes.append(seg->pen().dashPattern());
    }
    auto* fill = new CTipoDiagonaleFill(m_w);
    auto* family = new CTipoTratteggioDiagonale(fill);
    // Despite its name this member holds an index into the window's type list, so it has to shift
    // when an earlier type is deleted.
    family->m_listTipoLinea = 6;
    fill->diag.append(family);
    m_w->diagonaleFill.append(fill);
    m_w->setTratteggioCorrente(7);

    // Through the window's menu, which refreshes its own list after OK.
    int shown = 0;
    // The watch has to exist before the menu action is triggered, because the dialog is driven
    // from this callback. The counter proves that the callback, with its checks, really ran.
    ModalWatch editor(DialogTipiLinea::staticMetaObject, [&shown](QDialog* d) {
        ++shown;
        QCOMPARE(shownName(*d), QStringLiteral("tratto punto"));
        step(*d, "choose 3");
        QCOMPARE(shownName(*d), QStringLiteral("tratteggio 2"));
        step(*d, "cancella");
        QCOMPARE(shownName(*d), QStringLiteral("tratteggio 3"));
        clickBox(*d, QDialogButtonBox::Ok);
    });
    m_w->ui->actionTipi_di_linea->trigger();
    QCOMPARE(shown, 1);
    // The fill leaves the window's list before it is deleted at the end, so the window never keeps
    // a pointer to a dead object.
    m_w->diagonaleFill.removeAll(fill);

    QCOMPARE(m_w->m_listTipoLinea.size(), 8);
    QCOMPARE(m_w->ui->tipilinea->count(), 8);
    for (int i = 0; i < segments.size(); ++i) {
        // Deleting type 3 moves each later type down by one, so segments on 4 to 8 now stand on 3
        // to 7. Likewise the hatch goes from 6 to 5 and the current type from 7 to 6.
        QCOMPARE(segments.at(i)->tipoLineaIndex(), 3 + i);
        QCOMPARE(segments.at(i)->pen().dashPattern(), dashes.at(i));
    }
    QCOMPARE(family->m_listTipoLinea, 5);
    QCOMPARE(m_w->tratteggioCorrente(), 6);
    QCOMPARE(m_w->m_listTipoLinea.at(3)->nome(), QStringLiteral("tratteggio 3"));
    QVERIFY(m_w->isWindowModified());
    delete fill;
}

void TestDialogTipiLinea::typeInUseIsNotDeleted()
{
    for (int i = 0; i < 2; ++i) {
        auto* seg = new CTipoSegRec(QLineF(0, 10 * i, 100, 10 * i), m_floor, m_w);
        // Two segments share the type, which is the number the refusal message must report.
        seg->setTratteggio(3);
    }
    m_w->setTratteggioCorrente(3);
    DialogTipiLinea d(m_w);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    MessageRecord record;
    step(d, "cancella");
    QCOMPARE(record.texts(),
             QStringList{QStringLiteral(
                 "Il tipo di linea \"tratteggio 2\" è usato da 2 elementi: non si può cancellare.")});
    QCOMPARE(combo(d)->count(), 9);
    QCOMPARE(shownName(d), QStringLiteral("tratteggio 2"));
}

void TestDialogTipiLinea::restoreDefaultsPutsTheBuiltInsInTheCopy()
{
    m_w->setTratteggioCorrente(3);
    DialogTipiLinea d(m_w);
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    step(d, "name mio");
    step(d, "modifica");
    step(d, "aggiungi");
    QCOMPARE(combo(d)->count(), 10);
    clickBox(d, QDialogButtonBox::RestoreDefaults);
    QVERIFY(d.isVisible());
    QCOMPARE(combo(d)->count(), 9);
    // Reads entry 3 without selecting it, since the restored list is expected to show row 0. The
    // name proves that the rename to "mio" is gone.
    QCOMPARE(static_cast<CTipoLinea*>(combo(d)->itemData(3, Qt::UserRole).value<void*>())->nome(),
             QStringLiteral("tratteggio 2"));
    QCOMPARE(shownName(d), QStringLiteral("Continua"));
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_w->m_listTipoLinea.size(), 9);
    QCOMPARE(m_w->m_listTipoLinea.at(3)->nome(), QStringLiteral("tratteggio 2"));
}

void TestDialogTipiLinea::editorsAreOffered()
{
    QVERIFY(m_w->ui->actionSpessori->isEnabled());
    QVERIFY(m_w->ui->actionTipi_di_linea->isEnabled());
}

void TestDialogTipiLinea::workingCopiesGoWithTheDialog()
{
    // findChildren searches the whole object tree, so a working copy left under the window at any
    // depth would raise this count.
    const int before = m_w->findChildren<CTipoLinea*>().size();
    {
        // The inner block destroys the dialog before the second count; while it lives, its copies
        // could still legitimately exist.
        m_w->setTratteggioCorrente(3);
        DialogTipiLinea d(m_w);
        d.show();
        QVERIFY(QTest::qWaitForWindowActive(&d));
        step(d, "aggiungi");
        clickBox(d, QDialogButtonBox::Cancel);
    }
    QCOMPARE(m_w->findChildren<CTipoLinea*>().size(), before);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
VELTOCAD_TEST_MAIN(TestDialogTipiLinea)
#include "tst_dialogtipilinea.moc"
