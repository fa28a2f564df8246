#pragma once

#include <QGraphicsItem>
#include <QVector>

#include <functional>
#include <memory>

#include "elements/testoquota.h"

class CTipoQuoteRec;
class LabelGraphics;
class QTextDocumentFragment;

// A dimension chain's measures while none of them stands as an item: their
// records, each painted where and as its label item would paint. It is a
// child of the chain, in the place its labels take among its children, and
// is never picked, selected or written: the chain writes the records. The
// chain makes the label items again when one is used (CTipoQuoteRec::misure).
class MisureQuota : public QGraphicsItem
{
public:
    // Not a kind of element: the toolkit's own items and the kinds' codes
    // are all below it.
    enum { Type = QGraphicsItem::UserType + 0x400 };

    // A measure as its label item holds it: its record, whether its text
    // becomes plain text once built (a record read or put back), and
    // whether its document was built, with where its cursor stood: a text
    // set on it later takes the format at the cursor.
    struct Misura
    {
        TestoQuota testo;
        bool semplice = true;
        bool costruito = false;
        int ancora = 0;
        int cursore = 0;
        // The built document's own text and formats, which its markup does
        // not hold alike (a format set on a run, not come from the font).
        std::shared_ptr<const QTextDocumentFragment> contenuto;
        // Its box in the chain's coordinates, and whether it shows no text.
        QRectF confine;
        bool vuota = false;
    };
    static Misura di(LabelGraphics& label);

    MisureQuota(CTipoQuoteRec* chain, QVector<Misura> measures);
    ~MisureQuota() override;
    // How many stand, in every document: none, and nothing need look for
    // them.
    static int quante();

    int type() const override { return Type; }
    QRectF boundingRect() const override { return m_confine; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    const QVector<Misura>& misure() const { return m_misure; }
    QVector<TestoQuota> testi() const;
    // Each measure as a label made from its record, as the chain would make
    // it, given to change, and its record taken back from it.
    void cambia(const std::function<void(LabelGraphics*)>& change);
    // The label item of a measure, out of the scene, as the chain makes it:
    // with built, its document built again where it was; without, it paints
    // and measures as it would.
    std::unique_ptr<LabelGraphics> etichetta(const Misura& measure, bool built = false) const;
    // A label made again from measure, as it stood.
    static void rifai(LabelGraphics& label, Misura measure, bool built = true);
    // Where the measures that show a text lie in the scene, as their items'
    // boxes would give it; null for none.
    QRectF confineTesti() const;

private:
    CTipoQuoteRec* catena() const;
    // The whole box, from the records'.
    void misura();

    QVector<Misura> m_misure;
    QRectF m_confine;
    // The most any of its labels can stand high in the chain's coordinates
    // (its height, stretched the most its transform stretches), where each
    // shows its glyphs only; 0 where one does not, -1 until a paint made
    // them all. Where that is under a pixel on the device, none paints
    // anything, and none is made.
    qreal m_altoMassimo = -1;
};
