// The outputs of a print sheet in the real print-layout window, each through
// its menu: printing (vector and raster, in page tiles, with direct print),
// PDF, SVG, image and DWG/DXF; failures told to the user, and the window as
// it was after every output, however it ended.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include <poppler-qt5.h>

#include "app/esportadxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "platform/dwgkit/oddbentities.h"
#include "print/dialogfastprint.h"
#include "print/graphicsviewprintpreview.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "print/sceneprintpreview.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "scene/scene.h"

#include "ezdxflettura.h"
#include "filedialoganswer.h"
#include "menuclick.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "pixelcmfisso.h"
#include "planscreen.h"
#include "printlayoutclose.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"

namespace {

// Scene units per centimetre of paper. PixelCmFisso receives this same value in initTestCase() and
// sheet() multiplies by it, so a floor 3 cm from the left edge stands at x = 114. Were the two to
// differ, the floors would miss the places the pixel checks look at.
constexpr qreal kP = 38;

// Collects the message texts shown while the object lives. Tests compare the full list, so an
// unexpected message fails them as surely as a missing one; the object has to exist before the
// click that starts the output.
class Messages
{
public:
    Messages()
    {
        // The handler captures this, so the object must stay where it was built. The destructor
        // puts the earlier handler back before texts is gone.
        m_old = MessageHook::setShow([this](const MessageHook::Message& m) { texts << m.text; });
    }
    ~Messages() { MessageHook::setShow(m_old); }
    QStringList texts;

private:
    MessageHook::Show m_old;
};

// Answers every direct-print confirmation, keeping what the last showed.
class FastPrintAnswer
{
public:
    // With accept false the same three labels are still read before the dialog is rejected. One
    // instance can answer several prints: rasterTilesAreTheWholeSheet() confirms two with it.
    explicit FastPrintAnswer(bool accept)
        : m_watch(DialogFastPrint::staticMetaObject, [this, accept](QDialog* d) {
            // Cleared for each dialog, so the list keeps three entries, in the order printer,
            // page, orientation, and does not grow with a second print.
            shown.clear();
            for (const char* name : {"label_namePrinter", "label_namePage", "label_namePrinter_Orientation"})
                shown << d->findChild<QLabel*>(QLatin1String(name))->text();
            if (accept)
                d->accept();
            else
                d->reject();
        },
                  true)
    {
    }
    int seen() const { return m_watch.shown(); }
    QStringList shown;

private:
    // Declared after shown, so it is built later and destroyed first: the callback that fills
    // shown cannot run on a list that no longer exists.
    ModalWatch m_watch;
};

// Answers the save dialog with a name typed in folder (a path through a
// folder that does not exist, too) and confirms it.
class TypedAnswer
{
public:
    // The folder is set on the dialog and the name is typed as it is, so a name such as
    // "manca/tavola.pdf" reaches the application with its missing folder in it.
    TypedAnswer(const QString& folder, const QString& name)
        : m_watch(QFileDialog::staticMetaObject, [this, folder, name](QDialog* d) {
            auto* box = static_cast<QFileDialog*>(d);
            box->setDirectory(folder);
            auto* field = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!field) {
                // The failure is recorded, then the dialog is rejected: a modal dialog left open
                // would keep the click that opened it from returning.
                m_watch.fail(QStringLiteral("no name field"));
                box->reject();
                return;
            }
            field->setText(name);
            // done() goes through the QDialog pointer because QFileDialog declares it protected.
            // It closes the dialog as accepted without running QFileDialog::accept() and its
            // handling of the typed name.
            d->done(QDialog::Accepted);
        })
    {
    }
    int seen() const { return m_watch.shown(); }

private:
    ModalWatch m_watch;
};

// Answers the DWG/DXF export options: DXF 2010.
class DxfChoices
{
public:
    DxfChoices()
    {
        // The callback takes the place of the options dialog and fills the choices itself.
        // Counting the calls lets a test prove that an export stopped before asking:
        // dxfSameNameIsRefused() and dxfNothingPlaced() expect 0.
        m_old = impostaChiediScelteDxfDwg([this](bool, ScelteEsportaDxfDwg& s) {
            ++calls;
            s.tipo = 1;
            s.versione = 6;
            return true;
        });
    }
    ~DxfChoices() { impostaChiediScelteDxfDwg(m_old); }
    int calls = 0;

private:
    ChiediScelteDxfDwg m_old;
};

// Null both for a file that cannot be loaded and for one that needs a password, so a single
// QVERIFY on the result covers a missing, broken or locked PDF. The caller owns the document.
std::unique_ptr<Poppler::Document> readPdf(const QString& path)
{
    std::unique_ptr<Poppler::Document> document(Poppler::Document::load(path));
    if (document && document->isLocked())
        document.reset();
    return document;
}

// Image objects of a PDF as Qt writes them: their dictionaries are plain.
int pdfImages(const QString& path)
{
    QFile f(path);
    // -1 cannot be mistaken for a count, so an unreadable file fails even the tests that expect 0
    // images.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return f.readAll().count("/Subtype /Image");
}

// Pixels of image near colour (within a few levels on each channel).
int pixelsNear(const QImage& image, QColor colour, int tolerance)
{
    // RGB32 makes every scan line an array of QRgb, which the cast below relies on. With pure
    // green and a tolerance of 60, a pixel counts when red and blue are at most 60 and green is at
    // least 195.
    const QImage im = image.convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < im.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(im.constScanLine(y));
        for (int x = 0; x < im.width(); ++x) {
            const QColor c(line[x]);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    }
    return n;
}

// Pixels that are not paper white.
int nonWhite(const QImage& image)
{
    const QImage im = image.convertToFormat(QImage::Format_Grayscale8);
    int n = 0;
    for (int y = 0; y < im.height(); ++y) {
        const uchar* line = im.constScanLine(y);
        // Grey levels from 245 up pass as paper, so faint rendering noise is ignored. The low bar
        // suits proofs of absence: where this returns 0, not even a pale line was drawn.
        for (int x = 0; x < im.width(); ++x)
            n += line[x] < 245;
    }
    return n;
}

// Ink of one picture with no ink of the other within a pixel: two drawings
// of the same lines, antialiased differently, have none.
int unmatchedInk(const QImage& one, const QImage& other)
{
    // The test runs one way: it finds ink of the first picture that the second lacks, not the
    // reverse. Callers therefore call it twice with the pictures swapped, to catch both missing
    // and extra lines.
    const QImage a = one.convertToFormat(QImage::Format_Grayscale8);
    const QImage b = other.convertToFormat(QImage::Format_Grayscale8);
    // Points outside the picture count as blank, so the neighbours of an edge pixel can be asked
    // for without a check, and pictures of different sizes can be compared.
    auto ink = [](const QImage& im, int x, int y) {
        return x >= 0 && y >= 0 && x < im.width() && y < im.height() && im.constScanLine(y)[x] < 230;
    };
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (!ink(a, x, y))
                continue;
            bool near = false;
            // Looks at the 3 x 3 block around the pixel and stops at the first ink: a point at
            // (10, 10) is matched by ink from (9, 9) to (11, 11).
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = b.constScanLine(0) && ink(b, x + dx, y + dy);
            n += !near;
        }
    }
    return n;
}

// Counts pixels darker than mid grey. The tests use it to prove that a line is there, where a pale
// antialiased fringe must not be enough; nonWhite() serves for proving that an area is empty.
int darkPixels(const QImage& image)
{
    const QImage im = image.convertToFormat(QImage::Format_Grayscale8);
    int n = 0;
    for (int y = 0; y < im.height(); ++y) {
        const uchar* line = im.constScanLine(y);
        for (int x = 0; x < im.width(); ++x)
            n += line[x] < 128;
    }
    return n;
}

} // namespace

// Tests share one MainWindow and its printer; init() and cleanup() give each its own floor and
// folder. A test normally opens a sheet with sheet(), arms the dialog answers and the message
// collector, clicks the menu entry, reads the written file back and ends with restored(). The
// answers must exist before the click, because the dialogs are modal and the click returns after
// they close.
class TestPrintLayoutUscite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void pdfOfASheet();
    void pdfOfAPrinterSheetIsThePaper();
    void pdfNameKeepsItsSuffix();
    void unwritableFolder_data();
    void unwritableFolder();
    void imageOfASheet();
    void imageCancelled();
    void svgOfASheet();
    void printInTiles_data();
    void printInTiles();
    void printCancelled_data();
    void printCancelled();
    void printRange_data();
    void printRange();
    void printerThatCannotStart();
    void rasterTilesAreTheWholeSheet();
    void printDialogChoicesHold();
    void dxfFloorsAtTheirPlaceAndScale_data();
    void dxfFloorsAtTheirPlaceAndScale();
    void dxfSameNameIsRefused();
    void dxfNothingPlaced();

private:
    // The current sheet of cm, the floors placed on it at 1:scale with
    // their origin at at (cm from the sheet's top-left corner); the window
    // shown with it.
    void sheet(const QSizeF& cm, const QList<CTipoLucRec*>& floors, const QList<double>& scales,
               const QList<QPointF>& at);
    // Read from the main window at each call, since the layout window is opened by sheet() and
    // closed in cleanup(): a pointer kept from one test would not hold in the next.
    PrintLayoutWindow* win() const { return m_w->printWin; }
    QAction* action(const char* name) const { return win()->findChild<QAction*>(QLatin1String(name)); }
    // The window and the document as before any output.
    void restored(bool pages);
    QList<PictureGraphicsItem*> pictures() const;
    // The document's printer writing a PDF at path on A4 portrait pages
    // with 10 mm margins.
    void printerToPdf(const QString& path);

    std::unique_ptr<PixelCmFisso> m_pixel;
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoTxtRec* m_text = nullptr;
    // Floors a test adds beside m_floor. Whoever appends a floor to mainHdl must list it here too,
    // since cleanup() removes the ones it finds in this list.
    QList<CTipoLucRec*> m_more;
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestPrintLayoutUscite::initTestCase()
{
    // Made before the window and released after it in cleanupTestCase(), so the window spends its
    // whole life under the same fixed scale.
    m_pixel = std::make_unique<PixelCmFisso>(kP);
    m_w = new MainWindow;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    // A new document prints as vectors.
    QVERIFY(m_w->m_vectorialPrinting);
}

void TestPrintLayoutUscite::cleanupTestCase()
{
    delete m_w;
    m_pixel.reset();
}

void TestPrintLayoutUscite::init()
{
    // A fresh folder for each test: some tests assert that it holds no file at all after a
    // cancelled or refused output.
    m_dir = std::make_unique<QTemporaryDir>();
    m_floor = addActiveTestFloor(m_w);
    m_floor->setNomeLuc(QStringLiteral("Terra"));
    // Around the floor's origin, so that its axes cross it on screen.
    addTestRectangle(m_floor, m_w, QRectF(-100, -100, 400, 300));
    // This word is what the vector tests search for in the PDF text. At (600, 150) it stands right
    // of the rectangle, which ends at x = 300, so it cannot spoil the checks that the inside of
    // the rectangle is blank.
    m_text = new CTipoTxtRec(QStringLiteral("Soggiorno"), m_floor);
    m_text->setMyDocument(m_w);
    m_text->setPos(600, 150);
    // Building the floor must not count as an edit. The two print options are set again as well,
    // because tests change them on the shared window.
    m_w->undoStack->clear();
    m_w->m_fastPrint = false;
    m_w->m_vectorialPrinting = true;
}

void TestPrintLayoutUscite::cleanup()
{
    // The layout window goes first: the sheet's entries point to the floors that are removed
    // further down.
    closePrintLayout(m_w);
    m_w->scene()->clearSelection();
    m_w->undoStack->clear();
    // The printer outlives the test, and the range 2 to 3 set by printRange() would otherwise
    // still be on it in the tests that follow.
    m_w->printer->setFromTo(0, 0);
    for (CTipoLucRec*& floor : m_more)
        removeTestFloor(m_w, floor);
    // The floors are gone by now; keeping their pointers would make the next cleanup() remove them
    // again.
    m_more.clear();
    removeTestFloor(m_w, m_floor);
    m_w->m_fastPrint = false;
    m_dir.reset();
}

void TestPrintLayoutUscite::sheet(const QSizeF& cm, const QList<CTipoLucRec*>& floors, const QList<double>& scales,
                                  const QList<QPointF>& at)
{
    // The sheet and its entries are complete before the window opens on them. Sizes are in
    // centimetres here and become scene units only when the pictures are placed.
    auto* s = new TipoLayout(m_w);
    s->foglio = QRectF(QPointF(0, 0), cm);
    s->nome = QStringLiteral("Prova");
    for (CTipoLucRec* floor : floors) {
        auto* entry = new TipoLayoutPiano(m_w);
        entry->piano = floor;
        s->layoutPiano.append(entry);
    }
    m_w->layoutList.append(s);
    // The sheet just appended becomes the current one; pictures() finds its entries through this
    // index.
    m_w->layoutCorrente = m_w->layoutList.size() - 1;
    // Triggered on the main window, this action opens the layout window. The action of the same
    // name that tests look up inside win() is the one that prints.
    m_w->findChild<QAction*>(QStringLiteral("actionStampa"))->trigger();
    QVERIFY(win());
    QVERIFY(QTest::qWaitForWindowExposed(win()));
    for (int i = 0; i < floors.size(); ++i) {
        TipoLayoutPiano* entry = s->layoutPiano.at(i);
        // The picture is made from the floor's position in mainHdl, so extra floors must be
        // appended there before sheet() is called. A scale missing from the list counts as 1:100,
        // a missing position as (0, 0).
        win()->aggiornaPicture(entry, scales.value(i, 100), m_w->mainHdl.indexOf(floors.at(i)));
        const QPointF p = at.value(i);
        // The sheet's bottom edge is at y = 0 in the scene and its top at minus the height. On a
        // sheet 29.7 cm high a floor 3 cm from the top gets y = (3 - 29.7) * 38 = -1014.6.
        entry->mypicture->setPos(p.x() * kP, (p.y() - cm.height()) * kP);
    }
    // Tests start with nothing selected and select a picture themselves when they want to see that
    // the selection stays out of the output.
    win()->getScene()->clearSelection();
    settlePaint();
}

QList<PictureGraphicsItem*> TestPrintLayoutUscite::pictures() const
{
    QList<PictureGraphicsItem*> list;
    // The order is that of the floors passed to sheet(), so first() is the first floor given.
    for (TipoLayoutPiano* entry : qAsConst(m_w->layoutList.at(m_w->layoutCorrente)->layoutPiano))
        list << entry->mypicture;
    return list;
}

void TestPrintLayoutUscite::printerToPdf(const QString& path)
{
    // This is the document's own printer, so a print started from the menu goes to the file with
    // no further setup. With fullPage off, A4 less 10 mm on each side leaves the 19 x 27.7 cm on
    // which the tests base their page counts.
    QPrinter* printer = m_w->printer;
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setFullPage(false);
    printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                       QPageLayout::Millimeter));
}

void TestPrintLayoutUscite::restored(bool pages)
{
    // Outputs clear the selection and leave it cleared, even when a picture was selected before
    // the click.
    QVERIFY(win()->getScene()->selectedItems().isEmpty());
    for (PictureGraphicsItem* picture : pictures()) {
        QVERIFY(picture->assiVisibili);
        QCOMPARE(picture->scene(), static_cast<QGraphicsScene*>(win()->getScene()));
        QVERIFY(picture->getPicture());
    }
    QVERIFY(win()->foglio()->isVisible());
    // Without this check the loop below would pass on a sheet that had lost its page lines, since
    // it would have nothing to compare.
    QVERIFY(!win()->foglio()->childItems().isEmpty());
    for (QGraphicsItem* line : win()->foglio()->childItems())
        QCOMPARE(line->isVisible(), pages);
    // pages is the state before the output, so an output that hides the lines has to bring back
    // that state and not simply show them.
    QCOMPARE(win()->paginaVisibili(), pages);
    QCOMPARE(win()->getScene()->backgroundBrush().color(), QColor(Qt::lightGray));
    QVERIFY(win()->updatesEnabled());
    // The document's print state must be neutral again: a flag or scale left from printing would
    // change how the plan is drawn afterwards.
    QVERIFY(!m_w->stoStampando());
    QCOMPARE(m_w->scalaStampa(), 1.0);
    QCOMPARE(m_w->scalaRetinoStampa(), 1.0);
    QCOMPARE(m_w->coeffSpessoriStampa, 1.0);
    settlePaint();
    // The state checks above cannot tell whether the view was repainted, so the viewport itself is
    // compared too. An empty string means no mismatch.
    const QString mismatch = screenMismatch(win()->getView()->viewport(), QStringLiteral("uscita"),
                                            QStringLiteral("after the output"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestPrintLayoutUscite::pdfOfASheet()
{
    // Page lines every 19 cm.
    printerToPdf(m_dir->filePath(QStringLiteral("altro.pdf")));
    sheet(QSizeF(42, 29.7), {m_floor}, {100}, {QPointF(3, 3)});
    // Selected on purpose: a selection shade that got into the PDF would show up in the blank
    // check inside the rectangle.
    pictures().first()->setSelected(true);
    // 42 cm at 300 dpi is 4960.6 pixels and 29.7 cm is 3507.9: both are cut down to whole pixels,
    // not rounded.
    QCOMPARE(PrintLayoutWindow::bersaglioPdf(QSizeF(42, 29.7), 300), QSize(4960, 3507));
    const QString path = m_dir->filePath(QStringLiteral("tavola"));
    FileDialogAnswer file(path);
    Messages messages;
    clickInMenu(action("actionPDF"));
    QVERIFY(file.seen());
    QVERIFY(file.failures().isEmpty());
    QCOMPARE(file.title, QStringLiteral("Esporta PDF"));
    QCOMPARE(file.filters, QStringList{QStringLiteral("*.pdf")});
    QCOMPARE(messages.texts, QStringList());
    // The name was given without a suffix, so the export must write tavola.pdf and leave no file
    // under the bare name.
    QVERIFY(!QFile::exists(path));
    const QString written = path + QStringLiteral(".pdf");
    const auto pdf = readPdf(written);
    QVERIFY(pdf);
    QCOMPARE(pdf->numPages(), 1);
    const std::unique_ptr<Poppler::Page> page(pdf->page(0));
    // In points: 42 cm is 1190.6 and 29.7 cm is 841.9, here rounded to whole numbers.
    QCOMPARE(page->pageSize(), QSize(1191, 842));
    QVERIFY2(page->text(QRectF()).contains(QStringLiteral("Soggiorno")), qPrintable(page->text(QRectF())));
    // No image object means the drawing was written as vectors; the searchable text above shows
    // the same for the letters.
    QCOMPARE(pdfImages(written), 0);

    // The rectangle at its place (2 cm in, 4 x 3 cm at 1:100); inside it
    // no axis and no selection shade; no page line at 19 cm.
    const QImage shown = page->renderToImage(254, 254);
    // 254 dpi gives 100 pixels a centimetre, so the sample areas below read as centimetres. The
    // width is 4202 and not 4200 because the page is 1191 whole points: 1191 * 254 / 72 = 4201.6.
    QCOMPARE(shown.size(), QSize(4202, 2970));
    // Narrow strips 10 pixels wide, centred on the rectangle's left side at 2 cm and its right
    // side at 6 cm. Both being inked proves position and scale together.
    QVERIFY(darkPixels(shown.copy(195, 210, 10, 280)) > 0);
    QVERIFY(darkPixels(shown.copy(595, 210, 10, 280)) > 0);
    QCOMPARE(nonWhite(shown.copy(220, 220, 360, 260)), 0);
    QCOMPARE(nonWhite(shown.copy(1890, 0, 20, 2970)), 0);
    QCOMPARE(pixelsNear(shown, Qt::green, 60), 0);
    restored(true);
}

// A sheet that is the printer's printable area (A4 with 10 mm margins) is
// written on an A4 page, the drawing inside the margins at its scale: as
// the same sheet alone, moved by the margins.
void TestPrintLayoutUscite::pdfOfAPrinterSheetIsThePaper()
{
    printerToPdf(m_dir->filePath(QStringLiteral("altro.pdf")));
    const QRectF area = m_w->printer->pageLayout().paintRect(QPageLayout::Millimeter);
    QCOMPARE(area, QRectF(10, 10, 190, 277));
    // The area is in millimetres and the sheet in centimetres: 190 x 277 becomes 19 x 27.7,
    // exactly the printable area, which is what selects the A4 page.
    sheet(area.size() / 10, {m_floor}, {100}, {QPointF(3, 3)});
    // Each export gets its own dialog answer, which lives until the click returns. The result is
    // null if nothing readable was written, and the callers check it.
    const auto export_ = [this](const QString& name) {
        const QString path = m_dir->filePath(name);
        FileDialogAnswer file(path);
        clickInMenu(action("actionPDF"));
        return readPdf(path);
    };
    const auto a4 = export_(QStringLiteral("a4.pdf"));
    QVERIFY(a4);
    QCOMPARE(a4->numPages(), 1);
    const std::unique_ptr<Poppler::Page> page(a4->page(0));
    QCOMPARE(page->pageSize(), QSize(595, 842));

    // Other margins: the sheet is no longer the printer's, its page is its own.
    m_w->printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    const auto alone = export_(QStringLiteral("alone.pdf"));
    QVERIFY(alone);
    const std::unique_ptr<Poppler::Page> own(alone->page(0));
    const QImage sheetAlone = own->renderToImage(254, 254);
    // One pixel of slack, because a page size in whole points does not fall on whole pixels: 190
    // mm is 538.6 points, and a page of 539 gives about 1901 pixels.
    QVERIFY(std::abs(sheetAlone.width() - 1900) <= 1 && std::abs(sheetAlone.height() - 2770) <= 1);
    const QImage onPaper = page->renderToImage(254, 254);
    QVERIFY(std::abs(onPaper.width() - 2100) <= 1 && std::abs(onPaper.height() - 2970) <= 1);
    QVERIFY(nonWhite(sheetAlone) > 0);
    const QRect common(0, 0, 1890, 2760);
    // The 10 mm margins are 100 pixels, so the A4 page is read from (100, 100) and the lone sheet
    // from its corner. The common area stays 10 pixels short of 1900 x 2770 to keep within both; a
    // few differing pixels are allowed for antialiasing.
    QVERIFY(differingPixels(onPaper.copy(common.translated(100, 100)), sheetAlone.copy(common)) < 200);
    QCOMPARE(nonWhite(onPaper.copy(0, 0, 2090, 90)), 0);
    QCOMPARE(nonWhite(onPaper.copy(0, 0, 90, 2960)), 0);
    restored(true);
}

// Counterpart of the suffix check in pdfOfASheet(): a name that already has a suffix, even one
// that is not pdf, is used as typed, and the content is a PDF all the same.
void TestPrintLayoutUscite::pdfNameKeepsItsSuffix()
{
    sheet(QSizeF(10, 10), {m_floor}, {100}, {QPointF(1, 1)});
    const QString path = m_dir->filePath(QStringLiteral("tavola.txt"));
    FileDialogAnswer file(path);
    clickInMenu(action("actionPDF"));
    QVERIFY(file.seen());
    QVERIFY(QFile::exists(path));
    QVERIFY(!QFile::exists(path + QStringLiteral(".pdf")));
    QVERIFY(readPdf(path));
}

void TestPrintLayoutUscite::unwritableFolder_data()
{
    // The SVG row runs with the page lines hidden, so the tests cover coming back to that state as
    // well as to lines shown.
    QTest::addColumn<QString>("actionName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("pages");
    QTest::newRow("PDF") << "actionPDF" << "tavola.pdf" << true;
    QTest::newRow("SVG") << "actionSVG" << "tavola.svg" << false;
    QTest::newRow("image") << "actionImmagine" << "tavola.png" << true;
}

void TestPrintLayoutUscite::unwritableFolder()
{
    QFETCH(QString, actionName);
    QFETCH(QString, name);
    QFETCH(bool, pages);
    sheet(QSizeF(10, 10), {m_floor}, {100}, {QPointF(1, 1)});
    // The first click hides the page lines; rows that want them shown click again. Both states are
    // thus reached through the check box, as a user would.
    win()->findChild<QCheckBox*>(QStringLiteral("checkBox_mostrapagine"))->click();
    if (pages)
        win()->findChild<QCheckBox*>(QStringLiteral("checkBox_mostrapagine"))->click();
    QCOMPARE(win()->paginaVisibili(), pages);
    pictures().first()->setSelected(true);
    // The folder "manca" is not created, so the file cannot be opened for writing. The message
    // must name the full path, and the export must not make the folder by itself.
    const QString missing = QStringLiteral("manca/") + name;
    TypedAnswer file(m_dir->path(), missing);
    Messages messages;
    clickInMenu(action(actionName.toLatin1().constData()));
    QCOMPARE(file.seen(), 1);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Non posso scrivere il file %1")
                                             .arg(QDir(m_dir->path()).filePath(missing))});
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("manca"))));
    restored(pages);
}

void TestPrintLayoutUscite::imageOfASheet()
{
    m_w->imagesPath = m_dir->path();
    // Pages 27.7 cm high: a page line 2.3 cm from the top.
    printerToPdf(m_dir->filePath(QStringLiteral("altro.pdf")));
    sheet(QSizeF(20, 30), {m_floor}, {100}, {QPointF(3, 3)});
    const QString path = m_dir->filePath(QStringLiteral("tavola.png"));
    FileDialogAnswer file(path);
    Messages messages;
    clickInMenu(action("actionImmagine"));
    QVERIFY(file.seen());
    QCOMPARE(file.title, QStringLiteral("Esporta come"));
    QCOMPARE(file.filters.value(0), QStringLiteral("All files (*.*)"));
    QVERIFY(file.filters.contains(QStringLiteral("jpg (*.jpg)")));
    QVERIFY(file.filters.contains(QStringLiteral("png (*.png)")));
    // Both sides go through QFileInfo, so that two spellings of the same folder compare equal.
    QCOMPARE(QFileInfo(file.directory).absoluteFilePath(), QFileInfo(m_w->imagesPath).absoluteFilePath());
    QCOMPARE(messages.texts, QStringList());
    const QImage image(path);
    // 100 pixels a centimetre: 20 x 30 cm gives 2000 x 3000. The same density is stored in the
    // file as 10000 dots a metre, so the image keeps its paper size.
    QCOMPARE(image.size(), QSize(2000, 3000));
    QCOMPARE(image.dotsPerMeterX(), 10000);
    QCOMPARE(image.dotsPerMeterY(), 10000);
    // The rectangle's left side at 2 cm, 100 pixels a centimetre; no axis
    // inside it, the page line across it.
    QVERIFY(darkPixels(image.copy(195, 210, 10, 280)) > 0);
    QCOMPARE(nonWhite(image.copy(220, 240, 360, 240)), 0);
    // The page line is at 30 - 27.7 = 2.3 cm, row 230, inside this strip of rows 225 to 234. The
    // image keeps the page lines that the PDF leaves out, which is why the blank area above starts
    // at row 240 and not 220.
    QVERIFY(nonWhite(image.copy(220, 225, 360, 10)) >= 360);
    QCOMPARE(pixelsNear(image, Qt::green, 60), 0);
    restored(true);
}

void TestPrintLayoutUscite::imageCancelled()
{
    sheet(QSizeF(20, 30), {m_floor}, {100}, {QPointF(3, 3)});
    FileDialogAnswer file{QString()};
    // The warning is a real message box that opens within the same click, after the file dialog,
    // so its answer has to be armed beforehand too.
    ModalAnswer box(QMessageBox::Ok);
    clickInMenu(action("actionImmagine"));
    QVERIFY(file.seen());
    QVERIFY(box.seen());
    QCOMPARE(box.title(), QStringLiteral("File non aperto"));
    QCOMPARE(box.text(), QStringLiteral("File vuoto"));
    QCOMPARE(box.buttons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    restored(true);
}

void TestPrintLayoutUscite::svgOfASheet()
{
    // The SVG's text is drawn by its own renderer's font: lines only.
    m_text->setVisible(false);
    sheet(QSizeF(20, 15), {m_floor}, {100}, {QPointF(3, 3)});
    const QString path = m_dir->filePath(QStringLiteral("tavola"));
    FileDialogAnswer file(path);
    Messages messages;
    clickInMenu(action("actionSVG"));
    QVERIFY(file.seen());
    QCOMPARE(file.title, QStringLiteral("Esporta SVG"));
    QCOMPARE(messages.texts, QStringList());
    const QString written = path + QStringLiteral(".svg");
    QSvgRenderer svg(written);
    QVERIFY(svg.isValid());
    // At 38 units a centimetre the 20 x 15 cm sheet is 760 x 570. The millimetre width expected
    // below is then 760 * 25.4 / 72 = 268.111, not 200: the view box and not the written size
    // carries the scene's units.
    const QSize size(int(win()->foglio()->rect().width()), int(win()->foglio()->rect().height()));
    // Its size is written in millimetres at the generator's 72 dpi.
    QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size));
    QFile f(written);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    const QByteArray width = QByteArray::number(size.width() * 25.4 / 72, 'f', 3);
    const QByteArray height = QByteArray::number(size.height() * 25.4 / 72, 'f', 3);
    QVERIFY2(text.contains("width=\"" + width + "mm\" height=\"" + height + "mm\""), text.left(400).constData());
    QVERIFY(text.contains("<title>SVG Generator Example Drawing</title>"));
    QVERIFY(text.contains("<desc>An SVG drawing created by QSvgGenerator.</desc>"));

    // Rendered back, it is the sheet with its page lines, without the axes.
    QImage back(size, QImage::Format_RGB32);
    back.fill(Qt::white);
    {
        // The inner block ends the painter before the image is read; the same holds for the
        // reference picture below.
        QPainter p(&back);
        p.setRenderHint(QPainter::Antialiasing);
        svg.render(&p);
    }
    QImage sheetShown(size, QImage::Format_RGB32);
    sheetShown.fill(Qt::white);
    // The SVG has no axes, so they are hidden for the reference picture as well and shown again
    // right after, as restored() expects them visible.
    win()->aggiornaVisibilitaAssi(m_w->layoutCorrente, false);
    {
        QPainter p(&sheetShown);
        p.setRenderHint(QPainter::Antialiasing);
        // The source area starts at minus the height because the sheet lies above y = 0 in the
        // scene. Target and source have the same size, so one scene unit is one pixel, as in the
        // SVG.
        win()->getScene()->render(&p, QRectF(sheetShown.rect()), QRectF(0, -size.height(), size.width(), size.height()));
    }
    win()->aggiornaVisibilitaAssi(m_w->layoutCorrente, true);
    // Two blank pictures would match perfectly, so ink around the rectangle is asked for first.
    QVERIFY(nonWhite(back.copy(60, 60, 200, 150)) > 0);
    QCOMPARE(back.size(), sheetShown.size());
    QCOMPARE(unmatchedInk(back, sheetShown), 0);
    QCOMPARE(unmatchedInk(sheetShown, back), 0);
    restored(true);
}

void TestPrintLayoutUscite::printInTiles_data()
{
    QTest::addColumn<bool>("vector");
    QTest::newRow("vector") << true;
    QTest::newRow("raster") << false;
}

void TestPrintLayoutUscite::printInTiles()
{
    QFETCH(bool, vector);
    sheet(QSizeF(42, 29.7), {m_floor}, {100}, {QPointF(3, 3)});
    pictures().first()->setSelected(true);
    const QString path = m_dir->filePath(QStringLiteral("stampa.pdf"));
    printerToPdf(path);
    const QString name = m_w->printer->printerName();
    // With direct print on, the short confirmation opens in place of the print dialog.
    m_w->m_fastPrint = true;
    m_w->m_vectorialPrinting = vector;
    FastPrintAnswer confirm(true);
    Messages messages;
    clickInMenu(action("actionStampa"));
    QCOMPARE(confirm.seen(), 1);
    QCOMPARE(confirm.shown, (QStringList{name, QStringLiteral("A4"), QStringLiteral("Verticale")}));
    // Vector printing announces itself with a message, raster printing says nothing.
    QCOMPARE(messages.texts, vector ? QStringList{QStringLiteral("Stampa in modo vettoriale")} : QStringList());
    // 16.54 in by 11.69 in on 7.48 in by 10.91 in: 3 across, 2 down.
    const auto pdf = readPdf(path);
    QVERIFY(pdf);
    QCOMPARE(pdf->numPages(), 6);
    // Raster printing puts one image on each page, including the tiles that the rectangle does not
    // reach, so six tiles give six images.
    QCOMPARE(pdfImages(path), vector ? 0 : 6);
    const std::unique_ptr<Poppler::Page> page(pdf->page(0));
    QCOMPARE(page->pageSize(), QSize(595, 842));
    if (vector)
        QVERIFY(page->text(QRectF()).contains(QStringLiteral("Soggiorno")));
    // The first page's printable area starts at the sheet's corner: the
    // rectangle's left side 2 cm in after 1 cm of margin, no axis inside.
    const QImage first = page->renderToImage(254, 254);
    QVERIFY(darkPixels(first.copy(295, 310, 10, 280)) > 0);
    QCOMPARE(nonWhite(first.copy(320, 320, 360, 260)), 0);
    QCOMPARE(pixelsNear(first, Qt::green, 60), 0);
    QCOMPARE(m_w->printer->printerName(), name);
    restored(true);
}

void TestPrintLayoutUscite::printCancelled_data()
{
    // fast chooses which dialog is cancelled, vector which way of printing was about to start:
    // four paths that must end alike, with no file and the window unchanged.
    QTest::addColumn<bool>("vector");
    QTest::addColumn<bool>("fast");
    QTest::newRow("vector, direct") << true << true;
    QTest::newRow("raster, direct") << false << true;
    QTest::newRow("vector, print dialog") << true << false;
    QTest::newRow("raster, print dialog") << false << false;
}

void TestPrintLayoutUscite::printCancelled()
{
    QFETCH(bool, vector);
    QFETCH(bool, fast);
    sheet(QSizeF(20, 20), {m_floor}, {100}, {QPointF(3, 3)});
    const QString path = m_dir->filePath(QStringLiteral("stampa.pdf"));
    printerToPdf(path);
    m_w->m_fastPrint = fast;
    m_w->m_vectorialPrinting = vector;
    const QString name = m_w->printer->printerName();
    // Both dialogs are watched in every row. The counts prove that just the expected one opened,
    // and the wrong one would be answered instead of blocking the test.
    FastPrintAnswer confirm(false);
    ModalWatch printDialog(QPrintDialog::staticMetaObject, [](QDialog* d) { d->reject(); });
    Messages messages;
    clickInMenu(action("actionStampa"));
    QCOMPARE(confirm.seen(), fast ? 1 : 0);
    QCOMPARE(printDialog.shown(), fast ? 0 : 1);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_w->printer->printerName(), name);
    restored(true);
}

void TestPrintLayoutUscite::printRange_data()
{
    QTest::addColumn<bool>("vector");
    QTest::newRow("vector") << true;
    QTest::newRow("raster") << false;
}

void TestPrintLayoutUscite::printRange()
{
    QFETCH(bool, vector);
    // 30 x 40 cm on 19 x 27.7 cm printable pages: 2 x 2. A rectangle
    // stands in each page: the first row's second and the second row's
    // first get printed.
    CTipoLucRec* marks = addTestFloor(m_w);
    // Needed in both lists: sheet() looks the floor up in mainHdl, and cleanup() removes it
    // through m_more.
    m_w->mainHdl.append(marks);
    m_more << marks;
    marks->setNomeLuc(QStringLiteral("Segni"));
    // In centimetres from the sheet's corner. The tiles meet at x = 19 and y = 27.7, so (5, 5),
    // (24, 5), (5, 33) and (24, 33) fall in pages 1 to 4, counted row by row.
    const QList<QPointF> corners{{5, 5}, {24, 5}, {5, 33}, {24, 33}};
    // The widths run from 1 to 4 cm, so a rectangle's width tells which tile it was printed from.
    for (int k = 0; k < corners.size(); ++k)
        addTestRectangle(marks, m_w, QRectF(corners.at(k) * 100, QSizeF(100 * (k + 1), 100)));
    sheet(QSizeF(30, 40), {marks}, {100}, {QPointF(0, 0)});
    const QString path = m_dir->filePath(QStringLiteral("stampa.pdf"));
    printerToPdf(path);
    m_w->printer->setPrintRange(QPrinter::PageRange);
    // Pages count from 1, so 2 to 3 skips the first and the last of the four.
    m_w->printer->setFromTo(2, 3);
    m_w->m_fastPrint = true;
    m_w->m_vectorialPrinting = vector;
    FastPrintAnswer confirm(true);
    Messages messages;
    clickInMenu(action("actionStampa"));
    QCOMPARE(confirm.seen(), 1);
    const auto pdf = readPdf(path);
    QVERIFY(pdf);
    QCOMPARE(pdf->numPages(), 2);
    // Each page holds one rectangle, k + 1 cm wide: page 2 the second, page 3
    // the third.
    const QList<int> widths{2, 3};
    for (int i = 0; i < 2; ++i) {
        const std::unique_ptr<Poppler::Page> page(pdf->page(i));
        const QImage shown = page->renderToImage(254, 254);
        // Starting values that no pixel can leave in order: on a blank page right stays below
        // left, and the check after the loops fails.
        int left = shown.width(), right = -1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (qGray(shown.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
            }
        }
        QVERIFY2(right > left, qPrintable(QString::number(i)));
        // 100 pixels a centimetre, with 6 pixels of slack for the line's thickness. Pages in the
        // wrong order would be 100 pixels off, far outside it.
        QVERIFY2(qAbs((right - left) - widths.at(i) * 100) < 6,
                 qPrintable(QStringLiteral("page %1: %2 px wide").arg(i).arg(right - left)));
    }
    restored(true);
}

// The output file lies in a folder that does not exist, so the printer cannot start. The expected
// list also fixes the order: the vector notice comes first, the failure after it.
void TestPrintLayoutUscite::printerThatCannotStart()
{
    sheet(QSizeF(20, 20), {m_floor}, {100}, {QPointF(3, 3)});
    printerToPdf(m_dir->filePath(QStringLiteral("manca/stampa.pdf")));
    m_w->m_fastPrint = true;
    FastPrintAnswer confirm(true);
    Messages messages;
    clickInMenu(action("actionStampa"));
    QCOMPARE(confirm.seen(), 1);
    QCOMPARE(messages.texts,
             (QStringList{QStringLiteral("Stampa in modo vettoriale"), QStringLiteral("Stampa non riuscita")}));
    restored(true);
}

void TestPrintLayoutUscite::rasterTilesAreTheWholeSheet()
{
    // A 30 x 15 cm sheet raster printed on two A4 pages (19 cm printable
    // across) and on one A3 landscape page: the two pages are the whole
    // sheet's two parts.
    CTipoLucRec* marks = addTestFloor(m_w);
    m_w->mainHdl.append(marks);
    m_more << marks;
    // Six rectangles step across and down the sheet. The fourth runs from 16.1 to 19.1 cm and so
    // crosses the border between the A4 pages at 19 cm, where a gap or an overlap between tiles
    // would show.
    for (int k = 0; k < 6; ++k)
        addTestRectangle(marks, m_w, QRectF(200 + k * 470, 200 + k * 150, 300, 200));
    sheet(QSizeF(30, 15), {marks}, {100}, {QPointF(0, 0)});
    m_w->m_fastPrint = true;
    m_w->m_vectorialPrinting = false;
    // A single answer for both prints; the count of 2 further down proves that each asked for
    // confirmation.
    FastPrintAnswer confirm(true);
    const QString tiles = m_dir->filePath(QStringLiteral("a4.pdf"));
    printerToPdf(tiles);
    clickInMenu(action("actionStampa"));
    const QString whole = m_dir->filePath(QStringLiteral("a3.pdf"));
    printerToPdf(whole);
    // Overrides the A4 layout that printerToPdf() has just set. A3 landscape leaves 40 x 27.7 cm
    // printable, enough for the whole 30 x 15 cm sheet on one page.
    m_w->printer->setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape,
                                            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    clickInMenu(action("actionStampa"));
    QCOMPARE(confirm.seen(), 2);
    const auto a4 = readPdf(tiles);
    const auto a3 = readPdf(whole);
    QVERIFY(a4 && a3);
    QCOMPARE(a4->numPages(), 2);
    QCOMPARE(a3->numPages(), 1);
    QCOMPARE(pdfImages(tiles), 2);
    // 100 pixels a centimetre, the printable area 1 cm in.
    const QImage sheetImage = std::unique_ptr<Poppler::Page>(a3->page(0))->renderToImage(254, 254).copy(100, 100, 3000, 1500);
    for (int i = 0; i < 2; ++i) {
        const QImage page = std::unique_ptr<Poppler::Page>(a4->page(i))->renderToImage(254, 254);
        // The first page holds a full 19 cm, the second the remaining 11 of the 30 cm; its part of
        // the whole starts at pixel 1900.
        const int width = i == 0 ? 1900 : 1100;
        const QImage part = page.copy(100, 100, width, 1500);
        const QImage expected = sheetImage.copy(i * 1900, 0, width, 1500);
        QVERIFY(nonWhite(part) > 0);
        // The two prints are rendered apart, so lines may differ by a pixel at the edges: ink is
        // compared with that tolerance, both ways.
        QCOMPARE(unmatchedInk(part, expected), 0);
        QCOMPARE(unmatchedInk(expected, part), 0);
    }
    restored(true);
}

void TestPrintLayoutUscite::printDialogChoicesHold()
{
    // The user turns the page in the print dialog: the print follows it.
    sheet(QSizeF(20, 20), {m_floor}, {100}, {QPointF(3, 3)});
    const QString path = m_dir->filePath(QStringLiteral("stampa.pdf"));
    printerToPdf(path);
    QPrinter* printer = m_w->printer;
    // The page is turned on the document's printer while the dialog is open, as its controls would
    // do. A print that took the layout before the dialog, or set it again after it, would come out
    // portrait.
    ModalWatch printDialog(QPrintDialog::staticMetaObject, [printer](QDialog* d) {
        printer->setPageOrientation(QPageLayout::Landscape);
        d->done(QDialog::Accepted);
    });
    Messages messages;
    clickInMenu(action("actionStampa"));
    QCOMPARE(printDialog.shown(), 1);
    const auto pdf = readPdf(path);
    QVERIFY(pdf);
    // A4 turned: the longer side, 842 points, is now the width.
    QCOMPARE(std::unique_ptr<Poppler::Page>(pdf->page(0))->pageSize(), QSize(842, 595));
    restored(true);
}

void TestPrintLayoutUscite::dxfFloorsAtTheirPlaceAndScale_data()
{
    QTest::addColumn<QString>("second");
    // The second row gives the other floor a name that differs from "Terra" in case alone. This is
    // accepted, unlike the identical name in dxfSameNameIsRefused().
    QTest::newRow("Terra and Primo") << "Primo";
    QTest::newRow("names differing in case") << "terra";
}

void TestPrintLayoutUscite::dxfFloorsAtTheirPlaceAndScale()
{
    QFETCH(QString, second);
    CTipoLucRec* other = addTestFloor(m_w);
    m_w->mainHdl.append(other);
    m_more << other;
    other->setNomeLuc(second);
    // One metre long and alone on its floor, so its start gives the floor's place and its length
    // the floor's scale.
    new CTipoSegRec(QLineF(0, 0, 100, 0), other, m_w);
    sheet(QSizeF(42, 29.7), {m_floor, other}, {100, 50}, {QPointF(3, 3), QPointF(20, 10)});
    const QString path = m_dir->filePath(QStringLiteral("tavola.dxf"));
    DxfChoices choices;
    FileDialogAnswer file(path);
    Messages messages;
    clickInMenu(action("actionDWH_DXF"));
    QCOMPARE(choices.calls, 1);
    QVERIFY(file.seen());
    QCOMPARE(messages.texts, QStringList());

    const QVector<layoutLayer> placed = win()->pianiDaEsportare();
    QCOMPARE(placed.size(), 2);
    // The file is read twice, here through the application's own reader for exact coordinates and
    // further down with ezdxf, so that a mistake shared by writer and reader does not go unseen.
    OdDbDatabasePtr db = MyServices::attuale().readFile(OdString(path));
    QList<OdDbLine*> lines;
    auto* space = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    for (const OdDbObjectId& id : space->entities()) {
        if (auto* l = OdDbLine::cast(id.openObject()))
            lines << l;
    }
    // The segment's start, 1:50 at 20 cm by 10 cm from the top-left corner:
    // at the natural scale (1:100) the drawing has it where the sheet has.
    OdDbLine* segment = nullptr;
    // The segment is recognised by not being on "Terra". Its layer cannot be looked up by the
    // floor's name, because that name may have been given a suffix.
    for (OdDbLine* l : lines) {
        if (l->layer().toQString() != QStringLiteral("Terra"))
            segment = l;
    }
    QVERIFY2(segment, qPrintable(QString::number(lines.size())));
    const double yTop = -29.7;
    // Y grows upwards from the sheet's bottom in the drawing: 10 cm from the top of 29.7 cm is
    // (29.7 - 10) * 100 = 1970, and 20 cm from the left is 2000.
    QVERIFY2(qAbs(segment->startPoint().x - 20 * 100) < 1e-6 && qAbs(segment->startPoint().y + (yTop + 10) * 100) < 1e-6,
             qPrintable(QStringLiteral("%1 %2").arg(segment->startPoint().x).arg(segment->startPoint().y)));
    // At 1:50 a metre is 2 cm of paper, which is 200 units in a drawing at 1:100: the end is at x
    // = 2200, twice the segment's real length from its start.
    QVERIFY(qAbs(segment->endPoint().x - (20 * 100 + 100 * 100 / 50.0)) < 1e-6);
    const QString otherLayer = segment->layer().toQString();
    // Just the beginning is compared, to leave room for a suffix after the name.
    QCOMPARE(otherLayer.left(second.size()), second);

    const EzdxfLettura reading = leggiConEzdxf({path});
    QVERIFY2(reading.ok, qPrintable(reading.errore));
    const QJsonObject f = reading.files.at(0).toObject();
    QCOMPARE(f.value(QStringLiteral("errors")).toInt(), 0);
    // One layer each, the rectangle on the first.
    QStringList layers;
    for (const QJsonValue& e : f.value(QStringLiteral("entities")).toArray()) {
        const QString layer = e.toObject().value(QStringLiteral("layer")).toString();
        if (!layers.contains(layer))
            layers << layer;
    }
    // A DXF layer name ignores case: the second of two such gets a suffix.
    QCOMPARE(layers.size(), 2);
    QVERIFY(layers.contains(otherLayer));
    // With the segment's layer taken out, the one that remains must be the first floor's.
    layers.removeAll(otherLayer);
    QVERIFY2(layers.first().startsWith(QStringLiteral("Terra")), qPrintable(layers.first()));
    restored(true);
}

void TestPrintLayoutUscite::dxfSameNameIsRefused()
{
    CTipoLucRec* other = addTestFloor(m_w);
    m_w->mainHdl.append(other);
    m_more << other;
    other->setNomeLuc(QStringLiteral("Terra"));
    sheet(QSizeF(42, 29.7), {m_floor, other}, {100, 50}, {QPointF(3, 3), QPointF(20, 10)});
    DxfChoices choices;
    Messages messages;
    // Watches for QDialog, the base of the option and file dialogs. Anything that opens is
    // rejected and counted, so a refusal that comes too late fails the test instead of blocking
    // it.
    ModalWatch noDialog(QDialog::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    clickInMenu(action("actionDWH_DXF"));
    QCOMPARE(messages.texts, QStringList{QStringLiteral(
                                 "Ci sono piani impaginati con lo stesso nome.\nL'esportazione non è possibile.")});
    QCOMPARE(choices.calls, 0);
    QCOMPARE(noDialog.shown(), 0);
    QVERIFY(QDir(m_dir->path()).entryList(QDir::Files).isEmpty());
    restored(true);
}

void TestPrintLayoutUscite::dxfNothingPlaced()
{
    // A sheet with no floors: the export ends without a message, a question or a file dialog,
    // unlike the refusal for equal names, which tells the user why.
    sheet(QSizeF(20, 20), {}, {}, {});
    DxfChoices choices;
    Messages messages;
    ModalWatch noDialog(QDialog::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    clickInMenu(action("actionDWH_DXF"));
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(choices.calls, 0);
    QCOMPARE(noDialog.shown(), 0);
}

// The moc file included next is needed because the class with Q_OBJECT is declared in this source
// and not in a header.
VELTOCAD_TEST_MAIN(TestPrintLayoutUscite)
#include "tst_printlayoutuscite.moc"
