/*
 * Shows, edits, stores and transforms the text elements of a drawing while putting off the cost of
 * a QTextDocument. A text read from a record keeps it, with its settings, in m_attesa; the
 * accessors answer from that state until something needs the document, when costruisciDocumento
 * moves the state out and applies it to the toolkit's item. Records that match the toolkit's own
 * output for plain text are laid out directly as lines, which then serve for bounds, painting and
 * reading. Once m_attesa is null, the same methods pass straight to the toolkit. Reading runs from
 * readRecord through deserialize, prendiRecord and prendiTesto; writing goes through record and
 * serialize.
 */
#include "elements/manigliedipinte.h"
#include "elements/ctipotxtrec.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>

#include "core/pertratti.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/formacomune.h"
#include "elements/labelgraphics.h"
#include "elements/partecomune.h"
#include "elements/recordtesto.h"
#include "elements/recthandle.h"
#include "elements/shapegrips.h"
#include "elements/shapetransforms.h"
#include "core/myformatter.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "elements/elementkinds.h"
#include "document/scenadocumento.h"
#include "styles/colorbutton.h"
#include "elements/ctipoobjrec.h"
#include "core/tracce.h"

namespace {

// Fewer texts than this to each thread are not worth its start.
constexpr int kTestiPerThread = 64;

// The lines of plain text an html record shows, and the largest point size
// its styles name: enough to size a text without building its document.
QStringList righeDaHtml(const QString& html, qreal& puntiMassimi)
{
    QStringList righe;
    QString riga;
    int i = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    // With a body tag, newlines are only the markup's own formatting and are dropped further down.
    // Without one the string is scanned from its start and each newline ends a line.
    const bool marcato = i >= 0;
    if (!marcato)
        i = 0;
    const int n = html.size();
    bool inParagrafo = false;
    while (i < n) {
        const QChar c = html.at(i);
        if (c == QLatin1Char('<')) {
            const int fine = html.indexOf(QLatin1Char('>'), i);
            // A tag never closed ends the scan; the text gathered so far still counts as a line.
            if (fine < 0)
                break;
            const QStringRef tag = html.midRef(i + 1, fine - i - 1);
            const int stile = tag.indexOf(QLatin1String("font-size:"));
            if (stile >= 0) {
                const int inizio = stile + 10;
                int k = inizio;
                while (k < tag.size() && (tag.at(k).isDigit() || tag.at(k) == QLatin1Char('.')))
                    ++k;
                const qreal valore = tag.mid(inizio, k - inizio).toDouble();
                const bool pixel = tag.mid(k, 2) == QLatin1String("px");
                // Pixels are turned into points at 96 to the inch: "font-size:16px" gives 16 *
                // 0.75 = 12, while "font-size:14pt" counts as 14. The maximum only grows, so the
                // caller's starting value is a floor.
                puntiMassimi = std::max(puntiMassimi, pixel ? valore * 0.75 : valore);
            }
            // The name runs up to the first space. A closing tag starts with a slash, matches none
            // of the names below and is simply passed over.
            const QStringRef nome = tag.split(QLatin1Char(' ')).value(0);
            if (nome == QLatin1String("p") || nome == QLatin1String("li") || nome == QLatin1String("div")
                || nome.startsWith(QLatin1Char('h'))) {
                // The first paragraph has nothing before it to store, but a later one stores the
                // line before it even when empty. So paragraphs "a", empty and "b" give three
                // lines: "a" is stored at the second opening, the empty one at the third, and "b"
                // after the loop.
                if (inParagrafo || !riga.isEmpty())
                    righe << riga;
                riga.clear();
                inParagrafo = true;
            } else if (nome.startsWith(QLatin1String("br"))) {
                righe << riga;
                riga.clear();
            }
            i = fine + 1;
            continue;
        }
        if (c == QLatin1Char('&')) {
            const int fine = html.indexOf(QLatin1Char(';'), i);
            // An entity must close within nine characters of its ampersand; otherwise the
            // ampersand is taken as an ordinary character. A name not listed here becomes one
            // question mark, which is near enough for a width.
            if (fine > i && fine - i < 10) {
                const QStringRef nome = html.midRef(i + 1, fine - i - 1);
                QChar decodificato = QLatin1Char('?');
                if (nome == QLatin1String("lt"))
                    decodificato = QLatin1Char('<');
                else if (nome == QLatin1String("gt"))
                    decodificato = QLatin1Char('>');
                else if (nome == QLatin1String("amp"))
                    decodificato = QLatin1Char('&');
                else if (nome == QLatin1String("quot"))
                    decodificato = QLatin1Char('"');
                else if (nome == QLatin1String("nbsp"))
                    decodificato = QLatin1Char(' ');
                riga += decodificato;
                i = fine + 1;
                continue;
            }
        }
        if (c == QLatin1Char('\n')) {
            if (!marcato) {
                righe << riga;
                riga.clear();
            }
        } else {
            riga += c;
        }
        ++i;
    }
    // At least one line is returned, so that an empty text is still given the height of a line.
    if (inParagrafo || !riga.isEmpty() || righe.isEmpty())
        righe << riga;
    return righe;
}

// What the toolkit writes for a plain text in a given font and alignment:
// the head up to the body, the opening of a paragraph, an empty paragraph
// and the tail; with the font and the text option its document lays the
// lines out with once the record is read back.
struct ModelloSemplice
{
    // The font and the alignment together are the key that modelloPer searches by.
    QFont font;
    int allineamento = 0;
    // Stays false when the toolkit's html did not have the expected form; righeSemplici then
    // refuses every record tried against this model.
    bool valido = false;
    QString prima;
    QString aperto;
    QString vuoto;
    QString dopo;
    QFont fontRighe;
    QTextOption opzione;
};

// Finds the markup by having the toolkit write a sample and cutting it up, so no html needs to be
// spelled out here. The sample has a filled, an empty and a filled paragraph, which shows both
// forms a line can take. Any surprise in the output returns a model that is not valid.
ModelloSemplice costruisciModello(const QFont& font, int allineamento)
{
    ModelloSemplice m;
    m.font = font;
    m.allineamento = allineamento;
    QGraphicsTextItem scritto;
    scritto.document()->setDocumentMargin(0);
    scritto.setFont(font);
    scritto.setPlainText(QStringLiteral("X\n\nX"));
    if (allineamento) {
        QTextCursor all(scritto.document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(Qt::Alignment(allineamento));
        all.mergeBlockFormat(format);
    }
    const QString html = scritto.toHtml();
    const QString dopo = QStringLiteral("</body></html>");
    const int corpo = html.indexOf(QLatin1String("<body"));
    const int inizio = corpo < 0 ? -1 : html.indexOf(QLatin1String(">\n"), corpo);
    if (inizio < 0 || !html.endsWith(dopo))
        return m;
    const QStringList righe =
        html.mid(inizio + 2, html.size() - inizio - 2 - dopo.size()).split(QLatin1Char('\n'));
    const QString fine = QStringLiteral("X</p>");
    // The two filled paragraphs must be written alike, which shows that the opening does not
    // depend on the paragraph's place. Each must also end in the sample letter and the closing
    // tag, as both are cut off to leave the opening alone.
    if (righe.size() != 3 || righe.at(0) != righe.at(2) || !righe.at(0).endsWith(fine))
        return m;
    m.prima = html.left(inizio + 2);
    m.aperto = righe.at(0).chopped(fine.size());
    m.vuoto = righe.at(1);
    m.dopo = dopo;
    // Read back as a record is: the fragments carry the body's font.
    QGraphicsTextItem letto;
    letto.document()->setDocumentMargin(0);
    letto.setHtml(html);
    letto.setFont(font);
    const QTextDocument* doc = letto.document();
    // The fragment's font may leave some properties unset; resolving it against the document's
    // default font fills them in, giving the font the lines are really laid out with.
    m.fontRighe = doc->begin().begin().fragment().charFormat().font().resolve(doc->defaultFont());
    m.opzione = doc->defaultTextOption();
    m.valido = true;
    return m;
}

// The reference returned holds only until a later call adds a model, since the vector may then
// grow or be cleared. Callers should use it at once or ask again. The tables have no lock, so
// calls must stay on one thread.
const ModelloSemplice& modelloPer(const QFont& font, int allineamento)
{
    // By the font's own hash: its key is written out as text, which cost
    // more than laying out the text itself.
    static QHash<uint, std::vector<ModelloSemplice>> modelli;
    // The texts of a drawing mostly share one font.
    static const ModelloSemplice* ultimo = nullptr;
    if (ultimo && ultimo->allineamento == allineamento && ultimo->font == font)
        return *ultimo;
    // Different fonts can share a hash, and one font has a model for each alignment, so the
    // entries under a hash are still compared in full.
    std::vector<ModelloSemplice>& simili = modelli[qHash(font)];
    for (const ModelloSemplice& m : simili) {
        if (m.allineamento == allineamento && m.font == font) {
            ultimo = &m;
            return m;
        }
    }
    // Texts in many fonts of one hash would make the search long.
    if (simili.size() > 16)
        simili.clear();
    simili.push_back(costruisciModello(font, allineamento));
    // Must follow the insertion: growing or clearing the vector destroys the model this pointer
    // may have had before.
    ultimo = &simili.back();
    return simili.back();
}

// The lines of a record written by the toolkit for a plain text, false when
// the record holds anything else (spans, alignments, images, tables...).
bool righeSemplici(const QString& html, const ModelloSemplice& m, QStringList& righe)
{
    // The head carries the body's font, so a record written in another font already fails here.
    // The model has to be the one for the item's font.
    if (!m.valido || !html.startsWith(m.prima) || !html.endsWith(m.dopo))
        return false;
    const QString chiusa = QStringLiteral("</p>");
    const QStringList paragrafi =
        html.mid(m.prima.size(), html.size() - m.prima.size() - m.dopo.size()).split(QLatin1Char('\n'));
    righe.clear();
    for (const QString& p : paragrafi) {
        if (p == m.vuoto) {
            righe << QString();
            continue;
        }
        if (!p.startsWith(m.aperto) || !p.endsWith(chiusa))
            return false;
        const QString scritta = p.mid(m.aperto.size(), p.size() - m.aperto.size() - chiusa.size());
        // An empty paragraph has its own form, matched above, so an empty text here is something
        // else. A remaining "<" means a tag inside the paragraph, such as a span or a line break.
        if (scritta.isEmpty() || scritta.contains(QLatin1Char('<')))
            return false;
        QString riga = scritta;
        // The ampersand has to come last. "&amp;lt;" stands for the text "&lt;"; were "&amp;"
        // replaced first, the result would be decoded a second time and end as "<".
        riga.replace(QLatin1String("&lt;"), QLatin1String("<"))
            .replace(QLatin1String("&gt;"), QLatin1String(">"))
            .replace(QLatin1String("&quot;"), QLatin1String("\""))
            .replace(QLatin1String("&amp;"), QLatin1String("&"));
        // Only what the toolkit's own escaping gives back exactly.
        if (riga.toHtmlEscaped() != scritta || riga.isRightToLeft())
            return false;
        // The document reads these back as other characters.
        for (const QChar c : qAsConst(riga)) {
            if (c == QChar::Nbsp || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
                || c == QChar::ObjectReplacementCharacter)
                return false;
        }
        righe << riga;
    }
    return !righe.isEmpty();
}

} // namespace

QGraphicsItem* CTipoTxtRec::readRecord(QDataStream& in, QGraphicsItem* parent, Documento* window)
{
    CTipoTxtRec* text = new CTipoTxtRec(parent, window);
    text->deserialize(in);
    // A stream in error may leave the text half filled, so it is deleted and the caller gets null,
    // even when a parent was given.
    if (in.status() != QDataStream::Ok) {
        delete text;
        return nullptr;
    }
    if (parent)
        CTipoLucRec::reparentChild(text, parent);
    // No grips: they are made when the text is selected or pointed at.
    return text;
}

// The record of a text whose document is not built yet, or the few settings
// of a new text: applied to the document when it is built.
struct CTipoTxtRec::Attesa
{
    QString html;
    // While false the text is empty and html means nothing; only the settings below wait for the
    // document.
    bool daRecord = false;
    QFont font;
    // Until a font is given, font() has to build the document to learn the default one. The colour
    // and its flag work the same way.
    bool conFont = false;
    QColor colore;
    bool conColore = false;
    // Negative means a free text that does not wrap, as the toolkit has it; zero or more is the
    // width of a frame.
    qreal larghezza = -1;
    Qt::TextInteractionFlags interazione = Qt::NoTextInteraction;
    qreal margine = 0;
    bool allinea = false;
    // Kept even when allinea is false: it is written back with the record and lets
    // impaginaSemplice recognise html written with that alignment.
    int allineamento = Qt::AlignLeft;
    // Built as plain text in the item's font.
    bool semplifica = false;
    // Being built: its bounds are those it had.
    bool costruendo = false;
    // Mutable, like the other results below, because the const methods that give the bounds fill
    // it in on first need. It means something only while conStima is true.
    mutable QRectF stima;
    mutable bool conStima = false;
    // The lines of a plain record, laid out on first need.
    mutable bool impaginato = false;
    // The outcome of the last attempt, good only while impaginato is true. A record refused once
    // is thus not tried again until dimentica is called.
    mutable bool semplice = false;
    mutable std::vector<std::unique_ptr<QTextLayout>> righe;
    // The size of the laid-out lines with the margins, before the border of one unit that
    // rettangoloTesto adds.
    mutable QSizeF dimensione;

    // The record changed: bounds and lines are made again when asked.
    void dimentica()
    {
        conStima = false;
        impaginato = false;
        semplice = false;
        righe.clear();
    }
};

// Starts waiting, so that no document is made for a text that may be given a record at once or
// never be shown.
CTipoTxtRec::CTipoTxtRec(QGraphicsItem* parent, Documento* window)
    : QGraphicsTextItem(parent)
    , m_attesa(std::make_unique<Attesa>())
{
    setMyDocument(window);
    initText();
}

// The text goes straight to the toolkit, so such a text has its document from the start and never
// has an m_attesa.
CTipoTxtRec::CTipoTxtRec(const QString& text, QGraphicsItem* parent)
    : QGraphicsTextItem(text, parent)
{
    initText();
}

CTipoTxtRec::CTipoTxtRec(CTipoTxtRec* source, QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
    if (source && source->m_attesa) {
        // A copy of a text not built yet keeps its record too.
        const Attesa& from = *source->m_attesa;
        // The record has to be taken before the getters further down are called: font() and
        // defaultTextColor() build the source's document when they were never set, and that
        // empties the source's own m_attesa. Font, colour and width are not copied here, as the
        // setters below put them in this new state.
        m_attesa = std::make_unique<Attesa>();
        m_attesa->html = from.html;
        m_attesa->daRecord = from.daRecord;
        m_attesa->semplifica = from.semplifica;
        m_attesa->allinea = from.allinea;
        m_attesa->allineamento = from.allineamento;
    } else {
        document()->setDocumentMargin(0);
    }
    if (!source)
        return;
    // Only a source already built needs its html written out and parsed again; the other case has
    // copied the record above.
    if (!m_attesa)
        setHtml(source->toHtml());
    setRotation(source->rotation());
    setScale(source->scale());
    setPos(source->pos());
    setFont(source->font());
    setTransform(source->transform());
    setOpacity(source->opacity());
    setDefaultTextColor(source->defaultTextColor());
    m_background = source->m_background;
    m_areaColor = source->m_areaColor;
    m_dimFix = source->m_dimFix;
    m_rectDraw = source->m_rectDraw;
    setTextWidth(source->textWidth());
    copiaParteComune(*source);
    setTextInteractionFlags(Qt::TextEditorInteraction);
}

void CTipoTxtRec::initText()
{
    if (m_attesa)
        m_attesa->margine = 0;
    else
        QGraphicsTextItem::document()->setDocumentMargin(0);
    setTextInteractionFlags(Qt::TextEditorInteraction);
}

// --- The document, built on first use ------------------------------------------

void CTipoTxtRec::costruisciDocumento() const
{
    // A null m_attesa means the document is there already, so callers may ask for it freely
    // without testing first.
    if (!m_attesa)
        return;
    CTipoTxtRec* self = const_cast<CTipoTxtRec*>(this);
    // The index drops the estimated bounds before the real ones come.
    self->m_attesa->costruendo = true;
    // The toolkit may ask for the bounds here. With costruendo set, rettangoloTesto answers from
    // the lines or the estimate instead of calling this method again without end.
    self->prepareGeometryChange();
    // The state leaves the item before anything is applied, so whatever the toolkit calls back
    // during the setters below sees a text already built. The local pointer frees the state at the
    // end.
    const std::unique_ptr<Attesa> a = std::move(self->m_attesa);
    QGraphicsTextItem* base = self;
    QTextDocument* doc = base->document();
    if (a->daRecord)
        base->setHtml(a->html);
    // The font follows the html, in the same order as the sample read back in costruisciModello.
    // Lines laid out from a model match the document only while the two orders agree.
    if (a->conFont)
        base->setFont(a->font);
    if (a->conColore)
        base->setDefaultTextColor(a->colore);
    base->setTextInteractionFlags(a->interazione);
    base->setTextWidth(a->larghezza);
    if (a->allinea) {
        // The alignment is merged with a cursor of its own, and the item's cursor is put back
        // after it. It must come after the html, whose loading replaces every block.
        const QTextCursor kept = base->textCursor();
        QTextCursor all(doc);
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(Qt::Alignment(a->allineamento));
        all.mergeBlockFormat(format);
        all.clearSelection();
        base->setTextCursor(kept);
    }
    doc->setDocumentMargin(a->margine);
    // Setting the text again as plain drops the styles the record gave its fragments, leaving the
    // item's font and colour.
    if (a->semplifica && a->daRecord)
        base->setPlainText(base->toPlainText());
}

// Approximate bounds from font metrics alone, for texts that need not be exact. The result is kept
// until dimentica clears it.
QRectF CTipoTxtRec::stimaTesto() const
{
    const Attesa& a = *m_attesa;
    if (a.conStima)
        return a.stima;
    qreal punti = 0;
    const QStringList righe = a.daRecord ? righeDaHtml(a.html, punti) : QStringList(QString());
    QFont f = a.conFont ? a.font : QFont();
    // A larger size named in the markup raises the font used for measuring; a smaller one never
    // lowers it.
    if (punti > f.pointSizeF())
        f.setPointSizeF(punti);
    const QFontMetricsF metriche(f);
    qreal larghezza = 0;
    // Counted in reals: a size in the text's own markup may be past any
    // font, and the estimate then past any measure, which the reader refuses.
    // A line holds a character at least, however narrow the text.
    qreal linee = 0;
    for (const QString& riga : righe) {
        const qreal w = metriche.horizontalAdvance(riga);
        larghezza = std::max(larghezza, w);
        linee += a.larghezza > 0 && w > a.larghezza
                     ? std::min(std::ceil(w / a.larghezza), qreal(std::max(1, int(riga.size()))))
                     : 1;
    }
    if (a.larghezza >= 0)
        larghezza = a.larghezza;
    else
        larghezza += 1;
    const qreal m = a.margine;
    a.stima = QRectF(0, 0, larghezza + 2 * m, linee * metriche.height() + 2 * m).adjusted(-1, -1, 1, 1);
    a.conStima = true;
    return a.stima;
}

QRectF CTipoTxtRec::limitiVuoti(const Attesa& a)
{
    // An empty document's bounds follow its font, margin, width and the
    // editing it allows only: one built with them stands for every text
    // not given its record yet (a measure label just made).
    struct Vuoto
    {
        QFont font;
        qreal margine;
        qreal larghezza;
        Qt::TextInteractionFlags interazione;
        QRectF limiti;
    };
    static std::vector<Vuoto> visti;
    const QFont f = a.conFont ? a.font : QFont();
    for (const Vuoto& v : visti) {
        if (v.margine == a.margine && v.larghezza == a.larghezza && v.interazione == a.interazione && v.font == f)
            return v.limiti;
    }
    QGraphicsTextItem vuoto;
    vuoto.document()->setDocumentMargin(a.margine);
    if (a.conFont)
        vuoto.setFont(a.font);
    vuoto.setTextInteractionFlags(a.interazione);
    vuoto.setTextWidth(a.larghezza);
    // The list is searched from end to end, so it starts afresh at 64 entries. Results are
    // returned by value, which leaves callers untouched when it is cleared.
    if (visti.size() >= 64)
        visti.clear();
    visti.push_back({f, a.margine, a.larghezza, a.interazione, vuoto.boundingRect()});
    return visti.back().limiti;
}

bool CTipoTxtRec::impaginaSemplice() const
{
    const Attesa& a = *m_attesa;
    if (a.impaginato)
        return a.semplice;
    // Set before trying, so that each early return below also counts as an answer: semplice is
    // still false and the record goes to the document.
    a.impaginato = true;
    if (!a.daRecord)
        return false;
    const QFont f = a.conFont ? a.font : QFont();
    QStringList righe;
    int scritto = 0;
    // Tried first as a text with no alignment written, then with the one stored in the record,
    // since each puts different markup at the opening of a paragraph. scritto remembers which
    // model matched.
    if (!righeSemplici(a.html, modelloPer(f, 0), righe)) {
        scritto = a.allineamento;
        if (!scritto || !righeSemplici(a.html, modelloPer(f, scritto), righe))
            return false;
    }
    // Plain text keeps no alignment of its record.
    if (a.semplifica && (scritto || a.allinea))
        return false;
    const ModelloSemplice& m = modelloPer(f, scritto);
    // A text in a frame has its record's alignment on every line.
    const int allineamento = a.allinea ? a.allineamento : scritto;
    Qt::Alignment verso = QStyle::visualAlignment(Qt::LeftToRight, Qt::Alignment(allineamento));
    if (!(verso & Qt::AlignHorizontal_Mask))
        verso |= Qt::AlignLeft;
    const bool libero = a.larghezza < 0;
    // A free text lines up on the left only; other alignments need the
    // document's own width.
    const Qt::Alignment orizzontale = Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignJustify;
    if (libero && (verso & orizzontale) != Qt::AlignLeft)
        return false;
    QTextOption opzione = m.opzione;
    opzione.setTextDirection(Qt::LeftToRight);
    opzione.setAlignment(verso);
    if (libero)
        opzione.setWrapMode(QTextOption::ManualWrap);
    const qreal margine = a.margine;
    // The huge width keeps a free line from ever wrapping. In a frame, the margin is taken off
    // both sides: 100 wide with a margin of 4 leaves 92.
    const qreal larghezzaRiga = libero ? 1e9 : a.larghezza - 2 * margine;
    // Collected aside and moved into the state only after the last check, so that a refused text
    // leaves no lines behind.
    std::vector<std::unique_ptr<QTextLayout>> disposte;
    qreal y = margine;
    qreal larga = 0;
    for (const QString& riga : qAsConst(righe)) {
        // A simplified text uses the item's own font, as setPlainText would; otherwise the lines
        // keep the font the record's fragments resolve to.
        auto layout = std::make_unique<QTextLayout>(riga, a.semplifica ? f : m.fontRighe);
        layout->setTextOption(opzione);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(larghezzaRiga);
            // y runs on from one paragraph to the next, so every line is already placed in the
            // item's coordinates. That is why the drawing methods give no offset of their own.
            line.setPosition(QPointF(margine, y));
            y += line.height();
            larga = std::max(larga, line.naturalTextWidth());
        }
        layout->endLayout();
        disposte.push_back(std::move(layout));
    }
    // A word wider than the frame widens the document: left to it.
    if (!libero && larga > larghezzaRiga)
        return false;
    a.righe = std::move(disposte);
    // A free text takes the width of its longest line, one in a frame keeps the frame's. For the
    // height, a margin of 2 and three lines of 15 bring y to 47, and the lower margin makes 49.
    a.dimensione = QSizeF(libero ? larga + 2 * margine : a.larghezza, y + margine);
    a.semplice = true;
    return true;
}

// Needs a pending state whose impaginaSemplice returned true and whose colour is set; preparaRighe
// checks both before this is called.
void CTipoTxtRec::disegnaImpaginato(QPainter* painter, const QStyleOptionGraphicsItem* option)
{
    const Attesa& a = *m_attesa;
    painter->save();
    // Clipped to the exposed area as the toolkit's text control clips.
    const QRectF esposto = option ? option->exposedRect : QRectF();
    // Without a usable exposed area nothing is clipped, and the whole text is drawn.
    if (esposto.isValid())
        painter->setClipRect(esposto, Qt::IntersectClip);
    painter->setPen(a.colore);
    for (const std::unique_ptr<QTextLayout>& layout : a.righe)
        layout->draw(painter, QPointF(), {}, esposto);
    painter->restore();
    if (!option || !(option->state & QStyle::State_Selected))
        return;
    // The toolkit's dashed outline of a selected item.
    const QRectF unita = painter->transform().mapRect(QRectF(0, 0, 1, 1));
    // A transform that shrinks the unit square to nothing leaves no outline to draw; the test
    // below does the same for a text under one pixel on a side.
    if (qFuzzyIsNull(std::max(unita.width(), unita.height())))
        return;
    const QRectF r = boundingRect();
    const QRectF mostrato = painter->transform().mapRect(r);
    if (std::min(mostrato.width(), mostrato.height()) < 1.0)
        return;
    const QColor davanti = option->palette.windowText().color();
    // Each channel goes to the far end from the text colour's, so black dashes get a white line
    // beneath and white ones a black line. The solid line is drawn first and shows between the
    // dashes, keeping the outline visible on any background.
    const QColor dietro(davanti.red() > 127 ? 0 : 255, davanti.green() > 127 ? 0 : 255,
                        davanti.blue() > 127 ? 0 : 255);
    const QRectF bordo = r.adjusted(0.5, 0.5, -0.5, -0.5);
    painter->setPen(QPen(dietro, 0, Qt::SolidLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bordo);
    painter->setPen(QPen(option->palette.windowText(), 0, Qt::DashLine));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bordo);
}

// Returns true when the text has been painted here as filled outlines, and false when the caller
// still has to paint it in the usual way.
bool CTipoTxtRec::disegnaContorni(QPainter* painter, bool impaginato)
{
    const QTransform t = painter->worldTransform();
    if (!utility::stiraDiseguale(t))
        return false;
    // The lines as laid out for the paint: the read text's own, or the
    // document's blocks.
    QVector<const QTextLayout*> righe;
    QTextDocument* doc = impaginato ? nullptr : QGraphicsTextItem::document();
    if (impaginato) {
        for (const std::unique_ptr<QTextLayout>& layout : m_attesa->righe)
            righe.append(layout.get());
    } else {
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.layout())
                righe.append(b.layout());
        }
    }
    // One line whose glyphs are stretched too far is enough to have the whole text drawn as
    // outlines, so that its lines keep a single look.
    if (std::none_of(righe.cbegin(), righe.cend(),
                     [&t](const QTextLayout* l) { return utility::glifiTroppoStirati(*l, t); }))
        return false;
    QPainterPath contorni;
    for (const QTextLayout* layout : qAsConst(righe))
        utility::aggiungiContorni(contorni, *layout, QPointF());
    painter->fillPath(contorni, impaginato ? m_attesa->colore : defaultTextColor());
    return true;
}

// Asking for the document ends the waiting state. Code that only wants the margin, font or width
// should use the accessors that can answer without it.
QTextDocument* CTipoTxtRec::document() const
{
    costruisciDocumento();
    return QGraphicsTextItem::document();
}

QString CTipoTxtRec::suggerimento() const
{
    return tr("Testo");
}

QString CTipoTxtRec::toHtml() const
{
    costruisciDocumento();
    return QGraphicsTextItem::toHtml();
}

void CTipoTxtRec::setHtml(const QString& html)
{
    // Built first although the html is about to be replaced: the font, colour, width and margin
    // still waiting must reach the document too.
    costruisciDocumento();
    QGraphicsTextItem::setHtml(html);
}

QString CTipoTxtRec::toPlainText() const
{
    if (m_attesa && !m_attesa->daRecord)
        return QString();
    // Each layout holds one paragraph, however many lines it was wrapped into, so joining them
    // gives back the paragraphs and not the wrapped lines.
    if (m_attesa && impaginaSemplice()) {
        QStringList righe;
        for (const std::unique_ptr<QTextLayout>& layout : m_attesa->righe)
            righe << layout->text();
        return righe.join(QLatin1Char('\n'));
    }
    costruisciDocumento();
    return QGraphicsTextItem::toPlainText();
}

void CTipoTxtRec::setPlainText(const QString& text)
{
    // A label placed by its bounds, still waiting for its document, keeps
    // waiting: its text becomes the record the toolkit would write for it,
    // laid out in lines as a read one is. Every segment carries one, and a
    // document each costs more than the segment.
    if (m_attesa && !m_attesa->costruendo && limitiEsatti()) {
        if (text.isEmpty()) {
            if (attesaCambia()) {
                m_attesa->html.clear();
                m_attesa->daRecord = false;
                m_attesa->semplifica = false;
                m_attesa->dimentica();
                return;
            }
        } else if (const ModelloSemplice& m = modelloPer(m_attesa->conFont ? m_attesa->font : QFont(), 0);
                   m.valido) {
            // "a", an empty line and "b" become three paragraphs, the middle one in the model's
            // empty form. An empty line written in the filled form would be refused by
            // righeSemplici.
            const QStringList lines = text.split(QLatin1Char('\n'));
            QStringList paragraphs;
            for (const QString& line : lines)
                paragraphs << (line.isEmpty() ? m.vuoto : m.aperto + line.toHtmlEscaped() + QStringLiteral("</p>"));
            const QString html = m.prima + paragraphs.join(QLatin1Char('\n')) + m.dopo;
            // Only a text that reads back as the same lines.
            QStringList read;
            // attesaCambia comes last because it may build the document. The state is changed only
            // if it is still there; otherwise the text goes to the document below.
            if (righeSemplici(html, m, read) && read == lines && attesaCambia()) {
                m_attesa->html = html;
                m_attesa->daRecord = true;
                m_attesa->semplifica = true;
                m_attesa->dimentica();
                return;
            }
        }
    }
    costruisciDocumento();
    QGraphicsTextItem::setPlainText(text);
}

QFont CTipoTxtRec::font() const
{
    if (m_attesa && m_attesa->conFont)
        return m_attesa->font;
    costruisciDocumento();
    return QGraphicsTextItem::font();
}

void CTipoTxtRec::setFont(const QFont& font)
{
    // If announcing the change built the document, the font goes to the toolkit instead. The
    // setters of width and margin follow the same pattern.
    if (m_attesa && attesaCambia()) {
        m_attesa->font = font;
        m_attesa->conFont = true;
        m_attesa->dimentica();
        return;
    }
    QGraphicsTextItem::setFont(font);
}

QColor CTipoTxtRec::defaultTextColor() const
{
    if (m_attesa && m_attesa->conColore)
        return m_attesa->colore;
    costruisciDocumento();
    return QGraphicsTextItem::defaultTextColor();
}

void CTipoTxtRec::setDefaultTextColor(const QColor& colour)
{
    // A colour moves nothing, so the bounds and lines stay good and a repaint is enough. The lines
    // take their colour only when drawn.
    if (m_attesa) {
        m_attesa->colore = colour;
        m_attesa->conColore = true;
        update();
        return;
    }
    QGraphicsTextItem::setDefaultTextColor(colour);
}

qreal CTipoTxtRec::textWidth() const
{
    if (m_attesa)
        return m_attesa->larghezza;
    return QGraphicsTextItem::textWidth();
}

void CTipoTxtRec::setTextWidth(qreal width)
{
    if (m_attesa && attesaCambia()) {
        m_attesa->larghezza = width;
        m_attesa->dimentica();
        return;
    }
    QGraphicsTextItem::setTextWidth(width);
}

Qt::TextInteractionFlags CTipoTxtRec::textInteractionFlags() const
{
    if (m_attesa)
        return m_attesa->interazione;
    return QGraphicsTextItem::textInteractionFlags();
}

void CTipoTxtRec::setTextInteractionFlags(Qt::TextInteractionFlags flags)
{
    if (!m_attesa) {
        QGraphicsTextItem::setTextInteractionFlags(flags);
        return;
    }
    // The item's own flags change as the toolkit would change them.
    if (flags == Qt::NoTextInteraction)
        setFlags(this->flags() & ~(ItemIsFocusable | ItemAcceptsInputMethod));
    else
        setFlags(this->flags() | ItemIsFocusable | ItemAcceptsInputMethod);
    // The estimate and the laid-out lines do not depend on these flags, so they are kept;
    // limitiVuoti has the flags in its own key.
    m_attesa->interazione = flags;
}

QTextCursor CTipoTxtRec::textCursor() const
{
    costruisciDocumento();
    return QGraphicsTextItem::textCursor();
}

void CTipoTxtRec::setTextCursor(const QTextCursor& cursor)
{
    costruisciDocumento();
    QGraphicsTextItem::setTextCursor(cursor);
}

void CTipoTxtRec::adjustSize()
{
    costruisciDocumento();
    QGraphicsTextItem::adjustSize();
}

// Reads the margin without building anything, unlike going through document().
qreal CTipoTxtRec::margineDocumento() const
{
    return m_attesa ? m_attesa->margine : QGraphicsTextItem::document()->documentMargin();
}

// Gives the lines as they are wrapped on the drawing: a paragraph broken in two by its frame gives
// two entries. Laid-out lines are used when there are some, else the document is built.
QStringList CTipoTxtRec::righeDisposte() const
{
    QStringList lines;
    const auto add = [&lines](const QString& text, const QTextLayout& layout) {
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            // Start and length count from the beginning of the layout's own paragraph, so each
            // layout must come with the text of that paragraph.
            lines << text.mid(line.textStart(), line.textLength());
        }
    };
    if (m_attesa && m_attesa->daRecord && impaginaSemplice()) {
        for (const std::unique_ptr<QTextLayout>& layout : m_attesa->righe)
            add(layout->text(), *layout);
        return lines;
    }
    costruisciDocumento();
    const QTextDocument* doc = QGraphicsTextItem::document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        if (const QTextLayout* layout = b.layout())
            add(b.text(), *layout);
    }
    return lines;
}

void CTipoTxtRec::setMargineDocumento(qreal margin)
{
    if (m_attesa && attesaCambia()) {
        m_attesa->margine = margin;
        m_attesa->dimentica();
        return;
    }
    QGraphicsTextItem::document()->setDocumentMargin(margin);
}

bool CTipoTxtRec::attesaCambia()
{
    // The toolkit may ask for the bounds here, and a text that must give exact ones then builds
    // its document, which empties m_attesa. Callers have to look at the result before writing to
    // the state: a pointer tested earlier may be null by now.
    prepareGeometryChange();
    return bool(m_attesa);
}

bool CTipoTxtRec::diventaSemplice() const
{
    return m_attesa && m_attesa->daRecord && m_attesa->semplifica;
}

void CTipoTxtRec::soloTestoSemplice()
{
    if (!m_attesa) {
        setPlainText(toPlainText());
        return;
    }
    // A text with no record is empty, as plain text already.
    if (!m_attesa->daRecord || m_attesa->semplifica)
        return;
    if (!attesaCambia()) {
        setPlainText(toPlainText());
        return;
    }
    // Only a mark: the record stays as it is, and its styles are dropped when the lines are laid
    // out or the document is built.
    m_attesa->semplifica = true;
    m_attesa->dimentica();
}

bool CTipoTxtRec::sceneEvent(QEvent* event)
{
    // The events of input reach the document; the window's activation goes
    // to every item of the scene and leaves it alone.
    if (event->type() != QEvent::WindowActivate && event->type() != QEvent::WindowDeactivate)
        costruisciDocumento();
    return QGraphicsTextItem::sceneEvent(event);
}

QVariant CTipoTxtRec::inputMethodQuery(Qt::InputMethodQuery query) const
{
    costruisciDocumento();
    return QGraphicsTextItem::inputMethodQuery(query);
}

bool CTipoTxtRec::contains(const QPointF& point) const
{
    costruisciDocumento();
    // As its shape: a text in a frame is picked anywhere in the frame, not
    // only over the lines its font happens to fill.
    return boundingRect().contains(point);
}

CTipoTxtRec::~CTipoTxtRec()
{
    // A text still in its scene only leaves a trace; the child elements are released here just for
    // a text already out of it.
    if (scene()) {
        qCDebug(lcTraccia) << "Dtor testo con scene!";
        return;
    }
    liberaElementiFigli(this);
}

// Tries the cheapest answer first: the shared bounds of an empty text, then the laid-out lines,
// then the estimate, and last the document itself. Each has the same border of one unit, so moving
// from one source to another does not shift the edge.
QRectF CTipoTxtRec::rettangoloTesto() const
{
    if (m_attesa) {
        if (!m_attesa->daRecord)
            return limitiVuoti(*m_attesa).adjusted(-1, -1, 1, 1);
        if (impaginaSemplice())
            return QRectF(QPointF(), m_attesa->dimensione).adjusted(-1, -1, 1, 1);
        // The estimate serves a text that need not be exact, and also one being built, which would
        // otherwise come back here through costruisciDocumento.
        if (!limitiEsatti() || m_attesa->costruendo)
            return stimaTesto();
        costruisciDocumento();
    }
    return QGraphicsTextItem::boundingRect().adjusted(-1, -1, 1, 1);
}

QRectF CTipoTxtRec::boundingRect() const
{
    // With a fixed size the frame is the answer and the text is not even looked at, so asking for
    // the bounds never builds such a text.
    return m_dimFix ? m_rectDraw : rettangoloTesto();
}

QPainterPath CTipoTxtRec::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

bool CTipoTxtRec::sottoUnPixel(const QPainter* painter) const
{
    // The height on the device decides: a text 20 units high drawn at a scale of 0.04 covers 0.8
    // pixels and counts as too small to show.
    return sottoUnPixel(painter, myDocument(),
                        boundingRect().height()
                            * QStyleOptionGraphicsItem::levelOfDetailFromTransform(painter->worldTransform()));
}

bool CTipoTxtRec::sottoUnPixel(const QPainter* painter, const Documento* w, qreal pixels)
{
    const QPaintDevice* device = painter->device();
    // Only widgets, images and pixmaps have a pixel size that settles what can be seen. On other
    // devices, or with none, the text is always drawn.
    const int kind = device ? device->devType() : 0;
    if (kind != QInternal::Widget && kind != QInternal::Image && kind != QInternal::Pixmap)
        return false;
    // Output for print or for an image keeps its small texts too. The window may be null, and then
    // only the size counts.
    if (w && (w->scalaStampa() > 1.0 || w->faseCreaImmagine()))
        return false;
    return pixels < 1;
}

bool CTipoTxtRec::soloGlifi() const
{
    // False as soon as the text itself adds a background, a frame or the mark of a print-only
    // element around its glyphs.
    return !m_background && !m_drawingRect && !visibileSoloInStampa();
}

bool CTipoTxtRec::preparaRighe(const QStyleOptionGraphicsItem* option)
{
    // A plain read text is drawn from its laid-out lines (its record always
    // has its colour); the rest from the document, built before anything is
    // painted so that this paint already fills the real bounds.
    const bool impaginato = m_attesa && m_attesa->conColore && impaginaSemplice()
                            && !(option && (option->state & QStyle::State_HasFocus));
    // A text with the focus ends up here even when its lines are simple, because its caret and
    // selection live in the document.
    if (!impaginato)
        costruisciDocumento();
    return impaginato;
}

void CTipoTxtRec::disegnaRighe(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget,
                               bool impaginato)
{
    // Outlines replace the normal drawing; going on after them would paint the same text twice.
    if (disegnaContorni(painter, impaginato))
        return;
    if (impaginato)
        disegnaImpaginato(painter, option);
    else
        QGraphicsTextItem::paint(painter, option, widget);
}

void CTipoTxtRec::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // A text read and never built is not built for such a size either.
    const bool minuscolo = sottoUnPixel(painter);
    // Comes before the bounds are read, because building the document can replace an estimate with
    // the real size, and the background below is filled to those bounds.
    const bool impaginato = !minuscolo && preparaRighe(option);
    const QRectF r = boundingRect();
    if (m_background)
        painter->fillRect(r, m_areaColor);
    if (m_drawingRect) {
        QPen dash(Qt::gray, 1, Qt::DashLine);
        dash.setCosmetic(true);
        painter->save();
        painter->setPen(dash);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(m_rectDraw);
        painter->restore();
    }
    // A text under a pixel loses only its glyphs: its background, frame and marks are still drawn.
    if (!minuscolo)
        disegnaRighe(painter, option, widget, impaginato);
    if (visibileSoloInStampa()) {
        QPen dash(coloreNonInStampa, 2, Qt::DashLine);
        dash.setCosmetic(true);
        painter->save();
        // The mark is drawn at full opacity, so that a faded text still shows clearly that it is
        // for print only.
        painter->setOpacity(1);
        painter->setPen(dash);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
        painter->restore();
    }
    if (myDocument() && myDocument()->m_mostraPos) {
        painter->save();
        painter->setPen(QPen(Qt::magenta));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(r);
        painter->restore();
    }
}

void CTipoTxtRec::annullaHtml()
{
    // Read before the clear, which empties the document. Calling document() also ends any waiting
    // state, so the plain text that follows goes straight to the toolkit.
    const QString plain = toPlainText();
    document()->clear();
    setPlainText(plain);
}

// --- Record -------------------------------------------------------------------

void CTipoTxtRec::preparaHtml(const QVector<CTipoTxtRec*>& texts)
{
    QVector<CTipoTxtRec*> built;
    // Documents are built here, on the calling thread, because building changes the item. The
    // threads below are left with only the writing of the html.
    for (CTipoTxtRec* text : texts) {
        // As serialize does: a text read and never built keeps its record.
        if (text->m_attesa && !text->m_attesa->daRecord)
            text->costruisciDocumento();
        if (!text->m_attesa)
            built.append(text);
    }
    // Each thread takes a share; a document is only read.
    const int threads = std::min<int>(int(nucleiDisponibili()), built.size() / kTestiPerThread);
    // With 8 cores, 200 built texts give min(8, 200 / 64) = 3 threads. Below 128 texts the result
    // is at most one, and each text's html is written when it is serialized.
    if (threads < 2)
        return;
    auto share = [&built, threads](int from) {
        // Shares are interleaved: with three threads, the second takes texts 1, 4, 7 and so on. No
        // text falls to two threads, provided the caller's list does not repeat one, so the
        // results are stored without a lock.
        for (int i = from; i < built.size(); i += threads) {
            CTipoTxtRec* text = built.at(i);
            text->m_htmlPronto = text->QGraphicsTextItem::toHtml();
            text->m_conHtmlPronto = true;
        }
    };
    std::vector<std::thread> workers;
    try {
        for (int t = 1; t < threads; ++t)
            workers.emplace_back(share, t);
    } catch (const std::system_error&) {
        // Fewer threads than asked: what they leave serialize writes itself.
    }
    // The calling thread does the first share itself, which is why the loop above starts at 1.
    share(0);
    // All must finish before returning, as the threads use the local list and lambda by reference
    // or copy of it.
    for (std::thread& worker : workers)
        worker.join();
}

void CTipoTxtRec::dimenticaHtml(const QVector<CTipoTxtRec*>& texts)
{
    // Drops what no record() has taken, so that a later save does not write html prepared before
    // the text was changed.
    for (CTipoTxtRec* text : texts) {
        text->m_htmlPronto.clear();
        text->m_conHtmlPronto = false;
    }
}

RecordTesto CTipoTxtRec::record()
{
    // A text read and never built writes back the record it was read from.
    if (m_attesa && !m_attesa->daRecord)
        costruisciDocumento();
    const Attesa* a = m_attesa.get();
    int alignment = a ? a->allineamento : textCursor().blockFormat().intProperty(QTextFormat::BlockAlignment);
    // Zero means that the block names no alignment; it is stored as left.
    if (alignment == 0)
        alignment = Qt::AlignLeft;
    // The html comes from the waiting record if there is one, then from what preparaHtml left, and
    // is written on the spot only as a last resort.
    RecordTesto r;
    if (a)
        r.html = a->html;
    else if (m_conHtmlPronto)
        r.html = std::move(m_htmlPronto);
    else
        r.html = toHtml();
    // Prepared html serves once: after the move it is gone, and the next call must write the text
    // as it is then.
    m_htmlPronto.clear();
    m_conHtmlPronto = false;
    r.rotazione = rotation();
    r.scala = scale();
    r.pos = pos();
    r.font = font();
    r.trasformazione = transform();
    r.sfondo = m_background;
    r.coloreArea = m_areaColor;
    r.opacita = opacity();
    r.colore = defaultTextColor();
    r.z = zValue();
    r.dimFix = m_dimFix;
    r.rectDraw = m_rectDraw;
    r.larghezza = textWidth();
    r.allineamento = alignment;
    r.margine = a ? a->margine : document()->documentMargin();
    r.conMargine = true;

    listaReal.clear();
    listaInt.clear();
    listaBool.clear();
    listaString.clear();
    listaReal.append(r.margine);
    r.comune = ParteComune::di(*this);
    return r;
}

void CTipoTxtRec::serialize(QDataStream& out)
{
    record().scrivi(out);
}

void CTipoTxtRec::deserialize(QDataStream& in)
{
    RecordTesto r;
    // Seeded with the present colour, which therefore stays if the reading does not set one.
    r.coloreArea = m_areaColor;
    // An older record without the flags' list keeps the flag as it is.
    r.comune.bloccato = bloccato();
    // The item is changed only after the whole record has been read; a failed reading leaves the
    // text as it was.
    if (r.leggi(in, seriesBeingRead(), type()))
        prendiRecord(std::move(r));
}

void CTipoTxtRec::prendiRecord(RecordTesto&& r)
{
    // The common part and the margin are taken out first, because prendiTesto is handed the rest
    // of the record to consume. The margin is set at the end, and only when the record has one.
    const ParteComune part = std::move(r.comune);
    const bool withMargin = r.conMargine;
    const qreal margin = r.margine;
    prendiTesto(std::move(r));
    part.dai(*this);
    if (withMargin)
        setMargineDocumento(margin);
}

void CTipoTxtRec::prendiTesto(RecordTesto&& r)
{
    m_areaColor = r.coloreArea;
    // A text not built yet keeps the record for its first paint or edit.
    // Each setter keeps it or builds, as the text stands by then: asking the
    // bounds of a label builds it.
    if (m_attesa && attesaCambia()) {
        m_attesa->html = std::move(r.html);
        m_attesa->daRecord = true;
        m_attesa->font = r.font;
        m_attesa->conFont = true;
        m_attesa->dimentica();
    } else {
        setHtml(r.html);
    }
    setRotation(r.rotazione);
    setScale(r.scala);
    setPosNoSignal(r.pos);
    setFont(r.font);
    setTransform(r.trasformazione);

    setOpacity(r.opacita);
    // Replaces all the flags, so it has to come before the text interaction, which adds or removes
    // the focus and input flags on top of these.
    setFlags(ItemIsMovable | ItemIsSelectable);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setDefaultTextColor(r.colore);
    // The stored z keeps the drawing's stacking, even while its floor is
    // out of the scene being read.
    FormaComune::tieniZ(this, this, r.z);

    m_dimFix = r.dimFix;
    m_background = r.sfondo;
    m_rectDraw = r.rectDraw;

    setTextWidth(r.larghezza);
    if (m_attesa && attesaCambia()) {
        m_attesa->allinea = m_dimFix;
        // The alignment is stored for a free text too, though it is applied only in a frame: it
        // helps to recognise the record's markup and goes back unchanged when the text is saved.
        m_attesa->allineamento = r.allineamento;
        m_attesa->dimentica();
    } else if (m_dimFix) {
        // The same alignment for a text whose document is already built: applied to every block
        // with a separate cursor, so that the user's own cursor stays where it was.
        const QTextCursor kept = textCursor();
        QTextCursor all(document());
        all.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(Qt::Alignment(r.allineamento));
        all.mergeBlockFormat(format);
        all.clearSelection();
        setTextCursor(kept);
    }
}

bool CTipoTxtRec::misureSalvabili() const
{
    const Attesa* a = m_attesa.get();
    // A font sized in points reports a pixel size of -1, and one sized in pixels a point size of
    // -1, so a font passes the limit that does not concern it.
    const qreal points = font().pointSizeF();
    return RecordTesto::valoriValidi(rotation(), scale(), zValue(), a ? a->larghezza : textWidth(), pos(),
                                     transform(), m_rectDraw)
           && StreamIO::misuraValida(a ? a->margine : document()->documentMargin())
           && points <= StreamIO::kCorpoMassimo && font().pixelSize() <= StreamIO::kCorpoMassimo
           && ElementKinds::misureValide(this);
}

void CTipoTxtRec::copia(QDataStream& out)
{
    // The kind goes ahead of the record, so that whoever reads it back knows which element to make
    // before reading its data.
    out << qint32(type());
    serialize(out);
}

bool CTipoTxtRec::clone(CTipiElementi* other)
{
    // Another kind of element, or null, fails the cast; the text is then left unchanged and the
    // caller gets false.
    CTipoTxtRec* source = dynamic_cast<CTipoTxtRec*>(other);
    if (!source)
        return false;
    copiaDaRecord(*source);
    return true;
}

CTipiElementi* CTipoTxtRec::newclone()
{
    auto* copy = new CTipoTxtRec(this, parentItem());
    copy->setMyDocument(myDocument());
    // The copying constructor turns on text editing, and with it the focus flags. Taking the flags
    // of this text puts them back as they are here.
    copy->setFlags(flags());
    copy->addHandles();
    return copy;
}

void CTipoTxtRec::copiaProprieta()
{
    Documento* w = myDocument();
    if (!w)
        return;
    w->setTipoCopiaProprieta(type());
    CTipoTxtRec* def = w->defaultText();
    def->clone(this);
    // The prototype received the whole record; its text and rotation are removed so that only the
    // look remains to be pasted.
    def->setPlainText(QString());
    def->setRotation(0);
}

void CTipoTxtRec::incollaProprieta()
{
    Documento* w = myDocument();
    if (!w)
        return;
    // The styles inside the text go first, since a font written in its own markup would hide the
    // one pasted below.
    annullaHtml();
    CTipoTxtRec* def = w->defaultText();
    setRotation(def->rotation());
    setScale(def->scale());
    setFont(def->font());
    setOpacity(def->opacity());
    setDefaultTextColor(def->defaultTextColor());
    m_background = def->m_background;
    m_areaColor = def->m_areaColor;
    m_dimFix = def->m_dimFix;
    prepareGeometryChange();
    setTextWidth(def->textWidth());
}

// --- Geometry -------------------------------------------------------------------

QRectF CTipoTxtRec::getBox()
{
    // The corners are mapped before the box is taken, so a rotated text gets the upright scene
    // rectangle around its real outline.
    return mapToScene(boundingRect()).boundingRect();
}

void CTipoTxtRec::trasla(qreal dx, qreal dy)
{
    setPosNoSignal(pos() + QPointF(dx, dy));
    // Kinds derived from this one report another type and keep their interaction as it is.
    if (type() == Type)
        setTextInteractionFlags(Qt::NoTextInteraction);
}

void CTipoTxtRec::deforma(QPointF centre, Ogre::Vector3, qreal fx, qreal fy, qreal)
{
    // The text is scaled through its transform, about a centre given in the scene; its font size
    // is not changed. Grips and labels are brought up to date last, when the new geometry is in
    // place.
    ShapeTransforms::applicaInScena(*this, ShapeTransforms::scalaIntorno(centre, fx, fy));
    setTextInteractionFlags(Qt::NoTextInteraction);
    setSelectableMovable();
    updateHandles();
    updateLabels();
}

void CTipoTxtRec::inverti(QPointF centre, Ogre::Vector3, bool asseX, bool asseY)
{
    // A mirror is a scale by -1. With the centre at x = 10 and asseX set, a point at x = 15 goes
    // to 5 while its y stays.
    ShapeTransforms::applicaInScena(*this, ShapeTransforms::scalaIntorno(centre, asseX ? -1 : 1, asseY ? -1 : 1));
    setTextInteractionFlags(Qt::NoTextInteraction);
    updateHandles();
    updateLabels();
}

void CTipoTxtRec::rototrasla(QPointF centre, QPointF translation, qreal angle, qreal factor)
{
    ShapeTransforms::applicaInScena(*this, ShapeTransforms::rotoTraslazione(centre, translation, angle, factor));
    setTextInteractionFlags(Qt::NoTextInteraction);
    updateHandles();
    updateLabels();
}

void CTipoTxtRec::stretch(QLineF line, qreal before, qreal after)
{
    stretchPosizione(line, before, after);
}

void CTipoTxtRec::aggiornaPos()
{
    // The corner must be mapped while the old transform is still in force. With no transform, a
    // text at (100, 50) whose frame starts at (5, 3) moves to (105, 53), and the frame then starts
    // at (0, 0): the same place, held by the position alone.
    const QPointF topLeft = mapToParent(m_rectDraw.topLeft());
    setPosNoSignal(topLeft);
    const QTransform t = transform();
    // Only the translation is dropped, as the new position already includes it; scale, rotation
    // and shear stay in the matrix.
    setTransform(QTransform(t.m11(), t.m12(), t.m21(), t.m22(), 0, 0));
    prepareGeometryChange();
    m_rectDraw.moveTopLeft(QPointF(0, 0));
}

// --- Grips ------------------------------------------------------------------------

void CTipoTxtRec::descriviManiglie(QVector<DescrizioneManiglia>& out, const QRectF&) const
{
    // A text of a fixed size has its corners, the far one to drag.
    if (!m_dimFix)
        return;
    const QRectF r = m_rectDraw;
    // Clockwise from the top left, taken from the width and height alone, since the frame is moved
    // back to the origin after each change. The numbering must agree with handlePositionChange,
    // where 2 is the corner that resizes.
    const QPointF corners[4] = {QPointF(0, 0), QPointF(r.width(), 0), QPointF(r.width(), r.height()),
                                QPointF(0, r.height())};
    for (int i = 0; i < 4; ++i)
        out.append(DescrizioneManiglia{i, corners[i], 100000, DescrizioneManiglia::Semplice, true, i == 2});
}

void CTipoTxtRec::addHandles()
{
    ManiglieDipinte::rifai(this);
}

void CTipoTxtRec::updateHandles()
{
    ManiglieDipinte::aggiorna(this);
}

void CTipoTxtRec::handlePositionChange(QPointF start, QPointF point, RectHandle* handle)
{
    if (!handle)
        return;
    TipoSelezione kind = kNulla;
    if (ScenaDocumento* s = getScene())
        point = s->aggiustaPunto(start, point, kind, this, 1);
    const QPointF p = mapFromScene(point);
    // The old area is repainted before the frame changes, or a frame made smaller could leave
    // traces outside its new bounds.
    if (scene())
        scene()->update(mapToParent(m_rectDraw).boundingRect());
    // Switched off so that placing the grip during the change sends no position notice of its own.
    // It has to be switched on again on every way out from here.
    handle->setFlag(ItemSendsGeometryChanges, false);
    const int i = handle->index();
    prepareGeometryChange();
    if (i == 2) {
        // The corner may be dragged past the opposite one: from (0, 0) to (-30, 20) gives a
        // normalized frame 30 wide and 20 high, which is then moved back to the origin.
        m_rectDraw = QRectF(m_rectDraw.topLeft(), p).normalized();
    } else if (i >= 0 && i <= 3) {
        m_rectDraw = m_rectDraw.normalized();
    } else {
        setSelected(false);
        handle->setFlag(ItemSendsGeometryChanges, true);
        return;
    }
    // The text is wrapped to the new width; the height is the one dragged, whatever the lines
    // need.
    setTextWidth(m_rectDraw.width());
    m_rectDraw.moveTopLeft(QPointF(0, 0));
    handle->setFlag(ItemSendsGeometryChanges, true);
}

// --- Mouse, keyboard and item changes -------------------------------------------------

void CTipoTxtRec::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    m_trascina = true;
    Documento* w = myDocument();
    // An unselected text that the window's current state does not admit ignores the press, so that
    // the scene can offer it to an item underneath.
    if (!isSelected() && w && !w->currentStateId(this)) {
        event->ignore();
        return;
    }
    QGraphicsTextItem::mousePressEvent(event);
    m_puntoPressione = event->scenePos();
    // The starting point for the steps that itemChange works out during the drag.
    m_ultimaPosScena = scenePos();
    if (w)
        w->posizioniIniziali(this);
}

void CTipoTxtRec::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    Documento* w = myDocument();
    if (w && w->listaSelezionata.size() >= 2)
        w->restoreMoveLater();
    QGraphicsTextItem::mouseReleaseEvent(event);
}

void CTipoTxtRec::focusInEvent(QFocusEvent* event)
{
    // The colour is saved before the text turns red for editing, as focusOutEvent has nothing else
    // to restore it from.
    m_coloreEditing = getColorItem();
    if (ScenaDocumento* s = getScene())
        s->m_editingText = true;
    setColorItem(Qt::red);
    QGraphicsTextItem::focusInEvent(event);
}

void CTipoTxtRec::focusOutEvent(QFocusEvent* event)
{
    setColorItem(m_coloreEditing);
    if (ScenaDocumento* s = getScene())
        s->m_editingText = false;
    // textCursor() gives a copy, so clearing its selection shows only once the copy is set back on
    // the item.
    QTextCursor cursor = textCursor();
    cursor.clearSelection();
    setTextCursor(cursor);
    setTextInteractionFlags(Qt::NoTextInteraction);
    QGraphicsTextItem::focusOutEvent(event);
}

void CTipoTxtRec::registraSelezione(bool selected, TipoSelezioneMultipla kind)
{
    if (Documento* w = myDocument())
        w->annotaSelezione(this, selected, kind);
}

QVariant CTipoTxtRec::itemChange(GraphicsItemChange change, const QVariant& value)
{
    Documento* w = myDocument();
    // Only after a press on this text: moves made by code before that are not passed on to the
    // other elements.
    if (change == ItemPositionHasChanged && m_trascina) {
        m_posScenaCorrente = scenePos();
        if (w)
            w->muoviAssieme(this, m_posScenaCorrente - m_ultimaPosScena);
        // The stored position advances at each notice, so the others receive only the latest step:
        // from (10, 10) to (13, 10) they move by (3, 0), not by the whole drag again.
        m_ultimaPosScena = m_posScenaCorrente;
        updatePositionChanged();
    } else if (change == ItemSelectedChange) {
        ScenaDocumento* s = getScene();
        const QGraphicsItem* parent = parentItem();
        const bool selected = value.toBool();
        // Only a selection is refused: a text let go of always leaves the
        // window's list, which would otherwise keep a text not selected.
        if (selected
            && ((s && s->sceneMode == kZoomWindow) || (parent && qgraphicsitem_cast<const CTipoObjRec*>(parent))
                || (w && !w->currentStateId(this))))
            return QVariant(false);
        if (w)
            w->aggiornaSubito3D = false;
        // A label keeps its own entry in the selection list.
        if (type() == Type)
            registraSelezione(selected, kTesto);
        // The z from before the selection is kept in a member, so that letting go can return the
        // text to its place in the stacking.
        ShapeGrips::raiseForSelection(this, selected, m_zPrimaDellaSelezione);
    }
    // Grips wait until the selection has really changed, since the earlier notice can still be
    // refused. On letting go, the scene is asked to check them later instead of removing them
    // here.
    if (change == ItemSelectedHasChanged && type() == Type) {
        if (value.toBool())
            maniglieAllaSelezione();
        else if (ScenaDocumento* s = getScene())
            s->programmaControlloManiglie(this);
    }
    return QGraphicsTextItem::itemChange(change, value);
}

QDataStream& operator<<(QDataStream& out, CTipoTxtRec& text)
{
    text.serialize(out);
    return out;
}

QDataStream& operator>>(QDataStream& in, CTipoTxtRec& text)
{
    text.deserialize(in);
    return in;
}

void CTipoTxtRec::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    if (isSelected()) {
        // The interaction comes before the focus, because it is what makes the item focusable;
        // without it setFocus would do nothing.
        setTextInteractionFlags(Qt::TextEditorInteraction);
        setFocus(Qt::OtherFocusReason);
    } else {
        setCurrentLayer(this);
    }
    // The double click is passed to the toolkit as a press, which places the caret under the
    // pointer. The lambda holds the event by pointer, so it must run before this handler returns.
    Documento::apriPannello(myDocument(), kTestoPanel,
                            [this, event] { QGraphicsTextItem::mousePressEvent(event); });
}

namespace {

// Texts: the record reader and the window's prototype,
// registered in the table of kinds.
CTipiElementi* nuovoTesto(Documento* window)
{
    auto* def = new CTipoTxtRec(nullptr, window);
    // Freed with the window.
    static_cast<QGraphicsTextItem*>(def)->setParent(window->oggetto());
    def->setRotation(0);
    // With colour and font both given, the prototype can answer for them without building its
    // document.
    def->setDefaultTextColor(Qt::black);
    def->setFont(QFont(QStringLiteral("Arial"), 14));
    return def;
}

// Constructing this object at program start enters the kind in the table, with its record reader,
// the way to get a window's prototype and the function that makes one.
const ElementKinds::Registrazione registrazione(
    TYPE_TEXT, &CTipoTxtRec::readRecord,
    [](Documento* window) -> CTipiElementi* { return window->defaultText(); }, &nuovoTesto);

} // namespace
