/*
 * Writes a MainWindow's whole default environment as one block, reads it into another window and
 * compares the two, through memory or through the settings files in the application data folder.
 * The block begins with a series number and the element prototypes and contains the options block
 * as one of its parts; olderBlock builds the layouts of earlier series by hand. A MainWindow reads
 * the settings files while it is being constructed, so the tests take care to remove or write a
 * file before they create the window that should start without it or with it. Whole blocks are
 * compared byte by byte once the window layout, which depends on the screen, has been replaced.
 */
#include <cmath>
#include <memory>

#include <QBuffer>
#include <QComboBox>
#include <QDockWidget>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSplitter>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoinfissorec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipoquoterec.h"
#include "document/tipoolocalita.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"
#include "elements/elementkinds.h"
#include "geometry3d/hiddenlineunit.h"
#include "geometry3d/osprayviewermain.h"
#include "io/cserialize.h"
#include "scene/graphicsview.h"
#include "defaultsblock.h"
#include "modalanswer.h"
#include "olderrecord.h"
#include "savedpreview.h"
#include "streambytes.h"
#include "testenvironment.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

namespace {

// A block of an older series, written from w's own parts: fields 1-25, then
// (with tail) 26-29, the fields of 30-38 the series has, the sun record and,
// from 122, the render options.
QByteArray olderBlock(MainWindow& w, qint32 series, bool tail, const QVector<qint32>& ints)
{
    // tail false stops after field 25, the units, for a block that ends early. ints is left to the
    // caller so that a test can choose how many entries the integer vector has.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    // The 14 prototype slots; kinds not built yet hold the absent mark.
    const qint32 absent = -1;
    // Field 1: the reader learns the series here and chooses the later fields by it.
    out << series;
    for (int slot = 0; slot < ElementKinds::NumPrototypeSlots; ++slot) {
        const ElementKinds::Kind* kind = ElementKinds::ofPrototypeSlot(slot);
        if (kind && kind->prototype) {
            const QByteArray record = olderRecord(kind->prototype(&w), series);
            // Raw bytes, because streaming the QByteArray would put its length in front of the
            // record and the reader would take that for data.
            out.writeRawData(record.constData(), record.size());
        } else
            out << absent;
    }
    // Fields 16 to 23: background colour, arrow step, grid steps of 20 and 30, grid visible, work
    // area, grid visible once more and panel position. The two grid flags differ here.
    out << qint32(0xFF102030) << 2.5 << 20.0 << 30.0 << false << QRectF(-10, -10, 20, 20) << true
        << qint32(1);
    // Field 24 is the whole options block and field 25 the units, both from the writers in use
    // now.
    CSerialize::serializeParametri(out, &w);
    w.saveParametriUnitaMisura(out);
    if (!tail)
        return bytes;
    // Fields 26 to 29: the categories, the sets, where the computation applies and the subtotals
    // flag. The set list is empty, so that the reader has to supply its absent entry.
    out << QVector<QString>{QStringLiteral("assente"), QStringLiteral("muri")} << QVector<QString>{}
        << qint32(1) << true;
    // Each test of the series adds what that series brought in. The order is the block's order, so
    // a new field goes at its place in the block and not at the end of this function.
    if (series >= 107)
        out << QByteArray("stato");
    if (series >= 108)
        out << QByteArray("geometria");
    if (series >= 109)
        out << true << false;
    if (series >= 113)
        out << true << true << ints << QVector<bool>{true, false, true} << QVector<double>{0.8};
    w.saveParametriSole(out);
    // The 42 differs from the 5 that olderSeriesReadTheirFields sets in its target, which shows
    // whether the render options were read.
    if (series >= 122) {
        PreferencesOSPray pref;
        pref.nMaxIter = 42;
        ImageOptionOSPray image;
        OSPRayViewerMain::serialize(out, &pref, &image);
    }
    return bytes;
}

} // namespace

// The settings files outlive the windows and the tests, so a test that depends on one removes or
// writes it itself before it starts.
class TestOptionBlockDefaults : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsTheEnvironment();
    void gridVisibleIsWrittenTwice();
    void olderSeriesReadTheirFields_data();
    void olderSeriesReadTheirFields();
    void blockEndingAfterUnitsGetsAbsentEntries();
    void shortIntVectorAppliesWholeGroups();
    void readingTwiceLeavesTheSameState();
    void sunRecordOfVersion100KeepsThePlace();
    void renderRecordLayout();
    void reloadWithoutFileShowsNothing();
    void saveEnvironmentThenReload();
    void settingsFileShowsItsOptions_data();
    void settingsFileShowsItsOptions();
    void failedSaveIsReportedAndKeepsNothingHalfWritten();
    void savedEnvironmentComesBackWhole();
    void floorViewOptionsHoldFromTheStart_data();
    void floorViewOptionsHoldFromTheStart();
    void savedDocksComeBackAtStart_data();
    void savedDocksComeBackAtStart();
    void aDocumentLeavesTheDocksAlone();
    void prototypesKeepNoGeometry();
    void vectorViewOptionsFile();
    void failedSettingsWritesAnswerFalse_data();
    void failedSettingsWritesAnswerFalse();
    void damagedSettingsFileStartsOnDefaults_data();
    void damagedSettingsFileStartsOnDefaults();
    void reloadOfDamagedSettingsFileKeepsTheSettings();
};

void TestOptionBlockDefaults::roundTripKeepsTheEnvironment()
{
    MainWindow source;
    source.defaultText()->setPlainText(QStringLiteral("prototipo"));
    // A point read back always has a cosmetic pen.
    QPen pen = source.defaultPunto()->pen();
    pen.setCosmetic(true);
    source.defaultPunto()->setPen(pen);
    // A segment needs a length to come back as it was written, since its record is compared byte
    // by byte below.
    source.defaultSegment()->setLine(QLineF(0, 0, 10, 0));
    source.defaultPunto()->setScala(3);
    source.defaultWall()->setSpessP(20, 20);
    source.defaultWall()->setAltezP(310, 330);
    source.defaultWall()->setVis_up(false);
    source.defaultOpening()->setPortaSI(true);
    source.defaultOpening()->setAltezzaPorta(215);
    source.defaultOpening()->setDavanzale(92);
    source.defaultOpening()->setTipoPF(CTipoAperturaRec::kPFMazzRette);
    // A framed opening's properties copied onto the default bring its frame,
    // which the block carries but the reader drops with its object.
    auto* frame = new CTipoInfissoRec(source.defaultOpening(), &source);
    frame->setNumeroAnte(4);
    frame->setIdOggetto(new CTipoObjRec(frame, &source));
    frame->idOggetto()->setNomeObj(QStringLiteral("anta"));
    source.defaultOpening()->setInfisso(frame);
    source.gPOG.coloreSfondoRGB = 0xFF0A0B0C;
    source.gPOF.passoFreccia = 4.5;
    source.gPOG.grigliaPassoX = 25;
    source.gPOG.grigliaPassoY = 35;
    source.gPOG.grigliaVisibile = false;
    source.gPOG.areaLavoro = QRectF(-100, -200, 300, 400);
    source.posizionePannelloElementi = 1;
    source.listaCategorie = {QStringLiteral("assente"), QStringLiteral("intonaci")};
    source.listaInsieme = {QStringLiteral("assente"), QStringLiteral("lotto 1"), QStringLiteral("lotto 2")};
    source.gPOF.applicaComputoA = kSoloPianiVisibili;
    source.gPOF.soloSubTotali = true;
    source.gPOG.selUltimoElem = true;
    source.gPOF.posizioneAttualeVisibile = false;
    source.ui->actionElementi_intersecati->setChecked(true);
    source.ui->actionSenza_maniglie->setChecked(true);
    source.m_minuteSave = 17;
    source.luceAmbiente.colore = qRgb(10, 20, 30);
    source.luceAmbiente.intensita = 0.65;
    source.visibiliPolDocfa = true;
    source.gPOG.assiMsVisibili = false;
    source.m_insert2Click = true;
    // The list holds plain pointers, so the old places are deleted before the list is replaced.
    qDeleteAll(source.localitaLatitudine);
    source.localitaLatitudine = {new TipooLocalita(QStringLiteral("Roma"), 41.9),
                                 new TipooLocalita(QStringLiteral("Sydney"), -33.9)};
    source.gPOX.numGiorno = 200;
    source.gPOX.numOra = 9;
    source.gPOX.numMinuto = 45;
    source.gPOF.oraDecimale = 9.75;
    source.gPOX.orientamentoNord = 90;
    source.gPOX.spengiTutteLeLuci = true;
    // Points at Sydney, the second of the two places above, to tell it from a first entry taken by
    // default.
    source.gPOX.ixLatitudine = 1;
    source.m_ospPrefViewer.nMaxIter = 77;
    source.m_ospPrefViewer.renderName = QStringLiteral("scivis");
    source.m_ospImageOpt.exposure = 2.5f;
    const QByteArray bytes = defaultsBlock(source);

    MainWindow target;
    bool atEnd = false;
    QCOMPARE(readDefaults(target, bytes, &atEnd), QDataStream::Ok);
    // Status Ok alone would not show bytes left over; atEnd proves that the reader took the whole
    // block.
    QVERIFY(atEnd);
    // Comparing written records covers the fields of an element without naming them, including
    // those added later.
    QCOMPARE(elementBytes(target.defaultText()), elementBytes(source.defaultText()));
    QCOMPARE(elementBytes(target.defaultSegment()), elementBytes(source.defaultSegment()));
    QCOMPARE(elementBytes(target.defaultLight()), elementBytes(source.defaultLight()));
    QCOMPARE(elementBytes(target.defaultPunto()), elementBytes(source.defaultPunto()));
    // Index 1 is the second of the two values: 330 out of setAltezP(310, 330).
    QCOMPARE(target.defaultWall()->spessP(1), 20.0);
    QCOMPARE(target.defaultWall()->altezP(1), 330.0);
    QVERIFY(!target.defaultWall()->getVis_up());
    QVERIFY(target.defaultOpening()->getPortaSI());
    QCOMPARE(target.defaultOpening()->getAltezzaPorta(), 215.0);
    QCOMPARE(target.defaultOpening()->getDavanzale(), 92.0);
    QCOMPARE(target.defaultOpening()->getTipoPF(), int(CTipoAperturaRec::kPFMazzRette));
    // The frame and its object are gone from the target, and no child item is left on the opening
    // either.
    QVERIFY(!target.defaultOpening()->infisso());
    QVERIFY(target.defaultOpening()->childItems().isEmpty());
    // Taken off only now, after the block was written with it. The source's record would otherwise
    // still hold the frame, and the comparison below could not succeed.
    source.defaultOpening()->eliminaInfisso();
    QCOMPARE(elementBytes(target.defaultOpening()), elementBytes(source.defaultOpening()));
    QCOMPARE(target.gPOG.coloreSfondoRGB, QRgb(0xFF0A0B0C));
    QCOMPARE(target.gPOF.passoFreccia, 4.5);
    QCOMPARE(target.gPOG.grigliaPassoX, 25.0);
    QCOMPARE(target.gPOG.grigliaPassoY, 35.0);
    QVERIFY(!target.gPOG.grigliaVisibile);
    QCOMPARE(target.gPOG.areaLavoro, QRectF(-100, -200, 300, 400));
    QCOMPARE(target.posizionePannelloElementi, 1);
    QCOMPARE(target.listaCategorie, source.listaCategorie);
    QCOMPARE(target.listaInsieme, source.listaInsieme);
    // The set list has three names, and the combo has to show exactly those.
    QCOMPARE(target.ui->comboBox_insieme->count(), 3);
    QCOMPARE(target.ui->comboBox_categoria->itemText(1), QStringLiteral("intonaci"));
    QCOMPARE(target.gPOF.applicaComputoA, int(kSoloPianiVisibili));
    QVERIFY(target.gPOF.soloSubTotali);
    // The target keeps the bytes it read in statoFinestre and statoGeometria, so these are the
    // source's layout and not what the target's own window looks like.
    QCOMPARE(target.statoFinestre, source.saveState(0));
    QCOMPARE(target.statoGeometria, source.saveGeometry());
    QVERIFY(target.gPOG.selUltimoElem);
    QVERIFY(!target.gPOF.posizioneAttualeVisibile);
    // The source only checked the menu actions; the target has to come out with both the member
    // and the action set.
    QVERIFY(target.m_includiIntersecati);
    QVERIFY(target.m_senzaManiglie);
    QVERIFY(target.ui->actionElementi_intersecati->isChecked());
    QVERIFY(target.ui->actionSenza_maniglie->isChecked());
    QCOMPARE(target.m_minuteSave, 17);
    QCOMPARE(target.luceAmbiente.colore, qRgb(10, 20, 30));
    QCOMPARE(target.luceAmbiente.intensita, 0.65);
    QVERIFY(target.visibiliPolDocfa);
    QVERIFY(!target.gPOG.assiMsVisibili);
    QVERIFY(!target.ui->actionMouse_con_assi->isChecked());
    QVERIFY(target.m_insert2Click);
    QCOMPARE(target.localitaLatitudine.size(), 2);
    QCOMPARE(target.localitaLatitudine[1]->Localita, QStringLiteral("Sydney"));
    QCOMPARE(target.localitaLatitudine[1]->latititudine, -33.9);
    QCOMPARE(target.gPOX.numGiorno, 200);
    QCOMPARE(target.gPOX.numOra, 9);
    QCOMPARE(target.gPOX.numMinuto, 45);
    QCOMPARE(target.gPOF.oraDecimale, 9.75);
    QCOMPARE(target.gPOX.orientamentoNord, 90.0);
    QVERIFY(target.gPOX.spengiTutteLeLuci);
    QCOMPARE(target.gPOX.ixLatitudine, 1);
    QCOMPARE(target.m_ospPrefViewer.nMaxIter, 77);
    QCOMPARE(target.m_ospPrefViewer.renderName, QStringLiteral("scivis"));
    QCOMPARE(target.m_ospImageOpt.exposure, 2.5f);
    // A block from defaultsBlock carries the current series number, and reading it sets the
    // window's file version.
    QCOMPARE(target.fileVersion(), int(serieDocumento));
}

void TestOptionBlockDefaults::gridVisibleIsWrittenTwice()
{
    MainWindow w;
    w.gPOG.grigliaVisibile = false;
    QByteArray bytes = defaultsBlock(w);
    // Field 22 (the second copy) wins over field 20 when they disagree.
    // The prototype slots of kinds not built yet hold only the absent mark.
    int afterPrototypes = 4;
    for (int slot = 0; slot < ElementKinds::NumPrototypeSlots; ++slot) {
        const ElementKinds::Kind* kind = ElementKinds::ofPrototypeSlot(slot);
        // A slot takes the length of its record, or 4 bytes for the absent mark. The count began
        // at 4, for the series number.
        afterPrototypes += kind && kind->prototype ? elementBytes(kind->prototype(&w)).size() : 4;
    }
    // Before field 20 stand a colour of 4 bytes and three doubles: the arrow step and the two grid
    // steps.
    const int field20 = afterPrototypes + 4 + 8 + 8 + 8;
    // One byte for the flag itself and 32 for the work area, a QRectF of four doubles.
    const int field22 = field20 + 1 + 32;
    QCOMPARE(bytes.at(field20), char(0));
    QCOMPARE(bytes.at(field22), char(0));
    // Only the first copy is turned to true, so a reader that took field 20 as the last word would
    // show the grid.
    bytes[field20] = 1;
    MainWindow target;
    QCOMPARE(readDefaults(target, bytes), QDataStream::Ok);
    QVERIFY(!target.gPOG.grigliaVisibile);
}

// The rows stand on both sides of the changes: the window state comes with 107, the geometry with
// 108, the vectors with 113, an element's lock with 121 and the render options with 122.
void TestOptionBlockDefaults::olderSeriesReadTheirFields_data()
{
    QTest::addColumn<int>("series");
    for (const int series : {106, 107, 108, 109, 113})
        QTest::newRow(qPrintable(QString::number(series))) << series;
    QTest::newRow("121") << 121;
    QTest::newRow("122") << 122;
}

void TestOptionBlockDefaults::olderSeriesReadTheirFields()
{
    QFETCH(int, series);
    MainWindow source;
    source.gPOX.numGiorno = 150;
    // Entry [8] of the integers wins over the dimension record's rounding.
    source.defaultDimension()->setArrotondamento(kArr10);
    // Fields of the element records that older series did not have.
    source.defaultText()->setOpacity(0.5);
    source.defaultMesh()->setOpacity(0.25);
    source.defaultSegment()->setBloccato(true);
    source.defaultWall()->setCodice(QStringLiteral("muro di serie"));
    // By index: 0 and 1 the splitter, 2 the minutes between saves, 3 and 4 the 3D splitter, 5 to 7
    // the ambient light's red, green and blue, 8 the dimension rounding.
    const QByteArray bytes = olderBlock(source, series, true, {100, 200, 33, 300, 400, 1, 2, 3, 1});

    MainWindow target;
    // 40 and 5 do not occur in the block, so they show when a series leaves the setting alone.
    target.m_minuteSave = 40;
    target.m_ospPrefViewer.nMaxIter = 5;
    bool atEnd = false;
    QCOMPARE(readDefaults(target, bytes, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(target.fileVersion(), series);
    QCOMPARE(target.gPOG.grigliaPassoX, 20.0);
    QCOMPARE(target.listaCategorie.value(1), QStringLiteral("muri"));
    // An empty set list gets its absent entry.
    QCOMPARE(target.listaInsieme.size(), 1);
    QCOMPARE(target.gPOX.numGiorno, 150);
    QCOMPARE(target.statoFinestre, series >= 107 ? QByteArray("stato") : QByteArray());
    QCOMPARE(target.statoGeometria, series >= 108 ? QByteArray("geometria") : QByteArray());
    QCOMPARE(target.m_minuteSave, series >= 113 ? 33 : 40);
    QCOMPARE(target.m_insert2Click, series >= 113);
    QCOMPARE(target.m_ospPrefViewer.nMaxIter, series >= 122 ? 42 : 5);
    // The dimension record says kArr10 in each series. From 113 on, the integer vector is read
    // after it and its entry [8] replaces the value.
    QCOMPARE(target.defaultDimension()->arrotondamento(), int(series >= 113 ? kArrNessuno : kArr10));
    // For a series without the vector, a window made on the spot supplies the built-in colour to
    // compare with.
    QCOMPARE(target.luceAmbiente.colore, series >= 113 ? qRgb(1, 2, 3) : MainWindow().luceAmbiente.colore);
    // A text's record held its opacity before the common field came.
    QCOMPARE(target.defaultText()->opacity(), 0.5);
    // The rows 109 and 113 lie on the two sides of series 112, where the common opacity field
    // begins; before it a mesh reads as fully opaque.
    QCOMPARE(target.defaultMesh()->opacity(), series >= 112 ? 0.25 : 1.0);
    QCOMPARE(target.defaultSegment()->bloccato(), series >= 121);
    QCOMPARE(target.defaultWall()->codice(), QStringLiteral("muro di serie"));
}

void TestOptionBlockDefaults::blockEndingAfterUnitsGetsAbsentEntries()
{
    MainWindow source;
    const QByteArray bytes = olderBlock(source, 121, false, {});
    MainWindow target;
    // Emptied first, so that the one entry found after the read can only have come from the
    // reader.
    target.listaCategorie.clear();
    target.listaInsieme.clear();
    target.gPOX.numGiorno = 77;
    // A block that stops right after the units is a complete one: the read ends in Ok and not in
    // an error for missing bytes.
    QCOMPARE(readDefaults(target, bytes), QDataStream::Ok);
    QCOMPARE(target.listaCategorie.size(), 1);
    QCOMPARE(target.listaInsieme.size(), 1);
    QCOMPARE(target.listaCategorie[0], target.listaInsieme[0]);
    QVERIFY(!target.listaCategorie[0].isEmpty());
    // Nothing after the units is read.
    QCOMPARE(target.gPOX.numGiorno, 77);
}

void TestOptionBlockDefaults::shortIntVectorAppliesWholeGroups()
{
    MainWindow source;
    // The prototype's own record brings its rounding; a short vector keeps it.
    source.defaultDimension()->setArrotondamento(kArr10);
    // Seven entries where nine are known. The three colour entries start at index 5 and only two
    // are there, so the colour is not touched; entry [8] is missing altogether.
    const QByteArray bytes = olderBlock(source, 121, true, {100, 200, 25, 300, 400, 9, 9});
    MainWindow target;
    target.luceAmbiente.colore = qRgb(1, 2, 3);
    QCOMPARE(readDefaults(target, bytes), QDataStream::Ok);
    QCOMPARE(target.m_minuteSave, 25);
    QCOMPARE(target.dimensioniDivisore3D, QList<int>({300, 400}));
    // With a part of the group applied, red and green would have become 9.
    QCOMPARE(target.luceAmbiente.colore, qRgb(1, 2, 3));
    QCOMPARE(target.defaultDimension()->arrotondamento(), int(kArr10));
    // The vector of reals is a list of its own, so the short integer vector does not keep its
    // intensity from being read.
    QCOMPARE(target.luceAmbiente.intensita, 0.8);
}

void TestOptionBlockDefaults::readingTwiceLeavesTheSameState()
{
    MainWindow source;
    source.defaultText()->setPlainText(QStringLiteral("due volte"));
    source.listaCategorie = {QStringLiteral("assente"), QStringLiteral("x")};
    const QByteArray bytes = defaultsBlock(source);
    MainWindow target;
    QCOMPARE(readDefaults(target, bytes), QDataStream::Ok);
    const QByteArray once = elementBytes(target.defaultText());
    // The second read meets prototypes and lists that are already filled; it has to replace them,
    // not add to them.
    QCOMPARE(readDefaults(target, bytes), QDataStream::Ok);
    QCOMPARE(elementBytes(target.defaultText()), once);
    QCOMPARE(target.listaCategorie, source.listaCategorie);
}

void TestOptionBlockDefaults::sunRecordOfVersion100KeepsThePlace()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    // A version 100 record: one place with its latitude and name, then day 10, 11 hours and 12
    // minutes, the same time as 11.2 hours, the north direction and the lights flag. It has no
    // index of the chosen place.
    out << qint32(100) << qint32(1) << 45.0 << QStringLiteral("Milano") << qint32(10) << qint32(11)
        << qint32(12) << 11.2 << 180.0 << false;
    MainWindow w;
    w.gPOX.ixLatitudine = 6;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    w.leggiParametriSole(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(in.atEnd());
    QCOMPARE(w.localitaLatitudine.size(), 1);
    QCOMPARE(w.localitaLatitudine[0]->Localita, QStringLiteral("Milano"));
    QCOMPARE(w.gPOX.numMinuto, 12);
    // The 6 was set before the read, and version 100 has nothing to put in its place.
    QCOMPARE(w.gPOX.ixLatitudine, 6);

    // A place count beyond the record leaves the places as they were.
    QByteArray damaged;
    QDataStream d(&damaged, QIODevice::WriteOnly);
    // A count of 50 million with no bytes after it. The reader has to refuse it before it clears
    // the list, as the single place must still be there.
    d << qint32(101) << qint32(50000000);
    QDataStream bad(damaged);
    w.leggiParametriSole(bad);
    QCOMPARE(bad.status(), QDataStream::ReadCorruptData);
    QCOMPARE(w.localitaLatitudine.size(), 1);
}

void TestOptionBlockDefaults::renderRecordLayout()
{
    PreferencesOSPray pref;
    // Filled to show that writing empties the spare lists in the caller's own record, which
    // serialize gets as a pointer.
    pref.listaInt = {1, 2};
    pref.listaString = {QStringLiteral("x")};
    pref.aoSamples = 3;
    pref.varianceThreshold = 0.25f;
    pref.dimImg = QSize(640, 480);
    ImageOptionOSPray image;
    image.midOut = 0.5f;
    image.hdrMax = 3;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    OSPRayViewerMain::serialize(out, &pref, &image);
    // Pins the record's length: a field added, dropped or widened shows up here first.
    QCOMPARE(bytes.size(), 143);
    QVERIFY(pref.listaInt.isEmpty());
    QVERIFY(pref.listaString.isEmpty());

    PreferencesOSPray readPref;
    // A leftover real, which the read has to clear, since the record's list is empty.
    readPref.listaReal = {9};
    ImageOptionOSPray readImage;
    readImage.midOut = 0.3f;
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    OSPRayViewerMain::deserialize(in, &readPref, &readImage);
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(readPref.aoSamples, 3);
    QCOMPARE(readPref.varianceThreshold, 0.25f);
    QCOMPARE(readPref.dimImg, QSize(640, 480));
    QVERIFY(readPref.listaReal.isEmpty());
    QCOMPARE(readImage.hdrMax, 3.0f);
    // midOut does not come back: 0.5 was set when writing, and the reader's own 0.3 stays. hdrMax,
    // in the same structure, does come back.
    QCOMPARE(readImage.midOut, 0.3f);

    // A record cut short never hands the renderer an empty image.
    QDataStream cut(bytes.left(60));
    OSPRayViewerMain::deserialize(cut, &readPref, &readImage);
    QVERIFY(readPref.dimImg.width() >= 1 && readPref.dimImg.height() >= 1);
}

void TestOptionBlockDefaults::reloadWithoutFileShowsNothing()
{
    // Removed before the window is made, or the window would already read the file while starting.
    QFile::remove(TestEnvironment::appDataDir() + QStringLiteral("/default2.vltcfg"));
    MainWindow w;
    w.show();
    // Hidden beforehand, so that its being visible at the end is the work of the reload action.
    // The window is shown first, as a dock in a hidden window does not count as visible.
    w.ui->dockWidget->hide();
    ModalAnswer answer(QMessageBox::Ok);
    w.on_actionTest_1_triggered();
    QVERIFY(!answer.seen());
    QVERIFY(w.ui->dockWidget->isVisible());
}

void TestOptionBlockDefaults::saveEnvironmentThenReload()
{
    const QString path = TestEnvironment::appDataDir() + QStringLiteral("/default2.vltcfg");
    QFile::remove(path);
    {
        MainWindow source;
        source.gPOG.grigliaPassoX = 12.5;
        source.m_minuteSave = 9;
        source.on_actionSalva_ambiente_operativo_triggered();
        QVERIFY(QFile::exists(path));
    }
    MainWindow target;
    // The target has already read the file while being constructed. Both values are changed
    // afterwards, so that 12.5 and 9 can only come from the reload.
    target.gPOG.grigliaPassoX = 1;
    target.m_minuteSave = 40;
    ModalAnswer answer(QMessageBox::Ok);
    target.on_actionTest_1_triggered();
    // Waits with the event loop running, as the message may come up only after the action has
    // returned.
    QTRY_VERIFY(answer.seen());
    QCOMPARE(answer.text(), QStringLiteral("Preferenze Default Ricaricate"));
    QCOMPARE(target.gPOG.grigliaPassoX, 12.5);
    QCOMPARE(target.m_minuteSave, 9);
    QFile::remove(path);
}

void TestOptionBlockDefaults::settingsFileShowsItsOptions_data()
{
    QTest::addColumn<bool>("atStartUp");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("item");
    // Items 2 and 3 of the insertion combo stand for modes 3 and 2.
    QTest::newRow("start-up, width fixed") << true << int(kPFlarghezzaFissa) << 3;
    QTest::newRow("start-up, width and distance fixed") << true << int(kPFlargEdistFisse) << 2;
    QTest::newRow("reload, width fixed") << false << int(kPFlarghezzaFissa) << 3;
    QTest::newRow("reload, centred") << false << int(kPFcentrataSuMuro) << 4;
}

// The window shows the options of the settings file it reads, at start-up
// and on reload alike.
void TestOptionBlockDefaults::settingsFileShowsItsOptions()
{
    QFETCH(bool, atStartUp);
    QFETCH(int, mode);
    QFETCH(int, item);
    const QString path = TestEnvironment::appDataDir() + QStringLiteral("/default2.vltcfg");
    QFile::remove(path);
    std::unique_ptr<MainWindow> target;
    // For a reload the window is made before the file exists, so it starts on the built-in options
    // and has something to change.
    if (!atStartUp)
        target.reset(new MainWindow);
    {
        MainWindow source;
        source.gPOX.tipoTracciamentoPorFin = short(mode);
        source.gPOE.antialiasing = false;
        source.gPOE.numeroLivelliAnnullaRipeti = 9;
        // Cloned and kept out of any scene, then handed to savedView; its name has to turn up as
        // the last item of the view combo.
        auto* view = static_cast<cameraItem*>(source.mycamera->newclone());
        if (view->scene())
            view->scene()->removeItem(view);
        view->setNomeVista(QStringLiteral("ovest"));
        source.savedView.append(view);
        source.on_actionSalva_ambiente_operativo_triggered();
        QVERIFY(QFile::exists(path));
    }
    if (atStartUp) {
        // The file is there by now, and the constructor both reads and shows it, with no further
        // call from the test.
        target.reset(new MainWindow);
    } else {
        ModalAnswer answer(QMessageBox::Ok);
        target->on_actionTest_1_triggered();
        QTRY_VERIFY(answer.seen());
    }
    // Removed before the comparisons, since a failing one leaves the function at once and would
    // leave the file for later tests.
    QFile::remove(path);
    QCOMPARE(target->ui->comboBox_2->currentIndex(), item);
    QVERIFY(!target->view()->renderHints().testFlag(QPainter::Antialiasing));
    QCOMPARE(target->undoStack->undoLimit(), 9);
    QComboBox* views = target->ui->comboBox_vista;
    QCOMPARE(views->itemText(views->count() - 1), QStringLiteral("ovest"));
}

void TestOptionBlockDefaults::failedSaveIsReportedAndKeepsNothingHalfWritten()
{
    // A folder where the file should be: it cannot be replaced.
    const QString path = TestEnvironment::appDataDir() + QStringLiteral("/default2.vltcfg");
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    MainWindow w;
    ModalAnswer answer(QMessageBox::Ok);
    w.on_actionSalva_ambiente_operativo_triggered();
    QTRY_VERIFY(answer.seen());
    QVERIFY(answer.text().startsWith(QStringLiteral("Impossibile salvare l'ambiente operativo")));
    // The folder is still there after the save, so the attempt did not take it away to make room.
    QVERIFY(QFileInfo(path).isDir());
    // rmdir removes only an empty folder, so its success also shows that nothing was written
    // inside.
    QVERIFY(QDir().rmdir(path));
}

namespace {

QString userFile(const QString& name)
{
    return TestEnvironment::appDataDir() + QLatin1Char('/') + name;
}

// Where two blocks part, for the failure message; empty when they are equal.
QByteArray firstDifference(const QByteArray& a, const QByteArray& b)
{
    if (a == b)
        return QByteArray();
    int at = 0;
    // Stops at the first byte that differs or at the end of the shorter block. If one block is the
    // beginning of the other, the position is the shorter length and that side's part of the
    // message is empty.
    while (at < a.size() && at < b.size() && a.at(at) == b.at(at))
        ++at;
    // Up to 24 bytes from each block, 48 hexadecimal digits, starting where they part.
    return "byte " + QByteArray::number(at) + ": " + a.mid(at, 24).toHex() + " against " + b.mid(at, 24).toHex();
}

// The array as the block holds it, with its length in front, so that it can be searched for and
// swapped as a whole.
QByteArray streamed(const QByteArray& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << value;
    return bytes;
}

// w's block with the given layout in place of its live one.
QByteArray blockWithLayout(MainWindow& w, const QByteArray& state, const QByteArray& geometry,
                           const QList<int>& divider, const QList<int>& divider3D)
{
    QByteArray block = defaultsBlock(w);
    // State and geometry stand next to each other in the block, so one search covers both. If they
    // are not found the block is returned with its own layout, and the comparison that follows
    // tells.
    const QByteArray live = streamed(w.saveState(0)) + streamed(w.saveGeometry());
    const int at = block.indexOf(live);
    if (at >= 0)
        block.replace(at, live.size(), streamed(state) + streamed(geometry));
    // The splitters likewise: the sizes given stand for the live ones.
    const auto ints = [&w](const QList<int>& sizes, const QList<int>& sizes3D) {
        const QColor ambient = QColor::fromRgb(w.luceAmbiente.colore);
        // The same nine entries, in the same order, as the integer vector of the block. A new
        // entry there has to be added here, or the search below finds nothing. value() gives 0 for
        // a size that is missing, so an empty list stands for sizes of 0.
        const QVector<qint32> values = {sizes.value(0),   sizes.value(1),   w.m_minuteSave,
                                        sizes3D.value(0), sizes3D.value(1), ambient.red(),
                                        ambient.green(),  ambient.blue(),   w.defaultDimension()->arrotondamento()};
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(_DataStream_);
        out << values;
        return bytes;
    };
    // The seven entries that are not the splitters' come from w itself on both sides, so the
    // replacement changes the splitter sizes and nothing else.
    const QByteArray liveSizes = ints(w.ui->splitter->sizes(), w.ui->splitter_3D->sizes());
    const int sizesAt = block.indexOf(liveSizes);
    if (sizesAt >= 0)
        block.replace(sizesAt, liveSizes.size(), ints(divider, divider3D));
    return block;
}

// w's block with the layout w keeps from its last read in place of its live
// one: an offscreen window lays its docks and splitters out only when it is
// shown.
QByteArray blockWithKeptLayout(MainWindow& w)
{
    return blockWithLayout(w, w.statoFinestre, w.statoGeometria, w.dimensioniDivisore,
                           w.dimensioniDivisore3D);
}

// w's block with no layout at all, to set beside another window's.
QByteArray blockApartFromLayout(MainWindow& w)
{
    // Two windows of different size or dock layout can then be compared for their settings alone:
    // both get empty state and geometry and splitter sizes of 0.
    return blockWithLayout(w, QByteArray(), QByteArray(), {}, {});
}

QByteArray cameraRecord(cameraItem* camera)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    camera->serialize(out);
    return bytes;
}

} // namespace

// "Salva ambiente operativo", then a new window: the block the new window
// writes is byte for byte the one that was saved, and so is the camera.
void TestOptionBlockDefaults::savedEnvironmentComesBackWhole()
{
    // With the files gone, the source starts on built-in values and only the changes made below
    // set it apart.
    for (const QString& name : {DEFAULT_SAVE, CAMERA_SAVE, SUNLIGHT_SAVE})
        QFile::remove(userFile(name));
    QByteArray saved;
    QByteArray camera;
    QByteArray state;
    QByteArray geometry;
    {
        MainWindow source;
        source.defaultText()->setPlainText(QStringLiteral("ambiente"));
        // What a record read back always has: a line with a length and a
        // cosmetic marker pen.
        source.defaultSegment()->setLine(QLineF(0, 0, 10, 0));
        QPen pen = source.defaultPunto()->pen();
        pen.setCosmetic(true);
        source.defaultPunto()->setPen(pen);
        source.defaultDimension()->setArrotondamento(kArr5);
        source.defaultWall()->setSpessP(22, 22);
        source.gPOG.grigliaPassoX = 17.5;
        source.gPOF.passoFreccia = 3.25;
        source.gPOE.numeroLivelliAnnullaRipeti = 12;
        source.lughezzaUM = 75;
        source.nomeUMlineare = QStringLiteral("passo");
        source.listaCategorie = {QStringLiteral("assente"), QStringLiteral("muri")};
        source.listaInsieme = {QStringLiteral("assente"), QStringLiteral("lotto A")};
        source.m_minuteSave = 12;
        source.luceAmbiente.colore = qRgb(40, 50, 60);
        source.luceAmbiente.intensita = 0.4;
        source.m_insert2Click = true;
        source.gPOX.numGiorno = 201;
        source.m_ospPrefViewer.nMaxIter = 19;
        source.mycamera->setAltezzaCamera(321);
        source.mycamera->setLine(QLineF(10, 20, 300, 400));
        // The option records' spare reals are written as the last writing
        // left them: one writing first, as every read block has had.
        defaultsBlock(source);
        source.on_actionSalva_ambiente_operativo_triggered();
        // Taken from the window right after the save, while its layout is still the one that was
        // written.
        state = source.saveState(0);
        geometry = source.saveGeometry();
        QFile file(userFile(DEFAULT_SAVE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The bytes come from the file and not from a second writing, so the test covers what is
        // really on disk.
        saved = file.readAll();
        camera = cameraRecord(source.mycamera);
    }
    MainWindow target;
    // Set when the window found its settings file; without it the checks below would be comparing
    // built-in values.
    QVERIFY(target.m_esisteDefault);
    QCOMPARE(target.statoFinestre, state);
    QCOMPARE(target.statoGeometria, geometry);
    // The kept layout takes the place of the live one, as the target has not been shown and its
    // own docks and splitters are not laid out yet.
    QByteArray difference = firstDifference(blockWithKeptLayout(target), saved);
    QVERIFY2(difference.isEmpty(), difference.constData());
    // The camera has a file of its own, so a match in the settings block says nothing about it.
    QCOMPARE(cameraRecord(target.mycamera), camera);
    QCOMPARE(target.mycamera->altezzaCamera(), 321.0);

    // Reading the block again, twice, changes nothing.
    QCOMPARE(readDefaults(target, saved), QDataStream::Ok);
    QCOMPARE(readDefaults(target, saved), QDataStream::Ok);
    difference = firstDifference(blockWithKeptLayout(target), saved);
    QVERIFY2(difference.isEmpty(), difference.constData());
}

// Each row gives three options: show only the active floor, dim the others, and show the active
// floor by itself. The last row turns off only the third.
void TestOptionBlockDefaults::floorViewOptionsHoldFromTheStart_data()
{
    QTest::addColumn<bool>("onlyActive");
    QTest::addColumn<bool>("dimmed");
    QTest::addColumn<bool>("activeShown");
    QTest::newRow("as a first start") << false << true << true;
    QTest::newRow("only the active floor") << true << true << true;
    QTest::newRow("only the active floor, none dimmed") << true << false << false;
    QTest::newRow("none dimmed") << false << false << true;
    QTest::newRow("active floor not shown by itself") << false << true << false;
}

// The floor view options saved with "Salva ambiente operativo" hold in the
// next start's new document as they hold once it is saved and reopened: the
// floors they hide are hidden, and the document saves as it reopens.
void TestOptionBlockDefaults::floorViewOptionsHoldFromTheStart()
{
    QFETCH(bool, onlyActive);
    QFETCH(bool, dimmed);
    QFETCH(bool, activeShown);
    for (const QString& name : {DEFAULT_SAVE, CAMERA_SAVE})
        QFile::remove(userFile(name));
    // Removes the files when the function ends, also when a failing check returns early.
    const auto forget = qScopeGuard([] {
        for (const QString& name : {DEFAULT_SAVE, CAMERA_SAVE})
            QFile::remove(userFile(name));
    });
    {
        MainWindow source;
        source.gPOG.visSoloPnAtt = onlyActive;
        source.gPOG.pnAttenuati = dimmed;
        source.gPOG.pnAttVisAut = activeShown;
        source.on_actionSalva_ambiente_operativo_triggered();
    }
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Saves the window as a document and gives back the bytes that are compared, or an empty array
    // if the saving or opening failed. Callers have to check for empty, since two failures would
    // compare equal.
    const auto saved = [&folder](MainWindow& w, const QString& name) {
        const QString path = folder.filePath(name);
        if (!CSerialize::saveGraphics(path, &w))
            return QByteArray();
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? pastPreview(file.readAll()) : QByteArray();
    };
    MainWindow started;
    QCOMPARE(started.gPOG.visSoloPnAtt, onlyActive);
    // The current floor has to be visible in each row, also in those with activeShown false.
    QVERIFY(started.currentLayer()->isVisible());
    for (CTipoLucRec* floor : qAsConst(started.mainHdl)) {
        // The other floors follow onlyActive alone; dimming does not hide them.
        if (floor != started.currentLayer())
            QCOMPARE(floor->visibile(), !onlyActive);
    }
    const QByteArray first = saved(started, QStringLiteral("primo.vltc"));
    QVERIFY(!first.isEmpty());

    // Opened as a document and saved again. If the new window had hidden its floors in some other
    // way than loading does, the two files would differ.
    MainWindow reopened;
    QVERIFY(reopened.loadFile(folder.filePath(QStringLiteral("primo.vltc"))));
    const QByteArray again = saved(reopened, QStringLiteral("secondo.vltc"));
    const QByteArray difference = firstDifference(again, first);
    QVERIFY2(difference.isEmpty(), difference.constData());
}

// One entry for each save in turn, so a row with two entries covers a dock state saved over
// another.
void TestOptionBlockDefaults::savedDocksComeBackAtStart_data()
{
    QTest::addColumn<QList<bool>>("shownAtEachSave");
    QTest::newRow("shown") << QList<bool>{true};
    QTest::newRow("hidden") << QList<bool>{false};
    QTest::newRow("hidden, then shown and saved again") << QList<bool>{false, true};
    QTest::newRow("shown, then hidden and saved again") << QList<bool>{true, false};
}

// "Salva ambiente operativo" keeps the docks as they are: the next start
// shows the 3D dock when it was shown at the last save, and only then.
void TestOptionBlockDefaults::savedDocksComeBackAtStart()
{
    QFETCH(QList<bool>, shownAtEachSave);
    for (const QString& name : {DEFAULT_SAVE, CAMERA_SAVE})
        QFile::remove(userFile(name));
    const auto forget = qScopeGuard([] {
        for (const QString& name : {DEFAULT_SAVE, CAMERA_SAVE})
            QFile::remove(userFile(name));
    });
    for (bool shown : qAsConst(shownAtEachSave)) {
        // From the second round on, this window starts from the file of the round before, as a
        // user's next session would.
        MainWindow source;
        // The docks are laid out only once the window is on screen, so the wait comes before the
        // dock is switched and the layout saved.
        QVERIFY(QTest::qWaitForWindowExposed(&source));
        source.ui->dockWidget_Window3D->setVisible(shown);
        source.on_actionSalva_ambiente_operativo_triggered();
        QVERIFY(QFile::exists(userFile(DEFAULT_SAVE)));
    }
    MainWindow target;
    QVERIFY(target.m_esisteDefault);
    QVERIFY(QTest::qWaitForWindowExposed(&target));
    // Only the last save counts: for "hidden, then shown" the dock has to be visible.
    QCOMPARE(target.ui->dockWidget_Window3D->isVisible(), shownAtEachSave.last());
    // The other dock was not switched in any round and has to be visible whatever happened to the
    // 3D one.
    QVERIFY(target.ui->dockWidget->isVisible());
}

// The docks a document was saved with are its author's: opening it, the
// window keeps the user's.
void TestOptionBlockDefaults::aDocumentLeavesTheDocksAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("docks.vltc"));
    {
        MainWindow author;
        QVERIFY(QTest::qWaitForWindowExposed(&author));
        // The document is saved with the 3D dock hidden, the opposite of what the second window
        // shows.
        author.ui->dockWidget_Window3D->hide();
        QString why;
        QVERIFY2(CSerialize::saveGraphics(path, &author, &why), qPrintable(why));
    }
    MainWindow w;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.ui->dockWidget_Window3D->show();
    QVERIFY(w.loadFile(path));
    // Lets any layout change that the loading put off happen now, so that the check sees its
    // result.
    QCoreApplication::processEvents();
    QVERIFY(w.ui->dockWidget_Window3D->isVisible());
}

void TestOptionBlockDefaults::prototypesKeepNoGeometry()
{
    MainWindow source;
    const QPolygonF square({QPointF(0, 0), QPointF(200, 0), QPointF(200, 200), QPointF(0, 200)});
    // The prototypes are given real geometry on purpose. They are only patterns for new elements,
    // and their points must not come back with them.
    source.defaultPolygon()->setPolygon(square);
    source.defaultPolygon()->createSelectionPolygon();
    source.defaultPolygon()->mz = {1, 2, 3, 4};
    // An attribute among the geometry, to show that the reader drops the points and not the whole
    // record.
    source.defaultPolygon()->setColoreArea(QColor(10, 200, 30));
    source.defaultMesh()->vertici = {QPointF(0, 0), QPointF(10, 0), QPointF(0, 10)};
    source.defaultMesh()->ztry = {1, 2, 3};
    source.defaultMesh()->uv = {QPointF(0, 0), QPointF(1, 0), QPointF(0, 1)};
    const QByteArray bytes = defaultsBlock(source);

    MainWindow target;
    QCOMPARE(readDefaults(target, bytes), QDataStream::Ok);
    CTipoSolSpezRec* polygon = target.defaultPolygon();
    QVERIFY(polygon->polygon().isEmpty());
    QVERIFY(polygon->selectionPolygon().isEmpty());
    QVERIFY(polygon->mz.isEmpty());
    // Its attributes stay.
    QCOMPARE(polygon->coloreArea(), QColor(10, 200, 30));
    CTipoMeshRec* mesh = target.defaultMesh();
    QVERIFY(mesh->triMesh.isEmpty());
    QVERIFY(mesh->vertici.isEmpty());
    QVERIFY(mesh->ztry.isEmpty());
    QVERIFY(mesh->uv.isEmpty());
    QVERIFY(mesh->m_rigaGrid.isEmpty());
}

void TestOptionBlockDefaults::vectorViewOptionsFile()
{
    QFile::remove(userFile(VECTORIAL_SAVE));
    {
        MainWindow source;
        // With no file the options have to equal a default-made ParametriVR; the values set below
        // then differ from the built-in ones.
        QVERIFY(source.m_parametriVR == ParametriVR());
        source.m_parametriVR.minArea = 2.5;
        source.m_parametriVR.planarTol = 0.02;
        source.m_parametriVR.alfa = 35;
        source.m_parametriVR.tolUnionY = 0.5;
        source.m_parametriVR.isRealUnion = false;
        QVERIFY(source.salvaParametriDefaultVR());
    }
    MainWindow target;
    QCOMPARE(target.m_parametriVR.minArea, 2.5);
    QCOMPARE(target.m_parametriVR.planarTol, 0.02);
    // Face building and hidden-line removal work to the tolerance read.
    QCOMPARE(getplanarTol(), 0.02);
    QCOMPARE(target.m_parametriVR.alfa, 35.0);
    // Not changed in the source, so the built-in 0.01 has to come back next to the changed
    // tolUnionY.
    QCOMPARE(target.m_parametriVR.tolUnionX, 0.01);
    QCOMPARE(target.m_parametriVR.tolUnionY, 0.5);
    QVERIFY(!target.m_parametriVR.isRealUnion);
    // Resets the shared tolerance too, which would otherwise stay at 0.02 for the tests that run
    // later.
    target.resetParametriVR();
    QCOMPARE(getplanarTol(), 0.001);
    QCOMPARE(target.m_parametriVR.minArea, 0.5);
    QCOMPARE(target.m_parametriVR.alfa, 20.0);
    QVERIFY(target.m_parametriVR.isRealUnion);

    // A file that ends early leaves the built-ins, and says so.
    QFile file(userFile(VECTORIAL_SAVE));
    // Opened for reading and writing, which leaves the content in place, so that resize can cut it
    // after 20 bytes.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.resize(20));
    file.close();
    // Has to exist before the window, since the message comes up inside the constructor.
    ModalAnswer told(QMessageBox::Ok);
    MainWindow damaged;
    QVERIFY(told.seen());
    // The options read before the end of the file must not stay: the result is the full set of
    // built-in values and not a mixture.
    QVERIFY(damaged.m_parametriVR == ParametriVR());
    QFile::remove(userFile(VECTORIAL_SAVE));
}

void TestOptionBlockDefaults::failedSettingsWritesAnswerFalse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("camera") << CAMERA_SAVE << QStringLiteral("Impossibile salvare la telecamera");
    QTest::newRow("vector view") << VECTORIAL_SAVE
                                 << QStringLiteral("Impossibile salvare le opzioni della vista vettoriale");
}

void TestOptionBlockDefaults::failedSettingsWritesAnswerFalse()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // A folder where the file should be: it cannot be replaced.
    const QString path = userFile(name);
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
    MainWindow w;
    ModalAnswer answer(QMessageBox::Ok);
    // Each file has its own writer, and both have to tell the caller with false as well as the
    // user with a message.
    const bool written = name == CAMERA_SAVE ? w.salvaParametriDefaultCamera() : w.salvaParametriDefaultVR();
    QVERIFY(!written);
    QVERIFY(answer.seen());
    QVERIFY(answer.text().startsWith(message));
    // Works only on an empty folder, so it also shows that no part of a file was left in it.
    QVERIFY(QDir().rmdir(path));
}

namespace {

// A settings file as "Salva ambiente operativo" writes it, with a natural
// scale of 123.25 and an ambient intensity of 0.3125 to be found in it,
// then damaged as the row says.
QByteArray damagedSettings(const QString& damage)
{
    // The source has to start without a file. The file it writes stays on disk, so both callers
    // remove it before they make a window for comparison.
    QFile::remove(userFile(DEFAULT_SAVE));
    {
        MainWindow source;
        source.gPOF.scalaNaturale = 123.25;
        source.gPOG.grigliaPassoX = 17.5;
        source.luceAmbiente.intensita = 0.3125;
        source.on_actionSalva_ambiente_operativo_triggered();
    }
    QFile file(userFile(DEFAULT_SAVE));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray bytes = file.readAll();
    const QByteArray scale = written(123.25);
    const int at = bytes.indexOf(scale);
    // The value has to occur exactly once, or the damage could hit another field. An empty result
    // makes the caller's first check fail instead of testing an undamaged file.
    if (at < 0 || bytes.indexOf(scale, at + 1) >= 0)
        return QByteArray();
    if (damage == QLatin1String("cut in the prototypes"))
        bytes.truncate(at / 2);
    else if (damage == QLatin1String("cut in the natural scale"))
        bytes.truncate(at + 4);
    else if (damage == QLatin1String("cut past the natural scale"))
        bytes.truncate(at + scale.size() + 20);
    else if (damage == QLatin1String("natural scale of 0"))
        bytes.replace(at, scale.size(), written(0.0));
    else if (damage == QLatin1String("natural scale not a number"))
        bytes.replace(at, scale.size(), written(qQNaN()));
    else if (damage.startsWith(QLatin1String("ambient intensity "))) {
        // Searched for in the same way as the scale, and again only a single match is accepted.
        const QByteArray intensity = written(0.3125);
        const int where = bytes.indexOf(intensity);
        if (where < 0 || bytes.indexOf(intensity, where + 1) >= 0)
            return QByteArray();
        // The words before the number, with their space, are 18 characters long; what is left is
        // "inf", "-inf" or a number such as 1e22.
        const QString value = damage.mid(18);
        const double damaged = value == QLatin1String("inf")    ? qInf()
                               : value == QLatin1String("-inf") ? -qInf()
                                                                : value.toDouble();
        bytes.replace(where, intensity.size(), written(damaged));
    } else
        return QByteArray();
    return bytes;
}

bool writeUserFile(const QString& name, const QByteArray& bytes)
{
    QFile file(userFile(name));
    // Counts a short write as a failure too, so a test does not go on with a file damaged in some
    // other way than planned.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// Three kinds of damage: files cut short at different depths, a natural scale that cannot be used,
// and ambient intensities that are infinite or too large, down to 1.5. The rows with a bad number
// have their full length, so only a check of the value can find them.
void TestOptionBlockDefaults::damagedSettingsFileStartsOnDefaults_data()
{
    QTest::addColumn<QString>("damage");
    for (const char* damage :
         {"cut in the prototypes", "cut in the natural scale", "cut past the natural scale",
          "natural scale of 0", "natural scale not a number", "ambient intensity inf", "ambient intensity -inf",
          "ambient intensity 1e22", "ambient intensity 1.5"})
        QTest::newRow(damage) << QString::fromLatin1(damage);
}

// A damaged "default2.vltcfg" is refused whole, with one message naming
// it: the window starts on the built-in defaults, as with no file at all,
// and its view can be drawn.
void TestOptionBlockDefaults::damagedSettingsFileStartsOnDefaults()
{
    QFETCH(QString, damage);
    const QByteArray bytes = damagedSettings(damage);
    QVERIFY(!bytes.isEmpty());
    // damagedSettings has left its own file behind, and the window that shows the built-in state
    // must not read it.
    QFile::remove(userFile(DEFAULT_SAVE));
    QByteArray builtIn;
    {
        // Settled by a first writing, as a block read back has been.
        MainWindow fresh;
        defaultsBlock(fresh);
        builtIn = blockApartFromLayout(fresh);
    }
    QVERIFY(writeUserFile(DEFAULT_SAVE, bytes));
    // Stays in force for the whole function, as a failing check would otherwise leave a damaged
    // file for the next test.
    const auto removeFile = qScopeGuard([] { QFile::remove(userFile(DEFAULT_SAVE)); });

    std::unique_ptr<MainWindow> target;
    {
        ModalAnswer told(QMessageBox::Ok);
        // The answer is in place before the constructor runs, because the file is read and refused
        // inside it.
        target.reset(new MainWindow);
        QVERIFY(told.seen());
        const QString text = told.text();
        QVERIFY2(text.startsWith(QStringLiteral("Il file delle impostazioni")), qPrintable(text));
        QVERIFY2(text.contains(QDir::toNativeSeparators(userFile(DEFAULT_SAVE))), qPrintable(text));
    }
    // The file held 123.25 and 17.5 before it was damaged, so 100 and 10 show that the good fields
    // before the damage were not kept either.
    QCOMPARE(target->gPOF.scalaNaturale, 100.0);
    QCOMPARE(target->gPOG.grigliaPassoX, 10.0);
    // The same first writing as for the built-in window, so that the spare lists of both are in
    // the same state when compared.
    defaultsBlock(*target);
    const QByteArray difference = firstDifference(blockApartFromLayout(*target), builtIn);
    QVERIFY2(difference.isEmpty(), difference.constData());
    target->show();
    QVERIFY(QTest::qWaitForWindowExposed(target.get()));
    // m11 is the horizontal scale of the view. A natural scale of 0 or one that is not a number
    // must not have reached it.
    const qreal zoom = target->view()->transform().m11();
    QVERIFY2(std::isfinite(zoom) && zoom > 0, qPrintable(QString::number(zoom)));
    QVERIFY(!target->view()->grab().isNull());
}

// Reloading a damaged settings file keeps the settings in use, and says so
// instead of telling them reloaded.
void TestOptionBlockDefaults::reloadOfDamagedSettingsFileKeepsTheSettings()
{
    const QByteArray bytes = damagedSettings(QStringLiteral("natural scale of 0"));
    QVERIFY(!bytes.isEmpty());
    QFile::remove(userFile(DEFAULT_SAVE));
    // Made while there is no file, so its settings are the built-in ones plus the two set here.
    MainWindow target;
    target.gPOG.grigliaPassoX = 12.5;
    target.gPOF.scalaNaturale = 50;
    defaultsBlock(target);
    const QByteArray before = blockApartFromLayout(target);
    // Put in place only after the window and its block exist, so that the reload action is the
    // first to meet it.
    QVERIFY(writeUserFile(DEFAULT_SAVE, bytes));
    const auto removeFile = qScopeGuard([] { QFile::remove(userFile(DEFAULT_SAVE)); });
    ModalAnswer told(QMessageBox::Ok);
    target.on_actionTest_1_triggered();
    QVERIFY(told.seen());
    const QString text = told.text();
    QVERIFY2(text.startsWith(QStringLiteral("Il file delle impostazioni")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("restano le impostazioni in uso")), qPrintable(text));
    // Two values by name for a clear message; the block comparison below then covers the other
    // settings.
    QCOMPARE(target.gPOG.grigliaPassoX, 12.5);
    QCOMPARE(target.gPOF.scalaNaturale, 50.0);
    const QByteArray difference = firstDifference(blockApartFromLayout(target), before);
    QVERIFY2(difference.isEmpty(), difference.constData());
}

VELTOCAD_TEST_MAIN(TestOptionBlockDefaults)
#include "tst_optionblock_defaults.moc"
