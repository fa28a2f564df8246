// The photoreal renderer's frames on threads: a plan-like scene of wall
// boxes (one in five with a window hole through it) over a floor, 100 x 100 m
// all in view from above at an angle, under a distant, a spot and an ambient
// light, rendered with the "Normale" preset at 1024 x 768 into an RGBA32F
// frame buffer with the tone mapper, as the rendering pass does. Figures:
// - the acceleration structure's build: every commit from the meshes to the
//   world;
// - the first frame of a fresh frame buffer (every tile renders; later frames
//   skip the tiles below the threshold) at 1, 2, 4, 8 threads (the device's
//   "numThreads") and all cores (VELTOCAD_RENDER_THREADS), as frames and
//   pixel samples per second and the speed-up over one thread;
// - beside them the floor: the bare ray caster casting the same camera rays
//   once, nearest hit only, on one thread;
// - the frame at 250, 1,000 and 4,000 boxes on all cores, its growth
//   exponent over the box count and its ratio beside log n's.
// Medians of the runs. The load average is printed: other work on the
// machine takes cores from the frames.
//
//   bench_photoreal_kernel [runs]

#include <photorender/photorender.h>

#include <ospray/ospray_cpp.h>
#include <ospray/ospray_cpp/ext/rkcommon.h>

#include <embree3/rtcore.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

#include "support/benchsupport.h"

using namespace rkcommon::math;
namespace cpp = ospray::cpp;

namespace {

const int kW = 1024, kH = 768;

struct Triangoli
{
    std::vector<vec3f> p;
    std::vector<vec3ui> t;
};

void scatola(Triangoli& s, vec3f lo, vec3f hi)
{
    const uint32_t b = uint32_t(s.p.size());
    for (int i = 0; i < 8; ++i)
        s.p.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    const uint32_t t[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                               {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : t)
        s.t.emplace_back(b + f[0], b + f[1], b + f[2]);
}

// A wall along x from x0 to x1, thickness along z, with a hole from a to b
// along x and from h0 to h1 in height: a frame of 32 triangles.
void muroForato(Triangoli& s, float x0, float x1, float z0, float z1, float altezza, float a, float b,
                float h0, float h1)
{
    const uint32_t base = uint32_t(s.p.size());
    // Front (z0) and back (z1): an outer ring and an inner one.
    for (float z : {z0, z1}) {
        s.p.emplace_back(x0, 0.f, z);
        s.p.emplace_back(x1, 0.f, z);
        s.p.emplace_back(x1, altezza, z);
        s.p.emplace_back(x0, altezza, z);
        s.p.emplace_back(a, h0, z);
        s.p.emplace_back(b, h0, z);
        s.p.emplace_back(b, h1, z);
        s.p.emplace_back(a, h1, z);
    }
    auto quad = [&](uint32_t i, uint32_t j, uint32_t k, uint32_t l) {
        s.t.emplace_back(base + i, base + j, base + k);
        s.t.emplace_back(base + i, base + k, base + l);
    };
    for (uint32_t f : {0u, 8u})
        for (uint32_t e = 0; e < 4; ++e)
            quad(f + e, f + (e + 1) % 4, f + 4 + (e + 1) % 4, f + 4 + e);
    for (uint32_t e = 0; e < 4; ++e) {
        quad(e, 8 + e, 8 + (e + 1) % 4, (e + 1) % 4);
        quad(4 + e, 4 + (e + 1) % 4, 12 + (e + 1) % 4, 12 + e);
    }
}

Triangoli scena(int muri)
{
    Triangoli s;
    scatola(s, vec3f(-50.f, -0.05f, -50.f), vec3f(50.f, 0.f, 50.f));
    const int lato = int(std::ceil(std::sqrt(double(muri))));
    const float passo = 100.f / float(lato);
    int fatti = 0;
    for (int i = 0; i < lato && fatti < muri; ++i)
        for (int j = 0; j < lato && fatti < muri; ++j, ++fatti) {
            const float x = -50.f + (float(i) + 0.2f) * passo, z = -50.f + (float(j) + 0.3f) * passo;
            const float lungo = 0.7f * passo, spesso = 0.1f * passo, alto = 0.9f * passo;
            if (fatti % 5 == 0)
                muroForato(s, x, x + lungo, z, z + spesso, alto, x + 0.3f * lungo, x + 0.7f * lungo,
                           0.3f * alto, 0.75f * alto);
            else if (fatti % 2 == 0)
                scatola(s, vec3f(x, 0.f, z), vec3f(x + lungo, alto, z + spesso));
            else
                scatola(s, vec3f(x, 0.f, z), vec3f(x + spesso, alto, z + lungo));
        }
    return s;
}

struct Scena
{
    cpp::World world;
    double build;
};

Scena costruisci(const Triangoli& s)
{
    QElapsedTimer t;
    t.start();
    cpp::Geometry g("mesh");
    g.setParam("vertex.position", cpp::CopiedData(s.p));
    g.setParam("index", cpp::CopiedData(s.t));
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
    sole.setParam("intensity", 2.5f);
    sole.setParam("visible", true);
    sole.commit();
    cpp::Light spot("spot");
    spot.setParam("position", vec3f(0.f, 30.f, 0.f));
    spot.setParam("direction", vec3f(0.f, -1.f, 0.f));
    spot.setParam("openingAngle", 60.f);
    spot.setParam("penumbraAngle", 5.f);
    spot.setParam("intensity", 325.f);
    spot.setParam("intensityQuantity", uint32_t(OSP_INTENSITY_QUANTITY_INTENSITY));
    spot.setParam("radius", 0.05f);
    spot.setParam("visible", true);
    spot.commit();
    cpp::Light cielo("ambient");
    cielo.setParam("intensity", 1.f);
    cielo.setParam("intensityQuantity", uint32_t(OSP_INTENSITY_QUANTITY_IRRADIANCE));
    cielo.commit();
    Scena out;
    out.world.setParam("instance", cpp::CopiedData(istanza));
    out.world.setParam("light", cpp::CopiedData(std::vector<cpp::Light>{sole, spot, cielo}));
    out.world.setParam("robustMode", true);
    out.world.commit();
    out.build = t.nsecsElapsed() / 1e6;
    return out;
}

const vec3f kOcchio(0.f, 80.f, -95.f);
const vec3f kVerso(0.f, -80.f, 95.f);
const float kFovy = 60.f;

cpp::Camera camera()
{
    cpp::Camera c("perspective");
    c.setParam("position", kOcchio);
    c.setParam("direction", kVerso);
    c.setParam("up", vec3f(0.f, 1.f, 0.f));
    c.setParam("aspect", float(kW) / float(kH));
    c.setParam("fovy", kFovy);
    c.commit();
    return c;
}

// The "Normale" preset as the rendering pass sets it.
cpp::Renderer normale()
{
    cpp::Renderer r("pathtracer");
    r.setParam("shadows", true);
    r.setParam("backgroundColor", 0.8);
    r.setParam("aoSamples", 1);
    r.setParam("pixelSamples", 1);
    r.setParam("lightSamples", -1);
    r.setParam("roulettePathLength", 4);
    r.setParam("varianceThreshold", 0.05f);
    r.setParam("maxPathLength", 20);
    r.setParam("minContribution", 0.005f);
    r.setParam("visibleLights", true);
    r.setParam("maxScatteringEvents", 20);
    r.setParam("denoising", true);
    r.commit();
    return r;
}

// One first frame of a fresh frame buffer, waited for, and the map of its
// tone-mapped colour, in ms.
struct Tempo
{
    double frame, mappa;
};

Tempo frame(const cpp::Renderer& r, const cpp::Camera& c, const cpp::World& w)
{
    cpp::FrameBuffer fb(kW, kH, OSP_FB_RGBA32F, OSP_FB_COLOR | OSP_FB_ACCUM | OSP_FB_VARIANCE);
    fb.resetAccumulation();
    cpp::ImageOperation t("tonemapper");
    t.commit();
    fb.setParam("imageOperation", cpp::CopiedData(t));
    fb.commit();
    QElapsedTimer tempo;
    tempo.start();
    cpp::Future f = fb.renderFrame(r, c, w);
    f.wait();
    const double resa = tempo.nsecsElapsed() / 1e6;
    void* colore = fb.map(OSP_FB_COLOR);
    fb.unmap(colore);
    return {tempo.nsecsElapsed() / 1e6, tempo.nsecsElapsed() / 1e6 - resa};
}

// The bare ray caster's camera rays into the same triangles, one thread.
double pavimento(const Triangoli& s)
{
    RTCDevice dev = rtcNewDevice(nullptr);
    RTCScene sc = rtcNewScene(dev);
    RTCGeometry geo = rtcNewGeometry(dev, RTC_GEOMETRY_TYPE_TRIANGLE);
    std::vector<float> pos(s.p.size() * 3 + 1);
    for (size_t i = 0; i < s.p.size(); ++i) {
        pos[3 * i] = s.p[i].x;
        pos[3 * i + 1] = s.p[i].y;
        pos[3 * i + 2] = s.p[i].z;
    }
    rtcSetSharedGeometryBuffer(geo, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3, pos.data(), 0, 12,
                               s.p.size());
    rtcSetSharedGeometryBuffer(geo, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3, s.t.data(), 0, 12,
                               s.t.size());
    rtcCommitGeometry(geo);
    rtcAttachGeometry(sc, geo);
    rtcReleaseGeometry(geo);
    rtcCommitScene(sc);
    const vec3f avanti = normalize(kVerso);
    const vec3f destra = normalize(cross(avanti, vec3f(0.f, 1.f, 0.f))), alto = cross(destra, avanti);
    const float hy = 2.f * std::tan(kFovy * 0.5f * 3.14159265f / 180.f), hx = hy * float(kW) / float(kH);
    unsigned colpiti = 0;
    QElapsedTimer t;
    t.start();
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const vec3f d = normalize(avanti + destra * (((x + 0.5f) / kW - 0.5f) * hx)
                                      + alto * (((y + 0.5f) / kH - 0.5f) * hy));
            RTCIntersectContext ctx;
            rtcInitIntersectContext(&ctx);
            RTCRayHit rh{};
            rh.ray.org_x = kOcchio.x;
            rh.ray.org_y = kOcchio.y;
            rh.ray.org_z = kOcchio.z;
            rh.ray.dir_x = d.x;
            rh.ray.dir_y = d.y;
            rh.ray.dir_z = d.z;
            rh.ray.tfar = 1e30f;
            rh.ray.mask = 0xffffffffu;
            rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
            rtcIntersect1(sc, &ctx, &rh);
            colpiti += rh.hit.geomID != RTC_INVALID_GEOMETRY_ID;
        }
    const double ms = t.nsecsElapsed() / 1e6;
    rtcReleaseScene(sc);
    rtcReleaseDevice(dev);
    return colpiti ? ms : -1.0;
}

QString carico()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 0);
}

void impostaThread(int n)
{
    cpp::Device d = cpp::Device::current();
    d.setParam("numThreads", n);
    d.commit();
}

} // namespace

int main(int argc, char** argv)
{
    BenchHome home;
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    const int tutti = int(std::max(1u, std::thread::hardware_concurrency()));
    ospInit();
    QTextStream out(stdout);
    out << "photoreal kernel, " << kW << " x " << kH << " pixels, preset Normale, medians of " << runs
        << " runs; load average " << carico() << " on " << tutti << " hardware threads\n";
    out.flush();

    {
        const Triangoli s = scena(1000);
        std::vector<double> b;
        Scena sc;
        for (int i = 0; i < runs; ++i) {
            sc = costruisci(s);
            b.push_back(sc.build);
        }
        std::vector<double> f;
        for (int i = 0; i < runs; ++i)
            f.push_back(pavimento(s));
        const double floor = median(f);
        out << QStringLiteral(
                   "  1000 boxes, %1 triangles: build %2 ms; floor (bare ray caster, camera rays, 1 thread) %3 ms\n")
                   .arg(s.t.size())
                   .arg(median(b), 0, 'f', 1)
                   .arg(floor, 0, 'f', 1);
        const cpp::Renderer r = normale();
        const cpp::Camera c = camera();
        double uno = 0.0;
        for (int n : {1, 2, 4, 8, tutti}) {
            const bool ambiente = n == tutti;
            if (ambiente) {
                qputenv("VELTOCAD_RENDER_THREADS", QByteArray::number(n));
                impostaThread(0);
            } else {
                impostaThread(n);
            }
            std::vector<double> t, m;
            for (int i = 0; i < runs; ++i) {
                const Tempo x = frame(r, c, sc.world);
                t.push_back(x.frame);
                m.push_back(x.mappa);
            }
            const double ms = median(t);
            if (n == 1)
                uno = ms;
            const double campioni = double(kW) * kH / (ms / 1000.0);
            out << QStringLiteral(
                       "  %1 thread%2%3: frame %4 ms (%5 frames/s, %6 Msamples/s; the map %10 ms of it), %7 x the "
                       "floor; speed-up %8 (%9 of linear)\n")
                       .arg(n)
                       .arg(n == 1 ? "" : "s")
                       .arg(ambiente ? " (VELTOCAD_RENDER_THREADS)" : "")
                       .arg(ms, 0, 'f', 1)
                       .arg(1000.0 / ms, 0, 'f', 2)
                       .arg(campioni / 1e6, 0, 'f', 3)
                       .arg(ms / floor, 0, 'f', 1)
                       .arg(uno / ms, 0, 'f', 2)
                       .arg(uno / ms / n, 0, 'f', 2)
                       .arg(median(m), 0, 'f', 1);
            out.flush();
        }

        std::vector<double> tempi, scatole;
        for (int n : {250, 1000, 4000}) {
            const Triangoli sn = scena(n);
            std::vector<double> bn, tn, fn;
            for (int i = 0; i < runs; ++i) {
                const Scena x = costruisci(sn);
                bn.push_back(x.build);
                tn.push_back(frame(r, c, x.world).frame);
            }
            for (int i = 0; i < runs; ++i)
                fn.push_back(pavimento(sn));
            tempi.push_back(median(tn));
            scatole.push_back(double(n));
            out << QStringLiteral(
                       "  %1 boxes, %2 triangles, all cores: build %3 ms, frame %4 ms; floor %5 ms (ratio %6)\n")
                       .arg(n)
                       .arg(sn.t.size())
                       .arg(median(bn), 0, 'f', 1)
                       .arg(median(tn), 0, 'f', 1)
                       .arg(median(fn), 0, 'f', 1)
                       .arg(median(tn) / median(fn), 0, 'f', 1);
            out.flush();
        }
        qunsetenv("VELTOCAD_RENDER_THREADS");
        const double exponent =
            std::log(tempi.back() / tempi.front()) / std::log(scatole.back() / scatole.front());
        out << QStringLiteral("  frame growth 250 -> 4000 boxes: x%1 (exponent %2), against log n's x%3\n")
                   .arg(tempi.back() / tempi.front(), 0, 'f', 2)
                   .arg(exponent, 0, 'f', 2)
                   .arg(std::log(4000.0) / std::log(250.0), 0, 'f', 2);
        out << "  load average at the end " << carico();
    }
    out << "; objects left: " << photorender::liveObjects() << "\n";
    out.flush();
    ospShutdown();
    return 0;
}
