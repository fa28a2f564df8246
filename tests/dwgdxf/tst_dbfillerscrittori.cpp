// The element writers of the drawing export: texts and dimension ticks,
// markers and 3D points, arcs, circles and ellipses, the plan lines of walls,
// stairs and meshes, and the mesh vertices and faces of the 3D export, in the
// database and as an independent reader reads the file back.
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cmath>
#include <tuple>

#include "core/globaliunit.h"
#include "core/myformatter.h"
#include "core/qlinefex.h"
#include "document/documento.h"
#include "dwgdxf/dbfiller.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/dwgkit/odwrfilebuf.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"

#include "ezdxflettura.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "testmesh.h"
#include "testwall.h"
#include "undorecord.h"

namespace {
// Opens the object behind an id and casts it to T. A cast to another type gives null, so a caller
// that is not sure of the type must test the result, as testoCodici does for the text style.
template <class T>
T* apri(OdDbObjectId id)
{
    return T::cast(id.openObject());
}

// The record that the writers append to. It is looked up anew at each call, so the helpers below
// work on whichever database they are given, the twin and the files read back included.
OdDbBlockTableRecord* modello(OdDbDatabase* db)
{
    return apri<OdDbBlockTableRecord>(db->getModelSpaceId());
}

// Collects the model space entities of one type and skips the others, whose cast gives null. The
// list keeps the order of entities(), and many tests rely on it: index 0 is the first entity of
// that type that was written.
template <class T>
QList<T*> di(OdDbDatabase* db)
{
    QList<T*> out;
    for (const OdDbObjectId& id : modello(db)->entities()) {
        if (auto* e = T::cast(id.openObject()))
            out << e;
    }
    return out;
}

// The shorthand that the line tests use. In puntoSimbolo a local variable of the same name hides
// it, which is why the call there is written ::linee.
QList<OdDbLine*> linee(OdDbDatabase* db)
{
    return di<OdDbLine>(db);
}

// Counts the entities of every type together. Tests compare it with the count of one type to prove
// that nothing else was written alongside.
int entita(OdDbDatabase* db)
{
    return int(modello(db)->entities().size());
}

// The tolerance is absolute and its bound is included. A NaN on either side makes the comparison
// false, so a broken coordinate fails the check instead of slipping through.
bool vicino(double a, double b, double eps = 1e-9)
{
    return std::fabs(a - b) <= eps;
}

// Compares axis by axis and not by distance, so a point may be off by eps on each of x, y and z at
// once and still pass.
bool vicino(const OdGePoint3d& a, const OdGePoint3d& b, double eps = 1e-9)
{
    return vicino(a.x, b.x, eps) && vicino(a.y, b.y, eps) && vicino(a.z, b.z, eps);
}

bool vicino(const OdGePoint2d& a, const OdGePoint2d& b, double eps = 1e-9)
{
    return vicino(a.x, b.x, eps) && vicino(a.y, b.y, eps);
}

// Formats a point for failure messages. Twelve significant digits are enough to show a miss at the
// default tolerance: 100.000000001 needs exactly twelve.
QString testo(const OdGePoint3d& p)
{
    return QStringLiteral("(%1, %2, %3)").arg(p.x, 0, 'g', 12).arg(p.y, 0, 'g', 12).arg(p.z, 0, 'g', 12);
}

// The line from a to b, either way round.
bool unisce(const OdDbLine* l, const OdGePoint3d& a, const OdGePoint3d& b, double eps = 1e-9)
{
    // Used where the direction of a line does not matter. Tests that pin the direction compare
    // startPoint and endPoint on their own.
    return (vicino(l->startPoint(), a, eps) && vicino(l->endPoint(), b, eps))
           || (vicino(l->startPoint(), b, eps) && vicino(l->endPoint(), a, eps));
}

// Drops everything but the three channels. Whether a colour is stored by index or by value has to
// be checked apart, with isByACI, isByColor or colorIndex.
QColor rgb(const OdCmColor& c)
{
    return QColor(c.red(), c.green(), c.blue());
}

// Builds a colour stored by value, in the form in which the marker writers take it as an argument.
// Alpha is left out.
OdCmColor vero(const QColor& c)
{
    return OdCmColor(OdCmEntityColor::fromRgb(quint8(c.red()), quint8(c.green()), quint8(c.blue())));
}

// The direction from a to b in degrees, between -180 and 180, with y pointing up. Swapping the
// ends turns the result by 180, so a check with it also pins which end is the start.
double gradi(const OdGePoint3d& a, const OdGePoint3d& b)
{
    return std::atan2(b.y - a.y, b.x - a.x) * 180 / M_PI;
}
} // namespace

// Qt Test calls init and cleanup around every run of a test, once for each data row, so each run
// starts with an empty database, one layer, one text style and a conversion factor of 1. Most
// tests build an item under m_floor, pass it to esporta and then inspect the model space of m_db;
// a few call a single writer directly, where they need arguments that esporta cannot give.
class TestDbFillerScrittori : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void testoRighe();
    void testoCodici_data();
    void testoCodici();
    void testoRotazione_data();
    void testoRotazione();
    void testoColore_data();
    void testoColore();
    void testoAltezza_data();
    void testoAltezza();
    void testoVuoto();
    void testoLetto_data();
    void testoLetto();
    void trattinoQuota();

    void markerPieni_data();
    void markerPieni();
    void markerCroce();
    void frecciaIniziale();
    void frecciaSegmentoRuotato();
    void trattinoDoppio();
    void markerSenzaDisegno_data();
    void markerSenzaDisegno();

    void puntoSimbolo_data();
    void puntoSimbolo();
    void puntoInMetri();
    void puntoSoloEtichetta();

    void arcoVero_data();
    void arcoVero();
    void arcoSettore();
    void arcoPieno();
    void arcoDeformato();
    void arcoAllineato();
    void cerchioDati_data();
    void cerchioDati();
    void ellisseQuaranta();
    void settoreComeEllisse_data();
    void settoreComeEllisse();
    void spessoreCatastaleCurve();

    void scalaLinee();
    void scalaPennaGrossa();
    void muroSpessore_data();
    void muroSpessore();
    void muroConPorta();
    void stipitiUnaVolta_data();
    void poligoniDegeneri_data();
    void poligoniDegeneri();
    void stipitiUnaVolta();
    void contorniInMetri();
    void listaCorta_data();
    void listaCorta();

    void facceMesh();
    void fileLettiDaEzdxf();

private:
    Documento* doc() { return m_fixture.document(); }
    // Gives a fresh writer with its layer and text style already set. The tests enter below
    // fillDatabase, so these two ids have to be supplied by hand.
    DbFiller filler() const;
    CTipoTxtRec* testoProva(const QString& t);
    // An end of 0 sets the first terminator, and any other value sets the second.
    CTipoSegRec* segmentoConTerminatore(MarkerType kind, int end, double size = 20);
    // Without a parent the arc goes under the floor. arcoVero passes a mirrored object instead.
    CTipoArcoRec* nuovoArco(double a0, double a1, ArcType kind = arco, QGraphicsItem* parent = nullptr);
    CTipoEllisseRec* ellisse(double rx, double ry);
    // The defaults are the plain drawing. With docfa set, texts lose their format codes and some
    // curves get a thickness, as testoCodici and spessoreCatastaleCurve show.
    void esporta(QGraphicsItem* item, bool docfa = false, float scala = 0);
    QList<double> spessori(const QList<double>& mm);
    QString scrivi(OdDbDatabase* db, const QString& name);

    FloorFixture m_fixture;
    // Set by init for each run. It is the parent of nearly all the items that the tests create.
    CTipoLucRec* m_floor = nullptr;
    ExHostAppServices m_services;
    // Replaced for each run by init, and once more inside fileLettiDaEzdxf.
    OdDbDatabasePtr m_db;
    // Both ids belong to m_db. An export to another database needs a layer of its own there, as in
    // testoLetto.
    OdDbObjectId m_layer;
    OdDbObjectId m_stile;
    // The document's conversion factor and its thickness list as they were before the run, kept so
    // that cleanup can put them back.
    double m_fattore = 1;
    QVector<CSpessoreLinee*> m_spessori;
    // Takes the written drawing files and deletes them together with the test object.
    QTemporaryDir m_dir;
};

void TestDbFillerScrittori::init()
{
    m_floor = m_fixture.begin();
    // Both values are saved before any test can change them. Moving these reads below the next
    // setter would make cleanup restore the test's own value of 1.
    m_fattore = doc()->FormatLunghezza()->fattoreConversione();
    m_spessori = doc()->m_listSpessorePenne;
    // With a factor of 1 a scene unit is a drawing unit, so expected coordinates are the scene
    // numbers with y negated. Tests in metres set 0.01 after this.
    doc()->FormatLunghezza()->setFattoreConversione(1);
    m_db = m_services.createDatabase(true, OdDb::kEnglish);
    // The tests look for this layer name on the entities. Any entity that is not on it was written
    // without the filler's layer id.
    m_layer = DbFiller::addLayer(m_db.get(), OdString("Piano"), 7, OdString("CONTINUOUS"));
    // testoCodici looks for this style name: a plain text must refer to it and a formatted one
    // must not.
    m_stile = DbFiller::addStyle(m_db.get(), OdString("OdaTtfStyle"), 0, 1, 0.2, 0, OdString("VERDANA.TTF"), false,
                                 OdString("Verdana"), false, false, 0, 34);
}

void TestDbFillerScrittori::cleanup()
{
    // Runs after a failed check too, so a test that set 0.01 or a short list does not need to
    // restore anything itself before it returns.
    doc()->FormatLunghezza()->setFattoreConversione(m_fattore);
    doc()->m_listSpessorePenne = m_spessori;
    // The database is released before the floor is ended. The layer and style ids left in the
    // members are stale from here until the next init.
    m_db.reset();
    m_fixture.end();
}

DbFiller TestDbFillerScrittori::filler() const
{
    // Returned by value, so a test may change its copy without touching later ones. testoLetto
    // replaces the layer id in this way.
    DbFiller f;
    f.m_exportLayerId = m_layer;
    f.m_textStyleId = m_stile;
    return f;
}

void TestDbFillerScrittori::esporta(QGraphicsItem* item, bool docfa, float scala)
{
    // Goes through the general entry point, which picks the writer from the kind of item. The
    // model space of m_db is the target, so successive calls within a test add up there.
    filler().exportGraphicElement(doc(), m_db.get(), modello(m_db.get()), item, QString(), QString(), docfa, scala);
}

// Replaces the document's thickness list; gives back the widths.
QList<double> TestDbFillerScrittori::spessori(const QList<double>& mm)
{
    // The list holds plain pointers. The entries made here are not deleted when the list is
    // replaced, and cleanup assigns the saved vector back without touching them either.
    QVector<CSpessoreLinee*> lista;
    for (double w : mm) {
        lista << new CSpessoreLinee(this);
        // The width is in millimetres and comes out as a line weight in hundredths: 0.25 here is
        // read back as 25 in trattinoDoppio.
        lista.last()->setHPGL2Spess(w);
    }
    doc()->m_listSpessorePenne = lista;
    return mm;
}

QString TestDbFillerScrittori::scrivi(OdDbDatabase* db, const QString& name)
{
    // Writes the database as a text DXF and returns its path. The buffer is local, so it has been
    // destroyed by the time the caller opens the file for reading.
    const QString path = m_dir.filePath(name);
    OdWrFileBuf buf;
    buf.open(OdString(path));
    // The code page has to be on the database before writeFile runs, as it governs how the file's
    // text is declared.
    odDbSetDWGCODEPAGE(*db, CP_ANSI_1252);
    db->writeFile(&buf, OdDb::kDxf, OdDb::vAC32, true, 16);
    return path;
}

CTipoTxtRec* TestDbFillerScrittori::testoProva(const QString& t)
{
    // The colour is deliberately not black. Pure black is written as colour index 7, so a black
    // default would take that special path in every text test.
    auto* text = new CTipoTxtRec(m_floor, doc());
    text->setPlainText(t);
    text->setDefaultTextColor(QColor(10, 20, 30));
    return text;
}

CTipoSegRec* TestDbFillerScrittori::segmentoConTerminatore(MarkerType kind, int end, double size)
{
    // A horizontal segment of length 100 that starts at the origin. Its end at (100, 0) is where
    // the second terminator sits, and tests move or turn the whole item afterwards.
    auto* s = new CTipoSegRec(QLineF(0, 0, 100, 0), m_floor, doc());
    QPen p = s->pen();
    p.setColor(QColor(10, 20, 30));
    s->setPen(p);
    s->setTerminatoreSize(size);
    // The marker kind, the size and the pen are set first, because the markers are built from the
    // segment in the call below.
    if (end == 0)
        s->setTerminatore1(kind);
    else
        s->setTerminatore2(kind);
    // Creates the marker as a child item. The marker tests fetch it with childItems().value(0), so
    // without this call they would get null.
    s->addMarkers();
    return s;
}

CTipoArcoRec* TestDbFillerScrittori::nuovoArco(double a0, double a1, ArcType kind, QGraphicsItem* parent)
{
    // The centre is the origin and the radius 100, so a quarter from 0 to 90 degrees runs in the
    // drawing from (100, 0) to (0, 100).
    auto* a = new CTipoArcoRec(parent ? parent : m_floor, doc());
    a->setCenter(QPointF(0, 0));
    a->setRadius(100);
    a->setAngoloIniziale(a0);
    a->setAngoloFinale(a1);
    a->setTipoArco(kind);
    // Centre, radius, angles and kind must all be set before the path is rebuilt, because the
    // filled and deformed cases are written from the outline.
    a->rebuildPath();
    QPen p = a->pen();
    p.setColor(QColor(200, 0, 0));
    a->setPen(p);
    return a;
}

CTipoEllisseRec* TestDbFillerScrittori::ellisse(double rx, double ry)
{
    // The rectangle is centred on the origin with twice the radii as its sides: 60 and 30 give
    // (-60, -30) with a size of 120 by 60. The radii are set on the item as well, so the two
    // descriptions agree.
    auto* e = new CTipoEllisseRec(-rx, -ry, 2 * rx, 2 * ry, m_floor);
    e->setMyDocument(doc());
    e->setRadius(rx);
    e->setRadius2(ry);
    QPen p = e->pen();
    p.setColor(QColor(0, 0, 200));
    e->setPen(p);
    return e;
}

// --- texts ---

void TestDbFillerScrittori::testoRighe()
{
    // One paragraph that wraps and one that does not: the written text must hold three lines, two
    // from the wrap on screen and one from the paragraph break.
    CTipoTxtRec* t = testoProva(QStringLiteral("aaaa bbbb\ncccc"));
    // Without a margin the whole text width is available to the letters, so the width measured
    // below decides alone where the line breaks.
    t->document()->setDocumentMargin(0);
    // Wide enough for one word: the first paragraph wraps on screen.
    t->setTextWidth(QFontMetricsF(t->font()).horizontalAdvance(QStringLiteral("aaaa bb")));
    // Asking for the size forces the layout, so the wrapped lines exist before the export reads
    // them.
    t->document()->size();
    // The plain mode leaves out the font codes, so the contents can be split into bare lines.
    esporta(t, true);
    const QList<OdDbMText*> m = di<OdDbMText>(m_db.get());
    QCOMPARE(m.size(), 1);
    const QStringList righe = m[0]->contents().toQString().split(QLatin1Char('\n'));
    QCOMPARE(righe.size(), 3);
    // Trimmed because the line that was wrapped may keep the space on which it broke. The other
    // two must match exactly.
    QCOMPARE(righe.at(0).trimmed(), QStringLiteral("aaaa"));
    QCOMPARE(righe.at(1), QStringLiteral("bbbb"));
    QCOMPARE(righe.at(2), QStringLiteral("cccc"));
    // A width of zero tells a reader not to wrap the text again, so the breaks are just the ones
    // written.
    QCOMPARE(m[0]->width(), 0.0);
    QCOMPARE(m[0]->layer().toQString(), QStringLiteral("Piano"));
    // Attachment 1 is the top left corner, the one that testoAltezza computes the location for.
    QCOMPARE(m[0]->attachment(), 1);
}

void TestDbFillerScrittori::testoCodici_data()
{
    QTest::addColumn<int>("peso");
    QTest::addColumn<bool>("corsivo");
    QTest::addColumn<bool>("sottolineato");
    QTest::addColumn<bool>("semplice");
    QTest::addColumn<QString>("contenuto");
    // The codes name the font with a bold and an italic flag, \L starts the underline, and the
    // braces keep all of it within this text.
    QTest::newRow("bold italic underlined") << int(QFont::Bold) << true << true << false
                                            << QStringLiteral("{\\fArial|b1|i1;\\Lxy}");
    QTest::newRow("normal") << int(QFont::Normal) << false << false << false << QStringLiteral("{\\fArial|b0|i0;xy}");
    // The weights 57 and 58 pin the boundary of bold. On the Qt 5 scale both lie between Normal at
    // 50 and DemiBold at 63, so bold starts well before the DemiBold constant.
    QTest::newRow("weight 57") << 57 << false << false << false << QStringLiteral("{\\fArial|b0|i0;xy}");
    QTest::newRow("weight 58") << 58 << false << false << false << QStringLiteral("{\\fArial|b1|i0;xy}");
    // Bold, italic and underline are all set here, and none of them may leave a trace in the plain
    // mode.
    QTest::newRow("plain style") << int(QFont::Bold) << true << true << true << QStringLiteral("xy");
}

void TestDbFillerScrittori::testoCodici()
{
    QFETCH(int, peso);
    QFETCH(bool, corsivo);
    QFETCH(bool, sottolineato);
    QFETCH(bool, semplice);
    QFETCH(QString, contenuto);
    CTipoTxtRec* t = testoProva(QStringLiteral("xy"));
    QFont f(QStringLiteral("Arial"));
    f.setWeight(peso);
    f.setItalic(corsivo);
    f.setUnderline(sottolineato);
    t->setFont(f);
    // Makes sure that the item has kept the family, since the expected contents spell it out.
    QCOMPARE(t->font().family(), QStringLiteral("Arial"));
    // The docfa argument is what selects the plain writing.
    esporta(t, semplice);
    const QList<OdDbMText*> m = di<OdDbMText>(m_db.get());
    QCOMPARE(m.size(), 1);
    QCOMPARE(m[0]->contents().toQString(), contenuto);
    // The id may refer to no style at all, in which case this is null.
    const auto* stile = apri<OdDbTextStyleTableRecord>(m[0]->textStyle());
    if (semplice) {
        QVERIFY(stile);
        QCOMPARE(stile->getName().toQString(), QStringLiteral("OdaTtfStyle"));
    } else {
        // A formatted text carries its font in its contents, so either no style or another style
        // is accepted, but not the shared plain one.
        QVERIFY(!stile || stile->getName().toQString() != QLatin1String("OdaTtfStyle"));
    }
}

void TestDbFillerScrittori::testoRotazione_data()
{
    QTest::addColumn<double>("propria");
    QTest::addColumn<double>("trasformazione");
    QTest::addColumn<double>("attesa");
    // Qt turns clockwise on the screen for positive angles and the drawing turns
    // counter-clockwise, hence the change of sign.
    QTest::newRow("30 degrees") << 30.0 << 0.0 << -30.0;
    // The two turns add up before the sign changes: 10 and -30 make -20, which is written as 20.
    QTest::newRow("label under -30") << 10.0 << -30.0 << 20.0;
}

void TestDbFillerScrittori::testoRotazione()
{
    QFETCH(double, propria);
    QFETCH(double, trasformazione);
    QFETCH(double, attesa);
    CTipoTxtRec* t = testoProva(QStringLiteral("xy"));
    t->setRotation(propria);
    // Calls the text writer directly because the extra transform is one of its arguments. The last
    // one is false, so the text is a formatted one.
    filler().ScriviTestoDWG(doc(), m_db.get(), modello(m_db.get()), t, QTransform().rotate(trasformazione), false);
    const QList<OdDbMText*> m = di<OdDbMText>(m_db.get());
    QCOMPARE(m.size(), 1);
    // The database holds radians: 20 degrees is about 0.349.
    QVERIFY2(vicino(m[0]->rotation(), attesa * M_PI / 180), qPrintable(QString::number(m[0]->rotation())));
}

void TestDbFillerScrittori::testoColore_data()
{
    QTest::addColumn<QColor>("colore");
    // Pure black is exchanged for index 7, which drawing programs show as black or white to suit
    // the background. The dark grey in the next row is close to black and must still keep its true
    // colour.
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("dark grey") << QColor(40, 40, 40);
}

void TestDbFillerScrittori::testoColore()
{
    QFETCH(QColor, colore);
    CTipoTxtRec* t = testoProva(QStringLiteral("xy"));
    t->setDefaultTextColor(colore);
    esporta(t);
    const QList<OdDbMText*> m = di<OdDbMText>(m_db.get());
    QCOMPARE(m.size(), 1);
    // isByACI and isByColor tell an index from a stored colour, which the red, green and blue
    // values alone would not show.
    if (colore == QColor(Qt::black)) {
        QVERIFY(m[0]->color().isByACI());
        QCOMPARE(int(m[0]->colorIndex()), 7);
    } else {
        QVERIFY(m[0]->color().isByColor());
        QCOMPARE(rgb(m[0]->color()), colore);
    }
}

void TestDbFillerScrittori::testoAltezza_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("altezza");
    // The written height is 0.65 of ascent plus descent: 13 × 0.65 = 8.45. The factor for metres
    // then makes it 0.0845.
    QTest::newRow("f 1") << 1.0 << 8.45;
    QTest::newRow("metres") << 0.01 << 0.0845;
}

void TestDbFillerScrittori::testoAltezza()
{
    QFETCH(double, f);
    QFETCH(double, altezza);
    doc()->FormatLunghezza()->setFattoreConversione(f);
    CTipoTxtRec* t = testoProva(QStringLiteral("xy"));
    // The metrics depend on the fonts of the machine. Dividing 13 by them gives a scale that makes
    // the expected numbers the same everywhere.
    const QFontMetricsF fm(t->font());
    // Scaled so that ascent and descent make 13 scene units.
    const double k = 13 / (fm.ascent() + fm.descent());
    t->setScale(k);
    t->setPos(100, 200);
    // The measured height includes the item's scale but neither the 0.65 nor the conversion
    // factor, so it is 13 in both rows.
    QVERIFY(vicino(getTextHeightForDxfPrecise(t), 13));
    // A null item measures zero and is not dereferenced.
    QCOMPARE(getTextHeightForDxfPrecise(nullptr), 0.0);
    esporta(t);
    const QList<OdDbMText*> m = di<OdDbMText>(m_db.get());
    QCOMPARE(m.size(), 1);
    QVERIFY2(vicino(m[0]->textHeight(), altezza), qPrintable(QString::number(m[0]->textHeight())));
    // The top left of the first line, inside the margin and below the
    // descent, y pointing up.
    const double margine = t->document()->documentMargin();
    // The rectangle is in the item's own coordinates, so its corner, the margin and the descent
    // are all multiplied by k below before the position is added.
    const QRectF r = t->boundingRect();
    // This descent comes from QFontMetrics and is a whole number, while the scale above uses the
    // fractional metrics. The two must not be swapped: a difference of a fraction of a unit is far
    // over the tolerance of 1e-9.
    const double d = QFontMetrics(t->font()).descent();
    const OdGePoint3d attesa((100 + k * (r.left() + margine)) * f, -(200 + k * (r.top() + margine + d)) * f, 0);
    QVERIFY2(vicino(m[0]->location(), attesa), qPrintable(testo(m[0]->location())));
}

void TestDbFillerScrittori::testoVuoto()
{
    // An empty text gives no entity at all, not an MText with empty contents.
    esporta(testoProva(QString()));
    QCOMPARE(entita(m_db.get()), 0);
}

void TestDbFillerScrittori::testoLetto_data()
{
    QTest::addColumn<QString>("scritta");
    // The second column holds the letters whose width becomes the frame's width. An empty string
    // means that no width is set.
    QTest::addColumn<QString>("riga");
    // Accents, an ampersand and angle brackets are here because a text that is wrongly taken for
    // markup or re-encoded would come out different.
    QTest::newRow("free") << QStringLiteral("Stanza 12\nCittà & <via>") << QString();
    // The blank line must survive: two breaks in the text give two in the contents.
    QTest::newRow("empty line") << QStringLiteral("uno\n\ndue") << QString();
    QTest::newRow("wrapped in its frame") << QStringLiteral("aaaa bbbb\ncccc") << QStringLiteral("aaaa bb");
}

// A text read from a file is written as its built twin is, and stays
// unbuilt: a document for each of many texts was most of a first export.
void TestDbFillerScrittori::testoLetto()
{
    QFETCH(QString, scritta);
    QFETCH(QString, riga);
    CTipoTxtRec* source = testoProva(scritta);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(14);
    source->setFont(f);
    // Only the framed row gets a text width. There \"aaaa bb\" is too narrow for the first
    // paragraph, which therefore wraps once.
    if (!riga.isEmpty())
        source->setTextWidth(QFontMetricsF(f).horizontalAdvance(riga));
    source->setPos(100, 200);
    // Both twins are read from these same bytes, so any difference in the output comes from
    // whether the document was built.
    const QByteArray bytes = elementBytes(source);
    const auto leggi = [&] {
        auto* text = new CTipoTxtRec(m_floor, doc());
        QDataStream in(bytes);
        // The version has to be set before the element is read, or the stream would decode the Qt
        // types by another layout.
        in.setVersion(_DataStream_);
        text->deserialize(in);
        // The position is given again after reading, so both items stand where the source stands.
        text->setPos(100, 200);
        return text;
    };
    CTipoTxtRec* letto = leggi();
    CTipoTxtRec* costruito = leggi();
    // Forces the document of one twin only. The check on the other comes before the export, to
    // show that reading did not build it.
    costruito->costruisciDocumento();
    QVERIFY(!letto->documentoCostruito());

    esporta(letto);
    // The export had to take the lines, the location and the height without building the document.
    QVERIFY(!letto->documentoCostruito());
    OdDbDatabasePtr twin = m_services.createDatabase(true, OdDb::kEnglish);
    DbFiller g = filler();
    // The layer id of m_db means nothing in the twin database, so the second filler gets one made
    // there under the same name.
    g.m_exportLayerId = DbFiller::addLayer(twin.get(), OdString("Piano"), 7, OdString("CONTINUOUS"));
    g.exportGraphicElement(doc(), twin.get(), modello(twin.get()), costruito, QString(), QString(), false, 0);
    const QList<OdDbMText*> a = di<OdDbMText>(m_db.get());
    const QList<OdDbMText*> b = di<OdDbMText>(twin.get());
    QCOMPARE(a.size(), 1);
    QCOMPARE(b.size(), 1);
    QCOMPARE(a[0]->contents().toQString(), b[0]->contents().toQString());
    // The expected number of breaks is that of the text plus one for the wrap: the framed row has
    // 1 + 1 = 2.
    QCOMPARE(a[0]->contents().toQString().count(QLatin1Char('\n')),
             scritta.count(QLatin1Char('\n')) + (riga.isEmpty() ? 0 : 1));
    QVERIFY2(vicino(a[0]->location(), b[0]->location()), qPrintable(testo(a[0]->location())));
    QCOMPARE(a[0]->textHeight(), b[0]->textHeight());
}

void TestDbFillerScrittori::trattinoQuota()
{
    // The marker stands on its own, on the stack and without a parent, because the writer takes
    // the position as arguments and the marker only supplies the size.
    MyMarkerGraphicItem marker(0, ::trattino, QPointF(), nullptr);
    marker.setRect(-10, -10, 20, 20);
    DbFiller f = filler();
    f.ScriviTrattinoQuoteDWG(doc(), m_db.get(), modello(m_db.get()), &marker, 100, 50, 0, 0, vero(QColor(1, 2, 3)), 0.35);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 2);
    // The marker is 20 wide and placed at (100, 50), so with an angle of 0 the first stroke runs
    // from 90 to 110 at y -50. The second crosses it from -40 down to -60.
    QVERIFY2(vicino(l[0]->startPoint(), OdGePoint3d(90, -50, 0)), qPrintable(testo(l[0]->startPoint())));
    QVERIFY2(vicino(l[0]->endPoint(), OdGePoint3d(110, -50, 0)), qPrintable(testo(l[0]->endPoint())));
    QVERIFY2(vicino(l[1]->startPoint(), OdGePoint3d(100, -40, 0)), qPrintable(testo(l[1]->startPoint())));
    QVERIFY2(vicino(l[1]->endPoint(), OdGePoint3d(100, -60, 0)), qPrintable(testo(l[1]->endPoint())));
    for (OdDbLine* line : l) {
        // The width is given as 0.35 and stored in hundredths.
        QCOMPARE(int(line->lineWeight()), 35);
        QCOMPARE(line->layer().toQString(), QStringLiteral("Piano"));
    }
}

// --- markers ---

void TestDbFillerScrittori::markerPieni_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<double>("angolo");
    QTest::addColumn<QColor>("colore");
    // The vertices are offsets from the marker's point with y pointing up. Their order counts too,
    // since the test compares them index by index.
    QTest::addColumn<QList<QPointF>>("vertici"); // from T
    // Half the diagonal of a square with side 20, about 14.14: where the corners end up after a
    // turn by 45 degrees.
    const double d = 10 * std::sqrt(2.0);
    // Half the width of the arrow: 20 × 0.5 × 0.3 × 4 = 12, divided by 1.414 is about 8.4866. The
    // rounded 1.414 must stay, because the exact root gives about 8.4853 and would miss the
    // tolerance of 1e-9.
    const double l2 = 20 * 0.5 * 0.3 * 4 / 1.414;
    QTest::newRow("square at 0") << int(quadrato) << 0.0 << QColor(1, 2, 3)
                                 << QList<QPointF>{{-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
    // The top left corner comes first in the unturned square. Turned counter-clockwise by 45
    // degrees it lands on the left, so the list starts at (-d, 0).
    QTest::newRow("square at 45, a diamond") << int(quadrato) << 45.0 << QColor(1, 2, 3)
                                             << QList<QPointF>{{-d, 0}, {0, d}, {d, 0}, {0, -d}};
    QTest::newRow("black square") << int(quadrato) << 0.0 << QColor(Qt::black)
                                  << QList<QPointF>{{-10, 10}, {10, 10}, {10, -10}, {-10, -10}};
    // The tip is at the marker's point itself and the two back corners lie 20 behind it.
    QTest::newRow("filled arrow") << int(frecciepiene) << 0.0 << QColor(1, 2, 3)
                                  << QList<QPointF>{{0, 0}, {-20, l2}, {-20, -l2}};
    // The circle is a polygon of 16 vertices in steps of 22.5 degrees, clockwise from 157.5. The
    // first is about (-9.24, 3.83) and the last, at -180, is (-10, 0).
    QList<QPointF> cerchio16;
    for (int j = 0; j < 16; ++j) {
        const double a = (157.5 - 22.5 * j) * M_PI / 180;
        cerchio16 << QPointF(10 * std::cos(a), 10 * std::sin(a));
    }
    // The angle of 30 is passed to the writer, yet the expected vertices are the unturned ones.
    QTest::newRow("circle, not turned") << int(cerchio) << 30.0 << QColor(1, 2, 3) << cerchio16;
}

void TestDbFillerScrittori::markerPieni()
{
    QFETCH(int, tipo);
    QFETCH(double, angolo);
    QFETCH(QColor, colore);
    QFETCH(QList<QPointF>, vertici);
    // The segment only serves to create a marker of the right kind and size. It is not exported
    // itself, so the database holds nothing but the marker.
    CTipoSegRec* s = segmentoConTerminatore(MarkerType(tipo), 1);
    auto* marker = qgraphicsitem_cast<MyMarkerGraphicItem*>(s->childItems().value(0));
    QVERIFY(marker);
    QCOMPARE(marker->rect().width(), 20.0);
    const int prima = entita(m_db.get());
    // The position (100, 50) and the angle are passed in, whatever place the marker has on the
    // segment. The drawing point is (100, -50).
    filler().ScriviMarkerDWG(doc(), m_db.get(), modello(m_db.get()), marker, 100, 50, 0, angolo, vero(colore), 0.35);
    // One entity in all: the filled marker is a hatch without a separate outline.
    QCOMPARE(entita(m_db.get()), prima + 1);
    const QList<OdDbHatch*> h = di<OdDbHatch>(m_db.get());
    QCOMPARE(h.size(), 1);
    QVERIFY(h[0]->isSolidFill());
    QCOMPARE(h[0]->patternName().toQString(), QStringLiteral("SOLID"));
    QVERIFY(!h[0]->associative());
    QCOMPARE(h[0]->layer().toQString(), QStringLiteral("Piano"));
    if (colore == QColor(Qt::black)) {
        QCOMPARE(int(h[0]->colorIndex()), 7);
    } else {
        QVERIFY(h[0]->color().isByColor());
        QCOMPARE(rgb(h[0]->color()), colore);
    }
    QCOMPARE(h[0]->numLoops(), 1);
    const OdDbHatchLoop& loop = h[0]->getLoopAt(0);
    QVERIFY(loop.isPolyline());
    // The type is a set of flags, so the bit is tested and not the whole value.
    QVERIFY(loop.type & OdDbHatchLoop::kExternal);
    QCOMPARE(int(loop.vertices.size()), vertici.size());
    for (int i = 0; i < vertici.size(); ++i) {
        const OdGePoint2d atteso(100 + vertici[i].x(), -50 + vertici[i].y());
        QVERIFY2(vicino(loop.vertices[i], atteso, 1e-9),
                 qPrintable(QStringLiteral("%1: %2 %3").arg(i).arg(loop.vertices[i].x).arg(loop.vertices[i].y)));
    }
}

void TestDbFillerScrittori::markerCroce()
{
    CTipoSegRec* s = segmentoConTerminatore(croce, 1);
    auto* marker = qgraphicsitem_cast<MyMarkerGraphicItem*>(s->childItems().value(0));
    QVERIFY(marker);
    // The point is the origin and the angle 30, so the two strokes must lie at 30 and at -60
    // degrees.
    filler().ScriviMarkerDWG(doc(), m_db.get(), modello(m_db.get()), marker, 0, 0, 0, 30, vero(QColor(1, 2, 3)), 0.35);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 2);
    // The angle is taken from start to end, so these two checks also fix the direction in which
    // each stroke is written.
    QVERIFY(vicino(gradi(l[0]->startPoint(), l[0]->endPoint()), 30));
    QVERIFY(vicino(gradi(l[1]->startPoint(), l[1]->endPoint()), -60));
    for (OdDbLine* line : l) {
        const OdGePoint3d a = line->startPoint(), b = line->endPoint();
        // Each stroke is as long as the marker is wide, and its middle is the marker's point.
        QVERIFY(vicino(std::hypot(b.x - a.x, b.y - a.y), 20));
        QVERIFY(vicino(OdGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0), OdGePoint3d(0, 0, 0)));
        QCOMPARE(line->layer().toQString(), QStringLiteral("Piano"));
        QCOMPARE(line->linetype().toQString().toUpper(), QStringLiteral("CONTINUOUS"));
    }
}

void TestDbFillerScrittori::frecciaIniziale()
{
    // Terminator 0 is at the segment's start, which the move by (10, 30) puts at (10, -30) in the
    // drawing.
    CTipoSegRec* s = segmentoConTerminatore(freccie, 0);
    s->setPos(10, 30);
    esporta(s);
    const QList<OdDbLine*> l = linee(m_db.get());
    // The segment, then the two barbs from the tip at its start.
    QCOMPARE(l.size(), 3);
    QVERIFY(unisce(l[0], OdGePoint3d(10, -30, 0), OdGePoint3d(110, -30, 0)));
    // The same half width as in markerPieni_data, about 8.4866.
    const double l2 = 20 * 0.5 * 0.3 * 4 / 1.414;
    QVERIFY2(vicino(l[1]->startPoint(), OdGePoint3d(10, -30, 0)), qPrintable(testo(l[1]->startPoint())));
    QVERIFY2(vicino(l[2]->startPoint(), OdGePoint3d(10, -30, 0)), qPrintable(testo(l[2]->startPoint())));
    // The barbs end 20 behind the tip, over the segment: the arrow points away.
    QVERIFY2(vicino(l[1]->endPoint(), OdGePoint3d(30, -30 - l2, 0)), qPrintable(testo(l[1]->endPoint())));
    QVERIFY2(vicino(l[2]->endPoint(), OdGePoint3d(30, -30 + l2, 0)), qPrintable(testo(l[2]->endPoint())));
    // The barbs take the colour of the segment's pen.
    QCOMPARE(rgb(l[1]->color()), QColor(10, 20, 30));
}

void TestDbFillerScrittori::frecciaSegmentoRuotato()
{
    // Turned by 90 degrees on the sheet, the line runs down the screen.
    CTipoSegRec* s = segmentoConTerminatore(freccie, 1);
    // A positive turn is clockwise on the screen, so the end at (100, 0) goes to (0, 100) in the
    // scene and to (0, -100) in the drawing.
    s->setRotation(90);
    esporta(s);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 3);
    QVERIFY(unisce(l[0], OdGePoint3d(0, 0, 0), OdGePoint3d(0, -100, 0)));
    const double l2 = 20 * 0.5 * 0.3 * 4 / 1.414;
    // The barbs go back up the line from its end.
    QVERIFY2(unisce(l[1], OdGePoint3d(0, -100, 0), OdGePoint3d(-l2, -80, 0)) || unisce(l[1], OdGePoint3d(0, -100, 0), OdGePoint3d(l2, -80, 0)),
             qPrintable(testo(l[1]->endPoint())));
    QVERIFY2(unisce(l[2], OdGePoint3d(0, -100, 0), OdGePoint3d(-l2, -80, 0)) || unisce(l[2], OdGePoint3d(0, -100, 0), OdGePoint3d(l2, -80, 0)),
             qPrintable(testo(l[2]->endPoint())));
    // Each barb was accepted on either side of the line, so two equal barbs would have passed
    // above. This makes sure that there is one on each side.
    QVERIFY(!vicino(l[1]->endPoint(), l[2]->endPoint()));
}

void TestDbFillerScrittori::trattinoDoppio()
{
    // Equal entries make the result independent of which one the pen points to: the segment is 25
    // whatever its index.
    spessori({0.25, 0.25, 0.25, 0.25});
    CTipoSegRec* s = segmentoConTerminatore(::trattino, 1);
    esporta(s);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 2);
    // The segment comes first and the tick second, with twice the weight of the segment.
    QCOMPARE(int(l[0]->lineWeight()), 25);
    QCOMPARE(int(l[1]->lineWeight()), 50);
    // 45 degrees clockwise from the line, as long as the marker is wide.
    const OdGePoint3d a = l[1]->startPoint(), b = l[1]->endPoint();
    // The length may be off by 0.004 on 20, much more than the tolerance used for the angle and
    // the middle.
    QVERIFY(std::fabs(std::hypot(b.x - a.x, b.y - a.y) - 20) < 20 * 0.0002);
    QVERIFY(vicino(gradi(a, b), -45));
    // The tick is centred on the segment's end at (100, 0).
    QVERIFY(vicino(OdGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0), OdGePoint3d(100, 0, 0)));
}

void TestDbFillerScrittori::markerSenzaDisegno_data()
{
    QTest::addColumn<int>("tipo");
    // For these kinds a segment's terminator leaves nothing in the drawing. Some of them do have a
    // symbol when they mark a point, as puntoSimbolo shows.
    QTest::newRow("asterisco") << int(asterisco);
    QTest::newRow("triangolo") << int(triangolo);
    QTest::newRow("puntino") << int(puntino);
    QTest::newRow("attacco") << int(attacco);
}

void TestDbFillerScrittori::markerSenzaDisegno()
{
    QFETCH(int, tipo);
    CTipoSegRec* s = segmentoConTerminatore(MarkerType(tipo), 1);
    // The marker item does exist, so the missing entities are the writer's doing and not the
    // result of an empty segment.
    QCOMPARE(s->childItems().size(), 1);
    esporta(s);
    QCOMPARE(entita(m_db.get()), 1);
    QCOMPARE(linee(m_db.get()).size(), 1);
}

// --- points ---

void TestDbFillerScrittori::puntoSimbolo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QColor>("colore");
    // The number of LINE entities of the symbol. The circle and the dot have none, as they are
    // written as entities of their own types.
    QTest::addColumn<int>("linee");
    QTest::newRow("circle") << int(cerchio) << QColor(10, 20, 30) << 0;
    QTest::newRow("black circle") << int(cerchio) << QColor(Qt::black) << 0;
    QTest::newRow("black cross") << int(croce) << QColor(Qt::black) << 2;
    QTest::newRow("square") << int(quadrato) << QColor(10, 20, 30) << 4;
    QTest::newRow("asterisk") << int(asterisco) << QColor(10, 20, 30) << 4;
    QTest::newRow("triangle") << int(triangolo) << QColor(10, 20, 30) << 3;
    QTest::newRow("dot") << int(puntino) << QColor(10, 20, 30) << 0;
}

void TestDbFillerScrittori::puntoSimbolo()
{
    QFETCH(int, tipo);
    QFETCH(QColor, colore);
    // This name hides the helper function for the rest of the test.
    QFETCH(int, linee);
    auto* p = new MyPuntoGraphicItem(0, MarkerType(tipo), QPointF(100, 50), m_floor);
    p->setMyDocument(doc());
    p->setRect(-10, -10, 20, 20);
    p->setScala(1);
    // Turns on the label with the height, which is checked at the end as an MText.
    p->setMostraAltezza(true);
    p->setQuotaELemento(0);
    QPen pen = p->pen();
    pen.setColor(colore);
    p->setPen(pen);
    esporta(p);
    // R = 20 × 1.1 at scale 1.
    const double R = 22;
    const QList<OdDbLine*> l = ::linee(m_db.get());
    QCOMPARE(l.size(), linee);
    for (OdDbLine* line : l) {
        // A bound and not an exact place: one coordinate of each end must be within 22 of the
        // symbol's centre at (100, -50).
        QVERIFY(std::fabs(line->startPoint().x - 100) <= R + 1e-9 && std::fabs(line->endPoint().y + 50) <= R + 1e-9);
        QCOMPARE(line->layer().toQString(), QStringLiteral("Piano"));
        // Black lines become index 7, in contrast to the circle below.
        if (colore == QColor(Qt::black))
            QCOMPARE(int(line->colorIndex()), 7);
        else
            QCOMPARE(rgb(line->color()), colore);
    }
    const QList<OdDbCircle*> c = di<OdDbCircle>(m_db.get());
    QCOMPARE(c.size(), tipo == cerchio ? 1 : 0);
    if (!c.isEmpty()) {
        QVERIFY(vicino(c[0]->center(), OdGePoint3d(100, -50, 0)));
        QVERIFY(vicino(c[0]->radius(), R));
        // A black point circle keeps a true black.
        QVERIFY(c[0]->color().isByColor());
        QCOMPARE(rgb(c[0]->color()), colore);
        QCOMPARE(c[0]->layer().toQString(), QStringLiteral("Piano"));
    }
    const QList<OdDbPoint*> punti = di<OdDbPoint>(m_db.get());
    QCOMPARE(punti.size(), tipo == puntino ? 1 : 0);
    if (!punti.isEmpty()) {
        QVERIFY(vicino(punti[0]->position(), OdGePoint3d(100, -50, 0)));
        QCOMPARE(punti[0]->layer().toQString(), QStringLiteral("Piano"));
    }
    const QList<OdDbMText*> m = di<OdDbMText>(m_db.get());
    QCOMPARE(m.size(), 1);
    // The label starts 42 to the right of the point, at its level. Attachment 7 is the bottom left
    // corner, so the text stands above that level.
    QVERIFY2(vicino(m[0]->location(), OdGePoint3d(142, -50, 0)), qPrintable(testo(m[0]->location())));
    QCOMPARE(m[0]->attachment(), 7);
    // The label is the height in the document's coordinate format, so the expected text follows
    // the current settings.
    QCOMPARE(m[0]->contents().toQString(), doc()->FormatCoordinate()->formatReal(0));
    QVERIFY(m[0]->textHeight() > 0);
}

void TestDbFillerScrittori::puntoInMetri()
{
    // At 0.01 the point (100, 50) becomes (1, -0.5) and the height 250 becomes a z of 2.5.
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    auto* p = new MyPuntoGraphicItem(0, croce, QPointF(100, 50), m_floor);
    p->setMyDocument(doc());
    p->setQuotaELemento(250);
    esporta(p);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 2);
    for (OdDbLine* line : l) {
        QVERIFY(vicino(line->startPoint().z, 2.5));
        QVERIFY(vicino(line->endPoint().z, 2.5));
    }
    // The symbol keeps its default size here, so the test checks the middle of the first stroke,
    // which does not depend on it.
    QVERIFY(vicino((l[0]->startPoint().x + l[0]->endPoint().x) / 2, 1));
    QVERIFY(vicino((l[0]->startPoint().y + l[0]->endPoint().y) / 2, -0.5));
}

void TestDbFillerScrittori::puntoSoloEtichetta()
{
    // This kind has no symbol for a point, so the label is all that is written.
    auto* attacco6 = new MyPuntoGraphicItem(0, attacco, QPointF(0, 0), m_floor);
    attacco6->setMyDocument(doc());
    attacco6->setMostraAltezza(true);
    auto* senza = new MyPuntoGraphicItem(0, croce, QPointF(0, 0), m_floor);
    senza->setMyDocument(doc());
    senza->setMostraAltezza(false);
    esporta(attacco6);
    QCOMPARE(entita(m_db.get()), 1);
    QCOMPARE(di<OdDbMText>(m_db.get()).size(), 1);
    esporta(senza);
    // The counts add up over both exports: one label, then the two strokes of the cross and no
    // second label.
    QCOMPARE(entita(m_db.get()), 3);
    QCOMPARE(di<OdDbMText>(m_db.get()).size(), 1);
}

// --- arcs, circles and ellipses ---

void TestDbFillerScrittori::arcoVero_data()
{
    QTest::addColumn<bool>("specchiato");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("inizio");
    QTest::addColumn<double>("fine");
    QTest::newRow("quarter") << false << 1.0 << 0.0 << 90.0;
    QTest::newRow("quarter in metres") << false << 0.01 << 0.0 << 90.0;
    // Mirrored by its parent, the arc runs the other way round on the sheet.
    QTest::newRow("mirrored parent") << true << 1.0 << 90.0 << 180.0;
}

void TestDbFillerScrittori::arcoVero()
{
    QFETCH(bool, specchiato);
    QFETCH(double, f);
    QFETCH(double, inizio);
    QFETCH(double, fine);
    doc()->FormatLunghezza()->setFattoreConversione(f);
    QGraphicsItem* parent = m_floor;
    // The mirror is put on the parent, so the arc's own transform stays plain and the writer has
    // to take the whole chain into account.
    if (specchiato) {
        auto* oggetto = new CTipoObjRec(m_floor, doc());
        oggetto->setTransform(QTransform::fromScale(-1, 1));
        parent = oggetto;
    }
    // Three different widths, so that the weight shows which entry was used: index 2 is 0.5 and
    // gives 50.
    spessori({0.13, 0.35, 0.5});
    CTipoArcoRec* a = nuovoArco(0, 90, arco, parent);
    a->setPenSpessore(2);
    QVERIFY(a->isArc());
    // In the mirrored row the parent is exported and the arc is reached through it. The count
    // below also shows that the parent writes nothing for itself.
    esporta(parent == m_floor ? static_cast<QGraphicsItem*>(a) : parent);
    QCOMPARE(entita(m_db.get()), 1);
    const QList<OdDbArc*> arcs = di<OdDbArc>(m_db.get());
    QCOMPARE(arcs.size(), 1);
    OdDbArc* dbArc = arcs[0];
    // The tolerance is wider than the default and scales with the factor, since centre and radius
    // are worked out from points and not copied.
    QVERIFY2(vicino(dbArc->center(), OdGePoint3d(0, 0, 0), 1e-6 * f), qPrintable(testo(dbArc->center())));
    // The circle through the outline's first, middle and last points.
    QVERIFY2(vicino(dbArc->radius(), 100 * f, 1e-6 * f), qPrintable(QString::number(dbArc->radius(), 'g', 15)));
    QVERIFY2(vicino(dbArc->startAngle(), inizio * M_PI / 180, 1e-6),
             qPrintable(QString::number(dbArc->startAngle(), 'g', 15)));
    // Compares the sweep and not the end angle, so the end must be greater than the start by 90
    // degrees.
    QVERIFY2(vicino(dbArc->endAngle() - dbArc->startAngle(), (fine - inizio) * M_PI / 180, 1e-6),
             qPrintable(QString::number(dbArc->endAngle(), 'g', 15)));
    QCOMPARE(dbArc->layer().toQString(), QStringLiteral("Piano"));
    QCOMPARE(int(dbArc->lineWeight()), 50);
    QVERIFY(dbArc->color().isByColor());
    QCOMPARE(rgb(dbArc->color()), QColor(200, 0, 0));
    QCOMPARE(dbArc->linetype().toQString().toUpper(), QStringLiteral("CONTINUOUS"));
}

void TestDbFillerScrittori::arcoSettore()
{
    CTipoArcoRec* a = nuovoArco(0, 90, settore);
    // The height must reach the two radii as well, so their expected points have a z of 50.
    a->setQuotaELemento(50);
    esporta(a);
    QCOMPARE(di<OdDbArc>(m_db.get()).size(), 1);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), 2);
    // The radii follow the order of the angles: first the one to the start at (100, 0), then the
    // one to the end at (0, 100).
    QVERIFY2(unisce(l[0], OdGePoint3d(0, 0, 50), OdGePoint3d(100, 0, 50), 1e-9), qPrintable(testo(l[0]->endPoint())));
    QVERIFY2(unisce(l[1], OdGePoint3d(0, 0, 50), OdGePoint3d(0, 100, 50), 1e-9), qPrintable(testo(l[1]->endPoint())));
    QCOMPARE(l[0]->layer().toQString(), QStringLiteral("Piano"));
    QCOMPARE(rgb(l[1]->color()), QColor(200, 0, 0));
}

void TestDbFillerScrittori::arcoPieno()
{
    // The fills below use index 0 of this list, so it must have an entry for the test to mean
    // anything.
    QVERIFY(!doc()->bitmapFill.isEmpty());
    CTipoArcoRec* a = nuovoArco(0, 90);
    a->setIndexFill(0, bitmap);
    a->setColoreArea(QColor(0, 150, 0));
    CTipoArcoRec* s = nuovoArco(0, 90, settore);
    s->setIndexFill(0, bitmap);
    // The arc is exported first and the sector second, so index 0 is the arc in both lists below
    // and index 1 the sector.
    esporta(a);
    esporta(s);
    // A filled arc is written as its outline and a hatch, not as a true arc.
    QCOMPARE(di<OdDbArc>(m_db.get()).size(), 0);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    const QList<OdDbHatch*> h = di<OdDbHatch>(m_db.get());
    QCOMPARE(p.size(), 2);
    QCOMPARE(h.size(), 2);
    QCOMPARE(linee(m_db.get()).size(), 2); // the sector's radii
    for (int i = 0; i < 2; ++i) {
        // The outline stays open even though it is filled; the hatch's loop does the closing.
        QVERIFY(!p[i]->isClosed());
        QVERIFY(p[i]->numVerts() > 3);
        QVERIFY(vicino(p[i]->getPointAt(0), OdGePoint2d(100, 0)));
        QVERIFY(vicino(p[i]->getPointAt(p[i]->numVerts() - 1), OdGePoint2d(0, 100), 1e-9));
        QCOMPARE(p[i]->layer().toQString(), QStringLiteral("Piano"));
        QCOMPARE(h[i]->patternName().toQString(), QStringLiteral("SOLID"));
        QCOMPARE(h[i]->layer().toQString(), QStringLiteral("Piano"));
        QCOMPARE(h[i]->numLoops(), 1);
    }
    QCOMPARE(rgb(h[0]->color()), QColor(0, 150, 0));
    // The arc's loop is its outline; the sector's starts and ends at the centre.
    const OdDbHatchLoop& arcLoop = h[0]->getLoopAt(0);
    QCOMPARE(int(arcLoop.vertices.size()), p[0]->numVerts());
    const OdDbHatchLoop& sectorLoop = h[1]->getLoopAt(0);
    // Two more vertices than the outline, because the centre stands at both ends of the loop.
    QCOMPARE(int(sectorLoop.vertices.size()), p[1]->numVerts() + 2);
    QVERIFY(vicino(sectorLoop.vertices.front(), OdGePoint2d(0, 0)));
    QVERIFY(vicino(sectorLoop.vertices.back(), OdGePoint2d(0, 0)));
    QVERIFY(vicino(sectorLoop.vertices[1], OdGePoint2d(100, 0)));
}

void TestDbFillerScrittori::arcoDeformato()
{
    CTipoArcoRec* a = nuovoArco(0, 90);
    // Stretching x alone turns the circle into an ellipse, so no true arc can describe it. The
    // open outline is written, from (200, 0) to (0, 100).
    a->setTransform(QTransform::fromScale(2, 1));
    QVERIFY(!a->isArc());
    esporta(a);
    QCOMPARE(entita(m_db.get()), 1);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QCOMPARE(p.size(), 1);
    QVERIFY(vicino(p[0]->getPointAt(0), OdGePoint2d(200, 0)));
    QVERIFY(vicino(p[0]->getPointAt(p[0]->numVerts() - 1), OdGePoint2d(0, 100), 1e-9));
}

void TestDbFillerScrittori::arcoAllineato()
{
    // Shrunk to a point by a uniform scale, the arc is still circular but
    // its outline points coincide and give no circle.
    CTipoArcoRec* a = nuovoArco(0, 90);
    a->setTransform(QTransform::fromScale(0, 0));
    // These two checks show that the item still counts as an arc and has enough points, so the
    // fallback below is due to the points coinciding.
    QVERIFY(a->isArc());
    QVERIFY(a->path().toFillPolygon().size() > 3);
    esporta(a);
    // With no circle through the points the writer falls back to the polyline, so the element is
    // still present in the drawing.
    QCOMPARE(di<OdDbArc>(m_db.get()).size(), 0);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QCOMPARE(p.size(), 1);
    QVERIFY(p[0]->numVerts() > 0);
    QCOMPARE(p[0]->layer().toQString(), QStringLiteral("Piano"));
}

void TestDbFillerScrittori::cerchioDati_data()
{
    QTest::addColumn<double>("f");
    QTest::addColumn<bool>("pieno");
    QTest::newRow("f 1") << 1.0 << false;
    QTest::newRow("metres") << 0.01 << false;
    QTest::newRow("filled") << 1.0 << true;
}

void TestDbFillerScrittori::cerchioDati()
{
    QFETCH(double, f);
    QFETCH(bool, pieno);
    doc()->FormatLunghezza()->setFattoreConversione(f);
    CTipoEllisseRec* e = ellisse(50, 50);
    e->setCenter(QPointF(0, 0));
    // The centre comes from the item's position: (200, 100) is written as (200, -100), or as (2,
    // -1) with a radius of 0.5 in the metres row.
    e->setPos(200, 100);
    if (pieno) {
        e->setIndexFill(0, bitmap);
        e->setColoreArea(QColor(0, 150, 0));
    }
    QVERIFY(e->isCircle());
    esporta(e);
    const QList<OdDbCircle*> c = di<OdDbCircle>(m_db.get());
    QCOMPARE(c.size(), 1);
    QVERIFY2(vicino(c[0]->center(), OdGePoint3d(200 * f, -100 * f, 0)), qPrintable(testo(c[0]->center())));
    QVERIFY(vicino(c[0]->radius(), 50 * f));
    QCOMPARE(c[0]->layer().toQString(), QStringLiteral("Piano"));
    QCOMPARE(rgb(c[0]->color()), QColor(0, 0, 200));
    // The thickness stays zero outside the cadastral mode; spessoreCatastaleCurve checks the other
    // case.
    QCOMPARE(c[0]->thickness(), 0.0);
    const QList<OdDbHatch*> h = di<OdDbHatch>(m_db.get());
    QCOMPARE(h.size(), pieno ? 1 : 0);
    if (pieno) {
        QCOMPARE(rgb(h[0]->color()), QColor(0, 150, 0));
        QCOMPARE(h[0]->layer().toQString(), QStringLiteral("Piano"));
        QCOMPARE(h[0]->numLoops(), 1);
        const OdDbHatchLoop& loop = h[0]->getLoopAt(0);
        // The fill of a circle is tied to the circle: the loop names it as its source and has one
        // curved edge, where other outlines give a list of vertices.
        QVERIFY(!loop.isPolyline());
        QCOMPARE(loop.sources, OdDbObjectIdArray{OdDbObjectId(c[0])});
        QCOMPARE(int(loop.edges.size()), 1);
        QVERIFY(vicino(loop.edges[0].radius, 50 * f));
    }
}

void TestDbFillerScrittori::ellisseQuaranta()
{
    CTipoEllisseRec* e = ellisse(60, 30);
    e->setCenter(QPointF(0, 0));
    e->setIndexFill(0, bitmap);
    // A black area makes the outline colour index 7.
    e->setColoreArea(Qt::black);
    // Different radii lead away from the CIRCLE entity to a closed polyline.
    QVERIFY(!e->isCircle());
    esporta(e);
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(m_db.get());
    QCOMPARE(p.size(), 1);
    QVERIFY(p[0]->isClosed());
    // The ellipse is cut into 40 vertices, and its hatch uses the same number.
    QCOMPARE(p[0]->numVerts(), 40);
    QCOMPARE(int(p[0]->lineWeight()), 13);
    QCOMPARE(p[0]->layer().toQString(), QStringLiteral("Piano"));
    QVERIFY(p[0]->color().isByACI());
    QCOMPARE(int(p[0]->colorIndex()), 7);
    for (int i = 0; i < 40; ++i) {
        const OdGePoint2d v = p[0]->getPointAt(i);
        // Each vertex must lie on the ellipse itself: 3600 and 900 are the squares of the radii 60
        // and 30.
        QVERIFY(vicino(v.x * v.x / 3600 + v.y * v.y / 900, 1, 1e-9));
    }
    const QList<OdDbHatch*> h = di<OdDbHatch>(m_db.get());
    QCOMPARE(h.size(), 1);
    QCOMPARE(int(h[0]->getLoopAt(0).vertices.size()), 40);
}

void TestDbFillerScrittori::settoreComeEllisse_data()
{
    // The turn moves the angles but neither the centre nor the distance of the arc's points from
    // it.
    QTest::addColumn<double>("giro");  // the item's turn, degrees
    QTest::addColumn<bool>("pieno");
    QTest::addColumn<bool>("docfa");
    QTest::newRow("plain") << 0.0 << false << false;
    QTest::newRow("turned") << 30.0 << false << false;
    QTest::newRow("solid-filled") << 0.0 << true << false;
    QTest::newRow("cadastral") << 0.0 << false << true;
}

// A sector is written as an ellipse is: one thin closed outline through
// its wedge, the centre and then its arc from the start to the end angle,
// with its solid hatch; ezdxf reads it so.
void TestDbFillerScrittori::settoreComeEllisse()
{
    QFETCH(double, giro);
    QFETCH(bool, pieno);
    QFETCH(bool, docfa);
    // Every entry would give a weight of 50, so the 13 found below cannot come from the list.
    spessori({0.5, 0.5, 0.5});
    auto* s = new MyArcGraphicItem(QRectF(-40, -40, 80, 80), m_floor);
    s->setMyDocument(doc());
    s->setRadius(40);
    s->setAngoloIniziale(30);
    s->setAngoloFinale(120);
    QPen p = s->pen();
    p.setColor(QColor(0, 0, 200));
    s->setPen(p);
    s->setPos(300, 100);
    s->setRotation(giro);
    if (pieno) {
        s->setIndexFill(0, bitmap);
        s->setColoreArea(QColor(0, 150, 0));
    }
    // The scale is passed in all rows, yet the thickness appears only in the row with docfa set.
    esporta(s, docfa, 200);
    const QList<OdDbPolyline*> poly = di<OdDbPolyline>(m_db.get());
    QCOMPARE(poly.size(), 1);
    OdDbPolyline* outline = poly.first();
    QVERIFY(outline->isClosed());
    QCOMPARE(int(outline->lineWeight()), 13);
    QCOMPARE(outline->layer().toQString(), QStringLiteral("Piano"));
    QCOMPARE(rgb(outline->color()), QColor(0, 0, 200));
    QCOMPARE(outline->thickness(), docfa ? 0.1 : 0.0);
    // The drawing's y points up: the centre at (300, -100), the arc on the
    // screen's counter-clockwise turn, plus the item's.
    const int n = int(outline->numVerts());
    // The centre and at least ten points along the arc.
    QVERIFY(n >= 11);
    // The wedge starts at the centre. All the later vertices are on the arc, at a distance of 40.
    QVERIFY(vicino(outline->getPointAt(0), OdGePoint2d(300, -100)));
    for (int i = 1; i < n; ++i) {
        const OdGePoint2d v = outline->getPointAt(unsigned(i));
        QVERIFY(vicino(std::hypot(v.x - 300, v.y + 100), 40, 1e-9));
    }
    // The direction of a vertex seen from the centre, in degrees with y up. The expected values
    // lie between 0 and 120, so the jump of atan2 at 180 does not come into play.
    const auto angolo = [&](int i) {
        const OdGePoint2d v = outline->getPointAt(unsigned(i));
        return std::atan2(v.y + 100, v.x - 300) * 180 / M_PI;
    };
    // The item's turn is clockwise on the screen and is therefore subtracted: with 30 degrees the
    // arc runs from 0 to 90 instead of 30 to 120.
    QVERIFY2(vicino(angolo(1), 30 - giro, 1e-9), qPrintable(QString::number(angolo(1))));
    QVERIFY2(vicino(angolo(n - 1), 120 - giro, 1e-9), qPrintable(QString::number(angolo(n - 1))));
    const QList<OdDbHatch*> h = di<OdDbHatch>(m_db.get());
    QCOMPARE(h.size(), pieno ? 1 : 0);
    if (pieno) {
        QCOMPARE(rgb(h[0]->color()), QColor(0, 150, 0));
        QCOMPARE(int(h[0]->getLoopAt(0).vertices.size()), n);
    }
    const EzdxfLettura lettura = leggiConEzdxf({scrivi(m_db.get(), QStringLiteral("settore.dxf"))});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject f = lettura.files.at(0).toObject();
    QCOMPARE(f.value(QStringLiteral("errors")).toInt(), 0);
    QJsonObject letta;
    // The filled row has a hatch in the file too, so the outline is picked by its type.
    for (const QJsonValue& v : f.value(QStringLiteral("entities")).toArray()) {
        if (v.toObject().value(QStringLiteral("type")).toString() == QLatin1String("LWPOLYLINE"))
            letta = v.toObject();
    }
    QVERIFY(letta.value(QStringLiteral("closed")).toBool());
    // The same number of points as in the database: the closed flag ends the shape, without the
    // first point being repeated.
    QCOMPARE(letta.value(QStringLiteral("points")).toArray().size(), n);
}

void TestDbFillerScrittori::spessoreCatastaleCurve()
{
    spessori({0.5, 0.5, 0.5});
    esporta(ellisse(50, 50), true, 200);
    esporta(ellisse(60, 30), true, 200);
    esporta(nuovoArco(0, 90), true, 200);
    // The circle and the ellipse get the thickness, while the true arc stays at zero under the
    // same arguments.
    QCOMPARE(di<OdDbCircle>(m_db.get()).value(0)->thickness(), 0.1);
    QCOMPARE(di<OdDbPolyline>(m_db.get()).value(0)->thickness(), 0.1);
    QCOMPARE(di<OdDbArc>(m_db.get()).value(0)->thickness(), 0.0);
}

// --- walls, stairs and meshes ---

void TestDbFillerScrittori::scalaLinee()
{
    auto* s = new CTipoScalaRec(m_floor, doc());
    s->setRect(QRectF(0, 0, 300, 100));
    // The steps are worked out from the rectangle, so this call has to follow setRect.
    s->calcPedata();
    QPen p = s->pen();
    p.setColor(QColor(20, 120, 220));
    s->setPen(p);
    // The lines of the plan are the expected result, taken before the export and compared one by
    // one in the same order.
    const QList<QLineFEx> piano = s->convertToLines();
    QVERIFY(piano.size() > 4);
    esporta(s);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), piano.size());
    // Nothing but lines: the count of all entities equals that of the lines.
    QCOMPARE(entita(m_db.get()), piano.size());
    for (int i = 0; i < l.size(); ++i) {
        QVERIFY(vicino(l[i]->startPoint(), OdGePoint3d(piano[i].p1().x(), -piano[i].p1().y(), 0)));
        QVERIFY(vicino(l[i]->endPoint(), OdGePoint3d(piano[i].p2().x(), -piano[i].p2().y(), 0)));
        QCOMPARE(rgb(l[i]->color()), QColor(20, 120, 220));
        QCOMPARE(l[i]->layer().toQString(), QStringLiteral("Piano"));
        QCOMPARE(l[i]->linetype().toQString().toUpper(), QStringLiteral("CONTINUOUS"));
    }
}

void TestDbFillerScrittori::scalaPennaGrossa()
{
    // Only the second entry is 0.35, so a weight of 35 shows which one stairs and meshes use.
    spessori({0.13, 0.35, 1.0, 2.0});
    auto* s = new CTipoScalaRec(m_floor, doc());
    s->setRect(QRectF(0, 0, 300, 100));
    s->calcPedata();
    // A thick pen of their own changes nothing.
    QPen pen = s->pen();
    pen.setWidthF(12);
    s->setPen(pen);
    auto* m = addTestMesh(m_floor, doc(), kGridMesh);
    m->setPen(pen);
    esporta(s);
    esporta(m);
    const QList<OdDbLine*> l = linee(m_db.get());
    // More lines than a handful, so the loop below really covers something.
    QVERIFY(l.size() > 8);
    for (OdDbLine* line : l)
        QCOMPARE(int(line->lineWeight()), 35);
}

void TestDbFillerScrittori::muroSpessore_data()
{
    QTest::addColumn<int>("voci");
    QTest::addColumn<int>("peso");
    QTest::newRow("entry 5 of 8") << 8 << 50;
    // Entry 5 does not exist in a list of two, so entry 1 is used: 0.15 gives 15.
    QTest::newRow("list of 2, entry 1") << 2 << 15;
}

void TestDbFillerScrittori::muroSpessore()
{
    QFETCH(int, voci);
    QFETCH(int, peso);
    // The full list is in place while the wall is given entry 5, so the index is valid at that
    // moment. The list is cut to the row's length afterwards, before the export.
    spessori({0.05, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7});
    CTipoMurRec* w = addTestWall(m_floor, doc(), QLineF(0, 0, 300, 0), 15);
    w->setPenSpessore(5);
    QList<double> mm{0.05, 0.15, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    spessori(mm.mid(0, voci));
    esporta(w);
    const QList<OdDbLine*> l = linee(m_db.get());
    QVERIFY(l.size() >= 4);
    for (OdDbLine* line : l)
        QCOMPARE(int(line->lineWeight()), peso);
}

void TestDbFillerScrittori::muroConPorta()
{
    CTipoMurRec* w = addTestWall(m_floor, doc(), QLineF(0, 0, 400, 0), 15);
    // The number of lines of the bare wall, for comparison once the opening is in.
    const int senza = w->convertToLines().size();
    auto* porta = new CTipoAperturaRec(100, 90, doc()->defaultOpening(), doc(), w);
    porta->setDist_abs_extr_1(100);
    QPen p = porta->pen();
    p.setColor(QColor(0, 200, 100));
    porta->setPen(p);
    // Taken after the opening has its colour, as each line carries the colour it must be written
    // with.
    const QList<QLineFEx> piano = w->convertToLines();
    QVERIFY(piano.size() > senza);
    esporta(w);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), piano.size());
    int diPorta = 0;
    for (int i = 0; i < l.size(); ++i) {
        const QColor atteso(qRed(piano[i].getRGBColor()), qGreen(piano[i].getRGBColor()), qBlue(piano[i].getRGBColor()));
        // Black lines are found by index 7, the rest by their true colour.
        if (atteso == QColor(Qt::black))
            QCOMPARE(int(l[i]->colorIndex()), 7);
        else
            QCOMPARE(rgb(l[i]->color()), atteso);
        // The comparison adds one for each line in the opening's colour, which shows that the
        // opening's own lines come out through the wall.
        diPorta += rgb(l[i]->color()) == QColor(0, 200, 100);
        QCOMPARE(l[i]->layer().toQString(), QStringLiteral("Piano"));
    }
    QVERIFY(diPorta >= 1);
    // The opening itself writes nothing of its own.
    esporta(porta);
    QCOMPARE(linee(m_db.get()).size(), piano.size());
}

void TestDbFillerScrittori::stipitiUnaVolta_data()
{
    QTest::addColumn<int>("pianta");
    // Each row is another plan shape of the opening, as each draws its jambs in its own way.
    QTest::newRow("plain") << int(CTipoAperturaRec::kPFnoMazzette);
    QTest::newRow("square jambs") << int(CTipoAperturaRec::kPFMazzRette);
    QTest::newRow("splayed jambs") << int(CTipoAperturaRec::kPFMazzObliq);
    QTest::newRow("niche") << int(CTipoAperturaRec::kPFNicchiaRetta);
}

void TestDbFillerScrittori::stipitiUnaVolta()
{
    QFETCH(int, pianta);
    // A door and a window: each line of their jambs is written once.
    CTipoMurRec* w = addTestWall(m_floor, doc(), QLineF(0, 0, 500, 0), 15);
    // Both openings share one wall, so a line repeated between them would be found as well as one
    // repeated within a single opening.
    for (const bool door : {true, false}) {
        auto* o = new CTipoAperturaRec(door ? 100 : 300, 90, doc()->defaultOpening(), doc(), w);
        o->setDist_abs_extr_1(door ? 100 : 300);
        o->setPortaSI(door);
        o->setTipoPF(pianta);
    }
    // The kind and the plan shape were changed after the openings were created, so the wall is
    // brought up to date before it is written.
    w->updateOpening();
    esporta(w);
    const QList<OdDbLine*> l = linee(m_db.get());
    QVERIFY(l.size() > 4);
    // Compares every pair of lines once. Two lines are equal if their ends coincide in either
    // direction.
    for (int i = 0; i < l.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            const bool uguali = (vicino(l[i]->startPoint(), l[j]->startPoint()) && vicino(l[i]->endPoint(), l[j]->endPoint()))
                                || (vicino(l[i]->startPoint(), l[j]->endPoint()) && vicino(l[i]->endPoint(), l[j]->startPoint()));
            QVERIFY2(!uguali, qPrintable(QStringLiteral("%1 and %2: %3,%4 %5,%6").arg(j).arg(i)
                                             .arg(l[i]->startPoint().x).arg(l[i]->startPoint().y)
                                             .arg(l[i]->endPoint().x).arg(l[i]->endPoint().y)));
        }
    }
}

void TestDbFillerScrittori::poligoniDegeneri_data()
{
    QTest::addColumn<QPolygonF>("punti");
    // The value -1 stands for no polyline at all and makes the test stop after checking that
    // nothing was written.
    QTest::addColumn<int>("vertici"); // of the polyline written; -1 none
    QTest::addColumn<bool>("chiusa");
    // A slab of one point, as a stray click leaves it: nothing.
    QTest::newRow("one point") << QPolygonF({QPointF(120, 80)}) << -1 << false;
    // Two points in the same place count as one, so there is no outline here either.
    QTest::newRow("one point twice") << QPolygonF(QVector<QPointF>{{120, 80}, {120, 80}}) << -1 << false;
    // Two points closed would run there and back: an open polyline.
    QTest::newRow("two points") << QPolygonF(QVector<QPointF>{{0, 0}, {100, 0}}) << 2 << false;
    // Three distinct points are the least that is written closed.
    QTest::newRow("triangle") << QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(0, 100)}) << 3 << true;
}

void TestDbFillerScrittori::poligoniDegeneri()
{
    QFETCH(QPolygonF, punti);
    QFETCH(int, vertici);
    QFETCH(bool, chiusa);
    auto* slab = new CTipoSolSpezRec(punti, m_floor);
    slab->setMyDocument(doc());
    slab->setTipo3D(solaio);
    // Every row asks for a closed outline, so the open polyline of the two-point row is the
    // writer's decision.
    slab->setChiuso(true);
    esporta(slab);
    const QList<OdDbPolyline*> scritte = di<OdDbPolyline>(m_db.get());
    const QList<OdDbHatch*> campiture = di<OdDbHatch>(m_db.get());
    if (vertici < 0) {
        QCOMPARE(scritte.size(), 0);
        QCOMPARE(campiture.size(), 0);
        // Leaves before first() is called on an empty list.
        return;
    }
    QCOMPARE(scritte.size(), 1);
    QCOMPARE(scritte.first()->numVerts(), vertici);
    QCOMPARE(scritte.first()->isClosed(), chiusa);
}

void TestDbFillerScrittori::contorniInMetri()
{
    doc()->FormatLunghezza()->setFattoreConversione(0.01);
    // The wall runs obliquely, so a mix-up of x and y or a missing change of sign would show in
    // the coordinates.
    CTipoMurRec* w = addTestWall(m_floor, doc(), QLineF(0, 0, 100, 200), 15);
    const QList<QLineFEx> piano = w->convertToLines();
    esporta(w);
    const QList<OdDbLine*> l = linee(m_db.get());
    QCOMPARE(l.size(), piano.size());
    for (int i = 0; i < l.size(); ++i) {
        QVERIFY(vicino(l[i]->startPoint(), OdGePoint3d(piano[i].p1().x() / 100, -piano[i].p1().y() / 100, 0)));
        QVERIFY(vicino(l[i]->endPoint(), OdGePoint3d(piano[i].p2().x() / 100, -piano[i].p2().y() / 100, 0)));
    }
    // The transform itself: (0, 0)-(100, 200) in metres.
    DbFiller f = filler();
    // The transform scales by 0.01 and turns y over: (100, 200) becomes (1, -2) with a z of 0.
    QVERIFY(vicino(f.puntoEsportato(doc(), QPointF(100, 200)), OdGePoint3d(1, -2, 0)));
}

void TestDbFillerScrittori::listaCorta_data()
{
    QTest::addColumn<QList<double>>("lista");
    QTest::addColumn<int>("peso");
    // The single entry is used even though the elements look for a later one: 0.5 gives 50.
    QTest::newRow("one entry") << QList<double>{0.5} << 50;
    // Without any entry the weight falls back to 25.
    QTest::newRow("empty") << QList<double>{} << 25;
}

void TestDbFillerScrittori::listaCorta()
{
    QFETCH(QList<double>, lista);
    QFETCH(int, peso);
    auto* s = new CTipoScalaRec(m_floor, doc());
    s->setRect(QRectF(0, 0, 300, 100));
    s->calcPedata();
    auto* p = new MyPuntoGraphicItem(0, croce, QPointF(0, 0), m_floor);
    p->setMyDocument(doc());
    // The list is shortened after both items exist, so the widths must be looked up when the
    // elements are written.
    spessori(lista);
    esporta(s);
    esporta(p);
    const QList<OdDbLine*> l = linee(m_db.get());
    QVERIFY(l.size() > 2);
    for (OdDbLine* line : l)
        QCOMPARE(int(line->lineWeight()), peso);
}

// --- the 3D export's mesh records ---

void TestDbFillerScrittori::facceMesh()
{
    auto pf = OdDbPolyFaceMesh::createObject();
    // The raw pointer is taken before the owner is moved into the model space. From then on the
    // database holds the mesh, and the pointer is used to append to it.
    OdDbPolyFaceMesh* faccia = pf.get();
    faccia->setLayer(m_layer);
    modello(m_db.get())->appendOdDbEntity(std::move(pf));
    DbFiller::appendPfMeshVertex(faccia, 0, 0, 0);
    DbFiller::appendPfMeshVertex(faccia, 10, 0, 0);
    DbFiller::appendPfMeshVertex(faccia, 10, 10, 5);
    DbFiller::appendPfMeshVertex(faccia, 0, 10, 5);
    // Face records count the vertices from 1, and a 0 in the fourth place makes the face a
    // triangle.
    DbFiller::appendFaceRecord(faccia, 1, 2, 3, 0);
    DbFiller::appendFaceRecord(faccia, 1, 3, 4, 0);
    QCOMPARE(faccia->numVertices(), 4);
    QCOMPARE(faccia->numFaces(), 2);
    // The iterator runs over vertices and faces together: the four vertices take 0 to 3, so index
    // 4 is the first face.
    auto* record = apri<OdDbFaceRecord>(faccia->vertexIterator().at(4));
    QVERIFY(record);
    QCOMPARE((QList<int>{record->getVertexAt(0), record->getVertexAt(1), record->getVertexAt(2), record->getVertexAt(3)}),
             (QList<int>{1, 2, 3, 0}));
    QVERIFY(vicino(apri<OdDbVertex>(faccia->vertexIterator().at(2))->position(), OdGePoint3d(10, 10, 5)));

    auto pg = OdDbPolygonMesh::createObject();
    OdDbPolygonMesh* griglia = pg.get();
    // The grid is 2 by 2, so exactly four vertices have to follow.
    griglia->setMSize(2);
    griglia->setNSize(2);
    modello(m_db.get())->appendOdDbEntity(std::move(pg));
    for (const OdGePoint3d& v : {OdGePoint3d(0, 0, 0), OdGePoint3d(0, 10, 1), OdGePoint3d(10, 0, 2), OdGePoint3d(10, 10, 3)})
        DbFiller::appendPgMeshVertex(griglia, v);
    QCOMPARE(int(griglia->vertexIterator().size()), 4);
    QVERIFY(vicino(apri<OdDbVertex>(griglia->vertexIterator().at(3))->position(), OdGePoint3d(10, 10, 3)));

    const EzdxfLettura lettura = leggiConEzdxf({scrivi(m_db.get(), QStringLiteral("mesh.dxf"))});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject file = lettura.files.at(0).toObject();
    QCOMPARE(file.value(QStringLiteral("errors")).toInt(), 0);
    const QJsonArray ent = file.value(QStringLiteral("entities")).toArray();
    // The vertices and faces belong to their meshes and are not entities of the drawing, so the
    // reader finds two.
    QCOMPARE(ent.size(), 2);
    const QJsonObject a = ent.at(0).toObject();
    // Both meshes are stored as POLYLINE and differ only in their mode.
    QCOMPARE(a.value(QStringLiteral("type")).toString(), QStringLiteral("POLYLINE"));
    QCOMPARE(a.value(QStringLiteral("mode")).toString(), QStringLiteral("AcDbPolyFaceMesh"));
    QCOMPARE(a.value(QStringLiteral("faces")).toArray(), (QJsonArray{QJsonArray{1, 2, 3, 0}, QJsonArray{1, 3, 4, 0}}));
    QCOMPARE(a.value(QStringLiteral("vertices")).toArray().at(2).toArray(), (QJsonArray{10.0, 10.0, 5.0}));
    const QJsonObject b = ent.at(1).toObject();
    QCOMPARE(b.value(QStringLiteral("mode")).toString(), QStringLiteral("AcDbPolygonMesh"));
    QCOMPARE(b.value(QStringLiteral("vertices")).toArray().size(), 4);
    QCOMPARE(b.value(QStringLiteral("vertices")).toArray().at(3).toArray(), (QJsonArray{10.0, 10.0, 3.0}));
}

// A floor of every kind these writers serve, exported as the plan, written
// in three forms and read back by the independent reader and by our own.
void TestDbFillerScrittori::fileLettiDaEzdxf()
{
    QVERIFY(m_dir.isValid());
    // The floor's name becomes the name of the layer, which is checked on every entity below.
    m_floor->setNomeLuc(QStringLiteral("Terra"));
    CTipoTxtRec* t = testoProva(QStringLiteral("uno due\ntre"));
    // Wide enough for \"uno du\", so \"uno due\" wraps and the text has two breaks in all. Unlike
    // in testoRighe the document keeps its margin, so twice the margin is added to the width.
    t->setTextWidth(QFontMetricsF(t->font()).horizontalAdvance(QStringLiteral("uno du")) + 2 * t->document()->documentMargin());
    t->setDefaultTextColor(Qt::black);
    t->setRotation(30);
    CTipoArcoRec* a = nuovoArco(0, 90);
    // The elements are spread over the sheet. The sector at 800 is later told from this arc at 500
    // by the x of its centre.
    a->setPos(500, 0);
    nuovoArco(0, 90, settore)->setPos(800, 0);
    CTipoArcoRec* pieno = nuovoArco(180, 270);
    pieno->setIndexFill(0, bitmap);
    CTipoEllisseRec* c = ellisse(50, 50);
    c->setIndexFill(0, bitmap);
    ellisse(60, 30)->setPos(0, 300);
    auto* p = new MyPuntoGraphicItem(0, cerchio, QPointF(100, 400), m_floor);
    p->setMyDocument(doc());
    p->setMostraAltezza(true);
    p->setQuotaELemento(120);
    segmentoConTerminatore(quadrato, 1)->setPos(0, 600);
    CTipoMurRec* w = addTestWall(m_floor, doc(), QLineF(0, 800, 400, 800), 15);
    // The opening gives no entities of its own; its lines are among those of the wall.
    new CTipoAperturaRec(100, 90, doc()->defaultOpening(), doc(), w);
    auto* s = new CTipoScalaRec(m_floor, doc());
    s->setRect(QRectF(600, 600, 300, 100));
    s->calcPedata();
    addTestMesh(m_floor, doc(), kGridMesh);

    // The plan's own database, its text style made by the walk.
    m_db = m_services.createDatabase(true, OdDb::kEnglish);
    // This filler has no layer or style set beforehand, as fillDatabase is the entry point that
    // prepares them.
    DbFiller().fillDatabase(m_db.get(), nullptr, doc(), QString(), false, nullptr, QStringLiteral("jpg"));
    QMap<QString, int> attesi;
    for (const OdDbObjectId& id : modello(m_db.get())->entities()) {
        auto* e = OdDbEntity::cast(id.openObject());
        QVERIFY(e);
        QCOMPARE(e->layer().toQString(), QStringLiteral("Terra"));
        // Each entity is named as the reader names its type, so the two counts can be compared as
        // maps at the end. The question mark collects any type not expected here.
        const QString kind = OdDbLine::cast(e) ? QStringLiteral("LINE")
                             : OdDbArc::cast(e) ? QStringLiteral("ARC")
                             : OdDbCircle::cast(e) ? QStringLiteral("CIRCLE")
                             : OdDbPolyline::cast(e) ? QStringLiteral("LWPOLYLINE")
                             : OdDbHatch::cast(e) ? QStringLiteral("HATCH")
                             : OdDbMText::cast(e) ? QStringLiteral("MTEXT")
                                                  : QStringLiteral("?");
        ++attesi[kind];
    }
    // Two arcs, the circle of the point and the circle, three hatches (filled
    // arc, circle, terminator), the ellipse and the filled arc, two texts.
    QCOMPARE(attesi.value(QStringLiteral("ARC")), 2);
    // The arcs are the plain one and the sector; the filled arc is counted among the polylines.
    QCOMPARE(attesi.value(QStringLiteral("CIRCLE")), 2);
    QCOMPARE(attesi.value(QStringLiteral("HATCH")), 3);
    QCOMPARE(attesi.value(QStringLiteral("LWPOLYLINE")), 2);
    QCOMPARE(attesi.value(QStringLiteral("MTEXT")), 2);
    QCOMPARE(attesi.value(QStringLiteral("?")), 0);
    const QString path = scrivi(m_db.get(), QStringLiteral("piano.dxf"));
    const QString binario = m_dir.filePath(QStringLiteral("piano_b.dxf"));
    const QString r12 = m_dir.filePath(QStringLiteral("piano_r12.dxf"));
    // The same database is written twice more, as a binary DXF and as an R12 text DXF.
    for (const auto& [nome, tipo, versione] : {std::make_tuple(binario, OdDb::kDxb, OdDb::vAC32),
                                               std::make_tuple(r12, OdDb::kDxf, OdDb::vAC09)}) {
        OdWrFileBuf buf;
        buf.open(OdString(nome));
        m_db->writeFile(&buf, tipo, versione, true, 16);
    }

    // The order matters: the checks by index below take 0 for the text file and 1 for the binary
    // one.
    const EzdxfLettura lettura = leggiConEzdxf({path, binario, r12});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    // All three files must pass the reader's audit, R12 included.
    for (const QJsonValue& v : lettura.files)
        QVERIFY2(v.toObject().value(QStringLiteral("errors")).toInt() == 0,
                 qPrintable(QJsonDocument(v.toObject().value(QStringLiteral("messages")).toArray()).toJson()));
    // The lines and arcs as the database holds them, in file order.
    QList<OdDbLine*> lineeDb = linee(m_db.get());
    QList<OdDbArc*> archiDb = di<OdDbArc>(m_db.get());
    const auto punto = [](const QJsonValue& v) {
        const QJsonArray a = v.toArray();
        return OdGePoint3d(a.at(0).toDouble(), a.at(1).toDouble(), a.at(2).toDouble());
    };
    // The detailed comparison covers the first two files, which hold the same types as the
    // database.
    for (int n = 0; n < 2; ++n) {
        const QJsonArray ent = lettura.files.at(n).toObject().value(QStringLiteral("entities")).toArray();
        int nl = 0, na = 0;
        for (const QJsonValue& v : ent) {
            const QJsonObject e = v.toObject();
            if (e.value(QStringLiteral("type")).toString() == QLatin1String("LINE")) {
                // Past the end of the list value() gives null, so a surplus line in the file fails
                // the next check instead of reading out of range.
                OdDbLine* l = lineeDb.value(nl++);
                QVERIFY(l);
                QVERIFY2(vicino(punto(e.value(QStringLiteral("start"))), l->startPoint()), qPrintable(testo(l->startPoint())));
                QVERIFY2(vicino(punto(e.value(QStringLiteral("end"))), l->endPoint()), qPrintable(testo(l->endPoint())));
                QCOMPARE(e.value(QStringLiteral("lineweight")).toInt(), int(l->lineWeight()));
            } else if (e.value(QStringLiteral("type")).toString() == QLatin1String("ARC")) {
                OdDbArc* a = archiDb.value(na++);
                QVERIFY(a);
                QVERIFY(vicino(punto(e.value(QStringLiteral("center"))), a->center()));
                QVERIFY(vicino(e.value(QStringLiteral("radius")).toDouble(), a->radius()));
                const QJsonArray angoli = e.value(QStringLiteral("angles")).toArray();
                // The reader gives degrees and the database radians.
                QVERIFY(vicino(angoli.at(0).toDouble(), a->startAngle() * 180 / M_PI, 1e-9));
                QVERIFY(vicino(angoli.at(1).toDouble(), a->endAngle() * 180 / M_PI, 1e-9));
            }
        }
        // Catches the opposite case, lines missing from the file. For the arcs the comparison of
        // the maps does this.
        QCOMPARE(nl, lineeDb.size());
        QMap<QString, int> letti;
        for (const QJsonValue& v : ent) {
            const QJsonObject e = v.toObject();
            ++letti[e.value(QStringLiteral("type")).toString()];
            QCOMPARE(e.value(QStringLiteral("layer")).toString(), QStringLiteral("Terra"));
            const QString kind = e.value(QStringLiteral("type")).toString();
            // Attachment 1 selects the free text; the label of the point has 7.
            if (kind == QLatin1String("MTEXT") && e.value(QStringLiteral("attachment")).toInt() == 1) {
                // In the file a line break is the code \\P, and three lines have two of them.
                QCOMPARE(e.value(QStringLiteral("text")).toString().count(QStringLiteral("\\P")), 2);
                QCOMPARE(e.value(QStringLiteral("color")).toInt(), 7);
                QVERIFY(vicino(e.value(QStringLiteral("rotation")).toDouble(), -30));
            }
            // The sector's centre is at 800 and the other arc's at 500, so 700 separates them.
            if (kind == QLatin1String("ARC") && e.value(QStringLiteral("center")).toArray().at(0).toDouble() > 700) {
                QVERIFY(vicino(e.value(QStringLiteral("radius")).toDouble(), 100, 1e-6));
                const QJsonArray angoli = e.value(QStringLiteral("angles")).toArray();
                QVERIFY(vicino(angoli.at(0).toDouble(), 0, 1e-4));
                QVERIFY(vicino(angoli.at(1).toDouble(), 90, 1e-4));
                // The true colour packs red in the third byte, so (200, 0, 0) is 200 shifted by 16
                // bits.
                QCOMPARE(e.value(QStringLiteral("trueColor")).toInt(), (200 << 16));
            }
            // The ellipse is the closed polyline; the outline of the filled arc is open.
            if (kind == QLatin1String("LWPOLYLINE") && e.value(QStringLiteral("closed")).toBool()) {
                QCOMPARE(e.value(QStringLiteral("points")).toArray().size(), 40);
                QCOMPARE(e.value(QStringLiteral("lineweight")).toInt(), 13);
            }
        }
        QCOMPARE(letti, attesi);
    }
    // R12 has no MText, LWPOLYLINE or hatch of its own, but the audit passes
    // and our own reader reads all three.
    for (const QString& f : {path, binario, r12}) {
        OdDbDatabasePtr letto = m_services.readFile(OdString(f));
        QVERIFY(letto);
        QCOMPARE(di<OdDbArc>(letto.get()).size(), 2);
        // Only a lower bound, because the R12 file may come back with more lines than the database
        // held. The text file is held to the exact number below.
        QCOMPARE(linee(letto.get()).size() >= attesi.value(QStringLiteral("LINE")), true);
    }
    OdDbDatabasePtr letto = m_services.readFile(OdString(path));
    QCOMPARE(linee(letto.get()).size(), attesi.value(QStringLiteral("LINE")));
    QCOMPARE(di<OdDbMText>(letto.get()).size(), 2);
}

// The class is declared in this source and not in a header, so its moc output has to be included
// here, after the declaration.
VELTOCAD_TEST_MAIN(TestDbFillerScrittori)
#include "tst_dbfillerscrittori.moc"
