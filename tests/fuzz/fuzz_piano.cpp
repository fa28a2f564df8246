// Entry point of the floor-file reader.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Piano, data, size);
}
