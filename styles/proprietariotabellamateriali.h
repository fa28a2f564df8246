#pragma once

// What the cell widgets of the materials table call back in the dialog that
// holds them: the row's kind chosen, its texture switched on or off.
class ProprietarioTabellaMateriali
{
public:
    virtual ~ProprietarioTabellaMateriali();

    // The parameter page of material kind index for row.
    virtual void aggiustaPannello(int index, int row) = 0;
    // Selects row and shows or hides its texture controls.
    virtual void aggiornaPannelloTexture(bool on, int row) = 0;
};
