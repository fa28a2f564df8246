// The fills editor's "Tassello" page driven as a user does: a tile made
// from the selection or the active floor leaves the drawing alone, its
// numbers typed and zoomed, a library entry shown, ".tile" files written
// and read back (damaged ones refused) and the drawing put back on the floor.
#include <QtTest>

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QDial>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>

#include "Dialog/dialogriempimenti.h"
#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/messagehook.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "filedialoganswer.h"
#include "io/filetassello.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "styles/ctipotassellofill.h"
#include "styles/widgetbrush.h"
#include "testenvironment.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// Zero-based, so this is the fifth tab. apri and the export test both click by this index, and it
// has to follow the order of the pages in the dialog.
constexpr int kPaginaTassello = 4;

// The button is looked up by its object name and really clicked, so the test runs the dialog's own
// wiring. A renamed widget shows up at run time, not when compiling.
void click(QWidget& d, const char* name)
{
    QTest::mouseClick(child<QPushButton>(d, name), Qt::LeftButton);
}

void type(QWidget& d, const char* name, const QString& text)
{
    typeInto(child<QLineEdit>(d, name), text, Qt::Key_Return);
}

QString label(QWidget& d, const char* name)
{
    return child<QLabel>(d, name)->text();
}

// The page's working copy, as its preview shows it.
CTipoTasselloFill* lavoro(QWidget& d)
{
    // The cast gives null when the preview has no brush or one that is not a tile. The pointer is
    // borrowed, so callers must not delete it.
    return dynamic_cast<CTipoTasselloFill*>(child<WidgetBrush>(d, "widgettassello")->brush());
}

// Null stands for "no drawing": no tile, a tile without oggetto, or an oggetto of another type.
// nothingToImportChangesNothing relies on that.
CTipoObjRec* disegno(const CTipoTasselloFill* tile)
{
    return tile ? dynamic_cast<CTipoObjRec*>(tile->oggetto) : nullptr;
}

// The elements under item, without the grips and labels a selection adds.
QList<QGraphicsItem*> figli(QGraphicsItem* item)
{
    // The result is ordered by address, so two lists compare equal only when they hold the very
    // same objects. Moved geometry would not show, which is why the import test also compares end
    // points. Hidden elements are included.
    QList<QGraphicsItem*> elements;
    for (QGraphicsItem* child : item->childItems()) {
        if (dynamic_cast<CTipiElementi*>(child) && !ElementKinds::hasTrait(child, ElementKinds::Adornment))
            elements.append(child);
    }
    // A selection may restack them: the same elements in any order.
    std::sort(elements.begin(), elements.end());
    return elements;
}

// The messages told while a file dialog may come up, which a MessageRecord
// would refuse.
class Avvisi
{
public:
    // The hook captures this, so the object must stay where it is and be destroyed before anyone
    // else restores a hook. Nested scopes unwind in the right order.
    Avvisi()
        : m_previous(MessageHook::setShow([this](const MessageHook::Message& m) { testi << m.text; }))
    {
    }
    // Runs even when a failed QVERIFY leaves the test early. Without it the hook would go on
    // writing into a destroyed list.
    ~Avvisi() { MessageHook::setShow(m_previous); }
    QStringList testi;

private:
    MessageHook::Show m_previous;
};

// Counts direct children whose item type is a segment. Segments nested deeper are not counted, nor
// are children of other types.
int segmenti(const QGraphicsItem* item)
{
    int n = 0;
    for (QGraphicsItem* child : item->childItems())
        n += qgraphicsitem_cast<CTipoSegRec*>(child) ? 1 : 0;
    return n;
}

} // namespace

// One window serves every test, while init renews the floor and the window's settings each time. A
// typical test draws with dueSegmenti, opens the page with apri, clicks, then checks the working
// copy, the window's tile list and the labels.
class TestDialogRiempimentiTassello : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void importLeavesTheDrawingAlone_data();
    void importLeavesTheDrawingAlone();
    void nothingToImportChangesNothing();
    void zoomInTwiceDoublesTheScale();
    void typedNumbers_data();
    void typedNumbers();
    void selectingAnEntryShowsItsNumbers();
    void pictureStaysWithinItsCap_data();
    void pictureStaysWithinItsCap();
    void savedTileReadsBackEqual();
    void refusedFilesAddNothing_data();
    void refusedFilesAddNothing();
    void unwritableFileIsReported();
    void exportAddsOneObjectToTheFloor();

private:
    // A dialog on the tile page.
    void apri(DialogRiempimenti& d);
    // The two segments (0, 0)-(100, 0) and (0, 0)-(0, 50), selected.
    void dueSegmenti();
    // A tile file holding a tile with offset 7 and scale 1.5.
    QString fileTassello();
    // Formats with the window's current length formatter, so the expected label text follows the
    // unit and decimals set at the moment of the call.
    QString length(double cm) const { return m_w->FormatLunghezza()->formatReal(cm); }

    FloorFixture m_fixture{true};
    // Borrowed from m_fixture, which is declared first and so outlives it.
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Filled by dueSegmenti for the current test and emptied by init. The floor is the parent of
    // the segments, so nothing is deleted through this list.
    QList<CTipoSegRec*> m_segments;
    // The tile list the window started with. The tests clear and fill the window's own list, and
    // cleanupTestCase puts this one back.
    QVector<CTipoTasselloFill*> m_tiles;
};

void TestDialogRiempimentiTassello::initTestCase()
{
    m_w = m_fixture.window();
    // Has to be saved here: Qt Test runs init before each test, and init empties the list.
    m_tiles = m_w->tasselloFill;
    QVERIFY(showQuietWindow(*m_w));
}

void TestDialogRiempimentiTassello::cleanupTestCase()
{
    m_w->tasselloFill = m_tiles;
}

void TestDialogRiempimentiTassello::init()
{
    m_floor = m_fixture.begin();
    // Elements take a selection made in code.
    m_w->selezionaTutto = true;
    // The vector holds plain pointers, so clearing it forgets the entries without destroying them.
    m_w->tasselloFill.clear();
    // The import and export tests check this flag afterwards, so it must start out false.
    m_w->setModificato(false);
    m_segments.clear();
    // Values are checked as centimetres. typedNumbers may switch to metres, so the unit is set
    // both here and in cleanup.
    m_w->impostaUnitaMisura(MyFormatter::kcentimetri, 2, MyFormatter::kcentimetri, 2);
}

void TestDialogRiempimentiTassello::cleanup()
{
    m_w->selezionaTutto = false;
    m_w->impostaUnitaMisura(MyFormatter::kcentimetri, 2, MyFormatter::kcentimetri, 2);
    m_fixture.end();
}

// Reaches the page by a real click on its tab. A QVERIFY that fails in here returns only from this
// helper: the failure is recorded, but the calling test carries on.
void TestDialogRiempimentiTassello::apri(DialogRiempimenti& d)
{
    d.show();
    QTabBar* bar = child<QTabWidget>(d, "tabWidget")->tabBar();
    // tabRect is in the tab bar's own coordinates, so the click must go to the bar and not to the
    // tab widget.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kPaginaTassello).center());
    QVERIFY(child<QWidget>(d, "tassello")->isEnabled());
}

// Together the two segments span 100 by 50, which is the size later tests expect of the imported
// tile.
void TestDialogRiempimentiTassello::dueSegmenti()
{
    for (const QLineF& line : {QLineF(0, 0, 100, 0), QLineF(0, 0, 0, 50)}) {
        auto* seg = new CTipoSegRec(line, m_floor, m_w);
        // Qt ignores setSelected on an item that is not selectable, so this call has to come
        // first.
        seg->setSelectableMovable();
        seg->setSelected(true);
        m_segments.append(seg);
    }
    // Also fails if something else is already selected, which would end up in the tile as well.
    QCOMPARE(m_w->scene()->selectedItems().size(), 2);
}

void TestDialogRiempimentiTassello::importLeavesTheDrawingAlone_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("selection") << "importaSelezione";
    // A deleted element is hidden: it stays out of the tile.
    QTest::newRow("active floor") << "importapianoattivo";
}

void TestDialogRiempimentiTassello::importLeavesTheDrawingAlone()
{
    QFETCH(QString, button);
    dueSegmenti();
    // Far larger than the two segments, so taking it in by mistake would show twice: three
    // segments instead of two, and a box of about 500 by 500 instead of 100 by 50.
    auto* deleted = new CTipoSegRec(QLineF(0, 0, 500, 500), m_floor, m_w);
    deleted->setVisible(false);
    const QList<QGraphicsItem*> before = figli(m_floor);
    const int steps = m_w->getUndoStack()->count();
    const QPointF ends[2] = {m_segments.at(0)->line().p2(), m_segments.at(1)->line().p2()};

    DialogRiempimenti d(m_w);
    apri(d);
    child<QLineEdit>(d, "nomeTassello")->setText(QStringLiteral("mio"));
    click(d, button.toLatin1().constData());

    // The import must work on copies: the floor keeps the same objects with the same ends, no undo
    // step is added and the plan is not marked as modified. Only the selection is dropped.
    QCOMPARE(figli(m_floor), before);
    QCOMPARE(m_segments.at(0)->line().p2(), ends[0]);
    QCOMPARE(m_segments.at(1)->line().p2(), ends[1]);
    QCOMPARE(m_w->getUndoStack()->count(), steps);
    QVERIFY(!m_w->modificato());
    QVERIFY(m_w->scene()->selectedItems().isEmpty());
    CTipoTasselloFill* tile = lavoro(d);
    CTipoObjRec* object = disegno(tile);
    QVERIFY(object);
    // The tile's drawing lives outside any scene and has no parent, so it cannot appear on the
    // plan.
    QVERIFY(!object->scene());
    QVERIFY(!object->parentItem());
    QCOMPARE(object->pos(), QPointF(0, 0));
    QCOMPARE(segmenti(object), 2);
    // Scale and deformation are still 1 after an import, so the label shows the plain size of the
    // box.
    QCOMPARE(label(d, "dimensionetassellox"), length(object->boundingRect().width()));
    QCOMPARE(label(d, "dimensionetasselloy"), length(object->boundingRect().height()));
    // The margin of 2 accepts a box slightly different from the bare 100 by 50 geometry.
    QVERIFY(qAbs(object->boundingRect().width() - 100) < 2);
    QVERIFY(qAbs(object->boundingRect().height() - 50) < 2);
    QCOMPARE(child<QLineEdit>(d, "nomeTassello")->text(), QStringLiteral("mio"));
    QVERIFY(!tile->image.isNull());
    QCOMPARE(tile->fillBrush().textureImage(), tile->image);
    QCOMPARE(child<QLineEdit>(d, "coeffscala")->text(), m_w->FormatCoefficienti()->formatReal(1));
}

void TestDialogRiempimentiTassello::nothingToImportChangesNothing()
{
    // The floor is not empty, but its one element is hidden and unselected, so both import buttons
    // find nothing to take.
    auto* hidden = new CTipoSegRec(QLineF(0, 0, 10, 0), m_floor, m_w);
    hidden->setVisible(false);
    DialogRiempimenti d(m_w);
    apri(d);
    // Compared by address below: the working copy must not even be replaced by an empty one.
    const CTipoTasselloFill* before = lavoro(d);
    MessageRecord record;
    click(d, "importaSelezione");
    click(d, "importapianoattivo");
    // Without a drawing the other buttons have nothing to work on.
    click(d, "zoompiutassello");
    click(d, "aggiungiTassello");
    click(d, "esportapianoattivo");
    QCOMPARE(lavoro(d), before);
    QVERIFY(!disegno(lavoro(d)));
    QVERIFY(m_w->tasselloFill.isEmpty());
    // Only the hidden segment is left, so the export button put nothing on the floor.
    QCOMPARE(figli(m_floor).size(), 1);
    QCOMPARE(label(d, "dimensionetassellox"), QStringLiteral("xxx"));
    QVERIFY(record.messages.isEmpty());
}

// Each click multiplies the scale by the square root of 2: 1, then about 1.414, then 2. Zooming
// out once returns to about 1.414. The comparison is fuzzy because the product of two rounded
// roots need not be exactly 2.
void TestDialogRiempimentiTassello::zoomInTwiceDoublesTheScale()
{
    dueSegmenti();
    DialogRiempimenti d(m_w);
    apri(d);
    click(d, "importaSelezione");
    // Taken before zooming. The labels are then expected to be twice this box, about 200 by 100.
    const QRectF box = disegno(lavoro(d))->boundingRect();
    const QSize natural = lavoro(d)->image.size();
    click(d, "zoompiutassello");
    click(d, "zoompiutassello");
    QVERIFY(qFuzzyCompare(lavoro(d)->coeffScala, 2.0));
    QCOMPARE(child<QLineEdit>(d, "coeffscala")->text(), m_w->FormatCoefficienti()->formatReal(2));
    QCOMPARE(label(d, "dimensionetassellox"), length(2 * box.width()));
    QCOMPARE(label(d, "dimensionetasselloy"), length(2 * box.height()));
    // The picture is rendered again at the new scale.
    QVERIFY(qAbs(lavoro(d)->image.width() - 2 * natural.width()) <= 2);
    click(d, "zoommenotassello");
    QVERIFY(qFuzzyCompare(lavoro(d)->coeffScala, std::sqrt(2.0)));
}

void TestDialogRiempimentiTassello::typedNumbers_data()
{
    QTest::addColumn<bool>("metres");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("member"); // 0..6: offsetIniX .. coeffScala
    QTest::addColumn<double>("expected");
    // A coefficient is a pure number, so 2 stays 2 even with metres set. The offset in the next
    // row is a length, so 2 m must be stored as 200 cm.
    QTest::newRow("coefficient in metres stays") << true << "coeffdefx"
                                                 << "2" << 4 << 2.0;
    QTest::newRow("offset in metres is cm") << true << "offsetinizialex"
                                            << "2" << 0 << 200.0;
    // The field evaluates arithmetic: 2*0.5+3 is 1+3, stored as 4.
    QTest::newRow("tile offset Y arithmetic") << false << "offsettasselloy"
                                              << "2*0.5+3" << 3 << 4.0;
    QTest::newRow("initial offset Y") << false << "offsetinizialey"
                                      << "-5" << 1 << -5.0;
    QTest::newRow("tile offset X") << false << "offsettassellox"
                                   << "12" << 2 << 12.0;
    QTest::newRow("deformation Y") << false << "coeffdefy"
                                   << "0.5" << 5 << 0.5;
    // A negative scale is taken as typed, so adding a lower bound to this field would break this
    // row.
    QTest::newRow("scale, no range") << false << "coeffscala"
                                     << "-3" << 6 << -3.0;
    // Not a number: ignored without a word.
    QTest::newRow("text ignored") << false << "coeffdefx"
                                  << "abc" << 4 << 1.0;
}

void TestDialogRiempimentiTassello::typedNumbers()
{
    QFETCH(bool, metres);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, member);
    QFETCH(double, expected);
    // Set before the dialog is built and before anything is typed, so the dialog only ever sees
    // the one unit.
    if (metres)
        m_w->impostaUnitaMisura(MyFormatter::kmetri, 2, MyFormatter::kmetri, 2);
    dueSegmenti();
    DialogRiempimenti d(m_w);
    apri(d);
    click(d, "importaSelezione");
    MessageRecord record;
    type(d, field.toLatin1().constData(), text);
    // Adding the tile lets the checks below read the numbers from the stored entry and not just
    // from the working copy.
    click(d, "aggiungiTassello");
    QCOMPARE(m_w->tasselloFill.size(), 1);
    const CTipoTasselloFill* entry = m_w->tasselloFill.first();
    // The order must match the member column: 0 to 3 are the offsets, 4 and 5 the deformations, 6
    // the scale.
    const double values[] = {entry->offsetIniX,      entry->offsetIniY, entry->offsetTasselloX,
                             entry->offsetTasselloY, entry->coeffDefX,  entry->coeffDefY,
                             entry->coeffScala};
    QCOMPARE(values[member], expected);
    // The other six numbers must keep their defaults, 0 for offsets and 1 for coefficients. This
    // catches a field that writes to the wrong member or to two at once.
    for (int i = 0; i < 7; ++i) {
        if (i != member)
            QCOMPARE(values[i], i >= 4 ? 1.0 : 0.0);
    }
    QVERIFY(record.messages.isEmpty());
    // The entry shares the tile's drawing.
    QCOMPARE(entry->oggetto, lavoro(d)->oggetto);
}

void TestDialogRiempimentiTassello::selectingAnEntryShowsItsNumbers()
{
    dueSegmenti();
    CTipoObjRec* object = nullptr;
    {
        // This dialog is destroyed at the end of the block while object is used further down, so
        // the drawing must outlive the dialog that imported it.
        DialogRiempimenti first(m_w);
        apri(first);
        click(first, "importaSelezione");
        object = disegno(lavoro(first));
        click(first, "aggiungiTassello");
    }
    // A second entry on the same drawing but with its own numbers, so what the page shows after
    // the step can only come from this entry.
    auto* entry = new CTipoTasselloFill(m_w, &CTipoObjRec::nuovoTassello);
    entry->setNomeFill(QStringLiteral("largo"));
    entry->oggetto = object;
    entry->coeffDefX = 2;
    entry->coeffScala = 1.5;
    entry->angolo = 30.5;
    m_w->tasselloFill.append(entry);

    DialogRiempimenti d(m_w);
    apri(d);
    auto* combo = child<QComboBox>(d, "comboBoxTassello");
    QCOMPARE(combo->count(), 2);
    combo->setFocus();
    comboStep(combo, true);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(child<QLineEdit>(d, "nomeTassello")->text(), QStringLiteral("largo"));
    // Width is box times deformation times scale, 2 * 1.5 = 3. The Y deformation is still 1, so
    // the height grows by 1.5 only.
    QCOMPARE(label(d, "dimensionetassellox"), length(3 * object->boundingRect().width()));
    QCOMPARE(label(d, "dimensionetasselloy"), length(1.5 * object->boundingRect().height()));
    QCOMPARE(child<QLineEdit>(d, "angolotassello")->text(), m_w->FormatAngle()->formatReal(30.5));
    QVERIFY(child<QLineEdit>(d, "angolotassello")->text().startsWith(QStringLiteral("30.5")));
    // A dial holds whole numbers, so 30.5 shows as 30. Setting the dial must not write 30 back
    // into the working copy, which the next check covers.
    QCOMPARE(child<QDial>(d, "dialAngolotassello")->value(), 30);
    QCOMPARE(lavoro(d)->angolo, 30.5);
    // "Modifica" with a new name keeps the angle the dial could not show.
    type(d, "nomeTassello", QStringLiteral("rinominato"));
    click(d, "modificaTassello");
    QCOMPARE(entry->nomeFill(), QStringLiteral("rinominato"));
    QCOMPARE(combo->itemText(1), QStringLiteral("rinominato"));
    QCOMPARE(entry->angolo, 30.5);
    // The change is made in the existing entry, which keeps its drawing.
    QCOMPARE(entry->oggetto, object);
    // The dial turns the tile to whole degrees.
    child<QDial>(d, "dialAngolotassello")->setValue(45);
    QCOMPARE(lavoro(d)->angolo, 45.0);
    QCOMPARE(child<QLineEdit>(d, "angolotassello")->text(), m_w->FormatAngle()->formatReal(45));
    // " - " takes the entry out of the list without destroying it.
    QPointer<CTipoTasselloFill> kept(entry);
    click(d, "cancellaTassello");
    QCOMPARE(m_w->tasselloFill.size(), 1);
    QVERIFY(kept);
    QCOMPARE(combo->count(), 1);
}

void TestDialogRiempimentiTassello::pictureStaysWithinItsCap_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("reported");
    // At this scale the 100 by 50 drawing would measure 1000000 by 500000, far beyond the 4096
    // pixels allowed per side.
    QTest::newRow("ten thousand times") << 1e4 << false;
    QTest::newRow("the formatter's largest") << 1e90 << false;
    // An infinite scale gives no size that could be reduced to fit, so this is the one row that
    // expects a message.
    QTest::newRow("infinite, from an old file") << qInf() << true;
}

void TestDialogRiempimentiTassello::pictureStaysWithinItsCap()
{
    QFETCH(double, scale);
    QFETCH(bool, reported);
    dueSegmenti();
    CTipoObjRec* object = nullptr;
    {
        DialogRiempimenti first(m_w);
        apri(first);
        click(first, "importaSelezione");
        object = disegno(lavoro(first));
        click(first, "aggiungiTassello");
    }
    auto* entry = new CTipoTasselloFill(m_w, &CTipoObjRec::nuovoTassello);
    entry->oggetto = object;
    entry->coeffScala = scale;
    // A small plain picture that cannot be confused with a rendered one. It has to be filled
    // because a new QImage holds undefined pixels.
    entry->image = QImage(8, 8, QImage::Format_ARGB32);
    entry->image.fill(Qt::red);
    m_w->tasselloFill.append(entry);
    DialogRiempimenti d(m_w);
    apri(d);
    auto* combo = child<QComboBox>(d, "comboBoxTassello");
    combo->setFocus();
    // Created before the step, since choosing the entry is what renders the picture and may bring
    // up the message.
    MessageRecord record;
    comboStep(combo, true);
    QCOMPARE(combo->currentIndex(), 1);
    const QImage picture = lavoro(d)->image;
    QVERIFY(!picture.isNull());
    QVERIFY2(picture.width() <= 4096 && picture.height() <= 4096,
             qPrintable(QStringLiteral("%1 x %2").arg(picture.width()).arg(picture.height())));
    QCOMPARE(record.messages.size(), reported ? 1 : 0);
    if (reported) {
        QVERIFY(record.texts().value(0).startsWith(QStringLiteral("Il tassello non può essere disegnato")));
        // What cannot be drawn again shows the picture it came with.
        QCOMPARE(picture, entry->image);
    } else {
        // Large enough to need the cap, so it was reduced to fit.
        QCOMPARE(qMax(picture.width(), picture.height()), 4096);
    }
}

// Returns an empty string on failure because QVERIFY expands to a plain return and cannot be used
// in a function with a result. The caller must check for it.
QString TestDialogRiempimentiTassello::fileTassello()
{
    dueSegmenti();
    DialogRiempimenti d(m_w);
    apri(d);
    click(d, "importaSelezione");
    type(d, "offsetinizialex", QStringLiteral("7"));
    type(d, "coeffscala", QStringLiteral("1.5"));
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/prova.tile");
    // Every row uses the same path, so the file left by the row before is removed first.
    QFile::remove(path);
    // Must exist before the click, because the file dialog opens and is answered while the click
    // is being handled.
    FileDialogAnswer answer(path);
    click(d, "salvatassello");
    if (!answer.seen() || !answer.failures().isEmpty())
        return QString();
    return path;
}

void TestDialogRiempimentiTassello::savedTileReadsBackEqual()
{
    dueSegmenti();
    DialogRiempimenti d(m_w);
    apri(d);
    click(d, "importaSelezione");
    type(d, "nomeTassello", QStringLiteral("da file"));
    type(d, "offsetinizialex", QStringLiteral("7"));
    type(d, "angolotassello", QStringLiteral("30.5"));
    type(d, "coeffdefy", QStringLiteral("2"));
    // Added before saving so that the list holds the original first and the tile read back last.
    click(d, "aggiungiTassello");
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/uguale.tile");
    QFile::remove(path);
    {
        FileDialogAnswer answer(path);
        click(d, "salvatassello");
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Importa tassello"));
        QVERIFY(answer.parented);
        QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
    }
    QVERIFY(QFile::exists(path));
    {
        Avvisi record;
        FileDialogAnswer answer(path);
        click(d, "leggitassello");
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Apri File"));
        QVERIFY(!answer.parented);
        QVERIFY2(record.testi.isEmpty(), qPrintable(record.testi.join('\n')));
    }
    QCOMPARE(m_w->tasselloFill.size(), 2);
    CTipoTasselloFill* saved = m_w->tasselloFill.first();
    CTipoTasselloFill* read = m_w->tasselloFill.last();
    QVERIFY(read != saved);
    // The tile read back has a drawing of its own, whereas entries added from the page share
    // theirs.
    QVERIFY(read->oggetto && read->oggetto != saved->oggetto);
    QVERIFY(read->equals(*saved));
    QCOMPARE(read->nomeFill(), QStringLiteral("da file"));
    QCOMPARE(read->angolo, 30.5);
    QCOMPARE(read->oggetto->riquadroTassello(), saved->oggetto->riquadroTassello());
    QVERIFY(!disegno(read)->scene());
    // The file version belongs to the whole window, so reading a tile must leave it at the current
    // document series.
    QCOMPARE(m_w->fileVersion(), int(serieDocumento));
    QCOMPARE(child<QComboBox>(d, "comboBoxTassello")->count(), 2);
}

void TestDialogRiempimentiTassello::refusedFilesAddNothing_data()
{
    QTest::addColumn<int>("damage");
    // The numbers select the case in the switch of refusedFilesAddNothing, where 3 is handled by
    // default.
    QTest::newRow("cut at the end") << 0;
    QTest::newRow("a foreign file") << 1;
    QTest::newRow("something after the tile") << 2;
    QTest::newRow("an infinite scale") << 3;
}

void TestDialogRiempimentiTassello::refusedFilesAddNothing()
{
    QFETCH(int, damage);
    const QString path = fileTassello();
    QVERIFY(!path.isEmpty());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    switch (damage) {
    case 0: bytes.chop(40); break;
    case 1: bytes = QByteArray("PK\x03\x04 not a tile at all, a zip perhaps", 40); break;
    // The tile itself is still complete here, so the reader can refuse the file only by noticing
    // that data is left over after it.
    case 2: bytes.append(QByteArray(12, '\0')); break;
    default: {
        // The record's doubles follow the drawing: find the scale 1.5 after 7.
        QByteArray seven;
        {
            // QDataStream writes a double as eight bytes, so this yields the byte pattern that the
            // typed offset of 7 has in the file.
            QDataStream out(&seven, QIODevice::WriteOnly);
            out << 7.0;
        }
        // The last match is wanted, because the same bytes might also occur in the drawing that
        // comes before the numbers.
        const int at = bytes.lastIndexOf(seven);
        QVERIFY(at > 0);
        QByteArray infinite;
        {
            QDataStream out(&infinite, QIODevice::WriteOnly);
            out << qInf();
        }
        // The scale is six doubles after the initial X offset, so its eight bytes start 48 bytes
        // further on.
        bytes.replace(at + 6 * 8, 8, infinite);
        break;
    }
    }
    // Emptying the file also moves the position back to the start. Without it the new bytes would
    // be written after the old ones.
    QVERIFY(file.resize(0));
    file.write(bytes);
    file.close();

    m_w->tasselloFill.clear();
    DialogRiempimenti d(m_w);
    apri(d);
    // Counts the fills owned directly by the window, so a half-read tile left behind is noticed
    // even if it never reached the list. Counting after the dialog is open keeps any fills made on
    // opening out of the difference.
    const int fills = m_w->findChildren<CTipoFill*>(QString(), Qt::FindDirectChildrenOnly).size();
    QStringList texts;
    {
        Avvisi record;
        FileDialogAnswer answer(path);
        click(d, "leggitassello");
        QVERIFY(answer.seen());
        // Copied out because record ends with this block.
        texts = record.testi;
    }
    QVERIFY(m_w->tasselloFill.isEmpty());
    QCOMPARE(m_w->findChildren<CTipoFill*>(QString(), Qt::FindDirectChildrenOnly).size(), fills);
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts.value(0).startsWith(QStringLiteral("Il file "))
                 && texts.value(0).contains("nessun tassello"),
             qPrintable(texts.join('\n')));
    // A refused file must not leave its own version set in the window either.
    QCOMPARE(m_w->fileVersion(), int(serieDocumento));
}

void TestDialogRiempimentiTassello::unwritableFileIsReported()
{
    dueSegmenti();
    DialogRiempimenti d(m_w);
    apri(d);
    click(d, "importaSelezione");
    // A file where the folder should be: nothing can be written there.
    const QString blocker = TestEnvironment::current()->root() + QStringLiteral("/bloccato");
    // An ordinary file takes the name, so a path below it cannot be opened whatever rights the
    // user has.
    QFile block(blocker);
    QVERIFY(block.open(QIODevice::WriteOnly));
    block.close();
    QString error;
    // Called directly, without the dialog, to check that failure gives both false and a text.
    QVERIFY(!FileTassello::salva(*m_w, *lavoro(d), blocker + QStringLiteral("/x.tile"), &error));
    QVERIFY(!error.isEmpty());
    // Through the button, into a folder nobody may create files in.
    const QString path = QStringLiteral("/proc/h73b_prova.tile");
    Avvisi record;
    {
        FileDialogAnswer answer(path);
        click(d, "salvatassello");
        QVERIFY(answer.seen());
        // The file dialog itself went well, so the one message below comes from the saving.
        QVERIFY(answer.failures().isEmpty());
    }
    QVERIFY(!QFile::exists(path));
    QCOMPARE(record.testi.size(), 1);
    QVERIFY2(record.testi.value(0).startsWith(QStringLiteral("Tassello non salvato.")),
             qPrintable(record.testi.join('\n')));
}

void TestDialogRiempimentiTassello::exportAddsOneObjectToTheFloor()
{
    dueSegmenti();
    const QList<QGraphicsItem*> before = figli(m_floor);
    const int steps = m_w->getUndoStack()->count();
    // The object is expected around the origin, which has to be in view for the pictures to show a
    // difference.
    m_w->view()->centerOn(QPointF(0, 0));
    settlePaint();
    QWidget* viewport = m_w->view()->viewport();
    const QImage plan = freshPixels(viewport);
    QSize picture;
    CTipoObjRec* tileObject = nullptr;
    // The menu action returns only after the dialog has closed, so the clicks must run in this
    // callback and the watch must exist before the trigger. A QVERIFY in here leaves just the
    // callback.
    ModalWatch watch(DialogRiempimenti::staticMetaObject, [&](QDialog* dialog) {
        auto& d = *static_cast<DialogRiempimenti*>(dialog);
        QTabBar* bar = child<QTabWidget>(d, "tabWidget")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(kPaginaTassello).center());
        click(d, "importaSelezione");
        QVERIFY(!m_w->modificato());
        tileObject = disegno(lavoro(d));
        // Compared after the export to show that the tile gave away a copy and none of its own
        // parts.
        const int parts = tileObject->partiTassello();
        picture = lavoro(d)->image.size();
        click(d, "esportapianoattivo");
        // The tile keeps its drawing and its picture.
        QCOMPARE(disegno(lavoro(d)), tileObject);
        QCOMPARE(tileObject->partiTassello(), parts);
        QCOMPARE(segmenti(tileObject), 2);
        QCOMPARE(lavoro(d)->image.size(), picture);
        clickOk(d);
    });
    m_w->ui->actionRiempimenti->trigger();
    QCOMPARE(watch.shown(), 1);
    QVERIFY(watch.failures().isEmpty());

    const QList<QGraphicsItem*> after = figli(m_floor);
    // One grouped object is added, not the two loose segments.
    QCOMPARE(after.size(), before.size() + 1);
    // Stays null if the new element is not a CTipoObjRec, which the check after the loop reports.
    CTipoObjRec* placed = nullptr;
    for (QGraphicsItem* item : after) {
        if (!before.contains(item))
            placed = qgraphicsitem_cast<CTipoObjRec*>(item);
    }
    QVERIFY(placed);
    QVERIFY(placed != tileObject);
    QCOMPARE(placed->scene(), m_w->scene());
    QCOMPARE(segmenti(placed), 2);
    // Centred on the origin, as the tile holds it.
    QVERIFY(placed->sceneBoundingRect().contains(QPointF(0, 0)));
    QVERIFY(m_w->modificato());
    // The export marks the plan as modified but adds no undo step.
    QCOMPARE(m_w->getUndoStack()->count(), steps);
    for (QGraphicsItem* item : before)
        QVERIFY(after.contains(item));
    // The plan shows the new object where the tile's drawing lies.
    settlePaint();
    // The view must differ from the earlier picture and also match a newly taken one, so no area
    // is left showing old content.
    const QImage shown = shownPixels(viewport);
    QVERIFY(shown != plan);
    QCOMPARE(shown, freshPixels(viewport));
}

VELTOCAD_TEST_MAIN(TestDialogRiempimentiTassello)
#include "tst_dialogriempimenti_tassello.moc"
