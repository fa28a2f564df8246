/*
 * Turns the raw bytes of a DXF string into a QString in two passes. The constructor settles on one
 * codec for the whole file, and decodifica first decodes the bytes with it, then scans the
 * resulting characters for escapes. Each \M+ escape picks its own codec by its digit, whatever the
 * file's codec is.
 */
#include "dxftesti.h"

#include <QTextCodec>

namespace {
struct CodePage
{
    const char* dxf;
    const char* qt;
};
// The keys must stay upper case, because codecDi upper-cases the name before comparing.
const CodePage kCodePages[] = {
    {"ANSI_1250", "windows-1250"}, {"ANSI_1251", "windows-1251"}, {"ANSI_1252", "windows-1252"},
    {"ANSI_1253", "windows-1253"}, {"ANSI_1254", "windows-1254"}, {"ANSI_1255", "windows-1255"},
    {"ANSI_1256", "windows-1256"}, {"ANSI_1257", "windows-1257"}, {"ANSI_1258", "windows-1258"},
    {"ANSI_874", "TIS-620"},       {"ANSI_932", "Shift_JIS"},     {"ANSI_936", "GBK"},
    {"ANSI_949", "windows-949"},   {"ANSI_950", "Big5"},          {"ANSI_1361", "windows-949"},
    {"DOS437", "IBM437"},          {"DOS850", "IBM850"},          {"DOS852", "IBM852"},
    {"DOS855", "IBM855"},          {"DOS857", "IBM857"},          {"DOS860", "IBM860"},
    {"DOS861", "IBM861"},          {"DOS863", "IBM863"},          {"DOS864", "IBM864"},
    {"DOS865", "IBM865"},          {"DOS866", "IBM866"},          {"DOS869", "IBM869"},
    {"ISO8859-1", "ISO-8859-1"},   {"ISO8859-2", "ISO-8859-2"},   {"ISO8859-3", "ISO-8859-3"},
    {"ISO8859-4", "ISO-8859-4"},   {"ISO8859-5", "ISO-8859-5"},   {"ISO8859-6", "ISO-8859-6"},
    {"ISO8859-7", "ISO-8859-7"},   {"ISO8859-8", "ISO-8859-8"},   {"ISO8859-9", "ISO-8859-9"},
    {"UTF8", "UTF-8"},
};

// The code pages of \M+N: 1 Japanese, 2 traditional Chinese, 3 Korean
// (Wansung), 4 Korean (Johab), 5 simplified Chinese.
QTextCodec* codecMultibyte(int n)
{
    switch (n) {
    case 1:
        return QTextCodec::codecForName("Shift_JIS");
    case 2:
        return QTextCodec::codecForName("Big5");
    case 3:
    case 4:
        return QTextCodec::codecForName("windows-949");
    case 5:
        return QTextCodec::codecForName("GBK");
    default:
        return nullptr;
    }
}

int esadecimale(QChar c)
{
    const ushort u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Reads exactly count hex digits, or answers -1 when the string ends too early or a character is
// not a hex digit. "00E9" runs through 0, 0, 14 and gives 233.
int esadecimali(const QString& s, int from, int count)
{
    if (from + count > s.size())
        return -1;
    int v = 0;
    for (int i = 0; i < count; ++i) {
        const int d = esadecimale(s.at(from + i));
        if (d < 0)
            return -1;
        v = v * 16 + d;
    }
    return v;
}
} // namespace

QTextCodec* DxfTesti::codecDi(const QString& codePage)
{
    const QString cp = codePage.trimmed().toUpper();
    for (const CodePage& c : kCodePages) {
        if (cp == QLatin1String(c.dxf))
            return QTextCodec::codecForName(c.qt);
    }
    return nullptr;
}

DxfTesti::DxfTesti(bool utf8, const QString& codePage)
{
    // codecDi answers null both for a name outside the table and for a codec Qt does not have, and
    // either case falls back to windows-1252.
    m_codec = utf8 ? QTextCodec::codecForName("UTF-8") : codecDi(codePage);
    if (!m_codec)
        m_codec = QTextCodec::codecForName("windows-1252");
}

QString DxfTesti::decodifica(const QByteArray& raw) const
{
    bool ascii = true;
    for (char c : raw) {
        if (uchar(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    // Decoding comes before the search for escapes because in Shift_JIS, Big5 and GBK the second
    // byte of a character can be 0x5C, the backslash.
    QString s = ascii ? QString::fromLatin1(raw) : m_codec->toUnicode(raw);
    if (!s.contains(QLatin1Char('\\')))
        return s;
    QString out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (c != QLatin1Char('\\') || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        const QChar n = s.at(i + 1);
        // Both are consumed together, so the second backslash of \\U+00E9 cannot start an escape.
        if (n == QLatin1Char('\\')) { // a backslash written as such stays two
            out += c;
            out += n;
            ++i;
            continue;
        }
        if ((n == QLatin1Char('U') || n == QLatin1Char('u')) && i + 2 < s.size() && s.at(i + 2) == QLatin1Char('+')) {
            const int v = esadecimali(s, i + 3, 4);
            if (v >= 0) {
                // Four digits can name half of a surrogate pair, which is no character by itself.
                if (QChar::isHighSurrogate(char16_t(v)) || QChar::isLowSurrogate(char16_t(v)))
                    out += QChar(QChar::ReplacementCharacter);
                else
                    out += QChar(ushort(v));
                // Six here and one from the loop pass the seven characters of \U+XXXX.
                i += 6;
                continue;
            }
        }
        if ((n == QLatin1Char('M') || n == QLatin1Char('m')) && i + 2 < s.size() && s.at(i + 2) == QLatin1Char('+')
            && i + 3 < s.size()) {
            // A character that is not a digit gives -1, for which codecMultibyte has no codec.
            const int cp = s.at(i + 3).digitValue();
            const int v = esadecimali(s, i + 4, 4);
            QTextCodec* codec = codecMultibyte(cp);
            if (v >= 0 && codec) {
                // The four digits are two bytes, lead byte first: \M+18140 hands 0x81 0x40 to
                // Shift_JIS.
                const char bytes[2] = {char(v >> 8), char(v & 0xFF)};
                out += codec->toUnicode(bytes, 2);
                i += 7;
                continue;
            }
        }
        // An unknown or malformed escape loses nothing: the backslash is copied and the following
        // characters come through as plain text.
        out += c;
    }
    return out;
}
