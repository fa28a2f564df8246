// The tests of the parametric selection: which criterion applies to which
// kind, and how each compares an element with the dialog's fields.

#include "Dialog/dialogselezioneparametrica.h"

#include <QGraphicsItem>
#include <QVector>

#include "core/globaliunit.h"
#include "document/documento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipoaperturarec.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomeshrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/ctipotxtrec.h"
#include "ui_dialogselezioneparametrica.h"

// A criterion whose part is missing does not apply to the kind and does
// not exclude it.
struct DialogSelezioneParametrica::Parti
{
    // The con... flags say which parts were filled in. All but conColore start false, so a kind
    // with no parti function, or one whose cast fails, is judged on colour and the common criteria
    // only.
    bool conSpessore = false;
    int spessore = 0;
    bool conTipoLinea = false;
    int tipoLinea = 0;
    bool conRiempimento = false;
    bool conMateriali = false;
    // A flat polygon, circle or rectangle passes the material test.
    bool piatto = false;
    // The material test passes when one entry equals the chosen material, so the order of the
    // entries does not matter and repeats are harmless.
    QVector<CTipoMateriale*> materiali;
    // The only part that is on by default: nearly every kind has a colour, and those without one
    // must switch it off through senzaColore.
    bool conColore = true;
};

namespace {

using Parti = DialogSelezioneParametrica::Parti;
using Modulo = Ui::DialogSelezioneParametrica;

// Works for a class that offers spessore() and tipoLineaIndex(). Both values are later compared
// with the current index of a combo box, so they must be numbered like the entries of those lists.
template <typename T>
void stile(Parti& parts, T* element)
{
    parts.conSpessore = parts.conTipoLinea = true;
    parts.spessore = element->spessore();
    parts.tipoLinea = element->tipoLineaIndex();
}

// If the item is not a T the parts stay as they were, so the thickness and line type criteria then
// let it pass instead of excluding it.
template <typename T>
void soloStile(QGraphicsItem* item, Parti& parts)
{
    if (auto* element = dynamic_cast<T*>(item))
        stile(parts, element);
}

// For a polygon this plain overload wins over the template below, so its three floor materials are
// gathered instead of one. Keep both overloads above figura, whose call must find them already
// declared.
QVector<CTipoMateriale*> materialiDi(CTipoSolSpezRec* polygon)
{
    return {polygon->solaioMat(0), polygon->solaioMat(1), polygon->solaioMat(2)};
}

template <typename T>
QVector<CTipoMateriale*> materialiDi(T* element)
{
    return {element->materiale()};
}

// Polygons, circles and rectangles: style, fill, and materials unless flat.
template <typename T>
void figura(QGraphicsItem* item, Parti& parts)
{
    if (auto* element = dynamic_cast<T*>(item)) {
        stile(parts, element);
        parts.conRiempimento = parts.conMateriali = true;
        // Flatness is recorded apart from conMateriali because it skips only the material test; a
        // flat figure must still match the fill criterion.
        parts.piatto = element->tipo3D() == dueDim;
        parts.materiali = materialiDi(element);
    }
}

// Arcs report no materials, so a checked material criterion does not exclude them.
void partiArco(QGraphicsItem* item, Parti& parts)
{
    if (auto* arc = dynamic_cast<CTipoArcoRec*>(item)) {
        stile(parts, arc);
        parts.conRiempimento = true;
    }
}

// A wall has a thickness but reports no line type, so the line type criterion lets it through. All
// five material slots are gathered, and a match in one of them is enough.
void partiMuro(QGraphicsItem* item, Parti& parts)
{
    if (auto* wall = dynamic_cast<CTipoMurRec*>(item)) {
        parts.conSpessore = true;
        parts.spessore = wall->spessore();
        parts.conRiempimento = parts.conMateriali = true;
        for (int i = 0; i < 5; ++i)
            parts.materiali.append(wall->muroMat(i));
    }
}

// Used for an opening that createSelectionList meets directly in its list. An opening reached
// through its wall goes through soddisfaApertura instead, which does not look at materials.
void partiApertura(QGraphicsItem* item, Parti& parts)
{
    if (auto* opening = dynamic_cast<CTipoAperturaRec*>(item)) {
        parts.conMateriali = true;
        parts.materiali = {opening->getMatInterno(), opening->getMatEsterno()};
    }
}

void partiMesh(QGraphicsItem* item, Parti& parts)
{
    if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item)) {
        parts.conRiempimento = parts.conMateriali = true;
        parts.materiali = {mesh->materiale()};
    }
}

// Objects and pictures have no colour of their own.
void senzaColore(QGraphicsItem*, Parti& parts)
{
    parts.conColore = false;
}

// The reverse of the comparison in soddisfa: the same numbers are set as combo indexes here, so an
// element used for the preload matches its own thickness and line type.
template <typename T>
void precaricaStile(Modulo& ui, QGraphicsItem* item)
{
    if (auto* element = dynamic_cast<T*>(item)) {
        ui.comboBox_spessori->setCurrentIndex(element->spessore());
        ui.comboBox_tipolinea->setCurrentIndex(element->tipoLineaIndex());
    }
}

// A font sized in pixels reports a point size of -1, which the spin box clamps to its own minimum.
void precaricaCarattere(Modulo& ui, QGraphicsItem* item)
{
    if (auto* text = dynamic_cast<CTipoTxtRec*>(item)) {
        ui.fontComboBox->setCurrentFont(text->font());
        ui.spinBox_dimensione->setValue(text->font().pointSize());
    }
}

} // namespace

const RegistroTipi<DialogSelezioneParametrica::Tipo>& DialogSelezioneParametrica::tipi()
{
    using U = Modulo;
    // Built once, at the first call, and then shared by all dialogs. Each row follows the field
    // order of Tipo: button, code field, parts, own test, preload flag, preload function. A row
    // with a null code field must have an own test, as texts do, because soddisfa reads the code
    // field of the other rows without checking it. Dimensions take their style through
    // CTipoSolSpezRec.
    static const RegistroTipi<Tipo> registro(
        {
            {TYPE_SEGMENTI,
             {&U::toolButton_linea, &U::lineEdit_linea, soloStile<CTipoSegRec>, nullptr, true,
              precaricaStile<CTipoSegRec>}},
            {TYPE_POLYGON,
             {&U::toolButton_poligono, &U::lineEdit_poligono, figura<CTipoSolSpezRec>, nullptr, true,
              precaricaStile<CTipoSolSpezRec>}},
            {TYPE_CIRCLE,
             {&U::toolButton_cerchio, &U::lineEdit_cerchio, figura<CTipoEllisseRec>, nullptr, true, nullptr}},
            {TYPE_ARC, {&U::toolButton_arco, &U::lineEdit_arco, partiArco, nullptr, true, nullptr}},
            {TYPE_RECT,
             {&U::toolButton_rettangolo, &U::lineEdit_rettamgolo, figura<CTipoRetRec>, nullptr, true,
              nullptr}},
            {TYPE_PUNTO, {&U::toolButton_punto, &U::lineEdit_punto, nullptr, nullptr, false, nullptr}},
            {TYPE_DIMENSION,
             {&U::toolButton_quote, &U::lineEdit_quote, soloStile<CTipoSolSpezRec>, nullptr, false, nullptr}},
            {TYPE_WALL, {&U::toolButton_muro, &U::lineEdit_muro, partiMuro, nullptr, true, nullptr}},
            {TYPE_STAIRS, {&U::toolButton_scala, &U::lineEdit_scala, nullptr, nullptr, false, nullptr}},
            {TYPE_OPENING,
             {&U::toolButton_apertura, &U::lineEdit_apertura, partiApertura, nullptr, true, nullptr}},
            {TYPE_MESH, {&U::toolButton_mesh, &U::lineEdit_mesh, partiMesh, nullptr, true, nullptr}},
            {TYPE_OGGETTI,
             {&U::toolButton_oggetto, &U::lineEdit_oggetto, senzaColore, nullptr, false, nullptr}},
            {TYPE_IMMAGINI,
             {&U::toolButton_immagine, &U::lineEdit_immagine, senzaColore, nullptr, false, nullptr}},
            {TYPE_TEXT,
             {&U::toolButton_testi, nullptr, nullptr, &DialogSelezioneParametrica::soddisfaTesto, true,
              precaricaCarattere}},
        },
        // Floors and imported drawings are looked into, not selected.
        {TYPE_PIANI, TYPE_LABEL, TYPE_HANDLE, TYPE_SECTOR, TYPE_POLYGON_EXT, TYPE_MARKER, TYPE_SNAP_POINT,
         TYPE_CAMERA, TYPE_PICT, TYPE_CAMERAHANDLE, TYPE_NEARFAR, TYPE_LIGHT, TYPE_DXFGRAPHICITEM,
         TYPE_HANDLEDXF, TYPE_INFISSO, TYPE_CLOUD});
    return registro;
}

// Each channel is compared separately and the slider value itself is still accepted; alpha is
// ignored. With a tolerance of 10 and a reference of 200, 100, 50, the colour 210, 90, 50 matches
// and 211, 100, 50 does not. An invalid colour never matches, whatever the tolerance.
bool DialogSelezioneParametrica::confrontaColori(const QColor& colour) const
{
    if (!colour.isValid())
        return false;
    const int t = ui->horizontalSlider_colore->value();
    return qAbs(colour.red() - m_colore.red()) <= t && qAbs(colour.green() - m_colore.green()) <= t
           && qAbs(colour.blue() - m_colore.blue()) <= t;
}

// The last step of all three tests. The lock comes in as an argument, not from the element,
// because an opening is judged on the lock of its wall. An empty code means no test on the code.
bool DialogSelezioneParametrica::soddisfaComuni(CTipiElementi* element, const QString& code, bool locked) const
{
    // The code compares whole, as typed: no trimming, no case folding.
    if (!code.isEmpty() && element->codice() != code)
        return false;
    if (ui->checkBox_categoria->isChecked() && ui->comboBox_categoria->currentIndex() != element->categoria())
        return false;
    if (ui->checkBox_insieme->isChecked() && ui->comboBox_insieme->currentIndex() != element->insieme())
        return false;
    // Works one way only: checked, it keeps just the locked elements; unchecked, locked and
    // unlocked ones both pass.
    if (ui->checkBox_bloccati->isChecked() && !locked)
        return false;
    return true;
}

bool DialogSelezioneParametrica::soddisfaTesto(QGraphicsItem* item) const
{
    auto* text = dynamic_cast<CTipoTxtRec*>(item);
    if (!text)
        return false;
    const QString wanted = ui->lineEdit_testi->text();
    // The text field searches inside the content, unlike the code fields, which compare whole:
    // "ala" finds "Scala" but not "ALA".
    if (!wanted.isEmpty() && !text->toPlainText().contains(wanted, Qt::CaseSensitive))
        return false;
    // A size set in pixels has no point size (-1) and never matches.
    if (ui->checkBox_dimensione->isChecked() && text->font().pointSize() != ui->spinBox_dimensione->value())
        return false;
    if (ui->checkBox_font->isChecked() && text->font().family() != ui->fontComboBox->currentFont().family())
        return false;
    if (ui->checkBox_colore->isChecked() && !confrontaColori(text->getColorItem()))
        return false;
    // The empty code switches the code test off: for texts the field next to the button holds the
    // words to look for.
    return soddisfaComuni(text, QString(), text->bloccato());
}

// The criteria are joined by "and": the first one that is checked, applies to the kind and fails
// ends the test. The order of the steps matters only at the top, where the row must exist before
// its button is read and the own test must return before the code field is used.
bool DialogSelezioneParametrica::soddisfa(QGraphicsItem* item, CTipiElementi* element) const
{
    // Qt reserves the type numbers below UserType, so the offset is removed to get the TYPE_
    // number the registry is keyed by. A kind without a row gives null and is never selected.
    const Tipo* tipo = tipi().riga(item->type() - QGraphicsItem::UserType);
    if (!tipo || !(ui->*tipo->pulsante)->isChecked())
        return false;
    // The own test replaces everything below, common criteria included, so it has to call
    // soddisfaComuni itself.
    if (tipo->proprio)
        return (this->*tipo->proprio)(item);
    Parti parts;
    if (tipo->parti)
        tipo->parti(item, parts);
    if (parts.conSpessore && ui->checkBox_spessori->isChecked()
        && ui->comboBox_spessori->currentIndex() != parts.spessore)
        return false;
    if (parts.conTipoLinea && ui->checkBox_tipilinea->isChecked()
        && ui->comboBox_tipolinea->currentIndex() != parts.tipoLinea)
        return false;
    // "Vuoto" in the picker leaves no current fill: then only unfilled elements match.
    if (parts.conRiempimento && ui->checkBox_riempimento->isChecked() && element->fill() != win->myfillAttuale)
        return false;
    if (parts.conMateriali && !parts.piatto && ui->checkBox_materiale->isChecked()) {
        // With no current entry the index is -1 and value() returns null instead of reading
        // outside the list; only an element whose materials include a null pointer then matches.
        CTipoMateriale* wanted = win->materiale.value(ui->comboBox_meteriale->currentIndex(), nullptr);
        if (!parts.materiali.contains(wanted))
            return false;
    }
    if (parts.conColore && ui->checkBox_colore->isChecked() && !confrontaColori(element->getColorItem()))
        return false;
    return soddisfaComuni(element, (ui->*tipo->codice)->text(), element->bloccato());
}

bool DialogSelezioneParametrica::soddisfaApertura(QGraphicsItem* opening, const CTipiElementi* wall) const
{
    // A wall's door is looked at on its code, category, set and colour, and
    // on the wall's lock: it moves and locks with its wall.
    CTipiElementi* element = CTipiElementi::di(opening);
    // A child that is not one of the program's elements has nothing to compare and is left out.
    if (!element)
        return false;
    if (ui->checkBox_colore->isChecked() && !confrontaColori(element->getColorItem()))
        return false;
    return soddisfaComuni(element, ui->lineEdit_apertura->text(), wall->bloccato());
}

// Only the opening button counts here, not the wall button, so doors can be selected while walls
// are switched off. The matching children go straight into m_lista, next to the wall if that
// matched too.
void DialogSelezioneParametrica::aggiungiAperture(QGraphicsItem* wall)
{
    const CTipiElementi* owner = CTipiElementi::di(wall);
    if (!owner || !ui->toolButton_apertura->isChecked())
        return;
    const QList<QGraphicsItem*> children = wall->childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() == QGraphicsItem::UserType + TYPE_OPENING && soddisfaApertura(child, owner))
            m_lista.append(child);
    }
}

// Only appends: m_lista is not emptied and duplicates are not looked for, so the caller must start
// from an empty list and pass each item once.
void DialogSelezioneParametrica::createSelectionList(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        CTipiElementi* element = CTipiElementi::di(item);
        // This comes before the container check, so children are visited only when the container
        // itself is a known element.
        if (!element)
            continue;
        const int type = item->type() - QGraphicsItem::UserType;
        // A floor or an imported drawing is replaced by its children and is never tested itself.
        // The recursion also reaches containers nested in one another.
        if (type == TYPE_DXFGRAPHICITEM || type == TYPE_PIANI) {
            createSelectionList(item->childItems());
            continue;
        }
        if (soddisfa(item, element))
            m_lista.append(item);
        // The openings of a wall are looked at whether or not the wall itself matched.
        if (type == TYPE_WALL)
            aggiungiAperture(item);
    }
}
