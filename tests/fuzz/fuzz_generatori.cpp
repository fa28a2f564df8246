// Entry point of the generator dialogs' settings files.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Generatori, data, size);
}
