// The spiral stair generator: its derived measures, the elements it builds
// in their order, its variants, its faces, and the dialog in the real
// window, opened from its menu, typed into and accepted with the mouse.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/costruttorespiralstair.h"
#include "Dialog/dialogspiralstair.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "document/vista3d.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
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

// Degrees to radians, as a factor; dividing by it turns the builder's angles back into degrees.
constexpr double kRad = M_PI / 180;


// Replaces the field's text by keyboard: focus first, then Ctrl+A so that the typed keys overwrite
// the old value instead of joining it. Keyboard input makes the field's own checks run as they
// would for a user.
void type(QDialog* dialog, const char* name, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void clickBox(QDialog* dialog, const char* name)
{
    auto* box = dialog->findChild<QAbstractButton*>(QLatin1String(name));
    QVERIFY(box);
    // The click lands in the square at the left end, where the indicator is drawn. The middle of a
    // wide box can lie beyond its label, where a click does not toggle it. The base class
    // QAbstractButton lets the helper serve check boxes and radio buttons alike.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
}

void clickOk(QDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Where the dialog keeps its last values. init() removes it, so each test starts from the defaults
// unless it writes the file itself.
QString userFile()
{
    return CartelleImpostazioni::fileUtente(SPIRALSTAIR_SAVE);
}

// The bytes the dialog's file should hold for these values. The same function serves both ways: to
// compare with a file just written, and to prepare one for the dialog to read.
QByteArray record(const ParametriSpiralStair& p)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    p.serialize(out);
    return bytes;
}

// The file is closed when the local object goes, so the whole content is on disk before a dialog
// is made to read it.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives an empty array, which then fails the caller's size
// comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What an element is, in a word: a mesh by its rows and points, a slab by
// its kind and points, a baluster by its thickness.
QString kind(QGraphicsItem* item)
{
    // Written as rows by points of the first row: the top of a default tread is mesh2x19, its
    // handrail mesh9x77.
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
        return QStringLiteral("mesh%1x%2")
            .arg(mesh->m_rigaGrid.size())
            .arg(mesh->m_rigaGrid.at(0)->poly.size());
    // An item that is neither mesh nor slab becomes a question mark, so a foreign element shows up
    // in the compared sequence instead of being passed over.
    auto* slab = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
    if (!slab)
        return QStringLiteral("?");
    const int points = slab->polygon().size();
    // Flat plan marks are sorted out first, before the point counts are looked at. A closed one is
    // a tread's symbol; an open one is named by its points, so the walking line reads line41 and
    // the arrow line3.
    if (slab->tipo3D() == dueDim)
        return slab->chiuso() ? QStringLiteral("symbol") : QStringLiteral("line%1").arg(points);
    if (!slab->chiuso())
        return QStringLiteral("riser");
    // From here the number of points alone tells the parts apart: 8 a baluster, 20 the post, 4 the
    // end, others a tread. This holds while no tread outline has one of those three counts; the
    // stairs tested here keep to that.
    if (points == 8)
        return QStringLiteral("baluster%1").arg(slab->spessoreSolaio);
    if (points == 20)
        return QStringLiteral("post");
    if (points == 4)
        return QStringLiteral("end");
    return QStringLiteral("tread");
}

QStringList many(const QString& token, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << token;
    return out;
}

// The kinds in order, a run of the same written once with its count.
QString runs(const QStringList& kinds)
{
    // Entries may hold several words parted by spaces, and these are counted one by one. From
    // "baluster84 baluster58 baluster58" comes "baluster84 baluster58*2". Runs also go on across
    // entries.
    QStringList out;
    QString last;
    int run = 0;
    // Writes the run gathered so far. With a count of 0 it writes nothing, which covers the first
    // word, when there is no earlier run to close, and an empty list.
    const auto flush = [&] {
        if (run)
            out << (run > 1 ? QStringLiteral("%1*%2").arg(last).arg(run) : last);
    };
    for (const QString& joined : kinds) {
        for (const QString& k : joined.split(' ')) {
            if (k != last) {
                flush();
                last = k;
                run = 0;
            }
            ++run;
        }
    }
    // The last run has no different word after it to close it, so it is written here.
    flush();
    return out.join(' ');
}

QString sequence(const QList<QGraphicsItem*>& items)
{
    QStringList kinds;
    for (QGraphicsItem* item : items)
        kinds << kind(item);
    return runs(kinds);
}

// Every point of an element on the floor with its height.
QVector<QVector3D> points(QGraphicsItem* item)
{
    // Points are in the floor's coordinates, because the elements are its direct children when
    // built one by one. Heights add the element's level to the height of the point. An item of
    // another kind gives an empty list. Coordinates are single precision, which limits how closely
    // they can be compared.
    QVector<QVector3D> out;
    if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item)) {
        for (const RigaGridQObject* row : mesh->m_rigaGrid)
            for (int k = 0; k < row->poly.size(); ++k) {
                const QPointF p = mesh->mapToParent(row->poly.at(k));
                out << QVector3D(float(p.x()), float(p.y()), float(mesh->quotaElemento() + row->zgrid.at(k)));
            }
    } else if (auto* slab = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
        const QPolygonF outline = slab->mapToParent(slab->polygon());
        // A slab may carry fewer heights than points, or none; a missing height counts as 0, so
        // the point lies at the slab's own level.
        for (int k = 0; k < outline.size(); ++k)
            out << QVector3D(float(outline.at(k).x()), float(outline.at(k).y()),
                             float(slab->quota + (k < slab->mz.size() ? slab->mz.at(k) : 0)));
    }
    return out;
}

double area(const QVector<QPointF>& p)
{
    // Sums the cross products of neighbouring points, the index wrapping so that the last joins
    // the first. A square of side 10 sums to 200 and gives 100. The absolute value makes the
    // direction of the outline irrelevant, and fewer than three points give 0.
    double a = 0;
    for (int i = 0; i < p.size(); ++i)
        a += p.at(i).x() * p.at((i + 1) % p.size()).y() - p.at((i + 1) % p.size()).x() * p.at(i).y();
    return std::fabs(a) / 2;
}

// A 3D view that writes down the elements it was handed.
class VistaRegistrata : public Vista3D
{
public:
    // Addresses in the order received, kept just for comparing; they are not followed, so no
    // element has to outlive the list.
    QList<const void*> mesh;
    // Counts each call other than addMesh. The test expects 0, so any unwanted update, removal or
    // wall shows up without naming it.
    int altre = 0;

    // Tells the program that a 3D view is there, so that the builder hands its meshes over.
    bool presente() const override { return true; }
    void setCameraPos(cameraItem*) override { ++altre; }
    void setNearFar(cameraItem*) override { ++altre; }
    void setCameraUpdate(cameraItem*) override { ++altre; }
    void updateCamera() override { ++altre; }
    void addLight(CTipoLuceRec*) override { ++altre; }
    void updateLight(CTipoLuceRec*) override { ++altre; }
    void updateAllLights() override { ++altre; }
    void removeLight(CTipoLuceRec*) override { ++altre; }
    void addMesh(CTipoMeshRec* m) override { mesh << m; }
    void updateMesh(CTipoMeshRec*) override { ++altre; }
    // No scene stands behind this view, so the calls that should return an entity count themselves
    // and return null.
    Ogre::Entity* addWall(CTipoMurRec*) override
    {
        ++altre;
        return nullptr;
    }
    Ogre::Entity* addSlab(CTipoSolSpezRec*) override
    {
        ++altre;
        return nullptr;
    }
    Ogre::Entity* updateWall(CTipoMurRec*) override
    {
        ++altre;
        return nullptr;
    }
    Ogre::Entity* updateSlab(CTipoSolSpezRec*) override
    {
        ++altre;
        return nullptr;
    }
    Ogre::Entity* addStairs(CTipoScalaRec*) override { return altro(); }
    Ogre::Entity* updateStairse(CTipoScalaRec*) override { return altro(); }
    Ogre::Entity* addCube(CTipoRetRec*) override { return altro(); }
    Ogre::Entity* addPiramide(CTipoRetRec*) override { return altro(); }
    Ogre::Entity* updateRet(CTipoRetRec*) override { return altro(); }
    Ogre::Entity* addCilinder(CTipoEllisseRec*) override { return altro(); }
    Ogre::Entity* addCono(CTipoEllisseRec*) override { return altro(); }
    Ogre::Entity* updateEllisse(CTipoEllisseRec*) override { return altro(); }
    void updateWalls(const QList<QGraphicsItem*>&) override { ++altre; }
    void updateLayer(CTipoLucRec*) override { ++altre; }
    void removeEntity(CTipiElementi*) override { ++altre; }

private:
    // The shared answer of the remaining calls that return an entity: count, then null.
    Ogre::Entity* altro()
    {
        ++altre;
        return nullptr;
    }
};

} // namespace

// Tests come in three sorts: the pure calculations of the builder, stairs built directly through
// build(), and stairs made through the real dialog with run(). The window is shared by the whole
// suite; the floor, the undo history and the messages are fresh for each test.
class TestDialogSpiralStair : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void derived_data();
    void derived();
    void subdivisions_data();
    void subdivisions();
    void mirrored();
    void defaultOrder();
    void variants_data();
    void variants();
    void handrailOnBalusters();
    void handedTo3D_data();
    void handedTo3D();
    void faces_data();
    void faces();
    void treadArea();
    void builtInWindow_data();
    void builtInWindow();
    void dialogDefaults();
    void refusedTreads_data();
    void refusedTreads();
    void beyondMeasures_data();
    void beyondMeasures();
    void materialsRemembered();
    void structurePastList();

private:
    QList<QGraphicsItem*> built() const;
    QList<QGraphicsItem*> build(const ParametriSpiralStair& p, CTipoMateriale* structure = nullptr,
                                CTipoMateriale* treads = nullptr, CTipoMateriale* railing = nullptr);
    void run(const std::function<void(QDialog*)>& answer);

    // Made once in initTestCase() and deleted in cleanupTestCase(), since showing a full window
    // for each test would be slow.
    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Message texts caught by the hook instead of being shown, where a box would stop the test to
    // wait for a click.
    QStringList m_messages;
    // The handler in force before the suite. It is put back at the end, because the tests' own
    // handler refers to this object.
    MessageHook::Show m_show;
};

void TestDialogSpiralStair::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showQuietWindow(*m_w));
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogSpiralStair::cleanupTestCase()
{
    MessageHook::setShow(m_show);
    delete m_w;
}

void TestDialogSpiralStair::init()
{
    QFile::remove(userFile());
    m_floor = addPointerTestFloor(m_w);
    // Done after the floor is added, so that the tests count undo steps from zero.
    m_w->undoStack->clear();
    m_messages.clear();
    // Sets the recording handler again for each test. The return value is dropped on purpose:
    // m_show must go on holding the handler from before the suite, not this one.
    MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestDialogSpiralStair::cleanup()
{
    QFile::remove(userFile());
    removePointerTestFloor(m_w, m_floor);
}

// What a user would see on the floor: elements neither deleted nor hidden. Undo leaves no such
// element, so an empty list means that the stair is gone. The cast leaves out children of the
// floor that are not elements. A grouped stair counts as one.
QList<QGraphicsItem*> TestDialogSpiralStair::built() const
{
    QList<QGraphicsItem*> out;
    for (QGraphicsItem* child : m_floor->childItems()) {
        auto* element = dynamic_cast<CTipiElementi*>(child);
        if (element && !element->deleted() && child->isVisible())
            out << child;
    }
    return out;
}

// Builds without the dialog or its file. The list comes from the builder in the order of building,
// and tests rely on fixed positions in it; the elements stay on the floor after the builder is
// gone. Materials left out are null.
QList<QGraphicsItem*> TestDialogSpiralStair::build(const ParametriSpiralStair& p, CTipoMateriale* structure,
                                                   CTipoMateriale* treads, CTipoMateriale* railing)
{
    CostruttoreSpiralStair c(m_w, p, structure, treads, railing);
    c.CreaStair();
    return c.elementi();
}

// The watch is set up before the menu click, because that click does not return until the dialog
// is closed. The answer runs while the dialog is open and has to close it, by OK or by rejecting
// it. A dialog that never opens fails the count.
void TestDialogSpiralStair::run(const std::function<void(QDialog*)>& answer)
{
    ModalWatch watch(DialogSpiralStair::staticMetaObject, answer);
    clickInMenu(m_w->ui->actionSpiralStair);
    QCOMPARE(watch.shown(), 1);
}

void TestDialogSpiralStair::derived_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<double>("C");
    QTest::addColumn<double>("D");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<double>("dTheta");
    QTest::addColumn<double>("dz");
    QTest::addColumn<int>("q");
    QTest::addColumn<double>("sigma");
    // Sixteen treads over 360 degrees turn 22.5 each and rise 300 / 16 = 18.75. With five
    // subdivisions a tread, one is 22.5 / 5 = 4.5 degrees.
    QTest::newRow("defaults") << 16 << 0.0 << 360.0 << true << 22.5 << 18.75 << 5 << 4.5;
    // From 30 to 120 degrees is 90, so each tread turns 90 / 16 = 5.625. Anticlockwise makes this
    // and the subdivision's 1.125 negative; the rise does not change.
    QTest::newRow("anticlockwise") << 16 << 30.0 << 120.0 << false << -5.625 << 18.75 << 5 << -1.125;
    // Forty treads turn 9 degrees and rise 7.5. The subdivisions drop to 2, and 9 / 2 gives 4.5
    // again.
    QTest::newRow("40 treads") << 40 << 0.0 << 360.0 << true << 9.0 << 7.5 << 2 << 4.5;
}

void TestDialogSpiralStair::derived()
{
    QFETCH(int, n);
    QFETCH(double, C);
    QFETCH(double, D);
    QFETCH(bool, clockwise);
    ParametriSpiralStair p;
    p.pedate = n;
    p.angoloIniziale = C;
    p.angoloFinale = D;
    p.orario = clockwise;
    const CostruttoreSpiralStair::Derivati d = CostruttoreSpiralStair::calcola(p);
    // The builder works in radians, the table is in degrees, hence the division.
    QTEST(d.dTheta / kRad, "dTheta");
    QTEST(d.dz, "dz");
    QTEST(d.q, "q");
    QTEST(d.sigma / kRad, "sigma");
    // The direction turns the sign of the starting angle too: 30 degrees anticlockwise begins at
    // -30.
    QCOMPARE(d.theta0, (clockwise ? C : -C) * kRad);
}

void TestDialogSpiralStair::subdivisions_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("q");
    // Pairs on both sides of each step: 22 treads are the last with 5 subdivisions, 23 the first
    // with 4. A limit moved by one tread fails a row. The last row is far beyond the last step.
    for (const auto& row : {std::pair<int, int>{1, 5},
                            {22, 5},
                            {23, 4},
                            {28, 4},
                            {29, 3},
                            {37, 3},
                            {38, 2},
                            {55, 2},
                            {56, 1},
                            {1000, 1}})
        QTest::newRow(qPrintable(QString::number(row.first))) << row.first << row.second;
}

// The handrail has nine rows of (n - 1) * q + 2 points. With 22 treads and q = 5 that is 9 * 107 =
// 963; 23 treads would make 1008, so q falls to 4 and gives 810. The other steps follow alike: 28
// treads give 990, 29 would give 1026. At q = 1 it cannot fall further, and the limit no longer
// holds.
void TestDialogSpiralStair::subdivisions()
{
    QFETCH(int, n);
    QFETCH(int, q);
    QCOMPARE(CostruttoreSpiralStair::suddivisioni(n), q);
    // The handrail stays below 1000 points.
    QVERIFY(9 * ((n - 1) * q + 2) < 1000 || q == 1);
}

// Anticlockwise is the clockwise stair mirrored about the x axis, every
// point of every element, overhangs and railing included.
void TestDialogSpiralStair::mirrored()
{
    ParametriSpiralStair p;
    // A start other than 0 and less than a full turn: a sign forgotten on the start or on the
    // sweep would go unseen in a stair that begins on the x axis and closes on itself.
    p.angoloIniziale = 30;
    p.angoloFinale = 120;
    // Without a post the stair gets an inner railing as well, so both railings are compared.
    p.altezzaPalo = 0;
    const QList<QGraphicsItem*> right = build(p);
    p.orario = false;
    const QList<QGraphicsItem*> left = build(p);
    // Equal counts first, since the two lists are then walked side by side: direction must not
    // change which elements are built nor their order.
    QCOMPARE(left.size(), right.size());
    for (int i = 0; i < left.size(); ++i) {
        const QVector<QVector3D> a = points(right.at(i));
        const QVector<QVector3D> b = points(left.at(i));
        QCOMPARE(b.size(), a.size());
        // Balusters and the post are regular outlines about their centre:
        // mirrored, the same points in another order.
        const bool regular = kind(left.at(i)).startsWith(QLatin1String("baluster"))
                             || kind(left.at(i)) == "post" || kind(left.at(i)) == "line3";
        // A point is first looked for at the same position in the mirrored element; just the
        // regular outlines may have it elsewhere. For treads and meshes the order of points is
        // therefore part of the check.
        for (int k = 0; k < a.size(); ++k) {
            // Mirroring about the x axis turns the sign of y and leaves the heights alone. The
            // tolerance of a thousandth allows for the single precision coordinates.
            const QVector3D mirror(a.at(k).x(), -a.at(k).y(), a.at(k).z());
            bool found = (b.at(k) - mirror).length() < 1e-3;
            for (int j = 0; regular && !found && j < b.size(); ++j)
                found = (b.at(j) - mirror).length() < 1e-3;
            QVERIFY2(found, qPrintable(QStringLiteral("%1 %2 %3").arg(kind(left.at(i))).arg(i).arg(k)));
        }
    }
}

// The defaults in the order built, with the materials of each part.
void TestDialogSpiralStair::defaultOrder()
{
    // Four materials make positions 1 to 3 available, one for each part, so that a swap between
    // treads, structure and railing is noticed.
    ensureMaterials(m_w, 4);
    CTipoMateriale* structure = m_w->materiale.at(1);
    CTipoMateriale* treads = m_w->materiale.at(2);
    CTipoMateriale* railing = m_w->materiale.at(3);
    const QList<QGraphicsItem*> items = build(ParametriSpiralStair(), structure, treads, railing);
    // The last tread's top is the whole rise.
    QCOMPARE(qgraphicsitem_cast<CTipoMeshRec*>(items.at(15))->quotaElemento(), 300.0);
    // The first fifteen treads carry three balusters each and the last one carries one: 15 * 3 + 1
    // = 46. The 84 goes with a railing of 80; the shorter 58 are the intermediates.
    QStringList balusters;
    for (int i = 1; i < 16; ++i)
        balusters << QStringLiteral("baluster84 baluster58*2");
    balusters << QStringLiteral("baluster84");
    QCOMPARE(sequence(items), QStringLiteral("mesh2x19*16 mesh2x9*32 riser*16 mesh2x6*32 mesh2x81 end post ")
                                  + balusters.join(' ')
                                  + QStringLiteral(" mesh9x77 mesh9x76*2 symbol*16 line41 line3"));
    // Treads and their strips 16 + 32 = 48; risers, slab, end and post 16 + 32 + 1 + 1 + 1 = 51,
    // up to 99; balusters 46, up to 145; tubes 3, up to 148; plan symbols 16 and the two walking
    // marks, 166 in all. Other tests pick elements by these positions, so a change in the order of
    // building touches them too.
    QCOMPARE(items.size(), 166);
    const auto materialOf = [](QGraphicsItem* item) -> CTipoMateriale* {
        if (auto* mesh = qgraphicsitem_cast<CTipoMeshRec*>(item))
            return mesh->materiale();
        // If the three faces disagree, the lambda returns the address 1, which equals neither a
        // real material nor null, so the comparison fails. That pointer is compared and never
        // followed.
        auto* slab = qgraphicsitem_cast<CTipoSolSpezRec*>(item);
        // A slab's three faces share one material.
        return slab->solaioMat(0) == slab->solaioMat(1) && slab->solaioMat(1) == slab->solaioMat(2)
                   ? slab->solaioMat(0)
                   : reinterpret_cast<CTipoMateriale*>(1);
    };
    // Item 48 is the first riser, taken as the sample of the starting colour for the balusters
    // checked below.
    const QColor outline = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(48))->getColor();
    QVERIFY(outline.isValid());
    for (int i = 0; i < items.size(); ++i) {
        // Positions below 48 are treads, 48 to 98 structure, 99 to 147 railing. From 148 on come
        // the plan marks, which must have no material.
        CTipoMateriale* expected = i < 48 ? treads : i < 99 ? structure : i < 148 ? railing : nullptr;
        QVERIFY2(materialOf(items.at(i)) == expected,
                 qPrintable(QStringLiteral("%1 %2").arg(i).arg(kind(items.at(i)))));
        // The balusters keep the outline colour every element starts with.
        if (i >= 99 && i < 145)
            QCOMPARE(qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(i))->getColor(), outline);
    }
}

void TestDialogSpiralStair::variants_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");
    // The railing of n treads: on each its first outer baluster, then the
    // outer intermediates, the first inner and the inner intermediates;
    // the last tread has its first ones only.
    const auto railing = [](int n, int outer, bool inner, const QString& first, const QString& between) {
        // For 16 treads and two intermediates this gives fifteen times "baluster84 baluster58
        // baluster58" and a single "baluster84" at the end. With the inner railing each tread adds
        // one more first baluster. Entries hold several words, which runs() splits again.
        QStringList out;
        for (int i = 1; i <= n; ++i) {
            out << first
                       + (i < n && outer ? QStringLiteral(" ") + many(between, outer).join(' ') : QString());
            if (inner)
                out << first;
        }
        return out;
    };
    const auto stair = [](int n, const QStringList& treads, const QStringList& structure,
                          const QStringList& rails) {
        // Follows the builder's order: treads, one riser for each, the structure, the railing,
        // then the plan symbols. The symbols depend on the railing: a stair without one has none,
        // and the caller leaves out the walking line too.
        QStringList all = treads + many(QStringLiteral("riser"), n) + structure + rails;
        if (!rails.isEmpty())
            all += many(QStringLiteral("symbol"), n);
        return all;
    };
    // A tread with an overhang is three meshes. The sixteen tops come first, then two strips for
    // each tread.
    const QStringList rounded = many("mesh2x19", 16) + many("mesh2x9", 32);
    // Two strips a tread, then one mesh along the whole stair, with a column at each subdivision's
    // edge: 16 * 5 + 1 = 81. Twenty treads make it 101.
    const QStringList slab = many("mesh2x6", 32) + QStringList{"mesh2x81", "end"};
    // Fifteen treads of five columns and two more make the handrail's 77; the two lower tubes have
    // one column less.
    const QStringList tubes = QStringList{"mesh9x77"} + many("mesh9x76", 2);
    // The line covers eight treads at most: 8 * 5 + 1 = 41 points. The arrow has three.
    const QStringList walk{"line41", "line3"};
    const QStringList outer = railing(16, 2, false, "baluster84", "baluster58");
    // Without an overhang a tread is one closed slab instead of three meshes, so 48 elements
    // become 16.
    QTest::newRow("no overhang")
        << "a" << 0.0 << runs(stair(16, many("tread", 16), slab + QStringList{"post"}, outer + tubes) + walk);
    // A slab thickness of 0 takes away the strips, the long mesh and the end piece together; the
    // post remains as the only structure.
    QTest::newRow("no slab") << "G" << 0.0 << runs(stair(16, rounded, {"post"}, outer + tubes) + walk);
    // No post: the inner edge has no room for intermediates, and the inner
    // tubes follow the outer ones of their kind.
    QTest::newRow("no post") << "F" << 0.0
                             << runs(stair(16, rounded, slab,
                                           railing(16, 2, true, "baluster84", "baluster58")
                                               + QStringList{"mesh9x77", "mesh9x77"} + many("mesh9x76", 4))
                                     + walk);
    QTest::newRow("no railing") << "L" << 0.0 << runs(stair(16, rounded, slab + QStringList{"post"}, {}));
    // Below 22 the rails leave no room between them: first balusters only.
    QTest::newRow("low railing")
        << "L" << 20.0
        << runs(stair(16, rounded, slab + QStringList{"post"}, many("baluster24", 16) + tubes) + walk);
    // The smallest stair. The long mesh has 1 * 5 + 1 = 6 columns like the two strips, so the
    // three read as one run; the handrail is down to 2 columns, the tubes to 1, and the walking
    // line to 6 points.
    QTest::newRow("one tread") << "n" << 1.0
                               << runs(stair(1, {"mesh2x19", "mesh2x9", "mesh2x9"},
                                             {"mesh2x6", "mesh2x6", "mesh2x6", "end", "post"},
                                             {"baluster84", "mesh9x2", "mesh9x1", "mesh9x1"})
                                       + QStringList{"line6", "line3"});
    // Twenty treads still have five subdivisions, but the narrower tread holds one intermediate
    // baluster instead of two. The handrail has 19 * 5 + 2 = 97 columns.
    QTest::newRow("twenty treads") << "n" << 20.0
                                   << runs(
                                          stair(20, many("mesh2x19", 20) + many("mesh2x9", 40),
                                                many("mesh2x6", 40) + QStringList{"mesh2x101", "end", "post"},
                                                railing(20, 1, false, "baluster84", "baluster58")
                                                    + QStringList{"mesh9x97", "mesh9x96", "mesh9x96"})
                                          + walk);
    // An inner radius of 0 gives the same elements as the defaults; what it risks is a division by
    // zero, which the check for finite points catches.
    QTest::newRow("no inner radius") << "A" << 0.0
                                     << runs(stair(16, rounded, slab + QStringList{"post"}, outer + tubes)
                                             + walk);
}

void TestDialogSpiralStair::variants()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    ParametriSpiralStair p;
    // One letter stands for one parameter and the others keep their defaults, so each data row
    // shows the effect of a single change.
    if (field == "a")
        p.aggettoRivestimento = value;
    else if (field == "G")
        p.spessoreSoletta = value;
    else if (field == "F")
        p.altezzaPalo = value;
    else if (field == "L")
        p.altezza = value;
    else if (field == "n")
        p.pedate = int(value);
    else if (field == "A")
        p.raggioInterno = value;
    const QList<QGraphicsItem*> items = build(p);
    QTEST(sequence(items), "expected");
    // A division by zero in the geometry would leave the sequence of kinds intact, so the
    // coordinates are looked at as well.
    for (QGraphicsItem* item : items)
        for (const QVector3D& v : points(item))
            QVERIFY2(std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()),
                     qPrintable(kind(item)));
    // The walking line ends where the arrow points from: at the end of the
    // eighth tread at most.
    if (p.altezza > 0.001) {
        // The walking line and the arrow are the last two elements, but a stair without railing
        // has neither; hence the condition on the height.
        auto* line = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(items.size() - 2));
        const QPointF last = line->mapToParent(line->polygon()).last();
        // Sixteen treads stop at 8 * 22.5 = 180 degrees, twenty at 8 * 18 = 144, and a single one
        // goes round the full 360.
        const double expected = std::min(p.pedate, 8) * 360.0 / p.pedate;
        // The remainder brings the difference between -180 and 180, so that an angle read as 0
        // agrees with an expected 360. One is added on both sides because QCOMPARE's tolerance is
        // relative and would refuse a tiny error against 0.
        QCOMPARE(std::remainder(std::atan2(last.y(), last.x()) / kRad - expected, 360.0) + 1, 1.0);
        auto* arrow = qgraphicsitem_cast<CTipoSolSpezRec*>(items.last());
        // The middle one of the arrow's three points has to sit on the end of the line.
        QVERIFY((arrow->mapToParent(arrow->polygon()).at(1) - last).manhattanLength() < 1e-9);
    }
}

// The handrail's axis meets each first baluster's top: its level is
// counted once.
void TestDialogSpiralStair::handrailOnBalusters()
{
    const QList<QGraphicsItem*> items = build(ParametriSpiralStair());
    const CostruttoreSpiralStair::Derivati d = CostruttoreSpiralStair::calcola(ParametriSpiralStair());
    // The handrail follows the 99 elements of the stair and the 46 balusters.
    auto* handrail = qgraphicsitem_cast<CTipoMeshRec*>(items.at(145));
    QVERIFY(handrail);
    QCOMPARE(handrail->m_rigaGrid.size(), 9);
    // The angle from the start of a tread to its first baluster, about 2.63 degrees. As a
    // subdivision is 4.5, the baluster stands some 0.585 of the way from one handrail column to
    // the next.
    const double beta = 2 * std::atan(2.0 / 87);
    for (int i = 1; i < 16; ++i) {
        // Each tread before the last adds three balusters, so the first of tread i is at 99 + 3 *
        // (i - 1). The loop stops at tread 15.
        auto* baluster = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(99 + 3 * (i - 1)));
        // Row 2 is the axis' top: the axis there at the angle of column k.
        const RigaGridQObject* row = handrail->m_rigaGrid.at(0);
        // Tread i begins at column (i - 1) * 5, five being the default number of subdivisions. The
        // height at the baluster is interpolated between that column and the next, as the handrail
        // runs straight between them.
        const double h0 = handrail->quotaElemento() + row->zgrid.at((i - 1) * 5);
        const double h1 = handrail->quotaElemento() + row->zgrid.at((i - 1) * 5 + 1);
        const double axis = h0 + (h1 - h0) * beta / d.sigma;
        // Both heights are computed in double precision, so the tolerance can be this small. A
        // level added twice would be off by far more.
        QVERIFY2(std::fabs(axis - baluster->quota) < 1e-9,
                 qPrintable(QStringLiteral("%1: %2 %3").arg(i).arg(axis).arg(baluster->quota)));
    }
}

void TestDialogSpiralStair::handedTo3D_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::newRow("one by one") << false;
    QTest::newRow("grouped") << true;
}

// Built one by one with a 3D view, each mesh is shown as it is built, but
// for the outer strip of each tread and the inner face of the slab, which
// come with their add commands; grouped, the object brings them all.
void TestDialogSpiralStair::handedTo3D()
{
    QFETCH(bool, grouped);
    VistaRegistrata view;
    // The view is a local object while the window lives on, so it must be taken away again before
    // this function returns.
    m_w->setVista3D(&view);
    CostruttoreSpiralStair c(m_w, ParametriSpiralStair(), nullptr, nullptr, nullptr);
    c.setRaggruppa(grouped);
    c.CreaStair();
    m_w->setVista3D(nullptr);
    QList<const void*> expected;
    // Grouped, nothing may reach the view during the building, so the expected list stays empty.
    if (!grouped) {
        const QList<QGraphicsItem*>& items = c.elementi();
        for (int i = 0; i < 16; ++i)
            expected << items.at(i);
        // From position 16 the strips lie in pairs, two for each tread. The second of each pair,
        // 17, 19 and so on to 47, is shown at once; the first is not expected here.
        for (int i = 0; i < 16; ++i)
            expected << items.at(16 + 2 * i + 1);
        // The slab's strips begin at 64, after 48 tread meshes and 16 risers, and again the second
        // of each pair is expected: 65 to 95.
        for (int i = 0; i < 16; ++i)
            expected << items.at(64 + 2 * i + 1);
        // The long slab mesh, the handrail and the two lower tubes close the list, 52 calls in
        // all.
        expected << items.at(96) << items.at(145) << items.at(146) << items.at(147);
    }
    // Compares the order as well as the content: the view gets the parts kind by kind, while in
    // the element list the strips lie in pairs.
    QCOMPARE(view.mesh, expected);
    QCOMPARE(view.altre, 0);
}

void TestDialogSpiralStair::faces_data()
{
    QTest::addColumn<double>("inner");
    // The end stays at its default of 360 degrees, so a start of 360 leaves a turn of zero, and
    // each angle derived from it is zero too.
    QTest::addColumn<double>("start");
    QTest::newRow("defaults") << 10.0 << 0.0;
    QTest::newRow("no inner radius") << 0.0 << 0.0;
    // A stair that does not turn: no slope, no slab turned.
    QTest::newRow("no turn") << 10.0 << 360.0;
}

// The faces the 3D view is given: finite, none below the floor, none above
// the railing on the last tread or the post.
void TestDialogSpiralStair::faces()
{
    QFETCH(double, inner);
    QFETCH(double, start);
    ParametriSpiralStair p;
    p.raggioInterno = inner;
    p.angoloIniziale = start;
    const QList<QGraphicsItem*> items = build(p);
    QVERIFY(!items.isEmpty());
    const CostruttoreSpiralStair::Derivati d = CostruttoreSpiralStair::calcola(p);
    // The handrail rises a subdivision past the last tread, a diameter above
    // the railing.
    const double top = std::max(p.altezzaPalo, p.dislivello + p.altezza + p.diametroCorrimano + d.dz / d.q);
    // With the defaults the limit above is the larger of the post's 380 and 300 + 80 + 8 + 18.75 /
    // 5 = 391.75. The count guards against a loop that passes because no face was made.
    int count = 0;
    for (QGraphicsItem* item : items) {
        CSpliFace faces(2, false);
        faces.splitToFace(dynamic_cast<CTipiElementi*>(item), false);
        for (const tipoPolyRec& f : faces.facce()) {
            ++count;
            // Face heights are relative to the face's own level, so the two are added before
            // comparing with the floor and the top. The finite test comes first, as a comparison
            // with NaN tells nothing about the cause.
            for (double z : f.qtVert) {
                const double h = f.quota() + z;
                QVERIFY2(std::isfinite(h) && h >= -1e-9 && h <= top + 1e-9,
                         qPrintable(QStringLiteral("%1 %2").arg(kind(item)).arg(h)));
            }
        }
    }
    // A stair here has 166 elements, and splitting them must give more faces than that.
    QVERIFY(count > 166);
}

// Slab treads cover the stair's ring.
void TestDialogSpiralStair::treadArea()
{
    ParametriSpiralStair p;
    // Without an overhang the treads are slabs, one element each, so the first sixteen items are
    // the treads themselves.
    p.aggettoRivestimento = 0;
    const QList<QGraphicsItem*> items = build(p);
    double covered = 0;
    for (int i = 0; i < 16; ++i) {
        auto* tread = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(i));
        QCOMPARE(kind(tread), QStringLiteral("tread"));
        CSpliFace faces(2, false);
        faces.splitToFace(tread, false);
        for (const tipoPolyRec& f : faces.facce()) {
            // A face belongs to the top when its points all lie at the tread's level; the sides
            // and the underside have at least one point elsewhere and are left out of the sum.
            bool onTop = true;
            for (double z : f.qtVert)
                onTop = onTop && std::fabs(f.quota() + z - tread->quota) < 1e-9;
            if (onTop)
                covered += area(f.polygon());
        }
    }
    // The ring's share of one tread: half the angle times the difference of the squared radii,
    // 0.3927 / 2 * 8000, about 1570.8. Sixteen of them make the full ring, about 25133. Arcs drawn
    // as chords of 4.5 degrees cover about 0.1 percent less, well within the half percent allowed.
    const double sector = 22.5 * kRad / 2 * (90 * 90 - 10 * 10);
    QVERIFY2(std::fabs(covered / (16 * sector) - 1) < 0.005,
             qPrintable(QString::number(covered / (16 * sector))));
}

void TestDialogSpiralStair::builtInWindow_data()
{
    QTest::addColumn<bool>("grouped");
    QTest::newRow("grouped") << true;
    QTest::newRow("one by one") << false;
}

// From the menu with the mouse: 166 elements in one undo step, grouped in
// one object or not; the plan shows them as a fresh paint does.
void TestDialogSpiralStair::builtInWindow()
{
    QFETCH(bool, grouped);
    // The grouping box starts checked, so it is clicked just for the ungrouped run. The radius is
    // changed from its default of 90 to prove that typed values reach the builder.
    run([&](QDialog* d) {
        type(d, "lineEdit_raggioesterno", "100");
        if (!grouped)
            clickBox(d, "checkBox_raggruppaoggetto");
        clickOk(d);
    });
    QList<QGraphicsItem*> items = built();
    if (grouped) {
        // Grouped, the floor shows one object, and the stair's parts are its children.
        QCOMPARE(items.size(), 1);
        auto* object = qgraphicsitem_cast<CTipoObjRec*>(items.first());
        QVERIFY(object);
        // Its height is the stair's, from the floor to the post's top at least.
        QVERIFY2(object->altezza() >= 380, qPrintable(QString::number(object->altezza())));
        // The list is filled again with the object's slabs and meshes, so that the checks below
        // serve both runs, with the same positions as in the builder's order.
        items.clear();
        // The object's own name and marks aside.
        for (QGraphicsItem* child : object->childItems())
            if (qgraphicsitem_cast<CTipoSolSpezRec*>(child) || qgraphicsitem_cast<CTipoMeshRec*>(child))
                items << child;
    }
    QVERIFY2(items.size() == 166, qPrintable(sequence(items)));
    // The outer radius typed: the first tread symbol's outer corner.
    auto* symbol = qgraphicsitem_cast<CTipoSolSpezRec*>(items.at(148));
    // Position 148 is the first plan symbol, after treads, structure and railing.
    QVERIFY(symbol);
    // The floor's origin is taken off, so the corner is measured from the stair's centre wherever
    // the floor lies in the scene. At a start of 0 degrees it must be at (100, 0).
    const QPointF corner = symbol->mapToScene(symbol->polygon().at(1)) - m_floor->mapToScene(QPointF());
    QVERIFY2(std::fabs(corner.x() - 100) < 1e-6 && std::fabs(corner.y()) < 1e-6,
             qPrintable(QString::number(corner.x())));
    // However many elements are made, one undo has to take the stair away as a whole.
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Aggiungi Spiral Stair"));
    // Pending paints are let through first; otherwise the comparison could meet a plan that is not
    // yet drawn.
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("spiralstair"), QStringLiteral("built"))
                 .isEmpty(),
             "built");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
    // The picture is compared again after the undo, because remains of removed elements on the
    // screen do not show in the element list.
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("spiralstair"), QStringLiteral("undone"))
                 .isEmpty(),
             "undone");
    m_w->undoStack->redo();
    // Redo brings back what was there: the single object, or the 166 separate elements.
    QCOMPARE(built().size(), grouped ? 1 : 166);
}

void TestDialogSpiralStair::dialogDefaults()
{
    ensureMaterials(m_w, 3);
    DialogSpiralStair dialog(m_w);
    const ParametriSpiralStair p;
    // Pairs a field's name with the text it should show. The texts are made with the window's own
    // formatters for lengths, angles and plain numbers, so the test follows the units and decimals
    // in use. init() has removed the saved file, hence the defaults.
    const struct
    {
        const char* field;
        QString text;
    } shown[] = {{"lineEdit_raggiointerno", m_w->FormatLunghezza()->formatReal(10)},
                 {"lineEdit_raggioesterno", m_w->FormatLunghezza()->formatReal(90)},
                 {"lineEdit_angoloiniziale", m_w->FormatAngle()->formatReal(0)},
                 {"lineEdit_angolofinale", m_w->FormatAngle()->formatReal(360)},
                 {"lineEdit_dislivello", m_w->FormatLunghezza()->formatReal(300)},
                 {"lineEdit_altezzapalo", m_w->FormatLunghezza()->formatReal(380)},
                 {"lineEdit_numeropedate", m_w->FormatCoefficienti()->formatInt(16)},
                 {"lineEdit_spessorerivestimento", m_w->FormatLunghezza()->formatReal(3)},
                 {"lineEdit_aggettorivestimento", m_w->FormatLunghezza()->formatReal(3)},
                 {"lineEdit_spessoresoletta", m_w->FormatLunghezza()->formatReal(12)},
                 {"lineEdit_diametrocorrimano", m_w->FormatLunghezza()->formatReal(8)},
                 {"lineEdit_diametroelementiverticali", m_w->FormatLunghezza()->formatReal(4)},
                 {"lineEdit_altezza", m_w->FormatLunghezza()->formatReal(80)}};
    for (const auto& s : shown)
        QCOMPARE(dialog.findChild<QLineEdit*>(QLatin1String(s.field))->text(), s.text);
    QVERIFY(dialog.findChild<QRadioButton*>(QStringLiteral("radioButton_orario"))->isChecked());
    QVERIFY(!dialog.findChild<QRadioButton*>(QStringLiteral("radioButton_antiorario"))->isChecked());
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("checkBox"))->isChecked());
    QVERIFY(dialog.findChild<QCheckBox*>(QStringLiteral("checkBox_raggruppaoggetto"))->isChecked());
    // With no saved choice the three boxes stand at position 0, which reads as no material, and
    // they have as many rows as the window has materials.
    for (const char* name :
         {"comboBox_materialestruttura", "comboBox_materialepedate", "comboBox_materialeringhiera"}) {
        auto* box = dialog.findChild<QComboBox*>(QLatin1String(name));
        QCOMPARE(box->currentIndex(), 0);
        QCOMPARE(box->currentText(), QStringLiteral("Nessuno"));
        QCOMPARE(box->count(), m_w->materiale.size());
    }
}

void TestDialogSpiralStair::refusedTreads_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // The number of treads must be whole and within limits: 0 and 1001 are out of range, 2.5 is no
    // whole number. The last row is a broken sum, since the fields take algebraic expressions.
    QTest::newRow("no treads") << "lineEdit_numeropedate"
                               << "0"
                               << "Valore troppo piccolo";
    QTest::newRow("half a tread") << "lineEdit_numeropedate" << "2.5" << "errore";
    QTest::newRow("1001 treads") << "lineEdit_numeropedate"
                                 << "1001"
                                 << "Valore troppo grande";
    QTest::newRow("not a number") << "lineEdit_raggiointerno"
                                  << "10+"
                                  << "errore espressione algebrica";
}

// A refused value keeps the dialog open, even after a good entry in another
// field; nothing is built or written.
void TestDialogSpiralStair::refusedTreads()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    bool stayed = false;
    run([&](QDialog* d) {
        // The bad value comes first and a good one after it, in another field that is left with
        // Tab. A dialog that remembered just the latest check would then let OK through.
        type(d, qPrintable(field), text);
        type(d, "lineEdit_dislivello", "280");
        QTest::keyClick(d->findChild<QLineEdit*>(QStringLiteral("lineEdit_dislivello")), Qt::Key_Tab);
        clickOk(d);
        // Read while the dialog is still open; after run() returns it can no longer be asked. The
        // rejection that follows is needed for the menu click to return.
        stayed = d->isVisible();
        d->reject();
    });
    QVERIFY(stayed);
    // The first message is the one about the bad value; clicking OK may add others after it.
    QVERIFY2(!m_messages.isEmpty() && m_messages.first() == message, qPrintable(m_messages.join('|')));
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    // The file is written on acceptance, so a refused dialog must not leave one for the next run.
    QVERIFY(!QFile::exists(userFile()));
}

// A stair a drawing could not keep is refused with the generator's message.
void TestDialogSpiralStair::beyondMeasures_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // These values pass as numbers in their fields; it is the geometry made from them that is
    // refused, after OK.
    QTest::newRow("outer radius") << "lineEdit_raggioesterno" << "1e12";
    QTest::newRow("slab thickness") << "lineEdit_spessoresoletta" << "1e12";
    // Nearly flat inside: the slab's vertical thickness there is 12 / 2e-9.
    QTest::newRow("tiny inner radius") << "lineEdit_raggiointerno" << "1e-7";
    // Almost no turn: the handrails' level, the rise over a baluster's angle, is some 10^153.
    QTest::newRow("almost no turn") << "lineEdit_angolofinale" << "1e-150";
}

void TestDialogSpiralStair::beyondMeasures()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    bool stayed = false;
    run([&](QDialog* d) {
        type(d, field.toLatin1().constData(), text);
        clickOk(d);
        stayed = d->isVisible();
        d->reject();
    });
    QVERIFY(stayed);
    // The whole list is compared: this message once, and no complaint from a single field before
    // it.
    QCOMPARE(m_messages, QStringList{QStringLiteral("Errore in inserimento dati. Operazione non eseguita")});
    QVERIFY(built().isEmpty());
    // An abandoned building must not leave an empty undo step either.
    QCOMPARE(m_w->undoStack->count(), 0);
}

// The file holds the combo boxes' positions; the next run selects them.
void TestDialogSpiralStair::materialsRemembered()
{
    ensureMaterials(m_w, 4);
    run([](QDialog* d) {
        // Three different positions, none of them 0, so that two boxes swapped in writing or in
        // reading would be noticed.
        d->findChild<QComboBox*>(QStringLiteral("comboBox_materialestruttura"))->setCurrentIndex(3);
        d->findChild<QComboBox*>(QStringLiteral("comboBox_materialepedate"))->setCurrentIndex(1);
        d->findChild<QComboBox*>(QStringLiteral("comboBox_materialeringhiera"))->setCurrentIndex(2);
        type(d, "lineEdit_numeropedate", "12");
        clickBox(d, "radioButton_antiorario");
        clickOk(d);
    });
    const QByteArray bytes = readFile(userFile());
    // Mark, six doubles, the treads, six doubles, three switches, three positions.
    QCOMPARE(bytes.size(), 4 + 6 * 8 + 4 + 6 * 8 + 3 + 3 * 4);
    QCOMPARE(bytes.left(4), QByteArray::fromHex("00000064"));
    // The positions are stored as structure 3, railing 2, treads 1, high byte first. This order
    // differs from the one in which the boxes are set above.
    QCOMPARE(bytes.right(12), QByteArray::fromHex("000000030000000200000001"));
    ParametriSpiralStair expected;
    expected.pedate = 12;
    expected.orario = false;
    expected.materialeStruttura = 3;
    expected.materialeRinghiera = 2;
    expected.materialePedate = 1;
    // Comparing the full record shows that the fields not touched were written with their
    // defaults.
    QCOMPARE(bytes, record(expected));
    // A new dialog takes its values from the file when it is constructed, before it is shown.
    DialogSpiralStair next(m_w);
    QCOMPARE(next.findChild<QComboBox*>(QStringLiteral("comboBox_materialestruttura"))->currentIndex(), 3);
    QCOMPARE(next.findChild<QComboBox*>(QStringLiteral("comboBox_materialepedate"))->currentIndex(), 1);
    QCOMPARE(next.findChild<QComboBox*>(QStringLiteral("comboBox_materialeringhiera"))->currentIndex(), 2);
    QVERIFY(next.findChild<QRadioButton*>(QStringLiteral("radioButton_antiorario"))->isChecked());
    QCOMPARE(next.findChild<QLineEdit*>(QStringLiteral("lineEdit_numeropedate"))->text(),
             m_w->FormatCoefficienti()->formatInt(12));
}

// The material list can be shorter than when the choice was saved. A position past its end must
// fall back to no material, while the other two choices from the same file still hold.
void TestDialogSpiralStair::structurePastList()
{
    ensureMaterials(m_w, 3);
    ParametriSpiralStair p;
    // Five past the size of the list, so it is out of range however many materials the window
    // already had.
    p.materialeStruttura = m_w->materiale.size() + 5;
    p.materialeRinghiera = 2;
    p.materialePedate = 1;
    // The file has to be there before the dialog is made, as the constructor reads it.
    writeFile(userFile(), record(p));
    DialogSpiralStair dialog(m_w);
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboBox_materialestruttura"))->currentText(),
             QStringLiteral("Nessuno"));
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboBox_materialeringhiera"))->currentIndex(), 2);
    QCOMPARE(dialog.findChild<QComboBox*>(QStringLiteral("comboBox_materialepedate"))->currentIndex(), 1);
}

VELTOCAD_TEST_MAIN(TestDialogSpiralStair)
#include "tst_dialogspiralstair.moc"
