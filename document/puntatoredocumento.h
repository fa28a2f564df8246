#pragma once

#include <QObject>
#include <QPointer>

#include "document/documento.h"

// A document pointer that turns null once the document is gone: it watches
// the document's object, as QPointer watches a QObject.
class PuntatoreDocumento
{
public:
    PuntatoreDocumento(Documento* documento = nullptr)
        : m_documento(documento)
        , m_oggetto(documento ? documento->oggetto() : nullptr)
    {
    }
    Documento* data() const { return m_oggetto ? m_documento : nullptr; }
    operator Documento*() const { return data(); }
    Documento* operator->() const { return data(); }
    Documento& operator*() const { return *data(); }

private:
    Documento* m_documento = nullptr;
    QPointer<QObject> m_oggetto;
};
