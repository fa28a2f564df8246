// The sheet behind the drawing as the user sees it: after the preferences
// change its grid or area, the plan view on screen equals a fresh full
// repaint of it.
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

private:
    // Fails, with both pictures saved, when the screen differs from a fresh
    // repaint.
    void check(const QString& step);
    // The pointer moved over the view to a point given as its fractions.
    void hover(QPointF fraction);

    MainWindow* m_w = nullptr;
};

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
    m_w->resize(1280, 800);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    quietDrawingWindow(*m_w);
    m_w->gPOG.selUltimoElem = false;
    // The mouse axes on, as they start: they put back what they cross from
    // a copy of the view's pixels.
    m_w->gPOG.assiMsVisibili = true;
    // A grid of 10 cm on the whole sheet, a line every few pixels.
    m_w->gPOG.grigliaVisibile = true;
    m_w->gPOG.grigliaPassoX = 10;
    m_w->gPOG.grigliaPassoY = 10;
    m_w->view()->centerOn(0, 0);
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

VELTOCAD_TEST_MAIN(TestSheetRepaint)
#include "tst_sheetrepaint.moc"
