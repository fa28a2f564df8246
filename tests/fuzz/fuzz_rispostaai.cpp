// Entry point of the image service's answer: the body as the picture edit
// reads it; a picture it gives is placed, painted and saved.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::RispostaAI, data, size);
}
