// Finding or adding the material of an imported colour or image.
#include <QImage>
#include <QtTest>

#include "core/utility.h"
#include "documentoprova.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "testenvironment.h"

namespace {

// Checks how utility::addMaterialIfNotExist() looks for a material by colour and picture, and what
// it builds when none fits. Each test fills the document's list with materials from plain() and
// textured(), calls the function, then compares the pointer returned, the list and the fields of a
// new material. The first place of each list holds a null pointer, so real materials count from 1
// and the search has to step over it.
QImage picture(QRgb colour)
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

CTipoMateriale* plain(Documento& w, const QColor& colour)
{
    // The document's object is the parent, so it deletes the material with itself and the tests
    // need not.
    auto* m = new CTipoMateriale(w.oggetto());
    m->coloreMatRGB = colour;
    m->coloreTrasparenzaRGB = Qt::white;
    return m;
}

CTipoMateriale* textured(Documento& w, const QColor& colour, const QImage* image, bool on)
{
    CTipoMateriale* m = plain(w, colour);
    m->textureDiffuse = new CtipoTexture(102, m);
    // The texture gets its own copy on the heap, so the local pictures of the test may go out of
    // scope. With no image the texture exists but holds nothing.
    if (image)
        m->textureDiffuse->hBitDiffuse = new QImage(*image);
    m->textureAttiva = on;
    return m;
}

} // namespace

class TestAddMaterialIfNotExist : public QObject
{
    Q_OBJECT

private slots:
    void findsOrAdds_data();
    void findsOrAdds();
    void newMaterialForColour();
    void newMaterialForImage_data();
    void newMaterialForImage();
    void repeatedImportAddsOnce();
};

void TestAddMaterialIfNotExist::findsOrAdds_data()
{
    QTest::addColumn<QColor>("colour");
    // qRgb() sets alpha to 255, so even black is not 0 and the value 0 is free to mean no picture.
    QTest::addColumn<int>("image"); // 0 none, else the colour of a 4 x 4 picture
    QTest::addColumn<int>("slot");  // -1: a new material
    // The list: 1 red with a green picture (switched off), 2 blue with a
    // texture holding no image, 3 plain opaque red, 4 blue with a grey
    // picture.
    QTest::newRow("opaque red finds the plain red") << QColor(255, 0, 0, 255) << 0 << 3;
    // Alpha is part of the comparison: the same red at 255 is in the list, at 128 it is not.
    QTest::newRow("alpha 128 is another colour") << QColor(255, 0, 0, 128) << 0 << -1;
    QTest::newRow("textured red matches its picture, switched off or not") << QColor(Qt::red) << int(qRgb(0, 255, 0))
                                                                            << 1;
    QTest::newRow("another picture is another material") << QColor(Qt::red) << int(qRgb(0, 0, 1)) << -1;
    // Blue stands at 2 without an image and at 4 with the grey one. Neither equals green, and the
    // empty texture must be passed over without reading its image.
    QTest::newRow("a texture without an image never matches an image")
        << QColor(Qt::blue) << int(qRgb(0, 255, 0)) << -1;
    QTest::newRow("blue with the grey picture") << QColor(Qt::blue) << int(qRgb(9, 9, 9)) << 4;
    // Asking without a picture looks for a material without a texture; even the empty texture at 2
    // rules that one out.
    QTest::newRow("plain blue: every blue has a texture") << QColor(Qt::blue) << 0 << -1;
}

void TestAddMaterialIfNotExist::findsOrAdds()
{
    QFETCH(QColor, colour);
    QFETCH(int, image);
    QFETCH(int, slot);
    DocumentoProva w;
    w.materiale = {nullptr};
    const QImage green = picture(qRgb(0, 255, 0));
    const QImage grey = picture(qRgb(9, 9, 9));
    w.materiale << textured(w, Qt::red, &green, false) << textured(w, Qt::blue, nullptr, true)
                << plain(w, QColor(255, 0, 0, 255)) << textured(w, Qt::blue, &grey, true);
    // A copy of the list of pointers: comparing with it later shows that nothing was added,
    // replaced or moved.
    const QVector<CTipoMateriale*> before = w.materiale;

    QImage* given = image ? new QImage(picture(QRgb(image))) : nullptr;
    CTipoMateriale* m = utility::addMaterialIfNotExist(&w, colour, given);
    QVERIFY(m);
    if (slot > 0) {
        QCOMPARE(m, before.at(slot));
        QCOMPARE(w.materiale, before);
        return;
    }
    QCOMPARE(w.materiale.size(), before.size() + 1);
    QCOMPARE(w.materiale.last(), m);
    // The count includes the null entry at the front.
    QCOMPARE(w.numMateriali, w.materiale.size());
    // The image given is the new texture's own, not a copy.
    if (given)
        QCOMPARE(m->textureDiffuse->hBitDiffuse, given);
    else
        QVERIFY(!m->textureDiffuse);
}

void TestAddMaterialIfNotExist::newMaterialForColour()
{
    DocumentoProva w;
    w.materiale = {nullptr, plain(w, Qt::red), plain(w, Qt::green), plain(w, QColor(255, 0, 0, 255))};
    const QColor colour(255, 0, 0, 128);
    CTipoMateriale* m = utility::addMaterialIfNotExist(&w, colour, nullptr);
    // The name is the colour with its alpha in front, 80 in hex being 128, followed by the length
    // of the list before the addition: three materials and the null entry make 4.
    QCOMPARE(m->nomeMateriale, QStringLiteral("#80ff0000_4"));
    QCOMPARE(m->coloreMatRGB, colour);
    QCOMPARE(m->coloreSpeculareRGB, colour);
    // The transparency colour the record keeps says the colour's opacity.
    QCOMPARE(m->coloreTrasparenzaRGB, QColor(128, 128, 128));
    // 128 / 255, about 0.502.
    QCOMPARE(m->opacita(), colour.alphaF());
    QCOMPARE(m->coefficienteAmbientale, 1.0);
    QCOMPARE(m->controlloSpeculare, 1.0);
    QVERIFY(!m->textureAttiva);
    QCOMPARE(m->matOsp, OBJ);
    QCOMPARE(m->parent(), w.oggetto());
    // Asked again, the same colour finds it.
    QCOMPARE(utility::addMaterialIfNotExist(&w, colour, nullptr), m);
    // Four entries at the start and one added; the second request adds none.
    QCOMPARE(w.materiale.size(), 5);
}

void TestAddMaterialIfNotExist::newMaterialForImage_data()
{
    QTest::addColumn<QString>("nametex");
    QTest::addColumn<bool>("hasText");
    QTest::addColumn<QString>("texture");
    // The name is what follows the last separator, cut at the first dot: "oak.floor.png" gives
    // "oak", not "oak.floor".
    QTest::newRow("windows path, two dots") << QStringLiteral("C:\\maps\\oak.floor.png") << true
                                            << QStringLiteral("oak");
    QTest::newRow("unix path") << QStringLiteral("/tmp/maps/Noce scuro.jpg") << true << QStringLiteral("Noce scuro");
    QTest::newRow("no nametex") << QString() << false << QString();
}

void TestAddMaterialIfNotExist::newMaterialForImage()
{
    QFETCH(QString, nametex);
    QFETCH(bool, hasText);
    QFETCH(QString, texture);
    DocumentoProva w;
    w.materiale = {nullptr, plain(w, Qt::red), plain(w, Qt::green)};
    auto* image = new QImage(picture(qRgb(40, 30, 20)));
    // The file name travels inside the image as a text entry; the last row leaves the entry out
    // altogether.
    if (hasText)
        image->setText(QStringLiteral("nametex"), nametex);
    CTipoMateriale* m = utility::addMaterialIfNotExist(&w, QColor(10, 20, 30), image);
    // The list had three entries, hence "_3". Without a file name the material is called just
    // that.
    QCOMPARE(m->nomeMateriale, texture + QStringLiteral("_3"));
    // The colour asked for, (10, 20, 30), appears nowhere in the new material: an image gets a
    // white base.
    QCOMPARE(m->coloreMatRGB, QColor(Qt::white));
    QCOMPARE(m->coloreSpeculareRGB, QColor(Qt::black));
    QCOMPARE(m->coloreTrasparenzaRGB, QColor(Qt::white));
    QVERIFY(m->isValid());
    QCOMPARE(m->textureDiffuse->nomeTexture, texture);
    QCOMPARE(m->textureDiffuse->hBitDiffuse, image);
    QCOMPARE(m->textureDiffuse->m_serieDocMatText, 102);
    QCOMPARE(m->textureDiffuse->altezza, 100.0);
    QCOMPARE(m->textureDiffuse->larghezza, 100.0);
    QVERIFY(m->textureDiffuse->ripetiX && m->textureDiffuse->ripetiY);
    QCOMPARE(w.materiale.size(), 4);
    QCOMPARE(w.numMateriali, 4);
}

void TestAddMaterialIfNotExist::repeatedImportAddsOnce()
{
    // A material made for an image has a white base whatever the colour
    // asked: a second import of the same pair finds it, not a new one.
    DocumentoProva w;
    w.materiale = {nullptr};
    CTipoMateriale* first = utility::addMaterialIfNotExist(&w, Qt::red, new QImage(picture(qRgb(1, 2, 3))));
    // A second QImage with equal pixels, so the match must go by content and not by pointer.
    CTipoMateriale* second = utility::addMaterialIfNotExist(&w, Qt::red, new QImage(picture(qRgb(1, 2, 3))));
    QCOMPARE(second, first);
    // The null entry and one material.
    QCOMPARE(w.materiale.size(), 2);
    // Another picture is another material.
    QVERIFY(utility::addMaterialIfNotExist(&w, Qt::red, new QImage(picture(qRgb(3, 2, 1)))) != first);
    QCOMPARE(w.materiale.size(), 3);
}

VELTOCAD_TEST_MAIN(TestAddMaterialIfNotExist)
#include "tst_addmaterialifnotexist.moc"
