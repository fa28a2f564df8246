// The timber floor and roof generator in the real window: opened from its
// menu, typed into, accepted with the mouse; the members it builds in both
// layouts, their faces, its one undo step, its settings file and the values
// it refuses.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/costruttorefloor.h"
#include "Dialog/dialogfloorandroof.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/rigagridqobject.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/tipopolyrec.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "scene/graphicsview.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"

namespace {

// Ctrl+A makes the new text replace the old one, and Tab leaves the field so that its editing is
// finished before the next step. A failed QVERIFY in this helper returns from the helper only; the
// test goes on.
void type(QDialog* dialog, const QString& name, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>(name);
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

// A check box reacts on its indicator and label only, so the click lands half a height in from the
// left, on the square itself. It toggles, so callers depend on the state the box had before.
void clickBox(QDialog* dialog, const char* name)
{
    auto* box = dialog->findChild<QCheckBox*>(QLatin1String(name));
    QVERIFY(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void clickOk(QDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

QString userFile()
{
    return CartelleImpostazioni::fileUtente(FLOORANDROOF_SAVE);
}

// A file that cannot be opened reads as empty, so a size check on it fails instead of passing by
// chance.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The tolerance is absolute, and a NaN on either side gives false, so a broken coordinate fails
// the check.
bool near(double a, double b, double eps = 1e-6)
{
    return std::fabs(a - b) <= eps;
}

// The box is in the parent's coordinates, which for ungrouped members are those of the floor. A
// mesh unites the outlines of all its rows; an item of another kind gives an empty box, so a check
// on its width fails.
QRectF planBox(QGraphicsItem* item)
{
    if (auto* face = qgraphicsitem_cast<CTipoSolSpezRec*>(item))
        return face->mapToParent(face->polygon()).boundingRect();
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)) {
        QPolygonF all;
        for (RigaGridQObject* row : qAsConst(mesh->m_rigaGrid))
            all << mesh->mapToParent(row->poly);
        return all.boundingRect();
    }
    return {};
}

} // namespace

// One main window serves all the tests, while the floor, the undo stack, the messages and the
// settings file start afresh in init(). Most tests go through run(), which opens the dialog from
// the menu and answers it, and then look at built().
class TestDialogFloorAndRoof : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void defaultsGrouped();
    void floorLayout();
    void turnedLayout();
    void slope_data();
    void slope();
    void facesOfMembers_data();
    void facesOfMembers();
    void emptyFamilies_data();
    void emptyFamilies();
    void squareBeamsRemembered();
    void lettersRefused();
    void angleBounded_data();
    void angleBounded();
    void materialPastTheList();
    void penWithinTable();
    void endFacesWithoutUpperElements();
    void manyRafters();

private:
    QList<QGraphicsItem*> built() const;
    void run(const std::function<void(QDialog*)>& answer);
    // The dialog run ungrouped with these texts typed, then OK.
    void build(const QList<QPair<QString, QString>>& texts, bool turned = false);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QStringList m_messages;
    MessageHook::Show m_show;
};

void TestDialogFloorAndRoof::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    // The hook that was in place is kept here so that cleanupTestCase() can put it back. init()
    // installs the lambda again without storing what it replaces, so m_show keeps its value.
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogFloorAndRoof::cleanupTestCase()
{
    // The lambda in the hook captures this object, so it is taken out before the window goes.
    MessageHook::setShow(m_show);
    delete m_w;
}

// Without the settings file the dialog opens on its defaults, which the member counts and the
// toggled boxes rely on. The undo stack is cleared after the floor is added, so a count of 1 means
// the generator's step alone.
void TestDialogFloorAndRoof::init()
{
    QFile::remove(userFile());
    m_floor = addPointerTestFloor(m_w);
    m_w->undoStack->clear();
    m_messages.clear();
    MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogFloorAndRoof::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

// Children marked deleted or hidden are skipped, so the list can be empty after an undo even if
// the items still hang under the floor. childItems() keeps the stacking order, and the tests pick
// members by position: rafters first, then the upper strips, then the beams.
QList<QGraphicsItem*> TestDialogFloorAndRoof::built() const
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (element && !element->deleted() && child->isVisible())
            out << child;
    }
    return out;
}

// The watch has to exist before the click, because the answer runs while the dialog is open. The
// answer must also close the dialog, by OK or by reject(); an OK that is refused leaves it open.
void TestDialogFloorAndRoof::run(const std::function<void(QDialog*)>& answer)
{
    ModalWatch watch(DialogFloorAndRoof::staticMetaObject, answer);
    clickInMenu(m_w->ui->actionFloorAndRoof);
    QCOMPARE(watch.shown(), 1);
}

// Grouping is on by default and the turn is off, so one click switches the first off and the other
// on. This holds only while no settings file changes the defaults.
void TestDialogFloorAndRoof::build(const QList<QPair<QString, QString>>& texts, bool turned)
{
    run([&](QDialog* d) {
        for (const auto& t : texts)
            type(d, t.first, t.second);
        clickBox(d, "checkBox_raggruppaoggetto");
        if (turned)
            clickBox(d, "checkBox_ruota90");
        clickOk(d);
    });
}

// OK at once: the defaults, one object, one undo step that takes it away.
void TestDialogFloorAndRoof::defaultsGrouped()
{
    run([](QDialog* d) { clickOk(d); });
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 1);
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(items.first());
    QVERIFY(object);
    // A member is a wall, a slab face or a mesh. The 50 are 13 rafters, 31 upper strips and 2
    // beams of 3 parts each, two end faces and a mesh: 13 + 31 + 6.
    int members = 0;
    for (QGraphicsItem* child : object->childItems())
        members += qgraphicsitem_cast<CTipoMurRec*>(child) || qgraphicsitem_cast<CTipoSolSpezRec*>(child)
                           || qgraphicsitem_cast<CTipoMeshRec*>(child)
                       ? 1
                       : 0;
    QCOMPARE(members, 50);
    // From the foot of the beams to the top of the boards.
    QVERIFY2(near(object->altezza(), 25 + 12 + 3), qPrintable(QString::number(object->altezza())));
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Floor and Roof"));
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("floorandroof"), QStringLiteral("grouped")).isEmpty(),
             "grouped");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("floorandroof"), QStringLiteral("undone")).isEmpty(),
             "undone");
    // The defaults were written back.
    QCOMPARE(readFile(userFile()).size(), 4 + 12 * 8 + 3 + 3 * 4);
}

void TestDialogFloorAndRoof::floorLayout()
{
    build({});
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 50);
    // Rafters lie 30 apart with the axis in the middle of each step: the first at 15, the last at
    // 15 + 30 * 12 = 375, so all 13 fit in the 400.
    for (int k = 0; k < 13; ++k) {
        auto* wall = qgraphicsitem_cast<CTipoMurRec*>(items.at(k));
        QVERIFY2(wall, qPrintable(QString::number(k)));
        const QLineF axis = wall->getAxeScene();
        QVERIFY(near(axis.y1(), 15 + 30 * k) && near(axis.y2(), 15 + 30 * k));
        QVERIFY(near(axis.x1(), 0) && near(axis.x2(), 400));
        // Ten thick, as the base says.
        QCOMPARE(2 * wall->spessP(0), 10.0);
        QCOMPARE(2 * wall->spessP(1), 10.0);
        QCOMPARE(wall->altezP(0), 12.0);
    }
    // Strips 12 wide start every 13, which leaves gaps of 1. Their level of 15 is the rafters' 12
    // plus the boards' own 3.
    for (int i = 0; i < 31; ++i) {
        auto* strip = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(13 + i));
        QVERIFY(strip);
        const QRectF box = planBox(strip);
        QVERIFY2(near(box.left(), 13 * i) && near(box.width(), 12) && near(box.top(), 0) && near(box.height(), 400),
                 qPrintable(QString::number(box.left())));
        QCOMPARE(strip->quotaElemento(), 15.0);
    }
    // The last strip starts at 13 * 30 = 390 and is not cut at the floor's 400, so it ends at 402.
    QCOMPARE(planBox(items.at(43)).right(), 402.0);
    // Each beam takes three places: two end faces, then the mesh between them. The first beam has
    // 44 to 46, the second 47 to 49.
    for (int k = 0; k < 2; ++k) {
        const int first = 44 + 3 * k;
        auto* end0 = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(first));
        auto* end1 = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(first + 1));
        auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(items.at(first + 2));
        QVERIFY(end0 && end1 && mesh);
        QCOMPARE(end0->polygon().size(), 8);
        QCOMPARE(end1->polygon().size(), 8);
        QCOMPARE(mesh->m_rigaGrid.size(), 2);
        // The chamfered section has 8 corners, and a mesh row holds 9 points because the outline
        // is closed; the square section gives 4 and 5 in the same way.
        QCOMPARE(mesh->m_rigaGrid.at(0)->poly.size(), 9);
        // The beams are centred on 100 and 300: 25 wide, the first runs from 87.5 to 112.5.
        const double nearEdge = 87.5 + 200 * k;
        QVERIFY2(near(planBox(mesh).left(), nearEdge), qPrintable(QString::number(planBox(mesh).left())));
        QVERIFY(near(planBox(mesh).width(), 25) && near(planBox(mesh).height(), 400));
        QVERIFY(near(planBox(end0).top(), 0) && near(planBox(end1).top(), 400));
    }
    QCOMPARE(m_w->undoStack->count(), 1);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("floorandroof"), QStringLiteral("floor")).isEmpty(),
             "floor");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
}

void TestDialogFloorAndRoof::turnedLayout()
{
    build({}, true);
    const QList<QGraphicsItem*> items = built();
    // Turned, a rafter is six separate faces instead of one wall, which makes 13 * 6 = 78 faces,
    // then 31 strips and 2 * 3 beam parts: 115.
    QCOMPARE(items.size(), 115);
    for (int k = 0; k < 13; ++k) {
        QRectF box;
        // One face alone does not show the rafter's width, so the six boxes are united before
        // measuring.
        for (int f = 0; f < 6; ++f) {
            auto* face = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(6 * k + f));
            QVERIFY(face);
            QCOMPARE(face->polygon().size(), 4);
            box |= planBox(face);
        }
        // Across the slope, the base wide, over the whole width.
        QVERIFY2(near(box.left(), 10 + 30 * k) && near(box.width(), 10) && near(box.height(), 400),
                 qPrintable(QStringLiteral("%1 %2").arg(box.left()).arg(box.width())));
    }
    for (int i = 0; i < 31; ++i) {
        // The strips follow the 78 rafter faces, so they are items 78 to 108, and the beam parts
        // start at 109.
        const QRectF box = planBox(items.at(78 + i));
        QVERIFY(near(box.top(), 13 * i) && near(box.height(), 12) && near(box.width(), 400));
    }
    for (int k = 0; k < 2; ++k) {
        // The mesh is the third part of each beam, so these are items 111 and 114. Here a beam
        // starts on its line, from 100 to 125, while in the other layout it is centred there.
        auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(items.at(109 + 3 * k + 2));
        QVERIFY(mesh);
        QVERIFY(near(planBox(mesh).top(), 100 + 200 * k) && near(planBox(mesh).height(), 25));
    }
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("floorandroof"), QStringLiteral("turned")).isEmpty(),
             "turned");
}

void TestDialogFloorAndRoof::slope_data()
{
    QTest::addColumn<QString>("angle");
    QTest::addColumn<double>("rise");
    QTest::addColumn<double>("height");
    // Over a length of 400 the rise is 400 * tan(30°) = 230.940108. The height is measured
    // upright, so the depth of 12 grows to 12 / cos(30°) = 13.856406. Six decimals are just enough
    // for the tolerance of 1e-6.
    QTest::newRow("30 degrees") << "30" << 230.940108 << 13.856406;
    QTest::newRow("flat") << "0" << 0.0 << 12.0;
}

// The rafters rise with the slope; flat, every strip lies at height 0 and
// each beam's end is an upright rectangle b wide and h deep.
void TestDialogFloorAndRoof::slope()
{
    QFETCH(QString, angle);
    QFETCH(double, rise);
    QFETCH(double, height);
    run([&](QDialog* d) {
        type(d, QStringLiteral("lineEdit_angolo"), angle);
        clickBox(d, "checkBox_raggruppaoggetto");
        // The chamfer is on by default; this click turns it off, so that a beam's end has four
        // corners and its heights can be listed one by one.
        clickBox(d, "checkBox_smussaspigoli");
        clickOk(d);
    });
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 50);
    auto* wall = qgraphicsitem_cast<CTipoMurRec*>(items.first());
    QVERIFY(wall);
    QVERIFY(near(wall->quotaP(0), 0));
    QVERIFY2(near(wall->quotaP(1), rise), qPrintable(QString::number(wall->quotaP(1), 'f', 6)));
    QVERIFY(near(wall->altezP(0), height) && near(wall->altezP(1), height));
    // The checks below hold only without a slope, where the strips and the beam ends have fixed
    // heights.
    if (rise != 0)
        return;
    for (int i = 13; i < 44; ++i)
        for (double z : qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(i))->mz)
            QCOMPARE(z, 0.0);
    auto* end = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(44));
    QVERIFY(end);
    const QVector<qreal> z = end->mz;
    // Two corners lie at 0 and two at -25: the beam hangs below the level on which the rafters
    // stand.
    QCOMPARE(z, (QVector<qreal>{0, 0, -25, -25}));
    QCOMPARE(planBox(end).width(), 25.0);
}

void TestDialogFloorAndRoof::facesOfMembers_data()
{
    QTest::addColumn<bool>("turned");
    QTest::addColumn<bool>("chamfer");
    QTest::addColumn<QString>("angle");
    QTest::newRow("rafters up the slope") << false << true << "25";
    QTest::newRow("turned, square beams") << true << false << "-20";
    QTest::newRow("turned, chamfered") << true << true << "35";
}

// Every member gives planar faces of finite heights; each rafter's faces
// span exactly its 10 cm base.
void TestDialogFloorAndRoof::facesOfMembers()
{
    QFETCH(bool, turned);
    QFETCH(bool, chamfer);
    QFETCH(QString, angle);
    run([&](QDialog* d) {
        type(d, QStringLiteral("lineEdit_angolo"), angle);
        clickBox(d, "checkBox_raggruppaoggetto");
        if (turned)
            clickBox(d, "checkBox_ruota90");
        if (!chamfer)
            clickBox(d, "checkBox_smussaspigoli");
        clickOk(d);
    });
    const QList<QGraphicsItem*> items = built();
    QVERIFY(!items.isEmpty());
    const double c = std::cos(angle.toDouble() * M_PI / 180);
    for (int n = 0; n < items.size(); ++n) {
        CSpliFace faces(2, false);
        faces.splitToFace(dynamic_cast<CTipiElementi*>(items.at(n)), false);
        QVERIFY2(!faces.facce().isEmpty(), qPrintable(QString::number(n)));
        for (const tipoPolyRec& f : faces.facce()) {
            for (double z : f.qtVert)
                QVERIFY(std::isfinite(z));
        }
        // Rafters come first in both layouts: 78 faces when turned, 13 walls otherwise. The
        // finite-height check above covers every member; the width checks below are for rafters
        // alone.
        const bool rafter = turned ? n < 78 : n < 13;
        if (!rafter)
            continue;
        if (!turned) {
            // These rafters run along x, so their extent in y is the base of 10 whatever the
            // slope.
            QRectF span;
            for (const tipoPolyRec& f : faces.facce())
                span |= QPolygonF(f.polygon()).boundingRect();
            QVERIFY2(near(span.height(), 10, 1e-4), qPrintable(QString::number(span.height())));
        } else if (n % 6 == 0) {
            QRectF box;
            for (int f = 0; f < 6; ++f)
                box |= planBox(items.at(n + f));
            // The section's plan width: the base turned by the slope and
            // its depth's slant.
            const double s = std::sin(angle.toDouble() * M_PI / 180);
            // At 35° this is 10 * 0.819 + 12 * 0.574, about 15.07. With -20° the sine is negative,
            // and fabs keeps the slant adding to the width: about 9.40 + 4.10 = 13.50.
            QVERIFY2(near(box.width(), 10 * c + 12 * std::fabs(s), 1e-9), qPrintable(QString::number(box.width())));
        }
    }
}

void TestDialogFloorAndRoof::emptyFamilies_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("elements");
    QTest::addColumn<int>("walls");
    // Each count is the full 50 less one family: 50 - 13 rafters = 37, 50 - 31 strips = 19, 50 - 6
    // beam parts = 44. The rafters are the only walls, so that column is 0 just when they are
    // missing.
    QTest::newRow("rafters of no height") << "lineEdit_altezzatravicelli" << "0" << 37 << 0;
    QTest::newRow("rafters of no spacing") << "lineEdit_interassetravicelli" << "0" << 37 << 0;
    QTest::newRow("upper elements of no height") << "lineEdit_altezzasuperiori" << "0" << 19 << 13;
    QTest::newRow("upper elements, negative spacing") << "lineEdit_interassesuperiori" << "-13" << 19 << 13;
    QTest::newRow("beams of no height") << "lineEdit_altezzatravi" << "0" << 44 << 13;
    QTest::newRow("beams of no spacing") << "lineEdit_interasssetravi" << "0" << 44 << 13;
}

// A height or spacing of 0 (or below) is taken by its field and builds no
// member of that family.
void TestDialogFloorAndRoof::emptyFamilies()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(int, elements);
    QFETCH(int, walls);
    build({{field, text}});
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), elements);
    int w = 0;
    for (QGraphicsItem* item : items)
        w += qgraphicsitem_cast<CTipoMurRec*>(item) ? 1 : 0;
    QCOMPARE(w, walls);
}

void TestDialogFloorAndRoof::squareBeamsRemembered()
{
    run([](QDialog* d) {
        clickBox(d, "checkBox_smussaspigoli");
        clickBox(d, "checkBox_raggruppaoggetto");
        clickOk(d);
    });
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 50);
    auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(items.last());
    QVERIFY(mesh);
    QCOMPARE(mesh->m_rigaGrid.at(0)->poly.size(), 5);
    QCOMPARE(qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(44))->polygon().size(), 4);
    // The three switches are single bytes that start after 4 + 12 * 8 = 100 bytes, so the two read
    // below are at 101 and 102.
    const QByteArray bytes = readFile(userFile());
    QCOMPARE(bytes.size(), 4 + 12 * 8 + 3 + 3 * 4);
    // Field 15: the chamfer switch; 16 the grouping.
    QCOMPARE(int(bytes.at(4 + 12 * 8 + 1)), 0);
    QCOMPARE(int(bytes.at(4 + 12 * 8 + 2)), 0);
    bool chamfer = true;
    // init() removes the settings file only between tests, so this second opening reads what the
    // first OK wrote. The state is taken while the dialog lives, and reject() closes it without
    // building again.
    run([&](QDialog* d) {
        chamfer = d->findChild<QCheckBox*>(QStringLiteral("checkBox_smussaspigoli"))->isChecked();
        d->reject();
    });
    QVERIFY(!chamfer);
}

// Letters that form no expression: the message, the dialog still open,
// nothing built or written; a later good field does not let OK build.
void TestDialogFloorAndRoof::lettersRefused()
{
    bool stayed = false;
    QString kept;
    // The answers are stored and compared after run(), because a failing check inside the lambda
    // would return from it before reject() and leave the dialog open.
    run([&](QDialog* d) {
        type(d, QStringLiteral("lineEdit_larghezza"), QStringLiteral("abc"));
        type(d, QStringLiteral("lineEdit_lunghezza"), QStringLiteral("300"));
        clickOk(d);
        stayed = d->isVisible();
        kept = d->findChild<QLineEdit*>(QStringLiteral("lineEdit_larghezza"))->text();
        d->reject();
    });
    QVERIFY(stayed);
    QCOMPARE(kept, QStringLiteral("abc"));
    // The whole list is compared, so the message has to come exactly once, although a second field
    // is filled and OK is pressed after the bad text.
    QCOMPARE(m_messages, QStringList{QStringLiteral("Errore in inserimento dati. Operazione non eseguita")});
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    QVERIFY(!QFile::exists(userFile()));
}

void TestDialogFloorAndRoof::angleBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The bounds themselves are refused, not only what lies past them: a rafter's upright height
    // is its depth over the cosine, which has no limit towards 90°.
    QTest::newRow("upright") << "90" << "Valore troppo grande";
    QTest::newRow("upright, falling") << "-90" << "Valore troppo piccolo";
    QTest::newRow("past upright") << "120" << "Valore troppo grande";
}

void TestDialogFloorAndRoof::angleBounded()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    bool stayed = false;
    run([&](QDialog* d) {
        type(d, QStringLiteral("lineEdit_angolo"), text);
        clickOk(d);
        stayed = d->isVisible();
        d->reject();
    });
    QVERIFY(stayed);
    // Only the first message is fixed; leaving the field and pressing OK may each give one.
    QVERIFY2(!m_messages.isEmpty() && m_messages.first() == message, qPrintable(m_messages.join('|')));
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
}

// A file written with a longer material list: past this one's end the list
// shows "Nessuno"; a position within it is shown.
void TestDialogFloorAndRoof::materialPastTheList()
{
    ensureMaterials(m_w, 3);
    ParametriFloor p;
    // The position is counted from the size of the present list, so it lies past the end however
    // many materials the window holds.
    p.materialeSuperiori = int(m_w->materiale.size()) + 5;
    p.materialeTravi = 2;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The bytes have to be written with the stream version the dialog reads with, or the fields
    // would not be sure to come back as they were set.
    out.setVersion(_DataStream_);
    p.serialize(out);
    QFile file(userFile());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    // The file is closed before the dialog is made, so that the bytes are on disk when the
    // constructor fills the lists.
    file.close();
    DialogFloorAndRoof dialog(m_w);
    auto* upper = dialog.findChild<QComboBox*>(QStringLiteral("comboBox_materialeauperiori"));
    QCOMPARE(upper->currentIndex(), 0);
    QCOMPARE(upper->currentText(), QStringLiteral("Nessuno"));
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboBox_materialetravi"))->currentIndex(), 2);
}

// Deep upper elements: their pen stays within the document's thickness
// table.
void TestDialogFloorAndRoof::penWithinTable()
{
    build({{QStringLiteral("lineEdit_altezzasuperiori"), QStringLiteral("500")}});
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 50);
    auto* strip = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(13));
    QVERIFY(strip);
    QVERIFY(strip->spessore() >= 0);
    // The pen is an index into the thickness table, so the largest one allowed is the size less
    // one; a depth of 500 ends there.
    QCOMPARE(strip->spessore(), int(m_w->m_listSpessorePenne.size()) - 1);
}

// Without upper elements the square beams' end faces are faces all the
// same: a top and nothing else, a slab of the face kind.
void TestDialogFloorAndRoof::endFacesWithoutUpperElements()
{
    run([](QDialog* d) {
        type(d, QStringLiteral("lineEdit_altezzasuperiori"), QStringLiteral("0"));
        clickBox(d, "checkBox_smussaspigoli");
        clickBox(d, "checkBox_raggruppaoggetto");
        clickOk(d);
    });
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 19);
    // With the 31 strips gone the beam parts follow the rafters directly, so the first end face is
    // item 13 and the total is 13 + 6 = 19.
    auto* end = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(13));
    QVERIFY(end);
    QCOMPARE(end->polygon().size(), 4);
    QCOMPARE(int(end->tipo3D()), int(solaio));
    // Part 0 is the top, the only one shown.
    QVERIFY(end->parteVisibile(0) && !end->parteVisibile(1) && !end->parteVisibile(2));
    QCOMPARE(end->getColor(), m_w->coloreAttuale);
}

// More rafters than 16 bits count: all of them.
void TestDialogFloorAndRoof::manyRafters()
{
    // The builder is called directly, with no dialog and no floor. Setting the heights of the
    // upper elements and the beams to 0 leaves the rafters alone, 40000 of them at a spacing of 1,
    // with six faces each: 240000.
    ParametriFloor p;
    p.ruota90 = true;
    p.larghezza = 1;
    p.lunghezza = 40000;
    p.interasseTravicelli = 1;
    p.baseTravicelli = 0.5;
    p.altezzaSuperiori = 0;
    p.altezzaTravi = 0;
    QCOMPARE(CostruttoreFloor::conteggio(p), 240000.0);
    CostruttoreFloor costruttore(m_w, p, {});
    costruttore.setManiglie(false);
    costruttore.CreaFloor90();
    QCOMPARE(costruttore.elementi().size(), 240000);
    const QRectF last = planBox(costruttore.elementi().last());
    // A rafter sits in the middle of its step: (1 - 0.5) / 2 = 0.25 from the start of it. The last
    // step starts at 39999, hence 39999.25; a counter that wrapped at 65536 would end elsewhere.
    QVERIFY(near(last.left(), 39999.25, 1e-6));
    // The elements were not handed to a floor, so the test deletes them itself.
    qDeleteAll(costruttore.elementi());
}

VELTOCAD_TEST_MAIN(TestDialogFloorAndRoof)
#include "tst_dialogfloorandroof.moc"
