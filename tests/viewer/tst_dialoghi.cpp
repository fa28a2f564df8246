// The camera and information dialogs: what they show of the view's records,
// with y and z exchanged, and what their fields read back.
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVector3D>
#include <QtTest>

#include "modalwatch.h"
#include "viewer/dialogcamerasettings.h"
#include "viewer/dialoginfomodel.h"
#include "viewer/glwidget.h"

namespace {

QString campo(const QDialog& d, const char* name)
{
    auto* edit = d.findChild<QLineEdit*>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<none>");
}

void scrivi(QDialog& d, const char* name, const QString& text)
{
    d.findChild<QLineEdit*>(QLatin1String(name))->setText(text);
}

// The dialog shows the chosen background as the Window colour of a plain widget, so the swatch is
// read from the palette and needs no drawing.
QColor campione(const QDialog& d)
{
    auto* w = d.findChild<QWidget*>(QStringLiteral("colorewidget"));
    return w->palette().color(QPalette::Window);
}

} // namespace

class TestDialoghi : public QObject
{
    Q_OBJECT

private slots:
    void cameraAtStart();
    void cameraExchangesYandZ();
    void readers_data();
    void readers();
    void colourChoice_data();
    void colourChoice();
    void infoAtStart();
};

void TestDialoghi::cameraAtStart()
{
    const GLWidget vista(nullptr);
    DialogCameraSettings d;
    auto* tab = d.findChild<QTabWidget*>(QStringLiteral("tabWidget"));
    // Checked before initDialog so that the later look at the tab proves something: the page named
    // Assonometria is not this first one, and only initDialog can have moved there.
    QCOMPARE(tab->currentIndex(), 0);
    d.initDialog(vista.getOrthographicCameraData(), vista.getViewAngleAspectCameraData(), vista.camera,
                 vista.getColorBackground(), vista.getIsProjective());
    // The order matters: the texts are compared by position with the list of expected values
    // below. The view's camera at (0, 0, 30) therefore reads 0, 30, 0 in the first three.
    const QStringList campi{"camerax", "cameray", "cameraz", "osservatox", "osservatoy", "osservatoz",
                            "distanzaminima", "distanzamassima", "angolodicampo", "ampiezzacampo"};
    QStringList mostrati;
    for (const QString& c : campi)
        mostrati << campo(d, c.toLatin1().constData());
    QCOMPARE(mostrati, QStringList({"0", "30", "0", "0", "0", "0", "0.01", "20000", "60", "21"}));
    QCOMPARE(tab->tabText(tab->currentIndex()), QStringLiteral("Assonometria"));
    QVERIFY(!d.isProjection());
    QCOMPARE(campione(d), QColor(Qt::black));
    QCOMPARE(d.currentColor(), QColor(Qt::black));
}

void TestDialoghi::cameraExchangesYandZ()
{
    // All six coordinates differ, so any mix-up shows: the camera's z of 3 must appear in the
    // cameray field and its y of 2 in cameraz.
    GLWidget::CameraData camera{{1, 2, 3}, {4, 5, 6}, {0, 1, 0}, 0.5f, 70};
    DialogCameraSettings d;
    d.initDialog({12.5f}, {45, 1}, camera, Qt::red, true);
    QCOMPARE(campo(d, "camerax"), QStringLiteral("1"));
    QCOMPARE(campo(d, "cameray"), QStringLiteral("3"));
    QCOMPARE(campo(d, "cameraz"), QStringLiteral("2"));
    QCOMPARE(campo(d, "osservatoy"), QStringLiteral("6"));
    QCOMPARE(campo(d, "osservatoz"), QStringLiteral("5"));
    QVERIFY(d.isProjection());
    // The readers return what the fields show, still exchanged: cameraY() gives 3, the view's z.
    // Whoever copies them back into a view has to exchange y and z again.
    QCOMPARE(d.cameraY(), 3.f);
    QCOMPARE(d.cameraZ(), 2.f);
    QCOMPARE(d.cameraPointofViewY(), 6.f);
    QCOMPARE(d.wideness(), 12.5f);
    QCOMPARE(d.fov(), 45.f);
    QCOMPARE(campione(d), QColor(Qt::red));
}

// Text that is not a number as a whole reads as 0: "2,5" gives 0, neither 2 nor 25.
void TestDialoghi::readers_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<float>("letto");
    QTest::newRow("exponent") << "1e3" << 1000.f;
    QTest::newRow("not a number") << "abc" << 0.f;
    QTest::newRow("negative decimal") << "-2.25" << -2.25f;
    QTest::newRow("comma is not a decimal point") << "2,5" << 0.f;
}

void TestDialoghi::readers()
{
    QFETCH(QString, testo);
    QFETCH(float, letto);
    DialogCameraSettings d;
    // Pairs each field's object name with its reader, so that a reader tied to the wrong field
    // fails. The type is spelled out because a braced list of member pointers has none to deduce.
    const QList<QPair<const char*, float (DialogCameraSettings::*)() const>> campi{
        {"camerax", &DialogCameraSettings::cameraX},
        {"cameray", &DialogCameraSettings::cameraY},
        {"cameraz", &DialogCameraSettings::cameraZ},
        {"osservatox", &DialogCameraSettings::cameraPointofViewX},
        {"osservatoy", &DialogCameraSettings::cameraPointofViewY},
        {"osservatoz", &DialogCameraSettings::cameraPointofViewZ},
        {"distanzaminima", &DialogCameraSettings::cameraDistMin},
        {"distanzamassima", &DialogCameraSettings::cameraDistMax},
        {"angolodicampo", &DialogCameraSettings::fov},
        {"ampiezzacampo", &DialogCameraSettings::wideness},
    };
    for (const auto& c : campi) {
        scrivi(d, c.first, testo);
        QCOMPARE((d.*c.second)(), letto);
    }
}

void TestDialoghi::colourChoice_data()
{
    QTest::addColumn<bool>("sceglie");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestDialoghi::colourChoice()
{
    QFETCH(bool, sceglie);
    DialogCameraSettings d;
    d.initDialog({21}, {60, 1}, {{0, 0, 30}, {}, {0, 1, 0}, 0.01f, 20000}, QColor(10, 20, 30), false);
    QColor iniziale;
    // Set up before the click, since the colour box has to be answered while the click is still
    // being handled; the checks after it rely on the box being closed.
    ModalWatch watch(QColorDialog::staticMetaObject, [&](QDialog* dialog) {
        auto* box = static_cast<QColorDialog*>(dialog);
        iniziale = box->currentColor();
        // The new colour is set in both rows, so the cancelled one shows that a colour already
        // picked in the box is dropped on reject.
        box->setCurrentColor(QColor(200, 100, 50));
        if (sceglie)
            box->accept();
        else
            box->reject();
    });
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("pushButtonBackGroundColor")), Qt::LeftButton);
    QCOMPARE(watch.shown(), 1);
    QCOMPARE(iniziale, QColor(10, 20, 30));
    // Dialog and swatch must agree: both take the new colour after accept, and both stay at (10,
    // 20, 30) after reject.
    const QColor atteso = sceglie ? QColor(200, 100, 50) : QColor(10, 20, 30);
    QCOMPARE(d.currentColor(), atteso);
    QCOMPARE(campione(d), atteso);
}

// Uses a view that has loaded nothing, whose starting content already counts 9999 points. The two
// corners are passed by pointer and are declared before the dialog, so they outlive it.
void TestDialoghi::infoAtStart()
{
    const GLWidget vista(nullptr);
    QVector3D minimo, massimo;
    vista.getBoundingBox(minimo, massimo);
    DialogInfoModel d(nullptr, vista.getTotPunti(), &minimo, &massimo);
    const auto testo = [&](const char* name) { return d.findChild<QLabel*>(QLatin1String(name))->text(); };
    QCOMPARE(testo("label_npunti"), QStringLiteral("9999"));
    QCOMPARE(testo("label_min"), QStringLiteral("(-5,-2.5,-10)"));
    QCOMPARE(testo("label_max"), QStringLiteral("(5,2.5,10)"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Info"));
}

QTEST_MAIN(TestDialoghi)
#include "tst_dialoghi.moc"
