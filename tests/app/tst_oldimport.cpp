// The import of an old Mac-version document into the real window: the
// questions on the way, and every way it can fail leaving the window as it
// was.
#include <QFile>
#include <QLocalServer>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "app/importoldversion.h"
#include "core/messagehook.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "modalwatch.h"
#include "mvltdocumento.h"
#include "scene/graphicsview.h"
#include "styles/ctipolinea.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// What the user sees of the window's drawing.
struct Istantanea
{
    // Floors and line types are kept as pointers, so a drawing rebuilt with equal contents would
    // still count as changed. Of the elements only the number on each floor is recorded, not their
    // values.
    explicit Istantanea(MainWindow& w)
    {
        floors = w.mainHdl;
        for (CTipoLucRec* floor : floors)
            children.append(floor->childItems().size());
        modified = w.isWindowModified();
        name = w.m_documentFileName;
        title = w.windowTitle();
        undo = w.undoStack->count();
        lineTypes = w.m_listTipoLinea;
        area = w.gPOG.areaLavoro;
        view = w.view()->transform();
        active = w.pnAtt;
    }
    // Compares the pointers without following them, so the result is sound even if a recorded
    // floor has since been deleted.
    bool operator==(const Istantanea& o) const
    {
        return floors == o.floors && children == o.children && modified == o.modified && name == o.name
               && title == o.title && undo == o.undo && lineTypes == o.lineTypes && area == o.area
               && view == o.view && active == o.active;
    }
    QList<CTipoLucRec*> floors;
    QList<int> children;
    bool modified = false;
    QString name, title;
    int undo = 0;
    QVector<CTipoLinea*> lineTypes;
    QRectF area;
    QTransform view;
    int active = 0;
};

// The smallest document the tests import: one floor with one default segment. The name and the
// scale of 50 are looked for again after a successful import.
MvltDocumento unPiano()
{
    MvltDocumento doc;
    doc.scala = 50;
    MvltDocumento::Piano floor;
    floor.nome = "Vecchio";
    floor.segmenti = {MvltDocumento::Segmento()};
    doc.piani = {floor};
    return doc;
}

} // namespace

class TestOldImport : public QObject
{
    Q_OBJECT

private:
    // Shared by the rows of both tests and removed with the test object.
    QTemporaryDir m_dir;
    // Opening for writing empties an existing file, so rewriting the same name for each row gives
    // the same contents. The file is closed when the function returns, before anyone reads it.
    QString scrivi(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

private slots:
    void failuresLeaveTheWindowAsItWas_data();
    void failuresLeaveTheWindowAsItWas();
    void importReplacesTheDrawing_data();
    void importReplacesTheDrawing();
};

void TestOldImport::failuresLeaveTheWindowAsItWas_data()
{
    QTest::addColumn<QString>("file");     // empty: none chosen
    QTest::addColumn<int>("answer");       // to the save question; 0: not asked
    QTest::addColumn<QString>("saveName"); // the drawing's own file
    QTest::addColumn<bool>("told");        // a message names the file
    QTest::newRow("no file chosen") << QString() << 0 << QString() << false;
    QTest::newRow("Cancel") << "buono.mvlt" << int(QMessageBox::Cancel) << QString() << false;
    // The folder does not exist, so the save chosen in the question cannot succeed and the import
    // must stop there.
    QTest::newRow("failed save") << "buono.mvlt" << int(QMessageBox::Save) << "/nessuna/cartella/x.vltc"
                                 << false;
    // A socket: it is there, and no one can open it for reading.
    QTest::newRow("unreadable file") << "presa" << int(QMessageBox::Discard) << QString() << true;
    QTest::newRow("truncated header") << "corto.mvlt" << int(QMessageBox::Discard) << QString() << true;
}

void TestOldImport::failuresLeaveTheWindowAsItWas()
{
    QFETCH(QString, file);
    QFETCH(int, answer);
    QFETCH(QString, saveName);
    QFETCH(bool, told);
    const QByteArray whole = unPiano().bytes();
    scrivi(QStringLiteral("buono.mvlt"), whole);
    // Forty bytes of a good file, to end it inside the header.
    scrivi(QStringLiteral("corto.mvlt"), whole.left(40));
    QLocalServer socket;
    socket.setSocketOptions(QLocalServer::UserAccessOption);
    // Listening on a full path puts a socket file there. The server has to live through the
    // import, as closing it removes the file, which also frees the name for the next row.
    QVERIFY(socket.listen(m_dir.filePath(QStringLiteral("presa"))));
    const QString path = file.isEmpty() ? QString() : m_dir.filePath(file);

    MainWindow w;
    // A segment and an undo step give the window something to lose; an empty drawing would look
    // the same after being cleared.
    new CTipoSegRec(QLineF(0, 0, 100, 0), w.currentLayer(), &w);
    w.undoStack->push(new QUndoCommand(QStringLiteral("prima")));
    w.m_documentFileName = saveName;
    // The save question is expected exactly when the drawing is modified, and answer 0 stands for
    // not asked.
    w.setWindowModified(answer != 0);
    // Taken last, once the window is in the state the row describes.
    const Istantanea before(w);

    QStringList messages;
    // The handler being replaced is returned and put back after the import, because the new one
    // writes to a local list.
    const MessageHook::Show shown =
        MessageHook::setShow([&messages](const MessageHook::Message& m) { messages << m.text; });
    QStringList questions;
    ModalWatch boxes(
        QMessageBox::staticMetaObject,
        [&](QDialog* dialog) {
            auto* box = static_cast<QMessageBox*>(dialog);
            questions << box->text();
            // The button is looked up by the row's answer. The colours question has no Discard
            // button, so there the fallback answers Yes.
            if (QAbstractButton* button = box->button(QMessageBox::StandardButton(answer)))
                button->click();
            else
                box->button(QMessageBox::Yes)->click();
        },
        true);
    {
        FileDialogAnswer chosen(path);
        importOldVersion(&w);
        // Expected in the Cancel row too, so the file is asked for before the save question.
        QVERIFY(chosen.seen());
        QCOMPARE(chosen.title, QStringLiteral("Apri vecchio documento"));
    }
    MessageHook::setShow(shown);
    // The colours question comes once the import goes on past the save.
    const bool goesOn = answer == QMessageBox::Discard;
    // Discard gives two boxes, Cancel and Save one, and an unmodified drawing none. The two bad
    // files count as going on, so the colours question comes before the file is found to be bad.
    QCOMPARE(boxes.shown(), (answer != 0 ? 1 : 0) + (goesOn ? 1 : 0));
    if (answer != 0)
        QVERIFY(questions.first().endsWith(QStringLiteral(" è stato modificato.")));
    if (goesOn)
        QCOMPARE(questions.last(), QStringLiteral("Creazione tabella colori preferiti in base ai materiali?"));
    QVERIFY(Istantanea(w) == before);
    // Repainting must not stay switched off when the import gives up early.
    QVERIFY(w.updatesEnabled());
    QVERIFY(w.m_garbageCollector.isEmpty());
    if (told) {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(path), qPrintable(messages.first()));
    } else if (saveName.isEmpty()) {
        // The failed save is left out of this check, as saving may report its own failure.
        QVERIFY(messages.isEmpty());
    }
}

// A sound file takes the window's place: the old floors are deleted, the
// drawing has no name and is modified, so that closing asks to save it;
// undo has nothing to take back; the view takes the file's scale.
void TestOldImport::importReplacesTheDrawing_data()
{
    QTest::addColumn<int>("colours"); // the answer to the colours question
    QTest::newRow("colours kept") << int(QMessageBox::No);
    QTest::newRow("colours from the materials") << int(QMessageBox::Yes);
}

void TestOldImport::importReplacesTheDrawing()
{
    QFETCH(int, colours);
    const QString path = scrivi(QStringLiteral("buono.mvlt"), unPiano().bytes());
    MainWindow w;
    // Kept from before the import; the end of the test compares it according to the answer.
    const auto favourites = w.coloriPreferiti;
    QStringList asked;
    ModalWatch boxes(
        QMessageBox::staticMetaObject,
        [&](QDialog* dialog) {
            auto* box = static_cast<QMessageBox*>(dialog);
            // Title and text are joined so that one comparison covers both.
            asked << box->windowTitle() + QLatin1Char('|') + box->text();
            box->button(QMessageBox::StandardButton(colours))->click();
        },
        true);
    // Turns null when the floor is destroyed, which shows a real deletion and not mere removal
    // from the list.
    QPointer<CTipoLucRec> old = w.currentLayer();
    w.m_documentFileName = m_dir.filePath(QStringLiteral("prima.vltc"));
    w.undoStack->push(new QUndoCommand(QStringLiteral("prima")));
    // Unmodified in spite of the undo step, so no save question comes and the colours question is
    // the only one.
    w.setWindowModified(false);
    // The starting value differs from the 50 expected later, so the later check proves a change.
    QCOMPARE(w.ui->horizontalSlider_IntensitaLuceAmbiene->value(), 40);
    {
        FileDialogAnswer chosen(path);
        importOldVersion(&w);
        QVERIFY(chosen.seen());
    }
    // Objects given to deleteLater() go only when this event is delivered, and no event loop runs
    // here to do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(old.isNull());
    QVERIFY(w.m_garbageCollector.isEmpty());
    QCOMPARE(w.mainHdl.size(), 1);
    QCOMPARE(w.mainHdl.first()->getNomeLuc(), QStringLiteral("Vecchio"));
    QCOMPARE(w.undoStack->count(), 0);
    QVERIFY(w.m_documentFileName.isEmpty());
    QVERIFY(w.isWindowModified());
    CTipoLucRec* imported = w.mainHdl.first();
    const int children = imported->childItems().size();
    // Undo on an empty stack does nothing, so the floor and the number of its children must stay
    // as they are.
    w.undoStack->undo();
    QCOMPARE(w.mainHdl, QList<CTipoLucRec*>{imported});
    QCOMPARE(imported->childItems().size(), children);
    // The divisor is the scale written by unPiano().
    QCOMPARE(w.view()->transform().m11(), w.pixelCm() / 50);
    // The ambient-light controls show the file's ambient light.
    QCOMPARE(w.ui->horizontalSlider_IntensitaLuceAmbiene->value(), 50);
    QCOMPARE(w.ui->pushButton_ColoreLuceAmbiente->color(), QColor(200, 200, 200));
    QVERIFY(w.updatesEnabled());
    // Equality with a list of one also shows that nothing else was asked.
    QCOMPARE(asked, QStringList{QStringLiteral("VeltoCad|Creazione tabella colori preferiti in base ai materiali?")});
    if (colours == QMessageBox::Yes)
        QVERIFY(w.coloriPreferiti != favourites);
    else
        QCOMPARE(w.coloriPreferiti, favourites);
    // The menu action has its command.
    QVERIFY(w.ui->actionImporta_vecchia_versione->isEnabled());
}

VELTOCAD_TEST_MAIN(TestOldImport)
#include "tst_oldimport.moc"
