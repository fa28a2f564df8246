// The AI entries of the Test menu: the key, the generative picture edit,
// the text-to-image probe and the local image service's test run.

#include "app/mainwindow.h"

#include <QImage>
#include <QNetworkReply>
#include <QProgressDialog>
#include <QStandardPaths>

#include "Dialog/dialogaiapikey.h"
#include "Dialog/dialogpromtai.h"
#include "core/cartelleimpostazioni.h"
#include "core/tracce.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/mymarkergraphicitem.h"
#include "exchange/geminiimagegenerator.h"
#include "exchange/imageprocessor.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

namespace {

// The compiler joins the adjacent literals with nothing between them, so "as" and "pect ratio"
// become "aspect ratio", and a space between two words has to stand inside one of the pieces.
const char kPromptProva[] =
    "A professional split-screen architectural visualization header image in 16:9 as"
    "pect ratio. The image is divided diagonally. The Top-Left shows a high-end photorealistic rendering of "
    "a modern glass and concrete villa with advanced ray-tracing, soft global illumination, realistic shadows, and lush vegetation. The "
    "Bottom-Right shows the exact same building structure visualized as a high-density 3D point cloud, composed "
    "of millions of vibrant RGB colored dots against a dark technical background, representing laser scan data. "
    "The transition between the two styles is seamless and digital. 8k resolution, sleek corporate software "
    "aesthetic, architectural design software cover art, BIM technology.";

} // namespace

// Reads both service addresses and builds a fresh client for each, so a later call replaces the
// pair. The reason texts filled here are what the menu handlers show when a client's address turns
// out empty.
void MainWindow::creaClientiAI()
{
    const QString addresses = getConfigPath();
    const QString folder = CartelleImpostazioni::cartellaAI();
    const QUrl origin = CartelleImpostazioni::indirizzoServizio(
        addresses, QLatin1String(CartelleImpostazioni::kChiaveServizioAI),
        CartelleImpostazioni::servizioAIPredefinito(), false, &m_motivoServizioAI);
    const QUrl local = CartelleImpostazioni::indirizzoServizio(
        addresses, QLatin1String(CartelleImpostazioni::kChiaveServizioLocale),
        CartelleImpostazioni::servizioLocalePredefinito(), true, &m_motivoServizioLocale);
    // The old clients are children of the window, so overwriting the pointers alone would keep
    // them alive until the window goes. Deleting a null pointer does nothing.
    delete generatore;
    delete m_processor;
    generatore = new GeminiImageGenerator(origin, folder, this);
    m_processor = new ImageProcessor(local, folder, this);
}

void MainWindow::on_actionChiave_AI_triggered()
{
    // The dialog's result is not looked at: the handlers that send a request read the key again
    // through utility::leggiAPIKey() each time.
    DialogAIApiKey dialog;
    dialog.exec();
}

// Puts the image on the current layer as a selected, movable picture and records the insertion for
// undo. Without a layer, a scene or a readable image it returns null and creates nothing.
CTipoPixmapRec* MainWindow::inserisciRispostaAI(const QImage& image)
{
    CTipoLucRec* floor = currentLayer();
    if (!floor || image.isNull() || !m_scene)
        return nullptr;
    auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
    picture->setMyDocument(this);
    picture->setSelectableMovable();
    picture->addHandles();
    picture->setSelected(true);
    picture->setTransformationMode(Qt::SmoothTransformation);
    picture->setEnabled(true);
    // One pixel of the answer is one centimetre of the drawing.
    picture->setScales(1, 1);
    // With no origin point the scene's (0, 0) is used. The position is then converted to the
    // layer's coordinates: on an unrotated, unscaled layer placed at (100, 50), scene (0, 0)
    // becomes (-100, -50).
    const QPointF origin = puntoOrigine() ? puntoOrigine()->scenePos() : QPointF();
    picture->setPosNoSignal(floor->mapFromScene(origin));
    picture->setTransform(QTransform());
    picture->addLabels();
    // Pushed last, once the picture has its scale, position and labels.
    pushUndoCommand(new AddCommand(picture, m_scene, floor, true));
    return picture;
}

void MainWindow::on_actionElabora_Immagine_AI_triggered()
{
    // Stays null for an empty selection, for several items and for a single item that is not a
    // picture, so one message covers all three.
    CTipoPixmapRec* source = nullptr;
    if (m_list_currentSelection.size() == 1)
        source = dynamic_cast<CTipoPixmapRec*>(m_list_currentSelection.constFirst());
    if (!source) {
        utility::alertMessage(tr("Seleziona un'immagine"));
        return;
    }
    if (!generatore || generatore->origine().isEmpty()) {
        utility::alertMessage(m_motivoServizioAI);
        return;
    }
    QString instruction;
    {
        // The inner block destroys the prompt dialog before the request starts. Cancelling it ends
        // the command silently, while accepting it with no text gives a message.
        DialogPromtAI dialog(this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        instruction = dialog.prompt();
    }
    if (instruction.isEmpty()) {
        utility::alertMessage(tr("Non è stato inserito il testo"));
        return;
    }
    const QString key = utility::leggiAPIKey();
    const QImage image = source->pixmap().toImage();
    // A modal box keeps the drawing as it is until the answer comes, and
    // lets the user give up on it.
    const auto attesa = [this](QNetworkReply* reply) {
        // A reply that has already finished will not emit finished() again, so a box opened now
        // would have nothing to close it but the user.
        if (reply->isFinished())
            return false;
        // Minimum and maximum both 0 make the bar a busy indicator, as no progress figure is
        // available. The zero duration below shows it at once instead of after Qt's default delay.
        QProgressDialog box(tr("Elaborazione dell'immagine in corso..."), tr("Annulla"), 0, 0, this);
        box.setWindowTitle(tr("Elabora Immagine AI"));
        box.setWindowModality(Qt::ApplicationModal);
        box.setMinimumDuration(0);
        box.setAutoReset(false);
        box.setAutoClose(false);
        bool cancelled = false;
        // abort() makes the reply emit finished(), so the connection below closes the box on this
        // path too. The captured flag is a local that outlives exec(), and the connection ends
        // with the box.
        connect(&box, &QProgressDialog::canceled, reply, [&cancelled, reply] {
            cancelled = true;
            reply->abort();
        });
        connect(reply, &QNetworkReply::finished, &box, [&box] { box.done(QDialog::Accepted); });
        box.exec();
        // The box may have closed while the request was still running; that counts as giving up,
        // and the request is dropped.
        if (!reply->isFinished()) {
            cancelled = true;
            reply->abort();
        }
        return cancelled;
    };
    // Blocks until the request is over. The lambda is handed in to do the waiting, and its true
    // result means the user cancelled.
    const GeminiImageGenerator::Esito esito = generatore->editImage(image, instruction, key, attesa);
    if (!esito.salvata) {
        if (!esito.messaggio.isEmpty())
            utility::alertMessage(esito.messaggio);
        return;
    }
    // Only the picture this request saved is placed.
    const QImage answer(generatore->fileRisposta());
    // A saved file that Qt cannot decode gives a null image. inserisciRispostaAI would refuse it
    // without a word, so the user is told here.
    if (answer.isNull()) {
        utility::alertMessage(tr("La risposta del servizio non contiene un'immagine."));
        return;
    }
    inserisciRispostaAI(answer);
}

void MainWindow::on_actionTest_AI_Image_triggered()
{
    if (!generatore || generatore->origine().isEmpty()) {
        utility::alertMessage(m_motivoServizioAI);
        return;
    }
    // Only starts the request: unlike the picture edit, nothing is placed in the drawing here.
    generatore->generateImage(QString::fromLatin1(kPromptProva), utility::leggiAPIKey());
}

void MainWindow::on_actionProva_AI_triggered()
{
    if (!m_processor || m_processor->baseUrl().isEmpty()) {
        utility::alertMessage(m_motivoServizioLocale);
        return;
    }
    if (m_processor->checkServerActive()) {
        const QString picture =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/img.png");
        // The test picture is img.png in the user's Documents folder. Each later step needs the
        // task id from this upload, so an empty id ends the run.
        const QString taskId = m_processor->uploadImage(picture);
        if (taskId.isEmpty())
            return;
        if (!m_processor->waitForProcessingComplete(taskId, 500))
            return;
        // Missing JSON keys do not fail: an absent "result" becomes an empty object, and its names
        // become empty strings.
        const QJsonObject result = m_processor->getFinalStatus(taskId).value(QLatin1String("result")).toObject();
        const QString processed = result.value(QLatin1String("processed_file_name")).toString();
        // The processed name wins when present: with "b.png" as processed_file_name and "a.png" as
        // file_name, "b.png" is fetched; without the first, "a.png" is.
        m_processor->downloadProcessedImage(
            !processed.isEmpty() ? processed : result.value(QLatin1String("file_name")).toString());
    }
    qCDebug(lcTraccia) << "fine";
}
