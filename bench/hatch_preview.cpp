// The wait after each press of "+" on the fills editor's "Scalabile" page,
// until the preview is painted out: a five-family pattern read from a ".pat"
// in millimetres, beside the same page showing a single plain family, so the
// ratio is the pattern's own cost. A fresh process; medians of the runs.
//
//   bench_hatch_preview [runs]

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextStream>

#include <vector>

#include "Dialog/dialogriempimenti.h"
#include "app/mainwindow.h"
#include "io/lettorepat.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/widgetdiagonale.h"
#include "support/benchsupport.h"

namespace {

const QByteArray kFive = "*MATTONI, five families in mm\n"
                         "0, 0,0, 0,2.5\n"
                         "90, 0,0, 2.5,5, 2.5,-2.5\n"
                         "45, 0,0, 0,1.5, 1,-0.5\n"
                         "135, 0,0, 0,1.5, 1,-0.5\n"
                         "0, 0,1.25, 0,2.5, 0.5,-0.5\n";
const QByteArray kPlain = "*RIGHE, one plain family\n"
                          "0, 0,0, 0,2.5\n";

CTipoHatchRecFill* fillOf(MainWindow& w, const QByteArray& text)
{
    QByteArray copy = text;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    const LettorePat::Risultato read = LettorePat::leggi(buffer, 0.1);
    auto* fill = new CTipoHatchRecFill(&w);
    fill->setNomeFill(read.nome);
    fill->arrDash = read.linee;
    fill->numTotLine = read.linee.size();
    fill->scale = 1;
    w.hatchFill.append(fill);
    return fill;
}

// Milliseconds of each of five presses of "+" with the page on the last
// entry of the hatch list.
std::vector<double> presses(MainWindow& w)
{
    DialogRiempimenti d(&w);
    d.resize(900, 700);
    d.show();
    d.findChild<QTabWidget*>(QStringLiteral("tabWidget"))
        ->setCurrentWidget(d.findChild<QWidget*>(QStringLiteral("scalabile")));
    auto* list = d.findChild<QComboBox*>(QStringLiteral("comboHatch"));
    list->setCurrentIndex(list->count() - 1);
    auto* preview = d.findChild<WidgetDiagonale*>(QStringLiteral("widgetHatch"));
    auto* plus = d.findChild<QPushButton*>(QStringLiteral("pushButton_hatch_piu"));
    untilPainted(preview);
    std::vector<double> times;
    for (int i = 0; i < 5; ++i)
        times.push_back(timed(preview, [&] { QTest::mouseClick(plus, Qt::LeftButton); }));
    d.hide();
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);
    MainWindow w;
    std::vector<std::vector<double>> five(5), plain(5);
    for (int r = 0; r < runs; ++r) {
        fillOf(w, kPlain);
        const std::vector<double> p = presses(w);
        fillOf(w, kFive);
        const std::vector<double> f = presses(w);
        for (int i = 0; i < 5; ++i) {
            plain[size_t(i)].push_back(p[size_t(i)]);
            five[size_t(i)].push_back(f[size_t(i)]);
        }
    }
    out << "press  five families ms  one plain family ms  ratio\n";
    for (int i = 0; i < 5; ++i) {
        const double f = median(five[size_t(i)]);
        const double p = median(plain[size_t(i)]);
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(i + 1, 5)
                   .arg(f, 16, 'f', 1)
                   .arg(p, 19, 'f', 1)
                   .arg(p > 0 ? f / p : 0, 5, 'f', 1);
    }
    out.flush();
    home.leaveNow();
}
