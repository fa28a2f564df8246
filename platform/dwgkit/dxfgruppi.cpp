#include "dxfgruppi.h"

#include <QCoreApplication>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/odbase/oderror.h"

namespace {
const char kSentinella[] = "AutoCAD Binary DXF\r\n\x1a";
constexpr int kLunghezzaSentinella = 22; // with its closing zero

bool spazio(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}
} // namespace

DxfGruppi::DxfGruppi(const QByteArray& data)
    : m_data(data)
{
    if (m_data.size() >= kLunghezzaSentinella
        && std::memcmp(m_data.constData(), kSentinella, kLunghezzaSentinella) == 0) {
        m_binario = true;
        m_pos = kLunghezzaSentinella;
        // The first group is "0 SECTION" or a "999" comment: their two-byte
        // codes are 00 00 and E7 03; a one-byte code never starts so.
        const auto primo = [&](int i) { return m_data.size() > m_pos + i ? uchar(m_data.at(int(m_pos) + i)) : 0; };
        m_codiciCorti = !(primo(0) == 0 && primo(1) == 0) && !(primo(0) == 0xE7 && primo(1) == 0x03);
    } else if (m_data.startsWith("\xEF\xBB\xBF")) {
        m_pos = 3;
    }
}

DxfGruppo::Tipo DxfGruppi::tipoDelCodice(int c, bool* valido)
{
    *valido = true;
    if ((c >= 0 && c <= 9) || c == 100 || c == 101 || c == 102 || c == 105 || (c >= 300 && c <= 309)
        || (c >= 320 && c <= 369) || (c >= 390 && c <= 399) || (c >= 410 && c <= 419)
        || (c >= 430 && c <= 439) || (c >= 470 && c <= 481) || c == 999 || (c >= 1000 && c <= 1003)
        || (c >= 1005 && c <= 1009))
        return DxfGruppo::Testo;
    if ((c >= 10 && c <= 59) || (c >= 110 && c <= 149) || (c >= 210 && c <= 239) || (c >= 460 && c <= 469)
        || (c >= 1010 && c <= 1059))
        return DxfGruppo::Reale;
    if ((c >= 60 && c <= 99) || (c >= 160 && c <= 179) || (c >= 270 && c <= 299) || (c >= 370 && c <= 389)
        || (c >= 400 && c <= 409) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || (c >= 1060 && c <= 1071))
        return DxfGruppo::Intero;
    if ((c >= 310 && c <= 319) || c == 1004)
        return DxfGruppo::Binario;
    *valido = false;
    return DxfGruppo::Testo;
}

void DxfGruppi::errore(int riga, const QString& messaggio) const
{
    throw OdError(eBadDxfSequence, QCoreApplication::translate("OdDxf", "Riga %1: %2").arg(riga).arg(messaggio));
}

bool DxfGruppi::prossimo(DxfGruppo& g)
{
    if (m_rimesso) {
        m_rimesso = false;
        g = m_ultimo;
        return true;
    }
    const bool ok = m_binario ? prossimoBinario(g) : prossimoTesto(g);
    if (ok)
        m_ultimo = g;
    return ok;
}

bool DxfGruppi::prossimoTesto(DxfGruppo& g)
{
    const char* const base = m_data.constData();
    const qint64 n = m_data.size();
    const auto riga = [&](const char*& inizio, const char*& fine) {
        if (m_pos >= n)
            return false;
        inizio = base + m_pos;
        const void* nl = std::memchr(inizio, '\n', size_t(n - m_pos));
        fine = nl ? static_cast<const char*>(nl) : base + n;
        m_pos = (fine - base) + (nl ? 1 : 0);
        ++m_riga;
        if (fine > inizio && fine[-1] == '\r')
            --fine;
        return true;
    };
    const char* a = nullptr;
    const char* b = nullptr;
    // Blank lines between groups are tolerated at the end of the file only.
    if (!riga(a, b))
        return false;
    while (a < b && spazio(*a))
        ++a;
    while (b > a && spazio(b[-1]))
        --b;
    if (a == b && m_pos >= n)
        return false;
    g.riga = m_riga;
    int codice = 0;
    const auto r = std::from_chars(a, b, codice);
    bool valido = r.ec == std::errc() && r.ptr == b;
    if (valido)
        g.tipo = tipoDelCodice(codice, &valido);
    if (!valido)
        errore(m_riga, QCoreApplication::translate("OdDxf", "codice di gruppo non valido \"%1\"")
                           .arg(QString::fromLatin1(a, int(qMin<qint64>(b - a, 40)))));
    g.codice = codice;
    if (!riga(a, b))
        errore(g.riga, QCoreApplication::translate("OdDxf", "il file è troncato prima del valore del codice %1")
                           .arg(codice));
    // Errors name the line of the value, where what is wrong is written.
    g.riga = m_riga;
    valoreTesto(g, a, b);
    return true;
}

void DxfGruppi::valoreTesto(DxfGruppo& g, const char* a, const char* b)
{
    if (g.tipo == DxfGruppo::Testo) {
        g.testo = QByteArray(a, int(b - a));
        return;
    }
    const char* x = a;
    const char* y = b;
    while (x < y && spazio(*x))
        ++x;
    while (y > x && spazio(y[-1]))
        --y;
    if (x < y && *x == '+')
        ++x;
    const auto nonValido = [&] {
        errore(m_riga, QCoreApplication::translate("OdDxf", "valore non valido \"%1\" per il codice %2")
                           .arg(QString::fromLatin1(a, int(qMin<qint64>(b - a, 40))))
                           .arg(g.codice));
    };
    if (g.tipo == DxfGruppo::Binario) {
        g.testo = QByteArray::fromHex(QByteArray(x, int(y - x)));
        return;
    }
    if (g.tipo == DxfGruppo::Reale) {
        double v = 0;
        const auto r = std::from_chars(x, y, v);
        if (r.ec == std::errc::result_out_of_range || (r.ec == std::errc() && r.ptr == y && !std::isfinite(v)))
            errore(m_riga, QCoreApplication::translate("OdDxf", "numero non finito per il codice %1").arg(g.codice));
        if (r.ec != std::errc() || r.ptr != y)
            nonValido();
        g.reale = v;
        return;
    }
    qint64 v = 0;
    auto r = std::from_chars(x, y, v);
    if (r.ec != std::errc() || r.ptr != y) {
        // Some writers give a whole value with a fraction: "1.0".
        double d = 0;
        const auto rd = std::from_chars(x, y, d);
        if (rd.ec != std::errc() || rd.ptr != y || !std::isfinite(d) || d != std::floor(d) || std::fabs(d) > 9e15)
            nonValido();
        v = qint64(d);
    }
    if (v < INT32_MIN || v > UINT32_MAX)
        nonValido();
    g.intero = v;
}

bool DxfGruppi::prossimoBinario(DxfGruppo& g)
{
    const qint64 n = m_data.size();
    const auto* p = reinterpret_cast<const uchar*>(m_data.constData());
    if (m_pos >= n)
        return false;
    ++m_riga;
    g.riga = m_riga;
    const auto mancano = [&](qint64 quanti) {
        if (m_pos + quanti > n)
            errore(m_riga, QCoreApplication::translate("OdDxf", "il file è troncato dentro un gruppo"));
    };
    int codice = 0;
    if (m_codiciCorti) {
        codice = p[m_pos++];
        if (codice == 255) {
            mancano(2);
            codice = p[m_pos] | (p[m_pos + 1] << 8);
            m_pos += 2;
        }
    } else {
        mancano(2);
        codice = p[m_pos] | (p[m_pos + 1] << 8);
        m_pos += 2;
    }
    bool valido = false;
    g.tipo = tipoDelCodice(codice, &valido);
    if (!valido)
        errore(m_riga, QCoreApplication::translate("OdDxf", "codice di gruppo non valido \"%1\"").arg(codice));
    g.codice = codice;
    switch (g.tipo) {
    case DxfGruppo::Testo: {
        const void* z = std::memchr(p + m_pos, 0, size_t(n - m_pos));
        if (!z)
            errore(m_riga, QCoreApplication::translate("OdDxf", "il file è troncato dentro un gruppo"));
        const qint64 fine = static_cast<const uchar*>(z) - p;
        g.testo = QByteArray(m_data.constData() + m_pos, int(fine - m_pos));
        m_pos = fine + 1;
        break;
    }
    case DxfGruppo::Binario: {
        mancano(1);
        const int len = p[m_pos++];
        mancano(len);
        g.testo = QByteArray(m_data.constData() + m_pos, len);
        m_pos += len;
        break;
    }
    case DxfGruppo::Reale: {
        mancano(8);
        double v;
        std::memcpy(&v, p + m_pos, 8); // little-endian, as the machine
        m_pos += 8;
        if (!std::isfinite(v))
            errore(m_riga, QCoreApplication::translate("OdDxf", "numero non finito per il codice %1").arg(codice));
        g.reale = v;
        break;
    }
    case DxfGruppo::Intero: {
        // 16 bits, but 90-99, 420-429, 440-459 and 1071 are 32, 160-169 64,
        // 290-299 one byte.
        int size = 2;
        if ((codice >= 90 && codice <= 99) || (codice >= 420 && codice <= 429) || (codice >= 440 && codice <= 459)
            || codice == 1071)
            size = 4;
        else if (codice >= 160 && codice <= 169)
            size = 8;
        else if (codice >= 290 && codice <= 299)
            size = 1;
        mancano(size);
        qint64 v = 0;
        if (size == 1)
            v = p[m_pos];
        else if (size == 2)
            v = qint16(p[m_pos] | (p[m_pos + 1] << 8));
        else if (size == 4) {
            qint32 w;
            std::memcpy(&w, p + m_pos, 4);
            v = w;
        } else {
            std::memcpy(&v, p + m_pos, 8);
        }
        m_pos += size;
        g.intero = v;
        break;
    }
    }
    return true;
}

quint64 DxfGruppo::handle() const
{
    bool ok = false;
    const quint64 h = testo.trimmed().toULongLong(&ok, 16);
    return ok ? h : 0;
}
