// The frame parameters dialog: the record's values shown in the document's
// unit, the counts' limits, and the fields written back on OK only.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include "Dialog/dialogparametriinfissi.h"
#include "core/myformatter.h"
#include "elements/ctipoinfissorec.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "plainlengths.h"

namespace {

// The index here is the "field" column of writtenBackOnOkOnly(). It is not the position in the
// lists of eight values: the leaf count sits between 3 and 4, so field 4 is value 5 there.
const char* const kCampi[] = {"lineEdit_baseesterno",    "lineEdit_altezzaesterno",     "lineEdit_baseverticali",
                              "lineEdit_altezzaeverticali", "lineEdit_baseorizzontali", "lineEdit_altezzaorizzontali"};

// The eight values in form order, the lengths as their fields show them.
QStringList mostrati(DialogParametriInfissi& d)
{
    auto field = [&d](int i) { return d.findChild<QLineEdit*>(QLatin1String(kCampi[i]))->text(); };
    // The counts are turned into text so that they fit in one list with the lengths.
    auto spin = [&d](const char* name) {
        return QString::number(d.findChild<QSpinBox*>(QLatin1String(name))->value());
    };
    return {field(0), field(1), field(2), field(3), spin("spinBox_numeroante"),
            field(4), field(5), spin("spinBox_numelementiorizzontali")};
}

// The record's eight values in the same order, in cm.
QList<double> valori(const CTipoInfissoRec& r)
{
    // Reads the record directly and not through the formatter, so the unit shown in the dialog
    // plays no part. The two counts become doubles to share the list.
    return {r.sezioneLaterale().width(),    r.sezioneLaterale().height(),    r.sezioneCebtrale().width(),
            r.sezioneCebtrale().height(),   double(r.numeroAnte()),          r.sezioneOrizzontale().width(),
            r.sezioneOrizzontale().height(), double(r.numeroVerticali())};
}

// Sends real key events, which pass through the field's validator and editing signals as a user's
// typing does. No Return is sent, so the editing is finished only when the focus leaves the field.
void digita(QLineEdit* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

} // namespace

class TestDialogParametriInfissi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    // newRecordInTheUnit() changes the unit of the window shared by every test, so the lengths are
    // set up again before each row.
    void init() { usePlainLengths(m_w); }

    void newRecordInTheUnit_data();
    void newRecordInTheUnit();
    void countsStopAtTheirLimits_data();
    void countsStopAtTheirLimits();
    void writtenBackOnOkOnly_data();
    void writtenBackOnOkOnly();
    void badLengthKeepsTheDialogOpen();

private:
    MainWindow* m_w = nullptr;
};

void TestDialogParametriInfissi::initTestCase()
{
    m_w = new MainWindow;
}

void TestDialogParametriInfissi::newRecordInTheUnit_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("cm") << int(MyFormatter::kcentimetri)
                        << QStringList{"10.0", "10.0", "10.0", "10.0", "2", "5.0", "5.0", "2"};
    // The same 10 cm reads 100.0 in millimetres and 5 cm reads 50.0, while the two counts have no
    // unit and stay 2.
    QTest::newRow("mm") << int(MyFormatter::kmillimetri)
                        << QStringList{"100.0", "100.0", "100.0", "100.0", "2", "50.0", "50.0", "2"};
}

void TestDialogParametriInfissi::newRecordInTheUnit()
{
    QFETCH(int, unit);
    QFETCH(QStringList, shown);
    // The unit is set before the dialog is built, because the fields are compared right after
    // construction with nothing to refresh them.
    m_w->FormatLunghezza()->setUnitaDiMisura(MyFormatter::UnitOfMeasure(unit));
    // The cast gives the null pointer a type, which selects the constructor that takes a
    // QGraphicsItem.
    CTipoInfissoRec record(static_cast<QGraphicsItem*>(nullptr), m_w);
    DialogParametriInfissi d(&record, m_w);
    QCOMPARE(d.windowTitle(), QStringLiteral("Parametri infisso"));
    QCOMPARE(mostrati(d), shown);
    QCOMPARE(d.m_infisso, &record);
}

void TestDialogParametriInfissi::countsStopAtTheirLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");
    for (const char* name : {"spinBox_numeroante", "spinBox_numelementiorizzontali"}) {
        QTest::addRow("%s down from 1", name) << name << 1 << int(Qt::Key_Down) << 1;
        QTest::addRow("%s up from 20", name) << name << 20 << int(Qt::Key_Up) << 20;
        // The rows at 1 and 20 would also pass if the key did nothing. This one, going from 19 to
        // 20, proves that the key reaches the box.
        QTest::addRow("%s up from 19", name) << name << 19 << int(Qt::Key_Up) << 20;
    }
}

void TestDialogParametriInfissi::countsStopAtTheirLimits()
{
    QFETCH(QString, name);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, expected);
    CTipoInfissoRec record(static_cast<QGraphicsItem*>(nullptr), m_w);
    // Both counts get the start value, so it does not matter which of the two boxes the row tests.
    record.setNumeroAnte(start);
    record.setNumeroVerticali(start);
    DialogParametriInfissi d(&record, m_w);
    d.show();
    auto* spin = d.findChild<QSpinBox*>(name);
    QCOMPARE(spin->value(), start);
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key(key));
    QCOMPARE(spin->value(), expected);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 20);
}

void TestDialogParametriInfissi::writtenBackOnOkOnly_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<double>>("expected");
    const QList<double> defaults{10, 10, 10, 10, 2, 5, 5, 2};
    QTest::newRow("outer width cancelled") << 0 << "14" << false << defaults;
    QTest::newRow("outer width, OK") << 0 << "14" << true << QList<double>{14, 10, 10, 10, 2, 5, 5, 2};
    // Zero is a valid length for this dialog; badLengthKeepsTheDialogOpen() shows that a negative
    // one is not.
    QTest::newRow("length 0 taken") << 1 << "0" << true << QList<double>{10, 0, 10, 10, 2, 5, 5, 2};
    QTest::newRow("vertical depth, OK") << 3 << "6.5" << true << QList<double>{10, 10, 10, 6.5, 2, 5, 5, 2};
    // Field 4 is the sixth value of the list, after the leaf count: the 5 there becomes 3.
    QTest::newRow("horizontal width, OK") << 4 << "3" << true << QList<double>{10, 10, 10, 10, 2, 3, 5, 2};
    QTest::newRow("horizontal depth cancelled") << 5 << "8" << false << defaults;
    // -1: the counts, both boxes up by one.
    QTest::newRow("counts cancelled") << -1 << QString() << false << defaults;
    QTest::newRow("counts, OK") << -1 << QString() << true << QList<double>{10, 10, 10, 10, 3, 5, 5, 3};
}

void TestDialogParametriInfissi::writtenBackOnOkOnly()
{
    QFETCH(int, field);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(QList<double>, expected);
    // Created before the dialog so that it collects whatever is reported from then on. The test
    // ends by requiring that nothing was.
    MessageRecord record;
    CTipoInfissoRec frame(static_cast<QGraphicsItem*>(nullptr), m_w);
    DialogParametriInfissi d(&frame, m_w);
    d.show();
    QApplication::setActiveWindow(&d);
    // Focus moves between the fields only in an active window, and leaving a field is what
    // finishes its editing, so the test waits for the activation.
    QVERIFY(QTest::qWaitForWindowActive(&d));
    if (field >= 0) {
        auto* edit = d.findChild<QLineEdit*>(QLatin1String(kCampi[field]));
        digita(edit, typed);
        // Leaving the field finishes its editing.
        d.findChild<QLineEdit*>(QLatin1String(kCampi[(field + 1) % 6]))->setFocus();
    } else {
        for (const char* name : {"spinBox_numeroante", "spinBox_numelementiorizzontali"}) {
            auto* spin = d.findChild<QSpinBox*>(QLatin1String(name));
            spin->setFocus();
            // One step up takes the initial 2 to 3, which the "counts, OK" row expects for both
            // boxes.
            QTest::keyClick(spin, Qt::Key_Up);
        }
    }
    // Nothing reaches the record while the dialog is open.
    QCOMPARE(valori(frame), (QList<double>{10, 10, 10, 10, 2, 5, 5, 2}));
    auto* box = d.findChild<QDialogButtonBox*>();
    // The button is the only difference between a cancelled row and its OK twin: the typing before
    // it is identical.
    QTest::mouseClick(box->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(d.result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
    QCOMPARE(valori(frame), expected);
    QVERIFY(record.messages.isEmpty());
}

// A field still holding what is no length at OK is told and the dialog
// stays; the record keeps every value.
void TestDialogParametriInfissi::badLengthKeepsTheDialogOpen()
{
    MessageRecord record;
    CTipoInfissoRec frame(static_cast<QGraphicsItem*>(nullptr), m_w);
    DialogParametriInfissi d(&frame, m_w);
    d.show();
    QApplication::setActiveWindow(&d);
    QVERIFY(QTest::qWaitForWindowActive(&d));
    // A good length next to the bad one: it must not reach the record while the other field is
    // refused.
    digita(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_baseverticali")), QStringLiteral("12"));
    digita(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_altezzaorizzontali")), QStringLiteral("-3"));
    auto* box = d.findChild<QDialogButtonBox*>();
    // click() does not move the focus to the button, so the field still holds its unfinished text
    // when OK reads it.
    box->button(QDialogButtonBox::Ok)->click();
    QVERIFY(d.isVisible());
    QVERIFY(!record.messages.isEmpty());
    QCOMPARE(valori(frame), (QList<double>{10, 10, 10, 10, 2, 5, 5, 2}));
    // Only the bad field is corrected. The 12 typed before the refusal is still in its own field
    // and is written together with the 4 at the second OK.
    digita(d.findChild<QLineEdit*>(QStringLiteral("lineEdit_altezzaorizzontali")), QStringLiteral("4"));
    box->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!d.isVisible());
    QCOMPARE(valori(frame), (QList<double>{10, 10, 12, 10, 2, 5, 4, 2}));
}

QTEST_MAIN(TestDialogParametriInfissi)
#include "tst_dialogparametriinfissi.moc"
