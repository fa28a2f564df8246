/*
 * Checks how the stored options of a MainWindow pass through one binary block. optionBlock writes
 * the block from one window and readOptionBlock reads it into another, whose records are then
 * compared; the widgets follow only when the window's own mostraOpzioni runs. shortBlock builds a
 * block by hand with a spare-flag list of chosen length, and also tells the damage test where the
 * spare lists start. The block carries no field names, so shortBlock has to keep step with the
 * order and widths that the writer and the reader use.
 */
#include "io/cserialize.h"

#include <QBuffer>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

// Stands for a light of the overlay sheet.
class Light : public QGraphicsRectItem
{
public:
    using QGraphicsRectItem::QGraphicsRectItem;
    // The writer has to find this item by its type number, since it cannot know this class; with
    // another number the light would go unnoticed in writerRebuildsTheSpareLists.
    int type() const override { return QGraphicsItem::UserType + TYPE_LIGHT; }
};

// Writing is not a pure read of w: serializeParametri also rebuilds the spare lists in w.gPOE. The
// stream version is set because it decides how strings, colours and other Qt types are laid out,
// and readOptionBlock has to use the same one.
QByteArray optionBlock(MainWindow& w)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    CSerialize::serializeParametri(out, &w);
    return bytes;
}

// Fills the records of w and leaves its widgets alone; a test that looks at widgets calls
// mostraOpzioni afterwards. status and consumed are set only when the caller passes them.
void readOptionBlock(MainWindow& w, const QByteArray& bytes, QDataStream::Status* status = nullptr,
                     qint64* consumed = nullptr)
{
    // A QBuffer, and not a stream straight on the byte array, so that its position tells how many
    // bytes the reader took.
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    in.setVersion(_DataStream_);
    CSerialize::deserializeParametri(in, &w);
    if (status)
        *status = in.status();
    if (consumed)
        *consumed = buffer.pos();
}

// Every stored member away from its built-in value.
void changeStoredOptions(MainWindow& w)
{
    // Flags are flipped and not set, so they differ from the built-in values whatever those are. A
    // field left at its default would compare equal in the round trip even if the block did not
    // carry it.
    tipoPOG& g = w.gPOG;
    g.grigliaVisibile = !g.grigliaVisibile;
    g.grigliaAttiva = !g.grigliaAttiva;
    g.pnAttenuati = !g.pnAttenuati;
    g.pnAttVisAut = !g.pnAttVisAut;
    g.visSoloPnAtt = !g.visSoloPnAtt;
    g.selezionasuTuttiPiani = !g.selezionasuTuttiPiani;
    g.epsAggPix = 17;
    g.dupOffXCm = 11.5;
    g.dupOffYCm = -3.25;
    g.dupOffZCm = 7;
    g.dupOffAng = 33;
    g.offsetAttivo = !g.offsetAttivo;
    g.aggancioVertici = !g.aggancioVertici;
    g.aggancioAsse = !g.aggancioAsse;
    g.aggancioBaricentro = !g.aggancioBaricentro;
    g.aggancioIntersezioni = !g.aggancioIntersezioni;
    g.aggancioTangente = !g.aggancioTangente;
    g.aggancioOrtogonale = !g.aggancioOrtogonale;
    g.tracciamentoOrtogonale = !g.tracciamentoOrtogonale;
    g.tracciamentoParallelo = !g.tracciamentoParallelo;
    g.coloreSfondo3D = 0xFF123456;
    g.coloreSfondoVR = 0xFF654321;
    g.elaborazioneInterattiva3D = !g.elaborazioneInterattiva3D;
    g.proiettaOmbre3D = !g.proiettaOmbre3D;
    g.PFTrasparenti = !g.PFTrasparenti;
    g.visibilitaAsseMuro = !g.visibilitaAsseMuro;
    // The backup folder and the two print flags stay out of storedOptions; the round trip compares
    // them one by one, because whether they are taken from the block depends on m_apertoFile.
    g.pathFolderBackup = QStringLiteral("/tmp/copie");

    tipoPOF& f = w.gPOF;
    f.aggancioA = kAggSoloPnAtt;
    f.scalaNaturale = 50;
    f.origLocX = 12;
    f.origLocY = -8;
    f.stretchMurPorFin = !f.stretchMurPorFin;
    f.stretchPuntiAggancio = !f.stretchPuntiAggancio;
    f.stretchLuci = !f.stretchLuci;
    f.stretchOggetti = !f.stretchOggetti;
    f.raggioRaccordoCircCm = 44;
    f.dupOffParalleloCm = 21;
    f.elaboraParallelo = !f.elaboraParallelo;
    f.valEspRidGen = 3.5;
    f.angoloTecnigrafoUtente = 15;
    f.numPorzioni = 7;
    f.bdPorteVis = !f.bdPorteVis;
    f.bdFinVis = !f.bdFinVis;
    f.hlFinVis = !f.hlFinVis;
    f.hlPorVis = !f.hlPorVis;
    f.visSoloPnAtt3D = !f.visSoloPnAtt3D;

    tipoPOX& x = w.gPOX;
    x.origineLocale = !x.origineLocale;
    x.nRipetiOffset = 4;
    x.tipoTracciamentoPorFin = kPFcentrataSuMuro;
    x.SFancheSeg = !x.SFancheSeg;
    x.SFancheSol = !x.SFancheSol;
    x.SFancheObj = !x.SFancheObj;
    x.SFancheInfSupMuri = !x.SFancheInfSupMuri;
    x.SFancheFacceSpez = !x.SFancheFacceSpez;
    x.SFancheBordiSpez = !x.SFancheBordiSpez;

    tipoPOE& e = w.gPOE;
    e.maxSegSpezzata = 99;
    e.hMaxMurBassi = 180;
    e.dsPorFinVis = !e.dsPorFinVis;
    e.antialiasing = !e.antialiasing;
    e.aperturaFileSistema = !e.aperturaFileSistema;
    e.informazioniContastuali = !e.informazioniContastuali;
    e.oKColoreSezionePianta = !e.oKColoreSezionePianta;
    e.deformazAssialeSegMur = !e.deformazAssialeSegMur;
    e.numeroLivelliAnnullaRipeti = 33;
    e.colorePianoSezione = QColor(1, 2, 3, 4);
    e.coloreSezionePianta = QColor(5, 6, 7);
    e.spessoreSezione = 9.5;
    e.distanzaMinimaCLoud = 0.75;
    e.dimensionePunti = 6;

    w.m_maxNumOperazioni = 123;
    w.m_salvataggioAutomatico = !w.m_salvataggioAutomatico;
    w.m_fastPrint = !w.m_fastPrint;
    w.m_vectorialPrinting = !w.m_vectorialPrinting;
}

// The stored members of a window, field by field, for comparison.
QVariantList storedOptions(const MainWindow& w)
{
    // A member added to the block belongs both here and in changeStoredOptions. Missing here it is
    // not compared; missing there, two built-in values are compared and the test proves nothing.
    // The casts turn short and enum values into types that QVariant holds directly.
    const tipoPOG& g = w.gPOG;
    const tipoPOF& f = w.gPOF;
    const tipoPOX& x = w.gPOX;
    const tipoPOE& e = w.gPOE;
    return {g.grigliaVisibile,
            g.grigliaAttiva,
            g.pnAttenuati,
            g.pnAttVisAut,
            g.visSoloPnAtt,
            g.selezionasuTuttiPiani,
            int(g.epsAggPix),
            g.dupOffXCm,
            g.dupOffYCm,
            g.dupOffZCm,
            g.dupOffAng,
            g.offsetAttivo,
            g.aggancioVertici,
            g.aggancioAsse,
            g.aggancioBaricentro,
            g.aggancioIntersezioni,
            g.aggancioTangente,
            g.aggancioOrtogonale,
            g.tracciamentoOrtogonale,
            g.tracciamentoParallelo,
            uint(g.coloreSfondo3D),
            uint(g.coloreSfondoVR),
            g.elaborazioneInterattiva3D,
            g.proiettaOmbre3D,
            g.PFTrasparenti,
            g.visibilitaAsseMuro,
            int(f.aggancioA),
            f.scalaNaturale,
            f.origLocX,
            f.origLocY,
            f.stretchMurPorFin,
            f.stretchPuntiAggancio,
            f.stretchLuci,
            f.stretchOggetti,
            f.raggioRaccordoCircCm,
            f.dupOffParalleloCm,
            f.elaboraParallelo,
            f.valEspRidGen,
            f.angoloTecnigrafoUtente,
            f.numPorzioni,
            f.bdPorteVis,
            f.bdFinVis,
            f.hlFinVis,
            f.hlPorVis,
            f.visSoloPnAtt3D,
            x.origineLocale,
            int(x.nRipetiOffset),
            int(x.tipoTracciamentoPorFin),
            x.SFancheSeg,
            x.SFancheSol,
            x.SFancheObj,
            x.SFancheInfSupMuri,
            x.SFancheFacceSpez,
            x.SFancheBordiSpez,
            e.maxSegSpezzata,
            e.hMaxMurBassi,
            e.dsPorFinVis,
            e.antialiasing,
            e.aperturaFileSistema,
            e.informazioniContastuali,
            e.oKColoreSezionePianta,
            e.deformazAssialeSegMur,
            e.numeroLivelliAnnullaRipeti,
            e.colorePianoSezione,
            e.coloreSezionePianta,
            e.spessoreSezione,
            e.distanzaMinimaCLoud,
            e.dimensionePunti,
            w.m_maxNumOperazioni,
            w.m_salvataggioAutomatico};
}

// An option block written field by field with a short spare-flag list.
QByteArray shortBlock(const QVector<bool>& flags)
{
    // Serves two tests: shortFlagListEndsAfterTheSpareStrings reads the result, and
    // damagedCountsStopTheRead uses only its length, to find where the spare lists begin in a
    // block from the real writer.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    for (int i = 0; i < 6; ++i)
        out << true;
    // The widths count as much as the order: qint16 takes 2 bytes, qint32 4, double 8 and bool 1,
    // and a wrong one would shift all the fields after it.
    out << qint16(9) << 1.0 << 2.0 << 3.0 << 4.0;
    for (int i = 0; i < 10; ++i)
        out << false;
    out << qint32(0xFF000000) << qint32(0xFF000000) << true << true << true << true
        << QStringLiteral("/altrove") << true;
    out << qint32(1) << 100.0 << 0.0 << 0.0;
    for (int i = 0; i < 4; ++i)
        out << false;
    out << 1.0 << 2.0 << false << 3.0 << 4.0 << qint32(2);
    for (int i = 0; i < 5; ++i)
        out << false;
    out << false << qint16(1) << qint16(kPFlarghezzaFissa);
    for (int i = 0; i < 6; ++i)
        out << false;
    out << qint32(40) << 230.0;
    // From here on come the spare lists, each led by its count: no reals, no integers, the given
    // flags, no strings. With no flags either, the block ends in four counts of 4 bytes, 16 in
    // all.
    out << qint32(0) << qint32(0);
    out << qint32(flags.size());
    for (bool b : flags)
        out << b;
    out << qint32(0);
    return bytes;
}

// What the options block is shown on.
struct OptionWidgets
{
    // A snapshot of the things mostraOpzioni changes. readTouchesNoWidgetBeforeTheApplyStep takes
    // one before the read, one after it and one after the apply step, and compares them.
    bool smooth = false;
    QColor vectorBackground;
    QColor backgroundButton;
    QStringList views;
    QStringList managedViews;
    int insertionItem = -1;
    int undoLimit = 0;
    int undoCount = 0;

    // A member added above has to be compared here too, or a change to it would pass unnoticed.
    bool operator==(const OptionWidgets& o) const
    {
        return smooth == o.smooth && vectorBackground == o.vectorBackground
               && backgroundButton == o.backgroundButton && views == o.views && managedViews == o.managedViews
               && insertionItem == o.insertionItem && undoLimit == o.undoLimit && undoCount == o.undoCount;
    }
};

QStringList itemsOf(const QComboBox* combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

OptionWidgets optionWidgetsOf(MainWindow& w)
{
    OptionWidgets o;
    o.smooth = w.view()->renderHints() & QPainter::Antialiasing;
    o.vectorBackground = w.getVectorScene()->backgroundBrush().color();
    o.backgroundButton = w.ui->pushButton_ColoreSfondo_2->color();
    o.views = itemsOf(w.ui->comboBox_vista);
    o.managedViews = itemsOf(w.ui->comboBox_gestioneviste);
    o.insertionItem = w.ui->comboBox_2->currentIndex();
    o.undoLimit = w.undoStack->undoLimit();
    o.undoCount = w.undoStack->count();
    return o;
}

} // namespace

// The tests make their own windows and keep nothing in the class, so their order does not matter.
class TestOptionBlock : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryStoredField();
    void writerRebuildsTheSpareLists();
    void documentKeepsBackupFolderAndPrintFlags_data();
    void documentKeepsBackupFolderAndPrintFlags();
    void readingAppliesWindowState();
    void insertionModeSelectsItsComboItem_data();
    void insertionModeSelectsItsComboItem();
    void shortFlagListEndsAfterTheSpareStrings();
    void savedViewsAreDroppedFromTheCombos();
    void readTouchesNoWidgetBeforeTheApplyStep();
    void damagedCountsStopTheRead_data();
    void damagedCountsStopTheRead();
};

void TestOptionBlock::roundTripKeepsEveryStoredField()
{
    MainWindow source;
    changeStoredOptions(source);
    const QByteArray bytes = optionBlock(source);

    MainWindow target;
    // Reads as from a settings file. With m_apertoFile true the target would keep its own backup
    // folder and print flags, and the last three comparisons would fail.
    target.m_apertoFile = false;
    QDataStream::Status status;
    qint64 consumed = 0;
    readOptionBlock(target, bytes, &status, &consumed);
    QCOMPARE(status, QDataStream::Ok);
    // The count has to match to the byte, as other data can follow this block in the same stream:
    // one byte too many or too few would shift all of it.
    QCOMPARE(consumed, qint64(bytes.size()));
    QCOMPARE(storedOptions(target), storedOptions(source));
    QCOMPARE(target.gPOG.pathFolderBackup, source.gPOG.pathFolderBackup);
    QCOMPARE(target.m_fastPrint, source.m_fastPrint);
    QCOMPARE(target.m_vectorialPrinting, source.m_vectorialPrinting);

    // What is not in the block keeps the reader's value.
    MainWindow other;
    other.gPOG.grigliaPassoX = 77;
    other.gPOG.nMaxBackup = 3;
    readOptionBlock(other, bytes);
    QCOMPARE(other.gPOG.grigliaPassoX, 77.0);
    QCOMPARE(other.gPOG.nMaxBackup, short(3));
}

void TestOptionBlock::writerRebuildsTheSpareLists()
{
    MainWindow w;
    // Stale entries, to show that the writer replaces the lists instead of adding to them: four 9s
    // become two entries, the operation limit of 250 and the number of undo levels.
    w.gPOE.listaInt = {9, 9, 9, 9};
    w.gPOE.listaString = {QStringLiteral("x")};
    w.gPOE.luceDirezionaleDefault = true;
    w.gPOE.dimensionePunti = 4.5;
    w.m_maxNumOperazioni = 250;
    optionBlock(w);
    QCOMPARE(w.gPOE.listaInt, (QVector<int>{250, w.gPOE.numeroLivelliAnnullaRipeti}));
    QCOMPARE(w.gPOE.listaBool.size(), 12);
    // Flag [3] goes with the saved-view count written after the spare strings;
    // shortFlagListEndsAfterTheSpareStrings covers a block without it.
    QVERIFY(w.gPOE.listaBool[3]);
    QVERIFY(w.gPOE.listaBool[9]);
    QVERIFY(w.gPOE.listaString.isEmpty());
    QCOMPARE(w.gPOE.listaReal, QVector<qreal>{4.5});
    // No visible light in the window: the default directional light is off.
    QVERIFY(!w.gPOE.luceDirezionaleDefault);

    QVERIFY(w.overlayLayer);
    auto* light = new Light(QRectF(0, 0, 1, 1), w.overlayLayer);
    // A hidden light counts as none, so the directional light stays off until the item is shown.
    // The flag is worked out anew at each writing, which is why the block is written again after
    // each change.
    light->setVisible(false);
    optionBlock(w);
    QVERIFY(!w.gPOE.luceDirezionaleDefault);
    light->setVisible(true);
    optionBlock(w);
    QVERIFY(w.gPOE.luceDirezionaleDefault);
    // Deleting a graphics item takes it off its parent, so the window does not delete it a second
    // time.
    delete light;
}

void TestOptionBlock::documentKeepsBackupFolderAndPrintFlags_data()
{
    QTest::addColumn<bool>("document");
    QTest::newRow("settings file") << false;
    QTest::newRow("document") << true;
}

void TestOptionBlock::documentKeepsBackupFolderAndPrintFlags()
{
    QFETCH(bool, document);
    MainWindow source;
    source.gPOG.pathFolderBackup = QStringLiteral("/da/file");
    source.m_fastPrint = true;
    source.m_vectorialPrinting = true;
    const QByteArray bytes = optionBlock(source);

    MainWindow target;
    // The target starts with the opposite of what the block holds, so each row can tell a value
    // that was kept from one that was read.
    target.gPOG.pathFolderBackup = QStringLiteral("/mio");
    target.m_fastPrint = false;
    target.m_vectorialPrinting = false;
    target.m_apertoFile = document;
    readOptionBlock(target, bytes);
    QCOMPARE(target.gPOG.pathFolderBackup, document ? QStringLiteral("/mio") : QStringLiteral("/da/file"));
    QCOMPARE(target.m_fastPrint, !document);
    QCOMPARE(target.m_vectorialPrinting, !document);
}

void TestOptionBlock::readingAppliesWindowState()
{
    MainWindow source;
    source.gPOF.scalaNaturale = 200;
    source.gPOE.numeroLivelliAnnullaRipeti = 12;
    source.gPOE.antialiasing = false;
    source.gPOG.coloreSfondoVR = 0xFF204060;
    const QByteArray bytes = optionBlock(source);

    MainWindow target;
    readOptionBlock(target, bytes);
    // The read alone would not do: the undo limit, the render hints and the vector view's
    // background are set in this step.
    target.mostraOpzioni();
    // The source's scalaNaturale of 200 is expected to come out here as a length of 100.
    QCOMPARE(target.lunghezzaManoLibera, 100.0);
    QCOMPARE(target.undoStack->undoLimit(), 12);
    QVERIFY(!(target.view()->renderHints() & QPainter::Antialiasing));
    // 0xFF204060 holds alpha FF, then red 20, green 40 and blue 60, all in hexadecimal.
    QCOMPARE(target.getVectorScene()->backgroundBrush().color(), QColor(0x20, 0x40, 0x60));
}

void TestOptionBlock::insertionModeSelectsItsComboItem_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("item");
    QTest::newRow("mouse") << int(kPFconMouse) << 0;
    QTest::newRow("distance fixed") << int(kPFdistanzaFissa) << 1;
    // Mode and item number part ways here: width fixed is item 3, while width and distance fixed
    // is item 2. An index taken straight from the mode would swap the two.
    QTest::newRow("width fixed") << int(kPFlarghezzaFissa) << 3;
    QTest::newRow("width and distance fixed") << int(kPFlargEdistFisse) << 2;
    QTest::newRow("centred") << int(kPFcentrataSuMuro) << 4;
}

void TestOptionBlock::insertionModeSelectsItsComboItem()
{
    QFETCH(int, mode);
    QFETCH(int, item);
    MainWindow source;
    source.gPOX.tipoTracciamentoPorFin = short(mode);
    MainWindow target;
    readOptionBlock(target, optionBlock(source));
    target.mostraOpzioni();
    QCOMPARE(target.gPOX.tipoTracciamentoPorFin, short(mode));
    QCOMPARE(target.ui->comboBox_2->currentIndex(), item);
}

void TestOptionBlock::shortFlagListEndsAfterTheSpareStrings()
{
    MainWindow target;
    // Values set ahead for fields the short block does not reach; they must still be there after
    // the read.
    target.gPOE.colorePianoSezione = QColor(9, 9, 9);
    target.gPOE.dimensionePunti = 8;
    target.gPOE.oKColoreSezionePianta = false;
    QByteArray bytes = shortBlock({false, true, true});
    const int blockSize = bytes.size();
    // A reader that went on to look for a saved-view count would eat into these bytes, and
    // consumed would come out larger than blockSize.
    bytes.append("next block");

    QDataStream::Status status;
    qint64 consumed = 0;
    readOptionBlock(target, bytes, &status, &consumed);
    QCOMPARE(status, QDataStream::Ok);
    // Without flag [3] there is no saved-view count; the next block follows.
    QCOMPARE(consumed, qint64(blockSize));
    QVERIFY(!target.m_salvataggioAutomatico);
    QVERIFY(target.gPOE.dsPorFinVis);
    QCOMPARE(target.gPOE.colorePianoSezione, QColor(9, 9, 9));
    // The block has an empty list of spare reals, so the 8 set above stays.
    QCOMPARE(target.gPOE.dimensionePunti, 8.0);
    QVERIFY(!target.gPOE.oKColoreSezionePianta);
    QCOMPARE(target.gPOX.tipoTracciamentoPorFin, short(kPFlarghezzaFissa));
}

void TestOptionBlock::savedViewsAreDroppedFromTheCombos()
{
    MainWindow w;
    // Items 0 to 7 are the combo's own and saved views start at index 8. Filling up to eight first
    // makes sure that the item added after them counts as a saved view.
    for (QComboBox* combo : {w.ui->comboBox_vista, w.ui->comboBox_gestioneviste}) {
        while (combo->count() < 8)
            combo->addItem(QString());
        combo->addItem(QStringLiteral("vista salvata"));
    }
    MainWindow source;
    readOptionBlock(w, optionBlock(source));
    w.mostraOpzioni();
    // The block holds no saved view, so the ninth item goes and nothing takes its place.
    QCOMPARE(w.ui->comboBox_vista->count(), 8);
    QCOMPARE(w.ui->comboBox_gestioneviste->count(), 8);
    QVERIFY(w.savedView.isEmpty());
}

// The read fills the records and the saved views; the widgets, the
// vector view and the undo history change only in the window's own step.
void TestOptionBlock::readTouchesNoWidgetBeforeTheApplyStep()
{
    MainWindow source;
    source.gPOE.antialiasing = false;
    source.gPOG.coloreSfondoVR = 0xFF204060;
    source.gPOX.tipoTracciamentoPorFin = kPFlarghezzaFissa;
    source.gPOE.numeroLivelliAnnullaRipeti = 12;
    // A clone of the window's camera stands for a saved view. If cloning put it into a scene it is
    // taken out again, so that savedView holds an item that is not on show.
    auto* north = static_cast<cameraItem*>(source.mycamera->newclone());
    if (north->scene())
        north->scene()->removeItem(north);
    north->setNomeVista(QStringLiteral("nord"));
    source.savedView.append(north);
    const QByteArray bytes = optionBlock(source);

    MainWindow target;
    target.gPOE.antialiasing = true;
    target.mostraOpzioni();
    // Pushed after mostraOpzioni because that step empties the undo history; pushed earlier,
    // before.undoCount would be 0 and the check after the read would show nothing.
    target.undoStack->push(new QUndoCommand(QStringLiteral("prima")));
    const OptionWidgets before = optionWidgetsOf(target);
    QVERIFY(before.smooth);
    QCOMPARE(before.undoCount, 1);

    QDataStream::Status status;
    readOptionBlock(target, bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(target.savedView.size(), 1);
    QCOMPARE(target.savedView.at(0)->nomeVista(), QStringLiteral("nord"));
    QVERIFY(!target.gPOE.antialiasing);
    // The records already hold the new values while the widgets, combos and undo stack still show
    // the old ones.
    QVERIFY(optionWidgetsOf(target) == before);

    target.mostraOpzioni();
    const OptionWidgets after = optionWidgetsOf(target);
    QVERIFY(!after.smooth);
    QCOMPARE(after.vectorBackground, QColor(0x20, 0x40, 0x60));
    QCOMPARE(after.backgroundButton, QColor(0x20, 0x40, 0x60));
    QCOMPARE(after.views, before.views.mid(0, 8) << QStringLiteral("nord"));
    QCOMPARE(after.managedViews, before.managedViews.mid(0, 8) << QStringLiteral("nord"));
    QCOMPARE(after.insertionItem, 3);
    // QUndoStack takes a new limit only while it is empty, so the limit of 12 and the count of 0
    // below belong together.
    QCOMPARE(after.undoLimit, 12);
    QCOMPARE(after.undoCount, 0);
}

// Running out of bytes alone would leave a QDataStream at ReadPastEnd. Expecting ReadCorruptData
// shows that the count itself was turned down, before a list of that size was set up or read.
void TestOptionBlock::damagedCountsStopTheRead_data()
{
    QTest::addColumn<int>("listIndex"); // 0 reals, 1 ints, 2 flags, 3 strings
    QTest::addColumn<qint32>("count");
    QTest::newRow("negative reals") << 0 << qint32(-1);
    QTest::newRow("huge ints") << 1 << qint32(0x7fffffff);
    // A flag takes one byte, and fewer than 1000 bytes are left in the block after this count.
    QTest::newRow("more flags than bytes") << 2 << qint32(1000);
    QTest::newRow("huge strings") << 3 << qint32(100000000);
}

void TestOptionBlock::damagedCountsStopTheRead()
{
    QFETCH(int, listIndex);
    QFETCH(qint32, count);
    MainWindow source;
    // Has to be the same path as in shortBlock: the text is part of the fixed fields, and another
    // length would move the offset worked out below.
    source.gPOG.pathFolderBackup = QStringLiteral("/altrove");
    optionBlock(source);
    // Written twice, field 60 holds the one spare real of the first write.
    QByteArray bytes = optionBlock(source);
    // The spare lists start right after field 59; find them from the end of
    // the fixed part.
    QByteArray fixed = shortBlock({});
    // With no flags, shortBlock ends in four counts of 4 bytes, so its length less 16 is where the
    // list of reals begins.
    const int listsAt = fixed.size() - 4 * 4;
    // Walk to the chosen list: reals (count 1 + 8), ints (2 x 4), flags (12).
    const int skip[] = {0, 4 + 8, 4 + 8 + 4 + 8, 4 + 8 + 4 + 8 + 4 + 12};
    QByteArray patch;
    QDataStream p(&patch, QIODevice::WriteOnly);
    p << count;
    // Four bytes replace four, so the rest of the block keeps its place and only the count is
    // wrong.
    bytes.replace(listsAt + skip[listIndex], 4, patch);

    MainWindow target;
    QDataStream::Status status;
    readOptionBlock(target, bytes, &status);
    QCOMPARE(status, QDataStream::ReadCorruptData);
}

VELTOCAD_TEST_MAIN(TestOptionBlock)
#include "tst_optionblock.moc"
