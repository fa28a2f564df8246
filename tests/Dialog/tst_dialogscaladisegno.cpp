// The drawing-scale dialog driven by mouse and keys, and the recompute of
// the texts and labels it offers: sizes kept, formatting kept, one undo step.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUndoStack>
#include <QtMath>

#include "Dialog/dialogscaladisegno.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/testoquota.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"
#include "typedfield.h"

namespace {

// Shows the drawing at 1:denominator. The transform is reset first, as scale() multiplies what is
// there and a second call would compound; 1:50 gives twice the factor of 1:100.
void viewAt(MainWindow& w, qreal denominator)
{
    const qreal k = w.pixelCm() / denominator;
    w.view()->resetTransform();
    w.view()->scale(k, k);
    w.view()->updateScala();
}

// The length of the transformed y axis, which a rotation does not alter. Turned by 30 degrees and
// scaled by 2, m21 and m22 are -1 and 1.732, and the result is 2; m22 alone would give 1.732.
qreal verticalScale(const QTransform& t)
{
    return std::sqrt(t.m21() * t.m21() + t.m22() * t.m22());
}

// The formats of the runs of a text, one per fragment: bold, colour, size.
struct Run
{
    QString text;
    bool bold;
    QColor colour;
    qreal size;
};

// Fragments are split where the format changes, so a plain space between two styled words is a run
// of its own. A run with no colour set gets an invalid QColor, which keeps it apart from one
// explicitly coloured.
QList<Run> runsOf(CTipoTxtRec* text)
{
    QList<Run> runs;
    for (QTextBlock b = text->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            const QFont font = f.font();
            runs << Run{it.fragment().text(), font.bold(),
                        f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor(),
                        font.pointSizeF()};
        }
    }
    return runs;
}

// Three words that differ in one way each: bold, red, and 24 points. The first two name no size
// and take the 12 points of the font, so a recompute has to scale both the base size and a size of
// its own.
CTipoTxtRec* richText(MainWindow& w, qreal angle)
{
    auto* text = new CTipoTxtRec(w.currentLayer(), &w);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(12);
    text->setFont(font);
    text->setHtml(QStringLiteral("<b>grassetto</b> <span style=\"color:#ff0000\">rosso</span> "
                                 "<span style=\"font-size:24pt\">grande</span>"));
    QTransform t;
    // Only a rotation, so the vertical scale starts at 1 and whatever it becomes later is due to
    // the recompute.
    t.rotate(angle);
    text->setTransform(t);
    return text;
}

} // namespace

// Each test makes its own MainWindow, so scales, texts and undo steps never pass from one to the
// next. Some drive the dialog by keys and mouse, others call recalulateDimensionFont() directly
// after setting the natural scale themselves.
class TestDialogScalaDisegno : public QObject
{
    Q_OBJECT

private slots:
    void opensWithTheScales();
    void listsShowTheFieldsScales_data();
    void listsShowTheFieldsScales();
    void listsFillTheFields_data();
    void listsFillTheFields();
    void okAppliesBothScales();
    void questionOnlyForANewNaturalScale_data();
    void questionOnlyForANewNaturalScale();
    void refusedFieldKeepsItOpen_data();
    void refusedFieldKeepsItOpen();
    void recomputeKeepsLookAndFormat();
    void recomputeLabels();
    void recomputeUndoneAfterTheLabelsAreMadeAgain();
    void recomputeKeepsARecolouredChainsMeasures();
    void recomputeTwiceIsOnce();
    void commandRecomputesAsOneStep();
};

void TestDialogScalaDisegno::opensWithTheScales()
{
    MainWindow w;
    // The formatter, the view and the natural scale are all set before the dialog is made, since
    // its fields are filled on opening.
    usePlainFigures(w.FormatCoefficienti());
    viewAt(w, 100);
    w.gPOF.scalaNaturale = 100;
    DialogScalaDisegno d(&w);
    QCOMPARE(child<QLabel>(d, "scalaattuale")->text(), QStringLiteral("100"));
    QCOMPARE(child<QLineEdit>(d, "scalavisualizzazione")->text(), QStringLiteral("100.0"));
    QCOMPARE(child<QLineEdit>(d, "scalanaturale")->text(), QStringLiteral("100.0"));
    QCOMPARE(child<QComboBox>(d, "comboScalaVisualizzazione")->currentText(), QStringLiteral("1:100"));
    QCOMPARE(child<QComboBox>(d, "comboScalaNaturale")->currentText(), QStringLiteral("1:100"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Scala Disegno"));
}

void TestDialogScalaDisegno::listsShowTheFieldsScales_data()
{
    QTest::addColumn<qreal>("display");
    QTest::addColumn<qreal>("natural");
    QTest::addColumn<QString>("typedDisplay");
    QTest::addColumn<QString>("typedNatural");
    QTest::addColumn<QString>("displayItem");
    QTest::addColumn<QString>("naturalItem");
    // Nothing typed: the lists show the scales the dialog opened with.
    QTest::newRow("1:50 and 1:200") << 50.0 << 200.0 << QString() << QString() << "1:50"
                                    << "1:200";
    QTest::newRow("imperial natural") << 20.0 << 48.0 << QString() << QString() << "1:20"
                                      << "1/4\"=1' - 1:48";
    // 87.5 has no item, so the list must show an empty text and not the nearest scale.
    QTest::newRow("a scale off the list") << 87.5 << 100.0 << QString() << QString() << ""
                                          << "1:100";
    // What is typed in a field shows in its list at once.
    QTest::newRow("typed 500 and 10") << 100.0 << 100.0 << "500"
                                      << "10"
                                      << "1:500"
                                      << "1:10";
    // The fields take expressions: 2*100 is worked out as 200 before it is looked up in the list.
    QTest::newRow("typed off the list") << 100.0 << 100.0 << "33"
                                        << "2*100"
                                        << ""
                                        << "1:200";
}

// The list beside each field never names a scale other than the field's.
void TestDialogScalaDisegno::listsShowTheFieldsScales()
{
    QFETCH(qreal, display);
    QFETCH(qreal, natural);
    QFETCH(QString, typedDisplay);
    QFETCH(QString, typedNatural);
    QFETCH(QString, displayItem);
    QFETCH(QString, naturalItem);
    MainWindow w;
    viewAt(w, display);
    w.gPOF.scalaNaturale = natural;
    DialogScalaDisegno d(&w);
    d.show();
    if (!typedDisplay.isEmpty())
        typeInto(child<QLineEdit>(d, "scalavisualizzazione"), typedDisplay);
    if (!typedNatural.isEmpty())
        typeInto(child<QLineEdit>(d, "scalanaturale"), typedNatural);
    QCOMPARE(child<QComboBox>(d, "comboScalaVisualizzazione")->currentText(), displayItem);
    QCOMPARE(child<QComboBox>(d, "comboScalaNaturale")->currentText(), naturalItem);
    // Showing the field's scale is no choice: the fields keep their text.
    if (typedNatural.isEmpty())
        QCOMPARE(child<QLineEdit>(d, "scalanaturale")->text(),
                 w.FormatCoefficienti()->formatReal(natural));
}

void TestDialogScalaDisegno::listsFillTheFields_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("field");
    // The number of Down presses after Home, which is also the item's place in the list counted
    // from 0; an item inserted before it shifts these rows.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("number");
    QTest::newRow("display, 1:12") << "comboScalaVisualizzazione"
                                   << "scalavisualizzazione" << 11 << "12";
    QTest::newRow("natural, 1:31680") << "comboScalaNaturale"
                                      << "scalanaturale" << 27 << "31680";
    QTest::newRow("natural, 1:200") << "comboScalaNaturale"
                                    << "scalanaturale" << 5 << "200";
}

void TestDialogScalaDisegno::listsFillTheFields()
{
    QFETCH(QString, list);
    QFETCH(QString, field);
    QFETCH(int, index);
    QFETCH(QString, number);
    MainWindow w;
    DialogScalaDisegno d(&w);
    d.show();
    auto* box = d.findChild<QComboBox*>(list);
    auto* edit = d.findChild<QLineEdit*>(field);
    const QString before = edit->text();
    // The item already shown changes nothing.
    box->setCurrentIndex(box->currentIndex());
    QCOMPARE(edit->text(), before);
    // Choosing by keys passes through every item on the way, as a user would, so the field has to
    // end with the last one.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(edit->text(), number);
    // Choosing from a list only fills the field; the document keeps its natural scale until OK.
    QCOMPARE(w.gPOF.scalaNaturale, 100.0);
}

void TestDialogScalaDisegno::okAppliesBothScales()
{
    MainWindow w;
    viewAt(w, 100);
    DialogScalaDisegno d(&w);
    d.show();
    typeInto(child<QLineEdit>(d, "scalavisualizzazione"), QStringLiteral("50"));
    typeInto(child<QLineEdit>(d, "scalanaturale"), QStringLiteral("200"));
    // Set before the click, because the question opens inside it and would otherwise wait for an
    // answer. No declines only the resizing: both scales below are applied all the same.
    ModalAnswer question(QMessageBox::No);
    clickOk(d);
    QVERIFY(question.seen());
    QCOMPARE(question.informativeText(),
             QStringLiteral("Ricalcolo le dimensioni dei testi in funzione della nuova scala naturale?"));
    QCOMPARE(question.buttons(), QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton(), QMessageBox::Yes);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The display scale ends up in the view's transform, while the natural one is stored in the
    // document and leaves the view alone.
    QVERIFY(qAbs(w.view()->transform().m11() - w.pixelCm() / 50) < 1e-9);
    QCOMPARE(w.scalaLabel->text(), QStringLiteral("Scala 1:50"));
    QCOMPARE(w.gPOF.scalaNaturale, 200.0);
    QCOMPARE(w.lunghezzaManoLibera, 100.0);
}

// The word "list" in the first column stands for a key press in the list instead of typed text; an
// empty string leaves that field untouched.
void TestDialogScalaDisegno::questionOnlyForANewNaturalScale_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("natural");
    QTest::addColumn<bool>("asked");
    QTest::newRow("display only") << "50" << QString() << false;
    QTest::newRow("display by its list") << "list" << QString() << false;
    QTest::newRow("nothing changed") << QString() << QString() << false;
    // The value is what counts, not the typing: 100 over 100 is no change and raises no question.
    QTest::newRow("natural retyped alike") << QString() << "100" << false;
    QTest::newRow("natural") << QString() << "200" << true;
    QTest::newRow("both") << "50" << "20" << true;
}

// Texts are sized for the natural scale: the offer to resize them comes
// only when that scale changes.
void TestDialogScalaDisegno::questionOnlyForANewNaturalScale()
{
    QFETCH(QString, display);
    QFETCH(QString, natural);
    QFETCH(bool, asked);
    MainWindow w;
    viewAt(w, 100);
    w.gPOF.scalaNaturale = 100;
    auto* text = richText(w, 0);
    // Both the watch and the answer below must be in place before the action is triggered, since
    // the trigger returns only after the dialog and its question have closed.
    ModalWatch watch(DialogScalaDisegno::staticMetaObject, [&](QDialog* d) {
        if (display == QLatin1String("list")) {
            auto* list = child<QComboBox>(*d, "comboScalaVisualizzazione");
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Up);
        } else if (!display.isEmpty()) {
            typeInto(child<QLineEdit>(*d, "scalavisualizzazione"), display);
        }
        if (!natural.isEmpty())
            typeInto(child<QLineEdit>(*d, "scalanaturale"), natural);
        clickOk(*d);
    });
    ModalAnswer question(QMessageBox::Yes);
    w.ui->actionImposta_Scala->trigger();
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(question.seen(), asked);
    if (asked)
        QCOMPARE(question.informativeText(),
                 QStringLiteral("Ricalcolo le dimensioni dei testi in funzione della nuova scala naturale?"));
    // Whatever was asked, the scales were applied.
    if (!display.isEmpty())
        QVERIFY(w.view()->transform().m11() > w.pixelCm() / 100 * 1.5);
    QCOMPARE(w.gPOF.scalaNaturale, natural.isEmpty() ? 100.0 : natural.toDouble());
    // The size goes with the inverse of the natural scale: 12 * 100 / 200 = 6 points, and 12 * 100
    // / 20 = 60 points. With no question asked it stays at 12.
    QCOMPARE(text->font().pointSizeF(), asked ? 12.0 * 100 / natural.toDouble() : 12.0);
}

// One field is bad in each row and the other good, so the test can tell whether the good one was
// applied on its own.
void TestDialogScalaDisegno::refusedFieldKeepsItOpen_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("natural");
    QTest::addColumn<QString>("message");
    QTest::newRow("display letters") << "abc"
                                     << "200"
                                     << "errore espressione algebrica";
    QTest::newRow("display zero") << "0"
                                  << "200"
                                  << "Valore troppo piccolo";
    QTest::newRow("natural letters") << "50"
                                     << "x"
                                     << "errore espressione algebrica";
    QTest::newRow("natural negative") << "50"
                                      << "-1"
                                      << "Valore troppo piccolo";
    // Past it the labels worked out from the scale cannot be read back.
    QTest::newRow("natural past 1:100000000") << "50"
                                              << "2e9"
                                              << "Valore troppo grande";
}

void TestDialogScalaDisegno::refusedFieldKeepsItOpen()
{
    QFETCH(QString, display);
    QFETCH(QString, natural);
    QFETCH(QString, message);
    MainWindow w;
    viewAt(w, 100);
    auto* text = richText(w, 0);
    const QTransform before = w.view()->transform();
    DialogScalaDisegno d(&w);
    d.show();
    // The good value must not get through either: with 50 and x the view stays at 1:100, so both
    // fields are checked before anything is applied.
    typeInto(child<QLineEdit>(d, "scalavisualizzazione"), display);
    typeInto(child<QLineEdit>(d, "scalanaturale"), natural);
    {
        // No question: any box beyond the field's message fails here.
        MessageRecord record;
        clickOk(d);
        QCOMPARE(record.texts(), QStringList{message});
    }
    QVERIFY(d.isVisible());
    QCOMPARE(child<QLineEdit>(d, "scalavisualizzazione")->text(), display);
    QCOMPARE(child<QLineEdit>(d, "scalanaturale")->text(), natural);
    QCOMPARE(w.view()->transform(), before);
    QCOMPARE(w.gPOF.scalaNaturale, 100.0);
    QCOMPARE(text->font().pointSizeF(), 12.0);
}

// At a natural scale of 200 the point size halves and the transform doubles, so the text covers
// the same place on the drawing: 12 points at scale 1 become 6 points at scale 2.
void TestDialogScalaDisegno::recomputeKeepsLookAndFormat()
{
    MainWindow w;
    w.gPOF.scalaNaturale = 200;
    auto* text = richText(w, 30);
    auto* deleted = richText(w, 0);
    // Marked deleted before the recompute, with the same font as the live text, so any change to
    // it would show.
    deleted->setOnlyDeleted(true);
    // Taken in scene coordinates, where the font size and the transform are already combined; the
    // item's own rectangle is bound to shrink.
    const QRectF drawn = text->mapRectToScene(text->boundingRect());

    DialogScalaDisegno d(&w);
    d.recalulateDimensionFont();
    QCOMPARE(text->font().pointSizeF(), 6.0);
    QVERIFY(qAbs(verticalScale(text->transform()) - 2) < 1e-9);
    // The angle of the transformed x axis. Scaling both axes alike leaves it at 30 degrees.
    QVERIFY(qAbs(qRadiansToDegrees(std::atan2(text->transform().m12(), text->transform().m11())) - 30)
            < 1e-9);
    const QList<Run> runs = runsOf(text);
    QStringList words;
    for (const Run& r : runs) {
        // The spaces between the styled words are runs of their own and carry none of the formats
        // checked here.
        if (r.text.trimmed().isEmpty())
            continue;
        words << r.text;
        if (r.text == QLatin1String("grassetto"))
            QVERIFY(r.bold);
        if (r.text == QLatin1String("rosso"))
            QCOMPARE(r.colour, QColor(Qt::red));
        // The run with its own size is scaled by the same half, 24 to 12, and not flattened to the
        // 6 points of the others.
        if (r.text == QLatin1String("grande"))
            QCOMPARE(r.size, 12.0);
        else
            QCOMPARE(r.size, 6.0);
    }
    // Makes sure the three words were met, each in one piece; without it the conditional checks
    // above could pass by never running.
    QCOMPARE(words, (QStringList{"grassetto", "rosso", "grande"}));
    // It looks as it did: the same place, nearly the same size.
    const QRectF now = text->mapRectToScene(text->boundingRect());
    // Compared with a margin, since glyph sizes at 6 points are not exactly half of those at 12.
    QVERIFY(qAbs(now.center().x() - drawn.center().x()) < drawn.width() * 0.1);
    QVERIFY(qAbs(now.height() - drawn.height()) < drawn.height() * 0.2);
    // A deleted text, kept for undo, is left alone.
    QCOMPARE(deleted->font().pointSizeF(), 12.0);
    QCOMPARE(deleted->transform(), QTransform());
}

void TestDialogScalaDisegno::recomputeLabels()
{
    MainWindow w;
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {120, 0}, {250, 0}}), w.currentLayer());
    dimension->setMyDocument(&w);
    // The measures exist only once this has run, and the checks below need at least one.
    dimension->addLabels();
    const QList<LabelGraphics*> labels = dimension->misure();
    QVERIFY(!labels.isEmpty());
    QList<QTransform> transforms;
    QList<qreal> sizes;
    for (LabelGraphics* l : labels) {
        transforms << l->transform();
        sizes << l->font().pointSizeF();
    }
    const QFont dimensionFont = dimension->font();

    w.gPOF.scalaNaturale = 400;
    DialogScalaDisegno d(&w);
    const int steps = w.undoStack->count();
    d.recalulateDimensionFont();
    QCOMPARE(w.undoStack->count(), steps + 1);
    // The label scale at 1:100; at 1:400 it has to be four times that.
    const qreal v = 100 / w.pixelCmLogical();
    // The labels taken before the recompute are read again here and after undo, so this test also
    // relies on the recompute changing them in place.
    for (LabelGraphics* l : labels)
        QVERIFY2(qAbs(verticalScale(l->transform()) - 4 * v) < 1e-6,
                 qPrintable(QString::number(verticalScale(l->transform()))));

    w.undoStack->undo();
    for (int i = 0; i < labels.size(); ++i) {
        QCOMPARE(labels.at(i)->transform(), transforms.at(i));
        QCOMPARE(labels.at(i)->font().pointSizeF(), sizes.at(i));
    }
    // The chain has a font of its own besides those of its labels, and the undo must bring back
    // both.
    QCOMPARE(dimension->font(), dimensionFont);
}

// A step done and undone after the recompute makes the chain's measures
// again: the recompute's undo and redo still reach them, by their index.
void TestDialogScalaDisegno::recomputeUndoneAfterTheLabelsAreMadeAgain()
{
    MainWindow w;
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {120, 0}, {250, 0}}), w.currentLayer());
    dimension->setMyDocument(&w);
    dimension->addLabels();
    // Asks the chain for its measures at every call. Keeping the pointers would not do here, as
    // the vertex step replaces the labels.
    const auto look = [dimension] {
        QList<QPair<QTransform, qreal>> out;
        for (LabelGraphics* l : dimension->misure())
            out << qMakePair(l->transform(), l->font().pointSizeF());
        return out;
    };
    const auto before = look();
    const QFont font = dimension->font();
    // Three points make two segments, and each has its measure.
    QCOMPARE(before.size(), 2);

    w.gPOF.scalaNaturale = 400;
    DialogScalaDisegno d(&w);
    d.recalulateDimensionFont();
    const auto recomputed = look();
    // Without a visible change here, the later comparisons with each state would prove nothing.
    QVERIFY(recomputed != before);

    // The point falls inside the first segment, 0 to 120, so the chain goes from three points to
    // four and its measures have to be made anew.
    w.scene()->addVertexElement(dimension, 1, QPointF(60, 0));
    QCOMPARE(dimension->polygon().size(), 4);
    w.undoStack->undo();
    QCOMPARE(dimension->polygon().size(), 3);
    QCOMPARE(look(), recomputed);
    // The measures the vertex's undo replaced are gone for good.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    w.undoStack->undo();
    QCOMPARE(look(), before);
    QCOMPARE(dimension->font(), font);
    w.undoStack->redo();
    QCOMPARE(look(), recomputed);
}

// A chain given another colour shows its measures in it: the recompute
// keeps them in that colour, and its undo gives each its record back.
void TestDialogScalaDisegno::recomputeKeepsARecolouredChainsMeasures()
{
    MainWindow w;
    auto* dimension = new CTipoQuoteRec(QPolygonF({{0, 0}, {120, 0}, {250, 0}}), w.currentLayer());
    dimension->setMyDocument(&w);
    dimension->addLabels();
    // A colour that is neither black nor pure red, so it cannot be mistaken for a default.
    const QColor red(200, 10, 30);
    // As the colour of the property table gives it.
    w.changeColorItem(dimension, red);
    // Taken after the recolouring, so the undo is held to the records of the coloured chain.
    const QVector<TestoQuota> before = dimension->testi();
    const auto colours = [dimension] {
        QList<QColor> out;
        for (LabelGraphics* l : dimension->misure()) {
            // The first fragment's colour is the one drawn if the format sets it; otherwise the
            // label's default text colour shows. Either way of colouring the measures is accepted.
            const QTextCharFormat f = l->document()->begin().begin().fragment().charFormat();
            out << (f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : l->defaultTextColor());
        }
        return out;
    };
    QCOMPARE(colours(), QList<QColor>({red, red}));

    w.gPOF.scalaNaturale = 400;
    DialogScalaDisegno d(&w);
    d.recalulateDimensionFont();
    QCOMPARE(colours(), QList<QColor>({red, red}));
    w.undoStack->undo();
    QCOMPARE(colours(), QList<QColor>({red, red}));
    QVector<TestoQuota> undone = dimension->testi();
    QCOMPARE(undone.size(), before.size());
    // Matching colours on screen are not enough: the stored HTML must be the same too, so a colour
    // written into the records by the recompute would be noticed.
    for (int i = 0; i < undone.size(); ++i)
        QCOMPARE(undone.at(i).testo.html, before.at(i).testo.html);
}

// The size is worked out from the scale and not from the last result. If it were halved again, the
// second call would give 3 points at scale 4.
void TestDialogScalaDisegno::recomputeTwiceIsOnce()
{
    MainWindow w;
    w.gPOF.scalaNaturale = 200;
    auto* text = richText(w, 15);
    DialogScalaDisegno d(&w);
    d.recalulateDimensionFont();
    const QTransform once = text->transform();
    const QString html = text->toHtml();
    const int steps = w.undoStack->count();
    d.recalulateDimensionFont();
    QCOMPARE(text->transform(), once);
    QCOMPARE(text->toHtml(), html);
    // A recompute that changes nothing adds no undo step, so the user never meets an undo with no
    // effect.
    QCOMPARE(w.undoStack->count(), steps);
}

void TestDialogScalaDisegno::commandRecomputesAsOneStep()
{
    MainWindow w;
    viewAt(w, 100);
    QVERIFY(w.ui->actionImposta_Scala->isEnabled());
    auto* first = richText(w, 0);
    // Turned by 45 degrees, so its transform shows whether undo restores the rotation as well as
    // the scale.
    auto* second = richText(w, 45);
    const QString html = first->toHtml();
    const QTransform turned = second->transform();
    ModalWatch watch(DialogScalaDisegno::staticMetaObject, [](QDialog* d) {
        typeInto(child<QLineEdit>(*d, "scalanaturale"), QStringLiteral("200"));
        clickOk(*d);
    });
    ModalAnswer question(QMessageBox::Yes);
    const int steps = w.undoStack->count();
    w.ui->actionImposta_Scala->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(question.seen());
    // Two texts are changed but only one step is added, so a single undo below must bring back
    // both.
    QCOMPARE(w.undoStack->count(), steps + 1);
    QCOMPARE(first->font().pointSizeF(), 6.0);
    QCOMPARE(second->font().pointSizeF(), 6.0);
    // Accepting also renews the factor derived from the natural scale, which has to stay in step
    // with it.
    QCOMPARE(w.scalavidNaturale, w.pixelCm() / 200);

    w.undoStack->undo();
    QCOMPARE(first->font().pointSizeF(), 12.0);
    QCOMPARE(first->toHtml(), html);
    QCOMPARE(second->transform(), turned);
    w.undoStack->redo();
    QCOMPARE(second->font().pointSizeF(), 6.0);
    // 200 over 100 gives a scale of 2, read along the rotated axis so that the 45 degrees do not
    // enter into it.
    QVERIFY(qAbs(verticalScale(second->transform()) - 2) < 1e-9);
}

VELTOCAD_TEST_MAIN(TestDialogScalaDisegno)
#include "tst_dialogscaladisegno.moc"
