/*
 * Smooths a noisy RGBA float image in place by five passes of a 5 x 5 filter that stops at edges,
 * its taps twice as far apart at each pass. filtroPiano copies the input, builds a Guida on the
 * copy and estimates a variance for each pixel. Each pass then blurs that variance, filters colour
 * and variance into second buffers and swaps them in. Guida::peso weighs neighbours in both the
 * estimate and the passes. Guida holds plain pointers, so the copied image and the caller's albedo
 * must outlive it.
 */
#pragma once

// The denoiser's filter tap by tap, as the renderer first had it: the
// reference the renderer's own filter is held to.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace riferimento {

// The taps stand 1, 2, 4, 8 and 16 pixels apart, so the last pass reaches 2 * 16 = 32 pixels and
// all five together 62 each way.
constexpr int kPassi = 5;
// The B3 spline's taps at 0, 1 and 2.
constexpr float kNucleo[3] = {3.f / 8.f, 1.f / 4.f, 1.f / 16.f};
// How sharply normals, albedo and coverage, and brightness against its
// noise, stop the filter.
constexpr float kSigmaLuminanza = 4.f;
// Divides a squared difference as it is: 0.1 in one albedo channel gives 0.01 / 0.01 = 1, a weight
// of exp(-1), about 0.37.
constexpr float kSigmaAlbedo2 = 0.01f;
// Must be a power of two, since peso gets there by squaring: six squarings make 64, and 48 would
// give 64 too.
constexpr int kEsponenteNormale = 64;

inline float luminanza(const float* c)
{
    return 0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2];
}

// Every row at once, on one thread.
template <typename F>
void perRighe(int altezza, F lavoro)
{
    lavoro(0, altezza);
}

// The geometric likeness of pixels i and j: shading normals (a pixel that
// met nothing is like only another such), albedo and coverage.
class Guida
{
public:
    Guida(const float* rgba, const float* albedo, const float* normale, size_t pixel)
        : m_rgba(rgba)
        , m_albedo(albedo)
    {
        // m_normale stays empty here, which tells peso to leave normals out.
        if (!normale)
            return;
        m_normale.resize(pixel * 3, 0.f);
        for (size_t i = 0; i < pixel; ++i) {
            const float* n = normale + 3 * i;
            const float l = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
            // Shorter normals stay at zero, the mark peso reads as a pixel that met nothing, and
            // nothing is divided by zero.
            if (l > 1e-6f)
                for (int c = 0; c < 3; ++c)
                    m_normale[3 * i + c] = n[c] / l;
        }
    }

    float peso(size_t i, size_t j) const
    {
        float w = 1.f;
        if (!m_normale.empty()) {
            const float* a = &m_normale[3 * i];
            const float* b = &m_normale[3 * j];
            const bool nullaA = a[0] == 0.f && a[1] == 0.f && a[2] == 0.f;
            const bool nullaB = b[0] == 0.f && b[1] == 0.f && b[2] == 0.f;
            if (nullaA != nullaB)
                return 0.f;
            if (!nullaA) {
                // Normals facing apart are cut to 0 first, or the even power would turn -1 into
                // full likeness. Ten degrees apart, 0.985 to the 64th leaves about 0.38.
                float d = std::max(0.f, a[0] * b[0] + a[1] * b[1] + a[2] * b[2]);
                for (int e = 1; e < kEsponenteNormale; e *= 2)
                    d *= d;
                w = d;
            }
        }
        const float da = m_rgba[4 * i + 3] - m_rgba[4 * j + 3];
        float d2 = da * da;
        if (m_albedo)
            for (int c = 0; c < 3; ++c) {
                const float d = m_albedo[3 * i + c] - m_albedo[3 * j + c];
                d2 += d * d;
            }
        return w * std::exp(-d2 / kSigmaAlbedo2);
    }

private:
    const float* m_rgba;
    const float* m_albedo;
    std::vector<float> m_normale;
};

// rgba has four floats a pixel, albedo and normale three; either guide may be null.
inline void filtroPiano(float* rgba, const float* albedo, const float* normale, int larghezza, int altezza)
{
    if (!rgba || larghezza <= 0 || altezza <= 0)
        return;
    const size_t pixel = size_t(larghezza) * size_t(altezza);
    // The alpha, which the filter leaves, guides it from the input.
    const std::vector<float> ingresso(rgba, rgba + pixel * 4);
    const Guida guida(ingresso.data(), albedo, normale, pixel);

    // The noise to start from: the variance of the brightness among the
    // pixels around that are alike.
    std::vector<float> varianza(pixel);
    perRighe(altezza, [&](int da, int a) {
        for (int y = da; y < a; ++y)
            for (int x = 0; x < larghezza; ++x) {
                const size_t i = size_t(y) * larghezza + x;
                // Weighted sums of 1, l and l squared, in double because the variance is a small
                // difference of large terms. Brightnesses 1 and 3 of equal weight 1 give s = 2, m
                // = 4, q = 10, and 10 / 2 - 2 * 2 = 1.
                double s = 0.0, m = 0.0, q = 0.0;
                for (int dy = -2; dy <= 2; ++dy)
                    for (int dx = -2; dx <= 2; ++dx) {
                        const int xx = x + dx, yy = y + dy;
                        if (xx < 0 || yy < 0 || xx >= larghezza || yy >= altezza)
                            continue;
                        const size_t j = size_t(yy) * larghezza + xx;
                        const double w = guida.peso(i, j);
                        const double l = luminanza(&ingresso[4 * j]);
                        s += w;
                        m += w * l;
                        q += w * l * l;
                    }
                // Rounding can bring the difference just below zero, which would make the square
                // root in the passes NaN. With 0.0 as the first argument, a NaN from an infinite
                // colour also ends as 0.
                varianza[i] = s > 0.0 ? float(std::max(0.0, q / s - (m / s) * (m / s))) : 0.f;
            }
    });

    std::vector<float> colore(ingresso), prossimo(pixel * 4), varianzaProssima(pixel), sfocata(pixel);
    for (int passo = 0; passo < kPassi; ++passo) {
        const int salto = 1 << passo;
        // The noise of the pixel itself is too noisy to stop the filter.
        perRighe(altezza, [&](int da, int a) {
            for (int y = da; y < a; ++y)
                for (int x = 0; x < larghezza; ++x) {
                    float s = 0.f, v = 0.f;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int xx = x + dx, yy = y + dy;
                            if (xx < 0 || yy < 0 || xx >= larghezza || yy >= altezza)
                                continue;
                            // The centre weighs 1/4, the sides 1/8 and the corners 1/16, one in
                            // all. Taps off the image are dropped, so the sum is divided by s: in
                            // a corner of a larger image s is 9/16.
                            const float w = (dx ? 0.25f : 0.5f) * (dy ? 0.25f : 0.5f);
                            s += w;
                            v += w * varianza[size_t(yy) * larghezza + xx];
                        }
                    sfocata[size_t(y) * larghezza + x] = v / s;
                }
        });
        perRighe(altezza, [&](int da, int a) {
            for (int y = da; y < a; ++y)
                for (int x = 0; x < larghezza; ++x) {
                    const size_t i = size_t(y) * larghezza + x;
                    const float* cp = &colore[4 * i];
                    const float lp = luminanza(cp);
                    // Four standard deviations: a variance of 0.01 gives about 0.4. The small term
                    // keeps the division below defined where the variance is zero.
                    const float sigma = kSigmaLuminanza * std::sqrt(sfocata[i]) + 1e-4f;
                    float somma = 0.f, v = 0.f;
                    // Sums differences from the centre, not colours: equal neighbours add exact
                    // zeros, so an even image comes out the same to the bit.
                    float d[3] = {0.f, 0.f, 0.f};
                    for (int dy = -2; dy <= 2; ++dy)
                        for (int dx = -2; dx <= 2; ++dx) {
                            const int xx = x + dx * salto, yy = y + dy * salto;
                            if (xx < 0 || yy < 0 || xx >= larghezza || yy >= altezza)
                                continue;
                            const size_t j = size_t(yy) * larghezza + xx;
                            const float* cq = &colore[4 * j];
                            float w = kNucleo[std::abs(dx)] * kNucleo[std::abs(dy)];
                            // The centre skips the likeness, which keeps its weight at 9/64 and so
                            // somma above zero, even where its own brightness is infinite and the
                            // difference would be NaN.
                            if (j != i)
                                w *= guida.peso(i, j) * std::exp(-std::fabs(lp - luminanza(cq)) / sigma);
                            // Written as a negation so that a NaN weight is dropped too; w <= 0
                            // would let it through.
                            if (!(w > 0.f))
                                continue;
                            somma += w;
                            v += w * w * varianza[j];
                            for (int c = 0; c < 3; ++c)
                                d[c] += w * (cq[c] - cp[c]);
                        }
                    float* out = &prossimo[4 * i];
                    // A colour past any measure (the tone mapper not first)
                    // spoils no neighbour.
                    for (int c = 0; c < 3; ++c) {
                        const float filtrato = cp[c] + d[c] / somma;
                        out[c] = std::isfinite(filtrato) ? filtrato : cp[c];
                    }
                    out[3] = cp[3];
                    // The variance of a weighted mean of independent values: two equal weights
                    // over variance 1 give 2 / 4 = 0.5. The next pass thus stops at smaller
                    // differences.
                    varianzaProssima[i] = v / (somma * somma);
                }
        });
        // Swapped only once the whole pass is done, since every pixel must read the previous pass.
        // After the last swap the result is in colore.
        colore.swap(prossimo);
        varianza.swap(varianzaProssima);
    }
    std::copy(colore.begin(), colore.end(), rgba);
}

} // namespace riferimento
