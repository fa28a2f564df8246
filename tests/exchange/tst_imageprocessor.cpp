// The local image service's client and the picture uploader against a
// loopback fake: health, upload, bounded polling, final status, download.
#include <QDir>
#include <QJsonDocument>
#include <QTcpServer>
#include <QtTest>

#include "core/cartelleimpostazioni.h"
#include "exchange/imageprocessor.h"
#include "exchange/imageuploader.h"
#include "registrotracce.h"
#include "servizioprova.h"
#include "testenvironment.h"

namespace {

// The status defaults to 200, so only the failing answers have to name one. The body is passed on
// as it is and need not be JSON.
ServizioProva::Risposta json(const QByteArray& body, int status = 200)
{
    return {status, body};
}

} // namespace

// Lets an answer be a column of upload_data() and be fetched by upload(). The macro has to stand
// outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(ServizioProva::Risposta)

class TestImageProcessor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void health();
    void noService();
    void upload_data();
    void upload();
    void uploadUnreadable();
    void pollsUntilDone();
    void pollsStopAtTheBound();
    void download_data();
    void download();
    void finalStatus();
    void loopbackOnly();
    void uploader();

private:
    QString folder() const { return CartelleImpostazioni::cartellaAI(); }
    // The blank in the name is deliberate: upload() and uploader() check that it arrives whole
    // inside the quoted file name.
    QString picture() const { return TestEnvironment::current()->root() + QStringLiteral("/foto prova.png"); }
    std::unique_ptr<ServizioProva> m_fake;
    std::unique_ptr<RegistroTracce> m_log;
};

// Gives each test and data row an empty log, a fresh fake, no download folder from before and a
// newly written picture.
void TestImageProcessor::init()
{
    m_log = std::make_unique<RegistroTracce>();
    m_fake = std::make_unique<ServizioProva>();
    QVERIFY(m_fake->inAscolto());
    QDir(folder()).removeRecursively();
    QImage image(6, 4, QImage::Format_RGB32);
    image.fill(Qt::magenta);
    QVERIFY(image.save(picture()));
}

void TestImageProcessor::cleanup()
{
    m_log.reset();
    m_fake.reset();
}

void TestImageProcessor::health()
{
    m_fake->rispondi("GET", "/health", {json("{\"ok\":true}")});
    ImageProcessor client(m_fake->origine(), folder());
    QVERIFY(client.checkServerActive());
    QVERIFY(m_log->contiene(QStringLiteral("Server attivo:")));
    // The health check names the application in this header; finalStatus() and uploader() check
    // that their requests do not.
    QCOMPARE(m_fake->richieste.constFirst().intestazioni.value("user-agent"), QByteArray("DesktopApp/1.0"));
    // Replaces the answer on the same path. A server that replies with 500 counts as inactive,
    // just like one that does not reply.
    m_fake->rispondi("GET", "/health", {json("{}", 500)});
    QVERIFY(!client.checkServerActive());
    QVERIFY(m_log->contiene(QStringLiteral("Server non attivo:")));
}

void TestImageProcessor::noService()
{
    // Takes a free port from the system and gives it back, which leaves an address with no
    // listener.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QUrl url(QStringLiteral("http://127.0.0.1:%1").arg(closed.serverPort()));
    closed.close();
    ImageProcessor client(url, folder());
    QVERIFY(!client.checkServerActive());
    const int line = m_log->trova(QStringLiteral("Server non attivo:"));
    QVERIFY(line >= 0);
    QVERIFY(m_log->righe.at(line).contains(QStringLiteral("/health")));
    // The second search starts at the first line found, so the cause has to be logged after the
    // line that names the address.
    QVERIFY(m_log->trova(QStringLiteral("Errore:"), line) > line);
}

// A null id means that the upload failed; an empty one that is not null means that it went through
// but brought no usable id. QCOMPARE treats null and empty strings as equal, so the difference
// needs a column of its own.
void TestImageProcessor::upload_data()
{
    QTest::addColumn<ServizioProva::Risposta>("answer");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("a task id") << json("{\"task_id\":\"t-42\"}") << QStringLiteral("t-42") << false;
    QTest::newRow("no task id") << json("{\"stato\":1}") << QString() << false;
    // The number 42 is not turned into "42": only a JSON string counts as an id.
    QTest::newRow("an id not a string") << json("{\"task_id\":42}") << QString() << false;
    QTest::newRow("refused") << json("{}", 500) << QString() << true;
}

void TestImageProcessor::upload()
{
    QFETCH(ServizioProva::Risposta, answer);
    QFETCH(QString, id);
    QFETCH(bool, isNull);
    m_fake->rispondi("POST", "/upload", {answer});
    ImageProcessor client(m_fake->origine(), folder());
    const QString got = client.uploadImage(picture());
    QCOMPARE(got, id);
    QCOMPARE(got.isNull(), isNull);
    // The warning belongs to an accepted upload without an id. "no task id" expects it; "refused"
    // also has an empty id but is null, so it must log "Upload fallito:" instead.
    QCOMPARE(m_log->contiene(QStringLiteral("task_id non trovato nella risposta")), !isNull && id.isEmpty());
    QCOMPARE(m_log->contiene(QStringLiteral("Upload fallito:")), isNull);
    // Expected in each row, the refused one included, since the bytes are sent before the answer
    // is known.
    QVERIFY(m_log->contiene(QStringLiteral("Upload progress: ")));
    const ServizioProva::Richiesta& r = m_fake->richieste.constFirst();
    QVERIFY(r.intestazioni.value("content-type").startsWith("multipart/form-data; boundary="));
    const QList<ServizioProva::Parte> parts = ServizioProva::parti(r);
    QCOMPARE(parts.size(), 1);
    // Only the file's name is sent, without the folders of the local path.
    QCOMPARE(parts.constFirst().disposizione, QByteArray("form-data; name=\"file\"; filename=\"foto prova.png\""));
    QFile file(picture());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The part must hold the file's own bytes; a picture decoded and saved again could differ.
    QCOMPARE(parts.constFirst().corpo, file.readAll());
}

// A file that cannot be opened gives the same null id as a refused upload, and the service is not
// contacted at all.
void TestImageProcessor::uploadUnreadable()
{
    ImageProcessor client(m_fake->origine(), folder());
    QVERIFY(client.uploadImage(TestEnvironment::current()->root() + QStringLiteral("/manca.png")).isNull());
    QVERIFY(m_log->contiene(QStringLiteral("Impossibile aprire file:")));
    QVERIFY(m_fake->richieste.isEmpty());
}

void TestImageProcessor::pollsUntilDone()
{
    // Three answers in order, one for each poll. The count of 3 below shows that polling goes on
    // after false and ends at the first true.
    m_fake->rispondi("GET", "/upload/t-1/status",
                     {json("{\"completed\":false}"), json("{\"completed\":false}"), json("{\"completed\":true}")});
    ImageProcessor client(m_fake->origine(), folder());
    QVERIFY(client.waitForProcessingComplete(QStringLiteral("t-1"), 0));
    QCOMPARE(m_fake->conta("/upload/t-1/status"), 3);
    QVERIFY(m_log->contiene(QStringLiteral("Elaborazione completata")));
    // An empty id is turned down with its own message, not polled until the bound.
    QVERIFY(!client.waitForProcessingComplete(QString(), 0));
    QVERIFY(m_log->contiene(QStringLiteral("task_id vuoto")));
}

void TestImageProcessor::pollsStopAtTheBound()
{
    // Neither a failed poll nor an answer that is not JSON completes.
    m_fake->rispondi("GET", "/upload/t-2/status",
                     {json("{\"completed\":false}"), json("no", 200), json("{}", 500), json("{\"completed\":\"si\"}")});
    ImageProcessor client(m_fake->origine(), folder());
    QVERIFY(!client.waitForProcessingComplete(QStringLiteral("t-2"), 0));
    // Failed polls count towards the bound like the others, so a broken service cannot keep the
    // caller waiting for ever.
    QCOMPARE(m_fake->conta("/upload/t-2/status"), ImageProcessor::kControlliMassimi);
    // Fixes the number itself, which the log text below repeats; a change of the bound has to
    // change both.
    QCOMPARE(ImageProcessor::kControlliMassimi, 120);
    QVERIFY(m_log->contiene(QStringLiteral("Elaborazione non completata dopo 120 controlli")));
}

// The name is used in two ways: whole and percent-encoded in the request, but cut to its last
// piece on disk, so that a name from the service cannot choose a folder. "a/b/c.png" is asked for
// as it stands and saved as "c.png".
void TestImageProcessor::download_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("requested");
    QTest::addColumn<QString>("saved"); // empty: refused before asking
    QTest::newRow("a plain name") << QStringLiteral("out.png") << QByteArray("/files/out.png")
                                  << QStringLiteral("out.png");
    QTest::newRow("folders in the name") << QStringLiteral("a/b/c.png") << QByteArray("/files/a/b/c.png")
                                         << QStringLiteral("c.png");
    // A backslash also separates folders for the local name, though in the request it stays one
    // character: "a\d.png" is asked for as "a%5Cd.png" and saved as "d.png".
    QTest::newRow("a backslash") << QStringLiteral("a\\d.png") << QByteArray("/files/a%5Cd.png")
                                 << QStringLiteral("d.png");
    // The last piece is "..", which names the parent folder and not a file, so it is refused.
    QTest::newRow("dot-dot") << QStringLiteral("x/..") << QByteArray() << QString();
    // Nothing follows the slash, so there is no name to save under.
    QTest::newRow("ends in a slash") << QStringLiteral("x/") << QByteArray() << QString();
    QTest::newRow("empty") << QString() << QByteArray() << QString();
}

void TestImageProcessor::download()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, requested);
    QFETCH(QString, saved);
    m_fake->rispondiPrefisso("GET", "/files/", [](const ServizioProva::Richiesta& r) {
        // The body repeats the path asked for, so the contents of the saved file show which
        // request they came from.
        return ServizioProva::Risposta{200, "byte di " + r.percorso, "image/png"};
    });
    ImageProcessor client(m_fake->origine(), folder());
    QCOMPARE(client.downloadProcessedImage(name), !saved.isEmpty());
    if (saved.isEmpty()) {
        // The three refused names share this message, even the two that are not empty, because
        // what counts is the piece left for the disk.
        QVERIFY(m_log->contiene(QStringLiteral("fileName vuoto")));
        QVERIFY(m_fake->richieste.isEmpty());
        return;
    }
    QCOMPARE(m_fake->richieste.constFirst().percorso, requested);
    // Exactly one file: no temporary or partial file may stay beside it.
    QCOMPARE(QDir(client.cartellaDownload()).entryList(QDir::Files), QStringList{saved});
    QCOMPARE(client.cartellaDownload(), folder() + QStringLiteral("/processed_downloads"));
    QFile file(client.cartellaDownload() + QLatin1Char('/') + saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("byte di " + requested));
}

void TestImageProcessor::finalStatus()
{
    // The three answers serve the three calls below in order, so moving a call changes what it
    // receives.
    m_fake->rispondi("GET", "/upload/t-3/status",
                     {json("{\"completed\":true,\"result\":{\"file_name\":\"f.png\"}}"), json("[1]"), json("{}", 500)});
    ImageProcessor client(m_fake->origine(), folder());
    QCOMPARE(client.getFinalStatus(QStringLiteral("t-3")).value(QLatin1String("result")).toObject().value(
                 QLatin1String("file_name")),
             QJsonValue(QStringLiteral("f.png")));
    // Passes with no such header or with any other value; only the name sent by the health check
    // is ruled out.
    QVERIFY(!m_fake->richieste.constFirst().intestazioni.contains("user-agent")
            || m_fake->richieste.constFirst().intestazioni.value("user-agent") != "DesktopApp/1.0");
    // The answer "[1]" is valid JSON but not an object, so it reads as empty; the next call gets
    // the 500 and ends the same way.
    QVERIFY(client.getFinalStatus(QStringLiteral("t-3")).isEmpty());
    QVERIFY(client.getFinalStatus(QStringLiteral("t-3")).isEmpty());
}

void TestImageProcessor::loopbackOnly()
{
    // The service has no authentication: it is reached on this machine only.
    ImageProcessor client(QUrl(QStringLiteral("https://example.org")), folder());
    // A refused address gives the same results as a dead service, false and a null id. The log
    // line below is what tells the two apart.
    QVERIFY(!client.checkServerActive());
    QVERIFY(client.uploadImage(picture()).isNull());
    QVERIFY(m_log->contiene(QStringLiteral("Indirizzo del servizio rifiutato")));
}

// Unlike ImageProcessor, this client takes the address with each call and returns at once, so its
// outcome is followed through the log.
void TestImageProcessor::uploader()
{
    m_fake->rispondi("POST", "/carica", {json("{\"ok\":1}")});
    ImageUploader client;
    const QString url = m_fake->origine().toString() + QStringLiteral("/carica");
    client.uploadImage(picture(), url);
    QVERIFY(m_fake->richieste.isEmpty()); // it does not wait
    // The recorded request can be read only after this wait.
    QVERIFY(m_log->attendi(QStringLiteral("Upload completato:")));
    const QList<ServizioProva::Parte> parts = ServizioProva::parti(m_fake->richieste.constFirst());
    // Two parts in a fixed order, the description and then the file; ImageProcessor sends the file
    // alone.
    QCOMPARE(parts.size(), 2);
    QCOMPARE(parts.at(0).disposizione, QByteArray("form-data; name=\"description\""));
    QCOMPARE(parts.at(0).corpo, QByteArray("Immagine caricata da Qt"));
    QCOMPARE(parts.at(1).disposizione, QByteArray("form-data; name=\"file\"; filename=\"foto prova.png\""));
    QCOMPARE(parts.at(1).tipo, QByteArray("image/png"));
    QVERIFY(!m_fake->richieste.constFirst().intestazioni.value("user-agent").startsWith("DesktopApp"));

    client.uploadImage(TestEnvironment::current()->root() + QStringLiteral("/manca.png"), url);
    // Checked without waiting: a missing file and a foreign address are both logged before
    // uploadImage() returns.
    QVERIFY(m_log->contiene(QStringLiteral("Impossibile aprire il file:")));
    client.uploadImage(picture(), QStringLiteral("http://example.org/carica"));
    QVERIFY(m_log->contiene(QStringLiteral("Indirizzo del servizio rifiutato")));
    m_fake->rispondi("POST", "/carica", {json("{}", 500)});
    client.uploadImage(picture(), url);
    QVERIFY(m_log->attendi(QStringLiteral("Errore Upload:")));
    // The first upload and the one answered with 500; the missing file and the refused address
    // sent nothing.
    QCOMPARE(m_fake->richieste.size(), 2);
}


VELTOCAD_TEST_MAIN(TestImageProcessor)
#include "tst_imageprocessor.moc"
