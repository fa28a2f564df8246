#include "Dialog/scalelist.h"

#include <iterator>

namespace {

// In the order of the lists' items.
const double kScale[] = {
    10, 20,  25,  50,  100, 200, 500, 1000, 2000, 5000, 10000, 12,   24,    48,    64,
    96, 128, 192, 120, 240, 360, 480, 600,  1200, 2400, 4800,  9600, 31680, 63360,
};

} // namespace

int ScaleList::count()
{
    return int(std::size(kScale));
}

double ScaleList::denominatore(int index)
{
    return index >= 0 && index < count() ? kScale[index] : 100;
}
