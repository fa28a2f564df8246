// What is selected, as every panel, menu and tool of the window reads it:
// the selection kind and its status text, the palette's pick filter, the
// chosen element kind and the check of item pointers kept across edits.
#include "mainwindow.h"
#include "app/selezioneseguita.h"
#include "app/statiselezione.h"
#include "ui_mainwindow.h"

#include <QDebug>
#include <QGraphicsItem>
#include <QGuiApplication>
#include <QLabel>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/bloccoselezione.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/elementkinds.h"
#include "elements/etichettealbisogno.h"
#include "elements/mymarkergraphicitem.h"
#include "scene/scene.h"
#include "core/tracce.h"

namespace {

int codeOf(const QGraphicsItem* item)
{
    return item ? item->type() - QGraphicsItem::UserType : 0;
}

QString tradotto(const char* text)
{
    return QObject::tr(text);
}

QLineF lineaScena(QGraphicsItem* item)
{
    if (auto* wall = qgraphicsitem_cast<CTipoMurRec*>(item))
        return wall->getLineaScene();
    if (auto* seg = qgraphicsitem_cast<CTipoSegRec*>(item))
        return utility::mapToSceneLine(seg->line(), seg);
    return QLineF();
}

// Checked element buttons of the palette decide in this order. A table of
// members, since the filter is asked for every grip a band reaches.
struct BottoneFiltro
{
    QToolButton* Ui::MainWindow::*bottone;
    int tipo;
};

constexpr BottoneFiltro kBottoniFiltro[] = {
    {&Ui::MainWindow::toolButton_Linea, TYPE_SEGMENTI},
    {&Ui::MainWindow::toolButton_Archi, TYPE_ARC},
    {&Ui::MainWindow::toolButton_Cerchi, TYPE_CIRCLE},
    {&Ui::MainWindow::toolButton_Poligoni, TYPE_POLYGON},
    {&Ui::MainWindow::toolButton_Dimension, TYPE_DIMENSION},
    {&Ui::MainWindow::toolButton_Rettangolo, TYPE_RECT},
    {&Ui::MainWindow::toolButton_cloud, TYPE_CLOUD},
    {&Ui::MainWindow::toolButton_Scale, TYPE_STAIRS},
    {&Ui::MainWindow::toolButton_Mesh, TYPE_MESH},
    {&Ui::MainWindow::toolButton_Oggetti, TYPE_OGGETTI},
    {&Ui::MainWindow::toolButton_dxf, TYPE_DXFGRAPHICITEM},
    {&Ui::MainWindow::toolButton_Testo, TYPE_TEXT},
    {&Ui::MainWindow::toolButton_Luci, TYPE_LIGHT},
    {&Ui::MainWindow::toolButton_Muri, TYPE_WALL},
    {&Ui::MainWindow::toolButton_Aperture, TYPE_OPENING},
    {&Ui::MainWindow::toolButton_Marker, TYPE_PUNTO},
    {&Ui::MainWindow::toolButton_Immagini, TYPE_IMMAGINI},
};

// "Ang." and the two angles between the lines, in the document's unit.
QString testoAngoloLinee(const MyFormatter* f, QGraphicsItem* first, QGraphicsItem* second)
{
    qreal a = lineaScena(first).angle() - lineaScena(second).angle();
    if (a < 0)
        a += 360;
    if (a > 180)
        a -= 180;
    return QStringLiteral("Ang.") + f->formatReal(a, 1, 2) + QStringLiteral("/")
           + f->formatReal(180 - a, 1, 2);
}

} // namespace

TipoSelezioneMultipla MainWindow::verificaSelezione(bool isSingleClick, bool /*consideraHandles*/)
{
    // Grips are never main elements: consideraHandles changes nothing.
    const QList<QGraphicsItem*> items =
        m_scene ? m_scene->listSelectedItemPrincipali() : QList<QGraphicsItem*>();
    TipoSelezioneMultipla stato = kMista;
    QString testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: multipla"));

    if (isSingleClick) {
        const int n = items.size();
        if (n == 0) {
            stato = kNessuna;
            testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: nessuna"));
        } else if (n == 1) {
            m_scene->setCurrentPos(items.first()->scenePos());
            if (const StatiSelezione::Singolo* s = StatiSelezione::singoli().riga(codeOf(items.first()))) {
                stato = s->stato;
                testo = tradotto(s->testoClick);
            }
        } else if (n == 2) {
            if (const StatiSelezione::Coppia* c =
                    StatiSelezione::coppia(codeOf(items.at(0)), codeOf(items.at(1)))) {
                stato = c->stato;
                testo = tradotto(c->testo);
                if (c->angolo)
                    testo += testoAngoloLinee(FormatAngle(), items.at(0), items.at(1));
            }
        }
    } else {
        // Counting stops at the first element past its kind's limit: two
        // segments or walls, one of anything else.
        QHash<int, int> conta;
        QHash<int, QList<QGraphicsItem*>> perTipo;
        for (QGraphicsItem* item : items) {
            const int code = codeOf(item);
            const int n = ++conta[code];
            perTipo[code].append(item);
            if (n > StatiSelezione::limite(code))
                break;
        }
        int totale = 0;
        for (int n : qAsConst(conta))
            totale += n;
        const int testi = conta.value(TYPE_TEXT);
        // Only these kinds, in these numbers; texts may be beside them.
        const auto soli = [&](std::initializer_list<QPair<int, int>> voluti, bool ignoraTesti) {
            int attesi = 0;
            for (const auto& v : voluti) {
                if (conta.value(v.first) != v.second)
                    return false;
                attesi += v.second;
            }
            return totale - (ignoraTesti ? testi : 0) == attesi;
        };

        bool trovato = false;
        if (totale == 0) {
            stato = kNessuna;
            testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: Nessuna"));
            trovato = true;
        }
        for (const StatiSelezione::Coppia* c = StatiSelezione::begin();
             !trovato && c != StatiSelezione::end(); ++c) {
            const bool stesso = c->a == c->b;
            if (stesso ? !soli({{c->a, 2}}, true) : !soli({{c->a, 1}, {c->b, 1}}, true))
                continue;
            stato = c->stato;
            testo = tradotto(c->testo);
            if (c->angolo)
                testo +=
                    testoAngoloLinee(FormatAngle(), perTipo[c->a].at(0), perTipo[c->b].at(stesso ? 1 : 0));
            trovato = true;
        }
        // One element alone: texts beside it count for some kinds.
        for (auto it = conta.cbegin(); !trovato && it != conta.cend(); ++it) {
            const StatiSelezione::Singolo* s = StatiSelezione::singoli().riga(it.key());
            if (s && soli({{it.key(), 1}}, s->conTesti)) {
                stato = s->stato;
                testo = tradotto(s->testoRettangolo);
                trovato = true;
            }
        }
    }

    if (selezioneLabel)
        selezioneLabel->setText(testo);
    if (m_selezioneSeguita)
        m_selezioneSeguita->classificata(items);
    m_statoSelezione = stato;
    // An area picked alone shows its measures: those that wait are made.
    if (stato == kSolspez) {
        for (QGraphicsItem* item : qAsConst(items))
            EtichetteAlBisogno::fai(item);
    }
    aggiustaMenu(stato);
    return stato;
}

bool MainWindow::selezioneAssente()
{
    if (m_scene && !m_scene->selectedItems().isEmpty())
        return false;
    mostraMessaggioStato(tr("Nessun elemento selezionato"));
    return true;
}

void MainWindow::on_actionSeleziona_piano_attivo_triggered()
{
    qCDebug(lcTraccia) << "Seleziona piano attivo";
    selezioneSenzaClick = true;
    selezionaTutto = true;
    numeroHandleSelezionati = 0;
    if (m_scene)
        m_scene->faiManiglieRimandate();
    m_usaRenderOneFrame = false;
    int counter = 0;
    const int before = m_scene ? m_scene->selectedItems().size() : 0;
    CTipoLucRec* floor = currentLayer();
    // Every element of a large floor changes its look: the view is
    // repainted once, whole, as one change of the selection.
    const auto select = [&] {
        BloccoSelezione blocco(this);
        blocco.allaFine([this] {
            m_list_currentSelection = m_scene->listSelectedItem(true, false);
            m_statoSelezione = verificaSelezione(false, false);
        });
        if (floor) {
            const QList<QGraphicsItem*> children = floor->childItems();
            for (QGraphicsItem* child : children) {
                // Deleted elements are hidden: they stay out.
                if (!child->isVisible())
                    continue;
                ++counter;
                if (auto* element = CTipiElementi::di(child))
                    element->selectItem();
            }
        }
    };
    if (m_scene)
        m_scene->cambiaSelezioneDiMolti(floor ? floor->numeroFigli() : 0, select);
    else
        select();
    qCDebug(lcTraccia) << "Counter " << counter;
    if (counter == 0)
        mostraMessaggioStato(tr("Il piano attivo non ha elementi da selezionare"));
    else if (m_scene && m_scene->selectedItems().size() == before)
        mostraMessaggioStato(tr("Gli elementi del piano attivo sono già tutti selezionati"));
    selezionaTutto = false;
    // The 3D view shows the new selection in its next frame.
    usaRenderOneFrame();
    m_usaRenderOneFrame = true;
}

int MainWindow::tipoFiltroSelezione() const
{
    if (!ui)
        return 0;
    for (const BottoneFiltro& b : kBottoniFiltro) {
        if ((ui->*b.bottone)->isChecked())
            return b.tipo;
    }
    return 0;
}
