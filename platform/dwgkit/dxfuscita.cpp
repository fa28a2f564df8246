/*
 * Builds each group as a code followed by its value in a memory buffer, which goes to the file in
 * large blocks. The value methods call codice first, then append the value in text or binary form,
 * then let forse decide whether to flush. Positions count both flushed and buffered bytes, so they
 * hold across a flush. No destructor flushes, so the caller must end with svuota or lose the last
 * block.
 */
#include "dxfuscita.h"

#include <QCoreApplication>
#include <QTextCodec>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/odbase/oderror.h"
#include "odwrfilebuf.h"

namespace {
constexpr int kBlocco = 1 << 20;

// The number of bytes an integer takes in a binary file depends on its group code alone; a reader
// derives the same width from the code, so a wrong one would shift everything after it.
int larghezzaIntero(int c)
{
    if ((c >= 90 && c <= 99) || (c >= 420 && c <= 429) || (c >= 440 && c <= 459) || c == 1071)
        return 4;
    if (c >= 160 && c <= 169)
        return 8;
    if (c >= 290 && c <= 299)
        return 1;
    return 2;
}
} // namespace

DxfUscita::DxfUscita(OdWrFileBuf* file, bool binario, bool codiciCorti, QTextCodec* codec)
    : m_file(file)
    , m_binario(binario)
    , m_codiciCorti(codiciCorti)
    , m_codec(codec)
{
    // The extra room lets the group that crosses the threshold fit without growing the buffer, if
    // it is not too long.
    m_buffer.reserve(kBlocco + 4096);
    if (m_binario)
        m_buffer.append("AutoCAD Binary DXF\r\n\x1a", 22); // with its closing zero
}

void DxfUscita::forse()
{
    if (m_buffer.size() >= kBlocco)
        svuota();
}

void DxfUscita::svuota()
{
    if (m_buffer.isEmpty())
        return;
    m_file->putBytes(m_buffer.constData(), m_buffer.size());
    m_scritti += m_buffer.size();
    m_buffer.clear();
}

void DxfUscita::codice(int c)
{
    if (!m_binario) {
        char testo[16];
        const auto r = std::to_chars(testo, testo + sizeof testo, c);
        // Codes are right-aligned to three places, so 0 becomes two spaces and "0", while 1071
        // gets no padding.
        for (long k = r.ptr - testo; k < 3; ++k)
            m_buffer.append(' ');
        m_buffer.append(testo, int(r.ptr - testo));
        m_buffer.append('\n');
        return;
    }
    // With short codes 255 is the mark of a long code, so only codes below it fit in one byte.
    // 1071 (0x042F) is written as FF 2F 04; without short codes it is just 2F 04.
    if (m_codiciCorti && c < 255) {
        m_buffer.append(char(c));
        return;
    }
    if (m_codiciCorti)
        m_buffer.append(char(255));
    m_buffer.append(char(c & 0xFF));
    m_buffer.append(char((c >> 8) & 0xFF));
}

void DxfUscita::valoreTesto(const QByteArray& bytes)
{
    if (m_binario) {
        m_buffer.append(bytes);
        m_buffer.append('\0');
    } else {
        m_buffer.append(bytes);
        m_buffer.append('\n');
    }
    forse();
}

QByteArray DxfUscita::codifica(const QString& valore) const
{
    QString pulito = valore;
    // A line break inside a value would end the group.
    for (QChar& ch : pulito) {
        // A zero byte ends a text in a binary file, so there it is replaced too.
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r') || (m_binario && ch.unicode() == 0))
            ch = QLatin1Char(' ');
    }
    bool ascii = true;
    for (const QChar ch : qAsConst(pulito)) {
        if (ch.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii)
        return pulito.toLatin1();
    // A null codec stands for UTF-8, which needs no escapes.
    if (!m_codec)
        return pulito.toUtf8();
    QByteArray out;
    for (int i = 0; i < pulito.size(); ++i) {
        const QChar ch = pulito.at(i);
        if (ch.unicode() < 0x80) {
            out.append(char(ch.unicode()));
        } else if (!ch.isSurrogate() && m_codec->canEncode(ch)) {
            out.append(m_codec->fromUnicode(QString(ch)));
        } else if (ch.isHighSurrogate()) {
            // A surrogate pair becomes a single question mark, and the extra step passes its low
            // half.
            out.append('?'); // beyond what \U+ can name
            ++i;
        } else {
            // Padded to four upper-case hex digits, the length decodifica expects: U+3B1 gives
            // \U+03B1.
            out.append(QStringLiteral("\\U+%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper().toLatin1());
        }
    }
    return out;
}

void DxfUscita::testo(int c, const QString& valore)
{
    codice(c);
    valoreTesto(codifica(valore));
}

// These bytes skip codifica, so the caller must pass text that is already encoded and has no line
// breaks.
void DxfUscita::testo(int c, const char* valore)
{
    codice(c);
    if (m_binario) {
        // The extra byte is the string's own closing zero, which ends the value.
        m_buffer.append(valore, int(std::strlen(valore)) + 1);
    } else {
        m_buffer.append(valore);
        m_buffer.append('\n');
    }
    forse();
}

void DxfUscita::reale(int c, double valore)
{
    // Checked before the code is written, so a refused value leaves no code without its value in
    // the buffer.
    if (!std::isfinite(valore))
        throw OdError(eInvalidInput,
                      QCoreApplication::translate("OdDxf", "Il disegno ha un valore non finito per il codice %1").arg(c));
    codice(c);
    if (m_binario) {
        char bytes[8];
        std::memcpy(bytes, &valore, 8); // little-endian, as the machine
        m_buffer.append(bytes, 8);
    } else {
        char testo[32];
        // Negative zero also equals 0, so it is written as "0" and not "-0".
        const auto r = std::to_chars(testo, testo + sizeof testo, valore == 0 ? 0.0 : valore);
        m_buffer.append(testo, int(r.ptr - testo));
        m_buffer.append('\n');
    }
    forse();
}

void DxfUscita::intero(int c, qint64 valore)
{
    codice(c);
    if (m_binario) {
        const int n = larghezzaIntero(c);
        char bytes[8];
        // On a little-endian machine the first n bytes are the low ones, so 7 under code 70
        // becomes 07 00. Higher bytes are dropped without a check, so the value must fit the
        // code's width.
        std::memcpy(bytes, &valore, 8);
        m_buffer.append(bytes, n);
    } else {
        char testo[24];
        const auto r = std::to_chars(testo, testo + sizeof testo, valore);
        m_buffer.append(testo, int(r.ptr - testo));
        m_buffer.append('\n');
    }
    forse();
}

void DxfUscita::handle(int c, quint64 valore)
{
    char hex[24];
    // A 64-bit handle has at most 16 hex digits; one place is held back for the closing zero.
    // 0x1af is written as "1AF", as text in binary files too.
    const auto r = std::to_chars(hex, hex + sizeof hex - 1, valore, 16);
    for (char* p = hex; p < r.ptr; ++p)
        *p = char(std::toupper(static_cast<unsigned char>(*p)));
    *r.ptr = '\0';
    testo(c, static_cast<const char*>(hex));
}

qint64 DxfUscita::segnaposto(int c, int larghezza)
{
    codice(c);
    // Taken after the code and before the value, so it marks the first zero of the placeholder.
    const qint64 dove = scritti();
    valoreTesto(QByteArray(larghezza, '0'));
    return dove;
}

void DxfUscita::riempi(qint64 dove, const QByteArray& valore)
{
    // The placeholder may still be in the buffer, and patch works on the file. The value should be
    // as long as the placeholder, as its length is not checked here.
    svuota();
    m_file->patch(dove, valore);
}

// Y and z use the code plus 10 and plus 20: a point at 11 fills 11, 21 and 31.
void DxfUscita::punto(int c, const OdGePoint3d& p)
{
    reale(c, p.x);
    reale(c + 10, p.y);
    reale(c + 20, p.z);
}

void DxfUscita::punto(int c, double x, double y)
{
    reale(c, x);
    reale(c + 10, y);
}
