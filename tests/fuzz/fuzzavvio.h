#pragma once

#include <cstddef>
#include <cstdint>

#include <QString>

// Feeds one byte buffer to the program's start as one of its settings or
// library files: written where the program looks for it first, then a
// window is started on it. The window tells at most one message (a file
// refused whole, named), holds usable tables, paints, and saves a document
// that opens in a fresh window and saves there as the same bytes.
class FuzzAvvio
{
public:
    enum File {
        Predefiniti,  // "default2.vltcfg", the defaults block
        Camera,       // "camera.vltcfg"
        Unita,        // "unit2.vltcfg", the units of measure
        Riempimenti,  // "fills2.vltcfg"
        Materiali,    // "materials3.vltcfg"
        Strati,       // "strati.vltcfg"
        Stratigrafie, // "stratigrafie.vltcfg"
        Spessori,     // "thikness3.vltcfg", the pen thicknesses
        Colori,       // "colors3.vltcfg", the favourite colours
        Sole,         // "sunlight3.vltcfg"
        Vettoriale,   // "vectorial2.vltcfg", the vector view's options
    };

    static int leggi(File file, const uint8_t* data, size_t size);
    // Where the program looks first for file.
    static QString percorso(File file);
};
