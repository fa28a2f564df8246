#pragma once

#include <QFont>
#include <QString>
#include <QTransform>
#include <QUndoCommand>
#include <QVector>

class CTipoQuoteRec;
class CTipoTxtRec;
class Documento;
class LabelGraphics;

// Texts of the floors, and the labels of their dimensions and of their
// walls' openings, split again between their own scale and their font size
// for the document's natural scale, so that each looks as it did: a text's
// vertical scale becomes the natural scale / 100. Texts keep their rich
// formatting, whose sizes are scaled with the font. One undo step.
class RicalcolaTestiCommand : public QUndoCommand
{
public:
    explicit RicalcolaTestiCommand(Documento* win, QUndoCommand* parent = nullptr);

    // Nothing to change: every text already had its sizes.
    bool vuoto() const { return m_testi.isEmpty() && m_etichette.isEmpty(); }

    void undo() override;
    void redo() override;

private:
    struct Testo
    {
        CTipoTxtRec* item = nullptr;
        QTransform prima, dopo;
        QFont fontPrima, fontDopo;
        QString htmlPrima, htmlDopo;
    };
    struct Etichetta
    {
        // An opening's label; a dimension's is found again by its index, as
        // a later step may have made the dimension's labels again.
        LabelGraphics* label = nullptr;
        // The dimension the label belongs to; null for an opening's label.
        CTipoQuoteRec* quota = nullptr;
        int indice = 0;
        QTransform prima, dopo;
        QFont fontPrima, fontDopo;
        // The step lays the text out plain in the new font.
        QString htmlPrima;
    };
    struct Quota
    {
        CTipoQuoteRec* quota = nullptr;
        QFont prima, dopo;
    };

    void aggiungiTesto(CTipoTxtRec* text, qreal f);
    // The label the record is about now; null when it has none.
    static LabelGraphics* etichettaDi(const Etichetta& record);
    // Pushes the label of a dimension (quota) or of an opening, with the
    // font size p it is to be based on; false when it needs no change.
    bool aggiungiEtichetta(LabelGraphics* label, CTipoQuoteRec* quota, qreal p, qreal f, qreal v,
                           QFont* font);

    Documento* m_win;
    QVector<Testo> m_testi;
    QVector<Etichetta> m_etichette;
    QVector<Quota> m_quote;
};
