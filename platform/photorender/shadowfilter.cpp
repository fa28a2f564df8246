#include "shadowfilter.h"

#include "groupscene.h"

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
    for (int i = 0; i < c->numeroVisti; ++i)
        if (c->visti[i][0] == prim && c->visti[i][1] == geom && c->visti[i][2] == inst) {
            args->valid[0] = 0;
            return;
        }
    const Superficie s = GroupScene::superficie(*pezzo, prim, RTCHitN_u(args->hit, 1, 0), RTCHitN_v(args->hit, 1, 0),
                                                c->direzione);
    c->trasmissione = c->trasmissione * pezzo->materiale->trasmissioneOmbra(s, c->direzione);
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

} // namespace photorender
