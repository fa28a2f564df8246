// What is selected, as every panel, menu and tool of the window reads it:
// the selection kind and its status text, the palette's pick filter, the
// chosen element kind and the check of item pointers kept across edits.
#include "mainwindow.h"
#include "app/selezioneseguita.h"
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

// Each kind's result and its status texts: after a rectangle (or a
// command) and after a click; the two were always worded apart.
struct Singolo
{
    int code;
    TipoSelezioneMultipla stato;
    const char* testoRettangolo;
    const char* testoClick;
};

const Singolo kSingoli[] = {
    {TYPE_SEGMENTI, kSegmento, QT_TRANSLATE_NOOP("QObject", "Selezione: Linea"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: linea")},
    {TYPE_POLYGON, kSolspez, QT_TRANSLATE_NOOP("QObject", "Selezione: poligono/solaio"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: poligono/solaio")},
    {TYPE_OGGETTI, kOggetto, QT_TRANSLATE_NOOP("QObject", "Selezione: oggetto"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: oggetto")},
    {TYPE_ARC, kArcoPath, QT_TRANSLATE_NOOP("QObject", "Selezione: arco"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: arco")},
    {TYPE_CIRCLE, kOvale, QT_TRANSLATE_NOOP("QObject", "Selezione: ovale"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: ovale")},
    {TYPE_RECT, kRect, QT_TRANSLATE_NOOP("QObject", "Selezione: rettangolo"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: rettangolo")},
    {TYPE_IMMAGINI, kImmagine, QT_TRANSLATE_NOOP("QObject", "Selezione: immagine"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: immagine")},
    {TYPE_DIMENSION, kDimension, QT_TRANSLATE_NOOP("QObject", "Selezione: quota"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: quota")},
    {TYPE_TEXT, kTesto, QT_TRANSLATE_NOOP("QObject", "Selezione: testo"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: testo")},
    {TYPE_STAIRS, kStair, QT_TRANSLATE_NOOP("QObject", "Selezione: scala"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: scala")},
    {TYPE_MESH, kMesh, QT_TRANSLATE_NOOP("QObject", "Selezione: mesh"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: mesh")},
    {TYPE_OPENING, kApertura, QT_TRANSLATE_NOOP("QObject", "Selezione: apertura"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: apertura")},
    {TYPE_WALL, kMuro, QT_TRANSLATE_NOOP("QObject", "Selezione: muro"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: muro")},
    {TYPE_PUNTO, kPunto, QT_TRANSLATE_NOOP("QObject", "Selezione: punto"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: punto")},
    {TYPE_LIGHT, kLuce, QT_TRANSLATE_NOOP("QObject", "Selezione: luce"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: luce")},
    {TYPE_DXFGRAPHICITEM, kDXFDWG, QT_TRANSLATE_NOOP("QObject", "DWG-DXF"),
     QT_TRANSLATE_NOOP("QObject", "DWG-DXF")},
    {TYPE_CLOUD, kCloud, QT_TRANSLATE_NOOP("QObject", "Cloud"),
     QT_TRANSLATE_NOOP("QObject", "Selezione: Cloud")},
};

const Singolo* singoloDi(int code)
{
    for (const Singolo& s : kSingoli) {
        if (s.code == code)
            return &s;
    }
    return nullptr;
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
            if (const Singolo* s = singoloDi(codeOf(items.first()))) {
                stato = s->stato;
                testo = tradotto(s->testoClick);
            }
        } else if (n == 2) {
            const int a = codeOf(items.at(0));
            const int b = codeOf(items.at(1));
            if (a == TYPE_SEGMENTI && b == TYPE_SEGMENTI) {
                stato = kSoloDueSegmenti;
                testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: due linee. "))
                        + testoAngoloLinee(FormatAngle(), items.at(0), items.at(1));
            } else if (a == TYPE_WALL && b == TYPE_WALL) {
                stato = kSoloDueMuri;
                // Worded as the band selection words it: the angle apart.
                testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: due muri. "))
                        + testoAngoloLinee(FormatAngle(), items.at(0), items.at(1));
            } else if ((a == TYPE_SEGMENTI && b == TYPE_ARC) || (a == TYPE_ARC && b == TYPE_SEGMENTI)) {
                stato = kSoloArcoSegmento;
                testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: arco/linea"));
            }
        }
    } else {
        // Counting stops at the first element past its kind's limit: two
        // segments or walls, one of anything else.
        QHash<int, int> conta;
        QList<QGraphicsItem*> segmenti;
        QList<QGraphicsItem*> muri;
        for (QGraphicsItem* item : items) {
            const int code = codeOf(item);
            const int n = ++conta[code];
            if (code == TYPE_SEGMENTI)
                segmenti.append(item);
            else if (code == TYPE_WALL)
                muri.append(item);
            const int limite = code == TYPE_SEGMENTI || code == TYPE_WALL ? 2 : 1;
            if (n > limite)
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

        if (totale == 0) {
            stato = kNessuna;
            testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: Nessuna"));
        } else if (soli({{TYPE_SEGMENTI, 1}}, true)) {
            stato = kSegmento;
            testo = tradotto(kSingoli[0].testoRettangolo);
        } else if (soli({{TYPE_POLYGON, 1}}, true)) {
            stato = kSolspez;
            testo = tradotto(singoloDi(TYPE_POLYGON)->testoRettangolo);
        } else if (soli({{TYPE_WALL, 2}}, true)) {
            stato = kSoloDueMuri;
            testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: due muri. "))
                    + testoAngoloLinee(FormatAngle(), muri.at(0), muri.at(1));
        } else if (soli({{TYPE_SEGMENTI, 2}}, true)) {
            stato = kSoloDueSegmenti;
            testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: due linee. "))
                    + testoAngoloLinee(FormatAngle(), segmenti.at(0), segmenti.at(1));
        } else if (soli({{TYPE_ARC, 1}, {TYPE_SEGMENTI, 1}}, true)) {
            stato = kSoloArcoSegmento;
            testo = tradotto(QT_TRANSLATE_NOOP("QObject", "Selezione: arco/linea"));
        } else {
            // One element alone: texts beside it count from texts on.
            static const int conTesti[] = {TYPE_OGGETTI, TYPE_ARC,      TYPE_CIRCLE,
                                           TYPE_RECT,    TYPE_IMMAGINI, TYPE_DIMENSION};
            static const int senzaTesti[] = {TYPE_TEXT,    TYPE_STAIRS,         TYPE_MESH,
                                             TYPE_OPENING, TYPE_WALL,           TYPE_PUNTO,
                                             TYPE_LIGHT,   TYPE_DXFGRAPHICITEM, TYPE_CLOUD};
            bool trovato = false;
            for (int code : conTesti) {
                if (!trovato && soli({{code, 1}}, true)) {
                    stato = singoloDi(code)->stato;
                    testo = tradotto(singoloDi(code)->testoRettangolo);
                    trovato = true;
                }
            }
            for (int code : senzaTesti) {
                if (!trovato && soli({{code, 1}}, false)) {
                    stato = singoloDi(code)->stato;
                    testo = tradotto(singoloDi(code)->testoRettangolo);
                    trovato = true;
                }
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
                if (auto* element = dynamic_cast<CTipiElementi*>(child))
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
