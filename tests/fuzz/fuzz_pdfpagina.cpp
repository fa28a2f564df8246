// Entry point of the PDF page import: page 1 of the file at 72 dpi, placed
// as a picture, painted and saved.
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLettore::leggi(FuzzLettore::PdfPagina, data, size);
}
