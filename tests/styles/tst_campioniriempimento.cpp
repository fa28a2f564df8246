// The fill swatches: the line-family pen, the previews, the brush lists and
// the picker's cells, each painted into an image and read back by pixel.
#include <QtTest>

#include <QComboBox>
#include <QTreeWidget>

#include "core/modoscuro.h"
#include "documentoprova.h"
#include "styles/brushcombobox.h"
#include "styles/campioneriempimento.h"
#include "styles/combobrushdelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "styles/tipodiagonalecombo.h"
#include "styles/treewidgetdelegate.h"
#include "styles/widgetbrush.h"
#include "styles/widgetdiagonale.h"
#include "testenvironment.h"

namespace {

bool white(QRgb p)
{
    return qRed(p) > 245 && qGreen(p) > 245 && qBlue(p) > 245;
}

int inked(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += white(image.pixel(x, y)) ? 0 : 1;
    return n;
}

// The widget alone over white, without the style's background.
QImage render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The rows where a vertical scan at x turns from light to ink.
QVector<int> inizioLinee(const QImage& image, int x)
{
    QVector<int> starts;
    bool before = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool ink = !white(image.pixel(x, y));
        if (ink && !before)
            starts.append(y);
        before = ink;
    }
    return starts;
}

} // namespace

class TestCampioniRiempimento : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pennaFamiglia_data();
    void pennaFamiglia();
    void swatchCostsItsSize();
    void diagonalPreviewFromItsCorner();
    void diagonalWithoutFamilies();
    void hatchScale();
    void brushPreview();
    void brushComboFace();
    void brushDelegate_data();
    void brushDelegate();
    void copyKeepsTextsAndSwatches();
    void diagonalComboNeedsItsDialog();
    void pickerCells_data();
    void pickerCells();
    void pickerRowHeights();

private:
    CTipoDiagonaleFill* diagonale(int families, double step = 0.2, double angle = 45);

    std::unique_ptr<DocumentoProva> m_document;
    QList<QObject*> m_owned;
};

void TestCampioniRiempimento::initTestCase()
{
    m_document = std::make_unique<DocumentoProva>();
    ModoScuro::imposta(false);
}

CTipoDiagonaleFill* TestCampioniRiempimento::diagonale(int families, double step, double angle)
{
    auto* fill = new CTipoDiagonaleFill(m_document->oggetto());
    for (int i = 0; i < families; ++i) {
        auto* family = new CTipoTratteggioDiagonale(fill);
        family->passo = step;
        family->angolo = angle;
        fill->diag.append(family);
    }
    return fill;
}

void TestCampioniRiempimento::pennaFamiglia_data()
{
    QTest::addColumn<QVector<qreal>>("dashes");
    QTest::addColumn<QVector<qreal>>("expected");
    QTest::addColumn<double>("length");
    QTest::newRow("solid") << QVector<qreal>{} << QVector<qreal>{} << 0.0;
    QTest::newRow("0.5 and 0.25 at 110 dpi")
        << QVector<qreal>{0.5, 0.25} << QVector<qreal>{21.65, 10.83} << 32.48;
}

void TestCampioniRiempimento::pennaFamiglia()
{
    QFETCH(QVector<qreal>, dashes);
    QFETCH(QVector<qreal>, expected);
    QFETCH(double, length);
    QVERIFY(!m_document->m_listTipoLinea.isEmpty());
    CTipoLinea* type = m_document->m_listTipoLinea.first();
    const QVector<qreal> saved = *type->dashPattern();
    *type->dashPattern() = dashes;
    CTipoTratteggioDiagonale family;
    family.m_listTipoLinea = 0;
    family.spessore = 2;
    double total = -1;
    const QPen pen =
        CampioneRiempimento::pennaFamiglia(family, m_document.get(), CampioneRiempimento::kPixelCm110,
                                           CampioneRiempimento::Larghezza::Spessore, &total);
    *type->dashPattern() = saved;
    QCOMPARE(pen.style(), dashes.isEmpty() ? Qt::SolidLine : Qt::CustomDashLine);
    if (!dashes.isEmpty()) {
        const QVector<qreal> got = pen.dashPattern();
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got.at(i) - expected.at(i)) < 0.006, qPrintable(QString::number(got.at(i))));
    }
    QVERIFY2(qAbs(total - length) < 0.006, qPrintable(QString::number(total)));
    // The thickness the index selects, at the window's scale.
    const CSpessoreLinee* thickness = m_document->m_listSpessorePenne.at(2);
    QCOMPARE(pen.widthF(), m_document->pixelCm() * thickness->spessorePixel() / 28.0);
    // The index itself in the lists and buttons.
    QCOMPARE(CampioneRiempimento::pennaFamiglia(family, m_document.get(), 1,
                                                CampioneRiempimento::Larghezza::Indice)
                 .widthF(),
             2.0);
}

void TestCampioniRiempimento::swatchCostsItsSize()
{
    // A step of a thousandth of a millimetre would be thousands of lines:
    // the swatch still paints, no more lines than it has pixels.
    std::unique_ptr<CTipoDiagonaleFill> fill(diagonale(1, 0.0001, 0));
    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    CampioneRiempimento::tratteggio(painter, CampioneRiempimento::angoli(QRectF(0, 0, 40, 40)), *fill,
                                    m_document.get(), CampioneRiempimento::kPixelCm110,
                                    CampioneRiempimento::Larghezza::Indice);
    painter.end();
    QVERIFY(inked(image, QRect(2, 2, 36, 36)) > 36 * 36 / 2);
}

void TestCampioniRiempimento::diagonalPreviewFromItsCorner()
{
    QWidget parent;
    parent.resize(300, 200);
    auto* preview = new WidgetDiagonale(&parent);
    preview->setGeometry(120, 70, 100, 80);
    std::unique_ptr<CTipoDiagonaleFill> fill(diagonale(1, 0.2, 0));
    preview->setTratteggio(fill.get());
    const QImage image = render(*preview);
    // Horizontal lines 0.2 cm apart at 110 dpi, over the whole area.
    const QVector<int> starts = inizioLinee(image, 50);
    QVERIFY2(starts.size() >= 8, qPrintable(QString::number(starts.size())));
    QVERIFY(starts.first() < 10);
    QVERIFY(starts.last() > 70);
    QVERIFY(inked(image, QRect(0, 0, 10, 10)) > 0);
}

void TestCampioniRiempimento::diagonalWithoutFamilies()
{
    WidgetDiagonale preview;
    preview.resize(100, 80);
    std::unique_ptr<CTipoDiagonaleFill> fill(diagonale(0));
    preview.setTratteggio(fill.get());
    QCOMPARE(inked(render(preview), QRect(0, 0, 100, 80)), 0);
}

void TestCampioniRiempimento::hatchScale()
{
    CTipoHatchRecFill pattern(m_document->oggetto());
    CTipoHatchRecFill::tipoDiagScalFill line;
    line.angle = 0;
    line.offsetY = 4;
    pattern.arrDash = {line};
    pattern.numTotLine = 1;
    WidgetDiagonale preview;
    preview.resize(200, 400);
    preview.setTratteggio(&pattern);
    QCOMPARE(preview.getScalaHatch(), 1.0);
    const QVector<int> one = inizioLinee(render(preview), 100);
    preview.setScalaHatch(2);
    QCOMPARE(preview.getScalaHatch(), 2.0);
    const QVector<int> two = inizioLinee(render(preview), 100);
    QVERIFY2(one.size() >= 4 && two.size() >= 2,
             qPrintable(QStringLiteral("%1 %2").arg(one.size()).arg(two.size())));
    const double stepOne = double(one.last() - one.first()) / (one.size() - 1);
    const double stepTwo = double(two.last() - two.first()) / (two.size() - 1);
    QVERIFY2(qAbs(stepTwo - 2 * stepOne) <= 1.5,
             qPrintable(QStringLiteral("%1 %2").arg(stepOne).arg(stepTwo)));
}

void TestCampioniRiempimento::brushPreview()
{
    WidgetBrush preview;
    preview.resize(60, 40);
    QCOMPARE(inked(render(preview), QRect(0, 0, 60, 40)), 0);
    CTipoFillBitmap fill(m_document->oggetto());
    fill.setFillBrush(QBrush(QColor(200, 0, 0)));
    preview.setBrush(&fill);
    const QImage image = render(preview);
    QCOMPARE(QColor(image.pixel(30, 20)), QColor(200, 0, 0));
    // The cosmetic outline at the widget's edge.
    QCOMPARE(qGray(image.pixel(0, 20)) < 60, true);
}

void TestCampioniRiempimento::brushComboFace()
{
    brushComboBox box;
    box.resize(160, 30);
    box.addItem(QStringLiteral("Rosso"));
    box.setItemData(0, QBrush(QColor(0, 0, 200)), Qt::DecorationRole);
    const QImage image = render(box);
    QCOMPARE(box.itemText(0), QString());
    // The swatch rectangle x 8, y 6, width - 26, height - 14.
    QCOMPARE(QColor(image.pixel(9, 7)), QColor(0, 0, 200));
    QCOMPARE(QColor(image.pixel(160 - 19, 30 - 9)), QColor(0, 0, 200));
    QVERIFY(QColor(image.pixel(160 - 16, 15)) != QColor(0, 0, 200));
}

void TestCampioniRiempimento::brushDelegate_data()
{
    QTest::addColumn<bool>("selected");
    QTest::newRow("plain") << false;
    QTest::newRow("selected") << true;
}

void TestCampioniRiempimento::brushDelegate()
{
    QFETCH(bool, selected);
    brushComboBox box;
    box.addItem(QStringLiteral("Verde"));
    box.setItemData(0, QBrush(QColor(0, 150, 0)), Qt::DecorationRole);
    auto* delegate = new comboBrushDelegate(&box);
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 30);
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    option.palette.setColor(QPalette::Highlight, QColor(255, 0, 255));
    option.font = box.font();
    option.fontMetrics = box.fontMetrics();
    QPainter painter(&image);
    delegate->paint(&painter, option, box.model()->index(0, 0));
    painter.end();
    // The swatch over the rectangle shrunk by a pixel; its grey outline
    // shows past its right and bottom edges.
    QCOMPARE(QColor(image.pixel(150, 15)), QColor(0, 150, 0));
    QCOMPARE(QColor(image.pixel(199, 15)), QColor(Qt::gray));
    QCOMPARE(QColor(image.pixel(100, 29)), QColor(Qt::gray));
    // Selected, the base delegate's highlight comes over it.
    int highlight = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 200; ++x)
            highlight += QColor(image.pixel(x, y)) == QColor(255, 0, 255) ? 1 : 0;
    QCOMPARE(highlight > 0, selected);
}

void TestCampioniRiempimento::copyKeepsTextsAndSwatches()
{
    brushComboBox from;
    from.addItem(QStringLiteral("A"), 7);
    from.addItem(QStringLiteral("B"), 8);
    from.setItemData(1, QBrush(Qt::red), Qt::DecorationRole);
    auto* delegate = new comboBrushDelegate(&from);
    from.setItemDelegate(delegate);
    brushComboBox to;
    from.copy(&to);
    QCOMPARE(to.count(), 2);
    QCOMPARE(to.itemText(0), QStringLiteral("A"));
    QCOMPARE(to.itemText(1), QStringLiteral("B"));
    QCOMPARE(to.itemData(1, Qt::DecorationRole).value<QBrush>().color(), QColor(Qt::red));
    QVERIFY(!to.itemData(0, Qt::UserRole).isValid());
    QCOMPARE(to.itemDelegate(), static_cast<QAbstractItemDelegate*>(delegate));
    to.setItemDelegate(new QStyledItemDelegate(&to)); // from owns its delegate
}

void TestCampioniRiempimento::diagonalComboNeedsItsDialog()
{
    // The editor's parent stands for the window whose line types it uses.
    QWidget window;
    window.setProperty("veltocad.documento", QVariant::fromValue(static_cast<void*>(m_document.get())));
    QWidget* editor = new QWidget(&window);
    TipoDiagonaleCombo box;
    box.resize(160, 30);
    std::unique_ptr<CTipoDiagonaleFill> fill(diagonale(1, 0.1, 0));
    std::unique_ptr<CTipoDiagonaleFill> empty(diagonale(0));
    box.addItem(QStringLiteral("Tratteggio"), QVariant::fromValue(static_cast<void*>(fill.get())));
    box.addItem(QStringLiteral("Senza famiglie"), QVariant::fromValue(static_cast<void*>(empty.get())));
    box.addItem(QStringLiteral("Nullo"), QVariant::fromValue(static_cast<void*>(nullptr)));
    const QRect face(14, 9, 160 - 40, 30 - 20);
    QComboBox plain;
    plain.resize(160, 30);
    plain.addItem(QString());
    const int bare = inked(render(plain), face);
    // Without its editor: the bare box, and no names.
    QCOMPARE(inked(render(box), face), bare);
    QCOMPARE(box.itemText(0), QString());
    box.setDialogRiempimenti(editor);
    QVERIFY(inked(render(box), face) > bare + 50);
    for (int row : {1, 2}) {
        box.setCurrentIndex(row);
        QCOMPARE(inked(render(box), face), bare);
    }
}

void TestCampioniRiempimento::pickerCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QVariant>("decoration");
    QTest::newRow("swatch") << 1 << false << QVariant(QBrush(QColor(0, 150, 0)));
    QTest::newRow("chosen swatch") << 1 << true << QVariant(QBrush(QColor(0, 150, 0)));
    QTest::newRow("chosen name") << 0 << true << QVariant(QBrush(QColor(0, 150, 0)));
    QTest::newRow("decoration 0") << 1 << false << QVariant(0);
}

void TestCampioniRiempimento::pickerCells()
{
    QFETCH(int, column);
    QFETCH(bool, selected);
    QFETCH(QVariant, decoration);
    QTreeWidget tree;
    tree.setColumnCount(3);
    auto* group = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Monocolore")));
    auto* row = new QTreeWidgetItem(group);
    row->setData(column, Qt::DisplayRole, QStringLiteral("Nome"));
    row->setData(column, Qt::DecorationRole, decoration);
    row->setData(column, TreeWidgetDelegate::ruoloGruppo, 1);
    TreeWidgetDelegate delegate;
    QImage image(200, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 60);
    option.state = QStyle::State_Enabled | (selected ? QStyle::State_Selected : QStyle::State_None);
    option.palette.setColor(QPalette::Highlight, QColor(255, 0, 255));
    option.font = tree.font();
    option.fontMetrics = tree.fontMetrics();
    QPainter painter(&image);
    delegate.paint(&painter, option, tree.model()->index(0, column, tree.model()->index(0, 0)));
    painter.end();
    int highlight = 0;
    int text = 0;
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 200; ++x) {
            const QColor c(image.pixel(x, y));
            highlight += c == QColor(255, 0, 255) ? 1 : 0;
            text += qGray(c.rgb()) < 60 ? 1 : 0;
        }
    }
    // The ordinary highlight only on a chosen name cell.
    QCOMPARE(highlight > 0, selected && column == 0);
    // The dark grey frame shows past the swatch's right edge.
    QCOMPARE(QColor(image.pixel(199, 30)), selected && column > 0 ? QColor(Qt::blue) : QColor(Qt::darkGray));
    if (decoration.type() == QVariant::Int) {
        // No swatch: the base delegate's text inside the frame.
        QVERIFY(white(image.pixel(150, 30)));
        QVERIFY(text > 0);
        return;
    }
    QCOMPARE(QColor(image.pixel(150, 30)), QColor(0, 150, 0));
    // A chosen swatch: a blue frame four pixels wide round it.
    QCOMPARE(QColor(image.pixel(1, 30)) == QColor(Qt::blue), selected && column > 0);
    QCOMPARE(QColor(image.pixel(2, 30)) == QColor(Qt::blue), selected && column > 0);
}

void TestCampioniRiempimento::pickerRowHeights()
{
    QTreeWidget tree;
    auto* group = new QTreeWidgetItem(&tree, QStringList(QStringLiteral("Monocolore")));
    new QTreeWidgetItem(group, QStringList(QStringLiteral("x")));
    TreeWidgetDelegate delegate;
    QStyledItemDelegate base;
    QStyleOptionViewItem option;
    const QModelIndex top = tree.model()->index(0, 0);
    const QModelIndex child = tree.model()->index(0, 0, top);
    QCOMPARE(delegate.sizeHint(option, top), base.sizeHint(option, top));
    QCOMPARE(delegate.sizeHint(option, child).height(), base.sizeHint(option, child).height() + 50);
}

VELTOCAD_TEST_MAIN(TestCampioniRiempimento)
#include "tst_campioniriempimento.moc"
