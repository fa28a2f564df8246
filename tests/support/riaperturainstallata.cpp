// Linked into every test program: the check that each document saves and
// reopens is in place before any test runs.
#include "riaperturaverificata.h"

namespace {
const bool g_installata = (RiaperturaVerificata::installa(), true);
}
