/*
 * Checks the test that decides whether a saved arrangement of docks and tool bars may be handed to
 * the main window. The helpers collect the names a window knows, write state bytes by hand and cut
 * the state out of a start-up file. The tests then go from arrangements the window saved itself,
 * through damaged ones, to changes of each byte of a real one. The last test starts the window
 * from a damaged file. The start-up file lies in a folder shared by the tests, so it is removed
 * before and after each.
 */
#include <QDataStream>
#include <QDockWidget>
#include <QFile>
#include <QToolBar>
#include <QtTest>

#include "app/controllostatofinestre.h"
#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "testenvironment.h"

namespace {

QSet<QString> nomi(const QList<QWidget*>& widgets)
{
    QSet<QString> set;
    for (const QWidget* w : widgets)
        set.insert(w->objectName());
    return set;
}

// Finds the children of type T at any depth and leaves out those without an object name, because
// Qt's saved state identifies docks and bars by that name. They come back as QWidget pointers, so
// one list type serves both kinds and callers cast back to the type they asked for.
template <typename T>
QList<QWidget*> figli(const MainWindow& w)
{
    QList<QWidget*> list;
    for (T* child : w.findChildren<T*>()) {
        if (!child->objectName().isEmpty())
            list.append(child);
    }
    return list;
}

// The check is built from the names of this very window, so a state that mentions another name can
// be told from its own.
ControlloStatoFinestre controllo(const MainWindow& w)
{
    return ControlloStatoFinestre(nomi(figli<QDockWidget>(w)), nomi(figli<QToolBar>(w)));
}

QByteArray scritto(const std::function<void(QDataStream&)>& scrivi)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    scrivi(out);
    return bytes;
}

// The eight bytes a state starts with: the marker 0xff, then the version 0 that the tests pass to
// saveState(). QDataStream writes them high byte first, as 00 00 00 ff 00 00 00 00.
QByteArray intestazione()
{
    return scritto([](QDataStream& out) { out << qint32(0xff) << qint32(0); });
}

QString fileDanneggiato()
{
    return QStringLiteral(VELTOCAD_SOURCE_DIR
                          "/tests/fuzz/corpus/avvio_predefiniti/stato-finestre-danneggiato.vltcfg");
}

// A file that cannot be opened gives an empty array, so callers have to check for that.
QByteArray contenuto(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Where the window state sits in a start-up file, its length before it.
int inizioStato(const QByteArray& file)
{
    // QDataStream puts a four-byte length before a QByteArray, hence the step back: a header found
    // at 100 gives 96. When there is no header, -1 - 4 = -5, so a negative result means not found.
    return file.indexOf(intestazione()) - 4;
}

QByteArray statoNelFile(const QByteArray& file)
{
    const int at = inizioStato(file);
    if (at < 0)
        return QByteArray();
    // Reading starts at the length, so the stream takes exactly the bytes of the state and leaves
    // the rest of the file alone.
    QDataStream in(file.mid(at));
    QByteArray state;
    in >> state;
    return state;
}

QString fileUtente(const QString& name)
{
    return TestEnvironment::appDataDir() + QLatin1Char('/') + name;
}

} // namespace

class TestControlloStatoFinestre : public QObject
{
    Q_OBJECT

private slots:
    // A file left over from another test would be read by the next MainWindow and change the
    // arrangement it starts with.
    void init() { QFile::remove(fileUtente(DEFAULT_SAVE)); }
    void cleanup() { QFile::remove(fileUtente(DEFAULT_SAVE)); }

    void statesTheWindowWritesAreAccepted_data();
    void statesTheWindowWritesAreAccepted();
    void damagedStatesAreRefused_data();
    void damagedStatesAreRefused();
    void anyAcceptedChangeRestoresSafely();
    void aDamagedSavedStateStartsTheFirstLayout();
};

void TestControlloStatoFinestre::statesTheWindowWritesAreAccepted_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("as it starts") << 0;
    QTest::newRow("a dock floating") << 1;
    QTest::newRow("two docks in tabs") << 2;
    QTest::newRow("docks split, one hidden") << 3;
    QTest::newRow("bars moved, on two lines, hidden") << 4;
}

void TestControlloStatoFinestre::statesTheWindowWritesAreAccepted()
{
    QFETCH(int, layout);
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QList<QWidget*> docks = figli<QDockWidget>(w);
    const QList<QWidget*> bars = figli<QToolBar>(w);
    // The cases below take the first two docks and the first and last bar, so they must exist.
    QVERIFY(docks.size() >= 2);
    QVERIFY(!bars.isEmpty());
    auto* first = static_cast<QDockWidget*>(docks.at(0));
    auto* second = static_cast<QDockWidget*>(docks.at(1));
    switch (layout) {
    case 1:
        first->setFloating(true);
        first->setGeometry(40, 50, 300, 200);
        break;
    case 2:
        w.tabifyDockWidget(first, second);
        second->raise();
        break;
    case 3:
        // The first dock is placed before the split, because the second one takes its share of the
        // first one's room.
        w.addDockWidget(Qt::LeftDockWidgetArea, first);
        w.splitDockWidget(first, second, Qt::Vertical);
        second->hide();
        break;
    case 4:
        w.addToolBar(Qt::LeftToolBarArea, static_cast<QToolBar*>(bars.first()));
        w.addToolBarBreak(Qt::LeftToolBarArea);
        w.addToolBar(Qt::LeftToolBarArea, static_cast<QToolBar*>(bars.last()));
        bars.last()->hide();
        break;
    default:
        break;
    }
    // Lets pending layout work finish, so the state saved next describes the new arrangement.
    QCoreApplication::processEvents();
    const QByteArray state = w.saveState(0);
    QVERIFY(controllo(w).accettabile(state, 0));
    // The same bytes under another version have to be refused, since the header says 0.
    QVERIFY(!controllo(w).accettabile(state, 1));

    // What the window restores from it it writes again.
    MainWindow again;
    // A fresh window takes over the arrangement and what it writes in turn must pass as well, so
    // the check also accepts states that have been through a restore.
    QVERIFY(again.restoreState(state, 0));
    QVERIFY(controllo(again).accettabile(again.saveState(0), 0));
}

void TestControlloStatoFinestre::damagedStatesAreRefused_data()
{
    QTest::addColumn<QByteArray>("state");
    const auto header = [](QDataStream& out) { out << qint32(0xff) << qint32(0); };
    // The rows go from too little data to data that reads well at first. Those after the cut
    // header start with a correct one, so they reach the part of the check their name speaks of.
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a state") << QByteArray("stato");
    QTest::newRow("header only, cut") << scritto([](QDataStream& out) { out << qint32(0xff); });
    QTest::newRow("unknown part") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0x10);
    });
    // A main window has four dock areas, so a count of 5 cannot be right; the next row has a fair
    // count but puts its one area at position 7.
    QTest::newRow("areas beyond four") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0xfd) << qint32(5);
    });
    QTest::newRow("an area past the last") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0xfd) << qint32(1) << qint32(7) << QSize(10, 10);
    });
    // Promises 2147483647 docks with no data behind them. A reader that trusted such a count would
    // loop or reserve memory for all of them; the next two rows do the same with bars and their
    // lines.
    QTest::newRow("docks counted past the data") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0xfd) << qint32(1) << qint32(0) << QSize(10, 10) << uchar(0xfc) << uchar(2)
            << qint32(0x7fffffff);
    });
    QTest::newRow("bars counted past the data") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0xfc) << qint32(1) << qint32(0) << qint32(0x7fffffff);
    });
    QTest::newRow("bar lines past the data") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0xfc) << qint32(0x7ffffff0);
    });
    // The name "altrove" is the point here: the counts agree with the data, but no bar of the
    // window is called that.
    QTest::newRow("a bar the window has not") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0xfc) << qint32(1) << qint32(0) << qint32(1) << QStringLiteral("altrove") << uchar(1)
            << qint32(0) << qint32(-1) << quint32(0) << quint32(0);
    });
    // Names tab 3 as the current one in a group that holds no docks.
    QTest::newRow("a tab past its docks") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0xfd) << qint32(1) << qint32(0) << QSize(10, 10) << uchar(0xfa) << qint32(3) << uchar(2)
            << qint32(0);
    });
    QTest::newRow("splitters without end") << scritto([&](QDataStream& out) {
        header(out);
        out << uchar(0xfd) << qint32(1) << qint32(0) << QSize(10, 10);
        // Forty rounds, each opening a splitter inside the one before, and the data ends with the
        // nesting still open.
        for (int i = 0; i < 40; ++i)
            out << uchar(0xfc) << uchar(2) << qint32(1) << uchar(0xfc) << qint32(0) << qint32(1) << qint32(0)
                << qint32(0);
    });
    const QByteArray state = statoNelFile(contenuto(fileDanneggiato()));
    // A missing file would give an empty state, which is refused as well, and the row would then
    // pass without testing the damaged one.
    QVERIFY(!state.isEmpty());
    QTest::newRow("the kept start-up file's") << state;
}

void TestControlloStatoFinestre::damagedStatesAreRefused()
{
    QFETCH(QByteArray, state);
    MainWindow w;
    QVERIFY(!controllo(w).accettabile(state, 0));
}

// Every one-byte change of a real state and every cut of it: what the check
// lets through the window restores, and it writes a state the check accepts
// again.
void TestControlloStatoFinestre::anyAcceptedChangeRestoresSafely()
{
    MainWindow source;
    source.show();
    QVERIFY(QTest::qWaitForWindowExposed(&source));
    const QList<QWidget*> docks = figli<QDockWidget>(source);
    // Tabs and a floating dock are added so that the state holds more kinds of entries for the
    // changes to hit.
    source.tabifyDockWidget(static_cast<QDockWidget*>(docks.at(0)), static_cast<QDockWidget*>(docks.at(1)));
    static_cast<QDockWidget*>(docks.last())->setFloating(true);
    QCoreApplication::processEvents();
    const QByteArray state = source.saveState(0);

    MainWindow target;
    const ControlloStatoFinestre check = controllo(target);
    QVector<QByteArray> changed;
    // Each byte gives four candidates: its lowest bit, its highest bit or all its bits flipped,
    // and the state cut just before it. A state of 500 bytes makes 2000. A flip with a value other
    // than zero changes the byte, and the cuts stop short of the full length, so the untouched
    // state is not among them.
    for (int i = 0; i < state.size(); ++i) {
        for (const uchar flip : {uchar(0x01), uchar(0x80), uchar(0xff)}) {
            QByteArray bytes = state;
            bytes[i] = char(uchar(bytes.at(i)) ^ flip);
            changed.append(bytes);
        }
        changed.append(state.left(i));
    }
    int accepted = 0;
    for (const QByteArray& bytes : qAsConst(changed)) {
        if (!check.accettabile(bytes, 0))
            continue;
        ++accepted;
        // The same target takes one accepted state after another, so each restore starts from what
        // the previous one left behind.
        target.restoreState(bytes, 0);
        QVERIFY(check.accettabile(target.saveState(0), 0));
    }
    // Sizes and flags change freely; counts, markers and names do not.
    QVERIFY(accepted > 0);
    // The two limits guard the test itself: a check that refused everything would skip the loop's
    // body, and one that let nearly everything through would be no check.
    QVERIFY(accepted < changed.size() / 2);
}

// A start-up file whose window state is damaged starts as the same file
// with no state: docks where a first start puts them.
void TestControlloStatoFinestre::aDamagedSavedStateStartsTheFirstLayout()
{
    struct Posto
    {
        Qt::DockWidgetArea area;
        bool floating;
        bool hidden;
        // Needed for comparing whole vectors of places with == at the end.
        bool operator==(const Posto& o) const
        {
            return area == o.area && floating == o.floating && hidden == o.hidden;
        }
    };
    // Writes the bytes as the start-up file, starts a window on it and notes where each dock ended
    // up. If the file cannot be written the list is empty, which the check on first catches.
    const auto avvio = [](const QByteArray& file) {
        QFile out(fileUtente(DEFAULT_SAVE));
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            return QVector<Posto>();
        // Closed before the window is made, so all the bytes are on disk when it reads them.
        out.close();
        MainWindow w;
        QVector<Posto> list;
        for (QWidget* widget : figli<QDockWidget>(w)) {
            auto* dock = static_cast<QDockWidget*>(widget);
            list.append({w.dockWidgetArea(dock), dock->isFloating(), dock->isHidden()});
        }
        return list;
    };
    const QByteArray damaged = contenuto(fileDanneggiato());
    const int at = inizioStato(damaged);
    QVERIFY(at > 0);
    QByteArray withoutState = damaged;
    // Swaps the length and the state for an empty array, which takes up four bytes: with a state
    // of 300 bytes, 304 are replaced by 4. What comes before and after is unchanged, so the two
    // files differ in the state alone.
    withoutState.replace(at, 4 + statoNelFile(damaged).size(), scritto([](QDataStream& out) {
                             out << QByteArray();
                         }));
    const QVector<Posto> first = avvio(withoutState);
    QVERIFY(!first.isEmpty());
    // Docks are compared by position in the list, which works because both windows create them in
    // the same order.
    QVERIFY(avvio(damaged) == first);
}

VELTOCAD_TEST_MAIN(TestControlloStatoFinestre)
#include "tst_controllostatofinestre.moc"
