/*
 * Swaps the pixels of one picture between two kept pixmaps. Undo and redo differ only in the
 * pixmap they give to applica, which also marks the 3D view for update and refills the picture
 * page.
 */
#include "scene/changepixmapimmaginecommand.h"

#include "document/documento.h"
#include "elements/ctipopixmaprec.h"

// The old pixels are taken here, so the command must be built before the picture changes. A null
// picture leaves an empty pixmap.
ChangePixmapImmagineCommand::ChangePixmapImmagineCommand(CTipoPixmapRec* picture, const QPixmap& pixmap,
                                                         Documento* mwin, const QString& text,
                                                         QUndoCommand* parent)
    : QUndoCommand(text, parent)
    , m_immagine(picture)
    , m_prima(picture ? picture->pixmap() : QPixmap())
    , m_dopo(pixmap)
    , win(mwin)
{
}

void ChangePixmapImmagineCommand::applica(const QPixmap& pixmap)
{
    // If the guarded item is null or not a picture, the step does nothing, not even the refill.
    auto* picture = qgraphicsitem_cast<CTipoPixmapRec*>(m_immagine.get());
    if (!picture)
        return;
    picture->setPixmap(pixmap);
    picture->update();
    if (win) {
        win->daAggiornare3D = true;
        Documento::riempiPannello(win, kImmaginePanel);
    }
}

void ChangePixmapImmagineCommand::undo()
{
    applica(m_prima);
}

void ChangePixmapImmagineCommand::redo()
{
    applica(m_dopo);
}
