#include "portachiavi.h"

#include "portachiavisistema.h"

namespace {

Portachiavi* g_installato = nullptr;

} // namespace

Portachiavi::~Portachiavi() = default;

const QString& Portachiavi::servizio()
{
    static const QString name = QStringLiteral("VeltoCad");
    return name;
}

Portachiavi& Portachiavi::attuale()
{
    if (g_installato)
        return *g_installato;
    static PortachiaviSistema sistema;
    return sistema;
}

void Portachiavi::installa(Portachiavi* store)
{
    g_installato = store;
}
