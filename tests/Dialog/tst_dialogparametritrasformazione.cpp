// The numeric transform of one item: what it shows of a picture's turn and
// scale, the entries it applies at once and the ones it refuses, the
// opacity floor, and what Cancel keeps of a picture and gives back of an
// object.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsPolygonItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

#include "Dialog/dialogparametritrasformazione.h"
#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "messagerecord.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

// Rotations go through sine and cosine and leave small rounding errors, so the entries are
// compared within 1e-9. Only the six entries of a plane transform are looked at, which covers
// scaling, turning and moving but not perspective.
bool stessa(const QTransform& a, const QTransform& b)
{
    return qAbs(a.m11() - b.m11()) < 1e-9 && qAbs(a.m12() - b.m12()) < 1e-9 && qAbs(a.m21() - b.m21()) < 1e-9
           && qAbs(a.m22() - b.m22()) < 1e-9 && qAbs(a.dx() - b.dx()) < 1e-9 && qAbs(a.dy() - b.dy()) < 1e-9;
}

// Typed into the field and left with Tab, as a user does.
void type(QDialog& d, const char* field, const QString& text)
{
    // The field is looked up by its object name. The Tab at the end makes it lose the focus, which
    // is when the dialog takes the entry, so callers show the dialog and wait for its window
    // first.
    auto* edit = d.findChild<QLineEdit*>(QLatin1String(field));
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
}

// Qt applies the left factor first: the picture is scaled along its own axes and then turned. For
// turned(2, 2, 30) m11 is 2 * cos 30 = 1.732 and m12 is 2 * sin 30 = 1. With the factors swapped,
// unequal scales would skew the picture.
QTransform turned(double sx, double sy, double angle)
{
    return QTransform::fromScale(sx, sy) * QTransform().rotate(angle);
}

} // namespace

// Each test gets a new floor and a new picture from init, and cleanup ends the fixture again. The
// dialogs are locals of the tests, so they are gone before the window and items they work on.
class TestDialogParametriTrasformazione : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_floor = m_fixture.begin();
        QImage image(100, 50, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        m_picture = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
        m_picture->setMyDocument(m_fixture.window());
        // The 100 x 50 image is scaled by 2 and turned by 30 degrees. The expected values in the
        // tests start from these numbers.
        m_picture->setTransform(turned(2, 2, 30));
    }
    void cleanup() { m_fixture.end(); }

    void showsThePicture()
    {
        MainWindow* w = m_fixture.window();
        DialogParametriTrasformazione d(w);
        // Set before InitDialog, which reads it: 0.4 puts the slider at 40.
        m_picture->setOpacity(0.4);
        d.InitDialog(m_picture);
        QCOMPARE(d.windowTitle(), QStringLiteral("Parametri trasformazione"));
        QVERIFY(qAbs(d.rotazioneAttuale() - 30) < 1e-9);
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("rotazione"))->text(), w->FormatAngle()->formatReal(30));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("scalaX"))->text(), w->FormatCoefficienti()->formatReal(2));
        QCOMPARE(d.findChild<QLineEdit*>(QStringLiteral("scalaY"))->text(), w->FormatCoefficienti()->formatReal(2));
        QCOMPARE(d.findChild<QSlider*>(QStringLiteral("trasparenza"))->value(), 40);
        // Opening changes nothing.
        QCOMPARE(m_picture->opacity(), 0.4);
        // The sizes are those of the scaled picture along its own sides, 100 * 2 and 50 * 2. The
        // upright box around the turned picture would be wider, about 223.
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("dimensionex"))->text(), w->FormatCoordinate()->formatReal(200));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("dimensioney"))->text(), w->FormatCoordinate()->formatReal(100));
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("comboBox_Center"))->count(), 6);
    }

    // The transform expected after an entry changes only in the part typed. Refused rows expect
    // the starting one, turned(2, 2, 30). A negative scale is accepted and mirrors the picture.
    void entries_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message"); // empty: applied
        QTest::addColumn<QTransform>("after");
        QTest::newRow("rotation 45") << "rotazione" << "45" << QString() << turned(2, 2, 45);
        QTest::newRow("scale x 3") << "scalaX" << "3" << QString() << turned(3, 2, 30);
        QTest::newRow("scale y -1") << "scalaY" << "-1" << QString() << turned(2, -1, 30);
        QTest::newRow("scale 150") << "scalaX" << "150" << "Valore troppo grande" << turned(2, 2, 30);
        QTest::newRow("rotation 400") << "rotazione" << "400" << "Valore troppo grande" << turned(2, 2, 30);
        QTest::newRow("rotation -400") << "rotazione" << "-400" << "Valore troppo piccolo" << turned(2, 2, 30);
        QTest::newRow("no number") << "scalaY" << "due" << "errore espressione algebrica" << turned(2, 2, 30);
    }
    void entries()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QTransform, after);
        DialogParametriTrasformazione d(m_fixture.window());
        d.InitDialog(m_picture);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        {
            // The block ends the record before OK is pressed, so only messages caused by the entry
            // itself are compared: exactly one for a refusal, none otherwise.
            MessageRecord record;
            type(d, field.toLatin1().constData(), text);
            QCOMPARE(record.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        }
        QVERIFY2(stessa(m_picture->transform(), after), "transform");
        // OK after a refusal applies only what was accepted.
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY2(stessa(m_picture->transform(), after), "transform after OK");
    }

    // The slider counts in hundredths, but the opacity does not go below 0.1: 5 would be 0.05 and
    // is raised to 0.1.
    void opacity_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<double>("opacity");
        QTest::newRow("0 gives a tenth") << 0 << 0.1;
        QTest::newRow("5 gives a tenth") << 5 << 0.1;
        QTest::newRow("50") << 50 << 0.5;
        QTest::newRow("100") << 100 << 1.0;
    }
    void opacity()
    {
        QFETCH(int, value);
        QFETCH(double, opacity);
        DialogParametriTrasformazione d(m_fixture.window());
        d.InitDialog(m_picture);
        auto* slider = d.findChild<QSlider*>(QStringLiteral("trasparenza"));
        // A slider reports a change only when its value really changes, so it is first put on a
        // neighbouring value. For 100 that is 99, because 101 may lie past the end, where it would
        // be cut back to 100 and the next call would do nothing.
        slider->setValue(value == 100 ? 99 : value + 1);
        slider->setValue(value);
        QCOMPARE(m_picture->opacity(), opacity);
    }

    // An entry on a picture is applied when the field is left, and Cancel does not take it back:
    // the 60 degrees stay although the result is Rejected. Objects behave differently, as
    // objectTurnsAndComesBack shows.
    void cancelKeepsThePictures()
    {
        DialogParametriTrasformazione d(m_fixture.window());
        d.InitDialog(m_picture);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        type(d, "rotazione", QStringLiteral("60"));
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(stessa(m_picture->transform(), turned(2, 2, 60)));
    }

    void objectTurnsAndComesBack()
    {
        MainWindow* w = m_fixture.window();
        // Two segments from one corner, 200 along x and 100 along y, give a frame whose sides
        // differ clearly, so a quarter turn shows as swapped width and height.
        auto* s1 = new CTipoSegRec(QLineF(0, 0, 200, 0), m_floor, w);
        auto* s2 = new CTipoSegRec(QLineF(0, 0, 0, 100), m_floor, w);
        CTipoObjRec* object = CTipoObjRec::createObjFromList(w, {s1, s2}, m_floor, false);
        QVERIFY(object);
        // Transform, position and frame are taken before the dialog opens, as the state Cancel has
        // to bring back.
        const QTransform before = object->transform();
        const QPointF at = object->pos();
        const QRectF frame = object->sceneBoundingRect();
        {
            DialogParametriTrasformazione d(w);
            d.InitDialog(object);
            d.show();
            QVERIFY(QTest::qWaitForWindowExposed(&d));
            type(d, "rotazione", QStringLiteral("90"));
            QVERIFY(!stessa(object->transform(), before));
            // Turned a quarter about its centre: the frame stands up.
            const QRectF turnedFrame = object->sceneBoundingRect();
            // A frame of about 200 x 100 becomes about 100 x 200. The margin of 1 is far smaller
            // than the difference between the sides.
            QVERIFY2(qAbs(turnedFrame.width() - frame.height()) < 1 && qAbs(turnedFrame.height() - frame.width()) < 1,
                     qPrintable(QStringLiteral("%1 x %2").arg(turnedFrame.width()).arg(turnedFrame.height())));
            QVERIFY((turnedFrame.center() - frame.center()).manhattanLength() < 1);
            // The object keeps its angle apart from the transform, so both are checked here and
            // again after Cancel.
            QCOMPARE(object->rotationAngle(), 90.0);
            d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
        }
        QVERIFY(stessa(object->transform(), before));
        // Turning about the centre may also move the object, so its position is checked besides
        // the transform.
        QVERIFY((object->pos() - at).manhattanLength() < 1e-9);
        // The turn it keeps is back as well.
        QCOMPARE(object->rotationAngle(), 0.0);

        // Counted after the first dialog is gone and before the second one opens, so the increase
        // by one at the end belongs to this OK alone.
        const int polygons = polygonItems();
        DialogParametriTrasformazione d(w);
        d.InitDialog(object);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        type(d, "scalaX", QStringLiteral("2"));
        d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY2(qAbs(object->sceneBoundingRect().width() - 2 * frame.width()) < 1, qPrintable(QStringLiteral("%1 %2 %3").arg(object->sceneBoundingRect().width()).arg(frame.width()).arg(object->transform().m11())));
        // OK leaves the outline of where it started.
        QCOMPARE(polygonItems(), polygons + 1);
    }

private:
    // Goes through all items of the scene and compares the exact type number, so a subclass with a
    // type of its own is not counted. The comparison adds 0 or 1.
    int polygonItems()
    {
        int n = 0;
        for (QGraphicsItem* item : m_fixture.window()->scene()->items())
            n += item->type() == QGraphicsPolygonItem::Type;
        return n;
    }

    FloorFixture m_fixture{true};
    // Both pointers are set by init and used only until cleanup ends the fixture; the next init
    // replaces them.
    CTipoLucRec* m_floor = nullptr;
    CTipoPixmapRec* m_picture = nullptr;
};

VELTOCAD_TEST_MAIN(TestDialogParametriTrasformazione)
#include "tst_dialogparametritrasformazione.moc"
