// The Gemini client against a loopback fake: what the edit sends, how each
// answer is read, the failures the user is told, and the text-to-image
// probes. No logged line may hold the key.
#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QtTest>

#include "core/cartelleimpostazioni.h"
#include "exchange/geminiimagegenerator.h"
#include "registrotracce.h"
#include "servizioprova.h"
#include "testenvironment.h"

namespace {

// cleanup() searches the collected log for this exact text, so it has to be a word that no
// ordinary message contains.
const QString kKey = QStringLiteral("TESTKEY");
// The model that edits pictures. generateImage() posts its real request here too, while its probes
// go to the models of modelliProva().
const QByteArray kPath = "/v1beta/models/gemini-2.5-flash-image:generateContent";

// Encodes in memory, with the buffer writing straight into the returned array. PNG is lossless, so
// a colour chosen by a test can be compared exactly after base64, the client and the disk.
QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QImage square(int side, QColor colour)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Answers spell the fields inlineData and mimeType, whereas the client's requests use inline_data
// and mime_type, as geminiEdit() checks. The two spellings must not be merged into one helper.
QJsonObject picturePart(const QByteArray& bytes)
{
    return QJsonObject{{QStringLiteral("inlineData"),
                        QJsonObject{{QStringLiteral("mimeType"), QStringLiteral("image/png")},
                                    {QStringLiteral("data"), QString::fromLatin1(bytes.toBase64())}}}};
}

// Wraps the parts in a single candidate, the nesting the client has to walk: candidates, content,
// parts.
QByteArray answerWith(const QJsonArray& parts)
{
    const QJsonObject candidate{{QStringLiteral("content"), QJsonObject{{QStringLiteral("parts"), parts}}}};
    return QJsonDocument(QJsonObject{{QStringLiteral("candidates"), QJsonArray{candidate}}}).toJson();
}

// The fake's check of an edit request: the instruction, the picture's type
// and the key's header; a 1024 x 1024 picture comes back.
ServizioProva::Risposta geminiEdit(const ServizioProva::Richiesta& r)
{
    // A missing key or index gives an undefined JSON value, which turns into an empty object or
    // array. A malformed body therefore ends in the 400 below and not in a crash of the fake.
    const QJsonArray parts = QJsonDocument::fromJson(r.corpo)
                                 .object()
                                 .value(QLatin1String("contents"))
                                 .toArray()
                                 .at(0)
                                 .toObject()
                                 .value(QLatin1String("parts"))
                                 .toArray();
    // Only the type of the instruction is checked, since a blank one is valid too; editRequest()
    // compares its exact text.
    const bool ok = parts.at(0).toObject().value(QLatin1String("text")).isString()
                    && parts.at(1).toObject().value(QLatin1String("inline_data")).toObject().value(
                           QLatin1String("mime_type")) == QLatin1String("image/png")
                    && r.intestazioni.value("x-goog-api-key") == kKey.toUtf8();
    if (!ok)
        return {400, "{\"error\":\"richiesta errata\"}"};
    // The text part comes first, so the client has to go past it to find the picture. The side of
    // 1024 differs from the 40 of the source, so the size of the saved file proves that the answer
    // was stored and not the picture sent.
    return {200, answerWith({QJsonObject{{QStringLiteral("text"), QStringLiteral("Ecco")}},
                             picturePart(png(square(1024, Qt::darkGreen)))})};
}

} // namespace

class TestGeminiImageGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Pins the names and their order. textToImage() builds its expected paths from the same
    // function, so a changed list would go unnoticed there.
    void initTestCase();
    void init();
    void cleanup();

    void editRequest();
    void answers_data();
    void answers();
    void failures_data();
    void failures();
    void noNetwork();
    void textToImage();
    void listModels();

private:
    // The client's working folder, shared by all tests: the edit's answer and the output_*.png
    // files both land in it.
    QString folder() const { return CartelleImpostazioni::cartellaAI(); }
    // Made anew for each test and each data row, so the requests it counts and the answers it
    // gives start from nothing.
    std::unique_ptr<ServizioProva> m_fake;
    std::unique_ptr<RegistroTracce> m_log;
};

void TestGeminiImageGenerator::initTestCase()
{
    QCOMPARE(GeminiImageGenerator::modelliProva(),
             QStringList({QStringLiteral("gemini-1.5-flash"), QStringLiteral("gemini-1.5-pro"),
                          QStringLiteral("gemini-2.0-flash"), QStringLiteral("gemini-pro"),
                          QStringLiteral("gemini-2.5-flash")}));
}

// Sets up the log and the fake before a client exists. The folder is removed and not made again,
// so in editRequest() a saved answer also shows that the client creates it.
void TestGeminiImageGenerator::init()
{
    m_log = std::make_unique<RegistroTracce>();
    m_fake = std::make_unique<ServizioProva>();
    QVERIFY(m_fake->inAscolto());
    // Needed by the tests that look for files: a leftover answer would break failures(), and a
    // leftover output would spoil the counts in answers() and textToImage().
    QDir(folder()).removeRecursively();
}

// Runs after each test and data row, so the search for the key covers the failing answers as well
// as the good ones.
void TestGeminiImageGenerator::cleanup()
{
    // Copied because the next line destroys the log that owns the list.
    const QStringList lines = m_log->righe;
    m_log.reset();
    m_fake.reset();
    // The check comes last because QVERIFY2 leaves the function when it fails; the log and the
    // fake are already gone by then and cannot reach into the next test.
    for (const QString& line : lines)
        QVERIFY2(!line.contains(kKey), qPrintable(line));
}

// Follows one edit from the call to the saved file: geminiEdit() accepts or refuses the request as
// it comes in, then the recorded request is taken apart field by field.
void TestGeminiImageGenerator::editRequest()
{
    m_fake->rispondiPrefisso("POST", kPath, geminiEdit);
    GeminiImageGenerator client(m_fake->origine(), folder());
    const QImage source = square(40, Qt::red);
    // Blanks are an instruction too.
    const GeminiImageGenerator::Esito esito = client.editImage(source, QStringLiteral("  \n "), kKey);
    QVERIFY2(esito.salvata, qPrintable(esito.messaggio));
    QVERIFY(esito.messaggio.isEmpty());
    QCOMPARE(m_fake->richieste.size(), 1);
    const ServizioProva::Richiesta& r = m_fake->richieste.constFirst();
    QCOMPARE(r.percorso, kPath);
    // The key travels in the header alone; an empty query shows that it is not part of the
    // address.
    QVERIFY(r.query.isEmpty());
    QCOMPARE(r.intestazioni.value("x-goog-api-key"), QByteArray("TESTKEY"));
    QCOMPARE(r.intestazioni.value("content-type"), QByteArray("application/json"));
    // The body must be compact JSON. The line break within the instruction does not disturb this,
    // since JSON writes it as an escape; a raw one could only come from indenting. textToImage()
    // expects the opposite of its main request.
    QVERIFY(!r.corpo.contains('\n'));
    const QJsonArray parts = QJsonDocument::fromJson(r.corpo)
                                 .object()["contents"]
                                 .toArray()[0]
                                 .toObject()["parts"]
                                 .toArray();
    QCOMPARE(parts.size(), 2);
    // The blanks must arrive untouched, neither trimmed nor replaced by a default.
    QCOMPARE(parts[0].toObject()["text"].toString(), QStringLiteral("  \n "));
    const QJsonObject inlineData = parts[1].toObject()["inline_data"].toObject();
    QCOMPARE(inlineData["mime_type"].toString(), QStringLiteral("image/png"));
    const QImage sent = QImage::fromData(QByteArray::fromBase64(inlineData["data"].toString().toLatin1()), "PNG");
    // The PNG reader may choose another pixel format than the source's, and images of different
    // formats do not compare equal, hence the conversion first.
    QCOMPARE(sent.convertToFormat(QImage::Format_RGB32), source);
    const QImage saved(client.fileRisposta());
    QCOMPARE(saved.size(), QSize(1024, 1024));
    QCOMPARE(client.fileRisposta(), folder() + QStringLiteral("/rispostaGemini.png"));
}

// Each body is read by two readers with different rules, hence two colours. The edit settles on
// the first picture part, even one it cannot decode; the text-to-image reader goes on to the next.
// For "first picture undecodable" the edit saves nothing and the probe saves red.
void TestGeminiImageGenerator::answers_data()
{
    const QByteArray red = png(square(8, Qt::red));
    const QByteArray blue = png(square(8, Qt::blue));
    const QJsonObject text{{QStringLiteral("text"), QStringLiteral("una descrizione")}};
    const QJsonObject broken{{QStringLiteral("inlineData"),
                              QJsonObject{{QStringLiteral("data"), QStringLiteral("bm9uIMOoIHVuIHBuZw==")}}}};
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QColor>("edit");  // invalid: nothing saved
    QTest::addColumn<QColor>("probe"); // what the text-to-image reader saves
    QTest::newRow("no candidates") << QByteArray("{\"promptFeedback\":{}}") << QColor() << QColor();
    QTest::newRow("empty candidates") << QByteArray("{\"candidates\":[]}") << QColor() << QColor();
    QTest::newRow("not JSON") << QByteArray("<html>") << QColor() << QColor();
    QTest::newRow("text, then a picture") << answerWith({text, picturePart(red)}) << QColor(Qt::red)
                                          << QColor(Qt::red);
    // Blue stands first, so a reader that kept the last picture would be caught with red.
    QTest::newRow("two pictures") << answerWith({picturePart(blue), picturePart(red)}) << QColor(Qt::blue)
                                  << QColor(Qt::blue);
    QTest::newRow("first picture undecodable") << answerWith({broken, picturePart(red)}) << QColor()
                                               << QColor(Qt::red);
    // A bare number among the parts is skipped by both readers and does not end the search.
    QTest::newRow("a part that is no object") << answerWith({QJsonValue(3), picturePart(red)}) << QColor(Qt::red)
                                              << QColor(Qt::red);
}

void TestGeminiImageGenerator::answers()
{
    QFETCH(QByteArray, body);
    QFETCH(QColor, edit);
    QFETCH(QColor, probe);
    GeminiImageGenerator client(m_fake->origine(), folder());
    // An earlier answer stays on disk: it must never count as this one's.
    QVERIFY(QDir().mkpath(folder()));
    // Yellow is no row's expected colour and the source is black, so the first pixel tells the old
    // file from a new answer and from the picture sent.
    QVERIFY(square(4, Qt::yellow).save(client.fileRisposta()));
    m_fake->rispondi("POST", kPath, {{200, body}});
    const GeminiImageGenerator::Esito esito = client.editImage(square(4, Qt::black), QStringLiteral("x"), kKey);
    // A row with an invalid colour expects no save, so the colour's validity doubles as the
    // expected result.
    QCOMPARE(esito.salvata, edit.isValid());
    if (edit.isValid()) {
        QCOMPARE(QImage(client.fileRisposta()).pixelColor(0, 0), edit);
    } else {
        QCOMPARE(esito.messaggio, QStringLiteral("La risposta del servizio non contiene un'immagine."));
        // A failed edit must leave the earlier file as it was, not delete or empty it.
        QCOMPARE(QImage(client.fileRisposta()).pixelColor(0, 0), QColor(Qt::yellow));
    }
    // The same answer to the text-to-image request.
    m_fake->rispondiPrefisso("POST", "/v1beta/models/gemini-", [](const ServizioProva::Richiesta&) {
        // Meant for the probes of the model list. The prefix fits kPath as well, but the expected
        // colours hold only if that path still gets the row's body from the rispondi() call above.
        return ServizioProva::Risposta{200, "{}"};
    });
    // Gives no result to check: its outcome is read from the log and from the folder.
    client.generateImage(QStringLiteral("una casa"), kKey);
    // Picks the line that ends the reading: "(mime:" after a save, "JSON non valido" for "<html>",
    // the one body starting with '<', and "Nessun inlineData trovato" for the two bodies that are
    // JSON without a picture.
    const QString done = probe.isValid() ? QStringLiteral("(mime:")
                                         : body.startsWith('<') ? QStringLiteral("JSON non valido")
                                                                : QStringLiteral("Nessun inlineData trovato");
    // Has to come before the folder is listed, because the request is still under way when
    // generateImage() returns.
    QVERIFY(m_log->attendi(done));
    // The pattern leaves out rispostaGemini.png, which the edit part of this test put in the same
    // folder.
    const QStringList outputs = QDir(folder()).entryList({QStringLiteral("output_*.png")});
    QCOMPARE(outputs.size(), probe.isValid() ? 1 : 0);
    if (probe.isValid())
        QCOMPARE(QImage(folder() + QLatin1Char('/') + outputs.constFirst()).pixelColor(0, 0), probe);
}

// The messages are compared whole, so the status number and the advice to the user are both fixed
// here.
void TestGeminiImageGenerator::failures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message");
    QTest::newRow("403") << 403 << QByteArray("{\"error\":{\"code\":403}}")
                         << QStringLiteral("La chiave AI è stata rifiutata dal servizio (HTTP 403): inseriscila di "
                                           "nuovo con \"Chiave AI\".");
    // A 400 whose body names API_KEY_INVALID is told as a refused key, like the 403, but the
    // message keeps the number actually received.
    QTest::newRow("invalid key") << 400 << QByteArray("{\"error\":{\"status\":\"API_KEY_INVALID\"}}")
                                 << QStringLiteral("La chiave AI è stata rifiutata dal servizio (HTTP 400): "
                                                   "inseriscila di nuovo con \"Chiave AI\".");
    QTest::newRow("500") << 500 << QByteArray("{}")
                         << QStringLiteral("Il servizio di immagini ha risposto con un errore (HTTP 500).");
}

void TestGeminiImageGenerator::failures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    m_fake->rispondi("POST", kPath, {{status, body}});
    GeminiImageGenerator client(m_fake->origine(), folder());
    const GeminiImageGenerator::Esito esito = client.editImage(square(4, Qt::black), QStringLiteral("x"), kKey);
    QVERIFY(!esito.salvata);
    // A refusal by the service must not pass for a cancellation by the user, which has a flag of
    // its own.
    QVERIFY(!esito.annullata);
    QCOMPARE(esito.messaggio, message);
    // Nothing is written on failure; init() removed the folder, so a file here could only come
    // from this call.
    QVERIFY(!QFile::exists(client.fileRisposta()));
}

void TestGeminiImageGenerator::noNetwork()
{
    // Listening on port 0 lets the system choose a free port. Once closed, the port has no
    // listener, so the connection is refused.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    GeminiImageGenerator client(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), folder());
    const GeminiImageGenerator::Esito esito = client.editImage(square(4, Qt::black), QStringLiteral("x"), kKey);
    QVERIFY(!esito.salvata);
    // Only the fixed start is compared; the text after the colon is left open.
    QVERIFY2(esito.messaggio.startsWith(QStringLiteral("Il servizio di immagini non è raggiungibile: ")),
             qPrintable(esito.messaggio));
}

// One call sends the real request and a probe to each model of the list. The fake gives each group
// another answer, and the requests are then told apart by path.
void TestGeminiImageGenerator::textToImage()
{
    m_fake->rispondiPrefisso("POST", "/v1beta/models/gemini-", [](const ServizioProva::Richiesta& r) {
        // The ending has to include "-image": "gemini-2.5-flash" is also a probed model and must
        // fall through to the empty answer.
        if (r.percorso.endsWith("gemini-2.5-flash-image:generateContent"))
            return ServizioProva::Risposta{200, answerWith({picturePart(png(square(16, Qt::cyan)))})};
        // A 200 without a picture is still a success for a probe, as the "SUCCESSO" line for
        // gemini-2.5-flash shows below.
        return ServizioProva::Risposta{200, "{\"candidates\":[]}"};
    });
    // The exact path has to win over the prefix above, so that one probe fails while the others go
    // on.
    m_fake->rispondi("POST", "/v1beta/models/gemini-pro:generateContent", {{404, "{}"}});
    GeminiImageGenerator client(m_fake->origine(), folder());
    client.generateImage(QStringLiteral("una villa"), kKey);
    QVERIFY(m_log->attendi(QStringLiteral("Immagine salvata:")));
    // Waits for all the probes, whose answers may come in any order. The checks after the loop do
    // not wait and rely on this.
    for (const QString& model : GeminiImageGenerator::modelliProva())
        QVERIFY2(m_log->attendi(QStringLiteral("=== TEST \"%1\" ===").arg(model)), qPrintable(model));
    QVERIFY(m_log->contiene(QStringLiteral("\"gemini-pro\" fallito:")));
    QVERIFY(m_log->contiene(QStringLiteral("✅ SUCCESSO! \"gemini-2.5-flash\"")));
    // One real request and five probes.
    QCOMPARE(m_fake->richieste.size(), 6);
    QStringList paths;
    // qAsConst keeps the loop from detaching, and so copying, the shared list.
    for (const ServizioProva::Richiesta& r : qAsConst(m_fake->richieste)) {
        paths << QString::fromLatin1(r.percorso);
        QCOMPARE(r.intestazioni.value("x-goog-api-key"), QByteArray("TESTKEY"));
        QVERIFY(r.query.isEmpty());
        const QString text = QJsonDocument::fromJson(r.corpo)
                                 .object()["contents"]
                                 .toArray()[0]
                                 .toObject()["parts"]
                                 .toArray()[0]
                                 .toObject()["text"]
                                 .toString();
        // The real request carries the user's words after a fixed Italian opening and is indented;
        // a probe sends just "Test" in compact form.
        if (r.percorso == kPath) {
            QCOMPARE(text, QStringLiteral("Genera un'immagine di: una villa"));
            QVERIFY(r.corpo.contains('\n')); // indented
        } else {
            QCOMPARE(text, QStringLiteral("Test"));
            QVERIFY(!r.corpo.contains('\n'));
        }
    }
    QStringList expected{QString::fromLatin1(kPath)};
    for (const QString& model : GeminiImageGenerator::modelliProva())
        expected << QStringLiteral("/v1beta/models/%1:generateContent").arg(model);
    // Both lists are sorted because the order of arrival is not fixed; the comparison still
    // catches a model asked twice or left out.
    paths.sort();
    expected.sort();
    QCOMPARE(paths, expected);
    const QStringList outputs = QDir(folder()).entryList({QStringLiteral("output_*.png")});
    QCOMPARE(outputs.size(), 1);
    // Six digits and nothing more, anchored at both ends; one file means that no probe saved a
    // picture.
    QVERIFY(QRegularExpression(QStringLiteral("^output_\\d{6}\\.png$")).match(outputs.constFirst()).hasMatch());
}

// Covers the listing's good answer and then its refusal on the same path, both seen through the
// log, as the call returns nothing that is checked.
void TestGeminiImageGenerator::listModels()
{
    m_fake->rispondi("GET", "/v1beta/models",
                     {{200, "{\"models\":[{\"name\":\"models/gemini-2.5-flash\"},{\"name\":\"models/altro\"}]}"}});
    GeminiImageGenerator client(m_fake->origine(), folder());
    client.listAvailableModels(kKey);
    QVERIFY(m_log->attendi(QStringLiteral("MODELLO DISPONIBILI:")));
    // The names are joined by line breaks into a single log entry, so they are looked for in that
    // entry and not in separate ones.
    const QString line = m_log->righe.at(m_log->trova(QStringLiteral("MODELLO DISPONIBILI:")));
    QVERIFY(line.contains(QStringLiteral("models/gemini-2.5-flash\nmodels/altro")));
    QCOMPARE(m_fake->richieste.size(), 1);
    QCOMPARE(m_fake->richieste.constFirst().metodo, QByteArray("GET"));
    QCOMPARE(m_fake->richieste.constFirst().intestazioni.value("x-goog-api-key"), QByteArray("TESTKEY"));
    // A refused listing.
    m_fake->rispondi("GET", "/v1beta/models", {{403, "{}"}});
    // The same client is used again: the answer set just above has to take the place of the
    // earlier 200.
    client.listAvailableModels(kKey);
    QVERIFY(m_log->attendi(QStringLiteral("Errore listModels:")));
}

VELTOCAD_TEST_MAIN(TestGeminiImageGenerator)
#include "tst_geminiimagegenerator.moc"
