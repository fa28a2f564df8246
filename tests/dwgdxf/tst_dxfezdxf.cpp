// DXF files of another writer: ezdxf writes every entity kind it has, each
// version from R12 to 2018, ASCII and binary (scripts/make_dxf_ezdxf.py);
// each is read with the counts by kind that ezdxf reads in it, and imported
// into a drawing whose box is the one ezdxf measures.
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "document/documento.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "elements/dxfgraphicsitem.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "scene/scene.h"
#include "ezdxflettura.h"
#include "messagerecord.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
QString scrivi(const QMap<QString, int>& m)
{
    QStringList out;
    for (auto it = m.cbegin(); it != m.cend(); ++it)
        out << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    return out.join(QStringLiteral(", "));
}
} // namespace

class TestDxfEzdxf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { m_floor = m_fixture.begin(); }
    void cleanup() { m_fixture.end(); }
    void comeLiLeggeEzdxf_data();
    void comeLiLeggeEzdxf();

private:
    QTemporaryDir m_dir;
    FloorFixture m_fixture;
    CTipoLucRec* m_floor = nullptr;
    ExHostAppServices m_services;
};

void TestDxfEzdxf::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(VELTOCAD_SOURCE_DIR "/scripts/make_dxf_ezdxf.py"), m_dir.path()});
    QVERIFY(python.waitForFinished(-1));
    QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
}

void TestDxfEzdxf::comeLiLeggeEzdxf_data()
{
    QTest::addColumn<QString>("file");
    const QStringList files = QDir(m_dir.path()).entryList({QStringLiteral("*.dxf")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), 14);
    for (const QString& f : files)
        QTest::newRow(qPrintable(f)) << m_dir.filePath(f);
}

void TestDxfEzdxf::comeLiLeggeEzdxf()
{
    QFETCH(QString, file);
    const EzdxfLettura lettura = leggiConEzdxf({file});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject ez = lettura.files.at(0).toObject();
    QMap<QString, int> attese;
    for (const QJsonValue& e : ez.value(QStringLiteral("entities")).toArray())
        ++attese[e.toObject().value(QStringLiteral("type")).toString()];

    // Every entity, of the kind ezdxf reads.
    const OdDbDatabasePtr db = m_services.readFile(OdString(file));
    auto* model = OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
    QMap<QString, int> lette;
    for (const OdDbObjectId& id : model->entities()) {
        // The kinds of one DXF name (a dimension's, a polyline's) name none.
        OdDbEntity* e = OdDbEntity::cast(id.safeOpenObject());
        const OdRxClass* k = e->isA();
        while (k->dxfName().isEmpty() && k->myParent())
            k = k->myParent();
        // A kind the kit does not know keeps the name it had in the file.
        const QString nome = !e->nomeNelFile().isEmpty() ? e->nomeNelFile()
                             : OdDbPolylineBase::cast(e) ? QStringLiteral("POLYLINE")
                                                         : k->dxfName();
        ++lette[nome];
    }
    QVERIFY2(lette == attese, qPrintable(scrivi(lette) + QStringLiteral("\n") + scrivi(attese)));

    // Imported at one centimetre a unit, y down: ezdxf's box.
    MessageRecord told;
    ExProtocolExtension registro;
    registro.initialize();
    {
        DbDumper dumper(m_fixture.document()->scene(), m_floor, nullptr, QFileInfo(file).fileName(), 1,
                        model->getName(), false, false, true);
        dumper.dump(db.get(), 0);
    }
    registro.uninitialize();
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    const QRectF box = drawings.first()->mapRectToScene(drawings.first()->rect());
    const QJsonArray extents = ez.value(QStringLiteral("extents")).toArray();
    QCOMPARE(extents.size(), 2);
    const QJsonArray lo = extents.at(0).toArray(), hi = extents.at(1).toArray();
    const QRectF atteso(QPointF(lo.at(0).toDouble(), -hi.at(1).toDouble()),
                        QPointF(hi.at(0).toDouble(), -lo.at(1).toDouble()));
    // The items' boxes hold half their pens, and curves are traced in
    // steps: within two thousandths of the drawing.
    const double tol = 2e-3 * std::hypot(atteso.width(), atteso.height());
    const auto vicini = [tol](double a, double b) { return std::abs(a - b) <= tol; };
    QVERIFY2(vicini(box.left(), atteso.left()) && vicini(box.right(), atteso.right()) && vicini(box.top(), atteso.top())
                 && vicini(box.bottom(), atteso.bottom()),
             qPrintable(QStringLiteral("(%1, %2)-(%3, %4) != (%5, %6)-(%7, %8)")
                            .arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom())
                            .arg(atteso.left()).arg(atteso.top()).arg(atteso.right()).arg(atteso.bottom())));
    // What is left out is named: a trace, and from R2000 on a leader, a
    // multiline, a construction line, a ray, a body, a subdivision mesh, a
    // shape, a wipeout, and the kinds the kit does not know, a helix, a
    // multileader, a PDF underlay, a multi-polygon and, from R2007 on, an
    // extruded surface.
    const bool r12 = file.contains(QLatin1String("R12"));
    const bool superfici = !r12 && !file.contains(QLatin1String("R2000")) && !file.contains(QLatin1String("R2004"));
    QCOMPARE(registro.nonImportati(),
             r12 ? QStringLiteral("Non importati: 1 traccia")
                 : QStringLiteral("Non importati: 1 linea di richiamo, 1 multilinea, 1 linea di costruzione, "
                                  "1 semiretta, 1 corpo, 1 mesh di suddivisione, 1 traccia, 1 forma, 1 copertura, "
                                  "1 elica, 1 multidirettrice, 1 PDF sottoposto, 1 poligono multiplo")
                       + (superfici ? QStringLiteral(", 1 superficie estrusa") : QString()));
    QCOMPARE(told.texts(), QStringList());
}

QTEST_MAIN(TestDxfEzdxf)
#include "tst_dxfezdxf.moc"
