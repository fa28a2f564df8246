#pragma once

#include <vector>

// The kinds whose shape bounds an area of the plan a tool takes as a region
// (a hole, a cloud's cleaning) are polygons, circles and rectangles; these
// are all the others, named once for the registries of those tools.
class AreeChiuse
{
public:
    static const std::vector<int>& altriTipi();
};
