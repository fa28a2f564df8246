// Entry point of the shells that IFC++'s helper writes on its standard
// output; the IFC import replays them into meshes of the floor.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::FormeIfc, data, size);
}
