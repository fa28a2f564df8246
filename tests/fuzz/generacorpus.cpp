// Writes the seed corpus of the fuzz targets with the program's own writers:
// small documents, a floor file, a library object and a clipboard record,
// and the documents painting was found to fail on, one field changed each.
// Usage: genera_corpus <corpus folder>
//        genera_corpus --campi <sweep folder> <seed>...: the real-field
//        sweep of the seeds, one file per field and value, each into the
//        sweep's folder named after its seed's (documento, piano, ...).

#include <array>
#include <functional>
#include <limits>

#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineF>
#include <QTextStream>
#include <QtEndian>

#include "pdfprova.h"
#include "pdfvettori.h"
#include "app/mainwindow.h"
#include "fuzzlettore.h"
#include "geometry3d/hiddenlineunit.h"
#include "scrittorelas.h"
#include "scrittorelaz.h"
#include "lasprova.h"
#include "elements/cameraitem.h"
#include "elements/ctipoaperturarec.h"
#include "exchange/exportifc.h"
#include "platform/installpaths.h"
#include "platform/processoaiutante.h"
#include "testwall.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/myarcgraphicitem.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "elements/razedpointcloud.h"
#include "io/cserialize.h"
#include "io/filetassello.h"
#include "scene/graphicsview.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipofillimage.h"
#include "styles/ctipogradientefill.h"
#include "styles/ctipohatchrecfill.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipomaterialeospray.h"
#include "styles/ctipotexture.h"
#include "styles/cmatthinglasslosp.h"
#include "styles/filemateriali.h"
#include "styles/coloripreferiti.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotassellofill.h"
#include "styles/ctipotratteggiodiagonale.h"
#include "Dialog/dialogsceltacolori.h"
#include "Dialog/parametriestrusione.h"
#include "Dialog/parametrifloor.h"
#include "Dialog/parametritegole.h"
#include "Dialog/parametrispiralstair.h"
#include "Dialog/parametrisuper2dto3d.h"
#include "Dialog/parametrisuperpipe.h"
#include "Dialog/parametrisuperrot.h"
#include "Dialog/parametrirailing.h"
#include "styles/cspessorelinee.h"
#include "core/cartelleimpostazioni.h"
#include "io/fileriempimenti.h"
#include "platform/ifckit/odifchostappservices.h"
#include "mvltdocumento.h"
#include "campireali.h"
#include "fuzzavvio.h"
#include "semipcd.h"
#include "chiavefuzzaggiornamento.h"
#include "dxfblocchi.h"
#include "updater/firmaarchivio.h"
#include "updater/scrittorezip.h"
#include "dxfcampioni.h"
#include "semidxf.h"
#include "testdrawing.h"
#include "testenvironment.h"

namespace {

// Every fill library down to its first entries, so that the seeds stay small
// and the fuzzer spends its time on records rather than on images.
template <typename T>
void accorcia(QVector<T*>& list, int keep)
{
    while (list.size() > keep)
        delete list.takeLast();
}

void accorciaTabelle(Documento* w)
{
    accorcia(w->bitmapFill, 2);
    accorcia(w->bitmapImage, 1);
    accorcia(w->diagonaleFill, 2);
    accorcia(w->tasselloFill, 1);
    accorcia(w->gradienteFill, 2);
    accorcia(w->hatchFill, 2);
}

struct Disegno
{
    CTipoLucRec* floor = nullptr;
    CTipoObjRec* object = nullptr;
    QList<CTipiElementi*> copied;
};

Disegno disegna(Documento* w)
{
    Disegno d;
    d.floor = w->currentLayer();
    d.floor->setNomeLuc(QStringLiteral("Piano terra"));
    auto* a = new CTipoSegRec(QLineF(0, 0, 300, 0), d.floor, w);
    auto* b = new CTipoSegRec(QLineF(300, 0, 300, 200), d.floor, w);
    b->setTerminatore1(freccie);
    b->setTerminatore2(cerchio);
    b->addMarkers();
    auto* text = new CTipoTxtRec(d.floor, w);
    text->setPlainText(QStringLiteral("Soggiorno"));
    text->setPos(50, 60);
    auto* mark = new MyMarkerGraphicItem(0, croce, QPointF(10, 10), d.floor);
    mark->setMyDocument(w);
    auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(-20, 30), d.floor);
    point->setMyDocument(w);
    auto* top = new MyPuntoGraphicItem(0, cerchio, QPointF(1, 2), w->overlayLayer);
    top->setMyDocument(w);
    new CTipoLuceRec(w->defaultLight(), w->overlayLayer);
    auto* c = new CTipoSegRec(QLineF(0, 100, 80, 100), d.floor, w);
    auto* e = new CTipoSegRec(QLineF(80, 100, 80, 160), d.floor, w);
    d.object = CTipoObjRec::createObjFromList(w, {c, e}, d.floor, true);
    // The default opening as after copying a framed door's properties: the
    // defaults block then holds an opening, its frame and the frame's object.
    CTipoAperturaRec* opening = w->defaultOpening();
    opening->setPortaSI(true);
    auto* frame = new CTipoInfissoRec(opening, w);
    frame->SetTipo(CTipoInfissoRec::kParametrico);
    auto* leaf = new CTipoObjRec(frame, w);
    new CTipoSegRec(QLineF(0, 0, 90, 0), leaf, w);
    frame->setIdOggetto(leaf);
    opening->setInfisso(frame);
    // Two walls with a framed door and a window, one with a build-up and
    // its polygons: the wall reader reaches the opening and polygon readers.
    const auto muro = [&](QLineF axis) {
        auto* wall = new CTipoMurRec(d.floor, w);
        wall->setPos(axis.p1());
        wall->setAxe(QPointF(0, 0), axis.p2() - axis.p1());
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        if (w->materiale.size() > 1)
            wall->setMuroMat(0, w->materiale.at(1));
        return wall;
    };
    CTipoMurRec* north = muro(QLineF(0, -300, 400, -300));
    auto* door = new CTipoAperturaRec(40, 90, w->defaultOpening(), w, north);
    door->setDist_abs_extr_1(40);
    auto* doorFrame = new CTipoInfissoRec(door, w);
    doorFrame->SetTipo(CTipoInfissoRec::kParametrico);
    auto* doorLeaf = new CTipoObjRec(doorFrame, w);
    new CTipoSegRec(QLineF(0, 0, 90, 0), doorLeaf, w);
    doorFrame->setIdOggetto(doorLeaf);
    door->setInfisso(doorFrame);
    auto* window = new CTipoAperturaRec(220, 120, w->defaultOpening(), w, north);
    window->setDist_abs_extr_1(220);
    window->setPortaSI(false);
    north->updateOpening();
    CTipoMurRec* east = muro(QLineF(400, -300, 400, 0));
    auto* strata = new CTipoStratigrafia(w, w->oggetto());
    w->stratigrafia.append(strata);
    east->setStratigrafia(strata);
    east->creaPolSolai();
    // A rounded chain of three points with its labels and markers, and a
    // prototype that rounds too.
    auto* dimension =
        new CTipoQuoteRec(QPolygonF({QPointF(0, -50), QPointF(120, -50), QPointF(300, -50)}), d.floor);
    dimension->setMyDocument(w);
    dimension->setArrotondamento(kArr5);
    dimension->setSfondoOpaco(true);
    dimension->addLabels();
    dimension->addMarkers(dimension->marker());
    w->defaultDimension()->setArrotondamento(kArr10);
    w->defaultDimension()->setMarker(freccie);
    // A rotated, filled cylinder and a flat ellipse: the circle reader and
    // its remapped style indices.
    auto* cylinder = new CTipoEllisseRec(-40, -40, 80, 80, d.floor);
    cylinder->setMyDocument(w);
    cylinder->setRadius(40);
    cylinder->setPos(500, 200);
    cylinder->setTransform(QTransform().rotate(25));
    cylinder->setTipo3D(cilindro);
    cylinder->setSmussa(true);
    if (w->materiale.size() > 1)
        cylinder->setMateriale(w->materiale.at(1));
    cylinder->setIndexFill(0, bitmap);
    auto* ellipse = new CTipoEllisseRec(-60, -20, 120, 40, d.floor);
    ellipse->setMyDocument(w);
    ellipse->setRadius(60);
    ellipse->setRadius2(20);
    ellipse->setPos(-200, 100);
    w->defaultCircle()->setTipo3D(cono);
    // An open arc and one of the sector kind, scaled, without outline.
    const auto arcoDi = [&](qreal start, qreal end, ArcType kind) {
        auto* arc = new CTipoArcoRec(d.floor, w);
        arc->setPos(150, 150);
        arc->setRadius(40);
        arc->setAngoloIniziale(start);
        arc->setAngoloFinale(end);
        arc->setTipoArco(kind);
        arc->rebuildPath();
        return arc;
    };
    CTipoArcoRec* openArc = arcoDi(30, 150, arco);
    CTipoArcoRec* sector = arcoDi(300, 45, settore);
    sector->setTransform(QTransform::fromScale(2, 2));
    sector->setBordiVisibili(false);
    w->defaultArcPat()->setTipoArco(settore);
    // A sector element of older drawings, kept on the ellipse.
    auto* wedge = new MyArcGraphicItem(QRectF(-30, -30, 60, 60), d.floor);
    wedge->setMyDocument(w);
    wedge->setPos(-100, 80);
    wedge->setRadius(30);
    wedge->setAngoloIniziale(10);
    wedge->setAngoloFinale(120);
    wedge->setStartAngle(10 * 16);
    wedge->setSpanAngle(110 * 16);

    // A turned pyramid with a material and a typology, and a box prototype.
    auto* rect = new CTipoRetRec(QRectF(-60, -40, 120, 80), d.floor);
    rect->setMyDocument(w);
    rect->setPos(500, 100);
    rect->setTransform(QTransform().rotate(20));
    rect->setTipo3D(piramide);
    rect->setAltezza(250);
    rect->setTipologia(2);
    if (w->materiale.size() > 1)
        rect->setMateriale(w->materiale.at(1));
    w->defaultRect()->setTipo3D(prisma);
    // A turned stair with both landings, winders, a cut flight and materials.
    auto* stair = new CTipoScalaRec(d.floor, w);
    stair->setRect(QRectF(-420, -110, 420, 110));
    stair->setPos(-300, -250);
    stair->setRotation(30);
    stair->pianerottoloIniziale = 60;
    stair->ventaglio = 1;
    stair->ventaglioIniziale = 2;
    stair->numPedate = 9;
    stair->pedateVis = 5;
    if (w->materiale.size() > 1) {
        stair->setScalMat(w->materiale.at(1));
        stair->setScalInfMat(w->materiale.at(1));
    }
    stair->calcPedata();
    stair->calcolaAlzata();
    w->defaultStairs()->numPedate = 12;

    // A 3 x 2 grid mesh with heights and a diagonal fill, and a turned
    // triangle mesh with texture coordinates and a material.
    const QPolygonF quad({QPointF(0, 0), QPointF(0, 60), QPointF(90, 60), QPointF(90, 0)});
    w->defaultMesh()->setNumPartiX(3);
    w->defaultMesh()->setNumPartiY(2);
    auto* grid = new CTipoMeshRec(quad, w->defaultMesh(), d.floor);
    grid->setPos(-300, -200);
    for (RigaGridQObject* row : grid->m_rigaGrid)
        for (int j = 0; j < row->zgrid.size(); ++j)
            row->zgrid[j] = 5.0 * j;
    grid->setIndexFill(0, diagonali);
    grid->createSelectionPolygon();
    w->defaultMesh()->m_tipoMesh = kTriMesh;
    auto* triangles = new CTipoMeshRec(quad, w->defaultMesh(), d.floor);
    w->defaultMesh()->m_tipoMesh = kGridMesh;
    triangles->setPos(-300, 100);
    triangles->setTransform(QTransform().rotate(15));
    for (int i = 0; i < triangles->vertici.size(); ++i) {
        triangles->ztry[i] = i;
        triangles->uv.append(QPointF(i * 0.05, 1 - i * 0.05));
    }
    if (w->materiale.size() > 1)
        triangles->setMateriale(w->materiale.at(1));
    triangles->createSelectionPolygon();
    d.copied = {a, text, dimension, north, cylinder, openArc, sector, wedge, rect, stair, grid, triangles};
    if (d.object)
        d.copied.append(d.object);
    return d;
}

bool scrivi(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A value as the stored files hold it.
template <typename T>
QByteArray comeNelFile(T value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << value;
    return bytes;
}

// Writes w's document to path, then changes one field of it: the first
// place holding marker (a value nothing else in the file has), shifted by
// shift bytes, takes value.
bool alterato(const QString& path, Documento* w, double marker, const QByteArray& value, int shift = 0)
{
    if (!CSerialize::saveGraphics(path, w))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    const int at = bytes.indexOf(comeNelFile(marker));
    if (at < 0)
        return false;
    bytes.replace(at + shift, value.size(), value);
    return scrivi(path, bytes);
}

constexpr double kSegno = 4321.0625;

// The drawings painting was found to crash, hang or exhaust memory on,
// each one field of a file the program writes changed.
bool scriviAlterati(const QDir& root)
{
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QPolygonF square({QPointF(0, 0), QPointF(300, 0), QPointF(300, 300), QPointF(0, 300)});
    const QPolygonF inner({QPointF(100, 100), QPointF(200, 100), QPointF(200, 200), QPointF(100, 200)});
    bool ok = true;
    {
        // A hole whose transform stretches it to minus infinity.
        MainWindow w;
        accorciaTabelle(&w);
        auto* outer = new CTipoSolSpezRec(w.currentLayer(), &w);
        outer->setPolygon(square);
        auto* hole = new CTipoSolSpezRec(outer, &w);
        hole->setPolygon(inner);
        outer->addHole(hole);
        hole->setTransform(QTransform(1, 0, 0, kSegno, 0, 0));
        ok = ok && alterato(path("documento/foro-m22-meno-infinito.vltc"), &w, kSegno, comeNelFile(-inf));
    }
    {
        // An outline with holes, one vertex not a number.
        MainWindow w;
        accorciaTabelle(&w);
        auto* outer = new CTipoSolSpezRec(w.currentLayer(), &w);
        QPolygonF vertices = square;
        vertices[1].setX(kSegno);
        outer->setPolygon(vertices);
        auto* hole = new CTipoSolSpezRec(outer, &w);
        hole->setPolygon(inner);
        outer->addHole(hole);
        ok = ok && alterato(path("documento/poligono-vertice-nan.vltc"), &w, kSegno, comeNelFile(nan));
    }
    {
        // A slab of one point, as a stray click with the slab tool left one:
        // written by the program itself, read with the point left out.
        MainWindow w;
        accorciaTabelle(&w);
        auto* slab = new CTipoSolSpezRec(w.currentLayer(), &w);
        slab->setPolygon(QPolygonF({QPointF(120, 80)}));
        slab->setTipo3D(solaio);
        ok = ok && CSerialize::saveGraphics(path("documento/solaio-un-punto.vltc"), &w);
    }
    {
        // A wall whose stratum is hatched by a family 2^31 cm apart.
        MainWindow w;
        accorciaTabelle(&w);
        auto* wall = new CTipoMurRec(w.currentLayer(), &w);
        wall->setAxe(QPointF(0, 0), QPointF(400, 0));
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        auto* strata = new CTipoStratigrafia(&w, w.oggetto());
        auto* stratum = new CtipoStrato(&w, strata);
        stratum->spessoreStrato = 30;
        strata->listaStrati.append(stratum);
        w.stratigrafia.append(strata);
        auto* fill = w.diagonaleFill.value(0);
        if (!fill || fill->diag.isEmpty())
            return false;
        fill->diag.first()->passo = kSegno;
        stratum->setIndexFill(0, diagonali);
        wall->setStratigrafia(strata);
        ok = ok
             && alterato(path("documento/stratigrafia-passo-2147483648.vltc"), &w, kSegno,
                         comeNelFile(2147483648.0));
    }
    {
        // A polygon hatched by a pattern whose line starts at minus infinity.
        MainWindow w;
        accorciaTabelle(&w);
        auto* pattern = w.hatchFill.value(0);
        if (!pattern)
            return false;
        if (pattern->arrDash.isEmpty())
            pattern->arrDash.append(CTipoHatchRecFill::tipoDiagScalFill());
        pattern->arrDash.first().offsetY = 10;
        pattern->arrDash.first().baseY = kSegno;
        auto* outline = new CTipoSolSpezRec(w.currentLayer(), &w);
        outline->setPolygon(square);
        outline->setIndexFill(0, autocad);
        ok = ok && alterato(path("documento/retino-base-meno-infinito.vltc"), &w, kSegno, comeNelFile(-inf));
    }
    {
        // A filled grid mesh, one row point a thousand million cm away.
        MainWindow w;
        accorciaTabelle(&w);
        const QPolygonF quad({QPointF(0, 0), QPointF(0, 60), QPointF(90, 60), QPointF(90, 0)});
        w.defaultMesh()->setNumPartiX(3);
        w.defaultMesh()->setNumPartiY(2);
        auto* grid = new CTipoMeshRec(quad, w.defaultMesh(), w.currentLayer());
        grid->m_rigaGrid[1]->poly[1].setY(kSegno);
        grid->setIndexFill(0, diagonali);
        grid->createSelectionPolygon();
        ok = ok && alterato(path("documento/mesh-vertice-enorme.vltc"), &w, kSegno, comeNelFile(1e9));
    }
    {
        // An ellipse whose solid kind is past the kinds: after its level
        // come the opacity, the line type, the thickness and the kind.
        MainWindow w;
        accorciaTabelle(&w);
        auto* ellipse = new CTipoEllisseRec(-60, -20, 120, 40, w.currentLayer());
        ellipse->setMyDocument(&w);
        ellipse->setRadius(60);
        ellipse->setRadius2(20);
        ellipse->setQuotaELemento(kSegno);
        ok = ok
             && alterato(path("documento/ellisse-solido-65536.vltc"), &w, kSegno, comeNelFile(qint32(65536)),
                         8 + 8 + 4 + 4);
    }
    {
        // A work area as wide as minus infinity: opening it once divided by
        // zero in the view's scroll bars.
        MainWindow w;
        accorciaTabelle(&w);
        w.gPOG.areaLavoro = QRectF(-5000, -5000, kSegno, 10000);
        ok = ok
             && alterato(path("documento/area-lavoro-larghezza-meno-infinito.vltc"), &w, kSegno,
                         comeNelFile(-inf));
    }
    {
        // A text scaled 2^31 times, past the glyph cache.
        MainWindow w;
        accorciaTabelle(&w);
        auto* text = new CTipoTxtRec(w.currentLayer(), &w);
        text->setPlainText(QStringLiteral("Soggiorno"));
        text->setScale(kSegno);
        ok =
            ok
            && alterato(path("documento/testo-scala-2147483648.vltc"), &w, kSegno, comeNelFile(2147483648.0));
    }
    {
        // A wall whose axis ends 2^31 cm away: its painting overflowed ints.
        MainWindow w;
        accorciaTabelle(&w);
        auto* wall = new CTipoMurRec(w.currentLayer(), &w);
        wall->setAxe(QPointF(0, 0), QPointF(kSegno, 0));
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        ok = ok
             && alterato(path("documento/muro-asse-2147483648.vltc"), &w, kSegno, comeNelFile(2147483648.0));
    }
    {
        // A plan view zoomed by NaN.
        MainWindow w;
        accorciaTabelle(&w);
        new CTipoSegRec(QLineF(0, 0, 300, 0), w.currentLayer(), &w);
        w.view()->setTransform(QTransform::fromScale(kSegno, 1));
        ok = ok && alterato(path("documento/vista-scala-nan.vltc"), &w, kSegno, comeNelFile(nan));
    }
    {
        // A wall whose hook circle is infinite: its bounds were once worked
        // out from it before the record was checked.
        MainWindow w;
        accorciaTabelle(&w);
        auto* wall = new CTipoMurRec(w.currentLayer(), &w);
        wall->setAxe(QPointF(0, 0), QPointF(400, 0));
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setEpsAgg(0, kSegno);
        ok = ok && alterato(path("documento/muro-aggancio-infinito.vltc"), &w, kSegno, comeNelFile(inf));
    }
    {
        // A text narrower than any character: its estimated lines were once
        // counted in ints.
        MainWindow w;
        accorciaTabelle(&w);
        auto* text = new CTipoTxtRec(w.currentLayer(), &w);
        text->setPlainText(QStringLiteral("Soggiorno"));
        text->setTextWidth(kSegno);
        ok = ok && alterato(path("documento/testo-larghezza-1e-300.vltc"), &w, kSegno, comeNelFile(1e-300));
    }
    {
        // A camera line one end at the bound: its refusal once freed the
        // window's own camera.
        MainWindow w;
        accorciaTabelle(&w);
        w.mycamera->setLine(QLineF(kSegno, 600, 0, 0));
        ok = ok && alterato(path("documento/camera-x1-1e9.vltc"), &w, kSegno, comeNelFile(1e9));
    }
    {
        // A 3D point whose second rectangle (after the marker's and its
        // opacity) is not a number.
        MainWindow w;
        accorciaTabelle(&w);
        auto* point = new MyPuntoGraphicItem(0, quadrato, QPointF(-20, 30), w.currentLayer());
        point->setMyDocument(&w);
        point->setRect(QRectF(kSegno, -3, 6, 6));
        ok = ok
             && alterato(path("documento/punto-secondo-rettangolo-nan.vltc"), &w, kSegno, comeNelFile(nan),
                         40);
    }
    {
        // A natural scale of 0: labels and the view's zoom divide by it.
        MainWindow w;
        accorciaTabelle(&w);
        new CTipoSegRec(QLineF(0, 0, 300, 0), w.currentLayer(), &w);
        w.gPOF.scalaNaturale = kSegno;
        ok = ok && alterato(path("documento/scala-naturale-zero.vltc"), &w, kSegno, comeNelFile(0.0));
    }
    return ok;
}

// Point lists: the first byte chooses the separator (its index modulo 5)
// and the unit (the quotient modulo 5), as the fuzz target reads it.
bool scriviListeXYZ(const QDir& root)
{
    const auto lista = [&root](const char* name, int separatore, int unita, const QByteArray& text) {
        QByteArray bytes(1, char(separatore + LetturaXYZ::kSeparatori * unita));
        bytes += text;
        return scrivi(root.filePath(QString::fromLatin1(name)), bytes);
    };
    return lista("xyz/metri.xyz", 1, LetturaXYZ::kMetri, "10,20,5\n\n7\n")
           && lista("xyz/intestazione.txt", 0, LetturaXYZ::kCentimetri,
                    "X\tY\tZ\n1.5\t2,5\t3\n-4\t5e2\t6\t7\t8\t9\n")
           && lista("xyz/piedi.xyz", 4, LetturaXYZ::kPiedi, "1 2 3\r\n4 5 6\r\n")
           && lista("xyz/rifiutate.xyz", 2, LetturaXYZ::kPollici, "1e400;1;1\nnan;1;1\n2*3;1;1\n;;\n");
}

// The point files of a cloud import, each after the byte of its options:
// text and PTS lines of 2 to 7 fields, and LAS files of each version and
// format, with an untrusted box, cut short and marked compressed.
bool scriviFilePunti(const QDir& root)
{
    root.mkpath(QStringLiteral("nuvolatesto"));
    root.mkpath(QStringLiteral("las"));
    const auto seme = [&root](const QString& name, unsigned char options, const QByteArray& bytes) {
        return scrivi(root.filePath(name), QByteArray(1, char(options)) + bytes);
    };
    bool ok = seme(QStringLiteral("nuvolatesto/campi.txt"), FuzzLettore::opzioniNuvola(true, false, 2, 1),
                   "x y z\n1 2\n1.5 2.5 3.5\n1 2 3 200\n4 5 6 10 20 30\n4  5 6\n")
              && seme(QStringLiteral("nuvolatesto/scansione.pts"), FuzzLettore::opzioniNuvola(false, false, 1, 2),
                      "3\n10 20 30 -50 255 128 0\n11 20 30 -40 0 255 0\n12.5 21 30 9 1 2 3\n")
              && seme(QStringLiteral("nuvolatesto/separatori.txt"), FuzzLettore::opzioniNuvola(true, true, 3, 3),
                      "1\t2\t3\n1,2,3\n1, 2, 3\n1e30 1 1\n7 8 9\r\n");
    for (int minor : {0, 2, 4}) {
        for (int format = 0; format <= (minor == 4 ? 10 : minor == 2 ? 3 : 1); ++format) {
            ScrittoreLas las;
            las.versioneMinore = minor;
            las.formato = format;
            las.extra = format % 3;
            las.conteggio64 = minor == 4 && format % 2 == 0;
            for (int i = 0; i < 6; ++i)
                las.punti.append({100.0 + i * 3, 200.0 - i, 10.0 + i % 2, quint16(i * 9000), 300, 65535});
            ok = ok && seme(QStringLiteral("las/v1%1_f%2.las").arg(minor).arg(format),
                            FuzzLettore::opzioniNuvola(format % 2, format % 3 == 0, 2 + format % 3, format % 4),
                            las.bytes());
        }
    }
    ScrittoreLas narrow;
    narrow.punti = {{5, 5, 5, 1, 2, 3}, {5.4, 7, 8, 4, 5, 6}};
    narrow.boxDato = true;
    narrow.min[0] = 5;
    narrow.max[0] = 5.5;
    ScrittoreLas cut = narrow;
    cut.conteggioInPiu = 40;
    ScrittoreLas compressed = narrow;
    compressed.recordLaszip = true;
    QByteArray flagged = narrow.bytes();
    flagged[104] = char(0x82);
    // Their compressed twins, in fixed and variable chunks, and compressed
    // files cut inside a chunk, with a chunk table that lies and with a
    // damaged stream.
    // Each compressed file beside its twin, which it must equal.
    for (int format = 0; format <= 10; ++format) {
        const QByteArray las = LasProva::las(format, format % 3, 60, format >= 6 ? 4 : 2);
        const unsigned char options = FuzzLettore::opzioniNuvola(format % 2, format % 3 == 0, 2, format % 4);
        ok = ok && seme(QStringLiteral("las/laz_f%1.las").arg(format), options, las)
             && seme(QStringLiteral("las/laz_f%1.laz").arg(format), options,
                     ScrittoreLaz::comprimi(las, format % 2 ? 16 : 50000));
    }
    // Every return number with every number of returns, sound or not.
    for (int format : {1, 6}) {
        ScrittoreLas returns;
        returns.versioneMinore = format >= 6 ? 4 : 2;
        returns.formato = format;
        for (int i = 0; i < 600; ++i)
            returns.punti.append({i * 0.37 + (i % 7) * 0.5, 100 - (i % 11) * 0.23, 5 + (i % 13) * 0.07, 0, 0, 0});
        QByteArray las = returns.bytes();
        const int start = int(qFromLittleEndian<quint32>(las.constData() + 96));
        const int length = qFromLittleEndian<quint16>(las.constData() + 105);
        for (int i = 0; i < 600; ++i)
            las[start + i * length + 14] = char(format >= 6 ? (i * 7) % 256 : (i * 7) % 64);
        const unsigned char options = FuzzLettore::opzioniNuvola(false, false, 2, 0);
        ok = ok && seme(QStringLiteral("las/laz_ritorni_f%1.las").arg(format), options, las)
             && seme(QStringLiteral("las/laz_ritorni_f%1.laz").arg(format), options, ScrittoreLaz::comprimi(las));
    }
    // Points of several scanner channels, each with its own models.
    for (int format : {7, 8, 10}) {
        const QByteArray las = LasProva::las(format, 2, 120, 4, true);
        const unsigned char options = FuzzLettore::opzioniNuvola(true, false, 2, 1);
        ok = ok && seme(QStringLiteral("las/laz_canali_f%1.las").arg(format), options, las)
             && seme(QStringLiteral("las/laz_canali_f%1.laz").arg(format), options, ScrittoreLaz::comprimi(las, 50));
    }
    ScrittoreLas survey;
    survey.formato = 3;
    for (int i = 0; i < 120; ++i)
        survey.punti.append({i * 0.5, 100 - i * 0.1, 3 + (i % 9) * 0.01, quint16(i * 500), quint16(i), 7});
    const QByteArray laz = ScrittoreLaz::comprimi(survey.bytes(), 32);
    const QByteArray variable = ScrittoreLaz::comprimi(survey.bytes(), 0, {1, 50, 60, 9});
    const int inizio = int(qFromLittleEndian<quint32>(laz.constData() + 96));
    const qint64 table = qFromLittleEndian<qint64>(laz.constData() + inizio);
    QByteArray lying = laz;
    lying[int(table) + 9] = char(0x7F);
    QByteArray damaged = laz;
    for (int k = inizio + 8 + 40; k < inizio + 8 + 80; ++k)
        damaged[k] = char(k * 37);
    ok = ok && seme(QStringLiteral("las/laz_variabili.laz"), FuzzLettore::opzioniNuvola(false, true, 1, 0), variable)
         && seme(QStringLiteral("las/laz_troncato.laz"), 0, laz.left(inizio + 8 + 300))
         && seme(QStringLiteral("las/laz_tabella_bugiarda.laz"), 0, lying)
         && seme(QStringLiteral("las/laz_flusso_guasto.laz"), 0, damaged);
    return ok && seme(QStringLiteral("las/box_stretto.las"), FuzzLettore::opzioniNuvola(true, false, 1, 0), narrow.bytes())
           && seme(QStringLiteral("las/troncato.las"), 0, cut.bytes())
           && seme(QStringLiteral("las/laszip.las"), 0, compressed.bytes())
           && seme(QStringLiteral("las/formato_laz.las"), 0, flagged)
           && seme(QStringLiteral("las/corto.las"), 0, narrow.bytes().left(200));
}

// Objects nested three deep, the outer one turned and mirrored.
CTipoObjRec* annida(Documento* w, CTipoLucRec* floor)
{
    CTipoObjRec* object =
        CTipoObjRec::createObjFromList(w, {new CTipoSegRec(QLineF(500, 0, 560, 40), floor, w)}, floor, true);
    for (int level = 1; object && level < 3; ++level) {
        auto* side = new CTipoSegRec(QLineF(500, -20 * level, 600, -20 * level), floor, w);
        object->setQuotaELemento(10 * level);
        object = CTipoObjRec::createObjFromList(w, {object, side}, floor, true);
    }
    if (object) {
        object->rototrasla(object->pos(), QPointF(0, 0), 30, 1);
        object->inverti(object->pos(), Ogre::Vector3(0, 0, 0), true, false);
    }
    return object;
}

// Hatch-pattern files: two patterns in CR-LF lines with comments, one with
// a line of four pairs and text where numbers belong, one without header.
bool scriviPat(const QDir& root)
{
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    return scrivi(path("pat/ansi.pat"), "*ANSI31, ANSI Iron, Brick\r\n; comment\r\n\r\n45, 0,0, 0,.125\r\n"
                                        "0, 0,0, 0.25,0.25, 0.125,-0.125\r\n*SECOND, x\r\n90, 1,1, 0,1\r\n")
           && scrivi(path("pat/lunghe.pat"), "*L\n0,0,0,0,1,1,-1,2,-2,3,-3,4,-4\nabc,1e999,nan,2,1,x\n0,0\n")
           && scrivi(path("pat/senza.pat"), "; nothing\n45,0,0,0,1\n");
}

// Fill exchange files: every kind the program builds in, as the picker
// exports them, one cut inside its last record, one whose count runs past
// the end.
bool scriviFills(const QDir& root)
{
    MainWindow w;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << qint32(123);
        const auto list = [&out](const auto& fills, int most) {
            const int n = std::min(int(fills.size()), most);
            out << qint32(n);
            for (int i = 0; i < n; ++i)
                fills.at(i)->serialize(out);
        };
        list(w.bitmapFill, 2);
        list(w.bitmapImage, 1);
        list(w.hatchFill, 2);
        list(w.diagonaleFill, 2);
        list(w.tasselloFill, 1);
        list(w.gradienteFill, 2);
    }
    QByteArray huge = bytes;
    huge.replace(4, 4, comeNelFile(qint32(1000000)));
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    return scrivi(path("fills/tutti.fills"), bytes)
           && scrivi(path("fills/troncato.fills"), bytes.left(bytes.size() - 7))
           && scrivi(path("fills/conteggio.fills"), huge);
}

// Tile files: a tile of two segments and an arc with every number set, the
// same cut inside its picture, one with a scale whose picture needs the
// size cap, and one that is not a tile file at all.
bool scriviTasselli(const QDir& root)
{
    MainWindow w;
    CTipoLucRec* floor = w.currentLayer();
    if (!floor)
        return false;
    QList<QGraphicsItem*> items;
    items << new CTipoSegRec(QLineF(0, 0, 120, 0), floor, &w)
          << new CTipoSegRec(QLineF(0, 0, 0, 80), floor, &w);
    auto* arc = new CTipoArcoRec(floor, &w);
    arc->setRadius(30);
    arc->setAngoloIniziale(0);
    arc->setAngoloFinale(90);
    arc->rebuildPath();
    items << arc;
    CTipoObjRec* object = CTipoObjRec::createNewObjFromList(&w, items, floor);
    if (!object)
        return false;
    object->setPos(0, 0);
    CTipoTasselloFill tile(&w, &CTipoObjRec::nuovoTassello);
    tile.setNomeFill(QStringLiteral("tassello"));
    tile.oggetto = object;
    tile.offsetIniX = 5;
    tile.offsetIniY = -3;
    tile.offsetTasselloX = 10;
    tile.offsetTasselloY = 4;
    tile.coeffDefX = 1.5;
    tile.coeffDefY = 0.75;
    tile.angolo = 30.5;
    tile.image = QImage(8, 6, QImage::Format_ARGB32);
    tile.image.fill(QColor(20, 90, 160, 200));
    tile.setFillBrush(QBrush(tile.image));
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    bool ok = FileTassello::salva(w, tile, path("tile/tassello.tile"), nullptr);
    QFile whole(path("tile/tassello.tile"));
    ok = ok && whole.open(QIODevice::ReadOnly);
    const QByteArray bytes = whole.readAll();
    ok = ok && scrivi(path("tile/troncato.tile"), bytes.left(bytes.size() - 30));
    tile.coeffScala = 1e6;
    ok = ok && FileTassello::salva(w, tile, path("tile/grande.tile"), nullptr);
    ok = ok && scrivi(path("tile/estraneo.tile"), QByteArrayLiteral("PK\x03\x04 an archive"));
    return ok;
}

// Material exchange files: a textured thin glass, a metal, a luminous and
// an alloy as the materials dialog exports them, one cut inside its last
// record, one whose count runs past the end.
bool scriviMats(const QDir& root)
{
    MainWindow w;
    QVector<CTipoMateriale*> list;
    for (TipoMatOsp kind : {THINGLASS, METAL, LUMINOUS, ALLOY}) {
        auto* m = new CTipoMateriale(w.oggetto());
        m->nomeMateriale = QStringLiteral("scambio %1").arg(int(kind));
        m->coloreMatRGB = QColor::fromHsv(int(kind) * 50, 180, 220);
        m->coloreTrasparenzaRGB = QColor(200, 200, 200);
        m->matOsp = kind;
        m->matOSP = CTipoMaterialeOspRay::copiaPer(kind, nullptr, m);
        list << m;
    }
    auto* thin = static_cast<CMatThinGlasslOsp*>(list[0]->matOSP);
    thin->eta = 1.2f;
    thin->thickness = 3;
    list[0]->textureDiffuse = new CtipoTexture(102, list[0]);
    list[0]->textureDiffuse->hBitDiffuse = new QImage(4, 2, QImage::Format_RGB32);
    list[0]->textureDiffuse->hBitDiffuse->fill(Qt::darkCyan);
    list[0]->textureDiffuse->larghezza = 100;
    list[0]->textureDiffuse->altezza = 50;
    list[0]->textureAttiva = true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        FileMateriali::scriviMats(out, list);
    }
    QByteArray huge = bytes;
    huge.replace(0, 4, comeNelFile(qint32(1000000)));
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    return scrivi(path("mats/quattro.mats"), bytes)
           && scrivi(path("mats/troncato.mats"), bytes.left(bytes.size() - 5))
           && scrivi(path("mats/conteggio.mats"), huge);
}

// Stratigraphy libraries: one as the dialog saves it, with strata of a
// fill, a material and a new category, one cut inside its last stratum,
// one whose count runs past the end, and an empty one.
bool scriviStratigrafie(const QDir& root)
{
    MainWindow w;
    auto* entry = new CTipoStratigrafia(&w);
    entry->nomeStratigrafia = QStringLiteral("Muro a cassetta");
    const double thicknesses[] = {1.5, 12, 6};
    for (int i = 0; i < 3; ++i) {
        auto* stratum = new CtipoStrato(&w);
        stratum->nomeStrato = QStringLiteral("strato %1").arg(i);
        stratum->spessoreStrato = thicknesses[i];
        stratum->coloreStrato = QColor::fromHsv(i * 80, 180, 200);
        stratum->computazione = i == 1 ? kVolume : kSuperficieTotale;
        stratum->strutturale = i == 1;
        entry->listaStrati.append(stratum);
    }
    entry->listaStrati.at(0)->fillStrato = w.diagonaleFill.value(0, nullptr);
    entry->listaStrati.at(1)->materialeStrato = w.materiale.value(1, nullptr);
    entry->listaStrati.at(2)->fillStrato = w.hatchFill.value(0, nullptr);
    w.listaCategorie.append(QStringLiteral("murature"));
    entry->listaStrati.at(2)->categoria = short(w.listaCategorie.size() - 1);
    auto* second = new CTipoStratigrafia(&w);
    second->nomeStratigrafia = QStringLiteral("Solaio");
    auto* slab = new CtipoStrato(&w);
    slab->spessoreStrato = 20;
    slab->fillStrato = w.bitmapFill.value(0, nullptr);
    second->listaStrati.append(slab);
    w.stratigrafia = {entry, second};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        w.saveStratigrafie(out);
    }
    QByteArray huge = bytes;
    huge.replace(0, 4, comeNelFile(qint32(1000000)));
    QByteArray empty;
    {
        QDataStream out(&empty, QIODevice::WriteOnly);
        out << qint32(0);
    }
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    return scrivi(path("stratigrafie/stratigrafie.vltcfg"), bytes)
           && scrivi(path("stratigrafie/troncato.vltcfg"), bytes.left(bytes.size() - 9))
           && scrivi(path("stratigrafie/conteggio.vltcfg"), huge)
           && scrivi(path("stratigrafie/vuoto.vltcfg"), empty);
}

// Favourite-colour files: a list as the colour dialog exports it, one that
// stops inside its last colour, one that announces more than it holds.
bool scriviColori(const QDir& root)
{
    ColoriPreferiti list;
    list.nomi = {QStringLiteral("Nero"), QStringLiteral("Mattone"), QString()};
    list.colori = {QColor(Qt::black), QColor(180, 60, 40, 128), QColor()};
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        list.scrivi(out);
    }
    QByteArray huge = bytes;
    huge.replace(0, 4, comeNelFile(qint32(1000000)));
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    return scrivi(path("colori/preferiti.colr"), bytes)
           && scrivi(path("colori/troncato.colr"), bytes.left(bytes.size() - 5))
           && scrivi(path("colori/conteggio.colr"), huge);
}

// Strata lists, as a ".stra" export and as the strata settings file hold
// them: strata with a material, a fill, a new category and set, one list
// cut inside its last record, one whose count runs past the end, and the
// empty list.
bool scriviStrati(const QDir& root)
{
    MainWindow w;
    auto* material = new CTipoMateriale(w.oggetto());
    material->nomeMateriale = QStringLiteral("Laterizio");
    material->coloreMatRGB = QColor(190, 80, 50);
    w.materiale.append(material);
    QVector<CtipoStrato*> strata;
    for (int i = 0; i < 3; ++i) {
        auto* s = new CtipoStrato(&w);
        s->nomeStrato = QStringLiteral("strato %1").arg(i);
        s->spessoreStrato = 1.5 + i * 10;
        s->coloreStrato = QColor::fromHsv(i * 90, 180, 200, 255 - i * 40);
        s->codiceStrato = QStringLiteral("ST.%1").arg(i);
        s->computazione = i == 0 ? kSuperficieTotale : (i == 1 ? kVolume : kNiente);
        s->strutturale = i == 1;
        strata.append(s);
    }
    strata[1]->materialeStrato = material;
    strata[1]->fillStrato = w.diagonaleFill.value(0);
    w.listaCategorie.append(QStringLiteral("Murature"));
    w.listaInsieme.append(QStringLiteral("Piano terra"));
    strata[2]->categoria = short(w.listaCategorie.size() - 1);
    strata[2]->insieme = short(w.listaInsieme.size() - 1);
    w.strato = strata;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        w.saveStrati(out);
    }
    QByteArray huge = bytes;
    huge.replace(0, 4, comeNelFile(qint32(1000000)));
    const QByteArray empty = comeNelFile(qint32(0));
    bool ok = true;
    const QPair<const char*, const char*> kinds[] = {{"stra/", ".stra"}, {"stratidefault/", ".vltcfg"}};
    for (const auto& kind : kinds) {
        const auto path = [&root, &kind](const char* name) {
            return root.filePath(QLatin1String(kind.first) + QLatin1String(name)
                                 + QLatin1String(kind.second));
        };
        ok = ok && scrivi(path("tre"), bytes) && scrivi(path("troncato"), bytes.left(bytes.size() - 9))
             && scrivi(path("conteggio"), huge) && scrivi(path("vuoto"), empty);
    }
    return ok;
}

// Old Mac-version documents, laid out field by field: one the import
// builds, a floor with its sheets, one with walls and doors, one with every
// kind of record (fills, lights, materials and views too), and one cut
// inside its header.
bool scriviVecchi(const QDir& root)
{
    MvltDocumento semplice;
    semplice.punti = {{10, 20}};
    semplice.stampa = {MvltDocumento::Stampa()};
    MvltDocumento::Piano floor;
    floor.segmenti = {MvltDocumento::Segmento(), MvltDocumento::Segmento()};
    floor.segmenti[1].stile = 0x00F0;
    semplice.piani = {floor};

    MvltDocumento lucidi = semplice;
    MvltDocumento::Piano sheet;
    sheet.tipo = '1';
    sheet.attenuato = '1';
    sheet.segmenti = {MvltDocumento::Segmento()};
    lucidi.piani << sheet << sheet;

    MvltDocumento muri = semplice;
    muri.piani[0].muri = {MvltDocumento::Muro(), MvltDocumento::Muro()};
    muri.piani[0].aperture = {MvltDocumento::Apertura()};
    muri.parametri.k = 98;

    // A run of two walls with a window between, and one record of every
    // other kind the import builds or reads past, on a floor and a sheet.
    MvltDocumento elementi = semplice;
    MvltDocumento::Piano& piano = elementi.piani[0];
    piano.muri = {MvltDocumento::Muro::lungoX(0, 200, 30), MvltDocumento::Muro::lungoX(290, 500, 30)};
    MvltDocumento::Apertura finestra;
    finestra.asse[1] = 200;
    finestra.asse[3] = 290;
    piano.aperture = {finestra};
    piano.testi = {MvltDocumento::Testo()};
    piano.testi[0].riquadro = 0;
    piano.testi << MvltDocumento::Testo();
    MvltDocumento::Solaio griglia;
    griglia.tipo = '3';
    griglia.colonne = 2;
    griglia.righe = 2;
    MvltDocumento::Solaio triangoli;
    triangoli.tipo = '5';
    triangoli.triangoli = {{0, 1, 2}, {0, 2, 3}};
    piano.solai = {MvltDocumento::Solaio(), griglia, triangoli};
    piano.scale = {MvltDocumento::Scala()};
    MvltDocumento::Spezzata contorni;
    contorni.tipo = 4;
    contorni.punti = {{0, 0}, {0, 100}, {-100, 100}, {-10, 10}, {-10, 20}, {-20, 20}};
    contorni.contorni = {3, -6};
    MvltDocumento::Spezzata ellisse;
    ellisse.tipo = 1;
    MvltDocumento::Spezzata arco;
    arco.tipo = 3;
    piano.spezzate = {MvltDocumento::Spezzata(), contorni, ellisse, arco};
    MvltDocumento::Immagine immagine;
    immagine.dimensione = 16;
    piano.immagini = {immagine};
    MvltDocumento::Piano foglio = sheet;
    foglio.scale = {MvltDocumento::Scala()};
    foglio.solai = {MvltDocumento::Solaio()};
    elementi.piani << foglio;
    // The tail: fills of kinds 0, 2 and 1, saved views, a point and a
    // directional light, textures with data and materials of equal names.
    for (short kind : {0, 2, 1}) {
        MvltDocumento::Riempimento fill;
        fill.tipo = kind;
        fill.m = kind == 0 ? 4 : 1;
        if (kind == 2)
            fill.segmenti = {MvltDocumento::SegmentoTassello(), MvltDocumento::SegmentoTassello()};
        elementi.riempimenti << fill;
    }
    elementi.parametri.viste = 2;
    MvltDocumento::Luce sole;
    sole.tipo = 2;
    elementi.parametri.luci = {MvltDocumento::Luce(), sole};
    elementi.materiali.resize(3);
    elementi.materiali[2].nome = "Legno";
    elementi.textureVoce.dimensione = 16;
    elementi.piani[0].spezzate[0].riempimento = -2;
    elementi.piani[0].spezzate[1].riempimento = 2;

    const auto file = [&root](const char* name, const QByteArray& bytes) {
        return scrivi(root.filePath(QString::fromLatin1(name)), bytes);
    };
    return file("vecchio/semplice.mvlt", semplice.bytes()) && file("vecchio/lucidi.mvlt", lucidi.bytes())
           && file("vecchio/muri.mvlt", muri.bytes()) && file("vecchio/elementi.mvlt", elementi.bytes())
           && file("vecchio/intestazione-corta.mvlt", semplice.bytes().left(120));
}

// Writes every variant of each seed's real-field sweep.
int scriviCampi(const QDir& root, const QStringList& seeds)
{
    int written = 0;
    for (const QString& seed : seeds) {
        QFile file(seed);
        if (!file.open(QIODevice::ReadOnly)) {
            QTextStream(stderr) << seed << ": " << file.errorString() << "\n";
            return -1;
        }
        const QByteArray bytes = file.readAll();
        const QFileInfo info(seed);
        const QString folder = info.dir().dirName();
        root.mkpath(folder);
        const QVector<int> at = CampiReali::posizioni(bytes);
        const int values = CampiReali::valori().size();
        for (int v = 0; v < at.size() * values; ++v) {
            const QString name = QStringLiteral("%1/%2-%3-%4")
                                     .arg(folder, info.completeBaseName())
                                     .arg(at.at(v / values))
                                     .arg(v % values);
            if (!scrivi(root.filePath(name), CampiReali::variante(bytes, at, v)))
                return -1;
            ++written;
        }
    }
    return written;
}

} // namespace

// A cloud of two parts on floor, as an import leaves it.
CTipoCloudRec* nuvolaDiDueParti(MainWindow* w, CTipoLucRec* floor)
{
    auto* cloud = new CTipoCloudRec(floor);
    cloud->setMyDocument(w);
    const std::vector<float> walls = {0, 100, 0, 200, 100, 0, 200, 100, 150, 0, 100, 150, 100, 5, 75};
    const std::vector<float> roof = {10, 280, 10, 190, 290, 140};
    int n = 0;
    for (const std::vector<float>* xyz : {&walls, &roof}) {
        auto* part = new RAzEDPointcloud(w);
        part->setPunti(*xyz, std::vector<quint32>(xyz->size() / 3, 0xff2040c0u));
        part->setNome(QStringLiteral("parte %1").arg(++n));
        cloud->aggiungiParte(part);
    }
    cloud->setZSez(100);
    cloud->adattaAiPunti();
    cloud->setSelectableMovable();
    return cloud;
}

// The side files of one part each, as a document's save writes them, and
// damaged ones; the document, floor and clipboard seeds of a cloud of two
// parts, whose side files join the side-file seeds.
bool scriviNuvole(const QDir& root)
{
    const auto parte = [&root](const char* name, const RAzEDPointcloud& part) {
        return part.save(root.filePath(QString::fromLatin1(name)));
    };
    RAzEDPointcloud named;
    named.setNome(QStringLiteral("sala"));
    named.setPunti({0, 0, 0, 100, 50, 200, -30, 20, 10}, {0xff0000ffu, 0xff00ff00u, 0x80ff0000u});
    RAzEDPointcloud empty;
    empty.setNome(QString());
    QByteArray older;
    {
        QDataStream out(&older, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out << quint32(RAzEDPointcloud::kMagic) << qint16(1) << quint64(1) << 1.5f << 2.5f << 3.5f
            << quint32(7);
    }
    QFile file(root.filePath(QStringLiteral("nuvola/sala.cldc")));
    bool ok = parte("nuvola/sala.cldc", named) && parte("nuvola/vuota.cldc", empty)
              && scrivi(root.filePath(QStringLiteral("nuvola/versione1.cldc")), older);
    QByteArray whole;
    if (ok && file.open(QIODevice::ReadOnly))
        whole = file.readAll();
    ok = ok && !whole.isEmpty()
         && scrivi(root.filePath(QStringLiteral("nuvola/troncata.cldc")), whole.left(30));

    MainWindow w;
    accorciaTabelle(&w);
    CTipoLucRec* floor = w.currentLayer();
    CTipoCloudRec* cloud = floor ? nuvolaDiDueParti(&w, floor) : nullptr;
    ok = ok && cloud;
    ok =
        ok && CSerialize::saveGraphics(root.filePath(QStringLiteral("documento/nuvola.vltc")), &w)
        && CSerialize::saveLayer(root.filePath(QStringLiteral("piano/nuvola.vltl")), w.mainHdl.indexOf(floor),
                                 &w)
        && cloud
        && scrivi(root.filePath(QStringLiteral("appunti/nuvola.rec")), CSerialize::copiaAppunti({cloud}, &w));
    // The side files the saves wrote are seeds of the side-file reader.
    for (const char* sub : {"documento", "piano"}) {
        QDir folder(root.filePath(QString::fromLatin1(sub)));
        for (const QString& name : folder.entryList({QStringLiteral("*.cldc")})) {
            const QString target =
                root.filePath(QStringLiteral("nuvola/") + QString::fromLatin1(sub) + QLatin1Char('_') + name);
            QFile::remove(target);
            ok = ok && QFile::rename(folder.filePath(name), target);
        }
    }
    return ok;
}

// The settings and library files a window starts on, as the window writes
// them into the user's folder, each also cut in half: a start refuses it
// with one message.
bool scriviAvvio(const QDir& root)
{
    struct Voce
    {
        FuzzAvvio::File file;
        const char* cartella;
    };
    const Voce voci[] = {
        {FuzzAvvio::Predefiniti, "avvio_predefiniti"}, {FuzzAvvio::Camera, "avvio_camera"},
        {FuzzAvvio::Unita, "avvio_unita"},             {FuzzAvvio::Riempimenti, "avvio_riempimenti"},
        {FuzzAvvio::Materiali, "avvio_materiali"},     {FuzzAvvio::Strati, "avvio_strati"},
        {FuzzAvvio::Stratigrafie, "avvio_stratigrafie"}, {FuzzAvvio::Spessori, "avvio_spessori"},
        {FuzzAvvio::Colori, "avvio_colori"},           {FuzzAvvio::Sole, "avvio_sole"},
        {FuzzAvvio::Vettoriale, "avvio_vettoriale"},
    };
    // Whole: the strata point at the fills.
    MainWindow w;
    QString error;
    w.on_actionSalva_ambiente_operativo_triggered();
    bool ok = CartelleImpostazioni::scrivi(CartelleImpostazioni::fileUtente(UNIT_SAVE),
                                           [&w](QDataStream& out) { w.saveParametriUnitaMisura(out); })
              && FileRiempimenti::salvaDefault(w, &error) && FileMateriali::salvaDefault(w, &error)
              && w.salvaStratiDefault(&error) && w.salvaStratigrafieDefault() && w.salvaParametriDefaultVR();
    w.salvaParametriSoleDefault();
    // The thicknesses as their dialog writes them.
    ok = ok
         && CartelleImpostazioni::scrivi(CartelleImpostazioni::fileUtente(SPESSORI_SAVE),
                                         [&w](QDataStream& out) {
                                             out << qint32(w.m_listSpessorePenne.size());
                                             for (const CSpessoreLinee* entry : qAsConst(w.m_listSpessorePenne))
                                                 out << *entry;
                                         })
         && DialogSceltaColori(w.coloreAttuale, &w).salvaParametriDefault();
    for (const Voce& voce : voci) {
        const QString folder = QString::fromLatin1(voce.cartella);
        root.mkpath(folder);
        const QString source = FuzzAvvio::percorso(voce.file);
        QFile file(source);
        if (!ok || !file.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = file.readAll();
        file.close();
        QFile::remove(source);
        const QString name = QFileInfo(source).fileName();
        ok = !bytes.isEmpty() && scrivi(root.filePath(folder + QLatin1Char('/') + name), bytes)
             && scrivi(root.filePath(folder + QStringLiteral("/tagliato-") + name), bytes.left(bytes.size() / 2));
    }
    return ok;
}

// The shells IFC++'s helper writes for the export's floor (a wall with a
// window) in each schema, and a stream cut inside a shell.
bool scriviFormeIfc(const QDir& root)
{
    root.mkpath(QStringLiteral("ifc_shell"));
    QTemporaryDir dir;
    MainWindow w;
    CTipoMurRec* wall = addTestWall(w.currentLayer(), &w, QLineF(0, 100, 500, 100), 15);
    auto* opening = new CTipoAperturaRec(200, 90, w.defaultOpening(), &w, wall);
    opening->setDist_abs_extr_1(200);
    opening->setTipoVisibilita(1);
    opening->setDavSoglia(85);
    wall->updateOpening();
    bool ok = true;
    for (int schema = 1; schema <= 3 && ok; ++schema) {
        const QString path = dir.filePath(QStringLiteral("casa%1.ifc").arg(schema));
        ProcessoAiutante aiutante(InstallPaths::ifcExecutable(), {QStringLiteral("forme"), path});
        ok = ExportIFC(&w).esporta(schema, path) && aiutante.esegui() == ProcessoAiutante::Riuscito &&
             aiutante.uscita().contains("\nS ") &&
             scrivi(root.filePath(QStringLiteral("ifc_shell/casa%1.txt").arg(schema)), aiutante.uscita());
        if (ok && schema == 2)
            ok = scrivi(root.filePath(QStringLiteral("ifc_shell/tagliato.txt")),
                        aiutante.uscita().left(aiutante.uscita().size() / 2));
    }
    return ok;
}

// IFC files written by the kit in each schema, and copies of the IFC4 one
// damaged as a lenient reader lets pass.
bool scriviIfc(const QDir& root)
{
    root.mkpath(QStringLiteral("ifc"));
    QByteArray ifc4;
    for (int schema = 1; schema <= 3; ++schema) {
        OdIfcFilePtr file = OdIfcHostAppServices().createDatabase(schema);
        OdDAI::ModelPtr model = file->getModel();
        file->getHeaderSection()->timeStamp = QStringLiteral("2026-01-02T03:04:05");
        auto make = [&](const char* entity, std::initializer_list<std::pair<const char*, OdRxValue>> values) {
            OdDAI::ApplicationInstancePtr instance = model->createEntityInstance(entity);
            for (const auto& v : values)
                instance->putAttr(v.first, v.second);
            return model->appendEntityInstance(instance);
        };
        const OdDAIObjectId person = make("ifcperson", {{"familyname", "unknow"}, {"givenname", "Città ±"}});
        const OdDAIObjectId org = make("ifcorganization", {{"name", "Open Design Alliance"}});
        const OdDAIObjectId po = make("ifcpersonandorganization", {{"theperson", person}, {"theorganization", org}});
        const OdDAIObjectId app = make("ifcapplication", {{"applicationdeveloper", org}, {"version", "1"},
                                                          {"applicationfullname", "Velto.Cad"},
                                                          {"applicationidentifier", "Velto.Cad"}});
        const OdDAIObjectId owner = make("ifcownerhistory", {{"owninguser", po}, {"owningapplication", app},
                                                             {"changeaction", "ADDED"}, {"creationdate", 0}});
        const OdDAIObjectId unit = make("ifcsiunit", {{"unittype", "LENGTHUNIT"}, {"name", "METRE"}});
        make("ifcunitassignment", {{"units", OdArray<OdDAIObjectId>{unit}}});
        const OdDAIObjectId origin = make("ifccartesianpoint", {{"coordinates", OdArray<double>{0.0, 0.0, 3.2}}});
        make("ifccartesianpoint", {{"coordinates", OdArray<double>{1e-05, -2.0}}});
        const OdDAIObjectId axes = make("ifcaxis2placement3d", {{"location", origin}});
        const OdDAIObjectId place = make("ifclocalplacement", {{"relativeplacement", axes}});
        const OdDAIObjectId wall = make("ifcwallstandardcase", {{"globalid", "0YvctVUKr0kugbFTf53O9L"},
                                                                {"ownerhistory", owner}, {"name", "wall_0"},
                                                                {"objectplacement", place},
                                                                {"predefinedtype", 6}});
        const OdDAIObjectId material = make("ifcmaterial", {{"name", "brick"}});
        make("ifcrelassociatesmaterial", {{"globalid", "1YvctVUKr0kugbFTf53O9L"}, {"ownerhistory", owner},
                                          {"relatingmaterial", material},
                                          {"relatedobjects", OdArray<OdDAIObjectId>{wall}}});
        const QString path = root.filePath(QStringLiteral("ifc/schema%1.ifc").arg(schema));
        if (file->writeFile(path) != eOk)
            return false;
        QFile f(path);
        if (schema == 2 && f.open(QIODevice::ReadOnly))
            ifc4 = f.readAll();
    }
    auto danneggiato = [&](const char* name, const char* from, const char* to) {
        QByteArray bytes = ifc4;
        const int at = bytes.lastIndexOf(from);
        return at >= 0 && scrivi(root.filePath(QStringLiteral("ifc/") + QLatin1String(name)),
                                 bytes.replace(at, int(strlen(from)), to));
    };
    return !ifc4.isEmpty() && danneggiato("enumerazione.ifc", ".STANDARD.", ".STANDRD.")
           && danneggiato("enumerazione-intera.ifc", ".STANDARD.", "6")
           && danneggiato("guid-corto.ifc", "'0YvctVUKr0kugbFTf53O9L'", "'0YvctVUKr0kugbFTf53O9'")
           && danneggiato("guid-ripetuto.ifc", "'1YvctVUKr0kugbFTf53O9L'", "'0YvctVUKr0kugbFTf53O9L'")
           && danneggiato("nome-ripetuto.ifc", "#9=", "#8=")
           && danneggiato("nan.ifc", "3.2", "NaN")
           && danneggiato("riferimento-in-testo.ifc", "'wall_0'", "#5")
           && danneggiato("stringa-aperta.ifc", "'wall_0'", "'wall_0")
           && danneggiato("conteggio.ifc", ",.METRE.)", ")")
           && danneggiato("riferimento-mancante.ifc", "#5,'wall_0'", "#55,'wall_0'")
           && danneggiato("tipo-sbagliato.ifc", "#5,'wall_0'", "#6,'wall_0'")
           && danneggiato("lista-aperta.ifc", "((0.,0.,3.2))", "((0.,0.,3.2)")
           && danneggiato("ignoto.ifc", "FILE_SCHEMA(('IFC4'))", "FILE_SCHEMA(('IFC9'))");
}

// Drawings of every version, ASCII and binary, and one file per entity
// kind, for the drawing kit's reader.
// Timber floors: the defaults, turned with square beams on a slope, one cut
// short and one of more members than the fuzzer builds.
bool scriviStruttureLegno(const QDir& root)
{
    const auto seme = [](const ParametriFloor& p) {
        QByteArray bytes(1, char(3));
        QDataStream out(&bytes, QIODevice::Append);
        out.setVersion(_DataStream_);
        p.serialize(out);
        return bytes;
    };
    ParametriFloor turned;
    turned.ruota90 = true;
    turned.smussa = false;
    turned.angolo = 30;
    turned.materialeTravi = 1;
    ParametriFloor many;
    many.lunghezza = 1e6;
    many.interasseTravicelli = 0.5;
    const QByteArray whole = seme(ParametriFloor());
    return scrivi(root.filePath(QStringLiteral("generatori/legno.cfg")), whole)
           && scrivi(root.filePath(QStringLiteral("generatori/legno-ruotato.cfg")), seme(turned))
           && scrivi(root.filePath(QStringLiteral("generatori/legno-troncato.cfg")), whole.left(whole.size() - 7))
           && scrivi(root.filePath(QStringLiteral("generatori/legno-enorme.cfg")), seme(many));
}

// The generator settings files, behind the byte that picks the generator:
// extrusions (one swept, one of depth 0 with its profile tilted), roof
// coverings (the defaults, one of mark 100 with channel tiles, one cut
// short, one too large to build) and a record of a generator that has none
// yet.
bool scriviGeneratori(const QDir& root)
{
    const auto seme = [](quint8 kind, const std::function<void(QDataStream&)>& write) -> QByteArray {
        QByteArray bytes(1, char(kind));
        QByteArray record;
        QDataStream out(&record, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        write(out);
        return bytes + record;
    };
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };
    root.mkpath(QStringLiteral("generatori"));
    ParametriEstrusione swept;
    swept.profondita = 100;
    swept.pendenza = 30;
    swept.quota = 20;
    ParametriEstrusione upright;
    upright.ruota = true;
    upright.pendenza = 45;
    upright.raggruppa = false;
    ParametriTegole roof;
    ParametriTegole channels;
    channels.coppiInferiori = true;
    channels.falda = 100;
    channels.angolo = -25;
    channels.materiale = 1;
    QByteArray older = seme(1, [&](QDataStream& out) { channels.serialize(out); });
    older[4] = char(100);
    older.chop(1);
    ParametriTegole huge;
    huge.gronda = 1e6;
    huge.interasseCoppi = 0.5;
    const QByteArray whole = seme(1, [&](QDataStream& out) { roof.serialize(out); });
    ParametriSpiralStair stair;
    ParametriSpiralStair aperta;
    aperta.altezzaPalo = 0;
    aperta.raggioInterno = 0;
    aperta.orario = false;
    aperta.aggettoRivestimento = 0;
    aperta.pedate = 40;
    const QByteArray spiral = seme(2, [&](QDataStream& out) { stair.serialize(out); });
    // Nearly flat inside: the slab's vertical thickness there is past any measure.
    ParametriSpiralStair piatta;
    piatta.raggioInterno = 1e-7;
    // Solids of revolution: the defaults, a climbing turn that ends below
    // its start, a record cut short.
    ParametriSuperRot tornio;
    ParametriSuperRot elica;
    elica.angoloIniziale = 90;
    elica.angoloFinale = -90;
    elica.dislivello = 200;
    elica.inclinazione = 30;
    elica.asse = 0;
    elica.raggruppa = false;
    const QByteArray rot = seme(6, [&](QDataStream& out) { tornio.serialize(out); });
    // Railings: the defaults, a sloped one with sloped bars, one too large.
    ParametriRailing ringhiera;
    ParametriRailing inclinata;
    inclinata.E = 30;
    inclinata.H = 10;
    inclinata.I = 2;
    inclinata.n = 5;
    inclinata.materialeRinghiera = 1;
    ParametriRailing fitta;
    fitta.F = 0.001;
    // Sweeps along an outline: the defaults, every switch on, a record cut
    // short.
    ParametriSuperPipe pipe;
    ParametriSuperPipe capped;
    capped.chiusure = true;
    capped.perpendicolare = true;
    capped.smussa = true;
    capped.raggruppa = false;
    const QByteArray tube = seme(4, [&](QDataStream& out) { pipe.serialize(out); });
    // 2D to 3D: the default table, ellipses of mixed sizes with caps, a
    // record cut short.
    ParametriSuper2Dto3D table;
    ParametriSuper2Dto3D ellipses;
    ellipses.chiusure = true;
    for (int i = 0; i < ParametriSuper2Dto3D::kRighe; i += 2) {
        ellipses.sezione[size_t(i)] = ParametriSuper2Dto3D::kEllisse;
        ellipses.base[size_t(i)] = 0.5 + i;
    }
    const QByteArray converted = seme(5, [&](QDataStream& out) { table.serialize(out); });
    return scrivi(path("generatori/estrusione.cfg"), seme(0, [&](QDataStream& out) { swept.serialize(out); }))
           && scrivi(path("generatori/tubo.cfg"), tube)
           && scrivi(path("generatori/tubo-chiuso.cfg"), seme(4, [&](QDataStream& out) { capped.serialize(out); }))
           && scrivi(path("generatori/tubo-troncato.cfg"), tube.left(tube.size() - 2))
           && scrivi(path("generatori/super2d3d.cfg"), converted)
           && scrivi(path("generatori/super2d3d-ellissi.cfg"),
                     seme(5, [&](QDataStream& out) { ellipses.serialize(out); }))
           && scrivi(path("generatori/super2d3d-troncato.cfg"), converted.left(converted.size() - 20))
           && scrivi(path("generatori/estrusione-zero.cfg"),
                     seme(0, [&](QDataStream& out) { upright.serialize(out); }))
           && scrivi(path("generatori/tegole.cfg"), whole)
           && scrivi(path("generatori/tegole-100.cfg"), older)
           && scrivi(path("generatori/tegole-troncato.cfg"), whole.left(whole.size() - 9))
           && scrivi(path("generatori/tegole-enorme.cfg"), seme(1, [&](QDataStream& out) { huge.serialize(out); }))
           && scrivi(path("generatori/scala.cfg"), seme(2, [&](QDataStream& out) { out << qint32(100); }))
           && scrivi(path("generatori/scala-intera.cfg"), spiral)
           && scrivi(path("generatori/scala-senza-palo.cfg"), seme(2, [&](QDataStream& out) { aperta.serialize(out); }))
           && scrivi(path("generatori/scala-troncata.cfg"), spiral.left(spiral.size() - 5))
           && scrivi(path("generatori/scala-quasi-piana.cfg"), seme(2, [&](QDataStream& out) { piatta.serialize(out); }))
           && scrivi(path("generatori/tornio.cfg"), rot)
           && scrivi(path("generatori/tornio-elica.cfg"), seme(6, [&](QDataStream& out) { elica.serialize(out); }))
           && scrivi(path("generatori/tornio-troncato.cfg"), rot.left(rot.size() - 6))
           && scrivi(path("generatori/ringhiera.cfg"), seme(7, [&](QDataStream& out) { ringhiera.serialize(out); }))
           && scrivi(path("generatori/ringhiera-inclinata.cfg"),
                     seme(7, [&](QDataStream& out) { inclinata.serialize(out); }))
           && scrivi(path("generatori/ringhiera-fitta.cfg"), seme(7, [&](QDataStream& out) { fitta.serialize(out); }))
           && scriviStruttureLegno(root);
}

// Solids, faces, meshes, images and points in whole drawings, with the
// damage files carry: face records numbering no vertex, meshes one point
// wide, images whose definition is missing or dangles.
bool scriviDxfSolidi(const QDir& root)
{
    using G = DxfCampioni::Gruppi;
    const auto disegno = [](const QVector<std::pair<QByteArray, G>>& entities, const G& objects) {
        G g = {{0, "SECTION"}, {2, "HEADER"}, {9, "$ACADVER"}, {1, "AC1015"}, {0, "ENDSEC"},
               {0, "SECTION"}, {2, "ENTITIES"}};
        int handle = 0x100;
        for (const auto& e : entities) {
            g.push_back({0, e.first});
            g.push_back({5, QByteArray::number(handle++, 16).toUpper()});
            g.push_back({8, "Corpi"});
            g.insert(g.end(), e.second.begin(), e.second.end());
        }
        g.insert(g.end(), {{0, "ENDSEC"}, {0, "SECTION"}, {2, "OBJECTS"}});
        g.insert(g.end(), objects.begin(), objects.end());
        g.insert(g.end(), {{0, "ENDSEC"}, {0, "EOF"}});
        return DxfCampioni::ascii(g);
    };
    const auto mesh = [](int m, int n, int flags) {
        QVector<std::pair<QByteArray, G>> out;
        out.push_back({"POLYLINE", {{66, "1"}, {70, QByteArray::number(16 | flags)}, {71, QByteArray::number(m)},
                                    {72, QByteArray::number(n)}}});
        for (int i = 0; i < m * n; ++i)
            out.push_back({"VERTEX", {{10, QByteArray::number(i % n)}, {20, QByteArray::number(i / n)},
                                      {30, QByteArray::number(i % 3)}, {70, "64"}}});
        out.push_back({"SEQEND", {}});
        return out;
    };
    const auto polyface = [](const QVector<std::array<int, 5>>& faces) {
        QVector<std::pair<QByteArray, G>> out;
        out.push_back({"POLYLINE", {{66, "1"}, {70, "64"}, {71, "4"}, {72, QByteArray::number(faces.size())}}});
        for (int k = 0; k < 4; ++k)
            out.push_back({"VERTEX", {{10, QByteArray::number(k & 1)}, {20, QByteArray::number(k >> 1)},
                                      {30, QByteArray::number(k)}, {70, "192"}}});
        for (const auto& f : faces)
            out.push_back({"VERTEX", {{62, QByteArray::number(f[4])}, {70, "128"}, {71, QByteArray::number(f[0])},
                                      {72, QByteArray::number(f[1])}, {73, QByteArray::number(f[2])},
                                      {74, QByteArray::number(f[3])}}});
        out.push_back({"SEQEND", {}});
        return out;
    };
    const auto immagine = [](const QByteArray& def) {
        G g = {{10, "1"}, {20, "2"}, {30, "0"}, {11, "0.5"}, {21, "0"}, {31, "0"}, {12, "0"}, {22, "0.5"}, {32, "0"},
               {13, "16"}, {23, "8"}};
        if (!def.isEmpty())
            g.push_back({340, def});
        return std::pair<QByteArray, G>("IMAGE", g);
    };
    const auto definizioni = [](const QVector<std::pair<QByteArray, QByteArray>>& defs) {
        G g;
        for (const auto& d : defs)
            g.insert(g.end(), {{0, "IMAGEDEF"}, {5, d.first}, {1, d.second}, {10, "16"}, {20, "8"}});
        return g;
    };
    const G quadrato = {{10, "0"}, {20, "0"}, {30, "1"}, {11, "10"}, {21, "0"}, {31, "1"},
                        {12, "0"}, {22, "10"}, {32, "1"}, {13, "10"}, {23, "10"}, {33, "1"}};
    G inclinato = quadrato;
    inclinato.insert(inclinato.end(), {{39, "5"}, {210, "0.6"}, {220, "0"}, {230, "0.8"}});
    G triangolo = {{10, "0"}, {20, "0"}, {11, "10"}, {21, "0"}, {12, "5"}, {22, "8"}, {13, "5"}, {23, "8"}, {62, "0"}};
    const std::pair<const char*, QByteArray> semi[] = {
        {"solido", disegno({{"SOLID", quadrato}, {"3DFACE", quadrato}, {"3DFACE", triangolo}}, {})},
        {"solido-inclinato", disegno({{"SOLID", inclinato}, {"SOLID", G{{210, "0"}, {220, "0"}, {230, "0"}}}}, {})},
        {"mesh-3x4", disegno(mesh(3, 4, 0), {})},
        {"mesh-chiusa", disegno(mesh(3, 4, 1 | 32), {})},
        {"mesh-n1", disegno(mesh(4, 1, 1 | 32), {})},
        {"mesh-corta", disegno(mesh(3, 4, 0).mid(0, 7) + QVector<std::pair<QByteArray, G>>{{"SEQEND", {}}}, {})},
        {"polyface-indici", disegno(polyface({{1, 2, 3, 4, 1}, {0, 0, 0, 0, 2}, {1, -2, 3, 0, 3}, {-1, -2, -3, -4, 0},
                                              {1, 2, 99, 0, 4}, {1, 2, 3, -99, 5}, {2, 2, 2, 2, 6},
                                              {-2147483647, 4, 3, 2, 256}}),
                                    {})},
        {"polyface-vuoto", disegno(polyface({}), {})},
        {"immagini", disegno({immagine("9A0"), immagine("9A1"), immagine(""), immagine("9FF")},
                             definizioni({{"9A0", "dir\\a.png"}, {"9A1", "/tmp/veltocad-assente/b.png"}}))},
        {"punto", disegno({{"POINT", {{10, "100"}, {20, "50"}, {30, "30"}, {62, "3"}}},
                           {"POINT", {{10, "1e300"}, {20, "0"}, {30, "0"}}}},
                          {})},
        {"solidi-regioni-proxy", disegno({{"3DSOLID", {{70, "1"}, {1, "acis"}}}, {"REGION", {{70, "1"}}},
                                          {"ACAD_PROXY_ENTITY", {{90, "499"}, {92, "0"}}}},
                                         {})},
    };
    bool ok = true;
    for (const auto& k : semi)
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/entita-%1.dxf").arg(QLatin1String(k.first))), k.second);
    return ok;
}

bool scriviDxf(const QDir& root)
{
    root.mkpath(QStringLiteral("dxf"));
    bool ok = true;
    for (const char* v : {"AC1009", "AC1014", "AC1015", "AC1018", "AC1021", "AC1032"}) {
        const DxfCampioni::Gruppi g = DxfCampioni::disegno(v);
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/disegno-%1.dxf").arg(QLatin1String(v))), DxfCampioni::ascii(g));
    }
    ok = ok && scrivi(root.filePath(QStringLiteral("dxf/binario-r12.dxf")),
                      DxfCampioni::binario(DxfCampioni::disegno("AC1009"), true))
         && scrivi(root.filePath(QStringLiteral("dxf/binario-2018.dxf")),
                   DxfCampioni::binario(DxfCampioni::disegno("AC1032"), false));
    using G = DxfCampioni::Gruppi;
    const std::pair<const char*, G> kinds[] = {
        {"LWPOLYLINE", {{90, "2"}, {70, "1"}, {10, "0"}, {20, "0"}, {42, "1"}, {10, "5"}, {20, "0"}}},
        {"POLYLINE", {{66, "1"}, {70, "64"}, {71, "2"}, {72, "1"}, {0, "VERTEX"}, {10, "0"}, {20, "0"}, {70, "192"},
                      {0, "VERTEX"}, {10, "1"}, {20, "1"}, {70, "192"}, {0, "VERTEX"}, {70, "128"}, {71, "1"},
                      {72, "-2"}, {0, "SEQEND"}}},
        {"SPLINE", {{71, "2"}, {72, "6"}, {73, "3"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"},
                    {10, "0"}, {20, "0"}, {10, "1"}, {20, "1"}, {10, "2"}, {20, "0"}}},
        {"INSERT", {{66, "1"}, {2, "\\U+00D8"}, {0, "ATTRIB"}, {2, "T"}, {1, "Citt\\U+00E0"}, {101, "Embedded Object"},
                    {1, "x"}, {0, "SEQEND"}}},
        {"HATCH", {{2, "ANSI31"}, {91, "1"}, {92, "1"}, {93, "2"}, {72, "1"}, {10, "0"}, {20, "0"}, {11, "1"},
                   {21, "0"}, {72, "2"}, {10, "0"}, {20, "0"}, {40, "1"}, {50, "0"}, {51, "180"}, {73, "1"},
                   {97, "0"}, {78, "1"}, {53, "45"}, {43, "0"}, {44, "0"}, {45, "1"}, {46, "1"}, {79, "1"}, {49, "1"}}},
        {"DIMENSION", {{70, "32"}, {13, "0"}, {23, "0"}, {14, "4"}, {24, "0"}, {50, "0"}}},
        {"MTEXT", {{3, "\\M+18140"}, {1, "\\U+00D8"}, {11, "1"}, {21, "1"}}},
        {"IMAGE", {{11, "1"}, {21, "0"}, {12, "0"}, {22, "1"}, {13, "8"}, {23, "8"}, {340, "1B"}}},
        {"3DFACE", {{10, "0"}, {11, "1"}, {12, "1"}, {22, "1"}, {70, "15"}}},
    };
    for (const auto& k : kinds)
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/entita-%1.dxf").arg(QString::fromLatin1(k.first).toLower())),
                          DxfCampioni::ascii(DxfCampioni::conEntita(k.first, k.second)));
    // The kinds the converters make, with what they meet in files: bulges,
    // open, closed and rational splines, codes of texts.
    const struct
    {
        const char* nome;
        const char* kind;
        G groups;
    } convertiti[] = {
        {"arco", "ARC", {{10, "1"}, {20, "1"}, {40, "2"}, {50, "350"}, {51, "10"}}},
        {"cerchio", "CIRCLE", {{10, "5"}, {20, "5"}, {40, "2"}, {62, "7"}}},
        {"arco-ellittico", "ELLIPSE", {{10, "0"}, {20, "0"}, {11, "4"}, {21, "3"}, {40, "0.5"}, {41, "5.5"}, {42, "0.8"}}},
        {"polilinea-bulge-chiusa", "POLYLINE", {{66, "1"}, {70, "1"}, {0, "VERTEX"}, {10, "0"}, {20, "0"}, {42, "0.414"}, {0, "VERTEX"},
                      {10, "10"}, {20, "0"}, {42, "-1"}, {0, "VERTEX"}, {10, "10"}, {20, "10"}, {0, "SEQEND"}}},
        {"polilinea-3d", "POLYLINE", {{66, "1"}, {70, "8"}, {0, "VERTEX"}, {10, "0"}, {20, "0"}, {30, "1"}, {70, "32"},
                      {0, "VERTEX"}, {10, "5"}, {20, "0"}, {30, "2"}, {70, "32"}, {0, "VERTEX"}, {10, "5"},
                      {20, "5"}, {30, "3"}, {70, "32"}, {0, "SEQEND"}}},
        {"spline-chiusa", "SPLINE", {{70, "9"}, {71, "3"}, {72, "8"}, {73, "4"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "0"},
                    {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "0"}, {20, "0"}, {10, "0"}, {20, "1"},
                    {10, "1"}, {20, "1"}, {10, "1"}, {20, "0"}}},
        {"spline-razionale", "SPLINE", {{70, "12"}, {71, "2"}, {72, "6"}, {73, "3"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"},
                    {40, "1"}, {40, "1"}, {10, "1"}, {20, "0"}, {41, "1"}, {10, "1"}, {20, "1"}, {41, "0.7071"},
                    {10, "0"}, {20, "1"}, {41, "1"}}},
        // Hatches: bulged polyline loops with an island inside an island,
        // edge loops of every kind, empty loops, a pattern line of more
        // dashes than the fill holds with the origin, a gradient, a solid.
        {"tratteggio-isole", "HATCH", {{2, "ANSI31"}, {70, "0"}, {91, "3"}, {92, "3"}, {72, "1"}, {73, "1"}, {93, "4"},
                    {10, "0"}, {20, "0"}, {42, "0"}, {10, "10"}, {20, "0"}, {42, "0.5"}, {10, "10"}, {20, "10"}, {42, "0"},
                    {10, "0"}, {20, "10"}, {42, "-1"}, {92, "2"}, {72, "0"}, {73, "1"}, {93, "3"}, {10, "2"}, {20, "2"},
                    {10, "8"}, {20, "2"}, {10, "5"}, {20, "8"}, {92, "2"}, {72, "0"}, {73, "0"}, {93, "4"}, {10, "4"},
                    {20, "3"}, {10, "6"}, {20, "3"}, {10, "5"}, {20, "5"}, {10, "4"}, {20, "3"}, {75, "0"}, {76, "1"},
                    {52, "0"}, {41, "1"}, {78, "1"}, {53, "45"}, {43, "0"}, {44, "0"}, {45, "-0.1"}, {46, "0.1"},
                    {79, "0"}, {98, "0"}}},
        {"tratteggio-lati", "HATCH", {{2, "ANSI32"}, {70, "0"}, {91, "2"}, {92, "1"}, {93, "4"}, {72, "1"}, {10, "0"},
                    {20, "0"}, {11, "10"}, {21, "0"}, {72, "2"}, {10, "10"}, {20, "5"}, {40, "5"}, {50, "90"},
                    {51, "270"}, {73, "0"}, {72, "3"}, {10, "5"}, {20, "10"}, {11, "5"}, {21, "0"}, {40, "0.5"},
                    {50, "0"}, {51, "180"}, {73, "1"}, {72, "4"}, {94, "3"}, {73, "0"}, {74, "0"}, {95, "8"}, {96, "4"},
                    {40, "0"}, {40, "0"}, {40, "0"}, {40, "0"}, {40, "1"}, {40, "1"}, {40, "1"}, {40, "1"}, {10, "0"},
                    {20, "10"}, {10, "-2"}, {20, "7"}, {10, "2"}, {20, "3"}, {10, "0"}, {20, "0"}, {97, "0"},
                    {92, "1"}, {93, "1"}, {72, "2"}, {10, "5"}, {20, "5"}, {40, "1"}, {50, "0"}, {51, "360"},
                    {73, "1"}, {97, "0"}, {75, "0"}, {76, "1"}, {52, "30"}, {41, "2"}, {78, "1"}, {53, "0"}, {43, "0"},
                    {44, "0"}, {45, "0"}, {46, "1"}, {79, "2"}, {49, "1"}, {49, "-0.5"}, {98, "0"}}},
        {"tratteggio-vuoto", "HATCH", {{2, "ANSI31"}, {70, "0"}, {91, "3"}, {92, "1"}, {93, "0"}, {97, "0"}, {92, "2"},
                    {72, "0"}, {73, "1"}, {93, "0"}, {92, "1"}, {93, "1"}, {72, "4"}, {94, "3"}, {73, "0"}, {74, "0"},
                    {95, "0"}, {96, "0"}, {97, "0"}, {75, "0"}, {76, "1"}, {78, "0"}, {98, "0"}}},
        {"tratteggio-trattini", "HATCH", {{2, "TRATTI"}, {70, "0"}, {91, "1"}, {92, "2"}, {72, "0"}, {73, "1"}, {93, "3"},
                    {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {10, "0"}, {20, "10"}, {75, "0"}, {76, "2"}, {52, "45"},
                    {41, "3"}, {78, "2"}, {53, "45"}, {43, "1"}, {44, "2"}, {45, "0.5"}, {46, "0.5"}, {79, "10"},
                    {49, "1"}, {49, "-1"}, {49, "2"}, {49, "-2"}, {49, "3"}, {49, "-3"}, {49, "4"}, {49, "-4"}, {49, "5"},
                    {49, "-5"}, {53, "135"}, {43, "0"}, {44, "0"}, {45, "1"}, {46, "0"}, {79, "3"}, {49, "1"},
                    {49, "-1"}, {49, "0"}, {98, "0"}, {1001, "ACAD"}, {1010, "2"}, {1020, "3"}, {1030, "0"}}},
        {"tratteggio-gradiente", "HATCH", {{62, "7"}, {2, "SOLID"}, {70, "1"}, {91, "1"}, {92, "2"}, {72, "0"}, {73, "1"},
                    {93, "3"}, {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {10, "0"}, {20, "10"}, {75, "0"}, {76, "1"},
                    {98, "0"}, {450, "1"}, {451, "0"}, {452, "0"}, {453, "2"}, {460, "0"}, {461, "0"}, {470, "LINEAR"}}},
        {"tratteggio-solido", "HATCH", {{62, "1"}, {2, "SOLID"}, {70, "1"}, {91, "1"}, {92, "2"}, {72, "0"}, {73, "1"},
                    {93, "4"}, {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {10, "10"}, {20, "10"}, {10, "0"}, {20, "10"},
                    {75, "0"}, {76, "1"}, {98, "0"}}},
        // Dimensions of every kind: only aligned and rotated ones are made.
        {"quota-ruotata", "DIMENSION", {{10, "5"}, {20, "3"}, {70, "32"}, {13, "10"}, {23, "0"}, {14, "0"}, {24, "1"}, {50, "90"}}},
        {"quota-allineata", "DIMENSION", {{10, "5"}, {20, "3"}, {70, "33"}, {13, "0"}, {23, "0"}, {14, "4"}, {24, "3"}}},
        {"quota-angolare", "DIMENSION", {{10, "0"}, {20, "5"}, {70, "34"}, {13, "0"}, {23, "0"}, {14, "4"}, {24, "0"},
                    {15, "0"}, {25, "0"}, {16, "2"}, {26, "2"}}},
        {"quota-diametro", "DIMENSION", {{10, "1"}, {20, "0"}, {70, "35"}, {15, "-1"}, {25, "0"}}},
        {"quota-raggio", "DIMENSION", {{10, "0"}, {20, "0"}, {70, "36"}, {15, "1"}, {25, "0"}}},
        {"quota-tre-punti", "DIMENSION", {{10, "0"}, {20, "2"}, {70, "37"}, {13, "1"}, {23, "0"}, {14, "0"}, {24, "1"},
                    {15, "0"}, {25, "0"}}},
        {"quota-ordinata", "DIMENSION", {{10, "0"}, {20, "0"}, {70, "102"}, {13, "3"}, {23, "4"}, {14, "6"}, {24, "4"}}},
        {"testo-codici", "TEXT", {{10, "0"}, {20, "0"}, {40, "2.5"}, {1, "%%c10 45%%d \\U+00B1 %%p"}, {50, "90"}}},
        {"mtext-codici", "MTEXT", {{10, "0"}, {20, "0"}, {40, "2"}, {71, "5"}, {50, "30"},
                   {1, "{\\fArial|b1|i1;A}\\P\\H2x;\\C1;B\\c255;\\LC\\l\\S1^2;\\Q5;{\\{x\\}}"}}},
    };
    for (const auto& k : convertiti)
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/entita-%1.dxf").arg(QLatin1String(k.nome))),
                          DxfCampioni::ascii(DxfCampioni::conEntita(k.kind, k.groups)));
    ok = ok && scriviDxfSolidi(root);
    // Block references: nested, scaled and mirrored, with attributes, a
    // multiple insert, blocks inserting themselves and blocks that multiply.
    {
        DxfBlocchi d;
        d.layer("Blu", 5, "DASHED").blocco("Targa", 2, 1).linea(0, 0, 10, 0, 0, "0", "BYBLOCK").cerchio(5, 5, 3, 0);
        d.testo(0, -2, 1, "Porta").attdef("NOME", "n").attdef("NASCOSTO", "h", 1).attdef("FISSO", "f", 2).fineBlocco();
        d.blocco("Parete").linea(0, 0, 40, 0).insert("Targa", 10, 10, 2, 1, 30, 1, "0", QByteArray(), true);
        d.attrib("NOME", "Sala").attrib("NASCOSTO", "x", 1).seqend().insert("Targa", 30, 0, -1, 1, 0, 256, "Blu", "ByLayer");
        d.minsert("Targa", 0, 50, 3, 2, 15, 10).fineBlocco();
        d.insert("Parete", 0, 0, 1, 1, 0, 5).insert("Parete", 100, 0, 0.5, -2, 200).attdef("SOLO", "v");
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/blocchi-annidati.dxf")), d.dxf());
    }
    {
        DxfBlocchi d;
        d.blocco("A").linea(0, 0, 10, 0).insert("A", 0, 5).insert("B", 5, 0).fineBlocco();
        d.blocco("B").cerchio(0, 0, 2).insert("A", 1, 1, 2, 2, 45).fineBlocco();
        d.insert("A").insert("B", 50, 50).linea(100, 0, 200, 0);
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/blocchi-autoinseriti.dxf")), d.dxf());
    }
    {
        // Ten levels of ten references each.
        DxfBlocchi d;
        d.blocco("L0").linea(0, 0, 1, 0).fineBlocco();
        for (int i = 1; i <= 10; ++i) {
            d.blocco(QStringLiteral("L%1").arg(i));
            for (int k = 0; k < 10; ++k)
                d.insert(QStringLiteral("L%1").arg(i - 1), k * 2, 0, 0.5, 0.5, 10);
            d.fineBlocco();
        }
        d.insert("L10");
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/blocchi-moltiplicati.dxf")), d.dxf());
    }
    {
        DxfBlocchi d("AC1021");
        d.blocco(QStringLiteral("Blocco_città")).linea(0, 0, 1, 1).fineBlocco();
        d.blocco(QStringLiteral("Блок")).insert(QStringLiteral("Blocco_città"), 0, 0, 1e300, 1e300).fineBlocco();
        d.insert(QStringLiteral("Блок"), 1, 1, 1e-300, 3).insert(QStringLiteral("Blocco_città")).gruppi("210\n0\n220\n1\n230\n0\n");
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/blocchi-unicode-estremi.dxf")), d.dxf());
    }
    {
        // A reference standing on its side turns the block's y into heights.
        DxfBlocchi d;
        d.blocco("Z").gruppi("0\nPOLYLINE\n8\n0\n66\n1\n70\n8\n0\nVERTEX\n8\n0\n10\n0\n20\n1e200\n30\n0\n70\n32\n"
                           "0\nVERTEX\n8\n0\n10\n10\n20\n-1e200\n30\n0\n70\n32\n0\nVERTEX\n8\n0\n10\n0\n20\n5\n30\n0\n"
                           "70\n32\n0\nSEQEND\n8\n0\n");
        d.fineBlocco().insert("Z").gruppi("210\n0\n220\n1\n230\n0\n");
        ok = ok && scrivi(root.filePath(QStringLiteral("dxf/blocchi-in-piedi.dxf")), d.dxf());
    }
    // What the kit's own writer gives, of every version, ASCII and binary.
    ok = ok && SemiDxf::scriviScritti(QDir(root.filePath(QStringLiteral("dxf"))));
    return ok;
}

// PDF pages for the conversion into drawing elements: the writer's page of
// every kind, pages with two optional-content groups (one off), a broken
// cross-reference table, an empty page, a protected one, and a clipped, a
// shaded and a form-field page.
bool scriviPdf(const QDir& root)
{
    root.mkpath(QStringLiteral("pdf"));
    const auto seme = [&root](const char* name, const QByteArray& bytes) {
        return scrivi(root.filePath(QStringLiteral("pdf/") + QString::fromLatin1(name)), bytes);
    };
    return seme("ogni_tipo.pdf", PdfVettori::paginaCompleta()) && seme("due_livelli.pdf", PdfVettori::dueLivelli())
           && seme("ogni_tipo_livelli.pdf", PdfVettori::ogniTipoDueLivelli())
           && seme("xref_rotta.pdf", PdfVettori::xrefRotta()) && seme("vuota.pdf", PdfVettori::paginaVuota())
           && seme("protetto.pdf", pdfProtetto()) && seme("tre_pagine.pdf", pdfDiProva(3))
           && seme("ritagliata.pdf", PdfVettori::ritagliata()) && seme("sfumata.pdf", PdfVettori::sfumata())
           && seme("widget.pdf", PdfVettori::conWidget());
}

// Update archives: one signed with the fuzz key, one with a byte changed
// after signing, and one cut short.
bool scriviAggiornamenti(const QDir& root)
{
    root.mkpath(QStringLiteral("aggiornamento"));
    ScrittoreZip zip;
    zip.aggiungi(QStringLiteral("bin/VeltoCad"), "#!/bin/sh\n", 0100755);
    zip.aggiungi(QStringLiteral("share/veltocad/dati.txt"), "dati\n");
    const QString signedPath = root.filePath(QStringLiteral("aggiornamento/firmato.zip"));
    if (!zip.scrivi(signedPath) || !FirmaArchivio::firma(signedPath, ChiaveFuzzAggiornamento::segreta(), nullptr))
        return false;
    QFile f(signedPath);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    QByteArray changed = bytes;
    changed[40] = char(changed[40] ^ 1);
    return scrivi(root.filePath(QStringLiteral("aggiornamento/alterato.zip")), changed)
           && scrivi(root.filePath(QStringLiteral("aggiornamento/troncato.zip")), bytes.left(bytes.size() - 30));
}

// Documents carrying a vector view in each state: the model with its section
// segments shown alone, the removal, the joined faces, and the pieces of a
// joining with the union off.
bool scriviVisteVettoriali(const QDir& root)
{
    root.mkpath(QStringLiteral("documento"));
    struct Vista
    {
        const char* name;
        int mode;
        bool onlySections;
        bool union_;
    };
    const Vista viste[] = {{"documento/vista-vettoriale-0-solo-sezioni.vltc", 0, true, true},
                           {"documento/vista-vettoriale-1.vltc", 1, false, true},
                           {"documento/vista-vettoriale-2-unione.vltc", 2, false, true},
                           {"documento/vista-vettoriale-2-pezzi.vltc", 2, false, false}};
    bool ok = true;
    for (const Vista& v : viste) {
        MainWindow w;
        accorciaTabelle(&w);
        CTipoLucRec* floor = w.currentLayer();
        floor->setLcVis3D(true);
        // One wall across the view, one along it that the near plane cuts.
        addTestWall(floor, &w, QLineF(-250, 0, 250, 0), 15);
        addTestWall(floor, &w, QLineF(300, -200, 300, 1000), 15);
        cameraItem* camera = w.mycamera;
        camera->setLine(QLineF(camera->mapFromScene(QPointF(0, 1200)), camera->mapFromScene(QPointF(0, 0))));
        camera->setAltezzaCamera(100);
        camera->setAltezzaOsservato(100);
        camera->setDistanzaMinima(300);
        camera->setDistanzaMassima(20000);
        camera->setTipoProiezione(1);
        setRealUnion(v.union_);
        w.findChild<QComboBox*>(QStringLiteral("comboBox_remove_hidden"))->setCurrentIndex(v.mode);
        w.findChild<QComboBox*>(QStringLiteral("comboBox_Sez_Prosp"))->setCurrentIndex(v.onlySections ? 1 : 0);
        w.aggiornaVistaVettoriale();
        ok = ok && HiddenLineUnit::di(&w).removeOK == v.mode
             && CSerialize::saveGraphics(root.filePath(QString::fromLatin1(v.name)), &w);
        setRealUnion(true);
    }
    return ok;
}

int main(int argc, char** argv)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    TestEnvironment::nameApplication();
    if (argc < 2) {
        QTextStream(stderr) << "uso: genera_corpus <cartella del corpus>\n";
        return 2;
    }
    if (QLatin1String(argv[1]) == QLatin1String("--vista-vettoriale") && argc == 3)
        return scriviVisteVettoriali(QDir(QFile::decodeName(argv[2]))) ? 0 : 1;
    if (QLatin1String(argv[1]) == QLatin1String("--campi")) {
        if (argc < 4) {
            QTextStream(stderr) << "uso: genera_corpus --campi <cartella> <seme>...\n";
            return 2;
        }
        QStringList seeds;
        for (int i = 3; i < argc; ++i)
            seeds << QFile::decodeName(argv[i]);
        const int written = scriviCampi(QDir(QFile::decodeName(argv[2])), seeds);
        if (written < 0)
            return 1;
        QTextStream(stderr) << written << " varianti scritte\n";
        return 0;
    }
    const QDir root(QFile::decodeName(argv[1]));
    for (const char* sub : {"documento", "piano", "oggetto", "appunti", "xyz", "colori", "vecchio", "nuvola",
                            "fills", "pat", "tile", "mats", "stra",
                            "stratidefault", "stratigrafie"})
        root.mkpath(QString::fromLatin1(sub));
    const auto path = [&root](const char* name) { return root.filePath(QString::fromLatin1(name)); };

    {
        MainWindow empty;
        accorciaTabelle(&empty);
        if (!CSerialize::saveGraphics(path("documento/vuoto.vltc"), &empty))
            return 1;
    }

    {
        // One material of each photoreal kind, the first with a texture, so
        // that the readers meet every kind's record.
        MainWindow kinds;
        accorciaTabelle(&kinds);
        kinds.materiale = {nullptr};
        for (int kind = OBJ; kind <= PRINCIPLED; ++kind) {
            auto* m = new CTipoMateriale(kinds.oggetto());
            m->nomeMateriale = QStringLiteral("fotoreale %1").arg(kind);
            m->coloreMatRGB = QColor::fromHsv(kind * 40, 200, 200);
            m->coloreTrasparenzaRGB = Qt::white;
            m->matOsp = TipoMatOsp(kind);
            m->matOSP = CTipoMaterialeOspRay::copiaPer(m->matOsp, nullptr, m);
            if (kind == OBJ) {
                m->textureDiffuse = new CtipoTexture(102, m);
                m->textureDiffuse->hBitDiffuse = new QImage(2, 2, QImage::Format_RGB32);
                m->textureDiffuse->hBitDiffuse->fill(Qt::darkYellow);
                m->textureDiffuse->nomeTexture = QStringLiteral("trama");
                m->textureAttiva = true;
            }
            kinds.materiale.append(m);
        }
        kinds.numMateriali = kinds.materiale.size();
        if (!CSerialize::saveGraphics(path("documento/materiali.vltc"), &kinds))
            return 1;
    }

    MainWindow w;
    accorciaTabelle(&w);
    const Disegno d = disegna(&w);
    if (!d.object)
        return 1;
    const QImage preview(4, 4, QImage::Format_RGB32);
    bool ok = CSerialize::saveGraphics(path("documento/disegno.vltc"), &w)
              && CSerialize::saveLayer(path("piano/piano.vltl"), w.mainHdl.indexOf(d.floor), &w);
    QImage small = preview;
    small.fill(Qt::white);
    ok = ok && CSerialize::saveLibraryObject(path("oggetto/oggetto.vlto"), d.object, &w, &small);
    ok = ok && scrivi(path("appunti/appunti.rec"), CSerialize::copiaAppunti(d.copied, &w));
    CTipoObjRec* nested = annida(&w, d.floor);
    ok = ok && nested && CSerialize::saveLibraryObject(path("oggetto/annidato.vlto"), nested, &w, &small);
    // An object with its own box, solid, as "Applica Oggetto" fits it.
    {
        auto* box = new CTipoRetRec(QRectF(-50, -20, 100, 40), d.floor);
        box->setMyDocument(&w);
        box->setAREF(kAREFRAPP);
        box->setTipo3D(prisma);
        box->setAltezza(50);
        auto* top = new CTipoSegRec(QLineF(-50, -20, 50, -20), d.floor, &w);
        CTipoObjRec* fitted = CTipoObjRec::createObjFromList(&w, {box, top}, d.floor, false);
        ok = ok && fitted && CSerialize::saveLibraryObject(path("oggetto/applica.vlto"), fitted, &w, &small);
    }
    // A lone window: its entry goes on with its place and its axis midpoint.
    auto* wall = new CTipoMurRec(d.floor, &w);
    wall->setAxe(QPointF(0, 0), QPointF(400, 0));
    wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
    CTipoAperturaRec* window = wall->addOpeningNew(100, 90, w.defaultOpening());
    ok = ok && window && scrivi(path("appunti/apertura.rec"), CSerialize::copiaAppunti({window}, &w));
    // A wall carrying two openings, one of them in a material, beside a lone
    // opening of another wall with its two points.
    {
        auto* carrier = new CTipoMurRec(d.floor, &w);
        carrier->setAxe(QPointF(0, 600), QPointF(500, 600));
        carrier->updateSelectionPolygon(CTipoMurRec::kCentrato);
        CTipoAperturaRec* first = carrier->addOpeningNew(50, 80, w.defaultOpening());
        CTipoAperturaRec* second = carrier->addOpeningNew(250, 120, w.defaultOpening());
        if (first && w.materiale.size() > 1)
            first->setMateriale(0, w.materiale.at(1));
        ok = ok && first && second
             && scrivi(path("appunti/muro-aperture.rec"),
                       CSerialize::copiaAppunti({carrier, first, second, window}, &w));
    }
    // A small turned picture: the image travels as a PNG inside the record.
    QImage pixels(4, 3, QImage::Format_ARGB32);
    pixels.fill(QColor(200, 40, 40, 128));
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(pixels), d.floor);
    picture->setMyDocument(&w);
    picture->setPos(30, -20);
    picture->setTransform(QTransform().rotate(30).scale(2, 2));
    ok = ok && scrivi(path("appunti/immagine.rec"), CSerialize::copiaAppunti({picture}, &w));
    {
        // An imported drawing of three layers, one of them empty, turned, in
        // every target that holds elements.
        MainWindow dxf;
        accorciaTabelle(&dxf);
        CTipoLucRec* floor = dxf.currentLayer();
        DXFGraphicsItem* drawing = addTestDrawing(floor, &dxf);
        drawing->setTransform(QTransform().rotate(15));
        drawing->setVisible3D(true);
        ok = ok && CSerialize::saveGraphics(path("documento/disegno-dxf.vltc"), &dxf)
             && CSerialize::saveLayer(path("piano/disegno-dxf.vltl"), dxf.pnAtt, &dxf)
             && scrivi(path("appunti/disegno-dxf.rec"), CSerialize::copiaAppunti({drawing}, &dxf));
        // An element of a sheared drawing goes as a plain one of the floor.
        drawing->setTransform(QTransform(1.2, 0.3, 0.4, 0.8, 0, 0));
        CTipiElementi* inside = nullptr;
        if (CTipoLucRec* layer = layerOf(drawing, "Muri"))
            for (QGraphicsItem* child : layer->childItems())
                if (!inside && qgraphicsitem_cast<CTipoSegRec*>(child))
                    inside = dynamic_cast<CTipiElementi*>(child);
        ok = ok && inside
             && scrivi(path("appunti/elemento-dxf.rec"), CSerialize::copiaAppunti({inside}, &dxf));
        drawing->setTransform(QTransform().rotate(15));
        CTipoObjRec* holder = CTipoObjRec::createObjFromList(&dxf, {drawing}, floor, true);
        ok = ok && holder
             && CSerialize::saveLibraryObject(path("oggetto/disegno-dxf.vlto"), holder, &dxf, &small);
    }
    ok = ok && scriviAlterati(root);
    ok = ok && scriviListeXYZ(root);
    ok = ok && scriviFilePunti(root);
    ok = ok && scriviColori(root);
    ok = ok && scriviFills(root);
    ok = ok && scriviStratigrafie(root);
    ok = ok && scriviPat(root);
    ok = ok && scriviTasselli(root);
    ok = ok && scriviMats(root);
    ok = ok && scriviStrati(root);
    ok = ok && scriviVecchi(root);
    ok = ok && scriviNuvole(root);
    ok = ok && scriviAvvio(root);
    ok = ok && scriviSemiPcd(root);
    ok = ok && scriviIfc(root);
    ok = ok && scriviFormeIfc(root);
    ok = ok && scriviDxf(root);
    ok = ok && scriviGeneratori(root);
    ok = ok && scriviAggiornamenti(root);
    ok = ok && scriviPdf(root);
    ok = ok && scriviVisteVettoriali(root);
    return ok ? 0 : 1;
}
