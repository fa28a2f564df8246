#pragma once

#include "core/registrotipi.h"
#include "elements/ctipotxtrec.h"

struct TestoQuota;

// A small text that an element shows beside itself (a length, a radius, the
// name of a point). It moves, hides and dies with its parent element, which
// finds it again by its index.
class LabelGraphics : public CTipoTxtRec
{
    Q_DECLARE_TR_FUNCTIONS(LabelGraphics)

public:
    explicit LabelGraphics(QGraphicsItem* parent);
    LabelGraphics(LabelGraphics* label, QGraphicsItem* parent);
    ~LabelGraphics() override;

    enum { Type = QGraphicsItem::UserType + TYPE_LABEL };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    // How a measure its element paints looks: its font and colour, a fill
    // over its whole box and a background behind each run of its glyphs
    // (none where invalid).
    struct Aspetto
    {
        QFont font;
        QColor colore;
        QColor riempimento;
        QColor sfondoRighe;
    };

    // A measure its element paints itself, with no item of its own: laid
    // out and painted as such a label would be, by a label item of the
    // document's kept for each font. The size of text laid out, in a
    // segment's look or in aspetto:
    static QSizeF misura(Documento* document, const QString& text);
    static QSizeF misura(Documento* document, const QString& text, const Aspetto& aspetto);
    // text painted over what painter holds, in the label's own coordinates.
    static void dipingiMisura(QPainter* painter, QWidget* widget, Documento* document, const QString& text);
    static void dipingiMisura(QPainter* painter, QWidget* widget, Documento* document, const QString& text,
                              const Aspetto& aspetto);

    // Paints as it would as owner's child, with the option the toolkit
    // gives it: a label out of the scene standing in for one.
    void dipingiPer(QPainter* painter, QWidget* widget, CTipiElementi* owner);

    int index() const { return m_index; }
    void setIndex(int i) { m_index = i; }

    void serialize(QDataStream& out) override;
    void deserialize(QDataStream& in) override;
    // What serialize writes, and what deserialize takes once read.
    TestoQuota testoQuota();
    void prendiTestoQuota(TestoQuota&& text);
    // The same, but for what its text becomes once built: plain text in its
    // font with semplice, as prendiTestoQuota makes it, else as written.
    void riprendiTestoQuota(TestoQuota&& text, bool semplice);
    void copia(QDataStream& out) override;
    void trasla(qreal dx, qreal dy) override;
    QRectF getBox() override;
    // A label's copy has no grips.
    CTipiElementi* newclone() override;

    // How a label paints by its owner's kind: a dimension's or a point's as
    // a text over the owner's background, an opening's as its lines. The
    // other kinds' labels show their measures while the owner is drawn or
    // picked.
    using Dipinto = void (LabelGraphics::*)(QPainter* painter, const QStyleOptionGraphicsItem* option,
                                            QWidget* widget, CTipiElementi* owner);
    static const RegistroTipi<Dipinto>& dipinti();

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    // Its owner places it by its bounds.
    bool limitiEsatti() const override { return true; }

private:
    void dipingiComeTesto(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                          CTipiElementi* owner);
    void dipingiRighe(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                      CTipiElementi* owner);
    // The kept label of aspetto's font, a segment's when null, showing text.
    static LabelGraphics* timbro(Documento* document, const QString& text, const Aspetto* aspetto);
    static void dipingi(LabelGraphics* stamp, QPainter* painter, QWidget* widget, const QColor& fill,
                        const QColor& background);

    int m_index = 0;
};
