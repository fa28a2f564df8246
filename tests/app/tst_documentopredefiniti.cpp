// The defaults block of a document with no window: what it writes a window
// reads, and what it reads it writes back unchanged.

#include <QComboBox>
#include <QSplitter>
#include <QtTest>

#include "app/mainwindow.h"
#include "core/myformatter.h"
#include "document/documento.h"
#include "document/predefinitifinestra.h"
#include "document/tipoolocalita.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctipotxtrec.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "defaultsblock.h"
#include "testenvironment.h"
#include "undorecord.h"
#include "ui_mainwindow.h"

namespace {

// Appends a deep copy of each entry by writing it to a stream and reading it back into a new
// object. Entries already in `to` stay in front, so the positions match those of `from` only if
// `to` was empty.
template <typename T>
void copiaTabella(QVector<T*>& to, const QVector<T*>& from, QObject* parent)
{
    for (T* entry : from) {
        T* copy = nullptr;
        if (entry) {
            copy = new T(parent);
            QByteArray bytes;
            QDataStream out(&bytes, QIODevice::WriteOnly);
            // Both streams are set to the same version, because Qt's own types may be encoded
            // differently from one stream version to another.
            out.setVersion(_DataStream_);
            out << *entry;
            QDataStream in(bytes);
            in.setVersion(_DataStream_);
            in >> *copy;
        }
        // A null entry is appended as null and not skipped, since records refer to entries by
        // place: from {a, null, b}, b must still be found at 2.
        to.append(copy);
    }
}

// A document file holds its line types, thicknesses and materials before
// its defaults block, whose records point into them: whoever reads the
// block has them already.
void prendiTabelle(Documento& to, const Documento& from)
{
    // The copies get the receiving document's object as parent, not the source's, so they do not
    // depend on how long the source lives.
    copiaTabella(to.m_listTipoLinea, from.m_listTipoLinea, to.oggetto());
    copiaTabella(to.m_listSpessorePenne, from.m_listSpessorePenne, to.oggetto());
    copiaTabella(to.materiale, from.materiale, to.oggetto());
    // The number of materials is a field of its own beside the list, so it has to be carried over
    // separately.
    to.numMateriali = from.numMateriali;
}

} // namespace

// The same two helpers, defaultsBlock() and readDefaults(), serve a MainWindow and a plain
// Documento alike. The tests therefore pair them as writer and reader in different ways: document
// to window, document to document, and window to document to a second document.
class TestDocumentoPredefiniti : public QObject
{
    Q_OBJECT

private slots:
    void windowReadsWhatADocumentWithoutWindowWrote();
    void newDocumentWithoutWindowWritesNoWindowState();
    void documentWithoutWindowWritesBackWhatItRead_data();
    void documentWithoutWindowWritesBackWhatItRead();
    void strataKeepTheirNamesUnderTheBlocksLists_data();
    void strataKeepTheirNamesUnderTheBlocksLists();
};

// Every value set on the source is looked for again in the target after the read. A field that is
// written but not read, or read at the wrong place in the block, shows up as a difference here.
void TestDocumentoPredefiniti::windowReadsWhatADocumentWithoutWindowWrote()
{
    Documento source;
    source.defaultText()->setPlainText(QStringLiteral("senza finestra"));
    source.defaultWall()->setSpessP(24, 24);
    source.gPOG.grigliaPassoX = 25;
    source.gPOF.passoFreccia = 4.5;
    source.gPOG.assiMsVisibili = false;
    source.posizionePannelloElementi = 1;
    source.listaCategorie = {QStringLiteral("assente"), QStringLiteral("intonaci")};
    source.listaInsieme = {QStringLiteral("assente"), QStringLiteral("lotto 1"), QStringLiteral("lotto 2")};
    source.m_includiIntersecati = true;
    source.m_senzaManiglie = true;
    source.m_minuteSave = 17;
    source.luceAmbiente.colore = qRgb(10, 20, 30);
    source.luceAmbiente.intensita = 0.65;
    source.m_insert2Click = true;
    source.FormatLunghezza()->setUnitaDiMisura(MyFormatter::kmetri);
    source.nomeUMlineare = QStringLiteral("passi");
    // A single place is enough to tell replacing from appending: the target must end with exactly
    // this one, whatever its list held before.
    source.localitaLatitudine = {new TipooLocalita(QStringLiteral("Sydney"), -33.9)};
    source.gPOX.numGiorno = 200;
    source.m_ospPrefViewer.nMaxIter = 77;
    const QByteArray bytes = defaultsBlock(source);

    MainWindow target;
    // The window's sizes are noted before the read, because a document without window writes zeros
    // for them. Applying those would squeeze the panes.
    const QList<int> splitter = target.ui->splitter->sizes();
    const QList<int> splitter3D = target.ui->splitter_3D->sizes();
    bool atEnd = false;
    QCOMPARE(readDefaults(target, bytes, &atEnd), QDataStream::Ok);
    // An Ok status only says that nothing was read past the end or found corrupt. Bytes left over
    // do not change it, so atEnd is checked as well.
    QVERIFY(atEnd);
    // The default elements are compared by their serialized bytes, which covers every field they
    // write without naming each one here.
    QCOMPARE(elementBytes(target.defaultText()), elementBytes(source.defaultText()));
    QCOMPARE(elementBytes(target.defaultWall()), elementBytes(source.defaultWall()));
    QCOMPARE(target.gPOG.grigliaPassoX, 25.0);
    QCOMPARE(target.gPOF.passoFreccia, 4.5);
    QCOMPARE(target.posizionePannelloElementi, 1);
    QCOMPARE(target.listaCategorie, source.listaCategorie);
    QCOMPARE(target.listaInsieme, source.listaInsieme);
    QCOMPARE(target.m_minuteSave, 17);
    QCOMPARE(target.luceAmbiente.colore, qRgb(10, 20, 30));
    QCOMPARE(target.luceAmbiente.intensita, 0.65);
    QVERIFY(target.m_insert2Click);
    QCOMPARE(target.FormatLunghezza()->unitaDiMisura(), MyFormatter::kmetri);
    QCOMPARE(target.nomeUMlineare, QStringLiteral("passi"));
    QCOMPARE(target.localitaLatitudine.size(), 1);
    QCOMPARE(target.localitaLatitudine[0]->Localita, QStringLiteral("Sydney"));
    QCOMPARE(target.gPOX.numGiorno, 200);
    QCOMPARE(target.m_ospPrefViewer.nMaxIter, 77);

    // The window shows what the document chose...
    QVERIFY(target.m_includiIntersecati);
    QVERIFY(target.m_senzaManiglie);
    QVERIFY(target.ui->actionElementi_intersecati->isChecked());
    QVERIFY(target.ui->actionSenza_maniglie->isChecked());
    // The source's assiMsVisibili is checked through this action: false in the document must leave
    // it unticked.
    QVERIFY(!target.ui->actionMouse_con_assi->isChecked());
    // The box has one row for each name in listaInsieme: "assente", "lotto 1" and "lotto 2" make
    // 3.
    QCOMPARE(target.ui->comboBox_insieme->count(), 3);
    // Row and list index agree, so "intonaci", second in listaCategorie, is found at row 1.
    QCOMPARE(target.ui->comboBox_categoria->itemText(1), QStringLiteral("intonaci"));
    // ...and keeps its own splitters: the document had none to give.
    QCOMPARE(target.ui->splitter->sizes(), splitter);
    QCOMPARE(target.ui->splitter_3D->sizes(), splitter3D);
}

// A document that never met a window writes empty window state and zero sizes. The reader must
// take these over as they are and not keep what it had.
void TestDocumentoPredefiniti::newDocumentWithoutWindowWritesNoWindowState()
{
    Documento source;
    const QByteArray bytes = defaultsBlock(source);
    Documento target;
    // The target starts with old values on purpose: finding them empty or zero afterwards proves
    // that the read replaced them.
    target.statoFinestre = "vecchio";
    target.statoGeometria = "vecchia";
    target.dimensioniDivisore = {5, 6};
    bool atEnd = false;
    QCOMPARE(readDefaults(target, bytes, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(target.statoFinestre, QByteArray());
    QCOMPARE(target.statoGeometria, QByteArray());
    // No splitter state is written as two zeros and not as an empty list, so code that uses these
    // sizes has to expect {0, 0}.
    QCOMPARE(target.dimensioniDivisore, QList<int>({0, 0}));
    QCOMPARE(target.dimensioniDivisore3D, QList<int>({0, 0}));
}

void TestDocumentoPredefiniti::documentWithoutWindowWritesBackWhatItRead_data()
{
    QTest::addColumn<bool>("daFinestra");
    QTest::newRow("block of a window") << true;
    QTest::newRow("block of a document without window") << false;
}

// Follows the block through two documents without window: `target` reads the first block and
// writes it again, then `other` reads that and writes it once more. The window `tables` lends its
// tables to all of them and, in the first row, is the writer of the first block too.
void TestDocumentoPredefiniti::documentWithoutWindowWritesBackWhatItRead()
{
    QFETCH(bool, daFinestra);
    MainWindow tables;
    Documento target;
    // The tables must be in place before readDefaults(), because the records in the block refer to
    // them.
    prendiTabelle(target, tables);
    QByteArray bytes;
    if (daFinestra) {
        MainWindow& source = tables;
        source.defaultSegment()->setLine(QLineF(0, 0, 10, 0));
        source.ui->splitter->setSizes({310, 90});
        source.ui->splitter_3D->setSizes({200, 150});
        source.ui->actionElementi_intersecati->setChecked(true);
        source.m_minuteSave = 12;
        // The window's own part is there to keep.
        QVERIFY(!source.saveState(0).isEmpty());
        // value() gives 0 for an index the list lacks, so a splitter with too few panes fails the
        // check instead of reading out of range.
        QVERIFY(source.ui->splitter->sizes().value(0) > 0);
        QVERIFY(source.ui->splitter_3D->sizes().value(1) > 0);
        bytes = defaultsBlock(source);
    } else {
        // This document ends with the branch and only its bytes outlive it, which is why the
        // expected values are spelled out again further down.
        Documento source;
        prendiTabelle(source, tables);
        source.defaultSegment()->setLine(QLineF(0, 0, 10, 0));
        // Any bytes will do as window state here: a document without window has no widgets to
        // apply them to and only has to hand them on.
        source.statoFinestre = "stato";
        source.statoGeometria = "geometria";
        source.dimensioniDivisore = {310, 90};
        source.dimensioniDivisore3D = {200, 150};
        source.m_senzaManiglie = true;
        source.gPOG.grigliaPassoY = 35;
        bytes = defaultsBlock(source);
    }

    bool atEnd = false;
    QCOMPARE(readDefaults(target, bytes, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    // The window's part comes back as it was written.
    PredefinitiFinestra scritti;
    if (daFinestra) {
        // The window can be asked after the fact because nothing has changed it since its block
        // was written.
        tables.statoPredefiniti(scritti);
    } else {
        scritti.stato = "stato";
        scritti.geometria = "geometria";
        scritti.divisore = {310, 90};
        scritti.divisore3D = {200, 150};
        // includiIntersecati is left at its initial value in `scritti`, as the source document
        // above did not set it either.
        scritti.senzaManiglie = true;
    }
    QCOMPARE(target.statoFinestre, scritti.stato);
    QCOMPARE(target.statoGeometria, scritti.geometria);
    QCOMPARE(target.dimensioniDivisore, scritti.divisore);
    QCOMPARE(target.dimensioniDivisore3D, scritti.divisore3D);
    QCOMPARE(target.m_includiIntersecati, scritti.includiIntersecati);
    QCOMPARE(target.m_senzaManiglie, scritti.senzaManiglie);
    // Written again and read by another such document, the block is
    // written byte for byte the same.
    const QByteArray again = defaultsBlock(target);
    Documento other;
    prendiTabelle(other, tables);
    // `other` reads the block that `target` wrote, not the first one. The byte comparison is thus
    // between the second and the third writing, both made by documents without window.
    QCOMPARE(readDefaults(other, again, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(defaultsBlock(other), again);
}

// The first two columns are the lists in the block, the last two what the lists must be after the
// read. Names the strata use and the block lacks go to the end, so the block's own indexes stay
// valid. In the last row {"nessuna"} becomes {"nessuna", "assente", "intonaci"}: the strata that
// pointed at 0 and 1 must then point at 1 and 2.
void TestDocumentoPredefiniti::strataKeepTheirNamesUnderTheBlocksLists_data()
{
    QTest::addColumn<QVector<QString>>("categorie");
    QTest::addColumn<QVector<QString>>("insiemi");
    QTest::addColumn<QVector<QString>>("categorieDopo");
    QTest::addColumn<QVector<QString>>("insiemiDopo");
    const QString absent = QStringLiteral("assente");
    const QString plaster = QStringLiteral("intonaci");
    const QString lot = QStringLiteral("lotto 1");
    // The block knows only "assente". "intonaci" and "lotto 1" are added at 1, the place they had
    // before, so the strata's indexes come out the same.
    QTest::newRow("names the block lacks are added")
        << QVector<QString>{absent} << QVector<QString>{absent} << QVector<QString>{absent, plaster}
        << QVector<QString>{absent, lot};
    // Nothing is added here, but the names sit elsewhere: a stratum that pointed at 1 must point
    // at 2, or it would turn into "muri" and "lotto 2".
    QTest::newRow("names at other places")
        << QVector<QString>{absent, QStringLiteral("muri"), plaster}
        << QVector<QString>{absent, QStringLiteral("lotto 2"), lot}
        << QVector<QString>{absent, QStringLiteral("muri"), plaster}
        << QVector<QString>{absent, QStringLiteral("lotto 2"), lot};
    // The start-up's strata name the absent entry as the program does; a
    // block that calls it otherwise gets that name too.
    QTest::newRow("absent entry named otherwise")
        << QVector<QString>{QStringLiteral("nessuna")} << QVector<QString>{QStringLiteral("nessuno")}
        << QVector<QString>{QStringLiteral("nessuna"), absent, plaster}
        << QVector<QString>{QStringLiteral("nessuno"), absent, lot};
}

// The strata are there before a defaults block replaces the category and
// set lists (the start-up reads them first): they keep pointing at their
// names, or a document saved after the start names them otherwise than
// the strata file, and saved again after opening it, grows its lists.
void TestDocumentoPredefiniti::strataKeepTheirNamesUnderTheBlocksLists()
{
    QFETCH(QVector<QString>, categorie);
    QFETCH(QVector<QString>, insiemi);
    QFETCH(QVector<QString>, categorieDopo);
    QFETCH(QVector<QString>, insiemiDopo);
    Documento source;
    source.listaCategorie = categorie;
    source.listaInsieme = insiemi;
    const QByteArray bytes = defaultsBlock(source);

    Documento target;
    // Strata hold indexes into these lists and not names. With this order, index 1 means
    // "intonaci" as a category and "lotto 1" as a set.
    target.listaCategorie = {QStringLiteral("assente"), QStringLiteral("intonaci")};
    target.listaInsieme = {QStringLiteral("assente"), QStringLiteral("lotto 1")};
    // The strata the document was built with are deleted first, since the assignment below drops
    // the pointers to them.
    qDeleteAll(target.strato);
    target.strato = {new CtipoStrato(&target), new CtipoStrato(&target)};
    target.strato[1]->categoria = 1;
    target.strato[1]->insieme = 1;
    // A stratigraphy has strata of its own that are not in target.strato, so the read has to
    // adjust them as well. This one is given a category only; its set must still be "assente".
    auto* stratigraphy = new CTipoStratigrafia(&target);
    stratigraphy->listaStrati.append(new CtipoStrato(&target));
    stratigraphy->listaStrati[0]->categoria = 1;
    target.stratigrafia.append(stratigraphy);

    QCOMPARE(readDefaults(target, bytes), QDataStream::Ok);
    QCOMPARE(target.listaCategorie, categorieDopo);
    QCOMPARE(target.listaInsieme, insiemiDopo);
    // The names are asked of the strata themselves, which takes each index through the new lists:
    // a right list with a stale index fails here.
    QCOMPARE(target.strato[0]->nomeCategoria(), QStringLiteral("assente"));
    QCOMPARE(target.strato[0]->nomeInsieme(), QStringLiteral("assente"));
    QCOMPARE(target.strato[1]->nomeCategoria(), QStringLiteral("intonaci"));
    QCOMPARE(target.strato[1]->nomeInsieme(), QStringLiteral("lotto 1"));
    QCOMPARE(stratigraphy->listaStrati[0]->nomeCategoria(), QStringLiteral("intonaci"));
    QCOMPARE(stratigraphy->listaStrati[0]->nomeInsieme(), QStringLiteral("assente"));
}

VELTOCAD_TEST_MAIN(TestDocumentoPredefiniti)
#include "tst_documentopredefiniti.moc"
