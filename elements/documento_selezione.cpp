// The document's selection list as its elements change it, and what may be
// picked.
#include "document/documento.h"

#include <algorithm>

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGuiApplication>

#include "core/tracce.h"
#include "core/utility.h"
#include "document/finestradocumento.h"
#include "document/scenadocumento.h"
#include "elements/elementkinds.h"
#include "elements/filtroscelta.h"
#include "elements/ctipielementi.h"

namespace {

int codeOf(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : 0;
}

} // namespace

bool Documento::currentStateId(QGraphicsItem* item)
{
    const int code = codeOf(item);
    if (code == TYPE_INFISSO)
        return false;
    if (const CTipiElementi* element = CTipiElementi::di(item); element && element->maiScelto())
        return false;
    if ((QGuiApplication::keyboardModifiers() & Qt::ControlModifier) || selezionaTutto)
        return true;
    if (modoDisegno || !item)
        return false;
    const ElementKinds::Kind* kind = ElementKinds::of(item);
    if (kind && kind->pick == ElementKinds::PickAlways)
        return true;

    // Grips, labels and end marks are picked as the element they belong to.
    QGraphicsItem* owner = item;
    if (kind && kind->pick == ElementKinds::PickAsOwner && item->parentItem())
        owner = item->parentItem();
    const int filtro = finestra()->tipoFiltroSelezione();
    if (filtro == 0)
        return false;
    if (const FiltroScelta::Prende* prende = FiltroScelta::righe().riga(filtro))
        return (*prende)(item, owner);
    return codeOf(owner) == filtro;
}

void Documento::annotaSelezione(CTipiElementi* element, bool selezionato, TipoSelezioneMultipla tipo)
{
    if (selezioneInBlocco)
        return;
    const bool inCorso = scena()->selezioneInCorso();
    if (!inCorso)
        assestaSelezione();
    QList<CTipiElementi*>& list = m_list_currentSelection;
    if (listaCambiataAltrove()) {
        m_nellaSelezione.clear();
        for (CTipiElementi* e : qAsConst(list))
            m_nellaSelezione.insert(e);
        m_usciteInSospeso = false;
    }
    // Let go first, so that the list changes in place.
    m_selezioneContata = QList<CTipiElementi*>();
    const auto found = m_nellaSelezione.find(element);
    if (selezionato) {
        if (found == m_nellaSelezione.end()) {
            m_statoSelezione = m_nellaSelezione.isEmpty() ? tipo : kMista;
            list.append(element);
            m_nellaSelezione.insert(element);
        }
    } else {
        if (found != m_nellaSelezione.end()) {
            m_nellaSelezione.erase(found);
            // An undo takes the elements out in the reverse of the order
            // they came in: the last goes at once. The toolkit's clear or
            // band takes them in no order, each a walk through the list:
            // they go together as it tells of the change.
            if (!list.isEmpty() && list.constLast() == element) {
                list.removeLast();
            } else if (inCorso) {
                m_usciteInSospeso = true;
            } else {
                const int at = list.lastIndexOf(element);
                if (at >= 0)
                    list.removeAt(at);
            }
        }
        m_statoSelezione = m_nellaSelezione.isEmpty() ? kNessuna : kMista;
    }
    m_selezioneContata = list;
}

void Documento::assestaSelezione()
{
    if (!m_usciteInSospeso)
        return;
    m_usciteInSospeso = false;
    // A list changed elsewhere since is what it holds.
    if (listaCambiataAltrove())
        return;
    // An element that left and came back is listed where it came back.
    QList<CTipiElementi*> kept;
    kept.reserve(m_nellaSelezione.size());
    QSet<CTipiElementi*> listed;
    listed.reserve(m_nellaSelezione.size());
    const QList<CTipiElementi*>& list = m_list_currentSelection;
    for (auto it = list.crbegin(); it != list.crend(); ++it) {
        if (m_nellaSelezione.contains(*it) && !listed.contains(*it)) {
            listed.insert(*it);
            kept.append(*it);
        }
    }
    std::reverse(kept.begin(), kept.end());
    m_list_currentSelection = std::move(kept);
    m_selezioneContata = m_list_currentSelection;
}

bool Documento::listaCambiataAltrove() const
{
    return m_selezioneContata.size() != m_list_currentSelection.size()
           || m_selezioneContata.constBegin() != m_list_currentSelection.constBegin();
}

bool Documento::myGraphicsItemValid(QGraphicsItem* item)
{
    if (!item)
        return false;
    // The pointer is compared with the scene's items, never followed: a
    // freed item is simply not among them.
    QGraphicsScene* scene = scena()->grafica();
    if (!scene || !scene->items().contains(item)) {
        qCDebug(lcTraccia) << "GraphicItem non valido";
        return false;
    }
    const int type = item->type();
    if (type < 0 || type >= QGraphicsItem::UserType + 50) {
        utility::alertMessage(QCoreApplication::translate("MainWindow", "GraphicItem non valido"));
        return false;
    }
    return true;
}
