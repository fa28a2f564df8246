#include "avanzamentoimport.h"

AvanzamentoImport::~AvanzamentoImport() = default;

void AvanzamentoImport::setValore(int percento)
{
    Q_UNUSED(percento)
}

void AvanzamentoImport::setTesto(const QString& testo)
{
    Q_UNUSED(testo)
}

bool AvanzamentoImport::annullato() const
{
    return false;
}

void AvanzamentoImport::tieniVivo() {}
