// The AI entries of the Test menu in the real window, against a loopback
// fake of the services: the Test menu shown with Alt+T on the plan and its
// entries triggered, the dialogs answered as a user would. The edited
// picture joins the floor in one undo step and the view shows it as a fresh
// render would; failures are told; no logged line holds the key.
#include <QBuffer>
#include <QDialogButtonBox>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTcpServer>
#include <QUndoStack>
#include <QtTest>

#include "Dialog/dialogaiapikey.h"
#include "Dialog/dialogpromtai.h"
#include "app/mainwindow.h"
#include "core/cartelleimpostazioni.h"
#include "core/messagehook.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/mymarkergraphicitem.h"
#include "exchange/geminiimagegenerator.h"
#include "exchange/imageprocessor.h"
#include "modalwatch.h"
#include "planscreen.h"
#include "platform/installpaths.h"
#include "platform/portachiavi/portachiavimemoria.h"
#include "registrotracce.h"
#include "scene/graphicsview.h"
#include "servizioprova.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

// The path of the picture requests. The tests register answers under it and textToImage compares
// it with the path received; the query is held apart in the request and is no part of it.
const QByteArray kEdit = "/v1beta/models/gemini-2.5-flash-image:generateContent";

// A square PNG of one colour with a black diagonal. For a side of 16 the pixels (0,0) to (15,15)
// are black, so the picture is not uniform and a shifted or scaled copy differs from it.
QByteArray png(int side, QColor colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    for (int i = 0; i < side; ++i)
        image.setPixelColor(i, i, Qt::black);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // QImage::save needs a device already open for writing. The buffer writes straight into bytes,
    // which is why bytes is declared first and outlives it.
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Wraps the parts as the body of an answer with a single candidate: candidates[0].content.parts.
// The tests vary the parts and leave the frame around them alone.
QByteArray answerWith(const QJsonArray& parts)
{
    const QJsonObject candidate{{QStringLiteral("content"), QJsonObject{{QStringLiteral("parts"), parts}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("candidates"), QJsonArray{candidate}}}).toJson();
}

// The answer spells its keys inlineData and mimeType, while the request checked in gemini() spells
// them inline_data and mime_type. The two spellings must not be unified here, as each side of the
// exchange is tested with its own.
QJsonObject picturePart(const QByteArray& bytes)
{
    return QJsonObject{{QStringLiteral("inlineData"),
                        QJsonObject{{QStringLiteral("mimeType"), QStringLiteral("image/png")},
                                    {QStringLiteral("data"), QString::fromLatin1(bytes.toBase64())}}}};
}

// The edit as the service answers it when the request is well formed.
ServizioProva::Risposta gemini(const ServizioProva::Richiesta& r)
{
    // The array is const, so an index past its end gives an undefined value and not an assertion.
    // A request with fewer than two parts therefore falls into the 400 below.
    const QJsonArray parts =
        QJsonDocument::fromJson(r.corpo).object()["contents"].toArray()[0].toObject()["parts"].toArray();
    // The instruction has to be the first part and the picture the second, and the key has to
    // arrive in the header with the value initTestCase stored. Anything else gets a 400, which the
    // client would tell as a failure, so the tests with this answer also check the form of the
    // request.
    if (!parts[0].toObject()["text"].isString()
        || parts[1].toObject()["inline_data"].toObject()["mime_type"].toString() != QLatin1String("image/png")
        || r.intestazioni.value("x-goog-api-key") != "TESTKEY")
        return {400, "{}"};
    // The text part comes before the picture, so the client has to look past the first part to
    // find the image. The side of 1024 is what editPlacesTheAnswer expects on the floor.
    return {200, answerWith({QJsonObject{{QStringLiteral("text"), QStringLiteral("Fatto")}},
                             picturePart(png(1024, QColor(30, 120, 200)))})};
}

} // namespace

// One window serves all the test functions, as it is built in initTestCase. The floor, the fake
// service, the two clients, the log and the message list are made anew by init() for each function
// and each data row, so no test may rely on what an earlier one left in them.
class TestAIImmagini : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void editPlacesTheAnswer();
    void selections_data();
    void selections();
    void instructions_data();
    void instructions();
    void failedEdits_data();
    void failedEdits();
    void cancelEndsTheWait();
    void keyDialog();
    void textToImage();
    void localServiceAbsent();
    void localServiceRun_data();
    void localServiceRun();
    void refusedAddresses();

private:
    // Puts a picture of 60 x 40 pixels on the floor directly, with no undo step, so that the count
    // of the undo stack speaks of the tested command alone.
    CTipoPixmapRec* immagine(QPointF at);
    // The action has to be an enabled entry of the Test menu. A failed check returns from this
    // helper and not from the test that called it.
    void trigger(QAction* action);
    void edit(const QString& instruction);
    // Counts the visible pictures alone, so one that an undo leaves hidden in the floor is not
    // among them.
    QList<CTipoPixmapRec*> pictures() const;

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    // Stands in for the key store of the system. Portachiavi is given its address, so it has to be
    // installed before the window is made and taken out before this object goes.
    PortachiaviMemoria m_store;
    std::unique_ptr<ServizioProva> m_fake;
    std::unique_ptr<RegistroTracce> m_log;
    QStringList m_messages;
    // The handler that setShow replaced in init(), kept so that cleanup() can put it back.
    MessageHook::Show m_show;
};

void TestAIImmagini::initTestCase()
{
    // The key is recognisable on purpose of two checks: gemini() wants it in the header, and
    // cleanup() looks for it in each logged line.
    m_store.voci.insert(utility::contoChiaveAI(), QStringLiteral("TESTKEY"));
    Portachiavi::installa(&m_store);
    m_w = new MainWindow;
    QVERIFY(showPlainPlanView(m_w, 500));
    // The menu starts hidden. trigger() and cleanup() build on this, since Alt+T toggles it.
    QVERIFY(!m_w->ui->menuTest->menuAction()->isVisible());
    // The window starts with the defaults of the address file.
    QCOMPARE(m_w->generatore->origine(), CartelleImpostazioni::servizioAIPredefinito());
    QCOMPARE(m_w->m_processor->baseUrl(), CartelleImpostazioni::servizioLocalePredefinito());
    QCOMPARE(m_w->generatore->cartella(), CartelleImpostazioni::cartellaAI());
}

void TestAIImmagini::cleanupTestCase()
{
    // The window goes first, while the store is still installed, so that nothing in its
    // destruction meets a missing store.
    delete m_w;
    Portachiavi::installa(nullptr);
}

void TestAIImmagini::init()
{
    m_log = std::make_unique<RegistroTracce>();
    m_fake = std::make_unique<ServizioProva>();
    QVERIFY(m_fake->inAscolto());
    // The clients take their address in the constructor and each test has a fake of its own, so
    // both are replaced and not redirected. The old ones are deleted by hand; the window is their
    // parent and would otherwise keep one more pair for each test.
    delete m_w->generatore;
    m_w->generatore = new GeminiImageGenerator(m_fake->origine(), CartelleImpostazioni::cartellaAI(), m_w);
    delete m_w->m_processor;
    m_w->m_processor = new ImageProcessor(m_fake->origine(), CartelleImpostazioni::cartellaAI(), m_w);
    // An empty folder lets textToImage count exactly one output file, and leaves failedEdits with
    // no answer on disk but the one it writes itself.
    QDir(CartelleImpostazioni::cartellaAI()).removeRecursively();
    m_floor = addPointerTestFloor(m_w);
    // Cleared after the floor is added, so that the tests count undo steps from 0 and read a
    // modified flag that the set-up has not touched.
    m_w->undoStack->clear();
    m_w->setWindowModified(false);
    m_messages.clear();
    // Message texts are collected here and no box waits for a click. The lambda holds this test
    // object, so the hook must not outlive it; cleanup() restores the former one.
    m_show = MessageHook::setShow([this](const MessageHook::Message& m) { m_messages << m.text; });
}

void TestAIImmagini::cleanup()
{
    MessageHook::setShow(m_show);
    removePointerTestFloor(m_w, m_floor);
    // Hides the menu again with the same key that showed it, so the next test starts from the
    // hidden state.
    if (m_w->ui->menuTest->menuAction()->isVisible())
        QTest::keyClick(m_w->view()->viewport(), Qt::Key_T, Qt::AltModifier);
    // The lines are copied out before the log is dropped, and the checks come last: a failing
    // QVERIFY2 returns at once, and placed earlier it would leave the log and the fake alive for
    // the next test.
    const QStringList lines = m_log->righe;
    m_log.reset();
    m_fake.reset();
    for (const QString& line : lines)
        QVERIFY2(!line.contains(QLatin1String("TESTKEY")), qPrintable(line));
}

CTipoPixmapRec* TestAIImmagini::immagine(QPointF at)
{
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The floor is the parent, so the picture goes away with it in cleanup() and no test deletes
    // it.
    auto* p = new CTipoPixmapRec(QPixmap::fromImage(image), m_floor);
    p->setMyDocument(m_w);
    p->setPos(at);
    p->setSelectableMovable();
    return p;
}

QList<CTipoPixmapRec*> TestAIImmagini::pictures() const
{
    QList<CTipoPixmapRec*> found;
    for (QGraphicsItem* item : m_floor->childItems())
        if (auto* p = dynamic_cast<CTipoPixmapRec*>(item); p && p->isVisible())
            found << p;
    return found;
}

// The Test menu shown with Alt+T on the plan (hidden as the window
// starts), and its entry chosen.
void TestAIImmagini::trigger(QAction* action)
{
    // The key is sent just while the menu is hidden, because a second press would hide it again.
    // refusedAddresses triggers three entries in a row and the key is pressed for the first one.
    if (!m_w->ui->menuTest->menuAction()->isVisible())
        QTest::keyClick(m_w->view()->viewport(), Qt::Key_T, Qt::AltModifier);
    QVERIFY(m_w->ui->menuTest->menuAction()->isVisible());
    QVERIFY(m_w->ui->menuTest->actions().contains(action));
    // QAction::trigger does nothing on a disabled action, so without this check a test that
    // expects no effect would pass with the command never run.
    QVERIFY(action->isEnabled());
    action->trigger();
}

// "Elabora Immagine AI" with the instruction typed in the prompt and OK.
void TestAIImmagini::edit(const QString& instruction)
{
    // The watch has to exist before the command is triggered, because the dialog is answered while
    // trigger() is still running.
    ModalWatch prompt(DialogPromtAI::staticMetaObject, [instruction](QDialog* d) {
        // The prompt opens empty each time, so an instruction of an earlier edit is not offered
        // again.
        QVERIFY(d->findChild<QPlainTextEdit*>()->toPlainText().isEmpty());
        d->findChild<QPlainTextEdit*>()->setPlainText(instruction);
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    trigger(m_w->ui->actionElabora_Immagine_AI);
    QCOMPARE(prompt.shown(), 1);
}

void TestAIImmagini::editPlacesTheAnswer()
{
    m_fake->rispondiPrefisso("POST", kEdit, gemini);
    CTipoPixmapRec* source = immagine(QPointF(40, 40));
    source->setSelected(true);
    // Taken before the command, as the reference both for the picture sent and for the source,
    // which must come out unchanged.
    const QImage before = source->pixmap().toImage();
    // The view is painted once with the source alone. What the edit adds must then reach the
    // screen through its own repaint, which the comparison at the end relies on.
    settlePaint();
    edit(QStringLiteral("Rendi la facciata in mattoni"));
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(m_fake->richieste.size(), 1);
    // A reference into the list of the fake; it holds as long as no further request arrives, and
    // the undo below sends none.
    const ServizioProva::Richiesta& r = m_fake->richieste.constFirst();
    // The key travels in the header, so the address has nothing after the path.
    QVERIFY(r.query.isEmpty());
    const QJsonArray parts =
        QJsonDocument::fromJson(r.corpo).object()["contents"].toArray()[0].toObject()["parts"].toArray();
    QCOMPARE(parts[0].toObject()["text"].toString(), QStringLiteral("Rendi la facciata in mattoni"));
    // QImage compares the format as well as the pixels, and the decoded PNG may come back in
    // another format than the pixmap gives. Both sides are brought to RGB32 first; PNG loses
    // nothing, so the pixels must then be equal.
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(
                                  parts[1].toObject()["inline_data"].toObject()["data"].toString().toLatin1()))
                 .convertToFormat(QImage::Format_RGB32),
             before.convertToFormat(QImage::Format_RGB32));

    const QList<CTipoPixmapRec*> now = pictures();
    QCOMPARE(now.size(), 2);
    // The order of the floor's children is not assumed: whichever of the two is not the source is
    // the answer.
    CTipoPixmapRec* answer = now.at(0) == source ? now.at(1) : now.at(0);
    QCOMPARE(answer->pixmap().size(), QSize(1024, 1024));
    // One scene unit for each pixel: 1024 pixels give 1024 units, with the picture's position on
    // the origin point of the plan and not on the source.
    QCOMPARE(answer->misuraScena(), QSizeF(1024, 1024));
    QCOMPARE(answer->scenePos(), m_w->puntoOrigine()->scenePos());
    QCOMPARE(answer->transformationMode(), Qt::SmoothTransformation);
    // The source stays as it was.
    QCOMPARE(source->pos(), QPointF(40, 40));
    QCOMPARE(source->pixmap().toImage(), before);
    QCOMPARE(m_w->undoStack->count(), 1);
    QCOMPARE(m_w->undoStack->text(0), QStringLiteral("Aggiungi elemento"));
    QVERIFY(m_w->isWindowModified());
    settlePaint();
    const QString mismatch =
        screenMismatch(m_w->view()->viewport(), QStringLiteral("aiimmagini"), QStringLiteral("after the edit"));
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    m_w->undoStack->undo();
    // The undo may hide the answer or take it off the floor; pictures() treats both alike and the
    // source alone must remain.
    QCOMPARE(pictures(), QList<CTipoPixmapRec*>{source});
    QCOMPARE(source->pixmap().toImage(), before);
}

void TestAIImmagini::selections_data()
{
    QTest::addColumn<int>("kind"); // 0 nothing, 1 two pictures, 2 a wall
    QTest::newRow("nothing selected") << 0;
    QTest::newRow("two pictures") << 1;
    QTest::newRow("a wall") << 2;
}

// In each row the command has to stop before the prompt. Two pictures are refused with the same
// message as none, so it never picks one of them by itself.
void TestAIImmagini::selections()
{
    QFETCH(int, kind);
    if (kind == 1) {
        immagine(QPointF(40, 40))->setSelected(true);
        immagine(QPointF(140, 40))->setSelected(true);
    } else if (kind == 2) {
        auto* wall = new CTipoMurRec(m_floor, m_w);
        wall->setAxe(QPointF(0, 450), QPointF(200, 450));
        wall->setSpessP(10, 10);
        wall->updateSelectionPolygon(CTipoMurRec::kCentrato);
        wall->setSelectableMovable();
        wall->setSelected(true);
    }
    // The prompt is not expected. Were it to open, rejecting it keeps the test from hanging, and
    // shown() then reports it.
    ModalWatch prompt(DialogPromtAI::staticMetaObject, [](QDialog* d) { d->reject(); });
    // Counted after the row has added its own items, so the difference comes from the command
    // alone.
    const int before = m_floor->childItems().size();
    trigger(m_w->ui->actionElabora_Immagine_AI);
    QCOMPARE(m_messages, QStringList{QStringLiteral("Seleziona un'immagine")});
    QCOMPARE(prompt.shown(), 0);
    QCOMPARE(m_floor->childItems().size(), before);
    QVERIFY(m_fake->richieste.isEmpty());
}

void TestAIImmagini::instructions_data()
{
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty") << QString() << false;
    // Blanks count as an instruction and go out as typed: the text received must equal the three
    // blanks, line break and blank of this row. Trimming them would turn the row into the empty
    // case.
    QTest::newRow("blanks only") << QStringLiteral("   \n ") << true;
}

void TestAIImmagini::instructions()
{
    QFETCH(QString, instruction);
    QFETCH(bool, sent);
    m_fake->rispondiPrefisso("POST", kEdit, gemini);
    immagine(QPointF(40, 40))->setSelected(true);
    edit(instruction);
    // An instruction that is sent makes one request and a second picture; an empty one makes no
    // request and leaves the source alone on the floor.
    QCOMPARE(m_fake->richieste.size(), sent ? 1 : 0);
    QCOMPARE(pictures().size(), sent ? 2 : 1);
    if (!sent)
        QCOMPARE(m_messages, QStringList{QStringLiteral("Non è stato inserito il testo")});
    else
        QCOMPARE(QJsonDocument::fromJson(m_fake->richieste.constFirst().corpo)
                     .object()["contents"]
                     .toArray()[0]
                     .toObject()["parts"]
                     .toArray()[0]
                     .toObject()["text"]
                     .toString(),
                 instruction);
}

void TestAIImmagini::failedEdits_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    // A refused key has its own message, which names the entry that asks for the key again.
    QTest::newRow("refused key") << 403 << QByteArray("{}")
                                 << QStringLiteral("La chiave AI è stata rifiutata dal servizio (HTTP 403): "
                                                   "inseriscila di nuovo con \"Chiave AI\".");
    // A successful status is not enough: an answer with no picture in it has to be told as a
    // failure too.
    QTest::newRow("no candidates") << 200 << QByteArray("{\"candidates\":[]}")
                                   << QStringLiteral("La risposta del servizio non contiene un'immagine.");
}

void TestAIImmagini::failedEdits()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    // An answer of an earlier edit is still on disk.
    QVERIFY(QDir().mkpath(CartelleImpostazioni::cartellaAI()));
    // A red square under the name the client uses for its answer. If a failed edit read the file
    // regardless, this old picture would land on the floor and the count of 1 below would become
    // 2.
    QVERIFY(QImage::fromData(png(16, Qt::red)).save(m_w->generatore->fileRisposta()));
    // The answer is given under the exact path and as a list, which the fake hands out in order;
    // here it holds a single one.
    m_fake->rispondi("POST", kEdit, {{status, body}});
    immagine(QPointF(40, 40))->setSelected(true);
    edit(QStringLiteral("un tetto rosso"));
    QCOMPARE(m_messages, QStringList{message});
    QCOMPARE(pictures().size(), 1);
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestAIImmagini::cancelEndsTheWait()
{
    m_fake->rispondi("POST", kEdit, {{200, {}, "application/json", true}});
    immagine(QPointF(40, 40))->setSelected(true);
    // Two watches are active at once, this one and the prompt's inside edit(). The dialog class
    // given to each keeps them apart, and it also makes the static_cast below valid.
    ModalWatch box(QProgressDialog::staticMetaObject, [](QDialog* d) {
        auto* progress = static_cast<QProgressDialog*>(d);
        QVERIFY(progress->isModal());
        QPushButton* cancel = progress->findChild<QPushButton*>();
        QCOMPARE(cancel->text(), QStringLiteral("Annulla"));
        cancel->click();
    });
    edit(QStringLiteral("nessuna risposta"));
    QCOMPARE(box.shown(), 1);
    // A cancelled wait is the user's choice and not a failure, so no message appears, and neither
    // the floor nor the undo stack changes.
    QVERIFY2(m_messages.isEmpty(), qPrintable(m_messages.join('|')));
    QCOMPARE(pictures().size(), 1);
    QCOMPARE(m_w->undoStack->count(), 0);
}

void TestAIImmagini::keyDialog()
{
    ModalWatch dialog(DialogAIApiKey::staticMetaObject, [](QDialog* d) {
        // A key is already stored, yet the field opens empty: the dialog does not show the stored
        // one.
        QVERIFY(d->findChild<QLineEdit*>()->text().isEmpty());
        QTest::keyClicks(d->findChild<QLineEdit*>(), QStringLiteral(" NUOVA "));
        d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    trigger(m_w->ui->actionChiave_AI);
    QCOMPARE(dialog.shown(), 1);
    // The blanks typed around the key are stored with it, so the dialog hands on the text
    // untrimmed.
    QCOMPARE(m_store.voci.value(utility::contoChiaveAI()), QStringLiteral(" NUOVA "));
    // The store is shared by all the tests and gemini() answers 400 to any other key, so the first
    // one is put back.
    m_store.voci.insert(utility::contoChiaveAI(), QStringLiteral("TESTKEY"));
}

void TestAIImmagini::textToImage()
{
    // The short prefix catches the requests for all the models. Just the path of the picture model
    // gets an image; the others get an empty object, which is enough for their line in the log.
    m_fake->rispondiPrefisso("POST", "/v1beta/models/", [](const ServizioProva::Richiesta& r) {
        if (r.percorso == kEdit)
            return ServizioProva::Risposta{200, answerWith({picturePart(png(32, Qt::green))})};
        return ServizioProva::Risposta{200, "{}"};
    });
    const int before = m_floor->childItems().size();
    trigger(m_w->ui->actionTest_AI_Image);
    // Here the log is waited for, and the requests are counted after the awaited lines have come.
    QVERIFY(m_log->attendi(QStringLiteral("(mime:")));
    for (const QString& model : GeminiImageGenerator::modelliProva())
        QVERIFY(m_log->attendi(QStringLiteral("=== TEST \"%1\" ===").arg(model)));
    QCOMPARE(m_fake->richieste.size(), 6);
    // The picture of this command ends up as a file in the folder and not on the floor, whose
    // child count stays the same.
    QCOMPARE(QDir(CartelleImpostazioni::cartellaAI()).entryList({QStringLiteral("output_*.png")}).size(), 1);
    QCOMPARE(m_floor->childItems().size(), before);
    // Points into the list of the fake. The loop keeps the last request with the picture path, and
    // null means that none was sent.
    const ServizioProva::Richiesta* image = nullptr;
    for (const ServizioProva::Richiesta& r : qAsConst(m_fake->richieste))
        if (r.percorso == kEdit)
            image = &r;
    QVERIFY(image);
    // The prompt is compared by its beginning alone, so its later wording can change without
    // touching this test.
    QVERIFY(QJsonDocument::fromJson(image->corpo)
                .object()["contents"]
                .toArray()[0]
                .toObject()["parts"]
                .toArray()[0]
                .toObject()["text"]
                .toString()
                .startsWith(QStringLiteral("Genera un'immagine di: A professional split-screen")));
}

void TestAIImmagini::localServiceAbsent()
{
    // Port 0 lets the system pick a free port. The number has to be read before close(), which
    // resets it; after that nobody listens there and the connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    delete m_w->m_processor;
    m_w->m_processor = new ImageProcessor(url, CartelleImpostazioni::cartellaAI(), m_w);
    trigger(m_w->ui->actionProva_AI);
    const int absent = m_log->trova(QStringLiteral("Server non attivo:"));
    QVERIFY(absent >= 0);
    // The search starts from the line found before, so the closing line has to come after the
    // refusal: the run reaches its end even with no service. The absence is logged and no message
    // is shown.
    QVERIFY(m_log->trova(QStringLiteral("fine"), absent) > absent);
    QVERIFY(m_messages.isEmpty());
}

void TestAIImmagini::localServiceRun_data()
{
    QTest::addColumn<QByteArray>("upload");
    QTest::addColumn<QByteArray>("result");
    QTest::addColumn<QString>("downloaded"); // empty: the run ends early
    // With the processed name empty the name comes from file_name, cut to its last part: a/b/c.png
    // is saved as c.png.
    QTest::newRow("no processed name") << QByteArray("{\"task_id\":\"t7\"}")
                                       << QByteArray(R"({"result":{"processed_file_name":"","file_name":"a/b/c.png"}})")
                                       << QStringLiteral("c.png");
    // Both names are given and differ, so the row shows that the processed one wins.
    QTest::newRow("a processed name") << QByteArray("{\"task_id\":\"t7\"}")
                                      << QByteArray(R"({"result":{"processed_file_name":"p.png","file_name":"f.png"}})")
                                      << QStringLiteral("p.png");
    // Without a task id there is nothing to poll, so the result column stays empty and is not
    // reached.
    QTest::newRow("no task id") << QByteArray("{}") << QByteArray() << QString();
}

void TestAIImmagini::localServiceRun()
{
    QFETCH(QByteArray, upload);
    QFETCH(QByteArray, result);
    QFETCH(QString, downloaded);
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QVERIFY(QDir().mkpath(documents));
    // The command uploads the file img.png of the Documents folder, so it has to be there before
    // the entry is triggered.
    QVERIFY(QImage::fromData(png(8, Qt::blue)).save(documents + QStringLiteral("/img.png")));
    m_fake->rispondi("GET", "/health", {{200, "{}"}});
    m_fake->rispondi("POST", "/upload", {{200, upload}});
    // Three polls, then the final status.
    m_fake->rispondi("GET", "/upload/t7/status",
                     {{200, "{\"completed\":false}"}, {200, "{\"completed\":false}"}, {200, "{\"completed\":true}"},
                      {200, result}});
    // The body is the path itself and not a real image. The test checks the name of the saved file
    // and not its content.
    m_fake->rispondiPrefisso("GET", "/files/", [](const ServizioProva::Richiesta& r) {
        return ServizioProva::Risposta{200, r.percorso, "image/png"};
    });
    trigger(m_w->ui->actionProva_AI);
    if (downloaded.isEmpty()) {
        QVERIFY(m_log->contiene(QStringLiteral("task_id non trovato nella risposta")));
        QVERIFY(!m_log->contiene(QStringLiteral("fine")));
        // The health check and the upload, and nothing after them.
        QCOMPARE(m_fake->richieste.size(), 2);
        return;
    }
    // Two polls not completed, one completed, and one more request that brings the result: 2 + 1 +
    // 1 = 4.
    QCOMPARE(m_fake->conta("/upload/t7/status"), 4);
    // Request 0 is the health check, so the upload is at 1. Its first part carries the file name
    // without the folder.
    QCOMPARE(ServizioProva::parti(m_fake->richieste.at(1)).constFirst().disposizione,
             QByteArray("form-data; name=\"file\"; filename=\"img.png\""));
    const QString folder = m_w->m_processor->cartellaDownload();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{downloaded});
    QVERIFY(m_log->contiene(QStringLiteral("fine")));
    QVERIFY(m_messages.isEmpty());
}

void TestAIImmagini::refusedAddresses()
{
    // The address file of an installation whose addresses are not allowed.
    const QString root = TestEnvironment::current()->root() + QStringLiteral("/installazione");
    QVERIFY(QDir().mkpath(root + QStringLiteral("/bin")));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/share/veltocad")));
    QFile addresses(root + QStringLiteral("/share/veltocad/linkUpdate.json"));
    QVERIFY(addresses.open(QIODevice::WriteOnly));
    // Each address breaks a different rule: the first is plain http to another machine, the second
    // is https but not on this computer, where the local service has to be.
    addresses.write(R"({"link_ai_immagini": "http://example.org", "link_servizio_immagini": "https://example.org"})");
    addresses.close();
    // The address file is looked up from the program folder, so bin and share have to be siblings.
    // The override is lifted right after the clients are made, before any check can return and
    // leave it in place.
    InstallPaths::setProgramDirForTests(root + QStringLiteral("/bin"));
    m_w->creaClientiAI();
    InstallPaths::setProgramDirForTests(QString());
    // A refused address leaves its client with an empty one, so there is no host it could send
    // anything to.
    QVERIFY(m_w->generatore->origine().isEmpty());
    QVERIFY(m_w->m_processor->baseUrl().isEmpty());

    immagine(QPointF(40, 40))->setSelected(true);
    ModalWatch prompt(DialogPromtAI::staticMetaObject, [](QDialog* d) { d->reject(); });
    trigger(m_w->ui->actionElabora_Immagine_AI);
    QCOMPARE(prompt.shown(), 0);
    trigger(m_w->ui->actionTest_AI_Image);
    trigger(m_w->ui->actionProva_AI);
    // Three entries, three messages. The first two commands use the same client and so tell the
    // same refusal; the third uses the local service and has its own text.
    QCOMPARE(m_messages.size(), 3);
    QVERIFY2(m_messages.at(0).startsWith(QStringLiteral("Indirizzo del servizio rifiutato (http://example.org")),
             qPrintable(m_messages.at(0)));
    QCOMPARE(m_messages.at(1), m_messages.at(0));
    QVERIFY2(m_messages.at(2).contains(QStringLiteral("solo su questo computer")), qPrintable(m_messages.at(2)));
    QVERIFY(m_fake->richieste.isEmpty());
    // Back to the defaults for whatever runs next.
    m_w->creaClientiAI();
    QCOMPARE(m_w->generatore->origine(), CartelleImpostazioni::servizioAIPredefinito());
}

VELTOCAD_TEST_MAIN(TestAIImmagini)
#include "tst_aiimmagini.moc"
