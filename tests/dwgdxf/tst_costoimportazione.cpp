// What an import will cost: each kind of thing it makes imported and painted
// in a fresh process, whose peak the estimate must cover without
// overshooting it more than threefold; what the estimate is compared with
// and how it reads; what is counted: the entities made, by kind, nested
// references exploded and not counted as entities.
#include <QtTest>

#include <QImage>
#include <QPainter>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>

#include "core/messagehook.h"
#include "document/documento.h"
#include "dwgdxf/contablocchi.h"
#include "dwgdxf/costoimportazione.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "dxfblocchi.h"
#include "elements/ctipolucrec.h"
#include "piantedxf.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

using C = CostoImportazione;

// A 64-bit constant, so that products such as 4000 * kMega, past what 32 bits hold, are worked out
// in 64 bits.
constexpr qint64 kMega = 1024 * 1024;

// count entities of one kind on a grid, at the top or in inserts of one
// block of per of them; the text of a DXF.
QByteArray griglia(const QByteArray& kind, int count, int per = 0)
{
    DxfBlocchi d("AC1015");
    // Draws the i-th entity into a cell ten units wide at x, y. The last branch takes what the
    // others did not name, so "archi" reaches it without being compared.
    const auto una = [&d, &kind](double x, double y, int i) {
        if (kind == "linee")
            d.linea(x, y, x + 8, y + 3);
        else if (kind == "polilinee6")
            d.polilinea(x + 4, y + 4, 3, 6);
        else if (kind == "polilinee60")
            d.polilinea(x + 4, y + 4, 3, 60);
        else if (kind == "testi")
            d.testo(x, y, 2, "Stanza " + QByteArray::number(i));
        else if (kind == "cerchi")
            d.cerchio(x + 4, y + 4, 3);
        else
            d.arco(x + 4, y + 4, 3, 10, 100);
    };
    // At the top the entities fill rows of 200, ten units apart: number 200 starts the second row
    // at x 0, y 10.
    if (per == 0) {
        for (int i = 0; i < count; ++i)
            una((i % 200) * 10, (i / 200) * 10, i);
        return d.dxf();
    }
    d.blocco("B");
    for (int k = 0; k < per; ++k)
        una(k * 10, 0, k);
    d.fineBlocco();
    // The division drops a remainder, so count has to be a multiple of per for the drawing to hold
    // count entities: 20000 lines by 20 are 1000 inserts. The block is about 10 * per wide and the
    // inserts stand 100 * per apart, so they do not overlap.
    for (int i = 0; i < count / per; ++i)
        d.insert("B", (i % 100) * 100 * per, (i / 100) * 100);
    return d.dxf();
}

// Builds the drawing a row's name describes: the kind, how many, and how many to a block. The test
// and the process it starts both come through here with the same name, so they work on the same
// drawing.
QByteArray disegno(const QString& name)
{
    const QStringList words = name.split(QLatin1Char(' '));
    if (words.at(0) == QLatin1String("pianta"))
        return PianteDxf::pianta(words.at(1).toInt(), 100000);
    if (words.at(0) == QLatin1String("arredi"))
        return PianteDxf::arredi(words.at(1).toInt(), words.at(2).toInt(), 100000);
    // A missing third word reads as an empty string, hence as 0, which griglia() takes as "at the
    // top": "linee 20000" has no block, "linee 20000 20" has one of twenty lines.
    return griglia(words.at(0).toLatin1(), words.at(1).toInt(), words.value(2).toInt());
}

// Reads one field of the process's status, in bytes. The key carries its colon: after "VmRSS:" a
// line holding "1234 kB" gives 1234, times 1024. Where there is no such file or field the answer
// is -1, which picco() passes on as not measurable.
qint64 stato(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).simplified().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

// In the fresh process: the drawing read, then the peak of its import and
// first paint above what the process held before; -1 when the peak cannot
// be measured from there.
qint64 picco(const QString& name)
{
    ExHostAppServices services;
    OdDbDatabasePtr db = services.readBuffer(disegno(name));
    if (!db)
        return -1;
    // Floor, document and converters are set up before the measure starts, so that their memory
    // belongs to what the process held before and not to the import.
    FloorFixture fixture;
    CTipoLucRec* floor = fixture.begin();
    Documento* doc = fixture.document();
    ExProtocolExtension converters;
    converters.initialize();
    // What the read freed is given back, and the peak starts from here.
    malloc_trim(0);
    // On Linux, writing 5 here brings the peak, VmHWM, down to what is resident now. Without it
    // the peak of reading the drawing would still stand and could hide that of the import.
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1)
        return -1;
    // The byte written may wait in the file's buffer until it is closed, so closing comes before
    // the first figure is taken.
    reset.close();
    const qint64 before = stato("VmRSS:");
    {
        DbDumper dumper(doc->scene(), floor, nullptr, QStringLiteral("costo.dxf"), 1,
                        OdDbBlockTable::modelSpaceName(), false, false, false);
        dumper.dump(db.get(), 0);
    }
    // The image itself, 512 by 512 at four bytes a pixel, is 1 MB of the measured peak, little
    // beside the tens of megabytes of a row.
    QImage image(512, 512, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        // The source is the rectangle of all the floor's children, so the whole drawing is
        // painted, however large, and no element is spared its first paint by lying outside the
        // view.
        doc->scene()->render(&painter, QRectF(image.rect()),
                             floor->mapRectToScene(floor->childrenBoundingRect()));
    }
    // The high-water mark and not what is resident now: memory the import took and gave back on
    // its way counts too.
    const qint64 peak = stato("VmHWM:");
    return before < 0 || peak < 0 ? -1 : peak - before;
}

} // namespace

class TestCostoImportazione : public QObject
{
    Q_OBJECT

private slots:
    void estimateCoversThePeak_data();
    void estimateCoversThePeak();
    void whatEachThingCounts_data();
    void whatEachThingCounts();
    void nestedReferencesAreNotEntities();
    void budgetDecides_data();
    void budgetDecides();
    void amountAsTheUserReadsIt_data();
    void amountAsTheUserReadsIt();
    void pastTheFreeMemoryTheUserDecides_data();
    void pastTheFreeMemoryTheUserDecides();
};

void TestCostoImportazione::estimateCoversThePeak_data()
{
    // Each some tens of megabytes, so that what a process takes once
    // weighs little.
    QTest::addColumn<QString>("name");
    // The text is both the row's label and the drawing's description, handed on to disegno() here
    // and in the child process. The rows with a third number put the same kinds into inserts,
    // where the estimate weighs them differently.
    for (const char* row :
         {"linee 20000", "polilinee6 8000", "polilinee60 3000", "testi 4000", "cerchi 6000", "archi 3000",
          "linee 20000 20", "testi 4000 10", "cerchi 20000 10", "archi 10000 10", "polilinee60 5000 5",
          "arredi 10000 5", "arredi 1000 50", "pianta 20000"})
        QTest::newRow(row) << QString::fromLatin1(row);
}

void TestCostoImportazione::estimateCoversThePeak()
{
    QFETCH(QString, name);
    ExHostAppServices services;
    OdDbDatabasePtr db = services.readBuffer(disegno(name));
    QVERIFY(db);
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    // The estimate comes from counting the drawing alone: nothing is imported in this process, and
    // the real import happens in the child.
    const qint64 estimate = C::byte(ContaBlocchi().conta(model->entities()));
    QProcess child;
    // The child's error output goes straight to this process's own, so its standard output, read
    // below as one number, has no warnings mixed into it.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--picco"), name});
    // Four minutes, well past the default wait of thirty seconds, since the child reads, imports
    // and paints the whole drawing.
    QVERIFY(child.waitForFinished(240000));
    QCOMPARE(child.exitCode(), 0);
    bool ok = false;
    const qint64 measured = child.readAllStandardOutput().trimmed().toLongLong(&ok);
    QVERIFY(ok);
    // A negative figure is picco() saying that it could not measure, so the row is skipped rather
    // than compared.
    if (measured < 0)
        QSKIP("the process's peak cannot be measured here");
    // Below 10 MB the fixed costs of a process would weigh too much for the ratio checked next to
    // mean anything.
    QVERIFY2(measured > 10 * kMega, qPrintable(QString::number(measured)));
    // Both sides are bounded: with 40 MB measured, an estimate from 40 to 120 MB passes. Too low
    // would let in an import that does not fit, too high would turn away one that does.
    QVERIFY2(
        estimate >= measured && estimate <= 3 * measured,
        qPrintable(
            QStringLiteral("estimate %1 MB, measured %2 MB").arg(estimate / kMega).arg(measured / kMega)));
}

void TestCostoImportazione::whatEachThingCounts_data()
{
    QTest::addColumn<QByteArray>("dxf");
    QTest::addColumn<QList<int>>("counts");
    const auto top = [](const std::function<void(DxfBlocchi&)>& add) {
        DxfBlocchi d("AC1015");
        add(d);
        return d.dxf();
    };
    // The block is inserted twice, so what it holds is expected doubled: two lines give 4 parts
    // and 8 vertices, beside the 2 references.
    const auto inBlock = [](const std::function<void(DxfBlocchi&)>& add) {
        DxfBlocchi d("AC1015");
        d.blocco("B");
        add(d);
        d.fineBlocco();
        d.insert("B").insert("B", 100);
        return d.dxf();
    };
    // Testo, CurvaInCima, EntitaInCima, VerticeInCima, ArcoParte, Parte,
    // VerticeParte, Riferimento.
    QTest::newRow("line") << top([](DxfBlocchi& d) { d.linea(0, 0, 1, 1); })
                          << QList<int>{0, 0, 1, 2, 0, 0, 0, 0};
    // The vertices are counted apart from the entity, so a polyline of seven costs more than a
    // line of two while both are one entity.
    QTest::newRow("polyline") << top([](DxfBlocchi& d) { d.polilinea(0, 0, 1, 7); })
                              << QList<int>{0, 0, 1, 7, 0, 0, 0, 0};
    QTest::newRow("text") << top([](DxfBlocchi& d) { d.testo(0, 0, 1, "x"); })
                          << QList<int>{1, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("circle") << top([](DxfBlocchi& d) { d.cerchio(0, 0, 1); })
                            << QList<int>{0, 0, 1, 0, 0, 0, 0, 0};
    QTest::newRow("arc") << top([](DxfBlocchi& d) { d.arco(0, 0, 1, 0, 90); })
                         << QList<int>{0, 1, 0, 0, 0, 0, 0, 0};
    QTest::newRow("lines in a block") << inBlock([](DxfBlocchi& d) { d.linea(0, 0, 1, 1).linea(1, 1, 2, 2); })
                                      << QList<int>{0, 0, 0, 0, 0, 4, 8, 2};
    // Inside a block the arc still has a count of its own, apart from the circle, which is a part
    // without vertices.
    QTest::newRow("circle and arc in a block")
        << inBlock([](DxfBlocchi& d) { d.cerchio(0, 0, 1).arco(0, 0, 1, 0, 90); })
        << QList<int>{0, 0, 0, 0, 2, 2, 0, 2};
    QTest::newRow("text in a block") << inBlock([](DxfBlocchi& d) { d.testo(0, 0, 1, "x"); })
                                     << QList<int>{2, 0, 0, 0, 0, 0, 0, 2};
    // A multiple insert: a reference per cell, each exploding the block.
    DxfBlocchi cells("AC1015");
    cells.blocco("C").linea(0, 0, 1, 1).fineBlocco();
    // Six cells of one line each give 6 parts and 12 vertices. The references come to more than
    // the six cells, as the insert of B is counted as well.
    cells.blocco("B").minsert("C", 0, 0, 3, 2, 10, 10).fineBlocco();
    cells.insert("B");
    QTest::newRow("cells") << cells.dxf() << QList<int>{0, 0, 0, 0, 0, 6, 12, 8};
    // At the top a multiple insert makes nothing; a block inside itself
    // adds nothing more.
    DxfBlocchi itself("AC1015");
    itself.blocco("C").linea(0, 0, 1, 1).fineBlocco();
    // A holds a line and an insert of itself. The expected counts are one line, two vertices and
    // one reference: the inner insert is not counted even as a reference, and following it would
    // have no end.
    itself.blocco("A").linea(0, 0, 1, 1).insert("A").fineBlocco();
    itself.minsert("C", 0, 0, 3, 2, 10, 10).insert("A");
    QTest::newRow("itself") << itself.dxf() << QList<int>{0, 0, 0, 0, 0, 1, 2, 1};
}

void TestCostoImportazione::whatEachThingCounts()
{
    QFETCH(QByteArray, dxf);
    QFETCH(QList<int>, counts);
    ExHostAppServices services;
    OdDbDatabasePtr db = services.readBuffer(dxf);
    QVERIFY(db);
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    // The whole list is compared, in the order of the kinds, so a thing counted under the wrong
    // kind fails even when the total is right.
    const C::Conteggio c = ContaBlocchi().conta(model->entities());
    QList<int> got;
    for (qint64 n : c.n)
        got.append(int(n));
    QCOMPARE(got, counts);
}

void TestCostoImportazione::nestedReferencesAreNotEntities()
{
    // 100,000 lines in five levels of ten inserts each: the entities made
    // are the lines, and the layout's own line.
    ExHostAppServices services;
    OdDbDatabasePtr db = services.readBuffer(PianteDxf::moltiplicato(5, 10));
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    const C::Conteggio c = ContaBlocchi().conta(model->entities());
    QCOMPARE(c.elementi(), qint64(100001));
    QCOMPARE(c.parti(), qint64(100000));
    // One reference at the top, then ten times as many at each level down: 1 + 10 + 100 + 1000 +
    // 10000. They have a count of their own and stay out of elementi().
    QCOMPARE(c.n[C::Riferimento], qint64(11111));
    // Twelve levels: counted at once, not walked.
    db = services.readBuffer(PianteDxf::moltiplicato(12, 10));
    model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    // Ten to the twelfth lines and the layout's own: past 32 bits, and far too many to visit one
    // by one in a test.
    QCOMPARE(ContaBlocchi().conta(model->entities()).elementi(), qint64(1000000000001));
    // Past what a count holds it stops there.
    db = services.readBuffer(PianteDxf::moltiplicato(25, 10));
    model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    const C::Conteggio huge = ContaBlocchi().conta(model->entities());
    // Ten to the twenty-fifth would overflow 64 bits. The count stays at its largest value, and so
    // does the estimate in bytes: a wrapped one could come out small or negative and pass as
    // fitting.
    QCOMPARE(huge.parti(), C::Conteggio::massimo());
    QCOMPARE(C::byte(huge), C::Conteggio::massimo());
}

void TestCostoImportazione::budgetDecides_data()
{
    QTest::addColumn<qint64>("estimate");
    QTest::addColumn<int>("esito");
    // First what is free, then the most there is. The rows sit on both sides of each limit, and a
    // limit itself still belongs to the milder outcome.
    const MemoriaMacchina::Misura m{1000 * kMega, 4000 * kMega};
    QTest::newRow("well within") << 10 * kMega << int(C::Esito::Importa);
    QTest::newRow("all that is free") << m.libera << int(C::Esito::Importa);
    QTest::newRow("a byte more") << m.libera + 1 << int(C::Esito::Chiedi);
    QTest::newRow("all there is") << m.massima << int(C::Esito::Chiedi);
    QTest::newRow("more than there is") << m.massima + 1 << int(C::Esito::Rifiuta);
}

void TestCostoImportazione::budgetDecides()
{
    QFETCH(qint64, estimate);
    QFETCH(int, esito);
    // The measure repeats the one of the data rows, which are written in terms of it: the two
    // change together.
    QCOMPARE(int(C::esito(estimate, {1000 * kMega, 4000 * kMega})), esito);
}

void TestCostoImportazione::amountAsTheUserReadsIt_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    // Nothing still reads as one megabyte, so the user is not shown a zero.
    QTest::newRow("nothing") << qint64(0) << "1 MB";
    QTest::newRow("megabytes") << 850 * kMega << "850 MB";
    QTest::newRow("just under a gigabyte") << 1023 * kMega << "1023 MB";
    QTest::newRow("gigabytes, decimal comma") << qint64(3.2 * 1024 * kMega) << "3,2 GB";
    // The division and product by 1000 cancel out, leaving 1500 GB. Over 1024 that is 1.46 TB,
    // shown as 1,5.
    QTest::newRow("terabytes") << 1500 * 1024 * kMega / 1000 * 1000 << "1,5 TB";
    // 1,048,576 TB is 2 to the 60th bytes: the largest count still has a readable text, with dots
    // between the thousands.
    QTest::newRow("the most a count holds") << C::Conteggio::massimo() << "1.048.576,0 TB";
}

void TestCostoImportazione::amountAsTheUserReadsIt()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(C::quantita(bytes), text);
}

void TestCostoImportazione::pastTheFreeMemoryTheUserDecides_data()
{
    QTest::addColumn<qint64>("free");
    QTest::addColumn<qint64>("most");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QStringList>("messages");
    // 1000 lines at the top and a text: 1001 entities.
    C::Conteggio c;
    // The vertices raise the estimate in bytes but not the number of entities named in the
    // message.
    c.aggiungi(C::EntitaInCima, 1000).aggiungi(C::VerticeInCima, 2000).aggiungi(C::Testo, 1);
    // The limits of the rows are taken from the estimate itself, so they still hold if the cost of
    // a kind changes.
    const qint64 b = C::byte(c);
    const QString question =
        QStringLiteral("Il disegno si espande in 1001 entità, che occuperebbero circa %1 di "
                       "memoria: questo computer ne ha libera circa %2.")
            .arg(C::quantita(b), C::quantita(b / 2));
    // The answers in the rows without a question are the opposite of the result, so a row fails if
    // the answer is heeded where nobody should be asked: here a no that must not stop the import,
    // in the last row a yes that must not start it.
    QTest::newRow("free") << b << b << false << true << QStringList() << QStringList();
    QTest::newRow("asked, yes") << b / 2 << b << true << true << QStringList{question} << QStringList();
    QTest::newRow("asked, no") << b / 2 << b << false << false << QStringList{question} << QStringList();
    QTest::newRow("cannot fit") << b / 2 << b - 1 << true << false << QStringList()
                                << QStringList{
                                       QStringLiteral("Il disegno si espande in 1001 entità, che "
                                                      "occuperebbero circa %1 di memoria, più di quanta "
                                                      "questo computer ne abbia (%2): il disegno non è "
                                                      "stato importato")
                                           .arg(C::quantita(b), C::quantita(b - 1))};
}

void TestCostoImportazione::pastTheFreeMemoryTheUserDecides()
{
    QFETCH(qint64, free);
    QFETCH(qint64, most);
    QFETCH(bool, answer);
    QFETCH(bool, goesOn);
    QFETCH(QStringList, questions);
    QFETCH(QStringList, messages);
    C::Conteggio c;
    // The same count as in the data function, whose limits and texts were worked out from it.
    c.aggiungi(C::EntitaInCima, 1000).aggiungi(C::VerticeInCima, 2000).aggiungi(C::Testo, 1);
    QStringList asked, told, informative;
    // Setting a handler hands back the one before it, kept to be put back below. This one notes
    // the question and gives the row's answer.
    const MessageHook::Ask ask = MessageHook::setAsk([&](const MessageHook::Message& m) {
        asked.append(m.text);
        informative.append(m.informative);
        return answer;
    });
    const MessageHook::Show show =
        MessageHook::setShow([&](const MessageHook::Message& m) { told.append(m.text); });
    const bool result = C::consenti(c, {free, most});
    // Put back before the first comparison: a failing QCOMPARE leaves the function at once, and
    // the handlers refer to variables that end with it.
    MessageHook::setAsk(ask);
    MessageHook::setShow(show);
    QCOMPARE(result, goesOn);
    QCOMPARE(asked, questions);
    // Said as a question, with its way out.
    if (!asked.isEmpty())
        QCOMPARE(informative, QStringList{QStringLiteral("Importarlo può rallentare il computer finché non è "
                                                         "finito. Lo importo comunque?")});
    QCOMPARE(told, messages);
}

// Written out by hand because the program has two roles: the test, and the fresh process that
// estimateCoversThePeak() starts from the same executable with --picco and a drawing's name.
int main(int argc, char** argv)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestEnvironment::nameApplication();
    if (argc == 3 && qstrcmp(argv[1], "--picco") == 0) {
        std::printf("%lld\n", static_cast<long long>(picco(QString::fromLatin1(argv[2]))));
        // _Exit() does not flush the standard streams, so without this the number could be lost on
        // its way through the pipe.
        std::fflush(stdout);
        // What was built goes with the process.
        std::_Exit(0);
    }
    TestCostoImportazione tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&tc, argc, argv);
}

#include "tst_costoimportazione.moc"
