#pragma once

class CTipoAperturaRec;

// Builds the parametric frame of a door or window in its wall: swept tubes
// for the outer frame, boxes for the members between leaves and rows,
// grouped into one object under the opening's frame item, which it then
// names. ruota: the frame item is new and is first turned to follow the
// wall. Nothing happens without a wall or a frame item; sizes that leave no
// glass, no leaves or rows, or an arched head without rise are refused
// with a message and build nothing. Records no undo step: the callers do.
void creaInfisso(CTipoAperturaRec* opening, bool ruota);
