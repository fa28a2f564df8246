/*
 * Calls the utility and formatter functions that raise a message box and checks both what the user
 * sees and what the caller gets back. The handlers are installed once, before the first test. Each
 * test sets up a ModalWatch before the call, because the call returns only when the box is closed:
 * the callback copies the box's properties into locals, then answers it. The comparisons come
 * afterwards, on those copies, when the box itself may be gone.
 */
#include "app/messageboxes.h"
#include "core/myformatter.h"
#include "core/utility.h"
#include "modalwatch.h"
#include "testenvironment.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The boxes the program shows for what the lower folders tell and ask,
// under the program's name.
class TestMessageBoxes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { MessageBoxes::install(); }

    void alertMessage_data();
    void alertMessage();
    void alertUndoRedo_data();
    void alertUndoRedo();
    void fieldError();
};

void TestMessageBoxes::alertMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("text") << QStringLiteral("File non trovato");
    QTest::newRow("empty") << QString();
}

// The locals start at values the box must not have, such as a Critical icon and a non-null parent,
// so a property that was not read can't pass by chance.
void TestMessageBoxes::alertMessage()
{
    QFETCH(QString, message);
    bool shown = false;
    QString text, title, informative;
    QMessageBox::Icon icon = QMessageBox::Critical;
    // A marker that is only compared, never dereferenced; the box has to replace it with null.
    QWidget* parent = reinterpret_cast<QWidget*>(1);
    QList<QAbstractButton*> buttons;
    QMessageBox::StandardButton onlyButton = QMessageBox::NoButton;
    ModalWatch watch(QMessageBox::staticMetaObject, [&](QDialog* dialog) {
        auto* box = static_cast<QMessageBox*>(dialog);
        shown = true;
        text = box->text();
        title = box->windowTitle();
        informative = box->informativeText();
        icon = box->icon();
        parent = box->parentWidget();
        buttons = box->buttons();
        // Asked only when there is exactly one button, so an empty list is never read; otherwise
        // NoButton stays and the comparison fails.
        if (buttons.size() == 1)
            onlyButton = box->standardButton(buttons.first());
        // Ends the modal box, which lets alertMessage return.
        box->button(QMessageBox::Ok)->click();
    });
    utility::alertMessage(message);
    QVERIFY(shown);
    QCOMPARE(text, message);
    QCOMPARE(title, QStringLiteral("VeltoCad"));
    QCOMPARE(informative, QString());
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(parent, static_cast<QWidget*>(nullptr));
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(onlyButton, QMessageBox::Ok);
}

// Only an explicit Yes may give true; No, Escape, Enter and closing the window all count as a
// refusal.
void TestMessageBoxes::alertUndoRedo_data()
{
    QTest::addColumn<QString>("informative");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("expected");
    QTest::newRow("yes") << QStringLiteral("Verranno cancellati 3 elementi") << "yes" << true;
    QTest::newRow("no") << QString() << "no" << false;
    QTest::newRow("escape") << QStringLiteral("x") << "escape" << false;
    // No button is named here: Return presses the default one, so false shows that the default is
    // No.
    QTest::newRow("enter takes default") << QString() << "enter" << false;
    QTest::newRow("closed") << QString() << "close" << false;
}

void TestMessageBoxes::alertUndoRedo()
{
    QFETCH(QString, informative);
    QFETCH(QString, answer);
    QFETCH(bool, expected);
    bool shown = false;
    QString text, title, info;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    bool defaultIsNo = false;
    QWidget* parent = reinterpret_cast<QWidget*>(1);
    ModalWatch watch(QMessageBox::staticMetaObject, [&](QDialog* dialog) {
        auto* box = static_cast<QMessageBox*>(dialog);
        shown = true;
        text = box->text();
        title = box->windowTitle();
        info = box->informativeText();
        icon = box->icon();
        buttons = box->standardButtons();
        // Compares pointers, which would also match if both were null; the check of the button set
        // below rules that out.
        defaultIsNo = box->defaultButton() == box->button(QMessageBox::No);
        parent = box->parentWidget();
        if (answer == "yes")
            box->button(QMessageBox::Yes)->click();
        else if (answer == "no")
            box->button(QMessageBox::No)->click();
        else if (answer == "escape")
            QTest::keyClick(box, Qt::Key_Escape);
        else if (answer == "enter")
            QTest::keyClick(box, Qt::Key_Return);
        else
            box->close();
    });
    const bool result = utility::alertUndoRedo(informative);
    QVERIFY(shown);
    QCOMPARE(result, expected);
    // Decoded from UTF-8 because the text holds an accented letter.
    QCOMPARE(text, QString::fromUtf8("L'operazione non è annullabile. Proseguo?"));
    QCOMPARE(title, QStringLiteral("VeltoCad"));
    QCOMPARE(info, informative);
    QCOMPARE(icon, QMessageBox::Warning);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    QVERIFY(defaultIsNo);
    QCOMPARE(parent, static_cast<QWidget*>(nullptr));
}

// A value refused in a field: its reason under the message, and only a
// Cancel button.
void TestMessageBoxes::fieldError()
{
    // Unit, decimals and separator are set here so the texts don't hang on defaults: with one
    // decimal and a point, the limit 12 is shown as 12.0.
    MyFormatter f;
    f.setUnitaDiMisura(MyFormatter::kcentimetri);
    f.setNumeroDecimali(1);
    f.separatoreDecimale = QLatin1Char('.');
    QLineEdit le(QStringLiteral("15"));
    // A counter rather than a flag, so a second box for the same refusal would fail the test.
    int shown = 0;
    QString text, title, informative;
    QWidget* parent = reinterpret_cast<QWidget*>(1);
    QMessageBox::StandardButtons buttons;
    ModalWatch watch(
        QMessageBox::staticMetaObject,
        [&](QDialog* dialog) {
            auto* box = static_cast<QMessageBox*>(dialog);
            ++shown;
            text = box->text();
            title = box->windowTitle();
            informative = box->informativeText();
            parent = box->parentWidget();
            buttons = box->standardButtons();
            box->button(QMessageBox::Cancel)->click();
        },
        true);
    double value = 0.0;
    // 15 lies above the upper limit of 12, so the call reports the reason in a box and returns
    // false once Cancel is clicked.
    QVERIFY(!f.lineEditToReal(&le, 0.0, 12.0, value));
    QCOMPARE(shown, 1);
    QCOMPARE(text, QStringLiteral("Valore troppo grande"));
    QCOMPARE(title, QStringLiteral("VeltoCad"));
    QCOMPARE(informative, QStringLiteral("Deve essere minore di 12.0"));
    QCOMPARE(parent, static_cast<QWidget*>(nullptr));
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Cancel));
}

VELTOCAD_TEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
