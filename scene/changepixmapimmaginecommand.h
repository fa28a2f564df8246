#pragma once

#include <QPixmap>
#include <QUndoCommand>

#include "document/puntatoredocumento.h"
#include "scene/guardeditem.h"

class CTipoPixmapRec;
class Documento;

// New pixels for one picture, the old ones kept for undo: a wrong
// tolerance of "Crea trasparenza" must not lose the picture.
class ChangePixmapImmagineCommand : public QUndoCommand
{
public:
    ChangePixmapImmagineCommand(CTipoPixmapRec* picture, const QPixmap& pixmap, Documento* mwin,
                                const QString& text, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void applica(const QPixmap& pixmap);

    GuardedItem m_immagine;
    QPixmap m_prima;
    QPixmap m_dopo;
    PuntatoreDocumento win;
};
