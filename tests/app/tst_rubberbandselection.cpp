// A rubber band over many polygons, walls or segments in the window: all of them are
// selected, and the property page is filled once for the selection the
// band makes, not once per element: the scene's selection is asked for as
// many times for 160 elements as for 40. The same holds for the delete of
// that selection, which stays one undo step, for a change that takes many
// elements out of the selection one by one, and for the undo of a join,
// which hides each polyline it made.
#include <QAction>
#include <QUndoStack>
#include <QtTest>

#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "mainwindow.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

int g_selectionAsked = 0;

} // namespace

// The program asks its scenes for their selection through this one
// function: this test's own definition takes the place of the toolkit's in
// the program's libraries and counts the questions. The answer is the
// toolkit's own, from its public interface.
QList<QGraphicsItem*> QGraphicsScene::selectedItems() const
{
    ++g_selectionAsked;
    QList<QGraphicsItem*> selected;
    const QList<QGraphicsItem*> all = items();
    for (QGraphicsItem* item : all) {
        if (item->isSelected())
            selected.append(item);
    }
    return selected;
}

class TestRubberBandSelection : public QObject
{
    Q_OBJECT

private slots:
    void askedOncePerChange_data();
    void askedOncePerChange();
    void oneElementFillsItsPage();
    void gripsBoundedByTheLimit_data();
    void gripsBoundedByTheLimit();
    void manyLeaveFillsOnce();
    void joinUndoneAsksOnce();

private:
    // Elements of the kind in a row of columns, 30 apart; the band runs
    // from above the first to below the last.
    QRectF fill(MainWindow& w, const QString& kind, int count);
    // Selections asked for by one band over count elements, and by the
    // delete of what it selected (-1 where that delete went wrong).
    struct Asked
    {
        int band = -1;
        int selected = 0;
        int deleted = -1;
    };
    Asked askedFor(const QString& kind, bool crossing, int count);
};

QRectF TestRubberBandSelection::fill(MainWindow& w, const QString& kind, int count)
{
    CTipoLucRec* floor = w.currentLayer();
    constexpr int kPerRow = 20;
    for (int i = 0; i < count; ++i) {
        const QPointF at(100 + 30 * (i % kPerRow), 100 + 30 * (i / kPerRow));
        CTipiElementi* element = nullptr;
        if (kind == QLatin1String("polygon")) {
            auto* polygon = new CTipoSolSpezRec(
                QPolygonF({at, at + QPointF(20, 0), at + QPointF(20, 20), at + QPointF(0, 20)}), floor);
            polygon->setMyDocument(&w);
            element = polygon;
        } else if (kind == QLatin1String("segment")) {
            element = new CTipoSegRec(QLineF(at, at + QPointF(20, 20)), floor, &w);
        } else {
            auto* wall = new CTipoMurRec(floor, &w);
            wall->setAxe(at, at + QPointF(20, 0));
            wall->setSpessP(4, 4);
            wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
            element = wall;
        }
        element->setSelectableMovable();
    }
    const int rows = (count + kPerRow - 1) / kPerRow;
    // A segment's shape has a pick margin of a few pixels round its line:
    // the band leaves it as much room past the last as before the first.
    const int past = kind == QLatin1String("segment") ? 20 : 10;
    return QRectF(80, 80, 30 * kPerRow + 10 + past, 30 * rows + 10 + past);
}

TestRubberBandSelection::Asked TestRubberBandSelection::askedFor(const QString& kind, bool crossing,
                                                                 int count)
{
    Asked asked;
    MainWindow w;
    if (!showQuietWindow(w))
        return asked;
    // The menu choice that makes the band take the elements it crosses.
    w.ui->actionElementi_intersecati->setChecked(!crossing);
    w.ui->actionElementi_intersecati->trigger();
    const QRectF band = fill(w, kind, count);
    w.view()->centerOn(band.center());
    w.view()->fitInView(band.adjusted(-50, -50, 50, 50), Qt::KeepAspectRatio);
    if (kind == QLatin1String("segment")) {
        // The line tool starts drawing: the arrow follows it and keeps its kind.
        QTest::mouseClick(w.ui->toolButton_Linea, Qt::LeftButton);
        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    } else {
        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
        QTest::mouseClick(kind == QLatin1String("polygon") ? w.ui->toolButton_Poligoni
                                                           : w.ui->toolButton_Muri,
                          Qt::LeftButton);
    }
    int before = g_selectionAsked;
    // Each move takes the whole block, so both counts make as many changes.
    viewDragPath(&w, {band.topLeft(), band.bottomRight() + QPointF(5, 5), band.bottomRight()});
    asked.band = g_selectionAsked - before;
    asked.selected = w.m_list_currentSelection.size();

    const QList<CTipiElementi*> elements = w.m_list_currentSelection;
    const int steps = w.getUndoStack()->count();
    before = g_selectionAsked;
    w.ui->actionCancella->trigger();
    QCoreApplication::processEvents();
    const int deleteAsked = g_selectionAsked - before;
    // Gone in one step, and no selection left behind.
    const auto gone = [&elements](bool deleted) {
        return std::all_of(elements.cbegin(), elements.cend(), [deleted](CTipiElementi* e) {
            const auto* item = dynamic_cast<const QGraphicsItem*>(e);
            return e->deleted() == deleted && item && item->isVisible() != deleted;
        });
    };
    if (w.getUndoStack()->count() != steps + 1 || !gone(true) || !w.scene()->selectedItems().isEmpty()
        || !w.m_list_currentSelection.isEmpty())
        return asked;
    w.getUndoStack()->undo();
    if (!gone(false))
        return asked;
    w.getUndoStack()->redo();
    if (!gone(true))
        return asked;
    asked.deleted = deleteAsked;
    return asked;
}

void TestRubberBandSelection::askedOncePerChange_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("crossing");
    QTest::newRow("polygons enclosed") << "polygon" << false;
    QTest::newRow("polygons crossed") << "polygon" << true;
    QTest::newRow("walls enclosed") << "wall" << false;
    QTest::newRow("walls crossed") << "wall" << true;
    QTest::newRow("segments enclosed") << "segment" << false;
    QTest::newRow("segments crossed") << "segment" << true;
}

void TestRubberBandSelection::askedOncePerChange()
{
    QFETCH(QString, kind);
    QFETCH(bool, crossing);
    const Asked few = askedFor(kind, crossing, 40);
    const Asked many = askedFor(kind, crossing, 160);
    QVERIFY(few.band >= 0 && many.band >= 0);
    QCOMPARE(few.selected, 40);
    QCOMPARE(many.selected, 160);
    // Never more for the larger block: past the grips' limit the band stops
    // looking for grips to take, so it may ask less.
    QVERIFY2(
        many.band <= few.band,
        qPrintable(QStringLiteral("band asked %1 times for 40, %2 for 160").arg(few.band).arg(many.band)));
    QVERIFY2(few.deleted >= 0 && many.deleted >= 0, "the delete, its undo or its redo went wrong");
    QVERIFY2(
        many.deleted == few.deleted,
        qPrintable(
            QStringLiteral("delete asked %1 times for 40, %2 for 160").arg(few.deleted).arg(many.deleted)));
}

void TestRubberBandSelection::oneElementFillsItsPage()
{
    // A band round one polygon of 55 cm of slab thickness shows it.
    MainWindow w;
    QVERIFY(showQuietWindow(w));
    auto* polygon = new CTipoSolSpezRec(QPolygonF({{200, 200}, {260, 200}, {260, 250}}), w.currentLayer());
    polygon->setMyDocument(&w);
    polygon->setSelectableMovable();
    polygon->setTipo3D(solaio);
    polygon->spessoreSolaio = 55;
    w.view()->centerOn(QPointF(230, 225));
    QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
    QTest::mouseClick(w.ui->toolButton_Poligoni, Qt::LeftButton);
    // The page stands for the default polygon until the band.
    w.ui->lineEdit_spessoresolaio->clear();
    viewDragPath(&w, {QPointF(150, 150), QPointF(250, 250), QPointF(300, 300)});
    QVERIFY(polygon->isSelected());
    QCOMPARE(w.ui->tiposelezione_poligoni->text(), w.stSingolo);
    QCOMPARE(w.ui->lineEdit_spessoresolaio->text(), w.FormatLunghezza()->formatReal(55));
}

void TestRubberBandSelection::gripsBoundedByTheLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("polygons") << "polygon";
    QTest::newRow("walls") << "wall";
    QTest::newRow("segments") << "segment";
}

// Past the gesture's grip limit a band's grips would neither take the
// selection nor paint: a band over 160 elements makes as many grips as one
// over 40, and a press that drops the selection makes none of the rest.
void TestRubberBandSelection::gripsBoundedByTheLimit()
{
    QFETCH(QString, kind);
    const auto bandOver = [this, &kind](int count, int& withGrips, int& afterPress) {
        MainWindow w;
        if (!showQuietWindow(w))
            return;
        w.maxHandleSelezionati = 40;
        // Wide of the elements, where the pointer's approach makes no grips.
        const QRectF band = fill(w, kind, count).adjusted(-40, -40, 40, 40);
        w.view()->fitInView(band.adjusted(-50, -50, 50, 50), Qt::KeepAspectRatio);
        QTest::mouseClick(w.ui->toolButton_Linea, Qt::LeftButton);
        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
        QTest::mouseClick(kind == QLatin1String("polygon") ? w.ui->toolButton_Poligoni
                          : kind == QLatin1String("wall")  ? w.ui->toolButton_Muri
                                                           : w.ui->toolButton_Linea,
                          Qt::LeftButton);
        const auto gripped = [&w] {
            int n = 0;
            for (QGraphicsItem* item : w.currentLayer()->childItems()) {
                auto* element = dynamic_cast<CTipiElementi*>(item);
                n += element && element->hasHandles();
            }
            return n;
        };
        viewDragPath(&w, {band.topLeft(), band.center(), band.bottomRight()});
        if (w.m_list_currentSelection.size() != count || !w.limiteManiglieRaggiunto())
            return;
        withGrips = gripped();
        // Above the drawing, where a new band starts and drops the selection.
        viewPressAt(&w, band.topLeft() - QPointF(20, 20));
        QCoreApplication::processEvents();
        afterPress = w.scene()->selectedItems().isEmpty() ? gripped() : -1;
        viewReleaseAt(&w, band.topLeft() - QPointF(20, 20));
    };
    int few = -1;
    int many = -1;
    int fewAfter = -1;
    int manyAfter = -1;
    bandOver(40, few, fewAfter);
    bandOver(160, many, manyAfter);
    QVERIFY2(few > 0 && few < 40, qPrintable(QString::number(few)));
    QCOMPARE(many, few);
    QCOMPARE(fewAfter, 0);
    QCOMPARE(manyAfter, 0);
}

// Elements leaving the selection one by one in one event, as a command
// that hides them makes them leave, and one polygon taking it: the
// selection is asked as often for 160 as for 40, and the page shows that
// polygon.
void TestRubberBandSelection::manyLeaveFillsOnce()
{
    struct Filled
    {
        int asked = -1;
        QString thickness;
        QString kind;
    };
    const auto leave = [this](int count) {
        Filled filled;
        MainWindow w;
        if (!showQuietWindow(w))
            return filled;
        fill(w, QStringLiteral("polygon"), count);
        QTest::mouseClick(w.ui->toolButton_Freccia, Qt::LeftButton);
        QTest::mouseClick(w.ui->toolButton_Poligoni, Qt::LeftButton);
        w.ui->actionSeleziona_piano_attivo->trigger();
        QCoreApplication::processEvents();
        const QList<QGraphicsItem*> leaving = w.scene()->selectedItems();
        if (leaving.size() != count)
            return filled;
        auto* staying = new CTipoSolSpezRec(QPolygonF({{0, 0}, {40, 0}, {40, 30}}), w.currentLayer());
        staying->setMyDocument(&w);
        staying->setSelectableMovable();
        staying->setTipo3D(solaio);
        staying->spessoreSolaio = 55;
        w.ui->lineEdit_spessoresolaio->clear();
        const int before = g_selectionAsked;
        w.selezionaTutto = true;
        for (QGraphicsItem* item : leaving)
            item->setSelected(false);
        staying->setSelected(true);
        w.selezionaTutto = false;
        QCoreApplication::processEvents();
        filled.asked = g_selectionAsked - before;
        filled.thickness = w.ui->lineEdit_spessoresolaio->text();
        filled.kind = w.ui->tiposelezione_poligoni->text();
        if (filled.kind != w.stSingolo)
            filled.kind.prepend(QStringLiteral("not one: "));
        return filled;
    };
    const Filled few = leave(40);
    const Filled many = leave(160);
    QVERIFY(few.asked >= 0);
    QCOMPARE(many.asked, few.asked);
    MainWindow w;
    QCOMPARE(many.thickness, w.FormatLunghezza()->formatReal(55));
    QCOMPARE(many.kind, w.stSingolo);
}

// The undo of a join that made one polyline out of each of many chains
// hides each of them: the selection is asked as many times for 160 chains
// as for 40, and nothing is left selected of what the undo hid.
void TestRubberBandSelection::joinUndoneAsksOnce()
{
    const auto undoJoin = [](int chains, int& polylines, int& leftSelected) {
        MainWindow w;
        if (!showQuietWindow(w))
            return -1;
        for (int i = 0; i < chains; ++i) {
            const QPointF at(100 + 40 * (i % 20), 100 + 40 * (i / 20));
            const QPointF u[4] = {at, at + QPointF(20, 0), at + QPointF(20, 20), at + QPointF(0, 20)};
            for (int k = 0; k < 3; ++k)
                (new CTipoSegRec(QLineF(u[k], u[k + 1]), w.currentLayer(), &w))->setSelectableMovable();
        }
        w.ui->actionSeleziona_piano_attivo->trigger();
        w.ui->actionCongiungi_segmenti_contigui->trigger();
        QCoreApplication::processEvents();
        polylines = 0;
        for (QGraphicsItem* item : w.scene()->selectedItems())
            polylines += qgraphicsitem_cast<CTipoSolSpezRec*>(item) != nullptr;
        const int before = g_selectionAsked;
        w.ui->actionAnnulla->trigger();
        QCoreApplication::processEvents();
        const int asked = g_selectionAsked - before;
        leftSelected = w.scene()->selectedItems().size() + w.m_list_currentSelection.size();
        return asked;
    };
    int fewPolylines = 0, manyPolylines = 0, fewLeft = -1, manyLeft = -1;
    const int few = undoJoin(40, fewPolylines, fewLeft);
    const int many = undoJoin(160, manyPolylines, manyLeft);
    QCOMPARE(fewPolylines, 40);
    QCOMPARE(manyPolylines, 160);
    QVERIFY(few >= 0);
    QVERIFY2(many == few,
             qPrintable(QStringLiteral("undo asked %1 times for 40, %2 for 160").arg(few).arg(many)));
    QCOMPARE(fewLeft, 0);
    QCOMPARE(manyLeft, 0);
}

VELTOCAD_TEST_MAIN(TestRubberBandSelection)
#include "tst_rubberbandselection.moc"
