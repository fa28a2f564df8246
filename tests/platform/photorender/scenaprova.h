/*
 * Builds small OSPRay scenes, renders them sample by sample and gathers the log messages of one
 * category. The helpers chain: a mesh builder gives a geometry, modello joins it to a material,
 * mondo puts models and lights in a world, and rendi averages samples of that world seen through a
 * camera. Each OSPRay object has its parameters set first and is committed last, because they take
 * effect only at the commit. Diagnostica stands apart, holding Qt's message handler for as long as
 * it lives.
 */
#pragma once

// Small scenes for the photoreal renderer's tests, built with its wrappers.

#include <photorender/photorender.h>

#include <ospray/ospray_cpp.h>
#include <ospray/ospray_cpp/ext/rkcommon.h>

#include <QByteArray>
#include <QLoggingCategory>
#include <QStringList>

#include <cmath>
#include <vector>

using namespace rkcommon::math;
namespace cpp = ospray::cpp;

// Gathers the renderer's diagnostics while it lives.
class Diagnostica
{
public:
    // One at a time: the list and the saved handler are shared statics, and a second instance
    // would clear the first's messages and save raccogli itself as the handler to restore.
    Diagnostica()
    {
        righe().clear();
        precedente() = qInstallMessageHandler(raccogli);
        QLoggingCategory::setFilterRules(QStringLiteral("veltocad.photorender.debug=true"));
    }
    ~Diagnostica()
    {
        QLoggingCategory::setFilterRules(QString());
        qInstallMessageHandler(precedente());
    }
    // Static because raccogli, a plain function pointer to Qt, has no object to reach. The lines
    // outlast the instance, until the next one clears them.
    static QStringList& righe()
    {
        static QStringList r;
        return r;
    }
    // The names of the parameters reported unknown, in order.
    static QStringList sconosciuti()
    {
        QStringList nomi;
        // The piece between the first two quotes is the name: unknown parameter "foo" gives foo.
        for (const QString& r : righe())
            if (r.startsWith(QLatin1String("unknown parameter \"")))
                nomi << r.section(QLatin1Char('"'), 1, 1);
        return nomi;
    }

private:
    static QtMessageHandler& precedente()
    {
        static QtMessageHandler h = nullptr;
        return h;
    }
    static void raccogli(QtMsgType, const QMessageLogContext& c, const QString& testo)
    {
        // The category is compared by its text, not its address. Messages of other categories are
        // dropped, not handed to the previous handler.
        if (c.category && QByteArray(c.category) == "veltocad.photorender")
            righe() << testo;
    }
};

inline cpp::Geometry meshDi(const std::vector<vec3f>& posizioni, const std::vector<vec3ui>& triangoli,
                            const std::vector<vec2f>& uv = {})
{
    cpp::Geometry g("mesh");
    // CopiedData takes its own copy, so callers may pass temporaries, as quad does.
    g.setParam("vertex.position", cpp::CopiedData(posizioni));
    g.setParam("index", cpp::CopiedData(triangoli));
    if (!uv.empty())
        g.setParam("vertex.texcoord", cpp::CopiedData(uv));
    g.commit();
    return g;
}

// The quad a, b, c, d (in this order round it), with texture coordinates
// (0, 0), (1, 0), (1, 1), (0, 1) at its corners.
inline cpp::Geometry quad(vec3f a, vec3f b, vec3f c, vec3f d)
{
    // Split along the diagonal from a to c, both triangles turning the way of a, b, c, d, so the
    // corners' order decides which side is the front.
    return meshDi({a, b, c, d}, {vec3ui(0, 1, 2), vec3ui(0, 2, 3)},
                  {vec2f(0.f, 0.f), vec2f(1.f, 0.f), vec2f(1.f, 1.f), vec2f(0.f, 1.f)});
}

inline cpp::Geometry scatola(vec3f lo, vec3f hi)
{
    std::vector<vec3f> p;
    // The bits of i pick the corner: 1 for x, 2 for y, 4 for z. Corner 5 is (hi.x, lo.y, hi.z).
    for (int i = 0; i < 8; ++i)
        p.emplace_back(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    // Two triangles a face, in the order low z, high z, low y, high y, low x, high x. They wind
    // counterclockwise seen from outside, as long as lo is below hi on each axis.
    const std::vector<vec3ui> t = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                                   {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    return meshDi(p, t);
}

// A sphere of flat facets, convex, without vertex normals.
inline cpp::Geometry sfera(vec3f centro, float raggio, int paralleli, int meridiani)
{
    std::vector<vec3f> p;
    std::vector<vec3ui> t;
    const float pi = 3.14159265358979f;
    for (int i = 0; i <= paralleli; ++i)
        for (int j = 0; j <= meridiani; ++j) {
            const float th = pi * float(i) / float(paralleli);
            const float ph = 2.f * pi * float(j) / float(meridiani);
            p.push_back(centro + vec3f(std::sin(th) * std::cos(ph), std::cos(th), std::sin(th) * std::sin(ph)) * raggio);
        }
    auto idx = [&](int i, int j) { return uint32_t(i * (meridiani + 1) + j); };
    for (int i = 0; i < paralleli; ++i)
        for (int j = 0; j < meridiani; ++j) {
            // At the poles a whole ring falls on one point, so the triangle with two corners there
            // has no area and is left out. With 4 parallels and 8 meridians, 48 triangles remain.
            if (i > 0)
                t.emplace_back(idx(i, j), idx(i, j + 1), idx(i + 1, j));
            if (i < paralleli - 1)
                t.emplace_back(idx(i, j + 1), idx(i + 1, j + 1), idx(i + 1, j));
        }
    return meshDi(p, t);
}

inline cpp::Material diffuso(vec3f kd)
{
    cpp::Material m("obj");
    m.setParam("kd", kd);
    m.setParam("ks", vec3f(0.f));
    m.commit();
    return m;
}

inline cpp::Material luminoso(vec3f colore, float intensita, float trasparenza = 0.f)
{
    cpp::Material m("luminous");
    m.setParam("color", colore);
    m.setParam("intensity", intensita);
    m.setParam("transparency", trasparenza);
    m.commit();
    return m;
}

inline cpp::GeometricModel modello(const cpp::Geometry& g, const cpp::Material& m)
{
    cpp::GeometricModel gm(g);
    gm.setParam("material", m);
    gm.commit();
    return gm;
}

inline cpp::World mondo(const std::vector<cpp::GeometricModel>& modelli, const std::vector<cpp::Light>& luci)
{
    cpp::Group gruppo;
    gruppo.setParam("geometry", cpp::CopiedData(modelli));
    gruppo.commit();
    cpp::Instance istanza(gruppo);
    istanza.commit();
    cpp::World w;
    // A single instance goes in as an array of one.
    w.setParam("instance", cpp::CopiedData(istanza));
    if (!luci.empty())
        w.setParam("light", cpp::CopiedData(luci));
    w.commit();
    return w;
}

inline cpp::Light distante(vec3f direzione, float irradianza)
{
    cpp::Light l("distant");
    l.setParam("direction", direzione);
    l.setParam("intensity", irradianza);
    l.commit();
    return l;
}

inline cpp::Light ambiente(float irradianza)
{
    cpp::Light l("ambient");
    l.setParam("intensity", irradianza);
    l.commit();
    return l;
}

inline cpp::Camera ortografica(vec3f pos, vec3f dir, vec3f su, float altezza, float aspetto)
{
    cpp::Camera c("orthographic");
    c.setParam("position", pos);
    c.setParam("direction", dir);
    c.setParam("up", su);
    c.setParam("height", altezza);
    c.setParam("aspect", aspetto);
    c.setParam("nearClip", 0.f);
    c.commit();
    return c;
}

// Already committed: a caller that sets more parameters, as rendiStanza does with pixelSamples,
// must commit again.
inline cpp::Renderer tracciatore(int lunghezza = 20)
{
    cpp::Renderer r("pathtracer");
    r.setParam("maxPathLength", lunghezza);
    r.commit();
    return r;
}

// The mean of samples samples of each pixel, four floats a pixel.
inline std::vector<float> rendi(const cpp::Renderer& r, const cpp::Camera& c, const cpp::World& w, int larghezza,
                                int altezza, int campioni, uint32_t frame = 0)
{
    // The cast comes first so that the product is worked out in size_t, not int.
    std::vector<float> somma(size_t(larghezza) * altezza * 4, 0.f), uno(somma.size());
    for (int s = 0; s < campioni; ++s) {
        // Each turn passes its own sample index from 0 up, with the same frame. One failure gives
        // up the whole image, and callers see an empty vector.
        if (!photorender::renderSample(r.handle(), c.handle(), w.handle(), larghezza, altezza, uint32_t(s), frame,
                                       uno.data()))
            return {};
        for (size_t i = 0; i < somma.size(); ++i)
            somma[i] += uno[i];
    }
    // campioni must be at least 1, or this divides zero by zero.
    for (float& v : somma)
        v /= float(campioni);
    return somma;
}
