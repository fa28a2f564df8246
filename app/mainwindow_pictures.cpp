// The picture page's edits: sizes, resolutions, linked sides and the turn,
// each one undo step over the selected pictures; transparency, resampling,
// brightness and contrast, cropping, a picture of the selection and a
// picture's pixels saved to a file.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QUndoStack>

#include "Dialog/dialogcontrasto.h"
#include "Dialog/dialogricampionaimmagine.h"
#include "core/messagehook.h"
#include "core/utility.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/changepixmapimmaginecommand.h"
#include "scene/immaginielementi.h"
#include "scene/tabellaproprieta.h"
#include "scene/scene.h"

namespace {

// A size or a resolution is at least a hundredth; an emptied field holds
// nothing to set and gives no message.
bool leggiCampo(MyFormatter* format, QLineEdit* field, double min, double max, double& value)
{
    if (field->text().trimmed().isEmpty())
        return false;
    return format->lineEditToReal(field, min, max, value);
}

constexpr double kMinimoImmagine = 0.01;

// The dial shows the turn a quarter back: its zero points up.
qreal angoloDelDial(int value)
{
    qreal a = value + 90;
    if (a >= 360)
        a -= 360;
    return a;
}

} // namespace

void MainWindow::on_lineEditBaseImmagine_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatLunghezza(), ui->lineEditBaseImmagine, kMinimoImmagine, 1e99, value))
        m_scene->applicaProprieta(Proprieta::BaseImmagine, value);
}

void MainWindow::on_lineEditAltezzaImmagine_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatLunghezza(), ui->lineEditAltezzaImmagine, kMinimoImmagine, 1e99, value))
        m_scene->applicaProprieta(Proprieta::AltezzaImmagine, value);
}

void MainWindow::on_lineEditDPIXImmagine_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatCoefficienti(), ui->lineEditDPIXImmagine, kMinimoImmagine, 1e99, value))
        m_scene->applicaProprieta(Proprieta::RisoluzioneXImmagine, value);
}

void MainWindow::on_lineEditDPIYImmagine_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatCoefficienti(), ui->lineEditDPIYImmagine, kMinimoImmagine, 1e99, value))
        m_scene->applicaProprieta(Proprieta::RisoluzioneYImmagine, value);
}

void MainWindow::on_checkBoxCollegatiDimensioni_clicked(bool checked)
{
    if (m_scene)
        m_scene->applicaProprieta(Proprieta::CollegatiImmagine, checked);
}

void MainWindow::on_lineEdit_rotazione_editingFinished()
{
    double value = 0;
    if (m_scene && leggiCampo(FormatAngle(), ui->lineEdit_rotazione, -400, 400, value))
        m_scene->applicaProprieta(Proprieta::RuotaImmagine, value);
}

void MainWindow::on_dial_sliderPressed()
{
    if (!m_scene)
        return;
    // The old turns are taken before anything moves.
    delete m_comandoDialImmagine;
    m_comandoDialImmagine =
        new PropertyCommand<qreal>(Proprieta::RuotaDialImmagine, m_scene->selectedItems(), 0, this);
}

void MainWindow::on_dial_valueChanged(int value)
{
    if (!m_scene)
        return;
    // A step of the keys or the wheel is a whole change of its own.
    const bool alone = !m_comandoDialImmagine;
    if (alone)
        on_dial_sliderPressed();
    const qreal angle = angoloDelDial(value);
    const QSignalBlocker blocker(ui->lineEdit_rotazione);
    ui->lineEdit_rotazione->setText(FormatAngle()->formatReal(angle));
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (qgraphicsitem_cast<CTipoPixmapRec*>(item))
            TabellaProprieta::dai(Proprieta::RuotaDialImmagine, this, item, angle);
    }
    if (alone)
        on_dial_sliderReleased();
}

void MainWindow::on_dial_sliderReleased()
{
    PropertyCommand<qreal>* command = m_comandoDialImmagine;
    m_comandoDialImmagine = nullptr;
    if (!command)
        return;
    double angle = angoloDelDial(ui->dial->value());
    FormatAngle()->lineEditToReal(ui->lineEdit_rotazione, -400, 400, angle);
    command->setValue(angle);
    pushUndoCommand(command);
}

void MainWindow::on_actionTrasforma_immagine_prospettica_triggered()
{
    // A picture and a polygon, whatever else is selected.
    CTipoPixmapRec* picture = nullptr;
    CTipoSolSpezRec* polygon = nullptr;
    int kept = 0;
    for (CTipiElementi* e : qAsConst(m_list_currentSelection)) {
        auto* item = dynamic_cast<QGraphicsItem*>(e);
        if (!item)
            continue;
        if (item->type() == QGraphicsItem::UserType + TYPE_POLYGON) {
            polygon = static_cast<CTipoSolSpezRec*>(item);
            ++kept;
        } else if (item->type() == QGraphicsItem::UserType + TYPE_IMMAGINI) {
            picture = static_cast<CTipoPixmapRec*>(item);
            ++kept;
        }
    }
    if (kept != 2 || !picture || !polygon) {
        utility::alertMessage(tr("Seleziona un'immagine e un poligono"));
        return;
    }
    if (polygon->polygon().size() < 4) {
        utility::alertMessage(tr("Il poligono deve avere almeno 4 vertici"));
        return;
    }
    utility::deforma_Immagine_con4punti(picture, polygon);
}

CTipoPixmapRec* MainWindow::immagineSelezionata() const
{
    if (m_list_currentSelection.size() != 1)
        return nullptr;
    return dynamic_cast<CTipoPixmapRec*>(m_list_currentSelection.first());
}

void MainWindow::on_actionImmagini_triggered()
{
    ui->toolButton_Immagini->animateClick(100);
}

void MainWindow::on_pushButton_coloretrasparenza_clicked()
{
    const QColor colour = QColorDialog::getColor(ui->pushButton_coloretrasparenza->color(), this, QString());
    if (colour.isValid())
        ui->pushButton_coloretrasparenza->setColor(colour);
}

void MainWindow::on_pushButton_creatrasparenza_clicked()
{
    const QList<QGraphicsItem*> selected = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>();
    if (selected.size() != 1) {
        utility::alertMessage(tr("Devi selezionare una sola immagine"));
        return;
    }
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(selected.first());
    if (!picture) {
        utility::alertMessage(tr("L'elemento selezionato non è un'immagine"));
        return;
    }
    const QPixmap before = picture->pixmap();
    QImage image = before.toImage();
    const qint64 key = image.cacheKey();
    utility::creaTrasparenzaImmegine(image, ui->pushButton_coloretrasparenza->color(),
                                     ui->horizontalSlider_tolleranza->value());
    // No pixel of the colour: the image is the one it was, and nothing is
    // worth a step.
    if (image.cacheKey() == key)
        return;
    pushUndoCommand(
        new ChangePixmapImmagineCommand(picture, QPixmap::fromImage(image), this, tr("Crea trasparenza")));
}

void MainWindow::on_pushButton_ricampiona_clicked()
{
    on_actionRicampiona_immagine_triggered();
}

void MainWindow::on_pushButton_luminositacontrasto_clicked()
{
    on_actionLuminosit_Contrasto_triggered();
}

void MainWindow::on_actionRicampiona_immagine_triggered()
{
    CTipoPixmapRec* picture = immagineSelezionata();
    if (!picture) {
        utility::alertMessage(tr("Seleziona un'immagine"));
        return;
    }
    DialogRicampionaImmagine dialog(this);
    dialog.initDialog(picture);
    dialog.exec();
}

void MainWindow::on_actionLuminosit_Contrasto_triggered()
{
    const QList<QGraphicsItem*> selected = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>();
    if (selected.isEmpty()) {
        utility::alertMessage(tr("Devi selezionare un'immagine"));
        return;
    }
    if (selected.size() > 1) {
        utility::alertMessage(tr("Devi selezionare una sola immagine"));
        return;
    }
    if (!qgraphicsitem_cast<CTipoPixmapRec*>(selected.first())) {
        utility::alertMessage(tr("L'elemento selezionato non è un'immagine"));
        return;
    }
    DialogContrasto dialog(this);
    dialog.initDialog();
    dialog.exec();
}

void MainWindow::on_actionRitaglia_immagine_triggered()
{
    const QList<QGraphicsItem*> selected = m_scene ? m_scene->selectedItems() : QList<QGraphicsItem*>();
    // Said before asking how to cut: there would be nothing to cut.
    if (selected.size() != 1 || !qgraphicsitem_cast<CTipoPixmapRec*>(selected.first())) {
        utility::alertMessage(tr("Seleziona un'immagine"));
        return;
    }
    bool interno = true;
    bool conserva = false;
    if (!chiediRitaglio(interno, conserva))
        return;
    if (m_scene->creaMascheraPixMap(selected, interno, conserva))
        setModificato(true);
}

void MainWindow::on_actionImmagine_da_selezione_triggered()
{
    // The new picture is no undo step: the mark is what makes closing ask.
    if (ImmaginiElementi::imageFromSelection(this))
        setModificato(true);
}

void MainWindow::on_actionImmagine_selezionata_triggered()
{
    CTipoPixmapRec* picture = immagineSelezionata();
    if (!picture) {
        utility::alertMessage(tr("Seleziona un'immagine"));
        return;
    }
    QStringList filters{QStringLiteral("All files (*.*)")};
    const QList<QByteArray> formats = QImageWriter::supportedImageFormats();
    for (const QByteArray& format : formats) {
        const QString name = QString::fromLatin1(format);
        filters << QString(name + QStringLiteral(" (*.") + name + QLatin1Char(')'));
    }
    QFileDialog dialog(this, tr("Esporta come"), imagesPath, filters.join(QStringLiteral(";;")));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.selectNameFilter(QStringLiteral("jpg (*.jpg)"));
    const QString path = dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    if (path.isEmpty()) {
        MessageHook::show({tr("File vuoto"), QString(), MessageHook::Kind::Notice, tr("File non aperto")});
        return;
    }
    // The name's own suffix says the format, whatever the filter.
    const QByteArray suffix = QFileInfo(path).suffix().toLatin1();
    if (!picture->pixmap().save(path, suffix.isEmpty() ? nullptr : suffix.constData()))
        utility::alertMessage(tr("Impossibile salvare l'immagine %1").arg(QDir::toNativeSeparators(path)));
}

void MainWindow::on_toolButton_ritaglia_clicked()
{
    on_actionElementi_attivi_triggered();
}
