// The text and dimension pages shown for the selection: one element's
// values, the default element's with none, blank fields where several
// differ. Showing them changes no element.
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QUndoStack>

#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "mainwindow.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Every text gets the same family and words. Callers vary rotation, weight and size, the values
// the page is then asked to show.
CTipoTxtRec* testo(MainWindow& w, qreal rotation, bool bold, qreal size)
{
    auto* text = new CTipoTxtRec(w.defaultText(), w.currentLayer());
    text->setMyDocument(&w);
    text->setPlainText(QStringLiteral("Testo"));
    text->setRotation(rotation);
    QFont f(QStringLiteral("Courier"));
    f.setBold(bold);
    f.setPointSizeF(size);
    text->setFont(f);
    text->setSelectableMovable();
    return text;
}

// A chain through x = 0, 50 and 120 at height y, so two spans of 50 and 70. Its rounding is kArr5
// whatever the caller passes.
CTipoQuoteRec* catena(MainWindow& w, qreal y, qreal ticks, MarkerType marker)
{
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, y}, {50, y}, {120, y}}), w.currentLayer());
    dimension->setMyDocument(&w);
    dimension->setTrattini(ticks);
    dimension->setMarker(marker);
    dimension->setArrotondamento(kArr5);
    dimension->setSelectableMovable();
    return dimension;
}

// selezionaTutto is raised just while the items are being selected and is lowered before the page
// is filled. An empty list leaves nothing selected, which is the default element's case.
void seleziona(MainWindow& w, const QList<QGraphicsItem*>& items)
{
    w.selezionaTutto = true;
    for (QGraphicsItem* item : items)
        item->setSelected(true);
    w.selezionaTutto = false;
}

} // namespace

class TestTextDimensionPages : public QObject
{
    Q_OBJECT

private slots:
    void textPage_data();
    void textPage();
    void dimensionPage_data();
    void dimensionPage();
};

void TestTextDimensionPages::textPage_data()
{
    QTest::addColumn<int>("selected"); // texts selected: 0, 1 or 2
    QTest::addColumn<qreal>("rotation");
    QTest::addColumn<QString>("angle"); // the angle field, as the angle formatter gives it
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("label");

    // The field counts the other way round from the item's rotation and stays positive: 30 is
    // expected as 330, and -30 as 30.
    QTest::newRow("one turned 30") << 1 << 30.0 << "330" << true << "singolo";
    QTest::newRow("one turned -30") << 1 << -30.0 << "30" << false << "singolo";
    QTest::newRow("none: the default text") << 0 << -30.0 << "30" << false << "predefinito";
    // The first text is not bold and the second is, so the expected box is unchecked. The empty
    // angle stands for a blank field.
    QTest::newRow("two") << 2 << 30.0 << "" << false << "selezione";
}

void TestTextDimensionPages::textPage()
{
    QFETCH(int, selected);
    QFETCH(qreal, rotation);
    QFETCH(QString, angle);
    QFETCH(bool, bold);
    QFETCH(QString, label);

    MainWindow w;
    Ui::MainWindow* ui = w.ui;
    CTipoTxtRec* first = testo(w, rotation, bold, 17);
    // Differs from the first text in rotation, weight and size, so with both selected there is no
    // common value for those fields.
    CTipoTxtRec* second = testo(w, 45, !bold, 9);
    second->setPos(0, 300);
    // With no text selected the page reads the default one, which therefore has to hold the row's
    // values before the page is filled.
    if (selected == 0) {
        w.defaultText()->setRotation(rotation);
        QFont f = w.defaultText()->font();
        f.setBold(bold);
        f.setPointSizeF(17);
        w.defaultText()->setFont(f);
    }
    seleziona(w, selected == 0
                     ? QList<QGraphicsItem*>()
                     : (selected == 1 ? QList<QGraphicsItem*>{first} : QList<QGraphicsItem*>{first, second}));
    // Values a previous selection left.
    ui->checkBoxsottolineato->setChecked(true);
    // 99 is no text's size. If filling skipped this field the old value would remain, and both the
    // 17 and the blank expected below would fail.
    ui->lineEdit_textsize->setText(QStringLiteral("99"));
    const QFont before = first->font();

    w.fillTextPanel();

    const MyFormatter* angles = w.FormatAngle();
    // The expected number goes through the window's own formatter, so its decimals match the
    // field's. Blank is handled apart, since an empty string converts to 0 and would be expected
    // as a written zero.
    QCOMPARE(ui->angoloTesto->text(), angle.isEmpty() ? QString() : angles->formatReal(angle.toDouble()));
    QCOMPARE(ui->checkBoxgrassetto->isChecked(), bold);
    QVERIFY(!ui->checkBoxsottolineato->isChecked());
    QCOMPARE(ui->tiposelezione->text(), label);
    if (selected == 2) {
        QVERIFY(ui->lineEdit_textsize->text().isEmpty());
        // Both texts are Courier, yet the family box is still expected to have no current entry
        // when two are selected.
        QCOMPARE(ui->fontComboBox->currentIndex(), -1);
    } else {
        QCOMPARE(ui->lineEdit_textsize->text(), w.FormatCoefficienti()->formatReal(17));
    }
    // Filling only: no text took the page's font.
    QCOMPARE(first->font(), before);
    QCOMPARE(second->font().pointSizeF(), 9.0);
    QCOMPARE(w.undoStack->count(), 0);
}

void TestTextDimensionPages::dimensionPage_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("label");
    QTest::newRow("one") << 1 << "singolo";
    QTest::newRow("none: the default dimension") << 0 << "predefinito";
    QTest::newRow("two") << 2 << "selezione";
}

void TestTextDimensionPages::dimensionPage()
{
    QFETCH(int, selected);
    QFETCH(QString, label);

    MainWindow w;
    Ui::MainWindow* ui = w.ui;
    CTipoQuoteRec* first = catena(w, 0, 12, freccie);
    CTipoQuoteRec* second = catena(w, 300, 30, quadrato);
    QList<QGraphicsItem*> picked;
    if (selected >= 1)
        picked << first;
    if (selected == 2)
        picked << second;
    seleziona(w, picked);

    w.fillDimensionPanel();

    QCOMPARE(ui->tiposelezionequote->text(), label);
    // With two chains selected this value goes unused, because that branch checks for blanks
    // instead.
    const CTipoQuoteRec* shown = selected == 0 ? w.defaultDimension() : first;
    if (selected == 2) {
        QVERIFY(ui->lineEditDimensioneMarket->text().isEmpty());
        QVERIFY(ui->lineEditDistanzaTesto->text().isEmpty());
        QVERIFY(ui->nomecarattere_quote->text().isEmpty());
        QVERIFY(ui->sizecarattere_2->text().isEmpty());
        // Both chains carry the same rounding, and still none of the three buttons may be on while
        // two are selected.
        QVERIFY(!ui->radioButtonNessuno->isChecked());
        QVERIFY(!ui->radioButton5->isChecked());
        QVERIFY(!ui->radioButton10->isChecked());
        // The marker of one of them, the one selected last.
        const MarkerType last = w.scene()->selectedItems().constLast() == second ? quadrato : freccie;
        // Qt promises no order for selectedItems(), so the expected marker is taken from the list
        // itself. The box keeps each marker type as an integer in its item data.
        QCOMPARE(ui->markercomboBox->currentData().toInt(), int(last));
    } else {
        // The default dimension's size is not fixed here but read from the element, then formatted
        // as a length like the field.
        QCOMPARE(ui->lineEditDimensioneMarket->text(), w.FormatLunghezza()->formatReal(shown->trattini()));
        QCOMPARE(ui->nomecarattere_quote->text(), shown->font().family());
    }
    // Filling only.
    QCOMPARE(first->trattini(), 12.0);
    QCOMPARE(second->marker(), quadrato);
    QCOMPARE(w.undoStack->count(), 0);
}

VELTOCAD_TEST_MAIN(TestTextDimensionPages)
#include "tst_textdimensionpages.moc"
