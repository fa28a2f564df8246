// The drawing kit writes DXF and binary DXF files of every version from
// R12 to 2018 that an independent reader (ezdxf) audits without errors and
// that read back through the kit's own reader to the same drawing.
#include <QtTest>

#include <cmath>

#include "dxfdisegnoprova.h"
#include "ezdxflettura.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/odbase/oderror.h"
#include "platform/dwgkit/odwrfilebuf.h"

namespace {
// Pairs the name that goes into file names and row tags with the version handed to the writer. The
// name must not contain a space, because ezdxfAudit takes everything before the first space of the
// row tag as the name.
struct Versione
{
    const char* nome;
    OdDb::DwgVersion version;
};
// One row here adds two files in initTestCase and two data rows each to ezdxfAudit and
// letturaPropria. The checks in those tests branch on the version by threshold, so a new version
// falls into the branch of its range.
const Versione kVersioni[] = {{"ACAD12", OdDb::vAC09}, {"ACAD13", OdDb::vAC12},   {"ACAD14", OdDb::vAC14},
                              {"ACAD2000", OdDb::vAC15}, {"ACAD2004", OdDb::vAC18}, {"ACAD2007", OdDb::vAC21},
                              {"ACAD2010", OdDb::vAC24}, {"ACAD2013", OdDb::vAC27}, {"ACAD2018", OdDb::vAC32}};

// Built at the first call and kept until the program ends, so it outlives the databases that the
// tests hold in local pointers.
ExHostAppServices& servizi()
{
    static ExHostAppServices s;
    return s;
}

// Returns a bare pointer that no caller deletes, so the database must stay alive while it is used.
// Callers test the result for null only where the object may be absent, such as a layer's linetype
// or an image's definition; for the tables and the model space they rely on it being there.
template <class T>
T* apri(OdDbObjectId id)
{
    return T::cast(id.openObject());
}

// The expected values come from the same class that builds the drawing, so changing a name or a
// colour there changes the expectation with it.
const OdCmEntityColor kVero = DxfDisegnoProva::veroColore();
const QString kCitta = DxfDisegnoProva::layerAccentato();
const QString kTesto = DxfDisegnoProva::testo();

// The services can be passed in so that avanzamento can count the meter calls made on its own
// object; the other tests use the shared one.
OdDbDatabasePtr disegno(ExHostAppServices& services = servizi())
{
    return DxfDisegnoProva::disegno(services);
}

// Twelve significant digits hide rounding noise between a computed value and the one read back:
// 0.30000000000000004 becomes 0.3. Values below 1e-12 in size become plain 0, which also keeps a
// negative zero from printing as -0 and parting two equal drawings.
QString n(double v)
{
    return QString::number(std::fabs(v) < 1e-12 ? 0.0 : v, 'g', 12);
}

QString pt(const OdGePoint3d& a)
{
    return n(a.x) + QLatin1Char(',') + n(a.y) + QLatin1Char(',') + n(a.z);
}

// What a version holds of the drawing, in words: tables, then the model
// space's entities in draw order with their properties.
QString descrizione(const OdDbDatabase& db, OdDb::DwgVersion version)
{
    // Both drawings in a comparison are described for the same version. Properties that version
    // cannot hold are reduced or left blank on both sides, so their expected loss does not count
    // as a difference.
    QStringList out;
    // From 2004 on a true colour is told by its components, so 0xC86432 gives rgb200.100.50. For
    // earlier versions the same colour is told by its index, which is all that the file keeps of
    // it.
    const auto colore = [&](const OdCmColor& c) {
        if (c.isByColor() && version >= OdDb::vAC18)
            return QStringLiteral("rgb%1.%2.%3").arg(c.red()).arg(c.green()).arg(c.blue());
        return c.isByLayer() ? QStringLiteral("bylayer") : QString::number(c.colorIndex());
    };
    // Line weights exist from 2000 on; before that the field stays empty on both sides.
    const auto peso = [&](OdDb::LineWeight w) { return version >= OdDb::vAC15 ? QString::number(w) : QString(); };
    for (const OdDbObjectId& id : apri<OdDbSymbolTable>(db.getLayerTableId())->records()) {
        auto* l = apri<OdDbLayerTableRecord>(id);
        // May be null when the layer's linetype does not resolve; the name is then left empty
        // instead of stopping the test.
        auto* lt = apri<OdDbLinetypeTableRecord>(l->linetypeObjectId());
        out << QStringLiteral("layer %1 %2 off=%3 %4 %5")
                   .arg(l->getName().toQString(), colore(l->color()))
                   .arg(l->isOff())
                   .arg(lt ? lt->getName().toQString() : QString(), peso(l->lineWeight()));
    }
    for (const OdDbObjectId& id : apri<OdDbSymbolTable>(db.getLinetypeTableId())->records()) {
        auto* lt = apri<OdDbLinetypeTableRecord>(id);
        // Each dash brings its own leading space, so a pattern of 0.5 and -0.25 ends the line as
        // "0.75: 0.5 -0.25".
        QString dashes;
        for (int i = 0; i < lt->numDashes(); ++i)
            dashes += QLatin1Char(' ') + n(lt->dashLengthAt(i));
        out << QStringLiteral("ltype %1 \"%2\" %3:%4").arg(lt->getName().toQString(), lt->comments().toQString(),
                                                         n(lt->patternLength()), dashes);
    }
    for (const OdDbObjectId& id : apri<OdDbSymbolTable>(db.getTextStyleTableId())->records()) {
        auto* st = apri<OdDbTextStyleTableRecord>(id);
        out << QStringLiteral("style %1 %2").arg(st->getName().toQString(), st->fileName().toQString());
    }
    // The order of the entities is part of the description: two drawings with the same entities in
    // another draw order do not compare equal.
    for (const OdDbObjectId& id : apri<OdDbBlockTableRecord>(db.getModelSpaceId())->entities()) {
        auto* e = OdDbEntity::cast(id.openObject());
        // This part is written for each entity before its class is looked at. An entity that
        // matches no branch below still gives a line with its class and common properties, so its
        // loss or a change of type shows up.
        QString s = QStringLiteral("%1 [%2 %3 %4 %5 t%6]")
                        .arg(e->isA()->name(), e->layer().toQString(), colore(e->color()), e->linetype().toQString(),
                             peso(e->lineWeight()), n(e->thickness()));
        if (auto* l = OdDbLine::cast(e)) {
            s += pt(l->startPoint()) + QLatin1Char(' ') + pt(l->endPoint());
        } else if (auto* c = OdDbCircle::cast(e)) {
            s += pt(c->center()) + QLatin1Char(' ') + n(c->radius());
        } else if (auto* a = OdDbArc::cast(e)) {
            s += pt(a->center()) + QStringLiteral(" %1 %2 %3").arg(n(a->radius()), n(a->startAngle()), n(a->endAngle()));
        } else if (auto* p = OdDbPolyline::cast(e)) {
            s += QStringLiteral("closed=%1").arg(p->isClosed());
            for (int i = 0; i < p->numVerts(); ++i)
                s += QStringLiteral(" %1,%2/%3").arg(n(p->getPointAt(i).x), n(p->getPointAt(i).y), n(p->getBulgeAt(i)));
        } else if (auto* pb = OdDbPolylineBase::cast(e)) {
            s += QStringLiteral("flags=%1").arg(pb->polylineFlags());
            // A mesh adds its M by N size, since the vertex list alone would not tell a 2x3 mesh
            // from a 3x2 one.
            if (auto* m = OdDbPolygonMesh::cast(e))
                s += QStringLiteral(" %1x%2").arg(m->mSize()).arg(m->nSize());
            // Vertices are objects of their own, reached by id. The class name is printed with
            // each position because a polyface mixes plain vertices and face records in one
            // sequence.
            for (const OdDbObjectId& v : pb->vertexIterator()) {
                auto* vv = OdDbVertex::cast(v.openObject());
                s += QStringLiteral(" %1:%2").arg(vv->isA()->name(), pt(vv->position()));
                // A face record carries vertex numbers rather than a useful position. The sign is
                // kept, as a negative number hides the edge that starts at that vertex.
                if (auto* f = OdDbFaceRecord::cast(vv))
                    s += QStringLiteral("(%1 %2 %3 %4)")
                             .arg(f->getVertexAt(0)).arg(f->getVertexAt(1)).arg(f->getVertexAt(2)).arg(f->getVertexAt(3));
            }
        } else if (auto* h = OdDbHatch::cast(e)) {
            s += QStringLiteral("%1 solid=%2 assoc=%3").arg(h->patternName().toQString()).arg(h->isSolidFill()).arg(h->associative());
            for (int l = 0; l < h->numLoops(); ++l) {
                const OdDbHatchLoop& loop = h->getLoopAt(l);
                s += QStringLiteral(" loop%1").arg(loop.type);
                // An edge is told by its type, centre, radius and angles, which is enough for the
                // circular boundary of the test hatch. No other data of an edge takes part in the
                // comparison.
                for (const OdDbHatchEdge& ed : loop.edges)
                    s += QStringLiteral(" e%1 %2,%3 r%4 %5..%6")
                             .arg(ed.type).arg(n(ed.center.x), n(ed.center.y), n(ed.radius), n(ed.startAngle), n(ed.endAngle));
            }
        } else if (auto* m = OdDbMText::cast(e)) {
            s += QStringLiteral("%1 %2 h%3 a%4 r%5 %6").arg(m->contents().toQString(), pt(m->location()), n(m->textHeight()))
                     .arg(m->attachment()).arg(n(m->rotation()), m->textStyleName().toQString());
        } else if (auto* t = OdDbText::cast(e)) {
            s += QStringLiteral("%1 %2 h%3 r%4").arg(t->textString().toQString(), pt(t->position()), n(t->height()), n(t->rotation()));
        } else if (auto* po = OdDbPoint::cast(e)) {
            s += pt(po->position());
        } else if (auto* f = OdDbFace::cast(e)) {
            for (int i = 0; i < 4; ++i) {
                OdGePoint3d q;
                f->getVertexAt(i, q);
                // A trailing "-" marks a corner whose edge is invisible, so a lost visibility flag
                // parts the descriptions even when the corners agree.
                s += QLatin1Char(' ') + pt(q) + (f->isEdgeVisibleAt(i) ? QString() : QStringLiteral("-"));
            }
        } else if (auto* im = OdDbRasterImage::cast(e)) {
            OdGePoint3d o;
            OdGeVector3d u, v;
            im->getOrientation(o, u, v);
            // An image without a definition is told as "-" in place of the file name, so a broken
            // link between the two is reported as a difference and not as a crash.
            auto* def = apri<OdDbRasterImageDef>(im->imageDefId());
            s += QStringLiteral("%1 %2 %3 %4").arg(pt(o), pt(OdGePoint3d(u.x, u.y, u.z)), pt(OdGePoint3d(v.x, v.y, v.z)),
                                                  def ? def->sourceFileName().toQString() : QStringLiteral("-"));
        } else if (auto* so = OdDbSolid::cast(e)) {
            for (int i = 0; i < 4; ++i) {
                OdGePoint3d q;
                so->getPointAt(i, q);
                s += QLatin1Char(' ') + pt(q);
            }
        }
        out << s;
    }
    return out.join(QLatin1Char('\n'));
}

// The file buffer is local and is destroyed before the caller goes on, so the returned path can be
// read at once. Errors from opening or writing are not caught here; valoreNonFinito depends on
// them reaching it.
QString scrivi(OdDbDatabase& db, const QString& path, OdDb::SaveType type, OdDb::DwgVersion version)
{
    OdWrFileBuf file(OdString{path});
    db.writeFile(&file, type, version, false, 16);
    return path;
}

// A file that cannot be opened gives the same empty array as an empty file. Tests that look for
// absent bytes or compare two contents must therefore first check that there is something in it.
QByteArray contenuto(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first lines where two descriptions part, for the failure message.
QString divergenza(const QString& a, const QString& b)
{
    // Past the end of the shorter list value() gives an empty string, so an entity missing at the
    // end is reported against a blank line. Lines are counted from zero.
    const QStringList x = a.split(QLatin1Char('\n')), y = b.split(QLatin1Char('\n'));
    for (int i = 0; i < qMax(x.size(), y.size()); ++i) {
        if (x.value(i) != y.value(i))
            return QStringLiteral("line %1:\n  %2\n  %3").arg(i).arg(x.value(i), y.value(i));
    }
    return QString();
}

// A macro and not a function, because QVERIFY2 ends a failed test by returning from the function
// it stands in; inside a helper it would only leave the helper. The do-while makes it a single
// statement, so it can follow an if without braces, and each argument is evaluated once.
#define CONFRONTA(a, b)                                                                                                \
    do {                                                                                                               \
        const QString x_ = (a), y_ = (b);                                                                              \
        QVERIFY2(x_ == y_, qPrintable(divergenza(x_, y_)));                                                            \
    } while (false)

// Finds the entity of the given type at a zero-based position among those of that type. When there
// is none the result is an empty object, whose fields read as empty strings, zeros and empty
// arrays.
QJsonObject entitaDi(const QJsonObject& file, const QString& type, int which = 0)
{
    for (const QJsonValue& v : file.value(QStringLiteral("entities")).toArray()) {
        // The counter goes down only when the type matches, as && stops earlier otherwise. With
        // which = 1 the first TEXT lowers it to 0 and the second one is returned.
        if (v.toObject().value(QStringLiteral("type")).toString() == type && which-- == 0)
            return v.toObject();
    }
    return QJsonObject();
}

int quante(const QJsonObject& file, const QString& type)
{
    int n = 0;
    for (const QJsonValue& v : file.value(QStringLiteral("entities")).toArray())
        n += v.toObject().value(QStringLiteral("type")).toString() == type;
    return n;
}
} // namespace

// Qt Test runs initTestCase before the other slots. It fills m_ezdxf, which ezdxfAudit only looks
// up; the remaining tests write their own files and share nothing but the folder and the services.
class TestDxfScrittore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void ezdxfAudit_data();
    void ezdxfAudit();
    // Runs over the same rows as ezdxfAudit, so both readers see each version in text and in
    // binary form.
    void letturaPropria_data() { ezdxfAudit_data(); }
    void letturaPropria();
    void numeriBrevi();
    void codifica_data();
    void codifica();
    void valoreNonFinito();
    void cartellaNonScrivibile_data();
    void cartellaNonScrivibile();
    void tralasciati();
    void avanzamento();

private:
    // The folder and its files are removed with the test object. Tests share it, so each uses its
    // own file names; a data-driven test overwrites its file at every row.
    QTemporaryDir m_dir;
    // Keys look like "ACAD2000.dxf" or "ACAD2000.dxb".
    QHash<QString, QJsonObject> m_ezdxf; // by file name
};

void TestDxfScrittore::initTestCase()
{
    // A failure in this function makes Qt Test skip all the tests, which is wanted here since they
    // need the folder.
    QVERIFY(m_dir.isValid());
    QStringList paths;
    for (const Versione& v : kVersioni) {
        for (OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
            // Each file is written from a newly requested drawing, so what one write does to its
            // database cannot reach the next file.
            OdDbDatabasePtr db = disegno();
            paths << scrivi(*db, m_dir.filePath(QStringLiteral("%1.%2").arg(QLatin1String(v.nome), type == OdDb::kDxf ? "dxf" : "dxb")),
                            type, v.version);
        }
    }
    // All the files go to the reader in one call: nine versions in two forms give eighteen paths,
    // and the count below makes sure that none was dropped from the answer.
    const EzdxfLettura lettura = leggiConEzdxf(paths);
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    QCOMPARE(lettura.files.size(), paths.size());
    // The reader gives back the path of each file; only the last part is kept as key, so that
    // ezdxfAudit can rebuild it from a row tag.
    for (const QJsonValue& f : lettura.files)
        m_ezdxf.insert(QFileInfo(f.toObject().value(QStringLiteral("path")).toString()).fileName(), f.toObject());
}

void TestDxfScrittore::ezdxfAudit_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("binario");
    for (const Versione& v : kVersioni) {
        // The tag is also data: ezdxfAudit derives the file name from its first word.
        QTest::newRow(qPrintable(QStringLiteral("%1 dxf").arg(QLatin1String(v.nome)))) << int(v.version) << false;
        QTest::newRow(qPrintable(QStringLiteral("%1 dxb").arg(QLatin1String(v.nome)))) << int(v.version) << true;
    }
}

void TestDxfScrittore::ezdxfAudit()
{
    QFETCH(int, version);
    QFETCH(bool, binario);
    const auto v = OdDb::DwgVersion(version);
    // The tag "ACAD12 dxb" gives "ACAD12", and with the binary flag the key "ACAD12.dxb", the name
    // under which initTestCase wrote the file.
    const QString nome = QStringLiteral("%1.%2").arg(QString::fromLatin1(QTest::currentDataTag()).section(QLatin1Char(' '), 0, 0),
                                                      binario ? "dxb" : "dxf");
    const QJsonObject f = m_ezdxf.value(nome);
    // Must come before the other checks: in an empty object the missing "errors" field would read
    // as 0 and pass.
    QVERIFY(!f.isEmpty());
    QCOMPARE(f.value(QStringLiteral("errors")).toInt(), 0);
    QCOMPARE(f.value(QStringLiteral("loaded")).toString(), OdDb::DwgVersionToStr(v).toQString());

    QCOMPARE(f.value(QStringLiteral("comments")).toArray(),
             v >= OdDb::vAC15 ? QJsonArray{QStringLiteral("Esportato")} : QJsonArray());

    // The line, its layer and its weight from 2000 on.
    const QJsonObject line = entitaDi(f, QStringLiteral("LINE"));
    QCOMPARE(line.value(QStringLiteral("layer")).toString(), QStringLiteral("Piano_terra"));
    QCOMPARE(line.value(QStringLiteral("start")).toArray(), (QJsonArray{0.0, 0.0, 0.0}));
    QCOMPARE(line.value(QStringLiteral("end")).toArray(), (QJsonArray{1.0, 0.0, 0.0}));
    // Before 2000 the reader has to report an explicit null. A field missing from the JSON is
    // undefined, not null, and would fail the check.
    if (v >= OdDb::vAC15)
        QCOMPARE(line.value(QStringLiteral("lineweight")).toInt(), 30);
    else
        QVERIFY(line.value(QStringLiteral("lineweight")).isNull());

    const QJsonObject lt = f.value(QStringLiteral("linetypes")).toObject().value(QStringLiteral("Type_Line_0")).toObject();
    // A positive length is a dash and a negative one a gap; the pattern length is the sum of their
    // sizes, 0.5 + 0.25 = 0.75.
    QCOMPARE(lt.value(QStringLiteral("dashes")).toArray(), (QJsonArray{0.5, -0.25}));
    QCOMPARE(lt.value(QStringLiteral("length")).toArray(), (QJsonArray{0.75}));

    const QJsonObject layers = f.value(QStringLiteral("layers")).toObject();
    QCOMPARE(layers.value(QStringLiteral("Spento")).toObject().value(QStringLiteral("off")).toBool(), true);
    QCOMPARE(layers.value(QStringLiteral("Piano_terra")).toObject().value(QStringLiteral("off")).toBool(), false);
    QCOMPARE(layers.value(QStringLiteral("Piano_terra")).toObject().value(QStringLiteral("color")).toInt(), 3);
    QCOMPARE(layers.value(QStringLiteral("Piano_terra")).toObject().value(QStringLiteral("linetype")).toString(),
             QStringLiteral("Type_Line_0"));
    const QJsonObject style = f.value(QStringLiteral("styles")).toObject().value(QStringLiteral("Velto")).toObject();
    QCOMPARE(style.value(QStringLiteral("font")).toString(), QStringLiteral("arial.ttf"));
    // The family, bold and italic are looked at only from 2000 on; for earlier versions the font
    // file is the only part of the style's font that is checked.
    if (v >= OdDb::vAC15) {
        QCOMPARE(style.value(QStringLiteral("family")).toString(), QStringLiteral("Arial"));
        QCOMPARE(style.value(QStringLiteral("bold")).toBool(), true);
        QCOMPARE(style.value(QStringLiteral("italic")).toBool(), true);
    }

    // The layer and the text keep their accented and foreign letters.
    QVERIFY(f.value(QStringLiteral("layers")).toObject().contains(kCitta));
    // MTEXT starts with R13. For R12 the same text must arrive as separate TEXT entities, one per
    // line, without the inline font code and with its foreign letters intact.
    if (v >= OdDb::vAC12) {
        const QJsonObject mtext = entitaDi(f, QStringLiteral("MTEXT"));
        QCOMPARE(mtext.value(QStringLiteral("text")).toString(), kTesto);
        QVERIFY(mtext.value(QStringLiteral("text")).toString().startsWith(QLatin1String("{\\fArial|b1|i1;")));
        QCOMPARE(mtext.value(QStringLiteral("style")).toString(), QStringLiteral("Velto"));
        QCOMPARE(mtext.value(QStringLiteral("attachment")).toInt(), 1);
        QCOMPARE(mtext.value(QStringLiteral("layer")).toString(), kCitta);
        QCOMPARE(quante(f, QStringLiteral("TEXT")), 0);
    } else {
        QCOMPARE(quante(f, QStringLiteral("MTEXT")), 0);
        QCOMPARE(entitaDi(f, QStringLiteral("TEXT"), 0).value(QStringLiteral("text")).toString(),
                 QStringLiteral("Citt\u00e0 \u00d8"));
        QCOMPARE(entitaDi(f, QStringLiteral("TEXT"), 1).value(QStringLiteral("text")).toString(),
                 QStringLiteral("seconda riga \u03a9"));
    }

    // A true colour from 2004 on, its nearest index before.
    const QString polyType = v >= OdDb::vAC14 ? QStringLiteral("LWPOLYLINE") : QStringLiteral("POLYLINE");
    // Takes the first entity of that type. Before R14 the polyface is a POLYLINE too, so the
    // outline has to come earlier in the file; the check of the mode below confirms that the right
    // one was found.
    const QJsonObject poly = entitaDi(f, polyType);
    QCOMPARE(poly.value(QStringLiteral("layer")).toString(), kCitta);
    // The index is expected in all versions: from 2004 on it stands beside the true colour and
    // does not give way to it.
    QCOMPARE(poly.value(QStringLiteral("color")).toInt(), int(kVero.colorIndex()));
    if (v >= OdDb::vAC18)
        QCOMPARE(poly.value(QStringLiteral("trueColor")).toInt(), 0xC86432);
    else
        QVERIFY(poly.value(QStringLiteral("trueColor")).isNull());
    QCOMPARE(poly.value(QStringLiteral("closed")).toBool(), true);
    if (v >= OdDb::vAC14) {
        QCOMPARE(poly.value(QStringLiteral("points")).toArray().size(), 4);
        QCOMPARE(poly.value(QStringLiteral("points")).toArray().at(1).toArray().at(2).toDouble(), 0.5);
        QCOMPARE(quante(f, QStringLiteral("LWPOLYLINE")), 1);
    } else {
        QCOMPARE(poly.value(QStringLiteral("mode")).toString(), QStringLiteral("AcDb2dPolyline"));
        QCOMPARE(poly.value(QStringLiteral("vertices")).toArray().size(), 4);
        QCOMPARE(quante(f, QStringLiteral("LWPOLYLINE")), 0);
    }

    // The solid hatch follows its circle; before R14, triangles.
    if (v >= OdDb::vAC14) {
        const QJsonObject hatch = entitaDi(f, QStringLiteral("HATCH"));
        QCOMPARE(hatch.value(QStringLiteral("pattern")).toString(), QStringLiteral("SOLID"));
        QCOMPARE(hatch.value(QStringLiteral("solid")).toInt(), 1);
        QCOMPARE(hatch.value(QStringLiteral("associative")).toInt(), 1);
        // One boundary path made of a single circle edge, so the boundary was not broken up into
        // segments.
        QCOMPARE(hatch.value(QStringLiteral("paths")).toArray(), (QJsonArray{QJsonArray{QStringLiteral("CIRCLE")}}));
        QCOMPARE(quante(f, QStringLiteral("SOLID")), 0);
    } else {
        QCOMPARE(quante(f, QStringLiteral("HATCH")), 0);
        // A lower bound, so the number of triangles may grow without breaking the test, while a
        // coarse approximation of the circle fails.
        QVERIFY(quante(f, QStringLiteral("SOLID")) >= 60);
        // Every corner lies on the circle or inside it.
        for (int i = 0; i < quante(f, QStringLiteral("SOLID")); ++i) {
            for (const QJsonValue& c : entitaDi(f, QStringLiteral("SOLID"), i).value(QStringLiteral("vertices")).toArray()) {
                const QJsonArray a = c.toArray();
                // The circle has its centre at (-5, 5) and radius 2. A corner at (-3, 5) gives
                // hypot(2, 0) = 2 and just passes; the 1e-9 allows for rounding on the rim.
                QVERIFY(std::hypot(a.at(0).toDouble() + 5, a.at(1).toDouble() - 5) <= 2 + 1e-9);
            }
        }
    }

    // The image with its definition in the image dictionary, from R14.
    if (v >= OdDb::vAC14) {
        const QJsonObject image = entitaDi(f, QStringLiteral("IMAGE"));
        QCOMPARE(image.value(QStringLiteral("file")).toString(), QStringLiteral("foto.png"));
        // The entity and its definition are not enough: the definition must also be listed in the
        // image dictionary.
        QCOMPARE(image.value(QStringLiteral("inDict")).toBool(), true);
        QCOMPARE(image.value(QStringLiteral("size")).toArray().at(0).toDouble(), 640.0);
        QCOMPARE(image.value(QStringLiteral("size")).toArray().at(1).toDouble(), 480.0);
    } else {
        QCOMPARE(quante(f, QStringLiteral("IMAGE")), 0);
    }

    // The polyface with its vertices and face records.
    const QJsonObject face = [&] {
        // The mode has to be checked, since before R14 the closed outline is a POLYLINE as well.
        // If no polyface is found the empty object makes the vertex count below fail.
        for (int i = 0; i < quante(f, QStringLiteral("POLYLINE")); ++i) {
            const QJsonObject p = entitaDi(f, QStringLiteral("POLYLINE"), i);
            if (p.value(QStringLiteral("mode")).toString() == QLatin1String("AcDbPolyFaceMesh"))
                return p;
        }
        return QJsonObject();
    }();
    QCOMPARE(face.value(QStringLiteral("vertices")).toArray().size(), 4);
    // Vertex numbers start at 1 and a 0 in fourth place means a triangle. In the second face -4
    // hides the edge that starts at vertex 4.
    QCOMPARE(face.value(QStringLiteral("faces")).toArray(),
             (QJsonArray{QJsonArray{1, 2, 3, 0}, QJsonArray{1, 3, -4, 0}}));
    QCOMPARE(quante(f, QStringLiteral("3DFACE")), 1);
    QCOMPARE(quante(f, QStringLiteral("POINT")), 1);
}

void TestDxfScrittore::letturaPropria()
{
    QFETCH(int, version);
    QFETCH(bool, binario);
    const auto v = OdDb::DwgVersion(version);
    const auto type = binario ? OdDb::kDxb : OdDb::kDxf;
    OdDbDatabasePtr db = disegno();
    // The binary rows use the .dxf extension too, so reading them back cannot rest on the file
    // name to tell the two forms apart.
    const QString path = scrivi(*db, m_dir.filePath(QStringLiteral("proprio.dxf")), type, v);
    const OdDbDatabasePtr letto = servizi().readFile(OdString(path));
    QCOMPARE(letto->originalFileVersion(), v);
    // The summary comment travels from 2000 on.
    QCOMPARE(letto->summaryComments().toQString(), v >= OdDb::vAC15 ? QStringLiteral("Esportato") : QString());
    // What the version holds reads back as it was written.
    if (v >= OdDb::vAC14)
        CONFRONTA(descrizione(*letto, v), descrizione(*db, v));
    // Written again, the drawing read back is the same drawing.
    const QString again = scrivi(*letto, m_dir.filePath(QStringLiteral("ancora.dxf")), type, v);
    // Holds for all versions, R12 and R13 included: after the first reading the drawing contains
    // only what the version can express, so a second round must change nothing. The database read
    // here is a temporary that lives until its description, a plain string, has been built.
    CONFRONTA(descrizione(*servizi().readFile(OdString(again)), v), descrizione(*letto, v));
}

void TestDxfScrittore::numeriBrevi()
{
    // The shortest text that reads back to the same double, in any locale.
    QLocale::setDefault(QLocale(QLocale::Italian));
    // Returns null when the system lacks this locale; the test then goes on with only Qt's default
    // set to Italian. The pointer serves just as a sign that the C locale was changed and has to
    // be set back to "C".
    const char* old = setlocale(LC_NUMERIC, "it_IT.UTF-8");
    OdDbDatabasePtr db = servizi().createDatabase();
    auto* ms = apri<OdDbBlockTableRecord>(db->getModelSpaceId());
    // Chosen for the edges of the format: 0.1 and 1/3 have no exact binary form, 5e-324 is the
    // smallest positive double and the last value the largest finite one. Each is written with
    // both signs, as x and as -y.
    const double valori[] = {0.1, 1.0 / 3.0, 1e-300, -123456789.125, 5e-324, 1.7976931348623157e308};
    for (double x : valori) {
        auto l = OdDbLine::createObject();
        l->setStartPoint(OdGePoint3d(x, -x, 0));
        ms->appendOdDbEntity(std::move(l));
    }
    // Only the write runs under the Italian settings, where a decimal comma could slip in; they
    // are undone before the file is examined and read back.
    const QString path = scrivi(*db, m_dir.filePath(QStringLiteral("numeri.dxf")), OdDb::kDxf, OdDb::vAC32);
    if (old)
        setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    const QByteArray text = contenuto(path);
    // A DXF value sits on the line after its group code, which is padded to three characters. Code
    // 10 is the x of the start point, so the pattern cannot match the same digits in another
    // field.
    QVERIFY(text.contains("\n 10\n0.1\n"));
    QVERIFY(text.contains("\n 10\n0.3333333333333333\n"));
    QVERIFY(text.contains("\n 10\n-123456789.125\n"));
    QVERIFY(text.startsWith("999\nFile was created by Velto.Cad\n"));
    const OdDbDatabasePtr back = servizi().readFile(OdString(path));
    const auto& ents = apri<OdDbBlockTableRecord>(back->getModelSpaceId())->entities();
    // The count is checked first because the loop takes valori by the position of the entity read
    // back.
    QCOMPARE(int(ents.size()), int(std::size(valori)));
    for (size_t i = 0; i < ents.size(); ++i) {
        QCOMPARE(OdDbLine::cast(ents[i].openObject())->startPoint().x, valori[i]);
        QCOMPARE(OdDbLine::cast(ents[i].openObject())->startPoint().y, -valori[i]);
    }
}

void TestDxfScrittore::codifica_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QByteArray>("atteso");
    QTest::addColumn<QByteArray>("assente");
    // Before 2007 the code page, with \U+ for what it lacks; then UTF-8.
    QTest::newRow("R12") << int(OdDb::vAC09) << QByteArray("Citt\xe0_\xd8") << QByteArray("\xc3");
    // The capital omega U+03A9 is not in code page 1252, so it must appear as an escape and its
    // UTF-8 bytes CE A9 must not.
    QTest::newRow("2000") << int(OdDb::vAC15) << QByteArray("riga \\U+03A9}") << QByteArray("\xce\xa9");
    // The header has to name the code page, and the accented letter must not be stored as the
    // UTF-8 pair C3 A0.
    QTest::newRow("2004") << int(OdDb::vAC18) << QByteArray("\n  3\nANSI_1252\n") << QByteArray("\xc3\xa0");
    // The reverse of the 2000 row: the omega is stored as its UTF-8 bytes and no escape is left
    // anywhere in the file.
    QTest::newRow("2007") << int(OdDb::vAC21) << QByteArray("riga \xce\xa9}") << QByteArray("\\U+");
    // Here the two accented letters take two bytes each, C3 A0 and C3 98; the single byte E0 of
    // the code page must be gone.
    QTest::newRow("2018") << int(OdDb::vAC32) << QByteArray("Citt\xc3\xa0_\xc3\x98") << QByteArray("\xe0");
}

void TestDxfScrittore::codifica()
{
    QFETCH(int, version);
    QFETCH(QByteArray, atteso);
    QFETCH(QByteArray, assente);
    OdDbDatabasePtr db = disegno();
    const QByteArray text = contenuto(scrivi(*db, m_dir.filePath(QStringLiteral("codifica.dxf")), OdDb::kDxf,
                                             OdDb::DwgVersion(version)));
    // This check also proves that the file was read: with an empty array the absence check below
    // would pass by itself.
    QVERIFY(text.contains(atteso));
    QVERIFY(!text.contains(assente));
}

void TestDxfScrittore::valoreNonFinito()
{
    // A write that fails half-way leaves the earlier file byte for byte.
    const QString path = m_dir.filePath(QStringLiteral("precedente.dxf"));
    OdDbDatabasePtr db = disegno();
    scrivi(*db, path, OdDb::kDxf, OdDb::vAC32);
    const QByteArray prima = contenuto(path);
    // Makes sure there is a real earlier file. Two failed reads would both give empty arrays, and
    // the comparison after the failed write would then prove nothing.
    QVERIFY(prima.size() > 1000);
    auto* ms = apri<OdDbBlockTableRecord>(db->getModelSpaceId());
    // Enough before the bad value that megabytes have gone out when it comes.
    for (int i = 0; i < 30000; ++i) {
        auto l = OdDbLine::createObject();
        l->setEndPoint(OdGePoint3d(i, i * 0.5, 0));
        ms->appendOdDbEntity(std::move(l));
    }
    auto bad = OdDbLine::createObject();
    // The value that is not finite is the y of the end point, which a LINE writes under group code
    // 21; the error description is expected to name that code.
    bad->setEndPoint(OdGePoint3d(1, std::nan(""), 0));
    ms->appendOdDbEntity(std::move(bad));
    // Both forms are tried on the same path, so the earlier file has to survive two failed writes
    // in a row.
    for (OdDb::SaveType type : {OdDb::kDxf, OdDb::kDxb}) {
        try {
            scrivi(*db, path, type, OdDb::vAC15);
            // QFAIL records the failure and returns; it does not throw, so the catch below cannot
            // swallow it.
            QFAIL("a value that is not finite was written");
        } catch (const OdError& e) {
            QCOMPARE(e.code(), eInvalidInput);
            QVERIFY(e.description().contains(QLatin1String("21")));
        }
        QCOMPARE(contenuto(path), prima);
    }
    // Also requires that the failed writes left no partial file whose name starts like the
    // target's.
    QCOMPARE(QDir(m_dir.path()).entryList(QStringList{QStringLiteral("precedente*")}, QDir::Files),
             QStringList{QStringLiteral("precedente.dxf")});
}

void TestDxfScrittore::cartellaNonScrivibile_data()
{
    QTest::addColumn<QString>("cartella");
    QTest::newRow("missing folder") << QStringLiteral("manca/ancora");
    // The path goes through an ordinary file as if it were a folder, so the open fails for another
    // reason than a missing folder.
    QTest::newRow("a file in place of the folder") << QStringLiteral("unfile");
}

void TestDxfScrittore::cartellaNonScrivibile()
{
    QFETCH(QString, cartella);
    // Created for both rows, though only the second one builds its path through it.
    QFile blocco(m_dir.filePath(QStringLiteral("unfile")));
    QVERIFY(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    const QString path = m_dir.filePath(cartella + QStringLiteral("/disegno.dxf"));
    try {
        // The constructor itself must open the file and throw; nothing is written in this test.
        OdWrFileBuf file(OdString{path});
        QFAIL("the file was opened");
    } catch (const OdError& e) {
        QCOMPARE(e.code(), eCantOpenFile);
        // The description has to give the path in quotes, then a colon and the reason. If that
        // separator is missing, section() gives an empty string and the length check below fails.
        QVERIFY2(e.description().contains(QLatin1String("disegno.dxf")), qPrintable(e.description()));
        // The reason follows the name.
        QVERIFY2(e.description().section(QLatin1String("\": "), 1).size() > 3, qPrintable(e.description()));
    }
    QVERIFY(!QFileInfo::exists(path));
}

void TestDxfScrittore::tralasciati()
{
    // What R12 cannot hold is counted, and told in one line.
    OdDbDatabasePtr db = disegno();
    const QString path = m_dir.filePath(QStringLiteral("r12.dxf"));
    scrivi(*db, path, OdDb::kDxf, OdDb::vAC09);
    // The counts belong to the last write of this database, so they are read before the next one
    // and asked for again after it.
    const OdDbWriteOmissions& o = db->lastWriteOmissions();
    QCOMPARE(o.images, 1);
    QCOMPARE(o.lineWeights, 1);
    QCOMPARE(o.trueColors, 1);
    QCOMPARE(o.hatchesAsSolids, 1);
    QCOMPARE(o.mtextsAsTexts, 1);
    // A hatch turned into triangles, or a text split into lines, is counted as converted and must
    // not be counted again as lost.
    QCOMPARE(o.hatches, 0);
    QCOMPARE(o.others, 0);
    QVERIFY(!o.description().contains(QLatin1Char('\n')));
    QVERIFY2(o.description().startsWith(QLatin1String("1 immagini non scritte; 1 spessori di linea non scritti")),
             qPrintable(o.description()));
    scrivi(*db, path, OdDb::kDxf, OdDb::vAC15);
    // The version 2000 holds line weights but not true colours. The 1 here and the 0 below also
    // show that the counts start afresh at each write; added up, they would be 2 and 1.
    QCOMPARE(db->lastWriteOmissions().trueColors, 1);
    QCOMPARE(db->lastWriteOmissions().lineWeights, 0);
    scrivi(*db, path, OdDb::kDxf, OdDb::vAC32);
    // The version 2018 holds all that the drawing contains, so nothing is counted and the
    // description is empty rather than a line of zeros.
    QVERIFY(db->lastWriteOmissions().isEmpty());
    QCOMPARE(db->lastWriteOmissions().description(), QString());
}

void TestDxfScrittore::avanzamento()
{
    // The write moves the meter of the database's services, once per percent.
    struct Conta : ExHostAppServices
    {
        // Counts the calls and overrides the meter so that nothing else happens in them. The
        // object is declared before the database and so is destroyed after it, as the database
        // uses it.
        int passi = 0, limite = 0, inizi = 0, fini = 0;
        void start(const OdString&) override { ++inizi; }
        void stop() override { ++fini; }
        void setLimit(int max) override { limite = max; }
        void meterProgress() override { ++passi; }
    } conta;
    OdDbDatabasePtr db = disegno(conta);
    scrivi(*db, m_dir.filePath(QStringLiteral("avanza.dxb")), OdDb::kDxb, OdDb::vAC21);
    QCOMPARE(conta.inizi, 1);
    QCOMPARE(conta.limite, 100);
    // As many steps as the limit: the meter ends exactly full, neither short of the end nor beyond
    // it, however many entities are written.
    QCOMPARE(conta.passi, 100);
    QCOMPARE(conta.fini, 1);
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDxfScrittore)
#include "tst_dxfscrittore.moc"
