// A stratum's material through its record: the one it points at comes back,
// a missing one stays missing, one the list lacks is added and counted.
#include <QtTest>

#include <memory>

#include "documentoprova.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostrato.h"
#include "testenvironment.h"

namespace {

QByteArray recordOf(CtipoStrato& stratum)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    stratum.serialize(out);
    return bytes;
}

std::unique_ptr<CtipoStrato> readInto(Documento& doc, const QByteArray& bytes)
{
    auto stratum = std::make_unique<CtipoStrato>(&doc);
    QDataStream in(bytes);
    stratum->deserialize(in);
    return in.status() == QDataStream::Ok ? std::move(stratum) : nullptr;
}

// A black material called "materiale" as a library file gives it back:
// its base colour takes the alpha of its transparency.
CTipoMateriale* freshLooking(Documento& doc)
{
    auto* material = new CTipoMateriale(Documento::oggettoDi(&doc));
    material->coloreMatRGB = QColor(0, 0, 0, 0);
    return material;
}

} // namespace

class TestCtipoStrato : public QObject
{
    Q_OBJECT

private slots:
    void materialLikeAFreshOneIsKept();
    void noMaterialStaysNone();
    void materialTheListLacksIsAddedAndCounted();
};

// A library material written as a fresh one looks was read back as no
// material.
void TestCtipoStrato::materialLikeAFreshOneIsKept()
{
    DocumentoProva doc;
    CTipoMateriale* own = freshLooking(doc);
    doc.materiale.append(own);
    doc.numMateriali = doc.materiale.size();
    CtipoStrato stratum(&doc);
    stratum.nomeStrato = QStringLiteral("Intonaco");
    stratum.materialeStrato = own;

    const auto back = readInto(doc, recordOf(stratum));
    QVERIFY(back);
    QCOMPARE(back->materialeStrato, own);
    QCOMPARE(doc.materiale.size(), doc.numMateriali);
    QCOMPARE(doc.materiale.last(), own);
}

void TestCtipoStrato::noMaterialStaysNone()
{
    DocumentoProva doc;
    doc.materiale.append(freshLooking(doc));
    doc.numMateriali = doc.materiale.size();
    const int before = doc.materiale.size();
    CtipoStrato stratum(&doc);
    stratum.materialeStrato = nullptr;

    const auto back = readInto(doc, recordOf(stratum));
    QVERIFY(back);
    QCOMPARE(back->materialeStrato, nullptr);
    QCOMPARE(doc.materiale.size(), before);
}

// The list and its count tell one story: the count followed no material
// the record brought.
void TestCtipoStrato::materialTheListLacksIsAddedAndCounted()
{
    DocumentoProva source;
    auto* stone = new CTipoMateriale(Documento::oggettoDi(&source));
    stone->nomeMateriale = QStringLiteral("Pietra serena");
    stone->coloreMatRGB = QColor(120, 128, 136);
    stone->coloreTrasparenzaRGB = QColor(255, 255, 255);
    CtipoStrato stratum(&source);
    stratum.materialeStrato = stone;
    const QByteArray bytes = recordOf(stratum);

    DocumentoProva target;
    const int before = target.materiale.size();
    QCOMPARE(target.numMateriali, before);
    const auto back = readInto(target, bytes);
    QVERIFY(back);
    QCOMPARE(target.materiale.size(), before + 1);
    QCOMPARE(target.numMateriali, target.materiale.size());
    QCOMPARE(back->materialeStrato, target.materiale.last());
    QCOMPARE(back->materialeStrato->nomeMateriale, QStringLiteral("Pietra serena"));

    // Read again, the record finds what the first read added.
    const auto again = readInto(target, bytes);
    QVERIFY(again);
    QCOMPARE(again->materialeStrato, back->materialeStrato);
    QCOMPARE(target.numMateriali, before + 1);
}

VELTOCAD_TEST_MAIN(TestCtipoStrato)
#include "tst_ctipostrato.moc"
