/*
 * Writes and reads the print-layout sheets, with the floors placed on each and the picture that
 * shows each placement. Both functions go through the fields in one fixed order, sheet by sheet. A
 * placement refers to its floor by index in mainHdl, so the floors must be in the window before
 * deserializeLayouts runs. Picture positions are held in scene units and written in centimetres,
 * which keeps them independent of the window's dotsPerInch.
 */
#include "io/cserialize.h"

#include <algorithm>

#include <QDataStream>
#include <QScopeGuard>

#include "document/documento.h"
#include "print/picturegraphicsitem.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"

namespace {

// Smallest stored sheet and placed floor: empty strings, no floors.
constexpr qint64 kSheetBytes = 32 + 4 + 4 + 1;
// The terms follow the fields in the order they are written, 71 bytes in all. A field added to the
// placement needs its smallest size added here.
constexpr qint64 kPlacedFloorBytes = 4 + 16 + 8 + 4 + 1 + 1 + 8 + 4 + 1 + 8 + 16;

// Picture positions are stored in cm of paper from series 110 on.
constexpr int kSeriePosizioniCm = 110;

} // namespace

void CSerialize::serializeLayouts(QDataStream& out, Documento* window)
{
    // Null and deleted sheets are dropped first because the count goes out ahead of the sheets: of
    // three with one deleted, 2 is written.
    QVector<TipoLayout*> sheets;
    for (TipoLayout* sheet : qAsConst(window->layoutList)) {
        if (sheet && !sheet->deleted)
            sheets.append(sheet);
    }
    const qreal unitsPerCm = window->dotsPerInch / 2.54;

    out << qint32(sheets.size());
    for (TipoLayout* sheet : qAsConst(sheets)) {
        out << sheet->foglio << qint32(sheet->layoutPiano.size());
        for (TipoLayoutPiano* placed : qAsConst(sheet->layoutPiano)) {
            PictureGraphicsItem* picture = placed->mypicture;
            // Only a new sheet's placeholder lacks a picture; defaults stand in.
            const PictureGraphicsItem fallback;
            const PictureGraphicsItem* p = picture ? picture : &fallback;
            // At 254 dots per inch a centimetre is 100 units, so a picture at x = 250 is stored as
            // 2.5. The test avoids a division by zero.
            const QPointF position = unitsPerCm > 0 ? p->pos() / unitsPerCm : p->pos();
            out << qint32(placed->indexPiano) << placed->offset << double(placed->scala) << placed->path
                << placed->pathrelativo << p->assiVisibili << double(p->scalaRiferimento)
                << qint32(p->indexPiano) << p->allineato << double(p->scale()) << position;
        }
        out << sheet->nome << false;
    }
}

void CSerialize::deserializeLayouts(QDataStream& in, Documento* window)
{
    // The old list goes before the count is read, so a refused or zero count leaves the window
    // with no sheets.
    window->layoutList.clear();
    // The sheet shown must be one of the new list (the first of none).
    const auto clamp = qScopeGuard([window] {
        // Runs on every return below: a current sheet of 3 becomes 1 when two sheets were read,
        // and 0 when there are none.
        window->layoutCorrente = qBound(0, window->layoutCorrente, std::max(0, int(window->layoutList.size()) - 1));
    });
    qint32 nSheets = 0;
    if (!readCount(in, nSheets, kSheetBytes) || nSheets < 1)
        return;
    const bool positionsInCm = window->fileVersion() >= kSeriePosizioniCm;
    const qreal unitsPerCm = window->dotsPerInch / 2.54;

    for (qint32 s = 0; s < nSheets; ++s) {
        auto* sheet = new TipoLayout(Documento::oggettoDi(window));
        window->layoutList.append(sheet);
        qint32 nPlaced = 0;
        in >> sheet->foglio;
        if (!readCount(in, nPlaced, kPlacedFloorBytes))
            return;
        for (qint32 k = 0; k < nPlaced; ++k) {
            qint32 index = 0, pictureIndex = 0;
            double scala = 0, scalaRiferimento = 100, itemScale = 1;
            bool assiVisibili = true, allineato = false;
            QPointF position;
            auto* placed = new TipoLayoutPiano(Documento::oggettoDi(window));
            in >> index >> placed->offset >> scala >> placed->path >> placed->pathrelativo >> assiVisibili
                >> scalaRiferimento >> pictureIndex >> allineato >> itemScale >> position;
            // The placement is in no list yet, so it is deleted here. The sheet and the placements
            // already read stay in the window.
            if (in.status() != QDataStream::Ok) {
                delete placed;
                return;
            }
            placed->indexPiano = index;
            placed->scala = scala;
            if (positionsInCm)
                position *= unitsPerCm;
            // With four floors, index 4 is refused. The whole record has been read by then, so the
            // loop can go on with the next placement.
            if (index < 0 || index >= window->mainHdl.size()) {
                // The floor is gone: the placement goes with it.
                delete placed;
                continue;
            }
            placed->piano = window->mainHdl.at(index);
            auto* picture = new PictureGraphicsItem();
            picture->assiVisibili = assiVisibili;
            picture->setScalaRiferimento(scalaRiferimento);
            picture->setIndexPiano(pictureIndex);
            picture->allineato = allineato;
            picture->setScale(itemScale);
            picture->setPos(position);
            picture->setMyDocument(window);
            picture->tipoLayoutPiano = placed;
            picture->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
            placed->mypicture = picture;
            sheet->layoutPiano.append(placed);
        }
        bool deleted = false;
        in >> sheet->nome >> deleted;
        // A sheet stored as deleted stays in the list with its flag, and serializeLayouts skips
        // it.
        sheet->deleted = deleted;
    }
}
