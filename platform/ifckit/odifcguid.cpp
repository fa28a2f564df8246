#include "odifcguid.h"

namespace {

constexpr char kAlfabeto[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";

int valore(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 36;
    if (c == '_')
        return 62;
    if (c == '$')
        return 63;
    return -1;
}

} // namespace

OdIfcGUID::OdIfcGUID(const QUuid& uuid)
{
    const QByteArray bytes = uuid.toRfc4122();
    // 2 bits in the first character, then 21 of 6 bits, most significant first.
    unsigned char b[16];
    for (int i = 0; i < 16; ++i)
        b[i] = static_cast<unsigned char>(bytes.at(i));
    m_text.reserve(22);
    m_text.append(kAlfabeto[b[0] >> 6]);
    int bit = 2;
    for (int k = 0; k < 21; ++k) {
        int v = 0;
        for (int j = 0; j < 6; ++j, ++bit)
            v = (v << 1) | ((b[bit / 8] >> (7 - bit % 8)) & 1);
        m_text.append(kAlfabeto[v]);
    }
}

OdIfcGUID OdIfcGUID::generate()
{
    return OdIfcGUID(QUuid::createUuid());
}

bool OdIfcGUID::isValid(const QByteArray& text)
{
    if (text.size() != 22 || valore(text.at(0)) < 0 || valore(text.at(0)) > 3)
        return false;
    for (char c : text) {
        if (valore(c) < 0)
            return false;
    }
    return true;
}
