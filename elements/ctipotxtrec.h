#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QPointF>
#include <QRectF>

#include <memory>

#include "elements/ctipielementi.h"

struct RecordTesto;

// A block of rich text on a floor sheet, free (width follows the content) or
// wrapped inside a frame (m_dimFix) that four corner grips resize.
// Both bases are QObjects: calls that exist in both (deleteLater, tr) are
// qualified or declared here.
class CTipoTxtRec : public QGraphicsTextItem, public CTipiElementi
{
    Q_DECLARE_TR_FUNCTIONS(CTipoTxtRec)

public:
    CTipoTxtRec(QGraphicsItem* parent, Documento* window);
    CTipoTxtRec(const QString& text, QGraphicsItem* parent);
    CTipoTxtRec(CTipoTxtRec* source, QGraphicsItem* parent);
    ~CTipoTxtRec() override;

    enum { Type = QGraphicsItem::UserType + TYPE_TEXT };
    int type() const override { return Type; }
    // The kind's reader in the table of element kinds.
    static QGraphicsItem* readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window);
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    bool contains(const QPointF& point) const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // The rich-text document is built on first use (a paint that shows the
    // text, an edit, a question only the document answers): a read text
    // keeps its record until then. These hide the toolkit's own and build
    // it first; the getters answer from the record while they can.
    QTextDocument* document() const;
    QString toHtml() const;
    void setHtml(const QString& html);
    QString toPlainText() const;
    void setPlainText(const QString& text);
    QFont font() const;
    void setFont(const QFont& font);
    QColor defaultTextColor() const;
    void setDefaultTextColor(const QColor& colour);
    qreal textWidth() const;
    void setTextWidth(qreal width);
    Qt::TextInteractionFlags textInteractionFlags() const;
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    QTextCursor textCursor() const;
    void setTextCursor(const QTextCursor& cursor);
    void adjustSize();
    // The document's margin, kept with the record until it is built.
    void setMargineDocumento(qreal margin);
    qreal margineDocumento() const;
    // The text's lines as laid out on the sheet: a read plain text gives
    // those of its laid-out record, with no document built for them.
    QStringList righeDisposte() const;
    bool documentoCostruito() const { return !m_attesa; }
    // Whether a text of document w standing pixels high on painter's device
    // paints no glyph (sottoUnPixel).
    static bool sottoUnPixel(const QPainter* painter, const Documento* w, qreal pixels);
    // Whether its paint shows its glyphs and nothing else, wherever its
    // document does not show the texts' places: under a pixel it paints
    // nothing.
    bool soloGlifi() const;
    // Whether its read record becomes plain text once built.
    bool diventaSemplice() const;
    void costruisciDocumento() const;

    bool m_dimFix = false;

    bool background() const { return m_background; }
    void setBackground(bool b) { m_background = b; }
    QColor areaColor() const { return m_areaColor; }
    void setAreaColor(const QColor& c) { m_areaColor = c; }
    QRectF rectDraw() const { return m_rectDraw; }
    void setRectDraw(const QRectF& r)
    {
        prepareGeometryChange();
        m_rectDraw = r;
    }
    void setDrawingRect(bool b)
    {
        m_drawingRect = b;
        update();
    }
    bool drawingRect() const { return m_drawingRect; }
    void annullaHtml();

    // Common element operations.
    void trasla(qreal dx, qreal dy) override;
    void deforma(QPointF centre, Ogre::Vector3 cloudCentre, qreal fx, qreal fy, qreal fz) override;
    using CTipiElementi::deforma;
    void inverti(QPointF centre, Ogre::Vector3 cloudCentre, bool asseX, bool asseY) override;
    void rototrasla(QPointF centre, QPointF translation, qreal angle, qreal scale) override;
    void stretch(QLineF line, qreal before, qreal after) override;
    bool clone(CTipiElementi* other) override;
    CTipiElementi* newclone() override;
    void serialize(QDataStream& out) override;
    // Writes out the HTML of the texts' built documents ahead of their
    // serialize, which takes it, several at once: a save of many texts
    // spends most of their time there. For the length of a save only: while
    // prepared, nothing else may touch the texts, and dimenticaHtml drops
    // what no serialize took.
    static void preparaHtml(const QVector<CTipoTxtRec*>& texts);
    static void dimenticaHtml(const QVector<CTipoTxtRec*>& texts);
    void deserialize(QDataStream& in) override;
    // What serialize writes, and what deserialize takes once read.
    RecordTesto record();
    void prendiRecord(RecordTesto&& record);
    QString suggerimento() const override;
    void copia(QDataStream& out) override;
    // Whether its record's reader takes back what it writes: a text an
    // import built is checked by it.
    bool misureSalvabili() const;
    void changeParentItem(QGraphicsItem* parent) override { setParentItem(parent); }
    void descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF& area = QRectF()) const override;
    void addHandles() override;
    void updateHandles() override;
    void setColorItem(const QColor& colour) override { setDefaultTextColor(colour); }
    QColor getColorItem() override { return defaultTextColor(); }
    void handlePositionChange(QPointF start, QPointF point, RectHandle* handle) override;
    QRectF getBox() override;
    void aggiornaPos() override;
    void copiaProprieta() override;
    void incollaProprieta() override;
    int totalHandles() override { return 0; }

    friend QDataStream& operator<<(QDataStream& out, CTipoTxtRec& text);
    friend QDataStream& operator>>(QDataStream& in, CTipoTxtRec& text);

protected:
    bool sceneEvent(QEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;

    // The toolkit's own text rectangle grown by 1 on every side.
    QRectF rettangoloTesto() const;
    // Whether other items are placed by its bounds: those are then never
    // estimated, and the document is built when the read lines cannot give
    // them.
    virtual bool limitiEsatti() const { return false; }
    // Selection bookkeeping of the owner window for an element of kind.
    void registraSelezione(bool selected, TipoSelezioneMultipla kind);
    // Glyphs the painter's transform stretches past what the toolkit can
    // draw are filled as outlines: the lines laid out at reading when
    // impaginato, the document's otherwise. False when none is stretched
    // and nothing was painted.
    bool disegnaContorni(QPainter* painter, bool impaginato);
    // Under a pixel high on a screen or in a preview the glyphs show
    // nothing; printing and exported images always draw them.
    bool sottoUnPixel(const QPainter* painter) const;
    // Whether this paint draws the read record's laid-out lines; otherwise
    // the document is built for it first.
    bool preparaRighe(const QStyleOptionGraphicsItem* option);
    // The glyphs, as preparaRighe chose: outlines where the painter stretches
    // them too far, else the lines or the document.
    void disegnaRighe(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                      bool impaginato);
    // A read record becomes plain text in the item's font when it is built,
    // as a label's text is.
    void soloTestoSemplice();

private:
    struct Attesa;
    // The z before the selection's raise, given back exactly on deselection.
    qreal m_zPrimaDellaSelezione = 0;
    void initText();
    // The text's own fields of a record.
    void prendiTesto(RecordTesto&& record);
    // Before a change of the pending record's bounds; false when asking for
    // the old ones built the document.
    bool attesaCambia();
    // The bounds of the text before its document is built.
    QRectF stimaTesto() const;
    // The bounds of a text with no record yet, as its document would give
    // them.
    static QRectF limitiVuoti(const Attesa& a);
    // A read plain text is painted from lines laid out once, as its document
    // would lay them out; false when the record needs the document.
    bool impaginaSemplice() const;
    void disegnaImpaginato(QPainter* painter, const QStyleOptionGraphicsItem* option);

    bool m_trascina = true;
    QColor m_areaColor = QColor(Qt::white);
    QColor m_coloreEditing;
    bool m_background = false;
    QRectF m_rectDraw;
    bool m_drawingRect = false;
    QPointF m_puntoPressione;
    QPointF m_ultimaPosScena;
    QPointF m_posScenaCorrente;
    std::unique_ptr<Attesa> m_attesa;
    QString m_htmlPronto;
    bool m_conHtmlPronto = false;
};
