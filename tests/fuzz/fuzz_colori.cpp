// Entry point of the favourite-colour files (".colr", "colors3.vltcfg").
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Colori, data, size);
}
