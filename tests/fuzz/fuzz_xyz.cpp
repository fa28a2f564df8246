// Entry point of the point-list import, and of its line reader alone.
#include <cmath>
#include <cstdlib>

#include <QString>
#include <QVector>

#include "core/letturaxyz.h"
#include "core/streamio.h"
#include "fuzzlettore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each line through the reader: a point it gives is finite and in bounds.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    tFormatoXYZ formato;
    for (int separatore = 0; separatore < LetturaXYZ::kSeparatori; ++separatore) {
        formato.separatore = LetturaXYZ::carattereSeparatore(separatore);
        for (const QStringRef& line : text.splitRef(QLatin1Char('\n'))) {
            LetturaXYZ::PuntoXYZ p;
            if (LetturaXYZ::leggiRiga(line, formato, 100.0, p) != LetturaXYZ::Punto)
                continue;
            for (double v : {p.x, p.y, p.z}) {
                if (!StreamIO::misuraValida(v))
                    std::abort();
            }
        }
    }
    return FuzzLettore::leggi(FuzzLettore::Xyz, data, size);
}
