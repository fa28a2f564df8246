// Time to import a ".pat" file of N patterns (each read as a file of its
// own, as the fills editor reads one) and to paint N swatches of the
// library's fills on fill buttons, for N = 125, 250, 500 and 2,000: the
// median of the runs per pattern and per swatch, with the ratio to the
// first count's, which stays near 1 when both are flat.
//
//   bench_fill_swatches [runs]

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QTextStream>

#include <vector>

#include "app/mainwindow.h"
#include "io/lettorepat.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/fillbutton.h"
#include "support/benchsupport.h"

namespace {

QByteArray patterns(int n)
{
    QByteArray text;
    for (int i = 0; i < n; ++i) {
        text += "*P" + QByteArray::number(i) + ", pattern " + QByteArray::number(i) + "\r\n";
        text += "; a comment\r\n";
        text += "45, 0,0, 0,.125\r\n";
        text += "0, 0,0, 0.25,0.25, 0.125,-0.125, 0.5,-0.25\r\n";
        text += "90, 0.1,0.2, 0,0.5, 0.2,-0.1, 0.3,-0.1, 0.1,-0.2\r\n";
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 5;
    QTextStream out(stdout);
    MainWindow w;

    // Every pattern of the file read in turn: the reader stops at the next
    // header, so each start is the beginning of what is left.
    out << "patterns  us/pattern  ratio\n";
    double first = 0;
    for (int n : {125, 250, 500}) {
        const QByteArray text = patterns(n);
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            QByteArray copy = text;
            QBuffer buffer(&copy);
            buffer.open(QIODevice::ReadOnly | QIODevice::Text);
            QElapsedTimer clock;
            clock.start();
            int read = 0;
            qint64 at = 0;
            while (read < n) {
                buffer.seek(at);
                const LettorePat::Risultato result = LettorePat::leggi(buffer, 1.0);
                if (!result.intestazione)
                    break;
                ++read;
                // The next header line was consumed: step back over it.
                const int next = copy.indexOf("\n*", int(at) + 1);
                if (next < 0)
                    break;
                at = next + 1;
            }
            times.push_back(clock.nsecsElapsed() / 1e3 / std::max(1, read));
        }
        const double us = median(times);
        if (first == 0)
            first = us;
        out << QStringLiteral("%1  %2  %3\n").arg(n, 8).arg(us, 10, 'f', 2).arg(us / first, 5, 'f', 2);
        out.flush();
    }

    std::vector<CTipoFill*> fills;
    for (CTipoFill* f : w.bitmapFill)
        fills.push_back(f);
    for (CTipoFill* f : w.diagonaleFill)
        fills.push_back(f);
    for (CTipoFill* f : w.hatchFill)
        fills.push_back(f);
    FillButton button(nullptr);
    button.setApreSelettore(false);
    button.resize(131, 28);
    QImage target(button.size(), QImage::Format_ARGB32_Premultiplied);
    out << "swatches  us/swatch  ratio\n";
    first = 0;
    for (int n : {125, 250, 500, 2000}) {
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer clock;
            clock.start();
            for (int i = 0; i < n; ++i) {
                button.mfill = fills[size_t(i) % fills.size()];
                button.render(&target);
            }
            times.push_back(clock.nsecsElapsed() / 1e3 / n);
        }
        const double us = median(times);
        if (first == 0)
            first = us;
        out << QStringLiteral("%1  %2  %3\n").arg(n, 8).arg(us, 9, 'f', 2).arg(us / first, 5, 'f', 2);
        out.flush();
    }
    return 0;
}
