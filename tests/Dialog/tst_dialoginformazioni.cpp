// The drawing information dialog: what it counts for each kind, in all and
// on the floor shown, and how its two buttons step through the floors.
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "Dialog/dialoginformazioni.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

namespace {

using Riga = DialogInformazioni::Riga;
// Row, total, floor count: every row not listed must show 0 in both.
using Attesi = QList<QList<int>>;

// Tells counts() which drawing to build. The rows carry it as an int, a type QtTest columns
// already know, whereas the enum would have to be declared to Qt's type system.
enum Disegno { kMuroConAperture, kOggettoDiSegmenti, kLuceDirezionale, kSolaio, kSegmentoCancellato, kCono };

QTableWidget* tabella(DialogInformazioni& d)
{
    return d.findChild<QTableWidget*>(QStringLiteral("tableWidget"));
}

QPushButton* pulsante(DialogInformazioni& d, const char* name)
{
    return d.findChild<QPushButton*>(QString::fromLatin1(name));
}

// Needs an item in every cell asked for, the empty ones included: item() gives null where none was
// set, and that would be used here.
QString cella(DialogInformazioni& d, int row, int column)
{
    return tabella(d)->item(row, column)->text();
}

// Draws n parallel segments, 100 long and 10 apart, so none lies on another. Their pointers are
// not kept: the constructor receives the floor, and the tests see the segments through the
// dialog's counts.
void aggiungiSegmenti(CTipoLucRec* floor, MainWindow* w, int n)
{
    for (int i = 0; i < n; ++i)
        new CTipoSegRec(QLineF(0, 10.0 * i, 100, 10.0 * i), floor, w);
}

} // namespace

// Every test and data row gets a new window, because the totals cover the whole drawing and
// anything left by an earlier row would be counted too.
class TestDialogInformazioni : public QObject
{
    Q_OBJECT

    MainWindow* m_w = nullptr;

private slots:
    void init()
    {
        m_w = new MainWindow;
        // The floors a new window starts with are removed, so that the counts, the floor's name
        // and the state of the two buttons depend only on what the test adds.
        clearStartupFloors(m_w);
    }
    void cleanup()
    {
        delete m_w;
        m_w = nullptr;
    }

    void rowsAndColumns()
    {
        // The name is given before the dialog is built, as it becomes the heading of the second
        // column.
        addActiveTestFloor(m_w)->setNomeLuc(QStringLiteral("Terra"));
        DialogInformazioni d(m_w);
        QCOMPARE(d.windowTitle(), QStringLiteral("Informazioni"));
        QTableWidget* t = tabella(d);
        QCOMPARE(t->rowCount(), int(DialogInformazioni::kRighe));
        QCOMPARE(t->columnCount(), 2);
        const QStringList rows = {"Segmenti",
                                  "Cerchi e ellissi",
                                  "Archi",
                                  "Rettangoli",
                                  "Poligoni",
                                  "Testi",
                                  "Quote",
                                  "Punti",
                                  "Immagini",
                                  "Muri",
                                  "Porte",
                                  "Finestre",
                                  "Solai",
                                  "Tetti",
                                  "Parallelepipedi",
                                  "Piramidi",
                                  "Cilindri",
                                  "Coni",
                                  "Mesh",
                                  "Oggetti",
                                  "DWG-DXF",
                                  "Luci",
                                  "Nuvole Punti"};
        // Checks the order as well as the names, since the other tests reach the rows by their
        // Riga index. The loop runs over the list above, so a new row needs its name there at the
        // matching place.
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(t->verticalHeaderItem(row)->text(), rows.at(row));
        QCOMPARE(t->horizontalHeaderItem(0)->text(), QStringLiteral("Disegno"));
        QCOMPARE(t->horizontalHeaderItem(1)->text(), QStringLiteral("Terra"));
    }

    void counts_data()
    {
        QTest::addColumn<int>("disegno");
        QTest::addColumn<Attesi>("attesi");
        QTest::newRow("wall with two doors and a window")
            << int(kMuroConAperture)
            << Attesi{{Riga::kMuri, 1, 1}, {Riga::kPorte, 2, 2}, {Riga::kFinestre, 1, 1}};
        // The segments inside an object count in their own row besides the object itself: 1 object
        // and 3 segments, not one or the other.
        QTest::newRow("object of three segments")
            << int(kOggettoDiSegmenti) << Attesi{{Riga::kOggetti, 1, 1}, {Riga::kSegmenti, 3, 3}};
        // The light is put on the window's overlay layer and not on the floor, hence 1 in the
        // total and 0 in the floor column.
        QTest::newRow("directional light only in the total")
            << int(kLuceDirezionale) << Attesi{{Riga::kLuci, 1, 0}};
        QTest::newRow("slab under Solai") << int(kSolaio) << Attesi{{Riga::kSolai, 1, 1}};
        // An empty list means that all rows must show 0: the segment still exists but is marked as
        // deleted, and neither column may count it.
        QTest::newRow("deleted segment kept for undo") << int(kSegmentoCancellato) << Attesi{};
        QTest::newRow("cone under Coni") << int(kCono) << Attesi{{Riga::kConi, 1, 1}};
    }

    void counts()
    {
        QFETCH(int, disegno);
        QFETCH(Attesi, attesi);
        CTipoLucRec* floor = addActiveTestFloor(m_w);
        switch (disegno) {
        case kMuroConAperture: {
            CTipoMurRec* wall = addTestWall(floor, m_w, QLineF(0, 0, 1000, 0));
            const double starts[] = {100, 400, 700};
            // Paired by index with the starts above: door, window, door, which gives the 2 doors
            // and 1 window expected.
            const bool doors[] = {true, false, true};
            for (int i = 0; i < 3; ++i) {
                CTipoAperturaRec* opening = wall->addOpeningNew(starts[i], 90, m_w->defaultOpening());
                // An opening may be refused with null, so it is checked before use; a failure here
                // ends the row instead of crashing it.
                QVERIFY(opening);
                opening->setPortaSI(doors[i]);
            }
            break;
        }
        case kOggettoDiSegmenti: {
            // The object takes the place of the floor as the first owner passed to the segments
            // below, which nests them one level down: the count has to descend into it to find 3.
            auto* object = new CTipoObjRec(floor, m_w);
            for (int i = 0; i < 3; ++i)
                new CTipoSegRec(QLineF(0, 10.0 * i, 100, 10.0 * i), object, m_w);
            break;
        }
        case kLuceDirezionale: {
            auto* light = new CTipoLuceRec(kDirectionLight, m_w->overlayLayer);
            // This constructor is not given the window, unlike that of the segments, so the
            // document is set by a separate call; the slab needs the same.
            light->setMyDocument(m_w);
            break;
        }
        case kSolaio: {
            auto* slab = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 300, 200)), floor);
            slab->setMyDocument(m_w);
            // The type set here decides the row: the record counts as a slab under Solai.
            slab->setTipo3D(solaio);
            break;
        }
        case kSegmentoCancellato: {
            auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), floor, m_w);
            segment->setOnlyDeleted(true);
            break;
        }
        case kCono: {
            auto* circle = new CTipoEllisseRec(floor, m_w);
            // A circle with this type is a cone and moves to another row: Coni shows 1, and
            // "Cerchi e ellissi" must stay at 0 because the expected list does not name it.
            circle->setTipo3D(cono);
            break;
        }
        }

        // Built only after the drawing is complete, so that the counts it shows include everything
        // added above.
        DialogInformazioni d(m_w);
        // Starts with 0 and 0 for every row, then the listed ones are overwritten: {kLuci, 1, 0}
        // makes that row expect 1 in all and 0 on the floor. Something counted in a second row by
        // mistake is caught this way.
        QVector<QPair<int, int>> expected(DialogInformazioni::kRighe, {0, 0});
        for (const QList<int>& row : qAsConst(attesi))
            expected[row.at(0)] = {row.at(1), row.at(2)};
        for (int row = 0; row < DialogInformazioni::kRighe; ++row) {
            // The row's name is printed when a check fails. It is kept in a variable because
            // constData() points into it and must stay valid for both checks.
            const QByteArray where = tabella(d)->verticalHeaderItem(row)->text().toUtf8();
            QVERIFY2(cella(d, row, 0) == QString::number(expected.at(row).first), where.constData());
            QVERIFY2(cella(d, row, 1) == QString::number(expected.at(row).second), where.constData());
        }
    }

    void oneFloorDisablesBothButtons()
    {
        addActiveTestFloor(m_w);
        DialogInformazioni d(m_w);
        // With a single floor there is none before it and none after it.
        QVERIFY(!pulsante(d, "pushButton")->isEnabled());
        QVERIFY(!pulsante(d, "pushButton_2")->isEnabled());
    }

    void buttonsStepTheFloorColumn()
    {
        // Three floors of 1, 2 and 3 segments, the middle one active.
        for (int i = 1; i <= 3; ++i) {
            CTipoLucRec* floor = addActiveTestFloor(m_w);
            floor->setNomeLuc(QStringLiteral("Piano %1").arg(i));
            aggiungiSegmenti(floor, m_w, i);
        }
        // Floors are indexed from 0, so 1 is "Piano 2", the only one of the three with a neighbour
        // on both sides.
        m_w->pnAtt = 1;
        DialogInformazioni d(m_w);
        QPushButton* back = pulsante(d, "pushButton");
        QPushButton* next = pulsante(d, "pushButton_2");
        // The total must read 6, that is 1 + 2 + 3, at every step, while the second column, its
        // heading and the buttons follow the floor. A failed QCOMPARE leaves only this lambda, and
        // the test goes on with the next step.
        const auto shows = [&](int segments, const char* name, bool backOn, bool nextOn) {
            QCOMPARE(cella(d, Riga::kSegmenti, 0), QStringLiteral("6"));
            QCOMPARE(cella(d, Riga::kSegmenti, 1), QString::number(segments));
            QCOMPARE(tabella(d)->horizontalHeaderItem(1)->text(), QString::fromLatin1(name));
            QCOMPARE(back->isEnabled(), backOn);
            QCOMPARE(next->isEnabled(), nextOn);
        };
        shows(2, "Piano 2", true, true);
        QTest::mouseClick(back, Qt::LeftButton);
        // At the first floor the back button goes off and next stays on; the last floor below is
        // the mirror case, so the steps stop at both ends and do not wrap round.
        shows(1, "Piano 1", false, true);
        QTest::mouseClick(next, Qt::LeftButton);
        shows(2, "Piano 2", true, true);
        QTest::mouseClick(next, Qt::LeftButton);
        shows(3, "Piano 3", true, false);
        // The index counts from 0 like pnAtt: "Piano 3" is 2.
        QCOMPARE(d.indicePiano(), 2);
    }

    void activeFloorMissingLeavesTheFloorColumnEmpty()
    {
        aggiungiSegmenti(addActiveTestFloor(m_w), m_w, 2);
        addActiveTestFloor(m_w);
        // Only indexes 0 and 1 exist here, so the dialog has no floor to show; it must still open
        // and count.
        m_w->pnAtt = 5; // no floor of the list
        DialogInformazioni d(m_w);
        // -1 stands for no floor, and with it neither button has a place to step from, although
        // the drawing has two floors.
        QCOMPARE(d.indicePiano(), -1);
        QVERIFY(!pulsante(d, "pushButton")->isEnabled());
        QVERIFY(!pulsante(d, "pushButton_2")->isEnabled());
        // The total does not depend on the active floor: the 2 segments of the first one are still
        // counted.
        QCOMPARE(cella(d, Riga::kSegmenti, 0), QStringLiteral("2"));
        for (int row = 0; row < DialogInformazioni::kRighe; ++row)
            QVERIFY(cella(d, row, 1).isEmpty());
        // Without a floor to name, the heading falls back to the general word, and the cells above
        // are blank, which differs from a floor that holds 0 of a kind.
        QCOMPARE(tabella(d)->horizontalHeaderItem(1)->text(), QStringLiteral("Piano"));
    }

    void infoActionShowsTheDialog()
    {
        aggiungiSegmenti(addActiveTestFloor(m_w), m_w, 1);
        QString seen;
        // Must be in place before the trigger, which blocks while the modal dialog is open: the
        // callback reads the cell and then closes the dialog with accept(), or the test would wait
        // there. The text is copied to a variable that outlives the dialog.
        ModalWatch watch(DialogInformazioni::staticMetaObject, [&seen](QDialog* dialog) {
            seen = dialog->findChild<QTableWidget*>(QStringLiteral("tableWidget"))
                       ->item(Riga::kSegmenti, 1)
                       ->text();
            dialog->accept();
        });
        QCOMPARE(m_w->ui->actionInformazioni->shortcut(), QKeySequence(QStringLiteral("Ctrl+I")));
        QVERIFY(m_w->ui->actionInformazioni->isEnabled());
        m_w->ui->actionInformazioni->trigger();
        // Exactly one dialog of this class has to appear for one trigger; without this check a
        // dialog that never opened would only show as an empty text below.
        QCOMPARE(watch.shown(), 1);
        QCOMPARE(seen, QStringLiteral("1"));
    }
};

VELTOCAD_TEST_MAIN(TestDialogInformazioni)
#include "tst_dialoginformazioni.moc"
