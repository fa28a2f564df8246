// The floor chooser: the menu of the palette's floor button lists every
// floor with its number and name, checks the active one and shows by its
// icon whether a floor is on a print sheet or empty; a click on an entry
// makes that floor active.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

// Holds plain copies of an action's text and check mark, so the test can read them after the menu
// has closed.
struct Entry
{
    QString text;
    bool checked;
};

// Watches for the chooser's menu and, from its own event loop, notes its
// entries and clicks the one asked for (or closes it).
class MenuClicker : public QObject
{
public:
    explicit MenuClicker(QString choose)
        : m_choose(std::move(choose))
    {
        // The menu does not exist before the button is clicked, so the filter sits on the
        // application, which sees the events of every object in its thread.
        qApp->installEventFilter(this);
    }
    ~MenuClicker() override { qApp->removeEventFilter(this); }

    QList<Entry> entries;
    bool shown = false;

protected:
    // Returns false so that the menu still receives its own events. The flag limits the answer to
    // the first menu shown; a later Show event is ignored.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && event->type() == QEvent::Show && !shown) {
            shown = true;
            // The zero timer puts the answer off until the Show event has been handled and the
            // event loop runs again. With the menu as context object, the call is dropped if the
            // menu is destroyed first.
            QTimer::singleShot(0, menu, [this, menu] { answer(menu); });
        }
        return false;
    }

private:
    void answer(QMenu* menu)
    {
        QAction* chosen = nullptr;
        for (QAction* a : menu->actions()) {
            entries.append({a->text(), a->isChecked()});
            if (a->text() == m_choose)
                chosen = a;
        }
        // Clicks at the entry's place in the menu instead of calling trigger(), so the menu
        // handles the choice as it would a user's. If no entry has the text, the menu is closed,
        // as it would otherwise stay open and hold up the test.
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    }

    QString m_choose;
};

// Renders at the same 16 pixels that the test uses for the menu's icons, so the two images can be
// compared directly.
QImage iconImage(const QString& path)
{
    return QIcon(path).pixmap(16).toImage();
}

} // namespace

class TestFloorChooser : public QObject
{
    Q_OBJECT

private slots:
    void menuListsAndChooses();
    void floorWithOnlyDeletedElementsIsEmpty_data();
    void floorWithOnlyDeletedElementsIsEmpty();
    void indexOfAFloorNotInTheList();
};

void TestFloorChooser::menuListsAndChooses()
{
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    clearStartupFloors(&w);
    CTipoLucRec* terra = addActiveTestFloor(&w);
    terra->setNomeLuc(QStringLiteral("Terra"));
    addTestWall(terra, &w, QLineF(0, 0, 300, 0));
    CTipoLucRec* primo = addTestFloor(&w);
    primo->setNomeLuc(QStringLiteral("Primo"));
    // This floor has to be put in the window's list by hand; the menu is later expected to hold
    // two entries.
    w.mainHdl.append(primo);
    w.pnAtt = 0;
    // A local object declared after the window, so it is destroyed first. It must be taken out of
    // layoutList before the function ends, or the window would be left with a dangling pointer.
    TipoLayout sheet;
    auto* placed = new TipoLayoutPiano(&sheet);
    placed->piano = primo;
    sheet.layoutPiano.append(placed);
    w.layoutList.append(&sheet);

    {
        MenuClicker clicker(QStringLiteral("2-Primo"));
        QTest::mouseClick(w.ui->toolButton_piani, Qt::LeftButton);
        QVERIFY(clicker.shown);
        QCOMPARE(clicker.entries.size(), 2);
        QCOMPARE(clicker.entries[0].text, QStringLiteral("1-Terra"));
        QVERIFY(clicker.entries[0].checked);
        QCOMPARE(clicker.entries[1].text, QStringLiteral("2-Primo"));
        QVERIFY(!clicker.entries[1].checked);
    }
    // The entry numbers start at 1 and pnAtt at 0: choosing "2-Primo" gives index 1, while the
    // button shows 2.
    QCOMPARE(w.pnAtt, 1);
    QCOMPARE(w.ui->toolButton_pnAtt->text(), QStringLiteral("2"));
    QCOMPARE(w.ui->toolButton_pnAtt->toolTip(), QStringLiteral("Primo"));
    QCOMPARE(w.currentLayerLabel->text(), QStringLiteral("Primo"));
    w.layoutList.removeAll(&sheet);
}

void TestFloorChooser::floorWithOnlyDeletedElementsIsEmpty_data()
{
    // A sheet removed in the sheets dialog still places its floors until
    // the document is saved.
    QTest::addColumn<bool>("sheetDeleted");
    // Both rows expect the same three icons, since a sheet marked deleted still counts as one that
    // places the floor.
    QTest::newRow("live sheet") << false;
    QTest::newRow("deleted sheet") << true;
}

void TestFloorChooser::floorWithOnlyDeletedElementsIsEmpty()
{
    QFETCH(bool, sheetDeleted);
    // The icons the entries carry: print sheet over emptiness, then
    // emptiness, then the asterisk.
    MainWindow w;
    clearStartupFloors(&w);
    CTipoLucRec* a = addActiveTestFloor(&w);
    a->setNomeLuc(QStringLiteral("Terra"));
    addTestWall(a, &w, QLineF(0, 0, 300, 0));
    CTipoLucRec* b = addActiveTestFloor(&w);
    b->setNomeLuc(QStringLiteral("Primo"));
    CTipoLucRec* c = addActiveTestFloor(&w);
    c->setNomeLuc(QStringLiteral("Secondo"));
    CTipoMurRec* gone = addTestWall(c, &w, QLineF(0, 0, 300, 0));
    // The wall object still exists and is just marked, so a floor that merely counted its children
    // would not look empty.
    gone->setDeleted(true);
    w.pnAtt = 0;
    TipoLayout sheet;
    auto* placed = new TipoLayoutPiano(&sheet);
    // This floor has no elements either, so it shows that the print sheet icon wins over the one
    // for an empty floor.
    placed->piano = b;
    sheet.layoutPiano.append(placed);
    sheet.deleted = sheetDeleted;
    w.layoutList.append(&sheet);

    QList<QImage> shown;
    {
        struct Grab : QObject
        {
            QList<QImage>* out;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (auto* menu = qobject_cast<QMenu*>(o); menu && e->type() == QEvent::Show) {
                    // The icons are copied before the menu closes, while its actions are sure to
                    // exist. Closing it lets the click handler called below return.
                    QTimer::singleShot(0, menu, [this, menu] {
                        for (QAction* a : menu->actions())
                            out->append(a->icon().pixmap(16).toImage());
                        menu->close();
                    });
                }
                return false;
            }
        } grab;
        grab.out = &shown;
        qApp->installEventFilter(&grab);
        w.on_toolButton_piani_clicked();
        qApp->removeEventFilter(&grab);
    }
    QCOMPARE(shown.size(), 3);
    QCOMPARE(shown[0], iconImage(QStringLiteral(":/icons/actions/asterisk.svg")));
    QCOMPARE(shown[1], iconImage(QStringLiteral(":/icons/actions/stampa.svg")));
    QCOMPARE(shown[2], iconImage(QStringLiteral(":/icons/actions/pianovuoto.svg")));
    // Closing the menu without a choice must leave the active floor as it was.
    QCOMPARE(w.pnAtt, 0);
    w.layoutList.removeAll(&sheet);
}

void TestFloorChooser::indexOfAFloorNotInTheList()
{
    MainWindow w;
    CTipoLucRec* inList = addActiveTestFloor(&w);
    CTipoLucRec outside;
    // The startup floors are left in place here, so the expected index is that of the last entry
    // and not simply 0.
    QCOMPARE(w.indexLayer(inList), w.mainHdl.size() - 1);
    QCOMPARE(w.indexLayer(&outside), -1);
    QCOMPARE(w.indexLayer(nullptr), -1);
}

QTEST_MAIN(TestFloorChooser)
#include "tst_floorchooser.moc"
