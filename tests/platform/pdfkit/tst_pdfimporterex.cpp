// The PDF import into a drawing database: what each kind of page content
// becomes at a scale and a rotation, what the switches leave out or change,
// the optional-content groups as layers, the result codes, and poppler-qt5
// previews before and after an import.
#include <QtTest>

#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <memory>

#include "pdfpage.h"
#include "pdfprova.h"
#include "pdfvettori.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/pdfkit/odpdfimportmodule.h"
#include "platform/pdfkit/pdfimporterex.h"

namespace {

// Imports small PDF pages into a new drawing and checks what lands in its model space. A test
// takes its bytes from PdfVettori or the pdfDiProva family, writes them to a temporary folder
// through Prova, and calls importa(), which sets the properties, runs the import and returns its
// code with the entities found. diTipo() and segmenti() then sort those entities, and the geometry
// is compared with the page's own points multiplied by k. The entity pointers belong to the
// drawing held beside them, so a result has to stay alive while they are used.
struct Esito
{
    // Stays at -1 until import() has answered.
    int codice = -1;
    // The forms left out, nested deeper than poppler draws.
    int tralasciati = 0;
    OdDbDatabasePtr db;
    std::vector<OdDbEntity*> entita;
};

// The folder goes with this object, so a test keeps it until its last import from there is over.
class Prova
{
public:
    Prova() { QVERIFY(dir.isValid()); }
    // Returns the path, or an empty string if the file could not be written whole. A second call
    // with the same name overwrites the first file.
    QString scrivi(const QByteArray& bytes, const QString& name = QStringLiteral("p.pdf"))
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        // Compares the bytes written with those asked for, so an empty document, none of none, is
        // a success and leaves an empty file for the "vuoto" row.
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return QString();
        // The file closes as it goes out of scope, so its bytes are on disk before the caller
        // opens the path.
        return path;
    }
    QTemporaryDir dir;
};

ExHostAppServices& servizi()
{
    static ExHostAppServices s;
    return s;
}

// The order matters: default properties, then the caller's extras, which may replace them, then
// prepara on the importer itself, and last the import.
Esito importa(const QString& path, const QVariantMap& extra = {}, uint page = 1, bool database = true,
             const std::function<void(PdfImporterEx&)>& prepara = {})
{
    Esito out;
    if (database)
        out.db = servizi().createDatabase(true, OdDb::kEnglish);
    std::unique_ptr<PdfImporterEx> importer = OdPdfImportModule::load(OdString("TD_PdfImport"))->create();
    PdfImportProperties* p = importer->properties();
    // Without a database this passes a null pointer, which is the case the "senza database" row
    // needs.
    p->putAt(QStringLiteral("Database"), QVariant::fromValue(out.db.get()));
    p->putAt(QStringLiteral("PdfPath"), path);
    p->putAt(QStringLiteral("PageNumber"), page);
    // At 254 units per inch a unit is a tenth of a millimetre.
    p->putAt(QStringLiteral("Scaling"), 254.0);
    // In radians, as the quarter turn in rotazione() shows.
    p->putAt(QStringLiteral("Rotation"), 0.0);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        p->putAt(it.key(), it.value());
    if (prepara)
        prepara(*importer);
    out.codice = importer->import();
    out.tralasciati = importer->moduliTralasciati();
    // Model space is listed whatever the code was, so a test of a failed import can see that
    // nothing was left behind.
    if (out.db) {
        auto* model = OdDbBlockTableRecord::cast(out.db->getModelSpaceId().openObject());
        for (const OdDbObjectId& id : model->entities())
            out.entita.push_back(OdDbEntity::cast(id.openObject()));
    }
    return out;
}

// Keeps the order of model space; entities of other kinds give null in the cast and are passed
// over.
template <class T>
std::vector<T*> diTipo(const Esito& e)
{
    std::vector<T*> out;
    for (OdDbEntity* entity : e.entita) {
        if (auto* t = T::cast(entity))
            out.push_back(t);
    }
    return out;
}

// Page points to drawing units at 254 per inch.
constexpr double k = 254.0 / 72.0;

QPointF p2(const OdGePoint3d& p)
{
    return QPointF(p.x, p.y);
}

// The default of 0.5 units is 0.05 mm at 254 per inch, about 0.14 of a page point.
bool vicino(QPointF a, QPointF b, double tol = 0.5)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) <= tol;
}

// The straight runs of a page, as polylines or lines.
QList<QLineF> segmenti(const Esito& e)
{
    QList<QLineF> out;
    for (auto* l : diTipo<OdDbLine>(e))
        out.append(QLineF(p2(l->startPoint()), p2(l->endPoint())));
    for (auto* p : diTipo<OdDbPolyline>(e)) {
        const int n = p->numVerts();
        // A closed polyline has one more segment, from its last vertex back to the first by the
        // modulo: four vertices give four segments, or three if open. With no vertices the loop
        // does not start, so there is no modulo by zero.
        for (int i = 0; i + 1 < n + (p->isClosed() ? 1 : 0); ++i) {
            const OdGePoint2d a = p->getPointAt(i), b = p->getPointAt((i + 1) % n);
            out.append(QLineF(a.x, a.y, b.x, b.y));
        }
    }
    return out;
}

// Accepts the segment in either direction, since the import may keep or reverse it.
bool haSegmento(const QList<QLineF>& lines, QLineF want)
{
    for (const QLineF& l : lines) {
        if ((vicino(l.p1(), want.p1()) && vicino(l.p2(), want.p2()))
            || (vicino(l.p1(), want.p2()) && vicino(l.p2(), want.p1())))
            return true;
    }
    return false;
}

// Scales from the page's lower-left corner, which is the drawing's origin; it allows for no
// rotation.
QLineF inDisegno(QLineF l)
{
    return QLineF(l.p1() * k, l.p2() * k);
}

} // namespace

// Qt Test runs these in the order declared here, not in that of the definitions, and fills a
// test's rows from the slot of the same name ending in _data.
class TestPdfImporterEx : public QObject
{
    Q_OBJECT

private slots:
    void paginaCompleta();
    void rotazione();
    void coloriESpessori();
    void interruttori_data();
    void interruttori();
    void ritaglio_data();
    void ritaglio();
    void sfumature();
    void widget();
    void livelliOpzionali();
    void xrefRiparata();
    void codici_data();
    void codici();
    void soloIlModulo();
    void anteprimaPrimaEDopo();
    void spaziNeiTesti();
    void paginaDiNumeriFermata_data();
    void paginaDiNumeriFermata();
    void moduliSenzaFineFermati_data();
    void moduliSenzaFineFermati();
    void moduliOltrePoppler_data();
    void moduliOltrePoppler();
};

void TestPdfImporterEx::paginaCompleta()
{
    Prova t;
    const Esito e = importa(t.scrivi(PdfVettori::paginaCompleta()));
    QCOMPARE(e.codice, 0);

    // The 72-point line is 254 units: an inch at 254 per inch.
    const QList<QLineF> lines = segmenti(e);
    QVERIFY2(haSegmento(lines, inDisegno(PdfVettori::linea())), "no 254-unit segment where the line is");
    QCOMPARE(inDisegno(PdfVettori::linea()).length(), 254.0);

    // The red square: one solid hatch in true red over its corners.
    const auto hatches = diTipo<OdDbHatch>(e);
    QCOMPARE(int(hatches.size()), 1);
    OdDbHatch* hatch = hatches.front();
    QVERIFY(hatch->isSolidFill());
    // With the default properties the colour is stored as red, green and blue, not as an index;
    // coloriESpessori() checks the other choice.
    QCOMPARE(hatch->color().entityColor().colorMethod(), OdCmEntityColor::kByColor);
    QCOMPARE(int(hatch->color().red()), 255);
    QCOMPARE(int(hatch->color().entityColor().green()), 0);
    QCOMPARE(hatch->numLoops(), 1);
    const QRectF red = PdfVettori::quadratoRosso();
    // A null rectangle united with another gives the other, so the first vertex starts the box.
    // The tiny size is needed for the same reason: a point of no size would itself be null and be
    // ignored.
    QRectF loopBox;
    for (const OdGePoint2d& v : hatch->getLoopAt(0).vertices)
        loopBox = loopBox.united(QRectF(QPointF(v.x, v.y), QSizeF(1e-9, 1e-9)));
    // In QRectF the top is the smaller y, so with y running upwards topLeft is the square's
    // lower-left corner.
    QVERIFY(vicino(loopBox.topLeft(), red.topLeft() * k));
    QVERIFY(vicino(loopBox.bottomRight(), red.bottomRight() * k));

    // The Bézier: one degree-3 spline from the curve's start to its end,
    // its controls as drawn.
    const auto splines = diTipo<OdDbSpline>(e);
    QCOMPARE(int(splines.size()), 1);
    OdDbSpline* spline = splines.front();
    // A cubic Bézier is a spline of degree 3 with four controls, so it can be kept exactly instead
    // of being cut into chords.
    QCOMPARE(spline->degree(), 3);
    const QList<QPointF> b = PdfVettori::bezier();
    QCOMPARE(spline->numControlPoints(), 4);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(vicino(p2(spline->controlPoints().at(size_t(i))), b.at(i) * k), qPrintable(QString::number(i)));
    QVERIFY(vicino(p2(spline->getStartPoint()), b.first() * k));
    QVERIFY(vicino(p2(spline->getEndPoint()), b.last() * k));
    // Halfway along, the exact cubic's point.
    const QPointF mid = (b.at(0) + 3 * b.at(1) + 3 * b.at(2) + b.at(3)) / 8 * k;
    // At the middle of a cubic the four controls weigh 1, 3, 3 and 1 eighths; the spline's middle
    // parameter must give the same point.
    QVERIFY(vicino(p2(spline->getPointAtParam((spline->getStartParam() + spline->getEndParam()) / 2)), mid));

    // The text: one string, at its height, upright, in its family.
    const auto texts = diTipo<OdDbText>(e);
    QCOMPARE(int(texts.size()), 1);
    OdDbText* text = texts.front();
    QCOMPARE(text->textString().toQString(), QStringLiteral("Città"));
    QVERIFY2(std::abs(text->height() - PdfVettori::altezzaTesto() * k) < 0.01, qPrintable(QString::number(text->height())));
    QVERIFY(std::abs(text->rotation()) < 1e-9);
    // A wider tolerance than for the geometry: 2 units are a little over half a page point.
    QVERIFY(vicino(p2(text->position()), PdfVettori::testoAt() * k, 2));
    QVERIFY(text->textStyleName().toQString().contains(QLatin1String("DejaVu")));

    // The picture: in memory, its pixels and its place.
    const auto images = diTipo<OdDbRasterImage>(e);
    QCOMPARE(int(images.size()), 1);
    // The pixels belong to the definition and the placement to the image entity, so both have to
    // be read.
    auto* def = OdDbRasterImageDef::cast(images.front()->imageDefId().openObject());
    QVERIFY(def);
    // The size is that of the source picture in pixels, not scaled to its place on the page.
    QCOMPARE(def->image().size(), QSize(8, 4));
    QCOMPARE(def->image().pixelColor(3, 2), PdfVettori::coloreImmagine());
    OdGePoint3d o;
    OdGeVector3d u, v;
    images.front()->getOrientation(o, u, v);
    const QRectF at = PdfVettori::immagineRect();
    // The origin is the picture's lower-left corner; u and v run along its whole width and height,
    // not along one pixel.
    QVERIFY(vicino(p2(o), at.topLeft() * k));
    QVERIFY(vicino(QPointF(u.x, u.y), QPointF(at.width(), 0) * k));
    QVERIFY(vicino(QPointF(v.x, v.y), QPointF(0, at.height()) * k));
}

void TestPdfImporterEx::rotazione()
{
    Prova t;
    const Esito e = importa(t.scrivi(PdfVettori::paginaCompleta()), {{QStringLiteral("Rotation"), M_PI / 2}});
    QCOMPARE(e.codice, 0);
    // A quarter turn about the page's lower-left corner: (x, y) to (-y, x).
    const QLineF l = inDisegno(PdfVettori::linea());
    // An end at (100, 20), for example, must be found at (-20, 100).
    const QLineF turned(QPointF(-l.y1(), l.x1()), QPointF(-l.y2(), l.x2()));
    QVERIFY(haSegmento(segmenti(e), turned));
    const auto texts = diTipo<OdDbText>(e);
    QCOMPARE(int(texts.size()), 1);
    // The text has to turn with its position: moving its insertion point alone would leave the
    // rotation at 0.
    QVERIFY(std::abs(texts.front()->rotation() - M_PI / 2) < 1e-6);
}

void TestPdfImporterEx::coloriESpessori()
{
    Prova t;
    const QString path = t.scrivi(PdfVettori::paginaCompleta());
    const Esito rgb = importa(path);
    // A 2-point pen is 0.71 mm: the nearest weight is 0.70 mm.
    const auto lines = diTipo<OdDbPolyline>(rgb);
    QCOMPARE(int(lines.size()), 1);
    QCOMPARE(lines.front()->lineWeight(), OdDb::kLnWt070);
    // The curve is drawn in blue, so this looks at a stroke's colour as the hatch does at a
    // fill's.
    QCOMPARE(diTipo<OdDbSpline>(rgb).front()->color().entityColor().blue(), quint8(255));

    // Two switches at once, each checked on its own property: the colour goes to an index and the
    // weight back to the layer's.
    const Esito index = importa(path, {{QStringLiteral("UseRgbColor"), false}, {QStringLiteral("ApplyLineweight"), false}});
    const OdCmEntityColor red = diTipo<OdDbHatch>(index).front()->color().entityColor();
    QVERIFY(red.isByACI());
    // Index 1 is red in the AutoCAD colour table.
    QCOMPARE(int(red.colorIndex()), 1);
    QCOMPARE(diTipo<OdDbPolyline>(index).front()->lineWeight(), OdDb::kLnWtByLayer);
}

void TestPdfImporterEx::interruttori_data()
{
    // The name of the property to turn off; empty leaves them all at their defaults.
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("atteso");
    // What each kind becomes: lines polylines splines hatches texts images.
    QTest::newRow("tutto") << QString() << "0 1 1 1 1 1";
    // The fill goes too, although it has a switch of its own, because it is a path like the
    // others; the text and the picture stay.
    QTest::newRow("senza vettori") << "ImportVectorGeometry" << "0 0 0 0 1 1";
    // Takes away the hatch alone, without putting an outline in its place.
    QTest::newRow("senza riempimenti") << "ImportSolidFills" << "0 1 1 0 1 1";
    QTest::newRow("senza testi") << "ImportTrueTypeText" << "0 1 1 1 0 1";
    QTest::newRow("senza immagini") << "ImportRasterImages" << "0 1 1 1 1 0";
    // The square's outline, in its colour, in place of a hatch.
    QTest::newRow("senza tratteggi") << "ConvertSolidsToHatches" << "0 2 1 0 1 1";
    // The one-segment line stays one line.
    QTest::newRow("senza unione") << "JoinLineAndArcSegments" << "1 0 1 1 1 1";
}

void TestPdfImporterEx::interruttori()
{
    QFETCH(QString, nome);
    QFETCH(QString, atteso);
    Prova t;
    QVariantMap extra;
    if (!nome.isEmpty())
        extra.insert(nome, false);
    const Esito e = importa(t.scrivi(PdfVettori::paginaCompleta()), extra);
    QCOMPARE(e.codice, 0);
    // The order of the counts must match the one in the data. Comparing them as one string shows
    // all six when a row fails.
    const QString got = QStringLiteral("%1 %2 %3 %4 %5 %6")
                            .arg(diTipo<OdDbLine>(e).size())
                            .arg(diTipo<OdDbPolyline>(e).size())
                            .arg(diTipo<OdDbSpline>(e).size())
                            .arg(diTipo<OdDbHatch>(e).size())
                            .arg(diTipo<OdDbText>(e).size())
                            .arg(diTipo<OdDbRasterImage>(e).size());
    QCOMPARE(got, atteso);
}

void TestPdfImporterEx::ritaglio_data()
{
    QTest::addColumn<bool>("clip");
    QTest::addColumn<bool>("bordo");
    QTest::addColumn<bool>("immagini");
    // The segments, the hatch's corners, the texts, the picture's size and
    // lower-left corner, all in page points.
    QTest::addColumn<QString>("atteso");
    QTest::newRow("nessuno") << false << false << false
                             << "-50,10-100,10 0,100-200,100 | 0,0-100,100 | 1 | 4x4 0,0";
    // The line at y 10 keeps its ends, so the page's clip does not cover it; the one at y 100 is
    // cut from 0-200 to 50-150. The text goes whole, and the picture stays as it was, since its
    // clipping has a switch of its own.
    QTest::newRow("clipping") << true << false << false << "-50,10-100,10 50,100-150,100 | 50,50-100,100 | 0 | 4x4 0,0";
    QTest::newRow("bordo pagina") << false << true << false
                                  << "0,10-100,10 0,100-200,100 | 0,0-100,100 | 1 | 4x4 0,0";
    QTest::newRow("immagine") << false << false << true
                              << "-50,10-100,10 0,100-200,100 | 0,0-100,100 | 1 | 2x2 50,50";
    // The switches add up: the page border takes the first line from -50 to 0, the clip path cuts
    // the second line and the hatch, and the picture loses half its columns and rows.
    QTest::newRow("tutti") << true << true << true << "0,10-100,10 50,100-150,100 | 50,50-100,100 | 0 | 2x2 50,50";
}

void TestPdfImporterEx::ritaglio()
{
    QFETCH(bool, clip);
    QFETCH(bool, bordo);
    QFETCH(bool, immagini);
    QFETCH(QString, atteso);
    Prova t;
    // At 72 units per inch one unit is one point.
    const Esito e = importa(t.scrivi(PdfVettori::ritagliata()),
                            {{QStringLiteral("Scaling"), 72.0},
                             {QStringLiteral("UseClipping"), clip},
                             {QStringLiteral("UsePageBorderClipping"), bordo},
                             {QStringLiteral("UseImageClipping"), immagini}});
    QCOMPARE(e.codice, 0);
    // Rounds to three decimals, so that the small errors of the coordinates do not show in the
    // compared text.
    const auto n = [](double v) { return QString::number(std::round(v * 1000) / 1000); };
    QStringList lines;
    for (const QLineF& l : segmenti(e)) {
        // Puts the end with the smaller x first, so the direction in which the segment was stored
        // makes no difference.
        const QLineF o = l.p1().x() <= l.p2().x() ? l : QLineF(l.p2(), l.p1());
        lines << n(o.x1()) + "," + n(o.y1()) + "-" + n(o.x2()) + "," + n(o.y2());
    }
    // Sorted as text, not by number, and the expected strings follow that order: "-50,10" comes
    // ahead of "0,100" because the minus sign sorts before the digits.
    lines.sort();
    QStringList hatches;
    for (auto* h : diTipo<OdDbHatch>(e)) {
        // Starts from an inside-out box, so the first vertex sets all four sides.
        double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
        for (int i = 0; i < h->numLoops(); ++i) {
            for (const OdGePoint2d& v : h->getLoopAt(i).vertices) {
                x0 = std::min(x0, v.x);
                y0 = std::min(y0, v.y);
                x1 = std::max(x1, v.x);
                y1 = std::max(y1, v.y);
            }
        }
        hatches << n(x0) + "," + n(y0) + "-" + n(x1) + "," + n(y1);
    }
    QString picture;
    for (auto* im : diTipo<OdDbRasterImage>(e)) {
        auto* def = OdDbRasterImageDef::cast(im->imageDefId().openObject());
        OdGePoint3d o;
        OdGeVector3d u, v;
        im->getOrientation(o, u, v);
        // Assigned, not appended: with more than one picture only the last would be compared.
        picture = QStringLiteral("%1x%2 %3,%4").arg(def->image().width()).arg(def->image().height()).arg(n(o.x)).arg(n(o.y));
    }
    const QString got = lines.join(' ') + " | " + hatches.join(' ') + " | "
                        + QString::number(diTipo<OdDbText>(e).size()) + " | " + picture;
    QCOMPARE(got, atteso);
}

void TestPdfImporterEx::sfumature()
{
    Prova t;
    const QString path = t.scrivi(PdfVettori::sfumata());
    // One fill of the shaded area, in the shading's mean colour.
    const Esito on = importa(path);
    QCOMPARE(on.codice, 0);
    const auto hatches = diTipo<OdDbHatch>(on);
    QCOMPARE(int(hatches.size()), 1);
    const OdCmEntityColor c = hatches.front()->color().entityColor();
    // The mean of pure red and pure blue is 255 / 2 = 127.5 in both channels with no green; two
    // steps either way allow for sampling and rounding.
    QVERIFY2(std::abs(c.red() - 128) <= 2 && c.green() == 0 && std::abs(c.blue() - 128) <= 2,
             qPrintable(QStringLiteral("%1 %2 %3").arg(c.red()).arg(c.green()).arg(c.blue())));
    QCOMPARE(hatches.front()->numLoops(), 1);
    QRectF box;
    for (const OdGePoint2d& v : hatches.front()->getLoopAt(0).vertices)
        box = box.isNull() ? QRectF(QPointF(v.x, v.y), QSizeF(1e-9, 1e-9)) : box.united(QRectF(QPointF(v.x, v.y), QSizeF(1e-9, 1e-9)));
    // The shaded area runs from 20 to 120 points both ways; 2 units of tolerance are a little over
    // half a point.
    QVERIFY(vicino(box.topLeft(), QPointF(20, 20) * k, 2));
    QVERIFY(vicino(box.bottomRight(), QPointF(120, 120) * k, 2));
    // Without shadings, the page has nothing else.
    QCOMPARE(importa(path, {{QStringLiteral("ImportGradientFills"), false}}).codice,
             int(OdPdfImport::no_objects_imported));
}

void TestPdfImporterEx::widget()
{
    Prova t;
    const QString path = t.scrivi(PdfVettori::conWidget());
    // The form field's line only with the widgets.
    QCOMPARE(int(segmenti(importa(path)).size()), 1);
    const Esito with = importa(path, {{QStringLiteral("ImportWidgets"), true}});
    QCOMPARE(int(segmenti(with).size()), 2);
    // Tells the added segment from the page's own by its place: 100 points long, at a height of
    // 120.
    QVERIFY(haSegmento(segmenti(with), QLineF(20 * k, 120 * k, 120 * k, 120 * k)));
}

void TestPdfImporterEx::livelliOpzionali()
{
    Prova t;
    const Esito e = importa(t.scrivi(PdfVettori::dueLivelli()));
    QCOMPARE(e.codice, 0);
    // The layers are looked up in the drawing's table by the names of the groups.
    auto* layers = OdDbSymbolTable::cast(e.db->getLayerTableId().openObject());
    auto* muri = OdDbLayerTableRecord::cast(layers->getAt(OdString("Muri")).openObject());
    auto* arredi = OdDbLayerTableRecord::cast(layers->getAt(OdString("Arredi")).openObject());
    QVERIFY(muri && arredi);
    QVERIFY(!muri->isOff());
    // A group hidden in the page becomes a layer that is switched off, not one that is missing.
    QVERIFY(arredi->isOff());
    // Each line on its own layer, the one outside any group on "0"; the
    // hidden group's line is there too.
    QMap<QString, QLineF> byLayer;
    for (OdDbEntity* entity : e.entita) {
        auto* p = OdDbPolyline::cast(entity);
        QVERIFY(p);
        // The map holds one line per layer, so a line on the wrong layer would replace the one
        // there and leave its own key missing, which the comparison of the keys catches.
        byLayer.insert(entity->layer().toQString(),
                       QLineF(p->getPointAt(0).x, p->getPointAt(0).y, p->getPointAt(1).x, p->getPointAt(1).y));
    }
    // QMap gives its keys in order, so the expected list is in alphabetical order, not that of the
    // page.
    QCOMPARE(byLayer.keys(), (QStringList{QStringLiteral("0"), QStringLiteral("Arredi"), QStringLiteral("Muri")}));
    QVERIFY(haSegmento({byLayer.value(QStringLiteral("0"))}, inDisegno(PdfVettori::lineaBase())));
    QVERIFY(haSegmento({byLayer.value(QStringLiteral("Muri"))}, inDisegno(PdfVettori::lineaMuri())));
    QVERIFY(haSegmento({byLayer.value(QStringLiteral("Arredi"))}, inDisegno(PdfVettori::lineaArredi())));
}

void TestPdfImporterEx::xrefRiparata()
{
    // poppler rebuilds a broken cross-reference table.
    Prova t;
    const Esito e = importa(t.scrivi(PdfVettori::xrefRotta()));
    // Damage to the table alone is no bad_file, unlike the bytes of the "danneggiato" row.
    QCOMPARE(e.codice, 0);
    QCOMPARE(int(e.entita.size()), 3);
}

void TestPdfImporterEx::codici_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<uint>("pagina");
    QTest::addColumn<bool>("database");
    QTest::addColumn<int>("codice");
    // The value must have the column's exact type, which Qt Test checks at run time: hence 4u for
    // a uint and int() around the result codes.
    QTest::newRow("pagina 4 di 3") << pdfDiProva(3) << 4u << true << int(OdPdfImport::invalid_page_number);
    // Pages count from 1, so 0 is as far out of range as 4 of 3, while the last page, 3, is good.
    QTest::newRow("pagina 0") << pdfDiProva(3) << 0u << true << int(OdPdfImport::invalid_page_number);
    QTest::newRow("pagina 3 di 3") << pdfDiProva(3) << 3u << true << int(OdPdfImport::success);
    QTest::newRow("protetto") << pdfProtetto() << 1u << true << int(OdPdfImport::bad_password);
    QTest::newRow("danneggiato") << PdfVettori::danneggiato() << 1u << true << int(OdPdfImport::bad_file);
    QTest::newRow("vuoto") << QByteArray() << 1u << true << int(OdPdfImport::bad_file);
    // A sound file whose page draws nothing has its own code, distinct from success and from a
    // file that cannot be read.
    QTest::newRow("pagina vuota") << PdfVettori::paginaVuota() << 1u << true << int(OdPdfImport::no_objects_imported);
    QTest::newRow("senza database") << pdfDiProva(1) << 1u << false << int(OdPdfImport::bad_database);
}

void TestPdfImporterEx::codici()
{
    QFETCH(QByteArray, pdf);
    QFETCH(uint, pagina);
    QFETCH(bool, database);
    QFETCH(int, codice);
    Prova t;
    const Esito e = importa(t.scrivi(pdf), {}, pagina, database);
    QCOMPARE(e.codice, codice);
    // A failed import leaves the drawing as it was.
    if (codice != 0 && e.db)
        QVERIFY(e.entita.empty());
}

void TestPdfImporterEx::soloIlModulo()
{
    QVERIFY(OdPdfImportModule::load(OdString("TD_PdfImport")));
    // The name has to match whole: one letter more is refused, and so is an empty name.
    QVERIFY(!OdPdfImportModule::load(OdString("TD_PdfImportX")));
    QVERIFY(!OdPdfImportModule::load(OdString()));
}

void TestPdfImporterEx::anteprimaPrimaEDopo()
{
    // poppler-qt5 frees poppler's global parameters with its last document;
    // the import makes them again, and the previews still render.
    Prova t;
    const QString path = t.scrivi(pdfDiProva(1));
    // Opening and closing a preview first means the import that follows starts after poppler-qt5
    // has let go of its last document.
    QVERIFY(!renderPdfPage(path, 36).isNull());
    QCOMPARE(importa(path).codice, 0);
    QVERIFY(!renderPdfPage(path, 36).isNull());
    // A second import after the second preview shows that the cycle can be repeated within one
    // process.
    QCOMPARE(importa(path).codice, 0);
}

// Reads a file kept in the source tree, where the other tests write theirs; the build defines the
// macro with the tree's path, joined to the rest as adjacent string literals.
void TestPdfImporterEx::spaziNeiTesti()
{
    // Written by the toolkit's PDF writer, which maps the space's glyph
    // back to the tab it shares it with: the text keeps its spaces.
    const Esito e = importa(QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/fuzz/corpus/pdf/testo-con-spazi.pdf"));
    QCOMPARE(e.codice, 0);
    const auto texts = diTipo<OdDbText>(e);
    // The spaces must not split the text either: its four words come as one entity.
    QCOMPARE(int(texts.size()), 1);
    QCOMPARE(texts.front()->textString().toQString(), QStringLiteral("Città Ø 2,5 m²"));
}

void TestPdfImporterEx::paginaDiNumeriFermata_data()
{
    QTest::addColumn<double>("secondi");
    QTest::addColumn<bool>("annulla");
    QTest::addColumn<int>("codice");
    // A bound no read keeps within, and a cancel at its first asking: the
    // page runs no operator, so only its faults' reports can stop it.
    QTest::newRow("tempo finito") << 1e-9 << false << int(OdPdfImport::too_slow);
    // A bound of 0 means no time limit, so the cancel is all that can stop this row.
    QTest::newRow("annullata") << 0.0 << true << int(OdPdfImport::cancelled);
    // A bound of 1e9 seconds is over thirty years: with both set, the code must name the cancel
    // that really came first.
    QTest::newRow("annullata prima del tempo") << 1e9 << true << int(OdPdfImport::cancelled);
    // Unbounded it is read to its end, which has nothing to import.
    QTest::newRow("senza limite") << 0.0 << false << int(OdPdfImport::no_objects_imported);
}

// Doubling at each level makes over 5e11 draws at the fortieth, so a run that was not stopped
// would not end within the test.
void TestPdfImporterEx::moduliSenzaFineFermati_data()
{
    QTest::addColumn<bool>("annulla");
    QTest::addColumn<int>("codice");
    // Each form drawing the next twice, forty deep: operators that would
    // run for days, each checked between them.
    QTest::newRow("tempo finito") << false << int(OdPdfImport::too_slow);
    QTest::newRow("annullata") << true << int(OdPdfImport::cancelled);
}

void TestPdfImporterEx::moduliSenzaFineFermati()
{
    QFETCH(bool, annulla);
    QFETCH(int, codice);
    Prova t;
    // The lambda runs inside importa(), before the import, so the locals it captures by reference
    // are still there.
    const Esito e = importa(t.scrivi(PdfVettori::moduliAnnidati(40, 2)), {}, 1, true, [&](PdfImporterEx& importer) {
        // A fraction of a second of the processor, or a cancel at once.
        importer.setSecondiMassimi(annulla ? 0 : 0.2);
        // The cancel row has its time bound at 0, meaning none, so too_slow cannot come ahead of
        // cancelled.
        if (annulla)
            importer.setAnnulla([] { return true; }, 0);
    });
    QCOMPARE(e.codice, codice);
    // Whatever was read before the stop must not stay in the drawing.
    QVERIFY(e.entita.empty());
}

void TestPdfImporterEx::paginaDiNumeriFermata()
{
    QFETCH(double, secondi);
    QFETCH(bool, annulla);
    QFETCH(int, codice);
    Prova t;
    // Counts how many times the importer asks whether to stop; the answer is yes from the first.
    int chiesto = 0;
    const Esito e = importa(t.scrivi(PdfVettori::paginaDiNumeri(261)), {}, 1, true, [&](PdfImporterEx& importer) {
        importer.setSecondiMassimi(secondi);
        if (annulla)
            importer.setAnnulla([&chiesto] { return ++chiesto > 0; }, 0);
    });
    QCOMPARE(e.codice, codice);
    // Exactly one question: once told to stop, the importer does not ask again. Without a cancel
    // function the count stays at 0.
    QCOMPARE(chiesto, annulla ? 1 : 0);
    QVERIFY(e.entita.empty());
    // The next import reads as before.
    QCOMPARE(importa(t.scrivi(PdfVettori::paginaCompleta(), QStringLiteral("q.pdf"))).codice, 0);
}

void TestPdfImporterEx::moduliOltrePoppler_data()
{
    QTest::addColumn<int>("livelli");
    QTest::addColumn<int>("linee");
    QTest::addColumn<int>("tralasciati");
    // Taken from the importer, so the rows at the limit and one past it follow if the limit
    // changes.
    const int massimi = PdfImporterEx::moduliAnnidatiMassimi();
    // Each form adds one line, so a nesting as deep as the limit gives that many lines and leaves
    // nothing out.
    QTest::newRow("quanti ne segue") << massimi << massimi << 0;
    // The one it does not draw goes with the forms inside it.
    QTest::newRow("uno di più") << massimi + 1 << massimi << 1;
    // Still one left out, not 150 less the limit: the forms inside the first one refused are never
    // reached.
    QTest::newRow("centocinquanta") << 150 << massimi << 1;
}

void TestPdfImporterEx::moduliOltrePoppler()
{
    QFETCH(int, livelli);
    QFETCH(int, linee);
    QFETCH(int, tralasciati);
    Prova t;
    const Esito e = importa(t.scrivi(PdfVettori::moduliAnnidati(livelli)));
    // Leaving forms out does not make the import fail; the count is what tells the caller that the
    // drawing is not whole.
    QCOMPARE(e.codice, 0);
    QCOMPARE(int(e.entita.size()), linee);
    QCOMPARE(e.tralasciati, tralasciati);
}

// Unlike the guiless main of the block tests, this one can start a GUI application, for the
// previews and the fonts.
QTEST_MAIN(TestPdfImporterEx)
#include "tst_pdfimporterex.moc"
