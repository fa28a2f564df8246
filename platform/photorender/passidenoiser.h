#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace photorender {

// The planes the denoiser works on: one float a pixel each, rows of passo
// floats whose first pixel is margine floats in, so that a tap past either
// side of the image reads the row's own memory and is weighed out.
struct PianiDenoiser
{
    static constexpr int kMargine = 48;

    int larghezza = 0;
    int altezza = 0;
    int passo = 0;
    // The guides: the unit shading normal (null without normals) with 1
    // where the pixel met nothing, the alpha, the albedo (null without).
    const float* nx = nullptr;
    const float* ny = nullptr;
    const float* nz = nullptr;
    const float* vuoto = nullptr;
    const float* alfa = nullptr;
    const float* ar = nullptr;
    const float* ag = nullptr;
    const float* ab = nullptr;
    // A pass's input: colour, its brightness and the noise; and what the
    // pass writes.
    const float* r = nullptr;
    const float* g = nullptr;
    const float* b = nullptr;
    const float* lum = nullptr;
    const float* var = nullptr;
    float* r2 = nullptr;
    float* g2 = nullptr;
    float* b2 = nullptr;
    float* lum2 = nullptr;
    float* var2 = nullptr;

    size_t indice(int x, int y) const { return size_t(y) * size_t(passo) + size_t(kMargine + x); }
};

// The vectors of W lanes the steps work with: floats, their masks and
// doubles.
template <int W>
struct CorsieDenoiser;
template <>
struct CorsieDenoiser<4>
{
    typedef float F __attribute__((vector_size(16)));
    typedef int32_t I __attribute__((vector_size(16)));
    typedef double D __attribute__((vector_size(32)));
};
template <>
struct CorsieDenoiser<8>
{
    typedef float F __attribute__((vector_size(32)));
    typedef int32_t I __attribute__((vector_size(32)));
    typedef double D __attribute__((vector_size(64)));
};
template <>
struct CorsieDenoiser<16>
{
    typedef float F __attribute__((vector_size(64)));
    typedef int32_t I __attribute__((vector_size(64)));
    typedef double D __attribute__((vector_size(128)));
};

// The denoiser's steps over rows [da, a), W pixels of a row at a time. Each
// pixel takes its taps in the plain filter's order with its arithmetic, so
// the two agree but for the exponential, which is worked out here (espo)
// and taken once for a tap's two exponents.
template <int W>
class PassiDenoiser
{
public:
    // The first noise: the variance of the brightness over the 5 x 5 alike
    // pixels around, into var2.
    static void varianza(const PianiDenoiser& p, int da, int a);
    // One a-trous pass with its taps salto apart, the noise that stops it
    // blurred over 3 x 3: colour, brightness and noise into r2, g2, b2,
    // lum2, var2.
    static void filtra(const PianiDenoiser& p, int salto, int da, int a);

private:
    using F = typename CorsieDenoiser<W>::F;
    using I = typename CorsieDenoiser<W>::I;
    using D = typename CorsieDenoiser<W>::D;

    __attribute__((always_inline)) static F carica(const float* p)
    {
        F v;
        std::memcpy(&v, p, sizeof v);
        return v;
    }
    __attribute__((always_inline)) static void scrivi(float* p, F v, int corsie)
    {
        if (corsie == W)
            std::memcpy(p, &v, sizeof v);
        else
            for (int k = 0; k < corsie; ++k)
                p[k] = v[k];
    }
    __attribute__((always_inline)) static F tutti(float v) { return F{} + v; }
    __attribute__((always_inline)) static F modulo(F v)
    {
        I bit;
        std::memcpy(&bit, &v, sizeof bit);
        bit &= 0x7fffffff;
        std::memcpy(&v, &bit, sizeof v);
        return v;
    }
    // Which of the lanes' columns x, x + 1, ... lie inside the image.
    __attribute__((always_inline)) static I dentro(int x, int larghezza)
    {
        I c = corsie() + x;
        return (c >= 0) & (c < larghezza);
    }
    // Whether the taps of the lanes from x on, as far as portata either
    // side, all fall inside the row.
    static bool interni(int x, int portata, int larghezza)
    {
        return x - portata >= 0 && x + W - 1 + portata < larghezza;
    }
    __attribute__((always_inline)) static I corsie()
    {
        I c;
        for (int k = 0; k < W; ++k)
            c[k] = k;
        return c;
    }
    __attribute__((always_inline)) static F luminanza(F r, F g, F b)
    {
        return 0.2126f * r + 0.7152f * g + 0.0722f * b;
    }
    // exp of x <= 0 within an ulp or so of the C library's, not-a-number
    // kept; 0 below the smallest normal result.
    __attribute__((always_inline)) static F espo(F x);
    // The geometric likeness of the pixels at i and j, W of each, as the
    // likeness of their normals and the exponent of the rest: the filter
    // takes one exponential of its two exponents.
    __attribute__((always_inline)) static F somiglianza(const PianiDenoiser& p, size_t i, size_t j,
                                                        F& esponente);
};

// The steps by what the processor has: 16 pixels at a time with AVX-512
// (passidenoiseravx512.cpp), 8 with AVX2 (passidenoiseravx2.cpp), else 4.
// All give the same bits: the arithmetic is the same, nothing contracted.
struct ProcedureDenoiser
{
    void (*varianza)(const PianiDenoiser&, int, int);
    void (*filtra)(const PianiDenoiser&, int, int, int);
};
ProcedureDenoiser procedureDenoiserAvx2();
ProcedureDenoiser procedureDenoiserAvx512();

template <int W>
inline typename PassiDenoiser<W>::F PassiDenoiser<W>::espo(F x)
{
    // x = n ln 2 + r, |r| <= ln 2 / 2; exp(r) by its series to r^7.
    const F basso = tutti(-87.33f);
    const F xc = x < basso ? basso : x;
    const F t = xc * 1.44269504088896341f + 0.5f;
    I n = __builtin_convertvector(t, I);
    n -= (__builtin_convertvector(n, F) > t) & 1;
    const F nf = __builtin_convertvector(n, F);
    F r = xc - nf * 0.693359375f;
    r = r - nf * -2.12194440e-4f;
    const F z = r * r;
    F y = 1.9875691500e-4f * r + 1.3981999507e-3f;
    y = y * r + 8.3334519073e-3f;
    y = y * r + 4.1665795894e-2f;
    y = y * r + 1.6666665459e-1f;
    y = y * r + 5.0000001201e-1f;
    y = y * z + r + 1.f;
    const I e = (n + 127) << 23;
    F scala;
    std::memcpy(&scala, &e, sizeof scala);
    y *= scala;
    // Below the smallest normal a weight adds nothing the sums can show.
    y = x < basso ? F{} : y;
    return x != x ? x : y;
}

template <int W>
inline typename PassiDenoiser<W>::F PassiDenoiser<W>::somiglianza(const PianiDenoiser& p, size_t i, size_t j,
                                                                  F& esponente)
{
    const F zero = tutti(0.f), uno = tutti(1.f);
    F w = uno;
    I diversi = {};
    if (p.nx) {
        const F vi = carica(p.vuoto + i), vj = carica(p.vuoto + j);
        diversi = vi != vj;
        const F dot = carica(p.nx + i) * carica(p.nx + j) + carica(p.ny + i) * carica(p.ny + j)
                      + carica(p.nz + i) * carica(p.nz + j);
        F d = zero < dot ? dot : zero;
        for (int e = 1; e < 64; e *= 2)
            d *= d;
        w = vi != zero ? uno : d;
    }
    const F da = carica(p.alfa + i) - carica(p.alfa + j);
    F d2 = da * da;
    if (p.ar) {
        const F dr = carica(p.ar + i) - carica(p.ar + j);
        d2 += dr * dr;
        const F dg = carica(p.ag + i) - carica(p.ag + j);
        d2 += dg * dg;
        const F db = carica(p.ab + i) - carica(p.ab + j);
        d2 += db * db;
    }
    esponente = -d2 / 0.01f;
    return diversi ? zero : w;
}

template <int W>
void PassiDenoiser<W>::varianza(const PianiDenoiser& p, int da, int a)
{
    const D zeroD = {};
    const F zero = {};
    for (int y = da; y < a; ++y)
        for (int x = 0; x < p.larghezza; x += W) {
            const size_t i = p.indice(x, y);
            const bool bordo = !interni(x, 2, p.larghezza);
            D s = zeroD, m = zeroD, q = zeroD;
            for (int dy = -2; dy <= 2; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= p.altezza)
                    continue;
                for (int dx = -2; dx <= 2; ++dx) {
                    const size_t j = p.indice(x + dx, yy);
                    F esponente;
                    F w = somiglianza(p, i, j, esponente);
                    w *= espo(esponente);
                    F l = carica(p.lum + j);
                    // A lane outside adds nothing, as a tap not taken.
                    if (bordo) {
                        const I ok = dentro(x + dx, p.larghezza);
                        w = ok ? w : zero;
                        l = ok ? l : zero;
                    }
                    const D wd = __builtin_convertvector(w, D);
                    const D ld = __builtin_convertvector(l, D);
                    s += wd;
                    m += wd * ld;
                    q += wd * ld * ld;
                }
            }
            const int corsie = p.larghezza - x < W ? p.larghezza - x : W;
            for (int k = 0; k < corsie; ++k) {
                const double v = q[k] / s[k] - (m[k] / s[k]) * (m[k] / s[k]);
                p.var2[i + size_t(k)] = s[k] > 0.0 ? float(0.0 < v ? v : 0.0) : 0.f;
            }
        }
}

template <int W>
void PassiDenoiser<W>::filtra(const PianiDenoiser& p, int salto, int da, int a)
{
    constexpr float kNucleo[3] = {3.f / 8.f, 1.f / 4.f, 1.f / 16.f};
    const F zero = tutti(0.f);
    F nucleo[5][5];
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            nucleo[dy + 2][dx + 2] = tutti(kNucleo[dx < 0 ? -dx : dx] * kNucleo[dy < 0 ? -dy : dy]);
    for (int y = da; y < a; ++y)
        for (int x = 0; x < p.larghezza; x += W) {
            const size_t i = p.indice(x, y);
            const F cr = carica(p.r + i), cg = carica(p.g + i), cb = carica(p.b + i);
            const F lp = carica(p.lum + i);
            // The noise of the pixel itself is too noisy to stop the filter.
            F somma3 = zero, v3 = zero;
            for (int dy = -1; dy <= 1; ++dy) {
                const int yy = y + dy;
                if (yy < 0 || yy >= p.altezza)
                    continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    const I ok = dentro(x + dx, p.larghezza);
                    const F w = tutti((dx ? 0.25f : 0.5f) * (dy ? 0.25f : 0.5f));
                    somma3 += ok ? w : zero;
                    v3 += ok ? w * carica(p.var + p.indice(x + dx, yy)) : zero;
                }
            }
            const F sf = v3 / somma3;
            F sigma;
            for (int k = 0; k < W; ++k)
                sigma[k] = 4.f * std::sqrt(sf[k]) + 1e-4f;
            F somma = zero, v = zero, dr = zero, dg = zero, db = zero;
            const bool bordo = !interni(x, 2 * salto, p.larghezza);
            for (int dy = -2; dy <= 2; ++dy) {
                const int yy = y + dy * salto;
                if (yy < 0 || yy >= p.altezza)
                    continue;
                for (int dx = -2; dx <= 2; ++dx) {
                    const int xx = x + dx * salto;
                    const size_t j = p.indice(xx, yy);
                    F w = nucleo[dy + 2][dx + 2];
                    if (dx || dy) {
                        F esponente;
                        const F n = somiglianza(p, i, j, esponente);
                        w *= n * espo(esponente - modulo(lp - carica(p.lum + j)) / sigma);
                    }
                    I ok = w > zero;
                    if (bordo)
                        ok &= dentro(xx, p.larghezza);
                    somma += ok ? w : zero;
                    v += ok ? w * w * carica(p.var + j) : zero;
                    dr += ok ? w * (carica(p.r + j) - cr) : zero;
                    dg += ok ? w * (carica(p.g + j) - cg) : zero;
                    db += ok ? w * (carica(p.b + j) - cb) : zero;
                }
            }
            // A colour past any measure (the tone mapper not first) spoils
            // no neighbour.
            const F limite = tutti(3.40282347e+38f);
            F fr = cr + dr / somma, fg = cg + dg / somma, fb = cb + db / somma;
            fr = modulo(fr) <= limite ? fr : cr;
            fg = modulo(fg) <= limite ? fg : cg;
            fb = modulo(fb) <= limite ? fb : cb;
            const int corsie = p.larghezza - x < W ? p.larghezza - x : W;
            scrivi(p.r2 + i, fr, corsie);
            scrivi(p.g2 + i, fg, corsie);
            scrivi(p.b2 + i, fb, corsie);
            scrivi(p.lum2 + i, luminanza(fr, fg, fb), corsie);
            scrivi(p.var2 + i, v / (somma * somma), corsie);
        }
}

} // namespace photorender
