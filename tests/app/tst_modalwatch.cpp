/*
 * Opens Qt's own file dialogs and message boxes, lets FileDialogAnswer or ModalAnswer reply to
 * them, and checks both how the dialog ended and what the answer noted about it. Where the dialog
 * runs in exec(), the answer object is constructed first, since exec() blocks until something
 * closes the dialog; one test shows the dialog and calls answer() directly instead. initTestCase()
 * fills a shared temporary folder with one subfolder and one file, and the tests only read from
 * it. Two tests provoke a failure on purpose and swallow it with QEXPECT_FAIL, then inspect
 * failures() for its wording.
 */
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QTemporaryDir>

#include "filedialoganswer.h"
#include "modalanswer.h"
#include "testenvironment.h"

// The answers the other tests give their dialogs: right answers whatever the
// dialog's state, and a quick failure, never a hang, when the dialog will not
// close.
class TestModalWatch : public QObject
{
    Q_OBJECT

private:
    // Shared by all the tests and removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;

    // Gives back the full path under m_dir whether or not the file could be opened; one byte is
    // written only when it could.
    QString touch(const QString& name)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
        return path;
    }

private slots:
    void initTestCase()
    {
        // QVERIFY leaves the function at the first failure, so nothing is created in an invalid
        // folder. The file "manca.vltc" is left out here because
        // questionInsideTheAnswerFailsAndCloses() needs it to be absent.
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Documents")));
        touch(QStringLiteral("scelto.vltc"));
    }

    void fileAnsweredWhateverTheDialogHolds_data()
    {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<bool>("folderSelected");
        QTest::addColumn<int>("mode");
        // Four rows cross the two flags in ExistingFile mode; the fifth repeats the row with both
        // flags set in AnyFile mode, where Qt also accepts names that do not exist.
        QTest::newRow("plain") << false << false << int(QFileDialog::ExistingFile);
        QTest::newRow("name field focused") << true << false << int(QFileDialog::ExistingFile);
        QTest::newRow("folder selected") << false << true << int(QFileDialog::ExistingFile);
        QTest::newRow("focused, folder selected") << true << true << int(QFileDialog::ExistingFile);
        QTest::newRow("any file, focused, folder selected") << true << true << int(QFileDialog::AnyFile);
    }

    // The dialog as a user leaves it: the name field has the focus and holds
    // a folder's name, that folder is selected.
    void fileAnsweredWhateverTheDialogHolds()
    {
        QFETCH(bool, focused);
        QFETCH(bool, folderSelected);
        QFETCH(int, mode);
        const QString wanted = m_dir.filePath(QStringLiteral("scelto.vltc"));
        QFileDialog dialog(nullptr, QStringLiteral("Apri"), m_dir.path(),
                           QStringLiteral("Documenti (*.vltc)"));
        // Only the widget dialog has the children "fileNameEdit" and "listView" that are looked up
        // below; a native dialog would give null.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::FileMode(mode));
        if (folderSelected)
            dialog.selectFile(m_dir.filePath(QStringLiteral("Documents")));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        // Set in every row, after any selectFile(), so that nameField can be compared with the
        // same text at the end.
        name->setText(QStringLiteral("Documents"));
        dialog.show();
        // A child widget gets keyboard focus only in an active window, so hasFocus() could fail if
        // checked sooner.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        if (focused) {
            name->setFocus();
            QVERIFY(name->hasFocus());
        } else {
            // Focus is moved to the file list explicitly, because the dialog could otherwise give
            // it to the name field itself.
            dialog.findChild<QListView*>(QStringLiteral("listView"))->setFocus();
        }
        FileDialogAnswer answer(wanted);
        answer.answer(&dialog);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.selectedFiles(), QStringList{wanted});
        // The text found in the field, not the path answered: it has to be noted before the answer
        // puts its own path in.
        QCOMPARE(answer.nameField, QStringLiteral("Documents"));
        QVERIFY(answer.failures().isEmpty());
    }

    // Answered from exec(), as the program runs its dialogs.
    void fileAnsweredFromExec()
    {
        const QString wanted = m_dir.filePath(QStringLiteral("scelto.vltc"));
        // The dialog starts in the subfolder while the wanted file lies one level up, so the
        // answer has to work from a full path rather than a name in the current folder.
        QFileDialog dialog(nullptr, QStringLiteral("Apri"), m_dir.filePath(QStringLiteral("Documents")));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        FileDialogAnswer answer(wanted);
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Apri"));
        QCOMPARE(answer.directory, QDir(m_dir.filePath(QStringLiteral("Documents"))).absolutePath());
        QCOMPARE(answer.fileMode, QFileDialog::ExistingFile);
        QCOMPARE(dialog.selectedFiles(), QStringList{wanted});
    }

    void emptyAnswerCancels()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Salva"), m_dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Braces are needed: with parentheses, answer(QString()) would be parsed as a function
        // declaration.
        FileDialogAnswer answer{QString()};
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(answer.seen());
        QCOMPARE(answer.acceptMode, QFileDialog::AcceptSave);
        QVERIFY(answer.failures().isEmpty());
    }

    // A folder accepted in a dialog that wants a file only opens the folder:
    // the dialog stays up, the answer fails the test and closes it.
    void dialogLeftOpenFailsAndCloses()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Apri"), m_dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        FileDialogAnswer answer(m_dir.filePath(QStringLiteral("Documents")));
        // Placed before exec() because the failing check runs inside it. QEXPECT_FAIL applies to
        // the next check only: if the answer reported nothing, it would fall on the comparison of
        // result and fail the test as an unexpected pass.
        QEXPECT_FAIL("", "the answer reports the dialog it could not close", Continue);
        const int result = dialog.exec();
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(answer.failures().size(), 1);
        QVERIFY2(answer.failures().constFirst().contains(QStringLiteral("still open")),
                 qPrintable(answer.failures().constFirst()));
    }

    // "File not found" asked from inside the answer is closed too.
    void questionInsideTheAnswerFailsAndCloses()
    {
        QFileDialog dialog(nullptr, QStringLiteral("Apri"), m_dir.path());
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        FileDialogAnswer answer(m_dir.filePath(QStringLiteral("manca.vltc")));
        // One expectation is enough for two entries in failures() as long as they are reported by
        // a single check; a second failing check would fail the test. The question comes first in
        // the list, the dialog left open second.
        QEXPECT_FAIL("", "the answer reports the question and the dialog left open", Continue);
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QCOMPARE(answer.failures().size(), 2);
        QVERIFY(answer.failures().at(0).contains(QStringLiteral("QMessageBox")));
        QVERIFY(answer.failures().at(1).contains(QStringLiteral("still open")));
    }

    void messageBoxAnswered_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("button") << int(QMessageBox::No) << int(QMessageBox::No);
        // Save is not among the box's buttons, so the expected result is QDialog::Rejected and not
        // a button value, although the box has a Cancel button whose own value a click would
        // return.
        QTest::newRow("missing button rejects") << int(QMessageBox::Save) << int(QDialog::Rejected);
    }

    void messageBoxAnswered()
    {
        QFETCH(int, answer);
        QFETCH(int, result);
        QMessageBox box(QMessageBox::Question, QStringLiteral("T"), QStringLiteral("Domanda"),
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        // Yes is neither of the answers in the table, so defaultButton() can match only by reading
        // the box's default, not by echoing the answer.
        box.setDefaultButton(QMessageBox::Yes);
        ModalAnswer modal{QMessageBox::StandardButton(answer)};
        QCOMPARE(box.exec(), result);
        QVERIFY(modal.seen());
        QCOMPARE(modal.text(), QStringLiteral("Domanda"));
        QCOMPARE(modal.defaultButton(), QMessageBox::Yes);
    }
};

VELTOCAD_TEST_MAIN(TestModalWatch)
#include "tst_modalwatch.moc"
