// The intersection of diagonals in the real window: the dialog answered by
// keys, the two attach points it places on the overlay sheet, the base it
// deletes, the values it refuses and the base line drawn with the mouse.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogintersezionediagonali.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

// Drives the intersection of diagonals through the window's menu and checks the points, the undo
// stack, the messages and the painted result. distances() builds the answer that a ModalWatch
// gives the dialog, using type() to fill the two fields, and points() reads back what was placed
// on the overlay sheet. One window serves all the tests; init() gives each a fresh floor, an empty
// undo stack and an empty message list, and cleanup() removes the floor. The watch has to exist
// before the action that opens the dialog.
void type(QLineEdit* field, const QString& text)
{
    field->setFocus();
    // Selecting the old text first makes the first typed character replace it instead of being
    // added to it.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// The two distances typed, then Return on the second.
ModalWatch::Answer distances(const QString& one, const QString& two, bool deleteBase, bool* stayed = nullptr)
{
    // The lambda runs after this function has returned, so it copies its arguments. Of stayed it
    // copies the pointer, so the caller's bool has to outlive the watch.
    return [=](QDialog* dialog) {
        // The box is set before the typing because Return on the second field submits the dialog.
        dialog->findChild<QCheckBox*>(QStringLiteral("checkBox"))->setChecked(deleteBase);
        auto* first = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_estremo1"));
        auto* second = dialog->findChild<QLineEdit*>(QStringLiteral("lineEdit_estremo2"));
        type(first, one);
        type(second, two);
        QTest::keyClick(second, Qt::Key_Return);
        if (stayed) {
            *stayed = dialog->isVisible();
            // A refused Return leaves the dialog open; Escape then closes it so that the menu
            // click can return to the test.
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    };
}

} // namespace

class TestDiagonali : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void fromSelectedBase();
    void keepBase();
    void refused_data();
    void refused();
    void drawnBase();
    void wrongSelection();
    void pictures();

private:
    QList<QPointF> points() const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // What the overlay sheet held before the test.
    QList<QGraphicsItem*> m_before;
    QStringList m_messages;
    // The handler that was in place before initTestCase(), put back in cleanupTestCase().
    MessageHook::Show m_show;
};

void TestDiagonali::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    // Messages are collected as text instead of being shown. The handler captures this, so it must
    // be taken out while the test object still lives.
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDiagonali::cleanupTestCase()
{
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestDiagonali::init()
{
    m_floor = addPointerTestFloor(m_w);
    // Cleared after the floor is added, so the undo counts in the tests start from zero.
    m_w->undoStack->clear();
    m_messages.clear();
    // The window may have no overlay sheet yet; the list is then empty and every point found later
    // counts as new.
    m_before = m_w->overlayLayer ? m_w->overlayLayer->childItems() : QList<QGraphicsItem*>();
}

void TestDiagonali::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

// The live attach points of the overlay sheet, in scene coordinates.
QList<QPointF> TestDiagonali::points() const
{
    QList<QPointF> out;
    if (!m_w->overlayLayer)
        return out;
    for (QGraphicsItem* child : m_w->overlayLayer->childItems()) {
        auto* p = qgraphicsitem_cast<MyPuntoGraphicItem*>(child);
        // Points that are hidden, off the scene or marked deleted are skipped, so the result
        // follows undo. Rounding to a thousandth absorbs the error of the computed intersection:
        // 299.9999996 becomes 300.
        if (p && !m_before.contains(child) && p->scene() && p->isVisible() && !p->deleted())
            out << QPointF(qRound(p->scenePos().x() * 1000) / 1000.0, qRound(p->scenePos().y() * 1000) / 1000.0);
    }
    return out;
}

void TestDiagonali::fromSelectedBase()
{
    auto* base = new CTipoSegRec(QLineF(0, 0, 300, 0), m_floor, m_w);
    base->setSelectableMovable();
    // Qt ignores setSelected() on an item without the selectable flag, so setSelectableMovable()
    // comes first.
    base->setSelected(true);
    settlePaint();
    ModalWatch watch(DialogIntersezioneDiagonali::staticMetaObject, distances("500", "400", true));
    clickInMenu(m_w->ui->actionIntersezione_diagonali);
    QCOMPARE(watch.shown(), 1);
    // The distances are measured from the two ends of the base: (300, 400) is 500 from (0, 0) and
    // 400 from (300, 0), and (300, -400) is its mirror image. The comparison also fixes the order,
    // positive y first.
    QCOMPARE(points(), (QList<QPointF>{{300, 400}, {300, -400}}));
    QVERIFY(!base->isVisible());
    // Three separate steps: the two points and the deletion of the base.
    QCOMPARE(m_w->undoStack->count(), 3);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("diagonali"), QStringLiteral("made")).isEmpty(),
             "made");
    // The base comes back first, then the second point goes, then the first.
    m_w->undoStack->undo();
    QVERIFY(base->isVisible());
    QCOMPARE(points().size(), 2);
    m_w->undoStack->undo();
    QCOMPARE(points(), QList<QPointF>{QPointF(300, 400)});
    m_w->undoStack->undo();
    QVERIFY(points().isEmpty());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("diagonali"), QStringLiteral("undone")).isEmpty(),
             "undone");
}

void TestDiagonali::keepBase()
{
    auto* base = new CTipoSegRec(QLineF(0, 0, 300, 0), m_floor, m_w);
    base->setSelectableMovable();
    base->setSelected(true);
    ModalWatch watch(DialogIntersezioneDiagonali::staticMetaObject, distances("500", "400", false));
    clickInMenu(m_w->ui->actionIntersezione_diagonali);
    QCOMPARE(points().size(), 2);
    QVERIFY(base->isVisible() && !base->deleted());
    // With the box unchecked there is no deletion step, so only the two points are on the stack.
    QCOMPARE(m_w->undoStack->count(), 2);
}

void TestDiagonali::refused_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QString>("message");
    // No triangle with the base: told, and the base stays.
    QTest::newRow("100 and 200") << "100" << "200" << "Valori delle diagonali incongruenti";
    QTest::newRow("below a hundredth of a millimetre") << "0.0005" << "400" << "Valore troppo piccolo";
    // The blank message means that refused() asks only for some message, without fixing its
    // wording.
    QTest::newRow("empty") << "" << "400" << QString();
}

// Refused values keep the dialog open on what was typed; nothing is made
// and the base stays.
void TestDiagonali::refused()
{
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, message);
    auto* base = new CTipoSegRec(QLineF(0, 0, 300, 0), m_floor, m_w);
    base->setSelectableMovable();
    base->setSelected(true);
    // Declared before the watch, whose answer writes through its address.
    bool stayed = false;
    ModalWatch watch(DialogIntersezioneDiagonali::staticMetaObject, distances(one, two, true, &stayed));
    clickInMenu(m_w->ui->actionIntersezione_diagonali);
    QVERIFY(stayed);
    QVERIFY(points().isEmpty());
    QVERIFY(base->isVisible() && !base->deleted());
    // Zero shows that the refusal left no step behind, not even one already undone.
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!m_messages.isEmpty());
    if (!message.isEmpty())
        QCOMPARE(m_messages.first(), message);
}

// With nothing selected the user draws the base, and its release opens the
// dialog on it.
void TestDiagonali::drawnBase()
{
    clickInMenu(m_w->ui->actionIntersezione_diagonali);
    QCOMPARE(m_messages, QStringList(QStringLiteral("Non ci sono elementi selezionati. Disegna direttamente la linea di base")));
    QCOMPARE(m_w->scene()->sceneMode, kIntersezioneDiagonali);
    // The watch can wait until here because the click with nothing selected only gives the message
    // and changes the scene mode; the dialog comes with the release.
    ModalWatch watch(DialogIntersezioneDiagonali::staticMetaObject, distances("500", "400", true));
    viewPressAt(m_w, QPointF(100, 300));
    viewDragTo(m_w, QPointF(400, 300));
    viewReleaseAt(m_w, QPointF(400, 300));
    QCOMPARE(watch.shown(), 1);
    // The drawn base runs from (100, 300) to (400, 300), again 300 long, so the points lie at x =
    // 400 and y = 300 + 400 and 300 - 400.
    QCOMPARE(points(), (QList<QPointF>{{400, 700}, {400, -100}}));
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("diagonali"), QStringLiteral("drawn")).isEmpty(),
             "drawn");
}

void TestDiagonali::wrongSelection()
{
    auto* a = new CTipoSegRec(QLineF(0, 0, 300, 0), m_floor, m_w);
    auto* b = new CTipoSegRec(QLineF(0, 50, 300, 50), m_floor, m_w);
    a->setSelectableMovable();
    b->setSelectableMovable();
    a->setSelected(true);
    b->setSelected(true);
    // No watch is set, since the selection of two is expected to be refused before a dialog opens.
    clickInMenu(m_w->ui->actionIntersezione_diagonali);
    QCOMPARE(m_messages, QStringList(QStringLiteral("Devi selezionare un solo elemento")));
    QVERIFY(points().isEmpty());
}

// Beside each field, the picture of the distance it asks, as the dialog
// shows it.
void TestDiagonali::pictures()
{
    auto* base = new CTipoSegRec(QLineF(0, 0, 300, 0), m_floor, m_w);
    base->setSelectableMovable();
    base->setSelected(true);
    QList<QImage> shown;
    ModalWatch watch(DialogIntersezioneDiagonali::staticMetaObject, [&shown](QDialog* dialog) {
        for (const char* name : {"label_3", "label_4"}) {
            auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
            // A label that is found adds two images, its pixmap and then its grab, so pixmaps sit
            // at 0 and 2 and grabs at 1 and 3. A missing label adds one null image, and the size
            // check below fails.
            shown << (label ? label->pixmap(Qt::ReturnByValue).toImage() : QImage());
            if (label)
                shown << label->grab().toImage();
        }
        // Rejecting closes the dialog without an answer, and the last check confirms that no point
        // was made.
        dialog->reject();
    });
    clickInMenu(m_w->ui->actionIntersezione_diagonali);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(shown.size(), 4);
    const QImage first(QStringLiteral(":/icone/intdiagonali2.png"));
    const QImage second(QStringLiteral(":/icone/intdiagonali1.png"));
    QCOMPARE(first.size(), QSize(40, 40));
    QCOMPARE(second.size(), QSize(40, 40));
    // If the two pictures were equal, the comparisons below could not tell swapped labels apart.
    QVERIFY(first != second);
    // Both sides are brought to one format because QImage equality also depends on the format.
    // label_3 goes with intdiagonali2.png and label_4 with intdiagonali1.png.
    QCOMPARE(shown.at(0).convertToFormat(QImage::Format_ARGB32), first.convertToFormat(QImage::Format_ARGB32));
    QCOMPARE(shown.at(2).convertToFormat(QImage::Format_ARGB32), second.convertToFormat(QImage::Format_ARGB32));
    // Painted, not only held: the label is no longer blank.
    for (int k : {1, 3}) {
        const QImage painted = shown.at(k).convertToFormat(QImage::Format_ARGB32);
        // Compares a point in the middle column, eight tenths of the way down, with the corner; in
        // a 40 by 40 grab that is (20, 32) against (0, 0).
        QVERIFY(painted.pixel(painted.width() / 2, painted.height() * 8 / 10)
                != painted.pixel(0, 0));
    }
    QVERIFY(points().isEmpty());
}

QTEST_MAIN(TestDiagonali)
#include "tst_diagonali.moc"
