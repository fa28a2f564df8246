#pragma once

// Small fixed-size vectors for the renderer's parameters: plain aggregates of
// two, three or four components, laid out as the renderer's data types.

#include <cmath>
#include <cstdint>

namespace rkcommon {
namespace math {

template <typename T, int N>
struct vec_t;

template <typename T>
struct vec_t<T, 2>
{
    using scalar_t = T;
    T x{}, y{};
    constexpr vec_t() = default;
    constexpr explicit vec_t(T v) : x(v), y(v) {}
    constexpr vec_t(T a, T b) : x(a), y(b) {}
    T& operator[](int i) { return (&x)[i]; }
    const T& operator[](int i) const { return (&x)[i]; }
};

template <typename T>
struct vec_t<T, 3>
{
    using scalar_t = T;
    T x{}, y{}, z{};
    constexpr vec_t() = default;
    constexpr explicit vec_t(T v) : x(v), y(v), z(v) {}
    constexpr vec_t(T a, T b, T c) : x(a), y(b), z(c) {}
    T& operator[](int i) { return (&x)[i]; }
    const T& operator[](int i) const { return (&x)[i]; }
};

template <typename T>
struct vec_t<T, 4>
{
    using scalar_t = T;
    T x{}, y{}, z{}, w{};
    constexpr vec_t() = default;
    constexpr explicit vec_t(T v) : x(v), y(v), z(v), w(v) {}
    constexpr vec_t(T a, T b, T c, T d) : x(a), y(b), z(c), w(d) {}
    T& operator[](int i) { return (&x)[i]; }
    const T& operator[](int i) const { return (&x)[i]; }
};

template <typename T, int N>
inline vec_t<T, N> operator+(vec_t<T, N> a, const vec_t<T, N>& b)
{
    for (int i = 0; i < N; ++i)
        a[i] += b[i];
    return a;
}

template <typename T, int N>
inline vec_t<T, N> operator-(vec_t<T, N> a, const vec_t<T, N>& b)
{
    for (int i = 0; i < N; ++i)
        a[i] -= b[i];
    return a;
}

template <typename T, int N>
inline vec_t<T, N> operator-(vec_t<T, N> a)
{
    for (int i = 0; i < N; ++i)
        a[i] = -a[i];
    return a;
}

template <typename T, int N>
inline vec_t<T, N> operator*(vec_t<T, N> a, const vec_t<T, N>& b)
{
    for (int i = 0; i < N; ++i)
        a[i] *= b[i];
    return a;
}

template <typename T, int N>
inline vec_t<T, N> operator*(vec_t<T, N> a, T s)
{
    for (int i = 0; i < N; ++i)
        a[i] *= s;
    return a;
}

template <typename T, int N>
inline vec_t<T, N> operator*(T s, vec_t<T, N> a)
{
    return a * s;
}

template <typename T, int N>
inline vec_t<T, N> operator/(vec_t<T, N> a, T s)
{
    for (int i = 0; i < N; ++i)
        a[i] /= s;
    return a;
}

template <typename T, int N>
inline bool operator==(const vec_t<T, N>& a, const vec_t<T, N>& b)
{
    for (int i = 0; i < N; ++i)
        if (!(a[i] == b[i]))
            return false;
    return true;
}

template <typename T, int N>
inline bool operator!=(const vec_t<T, N>& a, const vec_t<T, N>& b)
{
    return !(a == b);
}

template <typename T, int N>
inline T dot(const vec_t<T, N>& a, const vec_t<T, N>& b)
{
    T s = T(0);
    for (int i = 0; i < N; ++i)
        s += a[i] * b[i];
    return s;
}

template <typename T>
inline vec_t<T, 3> cross(const vec_t<T, 3>& a, const vec_t<T, 3>& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

template <typename T, int N>
inline T length(const vec_t<T, N>& a)
{
    return std::sqrt(dot(a, a));
}

// A zero vector stays zero.
template <typename T, int N>
inline vec_t<T, N> normalize(const vec_t<T, N>& a)
{
    const T l = length(a);
    return l > T(0) ? a * (T(1) / l) : a;
}

using vec2f = vec_t<float, 2>;
using vec3f = vec_t<float, 3>;
using vec4f = vec_t<float, 4>;
using vec2i = vec_t<int32_t, 2>;
using vec3i = vec_t<int32_t, 3>;
using vec4i = vec_t<int32_t, 4>;
using vec2ui = vec_t<uint32_t, 2>;
using vec3ui = vec_t<uint32_t, 3>;
using vec4ui = vec_t<uint32_t, 4>;
using vec2uc = vec_t<uint8_t, 2>;
using vec3uc = vec_t<uint8_t, 3>;
using vec4uc = vec_t<uint8_t, 4>;

} // namespace math
} // namespace rkcommon
