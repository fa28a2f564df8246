// Entry point of 3D model files read through the model reader's process as
// the import reads them; the first byte picks the format.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::FileModello3D, data, size);
}
