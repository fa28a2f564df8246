#pragma once

// The scales offered by the scale lists of the dialogs: metric, then
// imperial (so many inches on paper for so many feet or miles).
class ScaleList
{
public:
    ScaleList() = delete;

    static int count();
    // The denominator of the list's entry index; 100 for an index outside
    // the list.
    static double denominatore(int index);
};
