// The status bar's words for the selection and the element page follow the
// selection after every step, in the window as the user works it: a cut to
// the clipboard, a delete, an undo that takes the selected element away,
// and an undo that gives a dragged wall its length back.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

QList<CTipoMurRec*> walls(MainWindow& w)
{
    QList<CTipoMurRec*> found;
    for (QGraphicsItem* child : w.currentLayer()->childItems()) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child);
        if (wall && wall->isVisible() && !wall->deleted())
            found.append(wall);
    }
    return found;
}

} // namespace

class TestSelectionAfterSteps : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptiedSelection_data();
    void emptiedSelection();
    void gripDragUndoneShowsTheLength();

private:
    void tool(const char* name);
    void click(QPointF p);
    // A wall drawn with the tool and picked with the arrow.
    CTipoMurRec* drawAndPickWall(QLineF axis);

    MainWindow* m_w = nullptr;
};

void TestSelectionAfterSteps::init()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
}

void TestSelectionAfterSteps::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

void TestSelectionAfterSteps::tool(const char* name)
{
    auto* button = m_w->findChild<QToolButton*>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestSelectionAfterSteps::click(QPointF p)
{
    viewPressAt(m_w, p);
    viewReleaseAt(m_w, p);
    settlePaint();
}

CTipoMurRec* TestSelectionAfterSteps::drawAndPickWall(QLineF axis)
{
    tool("toolButton_Disegna");
    tool("toolButton_Muri");
    viewDragPath(m_w, {axis.p1(), axis.center(), axis.p2()});
    tool("toolButton_Freccia");
    click(QPointF(700, 600));
    const QList<CTipoMurRec*> drawn = walls(*m_w);
    if (drawn.size() != 1)
        return nullptr;
    click(axis.center());
    return drawn.first();
}

void TestSelectionAfterSteps::emptiedSelection_data()
{
    QTest::addColumn<QString>("step");
    QTest::newRow("Taglia") << "Taglia";
    QTest::newRow("Delete") << "Delete";
    QTest::newRow("undo of the wall") << "undo";
}

// The selected wall goes: the status bar says nothing is selected and the
// wall page shows the default wall.
void TestSelectionAfterSteps::emptiedSelection()
{
    QFETCH(QString, step);
    CTipoMurRec* wall = drawAndPickWall(QLineF(250, 300, 550, 300));
    QVERIFY(wall);
    QVERIFY(wall->isSelected());
    QCOMPARE(m_w->selezioneLabel->text(), QStringLiteral("Selezione: muro"));
    QCOMPARE(m_w->ui->tiposelezione_muri->text(), m_w->stSingolo);

    QWidget* viewport = m_w->view()->viewport();
    viewport->setFocus();
    if (step == QLatin1String("Taglia")) {
        QTest::keyClick(viewport, Qt::Key_X, Qt::ControlModifier);
    } else if (step == QLatin1String("Delete")) {
        QTest::keyClick(viewport, Qt::Key_Delete);
    } else {
        QTest::keyClick(viewport, Qt::Key_Z, Qt::ControlModifier);
    }
    settlePaint();
    QVERIFY(walls(*m_w).isEmpty());
    QVERIFY(m_w->scene()->selectedItems().isEmpty());
    QCOMPARE(m_w->m_statoSelezione, kNessuna);
    QVERIFY(m_w->m_list_currentSelection.isEmpty());
    QCOMPARE(m_w->selezioneLabel->text(), QStringLiteral("Selezione: Nessuna"));
    QCOMPARE(m_w->ui->tiposelezione_muri->text(), QStringLiteral("predefinito"));
}

// A wall's end dragged out and the drag undone: the page no longer reads the
// dragged length; it reads the wall's own when the wall is selected, the
// default wall's when nothing is, and the status bar says which.
void TestSelectionAfterSteps::gripDragUndoneShowsTheLength()
{
    CTipoMurRec* wall = drawAndPickWall(QLineF(250, 300, 550, 300));
    QVERIFY(wall);
    MyFormatter* lengths = m_w->FormatLunghezza();
    QCOMPARE(m_w->ui->lineEdit_lunghezzamuro->text(), lengths->formatReal(300));
    viewDragPath(m_w, {QPointF(550, 300), QPointF(600, 300), QPointF(700, 300)});
    settlePaint();
    QList<CTipoMurRec*> now = walls(*m_w);
    QCOMPARE(now.size(), 1);
    QCOMPARE(now.first()->getAxeScene().length(), 450.0);
    QCOMPARE(m_w->ui->lineEdit_lunghezzamuro->text(), lengths->formatReal(450));

    m_w->view()->viewport()->setFocus();
    QTest::keyClick(m_w->view()->viewport(), Qt::Key_Z, Qt::ControlModifier);
    settlePaint();
    now = walls(*m_w);
    QCOMPARE(now.size(), 1);
    QCOMPARE(now.first()->getAxeScene().length(), 300.0);
    if (now.first()->isSelected()) {
        QCOMPARE(m_w->selezioneLabel->text(), QStringLiteral("Selezione: muro"));
        QCOMPARE(m_w->ui->tiposelezione_muri->text(), m_w->stSingolo);
        QCOMPARE(m_w->ui->lineEdit_lunghezzamuro->text(), lengths->formatReal(300));
    } else {
        QVERIFY(m_w->scene()->selectedItems().isEmpty());
        QCOMPARE(m_w->selezioneLabel->text(), QStringLiteral("Selezione: Nessuna"));
        QCOMPARE(m_w->ui->tiposelezione_muri->text(), QStringLiteral("predefinito"));
        QVERIFY2(m_w->ui->lineEdit_lunghezzamuro->text().isEmpty(),
                 qPrintable(m_w->ui->lineEdit_lunghezzamuro->text()));
    }
}

VELTOCAD_TEST_MAIN(TestSelectionAfterSteps)
#include "tst_selectionaftersteps.moc"
