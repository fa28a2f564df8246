// Entry point of 3D model files read through the model reader's process as
// the import reads them, into a document without a window; the first byte
// picks the format. fuzz_filemodello3d reads them into the window.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggiSenzaFinestra(FuzzLettore::FileModello3D, data, size);
}
