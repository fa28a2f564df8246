// Entry point of the ".cldc" side file of a point-cloud part.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Nuvola, data, size);
}
