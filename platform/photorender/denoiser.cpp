#include "denoiser.h"

#include "fili.h"
#include "passidenoiser.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace photorender {

namespace {

constexpr int kPassi = 5;

enum Piano {
    kNx,
    kNy,
    kNz,
    kVuoto,
    kAlfa,
    kAr,
    kAg,
    kAb,
    kColore,
    // Two sets of colour, brightness and noise: a pass reads one, writes
    // the other.
    kColoreProssimo = kColore + 4,
    kVarianza = kColoreProssimo + 4,
    kVarianzaProssima,
    kPiani
};

const ProcedureDenoiser& procedure()
{
    static const ProcedureDenoiser scelte = [] {
        if (__builtin_cpu_supports("avx512f"))
            return procedureDenoiserAvx512();
        if (__builtin_cpu_supports("avx2"))
            return procedureDenoiserAvx2();
        return ProcedureDenoiser{&PassiDenoiser<4>::varianza, &PassiDenoiser<4>::filtra};
    }();
    return scelte;
}

} // namespace

void Denoiser::applica(float* rgba, const float* albedo, const float* normale, int larghezza, int altezza,
                       int thread)
{
    if (!rgba || larghezza <= 0 || altezza <= 0)
        return;
    const int passo = larghezza + 2 * PianiDenoiser::kMargine;
    const size_t lato = size_t(altezza) * size_t(passo);
    if (larghezza != m_larghezza || altezza != m_altezza) {
        // The margins stay 0: nothing is ever written there.
        m_piani.assign(lato * kPiani, 0.f);
        m_larghezza = larghezza;
        m_altezza = altezza;
    }
    const auto piano = [&](int k) { return m_piani.data() + lato * size_t(k); };

    PianiDenoiser p;
    p.larghezza = larghezza;
    p.altezza = altezza;
    p.passo = passo;
    if (normale) {
        p.nx = piano(kNx);
        p.ny = piano(kNy);
        p.nz = piano(kNz);
        p.vuoto = piano(kVuoto);
    }
    p.alfa = piano(kAlfa);
    if (albedo) {
        p.ar = piano(kAr);
        p.ag = piano(kAg);
        p.ab = piano(kAb);
    }

    Fili fili(thread);
    const auto perRighe = [&](auto&& lavoro) {
        fili.perParti(size_t(altezza), [&](size_t da, size_t a) { lavoro(int(da), int(a)); });
    };

    // The image and its guides into the planes, the normals made unit.
    perRighe([&](int da, int a) {
        for (int y = da; y < a; ++y)
            for (int x = 0; x < larghezza; ++x) {
                const size_t s = size_t(y) * size_t(larghezza) + size_t(x);
                const size_t d = p.indice(x, y);
                const float* c = rgba + 4 * s;
                piano(kColore)[d] = c[0];
                piano(kColore + 1)[d] = c[1];
                piano(kColore + 2)[d] = c[2];
                piano(kColore + 3)[d] = 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
                piano(kAlfa)[d] = c[3];
                if (albedo)
                    for (int k = 0; k < 3; ++k)
                        piano(kAr + k)[d] = albedo[3 * s + size_t(k)];
                if (normale) {
                    const float* n = normale + 3 * s;
                    const float l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
                    float u[3] = {0.f, 0.f, 0.f};
                    if (l > 1e-6f)
                        for (int k = 0; k < 3; ++k)
                            u[k] = n[k] / l;
                    for (int k = 0; k < 3; ++k)
                        piano(kNx + k)[d] = u[k];
                    piano(kVuoto)[d] = u[0] == 0.f && u[1] == 0.f && u[2] == 0.f ? 1.f : 0.f;
                }
            }
    });

    const ProcedureDenoiser& passi = procedure();
    int attuale = kColore, prossimo = kColoreProssimo;
    int varianza = kVarianza, varianzaProssima = kVarianzaProssima;
    // The noise to start from: the variance of the brightness among the
    // pixels around that are alike.
    p.lum = piano(attuale + 3);
    p.var2 = piano(varianza);
    perRighe([&](int da, int a) { passi.varianza(p, da, a); });
    for (int k = 0; k < kPassi; ++k) {
        p.r = piano(attuale);
        p.g = piano(attuale + 1);
        p.b = piano(attuale + 2);
        p.lum = piano(attuale + 3);
        p.var = piano(varianza);
        p.r2 = piano(prossimo);
        p.g2 = piano(prossimo + 1);
        p.b2 = piano(prossimo + 2);
        p.lum2 = piano(prossimo + 3);
        p.var2 = piano(varianzaProssima);
        perRighe([&](int da, int a) { passi.filtra(p, 1 << k, da, a); });
        std::swap(attuale, prossimo);
        std::swap(varianza, varianzaProssima);
    }

    perRighe([&](int da, int a) {
        for (int y = da; y < a; ++y)
            for (int x = 0; x < larghezza; ++x) {
                float* c = rgba + 4 * (size_t(y) * size_t(larghezza) + size_t(x));
                const size_t d = p.indice(x, y);
                for (int k = 0; k < 3; ++k)
                    c[k] = piano(attuale + k)[d];
            }
    });
}

} // namespace photorender
