/*
 * Imports survey points from a text file as point items on the current floor. The menu action
 * collects column format, unit and path from two dialogs, and importaFileXYZ then reads the file
 * line by line, making the whole import one undo step. The returned counts also decide which
 * message is shown.
 */
#include "mainwindow.h"

#include <memory>

#include <QFile>
#include <QFileDialog>
#include <QTextStream>
#include <QUndoStack>

#include "Dialog/dialogimportazionexyz.h"
#include "core/utility.h"
#include "elements/ctipolucrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/addcommand.h"
#include "scene/scene.h"

void MainWindow::on_actionXYZ_triggered()
{
    int indexUM = LetturaXYZ::kCentimetri;
    {
        // The dialog keeps the columns and the separator in mformatoxyz.
        DialogImportazioneXYZ format(this);
        if (format.exec() != QDialog::Accepted)
            return;
        indexUM = format.getIndexUM();
    }
    std::unique_ptr<QFileDialog> dialog(
        dialogoApertura(this, tr("Apri XYZ File"), m_documentFileName, tr("(*.xyz *.txt)")));
    if (dialog->exec() != QDialog::Accepted)
        return;
    const QString path = dialog->selectedFiles().value(0);
    // The file dialog is destroyed before the import starts, not at the end of the method.
    dialog.reset();
    if (path.isEmpty())
        return;
    importaFileXYZ(path, mformatoxyz, indexUM);
}

// If there is no floor or the file does not open, aperto stays false and no message is shown.
LetturaXYZ::Conteggio MainWindow::importaFileXYZ(const QString& path, const tFormatoXYZ& formato, int indexUM)
{
    LetturaXYZ::Conteggio conto;
    CTipoLucRec* floor = currentLayer();
    QFile file(path);
    if (!floor || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return conto;
    conto.aperto = true;
    const double fattore = LetturaXYZ::fattoreUnita(indexUM);
    MyPuntoGraphicItem* prototype = defaultPunto();
    QGraphicsScene* graphicsScene = scene();

    QTextStream in(&file);
    QString line;
    LetturaXYZ::PuntoXYZ punto;
    while (in.readLineInto(&line)) {
        // Here continue goes on to the next line of the file, while break only leaves the switch.
        // Blank lines are not counted: one blank, one unreadable and three good lines give punti 3
        // and rifiutate 1.
        switch (LetturaXYZ::leggiRiga(line, formato, fattore, punto)) {
        case LetturaXYZ::RigaVuota: continue;
        case LetturaXYZ::Rifiutata: ++conto.rifiutate; continue;
        case LetturaXYZ::Punto: break;
        }
        // The step opens with the first point: a file of nothing readable
        // leaves no empty step behind.
        if (conto.punti == 0)
            undoStack->beginMacro(tr("Importa XYZ"));
        auto* point = new MyPuntoGraphicItem(prototype, floor);
        point->setMyDocument(this);
        // The file's x and y are taken as scene coordinates, but a child's position is relative to
        // its floor.
        point->setPos(floor->mapFromScene(QPointF(punto.x, punto.y)));
        point->setQuotaELemento(punto.z);
        pushUndoCommand(new AddCommand(point, graphicsScene, floor, false));
        ++conto.punti;
    }
    file.close();
    // The same count opened the macro, so it is closed only if it was begun.
    if (conto.punti > 0) {
        undoStack->endMacro();
        setWindowModified(true);
    }

    if (conto.punti == 0) {
        QString text = tr("Nessun punto importato dal file.");
        if (conto.rifiutate > 0)
            text += QLatin1Char('\n') + tr("Righe non leggibili: %1").arg(conto.rifiutate);
        utility::alertMessage(text);
    } else if (conto.rifiutate > 0) {
        utility::alertMessage(tr("Punti importati: %1.").arg(conto.punti) + QLatin1Char('\n')
                              + tr("Righe non leggibili saltate: %1").arg(conto.rifiutate));
    }
    return conto;
}
