// Whether the last input was accepted: kept apart from the readers, so that
// a target that reads without the program's window links it alone.
#include "fuzzlettore.h"

namespace {

bool g_accettato = false;

} // namespace

bool FuzzLettore::ultimoAccettato()
{
    return g_accettato;
}

void FuzzLettore::setUltimoAccettato(bool accepted)
{
    g_accettato = accepted;
}
