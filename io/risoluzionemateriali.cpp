/*
 * Turns the numbers an element carries in its data fields into colours, materials and fills. A
 * table picks a function by the element's kind; that function reads the fields, whose meaning
 * differs from kind to kind, and looks the numbers up in the file's colour table, the document's
 * material list or the fill map. The colour table and the map are held by reference, so they must
 * outlive this object, and the document's lists must be filled before elements are resolved.
 */
#include "io/risoluzionemateriali.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLoggingCategory>

#include "core/globaliunit.h"
#include "core/tracce.h"
#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposcalarec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "styles/ctipodiagonalefill.h"
#include "styles/ctipofillbitmap.h"
#include "styles/ctipotassellofill.h"

RisoluzioneMateriali::RisoluzioneMateriali(Documento* window, const QVector<QColor>& colours,
                                           const QVector<BinaryInterpretsFile::tipoMapFill>& map)
    : m_window(window)
    , m_colours(colours)
    , m_map(map)
{
    // Indexes the map by the file's fill number, so each lookup needs no search. If two entries
    // share a number, the later one wins.
    for (int e = 0; e < map.size(); ++e)
        m_entryOf.insert(map.at(e).indiceFile, e);
}

bool RisoluzioneMateriali::colore(int number, QColor& out) const
{
    if (m_colours.isEmpty())
        return false;
    // In a table of 10 colours, number 12 and number -1 both give entry 0.
    out = m_colours.value(number >= 0 && number < m_colours.size() ? number : 0);
    return true;
}

CTipoMateriale* RisoluzioneMateriali::materiale(int number) const
{
    // The list is one place ahead of the file's numbers: -1 gives its first material, 0 its
    // second. Anything below -1 or past the end gives null.
    const int s = number + 1;
    return s >= 0 && s < m_window->materiale.size() ? m_window->materiale.at(s) : nullptr;
}

template <class T>
void RisoluzioneMateriali::riempi(T* element, int code) const
{
    // The sign of the code picks the source: 0 is no fill, a positive code is a bitmap counted
    // from 1, a negative one goes through the map. Code 3 is bitmap 2, while -3 is the map entry
    // whose indiceFile is 2.
    if (code == 0)
        return;
    if (code > 0) {
        if (code - 1 < m_window->bitmapFill.size()) {
            element->setIndexFill(code - 1, bitmap);
            element->setSfondoOpaco(true);
        }
        return;
    }
    const int e = m_entryOf.value(-code - 1, -1);
    if (e < 0)
        return;
    const BinaryInterpretsFile::tipoMapFill& entry = m_map.at(e);
    // The index stays -1 for a type not handled here, so the range check at the end leaves the
    // element's fill as it was. The same check covers an entry pointing past the document's list.
    int index = -1;
    int size = 0;
    if (entry.tipo == diagonali) {
        index = entry.indiceDiagonale;
        size = m_window->diagonaleFill.size();
    } else if (entry.tipo == tassello) {
        index = entry.indiceTassello;
        size = m_window->tasselloFill.size();
    } else if (entry.tipo == autocad) {
        index = entry.indiceHatch;
        size = m_window->hatchFill.size();
    }
    if (index >= 0 && index < size)
        element->setIndexFill(index, typefill(entry.tipo));
}

template <class T>
void RisoluzioneMateriali::forma(T* element, QGraphicsItem* item) const
{
    QColor c;
    // The colour number may be negative here, and its absolute value is used. A field that was
    // never set reads 0, which means the first colour and no fill.
    if (colore(qAbs(item->data(0).toInt()), c)) {
        element->setColorItem(c);
        element->setColoreArea(c);
    }
    riempi(element, item->data(1).toInt());
}

const RegistroTipi<RisoluzioneMateriali::Risolvi>& RisoluzioneMateriali::righe()
{
    using R = RisoluzioneMateriali;
    static const RegistroTipi<Risolvi> registro(
        {
            {TYPE_SEGMENTI,
             [](R& r, QGraphicsItem* item) {
                 QColor c;
                 if (r.colore(qAbs(item->data(0).toInt()), c))
                     static_cast<CTipoSegRec*>(item)->setColorItem(c);
             }},
            {TYPE_TEXT,
             [](R& r, QGraphicsItem* item) {
                 QColor c;
                 if (r.colore(qAbs(item->data(0).toInt()), c))
                     static_cast<CTipoTxtRec*>(item)->setColorItem(c);
             }},
            {TYPE_RECT, [](R& r, QGraphicsItem* item) { r.forma(static_cast<CTipoRetRec*>(item), item); }},
            {TYPE_ARC, [](R& r, QGraphicsItem* item) { r.forma(static_cast<CTipoArcoRec*>(item), item); }},
            {TYPE_CIRCLE, [](R& r, QGraphicsItem* item) { r.forma(static_cast<CTipoEllisseRec*>(item), item); }},
            {TYPE_POLYGON,
             [](R& r, QGraphicsItem* item) {
                 auto* polygon = static_cast<CTipoSolSpezRec*>(item);
                 const int d0 = item->data(0).toInt();
                 // One coordinate or height that is infinite or not a number is enough to drop the
                 // whole polygon.
                 bool degenerate = false;
                 for (const QPointF& p : polygon->polygon())
                     degenerate = degenerate || !qIsFinite(p.x()) || !qIsFinite(p.y());
                 for (qreal h : qAsConst(polygon->mz))
                     degenerate = degenerate || !qIsFinite(h);
                 // Follows the same rule as the pen colour, so both come from one number: with 10
                 // colours, -4 gives 4 and -12 gives 0. The limit is the size of the colour table,
                 // not of the material list.
                 const int edges = qAbs(d0) < r.colori() ? qAbs(d0) : 0;
                 polygon->setSolaioMat(0, r.materiale(item->data(2).toInt()));
                 polygon->setSolaioMat(1, r.materiale(edges));
                 polygon->setSolaioMat(2, r.materiale(item->data(3).toInt()));
                 r.forma(polygon, item);
                 if (degenerate) {
                     qCInfo(lcTraccia) << "Solaio Degenere scartato";
                     // The polygon is marked, hidden and taken out of the scene, but not freed:
                     // removeItem leaves the object alive, so a pointer the caller holds to it
                     // stays valid.
                     polygon->setDeleted(true);
                     polygon->setVisible(false);
                     if (polygon->scene())
                         polygon->scene()->removeItem(polygon);
                 }
             }},
            {TYPE_STAIRS,
             [](R& r, QGraphicsItem* item) {
                 auto* stair = static_cast<CTipoScalaRec*>(item);
                 const int d0 = item->data(0).toInt();
                 // The number goes to the material list as it is, without the fallback to 0 that
                 // colours have, so one past the list gives a null material.
                 stair->setScalMat(r.materiale(d0));
                 stair->setScalAlzateMat(r.materiale(item->data(1).toInt()));
                 stair->setScalFianchiMat(r.materiale(item->data(2).toInt()));
                 stair->setScalInfMat(r.materiale(item->data(3).toInt()));
                 QColor c;
                 if (r.colore(d0, c))
                     stair->setColorItem(c);
             }},
            {TYPE_MESH,
             [](R& r, QGraphicsItem* item) {
                 auto* mesh = static_cast<CTipoMeshRec*>(item);
                 const int d0 = item->data(0).toInt();
                 QColor c;
                 if (r.colore(d0, c))
                     mesh->setColorItem(c);
                 mesh->setMateriale(r.materiale(d0));
             }},
            {TYPE_WALL,
             [](R& r, QGraphicsItem* item) {
                 auto* wall = static_cast<CTipoMurRec*>(item);
                 const int d0 = item->data(0).toInt();
                 // Unlike the shapes, a wall does not take the absolute value: -4 falls back to 0
                 // here and in colore. That is why this row does not go through forma.
                 const int ends = d0 >= 0 && d0 < r.colori() ? d0 : 0;
                 // The wall's material slots do not follow the order of the data fields: slots 0
                 // to 3 take fields 3, 5, 2 and 4. Field 1 holds the fill code.
                 wall->setMuroMat(0, r.materiale(item->data(3).toInt()));
                 wall->setMuroMat(1, r.materiale(item->data(5).toInt()));
                 wall->setMuroMat(2, r.materiale(item->data(2).toInt()));
                 wall->setMuroMat(3, r.materiale(item->data(4).toInt()));
                 wall->setMuroMat(4, r.materiale(ends));
                 QColor c;
                 if (r.colore(d0, c)) {
                     wall->setColorItem(c);
                     wall->setColoreArea(c);
                 }
                 r.riempi(wall, item->data(1).toInt());
             }},
            {TYPE_OPENING,
             [](R& r, QGraphicsItem* item) {
                 auto* opening = static_cast<CTipoAperturaRec*>(item);
                 const int d0 = item->data(0).toInt();
                 // Slot 1 shares its number with the pen colour, including the fallback to 0; slot
                 // 0 has a field of its own.
                 const int outer = d0 >= 0 && d0 < r.colori() ? d0 : 0;
                 opening->setMateriale(0, r.materiale(item->data(1).toInt()));
                 opening->setMateriale(1, r.materiale(outer));
                 QColor c;
                 if (r.colore(d0, c))
                     opening->setColorItem(c);
             }},
            {TYPE_LIGHT,
             [](R& r, QGraphicsItem* item) {
                 // A point light of the file hangs from the first floor
                 // shown in 3D, or the first, at its height above it.
                 auto* light = static_cast<CTipoLuceRec*>(item);
                 Documento* w = r.m_window;
                 // Directional lights keep their parent and height, and so does any light when the
                 // document has no floor.
                 if (light->lightType() == kDirectionLight || w->mainHdl.isEmpty())
                     return;
                 CTipoLucRec* floor = w->mainHdl.first();
                 for (CTipoLucRec* f : qAsConst(w->mainHdl)) {
                     if (f->getLcVis3D()) {
                         floor = f;
                         break;
                     }
                 }
                 light->setParentItem(floor);
                 // The height becomes relative to the floor: a light at 350 on a floor at 300 ends
                 // at 50. Resolving the same light again would subtract the floor's height a
                 // second time.
                 light->setZParent(light->getZParent() - floor->getQuotaLuc());
             }},
        },
        // Sheets and objects are walked through, the rest record nothing
        // of the tables.
        {TYPE_PIANI,       TYPE_OGGETTI,     TYPE_IMMAGINI,       TYPE_LABEL,     TYPE_HANDLE,
         TYPE_SECTOR,      TYPE_POLYGON_EXT, TYPE_DIMENSION,      TYPE_MARKER,    TYPE_SNAP_POINT,
         TYPE_CAMERA,      TYPE_PICT,        TYPE_CAMERAHANDLE,   TYPE_NEARFAR,   TYPE_PUNTO,
         TYPE_DXFGRAPHICITEM, TYPE_HANDLEDXF, TYPE_INFISSO,       TYPE_CLOUD});
    return registro;
}

void RisoluzioneMateriali::risolvi(QGraphicsItem* item)
{
    // The table is keyed by the kind counted from UserType, while type() includes that base. A
    // kind without a row gives null and the element is left untouched.
    if (const Risolvi* r = righe().riga(item->type() - QGraphicsItem::UserType))
        (*r)(*this, item);
}
