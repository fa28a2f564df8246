// A DXF drawing or a PDF page whose import would take more than the memory
// the machine has free asks first, with its estimate, in the window's own
// box: yes imports it whole, no leaves the document byte for byte as it
// was. Past what could fit at all it is refused, saying why with its count,
// and the PDF page's walk stops there.
#include <QtTest>

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "Dialog/dialogdxfdwgoptions.h"
#include "Dialog/dialogimportpdfoptions.h"
#include "app/convertipdf.h"
#include "app/importadxfdwg.h"
#include "app/mainwindow.h"
#include "dwgdxf/costoimportazione.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfgraphicsitem.h"
#include "io/cserialize.h"
#include "messagerecord.h"
#include "messaggimostrati.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "pdfvettori.h"
#include "piantedxf.h"
#include "platform/memoriamacchina.h"
#include "platform/pdfkit/pdfpezzo.h"
#include "testdrawing.h"
#include "testfloor.h"

// The walk of a page keeps a piece of each line, its two points on the
// heap beside it, until the page ends: the page's bound counts that much.
static_assert(sizeof(PdfPezzo) + 2 * sizeof(QPointF) + 2 * 16 <= CostoImportazione::kBytePezzoPagina,
              "a PDF page's piece costs more than its bound counts");

namespace {

// The machine of a test: free and whole memory as given.
class Macchina
{
public:
    Macchina(qint64 libera, qint64 massima)
        : m_old(MemoriaMacchina::setLetturaPerProve([=] {
            return MemoriaMacchina::Misura{libera, massima};
        }))
    {
    }
    ~Macchina() { MemoriaMacchina::setLetturaPerProve(m_old); }

private:
    MemoriaMacchina::Lettura m_old;
};

// 20 inserts of a block of 50 lines.
constexpr int kInserti = 20;
constexpr int kLinee = 50;

CostoImportazione::Conteggio arredi()
{
    CostoImportazione::Conteggio c;
    return c.aggiungi(CostoImportazione::Parte, kInserti * kLinee)
        .aggiungi(CostoImportazione::Riferimento, kInserti);
}

// A page of strokes, one path each.
QByteArray tratti(int count)
{
    QByteArray content;
    for (int i = 0; i < count; ++i)
        content += QByteArray::number(10 + i % 50 * 10) + " " + QByteArray::number(10 + i / 50 * 10) + " m "
                   + QByteArray::number(15 + i % 50 * 10) + " " + QByteArray::number(14 + i / 50 * 10)
                   + " l S\n";
    return PdfVettori::aMano(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] /Contents 4 0 R >>",
         "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream"});
}

// The lines below the drawings, as segments or two-point polylines.
int segmentiIn(const QList<DXFGraphicsItem*>& drawings)
{
    int n = 0;
    for (DXFGraphicsItem* d : drawings) {
        QList<QGraphicsItem*> todo = d->childItems();
        while (!todo.isEmpty()) {
            QGraphicsItem* item = todo.takeLast();
            n += dynamic_cast<CTipoSegRec*>(item) != nullptr
                 || dynamic_cast<CTipoSolSpezRec*>(item) != nullptr;
            todo += item->childItems();
        }
    }
    return n;
}

QString domanda(qint64 elementi, qint64 stima, qint64 libera)
{
    return QStringLiteral("Il disegno si espande in %1 entità, che occuperebbero circa %2 di memoria: questo "
                          "computer ne ha libera circa %3.")
        .arg(elementi)
        .arg(CostoImportazione::quantita(stima), CostoImportazione::quantita(libera));
}

} // namespace

class TestImportaCosto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete m_w; }
    void init();
    void cleanup();

    void furnishedPlanImportsWithoutAsking();
    void drawingPastTheFreeMemoryAsks_data();
    void drawingPastTheFreeMemoryAsks();
    void drawingThatCannotFitIsRefused();
    void pagePastTheFreeMemoryAsks_data();
    void pagePastTheFreeMemoryAsks();
    void pageThatCannotFitStopsItsWalk();

private:
    QByteArray documento();
    void importaDxf(const QString& path);
    void importaPdf(const QString& path);
    QString scrivi(const QByteArray& bytes, const QString& name);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QTemporaryDir m_dir;
};

void TestImportaCosto::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
    QVERIFY(m_dir.isValid());
}

void TestImportaCosto::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->setModificato(false);
}

void TestImportaCosto::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

QByteArray TestImportaCosto::documento()
{
    // The window laid out as the last test left it: its preview is saved.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const QString path = m_dir.filePath(QStringLiteral("documento.vltc"));
    QFile::remove(path);
    if (!CSerialize::saveGraphics(path, m_w))
        return QByteArray();
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString TestImportaCosto::scrivi(const QByteArray& bytes, const QString& name)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestImportaCosto::importaDxf(const QString& path)
{
    ModalWatch options(DialogDxfDwgOptions::staticMetaObject, [](QDialog* d) { d->accept(); });
    ImportaDxfDwg(m_w, path);
    QCOMPARE(options.shown(), 1);
}

void TestImportaCosto::importaPdf(const QString& path)
{
    ModalWatch options(DialogImportPdfOptions::staticMetaObject, [](QDialog* d) {
        d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
    });
    ConvertiPdf(m_w, path);
    QCOMPARE(options.shown(), 1);
}

void TestImportaCosto::furnishedPlanImportsWithoutAsking()
{
    // 3,000 cupboards of 50 lines: some 350 MB, which any machine this runs
    // on has free. Past a fixed count of parts it was refused whole.
    const QString path = scrivi(PianteDxf::arredi(3000, kLinee, 100000), QStringLiteral("arredi.dxf"));
    ModalWatch boxes(
        QMessageBox::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    MessaggiMostrati record;
    importaDxf(path);
    QCOMPARE(boxes.shown(), 0);
    QCOMPARE(record.texts, QStringList());
    QCOMPARE(drawingsOn(m_floor).size(), 1);
    QCOMPARE(segmentiIn(drawingsOn(m_floor)), 3000 * kLinee);
}

void TestImportaCosto::drawingPastTheFreeMemoryAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestImportaCosto::drawingPastTheFreeMemoryAsks()
{
    QFETCH(bool, yes);
    const QString path = scrivi(PianteDxf::arredi(kInserti, kLinee, 1000), QStringLiteral("arredi.dxf"));
    const qint64 stima = CostoImportazione::byte(arredi());
    const QByteArray before = documento();
    QVERIFY(!before.isEmpty());
    const Macchina machine(stima / 2, stima * 10);
    ModalAnswer box(yes ? QMessageBox::Yes : QMessageBox::No);
    importaDxf(path);
    QVERIFY(box.seen());
    QCOMPARE(box.text(), domanda(kInserti * kLinee, stima, stima / 2));
    QCOMPARE(box.defaultButton(), QMessageBox::No);
    if (yes) {
        QCOMPARE(drawingsOn(m_floor).size(), 1);
        QCOMPARE(segmentiIn(drawingsOn(m_floor)), kInserti * kLinee);
    } else {
        QVERIFY(drawingsOn(m_floor).isEmpty());
        QVERIFY(!m_w->isWindowModified());
        QCOMPARE(documento(), before);
    }
}

void TestImportaCosto::drawingThatCannotFitIsRefused()
{
    // Blocks that multiply into 10^12 lines, on the real machine: told
    // from the block table, refused with their count before anything is
    // made.
    const QString path = scrivi(PianteDxf::moltiplicato(12, 10), QStringLiteral("moltiplicato.dxf"));
    const QByteArray before = documento();
    // No question: only the refusal.
    ModalWatch questions(
        QMessageBox::staticMetaObject, [](QDialog* d) { d->reject(); }, true);
    MessaggiMostrati record;
    importaDxf(path);
    QCOMPARE(questions.shown(), 0);
    QCOMPARE(record.texts.size(), 1);
    QVERIFY2(
        record.texts.first().startsWith(QStringLiteral("Il disegno si espande in 1000000000001 entità, che "
                                                       "occuperebbero circa ")),
        qPrintable(record.texts.first()));
    QVERIFY(record.texts.first().endsWith(QStringLiteral(": il disegno non è stato importato")));
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QCOMPARE(documento(), before);
}

void TestImportaCosto::pagePastTheFreeMemoryAsks_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestImportaCosto::pagePastTheFreeMemoryAsks()
{
    QFETCH(bool, yes);
    const int strokes = 300;
    const QString path = scrivi(tratti(strokes), QStringLiteral("tratti.pdf"));
    // Lines of the layout, each with a grip at either end.
    CostoImportazione::Conteggio page;
    page.aggiungi(CostoImportazione::EntitaInCima, strokes)
        .aggiungi(CostoImportazione::VerticeInCima, 2 * strokes);
    const qint64 stima = CostoImportazione::byte(page);
    const QByteArray before = documento();
    const Macchina machine(stima / 2, stima * 10);
    ModalAnswer box(yes ? QMessageBox::Yes : QMessageBox::No);
    importaPdf(path);
    QVERIFY(box.seen());
    QCOMPARE(box.text(), domanda(strokes, stima, stima / 2));
    if (yes) {
        QCOMPARE(segmentiIn(drawingsOn(m_floor)), strokes);
        QVERIFY(m_w->isWindowModified());
    } else {
        QVERIFY(drawingsOn(m_floor).isEmpty());
        QVERIFY(!m_w->isWindowModified());
        QCOMPARE(documento(), before);
    }
}

void TestImportaCosto::pageThatCannotFitStopsItsWalk()
{
    const int strokes = 300;
    const QString path = scrivi(tratti(strokes), QStringLiteral("tratti.pdf"));
    // Room for a hundred segments at the least each can cost.
    const qint64 room =
        100 * (CostoImportazione::kByte[CostoImportazione::VerticeInCima] + CostoImportazione::kBytePezzoPagina);
    const QByteArray before = documento();
    const Macchina machine(room, room);
    MessageRecord record;
    importaPdf(path);
    QVERIFY(record.questions.isEmpty());
    QCOMPARE(record.texts(),
             QStringList{QStringLiteral("La pagina 1 farebbe più di 100 segmenti, più di quanti ne "
                                        "stiano nella memoria di questo computer (%1): non è stata "
                                        "importata")
                             .arg(CostoImportazione::quantita(room))});
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QCOMPARE(documento(), before);
}

QTEST_MAIN(TestImportaCosto)
#include "tst_importacosto.moc"
