// The print action and the print-layout window in the real main window:
// the default sheet, the placement fields, the page lines, a drag that snaps,
// the wheel zoom, Backspace, the double click that makes a floor active, the
// sheets following the floor list through save, delete and undo.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPicture>
#include <QPrinter>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "app/mainwindow.h"
#include "documentload.h"
#include "elements/ctipolucrec.h"
#include "io/cserialize.h"
#include "messagerecord.h"
#include "pixelcmfisso.h"
#include "plainlengths.h"
#include "planscreen.h"
#include "printlayoutclose.h"
#include "print/graphicsviewprintpreview.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "print/sceneprintpreview.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/scene.h"
#include "testfloor.h"
#include "testrect.h"

namespace {

// Scene units per centimetre. Placement fields and sheet sizes are in centimetres, so 10 typed in
// a field becomes 380 in the scene, and a picture at 1:100 gets the item scale 38 / 100 = 0.38.
constexpr qreal kP = 38;

double number(const QString& text)
{
    return text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// A move with the left button held: NoButton is the button that changed, LeftButton the state
// during the move. sendEvent delivers it at once, so the result can be checked as soon as this
// returns.
void sendDrag(QWidget* viewport, QPoint at)
{
    QMouseEvent ev(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(viewport, &ev);
}

// A vertical wheel turn at a viewport point. The delta goes in as the angle, where 120 is one
// notch of an ordinary wheel, and the pixel delta stays empty.
void sendWheel(QWidget* viewport, QPoint at, int delta, Qt::KeyboardModifiers mods)
{
    QWheelEvent ev(QPointF(at), QPointF(viewport->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                   mods, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &ev);
}

} // namespace

// One main window serves the whole run, while init() gives each test a floor with a 200 x 100
// rectangle and cleanup() takes it away. A test calls print() or triggers the menu entry first,
// since the other helpers work on the window and the current sheet this opens. It then acts
// through fields, actions and mouse events, and checks both the window and the sheet data in the
// main window's layoutList.
class TestPrintLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void firstPrintMakesTheDefaultSheet();
    void testMenuEntryOpensTheLayout();
    void scaleFieldRefuses_data();
    void scaleFieldRefuses();
    void scaleListRebuilds();
    void scaleListShowsTheField();
    void newScaleGrowsAboutTheOrigin();
    void placementFields();
    void pageLines();
    void dragSnapsAndFrames_data();
    void dragSnapsAndFrames();
    void clickOnTheSheetKeepsTheSelection();
    void stacking();
    void wheelZoomKeepsThePoint();
    void backspaceRemovesThePicture();
    void doubleClickMakesTheFloorActive();
    void duplicateMakesTheNewSheetCurrent();
    void sheetsFollowTheFloorList();
    void closeAndPrintAgain();
    void readDocumentGivesAValidSheet();
    void actionsEnabledAsTheyWork_data();
    void actionsEnabledAsTheyWork();
    void activatingTheMainWindowRaisesTheSheet();

private:
    void print();
    // Read from the main window on each call, so it follows whatever printWin holds. field() and
    // the tests use it without a null check, which is why a print has to come first.
    PrintLayoutWindow* win() const { return m_w->printWin; }
    PictureGraphicsItem* first() const;
    // Null when the window has no line edit of that name; type() uses the result unchecked.
    QLineEdit* field(const char* name) const { return win()->findChild<QLineEdit*>(name); }
    void type(const char* name, const QString& text);
    // A second picture on the current sheet, of the window's first floor.
    PictureGraphicsItem* addPicture();
    // The view at real size, showing point.
    void realSizeAt(QPointF point);

    // Made before the main window and released after it, so the fixed ratio holds for the window's
    // whole life.
    std::unique_ptr<PixelCmFisso> m_pixel;
    MainWindow* m_w = nullptr;
    // The floor init() adds and cleanup() removes. Tests that read a document set it to null
    // before the read and end by storing a newly added floor, so cleanup() has a floor of the
    // current list to remove.
    CTipoLucRec* m_floor = nullptr;
};

void TestPrintLayout::initTestCase()
{
    m_pixel = std::make_unique<PixelCmFisso>(kP);
    m_w = new MainWindow;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    usePlainLengths(m_w);
    usePlainFigures(m_w->FormatCoefficienti());
}

void TestPrintLayout::cleanupTestCase()
{
    // The window goes first, while the fixed pixel ratio is still in force.
    delete m_w;
    m_pixel.reset();
}

void TestPrintLayout::init()
{
    m_floor = addActiveTestFloor(m_w);
    addTestRectangle(m_floor, m_w, QRectF(0, 0, 200, 100));
    // Adding the floor and its rectangle must not count as part of a test: the history starts
    // empty and the document unmodified, so a later undo or modified flag comes from the test's
    // own steps.
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

void TestPrintLayout::cleanup()
{
    // The layout window is closed while the floor its pictures show still exists. The history is
    // emptied before the floor is removed, so no command outlives the floor it may refer to.
    closePrintLayout(m_w);
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    removeTestFloor(m_w, m_floor);
}

// Works for a first print and for a repeated one. A failing QVERIFY here records the failure and
// leaves this helper, but the calling test still runs on.
void TestPrintLayout::print()
{
    m_w->findChild<QAction*>(QStringLiteral("actionStampa"))->trigger();
    QVERIFY(win());
    QVERIFY(QTest::qWaitForWindowExposed(win()));
}

// The picture of the current sheet's first entry. value() gives null for an index outside the
// list, so no sheet, an empty sheet and a stale index all end in null instead of an assertion.
PictureGraphicsItem* TestPrintLayout::first() const
{
    const TipoLayout* sheet = m_w->layoutList.value(m_w->layoutCorrente);
    return sheet && !sheet->layoutPiano.isEmpty() ? sheet->layoutPiano.first()->mypicture : nullptr;
}

// setText alone does not commit a line edit; the Return key does, as it emits returnPressed and
// editingFinished.
void TestPrintLayout::type(const char* name, const QString& text)
{
    QLineEdit* edit = field(name);
    edit->setText(text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// The entry joins the sheet's list, then aggiornaPicture draws the floor at 1:100. mypicture is
// touched after that call, to set the link back to the entry and the flags a mouse drag depends
// on.
PictureGraphicsItem* TestPrintLayout::addPicture()
{
    auto* entry = new TipoLayoutPiano(m_w);
    entry->piano = m_floor;
    m_w->layoutList.at(m_w->layoutCorrente)->layoutPiano.append(entry);
    win()->aggiornaPicture(entry, 100, m_w->mainHdl.indexOf(m_floor));
    entry->mypicture->tipoLayoutPiano = entry;
    entry->mypicture->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    return entry->mypicture;
}

// The Test menu's "Informazioni disegno 2" is "Stampa" under another name.
void TestPrintLayout::testMenuEntryOpensTheLayout()
{
    auto* entry = m_w->findChild<QAction*>(QStringLiteral("actionTest_Anteprima_Stampa"));
    QVERIFY(entry->isEnabled());
    entry->trigger();
    QVERIFY(win());
    QVERIFY(QTest::qWaitForWindowExposed(win()));
    const TipoLayout* sheet = m_w->layoutList.value(m_w->layoutCorrente);
    QVERIFY(sheet);
    // The entry counts when it has both this test's floor and a picture, so a sheet listing the
    // floor without drawing it fails.
    QVERIFY(std::any_of(sheet->layoutPiano.begin(), sheet->layoutPiano.end(),
                        [this](const TipoLayoutPiano* p) { return p->piano == m_floor && p->mypicture; }));
    settlePaint();
    const QString mismatch = screenMismatch(win()->getView()->viewport(), "printlayout_test", "first show");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// At real size the view's scale is 1, so a pixel in the viewport is one scene unit and mouse
// offsets can be read as scene distances. Points must be mapped to the viewport after this call,
// since it scrolls the view.
void TestPrintLayout::realSizeAt(QPointF point)
{
    win()->findChild<QAction*>(QStringLiteral("actionDimensione_reale"))->trigger();
    win()->getView()->centerOn(point);
    settlePaint();
}

void TestPrintLayout::firstPrintMakesTheDefaultSheet()
{
    // Cleared again so that the check near the end speaks of the print action alone.
    m_w->setModificato(false);
    print();
    QCOMPARE(m_w->layoutList.size(), 1);
    const TipoLayout* sheet = m_w->layoutList.first();
    QCOMPARE(sheet->nome, QStringLiteral("Senza titolo"));
    const QRectF page = m_w->printer->pageLayout().paintRect(QPageLayout::Millimeter);
    QCOMPARE(sheet->foglio.topLeft(), QPointF(0, 0));
    // The printer's area is read in millimetres and the sheet is kept in centimetres: 200 mm wide
    // must give 20.
    QVERIFY(qAbs(sheet->foglio.width() - page.width() / 10) < 1e-9);
    QVERIFY(qAbs(sheet->foglio.height() - page.height() / 10) < 1e-9);
    QCOMPARE(sheet->layoutPiano.size(), 1);
    QCOMPARE(sheet->layoutPiano.first()->piano, m_floor);
    PictureGraphicsItem* picture = first();
    QVERIFY(picture);
    QVERIFY(picture->isSelected());
    QCOMPARE(picture->scene(), static_cast<QGraphicsScene*>(win()->getScene()));
    QCOMPARE(picture->getScalaRiferimento(), m_w->gPOF.scalaNaturale);
    // The item scale turns drawing units into paper size: 38 / 100 = 0.38 when the natural scale
    // is 100.
    QVERIFY(qAbs(picture->scale() - kP / m_w->gPOF.scalaNaturale) < 1e-12);
    QCOMPARE(picture->getIndexPiano(), m_w->mainHdl.indexOf(m_floor));
    // The lower-left corner of the floor's bounds on the sheet's corner.
    const QPointF corner = picture->sceneBoundingRect().bottomLeft();
    QVERIFY2(qAbs(corner.x()) < 1e-6 && qAbs(corner.y()) < 1e-6, qPrintable(QString("%1 %2").arg(corner.x()).arg(corner.y())));
    QVERIFY(!picture->getPicture()->boundingRect().isEmpty());
    QCOMPARE(number(field("lineEdit_scala")->text()), m_w->gPOF.scalaNaturale);
    // The field shows one decimal, so it can be off by 0.05 from the true position; 0.06 leaves a
    // little room for that rounding.
    QVERIFY(qAbs(number(field("lineEdit_x")->text()) - picture->x() / kP) < 0.06);
    // The y field counts upwards from the sheet's lower edge, against the scene's direction. Hence
    // the sum: field and scene value cancel out.
    QVERIFY(qAbs(number(field("lineEdit_y")->text()) + picture->y() / kP) < 0.06);
    // Made to show the drawing, the sheet changes nothing of it yet.
    QVERIFY(!m_w->modificato());
    settlePaint();
    QString mismatch = screenMismatch(win()->getView()->viewport(), "printlayout_first", "first show");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// One value under the lower limit and one over the upper limit, each with the message it must
// bring up.
void TestPrintLayout::scaleFieldRefuses_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("0.05") << "0.05" << "Valore troppo piccolo";
    QTest::newRow("100000000") << "100000000" << "Valore troppo grande";
}

void TestPrintLayout::scaleFieldRefuses()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    print();
    PictureGraphicsItem* picture = first();
    // Kept as a pointer: a rebuilt picture would be another object even if it looked the same.
    const QPicture* before = picture->getPicture();
    const qreal scale = picture->scale();
    m_w->setModificato(false);
    // Created after the print, right before the entry is typed, so that the messages it holds
    // belong to the refused value.
    MessageRecord record;
    type("lineEdit_scala", typed);
    QVERIFY2(record.texts().contains(message), qPrintable(record.texts().join('|')));
    QCOMPARE(picture->getPicture(), before);
    QCOMPARE(picture->scale(), scale);
    QCOMPARE(picture->getScalaRiferimento(), 100.0);
    QVERIFY(!m_w->modificato());
}

// Picking a preset must do all that typing does: fill the field, rebuild the picture, keep it
// selected and mark the document modified. Entry 11 stands for 1:12, which gives the item scale 38
// / 12, about 3.17.
void TestPrintLayout::scaleListRebuilds()
{
    print();
    PictureGraphicsItem* picture = first();
    m_w->setModificato(false);
    win()->findChild<QComboBox*>(QStringLiteral("comboScalaStampa"))->setCurrentIndex(11);
    QCOMPARE(field("lineEdit_scala")->text(), QStringLiteral("12"));
    QCOMPARE(picture->getScalaRiferimento(), 12.0);
    QVERIFY(qAbs(picture->scale() - kP / 12) < 1e-12);
    QVERIFY(picture->isSelected());
    QVERIFY(m_w->modificato());
}

// The scale list beside the field names the scale the field holds, or
// none when no preset has it.
void TestPrintLayout::scaleListShowsTheField()
{
    print();
    auto* list = win()->findChild<QComboBox*>(QStringLiteral("comboScalaStampa"));
    QCOMPARE(number(field("lineEdit_scala")->text()), 100.0);
    QCOMPARE(list->currentText(), QStringLiteral("1:100"));
    type("lineEdit_scala", QStringLiteral("50"));
    QCOMPARE(list->currentText(), QStringLiteral("1:50"));
    QCOMPARE(first()->getScalaRiferimento(), 50.0);
    type("lineEdit_scala", QStringLiteral("33"));
    // Having no current entry matters for the next choice. A combo box reports a change of index
    // only when the index differs, so if 1:50 were still current, picking it again would do
    // nothing.
    QCOMPARE(list->currentIndex(), -1);
    QCOMPARE(first()->getScalaRiferimento(), 33.0);
    // Choosing the entry shown before still applies it.
    list->setCurrentIndex(list->findText(QStringLiteral("1:50")));
    QCOMPARE(first()->getScalaRiferimento(), 50.0);
}

void TestPrintLayout::newScaleGrowsAboutTheOrigin()
{
    print();
    PictureGraphicsItem* picture = first();
    const QPointF origin = picture->pos();
    const QRectF before = picture->sceneBoundingRect();
    const QString x = field("lineEdit_x")->text();
    const QString y = field("lineEdit_y")->text();
    // From 1:100 to 1:50 the item scale goes from 0.38 to 0.76, so lengths on paper double.
    type("lineEdit_scala", QStringLiteral("50"));
    // The item's position is the floor's origin on the sheet. As it stays put, the x and y fields
    // must keep their text too, which the end of the test checks.
    QCOMPARE(picture->pos(), origin);
    QCOMPARE(picture->getScalaRiferimento(), 50.0);
    const QRectF after = picture->sceneBoundingRect();
    QVERIFY(qAbs(after.width() - 2 * before.width()) < 1);
    QVERIFY(qAbs(after.height() - 2 * before.height()) < 1);
    // Doubled about the floor's origin: every corner twice as far from it.
    QVERIFY(qAbs((after.left() - origin.x()) - 2 * (before.left() - origin.x())) < 1);
    QVERIFY(qAbs((after.bottom() - origin.y()) - 2 * (before.bottom() - origin.y())) < 1);
    QCOMPARE(field("lineEdit_x")->text(), x);
    QCOMPARE(field("lineEdit_y")->text(), y);
}

// Centimetres typed become scene units: x 10 gives 380, and y 5 gives -190 because the field
// counts upwards.
void TestPrintLayout::placementFields()
{
    print();
    PictureGraphicsItem* picture = first();
    m_w->setModificato(false);
    type("lineEdit_x", QStringLiteral("10"));
    QCOMPARE(picture->x(), 10 * kP);
    type("lineEdit_y", QStringLiteral("5"));
    QCOMPARE(picture->y(), -5 * kP);
    QVERIFY(picture->isSelected());
    QVERIFY(m_w->modificato());
}

void TestPrintLayout::pageLines()
{
    QPrinter* printer = m_w->printer;
    // The printer belongs to the shared main window, so its page layout is put back at the end for
    // the tests that follow.
    const QPageLayout kept = printer->pageLayout();
    // With no margins the printable page is the full 20 x 28.7 cm, which gives round positions for
    // the lines. It is set before print(), so the window opens with this page in force.
    printer->setPageLayout(QPageLayout(QPageSize(QSizeF(200, 287), QPageSize::Millimeter), QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0)));
    print();
    auto* wide = new TipoLayout(m_w);
    wide->foglio = QRectF(0, 0, 42, 29.7);
    wide->nome = QStringLiteral("A3");
    m_w->layoutList.append(wide);
    // The sheet was appended straight to the list, behind the window's back. This call makes the
    // window take up the list again, and the combo box then offers both sheets.
    win()->documentoLetto();
    auto* sheets = win()->findChild<QComboBox*>(QStringLiteral("comboBox_Tavole"));
    QCOMPARE(sheets->count(), 2);
    sheets->setCurrentIndex(1);
    QCOMPARE(m_w->layoutCorrente, 1);

    // Collects the page lines among the sheet item's children, in centimetres rounded to 0.1. A
    // line with no horizontal extent is vertical and gives an x; the others give a height above
    // the sheet's lower edge. Visible lines are counted apart, as hidden ones stay in the lists.
    const auto lines = [this](QList<qreal>& xs, QList<qreal>& ys, int& visible) {
        xs.clear();
        ys.clear();
        visible = 0;
        const QRectF r = win()->foglio()->rect();
        for (QGraphicsItem* child : win()->foglio()->childItems()) {
            // The cast gives null for children of another item type, which are skipped.
            auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(child);
            if (!line)
                continue;
            visible += line->isVisible();
            if (line->line().dx() == 0)
                xs.append(std::round(line->line().x1() / kP * 10) / 10);
            else
                ys.append(std::round((r.bottom() - line->line().y1()) / kP * 10) / 10);
        }
    };
    QList<qreal> xs, ys;
    int visible = 0;
    lines(xs, ys, visible);
    // Pages of 20 cm start at 0, 20 and 40 on a sheet 42 cm wide. In height, 28.7 still lies
    // inside 29.7 while the next one, 57.4, does not. List comparison also checks the order.
    QCOMPARE(xs, (QList<qreal>{0, 20, 40}));
    QCOMPARE(ys, (QList<qreal>{0, 28.7}));
    QCOMPARE(visible, 5);

    QTest::mouseClick(win()->findChild<QCheckBox*>(QStringLiteral("checkBox_mostrapagine")), Qt::LeftButton);
    lines(xs, ys, visible);
    QCOMPARE(visible, 0);
    // Leaving the sheet and coming back must neither add a second set of lines nor show them again
    // while the box is off.
    sheets->setCurrentIndex(0);
    sheets->setCurrentIndex(1);
    lines(xs, ys, visible);
    QCOMPARE(xs.size() + ys.size(), 5);
    QCOMPARE(visible, 0);
    printer->setPageLayout(kept);
}

// Rows are named after the distance left between the two x positions when the drag ends at 108. At
// 108 - 100.1 = 7.9 the picture snaps; at exactly 8 it no longer does.
void TestPrintLayout::dragSnapsAndFrames_data()
{
    QTest::addColumn<qreal>("otherX");
    QTest::addColumn<bool>("snaps");
    QTest::newRow("7.9") << 100.1 << true;
    QTest::newRow("8") << 100.0 << false;
}

void TestPrintLayout::dragSnapsAndFrames()
{
    QFETCH(qreal, otherX);
    QFETCH(bool, snaps);
    print();
    PictureGraphicsItem* dragged = first();
    PictureGraphicsItem* other = addPicture();
    // The pictures stand 300 units apart in y, so the drag tests the alignment in x and y has to
    // stay at -100.
    dragged->setPos(200, -100);
    other->setPos(otherX, -400);
    // With nothing selected beforehand, the press itself has to select the picture.
    win()->getScene()->clearSelection();
    realSizeAt(QPointF(150, -250));
    m_w->setModificato(false);

    GraphicsViewPrintPreview* view = win()->getView();
    QWidget* viewport = view->viewport();
    const QPoint start = view->mapFromScene(dragged->sceneBoundingRect().center());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
    QVERIFY(dragged->isSelected());
    // Both offsets count from the press point, not from each other. The first move brings x to
    // 150, well away from the other picture, and the second to 200 - 92 = 108, where the snap is
    // decided.
    sendDrag(viewport, start + QPoint(-50, 0));
    sendDrag(viewport, start + QPoint(-92, 0));
    // The flag on the picture that is not dragged tells that the drag found it aligned; it must be
    // off again after the release.
    QCOMPARE(other->allineato, snaps);
    QCOMPARE(dragged->x(), snaps ? otherX : 108.0);
    QCOMPARE(dragged->y(), -100.0);
    settlePaint();
    QString mismatch = screenMismatch(viewport, "printlayout_drag", "during the drag");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, start + QPoint(-92, 0));
    QVERIFY(!other->allineato);
    QVERIFY(!dragged->allineato);
    QVERIFY(m_w->modificato());
    // The field must show where the picture ended up, snap included: 100.1 / 38 gives 2.6, and an
    // unsnapped 108 gives 2.8.
    QCOMPARE(number(field("lineEdit_x")->text()), std::round(dragged->x() / kP * 10) / 10);
    settlePaint();
    mismatch = screenMismatch(viewport, "printlayout_release", "after the release");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPrintLayout::clickOnTheSheetKeepsTheSelection()
{
    print();
    PictureGraphicsItem* picture = first();
    QVERIFY(picture->isSelected());
    realSizeAt(QPointF(300, -300));
    GraphicsViewPrintPreview* view = win()->getView();
    // A point 20 units in from the sheet's right and upper edges. The upper edge lies at minus the
    // sheet's height, since the sheet extends upwards from y 0.
    const QPointF empty(win()->foglio()->sceneBoundingRect().right() - 20, -win()->foglio()->rect().height() + 20);
    QVERIFY(!picture->sceneBoundingRect().contains(empty));
    view->centerOn(empty);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->mapFromScene(empty));
    // An ordinary graphics scene drops its selection when a press is accepted by no item, so
    // keeping it here is behaviour of this window.
    QVERIFY(picture->isSelected());
}

void TestPrintLayout::stacking()
{
    print();
    PictureGraphicsItem* picture = first();
    QAction* back = win()->findChild<QAction*>(QStringLiteral("actionPorta_sotto"));
    QAction* front = win()->findChild<QAction*>(QStringLiteral("actionPorta_sopra"));
    back->trigger();
    back->trigger();
    // Sending back goes down in steps of 0.1, so two triggers end at -0.2. Bringing to front is
    // not the reverse of one step: it lands at 0.1, not at -0.1.
    QVERIFY(qAbs(picture->zValue() + 0.2) < 1e-12);
    front->trigger();
    QVERIFY(qAbs(picture->zValue() - 0.1) < 1e-12);
}

void TestPrintLayout::wheelZoomKeepsThePoint()
{
    print();
    realSizeAt(QPointF(300, -400));
    GraphicsViewPrintPreview* view = win()->getView();
    QCOMPARE(view->scala(), 1.0);
    // Off the centre on purpose: a zoom about the middle of the view would move the point under
    // this cursor and fail the distance check.
    const QPoint cursor(view->viewport()->width() / 3, view->viewport()->height() / 4);
    const QPointF under = view->mapToScene(cursor);
    for (int i = 0; i < 4; ++i)
        sendWheel(view->viewport(), cursor, 120, Qt::ControlModifier);
    // Four notches together double the scale, about 1.19 for each if they are equal. The view's
    // own figure and its real transform are checked separately, as they could drift apart.
    QVERIFY(qAbs(view->scala() - 2) < 1e-9);
    QVERIFY(qAbs(view->transform().m11() - 2) < 1e-9);
    const QPointF now = view->mapToScene(cursor);
    // Scroll bars hold whole pixels, so the scene point cannot stay exactly under the cursor; the
    // tolerance is in scene units.
    QVERIFY2(QLineF(now, under).length() < 1.5, qPrintable(QString("%1 %2 -> %3 %4").arg(under.x()).arg(under.y()).arg(now.x()).arg(now.y())));
    settlePaint();
    const QString mismatch = screenMismatch(view->viewport(), "printlayout_zoom", "after the zoom");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPrintLayout::backspaceRemovesThePicture()
{
    print();
    PictureGraphicsItem* picture = first();
    auto* placed = win()->findChild<QComboBox*>(QStringLiteral("comboBox_pianiimpaginati"));
    QCOMPARE(placed->count(), 1);
    // A QPointer turns null when its object is destroyed, which shows that the entry was deleted
    // and not merely taken off the list.
    QPointer<TipoLayoutPiano> entry = picture->tipoLayoutPiano;
    m_w->setModificato(false);
    win()->activateWindow();
    win()->getView()->setFocus();
    QTest::keyClick(win()->getView()->viewport(), Qt::Key_Backspace);
    QVERIFY(m_w->layoutList.first()->layoutPiano.isEmpty());
    QVERIFY(!entry);
    QCOMPARE(placed->count(), 0);
    QVERIFY(m_w->modificato());
    settlePaint();
    const QString mismatch = screenMismatch(win()->getView()->viewport(), "printlayout_delete", "after Backspace");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPrintLayout::doubleClickMakesTheFloorActive()
{
    print();
    PictureGraphicsItem* picture = first();
    const int index = m_w->mainHdl.indexOf(m_floor);
    // Another floor is made active first, so that the double click has something to change. The
    // button counts from 1 while pnAtt counts from 0.
    m_w->pnAtt = 0;
    m_w->aggiornaPiani(true);
    auto* button = m_w->findChild<QToolButton*>(QStringLiteral("toolButton_pnAtt"));
    QCOMPARE(button->text(), QStringLiteral("1"));
    realSizeAt(picture->sceneBoundingRect().center());
    GraphicsViewPrintPreview* view = win()->getView();
    const QPoint at = view->mapFromScene(picture->sceneBoundingRect().center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(m_w->pnAtt, index);
    QCOMPARE(button->text(), QString::number(index + 1));

    // A picture of a floor that is not in the list makes no floor active.
    m_w->pnAtt = 0;
    m_w->aggiornaPiani(true);
    picture->setIndexPiano(-1);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(m_w->pnAtt, 0);
    QCOMPARE(button->text(), QStringLiteral("1"));
}

void TestPrintLayout::duplicateMakesTheNewSheetCurrent()
{
    print();
    PictureGraphicsItem* picture = first();
    type("lineEdit_scala", QStringLiteral("50"));
    picture->setPos(40, -60);
    m_w->setModificato(false);
    // The copy must carry over sheet size, position and scale, and become the current sheet at
    // index 1.
    win()->duplicaTavola(QStringLiteral("Copia"), 0);
    QCOMPARE(m_w->layoutList.size(), 2);
    QCOMPARE(m_w->layoutCorrente, 1);
    const TipoLayout* copy = m_w->layoutList.at(1);
    QCOMPARE(copy->nome, QStringLiteral("Copia"));
    QCOMPARE(copy->foglio, m_w->layoutList.at(0)->foglio);
    QCOMPARE(copy->layoutPiano.size(), 1);
    const PictureGraphicsItem* copied = copy->layoutPiano.first()->mypicture;
    QVERIFY(copied != picture);
    QCOMPARE(copied->pos(), QPointF(40, -60));
    QCOMPARE(copied->getScalaRiferimento(), 50.0);
    QCOMPARE(copied->scene(), static_cast<QGraphicsScene*>(win()->getScene()));
    // The scene holds the pictures of the current sheet, so the original's picture has left it
    // while still belonging to its own sheet.
    QVERIFY(!picture->scene());
    QCOMPARE(win()->findChild<QComboBox*>(QStringLiteral("comboBox_Tavole"))->currentText(), QStringLiteral("Copia"));
    QVERIFY(m_w->modificato());
}

void TestPrintLayout::sheetsFollowTheFloorList()
{
    print();
    // Floors 3, 4 and 5 placed on the sheet.
    TipoLayout* sheet = m_w->layoutList.first();
    // The default entry is replaced by hand-made ones. Deleting the entries does not empty the
    // list, so it is cleared at once, before anything can follow the dangling pointers.
    qDeleteAll(sheet->layoutPiano);
    sheet->layoutPiano.clear();
    // List positions 2 to 4 are floors 3 to 5, so the document needs at least five floors.
    // indexPiano must equal the floor's position in mainHdl.
    for (int f = 2; f <= 4; ++f) {
        auto* entry = new TipoLayoutPiano(m_w);
        entry->piano = m_w->mainHdl.at(f);
        entry->indexPiano = f;
        sheet->layoutPiano.append(entry);
        win()->aggiornaPicture(entry, 100, f);
        entry->mypicture->tipoLayoutPiano = entry;
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavole.vltc"));
    QVERIFY(CSerialize::saveGraphics(path, m_w));
    const QList<CTipoLucRec*> floorsBefore = m_w->mainHdl;
    // Reading the document replaces the floor list, so the pointer is given up before the read.
    m_floor = nullptr;
    QVERIFY(readsInto(path, m_w));
    QCOMPARE(m_w->layoutList.size(), 1);
    sheet = m_w->layoutList.first();
    QCOMPARE(sheet->layoutPiano.size(), 3);
    QCOMPARE(sheet->layoutPiano.at(1)->indexPiano, 3);
    QCOMPARE(sheet->layoutPiano.at(2)->indexPiano, 4);
    QCOMPARE(sheet->layoutPiano.at(2)->mypicture->getIndexPiano(), 4);
    QCOMPARE(sheet->layoutPiano.at(2)->piano, m_w->mainHdl.at(4));
    // The open window shows the new list, none of the old pictures.
    QCOMPARE(win()->findChild<QComboBox*>(QStringLiteral("comboBox_Tavole"))->count(), 1);
    // items() counts children as well. The sheet item and its children account for the whole
    // scene, so no picture is in it until the next print.
    QCOMPARE(win()->getScene()->items().size(), win()->foglio()->childItems().size() + 1);
    m_w->setModificato(false);

    CTipoLucRec* third = m_w->mainHdl.at(2);
    QPointer<TipoLayoutPiano> dropped = sheet->layoutPiano.at(0);
    print();
    QCOMPARE(dropped->mypicture->scene(), static_cast<QGraphicsScene*>(win()->getScene()));
    // Deleting the floor at position 2 takes its entry off the sheet and moves the later ones
    // down: 3 becomes 2 and 4 becomes 3.
    QVERIFY(m_w->cancellaPiano(2));
    QCOMPARE(sheet->layoutPiano.size(), 2);
    QCOMPARE(sheet->layoutPiano.at(0)->indexPiano, 2);
    QCOMPARE(sheet->layoutPiano.at(1)->indexPiano, 3);
    // The entry outlives its removal, out of the scene, because undo has to bring back this very
    // object.
    QVERIFY(dropped);
    QVERIFY(!dropped->mypicture->scene());
    QVERIFY(m_w->modificato());
    QCOMPARE(win()->findChild<QComboBox*>(QStringLiteral("comboBox_pianiimpaginati"))->count(), 2);

    m_w->undoStack->undo();
    QCOMPARE(m_w->mainHdl.at(2), third);
    QCOMPARE(sheet->layoutPiano.size(), 3);
    // Undo restores the same entry at its old place, not a copy, and the later indices go back up
    // to 3 and 4.
    QCOMPARE(sheet->layoutPiano.at(0), dropped.data());
    QCOMPARE(sheet->layoutPiano.at(0)->piano, third);
    QCOMPARE(sheet->layoutPiano.at(1)->indexPiano, 3);
    QCOMPARE(sheet->layoutPiano.at(2)->indexPiano, 4);
    QCOMPARE(dropped->mypicture->scene(), static_cast<QGraphicsScene*>(win()->getScene()));

    // A redo and a history dropped free the entry with its floor.
    m_w->undoStack->redo();
    QCOMPARE(sheet->layoutPiano.size(), 2);
    m_w->undoStack->clear();
    // While the redone deletion was in the history the entry was kept for undo; with the history
    // gone nothing can bring it back, so it must have been destroyed.
    QVERIFY(!dropped);
    Q_UNUSED(floorsBefore)
    m_floor = addActiveTestFloor(m_w);
}

void TestPrintLayout::closeAndPrintAgain()
{
    print();
    PrintLayoutWindow* window = win();
    const TipoLayout* sheet = m_w->layoutList.first();
    const QPicture* before = first()->getPicture();
    // Upsets the zoom on purpose, so that the fit checked below has to come from the second print.
    window->getView()->scale(3, 3);
    window->close();
    QVERIFY(!window->isVisible());
    print();
    QCOMPARE(win(), window);
    QVERIFY(window->isVisible());
    QCOMPARE(m_w->layoutList.size(), 1);
    QCOMPARE(m_w->layoutList.first(), sheet);
    // Printing again draws the floor anew, so the picture pointer changes, while the earlier one
    // is kept in myOldPic.
    QVERIFY(first()->getPicture() != before);
    QCOMPARE(sheet->layoutPiano.first()->myOldPic, before);
    // Fitted: the sheet fills the view in one direction, inside it in the other.
    const QRect shown = window->getView()->mapFromScene(window->foglio()->sceneBoundingRect()).boundingRect();
    const QRect area = window->getView()->viewport()->rect();
    // The few pixels of slack here and in the next check allow for rounding when the sheet is
    // mapped to whole pixels.
    QVERIFY(area.adjusted(-2, -2, 2, 2).contains(shown));
    QVERIFY(qAbs(shown.width() - area.width()) <= 3 || qAbs(shown.height() - area.height()) <= 3);
}

void TestPrintLayout::readDocumentGivesAValidSheet()
{
    QTemporaryDir dir;
    const QString none = dir.filePath(QStringLiteral("senzatavole.vltc"));
    // Saved before the first print, while the document still has no sheet.
    QVERIFY(CSerialize::saveGraphics(none, m_w));
    print();
    const QString one = dir.filePath(QStringLiteral("unatavola.vltc"));
    QVERIFY(CSerialize::saveGraphics(one, m_w));
    win()->duplicaTavola(QStringLiteral("Seconda"), 0);
    // Index 1 is current on purpose: the file read next has a single sheet, so this index would
    // lie past the end of the new list.
    QCOMPARE(m_w->layoutCorrente, 1);

    // Fewer sheets: the one shown is one of the new list.
    m_floor = nullptr;
    QVERIFY(readsInto(one, m_w));
    QCOMPARE(m_w->layoutList.size(), 1);
    QCOMPARE(m_w->layoutCorrente, 0);
    auto* sheets = win()->findChild<QComboBox*>(QStringLiteral("comboBox_Tavole"));
    QCOMPARE(sheets->count(), 1);
    QCOMPARE(sheets->currentData().toInt(), 0);
    const QRectF foglio = m_w->layoutList.first()->foglio;
    // The sheet item is the stored size in centimetres times 38, which proves the view was rebuilt
    // from the sheet just read.
    QCOMPARE(win()->foglio()->rect().size(), foglio.size() * kP);

    // None: the next print action makes the default sheet.
    QVERIFY(readsInto(none, m_w));
    QVERIFY(m_w->layoutList.isEmpty());
    QCOMPARE(sheets->count(), 0);
    print();
    QCOMPARE(m_w->layoutList.size(), 1);
    QCOMPARE(m_w->layoutList.first()->nome, QStringLiteral("Senza titolo"));
    QCOMPARE(m_w->layoutList.first()->layoutPiano.size(), 1);
    // m_floor is null since the reads, so the default sheet is checked against the active floor of
    // the document.
    QCOMPARE(m_w->layoutList.first()->layoutPiano.first()->piano, m_w->currentLayer());
    QVERIFY(first()->getPicture());
    QCOMPARE(sheets->count(), 1);
    m_floor = addActiveTestFloor(m_w);
}

// The names belong to both actions and push buttons, and each serves as row name and as object
// name to look up.
void TestPrintLayout::actionsEnabledAsTheyWork_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    // The print preview is the sheet view itself: its action does nothing.
    QTest::newRow("actionAnteprima_di_stampa") << QStringLiteral("actionAnteprima_di_stampa") << false;
    for (const char* name : {"actionDimensione_disegno", "actionDuplica_tavola", "actionCambia_piano_selezionato",
                             "pushButton_cambiaPiano", "pushButtonAggiungiPiano", "pushButtonAggiungiPiano_2"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
}

void TestPrintLayout::actionsEnabledAsTheyWork()
{
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    print();
    QObject* object = win()->findChild<QObject*>(name);
    QVERIFY(object);
    // QAction and QWidget have no common class with isEnabled(), but both have a property called
    // "enabled", so one lookup serves both kinds.
    QCOMPARE(object->property("enabled").toBool(), enabled);
    // Page set-up waits for a system printer.
    QCOMPARE(win()->findChild<QAction*>(QStringLiteral("actionFormato_di_stampa"))->isEnabled(),
             m_w->printSetup != nullptr);
}

void TestPrintLayout::activatingTheMainWindowRaisesTheSheet()
{
    print();
    m_w->activateWindow();
    // The event is sent by hand as well, so the main window handles an activation even where the
    // platform delivers none for activateWindow().
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(m_w, &activate);
    QVERIFY(QTest::qWaitForWindowActive(win()));
    QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(win()));
}

// Makes the QApplication and runs the private slots in the order they are declared. The moc file
// is included after it because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPrintLayout)
#include "tst_printlayout.moc"
