// The material table: names made unique and refused, colours, coefficients,
// rows reordered by their headers, duplicated and deleted, the texture
// panel's fields and zoom, and what OK does with textures it replaced.
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <memory>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "Dialog/dialogparametrimateriali.h"
#include "Dialog/dialogsceltacolori.h"
#include "Dialog/dialogtexture.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "pixelcmfisso.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testrect.h"
#include "elements/ctipoobjrec.h"
#include "scene/scene.h"
#include <QListWidget>
#include "ui_dialogparametrimateriali.h"
#include "ui_dialogtexture.h"
#include "ui_mainwindow.h"

namespace {

QTableWidget* tableOf(DialogParametriMateriali& d)
{
    return d.ui->tableWidgetMateriali;
}

// Rows are logical ones here and in clickCell(). visualRect() follows a row that was moved by its
// header, so row 2 is hit wherever it is shown. The point is in viewport coordinates, and an item
// view takes its mouse events through the viewport.
QPoint cellCentre(QTableWidget* table, int row, int column)
{
    return table->visualRect(table->model()->index(row, column)).center();
}

void clickCell(QTableWidget* table, int row, int column)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cellCentre(table, row, column));
}

// The cell editor open in the table, if any.
QLineEdit* cellEditor(QTableWidget* table)
{
    // Open editors are children of the viewport. One that was closed can linger there until its
    // deferred deletion runs, so only a visible one counts.
    const QList<QLineEdit*> edits = table->viewport()->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (edit->isVisible())
            return edit;
    }
    return nullptr;
}

// Clicks the cell, opens its editor with F2, types text over what it held.
void typeInCell(QTableWidget* table, int row, int column, const QString& text)
{
    // Editors closed earlier go first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    clickCell(table, row, column);
    // F2 opens the editor of the current cell, which is why the click comes first.
    QTest::keyClick(table, Qt::Key_F2);
    QLineEdit* editor = cellEditor(table);
    // On failure this leaves only the helper, not the calling test, though the test is recorded as
    // failed. The editor stays open at the end: the caller commits it with commitCell() or by
    // clicking elsewhere.
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, text);
}

// Return in the cell editor: the delegate commits on the next turn of the
// event loop, which the posted events give it here.
void commitCell(QTableWidget* table)
{
    // Needs an editor already open, normally the one left by typeInCell().
    QTest::keyClick(cellEditor(table), Qt::Key_Return);
    QCoreApplication::sendPostedEvents();
}

void typeField(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    // Return finishes the editing, so the dialog takes or refuses the value before this returns.
    QTest::keyClick(edit, Qt::Key_Return);
}

void clickBox(DialogParametriMateriali& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(d.ui->buttonBox->button(which), Qt::LeftButton);
}

QStringList names(QTableWidget* table)
{
    QStringList list;
    // r is a position on screen and logicalIndex() gives the row shown there. Once row 2 has been
    // dragged to the top, r = 0 reads row 2, so the list is in the order the user sees.
    for (int r = 0; r < table->rowCount(); ++r)
        list << table->item(table->verticalHeader()->logicalIndex(r), 0)->text();
    return list;
}

QImage picture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

} // namespace

// One window is shared by all the tests and its material library is rebuilt before each of them.
// Most tests then follow one path: build a library, open the table on it with initTable(), act
// through mouse and keys, press a button of the box, and compare the library and the elements that
// use it.
class TestDialogParametriMateriali : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_win; }
    void init();

    void namesMadeUnique_data();
    void namesMadeUnique();
    void repeatedNamesAreNumberedAtOk();
    void anotherRowsNameIsRefused();
    void halfTransparentColourGreysTheTransparency();
    void coefficientOutOfRangeKeepsTheLibrary();
    void headerDragOrdersTheLibrary();
    void duplicatesAppearInReverse();
    void plusCopiesTheLastRow();
    void deleteKeepsOneRowAndMovesTheCurrent();
    void noTextureUnticksTheSwitch();
    void proportionsFollowTheRatio();
    void refusedFields_data();
    void refusedFields();
    void zoomFollowsTheNaturalScale();
    void replacedTexturesOutliveResetAndDelete();
    void resetDropsAddedRowsAndKeepsPanelEdits();
    void menuOpensTheDialog();
    void objectButtonTakesTheRowsMaterial();

private:
    // The library becomes these materials, in order, from slot 1.
    QList<CTipoMateriale*> library(const QStringList& list);
    CtipoTexture* giveTexture(CTipoMateriale* m, int width, int height, double cmW, double cmH);

    std::unique_ptr<PixelCmFisso> m_pixels;
    MainWindow* m_win = nullptr;
};

void TestDialogParametriMateriali::initTestCase()
{
    // The fixed 40 pixels per cm must be in place before the window is made, since the window
    // reports that figure as its own. The zoom test counts on it.
    m_pixels = std::make_unique<PixelCmFisso>(40);
    m_win = new MainWindow;
    QCOMPARE(m_win->pixelCm(), 40.0);
}

void TestDialogParametriMateriali::init()
{
    library({"Legno", "Vetro"});
}

QList<CTipoMateriale*> TestDialogParametriMateriali::library(const QStringList& list)
{
    // Slot 0 is not a row of the table and is carried over as it is. That is why the tests compare
    // materiale.mid(1), and why row r normally stands in slot r + 1.
    CTipoMateriale* zero = m_win->materiale.value(0, nullptr);
    // Only the pointers are dropped: clear() deletes none of the materials they point to.
    m_win->materiale.clear();
    m_win->materiale.append(zero);
    QList<CTipoMateriale*> made;
    for (const QString& name : list) {
        auto* m = new CTipoMateriale(m_win);
        m->nomeMateriale = name;
        m->coloreMatRGB = QColor(100, 50, 25);
        m_win->materiale.append(m);
        made << m;
    }
    // The count includes slot 0, so two names give 3.
    m_win->numMateriali = m_win->materiale.size();
    // value() gives null for an empty list instead of failing.
    m_win->materialeAttuale = made.value(0);
    m_win->indexMaterialeAttuale = 1;
    return made;
}

CtipoTexture* TestDialogParametriMateriali::giveTexture(CTipoMateriale* m, int width, int height, double cmW,
                                                        double cmH)
{
    auto* t = new CtipoTexture(m->m_serieDocMat, nullptr);
    t->hBitDiffuse = new QImage(picture(width, height));
    // The size in cm is independent of the size in pixels: an image of 20 by 10 pixels can cover
    // 100 by 50 cm. The zoom depends on both.
    t->larghezza = cmW;
    t->altezza = cmH;
    m->textureDiffuse = t;
    m->textureAttiva = true;
    return t;
}

void TestDialogParametriMateriali::namesMadeUnique_data()
{
    QTest::addColumn<QStringList>("in");
    QTest::addColumn<QStringList>("out");
    QTest::newRow("three alike") << QStringList{"Legno", "Legno", "Legno"}
                                 << QStringList{"Legno", "Legno2", "Legno3"};
    // The second A becomes A2, which then clashes with the A2 already in the list. That one gets a
    // 2 of its own and ends as A22, so the check runs against the names already made, not only the
    // original ones.
    QTest::newRow("made name repeated") << QStringList{"A", "A", "A2"} << QStringList{"A", "A2", "A22"};
    QTest::newRow("all different") << QStringList{"A", "B"} << QStringList{"A", "B"};
}

void TestDialogParametriMateriali::namesMadeUnique()
{
    QFETCH(QStringList, in);
    QFETCH(QStringList, out);
    QCOMPARE(DialogParametriMateriali::makeNamesUnique(in), out);
}

void TestDialogParametriMateriali::repeatedNamesAreNumberedAtOk()
{
    library({"Legno", "Legno", "Legno"});
    DialogParametriMateriali d(m_win);
    // The constructor does not stand in for this call: the tests fill the table with it before
    // they show the dialog.
    d.initTable();
    d.show();
    d.activateWindow();
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // Three rows plus slot 0.
    QCOMPARE(m_win->materiale.size(), 4);
    QCOMPARE(m_win->materiale[1]->nomeMateriale, QStringLiteral("Legno"));
    QCOMPARE(m_win->materiale[2]->nomeMateriale, QStringLiteral("Legno2"));
    QCOMPARE(m_win->materiale[3]->nomeMateriale, QStringLiteral("Legno3"));
}

void TestDialogParametriMateriali::anotherRowsNameIsRefused()
{
    const auto made = library({"Legno", "Vetro", "Pietra"});
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    MessageRecord record;
    // The text is typed but not committed yet. The click on another cell below takes the focus
    // from the editor, and that is what submits the name and has it refused.
    typeInCell(table, 1, 0, "Legno");
    clickCell(table, 2, 6);
    QCOMPARE(record.texts(), QStringList{"Il nome del materiale esiste già! Cambialo"});
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Cambia nome"));
    // The click on row 2 does not win: the current cell goes back to the refused name and its
    // editor is opened again for another try.
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 0);
    QLineEdit* editor = cellEditor(table);
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Cambia nome"));
    // Escape leaves the editor without committing, so no second refusal follows.
    QTest::keyClick(editor, Qt::Key_Escape);
    // The material still has its old name, because edits in the table reach the library at OK
    // only.
    QCOMPARE(made[1]->nomeMateriale, QStringLiteral("Vetro"));
}

void TestDialogParametriMateriali::halfTransparentColourGreysTheTransparency()
{
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    const QList<QPair<int, QColor>> picks{{1, QColor(10, 20, 30, 128)}, {2, QColor(40, 50, 60, 128)}};
    for (const auto& pick : picks) {
        // The click on a colour cell returns only when the chooser has closed, so a watch must
        // already be waiting. A new one per pick lets shown() count one opening each.
        ModalWatch chooser(DialogSceltaColori::staticMetaObject, [&](QDialog* box) {
            static_cast<DialogSceltaColori*>(box)->setCurrentColor(pick.second);
            box->accept();
        });
        clickCell(table, 0, pick.first);
        QCOMPARE(chooser.shown(), 1);
    }
    QCOMPARE(table->item(0, 1)->background().color(), QColor(10, 20, 30, 128));
    // The alpha of the colour in column 1 is turned into a grey in column 3: 128 gives (128, 128,
    // 128).
    QCOMPARE(table->item(0, 3)->background().color(), QColor(128, 128, 128));
    // Column 2 takes the red, green and blue but not the alpha, which goes back to 255. The grey
    // checked above stays that of the first pick.
    QCOMPARE(table->item(0, 2)->background().color(), QColor(40, 50, 60, 255));
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_win->materiale[1]->coloreTrasparenzaRGB, QColor(128, 128, 128));
}

void TestDialogParametriMateriali::coefficientOutOfRangeKeepsTheLibrary()
{
    const auto made = library({"Legno", "Vetro"});
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    // The cell accepts 2000 without a message; the range is checked at OK.
    typeInCell(table, 0, 6, "2000");
    commitCell(table);
    QCOMPARE(table->item(0, 6)->text(), QStringLiteral("2000"));
    // A valid edit in another row, to show that OK stores nothing when one cell is refused, rather
    // than the good rows only.
    typeInCell(table, 1, 0, "Marmo");
    commitCell(table);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("Marmo"));
    MessageRecord record;
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(record.messages.size(), 1);
    QVERIFY(record.messages[0].text.contains("Valore troppo grande"));
    QVERIFY(d.isVisible());
    // The current cell moves to the one at fault, away from row 1, which was edited last.
    QCOMPARE(table->currentRow(), 0);
    QCOMPARE(table->currentColumn(), 6);
    QCOMPARE(made[1]->nomeMateriale, QStringLiteral("Vetro"));
    QCOMPARE(made[0]->coefficienteAmbientale, 1.0);
}

void TestDialogParametriMateriali::headerDragOrdersTheLibrary()
{
    const auto made = library({"Legno", "Vetro", "Pietra"});
    CTipoRetRec* rect = addTestRectangle(m_win->currentLayer(), m_win, QRectF(0, 0, 100, 100));
    // An element that uses the material about to be moved: reordering must keep it on the same
    // object, not on whatever ends up in the old slot.
    rect->setMateriale(made[2]);
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    // The section positions used for the drag are meaningful only once the window has been laid
    // out and shown.
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QHeaderView* header = tableOf(d)->verticalHeader();
    QWidget* vp = header->viewport();
    const int x = header->width() / 2;
    const QPoint from(x, header->sectionViewportPosition(2) + header->sectionSize(2) / 2);
    // Two pixels inside the first section, so the drop lands in its upper half, before that row.
    const QPoint to(x, header->sectionViewportPosition(0) + 2);
    QTest::mousePress(vp, Qt::LeftButton, {}, from);
    // The first step of 10 pixels gets the drag going, the next approaches the target and the last
    // stands on it.
    for (const QPoint& p : {from - QPoint(0, 10), to + QPoint(0, 10), to}) {
        // Built by hand so that the event carries the left button as held; without it the header
        // would not treat the movement as a drag.
        QMouseEvent move(QEvent::MouseMove, p, vp->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(vp, &move);
    }
    QTest::mouseRelease(vp, Qt::LeftButton, {}, to);
    QCOMPARE(names(tableOf(d)), (QStringList{"Pietra", "Legno", "Vetro"}));
    // The row shown on top is still row 2: its own material is the choice.
    clickCell(tableOf(d), 2, 6);
    QCOMPARE(d.materialeCorrente(), made[2]);
    clickBox(d, QDialogButtonBox::Ok);
    // At OK the library takes the order on screen, not that of the logical rows.
    QCOMPARE(m_win->materiale.mid(1), (QVector<CTipoMateriale*>{made[2], made[0], made[1]}));
    QCOMPARE(rect->materiale(), made[2]);
}

void TestDialogParametriMateriali::duplicatesAppearInReverse()
{
    library({"A", "B", "C", "D", "E"});
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    // A click and a Shift click in column 6 select rows 1 to 3, that is B, C and D, without
    // opening a chooser or an editor.
    clickCell(table, 1, 6);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::ShiftModifier, cellCentre(table, 3, 6));
    QTest::mouseClick(d.ui->pushButtonAggiungi, Qt::LeftButton);
    // The copies go below the last row, from the lowest selected row up: D2, C2, B2.
    QCOMPARE(names(table), (QStringList{"A", "B", "C", "D", "E", "D2", "C2", "B2"}));
    clickBox(d, QDialogButtonBox::Ok);
    // Slot 0, the five materials and the three copies. Slot 6 is the first copy, D2, and slot 4
    // its source, D, which must be a different object.
    QCOMPARE(m_win->materiale.size(), 9);
    QCOMPARE(m_win->materiale[6]->nomeMateriale, QStringLiteral("D2"));
    QVERIFY(m_win->materiale[6] != m_win->materiale[4]);
}

void TestDialogParametriMateriali::plusCopiesTheLastRow()
{
    const auto made = library({"Vetro1", "Legno", "Vetro"});
    made[2]->matOsp = GLASS;
    giveTexture(made[2], 20, 10, 100, 50);
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    // Nothing is selected, so the button copies the last row.
    QTest::mouseClick(d.ui->pushButtonAggiungi, Qt::LeftButton);
    QCOMPARE(table->rowCount(), 4);
    // A copy made this way counts from 1, and Vetro1 is already the name of row 0, so the next
    // number is taken.
    QCOMPARE(table->item(3, 0)->text(), QStringLiteral("Vetro2"));
    auto* combo = qobject_cast<QComboBox*>(table->cellWidget(3, 8));
    QVERIFY(combo);
    // The copy keeps the kind of its source: GLASS is entry 2 of the box.
    QCOMPARE(combo->currentIndex(), 2);
    QCOMPARE(combo->itemText(4), QStringLiteral("Vetro sottile"));
    QCOMPARE(qobject_cast<QComboBox*>(table->cellWidget(2, 8))->itemText(4),
             QStringLiteral("Vetro sotttile"));
    clickBox(d, QDialogButtonBox::Ok);
    CTipoMateriale* copy = m_win->materiale[4];
    // The copy owns a texture object of its own with the same measures, so changing one material
    // later does not change the other.
    QVERIFY(copy->textureDiffuse && copy->textureDiffuse != made[2]->textureDiffuse);
    QCOMPARE(copy->textureDiffuse->larghezza, 100.0);
    QCOMPARE(copy->matOsp, GLASS);
    // matOsp and matOSP differ only in case: the first is a kind, equal in both materials, the
    // second a pointer that must be set and must not be shared.
    QVERIFY(copy->matOSP && copy->matOSP != made[2]->matOSP);
}

void TestDialogParametriMateriali::deleteKeepsOneRowAndMovesTheCurrent()
{
    const auto made = library({"Legno", "Vetro", "Pietra"});
    CTipoRetRec* rect = addTestRectangle(m_win->currentLayer(), m_win, QRectF(0, 0, 100, 100));
    rect->setMateriale(made[1]);
    // The material about to be deleted is also the current one of the window, in slot 2, and is
    // used by the rectangle, so both references have to be dealt with.
    m_win->materialeAttuale = made[1];
    m_win->indexMaterialeAttuale = 2;
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    clickCell(table, 1, 6);
    QTest::mouseClick(d.ui->pushButtonCancella, Qt::LeftButton);
    QCOMPARE(names(table), (QStringList{"Legno", "Pietra"}));
    // The switch of the row that moved up answers for its new row.
    clickCell(table, 1, 6);
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(m_win->materiale.mid(1), (QVector<CTipoMateriale*>{made[0], made[2]}));
    // With its material gone, the window falls back to the first one left, in slot 1. The
    // rectangle is left with no material rather than given another.
    QCOMPARE(m_win->materialeAttuale, made[0]);
    QCOMPARE(m_win->indexMaterialeAttuale, 1);
    QCOMPARE(rect->materiale(), nullptr);

    // A selection of every row leaves one.
    DialogParametriMateriali e(m_win);
    e.initTable();
    e.show();
    // Two rows are left in the library at this point and both are selected, yet one survives. The
    // second press finds a single row and changes nothing.
    tableOf(e)->selectAll();
    QTest::mouseClick(e.ui->pushButtonCancella, Qt::LeftButton);
    QCOMPARE(tableOf(e)->rowCount(), 1);
    QTest::mouseClick(e.ui->pushButtonCancella, Qt::LeftButton);
    QCOMPARE(tableOf(e)->rowCount(), 1);
}

void TestDialogParametriMateriali::noTextureUnticksTheSwitch()
{
    const auto made = library({"Legno"});
    giveTexture(made[0], 20, 10, 100, 50);
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    // The callback presses the catalogue's button that chooses no texture. The click on column 4
    // below blocks until the catalogue has closed.
    ModalWatch catalogue(DialogTexture::staticMetaObject, [](QDialog* box) {
        QTest::mouseClick(static_cast<DialogTexture*>(box)->ui->pushButton, Qt::LeftButton);
    });
    clickCell(table, 0, 4);
    QCOMPARE(catalogue.shown(), 1);
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("nessuna texture"));
    auto* check = qobject_cast<QCheckBox*>(table->cellWidget(0, 5));
    QVERIFY(!check->isChecked());
    // With no texture there is nothing to switch on, so the box is disabled as well as unticked.
    QVERIFY(!check->isEnabled());
    clickBox(d, QDialogButtonBox::Ok);
    QCOMPARE(made[0]->textureDiffuse, nullptr);
    QVERIFY(!made[0]->textureAttiva);
}

void TestDialogParametriMateriali::proportionsFollowTheRatio()
{
    const auto made = library({"Legno"});
    // 40 by 20 pixels over 100 by 50 cm: width and height are 2 to 1 in both.
    CtipoTexture* t = giveTexture(made[0], 40, 20, 100, 50);
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    // A click in column 6 only makes the row current, which brings up the panel with its texture.
    clickCell(tableOf(d), 0, 6);
    QVERIFY(d.ui->groupBox_texture->isVisible());
    QVERIFY(d.ui->checkBoxProporzioni->isChecked());
    MyFormatter* length = m_win->FormatLunghezza();
    // The text goes through the window's formatter, so the test does not depend on the unit or the
    // decimals in use.
    typeField(d.ui->larghezza, length->formatReal(200));
    // The texture changes as soon as the field is finished, without OK. With the ratio of 2 to 1,
    // a width of 200 gives a height of 100, and a height of 80 then gives a width of 160.
    QCOMPARE(t->larghezza, 200.0);
    QCOMPARE(t->altezza, 100.0);
    QCOMPARE(d.ui->altezza->text(), length->formatReal(100));
    typeField(d.ui->altezza, length->formatReal(80));
    QCOMPARE(t->larghezza, 160.0);
    QCOMPARE(d.ui->larghezza->text(), length->formatReal(160));
}

void TestDialogParametriMateriali::refusedFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The first column is the object name of the field, the last a part of the message expected.
    QTest::newRow("width 0") << "larghezza"
                             << "0"
                             << "Valore troppo piccolo";
    QTest::newRow("angle 400") << "angolo"
                               << "400"
                               << "Valore troppo grande";
}

void TestDialogParametriMateriali::refusedFields()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    const auto made = library({"Legno"});
    CtipoTexture* t = giveTexture(made[0], 40, 20, 100, 50);
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    clickCell(tableOf(d), 0, 6);
    {
        MessageRecord record;
        typeField(d.findChild<QLineEdit*>(field), text);
        QVERIFY(!record.messages.isEmpty());
        QVERIFY(record.messages[0].text.contains(message));
    }
    // A refused entry leaves the texture as it was, in the width and in the angle.
    QCOMPARE(t->larghezza, 100.0);
    QCOMPARE(t->angolo, 0.0);
    // A new record, so that the message given by OK is told apart from the one given while typing.
    MessageRecord record;
    clickBox(d, QDialogButtonBox::Ok);
    // The bad text is still in the field, and OK refuses to close as long as it is there.
    QVERIFY(d.isVisible());
    QVERIFY(record.texts().contains("Errore: i dati non sono stati salvati"));
    // A good entry lets OK through again.
    typeField(d.findChild<QLineEdit*>(field), field == "angolo" ? m_win->FormatAngle()->formatReal(0)
                                                                : m_win->FormatLunghezza()->formatReal(100));
    clickBox(d, QDialogButtonBox::Ok);
    QVERIFY(!d.isVisible());
}

void TestDialogParametriMateriali::zoomFollowsTheNaturalScale()
{
    const auto made = library({"Legno"});
    giveTexture(made[0], 400, 200, 100, 50);
    // Set before the dialog is opened, because the first zoom is worked out from it.
    m_win->gPOF.scalaNaturale = 100;
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    clickCell(tableOf(d), 0, 6);
    // 100 cm at 1:100 and 40 pixels per cm: 40 of the image's 400 pixels.
    MyFormatter* coeff = m_win->FormatCoefficienti();
    // 40 of 400 pixels is 0.1. The result comes from divisions, hence a tolerance instead of an
    // exact comparison.
    QVERIFY(qAbs(d.ui->textureWidget->scala() - 0.1) < 1e-12);
    QCOMPARE(d.ui->percentuale->text(), coeff->formatReal(10) + " %");
    QTest::mouseClick(d.ui->previewPiu, Qt::LeftButton);
    QTest::mouseClick(d.ui->previewPiu, Qt::LeftButton);
    // Two presses double the scale from 0.1 to 0.2. Only the total is checked here, not the size
    // of a single step.
    QVERIFY(qAbs(d.ui->textureWidget->scala() - 0.2) < 1e-12);
    QTest::mouseClick(d.ui->dimensionioriginali, Qt::LeftButton);
    // The original size means one pixel of the image for one on screen, whatever the natural
    // scale.
    QCOMPARE(d.ui->textureWidget->scala(), 1.0);
    QCOMPARE(d.ui->percentuale->text(), coeff->formatReal(100) + " %");
}

void TestDialogParametriMateriali::replacedTexturesOutliveResetAndDelete()
{
    const auto made = library({"Legno", "Vetro"});
    // A QPointer becomes null when its object is deleted, so it can show later whether the texture
    // was released.
    QPointer<CtipoTexture> first = giveTexture(made[0], 20, 10, 100, 50);
    CTipoRetRec* rect = addTestRectangle(m_win->currentLayer(), m_win, QRectF(0, 0, 100, 100));
    rect->setMateriale(made[0]);
    const QString path = DialogTexture::cartellaCatalogo() + "/mattone.png";
    QDir().mkpath(DialogTexture::cartellaCatalogo());
    // The catalogue picture is 30 pixels wide and the first texture 20, so the width tells them
    // apart at the end.
    QVERIFY(picture(30, 30).save(path));

    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    ModalWatch catalogue(DialogTexture::staticMetaObject, [](QDialog* box) {
        auto* dialog = static_cast<DialogTexture*>(box);
        QTest::mouseClick(dialog->ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    // The choice puts mattone.png in the row, and the texture it replaces is no longer used by the
    // table, though the material still holds it.
    clickCell(table, 0, 4);
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("mattone.png"));
    // Delete the first row, then bring the library back: the first texture
    // is pending release but still the material's.
    clickCell(table, 0, 6);
    QTest::mouseClick(d.ui->pushButtonCancella, Qt::LeftButton);
    clickBox(d, QDialogButtonBox::Reset);
    QCOMPARE(names(table), (QStringList{"Legno", "Vetro"}));
    clickBox(d, QDialogButtonBox::Ok);
    // OK must release only textures that no material uses any more. Reset gave this one back to
    // its material, so it has to be alive.
    QVERIFY(first);
    QCOMPARE(made[0]->textureDiffuse, first.data());
    QCOMPARE(first->hBitDiffuse->width(), 20);
    // Deleted, then back with Reset: its elements keep it.
    QCOMPARE(rect->materiale(), made[0]);
    QCOMPARE(m_win->materiale.mid(1), (QVector<CTipoMateriale*>{made[0], made[1]}));
}

void TestDialogParametriMateriali::resetDropsAddedRowsAndKeepsPanelEdits()
{
    const auto made = library({"Legno"});
    CtipoTexture* t = giveTexture(made[0], 40, 20, 100, 50);
    DialogParametriMateriali d(m_win);
    d.initTable();
    d.show();
    d.activateWindow();
    QTableWidget* table = tableOf(d);
    clickCell(table, 0, 6);
    typeField(d.ui->larghezza, m_win->FormatLunghezza()->formatReal(300));
    // The click above left a selection. Without it the button copies the last row, so the names
    // build on each other: Legno gives Legno1, and Legno1 gives Legno11.
    table->clearSelection();
    QTest::mouseClick(d.ui->pushButtonAggiungi, Qt::LeftButton);
    table->clearSelection();
    QTest::mouseClick(d.ui->pushButtonAggiungi, Qt::LeftButton);
    QCOMPARE(names(table), (QStringList{"Legno", "Legno1", "Legno11"}));
    clickBox(d, QDialogButtonBox::Reset);
    QCOMPARE(names(table), QStringList{"Legno"});
    // Reset rebuilds the rows, but the panel had already written the width to the texture itself,
    // so 300 stays and so does the height of 150 that followed from it.
    QCOMPARE(t->larghezza, 300.0);
    QCOMPARE(t->altezza, 150.0);
    clickBox(d, QDialogButtonBox::Cancel);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(m_win->materiale.mid(1), QVector<CTipoMateriale*>{made[0]});
    QCOMPARE(made[0]->textureDiffuse, t);
}

void TestDialogParametriMateriali::menuOpensTheDialog()
{
    library({"Legno"});
    QVERIFY(m_win->ui->actionMateriali->isEnabled());
    QVERIFY(m_win->ui->mostraMateriale->isEnabled());
    // trigger() returns only when the dialog has closed, so the callback must end it; reject()
    // leaves the library alone.
    ModalWatch table(DialogParametriMateriali::staticMetaObject, [](QDialog* box) {
        auto* d = static_cast<DialogParametriMateriali*>(box);
        QCOMPARE(d->ui->tableWidgetMateriali->rowCount(), 1);
        d->reject();
    });
    m_win->ui->actionMateriali->trigger();
    QCOMPARE(table.shown(), 1);
}

void TestDialogParametriMateriali::objectButtonTakesTheRowsMaterial()
{
    const auto made = library({"Legno", "Vetro", "Pietra"});
    QVERIFY(showPlainPlanView(m_win, 500));
    CTipoLucRec* floor = addPointerTestFloor(m_win);
    auto* box = new CTipoRetRec(QRectF(20, 20, 50, 50), floor);
    box->setMyDocument(m_win);
    box->setTipo3D(prisma);
    box->setMateriale(made[0]);
    CTipoObjRec* object = CTipoObjRec::createObjFromList(m_win, {box}, floor, true);
    QVERIFY(object);
    object->setSelected(true);
    // The panel lists the materials of the selected object, so the selection comes first.
    m_win->riempiPannello(kOggettoPanel);
    QListWidget* list = m_win->ui->listWidget_materialioggetto;
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    QVERIFY(m_win->ui->pushButton_modificamateriale->isEnabled());

    // Pietra's header dragged to the top, then its row made current: slot
    // "row + 1" would be Vetro's.
    ModalWatch table(DialogParametriMateriali::staticMetaObject, [&](QDialog* box) {
        // In this callback box is the dialog and hides the rectangle of the same name outside it.
        auto* d = static_cast<DialogParametriMateriali*>(box);
        // Moves the section on screen only: Pietra is still logical row 2, which the next click
        // makes current.
        d->ui->tableWidgetMateriali->verticalHeader()->moveSection(2, 0);
        clickCell(d->ui->tableWidgetMateriali, 2, 6);
        clickBox(*d, QDialogButtonBox::Ok);
    });
    QTest::mouseClick(m_win->ui->pushButton_modificamateriale, Qt::LeftButton);
    QCOMPARE(table.shown(), 1);
    QCOMPARE(m_win->materiale.mid(1), (QVector<CTipoMateriale*>{made[2], made[0], made[1]}));
    // The object's element gets the material of the row that was current at OK, found by the row
    // itself and not by its place on screen.
    QCOMPARE(box->materiale(), made[2]);
    // The window's current material is not touched by this choice: it is still Legno, though Legno
    // now stands in slot 2.
    QCOMPARE(m_win->materialeAttuale, made[0]);
    removePointerTestFloor(m_win, floor);
}

VELTOCAD_TEST_MAIN(TestDialogParametriMateriali)
#include "tst_dialogparametrimateriali.moc"
