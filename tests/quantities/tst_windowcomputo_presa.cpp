// The take-off of a floor's elements in the bill of quantities, walls with
// their strata and openings, and the lighting-ratio check.
#include <cmath>
#include <memory>
#include <vector>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPixmap>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolButton>
#include <QtTest>

#include "documentoprova.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "quantities/windowcomputo.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "testwall.h"

namespace {

// One element line of testoTab: type, code and quantity in internal units
// (the formatters are set to write centimetres).
struct Riga
{
    QString tipo;
    QString codice;
    double quantita = 0;
    QString computazione;
};

// Only lines of exactly eight tab columns that are not the "Tipo" heading pass, so lines of
// another shape drop out. The rows keep the order of the export, and the tests compare that order
// too.
QList<Riga> righeElementi(const WindowComputo& w)
{
    QList<Riga> out;
    const QStringList linee = w.testoTab().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& linea : linee) {
        const QStringList c = linea.split(QLatin1Char('\t'));
        if (c.size() != 8 || c.at(0) == QLatin1String("Tipo"))
            continue;
        QString q = c.at(6).trimmed();
        q.replace(QLatin1Char(','), QLatin1Char('.'));
        out.append({c.at(0), c.at(1), q.toDouble(), c.at(5)});
    }
    return out;
}

// Type and quantity, "Tipo=q"; the code too, "Tipo:codice=q".
QStringList attese(const QList<Riga>& righe, bool conCodice)
{
    QStringList s;
    for (const Riga& r : righe) {
        const QString nome = conCodice ? r.tipo + QLatin1Char(':') + r.codice : r.tipo;
        // Expected strings must carry exactly one decimal: 150000 is compared as "150000.0".
        // Rounding to a tenth also keeps floating-point noise out of the comparison.
        s << nome + QLatin1Char('=') + QString::number(r.quantita, 'f', 1);
    }
    return s;
}

// Empty paragraphs stay in the list as empty strings, unlike in righeElementi(), because the tests
// count paragraphs up and down from a heading.
QStringList paragrafi(const WindowComputo& w)
{
    return w.report()->document()->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

// Each test puts elements on the one floor that init() prepares, sets the options in gPOF, then
// runs the window and reads its texts back. The helpers below give elements fixed measures, so the
// expected numbers can be worked out by hand.
class TestWindowComputoPresa : public QObject
{
    Q_OBJECT

    std::unique_ptr<DocumentoProva> m_doc;
    // Set by init() and taken down by cleanup() through removeTestFloor(). The elements get it as
    // their parent, so the tests keep plain pointers to them and delete none.
    CTipoLucRec* m_floor = nullptr;
    // Owns the strata that walls and slabs are handed as plain pointers. They have to stay alive
    // until the floor with those elements is gone, hence the order in cleanup().
    std::vector<std::unique_ptr<CTipoStratigrafia>> m_strati;

    // Runs the bill of quantities: mode 0 of the window, then a click on its run button. Elements
    // and options must be in place before the call. The lighting-ratio tests build the window
    // themselves with mode 1.
    std::unique_ptr<WindowComputo> esegui()
    {
        auto w = std::make_unique<WindowComputo>(nullptr, 0, m_doc.get());
        w->findChild<QToolButton*>(QStringLiteral("toolButton"))->click();
        return w;
    }

    // A wall 300 high at both ends, standing at height 0, with 15 as its half thickness. On an
    // axis of 500 that gives 500 x 300 = 150000 of surface and 30 of full thickness. Code "M1" and
    // category 1 are defaults; a test with several walls sets other codes.
    CTipoMurRec* muro(QLineF asse, TipoComputazione k)
    {
        CTipoMurRec* m = addTestWall(m_floor, m_doc.get(), asse, 15);
        m->setAltezP(300, 300);
        m->setQuotaP1(0);
        m->setQuotaP2(0);
        m->setTipoDiComputazione(k);
        m->setCodice(QStringLiteral("M1"));
        m->setCategoria(1);
        return m;
    }

    // An opening starting dist along the wall's axis. Its own kind is kNiente unless given, so by
    // default it can show up only as a deduction from the wall. Category 0 keeps its own quantity
    // out of the wall's category 1 subtotal.
    CTipoAperturaRec* apertura(CTipoMurRec* m, double dist, double larghezza, double altezza,
                               const QString& codice, TipoComputazione k = kNiente)
    {
        auto* a = new CTipoAperturaRec(dist, larghezza, m_doc->defaultOpening(), m_doc.get(), m);
        a->setDist_abs_extr_1(dist);
        a->setAltezza(altezza);
        a->setCodice(codice);
        a->setTipoDiComputazione(k);
        a->setCategoria(0);
        a->setInsieme(0);
        // Comes after the measures are set, so the wall is updated with the final ones.
        m->updateOpening();
        return a;
    }

    // The vector holds pointers rather than the strata themselves, so an address returned here
    // stays valid when a later call makes the vector grow.
    CTipoStratigrafia* nuoviStrati()
    {
        m_strati.emplace_back(std::make_unique<CTipoStratigrafia>(m_doc.get()));
        return m_strati.back().get();
    }

    // Appends one layer, so the order of the calls is the order of the layers that strata() sees
    // reversed from the other side. The layer is returned for tests that change it further, as
    // slabStrata() does with the material.
    CtipoStrato* strato(CTipoStratigrafia* s, double spessore, int kind, const QString& codice)
    {
        auto* st = new CtipoStrato(m_doc.get(), s);
        st->spessoreStrato = spessore;
        st->computazione = kind;
        st->codiceStrato = codice;
        st->categoria = 2;
        s->listaStrati.append(st);
        return st;
    }

    // A polygon needs one height per vertex in mz. Without heights it is filled with zeros to the
    // length of the plan, which makes a flat polygon at height 0.
    CTipoSolSpezRec* poligono(QGraphicsItem* parent, const QPolygonF& plan, QVector<qreal> heights = {})
    {
        auto* p = new CTipoSolSpezRec(plan, parent);
        p->setMyDocument(m_doc.get());
        if (heights.isEmpty())
            heights.fill(0, plan.size());
        p->mz = heights;
        return p;
    }

private slots:
    // QtTest calls this before each test function and again for each of its data rows, so options
    // changed by one row do not reach the next.
    void init()
    {
        m_doc = std::make_unique<DocumentoProva>();
        // The position in the list is the number passed to setCategoria(): 1 is "Murature", 2 is
        // "Strati", and 0 has an empty name and stands for no category.
        m_doc->listaCategorie = {QString(), QStringLiteral("Murature"), QStringLiteral("Strati")};
        // Sets 1 and 3 share a name on purpose: lightingRatio() expects them as one room. Set 4
        // has a name longer than the 20 characters its column takes.
        m_doc->listaInsieme = {QString(), QStringLiteral("Soggiorno"), QStringLiteral("Camera"),
                               QStringLiteral("Soggiorno"), QStringLiteral("Ripostiglio lungo del piano")};
        // slabStrata() reads the material at index 2, so at least three are needed.
        ensureMaterials(m_doc.get(), 3);
        // All three formatters get the same setting, so lengths, areas and volumes come out in
        // plain drawing units and a wall of 500 x 300 reads 150000.
        for (MyFormatter* f : {m_doc->FormatLunghezza(), m_doc->FormatArea(), m_doc->FormatVolume()}) {
            f->setFormattazione(1, 1, 0);
            f->separatoreDecimale = QLatin1Char('.');
        }
        // Common starting options; wall(), objectContents() and floorHeadings() override some of
        // them before they run the window.
        m_doc->gPOF.applicaComputoA = kSoloPianoAttivo;
        m_doc->gPOF.soloSubTotali = false;
        m_doc->gPOF.subTotTC = true;
        m_doc->gPOF.compattaObjCmp = false;
        // Openings larger than this are deducted from their wall. A door of 90 x 210 = 18900 is
        // above it, a window of 120 x 120 = 14400 below it, and most tests with walls use that
        // pair.
        m_doc->gPOF.limite_apertura_vuotoxpieno = 15000;
        // Clears the document's own floors first, so the test floor is the one the window works
        // on.
        clearStartupFloors(m_doc.get());
        m_floor = addActiveTestFloor(m_doc.get());
        m_floor->setNomeLuc(QStringLiteral("Terra"));
    }

    // The order matters: the elements on the floor point to the strata and to the document, so the
    // floor goes first, then the strata, then the document.
    void cleanup()
    {
        removeTestFloor(m_doc.get(), m_floor);
        m_strati.clear();
        m_doc.reset();
    }

    // Each row measures the same wall, 500 long, 300 high and 30 thick, by another kind. The
    // expected lines are the wall's own, followed by the deduction for the door when the kind
    // takes one; the small window is expected in none.
    void wall_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("limit");
        QTest::addColumn<QSizeF>("door");
        QTest::addColumn<QStringList>("lines");
        // Category 1's subtotal of the wall's kind, deductions included.
        QTest::addColumn<double>("subtotal");
        const QSizeF porta(90, 210);
        // The door of 90 x 210 = 18900 exceeds 15000 and is deducted whole, not just the part
        // above the limit: 150000 - 18900 = 131100.
        QTest::newRow("one surface") << int(kUnaSuperficie) << 15000.0 << porta
                                     << QStringList{"Muro:M1=150000.0", "Muro:P1=-18900.0"} << 131100.0;
        QTest::newRow("limit raised")
            << int(kUnaSuperficie) << 20000.0 << porta << QStringList{"Muro:M1=150000.0"} << 150000.0;
        // 100 x 150 is exactly 15000, and an opening equal to the limit is not deducted; it has to
        // be larger.
        QTest::newRow("opening at the limit") << int(kUnaSuperficie) << 15000.0 << QSizeF(100, 150)
                                              << QStringList{"Muro:M1=150000.0"} << 150000.0;
        // Both faces count, for the wall and for the door alike: 2 x 150000 - 2 x 18900 = 262200.
        QTest::newRow("two surfaces") << int(kDueSuperfici) << 15000.0 << porta
                                      << QStringList{"Muro:M1=300000.0", "Muro:P1=-37800.0"} << 262200.0;
        // The whole 30 cm of the wall, not its stored half.
        QTest::newRow("volume") << int(kVolume) << 15000.0 << porta
                                << QStringList{"Muro:M1=4500000.0", "Muro:P1=-567000.0"} << 3933000.0;
        // The outline in plan, 2 x (500 + 30) = 1060. The door is over the limit here too, yet
        // this kind takes no deduction.
        QTest::newRow("perimeter") << int(kPerimetro) << 15000.0 << porta << QStringList{"Muro:M1=1060.0"}
                                   << 1060.0;
        // Length by full thickness, 500 x 30 = 15000, again without a deduction for the door.
        QTest::newRow("lower surface")
            << int(kSupInferiore) << 15000.0 << porta << QStringList{"Muro:M1=15000.0"} << 15000.0;
        QTest::newRow("footprint") << int(kSupImpronta) << 15000.0 << porta << QStringList{"Muro:M1=15000.0"}
                                   << 15000.0;
        QTest::newRow("count") << int(kNumero) << 15000.0 << porta << QStringList{"Muro:M1=1.0"} << 1.0;
        QTest::newRow("ignored") << int(kNiente) << 15000.0 << porta << QStringList{} << 0.0;
        // With this kind the wall is represented by its layers; having none, it writes no line at
        // all rather than a line with 0.
        QTest::newRow("contents without strata")
            << int(kContenuto) << 15000.0 << porta << QStringList{} << 0.0;
    }

    void wall()
    {
        QFETCH(int, kind);
        QFETCH(double, limit);
        QFETCH(QSizeF, door);
        QFETCH(QStringList, lines);
        QFETCH(double, subtotal);
        m_doc->gPOF.limite_apertura_vuotoxpieno = limit;
        CTipoMurRec* m = muro(QLineF(0, 0, 500, 0), TipoComputazione(kind));
        CTipoAperturaRec* p = apertura(m, 50, door.width(), door.height(), QStringLiteral("P1"));
        // At 14400 this window is below both limits used in the rows, 15000 and 20000, so a line
        // for "F1" would mean that the limit is not respected.
        apertura(m, 300, 120, 120, QStringLiteral("F1"));
        // Checks the fixture itself: a door whose line had another width would make the deductions
        // below wrong for a reason outside the window.
        QCOMPARE(p->line().length(), door.width());
        auto w = esegui();
        const QList<Riga> righe = righeElementi(*w);
        QCOMPARE(attese(righe, true), lines);
        // The totals of a category are indexed by kind minus one, so a kind outside kNumero to
        // kVolume is not looked up here.
        if (kind >= kNumero && kind <= kVolume)
            QCOMPARE(w->subTotali().at(1).tot[kind - 1], subtotal);
    }

    // Deductions and an opening's own quantity are independent. P1 is counted as one piece and
    // still takes 18900 from its wall, while F1 lists its 14400 but is too small to be deducted.
    void deductionsReduceTheSubtotalAndOpeningsFollow()
    {
        CTipoMurRec* a = muro(QLineF(0, 0, 500, 0), kUnaSuperficie);
        apertura(a, 50, 90, 210, QStringLiteral("P1"), kNumero);
        apertura(a, 300, 120, 120, QStringLiteral("F1"), kUnaSuperficie);
        CTipoMurRec* b = muro(QLineF(0, 400, 500, 400), kUnaSuperficie);
        b->setCodice(QStringLiteral("M2"));
        apertura(b, 100, 80, 200, QStringLiteral("P2"), kVolume);
        // A deleted wall and its opening are in no pass.
        CTipoMurRec* c = muro(QLineF(0, 800, 500, 800), kUnaSuperficie);
        // The deleted wall gets its own code, so if M3 or P3 slipped into a pass the list would
        // show which one.
        c->setCodice(QStringLiteral("M3"));
        apertura(c, 100, 80, 200, QStringLiteral("P3"), kNumero);
        c->setOnlyDeleted(true);
        // An opening of a kind without quantity is not listed.
        apertura(b, 300, 80, 200, QStringLiteral("P4"), kSupImpronta);

        auto w = esegui();
        const QList<Riga> righe = righeElementi(*w);
        // Walls come first, each followed by its deductions, and the openings' own lines follow
        // after all the walls. P2 by volume is 80 x 200 x 30 = 480000. P4 takes its 16000 from the
        // wall but has no line of its own.
        QCOMPARE(attese(righe, true), (QStringList{"Muro:M1=150000.0", "Muro:P1=-18900.0", "Muro:M2=150000.0",
                                                   "Muro:P2=-16000.0", "Muro:P4=-16000.0", "Apertura:P1=1.0",
                                                   "Apertura:F1=14400.0", "Apertura:P2=480000.0"}));
        // Category 1, one surface: the walls less what the large openings take.
        QCOMPARE(w->subTotali().at(1).tot[kUnaSuperficie - 1], 300000.0 - 18900 - 16000 - 16000);
    }

    // The wall is of kind kContenuto, so each layer is measured by its own kind in place of the
    // wall. S1 gives 500 x 300 = 150000, S2 gives 150000 x 15 = 2250000, and S3 of kind kNiente
    // has no line. The door is deducted per layer: 18900 from S1 and 18900 x 15 = 283500 from S2.
    void strata_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("inObject");
        QTest::addColumn<QStringList>("lines");
        // Superficie 10 cm, Volume 15 cm, Nessuno 5 cm: 300 high, 500 long.
        QTest::newRow("from the right") << kStratigrafiaDestra << false
                                        << QStringList{"Strato:S1=150000.0", "Strato apertura:P1=-18900.0",
                                                       "Strato:S2=2250000.0", "Strato apertura:P1=-283500.0"};
        // Starting from the other side reverses the order of the layers; the quantities stay the
        // same.
        QTest::newRow("from the left") << kStratigrafiaSinistra << false
                                       << QStringList{"Strato:S2=2250000.0", "Strato apertura:P1=-283500.0",
                                                      "Strato:S1=150000.0", "Strato apertura:P1=-18900.0"};
        // Strata of a wall that belongs to an object are not listed, even though the object is
        // itself measured by its contents.
        QTest::newRow("inside an object") << kStratigrafiaDestra << true << QStringList{};
    }

    void strata()
    {
        QFETCH(int, side);
        QFETCH(bool, inObject);
        QFETCH(QStringList, lines);
        CTipoMurRec* m = muro(QLineF(0, 0, 500, 0), kContenuto);
        apertura(m, 50, 90, 210, QStringLiteral("P1"));
        apertura(m, 300, 120, 120, QStringLiteral("F1"));
        auto* strati = nuoviStrati();
        strato(strati, 10, kSuperficieTotale, QStringLiteral("S1"));
        strato(strati, 15, kVolume, QStringLiteral("S2"));
        strato(strati, 5, kNiente, QStringLiteral("S3"));
        m->setStratigrafia(strati);
        m->setInizioStratigrafia(side);
        if (inObject) {
            auto* o = new CTipoObjRec(m_floor, m_doc.get());
            o->setTipoDiComputazione(kContenuto);
            // Moves the wall from the floor into the object, together with its openings and
            // strata.
            m->setParentItem(o);
        }
        auto w = esegui();
        const QList<Riga> righe = righeElementi(*w);
        QCOMPARE(attese(righe, true), lines);
    }

    // The length of a layer is interpolated between the two faces, by its distance from the back
    // one. With a back of 480, a front of 520 and a thickness of 30, the middle at 15 gives 480 +
    // 40 x 15 / 30 = 500. lunghezzaStrato() is static, so no window is run.
    void layerLengthsAcrossTheWall()
    {
        CTipoMurRec* m = muro(QLineF(0, 0, 500, 0), kContenuto);
        m->setOutlineLine(CTipoMurRec::kFront, QLineF(-10, 15, 510, 15));
        m->setOutlineLine(CTipoMurRec::kBack, QLineF(10, -15, 490, -15));
        QCOMPARE(WindowComputo::lunghezzaStrato(m, 0), 480.0);
        QCOMPARE(WindowComputo::lunghezzaStrato(m, 15), 500.0);
        QCOMPARE(WindowComputo::lunghezzaStrato(m, 30), 520.0);
        // No thickness to spread over: the back face.
        m->setSpessP(0, 0);
        m->setOutlineLine(CTipoMurRec::kBack, QLineF(10, 0, 490, 0));
        QCOMPARE(WindowComputo::lunghezzaStrato(m, 10), 480.0);
    }

    // An empty list means that the element has no quantity of that kind and writes no line. That
    // differs from a line with 0.0, which some elements do write.
    void elements_data()
    {
        QTest::addColumn<QString>("element");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("lines");
        // The segment runs 150 across and 200 down, so its length is 250.
        QTest::newRow("segment length") << "segment" << int(kPerimetro) << QStringList{"Segmento=250.0"};
        QTest::newRow("segment surface") << "segment" << int(kUnaSuperficie) << QStringList{};
        // The picture is 200 x 100 and turned by 30 degrees. Its own sides count, 2 x 300 = 600,
        // not those of the upright frame around it.
        QTest::newRow("picture perimeter") << "picture" << int(kPerimetro) << QStringList{"Immagine=600.0"};
        QTest::newRow("picture footprint")
            << "picture" << int(kSupImpronta) << QStringList{"Immagine=20000.0"};
        // For a rectangle of 100 x 50 this kind gives the whole outline, 300, not its longer side.
        QTest::newRow("rectangle length")
            << "rectangle" << int(kLunghezza) << QStringList{"Rettangolo=300.0"};
        // The sides, 300 x 200 = 60000, plus 100 x 50 = 5000 once.
        QTest::newRow("box two surfaces")
            << "box" << int(kDueSuperfici) << QStringList{"Parallellepipedo=65000.0"};
        QTest::newRow("box volume") << "box" << int(kVolume) << QStringList{"Parallellepipedo=1000000.0"};
        // Four triangles on a base of 100 with a slant height of sqrt(100 x 100 + 50 x 50) =
        // 111.80: 4 x 100 x 111.80 / 2 = 22360.7.
        QTest::newRow("pyramid sides")
            << "pyramid" << int(kSuperficiFianchi) << QStringList{"Piramide=22360.7"};
        // A pyramid ends in a point, so its upper surface is 0, but the line is still written.
        QTest::newRow("pyramid upper") << "pyramid" << int(kSupSuperiore) << QStringList{"Piramide=0.0"};
        QTest::newRow("pyramid volume") << "pyramid" << int(kVolume)
                                        << QStringList{QStringLiteral("Piramide=%1").arg(1e6 / 3, 0, 'f', 1)};
        // pi r sqrt(h2 + r2) for a circle.
        QTest::newRow("cone sides") << "cone" << int(kSuperficiFianchi)
                                    << QStringList{QStringLiteral("Cono=%1").arg(
                                           M_PI * 50 * std::sqrt(12500.0), 0, 'f', 1)};
        QTest::newRow("polygon footprint")
            << "polygon" << int(kSupImpronta) << QStringList{"Poligono=120000.0"};
        QTest::newRow("polygon contents") << "polygon" << int(kContenuto) << QStringList{};
        // Twice its surface and its outline times 20 cm.
        QTest::newRow("slab total") << "slab" << int(kSuperficieTotale) << QStringList{"Solaio=268000.0"};
        // The surface of 400 x 300 times the slab's thickness of 20.
        QTest::newRow("slab volume") << "slab" << int(kVolume) << QStringList{"Solaio=2400000.0"};
        // The roof rises 300 over a depth of 300, so its plan of 120000 is stretched by sqrt 2 to
        // 169705.6.
        QTest::newRow("roof surface")
            << "roof" << int(kUnaSuperficie)
            << QStringList{QStringLiteral("Tetto=%1").arg(400 * 300 * std::sqrt(2.0), 0, 'f', 1)};
        QTest::newRow("mesh perimeter") << "mesh" << int(kPerimetro) << QStringList{};
        // The grid covers 100 x 100 and is flat, so one surface is 10000 and two are 20000.
        QTest::newRow("mesh two surfaces") << "mesh" << int(kDueSuperfici) << QStringList{"Mesh=20000.0"};
        // An object has no length of its own, yet the line is written with 0; by volume, two rows
        // further on, it writes no line.
        QTest::newRow("object length") << "object" << int(kLunghezza) << QStringList{"Oggetto=0.0"};
        QTest::newRow("object perimeter") << "object" << int(kPerimetro) << QStringList{"Oggetto=600.0"};
        QTest::newRow("object volume") << "object" << int(kVolume) << QStringList{};
    }

    // Builds the element the row names, gives it the kind and the code, and compares the export.
    // Measures are fixed here, so a change to one of them changes the numbers in elements_data().
    void elements()
    {
        QFETCH(QString, element);
        QFETCH(int, kind);
        QFETCH(QStringList, lines);
        const auto k = TipoComputazione(kind);
        const QPolygonF rect(QVector<QPointF>{{0, 0}, {400, 0}, {400, 300}, {0, 300}});
        CTipiElementi* e = nullptr;
        if (element == QLatin1String("segment")) {
            e = new CTipoSegRec(QLineF(10, 10, 160, 210), m_floor, m_doc.get());
        } else if (element == QLatin1String("picture")) {
            QPixmap pixmap(200, 100);
            pixmap.fill(Qt::gray);
            auto* p = new CTipoPixmapRec(pixmap, m_floor);
            p->setMyDocument(m_doc.get());
            p->setRotation(30);
            e = p;
        } else if (element == QLatin1String("rectangle") || element == QLatin1String("box")
                   || element == QLatin1String("pyramid")) {
            const bool box = element == QLatin1String("box");
            // Rectangle and box share a base of 100 x 50, while the pyramid stands on 100 x 100.
            auto* r = new CTipoRetRec(box || element == QLatin1String("rectangle") ? QRectF(0, 0, 100, 50)
                                                                                   : QRectF(0, 0, 100, 100),
                                      m_floor);
            r->setMyDocument(m_doc.get());
            // The plain rectangle keeps its flat type. It still gets a height below, which must
            // not enter its length.
            if (element != QLatin1String("rectangle"))
                r->setTipo3D(box ? prisma : piramide);
            r->setAltezza(box ? 200 : 100);
            e = r;
        } else if (element == QLatin1String("cone")) {
            auto* c = new CTipoEllisseRec(QRectF(0, 0, 100, 100), m_floor);
            c->setMyDocument(m_doc.get());
            c->setTipo3D(cono);
            c->setAltezza(100);
            e = c;
        } else if (element == QLatin1String("polygon") || element == QLatin1String("slab")) {
            CTipoSolSpezRec* p = poligono(m_floor, rect);
            if (element == QLatin1String("slab")) {
                p->setTipo3D(solaio);
                p->spessoreSolaio = 20;
            }
            e = p;
        } else if (element == QLatin1String("roof")) {
            CTipoSolSpezRec* p = poligono(m_floor, rect, {0, 0, 300, 300});
            p->setTipo3D(tetto);
            e = p;
        } else if (element == QLatin1String("mesh")) {
            // Two rows of two points, 100 apart and at height 0: the smallest grid that has a
            // surface.
            auto* mesh = new CTipoMeshRec(m_floor, m_doc.get(), kGridMesh);
            for (int r = 0; r < 2; ++r) {
                auto* row = new RigaGridQObject;
                row->poly = QPolygonF(QVector<QPointF>{QPointF(0, r * 100), QPointF(100, r * 100)});
                row->zgrid = {0, 0};
                mesh->m_rigaGrid.append(row);
            }
            e = mesh;
        } else if (element == QLatin1String("object")) {
            auto* o = new CTipoObjRec(m_floor, m_doc.get());
            auto* r = new CTipoRetRec(QRectF(0, 0, 200, 100), o);
            r->setMyDocument(m_doc.get());
            // Its frame round the contents, as grouping makes it.
            o->autoRecalculateBoundingBox();
            // A quarter turn after the frame is made: the perimeter of 600 has to come from the
            // frame's own sides.
            o->setRotation(90);
            e = o;
        }
        // A name in the data that matches no branch leaves e null; this stops the row before e is
        // used.
        QVERIFY(e);
        e->setTipoDiComputazione(k);
        e->setCodice(QStringLiteral("E1"));
        // A deleted twin of the same kind writes nothing.
        auto* twin = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_doc.get());
        // Same kind as the element, so only the deleted mark can keep the twin out. Its code is
        // not "E1" either, which the loop below would notice.
        twin->setTipoDiComputazione(k);
        twin->setOnlyDeleted(true);

        auto w = esegui();
        const QList<Riga> righe = righeElementi(*w);
        // Compared without codes to keep the data short; the loop below then checks the code of
        // each line.
        QCOMPARE(attese(righe, false), lines);
        for (const Riga& r : righe)
            QCOMPARE(r.codice, QStringLiteral("E1"));
    }

    // The rows without winders describe a straight flight climbing 180 in risers of 18, which
    // gives the count of 10. A quantity below zero marks a row where no line is expected.
    void stairs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("winders");
        QTest::addColumn<double>("quantity");
        // 9 treads of 30 cm rising 18, 100 wide, a 15 cm slab, 300 x 100 in plan.
        QTest::newRow("count") << int(kNumero) << false << 10.0;
        // The risers already hold the winders and the first landing.
        QTest::newRow("count with winders") << int(kNumero) << true << 13.0;
        // The length of a stair is the width of its steps, 100, not the 300 it runs in plan.
        QTest::newRow("length") << int(kLunghezza) << false << 100.0;
        QTest::newRow("footprint") << int(kSupImpronta) << false << 30000.0;
        // Each step sloped along its tread and riser.
        QTest::newRow("underside") << int(kSupInferiore) << false << 31487.1;
        QTest::newRow("sides") << int(kSuperficiFianchi) << false << 14306.1;
        // With the rise at the top and the slab's two end faces.
        QTest::newRow("total") << int(kSuperficieTotale) << false << 96793.3;
        QTest::newRow("volume") << int(kVolume) << false << 1430614.2;
        // Not a measure: stairs() turns the negative number into an empty list.
        QTest::newRow("contents") << int(kContenuto) << false << -1.0;
    }

    void stairs()
    {
        QFETCH(int, kind);
        QFETCH(bool, winders);
        QFETCH(double, quantity);
        auto* sc = new CTipoScalaRec(QRectF(0, 0, 300, 100), m_floor);
        sc->setMyDocument(m_doc.get());
        sc->setNumPedate(9);
        sc->setPedata(30);
        sc->setAlzata(18);
        sc->setSoletta(15);
        sc->setLargScal(100);
        sc->setDislivello(180);
        sc->setPianerottolo(0);
        // Landing and winders are switched on together, at the start and, for the winders, at the
        // end as well. They raise the count from 10 to 13.
        sc->setPianerottoloIniziale(winders ? 100 : 0);
        sc->setVentaglio(winders ? 1 : 0);
        sc->setVentaglioIniziale(winders ? 1 : 0);
        sc->setTipoDiComputazione(TipoComputazione(kind));
        sc->setCodice(QStringLiteral("SC"));
        auto w = esegui();
        const QStringList expected =
            quantity < 0 ? QStringList{} : QStringList{QStringLiteral("Scala=%1").arg(quantity, 0, 'f', 1)};
        QCOMPARE(attese(righeElementi(*w), false), expected);
    }

    // On a slab, strata are measured over its 400 x 300 = 120000. S1 by surface gives just that,
    // S2 by volume 120000 x 5 = 600000, and S3 of kind kNiente is left out.
    void slabStrata()
    {
        CTipoSolSpezRec* slab =
            poligono(m_floor, QPolygonF(QVector<QPointF>{{0, 0}, {400, 0}, {400, 300}, {0, 300}}));
        slab->setTipo3D(solaio);
        slab->setTipoDiComputazione(kContenuto);
        auto* strati = nuoviStrati();
        // Index 2 is given to this layer alone, so the name in the export can be traced to the
        // stratum.
        strato(strati, 4, kSuperficieTotale, QStringLiteral("S1"))->materialeStrato = m_doc->materiale.at(2);
        strato(strati, 5, kVolume, QStringLiteral("S2"));
        strato(strati, 6, kNiente, QStringLiteral("S3"));
        slab->setStratigrafia(strati);
        // The same strata on a plain polygon write nothing.
        CTipoSolSpezRec* flat =
            poligono(m_floor, QPolygonF(QVector<QPointF>{{0, 500}, {100, 500}, {100, 600}, {0, 600}}));
        flat->setTipoDiComputazione(kContenuto);
        // Both polygons point to the same strata, which m_strati owns. The only other differences
        // are the plan and the missing slab type.
        flat->setStratigrafia(strati);

        auto w = esegui();
        QCOMPARE(attese(righeElementi(*w), true), (QStringList{"Strato:S1=120000.0", "Strato:S2=600000.0"}));
        // The stratum names its own material, in category 2.
        const QStringList tab = w->testoTab().split(QLatin1Char('\n'));
        // If no line matches, indexOf() gives -1 and value() an empty string, so the comparisons
        // below fail instead of reading outside the list.
        const QString prima = tab.value(tab.indexOf(QRegularExpression(QStringLiteral("^Strato\tS1.*"))));
        QCOMPARE(prima.split(QLatin1Char('\t')).value(4), m_doc->materiale.at(2)->nomeMateriale);
        QCOMPARE(prima.split(QLatin1Char('\t')).value(2), QStringLiteral("Strati"));
    }

    void objectContents_data()
    {
        QTest::addColumn<bool>("compatta");
        QTest::newRow("plain") << false;
        QTest::newRow("compacted") << true;
    }

    // Nests a drawer in a wardrobe and checks the printed sections paragraph by paragraph. The
    // inner object is created before the two segments, but its section is expected after them,
    // inside that of the outer one.
    void objectContents()
    {
        QFETCH(bool, compatta);
        m_doc->gPOF.compattaObjCmp = compatta;
        auto* esterno = new CTipoObjRec(m_floor, m_doc.get());
        esterno->setTipoDiComputazione(kContenuto);
        esterno->setCodice(QStringLiteral("ARMADIO"));
        esterno->setCategoria(1);
        auto* interno = new CTipoObjRec(esterno, m_doc.get());
        interno->setTipoDiComputazione(kContenuto);
        interno->setCodice(QStringLiteral("CASSETTO"));
        auto* s = new CTipoSegRec(QLineF(0, 0, 120, 0), esterno, m_doc.get());
        s->setTipoDiComputazione(kLunghezza);
        s->setCodice(QStringLiteral("ANTA"));
        auto* s2 = new CTipoSegRec(QLineF(0, 0, 80, 0), esterno, m_doc.get());
        s2->setTipoDiComputazione(kLunghezza);
        s2->setCodice(QStringLiteral("RIPIANO"));
        auto* r = new CTipoRetRec(QRectF(0, 0, 40, 30), interno);
        r->setMyDocument(m_doc.get());
        r->setTipoDiComputazione(kUnaSuperficie);
        r->setCodice(QStringLiteral("FONDO"));

        auto w = esegui();
        const QStringList p = paragrafi(*w);
        // The rules in the report are 111 characters wide, and the full comparison makes that
        // width part of the test.
        const QString dashes(111, QLatin1Char('-'));
        const int outer = p.indexOf(QStringLiteral("Contenuto oggetto: ARMADIO"));
        // Has to be above 0, not just found, because the next check reads the paragraph before the
        // heading.
        QVERIFY2(outer > 0, qPrintable(p.join('\n')));
        QCOMPARE(p.at(outer - 1), QString());
        QCOMPARE(p.at(outer + 1), dashes);
        QVERIFY(
            p.at(outer + 2).startsWith(compatta ? QStringLiteral("Oggetto") : QStringLiteral("Segmento")));
        // The report is laid out in fixed columns: the code takes 14 characters from position 17
        // and the category 15 from position 31. Compacted, the line carries the object's own code
        // and category instead of the element's.
        QCOMPARE(p.at(outer + 2).mid(17, 14).trimmed(),
                 compatta ? QStringLiteral("ARMADIO") : QStringLiteral("ANTA"));
        QCOMPARE(p.at(outer + 2).mid(31, 15).trimmed(), compatta ? QStringLiteral("Murature") : QString());
        // Compacted, the second element does not repeat the object's data but starts with a ditto
        // mark under the first.
        QCOMPARE(p.at(outer + 3).left(4), compatta ? QStringLiteral("   \"") : QStringLiteral("Segm"));
        QCOMPARE(p.at(outer + 4), QString());
        QCOMPARE(p.at(outer + 5), QStringLiteral("Contenuto oggetto: CASSETTO"));
        QCOMPARE(p.at(outer + 6), dashes);
        QVERIFY(
            p.at(outer + 7).startsWith(compatta ? QStringLiteral("Oggetto") : QStringLiteral("Rettangolo")));
        // Two rules in a row: one closes the inner section and the next the outer one.
        QCOMPARE(p.at(outer + 8), dashes);
        QCOMPARE(p.at(outer + 9), dashes);
        // The export keeps the elements' own texts; no line of the objects'.
        QCOMPARE(attese(righeElementi(*w), true),
                 (QStringList{"Segmento:ANTA=120.0", "Segmento:RIPIANO=80.0", "Rettangolo:FONDO=1200.0"}));
    }

    // A floor gets a heading when it has something visible on it, when the scope includes it, and,
    // with subtotals alone, when the scope is the active floor.
    void floorHeadings_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<int>("scope");
        QTest::addColumn<bool>("onlySubtotals");
        QTest::addColumn<bool>("heading");
        QTest::newRow("empty floor") << "none" << int(kSoloPianoAttivo) << false << false;
        QTest::newRow("all hidden") << "hidden" << int(kSoloPianoAttivo) << false << false;
        // A plain text has no quantity, but being visible it is enough for the heading.
        QTest::newRow("only a text") << "text" << int(kSoloPianoAttivo) << false << true;
        QTest::newRow("subtotals of the active floor") << "segment" << int(kSoloPianoAttivo) << true << true;
        // With subtotals alone over the whole drawing, the floor is not named, although its
        // quantities are still summed.
        QTest::newRow("subtotals of the whole drawing") << "segment" << int(kInteroDisegno) << true << false;
        QTest::newRow("visible floors, this one hidden")
            << "segment" << int(kSoloPianiVisibili) << false << false;
    }

    void floorHeadings()
    {
        QFETCH(QString, content);
        QFETCH(int, scope);
        QFETCH(bool, onlySubtotals);
        QFETCH(bool, heading);
        m_doc->gPOF.applicaComputoA = scope;
        m_doc->gPOF.soloSubTotali = onlySubtotals;
        // The floor is hidden in a single row, the one with a segment and the scope of visible
        // floors.
        m_floor->setLcVis(content != QLatin1String("segment") || scope != kSoloPianiVisibili);
        if (content == QLatin1String("hidden") || content == QLatin1String("segment")) {
            auto* s = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, m_doc.get());
            s->setTipoDiComputazione(kLunghezza);
            s->setCategoria(1);
            s->setVisible(content != QLatin1String("hidden"));
        } else if (content == QLatin1String("text")) {
            auto* t = new QGraphicsSimpleTextItem(QStringLiteral("nota"), m_floor);
            Q_UNUSED(t);
        }
        auto w = esegui();
        const QStringList p = paragrafi(*w);
        const int at = p.indexOf(QStringLiteral("Piano: Terra"));
        QCOMPARE(at >= 0, heading);
        if (heading) {
            // The heading follows an empty paragraph, so it is not the first one of the report.
            // Below it come a double rule, the column titles and a single rule.
            QCOMPARE(p.at(at - 1), QString());
            QCOMPARE(p.at(at + 1), QString(111, QLatin1Char('=')));
            QVERIFY(p.at(at + 2).startsWith(QStringLiteral("Tipo ")));
            QCOMPARE(p.at(at + 3), QString(111, QLatin1Char('-')));
        }
        // With subtotals alone no element line may appear in the export, whatever the scope.
        QVERIFY(righeElementi(*w).isEmpty() || !onlySubtotals);
        // The segment's 100 must reach category 1 even in the rows that print no element line or
        // no heading.
        if (content == QLatin1String("segment") && scope != kSoloPianiVisibili)
            QCOMPARE(w->subTotali().at(1).tot[kLunghezza - 1], 100.0);
    }

    // The ratio is window area over floor area, in square metres with the drawing in centimetres.
    // Two polygons of 400 x 250 make 20.00 and a window of 120 x 150 makes 1.80, so the ratio is
    // 0.090 and the state is "NO" in red.
    void lightingRatio_data()
    {
        QTest::addColumn<int>("windows");
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<double>("depth");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QColor>("colour");
        // Two polygons 400 cm wide and depth deep.
        QTest::newRow("one window") << 1 << QSizeF(120, 150) << 250.0
                                    << "Soggiorno                      20.00            1.80      0.090"
                                    << QColor(255, 0, 0);
        // The second window belongs to set 3, the same name as set 1, so both are added: 3.60 /
        // 20.00 = 0.180.
        QTest::newRow("two windows") << 2 << QSizeF(120, 150) << 250.0
                                     << "Soggiorno                      20.00            3.60      0.180"
                                     << QColor(0, 255, 0);
        // 2.00 / 16.00 is exactly 0.125, and a ratio equal to the limit passes.
        QTest::newRow("one eighth") << 1 << QSizeF(100, 200) << 200.0
                                    << "Soggiorno                      16.00            2.00      0.125"
                                    << QColor(0, 255, 0);
    }

    void lightingRatio()
    {
        QFETCH(int, windows);
        QFETCH(QSizeF, window);
        QFETCH(double, depth);
        QFETCH(QString, line);
        QFETCH(QColor, colour);
        // A room of two polygons of sets of the same name.
        CTipoSolSpezRec* a =
            poligono(m_floor, QPolygonF(QVector<QPointF>{{0, 0}, {400, 0}, {400, depth}, {0, depth}}));
        a->setInsieme(1);
        CTipoSolSpezRec* b = poligono(
            m_floor,
            QPolygonF(QVector<QPointF>{{0, 1000}, {400, 1000}, {400, 1000 + depth}, {0, 1000 + depth}}));
        b->setInsieme(3);
        // The wall and its windows are of kind kNiente: being left out of the bill of quantities
        // does not keep a window out of the ratio.
        CTipoMurRec* m = muro(QLineF(0, -100, 600, -100), kNiente);
        for (int i = 0; i < windows; ++i)
            apertura(m, 50 + i * 200, window.width(), window.height(), QStringLiteral("F%1").arg(i))
                ->setInsieme(i == 0 ? 1 : 3);
        // Windows lighting a set with no floor element, and elements
        // without a set or inside an object, count for nothing.
        apertura(m, 450, 100, 100, QStringLiteral("FX"))->setInsieme(2);
        poligono(m_floor, QPolygonF(QVector<QPointF>{{0, 0}, {10, 0}, {10, 10}}));
        auto* o = new CTipoObjRec(m_floor, m_doc.get());
        // Has the same set as window "FX" above. If either the object's polygon or the window
        // counted by itself, a line for "Camera" would appear.
        poligono(o, QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}}))->setInsieme(2);

        // Mode 1 writes the report while the window is being built, so it can be read without a
        // click on the run button.
        WindowComputo w(nullptr, 1, m_doc.get());
        const QStringList p = paragrafi(w);
        const QString rule(70, QLatin1Char('-'));
        // The whole report is compared, so a line too many fails as well: title, column titles,
        // rule, one room, rule.
        QCOMPARE(p, (QStringList{"RAGGRUPPAMENTO E CALCOLO R.A.I. (Terra)",
                                 "Ambiente              Sup. Calp.(mq)  Sup. Illu.(mq)     R.A.I.  Stato",
                                 rule, line + (colour == QColor(255, 0, 0) ? "     NO" : "     OK"), rule}));
        // The state alone in its colour.
        const QTextBlock riga = w.report()->document()->findBlockByNumber(3);
        QColor last;
        QColor first;
        // A line is split into fragments wherever its format changes. The first fragment's colour
        // stands for the text and the last one's for the state.
        for (auto it = riga.begin(); !it.atEnd(); ++it) {
            if (!first.isValid())
                first = it.fragment().charFormat().foreground().color();
            last = it.fragment().charFormat().foreground().color();
        }
        QCOMPARE(last, colour);
        QVERIFY(first != colour);
        const QString stato = colour == QColor(255, 0, 0) ? "NO" : "OK";
        // The export has the same values with tabs in place of the padding. Turning each remaining
        // space into a tab works because this room's name is a single word.
        QVERIFY2(w.testoTab().contains(line.simplified().replace(' ', '\t') + '\t' + stato + "\r\n"),
                 qPrintable(w.testoTab()));
        // The controls of the bill of quantities have no say here.
        QVERIFY(!w.findChild<QCheckBox*>(QStringLiteral("checkBox_solosubtotali"))->isEnabled());
        QVERIFY(!w.findChild<QGroupBox*>(QStringLiteral("groupBox"))->isEnabled());
        QCOMPARE(w.windowTitle(), QStringLiteral("Verifica R.A.I"));
        // The run button writes it afresh, not after it.
        w.findChild<QToolButton*>(QStringLiteral("toolButton"))->click();
        // An unchanged report proves that a second run replaces the text; appended, it would be
        // there twice.
        QCOMPARE(paragrafi(w), p);
    }

    // The sloped roof counts with its real surface, 400 x 300 x sqrt 2 = 169705.6, printed as
    // 16.97 square metres. The rectangle shows that floor area is not taken from polygons alone.
    void lightingRatioNamesAndSlopes()
    {
        // A long room name, a sloped roof of 400 x 300 x sqrt 2, a rectangle.
        CTipoSolSpezRec* roof = poligono(
            m_floor, QPolygonF(QVector<QPointF>{{0, 0}, {400, 0}, {400, 300}, {0, 300}}), {0, 0, 300, 300});
        roof->setTipo3D(tetto);
        roof->setInsieme(4);
        auto* r = new CTipoRetRec(QRectF(0, 0, 100, 100), m_floor);
        r->setMyDocument(m_doc.get());
        r->setInsieme(2);
        WindowComputo w(nullptr, 1, m_doc.get());
        const QStringList p = paragrafi(w);
        // Title, column titles, rule, two rooms and the closing rule.
        QCOMPARE(p.size(), 6);
        // In name order; no window: ratio 0.
        QCOMPARE(p.at(3),
                 QStringLiteral("Camera                          1.00            0.00      0.000     NO"));
        // The name is cut to its first 20 characters, "Ripostiglio lungo de", so the numbers stay
        // in their columns. The export below has the cut name too.
        QCOMPARE(p.at(4),
                 QStringLiteral("Ripostiglio lungo de           16.97            0.00      0.000     NO"));
        QVERIFY(w.testoTab().contains(QStringLiteral("Ripostiglio lungo de\t16.97\t0.00\t0.000\tNO\r\n")));
    }

    // The window has a set, but no floor element does, so there is no room to list. Then not even
    // the title or the column titles are written, and the export stays empty.
    void lightingRatioWithoutRoomsWritesNothing()
    {
        CTipoMurRec* m = muro(QLineF(0, 0, 600, 0), kNiente);
        apertura(m, 50, 120, 150, QStringLiteral("F1"))->setInsieme(1);
        WindowComputo w(nullptr, 1, m_doc.get());
        QVERIFY(w.report()->document()->isEmpty());
        QVERIFY(w.testoTab().isEmpty());
    }
};

VELTOCAD_TEST_MAIN(TestWindowComputoPresa)
#include "tst_windowcomputo_presa.moc"
