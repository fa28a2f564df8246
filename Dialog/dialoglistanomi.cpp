/*
 * Edits one of the document's two name lists through a working copy in a combo box, and on OK
 * turns the edits into a map from old to new positions. m_origine runs beside the combo and
 * remembers where each entry came from; the map is built from it and applied to whatever stores a
 * position, then the list is replaced. inizia must run first, since it supplies the combo and the
 * name field. Entry 0 is the fixed fallback: it can be neither removed nor renamed here.
 */
#include "Dialog/dialoglistanomi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QSet>
#include <QSignalBlocker>

#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/elementkinds.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"

namespace {

// A stored position outside the map, negative or too large, becomes 0 and so ends on the first
// entry.
short mappato(const QVector<short>& mappa, int value)
{
    return value >= 0 && value < mappa.size() ? mappa.at(value) : short(0);
}

void riindicizzaElemento(CTipiElementi* element, int lista, const QVector<short>& mappa)
{
    element->setCatInsieme(lista, mappato(mappa, element->getCatInsieme(lista)));
}

// A floor's elements at any depth: those of grouped objects and the openings
// of walls are children of their owner.
void riindicizzaFigli(const QGraphicsItem* owner, int lista, const QVector<short>& mappa)
{
    const QList<QGraphicsItem*> children = owner->childItems();
    for (QGraphicsItem* child : children) {
        if (auto* element = dynamic_cast<CTipiElementi*>(child))
            riindicizzaElemento(element, lista, mappa);
        // The descent goes on below children that are not CTipiElementi, so an element under a
        // plain graphics item is reached too.
        riindicizzaFigli(child, lista, mappa);
    }
}

} // namespace

DialogListaNomi::DialogListaNomi(QWidget* parent, int lista, const char* contesto)
    : QDialog(parent)
    , m_documento(Documento::di(parent))
    , m_lista(lista)
    , m_contesto(contesto)
{
}

DialogListaNomi::~DialogListaNomi() = default;

// Gives the document's own list, not a copy: writing through the reference changes the document.
// m_documento must not be null here.
QVector<QString>& DialogListaNomi::lista() const
{
    return m_lista == Categorie ? m_documento->listaCategorie : m_documento->listaInsieme;
}

void DialogListaNomi::inizia(QComboBox* combo, QLineEdit* nome)
{
    m_combo = combo;
    m_nome = nome;
    const QVector<QString>& names = lista();
    {
        // Filling a combo moves its current index; with signals blocked, the slot cannot set
        // m_scelto as if the user had chosen.
        const QSignalBlocker blocker(m_combo);
        m_combo->clear();
        m_origine.clear();
        for (int i = 0; i < names.size(); ++i) {
            m_combo->addItem(names.at(i));
            m_origine.append(i);
        }
        int current = 0;
        const QList<CTipiElementi*>& selected = m_documento->m_list_currentSelection;
        // One selected element shows its own entry; with none, several or a value beyond the list,
        // entry 0 is shown.
        if (selected.size() == 1) {
            const int value = selected.constFirst()->getCatInsieme(m_lista);
            if (value >= 0 && value < m_combo->count())
                current = value;
        }
        m_combo->setCurrentIndex(current);
    }
    m_nome->setText(m_combo->currentText());
}

// Moves the combo on the program's behalf: with m_interno set, the slot still copies the name but
// does not count the move as a choice.
void DialogListaNomi::rendiCorrente(int index)
{
    m_interno = true;
    m_combo->setCurrentIndex(index);
    m_interno = false;
    m_nome->setText(m_combo->currentText());
}

void DialogListaNomi::on_comboBox_currentIndexChanged(int index)
{
    if (index < 0 || !m_nome)
        return;
    m_nome->setText(m_combo->itemText(index));
    if (!m_interno)
        m_scelto = true;
}

// The current entry is compared as well, so modifica refuses a name left unchanged. An empty
// return tells both callers to stop.
QString DialogListaNomi::nomeValido() const
{
    const QString name = m_nome->text();
    if (name.isEmpty()) {
        utility::alertMessage(QObject::tr("Errore: il nome è vuoto"));
        return QString();
    }
    // Letter case counts: "Muri" and "muri" are two names.
    for (int i = 0; i < m_combo->count(); ++i) {
        if (m_combo->itemText(i) == name) {
            utility::alertMessage(
                QCoreApplication::translate(m_contesto, "%1 esiste già. Operazione annullata.").arg(name));
            return QString();
        }
    }
    return name;
}

void DialogListaNomi::on_pushButton_piu_clicked()
{
    const QString name = nomeValido();
    if (name.isEmpty())
        return;
    m_interno = true;
    m_combo->addItem(name);
    // Keeps m_origine in step with the combo: a first name added to a list of three gives 0, 1, 2,
    // -1.
    m_origine.append(-1);
    m_interno = false;
    rendiCorrente(m_combo->count() - 1);
}

void DialogListaNomi::on_pushButton_meno_clicked()
{
    const int current = m_combo->currentIndex();
    // Covers -1, no entry at all, as well as entry 0, on which the elements of removed names fall
    // back.
    if (current <= 0) {
        utility::alertMessage(QObject::tr("Elemento non cancellabile"));
        return;
    }
    m_interno = true;
    m_combo->removeItem(current);
    m_origine.remove(current);
    m_interno = false;
    // The chosen entry went with it: OK must not give the selection another.
    m_scelto = false;
    m_nome->setText(m_combo->currentText());
}

void DialogListaNomi::modifica()
{
    const int current = m_combo->currentIndex();
    if (current <= 0) {
        utility::alertMessage(QObject::tr("Il primo elemento non puo' essere modificato"));
        return;
    }
    const QString name = nomeValido();
    if (name.isEmpty())
        return;
    // m_origine stays as it is: a rename moves no position, so stored values need no change.
    m_combo->setItemText(current, name);
}

void DialogListaNomi::on_buttonBox_accepted()
{
    QVector<QString>& names = lista();
    QVector<QString> working;
    working.reserve(m_combo->count());
    for (int i = 0; i < m_combo->count(); ++i)
        working.append(m_combo->itemText(i));

    // Removed entries fall back to 0; added ones have no old position.
    QVector<short> mappa(names.size(), 0);
    bool spostati = false;
    // With A, B, C stored, B removed and D added, m_origine is 0, 2, -1 and mappa becomes 0, 0, 1:
    // elements of B go to A, those of C follow it to 1.
    for (int i = 0; i < m_origine.size(); ++i) {
        const int old = m_origine.at(i);
        if (old >= 0 && old < mappa.size())
            mappa[old] = short(i);
    }
    for (int old = 0; old < mappa.size(); ++old)
        spostati = spostati || mappa.at(old) != old;

    // Compared now, because names refers to the document's list and is overwritten below.
    bool changed = working != names;
    if (spostati)
        riindicizza(m_documento, m_lista, mappa);
    names = working;

    // Comes after riindicizza: chosen is already a position in the new list, and mapping it again
    // could shift it.
    if (m_scelto) {
        const short chosen = short(m_combo->currentIndex());
        for (CTipiElementi* element : qAsConst(m_documento->m_list_currentSelection)) {
            if (element->getCatInsieme(m_lista) != chosen) {
                element->setCatInsieme(m_lista, chosen);
                changed = true;
            }
        }
    }
    if (changed || spostati)
        m_documento->finestra()->setModificato(true);
}

// Size 4 with entry 1 removed gives 0, 0, 1, 2. A negative size gives an empty map.
QVector<short> DialogListaNomi::mappaRimozione(int size, int removed)
{
    QVector<short> mappa(qMax(size, 0));
    for (int i = 0; i < mappa.size(); ++i)
        mappa[i] = short(i == removed ? 0 : (i > removed ? i - 1 : i));
    return mappa;
}

void DialogListaNomi::riindicizza(Documento* documento, int lista, const QVector<short>& mappa)
{
    if (!documento)
        return;
    for (CTipoLucRec* floor : qAsConst(documento->mainHdl)) {
        if (!floor)
            continue;
        riindicizzaElemento(floor, lista, mappa);
        riindicizzaFigli(floor, lista, mappa);
    }
    // A kind may fill two slots with one prototype: each is mapped once.
    QSet<CTipiElementi*> prototypes;
    for (int slot = 0; slot < ElementKinds::NumPrototypeSlots; ++slot) {
        const ElementKinds::Kind* kind = ElementKinds::ofPrototypeSlot(slot);
        CTipiElementi* element = kind && kind->prototype ? kind->prototype(documento) : nullptr;
        // Mapping twice would shift twice: with the map 0, 0, 1, 2 a value of 3 would become 2 and
        // then 1.
        if (element && !prototypes.contains(element)) {
            prototypes.insert(element);
            riindicizzaElemento(element, lista, mappa);
        }
    }
    for (CTipoStratigrafia* stratigraphy : qAsConst(documento->stratigrafia)) {
        if (!stratigraphy)
            continue;
        for (CtipoStrato* stratum : qAsConst(stratigraphy->listaStrati)) {
            if (!stratum)
                continue;
            short& value = lista == Categorie ? stratum->categoria : stratum->insieme;
            value = mappato(mappa, value);
        }
    }
}
