// Entry point of the LAS and LAZ point files of a cloud import, read in
// this process into a document without a window; the first byte picks the
// options. The window's own target is fuzz_las.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggiSenzaFinestra(FuzzLettore::Las, data, size);
}
