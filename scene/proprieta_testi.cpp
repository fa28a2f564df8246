// The rows of the property table for texts and dimensions.
#include <QDebug>
#include <QGraphicsScene>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "core/tracce.h"
#include "document/documento.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipoquoterec.h"
#include "elements/ctipotxtrec.h"
#include "elements/labelgraphics.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/propertykinds.h"
#include "scene/scene.h"
#include "scene/tabellaproprieta.h"
#include "scene/rigacampo.h"
#include "scene/testoregistrato.h"

namespace {

// A step that lays a chain's measures out again keeps them as the user left
// them, moved, typed into or recoloured: its undo gives the old value and
// then the measures back.
void tieniMisure(QGraphicsItem* item, ElaboratedItems& record)
{
    record.tieniMisureDi(item);
}

template <typename V, Proprieta Id>
void rimettiMisure(Documento* w, QGraphicsItem* item, const ElaboratedItems& old)
{
    const auto& row = PropertyCommand<V>::rigaDi(Id);
    row.apply(w, item, old.*(row.field));
    old.rimettiMisureIn(w, item);
}

template <typename V, Proprieta Id>
void misureRimesse(RigaValore<V>& row)
{
    row.recordMore = tieniMisure;
    row.restore = rimettiMisure<V, Id>;
}

bool cambiaFontQuote(Documento*, QGraphicsItem* item, QFont font)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return false;
    dimension->setFont(font);
    for (LabelGraphics* label : dimension->misure()) {
        qCDebug(lcTraccia) << "font prima" << label->font();
        label->setFont(font);
        qCDebug(lcTraccia) << "font dopo" << label->font();
    }
    dimension->updateLabelsPosition();
    return true;
}

bool cambiaSizeMarkerQuote(Documento* w, QGraphicsItem* item, qreal size)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return false;
    dimension->setTrattini(size);
    const QList<QGraphicsItem*> children = dimension->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* marker = qgraphicsitem_cast<MyMarkerGraphicItem*>(child)) {
            marker->setMyDocument(w);
            marker->setRect(QRectF(-size / 2, -size / 2, size, size));
        }
    }
    return true;
}

bool cambiaDistanzaTestoQuote(Documento*, QGraphicsItem* item, qreal distance)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return false;
    dimension->setDistanzaTesto(distance);
    dimension->updateLabelsPosition();
    return true;
}

bool cambiaTipoMarkerQuote(Documento*, QGraphicsItem* item, MarkerType marker)
{
    auto* dimension = qgraphicsitem_cast<CTipoQuoteRec*>(item);
    if (!dimension)
        return false;
    dimension->setMarker(marker);
    const QList<QGraphicsItem*> children = dimension->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* m = qgraphicsitem_cast<MyMarkerGraphicItem*>(child)) {
            m->setMarkerType(marker);
            m->update();
        }
    }
    return true;
}

} // namespace

namespace {

bool cambiaFontUnderline(Documento* w, QGraphicsItem* item, bool underline)
{
    return TestoRegistrato::cambiaFont(w, item, true, [underline](QFont& f) { f.setUnderline(underline); });
}

bool cambiaFontWeight(Documento* w, QGraphicsItem* item, QFont::Weight weight)
{
    return TestoRegistrato::cambiaFont(w, item, true, [weight](QFont& f) { f.setWeight(weight); });
}

bool cambiaFontItalic(Documento* w, QGraphicsItem* item, bool italic)
{
    return TestoRegistrato::cambiaFont(
        w, item, true, [italic](QFont& f) { f.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal); });
}

bool cambiaFontBanned(Documento* w, QGraphicsItem* item, bool banned)
{
    return TestoRegistrato::cambiaFont(w, item, true, [banned](QFont& f) { f.setStrikeOut(banned); });
}

bool cambiaRotazioneTesto(Documento*, QGraphicsItem* item, qreal angle)
{
    if (!qgraphicsitem_cast<CTipoTxtRec*>(item) && !TestoRegistrato::isTestoSemplice(item))
        return false;
    item->setRotation(angle);
    return true;
}

} // namespace

// The paragraph alignment of texts, each then wrapped in the width of its
// box as it is; the default text takes the alignment alone when no text is
// listed.
namespace rigaAllineamentoTesto {

// The element hides the toolkit's cursor and width calls: T picks the pair.
template <typename T>
void allineaTesto(T* text, Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    QTextCursor cursor = text->textCursor();
    cursor.select(QTextCursor::Document);
    cursor.mergeBlockFormat(format);
    cursor.clearSelection();
    text->setTextCursor(cursor);
}

template <typename T>
void ripristina(T* text, const ElaboratedItems& old)
{
    text->setHtml(old.testo);
    text->setTextWidth(old.realValue);
}

// Every paragraph of the text aligned so; false for another kind.
bool allinea(QGraphicsItem* item, Qt::Alignment alignment)
{
    if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
        allineaTesto(text, alignment);
    else if (TestoRegistrato::isTestoSemplice(item))
        allineaTesto(static_cast<QGraphicsTextItem*>(item), alignment);
    else
        return false;
    return true;
}

const PropertyCommand<int>::Kind kind = [] {
    PropertyCommand<int>::Kind k;
    k.types = {TYPE_TEXT, TestoRegistrato::kTestoSemplice};
    k.read = [](QGraphicsItem* item) {
        if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
            return int(text->textCursor().blockFormat().alignment());
        return int(static_cast<QGraphicsTextItem*>(item)->textCursor().blockFormat().alignment());
    };
    k.field = &ElaboratedItems::intValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& alignment) {
        if (!allinea(item, Qt::Alignment(alignment)))
            return false;
        // The alignment works inside the box the text has now.
        if (item != w->defaultText()) {
            const qreal width = item->boundingRect().width();
            if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
                text->setTextWidth(width);
            else
                static_cast<QGraphicsTextItem*>(item)->setTextWidth(width);
        }
        return true;
    };
    // Paragraphs may have had alignments of their own, and the width was
    // free or another: the document and the width go back whole.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item)) {
            record.testo = text->toHtml();
            record.realValue = text->textWidth();
        } else {
            auto* plain = static_cast<QGraphicsTextItem*>(item);
            record.testo = plain->toHtml();
            record.realValue = plain->textWidth();
        }
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        if (item == w->defaultText())
            allinea(item, Qt::Alignment(old.intValue));
        else if (auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item))
            ripristina(text, old);
        else if (TestoRegistrato::isTestoSemplice(item))
            ripristina(static_cast<QGraphicsTextItem*>(item), old);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}();

} // namespace rigaAllineamentoTesto

// The rotation (degrees) of texts, or of the default text when no text is
// listed.
namespace rigaRotazioneTesto {

const PropertyCommand<qreal>::Kind kind = [] {
    PropertyCommand<qreal>::Kind k;
    k.types = {TYPE_TEXT, TestoRegistrato::kTestoSemplice};
    k.read = [](QGraphicsItem* item) { return item->rotation(); };
    k.field = &ElaboratedItems::realValue;
    k.apply = [](Documento* w, QGraphicsItem* item, const qreal& angle) {
        return w->scene() && cambiaRotazioneTesto(w, item, angle);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}();

} // namespace rigaRotazioneTesto

// Underline on or off for texts, or for the default text when no text is
// listed.
namespace rigaSottolineato {

const PropertyCommand<bool, QFont>::Kind kind = [] {
    PropertyCommand<bool, QFont>::Kind k;
    k.types = {TYPE_TEXT, TestoRegistrato::kTestoSemplice};
    k.read = TestoRegistrato::font;
    k.field = &ElaboratedItems::m_font;
    k.apply = [](Documento* w, QGraphicsItem* item, const bool& underline) {
        return w->scene() && cambiaFontUnderline(w, item, underline);
    };
    k.recordMore = TestoRegistrato::registraHtml;
    k.restore = TestoRegistrato::ripristinaFont;
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}();

} // namespace rigaSottolineato

// One style attribute of the font of texts: weight, slant, stretch, bold,
// italic or strike-out; the default text takes it when no text is listed.
// Stretch reaches text elements only.
namespace rigaStileCarattere {

using Kind = PropertyCommand<int, QFont>::Kind;
enum Attributo { Peso, Inclinazione, Larghezza, Grassetto, Corsivo, Barrato };

bool applica(Documento* w, QGraphicsItem* item, Attributo attributo, int value)
{
    Scene* scene = w->scene();
    switch (attributo) {
    case Peso: return scene && cambiaFontWeight(w, item, QFont::Weight(value));
    case Corsivo: return scene && cambiaFontItalic(w, item, value != 0);
    case Barrato: return scene && cambiaFontBanned(w, item, value != 0);
    case Inclinazione:
        return TestoRegistrato::cambiaFont(w, item, true,
                                           [value](QFont& f) { f.setStyle(QFont::Style(value)); });
    case Larghezza:
        return TestoRegistrato::cambiaFont(w, item, false, [value](QFont& f) { f.setStretch(value); });
    case Grassetto:
        return TestoRegistrato::cambiaFont(
            w, item, true, [value](QFont& f) { f.setWeight(value ? QFont::Bold : QFont::Normal); });
    }
    return false;
}

template <Attributo A>
Kind kindOf()
{
    Kind k;
    k.types = {TYPE_TEXT};
    if (A != Larghezza)
        k.types << TestoRegistrato::kTestoSemplice;
    k.read = TestoRegistrato::font;
    k.field = &ElaboratedItems::m_font;
    k.apply = [](Documento* w, QGraphicsItem* item, const int& value) { return applica(w, item, A, value); };
    // The change drops the rich text: undo gives it back.
    k.recordMore = TestoRegistrato::registraHtml;
    k.restore = TestoRegistrato::ripristinaFont;
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    return k;
}

} // namespace rigaStileCarattere

// Makes texts free (unwrapped) or boxed (wrapped in a frame rectangle); with
// no text among the items the window's default text takes the choice.
namespace rigaTestoRettangolo {

bool applica(Documento* w, QGraphicsItem* item, const bool& boxed)
{
    auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
    if (!text)
        return false;
    const bool isDefault = text == w->defaultText();
    const QRectF before = text->sceneBoundingRect();
    // The frame is the text's extent as it is now, taken while it is free.
    const QRectF frame = text->mapFromScene(before).boundingRect();
    text->m_dimFix = boxed;
    if (isDefault) {
        if (!boxed)
            text->setTextWidth(-1);
        return true;
    }
    if (boxed) {
        text->setRectDraw(frame);
        text->aggiornaPos();
        text->addHandles();
        text->setDrawingRect(false);
    } else {
        text->setTextWidth(-1);
        text->addHandles();
        if (QGraphicsScene* scene = text->scene())
            scene->invalidate(before);
    }
    return true;
}

const PropertyCommand<bool>::Kind kind = [] {
    PropertyCommand<bool>::Kind k;
    k.types = {TYPE_TEXT};
    k.read = [](QGraphicsItem* item) { return static_cast<CTipoTxtRec*>(item)->m_dimFix; };
    k.field = &ElaboratedItems::boolValue;
    k.apply = applica;
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        auto* text = static_cast<CTipoTxtRec*>(item);
        record.realValue = text->textWidth();
        record.rec = text->rectDraw();
    };
    k.restore = [](Documento* w, QGraphicsItem* item, const ElaboratedItems& old) {
        auto* text = qgraphicsitem_cast<CTipoTxtRec*>(item);
        if (!text)
            return;
        const QRectF before = text->sceneBoundingRect();
        text->m_dimFix = old.boolValue;
        if (text == w->defaultText()) {
            if (!old.boolValue)
                text->setTextWidth(-1);
            return;
        }
        text->setTextWidth(old.realValue);
        text->setRectDraw(old.rec);
        text->addHandles();
        if (QGraphicsScene* scene = text->scene())
            scene->invalidate(before);
    };
    k.defaultElement = [](Documento* w) -> QGraphicsItem* { return w->defaultText(); };
    k.repaintScene = true;
    return k;
}();

} // namespace rigaTestoRettangolo

void righeTesti(TabellaProprieta& t)
{
    t.aggiungi(Proprieta::AllineamentoTesto, QT_TRANSLATE_NOOP("QObject", "Allineamento testo"),
               rigaAllineamentoTesto::kind);
    // The rounding of the measures of dimension chains (kArrNessuno, kArr5,
    // kArr10), or of the default dimension's when none is listed.
    RigaValore<int>& rounding =
        t.aggiungi(Proprieta::Arrotondamento, QT_TRANSLATE_NOOP("QObject", "Arrotondamento"),
                   rigaCampoOgnuno<int, &CTipoQuoteRec::arrotondamento, &CTipoQuoteRec::setArrotondamento,
                                   &Documento::defaultDimension>());
    rounding.lettoIntero = true;
    misureRimesse<int, Proprieta::Arrotondamento>(rounding);
    // The marker size (cm) of dimension chains, or of the default dimension
    // when none is listed.
    t.aggiungi(
        Proprieta::DimensioneMarker, QT_TRANSLATE_NOOP("QObject", "Dimensioni marker"),
        dimensionKind<qreal, &CTipoQuoteRec::trattini, &CTipoQuoteRec::setTrattini, cambiaSizeMarkerQuote>());
    // The distance (cm) of the labels of dimension chains from their line, or
    // of the default dimension's when none is listed.
    misureRimesse<qreal, Proprieta::DistanzaTesto>(
        t.aggiungi(Proprieta::DistanzaTesto, QT_TRANSLATE_NOOP("QObject", "Distanza testo"),
                   dimensionKind<qreal, &CTipoQuoteRec::distanzaTesto, &CTipoQuoteRec::setDistanzaTesto,
                                 cambiaDistanzaTestoQuote>()));
    // The font of texts (family and size; each keeps its own style), or of the
    // default text, whole, when no text is listed.
    t.aggiungi(Proprieta::Font, QT_TRANSLATE_NOOP("QObject", "Carattere"),
               textFontKind<&TestoRegistrato::cambiaCarattere>());
    // The font family of texts, each keeping its size and style; the default
    // text, when no text is listed, takes the font whole.
    t.aggiungi(Proprieta::FontFamily, QT_TRANSLATE_NOOP("QObject", "Carattere"),
               textFontKind<&TestoRegistrato::cambiaFamiglia>());
    // The font of dimension chains and their labels, or of the default
    // dimension when none is listed.
    misureRimesse<QFont, Proprieta::FontQuote>(
        t.aggiungi(Proprieta::FontQuote, QT_TRANSLATE_NOOP("QObject", "Carattere quote"),
                   dimensionKind<QFont, &CTipoQuoteRec::font, &CTipoQuoteRec::setFont, cambiaFontQuote>()));
    t.aggiungi(Proprieta::RotazioneTesto, QT_TRANSLATE_NOOP("QObject", "Rotazione testo"),
               rigaRotazioneTesto::kind);
    // Whether text elements paint their background area; the default text
    // takes it when no text is listed.
    t.aggiungi(
        Proprieta::SfondoTesto, QT_TRANSLATE_NOOP("QObject", "Sfondo testo"),
        rigaCampoOgnuno<bool, &CTipoTxtRec::background, &CTipoTxtRec::setBackground, &Documento::defaultText,
                        ridisegna<CTipoTxtRec>, conScena<bool>>(-1, RidisegnaTutto));
    t.aggiungi(Proprieta::Sottolineato, QT_TRANSLATE_NOOP("QObject", "Sottolineato"), rigaSottolineato::kind)
        .etichettaNo = QT_TRANSLATE_NOOP("QObject", "Non sottolineato");
    // value: a QFont::Weight, QFont::Style or QFont::Stretch, or 0 and 1 for
    // the three on/off attributes.
    t.aggiungi(Proprieta::PesoCarattere, QT_TRANSLATE_NOOP("QObject", "Peso carattere"),
               rigaStileCarattere::kindOf<rigaStileCarattere::Peso>());
    t.aggiungi(Proprieta::InclinazioneCarattere, QT_TRANSLATE_NOOP("QObject", "Inclinazione carattere"),
               rigaStileCarattere::kindOf<rigaStileCarattere::Inclinazione>());
    t.aggiungi(Proprieta::LarghezzaCarattere, QT_TRANSLATE_NOOP("QObject", "Larghezza carattere"),
               rigaStileCarattere::kindOf<rigaStileCarattere::Larghezza>());
    t.aggiungi(Proprieta::Grassetto, QT_TRANSLATE_NOOP("QObject", "Grassetto"),
               rigaStileCarattere::kindOf<rigaStileCarattere::Grassetto>())
        .etichettaNo = QT_TRANSLATE_NOOP("QObject", "Non grassetto");
    t.aggiungi(Proprieta::Corsivo, QT_TRANSLATE_NOOP("QObject", "Corsivo"),
               rigaStileCarattere::kindOf<rigaStileCarattere::Corsivo>())
        .etichettaNo = QT_TRANSLATE_NOOP("QObject", "Non corsivo");
    t.aggiungi(Proprieta::Barrato, QT_TRANSLATE_NOOP("QObject", "Barrato"),
               rigaStileCarattere::kindOf<rigaStileCarattere::Barrato>())
        .etichettaNo = QT_TRANSLATE_NOOP("QObject", "Non barrato");
    t.aggiungi(Proprieta::TestoRettangolo, QT_TRANSLATE_NOOP("QObject", "Testo in un riquadro"),
               rigaTestoRettangolo::kind)
        .etichettaNo = QT_TRANSLATE_NOOP("QObject", "Testo libero");
    // The marker kind of every point of dimension chains, or of the default
    // dimension when none is listed.
    t.aggiungi(Proprieta::TipoMarker, QT_TRANSLATE_NOOP("QObject", "Tipo marker"),
               dimensionKind<MarkerType, &CTipoQuoteRec::marker, &CTipoQuoteRec::setMarker,
                             cambiaTipoMarkerQuote>());
    // The text pages tell the user when no selected text takes the change.
    for (Proprieta p :
         {Proprieta::PesoCarattere, Proprieta::InclinazioneCarattere, Proprieta::LarghezzaCarattere,
          Proprieta::Grassetto, Proprieta::Corsivo, Proprieta::Barrato, Proprieta::SfondoTesto,
          Proprieta::RotazioneTesto, Proprieta::AllineamentoTesto})
        t.completa(p).diceSeRaggiunge = true;
}
