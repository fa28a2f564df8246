#pragma once

#include "odcmcolor.h"
#include "platform/odbase/odgepoint3d.h"
#include "odstring.h"

// A run of a multi-line text in one format, as explodeFragments hands it:
// its baseline's start, in drawing units.
struct OdDbMTextFragment
{
    OdGePoint3d location;
    OdString text;
    double capsHeight = 0;
    OdCmEntityColor color;
    OdString font;
    bool bold = false, italic = false, underlined = false;
    bool stackTop = false, stackBottom = false;
};
using OdDbMTextEnum = int (*)(OdDbMTextFragment* fragment, void* param);
