// Time of a bill of quantities of N element lines (10,000 and 100,000 by
// default) written through LineaComputo, with their subtotals, into a shown
// window, until the report is laid out and painted: the wait between the
// run and a report the user can scroll. Beside it the reference: the same
// finished lines put into a shown text browser in one edit block, which is
// what the toolkit alone costs. Reported per line; a flat figure and a
// steady ratio mean a cost that grows as the count.
//
// Then the take-off of whole floors in the main window: N elements (walls
// with two openings, slabs with three strata, segments and meshes of 100
// vertices, over 300 materials), from the run button to the report shown,
// beside the writing alone of as many lines as it gives; and the lighting
// ratio of N polygons in rooms with windows, beside a walk measuring the
// same polygons' true areas alone.
//
//   bench_computo [--count N]...

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QTextBlockFormat>
#include <QTextBrowser>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextStream>

#include <vector>

#include <QToolButton>

#include "app/mainwindow.h"
#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "scene/scene.h"
#include "quantities/windowcomputo.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "support/benchsupport.h"

namespace {

// main fills its category list with an empty entry and this many names, so i % (kCategorie + 1) in
// riga runs over the indexes 0 to 20 of that list.
constexpr int kCategorie = 20;

// Until the report is laid out whole and painted.
void mostrato(QTextBrowser* browser)
{
    // The size is asked for its side effect: a text layout works lazily, and only a request for
    // the whole size makes it finish every block. Without it the clock could stop with the end of
    // a long report not yet laid out.
    browser->document()->documentLayout()->documentSize();
    // repaint() paints before it returns, where update() would only queue the paint, so the
    // painting falls inside the caller's timing.
    browser->repaint();
    settle();
}

// Each argument cycles with its own period, so neighbouring lines differ in name, kind and
// category, and the code is new on every line. For i = 25: "Elemento 25", "COD-25", kind 4,
// category 4, third index 1, last value 125.
void riga(WindowComputo& w, int i)
{
    const int kind = 1 + i % 11;
    w.LineaComputo(QStringLiteral("Elemento %1").arg(i % 97), QStringLiteral("COD-%1").arg(i), kind,
                   i % (kCategorie + 1), i % 3, -9999, 100.0 + i % 1000);
}

// Returns the seconds from the first edit to the painted report; building and showing the window
// stay outside the clock. When righe is given it receives the finished text for riferimento;
// presaDeiPiani passes null because it needs only the time.
double computo(Documento& doc, int n, QStringList* righe)
{
    WindowComputo w(nullptr, 0, &doc);
    w.resize(877, 600);
    w.show();
    settle();
    QElapsedTimer timer;
    timer.start();
    // An edit block belongs to the document, not to the cursor, so what other cursors insert into
    // this report before endEditBlock is gathered too and laid out once at the end, not line by
    // line.
    QTextCursor blocco(w.report()->document());
    blocco.beginEditBlock();
    w.InizializzaSubTotali();
    w.LineaIntestazione();
    for (int i = 0; i < n; ++i)
        riga(w, i);
    // The subtotals are written before the block closes, so they share the single layout pass with
    // the lines.
    w.StampaSubTotali();
    blocco.endEditBlock();
    mostrato(w.report());
    const double seconds = timer.nsecsElapsed() / 1e9;
    // Taken after the clock is read, so the copy and the split cost nothing in the figure. Each
    // entry is one text block of the report, heading and subtotals included.
    if (righe)
        *righe = w.report()->toPlainText().split(QLatin1Char('\n'));
    return seconds;
}

// Repeats the steps of computo with the bare toolkit: same width, one edit block, same wait in
// mostrato. The text comes ready made, so formatting the lines is not part of this time.
double riferimento(const QStringList& righe)
{
    QTextBrowser browser;
    browser.resize(877, 530);
    browser.show();
    settle();
    QTextCharFormat formato;
    formato.setFont(QFont(QStringLiteral("Courier"), 11));
    QElapsedTimer timer;
    timer.start();
    QTextCursor cursore(browser.document());
    cursore.beginEditBlock();
    for (int i = 0; i < righe.size(); ++i) {
        // A new document already holds one empty block, which takes the first line. Three lines
        // therefore need two insertBlock calls; a third would leave an empty line on top.
        if (i > 0)
            cursore.insertBlock(QTextBlockFormat(), formato);
        cursore.insertText(righe.at(i), formato);
    }
    cursore.endEditBlock();
    mostrato(&browser);
    return timer.nsecsElapsed() / 1e9;
}

// A fresh floor of the window, the only one in its list, made active.
CTipoLucRec* nuovoPiano(MainWindow& w)
{
    // removeItem hands the item back to the caller, hence the delete, which takes the floor's
    // child items with it. The list keeps the dead pointers until it is replaced below, so code
    // added in between must not read it.
    for (CTipoLucRec* old : w.mainHdl) {
        w.scene()->removeItem(old);
        delete old;
    }
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    w.scene()->addItem(floor);
    floor->setIxSfondo(-1);
    w.mainHdl = {floor};
    w.pnAtt = 0;
    return floor;
}

// Four corners starting at o, the first not repeated at the end. Callers that set mz give it four
// values, one for each corner in this order.
QPolygonF quadrato(QPointF o, double lato)
{
    return QPolygonF(
        QVector<QPointF>{o, o + QPointF(lato, 0), o + QPointF(lato, lato), o + QPointF(0, lato)});
}

// n elements, a quarter of each kind, in a grid 1000 cm apart.
void riempiPiano(MainWindow& w, CTipoLucRec* floor, int n, CTipoStratigrafia* strati)
{
    // Needs at least two materials, or the modulo below divides by zero. With the 301 that
    // presaDeiPiani ensures, the index is 1 + i % 300, so it runs from 1 to 300 and never picks
    // entry 0.
    const int materiali = w.materiale.size();
    for (int i = 0; i < n; ++i) {
        // Rows of 300: element 301 lands at (1000, 1000). As 300 is a multiple of 4, each column
        // holds a single kind of element.
        const QPointF o((i % 300) * 1000.0, (i / 300) * 1000.0);
        CTipoMateriale* m = w.materiale.at(1 + i % (materiali - 1));
        switch (i % 4) {
        case 0: {
            auto* wall = new CTipoMurRec(floor, &w);
            wall->setPosNoSignal(o);
            wall->setAxe(QPointF(0, 0), QPointF(500, 0));
            wall->setSpessP(15, 15);
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
            wall->setAltezP(300, 300);
            wall->setTipoDiComputazione(kUnaSuperficie);
            wall->setCategoria(short(1 + i % 5));
            wall->setMuroMat(0, m);
            // With a width of 120 the openings span 50 to 170 and 300 to 420, apart from each
            // other and within the 500 of the axis. The first is 210 high, the second 120, both
            // under the wall's 300.
            for (double at : {50.0, 300.0}) {
                auto* opening = new CTipoAperturaRec(at, 120, w.defaultOpening(), &w, wall);
                opening->setDist_abs_extr_1(at);
                opening->setAltezza(at < 100 ? 210 : 120);
                opening->setTipoDiComputazione(kNumero);
            }
            // Called once, after both openings are on the wall with their position and height set.
            wall->updateOpening();
            break;
        }
        case 1: {
            auto* slab = new CTipoSolSpezRec(quadrato(o, 400), floor);
            slab->setMyDocument(&w);
            slab->mz = QVector<qreal>(4, 0);
            slab->setTipo3D(solaio);
            slab->setTipoDiComputazione(kContenuto);
            slab->setStratigrafia(strati);
            slab->setSolaioMat(0, m);
            break;
        }
        case 2: {
            // Sides of 300 and 400 give a length of exactly 500.
            auto* segment = new CTipoSegRec(QLineF(o, o + QPointF(300, 400)), floor, &w);
            segment->setTipoDiComputazione(kLunghezza);
            segment->setCategoria(short(1 + i % 5));
            break;
        }
        default: {
            auto* mesh = new CTipoMeshRec(floor, &w, kGridMesh);
            mesh->setPos(o);
            for (int r = 0; r < 10; ++r) {
                // poly and zgrid grow together, one height for each point. Ten rows of ten points
                // 50 apart cover 450 by 450, and (r + c) * 5 climbs from 0 to 90 as a tilted
                // plane.
                auto* row = new RigaGridQObject;
                for (int c = 0; c < 10; ++c) {
                    row->poly.append(QPointF(c * 50.0, r * 50.0));
                    row->zgrid.append((r + c) * 5.0);
                }
                mesh->m_rigaGrid.append(row);
            }
            mesh->setTipoDiComputazione(kUnaSuperficie);
            mesh->setMateriale(m);
            break;
        }
        }
    }
}

// The window's report run by its button, until shown; its element lines.
double eseguiMostrato(WindowComputo* win, int* righe)
{
    // Looked up by object name, in the take-off window and the lighting one alike, so renaming the
    // button in either breaks this.
    auto* run = win->findChild<QToolButton*>(QStringLiteral("toolButton"));
    QElapsedTimer timer;
    timer.start();
    // click() emits its signal before returning, so the slots connected directly to it run within
    // the timing.
    run->click();
    mostrato(win->report());
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (righe)
        *righe = win->testoTab().count(QLatin1Char('\n'));
    return seconds;
}

void presaDeiPiani(MainWindow& w, const std::vector<int>& counts, QTextStream& out)
{
    while (w.materiale.size() < 301)
        w.materiale.append(new CTipoMateriale(w.oggetto()));
    for (int i = 1; i < w.materiale.size(); ++i)
        w.materiale.at(i)->nomeMateriale = QStringLiteral("Materiale %1").arg(i);
    // Entry 0 stays empty; the elements use 1 + i % 5, which matches the five names added here.
    w.listaCategorie = {QString()};
    for (int c = 1; c <= 5; ++c)
        w.listaCategorie.append(QStringLiteral("Categoria %1").arg(c));
    // One stratigraphy shared by all the slabs through its address. It is a local, so no slab may
    // outlive this function.
    CTipoStratigrafia strati(&w);
    // k serves twice, as the stratum's way of being computed and as the index of its material, so
    // these constants must also be valid positions in the material list.
    for (int k : {int(kSuperficieTotale), int(kVolume), int(kNiente)}) {
        auto* strato = new CtipoStrato(&w, &strati);
        strato->spessoreStrato = 5;
        strato->computazione = k;
        strato->categoria = 2;
        strato->materialeStrato = w.materiale.at(k);
        strati.listaStrati.append(strato);
    }
    w.gPOF.applicaComputoA = kSoloPianoAttivo;
    w.gPOF.soloSubTotali = false;

    out << "take-off of a floor: N elements (walls with two openings, slabs with three strata, segments, "
           "100-vertex meshes, 300 materials), run button to report shown\n";
    for (int n : counts) {
        CTipoLucRec* floor = nuovoPiano(w);
        riempiPiano(w, floor, n, &strati);
        // Opens the window that all three runs reuse; opening it is not timed.
        w.on_actionGenera_computoi_triggered();
        settle();
        std::vector<double> ours;
        std::vector<double> reference;
        int righe = 0;
        for (int run = 0; run < 3; ++run) {
            ours.push_back(eseguiMostrato(w.computoWin, &righe));
            // Writes as many lines as the run just before gave, so the ratio shows what measuring
            // the elements adds to writing the report.
            reference.push_back(computo(w, righe, nullptr));
        }
        w.computoWin->close();
        settle();
        const double a = median(ours);
        const double b = median(reference);
        out << QStringLiteral("N=%1  take-off %2 s (%3 us/element, %4 lines)  writing the lines alone %5 s  "
                              "ratio %6\n")
                   .arg(n)
                   .arg(a, 0, 'f', 3)
                   .arg(a * 1e6 / n, 0, 'f', 1)
                   .arg(righe)
                   .arg(b, 0, 'f', 3)
                   .arg(a / b, 0, 'f', 2);
        out.flush();
    }
    // The slabs go before the strata they name.
    nuovoPiano(w);
}

void rapportoIlluminante(MainWindow& w, const std::vector<int>& counts, QTextStream& out)
{
    constexpr int kStanze = 100;
    w.listaInsieme = {QString()};
    // Rooms take the indexes 1 to 100 after an empty entry 0. Polygons are dealt out by 1 + i %
    // 100, so 10,000 of them make 100 in each room.
    for (int s = 1; s <= kStanze; ++s)
        w.listaInsieme.append(QStringLiteral("Stanza %1").arg(s));
    w.gPOF.applicaComputoA = kSoloPianoAttivo;
    out << "lighting ratio: N polygons in 100 rooms, a wall with a window for each room, run button to "
           "report shown\n";
    for (int n : counts) {
        CTipoLucRec* floor = nuovoPiano(w);
        QList<CTipoSolSpezRec*> poligoni;
        for (int i = 0; i < n; ++i) {
            const QPointF o((i % 300) * 500.0, (i / 300) * 500.0);
            auto* p = new CTipoSolSpezRec(quadrato(o, 300), floor);
            p->setMyDocument(&w);
            // The edge starting at o lies at 0 and the opposite one at 100, so the polygon is
            // tilted and its true area is larger than its 300 by 300 plan.
            p->mz = {0, 0, 100, 100};
            p->setInsieme(short(1 + i % kStanze));
            poligoni.append(p);
        }
        for (int s = 1; s <= kStanze; ++s) {
            auto* wall = new CTipoMurRec(floor, &w);
            // The walls run from x = -1000 to -500, clear of the polygons, which start at x = 0.
            wall->setPosNoSignal(QPointF(-1000.0, s * 100.0));
            wall->setAxe(QPointF(0, 0), QPointF(500, 0));
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
            auto* window = new CTipoAperturaRec(100, 120, w.defaultOpening(), &w, wall);
            window->setDist_abs_extr_1(100);
            window->setAltezza(150);
            // The room number is set on the window, not on its wall; s gives every room exactly
            // one.
            window->setInsieme(short(s));
            wall->updateOpening();
        }
        w.on_actionVerifica_RAI_triggered();
        settle();
        std::vector<double> ours;
        std::vector<double> reference;
        for (int run = 0; run < 3; ++run) {
            ours.push_back(eseguiMostrato(w.raiWin, nullptr));
            QElapsedTimer timer;
            timer.start();
            double somma = 0;
            for (QGraphicsItem* item : floor->childItems()) {
                if (auto* p = dynamic_cast<CTipoSolSpezRec*>(item))
                    somma += p->superficieInclinata();
            }
            // Using the sum keeps the compiler from dropping the loop as dead code. Areas are not
            // negative, so the added term is 0.
            reference.push_back(timer.nsecsElapsed() / 1e9 + (somma < 0 ? 1 : 0));
        }
        w.raiWin->close();
        settle();
        const double a = median(ours);
        const double b = median(reference);
        out << QStringLiteral("N=%1  lighting ratio %2 s (%3 us/polygon)  their true areas alone %4 s  "
                              "ratio %5\n")
                   .arg(n)
                   .arg(a, 0, 'f', 3)
                   .arg(a * 1e6 / n, 0, 'f', 2)
                   .arg(b, 0, 'f', 4)
                   .arg(a / b, 0, 'f', 2);
        out.flush();
    }
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    std::vector<int> counts;
    // Stopping one short of argc guarantees a value after --count. The option may be repeated:
    // "--count 500 --count 2000" measures both in that order, and other arguments are passed over.
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--count")
            counts.push_back(QByteArray(argv[++i]).toInt());
    }
    if (counts.empty())
        counts = {10000, 100000};

    Documento doc;
    doc.listaCategorie.append(QString());
    for (int c = 1; c <= kCategorie; ++c)
        doc.listaCategorie.append(QStringLiteral("Categoria di prova %1").arg(c));
    // Three entries for the i % 3 of riga, the first one empty.
    doc.listaInsieme = {QString(), QStringLiteral("Piano terra"), QStringLiteral("Primo piano")};

    QTextStream out(stdout);
    out << "bill of quantities: N element lines with subtotals, written and shown\n";
    for (int n : counts) {
        std::vector<double> ours;
        std::vector<double> reference;
        for (int run = 0; run < 3; ++run) {
            QStringList righe;
            ours.push_back(computo(doc, n, &righe));
            // Fed with the lines of the run just timed, so both sides show identical text.
            reference.push_back(riferimento(righe));
        }
        const double a = median(ours);
        const double b = median(reference);
        out << QStringLiteral("N=%1  report %2 s (%3 us/line)  reference %4 s (%5 us/line)  ratio %6\n")
                   .arg(n)
                   .arg(a, 0, 'f', 3)
                   .arg(a * 1e6 / n, 0, 'f', 1)
                   .arg(b, 0, 'f', 3)
                   .arg(b * 1e6 / n, 0, 'f', 1)
                   .arg(a / b, 0, 'f', 2);
        out.flush();
    }

    {
        // The inner scope destroys the main window before leaveNow is called.
        MainWindow w;
        presaDeiPiani(w, counts, out);
        rapportoIlluminante(w, counts, out);
        nuovoPiano(w);
    }
    home.leaveNow();
}
