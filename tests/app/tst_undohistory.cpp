// A long random history of adds, deletes, moves and property changes over
// segments, texts, points and lights, single and in macros, undone and redone
// at random: after every step the floor equals the record kept for that
// place of the history, and nothing dropped stays alive.
#include <QPointer>
#include <QRandomGenerator>
#include <QUndoStack>

#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "scene/addcommand.h"
#include "scene/tabellaproprieta.h"
#include "scene/deletecommand.h"
#include "scene/movecommand.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "undorecord.h"

// Drives the window's undo stack with random edits, undos and redos, and keeps a list of floor
// records that runs parallel to the stack. At each step randomHistory either moves within the
// history or extends it through randomEdit, which takes items from someLive and pushes one
// command. An edit cuts the record list at the old index and appends the new state, while an undo
// or redo leaves the list alone and only changes which record the floor must equal. The helpers
// work on m_w, m_floor and m_random, which randomHistory sets before the first step.
class TestUndoHistory : public QObject
{
    Q_OBJECT

private slots:
    void randomHistory_data();
    void randomHistory();

private:
    QGraphicsItem* addElement();
    QList<QGraphicsItem*> someLive(int most);
    void randomEdit();
    // The floor's live elements.
    QList<QGraphicsItem*> live() const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Seeded anew for each data row, so a row gets the same numbers whether it runs alone or after
    // the others.
    QRandomGenerator m_random;
};

QList<QGraphicsItem*> TestUndoHistory::live() const
{
    return CSerialize::childVisibleItems(m_floor);
}

QGraphicsItem* TestUndoHistory::addElement()
{
    const QPointF at(m_random.bounded(-500, 500), m_random.bounded(-500, 500));
    QGraphicsItem* item = nullptr;
    switch (m_random.bounded(4)) {
    case 0: {
        // The end lies at least 1 to the right and 30 along y from the start, so the segment never
        // has zero length.
        auto* seg = new CTipoSegRec(QLineF(at, at + QPointF(m_random.bounded(1, 200), 30)), m_floor, m_w);
        seg->addHandles();
        seg->addLabels();
        item = seg;
        break;
    }
    case 1: {
        auto* text = new CTipoTxtRec(QStringLiteral("t%1").arg(m_random.bounded(1000)), m_floor);
        text->setMyDocument(m_w);
        text->setPos(at);
        item = text;
        break;
    }
    case 2: {
        auto* point = new MyPuntoGraphicItem(m_w->defaultPunto(), m_floor);
        point->setMyDocument(m_w);
        point->setPos(at);
        item = point;
        break;
    }
    default: {
        auto* light = new CTipoLuceRec(kPointLight, m_floor);
        light->setMyDocument(m_w);
        light->setPos(at);
        item = light;
        break;
    }
    }
    // The cast result is used unchecked, so a new case in the switch must create a type that also
    // derives from CTipiElementi.
    dynamic_cast<CTipiElementi*>(item)->setSelectableMovable();
    // The item is already a child of the floor here, and push runs the command's redo at once, so
    // the first redo meets an item that is in place.
    m_w->undoStack->push(new AddCommand(item, m_w->scene(), m_floor, m_random.bounded(2) == 0));
    return item;
}

QList<QGraphicsItem*> TestUndoHistory::someLive(int most)
{
    QList<QGraphicsItem*> all = live();
    QList<QGraphicsItem*> chosen;
    // With most 3 the draw gives 1 to 3, capped by what is live: two live items give 1 or 2. On an
    // empty floor n is 0 and the loop, which would call bounded(0), is skipped.
    const int n = qMin(int(all.size()), 1 + int(m_random.bounded(most)));
    for (int i = 0; i < n; ++i)
        chosen.append(all.takeAt(m_random.bounded(int(all.size()))));
    return chosen;
}

void TestUndoHistory::randomEdit()
{
    const QList<QGraphicsItem*> items = someLive(3);
    // The other cases need at least one item, so an empty floor forces an add.
    const int what = items.isEmpty() ? 0 : m_random.bounded(7);
    switch (what) {
    case 0: addElement(); break;
    case 1: m_w->undoStack->push(new DeleteCommand(items)); break;
    case 2: {
        QList<CTipiElementi*> elements;
        for (QGraphicsItem* item : items)
            elements.append(dynamic_cast<CTipiElementi*>(item));
        // The command gets no offset. It is pushed while the items still stand at their old
        // places, and the move is then made on the items directly; the other order would hand it
        // items already moved.
        m_w->undoStack->push(new MoveCommand(m_w->scene(), elements));
        const QPointF by(m_random.bounded(-50, 50), m_random.bounded(-50, 50));
        for (QGraphicsItem* item : items)
            item->moveBy(by.x(), by.y());
        break;
    }
    case 3:
        // The items are not filtered by kind, here or in the cases below, so a property can also
        // be pushed for elements of mixed types.
        m_w->undoStack->push(new PropertyCommand<QColor, QPen>(
            Proprieta::ColoreLinea, items,
            QColor::fromRgb(m_random.bounded(256), m_random.bounded(256), m_random.bounded(256))));
        break;
    case 4:
        m_w->undoStack->push(new PropertyCommand<int>(Proprieta::SpessoreLinea, items, m_random.bounded(4)));
        break;
    case 5:
        m_w->undoStack->push(
            new PropertyCommand<int, QPen>(Proprieta::StileLinea, items, m_random.bounded(3)));
        break;
    default:
        m_w->undoStack->push(
            new PropertyCommand<bool>(Proprieta::LuceAccesa, items, m_random.bounded(2) == 0, m_w));
        break;
    }
}

void TestUndoHistory::randomHistory_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("no limit") << 0 << 20u;
    QTest::newRow("limit 25") << 25 << 7u;
    QTest::newRow("limit 5") << 5 << 11u;
    QTest::newRow("limit 50") << 50 << 3u;
}

void TestUndoHistory::randomHistory()
{
    QFETCH(int, limit);
    QFETCH(quint32, seed);
    MainWindow w;
    m_w = &w;
    m_floor = addTestFloor(m_w);
    m_random.seed(seed);
    // QUndoStack accepts a new limit only while empty, and index 0 must match the first record, so
    // the stack is cleared first.
    w.undoStack->clear();
    w.setLimiteAnnulla(limit);

    // reference[i] is the floor as it stands at history index i.
    QVector<QByteArray> reference{floorRecord(m_floor)};
    const int steps = 3000;
    for (int step = 0; step < steps; ++step) {
        // 0 and 1 undo, 2 and 3 redo, the rest edit. A roll of 1 with nothing to undo falls
        // through to redo, and to an edit if that is impossible too.
        const int roll = m_random.bounded(10);
        if (roll < 2 && w.undoStack->canUndo()) {
            w.undoStack->undo();
        } else if (roll < 4 && w.undoStack->canRedo()) {
            w.undoStack->redo();
        } else {
            const int before = w.undoStack->index();
            if (roll == 9) {
                // The 2 to 4 edits inside take effect at once, so each sees the result of the one
                // before, yet they count as one command and get one record.
                w.undoStack->beginMacro(QStringLiteral("Macro %1").arg(step));
                const int n = 2 + m_random.bounded(3);
                for (int i = 0; i < n; ++i)
                    randomEdit();
                w.undoStack->endMacro();
            } else {
                randomEdit();
            }
            // Pushing drops the commands that could be redone, so their records go too. At index 3
            // of 5, six records are cut to four and the new one makes five, for a count of 4.
            reference.resize(before + 1);
            reference.append(floorRecord(m_floor));
            // The oldest steps the limit dropped leave the front.
            while (reference.size() > w.undoStack->count() + 1)
                reference.removeFirst();
        }
        QCOMPARE(reference.size(), w.undoStack->count() + 1);
        const QByteArray now = floorRecord(m_floor);
        if (now != reference.at(w.undoStack->index()))
            QFAIL(qPrintable(QStringLiteral("step %1: floor differs from its record").arg(step)));
        QVERIFY(deletedAreHidden(m_floor));
        // The loop never returns to the event loop, where deleteLater is normally honoured, so the
        // deferred deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Everything the history dropped is freed: with the history and the
    // garbage gone, no deleted element is left under the floor.
    w.undoStack->clear();
    w.emptyGarbage();
    for (int i = 0; i < 4; ++i)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QList<QGraphicsItem*> children = m_floor->childItems();
    for (QGraphicsItem* child : children)
        QVERIFY(!dynamic_cast<CTipiElementi*>(child)->deleted());
    // A child that is hidden without being marked deleted would pass the loop above but makes the
    // two counts differ.
    QCOMPARE(children.size(), live().size());
    removeTestFloor(m_w, m_floor);
}

VELTOCAD_TEST_MAIN(TestUndoHistory)
#include "tst_undohistory.moc"
