#include "olderrecord.h"

#include <algorithm>

#include <QDataStream>
#include <QGraphicsItem>
#include <QVector>

#include "core/globaliunit.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"

namespace {

QByteArray record(CTipiElementi* element)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    element->serialize(out);
    return bytes;
}

QByteArray doubleBytes(double value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    out << value;
    return bytes;
}

struct Cut
{
    int at;
    int size;
};

} // namespace

QByteArray olderRecord(CTipiElementi* element, int series)
{
    QByteArray bytes = record(element);
    QVector<Cut> cuts;

    // The frame mark ends an opening's record; a prototype has no frame.
    if (series < 114 && dynamic_cast<CTipoAperturaRec*>(element)) {
        Q_ASSERT(bytes.endsWith('\0'));
        cuts.append({bytes.size() - 1, 1});
    }

    // The second lists follow the code and the print flag of the common
    // part, which closes the kind's own fields: found from the end, through
    // a code no other field holds.
    const QString code = element->codice();
    const QString marker = QStringLiteral("\u00a7serie-precedente\u00a7");
    element->setCodice(marker);
    const QByteArray marked = record(element);
    element->setCodice(code);
    QByteArray markerBytes;
    for (const QChar c : marker) {
        markerBytes.append(char(c.unicode() >> 8));
        markerBytes.append(char(c.unicode() & 0xff));
    }
    const int found = marked.lastIndexOf(markerBytes);
    Q_ASSERT(found >= 0);
    const int listsAt = bytes.size() - (marked.size() - (found + markerBytes.size() + 1));
    if (series <= 120) {
        // Empty reals, ints and strings, and the locked flag alone.
        cuts.append({listsAt, 4 + 4 + 4 + 1 + 4});
    }

    // The opacity is the last field of the kind's own part that differs
    // between an opaque and an invisible copy (a text also keeps an older
    // one in place); one kept in the common lists was always there.
    if (series < 112) {
        if (auto* item = dynamic_cast<QGraphicsItem*>(element)) {
            const qreal opacity = item->opacity();
            item->setOpacity(1.0);
            const QByteArray opaque = record(element);
            item->setOpacity(0.0);
            const QByteArray clear = record(element);
            item->setOpacity(opacity);
            Q_ASSERT(opaque.size() == clear.size() && opaque.size() == bytes.size());
            int last = -1;
            for (int i = 0; i < opaque.size(); ++i) {
                if (opaque[i] != clear[i])
                    last = i;
            }
            // 1.0 and 0.0 differ in the first two bytes of the double.
            if (last > 0 && last < listsAt && opaque.mid(last - 1, 8) == doubleBytes(1.0))
                cuts.append({last - 1, 8});
        }
    }

    std::sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.at > b.at; });
    for (const Cut& cut : qAsConst(cuts))
        bytes.remove(cut.at, cut.size);
    return bytes;
}
