#pragma once

#include <QByteArray>

class MainWindow;

// The generator settings files for the fuzz target: the first byte picks
// the generator, the rest is its file. A record the generator takes is
// built on the window's current floor as its dialog would build it.
class FuzzGeneratori
{
public:
    enum Generatore { Estrusione, RoofTiles, SpiralStair, FloorAndRoof, SuperPipe, Super2Dto3D, SuperRot,
                      SuperRailing };
    // Coverings past this many elements are read and counted, not built:
    // the fuzzer's inputs must stay quick.
    static constexpr double kMassimoCostruiti = 4000;

    // Whether the record was taken (and built); a refused one leaves the
    // window as it was.
    static bool costruisci(MainWindow* w, const QByteArray& bytes);
};
