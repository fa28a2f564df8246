// Time of "Nuova selezione" of the parametric selection as the user waits
// for it: a drawing of N segments (one in twenty a wall with a door, one in
// twenty a text) on the active floor, spread over the whole working area,
// written to a file and opened in a fresh process's window (1600 x 1000)
// with the whole area in view. The dialog is open beside it; a click on its
// button "Nuova selezione" is timed with the event loop run until no paint
// is pending, by code (the segments whose code is "A3", one in ten) and by
// colour (the segments within the tolerance of the reference colour, one in
// ten). At 10,000, 100,000 and 1,000,000 elements by default, with the
// growth exponent; each beside its references: the same search on an empty
// floor of the same window, and the view's whole repaint with the result
// selected.
//
//   bench_parametric_selection [--count N]... [--repeat R]
//   bench_parametric_selection --one N R      (the fresh process)

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTextStream>
#include <QToolButton>

#include <cmath>
#include <vector>

#include "Dialog/dialogselezioneparametrica.h"
#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"
#include "support/shownfile.h"

namespace {

const QColor kRiferimento(100, 100, 100);

void element(MainWindow& w, CTipoLucRec* floor, QRandomGenerator& rng, const QRectF& area, int i)
{
    const QPointF a(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
    switch (i % 20) {
    case 5: {
        auto* wall = new CTipoMurRec(floor, &w);
        wall->setPos(a);
        wall->setAxe(QPointF(0, 0), QLineF::fromPolar(300 + rng.bounded(200.0), rng.bounded(360.0)).p2());
        wall->setSpessP(15, 15);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setCodice(QStringLiteral("A%1").arg(i % 10));
        auto* door = new CTipoAperturaRec(150, 80, w.defaultOpening(), &w, wall);
        door->setCodice(QStringLiteral("A%1").arg(i % 10));
        break;
    }
    case 15: {
        auto* text = new CTipoTxtRec(floor, &w);
        text->setPlainText(QStringLiteral("Testo %1").arg(i));
        text->setPos(a);
        break;
    }
    default: {
        auto* seg =
            new CTipoSegRec(QLineF(a, a + QPointF(rng.bounded(400.0) - 200, rng.bounded(400.0) - 200)), floor, &w);
        // One in ten within the tolerance of the reference colour.
        QPen pen(i % 10 == 3 ? QColor(120, 90, 100) : QColor(20 * (i % 10), 0, 200), 1);
        pen.setCosmetic(true);
        seg->setPen(pen);
        seg->setCodice(QStringLiteral("A%1").arg(i % 10));
        break;
    }
    }
}

template <typename T>
T* child(QWidget& d, const char* name)
{
    return d.findChild<T*>(QString::fromLatin1(name));
}

int one(int count, int repeat, const BenchHome& home)
{
    QTextStream out(stdout);
    const QString file = home.path() + QStringLiteral("/floor.vltc");
    {
        MainWindow source;
        CTipoLucRec* active = source.currentLayer();
        QRandomGenerator rng(42);
        const QRectF area = source.gPOG.areaLavoro;
        for (int i = 0; i < count; ++i)
            element(source, active, rng, area, i);
        if (!CSerialize::saveGraphics(file, &source)) {
            out << "save failed\n";
            return 1;
        }
    }
    MainWindow w;
    if (!openWholeAreaInView(w, file, out))
        return 1;
    w.coloreAttuale = kRiferimento;
    QWidget* viewport = w.view()->viewport();
    untilPainted(viewport);

    DialogSelezioneParametrica dialog(&w);
    dialog.show();
    QApplication::processEvents();
    // The whole area stays in view: no zoom onto the result.
    auto* zoom = child<QCheckBox>(dialog, "checkBox_zoomselezione");
    zoom->setChecked(false);
    child<QToolButton>(dialog, "toolButton_linea")->setChecked(true);
    child<QToolButton>(dialog, "toolButton_muro")->setChecked(true);
    child<QToolButton>(dialog, "toolButton_apertura")->setChecked(true);
    auto* code = child<QLineEdit>(dialog, "lineEdit_linea");
    auto* wallCode = child<QLineEdit>(dialog, "lineEdit_muro");
    auto* doorCode = child<QLineEdit>(dialog, "lineEdit_apertura");
    auto* colour = child<QCheckBox>(dialog, "checkBox_colore");
    auto* nuova = child<QAbstractButton>(dialog, "pushButton_nuovaselezione");
    const auto search = [&] { QTest::mouseClick(nuova, Qt::LeftButton); };
    const auto byCode = [&] {
        colour->setChecked(false);
        for (QLineEdit* field : {code, wallCode, doorCode})
            field->setText(QStringLiteral("A3"));
    };
    const auto byColour = [&] {
        colour->setChecked(true);
        for (QLineEdit* field : {code, wallCode, doorCode})
            field->clear();
    };

    std::vector<double> coded, coloured, whole;
    int pickedCode = 0;
    int pickedColour = 0;
    for (int k = 0; k < repeat; ++k) {
        byCode();
        coded.push_back(timed(viewport, search));
        pickedCode = w.m_list_currentSelection.size();
        whole.push_back(timed(viewport, [&] { viewport->repaint(); }));
        byColour();
        coloured.push_back(timed(viewport, search));
        pickedColour = w.m_list_currentSelection.size();
    }
    if (pickedCode == 0 || pickedColour == 0) {
        out << "the search selected nothing\n";
        return 1;
    }
    // The same searches on an empty floor of the same window.
    auto* floor = new CTipoLucRec;
    floor->setMyDocument(&w);
    w.scene()->addItem(floor);
    w.mainHdl.append(floor);
    w.pnAtt = w.mainHdl.size() - 1;
    std::vector<double> bare;
    for (int k = 0; k < repeat; ++k) {
        byCode();
        bare.push_back(timed(viewport, search));
    }
    out << "code " << median(coded) << "\n";
    out << "colour " << median(coloured) << "\n";
    out << "pickedcode " << pickedCode << "\n";
    out << "pickedcolour " << pickedColour << "\n";
    out << "whole " << median(whole) << "\n";
    out << "empty " << median(bare) << "\n";
    out.flush();
    home.leaveNow();
}

} // namespace

int main(int argc, char** argv)
{
    const BenchHome home;
    QApplication app(argc, argv);
    if (argc == 4 && QByteArray(argv[1]) == "--one")
        return one(QByteArray(argv[2]).toInt(), std::max(1, QByteArray(argv[3]).toInt()), home);
    std::vector<int> counts;
    int repeat = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const int value = QString::fromLocal8Bit(argv[++i]).toInt();
        if (arg == QLatin1String("--count"))
            counts.push_back(std::max(1, value));
        else if (arg == QLatin1String("--repeat"))
            repeat = std::max(1, value);
    }
    if (counts.empty())
        counts = {10000, 100000, 1000000};
    QTextStream out(stdout);
    std::vector<double> codes, colours;
    out << "Selezione parametrica, Nuova selezione on a read drawing, whole working area in view, ms (median of "
        << repeat << "):\n";
    for (int count : counts) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), QString::number(count), QString::number(repeat)});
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
        codes.push_back(f.value("code"));
        colours.push_back(f.value("colour"));
        out << "  " << count << " elements: by code " << f.value("code") << " (" << int(f.value("pickedcode"))
            << " selected, " << 1000 * f.value("code") / count << " us per element), by colour "
            << f.value("colour") << " (" << int(f.value("pickedcolour")) << " selected, "
            << 1000 * f.value("colour") / count << " us per element); reference: the search on an empty floor "
            << f.value("empty") << ", the view's whole repaint of the result " << f.value("whole")
            << "; by code / repaint " << f.value("code") / f.value("whole") << "x\n";
        out.flush();
    }
    if (counts.size() >= 2) {
        const double n = std::log(double(counts.back()) / counts.front());
        out << "  exponent " << counts.front() << " to " << counts.back() << ": by code "
            << std::log(codes.back() / codes.front()) / n << ", by colour "
            << std::log(colours.back() / colours.front()) / n << "\n";
    }
    return 0;
}
