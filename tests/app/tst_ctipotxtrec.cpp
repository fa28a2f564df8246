/*
 * Exercises the text element CTipoTxtRec through its record, selection, geometry, property panel
 * and painting. Qt Test runs the private slots of one class, feeding a slot the rows of its
 * "_data" partner. One MainWindow serves the whole run, while the floor that holds most texts is
 * made before a row and removed after it. The usual path is to set up a source text, turn it into
 * bytes, read them into a second text and compare the two. The painting tests also compare a text
 * that still holds just its record with the same text after its rich-text document was built, so
 * there the order of the questions matters: some of them build the document.
 */
#include "elements/manigliedipinte.h"
#include "elements/ctipotxtrec.h"

#include <QBuffer>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QSplitter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

#include "app/mainwindow.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "elements/elementkinds.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

namespace {

// A stand-in owner of the given kind (an object, a floor ...).
class Owner : public QGraphicsRectItem, public CTipiElementi
{
public:
    // The code is the kind number without Qt's offset, for example TYPE_OGGETTI.
    explicit Owner(int code, QGraphicsItem* parent = nullptr)
        : QGraphicsRectItem(parent)
        , m_code(code)
    {
    }
    // Qt keeps the numbers below UserType (65536) for its own items, so the kind is added on top
    // of it, as in the 65548 = 65536 + 12 that a text reports.
    int type() const override { return QGraphicsItem::UserType + m_code; }
    int m_code;
};

// A screen that paints one text at a scale in its paint event.
class PaintedWidget : public QWidget
{
public:
    // The text is borrowed: it belongs to its scene or floor and has to outlive this widget.
    PaintedWidget(CTipoTxtRec* text, qreal scale)
        : m_text(text)
        , m_scale(scale)
    {
        resize(50, 50);
    }
    // Tells a paint that drew nothing from a paint event that did not happen; without it a check
    // that the text stayed unbuilt could pass for the wrong reason.
    bool painted = false;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.scale(m_scale, m_scale);
        QStyleOptionGraphicsItem option;
        // Handing over this widget marks the paint as one on a screen. The tests that pass a null
        // widget take the path for images instead.
        m_text->paint(&p, &option, this);
        painted = true;
    }

private:
    CTipoTxtRec* m_text;
    qreal m_scale;
};

// The record as a document of the given series wrote it (fields 1-16, the
// trailing opacity from series 112, the common record without its second
// lists before series 121).
QByteArray oldRecord(int series, qreal opacity9, qreal opacity17, bool dimFix, QRectF frame, int alignment,
                     QVector<qreal> reals)
{
    // The order and the C++ types of the values are the format: QDataStream writes no field names,
    // so an int in place of a qint16 would shift all that follows. The ninth value and the
    // seventeenth are both opacities and are given apart, so that a test can tell which of them
    // the reader kept. The first sixteen are the fields that the scan in alignment() reads back
    // one by one.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << QStringLiteral("<p>uno</p><p>due</p>") << 30.0 << 2.0 << QPointF(7, 8) << QFont("Courier", 9)
        << QTransform().scale(2, 2) << true << QColor(Qt::yellow) << opacity9 << QColor(Qt::darkGreen) << 4.0
        << dimFix << true << frame << (dimFix ? frame.width() : -1.0) << qint32(alignment);
    // A reader that expects this value in a series 111 record would take the first bytes of the
    // common part for it, so the series of the window and of the bytes have to agree.
    if (series >= 112)
        out << opacity17;
    // The common part: 3 comes back as categoria() and 4 as insieme().
    out << qint16(3) << qint16(4) << qint32(0) << QString() << QString() << false;
    if (series > 120)
        out << QVector<qreal>() << QVector<int>() << QVector<bool>() << QVector<QString>();
    // The first of these reals, if there is one, is the document margin. An empty list leaves the
    // margin at 0.
    out << reals << QVector<int>() << QVector<bool>() << QVector<QString>();
    return bytes;
}

// A text read from bytes, alone in a scene of its own.
CTipoTxtRec* readText(const QByteArray& bytes, MainWindow* window, QGraphicsScene& scene)
{
    // It is read without a parent and enters the scene afterwards. From then on the scene owns it
    // and deletes it with itself, so the caller must not.
    auto* text = new CTipoTxtRec(nullptr, window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    text->deserialize(in);
    scene.addItem(text);
    return text;
}

// The scene rendered as a view shows it, antialiased, zoomed by zoom.
QImage rendered(QGraphicsScene& scene, qreal zoom)
{
    // The source rectangle has the proportions of the image, so the scale is exactly zoom. At zoom
    // 1 an item at (15, 10) lands on pixel (55, 40); at zoom 3.5 it lands on (192.5, 140), still
    // inside the 240 by 160 image.
    QImage image(240, 160, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    scene.render(&p, QRectF(image.rect()), QRectF(-40, -30, 240 / zoom, 160 / zoom));
    return image;
}

// Whether the toolkit made the text its rich-text document.
bool hasDocument(CTipoTxtRec* text)
{
    // Looks for the object itself and does not call document(), because Qt makes a document on
    // that call and the question would change its own answer. The search goes through all levels
    // of children, so a document owned by a helper object under the text is found too.
    return !static_cast<QGraphicsTextItem*>(text)->findChildren<QTextDocument*>().isEmpty();
}

// The text painted alone into an image of size under transform.
QImage paintedUnder(CTipoTxtRec* text, const QTransform& transform, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Replaces the painter's transform and takes no account of the item's own position, rotation
    // or scale: item coordinates go straight through the given transform.
    p.setTransform(transform);
    QStyleOptionGraphicsItem option;
    option.exposedRect = text->boundingRect();
    // A null widget means an image and not a screen, which matters for how the text treats sizes
    // below a pixel.
    text->paint(&p, &option, nullptr);
    return image;
}

// The box of the pixels that are not white.
QRect inkBox(const QImage& image)
{
    // A null rectangle joined with another gives the other, so the first inked pixel starts the
    // box. Pixels at (3, 2) and (7, 5) give a box at (3, 2) that is 5 wide and 4 high; an
    // all-white image gives the null rectangle, with width 0.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Counts the pixels that are not white. The callers use it to prove that there was something to
// compare, as two blank images are equal as well.
int inked(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) != qRgb(255, 255, 255);
    return n;
}

} // namespace

// The order of the slots is the order in which they run, and init() and cleanup() surround each
// data row as well as each plain test. A test may therefore change the window's file series,
// selection filter, scene mode and selection without putting them back.
class TestCTipoTxtRec : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void constructors();
    void recordRoundTrip_data();
    void recordRoundTrip();
    void oldSeries_data();
    void oldSeries();
    void frameTooSmall();
    void alignment_data();
    void alignment();
    void documentMargin();
    void selectionRaisesOnce();
    void selectionRefused_data();
    void selectionRefused();
    void editingShowsRed();
    void doubleClickStartsEditing();
    void mirror_data();
    void mirror();
    void rotoTranslation();
    void placementUnderPlacedFloor_data();
    void placementUnderPlacedFloor();
    void mirrorUnderMovedFloor();
    void deforma();
    void grips();
    void gripDragNormalises();
    void newcloneKind();
    void copyAndPasteProperties();
    void annullaHtmlDropsFormats();
    void blockReader();
    void panel();
    void readTextBuiltOnFirstUse_data();
    void readTextBuiltOnFirstUse();
    void readTextPaintedSmallStaysUnbuilt();
    void tinyTextsLookAlikeBuiltOrNot_data();
    void tinyTextsLookAlikeBuiltOrNot();
    void readTextPaintsAsItsDocument_data();
    void readTextPaintsAsItsDocument();
    void openedPlainTextsBuildNoDocument();
    void preparedHtmlWritesTheSameRecords();
    void stretchedTextFilledAsOutlines_data();
    void stretchedTextFilledAsOutlines();

private:
    // Made once for the run and shared, so what cleanup() does not reset has to be restored by the
    // test that changed it, like the splitter sizes or the number of decimals.
    MainWindow* m_window = nullptr;
    // Replaced for each row. Texts made with new under it belong to it as child items, which is
    // why most tests do not delete theirs.
    CTipoLucRec* m_floor = nullptr;
};

void TestCTipoTxtRec::initTestCase()
{
    m_window = new MainWindow;
}

void TestCTipoTxtRec::cleanupTestCase()
{
    delete m_window;
}

void TestCTipoTxtRec::init()
{
    m_floor = addTestFloor(m_window);
    // Lets texts be selected. With false the filter refuses them, as the last row of
    // selectionRefused() shows.
    m_window->selezionaTutto = true;
}

void TestCTipoTxtRec::cleanup()
{
    // A failing QCOMPARE or QVERIFY returns from the test at once, so state that many tests touch
    // is put back here, where it is reached in either case.
    removeTestFloor(m_window, m_floor);
    // Undoes oldSeries(). Left at 111, the window would make the next test read a current record
    // by the old layout.
    m_window->setFileVersion(serieDocumento);
    m_window->selezionaTutto = false;
    m_window->scene()->sceneMode = kNoMode;
    // The list may still name texts that lived under the floor or in a scene local to the test.
    m_window->m_list_currentSelection.clear();
    m_window->m_statoSelezione = kNessuna;
}

void TestCTipoTxtRec::constructors()
{
    CTipoTxtRec text(m_floor, m_window);
    // 65548 is QGraphicsItem::UserType, 65536, plus 12. The number is part of the file format, as
    // the block reader finds the kind by it.
    QCOMPARE(text.type(), 65548);
    QCOMPARE(text.myDocument(), m_window);
    // A new text starts ready for typing, while one read from a record starts with no interaction;
    // recordRoundTrip() checks that other half.
    QCOMPARE(text.textInteractionFlags(), Qt::TextEditorInteraction);
    QCOMPARE(text.document()->documentMargin(), 0.0);
    QCOMPARE(text.suggerimento(), QStringLiteral("Testo"));
    QCOMPARE(text.totalHandles(), 0);

    text.setPlainText(QStringLiteral("abc"));
    text.setRotation(15);
    text.setBackground(true);
    text.setAreaColor(Qt::cyan);
    text.m_dimFix = true;
    text.setRectDraw(QRectF(0, 0, 80, 40));
    text.setTextWidth(80);
    // This constructor copies the look, the frame and the words, but not the window: myDocument()
    // stays null until someone sets it. newclone() returns a copy that has it, see newcloneKind().
    CTipoTxtRec copy(&text, m_floor);
    QCOMPARE(copy.toPlainText(), QStringLiteral("abc"));
    QCOMPARE(copy.rotation(), 15.0);
    QVERIFY(copy.background());
    QCOMPARE(copy.areaColor(), QColor(Qt::cyan));
    QVERIFY(copy.m_dimFix);
    QCOMPARE(copy.rectDraw(), QRectF(0, 0, 80, 40));
    QCOMPARE(copy.textWidth(), 80.0);
    QVERIFY(copy.toolTip().isEmpty());
    QVERIFY(!copy.myDocument());
    // With m_dimFix the bounds are the frame, 80 by 40, whatever room the three letters take.
    QCOMPARE(copy.boundingRect(), QRectF(0, 0, 80, 40));
}

void TestCTipoTxtRec::recordRoundTrip_data()
{
    // The flag decides whether the frame and the wrap width are set, so both shapes of the record
    // go through the same checks.
    QTest::addColumn<bool>("dimFix");
    QTest::newRow("free text") << false;
    QTest::newRow("text in a rectangle") << true;
}

void TestCTipoTxtRec::recordRoundTrip()
{
    QFETCH(bool, dimFix);
    CTipoTxtRec text(m_floor, m_window);
    text.setHtml(QStringLiteral("<b>grassetto</b> e normale"));
    text.setFont(QFont(QStringLiteral("Helvetica"), 10));
    text.setRotation(45);
    text.setScale(1.5);
    text.setPos(12, -30);
    text.setTransform(QTransform().scale(1, 2));
    text.setBackground(true);
    text.setAreaColor(QColor(10, 20, 30));
    text.setOpacity(0.4);
    text.setDefaultTextColor(QColor(200, 0, 100));
    text.setZValue(42);
    text.m_dimFix = dimFix;
    if (dimFix) {
        text.setRectDraw(QRectF(0, 0, 150, 60));
        text.setTextWidth(150);
    }
    text.setCodice(QStringLiteral("T1"));
    const QByteArray bytes = elementBytes(&text);

    // Lowered below the text's 42, so that the 42 found at the end can come just from reading the
    // record.
    m_window->scene()->setzValueMassimo(5);
    CTipoTxtRec back(m_floor, m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    back.deserialize(in);
    // Records follow one another in a file, so the reader has to stop exactly where the writer
    // did. A byte left over, or one taken too many, would spoil the next element even if all the
    // values here were right.
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.toHtml(), text.toHtml());
    QCOMPARE(back.font(), text.font());
    QCOMPARE(back.rotation(), 45.0);
    QCOMPARE(back.scale(), 1.5);
    QCOMPARE(back.pos(), QPointF(12, -30));
    QCOMPARE(back.transform(), QTransform().scale(1, 2));
    QVERIFY(back.background());
    QCOMPARE(back.areaColor(), QColor(10, 20, 30));
    QCOMPARE(back.opacity(), 0.4);
    QCOMPARE(back.defaultTextColor(), QColor(200, 0, 100));
    QCOMPARE(back.m_dimFix, dimFix);
    QCOMPARE(back.rectDraw(), text.rectDraw());
    QCOMPARE(back.textWidth(), text.textWidth());
    QCOMPARE(back.codice(), QStringLiteral("T1"));
    // The stacking survives, and later elements still land above it.
    QCOMPARE(back.zValue(), 42.0);
    QCOMPARE(m_window->scene()->zValueMassimo(), 42.0);
    // A read text is movable, selectable and not being edited.
    QVERIFY(back.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(back.flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(back.textInteractionFlags(), Qt::NoTextInteraction);
}

void TestCTipoTxtRec::oldSeries_data()
{
    // The rows stand on both sides of the two changes of layout: 111 and 112 for the trailing
    // opacity, 120 and 121 for the second set of lists. The records hold 0.3 in the ninth field
    // and, from 112 on, 0.6 in the seventeenth, so the expected value names the field that won.
    QTest::addColumn<int>("series");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("series 111: no trailing opacity") << 111 << 0.3;
    QTest::newRow("series 112: trailing opacity wins") << 112 << 0.6;
    QTest::newRow("series 120") << 120 << 0.6;
    QTest::newRow("series 121") << 121 << 0.6;
}

void TestCTipoTxtRec::oldSeries()
{
    QFETCH(int, series);
    QFETCH(qreal, opacity);
    const QByteArray bytes = oldRecord(series, 0.3, 0.6, false, QRectF(), 0, {});
    // The bytes do not tell their series; the reader asks the window. This has to come before
    // deserialize().
    m_window->setFileVersion(series);
    CTipoTxtRec text(m_floor, m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    text.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Catches a wrong series limit that the values would hide: the lists are empty, so reading
    // them or not changes no property, just the number of bytes used.
    QVERIFY(in.atEnd());
    QCOMPARE(text.opacity(), opacity);
    QCOMPARE(text.toPlainText(), QStringLiteral("uno\ndue"));
    QCOMPARE(text.defaultTextColor(), QColor(Qt::darkGreen));
    QCOMPARE(text.categoria(), short(3));
    QCOMPARE(text.insieme(), short(4));
}

void TestCTipoTxtRec::frameTooSmall()
{
    // The frame is 0.5 wide and 30 high. Reading widens it to 10 and keeps the height, so a text
    // whose frame had collapsed has room again.
    const QByteArray bytes = oldRecord(serieDocumento, 1, 1, true, QRectF(0, 0, 0.5, 30), 1, {});
    CTipoTxtRec text(m_floor, m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    text.deserialize(in);
    QCOMPARE(text.rectDraw(), QRectF(0, 0, 10, 30));
}

void TestCTipoTxtRec::alignment_data()
{
    // Both rows carry AlignRight in the sixteenth field. The paragraphs take it just when the text
    // has a frame.
    QTest::addColumn<bool>("dimFix");
    QTest::newRow("free text ignores the field") << false;
    QTest::newRow("text in a rectangle applies it") << true;
}

void TestCTipoTxtRec::alignment()
{
    QFETCH(bool, dimFix);
    const QByteArray bytes =
        oldRecord(serieDocumento, 1, 1, dimFix, QRectF(0, 0, 100, 50), Qt::AlignRight, {});
    CTipoTxtRec text(m_floor, m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    text.deserialize(in);
    int blocks = 0;
    for (QTextBlock b = text.document()->begin(); b.isValid(); b = b.next(), ++blocks)
        QCOMPARE(bool(b.blockFormat().alignment() & Qt::AlignRight), dimFix);
    // The loop above passes without a single check if the document has no blocks, so the count has
    // to be 2, one for each paragraph of oldRecord().
    QCOMPARE(blocks, 2);

    // Alignment 0 is written as left.
    CTipoTxtRec plain(m_floor, m_window);
    // A text whose alignment was not set must write AlignLeft, which is 1, and not a bare 0. There
    // is no getter for the written field, so the record is read up to it by hand.
    QByteArray again = elementBytes(&plain);
    QDataStream scan(again);
    scan.setVersion(_DataStream_);
    QString html;
    qreal r, s, o, z, w;
    QPointF p;
    QFont f;
    QTransform t;
    bool b1, b2, fix;
    QColor a, c;
    QRectF frame;
    qint32 al = -1;
    // Each variable must have the type that was written at its place; a float or an int in place
    // of a qreal would read the wrong bytes from there on.
    scan >> html >> r >> s >> p >> f >> t >> b1 >> a >> o >> c >> z >> fix >> b2 >> frame >> w >> al;
    QCOMPARE(al, qint32(Qt::AlignLeft));
}

void TestCTipoTxtRec::documentMargin()
{
    {
        CTipoTxtRec text(m_floor, m_window);
        // The stream keeps its own shared copy of the byte array, so the temporary returned by
        // oldRecord() may go at the end of the statement.
        QDataStream in(oldRecord(serieDocumento, 1, 1, false, QRectF(), 0, {}));
        in.setVersion(_DataStream_);
        text.deserialize(in);
        QCOMPARE(text.document()->documentMargin(), 0.0);
    }
    {
        CTipoTxtRec text(m_floor, m_window);
        QDataStream in(oldRecord(serieDocumento, 1, 1, false, QRectF(), 0, {3.5}));
        in.setVersion(_DataStream_);
        text.deserialize(in);
        QCOMPARE(text.document()->documentMargin(), 3.5);
    }
    // The margin travels in the first extra real.
    CTipoTxtRec text(m_floor, m_window);
    text.document()->setDocumentMargin(4);
    CTipoTxtRec back(m_floor, m_window);
    // clone() has to bring the margin along, although it is a setting of the document and not of
    // the item.
    back.clone(&text);
    QCOMPARE(back.document()->documentMargin(), 4.0);
}

void TestCTipoTxtRec::selectionRaisesOnce()
{
    // Both belong to the floor. The flag has to be set by hand, since Qt ignores setSelected() on
    // an item that is not selectable.
    auto* a = new CTipoTxtRec(m_floor, m_window);
    auto* b = new CTipoTxtRec(m_floor, m_window);
    a->setFlag(QGraphicsItem::ItemIsSelectable);
    b->setFlag(QGraphicsItem::ItemIsSelectable);
    a->setZValue(7);

    a->setSelected(true);
    // Selecting lifts the text above the others by a fixed amount added to its own z value, so
    // that deselecting can subtract it and arrive at 7 again.
    QCOMPARE(a->zValue(), 7 + kzValueInAlto);
    QCOMPARE(m_window->m_statoSelezione, kTesto);
    b->setSelected(true);
    // The state turns mixed with the second element, even though both are texts, and stays mixed
    // when one of them is left. It goes back to none when the list is empty.
    QCOMPARE(m_window->m_statoSelezione, kMista);
    QCOMPARE(m_window->m_list_currentSelection.size(), 2);

    a->setSelected(false);
    QCOMPARE(a->zValue(), 7.0);
    QCOMPARE(m_window->m_statoSelezione, kMista);
    b->setSelected(false);
    QCOMPARE(m_window->m_statoSelezione, kNessuna);
    QVERIFY(m_window->m_list_currentSelection.isEmpty());

    // A text already lifted is not lifted again; one below the mark is not lowered.
    a->setZValue(kZValueInAltoCfr + 5);
    a->setSelected(true);
    QCOMPARE(a->zValue(), kZValueInAltoCfr + 5);
    a->setSelected(false);
    // The lowering goes by the z value and not by who raised it: selecting left the value alone,
    // and deselecting still takes off the full amount.
    QCOMPARE(a->zValue(), kZValueInAltoCfr + 5 - kzValueInAlto);
}

void TestCTipoTxtRec::selectionRefused_data()
{
    // Three independent reasons to refuse: the kind of the parent, the mode of the scene and the
    // filter of the window.
    QTest::addColumn<QString>("why");
    QTest::newRow("inside an object") << "object";
    QTest::newRow("zoom by window") << "zoom";
    QTest::newRow("filter excludes texts") << "filter";
}

void TestCTipoTxtRec::selectionRefused()
{
    QFETCH(QString, why);
    QGraphicsItem* parent = m_floor;
    // The owner hangs under the floor and the text under the owner, so the floor still takes both
    // with it.
    if (why == "object")
        parent = new Owner(TYPE_OGGETTI, m_floor);
    if (why == "zoom")
        m_window->scene()->sceneMode = kZoomWindow;
    if (why == "filter")
        m_window->selezionaTutto = false;
    auto* text = new CTipoTxtRec(parent, m_window);
    text->setFlag(QGraphicsItem::ItemIsSelectable);
    text->setSelected(true);
    // Both are checked because the refusal has two sides: the item must not keep Qt's selected
    // flag, and the window must not list it. One without the other would leave grips or a panel
    // for nothing.
    QVERIFY(!text->isSelected());
    QVERIFY(m_window->m_list_currentSelection.isEmpty());
}

void TestCTipoTxtRec::editingShowsRed()
{
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setDefaultTextColor(Qt::blue);
    text->setPlainText(QStringLiteral("edit"));
    // The focus events are sent straight to the item, so the result does not depend on whether the
    // window is shown or active.
    QFocusEvent in(QEvent::FocusIn, Qt::OtherFocusReason);
    m_window->scene()->sendEvent(text, &in);
    // Red is a sign of editing and not a property: the text's own blue has to come back on
    // leaving, or it would be lost.
    QCOMPARE(text->defaultTextColor(), QColor(Qt::red));
    QVERIFY(m_window->scene()->m_editingText);

    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    m_window->scene()->sendEvent(text, &out);
    QCOMPARE(text->defaultTextColor(), QColor(Qt::blue));
    QVERIFY(!m_window->scene()->m_editingText);
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    // A selection left in the cursor would go on being painted after the editing has ended.
    QVERIFY(!text->textCursor().hasSelection());
}

void TestCTipoTxtRec::doubleClickStartsEditing()
{
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPlainText(QStringLiteral("doppio"));
    // Undoes the editing state of a new text, so that the check after the double click proves that
    // the click started it.
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    text->setFlag(QGraphicsItem::ItemIsSelectable);
    text->setSelected(true);
    // Cleared after the set-up, so that just the double click can set it again.
    m_window->setWindowModified(false);
    // A panel squeezed nearly shut opens up again.
    QSplitter* splitter = m_window->ui->splitter;
    const QList<int> saved = splitter->sizes();
    // The elements panel may be on either side of the splitter. Its index is 0 or 1, and 1 - panel
    // is the other side.
    const int panel = m_window->posizionePannelloElementi == 0 ? 0 : 1;
    QList<int> squeezed = saved;
    // The neighbour gets what the panel gives up, and must get it before the panel's size is
    // overwritten. With sizes 900 and 300 and the panel at 1, they become 1140 and 60, so the sum
    // stays 1200 and QSplitter has no reason to scale them.
    squeezed[1 - panel] += squeezed.at(panel) - 60;
    squeezed[panel] = 60;
    splitter->setSizes(squeezed);
    // A minimum size could have kept the panel wide, and then the check for 220 below would not
    // show that it was opened.
    QVERIFY(splitter->sizes().at(panel) < 120);
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    m_window->scene()->sendEvent(text, &event);
    QCOMPARE(text->textInteractionFlags(), Qt::TextEditorInteraction);
    QVERIFY(m_window->isWindowModified());
    QVERIFY(!m_window->selezionaTutto);
    QCOMPARE(splitter->sizes().at(panel), 220);
    // The window is shared with the tests that follow.
    splitter->setSizes(saved);
}

void TestCTipoTxtRec::mirror_data()
{
    // asseX turns x into 2 * 10 - x, so 100 becomes -80 and the item point 10 to the right, at
    // 110, becomes -90. asseY turns y into -y, so 50 becomes -50. With both, the text ends up
    // turned by half a circle.
    QTest::addColumn<bool>("asseX");
    QTest::addColumn<bool>("asseY");
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPointF>("right");
    // Text at (100, 50); mirror about (10, 0); right is its item point (10, 0).
    QTest::newRow("about the vertical line") << true << false << QPointF(-80, 50) << QPointF(-90, 50);
    QTest::newRow("about the horizontal line") << false << true << QPointF(100, -50) << QPointF(110, -50);
    QTest::newRow("both") << true << true << QPointF(-80, -50) << QPointF(-90, -50);
}

void TestCTipoTxtRec::mirror()
{
    QFETCH(bool, asseX);
    QFETCH(bool, asseY);
    QFETCH(QPointF, origin);
    QFETCH(QPointF, right);
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPlainText(QStringLiteral("specchio"));
    text->setPos(100, 50);
    text->inverti(QPointF(10, 0), Ogre::Vector3(0, 0, 0), asseX, asseY);
    QCOMPARE(text->mapToScene(QPointF(0, 0)), origin);
    // The second point shows that the letters themselves are reversed, and that the text was not
    // just moved to the mirrored place.
    QCOMPARE(text->mapToScene(QPointF(10, 0)), right);
    // The floor stands at the origin, so the position in the floor and the one in the scene are
    // the same here. The next tests move the floor to tell them apart.
    QCOMPARE(text->pos(), origin);
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
}

void TestCTipoTxtRec::rotoTranslation()
{
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPos(100, 50);
    text->setRotation(10);
    // p' = a + s * R(angle) (p + b - a) with a = (0, 0), b = (10, 0).
    text->rototrasla(QPointF(0, 0), QPointF(10, 0), 90, 2);
    // (100, 50) shifted by b is (110, 50); turned by 90 degrees it is (-50, 110); doubled it is
    // (-100, 220).
    QCOMPARE(text->pos(), QPointF(-100, 220));
    // The turn goes into the item's transform. The rotation property keeps its 10, so code that
    // needs the angle seen in the scene has to combine the two.
    QCOMPARE(text->rotation(), 10.0);
    // The item's own x axis now runs along the scene's y (rotation 10 + 90).
    const QPointF dir = text->mapToScene(QPointF(1, 0)) - text->mapToScene(QPointF(0, 0));
    // The length of the mapped unit vector is the scale, 2, and its direction is 10 + 90 = 100
    // degrees.
    QVERIFY(qAbs(std::hypot(dir.x(), dir.y()) - 2) < 1e-9);
    QVERIFY(qAbs(std::atan2(dir.y(), dir.x()) * 180 / M_PI - 100) < 1e-9);
}

void TestCTipoTxtRec::placementUnderPlacedFloor_data()
{
    QTest::addColumn<QPointF>("floorPos");
    QTest::addColumn<qreal>("floorRotation");
    QTest::addColumn<QString>("op");
    const struct
    {
        const char* name;
        QPointF pos;
        qreal rotation;
    } floors[] = {
        {"floor at the origin", QPointF(0, 0), 0},
        {"moved floor", QPointF(100, -40), 0},
        {"moved and turned floor", QPointF(-60, 25), 30},
    };
    // Three floors times five operations give fifteen rows, each with a fresh floor.
    for (const auto& f : floors) {
        for (const char* op : {"mirror x", "mirror y", "mirror both", "rototrasla", "stretch"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(f.name), QLatin1String(op))))
                << f.pos << f.rotation << QString::fromLatin1(op);
    }
}

// Segments follow the scene operations under any floor; a text must land
// where segments drawn along its own axes land.
void TestCTipoTxtRec::placementUnderPlacedFloor()
{
    QFETCH(QPointF, floorPos);
    QFETCH(qreal, floorRotation);
    QFETCH(QString, op);
    m_floor->setPos(floorPos);
    m_floor->setRotation(floorRotation);
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPlainText(QStringLiteral("posto"));
    text->setPos(15, 27);
    text->setRotation(20);

    auto segmentAlong = [&](QPointF itemPoint) {
        auto* seg = new CTipoSegRec(m_floor, m_window);
        const QPointF a = text->mapToScene(QPointF(0, 0));
        const QPointF b = text->mapToScene(itemPoint);
        // The position comes first, because seg->mapFromScene() in the next step depends on it.
        // The other way round the line would be off by the segment's position.
        seg->setPos(m_floor->mapFromScene(a));
        seg->setLine(QLineF(seg->mapFromScene(a), seg->mapFromScene(b)));
        return seg;
    };
    CTipoSegRec* alongX = segmentAlong(QPointF(10, 0));
    CTipoSegRec* alongY = segmentAlong(QPointF(0, 10));
    // A vertical cut at x = 60. The text's origin is left of it under the floor at the origin (x =
    // 15) and right of it under the moved floor (x = 115), so both sides are tried.
    const QLineF cut(60, -500, 60, 500);
    // The casts give the braced list a single element type, which a list of texts and segments
    // does not have by itself.
    for (CTipiElementi* e : {static_cast<CTipiElementi*>(text), static_cast<CTipiElementi*>(alongX),
                             static_cast<CTipiElementi*>(alongY)}) {
        if (op == "mirror x")
            e->inverti(QPointF(50, 10), Ogre::Vector3(0, 0, 0), true, false);
        else if (op == "mirror y")
            e->inverti(QPointF(50, 10), Ogre::Vector3(0, 0, 0), false, true);
        else if (op == "mirror both")
            e->inverti(QPointF(50, 10), Ogre::Vector3(0, 0, 0), true, true);
        else if (op == "rototrasla")
            e->rototrasla(QPointF(20, -5), QPointF(7, 3), 30, 2);
        else
            e->stretch(cut, 3, 5);
    }

    // The two sides reach the point by different chains of transforms, so they agree up to
    // rounding and not bit for bit. The distance is taken over both coordinates.
    auto close = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 1e-9; };
    const QPointF origin = text->mapToScene(QPointF(0, 0));
    QVERIFY2(close(origin, alongX->getP1Scene()),
             qPrintable(QStringLiteral("origin at %1,%2").arg(origin.x()).arg(origin.y())));
    // A stretch moves the text as a single point, its shape stays.
    if (op == "stretch")
        return;
    // Together with the origin, the ends along x and y fix the whole placement: position, turn,
    // scale and mirroring.
    QVERIFY(close(text->mapToScene(QPointF(10, 0)), alongX->getP2Scene()));
    QVERIFY(close(text->mapToScene(QPointF(0, 10)), alongY->getP2Scene()));
    QCOMPARE(text->rotation(), 20.0);
}

void TestCTipoTxtRec::mirrorUnderMovedFloor()
{
    m_floor->setPos(100, -40);
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPos(15, 27);
    // 100 + 15 and -40 + 27. The mirror line x = 50 is in scene coordinates, so x becomes 100 -
    // 115 = -15; mirroring the local 15 would give 85 in the floor instead.
    QCOMPARE(text->scenePos(), QPointF(115, -13));
    text->inverti(QPointF(50, 0), Ogre::Vector3(0, 0, 0), true, false);
    QCOMPARE(text->scenePos(), QPointF(-15, -13));
    QCOMPARE(text->parentItem(), static_cast<QGraphicsItem*>(m_floor));
}

void TestCTipoTxtRec::deforma()
{
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPos(10, 10);
    text->deforma(QPointF(10, 10), Ogre::Vector3(0, 0, 0), 2, 3, 1);
    // The item point (5, 5) lies at (15, 15), that is (5, 5) away from the fixed point (10, 10).
    // Scaled by 2 and 3 the distance is (10, 15), which leads to (20, 25).
    QCOMPARE(text->mapToScene(QPointF(5, 5)), QPointF(20, 25));
    QVERIFY(text->flags() & QGraphicsItem::ItemIsSelectable);
}

void TestCTipoTxtRec::grips()
{
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->addHandles();
    QCOMPARE(text->childItems().size(), 0); // a free text has no grips

    text->m_dimFix = true;
    text->setRectDraw(QRectF(0, 0, 120, 40));
    text->addHandles();
    // Filtered by class, as a text may have other children than its grips.
    QList<RectHandle*> handles;
    for (QGraphicsItem* child : text->childItems()) {
        if (auto* h = dynamic_cast<RectHandle*>(child))
            handles << h;
    }
    QCOMPARE(handles.size(), 4);
    // The index of a grip is its corner, clockwise from the top left. The frame is resized by grip
    // 2, the bottom right one, so the top left corner stays the text's anchor.
    const QPointF corners[4] = {{0, 0}, {120, 0}, {120, 40}, {0, 40}};
    for (RectHandle* h : handles) {
        QCOMPARE(h->pos(), corners[h->index()]);
        QCOMPARE(bool(h->flags() & QGraphicsItem::ItemIsMovable), h->index() == 2);
        QCOMPARE(h->zValue(), 100000.0);
    }
    text->setRectDraw(QRectF(0, 0, 60, 30));
    // Moves the grips that are there and makes no new ones: the pointers collected above are used
    // again below and would dangle if the grips were replaced.
    text->updateHandles();
    const QPointF moved[4] = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
    for (RectHandle* h : handles)
        QCOMPARE(h->pos(), moved[h->index()]);
}

void TestCTipoTxtRec::gripDragNormalises()
{
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPos(100, 100);
    text->m_dimFix = true;
    text->setRectDraw(QRectF(0, 0, 120, 40));
    RectHandle grip(2, QPointF(120, 40), text);
    // Past the frame's top-left corner.
    text->handlePositionChange(QPointF(), QPointF(60, 80), &grip);
    QCOMPARE(text->rectDraw(), QRectF(0, 0, 40, 20));
    QCOMPARE(text->textWidth(), 40.0);

    text->setFlag(QGraphicsItem::ItemIsSelectable);
    text->setSelected(true);
    // Index 7 belongs to no corner. Such a call must leave the frame alone, and it ends the
    // selection.
    RectHandle wrong(7, QPointF(), text);
    text->handlePositionChange(QPointF(), QPointF(500, 500), &wrong);
    QVERIFY(!text->isSelected());
    QCOMPARE(text->rectDraw(), QRectF(0, 0, 40, 20));
}

void TestCTipoTxtRec::newcloneKind()
{
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPlainText(QStringLiteral("clone"));
    text->setFlag(QGraphicsItem::ItemIsSelectable);
    CTipiElementi* copy = text->newclone();
    QCOMPARE(copy->type(), 65548);
    auto* copyText = dynamic_cast<CTipoTxtRec*>(copy);
    QCOMPARE(copyText->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QCOMPARE(copyText->toPlainText(), QStringLiteral("clone"));
    // The copy constructor alone leaves this null, so newclone() has to fill it in before the copy
    // can be used as an element of the drawing.
    QCOMPARE(copy->myDocument(), m_window);

    auto* label = new LabelGraphics(text);
    label->setPlainText(QStringLiteral("12.5"));
    CTipiElementi* labelCopy = label->newclone();
    // 65536 + 5, the label's own kind. A clone made through the text's code would come back as
    // 65548 and be written to the file as a plain text.
    QCOMPARE(labelCopy->type(), 65541);
    QVERIFY(dynamic_cast<LabelGraphics*>(labelCopy));
}

void TestCTipoTxtRec::copyAndPasteProperties()
{
    auto* text = new CTipoTxtRec(m_floor, m_window);
    text->setPlainText(QStringLiteral("fonte"));
    text->setRotation(30);
    text->setFont(QFont(QStringLiteral("Courier"), 20));
    text->setDefaultTextColor(Qt::darkRed);
    text->setBackground(true);
    // The window's default text is the clipboard: it takes the style but no words, and its
    // rotation is set to 0 although the source is turned by 30.
    text->copiaProprieta();
    QCOMPARE(m_window->tipoCopiaProprieta(), 65548);
    CTipoTxtRec* def = m_window->defaultText();
    QVERIFY(def->toPlainText().isEmpty());
    QCOMPARE(def->rotation(), 0.0);
    QCOMPARE(def->font().family(), QStringLiteral("Courier"));

    auto* target = new CTipoTxtRec(m_floor, m_window);
    target->setHtml(QStringLiteral("<b>destinazione</b>"));
    target->setRotation(5);
    target->incollaProprieta();
    QCOMPARE(target->toPlainText(), QStringLiteral("destinazione"));
    // Pasting also sets the rotation, from the target's 5 to the 0 of the default text.
    QCOMPARE(target->rotation(), 0.0);
    QCOMPARE(target->font().pointSize(), 20);
    QCOMPARE(target->defaultTextColor(), QColor(Qt::darkRed));
    QVERIFY(target->background());
    // toHtml() writes bold as font-weight:600. Pasting keeps the words but drops the formats
    // inside them, since a bold run in the HTML would otherwise win over the pasted font.
    QVERIFY(!target->toHtml().contains(QStringLiteral("font-weight:600")));
}

void TestCTipoTxtRec::annullaHtmlDropsFormats()
{
    CTipoTxtRec text(m_floor, m_window);
    text.setHtml(QStringLiteral("<b>uno</b> <i>due</i>"));
    text.annullaHtml();
    QCOMPARE(text.toPlainText(), QStringLiteral("uno due"));
    QTextCursor c(text.document());
    // charFormat() describes the character before the cursor. One step over the first letter makes
    // it report the "u" that was bold.
    c.movePosition(QTextCursor::NextCharacter);
    QVERIFY(c.charFormat().fontWeight() <= QFont::Normal);
}

void TestCTipoTxtRec::blockReader()
{
    // The reader of a block chooses what to build by the kind number, so the text has to be
    // registered under its own.
    QVERIFY(ElementKinds::canRead(65548));
    CTipoLucRec block;
    block.setMyDocument(m_window);
    auto* text = new CTipoTxtRec(&block, m_window);
    text->setPlainText(QStringLiteral("nel blocco"));
    text->m_dimFix = true;
    text->setRectDraw(QRectF(0, 0, 50, 20));
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        block.serializeDaDXF(out);
    }
    CTipoLucRec back;
    back.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QVERIFY(back.deserializeDaDXF(in));
    CTipoTxtRec* read = nullptr;
    int grips = 0;
    for (QGraphicsItem* child : back.childItems()) {
        if (auto* t = dynamic_cast<CTipoTxtRec*>(child))
            read = t;
    }
    QVERIFY(read);
    QCOMPARE(read->toPlainText(), QStringLiteral("nel blocco"));
    auto countGrips = [read] {
        int n = 0;
        for (QGraphicsItem* child : read->childItems())
            n += child->type() == QGraphicsItem::UserType + TYPE_HANDLE;
        return n;
    };
    // A text read carries no grips; selecting it shows its four, drawn with
    // no item made.
    QCOMPARE(countGrips(), 0);
    m_window->selezionaTutto = true;
    // The block is in no scene here; selecting still works on the item and enters the text in the
    // window's list.
    read->setSelected(true);
    m_window->selezionaTutto = false;
    // The results are taken first and checked after the text is deselected: a failing check
    // returns at once, and the block would be destroyed while the list still named its text.
    grips = countGrips();
    QVector<DescrizioneManiglia> drawn;
    ManiglieDipinte::daDisegnare(read, drawn);
    read->setSelected(false);
    m_window->m_list_currentSelection.clear();
    QCOMPARE(grips, 0);
    QCOMPARE(drawn.size(), 4);
}

void TestCTipoTxtRec::panel()
{
    Ui::MainWindow* ui = m_window->ui;
    auto* text = new CTipoTxtRec(m_floor, m_window);
    QFont bold(QStringLiteral("Courier"), 11);
    bold.setBold(true);
    bold.setUnderline(true);
    text->setFont(bold);
    text->setRotation(30);
    text->setTransform(QTransform().rotate(-45));
    text->setPos(5, 15);
    text->setOpacity(0.5);
    text->setFlag(QGraphicsItem::ItemIsSelectable);
    text->setSelected(true);
    text->setCodice(QStringLiteral("T-9"));
    text->setClasseIFC(QStringLiteral("IfcAnnotation"));
    // The place in the list is the number stored in the element, so the menus are filled before
    // the text is given category 2 and set 1. Entry 0 stands for none.
    m_window->listaCategorie = {QStringLiteral("assente"), QStringLiteral("intonaci"),
                                QStringLiteral("pavimenti")};
    m_window->listaInsieme = {QStringLiteral("assente"), QStringLiteral("lotto 1")};
    m_window->aggiornaMenuCategoria();
    m_window->aggiornaMenuInsieme();
    text->setCategoria(2);
    text->setInsieme(1);
    // Guards the at(2) and at(3) that follow. The colour menus are expected to show the same
    // indexes as this list.
    QVERIFY(m_window->coloriPreferiti.size() >= 4);
    text->setDefaultTextColor(m_window->coloriPreferiti.at(2));
    text->setAreaColor(m_window->coloriPreferiti.at(3));
    // Both menus start at another entry, so that the 2 and 3 found later come from filling the
    // panel.
    ui->colori->setCurrentIndex(0);
    ui->coloriAree->setCurrentIndex(0);
    bold.setPointSizeF(11.25);
    text->setFont(bold);
    // One decimal, where a formatter of its own would show two.
    const int decimals = m_window->FormatCoefficienti()->numeroDecimali();
    m_window->FormatCoefficienti()->setNumeroDecimali(1);
    // If both formatters wrote 11.25 alike, the check on the size field could not tell which of
    // them the panel used.
    QVERIFY(m_window->FormatCoefficienti()->formatReal(11.25) != MyFormatter().formatReal(11.25));
    // The spies are made after the set-up, so that they count just what filling the panel emits.
    // Showing an element's values must not look like typing, or the handlers of these fields would
    // write them back to the selection.
    QSignalSpy code(ui->lineEdit_codice, &QLineEdit::textChanged);
    QSignalSpy ifc(ui->lineEdit_classeifc, &QLineEdit::textChanged);
    QSignalSpy category(ui->comboBox_categoria, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy set(ui->comboBox_insieme, QOverload<int>::of(&QComboBox::currentIndexChanged));
    QSignalSpy favourite(ui->colori, QOverload<int>::of(&QComboBox::currentIndexChanged));
    m_window->riempiPannello(kTestoPanel);
    QCOMPARE(ui->lineEdit_textsize->text(), m_window->FormatCoefficienti()->formatReal(11.25));
    // Restored at once, as the formatter belongs to the shared window.
    m_window->FormatCoefficienti()->setNumeroDecimali(decimals);
    QCOMPARE(ui->lineEdit_codice->text(), QStringLiteral("T-9"));
    QCOMPARE(ui->lineEdit_classeifc->text(), QStringLiteral("IfcAnnotation"));
    QCOMPARE(ui->comboBox_categoria->currentIndex(), 2);
    QCOMPARE(ui->comboBox_insieme->currentIndex(), 1);
    QCOMPARE(ui->colori->currentIndex(), 2);
    QCOMPARE(ui->coloriAree->currentIndex(), 3);
    QCOMPARE(code.count() + ifc.count() + category.count() + set.count() + favourite.count(), 0);
    MyFormatter* angles = m_window->FormatAngle();
    // The panel counts angles the other way round from Qt, whose y axis points down: a rotation of
    // 30 is shown as 360 - 30 = 330, and the transform's -45 as 45 further down. The y coordinate
    // is shown with its sign changed for the same reason, 15 as -15.
    QCOMPARE(ui->angoloTesto->text(), angles->formatReal(330));
    QVERIFY(ui->checkBoxgrassetto->isChecked());
    QVERIFY(ui->checkBoxsottolineato->isChecked());
    QVERIFY(!ui->checkBoxbarrato->isChecked());
    QCOMPARE(ui->tiposelezione->text(), m_window->stSingolo);
    QCOMPARE(ui->horizontalSliderTrasparenza->value(), 50);
    QCOMPARE(ui->lineEditAngoloRotazione->text(), angles->formatReal(45));
    // The dial has its zero at 270, so 45 degrees stand at 270 - 45 = 225.
    QCOMPARE(ui->dial_Rotazione->value(), 225);
    QCOMPARE(ui->yassolute->text(), m_window->FormatCoordinate()->formatReal(-15));

    auto* other = new CTipoTxtRec(m_floor, m_window);
    other->setFlag(QGraphicsItem::ItemIsSelectable);
    other->setSelected(true);
    // With two texts the fields that could differ are emptied, the dial goes to its zero, 270, and
    // the font menu shows no entry.
    m_window->riempiPannello(kTestoPanel);
    QCOMPARE(ui->tiposelezione->text(), m_window->stSelezione);
    QVERIFY(ui->angoloTesto->text().isEmpty());
    QCOMPARE(ui->dial_Rotazione->value(), 270);
    QCOMPARE(ui->fontComboBox->currentIndex(), -1);
}

void TestCTipoTxtRec::readTextBuiltOnFirstUse_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("dimFix");
    QTest::addColumn<qreal>("points");
    // The rows stress the estimate in different ways. "pi&ugrave;" is ten characters of HTML for
    // three letters, so the raw length would make the text too wide; the 40 point span inside a 9
    // point text would make it too small if just the item's font counted. In a frame the bounds do
    // not depend on the words at all.
    QTest::newRow("one line") << QStringLiteral("Testo 12345") << false << 9.0;
    QTest::newRow("two paragraphs, large")
        << QStringLiteral("<p>uno</p><p>secondo &amp; pi&ugrave;</p>") << false << 30.0;
    QTest::newRow("bigger span") << QStringLiteral("<p>a <span style=\" font-size:40pt;\">grande</span></p>")
                                 << false << 9.0;
    QTest::newRow("in a frame") << QStringLiteral("<p>nel riquadro</p>") << true << 12.0;
}

// A text read from its record waits for its first use to build the rich-text
// document; meanwhile it writes back the record it was read from, and its
// estimated bounds hold the real ones closely enough for the scene to find it.
void TestCTipoTxtRec::readTextBuiltOnFirstUse()
{
    QFETCH(QString, html);
    QFETCH(bool, dimFix);
    QFETCH(qreal, points);
    CTipoTxtRec source(m_floor, m_window);
    source.setHtml(html);
    source.setFont(QFont(QStringLiteral("Helvetica"), 1));
    source.document()->setDefaultFont(QFont(QStringLiteral("Helvetica"), 1));
    QFont f(QStringLiteral("Helvetica"));
    f.setPointSizeF(points);
    source.setFont(f);
    source.setPos(40, 70);
    source.m_dimFix = dimFix;
    if (dimFix) {
        source.setRectDraw(QRectF(0, 0, 90, 60));
        source.setTextWidth(90);
    }
    const QByteArray bytes = elementBytes(&source);

    auto* text = new CTipoTxtRec(m_floor, m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    text->deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // The calls from here to the next check of documentoCostruito() must be answered from the
    // record. If one of them built the document, opening a drawing would pay for it on each text.
    QVERIFY(!text->documentoCostruito());
    // Questions the record answers leave it unbuilt.
    QCOMPARE(text->font(), f);
    QCOMPARE(text->textWidth(), source.textWidth());
    QCOMPARE(text->textInteractionFlags(), Qt::NoTextInteraction);
    QVERIFY(!(text->flags() & QGraphicsItem::ItemIsFocusable));
    QCOMPARE(elementBytes(text), bytes);
    QVERIFY(!text->documentoCostruito());

    const QRectF estimate = text->boundingRect();
    // The scene looks items up by their bounds, so the estimate decides whether an unbuilt text
    // can be found or painted.
    QVERIFY(m_window->scene()->items(text->mapToScene(estimate.center())).contains(text));
    text->costruisciDocumento();
    QVERIFY(text->documentoCostruito());
    const QRectF real = text->boundingRect();
    // The bounds of a framed text are its frame, known exactly from the record.
    if (dimFix) {
        QCOMPARE(estimate, real);
    } else {
        // Close on every side, never much smaller.
        QVERIFY2(estimate.width() >= real.width() * 0.8 && estimate.width() <= real.width() * 1.6,
                 qPrintable(QStringLiteral("%1 against %2").arg(estimate.width()).arg(real.width())));
        QVERIFY2(estimate.height() >= real.height() * 0.8 && estimate.height() <= real.height() * 2.5,
                 qPrintable(QStringLiteral("%1 against %2").arg(estimate.height()).arg(real.height())));
    }
    // The index holds the real bounds once built.
    const QPointF corner = text->mapToScene(real.bottomRight() - QPointF(0.5, 0.5));
    QVERIFY(m_window->scene()->items(QRectF(corner, QSizeF(0.1, 0.1))).contains(text));
    QCOMPARE(text->toPlainText(), source.toPlainText());
    QCOMPARE(text->toHtml(), source.toHtml());
    QCOMPARE(elementBytes(text), elementBytes(&source));
}

// Painted on a screen smaller than a pixel the text draws nothing and stays
// unbuilt; painted readable, a rich text is built.
void TestCTipoTxtRec::readTextPaintedSmallStaysUnbuilt()
{
    CTipoTxtRec source(m_floor, m_window);
    source.setHtml(QStringLiteral("<p>Testo <b>forte</b></p>"));
    const QByteArray bytes = elementBytes(&source);
    auto* text = new CTipoTxtRec(m_floor, m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    text->deserialize(in);
    QVERIFY(!text->documentoCostruito());

    QStyleOptionGraphicsItem option;
    PaintedWidget screen(text, 0.01);
    QImage shown(50, 50, QImage::Format_ARGB32_Premultiplied);
    screen.render(&shown);
    // Proves that the paint event ran, so the text was asked to paint and declined to build.
    QVERIFY(screen.painted);
    QVERIFY(!text->documentoCostruito());
    PaintedWidget readable(text, 1);
    readable.render(&shown);
    QVERIFY(text->documentoCostruito());

    // A preview image leaves it out as the screen does; an exported image
    // always has the text drawn.
    auto* other = new CTipoTxtRec(m_floor, m_window);
    QDataStream again(bytes);
    again.setVersion(_DataStream_);
    other->deserialize(again);
    QImage image(50, 50, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.scale(0.01, 0.01);
    other->paint(&p, &option, nullptr);
    QVERIFY(!other->documentoCostruito());
    // The flag marks the making of an image to export. It lifts the limit for small sizes, so the
    // same scale of 0.01 now builds the document. It is cleared right after the paint, before the
    // check that could return.
    m_window->m_faseCreaImmagine = true;
    other->paint(&p, &option, nullptr);
    m_window->m_faseCreaImmagine = false;
    QVERIFY(other->documentoCostruito());
}

void TestCTipoTxtRec::tinyTextsLookAlikeBuiltOrNot_data()
{
    QTest::addColumn<qreal>("pixelsHigh");
    QTest::newRow("a tenth of a pixel") << 0.1;
    QTest::newRow("most of a pixel") << 0.9;
    QTest::newRow("readable") << 12.0;
}

// A text read from a file and the same text once built look the same at
// every size on a screen: under a pixel high neither shows its glyphs.
void TestCTipoTxtRec::tinyTextsLookAlikeBuiltOrNot()
{
    QFETCH(qreal, pixelsHigh);
    CTipoTxtRec source(m_floor, m_window);
    source.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
    // Twenty wide letters on one line, so that even at nine tenths of a pixel any drawing would
    // leave marks.
    source.setHtml(QStringLiteral("<p>MMMMMMMMMMMMMMMMMMMM</p>"));
    const QByteArray bytes = elementBytes(&source);
    auto read = [&] {
        auto* text = new CTipoTxtRec(m_floor, m_window);
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        text->deserialize(in);
        return text;
    };
    CTipoTxtRec* unbuilt = read();
    CTipoTxtRec* built = read();
    built->costruisciDocumento();
    QVERIFY(built->documentoCostruito());
    // The height comes from the built text, as the other has just an estimate. If it is 60 units,
    // 12 pixels need a scale of 0.2.
    const qreal scale = pixelsHigh / built->boundingRect().height();
    auto shown = [scale](CTipoTxtRec* text) {
        PaintedWidget screen(text, scale);
        screen.resize(400, 50);
        QImage image(screen.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        // DrawChildren alone leaves out the widget's background, so the white fill stays where the
        // text paints nothing.
        screen.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        return image;
    };
    const QImage a = shown(unbuilt);
    const QImage b = shown(built);
    QCOMPARE(a, b);
    QImage white(a.size(), a.format());
    white.fill(Qt::white);
    // Equality alone would also hold if both drew nothing at the readable size, so the image has
    // to be blank below one pixel and inked above.
    QCOMPARE(a == white, pixelsHigh < 1);
}

void TestCTipoTxtRec::readTextPaintsAsItsDocument_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("rich");
    QTest::addColumn<QString>("family");
    // A frame of 0 means a free text without wrap width.
    QTest::addColumn<qreal>("frame");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<qreal>("itemScale");
    QTest::addColumn<bool>("background");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("margin");
    // Tells whether painting must do without the rich-text document. It is false for the rich row
    // and for the centred free text, which needs its document although its words are plain.
    QTest::addColumn<bool>("withoutDocument");
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString serif = QStringLiteral("DejaVu Serif");
    const QString longLine = QStringLiteral("una riga lunga che va a capo nel riquadro stretto");
    QTest::newRow("plain") << QStringLiteral("Testo 123") << false << sans << 0.0 << 0 << 0.0 << 1.0 << false
                           << false << 1.0 << 0.0 << true;
    QTest::newRow("lines, blank, tab, escapes")
        << QStringLiteral("uno\n\ndue & <tre> \"q\"\tpi\u00f9") << false << serif << 0.0 << 0 << 0.0 << 1.0
        << false << false << 1.0 << 0.0 << true;
    QTest::newRow("frame, left") << longLine << false << sans << 90.0 << int(Qt::AlignLeft) << 0.0 << 1.0
                                 << false << false << 1.0 << 0.0 << true;
    QTest::newRow("frame, centred") << longLine << false << serif << 90.0 << int(Qt::AlignHCenter) << 0.0
                                    << 1.0 << false << false << 1.0 << 0.0 << true;
    QTest::newRow("frame, right") << longLine << false << sans << 90.0 << int(Qt::AlignRight) << 0.0 << 1.0
                                  << false << false << 1.0 << 0.0 << true;
    QTest::newRow("frame, justified, background")
        << longLine << false << sans << 90.0 << int(Qt::AlignJustify) << 0.0 << 1.0 << true << false << 1.0
        << 0.0 << true;
    QTest::newRow("rotated, scaled") << QStringLiteral("Ruotato\nsu due righe") << false << serif << 0.0 << 0
                                     << 33.0 << 1.7 << false << false << 1.0 << 0.0 << true;
    QTest::newRow("background") << QStringLiteral("Sfondo") << false << sans << 0.0 << 0 << 0.0 << 1.0 << true
                                << false << 1.0 << 0.0 << true;
    QTest::newRow("selected") << QStringLiteral("Scelto") << false << sans << 0.0 << 0 << 0.0 << 1.0 << false
                              << true << 1.0 << 0.0 << true;
    // The item's scale of 0.26 would make the text small, but with the zoom of 3.5 it is shown at
    // 0.91. The decision has to rest on the combined scale.
    QTest::newRow("zoomed in, small scale") << QStringLiteral("Zoom") << false << serif << 0.0 << 0 << 10.0
                                            << 0.26 << false << false << 3.5 << 0.0 << true;
    QTest::newRow("zoomed out") << QStringLiteral("Lontano\nmolto") << false << sans << 0.0 << 0 << 0.0 << 1.0
                                << true << false << 0.4 << 0.0 << true;
    QTest::newRow("document margin") << QStringLiteral("Margine\nquattro") << false << sans << 0.0 << 0 << 0.0
                                     << 1.0 << true << false << 1.0 << 4.0 << true;
    QTest::newRow("frame with margin") << longLine << false << serif << 100.0 << int(Qt::AlignHCenter) << 0.0
                                       << 1.0 << true << false << 1.0 << 4.0 << true;
    QTest::newRow("rich: bold and larger")
        << QStringLiteral("<p>uno <b>due</b> <span style=\" font-size:20pt;\">tre</span></p>") << true << sans
        << 0.0 << 0 << 0.0 << 1.0 << true << false << 1.0 << 0.0 << false;
    QTest::newRow("free text centred")
        << QStringLiteral("centro\nriga lunga") << false << sans << 0.0 << int(Qt::AlignHCenter) << 0.0 << 1.0
        << false << false << 1.0 << 0.0 << false;
}

// A read text paints the pixels its rich-text document paints, and its
// bounds are the document's; plain ones never build the document for it.
// No tolerance: both draw the same glyph runs at the same places.
void TestCTipoTxtRec::readTextPaintsAsItsDocument()
{
    QFETCH(QString, content);
    QFETCH(bool, rich);
    QFETCH(QString, family);
    QFETCH(qreal, frame);
    QFETCH(int, alignment);
    QFETCH(qreal, angle);
    QFETCH(qreal, itemScale);
    QFETCH(bool, background);
    QFETCH(bool, selected);
    QFETCH(qreal, zoom);
    QFETCH(qreal, margin);
    QFETCH(bool, withoutDocument);

    CTipoTxtRec source(m_floor, m_window);
    QFont f(family);
    f.setPointSizeF(11.5);
    source.setFont(f);
    if (rich)
        source.setHtml(content);
    else
        source.setPlainText(content);
    source.document()->setDocumentMargin(margin);
    source.setDefaultTextColor(QColor(20, 60, 160));
    source.setRotation(angle);
    source.setScale(itemScale);
    source.setPos(15, 10);
    source.setBackground(background);
    source.setAreaColor(QColor(250, 240, 120));
    if (frame > 0) {
        source.m_dimFix = true;
        source.setRectDraw(QRectF(0, 0, frame, 120));
        source.setTextWidth(frame);
    }
    if (alignment) {
        // The alignment is merged into all paragraphs, which leaves their other settings as they
        // are. The selection is cleared before the cursor goes back, so that the source is not
        // left with its words marked.
        QTextCursor all(source.document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(Qt::Alignment(alignment));
        all.mergeBlockFormat(format);
        all.clearSelection();
        source.setTextCursor(all);
    }
    const QByteArray bytes = elementBytes(&source);

    // One scene for each text: they have the same place and would cover each other in a shared
    // one.
    QGraphicsScene cachedScene;
    QGraphicsScene builtScene;
    CTipoTxtRec* cached = readText(bytes, m_window, cachedScene);
    CTipoTxtRec* built = readText(bytes, m_window, builtScene);
    built->costruisciDocumento();
    if (selected) {
        cached->setSelected(true);
        built->setSelected(true);
        // If the selection were refused for both, the images would still agree and the row would
        // prove nothing about selected texts.
        QVERIFY(cached->isSelected() && built->isSelected());
    }
    const QImage fromCache = rendered(cachedScene, zoom);
    const QImage fromDocument = rendered(builtScene, zoom);
    // Asked before toPlainText() below, which may build the document. The flag is what the text
    // says of itself, hasDocument() is what exists; they have to agree.
    QCOMPARE(cached->documentoCostruito(), !withoutDocument);
    QCOMPARE(hasDocument(cached), !withoutDocument);
    // Two empty images would be equal too.
    QVERIFY(inked(fromDocument) > 20);
    QCOMPARE(fromCache, fromDocument);
    QCOMPARE(cached->boundingRect(), built->boundingRect());
    // Asked by the editor, it still answers from its document.
    QCOMPARE(cached->toPlainText(), built->toPlainText());
}

// Opening a drawing and painting it the first time builds no rich-text
// document for its plain texts; a rich one shown is built.
// A save writes the texts' HTML ahead, on several threads: the records are
// those each text writes by itself, read ones included, and what is dropped
// after the save does not outlive an edit.
void TestCTipoTxtRec::preparedHtmlWritesTheSameRecords()
{
    QVector<CTipoTxtRec*> texts;
    QVector<QByteArray> alone;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(9);
    for (int i = 0; i < 400; ++i) {
        auto* text = new CTipoTxtRec(m_floor, m_window);
        // Eighty texts of each of five kinds: plain, rich, with a blank line, a tab and letters
        // outside ASCII, with a font of its own, and read but not built. The number makes several
        // threads likely to share the work.
        switch (i % 5) {
        case 0: text->setPlainText(QStringLiteral("Testo %1").arg(i)); break;
        case 1:
            text->setHtml(
                QStringLiteral("<p><b>grassetto %1</b> <span style=\"color:#c00\">rosso</span></p>").arg(i));
            break;
        case 2: text->setPlainText(QStringLiteral("riga %1\n\nàèìòù €\tfine").arg(i)); break;
        case 3:
            text->setFont(f);
            text->setPlainText(QStringLiteral("carattere %1").arg(i));
            break;
        default: {
            // Read and never built: it writes back its record.
            CTipoTxtRec source(m_floor, m_window);
            source.setPlainText(QStringLiteral("letto %1").arg(i));
            const QByteArray bytes = elementBytes(&source);
            QDataStream in(bytes);
            in.setVersion(_DataStream_);
            text->deserialize(in);
            break;
        }
        }
        texts.append(text);
        // Taken before any preparation, as the measure for what the prepared texts write.
        alone.append(elementBytes(text));
    }
    CTipoTxtRec::preparaHtml(texts);
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(elementBytes(texts.at(i)), alone.at(i));

    CTipoTxtRec::preparaHtml(texts);
    // The prepared HTML is valid just as long as the text does not change. If it were kept, the
    // edit in the next step would be saved with the old words.
    CTipoTxtRec::dimenticaHtml(texts);
    texts.first()->setPlainText(QStringLiteral("cambiato"));
    const QByteArray bytes = elementBytes(texts.first());
    CTipoTxtRec back(m_floor, m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    back.deserialize(in);
    QCOMPARE(back.toPlainText(), QStringLiteral("cambiato"));
    // The texts are children of the floor; deleting them here takes them out of it before
    // cleanup() removes the floor.
    qDeleteAll(texts);
}

void TestCTipoTxtRec::openedPlainTextsBuildNoDocument()
{
    // Windows of their own, because loading fills a whole drawing and must not touch the shared
    // one.
    MainWindow source;
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(10);
    for (int i = 0; i < 60; ++i) {
        // The elements alternate between the first two floors, so texts are read from more than
        // one.
        auto* text = new CTipoTxtRec(source.mainHdl.at(i % 2), &source);
        text->setFont(f);
        if (i == 8)
            text->setHtml(QStringLiteral("<p>ricco <b>grassetto</b></p>"));
        else
            text->setPlainText(QStringLiteral("Testo %1\nriga %2").arg(i).arg(i * 3));
        text->setScale(4);
        // Ten texts in a row: number 23 stands at (900, 300) and the last at (2700, 750). The
        // rectangle shown later, from -100 to 3100 and from -100 to 1000, holds them all, so all
        // are painted.
        text->setPos((i % 10) * 300, (i / 10) * 150);
        new CTipoSegRec(QLineF(i * 40, 0, i * 40 + 30, 500), source.mainHdl.at(i % 2), &source);
    }
    // The process number in the name keeps test runs at the same time from writing to one file.
    const QString file =
        QDir(QDir::tempPath())
            .filePath(QStringLiteral("testi_%1.vltc").arg(QCoreApplication::applicationPid()));
    QVERIFY(CSerialize::saveGraphics(file, &source));

    MainWindow target;
    target.resize(1200, 800);
    bool ok = false;
    CSerialize::loadGraphics(file, target.scene(), &ok);
    // Removed before the result is checked, so a failed load leaves no file behind.
    QFile::remove(file);
    QVERIFY(ok);
    QWidget* viewport = target.view()->viewport();
    target.view()->fitInView(QRectF(-100, -100, 3200, 1100), Qt::KeepAspectRatio);
    QImage image(viewport->size(), QImage::Format_ARGB32_Premultiplied);
    // Renders the view as it would paint on screen, without showing the window.
    viewport->render(&image);
    int plain = 0;
    int rich = 0;
    for (CTipoLucRec* floor : qAsConst(target.mainHdl)) {
        for (QGraphicsItem* child : floor->childItems()) {
            auto* text = dynamic_cast<CTipoTxtRec*>(child);
            if (!text)
                continue;
            // Has to come before toHtml(), which may build the document it looks for.
            const bool built = hasDocument(text);
            const bool isRich = text->toHtml().contains(QLatin1String("font-weight:600"));
            QCOMPARE(built, isRich);
            (isRich ? rich : plain) += 1;
        }
    }
    // The counts make sure that the loop met all sixty texts; with none found it would pass
    // without a check. The rich one is number 8.
    QCOMPARE(plain, 59);
    QCOMPARE(rich, 1);
}

void TestCTipoTxtRec::stretchedTextFilledAsOutlines_data()
{
    // The two rows take the two ways of painting: from the record, and from the built document.
    QTest::addColumn<bool>("rich");
    QTest::newRow("read plain text") << false;
    QTest::newRow("rich document") << true;
}

// Stretched along x and squeezed along y, glyphs are small by area and long
// on the device: the toolkit would keep them as images its rasteriser
// cannot make, and crash. They are filled as outlines where the text lies.
void TestCTipoTxtRec::stretchedTextFilledAsOutlines()
{
    QFETCH(bool, rich);
    CTipoTxtRec source(m_floor, m_window);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(11.5);
    source.setFont(f);
    if (rich)
        source.setHtml(QStringLiteral("<p>Testo <b>123</b></p>"));
    else
        source.setPlainText(QStringLiteral("Testo 123"));
    source.setDefaultTextColor(QColor(20, 60, 160));
    QGraphicsScene scene;
    CTipoTxtRec* text = readText(elementBytes(&source), m_window, scene);
    if (rich)
        text->costruisciDocumento();

    // Painted upright first, to learn where the ink lies. The shift by 5 keeps ink that reaches
    // past the item's origin inside the image and is taken off again below.
    const QRect plain = inkBox(paintedUnder(text, QTransform::fromTranslate(5, 5), QSize(200, 60)));
    QVERIFY(plain.width() > 20);
    // Eight times as wide and a tenth as high. The area shrinks to 0.8 of itself, so a test by
    // area sees small glyphs, while their width on the device is eight times the usual.
    const QTransform stretched(8, 0, 0, 0.1, 10, 20);
    const QImage image = paintedUnder(text, stretched, QSize(1000, 40));
    const QRect box = inkBox(image);
    // Where the plain ink lands under the stretch, a pixel of blur aside.
    const QRectF expected = stretched.mapRect(QRectF(plain).translated(-5, -5));
    // One pixel of the upright image becomes 8 here, and one more is left for blur, which makes 9.
    // QRect::right() is the last pixel inside, QRectF::right() the edge after it, hence the + 1.
    QVERIFY2(std::fabs(box.left() - expected.left()) <= 9
                 && std::fabs(box.right() + 1 - expected.right()) <= 9,
             qPrintable(QStringLiteral("%1..%2, expected %3..%4")
                            .arg(box.left())
                            .arg(box.right() + 1)
                            .arg(expected.left())
                            .arg(expected.right())));
    QVERIFY(box.top() >= std::floor(expected.top()) - 1 && box.bottom() <= std::ceil(expected.bottom()) + 1);

    // The transform a damaged object gave, which crashed the paint.
    paintedUnder(text, QTransform(1607.76, -5995.54, -0.313786, 1.17107, -28270.6, 118883), QSize(400, 400));
    // A stretch of 100 by 0.01 leaves the area as it was, the extreme case of the same kind. The
    // image is not looked at: coming back from the paint is the result.
    paintedUnder(text, QTransform(100, 0, 0, 0.01, 10, 10), QSize(400, 40));
}

// The test class is declared in a .cpp, so moc's output is included below it, where the class is
// already known.
VELTOCAD_TEST_MAIN(TestCTipoTxtRec)
#include "tst_ctipotxtrec.moc"
