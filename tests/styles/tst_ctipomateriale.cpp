// The material and texture records byte by byte, the photoreal kinds, the
// copy rules and the lookup that merges materials into a list.
#include <QImage>
#include <QPointer>
#include <QtTest>

#include <limits>

#include <functional>
#include <memory>

#include "documentoprova.h"
#include "styles/cmatalloyosp.h"
#include "styles/cmatcarpaintosp.h"
#include "styles/cmatglasslosp.h"
#include "styles/cmatliminousosp.h"
#include "styles/cmatmetallicpaintosp.h"
#include "styles/cmatmetalosp.h"
#include "styles/cmatthinglasslosp.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "styles/indicemateriali.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "testmaterials.h"

namespace {

// Writes each component as a double, so the single precision value is widened exactly and can be
// compared byte for byte with what the material's own writer produces.
void vec(QDataStream& out, const QVector3D& v)
{
    out << double(v.x()) << double(v.y()) << double(v.z());
}

// Values exact in single precision, none of them a kind's default.
const QVector3D kEta(0.25f, 0.5f, 1.75f);
// Used with kEta for metal. The two differ in every component, so a reader or writer that swapped
// eta and k would be caught.
const QVector3D kK(3.5f, 2.5f, 1.875f);
const QVector3D kColour(0.125f, 0.625f, 0.75f);

// A material of kind with a set of its type holding the values above.
void giveSet(CTipoMateriale& m, TipoMatOsp kind)
{
    // The kind (matOsp) and the set (matOSP) are two separate fields that have to agree. For kinds
    // without a case below, OBJ and PRINCIPLED, only the kind is set and the pointer stays as it
    // was. An earlier set is overwritten, not deleted, so a caller that changes the kind must
    // delete the old one first.
    m.matOsp = kind;
    switch (kind) {
    case METAL: {
        // The material is passed as the set's parent, which marks the set as the material's own.
        // assignmentReplacesOwnSetOnly depends on this difference.
        auto* s = new CMatMetalOsp(METAL, &m);
        s->tipoMetal = ORO;
        s->eta = kEta;
        s->k = kK;
        s->roughness = 0.375f;
        // The ior list is no part of the record. It survives a copy but not a file, so only the
        // copy test looks at it, and checkSet leaves it out.
        s->ior = {QVector3D(400, 1, 2)};
        m.matOSP = s;
        break;
    }
    case GLASS: {
        auto* s = new CMatGlasslOsp(GLASS, &m);
        s->eta = 1.25f;
        s->attenuationColor = kColour;
        s->attenuationDistance = 4.5f;
        m.matOSP = s;
        break;
    }
    case LUMINOUS: {
        auto* s = new CMatLiminousOsp(LUMINOUS, &m);
        s->color = kColour;
        s->intensity = 2.5f;
        s->transparency = 0.25f;
        m.matOSP = s;
        break;
    }
    case THINGLASS: {
        auto* s = new CMatThinGlasslOsp(THINGLASS, &m);
        s->eta = 1.2f;
        s->attenuationColor = kColour;
        s->attenuationDistance = 6;
        s->thickness = 3;
        m.matOSP = s;
        break;
    }
    case ALLOY: {
        auto* s = new CMatAlloyOsp(&m);
        s->baseColor = kColour;
        s->edgeColor = kEta;
        // Differs from the 0.1 the copy test expects, which shows that a copied alloy keeps its
        // colours but not its roughness.
        s->roughness = 0.75f;
        m.matOSP = s;
        break;
    }
    case CARPAINT: {
        auto* s = new CMatCarPaintOsp(&m);
        s->baseColor = kColour;
        s->flakeDensity = 0.5f;
        m.matOSP = s;
        break;
    }
    case METALLICPAINT: {
        auto* s = new CMatMetallicPaintOsp(&m);
        s->baseColor = kColour;
        s->roughness = 0.5f;
        m.matOSP = s;
        break;
    }
    default: break;
    }
}

// The photoreal values of a record of kind, as the layout gives them.
void expectedParameters(QDataStream& out, TipoMatOsp kind)
{
    // The kind always comes first. For OBJ and for ALLOY to PRINCIPLED it is also the last thing
    // in the record, which is why the switch has no case for them.
    out << qint32(kind);
    switch (kind) {
    case METAL:
        vec(out, kEta);
        // For metal the roughness and the metal type stand between the two vectors. The literal
        // 0.375 equals 0.375f exactly once widened, so a plain double gives the same bytes.
        out << 0.375 << qint32(ORO);
        vec(out, kK);
        break;
    case GLASS:
        out << 1.25;
        vec(out, kColour);
        out << 4.5;
        break;
    case LUMINOUS:
        vec(out, kColour);
        out << 2.5 << 0.25;
        break;
    case THINGLASS:
        // 1.2 has no exact binary form, so 1.2f widened to double is not the double 1.2. The cast
        // goes through single precision first, as the stored value does; a plain 1.2 would give
        // different bytes.
        out << double(1.2f);
        vec(out, kColour);
        out << 6.0 << 3.0;
        break;
    default: break;
    }
}

// Checks that b's set holds the values giveSet put into a set of kind.
void checkSet(const CTipoMateriale& b, TipoMatOsp kind)
{
    // A failed check returns from this helper only. The calling test is marked as failed but runs
    // on after the call.
    QCOMPARE(b.matOsp, kind);
    switch (kind) {
    case METAL: {
        // The cast gives null for a missing set as well as for one of another class, so the
        // QVERIFY after it covers both and guards the accesses below.
        auto* s = qobject_cast<CMatMetalOsp*>(b.matOSP);
        QVERIFY(s);
        QCOMPARE(s->tipo(), METAL);
        QCOMPARE(s->tipoMetal, ORO);
        QCOMPARE(s->eta, kEta);
        QCOMPARE(s->k, kK);
        QCOMPARE(s->roughness, 0.375f);
        break;
    }
    case GLASS: {
        auto* s = qobject_cast<CMatGlasslOsp*>(b.matOSP);
        QVERIFY(s);
        QCOMPARE(s->eta, 1.25f);
        QCOMPARE(s->attenuationColor, kColour);
        QCOMPARE(s->attenuationDistance, 4.5f);
        break;
    }
    case LUMINOUS: {
        auto* s = qobject_cast<CMatLiminousOsp*>(b.matOSP);
        QVERIFY(s);
        QCOMPARE(s->color, kColour);
        QCOMPARE(s->intensity, 2.5f);
        QCOMPARE(s->transparency, 0.25f);
        break;
    }
    case THINGLASS: {
        auto* s = qobject_cast<CMatThinGlasslOsp*>(b.matOSP);
        QVERIFY(s);
        QCOMPARE(s->eta, 1.2f);
        QCOMPARE(s->attenuationColor, kColour);
        QCOMPARE(s->attenuationDistance, 6.0f);
        QCOMPARE(s->thickness, 3.0f);
        break;
    }
    // Holds for plain materials and for ALLOY to PRINCIPLED read back from a record. It does not
    // hold for copies of ALLOY, CARPAINT and METALLICPAINT, which do get a set, so the copy test
    // checks those in its own switch.
    default: QVERIFY(!b.matOSP); break;
    }
}

QImage picture(QRgb colour)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// Qt Test runs each slot once, or once per row if a slot of the same name ending in _data fills a
// table. One object serves the whole run, so m_doc is shared by all tests and outlives the
// materials they build on it.
class TestCTipoMateriale : public QObject
{
    Q_OBJECT

private:
    DocumentoProva m_doc;

private slots:
    void recordOfEachKind_data();
    void recordOfEachKind();
    void textureRecordBySeries_data();
    void textureRecordBySeries();
    void copyAndAssignCarryParameters_data();
    void copyAndAssignCarryParameters();
    void copyAndAssignTextureAndColours();
    void assignmentReplacesOwnSetOnly();
    void goldThroughCopyAssignAndFile();
    void lookupFindsOrAppends_data();
    void lookupFindsOrAppends();
    void lookupFollowsAppends();
    void coefficientsOutOfMeasureAreRefused_data();
    void coefficientsOutOfMeasureAreRefused();
};

void TestCTipoMateriale::recordOfEachKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withSet");
    // Indexed by the enum value, so the order must follow TipoMatOsp from OBJ to PRINCIPLED. A
    // kind added to the enum needs its name at the same place here.
    const char* names[] = {"plain", "metal", "glass", "luminous", "thin glass",
                           "alloy", "car paint", "metallic paint", "principled"};
    for (int kind = OBJ; kind <= PRINCIPLED; ++kind)
        QTest::newRow(names[kind]) << kind << true;
    // The record keeps its shape: the kind's defaults stand in.
    QTest::newRow("metal without its set") << int(METAL) << false;
    // The second kind written without a set; its defaults hold four values where metal has a
    // different layout, so the fallback is tried on two shapes of record.
    QTest::newRow("thin glass without its set") << int(THINGLASS) << false;
}

// Writes a material, compares the bytes with a record put together by hand, reads them into a
// second material and writes that one again. The hand-made record is what fixes the format: a
// round trip alone would also pass if writer and reader changed together.
void TestCTipoMateriale::recordOfEachKind()
{
    QFETCH(int, kind);
    QFETCH(bool, withSet);
    CTipoMateriale a(m_doc.oggetto());
    sampleMaterial(a);
    if (withSet)
        giveSet(a, TipoMatOsp(kind));
    else
        a.matOsp = TipoMatOsp(kind);
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << a; });

    const QByteArray expected = writtenBy([&](QDataStream& out) {
        // The series number leads, then the main, specular and transparency colours, the name, the
        // ambient and specular coefficients and the texture flag. The flag is false, so no texture
        // record follows and the photoreal kind comes next.
        out << qint32(102) << QColor(10, 20, 30, 200) << QColor(1, 2, 3) << QColor(200, 200, 200)
            << QStringLiteral("Prova") << 0.5 << 2.25 << false;
        if (withSet) {
            expectedParameters(out, TipoMatOsp(kind));
        } else {
            // Made without a parent, so the unique_ptr is its only owner. With no set in the
            // material, the writer is expected to put out a fresh set's values, which keeps the
            // record as long as the reader expects for that kind.
            std::unique_ptr<CTipoMaterialeOspRay> defaults(CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp(kind)));
            out << qint32(kind);
            defaults->serialize(out);
        }
    });
    // Compared as hex so that a mismatch is shown as readable bytes.
    QCOMPARE(bytes.toHex(), expected.toHex());

    CTipoMateriale b(m_doc.oggetto());
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> b;
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may be left over: a reader that stops short would take the next object in a document
    // from the wrong place.
    QVERIFY(in.atEnd());
    QCOMPARE(b.m_serieDocMat, 102);
    QCOMPARE(b.coloreMatRGB, QColor(10, 20, 30, 200));
    QCOMPARE(b.coloreSpeculareRGB, QColor(1, 2, 3));
    QCOMPARE(b.coloreTrasparenzaRGB, QColor(200, 200, 200));
    QCOMPARE(b.nomeMateriale, QStringLiteral("Prova"));
    QCOMPARE(b.coefficienteAmbientale, 0.5);
    QCOMPARE(b.controlloSpeculare, 2.25);
    QVERIFY(!b.textureAttiva);
    QVERIFY(!b.textureDiffuse);
    if (withSet)
        checkSet(b, TipoMatOsp(kind));
    else
        QCOMPARE(b.matOsp, TipoMatOsp(kind));
    // Kinds 5 to 8 read no set, and written again still end at the kind.
    if (kind >= ALLOY)
        QVERIFY(!b.matOSP);
    // Writing b again must give the same bytes. For a material saved without its set this also
    // shows that the defaults read back are the defaults written.
    QCOMPARE(writtenBy([&](QDataStream& out) { out << b; }).toHex(), bytes.toHex());
}

void TestCTipoMateriale::textureRecordBySeries_data()
{
    QTest::addColumn<int>("series");
    QTest::newRow("100: no offsets, no photoreal part") << 100;
    QTest::newRow("101: offsets, no photoreal part") << 101;
    QTest::newRow("102: offsets and photoreal part") << 102;
}

// Reads hand-made records of three series. Each later series only adds to the end of a part: 101
// adds two offsets to the texture record, 102 adds the photoreal part after it.
void TestCTipoMateriale::textureRecordBySeries()
{
    QFETCH(int, series);
    const QImage image = picture(qRgb(9, 8, 7));
    // The texture record as its layout gives it, cut where the series ends.
    auto textureRecord = [&](QDataStream& out, bool offsets) {
        // Height, width, angle, then the repeat and proportion flags. Width and height differ, and
        // ripetiY alone is false, so swapped fields show up.
        out << 150.0 << 75.5 << 30.0 << true << false << true << true << image << qint16(7)
            << QStringLiteral("quercia");
        // The offsets flag decides whether the two doubles are there, the series decides their
        // value. For series 100 the record to read has none, while the one expected on writing has
        // 0.0 and 0.0.
        if (offsets)
            out << (series > 100 ? 4.0 : 0.0) << (series > 100 ? -2.5 : 0.0);
    };
    const QByteArray record = writtenBy([&](QDataStream& out) {
        // The last flag is true here, which is what makes the reader go on to a texture record.
        out << qint32(series) << QColor(Qt::white) << QColor(Qt::black) << QColor(Qt::white)
            << QStringLiteral("Legno") << 1.0 << 0.5 << true;
        textureRecord(out, series > 100);
        if (series >= 102) {
            out << qint32(GLASS);
            out << 1.25;
            vec(out, kColour);
            out << 4.5;
        }
    });

    CTipoMateriale m(m_doc.oggetto());
    QDataStream in(record);
    in.setVersion(_DataStream_);
    in >> m;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    // The series read is kept as it was and not raised to the current 102.
    QCOMPARE(m.m_serieDocMat, series);
    QVERIFY(m.isValid());
    CtipoTexture* t = m.textureDiffuse;
    QCOMPARE(t->m_serieDocMatText, series);
    QCOMPARE(t->altezza, 150.0);
    QCOMPARE(t->larghezza, 75.5);
    QCOMPARE(t->angolo, 30.0);
    QVERIFY(t->ripetiX);
    QVERIFY(!t->ripetiY);
    QVERIFY(t->proporzioni);
    QVERIFY(t->hBitDiffuse);
    // The image comes back through the stream's own encoding and may have another pixel format.
    // QImage counts images of different formats as unequal, so it is converted before the
    // comparison.
    QCOMPARE(t->hBitDiffuse->convertToFormat(image.format()), image);
    QCOMPARE(t->ixTexture, qint16(7));
    QCOMPARE(t->nomeTexture, QStringLiteral("quercia"));
    QCOMPARE(t->offsetX, series > 100 ? 4.0 : 0.0);
    QCOMPARE(t->offsetY, series > 100 ? -2.5 : 0.0);
    if (series >= 102)
        checkSet(m, GLASS);
    else
        checkSet(m, OBJ);

    // The texture writes its whole record, offsets included (0 where the
    // series had none), whatever the series it was read with.
    const QByteArray written = writtenBy([&](QDataStream& out) { out << *t; });
    // For series 100 the rewritten texture is thus 16 bytes longer than the one read, by the two
    // zero offsets.
    QCOMPARE(written.toHex(), writtenBy([&](QDataStream& out) { textureRecord(out, true); }).toHex());
}

void TestCTipoMateriale::copyAndAssignCarryParameters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("assign");
    QTest::addColumn<bool>("withSet");
    const char* names[] = {"plain", "metal", "glass", "luminous", "thin glass",
                           "alloy", "car paint", "metallic paint", "principled"};
    for (int kind = OBJ; kind <= PRINCIPLED; ++kind) {
        QTest::newRow(qPrintable(QStringLiteral("copy %1").arg(names[kind]))) << kind << false << true;
        QTest::newRow(qPrintable(QStringLiteral("assign %1").arg(names[kind]))) << kind << true << true;
    }
    QTest::newRow("copy metal without its set") << int(METAL) << false << false;
    QTest::newRow("assign luminous without its set") << int(LUMINOUS) << true << false;
}

// Runs the same expectations over the copy constructor and the assignment, chosen by the assign
// column. What is carried depends on the kind: all values for METAL to THINGLASS, two colours for
// ALLOY, nothing but the kind's defaults for the two paints.
void TestCTipoMateriale::copyAndAssignCarryParameters()
{
    QFETCH(int, kind);
    QFETCH(bool, assign);
    QFETCH(bool, withSet);
    CTipoMateriale source(m_doc.oggetto());
    if (withSet)
        giveSet(source, TipoMatOsp(kind));
    else
        source.matOsp = TipoMatOsp(kind);

    std::unique_ptr<CTipoMateriale> made;
    CTipoMateriale target(m_doc.oggetto());
    if (assign) {
        // A set of another kind, made by the target itself, gives way.
        target.matOsp = kind == GLASS ? THINGLASS : GLASS;
        // The old set is always of another kind than the source: THINGLASS when the source is
        // GLASS, GLASS otherwise. A set left in place would therefore fail the checks on kind and
        // class below.
        target.matOSP = CTipoMaterialeOspRay::NewMaterialeOSP(target.matOsp, &target);
        target = source;
    } else {
        made.reset(new CTipoMateriale(&source, m_doc.oggetto()));
    }
    const CTipoMateriale& copy = assign ? target : *made;
    QCOMPARE(copy.matOsp, TipoMatOsp(kind));
    // Never the source's own set: each material has its own.
    if (copy.matOSP) {
        QVERIFY(copy.matOSP != source.matOSP);
        QCOMPARE(copy.matOSP->tipo(), TipoMatOsp(kind));
    }
    switch (kind) {
    case METAL:
    case GLASS:
    case LUMINOUS:
    case THINGLASS: {
        if (withSet) {
            checkSet(copy, TipoMatOsp(kind));
            // Checked here because checkSet skips the ior list: a copy in memory keeps it although
            // the file does not.
            if (kind == METAL)
                QCOMPARE(qobject_cast<CMatMetalOsp*>(copy.matOSP)->ior, QVector<QVector3D>{QVector3D(400, 1, 2)});
        } else {
            // The kind's defaults, as the record of a missing set.
            std::unique_ptr<CTipoMaterialeOspRay> defaults(CTipoMaterialeOspRay::NewMaterialeOSP(TipoMatOsp(kind)));
            QVERIFY(copy.matOSP);
            // Comparing the serialized bytes covers each value the record holds without a list of
            // fields for each class.
            QCOMPARE(writtenBy([&](QDataStream& out) { copy.matOSP->serialize(out); }),
                     writtenBy([&](QDataStream& out) { defaults->serialize(out); }));
        }
        break;
    }
    case ALLOY: {
        // Its two colours; the roughness stays the default.
        auto* s = qobject_cast<CMatAlloyOsp*>(copy.matOSP);
        QVERIFY(s);
        QCOMPARE(s->baseColor, kColour);
        QCOMPARE(s->edgeColor, kEta);
        QCOMPARE(s->roughness, 0.1f);
        break;
    }
    case CARPAINT: {
        auto* s = qobject_cast<CMatCarPaintOsp*>(copy.matOSP);
        QVERIFY(s);
        // None of the source's values come through: giveSet put in kColour and a flake density of
        // 0.5, and the copy has the defaults 0.8 and 0.
        QCOMPARE(s->baseColor, QVector3D(0.8f, 0.8f, 0.8f));
        QCOMPARE(s->flakeDensity, 0.0f);
        QCOMPARE(s->flakeScale, 100.0f);
        QCOMPARE(s->coatIor, 1.5f);
        break;
    }
    case METALLICPAINT: {
        auto* s = qobject_cast<CMatMetallicPaintOsp*>(copy.matOSP);
        QVERIFY(s);
        // As with car paint, the copy has a set of the right class, but with its defaults instead
        // of kColour and 0.5.
        QCOMPARE(s->baseColor, QVector3D(1, 1, 1));
        QCOMPARE(s->roughness, 0.1f);
        break;
    }
    default: QVERIFY(!copy.matOSP); break;
    }
}

// Copying and assigning follow different rules, and this test pins both from one source. The copy
// takes series 102 and leaves colours and a switched-off texture as they are; the assignment keeps
// series 101, reworks the opacity and drops a switched-off texture.
void TestCTipoMateriale::copyAndAssignTextureAndColours()
{
    CTipoMateriale source(m_doc.oggetto());
    source.m_serieDocMat = 101;
    source.nomeMateriale = QStringLiteral("Cotto");
    // Alpha 255 and a transparency colour of (128, 0, 0) contradict each other on purpose. Only so
    // can a plain copy be told from the opacity rule, which makes alpha 128 and the transparency
    // an even grey of 128.
    source.coloreMatRGB = QColor(200, 100, 50, 255);
    source.coloreSpeculareRGB = QColor(5, 6, 7);
    source.coloreTrasparenzaRGB = QColor(128, 0, 0);
    source.coefficienteAmbientale = 0.75;
    source.controlloSpeculare = 0.125;
    source.textureDiffuse = new CtipoTexture(101, &source);
    source.textureDiffuse->hBitDiffuse = new QImage(picture(qRgb(1, 2, 3)));
    source.textureDiffuse->nomeTexture = QStringLiteral("cotto");
    source.textureDiffuse->offsetX = 3;
    source.textureAttiva = false;

    // The copy: colours as they are, the texture switched off as it is.
    CTipoMateriale copy(&source, m_doc.oggetto());
    QCOMPARE(copy.m_serieDocMat, 102);
    QCOMPARE(copy.coloreMatRGB, QColor(200, 100, 50, 255));
    QCOMPARE(copy.coloreTrasparenzaRGB, QColor(128, 0, 0));
    QCOMPARE(copy.coloreSpeculareRGB, QColor(5, 6, 7));
    QCOMPARE(copy.nomeMateriale, QStringLiteral("Cotto"));
    QCOMPARE(copy.coefficienteAmbientale, 0.75);
    QCOMPARE(copy.controlloSpeculare, 0.125);
    QVERIFY(!copy.textureAttiva);
    QVERIFY(copy.textureDiffuse && copy.textureDiffuse != source.textureDiffuse);
    QCOMPARE(copy.textureDiffuse->nomeTexture, QStringLiteral("cotto"));
    QCOMPARE(copy.textureDiffuse->offsetX, 3.0);
    // The image is held by pointer, so the copy needs an image of its own; the next line checks
    // that its pixels are equal.
    QVERIFY(copy.textureDiffuse->hBitDiffuse != source.textureDiffuse->hBitDiffuse);
    QCOMPARE(*copy.textureDiffuse->hBitDiffuse, *source.textureDiffuse->hBitDiffuse);

    // The assignment: the series, the opacity rule, and no texture that is
    // switched off.
    CTipoMateriale assigned(m_doc.oggetto());
    // The target starts with an active texture, so the checks below show that assignment removes
    // it and not just that none was added.
    assigned.textureDiffuse = new CtipoTexture(102, &assigned);
    assigned.textureAttiva = true;
    assigned = source;
    QCOMPARE(assigned.m_serieDocMat, 101);
    QCOMPARE(assigned.coloreMatRGB, QColor(200, 100, 50, 128));
    QCOMPARE(assigned.coloreTrasparenzaRGB, QColor(128, 128, 128));
    QCOMPARE(assigned.coloreSpeculareRGB, QColor(5, 6, 7));
    QVERIFY(!assigned.textureDiffuse);
    QVERIFY(!assigned.textureAttiva);

    source.textureAttiva = true;
    assigned = source;
    QVERIFY(assigned.isValid());
    QCOMPARE(assigned.textureDiffuse->nomeTexture, QStringLiteral("cotto"));
    QVERIFY(assigned.textureDiffuse != source.textureDiffuse);

    // Flagged on without a texture counts as having none.
    delete source.textureDiffuse;
    // The delete leaves the pointer as it was, and the assignment below reads it, so it has to be
    // cleared. textureAttiva stays true, which gives the case of a flag without a texture.
    source.textureDiffuse = nullptr;
    assigned = source;
    QVERIFY(!assigned.textureDiffuse);
}

void TestCTipoMateriale::assignmentReplacesOwnSetOnly()
{
    // A set the material dialog hands over is the dialog's to release.
    QObject dialog;
    // The dialog is the parent here, not the material. The dialog is also declared before m and so
    // destroyed after it.
    auto* handed = new CMatGlasslOsp(GLASS, &dialog);
    // QPointer turns null when its object is destroyed, so it tells a deleted set from one that
    // was only let go.
    QPointer<CMatGlasslOsp> watch(handed);
    CTipoMateriale m(m_doc.oggetto());
    m.matOsp = GLASS;
    m.matOSP = handed;
    CTipoMateriale source(m_doc.oggetto());
    giveSet(source, METAL);
    m = source;
    QVERIFY(watch);
    checkSet(m, METAL);
    // Its own set gives way to the next one.
    QPointer<CTipoMaterialeOspRay> own(m.matOSP);
    // A material with no set and kind OBJ, so assigning it must delete the metal set and leave
    // null behind, not a dangling pointer.
    CTipoMateriale plain(m_doc.oggetto());
    m = plain;
    QVERIFY(!own);
    QVERIFY(!m.matOSP);
    QCOMPARE(m.matOsp, OBJ);
}

void TestCTipoMateriale::goldThroughCopyAssignAndFile()
{
    CTipoMateriale gold(m_doc.oggetto());
    giveSet(gold, METAL);
    CTipoMateriale copy(&gold, m_doc.oggetto());
    CTipoMateriale assigned(m_doc.oggetto());
    // Assigned from the copy, not from gold, and the file is written from the assigned one. Each
    // step feeds the next, so the first material in the loop that fails shows where a value was
    // lost.
    assigned = copy;
    const QByteArray bytes = writtenBy([&](QDataStream& out) { out << assigned; });
    CTipoMateriale read(m_doc.oggetto());
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    in >> read;
    QVERIFY(in.atEnd());
    for (const CTipoMateriale* m : {&copy, &assigned, &read}) {
        auto* metal = qobject_cast<CMatMetalOsp*>(m->matOSP);
        QVERIFY(metal);
        QCOMPARE(metal->tipoMetal, ORO);
        QCOMPARE(metal->eta, kEta);
        QCOMPARE(metal->k, kK);
    }
}

void TestCTipoMateriale::lookupFindsOrAppends_data()
{
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("lookup");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    // The list: slot 1 Legno (red image, metal), slot 2 Legno_1 (red image,
    // metal), slot 3 Rovere grande (blue image).
    const struct
    {
        const char* row;
        int variant;
        int index;
        const char* name;
    } cases[] = {
        {"equal entry", 0, 1, "Legno"},
        {"name inside an entry's, painted alike", 1, 3, "Rovere grande"},
        {"other image", 2, 4, "Legno_2"},
        {"other photoreal parameters", 3, 4, "Legno_2"},
        {"other photoreal kind", 4, 4, "Legno_2"},
        {"other coefficient", 5, 4, "Legno_2"},
        {"new name", 6, 4, "Noce"},
    };
    // Each case runs twice, with and without the hash, and must give the same index and name both
    // ways. The hash may be quicker but may not decide differently.
    for (const auto& c : cases) {
        QTest::newRow(qPrintable(QStringLiteral("%1, walk").arg(c.row)))
            << c.variant << false << c.index << QString::fromLatin1(c.name);
        QTest::newRow(qPrintable(QStringLiteral("%1, hash").arg(c.row)))
            << c.variant << true << c.index << QString::fromLatin1(c.name);
    }
}

void TestCTipoMateriale::lookupFindsOrAppends()
{
    QFETCH(int, variant);
    QFETCH(bool, lookup);
    QFETCH(int, index);
    QFETCH(QString, name);
    auto textured = [&](const QString& n, QRgb colour) {
        auto* m = new CTipoMateriale(m_doc.oggetto());
        m->nomeMateriale = n;
        m->textureDiffuse = new CtipoTexture(102, m);
        m->textureDiffuse->hBitDiffuse = new QImage(picture(colour));
        m->textureAttiva = true;
        return m;
    };
    // Slot 0 holds null and real entries start at 1, so every lookup has to step over it.
    QVector<CTipoMateriale*> list{nullptr, textured(QStringLiteral("Legno"), qRgb(255, 0, 0)),
                                  textured(QStringLiteral("Legno_1"), qRgb(255, 0, 0)),
                                  textured(QStringLiteral("Rovere grande"), qRgb(0, 0, 255))};
    giveSet(*list[1], METAL);
    giveSet(*list[2], METAL);
    // Keeps slot 2 from matching. Its name contains "Legno" and its image and set equal the
    // probe's, so without this difference it could be taken for an equal entry.
    list[2]->controlloSpeculare = 3;

    CTipoMateriale* probe = textured(QStringLiteral("Legno"), qRgb(255, 0, 0));
    giveSet(*probe, METAL);
    switch (variant) {
    case 1:
        delete probe;
        // Built without a photoreal set, because slot 3 has none either. The name is only part of
        // "Rovere grande", and the match rests on the rest being equal.
        probe = textured(QStringLiteral("Rovere"), qRgb(0, 0, 255));
        break;
    // One pixel off by one in blue is enough to make another material: index 4, and since Legno
    // and Legno_1 are taken, the name Legno_2.
    case 2: probe->textureDiffuse->hBitDiffuse->setPixel(0, 0, qRgb(255, 0, 1)); break;
    case 3: qobject_cast<CMatMetalOsp*>(probe->matOSP)->roughness = 0.5f; break;
    case 4:
        // giveSet would only overwrite the pointer, so the metal set is deleted first.
        delete probe->matOSP;
        probe->matOSP = nullptr;
        giveSet(*probe, GLASS);
        break;
    case 5: probe->controlloSpeculare = 2; break;
    case 6: probe->nomeMateriale = QStringLiteral("Noce"); break;
    default: break;
    }

    const QVector<CTipoMateriale*> before = list;
    std::unique_ptr<IndiceMateriali> hashed(lookup ? new IndiceMateriali(list) : nullptr);
    // Can change both sides: on a miss the probe itself joins the list and may be renamed to stay
    // unique. A null lookup means the list is walked.
    QCOMPARE(probe->indexOf(list, hashed.get()), index);
    // The list starts with 4 slots, 0 to 3, so index 4 can only be a new entry.
    const bool appended = index == before.size();
    QCOMPARE(list.size(), before.size() + (appended ? 1 : 0));
    if (appended)
        QCOMPARE(list.last(), probe);
    QCOMPARE(list.at(index)->nomeMateriale, name);
    // A second look finds what the first appended, under its new name.
    if (appended) {
        // A copy, so it is found by its values and not by its address. The hash must have learned
        // of the appended entry for this to work.
        CTipoMateriale again(probe, m_doc.oggetto());
        QCOMPARE(again.indexOf(list, hashed.get()), index);
        QCOMPARE(list.size(), before.size() + 1);
    }
    // The lookup goes before the materials it was built over are deleted.
    hashed.reset();
    // An appended probe belongs to the list and is deleted in the loop below; deleting it here too
    // would free it twice.
    if (!appended)
        delete probe;
    for (CTipoMateriale* m : qAsConst(list))
        delete m;
}

void TestCTipoMateriale::coefficientsOutOfMeasureAreRefused_data()
{
    QTest::addColumn<double>("ambient");
    QTest::addColumn<double>("specular");
    QTest::addColumn<bool>("read");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("plain") << 0.5 << 64.0 << true;
    QTest::newRow("ambient not a number") << nan << 1.0 << false;
    QTest::newRow("specular infinite") << 1.0 << inf << false;
    // 1e12 is finite, so this row needs a limit on size; a test for NaN and infinity alone would
    // let it through.
    QTest::newRow("specular past any measure") << 1.0 << 1e12 << false;
}

// What the reader takes, a second reading finds again in the list: a
// coefficient that is no number matched no entry and was appended anew.
void TestCTipoMateriale::coefficientsOutOfMeasureAreRefused()
{
    QFETCH(double, ambient);
    QFETCH(double, specular);
    QFETCH(bool, read);
    CTipoMateriale source(m_doc.oggetto());
    source.nomeMateriale = QStringLiteral("Intonaco");
    source.coefficienteAmbientale = ambient;
    source.controlloSpeculare = specular;
    QByteArray bytes;
    {
        // The inner scope ends the writing stream before bytes is read.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        source.serialize(out);
    }
    QVector<CTipoMateriale*> list{nullptr};
    // With good values the first pass appends at index 1 and the second must find that entry. NaN
    // equals nothing, not even itself, so a material holding it would be appended again on every
    // reading.
    for (int pass = 0; pass < 2; ++pass) {
        auto* m = new CTipoMateriale(m_doc.oggetto());
        QDataStream in(bytes);
        in.setVersion(_DataStream_);
        m->deserialize(in);
        // A refusal is reported through the stream's status, which is what a caller has to check
        // before using the material.
        QCOMPARE(in.status() == QDataStream::Ok, read);
        if (!read) {
            delete m;
            continue;
        }
        QCOMPARE(m->indexOf(list), 1);
        // On the first pass m is the entry at 1 and stays with the list; on the second it is a
        // spare and is deleted.
        if (list.size() > 1 && list.at(1) != m)
            delete m;
    }
    // The null slot plus one material if the values were read, the null slot alone if they were
    // refused.
    QCOMPARE(list.size(), read ? 2 : 1);
    qDeleteAll(list);
}

void TestCTipoMateriale::lookupFollowsAppends()
{
    // Entries appended behind the lookup's back are found too, and the
    // unique name counts them.
    QVector<CTipoMateriale*> list{nullptr};
    IndiceMateriali* inUso = nullptr;
    // The lookup enters itself in inUso and clears it when destroyed, so inUso has to outlive it
    // and is declared first.
    auto lookup = std::make_unique<IndiceMateriali>(list, &inUso);
    auto* first = new CTipoMateriale(m_doc.oggetto());
    first->nomeMateriale = QStringLiteral("Legno");
    // Appended straight to the list and not through indexOf, after the lookup was built over a
    // list with no materials. The lookup has to notice the growth by itself.
    list.append(first);
    auto* second = new CTipoMateriale(m_doc.oggetto());
    second->nomeMateriale = QStringLiteral("Legno_1");
    second->coloreMatRGB = Qt::red;
    QCOMPARE(second->indexOf(list, inUso), 2);
    auto* third = new CTipoMateriale(m_doc.oggetto());
    third->nomeMateriale = QStringLiteral("Legno");
    third->coloreMatRGB = Qt::green;
    QCOMPARE(third->indexOf(list, inUso), 3);
    // Green matches neither entry, so third is new; Legno and Legno_1 are both taken, the first of
    // them by the direct append, which leaves Legno_2.
    QCOMPARE(third->nomeMateriale, QStringLiteral("Legno_2"));
    CTipoMateriale same(m_doc.oggetto());
    same.nomeMateriale = QStringLiteral("Legno");
    // Matches first in name and colour, so nothing is appended and a local object is fine here.
    QCOMPARE(same.indexOf(list, inUso), 1);
    // Named while it lives, and only over its own list.
    QCOMPARE(inUso, lookup.get());
    QVector<CTipoMateriale*> other{nullptr};
    CTipoMateriale elsewhere(m_doc.oggetto());
    elsewhere.nomeMateriale = QStringLiteral("Legno");
    QCOMPARE(elsewhere.indexOf(other, inUso), 1);
    // The size is the real proof. Index 1 would also be the answer from the lookup's own list, but
    // only a search of the other list makes that one grow to 2.
    QCOMPARE(other.size(), 2);
    lookup.reset();
    QVERIFY(!inUso);
    // Only list is cleared this way: other now holds the address of elsewhere, a local object that
    // must not be deleted.
    qDeleteAll(list);
}

VELTOCAD_TEST_MAIN(TestCTipoMateriale)
#include "tst_ctipomateriale.moc"
