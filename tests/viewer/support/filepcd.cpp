#include "filepcd.h"

#include <cstring>

#include <QFile>

#include <lzf.h>

FilePcd::FilePcd(QVector<Campo> campi, quint64 punti)
    : m_campi(std::move(campi))
    , m_punti(punti)
{
    records = QByteArray(int(quint64(pointStep()) * punti), '\0');
}

int FilePcd::pointStep() const
{
    int step = 0;
    for (const Campo& c : m_campi)
        step += c.size * c.count;
    return step;
}

int FilePcd::offset(int campo) const
{
    int at = 0;
    for (int i = 0; i < campo; ++i)
        at += m_campi.at(i).size * m_campi.at(i).count;
    return at;
}

namespace {

template <typename T>
void metti(char* at, double v)
{
    const T t = T(v);
    std::memcpy(at, &t, sizeof(T));
}

template <typename T>
double prendi(const char* at)
{
    T t;
    std::memcpy(&t, at, sizeof(T));
    return double(t);
}

} // namespace

void FilePcd::imposta(quint64 p, int f, int e, double valore)
{
    const Campo& c = m_campi.at(f);
    char* at = records.data() + p * quint64(pointStep()) + quint64(offset(f)) + quint64(e * c.size);
    if (c.type == 'F')
        c.size == 8 ? metti<double>(at, valore) : metti<float>(at, valore);
    else if (c.type == 'I')
        c.size == 1 ? metti<qint8>(at, valore) : c.size == 2 ? metti<qint16>(at, valore)
                                                              : metti<qint32>(at, valore);
    else
        c.size == 1 ? metti<quint8>(at, valore) : c.size == 2 ? metti<quint16>(at, valore)
                                                               : metti<quint32>(at, valore);
}

QByteArray FilePcd::intestazione(Corpo corpo) const
{
    QByteArray fields = "FIELDS", sizes = "SIZE", types = "TYPE", counts = "COUNT";
    for (const Campo& c : m_campi) {
        fields += ' ' + c.nome;
        sizes += ' ' + QByteArray::number(c.size);
        types += ' ';
        types += c.type;
        counts += ' ' + QByteArray::number(c.count);
    }
    const char* data = corpo == Testo ? "ascii" : corpo == Binario ? "binary" : "binary_compressed";
    return "# .PCD v0.7 - Point Cloud Data file format\nVERSION 0.7\n" + fields + '\n' + sizes + '\n' + types
           + '\n' + counts + "\nWIDTH " + QByteArray::number(m_punti) + "\nHEIGHT 1\nVIEWPOINT 0 0 0 1 0 0 0\nPOINTS "
           + QByteArray::number(m_punti) + "\nDATA " + data + '\n';
}

QByteArray FilePcd::comprimi(const QByteArray& bytes)
{
    QByteArray out(bytes.size() + bytes.size() / 16 + 64 + 8, '\0');
    const unsigned c = lzf_compress(bytes.constData(), unsigned(bytes.size()), out.data() + 8,
                                    unsigned(out.size() - 8));
    const quint32 cc = c, u = quint32(bytes.size());
    std::memcpy(out.data(), &cc, 4);
    std::memcpy(out.data() + 4, &u, 4);
    out.truncate(int(8 + c));
    return out;
}

QByteArray FilePcd::corpo(Corpo corpo) const
{
    const int step = pointStep();
    if (corpo == Binario)
        return records;
    if (corpo == Compresso) {
        // Each field's values for all points, one field after the other.
        QByteArray campi;
        campi.reserve(records.size());
        for (int f = 0; f < m_campi.size(); ++f) {
            if (m_campi.at(f).nome == "_")
                continue;
            const int b = m_campi.at(f).size * m_campi.at(f).count;
            const int at = offset(f);
            for (quint64 p = 0; p < m_punti; ++p)
                campi.append(records.constData() + p * quint64(step) + quint64(at), b);
        }
        return comprimi(campi);
    }
    QByteArray testo;
    testo.reserve(int(m_punti * 40));
    for (quint64 p = 0; p < m_punti; ++p) {
        const char* record = records.constData() + p * quint64(step);
        for (int f = 0; f < m_campi.size(); ++f) {
            const Campo& c = m_campi.at(f);
            for (int e = 0; e < c.count; ++e) {
                const char* at = record + offset(f) + e * c.size;
                double v = 0;
                if (c.type == 'F')
                    v = c.size == 8 ? prendi<double>(at) : prendi<float>(at);
                else if (c.type == 'I')
                    v = c.size == 1 ? prendi<qint8>(at) : c.size == 2 ? prendi<qint16>(at) : prendi<qint32>(at);
                else
                    v = c.size == 1 ? prendi<quint8>(at) : c.size == 2 ? prendi<quint16>(at) : prendi<quint32>(at);
                // Enough digits to read the same float or double back.
                if (!testo.isEmpty() && testo.back() != '\n')
                    testo += ' ';
                testo += QByteArray::number(v, 'g', c.type == 'F' && c.size == 8 ? 17 : 9);
            }
        }
        testo += '\n';
    }
    return testo;
}

bool FilePcd::scrivi(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
