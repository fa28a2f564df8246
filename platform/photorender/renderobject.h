#pragma once

#include <ospray/ospray.h>

#include <atomic>
#include <map>
#include <set>
#include <string>

namespace photorender {

// One parameter as it was set: its type and a copy of its bytes; an object
// parameter holds a reference to the object.
struct Parametro
{
    OSPDataType tipo = OSP_UNKNOWN;
    unsigned char byte[64] = {};
    std::string testo;
    class RenderObject* oggetto = nullptr;
    bool letto = false;
};

// What every renderer object shares: a kind, a reference count, typed named
// parameters read on commit. A parameter no commit reads is named once in the
// diagnostics; one of the wrong type is named and left at its default.
class RenderObject
{
public:
    RenderObject(OSPDataType tipo, std::string kind);
    virtual ~RenderObject();
    RenderObject(const RenderObject&) = delete;
    RenderObject& operator=(const RenderObject&) = delete;

    OSPDataType tipo() const { return m_tipo; }
    const std::string& kind() const { return m_kind; }

    void retain() { m_riferimenti.fetch_add(1, std::memory_order_relaxed); }
    void release();

    void setParam(const char* nome, OSPDataType tipo, const void* mem);
    void removeParam(const char* nome);
    void commit();

    static long liveObjects();

    // Readers for commit(). Each marks the name as read.
    bool boolParam(const char* nome, bool def);
    int64_t intParam(const char* nome, int64_t def);
    float floatParam(const char* nome, float def);
    // A vec3f, or a vec4f whose first three components are taken.
    void vec3Param(const char* nome, float out[3], const float def[3]);
    bool bytesParam(const char* nome, OSPDataType tipo, void* out, size_t size);
    // The object of an object parameter of kind tipo (or any kind for OSP_OBJECT).
    RenderObject* objectParam(const char* nome, OSPDataType tipo);
    // Accepted and not used.
    void accept(const char* nome);
    bool has(const char* nome) const { return m_parametri.count(nome) != 0; }
    OSPDataType tipoParam(const char* nome) const
    {
        auto it = m_parametri.find(nome);
        return it == m_parametri.end() ? OSP_UNKNOWN : it->second.tipo;
    }

protected:
    virtual void onCommit() = 0;

private:
    Parametro* trova(const char* nome);
    void tipoSbagliato(const char* nome, const Parametro& p, const char* atteso);

    OSPDataType m_tipo;
    std::string m_kind;
    std::atomic<int> m_riferimenti{1};
    std::map<std::string, Parametro> m_parametri;
    std::set<std::string> m_segnalati;
};

size_t dimensioneTipo(OSPDataType tipo);
bool tipoOggetto(OSPDataType tipo);
const char* nomeTipo(OSPDataType tipo);

} // namespace photorender
