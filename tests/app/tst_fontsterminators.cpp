// The font setter of texts and labels and the terminator setters of
// segments, with their undo step.
#include <QGraphicsTextItem>
#include <QUndoStack>

#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "scene/tabellaproprieta.h"

// Lets the enum travel in a QVariant, which the MarkerType columns and QFETCH below depend on. It
// must stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(MarkerType)

namespace {

// The marker children of a segment as (end index, kind, position) rows.
struct MarkerRow
{
    // 0 is the segment's first point, 1 its second.
    int index;
    int kind;
    QPointF pos;
    // Needed to compare whole lists with QCOMPARE. The positions go through QPointF's own
    // comparison, which allows for rounding.
    bool operator==(const MarkerRow& o) const { return index == o.index && kind == o.kind && pos == o.pos; }
};

QList<MarkerRow> markersOf(CTipoSegRec* seg)
{
    QList<MarkerRow> rows;
    const QList<QGraphicsItem*> children = seg->childItems();
    for (QGraphicsItem* child : children) {
        // A segment can have children of other kinds. This test is what makes the static_cast
        // below valid, so it has to come first.
        if (child->type() != QGraphicsItem::UserType + TYPE_MARKER)
            continue;
        auto* m = static_cast<MyMarkerGraphicItem*>(child);
        rows.append({m->index(), int(m->markerType()), m->pos()});
    }
    // The order of the children depends on when each was added, and a rebuild may change it.
    // Sorting by end lets the tests write their expected lists as end 0, then end 1.
    std::sort(rows.begin(), rows.end(),
              [](const MarkerRow& a, const MarkerRow& b) { return a.index < b.index; });
    return rows;
}

// Both kinds are set before addMarkers(), as setting a kind on the element does not by itself give
// it marker children. The segment is built on the current layer and isn't added to the scene by
// hand.
CTipoSegRec* segmentOn(MainWindow& w, const QLineF& line, MarkerType t1, MarkerType t2)
{
    auto* seg = new CTipoSegRec(line, w.currentLayer(), &w);
    seg->setTerminatore1(t1);
    seg->setTerminatore2(t2);
    seg->addMarkers();
    return seg;
}

} // namespace

// Most of these tests call TabellaProprieta::dai() on one item and check its answer, true when the
// item took the value and false when it has no such property. The two updateTerminatore tests go
// through the scene instead, where selection, undo and the default segment come into play.
class TestFontsTerminators : public QObject
{
    Q_OBJECT

private slots:
    void fontKeepsStyle_data();
    void fontKeepsStyle();
    void fontOfPlainTextItemIsTakenWhole();
    void fontLeavesOtherItems();
    void terminatorRebuildsMarkers_data();
    void terminatorRebuildsMarkers();
    void terminatorLeavesOtherItems();
    void updateTerminatoreIsOneStepOverSegments();
    void updateTerminatoreWithoutSegmentsSetsDefault();
};

void TestFontsTerminators::fontKeepsStyle_data()
{
    QTest::addColumn<bool>("label");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");
    // Only bold or not bold outlives the change of font, so the weight expected is Bold or Normal
    // whatever finer weight the text had: Black gives Bold, while Light and Medium give Normal.
    QTest::addColumn<int>("expectedWeight");

    QTest::newRow("bold italic text") << false << int(QFont::Bold) << true << false << int(QFont::Bold);
    QTest::newRow("black text comes back bold")
        << false << int(QFont::Black) << false << true << int(QFont::Bold);
    QTest::newRow("light text comes back normal")
        << false << int(QFont::Light) << false << false << int(QFont::Normal);
    QTest::newRow("medium is not bold") << false << int(QFont::Medium) << true << true << int(QFont::Normal);
    QTest::newRow("label like a text") << true << int(QFont::Bold) << true << true << int(QFont::Bold);
}

void TestFontsTerminators::fontKeepsStyle()
{
    QFETCH(bool, label);
    QFETCH(int, weight);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    QFETCH(int, expectedWeight);

    MainWindow w;
    CTipoTxtRec* text = label ? new LabelGraphics(w.currentLayer()) : new CTipoTxtRec(w.currentLayer(), &w);
    // Part of the text is formatted on its own, so the checks at the end can tell that setting a
    // font removes such formatting.
    text->setHtml(QStringLiteral("<b>rich</b> text"));
    QFont current(QStringLiteral("Serif"), 9);
    current.setWeight(weight);
    current.setItalic(italic);
    current.setUnderline(underline);
    // A stretch other than the default, so finding it afterwards proves it was carried over from
    // the current font.
    current.setStretch(QFont::Condensed);
    text->setFont(current);

    QFont wanted(QStringLiteral("Monospace"), 23);
    // The requested font contradicts the current one in slant and weight. A setter that took it
    // whole would fail below: in the first row, bold italic Serif 9 must become bold italic
    // Monospace 23, not thin and upright.
    wanted.setItalic(!italic);
    wanted.setWeight(QFont::Thin);
    QVERIFY(TabellaProprieta::dai(Proprieta::Font, &w, text, wanted));

    const QFont f = text->font();
    QCOMPARE(f.family(), QStringLiteral("Monospace"));
    QCOMPARE(f.pointSizeF(), 23.0);
    QCOMPARE(f.weight(), expectedWeight);
    QCOMPARE(f.italic(), italic);
    QCOMPARE(f.underline(), underline);
    QCOMPARE(f.stretch(), int(QFont::Condensed));
    // The rich formatting went: the plain text stays.
    QCOMPARE(text->toPlainText(), QStringLiteral("rich text"));
    // toHtml() writes a piece of text with its own character format as a span, so none may be
    // left.
    QVERIFY(!text->toHtml().contains(QStringLiteral("<span")));
}

void TestFontsTerminators::fontOfPlainTextItemIsTakenWhole()
{
    MainWindow w;
    auto* item = new QGraphicsTextItem(QStringLiteral("x"));
    w.scene()->addItem(item);
    QFont wanted(QStringLiteral("Monospace"), 17);
    // Light must come back as Light here. The same weight on a text element turns into Normal,
    // which is the difference between the two cases.
    wanted.setWeight(QFont::Light);
    QVERIFY(TabellaProprieta::dai(Proprieta::Font, &w, item, wanted));
    QCOMPARE(item->font(), wanted);
}

void TestFontsTerminators::fontLeavesOtherItems()
{
    MainWindow w;
    CTipoSegRec* seg = segmentOn(w, QLineF(0, 0, 10, 0), nessuno, nessuno);
    QVERIFY(!TabellaProprieta::dai(Proprieta::Font, &w, seg, QFont(QStringLiteral("Monospace"))));
    // The cast gives the null pointer the item type the setter expects. A null item must be
    // answered with false, like an item without a font.
    QVERIFY(!TabellaProprieta::dai(Proprieta::Font, &w, static_cast<QGraphicsItem*>(nullptr), QFont()));
}

void TestFontsTerminators::terminatorRebuildsMarkers_data()
{
    QTest::addColumn<MarkerType>("t1");
    QTest::addColumn<MarkerType>("t2");
    QTest::addColumn<int>("index");
    QTest::addColumn<MarkerType>("marker");
    QTest::addColumn<QList<int>>("kinds"); // kind at end 0 and 1, -1 for none

    // Clearing one end must not lose the marker at the other: the triangle at end 0 has to be
    // there after the change.
    QTest::newRow("second to none keeps first")
        << triangolo << cerchio << 1 << nessuno << QList<int>{triangolo, -1};
    QTest::newRow("first to none keeps second")
        << triangolo << cerchio << 0 << nessuno << QList<int>{-1, cerchio};
    QTest::newRow("first changes kind")
        << triangolo << cerchio << 0 << quadrato << QList<int>{quadrato, cerchio};
    // The index is turned into a property by the test itself, where 0 picks Terminatore1 and any
    // other value, such as 7, picks Terminatore2.
    QTest::newRow("any index but 0 is the end") << nessuno << nessuno << 7 << croce << QList<int>{-1, croce};
    QTest::newRow("both none") << nessuno << triangolo << 1 << nessuno << QList<int>{-1, -1};
}

void TestFontsTerminators::terminatorRebuildsMarkers()
{
    QFETCH(MarkerType, t1);
    QFETCH(MarkerType, t2);
    QFETCH(int, index);
    QFETCH(MarkerType, marker);
    QFETCH(QList<int>, kinds);

    MainWindow w;
    // The ends differ in both coordinates, so a marker placed at the wrong one shows in the
    // comparison.
    const QLineF line(5, 5, 80, 40);
    CTipoSegRec* seg = segmentOn(w, line, t1, t2);
    QVERIFY(TabellaProprieta::dai(index == 0 ? Proprieta::Terminatore1 : Proprieta::Terminatore2, &w, seg, marker));

    QList<MarkerRow> expected;
    // Builds the list in the order markersOf() sorts to, leaving out an end marked -1. For the row
    // "second to none keeps first" that is a single entry: end 0, triangolo, at (5, 5).
    for (int end = 0; end < 2; ++end) {
        if (kinds[end] >= 0)
            expected.append({end, kinds[end], end == 0 ? line.p1() : line.p2()});
    }
    QCOMPARE(markersOf(seg), expected);
    // The table writes -1 for no marker, while the getter answers nessuno, so the two are matched
    // here.
    QCOMPARE(int(seg->getTerminatore1()), kinds[0] < 0 ? int(nessuno) : kinds[0]);
    QCOMPARE(int(seg->getTerminatore2()), kinds[1] < 0 ? int(nessuno) : kinds[1]);
}

void TestFontsTerminators::terminatorLeavesOtherItems()
{
    MainWindow w;
    auto* text = new CTipoTxtRec(w.currentLayer(), &w);
    QVERIFY(!TabellaProprieta::dai(Proprieta::Terminatore1, &w, text, croce));
    QVERIFY(!TabellaProprieta::dai(Proprieta::Terminatore1, &w, static_cast<QGraphicsItem*>(nullptr), croce));
}

void TestFontsTerminators::updateTerminatoreIsOneStepOverSegments()
{
    MainWindow w;
    // The first segment has markers at both ends, the second only at its far end, and the wall is
    // no segment at all: a mixed selection in which one kind of item must be passed over.
    CTipoSegRec* a = segmentOn(w, QLineF(0, 0, 50, 0), triangolo, cerchio);
    CTipoSegRec* b = segmentOn(w, QLineF(0, 20, 50, 20), nessuno, quadrato);
    auto* wall = new CTipoMurRec(w.currentLayer(), &w);
    wall->setLine(0, 60, 100, 60);
    w.selezionaTutto = true;
    // A braced list in a range-for needs a single element type, hence the casts to the common
    // base.
    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(a), static_cast<QGraphicsItem*>(b),
                                static_cast<QGraphicsItem*>(wall)}) {
        // Qt ignores setSelected(true) on an item that lacks this flag.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    w.selezionaTutto = false;
    // If the wall had not been selected, the test would say nothing about selections that hold
    // other elements.
    QVERIFY(wall->isSelected());
    const MarkerType defaultBefore = w.defaultSegment()->getTerminatore2();
    // Emptied after the setup, so the count of 1 below belongs to the property change.
    w.undoStack->clear();

    // The condition is constant and false, so the property applied is Terminatore2, the far end.
    QVERIFY(
        w.scene()->applicaProprieta(1 == 0 ? Proprieta::Terminatore1 : Proprieta::Terminatore2, int(croce)));
    QCOMPARE(w.undoStack->count(), 1);
    QCOMPARE(w.undoStack->undoText(), QStringLiteral("Tipo terminatore"));
    QVERIFY(w.isWindowModified());
    QCOMPARE(a->getTerminatore2(), croce);
    QCOMPARE(b->getTerminatore2(), croce);
    // The outer parentheses keep the commas of the braced list from being read as separate macro
    // arguments. The near end had no marker and must not gain one.
    QCOMPARE(markersOf(b), (QList<MarkerRow>{{1, croce, QPointF(50, 20)}}));
    // With segments selected the value goes to them, and the default for new segments stays as it
    // was.
    QCOMPARE(w.defaultSegment()->getTerminatore2(), defaultBefore);

    w.undoStack->undo();
    QCOMPARE(a->getTerminatore1(), triangolo);
    QCOMPARE(a->getTerminatore2(), cerchio);
    QCOMPARE(b->getTerminatore2(), quadrato);
    // The markers are compared as well as the kinds, because undo has to bring back the drawn
    // children and not just the stored values.
    QCOMPARE(markersOf(a), (QList<MarkerRow>{{0, triangolo, QPointF(0, 0)}, {1, cerchio, QPointF(50, 0)}}));
    QCOMPARE(markersOf(b), (QList<MarkerRow>{{1, quadrato, QPointF(50, 20)}}));
}

void TestFontsTerminators::updateTerminatoreWithoutSegmentsSetsDefault()
{
    MainWindow w;
    CTipoSegRec* def = w.defaultSegment();
    // A starting kind other than the one applied, so the check below can't pass by chance.
    def->setTerminatore1(cerchio);
    w.undoStack->clear();
    w.scene()->clearSelection();

    // The constant condition picks Terminatore1. The call must answer true although no drawn item
    // changed, since the default segment took the value.
    QVERIFY(w.scene()->applicaProprieta(0 == 0 ? Proprieta::Terminatore1 : Proprieta::Terminatore2,
                                        int(freccie)));
    QCOMPARE(def->getTerminatore1(), freccie);
    // A setting of the tool for the next segment: no step.
    QCOMPARE(w.undoStack->count(), 0);
    // The prototype keeps only the kind: it is never shown.
    QVERIFY(markersOf(def).isEmpty());
}

VELTOCAD_TEST_MAIN(TestFontsTerminators)
#include "tst_fontsterminators.moc"
