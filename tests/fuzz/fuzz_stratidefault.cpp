// Entry point of the strata settings file ("strati.vltcfg").
#include "fuzzstrati.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzStrati::leggi(FuzzStrati::Impostazioni, data, size);
}
