// Entry point of the stratigraphy library file ("stratigrafie.vltcfg").
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Stratigrafie, data, size);
}
