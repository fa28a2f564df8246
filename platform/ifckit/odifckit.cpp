#include "odifckit.h"

namespace {
bool g_avviato = false;
}

void odrxInitialize(ExSystemServices*) {}
void odDbRootInitialize() {}
void odgsInitialize() {}

void odIfcInitialize(bool, bool, int)
{
    g_avviato = true;
}

void odIfcUninitialize()
{
    g_avviato = false;
}

void odgsUninitialize() {}
void odDbRootUninitialize() {}
void odrxUninitialize() {}

bool odIfcIsInitialized()
{
    return g_avviato;
}
