/*
 * Holds the one image store, built on first use, and the render count, which svuota does not
 * reset.
 */
#include "styles/cachetasselli.h"

namespace {
quint64 g_rese = 0;
} // namespace

QCache<QByteArray, QImage>& CacheTasselli::store()
{
    static QCache<QByteArray, QImage> cache(kMaxKb);
    return cache;
}

void CacheTasselli::svuota()
{
    store().clear();
}

quint64 CacheTasselli::rese()
{
    return g_rese;
}

void CacheTasselli::contaResa()
{
    ++g_rese;
}
