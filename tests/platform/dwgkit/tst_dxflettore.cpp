// The drawing kit reads DXF files of every version from R12 to 2018, ASCII
// and binary, into one shape of database.
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

#include <cmath>

#include "dxfcampioni.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbdatabase.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/odbase/oderror.h"

// Lets a list of groups be a column of a QtTest data table. The macro has to stand outside any
// namespace and before the first addColumn that uses the type.
Q_DECLARE_METATYPE(DxfCampioni::Gruppi)

namespace {
using Gruppi = DxfCampioni::Gruppi;

// Reads a drawing from memory. The services object is made at the first call and shared by the
// later ones; a drawing that cannot be read ends in an OdError, which badInput catches.
OdDbDatabasePtr leggi(const QByteArray& data)
{
    static ExHostAppServices services;
    return services.readBuffer(data);
}

// Six significant digits keep the expected strings short, so pi reads 3.14159. Values under 1e-12
// become a plain 0, otherwise rounding leftovers such as 6e-17 or a negative zero would show in
// the text.
QString n(double v)
{
    return QString::number(std::fabs(v) < 1e-12 ? 0.0 : v, 'g', 6);
}

QString p(const OdGePoint3d& a)
{
    return n(a.x) + QLatin1Char(',') + n(a.y) + QLatin1Char(',') + n(a.z);
}

QString p2(const OdGePoint2d& a)
{
    return n(a.x) + QLatin1Char(',') + n(a.y);
}

// The special kinds are asked before the index. A true colour is packed as red, green and blue and
// padded to six hex digits: 0x10, 0x20, 0x30 gives #102030.
QString colore(const OdCmColor& c)
{
    if (c.isByLayer())
        return QStringLiteral("layer");
    if (c.isByBlock())
        return QStringLiteral("block");
    if (c.isByColor())
        return QStringLiteral("#%1").arg(quint32(c.red()) << 16 | quint32(c.green()) << 8 | c.blue(), 6, 16,
                                         QLatin1Char('0'));
    return QString::number(c.colorIndex());
}

// What the converters read of an entity, as one line.
QString riassunto(OdDbEntity* e)
{
    // The first cast that fits decides the form, so a derived class must come before its base: an
    // attribute also counts as a text and is therefore tried earlier. A class without a branch
    // gives its name only.
    QString s = e->isA()->name();
    if (auto* l = OdDbLine::cast(e))
        s += QStringLiteral(" %1 %2").arg(p(l->startPoint()), p(l->endPoint()));
    else if (auto* a = OdDbArc::cast(e))
        s += QStringLiteral(" %1 r%2 %3..%4").arg(p(a->center()), n(a->radius()), n(a->startAngle()), n(a->endAngle()));
    else if (auto* c = OdDbCircle::cast(e))
        s += QStringLiteral(" %1 r%2").arg(p(c->center()), n(c->radius()));
    else if (auto* el = OdDbEllipse::cast(e))
        s += QStringLiteral(" %1 a%2,%3 k%4 %5..%6")
                 .arg(p(el->center()), n(el->majorAxis().x), n(el->majorAxis().y), n(el->radiusRatio()),
                      n(el->startAngle()), n(el->endAngle()));
    else if (auto* pl = OdDbPolyline::cast(e)) {
        s += QStringLiteral(" z%1%2").arg(n(pl->elevation()), pl->isClosed() ? QStringLiteral(" chiusa") : QString());
        for (int i = 0; i < pl->numVerts(); ++i) {
            double w0 = 0, w1 = 0;
            pl->getWidthsAt(i, w0, w1);
            // One vertex as point, bulge, then start and end width. A bulge is the tangent of a
            // quarter of the arc's angle, so b-1 is a clockwise half circle.
            s += QStringLiteral(" %1 b%2 w%3/%4").arg(p2(pl->getPointAt(i)), n(pl->getBulgeAt(i)), n(w0), n(w1));
        }
    } else if (auto* pb = OdDbPolylineBase::cast(e)) {
        if (auto* m = OdDbPolygonMesh::cast(e))
            s += QStringLiteral(" %1x%2").arg(m->mSize()).arg(m->nSize());
        if (auto* p2d = OdDb2dPolyline::cast(e))
            s += QStringLiteral(" tipo%1").arg(int(p2d->polyType()));
        // The heavy polylines keep their vertices as objects of their own, and these are walked in
        // file order.
        for (const OdDbObjectId& id : pb->vertexIterator()) {
            auto* v = OdDbVertex::cast(id.openObject());
            // A face record holds vertex numbers instead of a position, so it is told apart first.
            // For the others the class name without "OdDb" is cut to six letters: OdDb2dVertex
            // gives 2dVert.
            if (auto* f = OdDbFaceRecord::cast(v))
                s += QStringLiteral(" f%1/%2/%3/%4").arg(f->getVertexAt(0)).arg(f->getVertexAt(1)).arg(f->getVertexAt(2)).arg(f->getVertexAt(3));
            else
                s += QStringLiteral(" %1:%2").arg(v->isA()->name().mid(4, 6), p(v->position()));
            if (auto* v2 = OdDb2dVertex::cast(v))
                s += QStringLiteral(" b%1").arg(n(v2->bulge()));
        }
    } else if (auto* sp = OdDbSpline::cast(e)) {
        int degree = 0;
        bool rational = false, closed = false, periodic = false;
        std::vector<OdGePoint3d> ctrl;
        std::vector<double> knots, weights;
        // Fills all seven values at once. A spline given by fit points alone has no knots or
        // control points here, and its line goes straight from degree and rational flag to the f
        // entries.
        sp->getNurbsData(degree, rational, closed, periodic, ctrl, knots, weights);
        s += QStringLiteral(" g%1 r%2").arg(degree).arg(rational);
        for (double k : knots)
            s += QStringLiteral(" k") + n(k);
        for (double w : weights)
            s += QStringLiteral(" w") + n(w);
        for (const auto& c : ctrl)
            s += QStringLiteral(" c") + p(c);
        for (const auto& f : sp->fitPoints())
            s += QStringLiteral(" f") + p(f);
    } else if (auto* at = OdDbAttribute::cast(e)) {
        s += QStringLiteral(" %1=%2%3").arg(at->tag().toQString(), at->textString().toQString(),
                                           at->isInvisible() ? QStringLiteral(" invisibile") : QString());
        // A multi-line attribute has a short text and a full one; both are shown, so that mixing
        // them up is noticed.
        if (at->isMTextAttribute())
            s += QStringLiteral(" mtext:") + at->getMTextAttribute()->contents().toQString();
    } else if (auto* ad = OdDbAttributeDefinition::cast(e)) {
        s += QStringLiteral(" %1 \"%2\" %3").arg(ad->tag().toQString(), ad->prompt().toQString(), ad->textString().toQString());
    } else if (auto* t = OdDbText::cast(e)) {
        s += QStringLiteral(" %1 h%2 r%3 \"%4\" %5").arg(p(t->position()), n(t->height()), n(t->rotation()),
                                                       t->textString().toQString(), t->textStyleName().toQString());
    } else if (auto* mt = OdDbMText::cast(e)) {
        s += QStringLiteral(" %1 h%2 r%3 \"%4\"").arg(p(mt->location()), n(mt->textHeight()), n(mt->rotation()),
                                                    mt->contents().toQString());
    } else if (auto* r = OdDbBlockReference::cast(e)) {
        s += QStringLiteral(" %1 %2 s%3 r%4").arg(r->blockName().toQString(), p(r->position()), p(r->scaleFactors()),
                                                 n(r->rotation()));
        // Attributes belong to their insert and are not entities of the block, so they would be
        // missed if the insert did not list them in brackets.
        for (const OdDbObjectId& id : r->attributeIterator())
            s += QStringLiteral(" [") + riassunto(OdDbEntity::cast(id.openObject())) + QLatin1Char(']');
    } else if (auto* h = OdDbHatch::cast(e)) {
        s += QStringLiteral(" %1%2 a%3 s%4").arg(h->patternName().toQString(), h->isSolidFill() ? QStringLiteral(" pieno") : QString(),
                                                n(h->patternAngle()), n(h->patternScale()));
        // Origin and gradient are written only when present, which keeps the lines of ordinary
        // hatches free of them.
        if (h->originPoint().x != 0 || h->originPoint().y != 0)
            s += QStringLiteral(" o") + p2(h->originPoint());
        if (!h->isHatch())
            s += QStringLiteral(" gradiente");
        for (int i = 0; i < h->numLoops(); ++i) {
            const OdDbHatchLoop& loop = h->getLoopAt(i);
            // A loop is either a polyline, with one bulge for each vertex, or a list of edges. The
            // printed number is the path type as read, 2 and 1 in the rows of kinds_data.
            s += QStringLiteral(" {%1").arg(loop.type);
            for (size_t v = 0; v < loop.vertices.size(); ++v)
                s += QStringLiteral(" %1 b%2").arg(p2(loop.vertices[v]), n(loop.bulges[v]));
            for (const OdDbHatchEdge& ed : loop.edges) {
                // Edge types appear as numbers: e1 a line, e2 an arc, e4 a spline. For a spline
                // only the counts of knots and control points are shown.
                s += QStringLiteral(" e%1").arg(int(ed.type));
                if (ed.type == OdDbHatchEdge::kLine)
                    s += QStringLiteral(" %1 %2").arg(p2(ed.start), p2(ed.end));
                else if (ed.type == OdDbHatchEdge::kCirArc)
                    s += QStringLiteral(" %1 r%2 %3..%4").arg(p2(ed.center), n(ed.radius), n(ed.startAngle), n(ed.endAngle));
                else if (ed.type == OdDbHatchEdge::kSpline)
                    s += QStringLiteral(" g%1 k%2 c%3").arg(ed.degree).arg(ed.knots.size()).arg(ed.controlPoints.size());
            }
            s += QLatin1Char('}');
        }
        for (int i = 0; i < h->numPatternDefinitions(); ++i) {
            OdHatchPatternLine line;
            h->getPattern(i, line);
            // One line of the pattern: angle, base point and offset to the next line, followed by
            // its dashes, in which a negative length is a gap.
            s += QStringLiteral(" l%1 %2 %3,%4").arg(n(line.m_dLineAngle), p2(line.m_basePoint), n(line.m_patternOffset.x),
                                                   n(line.m_patternOffset.y));
            for (double d : line.m_dashes)
                s += QStringLiteral(" d") + n(d);
        }
    } else if (auto* rd = OdDbRotatedDimension::cast(e)) {
        s += QStringLiteral(" %1 %2 %3 r%4").arg(p(rd->xLine1Point()), p(rd->xLine2Point()), p(rd->dimLinePoint()),
                                                n(rd->rotation()));
    } else if (auto* ald = OdDbAlignedDimension::cast(e)) {
        s += QStringLiteral(" %1 %2 %3").arg(p(ald->xLine1Point()), p(ald->xLine2Point()), p(ald->dimLinePoint()));
    } else if (auto* so = OdDbSolid::cast(e)) {
        for (int i = 0; i < 4; ++i) {
            OdGePoint3d q;
            so->getPointAt(i, q);
            s += QLatin1Char(' ') + p(q);
        }
    } else if (auto* f = OdDbFace::cast(e)) {
        for (int i = 0; i < 4; ++i) {
            OdGePoint3d q;
            f->getVertexAt(i, q);
            // An exclamation mark after a corner says that the edge starting there is hidden.
            s += QLatin1Char(' ') + p(q) + (f->isEdgeVisibleAt(i) ? QString() : QStringLiteral("!"));
        }
    } else if (auto* pt = OdDbPoint::cast(e)) {
        s += QLatin1Char(' ') + p(pt->position());
    } else if (auto* im = OdDbRasterImage::cast(e)) {
        OdGePoint3d o;
        OdGeVector3d u, v;
        im->getOrientation(o, u, v);
        s += QStringLiteral(" %1 u%2,%3 v%4,%5").arg(p(o), n(u.x), n(u.y), n(v.x), n(v.y));
        // The file name comes from a separate definition object; when the id leads to none, the
        // line ends after the two side vectors.
        if (auto* def = OdDbRasterImageDef::cast(im->imageDefId().openObject()))
            s += QStringLiteral(" ") + def->sourceFileName().toQString();
    }
    return s;
}

// Turns literals into groups, so the rows can be written as code and value pairs. Values end at
// their first zero byte.
Gruppi g(std::initializer_list<std::pair<int, const char*>> list)
{
    Gruppi out;
    for (const auto& x : list)
        out.emplace_back(x.first, QByteArray(x.second));
    return out;
}

// Gives the entities from bottom to top as they are drawn, which can differ from the order in the
// file. The callers hold the database pointer for as long as they use these plain pointers.
std::vector<OdDbEntity*> ordine(OdDbBlockTableRecord* block)
{
    OdDbObjectIdArray ids;
    block->getSortentsTable(true)->getFullDrawOrder(ids);
    std::vector<OdDbEntity*> out;
    for (const OdDbObjectId& id : ids)
        out.push_back(OdDbEntity::cast(id.safeOpenObject()));
    return out;
}

OdDbBlockTableRecord* modello(const OdDbDatabasePtr& db)
{
    return OdDbBlockTableRecord::cast(db->getModelSpaceId().safeOpenObject());
}

// Reads a drawing from the fuzzing corpus in the source tree. A file that cannot be opened gives
// an empty array and not an error of its own.
QByteArray corpus(const char* name)
{
    QFile file(QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/fuzz/corpus/dxf/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks a layer up by its decoded name. A missing one has to come back as null, since tests use
// the result directly in QVERIFY; hence the plain open and not the throwing one.
OdDbLayerTableRecord* layer(const OdDbDatabasePtr& db, const QString& name)
{
    auto* table = OdDbSymbolTable::cast(db->getLayerTableId().safeOpenObject());
    return OdDbLayerTableRecord::cast(table->getAt(OdString(name)).openObject());
}
} // namespace

// Most tests build a small drawing as a list of groups, turn it into ASCII or binary bytes, read
// it and compare the objects. The rest use corpus files. protocolExtensions changes class
// descriptors shared by the whole program and takes its additions back out before it ends.
class TestDxfLettore : public QObject
{
    Q_OBJECT

private slots:
    void versions_data();
    void versions();
    void r12WithoutHandles();
    void kinds_data();
    void kinds();
    void polylineVerticesAndInsertAttributes();
    void nonAsciiTexts_data();
    void nonAsciiTexts();
    void protocolExtensions();
    void badInput_data();
    void badInput();
    void aciPalette();
    void hostServices();
    void strayEndsecInTheHeader();
    void whatFollowsTheEndIsIgnored_data();
    void whatFollowsTheEndIsIgnored();
    void fitPointSplineIsTheCubicThroughThem();
};

void TestDxfLettore::versions_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("fileType");
    QTest::addColumn<bool>("sorted");
    struct V
    {
        const char* acadver;
        OdDb::DwgVersion version;
    };
    for (const V& v : {V{"AC1009", OdDb::vAC09}, V{"AC1012", OdDb::vAC12}, V{"AC1014", OdDb::vAC14},
                       V{"AC1015", OdDb::vAC15}, V{"AC1018", OdDb::vAC18}, V{"AC1021", OdDb::vAC21},
                       V{"AC1024", OdDb::vAC24}, V{"AC1027", OdDb::vAC27}, V{"AC1032", OdDb::vAC32}}) {
        // The same sample drawing is written for each version, so that one set of checks in
        // versions() fits them all.
        const Gruppi groups = DxfCampioni::disegno(v.acadver);
        // The version names are equally long, so comparing them as bytes orders them by age:
        // AC1014 sorts before AC1015 and AC1018 after it.
        const bool sorted = QByteArray(v.acadver) >= "AC1015";
        QTest::newRow(v.acadver) << DxfCampioni::ascii(groups) << int(v.version) << int(OdDb::kDxf) << sorted;
    }
    // Binary R12 has group codes of one byte and later versions of two, hence the flag that is
    // true for this row only.
    QTest::newRow("binary R12") << DxfCampioni::binario(DxfCampioni::disegno("AC1009"), true) << int(OdDb::vAC09)
                                << int(OdDb::kDxb) << false;
    QTest::newRow("binary 2000") << DxfCampioni::binario(DxfCampioni::disegno("AC1015"), false) << int(OdDb::vAC15)
                                 << int(OdDb::kDxb) << true;
    QTest::newRow("binary 2018") << DxfCampioni::binario(DxfCampioni::disegno("AC1032"), false) << int(OdDb::vAC32)
                                 << int(OdDb::kDxb) << true;
}

void TestDxfLettore::versions()
{
    QFETCH(QByteArray, data);
    QFETCH(int, version);
    QFETCH(int, fileType);
    QFETCH(bool, sorted);
    const OdDbDatabasePtr db = leggi(data);
    QCOMPARE(int(db->originalFileVersion()), version);
    QCOMPARE(int(db->originalFileType()), fileType);
    // The expected name is cut out of the input itself. This works for the binary rows too, where
    // texts are stored as plain characters.
    QCOMPARE(OdDb::DwgVersionToStr(db->originalFileVersion()).toQString(),
             QString::fromLatin1(data.mid(data.indexOf("AC10"), 6)));

    // Layers: the table's, in file order, then the one an entity named.
    auto* layers = OdDbSymbolTable::cast(db->getLayerTableId().safeOpenObject());
    QStringList names;
    for (const OdDbObjectId& id : layers->records())
        names << OdDbLayerTableRecord::cast(id.safeOpenObject())->getName().toQString();
    // "Nuovo" has no table record: an entity names it, and the reader makes it after the others
    // with colour 7, switched on and with the Continuous line type.
    QCOMPARE(names, (QStringList{"0", "Muri", "Spento", QStringLiteral("Città"), "Nuovo"}));
    QCOMPARE(layer(db, "Muri")->color().colorIndex(), qint16(1));
    QCOMPARE(layer(db, "Muri")->isOff(), false);
    // DXF marks a layer as off by a negative colour number. The reader must split the two, so the
    // colour is 5 and not -5.
    QCOMPARE(layer(db, "Spento")->isOff(), true);
    QCOMPARE(layer(db, "Spento")->color().colorIndex(), qint16(5));
    QCOMPARE(layer(db, "Nuovo")->color().colorIndex(), qint16(7));
    QCOMPARE(layer(db, "Nuovo")->isOff(), false);
    auto* continuous = OdDbLinetypeTableRecord::cast(layer(db, "Nuovo")->linetypeObjectId().safeOpenObject());
    QCOMPARE(continuous->getName().toQString(), QStringLiteral("Continuous"));
    auto* dashed = OdDbLinetypeTableRecord::cast(
        OdDbSymbolTable::cast(db->getLinetypeTableId().safeOpenObject())->getAt(OdString("Tratteggio")).safeOpenObject());
    QCOMPARE(dashed->numDashes(), 2);
    // The second element is a gap, kept as a negative length.
    QCOMPARE(dashed->dashLengthAt(1), -0.5);
    // R12 has no line weights, so the layer falls back to the default there. Weights are in
    // hundredths of a millimetre, 50 being 0.50 mm.
    const bool weights = version > OdDb::vAC09;
    QCOMPARE(int(layer(db, "Muri")->lineWeight()), weights ? 50 : int(OdDb::kLnWtByLwDefault));

    // Layouts in tab order, each on its block.
    auto* dict = OdDbDictionary::cast(db->getLayoutDictionaryId().safeOpenObject());
    // Keyed by tab number, the map puts the layouts in tab order however the dictionary lists
    // them.
    QMap<int, QString> byTab;
    for (const auto& entry : dict->entries()) {
        auto* layout = OdDbLayout::cast(entry.second.safeOpenObject());
        byTab.insert(layout->getTabOrder(), layout->getLayoutName().toQString());
        auto* block = OdDbBlockTableRecord::cast(layout->getBlockTableRecordId().safeOpenObject());
        // Tab 0 is the model; every other layout must stand on a block that answers to the paper
        // space name.
        QCOMPARE(block->getName().toQString(),
                 layout->getTabOrder() == 0 ? QStringLiteral("*Model_Space") : QStringLiteral("*Paper_Space"));
    }
    const QStringList expected = version > OdDb::vAC09 ? QStringList{"Model", "Layout1", "Tavola"}
                                                       : QStringList{"Model", "Layout1"};
    QCOMPARE(byTab.values(), expected);
    QVERIFY(modello(db)->isLayout());

    // Draw order and the common properties: colour, weight, layer.
    QStringList shown;
    for (OdDbEntity* e : ordine(modello(db))) {
        QString line = e->isA()->name() + QLatin1Char(' ') + e->layer().toQString() + QLatin1Char(' ')
                       + colore(e->color()) + QLatin1Char(' ') + QString::number(int(e->lineWeight()));
        // An entity reaches its layer by name and by id, and both ways must lead to the same
        // record.
        QCOMPARE(OdDbLayerTableRecord::cast(e->layerId().safeOpenObject())->getName(), e->layer());
        shown << line;
    }
    // The R12 drawing gives the text the plain colour 5, the later ones a true colour. In both the
    // weight -1 means "as the layer".
    const QString text = QStringLiteral("OdDbText Città ") + (weights ? "#102030" : "5") + " -1";
    QStringList order{"OdDbLine Muri layer -1", QStringLiteral("OdDbCircle Spento 3 ") + (weights ? "35" : "-1"),
                      "OdDbArc Nuovo block -1", text, "OdDbBlockReference 0 layer -1"};
    // The drawings from AC1015 on carry a draw order that puts the line on top: it moves from the
    // first place to the last, and the insert moves from 4 to 3.
    if (sorted)
        order.move(0, 4);
    QCOMPARE(shown, order);

    auto* insert = OdDbBlockReference::cast(ordine(modello(db)).at(sorted ? 3 : 4));
    auto* porta = OdDbBlockTableRecord::cast(insert->blockTableRecord().safeOpenObject());
    QCOMPARE(porta->getName().toQString(), QStringLiteral("Porta"));
    QCOMPARE(porta->isLayout(), false);
    QCOMPARE(riassunto(OdDbEntity::cast(porta->entities().at(0).safeOpenObject())),
             QStringLiteral("OdDbLine 0,0,0 90,0,0"));
    // The colour "by block" has to stay as such inside the block, since it is settled only where
    // the block is inserted.
    QCOMPARE(OdDbEntity::cast(porta->entities().at(0).safeOpenObject())->color().isByBlock(), true);
}

void TestDxfLettore::r12WithoutHandles()
{
    const OdDbDatabasePtr db = leggi(DxfCampioni::ascii(DxfCampioni::disegno("AC1009")));
    QVERIFY(!db->getModelSpaceId().isNull());
    QVERIFY(!db->getPaperSpaceId().isNull());
    QVERIFY(!db->getLayoutDictionaryId().isNull());
    // Every object has its own handle, and the handle finds it.
    QSet<quint64> handles;
    // Checks one handle: not zero, not seen before, and leading back to the same id. A failed
    // check leaves only the lambda, but the test is still marked as failed.
    const auto visita = [&](const OdDbObjectId& id) {
        const quint64 h = id.getHandle().value();
        QVERIFY(h != 0);
        QVERIFY2(!handles.contains(h), qPrintable(id.getHandle().ascii().toQString()));
        handles.insert(h);
        QCOMPARE(db->getOdDbObjectId(id.getHandle()), id);
    };
    // One set serves the tables, their records and the model's entities, so a number given out
    // twice across these groups is caught as well.
    for (OdDbObjectId tableId : {db->getLayerTableId(), db->getLinetypeTableId(), db->getBlockTableId()}) {
        visita(tableId);
        for (const OdDbObjectId& id : OdDbSymbolTable::cast(tableId.safeOpenObject())->records())
            visita(id);
    }
    const std::vector<OdDbEntity*> entities = ordine(modello(db));
    QCOMPARE(int(entities.size()), 5);
    for (OdDbEntity* e : entities)
        visita(e->objectId());
    // Handles are written as hexadecimal text in capitals, without leading zeros.
    QCOMPARE(OdDbHandle(0x2A).ascii().toQString(), QStringLiteral("2A"));
}

// Each row holds the groups of one entity and the line riassunto must give for it. The groups are
// put behind a common set in kinds(), so rows list only what belongs to the kind.
void TestDxfLettore::kinds_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<Gruppi>("groups");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LINE") << QByteArray("LINE") << g({{10, "1"}, {20, "2"}, {30, "3"}, {11, "4"}, {21, "5"}, {31, "6"}})
                          << "OdDbLine 1,2,3 4,5,6";
    // Angles are degrees in the file and radians in the object: 180 gives 3.14159 and 90 gives
    // 1.5708. The end is not raised by a full turn although it is smaller than the start.
    QTest::newRow("ARC") << QByteArray("ARC") << g({{10, "1"}, {20, "1"}, {40, "2"}, {50, "180"}, {51, "90"}})
                         << "OdDbArc 1,1,0 r2 3.14159..1.5708";
    QTest::newRow("CIRCLE") << QByteArray("CIRCLE") << g({{10, "5"}, {20, "-5"}, {40, "0.5"}}) << "OdDbCircle 5,-5,0 r0.5";
    // Unlike an arc's, an ellipse's limits are radians already, so 3.14 passes through unchanged.
    QTest::newRow("ELLIPSE") << QByteArray("ELLIPSE")
                             << g({{10, "0"}, {20, "0"}, {11, "3"}, {21, "0"}, {40, "0.5"}, {41, "0"}, {42, "3.14"}})
                             << "OdDbEllipse 0,0,0 a3,0 k0.5 0..3.14";
    // Each code 10 opens a new vertex, and the widths and bulge after it belong to that vertex:
    // 1/2 goes to the first and -1 to the second, with zeros where nothing is given.
    QTest::newRow("LWPOLYLINE") << QByteArray("LWPOLYLINE")
                                << g({{90, "3"}, {70, "1"}, {38, "2.5"}, {10, "0"}, {20, "0"}, {40, "1"}, {41, "2"},
                                      {10, "1"}, {20, "0"}, {42, "-1"}, {10, "1"}, {20, "1"}})
                                << "OdDbPolyline z2.5 chiusa 0,0 b0 w1/2 1,0 b-1 w0/0 1,1 b0 w0/0";
    // Flag 4 makes the spline rational. Degree 2 with three control points needs 3 + 2 + 1 = 6
    // knots, as listed.
    QTest::newRow("SPLINE") << QByteArray("SPLINE")
                            << g({{70, "4"}, {71, "2"}, {72, "6"}, {73, "3"}, {74, "0"}, {40, "0"}, {40, "0"}, {40, "0"},
                                  {40, "1"}, {40, "1"}, {40, "1"}, {41, "1"}, {41, "0.5"}, {41, "1"}, {10, "0"}, {20, "0"},
                                  {30, "0"}, {10, "1"}, {20, "1"}, {30, "0"}, {10, "2"}, {20, "0"}, {30, "0"}})
                            << "OdDbSpline g2 r1 k0 k0 k0 k1 k1 k1 w1 w0.5 w1 c0,0,0 c1,1,0 c2,0,0";
    // Only fit points are given, so no knots or control points are expected. The coordinates
    // arrive as separate codes 11, 21 and 31 for each point.
    QTest::newRow("SPLINE fit") << QByteArray("SPLINE")
                                << g({{70, "8"}, {71, "3"}, {74, "2"}, {11, "0"}, {21, "0"}, {31, "0"}, {11, "5"}, {21, "5"}, {31, "1"}})
                                << "OdDbSpline g3 r0 f0,0,0 f5,5,1";
    QTest::newRow("TEXT") << QByteArray("TEXT")
                          << g({{10, "1"}, {20, "2"}, {40, "3.5"}, {1, "Piano terra"}, {50, "90"}, {7, "Romano"}})
                          << "OdDbText 1,2,0 h3.5 r1.5708 \"Piano terra\" Romano";
    // Long text comes in pieces: code 3 first, the remainder in code 1, joined in that order with
    // the formatting left in. The rotation comes from the direction (0, 1), which is 90 degrees.
    QTest::newRow("MTEXT") << QByteArray("MTEXT")
                           << g({{10, "1"}, {20, "2"}, {40, "2"}, {3, "{\\fArial|b1;Prima "}, {1, "riga\\Pseconda}"},
                                 {11, "0"}, {21, "1"}})
                           << "OdDbMText 1,2,0 h2 r1.5708 \"{\\fArial|b1;Prima riga\\Pseconda}\"";
    // Code 1 is the default text, 3 the prompt and 2 the tag; the values stand on both sides of
    // the subclass marker.
    QTest::newRow("ATTDEF") << QByteArray("ATTDEF")
                            << g({{10, "0"}, {20, "0"}, {40, "1"}, {1, "A1"}, {100, "AcDbAttributeDefinition"},
                                  {3, "Numero stanza"}, {2, "STANZA"}, {70, "1"}})
                            << "OdDbAttributeDefinition STANZA \"Numero stanza\" A1";
    // The same codes mean different things by position. The first 10 and 20 are the elevation
    // point, the three pairs after 93 are vertices, and the pair after 98 is a seed point that
    // must not turn into a fourth vertex.
    QTest::newRow("HATCH polyline") << QByteArray("HATCH")
                                    << g({{10, "0"}, {20, "0"}, {30, "0"}, {2, "SOLID"}, {70, "1"}, {71, "0"}, {91, "1"},
                                          {92, "2"}, {72, "1"}, {73, "1"}, {93, "3"}, {10, "0"}, {20, "0"}, {42, "0"},
                                          {10, "4"}, {20, "0"}, {42, "0.5"}, {10, "4"}, {20, "3"}, {42, "0"}, {97, "0"},
                                          {75, "0"}, {76, "1"}, {98, "1"}, {10, "1"}, {20, "1"}})
                                    << "OdDbHatch SOLID pieno a0 s1 {2 0,0 b0 4,0 b0.5 4,3 b0}";
    // Here 93 counts edges and 72 names the type of each. The spline edge announces 8 knots and 4
    // control points, which fits degree 3, since 4 + 3 + 1 = 8. The object named by 330 is passed
    // over, and the pattern's 45 degrees read 0.785398.
    QTest::newRow("HATCH edges") << QByteArray("HATCH")
                                 << g({{2, "ANSI31"}, {70, "0"}, {71, "1"}, {91, "1"}, {92, "1"}, {93, "3"}, {72, "1"},
                                       {10, "0"}, {20, "0"}, {11, "4"}, {21, "0"}, {72, "2"}, {10, "4"}, {20, "2"},
                                       {40, "2"}, {50, "270"}, {51, "90"}, {73, "1"}, {72, "4"}, {94, "3"}, {73, "0"},
                                       {74, "0"}, {95, "8"}, {96, "4"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "0"},
                                       {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "4"}, {20, "4"}, {10, "2"},
                                       {20, "5"}, {10, "1"}, {20, "3"}, {10, "0"}, {20, "0"}, {97, "1"}, {330, "2F"},
                                       {75, "1"}, {76, "1"}, {52, "45"}, {41, "2"}, {77, "0"}, {78, "1"}, {53, "45"},
                                       {43, "0"}, {44, "0"}, {45, "-2"}, {46, "2"}, {79, "2"}, {49, "1"}, {49, "-0.5"},
                                       {98, "0"}})
                                 << "OdDbHatch ANSI31 a0.785398 s2 {1 e1 0,0 4,0 e2 4,2 r2 4.71239..1.5708 e4 g3 k8 c4}"
                                    " l0.785398 0,0 -2,2 d1 d-0.5";
    // The pattern's origin is the extended data of "ACAD", of no other
    // application; a gradient is no pattern hatch.
    QTest::newRow("HATCH origin") << QByteArray("HATCH")
                                  << g({{2, "ANSI31"}, {70, "0"}, {91, "0"}, {75, "0"}, {76, "1"}, {52, "0"}, {41, "1"},
                                        {78, "0"}, {98, "0"}, {1001, "ALTRO"}, {1010, "7"}, {1020, "7"}, {1030, "0"},
                                        {1001, "ACAD"}, {1010, "2"}, {1020, "3"}, {1030, "0"}})
                                  << "OdDbHatch ANSI31 a0 s1 o2,3";
    // The same point data under another application's name leaves the origin at zero, so no o
    // entry appears.
    QTest::newRow("HATCH other data") << QByteArray("HATCH")
                                      << g({{2, "ANSI31"}, {70, "0"}, {91, "0"}, {98, "0"}, {1001, "ALTRO"},
                                            {1010, "7"}, {1020, "7"}, {1030, "0"}})
                                      << "OdDbHatch ANSI31 a0 s1";
    // Code 450 set to 1 makes it a gradient, even though name and fill flag are those of a solid
    // hatch.
    QTest::newRow("HATCH gradient") << QByteArray("HATCH")
                                    << g({{2, "SOLID"}, {70, "1"}, {91, "0"}, {98, "0"}, {450, "1"}, {451, "0"},
                                          {452, "0"}, {453, "2"}, {470, "LINEAR"}})
                                    << "OdDbHatch SOLID pieno a0 s1 gradiente";
    // The low bits of code 70 pick the class and 32 is an extra flag: 32 is type 0, rotated; 33 is
    // type 1, aligned; 36 is type 4, radius. The text point in 11 and 21 is not part of the line.
    QTest::newRow("DIMENSION rotated") << QByteArray("DIMENSION")
                                       << g({{2, "*D1"}, {10, "0"}, {20, "5"}, {11, "2"}, {21, "5"}, {70, "32"},
                                             {100, "AcDbAlignedDimension"}, {13, "0"}, {23, "0"}, {14, "4"}, {24, "0"},
                                             {50, "30"}, {100, "AcDbRotatedDimension"}})
                                       << "OdDbRotatedDimension 0,0,0 4,0,0 0,5,0 r0.523599";
    QTest::newRow("DIMENSION aligned") << QByteArray("DIMENSION")
                                       << g({{2, "*D2"}, {10, "1"}, {20, "5"}, {70, "33"}, {13, "0"}, {23, "0"},
                                             {14, "4"}, {24, "3"}})
                                       << "OdDbAlignedDimension 0,0,0 4,3,0 1,5,0";
    QTest::newRow("DIMENSION radius") << QByteArray("DIMENSION") << g({{70, "36"}}) << "OdDbRadialDimension";
    // The corners stay in file order. A DXF solid crosses over between the second and the third,
    // so listing them as an outline would draw a bow tie.
    QTest::newRow("SOLID") << QByteArray("SOLID")
                           << g({{10, "0"}, {20, "0"}, {11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "1"}, {23, "1"}})
                           << "OdDbSolid 0,0,0 1,0,0 0,1,0 1,1,0";
    // Flag 2 is the bit of the second edge, so the mark follows the second corner.
    QTest::newRow("3DFACE") << QByteArray("3DFACE")
                            << g({{10, "0"}, {20, "0"}, {30, "1"}, {11, "1"}, {21, "0"}, {31, "1"}, {12, "1"}, {22, "1"},
                                  {32, "1"}, {13, "1"}, {23, "1"}, {33, "1"}, {70, "2"}})
                            << "OdDbFace 0,0,1 1,0,1! 1,1,1 1,1,1";
    QTest::newRow("POINT") << QByteArray("POINT") << g({{10, "7"}, {20, "8"}, {30, "9"}}) << "OdDbPoint 7,8,9";
    // The file gives the size of one pixel and the count of pixels; the object gives whole sides.
    // 0.01 times 200 is 2, and 0.02 times 100 is 2.
    QTest::newRow("IMAGE") << QByteArray("IMAGE")
                           << g({{10, "1"}, {20, "1"}, {11, "0.01"}, {21, "0"}, {12, "0"}, {22, "0.02"}, {13, "200"},
                                 {23, "100"}, {340, "2E"}})
                           << "OdDbRasterImage 1,1,0 u2,0 v0,2";
    // For these kinds only the class is checked. The expected name comes from the class registry
    // and is cut at the first space, and a text without a space makes kinds() compare the name
    // alone.
    for (const char* kind : {"3DSOLID", "REGION", "BODY", "LEADER", "MLINE", "RAY", "XLINE", "TRACE", "SHAPE",
                             "TOLERANCE", "VIEWPORT", "WIPEOUT", "OLE2FRAME", "ACAD_TABLE", "MESH", "ARC_DIMENSION",
                             "ACAD_PROXY_ENTITY"}) {
        QTest::newRow(kind) << QByteArray(kind) << g({{100, "AcDbEntity"}, {70, "1"}, {1, "x"}})
                            << OdRxClass::byDxfName(QLatin1String(kind))->name().section(QLatin1Char(' '), 0, 0);
    }
    // A kind the registry does not know is kept as a plain entity with its common properties, not
    // dropped and not an error.
    QTest::newRow("unknown") << QByteArray("QUALCOSA") << g({{10, "1"}}) << "OdDbEntity";
}

void TestDxfLettore::kinds()
{
    QFETCH(QByteArray, kind);
    QFETCH(Gruppi, groups);
    QFETCH(QString, expected);
    // Colour, weight, visibility, line type, scale and normal go in front of every row's own
    // groups. The normal points down, yet the expected coordinates are those of the file: the
    // reader does not turn them into world coordinates.
    Gruppi common{{62, "3"}, {370, "18"}, {60, "1"}, {6, "Tratteggio"}, {48, "2"}, {210, "0"}, {220, "0"}, {230, "-1"}};
    Gruppi all = common;
    all.insert(all.end(), groups.begin(), groups.end());
    Gruppi file = DxfCampioni::conEntita(kind, all);
    const OdDbDatabasePtr db = leggi(DxfCampioni::ascii(file));
    const std::vector<OdDbEntity*> entities = ordine(modello(db));
    QCOMPARE(int(entities.size()), 1);
    OdDbEntity* e = entities.front();
    // Rows of the kinds read with their common values name the class only.
    QCOMPARE(expected.contains(QLatin1Char(' ')) ? riassunto(e) : e->isA()->name(), expected);
    // The common properties, whatever the kind.
    QCOMPARE(e->getDbHandle().ascii().toQString(), QStringLiteral("1A"));
    QCOMPARE(e->layer().toQString(), QStringLiteral("Prova"));
    QCOMPARE(e->colorIndex(), qint16(3));
    QCOMPARE(int(e->lineWeight()), 18);
    QCOMPARE(e->visibility(), OdDb::kInvisible);
    QCOMPARE(e->linetype().toQString(), QStringLiteral("Tratteggio"));
    QCOMPARE(e->linetypeScale(), 2.0);
    QCOMPARE(e->normal(), OdGeVector3d(0, 0, -1));
    QCOMPARE(e->blockId(), db->getModelSpaceId());
    QVERIFY(layer(db, "Prova"));
}

void TestDxfLettore::polylineVerticesAndInsertAttributes()
{
    struct Caso
    {
        const char* flags;
        const char* expected;
    };
    const Gruppi vertex2{{0, "VERTEX"}, {8, "0"}, {10, "1"}, {20, "2"}, {30, "0"}, {42, "1"}, {70, "0"}};
    // Code 70 decides the class: 0 and 4 stay two-dimensional, 8 is three-dimensional and 16 a
    // mesh of 2 by 1, from codes 71 and 72. The vertices are the same each time, but only the
    // two-dimensional ones show their bulge.
    for (const Caso& c : {Caso{"0", "OdDb2dPolyline tipo0 2dVert:1,2,0 b1 2dVert:1,2,0 b1"},
                          Caso{"4", "OdDb2dPolyline tipo3 2dVert:1,2,0 b1 2dVert:1,2,0 b1"},
                          Caso{"8", "OdDb3dPolyline 3dPoly:1,2,0 3dPoly:1,2,0"},
                          Caso{"16", "OdDbPolygonMesh 2x1 Polygo:1,2,0 Polygo:1,2,0"}}) {
        Gruppi groups{{66, "1"}, {70, c.flags}, {71, "2"}, {72, "1"}};
        groups.insert(groups.end(), vertex2.begin(), vertex2.end());
        groups.insert(groups.end(), vertex2.begin(), vertex2.end());
        // SEQEND ends the vertex list. The point behind it must come out as an entity of its own,
        // which makes two entities and not one or four.
        groups.emplace_back(0, "SEQEND");
        groups.emplace_back(0, "POINT");
        const OdDbDatabasePtr db = leggi(DxfCampioni::ascii(DxfCampioni::conEntita("POLYLINE", groups)));
        const std::vector<OdDbEntity*> entities = ordine(modello(db));
        QCOMPARE(int(entities.size()), 2);
        QCOMPARE(riassunto(entities.front()), QString::fromLatin1(c.expected));
        QCOMPARE(entities.back()->isA(), OdDbPoint::desc());
        auto* pl = OdDbPolylineBase::cast(entities.front());
        // The polyline owns its vertices, not the block it lies in.
        QCOMPARE(pl->vertexIterator().front().safeOpenObject()->ownerId(), pl->objectId());
    }
    // A polyface: vertices, then faces by vertex numbers.
    Gruppi face{{66, "1"}, {70, "64"}, {71, "3"}, {72, "1"}};
    // Flag 192 is 128 + 64, a corner of a polyface. The record with 128 alone, further down, is a
    // face.
    for (const char* x : {"0", "1", "0"})
        face.insert(face.end(), {{0, "VERTEX"}, {10, x}, {20, "0"}, {30, "0"}, {70, "192"}});
    // The face names corners 1, 2 and 3. The minus on 2 hides that edge and is kept, and the
    // fourth number, not given, reads as 0.
    face.insert(face.end(), {{0, "VERTEX"}, {10, "0"}, {20, "0"}, {30, "0"}, {70, "128"}, {71, "1"}, {72, "-2"}, {73, "3"}});
    face.emplace_back(0, "SEQEND");
    const OdDbDatabasePtr pf = leggi(DxfCampioni::ascii(DxfCampioni::conEntita("POLYLINE", face)));
    QCOMPARE(riassunto(ordine(modello(pf)).front()),
             QStringLiteral("OdDbPolyFaceMesh PolyFa:0,0,0 PolyFa:1,0,0 PolyFa:0,0,0 f1/-2/3/0"));

    // An insert with its attributes, one holding a multi-line text.
    const Gruppi insert{{66, "1"}, {2, "Porta"}, {10, "5"}, {20, "6"}, {41, "2"}, {42, "2"}, {43, "1"}, {50, "90"},
                        {0, "ATTRIB"}, {5, "30"}, {8, "0"}, {10, "0"}, {20, "0"}, {40, "1"}, {1, "P1"}, {2, "NUMERO"},
                        {70, "0"}, {0, "ATTRIB"}, {5, "31"}, {8, "0"}, {1, "x"}, {2, "NOTA"}, {70, "1"},
                        {101, "Embedded Object"}, {10, "0"}, {20, "0"}, {1, "due\\Prighe"}, {0, "SEQEND"}, {5, "32"}};
    // The second attribute has an embedded text after code 101. Its codes 10, 20 and 1 belong to
    // that text, so the attribute's own "x" must not be overwritten by the two lines.
    const OdDbDatabasePtr db = leggi(DxfCampioni::ascii(DxfCampioni::conEntita("INSERT", insert)));
    const std::vector<OdDbEntity*> entities = ordine(modello(db));
    QCOMPARE(int(entities.size()), 1);
    QCOMPARE(riassunto(entities.front()),
             QStringLiteral("OdDbBlockReference Porta 5,6,0 s2,2,1 r1.5708 [OdDbAttribute NUMERO=P1]"
                            " [OdDbAttribute NOTA=x invisibile mtext:due\\Prighe]"));
}

void TestDxfLettore::nonAsciiTexts_data()
{
    QTest::addColumn<QByteArray>("data");
    // Builds a drawing with one layer and one text that share the name, so the table and the
    // entity both have to decode it. An empty code page leaves the variable out of the header.
    const auto file = [](const QByteArray& acadver, const QByteArray& codepage, const QByteArray& name,
                         const QByteArray& diameter) {
        Gruppi g{{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, acadver}};
        if (!codepage.isEmpty())
            g.insert(g.end(), {{9, "$DWGCODEPAGE"}, {3, codepage}});
        g.insert(g.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {5, "2"},
                           {0, "LAYER"}, {5, "10"}, {2, name}, {62, "2"}, {0, "ENDTAB"}, {0, "ENDSEC"},
                           {0, "SECTION"}, {2, "ENTITIES"}, {0, "TEXT"}, {5, "11"}, {8, name}, {1, name + " " + diameter},
                           {0, "ENDSEC"}, {0, "EOF"}});
        return DxfCampioni::ascii(g);
    };
    // In code page 1252 the byte E0 is à and D8 is Ø. The next row expects the same reading when
    // no code page is named.
    QTest::newRow("ANSI_1252 R2000") << file("AC1015", "ANSI_1252", "Citt\xe0", "\xd8");
    QTest::newRow("R2000 without code page") << file("AC1015", "", "Citt\xe0", "\xd8");
    // Since AC1021 a DXF file is UTF-8, so here each of the two letters takes two bytes.
    QTest::newRow("UTF-8 R2018") << file("AC1032", "", "Citt\xc3\xa0", "\xc3\x98");
    QTest::newRow("\\U+ in R2000") << file("AC1015", "ANSI_1252", "Citt\\U+00E0", "\\U+00D8");
    QTest::newRow("\\U+ in R2018") << file("AC1032", "", "Citt\\U+00e0", "\\U+00D8");
    // Code page 1251 has neither letter, its E0 being a Cyrillic one, so only the escapes can
    // carry them.
    QTest::newRow("ANSI_1251 with \\U+") << file("AC1018", "ANSI_1251", "Citt\\U+00E0", "\\U+00D8");
}

void TestDxfLettore::nonAsciiTexts()
{
    QFETCH(QByteArray, data);
    const OdDbDatabasePtr db = leggi(data);
    QVERIFY(layer(db, QStringLiteral("Città")));
    QCOMPARE(layer(db, QStringLiteral("Città"))->color().colorIndex(), qint16(2));
    auto* text = OdDbText::cast(ordine(modello(db)).front());
    QCOMPARE(text->textString().toQString(), QStringLiteral("Città Ø"));
    QCOMPARE(text->layer().toQString(), QStringLiteral("Città"));
    // Length counts characters: seven here, although the same text takes nine bytes in UTF-8.
    QCOMPARE(text->textString().getLength(), 7);
}

namespace {
// An empty object to hang on a class; only its address is compared.
class Convertitore : public OdRxObject
{
};
} // namespace

void TestDxfLettore::protocolExtensions()
{
    OdRxClass* dumper = OdRxClass::define(QStringLiteral("OdDbEntity_Dumper"), OdRxObject::desc());
    Convertitore perTesto, perEntita;
    // An extension hung on a class serves the classes derived from it, and the nearest one up the
    // chain wins. An attribute is a text, so it finds perTesto, while a line only finds the one on
    // the entity class.
    OdDbText::desc()->addX(dumper, &perTesto);
    OdDbEntity::desc()->addX(dumper, &perEntita);
    // Gives an insert with one attribute, an unknown kind and a line. The groups after SEQEND
    // start new entities, which makes three in the model.
    const Gruppi insert{{66, "1"}, {2, "X"}, {0, "ATTRIB"}, {1, "v"}, {2, "T"}, {0, "SEQEND"}, {0, "QUALCOSA"},
                        {8, "0"}, {0, "LINE"}};
    const OdDbDatabasePtr db = leggi(DxfCampioni::ascii(DxfCampioni::conEntita("INSERT", insert)));
    const std::vector<OdDbEntity*> entities = ordine(modello(db));
    QCOMPARE(int(entities.size()), 3);
    OdDbObject* attribute = OdDbBlockReference::cast(entities[0])->attributeIterator().front().safeOpenObject();
    QCOMPARE(attribute->queryX(dumper), &perTesto);
    QCOMPARE(entities[1]->isA(), OdDbEntity::desc());
    QCOMPARE(entities[1]->queryX(dumper), &perEntita);
    QCOMPARE(entities[2]->queryX(dumper), &perEntita);
    QCOMPARE(entities[0]->queryX(dumper), &perEntita);
    // The DWG type map names the same classes.
    QCOMPARE(oddbDwgClassMapDesc(2), OdDbAttribute::desc());
    QVERIFY(oddbDwgClassMapDesc(21)->isDerivedFrom(OdDbDimension::desc()));
    QCOMPARE(oddbDwgClassMapDesc(19), OdDbLine::desc());

    // Removal hands back the object that was hung there. The attribute then falls back to the
    // entity's extension and, once that is gone too, finds none. Both objects are locals, so they
    // have to be off the shared classes before the test returns.
    QCOMPARE(OdDbText::desc()->delX(dumper), &perTesto);
    QCOMPARE(attribute->queryX(dumper), &perEntita);
    QCOMPARE(OdDbEntity::desc()->delX(dumper), &perEntita);
    QCOMPARE(attribute->queryX(dumper), static_cast<OdRxObject*>(nullptr));
    QCOMPARE(entities[1]->queryX(dumper), static_cast<OdRxObject*>(nullptr));
    // The kit's class error on a wrong typed cast.
    QVERIFY_EXCEPTION_THROWN(OdDbLine::safeCast(attribute), OdError);
}

// Each row is a drawing that must be refused, with a part of the message expected. Line numbers in
// the messages count from 1, and a group takes two lines: its code and its value.
void TestDxfLettore::badInput_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("description");
    const QByteArray good = DxfCampioni::ascii(DxfCampioni::disegno("AC1015"));
    QTest::newRow("truncated") << good.left(good.size() / 2) << "il file è troncato";
    QTest::newRow("truncated after a code") << QByteArray("  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n 10\n") << "Riga 7: il file è troncato prima del valore del codice 10";
    QTest::newRow("empty") << QByteArray() << "Riga 0: il file è troncato, manca la fine (EOF)";
    QTest::newRow("bad group code") << QByteArray("  0\nSECTION\n  2\nENTITIES\nabc\nLINE\n") << "Riga 5: codice di gruppo non valido \"abc\"";
    QTest::newRow("unknown group code") << QByteArray("  0\nSECTION\n  2\nENTITIES\n 2000\nx\n") << "Riga 5: codice di gruppo non valido \"2000\"";
    // The count is checked against what is left of the file: one vertex follows where 100000 are
    // promised.
    QTest::newRow("count past the end")
        << DxfCampioni::ascii(DxfCampioni::conEntita("LWPOLYLINE", g({{90, "100000"}, {10, "0"}, {20, "0"}})))
        << "il numero 100000 del codice 90 va oltre";
    QTest::newRow("hatch loops past the end")
        << DxfCampioni::ascii(DxfCampioni::conEntita("HATCH", g({{91, "5000000"}, {92, "2"}}))) << "va oltre";
    // A polyline path goes on with code 73 after 72. Here the entity ends first, and the message
    // names the code that was awaited.
    QTest::newRow("hatch path cut") << DxfCampioni::ascii(DxfCampioni::conEntita("HATCH", g({{91, "1"}, {92, "2"}, {72, "0"}})))
                                    << "il tratteggio finisce prima del codice 73";
    QTest::newRow("NaN coordinate") << DxfCampioni::ascii(DxfCampioni::conEntita("LINE", g({{10, "nan"}, {20, "0"}})))
                                    << "Riga 22: numero non finito per il codice 10";
    // 1e999 is too large for a double and turns into infinity, so it is refused like the NaN
    // above.
    QTest::newRow("infinite coordinate") << DxfCampioni::ascii(DxfCampioni::conEntita("LINE", g({{10, "1e999"}})))
                                         << "Riga 22: numero non finito";
    // A decimal comma is refused as a whole; reading just the 12 in front of it would move the
    // point without notice.
    QTest::newRow("letters for a number") << DxfCampioni::ascii(DxfCampioni::conEntita("LINE", g({{20, "12,5"}})))
                                          << "Riga 22: valore non valido \"12,5\" per il codice 20";
    QTest::newRow("unknown version") << DxfCampioni::ascii(Gruppi{{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1099"}})
                                     << "Riga 8: versione del disegno \"AC1099\" non letta";
    QTest::newRow("no section") << QByteArray("  0\nLINE\n  0\nEOF\n") << "Riga 2: attesa una sezione";
    QTest::newRow("block without end") << QByteArray("  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nB\n  0\nENDSEC\n  0\nEOF\n")
                                       << "non finisce con ENDBLK";
    const QByteArray binary = DxfCampioni::binario(DxfCampioni::disegno("AC1015"), false);
    QTest::newRow("binary truncated") << binary.left(binary.size() - 30) << "il file è troncato";
    QByteArray nanBinary = DxfCampioni::binario(DxfCampioni::conEntita("POINT", g({{10, "1"}})), false);
    const double nan = std::nan("");
    // Looks for code 10 behind the entity's name, as two bytes with the low one first. The length
    // is given because the second byte is zero and would otherwise end the text. The next eight
    // bytes are the coordinate, which is replaced by a NaN.
    const int at = nanBinary.indexOf(QByteArray("\x0a\x00", 2), nanBinary.indexOf("POINT"));
    nanBinary.replace(at + 2, 8, QByteArray(reinterpret_cast<const char*>(&nan), 8));
    QTest::newRow("binary NaN") << nanBinary << "numero non finito per il codice 10";
}

void TestDxfLettore::badInput()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, description);
    try {
        leggi(data);
        // QFAIL records the failure and returns; it throws nothing, so the catch below does not
        // see it.
        QFAIL("read without error");
    } catch (const OdError& e) {
        // Every message starts with the place, in the binary rows too.
        QVERIFY2(e.description().startsWith(QLatin1String("Riga ")), qPrintable(e.description()));
        QVERIFY2(e.description().contains(description), qPrintable(e.description()));
    }
}

void TestDxfLettore::aciPalette()
{
    struct Voce
    {
        int index;
        quint32 rgb;
    };
    // From 10 on, each ten is a hue 15 degrees further: 130 lies 120 degrees past 10 and is cyan,
    // 170 is blue. Within a ten, odd entries are pale and even ones get darker, as 10, 11 and 12
    // show.
    for (const Voce& v : {Voce{1, 0xFF0000}, Voce{2, 0xFFFF00}, Voce{5, 0x0000FF}, Voce{7, 0xFFFFFF}, Voce{8, 0x808080},
                          Voce{10, 0xFF0000}, Voce{11, 0xFF7F7F}, Voce{12, 0xCC0000}, Voce{20, 0xFF3F00},
                          Voce{21, 0xFF9F7F}, Voce{30, 0xFF7F00}, Voce{34, 0x994C00}, Voce{40, 0xFFBF00},
                          Voce{130, 0x00FFFF}, Voce{170, 0x0000FF}, Voce{250, 0x333333}, Voce{255, 0xFFFFFF}}) {
        QCOMPARE(OdCmEntityColor::mLUT[v.index], v.rgb);
        const OdCmEntityColor c = OdCmEntityColor::fromIndex(v.index);
        QCOMPARE(quint32(c.red()) << 16 | quint32(c.green()) << 8 | c.blue(), v.rgb);
    }
    // Pure red stands in the table at both 1 and 10, and the lower number is the one given back.
    QCOMPARE(OdCmEntityColor::fromRgb(0xFF, 0, 0).colorIndex(), qint16(1));
    // 256 and 0 are no palette colours but stand for "by layer" and "by block".
    QCOMPARE(OdCmEntityColor::byLayer().colorIndex(), qint16(256));
    QCOMPARE(OdCmEntityColor::byBlock().colorIndex(), qint16(0));
}


void TestDxfLettore::hostServices()
{
    ExHostAppServices services;
    // The kit ships no code-page table: the import's look-up finds none.
    QVERIFY(services.findFile(OdString("adinit.dat")).isEmpty());
    try {
        // The message names the file without its folder.
        services.readFile(OdString("/nonexistent/pianta.dxf"));
        QFAIL("read a missing file");
    } catch (const OdError& e) {
        QCOMPARE(e.description(), QStringLiteral("Non posso aprire il file \"pianta.dxf\""));
    }
    // A DWG file is told as such, not as a broken DXF.
    try {
        // The length is given because the data holds zero bytes. A DWG file starts straight with
        // its version name, where a text DXF starts with a group code.
        services.readBuffer(QByteArray("AC1015\0\0\0\0\0\x0f", 12));
        QFAIL("read a DWG file");
    } catch (const OdError& e) {
        QCOMPARE(e.description(), QStringLiteral("Il kit di disegno legge solo file DXF"));
    }
    // A new drawing has the shape a read one has.
    const OdDbDatabasePtr db = services.createDatabase(true, OdDb::kMetric);
    QVERIFY(modello(db)->isLayout());
    QVERIFY(layer(db, "0"));
    // Model and one paper layout, as in the R12 drawings above.
    QCOMPARE(OdDbDictionary::cast(db->getLayoutDictionaryId().safeOpenObject())->numEntries(), 2);
    QCOMPARE(db->getMEASUREMENT(), OdDb::kMetric);
    // A handle the file gives twice goes to the first object; the second
    // gets a new one.
    const Gruppi twice{{0, "POINT"}, {5, "1A"}, {8, "0"}};
    // The entity made by conEntita already has handle 1A, and the added point asks for it again.
    const OdDbDatabasePtr dup = leggi(DxfCampioni::ascii(DxfCampioni::conEntita("POINT", twice)));
    const std::vector<OdDbEntity*> points = ordine(modello(dup));
    QCOMPARE(int(points.size()), 2);
    QCOMPARE(points[0]->getDbHandle().ascii().toQString(), QStringLiteral("1A"));
    QVERIFY(points[1]->getDbHandle().value() != 0x1A);
    QCOMPARE(dup->getOdDbObjectId(points[1]->getDbHandle()), points[1]->objectId());
}

void TestDxfLettore::strayEndsecInTheHeader()
{
    // An older library's ENDSEC after $HANDSEED: the variables after it
    // are read as well, and the drawing whole.
    const QByteArray data = corpus("header-endsec-vagante.dxf");
    // Makes sure the corpus file still has the stray ENDSEC in this very place; without it the
    // test would pass and prove nothing.
    QVERIFY(data.contains("$HANDSEED\n  5\nFF\n  0\nENDSEC\n  9\n$INSUNITS"));
    const OdDbDatabasePtr db = leggi(data);
    // 6 stands for metres. The variable comes after the stray ENDSEC, so a reader that stopped
    // there would not have it.
    QCOMPARE(db->getINSUNITS(), 6);
    const std::vector<OdDbEntity*> entities = ordine(modello(db));
    QCOMPARE(int(entities.size()), 1);
    QCOMPARE(riassunto(entities.front()), QStringLiteral("OdDbLine 0,0,0 100,50,0"));
}

void TestDxfLettore::whatFollowsTheEndIsIgnored_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("two blank lines") << corpus("dopo-eof-righe-vuote.dxf");
    QTest::newRow("DOS end-of-file byte") << corpus("dopo-eof-fine-dos.dxf");
    // Once EOF is read, even lines that could not pass as groups must do no harm.
    QTest::newRow("anything") << corpus("dopo-eof-righe-vuote.dxf") + QByteArray("\n\nqualcosa\n 10\n");
    const QByteArray binary = DxfCampioni::binario(DxfCampioni::disegno("AC1015"), false);
    QTest::newRow("binary, DOS end-of-file byte") << binary + QByteArray("\x1a");
}

void TestDxfLettore::whatFollowsTheEndIsIgnored()
{
    QFETCH(QByteArray, data);
    // A missing corpus file shows up here and not as a reading error.
    QVERIFY(!data.isEmpty());
    const OdDbDatabasePtr db = leggi(data);
    QVERIFY(!ordine(modello(db)).empty());
}

void TestDxfLettore::fitPointSplineIsTheCubicThroughThem()
{
    const OdDbDatabasePtr db = leggi(corpus("spline-punti-passaggio.dxf"));
    const std::vector<OdDbEntity*> entities = ordine(modello(db));
    QCOMPARE(int(entities.size()), 2);
    // Two splines through the same points: the first with free ends, the second with given end
    // tangents.
    auto* libera = OdDbSpline::cast(entities[0]);
    auto* tangenti = OdDbSpline::cast(entities[1]);
    QVERIFY(libera && tangenti);
    QCOMPARE(tangenti->startFitTangent(), OdGeVector3d(1, 0, 0));
    QCOMPARE(tangenti->endFitTangent(), OdGeVector3d(0, 1, 0));
    const std::vector<OdGePoint3d> fit = libera->fitPoints();
    QCOMPARE(int(fit.size()), 4);
    const auto vicini = [](const OdGePoint3d& a, const OdGePoint3d& b, double tol) {
        return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z) < tol;
    };
    // Through every fit point, at its chord length along them.
    for (OdDbSpline* s : {libera, tangenti}) {
        // The parameter runs along the straight chords between the points: 0 at the first, and at
        // the second the length of the first chord, hypot(50, 100) = 111.803. The whole run ends
        // at the sum of the chords.
        double u = s->getStartParam();
        QCOMPARE(u, 0.0);
        for (size_t i = 0; i < fit.size(); ++i) {
            if (i > 0)
                u += std::hypot(fit[i].x - fit[i - 1].x, fit[i].y - fit[i - 1].y);
            QVERIFY2(vicini(s->getPointAtParam(u), fit[i], 1e-9), qPrintable(QString::number(i)));
        }
        QVERIFY(std::fabs(s->getEndParam() - u) < 1e-9);
    }
    // Smooth at the inner fit points: no corner as the points' polyline has.
    const double u1 = std::hypot(50.0, 100.0);
    // Compares the step just before the second point with the one just after. On a smooth curve
    // they are nearly equal; on the polyline they would differ by about 0.0018, far above the
    // limit of 0.00001.
    const OdGePoint3d a = libera->getPointAtParam(u1 - 1e-3), b = libera->getPointAtParam(u1 + 1e-3);
    const OdGePoint3d m = libera->getPointAtParam(u1);
    QVERIFY(vicini(OdGePoint3d(m.x - a.x, m.y - a.y, 0), OdGePoint3d(b.x - m.x, b.y - m.y, 0), 1e-5));
    // With its end tangents, the curve CAD programs draw: ezdxf computes
    // it independently.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import json, ezdxf.math as m\n"
                                                      "s = m.fit_points_to_cad_cv([(0,0),(50,100),(100,-50),(150,0)], "
                                                      "tangents=[(1,0),(0,1)])\n"
                                                      "print(json.dumps([list(s.point(i / 20)) for i in range(21)]))")});
    // Waits without a time limit. A program that could not be started gives false here, so the
    // test needs this Python and its ezdxf module to be installed.
    QVERIFY(python.waitForFinished(-1));
    QCOMPARE(python.exitCode(), 0);
    const QJsonArray points = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    QCOMPARE(points.size(), 21);
    const double l = tangenti->getEndParam();
    for (int i = 0; i < points.size(); ++i) {
        const QJsonArray q = points.at(i).toArray();
        const OdGePoint3d atteso(q.at(0).toDouble(), q.at(1).toDouble(), q.at(2).toDouble());
        // The other program's curve runs from 0 to 1 and this one from 0 to the chord sum, so the
        // same fraction i / 20 is taken of each.
        const OdGePoint3d punto = tangenti->getPointAtParam(l * i / 20);
        QVERIFY2(vicini(punto, atteso, 1e-6),
                 qPrintable(QStringLiteral("%1: %2 != %3").arg(i).arg(p(punto), p(atteso))));
    }
}

// Needs no window system: the main made here uses a core application only.
QTEST_GUILESS_MAIN(TestDxfLettore)
#include "tst_dxflettore.moc"
