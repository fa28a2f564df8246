// The transforms of "Elabora", "Intero Disegno", "Fissa Origine" and "Trasla
// Origine" and the palette's quick buttons in the real window: the dialog
// answered by keys, the click modes by clicks on the plan view; what moves,
// about which point, in how many undo steps, and that the plan shows it as
// a fresh render does.
#include <memory>

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogdeforma.h"
#include "Dialog/dialoginverti.h"
#include "Dialog/dialogrototrasla.h"
#include "Dialog/dialogruota.h"
#include "Dialog/dialogtrasla.h"
#include "app/mainwindow.h"
#include "core/utility.h"
#include "elements/cameraitem.h"
#include "elements/ctipocloudrec.h"
#include "elements/figlielemento.h"
#include "elements/labelgraphics.h"
#include "elements/razedpointcloud.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "plainlengths.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testfloor.h"
#include "testwall.h"
#include "typedfield.h"
#include "ui_mainwindow.h"

namespace {

// The floor's live segments, in the order their ends sort.
QList<QLineF> linesOf(CTipoLucRec* floor)
{
    QList<QLineF> out;
    const QList<QGraphicsItem*> children = floor->childItems();
    for (QGraphicsItem* child : children) {
        auto* seg = qgraphicsitem_cast<CTipoSegRec*>(child);
        if (seg && !seg->deleted() && seg->isVisible())
            out.append(seg->getLineaScene());
    }
    std::sort(out.begin(), out.end(), [](QLineF a, QLineF b) {
        return std::make_tuple(a.x1(), a.y1(), a.x2(), a.y2()) < std::make_tuple(b.x1(), b.y1(), b.x2(), b.y2());
    });
    return out;
}

// Equal to a thousandth of a centimetre.
bool sameLines(const QList<QLineF>& a, const QList<QLineF>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (QLineF(a[i].p1(), b[i].p1()).length() > 1e-3 || QLineF(a[i].p2(), b[i].p2()).length() > 1e-3)
            return false;
    }
    return true;
}

QString describe(const QList<QLineF>& lines)
{
    QStringList out;
    for (const QLineF& l : lines)
        out << QStringLiteral("(%1,%2)-(%3,%4)").arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2());
    return out.join(' ');
}

QList<QLineF> moved(const QList<QLineF>& lines, QPointF by)
{
    QList<QLineF> out;
    for (const QLineF& l : lines)
        out << l.translated(by);
    return out;
}

// The next dialog of kind answered as a user does: the named boxes clicked,
// each "name=text" typed into its field, then the dialog's own confirm.
std::unique_ptr<ModalWatch> answer(const QMetaObject& kind, const QStringList& clicks, const QStringList& fields)
{
    return std::make_unique<ModalWatch>(kind, [clicks, fields](QDialog* d) {
        for (const QString& n : clicks)
            clickWidget(child<QAbstractButton>(*d, n.toLatin1().constData()));
        for (const QString& f : fields) {
            const int eq = f.indexOf('=');
            typeInto(child<QLineEdit>(*d, f.left(eq).toLatin1().constData()), f.mid(eq + 1));
        }
        QAbstractButton* confirm = nullptr;
        for (const char* name : {"pushButton_ruota", "pushButton_Inverti", "pushButton"})
            if (!confirm)
                confirm = d->findChild<QPushButton*>(QLatin1String(name));
        if (!confirm)
            confirm = child<QDialogButtonBox>(*d, "buttonBox")->button(QDialogButtonBox::Ok);
        QTest::mouseClick(confirm, Qt::LeftButton);
    });
}

} // namespace

class TestTransforms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void rotateActiveFloor_data();
    void rotateActiveFloor();
    void mirrorBothAxesIsAScalingByMinusOne();
    void turnedElementMirroredOrScaled_data();
    void turnedElementMirroredOrScaled();
    void undoLeavesTheSelectionTheNextToolTakes_data();
    void undoLeavesTheSelectionTheNextToolTakes();
    void replacingStepsKeepTheSavedState_data();
    void replacingStepsKeepTheSavedState();
    void translateTheWholeDrawing();
    void rotateTheWholeDrawingAboutAClick();
    void mirrorTheWholeDrawing();
    void scaleTheWholeDrawingAboutTheOrigin();
    void rotoTranslateTheWholeDrawing();
    void translateTheGlobalOriginIsOneStep();
    void translateTheLocalOrigin();
    void originClick_data();
    void originClick();
    void originToolTogglesBack();
    void quickButtons_data();
    void quickButtons();
    void quickButtonsWithNothingSelected();
    void quickButtonsTurnACloudInPlace_data();
    void quickButtonsTurnACloudInPlace();
    void cloudMirroredOrScaledAboutAClick_data();
    void cloudMirroredOrScaledAboutAClick();

private:
    CTipoSegRec* segment(CTipoLucRec* floor, QLineF line);
    CTipoCloudRec* selectedCloud();
    CTipoCloudRec* liveCloud() const;
    void select(const QList<CTipoSegRec*>& items);
    QString planMismatch(const QString& step);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    CTipoLucRec* m_other = nullptr;
};

void TestTransforms::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    usePlainLengths(m_w);
    usePlainFigures(m_w->FormatAngle());
    usePlainFigures(m_w->FormatCoefficienti());
}

void TestTransforms::cleanupTestCase()
{
    delete m_w;
}

void TestTransforms::init()
{
    m_other = addActiveTestFloor(m_w);
    m_floor = addActiveTestFloor(m_w);
    m_w->gPOX = tipoPOX();
    m_w->gPOF.origLocX = 0;
    m_w->gPOF.origLocY = 0;
    m_w->ui->actionSetOrigineLocale->setChecked(false);
    m_w->m_statoSelezione = kNessuna;
    m_w->scene()->setMode(kSelectObject);
    m_w->scene()->previousMode = kSelectObject;
    m_w->view()->resetTransform();
    m_w->view()->centerOn(QPointF(150, 50));
    m_w->undoStack->clear();
}

void TestTransforms::cleanup()
{
    m_w->scene()->clearSelection();
    m_w->m_list_currentSelection.clear();
    m_w->m_statoSelezione = kNessuna;
    m_w->undoStack->clear();
    m_w->scene()->setMode(kSelectObject);
    removeTestFloor(m_w, m_floor);
    removeTestFloor(m_w, m_other);
}

CTipoSegRec* TestTransforms::segment(CTipoLucRec* floor, QLineF line)
{
    auto* seg = new CTipoSegRec(line, floor, m_w);
    seg->setSelectableMovable();
    return seg;
}

void TestTransforms::select(const QList<CTipoSegRec*>& items)
{
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = true;
    for (CTipoSegRec* item : items)
        item->setSelected(true);
    m_w->selezionaTutto = false;
    m_w->m_list_currentSelection = m_w->scene()->listSelectedItem(true, false);
    m_w->m_statoSelezione = m_w->verificaSelezione(false, false);
}

QString TestTransforms::planMismatch(const QString& step)
{
    settlePaint();
    return screenMismatch(m_w->view()->viewport(), QStringLiteral("transforms"), step);
}

void TestTransforms::rotateActiveFloor_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<QList<QLineF>>("after");
    // A quarter turn counter-clockwise on screen: scene (x, y) about the
    // centre goes to (y, -x).
    QTest::newRow("global origin") << false << QList<QLineF>{QLineF(0, -100, 0, -200)};
    QTest::newRow("local origin (50, 0)") << true << QList<QLineF>{QLineF(50, -50, 50, -150)};
}

void TestTransforms::rotateActiveFloor()
{
    QFETCH(bool, local);
    QFETCH(QList<QLineF>, after);
    segment(m_floor, QLineF(100, 0, 200, 0));
    segment(m_other, QLineF(100, 30, 200, 30));
    if (local) {
        m_w->gPOF.origLocX = 50;
        m_w->ui->actionSetOrigineLocale->trigger();
        QVERIFY(m_w->gPOX.origineLocale);
    }
    auto dialog = answer(DialogRuota::staticMetaObject, {}, {"lineEdit_angolo=90"});
    m_w->ui->actionRuota->trigger();
    QCOMPARE(dialog->shown(), 1);
    QVERIFY2(sameLines(linesOf(m_floor), after), qPrintable(describe(linesOf(m_floor))));
    QCOMPARE(linesOf(m_other), QList<QLineF>{QLineF(100, 30, 200, 30)});
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ruota"));
    QCOMPARE(m_w->gPOX.rotazione, 90.0);
    const QString mismatch = planMismatch("rotated");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestTransforms::mirrorBothAxesIsAScalingByMinusOne()
{
    CTipoSegRec* a = segment(m_floor, QLineF(10, 20, 110, 70));
    CTipoSegRec* b = segment(m_floor, QLineF(-40, 5, 30, -60));
    const QList<QLineF> before = linesOf(m_floor);
    select({a, b});
    auto mirror = answer(DialogInverti::staticMetaObject, {"checkBox_inverti_X", "checkBox_inverti_Y"}, {});
    m_w->ui->actionInverti->trigger();
    QCOMPARE(mirror->shown(), 1);
    const QList<QLineF> mirrored = linesOf(m_floor);
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    QVERIFY(sameLines(linesOf(m_floor), before));

    select({a, b});
    auto scaling =
        answer(DialogDeforma::staticMetaObject, {}, {"lineEdit_asse_X=-1", "lineEdit_asse_Y=-1", "lineEdit_asse_Z=1"});
    m_w->ui->actionDeforma->trigger();
    QCOMPARE(scaling->shown(), 1);
    QVERIFY2(sameLines(linesOf(m_floor), mirrored),
             qPrintable(describe(linesOf(m_floor)) + " against " + describe(mirrored)));
    // Point symmetry about the origin.
    QList<QLineF> expected;
    for (const QLineF& l : before)
        expected << QLineF(-l.p1(), -l.p2());
    std::sort(expected.begin(), expected.end(), [](QLineF p, QLineF q) {
        return std::make_tuple(p.x1(), p.y1(), p.x2(), p.y2()) < std::make_tuple(q.x1(), q.y1(), q.x2(), q.y2());
    });
    QVERIFY2(sameLines(mirrored, expected), qPrintable(describe(mirrored)));
}

namespace {

// An element of kind on floor, its own geometry about its origin.
QGraphicsItem* turnable(const QString& kind, CTipoLucRec* floor, MainWindow* w)
{
    CTipiElementi* e = nullptr;
    if (kind == QLatin1String("stair")) {
        auto* stair = new CTipoScalaRec(floor, w);
        stair->setRect(QRectF(0, 0, 300, 100));
        stair->calcPedata();
        e = stair;
    } else if (kind == QLatin1String("rectangle")) {
        e = new CTipoRetRec(QRectF(0, 0, 300, 100), floor);
    } else if (kind == QLatin1String("ellipse")) {
        e = new CTipoEllisseRec(QRectF(0, 0, 300, 100), floor);
    } else if (kind == QLatin1String("arc")) {
        auto* arc = new CTipoArcoRec(floor, w);
        arc->setCenter(QPointF(100, 40));
        arc->setRadius(80);
        arc->setAngoloIniziale(10);
        arc->setAngoloFinale(120);
        arc->rebuildPath();
        e = arc;
    } else {
        e = new CTipoTxtRec(QStringLiteral("Soggiorno 1"), floor);
    }
    e->setMyDocument(w);
    e->addHandles();
    e->setSelectableMovable();
    return dynamic_cast<QGraphicsItem*>(e);
}

// The live element of the floor: after a mirror or scale, the copy that took
// the element's place.
QGraphicsItem* liveElement(CTipoLucRec* floor)
{
    QGraphicsItem* found = nullptr;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(child);
        if (e && !e->deleted() && child->isVisible()) {
            if (found)
                return nullptr;
            found = child;
        }
    }
    return found;
}

// The corners of the item's own box where the scene has them.
QPolygonF cornersInScene(QGraphicsItem* item)
{
    QRectF own = item->boundingRect();
    if (auto* ellipse = dynamic_cast<QGraphicsEllipseItem*>(item))
        own = ellipse->rect();
    QPolygonF out = item->mapToScene(own);
    if (out.size() > 1 && out.first() == out.last())
        out.removeLast();
    return out;
}

// The same corners, in any order, to a thousandth of a centimetre.
bool sameCorners(QPolygonF a, QPolygonF b)
{
    if (a.size() != b.size())
        return false;
    for (const QPointF& p : qAsConst(a)) {
        const auto match = std::find_if(b.begin(), b.end(), [p](QPointF q) { return QLineF(p, q).length() < 1e-3; });
        if (match == b.end())
            return false;
        b.erase(match);
    }
    return true;
}

QString described(const QPolygonF& corners)
{
    QStringList out;
    for (const QPointF& p : corners)
        out << QStringLiteral("(%1,%2)").arg(p.x(), 0, 'f', 3).arg(p.y(), 0, 'f', 3);
    return out.join(' ');
}

} // namespace

void TestTransforms::turnedElementMirroredOrScaled_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("angle");
    QTest::addColumn<QString>("edit");
    // Mirrors about the local origin (300, 0); the scale about the global
    // origin. What the scene does to every point: x across 300, y across 0,
    // or x doubled.
    for (const char* kind : {"stair", "rectangle", "ellipse", "arc", "text"}) {
        for (double angle : {90.0, 30.0}) {
            for (const char* edit : {"mirror x", "mirror y", "scale 2,1"})
                QTest::addRow("%s turned %g, %s", kind, angle, edit) << QString(kind) << angle << QString(edit);
        }
    }
}

// A turned element mirrored or scaled lands where the scene's own mirror or
// scale takes each of its points, whatever its turn.
void TestTransforms::turnedElementMirroredOrScaled()
{
    QFETCH(QString, kind);
    QFETCH(double, angle);
    QFETCH(QString, edit);
    QGraphicsItem* item = turnable(kind, m_floor, m_w);
    m_w->view()->centerOn(QPointF(300, -100));
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = true;
    item->setSelected(true);
    m_w->selezionaTutto = false;
    m_w->m_list_currentSelection = m_w->scene()->listSelectedItem(true, false);
    m_w->m_statoSelezione = m_w->verificaSelezione(false, false);
    auto turn = answer(DialogRuota::staticMetaObject, {}, {QStringLiteral("lineEdit_angolo=%1").arg(angle)});
    m_w->ui->actionRuota->trigger();
    QCOMPARE(turn->shown(), 1);
    const QPolygonF turned = cornersInScene(item);
    m_w->undoStack->clear();

    QTransform scene;
    std::unique_ptr<ModalWatch> dialog;
    if (edit == QLatin1String("scale 2,1")) {
        scene = QTransform::fromScale(2, 1);
        dialog = answer(DialogDeforma::staticMetaObject, {},
                        {"lineEdit_asse_X=2", "lineEdit_asse_Y=1", "lineEdit_asse_Z=1"});
        m_w->ui->actionDeforma->trigger();
    } else {
        m_w->gPOF.origLocX = 300;
        m_w->ui->actionSetOrigineLocale->trigger();
        QVERIFY(m_w->gPOX.origineLocale);
        // The dialog's "X" reflects in the x axis, "Y" in the y axis.
        const bool acrossX = edit == QLatin1String("mirror y");
        scene = acrossX ? QTransform(-1, 0, 0, 1, 600, 0) : QTransform::fromScale(1, -1);
        dialog = answer(DialogInverti::staticMetaObject, {acrossX ? "checkBox_inverti_Y" : "checkBox_inverti_X"}, {});
        m_w->ui->actionInverti->trigger();
    }
    QCOMPARE(dialog->shown(), 1);
    QCOMPARE(m_w->undoStack->count(), 1);
    QGraphicsItem* now = liveElement(m_floor);
    QVERIFY(now);
    const QPolygonF expected = scene.map(turned);
    QVERIFY2(sameCorners(cornersInScene(now), expected),
             qPrintable(described(cornersInScene(now)) + " against " + described(expected)));
    QVERIFY(now->isSelected());
    // A stair's labels read forwards, mirrored or not.
    if (kind == QLatin1String("stair")) {
        int labels = 0;
        for (QGraphicsItem* child : now->childItems()) {
            if (!qgraphicsitem_cast<LabelGraphics*>(child))
                continue;
            ++labels;
            const QTransform t = child->sceneTransform();
            QVERIFY2(t.m11() * t.m22() - t.m12() * t.m21() > 0,
                     qPrintable(QStringLiteral("label %1 reads backwards").arg(labels)));
        }
        QCOMPARE(labels, 3);
    }
    const QString mismatch = planMismatch(edit);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    QCOMPARE(liveElement(m_floor), item);
    QVERIFY(sameCorners(cornersInScene(item), turned));
}

namespace {

// Where an element stands: its scene box.
QRectF placeOf(QGraphicsItem* item)
{
    if (auto* wall = dynamic_cast<CTipoMurRec*>(item))
        return QRectF(wall->getAxeScene().p1(), wall->getAxeScene().p2()).normalized();
    return item->sceneBoundingRect();
}

} // namespace

// Everything selected and turned, then the turn undone: what the halos and
// the status bar show selected is what the next mirror moves, nothing more
// and nothing less.
void TestTransforms::undoLeavesTheSelectionTheNextToolTakes_data()
{
    QTest::addColumn<bool>("room");
    // How it is turned: the dialog, the dialog and a click, the page's field.
    QTest::addColumn<QString>("turn");
    QTest::newRow("two walls and a slab") << false << "dialog";
    // Drawn with the tools as a user draws it: four walls joined at their
    // corners, a door and a window, the slab inside them and a stair.
    QTest::newRow("a drawn room with its slab and a stair") << true << "dialog";
    QTest::newRow("the same turned about a click") << true << "click";
    QTest::newRow("the same turned from the page") << true << "field";
}

void TestTransforms::undoLeavesTheSelectionTheNextToolTakes()
{
    QFETCH(bool, room);
    QFETCH(QString, turn);
    const bool byClick = turn == QLatin1String("click");
    int elements = 3;
    if (room) {
        quietDrawingWindow(*m_w);
        m_w->ui->toolButton_Disegna->click();
        m_w->ui->toolButton_Muri->click();
        const QList<QPointF> corners{QPointF(0, 0), QPointF(300, 0), QPointF(300, 200), QPointF(0, 200)};
        for (int i = 0; i < corners.size(); ++i)
            viewDragPath(m_w, {corners.at(i), corners.at((i + 1) % corners.size())});
        m_w->ui->toolButton_Poligoni->click();
        for (int i = 0; i + 1 < corners.size(); ++i)
            viewClickAt(m_w, corners.at(i));
        viewDoubleClickAt(m_w, corners.last());
        m_w->ui->toolButton_Scale->click();
        viewDragPath(m_w, {QPointF(40, 40), QPointF(100, 100), QPointF(160, 150)});
        // A door and a window, dragged along two of the walls.
        m_w->ui->toolButton_Aperture->click();
        viewDragPath(m_w, {QPointF(110, 0), QPointF(150, 0), QPointF(200, 0)});
        m_w->ui->toolButton_Aperture->click();
        viewDragPath(m_w, {QPointF(0, 160), QPointF(0, 120), QPointF(0, 80)});
        m_w->ui->toolButton_Freccia->click();
        settlePaint();
        elements = 0;
        int openings = 0;
        for (QGraphicsItem* child : m_floor->childItems()) {
            auto* e = dynamic_cast<CTipiElementi*>(child);
            elements += e && !e->deleted() && child->isVisible() ? 1 : 0;
            if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child); wall && !wall->deleted())
                openings += wall->getListOpening().size();
        }
        QCOMPARE(elements, 6);
        QCOMPARE(openings, 2);
    } else {
        addTestWall(m_floor, m_w, QLineF(0, 0, 300, 0), 15);
        addTestWall(m_floor, m_w, QLineF(300, 0, 300, 200), 15);
        auto* slab = new CTipoSolSpezRec(QPolygonF(QRectF(20, 20, 260, 160)), m_floor);
        slab->setMyDocument(m_w);
        slab->setTipo3D(solaio);
        slab->mz = QVector<qreal>(4, 0);
        slab->addHandles();
        slab->setSelectableMovable();
    }
    // Ctrl+A.
    m_w->ui->actionSeleziona_piano_attivo->trigger();
    m_w->undoStack->clear();
    settlePaint();
    QCOMPARE(m_w->scene()->listSelectedItemPrincipali().size(), elements);
    if (turn == QLatin1String("field")) {
        typeInto(m_w->ui->lineEditAngoloRotazione, QStringLiteral("90"), Qt::Key_Return);
    } else {
        auto dialog = answer(DialogRuota::staticMetaObject,
                             byClick ? QStringList{"radioButton_click_mouse"} : QStringList(), {"lineEdit_angolo=90"});
        m_w->ui->actionRuota->trigger();
        QCOMPARE(dialog->shown(), 1);
        if (byClick)
            viewClickAt(m_w, QPointF(150, 100));
    }
    settlePaint();
    QVERIFY(m_w->ui->actionAnnulla->isEnabled());
    m_w->ui->actionAnnulla->trigger();
    settlePaint();
    QCOMPARE(m_w->undoStack->index(), 0);

    // What the user sees selected: the halos, and the status bar's words
    // for them.
    QList<QGraphicsItem*> shown;
    QHash<QGraphicsItem*, QRectF> before;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* e = dynamic_cast<CTipiElementi*>(child);
        if (!e || e->deleted() || !child->isVisible())
            continue;
        before.insert(child, placeOf(child));
        if (child->isSelected())
            shown << child;
        // Grips on screen say selected too.
        int grips = 0;
        for (QGraphicsItem* part : child->childItems())
            grips += part->isVisible() && part->type() == QGraphicsItem::UserType + TYPE_HANDLE ? 1 : 0;
        QVERIFY2(grips == 0 || child->isSelected(),
                 qPrintable(QStringLiteral("an unselected element of kind %1 shows %2 grips")
                                .arg(child->type() - QGraphicsItem::UserType)
                                .arg(grips)));
    }
    QCOMPARE(before.size(), elements);
    QVERIFY(!shown.isEmpty());
    const QString said = m_w->selezioneLabel->text();
    const TipoSelezioneMultipla kind = m_w->m_statoSelezione;
    const TipoSelezioneMultipla seen = m_w->verificaSelezione(false, false);
    QVERIFY2(seen == kind && m_w->selezioneLabel->text() == said,
             qPrintable(QStringLiteral("%1 shown selected; the status bar read \"%2\", for them \"%3\"")
                            .arg(shown.size())
                            .arg(said, m_w->selezioneLabel->text())));
    QCOMPARE(m_w->m_list_currentSelection.size(), shown.size());

    auto mirror = answer(DialogInverti::staticMetaObject, {"checkBox_inverti_Y"}, {});
    m_w->ui->actionInverti->trigger();
    QCOMPARE(mirror->shown(), 1);
    // x across the origin for each one shown selected; the others stay.
    int moved = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const bool wasShown = shown.contains(it.key());
        if (it.key()->isVisible() && !dynamic_cast<CTipiElementi*>(it.key())->deleted()) {
            QVERIFY2(!wasShown, "a selected element did not move");
            continue;
        }
        QVERIFY2(wasShown, "an element not shown selected moved");
        ++moved;
    }
    QCOMPARE(moved, shown.size());
}

namespace {

QStringList g_warnings;

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

} // namespace

void TestTransforms::replacingStepsKeepTheSavedState_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("scale") << "actionDeforma" << QStringList()
                           << QStringList{"lineEdit_asse_X=2", "lineEdit_asse_Y=2", "lineEdit_asse_Z=1"};
    QTest::newRow("mirror") << "actionInverti" << QStringList{"checkBox_inverti_Y"} << QStringList();
}

// A scale or mirror puts edited copies in place of the elements; their edits
// made outside the history leave no warning, and undo comes back to the
// saved state.
void TestTransforms::replacingStepsKeepTheSavedState()
{
    QFETCH(QString, action);
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, fields);
    CTipoSegRec* a = segment(m_floor, QLineF(10, 20, 110, 70));
    select({a});
    m_w->setWindowModified(false);
    QVERIFY(m_w->undoStack->isClean());
    const QMetaObject& kind =
        action == QLatin1String("actionDeforma") ? DialogDeforma::staticMetaObject : DialogInverti::staticMetaObject;
    auto dialog = answer(kind, clicks, fields);
    g_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepWarnings);
    m_w->findChild<QAction*>(action)->trigger();
    qInstallMessageHandler(previous);
    QCOMPARE(dialog->shown(), 1);
    QVERIFY2(g_warnings.filter(QStringLiteral("setClean")).isEmpty(), qPrintable(g_warnings.join('\n')));
    QCOMPARE(m_w->undoStack->count(), 1);
    QVERIFY(m_w->isWindowModified());
    m_w->undoStack->undo();
    QVERIFY(!m_w->isWindowModified());
    m_w->undoStack->redo();
    QVERIFY(m_w->isWindowModified());
}

void TestTransforms::translateTheWholeDrawing()
{
    segment(m_floor, QLineF(0, 0, 100, 0));
    CTipoSegRec* there = segment(m_other, QLineF(0, 50, 100, 60));
    select({there});
    m_other->setEnabled(false);
    const QList<QLineF> here = linesOf(m_floor);
    const QList<QLineF> away = linesOf(m_other);
    // The z row would go nowhere: the drawing moves in plan.
    bool zShown = true;
    auto dialog = std::make_unique<ModalWatch>(DialogTrasla::staticMetaObject, [&](QDialog* d) {
        zShown = child<QLineEdit>(*d, "lineEdit_trasla_z")->isVisible();
        typeInto(child<QLineEdit>(*d, "lineEdit_trasla_x"), "10");
        typeInto(child<QLineEdit>(*d, "lineEdit_trasla_y"), "20");
        clickOk(*d);
    });
    m_w->ui->actionTrasla_disegno->trigger();
    QCOMPARE(dialog->shown(), 1);
    QVERIFY(!zShown);
    // y is typed upwards: the scene moves by -20.
    QVERIFY2(sameLines(linesOf(m_floor), moved(here, QPointF(10, -20))), qPrintable(describe(linesOf(m_floor))));
    QVERIFY2(sameLines(linesOf(m_other), moved(away, QPointF(10, -20))), qPrintable(describe(linesOf(m_other))));
    QVERIFY(!m_other->isEnabled());
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Trasla disegno"));
    const QString mismatch = planMismatch("drawing translated");
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    QVERIFY(sameLines(linesOf(m_floor), here));
    QVERIFY(sameLines(linesOf(m_other), away));
    m_other->setEnabled(true);
}

void TestTransforms::rotateTheWholeDrawingAboutAClick()
{
    segment(m_floor, QLineF(200, 0, 300, 0));
    segment(m_other, QLineF(200, 50, 250, 50));
    auto dialog = answer(DialogRuota::staticMetaObject, {"radioButton_click_mouse"}, {"lineEdit_angolo=90"});
    m_w->ui->actionRuota_disegno->trigger();
    QCOMPARE(dialog->shown(), 1);
    QCOMPARE(m_w->scene()->sceneMode, kSetClickMouseRotation);
    QCOMPARE(m_w->undoStack->count(), 0);
    viewPressAt(m_w, QPointF(100, 0));
    viewReleaseAt(m_w, QPointF(100, 0));
    // Every floor about the click: (x, y) goes to (100 + y, 100 - x).
    QVERIFY2(sameLines(linesOf(m_floor), {QLineF(100, -100, 100, -200)}), qPrintable(describe(linesOf(m_floor))));
    QVERIFY2(sameLines(linesOf(m_other), {QLineF(150, -100, 150, -150)}), qPrintable(describe(linesOf(m_other))));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Ruota disegno"));
    QCOMPARE(m_w->scene()->sceneMode, kSelectObject);
    m_w->undoStack->undo();
    QCOMPARE(linesOf(m_other), QList<QLineF>{QLineF(200, 50, 250, 50)});
}

void TestTransforms::mirrorTheWholeDrawing()
{
    segment(m_floor, QLineF(10, 20, 110, 20));
    segment(m_other, QLineF(30, -40, 30, 60));
    bool clickOffered = true;
    bool centreOffered = true;
    auto dialog = std::make_unique<ModalWatch>(DialogInverti::staticMetaObject, [&](QDialog* d) {
        clickOffered = child<QAbstractButton>(*d, "radioButton_clickmouse")->isEnabled();
        centreOffered = child<QAbstractButton>(*d, "radioButton_baricentro")->isEnabled();
        clickWidget(child<QAbstractButton>(*d, "checkBox_inverti_Y"));
        QTest::mouseClick(child<QPushButton>(*d, "pushButton_Inverti"), Qt::LeftButton);
    });
    m_w->ui->actionInverti_disegno->trigger();
    QCOMPARE(dialog->shown(), 1);
    QVERIFY(!clickOffered);
    QVERIFY(!centreOffered);
    // "Y" reflects in the y axis: x changes sign on every floor.
    QVERIFY2(sameLines(linesOf(m_floor), {QLineF(-110, 20, -10, 20)}) || sameLines(linesOf(m_floor), {QLineF(-10, 20, -110, 20)}),
             qPrintable(describe(linesOf(m_floor))));
    QVERIFY2(sameLines(linesOf(m_other), {QLineF(-30, -40, -30, 60)}), qPrintable(describe(linesOf(m_other))));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Inverti disegno"));
    m_w->undoStack->undo();
    QCOMPARE(linesOf(m_floor), QList<QLineF>{QLineF(10, 20, 110, 20)});
    QCOMPARE(linesOf(m_other), QList<QLineF>{QLineF(30, -40, 30, 60)});
}

void TestTransforms::scaleTheWholeDrawingAboutTheOrigin()
{
    segment(m_floor, QLineF(10, 20, 110, 20));
    CTipoSegRec* there = segment(m_other, QLineF(30, -40, 30, 60));
    select({there});
    // A remembered centre choice opens as the origin: the drawing scales
    // about it, and neither a click nor a centre is offered.
    m_w->gPOX.refDef = 2;
    bool clickOffered = true;
    bool centreOffered = true;
    auto dialog = std::make_unique<ModalWatch>(DialogDeforma::staticMetaObject, [&](QDialog* d) {
        clickOffered = child<QAbstractButton>(*d, "radioButton_click_mouse")->isEnabled();
        centreOffered = child<QAbstractButton>(*d, "radioButton_baricentro")->isEnabled();
        typeInto(child<QLineEdit>(*d, "lineEdit_asse_X"), "2");
        typeInto(child<QLineEdit>(*d, "lineEdit_asse_Y"), "3");
        typeInto(child<QLineEdit>(*d, "lineEdit_asse_Z"), "1");
        QTest::mouseClick(child<QPushButton>(*d, "pushButton_ruota"), Qt::LeftButton);
    });
    m_w->ui->actionDeforma_disegno->trigger();
    QCOMPARE(dialog->shown(), 1);
    QVERIFY(!clickOffered);
    QVERIFY(!centreOffered);
    QVERIFY2(sameLines(linesOf(m_floor), {QLineF(20, 60, 220, 60)}), qPrintable(describe(linesOf(m_floor))));
    QVERIFY2(sameLines(linesOf(m_other), {QLineF(60, -120, 60, 180)}), qPrintable(describe(linesOf(m_other))));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Deforma disegno"));
    m_w->undoStack->undo();
    QCOMPARE(linesOf(m_other), QList<QLineF>{QLineF(30, -40, 30, 60)});
}

void TestTransforms::rotoTranslateTheWholeDrawing()
{
    segment(m_floor, QLineF(100, 0, 200, 0));
    segment(m_other, QLineF(100, 50, 100, 100));
    // About (100, 0) by 90 degrees, then 10 along x.
    auto dialog = answer(DialogRototrasla::staticMetaObject, {},
                         {"lineEdit_centro_rotazioneX=100", "lineEdit_centro_rotazioneY=0", "lineEdit_traslazone_x=10",
                          "lineEdit_traslazone_y=0", "lineEdit_angolo_rot=90"});
    m_w->ui->actionRototrasla_disegno->trigger();
    QCOMPARE(dialog->shown(), 1);
    QVERIFY2(sameLines(linesOf(m_floor), {QLineF(110, 0, 110, -100)}), qPrintable(describe(linesOf(m_floor))));
    QVERIFY2(sameLines(linesOf(m_other), {QLineF(160, 0, 210, 0)}), qPrintable(describe(linesOf(m_other))));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Roto-trasla disegno"));
    m_w->undoStack->undo();
    QCOMPARE(linesOf(m_floor), QList<QLineF>{QLineF(100, 0, 200, 0)});
}

void TestTransforms::translateTheGlobalOriginIsOneStep()
{
    segment(m_floor, QLineF(0, 0, 100, 0));
    segment(m_other, QLineF(0, 50, 100, 60));
    const QList<QLineF> here = linesOf(m_floor);
    const QList<QLineF> away = linesOf(m_other);
    auto dialog = answer(DialogTrasla::staticMetaObject, {}, {"lineEdit_trasla_x=100", "lineEdit_trasla_y=0"});
    m_w->ui->actionTranslaOrigGlobale->trigger();
    QCOMPARE(dialog->shown(), 1);
    QVERIFY(sameLines(linesOf(m_floor), moved(here, QPointF(-100, 0))));
    QVERIFY(sameLines(linesOf(m_other), moved(away, QPointF(-100, 0))));
    QCOMPARE(m_w->undoStack->count(), 1);
    m_w->undoStack->undo();
    QVERIFY(sameLines(linesOf(m_floor), here));
    QVERIFY(sameLines(linesOf(m_other), away));
}

void TestTransforms::translateTheLocalOrigin()
{
    m_w->gPOF.origLocX = 10;
    m_w->gPOF.origLocY = 20;
    auto dialog = answer(DialogTrasla::staticMetaObject, {}, {"lineEdit_trasla_x=0", "lineEdit_trasla_y=50"});
    m_w->ui->actionTranslaOrigLocale->trigger();
    QCOMPARE(dialog->shown(), 1);
    QCOMPARE(m_w->gPOF.origLocX, 10.0);
    QCOMPARE(m_w->gPOF.origLocY, -30.0);
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestTransforms::originClick_data()
{
    QTest::addColumn<bool>("local");
    QTest::addColumn<bool>("yes");
    QTest::newRow("local origin") << true << false;
    QTest::newRow("global, yes") << false << true;
    QTest::newRow("global, no") << false << false;
}

void TestTransforms::originClick()
{
    QFETCH(bool, local);
    QFETCH(bool, yes);
    segment(m_floor, QLineF(0, 0, 100, 0));
    segment(m_other, QLineF(0, 50, 100, 60));
    CTipoSegRec* overlay = segment(m_w->overlayLayer, QLineF(-20, -20, 20, 20));
    const QList<QLineF> here = linesOf(m_floor);
    const QList<QLineF> away = linesOf(m_other);
    const QLineF overlayBefore = overlay->getLineaScene();
    const QLineF cameraBefore = m_w->mycamera->getLineaScene();
    m_w->gPOX.origineLocale = local;
    m_w->ui->actionSetOrigineGlobale->trigger();
    QCOMPARE(m_w->scene()->sceneMode, kSetOrigin);
    {
        MessageRecord record(yes);
        viewPressAt(m_w, QPointF(100, 50));
        viewReleaseAt(m_w, QPointF(100, 50));
        QCOMPARE(record.questions.size(), local ? 0 : 1);
        if (!local)
            QCOMPARE(record.questions.first().text, QStringLiteral("Riposizionamento origine \"Globale\"?"));
    }
    const QPointF by = yes ? QPointF(-100, -50) : QPointF();
    QVERIFY2(sameLines(linesOf(m_floor), moved(here, by)), qPrintable(describe(linesOf(m_floor))));
    QVERIFY2(sameLines(linesOf(m_other), moved(away, by)), qPrintable(describe(linesOf(m_other))));
    QVERIFY(sameLines({overlay->getLineaScene()}, {overlayBefore.translated(by)}));
    QVERIFY(sameLines({m_w->mycamera->getLineaScene()}, {cameraBefore.translated(by)}));
    QCOMPARE(m_w->gPOF.origLocX, local ? 100.0 : 0.0);
    QCOMPARE(m_w->gPOF.origLocY, local ? 50.0 : 0.0);
    QCOMPARE(m_w->undoStack->count(), 0);
    QCOMPARE(m_w->scene()->sceneMode, kSelectObject);
    QVERIFY(!m_w->ui->actionSetOrigineGlobale->isChecked());
    const QString mismatch = planMismatch("origin set");
    // The overlay and the camera go back for the next case.
    if (yes) {
        overlay->trasla(100, 50);
        m_w->mycamera->trasla(100, 50);
    }
    FigliElemento::detachItem(overlay);
    delete overlay;
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestTransforms::originToolTogglesBack()
{
    m_w->scene()->setMode(kDrawLine);
    m_w->ui->actionSetOrigineGlobale->trigger();
    QCOMPARE(m_w->scene()->sceneMode, kSetOrigin);
    QVERIFY(m_w->ui->actionSetOrigineGlobale->isChecked());
    m_w->ui->actionSetOrigineGlobale->trigger();
    QCOMPARE(m_w->scene()->sceneMode, kDrawLine);
    QVERIFY(!m_w->ui->actionSetOrigineGlobale->isChecked());
}

void TestTransforms::quickButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QLineF>("after");
    // (100, 0)-(300, 50) about its box centre (200, 25).
    QTest::newRow("anticlockwise") << "toolButton_antiorario" << QLineF(175, 125, 225, -75);
    QTest::newRow("clockwise") << "toolButton_orario" << QLineF(225, -75, 175, 125);
    QTest::newRow("left and right swap") << "toolButton_specchioverticale" << QLineF(300, 0, 100, 50);
    QTest::newRow("top and bottom swap") << "toolButton_specchioorizzontale" << QLineF(100, 50, 300, 0);
}

void TestTransforms::quickButtons()
{
    QFETCH(QString, button);
    QFETCH(QLineF, after);
    CTipoSegRec* seg = segment(m_floor, QLineF(100, 0, 300, 50));
    select({seg});
    auto* tool = m_w->findChild<QToolButton*>(button);
    QVERIFY(tool->isEnabled());
    tool->click();
    // A reversed segment is the same line on the sheet.
    const QList<QLineF> now = linesOf(m_floor);
    QVERIFY2(sameLines(now, {after}) || sameLines(now, {QLineF(after.p2(), after.p1())}), qPrintable(describe(now)));
    QCOMPARE(m_w->undoStack->count(), 1);
    const QString mismatch = planMismatch(button);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestTransforms::quickButtonsWithNothingSelected()
{
    segment(m_floor, QLineF(100, 0, 300, 50));
    for (const char* name :
         {"toolButton_antiorario", "toolButton_orario", "toolButton_specchioverticale", "toolButton_specchioorizzontale"}) {
        MessageRecord record;
        m_w->findChild<QToolButton*>(name)->click();
        QCOMPARE(record.texts(), QStringList{QStringLiteral("Nessun elemento selezionato")});
    }
    QCOMPARE(linesOf(m_floor), QList<QLineF>{QLineF(100, 0, 300, 50)});
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestTransforms::quickButtonsTurnACloudInPlace_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("anticlockwise") << "toolButton_antiorario";
    QTest::newRow("clockwise") << "toolButton_orario";
    QTest::newRow("left and right swap") << "toolButton_specchioverticale";
    QTest::newRow("top and bottom swap") << "toolButton_specchioorizzontale";
}

// A cloud over (300, 300)-(700, 600) in plan, alone in the selection.
CTipoCloudRec* TestTransforms::selectedCloud()
{
    auto* cloud = new CTipoCloudRec(m_floor);
    cloud->setMyDocument(m_w);
    auto* part = new RAzEDPointcloud(m_w);
    part->setPunti({300, 0, 300, 700, 0, 600, 500, 0, 450}, std::vector<quint32>(3, 0xff0000ffu));
    cloud->aggiungiParte(part);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    m_w->scene()->clearSelection();
    m_w->selezionaTutto = true;
    cloud->setSelected(true);
    m_w->selezionaTutto = false;
    m_w->m_list_currentSelection = m_w->scene()->listSelectedItem(true, false);
    m_w->m_statoSelezione = m_w->verificaSelezione(false, false);
    return cloud;
}

CTipoCloudRec* TestTransforms::liveCloud() const
{
    CTipoCloudRec* now = nullptr;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* c = qgraphicsitem_cast<CTipoCloudRec*>(child);
        if (c && !c->deleted() && c->isVisible())
            now = c;
    }
    return now;
}

void TestTransforms::quickButtonsTurnACloudInPlace()
{
    // It turns or flips about its own box centre, as a segment does.
    QFETCH(QString, button);
    selectedCloud();
    const QPointF centre = m_w->scene()->selectedItems().first()->sceneBoundingRect().center();
    m_w->findChild<QToolButton*>(button)->click();
    CTipoCloudRec* now = liveCloud();
    QVERIFY(now);
    const QPointF after = now->sceneBoundingRect().center();
    QVERIFY2(QLineF(after, centre).length() < 1,
             qPrintable(QStringLiteral("(%1, %2) against (%3, %4)").arg(after.x()).arg(after.y()).arg(centre.x()).arg(centre.y())));
}

void TestTransforms::cloudMirroredOrScaledAboutAClick_data()
{
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QPointF>("after");
    // The box centre (500, 450) about the click at (100, 50).
    QTest::newRow("mirror, left and right") << true << QPointF(-300, 450);
    QTest::newRow("scale by 2") << false << QPointF(900, 850);
}

void TestTransforms::cloudMirroredOrScaledAboutAClick()
{
    QFETCH(bool, mirror);
    QFETCH(QPointF, after);
    selectedCloud();
    auto dialog = mirror ? answer(DialogInverti::staticMetaObject, {"radioButton_clickmouse", "checkBox_inverti_Y"}, {})
                         : answer(DialogDeforma::staticMetaObject, {"radioButton_click_mouse"},
                                  {"lineEdit_asse_X=2", "lineEdit_asse_Y=2", "lineEdit_asse_Z=1"});
    (mirror ? m_w->ui->actionInverti : m_w->ui->actionDeforma)->trigger();
    QCOMPARE(dialog->shown(), 1);
    QCOMPARE(m_w->scene()->sceneMode, mirror ? kSetClickMouseReversal : kSetClickMouseDeformation);
    viewPressAt(m_w, QPointF(100, 50));
    viewReleaseAt(m_w, QPointF(100, 50));
    CTipoCloudRec* now = liveCloud();
    QVERIFY(now);
    const QPointF centre = now->sceneBoundingRect().center();
    QVERIFY2(QLineF(centre, after).length() < 1,
             qPrintable(QStringLiteral("(%1, %2)").arg(centre.x()).arg(centre.y())));
}

QTEST_MAIN(TestTransforms)
#include "tst_transforms.moc"
