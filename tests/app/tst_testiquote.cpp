// "Quote automatiche" and the three conversions into texts in the real
// window: the dimension tool taken with its button pressed as the user sees
// it, and each conversion one undo step whatever its kind does on its own.
#include <QMenu>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "core/messagehook.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Looks at the direct children of the floor only. An element counts when it is visible and not
// marked as deleted, so one that undo took away drops out even if its item still hangs on the
// floor.
template <typename T>
QList<T*> shown(CTipoLucRec* floor)
{
    QList<T*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        // The cast compares the item's type() with T::Type and gives null for other kinds.
        auto* item = qgraphicsitem_cast<T*>(child);
        if (item && item->isVisible() && !item->deleted())
            out << item;
    }
    return out;
}

// Tells how many texts a conversion should make of an item: the measures of a dimension chain, or
// else the label items directly under it.
int labelsOf(QGraphicsItem* item)
{
    // A chain's measures stand as items once asked for.
    if (auto* chain = qgraphicsitem_cast<CTipoQuoteRec*>(item))
        return chain->misure().size();
    int n = 0;
    for (QGraphicsItem* child : item->childItems())
        n += child->type() == LabelGraphics::Type;
    return n;
}

} // namespace

class TestTestiQuote : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void automaticDimensions();
    void geometryToText_data();
    void geometryToText();
    void openingAttributesAreOneStep();
    void explodedDimensionIsOneStep();
    void nothingToConvertLeavesNoStep_data();
    void nothingToConvertLeavesNoStep();

private:
    void select(const QList<QGraphicsItem*>& items);
    // The step's undo takes the made elements away and its redo gives them
    // back, with the view equal to a fresh paint each time.
    void undoRedo(const QString& text, int texts, int segments, const QString& name);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Messages caught in place of being shown; emptied before each test.
    QStringList m_messages;
    // The handler that was set before, kept to be put back at the end.
    MessageHook::Show m_show;
};

void TestTestiQuote::initTestCase()
{
    m_w = new MainWindow;
    // A failure here makes QtTest skip the test functions, so they can count on a window that is
    // shown.
    QVERIFY(showQuietWindow(*m_w));
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestTestiQuote::cleanupTestCase()
{
    // The test's handler captures this object, so it must not stay set after the tests are over.
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestTestiQuote::init()
{
    m_floor = addPointerTestFloor(m_w);
    // undoRedo expects exactly one step on the stack, and the tests without a conversion expect
    // none; anything left from before would break both counts.
    m_w->undoStack->clear();
    m_messages.clear();
}

void TestTestiQuote::cleanup()
{
    // The selection is dropped while its elements still exist, before their floor is removed.
    m_w->scene()->clearSelection();
    removePointerTestFloor(m_w, m_floor);
}

void TestTestiQuote::select(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        // Qt ignores setSelected on an item without this flag.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        item->setSelected(true);
    }
}

// Called straight after a conversion, with the name of its step and the number of texts and
// segments it made. A failed check returns only from this helper, yet the test still counts as
// failed.
void TestTestiQuote::undoRedo(const QString& text, int texts, int segments, const QString& name)
{
    // What undo has to come back to. Two drawn segments and a conversion that makes none give 2 -
    // 0 = 2; a conversion that made all the segments shown gives 0.
    const int segmentsBefore = shown<CTipoSegRec>(m_floor).size() - segments;
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), text);
    // Means something only because the callers clear the mark just before they convert.
    QVERIFY(m_w->modificato());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), name, QStringLiteral("made")).isEmpty(), "made");
    m_w->undoStack->undo();
    // Expects none at all, so a caller must not have texts on the floor before it converts.
    QCOMPARE(shown<CTipoTxtRec>(m_floor).size(), 0);
    QCOMPARE(shown<CTipoSegRec>(m_floor).size(), segmentsBefore);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), name, QStringLiteral("undone")).isEmpty(), "undone");
    m_w->undoStack->redo();
    QCOMPARE(shown<CTipoTxtRec>(m_floor).size(), texts);
    QCOMPARE(shown<CTipoSegRec>(m_floor).size(), segmentsBefore + segments);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), name, QStringLiteral("redone")).isEmpty(), "redone");
}

// The dimension tool at once, then the button pressed for a moment and
// clicked, which takes the tool once more.
void TestTestiQuote::automaticDimensions()
{
    QToolButton* button = m_w->ui->toolButton_Dimension;
    // Starts from the line tool with another panel and mode, so that each check below needs a real
    // change.
    m_w->ui->toolButton_Linea->setChecked(true);
    m_w->ui->stackedWidget->setCurrentIndex(0);
    m_w->scene()->setMode(kDrawLine);
    clickInMenu(m_w->ui->actionQuote_automatiche);
    QCOMPARE(m_w->scene()->sceneMode, kDrawDimension);
    QCOMPARE(m_w->ui->stackedWidget_Palette_1->currentIndex(), 6);
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kQuotePanel);
    // Still held down: the click comes later, from the event loop.
    QVERIFY(button->isDown());
    // Whatever happens meanwhile, the click takes the tool again.
    m_w->scene()->sceneMode = kDrawLine;
    QSignalSpy clicked(button, &QToolButton::clicked);
    // Runs the event loop until the click arrives and gives up after five seconds. The spy is set
    // up before this, while the button is still down, so the click can't be missed.
    QVERIFY(clicked.wait(5000));
    QCOMPARE(m_w->scene()->sceneMode, kDrawDimension);
    QVERIFY(!button->isDown());
    QVERIFY(button->isChecked());
    QVERIFY(!m_w->ui->toolButton_Linea->isChecked());
    QCOMPARE(m_messages, QStringList());
}

void TestTestiQuote::geometryToText_data()
{
    QTest::addColumn<int>("segments");
    QTest::addColumn<bool>("opening");
    // One text per selected element, so the sum of the segments and the opening.
    QTest::addColumn<int>("texts");
    // A segment's text comes with no step of its own, an opening's with one.
    QTest::newRow("one segment") << 1 << false << 1;
    QTest::newRow("two segments") << 2 << false << 2;
    QTest::newRow("an opening") << 0 << true << 1;
    QTest::newRow("a segment and an opening") << 1 << true << 2;
}

// Every selected element's measure becomes a text, all in one step that
// undo takes away and redo gives back; the drawing counts as changed.
void TestTestiQuote::geometryToText()
{
    QFETCH(int, segments);
    QFETCH(bool, opening);
    QFETCH(int, texts);
    QList<QGraphicsItem*> chosen;
    // Each segment is 200 long and lies 60 below the one before: the first at y 300, the second at
    // y 360.
    for (int i = 0; i < segments; ++i)
        chosen << new CTipoSegRec(QLineF(300, 300 + 60 * i, 500, 300 + 60 * i), m_floor, m_w);
    if (opening) {
        // The wall only carries the opening. It isn't added to the selection, so it must not give
        // a text.
        CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(300, 500, 700, 500), 15);
        CTipoAperturaRec* door = wall->addOpeningNew(100, 90, m_w->defaultOpening());
        QVERIFY(door);
        // Gives the opening a kind of computation that has a measure to write.
        door->setTipoDiComputazione(kUnaSuperficie);
        chosen << door;
    }
    select(chosen);
    // Building the elements may have marked the drawing as changed; cleared here, the mark found
    // later comes from the conversion.
    m_w->setModificato(false);
    clickInMenu(m_w->ui->actionConverti_geometria_in_testo);
    QCOMPARE(m_messages, QStringList());
    const QList<CTipoTxtRec*> made = shown<CTipoTxtRec>(m_floor);
    QCOMPARE(made.size(), texts);
    if (segments > 0) {
        // The expected text is built with the window's own formatter, so it follows the length
        // unit in use: 500 - 300 = 200, a space, then the unit.
        const MyFormatter* f = m_w->FormatLunghezza();
        QStringList read;
        for (CTipoTxtRec* t : made)
            read << t->toPlainText();
        QVERIFY(read.contains(f->formatReal(200) + QLatin1Char(' ') + f->unitaDiMisuraStr()));
    }
    // No segments are made, so the drawn ones have to be there both after undo and after redo.
    undoRedo(QStringLiteral("Converti geometria in testo"), texts, 0, QStringLiteral("geometria"));
}

// The labels of two selected openings become texts in one step.
void TestTestiQuote::openingAttributesAreOneStep()
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(300, 400, 900, 400), 15);
    CTipoAperturaRec* a = wall->addOpeningNew(100, 90, m_w->defaultOpening());
    CTipoAperturaRec* b = wall->addOpeningNew(350, 90, m_w->defaultOpening());
    QVERIFY(a && b);
    // The labels have to exist before the conversion, which makes its texts from them.
    a->addLabels();
    b->addLabels();
    // Counted before converting and not written as a fixed number, since it depends on the labels
    // the default opening carries.
    const int labels = labelsOf(a) + labelsOf(b);
    QVERIFY(labels >= 2);
    select({a, b});
    m_w->setModificato(false);
    clickInMenu(m_w->ui->actionConverti_Attributi_aperture_in_testi);
    QCOMPARE(shown<CTipoTxtRec>(m_floor).size(), labels);
    undoRedo(QStringLiteral("Converti Attributi aperture in testi"), labels, 0, QStringLiteral("aperture"));
}

// A chain of three points: two texts and its segments, in one step; the
// dimension stays.
void TestTestiQuote::explodedDimensionIsOneStep()
{
    // The gaps are 423.46 - 300 = 123.46 and 550 - 423.46 = 126.54, which are written with one
    // decimal as 123.5 and 126.5.
    auto* dimension = new CTipoQuoteRec(QPolygonF({{300, 300}, {423.46, 300}, {550, 300}}), m_floor);
    dimension->setMyDocument(m_w);
    dimension->addLabels();
    QCOMPARE(labelsOf(dimension), 2);
    select({dimension});
    m_w->setModificato(false);
    clickInMenu(m_w->ui->actionConverti_quote_in_testo);
    // No segment was drawn by the test, so all those found come from the conversion and undo has
    // to bring the count back to 0.
    const int segments = shown<CTipoSegRec>(m_floor).size();
    QVERIFY(segments > 0);
    QStringList read;
    for (CTipoTxtRec* t : shown<CTipoTxtRec>(m_floor))
        read << t->toPlainText();
    // Sorted because the order in which the texts hang on the floor is not part of what is
    // checked.
    std::sort(read.begin(), read.end());
    QCOMPARE(read, QStringList({"123.5", "126.5"}));
    undoRedo(QStringLiteral("Scomponi le quote"), 2, segments, QStringLiteral("quote"));
    // Checked after the redo, the state in which the conversion stands.
    QVERIFY(dimension->isVisible());
    QVERIFY(!dimension->deleted());
}

void TestTestiQuote::nothingToConvertLeavesNoStep_data()
{
    QTest::addColumn<QString>("action");
    // The segment is on the floor in every case; this tells only whether it is selected.
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("message");
    // A segment computed by number has no length to write, so it is selected and still gives
    // nothing.
    QTest::newRow("geometry, a counted segment")
        << "actionConverti_geometria_in_testo" << true
        << "Gli elementi selezionati non hanno misure da scrivere in un testo";
    QTest::newRow("geometry, nothing selected")
        << "actionConverti_geometria_in_testo" << false << "Non ci sono elementi selezionati da convertire in testo";
    // The message is the same with a wrong selection as with none; only the geometry conversion
    // tells the two apart.
    QTest::newRow("opening attributes, a segment")
        << "actionConverti_Attributi_aperture_in_testi" << true << "Non ci sono aperture selezionate";
    QTest::newRow("opening attributes, nothing selected")
        << "actionConverti_Attributi_aperture_in_testi" << false << "Non ci sono aperture selezionate";
    QTest::newRow("dimensions, a segment") << "actionConverti_quote_in_testo" << true << "Non ci sono quote selezionate";
    QTest::newRow("dimensions, nothing selected")
        << "actionConverti_quote_in_testo" << false << "Non ci sono quote selezionate";
}

// A selection with nothing to turn into text changes nothing, leaves no
// step and says why in the status bar.
void TestTestiQuote::nothingToConvertLeavesNoStep()
{
    QFETCH(QString, action);
    QFETCH(bool, selected);
    QFETCH(QString, message);
    auto* seg = new CTipoSegRec(QLineF(300, 300, 500, 300), m_floor, m_w);
    // Matters to the geometry case alone; the other two conversions pass over a segment whatever
    // its kind.
    seg->setTipoDiComputazione(kNumero);
    if (selected)
        select({seg});
    m_w->setModificato(false);
    // Several cases expect the same words, so a message left from the one before could pass for a
    // new one.
    m_w->statusBar()->clearMessage();
    clickInMenu(m_w->findChild<QAction*>(action));
    QCOMPARE(m_w->statusBar()->currentMessage(), message);
    QCOMPARE(shown<CTipoTxtRec>(m_floor).size(), 0);
    // The segment itself has to survive, and no other may appear.
    QCOMPARE(shown<CTipoSegRec>(m_floor).size(), 1);
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modificato());
}

QTEST_MAIN(TestTestiQuote)
#include "tst_testiquote.moc"
