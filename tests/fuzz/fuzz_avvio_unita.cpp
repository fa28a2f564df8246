// Entry point of the start on a units file of the user.
#include "fuzzavvio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzAvvio::leggi(FuzzAvvio::Unita, data, size);
}
