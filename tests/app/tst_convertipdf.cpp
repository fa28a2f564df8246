// "Converti PDF ...": the options dialog and the values it hands the
// importer, the texts of the result codes, which files are converted, a
// failed import and an error half way, and the command in the window: a
// page of every kind on two optional-content layers, as the plan view shows
// it and the drawing page lists it.
#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

#include "app/convertipdf.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "Dialog/dialogimportpdfoptions.h"
#include "Dialog/dialogreadwritedxfdwg.h"
#include "dwgdxf/costoimportazione.h"
#include "dwgdxf/dumpers.h"
#include "dwgdxf/oddbentity_dumper.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/dxfgraphicsitem.h"
#include "filedialoganswer.h"
#include "lineaprova.h"
#include "core/messagehook.h"
#include "messagerecord.h"
#include "modalwatch.h"
#include "pdfprova.h"
#include "pdfvettori.h"
#include "planscreen.h"
#include "platform/dwgkit/oddbentities.h"
#include "platform/memoriamacchina.h"
#include "platform/pdfkit/pdfimporterex.h"
#include "scene/graphicsview.h"
#include "testdrawing.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"
#include <QStackedWidget>
#include <QTableWidget>

namespace {

// A page of one content stream, flate-compressed when asked.
QByteArray pagina(const QByteArray& content, bool compressa)
{
    const QByteArray data = compressa ? qCompress(content, 9).mid(4) : content;
    return PdfVettori::aMano({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
                              "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] /Contents 4 0 R >>",
                              "<< /Length " + QByteArray::number(data.size())
                                  + (compressa ? " /Filter /FlateDecode" : "") + " >>\nstream\n" + data
                                  + "\nendstream"});
}

// Messages of the command, kept; the dialogs it opens are its own
// business (the progress box among them).
class Messaggi
{
public:
    Messaggi()
    {
        m_show = MessageHook::setShow([this](const MessageHook::Message& m) { testi.append(m.text); });
    }
    ~Messaggi() { MessageHook::setShow(m_show); }
    QStringList texts() const { return testi; }
    QStringList testi;

private:
    MessageHook::Show m_show;
};

QPushButton* ok(QDialog* dialog)
{
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}

} // namespace

class TestConvertiPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void predefiniti();
    void rotazioni_data();
    void rotazioni();
    void scala_data();
    void scala();
    void testiDeiCodici_data();
    void testiDeiCodici();
    void soloFilePdf_data();
    void soloFilePdf();
    void codiceMostrato_data();
    void codiceMostrato();
    void erroreAMetaStrada();
    void paginaDiTroppiSegmenti_data();
    void paginaDiTroppiSegmenti();
    void curveTracciateAllaScala();
    void paginaDiNumeriAnnullata_data();
    void paginaDiNumeriAnnullata();
    void moduliOltrePopplerDetti();
    void paginaSenzaFineFermata();
    void azioneNellaFinestra();

private:
    // Converts path with the options dialog answered by set (then OK).
    void converti(const QString& path, const std::function<void(QDialog*)>& set, int* dialogs = nullptr);
    QString scrivi(const QByteArray& bytes, const QString& name);

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QTemporaryDir m_dir;
    LineaProva m_linea;
};

void TestConvertiPdf::initTestCase()
{
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
    QVERIFY(m_dir.isValid());
}

void TestConvertiPdf::init()
{
    m_floor = addPointerTestFloor(m_w);
    m_w->setModificato(false);
}

void TestConvertiPdf::cleanup()
{
    removePointerTestFloor(m_w, m_floor);
}

QString TestConvertiPdf::scrivi(const QByteArray& bytes, const QString& name)
{
    const QString path = m_dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return QString();
    return path;
}

void TestConvertiPdf::converti(const QString& path, const std::function<void(QDialog*)>& set, int* dialogs)
{
    ModalWatch watch(DialogImportPdfOptions::staticMetaObject, [&](QDialog* dialog) {
        if (set)
            set(dialog);
        ok(dialog)->click();
    });
    ConvertiPdf(m_w, path);
    if (dialogs)
        *dialogs = watch.shown();
}

void TestConvertiPdf::predefiniti()
{
    DialogImportPdfOptions dialog(m_w);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Parametri PDF"));
    PdfImportProperties p;
    impostaProprietaPdf(&p, dialog, nullptr, QStringLiteral("/tmp/plan.pdf"));
    QCOMPARE(p.names(), (QStringList{"Database", "PdfPath", "PageNumber", "ImportVectorGeometry", "ImportSolidFills",
                                     "ImportTrueTypeText", "ImportWidgets", "ImportRasterImages",
                                     "ImportGradientFills", "JoinLineAndArcSegments", "ConvertSolidsToHatches",
                                     "ApplyLineweight", "UseGeometryOptimization", "UseRgbColor", "UseClipping",
                                     "UsePageBorderClipping", "UseImageClipping", "Scaling", "Rotation"}));
    QCOMPARE(p.getAt("PdfPath").toString(), QStringLiteral("/tmp/plan.pdf"));
    QCOMPARE(p.getAt("PageNumber").toUInt(), 1u);
    QCOMPARE(p.getAt("Scaling").toDouble(), 254.0);
    QCOMPARE(p.getAt("Rotation").toDouble(), 0.0);
    const QStringList off{"ImportWidgets", "UseClipping", "UsePageBorderClipping", "UseImageClipping"};
    int on = 0;
    for (const QString& name : p.names().mid(3, 14)) {
        QCOMPARE(p.getAt(name).type(), QVariant::Bool);
        QVERIFY2(p.getAt(name).toBool() != off.contains(name), qPrintable(name));
        on += p.getAt(name).toBool() ? 1 : 0;
    }
    QCOMPARE(on, 10);
}

void TestConvertiPdf::rotazioni_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<double>("radianti");
    QTest::newRow("0") << 0 << 0.0;
    QTest::newRow("90") << 1 << 1.5707963705062866;
    QTest::newRow("180") << 2 << 3.1415927410125732;
    QTest::newRow("270") << 3 << 4.71238899230957;
}

void TestConvertiPdf::rotazioni()
{
    QFETCH(int, indice);
    QFETCH(double, radianti);
    DialogImportPdfOptions dialog(m_w);
    dialog.findChild<QComboBox*>(QStringLiteral("comboBox_rotation"))->setCurrentIndex(indice);
    PdfImportProperties p;
    impostaProprietaPdf(&p, dialog, nullptr, QString());
    // Exactly the single-precision products.
    QCOMPARE(p.getAt("Rotation").toDouble(), radianti);
}

void TestConvertiPdf::scala_data()
{
    QTest::addColumn<QString>("testo");
    QTest::addColumn<bool>("accettato");
    QTest::addColumn<double>("scaling");
    QTest::newRow("1") << "1" << true << 2.54;
    QTest::newRow("50") << "50" << true << 127.0;
    QTest::newRow("abc") << "abc" << false << 0.0;
    QTest::newRow("0") << "0" << false << 0.0;
    QTest::newRow("-100") << "-100" << false << 0.0;
}

void TestConvertiPdf::scala()
{
    QFETCH(QString, testo);
    QFETCH(bool, accettato);
    QFETCH(double, scaling);
    DialogImportPdfOptions dialog(m_w);
    dialog.findChild<QLineEdit*>(QStringLiteral("lineEdit_scale"))->setText(testo);
    MessageRecord record;
    dialog.show();
    ok(&dialog)->click();
    // A scale that is no positive number keeps the dialog open, with the
    // formatter's word.
    QCOMPARE(dialog.result() == QDialog::Accepted, accettato);
    QCOMPARE(dialog.isVisible(), !accettato);
    QCOMPARE(record.messages.isEmpty(), accettato);
    if (accettato) {
        PdfImportProperties p;
        impostaProprietaPdf(&p, dialog, nullptr, QString());
        QCOMPARE(p.getAt("Scaling").toDouble(), scaling);
    }
}

void TestConvertiPdf::testiDeiCodici_data()
{
    QTest::addColumn<int>("codice");
    QTest::addColumn<QString>("testo");
    QTest::newRow("1") << 1 << "The import process failed.";
    QTest::newRow("2") << 2 << "The import process failed because of an incorrect password.";
    QTest::newRow("3") << 3 << "The import process failed because of an incorrect input .pdf file.";
    QTest::newRow("4") << 4 << "The import process failed because of an incorrect destination database object.";
    QTest::newRow("5") << 5 << "The import process failed because of an encrypted input .pdf file.";
    QTest::newRow("6") << 6 << "The import process failed because of an invalid page number of the input .pdf file.";
    QTest::newRow("7") << 7
                       << "The import process failed because of an error during the image file saving (the possible "
                          "reason is an invalid directory for saving).";
    QTest::newRow("8") << 8 << "The import process failed because no objects were imported.";
    QTest::newRow("9") << 9
                       << "The import process failed because of an error during the embedded font file saving (the "
                          "possible reason is an invalid directory for saving)";
    // A code with no text of its own.
    QTest::newRow("10") << 10 << "The import process failed.";
    QTest::newRow("-1") << -1 << "The import process failed.";
}

void TestConvertiPdf::testiDeiCodici()
{
    QFETCH(int, codice);
    QFETCH(QString, testo);
    QCOMPARE(testoRisultatoPdf(codice), testo);
}

void TestConvertiPdf::soloFilePdf_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<bool>("convertito");
    QTest::newRow("pdf") << "plan.pdf" << true;
    QTest::newRow("PDF") << "plan.PDF" << true;
    QTest::newRow("Pdf") << "plan.Pdf" << true;
    QTest::newRow("txt") << "plan.txt" << false;
    QTest::newRow("xpdf") << "plan.xpdf" << false;
    QTest::newRow("senza") << "planpdf" << false;
}

void TestConvertiPdf::soloFilePdf()
{
    QFETCH(QString, nome);
    QFETCH(bool, convertito);
    const QString path = scrivi(PdfVettori::dueLivelli(), nome);
    Messaggi record;
    int dialogs = 0;
    converti(path, nullptr, &dialogs);
    // Any other file: no dialog, no message, no drawing.
    QCOMPARE(dialogs, convertito ? 1 : 0);
    QCOMPARE(drawingsOn(m_floor).size(), convertito ? 1 : 0);
    QCOMPARE(record.texts(), QStringList());
    QCOMPARE(m_w->isWindowModified(), convertito);
    QVERIFY(!MyServices::attuale().mainDialog());
    // The converters are registered only while the command runs.
    QVERIFY(!OdDbEntity::desc()->getX(OdDbEntity_Dumper::desc()));
}

void TestConvertiPdf::codiceMostrato_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<int>("codice");
    QTest::newRow("pagina 4 di 3") << pdfDiProva(3) << 4 << 6;
    QTest::newRow("protetto") << pdfProtetto() << 1 << 2;
    QTest::newRow("danneggiato") << PdfVettori::danneggiato() << 1 << 3;
    QTest::newRow("pagina vuota") << PdfVettori::paginaVuota() << 1 << 8;
}

void TestConvertiPdf::codiceMostrato()
{
    QFETCH(QByteArray, pdf);
    QFETCH(int, pagina);
    QFETCH(int, codice);
    const QString path = scrivi(pdf, QStringLiteral("codice.pdf"));
    Messaggi record;
    converti(path, [pagina](QDialog* d) { d->findChild<QSpinBox*>(QStringLiteral("spinBox_numPag"))->setValue(pagina); });
    QCOMPARE(record.texts(), QStringList{QStringLiteral("PdfImportResult: %1").arg(testoRisultatoPdf(codice))});
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QVERIFY(!m_w->isWindowModified());
    QVERIFY(!MyServices::attuale().mainDialog());
    QVERIFY(m_w->findChildren<DialogReadWriteDxfDwg*>().isEmpty()
            || !m_w->findChildren<DialogReadWriteDxfDwg*>().first()->isVisible());
}

void TestConvertiPdf::paginaDiTroppiSegmenti_data()
{
    QTest::addColumn<QByteArray>("pdf");
    // Two million lines in a stream of some 50 KB: gigabytes of elements.
    QTest::newRow("linee") << pagina(QByteArray("0 0 m 1 1 l S\n").repeated(2000000), true);
    // One stroked path of 20,000 curves, each traced in many segments.
    QByteArray curve = "10 10 m\n";
    for (int i = 0; i < 20000; ++i) {
        const double x = 10 + i % 500, y = 10 + i / 500 * 15;
        curve += QByteArray::number(x + 0.3) + " " + QByteArray::number(y + 20) + " " + QByteArray::number(x + 0.7)
                 + " " + QByteArray::number(y - 20) + " " + QByteArray::number(x + 1) + " " + QByteArray::number(y)
                 + " c\n";
    }
    QTest::newRow("curve") << pagina(curve + "S\n", true);
}

void TestConvertiPdf::paginaDiTroppiSegmenti()
{
    QFETCH(QByteArray, pdf);
    const QString path = scrivi(pdf, QStringLiteral("troppi.pdf"));
    // A machine of 16 MB: the walk stops where the page's segments could
    // not fit at all.
    const qint64 room = 16 * 1024 * 1024;
    const MemoriaMacchina::Lettura real = MemoriaMacchina::setLetturaPerProve([room] {
        return MemoriaMacchina::Misura{room, room};
    });
    Messaggi record;
    QElapsedTimer clock;
    clock.start();
    converti(path, nullptr);
    MemoriaMacchina::setLetturaPerProve(real);
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(
        record.texts(),
        QStringList{QStringLiteral("La pagina 1 farebbe più di %1 segmenti, più di quanti ne stiano nella "
                                   "memoria di questo computer (16 MB): non è stata importata")
                        .arg(CostoImportazione::segmentiIn(room))});
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QVERIFY(!m_w->isWindowModified());
}

void TestConvertiPdf::curveTracciateAllaScala()
{
    // A curve of a few points on the page and one across it, at the
    // default scale of 254 units per inch: each traced within a tenth of a
    // point, the small one in a few steps.
    const QList<QList<QPointF>> curve{{{10, 10}, {12, 14}, {16, 14}, {18, 10}},
                                      {{20, 100}, {200, 600}, {400, -400}, {580, 100}}};
    QByteArray content = "0 0 1 RG\n";
    for (const QList<QPointF>& c : curve) {
        content += QByteArray::number(c[0].x()) + " " + QByteArray::number(c[0].y()) + " m ";
        for (int i = 1; i < 4; ++i)
            content += QByteArray::number(c[i].x()) + " " + QByteArray::number(c[i].y()) + " ";
        content += "c S\n";
    }
    converti(scrivi(pagina(content, false), QStringLiteral("curve.pdf")), nullptr);
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    QList<QPolygonF> traced;
    const std::function<void(QGraphicsItem*)> cerca = [&](QGraphicsItem* item) {
        for (QGraphicsItem* c : item->childItems()) {
            if (auto* s = dynamic_cast<CTipoSolSpezRec*>(c))
                traced << s->mapToScene(s->polygon());
            cerca(c);
        }
    };
    cerca(drawings.first());
    QCOMPARE(traced.size(), 2);
    std::sort(traced.begin(), traced.end(), [](const QPolygonF& a, const QPolygonF& b) { return a.size() < b.size(); });
    // Ten steps per control point before.
    QVERIFY2(traced[0].size() <= 10, qPrintable(QString::number(traced[0].size())));
    QVERIFY2(traced[1].size() > 41, qPrintable(QString::number(traced[1].size())));
    // Each traced side's middle lies on the curve within the tolerance,
    // the curve's own nearest point found among fine samples.
    const double k = 254.0 / 72.0;
    for (int which = 0; which < 2; ++which) {
        const QList<QPointF>& b = curve[which];
        const QPolygonF& poly = traced[which];
        QPolygonF fine;
        for (int i = 0; i <= 20000; ++i) {
            const double t = i / 20000.0, m = 1 - t;
            const QPointF p = m * m * m * b[0] + 3 * m * m * t * b[1] + 3 * m * t * t * b[2] + t * t * t * b[3];
            fine << QPointF(p.x() * k, -p.y() * k);
        }
        const QPointF shift = poly.first() - fine.first();
        for (int i = 0; i + 1 < poly.size(); ++i) {
            const QPointF mid = (poly[i] + poly[i + 1]) / 2 - shift;
            double best = 1e300;
            for (const QPointF& f : qAsConst(fine))
                best = std::min(best, QLineF(mid, f).length());
            QVERIFY2(best <= 0.1 * k * 1.05, qPrintable(QStringLiteral("%1: %2").arg(which).arg(best)));
        }
    }
}

void TestConvertiPdf::erroreAMetaStrada()
{
    // With the segments not joined the page's line is a LINE, whose
    // converter throws.
    Dumpers::registra(OdDbLine::desc(), &m_linea);
    m_linea.lanciaAl = 0;
    const QString path = scrivi(PdfVettori::paginaCompleta(), QStringLiteral("rotto.pdf"));
    Messaggi record;
    converti(path, [](QDialog* d) {
        d->findChild<QCheckBox*>(QStringLiteral("checkBox_Join_Seg_Arc"))->setChecked(false);
    });
    Dumpers::togli(OdDbLine::desc());
    QCOMPARE(record.texts(), QStringList{QStringLiteral("PdfImportResult: The import process failed.")});
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QVERIFY(m_w->updatesEnabled());
    QVERIFY(!MyServices::attuale().mainDialog());
    QVERIFY(!OdDbEntity::desc()->getX(OdDbEntity_Dumper::desc()));
    // And the next run converts.
    converti(path, nullptr);
    QCOMPARE(drawingsOn(m_floor).size(), 1);
}

void TestConvertiPdf::paginaDiNumeriAnnullata_data()
{
    QTest::addColumn<int>("kib");
    // Numbers and no operator, which poppler reads as a fault a word: one
    // page read at once, and one of the size that took a minute.
    QTest::newRow("8 KB") << 8;
    QTest::newRow("261 KB") << 261;
}

void TestConvertiPdf::paginaDiNumeriAnnullata()
{
    QFETCH(int, kib);
    // The progress box closed as soon as it answers stops the page's read,
    // and nothing is told.
    const QString path = scrivi(PdfVettori::paginaDiNumeri(kib), QStringLiteral("numeri.pdf"));
    Messaggi record;
    ModalWatch box(DialogReadWriteDxfDwg::staticMetaObject, [](QDialog* dialog) { dialog->reject(); });
    converti(path, nullptr);
    QCOMPARE(box.shown(), 1);
    QCOMPARE(record.texts(), QStringList());
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QVERIFY(!m_w->isWindowModified());
    QVERIFY(!MyServices::attuale().mainDialog());
}

void TestConvertiPdf::moduliOltrePopplerDetti()
{
    // One form more than poppler draws inside the others: the drawing comes
    // with the lines of those it drew, and the user is told of the one left.
    const int massimi = PdfImporterEx::moduliAnnidatiMassimi();
    const QString path = scrivi(PdfVettori::moduliAnnidati(massimi + 1), QStringLiteral("moduli.pdf"));
    Messaggi record;
    converti(path, nullptr);
    QCOMPARE(record.texts(), QStringList{QStringLiteral("La pagina 1 annida dei moduli più di %1 livelli; moduli "
                                                        "non importati, con quanto contengono: 1")
                                             .arg(massimi)});
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    QVERIFY(m_w->isWindowModified());
}

void TestConvertiPdf::paginaSenzaFineFermata()
{
    // Forms drawing one another twice over, forty deep: a page that would
    // be read for days ends at the import's bound of processor time for a
    // file of its size, and says so.
    const QString path = scrivi(PdfVettori::moduliAnnidati(40, 2), QStringLiteral("senzafine.pdf"));
    Messaggi record;
    converti(path, nullptr);
    QCOMPARE(record.texts(), QStringList{QStringLiteral("La pagina 1 richiede più di %1 secondi per essere letta: "
                                                        "non è stata importata")
                                             .arg(PdfImporterEx::kSecondiBase + PdfImporterEx::kSecondiPerMiB)});
    QVERIFY(drawingsOn(m_floor).isEmpty());
    QVERIFY(!m_w->isWindowModified());
    QVERIFY(!MyServices::attuale().mainDialog());
}

void TestConvertiPdf::azioneNellaFinestra()
{
    auto* action = m_w->findChild<QAction*>(QStringLiteral("actionConverti_PDF"));
    QVERIFY(action);
    QVERIFY(action->isEnabled());
    const QString path = scrivi(PdfVettori::ogniTipoDueLivelli(), QStringLiteral("livelli.pdf"));
    Messaggi record;
    {
        ModalWatch watch(DialogImportPdfOptions::staticMetaObject, [](QDialog* dialog) { ok(dialog)->click(); });
        FileDialogAnswer answer(path);
        action->trigger();
        QVERIFY(answer.seen());
        QCOMPARE(watch.shown(), 1);
    }
    QCOMPARE(record.texts(), QStringList());
    const QList<DXFGraphicsItem*> drawings = drawingsOn(m_floor);
    QCOMPARE(drawings.size(), 1);
    CTipoLucRec* muri = layerOf(drawings.first(), QStringLiteral("Muri"));
    CTipoLucRec* arredi = layerOf(drawings.first(), QStringLiteral("Arredi"));
    QVERIFY(muri && arredi);
    QVERIFY(muri->isVisible());
    QVERIFY(!arredi->isVisible());
    // Line, fill, curve, text and picture on each sheet.
    QVERIFY2(muri->childItems().size() >= 5, qPrintable(QString::number(muri->childItems().size())));
    QCOMPARE(arredi->childItems().size(), muri->childItems().size());
    // No undo step, so the window says it is modified.
    QVERIFY(m_w->isWindowModified());
    // Selected, with its page listing one row per layer that holds something.
    QVERIFY(drawings.first()->isSelected());
    QCOMPARE(m_w->ui->stackedWidget->currentIndex(), kDWGDXFPanel);
    QStringList rows;
    for (int r = 0; r < m_w->ui->tableWidget->rowCount(); ++r) {
        for (int c = 0; c < m_w->ui->tableWidget->columnCount(); ++c) {
            if (auto* cell = m_w->ui->tableWidget->item(r, c); cell && !cell->text().isEmpty())
                rows << cell->text();
        }
    }
    rows.sort();
    QCOMPARE(rows, (QStringList{QStringLiteral("Arredi"), QStringLiteral("Muri")}));
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "pdf-layers", "after the conversion"), QString());
    m_w->view()->scale(4, 4);
    settlePaint();
    QCOMPARE(screenMismatch(m_w->view()->viewport(), "pdf-layers-zoom", "zoomed in"), QString());
    m_w->view()->resetTransform();
}

VELTOCAD_TEST_MAIN(TestConvertiPdf)
#include "tst_convertipdf.moc"
