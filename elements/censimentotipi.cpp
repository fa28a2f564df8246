/*
 * Counts the visible items of a scene by kind and writes the totals as a text report. A static
 * table maps an item's type to a counter, and printList refines that lookup for snap points and
 * for the two axis lines, which are plain Qt lines without a row. An item matching nothing is
 * counted as Altri and listed by its type number. The counters then fill a fixed report, so enum,
 * table and report text must change together.
 */
#include "elements/censimentotipi.h"

#include <QGraphicsItem>
#include <QGraphicsLineItem>

#include "core/globaliunit.h"
#include "core/tracce.h"
#include "elements/mymarkergraphicitem.h"

const RegistroTipi<CensimentoTipi::Voce>& CensimentoTipi::righe()
{
    static const RegistroTipi<Voce> registro(
        {
            {TYPE_OGGETTI, Oggetti},
            {TYPE_LABEL, Label},
            {TYPE_HANDLE, Handle},
            {TYPE_CAMERAHANDLE, CameraHandle},
            {TYPE_LIGHT, Luci},
            {TYPE_CIRCLE, Ovali},
            {TYPE_DIMENSION, Quote},
            {TYPE_DXFGRAPHICITEM, DwgDxf},
            {TYPE_MESH, Mesh},
            {TYPE_RECT, Rettangoli},
            {TYPE_CAMERA, Camera},
            {TYPE_ARC, Archi},
            {TYPE_SECTOR, Settori},
            {TYPE_SEGMENTI, Segmenti},
            {TYPE_STAIRS, Scale},
            {TYPE_TEXT, Testi},
            {TYPE_MARKER, Marker},
            {TYPE_IMMAGINI, Immagini},
            {TYPE_PUNTO, Punti},
            {TYPE_NEARFAR, NearFar},
            {TYPE_POLYGON, Spezzate},
            {TYPE_WALL, Muri},
            {TYPE_OPENING, Aperture},
            {TYPE_PIANI, Piani},
        },
        // Counted with the others, each named by its type.
        {TYPE_POLYGON_EXT, TYPE_SNAP_POINT, TYPE_PICT, TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

QString CensimentoTipi::printList(QList<QGraphicsItem*> items)
{
    using C = CensimentoTipi;
    // Indexed directly by Voce: NumVoci must stay the last enumerator, or a counter would fall
    // outside the array.
    int count[C::NumVoci] = {};
    QString others;
    auto category = [](QGraphicsItem* item) {
        const int t = item->type();
        // The table is keyed without Qt's UserType offset. A plain line has type 6, so its key is
        // 6 - 65536 = -65530, which must find no row for the axis test below to be reached.
        if (const C::Voce* voce = C::righe().riga(t - QGraphicsItem::UserType)) {
            if (*voce != C::Punti)
                return *voce;
            // Markers and snap points share one type, so only markerType() tells them apart; an
            // item that fails the cast stays under Punti.
            const auto* point = dynamic_cast<const MyMarkerGraphicItem*>(item);
            return point && point->markerType() == attacco ? C::PuntiAggancio : C::Punti;
        }
        if (t == QGraphicsLineItem::Type) {
            const QString data = item->data(0).toString();
            if (data == QLatin1String("axisX") || data == QLatin1String("axisY"))
                return C::Assi;
        }
        return C::Altri;
    };
    for (QGraphicsItem* item : items) {
        if (!item || !item->isVisible())
            continue;
        const C::Voce c = category(item);
        ++count[c];
        if (c == C::Altri)
            others += QStringLiteral("Type UNKNOW:%1").arg(item->type()) + QLatin1Char('\n');
    }
    // The heading takes the size of the whole list, hidden and null entries included, so it can
    // exceed the sum of the counts below.
    QString text = QStringLiteral("**ELEMENTI GRAFICI PESENTI NELLA SCENA:%1**\n").arg(items.size());
    text += QStringLiteral("Piani totali: %1\n").arg(count[C::Piani]);
    text += QStringLiteral("Assi: %1\n").arg(count[C::Assi]);
    // The order here is the order of the markers in the text below: the tenth entry,
    // PuntiAggancio, fills %10. A new entry needs its own marker in the same position.
    const int block[] = {C::Oggetti,      C::Segmenti, C::Muri,     C::Aperture,      C::Spezzate,   C::Ovali,
                         C::Archi,        C::Settori,  C::Immagini, C::PuntiAggancio, C::Rettangoli, C::Luci,
                         C::CameraHandle, C::NearFar,  C::Camera,   C::Testi,         C::Scale,      C::Mesh,
                         C::Punti,        C::DwgDxf,   C::Marker,   C::Quote};
    QString counts = QStringLiteral(
        "Oggetti: %1\nSegmenti: %2\nMuri: %3\nAperture: %4\nSpezzate-Solai: %5\nOvali: %6\nArchi: %7\n"
        "Settori: %8\nImmagini: %9\nPunti aggancio: %10\nRettangoli:%11\nLuci: %12\nCamera Handle: %13\n"
        "Near/Far: %14\nCamera: %15\nTesti: %16\nScale:%17\nMesh:%18\nPunti:%19\nDwgDxf:%20\nMarker:%21\n"
        "Quote:%22\n");
    // Each arg() replaces the lowest marker left, so 22 passes fill %1 to %22 in turn.
    for (int c : block)
        counts = counts.arg(count[c]);
    text += counts;
    text += QStringLiteral("Handle totali: %1\n").arg(count[C::Handle]);
    text += QStringLiteral("Label totali: %1\n").arg(count[C::Label]);
    text += QStringLiteral("Altri: %1\n").arg(count[C::Altri]);
    if (!others.isEmpty()) {
        qCDebug(lcTraccia).noquote() << others;
        text += QStringLiteral("List Altri:\n") + others;
    }
    return text;
}
