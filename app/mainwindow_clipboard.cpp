// Copy, cut and paste through the system clipboard: the program's own record
// of the selection with the style entries it uses, a picture of it for other
// programs, and a plain image pasted as a picture element.

#include "app/mainwindow.h"

#include <QClipboard>
#include <QDebug>
#include <QGuiApplication>
#include <QMap>
#include <QMimeData>
#include <QScopeGuard>
#include <QToolButton>
#include <QUndoStack>

#include "core/utility.h"
#include "document/bloccoselezione.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctipopixmaprec.h"
#include "elements/elementkinds.h"
#include "elements/finituranuovi.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/recthandle.h"
#include "io/cserialize.h"
#include "scene/addcommand.h"
#include "scene/immaginielementi.h"
#include "scene/scene.h"
#include "core/tracce.h"
#include "ui_mainwindow.h"

namespace {

// The picture other programs get is drawn at this resolution...
constexpr double kDpiImmagineAppunti = 150;
// ...and never longer than this on its long side: a wide selection is drawn
// at a lower resolution instead of exhausting memory.
constexpr int kLatoMassimoAppunti = 8192;
// An image that tells no usable resolution is taken at the screen's usual one.
constexpr double kDpiImmagineSenzaRisoluzione = 96;

// Dots per centimetre of one axis of a pasted image, as a whole number.
double puntiPerCm(int dotsPerMeter)
{
    const int perCm = dotsPerMeter / 100;
    return perCm > 0 ? perCm : kDpiImmagineSenzaRisoluzione / 2.54;
}

// The palette button of the kind of everything pasted; null when the paste
// brought several kinds, or one no button picks.
QToolButton* bottoneDelTipo(const MainWindow* win, const QList<QGraphicsItem*>& pasted)
{
    const char* button = nullptr;
    for (QGraphicsItem* item : pasted) {
        const ElementKinds::Kind* kind = ElementKinds::of(item);
        if (!kind || !kind->paletteButton || (button && qstrcmp(button, kind->paletteButton) != 0))
            return nullptr;
        button = kind->paletteButton;
    }
    return button ? win->findChild<QToolButton*>(QLatin1String(button)) : nullptr;
}

} // namespace

void MainWindow::copia(bool conImmagine)
{
    if (!m_scene)
        return;
    const QList<CTipiElementi*> elements = m_scene->listSelectedItem(true, false);
    if (elements.isEmpty())
        return;
    // The elements paint as for a picture while the record and the image
    // are made.
    renderOffScreen = true;
    const auto done = qScopeGuard([this] { renderOffScreen = false; });
    const QByteArray record = CSerialize::copiaAppunti(elements, this);
    if (record.isEmpty())
        return;
    auto* data = new QMimeData;
    data->setData(CSerialize::mimeAppunti(), record);
    qCDebug(lcTraccia) << "byte copiati" << record.size();

    if (conImmagine) {
        QImage image;
        auto* picture = dynamic_cast<CTipoPixmapRec*>(elements.first());
        if (m_statoSelezione == kImmagine && picture) {
            image = picture->pixmap().toImage();
        } else {
            image = ImmaginiElementi::imageFromSelectionRes(
                m_scene->selectedItems(), kDpiImmagineAppunti, gPOF.scalaNaturale, -1,
                QColor::fromRgba(gPOG.coloreSfondoRGB), this, kLatoMassimoAppunti);
            qCDebug(lcTraccia) << "dimensioni immagini copia" << image.size();
        }
        if (!image.isNull())
            data->setImageData(image);
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setMimeData(data);
    // The copy shows nothing on the drawing: the status bar tells what went.
    QMap<QString, int> kinds;
    for (CTipiElementi* element : elements)
        ++kinds[ElementKinds::nomeTipo(dynamic_cast<QGraphicsItem*>(element)->type())];
    QStringList counted;
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
        counted << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    const QString list = counted.join(QStringLiteral(", "));
    mostraMessaggioStato(conImmagine ? tr("Copiati negli appunti, anche come immagine: %1").arg(list)
                                     : tr("Copiati negli appunti per Velto.Cad: %1").arg(list));
}

void MainWindow::on_actionCopia_triggered()
{
    if (!selezioneAssente())
        copia(true);
}

void MainWindow::on_actionCopia_disegno_triggered()
{
    if (!selezioneAssente())
        copia(false);
}

void MainWindow::on_actionTaglia_triggered()
{
    // Nothing selected, nothing to cut: no empty step in the history.
    if (selezioneAssente() || m_scene->listSelectedItem(true, false).isEmpty())
        return;
    undoStack->beginMacro(QObject::tr("Taglia"));
    copia(true);
    m_scene->deleteSelectedElements();
    undoStack->endMacro();
}

void MainWindow::on_actionIncolla_triggered()
{
    if (!m_scene)
        return;
    m_scene->clearSelection();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    const QString nienteDaIncollare = tr("Gli appunti non contengono elementi o immagini da incollare");
    if (!data) {
        mostraMessaggioStato(nienteDaIncollare);
        return;
    }
    CTipoLucRec* floor = currentLayer();

    if (data->hasFormat(CSerialize::mimeAppunti())) {
        qCDebug(lcTraccia) << "Incolla Velto.Cad";
        QList<QGraphicsItem*> pasted;
        QString why;
        if (!CSerialize::incollaAppunti(data->data(CSerialize::mimeAppunti()), this, pasted, &why)) {
            QString message =
                tr("Gli appunti contengono dati danneggiati o incompleti: non è stato incollato nulla.");
            if (!why.isEmpty())
                message += QLatin1Char('\n') + why;
            utility::alertMessage(message);
            return;
        }
        setModificato(true);
        if (pasted.isEmpty())
            return;
        undoStack->beginMacro(QObject::tr("Incolla"));
        {
            // One block: the list of the selection is made once at its end,
            // not asked again at every element selected.
            BloccoSelezione blocco(this);
            blocco.allaFine([this] {
                m_list_currentSelection = m_scene->listSelectedItem(true, false);
                m_statoSelezione = verificaSelezione(false, false);
            });
            // What arrives is selected whatever tool is chosen.
            const bool before = selezionaTutto;
            selezionaTutto = true;
            for (QGraphicsItem* item : qAsConst(pasted)) {
                auto* element = dynamic_cast<CTipiElementi*>(item);
                if (!element)
                    continue;
                element->setSelectableMovable();
                element->selectItem();
                if (const FinituraNuovi::Riga* riga = FinituraNuovi::di(item); riga && riga->finituraIncollato)
                    riga->finituraIncollato(item);
                // An opening goes back into the wall that took it.
                QGraphicsItem* parent = item->parentItem() ? item->parentItem() : floor;
                undoStack->push(new AddCommand(item, m_scene, parent, false));
            }
            selezionaTutto = before;
        }
        undoStack->endMacro();
        // The grips write their numbers by the selection's kind, beyond
        // their own box: repainted once the kind is known.
        for (QGraphicsItem* item : qAsConst(pasted)) {
            const QList<QGraphicsItem*> children = item->childItems();
            for (QGraphicsItem* child : children) {
                if (auto* grip = qgraphicsitem_cast<RectHandle*>(child))
                    m_scene->update(grip->sceneTransform().mapRect(grip->areaDipinta()));
            }
        }
        // The page shows what arrived: its kind's tool is chosen, as a
        // double click on it does, with what arrived kept selected. Not for
        // segments: their page turns a lone segment's transform into its
        // line, and a pasted one keeps the transform it was copied with.
        QToolButton* kind = bottoneDelTipo(this, pasted);
        if (kind && kind != ui->toolButton_Linea) {
            const bool before = selezionaTutto;
            selezionaTutto = true;
            if (kind->isChecked()) {
                riempiPannello(currentPanel);
            } else if (kind == ui->toolButton_Oggetti && modoDisegno) {
                // Clicked, the object tool would open the library.
                kind->setChecked(true);
                applyPaletteKind(kind->objectName());
            } else {
                kind->click();
            }
            selezionaTutto = before;
        }
        return;
    }

    if (data->hasImage()) {
        qCDebug(lcTraccia) << "Incolla Image";
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.isNull() || !floor)
            return;
        auto* picture = new CTipoPixmapRec(QPixmap::fromImage(image), floor);
        picture->setMyDocument(this);
        picture->setSelectableMovable();
        picture->addHandles();
        picture->setTransformationMode(Qt::SmoothTransformation);
        picture->setEnabled(true);
        // Printed at its own resolution, at the drawing's scale.
        const double printWidth = image.width() / puntiPerCm(image.dotsPerMeterX());
        const double s = printWidth * gPOF.scalaNaturale / image.width();
        picture->setTransform(QTransform::fromScale(s, s));
        picture->addLabels();
        picture->setScales(s, s);
        const QPointF origin = puntoOrigine() ? puntoOrigine()->scenePos() : QPointF();
        picture->setPosNoSignal(floor->mapFromScene(origin));
        undoStack->push(new AddCommand(picture, m_scene, floor, true));
        return;
    }

    if (data->hasHtml())
        qCDebug(lcTraccia) << "Incolla HTML" << data->html();
    else if (data->hasText())
        qCDebug(lcTraccia) << "Incolla Testo" << data->text();
    else
        qCDebug(lcTraccia) << "Tipo non riconosciuto";
    mostraMessaggioStato(nienteDaIncollare);
}
