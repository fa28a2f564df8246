/*
 * Exercises a drawing's text label through its defaults, copying, record, painting and selection.
 * The label is hung from an Owner, which supplies just the element kind the label behaves by, or
 * from a real dimension, and render() turns its painting into an image to compare. Several tests
 * rest on a label being able to put off building its text document: one label is left waiting,
 * another is built on purpose, and the two must agree in bounds, text and pixels. One window
 * serves the whole run while init() lays a new floor for each test, so cleanup() has to put back
 * whatever a test changed on the window.
 */
#include "elements/labelgraphics.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "scene/scene.h"
#include "documentoprova.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// A stand-in owner element of the given kind.
class Owner : public QGraphicsRectItem, public CTipiElementi
{
public:
    // The code must be one of the TYPE_ values. It is all that tells one Owner from another, so a
    // label made under it takes it for a segment, an opening or a dimension.
    explicit Owner(int code, QGraphicsItem* parent = nullptr)
        : QGraphicsRectItem(parent)
        , m_code(code)
    {
    }
    // Item types of an application start at UserType in Qt, so the code is added to it. A label
    // that asks its parent's type gets the same answer a real element of that kind would give.
    int type() const override { return QGraphicsItem::UserType + m_code; }
    int m_code;
};

// Paints the label alone on a transparent image, its item origin at (10, 10).
QImage render(LabelGraphics* label)
{
    // The size bounds what a test can see: with the origin moved to (10, 10), whatever a label
    // paints beyond x = 190 or y = 50 of its own coordinates is cut off. The margin of 10 on the
    // left and top keeps strokes just outside the origin in the picture.
    QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Without this fill neither blank() nor a comparison of
    // two images would mean anything.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.translate(10, 10);
    QStyleOptionGraphicsItem option;
    // The label is painted with no view to work out what is exposed, so its whole bounds are given
    // as needing paint.
    option.exposedRect = label->boundingRect();
    label->paint(&painter, &option, nullptr);
    painter.end();
    return image;
}

// Only alpha is looked at, so even a pixel painted very faintly makes the image not blank, while
// its colour plays no part.
bool blank(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
        }
    }
    return true;
}

// Looks for white at full opacity only. An edge pixel blended with the transparent ground has a
// lower alpha and does not count, so one match means a solid white area was laid down.
bool hasWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgba(255, 255, 255, 255))
                return true;
        }
    }
    return false;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row as well as each plain test, so rows do
// not see each other's floor or window settings.
class TestLabelGraphics : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void defaults_data();
    void defaults();
    void copyConstructor();
    void newLabelWaitsWithItsBounds_data();
    void newLabelWaitsWithItsBounds();
    void recordDropsFormats();
    void segmentLabelPaintsOnlyWhenShown_data();
    void segmentLabelPaintsOnlyWhenShown();
    void openingBackground();
    void readLabelPaintsAsItsDocument_data();
    void readLabelPaintsAsItsDocument();
    void textGivenWhileWaitingPaintsAsItsDocument_data();
    void textGivenWhileWaitingPaintsAsItsDocument();
    void openingMeasureUnderAPixelShowsNothing();
    void dimensionLabelSelection();
    void dimensionLookPaintsAsItsLabel_data();
    void dimensionLookPaintsAsItsLabel();
    void refusedWhileZoomingByWindow();
    void doubleClickDoesNotEdit();

private:
    // Made once and kept for the whole run. A test that sets one more of its fields must also have
    // cleanup() restore it, or later tests would depend on the order they run in.
    Documento* m_window = nullptr;
    // Valid from init() to cleanup(). Owners and labels made with new are parented under it,
    // directly or through their owner, which is why the tests do not delete them.
    CTipoLucRec* m_floor = nullptr;
};

void TestLabelGraphics::initTestCase()
{
    m_window = new DocumentoProva;
}

void TestLabelGraphics::cleanupTestCase()
{
    delete m_window;
}

void TestLabelGraphics::init()
{
    m_floor = addTestFloor(m_window);
}

void TestLabelGraphics::cleanup()
{
    removeTestFloor(m_window, m_floor);
    m_window->selezionaTutto = false;
    m_window->scene()->sceneMode = kNoMode;
    // The selection may still list labels of the floor just removed; emptied here, it cannot carry
    // them into the next test, where dimensionLabelSelection() counts its entries.
    m_window->m_list_currentSelection.clear();
    m_window->m_statoSelezione = kNessuna;
    // Contextual information is on between tests. The rows of segmentLabelPaintsOnlyWhenShown()
    // that turn it off would otherwise hide the selected labels of later tests.
    m_window->gPOE.informazioniContastuali = true;
    m_window->insidePicture = false;
}

void TestLabelGraphics::defaults_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<bool>("buttons");
    QTest::newRow("segment") << TYPE_SEGMENTI << false;
    // A dimension's label is the one of these three that takes mouse buttons.
    QTest::newRow("dimension") << TYPE_DIMENSION << true;
    QTest::newRow("opening") << TYPE_OPENING << false;
}

void TestLabelGraphics::defaults()
{
    QFETCH(int, owner);
    QFETCH(bool, buttons);
    auto* parent = new Owner(owner, m_floor);
    auto* label = new LabelGraphics(parent);
    QCOMPARE(label->type(), 65541);
    // QCOMPARE needs both sides of one type, so the Owner pointer is cast to the item pointer
    // parentItem() returns.
    QCOMPARE(label->parentItem(), static_cast<QGraphicsItem*>(parent));
    QVERIFY(!(label->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(label->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(!(label->flags() & QGraphicsItem::ItemIsFocusable));
    QVERIFY(!(label->flags() & QGraphicsItem::ItemIgnoresTransformations));
    // Without this flag Qt does not report position changes to the item's itemChange().
    QVERIFY(label->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    // An item that accepts no button gets no press, so clicks on a segment's or an opening's
    // measure go on to what lies under it.
    QCOMPARE(label->acceptedMouseButtons() != Qt::NoButton, buttons);
    QCOMPARE(label->defaultTextColor(), QColor(Qt::blue));
    QCOMPARE(label->font().family(), QStringLiteral("Helvetica [Cronyx]"));
    QCOMPARE(label->font().pointSize(), 12);
    QCOMPARE(label->document()->documentMargin(), 2.0);
    QVERIFY(label->toolTip().isEmpty());
    QCOMPARE(label->index(), 0);
}

void TestLabelGraphics::newLabelWaitsWithItsBounds_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<qreal>("margin");
    QTest::addColumn<qreal>("width");
    // A text width of -1 means no fixed width, so the bounds follow the text; the framed row sets
    // 120 instead, and bounds worked out without a document must then take that width into
    // account.
    QTest::newRow("as made") << QFont(QStringLiteral("Helvetica [Cronyx]"), 12) << qreal(2) << qreal(-1);
    QTest::newRow("large, no margin") << QFont(QStringLiteral("Sans Serif"), 40) << qreal(0) << qreal(-1);
    QTest::newRow("framed") << QFont(QStringLiteral("Sans Serif"), 9) << qreal(4) << qreal(120);
}

// A label just made under an element in a scene a view shows, given its
// font, margin and width before its text (as an opening's measures are):
// its bounds are those its document gives once built, and nothing builds
// the document until its text comes.
void TestLabelGraphics::newLabelWaitsWithItsBounds()
{
    QFETCH(QFont, font);
    QFETCH(qreal, margin);
    QFETCH(qreal, width);
    QGraphicsView view(m_window->scene());
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    auto* parent = new Owner(TYPE_SEGMENTI, m_floor);
    auto* label = new LabelGraphics(parent);
    label->setFont(font);
    label->setMargineDocumento(margin);
    label->setTextWidth(width);
    // Gives the shown view its chance to paint and to ask for bounds. If either built the
    // document, the next line would fail.
    QCoreApplication::processEvents();
    QVERIFY(!label->documentoCostruito());
    // Taken while no document exists, and the check after it shows that asking for the bounds does
    // not build one. Only then does document() force the building, so that the two rectangles come
    // from different sources.
    const QRectF waiting = label->boundingRect();
    QVERIFY(!label->documentoCostruito());
    label->document();
    QVERIFY(label->documentoCostruito());
    QCOMPARE(label->boundingRect(), waiting);
}

void TestLabelGraphics::copyConstructor()
{
    auto* parent = new Owner(TYPE_ARC, m_floor);
    auto* label = new LabelGraphics(parent);
    // Bold on purpose: the copy must keep the characters and lose the format, while font, index,
    // colour and the selectable flag go over with it.
    label->setHtml(QStringLiteral("<b>r = 25</b>"));
    label->setFont(QFont(QStringLiteral("Courier"), 8));
    label->setIndex(1);
    label->setColorItem(Qt::darkMagenta);
    label->setFlag(QGraphicsItem::ItemIsSelectable);

    auto* copy = new LabelGraphics(label, parent);
    QCOMPARE(copy->toPlainText(), QStringLiteral("r = 25"));
    QVERIFY(!copy->toHtml().contains(QStringLiteral("font-weight:600")));
    QCOMPARE(copy->font().family(), QStringLiteral("Courier"));
    QCOMPARE(copy->index(), 1);
    QCOMPARE(copy->getColorItem(), QColor(Qt::darkMagenta));
    QVERIFY(copy->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(!(copy->flags() & QGraphicsItem::ItemIsFocusable));
    // The mouse buttons still follow the owner's kind, an arc here, although the copy is
    // selectable.
    QCOMPARE(copy->acceptedMouseButtons(), Qt::NoButton);
    QVERIFY(copy->toolTip().isEmpty());
}

void TestLabelGraphics::recordDropsFormats()
{
    auto* parent = new Owner(TYPE_STAIRS, m_floor);
    auto* label = new LabelGraphics(parent);
    label->setHtml(QStringLiteral("<i>alzata</i> 17"));
    // The scale is a value the record does not bring back: the label read from it stands at 1.0,
    // not 3, while the index of 2 survives.
    label->setScale(3);
    label->setIndex(2);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        label->copia(out);
    }
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    // copia() writes the item type ahead of the body, and deserialize() starts at the body. The
    // word has to be taken off the stream first, or every field after it would be read from the
    // wrong place.
    qint32 typeWord = 0;
    in >> typeWord;
    QCOMPARE(typeWord, qint32(65541));
    auto* back = new LabelGraphics(parent);
    back->deserialize(in);
    // The reader must use up exactly what was written. Bytes left over would be taken for the
    // start of the next thing in a longer stream.
    QVERIFY(in.atEnd());
    QCOMPARE(back->toPlainText(), QStringLiteral("alzata 17"));
    QTextCursor c(back->document());
    // A cursor's charFormat() describes the character before it, so one step forward makes it that
    // of the first letter, which was italic in the source.
    c.movePosition(QTextCursor::NextCharacter);
    QVERIFY(!c.charFormat().fontItalic());
    QCOMPARE(back->scale(), 1.0);
    QCOMPARE(back->index(), 2);
}

void TestLabelGraphics::segmentLabelPaintsOnlyWhenShown_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("tracing");
    QTest::addColumn<bool>("contextual");
    QTest::addColumn<bool>("mixed");
    QTest::addColumn<bool>("painted");
    // Across these rows the label paints when its owner is being traced, whatever the information
    // setting, or when it is selected with the information on and the selection not mixed.
    QTest::newRow("idle") << false << false << true << false << false;
    QTest::newRow("selected") << true << false << true << false << true;
    QTest::newRow("tracing") << false << true << true << false << true;
    QTest::newRow("selected, information off") << true << false << false << false << false;
    QTest::newRow("tracing, information off") << false << true << false << false << true;
    QTest::newRow("selected in a mixed selection") << true << false << true << true << false;
}

void TestLabelGraphics::segmentLabelPaintsOnlyWhenShown()
{
    QFETCH(bool, selected);
    QFETCH(bool, tracing);
    QFETCH(bool, contextual);
    QFETCH(bool, mixed);
    QFETCH(bool, painted);
    auto* parent = new Owner(TYPE_SEGMENTI, m_floor);
    parent->setMyDocument(m_window);
    parent->setFlag(QGraphicsItem::ItemIsSelectable);
    parent->setSelected(selected);
    parent->setIsTracing(tracing);
    m_window->gPOE.informazioniContastuali = contextual;
    // The selection state is set by hand because Owner, being a plain rectangle item, has no
    // itemChange() of its own to update it when selected.
    m_window->m_statoSelezione = mixed ? kMista : kSegmento;
    auto* label = new LabelGraphics(parent);
    label->setMyDocument(m_window);
    label->setPlainText(QStringLiteral("L = 250"));
    // The label counts as visible in every row. What hides the measure is paint() drawing nothing,
    // so isVisible() cannot be used to tell whether it shows.
    QVERIFY(label->isVisible());
    QCOMPARE(!blank(render(label)), painted);

    // Never while the window makes a picture of the drawing.
    m_window->insidePicture = true;
    QVERIFY(blank(render(label)));
}

void TestLabelGraphics::openingBackground()
{
    auto* opening = new Owner(TYPE_OPENING, m_floor);
    opening->setSfondoOpaco(true);
    auto* label = new LabelGraphics(opening);
    // With black text any solid white pixel must come from the background, which is what lets
    // hasWhite() tell the two cases apart.
    label->setDefaultTextColor(Qt::black);
    // An opaque background alone paints nothing while the label has no text, so an empty measure
    // leaves no white patch.
    QVERIFY(blank(render(label)));
    label->setPlainText(QStringLiteral("80x210"));
    QVERIFY(hasWhite(render(label)));
    opening->setSfondoOpaco(false);
    QVERIFY(!hasWhite(render(label)));
}

void TestLabelGraphics::textGivenWhileWaitingPaintsAsItsDocument_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("waits");
    QTest::newRow("a length") << QStringLiteral("123,45") << true;
    QTest::newRow("two lines") << QStringLiteral("80x210\n1,25 m²") << true;
    QTest::newRow("an empty line between") << QStringLiteral("a\n\nb") << true;
    QTest::newRow("marks of the markup") << QStringLiteral("<a & \"b\">") << true;
    // An empty text keeps waiting too, but its label paints nothing and its record is written from
    // the document, so the test treats it apart twice.
    QTest::newRow("empty") << QString() << true;
    // Read back as other characters: the document is built.
    QTest::newRow("no-break space") << QStringLiteral("1\u00a0m") << false;
}

// A segment's label, made and given its text as a segment gives it: it
// keeps waiting for its document where a read one would, with the bounds,
// the pixels, the text and the record the built document gives.
void TestLabelGraphics::textGivenWhileWaitingPaintsAsItsDocument()
{
    QFETCH(QString, text);
    QFETCH(bool, waits);
    // Selected, so that its measure shows.
    auto* parent = new Owner(TYPE_SEGMENTI, m_floor);
    parent->setMyDocument(m_window);
    parent->setFlag(QGraphicsItem::ItemIsSelectable);
    parent->setSelected(true);
    m_window->gPOE.informazioniContastuali = true;
    m_window->m_statoSelezione = kSegmento;
    // Makes two labels alike but for the moment of building. With build set, the document exists
    // before any text comes, so the text goes through it from the start.
    auto make = [&](bool build) {
        auto* label = new LabelGraphics(parent);
        label->setMyDocument(m_window);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(10.5);
        label->setFont(f);
        label->setDefaultTextColor(QColor(10, 40, 150));
        if (build)
            label->costruisciDocumento();
        // A first text is given and replaced at once, as happens when a length changes. The second
        // must take the whole place of the first, whether it waits or sits in a document.
        label->setPlainText(QStringLiteral("99"));
        label->setPlainText(text);
        return label;
    };
    LabelGraphics* pending = make(false);
    LabelGraphics* built = make(true);
    // Looked at before the bounds, text, pixels and record are asked for, since any of those could
    // build the document and hide that setting the text had already done so.
    QCOMPARE(pending->documentoCostruito(), !waits);
    QCOMPARE(pending->boundingRect(), built->boundingRect());
    QCOMPARE(pending->toPlainText(), built->toPlainText());
    const QImage shown = render(pending);
    QCOMPARE(blank(shown), text.isEmpty());
    QCOMPARE(shown, render(built));
    // Writes the body alone, with no item type in front, so the two byte arrays differ only if the
    // labels' own data do.
    auto record = [](LabelGraphics* label) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        label->serialize(out);
        return bytes;
    };
    QCOMPARE(record(pending), record(built));
    // Painted and written, a text still waits; an empty one is written
    // from its document, as a new label always was.
    if (!text.isEmpty())
        QCOMPARE(pending->documentoCostruito(), !waits);
}

void TestLabelGraphics::readLabelPaintsAsItsDocument_data()
{
    QTest::addColumn<int>("owner");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<bool>("withoutDocument");
    const QString measure = QStringLiteral("80x210");
    QTest::newRow("door measure") << int(TYPE_OPENING) << QStringLiteral("Helvetica [Cronyx]") << 12.0 << QString()
                                  << measure << false << true;
    QTest::newRow("on an opaque background")
        << int(TYPE_OPENING) << QStringLiteral("DejaVu Sans") << 9.5 << QString() << QStringLiteral("1,25 m²")
        << true << true;
    QTest::newRow("dimension") << int(TYPE_DIMENSION) << QStringLiteral("DejaVu Serif") << 14.0 << QString()
                               << QStringLiteral("120.0") << false << true;
    // Formatted text cannot be painted as plain text, so this is the row where the document has to
    // be built in the end.
    QTest::newRow("rich record") << int(TYPE_OPENING) << QStringLiteral("DejaVu Sans") << 11.0
                                 << QStringLiteral("<p><b>80</b>x<i>210</i></p>") << measure << false << false;
}

// A label read from its record paints what its plain document paints, with
// the same bounds its owner places it by; a plain one builds no document
// for it, nor does its copy.
void TestLabelGraphics::readLabelPaintsAsItsDocument()
{
    QFETCH(int, owner);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(QString, html);
    QFETCH(QString, plain);
    QFETCH(bool, opaque);
    QFETCH(bool, withoutDocument);
    // Out of any scene, as a floor being read is.
    Owner holder(owner);
    // The labels below are its children, and Qt deletes an item's children with it, so they go
    // when holder leaves the scope.
    Owner* parent = &holder;
    parent->setSfondoOpaco(opaque);
    auto* source = new LabelGraphics(parent);
    QFont f(family);
    f.setPointSizeF(points);
    source->setFont(f);
    source->setDefaultTextColor(QColor(10, 40, 150));
    if (html.isEmpty())
        source->setPlainText(plain);
    else
        source->setHtml(html);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // Writing and reading must set the same stream version, as Qt encodes types such as fonts
        // and colours differently from one version to another.
        out.setVersion(_DataStream_);
        source->serialize(out);
    }
    // Each call reads the same bytes into a new label, so the waiting one and the built one start
    // from the same record.
    auto read = [&] {
        auto* label = new LabelGraphics(parent);
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        label->deserialize(in);
        return label;
    };
    LabelGraphics* pending = read();
    LabelGraphics* built = read();
    built->costruisciDocumento();
    // Reading alone builds nothing, not even for the rich record. The check after the painting is
    // where the rows part: plain labels still wait, the rich one has its document.
    QVERIFY(!pending->documentoCostruito());
    QCOMPARE(pending->boundingRect(), built->boundingRect());
    QCOMPARE(pending->toPlainText(), plain);
    const QImage shown = render(pending);
    QVERIFY(!blank(shown));
    QCOMPARE(shown, render(built));
    QCOMPARE(pending->documentoCostruito(), !withoutDocument);
    QCOMPARE(built->toPlainText(), plain);

    // Copied after the painting, so a plain source is still waiting and its copy must wait as
    // well, while the rich source hands its copy a built document.
    auto* copy = new LabelGraphics(pending, parent);
    auto* builtCopy = new LabelGraphics(built, parent);
    QCOMPARE(copy->documentoCostruito(), !withoutDocument);
    QCOMPARE(copy->boundingRect(), builtCopy->boundingRect());
    QCOMPARE(render(copy), render(builtCopy));
    QCOMPARE(copy->toPlainText(), plain);
}

// As any text on a screen: glyphs under a pixel high are left out.
void TestLabelGraphics::openingMeasureUnderAPixelShowsNothing()
{
    auto* opening = new Owner(TYPE_OPENING, m_floor);
    auto* label = new LabelGraphics(opening);
    label->setDefaultTextColor(Qt::black);
    label->setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
    label->setPlainText(QStringLiteral("MMMMMMMMMMMMMMMMMMMM"));
    // Paints the label scaled so that its whole height comes to the given number of pixels. With
    // bounds 60 high, for example, 12 gives a scale of 0.2 and 0.9 gives 0.015.
    auto shown = [label](qreal pixelsHigh) {
        QImage image(400, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const qreal scale = pixelsHigh / label->boundingRect().height();
        painter.scale(scale, scale);
        QStyleOptionGraphicsItem option;
        label->paint(&painter, &option, nullptr);
        return image;
    };
    // The height includes the margins, so at 0.9 the glyphs are surely under a pixel. The second
    // call, at 12, shows that the blank image comes from the size and not from a label that never
    // paints.
    QVERIFY(blank(shown(0.9)));
    QVERIFY(!blank(shown(12)));
}

void TestLabelGraphics::dimensionLookPaintsAsItsLabel_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<bool>("merged");
    QTest::newRow("plain") << QFont(QStringLiteral("Arial"), 9) << QColor(Qt::black) << false << false;
    QTest::newRow("opaque") << QFont(QStringLiteral("Arial"), 9) << QColor(Qt::black) << true << false;
    QTest::newRow("coloured") << QFont(QStringLiteral("Arial"), 9) << QColor(200, 30, 40) << false << true;
    QTest::newRow("large bold") << QFont(QStringLiteral("Helvetica"), 20, QFont::Bold) << QColor(Qt::darkGreen)
                                << true << true;
}

// A dimension's label painted with no item of its own, in the dimension's
// look, gives the pixels its label item gives.
void TestLabelGraphics::dimensionLookPaintsAsItsLabel()
{
    QFETCH(QFont, font);
    QFETCH(QColor, colour);
    QFETCH(bool, opaque);
    QFETCH(bool, merged);
    auto* dimension = new CTipoQuoteRec(QPolygonF(QVector<QPointF>{{0, 0}, {123.4, 0}}), m_floor);
    dimension->setMyDocument(m_window);
    dimension->setFont(font);
    dimension->setSfondoOpaco(opaque);
    dimension->setColoreArea(QColor(250, 240, 100));
    // A colour given later is merged into the label's text as well.
    dimension->setColorItem(merged ? QColor(Qt::black) : colour);
    dimension->addLabels();
    if (merged)
        dimension->setColorItem(colour);
    const QList<LabelGraphics*> labels = dimension->misure();
    // For an empty list the index is -1 and value() returns null instead of failing, so the next
    // line reports a dimension without labels.
    LabelGraphics* label = labels.value(labels.size() - 1);
    QVERIFY(label);
    const QImage asItem = render(label);
    QVERIFY(!blank(asItem));

    // The area colour is passed only for an opaque dimension. Otherwise an invalid QColor stands
    // for no background.
    const LabelGraphics::Aspetto look{font, colour, opaque ? dimension->coloreArea() : QColor(), QColor()};
    QCOMPARE(LabelGraphics::misura(m_window, label->toPlainText(), look), label->boundingRect().size());
    QImage painted(asItem.size(), QImage::Format_ARGB32_Premultiplied);
    painted.fill(Qt::transparent);
    QPainter painter(&painted);
    // The same shift as in render(), and the image has the same size and format, so the two can be
    // compared pixel by pixel.
    painter.translate(10, 10);
    LabelGraphics::dipingiMisura(&painter, nullptr, m_window, label->toPlainText(), look);
    painter.end();
    QCOMPARE(painted, asItem);
}

void TestLabelGraphics::dimensionLabelSelection()
{
    // Set before the label is selected, as in refusedWhileZoomingByWindow(), so that the scene
    // mode is what sets the outcomes of the two tests apart.
    m_window->selezionaTutto = true;
    auto* dimension = new Owner(TYPE_DIMENSION, m_floor);
    dimension->setMyDocument(m_window);
    auto* label = new LabelGraphics(dimension);
    label->setMyDocument(m_window);
    label->setFlag(QGraphicsItem::ItemIsSelectable);
    label->setSelected(true);
    QVERIFY(label->isSelected());
    // Selecting the label updates the window too: the state says a label is selected, the list
    // holds it exactly once, and its text becomes editable. Deselecting must take back all three.
    QCOMPARE(m_window->m_statoSelezione, kLabel);
    QCOMPARE(m_window->m_list_currentSelection.count(label), 1);
    QCOMPARE(label->textInteractionFlags(), Qt::TextEditorInteraction);

    label->setSelected(false);
    QCOMPARE(m_window->m_statoSelezione, kNessuna);
    QVERIFY(m_window->m_list_currentSelection.isEmpty());
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
}

void TestLabelGraphics::refusedWhileZoomingByWindow()
{
    m_window->selezionaTutto = true;
    m_window->scene()->sceneMode = kZoomWindow;
    auto* dimension = new Owner(TYPE_DIMENSION, m_floor);
    auto* label = new LabelGraphics(dimension);
    label->setMyDocument(m_window);
    // Qt ignores setSelected(true) on an item without this flag. Left out, the test would pass
    // without the zoom mode refusing anything.
    label->setFlag(QGraphicsItem::ItemIsSelectable);
    label->setSelected(true);
    QVERIFY(!label->isSelected());
    QVERIFY(m_window->m_list_currentSelection.isEmpty());
}

void TestLabelGraphics::doubleClickDoesNotEdit()
{
    auto* dimension = new Owner(TYPE_DIMENSION, m_floor);
    auto* label = new LabelGraphics(dimension);
    label->setMyDocument(m_window);
    // Built by hand and sent straight to the label, so the test needs no view and no mouse
    // position that would have to hit the text.
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setButton(Qt::LeftButton);
    // Quietly: the note of it goes to the trace category, off by default.
    m_window->scene()->sendEvent(label, &event);
    QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!label->hasFocus());
}

VELTOCAD_TEST_MAIN(TestLabelGraphics)
#include "tst_labelgraphics.moc"
