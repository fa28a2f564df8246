#pragma once

class CTipoMurRec;
class CTipoSegRec;
class Documento;

// Join and cut: both elements are brought to the crossing of their lines.
// One that stops short is extended to it; one the crossing lies on is cut
// there and split in two, or, with cancellaSpezzoni, cut down to its longer
// piece. One undo step "Congiungi e taglia"; parallel lines are refused with
// a message, changing nothing. The pieces made are selected.
bool SubCongiungiTaglia(CTipoSegRec* seg[2], bool cancellaSpezzoni, Documento* win);
// The same for two walls, rebuilt as new walls that keep their direction,
// fused with the floor's walls; their openings go back into whichever wall
// lies under them, and one that fits none is reported in the status bar.
bool SubCongiungiTaglia(CTipoMurRec* mur[2], bool cancellaSpezzoni, Documento* win);
