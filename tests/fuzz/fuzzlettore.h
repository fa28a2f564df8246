#pragma once

#include <cstddef>
#include <cstdint>

// Feeds one byte buffer to one of the program's readers, the way a file or
// a clipboard record reaches it, in a window of its own. An accepted input
// is then painted at three zooms, printed and written again (the save
// draws its preview); what was written must open in a fresh window and be
// written there as the same bytes, the preview aside. A refused one must
// leave the window exactly as it was, or the run aborts.
class FuzzLettore
{
public:
    // Xyz: the first byte chooses the separator and the unit of a point
    // list, the rest is the list. Colori: a ".colr" favourite-colour file,
    // imported in the colour dialog and applied with OK.
    // Vecchio: an old Mac-version document. Nuvola: a ".cldc" side file of
    // one point-cloud part. Fills: a ".fills" exchange file, imported as the
    // fills editor imports it; each fill it adds is painted as a swatch.
    // Pat: a ".pat" hatch-pattern file, its first pattern added to the
    // library and painted.
    // Tile: a ".tile" file read as the fills editor reads it, its tile
    // rendered in the editor and written again.
    // Mats: a ".mats" material file, imported in the materials dialog and
    // applied with OK; each material it adds is painted as a texture
    // preview and a combo swatch.
    // Stratigrafie: a "stratigrafie.vltcfg" library read in place of the
    // window's; each build-up is drawn in the preview and on a wall.
    // Generatori: the settings file of a generator dialog, the first byte
    // choosing which (extrusion, roof tiles, spiral stair, timber floor,
    // SuperPipe, Super2Dto3D, SuperRot, SuperRailing); a record taken is
    // built on the floor and painted.
    // RispostaAI: the body of an answer of the image service, read as the
    // picture edit reads it; a picture it gives is placed on the floor.
    // PdfPagina: a PDF file, its first page rendered at 72 dpi as the PDF
    // import renders it and placed on the floor as a picture.
    // Modello3D: a scene stream as the model reader writes it, rebuilt and
    // walked into the active floor as the 3D model import walks it.
    // FileModello3D: a model file, its format (OBJ, PLY, STL, glTF, DAE)
    // chosen by the first byte, read by the model reader's process as the
    // import runs it; a reader that fails, dies or loops refuses the input.
    // FormeIfc: the shells IFC++'s helper writes, replayed through the IFC
    // import's device into the active floor, on the contexts of an IFC4
    // file the export wrote of an empty floor.
    enum Lettore {
        Documento, Piano, Oggetto, Appunti, Xyz, Colori, Vecchio, Nuvola, Fills, Pat, Tile, Mats, Stratigrafie,
        NuvolaTesto, Las, Generatori, RispostaAI, PdfPagina, Modello3D,
        FileModello3D, FormeIfc
    };

    static int leggi(Lettore lettore, const uint8_t* data, size_t size);
    // The same readers with no window to make, in a document without one,
    // so that a short run of the fuzzer tries thousands of inputs, not
    // tens: Las and NuvolaTesto read here as above, FileModello3D through
    // the model reader's process as the import starts it. What is accepted
    // is painted, saved as a document and read back.
    static int leggiSenzaFinestra(Lettore lettore, const uint8_t* data, size_t size);
    // Whether the last input was read and written again.
    static bool ultimoAccettato();
    // For targets that read through a helper of their own.
    static void setUltimoAccettato(bool accepted);
    // Starts, once, the process every target reads in: the offscreen
    // application in a home of its own, a fatal message aborting the run,
    // message boxes closed as they open.
    static void prepara();
    // The options of a cloud's point file, from the first byte of its input.
    static unsigned char opzioniNuvola(bool centra, bool colori8bit, int unita, int distanza);
};
