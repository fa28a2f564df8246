// "Copia proprietà" and "Incolla proprietà" in the window: the messages for
// a wrong selection, the paste as one undo step whose undo and redo
// alternate everything the paste changed, kind by kind.
#include <QAction>
#include <QStatusBar>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/mypuntographicitem.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/myarcgraphicitem.h"
#include "elementodelgenere.h"
#include "messagerecord.h"
#include "pennaperclasse.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "testwall.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

namespace {

// Snapshot of the look of a segment, so that one comparison covers colour, line type, thickness,
// both terminators, extra value, terminator size and opacity. A property left out here is one the
// segment test cannot notice.
struct StatoSegmento
{
    // The order of the fields matters: stato() fills them by position with a braced list, so a
    // field moved here must move there too. Several neighbours are ints, and a swap among them
    // would still compile.
    QColor colour;
    int lineType, thickness, t1, t2, extra;
    double size, opacity;
    // The two doubles are compared with a relative tolerance, so a value that went through a
    // calculation still matches. qFuzzyCompare treats zero against any nonzero number as
    // different, which suits the sizes 5, 6 and 33 and the opacities used here.
    bool operator==(const StatoSegmento& o) const
    {
        return colour == o.colour && lineType == o.lineType && thickness == o.thickness && t1 == o.t1
               && t2 == o.t2 && extra == o.extra && qFuzzyCompare(size, o.size)
               && qFuzzyCompare(opacity, o.opacity);
    }
};

StatoSegmento stato(const CTipoSegRec* s)
{
    return {s->pen().color(),     s->tipoLineaIndex(), s->spessore(),        s->getTerminatore1(),
            s->getTerminatore2(), s->getExtraValue(),  s->terminatoreSize(), s->opacity()};
}

} // namespace

// One window serves all the tests, while the floor is new for each test function and each data
// row, since Qt Test calls init() and cleanup() around every one. Whatever a copy leaves in the
// window therefore lasts into the next test, and some tests put it back at their end.
class TestPropertyPaste : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Must stay the first test: Qt Test runs the slots in the order they are declared, and the
    // window remembers the kind of the last copy. After any test that copies a segment, this paste
    // would find a match.
    void pasteBeforeAnyCopy();
    // A slot ending in _data supplies the rows for the slot of the same name and is not run as a
    // test by itself.
    void copyNeedsOneElement_data();
    void copyNeedsOneElement();
    void segmentsAlternateExactly();
    void openingUndoRestoresAllThePasteChanged();
    void textUndoRestoresItsRichText();
    void dimensionUndoGivesBackEditedMeasures();
    void wallsOnlyInAMixedSelection();
    void sectorsAfterACircleAreRefused();
    void polygonPasteKeepsItsFlags();
    void everyKindGivesBackItsPen_data();
    void everyKindGivesBackItsPen();
    void pasteThatChangesNothing_data();
    void pasteThatChangesNothing();

private:
    void select(const QList<QGraphicsItem*>& items);

    MainWindow* m_w = nullptr;
    // Parent of the elements the tests create; valid from init() to cleanup() and replaced for the
    // next test.
    CTipoLucRec* m_floor = nullptr;
};

void TestPropertyPaste::initTestCase()
{
    m_w = new MainWindow;
}

void TestPropertyPaste::init()
{
    m_floor = addActiveTestFloor(m_w);
    // Cleared after the floor is in place, so the step counts and the modified mark seen by a test
    // come from that test alone.
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

void TestPropertyPaste::cleanup()
{
    m_w->scene()->clearSelection();
    // The steps refer to elements that stand on the floor, so they are dropped before the floor is
    // removed.
    m_w->undoStack->clear();
    removeTestFloor(m_w, m_floor);
}

// Replaces the selection with the given items; an empty list just leaves nothing selected.
// setSelected ignores an item that is not selectable, which is why the tests call
// setSelectableMovable() on the elements they build by hand.
void TestPropertyPaste::select(const QList<QGraphicsItem*>& items)
{
    m_w->scene()->clearSelection();
    // The scene reports a selection change for each item selected, so the flag is up for the whole
    // loop and down again before any action is triggered. The clearing above happens with the flag
    // still down.
    m_w->selezionaTutto = true;
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    m_w->selezionaTutto = false;
}

void TestPropertyPaste::pasteBeforeAnyCopy()
{
    // A new window has copied nothing: no kind matches.
    auto* seg = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    seg->setSelectableMovable();
    select({seg});
    // Created before the action is triggered so that it can collect what the action says.
    MessageRecord record;
    m_w->ui->actionIncolla_propriet->trigger();
    // The whole list is compared, so a second message would fail the test as well as a wrong one.
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Non ci sono elementi selezionati validi")});
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modificato());
}

void TestPropertyPaste::copyNeedsOneElement_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("message");
    QTest::newRow("none") << 0 << QStringLiteral("Non c'è un elemento valido selezionato");
    QTest::newRow("two") << 2 << QStringLiteral("Deve esserci un solo elemento selezionato");
}

void TestPropertyPaste::copyNeedsOneElement()
{
    QFETCH(int, selected);
    QFETCH(QString, message);
    auto* a = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    auto* b = new CTipoSegRec(QLineF(0, 50, 100, 50), m_floor, m_w);
    a->setSelectableMovable();
    b->setSelectableMovable();
    // A colour of its own makes a wrongly accepted copy visible: the default segment would turn
    // red.
    a->setPen(QPen(Qt::red));
    // The row's number works as a yes or no here: 0 selects nothing, and 2 selects both segments.
    select(selected ? QList<QGraphicsItem*>{a, b} : QList<QGraphicsItem*>{});
    // The default segment receives the copied style, so its colour is read before the trigger and
    // must be the same after the refusal.
    const QColor before = m_w->defaultSegment()->pen().color();
    MessageRecord record;
    m_w->ui->actionCopia_propriet->trigger();
    QCOMPARE(record.texts(), QStringList{message});
    QCOMPARE(m_w->defaultSegment()->pen().color(), before);
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestPropertyPaste::segmentsAlternateExactly()
{
    auto* source = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_w);
    source->setSelectableMovable();
    // From here to the opacity, every property held in StatoSegmento is given a value, so the
    // comparison after the paste covers the whole style.
    source->setPen(QPen(QColor(200, 10, 10), 0));
    source->setTipoLineaIndex(2);
    source->setPenSpessore(3);
    source->setTerminatore1(freccie);
    source->setTerminatore2(cerchio);
    source->setTerminatoreSize(33);
    source->setExtraValue(7);
    source->setOpacity(0.4);
    QList<CTipoSegRec*> targets;
    for (int i = 0; i < 2; ++i) {
        auto* t = new CTipoSegRec(QLineF(0, 100 + 50 * i, 100, 100 + 50 * i), m_floor, m_w);
        t->setSelectableMovable();
        t->setPen(QPen(Qt::blue, 0));
        // Sizes 5 and 6 keep the two targets distinct. An undo that gave both the state of the
        // first would pass with equal targets, but here it fails on the second.
        t->setTerminatoreSize(5 + i);
        targets.append(t);
    }
    const StatoSegmento before0 = stato(targets[0]), before1 = stato(targets[1]);

    select({source});
    m_w->ui->actionCopia_propriet->trigger();
    select({targets[0], targets[1]});
    m_w->ui->actionIncolla_propriet->trigger();
    // Two targets were pasted onto, yet a single step is expected, so one undo takes back both.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Incolla proprietà"));
    QVERIFY(m_w->modificato());
    // Read from the source, not from a target: the paste must make each target equal to the
    // element copied.
    const StatoSegmento pasted = stato(source);
    QVERIFY(stato(targets[0]) == pasted);
    QVERIFY(stato(targets[1]) == pasted);
    // Repeated because a step may exchange old and new state each time it runs; a value lost or
    // swapped wrongly in one round shows up in the next.
    for (int round = 0; round < 3; ++round) {
        m_w->setModificato(false);
        m_w->undoStack->undo();
        QVERIFY(stato(targets[0]) == before0);
        QVERIFY(stato(targets[1]) == before1);
        // Lowered between undo and redo so that the check below proves the redo itself raises the
        // mark, not the undo before it.
        m_w->setModificato(false);
        m_w->undoStack->redo();
        QVERIFY(m_w->modificato());
        QVERIFY(stato(targets[0]) == pasted);
        QVERIFY(stato(targets[1]) == pasted);
    }
    // The window's copied kind stays the segment's.
    QCOMPARE(m_w->tipoCopiaProprieta(), int(CTipoSegRec::Type));
}

void TestPropertyPaste::openingUndoRestoresAllThePasteChanged()
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, QLineF(0, 0, 600, 0));
    wall->setSelectableMovable();
    // Both openings belong to the same wall, and the last number before the default opening is the
    // width: 80 for the source, 90 for the target.
    CTipoAperturaRec* source = wall->addOpeningNew(100, 80, m_w->defaultOpening());
    CTipoAperturaRec* target = wall->addOpeningNew(350, 90, m_w->defaultOpening());
    wall->updateOpening();
    source->setTipoPF(CTipoAperturaRec::kPFMazzObliq);
    source->setAltezza(222);
    source->setDavanzale(40);
    source->setSoglia(12);
    source->setColorItem(Qt::darkGreen);
    // Set away from full opacity, so an undo that merely reset the opacity to 1 would be caught.
    target->setOpacity(0.6);
    // The target's own values, read before the paste, are what the undo has to bring back.
    const double altezza = target->getAltezza(), davanzale = target->getDavanzale(),
                 soglia = target->getSoglia();
    const QColor colour = target->getColorItem();
    const int tipo = target->getTipoPF();

    select({source});
    m_w->ui->actionCopia_propriet->trigger();
    select({target});
    m_w->ui->actionIncolla_propriet->trigger();
    QCOMPARE(target->getAltezza(), 222.0);
    QCOMPARE(target->getDavanzale(), 40.0);
    // The test does not fix which opacity the paste gives; it notes the result and asks the redo
    // for the same.
    const qreal pastedOpacity = target->opacity();
    m_w->undoStack->undo();
    QCOMPARE(target->getTipoPF(), tipo);
    QCOMPARE(target->getAltezza(), altezza);
    QCOMPARE(target->getDavanzale(), davanzale);
    QCOMPARE(target->getSoglia(), soglia);
    QCOMPARE(target->getColorItem(), colour);
    QCOMPARE(target->opacity(), 0.6);
    // The target was created 90 wide and the source 80, so a width taken over from the source
    // would show here.
    QCOMPARE(target->larghezza(), 90.0);
    m_w->undoStack->redo();
    QCOMPARE(target->getAltezza(), 222.0);
    QCOMPARE(target->getSoglia(), 12.0);
    QCOMPARE(target->getColorItem(), QColor(Qt::darkGreen));
    QCOMPARE(target->opacity(), pastedOpacity);
    CTipoAperturaRec plainWindow(nullptr, m_w);
    m_w->defaultOpening()->clone(&plainWindow);
}

void TestPropertyPaste::textUndoRestoresItsRichText()
{
    auto* source = new CTipoTxtRec(m_w->defaultText(), m_floor);
    source->setMyDocument(m_w);
    source->setPlainText(QStringLiteral("Fonte"));
    source->setOpacity(0.5);
    source->setTextWidth(300);
    source->setSelectableMovable();
    auto* target = new CTipoTxtRec(m_w->defaultText(), m_floor);
    target->setMyDocument(m_w);
    // Bold and italic runs are there because a restore from plain text would keep the words and
    // lose the formatting; toHtml() carries both.
    target->setHtml(QStringLiteral("<b>Sala</b> <i>da pranzo</i>"));
    target->setPos(0, 200);
    target->setRotation(30);
    target->setSelectableMovable();
    const QString html = target->toHtml();

    select({source});
    m_w->ui->actionCopia_propriet->trigger();
    select({target});
    m_w->ui->actionIncolla_propriet->trigger();
    QCOMPARE(target->opacity(), 0.5);
    // Shows that the paste did alter the document, without which the comparison after the undo
    // would prove nothing.
    QVERIFY(target->toHtml() != html);
    m_w->undoStack->undo();
    QCOMPARE(target->toHtml(), html);
    QCOMPARE(target->rotation(), 30.0);
    QCOMPARE(target->opacity(), 1.0);
    m_w->undoStack->redo();
    QCOMPARE(target->opacity(), 0.5);
    QCOMPARE(target->textWidth(), 300.0);
    m_w->undoStack->undo();
    QCOMPARE(target->toHtml(), html);
    // In Qt a text width of -1 means no fixed width, which is how the target started; the paste
    // had set 300.
    QCOMPARE(target->textWidth(), -1.0);
    // The copy left opacity 0.5 and width 300 in the window's default text, from which the texts
    // of this test are built. Both go back to Qt's defaults for whatever uses it next.
    m_w->defaultText()->setOpacity(1);
    m_w->defaultText()->setTextWidth(-1);
}

void TestPropertyPaste::wallsOnlyInAMixedSelection()
{
    CTipoMurRec* source = addTestWall(m_floor, m_w, QLineF(0, 0, 400, 0));
    CTipoMurRec* target = addTestWall(m_floor, m_w, QLineF(0, 300, 400, 300));
    source->setSelectableMovable();
    target->setSelectableMovable();
    auto* seg = new CTipoSegRec(QLineF(0, 600, 100, 600), m_floor, m_w);
    seg->setSelectableMovable();
    // The segment is selected along with the wall but is not of the copied kind, so its colour
    // must survive the paste.
    const QColor segColour = seg->pen().color();
    source->setPen(QPen(Qt::magenta));
    target->setOpacity(0.3);
    select({source});
    m_w->ui->actionCopia_propriet->trigger();
    select({target, seg});
    m_w->ui->actionIncolla_propriet->trigger();
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(target->pen().color(), QColor(Qt::magenta));
    QCOMPARE(seg->pen().color(), segColour);
    m_w->undoStack->undo();
    QVERIFY(target->pen().color() != QColor(Qt::magenta));
    QCOMPARE(target->opacity(), 0.3);
    m_w->undoStack->redo();
    QCOMPARE(target->pen().color(), QColor(Qt::magenta));
    // The default wall outlives the test and took the magenta pen with the copy, so it is given a
    // black one again.
    m_w->defaultWall()->setPen(QPen(Qt::black));
}

void TestPropertyPaste::sectorsAfterACircleAreRefused()
{
    auto* circle = new CTipoEllisseRec(-40, -40, 80, 80, m_floor);
    circle->setMyDocument(m_w);
    circle->setSelectableMovable();
    // Same rectangle as the circle, so nothing but the kind of the element can explain the
    // refusal.
    auto* sector = new MyArcGraphicItem(QRectF(-40, -40, 80, 80), m_floor);
    sector->setMyDocument(m_w);
    sector->setSelectableMovable();
    select({circle});
    m_w->ui->actionCopia_propriet->trigger();
    select({sector});
    MessageRecord record;
    m_w->ui->actionIncolla_propriet->trigger();
    QCOMPARE(record.texts(), QStringList{QStringLiteral("Non ci sono elementi selezionati validi")});
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestPropertyPaste::polygonPasteKeepsItsFlags()
{
    auto* source = new CTipoSolSpezRec(m_floor, m_w);
    source->setPolygon(QPolygonF({{0, 0}, {100, 0}, {100, 100}}));
    source->setSelectableMovable();
    // The target has no code, so P1 on it can come from the paste alone, and an empty code after
    // the undo shows it was taken away again.
    source->setCodice(QStringLiteral("P1"));
    source->setOpacity(0.7);
    auto* target = new CTipoSolSpezRec(m_floor, m_w);
    target->setPolygon(QPolygonF({{200, 0}, {300, 0}, {300, 100}}));
    target->setSelectableMovable();
    // Set explicitly, so the flag checks after the paste and after the undo start from a known
    // state.
    target->setFlag(QGraphicsItem::ItemIsMovable, true);
    select({source});
    m_w->ui->actionCopia_propriet->trigger();
    select({target});
    m_w->ui->actionIncolla_propriet->trigger();
    QCOMPARE(target->codice(), QStringLiteral("P1"));
    QVERIFY(target->flags() & QGraphicsItem::ItemIsMovable);
    m_w->undoStack->undo();
    QCOMPARE(target->codice(), QString());
    QCOMPARE(target->opacity(), 1.0);
    QVERIFY(target->flags() & QGraphicsItem::ItemIsMovable);
}

// A paste onto a chain lays its measures out in the pasted style; its undo
// gives back the measures as the user left them, moved, typed into and
// recoloured, and the redo the pasted ones.
void TestPropertyPaste::dimensionUndoGivesBackEditedMeasures()
{
    // Three points give a chain of two measures: 80 and 120 for the source, 120 and 130 for the
    // target. The label count below relies on this.
    auto* source = new CTipoQuoteRec(QPolygonF({{0, 0}, {80, 0}, {200, 0}}), m_floor);
    auto* target = new CTipoQuoteRec(QPolygonF({{0, 300}, {120, 300}, {250, 300}}), m_floor);
    for (CTipoQuoteRec* d : {source, target}) {
        d->setMyDocument(m_w);
        d->setSelectableMovable();
        d->addLabels();
        d->addMarkers(d->marker());
        // Its markers drawn with its pen, as a chain drawn or read has them.
        d->setPenSpessore(d->spessore());
        d->updateMarkers();
    }
    // The font and the text distance are given to the source alone, so the paste has a new style
    // to lay the target's measures out in.
    source->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 15));
    source->setDistanzaTesto(14);
    const QList<LabelGraphics*> labels = target->misure();
    QCOMPARE(labels.size(), 2);
    // The edits are split over two labels: the first is moved by 7 and -12, the second gets its
    // own text and colour. An undo that rebuilt the labels from the points would lose all three.
    labels.at(0)->setPos(labels.at(0)->pos() + QPointF(7, -12));
    labels.at(1)->setPlainText(QStringLiteral("circa 1 m"));
    labels.at(1)->setDefaultTextColor(QColor(180, 20, 40));
    select({source});
    m_w->ui->actionCopia_propriet->trigger();
    select({target});
    // Taken after the edits and just before the paste. Comparing whole records covers the labels
    // together with the rest of the chain, without a check for each property.
    const QByteArray before = elementRecord(target);
    m_w->ui->actionIncolla_propriet->trigger();
    QCOMPARE(m_w->undoStack->count(), 1);
    const QByteArray pasted = elementRecord(target);
    // Guards the rounds below, which would pass trivially if the paste had no effect.
    QVERIFY(pasted != before);
    for (int round = 0; round < 2; ++round) {
        m_w->undoStack->undo();
        QCOMPARE(elementRecord(target), before);
        m_w->undoStack->redo();
        QCOMPARE(elementRecord(target), pasted);
    }
}

void TestPropertyPaste::everyKindGivesBackItsPen_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("segment") << TYPE_SEGMENTI;
    QTest::newRow("arc") << TYPE_ARC;
    QTest::newRow("circle") << TYPE_CIRCLE;
    QTest::newRow("sector") << TYPE_SECTOR;
    QTest::newRow("rectangle") << TYPE_RECT;
    QTest::newRow("polygon") << TYPE_POLYGON;
    QTest::newRow("stairs") << TYPE_STAIRS;
    QTest::newRow("mesh") << TYPE_MESH;
    QTest::newRow("dimension") << TYPE_DIMENSION;
    QTest::newRow("point") << TYPE_PUNTO;
    QTest::newRow("light") << TYPE_LIGHT;
    QTest::newRow("wall") << TYPE_WALL;
}

void TestPropertyPaste::everyKindGivesBackItsPen()
{
    QFETCH(int, kind);
    QGraphicsItem* source = elementoDelGenere(kind, m_floor, m_w, 0);
    QGraphicsItem* target = elementoDelGenere(kind, m_floor, m_w, 500);
    // The helper returns a pointer by kind; the check stops the test before a null one is used.
    QVERIFY(source && target);
    // Red for the source and blue for the target, so the pen alone tells which state the target is
    // in.
    setPennaPerClasse(source, QPen(QColor(180, 20, 20), 0));
    setPennaPerClasse(target, QPen(QColor(20, 20, 180), 0));
    // A light's paste carries no pen: something it carries differs.
    if (auto* light = qgraphicsitem_cast<CTipoLuceRec*>(source))
        light->setIntensity(light->intensity() / 2);
    select({source});
    m_w->ui->actionCopia_propriet->trigger();
    QCOMPARE(m_w->tipoCopiaProprieta(), source->type());
    select({target});
    m_w->ui->actionIncolla_propriet->trigger();
    // A paste that changes nothing adds no step, so this also confirms that source and target
    // differed in something the paste carries.
    QCOMPARE(m_w->undoStack->count(), 1);
    // What the kind's own copy carries is its own; a light's keeps no pen.
    const QColor pasted = pennaPerClasse(target).color();
    // For a light the colour seen after the paste is just noted, and the redo must reproduce it.
    if (kind != TYPE_LIGHT)
        QCOMPARE(pasted, QColor(180, 20, 20));
    for (int round = 0; round < 2; ++round) {
        m_w->undoStack->undo();
        QCOMPARE(pennaPerClasse(target).color(), QColor(20, 20, 180));
        m_w->undoStack->redo();
        QCOMPARE(pennaPerClasse(target).color(), pasted);
    }
    // Undo and redo leave the copied style where it was.
    QCOMPARE(m_w->tipoCopiaProprieta(), source->type());
}

void TestPropertyPaste::pasteThatChangesNothing_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("arc") << TYPE_ARC;
    QTest::newRow("wall") << TYPE_WALL;
    QTest::newRow("light") << TYPE_LIGHT;
}

// A paste onto elements that already have the copied style changes
// nothing: no step, no modified mark, and the status bar says why.
void TestPropertyPaste::pasteThatChangesNothing()
{
    QFETCH(int, kind);
    // Source and target come from the same helper and are not restyled, so they already share one
    // style.
    QGraphicsItem* source = elementoDelGenere(kind, m_floor, m_w, 0);
    QGraphicsItem* target = elementoDelGenere(kind, m_floor, m_w, 500);
    QVERIFY(source && target);
    select({source});
    m_w->ui->actionCopia_propriet->trigger();
    select({target});
    // Lowered after the elements are built and the copy is done, so only the paste could raise it.
    m_w->setModificato(false);
    // The rows expect the same text, so a message left from the previous row would let this one
    // pass without the paste saying anything.
    m_w->statusBar()->clearMessage();
    m_w->ui->actionIncolla_propriet->trigger();
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_w->modificato());
    QCOMPARE(m_w->statusBar()->currentMessage(),
             QStringLiteral("Gli elementi selezionati hanno già le proprietà copiate"));
}

// Supplies a main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestPropertyPaste)
#include "tst_propertypaste.moc"
