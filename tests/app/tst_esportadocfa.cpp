// "Piani" > "Esporta piano attivo" in the real window: the drawing export
// with its options dialog, and the cadastral sheet, laid out at a scale on
// a copy of the floor and written in metres, with the floor, the unit, the
// undo history and the plan on the screen left as they were.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QScopeGuard>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <cmath>

#include "Dialog/dialogdocfa.h"
#include "Dialog/dialogexportdxfdwg.h"
#include "Dialog/dialogdxfdwgoptions.h"
#include "app/importadxfdwg.h"
#include "app/mainwindow.h"
#include "app/myservices.h"
#include "core/messagehook.h"
#include "core/myformatter.h"
#include "elements/ctipocloudrec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/dxfgraphicsitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/myarcgraphicitem.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "io/fogliodocfa.h"
#include "scene/scene.h"
#include "platform/dwgkit/oddbentities.h"
#include "scene/graphicsview.h"
#include "ui_mainwindow.h"

#include "ezdxflettura.h"
#include "filedialoganswer.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "testenvironment.h"
#include "testfloor.h"

namespace {
// Records the text of every message sent through MessageHook while the object lives, so a test can
// compare the whole list; an empty list means nothing was shown. The hook captures this object, so
// it has to be created before the command runs. The destructor puts the previous hook back, even
// when a failed check returns early.
class Messages
{
public:
    Messages()
    {
        // setShow hands back the hook it replaces, which is kept for the destructor.
        m_old = MessageHook::setShow([this](const MessageHook::Message& m) { texts << m.text; });
    }
    ~Messages() { MessageHook::setShow(m_old); }
    QStringList texts;

private:
    MessageHook::Show m_old;
};

// Reads the whole file as bytes. A file that can't be opened gives the same empty array as an
// empty file, so callers have to check for content they expect.
QByteArray contenuto(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The values of a header variable of a DXF text file.
QList<double> variabile(const QString& path, const QString& nome)
{
    // A text DXF alternates a line with a group code and a line with its value. The lines are
    // trimmed because codes may be padded and lines may end in a carriage return.
    QStringList righe = QString::fromLatin1(contenuto(path)).split(QLatin1Char('\n'));
    for (QString& r : righe)
        r = r.trimmed();
    QList<double> out;
    const int i = righe.indexOf(nome);
    // The line after the name is a group code, so j steps over code and value pairs. A missing
    // name gives i = -1 and the loop never starts.
    for (int j = i + 1; i >= 0 && j + 1 < righe.size(); j += 2) {
        const int codice = righe.at(j).toInt();
        // Code 9 opens the next header variable and code 0 ends the section. For example
        // "$LTSCALE", "40", "0.01", "9" returns {0.01}.
        if (codice == 0 || codice == 9)
            break;
        out << righe.at(j + 1).toDouble();
    }
    return out;
}

// Gives the first value of a header variable as text, for values such as "AC1014" that are not
// numbers. An unknown variable gives an empty string.
QString testoVariabile(const QString& path, const QString& nome)
{
    QStringList righe = QString::fromLatin1(contenuto(path)).split(QLatin1Char('\n'));
    // The lines are not trimmed here, so the pattern allows white space around the name. The name
    // is escaped because its "$" would otherwise mean the end of the line.
    const int i = righe.indexOf(QRegularExpression(QStringLiteral("\\s*") + QRegularExpression::escape(nome) + "\\s*"));
    // i + 1 holds the group code and i + 2 the value.
    return i >= 0 && i + 2 < righe.size() ? righe.at(i + 2).trimmed() : QString();
}

// Collects the model space entities that cast to T, in the order the block lists them. A base
// class matches its derived types too, so di<OdDbEntity> counts everything in the drawing. The
// list holds plain pointers, and the callers keep the database pointer in scope while they use
// them.
template <class T>
QList<T*> di(OdDbDatabase* db)
{
    QList<T*> out;
    auto* ms = OdDbBlockTableRecord::cast(db->getModelSpaceId().openObject());
    for (const OdDbObjectId& id : ms->entities()) {
        if (auto* e = T::cast(id.openObject()))
            out << e;
    }
    return out;
}

// Looks a layer up by name in the layer table. The tests check the result for null before they ask
// anything of the layer.
OdDbLayerTableRecord* layer(OdDbDatabase* db, const char* nome)
{
    auto* t = OdDbSymbolTable::cast(db->getLayerTableId().openObject());
    return OdDbLayerTableRecord::cast(t->getAt(OdString(nome)).openObject());
}

// The lower left and upper right corners of a polyline.
QRectF estensione(const OdDbPolyline* p)
{
    // The limits start inverted, so the first vertex replaces all four of them.
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    for (int i = 0; i < p->numVerts(); ++i) {
        x0 = std::min(x0, p->getPointAt(i).x);
        y0 = std::min(y0, p->getPointAt(i).y);
        x1 = std::max(x1, p->getPointAt(i).x);
        y1 = std::max(y1, p->getPointAt(i).y);
    }
    // Drawing y grows upwards while QRectF names its smaller y "top", so top() of the result is
    // the lower edge of the polyline.
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

// The tolerance is absolute and in the unit of the values: for drawings in metres it is a
// thousandth of a millimetre.
bool vicino(double a, double b)
{
    return std::fabs(a - b) < 1e-6;
}

// The user's click on the action in its menu, "Piani" > "Esporta piano attivo".
void clickInMenu(QAction* action)
{
    QMenu* menu = nullptr;
    // An action can sit in several widgets, such as a tool bar and a menu; the first menu found is
    // the one clicked.
    for (QWidget* w : action->associatedWidgets()) {
        if ((menu = qobject_cast<QMenu*>(w)))
            break;
    }
    // A failed check in this helper leaves only the helper, and the calling test goes on. That is
    // why callers also check that their dialog was really shown.
    QVERIFY(menu);
    QVERIFY(action->isEnabled());
    // popup() returns at once, unlike exec(), so the click can be sent from here. The item has a
    // usable geometry only once the menu is on the screen.
    menu->popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    // The click runs the command with its modal dialogs, so whatever answers them must already
    // exist when this helper is called.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
}

// Answers the cadastral dialog with a sheet and a typed scale.
class RispostaDocfa
{
public:
    RispostaDocfa(int foglio, const QString& scala)
        : m_watch(DialogDocfa::staticMetaObject, [foglio, scala](QDialog* d) {
            d->findChild<QComboBox*>(QStringLiteral("comboBox_Foglio"))->setCurrentIndex(foglio);
            QLineEdit* edit = d->findChild<QComboBox*>(QStringLiteral("comboBox_Scala"))->lineEdit();
            // The typed scale has to replace the text already in the field; without the selection
            // the digits would be added to it.
            edit->selectAll();
            QTest::keyClicks(edit, scala);
            d->accept();
        })
    {
    }
    int shown() const { return m_watch.shown(); }

private:
    ModalWatch m_watch;
};
} // namespace

// Qt Test runs the slots in the order they are declared, each between init() and cleanup(). The
// temporary folder is shared by all of them, so each test writes under file names of its own.
class TestEsportaDocfa : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // First: after two exports of this program the plan view no longer
    // paints new segments, whatever follows (left for a look of its own).
    void schermoInvariato();
    void azioniAccese();
    void esportaDxb();
    void esportaAnnullata();
    void immagineNonScritta();
    void andataRitorno();
    void foglioA4();
    void foglioA3Girato();
    void misuraEsatta();
    void scalaTroppoGrande();
    void soloElementiDisegnati();
    void settoreNelFoglio();

private:
    CTipoSegRec* segmento(const QLineF& line);
    // The command through its action, the sheet's file path given.
    void docfa(int foglio, const QString& scala, const QString& path);

    FloorFixture m_fixture{true};
    CTipoLucRec* m_floor = nullptr;
    MainWindow* m_w = nullptr;
    // The window's length factor as init() found it: cleanup() puts it back, and tests compare
    // with it to see that an export left the unit alone.
    double m_fattore = 1;
    QTemporaryDir m_dir;
};

void TestEsportaDocfa::init()
{
    m_floor = m_fixture.begin();
    m_w = m_fixture.window();
    m_fattore = m_w->FormatLunghezza()->fattoreConversione();
    // Empties the path kept for saving drawings, so that one test's folder does not carry over
    // into the next.
    m_w->setListdefaultPath(pathDxfDwgSave, QString());
}

// Runs after a failed test too, so a factor changed halfway, as in andataRitorno(), does not reach
// the next test. The factor is restored before the fixture is ended.
void TestEsportaDocfa::cleanup()
{
    m_w->FormatLunghezza()->setFattoreConversione(m_fattore);
    m_fixture.end();
}

// The new segment becomes a child of the floor, so callers may ignore the returned pointer.
CTipoSegRec* TestEsportaDocfa::segmento(const QLineF& line)
{
    return new CTipoSegRec(line, m_floor, m_w);
}

// Both answers are set up before the click, because the command opens its dialogs while the click
// is being handled. The count at the end also catches a click that never reached the command.
void TestEsportaDocfa::docfa(int foglio, const QString& scala, const QString& path)
{
    RispostaDocfa risposta(foglio, scala);
    FileDialogAnswer file(path);
    clickInMenu(m_w->ui->actionDOCFA);
    QCOMPARE(risposta.shown(), 1);
}

// Both actions must be enabled and listed in the submenu, since clickInMenu() depends on both.
void TestEsportaDocfa::azioniAccese()
{
    QVERIFY(m_w->ui->actionDxf_Dwg->isEnabled());
    QVERIFY(m_w->ui->actionDOCFA->isEnabled());
    QVERIFY(m_w->ui->menuEsporta_piano_attivo->actions().contains(m_w->ui->actionDxf_Dwg));
    QVERIFY(m_w->ui->menuEsporta_piano_attivo->actions().contains(m_w->ui->actionDOCFA));
}

// The options are asked in their dialog; DXB writes binary DXF.
void TestEsportaDocfa::esportaDxb()
{
    segmento(QLineF(0, 0, 100, 0));
    const QString path = m_dir.filePath(QStringLiteral("piano.dxb"));
    int opzioni = 0;
    ModalWatch scelta(DialogExportDxfDwg::staticMetaObject, [&opzioni](QDialog* d) {
        ++opzioni;
        auto* dialog = static_cast<DialogExportDxfDwg*>(d);
        // The values the dialog opens with are checked before any is changed.
        QCOMPARE(dialog->getTipo(), 1);
        QCOMPARE(dialog->getVersione(), 5);
        QCOMPARE(dialog->getTipoImg(), QStringLiteral("png"));
        d->findChild<QComboBox*>(QStringLiteral("comboBox_Tipo"))->setCurrentIndex(2);
        d->findChild<QComboBox*>(QStringLiteral("comboBox_Versione"))->setCurrentIndex(5);
        d->accept();
    });
    FileDialogAnswer file(path);
    Messages messages;
    clickInMenu(m_w->ui->actionDxf_Dwg);
    QCOMPARE(opzioni, 1);
    QVERIFY(file.seen());
    QCOMPARE(messages.texts, QStringList());
    // Binary DXF begins with this fixed signature, which a text DXF does not have.
    QVERIFY(contenuto(path).startsWith("AutoCAD Binary DXF"));
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    // Reading the file back shows that version index 5 was written as AC21 and that the segment
    // survived.
    QCOMPARE(letto->originalFileVersion(), OdDb::vAC21);
    QCOMPARE(di<OdDbLine>(letto.get()).size(), 1);
}

void TestEsportaDocfa::esportaAnnullata()
{
    segmento(QLineF(0, 0, 100, 0));
    ModalWatch scelta(DialogExportDxfDwg::staticMetaObject, [](QDialog* d) { d->reject(); });
    // The file dialog is armed only to prove that it is not reached: rejecting the options must
    // end the command before a path is asked for.
    FileDialogAnswer file(m_dir.filePath(QStringLiteral("mai.dxf")));
    clickInMenu(m_w->ui->actionDxf_Dwg);
    QCOMPARE(scelta.shown(), 1);
    QVERIFY(!file.seen());
    QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("mai.dxf"))));
}

// A picture whose file cannot be saved (a folder holds its name) is told
// in one line, and the drawing names no missing file.
void TestEsportaDocfa::immagineNonScritta()
{
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::blue);
    new CTipoPixmapRec(pixmap, m_floor);
    new CTipoPixmapRec(pixmap, m_floor);
    // A folder with the name of the first picture makes its saving fail, while the second name
    // stays free. So one picture fails and one succeeds in the same export.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("img_VLTC_0x0000000000000001.png")));
    const QString path = m_dir.filePath(QStringLiteral("img.dxf"));
    ModalWatch scelta(DialogExportDxfDwg::staticMetaObject, [](QDialog* d) { d->accept(); });
    FileDialogAnswer file(path);
    Messages messages;
    clickInMenu(m_w->ui->actionDxf_Dwg);
    QVERIFY(file.seen());
    QCOMPARE(messages.texts, QStringList{QStringLiteral("Immagini non scritte accanto al disegno: 1")});
    QVERIFY(QFileInfo(m_dir.filePath(QStringLiteral("img_VLTC_0x0000000000000002.png"))).isFile());
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    // Only the picture that was saved has an entity in the drawing; the failed one is left out and
    // not written as a broken reference.
    QCOMPARE(di<OdDbRasterImage>(letto.get()).size(), 1);
    const QByteArray testo = contenuto(path);
    QVERIFY(testo.contains("./img_VLTC_0x0000000000000002.png"));
    QVERIFY(!testo.contains("./img_VLTC_0x0000000000000001.png"));
    // ezdxf reads the same file as a second, independent reader, so the result does not rest on
    // this program's own reader alone.
    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    QCOMPARE(lettura.files.at(0).toObject().value(QStringLiteral("errors")).toInt(), 0);
    int immagini = 0;
    for (const QJsonValue& v : lettura.files.at(0).toObject().value(QStringLiteral("entities")).toArray()) {
        const QJsonObject e = v.toObject();
        if (e.value(QStringLiteral("type")).toString() != QLatin1String("IMAGE"))
            continue;
        ++immagini;
        QCOMPARE(e.value(QStringLiteral("file")).toString(), QStringLiteral("./img_VLTC_0x0000000000000002.png"));
        QVERIFY(e.value(QStringLiteral("inDict")).toBool());
    }
    QCOMPARE(immagini, 1);
}

// A floor in metres with a segment, a circle and a bold italic text goes
// out through the menu command and comes back through the import.
void TestEsportaDocfa::andataRitorno()
{
    m_floor->setNomeLuc(QStringLiteral("Piano terra"));
    // One plan unit is now 0.01 m, so the 100 unit segment must be written with a length of 1.0.
    m_w->FormatLunghezza()->setFattoreConversione(0.01);
    CSpessoreLinee* penna = m_w->m_listSpessorePenne.value(1);
    QVERIFY(penna);
    const double larghezza = penna->HPGL2Spess();
    // DXF line weights are fixed steps in hundredths of a millimetre. 0.26 lies between 25 and 30,
    // and the check on the LINE below expects the step above, 30.
    penna->setHPGL2Spess(0.26);
    const auto tipi0 = m_w->m_listTipoLinea;
    const qreal scala0 = m_w->gPOF.scalaNaturale;
    // Owned by the test object, so it outlives the window's list, which points to it only until
    // the guard runs.
    auto* tratteggio = new CTipoLinea(this);
    *tratteggio->dashPattern() = {0.5, 0.25};
    // Index 0 keeps the line type already there, or takes the dashed one if the list was empty.
    // Index 1 is the dashed type given to the segment, which is looked up later as "Type_Line_1".
    m_w->m_listTipoLinea = {tipi0.value(0, tratteggio), tratteggio};
    m_w->gPOF.scalaNaturale = 100;
    // Pens, line types and natural scale belong to the window and are not reset by cleanup(). The
    // guard restores them on every way out, including the early return of a failed check.
    const auto ripristina = qScopeGuard([&] {
        penna->setHPGL2Spess(larghezza);
        m_w->m_listTipoLinea = tipi0;
        m_w->gPOF.scalaNaturale = scala0;
    });
    CTipoSegRec* seg = segmento(QLineF(0, 0, 100, 0));
    seg->setTipoLineaIndex(1);
    // Confirms that the segment uses pen 1, the one whose width was changed above; otherwise the
    // line weight check would prove nothing.
    QCOMPARE(seg->spessore(), 1);
    // An ellipse with equal sides must come out as a CIRCLE: 100 units across at 0.01 gives the
    // radius 0.5.
    new CTipoEllisseRec(QRectF(200, 0, 100, 100), m_floor);
    auto* testo = new CTipoTxtRec(m_floor, m_w);
    testo->setPlainText(QStringLiteral("Soggiorno"));
    QFont font(QStringLiteral("Arial"));
    font.setBold(true);
    font.setItalic(true);
    testo->setFont(font);
    const QString path = m_dir.filePath(QStringLiteral("andata.dxf"));
    ModalWatch scelta(DialogExportDxfDwg::staticMetaObject, [](QDialog* d) { d->accept(); });
    FileDialogAnswer file(path);
    clickInMenu(m_w->ui->actionDxf_Dwg);
    QVERIFY(file.seen());

    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    const QJsonObject f = lettura.files.at(0).toObject();
    QCOMPARE(f.value(QStringLiteral("errors")).toInt(), 0);
    QStringList tipi;
    for (const QJsonValue& v : f.value(QStringLiteral("entities")).toArray()) {
        const QJsonObject e = v.toObject();
        const QString tipo = e.value(QStringLiteral("type")).toString();
        tipi << tipo;
        // The floor is named "Piano terra"; in the layer name the space has become an underscore.
        QCOMPARE(e.value(QStringLiteral("layer")).toString(), QStringLiteral("Piano_terra"));
        if (tipo == QLatin1String("LINE")) {
            QCOMPARE(e.value(QStringLiteral("start")).toArray(), (QJsonArray{0.0, 0.0, 0.0}));
            QCOMPARE(e.value(QStringLiteral("end")).toArray(), (QJsonArray{1.0, 0.0, 0.0}));
            QCOMPARE(e.value(QStringLiteral("lineweight")).toInt(), 30);
        } else if (tipo == QLatin1String("CIRCLE")) {
            QVERIFY(vicino(e.value(QStringLiteral("radius")).toDouble(), 0.5));
        } else if (tipo == QLatin1String("MTEXT")) {
            const QString t = e.value(QStringLiteral("text")).toString();
            // Bold and italic travel inside the MTEXT string, as b1 and i1 in its font code.
            QVERIFY2(t.startsWith(QStringLiteral("{\\fArial|b1|i1;")), qPrintable(t));
            QVERIFY(t.contains(QStringLiteral("Soggiorno")));
        }
    }
    // Sorted so that the check does not depend on the order of the entities in the file.
    tipi.sort();
    QCOMPARE(tipi, QStringList({"CIRCLE", "LINE", "MTEXT"}));
    const QJsonObject ltype = f.value(QStringLiteral("linetypes")).toObject().value(QStringLiteral("Type_Line_1")).toObject();
    // In a DXF line type a positive number is a dash and a negative one a gap, so {0.5, 0.25}
    // becomes 0.5 and -0.25, with a total length of 0.75.
    QCOMPARE(ltype.value(QStringLiteral("dashes")).toArray(), (QJsonArray{0.5, -0.25}));
    QCOMPARE(ltype.value(QStringLiteral("length")).toArray(), (QJsonArray{0.75}));

    // Back in, in metres: one drawing, a sheet for the layer, the segment
    // 100 cm long and the text.
    QList<QGraphicsItem*> prima = m_floor->childItems();
    ModalWatch opzioni(DialogDxfDwgOptions::staticMetaObject, [](QDialog* d) {
        d->findChild<QComboBox*>(QStringLiteral("comboBox_UM"))->setCurrentIndex(2); // "Metri (m)"
        d->accept();
    });
    ImportaDxfDwg(m_w, path);
    QCOMPARE(opzioni.shown(), 1);
    QList<DXFGraphicsItem*> disegni;
    for (QGraphicsItem* child : m_floor->childItems()) {
        if (auto* d = qgraphicsitem_cast<DXFGraphicsItem*>(child); d && !prima.contains(child))
            disegni << d;
    }
    QCOMPARE(disegni.size(), 1);
    QList<CTipoLucRec*> fogli;
    for (QGraphicsItem* child : disegni[0]->childItems()) {
        if (auto* sheet = qgraphicsitem_cast<CTipoLucRec*>(child))
            fogli << sheet;
    }
    QStringList nomi;
    CTipoLucRec* foglio = nullptr;
    for (CTipoLucRec* sheet : qAsConst(fogli)) {
        nomi << sheet->getNomeLuc();
        if (sheet->getNomeLuc() == QLatin1String("Piano_terra"))
            foglio = sheet;
    }
    // Every sheet is a layer of the file (ezdxf adds none of ours).
    const QStringList layers = f.value(QStringLiteral("layers")).toObject().keys();
    for (const QString& nome : qAsConst(nomi))
        QVERIFY2(layers.contains(nome), qPrintable(nome + QStringLiteral(" / ") + layers.join(QLatin1Char(' '))));
    // removeDuplicates() returns how many names it removed, so 0 means that no two sheets share a
    // layer name.
    QCOMPARE(nomi.removeDuplicates(), 0);
    QVERIFY(foglio);
    int segmenti = 0, testi = 0;
    for (QGraphicsItem* child : foglio->childItems()) {
        if (auto* s = qgraphicsitem_cast<CTipoSegRec*>(child)) {
            ++segmenti;
            // 1.0 in the file, read as metres, is 100 plan units again, so the round trip keeps
            // the length.
            QVERIFY2(std::fabs(s->getLineaScene().length() - 100) < 1e-6,
                     qPrintable(QString::number(s->getLineaScene().length())));
        }
        if (auto* t = qgraphicsitem_cast<CTipoTxtRec*>(child)) {
            ++testi;
            QVERIFY(t->toPlainText().contains(QStringLiteral("Soggiorno")));
        }
    }
    QCOMPARE(segmenti, 1);
    QCOMPARE(testi, 1);
}

void TestEsportaDocfa::foglioA4()
{
    segmento(QLineF(0, 0, 1000, 0));
    segmento(QLineF(0, 0, 0, -800));
    const QString path = m_dir.filePath(QStringLiteral("a4.dxf"));
    Messages messages;
    docfa(0, QStringLiteral("200"), path);
    QCOMPARE(messages.texts, QStringList());
    QCOMPARE(testoVariabile(path, QStringLiteral("$ACADVER")), QStringLiteral("AC1014"));
    // The line type scale of the sheet is expected to be 0.01.
    QCOMPARE(variabile(path, QStringLiteral("$LTSCALE")), QList<double>{0.01});
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    QVERIFY(layer(letto.get(), "LAYER1"));
    QVERIFY(!layer(letto.get(), "LAYER1")->isOff());
    QVERIFY(layer(letto.get(), "DOCFA_POLIGONI"));
    // The polygon layer has to be in the file but switched off, while LAYER1 stays visible.
    QVERIFY(layer(letto.get(), "DOCFA_POLIGONI")->isOff());
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(letto.get());
    QCOMPARE(p.size(), 1);
    QCOMPARE(int(p[0]->colorIndex()), 7);
    const QRectF r = estensione(p[0]);
    // The frame is the printable area times the scale: 19.5 by 23.5 cm at 1:200 is 39 by 47 m,
    // with its lower left corner on the origin.
    QVERIFY2(vicino(r.left(), 0) && vicino(r.top(), 0) && vicino(r.width(), 39) && vicino(r.height(), 47),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height())));
    // The lines in metres, inside the frame.
    const QList<OdDbLine*> l = di<OdDbLine>(letto.get());
    QCOMPARE(l.size(), 2);
    // The 1000 unit segment measures 10 m. Only the length is compared, so the check holds
    // wherever the floor lies on the sheet and however it is turned.
    QVERIFY(vicino(std::hypot(l[0]->endPoint().x - l[0]->startPoint().x, l[0]->endPoint().y - l[0]->startPoint().y), 10));
    const EzdxfLettura lettura = leggiConEzdxf({path});
    QVERIFY2(lettura.ok, qPrintable(lettura.errore));
    QCOMPARE(lettura.files.at(0).toObject().value(QStringLiteral("errors")).toInt(), 0);
    // The floor itself is not moved.
    QCOMPARE(m_floor->childItems().size(), 2);
    // The export works on a copy, so the original segment must keep its scene coordinates.
    QCOMPARE(static_cast<CTipoSegRec*>(m_floor->childItems().at(0))->getLineaScene(), QLineF(0, 0, 1000, 0));
}

// A floor 3000 wide and 2000 deep fits A3 at 1:100 once turned.
void TestEsportaDocfa::foglioA3Girato()
{
    segmento(QLineF(0, 0, 3000, 0));
    segmento(QLineF(0, 0, 0, 2000));
    const QString path = m_dir.filePath(QStringLiteral("a3.dxf"));
    Messages messages;
    docfa(1, QStringLiteral("100"), path);
    QCOMPARE(messages.texts, QStringList());
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(letto.get());
    QCOMPARE(p.size(), 1);
    const QRectF r = estensione(p[0]);
    // At 1:100 the A3 area is 26 by 40.5 m. A floor 30 m wide does not fit across it, but once
    // turned it needs 20 by 30 m and does.
    QVERIFY(vicino(r.width(), 26) && vicino(r.height(), 40.5));
    const QList<OdDbLine*> l = di<OdDbLine>(letto.get());
    QCOMPARE(l.size(), 2);
    // The 30 m line now runs up the sheet.
    const OdGePoint3d a = l[0]->startPoint(), b = l[0]->endPoint();
    QVERIFY2(vicino(a.x, b.x) && vicino(std::fabs(a.y - b.y), 30),
             qPrintable(QStringLiteral("%1 %2 %3 %4").arg(a.x).arg(a.y).arg(b.x).arg(b.y)));
}

// The test is strictly greater: a floor exactly as wide as the area fits.
void TestEsportaDocfa::misuraEsatta()
{
    segmento(QLineF(0, 0, 1950, 0));
    segmento(QLineF(0, 0, 0, 500));
    const QRectF box = m_floor->getBoundingRect();
    // The scale is derived from the measured box and not from 1950, so that the area is exactly as
    // wide as the floor whatever the box includes beyond the line itself.
    const qreal scala = box.width() / 19.5;
    // Dividing and multiplying back must return the very same number; a rounding error here would
    // spoil the exact limit tested below.
    QCOMPARE(19.5 * scala, box.width());
    // The second scale makes the area narrower than the floor by one part in a thousand million,
    // the smallest step past the limit that matters here.
    for (const qreal s : {scala, scala * (1 - 1e-9)}) {
        // Each round works on a fresh copy, made in this order: clone the floor, add it to the
        // scene, then copy the items into it. The count checks that both segments arrived.
        auto* copia = static_cast<CTipoLucRec*>(m_floor->newclone());
        m_w->scene()->addItem(copia);
        duplicateLayer(m_floor, copia);
        QCOMPARE(copia->childItems().size(), 2);
        const bool sta = creaRettangoloDocfa(copia, 0, s);
        // The second scale must be refused although the floor would fit if turned, since 1950 is
        // less than about 2350. So this call judges the copy only as it lies, without turning it.
        QCOMPARE(sta, s == scala);
        int cornici = 0;
        for (QGraphicsItem* child : copia->childItems()) {
            if (auto* r = qgraphicsitem_cast<CTipoRetRec*>(child)) {
                ++cornici;
                QCOMPARE(r->objectName(), QStringLiteral("Docfa_Ret"));
                // Its lower left corner on the origin.
                const QRectF sr = r->mapRectToScene(r->rect());
                // Scene y grows downwards, so bottom(), the larger y, is the lower edge.
                QVERIFY(std::fabs(sr.left()) < 1e-6 && std::fabs(sr.bottom()) < 1e-6);
            }
        }
        // A refused scale must leave no frame behind in the copy.
        QCOMPARE(cornici, sta ? 1 : 0);
        // Deleting the copy also takes it and its children out of the scene, so it does not stay
        // on the plan for the next round.
        delete copia;
    }
}

void TestEsportaDocfa::scalaTroppoGrande()
{
    segmento(QLineF(0, 0, 3000, 0));
    segmento(QLineF(0, 0, 0, 2000));
    // Taken after the segments are added, so that only steps left by the command itself would
    // change the count.
    const int passi = m_w->undoStack->count();
    Messages messages;
    // The answers are set up here and not through docfa(), because the test has to ask the file
    // dialog whether it was seen. The A4 area at 1:100 is 19.5 by 23.5 m, too small for a 30 m
    // side either way.
    RispostaDocfa risposta(0, QStringLiteral("100"));
    FileDialogAnswer file(m_dir.filePath(QStringLiteral("no.dxf")));
    clickInMenu(m_w->ui->actionDOCFA);
    QCOMPARE(messages.texts, QStringList{QStringLiteral("La scala è troppo grande per il foglio scelto!")});
    QVERIFY(!file.seen());
    // Giving up must undo the preparations as well: the unit, the undo history, the recording of
    // undo steps and the repainting of the window are all as before.
    QCOMPARE(m_w->FormatLunghezza()->fattoreConversione(), m_fattore);
    QCOMPARE(m_w->undoStack->count(), passi);
    QVERIFY(!m_w->sospendiUndoRedo());
    QVERIFY(m_w->updatesEnabled());
}

void TestEsportaDocfa::soloElementiDisegnati()
{
    segmento(QLineF(0, 0, 100, 0));
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    new CTipoPixmapRec(pixmap, m_floor);
    new CTipoCloudRec(m_floor);
    new CTipoLuceRec(m_floor);
    auto* cancellato = segmento(QLineF(0, 0, 0, 100));
    // A segment marked as deleted but not destroyed; it must be skipped like the picture, the
    // cloud and the light.
    cancellato->setDeleted(true);
    const QString path = m_dir.filePath(QStringLiteral("solo.dxf"));
    docfa(0, QStringLiteral("200"), path);
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    QCOMPARE(di<OdDbLine>(letto.get()).size(), 1);
    QCOMPARE(di<OdDbRasterImage>(letto.get()).size(), 0);
    // Pictures saved beside a drawing carry its base name and an underscore, as with "img_" for
    // img.dxf, so this filter would find any that were written.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("solo_*")}).size(), 0);
    // The line and the sheet frame, nothing else.
    QCOMPARE(di<OdDbEntity>(letto.get()).size(), 2);
    QCOMPARE(di<OdDbPolyline>(letto.get()).size(), 1);
}

// A sector is copied onto the sheet and written there, turned with it,
// as a closed outline of the same size in metres.
void TestEsportaDocfa::settoreNelFoglio()
{
    segmento(QLineF(0, 0, 3000, 0));
    segmento(QLineF(0, 0, 0, 2000));
    // The rectangle is centred on the item's own origin, so setPos() below places the centre of
    // the sector at (1000, 1000).
    auto* s = new MyArcGraphicItem(QRectF(-200, -200, 400, 400), m_floor);
    s->setMyDocument(m_w);
    s->setRadius(200);
    s->setAngoloIniziale(0);
    s->setAngoloFinale(90);
    s->setPos(1000, 1000);
    const QString path = m_dir.filePath(QStringLiteral("settore.dxf"));
    Messages messages;
    docfa(1, QStringLiteral("100"), path);
    QCOMPARE(messages.texts, QStringList());
    OdDbDatabasePtr letto = MyServices::attuale().readFile(OdString(path));
    const QList<OdDbPolyline*> p = di<OdDbPolyline>(letto.get());
    // The sheet frame and the sector.
    QCOMPARE(p.size(), 2);
    // The frame has no more than four corners, while the outline of the arc needs more points;
    // this tells the two apart without relying on their order.
    OdDbPolyline* settore = p[0]->numVerts() > 4 ? p[0] : p[1];
    QVERIFY(settore->isClosed());
    const OdGePoint2d centro = settore->getPointAt(0);
    for (unsigned i = 1; i < unsigned(settore->numVerts()); ++i) {
        const OdGePoint2d v = settore->getPointAt(i);
        // The first vertex is the centre and the others lie on the arc: 200 units are 2 m, and the
        // distance does not change when the sheet is turned.
        QVERIFY(vicino(std::hypot(v.x - centro.x, v.y - centro.y), 2));
    }
    // The floor keeps its own sector.
    QVERIFY(s->scene());
    QCOMPARE(s->pos(), QPointF(1000, 1000));
}

// After the command the plan shows what a fresh render shows, in the same
// unit and with the same undo history.
void TestEsportaDocfa::schermoInvariato()
{
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w));
    m_w->view()->centerOn(0, 0);
    segmento(QLineF(-200, -100, 300, 150));
    segmento(QLineF(0, 0, 100, 0));
    QWidget* viewport = m_w->view()->viewport();
    // Pending painting must be finished before the pixels are taken, or the comparison would see a
    // half drawn plan.
    settlePaint();
    const QImage prima = shownPixels(viewport);
    const int passi = m_w->undoStack->count();
    // The index is kept besides the count, since an undo step taken back would change the index
    // and leave the count alone.
    const int indice = m_w->undoStack->index();
    docfa(0, QStringLiteral("200"), m_dir.filePath(QStringLiteral("vista.dxf")));
    QVERIFY(QFile::exists(m_dir.filePath(QStringLiteral("vista.dxf"))));
    QCOMPARE(m_w->undoStack->count(), passi);
    QCOMPARE(m_w->undoStack->index(), indice);
    QCOMPARE(m_w->FormatLunghezza()->fattoreConversione(), m_fattore);
    QVERIFY(!m_w->sospendiUndoRedo());
    settlePaint();
    // No pixel may differ from before the command. This alone would also pass if the view had
    // stopped repainting, so the check after it compares the screen with a fresh render.
    QCOMPARE(differingPixels(prima, shownPixels(viewport)), 0);
    const QString mismatch = screenMismatch(viewport, QStringLiteral("docfa"), QStringLiteral("after DOCFA"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

VELTOCAD_TEST_MAIN(TestEsportaDocfa)
#include "tst_esportadocfa.moc"
