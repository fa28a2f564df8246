// A stair's transforms, levels, conversions into lines, segments and a
// quantity text, its property copy and paste, and its one material.
#include "elements/ctiposcalarec.h"

#include <cmath>

#include <QUndoStack>
#include <QtTest>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "document/vista3d.h"
#include "documentosenzascena.h"
#include "plainlengths.h"
#include "scene/trasformaselezione.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"

namespace {

// Looks at direct children only, not deeper descendants. qgraphicsitem_cast goes by the item's
// type() value, so T has to declare its own Type. Elements marked deleted that are still children
// of the parent are returned too, so callers that care must filter them.
template <class T>
QList<T*> childrenOf(const QGraphicsItem* parent)
{
    QList<T*> out;
    for (QGraphicsItem* child : parent->childItems()) {
        if (auto* t = qgraphicsitem_cast<T*>(child))
            out.append(t);
    }
    return out;
}

// An absolute tolerance, because rotations leave rounding errors and a relative comparison is too
// strict for coordinates close to zero.
bool near(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-9;
}

} // namespace

// QtTest runs each private slot as a test and feeds a slot from the one of the same name ending in
// _data. The names given to addColumn must match those in QFETCH. Nearly every expected number
// follows from the one stair built by stair(), so changing its size or place means working the
// tables out again.
class TestCTipoScalaRecTransform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void transforms_data();
    void transforms();
    void rotoTranslationInPlaceLeavesNothingBehind();
    void stretch_data();
    void stretch();
    void stretchAcrossIsOneUndoStep();
    void growing_data();
    void growing();
    void heights();
    void levels_data();
    void levels();
    void lines_data();
    void lines();
    void segmentsAreOneStepEach();
    void quantityText_data();
    void quantityText();
    void slopeTakesTheRiser();
    void copyThenPasteTakesTheStyleOnly();
    void oneMaterialIsFourSteps();
    void noBodyWithoutTheView();

private:
    CTipoScalaRec* stair();

    FloorFixture m_fixture;
    // Set by init() for the test or row being run, so stair() may only be called after it.
    CTipoLucRec* m_floor = nullptr;
};

// QtTest calls this before every test function and every data row, and cleanup() after each, so
// each row works on the floor of its own begin() and end() pair.
void TestCTipoScalaRecTransform::init()
{
    m_floor = m_fixture.begin();
    Documento* w = m_fixture.document();
    w->setFileVersion(serieDocumento);
    usePlainLengths(w);
}

void TestCTipoScalaRecTransform::cleanup()
{
    m_fixture.end();
}

// 300 long, 100 wide at (50, 20): with the defaults, 8 treads of 25 after
// the end landing of 100.
CTipoScalaRec* TestCTipoScalaRecTransform::stair()
{
    // The floor is the parent item and so owns the stair. Tests leave it undeleted unless they
    // take it off its parent.
    auto* s = new CTipoScalaRec(m_floor, m_fixture.document());
    s->setRect(QRectF(0, 0, 300, 100));
    s->setPos(50, 20);
    // The tread is derived from the rectangle, so the rectangle comes first: (300 - 100) / 8 = 25.
    s->calcPedata();
    // These are the grips that transforms() and growing() look for among the stair's children.
    s->addHandles();
    s->addLabels();
    return s;
}

void TestCTipoScalaRecTransform::transforms_data()
{
    QTest::addColumn<int>("op");
    QTest::addColumn<QPointF>("topLeft");
    QTest::addColumn<QPointF>("bottomRight");
    // The corners start at (50, 20) and (350, 120) in the scene; adding (10, -5) gives the two
    // points expected here.
    QTest::newRow("move") << 0 << QPointF(60, 15) << QPointF(360, 115);
    // A quarter turn about the origin: (x, y) goes to (-y, x).
    QTest::newRow("roto-translate, turn") << 1 << QPointF(-20, 50) << QPointF(-120, 350);
    // Moved first, then scaled about the centre.
    QTest::newRow("roto-translate, move and scale") << 2 << QPointF(200, 40) << QPointF(800, 240);
}

void TestCTipoScalaRecTransform::transforms()
{
    QFETCH(int, op);
    QFETCH(QPointF, topLeft);
    QFETCH(QPointF, bottomRight);
    CTipoScalaRec* s = stair();
    switch (op) {
    case 0: s->trasla(10, -5); break;
    case 1: s->rototrasla(QPointF(0, 0), QPointF(0, 0), 90, 1); break;
    case 2: s->rototrasla(QPointF(0, 0), QPointF(50, 0), 0, 2); break;
    }
    QVERIFY2(near(s->mapToScene(s->rect().topLeft()), topLeft),
             qPrintable(QStringLiteral("%1 %2")
                            .arg(s->mapToScene(s->rect().topLeft()).x())
                            .arg(s->mapToScene(s->rect().topLeft()).y())));
    QVERIFY(near(s->mapToScene(s->rect().bottomRight()), bottomRight));
    // The flight itself is unchanged, and the grips follow the corners.
    QCOMPARE(s->rect(), QRectF(0, 0, 300, 100));
    for (QGraphicsItem* child : s->childItems()) {
        if (child->type() == QGraphicsItem::UserType + TYPE_HANDLE)
            QVERIFY(s->rect().adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(child->pos()));
    }
}

// A turn of 0 and a scale of 1 with no displacement is the identity. Position, transform, parent
// and the number of the floor's children must all come out as they went in, so any helper item or
// change of parent has to be undone by the call.
void TestCTipoScalaRecTransform::rotoTranslationInPlaceLeavesNothingBehind()
{
    CTipoScalaRec* s = stair();
    const int children = m_floor->childItems().size();
    const QTransform before = s->transform();
    s->rototrasla(QPointF(0, 0), QPointF(0, 0), 0, 1);
    QCOMPARE(s->pos(), QPointF(50, 20));
    QCOMPARE(s->transform(), before);
    QCOMPARE(s->parentItem(), static_cast<QGraphicsItem*>(m_floor));
    QCOMPARE(m_floor->childItems().size(), children);
}

void TestCTipoScalaRecTransform::stretch_data()
{
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<QPointF>("moved");
    // The stair covers x 50..350, y 20..120; 10 towards the left or top,
    // 20 towards the right or bottom.
    QTest::newRow("line on the right") << QLineF(400, 0, 400, 500) << QPointF(-10, 0);
    QTest::newRow("line on the left") << QLineF(0, 0, 0, 500) << QPointF(20, 0);
    QTest::newRow("line below") << QLineF(0, 200, 500, 200) << QPointF(0, -10);
    QTest::newRow("line above") << QLineF(0, 10, 500, 10) << QPointF(0, 20);
}

void TestCTipoScalaRecTransform::stretch()
{
    QFETCH(QLineF, line);
    QFETCH(QPointF, moved);
    CTipoScalaRec* s = stair();
    s->stretch(line, 10, 20);
    QCOMPARE(s->pos(), QPointF(50, 20) + moved);
    QCOMPARE(s->rect(), QRectF(0, 0, 300, 100));
    // A line that misses the stair moves it whole: no stretched outline is flagged and none is
    // added to the floor.
    QVERIFY(!s->contornoStirato());
    QVERIFY(childrenOf<CTipoSolSpezRec>(m_floor).isEmpty());
}

void TestCTipoScalaRecTransform::stretchAcrossIsOneUndoStep()
{
    // The stretch tool replaces every element of the floor by its stretched
    // copy; a stair the line crosses stays, its outline stretched beside it.
    Documento* w = m_fixture.document();
    CTipoScalaRec* s = stair();
    // Empties the stack of whatever building the stair may have pushed, so that the count below is
    // the stretch's alone.
    w->undoStack->clear();
    eseguistretch(QLineF(200, -100, 200, 500), m_floor, 10, 20, true, true, false, false);
    QCOMPARE(w->undoStack->count(), 1);
    QList<CTipoSolSpezRec*> outlines;
    for (CTipoSolSpezRec* p : childrenOf<CTipoSolSpezRec>(m_floor)) {
        // An element marked deleted can still be a child of the floor, as the outline is after the
        // undo below, so only live ones are counted.
        if (!p->deleted())
            outlines.append(p);
    }
    QCOMPARE(outlines.size(), 1);
    CTipoSolSpezRec* outline = outlines.first();
    QVERIFY(outline->chiuso());
    const QRectF box = outline->mapToScene(outline->polygon()).boundingRect();
    // The line at x = 200 cuts the stair, so its left side goes 10 left and its right side 20
    // right: 50 - 10 = 40 and 350 + 20 = 370, a width of 330. The height is untouched.
    QCOMPARE(box, QRectF(40, 20, 330, 100));
    int stairs = 0;
    for (CTipoScalaRec* t : childrenOf<CTipoScalaRec>(m_floor)) {
        if (t->deleted())
            continue;
        ++stairs;
        // The one live stair keeps its original place and size; only the outline takes the
        // stretch.
        QCOMPARE(t->mapToScene(t->rect()).boundingRect(), QRectF(50, 20, 300, 100));
    }
    QCOMPARE(stairs, 1);
    // Undo takes the outline away with the copy.
    w->undoStack->undo();
    QVERIFY(outline->deleted());
    QVERIFY(!s->deleted());
}

void TestCTipoScalaRecTransform::growing_data()
{
    QTest::addColumn<bool>("offset");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("tread");
    // Each side moves out by the given amount, so the length gains twice that. The landing stays
    // 100 and the treads share the rest: (320 - 100) / 8 = 27.5.
    QTest::newRow("grow") << false << QPointF(10, 10) << QRectF(-10, -10, 320, 120) << 27.5;
    // A negative amount pulls both ends in by 50, leaving 200: (200 - 100) / 8 = 12.5. The zero
    // keeps the width at 100.
    QTest::newRow("shrink lengthwise") << false << QPointF(-50, 0) << QRectF(50, 0, 200, 100) << 12.5;
    // The offset takes a single distance, so only the x of this point is used: (340 - 100) / 8 =
    // 30.
    QTest::newRow("offset") << true << QPointF(20, 20) << QRectF(-20, -20, 340, 140) << 30.0;
}

void TestCTipoScalaRecTransform::growing()
{
    QFETCH(bool, offset);
    QFETCH(QPointF, by);
    QFETCH(QRectF, rect);
    QFETCH(double, tread);
    CTipoScalaRec* s = stair();
    if (offset)
        s->elaboraParallelo(by.x(), false);
    else
        s->espandiRiduci(by);
    QCOMPARE(s->rect(), rect);
    QCOMPARE(s->pedata, tread);
    // The stored width must follow the rectangle's height, or it would disagree with what is
    // drawn.
    QCOMPARE(s->largScal, rect.height());
    // The grips sit on the new corners.
    bool corner = false;
    for (QGraphicsItem* child : s->childItems())
        corner |= child->type() == QGraphicsItem::UserType + TYPE_HANDLE && child->pos() == rect.topLeft();
    QVERIFY(corner);
}

void TestCTipoScalaRecTransform::heights()
{
    CTipoScalaRec* s = stair();
    s->traslaZ(30, true);
    QCOMPARE(s->minZ(), 30.0);
    // The default climb is 162, nine risers of 18.
    QCOMPARE(s->maxZ(), 30.0 + 162);
    s->deformaZeta(2);
    // The level is scaled along with the sizes, so the 30 set above becomes 60. The riser goes
    // from 18 to 36 and the climb from 162 to 324.
    QCOMPARE(s->scalaQuota, 60.0);
    QCOMPARE(s->dislivello, 324.0);
    QCOMPARE(s->soletta, 24.0);
    QCOMPARE(s->alzata, 36.0);
    QCOMPARE(s->spessorePedata, 6.0);
    // Climb and riser have to be scaled by the same factor, since nine risers must still add up to
    // the climb: 9 * 36 = 324.
    QCOMPARE(s->dislivello, s->numAlzate() * s->alzata);
    QCOMPARE(s->maxZ(), 60.0 + 324);
}

void TestCTipoScalaRecTransform::levels_data()
{
    QTest::addColumn<bool>("inObject");
    QTest::addColumn<double>("absolute");
    QTest::addColumn<double>("noLayer");
    // The floor's 300 plus the stair's own 20; the figure without the layer leaves the 300 out.
    QTest::newRow("on the floor") << false << 320.0 << 20.0;
    // An object in between adds its 50 to both figures: 300 + 50 + 20 and 50 + 20.
    QTest::newRow("in an object") << true << 370.0 << 70.0;
}

void TestCTipoScalaRecTransform::levels()
{
    QFETCH(bool, inObject);
    QFETCH(double, absolute);
    QFETCH(double, noLayer);
    m_floor->setQuotaLuc(300);
    CTipoScalaRec* s = stair();
    s->scalaQuota = 20;
    if (inObject) {
        auto* object = new CTipoObjRec(m_floor, m_fixture.document());
        object->setQuotaELemento(50);
        s->setParentItem(object);
    }
    QCOMPARE(s->getAbsoluteQuote(), absolute);
    QCOMPARE(s->getAbsoluteQuoteNoLayer(), noLayer);
    s->setParentItem(nullptr);
    // With no parent there is no floor or object to add, so only the stair's own 20 remains.
    QCOMPARE(s->getAbsoluteQuote(), 20.0);
    // Off its parent the stair is no longer deleted with the floor, so the test has to delete it.
    delete s;
}

void TestCTipoScalaRecTransform::lines_data()
{
    QTest::addColumn<int>("visible");
    QTest::addColumn<int>("winder");
    QTest::addColumn<bool>("arrow");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("zeroLength");
    // Outline 4, 9 tread lines, the walking line and its two strokes.
    QTest::newRow("whole flight") << 8 << 0 << true << 16 << 0;
    // Without the arrow, the walking line and its two strokes go: 16 - 3 = 13.
    QTest::newRow("whole flight, no arrow") << 8 << 0 << false << 13 << 0;
    // Five cut edges (the last of no length) and 7 tread lines.
    QTest::newRow("cut flight") << 6 << 0 << true << 15 << 1;
    // The end winder: its diagonal, the turned walking line with its head
    // there, none at the end of the treads.
    QTest::newRow("whole flight, end winder") << 8 << 1 << true << 19 << 0;
}

void TestCTipoScalaRecTransform::lines()
{
    QFETCH(int, visible);
    QFETCH(int, winder);
    QFETCH(bool, arrow);
    QFETCH(int, count);
    QFETCH(int, zeroLength);
    CTipoScalaRec* s = stair();
    s->pedateVis = visible;
    s->ventaglio = winder;
    s->frecciaVisibile = arrow;
    QPen pen = s->pen();
    // The alpha of 100 is there to show that the lines come out opaque, with alpha 255.
    pen.setColor(QColor(10, 20, 30, 100));
    s->setPen(pen);
    const QList<QLineFEx> lines = s->convertToLines();
    QCOMPARE(lines.size(), count);
    int zero = 0;
    const QRectF scene(50, 20, 300, 100);
    for (const QLineFEx& l : lines) {
        zero += l.length() < 1e-9;
        QCOMPARE(l.parent(), static_cast<CTipiElementi*>(s));
        QCOMPARE(l.getRGBColor(), qRgba(10, 20, 30, 255));
        QCOMPARE(l.getSpes(), 0.0f);
        // In the scene, inside the stair's outline.
        QVERIFY(scene.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(l.p1()));
        QVERIFY(scene.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(l.p2()));
    }
    QCOMPARE(zero, zeroLength);
    // The first tread line stands where the flight starts, at the right end.
    bool start = false;
    for (const QLineFEx& l : lines)
        start |= near(l.p1(), QPointF(350, 20)) && near(l.p2(), QPointF(350, 120));
    QVERIFY(start);
}

void TestCTipoScalaRecTransform::segmentsAreOneStepEach()
{
    Documento* w = m_fixture.document();
    CTipoScalaRec* s = stair();
    s->pedateVis = 8;
    w->undoStack->clear();
    // Taken before the conversion, as the measure for how many segments and undo steps it must
    // produce.
    const QList<QLineFEx> lines = s->convertToLines();
    s->convertToSegments(m_floor);
    const QList<CTipoSegRec*> segments = childrenOf<CTipoSegRec>(m_floor);
    QCOMPARE(segments.size(), lines.size());
    // Each segment is pushed on its own, so undoing the whole conversion takes as many undos as
    // there are lines.
    QCOMPARE(w->undoStack->count(), lines.size());
    for (CTipoSegRec* seg : segments) {
        QCOMPARE(seg->pen().color(), s->pen().color());
        QVERIFY(seg->flags() & QGraphicsItem::ItemIsSelectable);
    }
    // The stair itself stays.
    QVERIFY(!s->deleted());
    QVERIFY(s->isVisible());
}

void TestCTipoScalaRecTransform::quantityText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("expected");
    // Twice the sum of the sides: 2 * (300 + 100) = 800.
    QTest::newRow("perimeter") << int(kPerimetro) << "800.0 cm";
    QTest::newRow("length is the width") << int(kLunghezza) << "100.0 cm";
    // Both faces of the 300 by 100 rectangle, 2 * 30000 square centimetres, shown in square
    // metres. The footprint is one of them.
    QTest::newRow("two faces") << int(kDueSuperfici) << "6.00 m2";
    QTest::newRow("footprint") << int(kSupImpronta) << "3.00 m2";
    // Counting has no text of its own, and convertAttrToText() must then add no text element.
    QTest::newRow("count") << int(kNumero) << "";
}

void TestCTipoScalaRecTransform::quantityText()
{
    QFETCH(int, kind);
    QFETCH(QString, expected);
    CTipoScalaRec* s = stair();
    s->setTipoDiComputazione(TipoComputazione(kind));
    // simplified() drops surrounding and repeated blanks, so only the wording is checked here. The
    // text element below is compared with the string as it is.
    QCOMPARE(s->testoComputo().simplified(), expected);
    const int before = childrenOf<CTipoTxtRec>(m_floor).size();
    s->convertAttrToText();
    const QList<CTipoTxtRec*> texts = childrenOf<CTipoTxtRec>(m_floor);
    QCOMPARE(texts.size() - before, expected.isEmpty() ? 0 : 1);
    if (expected.isEmpty())
        return;
    CTipoTxtRec* text = texts.last();
    QCOMPARE(text->toPlainText(), s->testoComputo());
    // Centred on the stair.
    const QPointF centre = text->mapToScene(text->boundingRect().center());
    // The middle of the stair in the scene: 50 + 300 / 2 = 200 and 20 + 100 / 2 = 70.
    QVERIFY(QLineF(centre, QPointF(200, 70)).length() < 1e-6);
}

void TestCTipoScalaRecTransform::slopeTakesTheRiser()
{
    CTipoScalaRec* s = stair();
    // Treads of 30 under risers of 40: each step's slope is 50.
    s->setRect(QRectF(0, 0, 340, 100));
    s->calcPedata();
    QCOMPARE(s->pedata, 30.0);
    // Set directly, after the tread is known, to give a 30-40-50 triangle whose slope is a round
    // number.
    s->alzata = 40;
    QCOMPARE(s->lunghezzaRampaGradino(), 50.0);
    // Nine risers: eight slopes and the end landing, across the width.
    QCOMPARE(s->superficieInferiore(), (8 * 50.0 + 100) * 100);
    // Each side: the slab under the landing, and per step its triangle and
    // the slab under it.
    QCOMPARE(s->superficieFianchi(), 2 * (100 * 12.0 + 8 * (30 * 40 / 2.0 + 50 * 12.0)));
    // The volume counts one side's section across the width, not two.
    QCOMPARE(s->volumeComputo(), s->superficieFianchi() / 2 * 100);
}

void TestCTipoScalaRecTransform::copyThenPasteTakesTheStyleOnly()
{
    Documento* w = m_fixture.document();
    CTipoScalaRec* def = w->defaultStairs();
    // copiaProprieta() overwrites the document's default stair, so its state is saved here and
    // read back at the end of the test.
    QByteArray saved;
    {
        QDataStream out(&saved, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        def->serialize(out);
    }
    CTipoScalaRec* source = stair();
    QPen pen = source->pen();
    pen.setColor(Qt::red);
    source->setPen(pen);
    source->pedateVis = 3;
    source->frecciaVisibile = false;
    source->setOpacity(0.5);
    source->numPedate = 12;
    source->scalaQuota = 40;
    source->setTransform(QTransform().rotate(30));
    source->copiaProprieta();
    QCOMPARE(w->tipoCopiaProprieta(), QGraphicsItem::UserType + TYPE_STAIRS);
    // Copying also brings the number of treads and the level into the default stair, but not the
    // rotation, which stays at zero.
    QCOMPARE(def->numPedate, 12);
    QCOMPARE(def->scalaQuota, 40.0);
    QCOMPARE(def->transform(), QTransform());
    QCOMPARE(def->rotation(), 0.0);

    CTipoScalaRec* target = stair();
    target->setPos(500, 500);
    target->incollaProprieta();
    QCOMPARE(target->pen().color(), QColor(Qt::red));
    QCOMPARE(target->pedateVis, 3);
    QVERIFY(!target->frecciaVisibile);
    QCOMPARE(target->opacity(), 0.5);
    // From here on, what belongs to the target itself: treads, level, rectangle, transform and
    // position keep their values although the default stair holds 12 treads and level 40.
    QCOMPARE(target->numPedate, 8);
    QCOMPARE(target->scalaQuota, 0.0);
    QCOMPARE(target->rect(), QRectF(0, 0, 300, 100));
    QCOMPARE(target->transform(), QTransform());
    QCOMPARE(target->pos(), QPointF(500, 500));

    QDataStream in(saved);
    // Must be the version the record was written with, or the fields could be read back wrongly.
    in.setVersion(_DataStream_);
    def->deserialize(in);
    def->setTransform(QTransform());
}

void TestCTipoScalaRecTransform::oneMaterialIsFourSteps()
{
    Documento* w = m_fixture.document();
    // Indices 2 and 3 are used below, so the list needs at least four materials.
    ensureMaterials(w, 4);
    CTipoScalaRec* s = stair();
    CTipoMateriale* first = w->materiale.at(2);
    // Gives one of the four materials a value other than null, so that undo is seen to bring back
    // the earlier material and not just clear it. This happens before the stack is cleared, so it
    // does not count as a step.
    s->setScalMat(first);
    w->undoStack->clear();
    s->modificaMateriali(3);
    CTipoMateriale* chosen = w->materiale.at(3);
    QCOMPARE(w->undoStack->count(), 4);
    QCOMPARE(s->getScalMat(), chosen);
    QCOMPARE(s->getScalAlzateMat(), chosen);
    QCOMPARE(s->getScalFianchiMat(), chosen);
    QCOMPARE(s->getScalInfMat(), chosen);
    // The last step is the underside's, the first the risers'.
    w->undoStack->undo();
    QCOMPARE(s->getScalInfMat(), static_cast<CTipoMateriale*>(nullptr));
    QCOMPARE(s->getScalFianchiMat(), chosen);
    w->undoStack->undo();
    w->undoStack->undo();
    // After three undos only the risers' step is still applied.
    QCOMPARE(s->getScalMat(), first);
    QCOMPARE(s->getScalAlzateMat(), chosen);
    w->undoStack->undo();
    QCOMPARE(s->getScalAlzateMat(), static_cast<CTipoMateriale*>(nullptr));
    // An index outside the list changes nothing.
    s->modificaMateriali(w->materiale.size());
    // The four undone steps stay on the stack with the index at 0. A new push would move the index
    // to 1, which is why the index is checked and not the count.
    QCOMPARE(w->undoStack->index(), 0);
}

void TestCTipoScalaRecTransform::noBodyWithoutTheView()
{
    CTipoScalaRec* s = stair();
    QVERIFY(!s->vista3D()->presente());
    // With no 3D view present, adding a body reports false, and the updates that follow a rotation
    // must run without a model and leave it null.
    QVERIFY(!s->add3D());
    s->setTransform(QTransform().rotate(45));
    s->updateRotationChanged();
    s->update3D();
    QCOMPARE(s->get3DOgreModel(), static_cast<Ogre::MovableObject*>(nullptr));
}

// The moc include that follows is needed because the class with Q_OBJECT is declared in this
// source file and not in a header.
VELTOCAD_TEST_MAIN(TestCTipoScalaRecTransform)
#include "tst_ctiposcalarec_transform.moc"
