#include "core/letturaxyz.h"

#include <cmath>

#include <QByteArray>

#include "core/streamio.h"

namespace {
const double kFattoriUnita[LetturaXYZ::kUnita] = {0.1, 1.0, 100.0, 30.48, 2.54};
const char kCaratteri[LetturaXYZ::kSeparatori] = {'\t', ',', ';', ':', ' '};
// Longer than any number a point list holds: refused without a copy.
constexpr int kCifreMassime = 64;

bool spazio(QChar c)
{
    return c.isSpace();
}

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

double LetturaXYZ::fattoreUnita(int indexUM)
{
    if (indexUM < 0 || indexUM >= kUnita)
        return 1.0;
    return kFattoriUnita[indexUM];
}

QChar LetturaXYZ::carattereSeparatore(int indexSeparatore)
{
    if (indexSeparatore < 0 || indexSeparatore >= kSeparatori)
        return QLatin1Char(kCaratteri[0]);
    return QLatin1Char(kCaratteri[indexSeparatore]);
}

bool LetturaXYZ::leggiNumero(QStringView text, double& value)
{
    int begin = 0;
    int end = int(text.size());
    while (begin < end && spazio(text.at(begin)))
        ++begin;
    while (end > begin && spazio(text.at(end - 1)))
        --end;
    if (end == begin || end - begin > kCifreMassime)
        return false;

    // sign? digits [mark digits] [e sign? digits], with at least one digit
    // before the exponent; the mark is a dot or a comma.
    char buffer[kCifreMassime + 3];
    int n = 0;
    int i = begin;
    const auto at = [&](int k) { return text.at(k).unicode() < 128 ? char(text.at(k).unicode()) : '\0'; };
    if (i < end && (at(i) == '+' || at(i) == '-'))
        buffer[n++] = at(i++);
    int digits = 0;
    while (i < end && cifra(at(i))) {
        buffer[n++] = at(i++);
        ++digits;
    }
    if (i < end && (at(i) == '.' || at(i) == ',')) {
        // Written out whole ("0.5", "5.0"): the conversion is not asked
        // about a bare mark.
        if (digits == 0)
            buffer[n++] = '0';
        buffer[n++] = '.';
        ++i;
        int fraction = 0;
        while (i < end && cifra(at(i))) {
            buffer[n++] = at(i++);
            ++fraction;
        }
        if (fraction == 0)
            buffer[n++] = '0';
        digits += fraction;
    }
    if (digits == 0)
        return false;
    if (i < end && (at(i) == 'e' || at(i) == 'E')) {
        buffer[n++] = 'e';
        ++i;
        if (i < end && (at(i) == '+' || at(i) == '-'))
            buffer[n++] = at(i++);
        int exponent = 0;
        while (i < end && cifra(at(i))) {
            buffer[n++] = at(i++);
            ++exponent;
        }
        if (exponent == 0)
            return false;
    }
    if (i != end)
        return false;
    buffer[n] = '\0';
    bool ok = false;
    // Qt's own conversion: the C library's would follow the process locale.
    const double read = QByteArray::fromRawData(buffer, n).toDouble(&ok);
    if (!ok || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

LetturaXYZ::Esito LetturaXYZ::leggiRiga(QStringView line, const tFormatoXYZ& formato, double fattore,
                                        PuntoXYZ& punto)
{
    punto = PuntoXYZ();
    bool blank = true;
    for (QChar c : line) {
        if (!spazio(c)) {
            blank = false;
            break;
        }
    }
    if (blank)
        return RigaVuota;

    const QChar separatore = formato.separatore;
    if (line.indexOf(separatore) < 0)
        return Rifiutata;
    double* const coordinate[3] = {&punto.x, &punto.y, &punto.z};
    int start = 0;
    for (int column = 0; column < kColonne && start <= line.size(); ++column) {
        int stop = int(line.indexOf(separatore, start));
        if (stop < 0)
            stop = int(line.size());
        const int campo = formato.indexCampi[column];
        if (campo >= kX && campo <= kZ) {
            double value = 0;
            if (!leggiNumero(line.mid(start, stop - start), value))
                return Rifiutata;
            value *= fattore;
            // A coordinate the document reader would refuse is not a point.
            if (!StreamIO::misuraValida(value))
                return Rifiutata;
            *coordinate[campo] = value;
        }
        start = stop + 1;
    }
    return Punto;
}
