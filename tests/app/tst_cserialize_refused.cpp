#include <QDataStream>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/scalanaturale.h"
#include "core/streamio.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/elementkinds.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "documentfixture.h"
#include "documentload.h"
#include "messagerecord.h"
#include "pezzoannidato.h"
#include "riaperturaverificata.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "foreignelement.h"
#include "streambytes.h"
#include "testenvironment.h"

namespace {

QString path(const QString& name)
{
    return TestEnvironment::current()->root() + QStringLiteral("/") + name;
}

QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The document the window writes, preview and all.
QByteArray saved(MainWindow& w, const QString& name)
{
    const QString file = path(name);
    return CSerialize::saveGraphics(file, &w) ? contentOf(file) : QByteArray();
}

// What the window saves once it is settled: a new window lays itself out
// on its first pass through the event loop (the reader makes one), and
// writing the options block rebuilds its spare lists, so only from the
// second save on is every save the same.
QByteArray settledSave(MainWindow& w)
{
    QCoreApplication::sendPostedEvents();
    saved(w, QStringLiteral("settle.vltc"));
    return saved(w, QStringLiteral("before.vltc"));
}

// Which objects the window holds, entry by entry.
QVector<const void*> identities(MainWindow& w)
{
    QVector<const void*> out;
    const auto add = [&out](const auto& list) {
        out.append(nullptr);
        for (const auto* p : list)
            out.append(p);
    };
    add(w.m_listTipoLinea);
    add(w.materiale);
    add(w.m_listSpessorePenne);
    add(w.bitmapFill);
    add(w.stratigrafia);
    add(w.mainHdl);
    add(w.overlayLayer->childItems());
    return out;
}

// A source document with everything a refusal must take back: new line
// types, materials, a stratigraphy whose stratum uses one, fills, top-level
// point and light, and then an element this build cannot read.
void fillSource(MainWindow& source, int foreignKind)
{
    auto* material = new CTipoMateriale(&source);
    material->nomeMateriale = QStringLiteral("Laterizio letto");
    source.materiale.append(material);
    source.numMateriali = source.materiale.size();
    auto* stratigraphy = new CTipoStratigrafia(&source, &source);
    stratigraphy->nomeStratigrafia = QStringLiteral("Parete letta");
    auto* stratum = new CtipoStrato(&source, &source);
    stratum->nomeStrato = QStringLiteral("Mattoni");
    stratum->materialeStrato = material;
    stratigraphy->listaStrati.append(stratum);
    source.stratigrafia = {stratigraphy};
    while (source.bitmapFill.size() > 5)
        source.bitmapFill.removeLast();
    source.listaCategorie.append(QStringLiteral("categoria letta"));
    auto* point = new MyPuntoGraphicItem(0, cerchio, QPointF(3, 4), source.overlayLayer);
    point->setMyDocument(&source);
    new CTipoLuceRec(source.defaultLight(), source.overlayLayer);
    CTipoLucRec* floor = source.mainHdl.at(0);
    new CTipoSegRec(QLineF(0, 0, 10, 10), floor, &source);
    if (foreignKind > 0) {
        auto* foreign = new ForeignElement(foreignKind, floor);
        foreign->setMyDocument(&source);
    }
}

// Reads file into target, expecting a refusal; answers the message.
QString refuse(MainWindow& target, const QString& file)
{
    bool ok = true;
    const QString why = readFailure(file, &target, &ok);
    return ok ? QString() : why;
}

bool writeFile(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// bytes with the only copy of what after the start written in place of it,
// as a damaged file has it; false (bytes untouched) when it is not there
// exactly once.
bool replaceOnlyCopy(QByteArray& bytes, const QByteArray& what, const QByteArray& with)
{
    const int at = bytes.indexOf(what, 1);
    if (at < 0 || bytes.indexOf(what, at + 1) >= 0)
        return false;
    bytes.replace(at, what.size(), with);
    return true;
}

QByteArray cameraRecord(cameraItem* camera)
{
    return writtenBy([camera](QDataStream& out) { camera->serialize(out); });
}

// A document that was read saves one that opens again.
void savedOpensAgain(MainWindow& w)
{
    const QString file = path(QStringLiteral("again.vltc"));
    QVERIFY(CSerialize::saveGraphics(file, &w));
    MainWindow reopened;
    bool ok = false;
    const QString why = readFailure(file, &reopened, &ok);
    QVERIFY2(ok, qPrintable(why));
}

CTipoObjRec* nestedObjects(MainWindow& w, CTipoLucRec* floor, int depth)
{
    auto* outer = new CTipoObjRec(floor, &w);
    CTipoObjRec* inner = outer;
    for (int i = 1; i < depth; ++i)
        inner = new CTipoObjRec(inner, &w);
    new CTipoSegRec(QLineF(0, 0, 5, 5), inner, &w);
    return outer;
}

} // namespace

class TestCSerializeRefused : public QObject
{
    Q_OBJECT

private slots:
    // A refused document leaves every table, prototype and top-level item as
    // it was, and nothing points into what the read had added: the next save
    // writes exactly what the one before it wrote.
    void refusedDocumentLeavesWindowAsItWas_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        // A drawing is read by its own reader, which refuses a damaged record.
        QTest::newRow("damaged dwg block") << int(TYPE_DXFGRAPHICITEM) << QStringLiteral("«blocco DWG/DXF»");
        QTest::newRow("cloud") << int(TYPE_CLOUD) << QStringLiteral("«nuvola di punti» (tipo 30)");
    }
    void refusedDocumentLeavesWindowAsItWas()
    {
        QFETCH(int, kind);
        QFETCH(QString, name);
        // The kind stands for one this build cannot read, whether it is built or not.
        const ElementKinds::Reader reader = ElementKinds::replaceReader(QGraphicsItem::UserType + kind, nullptr);
        const auto readerBack =
            qScopeGuard([&] { ElementKinds::replaceReader(QGraphicsItem::UserType + kind, reader); });
        MainWindow source;
        fillSource(source, kind);
        const QString file = path(QStringLiteral("foreign.vltc"));
        QVERIFY(CSerialize::saveGraphics(file, &source));

        MainWindow target;
        const QByteArray before = settledSave(target);
        QVERIFY(!before.isEmpty());
        const QVector<const void*> held = identities(target);
        const QString message = refuse(target, file);
        QVERIFY2(message.contains(name), qPrintable(message));
        QCOMPARE(identities(target), held);
        QVERIFY(!target.m_apertoFile);
        QVERIFY(!target.isWindowModified());
        QVERIFY(target.updatesEnabled());
        QVERIFY(target.pathDocumentOpening.isEmpty());
        // Saving again reads every table: nothing may point into what went.
        QVERIFY(saved(target, QStringLiteral("after.vltc")) == before);
    }

    // The same document without the foreign element is read whole: the
    // refusal above came from the element alone.
    void sameDocumentWithoutForeignElementIsRead()
    {
        MainWindow source;
        fillSource(source, 0);
        const QString file = path(QStringLiteral("whole.vltc"));
        QVERIFY(CSerialize::saveGraphics(file, &source));
        MainWindow target;
        bool ok = false;
        CSerialize::loadGraphics(file, target.scene(), &ok);
        QVERIFY(ok);
        QCOMPARE(target.stratigrafia.size(), 1);
        QCOMPARE(target.stratigrafia.at(0)->listaStrati.at(0)->materialeStrato->nomeMateriale,
                 QStringLiteral("Laterizio letto"));
        QCOMPARE(target.bitmapFill.size(), 5);
    }

    // A defaults block whose stairs slot holds a record (as a complete block
    // has the stairs after the shapes) is read, and the stair prototype is
    // taken from it.
    void defaultsBlockWithStairIsRead()
    {
        QVERIFY(ElementKinds::ofPrototypeSlot(ElementKinds::ProtoStair)->prototype);
        MainWindow source;
        source.defaultStairs()->numPedate = 13;
        source.defaultStairs()->pianerottoloIniziale = 45;
        source.defaultStairs()->ventaglio = 2;
        const QString file = path(QStringLiteral("stairs.vltc"));
        QVERIFY(CSerialize::saveGraphics(file, &source));

        MainWindow target;
        bool ok = false;
        CSerialize::loadGraphics(file, target.scene(), &ok);
        QVERIFY(ok);
        QCOMPARE(target.defaultStairs()->numPedate, 13);
        QCOMPARE(target.defaultStairs()->pianerottoloIniziale, 45.0);
        QCOMPARE(target.defaultStairs()->ventaglio, 2);
    }

    // The camera's line takes a coordinate up to the bound on either axis,
    // and the document saved from it opens again; past the bound, or not a
    // number, the document is refused and the window keeps its own camera,
    // in its scene, as it was.
    void cameraCoordinates_data()
    {
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<bool>("read");
        const qreal bound = StreamIO::kMisuraMassima;
        QTest::newRow("x1 at the bound") << QLineF(bound, 600, 0, 0) << true;
        QTest::newRow("y2 at the bound") << QLineF(-600, 600, 0, bound) << true;
        QTest::newRow("across the whole range") << QLineF(-bound, -bound, bound, bound) << true;
        QTest::newRow("x1 past the bound") << QLineF(2 * bound, 600, 0, 0) << false;
        QTest::newRow("y2 not a number") << QLineF(-600, 600, 0, qQNaN()) << false;
    }
    void cameraCoordinates()
    {
        QFETCH(QLineF, line);
        QFETCH(bool, read);
        MainWindow source;
        source.mycamera->setLine(line);
        // Written so on purpose, for its reader to refuse.
        if (!read)
            RiaperturaVerificata::esenta(&source);
        const QString file = path(QStringLiteral("camera.vltc"));
        QVERIFY(CSerialize::saveGraphics(file, &source));

        MainWindow target;
        const QByteArray before = settledSave(target);
        cameraItem* camera = target.mycamera;
        const QByteArray record = cameraRecord(camera);
        bool ok = false;
        const QString why = readFailure(file, &target, &ok);
        QVERIFY2(ok == read, qPrintable(why));
        QCOMPARE(target.mycamera, camera);
        QVERIFY(target.scene()->items().contains(camera));
        if (!read) {
            QVERIFY2(why.contains(QStringLiteral("«camera»")), qPrintable(why));
            QCOMPARE(cameraRecord(camera), record);
            QVERIFY(saved(target, QStringLiteral("after.vltc")) == before);
            return;
        }
        QCOMPARE(camera->line(), line);
        savedOpensAgain(target);
    }

    // The point's second rectangle, which the save writes as its first, is
    // checked as the first is: a document that opens saves one that opens.
    void pointSecondRectangle_data()
    {
        QTest::addColumn<QRectF>("second");
        QTest::addColumn<bool>("read");
        QTest::newRow("another size") << QRectF(-4, -4, 8, 8) << true;
        QTest::newRow("wider than the bound") << QRectF(-4, -4, 4e9, 8) << false;
        QTest::newRow("infinite") << QRectF(-4, -4, qInf(), 8) << false;
        QTest::newRow("not a number") << QRectF(-4, qQNaN(), 8, 8) << false;
    }
    void pointSecondRectangle()
    {
        QFETCH(QRectF, second);
        QFETCH(bool, read);
        MainWindow source;
        const QRectF first(-3.25, -3.25, 6.5, 6.5);
        auto* point = new MyPuntoGraphicItem(0, cerchio, QPointF(30, 40), source.mainHdl.at(0));
        point->setMyDocument(&source);
        point->setRect(first);
        QByteArray bytes = saved(source, QStringLiteral("point.vltc"));
        // The marker's part of the record holds the first, then its opacity.
        const QByteArray pair = written(first) + written(1.0) + written(first);
        QVERIFY(replaceOnlyCopy(bytes, pair, written(first) + written(1.0) + written(second)));
        const QString file = path(QStringLiteral("point-damaged.vltc"));
        QVERIFY(writeFile(file, bytes));

        MainWindow target;
        const QByteArray before = settledSave(target);
        bool ok = false;
        const QString why = readFailure(file, &target, &ok);
        QCOMPARE(ok, read);
        if (!read) {
            QVERIFY2(why.contains(QStringLiteral("«punto 3D»")), qPrintable(why));
            QVERIFY(saved(target, QStringLiteral("after.vltc")) == before);
            return;
        }
        savedOpensAgain(target);
    }

    // The natural scale of a document is taken within the range the scale
    // dialog takes: the labels and the view's zoom are worked out from it.
    void naturalScale_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("read");
        QTest::newRow("1:50") << 50.0 << true;
        QTest::newRow("smallest the dialog takes") << ScalaNaturale::kMinima << true;
        QTest::newRow("largest the dialog takes") << ScalaNaturale::kMassima << true;
        QTest::newRow("zero") << 0.0 << false;
        QTest::newRow("negative") << -100.0 << false;
        QTest::newRow("below the range") << 1e-300 << false;
        QTest::newRow("above the range") << 1e300 << false;
        QTest::newRow("infinite") << qInf() << false;
        QTest::newRow("not a number") << qQNaN() << false;
    }
    void naturalScale()
    {
        QFETCH(double, scale);
        QFETCH(bool, read);
        MainWindow source;
        source.gPOF.scalaNaturale = 123.25;
        new CTipoSegRec(QLineF(0, 0, 300, 100), source.mainHdl.at(0), &source);
        QByteArray bytes = saved(source, QStringLiteral("scale.vltc"));
        QVERIFY(replaceOnlyCopy(bytes, written(123.25), written(scale)));
        const QString file = path(QStringLiteral("scale-damaged.vltc"));
        QVERIFY(writeFile(file, bytes));

        MainWindow target;
        const QByteArray before = settledSave(target);
        bool ok = false;
        const QString why = readFailure(file, &target, &ok);
        QCOMPARE(ok, read);
        if (!read) {
            QVERIFY2(why.contains(QStringLiteral("«scala naturale»")), qPrintable(why));
            QCOMPARE(target.gPOF.scalaNaturale, 100.0);
            QVERIFY(saved(target, QStringLiteral("after.vltc")) == before);
            return;
        }
        QCOMPARE(target.gPOF.scalaNaturale, scale);
        target.view()->grab();
        savedOpensAgain(target);
    }

    // An object nests in the floor it is read into, from its file or from
    // the clipboard, as deep as in the document saved with it: one that is
    // taken makes a document that opens again, and one nested deeper is
    // refused with the limit.
    void libraryObjectNesting_data()
    {
        QTest::addColumn<bool>("pasted");
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("read");
        for (const bool pasted : {false, true}) {
            const char* way = pasted ? "pasted" : "from its file";
            QTest::addRow("%s, well within", way) << pasted << 40 << true;
            QTest::addRow("%s, deepest", way) << pasted << 63 << true;
            QTest::addRow("%s, one deeper", way) << pasted << 64 << false;
            QTest::addRow("%s, beyond", way) << pasted << 200 << false;
        }
    }
    void libraryObjectNesting()
    {
        QFETCH(bool, pasted);
        QFETCH(int, depth);
        QFETCH(bool, read);
        MainWindow source;
        CTipoObjRec* object = nestedObjects(source, source.mainHdl.at(0), depth);
        const QString file = path(QStringLiteral("deep.vltobj"));
        if (read) {
            QVERIFY(CSerialize::saveLibraryObject(file, object, &source, nullptr));
        } else {
            // The writer refuses what the reader would: written without it.
            RiaperturaVerificata::esenta(&source);
            QString refused;
            QVERIFY(!CSerialize::saveLibraryObject(file, object, &source, nullptr, Qt::transparent, &refused));
            QVERIFY2(refused.contains(QStringLiteral("livelli")), qPrintable(refused));
            CTipoObjRec* shallow = nestedObjects(source, source.mainHdl.at(0), 1);
            QVERIFY(writeFile(file, pezzoSenzaLimite(&source, shallow, object)));
        }
        const QByteArray record = CSerialize::copiaAppunti({object}, &source);
        QVERIFY(!record.isEmpty());

        MainWindow target;
        QString why;
        bool taken = false;
        if (pasted) {
            QList<QGraphicsItem*> items;
            taken = CSerialize::incollaAppunti(record, &target, items, &why);
        } else {
            taken = CSerialize::loadLibraryObject(file, target.scene(), &why) != nullptr;
        }
        QCOMPARE(taken, read);
        if (!read) {
            QVERIFY2(why.contains(QStringLiteral("livelli")), qPrintable(why));
            return;
        }
        savedOpensAgain(target);
    }

    // One depth limit covers children held inside object records: a floor
    // file whose objects nest too deep is refused, one within it is read.
    void nestingDepth_data()
    {
        QTest::addColumn<int>("depth");
        QTest::addColumn<bool>("read");
        QTest::newRow("within") << 40 << true;
        QTest::newRow("beyond") << 200 << false;
    }
    void nestingDepth()
    {
        QFETCH(int, depth);
        QFETCH(bool, read);
        MainWindow source;
        nestedObjects(source, source.mainHdl.at(0), depth);
        const QString file = path(QStringLiteral("deep.vltl"));
        if (read) {
            QVERIFY(CSerialize::saveLayer(file, 0, &source));
        } else {
            // The writer refuses what the reader would: written without it.
            RiaperturaVerificata::esenta(&source);
            QVERIFY(!CSerialize::saveLayer(file, 0, &source));
            CTipoLucRec* shallow = addFloorWithSegment(&source, true);
            QVERIFY(writeFile(file, pezzoSenzaLimite(&source, shallow, source.mainHdl.at(0))));
        }

        MainWindow target;
        const int floors = target.mainHdl.size();
        MessageRecord record;
        QString why;
        QGraphicsItem* node = CSerialize::loadLayer(file, target.scene(), &why);
        QCOMPARE(node != nullptr, read);
        QCOMPARE(target.mainHdl.size(), floors + (read ? 1 : 0));
        QVERIFY(record.messages.isEmpty());
        if (read)
            QVERIFY(why.isEmpty());
        else
            QVERIFY2(why.contains(QStringLiteral("livelli")), qPrintable(why));
    }
};

VELTOCAD_TEST_MAIN(TestCSerializeRefused)
#include "tst_cserialize_refused.moc"
