/*
 * Saves documents and single floors from one window, reads them into another, and checks what the
 * reader reports, when the widgets change and what a failed read leaves alone. fillSource() makes
 * the source differ from a fresh window, and widgetsOf() takes snapshots that can be compared
 * before, during and after a read. Damaged input is made by cutting bytes off a good file. A
 * LetturaDocumento carries the callbacks for progress, end and failure, and must be filled in
 * before the load starts.
 */
#include <QComboBox>
#include <QFile>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "io/cserialize.h"
#include "io/letturadocumento.h"
#include "documentload.h"
#include "messagerecord.h"
#include "pezzoannidato.h"
#include "riaperturaverificata.h"
#include "scene/graphicsview.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipomateriale.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// What the window's widgets show of a document.
struct Widgets
{
    int materials = 0;
    int colours = 0;
    int thicknesses = 0;
    QTransform plan;
    int views = 0;
    // -1 is what a combo box returns when it has no current item.
    int insertionItem = -1;
    bool smooth = false;

    // A field added to the struct must be added here too, or snapshots that differ in it will
    // still count as equal.
    bool operator==(const Widgets& o) const
    {
        return materials == o.materials && colours == o.colours && thicknesses == o.thicknesses
               && plan == o.plan && views == o.views && insertionItem == o.insertionItem
               && smooth == o.smooth;
    }
};

// The values are matched to the fields by position alone. Several are plain ints, so two of them
// swapped would still compile.
Widgets widgetsOf(const MainWindow& w)
{
    return {w.ui->materiali->count(),
            w.ui->colori->count(),
            w.ui->spessori->count(),
            w.view()->transform(),
            w.ui->comboBox_vista->count(),
            w.ui->comboBox_2->currentIndex(),
            w.view()->renderHints().testFlag(QPainter::Antialiasing)};
}

// A document that differs from a fresh window in every table the widgets
// show, and in its view.
void fillSource(MainWindow& source)
{
    auto* material = new CTipoMateriale(&source);
    material->nomeMateriale = QStringLiteral("Ottone");
    source.materiale << material;
    // The count is kept apart from the list and has to be brought up to date after each material
    // added.
    source.numMateriali = source.materiale.size();
    // Colours and their names are two parallel lists, so an entry goes into both.
    source.coloriPreferiti << QColor(10, 20, 30);
    source.nomiColoriPreferiti << QStringLiteral("blu notte");
    auto* thickness = new CSpessoreLinee(&source);
    thickness->setNome(QStringLiteral("grosso"));
    thickness->setSpesorePixel(7);
    source.m_listSpessorePenne << thickness;
    for (CTipoLucRec* floor : qAsConst(source.mainHdl))
        new CTipoSegRec(QLineF(0, 0, 10, 10), floor, &source);
    source.view()->setTransform(QTransform::fromScale(3, 3));
    // And in the options: a saved view, the insertion mode, no smoothing.
    auto* view = static_cast<cameraItem*>(source.mycamera->newclone());
    // A saved view is kept in savedView and not shown in the drawing, so a clone that landed in a
    // scene is taken out. removeItem() hands the item over to the caller.
    if (view->scene())
        view->scene()->removeItem(view);
    view->setNomeVista(QStringLiteral("sud"));
    source.savedView.append(view);
    source.gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    source.gPOE.antialiasing = false;
    // The undo limit is the trace the tests look for: 7 must appear in the target after a good
    // read and must not after a failed one.
    source.gPOE.numeroLivelliAnnullaRipeti = 7;
}

// Builds a chain in which each object is the parent of the next, and returns the outermost. A
// depth of 200 gives that one and 199 inside it; a depth of 1 gives it alone.
CTipoObjRec* nestedObjects(MainWindow& w, CTipoLucRec* floor, int depth)
{
    auto* outer = new CTipoObjRec(floor, &w);
    CTipoObjRec* inner = outer;
    for (int i = 1; i < depth; ++i)
        inner = new CTipoObjRec(inner, &w);
    return outer;
}

// A file that cannot be opened gives empty bytes, the same as an empty file.
QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

// The reader fills the window's data and tells where it stands; the window
// shows the document on its widgets in one step once all of it is read.
class TestDocumentReader : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this first and skips the other tests if it fails, so path() can count on an
    // existing directory.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void progressBetweenFloorsWidgetsUntouched()
    {
        MainWindow source;
        fillSource(source);
        const int floors = source.mainHdl.size();
        // Progress between floors can only be seen with at least two of them.
        QVERIFY(floors >= 2);
        const QString file = path(QStringLiteral("floors.vltc"));
        QVERIFY(CSerialize::saveGraphics(file, &source));

        MainWindow target;
        const Widgets before = widgetsOf(target);
        QStringList steps;
        QVector<Widgets> seen;
        int ended = 0;
        LetturaDocumento lettura;
        lettura.avanzamento = [&](const QString& text) {
            // Each report adds one text and one snapshot, so the same index in `steps` and `seen`
            // belongs to the same moment.
            steps << text;
            seen << widgetsOf(target);
        };
        lettura.finita = [&] { ++ended; };
        // Nothing waiting in the event loop may run inside the read.
        bool eventLoopRan = false;
        // A zero timer fires as soon as events are processed. If the flag is still false after the
        // load, the reader never let the event loop run.
        QTimer::singleShot(0, &target, [&] { eventLoopRan = true; });

        bool ok = false;
        CSerialize::loadGraphics(file, target.scene(), &ok, &lettura);
        QVERIFY(ok);
        QVERIFY(!eventLoopRan);
        QCOMPARE(ended, 1);

        QStringList floorSteps;
        for (int i = 1; i <= floors; ++i)
            floorSteps << QStringLiteral("Leggo Piano:%1 di %2").arg(i).arg(floors);
        // indexOf() gives -1 for a missing text. Asking for more than 0 also demands that some
        // step was reported before the first floor.
        int at = steps.indexOf(floorSteps.first());
        QVERIFY2(at > 0, qPrintable(steps.join(QLatin1Char('|'))));
        QCOMPARE(steps.mid(at, floors), floorSteps);
        QCOMPARE(steps.last(), QStringLiteral("Lettura terminata"));

        // Up to the window's own step the widgets show the old document.
        const int shown = steps.indexOf(QStringLiteral("Aggiorno menu"));
        // With 3 floors starting at index 2, the floor steps take 2 to 4, so the window's step
        // must come after 4.
        QVERIFY(shown > at + floors - 1);
        // The step itself is included: it is reported before the widgets are touched, so its
        // snapshot still equals the old one.
        for (int i = 0; i <= shown; ++i)
            QVERIFY2(seen.at(i) == before, qPrintable(steps.at(i)));
        // Then all at once the new one.
        const Widgets after = widgetsOf(target);
        // fillSource() added one material, one colour, one thickness and one view, hence the + 1
        // in each count.
        QCOMPARE(after.materials, before.materials + 1);
        QCOMPARE(after.colours, before.colours + 1);
        QCOMPARE(after.thicknesses, before.thicknesses + 1);
        QCOMPARE(after.plan, QTransform::fromScale(3, 3));
        QCOMPARE(after.views, before.views + 1);
        QCOMPARE(target.ui->comboBox_vista->itemText(after.views - 1), QStringLiteral("sud"));
        QCOMPARE(after.insertionItem, 3);
        QVERIFY(!after.smooth);
        QCOMPARE(target.undoStack->undoLimit(), 7);
        QCOMPARE(target.mainHdl.size(), floors);
    }

    void failedReadEndsBeforeTheMessage()
    {
        MainWindow source;
        fillSource(source);
        const QString whole = path(QStringLiteral("whole.vltc"));
        QVERIFY(CSerialize::saveGraphics(whole, &source));
        const QByteArray bytes = contentOf(whole);
        const QString cut = path(QStringLiteral("cut.vltc"));
        // Multiplying before dividing keeps the fraction: 1001 bytes give 3003 / 4 = 750. With 3 /
        // 4 taken first, integer division would leave nothing.
        QVERIFY(writeFile(cut, bytes.left(bytes.size() * 3 / 4)));

        MainWindow target;
        const Widgets before = widgetsOf(target);
        // The caller hears of the end, then why; the user nothing meanwhile.
        MessageRecord record;
        QStringList heard;
        LetturaDocumento lettura;
        lettura.finita = [&] { heard << QStringLiteral("finita"); };
        lettura.fallita = [&](const QString& why) { heard << why; };
        // `ok` starts as true, so finding it false proves that the reader set it.
        bool ok = true;
        CSerialize::loadGraphics(cut, target.scene(), &ok, &lettura);
        QVERIFY(!ok);
        // Exactly two calls are expected, the end first and the reason second, so a caller can put
        // its progress display away before it shows a message.
        QCOMPARE(heard.size(), 2);
        QCOMPARE(heard.at(0), QStringLiteral("finita"));
        QVERIFY2(heard.at(1).contains(QStringLiteral("danneggiato")), qPrintable(heard.at(1)));
        QVERIFY(record.messages.isEmpty());
        QVERIFY(widgetsOf(target) == before);
    }

    // A document that fails to read leaves the drawing's history alone,
    // whatever undo limit the file holds.
    void failedReadKeepsTheUndoHistory()
    {
        MainWindow source;
        fillSource(source);
        const QString whole = path(QStringLiteral("history.vltc"));
        QVERIFY(CSerialize::saveGraphics(whole, &source));
        const QByteArray bytes = contentOf(whole);
        const QString cut = path(QStringLiteral("historycut.vltc"));
        // Cut in the last records, well past the options.
        QVERIFY(writeFile(cut, bytes.left(bytes.size() - 20)));

        MainWindow target;
        // If the target already had a limit of 7, taking it over from the file could not be
        // noticed.
        QVERIFY(target.undoStack->undoLimit() != 7);
        const int limit = target.undoStack->undoLimit();
        const int recordLimit = target.gPOE.numeroLivelliAnnullaRipeti;
        // QUndoStack accepts a new limit only while it is empty, so a reader that applied the
        // file's limit too early would have to clear these two commands first.
        target.undoStack->push(new QUndoCommand(QStringLiteral("uno")));
        target.undoStack->push(new QUndoCommand(QStringLiteral("due")));
        bool ok = true;
        QVERIFY(!readFailure(cut, &target, &ok).isEmpty());
        QVERIFY(!ok);
        QCOMPARE(target.undoStack->count(), 2);
        QCOMPARE(target.undoStack->undoLimit(), limit);
        QCOMPARE(target.gPOE.numeroLivelliAnnullaRipeti, recordLimit);
    }

    // The first failure has a reason of its own, too many levels, and the second is plain damage.
    // Read in this order, the second must not repeat the first one's reason.
    void failedReadLeavesNothingForTheNext()
    {
        MainWindow source;
        nestedObjects(source, source.mainHdl.at(0), 200);
        const QString deep = path(QStringLiteral("deep.vltl"));
        // The writer refuses what the reader would: written without it.
        RiaperturaVerificata::esenta(&source);
        QVERIFY(!CSerialize::saveLayer(deep, 0, &source));
        // A shallow floor cut short: damaged, with no reason of its own.
        fillSource(source);
        QVERIFY(writeFile(deep, pezzoSenzaLimite(&source, source.mainHdl.at(1), source.mainHdl.at(0))));
        const QString shallow = path(QStringLiteral("shallow.vltl"));
        // Floor 1 holds only the segment from fillSource(), without the nested chain, so cutting
        // it can bring up no complaint about depth.
        QVERIFY(CSerialize::saveLayer(shallow, 1, &source));
        const QByteArray bytes = contentOf(shallow);
        const QString cut = path(QStringLiteral("shallowcut.vltl"));
        QVERIFY(writeFile(cut, bytes.left(bytes.size() - 20)));

        MainWindow target;
        MessageRecord record;
        QString deepWhy;
        QVERIFY(!CSerialize::loadLayer(deep, target.scene(), &deepWhy));
        QVERIFY2(deepWhy.contains(QStringLiteral("livelli")), qPrintable(deepWhy));
        QString why;
        QVERIFY(!CSerialize::loadLayer(cut, target.scene(), &why));
        QVERIFY2(!why.contains(QStringLiteral("livelli")), qPrintable(why));
        QVERIFY2(why.contains(QStringLiteral("danneggiato")), qPrintable(why));
        QVERIFY(record.messages.isEmpty());
    }

private:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // One directory serves all tests and is removed with the test object. The tests use different
    // file names, so none reads what another wrote.
    QTemporaryDir m_dir;
};

VELTOCAD_TEST_MAIN(TestDocumentReader)
#include "tst_documentreader.moc"
