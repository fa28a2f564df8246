#include <functional>

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"
#include "documentload.h"
#include "savedpreview.h"
#include "testenvironment.h"
#include "testwall.h"

// A file read and saved again unchanged is written as it was read, and what
// is saved reads back to the same save: a read that changes the drawing
// gives a first save unlike the file, a writer the reader disagrees with a
// second save unlike the first.
class TestResave : public QObject
{
    Q_OBJECT

private slots:
    void readThenSave_data();
    void readThenSave();
    void newDocumentSavesAsItReopens_data();
    void newDocumentSavesAsItReopens();
    void nestedObjectsKeepTheirHeights_data();
    void nestedObjectsKeepTheirHeights();
};

namespace {

enum Kind { Document, Floor, Object, Clipboard };

QString fixture(const char* name)
{
    return QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/fuzz/corpus/") + QLatin1String(name);
}

QString path(const QString& name)
{
    return TestEnvironment::current()->root() + QLatin1Char('/') + name;
}

QByteArray contentOf(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray pastPreviewOf(Kind kind, const QString& file)
{
    const QByteArray bytes = contentOf(file);
    return kind == Clipboard ? bytes : pastPreview(bytes);
}

// The bytes of file read into a fresh window and saved at once as saveAs,
// in the form of kind, with the preview left out, then those of a second
// save of the same window; empty when it was not read.
QPair<QByteArray, QByteArray> readAndSave(Kind kind, const QString& file, const QString& saveAs)
{
    MainWindow w;
    QCoreApplication::sendPostedEvents();
    const QString out = path(saveAs);
    std::function<bool(const QString&)> save;
    switch (kind) {
    case Document:
        if (readsInto(file, &w))
            save = [&w](const QString& to) { return CSerialize::saveGraphics(to, &w); };
        break;
    case Floor:
        if (auto* floor = static_cast<CTipoLucRec*>(CSerialize::loadLayer(file, w.scene())))
            save = [&w, floor](const QString& to) { return CSerialize::saveLayer(to, w.mainHdl.indexOf(floor), &w); };
        break;
    case Object:
        if (auto* object = static_cast<CTipoObjRec*>(CSerialize::loadLibraryObject(file, w.scene())))
            save = [&w, object](const QString& to) { return CSerialize::saveLibraryObject(to, object, &w, nullptr); };
        break;
    case Clipboard: {
        QList<QGraphicsItem*> pasted;
        if (!CSerialize::incollaAppunti(contentOf(file), &w, pasted))
            break;
        QList<CTipiElementi*> elements;
        for (QGraphicsItem* item : qAsConst(pasted))
            if (auto* element = dynamic_cast<CTipiElementi*>(item))
                elements.append(element);
        save = [&w, elements](const QString& to) {
            const QByteArray copied = CSerialize::copiaAppunti(elements, &w);
            QFile f(to);
            return !copied.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(copied) == copied.size();
        };
        break;
    }
    }
    if (!save || !save(out))
        return {};
    const QByteArray first = pastPreviewOf(kind, out);
    const QString again = out + QStringLiteral(".again");
    return {first, save(again) ? pastPreviewOf(kind, again) : QByteArray()};
}

// Where two byte strings part, for the message.
QString firstDifference(const QByteArray& a, const QByteArray& b)
{
    int at = 0;
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    return QStringLiteral("they part at byte %1 of %2 and %3").arg(at).arg(a.size()).arg(b.size());
}

} // namespace

void TestResave::readThenSave_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    // Files the program wrote: drawings of every element kind, an imported
    // drawing, materials of every kind, a cloud with its side files, an
    // empty one, a nested object.
    QTest::newRow("documento") << int(Document) << fixture("documento/disegno.vltc");
    QTest::newRow("documento dxf") << int(Document) << fixture("documento/disegno-dxf.vltc");
    QTest::newRow("documento materiali") << int(Document) << fixture("documento/materiali.vltc");
    QTest::newRow("documento vuoto") << int(Document) << fixture("documento/vuoto.vltc");
    QTest::newRow("piano") << int(Floor) << fixture("piano/piano.vltl");
    QTest::newRow("piano dxf") << int(Floor) << fixture("piano/disegno-dxf.vltl");
    QTest::newRow("oggetto") << int(Object) << fixture("oggetto/oggetto.vlto");
    QTest::newRow("oggetto annidato") << int(Object) << fixture("oggetto/annidato.vlto");
    QTest::newRow("oggetto dxf") << int(Object) << fixture("oggetto/disegno-dxf.vlto");
    QTest::newRow("appunti") << int(Clipboard) << fixture("appunti/appunti.rec");
    QTest::newRow("appunti muro e aperture") << int(Clipboard) << fixture("appunti/muro-aperture.rec");
    QTest::newRow("appunti immagine") << int(Clipboard) << fixture("appunti/immagine.rec");
    QTest::newRow("appunti dxf") << int(Clipboard) << fixture("appunti/disegno-dxf.rec");
}

void TestResave::readThenSave()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    const Kind k = Kind(kind);

    // The fixture may be of an older writer: what the program writes of it
    // now is the file.
    const QByteArray written = readAndSave(k, file, QStringLiteral("written")).first;
    QVERIFY2(!written.isEmpty(), "the fixture was read and saved");

    const QPair<QByteArray, QByteArray> saves = readAndSave(k, path(QStringLiteral("written")), QStringLiteral("read"));
    QVERIFY2(!saves.first.isEmpty() && !saves.second.isEmpty(), "the file written was read and saved twice");
    QVERIFY2(saves.first == written, qPrintable(QStringLiteral("read and saved unchanged, the file is the same: ")
                                                + firstDifference(written, saves.first)));
    QVERIFY2(saves.second == saves.first,
             qPrintable(QStringLiteral("the second save is the first: ") + firstDifference(saves.first, saves.second)));
}

void TestResave::newDocumentSavesAsItReopens_data()
{
    QTest::addColumn<int>("thicknesses");
    QTest::newRow("built-in thicknesses") << 0;
    // A user may leave fewer entries than the prototypes' thicknesses: the
    // editor deletes any rows above ten.
    QTest::newRow("a user's table of one thickness") << 1;
    QTest::newRow("a user's table of two thicknesses") << 2;
}

// A new window's document, saved, reads back to the same save: its floors'
// stacking, its prototypes and its option lists are written as a read of
// them leaves them.
void TestResave::newDocumentSavesAsItReopens()
{
    QFETCH(int, thicknesses);
    const QString settings = TestEnvironment::appDataDir() + QLatin1Char('/') + SPESSORI_SAVE;
    if (thicknesses > 0) {
        QDir().mkpath(TestEnvironment::appDataDir());
        QFile file(settings);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        out << qint32(thicknesses);
        for (int i = 0; i < thicknesses; ++i)
            out << QStringLiteral("penna %1").arg(i) << qint32(i + 1) << 0.1 * (i + 1);
    }
    const auto remove = qScopeGuard([&settings] { QFile::remove(settings); });
    QByteArray saved;
    {
        MainWindow w;
        QCoreApplication::sendPostedEvents();
        QCOMPARE(w.m_listSpessorePenne.size(), thicknesses > 0 ? thicknesses : 10);
        QVERIFY(CSerialize::saveGraphics(path(QStringLiteral("new.vltc")), &w));
        saved = pastPreviewOf(Document, path(QStringLiteral("new.vltc")));
    }
    QVERIFY(!saved.isEmpty());
    const QByteArray reopened = readAndSave(Document, path(QStringLiteral("new.vltc")), QStringLiteral("reopened")).first;
    QVERIFY2(reopened == saved, qPrintable(QStringLiteral("reopened and saved, the document is the same: ")
                                           + firstDifference(saved, reopened)));
}

namespace {

// Each object's height, level and height range, from the outside in.
QStringList heights(CTipoObjRec* object)
{
    QStringList out;
    for (CTipoObjRec* o = object; o;) {
        out << QStringLiteral("%1 %2 %3 %4").arg(o->altezza()).arg(o->quotaElemento()).arg(o->minZ()).arg(o->zMax());
        CTipoObjRec* inner = nullptr;
        for (CTipiElementi* child : o->listItem())
            inner = inner ? inner : dynamic_cast<CTipoObjRec*>(child);
        o = inner;
    }
    return out;
}

} // namespace

void TestResave::nestedObjectsKeepTheirHeights_data()
{
    QTest::addColumn<double>("floorLevel");
    QTest::addColumn<double>("step");
    QTest::newRow("ground floor, raised levels") << 0.0 << 10.0;
    QTest::newRow("upper floor, raised levels") << 300.0 << 25.0;
    QTest::newRow("upper floor, lowered levels") << 300.0 << -40.0;
}

// An object holding an object holding an object of a wall and a slab, each
// raised on the one that holds it: saved and reopened, each level keeps its
// height, and saved again it is the same file.
void TestResave::nestedObjectsKeepTheirHeights()
{
    QFETCH(double, floorLevel);
    QFETCH(double, step);
    const QString first = path(QStringLiteral("annidato1.vlto"));
    QStringList made;
    {
        MainWindow w;
        QCoreApplication::sendPostedEvents();
        CTipoLucRec* floor = w.currentLayer();
        floor->setQuotaLuc(floorLevel);
        CTipoMurRec* wall = addTestWall(floor, &w, QLineF(0, 0, 400, 0), 15);
        wall->setAltezP(270, 290);
        auto* slab = new CTipoSolSpezRec(QPolygonF({{0, 50}, {400, 50}, {400, 250}, {0, 250}}), floor);
        slab->setMyDocument(&w);
        slab->setTipo3D(solaio);
        slab->quota = 20;
        slab->spessoreSolaio = 30;
        auto* seg = new CTipoSegRec(QLineF(0, 300, 400, 300), floor, &w);
        CTipoObjRec* inner = CTipoObjRec::createObjFromList(&w, {wall, slab}, floor, false);
        QVERIFY(inner);
        inner->setQuotaELemento(step);
        CTipoObjRec* middle = CTipoObjRec::createObjFromList(&w, {inner, seg}, floor, false);
        QVERIFY(middle);
        middle->setQuotaELemento(2 * step);
        CTipoObjRec* outer = CTipoObjRec::createObjFromList(&w, {middle}, floor, false);
        QVERIFY(outer);
        outer->setQuotaELemento(3 * step);
        outer->calcolaAltezza();
        made = heights(outer);
        QCOMPARE(made.size(), 3);
        QVERIFY(CSerialize::saveLibraryObject(first, outer, &w, nullptr));
    }
    // Reopened and saved twice: each reading keeps the heights, and the
    // second save is the first byte for byte. (The very first file is not
    // compared: the object opened is raised above the floor's others, and
    // the reader makes the pens of elements built here as a drawing's are.)
    QByteArray saves[2];
    QString from = first;
    for (int k = 0; k < 2; ++k) {
        MainWindow w;
        QCoreApplication::sendPostedEvents();
        auto* back = dynamic_cast<CTipoObjRec*>(CSerialize::loadLibraryObject(from, w.scene()));
        QVERIFY(back);
        QCOMPARE(heights(back), made);
        const QString to = path(QStringLiteral("annidato%1.vlto").arg(k + 2));
        QVERIFY(CSerialize::saveLibraryObject(to, back, &w, nullptr));
        QCOMPARE(heights(back), made);
        saves[k] = contentOf(to);
        from = to;
    }
    QVERIFY(!saves[0].isEmpty());
    QVERIFY2(saves[1] == saves[0], qPrintable(QStringLiteral("reopened and saved, the object is the same: ")
                                               + firstDifference(saves[0], saves[1])));
}

VELTOCAD_TEST_MAIN(TestResave)
#include "tst_resave.moc"
