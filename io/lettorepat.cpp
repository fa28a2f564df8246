/*
 * Turns the text of a pattern file into a list of patterns with their line families. A header line
 * opens a new pattern, and the lines after it are added to the last one opened, so the order of
 * the file matters. Both entry points read the device to its end, as the single-pattern one keeps
 * the first of the full list.
 */
#include "io/lettorepat.h"

#include <cmath>

#include <QIODevice>
#include <QLocale>

namespace {

double numero(const QString& field)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(field.trimmed(), &ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

QString riga(QIODevice& device)
{
    QByteArray bytes = device.readLine(LettorePat::kRigaMassima);
    // A longer line: its rest is dropped, up to its end.
    if (!bytes.endsWith('\n') && !device.atEnd()) {
        // Without this the rest of a long line would come back as a line of its own, be parsed as
        // data and upset the line count.
        char c = 0;
        while (device.getChar(&c) && c != '\n') {
        }
    }
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return QString::fromUtf8(bytes);
}

} // namespace

LettorePat::Risultato LettorePat::leggi(QIODevice& device, double toCm)
{
    const QVector<Risultato> all = leggiTutti(device, toCm);
    return all.isEmpty() ? Risultato() : all.first();
}

QVector<LettorePat::Risultato> LettorePat::leggiTutti(QIODevice& device, double toCm)
{
    QVector<Risultato> out;
    if (!std::isfinite(toCm) || !(toCm > 0))
        return out;
    int number = 0;
    while (!device.atEnd()) {
        const QString line = riga(device);
        ++number;
        if (line.startsWith(QLatin1Char('*'))) {
            Risultato pattern;
            pattern.intestazione = true;
            const QString header = line.mid(1);
            const int comma = header.indexOf(QLatin1Char(','));
            // A header without a comma is all name.
            pattern.nome = comma < 0 ? header : header.left(comma);
            out.append(pattern);
            continue;
        }
        // Lines before the first header belong to no pattern.
        if (out.isEmpty() || line.startsWith(QLatin1Char(';')) || line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(','));
        if (fields.size() < 5)
            continue;
        Risultato& result = out.last();
        CTipoHatchRecFill::tipoDiagScalFill entry;
        entry.angle = numero(fields.at(0));
        entry.baseX = numero(fields.at(1)) * toCm;
        entry.baseY = numero(fields.at(2)) * toCm;
        entry.offsetX = numero(fields.at(3)) * toCm;
        entry.offsetY = numero(fields.at(4)) * toCm;
        for (int k = 0; k < 6 && 5 + k < fields.size(); ++k)
            entry.dash[k] = numero(fields.at(5 + k)) * toCm;
        // Only dashes count: a sixth, eighth and tenth field.
        entry.nDash = qint16(fields.size() >= 10 ? 3 : fields.size() >= 8 ? 2 : fields.size() >= 6 ? 1 : 0);
        // Five fixed fields and six dash values make eleven, so a twelfth field is the first one
        // dropped.
        if (fields.size() > 11)
            result.accorciate.append(number);
        result.linee.append(entry);
    }
    return out;
}
