// The railing generator in the real window: opened from its menu, typed
// into, accepted with the mouse; the walls it builds in one object, its one
// undo step, its settings file and the values it refuses.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <cmath>

#include "Dialog/costruttorerailing.h"
#include "Dialog/dialogsuperrailing.h"
#include "core/cartelleimpostazioni.h"
#include "core/globaliunit.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "geometry3d/cspliface.h"
#include "geometry3d/tipopolyrec.h"
#include "mainwindow.h"
#include "menuclick.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "provageneratore.h"
#include "typedfield.h"
#include "scene/graphicsview.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmaterials.h"
#include "ui_mainwindow.h"

namespace {

// Replaces a field's content the way a user would. Ctrl+A selects the old text so that the keys
// overwrite it, and Tab moves the focus on, which is when a line edit reports that editing is
// finished. A null field fails here, but QVERIFY returns from this helper only, so the caller
// carries on.
void type(QWidget* field, const QString& text)
{
    QVERIFY(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Tab);
}

QString userFile()
{
    return CartelleImpostazioni::fileUtente(SUPERRAIL_SAVE);
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers find
// out from the bytes or the size they expect.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A member as the floor has it: its axis ends, base levels and heights.
struct Membro
{
    // The order matters: members() fills this struct by position, with both y values last.
    double x1, x2, q1, q2, h1, h2, half, y1, y2;
};

// The tolerance is absolute, which suits the coordinates compared here: doubles of a few hundred
// are spaced far more finely than 1e-9.
bool close(double a, double b)
{
    return std::fabs(a - b) < 1e-9;
}

using Campi = QList<QPair<QString, QString>>;

} // namespace

// The alias gives the macro a name without a comma, which the preprocessor would split into two
// arguments. The declaration must stand outside the namespace, and it lets a list of fields be a
// test data column.
Q_DECLARE_METATYPE(Campi)

class TestDialogSuperRailing : public ProvaGeneratore
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared, with init() and cleanup() around every
    // test and every data row. Nothing runs if initTestCase() fails.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void defaults();
    void variants_data();
    void variants();
    void noHandrailNoRails();
    void refused_data();
    void refused();
    void tooLarge();
    void settingsAndMaterials();

private:
    // The two helpers stay out of the slots section, since Qt Test looks there for tests to run.
    QList<Membro> members(QList<CTipoMurRec*>* walls = nullptr) const;
    void run(const Campi& fields, bool* stayed = nullptr);

};

void TestDialogSuperRailing::initTestCase()
{
    QVERIFY(apri());
}

void TestDialogSuperRailing::cleanupTestCase()
{
    chiudi();
}

void TestDialogSuperRailing::init()
{
    inizia(userFile());
}

void TestDialogSuperRailing::cleanup()
{
    finisci();
}

// Lists the walls inside the built objects in child order, which the tests rely on: handrail, top
// rail, bottom rail, posts, vertical bars, then sloped bars. If walls is given, it receives the
// matching pointers at the same indexes; it is appended to, not cleared.
QList<Membro> TestDialogSuperRailing::members(QList<CTipoMurRec*>* walls) const
{
    QList<Membro> out;
    for (QGraphicsItem* item : built())
        for (QGraphicsItem* child : item->childItems())
            if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(child)) {
                // The ends are mapped to the floor's coordinates, so the numbers don't depend on
                // where the parent object sits.
                const QLineF axis(wall->mapToItem(m_floor, wall->line().p1()),
                                  wall->mapToItem(m_floor, wall->line().p2()));
                if (walls)
                    *walls << wall;
                out << Membro{axis.x1(), axis.x2(), wall->quotaP(0), wall->quotaP(1), wall->altezP(0),
                              wall->altezP(1), wall->spessP(0), axis.y1(), axis.y2()};
            }
    return out;
}

// Opens the dialog from the menu, types the fields in order and clicks OK. Pass stayed when OK may
// be refused: it tells whether the dialog was still open after the click.
void TestDialogSuperRailing::run(const Campi& fields, bool* stayed)
{
    settlePaint();
    // The watch is set up before the menu click because its callback has to be in place when the
    // dialog appears.
    ModalWatch watch(DialogSuperRailing::staticMetaObject, [&](QDialog* d) {
        for (const auto& f : fields) {
            QWidget* field = d->findChild<QLineEdit*>(f.first);
            // The post count is a spin box, so a name that matches no line edit is looked up again
            // as one.
            if (!field)
                field = d->findChild<QSpinBox*>(f.first);
            type(field, f.second);
        }
        clickOk(*d);
        if (stayed) {
            *stayed = d->isVisible();
            // A dialog that refused OK has to be closed here, or it would stay open over the
            // window after the test.
            if (*stayed)
                d->reject();
        }
    });
    clickInMenu(m_w->ui->actionSuperRailing);
    QCOMPARE(watch.shown(), 1);
}

void TestDialogSuperRailing::defaults()
{
    // With no fields typed, OK accepts the values the dialog opens with.
    run({});
    const QList<QGraphicsItem*> items = built();
    QCOMPARE(items.size(), 1);
    auto* object = qgraphicsitem_cast<CTipoObjRec*>(items.first());
    QVERIFY(object);
    QCOMPARE(object->toolTip(), QStringLiteral("Railing"));
    QVERIFY(object->isSelected());
    QList<CTipoMurRec*> walls;
    const QList<Membro> m = members(&walls);
    // Three rails, three posts and thirty vertical bars.
    QCOMPARE(m.size(), 36);
    for (const Membro& each : m)
        QVERIFY2(close(each.y1, 0) && close(each.y2, 0), "on the x axis");
    // Handrail, top rail, bottom rail.
    QVERIFY(close(m[0].x1, 0) && close(m[0].x2, 300) && close(m[0].q1, 80) && close(m[0].h1, 4));
    QVERIFY(close(m[0].half, 5));
    QVERIFY(close(m[1].q1, 59) && close(m[1].q2, 59) && close(m[1].h1, 2) && close(m[1].half, 2));
    QVERIFY(close(m[2].q1, 10) && close(m[2].h1, 2) && close(m[2].half, 2));
    // The three posts.
    const double posts[3][2] = {{0, 3}, {147, 150}, {297, 300}};
    for (int i = 0; i < 3; ++i) {
        const Membro& p = m[3 + i];
        QVERIFY2(close(p.x1, posts[i][0]) && close(p.x2, posts[i][1]), qPrintable(QString::number(p.x1)));
        QVERIFY(close(p.h1, 80) && close(p.h2, 80) && close(p.q1, 0) && close(p.half, 3));
    }
    for (int i = 0; i < 30; ++i) {
        const Membro& b = m[6 + i];
        // Bars are centred every 10 units and are 2 wide: the first runs from 9 to 11, the last
        // from 299 to 301.
        const double x = 10 * (i + 1);
        QVERIFY(close(b.x1, x - 1) && close(b.x2, x + 1));
        // The bars fill the gap between the rails: the bottom rail ends at 10 + 2 = 12 and the top
        // rail starts at 59, which leaves 47.
        QVERIFY(close(b.h1, 47) && close(b.q1, 12) && close(b.q2, 12) && close(b.half, 2));
    }
    // Every member gives faces of finite heights.
    for (CTipoMurRec* wall : walls) {
        CSpliFace faces(2, false);
        faces.splitToFace(wall, false);
        QVERIFY(!faces.facce().isEmpty());
        for (const tipoPolyRec& f : faces.facce())
            for (double z : f.qtVert)
                QVERIFY(std::isfinite(z));
    }
    // The whole railing is a single undo step, so one undo below removes every member and one redo
    // brings all 36 back.
    QCOMPARE(m_w->undoStack->count(), 1);
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("superrailing"), QStringLiteral("built")).isEmpty(),
             "built");
    m_w->undoStack->undo();
    QVERIFY(built().isEmpty());
    settlePaint();
    QVERIFY2(screenMismatch(m_w->view()->viewport(), QStringLiteral("superrailing"), QStringLiteral("undone")).isEmpty(),
             "undone");
    m_w->undoStack->redo();
    QCOMPARE(members().size(), 36);
}

// Each row changes a few fields from the defaults. The first word of check picks the branch in
// variants(), and the numbers after it are the expected positions.
void TestDialogSuperRailing::variants_data()
{
    QTest::addColumn<Campi>("fields");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("check");
    QTest::newRow("two posts") << Campi{{"spinBox_numeromontanti", "2"}} << 35 << "posts 0 3 297 300";
    // Only the posts change the total: 3 rails + 5 posts + 30 bars = 38.
    QTest::newRow("five posts") << Campi{{"spinBox_numeromontanti", "5"}} << 38
                                << "posts 0 3 72 75 147 150 221 224 297 300";
    // Four sloped bars on top of the default 36. The check gives their size first, then the base
    // level of each.
    QTest::newRow("sloped bars of 2") << Campi{{"lineEdit_interasseinclinati", "10"}, {"lineEdit_dimensioneinclinati", "2"}}
                                      << 40 << "sloped 2 20 30 40 50";
    // The size is not typed here, so this row also pins its default of 22; two bars are expected.
    QTest::newRow("sloped bars of 22") << Campi{{"lineEdit_interasseinclinati", "10"}} << 38 << "sloped 22 10 20";
    QTest::newRow("slope 30") << Campi{{"lineEdit_angolo", "30"}} << 36 << "slope";
    // A spacing of 0 is accepted and means no vertical bars, leaving 3 rails and 3 posts. The word
    // "none" matches no branch, so only the count is checked.
    QTest::newRow("no vertical bars") << Campi{{"lineEdit_interasseverticali", "0"}} << 6 << "none";
}

void TestDialogSuperRailing::variants()
{
    QFETCH(Campi, fields);
    QFETCH(int, count);
    QFETCH(QString, check);
    run(fields);
    const QList<Membro> m = members();
    QCOMPARE(m.size(), count);
    const QStringList words = check.split(QLatin1Char(' '));
    if (words.first() == QLatin1String("posts")) {
        // The words after the first come in pairs: "posts 0 3 297 300" has five words, so (5 - 1)
        // / 2 = 2 posts.
        const int n = (words.size() - 1) / 2;
        for (int i = 0; i < n; ++i) {
            const Membro& p = m[3 + i];
            QVERIFY2(close(p.x1, words[1 + 2 * i].toDouble()) && close(p.x2, words[2 + 2 * i].toDouble()),
                     qPrintable(QStringLiteral("%1 %2").arg(p.x1).arg(p.x2)));
            QVERIFY(close(p.h1, 80));
        }
    } else if (words.first() == QLatin1String("sloped")) {
        const double size = words[1].toDouble();
        const int n = words.size() - 2;
        for (int i = 0; i < n; ++i) {
            // Sloped bars are the last members, so they are indexed from the end: with 40 members
            // and n = 4 they are 36 to 39.
            const Membro& b = m[m.size() - n + i];
            QVERIFY(close(b.x1, 0) && close(b.x2, 300));
            QVERIFY2(close(b.q1, words[2 + i].toDouble()) && close(b.h1, size) && close(b.half, size),
                     qPrintable(QStringLiteral("%1 %2").arg(b.q1).arg(b.h1)));
        }
    } else if (words.first() == QLatin1String("slope")) {
        const double t = 0.5773502691896257;
        QVERIFY(close(std::tan(30 * M_PI / 180), t));
        QVERIFY(close(m[0].q1, 80));
        // The handrail starts at 80 and rises by the length times the tangent: 80 + 300 × 0.57735
        // = 253.205.
        QVERIFY2(std::fabs(m[0].q2 - 253.20508075688772) < 1e-9, qPrintable(QString::number(m[0].q2, 'g', 17)));
        // Posts stand 80 high on their rising bases.
        for (int i = 3; i < 6; ++i) {
            QVERIFY(close(m[i].h1, 80) && close(m[i].h2, 80));
            // A post is 3 wide, so its base rises by 3t from one side to the other.
            QVERIFY(close(m[i].q2 - m[i].q1, 3 * t));
        }
        QVERIFY(close(m[5].q2, 300 * t));
        for (int i = 6; i < 36; ++i) {
            const double x = 10 * (i - 5);
            // The bar's centre base is x * t + 12, and its sides lie 1 unit either way, hence
            // minus and plus t. Index 6 is the bar at x = 10, index 35 the one at x = 300.
            QVERIFY(close(m[i].q1, x * t + 12 - t) && close(m[i].q2, x * t + 12 + t));
        }
    }
}

// The letters that only a settings file can set at or below zero.
void TestDialogSuperRailing::noHandrailNoRails()
{
    ParametriRailing p;
    // Without the handrail one member goes: 36 - 1 = 35.
    p.K = 0;
    CostruttoreRailing noHandrail(m_w, p, nullptr, nullptr);
    noHandrail.CreaRailing();
    QCOMPARE(noHandrail.elementi().size(), 35);
    p.K = 4;
    // K is back at 4, so the handrail counts again and a negative M removes both rails: 36 - 2 =
    // 34. conteggio() must agree with what is really built.
    p.M = -1;
    CostruttoreRailing noRails(m_w, p, nullptr, nullptr);
    noRails.CreaRailing();
    QCOMPARE(noRails.elementi().size(), 34);
    QCOMPARE(CostruttoreRailing::conteggio(p), 34.0);
    // These builders are driven directly, without the dialog, and the test deletes their elements
    // itself. The pointers left in the lists must not be used afterwards.
    qDeleteAll(noHandrail.elementi());
    qDeleteAll(noRails.elementi());
}

void TestDialogSuperRailing::refused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("slope 90") << "lineEdit_angolo" << "90" << "Valore troppo grande";
    QTest::newRow("length 0") << "lineEdit_lunghezza" << "0" << "Valore troppo piccolo";
    // Zero is a valid spacing, as the "no vertical bars" row shows, so the refusal starts below
    // it.
    QTest::newRow("negative spacing") << "lineEdit_interasseverticali" << "-1" << "Valore troppo piccolo";
}

// A refused value keeps the dialog open, and a later good entry elsewhere
// does not let OK build with it.
void TestDialogSuperRailing::refused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    bool stayed = false;
    // The good height is typed after the bad value, so the last field left before OK is a valid
    // one. The dialog must still remember the earlier refusal.
    run({{field, text}, {QStringLiteral("lineEdit_altezzza"), QStringLiteral("90")}}, &stayed);
    QVERIFY(stayed);
    QVERIFY2(!m_messages.isEmpty() && m_messages.first() == message, qPrintable(m_messages.join('|')));
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    // A refused run must leave nothing behind: no object, no undo step and no settings file.
    QVERIFY(!QFile::exists(userFile()));
}

// Counted before anything is built, in plain numbers that do not wrap.
void TestDialogSuperRailing::tooLarge()
{
    bool stayed = false;
    run({{QStringLiteral("lineEdit_interasseverticali"), QStringLiteral("0,001")}}, &stayed);
    QVERIFY(stayed);
    // 300 / 0.001 gives 300000 bars, plus 3 rails and 3 posts. The comma in the typed text is the
    // decimal separator.
    QCOMPARE(m_messages, QStringList{QStringLiteral("Ringhiera troppo grande: 300006 elementi")});
    QVERIFY(built().isEmpty());
    QCOMPARE(m_w->undoStack->count(), 0);
    // 65,536 bars: one past a 16-bit count, still built whole.
    m_messages.clear();
    run({{QStringLiteral("lineEdit_lunghezza"), QStringLiteral("65536")},
         {QStringLiteral("lineEdit_interasseverticali"), QStringLiteral("1")}});
    QVERIFY(m_messages.isEmpty());
    // A count wrapped to 16 bits would turn 65536 into 0 and leave only the 6 rails and posts.
    QCOMPARE(members().size(), 6 + 65536);
}

void TestDialogSuperRailing::settingsAndMaterials()
{
    // The combo boxes are set to indexes 1 and 2 below, so at least three materials must exist.
    ensureMaterials(m_w, 3);
    CTipoMateriale* railing = m_w->materiale.at(2);
    CTipoMateriale* handrail = m_w->materiale.at(1);
    settlePaint();
    ModalWatch watch(DialogSuperRailing::staticMetaObject, [&](QDialog* d) {
        d->findChild<QComboBox*>(QStringLiteral("comboBox_materialeringhiera"))->setCurrentIndex(2);
        d->findChild<QComboBox*>(QStringLiteral("comboBox_materialecorrimano"))->setCurrentIndex(1);
        clickOk(*d);
    });
    clickInMenu(m_w->ui->actionSuperRailing);
    QCOMPARE(watch.shown(), 1);
    QList<CTipoMurRec*> walls;
    members(&walls);
    QCOMPARE(walls.size(), 36);
    // Wall 0 is the handrail and takes its own material; wall 1, the top rail, and wall 35, the
    // last bar, take the railing's. All five material slots of each are checked.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(walls.at(0)->muroMat(i), handrail);
        QCOMPARE(walls.at(1)->muroMat(i), railing);
        QCOMPARE(walls.at(35)->muroMat(i), railing);
    }
    const QByteArray bytes = readFile(userFile());
    QCOMPARE(bytes.left(12), QByteArray::fromHex("00000064" "4072C00000000000"));
    // The mark, fourteen doubles, the posts, the two materials.
    QCOMPARE(bytes.size(), 4 + 14 * 8 + 4 + 2 * 4);
    // The railing material's index is stored before the handrail's, in the last eight bytes.
    QCOMPARE(bytes.right(8), QByteArray::fromHex("00000002" "00000001"));
    // The next run opens on them.
    int shownRailing = -1, shownHandrail = -1;
    ModalWatch next(DialogSuperRailing::staticMetaObject, [&](QDialog* d) {
        shownRailing = d->findChild<QComboBox*>(QStringLiteral("comboBox_materialeringhiera"))->currentIndex();
        shownHandrail = d->findChild<QComboBox*>(QStringLiteral("comboBox_materialecorrimano"))->currentIndex();
        d->reject();
    });
    clickInMenu(m_w->ui->actionSuperRailing);
    QCOMPARE(shownRailing, 2);
    QCOMPARE(shownHandrail, 1);
}

VELTOCAD_TEST_MAIN(TestDialogSuperRailing)
#include "tst_dialogsuperrailing.moc"
