// Time of a bill of quantities of N element lines (10,000 and 100,000 by
// default) written through LineaComputo, with their subtotals, into a shown
// window, until the report is laid out and painted: the wait between the
// run and a report the user can scroll. Beside it the reference: the same
// finished lines put into a shown text browser in one edit block, which is
// what the toolkit alone costs. Reported per line; a flat figure and a
// steady ratio mean a cost that grows as the count.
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

#include "document/documento.h"
#include "quantities/windowcomputo.h"
#include "support/benchsupport.h"

namespace {

constexpr int kCategorie = 20;

// Until the report is laid out whole and painted.
void mostrato(QTextBrowser* browser)
{
    browser->document()->documentLayout()->documentSize();
    browser->repaint();
    settle();
}

void riga(WindowComputo& w, int i)
{
    const int kind = 1 + i % 11;
    w.LineaComputo(QStringLiteral("Elemento %1").arg(i % 97), QStringLiteral("COD-%1").arg(i), kind,
                   i % (kCategorie + 1), i % 3, -9999, 100.0 + i % 1000);
}

double computo(Documento& doc, int n, QStringList* righe)
{
    WindowComputo w(nullptr, 0, &doc);
    w.resize(877, 600);
    w.show();
    settle();
    QElapsedTimer timer;
    timer.start();
    QTextCursor blocco(w.report()->document());
    blocco.beginEditBlock();
    w.InizializzaSubTotali();
    w.LineaIntestazione();
    for (int i = 0; i < n; ++i)
        riga(w, i);
    w.StampaSubTotali();
    blocco.endEditBlock();
    mostrato(w.report());
    const double seconds = timer.nsecsElapsed() / 1e9;
    if (righe)
        *righe = w.report()->toPlainText().split(QLatin1Char('\n'));
    return seconds;
}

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
        if (i > 0)
            cursore.insertBlock(QTextBlockFormat(), formato);
        cursore.insertText(righe.at(i), formato);
    }
    cursore.endEditBlock();
    mostrato(&browser);
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    std::vector<int> counts;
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
    doc.listaInsieme = {QString(), QStringLiteral("Piano terra"), QStringLiteral("Primo piano")};

    QTextStream out(stdout);
    out << "bill of quantities: N element lines with subtotals, written and shown\n";
    for (int n : counts) {
        std::vector<double> ours;
        std::vector<double> reference;
        for (int run = 0; run < 3; ++run) {
            QStringList righe;
            ours.push_back(computo(doc, n, &righe));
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
    home.leaveNow();
}
