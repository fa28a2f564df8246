// Entry point of the scene stream that the 3D model reader writes on its
// standard output; the program rebuilds and walks it.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::Modello3D, data, size);
}
