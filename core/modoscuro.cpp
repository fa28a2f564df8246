#include "core/modoscuro.h"

bool DARK_MODE_ENABLED = false;
