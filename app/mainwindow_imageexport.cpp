// The active floor exported as a raster image, and the resolution asked for
// an image of the selection.
#include "app/mainwindow.h"

#include <QColor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QStandardPaths>

#include "Dialog/dialogimportimage.h"
#include "Dialog/dialogsceltarisoluzione.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "scene/immaginielementi.h"

bool MainWindow::chiediRisoluzione(double& dpi)
{
    DialogSceltaRisoluzione dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dpi = dialog.getResolution();
    return true;
}

void MainWindow::on_actionPianoEsportaImmagine_triggered()
{
    CTipoLucRec* floor = currentLayer();
    if (!floor)
        return;
    const QList<QGraphicsItem*> items = floor->childItems();
    // The size announced is the size written: measured as the image is.
    const QRectF bound = ImmaginiElementi::areaImmagine(items);
    DialogImportImage settings(this, 150, gPOF.scalaNaturale, bound.width(), bound.height());
    settings.setWindowTitle(QObject::tr("Esporta immagine"));
    if (settings.exec() != QDialog::Accepted)
        return;

    QString folder = defaultPath(pathImageSave);
    if (folder.isEmpty())
        folder = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation).value(0);
    // One entry per format the toolkit writes. No ";" after the last one:
    // the dialog would read that entry as a bare pattern matching nothing.
    QStringList filters;
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    for (const QByteArray& format : formats) {
        const QString name = QString::fromLatin1(format);
        filters << QString(name + QStringLiteral(" (*.") + name + QLatin1Char(')'));
    }
    QFileDialog dialog(this, QObject::tr("Esporta immagine"), folder, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectNameFilter(QStringLiteral("jpg (*.jpg)"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty())
        return;
    setDefaultPath(pathImageSave, QFileInfo(path).absolutePath());
    // The format is taken from the suffix: a bare name takes the filter's.
    if (QFileInfo(path).suffix().isEmpty()) {
        const QString format = dialog.selectedNameFilter().section(QLatin1Char(' '), 0, 0);
        if (!format.isEmpty())
            path += QLatin1Char('.') + format;
    }

    const bool offScreen = renderOffScreen;
    renderOffScreen = true;
    const QImage image = ImmaginiElementi::imageFromSelectionRes(items, settings.getRes(), settings.getScalaRef(), -1,
                                                        QColor::fromRgba(gPOG.coloreSfondoRGB), this);
    renderOffScreen = offScreen;
    if (image.isNull()) {
        utility::alertMessage(QObject::tr("Immagine non esportata!"));
        return;
    }
    const QByteArray suffix = QFileInfo(path).suffix().toLatin1();
    if (!image.save(path, suffix.constData()))
        utility::alertMessage(
            QObject::tr("Impossibile salvare l'immagine %1").arg(QDir::toNativeSeparators(path)));
}
