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

namespace {

// What the criteria may look at in one element; a criterion whose part is
// missing does not apply to the kind and does not exclude it.
struct Parti
{
    QToolButton* pulsante = nullptr;
    QLineEdit* codice = nullptr;
    bool conSpessore = false;
    int spessore = 0;
    bool conTipoLinea = false;
    int tipoLinea = 0;
    bool conRiempimento = false;
    bool conMateriali = false;
    // A flat polygon, circle or rectangle passes the material test.
    bool piatto = false;
    QVector<CTipoMateriale*> materiali;
    bool conColore = true;
};

template <typename T>
void stile(Parti& parts, T* element)
{
    parts.conSpessore = parts.conTipoLinea = true;
    parts.spessore = element->spessore();
    parts.tipoLinea = element->tipoLineaIndex();
}

} // namespace

bool DialogSelezioneParametrica::confrontaColori(const QColor& colour) const
{
    if (!colour.isValid())
        return false;
    const int t = ui->horizontalSlider_colore->value();
    return qAbs(colour.red() - m_colore.red()) <= t && qAbs(colour.green() - m_colore.green()) <= t
           && qAbs(colour.blue() - m_colore.blue()) <= t;
}

bool DialogSelezioneParametrica::soddisfaComuni(CTipiElementi* element, const QString& code, bool locked) const
{
    // The code compares whole, as typed: no trimming, no case folding.
    if (!code.isEmpty() && element->codice() != code)
        return false;
    if (ui->checkBox_categoria->isChecked() && ui->comboBox_categoria->currentIndex() != element->categoria())
        return false;
    if (ui->checkBox_insieme->isChecked() && ui->comboBox_insieme->currentIndex() != element->insieme())
        return false;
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
    if (!wanted.isEmpty() && !text->toPlainText().contains(wanted, Qt::CaseSensitive))
        return false;
    // A size set in pixels has no point size (-1) and never matches.
    if (ui->checkBox_dimensione->isChecked() && text->font().pointSize() != ui->spinBox_dimensione->value())
        return false;
    if (ui->checkBox_font->isChecked() && text->font().family() != ui->fontComboBox->currentFont().family())
        return false;
    if (ui->checkBox_colore->isChecked() && !confrontaColori(text->getColorItem()))
        return false;
    return soddisfaComuni(text, QString(), text->bloccato());
}

bool DialogSelezioneParametrica::soddisfa(QGraphicsItem* item, CTipiElementi* element) const
{
    Parti parts;
    switch (item->type() - QGraphicsItem::UserType) {
    case TYPE_SEGMENTI:
        parts.pulsante = ui->toolButton_linea;
        parts.codice = ui->lineEdit_linea;
        if (auto* segment = dynamic_cast<CTipoSegRec*>(item))
            stile(parts, segment);
        break;
    case TYPE_POLYGON:
        parts.pulsante = ui->toolButton_poligono;
        parts.codice = ui->lineEdit_poligono;
        if (auto* polygon = dynamic_cast<CTipoSolSpezRec*>(item)) {
            stile(parts, polygon);
            parts.conRiempimento = parts.conMateriali = true;
            parts.piatto = polygon->tipo3D() == dueDim;
            parts.materiali = {polygon->solaioMat(0), polygon->solaioMat(1), polygon->solaioMat(2)};
        }
        break;
    case TYPE_CIRCLE:
        parts.pulsante = ui->toolButton_cerchio;
        parts.codice = ui->lineEdit_cerchio;
        if (auto* circle = dynamic_cast<CTipoEllisseRec*>(item)) {
            stile(parts, circle);
            parts.conRiempimento = parts.conMateriali = true;
            parts.piatto = circle->tipo3D() == dueDim;
            parts.materiali = {circle->materiale()};
        }
        break;
    case TYPE_ARC:
        parts.pulsante = ui->toolButton_arco;
        parts.codice = ui->lineEdit_arco;
        if (auto* arc = dynamic_cast<CTipoArcoRec*>(item)) {
            stile(parts, arc);
            parts.conRiempimento = true;
        }
        break;
    case TYPE_RECT:
        parts.pulsante = ui->toolButton_rettangolo;
        parts.codice = ui->lineEdit_rettamgolo;
        if (auto* rect = dynamic_cast<CTipoRetRec*>(item)) {
            stile(parts, rect);
            parts.conRiempimento = parts.conMateriali = true;
            parts.piatto = rect->tipo3D() == dueDim;
            parts.materiali = {rect->materiale()};
        }
        break;
    case TYPE_PUNTO:
        parts.pulsante = ui->toolButton_punto;
        parts.codice = ui->lineEdit_punto;
        break;
    case TYPE_DIMENSION:
        parts.pulsante = ui->toolButton_quote;
        parts.codice = ui->lineEdit_quote;
        if (auto* dimension = dynamic_cast<CTipoSolSpezRec*>(item))
            stile(parts, dimension);
        break;
    case TYPE_WALL:
        parts.pulsante = ui->toolButton_muro;
        parts.codice = ui->lineEdit_muro;
        if (auto* wall = dynamic_cast<CTipoMurRec*>(item)) {
            parts.conSpessore = true;
            parts.spessore = wall->spessore();
            parts.conRiempimento = parts.conMateriali = true;
            for (int i = 0; i < 5; ++i)
                parts.materiali.append(wall->muroMat(i));
        }
        break;
    case TYPE_STAIRS:
        parts.pulsante = ui->toolButton_scala;
        parts.codice = ui->lineEdit_scala;
        break;
    case TYPE_OPENING:
        parts.pulsante = ui->toolButton_apertura;
        parts.codice = ui->lineEdit_apertura;
        if (auto* opening = dynamic_cast<CTipoAperturaRec*>(item)) {
            parts.conMateriali = true;
            parts.materiali = {opening->getMatInterno(), opening->getMatEsterno()};
        }
        break;
    case TYPE_MESH:
        parts.pulsante = ui->toolButton_mesh;
        parts.codice = ui->lineEdit_mesh;
        if (auto* mesh = dynamic_cast<CTipoMeshRec*>(item)) {
            parts.conRiempimento = parts.conMateriali = true;
            parts.materiali = {mesh->materiale()};
        }
        break;
    case TYPE_OGGETTI:
        parts.pulsante = ui->toolButton_oggetto;
        parts.codice = ui->lineEdit_oggetto;
        parts.conColore = false;
        break;
    case TYPE_IMMAGINI:
        parts.pulsante = ui->toolButton_immagine;
        parts.codice = ui->lineEdit_immagine;
        parts.conColore = false;
        break;
    case TYPE_TEXT: return ui->toolButton_testi->isChecked() && soddisfaTesto(item);
    default: return false;
    }
    if (!parts.pulsante->isChecked())
        return false;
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
        CTipoMateriale* wanted = win->materiale.value(ui->comboBox_meteriale->currentIndex(), nullptr);
        if (!parts.materiali.contains(wanted))
            return false;
    }
    if (parts.conColore && ui->checkBox_colore->isChecked() && !confrontaColori(element->getColorItem()))
        return false;
    return soddisfaComuni(element, parts.codice->text(), element->bloccato());
}

bool DialogSelezioneParametrica::soddisfaApertura(QGraphicsItem* opening, const CTipiElementi* wall) const
{
    // A wall's door is looked at on its code, category, set and colour, and
    // on the wall's lock: it moves and locks with its wall.
    CTipiElementi* element = CTipiElementi::di(opening);
    if (!element)
        return false;
    if (ui->checkBox_colore->isChecked() && !confrontaColori(element->getColorItem()))
        return false;
    return soddisfaComuni(element, ui->lineEdit_apertura->text(), wall->bloccato());
}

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

void DialogSelezioneParametrica::createSelectionList(const QList<QGraphicsItem*>& items)
{
    for (QGraphicsItem* item : items) {
        CTipiElementi* element = CTipiElementi::di(item);
        if (!element)
            continue;
        const int type = item->type() - QGraphicsItem::UserType;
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
