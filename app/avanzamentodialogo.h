#pragma once

#include "dwgdxf/avanzamentoimport.h"

class DialogReadWriteDxfDwg;

// The drawing walk's progress in the read/write box.
class AvanzamentoDialogo : public AvanzamentoImport
{
public:
    explicit AvanzamentoDialogo(DialogReadWriteDxfDwg* box);

    void setValore(int percento) override;
    void setTesto(const QString& testo) override;

private:
    DialogReadWriteDxfDwg* m_box;
};
