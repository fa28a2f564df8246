#include "document/documento.h"

#include <QObject>
#include <QVariant>

#include "document/finestradocumento.h"
#include "document/statovista.h"
#include "document/tipoolocalita.h"

namespace {

// The property by which a document's own object finds its document.
constexpr char kDocumento[] = "veltocad.documento";

// What a document with no window is shown on: nothing.
FinestraDocumento* finestraQuieta()
{
    static FinestraDocumento quieta;
    return &quieta;
}

} // namespace

FinestraDocumento::~FinestraDocumento() = default;

StatoVista FinestraDocumento::statoVista() const
{
    return {};
}

Documento::Documento()
    : m_oggettoProprio(std::make_unique<QObject>())
{
    m_oggettoProprio->setProperty(kDocumento, QVariant::fromValue(static_cast<void*>(this)));
    m_oggetto = m_oggettoProprio.get();
}

Documento::~Documento()
{
    qDeleteAll(localitaLatitudine);
}

FinestraDocumento* Documento::finestra() const
{
    return m_finestra ? m_finestra : finestraQuieta();
}

void Documento::setFinestra(FinestraDocumento* finestra)
{
    m_finestra = finestra;
}

Documento* Documento::di(const QObject* object)
{
    if (!object)
        return nullptr;
    if (auto* documento = dynamic_cast<Documento*>(const_cast<QObject*>(object)))
        return documento;
    return static_cast<Documento*>(object->property(kDocumento).value<void*>());
}

void Documento::setOggetto(QObject* object)
{
    m_oggetto = object ? object : m_oggettoProprio.get();
}

void Documento::setMycamera(cameraItem* cam)
{
    mycamera = cam;
    if (cam)
        finestra()->mostraCamera(cam);
}
