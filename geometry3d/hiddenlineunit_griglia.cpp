// The candidates of the removal: five orders of the faces by the sides of
// their boxes and three grids over the view plane, of which each face uses
// whichever gives it the fewest faces to compare with; and the small integer
// lists of the removal.
#include "geometry3d/hiddenlineunit.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "core/tracce.h"

namespace {

// Negative means that first comes earlier in the chosen direction: descending, 5 against 3 gives
// -1.
int threeWay(double first, double second, bool ascending)
{
    if (first == second)
        return 0;
    return (first < second) == ascending ? -1 : 1;
}

// How many faces the grid would make this face be compared with, itself included. A face spread
// over several cells returns the full face count, which cannot beat another choice in pickScheme;
// so a chosen grid implies a single cell. A face in no cell gives 0.
int valueSchema(const polAttributeSchema2Struct* entries, qint32** grid, int face, qint32 faceCount)
{
    if (!entries || !grid)
        return 0;
    const polAttributeSchema2Struct& e = entries[face];
    if (e.count > 1)
        return faceCount;
    if (e.count == 1 && grid[e.first])
        return grid[e.first][0];
    return 0;
}

// Leading faces with v < key (ascending) or v > key (descending).
template <typename Value>
int leadingRun(const qint32* order, const gpc_polygon* faces, double key, int last, bool ascending, Value value)
{
    // The order must already be sorted by the same side and direction as the search, and last is
    // the index of the last face, so -1 stands for an empty list and gives 0.
    if (last < 0)
        return 0;
    const auto passes = [&](int position) {
        const double v = value(faces[order[position]]);
        return ascending ? v < key : v > key;
    };
    const double first = value(faces[order[0]]);
    const double final = value(faces[order[last]]);
    // The two ends are settled first, so the halving below starts with a face that passes and one
    // that does not. A key at or beyond the far end takes the whole list.
    if (ascending ? key <= first : key >= first)
        return 0;
    if (ascending ? key >= final : key <= final)
        return last + 1;
    int low = 0, high = last;
    // passes(low) holds, passes(high) does not.
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        if (passes(middle))
            low = middle;
        else
            high = middle;
    }
    // The first position that fails equals the number that pass. For sides 1, 3, 5, 9 and key 4:
    // the middle 1 passes, the middle 2 fails, and high = 2.
    return high;
}

qint32** newGrid(HiddenLineUnit& unit, int size)
{
    unit.hiddenLineAllocation();
    // The empty parentheses set the cells to null, which stands for a cell without a list.
    return new qint32*[std::size_t(size) * std::size_t(size)]();
}

polAttributeSchema2Struct* newEntries(HiddenLineUnit& unit, qint32 faceCount)
{
    unit.hiddenLineAllocation();
    return new polAttributeSchema2Struct[std::size_t(std::max(faceCount, 1))]();
}

// The lists come from calloc and the array from new, so each is released its own way. size must be
// the one the grid was made with. The pointer is reset, so a second call does nothing.
void freeGrid(qint32**& grid, int size)
{
    if (grid)
        for (long i = 0; i < long(size) * size; ++i)
            std::free(grid[i]);
    delete[] grid;
    grid = nullptr;
}

} // namespace

int compareZmax(const gpc_polygon& a, const gpc_polygon& b)
{
    // The greater max_z goes first, as in ordZ.
    return threeWay(a.max_z, b.max_z, false);
}

int compareXmin(const gpc_polygon& a, const gpc_polygon& b)
{
    return threeWay(a.min_x, b.min_x, true);
}

int compareYmin(const gpc_polygon& a, const gpc_polygon& b)
{
    return threeWay(a.min_y, b.min_y, true);
}

int compareXmax(const gpc_polygon& a, const gpc_polygon& b)
{
    return threeWay(a.max_x, b.max_x, false);
}

int compareYmax(const gpc_polygon& a, const gpc_polygon& b)
{
    return threeWay(a.max_y, b.max_y, false);
}

// Sorts face indices by one side of their boxes, merging runs of 1, 2, 4 and so on. order must
// already hold valid indices into pListPolygonStart; fewer than two need no work.
void HiddenLineUnit::mergeSortOrder(qint32* order, int count, double gpc_polygon::*side, bool ascending)
{
    if (count < 2)
        return;
    // An order left unsorted would lose candidates, and hidden faces show.
    // The sides beside the indices: the faces' records lie far apart.
    hiddenLineAllocation();
    std::vector<std::pair<double, qint32>> items(static_cast<std::size_t>(count)), buffer(items.size());
    for (int k = 0; k < count; ++k)
        items[std::size_t(k)] = {pListPolygonStart[order[k]].*side, order[k]};
    for (int width = 1; width < count; width *= 2) {
        for (int low = 0; low < count; low += 2 * width) {
            // The last runs can be short: with 5 faces, width 2 and low 4, middle and high both
            // become 5, and the lone face is copied over.
            const int middle = std::min(low + width, count);
            const int high = std::min(low + 2 * width, count);
            int i = low, j = middle, k = low;
            while (i < middle && j < high)
                buffer[std::size_t(k++)] =
                    threeWay(items[std::size_t(j)].first, items[std::size_t(i)].first, ascending) < 0
                        ? items[std::size_t(j++)]
                        : items[std::size_t(i++)];
            while (i < middle)
                buffer[std::size_t(k++)] = items[std::size_t(i++)];
            while (j < high)
                buffer[std::size_t(k++)] = items[std::size_t(j++)];
        }
        // After each pass the merged runs are back in items, ready for the next width and for the
        // final copy.
        items.swap(buffer);
    }
    for (int k = 0; k < count; ++k)
        order[k] = items[std::size_t(k)].second;
}

// Appends a value to a list laid out as count, room, then the values; a null list is created. The
// list may move, so the caller must take the returned pointer. On failure null comes back while
// the old list stays allocated, so the old pointer must be kept until the result is known.
qint32* HiddenLineUnit::addElem(qint32* list, qint32 value)
{
    if (!list) {
        try {
            hiddenLineAllocation();
        } catch (const std::bad_alloc&) {
            qCDebug(lcTraccia) << "addElem no memory!";
            return nullptr;
        }
        list = static_cast<qint32*>(std::calloc(12, sizeof(qint32)));
        if (!list) {
            qCDebug(lcTraccia) << "addElem no memory!";
            return nullptr;
        }
        list[1] = 10;
    }
    // Room includes the two header numbers, so a list of room 10 is full at 8 values.
    if (list[0] >= list[1] - 2) {
        void* grown = nullptr;
        try {
            hiddenLineAllocation();
            // The size is in bytes and covers ten more numbers: room 10 asks for 82 bytes, and the
            // new room of 20 needs 80.
            grown = std::realloc(list, std::size_t(4 * list[1] + 42));
        } catch (const std::bad_alloc&) {
            grown = nullptr;
        }
        if (!grown) {
            qCDebug(lcTraccia) << "addElem no memory!";
            return nullptr;
        }
        list = static_cast<qint32*>(grown);
        list[1] += 10;
    }
    list[2 + list[0]] = value;
    ++list[0];
    return list;
}

// Files the faces of one grid in two passes: the first counts the faces of each cell, the second
// fills lists made to that size. Both use span, so their counts agree and no list overflows.
void HiddenLineUnit::createScheme(int count, qint32** grid, int size, double minX, double maxX, double minY,
                                  double maxY, gpc_polygon* faces, polAttributeSchema2Struct* entries)
{
    const double x0 = std::floor(minX);
    const double y0 = std::floor(minY);
    // The added 1 makes the cells cover the whole width with some to spare. From 0.5 to 99.2 in 10
    // columns, w is floor(100 / 10) + 1 = 11, and 99.2 falls in column 9, the last.
    const double w = std::floor((std::floor(maxX) + 1 - x0) / size) + 1;
    const double h = std::floor((std::floor(maxY) + 1 - y0) / size) + 1;
    // The cells a face goes into, or false for none.
    const auto span = [&](const gpc_polygon& f, int& c0, int& c1, int& r0, int& r1) {
        // A dropped face keeps the box it had before the projection.
        if (f.degenerate)
            return false;
        const double a0 = std::floor((f.min_x - x0) / w), a1 = std::floor((f.max_x - x0) / w);
        const double b0 = std::floor((f.min_y - y0) / h), b1 = std::floor((f.max_y - y0) / h);
        // Not a number, or a face left out of the box, goes nowhere.
        if (!(a0 <= a1 && b0 <= b1 && a0 >= 0 && b0 >= 0 && a1 < size && b1 < size))
            return false;
        c0 = int(a0);
        c1 = int(a1);
        r0 = int(b0);
        r1 = int(b1);
        return true;
    };
    // Each cell's list made once at the room adding its faces one by one
    // would have grown to: where the front view puts rows behind rows into
    // the same cells, growing by ten at a time copied each long list over
    // and over.
    hiddenLineAllocation();
    std::vector<qint32> filled(std::size_t(size) * std::size_t(size), 0);
    for (int i = 0; i < count; ++i) {
        int c0, c1, r0, r1;
        if (span(faces[i], c0, c1, r0, r1))
            for (int c = c0; c <= c1; ++c)
                for (int r = r0; r <= r1; ++r)
                    ++filled[std::size_t(c + size * r)];
    }
    for (std::size_t cell = 0; cell < filled.size(); ++cell) {
        if (filled[cell] == 0)
            continue;
        // Room grows in steps of ten with two places for the header: 8 faces get 10, 9 to 18 get
        // 20, 19 get 30.
        const qint32 room = filled[cell] <= 8 ? 10 : 10 + 10 * ((filled[cell] - 8 + 9) / 10);
        hiddenLineAllocation();
        auto* list = static_cast<qint32*>(std::calloc(std::size_t(room), sizeof(qint32)));
        if (!list) {
            // A cell dropped here would leave hidden faces showing.
            qCDebug(lcTraccia) << "addElem no memory!";
            throw std::bad_alloc();
        }
        // The count in place 0 is already zero from calloc; only the room has to be set.
        list[1] = room;
        std::free(grid[cell]);
        grid[cell] = list;
    }
    for (int i = 0; i < count; ++i) {
        gpc_polygon& f = faces[i];
        int c0, c1, r0, r1;
        if (!span(f, c0, c1, r0, r1))
            continue;
        for (int c = c0; c <= c1; ++c) {
            for (int r = r0; r <= r1; ++r) {
                const int cell = c + size * r;
                ++f.cells;
                // The first cell is kept along with the number of cells; it is used for look-up
                // only when that number is 1. f.cells, in contrast, adds up over the grids.
                if (entries[i].count++ == 0)
                    entries[i].first = cell;
                qint32* list = grid[cell];
                // The value goes in behind those already there, and the count rises in the same
                // step; faces therefore lie in each cell by increasing index.
                list[2 + list[0]++] = i;
            }
        }
    }
}

// Sorts the five orders, then builds the three grids. It has to run again when the faces or their
// boxes change, since the searches and look-ups rely on both. Without faces the grids stay null.
void HiddenLineUnit::buildScheme()
{
    freeScheme();
    // Nearest first, then by the sides the candidate counts bisect.
    mergeSortOrder(ordZ, nTotPoly, &gpc_polygon::max_z, false);
    mergeSortOrder(ordXLeft, nTotPoly, &gpc_polygon::min_x, true);
    mergeSortOrder(ordYTop, nTotPoly, &gpc_polygon::min_y, true);
    mergeSortOrder(ordXRight, nTotPoly, &gpc_polygon::max_x, false);
    mergeSortOrder(ordYBottom, nTotPoly, &gpc_polygon::max_y, false);
    if (nTotPoly <= 0)
        return;
    polAttributeSchema1 = newEntries(*this, nTotPoly);
    polAttributeSchema2 = newEntries(*this, nTotPoly);
    polAttributeSchema3 = newEntries(*this, nTotPoly);
    // Only faces still in use shape the box. If there are none, the limits keep their starting
    // values, and span turns down each face before they matter.
    double minX = 1e20, maxX = -1e20, minY = 1e20, maxY = -1e20;
    for (qint32 i = 0; i < nTotPoly; ++i) {
        const gpc_polygon& f = pListPolygonStart[i];
        if (f.degenerate)
            continue;
        minX = std::min(minX, f.min_x);
        maxX = std::max(maxX, f.max_x);
        maxY = std::max(maxY, f.max_y);
        minY = std::min(minY, f.min_y);
    }
    // The logarithm lets the grids grow slowly with the number of faces: 1000 faces give l = 8.9
    // and sizes 89, 17 and 8. One face gives 20, 4 and 2, so no size is zero.
    const double l = std::log(double(nTotPoly)) + 2;
    sizeSchema1 = int(10 * l);
    sizeSchema2 = int(2 * l);
    sizeSchema3 = int(l);
    pSchema1 = newGrid(*this, sizeSchema1);
    pSchema2 = newGrid(*this, sizeSchema2);
    pSchema3 = newGrid(*this, sizeSchema3);
    createScheme(nTotPoly, pSchema1, sizeSchema1, minX, maxX, minY, maxY, pListPolygonStart,
                 polAttributeSchema1);
    createScheme(nTotPoly, pSchema2, sizeSchema2, minX, maxX, minY, maxY, pListPolygonStart,
                 polAttributeSchema2);
    createScheme(nTotPoly, pSchema3, sizeSchema3, minX, maxX, minY, maxY, pListPolygonStart,
                 polAttributeSchema3);
}

// Can be called at any time, also twice: null grids and entries are passed over. The sizes are
// cleared last because freeGrid needs them to reach the cells.
void HiddenLineUnit::freeScheme()
{
    freeGrid(pSchema1, sizeSchema1);
    freeGrid(pSchema2, sizeSchema2);
    freeGrid(pSchema3, sizeSchema3);
    for (polAttributeSchema2Struct** entries :
         {&polAttributeSchema1, &polAttributeSchema2, &polAttributeSchema3}) {
        delete[] * entries;
        *entries = nullptr;
    }
    sizeSchema1 = sizeSchema2 = sizeSchema3 = 0;
}

int HiddenLineUnit::getValueSchema1(int face) const
{
    // The finest of the three grids: short lists, but a face is more likely to spread over several
    // cells.
    return valueSchema(polAttributeSchema1, pSchema1, face, nTotPoly);
}

int HiddenLineUnit::getValueSchema2(int face) const
{
    return valueSchema(polAttributeSchema2, pSchema2, face, nTotPoly);
}

int HiddenLineUnit::getValueSchema3(int face) const
{
    // The coarsest grid: longer lists, but larger faces still fit in one cell.
    return valueSchema(polAttributeSchema3, pSchema3, face, nTotPoly);
}

int getIndexXMin(const qint32* order, const gpc_polygon* faces, double key, int last)
{
    // Given a face's max_x as key, counts the faces that start left of its right side; the others
    // cannot overlap it.
    return leadingRun(order, faces, key, last, true, [](const gpc_polygon& f) { return f.min_x; });
}

int getIndexYMin(const qint32* order, const gpc_polygon* faces, double key, int last)
{
    return leadingRun(order, faces, key, last, true, [](const gpc_polygon& f) { return f.min_y; });
}

int getIndexXMax(const qint32* order, const gpc_polygon* faces, double key, int last)
{
    // Given a face's min_x as key, counts the faces that end right of its left side.
    return leadingRun(order, faces, key, last, false, [](const gpc_polygon& f) { return f.max_x; });
}

int getIndexYMax(const qint32* order, const gpc_polygon* faces, double key, int last)
{
    return leadingRun(order, faces, key, last, false, [](const gpc_polygon& f) { return f.max_y; });
}

int getIndexZMax(const qint32* order, const gpc_polygon* faces, double key, int last)
{
    // Given a face's min_z as key, counts the faces that reach in front of its back, nearest
    // first.
    return leadingRun(order, faces, key, last, false, [](const gpc_polygon& f) { return f.max_z; });
}

// Chooses the shortest of eight candidate lists for a face, stores its code in pickSchema and
// returns its length. 0 means there is nothing to compare with; pickSchema then keeps the code of
// an earlier face and must not be used.
int HiddenLineUnit::pickScheme(int face)
{
    const gpc_polygon& f = pListPolygonStart[face];
    const int last = nTotPoly - 1;
    const int g1 = getValueSchema1(face);
    // The face itself is in its cell's list, so one entry means it is alone there.
    if (g1 < 2)
        return 0;
    const int g2 = getValueSchema2(face);
    if (g2 < 2)
        return 0;
    const int g3 = getValueSchema3(face);
    if (g3 < 2)
        return 0;
    const int nXL = getIndexXMin(ordXLeft, pListPolygonStart, f.max_x, last);
    if (nXL < 2)
        return 0;
    const int nYT = getIndexYMin(ordYTop, pListPolygonStart, f.max_y, last);
    if (nYT < 2)
        return 0;
    const int nXR = getIndexXMax(ordXRight, pListPolygonStart, f.min_x, last);
    if (nXR < 2)
        return 0;
    const int nYB = getIndexYMax(ordYBottom, pListPolygonStart, f.min_y, last);
    if (nYB < 2)
        return 0;
    const int nZ = getIndexZMax(ordZ, pListPolygonStart, f.min_z, last);
    // A face flat in depth does not reach in front of its own back, so it
    // is not in its own run: one face counted may hide it.
    if (nZ < (f.max_z > f.min_z ? 2 : 1))
        return 0;
    // counts and codes go together by position, and g2 stands before g1. Only a smaller count
    // replaces the choice, so ties go to the earlier entry: with g1 and g3 both at 9 and the rest
    // higher, g1 wins and the code is 5.
    const int counts[8] = {nZ, nXL, nYT, nXR, nYB, g2, g1, g3};
    const int codes[8] = {0, 1, 2, 3, 4, 6, 5, 7};
    int chosen = 0;
    for (int k = 1; k < 8; ++k)
        if (counts[k] < counts[chosen])
            chosen = k;
    pickSchema = codes[chosen];
    return counts[chosen];
}

// Gives candidate j of the list last chosen by pickScheme, which must have been called for this
// same face; j runs from 0 to the returned count less one. The face itself can be among the
// candidates. Null means an unknown code.
gpc_polygon* HiddenLineUnit::getPolFromScheme(int j, int face)
{
    const qint32* orders[5] = {ordZ, ordXLeft, ordYTop, ordXRight, ordYBottom};
    if (pickSchema >= 0 && pickSchema <= 4)
        return &pListPolygonStart[orders[pickSchema][j]];
    qint32** grids[3] = {pSchema1, pSchema2, pSchema3};
    const polAttributeSchema2Struct* entries[3] = {polAttributeSchema1, polAttributeSchema2,
                                                   polAttributeSchema3};
    if (pickSchema >= 5 && pickSchema <= 7) {
        const int g = pickSchema - 5;
        // Reading the first cell is enough, because a grid is chosen only for a face that lies in
        // one cell.
        const qint32* cell = grids[g][entries[g][face].first];
        return &pListPolygonStart[cell[2 + j]];
    }
    return nullptr;
}

// The same candidates as getPolFromScheme, as an array of indices for tight loops. The pointer
// leads into the orders or past a cell's two header numbers, so it must not be freed and ends with
// the next buildScheme or freeScheme. Only as many entries as pickScheme returned are candidates.
const qint32* HiddenLineUnit::candidateIndices(int face) const
{
    const qint32* orders[5] = {ordZ, ordXLeft, ordYTop, ordXRight, ordYBottom};
    if (pickSchema >= 0 && pickSchema <= 4)
        return orders[pickSchema];
    qint32** grids[3] = {pSchema1, pSchema2, pSchema3};
    const polAttributeSchema2Struct* entries[3] = {polAttributeSchema1, polAttributeSchema2,
                                                   polAttributeSchema3};
    if (pickSchema >= 5 && pickSchema <= 7) {
        const int g = pickSchema - 5;
        return grids[g][entries[g][face].first] + 2;
    }
    return nullptr;
}

void InitLista(StructLista** list)
{
    *list = nullptr;
}

// Adds at the head, so the list reads backwards: after 1, 2, 3 it gives 3, 2, 1. If memory runs
// out it throws before the list is touched.
StructLista* HiddenLineUnit::InserisciTestaLista(StructLista** list, qint32 value)
{
    hiddenLineAllocation();
    auto* node = new StructLista;
    node->value = value;
    node->next = *list;
    *list = node;
    return node;
}

// Returns the value at the cursor and moves the cursor to the next link; the list itself does not
// change. The end gives -1, so only values from 0 up can be stored, as face and piece indices are.
qint32 GetIteratorLista(StructLista*** link)
{
    if (!*link || !**link)
        return -1;
    StructLista* node = **link;
    *link = &node->next;
    return node->value;
}

void libera_lista(StructLista** list)
{
    while (*list) {
        // The next node is read before the current one is deleted. The head ends as null, so the
        // list can be filled or freed again.
        StructLista* next = (*list)->next;
        delete *list;
        *list = next;
    }
}
