/*
 * Turns a drawing text's height, position and rotation into a plan text item. The font is sized
 * first and may be refused; the item is then built with it, and both steps must get the same
 * parent, because its document's natural scale enters both sizes. Symbol codes are replaced
 * separately, before the item is built.
 */
#include "testoimportato.h"

#include <QFontMetrics>
#include <QTransform>
#include <cmath>

#include "contestoconversione.h"
#include "core/streamio.h"
#include "document/documento.h"
#include "elements/ctipotxtrec.h"
#include "pennaentita.h"

namespace {
constexpr double kPuntiPerCm = 28.346456692913385; // 72 / 2.54
constexpr double kScalaItem = 3.5277777777777777;  // 254 / 72
// A text's cap height over its point size.
constexpr double kAltezza = 0.71;

// Gives 100 when there is no parent, no document or no positive scale, so callers can divide by
// the result.
double scalaNaturale(CTipiElementi* parent)
{
    Documento* doc = parent ? parent->myDocument() : nullptr;
    const double n = doc ? doc->gPOF.scalaNaturale : 100;
    return n > 0 ? n : 100;
}
} // namespace

bool TestoImportato::font(QFont& font, const QString& family, double h, bool bold, bool italic,
                          CTipiElementi* parent)
{
    const double k = kPuntiPerCm / scalaNaturale(parent);
    // At natural scale 100, a cap height of 20 cm gives 20 * 0.283 / 0.71, about 8 points.
    const double size = h * k / kAltezza;
    // Past the largest size a floor keeps, the text could be saved but the
    // floor not read back.
    if (!(size > 0) || !(size <= StreamIO::kCorpoMassimo))
        return false;
    font = QFont(family, -1, -1, false);
    if (bold)
        font.setWeight(75);
    if (italic)
        font.setStyle(QFont::StyleItalic);
    font.setPointSizeF(size);
    return true;
}

CTipoTxtRec* TestoImportato::crea(const QString& text, const QFont& font, const QColor& colour, double x,
                                  double y, double r, CTipiElementi* parent,
                                  const ContestoConversione& contesto)
{
    const double n = scalaNaturale(parent);
    const double k = kPuntiPerCm / n;
    auto* t = new CTipoTxtRec(text, PennaEntita::genitore(parent));
    t->m_dimFix = false;
    t->setMyDocument(parent->myDocument());
    t->setFont(font);
    const int spacing = QFontMetrics(font).lineSpacing();
    const double s = contesto.scala;
    // The item's corner above the baseline point, turned about it.
    const QPointF base(x * s, -y * s);
    // Dividing by k undoes the sizing done for the font and gives plan centimetres; subtracting
    // moves up, as y grows downward.
    const QPointF corner(x * s, -y * s - kAltezza * spacing / k);
    // Clockwise in the plan; a file's extra turns draw the same text.
    const double gradi = -gradiInUnGiro(r);
    // The calls apply last to first: the base goes to the origin, the corner turns about it, and
    // both move back. With the base at (0, 0), a corner at (0, -10) turned by -90 degrees lands at
    // (-10, 0).
    const QPointF pos =
        QTransform().translate(base.x(), base.y()).rotate(gradi).translate(-base.x(), -base.y()).map(corner);
    t->setPosNoSignal(pos);
    t->setRotation(gradi);
    t->setScale(kScalaItem);
    // Offsets the natural scale in the font size: at 50 the points are doubled and the item is
    // halved, so the text keeps its height in the plan.
    t->setTransform(t->transform().scale(n / 100, n / 100));
    t->setDefaultTextColor(colour);
    t->setTextInteractionFlags(Qt::NoTextInteraction);
    t->setPlainText(text);
    t->setSelectableMovable();
    t->setZValue(contesto.zval);
    return t;
}

QString TestoImportato::codiciSostituiti(QString text)
{
    const QString diametro(QChar(0x00D8)), gradi(QChar(0x00B0)), piuMeno(QChar(0x00B1));
    // No inserted character forms part of another code, so the order of replacements is free.
    // "%%c20" becomes "Ø20"; a code not listed here stays in the text as it is.
    text.replace(QLatin1String("\\U+2205"), diametro);
    text.replace(QLatin1String("%%c"), diametro);
    text.replace(QLatin1String("%%C"), diametro);
    text.replace(QLatin1String("\\U+00B0"), gradi);
    text.replace(QLatin1String("%%p"), piuMeno);
    text.replace(QLatin1String("%%P"), piuMeno);
    text.replace(QLatin1String("\\U+00B1"), piuMeno);
    text.replace(QLatin1String("%%d"), gradi);
    text.replace(QLatin1String("%%D"), gradi);
    return text;
}
