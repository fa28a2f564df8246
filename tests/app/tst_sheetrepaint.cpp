// The sheet behind the drawing as the user sees it: after the preferences
// change its grid or area, and with another floor's walls dimmed under the
// one drawn on, the plan view on screen equals a fresh full repaint of it.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

#include "Dialog/dialogpreference.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

class TestSheetRepaint : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void afterPreferences_data();
    void afterPreferences();
    void drawnOverAnotherFloor_data();
    void drawnOverAnotherFloor();

private:
    // Fails, with both pictures saved, when the screen differs from a fresh
    // repaint.
    void check(const QString& step);
    // The pointer moved over the view to a point given as its fractions.
    void hover(QPointF fraction);

    QPointF at(qreal fx, qreal fy) const;
    void tool(const char* name);

    MainWindow* m_w = nullptr;
};

QPointF TestSheetRepaint::at(qreal fx, qreal fy) const
{
    QWidget* viewport = m_w->view()->viewport();
    return m_w->view()->mapToScene(QPoint(int(fx * viewport->width()), int(fy * viewport->height())));
}

void TestSheetRepaint::tool(const char* name)
{
    auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestSheetRepaint::check(const QString& step)
{
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    // What shows first: the fresh render takes its place.
    const QImage shown = shownPixels(viewport);
    const QImage fresh = freshPixels(viewport);
    const QString mismatch = pixelMismatch(shown, fresh, QStringLiteral("sheetrepaint-") + step, step);
    if (!mismatch.isEmpty())
        QFAIL(qPrintable(mismatch));
}

void TestSheetRepaint::hover(QPointF fraction)
{
    QWidget* viewport = m_w->view()->viewport();
    const QPoint pos(int(fraction.x() * viewport->width()), int(fraction.y() * viewport->height()));
    QMouseEvent move(QEvent::MouseMove, pos, viewport->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

void TestSheetRepaint::init()
{
    m_w = new MainWindow;
    QVERIFY(showQuietSheet(*m_w));
    // The mouse axes on, as they start: they put back what they cross from
    // a copy of the view's pixels.
    m_w->gPOG.assiMsVisibili = true;
    // A grid of 10 cm on the whole sheet, a line every few pixels.
    m_w->gPOG.grigliaVisibile = true;
    m_w->gPOG.grigliaPassoX = 10;
    m_w->gPOG.grigliaPassoY = 10;
    m_w->view()->viewport()->update();
    check(QStringLiteral("start"));
}

void TestSheetRepaint::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

void TestSheetRepaint::afterPreferences_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("visible");
    QTest::newRow("grid step x") << "lineEdit_passogrigliax"
                                 << "25" << true;
    QTest::newRow("grid step y") << "lineEdit_passogrigliay"
                                 << "40" << true;
    QTest::newRow("grid hidden") << QString() << QString() << false;
    // The sheet's working area is lighter than what lies beyond it.
    QTest::newRow("narrower area") << "lineEdit_larghezzaarea"
                                   << "300" << true;
}

// Preferences, a field changed, OK: the view shows the sheet as it now is,
// with no zoom or scroll needed to bring it.
void TestSheetRepaint::afterPreferences()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(bool, visible);
    const QRectF area = m_w->gPOG.areaLavoro;
    ModalWatch watch(DialogPreference::staticMetaObject, [&](QDialog* d) {
        if (!field.isEmpty())
            typeInto(d->findChild<QLineEdit*>(field), value, Qt::Key_Tab);
        auto* shown = child<QCheckBox>(*d, "checkBox_visibile");
        if (shown->isChecked() != visible)
            clickWidget(shown);
        clickOk(*d);
    });
    hover(QPointF(0.3, 0.4));
    check(QStringLiteral("axes"));
    m_w->ui->actionPreferenze->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_w->gPOG.grigliaVisibile, visible);
    QCOMPARE(m_w->gPOG.grigliaPassoX, field.endsWith(QLatin1String("x")) ? value.toDouble() : 10.0);
    QCOMPARE(m_w->gPOG.grigliaPassoY, field.endsWith(QLatin1String("y")) ? value.toDouble() : 10.0);
    QCOMPARE(m_w->gPOG.areaLavoro.width(), field.endsWith(QLatin1String("area")) ? 300.0 : area.width());
    check(QString::fromLatin1(QTest::currentDataTag()));
    // The axes crossing the sheet again put back the sheet as it is now.
    for (int i = 1; i <= 10; ++i)
        hover(QPointF(0.3 + 0.04 * i, 0.4 + 0.03 * i));
    check(QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(", axes moved"));
}

void TestSheetRepaint::drawnOverAnotherFloor_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<QPointF>>("path");
    QTest::addColumn<bool>("lastSelected");
    // The dimmed wall runs across the view at mid height.
    const QList<QPointF> across = {{0.5, 0.2}, {0.5, 0.5}, {0.5, 0.8}};
    const QList<QPointF> endingOnIt = {{0.4, 0.2}, {0.4, 0.35}, {0.4, 0.5}};
    const QList<QPointF> alongIt = {{0.3, 0.5}, {0.45, 0.5}, {0.6, 0.5}};
    const QList<QPointF> beside = {{0.3, 0.52}, {0.45, 0.52}, {0.6, 0.52}};
    QTest::newRow("wall across") << "toolButton_Muri" << across << true;
    QTest::newRow("wall ending on it") << "toolButton_Muri" << endingOnIt << true;
    QTest::newRow("wall along it") << "toolButton_Muri" << alongIt << false;
    QTest::newRow("line beside it") << "toolButton_Linea" << beside << true;
    QTest::newRow("rectangle over it") << "toolButton_Rettangolo" << QList<QPointF>{{0.35, 0.4}, {0.45, 0.55}, {0.55, 0.6}}
                                       << true;
}

// A wall drawn on one floor, the next floor chosen, something drawn there
// over the first floor's wall, shown dimmed: every step shows what a fresh
// repaint does.
void TestSheetRepaint::drawnOverAnotherFloor()
{
    QFETCH(QString, kind);
    QFETCH(QList<QPointF>, path);
    QFETCH(bool, lastSelected);
    m_w->gPOG.selUltimoElem = lastSelected;
    QVERIFY(m_w->gPOG.pnAttenuati);
    QVERIFY(m_w->mainHdl.size() >= 2);
    const int first = m_w->pnAtt;
    tool("toolButton_Muri");
    viewDragPath(m_w, {at(0.2, 0.5), at(0.5, 0.5), at(0.8, 0.5)});
    check(QStringLiteral("first floor's wall"));
    tool("toolButton_piano_up");
    QCOMPARE(m_w->pnAtt, first + 1);
    check(QStringLiteral("next floor"));
    tool(qPrintable(kind));
    QList<QPointF> points;
    for (const QPointF& p : qAsConst(path))
        points.append(at(p.x(), p.y()));
    for (int i = 0; i <= 10; ++i)
        hover(QPointF(0.3 + 0.02 * i, 0.45 + 0.01 * i));
    check(QStringLiteral("pointer over it"));
    viewDragPath(m_w, points);
    check(QStringLiteral("drawn over it"));
    for (int i = 0; i <= 10; ++i)
        hover(QPointF(0.6 - 0.03 * i, 0.5));
    check(QStringLiteral("pointer along it"));
    tool("toolButton_piano_down");
    check(QStringLiteral("back on the first floor"));
}

VELTOCAD_TEST_MAIN(TestSheetRepaint)
#include "tst_sheetrepaint.moc"
