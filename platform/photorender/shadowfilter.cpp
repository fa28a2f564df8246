#include "shadowfilter.h"

#include "groupscene.h"
#include "materialiframe.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace photorender {

void filtroOmbra(const RTCFilterFunctionNArguments* args)
{
    if (args->N != 1 || args->valid[0] == 0)
        return;
    auto* c = reinterpret_cast<ContestoOmbra*>(args->context);
    const auto* pezzo = static_cast<const GroupScene::Pezzo*>(args->geometryUserPtr);
    const unsigned prim = RTCHitN_primID(args->hit, 1, 0);
    const unsigned geom = RTCHitN_geomID(args->hit, 1, 0);
    const unsigned inst = RTCHitN_instID(args->hit, 1, 0, 0);
    const MaterialData& materiale = c->materiali->di(inst == RTC_INVALID_GEOMETRY_ID ? 0 : inst, geom);
    if (materiale.opaco())
        return;
    for (int i = 0; i < c->numeroVisti; ++i)
        if (c->visti[i][0] == prim && c->visti[i][1] == geom && c->visti[i][2] == inst) {
            args->valid[0] = 0;
            return;
        }
    const Superficie s = GroupScene::superficie(*pezzo, prim, RTCHitN_u(args->hit, 1, 0), RTCHitN_v(args->hit, 1, 0),
                                                c->direzione);
    c->trasmissione = c->trasmissione * materiale.trasmissioneOmbra(s, c->direzione);
    const auto& t = c->trasmissione;
    if (t.x <= 0.f && t.y <= 0.f && t.z <= 0.f)
        return;
    if (c->numeroVisti < 16) {
        c->visti[c->numeroVisti][0] = prim;
        c->visti[c->numeroVisti][1] = geom;
        c->visti[c->numeroVisti][2] = inst;
        ++c->numeroVisti;
    }
    args->valid[0] = 0;
}

namespace {

void preparaRaggio(RTCRay& r, const rkcommon::math::vec3f& o, const rkcommon::math::vec3f& d, float tVicino,
                   float tLontano)
{
    r.org_x = o.x;
    r.org_y = o.y;
    r.org_z = o.z;
    r.dir_x = d.x;
    r.dir_y = d.y;
    r.dir_z = d.z;
    r.tnear = tVicino;
    r.tfar = tLontano;
    r.time = 0.f;
    r.mask = 0xffffffffu;
    r.id = 0;
    r.flags = 0;
}

} // namespace

float scarto(const rkcommon::math::vec3f& p)
{
    const float m = std::max(std::fabs(p.x), std::max(std::fabs(p.y), std::fabs(p.z)));
    return 2e-5f * std::max(1.f, m);
}

bool colpisci(RTCScene scena, const rkcommon::math::vec3f& origine, const rkcommon::math::vec3f& dir,
              float tVicino, float tLontano, RTCRayHit& rh)
{
    RTCIntersectContext contesto;
    rtcInitIntersectContext(&contesto);
    preparaRaggio(rh.ray, origine, dir, tVicino, tLontano);
    rh.hit.geomID = RTC_INVALID_GEOMETRY_ID;
    rh.hit.instID[0] = RTC_INVALID_GEOMETRY_ID;
    rtcIntersect1(scena, &contesto, &rh);
    return rh.hit.geomID != RTC_INVALID_GEOMETRY_ID;
}

rkcommon::math::vec3f trasmissione(RTCScene scena, const MaterialiFrame& materiali,
                                   const rkcommon::math::vec3f& origine, const rkcommon::math::vec3f& dir,
                                   float distanza)
{
    ContestoOmbra c;
    rtcInitIntersectContext(&c.base);
    c.direzione = dir;
    c.materiali = &materiali;
    RTCRay r;
    const float fine = std::isfinite(distanza) ? distanza * (1.f - 1e-4f) : std::numeric_limits<float>::infinity();
    preparaRaggio(r, origine, dir, 0.f, fine);
    rtcOccluded1(scena, &c.base, &r);
    if (r.tfar == -std::numeric_limits<float>::infinity())
        return rkcommon::math::vec3f(0.f);
    return c.trasmissione;
}

} // namespace photorender
