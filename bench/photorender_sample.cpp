// Time of the photoreal renderer's scene build and of one path-traced sample
// of a 320 x 240 image, at three sizes of a building-like scene: a floor and
// a grid of boxes (12 triangles each) spread over 100 x 100 m, all in view
// from above at an angle, lit by a distant light, a sphere light and the sky.
// The build is every commit from the meshes to the world (the acceleration
// structures included); the sample is one path per pixel with shadow rays.
// The reference is the bare ray caster: the same camera rays cast once into
// a scene of the same triangles, nearest hit only, no shading. Medians of
// the runs; the growth exponent is over triangles, first to last size.
//
//   bench_photorender_sample [runs]

#include <photorender/photorender.h>

#include <ospray/ospray_cpp.h>
#include <ospray/ospray_cpp/ext/rkcommon.h>

#include <embree3/rtcore.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <vector>

#include "support/benchsupport.h"

using namespace rkcommon::math;
namespace cpp = ospray::cpp;

namespace {

// The camera's aspect, the rendered image and the reference ray loop all take their size from
// here, so both sides of the ratio trace the same 76,800 pixels.
const int kW = 320, kH = 240;

// Three indices in t make one triangle over the positions in p. OSPRay gets copies of both arrays,
// while Embree reads t in place with a 12-byte stride, so its elements must stay three packed
// 32-bit values.
struct Triangoli
{
    std::vector<vec3f> p;
    std::vector<vec3ui> t;
};

// Gives lato x lato boxes plus the floor slab, so 12 * (lato * lato + 1) triangles: 2,040 for lato
// 13. Nothing is random, so each size has the same geometry in every run.
Triangoli scena(int lato)
{
    Triangoli s;
    auto box = [&](vec3f lo, vec3f hi) {
        // Taken before the corners are added: the table below numbers them 0 to 7 within the box,
        // and b shifts them to their place in the shared array.
        const uint32_t b = uint32_t(s.p.size());
        // The bits of i choose the corner: 1 for x, 2 for y, 4 for z. Corner 5 is thus (hi.x,
        // lo.y, hi.z), and the index table relies on this order.
        for (int i = 0; i < 8; ++i)
            s.p.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
        const uint32_t t[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                   {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
        for (const auto& f : t)
            s.t.emplace_back(b + f[0], b + f[1], b + f[2]);
    };
    box(vec3f(-50.f, 0.f, -50.f), vec3f(50.f, 0.01f, 50.f));
    const float passo = 100.f / float(lato);
    for (int i = 0; i < lato; ++i)
        for (int j = 0; j < lato; ++j) {
            // A box fills its cell from 0.2 to 0.8 of the step, which leaves a gap of 0.4 steps to
            // the next one, so boxes never touch at any size.
            const float x = -50.f + (i + 0.2f) * passo, z = -50.f + (j + 0.2f) * passo;
            // Heights run from 0.5 to 3.2 m in ten steps and do not shrink with the grid: i = 1, j
            // = 0 gives 7, hence 2.6 m.
            const float h = 0.5f + float((i * 7 + j * 13) % 10) * 0.3f;
            box(vec3f(x, 0.f, z), vec3f(x + 0.6f * passo, h, z + 0.6f * passo));
        }
    return s;
}

// misura() repeats this position, direction and field of view by hand for the reference rays; a
// change here must be made there too, or the two sides look at different views.
cpp::Camera camera()
{
    cpp::Camera c("perspective");
    c.setParam("position", vec3f(0.f, 70.f, -90.f));
    c.setParam("direction", vec3f(0.f, -70.f, 90.f));
    c.setParam("up", vec3f(0.f, 1.f, 0.f));
    c.setParam("aspect", float(kW) / float(kH));
    c.setParam("fovy", 60.f);
    c.commit();
    return c;
}

struct Tempi
{
    double build, sample, floor;
};

// Builds everything anew on each call, so no run profits from an earlier one. The timer is
// restarted before each stage, which keeps the renderer's setup, the image's allocation and
// Embree's own build out of the figures.
Tempi misura(const Triangoli& s)
{
    Tempi out{};
    QElapsedTimer t;
    t.start();
    cpp::Geometry g("mesh");
    g.setParam("vertex.position", cpp::CopiedData(s.p));
    g.setParam("index", cpp::CopiedData(s.t));
    // Commits go from the inside out, geometry, model, group, instance, world, because OSPRay
    // applies an object's parameters only at its commit.
    g.commit();
    cpp::Material m("obj");
    m.setParam("kd", vec3f(0.7f));
    m.commit();
    cpp::GeometricModel gm(g);
    gm.setParam("material", m);
    gm.commit();
    cpp::Group gruppo;
    gruppo.setParam("geometry", cpp::CopiedData(gm));
    gruppo.commit();
    cpp::Instance istanza(gruppo);
    istanza.commit();
    cpp::Light sole("distant");
    sole.setParam("direction", normalize(vec3f(0.3f, -1.f, 0.4f)));
    sole.setParam("intensity", 3.f);
    sole.commit();
    cpp::Light palla("sphere");
    palla.setParam("position", vec3f(0.f, 8.f, 0.f));
    palla.setParam("radius", 0.1f);
    palla.setParam("intensity", 300.f);
    palla.commit();
    cpp::Light cielo("ambient");
    cielo.setParam("intensity", 1.f);
    cielo.commit();
    cpp::World w;
    w.setParam("instance", cpp::CopiedData(istanza));
    w.setParam("light", cpp::CopiedData(std::vector<cpp::Light>{sole, palla, cielo}));
    w.commit();
    out.build = t.nsecsElapsed() / 1e6;

    cpp::Renderer r("pathtracer");
    r.setParam("maxPathLength", 5);
    r.commit();
    const cpp::Camera c = camera();
    std::vector<float> img(size_t(kW) * kH * 4);
    t.restart();
    photorender::renderSample(r.handle(), c.handle(), w.handle(), kW, kH, 0, 0, img.data());
    out.sample = t.nsecsElapsed() / 1e6;

    // The floor: the ray caster alone, the same primary rays.
    RTCDevice dev = rtcNewDevice(nullptr);
    RTCScene sc = rtcNewScene(dev);
    RTCGeometry geo = rtcNewGeometry(dev, RTC_GEOMETRY_TYPE_TRIANGLE);
    // The spare float pads the array: Embree may load 16 bytes for a vertex of 12, which would
    // otherwise run past the end at the last one.
    std::vector<float> pos(s.p.size() * 3 + 1);
    for (size_t i = 0; i < s.p.size(); ++i) {
        pos[3 * i] = s.p[i].x;
        pos[3 * i + 1] = s.p[i].y;
        pos[3 * i + 2] = s.p[i].z;
    }
    // Embree reads these buffers in place, so pos and s.t must outlive the scene.
    rtcSetSharedGeometryBuffer(geo, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, pos.data(), 0, 12, s.p.size());
    rtcSetSharedGeometryBuffer(geo, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, s.t.data(), 0, 12, s.t.size());
    rtcCommitGeometry(geo);
    rtcAttachGeometry(sc, geo);
    // The scene holds its own reference after the attach, so only the local one is dropped.
    rtcReleaseGeometry(geo);
    rtcCommitScene(sc);
    const vec3f o(0.f, 70.f, -90.f), avanti = normalize(vec3f(0.f, -70.f, 90.f));
    const vec3f destra = normalize(cross(avanti, vec3f(0.f, 1.f, 0.f))), alto = cross(destra, avanti);
    // Size of the image plane at distance 1, from half of the 60 degree field of view: hy is about
    // 1.155 and hx about 1.540.
    const float hy = 2.f * std::tan(30.f * 3.14159265f / 180.f), hx = hy * float(kW) / float(kH);
    unsigned colpiti = 0;
    t.restart();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Rays pass through pixel centres: x = 0 gives (0.5 / 320 - 0.5) * 1.540, about -0.767
            // along destra.
            const vec3f d = normalize(avanti + destra * (((x + 0.5f) / kW - 0.5f) * hx) + alto * (((y + 0.5f) / kH - 0.5f) * hy));
            RTCIntersectContext ctx;
            rtcInitIntersectContext(&ctx);
            RTCRayHit rh{};
            rh.ray.org_x = o.x;
            rh.ray.org_y = o.y;
            rh.ray.org_z = o.z;
            rh.ray.dir_x = d.x;
            rh.ray.dir_y = d.y;
            rh.ray.dir_z = d.z;
            rh.ray.tfar = 1e30f;
            rh.ray.mask = 0xffffffffu;
            // Embree writes geomID only on a hit. Left at the zero from the initialiser, a miss
            // would count as a hit on geometry 0.
            rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
            rtcIntersect1(sc, &ctx, &rh);
            colpiti += rh.hit.geomID != RTC_INVALID_GEOMETRY_ID;
        }
    out.floor = t.nsecsElapsed() / 1e6;
    // No hit at all means the rays missed the scene; the negative time then shows up as a negative
    // ratio.
    if (colpiti == 0)
        out.floor = -1;
    rtcReleaseScene(sc);
    rtcReleaseDevice(dev);
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QCoreApplication app(argc, argv);
    // Text that is not a number reads as 0 and is raised to one run.
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    ospInit();
    QTextStream out(stdout);
    // The side grows fourfold each time, so the triangles grow about sixteenfold: 2,040, 32,460
    // and 519,180.
    const int lati[] = {13, 52, 208};
    std::vector<double> sample, triangoli;
    out << "photoreal sample, " << kW << " x " << kH << " pixels, medians of " << runs << " runs\n";
    for (int lato : lati) {
        const Triangoli s = scena(lato);
        std::vector<double> b, c, f;
        for (int i = 0; i < runs; ++i) {
            const Tempi t = misura(s);
            b.push_back(t.build);
            c.push_back(t.sample);
            f.push_back(t.floor);
        }
        const double mb = median(b), mc = median(c), mf = median(f);
        sample.push_back(mc);
        triangoli.push_back(double(s.t.size()));
        out << QStringLiteral("  %1 triangles: build %2 ms; sample %3 ms against the bare ray caster's primary rays %4 ms "
                              "(ratio %5)\n")
                   .arg(s.t.size())
                   .arg(mb, 0, 'f', 1)
                   .arg(mc, 0, 'f', 1)
                   .arg(mf, 0, 'f', 1)
                   .arg(mc / mf, 0, 'f', 1);
    }
    // An exponent of 1 would mean time proportional to triangles. Twice the time over these 254
    // times more triangles gives about 0.13.
    const double exponent = std::log(sample.back() / sample.front()) / std::log(triangoli.back() / triangoli.front());
    out << QStringLiteral("  growth exponent of the sample over triangles %1\n").arg(exponent, 0, 'f', 2);
    // The OSPRay objects are locals of misura() and are gone by now; the count has to be read
    // before the shutdown.
    out << "  objects left: " << photorender::liveObjects() << "\n";
    out.flush();
    ospShutdown();
    return 0;
}
