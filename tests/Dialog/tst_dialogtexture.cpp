// The texture catalogue: the folder listed newest first, import with its
// question before replacing, drops of many files and of broken ones, the
// delete, and the three ways the dialog ends.
#include <QDateTime>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>

#include "Dialog/dialogtexture.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "testenvironment.h"
#include "ui_dialogtexture.h"

namespace {

// The image format follows from the suffix of the path. The width serves as a mark: two pictures
// of the same name, 8 and 16 wide, show later which one the catalogue holds.
bool writePicture(const QString& path, QColor colour, int width = 8)
{
    QImage image(width, 4, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

// The names in the order shown, so a comparison also checks the sorting.
QStringList entries(const DialogTexture& d)
{
    QStringList names;
    for (int i = 0; i < d.ui->listWidget->count(); ++i)
        names << d.ui->listWidget->item(i)->text();
    return names;
}

// Sends the enter and drop events straight to the widget, without a real drag. The enter must be
// accepted first, as Qt delivers no drop to a widget that refused it. The mime data lives on the
// stack and outlasts both events, which only point to it.
void drop(QWidget* target, const QStringList& paths)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    data.setUrls(urls);
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent event(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void clickBox(DialogTexture& d, QDialogButtonBox::StandardButton which)
{
    QTest::mouseClick(d.ui->buttonBox->button(which), Qt::LeftButton);
}

} // namespace

class TestDialogTexture : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_win; }
    void init();

    void absentFolderIsCreatedEmpty();
    void listsImagesNewestFirst();
    void importListsAndAsksBeforeReplacing();
    void dropSavesAtMostThirtyTwo();
    void dropReportsTheBrokenFileAndKeepsTheOthers();
    void dropWritesOnlyInsideTheCatalogue();
    void dropAsksBeforeReplacing();
    void deleteAsksAndRemovesTheFile();
    void endings_data();
    void endings();

private:
    QString m_folder;
    QTemporaryDir m_outside;
    MainWindow* m_win = nullptr;
};

// The catalogue has to lie under the root of the test environment, because init() deletes that
// folder with all it contains.
void TestDialogTexture::initTestCase()
{
    m_win = new MainWindow;
    m_folder = DialogTexture::cartellaCatalogo();
    QVERIFY(m_folder.startsWith(TestEnvironment::current()->root()));
    QVERIFY(m_outside.isValid());
}

// Each test, and each data row, starts without a catalogue folder. The folder for source files is
// kept through the whole run, so sources written by earlier tests are still there.
void TestDialogTexture::init()
{
    QDir(m_folder).removeRecursively();
}

// Constructing the dialog is enough to create the folder. With nothing listed there is no texture
// to accept, so OK must leave the dialog open.
void TestDialogTexture::absentFolderIsCreatedEmpty()
{
    QVERIFY(!QFileInfo::exists(m_folder));
    DialogTexture d(m_win);
    QVERIFY(QFileInfo(m_folder).isDir());
    QCOMPARE(d.ui->listWidget->count(), 0);
    d.show();
    clickBox(d, QDialogButtonBox::Ok);
    QVERIFY(d.isVisible());
    QCOMPARE(d.ui->nomeTexture->text(), QString());
}

void TestDialogTexture::listsImagesNewestFirst()
{
    QDir().mkpath(m_folder);
    const QDateTime now = QDateTime::currentDateTime();
    const QStringList names{"old.png", "middle.jpg", "new.png"};
    for (int i = 0; i < names.size(); ++i) {
        const QString path = m_folder + "/" + names[i];
        QVERIFY(writePicture(path, Qt::red));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // The times are set by hand, as files written within the same moment could not be put in
        // order. They lie 3600, 3000 and 2400 seconds back, so the last one written is the newest.
        // ReadWrite opens the file without emptying it.
        QVERIFY(file.setFileTime(now.addSecs(-3600 + i * 600), QFileDevice::FileModificationTime));
    }
    // A file that is not an image must not appear in the list.
    QFile note(m_folder + "/readme.txt");
    QVERIFY(note.open(QIODevice::WriteOnly));
    note.write("not a picture");
    note.close();

    DialogTexture d(m_win);
    QCOMPARE(entries(d), (QStringList{"new.png", "middle.jpg", "old.png"}));
    // The first entry is selected on opening, so the newest picture is already named without a
    // click.
    QCOMPARE(d.ui->nomeTexture->text(), QStringLiteral("new.png"));
}

void TestDialogTexture::importListsAndAsksBeforeReplacing()
{
    const QString source = m_outside.filePath("wood.png");
    // 8 wide now and 16 for the second import, so the width of the catalogue's copy tells whether
    // it was replaced.
    QVERIFY(writePicture(source, Qt::darkYellow, 8));
    DialogTexture d(m_win);
    d.show();
    {
        FileDialogAnswer answer(source);
        QTest::mouseClick(d.ui->importaButton, Qt::LeftButton);
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Apri immagine"));
    }
    QCOMPARE(entries(d), QStringList{"wood.png"});
    QCOMPARE(QImage(m_folder + "/wood.png").width(), 8);

    // A second import of the same name asks; No keeps the catalogue's file.
    QVERIFY(writePicture(source, Qt::darkYellow, 16));
    {
        // Both answers are set up before the click, because the one click leads through the file
        // dialog and then the question.
        FileDialogAnswer answer(source);
        ModalAnswer no(QMessageBox::No);
        QTest::mouseClick(d.ui->importaButton, Qt::LeftButton);
        QVERIFY(no.seen());
        QVERIFY(no.text().contains("wood.png"));
    }
    QCOMPARE(QImage(m_folder + "/wood.png").width(), 8);
    {
        FileDialogAnswer answer(source);
        ModalAnswer yes(QMessageBox::Yes);
        QTest::mouseClick(d.ui->importaButton, Qt::LeftButton);
        QVERIFY(yes.seen());
    }
    QCOMPARE(QImage(m_folder + "/wood.png").width(), 16);
    // Replacing must not add a second line for the same name.
    QCOMPARE(entries(d), QStringList{"wood.png"});
}

void TestDialogTexture::dropSavesAtMostThirtyTwo()
{
    QStringList paths;
    // 40 files are offered and the first 32 in the order of the drop are kept: many0 to many31.
    // The surplus is left out without a message.
    for (int i = 0; i < 40; ++i) {
        paths << m_outside.filePath(QStringLiteral("many%1.png").arg(i));
        QVERIFY(writePicture(paths.last(), Qt::blue));
    }
    DialogTexture d(m_win);
    MessageRecord record;
    drop(&d, paths);
    QVERIFY(record.messages.isEmpty());
    QCOMPARE(QDir(m_folder).entryList(QDir::Files).size(), 32);
    QCOMPARE(d.ui->listWidget->count(), 32);
    QVERIFY(QFileInfo::exists(m_folder + "/many31.png"));
    QVERIFY(!QFileInfo::exists(m_folder + "/many32.png"));
}

void TestDialogTexture::dropReportsTheBrokenFileAndKeepsTheOthers()
{
    // The broken file comes third, so that four.png arriving in the list shows that the work goes
    // on after a failure.
    const QStringList names{"one.png", "two.png", "broken.png", "four.png"};
    QStringList paths;
    for (const QString& name : names) {
        paths << m_outside.filePath(name);
        if (name == "broken.png") {
            QFile file(paths.last());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("no picture here");
        } else {
            QVERIFY(writePicture(paths.last(), Qt::green));
        }
    }
    DialogTexture d(m_win);
    MessageRecord record;
    drop(&d, paths);
    QCOMPARE(record.messages.size(), 1);
    QVERIFY(record.messages[0].text.contains("broken.png"));
    QCOMPARE(d.ui->listWidget->count(), 3);
    QStringList listed = entries(d);
    // The three were saved at nearly the same time, so their order by age is not certain, and the
    // names are sorted before comparing.
    listed.sort();
    QCOMPARE(listed, (QStringList{"four.png", "one.png", "two.png"}));
}

void TestDialogTexture::dropWritesOnlyInsideTheCatalogue()
{
    // The folder b must exist for the paths with ".." to resolve on every platform. The second
    // path dropped names a folder, not a picture, and accounts for the single message.
    QVERIFY(QDir(m_outside.path()).mkpath("a/b"));
    const QString picture = m_outside.filePath("a/inside.png");
    QVERIFY(writePicture(picture, Qt::cyan));
    DialogTexture d(m_win);
    MessageRecord record;
    // A path that climbs: only its own name lands, in the catalogue.
    drop(&d, {m_outside.filePath("a/b/../inside.png"), m_outside.filePath("a/b/..")});
    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList{"inside.png"});
    // The parent of the catalogue is searched too, as that is where a name still carrying its ".."
    // would have landed.
    QCOMPARE(QDir(m_folder + "/..").entryList({"inside.png"}, QDir::Files), QStringList());
}

void TestDialogTexture::dropAsksBeforeReplacing()
{
    QDir().mkpath(m_folder);
    QVERIFY(writePicture(m_folder + "/tile.png", Qt::red, 8));
    const QString source = m_outside.filePath("tile.png");
    QVERIFY(writePicture(source, Qt::red, 16));
    DialogTexture d(m_win);
    {
        // The argument is the answer given to questions: false declines and true accepts.
        // Declining is a choice and not an error, so no message may follow it.
        MessageRecord keep(false);
        drop(&d, {source});
        QCOMPARE(keep.questions.size(), 1);
        QVERIFY(keep.questions[0].text.contains("tile.png"));
        QVERIFY(keep.messages.isEmpty());
    }
    QCOMPARE(QImage(m_folder + "/tile.png").width(), 8);
    {
        MessageRecord replace(true);
        drop(&d, {source});
        QCOMPARE(replace.questions.size(), 1);
    }
    QCOMPARE(QImage(m_folder + "/tile.png").width(), 16);
}

// No entry is clicked first: the only picture is already selected when the dialog opens, and the
// delete button acts on it. Answering No must leave the file in place; Yes removes both the file
// and its entry.
void TestDialogTexture::deleteAsksAndRemovesTheFile()
{
    QDir().mkpath(m_folder);
    QVERIFY(writePicture(m_folder + "/gone.png", Qt::gray));
    DialogTexture d(m_win);
    d.show();
    {
        ModalAnswer no(QMessageBox::No);
        QTest::mouseClick(d.ui->cancellaButton, Qt::LeftButton);
        QVERIFY(no.seen());
        QCOMPARE(no.text(), QStringLiteral("Sei sicuto di voler eliminare la texture: gone.png?"));
    }
    QVERIFY(QFileInfo::exists(m_folder + "/gone.png"));
    {
        ModalAnswer yes(QMessageBox::Yes);
        QTest::mouseClick(d.ui->cancellaButton, Qt::LeftButton);
    }
    QVERIFY(!QFileInfo::exists(m_folder + "/gone.png"));
    QCOMPARE(d.ui->listWidget->count(), 0);
}

// An empty path with Accepted means that no texture was chosen on purpose, which the caller can
// tell from Rejected. The "*" says that the path is not compared, as it has no meaning after a
// cancel.
void TestDialogTexture::endings_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("path");
    const QString chosen = DialogTexture::cartellaCatalogo() + "/brick.png";
    QTest::newRow("Ok") << "ok" << int(QDialog::Accepted) << chosen;
    QTest::newRow("Open") << "open" << int(QDialog::Accepted) << chosen;
    QTest::newRow("Nessuna Texture") << "none" << int(QDialog::Accepted) << QString();
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected) << QString("*");
}

void TestDialogTexture::endings()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    QFETCH(QString, path);
    QDir().mkpath(m_folder);
    // The only picture in the catalogue, hence the one selected on opening; "ok" and "open" must
    // return its full path without any click in the list.
    QVERIFY(writePicture(m_folder + "/brick.png", Qt::darkRed));
    DialogTexture d(m_win);
    d.show();
    if (button == "ok")
        clickBox(d, QDialogButtonBox::Ok);
    else if (button == "open")
        clickBox(d, QDialogButtonBox::Open);
    else if (button == "cancel")
        clickBox(d, QDialogButtonBox::Cancel);
    else
        QTest::mouseClick(d.ui->pushButton, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), result);
    if (path != "*")
        QCOMPARE(d.imagePath(), path);
}

VELTOCAD_TEST_MAIN(TestDialogTexture)
#include "tst_dialogtexture.moc"
