/*
 * Maps each kind of element to the functions that set its fill, line type, pen, area colour and
 * material, so a caller needs no switch over classes. The templates wrap setters that share a name
 * across classes; the plain functions cover setters with other names or several material slots.
 * righe collects them in one table and di finds the row for an item. A caller has to test both the
 * row and the pointer it wants, as either can be null.
 */
#include "elements/stilitipo.h"

#include <QColor>
#include <QGraphicsItem>

#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "elements/mypuntographicitem.h"

namespace {

// The setters of the class T the kind's code names; the item is of that
// class or derives from it.
template <typename T>
void riempimento(QGraphicsItem* item, int index, typefill kind)
{
    // The cast is unchecked, here and in the helpers below: the function must come from the row of
    // the item's own type, as di finds it.
    static_cast<T*>(item)->setIndexFill(index, kind);
}

template <typename T>
void tratteggio(QGraphicsItem* item, int index)
{
    static_cast<T*>(item)->setTratteggio(index);
}

template <typename T>
void spessore(QGraphicsItem* item, int index)
{
    static_cast<T*>(item)->setPenSpessore(index);
}

template <typename T>
void coloreArea(QGraphicsItem* item, const QColor& colour)
{
    static_cast<T*>(item)->setColoreArea(colour);
}

template <typename T>
void materiale(QGraphicsItem* item, CTipoMateriale* material)
{
    static_cast<T*>(item)->setMateriale(material);
}

void materialeMuro(QGraphicsItem* item, CTipoMateriale* material)
{
    // One choice covers the whole wall: faces 0 to 4 are the five slots SlotMateriali gives a
    // wall, so the two counts must change together.
    for (int face = 0; face < 5; ++face)
        static_cast<CTipoMurRec*>(item)->setMuroMat(face, material);
}

void materialeApertura(QGraphicsItem* item, CTipoMateriale* material)
{
    // Both slots of the opening's row in SlotMateriali get the same material; setting one alone
    // would leave the other with its old one.
    static_cast<CTipoAperturaRec*>(item)->setMateriale(0, material);
    static_cast<CTipoAperturaRec*>(item)->setMateriale(1, material);
}

void materialeSolaio(QGraphicsItem* item, CTipoMateriale* material)
{
    // Three slots, the same number as in the polygon's row of SlotMateriali.
    for (int i = 0; i < 3; ++i)
        static_cast<CTipoSolSpezRec*>(item)->setSolaioMat(i, material);
}

void materialeScala(QGraphicsItem* item, CTipoMateriale* material)
{
    auto* stair = static_cast<CTipoScalaRec*>(item);
    // The stair's setters are named by part and take no slot number, so all four are called one by
    // one.
    stair->setScalAlzateMat(material);
    stair->setScalFianchiMat(material);
    stair->setScalInfMat(material);
    stair->setScalMat(material);
}

void coloreImmagine(QGraphicsItem* item, const QColor& colour)
{
    // The strip's area colour goes to the image's setColore, not to setColoreArea as in the
    // template.
    static_cast<CTipoPixmapRec*>(item)->setColore(colour);
}

void coloreTesto(QGraphicsItem* item, const QColor& colour)
{
    auto* text = static_cast<CTipoTxtRec*>(item);
    // A text without its background has no area to colour.
    if (text->background())
        text->setAreaColor(colour);
}

// The four style setters of a shape class.
template <typename T>
constexpr StiliTipo::Riga forma(void (*material)(QGraphicsItem*, CTipoMateriale*), bool takesMaterial)
{
    // Naming the four templates instantiates them, so T needs all four setters. The material pair
    // is passed in because it varies within a class: circles and sectors both use CTipoEllisseRec,
    // yet only circles take a material. The values follow the order of Riga's fields.
    return {&riempimento<T>, &tratteggio<T>, &spessore<T>, &coloreArea<T>, material, takesMaterial};
}

} // namespace

const RegistroTipi<StiliTipo::Riga>& StiliTipo::righe()
{
    using E = CTipoEllisseRec;
    using S = CTipoSolSpezRec;
    // Built on the first call and kept. prendeMateriale goes with a material setter in every row
    // but that of TYPE_OGGETTI, which is true with a null setter, so the flag alone does not mean
    // the pointer can be called.
    static const RegistroTipi<Riga> registro(
        {
            {TYPE_CIRCLE, forma<E>(&materiale<E>, true)},
            {TYPE_SECTOR, forma<E>(nullptr, false)},
            {TYPE_ARC, forma<CTipoArcoRec>(nullptr, false)},
            {TYPE_POLYGON, forma<S>(&materialeSolaio, true)},
            {TYPE_RECT, forma<CTipoRetRec>(&materiale<CTipoRetRec>, true)},
            {TYPE_DIMENSION, {nullptr, &tratteggio<S>, &spessore<S>, &coloreArea<S>, nullptr, false}},
            {TYPE_SEGMENTI,
             {nullptr, &tratteggio<CTipoSegRec>, &spessore<CTipoSegRec>, nullptr, nullptr, false}},
            {TYPE_WALL,
             {&riempimento<CTipoMurRec>, nullptr, &spessore<CTipoMurRec>, &coloreArea<CTipoMurRec>,
              &materialeMuro, true}},
            {TYPE_MESH,
             {&riempimento<CTipoMeshRec>, nullptr, nullptr, &coloreArea<CTipoMeshRec>,
              &materiale<CTipoMeshRec>, true}},
            {TYPE_PUNTO, {nullptr, nullptr, &spessore<MyPuntoGraphicItem>, nullptr, nullptr, false}},
            {TYPE_IMMAGINI, {nullptr, nullptr, nullptr, &coloreImmagine, nullptr, false}},
            {TYPE_TEXT, {nullptr, nullptr, nullptr, &coloreTesto, nullptr, false}},
            {TYPE_STAIRS, {nullptr, nullptr, nullptr, nullptr, &materialeScala, true}},
            {TYPE_OPENING, {nullptr, nullptr, nullptr, nullptr, &materialeApertura, true}},
            // An object takes a material through its contents.
            {TYPE_OGGETTI, {nullptr, nullptr, nullptr, nullptr, nullptr, true}},
        },
        // Floors, labels, grips, markers, cameras, lights, clouds, blocks
        // and frames take nothing from the strip.
        {TYPE_PIANI, TYPE_LABEL, TYPE_HANDLE, TYPE_POLYGON_EXT, TYPE_MARKER, TYPE_SNAP_POINT, TYPE_CAMERA,
         TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF,
         TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

const StiliTipo::Riga* StiliTipo::di(const QGraphicsItem* item)
{
    // A null item gives null, as a kind without a row does. The table is keyed by the TYPE_ codes,
    // so the UserType base comes off first.
    return item ? righe().riga(item->type() - QGraphicsItem::UserType) : nullptr;
}
