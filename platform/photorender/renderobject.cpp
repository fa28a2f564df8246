#include "renderobject.h"

#include "photorenderlog.h"

#include <cstring>

namespace photorender {

namespace {
std::atomic<long> g_vivi{0};
}

size_t dimensioneTipo(OSPDataType tipo)
{
    switch (tipo) {
    case OSP_BOOL: return 1;
    case OSP_CHAR: case OSP_UCHAR: return 1;
    case OSP_VEC2UC: return 2;
    case OSP_VEC3UC: return 3;
    case OSP_VEC4UC: return 4;
    case OSP_SHORT: case OSP_USHORT: return 2;
    case OSP_INT: case OSP_UINT: case OSP_FLOAT: return 4;
    case OSP_VEC2I: case OSP_VEC2UI: case OSP_VEC2F: case OSP_LONG: case OSP_ULONG: case OSP_DOUBLE: return 8;
    case OSP_VEC3I: case OSP_VEC3UI: case OSP_VEC3F: return 12;
    case OSP_VEC4I: case OSP_VEC4UI: case OSP_VEC4F: return 16;
    case OSP_AFFINE3F: return 48;
    case OSP_VOID_PTR: case OSP_STRING: return sizeof(void*);
    default: return tipoOggetto(tipo) ? sizeof(void*) : 0;
    }
}

bool tipoOggetto(OSPDataType tipo)
{
    return tipo >= OSP_OBJECT && tipo <= OSP_WORLD;
}

const char* nomeTipo(OSPDataType tipo)
{
    switch (tipo) {
    case OSP_BOOL: return "bool";
    case OSP_INT: return "int";
    case OSP_UINT: return "uint";
    case OSP_FLOAT: return "float";
    case OSP_DOUBLE: return "double";
    case OSP_VEC2F: return "vec2f";
    case OSP_VEC3F: return "vec3f";
    case OSP_VEC4F: return "vec4f";
    case OSP_VEC3UI: return "vec3ui";
    case OSP_VEC4UC: return "vec4uc";
    case OSP_STRING: return "string";
    case OSP_DATA: return "data";
    default: return tipoOggetto(tipo) ? "object" : "other";
    }
}

RenderObject::RenderObject(OSPDataType tipo, std::string kind) : m_tipo(tipo), m_kind(std::move(kind))
{
    g_vivi.fetch_add(1, std::memory_order_relaxed);
}

RenderObject::~RenderObject()
{
    for (auto& voce : m_parametri)
        if (voce.second.oggetto)
            voce.second.oggetto->release();
    g_vivi.fetch_sub(1, std::memory_order_relaxed);
}

long RenderObject::liveObjects()
{
    return g_vivi.load(std::memory_order_relaxed);
}

void RenderObject::release()
{
    if (m_riferimenti.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

void RenderObject::setParam(const char* nome, OSPDataType tipo, const void* mem)
{
    if (!nome)
        return;
    Parametro p;
    p.tipo = tipo;
    if (tipo == OSP_STRING) {
        p.testo = mem ? static_cast<const char*>(mem) : "";
    } else if (tipoOggetto(tipo)) {
        OSPObject handle = mem ? *static_cast<const OSPObject*>(mem) : nullptr;
        p.oggetto = reinterpret_cast<RenderObject*>(handle);
        if (p.oggetto)
            p.oggetto->retain();
    } else {
        const size_t n = dimensioneTipo(tipo);
        if (n == 0 || n > sizeof(p.byte) || !mem) {
            qCDebug(lcFotoreal) << "parameter" << nome << "of" << m_kind.c_str() << "has a type the renderer does not store";
            return;
        }
        std::memcpy(p.byte, mem, n);
    }
    removeParam(nome);
    m_parametri.emplace(nome, std::move(p));
}

void RenderObject::removeParam(const char* nome)
{
    auto it = m_parametri.find(nome);
    if (it == m_parametri.end())
        return;
    if (it->second.oggetto)
        it->second.oggetto->release();
    m_parametri.erase(it);
}

void RenderObject::commit()
{
    for (auto& voce : m_parametri)
        voce.second.letto = false;
    onCommit();
    for (auto& voce : m_parametri)
        if (!voce.second.letto && m_segnalati.insert(voce.first).second)
            qCDebug(lcFotoreal).nospace() << "unknown parameter \"" << voce.first.c_str() << "\" of "
                                          << m_kind.c_str() << " ignored";
}

Parametro* RenderObject::trova(const char* nome)
{
    auto it = m_parametri.find(nome);
    if (it == m_parametri.end())
        return nullptr;
    it->second.letto = true;
    return &it->second;
}

void RenderObject::tipoSbagliato(const char* nome, const Parametro& p, const char* atteso)
{
    if (m_segnalati.insert(std::string(nome) + "#tipo").second)
        qCDebug(lcFotoreal).nospace() << "parameter \"" << nome << "\" of " << m_kind.c_str() << " is a "
                                      << nomeTipo(p.tipo) << ", not a " << atteso << ": default kept";
}

bool RenderObject::boolParam(const char* nome, bool def)
{
    Parametro* p = trova(nome);
    if (!p)
        return def;
    if (p->tipo != OSP_BOOL) {
        tipoSbagliato(nome, *p, "bool");
        return def;
    }
    return p->byte[0] != 0;
}

int64_t RenderObject::intParam(const char* nome, int64_t def)
{
    Parametro* p = trova(nome);
    if (!p)
        return def;
    switch (p->tipo) {
    case OSP_CHAR: return static_cast<signed char>(p->byte[0]);
    case OSP_UCHAR: return p->byte[0];
    case OSP_SHORT: { int16_t v; std::memcpy(&v, p->byte, 2); return v; }
    case OSP_USHORT: { uint16_t v; std::memcpy(&v, p->byte, 2); return v; }
    case OSP_INT: { int32_t v; std::memcpy(&v, p->byte, 4); return v; }
    case OSP_UINT: { uint32_t v; std::memcpy(&v, p->byte, 4); return v; }
    case OSP_LONG: { int64_t v; std::memcpy(&v, p->byte, 8); return v; }
    case OSP_ULONG: { uint64_t v; std::memcpy(&v, p->byte, 8); return static_cast<int64_t>(v); }
    default:
        tipoSbagliato(nome, *p, "integer");
        return def;
    }
}

float RenderObject::floatParam(const char* nome, float def)
{
    Parametro* p = trova(nome);
    if (!p)
        return def;
    if (p->tipo != OSP_FLOAT) {
        tipoSbagliato(nome, *p, "float");
        return def;
    }
    float v;
    std::memcpy(&v, p->byte, 4);
    return v;
}

void RenderObject::vec3Param(const char* nome, float out[3], const float def[3])
{
    std::memcpy(out, def, 3 * sizeof(float));
    Parametro* p = trova(nome);
    if (!p)
        return;
    if (p->tipo != OSP_VEC3F && p->tipo != OSP_VEC4F) {
        tipoSbagliato(nome, *p, "vec3f");
        return;
    }
    std::memcpy(out, p->byte, 3 * sizeof(float));
}

bool RenderObject::bytesParam(const char* nome, OSPDataType tipo, void* out, size_t size)
{
    Parametro* p = trova(nome);
    if (!p)
        return false;
    if (p->tipo != tipo || dimensioneTipo(tipo) != size) {
        tipoSbagliato(nome, *p, nomeTipo(tipo));
        return false;
    }
    std::memcpy(out, p->byte, size);
    return true;
}

RenderObject* RenderObject::objectParam(const char* nome, OSPDataType tipo)
{
    Parametro* p = trova(nome);
    if (!p)
        return nullptr;
    if (!tipoOggetto(p->tipo) || (tipo != OSP_OBJECT && p->tipo != tipo && p->tipo != OSP_OBJECT)) {
        tipoSbagliato(nome, *p, nomeTipo(tipo));
        return nullptr;
    }
    if (p->oggetto && tipo != OSP_OBJECT && p->oggetto->tipo() != tipo) {
        tipoSbagliato(nome, *p, nomeTipo(tipo));
        return nullptr;
    }
    return p->oggetto;
}

void RenderObject::accept(const char* nome)
{
    trova(nome);
}

} // namespace photorender
