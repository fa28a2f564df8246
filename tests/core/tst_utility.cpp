/*
 * Checks the functions of the utility namespace with Qt Test, comparing results with literal
 * values, with Qt's own path functions or with std::sort. A slot ending in _data fills a table,
 * and Qt Test then calls the slot of the same name once per row, which fetches the columns by
 * name. The message tests swap the program's message hooks for a recorder or for nothing, so no
 * user has to answer a dialog. The slots share no members: folders, lists and widgets are built
 * inside the slot that uses them, and the order of the slots carries no meaning.
 */
#include "core/utility.h"
#include "core/messagehook.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "platform/installpaths.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <functional>

namespace {

// Gives root/fixed0 to root/fixed8 in that order. The position matters to the trimming test: with
// "/x" the ninth place is /x/fixed8 at index 8, the one that is pushed out first.
QList<QUrl> nineFixedPlaces(const QString& root)
{
    QList<QUrl> list;
    for (int i = 0; i < 9; ++i)
        list << QUrl::fromLocalFile(root + "/fixed" + QString::number(i));
    return list;
}

} // namespace

// Qt Test finds the tests through the meta-object, so a test must be a private slot. A data slot
// has to carry its test's name plus _data, otherwise QFETCH finds no column and the run aborts.
class TestUtility : public QObject
{
    Q_OBJECT

private slots:
    void alertMessage_data();
    void alertMessage();
    void alertUndoRedo_data();
    void alertUndoRedo();
    void messagesWithoutHook();

    void fileAndFolderTests();
    void createNewFilePath();
    void resourceFolder();
    void addPreferredUrl_sameFolder();
    void addPreferredUrl_fillsAndTrims();
    void addPreferredUrl_emptyList();
    void extractBeforeLastDot_data();
    void extractBeforeLastDot();

    void FormattaStringa_data();
    void FormattaStringa();
    void TroncaStringa_data();
    void TroncaStringa();
    void removeSpecialCharacters_data();
    void removeSpecialCharacters();
    void extractStringBetween_data();
    void extractStringBetween();

    void setComboBoxItemEnabled();
    void noRosettaOnLinux();
    void processIdsOfOwnProgram();

    void minuteConversions_data();
    void minuteConversions();
    void fuzzyCompare_data();
    void fuzzyCompare();
    void fuzzyComparePoint_data();
    void fuzzyComparePoint();
    void OrdinaVettoreDbl_data();
    void OrdinaVettoreDbl();
    void OrdinaVettoreDbl_nan();
    void OrdinaVettoreDbl_large_data();
    void OrdinaVettoreDbl_large();
};

// ---------------------------------------------------------------- messages

void TestUtility::alertMessage_data()
{
    QTest::addColumn<QString>("message");
    QTest::newRow("text") << QStringLiteral("File non trovato");
    // An empty message must still be delivered: the test expects one recorded message for this row
    // too.
    QTest::newRow("empty") << QString();
}

// The message goes to what the program installed, as a plain notice.
void TestUtility::alertMessage()
{
    QFETCH(QString, message);
    // Has to exist before the call, because the message is looked for in it afterwards.
    MessageRecord record;
    utility::alertMessage(message);
    QCOMPARE(record.messages.size(), 1);
    QCOMPARE(record.messages.at(0).text, message);
    QCOMPARE(record.messages.at(0).informative, QString());
    QCOMPARE(record.messages.at(0).kind, MessageHook::Kind::Notice);
    QVERIFY(record.questions.isEmpty());
    QCOMPARE(record.dialogs(), 0);
}

// The two rows expect opposite answers, so a function that ignored the reply and returned a
// constant would fail one of them. The second row also leaves the extra text empty.
void TestUtility::alertUndoRedo_data()
{
    QTest::addColumn<QString>("informative");
    QTest::addColumn<bool>("answer");
    QTest::newRow("yes") << QStringLiteral("Verranno cancellati 3 elementi") << true;
    QTest::newRow("no") << QString() << false;
}

void TestUtility::alertUndoRedo()
{
    QFETCH(QString, informative);
    QFETCH(bool, answer);
    // The record is given the reply in advance, and the function under test must return that same
    // value. The question counts as a question alone: the list of plain messages stays empty.
    MessageRecord record(answer);
    QCOMPARE(utility::alertUndoRedo(informative), answer);
    QCOMPARE(record.questions.size(), 1);
    QCOMPARE(record.questions.at(0).text, QString::fromUtf8("L'operazione non è annullabile. Proseguo?"));
    QCOMPARE(record.questions.at(0).informative, informative);
    QVERIFY(record.messages.isEmpty());
    QCOMPARE(record.dialogs(), 0);
}

// With nothing installed (no window) no dialog opens: the message reaches
// the log and the question its safe answer, at once.
void TestUtility::messagesWithoutHook()
{
    // The setters return the function that was installed before. Both are kept and put back at the
    // end, so that later tests find the hooks as they were.
    const MessageHook::Show show = MessageHook::setShow(nullptr);
    const MessageHook::Ask ask = MessageHook::setAsk(nullptr);
    {
        // Stands by with Yes, the opposite of the expected result. A false from alertUndoRedo
        // therefore cannot be the answer of a dialog, and seen() confirms that none came up.
        ModalAnswer box(QMessageBox::Yes);
        // The expected warning must be announced before the call that writes it. Qt Test also
        // fails the test if the announced message does not arrive, so this line is a check and not
        // just a filter.
        QTest::ignoreMessage(QtWarningMsg, "File non trovato");
        utility::alertMessage(QStringLiteral("File non trovato"));
        // One warning has to carry the question, then the extra text, then the answer, and end in
        // "no". A pattern is used so that the wording between these parts stays free.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("non è annullabile.*3 elementi.*no$")));
        QVERIFY(!utility::alertUndoRedo(QStringLiteral("3 elementi")));
        QVERIFY(!box.seen());
    }
    MessageHook::setShow(show);
    MessageHook::setAsk(ask);
}

// ---------------------------------------------------------- files, folders

void TestUtility::fileAndFolderTests()
{
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString file = tmp.filePath("pianta.vlt");
    // Opening for writing creates the file and closing it leaves it with zero bytes, so an empty
    // file must count as existing.
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const QString missing = tmp.filePath("manca.vlt");

    QVERIFY(utility::fileExists(file));
    // The two functions exclude each other: a folder is not a file, and below a file is not a
    // folder. A missing path and a null string are neither.
    QVERIFY(!utility::fileExists(tmp.path()));
    QVERIFY(!utility::fileExists(missing));
    QVERIFY(!utility::fileExists(QString()));

    QVERIFY(utility::directoryExists(tmp.path()));
    QVERIFY(!utility::directoryExists(file));
    QVERIFY(!utility::directoryExists(missing));
    QVERIFY(!utility::directoryExists(QString()));
}

// The result is the reference resolved against the model's folder. With the model T/modello.obj,
// "tex/legno.jpg" becomes T/tex/legno.jpg, subfolder included, while an absolute path comes back
// unchanged. Neither model nor images are created here, so the answer must come from the paths
// alone and not from what is on disk.
void TestUtility::createNewFilePath()
{
    QTemporaryDir tmp;
    const QString model = tmp.filePath("modello.obj");
    QCOMPARE(utility::createNewFilePath(model, "legno.jpg"), tmp.path() + "/legno.jpg");
    QCOMPARE(utility::createNewFilePath(model, "tex/legno.jpg"), tmp.path() + "/tex/legno.jpg");
    QCOMPARE(utility::createNewFilePath(model, "/altrove/legno.jpg"), QString("/altrove/legno.jpg"));
    // A relative reference is taken from the current folder.
    QCOMPARE(utility::createNewFilePath("modello.obj", "legno.jpg"), QDir::current().filePath("legno.jpg"));
}

// Despite its name the function must give the installed data folder, which lies beside the
// program's own folder: a program in /opt/v/bin gets /opt/v/share/veltocad. The strings are
// compared literally, so the ".." has to be resolved by cleanPath first.
void TestUtility::resourceFolder()
{
    const QString folder = utility::getResoucesFolderMac();
    QCOMPARE(folder, InstallPaths::dataDir());
    QCOMPARE(folder, QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/veltocad"));
}

void TestUtility::addPreferredUrl_sameFolder()
{
    QList<QUrl> list = nineFixedPlaces("/x");
    utility::addPreferredUrl(list, "/progetti/a.vlt");
    // Taken after the first file, when /progetti is already in the list. Comparing whole lists
    // shows that a known folder is neither added again nor moved to the front of the recent ones.
    const QList<QUrl> before = list;
    utility::addPreferredUrl(list, "/progetti/b.vlt");
    QCOMPARE(list, before);
    // A fixed place is recognised too.
    utility::addPreferredUrl(list, "/x/fixed2/c.vlt");
    QCOMPARE(list, before);
}

// New folders go in at index 8, behind the first eight fixed places, and the list is held at 13
// entries by dropping the last one. After four files it reads fixed0 to fixed7, r4, r3, r2, r1,
// fixed8. The fifth makes it 14 long for a moment in this reckoning, so fixed8 goes; the sixth
// pushes out r1 in the same way.
void TestUtility::addPreferredUrl_fillsAndTrims()
{
    const QList<QUrl> fixed = nineFixedPlaces("/x");
    QList<QUrl> list = fixed;
    // The expected entry is the folder, not the document: /recenti/r1/doc.vlt is listed as
    // /recenti/r1.
    auto folder = [](int i) { return QUrl::fromLocalFile("/recenti/r" + QString::number(i)); };
    for (int i = 1; i <= 4; ++i) {
        utility::addPreferredUrl(list, "/recenti/r" + QString::number(i) + "/doc.vlt");
        QCOMPARE(list.size(), 9 + i);
        QCOMPARE(list.at(8), folder(i));
        QCOMPARE(list.last(), fixed.last());
    }
    // The fifth recent folder drops the ninth fixed place.
    utility::addPreferredUrl(list, "/recenti/r5/doc.vlt");
    QCOMPARE(list.size(), 13);
    QVERIFY(!list.contains(fixed.last()));
    QCOMPARE(list.mid(0, 8), fixed.mid(0, 8));
    QCOMPARE(list.mid(8), (QList<QUrl>{folder(5), folder(4), folder(3), folder(2), folder(1)}));
    // From then on the oldest recent folder goes.
    utility::addPreferredUrl(list, "/recenti/r6/doc.vlt");
    QCOMPARE(list.size(), 13);
    QCOMPARE(list.mid(0, 8), fixed.mid(0, 8));
    QCOMPARE(list.mid(8), (QList<QUrl>{folder(6), folder(5), folder(4), folder(3), folder(2)}));
}

// With fewer than eight entries there is no index 8 to insert at, so a folder is appended instead.
// The order is then oldest first, unlike in a list that starts with nine places.
void TestUtility::addPreferredUrl_emptyList()
{
    QList<QUrl> list;
    utility::addPreferredUrl(list, "/progetti/a.vlt");
    QCOMPARE(list, QList<QUrl>{QUrl::fromLocalFile("/progetti")});
    utility::addPreferredUrl(list, "/altri/b.vlt");
    QCOMPARE(list, (QList<QUrl>{QUrl::fromLocalFile("/progetti"), QUrl::fromLocalFile("/altri")}));
}

void TestUtility::extractBeforeLastDot_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one dot") << "pianta.vlt"
                             << "pianta";
    QTest::newRow("two dots") << "/a/pianta.bak.vlt"
                              << "/a/pianta.bak";
    QTest::newRow("no dot") << "pianta"
                            << "pianta";
    // The sole dot is at index 0 and nothing precedes it, so the result is empty. A text without a
    // dot is different: it comes back whole.
    QTest::newRow("leading dot") << ".vlt"
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtility::extractBeforeLastDot()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(utility::extractBeforeLastDot(path), expected);
}

// -------------------------------------------------------------------- text

void TestUtility::FormattaStringa_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("left");
    QTest::addColumn<QString>("expected");
    QTest::newRow("left pads") << 5 << "ab" << true << "ab   ";
    // Flush left cuts the end and keeps "ab"; flush right, two rows below, cuts the start and
    // keeps "cd". The side that is padded is also the side that is cut.
    QTest::newRow("left cuts end") << 2 << "abcd" << true << "ab";
    QTest::newRow("right pads") << 5 << "ab" << false << "   ab";
    QTest::newRow("right cuts start") << 2 << "abcd" << false << "cd";
    QTest::newRow("exact") << 4 << "abcd" << true << "abcd";
    QTest::newRow("zero width") << 0 << "abcd" << true << "";
    // A width below zero acts like zero and empties the text.
    QTest::newRow("negative width") << -3 << "abcd" << false << "";
    // The padding has a limit: a width of 60 yields two letters and 46 spaces, 48 characters in
    // total. Both alignments stop at that length, so a caller cannot count on wider columns.
    QTest::newRow("wider than padding") << 60 << "ab" << true << QString("ab") + QString(46, ' ');
    QTest::newRow("wider than padding right") << 60 << "ab" << false << QString(46, ' ') + "ab";
}

void TestUtility::FormattaStringa()
{
    QFETCH(int, width);
    QFETCH(QString, text);
    QFETCH(bool, left);
    QFETCH(QString, expected);
    // The text is changed in place. QFETCH made a local copy, so the row of the table is not
    // touched.
    utility::FormattaStringa(width, text, left);
    QCOMPARE(text, expected);
}

// In these rows the result is max + 1 characters long. With max 4, "parete" keeps 3 letters and
// gets ". ", which makes 5; "muro" fits and gets one space; "ab" is filled with spaces up to 5.
// The point thus takes the place of the last permitted letter and marks a cut.
void TestUtility::TroncaStringa_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cut") << "parete" << 4 << "par. ";
    QTest::newRow("exact") << "muro" << 4 << "muro ";
    QTest::newRow("short") << "ab" << 4 << "ab   ";
    QTest::newRow("one more") << "abcde" << 4 << "abc. ";
    QTest::newRow("max 1") << "abc" << 1 << ". ";
    // With max 0 there is room for one character, so the space after the point is lost as well.
    QTest::newRow("max 0") << "abc" << 0 << ".";
    QTest::newRow("empty") << "" << 3 << "    ";
}

void TestUtility::TroncaStringa()
{
    QFETCH(QString, text);
    QFETCH(int, max);
    QFETCH(QString, expected);
    utility::TroncaStringa(text, max);
    QCOMPARE(text, expected);
}

// Letters and digits of whatever script stay and other characters turn into underscores, as does
// the space. The replacement goes by UTF-16 unit: the emoji is a surrogate pair and gives two
// underscores, while the letter U+1D400, also a pair, must be recognised as one letter and kept.
void TestUtility::removeSpecialCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mixed") << QString::fromUtf8("Muro 2/à") << QString::fromUtf8("Muro_2_à");
    QTest::newRow("underscore") << "a_b"
                                << "a_b";
    QTest::newRow("punctuation") << "a.b-c,d;"
                                 << "a_b_c_d_";
    QTest::newRow("non latin letters and digits") << QString::fromUtf8("Ωé٣") << QString::fromUtf8("Ωé٣");
    QTest::newRow("symbols above 127") << QString::fromUtf8("a€°b") << "a__b";
    QTest::newRow("letter outside the basic plane")
        << QString::fromUtf8("a\U0001D400b") << QString::fromUtf8("a\U0001D400b");
    QTest::newRow("emoji") << QString::fromUtf8("a\U0001F600") << "a__";
    QTest::newRow("empty") << ""
                           << "";
}

void TestUtility::removeSpecialCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const QString out = utility::removeSpecialCharacters(text);
    QCOMPARE(out, expected);
    // Characters are replaced and not taken out, so the length in UTF-16 units has to stay the
    // same.
    QCOMPARE(out.size(), text.size());
}

void TestUtility::extractStringBetween_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("start");
    QTest::addColumn<QChar>("end");
    QTest::addColumn<QString>("expected");
    QTest::newRow("brackets") << "Muro [interno] (x)" << QChar('[') << QChar(']') << "interno";
    QTest::newRow("first pair") << "a(b)c(d)" << QChar('(') << QChar(')') << "b";
    // The end is looked for after the start: in ")a(b)" the start is at index 2, the bracket at
    // index 0 is passed over and the end is found at index 4.
    QTest::newRow("end before start ignored") << ")a(b)" << QChar('(') << QChar(')') << "b";
    // Start and end are the same character, so the search for the end must begin one place further
    // on. In "x|ab|c" the bars are at 1 and 4, which leaves the two letters between them.
    QTest::newRow("same delimiter") << "x|ab|c" << QChar('|') << QChar('|') << "ab";
    // An empty result has several causes: nothing between the delimiters, no start or no end. A
    // caller cannot tell them apart.
    QTest::newRow("adjacent") << "a()" << QChar('(') << QChar(')') << "";
    QTest::newRow("no start") << "ab)" << QChar('(') << QChar(')') << "";
    QTest::newRow("no end") << "a(b" << QChar('(') << QChar(')') << "";
}

void TestUtility::extractStringBetween()
{
    QFETCH(QString, text);
    QFETCH(QChar, start);
    QFETCH(QChar, end);
    QFETCH(QString, expected);
    QCOMPARE(utility::extractStringBetween(text, start, end), expected);
}

// ------------------------------------------------------ platform, widgets

void TestUtility::setComboBoxItemEnabled()
{
    QComboBox combo;
    combo.addItems({"a", "b", "c"});
    // A combo box filled with addItems keeps its rows in a QStandardItemModel, whose items can be
    // enabled one by one. The checks read the state from there.
    auto* model = qobject_cast<QStandardItemModel*>(combo.model());
    QVERIFY(model);

    utility::setComboBoxItemEnabled(&combo, 1, false);
    QVERIFY(!model->item(1)->isEnabled());
    QVERIFY(model->item(0)->isEnabled());
    // The same state read through the model's flags, which is what views and the combo box itself
    // go by.
    QVERIFY(!(model->flags(model->index(1, 0)) & Qt::ItemIsEnabled));
    utility::setComboBoxItemEnabled(&combo, 1, true);
    QVERIFY(model->item(1)->isEnabled());

    // Rows that do not exist, a foreign model and no combo box change nothing.
    utility::setComboBoxItemEnabled(&combo, 3, false);
    utility::setComboBoxItemEnabled(&combo, -1, false);
    for (int r = 0; r < 3; ++r)
        QVERIFY(model->item(r)->isEnabled());
    QComboBox other;
    // A string list model has no items to switch, so the call must leave it alone and row 0 stays
    // enabled.
    QStringListModel listModel({"x", "y"});
    other.setModel(&listModel);
    utility::setComboBoxItemEnabled(&other, 0, false);
    QVERIFY(listModel.flags(listModel.index(0)) & Qt::ItemIsEnabled);
    // Returning without a crash is the whole check here.
    utility::setComboBoxItemEnabled(nullptr, 0, false);
}

void TestUtility::noRosettaOnLinux()
{
    QVERIFY(!utility::isRunningWithRosetta());
}

void TestUtility::processIdsOfOwnProgram()
{
    // The name is searched as bytes, and this variable keeps them alive while constData is in use.
    const QByteArray self = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit();
    // The list is an output and must be replaced, not extended. A leftover "stale" would spoil the
    // count and fail the conversion to a number below.
    QStringList ids{"stale"};
    const unsigned n = utility::getProcessIdsByProcessName(self.constData(), ids);
    QCOMPARE(n, unsigned(ids.size()));
    // Asks whether the own id is among the results, not whether it is the sole one, since the same
    // program may be running more than once.
    QVERIFY(ids.contains(QString::number(QCoreApplication::applicationPid())));
    for (const QString& id : ids) {
        bool ok = false;
        QVERIFY(id.toLongLong(&ok) > 0);
        QVERIFY(ok);
    }

    ids = QStringList{"stale"};
    QCOMPARE(utility::getProcessIdsByProcessName("nessun-processo-ha-questo-nome", ids), 0u);
    QVERIFY(ids.isEmpty());
    ids = QStringList{"stale"};
    QCOMPARE(utility::getProcessIdsByProcessName(nullptr, ids), 0u);
    QVERIFY(ids.isEmpty());
}

// ----------------------------------------------------------------- numbers

void TestUtility::minuteConversions_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("ms");
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("autosave") << 10 << 600000;
    QTest::newRow("negative") << -2 << -120000;
    // One minute is 60000 ms, so 35791 minutes make 2147460000, still within INT_MAX (2147483647).
    // One minute more would be 2147520000, which no int can hold, so the result stays at the limit
    // instead of wrapping to a negative time.
    QTest::newRow("largest exact") << 35791 << 2147460000;
    QTest::newRow("saturates") << 35792 << INT_MAX;
    QTest::newRow("saturates below") << -35792 << INT_MIN;
}

void TestUtility::minuteConversions()
{
    QFETCH(int, minutes);
    QFETCH(int, ms);
    QCOMPARE(utility::minutiToMillisecondi(minutes), ms);
    // A saturated value has lost its minutes: INT_MAX / 60000 gives 35791, not the 35792 that went
    // in. Those rows are left out of the way back.
    if (ms != INT_MAX && ms != INT_MIN)
        QCOMPARE(utility::millisecondiToMinuti(ms), minutes);
    // Truncation toward zero.
    QCOMPARE(utility::millisecondiToMinuti(119999), 1);
    // Rounding down would give -2 here, so this line separates it from truncation.
    QCOMPARE(utility::millisecondiToMinuti(-119999), -1);
    QCOMPARE(utility::millisecondiToMinuti(59999), 0);
}

void TestUtility::fuzzyCompare_data()
{
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("precision");
    QTest::addColumn<bool>("expected");
    // The difference must be smaller than the precision, not equal to it. One side is zero so that
    // the subtraction gives exactly 1e-6, with no rounding to blur the bound.
    QTest::newRow("bound is strict") << 0.0 << 1e-6 << 1e-6 << false;
    QTest::newRow("inside") << 0.0 << 0.9e-6 << 1e-6 << true;
    QTest::newRow("symmetric") << 0.9e-6 << 0.0 << 1e-6 << true;
    QTest::newRow("equal") << 5.0 << 5.0 << 1e-6 << true;
    QTest::newRow("custom precision") << 1.0 << 1.04 << 0.05 << true;
    QTest::newRow("custom precision out") << 1.0 << 1.06 << 0.05 << false;
    // Comparisons with NaN are false, so "difference < precision" says no. A test written the
    // other way round, as "not beyond the precision", would say yes.
    QTest::newRow("nan") << qQNaN() << 0.0 << 1e-6 << false;
}

void TestUtility::fuzzyCompare()
{
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, precision);
    QFETCH(bool, expected);
    QCOMPARE(utility::myFuzzyCompare(a, b, precision), expected);
    // Rows at 1e-6 are run again without the third argument, which pins the default precision to
    // that value.
    if (precision == 1e-6)
        QCOMPARE(utility::myFuzzyCompare(a, b), expected);
}

void TestUtility::fuzzyComparePoint_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::addColumn<bool>("expected");
    QTest::newRow("same") << QPointF(1, 2) << QPointF(1, 2) << true;
    // Both coordinates are off by 0.9e-6, so the points are about 1.27e-6 apart. They still count
    // as equal because x and y are compared separately, not by distance.
    QTest::newRow("close") << QPointF(1, 2) << QPointF(1 + 0.9e-6, 2 - 0.9e-6) << true;
    QTest::newRow("x off") << QPointF(0, 0) << QPointF(1e-6, 0) << false;
    QTest::newRow("y off") << QPointF(0, 0) << QPointF(0, -2e-6) << false;
}

void TestUtility::fuzzyComparePoint()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QFETCH(bool, expected);
    QCOMPARE(utility::myFuzziComparePointF(a, b), expected);
}

void TestUtility::OrdinaVettoreDbl_data()
{
    using V = QVector<double>;
    QTest::addColumn<V>("values");
    QTest::addColumn<int>("count");
    QTest::addColumn<V>("expected");
    QTest::newRow("whole") << V{3, 1, 2, 5, 4} << 5 << V{1, 2, 3, 4, 5};
    QTest::newRow("count 1") << V{3, 1, 2} << 1 << V{3, 1, 2};
    // Just the first three values are sorted, 5, 4, 3 into 3, 4, 5, and the remaining 2, 1 keep
    // their places.
    QTest::newRow("prefix only") << V{5, 4, 3, 2, 1} << 3 << V{3, 4, 5, 2, 1};
    QTest::newRow("count 0") << V{2, 1} << 0 << V{2, 1};
    QTest::newRow("negative count") << V{2, 1} << -4 << V{2, 1};
    // A count larger than the vector is cut to its size, so these three values are sorted and
    // nothing past the end is read.
    QTest::newRow("count beyond size") << V{2, 3, 1} << 10 << V{1, 2, 3};
    QTest::newRow("empty beyond size") << V{} << 3 << V{};
    QTest::newRow("duplicates") << V{2, 1, 2, 1, 2, 0} << 6 << V{0, 1, 1, 2, 2, 2};
    QTest::newRow("all equal") << V{7, 7, 7, 7} << 4 << V{7, 7, 7, 7};
    QTest::newRow("negatives") << V{-1.5, 3, -7, 0} << 4 << V{-7, -1.5, 0, 3};
    QTest::newRow("two") << V{2, 1} << 2 << V{1, 2};
}

void TestUtility::OrdinaVettoreDbl()
{
    using V = QVector<double>;
    QFETCH(V, values);
    QFETCH(int, count);
    QFETCH(V, expected);
    utility::OrdinaVettoreDbl(values, count);
    QCOMPARE(values, expected);
}

void TestUtility::OrdinaVettoreDbl_nan()
{
    // Not a number compares false both ways: the sort must still stop
    // inside the range and keep every value.
    QVector<double> v{3, qQNaN(), 1, qQNaN(), 2, qQNaN()};
    utility::OrdinaVettoreDbl(v, v.size());
    QCOMPARE(v.size(), 6);
    // NaN does not equal itself, so the vectors cannot be compared directly. The NaNs are counted
    // and the other values checked apart from them.
    QCOMPARE(int(std::count_if(v.begin(), v.end(), [](double x) { return qIsNaN(x); })), 3);
    // No order is promised when NaNs are mixed in. The remaining numbers are therefore sorted here
    // before the comparison, which proves that 1, 2 and 3 survived but not where they stood.
    QVector<double> rest;
    for (double x : v)
        if (!qIsNaN(x))
            rest << x;
    std::sort(rest.begin(), rest.end());
    QCOMPARE(rest, (QVector<double>{1, 2, 3}));
}

// Presorted, reversed, repetitive and peaked inputs are the known hard cases for a quicksort. With
// 200000 values a quadratic run would need about 2 * 10^10 comparisons, so a bad choice of pivot
// shows as a stalled test.
void TestUtility::OrdinaVettoreDbl_large_data()
{
    QTest::addColumn<QString>("shape");
    QTest::newRow("random") << "random";
    QTest::newRow("ascending") << "ascending";
    QTest::newRow("descending") << "descending";
    QTest::newRow("few values") << "few";
    QTest::newRow("organ pipe") << "pipe";
}

void TestUtility::OrdinaVettoreDbl_large()
{
    QFETCH(QString, shape);
    const int n = 200000;
    QVector<double> v(n);
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    QRandomGenerator rng(42);
    for (int i = 0; i < n; ++i) {
        // "random" spans -500000 up to 500000. "few" draws 0, 1 or 2, which means tens of
        // thousands of equal values. The last branch climbs from 0 to 99999, reaches 100000 in the
        // middle and falls back to 1.
        if (shape == "random")
            v[i] = rng.generateDouble() * 1e6 - 5e5;
        else if (shape == "ascending")
            v[i] = i;
        else if (shape == "descending")
            v[i] = n - i;
        else if (shape == "few")
            v[i] = rng.bounded(3);
        else
            v[i] = i < n / 2 ? i : n - i;
    }
    // Copied before the sort, because v is sorted in place.
    QVector<double> expected = v;
    std::sort(expected.begin(), expected.end());
    utility::OrdinaVettoreDbl(v, n);
    QCOMPARE(v, expected);
}

// Supplies main with an application object, which the combo boxes and the own process path need.
// The moc output is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestUtility)
#include "tst_utility.moc"
