// Entry point of the clipboard-record reader.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Appunti, data, size);
}
