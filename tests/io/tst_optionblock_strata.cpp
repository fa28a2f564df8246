/*
 * Writes strata and stratigraphies through a real document's binary stream and reads them back,
 * mostly into a second document, to pin the record layout and what reading does to the reader's
 * own lists. Materials, categories and sets are looked up in, or added to, the lists of the window
 * the object was built with, so source and target are separate documents wherever that matters.
 * Writer and reader must set the same stream version. Other cases pin the marker written when a
 * stratum has no material, the fill links and the refusal of an impossible count.
 */
#include <QtTest>

#include "document/documento.h"
#include "documentoprova.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "testenvironment.h"

namespace {

// Gives the bytes one stratum writes, in the stream version the readers below set too. The stratum
// is taken by non-const reference because writing changes it: listaFlag is brought in line with
// strutturale, as structuralFlagLivesInFlagListEntry0 checks.
QByteArray recordOf(CtipoStrato& s)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    s.serialize(out);
    return bytes;
}

// Makes a stratum bound to the given window with only name and thickness set; the stratigraphy
// list test puts it straight into listaStrati.
CtipoStrato* stratum(Documento* w, const QString& name, double thickness)
{
    auto* s = new CtipoStrato(w);
    s->nomeStrato = name;
    s->spessoreStrato = thickness;
    return s;
}

} // namespace

class TestOptionBlockStrata : public QObject
{
    Q_OBJECT

private slots:
    void stratumRoundTripsIntoAnotherWindow();
    void fillIndexAndKind_data();
    void fillIndexAndKind();
    void newCategoryIsAppendedOnce();
    void structuralFlagLivesInFlagListEntry0();
    void stratumWithoutMaterialReadsBackWithout();
    void noMaterialMarker_data();
    void noMaterialMarker();
    void stratigraphyListRoundTrip();
    void emptyStratigraphyWritesCountThenBrush();
    void damagedCountStops();
};

void TestOptionBlockStrata::stratumRoundTripsIntoAnotherWindow()
{
    DocumentoProva source;
    auto* material = new CTipoMateriale(source.oggetto());
    material->nomeMateriale = QStringLiteral("Laterizio prova");
    source.materiale.append(material);
    // The tested entries sit at index 1 behind "assente", so an index that fell back to 0 would
    // show up as the wrong name.
    source.listaCategorie = {QStringLiteral("assente"), QStringLiteral("murature")};
    source.listaInsieme = {QStringLiteral("assente"), QStringLiteral("piano terra")};
    CtipoStrato s(&source);
    s.nomeStrato = QStringLiteral("mattoni");
    s.materialeStrato = material;
    s.coloreStrato = QColor(200, 100, 50);
    s.spessoreStrato = 12.5;
    s.codiceStrato = QStringLiteral("A.01");
    s.computazione = kVolume;
    s.categoria = 1;
    s.insieme = 1;
    s.listaReali = {1.5};
    s.listaTesti = {QStringLiteral("nota")};
    const QByteArray bytes = recordOf(s);

    DocumentoProva target;
    // Counted before reading, since the test takes no view on how many materials a new document
    // starts with.
    const int materials = target.materiale.size();
    CtipoStrato read(&target);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Being at the end proves that reader and writer agree on the record's length; a field read
    // too short would shift whatever follows in a real document.
    QVERIFY(in.atEnd());
    QCOMPARE(read.nomeStrato, QStringLiteral("mattoni"));
    QCOMPARE(read.coloreStrato, QColor(200, 100, 50));
    QCOMPARE(read.spessoreStrato, 12.5);
    QCOMPARE(read.codiceStrato, QStringLiteral("A.01"));
    QCOMPARE(read.computazione, int(kVolume));
    // Category and set are compared by name through the target's lists, because the number may
    // differ from one document to the next.
    QCOMPARE(target.listaCategorie.value(read.categoria), QStringLiteral("murature"));
    QCOMPARE(target.listaInsieme.value(read.insieme), QStringLiteral("piano terra"));
    QCOMPARE(read.listaReali, QVector<double>{1.5});
    QCOMPARE(read.listaTesti, QVector<QString>{QStringLiteral("nota")});
    // The material is matched or appended in the reader's own list.
    QVERIFY(read.materialeStrato);
    QVERIFY(target.materiale.contains(read.materialeStrato));
    QCOMPARE(target.materiale.size(), materials + 1);
    QCOMPARE(read.materialeStrato->nomeMateriale, QStringLiteral("Laterizio prova"));

    // Read a second time, the material is found, not added again.
    CtipoStrato again(&target);
    // The same bytes go through a second stream, so that the target already holds the material
    // when the second stratum looks for it.
    QDataStream in2(bytes);
    in2.setVersion(_DataStream_);
    again.deserialize(in2);
    QCOMPARE(target.materiale.size(), materials + 1);
    QCOMPARE(again.materialeStrato, read.materialeStrato);
}

// Each row gives an index, a fill kind and the image entry the stratum must then point at. Of
// three entries, index 2 with kind image links entry 2, while -1, 7 and the kind 9 link nothing.
void TestOptionBlockStrata::fillIndexAndKind_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("linked"); // index into bitmapImage, -1 none
    QTest::newRow("third image fill") << 2 << int(image) << 2;
    QTest::newRow("no fill") << 0 << 0 << -1;
    QTest::newRow("index -1") << -1 << int(image) << -1;
    QTest::newRow("beyond the list") << 7 << int(image) << -1;
    QTest::newRow("unknown kind") << 1 << 9 << -1;
}

void TestOptionBlockStrata::fillIndexAndKind()
{
    QFETCH(int, index);
    QFETCH(int, kind);
    QFETCH(int, linked);
    DocumentoProva w;
    // Emptied first so that the list holds exactly the three entries appended here, whatever a new
    // document brings.
    w.bitmapImage.clear();
    for (int i = 0; i < 3; ++i)
        w.bitmapImage.append(new CTipoFillImage(w.oggetto()));
    CtipoStrato s(&w);
    s.setIndexFill(index, typefill(kind));
    // The index is kept as given even when it links nothing: with 7 and a list of three,
    // indiceFill stays 7 and the pointer is null.
    QCOMPARE(s.indiceFill, index);
    QCOMPARE(static_cast<CTipoFill*>(s.fillStrato), linked < 0 ? nullptr : w.bitmapImage[linked]);

    // Written and read back, the stratum names the same entry.
    CtipoStrato read(&w);
    // The stream keeps its own reference to the byte array, so the temporary from recordOf may go
    // out of scope at once.
    QDataStream in(recordOf(s));
    in.setVersion(_DataStream_);
    read.deserialize(in);
    QCOMPARE(read.fillStrato, s.fillStrato);
}

void TestOptionBlockStrata::newCategoryIsAppendedOnce()
{
    DocumentoProva source;
    source.listaCategorie = {QStringLiteral("assente"), QStringLiteral("nuova")};
    source.listaInsieme = {QStringLiteral("assente")};
    CtipoStrato a(&source);
    a.categoria = 1;
    // Two equal records back to back. The second reads correctly only if the first one stops
    // exactly at its own end.
    QByteArray bytes = recordOf(a) + recordOf(a);

    DocumentoProva target;
    target.listaCategorie = {QStringLiteral("assente")};
    target.listaInsieme = {QStringLiteral("assente")};
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    CtipoStrato first(&target), second(&target);
    first.deserialize(in);
    second.deserialize(in);
    // "nuova" is added by the first read and found by the second: the list grows from one entry to
    // two, and both strata get index 1.
    QCOMPARE(target.listaCategorie.size(), 2);
    QCOMPARE(first.categoria, short(1));
    QCOMPARE(second.categoria, short(1));
    QCOMPARE(target.listaInsieme.indexOf(QStringLiteral("assente")), second.insieme);
}

void TestOptionBlockStrata::structuralFlagLivesInFlagListEntry0()
{
    DocumentoProva w;
    CtipoStrato s(&w);
    s.strutturale = true;
    // Called for its effect on listaFlag, not for the bytes. Writing twice must replace entry 0,
    // not add an entry each time, so the list ends as one false.
    recordOf(s);
    s.strutturale = false;
    recordOf(s);
    QCOMPARE(s.listaFlag, QVector<bool>{false});
    // Entries 1 and 2 belong to other flags and must survive: {false, true, true} with strutturale
    // set becomes {true, true, true}.
    s.listaFlag = {false, true, true};
    s.strutturale = true;
    const QByteArray bytes = recordOf(s);
    QCOMPARE(s.listaFlag, (QVector<bool>{true, true, true}));

    CtipoStrato read(&w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    QVERIFY(read.strutturale);
    QCOMPARE(read.listaFlag.size(), 3);

    // The copying constructor carries the flag over as a member, but leaves the extra lists empty
    // in the copy.
    CtipoStrato copy(&read, &w);
    QVERIFY(copy.strutturale);
    QVERIFY(copy.listaFlag.isEmpty());
    QVERIFY(copy.listaReali.isEmpty());
}

void TestOptionBlockStrata::stratumWithoutMaterialReadsBackWithout()
{
    DocumentoProva w;
    const int materials = w.materiale.size();
    CtipoStrato s(&w);
    CtipoStrato read(&w);
    QDataStream in(recordOf(s));
    in.setVersion(_DataStream_);
    read.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(!read.materialeStrato);
    // The marker must not end up as a material in the reader's list either, so the count stays as
    // it was.
    QCOMPARE(w.materiale.size(), materials);
}

void TestOptionBlockStrata::noMaterialMarker_data()
{
    // Forms 0 to 2 write a stratum that must read back without a material; form 3 swaps in a red
    // record, which is a real material and must be added.
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("none");
    QTest::newRow("stratum without a material") << 0 << true;
    QTest::newRow("stratum without a material, older save form") << 1 << true;
    QTest::newRow("a fresh material the list does not hold") << 2 << true;
    QTest::newRow("named like the marker, but red") << 3 << false;
}

void TestOptionBlockStrata::noMaterialMarker()
{
    QFETCH(int, form);
    QFETCH(bool, none);
    DocumentoProva w;
    const int materials = w.materiale.size();
    CtipoStrato s(&w);
    s.nomeStrato = QStringLiteral("intonaco");
    CTipoMateriale fresh(w.oggetto());
    if (form == 2)
        s.materialeStrato = &fresh;
    // The older form applies to the writing only. The switch is put back before the read, so the
    // reader has to tell the form from the record itself.
    w.salvaVersione25 = form == 1;
    QByteArray bytes = recordOf(s);
    w.salvaVersione25 = false;
    // The marker: a material record of the defaults a material has always
    // had, whatever a new one starts with.
    const bool older = form == 1;
    // Builds the expected start of the record by hand: the name, 101 in the older form or 102
    // otherwise, three black colours, a text, two factors of 1.0 and a false. The closing integer
    // exists in the 102 form only.
    const QByteArray marker = [&] {
        QByteArray m;
        QDataStream out(&m, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << QStringLiteral("intonaco") << qint32(older ? 101 : 102) << QColor(Qt::black) << QColor(Qt::black)
            << QColor(Qt::black) << QStringLiteral("materiale") << 1.0 << 1.0 << false;
        if (!older)
            out << qint32(0);
        return m;
    }();
    QVERIFY(bytes.startsWith(marker));
    if (form >= 3) {
        QByteArray m;
        QDataStream out(&m, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << QStringLiteral("intonaco") << qint32(102) << QColor(Qt::red)
            << QColor(Qt::black) << QColor(Qt::black) << QStringLiteral("materiale") << 1.0 << 1.0 << false
            << qint32(0);
        // Only the leading part is exchanged; the rest of the stratum's record is kept byte for
        // byte behind it.
        bytes = m + bytes.mid(marker.size());
    }

    CtipoStrato read(&w);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    read.deserialize(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(read.nomeStrato, QStringLiteral("intonaco"));
    QCOMPARE(read.materialeStrato == nullptr, none);
    // One red channel is enough to make the record a material: the list grows by one in that row
    // and by none in the others.
    QCOMPARE(w.materiale.size(), materials + (none ? 0 : 1));
    if (!none)
        QCOMPARE(read.materialeStrato->coloreMatRGB.rgb(), QColor(Qt::red).rgb());
}

void TestOptionBlockStrata::stratigraphyListRoundTrip()
{
    DocumentoProva source;
    auto* first = new CTipoStratigrafia(&source);
    first->nomeStratigrafia = QStringLiteral("parete esterna");
    first->brushStratigrafia = QBrush(Qt::yellow, Qt::Dense3Pattern);
    first->listaStrati = {stratum(&source, QStringLiteral("intonaco"), 1.5),
                          stratum(&source, QStringLiteral("blocco"), 30)};
    first->listaTesti = {QStringLiteral("t")};
    // The second stratigraphy is left empty on purpose, so that the list also covers an entry
    // without strata.
    source.stratigrafia = {first, new CTipoStratigrafia(&source)};
    // The thickness is the sum over the strata, 1.5 + 30 = 31.5, and 0.0 for the empty one checked
    // at the end.
    QCOMPARE(first->spessore(), 31.5);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    source.saveStratigrafie(out);

    DocumentoProva target;
    // The guarded pointer turns null if the object is deleted, which lets the test see that
    // loading replaces the list but leaves the previous stratigraphy alive.
    QPointer<CTipoStratigrafia> old = new CTipoStratigrafia(&target, target.oggetto());
    target.stratigrafia = {old.data()};
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    target.loadStratigrafie(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QVERIFY(old);
    QCOMPARE(target.stratigrafia.size(), 2);
    const CTipoStratigrafia* read = target.stratigrafia[0];
    QCOMPARE(read->nomeStratigrafia, QStringLiteral("parete esterna"));
    QCOMPARE(read->brushStratigrafia.style(), Qt::Dense3Pattern);
    QCOMPARE(read->listaStrati.size(), 2);
    QCOMPARE(read->listaStrati[1]->nomeStrato, QStringLiteral("blocco"));
    // Strata that are read belong to the reading window, not to the one that wrote them.
    QCOMPARE(read->listaStrati[1]->win, &target);
    QCOMPARE(read->spessore(), 31.5);
    QCOMPARE(read->listaTesti, QVector<QString>{QStringLiteral("t")});
    QCOMPARE(target.stratigrafia[1]->spessore(), 0.0);
}

void TestOptionBlockStrata::emptyStratigraphyWritesCountThenBrush()
{
    DocumentoProva w;
    CTipoStratigrafia s(&w);
    QCOMPARE(s.nomeStratigrafia, QStringLiteral("Nome"));
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    s.serialize(out);
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    QString name;
    // Starts at -1, and the brush as solid red, so that the 0 and the empty brush compared below
    // can only have come from the stream.
    qint32 count = -1;
    QBrush brush(Qt::red);
    QVector<double> reals;
    QVector<bool> flags;
    QVector<QString> texts;
    in >> name >> count >> brush >> reals >> flags >> texts;
    QCOMPARE(count, 0);
    QCOMPARE(brush.style(), Qt::NoBrush);
    QVERIFY(in.atEnd());
}

void TestOptionBlockStrata::damagedCountStops()
{
    DocumentoProva w;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // One stratigraphy named "x" that claims fifty million strata, with nothing behind the claim.
    out << qint32(1) << QStringLiteral("x") << qint32(50000000);
    QDataStream in(bytes);
    w.loadStratigrafie(in);
    // Merely running out of bytes makes a stream report ReadPastEnd; this status shows that the
    // count itself was turned down, and no half-read entry stays in the list.
    QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    QVERIFY(w.stratigrafia.isEmpty());
}

VELTOCAD_TEST_MAIN(TestOptionBlockStrata)
#include "tst_optionblock_strata.moc"
