/*
 * Finds the two points lying at given distances from the ends of a base segment and adds them
 * through the undo stack. accept reads the distances, resolves the base and stores its ends in m_a
 * and m_b, which nonPremutoAnnulla needs to solve the triangle. A failure on the way returns
 * before QDialog::accept, with the dialog still open and no point added.
 */
#include "Dialog/dialogintersezionediagonali.h"

#include <QLineEdit>

#include <cmath>

#include "core/myformatter.h"
#include "core/utility.h"
#include "core/xgeometriaunit.h"
#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "elements/mypuntographicitem.h"
#include "scene/addcommand.h"
#include "scene/deletecommand.h"
#include "scene/scene.h"
#include "ui_dialogintersezionediagonali.h"

namespace {
const double kMinimo = 0.001;
const double kMassimo = 1e99;
} // namespace

DialogIntersezioneDiagonali::DialogIntersezioneDiagonali(QWidget* parent, QGraphicsItem* base)
    : QDialog(parent)
    , ui(new Ui::DialogIntersezioneDiagonali)
    , win(Documento::di(parent))
    , m_base(base)
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &DialogIntersezioneDiagonali::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &DialogIntersezioneDiagonali::reject);
}

DialogIntersezioneDiagonali::~DialogIntersezioneDiagonali()
{
    delete ui;
}

bool DialogIntersezioneDiagonali::leggi(QLineEdit* field, double& value)
{
    // Read into a local, so a refused field leaves the last good distance in value.
    double read = 0;
    m_inputOk = win && win->FormatLunghezza()->lineEditToReal(field, kMinimo, kMassimo, read);
    if (m_inputOk)
        value = read;
    return m_inputOk;
}

void DialogIntersezioneDiagonali::on_lineEdit_estremo1_editingFinished()
{
    leggi(ui->lineEdit_estremo1, m_distanza1);
}

void DialogIntersezioneDiagonali::on_lineEdit_estremo2_editingFinished()
{
    leggi(ui->lineEdit_estremo2, m_distanza2);
}

void DialogIntersezioneDiagonali::accept()
{
    // Both fields are read again: one never left, or left refused, keeps the
    // dialog open on it with the formatter's message.
    if (!leggi(ui->lineEdit_estremo1, m_distanza1) || !leggi(ui->lineEdit_estremo2, m_distanza2))
        return;
    Scene* scene = win->scene();
    // value(0) gives null on an empty selection, and the cast below then ends the call.
    if (!m_base && scene)
        m_base = scene->listSelectedItemPrincipali().value(0);
    auto* base = dynamic_cast<CTipoSegRec*>(m_base);
    if (!base)
        return;
    const QLineF line = base->getLineaScene();
    m_a = line.p1();
    m_b = line.p2();
    if (!nonPremutoAnnulla())
        return;
    // Only now that both points exist does the base go.
    if (ui->checkBox->isChecked())
        win->pushUndoCommand(new DeleteCommand(base));
    QDialog::accept();
}

bool DialogIntersezioneDiagonali::nonPremutoAnnulla()
{
    // b is the base, c the side from m_a and d the side from m_b. The test below is written as a
    // negation so that a NaN is refused too.
    const double b = DistanzaPtPtDbl(m_a, m_b);
    const double c = m_distanza1;
    const double d = m_distanza2;
    // Distances that make no triangle with the base meet nowhere, like
    // construction lines that do not cross.
    if (!(b + c > d && c + d > b && b + d > c)) {
        utility::alertMessage(tr("Valori delle diagonali incongruenti"));
        return false;
    }
    // Half-angle formulas for the angles at the two base ends; the test above keeps s - c and s -
    // d positive. With b = 5, c = 3, d = 4, s is 6, alfaA is 2 atan(0.5), about 53.1 degrees, and
    // alfaB is 2 atan(1/3), about 36.9.
    const double s = (b + c + d) * 0.5;
    const double alfaA = 2 * std::atan(std::sqrt((s - c) * (s - b) / s / (s - d)));
    const double alfaB = 2 * std::atan(std::sqrt((s - d) * (s - b) / s / (s - c)));
    const double teta = AngoloRadianti(m_a, m_b);
    // The distances enter only through the angles: the point is where the two directions meet.
    const auto incrocio = [this](double angoloA, double angoloB, QPointF& at) {
        QPointF fineA, fineB;
        PtPolareRadDbl(m_a, 1000, angoloA, fineA);
        PtPolareRadDbl(m_b, 1000, angoloB, fineB);
        QLineF da, db;
        SetSeg2PtDbl(da, m_a, fineA);
        SetSeg2PtDbl(db, m_b, fineB);
        return IntersezioneDbl(da, db, at);
    };
    QPointF primo, secondo;
    // M_PI + teta points from m_b back to m_a, so opposite signs lean both rays to the same side
    // of the base. With teta = 0 and the angles above, the first pair runs at 53.1 and 143.1
    // degrees.
    if (!incrocio(teta + alfaA, M_PI + teta - alfaB, primo)
        || !incrocio(teta - alfaA, M_PI + teta + alfaB, secondo)) {
        utility::alertMessage(tr("Valori delle diagonali incongruenti"));
        return false;
    }
    // Added only after both crossings succeeded, so a failure never leaves a single point behind.
    aggiungiPunto(primo);
    aggiungiPunto(secondo);
    return true;
}

void DialogIntersezioneDiagonali::aggiungiPunto(QPointF at)
{
    CTipoLucRec* sheet = win->overlayLayer;
    // The point was computed in scene coordinates, while a child item is placed in those of its
    // parent.
    auto* point = new MyPuntoGraphicItem(0, attacco, sheet ? sheet->mapFromScene(at) : at, sheet);
    point->setMyDocument(win);
    point->setSelectableMovable();
    win->pushUndoCommand(new AddCommand(point, win->scene(), sheet, true));
}
