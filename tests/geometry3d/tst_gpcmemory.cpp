// A clip, a contour appended, a filter, a vertex added or a text read that
// runs out of memory answers false with an empty polygon and leaks nothing;
// the process goes on. The allocator of this program fails on request.
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>

#include "geometry3d/gpc.h"
#include "gpcpolygons.h"

using namespace gpctest;

namespace {

// While armed, the allocation after `left` more fails; live counts what is
// taken and not yet given back.
struct Budget
{
    // Set around the one call under test and cleared straight after it, so setup and checks
    // allocate freely and go uncounted.
    bool armed = false;
    long left = 0;
    // Moves only while armed. A call that frees memory its setup had taken pulls this below zero,
    // which is why a leak shows as a value above zero.
    long live = 0;
} budget;

// A clip that ends the process on a failed allocation, even with status 0,
// fails the test.
void endedInsideACall()
{
    // Registered with atexit. A normal end of the program finds the budget disarmed and passes
    // through; _Exit then sets status 1 without running further handlers.
    if (budget.armed) {
        std::fputs("the process ended inside a call that ran out of memory\n", stderr);
        std::_Exit(1);
    }
}

void* take(std::size_t size)
{
    // With left = 2 the first two requests pass and the third gets null. The counter goes on
    // falling below zero, so every later request fails too until the budget is disarmed.
    if (budget.armed) {
        if (budget.left-- <= 0)
            return nullptr;
        ++budget.live;
    }
    // malloc may answer null for size zero, which would look like a failure here, so at least one
    // byte is asked for.
    return std::malloc(size ? size : 1);
}

} // namespace

void* operator new(std::size_t size)
{
    if (void* p = take(size))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    // Goes through the scalar form, so one array counts as one allocation and a refused one throws
    // as well.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow form hands the null of take() to its caller instead of throwing.
    return take(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept
{
    return take(size);
}
void operator delete(void* p) noexcept
{
    // A refused request raised no count, so a null pointer must not lower it. The other forms of
    // delete end here, which gives one decrement for one release.
    if (p && budget.armed)
        --budget.live;
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    operator delete(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    operator delete(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    operator delete(p);
}

namespace {

// Runs the call with the n-th allocation failing, for n = 0, 1, ... until
// it gets through; each failed run must answer false and give back all it
// took. Answers how many runs failed.
template <typename Setup, typename Call, typename Check>
int failEachAllocation(Setup setup, Call call, Check emptyAfterFailure)
{
    // A call that makes k allocations fails for n = 0 to k - 1 and gets through at n = k, so the
    // count returned is k. The -1 of a broken run also fails the callers' lower bounds and exact
    // counts.
    for (int n = 0;; ++n) {
        // Runs before arming and before each try, because the failed run before it may have
        // emptied or changed the polygon.
        setup();
        budget.live = 0;
        budget.left = n;
        budget.armed = true;
        const bool ok = call();
        const long live = budget.live;
        budget.armed = false;
        if (ok)
            return n;
        // Checked after disarming, so the lambda may allocate without being counted.
        if (!emptyAfterFailure())
            return -1;
        if (live > 0) {
            qWarning("run %d left %ld allocations behind", n, live);
            return -1;
        }
    }
}

// A failed QVERIFY returns from the test at once; the destructor then still frees the polygon.
// clear() may be called again and again, which the setups rely on.
struct Owned
{
    gpc_polygon p;
    ~Owned() { gpc_free_polygon(&p); }
    void clear() { gpc_free_polygon(&p); }
};

} // namespace

class TestGpcMemory : public QObject
{
    Q_OBJECT

private slots:
    // Registered before the first clip, so an exit() inside any armed call reaches the handler.
    void initTestCase() { std::atexit(endedInsideACall); }
    void clip_data();
    void clip();
    void clipInPlace();
    void strips();
    void addContour();
    void filter();
    void addVertex();
    void readText();
};

void TestGpcMemory::clip_data()
{
    // The operation travels as an int and is cast back in the test, so the enum needs no metatype.
    QTest::addColumn<int>("op");
    QTest::newRow("difference") << int(gpc_difference);
    QTest::newRow("intersection") << int(gpc_intersection);
    QTest::newRow("exclusive-or") << int(gpc_exclusive_or);
    QTest::newRow("union") << int(gpc_union);
}

void TestGpcMemory::clip()
{
    QFETCH(int, op);
    Owned subject, clip, result;
    addRing(subject.p, rect(0, 0, 10, 10));
    addRing(subject.p, reversed(rect(2, 2, 4, 4)), 1);
    // A diamond about (5, 5) reaching 8 each way. The corners of the square lie 10 away in the sum
    // |x - 5| + |y - 5|, so they stick out, and all four operations leave something.
    addRing(clip.p, points({QPointF(5, -3), QPointF(13, 5), QPointF(5, 13), QPointF(-3, 5)}));
    const int failed = failEachAllocation(
        [&] { result.clear(); },
        [&] { return gpc_polygon_clip(gpc_operation(op), &subject.p, &clip.p, &result.p); },
        [&] { return result.p.contour_count == 0 && !result.p.holes && !result.p.contours; });
    QVERIFY(failed > 3);
    QVERIFY(result.p.contour_count > 0);
    // The area of the run that got through is held against a second clipper's answer, so surviving
    // the failures is not enough.
    QCOMPARE(flaggedArea(result.p), clipperArea(gpc_operation(op), subject.p, clip.p));
}

void TestGpcMemory::clipInPlace()
{
    Owned subject, clip;
    addRing(clip.p, rect(5, 5, 15, 15));
    const int failed = failEachAllocation(
        [&] {
            // The result overwrites the subject, so it has to be built anew for each try.
            subject.clear();
            addRing(subject.p, rect(0, 0, 10, 10));
            // The tag has to outlive the emptying of the polygon, as the check after a failure
            // shows.
            subject.p.tag = 3;
        },
        [&] { return gpc_polygon_clip(gpc_difference, &subject.p, &clip.p, &subject.p); },
        [&] { return subject.p.contour_count == 0 && !subject.p.contours && subject.p.tag == 3; });
    QVERIFY(failed > 3);
    // The squares share [5, 10]^2, so 100 - 25 is left.
    QCOMPARE(calculateArea(&subject.p), 75.0);
}

void TestGpcMemory::strips()
{
    Owned subject, clip;
    addRing(subject.p, rect(0, 0, 10, 10));
    addRing(clip.p, rect(5, 5, 15, 15));
    gpc_strip_set strips;
    // The subject and the clip are built once and used for every try, so a failed run must leave
    // them fit for the next.
    const int failed = failEachAllocation(
        [&] { gpc_free_tristrip(&strips); },
        [&] { return gpc_tristrip_clip(gpc_union, &subject.p, &clip.p, &strips); },
        [&] { return strips.strip_count == 0 && !strips.strips; });
    QVERIFY(failed > 3);
    QVERIFY(strips.strip_count > 0);
    gpc_free_tristrip(&strips);
}

void TestGpcMemory::addContour()
{
    Owned p;
    // Only two coordinates are set; the others are taken to start at zero, which makes the
    // triangle (0, 0), (1, 0), (0, 1).
    gpc_point corners[3];
    corners[1].x = 1;
    corners[2].y = 1;
    gpc_contour c;
    c.vertex_count = 3;
    c.vertices = corners;
    const int failed = failEachAllocation(
        [&] {
            p.clear();
            addRing(p.p, rect(0, 0, 1, 1));
        },
        [&] { return gpc_add_contour(&p.p, &c, 1); },
        [&] { return p.p.contour_count == 0 && !p.p.contours && !p.p.holes; });
    // Exactly three allocations: the runs with n = 0, 1 and 2 fail and the one with n = 3 gets
    // through.
    QCOMPARE(failed, 3);
    QCOMPARE(p.p.contour_count, 2);
    // The appended contour carries the flag passed as the last argument.
    QCOMPARE(p.p.holes[1], 1);
}

void TestGpcMemory::filter()
{
    Owned p;
    const int failed = failEachAllocation(
        [&] {
            p.clear();
            // Cleared here so that the 1 seen after a failure must come from the call itself.
            p.p.degenerate = 0;
            addRing(p.p, rect(0, 0, 1, 0.1));
            addRing(p.p, rect(0, 0, 2, 2));
            addRing(p.p, rect(0, 0, 3, 3));
        },
        [&] { return filterPolygon1(&p.p, 0.5) > 0; },
        [&] { return p.p.contour_count == 0 && !p.p.contours && p.p.degenerate == 1; });
    // The -1 of a failed check is refused here too.
    QVERIFY(failed >= 3);
    QCOMPARE(p.p.contour_count, 2);
    // The areas are 0.1, 4 and 9; the limit of 0.5 drops the first and leaves 4 + 9.
    QCOMPARE(calculateArea(&p.p), 13.0);
}

void TestGpcMemory::addVertex()
{
    Owned p;
    const int failed = failEachAllocation(
        [&] {
            p.clear();
            addRing(p.p, rect(0, 0, 1, 1));
        },
        [&] { return gpc_add_vertex(&p.p, 0, 2, 5, 5, 0); },
        [&] { return p.p.contour_count == 0 && !p.p.contours; });
    QCOMPARE(failed, 1);
    // The four corners of the ring and the new vertex.
    QCOMPARE(p.p.contours[0].vertex_count, 5);
}

void TestGpcMemory::readText()
{
    QTemporaryFile file;
    QVERIFY(file.open());
    // Two contours of 3 and 4 vertices, with no hole flags, to match the 0 passed to the reader;
    // hence the total of 7 below.
    file.write("2\n3\n0 0\n1 0\n0 1\n4\n0 0\n2 0\n2 2\n0 2\n");
    file.close();
    // Encoded before the runs begin, so the name's own memory is not part of the count.
    const QByteArray name = QFile::encodeName(file.fileName());
    Owned p;
    const int failed = failEachAllocation(
        [&] { p.clear(); }, [&] { return gpc_read_polygon_string(name.constData(), 0, &p.p); },
        [&] { return p.p.contour_count == 0 && !p.p.contours && !p.p.holes; });
    QVERIFY(failed >= 4);
    QCOMPARE(getTotPunti(&p.p), 7);
}

QTEST_APPLESS_MAIN(TestGpcMemory)
#include "tst_gpcmemory.moc"
