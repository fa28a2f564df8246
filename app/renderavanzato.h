#pragma once

#include "geometry3d/serviziorender.h"

class MainWindow;

// The window's side of the photoreal render window: the dialogs it opens,
// over the main window as their parent, and the picture's print size.
class RenderAvanzato : public ServiziRender
{
public:
    explicit RenderAvanzato(MainWindow* window)
        : m_window(window)
    {
    }

    bool chiediDimensioniRender(QSize& pixel, bool& fondoTrasparente) override;
    QSizeF dimensioniStampaRender() const override;
    QString chiediFileRender(const QString& filtri, QString& filtro) override;
    bool apriPreferenzeRender(OSPRayViewerMain* viewer) override;
    void apriMaterialiRender() override;
    bool apriCambiaMaterialiRender() override;
    QWidget* creaPannelloLuci(OSPRayViewerMain* viewer) override;

private:
    MainWindow* m_window;
};
