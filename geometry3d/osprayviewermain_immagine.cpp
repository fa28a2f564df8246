// The render window's picture at the end of a rendering: placed on the
// current floor as one undo step, or saved to a file.
#include "geometry3d/osprayviewermain.h"

#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QImageWriter>
#include <QPainter>
#include <QStatusBar>
#include <QUndoStack>

#include <cmath>

#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipopixmaprec.h"
#include "geometry3d/immaginesulpiano.h"
#include "geometry3d/serviziorender.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_osprayviewermain.h"

void OSPRayViewerMain::renderPer(bool copia)
{
    // A worker still alive, even a stopped one, blocks a new start, so two renderings never
    // overlap from here.
    if (m_thread || !m_servizi)
        return;
    QSize pixel;
    bool trasparente = false;
    // A false answer returns before any member is written, so the settings and the pending
    // requests stay as they were.
    if (!m_servizi->chiediDimensioniRender(pixel, trasparente))
        return;
    m_fondoTrasparente = trasparente;
    // The size goes into the document's settings; it is not kept for this run alone.
    m_pref->dimImg = pixel;
    (copia ? m_richiestaCopia : m_richiestaSalva) = true;
    // The request is recorded before the start, so it stands whenever the end comes;
    // copyImageFinish or salvaFinish clears it and enables the two commands again.
    startRender();
    m_inCorso = true;
    mostraArresto();
    statusBar()->showMessage(tr("Sto generando il rendering..."));
    abilitaCopiaSalva(false);
}

void OSPRayViewerMain::copyImage()
{
    renderPer(true);
}

// Connected through its name by setupUi: renaming the action or the slot alone breaks the link
// without a compile error.
void OSPRayViewerMain::on_actionCopia_triggered()
{
    copyImage();
}

void OSPRayViewerMain::on_toolButton_copy_clicked()
{
    copyImage();
}

void OSPRayViewerMain::on_actionSalva_triggered()
{
    renderPer(false);
}

void OSPRayViewerMain::on_toolButton_save_clicked()
{
    on_actionSalva_triggered();
}

QImage OSPRayViewerMain::immagineFinale() const
{
    if (!m_immagine || m_immagine->pixmap().isNull())
        return QImage();
    const QImage p = m_immagine->pixmap().toImage();
    if (m_fondoTrasparente)
        return p;
    // RGB32 keeps no alpha, so translucent pixels are blended with the scene's background colour:
    // white at half opacity over black ends as a mid grey.
    QImage opaca(p.size(), QImage::Format_RGB32);
    opaca.fill(m_scena->backgroundBrush().color());
    QPainter painter(&opaca);
    painter.drawImage(0, 0, p);
    return opaca;
}

bool OSPRayViewerMain::copyImageFinish()
{
    // Cleared ahead of the checks, so an early return leaves no copy pending and the commands
    // usable.
    m_richiestaCopia = false;
    abilitaCopiaSalva(true);
    const QImage image = immagineFinale();
    CTipoLucRec* floor = m_doc->currentLayer();
    const cameraItem* cam = m_doc->mycamera;
    if (image.isNull() || !floor || !cam || !m_doc->scene() || !m_doc->getUndoStack())
        return false;
    // The print size times the scale is the size asked for on the floor: the fallback 20 x 30 at a
    // scalaStampa of 50 gives 1000 x 1500.
    const QSizeF stampa = m_servizi ? m_servizi->dimensioniStampaRender() : QSizeF(20, 30);
    QPointF corner;
    CTipoPixmapRec* picture = immagineSulPiano(image, floor, m_doc, stampa * m_doc->scalaStampa(), *cam, &corner);
    // Placed before the push, because QUndoStack::push runs the command's redo at once and takes
    // ownership of the command.
    picture->setPosNoSignal(corner);
    // One step to take back, and a document that asks to be saved.
    m_doc->getUndoStack()->push(new AddCommand(picture, m_doc->scene(), floor, true));
    m_doc->finestra()->setModificato(true);
    return true;
}

bool OSPRayViewerMain::salvaFinish()
{
    m_richiestaSalva = false;
    // Taken before the file is asked for, so a picture shown meanwhile does not alter what is
    // saved.
    const QImage image = immagineFinale();
    if (image.isNull()) {
        abilitaCopiaSalva(true);
        utility::alertMessage(tr("Immagine non esportata!"));
        return false;
    }
    QStringList filtri;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        const QString f = QString::fromLatin1(format);
        // Each entry starts with the bare format name, as in "png (*.png)", which the suffix step
        // below relies on.
        filtri << f + QStringLiteral(" (*.") + f + QLatin1Char(')');
    }
    abilitaCopiaSalva(true);
    QString filtro = QStringLiteral("jpg (*.jpg)");
    QString nome =
        m_servizi ? m_servizi->chiediFileRender(filtri.join(QStringLiteral(";;")), filtro) : QString();
    if (nome.isEmpty()) {
        utility::alertMessage(tr("Immagine non esportata!"));
        return false;
    }
    // A bare name takes the suffix of the filter chosen.
    if (QFileInfo(nome).suffix().isEmpty()) {
        // Cutting "jpg (*.jpg)" at its first space leaves "jpg", so "vista" becomes "vista.jpg".
        const QString suffisso = filtro.section(QLatin1Char(' '), 0, 0);
        if (!suffisso.isEmpty())
            nome += QLatin1Char('.') + suffisso;
    }
    // The name's suffix decides the format: "vista.png" is written as png even under the jpg
    // filter.
    if (!image.save(nome, QFileInfo(nome).suffix().toLatin1().constData())) {
        utility::alertMessage(tr("Immagine non esportata!"));
        return false;
    }
    return true;
}
