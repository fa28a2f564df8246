#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>

class OSPRayViewerMain;
class QWidget;

// What the render window asks of the program's window: the dialogs and the
// file chooser, which only the window may open, and the picture's size in
// the drawing. Without it nothing is asked and every question is cancelled.
class ServiziRender
{
public:
    virtual ~ServiziRender();

    // The image-size dialog, the 3D camera first brought in line with the
    // plan camera; false when cancelled.
    virtual bool chiediDimensioniRender(QSize& pixel, bool& fondoTrasparente) = 0;
    // The print size the dialog left, in centimetres on paper.
    virtual QSizeF dimensioniStampaRender() const = 0;
    // A file to save the picture to; empty when cancelled. filtro holds the
    // selected filter on the way in and the chosen one on the way out.
    virtual QString chiediFileRender(const QString& filtri, QString& filtro) = 0;
    // The render preferences over the window; true when accepted.
    virtual bool apriPreferenzeRender(OSPRayViewerMain* viewer) = 0;
    // The materials table; the material replacement, true when accepted.
    virtual void apriMaterialiRender() = 0;
    virtual bool apriCambiaMaterialiRender() = 0;
    // The lights panel, made once with the window as its parent.
    virtual QWidget* creaPannelloLuci(OSPRayViewerMain* viewer) = 0;
};
