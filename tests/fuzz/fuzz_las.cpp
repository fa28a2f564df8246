// Entry point of the LAS point files of a cloud import; the first byte
// picks the options.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Las, data, size);
}
