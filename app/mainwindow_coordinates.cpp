// The coordinate panel: points typed instead of clicked. In drawing mode a
// confirmed page is the next point of the current tool; in selection mode it
// moves the selection, or its grips, to or by the typed values; with nothing
// selected it moves the origin. Typing previews the point with the end marker.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <cmath>

#include <QUndoStack>

#include "app/codicipannello.h"
#include "app/coordinatedigitate.h"
#include "core/myformatter.h"
#include "document/vista3d.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "styles/ctipofill.h"
#include "elements/ctipolucerec.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiposegrec.h"
#include "elements/ctiposolspezrec.h"
#include "elements/mymarkergraphicitem.h"
#include "elements/mypuntographicitem.h"
#include "elements/recthandle.h"
#include "scene/addcommand.h"
#include "scene/copiemuri.h"
#include "scene/graphicsview.h"
#include "scene/movecommand.h"
#include "scene/scene.h"
#include "scene/trasformaselezione.h"

namespace {

// lineEditToReal wants a range, and these fields have no natural one: the bound is there to let
// through any coordinate in use.
constexpr double kLimite = 1e99;

// Raised while a confirmation runs: the snapping leaves typed points alone.
class ModificaNumerica
{
public:
    explicit ModificaNumerica(bool& flag) : m_flag(flag) { m_flag = true; }
    // Being a destructor it also runs on the early returns, such as a field that does not parse.
    // It sets false and not the earlier value, so two of these must not be nested.
    ~ModificaNumerica() { m_flag = false; }
    ModificaNumerica(const ModificaNumerica&) = delete;
    ModificaNumerica& operator=(const ModificaNumerica&) = delete;

private:
    bool& m_flag;
};

QPointF nelGenitore(const QGraphicsItem* parent, QPointF scene)
{
    // An item without a parent has its position in scene coordinates, so the point passes through
    // unchanged.
    return parent ? parent->mapFromScene(scene) : scene;
}

// The grip's element when that element is not itself selected.
CTipiElementi* elementoDellaManiglia(CTipiElementi* e)
{
    // Null also when the grip's element is itself selected: the element then moves through its own
    // entry in the list, and moving the grip as well would shift that corner twice.
    auto* grip = dynamic_cast<RectHandle*>(e);
    if (!grip || !grip->parentItem() || grip->parentItem()->isSelected())
        return nullptr;
    return dynamic_cast<CTipiElementi*>(grip->parentItem());
}

// A grip set to a scene point through its element, as a drag of the selection
// moves the grips it carries: the grip's own reaction stays out of it.
void spostaManiglia(RectHandle* grip, CTipiElementi* owner, QPointF scene)
{
    // The caller must have made sure that the grip has a parent; owner is that same parent seen as
    // an element.
    QGraphicsItem* parent = grip->parentItem();
    const QPointF local = parent->mapFromScene(scene);
    // The element takes the new point under the grip's index first, then the grip is put on it,
    // both in the parent's coordinates.
    owner->updateCustomItem(grip->index(), local);
    const bool sends = grip->flags() & QGraphicsItem::ItemSendsGeometryChanges;
    // With this flag off setPos sends no position change to the grip, which would otherwise react
    // as if dragged. The earlier state is restored afterwards, whatever it was.
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
    grip->setPos(local);
    grip->setFlag(QGraphicsItem::ItemSendsGeometryChanges, sends);
}

void aggiornaElemento(CTipiElementi* owner)
{
    // Called once the grip's position and height are both set, so the grips, the labels and the 3D
    // shape are all rebuilt from the final geometry.
    owner->aggiornaPos();
    owner->updateHandles();
    owner->updateLabels();
    owner->update3D();
}

// Above every element, as each new one stands.
void prossimoZ(Scene* s, QGraphicsItem* item)
{
    // The scene's highest value is raised first and then given to the item: from 12.3 both go to
    // 12.4, and the next new element stands above this one.
    s->setzValueMassimo(s->zValueMassimo() + 0.1);
    item->setZValue(s->zValueMassimo());
}

// The wall tool's release for a wall laid from its start to its end: the
// axis onto the centre line, then added and fused with the walls near its
// ends (the floor's wall index finds them) in one step.
void inserisciMuro(Documento* win, Scene* s, CTipoMurRec* wall)
{
    // Both ends are read in scene coordinates before the wall is moved; after setPosNoSignal the
    // same outline would map to other points.
    const QPointF second = wall->mapToScene(wall->outlineLine(CTipoMurRec::kLeft).center());
    const QPointF first = wall->mapToScene(wall->outlineLine(CTipoMurRec::kRight).center());
    QGraphicsItem* parent = wall->parentItem();
    wall->setPosNoSignal(nelGenitore(parent, first));
    // mapFromScene depends on the position just set. The wall's origin is now its first end, so
    // the axis runs from (0, 0) to the second.
    wall->setAxe(QPointF(0, 0), wall->mapFromScene(second));
    wall->updateSelectionPolygon(1);

    win->undoStack->beginMacro(QObject::tr("Inserimento Muro"));
    // The wall joins the floor before the fusion looks for partners. Both lie in one macro, so a
    // single undo takes away the wall and restores the ones it was joined to.
    win->pushUndoCommand(new AddCommand(wall, s, parent, true));
    // The walls the fusion puts in place of others need labels and grips.
    QVector<QGraphicsItem*> added;
    auto* floor = qgraphicsitem_cast<CTipoLucRec*>(parent);
    if (floor)
        floor->annotaNuoviFigli(&added);
    QList<QGraphicsItem*> partners = CTipoMurRec::listaFusione(wall);
    CTipoMurRec::fondiMuro(wall, partners, false, -1);
    win->undoStack->endMacro();
    // The floor holds a pointer to a local vector, so it has to be released before this function
    // returns. The vector itself is still needed below.
    if (floor)
        floor->annotaNuoviFigli(nullptr);
    rifinisciMuriInseriti(wall, added);
}

// A circle of the default circle's look centred at the scene point, not
// sized yet.
CTipoEllisseRec* nuovoCerchio(Documento* win, CTipoLucRec* floor, QPointF centre)
{
    CTipoEllisseRec* def = win->defaultCircle();
    auto* circle = new CTipoEllisseRec(0, 0, 0, 0, floor);
    circle->setMyDocument(win);
    circle->setOpacity(def->opacity());
    circle->setTipo3D(def->tipo3D());
    circle->setIndexFill(def->indexFill(), typefill(def->tipoFill()));
    circle->setColoreArea(def->coloreArea());
    circle->setCollegaRaggi(def->collegaRaggi());
    circle->setPen(def->pen());
    circle->setAltezza(def->altezza());
    circle->setMateriale(def->materiale());
    circle->setSmussa(def->smussa());
    // The circle is already a child of the floor, so the scene point has to be brought into its
    // own coordinates before it can serve as centre.
    const QPointF own = circle->mapFromScene(centre);
    // An empty rectangle for now: trattoDigitato gives the radius and the final rectangle, then
    // adds the circle through an undo command.
    circle->setRect(QRectF(own, QSizeF(0, 0)));
    circle->setCenter(own);
    return circle;
}

} // namespace

// --- Return and typing ---

void MainWindow::on_xassolute_returnPressed()
{
    // Return in any field of the page presses its button, so typing and clicking share one
    // confirmation, and the press is seen.
    ui->pushButtonAssolute->animateClick(100);
}

void MainWindow::on_yassolute_returnPressed()
{
    ui->pushButtonAssolute->animateClick(100);
}

void MainWindow::on_zassolute_returnPressed()
{
    ui->pushButtonAssolute->animateClick(100);
}

void MainWindow::on_dx_returnPressed()
{
    ui->pushButtonRelative->animateClick(100);
}

void MainWindow::on_dy_returnPressed()
{
    ui->pushButtonRelative->animateClick(100);
}

void MainWindow::on_dz_returnPressed()
{
    ui->pushButtonRelative->animateClick(100);
}

void MainWindow::on_lunghezza_returnPressed()
{
    // Length and angle are confirmed together, whichever of the two fields Return was pressed in.
    ui->pushButtonPolari->animateClick(100);
}

void MainWindow::on_angolo_returnPressed()
{
    ui->pushButtonPolari->animateClick(100);
}

void MainWindow::anteprimaDigitata(QPointF end)
{
    if (m_puntoEnd)
        m_puntoEnd->setPos(end);
}

namespace {

// The marker's point first, so that a text that does not parse leaves it
// where the other fields put it; then it shows, with the origin marked.
void mostraAnteprima(MyMarkerGraphicItem* end, MyMarkerGraphicItem* origin)
{
    if (end)
        end->show();
    if (origin) {
        origin->setOpacity(1);
        origin->setQuotaELemento(1e99);
    }
}

} // namespace

// textEdited comes from typing alone, so the setText calls of the confirmations do not move the
// preview. A text that does not parse yet, such as a lone minus sign, leaves the marker where it
// is.
void MainWindow::on_xassolute_textEdited(const QString& text)
{
    MyFormatter* c = FormatCoordinate();
    const QPointF m = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
    double x = 0;
    if (c->stringToReal(text, x)) {
        double y = 0;
        // With Y unticked the point keeps the origin marker's y, which is already a scene value
        // and is used as it stands. With Y ticked the other field must parse too, or the marker
        // goes back to the origin.
        if (!ui->checkBox_modificaY->isChecked())
            anteprimaDigitata(QPointF(x, m.y()));
        else if (c->stringToReal(ui->yassolute->text(), y))
            anteprimaDigitata(CoordinateDigitate::puntoScena(x, y));
        else
            anteprimaDigitata(m);
    }
    mostraAnteprima(m_puntoEnd, mpuntoOrigine);
}

void MainWindow::on_yassolute_textEdited(const QString& text)
{
    MyFormatter* c = FormatCoordinate();
    const QPointF m = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
    double y = 0;
    if (c->stringToReal(text, y)) {
        double x = 0;
        if (!ui->checkBox_modificaX->isChecked())
            anteprimaDigitata(CoordinateDigitate::puntoScena(m.x(), y));
        else if (c->stringToReal(ui->xassolute->text(), x))
            anteprimaDigitata(CoordinateDigitate::puntoScena(x, y));
        else
            anteprimaDigitata(m);
    }
    mostraAnteprima(m_puntoEnd, mpuntoOrigine);
}

void MainWindow::on_dx_textEdited(const QString& text)
{
    // The typed values are an offset here, so they are turned into a scene displacement and added
    // to the origin marker's position instead of being read as a point.
    MyFormatter* c = FormatCoordinate();
    const QPointF m = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
    double dx = 0;
    if (c->stringToReal(text, dx)) {
        double dy = 0;
        if (!ui->checkBox_modificadX->isChecked())
            anteprimaDigitata(m + CoordinateDigitate::spostamentoScena(dx, 0));
        else if (c->stringToReal(ui->dy->text(), dy))
            anteprimaDigitata(m + CoordinateDigitate::spostamentoScena(dx, dy));
        else
            anteprimaDigitata(m);
    }
    mostraAnteprima(m_puntoEnd, mpuntoOrigine);
}

void MainWindow::on_dy_textEdited(const QString& text)
{
    MyFormatter* c = FormatCoordinate();
    const QPointF m = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
    double dy = 0;
    if (c->stringToReal(text, dy)) {
        double dx = 0;
        if (!ui->checkBox_modificadY->isChecked())
            anteprimaDigitata(m + CoordinateDigitate::spostamentoScena(0, dy));
        else if (c->stringToReal(ui->dx->text(), dx))
            anteprimaDigitata(m + CoordinateDigitate::spostamentoScena(dx, dy));
        else
            anteprimaDigitata(m);
    }
    mostraAnteprima(m_puntoEnd, mpuntoOrigine);
}

void MainWindow::on_lunghezza_textEdited(const QString& text)
{
    const QPointF m = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
    double length = 0;
    double angle = 0;
    // Each field has its own formatter, and both must parse before the marker moves. There is no
    // return to the origin here: an unfinished text leaves the last preview.
    if (FormatCoordinate()->stringToReal(text, length) && FormatAngle()->stringToReal(ui->angolo->text(), angle))
        anteprimaDigitata(CoordinateDigitate::polare(m, length, angle));
    mostraAnteprima(m_puntoEnd, mpuntoOrigine);
}

void MainWindow::on_angolo_textEdited(const QString& text)
{
    const QPointF m = mpuntoOrigine ? mpuntoOrigine->scenePos() : QPointF();
    double length = 0;
    double angle = 0;
    if (FormatAngle()->stringToReal(text, angle) && FormatCoordinate()->stringToReal(ui->lunghezza->text(), length))
        anteprimaDigitata(CoordinateDigitate::polare(m, length, angle));
    mostraAnteprima(m_puntoEnd, mpuntoOrigine);
}

// --- confirmations ---

void MainWindow::on_pushButtonAssolute_clicked()
{
    Scene* s = m_scene;
    if (!s)
        return;
    ModificaNumerica running(gPOG.modificaNumerica);
    MyFormatter* c = FormatCoordinate();
    double x = 0;
    double y = 0;
    double z = 0;
    // All three fields must parse, also those whose box is unticked, and this is settled before
    // anything changes: a bad number leaves the drawing, the origin and the undo stack as they
    // were.
    if (!c->lineEditToReal(ui->xassolute, -kLimite, kLimite, x) || !c->lineEditToReal(ui->yassolute, -kLimite, kLimite, y)
        || !c->lineEditToReal(ui->zassolute, -kLimite, kLimite, z))
        return;
    const QPointF typed = CoordinateDigitate::puntoScena(x, y);
    // Taken before setOrigPoint replaces it, since in drawing mode the new leg starts at the old
    // origin.
    const QPointF start = s->origPoint();
    QList<CTipiElementi*> list = s->listSelectedItem(false, true);
    // What the fields show afterwards: an unticked box takes the moved
    // item's own value.
    QPointF shown = CoordinateDigitate::campiDaScena(typed);
    qreal shownZ = z;

    if (modoDisegno) {
        s->setOrigPoint(typed);
        const QPointF leg = typed - s->previousPoint();
        trattoDigitato(PaginaCoordinate::Assolute, start, typed, std::hypot(leg.x(), leg.y()), z);
    } else if (!list.isEmpty()) {
        const bool useX = ui->checkBox_modificaX->isChecked();
        const bool useY = ui->checkBox_modificaY->isChecked();
        const bool useZ = ui->checkBox_modificaZ->isChecked();
        // Mixes typed and own values for one item. An item at fields (100, 50), with 300 and 80
        // typed and only X ticked, goes to (300, 50). It also sets shown, so after several items
        // the fields hold the last one's values.
        auto target = [&](QPointF own) {
            const QPointF fields = CoordinateDigitate::campiDaScena(own);
            shown = QPointF(useX ? x : fields.x(), useY ? y : fields.y());
            return CoordinateDigitate::puntoScena(shown.x(), shown.y());
        };
        undoStack->beginMacro(QObject::tr("Trasla elementi"));
        undoStack->setObjectName(QString());
        // Built while the items still stand in their old places; after the loop only the new ones
        // would be left to see.
        pushUndoCommand(new MoveCommand(s, list, nullptr, true));
        for (CTipiElementi* e : qAsConst(list)) {
            // Grips are tested first because they are elements too, but have to move through their
            // owner. A grip whose owner is selected is skipped, and the owner is handled as an
            // item of its own.
            if (auto* grip = dynamic_cast<RectHandle*>(e)) {
                CTipiElementi* owner = elementoDellaManiglia(e);
                if (!owner)
                    continue;
                spostaManiglia(grip, owner, target(grip->scenePos()));
                // Unticked, each vertex keeps its own height: a sloped
                // outline stays sloped.
                if (useZ)
                    grip->setZParent(z);
                // Read back after the possible change, so the field shows the typed height if Z
                // was ticked and the vertex's own if not.
                shownZ = grip->getZParent();
                aggiornaElemento(owner);
                continue;
            }
            QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(e);
            if (!item)
                continue;
            // setPos takes the parent's coordinates, hence the conversion. Each item is set to the
            // point and not shifted by it: with X and Y both ticked several items end on the same
            // position, with one ticked they line up on that axis.
            item->setPos(nelGenitore(item->parentItem(), target(item->scenePos())));
            if (useZ)
                e->setQuotaELemento(z);
            shownZ = e->quotaElemento();
            e->updateHandles();
            e->updateLabels();
            e->update3D();
        }
        undoStack->endMacro();
        aggiornaModello3D();
    } else {
        // With nothing selected only the origin moves. The leg is measured from the previous point
        // before that point is replaced by the old origin, so the polar fields describe the way
        // from the earlier point to the new one.
        const QPointF old = s->origPoint();
        s->setOrigPoint(typed);
        const QPointF leg = typed - s->previousPoint();
        ui->angolo->setText(FormatAngle()->formatReal(CoordinateDigitate::direzione(leg)));
        ui->lunghezza->setText(FormatLunghezza()->formatReal(std::hypot(leg.x(), leg.y())));
        s->setPreviousPoint(old);
        s->setCurrentZeta(z);
    }
    // The fields are written again in the standard format; setText does not count as typing, so no
    // preview follows.
    ui->xassolute->setText(c->formatReal(shown.x()));
    ui->yassolute->setText(c->formatReal(shown.y()));
    ui->zassolute->setText(c->formatReal(shownZ));
    // What changed repaints itself in the plan; the 3D view draws a frame.
    usaRenderOneFrame();
}

void MainWindow::on_pushButtonRelative_clicked()
{
    Scene* s = m_scene;
    if (!s)
        return;
    ModificaNumerica running(gPOG.modificaNumerica);
    MyFormatter* c = FormatCoordinate();
    double dx = 0;
    double dy = 0;
    double dz = 0;
    if (!c->lineEditToReal(ui->dx, -kLimite, kLimite, dx) || !c->lineEditToReal(ui->dy, -kLimite, kLimite, dy)
        || !c->lineEditToReal(ui->dz, -kLimite, kLimite, dz))
        return;
    // An unticked axis counts as zero, though its text had to parse like the others.
    if (!ui->checkBox_modificadX->isChecked())
        dx = 0;
    if (!ui->checkBox_modificadY->isChecked())
        dy = 0;
    if (!ui->checkBox_modificadZ->isChecked())
        dz = 0;
    const QPointF offset = CoordinateDigitate::spostamentoScena(dx, dy);
    const QPointF old = s->origPoint();
    // The offset starts from the origin marker when there is one, otherwise from the scene's
    // origin point.
    const QPointF end = (mpuntoOrigine ? mpuntoOrigine->scenePos() : old) + offset;
    QList<CTipiElementi*> list = s->listSelectedItem(false, true);

    if (modoDisegno) {
        s->setOrigPoint(end);
        const QPointF leg = end - s->previousPoint();
        // The leg starts at the previous point here, not at the origin as on the other two pages,
        // and z carries the rise dz and not a height.
        trattoDigitato(PaginaCoordinate::Relative, s->previousPoint(), end, std::hypot(leg.x(), leg.y()), dz);
    } else if (!list.isEmpty()) {
        s->setOrigPoint(end);
        undoStack->beginMacro(QObject::tr("Trasla elementi"));
        undoStack->setObjectName(QString());
        pushUndoCommand(new MoveCommand(s, list, nullptr, true));
        // The loop runs over a copy because entries are taken out of list as it goes. Two grips of
        // one element are therefore both reached, even after the first has removed their owner.
        const QList<CTipiElementi*> all = list;
        for (CTipiElementi* e : all) {
            if (auto* grip = dynamic_cast<RectHandle*>(e)) {
                CTipiElementi* owner = elementoDellaManiglia(e);
                if (!owner)
                    continue;
                // The height is read before the grip moves, because moving it updates the element.
                // The rise is then added to the value from before: 270 with a dz of 30 becomes
                // 300.
                const double height = grip->getZParent();
                spostaManiglia(grip, owner, grip->scenePos() + offset);
                grip->setZParent(height + dz);
                aggiornaElemento(owner);
                // Already moved, so grip and owner leave the list; otherwise the translation below
                // would shift them by the offset again.
                list.removeAll(e);
                list.removeAll(owner);
            } else if (auto* point = dynamic_cast<MyPuntoGraphicItem*>(e)) {
                // A point gets only its height here. It stays in the list, and the translation
                // after the loop moves it in the plan.
                point->setQuotaELemento(point->quotaElemento() + dz);
            }
        }
        if (!list.isEmpty())
            traslaSelezioneCm(list, offset.x(), offset.y());
        undoStack->endMacro();
    } else {
        // The origin moves by the offset once, from where it was.
        const QPointF moved = old + offset;
        s->setOrigPoint(moved);
        const QPointF leg = moved - s->previousPoint();
        ui->angolo->setText(FormatAngle()->formatReal(CoordinateDigitate::direzione(leg)));
        ui->lunghezza->setText(FormatLunghezza()->formatReal(std::hypot(leg.x(), leg.y())));
        s->setPreviousPoint(old);
        s->setCurrentZeta(s->currentZeta() + dz);
    }
    // Back to zero, so that confirming again without typing does not repeat the move.
    for (QLineEdit* field : {ui->dx, ui->dy, ui->dz})
        field->setText(c->formatReal(0));
    // What changed repaints itself in the plan; the 3D view draws a frame.
    usaRenderOneFrame();
}

void MainWindow::on_pushButtonPolari_clicked()
{
    Scene* s = m_scene;
    if (!s)
        return;
    ModificaNumerica running(gPOG.modificaNumerica);
    double angle = 0;
    double length = 0;
    if (!FormatAngle()->lineEditToReal(ui->angolo, -kLimite, kLimite, angle)
        || !FormatCoordinate()->lineEditToReal(ui->lunghezza, -kLimite, kLimite, length))
        return;
    QList<CTipiElementi*> list = s->listSelectedItem(false, true);
    QPointF start = s->origPoint();
    // Exactly two entries can be a grip and the element it belongs to, in either order; each is
    // tried as the grip, with 1 - i as the other.
    if (list.size() == 2) {
        // A grip with its own element: the leg starts where the grip's
        // edit starts.
        for (int i = 0; i < 2; ++i) {
            auto* grip = dynamic_cast<RectHandle*>(list.at(i));
            if (grip && grip->parentItem() && dynamic_cast<CTipiElementi*>(grip->parentItem()) == list.at(1 - i))
                start = grip->pstart;
        }
    }
    const QPointF end = CoordinateDigitate::polare(start, length, angle);
    s->setOrigPoint(end);

    if (modoDisegno) {
        // The page has no height field, so 0 is passed and trattoDigitato mostly falls back on the
        // current height or the default's.
        trattoDigitato(PaginaCoordinate::Polari, start, end, length, 0);
    } else {
        if (!list.isEmpty()) {
            undoStack->beginMacro(QObject::tr("Trasla elementi"));
            undoStack->setObjectName(QString());
            pushUndoCommand(new MoveCommand(s, list, nullptr, true));
            // Counts the selected grips of each element. A lone grip is carried to the end point
            // itself, while two or more of one element would collapse onto it, so those stay in
            // the list and are shifted by the leg.
            QHash<CTipiElementi*, int> gripsOf;
            for (CTipiElementi* e : qAsConst(list)) {
                if (auto* grip = dynamic_cast<RectHandle*>(e))
                    if (auto* owner = dynamic_cast<CTipiElementi*>(grip->parentItem()))
                        ++gripsOf[owner];
            }
            const QList<CTipiElementi*> all = list;
            for (CTipiElementi* e : all) {
                auto* grip = dynamic_cast<RectHandle*>(e);
                auto* owner = grip ? dynamic_cast<CTipiElementi*>(grip->parentItem()) : nullptr;
                if (!owner || gripsOf.value(owner) != 1)
                    continue;
                spostaManiglia(grip, owner, end);
                list.removeAll(e);
                // The owner goes out with its grip: when both are selected only the grip's corner
                // is edited, and the element is not moved as a whole.
                list.removeAll(owner);
                aggiornaElemento(owner);
            }
            // What is left moves by the leg, from its start to its end. If the grips were all
            // there was, nothing remains to translate.
            if (!list.isEmpty())
                traslaSelezioneCm(list, end.x() - start.x(), end.y() - start.y());
            undoStack->endMacro();
            ui->angolo->setText(FormatAngle()->formatReal(angle));
            ui->lunghezza->setText(FormatCoordinate()->formatReal(length));
        }
        // Done with or without a selection: the start of this leg becomes the previous point, and
        // the origin is already at its end.
        s->setPreviousPoint(start);
    }
    // What changed repaints itself in the plan; the 3D view draws a frame.
    usaRenderOneFrame();
}

// --- the drawing table ---

void MainWindow::trattoDigitato(PaginaCoordinate page, QPointF start, QPointF end, qreal length, qreal z)
{
    // Makes one element, or one more point of it, from a typed leg, according to the tool in use.
    // The caller has already moved the origin to end. The meaning of z depends on the page: a
    // height, a rise, or an unused 0. Without a current floor nothing is drawn.
    Scene* s = m_scene;
    CTipoLucRec* floor = currentLayer();
    if (!floor)
        return;
    const bool absolute = page == PaginaCoordinate::Assolute;
    const bool relative = page == PaginaCoordinate::Relative;
    const bool polar = page == PaginaCoordinate::Polari;
    // The height the page gives the new element: the typed z, or the
    // current height raised by dz.
    const qreal height = absolute ? z : relative ? s->currentZeta() + z : 0;
    // The arc counts its angles counter-clockwise on screen, as the page
    // does: the typed angle of the polar page, or the leg's direction from
    // the previous point, kept as minus its angle in the scene.
    const qreal su = CoordinateDigitate::direzione(end - (polar ? start : s->previousPoint()));
    // Any direction but 0 is kept as a negative angle off the polar page: 90 becomes -270, while 0
    // stays 0, as it would otherwise turn into -360.
    const qreal angoloArco = polar || su == 0 ? su : su - 360;
    switch (s->sceneMode) {
    case kDrawLine:
    case kSetClickMouseSeg_1:
    case kSetClickMouseSeg_2: {
        auto* seg = new CTipoSegRec(defaultSegment(), floor);
        seg->setMyDocument(this);
        prossimoZ(s, seg);
        // The position comes first, because the line's end is converted by it: the segment starts
        // at its own (0, 0), placed on start.
        seg->setPosNoSignal(floor->mapFromScene(start));
        seg->setLine(QLineF(QPointF(0, 0), seg->mapFromScene(end)));
        // The absolute page slopes the segment from the current height to the typed one. The
        // relative page raises both ends: at a current height of 100, a dz of 50 gives 150 and
        // 150. The polar page sets only the first end.
        seg->setQuotaSegP1(relative ? height : s->currentZeta());
        if (!polar)
            seg->setQuotaSegP2(height);
        seg->addLabels();
        seg->addHandles();
        seg->setSelectableMovable();
        pushUndoCommand(new AddCommand(seg, s, floor, true));
        // The relative page takes its next start from the previous point, so that must be this end
        // for the segments to join. The polar page starts from the origin, which is already there.
        s->setPreviousPoint(polar ? start : end);
        break;
    }
    case kDrawWall:
    case kSetClickMouseMur_1:
    case kSetClickMouseMur_2: {
        // height is 0 on the polar page, so the wall stands at the current height instead. Both
        // its ends get the same level.
        const qreal level = polar ? s->currentZeta() : height;
        auto* wall = new CTipoMurRec(defaultWall(), floor);
        wall->setMyDocument(this);
        prossimoZ(s, wall);
        wall->m_agganciaAsse[0] = wall->m_agganciaAsse[1] = false;
        wall->setPosNoSignal(floor->mapFromScene(start));
        wall->setAxe(QPointF(0, 0), wall->mapFromScene(end));
        // The outline is built from the axis, so it has to follow setAxe. inserisciMuro later
        // reads that outline to bring the axis onto the centre line.
        wall->updateSelectionPolygon(polar ? short(1) : short(tipoTracciamentoMuro()));
        wall->setQuotaP(level, level);
        wall->setSelectableMovable();
        if (CTipoMurRec* def = defaultWall())
            wall->setIndexFill(def->indexFill(), def->tipoFill());
        wall->setIfMuroAlto();
        // Added once: its add command hands it to the 3D view.
        inserisciMuro(this, s, wall);
        s->setPreviousPoint(absolute ? start : end);
        Documento::riempiPannello(this, kMuroPanel);
        break;
    }
    case kDrawDimension:
        // A dimension takes typed points from the absolute page only, and then shares the
        // polygon's steps.
        if (!absolute)
            break;
        [[fallthrough]];
    case kDrawPolygon:
        s->setCurrentZeta(height);
        // The first confirmation opens the outline and adds end to it straight away; the following
        // ones find the outline open and only add a point. polyFirstPoint is handed no point, so
        // the absolute page first sets the scene's current position to start.
        if (!s->getPolyToDraw()) {
            if (absolute)
                s->setCurrentPos(start);
            s->polyFirstPoint(floor);
        }
        s->polyAddPoint(end, Qt::NoModifier);
        break;
    case kSetClickMouseCircle_1:
        // In this mode only the relative page draws; from there on it is the same as the plain
        // circle tool.
        if (!relative)
            break;
        [[fallthrough]];
    case kDrawCircle: {
        CTipoEllisseRec* circle = nuovoCerchio(this, floor, start);
        prossimoZ(s, circle);
        const QPointF c = circle->mapFromScene(start);
        const QPointF e = circle->mapFromScene(end);
        // Start and end are opposite corners of the curve's box. An end 200 across and 100 down
        // gives radii of 100 and 50 and a centre at (100, 50); normalized() keeps the box valid
        // when the end lies left of or above the start.
        if (relative && s->tipoCurve() == kcurverettangolo) {
            circle->setRadius(std::fabs(e.x() - c.x()) / 2);
            circle->setRadius2(std::fabs(e.y() - c.y()) / 2);
            circle->setRect(QRectF(c, e).normalized());
            circle->setCenter((c + e) / 2);
        } else if (relative && s->tipoCurve() == kcurvecentrorettangolo) {
            // Here the start is the centre and the end a corner: the same 200 and 100 are now the
            // radii themselves, and the box is 400 by 200 around the start.
            const qreal rx = std::fabs(e.x() - c.x());
            const qreal ry = std::fabs(e.y() - c.y());
            circle->setRadius(rx);
            circle->setRadius2(ry);
            circle->setRect(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry));
        } else {
            // The polar page gives the radius as typed. The relative page measures it along the
            // leg, and the absolute one from the previous point to the typed one.
            const qreal r = absolute ? QLineF(s->previousPoint(), end).length()
                            : polar  ? length
                                     : QLineF(start, end).length();
            circle->setRadius(r);
            circle->setRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        }
        circle->setQuotaELemento(polar ? 0 : height);
        circle->aggiornaPos();
        circle->addHandles();
        circle->addLabels();
        circle->setSelectableMovable();
        pushUndoCommand(new AddCommand(circle, s, floor, true));
        Documento::riempiPannello(this, kCerchioPanel);
        if (m_view)
            m_view->ensureVisible(circle, 50, 50);
        break;
    }
    case kDrawRect: {
        // Through its record, as the tool copies the default rectangle.
        auto* r = new CTipoRetRec(defaultRect(), floor);
        r->setMyDocument(this);
        // The copy may bring the default's transform and position. With both cleared the
        // rectangle's coordinates are the floor's, and the corners below are converted on that
        // footing.
        r->setTransform(QTransform());
        r->setPosNoSignal(QPointF());
        const QPointF a = r->mapFromScene(start);
        const QPointF b = r->mapFromScene(end);
        const qreal w = std::fabs(b.x() - a.x());
        const qreal h = std::fabs(b.y() - a.y());
        // By the diagonal, a and b are opposite corners: (0, 0) and (200, 100) give a centre of
        // (100, 50) and a size of 200 by 100. Otherwise a is the centre and b a corner, so the
        // size doubles to 400 by 200.
        const QPointF centre = s->tipoRettangolo() == kRettangoloDiagonale ? (a + b) / 2 : a;
        const QSizeF size = s->tipoRettangolo() == kRettangoloDiagonale ? QSizeF(w, h) : QSizeF(2 * w, 2 * h);
        r->setOrigine(centre);
        r->setRect(QRectF(centre - QPointF(size.width() / 2, size.height() / 2), size));
        prossimoZ(s, r);
        if (relative)
            r->setQuotaELemento(height);
        r->aggiornaPos();
        r->addHandles();
        r->addLabels();
        r->setSelectableMovable();
        pushUndoCommand(new AddCommand(r, s, floor, true));
        if (m_view)
            m_view->ensureVisible(r, 50, 50);
        Documento::riempiPannello(this, kRettangoloPanel);
        break;
    }
    case kDrawArc: {
        // Centred at the start, with no sweep yet: the next point ends it.
        CTipoArcoRec* def = defaultArcPat();
        auto* arc = new CTipoArcoRec(floor, nullptr);
        arc->setMyDocument(this);
        arc->setPos(floor->mapFromScene(start));
        arc->setOpacity(def->opacity());
        arc->setPen(def->pen());
        arc->setTipoArco(s->tipoArco());
        arc->setCenter(QPointF(0, 0));
        arc->setRadius(absolute ? QLineF(s->previousPoint(), end).length()
                       : polar  ? length
                                : QLineF(start, end).length());
        // With no current fill the arc gets index 0 and the undefined type, not a fill left over
        // from elsewhere.
        if (myfillAttuale)
            arc->setIndexFill(m_fillAttualeIndex, myfillAttuale->tipo());
        else
            arc->setIndexFill(0, undefined);
        arc->setColoreArea(coloreAttualeAree);
        // Both angles are the same, so the arc is empty until the next point. Its centre and
        // radius are settled here and are not touched by the second confirmation.
        arc->setAngoloIniziale(angoloArco);
        arc->setAngoloFinale(angoloArco);
        arc->setQuotaELemento(height);
        arc->setIsTracing(true);
        arc->rebuildPath();
        arc->addLabels();
        prossimoZ(s, arc);
        // The arc is added, with its undo step, at the first point already; the second one
        // completes the same arc and pushes no command.
        pushUndoCommand(new AddCommand(arc, s, floor, true));
        // The scene keeps the unfinished arc between the two confirmations, and the change of mode
        // sends the next one to kDrawArc2.
        s->setArcPathToDraw(arc);
        s->previousMode = kDrawArc;
        s->sceneMode = kDrawArc2;
        break;
    }
    case kDrawArc2: {
        CTipoArcoRec* arc = s->getArcPathToDraw();
        if (!arc)
            break;
        // The sweep is brought to a positive one. An arc begun at -270 and ended at -315 gives
        // -45, hence 315, and its final angle becomes 45; ended at 0 it sweeps 270.
        qreal sweep = angoloArco - arc->angoloIniziale();
        if (sweep < 0)
            sweep += 360;
        arc->setAngoloFinale(arc->angoloIniziale() + sweep);
        arc->rebuildPath();
        arc->addHandles();
        arc->addLabels();
        arc->setSelectableMovable();
        arc->setIsTracing(false);
        // Releasing the arc and going back to kDrawArc makes the next typed point the start of a
        // new one.
        s->setArcPathToDraw(nullptr);
        s->sceneMode = kDrawArc;
        Documento::riempiPannello(this, kArcoPanel);
        break;
    }
    case kDrawLight: {
        auto* light = new CTipoLuceRec(defaultLight(), nullptr);
        light->setRotation(light->angoloOrizzontale());
        // Off while the light gets its parent, position and height, so that it does not react to
        // each of these steps; on again once all are in place.
        light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, false);
        // A directional light hangs from the overlay and not from the floor. If there is no
        // overlay the light has no parent, and must be put in the scene by hand.
        QGraphicsItem* parent = light->lightType() == kDirectionLight ? overlayLayer : floor;
        light->setParentItem(parent);
        if (!parent)
            s->addItem(light);
        light->setPos(nelGenitore(parent, absolute ? end : start));
        light->setMyDocument(this);
        // An absolute z is the height itself, a relative one a rise over the default light's: 250
        // with a dz of 50 gives 300. The polar page keeps the height of the copy.
        if (absolute)
            light->setZ(z);
        else if (relative)
            light->setZ(defaultLight()->z() + z);
        light->setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
        pushUndoCommand(new AddCommand(light, s, parent, true));
        // Only a light that has no 3D counterpart yet is handed to the view, so it is not created
        // there twice.
        if (!light->getLightOgre3d())
            vista3D()->addLight(light);
        Documento::riempiPannello(this, kLucePanel);
        break;
    }
    case kDrawPunto: {
        MyPuntoGraphicItem* point = nullptr;
        if (defaultPunto()->markerType() == attacco) {
            point = s->markerAdd(overlayLayer);
            // Without an overlay the marker may not have reached the scene; one that is already
            // there must not be added again.
            if (point && point->scene() != s)
                s->addItem(point);
        } else {
            point = s->markerAdd(floor);
        }
        // markerAdd may return nothing. On the relative page the rise is added to the height the
        // marker already has, and on the polar page that height stays as it is.
        if (point) {
            if (absolute)
                point->setQuotaELemento(height);
            else if (relative)
                point->setQuotaELemento(point->quotaElemento() + z);
        }
        Documento::riempiPannello(this, kMarkerPanel);
        break;
    }
    default:
        // The other tools take no typed point.
        break;
    }
}
