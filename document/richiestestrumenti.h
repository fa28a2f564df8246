#pragma once

#include <functional>

class Documento;
class QGraphicsItem;

// What the editing tools below the window ask of it while they run: the
// window installs the answers when it is made; with none installed the
// tools go on quietly, so tests and readers run without a window.
class RichiesteStrumenti
{
public:
    // Whether a compaction stops after Escape was pressed in doc's scene;
    // the answer also lowers the document's Escape flag.
    using Interruzione = std::function<bool(Documento*)>;
    // The diagonals dialog of doc on a base segment just drawn.
    using Diagonali = std::function<void(Documento*, QGraphicsItem*)>;

    RichiesteStrumenti() = delete;

    static void setInterruzione(Interruzione ask);
    static void setDiagonali(Diagonali open);

    // With nobody to ask: the flag lowered, and go on.
    static bool chiediInterruzioneCompattazione(Documento* doc);
    static void apriIntersezioneDiagonali(Documento* doc, QGraphicsItem* base);
};
