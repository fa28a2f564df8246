#pragma once

#include <QObject>

#include "dwgdxf/avanzamentoimport.h"

class DialogReadWriteDxfDwg;

// The drawing walk's progress in the read/write box.
class AvanzamentoDialogo : public AvanzamentoImport
{
public:
    explicit AvanzamentoDialogo(DialogReadWriteDxfDwg* box);

    void setValore(int percento) override;
    void setTesto(const QString& testo) override;
    // Closing the box (its cancel) stops the walk.
    bool annullato() const override { return m_annullato; }
    // The box repaints and hears its keys and close; the main window,
    // blocked by it and with its repainting off, takes nothing.
    void tieniVivo() override;

private:
    DialogReadWriteDxfDwg* m_box;
    bool m_annullato = false;
    // Hears the box while this lives.
    QObject m_ascolto;
};
