// The picture a save stores of the plan view: what the screen shows, with
// the changes not painted yet; drawn when the window is not on screen.
#include "scene/drawingpreview.h"

#include <QtTest>

#include <algorithm>
#include <cstdlib>

#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "testenvironment.h"

namespace {

constexpr int kSide = 1000;

// The largest difference of one channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int largest = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            largest = std::max({largest, std::abs(qRed(p[col]) - qRed(q[col])),
                                std::abs(qGreen(p[col]) - qGreen(q[col])),
                                std::abs(qBlue(p[col]) - qBlue(q[col]))});
        }
    }
    return largest;
}

// The screen's picture brought to the preview's size as the save brings it.
QImage asStored(const QImage& screen, const QSize& size)
{
    return screen.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

int inkedPixels(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int inked = 0;
    for (int row = 0; row < rgb.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(rgb.constScanLine(row));
        for (int col = 0; col < rgb.width(); ++col)
            inked += qGray(p[col]) < 128;
    }
    return inked;
}

void drawGrid(MainWindow& w, int lines)
{
    CTipoLucRec* floor = w.currentLayer();
    for (int i = 0; i < lines; ++i) {
        new CTipoSegRec(QLineF(-400, -300 + i * 40, 400, -300 + i * 40), floor, &w);
        new CTipoSegRec(QLineF(-400 + i * 50, -300, -400 + i * 50, 300), floor, &w);
    }
}

} // namespace

class TestDrawingPreview : public QObject
{
    Q_OBJECT

private slots:
    void shownViewGivesWhatTheScreenShows();
    void hiddenViewIsDrawn();
};

void TestDrawingPreview::shownViewGivesWhatTheScreenShows()
{
    MainWindow w;
    w.resize(1280, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    quietDrawingWindow(w);
    w.gPOG.assiMsVisibili = false;
    w.view()->centerOn(0, 0);
    drawGrid(w, 12);
    settlePaint();
    QWidget* viewport = w.view()->viewport();

    const QImage before = DrawingPreview::render(&w, kSide);
    QCOMPARE(std::max(before.width(), before.height()), kSide);
    QCOMPARE(before.size(), viewport->size().scaled(kSide, kSide, Qt::KeepAspectRatio));
    QCOMPARE(largestDifference(before, asStored(shownPixels(viewport), before.size())), 0);

    // A change the window has not painted yet is in the picture, as a whole
    // repaint shows it (lines cut at a repaint's edge a few levels apart).
    new CTipoSegRec(QLineF(-380, -280, 380, 280), w.currentLayer(), &w);
    const QImage after = DrawingPreview::render(&w, kSide);
    QVERIFY(inkedPixels(after) > inkedPixels(before) + 20);
    QVERIFY(largestDifference(after, asStored(freshPixels(viewport), after.size())) <= 8);
}

void TestDrawingPreview::hiddenViewIsDrawn()
{
    MainWindow w;
    w.resize(1280, 800);
    quietDrawingWindow(w);
    w.view()->centerOn(0, 0);
    const QImage empty = DrawingPreview::render(&w, kSide);
    QVERIFY(!empty.isNull());
    drawGrid(w, 12);
    const QImage drawn = DrawingPreview::render(&w, kSide);
    QCOMPARE(drawn.size(), empty.size());
    QVERIFY(inkedPixels(drawn) > inkedPixels(empty) + 1000);
}

VELTOCAD_TEST_MAIN(TestDrawingPreview)
#include "tst_drawingpreview.moc"
