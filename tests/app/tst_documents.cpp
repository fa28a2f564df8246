/*
 * Runs a MainWindow through new, open, save and recent-file actions and compares the window's
 * state, the files on disk and the arguments of newly started sessions with what is expected. The
 * tests share one temporary folder and one recent-files path, while init resets the recent file
 * and the session marker before each data row. File dialogs and message boxes are answered by
 * helper objects, which have to exist before the call that opens the dialog, because that call
 * does not return until the dialog is closed. Opening has two outcomes: a free window loads the
 * document itself, an occupied one passes the path to a new session and stays as it was. The same
 * executable can act as that session, so main checks for this role before it sets up a test run.
 */
#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include "core/utility.h"
#include "documentfixture.h"
#include "elements/ctipolucrec.h"
#include "filedialoganswer.h"
#include "io/cserialize.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "platform/dockbadge.h"
#include "previewfiledialog.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Writes the list as QDataStream does: a 32-bit count, then the strings. A failing QVERIFY returns
// only from this helper; the calling test still runs on, marked as failed.
void writeRecentFile(const QStringList& list)
{
    QFile file(recentFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out << list;
}

// Puts bytes in the recent file without the stream's framing, so a test can build counts and
// lengths that a real list would not produce.
void writeRawRecentFile(const QByteArray& bytes)
{
    QFile file(recentFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Paths counted from zero, so numbered(6) gives /docs/d0.vltc to /docs/d5.vltc. Index 0 is the
// most recent entry and the last index the oldest, which is the one a full list drops.
QStringList numbered(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QStringLiteral("/docs/d%1.vltc").arg(i);
    return list;
}

} // namespace

// Qt Test calls initTestCase once, then init before each test and again before each data row. A
// slot whose name ends in _data fills the table for the slot of the same name without that ending.
class TestDocuments : public QObject
{
    Q_OBJECT

private:
    // Path of the file where a started session leaves its arguments. Tests that expect no session
    // check that this file does not exist.
    QString m_marker;
    // Lives as long as the test object, so documents saved by one test are still there for the
    // next ones. Tests use file names of their own or rewrite the file they need.
    QTemporaryDir m_docs;

    QString docPath(const QString& name) const { return m_docs.path() + QLatin1Char('/') + name; }

    // A saved document with one floor holding one segment.
    QString savedDocument(const QString& name)
    {
        MainWindow w;
        addFloorWithSegment(&w, true);
        const QString path = docPath(name);
        // QVERIFY contains a plain return and cannot be used in a function that returns a value.
        // An empty string reports the failure instead, and callers check for it.
        if (!CSerialize::saveGraphics(path, &w))
            return QString();
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_docs.isValid());
        // The open dialog is expected to start in the Documents folder when no other folder has
        // been stored, so the folder has to exist in the test environment too.
        QVERIFY(QDir().mkpath(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0)));
    }

    void init()
    {
        // With no file on disk, reading the recent list leaves the list in memory alone. A test
        // that needs stored entries has to write them after this point.
        QFile::remove(recentFilePath());
        m_marker = docPath(QStringLiteral("session.txt"));
        expectStartedSession(m_marker);
    }

    void isOccupied_data()
    {
        QTest::addColumn<int>("floors");
        QTest::addColumn<bool>("segment");
        QTest::addColumn<bool>("segmentDeleted");
        QTest::addColumn<bool>("floorDeleted");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("occupied");
        QTest::newRow("fresh window") << 0 << false << false << false << false << false;
        QTest::newRow("empty floor") << 1 << false << false << false << false << false;
        QTest::newRow("modified only") << 1 << false << false << false << true << true;
        QTest::newRow("element") << 1 << true << false << false << false << true;
        // Deletion only marks an element, and undo can bring it back, so the window still counts
        // as occupied. In the next row the whole floor is deleted, and its element no longer
        // counts.
        QTest::newRow("deleted element kept for undo") << 1 << true << true << false << false << true;
        QTest::newRow("element on a deleted floor") << 1 << true << false << true << false << false;
        QTest::newRow("second floor holds it") << 2 << true << false << false << false << true;
    }

    void isOccupied()
    {
        QFETCH(int, floors);
        QFETCH(bool, segment);
        QFETCH(bool, segmentDeleted);
        QFETCH(bool, floorDeleted);
        QFETCH(bool, modified);
        QFETCH(bool, occupied);

        MainWindow w;
        for (int i = 0; i < floors; ++i) {
            // The segment goes on the last floor only. With two floors, i = 0 gets an empty floor
            // and i = 1 the segment, which shows that isOccupied looks beyond the first floor.
            CTipoLucRec* floor = addFloorWithSegment(&w, segment && i == floors - 1);
            if (segmentDeleted) {
                // The mark leaves the item among the floor's children; it is not removed from the
                // scene here. That is the state an element has while undo can still restore it.
                for (QGraphicsItem* child : floor->childItems())
                    dynamic_cast<CTipiElementi*>(child)->setOnlyDeleted(true);
            }
            floor->setDeleted(floorDeleted);
        }
        w.setWindowModified(modified);
        QCOMPARE(w.isOccupied(), occupied);
        // A window being filled is never free.
        w.m_caricamentoDocumento = true;
        QVERIFY(w.isOccupied());
        // A load that is already running makes loadFile return false, whatever the path. No
        // ModalAnswer is waiting here, so this refusal is expected to come without a message box.
        QVERIFY(!w.loadFile(QStringLiteral("/docs/altro.vltc")));
        w.m_caricamentoDocumento = false;
    }

    void recentAdditions_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        const QStringList six = numbered(6);
        // Without a file the list in memory stays and takes the path.
        QTest::newRow("no file") << QStringList() << QStringLiteral("/a.vltc")
                                 << QStringList{QStringLiteral("/a.vltc"), QStringLiteral("/stale.vltc")};
        QTest::newRow("new goes first") << QStringList{QStringLiteral("/a.vltc")} << QStringLiteral("/b.vltc")
                                        << QStringList{QStringLiteral("/b.vltc"), QStringLiteral("/a.vltc")};
        QTest::newRow("known moves first, once")
            << QStringList{QStringLiteral("/a.vltc"), QStringLiteral("/b.vltc"), QStringLiteral("/c.vltc")}
            << QStringLiteral("/c.vltc")
            << QStringList{QStringLiteral("/c.vltc"), QStringLiteral("/a.vltc"), QStringLiteral("/b.vltc")};
        // Paths that differ only in case are two entries, so adding /a.vltc keeps /A.vltc behind
        // it.
        QTest::newRow("case counts") << QStringList{QStringLiteral("/A.vltc")} << QStringLiteral("/a.vltc")
                                     << QStringList{QStringLiteral("/a.vltc"), QStringLiteral("/A.vltc")};
        QStringList seventh = six;
        // Six entries are the normal limit. With d0 to d5 on disk, adding /new.vltc gives new, d0,
        // d1, d2, d3, d4, and d5 falls out.
        seventh.prepend(QStringLiteral("/new.vltc"));
        seventh.removeLast();
        QTest::newRow("seventh pushes the oldest out") << six << QStringLiteral("/new.vltc") << seventh;
        QStringList known = six;
        // A path already in a full list only changes place, so nothing is dropped: adding d4 gives
        // d4, d0, d1, d2, d3, d5.
        known.move(4, 0);
        QTest::newRow("known in a full list") << six << six.at(4) << known;
        const QStringList nine = numbered(9);
        QStringList eight = nine;
        eight.prepend(QStringLiteral("/new.vltc"));
        eight.removeLast();
        eight.removeLast();
        // A file that already holds more than six entries is not cut down to six. Nine entries
        // plus a new one lose just d8, which leaves new and d0 to d7, again nine.
        QStringList oneLost = nine;
        oneLost.prepend(QStringLiteral("/new.vltc"));
        oneLost.removeLast();
        QTest::newRow("longer file loses one entry only") << nine << QStringLiteral("/new.vltc") << oneLost;
    }

    void recentAdditions()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);

        // An empty "before" means that no file is written at all, which is not the same as a file
        // holding an empty list. Only without a file does the stale entry in memory survive.
        if (!before.isEmpty())
            writeRecentFile(before);
        MainWindow w;
        // The file wins over what this process held.
        w.listaFileRecenti = {QStringLiteral("/stale.vltc")};
        w.aggiungiFileRecente(added);
        QCOMPARE(QStringList(w.listaFileRecenti), after);
        // The list in memory and the one on disk have to agree after an addition, since the next
        // addition starts from the file.
        QCOMPARE(readRecentFile(), after);

        const QList<QAction*> actions = w.ui->menuApri_recenti->actions();
        // The menu is rebuilt by the addition itself, with no call to updateMenuRecenti here.
        // Action i belongs to entry i: its data keeps the full path, its text only the file name.
        QCOMPARE(actions.size(), after.size());
        for (int i = 0; i < after.size(); ++i) {
            QCOMPARE(actions.at(i)->data().toString(), after.at(i));
            QCOMPARE(actions.at(i)->text(), QFileInfo(after.at(i)).fileName());
        }
    }

    void recentMenuTexts()
    {
        MainWindow w;
        w.listaFileRecenti = {QStringLiteral("/docs/casa.vltc"), QStringLiteral("/docs/cartella/"),
                              QStringLiteral("nome.vltc")};
        w.updateMenuRecenti();
        const QList<QAction*> actions = w.ui->menuApri_recenti->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions.at(0)->text(), QStringLiteral("casa.vltc"));
        // QFileInfo::fileName returns nothing for a path that ends in a slash, so this entry has a
        // blank text. Its data still holds the whole path, and that is what identifies the entry.
        QCOMPARE(actions.at(1)->text(), QString());
        QCOMPARE(actions.at(1)->data().toString(), QStringLiteral("/docs/cartella/"));
        QCOMPARE(actions.at(2)->text(), QStringLiteral("nome.vltc"));
    }

    void recentFileDamaged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray huge;
        {
            QDataStream out(&huge, QIODevice::WriteOnly);
            // Announces 2147483647 strings and supplies one. The reader must not rely on the
            // count, for instance by reserving room for it, before the strings have been read.
            out << quint32(0x7fffffff) << QStringLiteral("/a.vltc");
        }
        QByteArray truncated;
        {
            QDataStream out(&truncated, QIODevice::WriteOnly);
            // Announces two strings but holds one. The first can be read without error, yet the
            // result has to be an empty list and not a list of one.
            out << quint32(2) << QStringLiteral("/a.vltc");
        }
        QTest::newRow("impossible count") << huge;
        QTest::newRow("truncated") << truncated;
        // The length is passed because the bytes include zeros, at which a plain C string would
        // end. Two bytes are half of the four-byte count.
        QTest::newRow("short count") << QByteArray("\x00\x00", 2);
        // One string of three bytes. QDataStream stores QString as UTF-16, two bytes per unit, so
        // an odd byte length cannot be valid even though the three bytes are present.
        QTest::newRow("odd string length") << QByteArray("\x00\x00\x00\x01\x00\x00\x00\x03xyz", 11);
    }

    void recentFileDamaged()
    {
        QFETCH(QByteArray, bytes);
        writeRawRecentFile(bytes);
        MainWindow w;
        w.listaFileRecenti = {QStringLiteral("/kept.vltc")};
        w.leggiFileRecenti();
        // A damaged file clears the list in memory, while a missing file leaves it as it is;
        // recentFileMissingOrUnwritable checks that other case.
        QVERIFY(w.listaFileRecenti.isEmpty());
    }

    void recentFileMissingOrUnwritable()
    {
        MainWindow w;
        w.listaFileRecenti = {QStringLiteral("/kept.vltc")};
        w.leggiFileRecenti();
        QCOMPARE(QStringList(w.listaFileRecenti), QStringList{QStringLiteral("/kept.vltc")});

        // A folder in the file's place: nothing can be written there.
        QVERIFY(QDir().mkpath(recentFilePath()));
        QVERIFY(!w.salvaFileRecenti());
        // The addition still reaches the list in memory and the menu when the file can be neither
        // read nor written. The folder counts as a missing file here, so /kept.vltc stays.
        w.aggiungiFileRecente(QStringLiteral("/b.vltc"));
        QCOMPARE(QStringList(w.listaFileRecenti),
                 (QStringList{QStringLiteral("/b.vltc"), QStringLiteral("/kept.vltc")}));
        QCOMPARE(w.ui->menuApri_recenti->actions().size(), 2);
        // init uses QFile::remove, which does not delete a folder. Left in place, this one would
        // block the recent file for the tests that follow.
        QVERIFY(QDir(recentFilePath()).removeRecursively());
    }

    void recentEntryGone()
    {
        const QString gone = docPath(QStringLiteral("sparito.vltc"));
        // The missing path stands at index 1 and again at index 3. Choosing it removes only its
        // first occurrence, so three of the four entries remain and the last one is still the
        // missing path.
        const QStringList list{QStringLiteral("/x.vltc"), gone, QStringLiteral("/y.vltc"), gone};
        writeRecentFile(list);
        MainWindow w;
        w.leggiFileRecenti();
        w.updateMenuRecenti();
        QAction* entry = w.ui->menuApri_recenti->actions().at(1);
        // Has to be in place before the slot is called: the message box is modal, and the slot
        // does not return until the box is answered.
        ModalAnswer box(QMessageBox::Ok);
        w.menuRecentiSlot(entry);
        QVERIFY(box.seen());
        QCOMPARE(box.text(), QStringLiteral("Il documento %1 non esiste più").arg(gone));
        const QStringList left{QStringLiteral("/x.vltc"), QStringLiteral("/y.vltc"), gone};
        QCOMPARE(QStringList(w.listaFileRecenti), left);
        QCOMPARE(readRecentFile(), left);
        QCOMPARE(w.ui->menuApri_recenti->actions().size(), 3);
        QVERIFY(w.m_documentFileName.isEmpty());
    }

    void newAlwaysStartsASession_data()
    {
        QTest::addColumn<bool>("occupied");
        QTest::newRow("empty window") << false;
        QTest::newRow("occupied window") << true;
    }

    void newAlwaysStartsASession()
    {
        QFETCH(bool, occupied);
        MainWindow w;
        w.m_documentFileName = QStringLiteral("/docs/attuale.vltc");
        w.setWindowModified(occupied);
        // New does not reuse the window even when it is empty. The session gets an empty path and
        // the word "new", and the name and modified mark of this window stay as they were.
        w.ui->actionNuovo_Disegno->trigger();
        QCOMPARE(startedSessionArguments(m_marker), (QStringList{QString(), QStringLiteral("new")}));
        QCOMPARE(w.m_documentFileName, QStringLiteral("/docs/attuale.vltc"));
        QCOMPARE(w.isWindowModified(), occupied);
        // The dock badge shows the document's name without folder or extension, so
        // /docs/attuale.vltc gives "attuale".
        QCOMPARE(DockBadge::label(), QStringLiteral("attuale"));
    }

    void openIntoOccupiedWindowStartsASession_data()
    {
        QTest::addColumn<bool>("systemDialog");
        QTest::newRow("preview dialog") << false;
        QTest::newRow("system dialog") << true;
    }

    void openIntoOccupiedWindowStartsASession()
    {
        QFETCH(bool, systemDialog);
        const QString path = docPath(QStringLiteral("altro.vltc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte is not a valid document. It is enough here, because an occupied window only
        // passes the path on and does not read the file.
        file.write("x");
        file.close();

        MainWindow w;
        // Selects the kind of dialog: true opens the system one, false the PreviewFileDialog. The
        // cast further down tells the two apart.
        w.gPOE.aperturaFileSistema = systemDialog;
        CTipoLucRec* floor = addFloorWithSegment(&w, true);
        const int floors = w.mainHdl.size();
        w.m_documentFileName = QStringLiteral("/docs/mio.vltc");
        FileDialogAnswer answer(path);
        w.ui->actionApri->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(qobject_cast<PreviewFileDialog*>(answer.dialog.data()) != nullptr, !systemDialog);
        QCOMPARE(answer.title, QStringLiteral("Apri File"));
        QCOMPARE(answer.filters, QStringList{QStringLiteral("File Velto.Cad vltc (*.vltc)")});
        QCOMPARE(answer.directory,
                 QDir(QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0))
                     .absolutePath());

        QCOMPARE(startedSessionArguments(m_marker), (QStringList{path, QStringLiteral("new")}));
        QCOMPARE(QStringList(w.listaFileRecenti), QStringList{path});
        // The folder of the chosen file becomes the starting folder for the next open and joins
        // the dialog's shortcut folders, even though the document went to another session.
        QCOMPARE(w.listdefaultPath(pathDocumentOpen), m_docs.path());
        QVERIFY(w.urls.contains(QUrl::fromLocalFile(m_docs.path())));
        // The current document is untouched.
        QCOMPARE(w.m_documentFileName, QStringLiteral("/docs/mio.vltc"));
        QCOMPARE(w.mainHdl.size(), floors);
        QCOMPARE(floor->childItems().size(), 1);
        // The dialog goes 3 s after the action.
        QVERIFY(answer.dialog);
        // The guarded pointer turns null when the dialog is destroyed. Five seconds leave two to
        // spare over the three-second delay, and the waiting macro keeps the event loop running so
        // that the timer can fire.
        QTRY_VERIFY_WITH_TIMEOUT(!answer.dialog, 5000);
    }

    void openIntoFreeWindowLoads()
    {
        const QString path = docPath(QStringLiteral("libero.vltc"));
        bool axes = false;
        {
            MainWindow saving;
            addFloorWithSegment(&saving, true);
            // Options of the document, shown by the bars once it is open.
            axes = !saving.gPOG.visibilitaAsseMuro;
            // The value is the opposite of the default, so a load that ignored the stored option
            // would leave a wrong value and be noticed.
            saving.gPOG.visibilitaAsseMuro = axes;
            saving.gPOG.aggancioTangente = false;
            QVERIFY(CSerialize::saveGraphics(path, &saving));
        }
        MainWindow w;
        // Both controls start opposite to what the file holds: the axes action at !axes, the
        // tangent button checked while the document stores false. The final checks then pass only
        // if loading updates the bars.
        w.ui->actionAsse_muri->setChecked(!axes);
        w.ui->toolButton_Agg_Tangente->setChecked(true);
        w.setListdefaultPath(pathDocumentOpen, m_docs.path());
        FileDialogAnswer answer(path);
        w.ui->actionApri->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(answer.directory, m_docs.path());
        QCOMPARE(w.m_documentFileName, path);
        QCOMPARE(w.windowFilePath(), path);
        QCOMPARE(elementCount(w), 1);
        QVERIFY(!w.isWindowModified());
        QVERIFY(w.updatesEnabled());
        QCOMPARE(QStringList(w.listaFileRecenti), QStringList{path});
        QCOMPARE(readRecentFile(), QStringList{path});
        // A free window reads the document itself, so no session may have been started.
        QVERIFY(!QFile::exists(m_marker));
        QCOMPARE(w.ui->actionAsse_muri->isChecked(), axes);
        QVERIFY(!w.ui->toolButton_Agg_Tangente->isChecked());
    }

    void windowIsClosedToInputWhileLoading()
    {
        const QString path = savedDocument(QStringLiteral("in-lettura.vltc"));
        QVERIFY(!path.isEmpty());
        MainWindow w;
        bool ran = false;
        // These start with the values that would fail the test, so a callback that ran without
        // setting them would not pass unnoticed.
        bool enabled = true;
        bool occupied = false;
        bool nestedLoad = true;
        // Runs from the event passes the reading makes.
        QTimer::singleShot(0, &w, [&] {
            ran = true;
            enabled = w.isEnabled();
            occupied = w.isOccupied();
            // A second load from inside the first has to be refused. If it were accepted, the
            // document could be read into the window twice; the element count of one at the end
            // checks this too.
            nestedLoad = w.loadFile(path);
        });
        QVERIFY(w.loadFile(path));
        QVERIFY(ran);
        QVERIFY(!enabled);
        QVERIFY(occupied);
        QVERIFY(!nestedLoad);
        QVERIFY(w.isEnabled());
        QCOMPARE(elementCount(w), 1);
    }

    void recentEntryOpens_data()
    {
        QTest::addColumn<bool>("occupied");
        QTest::newRow("free window loads it") << false;
        QTest::newRow("occupied window starts a session") << true;
    }

    void recentEntryOpens()
    {
        QFETCH(bool, occupied);
        const QString path = savedDocument(QStringLiteral("recente.vltc"));
        QVERIFY(!path.isEmpty());
        // The document stands second, which matches the action at index 1 below and lets the test
        // see it move to the front once it is loaded.
        writeRecentFile({QStringLiteral("/x.vltc"), path});
        MainWindow w;
        w.leggiFileRecenti();
        w.updateMenuRecenti();
        w.setWindowModified(occupied);
        w.menuRecentiSlot(w.ui->menuApri_recenti->actions().at(1));
        if (occupied) {
            // The occupied window hands the path over and keeps its own state: it has no name and
            // no elements, because only its modified mark was set.
            QCOMPARE(startedSessionArguments(m_marker), (QStringList{path, QStringLiteral("new")}));
            QVERIFY(w.m_documentFileName.isEmpty());
            QCOMPARE(elementCount(w), 0);
        } else {
            QCOMPARE(w.m_documentFileName, path);
            QCOMPARE(elementCount(w), 1);
            QCOMPARE(readRecentFile(), (QStringList{path, QStringLiteral("/x.vltc")}));
        }
        QVERIFY(w.urls.contains(QUrl::fromLocalFile(m_docs.path())));
    }

    // Cancelling is tested with the same two dialogs, so the rows and their systemDialog column
    // are taken from the other test.
    void openCancelled_data() { openIntoOccupiedWindowStartsASession_data(); }

    void openCancelled()
    {
        QFETCH(bool, systemDialog);
        MainWindow w;
        w.gPOE.aperturaFileSistema = systemDialog;
        w.setListdefaultPath(pathDocumentOpen, m_docs.path());
        // An empty path stands for a cancelled dialog. The braces are needed: with parentheses the
        // line would declare a function instead of an object.
        FileDialogAnswer answer{QString()};
        w.ui->actionApri->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(answer.directory, m_docs.path());
        if (!systemDialog) {
            auto* preview = qobject_cast<PreviewFileDialog*>(answer.dialog.data());
            QVERIFY(preview);
            // The size of the preview panel is remembered on cancel as well, not only when a file
            // is chosen.
            QCOMPARE(w.m_dimPanelOpen, preview->getSizePanel());
        }
        QVERIFY(w.m_documentFileName.isEmpty());
        QVERIFY(w.listaFileRecenti.isEmpty());
        QVERIFY(!QFile::exists(m_marker));
        QVERIFY(w.isEnabled());
    }

    void saveUnnamedCancelled()
    {
        MainWindow w;
        w.setWindowModified(true);
        CTipoLucRec* floor = addFloorWithSegment(&w, true);
        auto* gone = dynamic_cast<CTipiElementi*>(floor->childItems().constFirst());
        // Watches the element's lifetime: the pointer turns null once the object is destroyed, and
        // testing it does not touch freed memory.
        QPointer<QObject> watch(gone);
        gone->setOnlyDeleted(true);
        // Puts the deleted element among those waiting to be destroyed. It is still a child of the
        // floor, so destroying it must also take it out of childItems.
        w.m_garbageCollector.insert(floor->childItems().constFirst());

        FileDialogAnswer answer{QString()};
        QVERIFY(!w.salvaDocumento());
        QVERIFY(answer.seen());
        QCOMPARE(answer.title, QStringLiteral("Salva il documento"));
        QVERIFY(w.m_documentFileName.isEmpty());
        QVERIFY(w.isWindowModified());
        // The garbage set is emptied all the same.
        QVERIFY(w.m_garbageCollector.isEmpty());
        // Waits with the event loop running, because the element may be destroyed only after
        // salvaDocumento has returned.
        QTRY_VERIFY(!watch);
        QVERIFY(floor->childItems().isEmpty());
    }

    void saveAsAndReopen_data()
    {
        QTest::addColumn<bool>("version25");
        QTest::addColumn<int>("series");
        // The row decides which action saves the document and which series number has to be found
        // in the file: 123 for the current format, 122 for version 25.
        QTest::newRow("current series") << false << 123;
        QTest::newRow("Salva versione 25") << true << 122;
    }

    void saveAsAndReopen()
    {
        QFETCH(bool, version25);
        QFETCH(int, series);
        const QString path = docPath(version25 ? QStringLiteral("v25.vltc") : QStringLiteral("v26.vltc"));
        int floors = 0;
        {
            MainWindow w;
            addFloorWithSegment(&w, true);
            floors = w.mainHdl.size();
            w.setWindowModified(true);
            FileDialogAnswer answer(path);
            if (version25)
                w.ui->actionSalva_versione_25->trigger();
            else
                w.ui->actionSalva_col_nome->trigger();
            QVERIFY(answer.seen());
            QCOMPARE(answer.title, QStringLiteral("Salva il documento"));
            QCOMPARE(answer.filters, QStringList{QStringLiteral("File VeltoCad (*.vltc)")});
            // The flag applies to a single save. If it stayed set, a later normal save would be
            // written in the older series as well.
            QVERIFY(!w.salvaVersione25);
            QCOMPARE(w.m_documentFileName, path);
            QCOMPARE(w.windowFilePath(), path);
            QVERIFY(!w.isWindowModified());
            QCOMPARE(w.listdefaultPath(pathDocumentSave), m_docs.path());
            QCOMPARE(QStringList(w.listaFileRecenti), QStringList{path});
        }

        // The series word follows the preview and the magic.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QDataStream in(&file);
        bool hasPreview = false;
        in >> hasPreview;
        // The image has no fixed length, so it has to be read in full to reach the magic number
        // behind it. A file without a preview has the magic number directly after the flag.
        if (hasPreview) {
            QImage preview;
            in >> preview;
        }
        quint32 magic = 0;
        qint32 written = 0;
        in >> magic >> written;
        QCOMPARE(magic, quint32(0xA0B0C0D1));
        QCOMPARE(written, series);
        file.close();

        MainWindow other;
        other.gPOG.areaLavoro = QRectF(-1000, -500, 4000, 2000);
        QVERIFY(other.loadFile(path));
        QCOMPARE(other.m_documentFileName, path);
        QCOMPARE(other.windowFilePath(), path);
        QVERIFY(!other.isWindowModified());
        QVERIFY(other.isEnabled());
        QVERIFY(!other.m_caricamentoDocumento);
        QCOMPARE(other.mainHdl.size(), floors);
        QCOMPARE(other.mainHdl.constLast()->childItems().size(), 1);
        QCOMPARE(elementCount(other), 1);
        QCOMPARE(other.ui->comboBox_stratigrafiamuro->count(), other.stratigrafia.size() + 1);
        QVERIFY(other.isOccupied());
        QCOMPARE(other.scene()->sceneMode, kDrawLine);
        // The view's rectangle is the work area moved by a tenth, not enlarged.
        const QRectF area = other.gPOG.areaLavoro;
        QCOMPARE(other.scene()->sceneRect(), area);
        QCOMPARE(other.view()->sceneRect(), area.translated(area.width() / 10, area.height() / 10));
        QCOMPARE(other.listaFileRecenti.constFirst(), path);
        QCOMPARE(DockBadge::label(), QFileInfo(path).completeBaseName());
    }

    // The title names the document itself and follows every save and open;
    // Save as proposes that name and adds the extension a typed name lacks.
    void titleFollowsTheDocument()
    {
        const QString other = savedDocument(QStringLiteral("altro-titolo.vltc"));
        QVERIFY(!other.isEmpty());
        MainWindow w;
        // Qt replaces [*] with an asterisk while the window is modified and hides it otherwise, so
        // the title string itself stays the same in both states.
        QCOMPARE(w.windowTitle(), QStringLiteral("Senza Nome[*]"));
        addFloorWithSegment(&w, true);
        {
            // The name is typed without an extension. Only primo.vltc may appear on disk, and the
            // window has to take that full name, not the typed one.
            FileDialogAnswer answer(docPath(QStringLiteral("primo")));
            w.ui->actionSalva_col_nome->trigger();
            QVERIFY(answer.seen());
            QCOMPARE(answer.nameField, QString());
        }
        QCOMPARE(w.m_documentFileName, docPath(QStringLiteral("primo.vltc")));
        QVERIFY(QFile::exists(docPath(QStringLiteral("primo.vltc"))));
        QVERIFY(!QFile::exists(docPath(QStringLiteral("primo"))));
        QCOMPARE(w.windowTitle(), QStringLiteral("primo.vltc[*]"));
        {
            FileDialogAnswer answer(docPath(QStringLiteral("secondo.vltc")));
            w.ui->actionSalva_col_nome->trigger();
            QVERIFY(answer.seen());
            QCOMPARE(answer.nameField, QStringLiteral("primo.vltc"));
        }
        QCOMPARE(w.windowTitle(), QStringLiteral("secondo.vltc[*]"));
        w.setWindowModified(true);
        // The document has a name, so this save asks nothing and no dialog answer is prepared for
        // it.
        w.ui->actionSalva_Disegno->trigger();
        QCOMPARE(w.windowTitle(), QStringLiteral("secondo.vltc[*]"));

        MainWindow reader;
        QVERIFY(reader.loadFile(other));
        QCOMPARE(reader.windowTitle(), QStringLiteral("altro-titolo.vltc[*]"));
        const QString refused = docPath(QStringLiteral("rifiuto-titolo.vltc"));
        QFile bad(refused);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("niente");
        bad.close();
        ModalAnswer box(QMessageBox::Ok);
        // The refused file must not give the window its name: the title still shows the document
        // loaded before.
        QVERIFY(!reader.loadFile(refused));
        QCOMPARE(reader.windowTitle(), QStringLiteral("altro-titolo.vltc[*]"));
    }

    // Without a "Documents" folder the document dialogs start in one that
    // exists, and the name field does not show the missing folder's name.
    void dialogsStartInAFolderThatExists_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("open, preview dialog") << 0;
        QTest::newRow("open, system dialog") << 1;
        QTest::newRow("save as") << 2;
    }

    void dialogsStartInAFolderThatExists()
    {
        QFETCH(int, kind);
        const QString documents =
            QStandardPaths::standardLocations(QStandardPaths::DocumentsLocation).value(0);
        QVERIFY(QDir(documents).removeRecursively());
        // Puts the folder back however the test ends. A failed check returns early, and other
        // tests expect the folder to be there.
        const auto restore = qScopeGuard([documents] { QDir().mkpath(documents); });
        MainWindow w;
        w.gPOE.aperturaFileSistema = kind == 1;
        FileDialogAnswer answer{QString()};
        if (kind == 2)
            w.ui->actionSalva_col_nome->trigger();
        else
            w.ui->actionApri->trigger();
        QVERIFY(answer.seen());
        QVERIFY2(QFileInfo(answer.directory).isDir(), qPrintable(answer.directory));
        // With Documents gone, the dialogs fall back to the home folder.
        QCOMPARE(answer.directory, QDir::homePath());
        QCOMPARE(answer.nameField, QString());
        // Saving has to accept a name that does not exist yet, while opening accepts only a file
        // that is already there.
        QCOMPARE(answer.fileMode, kind == 2 ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    }

    void saveNamedWritesTheSameFile()
    {
        const QString path = savedDocument(QStringLiteral("nominato.vltc"));
        QVERIFY(!path.isEmpty());
        MainWindow w;
        QVERIFY(w.loadFile(path));
        // The loaded document holds one element and this adds a second on a floor of its own, so
        // the reopened file has to contain two.
        addFloorWithSegment(&w, true);
        const int floors = w.mainHdl.size();
        w.setWindowModified(true);
        w.ui->actionSalva_Disegno->trigger();
        QVERIFY(!w.isWindowModified());
        QCOMPARE(w.m_documentFileName, path);

        MainWindow again;
        QVERIFY(again.loadFile(path));
        QCOMPARE(again.mainHdl.size(), floors);
        QCOMPARE(elementCount(again), 2);
    }

    // Every save first copies the file on disk into the document's backup
    // set; eleven copies with a limit of ten leave ten, and nothing else in
    // the folder is touched.
    void savesKeepTheBackupLimit()
    {
        const QString path = docPath(QStringLiteral("copie.vltc"));
        MainWindow w;
        addFloorWithSegment(&w, true);
        w.gPOG.pathFolderBackup = m_docs.path() + QStringLiteral("/backup");
        w.gPOG.nMaxBackup = 10;
        w.m_documentFileName = path;
        QVERIFY(w.salvaDocumento());
        const QString folder = utility::backupFolderOf(w.gPOG.pathFolderBackup, path);
        // The first save finds no earlier file on disk, so there is nothing to copy and the backup
        // folder is absent or empty.
        QVERIFY(!QFileInfo::exists(folder) || QDir(folder).isEmpty());
        QVERIFY(QDir().mkpath(folder));
        // A user's own file with the document's extension. Clearing old copies has to go by the
        // name pattern, not by the extension or the number of files in the folder.
        QFile mine(folder + QStringLiteral("/note.vltc"));
        QVERIFY(mine.open(QIODevice::WriteOnly));
        mine.close();
        for (int i = 0; i < 11; ++i) {
            w.setWindowModified(true);
            QVERIFY(w.salvaDocumento());
        }
        const QRegularExpression own(QStringLiteral("^copie_\\d{14}_\\d+\\.vltc$"));
        int copies = 0;
        // Adds one for each name that matches, so note.vltc is left out of the count. Eleven saves
        // make eleven copies, and with the limit of ten one of them is gone again.
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            copies += own.match(name).hasMatch();
        QCOMPARE(copies, 10);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/note.vltc")));
    }

    void saveFailureKeepsTheModifiedMark()
    {
        MainWindow w;
        addFloorWithSegment(&w, true);
        // The parent folder does not exist, so the document cannot be written. The name is set
        // directly, which skips the dialog.
        const QString path = QStringLiteral("/nonexistent-folder/dentro/doc.vltc");
        w.m_documentFileName = path;
        w.setWindowModified(true);
        ModalAnswer box(QMessageBox::Ok);
        QVERIFY(!w.salvaDocumento());
        QVERIFY(box.seen());
        // Only the beginning is compared, because the reason after the colon depends on the error
        // reported.
        QVERIFY2(box.text().startsWith(QStringLiteral("Impossibile salvare il documento \"%1\": ").arg(path)),
                 qPrintable(box.text()));
        QVERIFY(w.isWindowModified());
        QVERIFY(w.windowFilePath() != path);
        QVERIFY(w.listaFileRecenti.isEmpty());
        QVERIFY(!QFile::exists(path));
    }

    void refusedFileLeavesTheWindowUnnamed_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // What the box says; a damaged document may say why in its own words.
        QTest::addColumn<QString>("told");
        const QString notOurs = QStringLiteral("Non è un file di Velto.Cad!");
        QByteArray wrongMagic;
        {
            QDataStream out(&wrongMagic, QIODevice::WriteOnly);
            // The smallest header: no preview, then the magic number and the series. Here the
            // series is a valid one, so only the magic number can cause the refusal.
            out << false << quint32(0x12345678) << qint32(123);
        }
        QByteArray later;
        {
            QDataStream out(&later, QIODevice::WriteOnly);
            // The right magic number with a series one above the current 123, which has to be
            // reported as a later version and not as a foreign file.
            out << false << quint32(0xA0B0C0D1) << qint32(124);
        }
        QTest::newRow("wrong magic") << wrongMagic << notOurs;
        QTest::newRow("later series")
            << later
            << QStringLiteral("Il file è stato salvato da una versione successiva di Velto.Cad, è impossibile "
                              "caricarlo.");
        QTest::newRow("empty file") << QByteArray() << notOurs;
        QFile whole(savedDocument(QStringLiteral("intero.vltc")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray document = whole.readAll();
        // Cut to two thirds, the file keeps its valid beginning and fails further on. The empty
        // text means that the wording of the message is not compared, only that there is one.
        QTest::newRow("truncated document") << document.left(document.size() * 2 / 3) << QString();
        // Documents the program wrote, one number changed: each one crashed
        // the opening or the first paint.
        const auto corpus = [](const char* name) {
            QFile file(QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/fuzz/corpus/documento/")
                       + QString::fromLatin1(name));
            // A file that cannot be opened gives an empty array here, which the test itself later
            // rejects.
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QString record =
            QStringLiteral("Il documento contiene misure non valide in «%1»: la lettura è stata interrotta.");
        const QString element = QStringLiteral(
            "Il documento contiene un elemento «%1» con coordinate o misure non valide: la lettura è stata "
            "interrotta.");
        QTest::newRow("work area as wide as minus infinity")
            << corpus("area-lavoro-larghezza-meno-infinito.vltc")
            << record.arg(QStringLiteral("area di lavoro"));
        QTest::newRow("plan view zoomed by NaN")
            << corpus("vista-scala-nan.vltc") << record.arg(QStringLiteral("vista"));
        QTest::newRow("text scaled 2^31 times")
            << corpus("testo-scala-2147483648.vltc") << element.arg(QStringLiteral("testo"));
        QTest::newRow("wall axis ending 2^31 cm away")
            << corpus("muro-asse-2147483648.vltc") << element.arg(QStringLiteral("muro"));
    }

    void refusedFileLeavesTheWindowUnnamed()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, told);
        const QString path = docPath(QStringLiteral("rifiutato.vltc"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        // Only the row named "empty file" may come without bytes. A corpus file that could not be
        // read would otherwise test an empty document instead of the one it names.
        QVERIFY(!bytes.isEmpty() || QTest::currentDataTag() == QLatin1String("empty file"));
        MainWindow w;
        const QString title = w.windowFilePath();
        // Taken before the load, because a file can be refused after part of it has been read.
        // Area and zoom are compared with these values afterwards.
        const QRectF area = w.gPOG.areaLavoro;
        const QTransform zoom = w.view()->transform();
        ModalAnswer box(QMessageBox::Ok);
        QVERIFY(!w.loadFile(path));
        QVERIFY(box.seen());
        QVERIFY(!box.text().isEmpty());
        if (!told.isEmpty())
            QCOMPARE(box.text(), told);
        QVERIFY(w.m_documentFileName.isEmpty());
        QCOMPARE(w.windowFilePath(), title);
        QVERIFY(w.listaFileRecenti.isEmpty());
        QVERIFY(w.isEnabled());
        QVERIFY(!w.m_caricamentoDocumento);
        QVERIFY(w.updatesEnabled());
        // The work area and the view stay as they were, scroll bars and all.
        QCOMPARE(w.gPOG.areaLavoro, area);
        QCOMPARE(w.view()->transform(), zoom);
        // Makes the view paint itself, so a bad value left behind by the refused document would
        // show up now and not only on screen.
        w.view()->grab();
        // A later Save asks for a name instead of writing over the file.
        w.setWindowModified(true);
        FileDialogAnswer saveAs{QString()};
        QVERIFY(!w.salvaDocumento());
        QVERIFY(saveAs.seen());
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        // The refused file keeps its exact bytes: the window has no name, so saving opened the
        // dialog, and cancelling it wrote nothing.
        QCOMPARE(after.readAll(), bytes);
    }

    void openDocumentAsks_data()
    {
        QTest::addColumn<bool>("modified");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("emptyPath");
        QTest::addColumn<bool>("loaded");
        // NoButton marks the rows in which no question is expected, because an unmodified window
        // opens the document without asking.
        QTest::newRow("not modified") << false << int(QMessageBox::NoButton) << false << true;
        QTest::newRow("not modified, empty path") << false << int(QMessageBox::NoButton) << true << false;
        QTest::newRow("discard") << true << int(QMessageBox::Discard) << false << true;
        QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false;
        // Save of an unnamed drawing whose Save as is cancelled.
        QTest::newRow("save, not saved") << true << int(QMessageBox::Save) << false << false;
    }

    void openDocumentAsks()
    {
        QFETCH(bool, modified);
        QFETCH(int, answer);
        QFETCH(bool, emptyPath);
        QFETCH(bool, loaded);
        const QString path = emptyPath ? QString() : savedDocument(QStringLiteral("esempio.vltc"));
        QVERIFY(emptyPath || !path.isEmpty());

        MainWindow w;
        w.setWindowModified(modified);
        ModalAnswer box{QMessageBox::StandardButton(answer)};
        // Waits in each row, but only the answer Save leads to this dialog. Its empty path cancels
        // the save, so openDocument must give up and keep the current drawing.
        FileDialogAnswer saveAs{QString()};
        QCOMPARE(w.openDocument(path), loaded);
        QCOMPARE(box.seen(), modified);
        if (modified) {
            QCOMPARE(box.text(), QStringLiteral("Il documento \"Senza Nome\" è stato modificato."));
            QCOMPARE(box.informativeText(), QStringLiteral("Vuoi salvarlo?"));
            QCOMPARE(box.defaultButton(), QMessageBox::Save);
            QCOMPARE(box.buttons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        }
        QCOMPARE(saveAs.seen(), answer == QMessageBox::Save);
        // A cancelled or failed opening leaves the window unnamed and empty; a successful one
        // gives it the path and the single element of the saved document.
        QCOMPARE(w.m_documentFileName, loaded ? path : QString());
        QCOMPARE(elementCount(w), loaded ? 1 : 0);
    }
};

int main(int argc, char** argv)
{
    // A process started as a session only reports its arguments and ends here, before an
    // application object exists. Without this check it would run the whole test suite again.
    if (reportStartedSession(argc, argv))
        return 0;
    // Built before the application and, as locals are destroyed in reverse order, removed after
    // it. The application name is set only once the application object exists.
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestEnvironment::nameApplication();
    TestDocuments tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_documents.moc"
