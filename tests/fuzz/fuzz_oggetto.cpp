// Entry point of the library-object reader.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Oggetto, data, size);
}
