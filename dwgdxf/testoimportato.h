#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class CTipiElementi;
class ContestoConversione;
class CTipoTxtRec;

// A drawing's text as a plan text: placed on its baseline point, turned
// and sized for the drawing's natural scale.
class TestoImportato
{
public:
    // The font of a family, cap height h (centimetres) at the natural scale
    // of parent's document; false when the height gives no visible size or
    // one larger than a floor keeps.
    static bool font(QFont& font, const QString& family, double h, bool bold, bool italic, CTipiElementi* parent);
    // The text at (x, y) in drawing units, rotated by r radians.
    static CTipoTxtRec* crea(const QString& text, const QFont& font, const QColor& colour, double x, double y,
                             double r, CTipiElementi* parent, const ContestoConversione& contesto);
    // The symbol codes of single-line texts as their characters.
    static QString codiciSostituiti(QString text);
};
