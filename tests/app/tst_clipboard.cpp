/*
 * Drives copy, cut and paste through real MainWindow objects and the system clipboard, then checks
 * what reaches the receiving floor. A typical test builds elements in window a, selects them with
 * seleziona(), triggers a copy action, triggers paste in window b and reads the floor back with
 * elementiDi(). The clipboard is shared by the whole process, so each test fills it before
 * pasting. The same record can also be made by CSerialize::copiaAppunti and put there by
 * mettiRecord(), which is how damaged and empty records get in. Undo counts, style tables and
 * messages are taken before a paste and compared afterwards.
 */
#include <QAction>
#include <QClipboard>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QUndoStack>

#include <cmath>
#include <limits>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/razedpointcloud.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "planscreen.h"
#include "scenemouse.h"
#include "scene/scene.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testwall.h"
#include "scene/graphicsview.h"
#include "ui_mainwindow.h"

namespace {

QString mime()
{
    return CSerialize::mimeAppunti();
}

// Asks the clipboard anew on each call. The object belongs to the clipboard and is replaced by the
// next copy, so don't keep the pointer across one.
const QMimeData* appunti()
{
    return QGuiApplication::clipboard()->mimeData();
}

void mettiRecord(const QByteArray& bytes)
{
    // setMimeData() takes ownership, so nothing is deleted here. The record is the sole format
    // offered: no image or text stands beside it for paste to turn to.
    auto* data = new QMimeData;
    data->setData(mime(), bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

// Looks at direct children only, so an element inside an imported drawing isn't found from the
// floor; pass the drawing's own layer for that.
template <typename T>
QList<T*> elementiDi(CTipoLucRec* floor)
{
    QList<T*> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* element = qgraphicsitem_cast<T*>(child);
        // Cut and undo leave the object under the floor with its deleted mark set, so counting
        // children without this check would count removed elements too.
        if (element && !element->deleted())
            out.append(element);
    }
    return out;
}

// Appends without looking for an equal name, so a test can set up clashes on purpose. The new
// material is last in the list, and numMateriali is kept equal to the list's size.
CTipoMateriale* materiale(MainWindow& w, const QString& name, QColor colour)
{
    auto* m = new CTipoMateriale(w.oggetto());
    m->nomeMateriale = name;
    m->coloreMatRGB = colour;
    // Opaque, as a material read back is.
    m->coloreTrasparenzaRGB = Qt::white;
    w.materiale.append(m);
    w.numMateriali = w.materiale.size();
    return m;
}

// Returns the index of the new entry, which is what setPenSpessore() takes and spessore() on a
// segment gives back.
int spessore(MainWindow& w, const QString& name, int pixels, double real)
{
    auto* t = new CSpessoreLinee(&w);
    t->setNome(name);
    t->setSpesorePixel(pixels);
    t->setHPGL2Spess(real);
    w.m_listSpessorePenne.append(t);
    return w.m_listSpessorePenne.size() - 1;
}

// Replaces the selection through the scene, as a user's choice would, then lets the window take
// note of it. Call it after the elements are finished and before triggering an action.
void seleziona(MainWindow& w, const QList<QGraphicsItem*>& items)
{
    w.scene()->clearSelection();
    // Whatever tool is chosen.
    w.selezionaTutto = true;
    for (QGraphicsItem* item : items) {
        // The flag has to come first: Qt ignores setSelected(true) on an item that isn't
        // selectable.
        item->setFlag(QGraphicsItem::ItemIsSelectable, true);
        item->setSelected(true);
    }
    // Lowered before verificaSelezione(), so the override holds only while the items are being
    // selected.
    w.selezionaTutto = false;
    w.verificaSelezione(true, false);
}

// The record an element writes of itself, outside any piece.
QByteArray record(CTipiElementi* element)
{
    // Each call uses a new stream with the same default settings, so two results can be compared
    // byte by byte.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    element->serialize(out);
    return bytes;
}

// Walks depth first, each item before its own children; the item passed in is not in the result.
QList<QGraphicsItem*> discendenti(QGraphicsItem* item)
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* child : item->childItems())
        out << child << discendenti(child);
    return out;
}

// The records of what a layer holds, in no particular order and at one
// level: new elements go above what a floor holds.
QList<QByteArray> recordDi(CTipoLucRec* layer)
{
    QList<QByteArray> out;
    // This changes the layer passed in, and the items stay at height 0 afterwards. Both layers of
    // a comparison go through it, so a different stacking can't make their records differ.
    for (QGraphicsItem* item : discendenti(layer))
        item->setZValue(0);
    // Children that aren't elements, such as grips, have no record and are passed over.
    for (QGraphicsItem* child : layer->childItems())
        if (auto* element = dynamic_cast<CTipiElementi*>(child))
            out.append(record(element));
    // Sorting makes the result independent of the order of the children, while equal records are
    // still kept as many times as they occur.
    std::sort(out.begin(), out.end());
    return out;
}

// Pixels of two pictures of the view that differ beyond antialiasing's noise.
int pixelDiversi(const QImage& a, const QImage& b)
{
    // Pictures of different size give -1, which fails both kinds of check made on the result:
    // equal to 0 and greater than 50.
    if (a.size() != b.size())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            // Adds 1 when the largest difference among red, green and blue is over 8. Red 200
            // against 208 isn't counted, 200 against 209 is. Alpha isn't looked at.
            n += std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                           std::abs(qBlue(p) - qBlue(q))})
                 > 8;
        }
    return n;
}

// Absolute distance, for places that went through transforms and may differ in the last digits.
bool vicino(QPointF a, QPointF b)
{
    return QLineF(a, b).length() < 1e-6;
}

// Compares the six affine entries one by one with an absolute tolerance. Translation is among
// them, so a shifted element counts as different.
bool trasformateUguali(const QTransform& a, const QTransform& b)
{
    const double x[] = {a.m11(), a.m12(), a.m21(), a.m22(), a.dx(), a.dy()};
    const double y[] = {b.m11(), b.m12(), b.m21(), b.m22(), b.dx(), b.dy()};
    for (int i = 0; i < 6; ++i)
        if (std::abs(x[i] - y[i]) > 1e-9)
            return false;
    return true;
}

// A file that can't be opened reads as an empty array, without a message.
QByteArray bytesDi(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The side files beside a saved document, by content.
QList<QByteArray> fileLaterali(const QString& folder)
{
    // Names are left out of the result and the contents sorted, so two folders match even if their
    // files are named or listed differently.
    QList<QByteArray> out;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.cldc")}))
        out.append(bytesDi(dir.filePath(name)));
    std::sort(out.begin(), out.end());
    return out;
}

CTipoCloudRec* nuvola(MainWindow& w, CTipoLucRec* floor)
{
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(&w);
    // Coordinates go in threes, so the first part has 9 / 3 = 3 points and the second 6 / 3 = 2,
    // five in all. Two parts of unequal size let a lost, doubled or merged part show.
    const QVector<std::vector<float>> parts = {{0, 0, 0, 10, 0, 10, 20, 5, 3}, {3, 3, 3, 40, 1, 7}};
    for (const std::vector<float>& points : parts) {
        auto* part = new RAzEDPointcloud(&w);
        // One colour per point: the colour vector's length is derived from the coordinates and has
        // to follow them if they change.
        part->setPunti(points, std::vector<quint32>(points.size() / 3, 0xff336699u));
        cloud->aggiungiParte(part);
    }
    // Called once, after both parts are in, so it works on the complete set of points.
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

} // namespace

// Copy, cut and paste between two windows through the system clipboard.
class TestClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared. Where a slot with the same name plus _data
    // exists, it is called first and the test then runs once for each row it made.
    void wallWithOpeningsArrivesSelected();
    void pasteShowsOnThePlan();
    void pastedElementsComeFinished_data();
    void pastedElementsComeFinished();
    void stylesMergeOnce();
    void copyDrawingPutsNoImage();
    void copySaysWhatItCopied_data();
    void copySaysWhatItCopied();
    void textOnlyClipboardAddsNothing();
    void cutIsOneStep();
    void loneOpeningKeepsItsMaterial();
    void picturesDrawingsAndCloudsComeBackEqual();
    void elementOfDrawingKeepsItsPlace();
    void plainImageBecomesPicture_data();
    void plainImageBecomesPicture();
    void copyImageIsCapped();
    void damagedRecordAddsNothing_data();
    void damagedRecordAddsNothing();
};

// Wall and openings are all selected, though the openings also belong to the wall. They must
// arrive once, inside the pasted wall, and at the same scene positions.
void TestClipboard::wallWithOpeningsArrivesSelected()
{
    MainWindow a;
    CTipoMurRec* wall = addTestWall(a.currentLayer(), &a, QLineF(100, 50, 500, 50));
    CTipoAperturaRec* door = wall->addOpeningNew(40, 90, a.defaultOpening());
    CTipoAperturaRec* window = wall->addOpeningNew(220, 120, a.defaultOpening());
    seleziona(a, {wall, door, window});
    a.ui->actionCopia->trigger();
    QVERIFY(appunti()->hasFormat(mime()));
    // The plain copy offers a picture beside the record; copyDrawingPutsNoImage() checks the
    // action that leaves it out.
    QVERIFY(appunti()->hasImage());

    MainWindow b;
    CTipoLucRec* floor = b.currentLayer();
    const int steps = b.getUndoStack()->count();
    b.ui->actionIncolla->trigger();
    const QList<CTipoMurRec*> walls = elementiDi<CTipoMurRec>(floor);
    QCOMPARE(walls.size(), 1);
    CTipoMurRec* pasted = walls.first();
    QVERIFY(pasted->isSelected());
    QVERIFY(b.m_list_currentSelection.contains(static_cast<CTipiElementi*>(pasted)));
    QVERIFY(vicino(pasted->getP1Scene(), wall->getP1Scene()));
    const QVector<CTipoAperturaRec*> openings = pasted->getListOpening();
    // Exactly two: an opening that travelled both with its wall and as a selected item of its own
    // would make more.
    QCOMPARE(openings.size(), 2);
    QVERIFY(vicino(openings.at(0)->scenePos(), door->scenePos()));
    QVERIFY(vicino(openings.at(1)->scenePos(), window->scenePos()));
    QCOMPARE(openings.at(1)->larghezza(), 120.0);
    QVERIFY(b.isWindowModified());

    // One step each; undo takes the second paste back whole.
    b.ui->actionIncolla->trigger();
    QCOMPARE(elementiDi<CTipoMurRec>(floor).size(), 2);
    // The count was taken before the first paste, so two pastes with their walls, openings and
    // selection changes may add two steps and no more.
    QCOMPARE(b.getUndoStack()->count(), steps + 2);
    QCOMPARE(b.getUndoStack()->undoText(), QStringLiteral("Incolla"));
    b.getUndoStack()->undo();
    QCOMPARE(elementiDi<CTipoMurRec>(floor).size(), 1);
    // The same object, not just an equal one: undo removes the second wall and leaves the first
    // paste untouched.
    QCOMPARE(elementiDi<CTipoMurRec>(floor).first(), pasted);
}

void TestClipboard::pastedElementsComeFinished_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a segment with end markers") << "segment";
    QTest::newRow("a text") << "text";
    QTest::newRow("an opening into its wall") << "opening";
}

// What each kind needs once pasted: a segment's end markers at its ends, a
// text no editing under way, an opening its grips.
void TestClipboard::pastedElementsComeFinished()
{
    QFETCH(QString, kind);
    MainWindow a;
    MainWindow b;
    CTipoLucRec* floor = b.currentLayer();
    QGraphicsItem* source = nullptr;
    if (kind == QLatin1String("segment")) {
        auto* seg = new CTipoSegRec(QLineF(350, 330, 450, 390), a.currentLayer(), &a);
        seg->setTerminatore1(freccie);
        seg->setTerminatore2(cerchio);
        // Called after both end types are set. The markers are child items of the segment, and the
        // paste has to make them again for the new one.
        seg->addMarkers();
        source = seg;
    } else if (kind == QLatin1String("text")) {
        auto* text = new CTipoTxtRec(a.currentLayer(), &a);
        text->setPlainText(QStringLiteral("Soggiorno"));
        text->setPos(200, 150);
        source = text;
    } else {
        CTipoMurRec* wall = addTestWall(a.currentLayer(), &a, QLineF(0, 0, 400, 0));
        source = wall->addOpeningNew(60, 90, a.defaultOpening());
        // An opening lives in a wall, so the receiving floor gets one at the same place; the
        // opening is then looked for in that wall's list.
        addTestWall(floor, &b, QLineF(0, 0, 400, 0));
    }
    seleziona(a, {source});
    a.ui->actionCopia_disegno->trigger();
    b.ui->actionIncolla->trigger();

    // Counts the RectHandle items directly under an item; other children add nothing.
    const auto grips = [](QGraphicsItem* item) {
        int count = 0;
        for (QGraphicsItem* child : item->childItems())
            count += qgraphicsitem_cast<RectHandle*>(child) != nullptr;
        return count;
    };
    if (kind == QLatin1String("segment")) {
        const QList<CTipoSegRec*> segments = elementiDi<CTipoSegRec>(floor);
        QCOMPARE(segments.size(), 1);
        CTipoSegRec* seg = segments.first();
        int markers = 0;
        for (QGraphicsItem* child : seg->childItems()) {
            auto* marker = qgraphicsitem_cast<MyMarkerGraphicItem*>(child);
            if (!marker)
                continue;
            ++markers;
            // Marker 0 sits at the first end and the other at the second. Both sides are in the
            // segment's own coordinates, since the markers are its children.
            QCOMPARE(marker->pos(), marker->index() == 0 ? seg->line().p1() : seg->line().p2());
        }
        QCOMPARE(markers, 2);
    } else if (kind == QLatin1String("text")) {
        const QList<CTipoTxtRec*> texts = elementiDi<CTipoTxtRec>(floor);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts.first()->textInteractionFlags(), Qt::NoTextInteraction);
    } else {
        const QList<CTipoMurRec*> walls = elementiDi<CTipoMurRec>(floor);
        QCOMPARE(walls.size(), 1);
        const QVector<CTipoAperturaRec*> openings = walls.first()->getListOpening();
        QCOMPARE(openings.size(), 1);
        QVERIFY(grips(openings.first()) > 0);
    }
}

// Ctrl+V on the shown window: the pasted line is painted, Ctrl+Z takes it away.
void TestClipboard::pasteShowsOnThePlan()
{
    // Unlike the tests that trigger actions, this one sends key presses, so the shortcuts
    // themselves are covered, and it compares pixels as well as elements.
    MainWindow a;
    auto* seg = new CTipoSegRec(QLineF(350, 330, 450, 390), a.currentLayer(), &a);
    seleziona(a, {seg});
    a.ui->actionCopia_disegno->trigger();

    MainWindow b;
    QVERIFY(showQuietWindow(b));
    QWidget* viewport = b.view()->viewport();
    settlePaint();
    // Taken before the paste, this is the reference twice over: the pasted line must differ from
    // it, and the view after the undo must equal it.
    const QImage empty = shownPixels(viewport);
    QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
    settlePaint();
    QCOMPARE(elementiDi<CTipoSegRec>(b.currentLayer()).size(), 1);
    const QImage pasted = shownPixels(viewport);
    // The line spans 100 by 60 units, about 117 long. More than 50 changed pixels asks for a real
    // stroke, not a stray dot.
    QVERIFY(pixelDiversi(pasted, empty) > 50);
    QCOMPARE(pixelDiversi(pasted, freshPixels(viewport)), 0);
    QTest::keyClick(&b, Qt::Key_Z, Qt::ControlModifier);
    settlePaint();
    QCOMPARE(elementiDi<CTipoSegRec>(b.currentLayer()).size(), 0);
    const QImage shown = shownPixels(viewport);
    QCOMPARE(pixelDiversi(shown, freshPixels(viewport)), 0);
    // Not one pixel may differ from the start, so undo must also clear whatever was painted around
    // the selected line.
    QCOMPARE(pixelDiversi(shownPixels(viewport), empty), 0);
}

// Covers the three outcomes for an incoming style: same name but other content is added under a
// new name, an equal entry is reused, and a second paste adds nothing.
void TestClipboard::stylesMergeOnce()
{
    MainWindow a;
    CTipoMateriale* brick = materiale(a, QStringLiteral("Mattone"), Qt::red);
    CTipoMateriale* plaster = materiale(a, QStringLiteral("Intonaco"), Qt::blue);
    CTipoMateriale* same = materiale(a, QStringLiteral("Pietra"), Qt::gray);
    CTipoMurRec* wall = addTestWall(a.currentLayer(), &a, QLineF(0, 0, 300, 0));
    wall->setMuroMat(0, brick);
    wall->setMuroMat(1, plaster);
    wall->setMuroMat(2, same);
    const int thin = spessore(a, QStringLiteral("Sottile"), 1, 0.04);
    auto* seg = new CTipoSegRec(QLineF(0, 100, 200, 100), a.currentLayer(), &a);
    seg->setPenSpessore(thin);
    seleziona(a, {wall, seg});
    a.ui->actionCopia->trigger();

    MainWindow b;
    // The same names with other colours, and one material equal in all.
    materiale(b, QStringLiteral("Mattone"), Qt::green);
    materiale(b, QStringLiteral("Intonaco"), Qt::yellow);
    CTipoMateriale* stone = materiale(b, QStringLiteral("Pietra"), Qt::gray);
    // Same name and pixel width as in the other window; only the real width differs, 0 here
    // against 0.04 there.
    const int zero = spessore(b, QStringLiteral("Sottile"), 1, 0);
    const int materials = b.materiale.size();
    const int thicknesses = b.m_listSpessorePenne.size();
    const int lineTypes = b.m_listTipoLinea.size();

    b.ui->actionIncolla->trigger();
    // Three materials arrive: Mattone and Intonaco clash by colour and are added, while Pietra is
    // equal and is not, hence plus two.
    QCOMPARE(b.materiale.size(), materials + 2);
    QCOMPARE(b.numMateriali, b.materiale.size());
    // One counter for the whole paste.
    QCOMPARE(b.materiale.at(materials)->nomeMateriale, QStringLiteral("Mattone1"));
    // The number runs on from Mattone1. A counter for each name would have given Intonaco1.
    QCOMPARE(b.materiale.at(materials + 1)->nomeMateriale, QStringLiteral("Intonaco2"));
    // A real width of 0.04 arrives as none and meets the entry of width 0.
    QCOMPARE(b.m_listSpessorePenne.size(), thicknesses);
    const QList<CTipoSegRec*> segs = elementiDi<CTipoSegRec>(b.currentLayer());
    QCOMPARE(segs.size(), 1);
    // The segment refers to its thickness by index, so the paste has to translate the copied index
    // into this window's list.
    QCOMPARE(segs.first()->spessore(), zero);
    CTipoMurRec* pasted = elementiDi<CTipoMurRec>(b.currentLayer()).value(0);
    // value(0) gives null on an empty list, so a missing wall fails here instead of crashing on
    // the lines below.
    QVERIFY(pasted);
    QCOMPARE(pasted->muroMat(0), b.materiale.at(materials));
    QCOMPARE(pasted->muroMat(2), stone);

    // A second paste finds every entry the first one added.
    b.ui->actionIncolla->trigger();
    // The record still says red Mattone, and this window has a green Mattone and a red Mattone1.
    // The match must therefore reach the renamed entry, as looking at the plain name alone would
    // add another.
    QCOMPARE(b.materiale.size(), materials + 2);
    QCOMPARE(b.m_listSpessorePenne.size(), thicknesses);
    // This count dates from before the first paste, so it shows that neither paste added a line
    // type.
    QCOMPARE(b.m_listTipoLinea.size(), lineTypes);
    QCOMPARE(elementiDi<CTipoMurRec>(b.currentLayer()).size(), 2);
}

void TestClipboard::copyDrawingPutsNoImage()
{
    MainWindow a;
    auto* seg = new CTipoSegRec(QLineF(0, 0, 200, 100), a.currentLayer(), &a);
    seleziona(a, {seg});
    a.ui->actionCopia_disegno->trigger();
    QVERIFY(appunti()->hasFormat(mime()));
    QVERIFY(!appunti()->hasImage());
    // The whole list is compared, so a text or any other extra format would fail as well.
    QCOMPARE(appunti()->formats(), QStringList{mime()});

    // Nothing selected: the clipboard stays as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("altro"));
    a.scene()->clearSelection();
    a.ui->actionCopia->trigger();
    a.ui->actionCopia_disegno->trigger();
    // Both copy actions ran with nothing selected; had either put an empty record there, the text
    // would be gone.
    QVERIFY(!appunti()->hasFormat(mime()));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("altro"));
}

void TestClipboard::copySaysWhatItCopied_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("said");
    // The first value is the action's object name, used to look it up; the second is the exact
    // message. The door is counted as its own kind even though its wall is copied too.
    QTest::newRow("Copia") << "actionCopia"
                           << "Copiati negli appunti, anche come immagine: muro 2, poligono 1, porta o finestra 1";
    QTest::newRow("Copia disegno") << "actionCopia_disegno"
                                   << "Copiati negli appunti per Velto.Cad: muro 2, poligono 1, porta o finestra 1";
}

// A copy, which shows nothing on the drawing, says in the status bar what
// it put on the clipboard, kind by kind in the order of their names.
void TestClipboard::copySaysWhatItCopied()
{
    QFETCH(QString, action);
    QFETCH(QString, said);
    MainWindow a;
    CTipoMurRec* wall = addTestWall(a.currentLayer(), &a, QLineF(100, 50, 500, 50));
    CTipoAperturaRec* door = wall->addOpeningNew(40, 90, a.defaultOpening());
    CTipoMurRec* other = addTestWall(a.currentLayer(), &a, QLineF(500, 50, 500, 350));
    auto* slab = new CTipoSolSpezRec(QPolygonF(QRectF(100, 50, 400, 300)), a.currentLayer());
    // This constructor takes no document, unlike those of the segment and the text, so it is set
    // by hand.
    slab->setMyDocument(&a);
    seleziona(a, {wall, door, other, slab});
    // Clears what the setup may have left in the status bar, so that only the copy can supply the
    // message.
    a.statusBar()->clearMessage();
    a.findChild<QAction*>(action)->trigger();
    QVERIFY(appunti()->hasFormat(mime()));
    QCOMPARE(a.statusBar()->currentMessage(), said);
}

// Markup set as plain text is nothing to paste. There is no element, no undo step and no message,
// yet the old selection is still dropped.
void TestClipboard::textOnlyClipboardAddsNothing()
{
    MainWindow b;
    auto* seg = new CTipoSegRec(QLineF(0, 0, 200, 100), b.currentLayer(), &b);
    seleziona(b, {seg});
    const int children = b.currentLayer()->childItems().size();
    const int steps = b.getUndoStack()->count();
    QGuiApplication::clipboard()->setText(QStringLiteral("<b>testo</b>"));
    MessageRecord messages;
    b.ui->actionIncolla->trigger();
    QVERIFY(b.scene()->selectedItems().isEmpty());
    QCOMPARE(b.currentLayer()->childItems().size(), children);
    QCOMPARE(b.getUndoStack()->count(), steps);
    QVERIFY(messages.messages.isEmpty());
}

void TestClipboard::cutIsOneStep()
{
    MainWindow a;
    auto* seg = new CTipoSegRec(QLineF(0, 0, 200, 100), a.currentLayer(), &a);
    seleziona(a, {seg});
    const int steps = a.getUndoStack()->count();
    a.ui->actionTaglia->trigger();
    // Cutting marks the segment as deleted and keeps the object, which is why the pointer can
    // still be used here and after the undo.
    QVERIFY(seg->deleted());
    QVERIFY(appunti()->hasFormat(mime()));
    QCOMPARE(a.getUndoStack()->count(), steps + 1);
    QCOMPARE(a.getUndoStack()->undoText(), QStringLiteral("Taglia"));
    a.getUndoStack()->undo();
    QVERIFY(!seg->deleted());

    // Nothing selected: nothing cut, no empty step; a record of no entries
    // (a label copied alone) is no damage, pastes nothing and leaves no
    // step either.
    a.scene()->clearSelection();
    // The cut's record is kept, both to show that the empty cut leaves the clipboard alone and to
    // put it back after the empty record below.
    const QByteArray before = appunti()->data(mime());
    const int now = a.getUndoStack()->count();
    a.ui->actionTaglia->trigger();
    QCOMPARE(a.getUndoStack()->count(), now);
    QCOMPARE(appunti()->data(mime()), before);
    mettiRecord(CSerialize::copiaAppunti({}, &a));
    {
        MessageRecord messages;
        a.ui->actionIncolla->trigger();
        QCOMPARE(messages.texts(), QStringList());
    }
    QCOMPARE(a.getUndoStack()->count(), now);
    mettiRecord(before);

    // Pasted back into this window, and into another.
    a.ui->actionIncolla->trigger();
    // The original, brought back by the undo, and the pasted one.
    QCOMPARE(elementiDi<CTipoSegRec>(a.currentLayer()).size(), 2);
    MainWindow b;
    b.ui->actionIncolla->trigger();
    const QList<CTipoSegRec*> segs = elementiDi<CTipoSegRec>(b.currentLayer());
    QCOMPARE(segs.size(), 1);
    // Compared in scene coordinates, because the two segments may split the same place differently
    // between position and line.
    QVERIFY(vicino(segs.first()->mapToScene(segs.first()->line().p2()), seg->mapToScene(seg->line().p2())));
}

// The door is selected without its wall, so its material has to travel with the opening alone.
void TestClipboard::loneOpeningKeepsItsMaterial()
{
    MainWindow a;
    CTipoMateriale* wood = materiale(a, QStringLiteral("Legno"), QColor(120, 80, 40));
    CTipoMurRec* wall = addTestWall(a.currentLayer(), &a, QLineF(0, 0, 400, 0));
    CTipoAperturaRec* door = wall->addOpeningNew(60, 90, a.defaultOpening());
    door->setMateriale(0, wood);
    seleziona(a, {door});
    a.ui->actionCopia_disegno->trigger();

    // Into the wall of another window that stands where the copied one did.
    MainWindow b;
    CTipoMurRec* other = addTestWall(b.currentLayer(), &b, QLineF(0, 0, 400, 0));
    b.ui->actionIncolla->trigger();
    QCOMPARE(other->getListOpening().size(), 1);
    CTipoAperturaRec* pasted = other->getListOpening().first();
    QVERIFY(pasted->isSelected());
    QCOMPARE(pasted->dist_abs_extr_1(), 60.0);
    QVERIFY(pasted->getMateriale(0));
    QCOMPARE(pasted->getMateriale(0)->nomeMateriale, QStringLiteral("Legno"));
    QCOMPARE(pasted->getMateriale(0)->coloreMatRGB, QColor(120, 80, 40));
    // Pasted again onto itself: the place is taken, nothing goes in.
    b.ui->actionIncolla->trigger();
    // The first door covers 60 to 150 along the wall, and the second would need the same stretch.
    QCOMPARE(other->getListOpening().size(), 1);
    b.getUndoStack()->undo();
    // One undo empties the wall, so the refused paste left no step on top of the first.
    QCOMPARE(other->getListOpening().size(), 0);
}

void TestClipboard::picturesDrawingsAndCloudsComeBackEqual()
{
    QTemporaryDir dir;
    MainWindow a;
    CTipoLucRec* floor = a.currentLayer();
    QImage pixels(6, 4, QImage::Format_ARGB32);
    pixels.fill(QColor(200, 40, 40, 128));
    // One odd pixel off centre in a 6 by 4 picture shows up mirroring or turning: flipped sideways
    // it would sit in column 4, upside down in row 1. The half-transparent fill shows up a lost
    // alpha.
    pixels.setPixelColor(1, 2, Qt::blue);
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(pixels), floor);
    picture->setMyDocument(&a);
    picture->setPos(30, -20);
    picture->setTransform(QTransform().rotate(30).scale(2, 2));
    picture->setScales(2, 2);
    picture->setSelectableMovable();
    DXFGraphicsItem* drawing = addTestDrawing(floor, &a);
    drawing->setTransform(QTransform().rotate(15));
    drawing->setVisible3D(true);
    // A line of the drawing in a line type of the document's own.
    auto* dashes = new CTipoLinea(&a);
    dashes->setNome(QStringLiteral("Tratto lungo"));
    *dashes->dashPattern() = {4, 1.5};
    a.m_listTipoLinea.append(dashes);
    // Uses the index of the line type just appended, so it must follow the append. The test
    // drawing needs a segment on its layer "Muri".
    elementiDi<CTipoSegRec>(layerOf(drawing, "Muri"))
        .value(0)
        ->setTipoLineaIndex(a.m_listTipoLinea.size() - 1);
    // Lines draw one pixel wide at any zoom, as imported ones do.
    for (QGraphicsItem* item : discendenti(drawing))
        if (auto* line = qgraphicsitem_cast<CTipoSegRec*>(item)) {
            QPen pen = line->pen();
            pen.setCosmetic(true);
            line->setPen(pen);
        }
    CTipoCloudRec* cloud = nuvola(a, floor);
    cloud->setPos(-300, 200);

    // The picture alone: its own pixels go to other programs.
    seleziona(a, {picture});
    QCOMPARE(a.m_statoSelezione, kImmagine);
    a.ui->actionCopia->trigger();
    // Both sides are brought to one format first, since a pixmap may hold its pixels in another
    // and equal pictures would then compare as different.
    QCOMPARE(qvariant_cast<QImage>(appunti()->imageData()).convertToFormat(QImage::Format_ARGB32),
             picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32));

    seleziona(a, {picture, drawing, cloud});
    a.ui->actionCopia->trigger();
    MainWindow b;
    b.ui->actionIncolla->trigger();
    const QList<CTipoPixmapRec*> pictures = elementiDi<CTipoPixmapRec>(b.currentLayer());
    const QList<DXFGraphicsItem*> drawings = elementiDi<DXFGraphicsItem>(b.currentLayer());
    const QList<CTipoCloudRec*> clouds = elementiDi<CTipoCloudRec>(b.currentLayer());
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(drawings.size(), 1);
    QCOMPARE(clouds.size(), 1);
    // Selected, an element is drawn above the others: compared at rest.
    a.scene()->clearSelection();
    b.scene()->clearSelection();
    // The floor stacks what arrives above what it holds: all else is equal.
    pictures.first()->setZValue(picture->zValue());
    drawings.first()->setZValue(drawing->zValue());
    // Compares the whole record, stacking height included, hence the heights copied just above.
    QCOMPARE(record(pictures.first()), record(picture));
    DXFGraphicsItem* drawn = drawings.first();
    QCOMPARE(drawn->pos(), drawing->pos());
    QVERIFY(trasformateUguali(drawn->transform(), drawing->transform()));
    QCOMPARE(drawn->rect(), drawing->rect());
    QCOMPARE(drawn->frameRect(), drawing->frameRect());
    QCOMPARE(drawn->rotationAngle(), drawing->rotationAngle());
    QCOMPARE(drawn->visible3D(), drawing->visible3D());
    CTipoSegRec* dashed = elementiDi<CTipoSegRec>(layerOf(drawn, "Muri")).value(0);
    QVERIFY(dashed && b.m_listTipoLinea.value(dashed->tipoLineaIndex()));
    // Compared by name, because the index belongs to each window's own list and may differ.
    QCOMPARE(b.m_listTipoLinea.at(dashed->tipoLineaIndex())->nome(), QStringLiteral("Tratto lungo"));
    // Layer by layer the same elements; the reader stacks them anew.
    for (const char* name : {"Muri", "Arredi", "Vuoto"}) {
        QVERIFY(layerOf(drawn, name));
        QCOMPARE(recordDi(layerOf(drawn, name)), recordDi(layerOf(drawing, name)));
    }
    CTipoCloudRec* back = clouds.first();
    QCOMPARE(back->pos(), cloud->pos());
    QCOMPARE(back->rect(), cloud->rect());
    QCOMPARE(back->numeroPunti64(), cloud->numeroPunti64());
    QCOMPARE(back->parti().size(), cloud->parti().size());

    // Saved, the two documents hold the same side files.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("a")) && QDir(dir.path()).mkpath(QStringLiteral("b")));
    a.scene()->clearSelection();
    // Marked as deleted in this window only, while the other still holds its copies: the cloud
    // files compared below must not depend on them.
    picture->setDeleted(true);
    drawing->setDeleted(true);
    QVERIFY(CSerialize::saveGraphics(dir.filePath(QStringLiteral("a/casa.vltc")), &a));
    QVERIFY(CSerialize::saveGraphics(dir.filePath(QStringLiteral("b/casa.vltc")), &b));
    const QList<QByteArray> saved = fileLaterali(dir.filePath(QStringLiteral("a")));
    // Two files for a cloud of two parts. The count also keeps two empty lists from passing as
    // equal.
    QCOMPARE(saved.size(), 2);
    QCOMPARE(fileLaterali(dir.filePath(QStringLiteral("b"))), saved);
}

void TestClipboard::elementOfDrawingKeepsItsPlace()
{
    MainWindow a;
    DXFGraphicsItem* drawing = addTestDrawing(a.currentLayer(), &a);
    // Turned, scaled and sheared, with an element turned on its own.
    drawing->setTransform(QTransform(1.2, 0.3, 0.4, 0.8, 0, 0) * QTransform().rotate(20));
    CTipoSegRec* seg = elementiDi<CTipoSegRec>(layerOf(drawing, "Muri")).value(0);
    QVERIFY(seg);
    seg->setTransform(QTransform().rotate(10));
    seg->setPos(7, -3);
    seleziona(a, {seg});
    a.ui->actionCopia_disegno->trigger();
    // The copy left nothing behind on the floor.
    QCOMPARE(elementiDi<CTipoSegRec>(a.currentLayer()).size(), 0);

    MainWindow b;
    b.ui->actionIncolla->trigger();
    const QList<CTipoSegRec*> segs = elementiDi<CTipoSegRec>(b.currentLayer());
    QCOMPARE(segs.size(), 1);
    CTipoSegRec* pasted = segs.first();
    // The pasted segment hangs straight from the floor, so its own transform must now hold what
    // the drawing and its layer contributed before.
    QCOMPARE(pasted->parentItem(), b.currentLayer());
    QVERIFY(trasformateUguali(pasted->sceneTransform(), seg->sceneTransform()));
    QVERIFY(vicino(pasted->mapToScene(pasted->line().p1()), seg->mapToScene(seg->line().p1())));
    QVERIFY(vicino(pasted->mapToScene(pasted->line().p2()), seg->mapToScene(seg->line().p2())));
}

void TestClipboard::plainImageBecomesPicture_data()
{
    QTest::addColumn<int>("dotsPerMeter");
    QTest::addColumn<double>("dotsPerCm");
    // 3937 dots per metre are 39.37 per cm, and the expected scale is worked out with 39: the
    // fraction is dropped.
    QTest::newRow("100 dpi") << 3937 << 39.0;
    QTest::newRow("whole dots per cm") << 4000 << 40.0;
    QTest::newRow("under 100 dots per metre: 96 dpi") << 50 << 96 / 2.54;
    // 99 dots per metre make less than one whole dot per cm, which as a divisor would be 0; 96 /
    // 2.54, about 37.8, stands in.
    QTest::newRow("99 dots per metre") << 99 << 96 / 2.54;
}

void TestClipboard::plainImageBecomesPicture()
{
    QFETCH(int, dotsPerMeter);
    QFETCH(double, dotsPerCm);
    MainWindow b;
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QGuiApplication::clipboard()->setImage(image);
    const int steps = b.getUndoStack()->count();
    b.ui->actionIncolla->trigger();
    const QList<CTipoPixmapRec*> pictures = elementiDi<CTipoPixmapRec>(b.currentLayer());
    QCOMPARE(pictures.size(), 1);
    CTipoPixmapRec* picture = pictures.first();
    // An image arrives unselected, unlike elements pasted from a record.
    QVERIFY(!picture->isSelected());
    QCOMPARE(picture->pixmap().size(), QSize(200, 100));
    // Size of one pixel on the plan. At 40 dots per cm, 200 pixels are 5 cm and span 5 times
    // scalaNaturale.
    const double s = b.gPOF.scalaNaturale / dotsPerCm;
    // A division by zero dots would give an infinite scale; this fails on it by itself, before the
    // comparison.
    QVERIFY(std::isfinite(picture->transform().m11()));
    QVERIFY(qFuzzyCompare(picture->transform().m11(), s));
    QVERIFY(qFuzzyCompare(picture->transform().m22(), s));
    QCOMPARE(b.getUndoStack()->count(), steps + 1);
    QCOMPARE(b.getUndoStack()->undoText(), QStringLiteral("Aggiungi elemento"));
}

void TestClipboard::copyImageIsCapped()
{
    MainWindow a;
    // Together the lines span 2,000,000 by 20,000 units, far too many for one pixel each.
    auto* long1 = new CTipoSegRec(QLineF(0, 0, 2e6, 0), a.currentLayer(), &a);
    auto* long2 = new CTipoSegRec(QLineF(0, 0, 0, 2e4), a.currentLayer(), &a);
    seleziona(a, {long1, long2});
    a.ui->actionCopia->trigger();
    const QImage image = qvariant_cast<QImage>(appunti()->imageData());
    QVERIFY(!image.isNull());
    QVERIFY(std::max(image.width(), image.height()) <= 8192);
    // The lower bound keeps the limit from being met with a needlessly small picture. With sides
    // of 100 to 1, a width near 8192 leaves a height of about 82.
    QVERIFY(image.width() > 8000);
}

void TestClipboard::damagedRecordAddsNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("truncated") << "truncated";
    QTest::newRow("huge count") << "huge count";
    QTest::newRow("bad opening point") << "bad point";
    QTest::newRow("unknown entry") << "unknown entry";
}

void TestClipboard::damagedRecordAddsNothing()
{
    QFETCH(QString, damage);
    MainWindow a;
    materiale(a, QStringLiteral("Legno"), QColor(120, 80, 40));
    CTipoMurRec* wall = addTestWall(a.currentLayer(), &a, QLineF(0, 0, 400, 0));
    wall->setMuroMat(0, a.materiale.last());
    CTipoAperturaRec* door = wall->addOpeningNew(60, 90, a.defaultOpening());
    auto* seg = new CTipoSegRec(QLineF(0, 100, 200, 100), a.currentLayer(), &a);
    QByteArray bytes;
    if (damage == QLatin1String("bad point")) {
        // The door goes last on purpose: the bytes overwritten below are the end of the record,
        // which must belong to the opening.
        bytes = CSerialize::copiaAppunti({seg, door}, &a);
        // The axis midpoint, the record's last field, is no number.
        QByteArray nan;
        QDataStream out(&nan, QIODevice::WriteOnly);
        out << QPointF(std::numeric_limits<double>::quiet_NaN(), 0);
        // Replaces as many bytes as it writes, so the length stays right and the value alone is
        // wrong.
        bytes.replace(bytes.size() - nan.size(), nan.size(), nan);
    } else {
        bytes = CSerialize::copiaAppunti({wall, seg}, &a);
        if (damage == QLatin1String("truncated")) {
            bytes.chop(bytes.size() / 3);
        } else if (damage == QLatin1String("huge count")) {
            QByteArray huge;
            QDataStream out(&huge, QIODevice::WriteOnly);
            out << qint32(0x7fffffff);
            // Overwrites the first four bytes, a count, with 2147483647. The rest is intact, so
            // the reader has to doubt the number itself before making room for it.
            bytes.replace(0, huge.size(), huge);
        }
    }
    if (damage == QLatin1String("unknown entry")) {
        // Empty tables and one entry of a kind no program writes.
        bytes.clear();
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(0) << qint32(1) << qint32(0);
        for (int i = 0; i < 6; ++i)
            out << qint32(0);
        out << qint32(1) << qint32(QGraphicsItem::UserType + 999) << qint32(0) << qint32(0);
    }

    MainWindow b;
    // Stands where the copied wall did, so the damaged opening has a wall to go into and the check
    // for no openings means something.
    CTipoMurRec* other = addTestWall(b.currentLayer(), &b, QLineF(0, 0, 400, 0));
    const int children = b.currentLayer()->childItems().size();
    const int materials = b.materiale.size();
    const int thicknesses = b.m_listSpessorePenne.size();
    const int steps = b.getUndoStack()->count();
    mettiRecord(bytes);
    MessageRecord messages;
    b.ui->actionIncolla->trigger();
    // One message for the whole paste, however much of the record is bad.
    QCOMPARE(messages.messages.size(), 1);
    QVERIFY(messages.texts().first().startsWith(QStringLiteral("Gli appunti contengono dati danneggiati")));
    QCOMPARE(b.currentLayer()->childItems().size(), children);
    QCOMPARE(other->getListOpening().size(), 0);
    // Styles come before the elements in the record, so they may read well before the damage is
    // met. They must not be added until the rest has been read too.
    QCOMPARE(b.materiale.size(), materials);
    QCOMPARE(b.m_listSpessorePenne.size(), thicknesses);
    QCOMPARE(b.getUndoStack()->count(), steps);
}

// The include of the moc file has to stay, because the Q_OBJECT class is declared in this source
// file and not in a header.
VELTOCAD_TEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
