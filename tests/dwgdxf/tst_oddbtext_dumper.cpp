// Texts of a drawing read from its file: what an attribute definition of a
// block shows once a reference carries its value, whatever the
// definition's own default text.
#include <QtTest>

#include "document/documento.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "dxfblocchi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
// Walks the item tree depth first and appends the text of every CTipoTxtRec below root, those
// nested in other texts included; root itself is not tested.
void raccogli(QGraphicsItem* root, QStringList& out)
{
    for (QGraphicsItem* c : root->childItems()) {
        if (auto* t = dynamic_cast<CTipoTxtRec*>(c))
            out << t->toPlainText();
        raccogli(c, out);
    }
}

QStringList testi(QGraphicsItem* root)
{
    QStringList out;
    raccogli(root, out);
    // Sorted so that the result does not hang on the order of the children. Duplicates stay: a
    // value shown twice gives P1, P1 and fails against the single P1 expected.
    out.sort();
    return out;
}
} // namespace

class TestOdDbTextDumper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void attributeValues_data();
    void attributeValues();

private:
    FloorFixture m_fixture;
    ContestoConversione m_contesto;
    CTipoLucRec* m_floor = nullptr;
    ExHostAppServices m_services;
    ExProtocolExtension m_registro;
};

void TestOdDbTextDumper::init()
{
    m_floor = m_fixture.begin();
    // The context is a member and lives through all the data rows, so the attribute texts left by
    // one row are emptied before the next.
    m_contesto.testiAttributi.clear();
    m_registro.initialize();
    m_contesto.scala = 1;
    m_contesto.limiteParti = ContestoConversione::kLimitePartiPredefinito;
}

void TestOdDbTextDumper::cleanup()
{
    m_registro.uninitialize();
    m_fixture.end();
}

void TestOdDbTextDumper::attributeValues_data()
{
    QTest::addColumn<QByteArray>("predefinito"); // the definition's own text
    QTest::addColumn<QByteArray>("valore");      // what the reference carries
    QTest::addColumn<QStringList>("mostrati");
    // A definition left without a default, as CAD programs write them.
    QTest::newRow("no default, a value") << QByteArray() << QByteArray("P1") << QStringList{"P1"};
    QTest::newRow("a default, a value") << QByteArray("d1") << QByteArray("P1") << QStringList{"P1"};
    // The empty list asks for no text item at all: a CTipoTxtRec with an empty text would give a
    // list of one empty string, which is not equal to it.
    QTest::newRow("a default, an empty value") << QByteArray("d1") << QByteArray() << QStringList();
    QTest::newRow("neither") << QByteArray() << QByteArray() << QStringList();
}

// Builds a DXF in memory with one block, holding an attribute definition and a line, and one
// insert that carries the value. Only the model space is walked, so the block's content reaches
// m_floor through the insert.
void TestOdDbTextDumper::attributeValues()
{
    QFETCH(QByteArray, predefinito);
    QFETCH(QByteArray, valore);
    QFETCH(QStringList, mostrati);
    DxfBlocchi d;
    d.blocco("Targa").attdef("VANO", predefinito).linea(0, 0, 10, 0).fineBlocco();
    d.insert("Targa", 0, 0, 1, 1, 0, 256, "0", QByteArray(), true).attrib("VANO", valore).seqend();
    OdDbDatabasePtr db = m_services.readBuffer(d.dxf());
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    QVERIFY(model);
    for (const OdDbObjectId& id : model->entities()) {
        auto* entity = OdDbEntity::cast(id.openObject());
        m_contesto.azzeraContestoEreditato();
        m_contesto.zval = 1;
        OdDbEntity_Dumper* converter = convertitoreDi(entity);
        // QVERIFY leaves the method when it fails, so a null converter is reported before it is
        // dereferenced.
        QVERIFY(converter);
        converter->contesto = &m_contesto;
        converter->dump(entity, 0, m_floor);
    }
    QCOMPARE(testi(m_floor), mostrati);
}

VELTOCAD_TEST_MAIN(TestOdDbTextDumper)
#include "tst_oddbtext_dumper.moc"
