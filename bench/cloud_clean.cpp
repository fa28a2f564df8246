// Time a user waits for while cleaning a point cloud in the window: a cloud
// of two parts spread over a 40 m square, 3 m high, shown in plan with its
// 5 cm slice. In one cleaning dialog: Apply "Cancella" by one flat polygon
// over half the square, Apply "Semplifica" at 5 cm, then OK with its
// compaction; in a second dialog "Crea gruppo" of every point, then OK with
// the regrouping. Each figure runs from the click until the plan view has
// painted. The reference, in the same run on the same cloud: the plan's
// slice cut again and painted (as bench_cloud_paint measures it). Sizes
// 10^6 and 10^7 points; the time per point of each step shows whether it
// stays flat.
//
//   bench_cloud_clean [sizes...]     (default 1000000 10000000)

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTextStream>
#include <QTimer>

#include <random>
#include <vector>

#include "Dialog/dialogdeletepointscloud.h"
#include "Dialog/dialognomegruppocloud.h"
#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "elements/cameraitem.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/razedpointcloud.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "support/benchsupport.h"

namespace {

constexpr float kLato = 4000;

// Answers the confirmation with OK and the group name with a name, as the
// user does, from the dialog's own event loop.
class Risposte : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            QTimer::singleShot(0, box, [box] { box->button(QMessageBox::Ok)->click(); });
        } else if (auto* name = qobject_cast<DialogNomeGruppoCLoud*>(watched)) {
            QTimer::singleShot(0, name, [name] {
                name->findChild<QLineEdit*>(QStringLiteral("lineEdit_nomegruppo"))->setText(QStringLiteral("Tutti"));
                name->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
        }
        return false;
    }
};

RAzEDPointcloud* parte(MainWindow& w, std::size_t n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> along(0, kLato), height(0, 300);
    std::vector<float> xyz(3 * n);
    std::vector<quint32> colours(n);
    for (std::size_t i = 0; i < n; ++i) {
        xyz[3 * i] = along(random);
        xyz[3 * i + 1] = height(random);
        xyz[3 * i + 2] = along(random);
        colours[i] = 0xff000000u | quint32(i % 8) * 0x1f1f1fu;
    }
    auto* part = new RAzEDPointcloud(&w);
    part->setPunti(std::move(xyz), std::move(colours));
    return part;
}

QPushButton* pulsante(DialogDeletePointsCloud* d, QDialogButtonBox::StandardButton which)
{
    return d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

struct Figure
{
    std::size_t total = 0;
    double reference = 0, cancella = 0, semplifica = 0, ok = 0, gruppo = 0, okGruppi = 0;
};

Figure misura(std::size_t total)
{
    Figure f;
    f.total = total;
    MainWindow w;
    w.resize(1800, 1200);
    w.show();
    settle();
    w.mycamera->setVisible(false);
    CTipoLucRec* floor = w.currentLayer();
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(&w);
    cloud->aggiungiParte(parte(w, total / 2, 1));
    cloud->aggiungiParte(parte(w, total - total / 2, 2));
    cloud->setZSez(floor->getQuotaLuc() + 150);
    cloud->setDeltaZSez(5);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    for (const char* button : {"toolButton_Freccia", "toolButton_cloud"})
        if (auto* b = w.findChild<QAbstractButton*>(QLatin1String(button)))
            b->click();
    QWidget* viewport = w.view()->viewport();
    // The whole square in view.
    const qreal scale = qMin(viewport->width(), viewport->height()) / qreal(kLato);
    w.view()->resetTransform();
    w.view()->scale(scale, scale);
    w.view()->centerOn(kLato / 2, kLato / 2);
    untilPainted(viewport);

    f.reference = timed(viewport, [&] {
        cloud->ricalcolaPianta = true;
        cloud->update();
    });

    auto* half = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, kLato / 2, kLato)), floor);
    half->setMyDocument(&w);
    half->setSelectableMovable();
    w.selezionaTutto = true;
    half->setSelected(true);
    cloud->setSelected(true);
    w.selezionaTutto = false;
    Risposte risposte;
    qApp->installEventFilter(&risposte);
    // "Uno o più gruppi sono privi di punti" is told, not asked.
    const MessageHook::Show quiet = MessageHook::setShow([](const MessageHook::Message&) {});

    w.on_toolButton_deletecloudpoints_clicked();
    auto* dialog = w.findChild<DialogDeletePointsCloud*>();
    f.cancella = timed(viewport, [&] { pulsante(dialog, QDialogButtonBox::Apply)->click(); });
    dialog->findChild<QRadioButton*>(QStringLiteral("radioButton_semplifica"))->click();
    dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_distanzaMinima"))->setText(QStringLiteral("5"));
    f.semplifica = timed(viewport, [&] { pulsante(dialog, QDialogButtonBox::Apply)->click(); });
    f.ok = timed(viewport, [&] { pulsante(dialog, QDialogButtonBox::Ok)->click(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w.scene()->clearSelection();
    w.selezionaTutto = true;
    cloud->setSelected(true);
    w.selezionaTutto = false;
    w.on_toolButton_deletecloudpoints_clicked();
    dialog = w.findChild<DialogDeletePointsCloud*>();
    f.gruppo = timed(viewport, [&] { dialog->findChild<QPushButton*>(QStringLiteral("pushButton_creaGruppo"))->click(); });
    f.okGruppi = timed(viewport, [&] { pulsante(dialog, QDialogButtonBox::Ok)->click(); });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    MessageHook::setShow(quiet);
    qApp->removeEventFilter(&risposte);
    w.scene()->removeItem(cloud);
    delete cloud;
    return f;
}

QString cifra(double v)
{
    return QString::number(v, 'f', v < 10 ? 2 : 0);
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    std::vector<std::size_t> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::size_t(QString::fromLocal8Bit(argv[i]).toULongLong()));
    if (sizes.empty())
        sizes = {1000000, 10000000};
    QTextStream out(stdout);
    out << "cloud cleaning in the window, ms from the click until the plan is painted; "
           "reference: the plan's slice cut again and painted, same cloud\n";
    for (std::size_t n : sizes) {
        const Figure f = misura(n);
        const auto riga = [&](const char* what, double ms) {
            out << "  " << what << ": " << cifra(ms) << " ms, " << cifra(ms * 1e6 / double(n)) << " ns/point, "
                << cifra(ms / f.reference) << " x reference\n";
        };
        out << n << " points, reference " << cifra(f.reference) << " ms (" << cifra(f.reference * 1e6 / double(n))
            << " ns/point)\n";
        riga("Apply Cancella, one prism", f.cancella);
        riga("Apply Semplifica, 5 cm", f.semplifica);
        riga("OK with compaction", f.ok);
        riga("Crea gruppo", f.gruppo);
        riga("OK with regrouping", f.okGruppi);
        out.flush();
    }
    home.leaveNow();
}
