// The opening page as the user meets it after placing a door or a window
// with the mouse: its width and distance fields there to edit in every
// placement mode, tall enough for their text, and the IFC class of the
// opening's own kind on the page of the other parameters.
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QtTest>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "mainwindow.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

class TestDoorPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void placementFields_data();
    void placementFields();
    void classOfItsKind_data();
    void classOfItsKind();

private:
    QPointF at(qreal fx, qreal fy) const;
    void tool(const char* name);
    void click(QPointF p);
    // A wall across the view and, in its middle, a door (or a window) by
    // its width dragged along it, left selected with the arrow.
    CTipoAperturaRec* placeSelected(bool door);
    // The placement mode chosen by its row, as the user picks it.
    void chooseMode(int row);
    // The field is shown, as tall as the toolkit needs for its text, and
    // its text fits.
    void checkWhole(QLineEdit* field);

    MainWindow* m_w = nullptr;
    QTransform m_toScene;
};

QPointF TestDoorPage::at(qreal fx, qreal fy) const
{
    QWidget* viewport = m_w->view()->viewport();
    return m_toScene.map(QPointF(int(fx * viewport->width()), int(fy * viewport->height())));
}

void TestDoorPage::tool(const char* name)
{
    auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestDoorPage::click(QPointF p)
{
    viewPressAt(m_w, p);
    viewReleaseAt(m_w, p);
}

void TestDoorPage::init()
{
    m_w = new MainWindow;
    m_w->gPOG.assiMsVisibili = false;
    QVERIFY(showQuietSheet(*m_w));
    settlePaint();
    m_toScene = m_w->view()->viewportTransform().inverted();
}

void TestDoorPage::cleanup()
{
    delete m_w;
    m_w = nullptr;
}

CTipoAperturaRec* TestDoorPage::placeSelected(bool door)
{
    tool("toolButton_Muri");
    // Clear of the origin, where the plan camera's grip sits.
    viewDragPath(m_w, {at(0.2, 0.4), at(0.8, 0.4)});
    tool("toolButton_Aperture");
    QComboBox* kind = m_w->ui->comboBox_porta_fin;
    if ((kind->currentIndex() == 0) != door) {
        kind->setFocus();
        comboStep(kind, !door);
    }
    viewDragPath(m_w, {at(0.55, 0.4), at(0.65, 0.4)});
    // Picked with the arrow by a band round it: a click would meet its
    // labels first.
    tool("toolButton_Freccia");
    viewDragPath(m_w, {at(0.52, 0.32), at(0.59, 0.41), at(0.67, 0.49)});
    settlePaint();
    CTipoAperturaRec* found = nullptr;
    for (QGraphicsItem* item : m_w->scene()->selectedItems()) {
        if (auto* opening = qgraphicsitem_cast<CTipoAperturaRec*>(item)) {
            if (found)
                return nullptr;
            found = opening;
        }
    }
    return found;
}

void TestDoorPage::chooseMode(int row)
{
    QComboBox* mode = m_w->ui->comboBox_2;
    mode->setFocus();
    QTest::keyClick(mode, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(mode, Qt::Key_Down);
    settlePaint();
}

void TestDoorPage::checkWhole(QLineEdit* field)
{
    QVERIFY2(field->isVisible(), qPrintable(field->objectName()));
    const QSize needed = field->minimumSizeHint();
    QVERIFY2(field->height() >= needed.height(),
             qPrintable(QStringLiteral("%1 is %2 px high, its text needs %3")
                            .arg(field->objectName())
                            .arg(field->height())
                            .arg(needed.height())));
    QVERIFY2(field->height() >= field->fontMetrics().height(), qPrintable(field->objectName()));
    const int textWidth = field->fontMetrics().horizontalAdvance(field->text());
    QVERIFY2(textWidth < field->width() - 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth),
             qPrintable(field->objectName()));
}

void TestDoorPage::placementFields_data()
{
    QTest::addColumn<int>("row");
    // Selected, the door's width and its distance from the wall's end are
    // edited on the page whatever the placement mode.
    QTest::newRow("Manuale") << 0;
    QTest::newRow("Distanza Fissa") << 1;
    QTest::newRow("Larghezza") << 3;
    QTest::newRow("Centrato") << 4;
}

void TestDoorPage::placementFields()
{
    QFETCH(int, row);
    CTipoAperturaRec* door = placeSelected(true);
    QVERIFY(door);
    QVERIFY(door->getPortaSI());
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kAperturaPanel);
    chooseMode(row);
    QCOMPARE(m_w->ui->comboBox_2->currentIndex(), row);

    MyFormatter* length = m_w->FormatLunghezza();
    QCOMPARE(m_w->ui->lineEdit_larghezza_apertura->text(), length->formatReal(door->larghezza()));
    checkWhole(m_w->ui->lineEdit_larghezza_apertura);
    checkWhole(m_w->ui->lineEdit_distanza_estremo_1);

    // With nothing selected the fields follow the mode, as before.
    tool("toolButton_Disegna");
    tool("toolButton_Aperture");
    m_w->scene()->clearSelection();
    settlePaint();
    QCOMPARE(m_w->scene()->selectedItems().size(), 0);
    QCOMPARE(!m_w->ui->groupBox_larghezza->isHidden(), row == 3);
    QCOMPARE(!m_w->ui->groupBox_distanza->isHidden(), row == 1);
}

void TestDoorPage::classOfItsKind_data()
{
    QTest::addColumn<bool>("door");
    QTest::addColumn<QString>("ifc");
    QTest::addColumn<QString>("item");
    QTest::newRow("door") << true << "IfcDoor"
                          << "Porta/IfcDoor";
    QTest::newRow("window") << false << "IfcWindow"
                            << "Finestra/ IfcWindow";
}

// The page of the other parameters names the class of the opening's kind,
// in its field and in its list alike.
void TestDoorPage::classOfItsKind()
{
    QFETCH(bool, door);
    QFETCH(QString, ifc);
    QFETCH(QString, item);
    CTipoAperturaRec* opening = placeSelected(door);
    QVERIFY(opening);
    QCOMPARE(opening->getPortaSI(), door);
    QCOMPARE(opening->classeIFC(), ifc);
    tool("toolButton_altroaperture");
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kAltroPanel);
    QCOMPARE(m_w->ui->lineEdit_classeifc->text(), ifc);
    QCOMPARE(m_w->ui->comboBox_3->currentText(), item);
}

VELTOCAD_TEST_MAIN(TestDoorPage)
#include "tst_doorpage.moc"



