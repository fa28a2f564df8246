// The sheet and placement dialogs of the print-layout window, opened from
// its own buttons and actions in the real main window: the sheet size with
// its page preview, the sheets dialog, the duplicate, placing a floor and
// changing the floor of a placed picture.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPicture>
#include <QPrinter>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "pixelcmfisso.h"
#include "plainlengths.h"
#include "planscreen.h"
#include "printlayoutclose.h"
#include "print/dialogaggiungipianoimpaginazione.h"
#include "print/dialogcambiapiano.h"
#include "print/dialogdimensionidisegno.h"
#include "print/dialogduplicatavola.h"
#include "print/dialogtavole.h"
#include "print/dimensionidisegnoframe.h"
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

// Scene units per centimetre. Expected sizes are written in centimetres and multiplied by it, so a
// sheet 42 cm wide must measure 42 * 38 = 1596 units; pageLines() divides by it to get back to
// centimetres.
constexpr qreal kP = 38;

double number(const QString& text)
{
    return text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// Needs a button box named buttonBox that has an Ok button. The click is synchronous, so the
// dialog has already accepted or refused its values when this returns.
void clickOk(QDialog* d)
{
    d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
}

void click(QDialog* d, const char* name)
{
    d->findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

QLineEdit* edit(QWidget* w, const char* name)
{
    return w->findChild<QLineEdit*>(QString::fromLatin1(name));
}

QComboBox* combo(QWidget* w, const char* name)
{
    return w->findChild<QComboBox*>(QString::fromLatin1(name));
}

// Draws the icon at one fixed size and pixel format, so that two icons can be compared pixel by
// pixel with ==. QIcon itself has no such comparison.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Sends a move with no button held, directly to the widget and without moving the real cursor.
// Such an event reaches the widget only if mouse tracking is on or, as here, if it is sent by
// hand.
void moveWithoutButton(QWidget* w, QPoint at)
{
    QMouseEvent ev(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

} // namespace

// Each test runs in one long-lived main window, with init() and cleanup() around every test and
// every data row. The usual path is to prepare the sheets or the page, call print() to open the
// layout window, create a ModalWatch whose lambda works the dialog, and only then trigger the
// control. The checks after the trigger look at the document (layoutList, layoutCorrente,
// modificato), the window's own controls and, in many tests, the painted view. Settings that live
// in the main window or its printer must be put back in cleanup(), or they leak into the next
// test.
class TestPrintLayoutDialoghi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void sheetSizeFromTheFields();
    void sheetSizeFromTheFrame();
    void frameBeyondTheSheetIsRefused_data();
    void frameBeyondTheSheetIsRefused();
    void sizeLimits_data();
    void sizeLimits();
    void optionsOnOkOnly_data();
    void optionsOnOkOnly();
    void sheetRows();
    void removingASheetShowsAStoredOne_data();
    void removingASheetShowsAStoredOne();
    void emptyRenameIsStored();
    void newSheetsInRowOrder();
    void renameThenDuplicate();
    void duplicateInTheSheetsDialogNeedsAName();
    void duplicateAction_data();
    void duplicateAction();
    void placeAFloor();
    void floorRowsMarkPlacedFloors();
    void changeFloorNeedsOnePicture_data();
    void changeFloorNeedsOnePicture();
    void changeFloorKeepsThePlace();
    void changeFloorUntouchedKeepsTheFloor();

private:
    // Opens the layout window. Sheets and page size that the window is to start with must be set
    // before this call; pictures can be added with addPicture() only after it.
    void print();
    // Read afresh from the main window at each call, because the layout window is closed after
    // each test and opened again by the next print().
    PrintLayoutWindow* win() const { return m_w->printWin; }
    PictureGraphicsItem* first() const;
    // Page 20 x 28.7 cm, no margins.
    void smallPage();
    // Sheets A, B (deleted) and C, each one page in size, A shown.
    void threeSheets();
    // Names in the window's own sheet list, which leaves out the deleted sheets; its rows are
    // therefore not indexes into layoutList.
    QStringList sheetNames() const;
    // The page lines of the shown sheet, cm from its lower-left corner.
    void pageLines(QList<qreal>& xs, QList<qreal>& ys) const;
    PictureGraphicsItem* addPicture(CTipoLucRec* floor);
    // Empty when the painted view matches. The text is returned instead of checked here, so that
    // the caller's own QVERIFY2 fails and ends the test.
    QString viewMismatch(const char* name, const char* step);

    // Set up before the main window and released after it, so the fixed scale holds for the
    // window's whole life.
    std::unique_ptr<PixelCmFisso> m_pixel;
    MainWindow* m_w = nullptr;
    // The active floor, named Prova, a rectangle of 200 x 100. It is the one already on the sheet
    // when print() opens the window on an empty list.
    CTipoLucRec* m_floor = nullptr;
    // A second floor, named Altro, whose shape and position differ from Prova, so that a picture
    // of the wrong floor shows up in its bounds.
    CTipoLucRec* m_other = nullptr;
    // Page layout of the printer before the first test. smallPage() replaces it and cleanup() puts
    // it back.
    QPageLayout m_layout;
};

void TestPrintLayoutDialoghi::initTestCase()
{
    m_pixel = std::make_unique<PixelCmFisso>(kP);
    m_w = new MainWindow;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    // Number formatting is fixed once for all tests, since many of them compare the text of the
    // fields.
    usePlainLengths(m_w);
    usePlainFigures(m_w->FormatCoefficienti());
    m_layout = m_w->printer->pageLayout();
}

void TestPrintLayoutDialoghi::cleanupTestCase()
{
    delete m_w;
    m_pixel.reset();
}

void TestPrintLayoutDialoghi::init()
{
    m_floor = addActiveTestFloor(m_w);
    m_floor->setNomeLuc(QStringLiteral("Prova"));
    addTestRectangle(m_floor, m_w, QRectF(0, 0, 200, 100));
    m_other = addTestFloor(m_w);
    // The dialogs list the floors in mainHdl, and their rows are checked against indexes in it, so
    // the second floor has to be in that list.
    m_w->mainHdl.append(m_other);
    m_other->setNomeLuc(QStringLiteral("Altro"));
    addTestRectangle(m_other, m_w, QRectF(-300, -50, 100, 400));
    // Creating the floors is not part of any test: the undo history and the modified flag start
    // clean, and a later modificato() speaks only of what the test did.
    m_w->undoStack->clear();
    m_w->setModificato(false);
}

void TestPrintLayoutDialoghi::cleanup()
{
    // The window goes first: its sheets and pictures refer to the floors, which are removed at the
    // end.
    closePrintLayout(m_w);
    // Both print options belong to the main window and outlive the layout window.
    // optionsOnOkOnly() changes them, and the next test expects direct print off and vector print
    // on.
    m_w->m_fastPrint = false;
    m_w->m_vectorialPrinting = true;
    m_w->printer->setPageLayout(m_layout);
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    removeTestFloor(m_w, m_other);
    removeTestFloor(m_w, m_floor);
}

void TestPrintLayoutDialoghi::print()
{
    m_w->findChild<QAction*>(QStringLiteral("actionStampa"))->trigger();
    QVERIFY(win());
    QVERIFY(QTest::qWaitForWindowExposed(win()));
    // Opening the window is not the change under test, so the flag is reset here and the tests can
    // require it to be still false after a cancel or a refusal.
    m_w->setModificato(false);
}

PictureGraphicsItem* TestPrintLayoutDialoghi::first() const
{
    // value() gives null for an index outside the list, so with no current sheet the result is
    // null and not a crash. An empty sheet gives null as well.
    const TipoLayout* sheet = m_w->layoutList.value(m_w->layoutCorrente);
    return sheet && !sheet->layoutPiano.isEmpty() ? sheet->layoutPiano.first()->mypicture : nullptr;
}

void TestPrintLayoutDialoghi::smallPage()
{
    // Given in millimetres, while the sheets are in centimetres: 200 x 287 mm is the 20 x 28.7 cm
    // expected by the tests. With zero margins the printable area is the whole page, which keeps
    // the page count easy to work out.
    m_w->printer->setPageLayout(QPageLayout(QPageSize(QSizeF(200, 287), QPageSize::Millimeter),
                                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
}

void TestPrintLayoutDialoghi::threeSheets()
{
    for (const char* name : {"A", "B", "C"}) {
        auto* sheet = new TipoLayout(m_w);
        sheet->nome = QString::fromLatin1(name);
        sheet->foglio = QRectF(0, 0, 20, 28.7);
        // The deleted sheet keeps its place in the list. C therefore has index 2 in layoutList but
        // row 1 in the lists shown to the user, and a mix-up of row and index is caught.
        sheet->deleted = sheet->nome == QLatin1String("B");
        m_w->layoutList.append(sheet);
    }
    m_w->layoutCorrente = 0;
}

QStringList TestPrintLayoutDialoghi::sheetNames() const
{
    QStringList names;
    QComboBox* sheets = combo(win(), "comboBox_Tavole");
    for (int i = 0; i < sheets->count(); ++i)
        names << sheets->itemText(i);
    return names;
}

// Sorts the line items of the sheet into vertical ones, which give an x, and horizontal ones,
// which give a height. The values keep the order of the child items, and the callers compare them
// in ascending order.
void TestPrintLayoutDialoghi::pageLines(QList<qreal>& xs, QList<qreal>& ys) const
{
    xs.clear();
    ys.clear();
    const QRectF r = win()->foglio()->rect();
    for (QGraphicsItem* child : win()->foglio()->childItems()) {
        auto* line = qgraphicsitem_cast<QGraphicsLineItem*>(child);
        // The cast gives null for children that are not lines, and these are passed over.
        if (!line)
            continue;
        // A vertical line has no horizontal extent. Its x is divided by the scale and rounded to a
        // tenth: 760 units / 38 = 20 cm. The rounding removes floating-point noise, so that the
        // lists can be compared exactly.
        if (line->line().dx() == 0)
            xs.append(std::round(line->line().x1() / kP * 10) / 10);
        else
            ys.append(std::round((r.bottom() - line->line().y1()) / kP * 10) / 10);
    }
}

// Places a floor on the current sheet without going through the dialog. It needs the window open,
// a valid layoutCorrente and a floor that is in mainHdl; otherwise indexOf() would give -1.
PictureGraphicsItem* TestPrintLayoutDialoghi::addPicture(CTipoLucRec* floor)
{
    auto* entry = new TipoLayoutPiano(m_w);
    entry->piano = floor;
    entry->indexPiano = m_w->mainHdl.indexOf(floor);
    m_w->layoutList.at(m_w->layoutCorrente)->layoutPiano.append(entry);
    // Gives the entry its picture, which the lines below use at once.
    win()->aggiornaPicture(entry, 100, entry->indexPiano);
    // Entry and picture point at each other: first() goes from the entry to the picture, while the
    // tests of the floor change go from the picture to the entry.
    entry->mypicture->tipoLayoutPiano = entry;
    // Without the selectable flag setSelected() has no effect, and the tests that need two
    // selected pictures would see none.
    entry->mypicture->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    return entry->mypicture;
}

QString TestPrintLayoutDialoghi::viewMismatch(const char* name, const char* step)
{
    // Pending repaints must be finished before the comparison, or it would look at the view as it
    // was before the last change.
    settlePaint();
    return screenMismatch(win()->getView()->viewport(), QString::fromLatin1(name), QString::fromLatin1(step));
}

void TestPrintLayoutDialoghi::sheetSizeFromTheFields()
{
    smallPage();
    print();
    // The watch must exist before the action is triggered, because the dialog is worked from the
    // lambda while it is open and the checks below it expect it to be closed again.
    ModalWatch watch(DialogDimensioniDisegno::staticMetaObject, [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Dimensioni Disegno"));
        QVERIFY(!combo(d, "comboBox_paper_list")->isVisible());
        QLineEdit* width = edit(d, "lineEditLarghezza");
        QLineEdit* height = edit(d, "lineEditAltezza");
        QCOMPARE(number(width->text()), 20.0);
        QCOMPARE(number(height->text()), 28.7);
        width->setText(QStringLiteral("42"));
        // setText() does not emit editingFinished, which a user causes by leaving the field. It is
        // emitted by hand so that the page count and the preview follow the new value.
        emit width->editingFinished();
        height->setText(QStringLiteral("29.7"));
        emit height->editingFinished();
        // Pages of 20 x 28.7 cm: 42 cm needs 3 columns and 29.7 cm needs 2 rows, so 3 * 2 = 6,
        // although the last column and the upper row are barely used.
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("numeroPagine"))->text(), QStringLiteral("6"));
        auto* frame = d->findChild<DimensioniDisegnoFrame*>(QStringLiteral("frameDimensione"));
        QCOMPARE(frame->disegno.size(), QSizeF(42, 29.7));
        QCOMPARE(frame->pagina, QRectF(0, 0, 20, 28.7));
        clickOk(d);
    });
    win()->findChild<QAction*>(QStringLiteral("actionDimensione_disegno"))->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_w->layoutList.at(m_w->layoutCorrente)->foglio, QRectF(0, 0, 42, 29.7));
    QCOMPARE(win()->foglio()->rect().size(), QSizeF(42, 29.7) * kP);
    QList<qreal> xs, ys;
    pageLines(xs, ys);
    // One line where each page begins: 0, 20 and 40 for three columns. The right edge at 42 cm is
    // not a page line.
    QCOMPARE(xs, (QList<qreal>{0, 20, 40}));
    QCOMPARE(ys, (QList<qreal>{0, 28.7}));
    QVERIFY(m_w->modificato());
    const QString mismatch = viewMismatch("dialoghi_size", "after the sheet size");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPrintLayoutDialoghi::sheetSizeFromTheFrame()
{
    smallPage();
    print();
    ModalWatch watch(DialogDimensioniDisegno::staticMetaObject, [](QDialog* d) {
        auto* frame = d->findChild<DimensioniDisegnoFrame*>(QStringLiteral("frameDimensione"));
        QLineEdit* width = edit(d, "lineEditLarghezza");
        QLineEdit* height = edit(d, "lineEditAltezza");
        auto* pages = d->findChild<QLabel*>(QStringLiteral("numeroPagine"));
        const QString before = width->text() + height->text() + pages->text();
        // Tracking is on: passing over the frame changes nothing.
        moveWithoutButton(frame, QPoint(150, frame->height() - 90));
        moveWithoutButton(frame, QPoint(30, 20));
        QCOMPARE(width->text() + height->text() + pages->text(), before);
        QCOMPARE(frame->disegno.size(), QSizeF(20, 28.7));

        // A press inside the first page, then a drag in whole pages.
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(30, frame->height() - 30));
        QVERIFY(frame->trascina);
        QCOMPARE(number(width->text()), 20.0);
        QCOMPARE(number(height->text()), 28.7);
        QCOMPARE(pages->text(), QStringLiteral("1"));
        const QPoint at(100, frame->height() - 60);
        // In a move event the button is NoButton and the held one is in the second argument, the
        // set of pressed buttons. That set is what makes this a drag, unlike moveWithoutButton().
        QMouseEvent drag(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(frame, &drag);
        // The point lies in the third column and the second row: 3 * 20 = 60 cm, 2 * 28.7 = 57.4
        // cm, and 6 pages. A page that is only partly covered counts whole.
        QCOMPARE(number(width->text()), 60.0);
        QCOMPARE(number(height->text()), 57.4);
        QCOMPARE(pages->text(), QStringLiteral("6"));
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(!frame->trascina);
        QCOMPARE(frame->disegno, QRectF(0, 0, 60, 57.4));
        clickOk(d);
    });
    win()->findChild<QAction*>(QStringLiteral("actionDimensione_disegno"))->trigger();
    QCOMPARE(watch.shown(), 1);
    const QRectF foglio = m_w->layoutList.at(m_w->layoutCorrente)->foglio;
    // Multiples of the page size need not be exact in floating point, so a tiny difference is
    // allowed.
    QVERIFY(qAbs(foglio.width() - 60) < 1e-9 && qAbs(foglio.height() - 57.4) < 1e-9);
    QCOMPARE(foglio.topLeft(), QPointF(0, 0));
    QList<qreal> xs, ys;
    pageLines(xs, ys);
    // The sheet ends exactly at 60 x 57.4 cm, where no further page begins, so there is no line at
    // 60 or at 57.4.
    QCOMPARE(xs, (QList<qreal>{0, 20, 40}));
    QCOMPARE(ys, (QList<qreal>{0, 28.7}));
    const QString mismatch = viewMismatch("dialoghi_frame", "after a size from the frame");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPrintLayoutDialoghi::frameBeyondTheSheetIsRefused_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<double>("width");
    // Position 0 counts no column at all and gives a width of 0; a point left of the frame gives
    // minus one page, -20 cm. Neither can be a sheet.
    QTest::newRow("leftmost column") << 0 << 0.0;
    QTest::newRow("dragged past the left edge") << -100 << -20.0;
}

// The frame itself lets the drag reach a width of zero or less; it is OK that refuses it, with a
// message, and leaves the dialog open. The sheet and the modified flag stay as they were.
void TestPrintLayoutDialoghi::frameBeyondTheSheetIsRefused()
{
    QFETCH(int, x);
    QFETCH(double, width);
    smallPage();
    print();
    const QRectF before = m_w->layoutList.at(m_w->layoutCorrente)->foglio;
    QStringList shown;
    ModalWatch watch(DialogDimensioniDisegno::staticMetaObject, [&](QDialog* d) {
        auto* frame = d->findChild<DimensioniDisegnoFrame*>(QStringLiteral("frameDimensione"));
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(10, frame->height() - 10));
        // The height of the point does not change between press and release, so only the width can
        // be the reason for the refusal.
        const QPoint at(x, frame->height() - 10);
        QMouseEvent drag(QEvent::MouseMove, at, frame->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(frame, &drag);
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(number(edit(d, "lineEditLarghezza")->text()), width);
        // Created just before OK, so the recorded texts are those of the click and not of the
        // drag.
        MessageRecord record;
        clickOk(d);
        shown = record.texts();
        QVERIFY(d->isVisible());
        // A refused dialog is still open and has to be closed here, or the trigger below would not
        // return.
        d->reject();
    });
    win()->findChild<QAction*>(QStringLiteral("actionDimensione_disegno"))->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(shown, QStringList{QStringLiteral("Valore troppo piccolo")});
    QCOMPARE(m_w->layoutList.at(m_w->layoutCorrente)->foglio, before);
    QVERIFY(!m_w->modificato());
}

void TestPrintLayoutDialoghi::sizeLimits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    // The rows sit on both sides of the limits: 0.01 and 1000 are still taken, 0 and 1000.01 are
    // not.
    QTest::newRow("1000") << "1000" << true << "";
    QTest::newRow("0.01") << "0.01" << true << "";
    QTest::newRow("1000.01") << "1000.01" << false << "Valore troppo grande";
    QTest::newRow("0") << "0" << false << "Valore troppo piccolo";
    // An empty message here means that the wording is not compared; one message must still appear,
    // as for the other refused rows.
    QTest::newRow("not a number") << "dieci" << false << "";
}

void TestPrintLayoutDialoghi::sizeLimits()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    print();
    const QRectF before = m_w->layoutList.at(m_w->layoutCorrente)->foglio;
    QStringList shown;
    ModalWatch watch(DialogDimensioniDisegno::staticMetaObject, [&](QDialog* d) {
        MessageRecord record;
        QLineEdit* width = edit(d, "lineEditLarghezza");
        width->setText(typed);
        // The field is set without editingFinished, so OK itself has to read and check the typed
        // text.
        clickOk(d);
        shown = record.texts();
        QCOMPARE(d->isVisible(), !accepted);
        if (!accepted) {
            // After a refusal the whole wrong text is selected, ready to be typed over.
            QCOMPARE(width->selectedText(), typed);
            d->reject();
        }
    });
    win()->findChild<QAction*>(QStringLiteral("actionDimensione_disegno"))->trigger();
    QCOMPARE(watch.shown(), 1);
    const QRectF after = m_w->layoutList.at(m_w->layoutCorrente)->foglio;
    if (accepted) {
        QVERIFY(shown.isEmpty());
        QVERIFY(qAbs(after.width() - typed.toDouble()) < 1e-12);
        // Only the width was typed; the height must come through bit for bit and not through the
        // rounded text of its field.
        QCOMPARE(after.height(), before.height());
        QVERIFY(m_w->modificato());
    } else {
        QCOMPARE(shown.size(), 1);
        if (!message.isEmpty())
            QCOMPARE(shown.first(), message);
        QCOMPARE(after, before);
        QVERIFY(!m_w->modificato());
    }
}

void TestPrintLayoutDialoghi::optionsOnOkOnly_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestPrintLayoutDialoghi::optionsOnOkOnly()
{
    QFETCH(bool, ok);
    print();
    QPrinter* printer = m_w->printer;
    QPageSetupDialog* setup = m_w->printSetup;
    // One page of the printer, whose height the one-decimal field rounds.
    const QRectF foglio = m_w->layoutList.at(m_w->layoutCorrente)->foglio;
    // A precondition of the test: if the rounded text were equal to the real height, reading the
    // field back would go unnoticed. With one decimal, for instance, 28.74 would be shown as 28.7
    // and the sheet would shrink.
    QVERIFY(m_w->FormatCoefficienti()->formatReal(foglio.height()).toDouble() != foglio.height());
    ModalWatch watch(DialogDimensioniDisegno::staticMetaObject, [ok](QDialog* d) {
        auto* direct = d->findChild<QCheckBox*>(QStringLiteral("checkBox_DirectPrint"));
        auto* vector = d->findChild<QCheckBox*>(QStringLiteral("checkBox_VectorialPrint"));
        QVERIFY(!direct->isChecked());
        QVERIFY(vector->isChecked());
        direct->setChecked(true);
        vector->setChecked(false);
        if (ok)
            clickOk(d);
        else
            d->reject();
    });
    win()->findChild<QAction*>(QStringLiteral("actionDimensione_disegno"))->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_w->m_fastPrint, ok);
    // The box starts checked and is unchecked in the dialog: after OK the option is false, after
    // Cancel it is still true, hence the negation.
    QCOMPARE(m_w->m_vectorialPrinting, !ok);
    QCOMPARE(win()->fastPrint(), ok);
    // The two options count as a change of the document by themselves, since the size stays the
    // same.
    QCOMPARE(m_w->modificato(), ok);
    // Sizes looked at and left alone are kept exactly.
    QCOMPARE(m_w->layoutList.at(m_w->layoutCorrente)->foglio, foglio);
    // No printer was chosen: the document keeps its own.
    QCOMPARE(m_w->printer, printer);
    // The page setup dialog is tied to its printer, so both pointers must survive when only the
    // options were changed.
    QCOMPARE(m_w->printSetup, setup);
}

void TestPrintLayoutDialoghi::sheetRows()
{
    threeSheets();
    print();
    ModalWatch watch(DialogTavole::staticMetaObject, [](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Gestione tavole"));
        QComboBox* rows = combo(d, "comboBoxTavole");
        QCOMPARE(rows->count(), 2);
        QCOMPARE(rows->itemText(0), QStringLiteral("A"));
        QCOMPARE(rows->itemText(1), QStringLiteral("C"));
        QCOMPARE(rows->itemData(0).toInt(), 0);
        // The row carries the index in layoutList: row 1 is C with index 2, because the deleted B
        // has no row. getIndex() gives this index and not the row.
        QCOMPARE(rows->itemData(1).toInt(), 2);
        QCOMPARE(edit(d, "lineEditNomeTavola")->text(), QStringLiteral("A"));
        QCOMPARE(static_cast<DialogTavole*>(d)->getIndex(), 0);
        rows->setCurrentIndex(1);
        QCOMPARE(edit(d, "lineEditNomeTavola")->text(), QStringLiteral("C"));
        QCOMPARE(static_cast<DialogTavole*>(d)->getIndex(), 2);
        // Cancel leaves the sheets as they were.
        click(d, "pushButtonCancellaTavola");
        d->reject();
    });
    // Despite its name this button opens the sheets dialog; pushButtonAggiungiPiano, without the
    // suffix, is the one that places a floor.
    win()->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano_2"))->click();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(sheetNames(), (QStringList{"A", "C"}));
    // The removal was only noted in the dialog. The deleted flag is set on OK, so after Cancel C
    // is still there.
    QVERIFY(!m_w->layoutList.at(2)->deleted);
    QVERIFY(!m_w->modificato());
}

void TestPrintLayoutDialoghi::removingASheetShowsAStoredOne_data()
{
    QTest::addColumn<int>("shownRow");
    QTest::newRow("A shown") << 0;
    QTest::newRow("C shown") << 1;
}

// Removes C once while A is shown and once while C itself is shown. In both cases A must be the
// shown sheet afterwards, never a deleted one.
void TestPrintLayoutDialoghi::removingASheetShowsAStoredOne()
{
    QFETCH(int, shownRow);
    threeSheets();
    // C gets a size of its own, so a window that went on showing it would be caught by the check
    // of the sheet's size.
    m_w->layoutList.at(2)->foglio = QRectF(0, 0, 30, 20);
    print();
    combo(win(), "comboBox_Tavole")->setCurrentIndex(shownRow);
    // Rows 0 and 1 stand for indexes 0 and 2, as B at index 1 has no row; the factor 2 turns one
    // into the other.
    QCOMPARE(m_w->layoutCorrente, shownRow * 2);
    // Choosing a sheet may leave the flag set; it is cleared so that the final check speaks of the
    // removal alone.
    m_w->setModificato(false);
    ModalWatch watch(DialogTavole::staticMetaObject, [shownRow](QDialog* d) {
        QComboBox* rows = combo(d, "comboBoxTavole");
        QCOMPARE(rows->currentIndex(), shownRow);
        rows->setCurrentIndex(1);
        click(d, "pushButtonCancellaTavola");
        QCOMPARE(rows->count(), 1);
        QCOMPARE(rows->currentIndex(), 0);
        QCOMPARE(edit(d, "lineEditNomeTavola")->text(), QStringLiteral("A"));
        // The last row stays.
        click(d, "pushButtonCancellaTavola");
        QCOMPARE(rows->count(), 1);
        clickOk(d);
    });
    win()->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano_2"))->click();
    QCOMPARE(watch.shown(), 1);
    // Removing marks the sheet and does not take it out of the list, so the indexes of the other
    // sheets do not move.
    QCOMPARE(m_w->layoutList.size(), 3);
    QVERIFY(!m_w->layoutList.at(0)->deleted);
    QVERIFY(m_w->layoutList.at(1)->deleted);
    QVERIFY(m_w->layoutList.at(2)->deleted);
    QCOMPARE(m_w->layoutCorrente, 0);
    QCOMPARE(sheetNames(), QStringList{"A"});
    QCOMPARE(win()->foglio()->rect().size(), QSizeF(20, 28.7) * kP);
    QVERIFY(m_w->modificato());
    const QString mismatch = viewMismatch("dialoghi_remove", "after a sheet was removed");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// An empty name is a valid new name: the sheet is not deleted and not left with its old name, and
// it keeps its row with an empty text.
void TestPrintLayoutDialoghi::emptyRenameIsStored()
{
    threeSheets();
    print();
    ModalWatch watch(DialogTavole::staticMetaObject, [](QDialog* d) {
        edit(d, "lineEditNomeTavola")->clear();
        click(d, "pushButtonModificaTavola");
        QCOMPARE(combo(d, "comboBoxTavole")->itemText(0), QString());
        clickOk(d);
    });
    win()->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano_2"))->click();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_w->layoutList.at(0)->nome, QString());
    QVERIFY(!m_w->layoutList.at(0)->deleted);
    QCOMPARE(sheetNames(), (QStringList{"", "C"}));
    QVERIFY(m_w->modificato());
}

void TestPrintLayoutDialoghi::newSheetsInRowOrder()
{
    threeSheets();
    smallPage();
    print();
    ModalWatch watch(DialogTavole::staticMetaObject, [](QDialog* d) {
        auto* dialog = static_cast<DialogTavole*>(d);
        for (const char* name : {"N1", "N2"}) {
            edit(d, "lineEditNomeTavola")->setText(QString::fromLatin1(name));
            click(d, "pushButtonNuovaTavola");
            QCOMPARE(combo(d, "comboBoxTavole")->currentText(), QString::fromLatin1(name));
            // A sheet added in the dialog has no place in layoutList until OK, so its index is -1
            // for the time being.
            QCOMPARE(dialog->getIndex(), -1);
        }
        clickOk(d);
    });
    win()->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano_2"))->click();
    QCOMPARE(watch.shown(), 1);
    // Three sheets plus two. The new ones go to the end in the order of their rows, at indexes 3
    // and 4, and do not take the place of the deleted B.
    QCOMPARE(m_w->layoutList.size(), 5);
    QCOMPARE(m_w->layoutList.at(3)->nome, QStringLiteral("N1"));
    QCOMPARE(m_w->layoutList.at(4)->nome, QStringLiteral("N2"));
    for (int i : {3, 4}) {
        QVERIFY(!m_w->layoutList.at(i)->deleted);
        const QRectF foglio = m_w->layoutList.at(i)->foglio;
        QCOMPARE(foglio.topLeft(), QPointF(0, 0));
        QVERIFY(qAbs(foglio.width() - 20) < 1e-9 && qAbs(foglio.height() - 28.7) < 1e-9);
    }
    QVERIFY(m_w->layoutList.at(1)->deleted);
    // The new sheet chosen in the dialog is shown once it exists.
    QCOMPARE(m_w->layoutCorrente, 4);
    QCOMPARE(sheetNames(), (QStringList{"A", "C", "N1", "N2"}));
    QCOMPARE(combo(win(), "comboBox_Tavole")->currentText(), QStringLiteral("N2"));
    QVERIFY(m_w->modificato());
    const QString mismatch = viewMismatch("dialoghi_new", "after two new sheets");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Duplicating ends the dialog at once as if OK had been pressed, so a rename made before it must
// be stored too, and the copy must carry the floors of its sheet with their positions.
void TestPrintLayoutDialoghi::renameThenDuplicate()
{
    threeSheets();
    print();
    // A floor on A, for the duplicate to copy.
    PictureGraphicsItem* picture = addPicture(m_floor);
    picture->setPos(30, -40);
    ModalWatch watch(DialogTavole::staticMetaObject, [](QDialog* d) {
        edit(d, "lineEditNomeTavola")->setText(QStringLiteral("Alfa"));
        click(d, "pushButtonModificaTavola");
        edit(d, "lineEditNomeTavola")->setText(QStringLiteral("Copia"));
        click(d, "pushButton_duplicaTavola");
        // No click on OK is needed: the button has already closed the dialog with Accepted, and
        // the flag tells the window that a copy is wanted.
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QVERIFY(static_cast<DialogTavole*>(d)->tavolaDuplicata);
    });
    win()->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano_2"))->click();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(m_w->layoutList.size(), 4);
    QCOMPARE(m_w->layoutList.at(0)->nome, QStringLiteral("Alfa"));
    const TipoLayout* copy = m_w->layoutList.at(3);
    QCOMPARE(copy->nome, QStringLiteral("Copia"));
    QCOMPARE(copy->layoutPiano.size(), 1);
    QCOMPARE(copy->layoutPiano.first()->piano, m_floor);
    QCOMPARE(copy->layoutPiano.first()->mypicture->pos(), QPointF(30, -40));
    // The copy is appended after A, B and C, so it has index 3, and it becomes the shown sheet.
    QCOMPARE(m_w->layoutCorrente, 3);
    QCOMPARE(sheetNames(), (QStringList{"Alfa", "C", "Copia"}));
    QCOMPARE(combo(win(), "comboBox_Tavole")->currentText(), QStringLiteral("Copia"));
    QVERIFY(m_w->modificato());
    const QString mismatch = viewMismatch("dialoghi_duplicate", "after the duplicate");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// With an empty name the button gives a message and keeps the dialog open, and the flag stays
// false; no sheet is added.
void TestPrintLayoutDialoghi::duplicateInTheSheetsDialogNeedsAName()
{
    threeSheets();
    print();
    QStringList shown;
    ModalWatch watch(DialogTavole::staticMetaObject, [&shown](QDialog* d) {
        MessageRecord record;
        edit(d, "lineEditNomeTavola")->clear();
        click(d, "pushButton_duplicaTavola");
        shown = record.texts();
        QVERIFY(d->isVisible());
        QVERIFY(!static_cast<DialogTavole*>(d)->tavolaDuplicata);
        d->reject();
    });
    win()->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano_2"))->click();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(shown, QStringList{QStringLiteral("Non è stato inserito il nome della nuova tavola")});
    QCOMPARE(m_w->layoutList.size(), 3);
    QVERIFY(!m_w->modificato());
}

void TestPrintLayoutDialoghi::duplicateAction_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("sheets");
    // The number is the sheet count afterwards: the window opens with one sheet of its own, which
    // stays alone if the name is empty.
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("Copia") << "Copia" << 2;
}

void TestPrintLayoutDialoghi::duplicateAction()
{
    QFETCH(QString, name);
    QFETCH(int, sheets);
    print();
    // Declared outside the lambda, because the message comes after the dialog has closed and the
    // lambda has returned; a local record would be gone by then.
    std::unique_ptr<MessageRecord> record;
    ModalWatch watch(DialogDuplicaTavola::staticMetaObject, [&](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Duplica tavola"));
        edit(d, "lineEdit_nomeTavola")->setText(name);
        // The window's message comes once the dialog has closed.
        record = std::make_unique<MessageRecord>();
        clickOk(d);
    });
    win()->findChild<QAction*>(QStringLiteral("actionDuplica_tavola"))->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(record);
    QCOMPARE(m_w->layoutList.size(), sheets);
    if (name.isEmpty()) {
        QCOMPARE(record->texts(), QStringList{QStringLiteral("Non è statp inserito il nome della tavola")});
        // A refused duplicate leaves the first sheet shown, while an accepted one shows the copy
        // at index 1.
        QCOMPARE(m_w->layoutCorrente, 0);
        QVERIFY(!m_w->modificato());
    } else {
        QVERIFY(record->texts().isEmpty());
        QCOMPARE(m_w->layoutList.last()->nome, name);
        QCOMPARE(m_w->layoutCorrente, 1);
        QCOMPARE(combo(win(), "comboBox_Tavole")->currentText(), name);
        QVERIFY(m_w->modificato());
    }
}

void TestPrintLayoutDialoghi::placeAFloor()
{
    print();
    // The rows of the dialog follow mainHdl, so the index of the floor is also its row.
    const int index = m_w->mainHdl.indexOf(m_other);
    ModalWatch watch(DialogAggiungiPianoImpaginazione::staticMetaObject, [index](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Aggiungi Piano "));
        combo(d, "comboBoxPiani")->setCurrentIndex(index);
        QCOMPARE(static_cast<DialogAggiungiPianoImpaginazione*>(d)->pianoSelezionato, index);
        clickOk(d);
    });
    win()->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano"))->click();
    QCOMPARE(watch.shown(), 1);
    const TipoLayout* sheet = m_w->layoutList.at(m_w->layoutCorrente);
    // The active floor was placed when the window opened, so the chosen one is the second entry.
    QCOMPARE(sheet->layoutPiano.size(), 2);
    const TipoLayoutPiano* entry = sheet->layoutPiano.last();
    QCOMPARE(entry->piano, m_other);
    QCOMPARE(entry->indexPiano, index);
    const PictureGraphicsItem* picture = entry->mypicture;
    QVERIFY(picture);
    // The link back from the picture must be set as well, because changing the floor later starts
    // from the selected picture.
    QVERIFY(picture->tipoLayoutPiano == entry);
    QCOMPARE(picture->getIndexPiano(), index);
    QCOMPARE(picture->scene(), static_cast<QGraphicsScene*>(win()->getScene()));
    const double natural = m_w->gPOF.scalaNaturale;
    QCOMPARE(picture->getScalaRiferimento(), natural);
    // The scale of the picture is units per centimetre over the reference scale; with a reference
    // of 100 it would be 38 / 100 = 0.38.
    QVERIFY(qAbs(picture->scale() - kP / natural) < 1e-12);
    QVERIFY(picture->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(picture->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(!picture->getPicture()->boundingRect().isEmpty());
    // The drawing of this floor starts at x = -300, yet its picture has to sit with its lower-left
    // corner on the scene's origin. The offset of the floor's own coordinates must therefore have
    // been taken out.
    const QPointF corner = picture->sceneBoundingRect().bottomLeft();
    QVERIFY2(qAbs(corner.x()) < 1e-6 && qAbs(corner.y()) < 1e-6,
             qPrintable(QString("%1 %2").arg(corner.x()).arg(corner.y())));
    // The print scale is shared by the whole main window, so it must be 1 once the placing is
    // done.
    QCOMPARE(m_w->scalaStampa(), 1.0);
    QComboBox* placed = combo(win(), "comboBox_pianiimpaginati");
    QCOMPARE(placed->count(), 2);
    QCOMPARE(placed->itemText(1), QStringLiteral("Altro"));
    QVERIFY(m_w->modificato());
    const QString mismatch = viewMismatch("dialoghi_place", "after a floor was placed");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Checks the icon beside every floor in the two dialogs that list them. The print icon goes also
// to a floor placed only on a deleted sheet, and a floor whose elements are all hidden counts as
// empty.
void TestPrintLayoutDialoghi::floorRowsMarkPlacedFloors()
{
    // Altro is placed only on a sheet removed in the sheets dialog.
    auto* gone = new TipoLayout(m_w);
    gone->nome = QStringLiteral("Tolta");
    gone->deleted = true;
    auto* entry = new TipoLayoutPiano(m_w);
    entry->piano = m_other;
    gone->layoutPiano.append(entry);
    m_w->layoutList.append(gone);
    CTipoLucRec* empty = addTestFloor(m_w);
    CTipoLucRec* hidden = addTestFloor(m_w);
    // Both floors must be in mainHdl before the window and its dialogs are opened, or they would
    // have no row.
    m_w->mainHdl << empty << hidden;
    addTestRectangle(hidden, m_w, QRectF(0, 0, 10, 10));
    for (QGraphicsItem* child : hidden->childItems())
        child->setVisible(false);
    print();

    const QImage stampa = iconImage(QIcon(QStringLiteral(":/icons/actions/stampa.svg")));
    const QImage elementi = iconImage(QIcon(QStringLiteral(":/icons/actions/asterisk.svg")));
    const QImage vuoto = iconImage(QIcon(QStringLiteral(":/icons/actions/pianovuoto.svg")));
    // If two of the icons were drawn alike, the comparisons below would pass for the wrong icon.
    QVERIFY(stampa != elementi && stampa != vuoto && elementi != vuoto);
    // One check serves both dialogs, as both name their list comboBoxPiani and fill it in the same
    // way. It ends with a rejection, so no floor is placed or changed.
    const auto check = [&](QDialog* d) {
        QComboBox* rows = combo(d, "comboBoxPiani");
        QCOMPARE(rows->count(), m_w->mainHdl.size());
        for (int i = 0; i < rows->count(); ++i)
            QCOMPARE(rows->itemText(i),
                     QStringLiteral("%1 %2").arg(i + 1).arg(m_w->mainHdl.at(i)->getNomeLuc()));
        QCOMPARE(iconImage(rows->itemIcon(m_w->mainHdl.indexOf(m_other))), stampa);
        QCOMPARE(iconImage(rows->itemIcon(m_w->mainHdl.indexOf(m_floor))), stampa);
        QCOMPARE(iconImage(rows->itemIcon(m_w->mainHdl.indexOf(empty))), vuoto);
        QCOMPARE(iconImage(rows->itemIcon(m_w->mainHdl.indexOf(hidden))), vuoto);
        d->reject();
    };
    {
        ModalWatch watch(DialogAggiungiPianoImpaginazione::staticMetaObject, check);
        win()->findChild<QPushButton*>(QStringLiteral("pushButtonAggiungiPiano"))->click();
        QCOMPARE(watch.shown(), 1);
    }
    // The dialog for changing a floor opens only for exactly one selected picture.
    first()->setSelected(true);
    {
        ModalWatch watch(DialogCambiaPiano::staticMetaObject, check);
        win()->findChild<QPushButton*>(QStringLiteral("pushButton_cambiaPiano"))->click();
        QCOMPARE(watch.shown(), 1);
    }
    QCOMPARE(m_w->layoutList.at(m_w->layoutCorrente)->layoutPiano.size(), 1);
    QVERIFY(!m_w->modificato());
    // cleanup() knows only the two floors of init(), so the extra ones are removed here, by the
    // test that made them.
    removeTestFloor(m_w, hidden);
    removeTestFloor(m_w, empty);
}

void TestPrintLayoutDialoghi::changeFloorNeedsOnePicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("message");
    // Two controls lead to the same command, so both are tried with no picture and with two: four
    // rows in all.
    for (const char* control : {"pushButton_cambiaPiano", "actionCambia_piano_selezionato"}) {
        QTest::addRow("%s, none", control) << control << 0 << "Seleziona un piano";
        QTest::addRow("%s, two", control) << control << 2 << "Devi selezionare un solo piano";
    }
}

void TestPrintLayoutDialoghi::changeFloorNeedsOnePicture()
{
    QFETCH(QString, control);
    QFETCH(int, selected);
    QFETCH(QString, message);
    print();
    PictureGraphicsItem* second = addPicture(m_other);
    // Starts from no selection, so that the number of selected pictures depends only on the data
    // row.
    win()->getScene()->clearSelection();
    if (selected == 2) {
        first()->setSelected(true);
        second->setSelected(true);
    }
    MessageRecord record;
    // The name may belong to a button or to an action, so it is looked up as a plain QObject and
    // the casts below tell which one it is.
    QObject* object = win()->findChild<QObject*>(control);
    if (auto* button = qobject_cast<QPushButton*>(object))
        button->click();
    else
        qobject_cast<QAction*>(object)->trigger();
    QCOMPARE(record.texts(), QStringList{message});
    // The refusal is the message alone; the dialog must not open behind it.
    QCOMPARE(record.dialogs(), 0);
}

// Changes the floor of a picture that was scaled and moved. The picture and its entry remain the
// same objects with the same position and scale; only the floor, its index and the recorded
// drawing are replaced.
void TestPrintLayoutDialoghi::changeFloorKeepsThePlace()
{
    print();
    PictureGraphicsItem* picture = first();
    win()->findChild<QLineEdit*>(QStringLiteral("lineEdit_scala"))->setText(QStringLiteral("50"));
    // The scale field takes effect on Return, so setting its text is not enough.
    QTest::keyClick(win()->findChild<QLineEdit*>(QStringLiteral("lineEdit_scala")), Qt::Key_Return);
    picture->setPos(55, -70);
    win()->getScene()->clearSelection();
    picture->setSelected(true);
    // The new scale and the move come before the change under test, so their effect on the flag is
    // cleared.
    m_w->setModificato(false);
    const qreal scale = picture->scale();
    const QPicture* before = picture->getPicture();
    const QRectF bounds = picture->boundingRect();
    TipoLayoutPiano* entry = picture->tipoLayoutPiano;
    const int from = m_w->mainHdl.indexOf(m_floor);
    const int to = m_w->mainHdl.indexOf(m_other);
    ModalWatch watch(DialogCambiaPiano::staticMetaObject, [from, to](QDialog* d) {
        QCOMPARE(d->windowTitle(), QStringLiteral("Cambia piano"));
        QCOMPARE(d->findChild<QLabel*>(QStringLiteral("label_pianoselezionato"))->text(),
                 QStringLiteral("Prova"));
        QComboBox* rows = combo(d, "comboBoxPiani");
        QCOMPARE(rows->currentIndex(), from);
        rows->setCurrentIndex(to);
        // setCurrentIndex() does not emit activated, which Qt keeps for a choice made by the user.
        // It is emitted by hand so that the dialog takes the new row.
        emit rows->activated(to);
        QCOMPARE(static_cast<DialogCambiaPiano*>(d)->pianoSelezionato, to);
        clickOk(d);
    });
    win()->findChild<QAction*>(QStringLiteral("actionCambia_piano_selezionato"))->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(picture->tipoLayoutPiano, entry);
    QCOMPARE(first(), picture);
    QCOMPARE(picture->pos(), QPointF(55, -70));
    QCOMPARE(picture->scale(), scale);
    QCOMPARE(picture->getScalaRiferimento(), 50.0);
    QCOMPARE(entry->piano, m_other);
    QCOMPARE(entry->indexPiano, to);
    QVERIFY(entry->path.isEmpty());
    QCOMPARE(picture->getIndexPiano(), to);
    // The old address is only compared and never read, because the change replaces the recorded
    // drawing.
    QVERIFY(picture->getPicture() != before);
    // The floors measure 200 x 100 and 100 x 400, so the bounds must differ if the new floor was
    // really drawn.
    QVERIFY(picture->boundingRect() != bounds);
    QCOMPARE(m_w->scalaStampa(), 1.0);
    QVERIFY(m_w->modificato());
    const QString mismatch = viewMismatch("dialoghi_change", "after the floor was changed");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    QComboBox* placed = combo(win(), "comboBox_pianiimpaginati");
    // A refresh draws the sheet again from its entries; the new floor and the position have to
    // survive it.
    win()->findChild<QAction*>(QStringLiteral("actionAggiorna"))->trigger();
    QCOMPARE(placed->itemText(0), QStringLiteral("Altro"));
    QCOMPARE(picture->pos(), QPointF(55, -70));
}

void TestPrintLayoutDialoghi::changeFloorUntouchedKeepsTheFloor()
{
    print();
    PictureGraphicsItem* picture = first();
    const QRectF bounds = picture->boundingRect();
    TipoLayoutPiano* entry = picture->tipoLayoutPiano;
    const int from = m_w->mainHdl.indexOf(m_floor);
    // OK is pressed without touching the list. The dialog starts on the floor already placed, so
    // accepting it must not fall back to the first row or to no floor.
    ModalWatch watch(DialogCambiaPiano::staticMetaObject, [](QDialog* d) { clickOk(d); });
    win()->findChild<QPushButton*>(QStringLiteral("pushButton_cambiaPiano"))->click();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(entry->piano, m_floor);
    QCOMPARE(entry->indexPiano, from);
    QCOMPARE(picture->getIndexPiano(), from);
    QCOMPARE(picture->boundingRect(), bounds);
}

// Supplies main() with a QApplication and runs the private slots. The .moc include below is needed
// because the class with Q_OBJECT is declared in a .cpp file and not in a header.
QTEST_MAIN(TestPrintLayoutDialoghi)
#include "tst_printlayoutdialoghi.moc"
