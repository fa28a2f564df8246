#include <clocale>
#include <locale.h>
#include <new>

#include "geometry3d/gpc.h"

namespace {

// Numbers go out and come in with a point whatever locale the program runs
// in (Qt sets the user's at start).
class CNumbers
{
public:
    CNumbers() : m_c(newlocale(LC_NUMERIC_MASK, "C", locale_t(nullptr)))
    {
        if (m_c)
            m_old = uselocale(m_c);
    }
    ~CNumbers()
    {
        if (m_c) {
            uselocale(m_old);
            freelocale(m_c);
        }
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t m_c;
    locale_t m_old = locale_t(nullptr);
};

// What is left of a file that can seek; -1 for a stream that cannot.
long bytesLeft(std::FILE* in)
{
    const long at = std::ftell(in);
    if (at < 0 || std::fseek(in, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(in);
    std::fseek(in, at, SEEK_SET);
    return end < 0 ? -1 : end - at;
}

bool readCount(std::FILE* in, qint32& count)
{
    int n = 0;
    if (std::fscanf(in, "%d", &n) != 1 || n < 0)
        return false;
    const long left = bytesLeft(in);
    if (left >= 0 && n > left)
        return false;
    count = n;
    return true;
}

} // namespace

bool gpc_read_polygon(std::FILE* in, int readHoles, gpc_polygon* p)
{
    CNumbers numbers;
    gpc_polygon built;
    try {
        qint32 count = 0;
        if (!in || !readCount(in, count))
            throw false;
        if (count > 0) {
            built.holes = new qint32[count]();
            built.contours = new gpc_contour[count]();
            built.contour_count = count;
        }
        for (qint32 c = 0; c < count; ++c) {
            qint32 n = 0;
            if (!readCount(in, n))
                throw false;
            if (readHoles && std::fscanf(in, "%d", &built.holes[c]) != 1)
                throw false;
            gpc_contour& contour = built.contours[c];
            if (n == 0)
                continue;
            contour.vertices = new gpc_point[n]();
            contour.vertex_count = n;
            for (qint32 v = 0; v < n; ++v) {
                gpc_point& point = contour.vertices[v];
                if (std::fscanf(in, "%lf %lf", &point.x, &point.y) != 2)
                    throw false;
            }
        }
    } catch (...) {
        gpc_free_polygon(&built);
        p->contour_count = 0;
        p->holes = nullptr;
        p->contours = nullptr;
        return false;
    }
    p->contour_count = built.contour_count;
    p->holes = built.holes;
    p->contours = built.contours;
    return true;
}

void gpc_write_polygon(std::FILE* out, int writeHoles, const gpc_polygon* p)
{
    CNumbers numbers;
    std::fprintf(out, "%d\n", p->contour_count);
    for (qint32 c = 0; c < p->contour_count; ++c) {
        const gpc_contour& contour = p->contours[c];
        std::fprintf(out, "%d\n", contour.vertex_count);
        if (writeHoles)
            std::fprintf(out, "%d\n", p->holes ? p->holes[c] : 0);
        for (qint32 v = 0; v < contour.vertex_count; ++v)
            std::fprintf(out, "% .*lf % .*lf\n", 15, contour.vertices[v].x, 15, contour.vertices[v].y);
    }
}

bool gpc_read_polygon_string(const char* fileName, int readHoles, gpc_polygon* p)
{
    std::FILE* in = std::fopen(fileName, "r");
    if (!in) {
        p->contour_count = 0;
        p->holes = nullptr;
        p->contours = nullptr;
        return false;
    }
    const bool ok = gpc_read_polygon(in, readHoles, p);
    std::fclose(in);
    return ok;
}

bool gpc_write_polygon_string(const char* fileName, int writeHoles, const gpc_polygon* p)
{
    std::FILE* out = std::fopen(fileName, "w");
    if (!out)
        return false;
    gpc_write_polygon(out, writeHoles, p);
    const bool written = !std::ferror(out);
    return std::fclose(out) == 0 && written;
}
