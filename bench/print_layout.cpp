// The print-layout window on a floor of N elements (segments, one in twenty
// a text) spread over 20 x 20 m, in a fresh process's window (1600 x 1000):
// the print action's first show, timed until nothing is left to paint, per
// element; then a drag of the floor's picture on the sheet, one step of the
// mouse with its repaint, in ms. Beside them their references: recording the
// floor's picture once, and replaying that picture once into 1200 x 800
// pixels, which is what every repaint would cost without the view's image
// of it. Then the sheet's outputs: its PDF export and its vector print (to
// a PDF printer, direct print), per element and against the recording; and
// the raster print of an A3 sheet on A4 pages with its peak memory beside
// the 265 MiB a whole-sheet image at 600 dpi would take. Then "+ Piano",
// placing the floor once more through its dialog, and "Cambia piano" of
// that picture, each until nothing is left to paint, per element and
// against the recording. At 10,000, 100,000 and 1,000,000 elements by
// default.
//
//   bench_print_layout [--count N]...
//   bench_print_layout --one N      (the fresh process; prints its figures)

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageLayout>
#include <QPrinter>
#include <QTimer>
#include <QImage>
#include <QMap>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QProcess>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextStream>

#include <vector>

#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "print/dialogaggiungipianoimpaginazione.h"
#include "print/dialogcambiapiano.h"
#include "print/dialogfastprint.h"
#include "print/graphicsviewprintpreview.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "print/sceneprintpreview.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/immaginielementi.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr int kDragSteps = 20;

double msSince(const QElapsedTimer& clock)
{
    return clock.nsecsElapsed() / 1e6;
}

void fill(MainWindow& w, CTipoLucRec* floor, int count)
{
    QRandomGenerator rng(17);
    QPen pen(Qt::black, 1);
    pen.setCosmetic(true);
    for (int i = 0; i < count; ++i) {
        const QPointF a(rng.bounded(2000.0), -rng.bounded(2000.0));
        if (i % 20 == 0) {
            auto* text = new CTipoTxtRec(floor, &w);
            text->setPlainText(QStringLiteral("Testo %1").arg(i));
            text->setPos(a);
            continue;
        }
        auto* seg = new CTipoSegRec(QLineF(a, a + QPointF(rng.bounded(100.0) - 50, rng.bounded(100.0) - 50)), floor, &w);
        seg->setPen(pen);
    }
}

// Answers the file dialog with name, confirms the direct print and the
// vector print's notice, as a user would, from the dialog's own event loop.
class Answers : public QObject
{
public:
    explicit Answers(QString name)
        : m_name(std::move(name))
    {
        qApp->installEventFilter(this);
    }
    ~Answers() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<QFileDialog*>(watched)) {
            const QString name = m_name;
            QTimer::singleShot(0, box, [box, name] {
                box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(name);
                static_cast<QDialog*>(box)->done(QDialog::Accepted);
            });
        } else if (auto* confirm = qobject_cast<DialogFastPrint*>(watched)) {
            QTimer::singleShot(0, confirm, [confirm] { confirm->accept(); });
        } else if (auto* notice = qobject_cast<QMessageBox*>(watched)) {
            // "Stampa in modo vettoriale"
            QTimer::singleShot(0, notice, [notice] { notice->accept(); });
        }
        return false;
    }

private:
    QString m_name;
};

// Chooses row in the placement dialogs and presses OK, as a user would.
class Conferma : public QObject
{
public:
    explicit Conferma(int row)
        : m_row(row)
    {
        qApp->installEventFilter(this);
    }
    ~Conferma() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        QDialog* dialog = qobject_cast<DialogAggiungiPianoImpaginazione*>(watched);
        if (!dialog)
            dialog = qobject_cast<DialogCambiaPiano*>(watched);
        if (!dialog)
            return false;
        const int row = m_row;
        QTimer::singleShot(0, dialog, [dialog, row] {
            auto* rows = dialog->findChild<QComboBox*>(QStringLiteral("comboBoxPiani"));
            rows->setCurrentIndex(row);
            emit rows->activated(row);
            dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        return false;
    }

private:
    int m_row;
};

// The process's peak resident memory starts again from what it holds now.
void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

void sendMouse(QWidget* viewport, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent ev(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
}

int one(int count, const BenchHome& home)
{
    QTextStream out(stdout);
    MainWindow w;
    w.resize(1600, 1000);
    w.show();
    settle();
    w.mycamera->setVisible(false);
    CTipoLucRec* floor = w.currentLayer();
    fill(w, floor, count);
    settle();

    // References: one recording of the floor, one replay of it.
    QElapsedTimer clock;
    clock.start();
    w.setScalaStampa(w.gPOF.scalaNaturale / w.pixelCm());
    const QPicture picture = ImmaginiElementi::pictureFromObject(floor, w.scene(), 1, 1);
    w.setScalaStampa(1);
    out << "record " << msSince(clock) << "\n";
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    clock.restart();
    {
        QPainter p(&image);
        const QRectF r = picture.boundingRect();
        const qreal s = std::min(1200 / r.width(), 800 / r.height());
        p.scale(s, s);
        p.translate(-r.topLeft());
        p.drawPicture(0, 0, picture);
    }
    out << "replay " << msSince(clock) << "\n";
    // The plan view takes the floor back after the recording: its catching
    // up is not the print window's.
    clock.restart();
    settle();
    out << "plan " << msSince(clock) << "\n";

    clock.restart();
    w.findChild<QAction*>(QStringLiteral("actionStampa"))->trigger();
    settle();
    out << "show " << msSince(clock) << "\n";

    PrintLayoutWindow* win = w.printWin;
    PictureGraphicsItem* item = w.layoutList.first()->layoutPiano.first()->mypicture;
    GraphicsViewPrintPreview* view = win->getView();
    QWidget* viewport = view->viewport();
    settle();
    const QPoint start = view->mapFromScene(item->sceneBoundingRect().center());
    sendMouse(viewport, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    settle();
    clock.restart();
    for (int i = 1; i <= kDragSteps; ++i) {
        sendMouse(viewport, QEvent::MouseMove, start + QPoint(3 * i, -2 * i), Qt::NoButton, Qt::LeftButton);
        settle();
    }
    out << "drag " << msSince(clock) / kDragSteps << "\n";
    sendMouse(viewport, QEvent::MouseButtonRelease, start + QPoint(3 * kDragSteps, -2 * kDragSteps), Qt::LeftButton,
          Qt::NoButton);
    settle();

    // The placement dialogs, on the floor placed once more.
    {
        Conferma conferma(w.mainHdl.indexOf(floor));
        clock.restart();
        win->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano"))->click();
        settle();
        out << "place " << msSince(clock) << "\n";
        TipoLayoutPiano* placed = w.layoutList.at(w.layoutCorrente)->layoutPiano.last();
        win->getScene()->clearSelection();
        placed->mypicture->setSelected(true);
        settle();
        clock.restart();
        win->findChild<QAction*>(QStringLiteral("actionCambia_piano_selezionato"))->trigger();
        settle();
        out << "change " << msSince(clock) << "\n";
        win->getScene()->clearSelection();
    }

    // The outputs of the sheet, on an A3 landscape sheet.
    TipoLayout* sheet = w.layoutList.at(w.layoutCorrente);
    sheet->foglio = QRectF(0, 0, 42, 29.7);
    win->documentoLetto();
    win->aggiornaTavola(w.layoutCorrente);
    settle();
    w.printer->setOutputFormat(QPrinter::PdfFormat);
    w.printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
    w.m_fastPrint = true;
    {
        Answers answers(home.path() + QStringLiteral("/tavola.pdf"));
        clock.restart();
        win->findChild<QAction*>(QStringLiteral("actionPDF"))->trigger();
        settle();
        out << "pdf " << msSince(clock) << "\n";
        w.printer->setOutputFileName(home.path() + QStringLiteral("/vettoriale.pdf"));
        w.m_vectorialPrinting = true;
        clock.restart();
        win->findChild<QAction*>(QStringLiteral("actionStampa"))->trigger();
        settle();
        out << "vector " << msSince(clock) << "\n";
        w.printer->setOutputFormat(QPrinter::PdfFormat);
        w.printer->setOutputFileName(home.path() + QStringLiteral("/raster.pdf"));
        w.m_vectorialPrinting = false;
        const qint64 before = statusKiB("VmRSS:");
        resetPeak();
        clock.restart();
        win->findChild<QAction*>(QStringLiteral("actionStampa"))->trigger();
        settle();
        out << "raster " << msSince(clock) << "\n";
        out << "rasterpeak " << double(peakKiB() - before) / 1024 << "\n";
    }
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--one")
        return one(std::max(1, QByteArray(argv[2]).toInt()), home);
    std::vector<int> counts;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--count")
            counts.push_back(std::max(1, QByteArray(argv[++i]).toInt()));
    }
    if (counts.empty())
        counts = {10000, 100000, 1000000};
    QTextStream out(stdout);
    QMap<int, QMap<QByteArray, double>> outputs;
    out << "Print action's first show and a drag step of the floor's picture, on a floor of N segments and texts\n";
    out << "        N   record ms   replay ms     plan ms     show ms  show us/el show/record     drag ms  drag/replay\n";
    for (int count : counts) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), QString::number(count)});
        if (!child.waitForFinished(3600000) || child.exitCode() != 0) {
            out << "the run of " << count << " elements failed: " << child.readAllStandardOutput()
                << child.readAllStandardError() << "\n";
            return 1;
        }
        QMap<QByteArray, double> f;
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> words = line.trimmed().split(' ');
            if (words.size() == 2)
                f[words.at(0)] = words.at(1).toDouble();
        }
        out << qSetFieldWidth(9) << count << qSetFieldWidth(12) << qSetRealNumberPrecision(4) << f["record"]
            << f["replay"] << f["plan"] << f["show"] << f["show"] * 1000 / count
            << (f["record"] > 0 ? f["show"] / f["record"] : 0) << f["drag"]
            << (f["replay"] > 0 ? f["drag"] / f["replay"] : 0) << qSetFieldWidth(0) << "\n";
        out.flush();
        outputs[count] = f;
    }
    out << "\nThe sheet's outputs, A3 landscape; the raster print on A4 pages. Its peak: the process's rise over\n"
           "what it held before, against a whole-sheet 600 dpi image of 9921 x 7015 pixels (265.5 MiB)\n";
    out << "        N      pdf ms  pdf us/el  pdf/record   vector ms vect us/el vect/record   raster ms  raster/rec"
           "    peak MiB  peak/sheet\n";
    const double sheetMiB = 9921.0 * 7015 * 4 / (1024 * 1024);
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
        QMap<QByteArray, double> f = it.value();
        const double record = f["record"] > 0 ? f["record"] : 1;
        out << qSetFieldWidth(9) << it.key() << qSetFieldWidth(12) << qSetRealNumberPrecision(4) << f["pdf"]
            << f["pdf"] * 1000 / it.key() << f["pdf"] / record << f["vector"] << f["vector"] * 1000 / it.key()
            << f["vector"] / record << f["raster"] << f["raster"] / record << f["rasterpeak"]
            << f["rasterpeak"] / sheetMiB << qSetFieldWidth(0) << "\n";
    }
    out << "\n\"+ Piano\" placing the floor through its dialog and \"Cambia piano\" of that picture\n";
    out << "        N    place ms place us/el place/record   change ms chang us/el chang/record\n";
    for (auto it = outputs.cbegin(); it != outputs.cend(); ++it) {
        QMap<QByteArray, double> f = it.value();
        const double record = f["record"] > 0 ? f["record"] : 1;
        out << qSetFieldWidth(9) << it.key() << qSetFieldWidth(12) << qSetRealNumberPrecision(4) << f["place"]
            << f["place"] * 1000 / it.key() << f["place"] / record << f["change"] << f["change"] * 1000 / it.key()
            << f["change"] / record << qSetFieldWidth(0) << "\n";
    }
    return 0;
}
