/*
 * Edits the placement and opacity of one graphics item and shows each accepted value on it at
 * once. InitDialog has to run first: it reads the item's state, fills the fields and sets mitem,
 * without which the slots do nothing. Accepted entries go through applica to setTransform, which
 * treats a CTipoObjRec through its own methods and gives any other item a plain matrix. OK applies
 * the transform once more with compose on, and Cancel takes a CTipoObjRec back to the state noted
 * at the start.
 */
#include "Dialog/dialogparametritrasformazione.h"

#include <algorithm>
#include <cmath>

#include <QGraphicsScene>
#include <QSignalBlocker>

#include "core/myformatter.h"
#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipoobjrec.h"
#include "ui_dialogparametritrasformazione.h"

namespace {

constexpr double kGradiPerRadiante = 57.29577951308232;
constexpr double kOpacitaMinima = 0.1;

// The type is checked before the static cast. A null item or one of another type gives null, which
// the callers use to choose between the two ways of placing an item.
CTipoObjRec* oggetto(QGraphicsItem* item)
{
    return item && item->type() == CTipoObjRec::Type ? static_cast<CTipoObjRec*>(item) : nullptr;
}

// The initial frame of an object lies in its parent's coordinates.
QPolygonF cornicePrimaInScena(CTipoObjRec* object)
{
    const QPolygonF frame(object->boundinginit());
    QGraphicsItem* parent = object->parentItem();
    // Without a parent, the parent's coordinates are the scene's, so the frame needs no mapping.
    return parent ? parent->mapToScene(frame) : frame;
}

} // namespace

DialogParametriTrasformazione::DialogParametriTrasformazione(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogParametriTrasformazione)
{
    ui->setupUi(this);
}

DialogParametriTrasformazione::~DialogParametriTrasformazione()
{
    delete ui;
}

void DialogParametriTrasformazione::InitDialog(QGraphicsItem* item)
{
    win = Documento::di(parentWidget());
    if (!item || !win)
        return;
    if (CTipoObjRec* object = oggetto(item)) {
        scalax = object->scaleX();
        scalay = object->scaleY();
        rotazioneattuale = object->rotationAngle();
        // These initial values are what setTransform measures from and what Cancel returns to, so
        // they are renewed before any edit.
        object->updateTransfromInit();
        object->updateBoundingInit();
        object->updatePosInit();
    } else {
        const QTransform t = item->transform();
        // The inverse of the matrix setTransform builds, which scales first and then turns. Scales
        // 2 and 3 with a turn of 90 give m11 = 0, m12 = 2, m21 = -3 and m22 = 0, read back as 90,
        // 2 and 3.
        rotazioneattuale = std::atan2(t.m12(), t.m11()) * kGradiPerRadiante;
        scalax = std::sqrt(t.m11() * t.m11() + t.m12() * t.m12());
        scalay = std::sqrt(t.m21() * t.m21() + t.m22() * t.m22());
    }
    scalaxIniziale = scalax;
    scalayIniziale = scalay;
    ui->rotazione->setText(win->FormatAngle()->formatReal(rotazioneattuale));
    ui->scalaX->setText(win->FormatCoefficienti()->formatReal(scalax));
    ui->scalaY->setText(win->FormatCoefficienti()->formatReal(scalay));
    opacita = item->opacity();
    {
        // Unblocked, the slot would replace the exact opacity with the rounded one, never below
        // the minimum, and on a second call would set it on the item still held from the first.
        const QSignalBlocker quiet(ui->trasparenza);
        ui->trasparenza->setValue(int(std::lround(std::min(opacita * 100, 100.0))));
    }
    rotazione = rotazioneattuale;
    // Set only after win has been checked, so the slots test mitem alone before using the
    // formatters.
    mitem = item;
    const QPolygonF frame = item->mapToScene(item->boundingRect());
    // The sides are measured along the mapped corners, not on an upright box, so a turn does not
    // enlarge them: 30 by 40 turned by 45 degrees still reads 30 and 40.
    mostraDimensioni(QLineF(frame.value(0), frame.value(1)).length(), QLineF(frame.value(1), frame.value(2)).length());
}

void DialogParametriTrasformazione::mostraDimensioni(double width, double height)
{
    ui->dimensionex->setText(win->FormatCoordinate()->formatReal(width));
    ui->dimensioney->setText(win->FormatCoordinate()->formatReal(height));
}

// A refused entry changes nothing: the last accepted value stays.
void DialogParametriTrasformazione::on_rotazione_editingFinished()
{
    double value = 0;
    if (!mitem || !win->FormatAngle()->lineEditToReal(ui->rotazione, -360, 360, value))
        return;
    rotazione = value;
    applica();
}

void DialogParametriTrasformazione::on_scalaX_editingFinished()
{
    double value = 0;
    if (!mitem || !win->FormatCoefficienti()->lineEditToReal(ui->scalaX, -100, 100, value))
        return;
    scalax = value;
    applica();
}

void DialogParametriTrasformazione::on_scalaY_editingFinished()
{
    double value = 0;
    if (!mitem || !win->FormatCoefficienti()->lineEditToReal(ui->scalaY, -100, 100, value))
        return;
    scalay = value;
    applica();
}

void DialogParametriTrasformazione::on_trasparenza_valueChanged(int value)
{
    // Never quite invisible: an item that cannot be seen cannot be found.
    opacita = std::max(kOpacitaMinima, value / 100.0);
    if (mitem)
        mitem->setOpacity(opacita);
}

void DialogParametriTrasformazione::on_comboBox_Center_currentIndexChanged(int)
{
    if (mitem)
        setTransform(false);
}

void DialogParametriTrasformazione::applica()
{
    setTransform(false);
    // Taken from the control again, with the same floor as in its slot: 5 gives 0.1 and not 0.05.
    opacita = std::max(kOpacitaMinima, ui->trasparenza->value() / 100.0);
    mitem->setOpacity(opacita);
    const QRectF box = mitem->boundingRect();
    mostraDimensioni(box.width() * scalax, box.height() * scalay);
}

void DialogParametriTrasformazione::setTransform(bool compose)
{
    if (CTipoObjRec* object = oggetto(mitem)) {
        // The centre is picked on the initial frame and not on the current one, so repeated edits
        // do not shift it.
        const QRectF frame = object->boundinginit();
        QPointF centre;
        switch (ui->comboBox_Center->currentIndex()) {
        case 1: centre = frame.topLeft(); break;
        case 2: centre = frame.topRight(); break;
        case 3: centre = frame.bottomRight(); break;
        case 4: centre = frame.bottomLeft(); break;
        case 5: centre = QPointF(0, 0); break;
        default: centre = frame.center(); break;
        }
        object->setPosa(rotazione, scalax, scalay);
        object->reverseTrasform(compose, centre, centre, rotazione, scalax, scalay, true);
        return;
    }
    mitem->setTransform(QTransform());
    // In Qt the left factor acts first: the item is scaled along its own axes and then turned. The
    // other order would skew it when the two scales differ.
    mitem->setTransform(QTransform::fromScale(scalax, scalay) * QTransform().rotate(rotazione));
}

void DialogParametriTrasformazione::on_buttonBox_accepted()
{
    if (!mitem)
        return;
    // The same values as the last edit, this time with compose on. The polygon added below is the
    // frame the object had at the start.
    setTransform(true);
    if (CTipoObjRec* object = oggetto(mitem)) {
        if (QGraphicsScene* scene = object->scene())
            utility::addPolygonAtScene(scene, cornicePrimaInScena(object));
    }
}

void DialogParametriTrasformazione::on_buttonBox_rejected()
{
    CTipoObjRec* object = oggetto(mitem);
    if (!object)
        return;
    object->setTransform(object->initTrans());
    object->setPos(object->boundinginit().center());
    // The turn and scales it keeps go back too, or the next edit would
    // start from the cancelled ones.
    object->setPosa(rotazioneattuale, scalaxIniziale, scalayIniziale);
    object->updateLabels();
}
