// The drawing export entry: the file dialog and the remembered folder, the
// formats it writes and the ones it refuses, the file as both readers see
// it, and errors that are told to the user while the program, the earlier
// file and the user's unit stay as they were.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "app/esportadxfdwg.h"
#include "app/mainwindow.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposegrec.h"
#include "platform/dwgkit/oddbentities.h"
#include "app/myservices.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"

#include "ezdxflettura.h"
#include "filedialoganswer.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
// Collects the messages of the program for its lifetime, then gives the hook back to the handler
// it found. The handler captures this, so the object has to outlive the export it listens to. Both
// lists grow together, so the same index in each belongs to the same message.
class Messages
{
public:
    Messages()
    {
        m_old = MessageHook::setShow([this](const MessageHook::Message& m) {
            texts << m.text;
            informative << m.informative;
        });
    }
    ~Messages() { MessageHook::setShow(m_old); }
    QStringList texts;
    QStringList informative;

private:
    MessageHook::Show m_old;
};

// Answers the export options for its lifetime.
class Scelte
{
public:
    // The type and version are copied into the handler, so each request during the lifetime gets
    // the same answer. They are filled in even when accetta is false: a cancelled choice still
    // carries usable values, and only the return value says no.
    Scelte(int tipo, int versione, bool accetta = true)
    {
        m_old = impostaChiediScelteDxfDwg([this, tipo, versione, accetta](bool tridimensionale, ScelteEsportaDxfDwg& s) {
            ++chiamate;
            tre = tridimensionale;
            s.tipo = tipo;
            s.versione = versione;
            return accetta;
        });
    }
    ~Scelte() { impostaChiediScelteDxfDwg(m_old); }
    int chiamate = 0;
    // Starts true so that a test finding it false knows the handler ran and was passed false.
    bool tre = true;

private:
    ChiediScelteDxfDwg m_old;
};

// The lines of model space in the order the block lists them, which lets a test match l[0] with
// the first segment it drew. Other entities fail the cast and are skipped. The pointers are raw:
// callers keep the database in scope while they use them.
QList<OdDbLine*> linee(OdDbDatabase* db)
{
    QList<OdDbLine*> out;
    auto* ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    for (const OdDbObjectId& id : ms->entities()) {
        if (auto* l = OdDbLine::cast(id.openObject()))
            out << l;
    }
    return out;
}

// Gives an empty array when the file cannot be opened, so a missing file and an empty one look the
// same to the caller.
QByteArray contenuto(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The values of a header variable of a DXF text file, which the kit's
// reader does not keep.
QList<double> variabile(const QString& path, const QString& nome)
{
    // A DXF text file is a run of line pairs, a group code and then its value. Codes may be padded
    // with blanks and lines may end in a carriage return, hence the trimming before any
    // comparison.
    QStringList righe = QString::fromLatin1(contenuto(path)).split(QLatin1Char('\n'));
    for (QString& r : righe)
        r = r.trimmed();
    QList<double> out;
    // This is -1 when the variable is absent; the loop's i >= 0 then fails at once and the result
    // is an empty list.
    const int i = righe.indexOf(nome);
    // Steps over code and value pairs. For $EXTMIN the pairs after the name have codes 10, 20 and
    // 30, so three numbers are taken before the next pair, with code 9, ends the loop. The j + 1
    // bound stops a truncated file from being read past its end.
    for (int j = i + 1; i >= 0 && j + 1 < righe.size(); j += 2) {
        const int codice = righe.at(j).toInt();
        // Code 9 names the next header variable and code 0 closes the section, so either one ends
        // this variable's values.
        if (codice == 0 || codice == 9)
            break;
        out << righe.at(j + 1).toDouble();
    }
    return out;
}

// Answers the save dialog as a user who types name (a file that may
// exist, or a path through a folder that does not) and confirms it.
class RispostaDigitata
{
public:
    // The handler uses m_watch through this, so it must not run before that member is built; it is
    // meant for the dialog the export opens later. A dialog that cannot be answered as asked is
    // rejected with a recorded failure, so the export does not go on with another file name.
    explicit RispostaDigitata(const QString& folder, const QString& name)
        : m_watch(QFileDialog::staticMetaObject, [this, folder, name](QDialog* d) {
            auto* box = static_cast<QFileDialog*>(d);
            box->setDirectory(folder);
            // The object name is that of the name field in Qt's own file dialog; a native dialog
            // has no such child, which is why a null result is handled.
            auto* field = box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!field) {
                m_watch.fail(QStringLiteral("no name field"));
                box->reject();
                return;
            }
            field->setText(name);
            // The name may hold a folder of its own: "manca/pianta.dxf" becomes a path below
            // folder. Comparing it with selectedFiles() proves the dialog understood the typed
            // text before it is accepted.
            const QString wanted = QDir(folder).absoluteFilePath(name);
            if (box->selectedFiles() != QStringList{wanted}) {
                m_watch.fail(QStringLiteral("would answer %1").arg(box->selectedFiles().join(QLatin1Char(';'))));
                box->reject();
                return;
            }
            // Past the question whether to replace it: the user said yes.
            d->done(QDialog::Accepted);
        })
    {
    }
    int shown() const { return m_watch.shown(); }

private:
    ModalWatch m_watch;
};
} // namespace

// Each test function, and each data row, runs between init() and cleanup(), with a floor and
// window taken from the fixture. The temporary folder is shared by the whole run instead, so the
// tests use different file names to keep from finding each other's output.
class TestEsportaDxfDwg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pianoInMetri();
    void versioni_data();
    void versioni();
    void formati_data();
    void formati();
    void opzioniAnnullate();
    void nomeAnnullato();
    void fileNonApribile();
    void erroreDiScrittura();
    void erroreNelRiempimento();
    void catastoSempreDxfR14();
    void vistaInvariata();
    void immagineInR12Detta_data();
    void immagineInR12Detta();

private:
    CTipoSegRec* segmento(const QLineF& line);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
    // The window's conversion factor as init() found it. Tests set it to 0.01 or 10, and cleanup()
    // puts it back.
    double m_fattore = 1;
    QTemporaryDir m_dir;
};

void TestEsportaDxfDwg::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    m_fattore = m_w->FormatLunghezza()->fattoreConversione();
    // Clears the remembered folder, so that a test which finds one there knows its own export
    // stored it.
    m_w->setListdefaultPath(pathDxfDwgSave, QString());
}

void TestEsportaDxfDwg::cleanup()
{
    // QtTest calls this after a failed test too, so the unit is restored even when a check
    // returned early. It comes before end() because it still needs the window.
    m_w->FormatLunghezza()->setFattoreConversione(m_fattore);
    m_fixture.end();
}

CTipoSegRec* TestEsportaDxfDwg::segmento(const QLineF& line)
{
    return new CTipoSegRec(line, m_floor, m_w);
}

void TestEsportaDxfDwg::pianoInMetri()
{
    m_floor->setNomeLuc(QStringLiteral("Piano terra"));
    segmento(QLineF(0, 0, 100, 0));
    // Scene y runs downwards and drawing y upwards, so at 0.01 this line spans 3 by 2 in the file,
    // with y from 0 to +2. The extents checked below come from it.
    segmento(QLineF(0, -200, 300, 0));
    m_w->FormatLunghezza()->setFattoreConversione(0.01);
    // Puts something in the selection so that finding it empty after the export means the export
    // cleared it.
    m_w->m_list_currentSelection.append(m_floor);
    const QString path = m_dir.filePath(QStringLiteral("pianta.dxf"));
    // Type 1 is the DXF text format and index 7 stands for vAC27, the version expected when the
    // file is read back.
    Scelte scelte(1, 7);
    FileDialogAnswer file(path);
    Messages messages;

    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);

    QCOMPARE(messages.texts, QStringList());
    QVERIFY(file.failures().isEmpty());
    QCOMPARE(scelte.chiamate, 1);
    QVERIFY(!scelte.tre);
    QCOMPARE(file.title, QStringLiteral("Salva documento DXF"));
    QCOMPARE(file.filters, QStringList{QStringLiteral("Salva documento DXF (*.dxf)")});
    QVERIFY(!file.parented);
    QCOMPARE(m_w->listdefaultPath(pathDxfDwgSave), m_dir.path());
    // The export empties the selection but must leave the factor at the 0.01 set above, even
    // though it wrote the coordinates in that unit.
    QVERIFY(m_w->m_list_currentSelection.isEmpty());
    QCOMPARE(m_w->FormatLunghezza()->fattoreConversione(), 0.01);
    QVERIFY(databaseEsportato(m_w));

    // Our reader: the lines, and the extents in metres like them.
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    QCOMPARE(letto->originalFileVersion(), OdDb::vAC27);
    const QList<OdDbLine*> l = linee(letto.get());
    QCOMPARE(l.size(), 2);
    // The first segment ends at scene x 100, and 100 × 0.01 gives 1 in the file.
    QCOMPARE(l[0]->startPoint(), OdGePoint3d(0, 0, 0));
    QCOMPARE(l[0]->endPoint(), OdGePoint3d(1, 0, 0));
    // The floor is named with a space; the layer carries an underscore in its place.
    QCOMPARE(l[0]->layer().toQString(), QStringLiteral("Piano_terra"));
    const QList<double> lo = variabile(path, QStringLiteral("$EXTMIN"));
    const QList<double> hi = variabile(path, QStringLiteral("$EXTMAX"));
    QCOMPARE(lo.size(), 3);
    QCOMPARE(hi.size(), 3);
    // The box has to contain both lines and may exceed them by less than 0.05, which is 5 scene
    // units at this factor. An exact comparison would fail on that margin.
    QVERIFY2(lo[0] <= 0 && lo[0] > -0.05 && lo[1] <= 0 && lo[1] > -0.05, qPrintable(QStringLiteral("%1 %2").arg(lo[0]).arg(lo[1])));
    QVERIFY2(hi[0] >= 3 && hi[0] < 3.05 && hi[1] >= 2 && hi[1] < 2.05, qPrintable(QStringLiteral("%1 %2").arg(hi[0]).arg(hi[1])));

    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject f = lettura.files.at(0).toObject();
    QCOMPARE(f.value(QStringLiteral("errors")).toInt(), 0);
    QCOMPARE(f.value(QStringLiteral("comments")).toArray(), QJsonArray{QStringLiteral("File was created by Velto.Cad")});
    QCOMPARE(f.value(QStringLiteral("entities")).toArray().at(0).toObject().value(QStringLiteral("end")).toArray(),
             (QJsonArray{1.0, 0.0, 0.0}));

    // The next export replaces the database kept by the window.
    const OdDbDatabasePtr primo = databaseEsportato(m_w);
    // The file exists by now, so the dialog would ask whether to replace it; this helper goes past
    // that question. Scelte is still in scope and answers the options a second time.
    RispostaDigitata ancora(m_dir.path(), QStringLiteral("pianta.dxf"));
    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);
    QCOMPARE(ancora.shown(), 1);
    QVERIFY(databaseEsportato(m_w));
    QVERIFY(databaseEsportato(m_w) != primo);
}

void TestEsportaDxfDwg::versioni_data()
{
    QTest::addColumn<int>("indice");
    QTest::addColumn<int>("versione");
    QTest::newRow("ACAD12") << 0 << int(OdDb::vAC09);
    QTest::newRow("ACAD13") << 1 << int(OdDb::vAC12);
    QTest::newRow("ACAD14") << 2 << int(OdDb::vAC14);
    QTest::newRow("ACAD2000") << 3 << int(OdDb::vAC15);
    QTest::newRow("ACAD2004") << 4 << int(OdDb::vAC18);
    QTest::newRow("ACAD2007") << 5 << int(OdDb::vAC21);
    QTest::newRow("ACAD2010") << 6 << int(OdDb::vAC24);
    QTest::newRow("ACAD2014") << 7 << int(OdDb::vAC27);
    QTest::newRow("ACAD2018") << 8 << int(OdDb::vAC32);
    // The list has nine entries, 0 to 8, so 9 is the first index outside it and must map to the
    // unknown version instead of reading beyond the end.
    QTest::newRow("past the list") << 9 << int(OdDb::kDHL_Unknown);
}

void TestEsportaDxfDwg::versioni()
{
    QFETCH(int, indice);
    QFETCH(int, versione);
    QCOMPARE(int(versioneDxfDwg(indice)), versione);
}

void TestEsportaDxfDwg::formati_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<int>("versione");
    QTest::addColumn<QString>("filtro"); // empty: refused
    QTest::addColumn<QByteArray>("inizio");
    QTest::addColumn<QString>("titolo"); // the file dialog's: the format chosen
    // 999 is the group code of a DXF comment, so a text file from this export starts with its
    // comment line.
    QTest::newRow("Dxf R12") << 1 << 0 << QStringLiteral("Salva documento DXF (*.dxf)") << QByteArray("999")
                             << QStringLiteral("Salva documento DXF");
    // A binary DXF file opens with this fixed signature, which tells it apart from the text form
    // whatever its suffix.
    QTest::newRow("Dxb 2018") << 2 << 8 << QStringLiteral("Salva documento Dxb (*.dxb)")
                              << QByteArray("AutoCAD Binary DXF") << QStringLiteral("Salva documento DXB");
    QTest::newRow("Dwg refused") << 0 << 8 << QString() << QByteArray() << QString();
    // Under type 3 the second number separates Dwf (0) from Xps (1), so both values are tried to
    // show that each is refused.
    QTest::newRow("Dwf refused") << 3 << 0 << QString() << QByteArray() << QString();
    QTest::newRow("Xps refused") << 3 << 1 << QString() << QByteArray() << QString();
}

void TestEsportaDxfDwg::formati()
{
    QFETCH(int, tipo);
    QFETCH(int, versione);
    QFETCH(QString, filtro);
    QFETCH(QByteArray, inizio);
    QFETCH(QString, titolo);
    segmento(QLineF(0, 0, 100, 0));
    // The name joins the two numbers without a suffix, for example formato10 for type 1 and
    // version 0, so each row has a file of its own.
    const QString path = m_dir.filePath(QStringLiteral("formato%1%2").arg(tipo).arg(versione));
    Scelte scelte(tipo, versione);
    FileDialogAnswer file(path);
    Messages messages;

    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);

    // A refused format is told after the options and before the file dialog, so the dialog must
    // not have been seen and nothing may exist at the path.
    if (filtro.isEmpty()) {
        QVERIFY(!file.seen());
        QCOMPARE(messages.texts, QStringList{QStringLiteral("Formato non disponibile in questa versione: esporta in DXF")});
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(file.filters, QStringList{filtro});
    QCOMPARE(file.title, titolo);
    QVERIFY(contenuto(path).startsWith(inizio));
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    // The version read back goes through the same mapping as the one requested: index 0 must come
    // back as vAC09, index 8 as vAC32.
    QCOMPARE(int(letto->originalFileVersion()), int(versioneDxfDwg(versione)));
    QCOMPARE(linee(letto.get()).size(), 1);
    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    QCOMPARE(lettura.files.at(0).toObject().value(QStringLiteral("errors")).toInt(), 0);
}

void TestEsportaDxfDwg::immagineInR12Detta_data()
{
    QTest::addColumn<int>("versione");
    QTest::addColumn<QStringList>("messaggi");
    QTest::addColumn<int>("immagini");
    // R12 has no IMAGE: the picture is left out, and told.
    QTest::newRow("R12") << 0
                         << QStringList{QStringLiteral(
                                "Immagini non scritte, assenti in questa versione del formato: 1")}
                         << 0;
    // Index 3 is vAC15, which can hold images: the same drawing now gives one image and no
    // message.
    QTest::newRow("2000") << 3 << QStringList() << 1;
}

void TestEsportaDxfDwg::immagineInR12Detta()
{
    QFETCH(int, versione);
    QFETCH(QStringList, messaggi);
    QFETCH(int, immagini);
    segmento(QLineF(0, 0, 100, 0));
    QImage image(8, 8, QImage::Format_RGB32);
    // QImage leaves its pixels uninitialised, so they are filled before use.
    image.fill(Qt::red);
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    picture->setMyDocument(m_w);
    picture->setPos(50, 50);
    const QString path = m_dir.filePath(QStringLiteral("immagine%1.dxf").arg(versione));
    Scelte scelte(1, versione);
    FileDialogAnswer file(path);
    Messages messages;

    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);

    QCOMPARE(messages.texts, messaggi);
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    // The line is there in both rows: leaving out the picture must not cost the rest of the
    // drawing.
    QCOMPARE(linee(letto.get()).size(), 1);
    int lette = 0;
    for (const OdDbObjectId& id : OdDbBlockTableRecord::cast(letto->getModelSpaceId().safeOpenObject())->entities())
        lette += OdDbRasterImage::cast(id.safeOpenObject()) ? 1 : 0;
    QCOMPARE(lette, immagini);
}

void TestEsportaDxfDwg::opzioniAnnullate()
{
    // Type 1 and version 2 would be a valid choice, so the refusal alone is what stops the export.
    Scelte scelte(1, 2, false);
    // An answer is ready in case the file dialog opens; seen() staying false shows that it did
    // not.
    FileDialogAnswer file(m_dir.filePath(QStringLiteral("mai.dxf")));
    Messages messages;
    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);
    QCOMPARE(scelte.chiamate, 1);
    QVERIFY(!file.seen());
    QCOMPARE(messages.texts, QStringList());
}

void TestEsportaDxfDwg::nomeAnnullato()
{
    m_w->setListdefaultPath(pathDxfDwgSave, m_dir.path());
    // Kept to compare after the export: cancelling the name must leave the window's database as it
    // was, and the remembered folder too.
    const OdDbDatabasePtr prima = databaseEsportato(m_w);
    FileDialogAnswer file{QString()};
    Messages messages;
    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);
    QVERIFY(file.seen());
    QCOMPARE(file.directory, m_dir.path());
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(m_w->listdefaultPath(pathDxfDwgSave), m_dir.path());
    QCOMPARE(databaseEsportato(m_w), prima);
}

void TestEsportaDxfDwg::fileNonApribile()
{
    segmento(QLineF(0, 0, 100, 0));
    // This folder is never created, so a file in it cannot be opened for writing.
    const QString cartella = m_dir.filePath(QStringLiteral("manca"));
    const OdDbDatabasePtr prima = databaseEsportato(m_w);
    RispostaDigitata file(m_dir.path(), QStringLiteral("manca/pianta.dxf"));
    Messages messages;
    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);
    QCOMPARE(file.shown(), 1);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Non posso scrivere il file")});
    // value(0) gives an empty string when the list is empty, so the check fails cleanly instead of
    // indexing out of range.
    QVERIFY(!messages.informative.value(0).isEmpty());
    // The folder is remembered although the write failed, while the database kept by the window
    // does not change.
    QCOMPARE(m_w->listdefaultPath(pathDxfDwgSave), cartella);
    QCOMPARE(databaseEsportato(m_w), prima);
    // The program goes on: the next export writes.
    FileDialogAnswer ancora(m_dir.filePath(QStringLiteral("dopo.dxf")));
    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);
    // Still the one message from the failed attempt: the second export added none.
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("dopo.dxf"))));
}

void TestEsportaDxfDwg::erroreDiScrittura()
{
    const QString path = m_dir.filePath(QStringLiteral("prima.dxf"));
    {
        // The inner scope closes the file, and so flushes it, before the export works on the same
        // path.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("il file di prima\n");
    }
    // A height that is not a number stops the writer half-way.
    CTipoSegRec* s = segmento(QLineF(0, 0, 100, 0));
    s->setZ1(std::nan(""));
    // A factor set by the test itself, so that one left changed by the interrupted export would
    // show up below.
    m_w->FormatLunghezza()->setFattoreConversione(10);
    RispostaDigitata file(m_dir.path(), QStringLiteral("prima.dxf"));
    Messages messages;
    EsportaDxfDwg(m_w, nullptr, m_w, 0, nullptr);
    QCOMPARE(file.shown(), 1);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts[0].startsWith(QStringLiteral("Errore nella scrittura del file: ")), qPrintable(messages.texts[0]));
    // The message must be longer than its fixed opening, so the user is also given a reason.
    QVERIFY(messages.texts[0].size() > QStringLiteral("Errore nella scrittura del file: ").size());
    // The replaced file must survive byte for byte, so a writer that truncated it before failing
    // would be caught here.
    QCOMPARE(contenuto(path), QByteArray("il file di prima\n"));
    QCOMPARE(m_w->FormatLunghezza()->fattoreConversione(), 10.0);
    QVERIFY(!MyServices::attuale().mainDialog());
}

void TestEsportaDxfDwg::erroreNelRiempimento()
{
    const QString path = m_dir.filePath(QStringLiteral("foglio.dxf"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("foglio di prima");
    }
    segmento(QLineF(0, 0, 100, 0));
    m_w->FormatLunghezza()->setFattoreConversione(10);
    const qreal scala = m_w->gPOF.scalaNaturale;
    // The second placed floor is not in the document.
    QVector<layoutLayer> fogli(2);
    // The first sheet is valid, so filling gets under way and the error arises at the second, when
    // there is already state to put back.
    fogli[0].indexLayer = m_w->mainHdl.indexOf(m_floor);
    fogli[0].scale = 0.5;
    // Five past the number of entries, so it is outside the list whatever the fixture put in it.
    fogli[1].indexLayer = m_w->mainHdl.size() + 5;
    RispostaDigitata file(m_dir.path(), QStringLiteral("foglio.dxf"));
    Messages messages;
    EsportaDxfDwg(m_w, &fogli, m_w, 0, nullptr);
    QCOMPARE(file.shown(), 1);
    QCOMPARE(messages.texts.size(), 1);
    QVERIFY2(messages.texts[0].startsWith(QStringLiteral("Errore nella scrittura del file: ")), qPrintable(messages.texts[0]));
    QCOMPARE(contenuto(path), QByteArray("foglio di prima"));
    QCOMPARE(m_w->FormatLunghezza()->fattoreConversione(), 10.0);
    // The sheet asks for a scale of 0.5; the window's own natural scale must come back even though
    // the export stopped on an error.
    QCOMPARE(m_w->gPOF.scalaNaturale, scala);
    QVERIFY(!MyServices::attuale().mainDialog());
}

void TestEsportaDxfDwg::catastoSempreDxfR14()
{
    m_floor->setData(0, 200.0f);
    segmento(QLineF(0, 0, 100, 0));
    // Both the .dxb suffix and the choice of type 2, version 8 point to the binary format, so a
    // text R14 file proves that neither is followed for this kind of export.
    const QString path = m_dir.filePath(QStringLiteral("catasto.dxb"));
    Scelte scelte(2, 8);
    FileDialogAnswer file(path);
    Messages messages;
    EsportaDxfDwg(m_w, nullptr, m_w, 2, m_floor);
    // The options are not asked at all here, unlike in the exports that pass 0 and no floor.
    QCOMPARE(scelte.chiamate, 0);
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(file.filters, QStringList{QStringLiteral("Salva documento DXF (*.dxf)")});
    // Starting with a comment code instead of the binary signature shows that the content is text
    // DXF despite the file's suffix.
    QVERIFY(contenuto(path).startsWith("999"));
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    QCOMPARE(letto->originalFileVersion(), OdDb::vAC14);
    QCOMPARE(variabile(path, QStringLiteral("$LTSCALE")), QList<double>{0.01});
    const QList<OdDbLine*> l = linee(letto.get());
    QCOMPARE(l.size(), 1);
    QCOMPARE(l[0]->layer().toQString(), QStringLiteral("LAYER1"));
    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    QCOMPARE(lettura.files.at(0).toObject().value(QStringLiteral("errors")).toInt(), 0);
}

void TestEsportaDxfDwg::vistaInvariata()
{
    // The export measures the floor with the scene's creation flag on and
    // changes the unit for a print sheet: the plan shown stays as it was.
    m_w->show();
    // The window must really be on screen before its pixels are compared, or both images could be
    // taken of a view not yet painted.
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    m_w->view()->centerOn(0, 0);
    segmento(QLineF(-200, -100, 300, 150));
    segmento(QLineF(0, 0, 100, 0));
    QWidget* viewport = m_w->view()->viewport();
    // Pending painting is let finish before each of the two images, so that a late repaint is not
    // counted as a change made by the export.
    settlePaint();
    const QImage prima = shownPixels(viewport);
    QVector<layoutLayer> fogli(1);
    fogli[0].indexLayer = m_w->mainHdl.indexOf(m_floor);
    fogli[0].scale = 0.5;
    FileDialogAnswer file(m_dir.filePath(QStringLiteral("vista.dxf")));
    EsportaDxfDwg(m_w, &fogli, m_w, 0, nullptr);
    QVERIFY(file.seen());
    // The creation flag has to be off again once the export returns.
    QVERIFY(!m_w->scene()->stocreandoOggetto());
    settlePaint();
    QCOMPARE(differingPixels(prima, shownPixels(viewport)), 0);
    const QString mismatch = screenMismatch(viewport, QStringLiteral("esportazione"), QStringLiteral("after the export"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestEsportaDxfDwg)
#include "tst_esportadxfdwg.moc"
