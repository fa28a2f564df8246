// The walk dialog: its fields as the length formatter reads them, the film
// settings OK takes, the camera heights it levels, and a refused field that
// keeps it open.
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "Dialog/dialogseguipercorso.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctiporetrec.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "testfloor.h"

namespace {

// Finds a child widget by object name and type, so both must match the dialog's form. The assert
// stops a debug build at the lookup when they do not, before any use of a null pointer.
template <typename T>
T* parte(QDialog& d, const char* name)
{
    T* w = d.findChild<T*>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}

// Presses OK in code, without mouse events, so it works on a dialog that was never shown. The
// click runs the connected slots before it returns, which lets the caller check the outcome on the
// next line.
void ok(QDialog& d)
{
    parte<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// Enters a value and ends the edit. QLineEdit::setText does not emit editingFinished, so the
// signal is raised by hand; without it the dialog would not take the field until OK.
void scrivi(QDialog& d, const char* field, const QString& text)
{
    QLineEdit* edit = parte<QLineEdit>(d, field);
    edit->setText(text);
    emit edit->editingFinished();
}

} // namespace

// Tests of the dialog against the fixture's main window. Each test builds its own dialog and calls
// initDialog before reading or driving it, but the fixture object is the same throughout, so a
// test that moves the camera puts its heights back.
class TestDialogSeguiPercorso : public QObject
{
    Q_OBJECT

private slots:
    void init() { m_floor = m_fixture.begin(); }
    void cleanup()
    {
        // The list holds plain pointers to elements that a test placed on the floor, so it is
        // emptied before the fixture ends the test.
        m_fixture.window()->m_list_currentSelection.clear();
        m_fixture.end();
    }

    void defaults();
    void fields_data();
    void fields();
    void framesPerSecond_data();
    void framesPerSecond();
    void filmUncheckedClearsIt();
    void okLevelsTheCamera();
    void refusedFieldKeepsItOpen();
    void groupsFollowTheSelection();

private:
    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
};

// The values right after initDialog. The other tests lean on them: 100 and 180 are what the
// refused rows of fields() expect to find unchanged.
void TestDialogSeguiPercorso::defaults()
{
    DialogSeguiPercorso d(m_fixture.window());
    d.initDialog();
    QVERIFY(d.valid());
    QCOMPARE(d.velocita(), 100.0);
    QCOMPARE(d.altezza(), 180.0);
    QVERIFY(!d.filmato());
    QCOMPARE(d.framesPerSecondo(), 30);
    QCOMPARE(d.formato(), 1);
    QVERIFY(!d.verticale());
    QCOMPARE(parte<QComboBox>(d, "comboBox_frame")->currentText(), QStringLiteral("30"));
    QCOMPARE(parte<QComboBox>(d, "comboBox_formato")->currentText(), QStringLiteral("720p (1280 x 720)"));
    // The labels the film's frames are made to.
    QCOMPARE(parte<QComboBox>(d, "comboBox_formato")->itemText(0), QStringLiteral("480p (954 x 480)"));
    QVERIFY(!parte<QGroupBox>(d, "groupBox_2")->isChecked());
}

// Each row edits one field, and the other one must keep its default. On a refused row both numbers
// are the defaults, since a bad entry must not reach the stored value.
void TestDialogSeguiPercorso::fields_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<double>("speed");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("message");
    QTest::newRow("speed 0") << QByteArray("lineEdit_velocita") << "0" << false << 100.0 << 180.0
                             << "Valore troppo piccolo";
    // The low end of the speed: 0.01 is taken, while 0 above is refused as too small.
    QTest::newRow("speed 0.01") << QByteArray("lineEdit_velocita") << "0.01" << true << 0.01 << 180.0 << QString();
    QTest::newRow("speed text") << QByteArray("lineEdit_velocita") << "abc" << false << 100.0 << 180.0
                                << "errore espressione algebrica";
    // A height may be negative: -50 is stored as it stands and no message appears.
    QTest::newRow("height -50") << QByteArray("lineEdit_altezza") << "-50" << true << 100.0 << -50.0 << QString();
}

void TestDialogSeguiPercorso::fields()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(double, speed);
    QFETCH(double, height);
    QFETCH(QString, message);
    DialogSeguiPercorso d(m_fixture.window());
    d.initDialog();
    // Created before the edit, because the message under test comes up while the field is being
    // left.
    MessageRecord messages;
    scrivi(d, field.constData(), text);
    QCOMPARE(d.valid(), accepted);
    QCOMPARE(d.velocita(), speed);
    QCOMPARE(d.altezza(), height);
    // An accepted value must raise no message at all. For a refused one the first text is
    // compared, and value(0) gives an empty string if nothing was recorded, so the test fails
    // there instead of reading past the end.
    if (message.isEmpty())
        QVERIFY(messages.messages.isEmpty());
    else
        QCOMPARE(messages.texts().value(0), message);
}

void TestDialogSeguiPercorso::framesPerSecond_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("fps");
    QTest::newRow("10") << "10" << 10;
    QTest::newRow("40") << "40" << 40;
    QTest::newRow("60") << "60" << 60;
}

// Sets all the film choices away from their defaults and checks that OK stores them: format 5
// instead of 1, vertical on, and a rate other than 30.
void TestDialogSeguiPercorso::framesPerSecond()
{
    QFETCH(QString, choice);
    QFETCH(int, fps);
    DialogSeguiPercorso d(m_fixture.window());
    d.initDialog();
    parte<QGroupBox>(d, "groupBox_2")->setChecked(true);
    QComboBox* frames = parte<QComboBox>(d, "comboBox_frame");
    // The rate is picked by its label, not by its position. A label missing from the list gives
    // index -1, which leaves the combo empty, and the comparison of the rate then fails.
    frames->setCurrentIndex(frames->findText(choice));
    parte<QComboBox>(d, "comboBox_formato")->setCurrentIndex(5);
    parte<QCheckBox>(d, "checkBox_verticale")->setChecked(true);
    ok(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(d.filmato());
    QCOMPARE(d.framesPerSecondo(), fps);
    QCOMPARE(d.formato(), 5);
    QVERIFY(d.verticale());
}

void TestDialogSeguiPercorso::filmUncheckedClearsIt()
{
    DialogSeguiPercorso d(m_fixture.window());
    d.initDialog();
    parte<QGroupBox>(d, "groupBox_2")->setChecked(true);
    ok(d);
    QVERIFY(d.filmato());
    // The same dialog object is initialised again, as for a second opening. The film box must come
    // back checked from the stored state, so that unchecking it below is a real change.
    d.initDialog();
    QVERIFY(parte<QGroupBox>(d, "groupBox_2")->isChecked());
    parte<QGroupBox>(d, "groupBox_2")->setChecked(false);
    // Another frame choice is made with the box off, to show that touching the film fields does
    // not switch the film back on.
    parte<QComboBox>(d, "comboBox_frame")->setCurrentIndex(5);
    ok(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.filmato());
}

// A height accepted with OK is given to both the camera and the point it looks at, which makes the
// view level: both end at 160.
void TestDialogSeguiPercorso::okLevelsTheCamera()
{
    MainWindow* w = m_fixture.window();
    cameraItem* cam = w->mycamera;
    QVERIFY(cam);
    const double eye = cam->altezzaCamera();
    const double target = cam->altezzaOsservato();
    DialogSeguiPercorso d(w);
    d.initDialog();
    // Here editingFinished is not raised, so OK itself has to read the text still waiting in the
    // field.
    parte<QLineEdit>(d, "lineEdit_altezza")->setText(QStringLiteral("160"));
    ok(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.altezza(), 160.0);
    QCOMPARE(cam->altezzaCamera(), 160.0);
    QCOMPARE(cam->altezzaOsservato(), 160.0);
    // The camera belongs to the window, not to the dialog, so its two heights are restored for the
    // tests that follow.
    cam->setAltezzaCamera(eye);
    cam->setAltezzaOsservato(target);
}

void TestDialogSeguiPercorso::refusedFieldKeepsItOpen()
{
    MainWindow* w = m_fixture.window();
    cameraItem* cam = w->mycamera;
    const double eye = cam->altezzaCamera();
    DialogSeguiPercorso d(w);
    d.initDialog();
    // The dialog has to be shown here: isVisible would be false from the start otherwise, and
    // could not tell a refused OK from an accepted one.
    d.show();
    MessageRecord messages;
    scrivi(d, "lineEdit_velocita", QStringLiteral("0"));
    // A good height and the film box are set beside the bad speed. That neither reaches the camera
    // or the film state shows that one refused field holds back the whole OK.
    parte<QLineEdit>(d, "lineEdit_altezza")->setText(QStringLiteral("160"));
    parte<QGroupBox>(d, "groupBox_2")->setChecked(true);
    ok(d);
    QVERIFY(d.isVisible());
    // Rejected is also the result of a dialog that has not been closed yet, so this check counts
    // together with isVisible above.
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.valid());
    QVERIFY(!d.filmato());
    QCOMPARE(d.velocita(), 100.0);
    QCOMPARE(cam->altezzaCamera(), eye);
    // Put right, the same OK takes it.
    scrivi(d, "lineEdit_velocita", QStringLiteral("50"));
    ok(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    QCOMPARE(d.velocita(), 50.0);
    QVERIFY(d.filmato());
    // Exactly two refusals: the field was left once and OK pressed once while it held 0. The value
    // 50 and the second OK add none.
    QCOMPARE(messages.texts(), QStringList{QStringLiteral("Valore troppo piccolo")} << "Valore troppo piccolo");
    cam->setAltezzaCamera(eye);
    cam->setAltezzaOsservato(eye);
}

void TestDialogSeguiPercorso::groupsFollowTheSelection()
{
    MainWindow* w = m_fixture.window();
    auto* polygon = new CTipoSolSpezRec(QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}, {100, 100}}), m_floor);
    auto* rect = new CTipoRetRec(QRectF(0, 0, 50, 50), m_floor);
    struct
    {
        QList<CTipiElementi*> selection;
        bool path;
        bool orbit;
    } rows[] = {
        {{}, false, true},
        {{polygon}, true, false},
        // Anything else leaves the groups as the last one left them.
        {{rect}, true, false},
        {{}, false, true},
        {{polygon, rect}, false, true},
    };
    // One dialog serves all the rows, because the mixed ones depend on the row before. {rect}
    // keeps the path group on from {polygon}, while {polygon, rect} keeps the orbit group on from
    // the empty selection. Reordering the rows changes what they should expect.
    DialogSeguiPercorso d(w);
    for (const auto& r : rows) {
        // The selection list is filled directly, without selecting in the scene, and initDialog
        // must be called again for the groups to follow it.
        w->m_list_currentSelection = r.selection;
        d.initDialog();
        QCOMPARE(parte<QGroupBox>(d, "groupBox")->isEnabled(), r.path);
        QCOMPARE(parte<QGroupBox>(d, "groupBox_giraattorno")->isEnabled(), r.orbit);
    }
}

QTEST_MAIN(TestDialogSeguiPercorso)
#include "tst_dialogseguipercorso.moc"
