#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsItem>
#include <QMessageBox>
#include <QTimerEvent>
#include <QUndoStack>

#include "core/utility.h"
#include "elements/camerahandle.h"
#include "elements/ctipielementi.h"
#include "elements/elementkinds.h"
#include "elements/recthandle.h"
#include "fatalerrorreport.h"
#include "io/cserialize.h"
#include "scene/changemmstraaltezzacommand.h"
#include "scene/changescalapuntocommand.h"
#include "scene/scene.h"

namespace {

QString ownRecoveryCopy()
{
    return FatalErrorReport::recoveryCopyPath(QCoreApplication::applicationPid());
}

} // namespace

// --- autosave ---------------------------------------------------------------

bool MainWindow::incrementaOperazioni(bool fromTimer)
{
    // A half-read document is neither counted nor offered for saving.
    if (m_caricamentoDocumento)
        return false;

    ++m_numOperazioni;
    const bool timerWanted = m_minuteSave > 0 && m_salvataggioAutomatico;
    if (!isWindowModified()) {
        // The interval counts from the last operation on a saved document.
        if (timerWanted)
            m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);
        // The document is on disk: an older copy must not be offered later.
        if (m_copiaRecuperoScritta) {
            QFile::remove(ownRecoveryCopy());
            m_copiaRecuperoScritta = false;
        }
        return false;
    }
    if (!m_salvataggioAutomatico)
        return false;
    if (!fromTimer && (m_maxNumOperazioni <= 0 || m_numOperazioni <= m_maxNumOperazioni))
        return false;

    m_timerSave.stop();
    salvaCopiaRecupero();

    QMessageBox box(this);
    box.setText(QObject::tr("Salvataggio automatico"));
    box.setInformativeText(QObject::tr("Vuoi salvare?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    if (box.exec() == QMessageBox::Save)
        salvaDocumento();

    m_numOperazioni = 0;
    if (!isWindowModified() && m_copiaRecuperoScritta) {
        QFile::remove(ownRecoveryCopy());
        m_copiaRecuperoScritta = false;
    }
    if (timerWanted)
        m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);
    return true;
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_timerSave.timerId()) {
        QMainWindow::timerEvent(event);
        return;
    }
    if (m_caricamentoDocumento)
        return;
    // A tick is no operation: the count stays as it was.
    --m_numOperazioni;
    incrementaOperazioni(true);
}

void MainWindow::setTimerSave(int minute)
{
    // A zero interval would fire without pause.
    if (minute != 0 && m_salvataggioAutomatico && m_minuteSave > 0)
        m_timerSave.start(utility::minutiToMillisecondi(m_minuteSave), this);
    else
        m_timerSave.stop();
}

// --- recovery copy ----------------------------------------------------------

bool MainWindow::salvaCopiaRecupero()
{
    if (m_caricamentoDocumento)
        return false;
    const QString path = ownRecoveryCopy();
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The copy is no save of the document: it stays as modified as it was.
    const bool modified = isWindowModified();
    const bool written = CSerialize::saveGraphics(path, this);
    setWindowModified(modified);
    m_copiaRecuperoScritta = m_copiaRecuperoScritta || written;
    return written;
}

bool MainWindow::offriCopiaRecupero()
{
    if (isOccupied())
        return false;
    const QString copy = FatalErrorReport::takeCrashedCopy();
    if (copy.isEmpty())
        return false;

    QMessageBox box(this);
    box.setIcon(QMessageBox::Warning);
    box.setText(tr("La sessione precedente si è chiusa per un errore fatale."));
    box.setInformativeText(tr("Vuoi aprire la copia di recupero del documento?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes || !loadFile(copy)) {
        QFile::remove(copy);
        return false;
    }
    // The copy is no document of the user's: Save asks for a name, and the
    // settings folder stays out of the recent files.
    m_documentFileName.clear();
    impostaPercorsoFinestra(QString());
    setWindowModified(true);
    if (listaFileRecenti.removeAll(copy) > 0) {
        salvaFileRecenti();
        updateMenuRecenti();
    }
    // Kept until the document is saved: a second crash still finds it.
    m_copiaRecuperoScritta = true;
    return true;
}

// --- group move -------------------------------------------------------------

namespace {

bool parentSelected(const QGraphicsItem* item)
{
    const QGraphicsItem* parent = item->parentItem();
    return parent && parent->isSelected();
}

bool locked(QGraphicsItem* item)
{
    const CTipiElementi* element = dynamic_cast<CTipiElementi*>(item);
    return element && element->bloccato();
}

bool isGrip(const QGraphicsItem* item)
{
    return qgraphicsitem_cast<const RectHandle*>(item) || qgraphicsitem_cast<const cameraHandle*>(item);
}

QObject* guardOf(QGraphicsItem* item)
{
    if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(item))
        return element;
    return item->toGraphicsObject();
}

} // namespace

QList<QGraphicsItem*> MainWindow::membriGruppoVivi()
{
    QList<QGraphicsItem*> alive;
    for (QGraphicsItem* q : qAsConst(listaSelezionata)) {
        // Only the guard is looked at: a dead item's pointer is never used.
        const auto guard = m_guardieGruppo.constFind(q);
        if (guard != m_guardieGruppo.constEnd() && !guard.value().isNull())
            alive.append(q);
        else
            m_guardieGruppo.remove(q);
    }
    listaSelezionata = alive;
    return alive;
}

void MainWindow::posizioniIniziali(QGraphicsItem* itemBase)
{
    m_guardieGruppo.clear();
    listaSelezionata.clear();
    if (!m_scene)
        return;
    // Items that cannot be watched stay out of the group.
    const QList<QGraphicsItem*> selected = m_scene->selectedItems();
    for (QGraphicsItem* q : selected) {
        if (QObject* guard = guardOf(q)) {
            listaSelezionata.append(q);
            m_guardieGruppo.insert(q, guard);
        }
    }
    if (listaSelezionata.size() < 2)
        return;
    const QList<QGraphicsItem*> items = listaSelezionata;
    for (QGraphicsItem* q : items) {
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(q))
            element->setOldPos(q->scenePos());
        if (q == itemBase) {
            q->setFlag(QGraphicsItem::ItemIsMovable, !locked(q));
            q->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
            continue;
        }
        q->setFlag(QGraphicsItem::ItemIsMovable, false);
        // A top-level item counts as one whose parent is not selected.
        QGraphicsItem* parent = q->parentItem();
        bool drop = parentSelected(q) || ElementKinds::is(parent, TYPE_OPENING) || ElementKinds::is(parent, TYPE_INFISSO)
            || locked(q);
        if (qgraphicsitem_cast<RectHandle*>(q) && parent && locked(parent))
            drop = true;
        if (drop) {
            listaSelezionata.removeOne(q);
            m_guardieGruppo.remove(q);
            q->setSelected(false);
        }
    }
}

void MainWindow::muoviAssieme(QGraphicsItem* itemBase, QPointF trasl)
{
    if (m_gruppoInMovimento)
        return;
    m_gruppoInMovimento = true;
    const qint64 start = QDateTime::currentMSecsSinceEpoch();

    if (listaSelezionata.size() >= 2) {
        const QList<QGraphicsItem*> items = membriGruppoVivi();
        for (QGraphicsItem* q : items) {
            // A step of one item may delete another (its grips, say).
            if (q == itemBase || m_guardieGruppo.value(q).isNull())
                continue;
            const bool grip = isGrip(q);
            const bool followsParent = parentSelected(q);
            if (!followsParent) {
                const QGraphicsItem::GraphicsItemFlags flags = q->flags();
                q->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
                q->setFlag(QGraphicsItem::ItemIsMovable, true);
                if (grip && q->parentItem()) {
                    const QPointF p = q->parentItem()->mapFromScene(q->scenePos() + trasl);
                    q->setPos(p);
                    if (CTipiElementi* owner = dynamic_cast<CTipiElementi*>(q->parentItem())) {
                        const RectHandle* handle = dynamic_cast<RectHandle*>(q);
                        owner->updateCustomItem(handle ? handle->index() : 0, p);
                        owner->update3D();
                    }
                } else {
                    q->setPos(q->pos() + trasl);
                }
                if (m_guardieGruppo.value(q).isNull())
                    continue;
                q->setFlags(flags);
                q->setFlag(QGraphicsItem::ItemIsMovable, false);
            }
            if (!grip || !followsParent) {
                if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(q))
                    element->updatePositionChanged();
            }
            if (grip && !m_guardieGruppo.value(q).isNull()) {
                if (RectHandle* handle = dynamic_cast<RectHandle*>(q))
                    handle->setCanMove(false);
            }
        }
    }

    if (itemBase) {
        itemBase->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        if (CTipiElementi* element = dynamic_cast<CTipiElementi*>(itemBase))
            element->updatePositionChanged();
        itemBase->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    }

    m_tempoDisegnoLocco = QDateTime::currentMSecsSinceEpoch() - start;
    m_gruppoInMovimento = false;
}

void MainWindow::restoreMove()
{
    qDebug() << "restoreMove";
    const QList<QGraphicsItem*> items = membriGruppoVivi();
    for (QGraphicsItem* q : items) {
        if (!locked(q))
            q->setFlag(QGraphicsItem::ItemIsMovable, true);
    }
    listaSelezionata.clear();
    m_guardieGruppo.clear();
}

// --- 3D-point panel and test action -----------------------------------------

void MainWindow::on_horizontalSliderScala_sliderReleased()
{
    pushUndoCommand(new ChangeScalaPuntoCommand(ui->horizontalSliderScala->value() / 10.0, this));
}

void MainWindow::on_checkBoxMostraALtezza_clicked(bool checked)
{
    pushUndoCommand(new ChangemMstraAltezzaCommand(checked, this));
}

void MainWindow::on_actionAction_provvisoria_triggered()
{
    if (undoStack)
        undoStack->endMacro();
    emptyGarbage();
}
