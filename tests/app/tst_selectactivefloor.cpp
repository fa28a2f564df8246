// "Seleziona piano attivo" (Ctrl+A) in the window: every shown element of
// the active floor is selected, nothing of the other floors and nothing
// hidden, and a floor of a great many elements is selected in one go.
#include <QAction>
#include <QElapsedTimer>
#include <QtTest>
#include <QToolButton>

#include "elements/cameraitem.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

CTipoSegRec* segmento(MainWindow& w, CTipoLucRec* floor, QLineF line)
{
    auto* seg = new CTipoSegRec(line, floor, &w);
    seg->setSelectableMovable();
    return seg;
}

void showWindow(MainWindow& w)
{
    w.resize(1400, 900);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.mycamera->setVisible(false);
}

int selectedOn(CTipoLucRec* floor)
{
    int n = 0;
    for (QGraphicsItem* child : floor->childItems())
        n += child->isSelected() ? 1 : 0;
    return n;
}

} // namespace

class TestSelectActiveFloor : public QObject
{
    Q_OBJECT

private slots:
    void selectsTheShownElementsOfTheActiveFloor_data();
    void selectsTheShownElementsOfTheActiveFloor();
    void aGreatManyElements();
};

void TestSelectActiveFloor::selectsTheShownElementsOfTheActiveFloor_data()
{
    // The tool that is down: the command selects every kind whatever it is.
    QTest::addColumn<QString>("tool");
    QTest::newRow("segments tool") << "toolButton_Linea";
    QTest::newRow("rectangles tool") << "toolButton_Rettangolo";
}

void TestSelectActiveFloor::selectsTheShownElementsOfTheActiveFloor()
{
    QFETCH(QString, tool);
    MainWindow w;
    showWindow(w);
    quietDrawingWindow(w);
    CTipoLucRec* other = w.currentLayer();
    CTipoSegRec* elsewhere = segmento(w, other, QLineF(0, 800, 200, 800));
    CTipoLucRec* floor = addActiveTestFloor(&w);
    QCOMPARE(w.currentLayer(), floor);

    CTipoSegRec* seg = segmento(w, floor, QLineF(100, 100, 300, 100));
    auto* rect = new CTipoRetRec(QRectF(-50, -30, 100, 60), floor);
    rect->setMyDocument(&w);
    rect->setPos(500, 300);
    rect->setSelectableMovable();
    auto* circle = new CTipoEllisseRec(-40, -40, 80, 80, floor);
    circle->setMyDocument(&w);
    circle->setRadius(40);
    circle->setPos(700, 300);
    circle->setSelectableMovable();
    auto* text = new CTipoTxtRec(w.defaultText(), floor);
    text->setMyDocument(&w);
    text->setPlainText(QStringLiteral("Soggiorno"));
    text->setPos(300, 500);
    text->setSelectableMovable();
    text->setTextInteractionFlags(Qt::NoTextInteraction);
    // A deleted element stays in its floor, hidden.
    CTipoSegRec* gone = segmento(w, floor, QLineF(100, 600, 300, 600));
    gone->setDeleted(true);
    gone->hide();

    w.findChild<QToolButton*>(tool)->click();
    w.ui->toolButton_Freccia->click();
    QVERIFY(w.ui->actionSeleziona_piano_attivo->isEnabled());
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);

    for (QGraphicsItem* item : {static_cast<QGraphicsItem*>(seg), static_cast<QGraphicsItem*>(rect),
                                static_cast<QGraphicsItem*>(circle), static_cast<QGraphicsItem*>(text)})
        QVERIFY(item->isSelected());
    QVERIFY(!gone->isSelected());
    QVERIFY(!elsewhere->isSelected());
    QCOMPARE(selectedOn(floor), 4);
    QCOMPARE(w.m_list_currentSelection.size(), 4);
    QCOMPARE(w.m_statoSelezione, kMista);
    QVERIFY(w.selezioneSenzaClick);
    QVERIFY(!w.selezionaTutto);
    // The edit menu names what its transforms now move.
    QCOMPARE(w.ui->actionTrasla->text(), QStringLiteral("Trasla Selezione..."));
}

void TestSelectActiveFloor::aGreatManyElements()
{
    // A floor far larger than a selection by hand ever gets: a command that
    // costs a pass over the selection per element would not end here.
    const int count = qEnvironmentVariableIsSet("VELTOCAD_SELECT_COUNT")
                          ? qEnvironmentVariableIntValue("VELTOCAD_SELECT_COUNT")
                          : 20000;
    MainWindow w;
    showWindow(w);
    quietDrawingWindow(w);
    CTipoLucRec* floor = addActiveTestFloor(&w);
    for (int i = 0; i < count; ++i) {
        const qreal x = (i % 1000) * 30;
        const qreal y = (i / 1000) * 30;
        if (i % 2)
            segmento(w, floor, QLineF(x, y, x + 20, y));
        else {
            auto* rect = new CTipoRetRec(QRectF(-10, -10, 20, 20), floor);
            rect->setMyDocument(&w);
            rect->setPos(x, y);
            rect->setSelectableMovable();
        }
    }
    w.ui->toolButton_Freccia->click();
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    qInfo("%d elements selected in %lld ms", count, clock.elapsed());
    QCOMPARE(w.m_list_currentSelection.size(), count);
    QCOMPARE(selectedOn(floor), count);
}

VELTOCAD_TEST_MAIN(TestSelectActiveFloor)
#include "tst_selectactivefloor.moc"
