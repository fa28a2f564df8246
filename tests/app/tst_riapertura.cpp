// Documents the save wrote and the reader refused: a picture with a side
// longer than a PNG takes, elements nested deeper than the reader reads
// (by grouping, or an imported chain of blocks grouped on), an imported
// line higher than a document keeps, a polygon of one point. Each is saved
// and opened again whole; what cannot be written fails the save, loudly,
// and the file saved before stays as it was, also for the autosave.
#include <QAction>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <memory>

#include "core/messagehook.h"
#include "core/streamio.h"
#include "documentoprova.h"
#include "dwgdxf/dbdumper.h"
#include "dwgdxf/exprotocolextension.h"
#include "dxfblocchi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoobjrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfgraphicsitem.h"
#include "io/cserialize.h"
#include "io/letturadocumento.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "platform/dwgkit/exhostappservices.h"
#include "platform/dwgkit/oddbentities.h"
#include "riaperturaverificata.h"
#include "scene/scene.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {

QByteArray contenuto(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// doc saved, then read into a fresh document; null, with why, when either
// the save or the read fails.
std::unique_ptr<DocumentoProva> riaperto(Documento* doc, const QString& path, QString* why)
{
    if (!CSerialize::saveGraphics(path, doc, why))
        return nullptr;
    auto again = std::make_unique<DocumentoProva>();
    LetturaDocumento lettura;
    lettura.fallita = [why](const QString& text) { *why = text; };
    bool ok = false;
    CSerialize::loadGraphics(path, again->scene(), &ok, &lettura);
    return ok ? std::move(again) : nullptr;
}

template <class T>
QList<T*> tutti(const QGraphicsItem* under)
{
    QList<T*> out;
    for (QGraphicsItem* child : under->childItems()) {
        if (auto* t = qgraphicsitem_cast<T*>(child))
            out.append(t);
        out += tutti<T>(child);
    }
    return out;
}

template <class T>
QList<T*> tuttiNeiPiani(const Documento& doc)
{
    QList<T*> out;
    for (CTipoLucRec* floor : doc.mainHdl)
        out += tutti<T>(floor);
    return out;
}

// livelli objects each inside the one before, the innermost holding a
// segment, the outermost under parent.
CTipoObjRec* catena(Documento* doc, QGraphicsItem* parent, int livelli)
{
    CTipoObjRec* top = nullptr;
    QGraphicsItem* at = parent;
    for (int i = 0; i < livelli; ++i) {
        auto* object = new CTipoObjRec(at, doc);
        object->setNomeObj(QStringLiteral("Obj_%1").arg(i + 1));
        if (!top)
            top = object;
        at = object;
    }
    auto* segment = new CTipoSegRec(QLineF(0, 0, 100, 0), at, doc);
    segment->setSelectableMovable();
    return top;
}

// An image whose every pixel tells where it is.
QImage immagineSegnata(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int n = x + y;
            row[x] = qRgb(n & 0xff, (n >> 8) & 0xff, (n >> 16) & 0xff);
        }
    }
    return image;
}

OdDbDatabasePtr letto(const DxfBlocchi& drawing)
{
    static ExHostAppServices services;
    return services.readBuffer(drawing.dxf());
}

// drawing imported, as the DXF import walks it, onto the floor.
DXFGraphicsItem* importato(Documento* doc, CTipoLucRec* floor, const DxfBlocchi& drawing)
{
    ExProtocolExtension converters;
    converters.initialize();
    OdDbDatabasePtr db = letto(drawing);
    DbDumper dumper(doc->scene(), floor, nullptr, QStringLiteral("disegno.dxf"), 1,
                    OdDbBlockTable::modelSpaceName(), false, false, false);
    dumper.dump(db.get(), 0);
    converters.uninitialize();
    return dumper.disegno();
}

// A line with both ends height high, in the file's own groups.
QByteArray lineaAlta(double height)
{
    const QByteArray z = QByteArray::number(height, 'g', 17);
    return "0\nLINE\n8\n0\n10\n0\n20\n0\n30\n" + z + "\n11\n50\n21\n0\n31\n" + z + "\n";
}

void seleziona(MainWindow& w, QGraphicsItem* item)
{
    w.scene()->clearSelection();
    w.selezionaTutto = true;
    item->setSelected(true);
    w.selezionaTutto = false;
}

void raggruppa(MainWindow& w)
{
    w.findChild<QAction*>(QStringLiteral("actionRaggruppa_in_oggetto"))->trigger();
}

} // namespace

class TestRiapertura : public QObject
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    void immagineDalLatoLungo_data();
    void immagineDalLatoLungo();
    void poligonoDiUnPunto();
    void lineaDxfTroppoAlta_data();
    void lineaDxfTroppoAlta();
    void annidamentoOltreIlLettore_data();
    void annidamentoOltreIlLettore();
    void raggruppamentoOltreIlLettore_data();
    void raggruppamentoOltreIlLettore();
    void catenaDxfLasciaRaggruppare();
    void salvataggioAutomaticoTieneIlFile();

private:
    QString percorso(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestRiapertura::immagineDalLatoLungo_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("as long as a PNG takes") << 3 << StreamIO::kLatoMassimoPng;
    QTest::newRow("one pixel longer") << 1 << StreamIO::kLatoMassimoPng + 1;
    QTest::newRow("one pixel wider") << StreamIO::kLatoMassimoPng + 1 << 1;
    QTest::newRow("three strips") << 2 << 2 * StreamIO::kLatoMassimoPng + 1;
}

void TestRiapertura::immagineDalLatoLungo()
{
    QFETCH(int, width);
    QFETCH(int, height);
    DocumentoProva doc;
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    const QImage image = immagineSegnata(width, height);
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setMyDocument(&doc);
    picture->setSelectableMovable();
    QString why;
    const std::unique_ptr<DocumentoProva> again = riaperto(&doc, percorso(QStringLiteral("immagine.vltc")), &why);
    QVERIFY2(again, qPrintable(why));
    const QList<CTipoPixmapRec*> pictures = tuttiNeiPiani<CTipoPixmapRec>(*again);
    QCOMPARE(pictures.size(), 1);
    QCOMPARE(pictures.first()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), image);
}

void TestRiapertura::poligonoDiUnPunto()
{
    // As a stray click of the slab tool leaves one.
    DocumentoProva doc;
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    auto* stray = new CTipoSolSpezRec(floor, &doc);
    stray->setPolygon(QPolygonF({QPointF(120, 80)}));
    auto* kept = new CTipoSolSpezRec(floor, &doc);
    kept->setPolygon(QPolygonF({QPointF(0, 0), QPointF(100, 0), QPointF(100, 100)}));
    QString why;
    const std::unique_ptr<DocumentoProva> again = riaperto(&doc, percorso(QStringLiteral("punto.vltc")), &why);
    QVERIFY2(again, qPrintable(why));
    // The point is no shape: it goes, the polygon stays.
    int shown = 0;
    for (CTipoSolSpezRec* polygon : tuttiNeiPiani<CTipoSolSpezRec>(*again)) {
        if (polygon->isVisible() && !polygon->deleted()) {
            QCOMPARE(polygon->polygon().size(), 3);
            ++shown;
        }
    }
    QCOMPARE(shown, 1);
    const std::unique_ptr<DocumentoProva> third = riaperto(again.get(), percorso(QStringLiteral("punto2.vltc")), &why);
    QVERIFY2(third, qPrintable(why));
    QCOMPARE(tuttiNeiPiani<CTipoSolSpezRec>(*third).size(), 1);
}

void TestRiapertura::lineaDxfTroppoAlta_data()
{
    QTest::addColumn<bool>("inBlock");
    QTest::newRow("in the model") << false;
    QTest::newRow("in a block") << true;
}

void TestRiapertura::lineaDxfTroppoAlta()
{
    QFETCH(bool, inBlock);
    DxfBlocchi d;
    if (inBlock) {
        d.blocco("Alto").gruppi(lineaAlta(1e12)).fineBlocco();
        d.insert("Alto");
    } else {
        d.gruppi(lineaAlta(1e12));
    }
    d.linea(0, 10, 50, 10);
    DocumentoProva doc;
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    MessageRecord told;
    QVERIFY(importato(&doc, floor, d));
    // Said, and left out: its height is past what a document keeps.
    QVERIFY2(told.texts().contains(QStringLiteral("Elementi non importati perché fuori misura: 1")),
             qPrintable(told.texts().join(QLatin1Char('\n'))));
    QCOMPARE(tutti<CTipoSegRec>(floor).size(), 1);
    QString why;
    const std::unique_ptr<DocumentoProva> again = riaperto(&doc, percorso(QStringLiteral("alta.vltc")), &why);
    QVERIFY2(again, qPrintable(why));
    QCOMPARE(tuttiNeiPiani<CTipoSegRec>(*again).size(), 1);
}

void TestRiapertura::annidamentoOltreIlLettore_data()
{
    QTest::addColumn<int>("livelli");
    QTest::addColumn<bool>("salvato");
    // The floor's own enters a level, and each object one for what it
    // holds: 64 are read back.
    QTest::newRow("within") << StreamIO::kLivelliMassimi - 1 << true;
    QTest::newRow("past it") << StreamIO::kLivelliMassimi << false;
}

void TestRiapertura::annidamentoOltreIlLettore()
{
    QFETCH(int, livelli);
    QFETCH(bool, salvato);
    DocumentoProva doc;
    CTipoLucRec* floor = addActiveTestFloor(&doc);
    const QString path = percorso(QStringLiteral("annidato.vltc"));
    QString why;
    QVERIFY2(CSerialize::saveGraphics(path, &doc, &why), qPrintable(why));
    const QByteArray before = contenuto(path);
    catena(&doc, floor, livelli);
    const std::unique_ptr<DocumentoProva> again = riaperto(&doc, path, &why);
    QCOMPARE(bool(again), salvato);
    if (salvato)
        return;
    RiaperturaVerificata::esenta(&doc);
    // Refused by the save itself, which says why and keeps the old file.
    QVERIFY2(why.contains(QStringLiteral("annidati più di %1 livelli").arg(StreamIO::kLivelliMassimi)),
             qPrintable(why));
    QCOMPARE(contenuto(path), before);
}

void TestRiapertura::raggruppamentoOltreIlLettore_data()
{
    QTest::addColumn<int>("livelli");
    QTest::addColumn<bool>("raggruppato");
    // Grouped, the chain lies one level deeper, in the new object.
    QTest::newRow("within") << StreamIO::kLivelliMassimi - 2 << true;
    QTest::newRow("past it") << StreamIO::kLivelliMassimi - 1 << false;
}

void TestRiapertura::raggruppamentoOltreIlLettore()
{
    QFETCH(int, livelli);
    QFETCH(bool, raggruppato);
    MainWindow w;
    CTipoLucRec* floor = addActiveTestFloor(&w);
    CTipoObjRec* chain = catena(&w, floor, livelli);
    chain->setSelectableMovable();
    seleziona(w, chain);
    const int steps = w.getUndoStack()->count();
    MessageRecord told;
    raggruppa(w);
    QCOMPARE(w.getUndoStack()->count() > steps, raggruppato);
    QCOMPARE(told.messages.size(), raggruppato ? 0 : 1);
    if (!raggruppato) {
        QCOMPARE(told.texts().first(),
                 QStringLiteral("Impossibile raggruppare in oggetto: gli elementi sarebbero annidati più di %1 "
                                "livelli, oltre quanti un documento ne rilegge.")
                     .arg(StreamIO::kLivelliMassimi));
        // Nothing changed: the chain is still the floor's own.
        QCOMPARE(chain->parentItem(), static_cast<QGraphicsItem*>(floor));
    }
    QString why;
    QVERIFY2(riaperto(&w, percorso(QStringLiteral("raggruppato.vltc")), &why), qPrintable(why));
}

void TestRiapertura::catenaDxfLasciaRaggruppare()
{
    // Blocks inserted in one another far deeper than a document keeps.
    DxfBlocchi d;
    const int blocks = 200;
    for (int level = 0; level < blocks; ++level) {
        d.blocco(QStringLiteral("B%1").arg(level)).linea(0, 0, 1, 1);
        if (level + 1 < blocks)
            d.insert(QStringLiteral("B%1").arg(level + 1), 1, 0);
        d.fineBlocco();
    }
    d.insert("B0");
    MainWindow w;
    CTipoLucRec* floor = addActiveTestFloor(&w);
    DXFGraphicsItem* drawing = importato(&w, floor, d);
    QVERIFY(drawing);
    QCOMPARE(tutti<CTipoSegRec>(drawing).size(), blocks);
    drawing->setSelectableMovable();
    seleziona(w, drawing);
    // Twenty groupings of the drawing, one in another, are left room for.
    MessageRecord told;
    for (int i = 0; i < 20; ++i) {
        const int steps = w.getUndoStack()->count();
        raggruppa(w);
        QVERIFY2(w.getUndoStack()->count() > steps, qPrintable(QString::number(i)));
    }
    QVERIFY2(told.messages.isEmpty(), qPrintable(told.texts().join(QLatin1Char('\n'))));
    QString why;
    const std::unique_ptr<DocumentoProva> again = riaperto(&w, percorso(QStringLiteral("catena.vltc")), &why);
    QVERIFY2(again, qPrintable(why));
    QCOMPARE(tuttiNeiPiani<CTipoSegRec>(*again).size(), blocks);
}

void TestRiapertura::salvataggioAutomaticoTieneIlFile()
{
    MainWindow w;
    CTipoLucRec* floor = addActiveTestFloor(&w);
    w.m_documentFileName = percorso(QStringLiteral("automatico.vltc"));
    QString why;
    QVERIFY2(CSerialize::saveGraphics(w.m_documentFileName, &w, &why), qPrintable(why));
    const QByteArray good = contenuto(w.m_documentFileName);
    // What the reader would refuse comes in after the last good save.
    catena(&w, floor, StreamIO::kLivelliMassimi);
    RiaperturaVerificata::esenta(&w);
    w.m_maxNumOperazioni = 1;
    w.setWindowModified(true);
    w.incrementaOperazioni();
    QStringList told;
    const MessageHook::Show before =
        MessageHook::setShow([&told](const MessageHook::Message& m) { told.append(m.text); });
    ModalAnswer box(QMessageBox::Save);
    QVERIFY(w.incrementaOperazioni());
    MessageHook::setShow(before);
    QVERIFY(box.seen());
    QCOMPARE(contenuto(w.m_documentFileName), good);
    QVERIFY(w.isWindowModified());
    QVERIFY(!told.isEmpty());
    for (const QString& text : qAsConst(told))
        QVERIFY2(text.contains(QStringLiteral("annidati più di")), qPrintable(text));
}

VELTOCAD_TEST_MAIN(TestRiapertura)
#include "tst_riapertura.moc"
