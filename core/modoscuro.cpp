#include "core/modoscuro.h"

namespace {
bool& stato()
{
    static bool scuro = false;
    return scuro;
}
} // namespace

bool ModoScuro::attivo()
{
    return stato();
}

void ModoScuro::imposta(bool scuro)
{
    stato() = scuro;
}
