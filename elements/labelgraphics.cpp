/*
 * Draws, measures, reads and writes the small texts shown beside elements. Painting is chosen by
 * the owner's kind through one table of member pointers: a kind with a row there has its own
 * painter, the others share the conditions at the end of paint(). Measures that have no item of
 * their own go through timbro(), which lends a kept label outside the scene; its text is set and
 * it is used before the next request. Storage passes through TestoQuota, the text's record plus
 * the label's index, in both directions. The reader registers itself for its kind during static
 * initialisation.
 */
#include "elements/labelgraphics.h"

#include <QDebug>
#include <QCoreApplication>
#include <QGraphicsScene>
#include <QPointer>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextDocument>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/testoquota.h"
#include "document/scenadocumento.h"
#include "elements/elementkinds.h"
#include "core/tracce.h"

// Never written any more, but older files list labels as children.
QGraphicsItem* LabelGraphics::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    // The label hangs under parent before its record is read, so a failed read has to delete it:
    // that also takes it out of parent's children, and null tells the caller that nothing was
    // made.
    LabelGraphics* label = new LabelGraphics(parent);
    label->setMyDocument(window);
    label->deserialize(in);
    if (in.status() != QDataStream::Ok) {
        delete label;
        return nullptr;
    }
    return label;
}

LabelGraphics::LabelGraphics(QGraphicsItem* parent)
    : CTipoTxtRec(parent, nullptr)
{
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFlag(ItemIsSelectable, false);
    setFlag(ItemIsMovable, false);
    setFlag(ItemIgnoresTransformations, false);
    // Qt reports position changes to itemChange only with this flag set.
    setFlag(ItemSendsGeometryChanges, true);
    setFlag(ItemIsFocusable, false);
    // Only the labels of a dimension chain can be picked and edited.
    if (!ElementKinds::is(parentItem(), TYPE_DIMENSION))
        setAcceptedMouseButtons(Qt::NoButton);
    // This font and colour are also the look timbro() gives a measure with a null aspetto, so
    // changing them changes the sizes the two-argument misura() returns.
    setDefaultTextColor(Qt::blue);
    setFont(QFont(QStringLiteral("Helvetica [Cronyx]"), 12));
    setMargineDocumento(2);
    setToolTip(QString());
}

LabelGraphics::LabelGraphics(LabelGraphics* label, QGraphicsItem* parent)
    : CTipoTxtRec(label, parent)
{
    if (label) {
        soloTestoSemplice();
        setFont(label->font());
        // With no parent the mouse buttons stay as the base class left them; under an owner other
        // than a dimension the copy takes no clicks.
        if (parent && !ElementKinds::is(parent, TYPE_DIMENSION))
            setAcceptedMouseButtons(Qt::NoButton);
        setFlags(label->flags() & ~ItemIsFocusable);
        m_index = label->m_index;
        setColorItem(label->getColorItem());
    }
    setToolTip(QString());
}

LabelGraphics::~LabelGraphics()
{
    if (scene())
        qCDebug(lcTraccia) << "Dtor LabelGraphics con scene!";
}

void LabelGraphics::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QGraphicsItem* parent = parentItem();
    CTipiElementi* owner = dynamic_cast<CTipiElementi*>(parent);
    if (!owner)
        return;
    // Rows are keyed by the bare TYPE_ number, hence UserType is subtracted from type(). A kind
    // without a painter gives null and goes on to the shared path below.
    if (const Dipinto* own = dipinti().riga(parent->type() - QGraphicsItem::UserType)) {
        (this->**own)(painter, option, widget, owner);
        return;
    }

    // Other owners show their measures only while they are drawn or picked.
    Documento* w = myDocument() ? myDocument() : owner->myDocument();
    // Tracing stands in for both the selection and the contextual information setting, but not for
    // the two checks on mixed selection and pictures, which hide the measure even then.
    const bool tracing = owner->isTracing();
    if (!(tracing || parent->isSelected()))
        return;
    if (w) {
        if (w->m_statoSelezione == kMista || w->insidePicture)
            return;
        if (!w->gPOE.informazioniContastuali && !tracing)
            return;
    }
    if (QGraphicsItem* grand = parent->parentItem())
        painter->setOpacity(grand->opacity());
    // The background brush shows behind text only in opaque mode. Alpha 50 of 255 is about a
    // fifth, so the drawing stays visible through the green.
    painter->setBackgroundMode(Qt::OpaqueMode);
    painter->setBackground(QColor(0, 200, 0, 50));
    CTipoTxtRec::paint(painter, option, widget);
}

void LabelGraphics::dipingiPer(QPainter* painter, QWidget* widget, CTipiElementi* owner)
{
    const auto* parent = dynamic_cast<const QGraphicsItem*>(owner);
    // The kind comes from owner, not from parentItem(), because the label may have no parent.
    // Kinds without a painter of their own draw nothing here.
    const Dipinto* own = parent ? dipinti().riga(parent->type() - QGraphicsItem::UserType) : nullptr;
    if (!own)
        return;
    QStyleOptionGraphicsItem option;
    const QRectF box = boundingRect();
    // The option is filled by hand as no scene supplies one: the whole box counts as exposed, and
    // the state carries neither selection nor focus.
    option.state = isEnabled() ? QStyle::State_Enabled : QStyle::State_None;
    option.rect = box.toAlignedRect();
    option.exposedRect = box;
    option.styleObject = static_cast<QGraphicsTextItem*>(this);
    (this->**own)(painter, &option, widget, owner);
}

void LabelGraphics::dipingiComeTesto(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                                     CTipiElementi* owner)
{
    // Null for a point, whose label therefore gets no fill. For a dimension the fill comes first,
    // as the text goes over it.
    const auto* dimension = dynamic_cast<const CTipoQuoteRec*>(owner);
    if (dimension && dimension->sfondoOpaco())
        painter->fillRect(boundingRect(), dimension->coloreArea());
    CTipoTxtRec::paint(painter, option, widget);
}

void LabelGraphics::dipingiRighe(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                                 CTipiElementi* owner)
{
    // Text too small to read is neither laid out nor drawn, yet the white patch below is still
    // painted.
    const bool minuscolo = sottoUnPixel(painter);
    const bool impaginato = !minuscolo && preparaRighe(option);
    // The patch is inset by 2 on each side, the figure the constructor passes to
    // setMargineDocumento: a box of 40 by 16 gets 36 by 12 filled.
    if (owner->sfondoOpaco() && !toPlainText().isEmpty())
        painter->fillRect(boundingRect().adjusted(2, 2, -2, -2), Qt::white);
    if (!minuscolo)
        disegnaRighe(painter, option, widget, impaginato);
}

const RegistroTipi<LabelGraphics::Dipinto>& LabelGraphics::dipinti()
{
    // Built once, at the first call. The second list names the kinds that have no painter: paint()
    // takes its shared path for them and dipingiPer() returns.
    static const RegistroTipi<Dipinto> registro(
        {
            {TYPE_DIMENSION, &LabelGraphics::dipingiComeTesto},
            {TYPE_PUNTO, &LabelGraphics::dipingiComeTesto},
            {TYPE_OPENING, &LabelGraphics::dipingiRighe},
        },
        // Their measures, while they are drawn or picked.
        {TYPE_PIANI,        TYPE_OGGETTI,   TYPE_IMMAGINI, TYPE_SEGMENTI,   TYPE_LABEL,  TYPE_HANDLE,
         TYPE_CIRCLE,       TYPE_ARC,       TYPE_SECTOR,   TYPE_POLYGON,    TYPE_POLYGON_EXT, TYPE_TEXT,
         TYPE_MARKER,       TYPE_SNAP_POINT, TYPE_CAMERA,  TYPE_RECT,       TYPE_STAIRS, TYPE_MESH,
         TYPE_PICT,         TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT,    TYPE_WALL,   TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF,    TYPE_INFISSO,   TYPE_CLOUD});
    return registro;
}

LabelGraphics* LabelGraphics::timbro(Documento* document, const QString& text, const Aspetto* aspetto)
{
    // Kept by the document's object, so that it goes before the fonts do;
    // one a font, as a change of font lays the text out again. A segment's
    // has the label's own font and colour.
    static QPointer<QObject> ultimo;
    // Compared only, never dereferenced. The QPointer above turns null by itself when the stamp
    // dies with its owner.
    static const Documento* ultimoDocumento = nullptr;
    const QLatin1String base("timbroMisure");
    auto* stamp = static_cast<LabelGraphics*>(static_cast<QGraphicsTextItem*>(ultimo.data()));
    // Tells by name whether the last stamp is the segment's own.
    const auto proprio = [&stamp, &base] { return static_cast<QGraphicsTextItem*>(stamp)->objectName() == base; };
    // The last stamp serves again only for the same document and look. The segment's stamp is
    // refused to an aspetto even when the fonts match, because the colour set further down would
    // stay on it.
    if (!stamp || ultimoDocumento != document
        || (aspetto ? proprio() || !(stamp->font() == aspetto->font) : !proprio())) {
        stamp = nullptr;
        QObject* owner = document && document->oggetto() ? document->oggetto() : QCoreApplication::instance();
        // The font's key is part of the name, so each font finds its own stamp again; the
        // segment's has the bare name.
        const QString name = aspetto ? base + QLatin1Char(' ') + aspetto->font.key() : QString(base);
        if (owner) {
            for (QObject* child : owner->children()) {
                if (child->objectName() == name) {
                    // The name alone vouches for the type in this cast, so no other child of owner
                    // may carry a name of this form.
                    stamp = static_cast<LabelGraphics*>(static_cast<QGraphicsTextItem*>(child));
                    break;
                }
            }
        }
        if (!stamp) {
            stamp = new LabelGraphics(nullptr);
            stamp->setMyDocument(document);
            if (aspetto)
                stamp->setFont(aspetto->font);
            // Ownership goes through the QObject parent, which deletes the stamp with it; as a
            // graphics item it keeps no parent and enters no scene.
            QGraphicsTextItem* object = stamp;
            object->setObjectName(name);
            object->setParent(owner);
        }
        ultimo = static_cast<QGraphicsTextItem*>(stamp);
        ultimoDocumento = document;
    }
    // The same measure keeps its laid out text.
    if (stamp->toPlainText() != text)
        stamp->setPlainText(text);
    // Colour is not part of the name: looks that differ only in colour share a stamp and recolour
    // it when it is lent.
    if (aspetto && stamp->defaultTextColor() != aspetto->colore)
        stamp->setDefaultTextColor(aspetto->colore);
    return stamp;
}

QSizeF LabelGraphics::misura(Documento* document, const QString& text)
{
    return timbro(document, text, nullptr)->boundingRect().size();
}

QSizeF LabelGraphics::misura(Documento* document, const QString& text, const Aspetto& aspetto)
{
    return timbro(document, text, &aspetto)->boundingRect().size();
}

void LabelGraphics::dipingiMisura(QPainter* painter, QWidget* widget, Documento* document, const QString& text)
{
    // The invalid colour means no fill; the background is the same tint paint() uses.
    dipingi(timbro(document, text, nullptr), painter, widget, QColor(), QColor(0, 200, 0, 50));
}

void LabelGraphics::dipingiMisura(QPainter* painter, QWidget* widget, Documento* document, const QString& text,
                                  const Aspetto& aspetto)
{
    dipingi(timbro(document, text, &aspetto), painter, widget, aspetto.riempimento, aspetto.sfondoRighe);
}

void LabelGraphics::dipingi(LabelGraphics* stamp, QPainter* painter, QWidget* widget, const QColor& fill,
                            const QColor& background)
{
    QStyleOptionGraphicsItem option;
    const QRectF box = stamp->boundingRect();
    option.state = QStyle::State_Enabled;
    option.rect = box.toAlignedRect();
    option.exposedRect = box;
    option.styleObject = static_cast<QGraphicsTextItem*>(stamp);
    if (fill.isValid())
        painter->fillRect(box, fill);
    if (background.isValid()) {
        painter->setBackgroundMode(Qt::OpaqueMode);
        painter->setBackground(background);
    }
    // The qualified call is needed: LabelGraphics::paint() returns at once for a label without a
    // parent, as a stamp is.
    stamp->CTipoTxtRec::paint(painter, &option, widget);
}

void LabelGraphics::serialize(QDataStream& out)
{
    testoQuota().scrivi(out);
}

TestoQuota LabelGraphics::testoQuota()
{
    return TestoQuota{record(), m_index};
}

void LabelGraphics::deserialize(QDataStream& in)
{
    TestoQuota text;
    // Set before reading, so that whatever the read leaves alone keeps the label's present value.
    text.testo.coloreArea = areaColor();
    text.testo.comune.bloccato = bloccato();
    // On a failed read the label stays as it was; readRecord learns of it from the stream's
    // status.
    if (text.leggi(in, seriesBeingRead()))
        prendiTestoQuota(std::move(text));
}

void LabelGraphics::prendiTestoQuota(TestoQuota&& text)
{
    riprendiTestoQuota(std::move(text), true);
}

void LabelGraphics::riprendiTestoQuota(TestoQuota&& text, bool semplice)
{
    // Only the testo member is moved from, so indice can still be read below.
    prendiRecord(std::move(text.testo));
    if (semplice)
        soloTestoSemplice();
    // Whatever scale came with the record is dropped: a label is always taken in at 1.
    setScale(1.0);
    m_index = text.indice;
}

void LabelGraphics::copia(QDataStream& out)
{
    // The full type(), UserType included, goes ahead of the record; serialize() alone writes no
    // kind.
    out << qint32(type());
    serialize(out);
}

void LabelGraphics::trasla(qreal dx, qreal dy)
{
    CTipoTxtRec::trasla(dx, dy);
}

QRectF LabelGraphics::getBox()
{
    return mapRectToScene(boundingRect());
}

void LabelGraphics::mouseDoubleClickEvent(QGraphicsSceneMouseEvent*)
{
    qCDebug(lcTraccia) << "doppio click label";
}

CTipiElementi* LabelGraphics::newclone()
{
    auto* copy = new LabelGraphics(this, parentItem());
    copy->setMyDocument(myDocument());
    // The copying constructor masks out ItemIsFocusable; setting the flags again gives the clone
    // exactly those of its source.
    copy->setFlags(flags());
    return copy;
}

QVariant LabelGraphics::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Qt sends this change before applying it and takes the returned value as the new state, so
    // returning false below refuses the selection.
    if (change == ItemSelectedChange && ElementKinds::hasTrait(parentItem(), ElementKinds::EditableLabels)) {
        Documento* w = myDocument();
        if (!w) {
            if (CTipiElementi* owner = dynamic_cast<CTipiElementi*>(parentItem()))
                w = owner->myDocument();
        }
        ScenaDocumento* s = getScene();
        if ((s && s->sceneMode == kZoomWindow) || (w && !w->currentStateId(parentItem())))
            return QVariant(false);
        const bool selected = value.toBool();
        // The text can be edited only while the label is selected; letting it go ends the editing.
        setTextInteractionFlags(selected ? Qt::TextEditorInteraction : Qt::NoTextInteraction);
        registraSelezione(selected, kLabel);
        // Let go, its chain may hold it as a record again.
        if (!selected && s) {
            if (auto* owner = dynamic_cast<CTipiElementi*>(parentItem()))
                s->programmaControlloManiglie(owner);
        }
    }
    return CTipoTxtRec::itemChange(change, value);
}

namespace {

// Labels' record reader, for older files, registered in the table of kinds.
const ElementKinds::Registrazione registrazione(TYPE_LABEL, &LabelGraphics::readRecord);

} // namespace
