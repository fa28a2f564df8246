/*
 * Turns a piece into one text key, written field by field with separators, so that two pieces can
 * be compared as strings.
 */
#include "pdfpezzo.h"

#include <QStringBuilder>

namespace {
// Nine significant digits, so smaller differences vanish: 1234.567891 and 1234.567892 both give
// 1234.56789.
QString numero(double v)
{
    return QString::number(v, 'g', 9);
}

QString dei(const std::vector<QPointF>& points)
{
    QString out;
    for (const QPointF& p : points)
        out += numero(p.x()) % QLatin1Char(',') % numero(p.y()) % QLatin1Char(';');
    return out;
}
} // namespace

QString PdfPezzo::firma() const
{
    QString out = QString::number(int(tipo)) % QLatin1Char('|') % dei(punti) % QLatin1Char('|');
    for (const auto& loop : anelli)
        out += dei(loop) % QLatin1Char('/');
    out += QString::number(chiuso) % QLatin1Char('|') % colore.name(QColor::HexArgb) % QLatin1Char('|')
           % QString::number(spessore) % QLatin1Char('|') % testo % QLatin1Char('|') % famiglia
           % QLatin1Char('|') % numero(altezza) % QLatin1Char('|') % numero(rotazione);
    // The pixels enter as a hash of their bytes beside the size; a piece without a picture adds
    // nothing here.
    if (!immagine.isNull())
        out += QLatin1Char('|') % QString::number(immagine.cacheKey() ? immagine.width() : 0) % QLatin1Char('x')
               % QString::number(immagine.height()) % QLatin1Char('#')
               % QString::number(qHashBits(immagine.constBits(), size_t(immagine.sizeInBytes())));
    return out;
}
