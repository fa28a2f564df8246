// The fill, texture and double-click buttons: what they paint pressed and
// released, the tiles of a texture, and the signals of a double click.
#include <QtTest>

#include <QSignalSpy>

#include "core/modoscuro.h"
#include "documentoprova.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipotexture.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/fillbutton.h"
#include "styles/qdoubleclickpushbutton.h"
#include "styles/texturebutton.h"
#include "testenvironment.h"

namespace {

// Renders a widget off screen without showing it. With only DrawChildren given, the window
// background is left out, so pixels the widget doesn't paint keep the white they were filled with.
// The fill must come first, since a new QImage holds undefined pixels.
QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

} // namespace

// Qt Test runs a test once for each row of its _data twin. Widgets and textures are built afresh
// in each run; only the document is shared.
class TestPulsantiStile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_document = std::make_unique<DocumentoProva>();
        // Dark mode is fixed off before any button is painted, so the exact colours compared below
        // don't depend on that setting.
        ModoScuro::imposta(false);
    }
    void fillButtonStates_data();
    void fillButtonStates();
    void fillButtonOpensByItsFlag();
    void textureTiles_data();
    void textureTiles();
    void texturePainted();
    void textureWithoutPicture();
    void doubleClick();

private:
    // Created once and kept as a member, so it outlives the local fills that are built on its
    // oggetto().
    std::unique_ptr<DocumentoProva> m_document;
};

void TestPulsantiStile::fillButtonStates_data()
{
    QTest::addColumn<QString>("fill");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("no fill, released") << "" << false;
    QTest::newRow("no fill, pressed") << "" << true;
    QTest::newRow("brush, released") << "brush" << false;
    QTest::newRow("brush, pressed") << "brush" << true;
    QTest::newRow("hatch") << "diagonal" << false;
}

void TestPulsantiStile::fillButtonStates()
{
    QFETCH(QString, fill);
    QFETCH(bool, pressed);
    QWidget holder;
    holder.resize(200, 60);
    auto* button = new FillButton(&holder);
    // Set explicitly, because otherwise the answer depends on how many children the holder has, as
    // fillButtonOpensByItsFlag shows.
    button->setApreSelettore(false);
    button->setGeometry(10, 10, 120, 30);
    CTipoFillBitmap brush(m_document->oggetto());
    brush.setFillBrush(QBrush(QColor(0, 160, 0)));
    CTipoDiagonaleFill diagonal(m_document->oggetto());
    auto* family = new CTipoTratteggioDiagonale(&diagonal);
    family->passo = 0.1;
    family->angolo = 90;
    family->colore = QColor(200, 0, 0);
    diagonal.diag.append(family);
    // With an empty name mfill keeps its initial value, which must paint as no fill.
    if (fill == "brush")
        button->mfill = &brush;
    else if (fill == "diagonal")
        button->mfill = &diagonal;
    // The press is not released yet, so the button is rendered while held down. The point is the
    // centre of the 120 x 30 button.
    if (pressed)
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(60, 15));
    QCOMPARE(button->isPressedDown(), pressed);
    const QImage image = render(*button);
    const QColor background = pressed ? QColor(Qt::blue) : QColor(Qt::lightGray);
    QCOMPARE(QColor(image.pixel(0, 0)), background);
    QCOMPARE(QColor(image.pixel(1, 15)), background);
    // The swatch (2, 2) to (117, 27) in its dark grey frame; a fill covers
    // the frame but for its right and bottom edges.
    QCOMPARE(QColor(image.pixel(118, 15)), QColor(Qt::darkGray));
    QCOMPARE(QColor(image.pixel(60, 28)), QColor(Qt::darkGray));
    QCOMPARE(QColor(image.pixel(119, 15)), background);
    int grey = 0;
    // Column 40 is read from row 4 to row 25, inside the frame's top and bottom edges, so the grey
    // counted can come only from the diagonals.
    for (int y = 4; y < 26; ++y)
        grey += QColor(image.pixel(40, y)) == QColor(Qt::darkGray) ? 1 : 0;
    if (fill.isEmpty()) {
        // The two diagonals cross the column once each.
        QCOMPARE(QColor(image.pixel(2, 15)), QColor(Qt::darkGray));
        QVERIFY2(grey >= 2, qPrintable(QString::number(grey)));
        // The diagonals meet near (60, 15), so ten pixels higher in the same column the background
        // must show through.
        QCOMPARE(QColor(image.pixel(60, 5)), background);
    } else if (fill == "brush") {
        QCOMPARE(grey, 0);
        QCOMPARE(QColor(image.pixel(60, 15)), QColor(0, 160, 0));
        QCOMPARE(QColor(image.pixel(3, 3)), QColor(0, 160, 0));
    } else {
        int red = 0;
        // Hatch lines are counted along one row. The lower limit of 10 proves that they repeat
        // without fixing their exact positions.
        for (int x = 3; x < 117; ++x)
            red += QColor(image.pixel(x, 15)) == QColor(200, 0, 0) ? 1 : 0;
        QVERIFY2(red >= 10, qPrintable(QString::number(red)));
    }
    if (pressed) {
        QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(60, 15));
        QCOMPARE(QColor(render(*button).pixel(0, 0)), QColor(Qt::lightGray));
    }
}

// Without an explicit flag the answer follows the number of the parent's children: false with
// three, true once a fourth is added after the button was made. An explicit false wins over the
// count, but an explicit true has no effect on a button without a parent.
void TestPulsantiStile::fillButtonOpensByItsFlag()
{
    QWidget three;
    auto* button = new FillButton(&three);
    new QWidget(&three);
    new QWidget(&three);
    // Three children: the panel's own button, answered by its owner.
    QVERIFY(!button->apreSelettore());
    new QWidget(&three);
    QVERIFY(button->apreSelettore());
    button->setApreSelettore(false);
    QVERIFY(!button->apreSelettore());
    FillButton orphan;
    orphan.setApreSelettore(true);
    QVERIFY(!orphan.apreSelettore());
}

void TestPulsantiStile::textureTiles_data()
{
    QTest::addColumn<bool>("repeatX");
    QTest::addColumn<bool>("repeatY");
    QTest::addColumn<double>("offsetY");
    QTest::addColumn<QRect>("first");
    QTest::addColumn<int>("count");
    // 100 x 50 cm over a picture 64 high: tiles 128 x 64; n = 2 for 191 x 28.
    QTest::newRow("one tile") << false << false << 0.0 << QRect(0, 0, 128, 64) << 1;
    // With n = 2 the tiles run from -n to n - 1, so their left edges are -256, -128, 0 and 128.
    // Repeating both ways gives 4 x 4 = 16.
    QTest::newRow("along x") << true << false << 0.0 << QRect(-256, 0, 128, 64) << 4;
    // An offset of 25 cm on a 50 cm tile is half of 64 pixels, so the first top edge moves from
    // -128 to -96.
    QTest::newRow("along y, half a tile down") << false << true << 25.0 << QRect(0, -128 + 32, 128, 64) << 4;
    QTest::newRow("grid") << true << true << 0.0 << QRect(-256, -128, 128, 64) << 16;
}

void TestPulsantiStile::textureTiles()
{
    QFETCH(bool, repeatX);
    QFETCH(bool, repeatY);
    QFETCH(double, offsetY);
    QFETCH(QRect, first);
    QFETCH(int, count);
    // The picture is 32 pixels wide but its tile is 128: the width comes from the centimetres, 64
    // * 100 / 50, not from the picture's own proportions.
    QImage picture(32, 64, QImage::Format_RGB32);
    picture.fill(QColor(10, 20, 200));
    CtipoTexture texture(serieDocumento, nullptr);
    texture.larghezza = 100;
    texture.altezza = 50;
    texture.ripetiX = repeatX;
    texture.ripetiY = repeatY;
    texture.offsetY = offsetY;
    texture.hBitDiffuse = new QImage(picture);
    TextureButton button;
    button.resize(191, 28);
    button.setTexture(&texture);
    const QVector<QRect> tiles = button.tessere();
    // The count is compared first because a failed QCOMPARE leaves the function, so first() is not
    // called on an empty list.
    QCOMPARE(tiles.size(), count);
    QCOMPARE(tiles.first(), first);
}

void TestPulsantiStile::texturePainted()
{
    CtipoTexture texture(serieDocumento, nullptr);
    texture.larghezza = 100;
    texture.altezza = 50;
    texture.ripetiX = false;
    texture.ripetiY = true;
    texture.offsetY = 25;
    QImage picture(2, 64, QImage::Format_RGB32);
    // Top half red, bottom half green: shifted half a tile, green on top.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 2; ++x)
            picture.setPixel(x, y, y < 32 ? qRgb(220, 0, 0) : qRgb(0, 200, 0));
    texture.hBitDiffuse = new QImage(picture);
    TextureButton button;
    button.resize(191, 70);
    button.setTexture(&texture);
    const QImage image = render(button);
    // The offset puts tile tops at -32 and 32. Row 10 is therefore row 42 of the upper tile, in
    // its green half, and row 40 is row 8 of the next, in its red half.
    QCOMPARE(QColor(image.pixel(60, 10)), QColor(0, 200, 0));
    QCOMPARE(QColor(image.pixel(60, 40)), QColor(220, 0, 0));
    // One column of tiles 128 wide: nothing drawn past it.
    QVERIFY(QColor(image.pixel(150, 40)) != QColor(220, 0, 0));
}

void TestPulsantiStile::textureWithoutPicture()
{
    CtipoTexture texture(serieDocumento, nullptr);
    TextureButton button;
    button.resize(100, 28);
    button.setTexture(&texture);
    QVERIFY(button.tessere().isEmpty());
    // Now a picture is there, so the zero height alone has to empty the list: the tile's width is
    // a ratio to that height.
    texture.hBitDiffuse = new QImage(8, 8, QImage::Format_RGB32);
    texture.altezza = 0;
    QVERIFY(button.tessere().isEmpty());
    render(button); // the plain button, no failure
}

// A double click must give one clicked, from the first press and release, and one doubleClicked. A
// plain QPushButton treats the double-click event as another press, so its second release would
// emit clicked again.
void TestPulsantiStile::doubleClick()
{
    QDoubleClickPushButton button;
    button.resize(80, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QSignalSpy doubled(&button, &QDoubleClickPushButton::doubleClicked);
    const QPoint at(40, 15);
    QTest::mousePress(&button, Qt::LeftButton, {}, at);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, at);
    // Built and sent by hand so that the button gets exactly press, release, double click,
    // release. sendEvent delivers at once and doesn't take ownership, so the event can live on the
    // stack.
    QMouseEvent second(QEvent::MouseButtonDblClick, at, button.mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &second);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, at);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(doubled.count(), 1);
}

VELTOCAD_TEST_MAIN(TestPulsantiStile)
#include "tst_pulsantistile.moc"
