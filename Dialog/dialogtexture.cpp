/*
 * Shows the pictures of the catalogue folder as icons and gives back the path of the chosen one.
 * riempi reads the folder into the list, and each item's text is the bare file name from which the
 * other methods rebuild the path. Imported and dropped pictures both go through salvaNelCatalogo,
 * which checks the name and asks before replacing a file. aggiorna rebuilds the list from the
 * folder.
 */
#include "Dialog/dialogtexture.h"
#include "ui_dialogtexture.h"

#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QListWidgetItem>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "core/messagehook.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "platform/installpaths.h"
#include "core/tracce.h"

namespace {

// More files than this in one drop are left out.
constexpr int kMassimoTrascinati = 32;

// These names would stand for the folder itself or its parent, not for a file in it. Separators
// are tested in salvaNelCatalogo.
bool nomeAccettabile(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

QString DialogTexture::cartellaCatalogo()
{
    const QStringList places = QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
    // Takes the first of the standard places; the writable one serves only when the list is empty.
    const QString base =
        places.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : places.first();
    return base + QStringLiteral("/") + QStringLiteral("textures");
}

DialogTexture::DialogTexture(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogTexture)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    setAcceptDrops(true);
    ui->listWidget->setViewMode(QListView::IconMode);
    ui->listWidget->setResizeMode(QListView::Adjust);

    m_cartella = cartellaCatalogo();
    // Holds the folder until a choice replaces it, so imagePath() names no file before acceptance.
    imagesPath = m_cartella;
    // The filters must be ready before riempi, which lists only matching files: the format png
    // gives *.png.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray& format : formats)
        m_filters << QStringLiteral("*.%1").arg(QString::fromLatin1(format));

    riempi(300);
    if (ui->listWidget->count() > 0)
        ui->listWidget->setCurrentRow(0);
}

DialogTexture::~DialogTexture()
{
    delete ui;
}

// Adds to the list without clearing it; aggiorna clears first. A missing folder is created and
// leaves the list empty, so that a later save has somewhere to land.
void DialogTexture::riempi(int larghezzaIcona)
{
    QStringList files;
    if (utility::directoryExists(m_cartella))
        files = QDir(m_cartella).entryList(m_filters, QDir::Files, QDir::Time);
    else
        QDir().mkpath(m_cartella);

    for (const QString& name : files) {
        const QString path = m_cartella + QStringLiteral("/") + name;
        QPixmap pixmap;
        // A file that cannot be read is reported and left out; the rest are still listed.
        if (!pixmap.load(path)) {
            MessageHook::show({tr("Cannot load %1.").arg(QDir::toNativeSeparators(path)), QString(),
                               MessageHook::Kind::Notice});
            continue;
        }
        auto* item = new QListWidgetItem(QIcon(pixmap.scaledToWidth(larghezzaIcona)), name);
        ui->listWidget->addItem(item);
    }
}

void DialogTexture::aggiorna()
{
    const QSignalBlocker blocker(ui->listWidget);
    ui->listWidget->clear();
    riempi(400);
    if (ui->listWidget->count() > 0)
        ui->listWidget->setCurrentRow(0);
}

void DialogTexture::on_listWidget_currentRowChanged(int row)
{
    if (row >= 0 && ui->listWidget->currentItem())
        ui->nomeTexture->setText(ui->listWidget->currentItem()->text());
}

void DialogTexture::on_buttonBox_clicked(QAbstractButton*)
{
    // Cancel also rejects through the box's own signal.
    QListWidgetItem* item = ui->listWidget->currentItem();
    if (!item)
        return;
    imagesPath = m_cartella + QStringLiteral("/") + item->text();
    accept();
}

void DialogTexture::on_pushButton_clicked()
{
    imagesPath.clear();
    accept();
}

// The return value and salvato answer different questions. False means the name was refused; true
// with salvato false covers a user who declines the replacement, so that dropEvent does not report
// that file as one it cannot load.
bool DialogTexture::salvaNelCatalogo(const QImage& image, const QString& name, bool& salvato)
{
    salvato = false;
    if (!nomeAccettabile(name) || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QString target = m_cartella + QStringLiteral("/") + name;
    // The folder the file lands in must be the catalogue's own.
    if (QFileInfo(target).absoluteDir() != QDir(m_cartella))
        return false;
    if (QFileInfo::exists(target)) {
        const bool replace =
            MessageHook::ask({tr("Nel catalogo esiste già la texture %1. Vuoi sostituirla?").arg(name),
                              QString(), MessageHook::Kind::Notice});
        if (!replace)
            return true;
    }
    // The suffix picks the format, so muro.png is written as png. The picture is encoded anew, not
    // copied byte for byte.
    salvato = image.save(target, QFileInfo(name).suffix().toLatin1().constData());
    return true;
}

void DialogTexture::on_importaButton_clicked()
{
    // The loop below adds one pattern per format Qt can read here, as in (*.bmp *.png ).
    QString filter = tr("Tutti i file (*.*)") + QStringLiteral(";;") + tr("Immagini") + QStringLiteral(" (");
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        filter += QStringLiteral("*.") + QString::fromLatin1(format) + QStringLiteral(" ");
    filter += QStringLiteral(")");

    // The textures shipped with the program, or the user's pictures.
    QString folder = InstallPaths::dataDir() + QStringLiteral("/Texture");
    if (!utility::directoryExists(folder))
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);

    if (!win)
        return;
    const QString source = win->finestra()->chiediImmagine(this, tr("Apri immagine"), folder, filter);
    if (source.isEmpty())
        return;
    QImage image;
    // Loading first keeps files that are no picture out of the catalogue.
    if (!image.load(source)) {
        MessageHook::show({tr("Cannot load %1.").arg(QDir::toNativeSeparators(source)), QString(),
                           MessageHook::Kind::Notice});
        return;
    }
    bool salvato = false;
    salvaNelCatalogo(image, QFileInfo(source).fileName(), salvato);
    win->finestra()->aggiungiCartellaPreferita(source);
    aggiorna();
}

void DialogTexture::on_cancellaButton_clicked()
{
    QListWidgetItem* item = ui->listWidget->currentItem();
    if (ui->listWidget->count() == 0 || !item)
        return;
    const bool yes = MessageHook::ask({tr("Sei sicuto di voler eliminare la texture: %1?").arg(item->text()),
                                       QString(), MessageHook::Kind::Notice});
    if (!yes)
        return;
    // The entry goes only when the file has gone, so the list keeps matching the folder. takeItem
    // hands the item over to the caller, hence the delete; the item must not be used after it.
    if (QFile::remove(m_cartella + QStringLiteral("/") + item->text())) {
        delete ui->listWidget->takeItem(ui->listWidget->row(item));
    } else {
        MessageHook::show({tr("Non posso cancellare la texture: %1").arg(item->text()), QString(),
                           MessageHook::Kind::Notice});
    }
}

void DialogTexture::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data && (data->hasImage() || data->hasUrls())) {
        dragOver = true;
        event->acceptProposedAction();
        update();
        return;
    }
    QDialog::dragEnterEvent(event);
}

void DialogTexture::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
}

void DialogTexture::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void DialogTexture::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    // Image data wins over links when a drag carries both. It brings no file name, so it gets a
    // fixed one, and a second such drop asks to replace the first.
    if (data && data->hasImage()) {
        dragOver = false;
        const QImage image = qvariant_cast<QImage>(data->imageData());
        bool salvato = false;
        salvaNelCatalogo(image, QStringLiteral("mimedata.jpg"), salvato);
        event->acceptProposedAction();
        return;
    }
    if (!data || !data->hasUrls()) {
        QDialog::dropEvent(event);
        return;
    }
    // Of 40 dropped files the first 32 are tried and the last 8 ignored.
    const QList<QUrl> urls = data->urls().mid(0, kMassimoTrascinati);
    QStringList rifiutati;
    for (const QUrl& url : urls) {
        // Empty for a link that is not a local file; the empty name is then refused below.
        const QString local = url.toLocalFile();
        // Only the file's own name reaches the catalogue.
        const QString name = QFileInfo(local).fileName();
        QImage image;
        bool salvato = false;
        // The tests run in order and stop at the first failure: a bad name is not opened, and an
        // unreadable file is not saved.
        if (!nomeAccettabile(name) || !image.load(local) || !salvaNelCatalogo(image, name, salvato)) {
            qCDebug(lcTraccia) << "file not found" << local;
            rifiutati << (name.isEmpty() ? local : name);
        }
    }
    // One message for all the refused names, after the other files have been handled.
    if (!rifiutati.isEmpty())
        MessageHook::show({tr("Cannot load %1.").arg(rifiutati.join(QStringLiteral(", "))), QString(),
                           MessageHook::Kind::Notice});
    event->acceptProposedAction();
    aggiorna();
}
