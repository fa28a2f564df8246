// The vector view in the real window under X: a wall drawn on the plan with
// the mouse, seen straight from above, refreshed with its faces joined;
// then a measuring drag, a zoom with Ctrl and the wheel, a pan with the
// middle button, and the saved document reopened in a process of its own,
// which draws the view from the document without a refresh.
#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <cmath>
#include <cstring>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "geometry3d/graphicsviewvr.h"
#include "firstelement.h"
#include "geometry3d/hiddenlineunit.h"
#include "menuclick.h"
#include "planscreen.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

int archived(const gpc_polygon* list, qint32 count)
{
    int n = 0;
    for (qint32 i = 0; list && i < count; ++i)
        n += gpc_is_archived(&list[i]) ? 1 : 0;
    return n;
}

// The child: opens the document and tells what its vector view holds.
int reopen(int argc, char** argv)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestEnvironment::nameApplication();
    MainWindow w;
    if (!w.openDocument(QString::fromLocal8Bit(argv[2])))
        return 2;
    const HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    QTextStream(stdout) << "removeOK " << hl.removeOK << " joined " << hl.viewJoined << " faces "
                        << hl.nPolDrawSmall << " model " << hl.nTotPoly << " items "
                        << w.getVectorScene()->items().size() << "\n";
    return 0;
}

// A move as the window system delivers it with buttons held; QTest's own
// moves the real pointer, whose event comes when it comes.
void moveWith(QWidget* port, QPoint to, Qt::MouseButtons held)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(port->mapToGlobal(to)), Qt::NoButton, held,
                     Qt::NoModifier);
    QApplication::sendEvent(port, &move);
}

double lengthShown(const QString& text)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("l:\\s*(-?[0-9]+[.,]?[0-9]*)")).match(text);
    return m.hasMatch() ? m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() : -1;
}

} // namespace

class TestGlVectorView : public QObject
{
    Q_OBJECT

private slots:
    void wallJoinedMeasuredSavedAndReopened();
};

void TestGlVectorView::wallJoinedMeasuredSavedAndReopened()
{
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    CTipoLucRec* floor = addPointerTestFloor(&w);
    floor->setLcVis3D(true);
    QVERIFY(showAreaInView(w, QRectF(QPointF(-10, -10), QPointF(510, 330))));
    w.m_insert2Click = false;
    CTipoMurRec* prototype = w.defaultWall();
    prototype->setSpessP(15, 15);
    prototype->setAltezP(300, 300);

    // A wall 500 long, 30 thick and 300 high.
    quietDrawingWindow(w);
    clickToolButton(&w, QStringLiteral("toolButton_Muri"));
    QCOMPARE(w.scene()->sceneMode, kDrawWall);
    viewDragPath(&w, {QPointF(0, 0), QPointF(100, 0), QPointF(300, 0), QPointF(500, 0)});
    const QList<CTipoMurRec*> walls = liveChildrenOf<CTipoMurRec>(floor);
    QCOMPARE(walls.size(), 1);
    QCOMPARE(walls.first()->altezP(0), 300.0);

    // Straight from above, orthographic.
    cameraItem* camera = w.mycamera;
    camera->setVisible(true);
    camera->setLine(QLineF(camera->mapFromScene(QPointF(250, 0.01)), camera->mapFromScene(QPointF(250, 0))));
    camera->setAltezzaCamera(2000);
    camera->setAltezzaOsservato(0);
    camera->setDistanzaMinima(1);
    camera->setDistanzaMassima(20000);
    camera->setTipoProiezione(1);

    w.ui->dockWidget_Window3D->show();
    settlePaint();
    GraphicsViewVR* view = w.getVRGraphicsView();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QComboBox* mode = w.ui->comboBox_remove_hidden;
    mode->setFocus();
    mode->setCurrentIndex(0);
    QTest::keyClick(mode, Qt::Key_Down);
    QTest::keyClick(mode, Qt::Key_Down);
    QCOMPARE(mode->currentText(), QStringLiteral("Facce unificate"));
    QTest::mouseClick(w.ui->toolButton_RefreshVR, Qt::LeftButton);
    const HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    QCOMPARE(hl.removeOK, qint16(2));
    QVERIFY(hl.viewJoined);
    QVERIFY(hl.nPolDrawSmall > 0);
    const int faces = archived(hl.pListPolDrawSmall, hl.nPolDrawSmall);
    const int items = w.getVectorScene()->items().size();
    QVERIFY(items > 0);
    settlePaint();
    QString mismatch = screenMismatch(view->viewport(), QStringLiteral("vectorview_refresh"), QStringLiteral("refresh"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // A measuring drag between two points clear of every vertex.
    QWidget* port = view->viewport();
    const QRectF shown = w.getVectorScene()->itemsBoundingRect();
    const QPoint from = view->mapFromScene(shown.center() - QPointF(shown.width() / 6, 0));
    const QPoint to = view->mapFromScene(shown.center() + QPointF(shown.width() / 8, 0));
    moveWith(port, from, Qt::NoButton);
    QTest::mousePress(port, Qt::LeftButton, Qt::NoModifier, from);
    moveWith(port, to, Qt::LeftButton);
    const QString text = w.findChild<QLabel*>(QStringLiteral("coordinateLabel"))->text();
    QVERIFY2(text.startsWith(QStringLiteral("x: ")) && text.contains(QStringLiteral(" a: ")), qPrintable(text));
    const double length = QLineF(view->mapToScene(from), view->mapToScene(to)).length();
    const double step = std::pow(10, -w.FormatCoordinate()->numeroDecimali());
    QVERIFY2(std::fabs(lengthShown(text) - length * w.FormatCoordinate()->fattoreConversione()) <= step / 2 + 1e-9,
             qPrintable(text + QStringLiteral(" / ") + QString::number(length)));
    QTest::mouseRelease(port, Qt::LeftButton, Qt::NoModifier, to);
    settlePaint();
    mismatch = screenMismatch(port, QStringLiteral("vectorview_measure"), QStringLiteral("measure"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Room to scroll all round, as after zooming out: the scene rectangle of
    // the refresh leaves none past the drawing's margin.
    view->setSceneRect(shown.adjusted(-5000, -5000, 5000, 5000));
    settlePaint();
    // Ctrl and the wheel: a quarter of an octave, the point kept under the mouse.
    const double before = view->transform().m11();
    const QPoint at = port->rect().center() + QPoint(30, 10);
    const QPointF under = view->mapToScene(at);
    QWheelEvent wheel(QPointF(at), QPointF(port->mapToGlobal(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(port, &wheel);
    QVERIFY(std::fabs(view->transform().m11() - before * 1.189207115002721) < 1e-9 * before);
    QVERIFY(QLineF(view->mapToScene(at), under).length() <= 1.5 / view->transform().m11());
    settlePaint();
    mismatch = screenMismatch(port, QStringLiteral("vectorview_zoom"), QStringLiteral("zoom"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The middle button drags the view by hand.
    const int h = view->horizontalScrollBar()->value();
    const QPoint grab = port->rect().center();
    QTest::mousePress(port, Qt::MiddleButton, Qt::NoModifier, grab);
    QCOMPARE(view->dragMode(), QGraphicsView::ScrollHandDrag);
    moveWith(port, grab - QPoint(40, 0), Qt::LeftButton | Qt::MiddleButton);
    QTest::mouseRelease(port, Qt::MiddleButton, Qt::NoModifier, grab - QPoint(40, 0));
    QCOMPARE(view->dragMode(), QGraphicsView::NoDrag);
    QCOMPARE(view->horizontalScrollBar()->value(), h + 40);
    settlePaint();
    mismatch = screenMismatch(port, QStringLiteral("vectorview_pan"), QStringLiteral("pan"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Saved, then opened by a new process: the view comes from the document.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("muro.vltc"));
    QVERIFY(w.scriviDocumento(path));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--riapri"), path});
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitCode(), 0);
    const QString told = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last();
    // No model built: the view was read, not computed.
    QCOMPARE(told, QStringLiteral("removeOK 2 joined 1 faces %1 model 0 items %2").arg(faces).arg(items));
}

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--riapri") == 0)
        return reopen(argc, argv);
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestEnvironment::nameApplication();
    TestGlVectorView tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_gl_vectorview.moc"
