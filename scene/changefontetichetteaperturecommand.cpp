/*
 * Changes the font of opening labels and, on restore, brings back both the HTML and the font each
 * label had. Applying sets the font on the label and then calls the scene's own font change, whose
 * result is reported.
 */
#include "scene/changefontetichetteaperturecommand.h"

#include "document/documento.h"
#include "elements/labelgraphics.h"
#include "scene/scene.h"

namespace {

const PropertyCommand<QFont>::Kind kind = [] {
    PropertyCommand<QFont>::Kind k;
    k.types = {TYPE_LABEL};
    k.read = [](QGraphicsItem* item) { return static_cast<LabelGraphics*>(item)->font(); };
    k.field = &ElaboratedItems::m_font;
    k.apply = [](Documento* w, QGraphicsItem* item, const QFont& font) {
        auto* label = qgraphicsitem_cast<LabelGraphics*>(item);
        // Checked before the font is touched, so a refused label stays as it was.
        if (!label || !w->scene())
            return false;
        // The whole font first: the rebuild keeps the style it finds.
        label->setFont(font);
        return w->scene()->changeFontItem(label, font);
    };
    // Rich text can carry fonts of its own inside the HTML, which font() does not tell, so the
    // HTML is recorded beside the font.
    k.recordMore = [](QGraphicsItem* item, ElaboratedItems& record) {
        record.testo = static_cast<LabelGraphics*>(item)->toHtml();
    };
    k.restore = [](Documento*, QGraphicsItem* item, const ElaboratedItems& old) {
        if (auto* label = qgraphicsitem_cast<LabelGraphics*>(item)) {
            // The font goes in last, on top of the restored HTML.
            label->setHtml(old.testo);
            label->setFont(old.m_font);
        }
    };
    return k;
}();

} // namespace

ChangeFontEtichetteApertureCommand::ChangeFontEtichetteApertureCommand(QList<QGraphicsItem*> labels,
                                                                       QFont font, Documento* mwin,
                                                                       QUndoCommand* parent)
    : PropertyCommand<QFont>(kind, labels, font, mwin, QObject::tr("Carattere etichette aperture"), parent)
{
}
