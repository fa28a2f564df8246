// The waits of the BIM data. Removing a category in the category dialog and
// pressing OK, which re-indexes every element, over N = 100,000 and
// 1,000,000 elements, half of them inside grouped objects; and an edit of
// the "Altro" page (code, category, computation kind) over N = 10,000 and
// 100,000 selected elements. The median time per element; each table's
// reference is its first row, and the time per element should not grow.
//
//   bench_bim_data [runs]

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QUndoStack>

#include <memory>
#include <vector>

#include "Dialog/dialogcategorie.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

// An element's category is an index into this list, so removing an entry shifts the indices of
// those after it.
const QVector<QString> kCategorie = {QStringLiteral("assente"), QStringLiteral("muri"), QStringLiteral("solai"),
                                     QStringLiteral("infissi"), QStringLiteral("arredi")};

// Half the elements on the floor, half in objects of ten.
void fill(MainWindow& w, CTipoLucRec* floor, int n)
{
    // The object that odd elements are currently added to. A new one starts whenever i / 2 reaches
    // a multiple of ten: i = 1 to 19 share the first, i = 21 opens the second.
    CTipoObjRec* object = nullptr;
    for (int i = 0; i < n; ++i) {
        QGraphicsItem* parent = floor;
        if (i % 2 == 1) {
            if (!object || (i / 2) % 10 == 0)
                object = new CTipoObjRec(floor, &w);
            parent = object;
        }
        const qreal x = (i % 1000) * 10;
        auto* segment = new CTipoSegRec(QLineF(x, 0, x + 5, 5), parent, &w);
        // Five is odd, so the even elements on the floor and the odd ones in objects both run
        // through all five categories: 0, 2, 4, 1, 3 and 1, 3, 0, 2, 4.
        segment->setCategoria(short(i % 5));
    }
}

// Returns nanoseconds for one removal. The list is put back to five names before the clock starts,
// so each run has the same entry to remove and the reset is not timed.
double removeCategory(MainWindow& w)
{
    w.listaCategorie = kCategorie;
    QElapsedTimer clock;
    clock.start();
    {
        // The dialog is neither shown nor executed: click() runs the connected slots directly. Its
        // construction and, through the inner block, its destruction count in the time, as does
        // the menu update after it.
        DialogCategorie dialog(&w);
        dialog.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(2);
        dialog.findChild<QPushButton*>(QStringLiteral("pushButton_meno"))->click();
        dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    }
    w.aggiornaMenuCategoria();
    return double(clock.nsecsElapsed());
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    // An argument that is not a number converts to 0 and is raised to 1, so the median has at
    // least one time to work on.
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 3;
    QTextStream out(stdout);

    out << "Removing category 2 of five and OK; the reference is the first row.\n";
    out << "elements  us/element  ratio  peak MiB\n";
    double reference = 0;
    for (int n : {100000, 1000000}) {
        // A fresh window for each size, destroyed at the end of the pass, so the larger count does
        // not include the smaller one's elements.
        auto w = std::make_unique<MainWindow>();
        // Lets events queued while the window was built run now rather than inside a timed step.
        app.processEvents();
        CTipoLucRec* floor = w->currentLayer();
        fill(*w, floor, n);
        std::vector<double> times;
        for (int r = 0; r < runs; ++r)
            times.push_back(removeCategory(*w) / 1e3 / n);
        // Microseconds per element: a removal of 50 ms over 100,000 elements counts as 0.5. The
        // first median becomes the reference, so the first row's ratio is 1.
        const double us = median(times);
        if (reference == 0)
            reference = us;
        out << QStringLiteral("%1  %2  %3  %4\n")
                   .arg(n, 8)
                   .arg(us, 10, 'f', 4)
                   .arg(us / reference, 5, 'f', 2)
                   .arg(peakKiB() / 1024, 8);
        out.flush();
        w->scene()->clearSelection();
    }

    out << "\nAn edit of the \"Altro\" page over the selected segments; the reference is the first row.\n";
    out << "selected  code us/el  ratio  category us/el  ratio  kind us/el  ratio\n";
    double refCode = 0;
    double refCat = 0;
    double refKind = 0;
    for (int n : {10000, 100000}) {
        auto w = std::make_unique<MainWindow>();
        app.processEvents();
        w->listaCategorie = kCategorie;
        w->aggiornaMenuCategoria();
        CTipoLucRec* floor = w->currentLayer();
        w->selezionaTutto = true;
        for (int i = 0; i < n; ++i) {
            // Rows of 1000 segments, 10 apart both ways: i = 2345 starts at x = 3450, y = 20.
            const qreal x = (i % 1000) * 10;
            auto* segment = new CTipoSegRec(QLineF(x, (i / 1000) * 10, x + 5, (i / 1000) * 10 + 5), floor, w.get());
            segment->setSelectableMovable();
        }
        // The selection is made through the window's own action and its events are processed
        // before any clock starts, so the figures cover the edits alone.
        w->findChild<QAction*>(QStringLiteral("actionSeleziona_piano_attivo"))->trigger();
        app.processEvents();
        w->currentPanel = kSegmentiPanel;
        auto* codeField = w->findChild<QLineEdit*>(QStringLiteral("lineEdit_codice"));
        auto* categoryCombo = w->findChild<QComboBox*>(QStringLiteral("comboBox_categoria"));
        auto* kindCombo = w->findChild<QComboBox*>(QStringLiteral("comboBox_computazione"));
        std::vector<double> code, category, kind;
        for (int r = 0; r < runs; ++r) {
            QElapsedTimer clock;
            clock.start();
            codeField->setText(QStringLiteral("C-%1").arg(r));
            // setText does not emit editingFinished, which normally follows Enter or loss of
            // focus, so it is emitted by hand. The text differs in each run.
            emit codeField->editingFinished();
            code.push_back(clock.nsecsElapsed() / 1e3 / n);
            clock.restart();
            // A combo box signals only when its index changes. Alternating 3, 1, 3 makes each run
            // after the first a real change; repeating one index would time an edit that does
            // nothing. The kind below alternates for the same reason.
            categoryCombo->setCurrentIndex(r % 2 ? 1 : 3);
            category.push_back(clock.nsecsElapsed() / 1e3 / n);
            clock.restart();
            kindCombo->setCurrentIndex(r % 2 ? 1 : 3);
            kind.push_back(clock.nsecsElapsed() / 1e3 / n);
        }
        const double c = median(code);
        const double g = median(category);
        const double k = median(kind);
        // The three references are set together from the first size; each later column is divided
        // by its own.
        if (refCode == 0) {
            refCode = c;
            refCat = g;
            refKind = k;
        }
        out << QStringLiteral("%1  %2  %3  %4  %5  %6  %7   (%8 selected)\n")
                   .arg(n, 8)
                   .arg(c, 10, 'f', 4)
                   .arg(c / refCode, 5, 'f', 2)
                   .arg(g, 14, 'f', 4)
                   .arg(g / refCat, 5, 'f', 2)
                   .arg(k, 10, 'f', 4)
                   .arg(k / refKind, 5, 'f', 2)
                   .arg(w->m_list_currentSelection.size());
        out.flush();
        // The times were divided by n, so with fewer segments selected they would look better than
        // they are; the warning marks such a row.
        if (w->m_list_currentSelection.size() != n)
            out << "warning: not every segment was selected\n";
    }
    home.leaveNow();
}
