// The raster-image converter on images read from DXF groups: where it looks
// for the file, what it asks when it is missing, the frame it places the
// picture on; and the point converter.
#include <QtTest>

#include <QTemporaryDir>
#include <cmath>

#include "core/messagehook.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "dwgdxf/contestoconversione.h"
#include "dwgdxf/exprotocolextension.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "dwgdxf/oddbrasterimage_dumper.h"
#include "dxfcampioni.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/mypuntographicitem.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
using Gruppi = DxfCampioni::Gruppi;

// Built at the first call and kept until the program ends, so it outlives the databases that
// converti() reads through it and holds in m_letti.
ExHostAppServices& servizi()
{
    static ExHostAppServices services;
    return services;
}

// Seventeen significant digits bring a double back unchanged from text, so rounding in the written
// drawing does not eat into the 1e-9 tolerances of the checks.
QByteArray n(double v)
{
    return QByteArray::number(v, 'g', 17);
}

// An aggregate that the tests fill by position: origin, u, v, pixel size, file. Adding or moving a
// field changes what those brace lists mean.
struct Immagine
{
    QPointF origine;
    QPointF u, v; // the whole frame, drawing units
    // Both sides divide the frame edges in disegno(), so neither may be zero.
    QSize pixel = QSize(1000, 500);
    // The definition's file name; none when empty and not dangling.
    QByteArray file;
    // Stands last so that a five-value brace list leaves it false; the dangling case sets it by
    // name.
    bool appesa = false; // names a definition the file does not hold
};

// A drawing of these images, each with its definition in the objects.
QByteArray disegno(const QVector<Immagine>& images)
{
    Gruppi g = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
                {0, "SECTION"}, {2, "ENTITIES"}};
    // Entities count up from 0x100 and definitions from 0x900 plus the image's index, so the two
    // ranges do not meet in drawings as small as these.
    int handle = 0x100;
    for (int i = 0; i < images.size(); ++i) {
        const Immagine& im = images[i];
        const double w = im.pixel.width(), h = im.pixel.height();
        // DXF wants the step of one pixel in 11/21 and 12/22, not the whole edge: u = (200, 0)
        // over 1000 pixels is written as 0.2, 0. Groups 13 and 23 then carry the size in pixels.
        g.insert(g.end(), {{0, "IMAGE"}, {5, QByteArray::number(handle++, 16).toUpper()}, {8, "Foto"},
                           {10, n(im.origine.x())}, {20, n(im.origine.y())}, {30, "0"},
                           {11, n(im.u.x() / w)}, {21, n(im.u.y() / w)}, {31, "0"},
                           {12, n(im.v.x() / h)}, {22, n(im.v.y() / h)}, {32, "0"},
                           {13, n(w)}, {23, n(h)}});
        // The link is written for a dangling image too, while the loop over the objects skips it;
        // its handle therefore names nothing. An image with neither gets no link at all.
        if (!im.file.isEmpty() || im.appesa)
            g.push_back({340, QByteArray::number(0x900 + i, 16).toUpper()});
    }
    g.insert(g.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}});
    // The handle is built again from the same index i, so a skipped image does not shift the links
    // of those after it.
    for (int i = 0; i < images.size(); ++i) {
        const Immagine& im = images[i];
        if (im.file.isEmpty() || im.appesa)
            continue;
        g.insert(g.end(), {{0, "IMAGEDEF"}, {5, QByteArray::number(0x900 + i, 16).toUpper()}, {1, im.file},
                           {10, n(im.pixel.width())}, {20, n(im.pixel.height())}});
    }
    g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}});
    return DxfCampioni::ascii(g);
}

// A window that answers the image chooser from a list and keeps where
// each one started.
class Sceglitore : public FinestraDocumento
{
public:
    // Puts itself in place as the document's window and remembers the one it replaces. It must be
    // destroyed while the document still lives; as a local of a test it goes before cleanup()
    // runs.
    explicit Sceglitore(Documento* document)
        : m_document(document)
        , m_kept(document->finestra())
    {
        document->setFinestra(this);
    }
    ~Sceglitore() override { m_document->setFinestra(m_kept); }
    // Records where it was opened before answering, so a cancelled chooser is counted too. Answers
    // are used up in order, and once the list is empty the reply is an empty string, which stands
    // for cancel.
    QString chiediImmagine(QWidget*, const QString& caption, const QString& folder, const QString& filter) override
    {
        cartelle << folder;
        titoli << caption;
        filtri << filter;
        return risposte.isEmpty() ? QString() : risposte.takeFirst();
    }
    QStringList risposte, cartelle, titoli, filtri;

private:
    Documento* m_document;
    FinestraDocumento* m_kept;
};
} // namespace

// Each test runs between init() and cleanup() on a fresh floor and folder. A test sets m_contesto
// and m_risposta first, calls converti(), then reads the pictures it returns and the questions
// gathered in m_domande.
class TestOdDbRasterImageDumper : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void frameGivesScaleTurnAndCorner_data();
    void frameGivesScaleTurnAndCorner();
    void whereTheFileIsLookedFor_data();
    void whereTheFileIsLookedFor();
    void missingImageAsksThenChooses();
    void secondChooserStartsAtTheFirstChoice();
    void declinedOrCancelledMakesNothing_data();
    void declinedOrCancelledMakesNothing();
    void withoutDefinitionNothingIsAsked_data();
    void withoutDefinitionNothingIsAsked();
    void imagesOffAskNothing();

    void pointAtItsHeight();

private:
    // Reads the drawing, saved as name in the test's folder, and converts
    // each entity onto the floor; the pictures made.
    QList<CTipoPixmapRec*> converti(const QByteArray& dxf, const QString& name = QStringLiteral("pianta.dxf"));
    QString png(const QString& relative, QSize size = QSize(1000, 500));

    FloorFixture m_fixture;
    // One context serves all the tests and is handed to the converters by address, so a value
    // changed by one test stays until init() sets it again.
    ContestoConversione m_contesto;
    CTipoLucRec* m_floor = nullptr;
    ExProtocolExtension m_registro;
    // Holds each database past the end of converti(), until cleanup() lets it go.
    QVector<OdDbDatabasePtr> m_letti;
    std::unique_ptr<QTemporaryDir> m_dir;
    // One entry per question asked, as "text|informative text".
    QStringList m_domande;
    // Read when the question is asked, not when the hook is set, so a test can change it after
    // init().
    bool m_risposta = true;
    // The hook that was in force before init(), put back by cleanup().
    MessageHook::Ask m_ask;
};

void TestOdDbRasterImageDumper::init()
{
    m_floor = m_fixture.begin();
    m_registro.initialize();
    m_contesto.scala = 1;
    m_contesto.azzeraContestoEreditato();
    m_contesto.zval = 3;
    // Set for each test because imagesOffAskNothing() turns it off.
    m_contesto.importaImmagini = true;
    m_dir = std::make_unique<QTemporaryDir>();
    m_domande.clear();
    m_risposta = true;
    // setAsk() hands back the hook it replaces. The new one captures this and records every
    // question, so a test can show that nothing was asked by finding m_domande empty.
    m_ask = MessageHook::setAsk([this](const MessageHook::Message& m) {
        m_domande << m.text + QLatin1Char('|') + m.informative;
        return m_risposta;
    });
}

// Qt Test calls this after a failed test as well, so the hook, the registry and the floor are put
// back even when a check returns early.
void TestOdDbRasterImageDumper::cleanup()
{
    MessageHook::setAsk(m_ask);
    m_registro.uninitialize();
    m_fixture.end();
    // The databases go only after the registry is closed and the floor is ended.
    m_letti.clear();
    m_dir.reset();
    m_contesto.scala = 1;
}

// Returns the full path of the picture written, which lies under the test's temporary folder.
QString TestOdDbRasterImageDumper::png(const QString& relative, QSize size)
{
    const QString path = m_dir->filePath(relative);
    // QImage::save() does not create folders, and names such as "scelta/x.png" need one.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // Stops the whole run, since a picture missing from disk would otherwise look like a result of
    // the converter's search.
    if (!image.save(path, "PNG"))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QList<CTipoPixmapRec*> TestOdDbRasterImageDumper::converti(const QByteArray& dxf, const QString& name)
{
    // No file of this name is written. The name only tells the database where the drawing would
    // lie, which is the folder where relative image names are looked for.
    OdDbDatabasePtr db = servizi().readBuffer(dxf, OdString(m_dir->filePath(name)));
    OdDbObjectIdArray ids;
    OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject())->getSortentsTable(true)->getFullDrawOrder(ids);
    for (const OdDbObjectId& id : ids) {
        auto* e = OdDbEntity::cast(id.openObject());
        // The converter needs its context before dump() is called, so the order of these two lines
        // matters.
        convertitoreDi(e)->contesto = &m_contesto;
        convertitoreDi(e)->dump(e, 0, m_floor);
    }
    m_letti.append(std::move(db));
    // Gathered from the floor, not from this call alone: a second call within one test would
    // return the earlier pictures again.
    QList<CTipoPixmapRec*> out;
    for (QGraphicsItem* c : m_floor->childItems()) {
        if (auto* p = qgraphicsitem_cast<CTipoPixmapRec*>(c))
            out.append(p);
    }
    return out;
}

void TestOdDbRasterImageDumper::frameGivesScaleTurnAndCorner_data()
{
    QTest::addColumn<QPointF>("origin");
    QTest::addColumn<QPointF>("u");
    QTest::addColumn<QPointF>("v");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QPointF>("scale");
    QTest::addColumn<double>("degrees");
    QTest::addColumn<QPointF>("corner");
    // The corner is the picture's top left, origin plus v, with y turned over: (10, 20 + 100)
    // becomes (10, -120). The scale is 200 / 1000 and 100 / 500, both 0.2.
    QTest::newRow("upright") << QPointF(10, 20) << QPointF(200, 0) << QPointF(0, 100) << 1.0 << QPointF(0.2, 0.2)
                             << 0.0 << QPointF(10, -120);
    // u points up the drawing, which in a plan with y downwards is -90 degrees. Origin plus v is
    // (-90, 20), hence the corner (-90, -20).
    QTest::newRow("quarter turn") << QPointF(10, 20) << QPointF(0, 200) << QPointF(-100, 0) << 1.0
                                  << QPointF(0.2, 0.2) << -90.0 << QPointF(-90, -20);
    // The factor applies to the frame and to the origin: 4 * 100 / 1000 = 0.4 and 1 * 100 / 500 =
    // 0.2, while the corner (1, 2 + 1) becomes (100, -300).
    QTest::newRow("metres, stretched") << QPointF(1, 2) << QPointF(4, 0) << QPointF(0, 1) << 100.0
                                       << QPointF(0.4, 0.2) << 0.0 << QPointF(100, -300);
}

void TestOdDbRasterImageDumper::frameGivesScaleTurnAndCorner()
{
    QFETCH(QPointF, origin);
    QFETCH(QPointF, u);
    QFETCH(QPointF, v);
    QFETCH(double, factor);
    QFETCH(QPointF, scale);
    QFETCH(double, degrees);
    QFETCH(QPointF, corner);
    m_contesto.scala = factor;
    // A full path to an existing file, so the picture is found without a question.
    const QString file = png(QStringLiteral("foto.png"));
    const QList<CTipoPixmapRec*> made = converti(disegno({{origin, u, v, QSize(1000, 500), file.toUtf8()}}));
    QCOMPARE(made.size(), 1);
    CTipoPixmapRec* p = made.first();
    QVERIFY(m_domande.isEmpty());
    QCOMPARE(p->pixmap().size(), QSize(1000, 500));
    const QTransform t = p->transform();
    // The pixmap's axes: x along u, y along -v (the plan's y points down).
    const QPointF ax = t.map(QPointF(1, 0)), ay = t.map(QPointF(0, 1));
    // The length of a mapped unit vector is the scale whatever the turn. This holds because the
    // transform carries no shift; the corner is in pos().
    QVERIFY2(qAbs(std::hypot(ax.x(), ax.y()) - scale.x()) < 1e-9, qPrintable(QString::number(ax.x())));
    QVERIFY(qAbs(std::hypot(ay.x(), ay.y()) - scale.y()) < 1e-9);
    QVERIFY(qAbs(std::atan2(ax.y(), ax.x()) * 180 / M_PI - degrees) < 1e-9);
    QVERIFY(QLineF(p->pos(), corner).length() < 1e-9);
    // The whole picture covers the frame: its far corner is the origin plus u.
    const QPointF far = p->pos() + t.map(QPointF(1000, 500));
    // For the quarter turn this is (10 + 0, -(20 + 200)) = (10, -220). An error in the transform
    // is multiplied by up to 1000 pixels here, so the tolerance is wider than above.
    QVERIFY(QLineF(far, QPointF((origin.x() + u.x()) * factor, -(origin.y() + u.y()) * factor)).length() < 1e-6);
    QCOMPARE(p->zValue(), 3.0);
    QVERIFY(p->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(p->myDocument(), m_fixture.document());
}

void TestOdDbRasterImageDumper::whereTheFileIsLookedFor_data()
{
    QTest::addColumn<QString>("onDisk");
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("found");
    // A relative name loses its folders: the file beside the drawing.
    QTest::newRow("relative, backslash") << "a.png" << "dir\\a.png" << true;
    QTest::newRow("relative, slash") << "a.png" << "dir/a.png" << true;
    // The file does exist at dir/a.png, but the search is made beside the drawing, where there is
    // none.
    QTest::newRow("relative, only in its folder") << "dir/a.png" << "dir\\a.png" << false;
    QTest::newRow("plain name") << "a.png" << "a.png" << true;
    // The @ stands for the temporary folder, whose path is not known until the test runs. An
    // absolute name keeps its folders.
    QTest::newRow("absolute") << "altrove/b.png" << "@/altrove/b.png" << true;
    QTest::newRow("absolute, missing") << "altrove/b.png" << "@/altrove/c.png" << false;
}

void TestOdDbRasterImageDumper::whereTheFileIsLookedFor()
{
    QFETCH(QString, onDisk);
    QFETCH(QString, source);
    QFETCH(bool, found);
    png(onDisk);
    source.replace(QLatin1Char('@'), m_dir->path());
    // Refusing the search means a missing file ends in one question and no picture, without
    // reaching a chooser; no Sceglitore is set here.
    m_risposta = false;
    const QList<CTipoPixmapRec*> made = converti(disegno({{{0, 0}, {200, 0}, {0, 100}, {1000, 500}, source.toUtf8()}}));
    QCOMPARE(made.size(), found ? 1 : 0);
    QCOMPARE(m_domande.size(), found ? 0 : 1);
}

void TestOdDbRasterImageDumper::missingImageAsksThenChooses()
{
    Sceglitore window(m_fixture.document());
    // It lies in a subfolder under another name, so the converter cannot find it alone, and its
    // 100 by 50 pixels differ from the 1000 by 500 the drawing declares.
    const QString chosen = png(QStringLiteral("scelta/x.png"), QSize(100, 50));
    window.risposte << chosen;
    const QList<CTipoPixmapRec*> made = converti(disegno({{{0, 0}, {200, 0}, {0, 100}, {1000, 500}, "foto\\manca.png"}}));
    // Only the bare name is shown: the folder "foto" of the source is gone from the question.
    QCOMPARE(m_domande, QStringList{"L'immagine manca.png non è stata trovata|Procedo con la ricerca altrove?"});
    QCOMPARE(window.titoli, QStringList{"Open Image"});
    QVERIFY(window.filtri.first().startsWith(QLatin1String("(")));
    QVERIFY(window.filtri.first().contains(QLatin1String("*.png ")));
    QVERIFY(window.filtri.first().endsWith(QLatin1String(");;All files (*.*)")));
    // The chosen file fills the frame at its own size.
    QCOMPARE(made.size(), 1);
    QCOMPARE(made.first()->pixmap().size(), QSize(100, 50));
    const QPointF ax = made.first()->transform().map(QPointF(1, 0));
    // The frame's 200 units are spread over the 100 pixels of the chosen file, giving 2.0; the
    // 1000 declared in the drawing would give 0.2.
    QVERIFY(qAbs(ax.x() - 2.0) < 1e-9);
}

void TestOdDbRasterImageDumper::secondChooserStartsAtTheFirstChoice()
{
    Sceglitore window(m_fixture.document());
    const QString first = png(QStringLiteral("scelta/uno.png"));
    const QString second = png(QStringLiteral("scelta/due.png"));
    window.risposte << first << second;
    // lastFolder() gives access to a value that outlasts a single converter, so it is set here;
    // otherwise the first start would depend on the tests run before.
    OdDbRasterImage_Dumper::lastFolder() = QStringLiteral("/inizio");
    const QList<CTipoPixmapRec*> made =
        converti(disegno({{{0, 0}, {200, 0}, {0, 100}, {1000, 500}, "manca1.png"},
                          {{0, 0}, {200, 0}, {0, 100}, {1000, 500}, "manca2.png"}}));
    QCOMPARE(made.size(), 2);
    // Asked again for each: the answer is not remembered.
    QCOMPARE(m_domande.size(), 2);
    // The second chooser opens at the full path of the first file chosen, not merely at its
    // folder.
    QCOMPARE(window.cartelle, (QStringList{"/inizio", first}));
    QCOMPARE(OdDbRasterImage_Dumper::lastFolder(), second);
}

void TestOdDbRasterImageDumper::declinedOrCancelledMakesNothing_data()
{
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("choosers");
    QTest::newRow("declined") << false << 0;
    // The search is accepted, but the window has no answers left to give, so its chooser returns
    // an empty name.
    QTest::newRow("chooser cancelled") << true << 1;
}

void TestOdDbRasterImageDumper::declinedOrCancelledMakesNothing()
{
    QFETCH(bool, search);
    QFETCH(int, choosers);
    Sceglitore window(m_fixture.document());
    m_risposta = search;
    OdDbRasterImage_Dumper::lastFolder() = QStringLiteral("/prima");
    QVERIFY(converti(disegno({{{0, 0}, {200, 0}, {0, 100}, {1000, 500}, "manca.png"}})).isEmpty());
    QCOMPARE(m_domande.size(), 1);
    QCOMPARE(window.cartelle.size(), choosers);
    // Neither a refusal nor a cancelled chooser may overwrite the remembered place with an empty
    // one.
    QCOMPARE(OdDbRasterImage_Dumper::lastFolder(), QStringLiteral("/prima"));
}

void TestOdDbRasterImageDumper::withoutDefinitionNothingIsAsked_data()
{
    QTest::addColumn<bool>("dangling");
    QTest::newRow("no definition") << false;
    QTest::newRow("dangling definition") << true;
}

void TestOdDbRasterImageDumper::withoutDefinitionNothingIsAsked()
{
    QFETCH(bool, dangling);
    Sceglitore window(m_fixture.document());
    // With no file name, disegno() writes no definition in either row; appesa alone decides
    // whether the image still links to one.
    Immagine im{{0, 0}, {200, 0}, {0, 100}, {1000, 500}, QByteArray()};
    im.appesa = dangling;
    QVERIFY(converti(disegno({im})).isEmpty());
    QVERIFY(m_domande.isEmpty());
    QVERIFY(window.cartelle.isEmpty());
}

void TestOdDbRasterImageDumper::imagesOffAskNothing()
{
    Sceglitore window(m_fixture.document());
    png(QStringLiteral("a.png"));
    m_contesto.importaImmagini = false;
    // One file is there and the other is missing, so the switch must stop both the making of a
    // picture and the question.
    QVERIFY(converti(disegno({{{0, 0}, {200, 0}, {0, 100}, {1000, 500}, "a.png"},
                              {{0, 0}, {200, 0}, {0, 100}, {1000, 500}, "manca.png"}}))
                .isEmpty());
    QVERIFY(m_domande.isEmpty());
    QVERIFY(window.cartelle.isEmpty());
    // Wider than the check on converti(), which returns pictures only: nothing of another kind may
    // have been made either.
    QVERIFY(m_floor->childItems().isEmpty());
}

// The point's y is turned over, 50 to -50, while its z goes to quotaElemento() with its sign kept.
// The context's zval of 3 has no effect on it.
void TestOdDbRasterImageDumper::pointAtItsHeight()
{
    const Gruppi g = {{0, "SECTION"}, {2, "ENTITIES"}, {0, "POINT"}, {5, "1A"}, {8, "Punti"}, {62, "5"},
                      {10, "100"}, {20, "50"}, {30, "30"}, {0, "POINT"}, {5, "1B"}, {8, "Punti"},
                      {10, "1"}, {20, "2"}, {30, "-3"}, {0, "ENDSEC"}, {0, "EOF"}};
    m_contesto.scala = 1;
    // The returned list holds pictures only, so the points are picked from the floor below.
    converti(DxfCampioni::ascii(g));
    QList<MyPuntoGraphicItem*> points;
    for (QGraphicsItem* c : m_floor->childItems()) {
        if (auto* p = qgraphicsitem_cast<MyPuntoGraphicItem*>(c))
            points.append(p);
    }
    QCOMPARE(points.size(), 2);
    MyPuntoGraphicItem* p = points.first();
    QCOMPARE(p->pos(), QPointF(100, -50));
    QCOMPARE(p->quotaElemento(), 30.0);
    QCOMPARE(p->markerType(), puntino);
    QCOMPARE(p->index(), 0);
    // The rectangle is centred on the item's own origin, so pos() is the middle of the marker.
    QCOMPARE(p->rect(), QRectF(-5, -5, 10, 10));
    QCOMPARE(p->spessore(), 1);
    // Colour index 5, given in group 62, is blue; the second point gives no colour, and its pen is
    // not checked.
    QCOMPARE(p->pen().color(), QColor(Qt::blue));
    QVERIFY(p->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(p->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(p->myDocument(), m_fixture.document());
    // It keeps the z value it was made with.
    QCOMPARE(p->zValue(), 0.0);
    QCOMPARE(points.last()->pos(), QPointF(1, -2));
    QCOMPARE(points.last()->quotaElemento(), -3.0);
}

VELTOCAD_TEST_MAIN(TestOdDbRasterImageDumper)
#include "tst_oddbrasterimage_dumper.moc"
