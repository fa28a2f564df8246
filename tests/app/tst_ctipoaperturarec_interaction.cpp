// A door or window on the plan: its labels, its grips, its slide along the
// wall under the pointer, the grip edits as undo steps, its clipboard entry
// and its page of the panel.
#include "elements/ctipoaperturarec.h"

#include <QBuffer>
#include <QPainter>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/recthandle.h"
#include "io/cserialize.h"
#include "modalanswer.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"
#include "ui_mainwindow.h"

// Test data columns travel by metatype, so a list type has to be declared before addColumn and
// QFETCH can carry it. The drag cases use both lists.
Q_DECLARE_METATYPE(QList<double>)
Q_DECLARE_METATYPE(QList<int>)

namespace {

// Finds the grip with the given index among the owner's direct children. The result is null when
// there is no such grip, and the cases use it unchecked, so the opening must have got its grips
// first, as addOpening sees to.
RectHandle* grip(QGraphicsItem* owner, int index)
{
    for (QGraphicsItem* child : owner->childItems()) {
        auto* g = qgraphicsitem_cast<RectHandle*>(child);
        if (g && g->index() == index)
            return g;
    }
    return nullptr;
}

// Makes number texts comparable whatever decimal sign the formatter writes: "91,35" and " 91.35"
// both become "91.35". A comma used to group thousands would turn into a point as well, so both
// sides of a comparison of large numbers have to pass through here.
QString plain(QString text)
{
    return text.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
}

} // namespace

// QtTest runs the private slots by name: a slot ending in _data fills the rows for the slot of the
// same name, and init and cleanup go round every row, not just every case. Each row therefore
// starts with a fresh floor but on the same window.
class TestOpeningInteraction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void roundedText_data();
    void roundedText();
    void labelsTakeTheDimensionFont();
    void labelsTurn_data();
    void labelsTurn();
    void labelTexts_data();
    void labelTexts();
    void gripsStandOnTheOpening();
    void selectedOpeningShowsItsBand();
    void boundsHoldTheBand_data();
    void boundsHoldTheBand();
    void slidePastTheWallStart();
    void selectedOpeningsSlideTogether();
    void dragKeepsToTheWall_data();
    void dragKeepsToTheWall();
    void dragThatDoesNotFitIsRefused();
    void gripResizeIsOneStep();
    void gripResizeRefused_data();
    void gripResizeRefused();
    void flipGripIsOneStep();
    void clipboardEntryStartsWithItsType();
    void olderRecordGetsFourLabels();
    void clipboardRoundTrip();
    void panelShowsSelectionOrDefault();
    void measureAsText_data();
    void measureAsText();
    void propertiesThroughTheDefault();

private:
    CTipoMurRec* makeWall(QLineF axis);
    CTipoAperturaRec* addOpening(CTipoMurRec* wall, double dist, double width);
    void press(QPointF p);
    void moveTo(QPointF p);
    void release(QPointF p);

    // One window serves all the cases. Formats, fonts, label switches and the default opening live
    // on it and outlast a case, so a case that changes them has to put them back.
    MainWindow* m_w = nullptr;
    // The floor of the running row, made in init and removed in cleanup; walls and openings are
    // built on it.
    CTipoLucRec* m_floor = nullptr;
};

// A failure here makes QtTest skip every case, so none of them has to check the window again.
void TestOpeningInteraction::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
}

void TestOpeningInteraction::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->ui->toolButton_Aperture->setChecked(true);
    m_w->view()->centerOn(150, 0);
    // Several cases expect the count of undo steps to be exactly 1 or 0 at their end, which only
    // holds when nothing is left from setting up the floor.
    m_w->undoStack->clear();
}

void TestOpeningInteraction::cleanup()
{
    // The steps go before the floor does. They refer to openings on it, since undoing a resize
    // brings back the very same object, and no step may outlive the items it would restore.
    m_w->undoStack->clear();
    m_w->scene()->clearSelection();
    m_w->m_list_currentSelection.clear();
    removeTestFloor(m_w, m_floor);
    m_w->selezionaTutto = false;
    m_w->modoDisegno = true;
    m_w->ui->toolButton_Aperture->setChecked(false);
}

// Builds a wall on the current floor, so that it goes with the floor at the end of the row. The
// direction of the axis matters: the distances given to addOpening count from its first point.
CTipoMurRec* TestOpeningInteraction::makeWall(QLineF axis)
{
    CTipoMurRec* wall = addTestWall(m_floor, m_w, axis);
    wall->setSelectableMovable();
    wall->CalcolaOffsetEstremi();
    return wall;
}

// Takes the attributes that are not passed in from the window's default opening, so a case that
// alters the default alters every opening made after it. The grips are added last, once the wall
// has brought the opening up to date; without them grip() finds nothing and no resize can start.
CTipoAperturaRec* TestOpeningInteraction::addOpening(CTipoMurRec* wall, double dist, double width)
{
    CTipoAperturaRec* opening = wall->addOpeningNew(dist, width, m_w->defaultOpening());
    wall->updateOpening();
    opening->addHandles();
    return opening;
}

// Points are given in scene coordinates, here as in moveTo and release. A drag is the three in
// that order, and its shift is counted from the point of the press.
void TestOpeningInteraction::press(QPointF p)
{
    viewPressAt(m_w, p);
}

void TestOpeningInteraction::moveTo(QPointF p)
{
    viewDragTo(m_w, p);
}

void TestOpeningInteraction::release(QPointF p)
{
    viewReleaseAt(m_w, p);
}

// Rounding works on the last shown decimal. With two decimals, to 5 means the nearest 0.05, so
// 91.37 gives 91.35 and 91.38 gives 91.40. To 10 means the nearest 0.1 and also drops the last
// digit, so 91.37 gives 91.4 and not 91.40.
void TestOpeningInteraction::roundedText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("factor");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("rounding");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << 91.37 << 1.0 << 2 << int(kArrNessuno) << "91.37";
    QTest::newRow("to 5") << 91.37 << 1.0 << 2 << int(kArr5) << "91.35";
    QTest::newRow("to 5, up") << 91.38 << 1.0 << 2 << int(kArr5) << "91.40";
    QTest::newRow("to 10") << 91.37 << 1.0 << 2 << int(kArr10) << "91.4";
    QTest::newRow("to 10, down") << 91.34 << 1.0 << 2 << int(kArr10) << "91.3";
    // With one decimal, to 10 rounds to whole units and drops the only decimal: 12.55 becomes 13.
    QTest::newRow("to 10, one decimal") << 12.55 << 1.0 << 1 << int(kArr10) << "13";
    // The factor is applied before the rounding: 85 becomes 0.85, which is already a multiple of
    // 0.05. Rounding 85 first would not test the order of size the user sees.
    QTest::newRow("sill in metres") << 85.0 << kcm2m << 2 << int(kArr5) << "0.85";
    // Without decimals the steps are 5 and 10 whole units: 87 goes to 85 here and to 90 in the
    // next row, where there is no decimal left to drop.
    QTest::newRow("no decimals to 5") << 87.0 << 1.0 << 0 << int(kArr5) << "85";
    QTest::newRow("no decimals to 10") << 87.0 << 1.0 << 0 << int(kArr10) << "90";
    // A rounding kind that matches none of the known ones leaves the value as it is, as with no
    // rounding.
    QTest::newRow("kind out of range") << 91.37 << 1.0 << 2 << 7 << "91.37";
}

// The same value goes in as width, height and sill, so one expected text serves all three labels.
// Labels take their format and rounding when they are filled, so all settings are made before
// addLabels.
void TestOpeningInteraction::roundedText()
{
    QFETCH(double, value);
    QFETCH(double, factor);
    QFETCH(int, decimals);
    QFETCH(int, rounding);
    QFETCH(QString, text);
    // Width, height and sill all follow the default dimension's rounding.
    m_w->gPOF.hlFinVis = true;
    m_w->gPOE.dsPorFinVis = true;
    m_w->setFormatLunghezza(MyFormatter(factor, decimals, 0));
    CTipoQuoteRec* def = m_w->defaultDimension();
    const int keptRounding = def->arrotondamento();
    def->setArrotondamento(rounding);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* opening = addOpening(wall, 100, value);
    // The third label shows the sill only for a window. For a door it shows another value, as the
    // rows of labelTexts tell (85 against 5).
    opening->setPortaSI(false);
    opening->setAltezza(value);
    opening->setDavanzale(value);
    opening->addLabels();
    const QStringList shown{plain(opening->etichetta(0)->toPlainText()),
                            plain(opening->etichetta(1)->toPlainText()),
                            plain(opening->etichetta(2)->toPlainText())};
    // The texts are already collected, and the shared settings go back before the comparison: a
    // failing QCOMPARE leaves the function at once and would hand the altered rounding and format
    // to the next row.
    def->setArrotondamento(keptRounding);
    m_w->gPOF = tipoPOF();
    m_w->gPOE.dsPorFinVis = false;
    m_w->setFormatLunghezza(MyFormatter());
    QCOMPARE(shown, QStringList({text, text, text}));
}

// Checks the font at two moments: when the labels are made, and when updateLabels runs on labels
// that exist. The fonts are copied out first, so that the default dimension has its own font back
// before anything can fail.
void TestOpeningInteraction::labelsTakeTheDimensionFont()
{
    m_w->gPOF.hlFinVis = true;
    CTipoQuoteRec* def = m_w->defaultDimension();
    const QFont kept = def->font();
    QFont font(QStringLiteral("Courier"), 23);
    font.setItalic(true);
    def->setFont(font);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* opening = addOpening(wall, 100, 90);
    opening->addLabels();
    const QFont added = opening->etichetta(0)->font();
    // A later change of the dimensions' font reaches the labels on refresh.
    QFont other(QStringLiteral("Times"), 7);
    def->setFont(other);
    opening->updateLabels();
    const QFont updated = opening->etichetta(1)->font();
    def->setFont(kept);
    m_w->gPOF = tipoPOF();
    QCOMPARE(added, font);
    QCOMPARE(updated, other);
}

// The row names speak of 270 less the angle: 191 gives 79 and 11 gives 259. Labels turn strictly
// between these two, so both bounds stay unturned while 12, which gives 258, turns. Swapped sides
// add half a turn: angle 0 gives 270 and stays, but with the sides swapped it comes to 90 and
// turns.
void TestOpeningInteraction::labelsTurn_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("biPF");
    QTest::addColumn<bool>("turned");
    QTest::newRow("along x") << 0.0 << false << false;
    QTest::newRow("against x") << 180.0 << false << true;
    QTest::newRow("along x, swapped sides") << 0.0 << true << true;
    QTest::newRow("at 79") << 191.0 << false << false;
    QTest::newRow("at 259") << 11.0 << false << false;
    QTest::newRow("just inside 259") << 12.0 << false << true;
}

void TestOpeningInteraction::labelsTurn()
{
    QFETCH(double, angle);
    QFETCH(bool, biPF);
    QTEST(CTipoAperturaRec::etichetteRuotate(angle, biPF), "turned");
}

void TestOpeningInteraction::labelTexts_data()
{
    QTest::addColumn<bool>("door");
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<QStringList>("texts"); // slots 0 to 3
    // Only holds the fourth place. The area text depends on the window's area format, so the case
    // works it out itself and puts it in.
    const QString area = QStringLiteral("AREA");
    QTest::newRow("window") << false << QLineF(0, 0, 400, 0) << QStringList({"90", "145", "85", area});
    // On a wall drawn the other way the labels turn, and width and height change places: slot 0
    // shows the height 145 and slot 1 the width 90. Slots 2 and 3 do not change.
    QTest::newRow("window, turned") << false << QLineF(400, 0, 0, 0)
                                    << QStringList({"145", "90", "85", area});
    QTest::newRow("door") << true << QLineF(0, 0, 400, 0) << QStringList({"90", "210", "5", area});
}

void TestOpeningInteraction::labelTexts()
{
    QFETCH(bool, door);
    QFETCH(QLineF, axis);
    QFETCH(QStringList, texts);
    m_w->gPOF.hlFinVis = m_w->gPOF.hlPorVis = true;
    m_w->gPOE.dsPorFinVis = true;
    // This is the window's own formatter and not a copy, so the new format holds for every length
    // text until the end of the case sets a fresh one.
    MyFormatter* length = m_w->FormatLunghezza();
    length->setFormattazione(1, 0, 0);
    CTipoMurRec* wall = makeWall(axis);
    CTipoAperturaRec* opening = addOpening(wall, 100, 90);
    opening->setPortaSI(door);
    opening->setAltezza(door ? 210 : 145);
    opening->addLabels();
    // Width times height, through the area format: 90 by 145 is 13050 for the window, 90 by 210 is
    // 18900 for the door.
    texts.replace(3, m_w->FormatArea()->formatReal(90 * opening->getAltezza()));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(plain(opening->etichetta(i)->toPlainText()), plain(texts.at(i)));
    m_w->gPOF.hlFinVis = m_w->gPOF.hlPorVis = false;
    m_w->gPOE.dsPorFinVis = false;
    // Turned off, new labels stay empty.
    opening->addLabels();
    for (int i = 0; i < 4; ++i)
        QVERIFY(opening->etichetta(i)->toPlainText().isEmpty());
    m_w->gPOF = tipoPOF();
    m_w->setFormatLunghezza(MyFormatter());
}

// Grips 0 and 1 stand on the two ends of the axis, 50 and 50 + 90 = 140. Grip 2, which swaps the
// sides, stands on one end of the middle line and goes to the other end when the sides are
// swapped.
void TestOpeningInteraction::gripsStandOnTheOpening()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* opening = addOpening(wall, 50, 90);
    QCOMPARE(grip(opening, 0)->scenePos(), QPointF(50, 0));
    QCOMPARE(grip(opening, 1)->scenePos(), QPointF(140, 0));
    // Compared in the opening's own coordinates, because the grip is its child and getMiddleLine
    // answers in the same system. The two before are compared in the scene.
    QCOMPARE(grip(opening, 2)->pos(), opening->getMiddleLine().p2());
    QCOMPARE(grip(opening, 2)->zValue(), 1e4);
    opening->setBiPF(true);
    // The grips are placed by updateHandles, so it follows the change of sides before the position
    // is read.
    opening->updateHandles();
    QCOMPARE(grip(opening, 2)->pos(), opening->getMiddleLine().p1());
}

void TestOpeningInteraction::selectedOpeningShowsItsBand()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* opening = addOpening(wall, 100, 90);
    // Draws 60 by 60 scene units on as many pixels, with the scene point (115, -30) at the top
    // left. Pixel (30, 40) is thus the scene point (145, 10), beside the middle of the opening,
    // and pixel (30, 55) is (145, 25), beyond the band. Changing either rectangle moves both
    // probes.
    const auto shot = [this]() {
        QImage image(60, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_w->scene()->render(&painter, QRectF(0, 0, 60, 60), QRectF(115, -30, 60, 60));
        return image;
    };
    const QImage plainShot = shot();
    opening->setSelected(true);
    const QImage selected = shot();
    // Inside the wall's band beside the opening's line, not on it.
    QVERIFY(plainShot.pixel(30, 40) != selected.pixel(30, 40));
    QCOMPARE(plainShot.pixel(30, 55), selected.pixel(30, 55));
    // While it is traced the opening rings its ends; nothing breaks either
    // with the position overlay on.
    opening->setIsTracing(true);
    m_w->m_mostraPos = true;
    const QImage traced = shot();
    m_w->m_mostraPos = false;
    opening->setIsTracing(false);
    QVERIFY(traced != selected);
    // A grip answers with the end opposite its own, the one that stays put while it is dragged:
    // grip 0 stands at 100 and gives 190, grip 1 the reverse.
    QCOMPARE(grip(opening, 0)->getParentPoint(), QPointF(190, 0));
    QCOMPARE(grip(opening, 1)->getParentPoint(), QPointF(100, 0));
}

void TestOpeningInteraction::boundsHoldTheBand_data()
{
    QTest::addColumn<QLineF>("axis");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("door");
    QTest::addColumn<int>("jambs");
    QTest::addColumn<bool>("autoJambs");
    QTest::addColumn<double>("pen");
    const QLineF straight(0, 0, 400, 0);
    const QLineF slanted = QLineF::fromPolar(400, 30);
    QTest::newRow("window") << straight << 90.0 << false << int(CTipoAperturaRec::kPFnoMazzette) << true
                            << 1.0;
    QTest::newRow("door") << straight << 90.0 << true << int(CTipoAperturaRec::kPFnoMazzette) << true << 1.0;
    QTest::newRow("slanted wall") << slanted << 90.0 << true << int(CTipoAperturaRec::kPFnoMazzette) << true
                                  << 1.0;
    QTest::newRow("square jambs, auto")
        << slanted << 90.0 << false << int(CTipoAperturaRec::kPFMazzRette) << true << 1.0;
    QTest::newRow("square jambs, sized")
        << slanted << 90.0 << false << int(CTipoAperturaRec::kPFMazzRette) << false << 1.0;
    QTest::newRow("slanted jambs") << slanted << 90.0 << true << int(CTipoAperturaRec::kPFMazzObliq) << true
                                   << 2.0;
    QTest::newRow("niche") << straight << 90.0 << false << int(CTipoAperturaRec::kPFNicchiaObliq) << false
                           << 1.0;
    // The opening is made 1 wide and its line is then shrunk to a point, so this row tests a line
    // without length and not an opening made with width zero.
    QTest::newRow("no width") << slanted << 0.0 << false << int(CTipoAperturaRec::kPFnoMazzette) << true
                              << 1.0;
    // With a pen of width zero QGraphicsLineItem takes its bounds from the bare line and does not
    // ask for the shape, so this row goes another way through the toolkit than the others.
    QTest::newRow("no pen") << slanted << 90.0 << true << int(CTipoAperturaRec::kPFnoMazzette) << true << 0.0;
}

// The bounds are those the toolkit gives a line item, from the opening's own
// pick band, widened alike on every side.
void TestOpeningInteraction::boundsHoldTheBand()
{
    QFETCH(QLineF, axis);
    QFETCH(double, width);
    QFETCH(bool, door);
    QFETCH(int, jambs);
    QFETCH(bool, autoJambs);
    QFETCH(double, pen);
    CTipoMurRec* wall = makeWall(axis);
    CTipoAperturaRec* opening = addOpening(wall, 100, std::max(width, 1.0));
    opening->setPortaSI(door);
    opening->setTipoPF(jambs);
    opening->setDimAutoPF(autoJambs);
    // The two sides get different sizes, 7 and 3 against 8 and 4, so the outline is not the same
    // at both ends.
    for (int side = 0; side < 2; ++side) {
        opening->setDimMazzPF(side, 7 + side);
        opening->setAmpMazzPF(side, 3 + side);
    }
    if (width == 0)
        opening->setLine(QLineF(opening->line().p1(), opening->line().p1()));
    QPen p = opening->pen();
    p.setWidthF(pen);
    opening->setPen(p);
    // The qualified call passes by the opening's own override and gives the toolkit's answer. That
    // one still asks the virtual shape(), so with a pen it rests on the opening's pick band.
    QRectF toolkit = opening->QGraphicsLineItem::boundingRect();
    const QLineF middle = opening->getMiddleLine();
    // The middle line may reach beyond that box, so it is taken in too. It can run in either
    // direction, and a rectangle of negative size would spoil the union, hence normalized.
    toolkit |= QRectF(middle.p1(), middle.p2()).normalized();
    const QRectF bounds = opening->boundingRect();
    // The margin is not a fixed number here. It is read off the left side, has to be positive, and
    // the other three sides must then show the same one.
    const qreal margin = toolkit.left() - bounds.left();
    QVERIFY(margin > 0);
    // The tolerance grows with the size of the box, as rounding errors do: for a box of 90 by 20
    // it is about 1.1e-7.
    const qreal e = 1e-9 * (1 + toolkit.width() + toolkit.height());
    QVERIFY(std::abs(toolkit.top() - bounds.top() - margin) < e);
    QVERIFY(std::abs(bounds.right() - toolkit.right() - margin) < e);
    QVERIFY(std::abs(bounds.bottom() - toolkit.bottom() - margin) < e);
    // With a pen, the band lies within. (With none, the toolkit's bounds
    // are the line's.)
    const QRectF band = opening->shape().controlPointRect();
    if (pen > 0)
        QVERIFY(bounds.left() <= band.left() && band.right() <= bounds.right() && bounds.top() <= band.top()
                && band.bottom() <= bounds.bottom());
}

// The opening stands from 100 to 190 and is pressed at its middle, 145. With the pointer at 20 the
// shift is -125 and the start would fall at -25, so it is held at 0. During the drag the limit
// line shows that place, from 0 to 90, and the release puts the opening there. The pointer runs 2
// beside the axis, which must not move the opening off it.
void TestOpeningInteraction::slidePastTheWallStart()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* opening = addOpening(wall, 100, 90);
    press(QPointF(145, 2));
    QVERIFY(opening->isSelected());
    QVERIFY(opening->isTracing());
    moveTo(QPointF(45, 2));
    moveTo(QPointF(25, 2));
    moveTo(QPointF(20, 2));
    QVERIFY(opening->oltreLimite());
    QVERIFY(QLineF(opening->lineaLimite().p1(), QPointF(0, 0)).length() < 1e-6);
    QVERIFY(QLineF(opening->lineaLimite().p2(), QPointF(90, 0)).length() < 1e-6);
    release(QPointF(20, 2));
    QVERIFY(!opening->oltreLimite());
    QVERIFY(!opening->isTracing());
    QVERIFY(qAbs(opening->dist_abs_extr_1()) < 1e-6);
    QVERIFY(QLineF(opening->getAxeScene().p1(), QPointF(0, 0)).length() < 1e-6);
    // One move step, and its undo puts the opening back.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Muovi elementi"));
    m_w->undoStack->undo();
    QCOMPARE(opening->dist_abs_extr_1(), 100.0);
    QCOMPARE(opening->larghezza(), 90.0);
    QVERIFY(QLineF(opening->getAxeScene().p1(), QPointF(100, 0)).length() < 1e-6);
    m_w->undoStack->redo();
    QVERIFY(qAbs(opening->dist_abs_extr_1()) < 1e-6);
}

// The pointer goes from 95 to 115, so both openings move by 20: from 50 to 70 and from 250 to 270.
// Only the first one is under the pointer; the second follows because it is selected.
void TestOpeningInteraction::selectedOpeningsSlideTogether()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* a = addOpening(wall, 50, 90);
    CTipoAperturaRec* b = addOpening(wall, 250, 60);
    a->setSelected(true);
    b->setSelected(true);
    // The press is sent directly to hold Control with it, and the check after it makes sure that
    // both openings are still selected before the drag begins.
    QTest::mousePress(m_w->view()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      m_w->view()->mapFromScene(QPointF(95, 0)));
    QVERIFY(a->isSelected() && b->isSelected());
    moveTo(QPointF(105, 0));
    moveTo(QPointF(115, 0));
    release(QPointF(115, 0));
    QVERIFY(qAbs(a->dist_abs_extr_1() - 70) < 1e-3);
    QVERIFY(qAbs(b->dist_abs_extr_1() - 270) < 1e-3);
    QVERIFY(QLineF(b->getAxeScene().p1(), QPointF(270, 0)).length() < 1e-3);
}

void TestOpeningInteraction::dragKeepsToTheWall_data()
{
    QTest::addColumn<QList<double>>("starts");
    QTest::addColumn<QList<double>>("widths");
    QTest::addColumn<QList<int>>("moving");  // the one pressed first
    QTest::addColumn<QList<double>>("path"); // x of the pointer along the axis
    QTest::addColumn<QList<double>>("after");
    // On a wall from 0 to 300, pressed at the middle of the first moving one.
    const auto steps = [](double from, double to, double step) {
        QList<double> xs;
        for (double x = from; step > 0 ? x <= to : x >= to; x += step)
            xs << x;
        return xs;
    };
    // Pressed at 145 and moved to -90, the start would be 100 - 235 = -135 and is held at 0. In
    // the next row it would be 350 and is held at 300 - 90 = 210, the last place where the whole
    // opening fits.
    QTest::newRow("one quick move far past the start")
        << QList<double>{100} << QList<double>{90} << QList<int>{0} << QList<double>{-90} << QList<double>{0};
    QTest::newRow("one quick move far past the end")
        << QList<double>{100} << QList<double>{90} << QList<int>{0} << QList<double>{395}
        << QList<double>{210};
    // The place is worked out from the press, not from where the opening was stopped: 95 is 50
    // before 145, so the start comes back to 100 - 50 = 50.
    QTest::newRow("past the start and back") << QList<double>{100} << QList<double>{90} << QList<int>{0}
                                             << QList<double>{-90, 95} << QList<double>{50};
    // Let go at the first step that went past.
    QTest::newRow("small steps past the next one")
        << QList<double>{20, 200} << QList<double>{60, 60} << QList<int>{0} << steps(60, 180, 10)
        << QList<double>{140, 200};
    // The second opening is pressed at 230. A pointer at 100 would bring its start to 70, but the
    // first one ends at 20 + 60 = 80 and stops it there.
    QTest::newRow("small steps back past the previous one")
        << QList<double>{20, 200} << QList<double>{60, 60} << QList<int>{1} << steps(220, 100, -10)
        << QList<double>{20, 80};
    // The jump would put the start at 20 + 240 = 260, past the neighbour altogether. It still
    // stops before it, at 200 - 60 = 140, the same as with small steps, so openings cannot change
    // their order by a quick move.
    QTest::newRow("one jump over the next one")
        << QList<double>{20, 200} << QList<double>{60, 60} << QList<int>{0} << QList<double>{290}
        << QList<double>{20 + 120, 200};
    // The group moves by what its most hindered member allows. The pointer asks for 100, the
    // second opening has only 240 - 200 = 40 left before the end, so both move by 40 and keep
    // their spacing.
    QTest::newRow("two together, the second stops at the end")
        << QList<double>{50, 200} << QList<double>{90, 60} << QList<int>{0, 1} << QList<double>{195}
        << QList<double>{90, 240};
    // The pressed opening is listed first, here the second on the wall. The pointer asks for -250,
    // but the first has only 50 to the wall's start, so both move by -50, to 0 and 150.
    QTest::newRow("two together, the first stops at the start")
        << QList<double>{50, 200} << QList<double>{90, 60} << QList<int>{1, 0} << QList<double>{-20}
        << QList<double>{0, 150};
    // The third opening is not selected and acts as an obstacle: the second may start at 250 - 40
    // = 210 at most, a move of 110, which brings the first from 20 to 130.
    QTest::newRow("two together, stopped by a third")
        << QList<double>{20, 100, 250} << QList<double>{40, 40, 40} << QList<int>{0, 1} << steps(50, 200, 10)
        << QList<double>{130, 210, 250};
}

// Runs one drag from the row and then checks the wall as a whole, so that a right distance with a
// wrong drawing, a changed width or an overlap also fails.
void TestOpeningInteraction::dragKeepsToTheWall()
{
    QFETCH(QList<double>, starts);
    QFETCH(QList<double>, widths);
    QFETCH(QList<int>, moving);
    QFETCH(QList<double>, path);
    QFETCH(QList<double>, after);
    const double length = 300;
    CTipoMurRec* wall = makeWall(QLineF(0, 0, length, 0));
    QList<CTipoAperturaRec*> openings;
    for (int i = 0; i < starts.size(); ++i)
        openings << addOpening(wall, starts.at(i), widths.at(i));
    CTipoAperturaRec* pressed = openings.at(moving.first());
    // The middle of the pressed opening, 2 beside the axis. The expected places in the rows are
    // worked out from this point.
    const QPointF at(starts.at(moving.first()) + widths.at(moving.first()) / 2, 2);
    if (moving.size() > 1) {
        for (int i : qAsConst(moving))
            openings.at(i)->setSelected(true);
        QTest::mousePress(m_w->view()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          m_w->view()->mapFromScene(at));
    } else {
        press(at);
    }
    QVERIFY(pressed->isSelected() && pressed->isTracing());
    for (double x : qAsConst(path))
        moveTo(QPointF(x, 2));
    release(QPointF(path.last(), 2));
    QVERIFY(!pressed->oltreLimite());
    const QVector<CTipoAperturaRec*> laid = wall->getListOpening();
    QCOMPARE(laid.size(), starts.size());
    // Carries the end of the opening before along the wall, with the wall's own start as the first
    // bound. Openings may touch, as 140 + 60 = 200 does, so the comparison leaves room for
    // rounding only.
    double end = 0;
    for (int i = 0; i < laid.size(); ++i) {
        const CTipoAperturaRec* o = laid.at(i);
        const QString where = QStringLiteral("opening %1 at %2").arg(i).arg(o->dist_abs_extr_1());
        QVERIFY2(qAbs(o->dist_abs_extr_1() - after.at(i)) < 1e-6, qPrintable(where));
        // On the wall, clear of the one before, and drawn where it is.
        QVERIFY2(o->dist_abs_extr_1() > end - 1e-6, qPrintable(where));
        end = o->dist_abs_extr_1() + o->larghezza();
        QVERIFY2(end < length + 1e-6, qPrintable(where));
        QVERIFY2(QLineF(o->getAxeScene().p1(), QPointF(o->dist_abs_extr_1(), 0)).length() < 1e-6,
                 qPrintable(where));
        // The width is looked up by the object itself, not by its place on the wall, so each
        // opening is held to its own width. The cast is needed because the list holds pointers to
        // non-const.
        QCOMPARE(o->larghezza(), widths.at(openings.indexOf(const_cast<CTipoAperturaRec*>(o))));
    }
    // The move is one step, and undoing it puts every opening back.
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    for (int i = 0; i < openings.size(); ++i)
        QCOMPARE(openings.at(i)->dist_abs_extr_1(), starts.at(i));
}

// The neighbours leave 100 - 40 = 60 between them, and the opening is 90 wide, so there is no
// place to hold it at. Undo has nothing to do with its return: the refused release itself restores
// it.
void TestOpeningInteraction::dragThatDoesNotFitIsRefused()
{
    // Between its neighbours there is no room for it (as a document may
    // bring two openings laid over each other): the release refuses the
    // place the drag came to, and every opening stays where it was.
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* c = addOpening(wall, 0, 40);
    CTipoAperturaRec* a = addOpening(wall, 50, 90);
    CTipoAperturaRec* b = addOpening(wall, 100, 60);
    // Has to stand before the release. The refusal comes as a modal message, and without something
    // waiting to answer it the case would hang there.
    ModalAnswer answer(QMessageBox::Ok);
    // At 60 only the middle opening lies under the pointer. From 100 on it shares the wall with
    // the overlapping one, and the press could pick either.
    press(QPointF(60, 2));
    QVERIFY(a->isSelected());
    moveTo(QPointF(70, 2));
    moveTo(QPointF(80, 2));
    release(QPointF(80, 2));
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Apertura non ammissibile!"));
    QCOMPARE(c->dist_abs_extr_1(), 0.0);
    QCOMPARE(a->dist_abs_extr_1(), 50.0);
    QCOMPARE(b->dist_abs_extr_1(), 100.0);
    QVERIFY(QLineF(a->getAxeScene().p1(), QPointF(50, 0)).length() < 1e-6);
}

// The grip at 140 is pulled to 160, so the width becomes 160 - 50 = 110. The pointer is 5 beside
// the axis at the end; measured straight to it the width would be about 110.11, which the
// tolerance does not let through, so only the way along the axis counts.
void TestOpeningInteraction::gripResizeIsOneStep()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* opening = addOpening(wall, 50, 90);
    addOpening(wall, 250, 60);
    press(QPointF(140, 0));
    moveTo(QPointF(150, 5));
    moveTo(QPointF(160, 5));
    release(QPointF(160, 5));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Modifica larghezza apertura"));
    // A resize does not change the opening but replaces it: the old one is marked deleted and
    // hidden, and a new one takes its place in the wall's list and in the selection. Pointers held
    // across the release therefore point to the old one.
    QVERIFY(opening->deleted() && !opening->isVisible());
    const QVector<CTipoAperturaRec*> after = wall->getListOpening();
    QCOMPARE(after.size(), 2);
    QCOMPARE(after.first()->dist_abs_extr_1(), 50.0);
    QVERIFY(qAbs(after.first()->larghezza() - 110) < 1e-3);
    QVERIFY(after.first()->isSelected());
    m_w->undoStack->undo();
    const QVector<CTipoAperturaRec*> back = wall->getListOpening();
    QCOMPARE(back.size(), 2);
    // Undo brings back the same object and not a copy of it, so the old one must stay alive as
    // long as the step does.
    QCOMPARE(back.first(), opening);
    QCOMPARE(opening->larghezza(), 90.0);
}

void TestOpeningInteraction::gripResizeRefused_data()
{
    QTest::addColumn<QList<double>>("path"); // x along the axis, from a grip
    // The end at 270 would lie inside the next opening, which takes 250 to 310.
    QTest::newRow("end into the next opening") << QList<double>{140, 200, 270};
    // Measured without its sign, the start 30 before the wall would be 30
    // into it.
    QTest::newRow("start before the wall's start") << QList<double>{50, 0, -30};
}

// A refused resize leaves no undo step and no replacement: the opening stays the same object, and
// its drawn line goes back to end at 50 + 90 = 140.
void TestOpeningInteraction::gripResizeRefused()
{
    QFETCH(QList<double>, path);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* opening = addOpening(wall, 50, 90);
    addOpening(wall, 250, 60);
    ModalAnswer answer(QMessageBox::Ok);
    press(QPointF(path.first(), 0));
    for (int i = 1; i < path.size(); ++i)
        moveTo(QPointF(path.at(i), 0));
    release(QPointF(path.last(), 0));
    QVERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Apertura non ammissibile!"));
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!opening->deleted());
    QCOMPARE(opening->dist_abs_extr_1(), 50.0);
    QVERIFY(QLineF(opening->getAxeScene().p2(), QPointF(140, 0)).length() < 1e-6);
}

// A press and release on grip 2 without any move is enough to swap the sides. Like a resize it
// puts a new opening in place of the old one, so the result is read from the wall's list and not
// from the old pointer.
void TestOpeningInteraction::flipGripIsOneStep()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* opening = addOpening(wall, 50, 90);
    const QPointF flip = grip(opening, 2)->scenePos();
    press(flip);
    release(flip);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Inverti apertura"));
    const QVector<CTipoAperturaRec*> after = wall->getListOpening();
    QCOMPARE(after.size(), 1);
    QVERIFY(after.first() != opening);
    QVERIFY(after.first()->getBiPF());
    QCOMPARE(after.first()->larghezza(), 90.0);
}

// The entry is a 32-bit type code followed by the opening's record. The reader has to take the
// code off first, since deserialize starts at the record itself.
void TestOpeningInteraction::clipboardEntryStartsWithItsType()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* opening = addOpening(wall, 50, 90);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(_DataStream_);
    opening->copia(out);
    QDataStream in(bytes);
    // Lines and pens are stored in a form that depends on the stream version, so writer and reader
    // must be set to the same one.
    in.setVersion(_DataStream_);
    qint32 code = 0;
    in >> code;
    QCOMPARE(code, qint32(65561));
    CTipoAperturaRec copy(nullptr, m_w);
    copy.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(copy.larghezza(), 90.0);
    QCOMPARE(copy.dist_abs_extr_1(), 50.0);
}

void TestOpeningInteraction::olderRecordGetsFourLabels()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    // A record whose common part has no extension lists, as older
    // documents wrote it.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        out.setVersion(_DataStream_);
        // The fields go out in the order and with the types the reader expects: line, pen,
        // position and transform, then the opening's own values. The stream carries no names, so
        // one field too many, too few or of another width shifts all that follow.
        out << QLineF(0, 0, 90, 0) << QPen() << QPointF(50, 0) << QTransform();
        out << false << 50.0 << 50.0 << 90.0 << 7.0 << 150.0 << 16.0 << 8.0 << 8.0 << 8.0 << 8.0 << 50.0
            << true << qint32(1) << qint32(0) << false << false << false << qint32(0) << 3.0 << qint32(0)
            << qint32(0);
        CTipiElementi common;
        common.serialize(out);
        // Nothing of labels or frame follows.
    }
    auto* read = new CTipoAperturaRec(wall, m_w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read->deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Together with the status this shows that the reader took exactly what was written: it
    // neither ran past the end looking for the labels nor left bytes behind.
    QVERIFY(in.atEnd());
    int labels = 0;
    for (QGraphicsItem* child : read->childItems())
        labels += qgraphicsitem_cast<LabelGraphics*>(child) ? 1 : 0;
    QCOMPARE(labels, 4);
    QVERIFY(read->etichetta(3));
    QCOMPARE(read->getDavanzale(), 7.0);
    // The record holds a single 7.0 for both, so sill and threshold come out alike. The door and
    // window heights below have no field of their own in it and get 200 and 145 in their place.
    QCOMPARE(read->getSoglia(), 7.0);
    QCOMPARE(read->getAltezzaPorta(), 200.0);
    QCOMPARE(read->getAltezzaFinestra(), 145.0);
    QVERIFY(!read->infisso());
}

void TestOpeningInteraction::clipboardRoundTrip()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 300, 0));
    CTipoAperturaRec* opening = addOpening(wall, 50, 90);
    opening->setAltezza(180);
    const QByteArray record = CSerialize::copiaAppunti({opening}, m_w);
    QVERIFY(!record.isEmpty());
    QList<QGraphicsItem*> pasted;
    // While the copied one stands, nothing goes in.
    QVERIFY(CSerialize::incollaAppunti(record, m_w, pasted));
    QVERIFY(pasted.isEmpty());
    QCOMPARE(wall->getListOpening().size(), 1);
    // Once it is gone, the paste puts it back at its distance.
    opening->setDeleted(true);
    opening->setVisible(false);
    QVERIFY(CSerialize::incollaAppunti(record, m_w, pasted));
    QCOMPARE(pasted.size(), 1);
    auto* back = qgraphicsitem_cast<CTipoAperturaRec*>(pasted.first());
    QVERIFY(back && back != opening);
    QCOMPARE(back->parentWall(), wall);
    QCOMPARE(back->dist_abs_extr_1(), 50.0);
    QCOMPARE(back->larghezza(), 90.0);
    QCOMPARE(back->getAltezza(), 180.0);
}

// Goes through the three states of the page in turn: several openings selected, none, and one. The
// page is filled only when riempiPannello is called, so every change of the selection is followed
// by a call.
void TestOpeningInteraction::panelShowsSelectionOrDefault()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    QList<CTipoAperturaRec*> openings{addOpening(wall, 10, 50), addOpening(wall, 100, 50),
                                      addOpening(wall, 200, 50)};
    for (CTipoAperturaRec* o : openings)
        o->setSelected(true);
    Ui::MainWindow* ui = m_w->ui;
    m_w->riempiPannello(kAperturaPanel);
    QCOMPARE(ui->tiposelezione_aperture->text(), m_w->stSelezione);
    // All three openings are 50 wide, and still the field stays empty: with several selected no
    // single value is shown, even where they agree.
    QVERIFY(ui->lineEdit_larghezza_apertura->text().isEmpty());
    QVERIFY(ui->lineEdit_distanza_estremo_1->text().isEmpty());
    QCOMPARE(ui->comboBox_tipo_aperture->currentIndex(), -1);
    QVERIFY(ui->pushButton_staccainfisso->isEnabled());

    m_w->scene()->clearSelection();
    CTipoAperturaRec* def = m_w->defaultOpening();
    def->setPortaSI(false);
    def->setAltezzaFinestra(150);
    // Set wrong on purpose. For a window the page takes the height from the window height, so
    // filling it must bring this 10 back to 150 in the default opening itself, not just in the
    // field.
    def->setAltezza(10);
    m_w->riempiPannello(kAperturaPanel);
    QCOMPARE(ui->tiposelezione_aperture->text(), QStringLiteral("predefinito"));
    QCOMPARE(def->getAltezza(), 150.0);
    QCOMPARE(plain(ui->lineEdit_altezza_apertura->text()), plain(m_w->FormatLunghezza()->formatReal(150)));
    QVERIFY(!ui->pushButton_staccainfisso->isEnabled());
    def->setAltezzaFinestra(145);
    def->setAltezza(145);

    openings.at(1)->setSelected(true);
    m_w->riempiPannello(kAperturaPanel);
    QCOMPARE(ui->tiposelezione_aperture->text(), m_w->stSingolo);
    // The field shows the distance from the opening before and not from the wall's start: that one
    // ends at 10 + 50 = 60, and 100 - 60 = 40.
    QCOMPARE(plain(ui->lineEdit_distanza_estremo_1->text()), plain(m_w->FormatLunghezza()->formatReal(40)));
}

void TestOpeningInteraction::measureAsText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("formatter"); // 0 none, 1 length, 2 area, 3 volume
    QTest::addColumn<double>("value");
    // 90 wide, 200 high, in a wall 30 thick.
    QTest::newRow("number") << int(kNumero) << 0 << 0.0;
    QTest::newRow("length") << int(kLunghezza) << 1 << 90.0;
    // Twice the sum of both sides, 2 * (90 + 200) = 580. The two faces in the next row are 2 * 90
    // * 200 = 36000.
    QTest::newRow("perimeter") << int(kPerimetro) << 1 << 580.0;
    QTest::newRow("two faces") << int(kDueSuperfici) << 2 << 36000.0;
    QTest::newRow("volume") << int(kVolume) << 3 << 270000.0;
    // Kinds without a measure of their own fall back to the area of one face, 90 * 200 = 18000,
    // and so does none. Only the kind number gives no text at all.
    QTest::newRow("kind 4, an area") << 4 << 2 << 18000.0;
    QTest::newRow("none, an area") << int(kNiente) << 2 << 18000.0;
}

void TestOpeningInteraction::measureAsText()
{
    QFETCH(int, kind);
    QFETCH(int, formatter);
    QFETCH(double, value);
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* opening = addOpening(wall, 100, 90);
    opening->setAltezza(200);
    opening->setTipoDiComputazione(TipoComputazione(kind));
    // The text is looked for among the floor's children, since it is added beside the wall and not
    // inside the opening.
    const auto texts = [this]() {
        QList<CTipoTxtRec*> out;
        for (QGraphicsItem* child : m_floor->childItems())
            if (auto* t = qgraphicsitem_cast<CTipoTxtRec*>(child))
                out.append(t);
        return out;
    };
    opening->convertAttrToText();
    const QList<CTipoTxtRec*> made = texts();
    QCOMPARE(made.size(), formatter ? 1 : 0);
    if (!formatter)
        return;
    MyFormatter* f = formatter == 1   ? m_w->FormatLunghezza()
                     : formatter == 2 ? m_w->FormatArea()
                                      : m_w->FormatVolume();
    const QString unit = formatter == 1   ? f->unitaDiMisuraStr()
                         : formatter == 2 ? f->unitaDiMisuraStrArea()
                                          : f->unitaDiMisuraStrVolume();
    QCOMPARE(made.first()->toPlainText(), f->formatReal(value) + QLatin1Char(' ') + unit);
    // The centres are compared in the scene because text and opening have different parents. It is
    // the middle of the text that must fall on the opening's middle, whatever length the text has.
    const QPointF centre = made.first()->mapRectToScene(made.first()->boundingRect()).center();
    QVERIFY(QLineF(centre, opening->mapToScene(opening->boundingRect().center())).length() < 1e-6);
    QCOMPARE(m_w->undoStack->count(), 1);
}

// The default opening serves as the carrier: copiaProprieta writes the source's attributes into it
// and incollaProprieta reads them out into the target. The copy so also changes what every later
// new opening looks like.
void TestOpeningInteraction::propertiesThroughTheDefault()
{
    CTipoMurRec* wall = makeWall(QLineF(0, 0, 400, 0));
    CTipoAperturaRec* source = addOpening(wall, 100, 60);
    CTipoAperturaRec* target = addOpening(wall, 250, 90);
    source->setTipoPF(CTipoAperturaRec::kPFMazzObliq);
    source->setAltezza(222);
    source->setSoglia(12);
    source->setPortaSI(true);
    source->setBiPF(true);
    source->setTransform(QTransform().rotate(10));
    source->copiaProprieta();
    CTipoAperturaRec* def = m_w->defaultOpening();
    // The window remembers which type the copied attributes came from, with the same code that
    // starts a clipboard entry.
    QCOMPARE(m_w->tipoCopiaProprieta(), 65561);
    QCOMPARE(def->getAltezza(), 222.0);
    // The source is turned by 10 degrees, but its transform belongs to its place on the plan and
    // does not go along.
    QVERIFY(def->transform().isIdentity());

    target->incollaProprieta();
    QCOMPARE(target->getTipoPF(), int(CTipoAperturaRec::kPFMazzObliq));
    QCOMPARE(target->getAltezza(), 222.0);
    QCOMPARE(target->getSoglia(), 12.0);
    QVERIFY(target->getPortaSI());
    // Width, place and sides stay its own.
    QCOMPARE(target->larghezza(), 90.0);
    QCOMPARE(target->dist_abs_extr_1(), 250.0);
    QVERIFY(!target->getBiPF());

    // The default opening goes back to a plain window for the other cases.
    CTipoAperturaRec plainWindow(nullptr, m_w);
    def->clone(&plainWindow);
}

// The class with Q_OBJECT stands in this source file and not in a header, so the output of moc has
// to be included at its end for the program to link.
QTEST_MAIN(TestOpeningInteraction)
#include "tst_ctipoaperturarec_interaction.moc"
