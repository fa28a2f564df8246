// A dimension chain's measures held as records while none is used: painted
// as their items paint, taken back as items and as records again with
// nothing lost (rich runs, the plain text a read record becomes, the order
// among the chain's children), and kept in their records by the chain's own
// changes.
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "elements/misurequota.h"
#include "elements/testoquota.h"
#include "io/cserialize.h"
#include "documentoprova.h"
#include "firstelement.h"
#include "plainlengths.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

int labelItems(const QGraphicsItem* item)
{
    int n = 0;
    for (const QGraphicsItem* child : item->childItems())
        n += child->type() == LabelGraphics::Type;
    return n;
}

bool inGrassetto(const QString& html)
{
    return html.contains(QLatin1String("font-weight:600")) || html.contains(QLatin1String("font-weight:700"));
}

QStringList html(const QVector<TestoQuota>& texts)
{
    QStringList out;
    for (const TestoQuota& text : texts)
        out << text.testo.html;
    return out;
}

} // namespace

class TestMisureQuota : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paintedAsItsItems_data();
    void paintedAsItsItems();
    void itemsAndRecordsLoseNothing();
    void readChainHoldsRecords();
    void olderLabelChildrenKeepTheirOrder();
    void changesReachTheRecords();
    void copiesTakeTheirMeasures();

private:
    CTipoQuoteRec* chain(const QPolygonF& points);
    // The floor's area about the chain as the scene paints it, scale pixels
    // a unit.
    QImage picture(const CTipoQuoteRec* dimension, qreal scale = 2) const;

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    QTemporaryDir m_dir;
};

void TestMisureQuota::init()
{
    m_floor = m_fixture.begin();
    Documento* w = m_fixture.document();
    w->setFileVersion(serieDocumento);
    w->modoOperativoQuote = kOrizzontaleVerticale;
    usePlainLengths(w);
}

void TestMisureQuota::cleanup()
{
    m_fixture.end();
}

CTipoQuoteRec* TestMisureQuota::chain(const QPolygonF& points)
{
    auto* dimension = new CTipoQuoteRec(points, m_floor);
    dimension->setMyDocument(m_fixture.document());
    dimension->setSelectableMovable();
    dimension->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    return dimension;
}

QImage TestMisureQuota::picture(const CTipoQuoteRec* dimension, qreal scale) const
{
    const QRectF area = dimension->sceneBoundingRect().united(
        dimension->mapRectToScene(dimension->childrenBoundingRect())).adjusted(-20, -20, 20, 20);
    QImage image((area.size() * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    m_floor->scene()->render(&painter, QRectF(QPointF(0, 0), image.size()), area);
    return image;
}

void TestMisureQuota::paintedAsItsItems_data()
{
    QTest::addColumn<QString>("look");
    QTest::newRow("plain") << "plain";
    QTest::newRow("opaque background") << "opaque";
    QTest::newRow("the chain's colour and a large font") << "colour";
    QTest::newRow("rounded to 5") << "rounded";
    QTest::newRow("recoloured") << "recoloured";
    QTest::newRow("a word in bold") << "bold";
    QTest::newRow("turned, its markers under its short measures") << "turned";
    QTest::newRow("read back from a file") << "read";
    QTest::newRow("where the texts' places show") << "places";
}

// Held as records, the chain paints its measures exactly as their items do,
// markers under them and all.
void TestMisureQuota::paintedAsItsItems()
{
    QFETCH(QString, look);
    const bool turned = look == QLatin1String("turned");
    CTipoQuoteRec* dimension = turned ? chain(QPolygonF({{0, 0}, {30, -30}, {50, -50}, {200, -200}}))
                                      : chain(QPolygonF({{0, 0}, {123.46, 0}, {250, 0}}));
    dimension->setMarker(turned ? cerchio : freccie);
    if (look == QLatin1String("opaque")) {
        dimension->setSfondoOpaco(true);
        dimension->setColoreArea(QColor(250, 240, 100));
    }
    if (look == QLatin1String("colour")) {
        dimension->setColorItem(QColor(200, 30, 60));
        dimension->setFont(QFont(QStringLiteral("DejaVu Serif"), 30));
    }
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    if (look == QLatin1String("rounded"))
        dimension->setArrotondamento(kArr5);
    if (look == QLatin1String("recoloured"))
        dimension->setColorItem(QColor(20, 120, 40));
    if (look == QLatin1String("bold")) {
        QTextCursor cursor(dimension->misura(1)->document());
        cursor.movePosition(QTextCursor::End);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral(" circa"), bold);
        dimension->registraMisure();
    }
    CTipoLucRec* read = nullptr;
    if (look == QLatin1String("read")) {
        QString why;
        read = savedAndReopened(m_fixture.document(), m_floor, &why);
        QVERIFY2(read, qPrintable(why));
        m_floor->setVisible(false);
        dimension = firstChildOf<CTipoQuoteRec>(read);
        QVERIFY(dimension);
    }
    if (look == QLatin1String("places"))
        m_fixture.document()->m_mostraPos = true;
    const auto reset = qScopeGuard([this] { m_fixture.document()->m_mostraPos = false; });
    QVERIFY(dimension->misureRegistrate());
    QCOMPARE(labelItems(dimension), 0);
    // Their texts legible and under a pixel high, each painted again once
    // the records keep what their first paint laid out.
    const qreal scales[] = {0.01, 2, 0.01, 2};
    QVector<QImage> records;
    for (qreal scale : scales)
        records << picture(dimension, scale);

    QCOMPARE(dimension->misure().size(), turned ? 3 : 2);
    QVERIFY(!dimension->misureRegistrate());
    QVector<QImage> items;
    for (qreal scale : scales)
        items << picture(dimension, scale);
    for (int i = 0; i < items.size(); ++i)
        QVERIFY2(records.at(i) == items.at(i), qPrintable(QStringLiteral("at %1 a unit").arg(scales[i])));
    // Held as records again, the same.
    dimension->registraMisure();
    QVERIFY(dimension->misureRegistrate());
    for (int i = 0; i < items.size(); ++i)
        QCOMPARE(picture(dimension, scales[i]), items.at(i));
    if (read)
        removeTestFloor(m_fixture.document(), read);
}

// Items made from the records and records taken back from them are what they
// were, a word in bold included; a measure being typed into stays an item.
void TestMisureQuota::itemsAndRecordsLoseNothing()
{
    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {120, 0}, {250, 0}}));
    dimension->addLabels();
    QTextCursor cursor(dimension->misura(2)->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral(" circa"), bold);
    const QStringList edited = html(dimension->testi());
    QVERIFY(inGrassetto(edited.at(1)));
    for (int round = 0; round < 3; ++round) {
        dimension->registraMisure();
        QVERIFY(dimension->misureRegistrate());
        QCOMPARE(labelItems(dimension), 0);
        QCOMPARE(html(dimension->testi()), edited);
        QCOMPARE(dimension->misure().size(), 2);
        QCOMPARE(dimension->misura(2)->document()->toHtml(), edited.at(1));
    }
    dimension->misura(1)->setTextInteractionFlags(Qt::TextEditorInteraction);
    dimension->registraMisure();
    QVERIFY(!dimension->misureRegistrate());
    dimension->misura(1)->setTextInteractionFlags(Qt::NoTextInteraction);
    dimension->registraMisure();
    QVERIFY(dimension->misureRegistrate());
}

// A chain read from a file makes no label items; its measures become plain
// text in its font when built, as read labels always did, however often
// they go back to records between.
void TestMisureQuota::readChainHoldsRecords()
{
    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {120, 0}, {250, 0}}));
    dimension->addLabels();
    QString why;
    CTipoLucRec* floor = savedAndReopened(m_fixture.document(), m_floor, &why);
    QVERIFY2(floor, qPrintable(why));
    auto* read = firstChildOf<CTipoQuoteRec>(floor);
    QVERIFY(read);
    QVERIFY(read->misureRegistrate());
    QCOMPARE(labelItems(read), 0);
    const QStringList records = html(read->testi());
    QCOMPARE(records, html(dimension->testi()));
    read->misure();
    read->registraMisure();
    QCOMPARE(html(read->testi()), records);
    LabelGraphics* first = read->misura(1);
    QVERIFY(first->diventaSemplice());
    QCOMPARE(first->font().family(), QStringLiteral("DejaVu Sans"));
    removeTestFloor(m_fixture.document(), floor);
}

// An older file lists labels as the chain's children after its own record:
// they are measures of it with the others, in the children's order.
void TestMisureQuota::olderLabelChildrenKeepTheirOrder()
{
    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {120, 0}, {250, 0}}));
    dimension->addLabels();
    auto* older = new LabelGraphics(dimension);
    older->setMyDocument(m_fixture.document());
    older->setIndex(9);
    older->setPlainText(QStringLiteral("vecchia"));
    QVERIFY(dimension->misureRegistrate());
    const QVector<TestoQuota> texts = dimension->testi();
    QCOMPARE(texts.size(), 3);
    QCOMPARE(texts.at(2).indice, 9);
    dimension->registraMisure();
    QCOMPARE(labelItems(dimension), 0);
    QCOMPARE(html(dimension->testi()), html(texts));
    const QList<LabelGraphics*> labels = dimension->misure();
    QCOMPARE(labels.size(), 3);
    QCOMPARE(labels.at(2)->toPlainText(), QStringLiteral("vecchia"));
}

// The chain's own changes reach measures held as records as they reach
// items: a colour merged into their texts, a rounding, a point moved, a
// font, the pen's colour.
void TestMisureQuota::changesReachTheRecords()
{
    CTipoQuoteRec* asRecords = chain(QPolygonF({{0, 0}, {123.46, 0}, {250, 0}}));
    CTipoQuoteRec* asItems = chain(QPolygonF({{0, 0}, {123.46, 0}, {250, 0}}));
    asRecords->addLabels();
    asItems->addLabels();
    asItems->misure();
    QVERIFY(asRecords->misureRegistrate() && !asItems->misureRegistrate());
    for (CTipoQuoteRec* c : {asRecords, asItems}) {
        c->setColorItem(QColor(200, 30, 60));
        c->setArrotondamento(kArr5);
        QPolygonF p = c->polygon();
        p[1].rx() += 7;
        c->setPolygon(p);
        c->updateLabels();
        c->setFont(QFont(QStringLiteral("DejaVu Serif"), 20));
        c->updateLabelsFont();
        QPen pen = c->pen();
        pen.setColor(QColor(20, 120, 40));
        c->setPen(pen);
        c->updateLabelsColor();
    }
    QVERIFY(asRecords->misureRegistrate());
    QCOMPARE(html(asRecords->testi()), html(asItems->testi()));
    QCOMPARE(asRecords->getBox(), asItems->getBox());
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(asRecords->testi().at(i).testo.trasformazione, asItems->testi().at(i).testo.trasformazione);
        QCOMPARE(asRecords->testi().at(i).testo.colore, asItems->testi().at(i).testo.colore);
    }
}

// A copy holds its source's measures that show a text, as records, whether
// the source held them as records or as items.
void TestMisureQuota::copiesTakeTheirMeasures()
{
    CTipoQuoteRec* dimension = chain(QPolygonF({{0, 0}, {120, 0}, {250, 0}}));
    dimension->addLabels();
    dimension->misura(2)->setPlainText(QString());
    for (bool asRecords : {true, false}) {
        if (asRecords)
            dimension->registraMisure();
        else
            dimension->misure();
        QCOMPARE(dimension->misureRegistrate(), asRecords);
        std::unique_ptr<CTipoQuoteRec> copy(static_cast<CTipoQuoteRec*>(dimension->newclone()));
        QVERIFY(copy->misureRegistrate());
        QCOMPARE(copy->testi().size(), 1);
        QCOMPARE(copy->testi().at(0).testo.html, dimension->testi().at(0).testo.html);
        QCOMPARE(copy->testi().at(0).testo.trasformazione, dimension->testi().at(0).testo.trasformazione);
        QCOMPARE(copy->misura(1)->toPlainText(), dimension->misura(1)->toPlainText());
        copy->setParentItem(nullptr);
    }
}

VELTOCAD_TEST_MAIN(TestMisureQuota)
#include "tst_misurequota.moc"
