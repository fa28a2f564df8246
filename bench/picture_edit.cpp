// Time of the picture edits as the user meets them, on a picture of
// 6000 x 4000 pixels (and a sixteenth of it, to show the time per pixel):
// resampling to twice and half the resolution, in grey and in one bit, from
// the resampling dialog's OK until the plan has painted; the brightness and
// contrast preview after a slider's release; a cut by one rectangle; and
// "Crea trasparenza". Each runs beside a bare QImage operation of the same
// size in the same run, whose time is printed as the reference.
//
//   bench_picture_edit [width height]   (default 6000 4000)

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QTextStream>
#include <QUndoStack>

#include <functional>
#include <vector>

#include "Dialog/dialogcontrasto.h"
#include "Dialog/dialogricampionaimmagine.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/colorbutton.h"
#include "support/benchsupport.h"

namespace {

// Paints tiles of 64 pixels. Those whose column and row numbers add up to a multiple of 5 get the
// flat grey 250, which the transparency case later picks as its colour; the others carry a
// gradient.
QImage quadro(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = (x / 64 + y / 64) % 5 == 0 ? qRgb(250, 250, 250) : qRgb(x & 255, y & 255, (x ^ y) & 255);
    }
    return image;
}

// Runs f exactly once and returns milliseconds; there is no warm-up and no median, so each printed
// figure is a single measurement.
double ms(const std::function<void()>& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return timer.nsecsElapsed() / 1e6;
}

// Both times are in milliseconds and are divided by the same pixels. For resampling that is the
// size of the result, for the other edits the whole picture.
struct Riga
{
    QString nome;
    double pixels = 0;
    double tempo = 0;
    double riferimento = 0;
};

} // namespace

// For each size one picture goes through all the edits in turn. Every edit that lands on the undo
// stack is undone and the stack cleared before the next, so each case starts from the original
// pixels.
int main(int argc, char** argv)
{
    BenchHome home;
    QApplication app(argc, argv);
    int width = 6000;
    int height = 4000;
    // Width and height count only when both are given; a single argument leaves the defaults.
    // Unreadable text becomes 0 and is raised to 16.
    if (argc >= 3) {
        width = std::max(16, QString::fromLocal8Bit(argv[1]).toInt());
        height = std::max(16, QString::fromLocal8Bit(argv[2]).toInt());
    }
    MainWindow w;
    w.resize(1200, 900);
    w.show();
    settle();
    w.gPOF.scalaNaturale = 100;
    CTipoLucRec* floor = w.currentLayer();
    QTextStream out(stdout);
    out << "picture edits until painted; reference: a bare QImage operation of the same size\n";

    std::vector<Riga> righe;
    // A quarter of each side is a sixteenth of the pixels: 1500 x 1000 first, then 6000 x 4000.
    for (const int div : {4, 1}) {
        const int pw = width / div;
        const int ph = height / div;
        const QImage image = quadro(pw, ph);
        auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
        picture->setMyDocument(&w);
        // 1 cm a pixel: 254 dpi at 1:100.
        picture->setTransform(QTransform::fromScale(1, 1));
        picture->derivaDaTrasformazione();
        picture->setSelectableMovable();
        w.selezionaTutto = true;
        picture->setSelected(true);
        w.selezionaTutto = false;
        w.riempiPannello(kImmaginePanel);
        settle();
        const QString size = QString::number(pw) + QStringLiteral(" x ") + QString::number(ph) + QStringLiteral(": ");

        struct Ricampiona
        {
            const char* nome;
            const char* dpi;
            // Has to agree with dpi, measured against the picture's 254: 508 is twice, 127 half.
            // The dialog sees only dpi, while the reference and the pixel count use only fattore.
            double fattore;
            int colori; // entry of the colour list
        };
        const Ricampiona casi[] = {{"resampled twice, grey", "508", 2, 1},
                                   {"resampled twice, one bit", "508", 2, 0},
                                   {"resampled half, grey", "127", 0.5, 1},
                                   {"resampled half, one bit", "127", 0.5, 0}};
        for (const Ricampiona& c : casi) {
            Riga r;
            r.nome = size + QLatin1String(c.nome);
            const int nw = int(pw * c.fattore);
            const int nh = int(ph * c.fattore);
            r.pixels = double(nw) * nh;
            {
                DialogRicampionaImmagine d(&w);
                d.initDialog(picture);
                // The widgets are found by object name at run time, so these strings must follow
                // any renaming in the dialog.
                d.findChild<QLineEdit*>(QStringLiteral("lineEdit_risoluzione"))->setText(QLatin1String(c.dpi));
                QMetaObject::invokeMethod(&d, "on_comboBox_2_activated", Q_ARG(int, c.colori));
                // The resolution and colour choice are already set, so the time starts at the
                // click on OK. update() merely queues a repaint, hence settle() inside the
                // measured part.
                r.tempo = ms([&] {
                    d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
                    w.view()->viewport()->update();
                    settle();
                });
            }
            // Scales the ARGB32 source smoothly and keeps its format, so the reference holds no
            // conversion to grey or one bit.
            r.riferimento = ms([&] {
                const QImage scaled = image.scaled(QSize(nw, nh), {}, Qt::SmoothTransformation);
                Q_UNUSED(scaled);
            });
            // Brings the picture back to its first resolution; otherwise the next case would
            // resample an already resampled one.
            w.undoStack->undo();
            w.undoStack->clear();
            w.selezionaTutto = true;
            picture->setSelected(true);
            w.selezionaTutto = false;
            settle();
            righe.push_back(r);
        }

        {
            Riga r;
            r.nome = size + QStringLiteral("brightness and contrast preview");
            r.pixels = double(pw) * ph;
            DialogContrasto d(&w);
            d.initDialog();
            auto* contrast = d.findChild<QSlider*>(QStringLiteral("horizontalSlider"));
            contrast->setValue(150);
            d.findChild<QSlider*>(QStringLiteral("horizontalSlider_luminosita"))->setValue(190);
            // setValue() does not emit sliderReleased, so the signal is sent by hand. It is the
            // only thing timed: the slots connected directly to it run before emit returns.
            r.tempo = ms([&] { emit contrast->sliderReleased(); });
            QImage copy = image;
            // copy still shares its pixels with image, so the inversion first detaches it; the
            // reference therefore includes a full copy, and image stays intact for the cases
            // below.
            r.riferimento = ms([&] { copy.invertPixels(); });
            righe.push_back(r);
        }

        {
            Riga r;
            r.nome = size + QStringLiteral("cut by one rectangle");
            r.pixels = double(pw) * ph;
            auto* shape = new CTipoSolSpezRec(picture, &w);
            // The middle rectangle, a quarter of the area: (375, 250) with 750 x 500 for the
            // smaller picture. The time per pixel is still taken over the whole picture.
            shape->setPolygon(QPolygonF(QRectF(pw / 4, ph / 4, pw / 2, ph / 2)));
            r.tempo = ms([&] {
                w.scene()->creaMascheraPixMap({picture}, true, true);
                w.view()->viewport()->update();
                settle();
            });
            r.riferimento = ms([&] {
                QImage copy = image.copy();
                QPainter painter(&copy);
                // Clear mode zeroes the covered pixels whatever the brush colour is.
                painter.setCompositionMode(QPainter::CompositionMode_Clear);
                painter.fillRect(QRectF(pw / 4, ph / 4, pw / 2, ph / 2), Qt::transparent);
            });
            // The stack is emptied before the shape is deleted, so no command left on it can refer
            // to a shape that is gone.
            w.undoStack->undo();
            w.undoStack->clear();
            delete shape;
            // Leaves the picture as the one selected item, shape included, before the transparency
            // case.
            w.scene()->clearSelection();
            w.selezionaTutto = true;
            picture->setSelected(true);
            w.selezionaTutto = false;
            settle();
            righe.push_back(r);
        }

        {
            Riga r;
            r.nome = size + QStringLiteral("Crea trasparenza");
            r.pixels = double(pw) * ph;
            w.findChild<ColorButton*>(QStringLiteral("pushButton_coloretrasparenza"))->setColor(QColor(250, 250, 250));
            w.findChild<QSlider*>(QStringLiteral("horizontalSlider_tolleranza"))->setValue(30);
            r.tempo = ms([&] {
                w.on_pushButton_creatrasparenza_clicked();
                w.view()->viewport()->update();
                settle();
            });
            r.riferimento = ms([&] {
                // Matches the exact colour only, while the measured edit runs with its tolerance
                // slider at 30.
                const QImage mask = image.createMaskFromColor(qRgb(250, 250, 250));
                Q_UNUSED(mask);
            });
            w.undoStack->undo();
            w.undoStack->clear();
            righe.push_back(r);
        }
        w.scene()->clearSelection();
        // Only one picture is in the plan at a time, so the repaints of the large size do not
        // include the small one.
        delete picture;
        settle();
    }

    for (const Riga& r : righe) {
        // Milliseconds times 1e6 over pixels gives nanoseconds a pixel: 24 ms for 24,000,000
        // pixels is 1 ns.
        out << r.nome << ": " << r.tempo << " ms (" << r.tempo * 1e6 / r.pixels << " ns a pixel), reference "
            << r.riferimento << " ms (" << r.riferimento * 1e6 / r.pixels << " ns a pixel), ratio "
            << (r.riferimento > 0 ? r.tempo / r.riferimento : 0) << '\n';
    }
    // The results have to leave the stream's buffer before leaveNow() is called.
    out.flush();
    home.leaveNow();
}
