// The pictures of the style lists: each delegate paints one item of a combo
// box into an image, and the pixels that show are checked where the entry's
// style puts them.
#include <QtTest>

#include <QComboBox>
#include <QStandardItemModel>

#include "core/globaliunit.h"
#include "core/modoscuro.h"
#include "documentoprova.h"
#include "styles/combodelegate.h"
#include "styles/combodiagonaledelegate.h"
#include "styles/combohatchdelegate.h"
#include "styles/combomarkerdelegate.h"
#include "styles/combomaterialedelegate.h"
#include "styles/combospessoredelegate.h"
#include "styles/comboterminatore1delegate.h"
#include "styles/comboterminatore2delegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/materialicombobox.h"
#include "testenvironment.h"

// Renders combo-box entries off screen and reads the result back pixel by pixel. Qt Test calls a
// slot once per row of its matching _data slot; the slot fills a box, stores the entry's style on
// an item under UserRole or DecorationRole, and hands box and delegate to paintItem, which calls
// paint() directly, with no view. The helpers dark, white and inked then turn the image into
// yes-or-no answers. Qt Test runs initTestCase first, and fills() depends on that because it takes
// its owner object from the shared document. sizeHints paints nothing and measures each delegate
// against a plain one.
class TestDelegatiStile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listLines_data();
    void listLines();
    void materials_data();
    void materials();
    void symbols_data();
    void symbols();
    void fills_data();
    void fills();
    void colours();
    void sizeHints_data();
    void sizeHints();

private:
    // Built once in initTestCase and kept for the whole run. Only fills() uses it, to get the
    // object it passes to the fills' constructors.
    std::unique_ptr<DocumentoProva> m_document;
};

namespace {

// The item starts at (0, 0), so item coordinates are also image coordinates. QRect edges are
// inclusive: the last column is 199 and the last row 29.
const QRect kItem(0, 0, 200, 30);

// Grey below half scale. qGray weighs the channels, so a saturated colour can count as dark too:
// pure red gives 255 * 11 / 32 = 87.
bool dark(QRgb p)
{
    return qGray(p) < 128;
}

// Nearly white passes as well, so a faint tint is not taken for ink. Each channel has to pass by
// itself: a bright yellow (255, 255, 0) fails on blue.
bool white(QRgb p)
{
    return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
}

// The image is only as large as rect, so rect has to start at (0, 0) or part of the item would
// fall outside. Font and metrics come from the box; the state is enabled, plus selected on
// request. The white ground is what lets inked() count everything else as paint.
QImage paintItem(QStyledItemDelegate& delegate, QComboBox& box, int row, bool selected, QRect rect = kItem)
{
    QImage image(rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = rect;
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    option.font = box.font();
    option.fontMetrics = box.fontMetrics();
    QPainter painter(&image);
    delegate.paint(&painter, option, box.model()->index(row, 0));
    painter.end();
    return image;
}

// Counts the pixels that are not white. bottom() and right() are the last row and column inside
// the area, hence the <= in both loops. The area has to lie within the image, since pixel() is
// valid only there.
int inked(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += white(image.pixel(x, y)) ? 0 : 1;
    return n;
}

} // namespace

void TestDelegatiStile::initTestCase()
{
    m_document = std::make_unique<DocumentoProva>();
    // Fixed before the first item is painted, so the expected colours do not depend on an earlier
    // setting.
    ModoScuro::imposta(false);
}

void TestDelegatiStile::listLines_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<QVector<qreal>>("dashes");
    // First and last column of the line; a start of -1 tells listLines that the item must stay
    // blank. Between rows 9 and 10 the expected start moves: from 15 to 24 in the thickness list,
    // from 15 to 20 in the line types.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("gaps");
    QTest::newRow("thickness, row 9") << "thickness" << 9 << QVector<qreal>{} << 15 << 199 << false;
    QTest::newRow("thickness, row 10") << "thickness" << 10 << QVector<qreal>{} << 24 << 199 << false;
    QTest::newRow("solid line type, row 9") << "type" << 9 << QVector<qreal>{} << 15 << 189 << false;
    QTest::newRow("solid line type, row 10") << "type" << 10 << QVector<qreal>{} << 20 << 189 << false;
    QTest::newRow("dashed line type, row 10")
        << "type" << 10 << QVector<qreal>{0.2, 0.2} << 20 << 189 << true;
    // No line type: nothing but what a selection paints.
    QTest::newRow("entry without a line type") << "none" << 10 << QVector<qreal>{} << -1 << -1 << false;
}

// The row number at the left, then the line from its start to its end.
void TestDelegatiStile::listLines()
{
    QFETCH(QString, list);
    QFETCH(int, row);
    QFETCH(QVector<qreal>, dashes);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(bool, gaps);
    QComboBox box;
    CSpessoreLinee thickness;
    thickness.setSpesorePixel(1);
    CTipoLinea type;
    *type.dashPattern() = dashes;
    // The same object serves all eleven rows, so only the row number can change what is painted.
    // The items hold bare pointers, so thickness and type have to outlive the painting. The list
    // "none" stores no data and still goes to the line-type delegate.
    for (int i = 0; i <= 10; ++i) {
        box.addItem(QString());
        if (list == "thickness")
            box.setItemData(i, QVariant::fromValue(&thickness), Qt::UserRole);
        else if (list == "type")
            box.setItemData(i, QVariant::fromValue(static_cast<void*>(&type)), Qt::UserRole);
    }
    std::unique_ptr<QStyledItemDelegate> delegate;
    if (list == "thickness")
        delegate = std::make_unique<comboSpessoreDelegate>(&box);
    else
        delegate = std::make_unique<comboTipoLineaDelegate>(&box);
    const QImage image = paintItem(*delegate, box, row, false);
    delegate.release(); // the box owns it
    const int cy = kItem.top() + kItem.height() / 2;
    // An entry without data must leave the whole item white, so not even the row number may
    // appear.
    if (start < 0) {
        QCOMPARE(inked(image, kItem), 0);
        return;
    }
    // The row's number is at the left.
    QVERIFY(inked(image, QRect(3, 0, 10, 30)) > 0);
    // The line: dark from start to end, light just before (square caps of
    // a wide pen reach a pixel further) and a little after.
    QVERIFY2(dark(image.pixel(start + 1, cy)), qPrintable(QString::number(start)));
    // A picture of the first 40 columns, '#' for dark and '.' for light, printed if the check just
    // before the start fails.
    QString runs;
    for (int x = 0; x < 40; ++x)
        runs += dark(image.pixel(x, cy)) ? '#' : '.';
    QVERIFY2(!dark(image.pixel(start - 2, cy)) || !dark(image.pixel(start - 1, cy)), qPrintable(runs));
    // A dashed line may finish on a gap, so a light pixel is accepted there.
    QVERIFY(dark(image.pixel(end - 1, cy)) || gaps);
    // With an end of 199 the probe would be column 202, outside the 200-pixel image, so it is
    // skipped; with 189 it is column 192.
    if (end + 3 < image.width())
        QVERIFY(!dark(image.pixel(end + 3, cy)));
    // Looks for light pixels inside the line, clear of both ends: start 15 and end 189 give
    // columns 17 to 186. A solid line must have none, a dashed one at least one.
    int light = 0;
    for (int x = start + 2; x < end - 2; ++x)
        light += dark(image.pixel(x, cy)) ? 0 : 1;
    QCOMPARE(light > 0, gaps);
}

void TestDelegatiStile::materials_data()
{
    QTest::addColumn<QVariant>("swatch");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("whiteText");
    QTest::addColumn<bool>("crossed");
    QTest::newRow("Nessuno") << QVariant() << false << false << true;
    // Luminance 0.299: white on a translucent black box.
    QTest::newRow("red") << QVariant(QBrush(QColor(255, 0, 0))) << false << true << false;
    // Luminance about 0.502: black.
    QTest::newRow("mid grey") << QVariant(QBrush(QColor(128, 128, 128))) << false << false << false;
    QTest::newRow("red, selected") << QVariant(QBrush(QColor(255, 0, 0))) << true << true << false;
}

void TestDelegatiStile::materials()
{
    QFETCH(QVariant, swatch);
    QFETCH(bool, selected);
    QFETCH(bool, whiteText);
    QFETCH(bool, crossed);
    MaterialiComboBox box;
    box.addItem(QStringLiteral("Nessuno"));
    box.addItem(QStringLiteral("Mattone"));
    // Row 0 is the entry without a swatch. A valid swatch goes on row 1, and then that row is the
    // one painted.
    const int row = swatch.isValid() ? 1 : 0;
    if (swatch.isValid())
        box.setItemData(1, swatch, Qt::DecorationRole);
    auto* delegate = new comboMaterialeDelegate(&box);
    const QImage image = paintItem(*delegate, box, row, selected);
    // The probes are set out from the item shrunk by two pixels: columns 2 to 197, rows 2 to 27,
    // centre (99, 14). The corner probe at column 8 is far enough in to miss a 4-pixel frame and
    // far enough left to miss the name.
    const QRect r = kItem.adjusted(2, 2, -2, -2);
    // The swatch or the light-grey crossed box fills the item.
    const QRgb corner = image.pixel(r.left() + 6, r.center().y());
    if (crossed) {
        QVERIFY(white(corner));
        QVERIFY(qGray(image.pixel(r.left(), r.center().y())) < 240); // the box's side
    } else if (!selected) {
        QCOMPARE(QColor(corner), swatch.value<QBrush>().color());
    }
    // The selected entry: a blue frame 4 pixels wide, no system highlight.
    const QRgb edge = image.pixel(r.left() + 1, r.center().y());
    // Compares two booleans, so an unselected entry fails if it shows pure blue here.
    QCOMPARE(QColor(edge) == QColor(0, 0, 255), selected);
    // The name in the middle, white or black.
    const QRect text(r.center().x() - 30, r.center().y() - 4, 60, 8);
    // Both counts are needed. The crossed box is white anyway, so white text is recognised by
    // white pixels with no near-black ones beside them. In turn, the translucent box over red has
    // to leave some channel at 40 or more, or its pixels would count as black text.
    int blackPixels = 0, whitePixels = 0;
    for (int y = text.top(); y <= text.bottom(); ++y) {
        for (int x = text.left(); x <= text.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            blackPixels += qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40 ? 1 : 0;
            whitePixels += white(p) ? 1 : 0;
        }
    }
    QCOMPARE(whitePixels > 0 && blackPixels == 0, whiteText);
    QCOMPARE(blackPixels > 0, !whiteText);
    QCOMPARE(delegate->getContrastColor(QColor(255, 0, 0)), QColor(Qt::white));
}

void TestDelegatiStile::symbols_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("kind");
    // The letters of the probes expected dark; a probe that is not named must be light. So "AR"
    // for a circle also demands that Q, just outside it, stays clear.
    QTest::addColumn<QString>("marks");
    // Probes around the centre: A (2, 2) and Q (3, 3) inside a filled square,
    // only A inside the circle; T (5, 5) on the slash; R (8, 0), L (-8, 0),
    // D (0, 8) on the cross or the stub; E (5, 1) inside a filled arrow;
    // F (5, 2) on an open arrow.
    QTest::newRow("marker quadrato") << "marker" << int(quadrato) << "AQRLD";
    QTest::newRow("marker cerchio") << "marker" << int(cerchio) << "ARLD";
    QTest::newRow("marker croce") << "marker" << int(croce) << "RLD";
    QTest::newRow("marker freccie") << "marker" << int(freccie) << "RLDF";
    QTest::newRow("marker frecciepiene") << "marker" << int(frecciepiene) << "RLDE";
    QTest::newRow("marker trattino") << "marker" << int(trattino) << "AQTRLD";
    QTest::newRow("marker asterisco, unknown") << "marker" << int(asterisco) << "";
    QTest::newRow("marker nessuno, unknown") << "marker" << int(nessuno) << "";
    QTest::newRow("start quadrato") << "start" << int(quadrato) << "AQR";
    QTest::newRow("start cerchio") << "start" << int(cerchio) << "AR";
    QTest::newRow("start croce") << "start" << int(croce) << "RLD";
    QTest::newRow("start freccie") << "start" << int(freccie) << "RF";
    QTest::newRow("start frecciepiene") << "start" << int(frecciepiene) << "RE";
    QTest::newRow("start trattino") << "start" << int(trattino) << "AQTR";
    QTest::newRow("start unknown") << "start" << int(posizione) << "";
    // Apart from the cross, which is the same in both lists, the stub shows at R in the start list
    // and at L in the end list. E and F lie right of the centre, where the end arrows are expected
    // to leave nothing dark, so only L remains for them.
    QTest::newRow("end quadrato") << "end" << int(quadrato) << "AQL";
    QTest::newRow("end cerchio") << "end" << int(cerchio) << "AL";
    QTest::newRow("end croce") << "end" << int(croce) << "RLD";
    QTest::newRow("end freccie") << "end" << int(freccie) << "L";
    QTest::newRow("end frecciepiene") << "end" << int(frecciepiene) << "L";
    QTest::newRow("end trattino") << "end" << int(trattino) << "AQTL";
    QTest::newRow("end unknown") << "end" << int(posizione) << "";
    // Row 0 of the segment-end lists: its text, no symbol.
    QTest::newRow("start, row 0") << "start, row 0" << int(quadrato) << "";
    QTest::newRow("end, row 0") << "end, row 0" << int(quadrato) << "";
}

// The kind of row r of a segment-end list is kept on row r - 1.
void TestDelegatiStile::symbols()
{
    QFETCH(QString, list);
    QFETCH(int, kind);
    QFETCH(QString, marks);
    QComboBox box;
    box.addItem(QStringLiteral("Nessuno"));
    box.addItem(QString());
    box.addItem(QString());
    QStyledItemDelegate* delegate = nullptr;
    int row = 1;
    if (list == "marker") {
        // The other row carries a different kind as a decoy. A marker's kind is read from its own
        // row; a delegate that looked at row 0 would draw the square.
        box.setItemData(1, kind, Qt::UserRole);
        box.setItemData(0, int(quadrato), Qt::UserRole);
        delegate = new comboMarkerDelegate(&box);
    } else {
        // Here the decoy is on row 1: a delegate reading the painted row itself would draw a
        // cross, with D dark and A light, whatever kind was asked for.
        box.setItemData(0, kind, Qt::UserRole);
        box.setItemData(1, int(croce), Qt::UserRole);
        if (list.startsWith("start"))
            delegate = new comboTerminatore1Delegate(&box);
        else
            delegate = new comboTerminatore2Delegate(&box);
        // Row 0 has no row before it to hold a kind. The square stored on row 0 belongs to row 1
        // and must not show up here.
        row = list.endsWith("row 0") ? 0 : 1;
    }
    const QRect rect(0, 0, 200, 30);
    const QImage image = paintItem(*delegate, box, row, false, rect);
    const QPoint centre(100, 15);
    const QMap<QChar, QPoint> probes{{'A', {2, 2}},  {'Q', {3, 3}}, {'T', {5, 5}}, {'R', {8, 0}},
                                     {'L', {-8, 0}}, {'D', {0, 8}}, {'E', {5, 1}}, {'F', {5, 2}}};
    // QMap walks its keys in ascending order, so got comes out sorted and want is sorted to match:
    // "AQRLD" becomes "ADLQR".
    QString got;
    for (auto it = probes.cbegin(); it != probes.cend(); ++it)
        got += dark(image.pixel(centre + it.value())) ? QString(it.key()) : QString();
    QString want = marks;
    std::sort(want.begin(), want.end());
    QCOMPARE(got, want);
    // Eight light probes do not prove that nothing was drawn, so the whole 30 by 26 pixels round
    // the centre must be blank.
    if (marks.isEmpty())
        QCOMPARE(inked(image, QRect(85, 2, 30, 26)), 0);
    // Row 0 shows its text, "Nessuno", at the left.
    QCOMPARE(inked(image, QRect(0, 0, 60, 30)) > 0, row == 0);
}

void TestDelegatiStile::fills_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("families");
    QTest::addColumn<bool>("hatched");
    QTest::newRow("diagonal, one family") << "diagonal" << 1 << true;
    QTest::newRow("diagonal, thickness index 3 drawn 3 pixels wide") << "diagonal, wide" << 1 << true;
    // The fill is there but holds no lines: the outline must still be drawn, with nothing inside
    // it.
    QTest::newRow("diagonal without families") << "diagonal" << 0 << false;
    QTest::newRow("hatch pattern") << "pattern" << 1 << true;
    QTest::newRow("hatch pattern without lines") << "pattern" << 0 << false;
}

// The item's outline, and inside it the fill's lines, or nothing more.
void TestDelegatiStile::fills()
{
    QFETCH(QString, kind);
    QFETCH(int, families);
    QFETCH(bool, hatched);
    QComboBox box;
    box.addItem(QString());
    QObject* owner = m_document->oggetto();
    CTipoDiagonaleFill diagonal(owner);
    CTipoHatchRecFill pattern(owner);
    QStyledItemDelegate* delegate = nullptr;
    if (kind.startsWith("diagonal")) {
        for (int i = 0; i < families; ++i) {
            auto* family = new CTipoTratteggioDiagonale(&diagonal);
            family->passo = 0.2;
            family->angolo = 45;
            family->spessore = kind.endsWith("wide") ? 3 : 0;
            diagonal.diag.append(family);
        }
        // Stored as void*, the pointer tells the delegate nothing about its class, so the fill put
        // here has to match the delegate chosen on the next line.
        box.setItemData(0, QVariant::fromValue(static_cast<void*>(&diagonal)), Qt::UserRole);
        delegate = new comboDiagonaleDelegate(&box);
    } else {
        if (families > 0) {
            CTipoHatchRecFill::tipoDiagScalFill line;
            line.angle = 0;
            line.offsetY = 4;
            pattern.arrDash = {line};
        }
        // numTotLine is a field of its own and does not follow the list, so it is set once arrDash
        // is complete.
        pattern.numTotLine = pattern.arrDash.size();
        box.setItemData(0, QVariant::fromValue(static_cast<void*>(&pattern)), Qt::UserRole);
        delegate = new comboHatchDelegate(&box);
    }
    const QImage image = paintItem(*delegate, box, 0, false);
    // The outline of the item shrunk by one pixel.
    QVERIFY(dark(image.pixel(1, 15)));
    QVERIFY(dark(image.pixel(100, 1)));
    // Columns 10 to 189 and rows 6 to 23 keep clear of the outline, so ink here comes from the
    // fill.
    QCOMPARE(inked(image, QRect(10, 6, 180, 18)) > 0, hatched);
}

void TestDelegatiStile::colours()
{
    QComboBox box;
    box.addItem(QString());
    box.setItemData(0, QColor(0, 128, 0), Qt::DecorationRole);
    auto* delegate = new comboDelegate(&box);
    const QImage image = paintItem(*delegate, box, 0, false);
    QCOMPARE(QColor(image.pixel(100, 15)), QColor(0, 128, 0));
    // The corner is checked as well as the middle: the colour has to reach the item's edge, with
    // no margin or frame.
    QCOMPARE(QColor(image.pixel(0, 0)), QColor(0, 128, 0));
}

void TestDelegatiStile::sizeHints_data()
{
    QTest::addColumn<QString>("delegate");
    // Pixels of height added to what a plain item takes; the width is expected to stay the same.
    QTest::addColumn<int>("extra");
    QTest::newRow("material") << "material" << 30;
    QTest::newRow("diagonal") << "diagonal" << 20;
    QTest::newRow("hatch pattern") << "pattern" << 20;
    QTest::newRow("thickness") << "thickness" << 0;
    QTest::newRow("line type") << "type" << 0;
    QTest::newRow("marker") << "marker" << 0;
    QTest::newRow("start") << "start" << 0;
    QTest::newRow("end") << "end" << 0;
    QTest::newRow("colour") << "colour" << 0;
}

void TestDelegatiStile::sizeHints()
{
    QFETCH(QString, delegate);
    QFETCH(int, extra);
    MaterialiComboBox box;
    box.addItem(QStringLiteral("Mattone"));
    QStyledItemDelegate* d = nullptr;
    if (delegate == "material")
        d = new comboMaterialeDelegate(&box);
    else if (delegate == "diagonal")
        d = new comboDiagonaleDelegate(&box);
    else if (delegate == "pattern")
        d = new comboHatchDelegate(&box);
    else if (delegate == "thickness")
        d = new comboSpessoreDelegate(&box);
    else if (delegate == "type")
        d = new comboTipoLineaDelegate(&box);
    else if (delegate == "marker")
        d = new comboMarkerDelegate(&box);
    else if (delegate == "start")
        d = new comboTerminatore1Delegate(&box);
    else if (delegate == "end")
        d = new comboTerminatore2Delegate(&box);
    else
        d = new comboDelegate(&box);
    // A stock delegate asked with the same option and index gives the base size, so the font and
    // style of the machine cancel out. Only the difference is tested: a material entry must be
    // exactly 30 pixels taller.
    QStyledItemDelegate plain;
    QStyleOptionViewItem option;
    option.font = box.font();
    const QModelIndex index = box.model()->index(0, 0);
    const QSize base = plain.sizeHint(option, index);
    QCOMPARE(d->sizeHint(option, index), QSize(base.width(), base.height() + extra));
}

// The moc include that follows is needed because the Q_OBJECT class is declared in this source
// file and not in a header.
VELTOCAD_TEST_MAIN(TestDelegatiStile)
#include "tst_delegatistile.moc"
