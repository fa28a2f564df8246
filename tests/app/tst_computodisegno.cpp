// The bill of quantities and the lighting ratio of a floor drawn in the main
// window with the pointer: walls with a door and a window, a polygon and a
// slab, reported from the menu entries.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "quantities/windowcomputo.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// Collects the floor's direct children of type T in child order. Elements marked as deleted are
// left out, since they can remain children of the floor.
template <typename T>
QList<T*> onFloor(CTipoLucRec* floor)
{
    QList<T*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        if (auto* e = qgraphicsitem_cast<T*>(child); e && !e->deleted())
            out.append(e);
    }
    return out;
}

// Type, code and quantity of each element line of the export text.
QStringList elementLines(const WindowComputo& w)
{
    // Turns a row of the export into a short text that is easy to compare, such as
    // "Muro:M1=120000.0". A row counts when it has eight tab-separated fields and is not the
    // heading, which starts with "Tipo"; field 0 is the type, 1 the code and 6 the quantity.
    QStringList out;
    for (const QString& line : w.testoTab().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList c = line.split(QLatin1Char('\t'));
        if (c.size() == 8 && c.at(0) != QLatin1String("Tipo"))
            out << c.at(0) + QLatin1Char(':') + c.at(1) + QLatin1Char('=') + c.at(6).trimmed();
    }
    return out;
}

} // namespace

class TestComputoDisegno : public QObject
{
    Q_OBJECT

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;

    // Presses a tool button found by its object name. If there is none, QVERIFY2 records the
    // failure with that name and returns from this helper, before the null pointer is used; the
    // calling test goes on.
    void tool(const char* name)
    {
        auto* button = m_w->findChild<QToolButton*>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void click(QPointF p)
    {
        viewPressAt(m_w, p);
        viewReleaseAt(m_w, p);
    }

    // Draws one polygon: each point is a click and Return ends the outline, so the first point
    // need not be clicked again.
    void outline(const QList<QPointF>& points)
    {
        tool("toolButton_Poligoni");
        quietDrawingWindow(*m_w);
        for (QPointF p : points)
            click(p);
        QTest::keyClick(m_w->view()->viewport(), Qt::Key_Return);
    }

private slots:
    void initTestCase() { QVERIFY(showQuietWindow(*m_fixture.window())); }

    void init()
    {
        m_floor = m_fixture.begin();
        m_floor->setNomeLuc(QStringLiteral("Rialzato"));
        m_w = m_fixture.window();
        quietDrawingWindow(*m_w);
        m_w->modoOperativoPoligoni = modoPoligono;
        // Entry 0 is blank, so setCategoria(1) and setInsieme(1) in the test pick "Murature" and
        // "Soggiorno".
        m_w->listaCategorie = {QString(), QStringLiteral("Murature")};
        m_w->listaInsieme = {QString(), QStringLiteral("Soggiorno")};
        // Fixes the number format and the decimal point, because the expected texts, such as
        // 20000.0, are compared character by character.
        for (MyFormatter* f : {m_w->FormatLunghezza(), m_w->FormatArea(), m_w->FormatVolume()}) {
            f->setFormattazione(1, 1, 0);
            f->separatoreDecimale = QLatin1Char('.');
        }
        m_w->gPOF.applicaComputoA = kSoloPianoAttivo;
        m_w->gPOF.soloSubTotali = false;
        m_w->gPOF.compattaObjCmp = false;
        // Both openings are larger than this, 90 x 210 = 18900 and 120 x 150 = 18000, and both are
        // expected as deductions from the wall.
        m_w->gPOF.limite_apertura_vuotoxpieno = 15000;
    }

    void cleanup()
    {
        // The main window outlives the test, so its report windows are removed here and the next
        // test opens new ones.
        delete m_w->computoWin;
        delete m_w->raiWin;
        // Sent straight to the scene, so the keys arrive whichever widget has the focus. The mode
        // is set back before the fixture ends the floor.
        for (int i = 0; i < 2; ++i) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(m_w->scene(), &esc);
        }
        m_w->scene()->sceneMode = kSelectObject;
        m_fixture.end();
    }

    void reportsOfADrawnFloor()
    {
        tool("toolButton_Muri");
        viewDragPath(m_w, {QPointF(100, 300), QPointF(500, 300)});
        const QList<CTipoMurRec*> walls = onFloor<CTipoMurRec>(m_floor);
        QCOMPARE(walls.size(), 1);
        CTipoMurRec* wall = walls.first();
        tool("toolButton_Aperture");
        QComboBox* kind = m_w->ui->comboBox_porta_fin;
        // The door is drawn with the combo at its first entry and the window after one step, so
        // the starting entry is settled first.
        if (kind->currentIndex() != 0) {
            kind->setFocus();
            comboStep(kind, false);
        }
        // Both openings are dragged along y = 300, the line of the wall, which is what puts them
        // in the wall's own list.
        viewDragPath(m_w, {QPointF(150, 300), QPointF(240, 300)});
        kind->setFocus();
        comboStep(kind, true);
        viewDragPath(m_w, {QPointF(300, 300), QPointF(420, 300)});
        const QVector<CTipoAperturaRec*> openings = wall->getListOpening();
        QCOMPARE(openings.size(), 2);
        outline({QPointF(100, 400), QPointF(300, 400), QPointF(300, 500), QPointF(100, 500)});
        outline({QPointF(350, 400), QPointF(550, 400), QPointF(550, 500), QPointF(350, 500)});
        const QList<CTipoSolSpezRec*> polygons = onFloor<CTipoSolSpezRec>(m_floor);
        QCOMPARE(polygons.size(), 2);

        // What the BIM page and the element pages would set.
        wall->setAltezP(300, 300);
        wall->setTipoDiComputazione(kUnaSuperficie);
        wall->setCodice(QStringLiteral("M1"));
        wall->setCategoria(1);
        // Told apart by width, 90 against 120, so the order of the wall's list does not matter.
        CTipoAperturaRec* door = openings.at(0)->larghezza() < 100 ? openings.at(0) : openings.at(1);
        CTipoAperturaRec* window = door == openings.at(0) ? openings.at(1) : openings.at(0);
        QCOMPARE(door->larghezza(), 90.0);
        QCOMPARE(window->larghezza(), 120.0);
        door->setAltezza(210);
        window->setAltezza(150);
        door->setCodice(QStringLiteral("P1"));
        window->setCodice(QStringLiteral("F1"));
        door->setTipoDiComputazione(kNumero);
        window->setTipoDiComputazione(kNumero);
        // The window and the room share this set while the door stays out of it, so the lighting
        // ratio below counts the window alone.
        window->setInsieme(1);
        CTipoSolSpezRec* room = polygons.at(0);
        room->setTipoDiComputazione(kSupImpronta);
        room->setCodice(QStringLiteral("PAV"));
        room->setInsieme(1);
        CTipoSolSpezRec* slab = polygons.at(1);
        // Drawn like the room, but this makes it a "Solaio" row instead of a "Poligono" one.
        slab->setTipo3D(solaio);
        slab->setTipoDiComputazione(kUnaSuperficie);
        slab->setCodice(QStringLiteral("SOL"));

        clickInMenu(m_w->ui->actionGenera_computoi);
        QVERIFY(m_w->computoWin);
        // Opening the window computes nothing yet; the button pressed next fills the report.
        QVERIFY(m_w->computoWin->report()->document()->isEmpty());
        QTest::mouseClick(m_w->computoWin->findChild<QToolButton*>(QStringLiteral("toolButton")),
                          Qt::LeftButton);
        // The polygons are 200 x 100 = 20000 and the wall is 400 long and 300 high, 120000. Each
        // opening appears twice: as a negative row under "Muro" and as one piece under "Apertura".
        QCOMPARE(elementLines(*m_w->computoWin),
                 (QStringList{"Poligono:PAV=20000.0", "Solaio:SOL=20000.0", "Muro:M1=120000.0",
                              "Muro:P1=-18900.0", "Muro:F1=-18000.0", "Apertura:P1=1", "Apertura:F1=1"}));
        const QString report = m_w->computoWin->report()->document()->toPlainText();
        QVERIFY(report.contains(QStringLiteral("\nPiano: Rialzato\n")));
        // The subtotal nets the wall: 120000 - 18900 - 18000 = 83100.
        QVERIFY(report.contains(QRegularExpression(QStringLiteral("Murature +Una Sup\\. +: 83100\\.0"))));

        clickInMenu(m_w->ui->actionVerifica_RAI);
        QVERIFY(m_w->raiWin);
        // Here the report is filled on opening. The floor of 20000 reads 2.00 and the window of
        // 18000 reads 1.80, so the ratio is 1.80 / 2.00 = 0.900. value(3) gives an empty string if
        // the report is too short, so the comparison fails without a crash.
        QCOMPARE(m_w->raiWin->report()->document()->toPlainText().split(QLatin1Char('\n')).value(3),
                 QStringLiteral("Soggiorno                       2.00            1.80      0.900     OK"));
        QVERIFY(m_w->raiWin->testoTab().contains(QStringLiteral("Soggiorno\t2.00\t1.80\t0.900\tOK\r\n")));
    }
};

VELTOCAD_TEST_MAIN(TestComputoDisegno)
#include "tst_computodisegno.moc"
