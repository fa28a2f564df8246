// The Help menu: the about box, the online help page from the settings
// file and the quick update that hands over to Updater as the window closes.
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "core/cartelleimpostazioni.h"
#include "platform/installpaths.h"
#include "dialogveltocadabout2.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

// Takes the place of the browser: keeps every address it is asked to open.
class Browser : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;
    const QStringList schemes = {QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"),
                                 QStringLiteral("ftp")};

    // Registers this object for each listed scheme. Qt calls the slot by its name, so "apri" must
    // stay a slot that takes a QUrl. Addresses with a scheme outside the list do not arrive here.
    Browser()
    {
        for (const QString& scheme : schemes)
            QDesktopServices::setUrlHandler(scheme, this, "apri");
    }
    // The handlers are global to the process and point to this object, so they must be removed
    // before it goes.
    ~Browser() override
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

public slots:
    void apri(const QUrl& url) { opened.append(url); }
};

// A window whose save always fails, as a cancelled save dialog would.
class UnsavedWindow : public MainWindow
{
public:
    bool salvaDocumento() override { return false; }
};

// Each test makes its own window. The helpers that record messages or answer dialogs are created
// before the action is triggered, because a modal dialog holds up trigger() until it is closed.
class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void aboutBox()
    {
        MainWindow w;
        DialogVeltoCadAbout2 d(&w);
        QCOMPARE(d.windowTitle(), QStringLiteral("Velto.Cad"));
        // Widgets are found by their object names, so renaming one in the form means changing it
        // here too.
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("versione"))->text(),
                 QStringLiteral("Codice:3993 Versione:-  26.2.0  -"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_Arc"))->text(), QStringLiteral("x86_64"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_veltocad"))->text(),
                 QStringLiteral("Velto.Cad 26"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label_3"))->text(),
                 QStringLiteral("BIM progettazione architettonica"));
        QCOMPARE(d.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Calvestra"));
        auto* logo = d.findChild<QPushButton*>(QStringLiteral("pushButton_3"));
        // Equal minimum and maximum sizes keep the logo button at 174 by 144 in any layout.
        QCOMPARE(logo->minimumSize(), QSize(174, 144));
        QCOMPARE(logo->maximumSize(), QSize(174, 144));
        QVERIFY(logo->isFlat());
        QVERIFY(!logo->icon().pixmap(174, 144).isNull());
        // A QPixmap is null when its resource path cannot be loaded, so these two lines check that
        // the images are built into the program.
        QVERIFY(!QPixmap(QStringLiteral(":/icone/VeltoCad.png")).isNull());
        QVERIFY(!QPixmap(QStringLiteral(":/icone/calvestra.png")).isNull());
        auto* maker = d.findChild<QPushButton*>(QStringLiteral("pushButton_2"));
        QVERIFY(maker->isFlat());
        QVERIFY(d.findChild<QLabel*>(QStringLiteral("label_2"))->openExternalLinks());

        MessageRecord record;
        QTest::mouseClick(maker, Qt::LeftButton);
        // One message is required, but its wording is left free.
        QCOMPARE(record.messages.size(), 1);
        QVERIFY(!record.messages.first().text.isEmpty());
    }

    void aboutActionShowsTheBox()
    {
        MainWindow w;
        QString version;
        ModalWatch watch(DialogVeltoCadAbout2::staticMetaObject, [&version](QDialog* dialog) {
            // The text is copied out while the box is open; the click on Ok then closes it and
            // lets trigger() return.
            version = dialog->findChild<QLabel*>(QStringLiteral("versione"))->text();
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(w.ui->actionVelto_Cad->isEnabled());
        w.ui->actionVelto_Cad->trigger();
        QCOMPARE(watch.shown(), 1);
        QCOMPARE(version, QStringLiteral("Codice:3993 Versione:-  26.2.0  -"));
    }

    void qtActionShowsTheToolkitBox()
    {
        MainWindow w;
        ModalWatch watch(QMessageBox::staticMetaObject, [](QDialog* dialog) { dialog->accept(); });
        QVERIFY(w.ui->actionQt->isEnabled());
        w.ui->actionQt->trigger();
        QCOMPARE(watch.shown(), 1);
    }

    // Rows for the content of the settings file and the address expected to open. Just the last
    // row opens a page: the file must hold a JSON object whose "link_help" is a string with an
    // https address and a host.
    void helpPage_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file
        QTest::addColumn<QString>("opened");     // empty: nothing opened
        const QString none;
        QTest::newRow("file missing") << QByteArray() << none;
        QTest::newRow("not JSON") << QByteArray("link_help=https://guida.example.com/") << none;
        // The right key with a good address, but inside an array: the root has to be an object.
        QTest::newRow("an array") << QByteArray("[{\"link_help\": \"https://guida.example.com/\"}]") << none;
        QTest::newRow("key missing") << QByteArray("{\"link\": \"https://aggiorna.example.com/\"}") << none;
        QTest::newRow("empty link") << QByteArray("{\"link_help\": \"\"}") << none;
        QTest::newRow("not a string") << QByteArray("{\"link_help\": 42}") << none;
        QTest::newRow("http link") << QByteArray("{\"link_help\": \"http://guida.example.com/\"}") << none;
        QTest::newRow("local file") << QByteArray("{\"link_help\": \"file:///etc/passwd\"}") << none;
        QTest::newRow("ftp link") << QByteArray("{\"link_help\": \"ftp://guida.example.com/\"}") << none;
        // The scheme is accepted here, but three slashes leave the host empty.
        QTest::newRow("https without host") << QByteArray("{\"link_help\": \"https:///guida\"}") << none;
        QTest::newRow("bare path") << QByteArray("{\"link_help\": \"/usr/bin/xterm\"}") << none;
        // Both keys are present, so opening the address under "link" by mistake would show.
        QTest::newRow("https page") << QByteArray(
            "{\"link\": \"https://aggiorna.example.com/\", \"link_help\": "
            "\"https://guida.example.com/veltocad/indice.html\"}")
                                    << QStringLiteral("https://guida.example.com/veltocad/indice.html");
    }

    void helpPage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("linkUpdate.json"));
        // A null content writes nothing, and since the folder is new the path then names no file.
        if (!content.isNull()) {
            // The file object ends with this block, which closes it and writes out its buffer
            // before the window reads the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        MainWindow w;
        Browser browser;
        MessageRecord record;
        // The return value must agree with what happened: true when a page is opened, false in the
        // other rows.
        QCOMPARE(w.apriHelpOnline(path), !opened.isEmpty());
        QCOMPARE(browser.opened.size(), opened.isEmpty() ? 0 : 1);
        if (!opened.isEmpty())
            QCOMPARE(browser.opened.first(), QUrl(opened));
        // Every failure stays in the debug output.
        QVERIFY(record.messages.isEmpty());
    }

    void helpActionWithoutSettingsFileOpensNothing()
    {
        // A build ships no settings file beside the program.
        MainWindow w;
        // A precondition of the test: a settings file at this path could make the action open a
        // page.
        QVERIFY(!QFile::exists(getConfigPath()));
        Browser browser;
        MessageRecord record;
        QVERIFY(w.ui->actionGuida_Velto_Cad->isEnabled());
        w.ui->actionGuida_Velto_Cad->trigger();
        QVERIFY(browser.opened.isEmpty());
        QVERIFY(record.messages.isEmpty());
    }

    void quickUpdateStartsUpdater()
    {
        // No Updater beside the program: the attempt shows as its failure.
        MainWindow w;
        QTemporaryDir empty;
        // This changes a setting shared by the whole process. It is put back right after the
        // trigger and before the checks, since a failed QVERIFY leaves the function at once.
        InstallPaths::setProgramDirForTests(empty.path());
        ModalAnswer box(QMessageBox::Ok);
        QVERIFY(w.ui->actionAggiornamento_veloce->isEnabled());
        w.ui->actionAggiornamento_veloce->trigger();
        InstallPaths::setProgramDirForTests(QString());
        QVERIFY(box.seen());
        QVERIFY(box.text().startsWith(QStringLiteral("Unable to launch: ")));
        // The box must name the program that could not be started, along with the failure.
        QVERIFY(box.text().contains(QStringLiteral("/Updater")));
        QVERIFY(!w.isVisible());
    }

    // Two ways for the first close to be refused: Cancel stops it directly, Save stops it because
    // salvaDocumento() returns false in this window. The answers are stored as int, a type that
    // test data can hold without registration.
    void cancelledQuickUpdateStartsNoUpdaterLater_data()
    {
        QTest::addColumn<int>("firstAnswer");
        QTest::newRow("cancel") << int(QMessageBox::Cancel);
        QTest::newRow("save that fails") << int(QMessageBox::Save);
    }

    void cancelledQuickUpdateStartsNoUpdaterLater()
    {
        QFETCH(int, firstAnswer);
        UnsavedWindow w;
        w.show();
        // Marks the document as changed, so that closing brings up the save prompt.
        w.setWindowModified(true);
        // Every box answered: the first save prompt as the case says, then
        // Discard; an Updater box would be a third one.
        QStringList texts;
        ModalWatch watch(
            QMessageBox::staticMetaObject,
            [&texts, firstAnswer](QDialog* dialog) {
                auto* box = static_cast<QMessageBox*>(dialog);
                texts << box->text();
                // The text has already been added, so the size is 1 for the first box. In the
                // "save that fails" row the first box gets Save and the second gets Discard.
                const auto answer =
                    texts.size() == 1 ? QMessageBox::StandardButton(firstAnswer) : QMessageBox::Discard;
                QAbstractButton* button = box->button(answer);
                // A box without the wanted button, such as a plain error, is closed with Ok. It is
                // still counted in texts, so it shows up in the check on the number of boxes.
                if (!button)
                    button = box->button(QMessageBox::Ok);
                button->click();
            },
            true);
        w.ui->actionAggiornamento_veloce->trigger();
        QVERIFY(w.isVisible());
        // The refused close must also drop the request for the update; if it stayed set, the
        // ordinary close below would start Updater.
        QVERIFY(!w.getNeedLaunchUpdater());

        QVERIFY(w.close());
        // One prompt from the refused update and one from the close. The loop then checks that
        // both are save prompts, so an Updater error cannot pass for one of them.
        QCOMPARE(texts.size(), 2);
        for (const QString& text : qAsConst(texts))
            QVERIFY2(text.endsWith(QStringLiteral("è stato modificato.")), qPrintable(text));
    }
};

VELTOCAD_TEST_MAIN(TestHelp)
#include "tst_help.moc"
