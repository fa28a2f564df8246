// What the window tells the user about the selection: picked with the mouse
// (click, Shift-click, rubber band, lasso) over a floor with segments, a
// text, walls, an opening, a polygon and dimensions, the status bar names
// the kind, the property panel shows the page of the chosen tool, and the
// edit menu names what its transforms will move.
#include <QAction>
#include <QBitmap>
#include <QGraphicsSceneMouseEvent>
#include <QLabel>
#include <QMenu>
#include <QPainterPath>
#include <QStackedWidget>
#include <QToolButton>
#include <QUndoStack>

#include "core/myformatter.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/elementkinds.h"
#include "elementodelgenere.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Builds a window with a known drawing, selects in it through synthetic scene mouse events,
// through menu actions or by setting the items selected directly, and compares the window's
// selection state and texts with the expected ones. The helpers below lay out the drawing and play
// the gestures; their coordinates and those in the tests depend on each other, so moving an
// element means checking the clicks, bands and lassos aimed at it. The tests share no window: each
// makes its own on the stack. Selections that mix kinds are made with selezionaTutto raised, and
// the flag is lowered before the window is asked for its state. The metatype declaration lets the
// state enum travel through the data tables.
Q_DECLARE_METATYPE(TipoSelezioneMultipla)

namespace {

// The drawing: every element well apart from the others and from the plan
// camera near the origin.
struct Disegno
{
    CTipoSegRec* orizzontale = nullptr; // (600,400)-(900,400)
    CTipoSegRec* verticale = nullptr;   // (1000,300)-(1000,600)
    CTipoSegRec* obliquo = nullptr;     // from (600,1500), 45 degrees
    CTipoTxtRec* testo = nullptr;       // at (600,700)
    CTipoMurRec* muro = nullptr;        // (1200,400)-(1600,400), with the opening
    CTipoMurRec* muro2 = nullptr;       // (1250,450)-(1250,800), below the first one's start
    // Made on muro and not on the floor, so its place follows that wall; the tests reach it by
    // mapping its own centre to the scene rather than by fixed coordinates.
    CTipoAperturaRec* apertura = nullptr;
    CTipoSolSpezRec* poligono = nullptr; // square (600,900)-(900,1200)
    CTipoQuoteRec* quota = nullptr;      // chain (1200,1000)-(1320,1000)
    CTipoQuoteRec* quota2 = nullptr;     // chain (1200,1100)-(1320,1100)
};

// Makes a dimension of two stretches, 50 and 70 long, in its own coordinates and then places it.
// At (1200, 1000) its points lie at x 1200, 1250 and 1320, so a click at x 1225 hits the middle of
// the first stretch and one at x 1290 falls within the second.
CTipoQuoteRec* catena(MainWindow& w, CTipoLucRec* floor, QPointF at)
{
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {50, 0}, {120, 0}}), floor);
    dimension->setMyDocument(&w);
    dimension->setPos(at);
    dimension->setSelectableMovable();
    return dimension;
}

// Places the wall at the start of its axis and gives it the axis relative to that point:
// (1250,450)-(1250,800) becomes position (1250, 450) with an axis from (0, 0) to (0, 350). The
// selection polygon is updated last, once axis and thickness are both set.
CTipoMurRec* muro(MainWindow& w, CTipoLucRec* floor, QLineF axis)
{
    auto* wall = new CTipoMurRec(floor, &w);
    wall->setPos(axis.p1());
    wall->setAxe(QPointF(0, 0), axis.p2() - axis.p1());
    wall->setSpessP(10, 10);
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    wall->setSelectableMovable();
    return wall;
}

// Fills the active floor and hands back plain pointers for the tests to aim at. The items belong
// to the window's scene, so the pointers hold only while the window lives; callers keep both in
// the same scope.
Disegno disegna(MainWindow& w)
{
    CTipoLucRec* floor = w.currentLayer();
    // One scene unit a pixel: the pick tolerance stays well below the gaps.
    w.view()->resetTransform();
    Disegno d;
    d.orizzontale = new CTipoSegRec(QLineF(600, 400, 900, 400), floor, &w);
    d.verticale = new CTipoSegRec(QLineF(1000, 300, 1000, 600), floor, &w);
    // Polar angles run counterclockwise while the scene's y grows downwards, so this line rises
    // from (600, 1500) to about (741, 1359), still clear of the polygon that ends at y 1200.
    d.obliquo = new CTipoSegRec(QLineF::fromPolar(200, 45).translated(600, 1500), floor, &w);
    for (CTipoSegRec* s : {d.orizzontale, d.verticale, d.obliquo})
        s->setSelectableMovable();
    d.testo = new CTipoTxtRec(w.defaultText(), floor);
    d.testo->setMyDocument(&w);
    d.testo->setPlainText(QStringLiteral("Testo di prova"));
    d.testo->setPos(600, 700);
    d.testo->setSelectableMovable();
    // At rest, as after its editing ended: a click picks it, not its cursor.
    d.testo->setTextInteractionFlags(Qt::NoTextInteraction);
    d.muro = muro(w, floor, QLineF(1200, 400, 1600, 400));
    d.muro2 = muro(w, floor, QLineF(1250, 450, 1250, 800));
    d.apertura = new CTipoAperturaRec(150, 80, w.defaultOpening(), &w, d.muro);
    // The distance is set before the wall updates its openings, so that the update works with the
    // final place and not with the one the constructor left.
    d.apertura->setDist_abs_extr_1(150);
    d.muro->updateOpening();
    d.apertura->setSelectableMovable();
    // A square in local coordinates, moved afterwards: its left side runs down x 600 from y 900 to
    // 1200, which is why a click at (600, 1050) meets the outline at mid-height.
    d.poligono = new CTipoSolSpezRec(QPolygonF(QRectF(0, 0, 300, 300)), floor);
    d.poligono->setMyDocument(&w);
    d.poligono->setPos(600, 900);
    d.poligono->setSelectableMovable();
    // The two chains lie 100 units apart in y, which leaves room for a band that reaches down to y
    // 1050 to take the first and miss the second.
    d.quota = catena(w, floor, QPointF(1200, 1000));
    d.quota2 = catena(w, floor, QPointF(1200, 1100));
    return d;
}

// The first button argument is what is held during the event, the second the button that caused
// it. A press has the left button in both; the release below has it only as the cause, since
// nothing is held any more.
void premi(Scene* s, QPointF p, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    sendSceneMouse(s, QEvent::GraphicsSceneMousePress, p, Qt::LeftButton, Qt::LeftButton, mods);
}
// Takes the modifiers too, because a Shift-click must still have Shift down when the button comes
// up.
void rilascia(Scene* s, QPointF p, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    sendSceneMouse(s, QEvent::GraphicsSceneMouseRelease, p, Qt::NoButton, Qt::LeftButton, mods);
}
// A move with the left button held, as in a drag. The tests that hover send their moves
// themselves, with no button.
void trascina(Scene* s, QPointF p)
{
    sendSceneMouse(s, QEvent::GraphicsSceneMouseMove, p, Qt::LeftButton);
}
// Press and release fall on the same point with no move between them, so the gesture cannot turn
// into a drag.
void clicca(Scene* s, QPointF p, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    premi(s, p, mods);
    rilascia(s, p, mods);
}
// The plan view's rubber band: a press on empty paper, the band's area
// while the pointer drags, the release at its far corner.
void banda(Scene* s, QRectF r)
{
    // The press must fall on empty paper: on an element it would take hold of that element instead
    // of starting a band. The bands used here therefore begin outside whatever they are to pick.
    premi(s, r.topLeft());
    QPainterPath path;
    path.addRect(r);
    // The area is set in one go, without moves in between. By Qt's default it replaces the
    // selection and takes items whose shape it touches, not just those it encloses.
    s->setSelectionArea(path);
    // The release ends the gesture after the area is set; in the other order the window would be
    // told of the end before there was anything to find selected.
    rilascia(s, r.bottomRight());
}

// A lasso traced by hand round r: pressed at a corner, dragged along the
// sides in small steps, let go back near the start.
void lasso(Scene* s, QRectF r)
{
    // A polygon made from a rectangle is closed: five points, the last equal to the first. The
    // loop below thus walks four sides, and the release falls exactly on the starting corner.
    const QPolygonF corners(r);
    premi(s, corners.at(0));
    for (int i = 0; i + 1 < corners.size(); ++i) {
        const QLineF side(corners.at(i), corners.at(i + 1));
        // One move about every 5 units: a side of 400 gives 80 moves, one of 60 gives 12. A side
        // shorter than 5 would give none, and its far corner would be skipped.
        const int steps = int(side.length() / 5);
        // Counting starts at 1 because the side's first point was already sent, by the press or as
        // the end of the side before; at k equal to steps the move lands on the corner.
        for (int k = 1; k <= steps; ++k)
            trascina(s, side.pointAt(qreal(k) / steps));
    }
    rilascia(s, corners.constLast());
}

// Bitmap cursors all have the same shape value, so the shape alone cannot tell the lasso from
// another drawn cursor. The hot spot and the pixels are compared as well, through images because
// those compare by content.
bool mostraLasso(MainWindow& w)
{
    const QCursor shown = w.view()->viewport()->cursor();
    const QCursor lasso = w.scene()->lasso();
    return shown.shape() == Qt::BitmapCursor && shown.hotSpot() == lasso.hotSpot()
           && shown.bitmap(Qt::ReturnByValue).toImage() == lasso.bitmap(Qt::ReturnByValue).toImage();
}

// Counts the floor's direct children of one kind by their type number. Hidden items and those
// marked deleted count too while they remain on the floor, so an outline left behind would show up
// here.
int quanti(MainWindow& w, int code)
{
    int n = 0;
    for (QGraphicsItem* child : w.currentLayer()->childItems())
        n += child->type() == QGraphicsItem::UserType + code ? 1 : 0;
    return n;
}

// Writes the pair of angles the status bar shows for two lines, the given one first and then what
// is missing to 180. With 90 it gives "Ang.90.00/90.00"; 160 and 20 give the same two numbers in
// opposite order, so the order matters to the comparison. The window's own formatter is used, so
// the text follows its number format.
QString angoli(MainWindow& w, qreal a)
{
    const MyFormatter* f = w.FormatAngle();
    return QStringLiteral("Ang.") + f->formatReal(a, 1, 2) + QStringLiteral("/")
           + f->formatReal(180 - a, 1, 2);
}

} // namespace

// Qt Test runs a slot once for every row of the slot of the same name ending in _data, and once
// where there is no such slot. Adding a column to a table means adding its QFETCH in the test,
// with the same name and type.
class TestSelectionFeedback : public QObject
{
    Q_OBJECT

private slots:
    void mouseSelection_data();
    void mouseSelection();
    void commandSelection_data();
    void commandSelection();
    void stateOfEachKind_data();
    void stateOfEachKind();
    void angleOfTwoLines_data();
    void angleOfTwoLines();
    void deleteActionDeletesTheSelection();
    void lassoSelection_data();
    void lassoSelection();
    void lassoInsideOneElement_data();
    void lassoInsideOneElement();
    void lassoRefusesSeveralElements();
    void lassoLeftForAnotherTool_data();
    void lassoLeftForAnotherTool();
    void lassoDropsTheOutlineInProgress();
    void menusOfEachState_data();
    void menusOfEachState();
};

// A row gives the tool, the gesture and what the window must then show. The gesture is a plain
// word that mouseSelection turns into clicks or a band, and ANG90 in a status stands for the two
// angles of a right angle, filled in there.
void TestSelectionFeedback::mouseSelection_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<TipoSelezioneMultipla>("kind");
    QTest::addColumn<QString>("status");
    // The panel's page index, which depends on the tool and not on what was picked: the rows that
    // select nothing still expect their tool's page.
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("trasla");
    QTest::addColumn<QString>("stira");
    // The page's selection label, where the page has one yet, and its text.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("labelText");

    // The texts the menu has when nothing is selected and its commands apply to the whole floor.
    // Rows whose selection leaves an action unnamed expect these again.
    const QString nessuno = QStringLiteral("Trasla piano Attivo...");
    const QString stiraPiano = QStringLiteral("Stira piano Attivo...");
    QTest::newRow("click segment") << "toolButton_Linea"
                                   << "click horizontal" << kSegmento << "Selezione: linea"
                                   << int(kSegmentiPanel) << "Trasla Segmento..." << stiraPiano
                                   << "tiposelezione_seg"
                                   << "singolo";
    // Text changes the stretch action too, unlike the other kinds in this table, whose rows keep
    // the text for the whole floor.
    QTest::newRow("click text") << "toolButton_Testo"
                                << "click text" << kTesto << "Selezione: testo" << int(kTestoPanel)
                                << "Trasla testo..."
                                << "Stira Testo Selezionata..."
                                << "tiposelezione"
                                << "singolo";
    QTest::newRow("click wall") << "toolButton_Muri"
                                << "click wall" << kMuro << "Selezione: muro" << int(kMuroPanel)
                                << "Trasla muro..." << stiraPiano << "tiposelezione_muri"
                                << "singolo";
    // An opening names nothing in the menu: the last texts stay.
    QTest::newRow("click opening") << "toolButton_Aperture"
                                   << "click opening" << kApertura << "Selezione: apertura"
                                   << int(kAperturaPanel) << nessuno << stiraPiano << ""
                                   << "";
    // The click falls on the middle of the square's left side, so this row rests on the outline
    // being picked, not the inside.
    QTest::newRow("click polygon") << "toolButton_Poligoni"
                                   << "click polygon" << kSolspez << "Selezione: poligono/solaio"
                                   << int(kPoligonoPanel) << "Trasla Poligono..." << stiraPiano << ""
                                   << "";
    // A click that empties the selection writes "nessuna" in small letters, whereas a band over
    // nothing writes "Nessuna". Both spellings are expected as they are.
    QTest::newRow("click paper") << "toolButton_Linea"
                                 << "click paper" << kNessuna << "Selezione: nessuna" << int(kSegmentiPanel)
                                 << nessuno << stiraPiano << "tiposelezione_seg"
                                 << "predefinito";
    // The tool chosen before the arrow filters what a click may pick: with the segment tool a
    // click straight on the text selects nothing.
    QTest::newRow("click text under the segment tool")
        << "toolButton_Linea"
        << "click text" << kNessuna << "Selezione: nessuna" << int(kSegmentiPanel) << nessuno << stiraPiano
        << "tiposelezione_seg"
        << "predefinito";
    // One segment lies along y 400 and the other along x 1000, hence the right angle in the
    // status. A pair of segments has a state of its own instead of the mixed one.
    QTest::newRow("shift-click two segments")
        << "toolButton_Linea"
        << "shift two segments" << kSoloDueSegmenti << "Selezione: due linee. ANG90" << int(kSegmentiPanel)
        << "Trasla Selezione..." << stiraPiano << "tiposelezione_seg"
        << "selezione";
    QTest::newRow("shift-click two walls")
        << "toolButton_Muri"
        << "shift two walls" << kSoloDueMuri << "Selezione: due muri. ANG90" << int(kMuroPanel)
        << "Trasla Selezione..." << stiraPiano << "tiposelezione_muri"
        << "selezione";
    // After a band the status reads "Linea" with a capital, after a click "linea":
    // verificaSelezione words the two cases differently, as stateOfEachKind shows with the same
    // selection.
    QTest::newRow("band over one segment")
        << "toolButton_Linea"
        << "band horizontal" << kSegmento << "Selezione: Linea" << int(kSegmentiPanel) << "Trasla Segmento..."
        << stiraPiano << "tiposelezione_seg"
        << "singolo";
    QTest::newRow("band over two segments")
        << "toolButton_Linea"
        << "band two segments" << kSoloDueSegmenti << "Selezione: due linee. ANG90" << int(kSegmentiPanel)
        << "Trasla Selezione..." << stiraPiano << "tiposelezione_seg"
        << "selezione";
    // This band covers x 1150 to 1300 and y 350 to 700, so it encloses neither wall: the first
    // runs on to x 1600 and the second down to y 800. Touching them is enough to pick both.
    QTest::newRow("band over two walls")
        << "toolButton_Muri"
        << "band two walls" << kSoloDueMuri << "Selezione: due muri. ANG90" << int(kMuroPanel)
        << "Trasla Selezione..." << stiraPiano << "tiposelezione_muri"
        << "selezione";
    // The dimension page says "singola", in the feminine, where the segment, text and wall pages
    // say "singolo".
    QTest::newRow("click dimension") << "toolButton_Dimension"
                                     << "click dimension" << kDimension << "Selezione: quota"
                                     << int(kQuotePanel) << "Trasla quota..." << stiraPiano
                                     << "tiposelezionequote"
                                     << "singola";
    // Two dimensions have no state of their own as two segments or two walls have; they count as a
    // mixed selection, though they are of one kind.
    QTest::newRow("shift-click two dimensions")
        << "toolButton_Dimension"
        << "shift two dimensions" << kMista << "Selezione: multipla" << int(kQuotePanel)
        << "Trasla Selezione..." << stiraPiano << "tiposelezionequote"
        << "selezione";
    QTest::newRow("band over one dimension")
        << "toolButton_Dimension"
        << "band dimension" << kDimension << "Selezione: quota" << int(kQuotePanel) << "Trasla quota..."
        << stiraPiano << "tiposelezionequote"
        << "singola";
    QTest::newRow("band over two dimensions")
        << "toolButton_Dimension"
        << "band two dimensions" << kMista << "Selezione: multipla" << int(kQuotePanel)
        << "Trasla Selezione..." << stiraPiano << "tiposelezionequote"
        << "selezione";
    // The dimension tool picks no segment.
    QTest::newRow("band over a dimension and a segment under the dimension tool")
        << "toolButton_Dimension"
        << "band dimension and segment" << kDimension << "Selezione: quota" << int(kQuotePanel)
        << "Trasla quota..." << stiraPiano << "tiposelezionequote"
        << "singola";
    // Nothing was selected beforehand, so this row checks that a band over empty paper leaves the
    // texts and the label at their defaults.
    QTest::newRow("band over paper") << "toolButton_Linea"
                                     << "band paper" << kNessuna << "Selezione: Nessuna"
                                     << int(kSegmentiPanel) << nessuno << stiraPiano << "tiposelezione_seg"
                                     << "predefinito";
}

// Chooses a tool, goes back to the arrow, plays the row's gesture and then reads the state, the
// status bar, the panel and the menu in turn. The state is left to the window to work out: the
// test never asks for it after the gesture, so the gesture itself must have refreshed it.
void TestSelectionFeedback::mouseSelection()
{
    QFETCH(QString, tool);
    QFETCH(QString, gesture);
    QFETCH(TipoSelezioneMultipla, kind);
    QFETCH(QString, status);
    QFETCH(int, page);
    QFETCH(QString, trasla);
    QFETCH(QString, stira);
    QFETCH(QString, label);
    QFETCH(QString, labelText);

    MainWindow w;
    quietDrawingWindow(w);
    const Disegno d = disegna(w);
    Scene* s = w.scene();
    // Fresh menu texts: as after an empty selection.
    w.verificaSelezione(false, false);

    auto* button = w.ui->groupBox_3->findChild<QToolButton*>(tool);
    QVERIFY(button);
    // The tool comes first, since it sets the kind that can be picked and the page; the arrow then
    // ends drawing mode while both stay. With the arrow left out, the clicks below would draw.
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    QVERIFY(!w.modoDisegno);

    // The words must match those in the data table. A new gesture needs a branch here; without one
    // nothing would be clicked, and a row expecting an empty selection would pass without testing
    // anything.
    if (gesture == QLatin1String("click horizontal")) {
        clicca(s, QPointF(750, 400));
    } else if (gesture == QLatin1String("click text")) {
        // Aimed at the text's own centre, because its extent depends on the font and could not be
        // given as fixed coordinates.
        clicca(s, d.testo->mapToScene(d.testo->boundingRect().center()));
    } else if (gesture == QLatin1String("click wall")) {
        clicca(s, QPointF(1500, 400));
    } else if (gesture == QLatin1String("click opening")) {
        clicca(s, d.apertura->mapToScene(d.apertura->boundingRect().center()));
    } else if (gesture == QLatin1String("click polygon")) {
        // The middle of the polygon's left side.
        clicca(s, QPointF(600, 1050));
    } else if (gesture == QLatin1String("click paper")) {
        // Something is selected first, so that the click on paper really has a selection to drop
        // and texts to set back.
        clicca(s, QPointF(750, 400));
        clicca(s, QPointF(3000, 3000));
    } else if (gesture == QLatin1String("shift two segments")) {
        clicca(s, QPointF(750, 400));
        // Shift adds to the selection; a plain click here would leave just the second segment.
        clicca(s, QPointF(1000, 450), Qt::ShiftModifier);
    } else if (gesture == QLatin1String("shift two walls")) {
        clicca(s, QPointF(1500, 400));
        clicca(s, QPointF(1250, 650), Qt::ShiftModifier);
    } else if (gesture == QLatin1String("band horizontal")) {
        banda(s, QRectF(550, 350, 400, 100));
    } else if (gesture == QLatin1String("band two segments")) {
        // Covers x 550 to 1050 and y 250 to 650, which encloses both the horizontal and the
        // vertical segment but stops short of the text at y 700.
        banda(s, QRectF(550, 250, 500, 400));
    } else if (gesture == QLatin1String("band two walls")) {
        // The opening further along the first wall stays out of the band.
        banda(s, QRectF(1150, 350, 150, 350));
    } else if (gesture == QLatin1String("click dimension")) {
        clicca(s, QPointF(1225, 1000));
    } else if (gesture == QLatin1String("shift two dimensions")) {
        clicca(s, QPointF(1225, 1000));
        // Falls in the second stretch of the second chain, between x 1250 and 1320.
        clicca(s, QPointF(1290, 1100), Qt::ShiftModifier);
    } else if (gesture == QLatin1String("band dimension")) {
        banda(s, QRectF(1150, 950, 250, 100));
    } else if (gesture == QLatin1String("band two dimensions")) {
        // Reaches down to y 1150 and so takes in both chains, at y 1000 and 1100; the band for one
        // dimension ends at 1050.
        banda(s, QRectF(1150, 950, 250, 200));
    } else if (gesture == QLatin1String("band dimension and segment")) {
        // Lies at y 1030 between x 1210 and 1300, wholly within the band, so if it stays
        // unselected the tool's filter is the reason and not its place.
        auto* under = new CTipoSegRec(QLineF(1210, 1030, 1300, 1030), w.currentLayer(), &w);
        under->setSelectableMovable();
        banda(s, QRectF(1150, 950, 250, 100));
        QVERIFY(!under->isSelected());
    } else if (gesture == QLatin1String("band paper")) {
        banda(s, QRectF(2500, 2500, 300, 300));
    }

    QCOMPARE(w.m_statoSelezione, kind);
    // QFETCH gives a copy, so the replacement does not touch the table. It waits until here
    // because the angles need the window's formatter.
    status.replace(QStringLiteral("ANG90"), angoli(w, 90));
    QCOMPARE(w.selezioneLabel->text(), status);
    // The page follows the tool, whatever was picked.
    QCOMPARE(w.ui->stackedWidget->currentIndex(), page);
    QCOMPARE(w.currentPanel, page);
    QCOMPARE(w.ui->actionTrasla->text(), trasla);
    QCOMPARE(w.ui->actionStira_Piano_Attivo->text(), stira);
    // The window's own list must agree with its state: empty exactly when the state is kNessuna.
    QCOMPARE(w.m_list_currentSelection.isEmpty(), kind == kNessuna);
    // Rows with an empty label have no selection label to read on their page; looking one up by an
    // empty name would not test anything meaningful.
    if (!label.isEmpty())
        QCOMPARE(w.findChild<QLabel*>(label)->text(), labelText);
    // The transforms take the selection or the active floor: on whatever
    // the selection; "Elabora" needs one.
    QVERIFY(w.ui->actionTrasla->isEnabled());
    QCOMPARE(w.ui->actionElabora->isEnabled(), kind != kNessuna);
    // The clipboard's actions stand ready whatever the selection: with
    // none they leave the clipboard as it is.
    QVERIFY(w.ui->actionCopia->isEnabled());
    QVERIFY(w.ui->actionTaglia->isEnabled());
}

// Shows which elements decide the state when kinds are mixed without a click. The names in picked
// must be keys of the map in commandSelection.
void TestSelectionFeedback::commandSelection_data()
{
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<TipoSelezioneMultipla>("kind");
    QTest::addColumn<QString>("status");

    QTest::newRow("nothing") << QStringList() << kNessuna << "Selezione: Nessuna";
    // A text beside a segment is passed over here: the state is that of the segment alone. The
    // same holds for the polygon in the next row.
    QTest::newRow("segment and text")
        << QStringList{"orizzontale", "testo"} << kSegmento << "Selezione: Linea";
    QTest::newRow("polygon and text")
        << QStringList{"poligono", "testo"} << kSolspez << "Selezione: poligono/solaio";
    QTest::newRow("text alone") << QStringList{"testo"} << kTesto << "Selezione: testo";
    // Beside a wall the text does count, and the state becomes mixed. The kinds thus differ in how
    // they bear a text next to them.
    QTest::newRow("wall and text") << QStringList{"muro", "testo"} << kMista << "Selezione: multipla";
    QTest::newRow("opening alone") << QStringList{"apertura"} << kApertura << "Selezione: apertura";
    QTest::newRow("wall and opening") << QStringList{"muro", "apertura"} << kMista << "Selezione: multipla";
    // The words for two lines, with their angle, need exactly two segments; a third makes the
    // selection mixed although it is still of one kind.
    QTest::newRow("three segments") << QStringList{"orizzontale", "verticale", "obliquo"} << kMista
                                    << "Selezione: multipla";
    QTest::newRow("segment and wall")
        << QStringList{"orizzontale", "muro"} << kMista << "Selezione: multipla";
}

// Selections that tools and commands make themselves, of any kinds.
void TestSelectionFeedback::commandSelection()
{
    QFETCH(QStringList, picked);
    QFETCH(TipoSelezioneMultipla, kind);
    QFETCH(QString, status);

    MainWindow w;
    quietDrawingWindow(w);
    const Disegno d = disegna(w);
    // A name missing from this map would give a null item and a crash in the loop below, so a new
    // name in the table needs its entry here.
    const QHash<QString, QGraphicsItem*> byName{{"orizzontale", d.orizzontale},
                                                {"verticale", d.verticale},
                                                {"obliquo", d.obliquo},
                                                {"testo", d.testo},
                                                {"muro", d.muro},
                                                {"apertura", d.apertura},
                                                {"poligono", d.poligono}};
    // The window has a tool's kind as its filter, while these rows select several kinds at once.
    // The raised flag lets them through, and it goes down again before the state is asked for, so
    // that the check runs as in normal use.
    w.selezionaTutto = true;
    for (const QString& name : picked)
        byName.value(name)->setSelected(true);
    w.selezionaTutto = false;
    // Confirms that none of the picked items was refused; without this a row could pass with fewer
    // elements selected than it names.
    QCOMPARE(w.scene()->selectedItems().size(), picked.size());

    // The refresh is asked for by hand, since no mouse gesture took place. The returned state and
    // the one the window keeps must be the same.
    QCOMPARE(w.verificaSelezione(false, false), kind);
    QCOMPARE(w.m_statoSelezione, kind);
    QCOMPARE(w.selezioneLabel->text(), status);
}

// Lists the kinds to be made, in order, and one string with two halves: the state's number and
// status text after a command, then after a click, joined by " | " just as the test joins what it
// sees.
void TestSelectionFeedback::stateOfEachKind_data()
{
    QTest::addColumn<QList<int>>("kinds");
    // The kind and status after a command or band, then after a click.
    QTest::addColumn<QString>("states");
    // Names the row after the classes of its kinds, joined by "+". The lookup's result is used
    // without a check, so the kinds passed in must be ones that ElementKinds knows.
    const auto row = [](const QList<int>& kinds, const char* states) {
        QStringList names;
        for (int k : kinds)
            names << QString::fromLatin1(ElementKinds::of(QGraphicsItem::UserType + k)->className);
        QTest::newRow(qPrintable(names.join(QLatin1Char('+')))) << kinds << QString::fromUtf8(states);
    };
    // The number is the same in both halves and just the capital letter differs.
    row({TYPE_SEGMENTI}, "2 Selezione: Linea | 2 Selezione: linea");
    row({TYPE_ARC}, "9 Selezione: arco | 9 Selezione: arco");
    row({TYPE_CIRCLE}, "8 Selezione: ovale | 8 Selezione: ovale");
    // A sector is selected but has no state when alone: number 0, the same as with nothing
    // selected.
    row({TYPE_SECTOR}, "0 Selezione: Nessuna | 0 Selezione: nessuna");
    row({TYPE_RECT}, "17 Selezione: rettangolo | 17 Selezione: rettangolo");
    row({TYPE_POLYGON}, "7 Selezione: poligono/solaio | 7 Selezione: poligono/solaio");
    row({TYPE_STAIRS}, "15 Selezione: scala | 15 Selezione: scala");
    row({TYPE_MESH}, "18 Selezione: mesh | 18 Selezione: mesh");
    row({TYPE_DIMENSION}, "13 Selezione: quota | 13 Selezione: quota");
    row({TYPE_PUNTO}, "21 Selezione: punto | 21 Selezione: punto");
    row({TYPE_LIGHT}, "22 Selezione: luce | 22 Selezione: luce");
    row({TYPE_WALL}, "19 Selezione: muro | 19 Selezione: muro");
    row({TYPE_TEXT}, "14 Selezione: testo | 14 Selezione: testo");
    row({TYPE_OPENING}, "20 Selezione: apertura | 20 Selezione: apertura");
    row({TYPE_OGGETTI}, "3 Selezione: oggetto | 3 Selezione: oggetto");
    row({TYPE_IMMAGINI}, "11 Selezione: immagine | 11 Selezione: immagine");
    // The two halves part here: a command passes over the text and reports the line, a click
    // counts both and reports a mixed selection.
    row({TYPE_SEGMENTI, TYPE_TEXT}, "2 Selezione: Linea | 1 Selezione: multipla");
    row({TYPE_ARC, TYPE_TEXT}, "9 Selezione: arco | 1 Selezione: multipla");
    row({TYPE_CIRCLE, TYPE_TEXT}, "8 Selezione: ovale | 1 Selezione: multipla");
    // The sector is passed over in both cases, which leaves the text as if it were alone.
    row({TYPE_SECTOR, TYPE_TEXT}, "14 Selezione: testo | 14 Selezione: testo");
    row({TYPE_RECT, TYPE_TEXT}, "17 Selezione: rettangolo | 1 Selezione: multipla");
    row({TYPE_POLYGON, TYPE_TEXT}, "7 Selezione: poligono/solaio | 1 Selezione: multipla");
    // Stairs do not hide a text beside them even after a command, unlike the rectangle and the
    // polygon above.
    row({TYPE_STAIRS, TYPE_TEXT}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_MESH, TYPE_TEXT}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_DIMENSION, TYPE_TEXT}, "13 Selezione: quota | 1 Selezione: multipla");
    row({TYPE_PUNTO, TYPE_TEXT}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_LIGHT, TYPE_TEXT}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_WALL, TYPE_TEXT}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_TEXT, TYPE_TEXT}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_OPENING, TYPE_TEXT}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_OGGETTI, TYPE_TEXT}, "3 Selezione: oggetto | 1 Selezione: multipla");
    row({TYPE_IMMAGINI, TYPE_TEXT}, "11 Selezione: immagine | 1 Selezione: multipla");
    // The right angle comes from the test, which turns the second element of a pair of equal kinds
    // by 90 degrees.
    row({TYPE_SEGMENTI, TYPE_SEGMENTI},
        "4 Selezione: due linee. Ang.90.00/90.00 | 4 Selezione: due linee. Ang.90.00/90.00");
    row({TYPE_WALL, TYPE_WALL},
        "5 Selezione: due muri. Ang.90.00/90.00 | 5 Selezione: due muri. Ang.90.00/90.00");
    // Given in both orders, since the state for an arc with a line must not depend on which of
    // them was made first.
    row({TYPE_ARC, TYPE_SEGMENTI}, "6 Selezione: arco/linea | 6 Selezione: arco/linea");
    row({TYPE_SEGMENTI, TYPE_ARC}, "6 Selezione: arco/linea | 6 Selezione: arco/linea");
    // The pair state needs one arc and one line; two arcs are simply a mixed selection.
    row({TYPE_ARC, TYPE_ARC}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_SEGMENTI, TYPE_WALL}, "1 Selezione: multipla | 1 Selezione: multipla");
    // After a command the text is passed over even beside a pair, so two lines and their angle are
    // still reported; a click sees three elements.
    row({TYPE_SEGMENTI, TYPE_SEGMENTI, TYPE_TEXT},
        "4 Selezione: due linee. Ang.90.00/90.00 | 1 Selezione: multipla");
    row({TYPE_SEGMENTI, TYPE_SEGMENTI, TYPE_SEGMENTI}, "1 Selezione: multipla | 1 Selezione: multipla");
    row({TYPE_TEXT, TYPE_TEXT}, "1 Selezione: multipla | 1 Selezione: multipla");
}

// Each kind alone, beside a text and in the pairs that have words of their
// own, as a command selects them and as a click does.
void TestSelectionFeedback::stateOfEachKind()
{
    // Makes the elements, selects them together and asks for the state twice over the same
    // selection, once as after a command and once as after a click.
    QFETCH(QList<int>, kinds);
    QFETCH(QString, states);
    MainWindow w;
    quietDrawingWindow(w);
    QList<QGraphicsItem*> made;
    for (int i = 0; i < kinds.size(); ++i) {
        // The last argument grows by 400 for each element, 0, 400, 800, which keeps them apart.
        QGraphicsItem* item = elementoDelGenere(kinds.at(i), w.currentLayer(), &w, 400 * i);
        QVERIFY(item);
        // Two lines of a pair meet at a right angle.
        if (i == 1 && kinds.at(0) == kinds.at(1))
            item->setRotation(90);
        // Kept in the order of the table, which is also the order in which they are selected
        // below.
        made << item;
    }
    w.selezionaTutto = true;
    for (QGraphicsItem* item : qAsConst(made))
        item->setSelected(true);
    w.selezionaTutto = false;
    QStringList seen;
    // The order false, then true, must match the two halves of the expected string. Nothing is
    // changed between the calls, so any difference comes from the click argument alone.
    for (bool click : {false, true}) {
        const TipoSelezioneMultipla kind = w.verificaSelezione(click, false);
        // The state goes in as its number, so a change in the order of the enum's values shows up
        // here as a failure.
        seen << QStringLiteral("%1 %2").arg(int(kind)).arg(w.selezioneLabel->text());
    }
    QCOMPARE(seen.join(QStringLiteral(" | ")), states);
}

// The column before holds the first number shown when the first line leads. The rows fit the first
// angle minus the second, brought into the range from 0 to 180: 350 - 10 = 340 gives 160, and 10 -
// 350 = -340 gives 20.
void TestSelectionFeedback::angleOfTwoLines_data()
{
    QTest::addColumn<qreal>("first");
    QTest::addColumn<qreal>("second");
    QTest::addColumn<qreal>("before");
    QTest::newRow("350 then 10") << 350.0 << 10.0 << 160.0;
    QTest::newRow("10 then 350") << 10.0 << 350.0 << 20.0;
    QTest::newRow("perpendicular") << 90.0 << 0.0 << 90.0;
    // Parallel lines read 0 in either order, never 180 first; the test treats this case apart.
    QTest::newRow("parallel") << 30.0 << 30.0 << 0.0;
}

// Checks the two angles for lines on either side of the horizontal, where a plain difference of
// directions would exceed 180.
void TestSelectionFeedback::angleOfTwoLines()
{
    QFETCH(qreal, first);
    QFETCH(qreal, second);
    QFETCH(qreal, before);

    MainWindow w;
    quietDrawingWindow(w);
    CTipoLucRec* floor = w.currentLayer();
    auto* a = new CTipoSegRec(QLineF::fromPolar(300, first).translated(600, 400), floor, &w);
    auto* b = new CTipoSegRec(QLineF::fromPolar(300, second).translated(1200, 900), floor, &w);
    w.selezionaTutto = true;
    // Qt ignores setSelected on an item that is not selectable, so this has to come before the two
    // calls that select the lines.
    a->setSelectableMovable();
    b->setSelectableMovable();
    a->setSelected(true);
    b->setSelected(true);
    w.selezionaTutto = false;
    // The lines go in the scene's selection order, whichever that is.
    const QList<QGraphicsItem*> order = w.scene()->listSelectedItemPrincipali();
    QCOMPARE(order.size(), 2);
    // If the scene lists the second line first, the angles swap: 160 becomes 180 - 160 = 20. Zero
    // is its own case, because 180 - 0 would ask for 180 first where the window shows 0.
    const qreal shown = order.first() == a ? before : (before == 0 ? 0 : 180 - before);

    QCOMPARE(w.verificaSelezione(false, false), kSoloDueSegmenti);
    QCOMPARE(w.selezioneLabel->text(), QStringLiteral("Selezione: due linee. ") + angoli(w, shown));
}

// Deletes through the menu action and takes it back through the undo action, following the
// element's deleted mark at both ends.
void TestSelectionFeedback::deleteActionDeletesTheSelection()
{
    MainWindow w;
    quietDrawingWindow(w);
    const Disegno d = disegna(w);
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    clicca(w.scene(), QPointF(750, 400));
    QCOMPARE(w.m_statoSelezione, kSegmento);
    QVERIFY(w.ui->actionCancella->isEnabled());

    w.ui->actionCancella->trigger();
    // The element is still there to be asked: deleting marks it and keeps the object, which is
    // what lets the undo bring the very same one back. The neighbour is checked to be sure that
    // just the selection went.
    QVERIFY(d.orizzontale->deleted());
    QVERIFY(!d.verticale->deleted());
    // The deletion must be a single undo step, so that the one undo below takes all of it back.
    QCOMPARE(w.undoStack->count(), 1);
    QVERIFY(w.isWindowModified());
    w.ui->actionAnnulla->trigger();
    QVERIFY(!d.orizzontale->deleted());
}

// A row gives the lasso's mode, where it is started from, its outline and what it must pick, and
// also the drawing mode that must be back afterwards.
void TestSelectionFeedback::lassoSelection_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<bool>("inclusi");
    QTest::addColumn<bool>("selecting"); // from the arrow, else from the pencil
    QTest::addColumn<QRectF>("outline");
    QTest::addColumn<TipoSelezioneMultipla>("kind");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QStringList>("picked");
    QTest::addColumn<int>("mode"); // the tool's mode the lasso gives back
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("labelText");

    // Spans x 550 to 950 and y 350 to 450, so the segment from x 600 to 900 lies wholly inside.
    const QRectF intorno(550, 350, 400, 100); // round the horizontal segment
    // Starts at x 700, so the segment's left end at 600 stays outside while the part from 700 to
    // 900 is held: enough to be intersected, not to be included.
    const QRectF metà(700, 350, 250, 100);    // over its right half
    QTest::newRow("included segment")
        << "toolButton_Linea" << true << true << intorno << kSegmento << "Selezione: Linea"
        << QStringList{"orizzontale"} << int(kDrawLine) << "tiposelezione_seg"
        << "singolo";
    QTest::newRow("half a segment is not included")
        << "toolButton_Linea" << true << true << metà << kNessuna << "Selezione: Nessuna" << QStringList()
        << int(kDrawLine) << "tiposelezione_seg"
        << "predefinito";
    QTest::newRow("half a segment is intersected")
        << "toolButton_Linea" << false << true << metà << kSegmento << "Selezione: Linea"
        << QStringList{"orizzontale"} << int(kDrawLine) << "tiposelezione_seg"
        << "singolo";
    // Covers x 800 to 1050 and y 350 to 450: it crosses the last 100 units of the horizontal
    // segment and a piece of the vertical one at x 1000, and encloses neither.
    QTest::newRow("two segments intersected")
        << "toolButton_Linea" << false << true << QRectF(800, 350, 250, 100) << kSoloDueSegmenti
        << "Selezione: due linee. ANG90" << QStringList{"orizzontale", "verticale"} << int(kDrawLine)
        << "tiposelezione_seg"
        << "selezione";
    // Started while drawing, not from the arrow: the selection is the same, but the window must be
    // back in drawing mode at the end.
    QTest::newRow("included segment, from the pencil")
        << "toolButton_Linea" << true << false << intorno << kSegmento << "Selezione: Linea"
        << QStringList{"orizzontale"} << int(kDrawLine) << "tiposelezione_seg"
        << "singolo";
    // Runs from y 380 to 500 around x 1250, so it crosses the first wall at y 400 and holds the
    // top of the second, which begins at y 450.
    QTest::newRow("two walls intersected")
        << "toolButton_Muri" << false << true << QRectF(1220, 380, 60, 120) << kSoloDueMuri
        << "Selezione: due muri. ANG90" << QStringList{"muro", "muro2"} << int(kDrawWall)
        << "tiposelezione_muri"
        << "selezione";
    QTest::newRow("included dimension")
        << "toolButton_Dimension" << true << true << QRectF(1150, 950, 250, 100) << kDimension
        << "Selezione: quota" << QStringList{"quota"} << int(kDrawDimension) << "tiposelezionequote"
        << "singola";
    // The wall tool picks walls only, not the segment the lasso holds.
    QTest::newRow("nothing of the tool's kind")
        << "toolButton_Muri" << true << true << intorno << kNessuna << "Selezione: Nessuna" << QStringList()
        << int(kDrawWall) << "tiposelezione_muri"
        << "predefinito";
}

// Sets the lasso up through its menu actions, traces it by hand, then checks both what it picked
// and that the window's drawing settings are as they were before.
void TestSelectionFeedback::lassoSelection()
{
    QFETCH(QString, tool);
    QFETCH(bool, inclusi);
    QFETCH(bool, selecting);
    QFETCH(QRectF, outline);
    QFETCH(TipoSelezioneMultipla, kind);
    QFETCH(QString, status);
    QFETCH(QStringList, picked);
    QFETCH(int, mode);
    QFETCH(QString, label);
    QFETCH(QString, labelText);

    MainWindow w;
    quietDrawingWindow(w);
    const Disegno d = disegna(w);
    // Lasso vertices about half a screen centimetre apart, at one pixel a unit.
    w.view()->setScala(1);
    // Not all elements of the drawing are listed here; one picked by mistake and missing from this
    // map is caught by the size of the window's list further down.
    const QHash<QString, QGraphicsItem*> byName{{"orizzontale", d.orizzontale},
                                                {"verticale", d.verticale},
                                                {"muro", d.muro},
                                                {"muro2", d.muro2},
                                                {"quota", d.quota},
                                                {"poligono", d.poligono}};
    Scene* s = w.scene();
    QTest::mouseClick(w.ui->groupBox_3->findChild<QToolButton*>(tool), Qt::LeftButton);
    if (selecting)
        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    // The spacing of freehand points is noted before the lasso starts and compared at the end, so
    // a value changed for the tracing must have been put back.
    const qreal spaziatura = w.lunghezzaManoLibera;
    // Point-by-point polygons are set beforehand so that the switch to freehand is a real change,
    // and so is the return from it.
    w.modoOperativoPoligoni = modoPoligono;

    (inclusi ? w.ui->actionInclusi : w.ui->actionIntersecati)->trigger();
    QCOMPARE(w.modoSelezione, inclusi ? kInclusi : kIntersecati);
    // The mode was chosen just above; this action is what starts the lasso, and only then does the
    // window report itself as selecting included or intersected elements.
    w.ui->actionlasso->trigger();
    QCOMPARE(w.selezioneInclusi(), inclusi);
    QCOMPARE(w.selezioneIntersecati(), !inclusi);
    // The lasso is traced as a freehand polygon: the scene draws polygons and the polygon mode is
    // freehand, whatever tool was in use.
    QCOMPARE(s->sceneMode, kDrawPolygon);
    QCOMPARE(w.modoOperativoPoligoni, modoManoLibera);
    QVERIFY(w.modoDisegno);
    // The pointer shows the lasso, also once it moves over the sheet.
    QVERIFY(mostraLasso(w));
    // A move with no button held, far from the drawing: hovering must neither start the outline
    // nor bring the usual pointer back.
    sendSceneMouse(s, QEvent::GraphicsSceneMouseMove, QPointF(3000, 3000), Qt::NoButton);
    QVERIFY(mostraLasso(w));

    lasso(s, outline);
    QVERIFY(!mostraLasso(w));

    // A hash has no fixed order, so both lists are sorted before they are compared.
    QStringList got;
    for (auto it = byName.cbegin(); it != byName.cend(); ++it) {
        if (it.value()->isSelected())
            got << it.key();
    }
    got.sort();
    picked.sort();
    QCOMPARE(got, picked);
    QCOMPARE(w.m_statoSelezione, kind);
    status.replace(QStringLiteral("ANG90"), angoli(w, 90));
    QCOMPARE(w.selezioneLabel->text(), status);
    // Compared by number against the window's own list, which also covers elements that have no
    // name in the map.
    QCOMPARE(w.m_list_currentSelection.size(), picked.size());
    QCOMPARE(w.findChild<QLabel*>(label)->text(), labelText);

    // The lasso leaves nothing behind and gives the tool back.
    QVERIFY(!s->getPolyToDraw());
    // The one polygon is that of the drawing itself; a second would be the lasso's outline left on
    // the floor.
    QCOMPARE(quanti(w, TYPE_POLYGON), 1);
    // Selecting is not a change to the drawing, so the outline drawn and removed must leave no
    // undo step.
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(!w.selezioneInclusi());
    QVERIFY(!w.selezioneIntersecati());
    // Back to the tool that was down before, though the scene was drawing polygons meanwhile.
    QCOMPARE(int(s->sceneMode), mode);
    QCOMPARE(w.modoOperativoPoligoni, modoPoligono);
    // From the arrow the window returns to selecting, from the pencil to drawing.
    QCOMPARE(w.modoDisegno, !selecting);
    QCOMPARE(w.lunghezzaManoLibera, spaziatura);
}

// The names in picked are in alphabetical order, since the test sorts what it finds before
// comparing.
void TestSelectionFeedback::lassoInsideOneElement_data()
{
    QTest::addColumn<bool>("inclusi");
    QTest::addColumn<TipoSelezioneMultipla>("kind");
    QTest::addColumn<QStringList>("picked");
    QTest::newRow("included") << true << kSegmento << QStringList{"dentro"};
    QTest::newRow("intersected") << false << kSoloDueSegmenti << QStringList{"attraverso", "dentro"};
}

// With one element selected the lasso is that element: what it holds (or
// crosses) becomes the selection, and it leaves it.
void TestSelectionFeedback::lassoInsideOneElement()
{
    // Selects the polygon, runs the action for the row's mode and checks that the selection passes
    // from the polygon to the segments it holds or crosses.
    QFETCH(bool, inclusi);
    QFETCH(TipoSelezioneMultipla, kind);
    QFETCH(QStringList, picked);

    MainWindow w;
    quietDrawingWindow(w);
    const Disegno d = disegna(w);
    // The polygon covers x 600 to 900 and y 900 to 1200. This segment ends at x 850 and lies
    // wholly inside; the next one runs from 850 to 1000 and crosses the right side at 900.
    auto* dentro = new CTipoSegRec(QLineF(650, 1000, 850, 1000), w.currentLayer(), &w);
    auto* attraverso = new CTipoSegRec(QLineF(850, 1100, 1000, 1100), w.currentLayer(), &w);
    for (CTipoSegRec* seg : {dentro, attraverso})
        seg->setSelectableMovable();
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    // The polygon is not of the kind the tool in use picks, so the flag is raised for this one
    // selection. It must be down again before the action, which is to pick with the usual filter.
    w.selezionaTutto = true;
    d.poligono->setSelected(true);
    w.selezionaTutto = false;

    (inclusi ? w.ui->actionSeleziona_inclusi : w.ui->actionSeleziona_intersecati)->trigger();

    QVERIFY(!d.poligono->isSelected());
    QStringList got;
    if (dentro->isSelected())
        got << "dentro";
    if (attraverso->isSelected())
        got << "attraverso";
    got.sort();
    QCOMPARE(got, picked);
    // An element away from the polygon must stay out of the selection.
    QVERIFY(!d.orizzontale->isSelected());
    QCOMPARE(w.m_statoSelezione, kind);
    QCOMPARE(w.m_list_currentSelection.size(), picked.size());
    QVERIFY(!w.selezioneInclusi() && !w.selezioneIntersecati());
    // No outline is traced in this case, so the scene must not be left waiting for points.
    QVERIFY(!w.scene()->faseInserimento());
}

// With more than one element selected it is not clear which should be the lasso: the window
// refuses with a message, and the selection, the scene's mode and the lasso flags must be
// untouched.
void TestSelectionFeedback::lassoRefusesSeveralElements()
{
    MainWindow w;
    quietDrawingWindow(w);
    const Disegno d = disegna(w);
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    w.selezionaTutto = true;
    d.orizzontale->setSelected(true);
    d.poligono->setSelected(true);
    w.selezionaTutto = false;
    const Mode before = w.scene()->sceneMode;
    {
        // Prepared before the action is triggered, because a modal message holds the call until it
        // is answered; set up afterwards, it would never get its turn.
        ModalAnswer ok(QMessageBox::Ok);
        w.ui->actionlasso->trigger();
        QVERIFY(ok.seen());
        QCOMPARE(ok.text(), QStringLiteral("Devi selezionare un solo elemento grafico"));
    }
    QVERIFY(d.orizzontale->isSelected());
    QVERIFY(d.poligono->isSelected());
    QCOMPARE(w.scene()->sceneMode, before);
    QVERIFY(!w.selezioneInclusi() && !w.selezioneIntersecati());
}

// The polygon button is among the rows although the lasso is itself traced as a polygon: choosing
// it must end the lasso like any other tool.
void TestSelectionFeedback::lassoLeftForAnotherTool_data()
{
    QTest::addColumn<QString>("button");
    for (const char* button : {"toolButton_Poligoni", "toolButton_Freccia", "toolButton_Disegna",
                               "toolButton_Linea", "toolButton_Dimension"})
        QTest::newRow(button) << QString::fromLatin1(button);
}

// A lasso set up and then left for another tool is over: the next polygon
// is a polygon again, traced point by point as before.
void TestSelectionFeedback::lassoLeftForAnotherTool()
{
    // Starts a lasso, leaves it through the row's button before any point is traced, then draws a
    // triangle to show that the polygon tool works as usual.
    QFETCH(QString, button);

    MainWindow w;
    quietDrawingWindow(w);
    w.modoOperativoPoligoni = modoPoligono;
    w.ui->actionlasso->trigger();
    // No mode was chosen in this window, so the lasso starts in the one it has by default,
    // intersected.
    QVERIFY(w.selezioneIntersecati());
    QTest::mouseClick(w.findChild<QToolButton*>(button), Qt::LeftButton);
    QVERIFY(!w.selezioneInclusi() && !w.selezioneIntersecati());
    QCOMPARE(w.modoOperativoPoligoni, modoPoligono);

    // Whatever button ended the lasso, these two bring the window to drawing polygons, so the rest
    // is the same for all rows.
    QTest::mouseClick(w.ui->toolButton_Poligoni, Qt::LeftButton);
    QTest::mouseClick(w.ui->toolButton_Disegna, Qt::LeftButton);
    Scene* s = w.scene();
    // The pointer moves to a corner before clicking there, as a hand would; three such corners
    // make the triangle.
    for (QPointF p : {QPointF(600, 400), QPointF(800, 400), QPointF(800, 600)}) {
        sendSceneMouse(s, QEvent::GraphicsSceneMouseMove, p, Qt::NoButton);
        clicca(s, p);
    }
    // Closes the outline without another click. The floor held no polygon before, so the count of
    // 1 and the single undo step are those of the triangle.
    s->polyEnd(Qt::NoModifier);
    QCOMPARE(quanti(w, TYPE_POLYGON), 1);
    QCOMPARE(w.undoStack->count(), 1);
}

// A polygon begun when the lasso is chosen goes: it never becomes the lasso.
void TestSelectionFeedback::lassoDropsTheOutlineInProgress()
{
    // Leaves a polygon half drawn, chooses the lasso and checks that the old outline is gone at
    // once and that it adds neither an element nor an undo step.
    MainWindow w;
    quietDrawingWindow(w);
    const Disegno d = disegna(w);
    w.view()->setScala(1);
    w.modoOperativoPoligoni = modoPoligono;
    QTest::mouseClick(w.ui->toolButton_Poligoni, Qt::LeftButton);
    Scene* s = w.scene();
    // Two points are not enough to finish a polygon, so the outline is still open when the lasso
    // is chosen. They lie well away from the drawing.
    for (QPointF p : {QPointF(2000, 2000), QPointF(2400, 2000)}) {
        sendSceneMouse(s, QEvent::GraphicsSceneMouseMove, p, Qt::NoButton);
        clicca(s, p);
    }
    QVERIFY(s->getPolyToDraw());

    w.ui->actionIntersecati->trigger();
    w.ui->actionlasso->trigger();
    QVERIFY(!s->getPolyToDraw());
    QVERIFY(w.selezioneIntersecati());
    // Traced round the first dimension chain, which the lasso fully holds.
    lasso(s, QRectF(1150, 950, 250, 100));

    // The lasso picked what it crossed under the polygon tool: nothing.
    QCOMPARE(quanti(w, TYPE_POLYGON), 1);
    // The dimension was within reach, but the polygon tool was in use and its filter takes no
    // dimensions.
    QVERIFY(!d.quota->isSelected());
    QCOMPARE(w.undoStack->count(), 0);
    // Here the mode given back equals the one the lasso itself uses, since the polygon tool was
    // down to begin with; the freehand setting on the next line is what tells the two apart.
    QCOMPARE(s->sceneMode, kDrawPolygon);
    QCOMPARE(w.modoOperativoPoligoni, modoPoligono);
}

// The state is given to the window directly, so rows can also pair a state with an element that
// does not match it. In texts, "?" means that the action keeps the mark the test puts there, that
// is, the state does not name it.
void TestSelectionFeedback::menusOfEachState_data()
{
    QTest::addColumn<TipoSelezioneMultipla>("state");
    // The kind of the first selected element and its 3D form; -1 none. A
    // wall and a slab both selected is kind -2.
    QTest::addColumn<int>("kind");
    // Used just for polygons, circles and rectangles; for other elements the test leaves it aside
    // and the rows carry 0.
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("parallel");
    // Trasla, Rototrasla, Elabora, Espandi/Riduci and Stira, as the menu
    // shows them.
    QTest::addColumn<QString>("texts");
    // Of Elabora, Duplica, both on another floor, Espandi/Riduci and Stira,
    // the enabled ones.
    QTest::addColumn<QString>("enabled");
    // The plan's context menu, "-" a separator.
    QTest::addColumn<QString>("context");

    // Action names without their "action" prefix, in the order in which the test walks the
    // actions. The spelling is that of the object names and must stay so.
    const char* const all = "Elabora Duplica Elabora_su_altro_piano Duplica_su_altro_piano Esapndi_Riduci "
                            "Stira_Piano_Attivo";
    // In the context menu SEL stands for the entries of any selection, TR
    // for the transforms.
    const auto row = [](const char* name, TipoSelezioneMultipla state, int kind, int form, bool parallel,
                        const char* texts, const char* enabled, const char* context) {
        // SEL and TR are replaced wherever they appear, with capitals counting: "Trasla" is left
        // alone, but an entry holding either word in capitals would be broken up.
        QString entries = QString::fromLatin1(context);
        entries.replace(QStringLiteral("SEL"),
                        QStringLiteral("Annulla Ripristina Copia Incolla Cancella - Raggruppa_in_oggetto"));
        entries.replace(QStringLiteral("TR"), QStringLiteral("Trasla Ruota Inverti Deforma Esapndi_Riduci"));
        // The menu texts go through UTF-8 and the action names through Latin-1, as the latter are
        // plain identifiers.
        QTest::newRow(name) << state << kind << form << parallel << QString::fromUtf8(texts)
                            << QString::fromLatin1(enabled) << entries;
    };
    // With nothing selected the menu names the whole floor, and of the six actions checked only
    // the stretch is enabled. The context menu has no delete or grouping entry and offers centring
    // instead.
    row("none", kNessuna, -1, 0, false,
        "Trasla piano Attivo... | Rototrasla piano Attivo... | ? | ? | Stira piano Attivo...",
        "Stira_Piano_Attivo", "Annulla Ripristina Copia Incolla - Centra_qui - TR -");
    row("none, parallel", kNessuna, -1, 0, true,
        "Trasla piano Attivo... | Rototrasla piano Attivo... | ? | ? | Stira piano Attivo...",
        "Stira_Piano_Attivo", "Annulla Ripristina Copia Incolla - Centra_qui - TR -");
    // A mixed selection can receive properties but not give them: the paste entry is there without
    // the copy entry beside it.
    row("mixed", kMista, -1, 0, false,
        "Trasla Selezione... | Rototrasla Selezione... | Elabora Selezione | Espandi/Riduci Selezione | Stira piano Attivo...",
        all, "SEL - Incolla_propriet - TR -");
    // A segment has a direction, so its context menu can also take its angle; the wall's does the
    // same.
    row("segment", kSegmento, -1, 0, false,
        "Trasla Segmento... | Rototrasla Segmento... | Elabora Segmento | Espandi/Riduci Segmento | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR Acquisisci_angolo -");
    row("segment, parallel", kSegmento, -1, 0, true,
        "Trasla Segmento... | Rototrasla Segmento... | Elabora Segmento | Espandi/Riduci Segmento | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR Acquisisci_angolo -");
    row("object", kOggetto, -1, 0, false,
        "Trasla Oggetto... | Rototrasla Oggetto... | Elabora Oggetto | Espandi/Riduci Oggetto | Stira Oggetto...",
        all, "SEL Separa_oggetto - Copia_propriet Incolla_propriet - TR -");
    // With parallel processing on, an object loses four of the six actions and keeps just
    // expand/reduce and stretch. A segment, two rows above, loses none.
    row("object, parallel", kOggetto, -1, 0, true,
        "Trasla Oggetto... | Rototrasla Oggetto... | Elabora Oggetto | Espandi/Riduci Oggetto | Stira Oggetto...",
        "Esapndi_Riduci Stira_Piano_Attivo", "SEL Separa_oggetto - Copia_propriet Incolla_propriet - TR -");
    row("two segments", kSoloDueSegmenti, -1, 0, false,
        "Trasla Selezione... | Rototrasla Selezione... | Elabora Selezione | Espandi/Riduci Selezione | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("two walls", kSoloDueMuri, -1, 0, false,
        "Trasla Selezione... | Rototrasla Selezione... | Elabora Selezione | Espandi/Riduci Selezione | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("arc and segment", kSoloArcoSegmento, -1, 0, false,
        "Trasla Selezione... | Rototrasla Selezione... | Elabora Selezione | Espandi/Riduci Selezione | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    // The first selected element's 3D form picks the word: the same polygon state reads Poligono,
    // Solaio or Tetto in this row and the next two.
    row("polygon dueDim", kSolspez, TYPE_POLYGON, dueDim, false,
        "Trasla Poligono... | Rototrasla Poligono... | Elabora Poligono | Espandi/Riduci Poligono | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("polygon solaio", kSolspez, TYPE_POLYGON, solaio, false,
        "Trasla Solaio... | Rototrasla Solaio... | Elabora Solaio | Espandi/Riduci Solaio | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("polygon tetto", kSolspez, TYPE_POLYGON, tetto, false,
        "Trasla Tetto... | Rototrasla Tetto... | Elabora Tetto | Espandi/Riduci Tetto | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    // A form that has no word for a polygon leaves the texts as they were, while the actions and
    // the context menu are as for any polygon.
    row("polygon cilindro", kSolspez, TYPE_POLYGON, cilindro, false, "? | ? | ? | ? | ?", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    // The state says polygon but the selected element is a wall: there is no form to read, so
    // nothing is named.
    row("polygon state, wall first", kSolspez, TYPE_WALL, 0, false, "? | ? | ? | ? | ?", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    // Circles take their word from the form too, and add an entry that turns them into a polygon,
    // as the arc does.
    row("circle dueDim", kOvale, TYPE_CIRCLE, dueDim, false, 
        "Trasla ovale... | Rototrasla ovale... | Elabora ovale | Espandi/Riduci ovale | Stira piano Attivo...", all,
        "SEL - Copia_propriet Incolla_propriet - TR - Trasforma_in_poligono");
    row("circle cilindro", kOvale, TYPE_CIRCLE, cilindro, false, 
        "Trasla cilindro... | Rototrasla cilindro... | Elabora cilindro | Espandi/Riduci cilindro | Stira piano Attivo...", all,
        "SEL - Copia_propriet Incolla_propriet - TR - Trasforma_in_poligono");
    row("circle cono", kOvale, TYPE_CIRCLE, cono, false, 
        "Trasla cono... | Rototrasla cono... | Elabora cono | Espandi/Riduci cono | Stira piano Attivo...", all,
        "SEL - Copia_propriet Incolla_propriet - TR - Trasforma_in_poligono");
    row("arc", kArcoPath, -1, 0, false,
        "Trasla arco... | Rototrasla arco... | Elabora arco | Espandi/Riduci arco | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR - Trasforma_in_poligono");
    row("sector", kSector, -1, 0, false,
        "Trasla settore... | Rototrasla settore... | Elabora settore | Espandi/Riduci settore | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("picture", kImmagine, -1, 0, false,
        "Trasla immagine... | Rototrasla immagine... | Elabora immagine | Espandi/Riduci immagine | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("slab state", kSlab, -1, 0, false, "? | ? | ? | ? | ?", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    row("dimension", kDimension, -1, 0, false,
        "Trasla quota... | Rototrasla quota... | Elabora quota | Espandi/Riduci quota | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR - Converti_quote_in_testo");
    // A dimension reacts to parallel processing as an object does, losing the same four actions.
    row("dimension, parallel", kDimension, -1, 0, true,
        "Trasla quota... | Rototrasla quota... | Elabora quota | Espandi/Riduci quota | Stira piano Attivo...",
        "Esapndi_Riduci Stira_Piano_Attivo",
        "SEL - Copia_propriet Incolla_propriet - TR - Converti_quote_in_testo");
    row("text", kTesto, -1, 0, false,
        "Trasla testo... | Rototrasla Testo... | Elabora Testo | Espandi/Riduci testo | Stira Testo Selezionata...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("stair", kStair, -1, 0, false,
        "Trasla Scala... | Rototrasla Scala... | Elabora Scala | Espandi/Riduci Scala | Stira Scala Selezionata...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("grip state", kHandle, -1, 0, false, "? | ? | ? | ? | ?", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    // Just the first four texts follow the rectangle's form: the stretch says Rettangolo for the
    // prism and the pyramid as well.
    row("rectangle dueDim", kRect, TYPE_RECT, dueDim, false, 
        "Trasla Rettangolo... | Rototrasla Rettangolo... | Elabora Rettangolo | Espandi/Riduci Rettangolo | Stira Rettangolo Selezionato...", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    row("rectangle prisma", kRect, TYPE_RECT, prisma, false, 
        "Trasla parallelepipedo... | Rototrasla parallelepipedo... | Elabora parallelepipedo | Espandi/Riduci parallelepipedo | Stira Rettangolo Selezionato...", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    row("rectangle piramide", kRect, TYPE_RECT, piramide, false, 
        "Trasla piramide... | Rototrasla piramide... | Elabora piramide | Espandi/Riduci piramide | Stira Rettangolo Selezionato...", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    row("rectangle cilindro", kRect, TYPE_RECT, cilindro, false, "? | ? | ? | ? | ?", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    row("mesh", kMesh, -1, 0, false,
        "Trasla Mesh... | Rototrasla Mesh... | Elabora Mesh | Espandi/Riduci Mesh | Stira Mesh Selezionata...",
        all, "SEL - Copia_propriet Incolla_propriet - TR - Converti_mesh_in_trymesh");
    row("wall", kMuro, -1, 0, false,
        "Trasla muro... | Rototrasla muro... | Elabora muro | Espandi/Riduci muro | Stira piano Attivo...",
        all, "SEL - Copia_propriet Incolla_propriet - TR Acquisisci_angolo -");
    // With a wall and a slab both selected, two entries that fit walls to a slope appear at the
    // end. The texts are left empty because the test does not compare them for this kind.
    row("wall and slab, wall state", kMuro, -2, 0, false, "", all,
        "SEL - Copia_propriet Incolla_propriet - TR Acquisisci_angolo - Adegua_muri_sotto_falda Adegua_muri_sopra_falda");
    row("wall and slab, polygon state", kSolspez, -2, 0, false, "", all,
        "SEL - Copia_propriet Incolla_propriet - TR - Adegua_muri_sotto_falda Adegua_muri_sopra_falda");
    // An opening leaves the five texts alone, yet has an entry of its own in the context menu.
    row("opening", kApertura, -1, 0, false, "? | ? | ? | ? | ?", all,
        "SEL - Copia_propriet Incolla_propriet - TR - Converti_Attributi_aperture_in_testi");
    row("point", kPunto, -1, 0, false,
        "Trasla punto... | Rototrasla punto... | Elabora punto | Espandi/Riduci punto | Stira punto Selezionata...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("light", kLuce, -1, 0, false,
        "Trasla luce... | Rototrasla luce... | Elabora luce | Espandi/Riduci luce | Stira luce Selezionata...",
        all, "SEL - Copia_propriet Incolla_propriet - TR -");
    row("drawing", kDXFDWG, -1, 0, false,
        "Trasla DWGDXF... | Rototrasla DWGDXF... | Elabora DWGDXF | Espandi/Riduci DWGDXF | Stira DWGDXF Selezionata...",
        all, "SEL Separa_oggetto - Copia_propriet Incolla_propriet - TR -");
    row("label state", kLabel, -1, 0, false, "? | ? | ? | ? | ?", all,
        "SEL - Copia_propriet Incolla_propriet - TR -");
    // A cloud is named in the two move actions alone and has none of the six actions enabled; the
    // next row shows that parallel processing makes no difference to it.
    row("cloud", kCloud, -1, 0, false, "Trasla Cloud... | Rototrasla Cloud... | ? | ? | ?", "",
        "SEL - Copia_propriet Incolla_propriet - TR -");
    row("cloud, parallel", kCloud, -1, 0, true, "Trasla Cloud... | Rototrasla Cloud... | ? | ? | ?", "",
        "SEL - Copia_propriet Incolla_propriet - TR -");
}

// Each state the selection takes, as the window names it in the edit menu,
// enables the menu's actions and fills the plan's context menu.
void TestSelectionFeedback::menusOfEachState()
{
    // Selects what the row asks for, writes the state by hand, and compares the edit menu's texts,
    // the enabled actions and the context menu's entries.
    QFETCH(TipoSelezioneMultipla, state);
    QFETCH(int, kind);
    QFETCH(int, form);
    QFETCH(bool, parallel);
    QFETCH(QString, texts);
    QFETCH(QString, enabled);
    QFETCH(QString, context);

    MainWindow w;
    quietDrawingWindow(w);
    CTipoLucRec* floor = w.currentLayer();
    // Kind -2 selects a wall and a polygon, 600 apart, in one go; the flag lets the two kinds be
    // selected together.
    if (kind == -2) {
        w.selezionaTutto = true;
        elementoDelGenere(TYPE_WALL, floor, &w, 0)->setSelected(true);
        elementoDelGenere(TYPE_POLYGON, floor, &w, 600)->setSelected(true);
        w.selezionaTutto = false;
    } else if (kind >= 0) {
        QGraphicsItem* item = elementoDelGenere(kind, floor, &w, 0);
        // The casts give null for another kind, so a wall or any other element passes through with
        // its form untouched.
        if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
            polygon->setTipo3D(tipoSolido(form));
        else if (auto* circle = qgraphicsitem_cast<CTipoEllisseRec*>(item))
            circle->setTipo3D(tipoSolido(form));
        else if (auto* rect = qgraphicsitem_cast<CTipoRetRec*>(item))
            rect->setTipo3D(tipoSolido(form));
        w.selezionaTutto = true;
        item->setSelected(true);
        w.selezionaTutto = false;
    }
    // Written straight into the window's settings, before the menu is adjusted, because the
    // adjustment is what must take it into account.
    w.gPOF.elaboraParallelo = parallel;
    // Set after the selecting above, so that it replaces whatever state that left. This is how a
    // state without a matching element can be tested.
    w.m_statoSelezione = state;
    // What names nothing leaves these.
    for (QAction* a : {w.ui->actionTrasla, w.ui->actionRototrasla, w.ui->actionElabora,
                       w.ui->actionEsapndi_Riduci, w.ui->actionStira_Piano_Attivo})
        a->setText(QStringLiteral("?"));
    // Called directly rather than through a change of selection, which would work out the state
    // anew and lose the one set by hand.
    w.aggiustaMenu(state);

    QStringList shown;
    for (QAction* a : {w.ui->actionTrasla, w.ui->actionRototrasla, w.ui->actionElabora,
                       w.ui->actionEsapndi_Riduci, w.ui->actionStira_Piano_Attivo})
        shown << a->text();
    QStringList on;
    for (QAction* a :
         {w.ui->actionElabora, w.ui->actionDuplica, w.ui->actionElabora_su_altro_piano,
          w.ui->actionDuplica_su_altro_piano, w.ui->actionEsapndi_Riduci, w.ui->actionStira_Piano_Attivo}) {
        // Drops the six letters of "action": actionElabora becomes Elabora, the form used in the
        // table.
        if (a->isEnabled())
            on << a->objectName().mid(6);
    }
    // A menu of the test's own, filled but never shown, so nothing waits for a choice.
    QMenu menu;
    QVERIFY(w.riempiMenuContestuale(menu, w.scene()));
    QStringList entries;
    // Entries are read by object name, not by text, so a reworded entry does not fail here; a
    // separator has just a dash.
    for (QAction* a : menu.actions())
        entries << (a->isSeparator() ? QStringLiteral("-") : a->objectName().mid(6));
    // Which of a wall and a slab comes first is the scene's own order: those
    // rows are of the context menu.
    if (kind != -2)
        QCOMPARE(shown.join(QStringLiteral(" | ")), texts);
    QCOMPARE(on.join(QLatin1Char(' ')), enabled);
    QCOMPARE(entries.join(QLatin1Char(' ')), context);
}

// The class with Q_OBJECT is defined in this source and not in a header, so the generated moc code
// has to be included after it.
VELTOCAD_TEST_MAIN(TestSelectionFeedback)
#include "tst_selectionfeedback.moc"
