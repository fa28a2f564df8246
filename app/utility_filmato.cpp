// The walk-through of the 3D view and the encoder of its frames, which ask
// the user and show their progress.

#include "core/utility.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileDialog>
#include <QPainterPath>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUrl>

#include <cmath>

#include "Dialog/dialogaperturadocumento.h"
#include "Dialog/dialogseguipercorso.h"
#include "core/globaliunit.h"
#include "core/tracce.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "elements/ctiposolspezrec.h"
#include "geometry3d/ogre3dwin.h"

namespace {

QWidget* finestraDi(Documento* win)
{
    return qobject_cast<QWidget*>(Documento::oggettoDi(win));
}

// The image pattern of ffmpeg reads '%' as the start of a number.
QString modelloFrame(const QString& cartella)
{
    QString folder = cartella;
    folder.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return folder + QStringLiteral("/frame_%d.png");
}

// The frames of one capture: written in turn into a folder of their own;
// the first failure ends the capture, told once.
class Ripresa
{
public:
    Ripresa(Documento* win, QSize size)
        : m_view(dynamic_cast<Ogre3DWin*>(win->vista3D()))
        , m_size(size)
    {
        if (!m_cartella.isValid()) {
            interrompi(QCoreApplication::translate("utility", "Non è possibile creare la cartella dei fotogrammi: %1")
                           .arg(m_cartella.errorString()));
        }
    }

    bool interrotta() const { return m_interrotta; }
    int frame() const { return m_frame; }
    QString cartella() const { return m_cartella.path(); }

    void scatta()
    {
        if (m_interrotta)
            return;
        const QImage image = m_view ? m_view->getImageRect(m_size.width(), m_size.height()) : QImage();
        if (image.isNull()) {
            interrompi(QCoreApplication::translate("utility",
                                                   "La vista 3D non ha dato l'immagine del fotogramma %1: il "
                                                   "filmato è interrotto.")
                           .arg(m_frame));
            return;
        }
        if (!utility::writeImageToFile(image, m_cartella.path() + QStringLiteral("/frame_%1.png").arg(m_frame))) {
            interrompi(QCoreApplication::translate("utility",
                                                   "Il fotogramma %1 non è stato salvato: il filmato è interrotto.")
                           .arg(m_frame));
            return;
        }
        ++m_frame;
    }

private:
    void interrompi(const QString& message)
    {
        m_interrotta = true;
        utility::alertMessage(message);
    }

    Ogre3DWin* m_view = nullptr;
    QSize m_size;
    QTemporaryDir m_cartella;
    int m_frame = 0;
    bool m_interrotta = false;
};

// Events let through with the window's painting held, as the progress
// label changes.
void mostraAvanzamento(Documento* win, DialogAperturaDocumento& box, const QString& text)
{
    box.setLabel(text);
    FinestraDocumento* finestra = win->finestra();
    const bool updates = finestra->aggiornamentiAbilitati();
    finestra->setAggiornamentiAbilitati(false);
    QCoreApplication::processEvents();
    finestra->setAggiornamentiAbilitati(updates);
}

} // namespace

bool utility::createVideoFromImages(const QString& cartella, const QString& proposto, Documento* win,
                                    int framesPerSecondo)
{
    // No autosave question may come up while ffmpeg works.
    bool* autosave = win ? &win->m_salvataggioAutomatico : nullptr;
    const bool autosavePrima = autosave && *autosave;
    if (autosave)
        *autosave = false;
    const auto restore = qScopeGuard([&] {
        if (autosave)
            *autosave = autosavePrima;
    });

    QWidget* parent = finestraDi(win);
    const QString file =
        QFileDialog::getSaveFileName(parent, tr("Salva il video"), proposto, tr("File video (*.mp4)"));
    if (file.isEmpty())
        return false;
    const QString program = percorsoFFmpeg();
    if (program.isEmpty()) {
        alertMessage(tr("ffmpeg non trovato"));
        return false;
    }
    const QStringList arguments{QStringLiteral("-framerate"), QString::number(framesPerSecondo),
                                QStringLiteral("-i"),         modelloFrame(cartella),
                                QStringLiteral("-c:v"),       QStringLiteral("libx264"),
                                QStringLiteral("-pix_fmt"),   QStringLiteral("yuv420p"),
                                QStringLiteral("-y"),         file};
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QProgressDialog progress(tr("Creo Filmato"), tr("Annulla"), 0, 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    QEventLoop loop;
    bool annullato = false;
    QObject::connect(&process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                     &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
        annullato = true;
        loop.quit();
    });
    process.start(program, arguments);
    progress.show();
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    progress.hide();
    const QByteArray errors = process.readAllStandardError();
    qCDebug(lcTraccia) << "ffmpeg output:" << process.readAllStandardOutput();
    qCDebug(lcTraccia) << "ffmpeg error output:" << errors;
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
    }
    if (annullato) {
        qCDebug(lcTraccia) << "ffmpeg annullato";
        return false;
    }
    if (process.error() == QProcess::FailedToStart || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        const QString why = process.error() == QProcess::FailedToStart ? process.errorString()
                                                                         : QString::fromLocal8Bit(errors).trimmed();
        qCDebug(lcTraccia) << "Errore durante l'esecuzione del comando:" << why;
        alertMessage(tr("ffmpeg error:%1").arg(why));
        return false;
    }
    qCDebug(lcTraccia) << "Comando eseguito con successo!";
    if (!proposto.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(file));
    return true;
}

void utility::creaFilmato(Documento* win)
{
    if (!win)
        return;
    printMemoryUsage();
    printAvailableMemory();
    const auto reports = qScopeGuard([] {
        printMemoryUsage();
        printAvailableMemory();
    });
    const QList<CTipiElementi*>& selection = win->m_list_currentSelection;
    CTipoSolSpezRec* polygon = nullptr;
    if (selection.size() == 1)
        polygon = dynamic_cast<CTipoSolSpezRec*>(selection.first());
    if (!selection.isEmpty() &&
        (!polygon || polygon->type() != QGraphicsItem::UserType + TYPE_POLYGON)) {
        alertMessage(tr("Devi selezionare un poligono oppure niente"));
        return;
    }
    QWidget* parent = finestraDi(win);
    DialogSeguiPercorso dialog(parent);
    dialog.initDialog();
    if (dialog.exec() != QDialog::Accepted)
        return;
    cameraItem* camera = win->mycamera;
    if (!camera)
        return;
    auto* view = dynamic_cast<Ogre3DWin*>(win->vista3D());
    const bool film = dialog.filmato();
    std::unique_ptr<Ripresa> ripresa;
    if (film)
        ripresa = std::make_unique<Ripresa>(win, dimensioniFilmato(dialog.formato(), dialog.verticale()));

    DialogAperturaDocumento box(parent);
    box.setWindowTitle(tr("Creazioni immagini"));
    box.setLabel(tr("Start..."));
    box.open();
    box.show();
    box.raise();
    QCoreApplication::processEvents();

    if (polygon) {
        const double v = dialog.velocita();
        const double d = v / dialog.framesPerSecondo();
        polygon->areaPerimetro();
        QPainterPath path;
        if (polygon->path()) {
            path = *polygon->path();
        } else {
            const QPolygonF outline = polygon->polygon();
            if (!outline.isEmpty()) {
                path.moveTo(outline.first());
                for (int i = 1; i < outline.size(); ++i)
                    path.lineTo(outline.at(i));
            }
        }
        const double length = polygon->lunghezza();
        int percento = 0;
        // Past the path's end no point is defined: the eye and the point
        // ahead stop at the end, and the camera with them.
        const auto passo = [&](double s) {
            const double f = length > 0 ? s / length : 1;
            const QPointF eye = polygon->mapToScene(path.pointAtPercent(std::min(1.0, std::max(0.0, f))));
            const QPointF ahead = polygon->mapToScene(path.pointAtPercent(std::min(1.0, std::max(0.0, f + 0.001))));
            if (eye != ahead) {
                camera->setP1P2SceneNoUndo(eye, ahead);
                if (view)
                    view->setCameraUpdateMovie(camera);
            }
            if (!ripresa) {
                win->finestra()->usaRenderOneFrame();
                return;
            }
            ripresa->scatta();
            if (percento == int(f * 100)) {
                mostraAvanzamento(win, box, tr("Creo Immagini:%1 %").arg(percento));
                ++percento;
            }
        };
        if (film) {
            for (double s = -d; s < length && !ripresa->interrotta();) {
                s += d;
                passo(s);
            }
        } else {
            QElapsedTimer clock;
            clock.start();
            for (;;) {
                const double s = clock.elapsed() * v / 1000;
                passo(s);
                if (s >= length)
                    break;
            }
        }
    } else {
        for (int k = 0; k < 60 && !(ripresa && ripresa->interrotta()); ++k) {
            const QPointF e = camera->getP1Scene();
            const QPointF t = camera->getP2Scene();
            const double r = std::hypot(e.x() - t.x(), e.y() - t.y());
            const double a = (6.0 * k + 90) * M_PI / 180;
            camera->setP1SceneNoUndo(t + r * QPointF(std::cos(a), std::sin(a)));
            if (view)
                view->setCameraUpdateMovie(camera);
            if (ripresa) {
                ripresa->scatta();
                mostraAvanzamento(win, box, tr("Creo Immagini:%1/60").arg(k));
            } else {
                win->finestra()->usaRenderOneFrame();
            }
        }
    }
    if (ripresa && !ripresa->interrotta() && ripresa->frame() > 0) {
        box.setLabel(tr("Creo Filmato"));
        QCoreApplication::processEvents();
        createVideoFromImages(ripresa->cartella(), cartellaFilmati() + QStringLiteral("/output.mp4"), win,
                              dialog.framesPerSecondo());
        box.hide();
    }
    camera->UpdateNearFar();
    camera->updateHandle();
    camera->update();
    box.close();
}
