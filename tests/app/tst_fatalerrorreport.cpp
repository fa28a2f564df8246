/*
 * Shows the fatal-error box and checks what the user reads and can press: the texts, a lone OK
 * button and the warning icon.
 */
#include "fatalerrorreport.h"
#include "modalanswer.h"
#include "testenvironment.h"

class TestFatalErrorReport : public QObject
{
    Q_OBJECT

private slots:
    void message()
    {
        // Set up before show(), since a modal box holds the call until something answers it.
        ModalAnswer box(QMessageBox::Ok);
        FatalErrorReport::show();
        QVERIFY(box.seen());
        QCOMPARE(box.text(), QStringLiteral("⚠ Attenzione - Errore fatale"));
        QVERIFY(box.informativeText().startsWith(QStringLiteral("Quando si prova a recuperare un file")));
        QVERIFY(
            box.informativeText().contains(QStringLiteral("danneggiati.\nIl programma non può proseguire")));
        QCOMPARE(box.buttons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box.icon(), QMessageBox::Warning);
    }
};

VELTOCAD_TEST_MAIN(TestFatalErrorReport)
#include "tst_fatalerrorreport.moc"
