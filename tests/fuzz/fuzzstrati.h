#pragma once

#include <cstddef>
#include <cstdint>

// Feeds one byte buffer to a reader of strata lists in a window of its
// own: as a ".stra" file imported in the strata editor, or as the strata
// settings file read by Restore Defaults. An accepted list is shown in the
// editor, painted, applied and written again, and must read back the same;
// a refused one must leave the library and the editor's rows as they were.
class FuzzStrati
{
public:
    enum Lettore { Stra, Impostazioni };

    static int leggi(Lettore lettore, const uint8_t* data, size_t size);
};
