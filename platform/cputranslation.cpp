#include "cputranslation.h"

bool CpuTranslation::isTranslated()
{
    // Linux builds are native: there is no Rosetta to run them translated.
    return false;
}
