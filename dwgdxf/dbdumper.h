#pragma once

#include <vector>

#include <QElapsedTimer>
#include <QHash>
#include <QMatrix4x4>
#include <QString>

#include "contestoconversione.h"
#include "platform/dwgkit/oddbobjectid.h"
#include "platform/dwgkit/odstring.h"

class AvanzamentoImport;
class CTipoLucRec;
class DXFGraphicsItem;
class OdDbDatabase;
class QGraphicsItem;
class Scene;

// Turns one layout of a drawing into an imported-drawing item on a floor:
// one layer sheet per layer, each entity handed in draw order to the
// converter of its class, the block sheets the converters leave rebuilt
// into objects, the whole placed and the work area grown to hold it.
class DbDumper
{
public:
    // The scene, the target floor, where progress goes (may be null), the
    // file name (the drawing's name), drawing units to
    // centimetres, the layout's block name, bring inside the sheet, import
    // images, import fills.
    DbDumper(Scene* scene, CTipoLucRec* floor, AvanzamentoImport* progress,
             const QString& fileName, double unitFactor, const OdString& layoutBlock, bool insideSheet,
             bool images, bool fills);
    virtual ~DbDumper();
    DbDumper(const DbDumper&) = delete;
    DbDumper& operator=(const DbDumper&) = delete;

    virtual void dumpBlocks(OdDbDatabase* db, int indent);
    virtual void dumpEntity(OdDbObjectId id, int indent);
    // A kit error thrown on the way leaves the window painting and no
    // drawing item, and goes on to the caller.
    virtual void dump(OdDbDatabase* db, int indent);
    virtual void dumpObject(OdDbObjectId id, const OdString& name, int indent);

    // The block sheets the converters left below each layer sheet become
    // objects, the innermost first.
    void recalculateDXFObj(QGraphicsItem* drawing);
    void createObjFromLuc(CTipoLucRec* sheet, QGraphicsItem* unused, bool clean);

    // The drawing made; null before the layout is found and after an empty
    // result or an error.
    DXFGraphicsItem* disegno() const { return m_disegno; }
    // The top-level entities handed to a converter.
    int convertiti() const { return m_convertiti; }
    // How far, in drawing units, the traces of curves may stray from them
    // (0, as made: ten steps per control point of a spline).
    void setTolleranzaCurve(double tolleranza);
    // The progress's cancel stopped the walk; nothing was made.
    bool annullato() const { return m_annullato; }
    // What this import's converters share, handed to each with its entity.
    ContestoConversione& contesto() { return m_contesto; }

private:
    void testo(const QString& text);
    void valore(int percent);
    void eventi();
    void togliDisegno();
    void colloca(const QRectF& combined);
    // Where a box of the drawing, still out of the scene, will lie in it.
    QRectF nellaScena(const QRectF& box) const;
    QPointF nellaScena(const QPointF& point) const;

    Scene* m_scene;
    CTipoLucRec* m_floor;
    AvanzamentoImport* m_progress;
    QString m_fileName;
    OdString m_layoutBlock;
    bool m_insideSheet;
    DXFGraphicsItem* m_disegno = nullptr;
    CTipoLucRec* m_currentLayer = nullptr;
    QHash<QString, CTipoLucRec*> m_layers;
    QMatrix4x4 m_transform;
    int m_convertiti = 0;
    bool m_annullato = false;
    ContestoConversione m_contesto;
    // The dictionaries being walked, the outermost first.
    std::vector<const class OdDbObject*> m_dizionariAperti;
    // Since the box was last let live.
    QElapsedTimer m_passoEventi;
};

// The kit's text as Qt's, code point by code point.
QString toQString(const OdString& text);
