// The property table: every id has its row, a label the English catalogue
// translates in the context the steps use, and kinds of the table of kinds.
#include <QFile>
#include <QtTest>
#include <QGraphicsItem>
#include <QGraphicsRectItem>
#include <QSet>
#include <QXmlStreamReader>

#include "elements/elementkinds.h"
#include "scene/tabellaproprieta.h"
#include "scene/testoregistrato.h"

namespace {

// The source texts of the catalogue's QObject context.
QSet<QString> testiQObject()
{
    QSet<QString> testi;
    QFile file(QStringLiteral(VELTOCAD_SOURCE_DIR "/translations/VeltoCad_EN.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return testi;
    QXmlStreamReader xml(&file);
    QString contesto;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            contesto = xml.readElementText();
        else if (xml.name() == QLatin1String("source") && contesto == QLatin1String("QObject"))
            testi.insert(xml.readElementText());
    }
    return testi;
}

} // namespace

class TestTabellaProprieta : public QObject
{
    Q_OBJECT

private slots:
    void everyIdHasItsRow()
    {
        const QSet<QString> catalogo = testiQObject();
        QVERIFY(!catalogo.isEmpty());
        for (int i = 0; i < int(Proprieta::Numero); ++i) {
            const RigaProprieta* riga = TabellaProprieta::riga(Proprieta(i));
            const QByteArray id = "id " + QByteArray::number(i);
            const char* nome = id.constData();
            QVERIFY2(riga, nome);
            QVERIFY2(riga->id == Proprieta(i), nome);
            QVERIFY2(riga->etichetta && *riga->etichetta, nome);
            QVERIFY2(catalogo.contains(QString::fromUtf8(riga->etichetta)), riga->etichetta);
            if (riga->etichettaNo)
                QVERIFY2(catalogo.contains(QString::fromUtf8(riga->etichettaNo)), riga->etichettaNo);
            QVERIFY2(riga->anyType || !riga->types.isEmpty(), nome);
            for (int code : riga->types) {
                // The default text is the toolkit's own text item, of no kind.
                if (code == TestoRegistrato::kTestoSemplice)
                    continue;
                QVERIFY2(ElementKinds::of(QGraphicsItem::UserType + code),
                         QByteArray(id + " code " + QByteArray::number(code)).constData());
            }
            QVERIFY2(riga->tipoValore && riga->crea, nome);
            QVERIFY2(riga->parti >= 1 && i + riga->parti <= int(Proprieta::Numero), nome);
        }
    }

    // The parts of a property follow its first id; an index out of range
    // is the first part, as the faces of walls always took it.
    void partsFollowTheFirst_data()
    {
        QTest::addColumn<int>("prima");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("attesa");
        const int muro = int(Proprieta::MaterialeMuroEsterno);
        QTest::newRow("wall top") << muro << 1 << int(Proprieta::MaterialeMuroSopra);
        QTest::newRow("wall ends") << muro << 4 << int(Proprieta::MaterialeMuroTestate);
        QTest::newRow("wall past the ends") << muro << 5 << muro;
        QTest::newRow("wall negative") << muro << -1 << muro;
        const int vetro = int(Proprieta::MaterialeAperturaVetro);
        QTest::newRow("glass") << int(Proprieta::MaterialeAperturaTelaio) << 1 << vetro;
        QTest::newRow("opening other")
            << int(Proprieta::MaterialeAperturaTelaio) << 2 << int(Proprieta::MaterialeAperturaTelaio);
        QTest::newRow("slab bottom") << int(Proprieta::VediParteSolaioSopra) << 2
                                     << int(Proprieta::VediParteSolaioSotto);
        QTest::newRow("wall second end") << int(Proprieta::QuotaMuro1) << 1 << int(Proprieta::QuotaMuro2);
        QTest::newRow("wall height past the ends")
            << int(Proprieta::AltezzaMuro1) << 2 << int(Proprieta::AltezzaMuro1);
        QTest::newRow("second reach")
            << int(Proprieta::DistMaxInters1) << 1 << int(Proprieta::DistMaxInters2);
        QTest::newRow("one part") << int(Proprieta::Pedata) << 1 << int(Proprieta::Pedata);
    }

    void partsFollowTheFirst()
    {
        QFETCH(int, prima);
        QFETCH(int, indice);
        QFETCH(int, attesa);
        QCOMPARE(int(TabellaProprieta::parte(Proprieta(prima), indice)), attesa);
    }

    // A value of another type makes no step: the row would read it wrongly.
    // Numbers and flags take the row's number type, as the setters did.
    void stepOfTheRowsTypeOnly()
    {
        QVERIFY(!TabellaProprieta::crea<QColor>(Proprieta::Pedata, {}, QColor(Qt::red), nullptr));
        QVERIFY(!TabellaProprieta::crea<qreal>(Proprieta::ColoreLuce, {}, 3.0, nullptr));
        QVERIFY(!TabellaProprieta::dai<QColor>(Proprieta::Pedata, nullptr, nullptr, QColor(Qt::red)));
        QVERIFY(!TabellaProprieta::dai<qreal>(Proprieta::ColoreLuce, nullptr, nullptr, 3.0));
        std::unique_ptr<PassoProprieta> passo(
            TabellaProprieta::crea<qreal>(Proprieta::Pedata, {}, 30.0, nullptr));
        QVERIFY(passo);
        QCOMPARE(passo->text(), QStringLiteral("Pedata scala"));
        // Without a window no default element takes it.
        QVERIFY(passo->soloPredefinito());
        std::unique_ptr<PassoProprieta> intero(
            TabellaProprieta::crea<int>(Proprieta::Pedata, {}, 30, nullptr));
        QVERIFY(intero);
        std::unique_ptr<PassoProprieta> spento(
            TabellaProprieta::crea<int>(Proprieta::Grassetto, {}, 0, nullptr));
        QVERIFY(spento);
        QCOMPARE(spento->text(), QStringLiteral("Non grassetto"));
    }

    // One item's value with no step needs the item and the window its
    // rows refresh: without either nothing is given.
    void valueToOneItemNeedsItemAndWindow()
    {
        QGraphicsRectItem item(0, 0, 10, 10);
        item.setOpacity(0.7);
        QVERIFY(!TabellaProprieta::dai(Proprieta::Trasparenza, nullptr, &item, 0.3));
        QCOMPARE(item.opacity(), 0.7);
        QVERIFY(!TabellaProprieta::dai<qreal>(Proprieta::Trasparenza, nullptr, nullptr, 0.3));
        for (int i = 0; i < int(Proprieta::Numero); ++i)
            QVERIFY2(TabellaProprieta::riga(Proprieta(i))->dai, QByteArray::number(i).constData());
    }
};

QTEST_MAIN(TestTabellaProprieta)
#include "tst_tabellaproprieta.moc"
