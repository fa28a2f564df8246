// The compaction of segments on a floor: what it merges, in which order and
// with whose attributes, that the candidates a grid brings together give
// what scanning every pair gives, and that it is one undo step.
#include <QRandomGenerator>
#include <QUndoStack>
#include <QtTest>

#include <cmath>
#include <memory>

#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/compattacommand.h"
#include "testfloor.h"

namespace {

// A segment of the fixture; its category tells whose attributes a result
// carries.
struct Pezzo
{
    QLineF line;
    QColor colour = Qt::black;
    // Height of the first end. With the homogeneous option two segments that differ in it, or in
    // colour, are not joined.
    double quota1 = 0;
};

Pezzo pz(QLineF line, QColor colour = Qt::black, double quota1 = 0)
{
    return Pezzo{line, colour, quota1};
}

// The dialog's defaults.
CompattaCommand::Opzioni predefinite()
{
    CompattaCommand::Opzioni o;
    o.anchePunti = false;
    return o;
}

// The angle runs from the x axis towards growing y, the opposite of QLineF::fromPolar(). From
// (100.5, 0), length 100 at 1.5 degrees ends near (200.47, 2.62).
QLineF polare(QPointF from, double length, double degrees)
{
    const double r = qDegreesToRadians(degrees);
    return QLineF(from, from + QPointF(length * std::cos(r), length * std::sin(r)));
}

// Direction counts: the first end is compared with the first end, so a line and its reverse are
// different. The expected lines are written in the direction the merge gives them.
bool vicine(const QLineF& a, const QLineF& b)
{
    const auto near = [](QPointF p, QPointF q) { return QLineF(p, q).length() < 1e-6; };
    return near(a.p1(), b.p1()) && near(a.p2(), b.p2());
}

// The scan of every pair, as the program did it before the grid.
QList<QLineFEx> scansioneCompleta(QList<QLineFEx> lines, QVector<bool>& deleted, double prec, double ang)
{
    // Phase 2 joins overlapping lines and phase 3 lines whose ends meet. Merged lines are only
    // flagged and results go to the end of the list, so indexes stay valid and the caller has to
    // skip the flagged ones. The loops read the size again at each turn, so a result is itself a
    // candidate in the phase that made it. Entries before i have finished their turn, though, and
    // can meet it only in the next phase.
    deleted = QVector<bool>(lines.size(), false);
    for (int phase = 2; phase <= 3; ++phase) {
        for (int i = 0; i < lines.size(); ++i) {
            for (int j = i + 1; j < lines.size(); ++j) {
                // Checked inside the inner loop because a merge flags i as well: the rest of its
                // turn must then pass without joining it again.
                if (deleted.at(i) || deleted.at(j))
                    continue;
                QLineFEx r;
                const bool merged = phase == 2 ? CompattaCommand::unioneSovrapposti(lines.at(i), lines.at(j), r)
                                               : utility::unionAdjoiningLines(lines.at(i), lines.at(j), r, ang, prec);
                if (!merged)
                    continue;
                r.setParent(lines.at(i).parent());
                deleted[i] = deleted[j] = true;
                lines.append(r);
                deleted.append(false);
            }
        }
    }
    return lines;
}

// A window that answers the question Escape raises, and keeps whether the
// flag was still up when it was asked.
class Risposta : public FinestraDocumento
{
public:
    // Takes the place of the document's window while it lives. The window it replaces is read in
    // the initialiser list, before setFinestra() overwrites it, and put back by the destructor, so
    // the object must not outlive the document.
    Risposta(Documento* document, bool ferma)
        : m_document(document)
        , m_kept(document->finestra())
        , m_ferma(ferma)
    {
        document->setFinestra(this);
    }
    ~Risposta() override { m_document->setFinestra(m_kept); }
    bool chiediInterruzioneCompattazione() override
    {
        ++domande;
        alzataAllaDomanda = m_document->isEscapePressed();
        return m_ferma;
    }

    int domande = 0;
    bool alzataAllaDomanda = false;

private:
    Documento* m_document;
    FinestraDocumento* m_kept;
    bool m_ferma;
};

} // namespace

// Needed for a test data column of this type. It stands outside the unnamed namespace because the
// macro specialises a template of the global namespace.
Q_DECLARE_METATYPE(QVector<Pezzo>)
Q_DECLARE_METATYPE(CompattaCommand::Opzioni)

class TestCompattazione : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void casi_data();
    void casi();
    void grigliaComeOgniCoppia();
    void unPassoAnnullabile();
    void menoDiDueNulla();
    void escape_data();
    void escape();

private:
    QList<CTipoSegRec*> posa(const QVector<Pezzo>& pezzi);
    QList<CTipoSegRec*> vivi() const;
    QList<QLineFEx> linee(const QList<CTipoSegRec*>& segs) const;

    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    QUndoStack* m_stack = nullptr;
};

void TestCompattazione::init()
{
    m_floor = m_fixture.begin();
    m_stack = m_fixture.document()->undoStack;
    m_stack->clear();
}

void TestCompattazione::cleanup()
{
    m_fixture.end();
}

QList<CTipoSegRec*> TestCompattazione::posa(const QVector<Pezzo>& pezzi)
{
    QList<CTipoSegRec*> out;
    short categoria = 1;
    for (const Pezzo& p : pezzi) {
        auto* seg = new CTipoSegRec(p.line, m_floor, m_fixture.document());
        QPen pen = seg->pen();
        pen.setColor(p.colour);
        seg->setPen(pen);
        seg->setQuotaSegP1(p.quota1);
        seg->setCategoria(categoria++);
        out << seg;
    }
    return out;
}

QList<CTipoSegRec*> TestCompattazione::vivi() const
{
    QList<CTipoSegRec*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        // Replaced segments stay alive for undo and redo, so hidden and deleted ones have to be
        // left out. The order is that of the floor's children, which the tests rely on.
        if (seg && seg->isVisible() && !seg->deleted())
            out << seg;
    }
    return out;
}

QList<QLineFEx> TestCompattazione::linee(const QList<CTipoSegRec*>& segs) const
{
    QList<QLineFEx> out;
    for (CTipoSegRec* seg : segs)
        out << seg->getLineaExScene();
    return out;
}

void TestCompattazione::casi_data()
{
    QTest::addColumn<QVector<Pezzo>>("pezzi");
    QTest::addColumn<CompattaCommand::Opzioni>("opzioni");
    // The segments left, in floor order, each with the category (1-based
    // place in pezzi) of the segment whose attributes it carries.
    QTest::addColumn<QVector<QLineF>>("attese");
    QTest::addColumn<QVector<int>>("categorie");

    const CompattaCommand::Opzioni d = predefinite();
    CompattaCommand::Opzioni misti = d;
    misti.soloOmogenei = false;
    CompattaCommand::Opzioni punti = d;
    punti.anchePunti = true;

    QTest::newRow("diagonals overlapping")
        << QVector<Pezzo>{pz({0, 0, 100, 100}), pz({50, 50, 200, 200})} << d
        << QVector<QLineF>{{0, 0, 200, 200}} << QVector<int>{1};
    // The result has the span of the second piece but the attributes of the first: the order
    // decides, not the length.
    QTest::newRow("shorter inside longer")
        << QVector<Pezzo>{pz({100, 100, 150, 150}), pz({0, 0, 300, 300})} << d
        << QVector<QLineF>{{0, 0, 300, 300}} << QVector<int>{1};
    // The overlap phase leaves this horizontal pair as it is, and the nearest ends are 50 apart,
    // too far for phase 3.
    QTest::newRow("horizontals overlapping, ends apart")
        << QVector<Pezzo>{pz({0, 0, 100, 0}), pz({50, 0, 150, 0})} << d
        << QVector<QLineF>{{0, 0, 100, 0}, {50, 0, 150, 0}} << QVector<int>{1, 2};
    // Left to phase 3, which joins the ends that meet: the farthest pair.
    QTest::newRow("horizontals overlapping, ends within tolerance")
        << QVector<Pezzo>{pz({0, 0, 100, 0}), pz({0.5, 0, 50.5, 0})} << d
        << QVector<QLineF>{{100, 0, 0.5, 0}} << QVector<int>{1};
    // A and B join first; C's entry comes before their result.
    QTest::newRow("A B C end to end")
        << QVector<Pezzo>{pz({0, 0, 100, 0}), pz({100.5, 0, 200, 0}), pz({200.5, 0, 300, 0})} << d
        << QVector<QLineF>{{300, 0, 0, 0}} << QVector<int>{3};
    // The gap of 0.5 is within tolerance, so colour alone keeps these two apart; the next row
    // joins the same pair once the homogeneous option is off.
    QTest::newRow("different colours, homogeneous only")
        << QVector<Pezzo>{pz({0, 0, 100, 0}, Qt::red), pz({100.5, 0, 200, 0}, Qt::blue)} << d
        << QVector<QLineF>{{0, 0, 100, 0}, {100.5, 0, 200, 0}} << QVector<int>{1, 2};
    QTest::newRow("different colours, any")
        << QVector<Pezzo>{pz({0, 0, 100, 0}, Qt::red), pz({100.5, 0, 200, 0}, Qt::blue)} << misti
        << QVector<QLineF>{{0, 0, 200, 0}} << QVector<int>{1};
    QTest::newRow("different first heights")
        << QVector<Pezzo>{pz({0, 0, 100, 0}, Qt::black, 0), pz({100.5, 0, 200, 0}, Qt::black, 100)} << d
        << QVector<QLineF>{{0, 0, 100, 0}, {100.5, 0, 200, 0}} << QVector<int>{1, 2};
    QTest::newRow("point kept")
        << QVector<Pezzo>{pz({0, 0, 100, 0}), pz({500, 500, 500, 500})} << d
        << QVector<QLineF>{{0, 0, 100, 0}, {500, 500, 500, 500}} << QVector<int>{1, 2};
    QTest::newRow("point removed")
        << QVector<Pezzo>{pz({0, 0, 100, 0}), pz({500, 500, 500, 500})} << punti
        << QVector<QLineF>{{0, 0, 100, 0}} << QVector<int>{1};
    // The gap is the same 0.5 in this row and the next. Only the angle changes: 1.5 degrees is
    // over the limit, 0.5 is under it and gives a line from (0, 0) to about (200.50, 0.87).
    QTest::newRow("1.5 degrees apart")
        << QVector<Pezzo>{pz({0, 0, 100, 0}), pz(polare({100.5, 0}, 100, 1.5))} << d
        << QVector<QLineF>{{0, 0, 100, 0}, polare({100.5, 0}, 100, 1.5)} << QVector<int>{1, 2};
    QTest::newRow("0.5 degrees apart")
        << QVector<Pezzo>{pz({0, 0, 100, 0}), pz(polare({100.5, 0}, 100, 0.5))} << d
        << QVector<QLineF>{{QPointF(0, 0), polare({100.5, 0}, 100, 0.5).p2()}} << QVector<int>{1};
}

void TestCompattazione::casi()
{
    QFETCH(QVector<Pezzo>, pezzi);
    QFETCH(CompattaCommand::Opzioni, opzioni);
    QFETCH(QVector<QLineF>, attese);
    QFETCH(QVector<int>, categorie);
    const QList<CTipoSegRec*> segs = posa(pezzi);
    // True also when nothing was merged; false means that the run was stopped, as in escape().
    QVERIFY(CompattaCommand::compatta(m_fixture.document(), linee(segs), opzioni));
    const QList<CTipoSegRec*> left = vivi();
    QCOMPARE(left.size(), attese.size());
    // A run that changes nothing leaves no step.
    QCOMPARE(m_stack->count(), attese.size() == pezzi.size() ? 0 : 1);
    for (int i = 0; i < left.size(); ++i) {
        QVERIFY2(vicine(left.at(i)->getLineaScene(), attese.at(i)),
                 qPrintable(QStringLiteral("%1: %2,%3 %4,%5")
                                .arg(i)
                                .arg(left.at(i)->getLineaScene().x1())
                                .arg(left.at(i)->getLineaScene().y1())
                                .arg(left.at(i)->getLineaScene().x2())
                                .arg(left.at(i)->getLineaScene().y2())));
        QCOMPARE(int(left.at(i)->categoria()), categorie.at(i));
        QCOMPARE(left.at(i)->pen().color(), pezzi.at(categorie.at(i) - 1).colour);
    }
}

// A floor like an imported one: overlapping collinear pieces, chains with
// small gaps and lone segments, all meeting in places. The grid's scan makes
// the same segments, in the same order, as the scan of every pair.
void TestCompattazione::grigliaComeOgniCoppia()
{
    QRandomGenerator rng(123);
    QVector<Pezzo> pezzi;
    for (int k = 0; k < 150; ++k) {
        const QPointF o(rng.bounded(2000.0), rng.bounded(2000.0));
        // One of 0, 45, 90 or 135 degrees, then turned by up to 0.8 degrees either way or not at
        // all.
        const double dir = rng.bounded(4) * 45.0 + (rng.bounded(3) - 1) * rng.bounded(0.8);
        switch (k % 3) {
        case 0:
            // The second line starts 40 along the first, so two lines of 100 overlap by 60.
            pezzi << pz(polare(o, 100, dir)) << pz(polare(polare(o, 40, dir).p2(), 100, dir));
            break;
        case 1:
            // Three lines of 60 start at 0, 60.5 and 121, which leaves gaps of 0.5, within the
            // tolerance of 1.
            pezzi << pz(polare(o, 60, dir)) << pz(polare(polare(o, 60.5, dir).p2(), 60, dir))
                  << pz(polare(polare(o, 121, dir).p2(), 60, dir));
            break;
        default: pezzi << pz(polare(o, 80, rng.bounded(360.0))); break;
        }
    }
    const QList<CTipoSegRec*> segs = posa(pezzi);
    QVector<bool> deleted;
    // The last two arguments are the distance and the angle tolerance. They have to match the ones
    // predefinite() leaves in Opzioni, or the two scans would merge different pairs.
    const QList<QLineFEx> reference = scansioneCompleta(linee(segs), deleted, 1, 1);
    QVector<QLineF> attese;
    for (int i = 0; i < reference.size(); ++i) {
        if (!deleted.at(i))
            attese << reference.at(i);
    }
    CompattaCommand::Opzioni o = predefinite();
    // The reference scan looks at geometry alone, so the attributes must not count here either.
    o.soloOmogenei = false;
    QVERIFY(CompattaCommand::compatta(m_fixture.document(), linee(segs), o));
    const QList<CTipoSegRec*> left = vivi();
    // Without merges the comparison would prove little: of the 300 pieces (50 pairs, 50 chains of
    // three, 50 lone ones) fewer than 225 have to be left.
    QVERIFY(attese.size() < pezzi.size() * 3 / 4);
    QCOMPARE(left.size(), attese.size());
    for (int i = 0; i < left.size(); ++i)
        QVERIFY2(vicine(left.at(i)->getLineaScene(), attese.at(i)), qPrintable(QString::number(i)));
}

// One step: undo shows the originals and takes the made ones out, redo
// the reverse.
void TestCompattazione::unPassoAnnullabile()
{
    const QList<CTipoSegRec*> segs = posa({pz({0, 0, 100, 0}), pz({100.5, 0, 200, 0}), pz({200.5, 0, 300, 0})});
    QVERIFY(CompattaCommand::compatta(m_fixture.document(), linee(segs), predefinite()));
    QCOMPARE(m_stack->count(), 1);
    QCOMPARE(m_stack->undoText(), QStringLiteral("Compattazione segmenti"));
    const QList<CTipoSegRec*> made = vivi();
    QCOMPARE(made.size(), 1);
    m_stack->undo();
    // Compares pointers: undo has to show the same objects in the same order, not copies.
    QCOMPARE(vivi(), segs);
    // The made segment can still be read after undo, because redo needs it back.
    QVERIFY(!made.first()->isVisible());
    m_stack->redo();
    QCOMPARE(vivi(), made);
}

void TestCompattazione::menoDiDueNulla()
{
    const QList<CTipoSegRec*> segs = posa({pz({0, 0, 100, 0})});
    QVERIFY(CompattaCommand::compatta(m_fixture.document(), linee(segs), predefinite()));
    QCOMPARE(m_stack->count(), 0);
    QCOMPARE(vivi(), segs);
}

void TestCompattazione::escape_data()
{
    QTest::addColumn<bool>("finestra");
    QTest::addColumn<bool>("ferma");
    QTest::newRow("asked, stop") << true << true;
    QTest::newRow("asked, go on") << true << false;
    QTest::newRow("nobody to ask") << false << false;
}

// Escape pressed before the run: the document's window is asked once, the
// flag goes down whatever the answer, and stopping leaves the drawing and
// the history as they were.
void TestCompattazione::escape()
{
    QFETCH(bool, finestra);
    QFETCH(bool, ferma);
    Documento* doc = m_fixture.document();
    const QList<CTipoSegRec*> segs = posa({pz({0, 0, 100, 0}), pz({100.5, 0, 200, 0})});
    // Installed before the run and, being owned by this scope, taken out again even when a check
    // returns early, before cleanup() ends the fixture.
    std::unique_ptr<Risposta> risposta(finestra ? new Risposta(doc, ferma) : nullptr);
    doc->setIsEscapePressed(true);
    const bool done = CompattaCommand::compatta(doc, linee(segs), predefinite());
    if (risposta) {
        QCOMPARE(risposta->domande, 1);
        QVERIFY(risposta->alzataAllaDomanda);
    }
    QVERIFY(!doc->isEscapePressed());
    QCOMPARE(done, !ferma);
    // The two pieces are 0.5 apart and would join, so two left after a stop shows that nothing was
    // merged.
    QCOMPARE(vivi().size(), ferma ? 2 : 1);
    QCOMPARE(m_stack->count(), ferma ? 0 : 1);
    if (ferma)
        QCOMPARE(vivi(), segs);
}

QTEST_MAIN(TestCompattazione)
#include "tst_compattazione.moc"
