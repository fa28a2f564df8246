/*
 * Checks the marker point in a real main window: its size on the screen, symbols, height label,
 * saved records, selection, pen and properties panel. One window serves all the tests; init()
 * gives each test or data row a fresh floor, and cleanup() removes it and puts back the window
 * settings that tests change. Drawing is checked by painting into an image and counting pixels.
 * Records are written to a byte array, partly by hand in the layout of older series, and read back
 * with the window's file version deciding which fields are expected. Points made with new belong
 * to the floor, while those on the stack leave it when their test ends.
 */
#include "elements/mypuntographicitem.h"

#include <QGraphicsRectItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/elementkinds.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

// A rectangle that reports whatever element code it is given, so a point can be put inside a
// parent of a chosen kind without building the real element.
class Owner : public QGraphicsRectItem, public CTipiElementi
{
public:
    explicit Owner(int code, QGraphicsItem* parent = nullptr)
        : QGraphicsRectItem(parent)
        , m_code(code)
    {
    }
    int type() const override { return QGraphicsItem::UserType + m_code; }
    int m_code;
};

// Paints the point at 1:1 with its origin at (50, 50); answers how many
// pixels were painted left and right of x = 50 + 8.
QPair<int, int> painted(MyPuntoGraphicItem* point)
{
    QImage image(200, 100, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    // With the origin at x = 50, the default rect of -5..5 covers 45 to 55. The limit at 58 leaves
    // three pixels for the pen, so symbol pixels count as left and those of the height label as
    // right.
    painter.translate(50, 50);
    // A default option carries no State_Selected, so a selection overlay has to come from the
    // item's own state.
    QStyleOptionGraphicsItem option;
    point->paint(&painter, &option, nullptr);
    // Painting is finished before the pixels are read.
    painter.end();
    int left = 0, right = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Any shade other than pure white counts, so faint edge pixels are included.
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                (x < 58 ? left : right)++;
        }
    }
    return {left, right};
}

// The bytes of serialize() alone, without the type word that copia() puts in front; they have to
// be read with deserialize() directly. Reader and writer must set the same stream version.
QByteArray record(MyPuntoGraphicItem& point)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    point.serialize(out);
    return bytes;
}

} // namespace

class TestMyPuntoGraphicItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void constructors();
    void symbolKeepsItsPixelSize_data();
    void symbolKeepsItsPixelSize();
    void printScale();
    void symbols_data();
    void symbols();
    void heightLabel();
    void recordRoundTrip();
    void oldRecords_data();
    void oldRecords();
    void oneExtraBoolean();
    void selection_data();
    void selection();
    void thickness_data();
    void thickness();
    void heights();
    void copyAndPasteProperties();
    void panel_data();
    void panel();
    void stretchUnderPlacedFloor_data();
    void stretchUnderPlacedFloor();

private:
    // Made once in initTestCase() and shared, so a test that changes one of its settings relies on
    // cleanup() to put it back.
    MainWindow* m_window = nullptr;
    CTipoLucRec* m_floor = nullptr;
};

void TestMyPuntoGraphicItem::initTestCase()
{
    m_window = new MainWindow;
}

void TestMyPuntoGraphicItem::cleanupTestCase()
{
    delete m_window;
}

void TestMyPuntoGraphicItem::init()
{
    m_floor = addTestFloor(m_window);
}

void TestMyPuntoGraphicItem::cleanup()
{
    removeTestFloor(m_window, m_floor);
    // oldRecords() lowers the file version; left like that, later tests would read current records
    // as if they were old ones.
    m_window->setFileVersion(serieDocumento);
    m_window->mscalaStampa = 1;
    m_window->selezionaTutto = false;
    // The zoom row of selection() leaves a mode in which points refuse to be selected.
    m_window->scene()->sceneMode = kNoMode;
    m_window->view()->resetTransform();
}

void TestMyPuntoGraphicItem::constructors()
{
    // Has neither a document nor a parent, so the defaults must be reached without a window.
    MyPuntoGraphicItem point;
    // QGraphicsItem::UserType is 65536, so the element code is 26. The full number is written out
    // because saved records begin with it, and changing it would make them unreadable.
    QCOMPARE(point.type(), 65562);
    QCOMPARE(point.rect(), QRectF(-5, -5, 10, 10));
    QCOMPARE(point.spessore(), 1);
    QCOMPARE(point.scala(), 1.0);
    QVERIFY(!point.mostraAltezza());

    // The first argument is 4, yet the rect stays -5..5: it does not set the symbol's size.
    MyPuntoGraphicItem placed(4, croce, QPointF(3, 4), m_floor);
    QCOMPARE(placed.rect(), QRectF(-5, -5, 10, 10));
    QCOMPARE(placed.pos(), QPointF(3, 4));
    QCOMPARE(placed.markerType(), croce);

    placed.setMyDocument(m_window);
    placed.setQuotaELemento(250);
    placed.setCodice(QStringLiteral("PT1"));
    // The copy takes document, height, position and code from its source, though the floor is
    // passed again as its parent.
    MyPuntoGraphicItem copy(&placed, m_floor);
    QCOMPARE(copy.myDocument(), m_window);
    QCOMPARE(copy.quotaElemento(), 250.0);
    QCOMPARE(copy.pos(), QPointF(3, 4));
    QCOMPARE(copy.codice(), QStringLiteral("PT1"));
    QCOMPARE(copy.toolTip(), QStringLiteral("punto"));
    QCOMPARE(copy.classeIFC(), QStringLiteral("IfcMember"));
    // Without this flag Qt does not tell the item about changes of its position.
    QVERIFY(copy.flags() & QGraphicsItem::ItemSendsGeometryChanges);
}

void TestMyPuntoGraphicItem::symbolKeepsItsPixelSize_data()
{
    QTest::addColumn<qreal>("zoom");
    QTest::addColumn<qreal>("scala");
    QTest::newRow("1:1") << 1.0 << 1.0;
    QTest::newRow("zoomed in") << 8.0 << 1.0;
    QTest::newRow("zoomed out") << 0.05 << 1.0;
    QTest::newRow("zoomed in, scale 2") << 4.0 << 2.0;
}

// The bounding rectangle shrinks in scene units as the view zooms in. At zoom 8 it is 1.25 wide,
// which shows as 10 pixels; at zoom 4 with scale 2 it is 5 wide and shows as 20.
void TestMyPuntoGraphicItem::symbolKeepsItsPixelSize()
{
    QFETCH(qreal, zoom);
    QFETCH(qreal, scala);
    auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(100, 100), m_floor);
    point->setMyDocument(m_window);
    point->setScala(scala);
    m_window->view()->resetTransform();
    m_window->view()->scale(zoom, zoom);
    // The rectangle is in the item's own coordinates and the position (100, 100) is not added, so
    // its centre stays at 0 whatever the zoom.
    const QRectF onScreen = m_window->view()->transform().mapRect(point->boundingRect());
    QVERIFY(qAbs(onScreen.width() - 10 * scala) < 1e-9);
    QVERIFY(qAbs(onScreen.height() - 10 * scala) < 1e-9);
    QVERIFY(qAbs(onScreen.center().x()) < 1e-9);
}

void TestMyPuntoGraphicItem::printScale()
{
    auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(), m_floor);
    point->setMyDocument(m_window);
    m_window->view()->resetTransform();
    m_window->view()->scale(4, 4);
    m_window->mscalaStampa = 3;
    // For printing the factor is the print scale and the zoom of 4 plays no part; on the screen it
    // is 1 / 4 = 0.25, which makes the default width of 10 into 2.5.
    QCOMPARE(point->fattoreSchermo(true), 3.0);
    // The bounding rectangle keeps following the view.
    QCOMPARE(point->fattoreSchermo(false), 0.25);
    QCOMPARE(point->boundingRect().width(), 2.5);
}

void TestMyPuntoGraphicItem::symbols_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("asterisco") << int(asterisco) << true;
    QTest::newRow("triangolo") << int(triangolo) << true;
    QTest::newRow("quadrato") << int(quadrato) << true;
    QTest::newRow("cerchio") << int(cerchio) << true;
    QTest::newRow("croce") << int(croce) << true;
    QTest::newRow("puntino") << int(puntino) << true;
    QTest::newRow("attacco") << int(attacco) << true;
    QTest::newRow("quotasolaio") << int(quotasolaio) << true;
    // From here on the kinds leave the image white when they are not selected.
    QTest::newRow("freccie") << int(freccie) << false;
    QTest::newRow("frecciepiene") << int(frecciepiene) << false;
    QTest::newRow("trattino") << int(trattino) << false;
    QTest::newRow("nessuno") << int(nessuno) << false;
    QTest::newRow("posizione") << int(posizione) << false;
}

void TestMyPuntoGraphicItem::symbols()
{
    QFETCH(int, kind);
    QFETCH(bool, drawn);
    auto* point = new MyPuntoGraphicItem(0, MarkerType(kind), QPointF(), m_floor);
    point->setMyDocument(m_window);
    const QPair<int, int> count = painted(point);
    QCOMPARE(count.first > 0, drawn);
    // The height label is off by default, so nothing may appear to the right of the symbol.
    QCOMPARE(count.second, 0);

    // Selected, every kind shows the overlay; a position mark is never picked.
    point->setFlag(QGraphicsItem::ItemIsSelectable);
    m_window->selezionaTutto = true;
    point->setSelected(true);
    QCOMPARE(point->isSelected(), kind != posizione);
    if (kind != posizione)
        QVERIFY(painted(point).first > 0);
}

void TestMyPuntoGraphicItem::heightLabel()
{
    // This kind draws no symbol, so pixels on the right can come from the label alone.
    auto* point = new MyPuntoGraphicItem(0, nessuno, QPointF(), m_floor);
    point->setMyDocument(m_window);
    point->setQuotaELemento(325);
    // Taken before the label is switched on. The bounding rectangle must grow with it, as Qt
    // repaints only what the rectangle covers and would cut or smear the text.
    const qreal width = point->boundingRect().width();
    QCOMPARE(painted(point).second, 0);
    point->setMostraAltezza(true);
    QCOMPARE(point->boundingRect().width(), 2 * width);
    QVERIFY(painted(point).second > 0);
}

void TestMyPuntoGraphicItem::recordRoundTrip()
{
    // On the stack with the floor as parent: it is destroyed at the end of the test, before
    // cleanup(), and takes itself off the floor, so it is not deleted twice.
    MyPuntoGraphicItem point(0, cerchio, QPointF(10, -20), m_floor);
    point.setMyDocument(m_window);
    point.setQuotaELemento(-45.5);
    point.setCodice(QStringLiteral("Q"));
    point.setTesto(QStringLiteral("quota"));
    point.setScala(2.5);
    point.setMostraAltezza(true);
    point.setInvisibileInStampa(true);
    point.setOpacity(0.7);
    point.setZValue(33);
    point.setRect(QRectF(-6, -6, 12, 12));
    point.setPenSpessore(0);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // Writes the type word and then the record.
        point.copia(out);
    }
    // Thickness chosen after the pen was made, as the panel may do.
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    // The caller reads the type word, as the loader needs it to choose the class; the operator
    // below expects the stream to stand just behind it.
    qint32 typeWord = 0;
    in >> typeWord;
    QCOMPARE(typeWord, qint32(65562));
    MyPuntoGraphicItem back(m_floor);
    back.setMyDocument(m_window);
    in >> back;
    // Nothing may be left over: a field that is written but not read would shift whatever follows
    // it in a real drawing.
    QVERIFY(in.atEnd());
    QCOMPARE(back.pos(), QPointF(10, -20));
    QCOMPARE(back.quotaElemento(), -45.5);
    QCOMPARE(back.codice(), QStringLiteral("Q"));
    QCOMPARE(back.testo(), QStringLiteral("quota"));
    QCOMPARE(back.markerType(), cerchio);
    QCOMPARE(back.scala(), 2.5);
    QVERIFY(back.mostraAltezza());
    QVERIFY(back.invisibileInStamoa());
    QCOMPARE(back.opacity(), 0.7);
    QCOMPARE(back.zValue(), 33.0);
    QCOMPARE(back.rect(), QRectF(-6, -6, 12, 12));
    QCOMPARE(back.spessore(), point.spessore());
    // Flags are not set on this point by the test, so reading the record must make it selectable
    // and movable.
    QVERIFY(back.flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(back.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(ElementKinds::canRead(65562));

    // The thickness index survives even when it is not the default one.
    point.setPenSpessore(m_window->m_listSpessorePenne.size() > 3 ? 3 : 2);
    // Asked back from the point instead of using the index passed in, because setPenSpessore()
    // replaces an index outside the table.
    const int chosen = point.spessore();
    MyPuntoGraphicItem again(m_floor);
    again.setMyDocument(m_window);
    QDataStream in2(record(point));
    in2.setVersion(_DataStream_);
    again.deserialize(in2);
    QCOMPARE(again.spessore(), chosen);
}

void TestMyPuntoGraphicItem::oldRecords_data()
{
    // The series decides how long the record is: 104 has neither the early rect nor the opacity,
    // 105 adds the rect and 112 the opacity as well.
    QTest::addColumn<int>("series");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<qreal>("opacity");
    QTest::newRow("series 104") << 104 << QRectF(-5, -5, 10, 10) << 1.0;
    QTest::newRow("series 105") << 105 << QRectF(-2, -2, 4, 4) << 1.0;
    QTest::newRow("series 112") << 112 << QRectF(-2, -2, 4, 4) << 0.5;
}

void TestMyPuntoGraphicItem::oldRecords()
{
    QFETCH(int, series);
    QFETCH(QRectF, rect);
    QFETCH(qreal, opacity);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // The fields have no names in the stream, so their order and types must match what
        // deserialize() reads; the 80.0 is the height checked at the end.
        out << QPointF(1, 2) << QPen(Qt::blue) << 80.0 << QString() << qint32(croce) << QTransform() << 1.0
            << qint32(0) << 1.0;
        if (series >= 105)
            out << QRectF(-2, -2, 4, 4);
        if (series >= 112)
            out << 0.5;
        // Field 12 and the common record without extra values.
        out << QRectF(-2, -2, 4, 4);
        out << qint16(-1) << qint16(-1) << qint32(0) << QString() << QString() << false;
        out << QVector<qreal>() << QVector<int>() << QVector<bool>() << QVector<QString>();
    }
    // Has to be set before reading, since the bytes themselves do not say which series they come
    // from.
    m_window->setFileVersion(series);
    MyPuntoGraphicItem point(m_floor);
    point.setMyDocument(m_window);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    point.deserialize(in);
    // The two checks complement each other: reading too little leaves bytes behind, reading too
    // much sets the status to ReadPastEnd.
    QVERIFY(in.atEnd());
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(point.opacity(), opacity);
    // Field 12 always sets the rect.
    QCOMPARE(point.rect(), QRectF(-2, -2, 4, 4));
    Q_UNUSED(rect);
    QCOMPARE(point.scala(), 1.0);
    // The record carries no extra values, so both switches must keep the defaults of a new point.
    QVERIFY(!point.mostraAltezza());
    QVERIFY(!point.invisibileInStamoa());
    QCOMPARE(point.spessore(), 1);
    QCOMPARE(point.quotaElemento(), 80.0);
}

void TestMyPuntoGraphicItem::oneExtraBoolean()
{
    MyPuntoGraphicItem point(m_floor);
    point.setMyDocument(m_window);
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        // The record is put together piece by piece: the marker's part, the rect, the common part
        // with empty lists, and last the extra lists.
        MyMarkerGraphicItem marker;
        marker.serialize(out);
        out << QRectF(-5, -5, 10, 10);
        out << qint16(-1) << qint16(-1) << qint32(0) << QString() << QString() << false;
        out << QVector<qreal>() << QVector<int>() << QVector<bool>() << QVector<QString>();
        // One boolean instead of two. The first is the print switch; the second, for the height
        // label, is missing.
        out << QVector<qreal>() << QVector<int>() << QVector<bool>{true} << QVector<QString>();
    }
    // Switched on beforehand, so that a reader that resets the missing value to false would be
    // noticed.
    point.setMostraAltezza(true);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    point.deserialize(in);
    QVERIFY(in.atEnd());
    QVERIFY(point.invisibileInStamoa());
    QVERIFY(point.mostraAltezza()); // untouched: no second boolean
}

void TestMyPuntoGraphicItem::selection_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("selected");
    QTest::newRow("on a floor") << "floor" << true;
    QTest::newRow("inside an object") << "object" << false;
    QTest::newRow("zoom by window") << "zoom" << false;
}

void TestMyPuntoGraphicItem::selection()
{
    QFETCH(QString, where);
    QFETCH(bool, selected);
    // Raised in every row, so the two refusals come from the parent or from the scene mode.
    m_window->selezionaTutto = true;
    // The owner is a child of the floor and the point a child of the owner, so all of them go when
    // the floor is deleted.
    QGraphicsItem* parent =
        where == "object" ? static_cast<QGraphicsItem*>(new Owner(TYPE_OGGETTI, m_floor)) : m_floor;
    if (where == "zoom")
        m_window->scene()->sceneMode = kZoomWindow;
    auto* point = new MyPuntoGraphicItem(0, croce, QPointF(), parent);
    point->setMyDocument(m_window);
    point->setFlag(QGraphicsItem::ItemIsSelectable);
    // Selecting often raises an element; a point must keep its stacking value and must not enter
    // the window's selection list, even in the row where it does get selected.
    const qreal z = point->zValue();
    point->setSelected(true);
    QCOMPARE(point->isSelected(), selected);
    QVERIFY(m_window->m_list_currentSelection.isEmpty());
    QCOMPARE(point->zValue(), z);
}

void TestMyPuntoGraphicItem::thickness_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("stored");
    // An index below 0 or past the end of the table is replaced by 2, so the test's table needs at
    // least three entries.
    QTest::newRow("negative") << -1 << 2;
    QTest::newRow("beyond the table") << 100000 << 2;
    QTest::newRow("in range") << 1 << 1;
}

void TestMyPuntoGraphicItem::thickness()
{
    QFETCH(int, index);
    QFETCH(int, stored);
    // A table of its own, so the widths are known.
    const QVector<CSpessoreLinee*> saved = m_window->m_listSpessorePenne;
    QVector<CSpessoreLinee*> table;
    for (int i = 0; i < 4; ++i) {
        auto* entry = new CSpessoreLinee;
        // The entries are 7, 14, 21 and 28 wide. Index 1 gives 14 / 28, half of pixelCm(), and a
        // replaced index gives entry 2, 21 / 28 or three quarters of it.
        entry->setSpesorePixel(7 * (i + 1));
        table << entry;
    }
    m_window->m_listSpessorePenne = table;
    MyPuntoGraphicItem point;
    point.setMyDocument(m_window);
    QPen dashed(Qt::black, 2, Qt::CustomDashLine);
    // Qt counts dashes in pen widths, so 4 at width 2 is 8 long. When the width becomes w, the
    // first entry has to become 8 / w.
    dashed.setDashPattern({4, 2});
    point.setPen(dashed);
    point.setPenSpessore(index);
    // The window gets its own table back before the first check: a failed check returns at once
    // and would leave the window with the test's table.
    m_window->m_listSpessorePenne = saved;
    // Worked out before the entries are deleted.
    const qreal width = m_window->pixelCm() * table.at(stored)->spessorePixel() / 28.0;
    qDeleteAll(table);
    QCOMPARE(point.spessore(), stored);
    QVERIFY(qAbs(point.pen().widthF() - width) < 1e-9);
    QVERIFY(point.pen().isCosmetic());
    // Dashes keep their length.
    QVERIFY(qAbs(point.pen().dashPattern().at(0) * width - 4 * 2) < 1e-9);
}

void TestMyPuntoGraphicItem::heights()
{
    MyPuntoGraphicItem point;
    // The height goes 100 + 20 = 120, then 120 * 0.5 = 60. A point has one height, so lowest and
    // highest are equal.
    point.setQuotaELemento(100);
    point.traslaZ(20, false);
    QCOMPARE(point.quotaElemento(), 120.0);
    point.deformaZeta(0.5);
    QCOMPARE(point.minZ(), 60.0);
    QCOMPARE(point.maxZ(), 60.0);
    point.trasla(5, 6);
    QCOMPARE(point.pos(), QPointF(5, 6));
}

void TestMyPuntoGraphicItem::copyAndPasteProperties()
{
    auto* point = new MyPuntoGraphicItem(0, triangolo, QPointF(), m_floor);
    point->setMyDocument(m_window);
    point->setColorItem(Qt::darkCyan);
    point->setRect(QRectF(-4, -4, 8, 8));
    // Copying takes the look of the point but not how it is turned, so the default point must keep
    // an identity transform.
    point->setTransform(QTransform().rotate(20));
    point->copiaProprieta();
    QCOMPARE(m_window->tipoCopiaProprieta(), 65562);
    MyPuntoGraphicItem* def = m_window->defaultPunto();
    QCOMPARE(def->getColorItem(), QColor(Qt::darkCyan));
    QVERIFY(def->transform().isIdentity());

    auto* target = new MyPuntoGraphicItem(0, croce, QPointF(), m_floor);
    target->setMyDocument(m_window);
    // Pasting reads the window's default point, which copiaProprieta() has just filled; kind, rect
    // and colour must all replace those of the target.
    target->incollaProprieta();
    QCOMPARE(target->markerType(), triangolo);
    QCOMPARE(target->rect(), QRectF(-4, -4, 8, 8));
    QCOMPARE(target->getColorItem(), QColor(Qt::darkCyan));
}

void TestMyPuntoGraphicItem::panel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("comboIndex");
    QTest::addColumn<qreal>("scala");
    QTest::addColumn<int>("slider");
    // The slider shows ten times the scale, held to 1..100: 2.5 gives 25, 12 would give 120 and
    // shows 100, and 0.01 would give 0.1 and shows 1. The combo index equals the kind, except for
    // quotasolaio.
    QTest::newRow("croce, scale 1") << int(croce) << int(croce) << 1.0 << 10;
    QTest::newRow("quotasolaio shows at 7") << int(quotasolaio) << 7 << 2.5 << 25;
    QTest::newRow("scale 10 or more shows 100") << int(cerchio) << int(cerchio) << 12.0 << 100;
    QTest::newRow("tiny scale shows 1") << int(cerchio) << int(cerchio) << 0.01 << 1;
}

void TestMyPuntoGraphicItem::panel()
{
    QFETCH(int, kind);
    QFETCH(int, comboIndex);
    QFETCH(qreal, scala);
    QFETCH(int, slider);
    m_window->selezionaTutto = true;
    auto* point = new MyPuntoGraphicItem(0, MarkerType(kind), QPointF(30, 40), m_floor);
    point->setMyDocument(m_window);
    point->setScala(scala);
    point->setQuotaELemento(12);
    point->setMostraAltezza(true);
    // The page's code field stands for the point's own label.
    point->setTesto(QStringLiteral("C9"));
    point->setFlag(QGraphicsItem::ItemIsSelectable);
    point->setSelected(true);
    m_window->riempiPannello(kMarkerPanel);
    Ui::MainWindow* ui = m_window->ui;
    QCOMPARE(ui->comboBox_tipodipunto->currentIndex(), comboIndex);
    QCOMPARE(ui->horizontalSliderScala->value(), slider);
    QVERIFY(ui->checkBoxMostraALtezza->isChecked());
    QCOMPARE(ui->lineEdit_codice->text(), QStringLiteral("C9"));
    QCOMPARE(ui->tiposelezione_Punti->text(), m_window->stSingolo);
    // The scene's y grows downwards and the panel's upwards, so a point at y = 40 shows as -40.
    QCOMPARE(ui->yassolute->text(), m_window->FormatCoordinate()->formatReal(-40));

    // Two points: only the selection word changes.
    auto* other = new MyPuntoGraphicItem(0, croce, QPointF(), m_floor);
    other->setMyDocument(m_window);
    other->setFlag(QGraphicsItem::ItemIsSelectable);
    // Adds to the selection, as setSelected() does not clear the first point.
    other->setSelected(true);
    // A marker text put in the field by hand; if the panel filled it again for two points, the
    // text would be lost.
    ui->lineEdit_codice->setText(QStringLiteral("x"));
    m_window->riempiPannello(kMarkerPanel);
    QCOMPARE(ui->tiposelezione_Punti->text(), m_window->stSelezione);
    QCOMPARE(ui->lineEdit_codice->text(), QStringLiteral("x"));
}

void TestMyPuntoGraphicItem::stretchUnderPlacedFloor_data()
{
    QTest::addColumn<QPointF>("floorPos");
    QTest::addColumn<qreal>("floorRotation");
    QTest::addColumn<QPointF>("expected");
    // Placed at (15, 27) on the floor; the cut is the scene line x = 60.
    QTest::newRow("floor at the origin") << QPointF(0, 0) << 0.0 << QPointF(12, 27);
    // The point shows at (115, -13), right of the cut at 60, and moves by +5 to 120. On the
    // unmoved floor it shows at 15, left of the cut, and moves by -3 to 12.
    QTest::newRow("moved floor") << QPointF(100, -40) << 0.0 << QPointF(120, -13);
    // Turned by 90 degrees, (15, 27) shows at (-27, 15). It lies left of the cut and moves by -3
    // along the scene's x, which on the floor is a move along y.
    QTest::newRow("turned floor") << QPointF(0, 0) << 90.0 << QPointF(-30, 15);
}

// The cut is a scene line: the point moves by where it shows, not by its
// place on the floor.
void TestMyPuntoGraphicItem::stretchUnderPlacedFloor()
{
    QFETCH(QPointF, floorPos);
    QFETCH(qreal, floorRotation);
    QFETCH(QPointF, expected);
    // The floor is placed before the point is made, so the point's own position stays (15, 27) in
    // every row and the scene position alone differs.
    m_floor->setPos(floorPos);
    m_floor->setRotation(floorRotation);
    auto* e = new MyPuntoGraphicItem(0, quadrato, QPointF(15, 27), m_floor);
    QCOMPARE(e->pos(), QPointF(15, 27));
    e->stretch(QLineF(60, -500, 60, 500), 3, 5);
    // Read in scene coordinates, as the expected values are; pos() would give the place on the
    // floor.
    const QPointF got = e->scenePos();
    QVERIFY2((got - expected).manhattanLength() < 1e-9,
             qPrintable(QStringLiteral("%1,%2").arg(got.x()).arg(got.y())));
    // The stretch must leave the point on its floor and not hand it to the scene or another
    // parent.
    QCOMPARE(e->parentItem(), static_cast<QGraphicsItem*>(m_floor));
}

VELTOCAD_TEST_MAIN(TestMyPuntoGraphicItem)
#include "tst_mypuntographicitem.moc"
