// Entry point of the strata exchange files (".stra").
#include "fuzzstrati.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzStrati::leggi(FuzzStrati::Stra, data, size);
}
