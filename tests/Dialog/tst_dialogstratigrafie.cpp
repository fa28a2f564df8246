// The stratigraphy library dialog driven by mouse and keys: names refused
// and accepted, OK after a refusal, deleting a stratigraphy in use, rows
// moved by their header and removed, thickness cells refused, the texture
// swatches, the zoom buttons, and the defaults file saved, restored and
// shipped.
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogstratigrafie.h"
#include "Dialog/widgetstratigrafia.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "plainlengths.h"
#include "scene/scene.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "typedfield.h"

namespace {

// Asked afresh at each call, because the tests write, damage, look for and remove this same file.
// init() also removes the folder it sits in.
QString settingsFile()
{
    return CartelleImpostazioni::fileUtenteLingua(QStringLiteral("italian/"), STRATIGRAFIE_SAVE);
}

QTableWidget* table(QDialog& d)
{
    return child<QTableWidget>(d, "tableWidgetStrati");
}

void click(QDialog& d, const char* name)
{
    QTest::mouseClick(child<QPushButton>(d, name), Qt::LeftButton);
}

void clickBox(QDialog& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(which), Qt::LeftButton);
}

// The row is the table's own (logical) row, not its place on screen, so after a header drag row 2
// still means the item that was created there. The scroll comes first because visualItemRect()
// gives viewport coordinates, and a click on a cell scrolled out of view would miss it.
void clickCell(QDialog& d, int row, int column, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTableWidget* t = table(d);
    QTableWidgetItem* item = t->item(row, column);
    t->scrollToItem(item);
    QTest::mouseClick(t->viewport(), Qt::LeftButton, mods, t->visualItemRect(item).center());
}

// Types text into the cell and leaves it for the name cell of the row.
void typeInCell(QDialog& d, int row, int column, const QString& text)
{
    QTableWidget* t = table(d);
    clickCell(d, row, column);
    // The double click opens the editor, which takes the keyboard focus. It is then found through
    // focusWidget(), so the dialog must be the active window, as open() waits for.
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, Qt::NoModifier,
                       t->visualItemRect(t->item(row, column)).center());
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // In a helper QVERIFY leaves only the helper: the failure is recorded, but the calling test
    // runs on.
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    clickCell(d, row, 0);
}

// The row header's section at from dragged onto the one at to, as a hand
// drags it.
void dragRowHeader(QDialog& d, int from, int to)
{
    QHeaderView* header = table(d)->verticalHeader();
    QWidget* port = header->viewport();
    const int x = header->width() / 2;
    // from and to are logical sections. The grab is at the middle of the section, away from the
    // edges where a press would start a resize instead of a move.
    const QPoint start(x, header->sectionViewportPosition(from) + header->sectionSize(from) / 2);
    // Two pixels below the target's top edge. An upward drag must end in the upper half of a
    // section to take its place, and both callers drag upward, from 2 to 0.
    const QPoint end(x, header->sectionViewportPosition(to) + 2);
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, start);
    const int steps = 6;
    for (int i = 1; i <= steps; ++i) {
        // With rows 30 pixels high, 2 to 0 starts at y 75 and ends at y 2: the first step is at y
        // 63, and the last falls exactly on end.
        const QPoint at = start + (end - start) * i / steps;
        // Built by hand so that the event carries the left button as held down. The header gives
        // up the drag on a move that reports no button pressed.
        QMouseEvent move(QEvent::MouseMove, at, port->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(port, &move);
    }
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, end);
}

// Keeps the order of the list, so one comparison with the expected names checks content, order and
// count together.
QStringList names(const QVector<CtipoStrato*>& strata)
{
    QStringList out;
    for (const CtipoStrato* s : strata)
        out << s->nomeStrato;
    return out;
}

QStringList names(const QVector<CTipoStratigrafia*>& list)
{
    QStringList out;
    for (const CTipoStratigrafia* s : list)
        out << s->nomeStratigrafia;
    return out;
}

} // namespace

// One main window serves all the tests, while init() puts in a fresh library before each test and
// each data row. m_floor and m_a are set there and hold for that run only.
class TestDialogStratigrafie : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newNameRules_data();
    void newNameRules();
    void okAfterARefusedStoreStaysOpen();
    void deletingAStratigraphyInUseAsks_data();
    void deletingAStratigraphyInUseAsks();
    void headerDragThenModificaStoresTheOrder();
    void removingTwoRowsRemovesTheirStrata();
    void negativeThicknessRefused();
    void swatchesScaledOncePerDialog();
    void zoomButtonsStayBounded();
    void saveThenRestoreGivesTheSameLibrary();
    void damagedCountLeavesTheLibrary();
    void shippedLibraryHoldsBuildUps();

private:
    // Gives back a new build-up that is not yet in the library: the caller puts it there. Strata
    // follow the order of the pairs, each a name and a thickness.
    CTipoStratigrafia* buildUp(const QString& name, const QList<QPair<QString, double>>& strata);
    void open(DialogStratigrafie& d);

    FloorFixture m_fixture{true};
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Build-up "A" of the library: uno 5, due 10, tre 15, so 30 in all. Many expected values below
    // come from these numbers.
    CTipoStratigrafia* m_a = nullptr;
};

void TestDialogStratigrafie::initTestCase()
{
    m_w = m_fixture.window();
}

void TestDialogStratigrafie::init()
{
    QFile::remove(settingsFile());
    // The whole folder goes, not just the file, since the save test needs to start with no folder
    // there.
    QDir(QFileInfo(settingsFile()).path()).removeRecursively();
    m_floor = m_fixture.begin();
    usePlainLengths(m_w);
    auto* library = new CtipoStrato(m_w);
    library->nomeStrato = QStringLiteral("Intonaco");
    library->spessoreStrato = 1.5;
    m_w->strato = {library};
    m_a = buildUp(QStringLiteral("A"), {{"uno", 5}, {"due", 10}, {"tre", 15}});
    m_w->stratigrafia = {m_a};
    m_w->undoStack->clear();
    // Cleared after the library is in place, so that isWindowModified() later tells of what the
    // test did and not of this preparation.
    m_w->setWindowModified(false);
}

void TestDialogStratigrafie::cleanup()
{
    m_w->scene()->clearSelection();
    m_fixture.end();
    QFile::remove(settingsFile());
}

CTipoStratigrafia* TestDialogStratigrafie::buildUp(const QString& name,
                                                   const QList<QPair<QString, double>>& strata)
{
    auto* out = new CTipoStratigrafia(m_w);
    out->nomeStratigrafia = name;
    for (const auto& entry : strata) {
        auto* s = new CtipoStrato(m_w);
        s->nomeStrato = entry.first;
        s->spessoreStrato = entry.second;
        out->listaStrati.append(s);
    }
    return out;
}

// The table is filled before the dialog is shown. The wait matters for typing: without an active
// window no cell editor gets the keyboard focus.
void TestDialogStratigrafie::open(DialogStratigrafie& d)
{
    d.initTable();
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

// An empty message stands for a name that must be accepted. The comparison is case sensitive: "a"
// may stand beside "A", a second "A" may not.
void TestDialogStratigrafie::newNameRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("same name") << "A"
                               << "A esiste già. Operazione annullata.";
    QTest::newRow("other case") << "a" << QString();
    QTest::newRow("empty") << QString() << "Inserisci il nome della stratigrafia";
}

void TestDialogStratigrafie::newNameRules()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    DialogStratigrafie d(m_w);
    open(d);
    auto* field = child<QLineEdit>(d, "lineEdit_nome");
    field->clear();
    if (!name.isEmpty())
        typeInto(field, name);
    MessageRecord record;
    click(d, "pushButtonAggiungi");
    if (message.isEmpty()) {
        QVERIFY(record.messages.isEmpty());
        QCOMPARE(names(m_w->stratigrafia), QStringList({"A", name}));
        // The new entry takes the strata the dialog was showing, here those of A.
        QCOMPARE(names(m_w->stratigrafia.last()->listaStrati), QStringList({"uno", "due", "tre"}));
        // Copies: the new one shares no stratum with A.
        QVERIFY(m_w->stratigrafia.last()->listaStrati.first() != m_a->listaStrati.first());
    } else {
        QCOMPARE(record.texts(), QStringList{message});
        QCOMPARE(names(m_w->stratigrafia), QStringList{"A"});
    }
}

void TestDialogStratigrafie::okAfterARefusedStoreStaysOpen()
{
    DialogStratigrafie d(m_w);
    open(d);
    typeInto(child<QLineEdit>(d, "lineEdit_nome"), QStringLiteral("B"));
    MessageRecord record;
    click(d, "pushButtonAggiungi");
    QCOMPARE(names(m_w->stratigrafia), QStringList({"A", "B"}));
    // The combo box stays on A while the name field still reads B. OK therefore tries to store A
    // under the name B, which is taken by now.
    QCOMPARE(child<QComboBox>(d, "comboBoxStratigrafia")->currentIndex(), 0);

    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(record.texts(), QStringList{"B esiste già. Operazione annullata."});
    QVERIFY(d.isVisible());
    QCOMPARE(names(m_w->stratigrafia), QStringList({"A", "B"}));
    QCOMPARE(m_a->nomeStratigrafia, QStringLiteral("A"));

    // Its own name back, OK stores and closes.
    typeInto(child<QLineEdit>(d, "lineEdit_nome"), QStringLiteral("A"));
    // A's own name does not count as a duplicate when A itself is being stored.
    clickBox(d, QDialogButtonBox::Ok);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

void TestDialogStratigrafie::deletingAStratigraphyInUseAsks_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

// Two walls and a slab use A and a third wall uses K, so the test shows both that all users of A
// lose it and that a user of something else keeps its own.
void TestDialogStratigrafie::deletingAStratigraphyInUseAsks()
{
    QFETCH(bool, ok);
    CTipoMurRec* first = addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0));
    CTipoMurRec* second = addTestWall(m_floor, m_w, QLineF(0, 300, 300, 300));
    CTipoMurRec* other = addTestWall(m_floor, m_w, QLineF(0, 600, 300, 600));
    auto* slab = new CTipoSolSpezRec(QPolygonF(QRectF(500, 0, 200, 100)), m_floor);
    slab->setMyDocument(m_w);
    CTipoStratigrafia* kept = buildUp(QStringLiteral("K"), {{"k", 3}});
    m_w->stratigrafia.append(kept);
    for (CTipoMurRec* wall : {first, second}) {
        wall->setStratigrafia(m_a);
        // The walls need their stratum polygons beforehand: otherwise finding none after OK would
        // prove nothing, and the Cancel case would have none to find.
        wall->creaPolSolai();
    }
    other->setStratigrafia(kept);
    slab->setStratigrafia(m_a);

    DialogStratigrafie d(m_w);
    open(d);
    // Must exist before the click: the question is modal, so mouseClick() does not return until it
    // has been answered.
    ModalAnswer answer(ok ? QMessageBox::Ok : QMessageBox::Cancel);
    click(d, "pushButton_Cancella");
    QVERIFY(answer.seen());
    QCOMPARE(answer.informativeText(),
             QStringLiteral("Ci sono elementi che usano questa stratigrafia. Questa operazione toglie la "
                            "stratigrafia da tutti gli elementi che la contengono. Vuoi continuare?"));
    // With Cancel as the default, a stray Return does not delete anything.
    QCOMPARE(answer.defaultButton(), QMessageBox::Cancel);
    if (ok) {
        QCOMPARE(names(m_w->stratigrafia), QStringList{"K"});
        QVERIFY(!first->getStratigrafia());
        QVERIFY(!second->getStratigrafia());
        QVERIFY(first->polSolai().isEmpty());
        QVERIFY(!slab->stratigrafia());
        QCOMPARE(other->getStratigrafia(), kept);
        QVERIFY(m_w->isWindowModified());
        // With A gone the dialog moves on to the build-up that is left.
        QCOMPARE(child<QLineEdit>(d, "lineEdit_nome")->text(), QStringLiteral("K"));
    } else {
        QCOMPARE(names(m_w->stratigrafia), QStringList({"A", "K"}));
        QCOMPARE(first->getStratigrafia(), m_a);
        QCOMPARE(slab->stratigrafia(), m_a);
        QVERIFY(!first->polSolai().isEmpty());
        // init() cleared the flag, and a refused deletion must leave it so.
        QVERIFY(!m_w->isWindowModified());
    }
}

void TestDialogStratigrafie::headerDragThenModificaStoresTheOrder()
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0));
    wall->setStratigrafia(m_a);
    DialogStratigrafie d(m_w);
    open(d);
    dragRowHeader(d, 2, 0);
    // A header drag moves only the view: table row 2 now shows in first place, but its items keep
    // row number 2. stratiCorrenti instead follows the order on screen.
    QCOMPARE(table(d)->verticalHeader()->logicalIndex(0), 2);
    QCOMPARE(names(d.stratiCorrenti), QStringList({"tre", "uno", "due"}));

    click(d, "pushButton_Modifica");
    QCOMPARE(names(m_a->listaStrati), QStringList({"tre", "uno", "due"}));
    // The thickness travels with the name: "tre" brings its 15 to the first place.
    QCOMPARE(m_a->listaStrati.first()->spessoreStrato, 15.0);
    QVERIFY(m_w->isWindowModified());
    // The wall built on it has its stratum polygons again.
    QVERIFY(!wall->polSolai().isEmpty());
}

void TestDialogStratigrafie::removingTwoRowsRemovesTheirStrata()
{
    DialogStratigrafie d(m_w);
    open(d);
    // The drag makes table rows and list places differ. Table rows 2 and 1 are "tre" and "due",
    // while places 2 and 1 of stratiCorrenti are "due" and "uno". Removing by row number without
    // translating it would leave "tre" instead of "uno".
    dragRowHeader(d, 2, 0);
    QCOMPARE(names(d.stratiCorrenti), QStringList({"tre", "uno", "due"}));
    // The rows of "tre" and "due" (table rows 2 and 1), picked by their names.
    clickCell(d, 2, 0);
    // Control adds this row to the selection; a plain click would drop the row picked before.
    clickCell(d, 1, 0, Qt::ControlModifier);
    click(d, "pushButton_cancellastrati");
    QCOMPARE(table(d)->rowCount(), 1);
    QCOMPARE(names(d.stratiCorrenti), QStringList{"uno"});
    QCOMPARE(table(d)->item(0, 0)->text(), QStringLiteral("uno"));

    click(d, "pushButton_Modifica");
    QCOMPARE(names(m_a->listaStrati), QStringList{"uno"});
    QCOMPARE(m_a->spessore(), 5.0);
}

void TestDialogStratigrafie::negativeThicknessRefused()
{
    DialogStratigrafie d(m_w);
    open(d);
    CtipoStrato* first = m_a->listaStrati.first();
    MessageRecord record;
    // Column 4 holds the thickness.
    typeInCell(d, 0, 4, QStringLiteral("-5"));
    QVERIFY(!record.messages.isEmpty());
    QCOMPARE(first->spessoreStrato, 5.0);

    clickBox(d, QDialogButtonBox::Ok);
    // Read again through the list, so the check does not rely on OK having kept the same stratum
    // object as first.
    QCOMPARE(m_a->listaStrati.first()->spessoreStrato, 5.0);
    // 5 + 10 + 15; had the -5 been taken, the sum would be 20.
    QCOMPARE(m_a->spessore(), 30.0);
}

void TestDialogStratigrafie::swatchesScaledOncePerDialog()
{
    for (int i = 0; i < 2; ++i) {
        auto* m = new CTipoMateriale(m_w);
        m->nomeMateriale = QStringLiteral("trama %1").arg(i);
        m->textureDiffuse = new CtipoTexture(102, m);
        m->textureDiffuse->hBitDiffuse = new QImage(64, 64, QImage::Format_RGB32);
        m->textureDiffuse->hBitDiffuse->fill(Qt::darkYellow);
        m->textureAttiva = true;
        m_w->materiale.append(m);
    }
    // The counter is shared by all dialogs of the run, so only its growth from here on can be
    // checked.
    const quint64 before = DialogStratigrafie::campioniScalati();
    DialogStratigrafie d(m_w);
    open(d);
    click(d, "pushButton_aggiungistrato");
    click(d, "pushButton_aggiungistrato");
    QCOMPARE(table(d)->rowCount(), 5);
    // Two textures, scaled once each. Scaling them again for each of the five rows would count 10.
    QCOMPARE(DialogStratigrafie::campioniScalati() - before, quint64(2));
    auto* box = qobject_cast<QComboBox*>(table(d)->cellWidget(4, 1));
    QVERIFY(box);
    QCOMPARE(box->count(), m_w->materiale.size());
    QVERIFY(!box->itemData(box->count() - 1, Qt::DecorationRole).value<QBrush>().textureImage().isNull());
    // init() assigns the strata and the stratigraphies but not the materials, so the two added
    // here are taken off again for the tests that follow.
    for (int i = 0; i < 2; ++i)
        delete m_w->materiale.takeLast();
}

void TestDialogStratigrafie::zoomButtonsStayBounded()
{
    DialogStratigrafie d(m_w);
    open(d);
    auto* preview = child<WidgetStratigrafia>(d, "widget_stratigrafia");
    for (int i = 0; i < 30; ++i)
        click(d, "pushButton_zoompiu");
    QCOMPARE(preview->zoom, WidgetStratigrafia::kZoomMassimo);
    // Twice as many clicks as before, because the way down starts from the upper bound and has the
    // whole range to cross.
    for (int i = 0; i < 60; ++i)
        click(d, "pushButton_zoommeno");
    QCOMPARE(preview->zoom, WidgetStratigrafia::kZoomMinimo);
}

void TestDialogStratigrafie::saveThenRestoreGivesTheSameLibrary()
{
    m_w->stratigrafia.append(buildUp(QStringLiteral("Solaio"), {{"massetto", 5}, {"soletta", 4.5}}));
    DialogStratigrafie d(m_w);
    open(d);
    MessageRecord record;
    // Into a folder that is not there yet.
    QVERIFY(!QFileInfo::exists(QFileInfo(settingsFile()).path()));
    clickBox(d, QDialogButtonBox::Save);
    QCOMPARE(record.texts(), QStringList{"Stratigrafie default archiviate con successo!"});
    QVERIFY(QFileInfo::exists(settingsFile()));
    QVERIFY(d.isVisible());

    // Copies the pointers only. With another library put in its place, the saved build-ups are out
    // of the list that the restore replaces and can still be compared with what comes back.
    const QVector<CTipoStratigrafia*> saved = m_w->stratigrafia;
    m_w->stratigrafia = {buildUp(QStringLiteral("altro"), {{"x", 1}})};
    clickBox(d, QDialogButtonBox::RestoreDefaults);
    QCOMPARE(names(m_w->stratigrafia), names(saved));
    for (int i = 0; i < saved.size(); ++i) {
        QCOMPARE(names(m_w->stratigrafia.at(i)->listaStrati), names(saved.at(i)->listaStrati));
        QCOMPARE(m_w->stratigrafia.at(i)->spessore(), saved.at(i)->spessore());
    }
    // 5 + 4.5: a thickness with a fraction survives the file.
    QCOMPARE(m_w->stratigrafia.at(1)->spessore(), 9.5);
    QCOMPARE(child<QComboBox>(d, "comboBoxStratigrafia")->count(), 2);
    // The table's strata are refreshed too, and show the first restored build-up.
    QCOMPARE(names(d.stratiCorrenti), QStringList({"uno", "due", "tre"}));
}

void TestDialogStratigrafie::damagedCountLeavesTheLibrary()
{
    // QFile does not create folders, and init() has removed this one.
    QDir().mkpath(QFileInfo(settingsFile()).path());
    {
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        // Announces 2147483647 stratigraphies, then one named X with as many strata, and ends
        // there. A reader must neither reserve room for such counts nor loop through them past the
        // end of the data.
        out << qint32(0x7fffffff) << QStringLiteral("X") << qint32(0x7fffffff);
    }
    const QVector<CTipoStratigrafia*> before = m_w->stratigrafia;
    const int materials = m_w->materiale.size();
    DialogStratigrafie d(m_w);
    open(d);
    MessageRecord record;
    clickBox(d, QDialogButtonBox::RestoreDefaults);
    QCOMPARE(record.texts(),
             QStringList({"Nessuna stratigrafia caricata!", "Stratigrafie default non trovate"}));
    // Compares pointers, so the very same build-ups must still be there, not equal ones loaded
    // again.
    QCOMPARE(m_w->stratigrafia, before);
    QCOMPARE(m_w->materiale.size(), materials);
}

void TestDialogStratigrafie::shippedLibraryHoldsBuildUps()
{
    // No file of the user's: the copy kept with the program.
    QVERIFY(m_w->leggiStratigrafieDefault());
    const QStringList shipped = names(m_w->stratigrafia);
    QVERIFY(shipped.contains(QStringLiteral("Muro a cassetta")));
    // A lower bound, so build-ups can be added to the shipped file without changing the test.
    QVERIFY(shipped.size() >= 3);
    for (const CTipoStratigrafia* entry : qAsConst(m_w->stratigrafia)) {
        QVERIFY(!entry->listaStrati.isEmpty());
        QVERIFY(entry->spessore() > 0);
        // The shipped strata must not refer to any material.
        for (const CtipoStrato* s : entry->listaStrati)
            QVERIFY(!s->materialeStrato);
    }
}

// The generated main() creates the application before the test object. That order is needed,
// because m_fixture is built along with the object and widgets cannot exist without an
// application.
QTEST_MAIN(TestDialogStratigrafie)
#include "tst_dialogstratigrafie.moc"
