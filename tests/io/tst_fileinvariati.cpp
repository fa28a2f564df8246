// The files the program writes stay the same bytes: each fixture, opened as
// the window opens it, is written as a document, a floor file, a plan and a
// 3D DXF and an IFC, and each file's SHA-256 must be the one in
// fileinvariati.sha256 beside this test. What the clock, the machine or the
// user puts in a file (the IFC's dates and random GUIDs, the home folder a
// document's defaults name) is set to fixed values first.
//
// VELTOCAD_IMPRONTE_SCRIVI=1 writes the manifest again from this build;
// VELTOCAD_IMPRONTE_CARTELLA=<folder> keeps there the files hashed, to be
// compared with those of another build.
#include <QCryptographicHash>
#include <QFile>
#include <QCheckBox>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <QTemporaryDir>
#include <QtTest>

#include "Dialog/dialogdxfdwgoptions.h"
#include "Dialog/dialogexportifc.h"
#include "app/esportadxfdwg.h"
#include "app/importadxfdwg.h"
#include "app/importoldversion.h"
#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/labelgraphics.h"
#include "elements/ctiposolspezrec.h"
#include "io/cserialize.h"

#include "filedialoganswer.h"
#include "messaggimostrati.h"
#include "modalwatch.h"
#include "testenvironment.h"

namespace {

// The fixtures, in the order they are written: the IFC export numbers its
// openings on through the program's run, so the order is part of the files.
// What follows a "+" is a step taken once the fixture is open.
const char* const kFixture[] = {
    "documento/disegno.vltc",     // walls, a door, a window, a stair, meshes, objects, a dimension, a text
    "documento/disegno-dxf.vltc", // an imported drawing
    "documento/materiali.vltc",   // the photoreal materials
    "documento/mesh-vertice-enorme.vltc",           // a grid mesh
    "documento/ellisse-solido-65536.vltc",          // a solid ellipse
    "documento/stratigrafia-passo-2147483648.vltc", // a wall on a build-up
    "documento/testo-larghezza-1e-300.vltc",        // a text
    "documento/vista-vettoriale-2-pezzi.vltc",      // walls and the vector view
    "piano/piano.vltl",                             // a floor file
    "piano/disegno-dxf.vltl",                       // a floor holding an imported drawing
    "vecchio/elementi.mvlt",       // an old document: sloped slabs, stairs, meshes, an opening, texts, fills
    "vecchio/elementi.mvlt+tetti", // the same with its slabs made roofs
    "vecchio/muri.mvlt",           // old walls
    "dxf/scritto-AC1015.dxf",      // what the export writes
    "dxf/entita-tratteggio-isole.dxf", // a hatch with islands
    "dxf/blocchi-annidati.dxf",        // nested blocks: objects
    "dxf/entita-polyface-indici.dxf",  // a polyface mesh
    "dxf/entita-quota-allineata.dxf",  // a dimension
    "dxf/entita-testo-codici.dxf",     // a text with control codes
    "dxf/entita-solido.dxf",           // solids
    "dxf/pianta-mista.dxf",            // lines, polylines, texts and inserts of 40 blocks, in 4 layers
    "documento/disegno.vltc+testiquote", // the first with its dimension's texts edited
};

// Every polygon of the floors made a roof, as the polygon page's "Tetto"
// leaves it.
void inTetti(MainWindow& w)
{
    for (CTipoLucRec* floor : qAsConst(w.mainHdl)) {
        for (QGraphicsItem* item : floor->childItems()) {
            if (auto* polygon = qgraphicsitem_cast<CTipoSolSpezRec*>(item)) {
                polygon->setTipo3D(tetto);
                if (polygon->complanare())
                    polygon->calcolaAltezzeVertici();
            }
        }
    }
}

// The texts of every dimension on the floors edited as a user leaves them:
// recoloured, the first with a word in bold added, the others moved.
void testiQuoteModificati(MainWindow& w)
{
    for (CTipoLucRec* floor : qAsConst(w.mainHdl)) {
        for (QGraphicsItem* item : floor->childItems()) {
            auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
            if (!dimension)
                continue;
            dimension->setColorItem(QColor(180, 20, 40));
            bool first = true;
            for (LabelGraphics* label : dimension->misure()) {
                if (first) {
                    QTextCursor cursor(label->document());
                    cursor.movePosition(QTextCursor::End);
                    QTextCharFormat bold;
                    bold.setFontWeight(QFont::Bold);
                    cursor.insertText(QStringLiteral(" circa"), bold);
                    first = false;
                } else {
                    label->setPos(label->pos() + QPointF(13, -7));
                }
            }
        }
    }
}

QString corpus(const QString& name)
{
    return QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/fuzz/corpus/") + name;
}

QString manifest()
{
    return QStringLiteral(VELTOCAD_SOURCE_DIR "/tests/io/fileinvariati.sha256");
}

QByteArray contenuto(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The IFC with its time stamp, its dates and its GUIDs (random at each
// export) in fixed values: the GUIDs numbered in the order they appear.
QByteArray ifcFisso(QByteArray ifc)
{
    QString text = QString::fromLatin1(ifc);
    static const QRegularExpression nome(QStringLiteral("^(FILE_NAME\\('[^']*',)'[^']*'"),
                                         QRegularExpression::MultilineOption);
    text.replace(nome, QStringLiteral("\\1'2000-01-01T00:00:00'"));
    // The owner history's creation and change dates, seconds since 1970.
    static const QRegularExpression storia(QStringLiteral("=IFCOWNERHISTORY\\([^;]*;"));
    static const QRegularExpression data(QStringLiteral("\\b\\d{9,}\\b"));
    for (auto it = storia.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString line = m.captured(0);
        text.replace(m.capturedStart(0), m.capturedLength(0), line.replace(data, QStringLiteral("0")));
        break;
    }
    static const QRegularExpression guid(QStringLiteral("(=IFC[A-Z0-9]+\\(')([0-9A-Za-z_$]{22})'"));
    QHash<QString, QString> numeri;
    QString out;
    int last = 0;
    for (auto it = guid.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString& n = numeri[m.captured(2)];
        if (n.isEmpty())
            n = QStringLiteral("%1").arg(numeri.size(), 22, 10, QLatin1Char('0'));
        out += text.mid(last, m.capturedStart(2) - last) + n;
        last = m.capturedEnd(2);
    }
    out += text.mid(last);
    return out.toLatin1();
}

// A text as the document's stream holds it: UTF-16, big-endian.
QByteArray utf16(const QString& text)
{
    QByteArray bytes;
    for (QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    return bytes;
}

// The document with the user's folders, which its defaults keep, seen from
// a fixed home: each text of the stream that starts with the run's home
// starts with "/casa" instead, its length mended.
QByteArray casaFissa(QByteArray file)
{
    const QByteArray casa = utf16(TestEnvironment::current()->root());
    const QByteArray fissa = utf16(QStringLiteral("/casa"));
    for (int at = file.indexOf(casa); at >= 4; at = file.indexOf(casa, at + fissa.size())) {
        quint32 length = 0;
        for (int i = 0; i < 4; ++i)
            length = (length << 8) | quint8(file.at(at - 4 + i));
        if (length < quint32(casa.size()) || length % 2)
            continue;
        length = length - casa.size() + fissa.size();
        file.replace(at, casa.size(), fissa);
        for (int i = 0; i < 4; ++i)
            file[at - 4 + i] = char(length >> (24 - 8 * i));
    }
    return file;
}

// Answers the export options for its lifetime.
class Scelte
{
public:
    Scelte()
    {
        m_old = impostaChiediScelteDxfDwg([](bool, ScelteEsportaDxfDwg& s) {
            s.tipo = 1;     // "Dxf"
            s.versione = 8; // "ACAD2018"
            return true;
        });
    }
    ~Scelte() { impostaChiediScelteDxfDwg(m_old); }

private:
    ChiediScelteDxfDwg m_old;
};

} // namespace

class TestFileInvariati : public QObject
{
    Q_OBJECT

private slots:
    void stessiByte();

private:
    // Opens the fixture in the window as its menu entry does; why not.
    QString apri(MainWindow& w, const QString& fixture);
    // Each file written of the window: its name and its bytes.
    QList<QPair<QString, QByteArray>> scrivi(MainWindow& w, const QDir& dir, QStringList& errori);
};

QString TestFileInvariati::apri(MainWindow& w, const QString& fixture)
{
    const QString path = corpus(fixture);
    if (!QFile::exists(path))
        return QStringLiteral("missing");
    if (fixture.endsWith(QLatin1String(".vltc")))
        return w.loadFile(path) ? QString() : QStringLiteral("not read");
    if (fixture.endsWith(QLatin1String(".vltl"))) {
        const int floors = w.mainHdl.size();
        FileDialogAnswer answer(path);
        w.on_actionApri_piano_triggered();
        return w.mainHdl.size() == floors + 1 ? QString() : QStringLiteral("not read");
    }
    if (fixture.endsWith(QLatin1String(".mvlt"))) {
        w.setWindowModified(false);
        FileDialogAnswer answer(path);
        importOldVersion(&w);
        return answer.seen() ? QString() : QStringLiteral("not asked");
    }
    if (fixture.endsWith(QLatin1String(".dxf"))) {
        ModalWatch opzioni(DialogDxfDwgOptions::staticMetaObject, [](QDialog* d) {
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_riempimenti"))->setChecked(true);
            d->findChild<QCheckBox*>(QStringLiteral("checkBox_immagini"))->setChecked(true);
            d->accept();
        });
        const int children = w.currentLayer()->childItems().size();
        ImportaDxfDwg(&w, path);
        return opzioni.shown() == 1 && w.currentLayer()->childItems().size() > children
                   ? QString()
                   : QStringLiteral("not imported");
    }
    return QStringLiteral("unknown kind");
}

QList<QPair<QString, QByteArray>> TestFileInvariati::scrivi(MainWindow& w, const QDir& dir,
                                                            QStringList& errori)
{
    QList<QPair<QString, QByteArray>> files;
    const auto scritto = [&](const QString& name, bool ok, const QByteArray& bytes) {
        if (!ok || bytes.isEmpty())
            errori << name + QStringLiteral(": not written");
        files.append({name, bytes});
    };
    const QString documento = dir.filePath(QStringLiteral("documento.vltc"));
    const bool documentoScritto = CSerialize::saveGraphics(documento, &w);
    scritto(QStringLiteral("documento"), documentoScritto, casaFissa(contenuto(documento)));
    const QString piano = dir.filePath(QStringLiteral("piano.vltl"));
    const bool pianoScritto = CSerialize::saveLayer(piano, w.pnAtt, &w);
    scritto(QStringLiteral("piano"), pianoScritto, casaFissa(contenuto(piano)));
    Scelte scelte;
    const QString pianta = dir.filePath(QStringLiteral("pianta.dxf"));
    {
        FileDialogAnswer answer(pianta);
        EsportaDxfDwg(&w, nullptr, &w, 0, nullptr);
        scritto(QStringLiteral("dxf"), answer.seen() && answer.failures().isEmpty(), contenuto(pianta));
    }
    const QString modello = dir.filePath(QStringLiteral("modello.dxf"));
    {
        FileDialogAnswer answer(modello);
        EsportaDxfDwg(&w, nullptr, &w, 1, nullptr);
        scritto(QStringLiteral("dxf3d"), answer.seen() && answer.failures().isEmpty(), contenuto(modello));
    }
    const QString ifc = dir.filePath(QStringLiteral("modello.ifc"));
    {
        // The menu's IFC export in IFC4.
        ModalWatch schema(DialogExportIFC::staticMetaObject, [](QDialog* d) {
            d->findChild<QRadioButton*>(QStringLiteral("radioButton_version3"))->setChecked(true);
            d->accept();
        });
        FileDialogAnswer answer(ifc);
        w.on_actionDisegno_in_formato_IFC_triggered();
        scritto(QStringLiteral("ifc"), schema.shown() == 1 && answer.seen() && answer.failures().isEmpty(),
                ifcFisso(contenuto(ifc)));
    }
    return files;
}

void TestFileInvariati::stessiByte()
{
    QMap<QString, QByteArray> attese;
    const bool riscrivi = qEnvironmentVariableIntValue("VELTOCAD_IMPRONTE_SCRIVI") == 1;
    const QString cartella = qEnvironmentVariable("VELTOCAD_IMPRONTE_CARTELLA");
    if (!riscrivi) {
        const QList<QByteArray> righe = contenuto(manifest()).split('\n');
        for (const QByteArray& riga : righe) {
            const QList<QByteArray> campi = riga.split(' ');
            if (campi.size() == 3)
                attese.insert(QString::fromUtf8(campi[0] + ' ' + campi[1]), campi[2]);
        }
        QVERIFY2(!attese.isEmpty(), qPrintable(manifest()));
    }
    MessaggiMostrati messaggi;
    // Boxes the window opens itself: the old import's question whether to
    // make the favourite colours of the materials is answered no, any other
    // is closed.
    ModalWatch boxes(
        QMessageBox::staticMetaObject,
        [&messaggi](QDialog* d) {
            auto* box = static_cast<QMessageBox*>(d);
            if (box->text() == QStringLiteral("Creazione tabella colori preferiti in base ai materiali?")) {
                box->button(QMessageBox::No)->click();
                return;
            }
            messaggi.texts.append(box->text());
            box->reject();
        },
        true);
    QStringList errori;
    QByteArray scritto;
    QSet<QString> visti;
    for (const char* name : kFixture) {
        const QString fixture = QString::fromLatin1(name);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindow w;
        const QString why = apri(w, fixture.section(QLatin1Char('+'), 0, 0));
        if (!why.isEmpty()) {
            errori << fixture + QStringLiteral(": ") + why;
            continue;
        }
        if (fixture.endsWith(QLatin1String("+tetti")))
            inTetti(w);
        if (fixture.endsWith(QLatin1String("+testiquote")))
            testiQuoteModificati(w);
        QStringList nonScritti;
        for (const auto& file : scrivi(w, QDir(dir.path()), nonScritti)) {
            const QString key = fixture + QLatin1Char(' ') + file.first;
            const QByteArray hash = QCryptographicHash::hash(file.second, QCryptographicHash::Sha256).toHex();
            scritto += key.toUtf8() + ' ' + hash + '\n';
            if (!cartella.isEmpty()) {
                QFile copia(QDir(cartella).filePath(QString(key)
                                                        .replace(QLatin1Char('/'), QLatin1Char('_'))
                                                        .replace(QLatin1Char(' '), QLatin1Char('.'))));
                QVERIFY(copia.open(QIODevice::WriteOnly) && copia.write(file.second) == file.second.size());
            }
            visti.insert(key);
            if (!riscrivi && attese.value(key) != hash)
                errori << key + QStringLiteral(": ") + QString::fromLatin1(hash)
                              + QStringLiteral(" instead of ")
                              + QString::fromLatin1(attese.value(key, "nothing"));
        }
        for (const QString& e : nonScritti)
            errori << fixture + QLatin1Char(' ') + e;
    }
    for (auto it = attese.cbegin(); it != attese.cend(); ++it) {
        if (!visti.contains(it.key()))
            errori << it.key() + QStringLiteral(": not written");
    }
    if (riscrivi) {
        QFile out(manifest());
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(scritto);
    }
    // What the user was told goes with the failure: a reader's refusal says why.
    QVERIFY2(errori.isEmpty(), qPrintable((errori + messaggi.texts).join(QLatin1Char('\n'))));
}

VELTOCAD_TEST_MAIN(TestFileInvariati)
#include "tst_fileinvariati.moc"
