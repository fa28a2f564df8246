/*
 * Derives one Ed25519 key pair on first use and hands out copies of its halves. Both accessors
 * read the same function-local static, so the two keys match, and each run gets the same pair.
 */
#include "chiavefuzzaggiornamento.h"

#include <sodium.h>

namespace {

struct Coppia {
    QByteArray pubblica{crypto_sign_PUBLICKEYBYTES, 0};
    QByteArray segreta{crypto_sign_SECRETKEYBYTES, 0};
};

const Coppia& coppia()
{
    static const Coppia pair = [] {
        Coppia c;
        if (sodium_init() < 0)
            return c;
        unsigned char seed[crypto_sign_SEEDBYTES];
        // Values wrap modulo 256: 3, 14, 25, and at i = 23, 256 is stored as 0.
        for (unsigned i = 0; i < sizeof seed; ++i)
            seed[i] = static_cast<unsigned char>(i * 11 + 3);
        crypto_sign_seed_keypair(reinterpret_cast<unsigned char*>(c.pubblica.data()),
                                 reinterpret_cast<unsigned char*>(c.segreta.data()), seed);
        return c;
    }();
    return pair;
}

} // namespace

QByteArray ChiaveFuzzAggiornamento::pubblica()
{
    return coppia().pubblica;
}

QByteArray ChiaveFuzzAggiornamento::segreta()
{
    return coppia().segreta;
}
