#include "Dialog/dialogcontrasto.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QtMath>

#include "core/utility.h"
#include "document/documento.h"
#include "elements/ctipopixmaprec.h"
#include "scene/addcommand.h"
#include "scene/scene.h"
#include "ui_dialogcontrasto.h"

namespace {
// The brightness slider's middle: no change.
constexpr int kLuminositaNeutra = 150;
} // namespace

DialogContrasto::DialogContrasto(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogContrasto)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
}

DialogContrasto::~DialogContrasto()
{
    delete ui;
    delete m_scenaOriginale;
    delete m_scenaModificata;
}

void DialogContrasto::initDialog()
{
    Scene* scene = win ? win->scene() : nullptr;
    const QList<QGraphicsItem*> selected = scene ? scene->selectedItems() : QList<QGraphicsItem*>();
    m_immagine = selected.isEmpty() ? nullptr : qgraphicsitem_cast<CTipoPixmapRec*>(selected.first());
    const QPixmap pixmap = m_immagine ? m_immagine->pixmap() : QPixmap();
    delete m_scenaOriginale;
    delete m_scenaModificata;
    m_scenaOriginale = new QGraphicsScene;
    m_scenaModificata = new QGraphicsScene;
    ui->graphicsView_originale->setScene(m_scenaOriginale);
    ui->graphicsView_modificato->setScene(m_scenaModificata);
    m_originale = m_scenaOriginale->addPixmap(pixmap);
    m_modificato = m_scenaModificata->addPixmap(pixmap);
}

double DialogContrasto::fattoreContrasto(int value)
{
    const double x = value / 100.0;
    return x <= 1 ? x : 1 / (2 - x);
}

QImage DialogContrasto::regola(const QPixmap& source, int contrasto, int luminosita)
{
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    utility::adjustContrast(image, fattoreContrasto(contrasto));
    return utility::changeBrightness(image, luminosita - kLuminositaNeutra);
}

void DialogContrasto::modificaImmagine()
{
    if (!m_originale || !m_modificato)
        return;
    m_modificato->setPixmap(QPixmap::fromImage(
        regola(m_originale->pixmap(), ui->horizontalSlider->value(), ui->horizontalSlider_luminosita->value())));
}

void DialogContrasto::on_horizontalSlider_sliderReleased()
{
    modificaImmagine();
}

void DialogContrasto::on_horizontalSlider_luminosita_sliderReleased()
{
    modificaImmagine();
}

void DialogContrasto::on_pushButton_clicked()
{
    ui->graphicsView_originale->scale(M_SQRT2, M_SQRT2);
    ui->graphicsView_modificato->scale(M_SQRT2, M_SQRT2);
}

void DialogContrasto::on_pushButton_2_clicked()
{
    ui->graphicsView_originale->scale(M_SQRT1_2, M_SQRT1_2);
    ui->graphicsView_modificato->scale(M_SQRT1_2, M_SQRT1_2);
}

void DialogContrasto::on_buttonBox_accepted()
{
    if (!m_immagine || !m_modificato || !win || !win->scene())
        return;
    QGraphicsItem* floor = m_immagine->parentItem();
    auto* copy = new CTipoPixmapRec(m_immagine, floor, win);
    copy->setPixmap(m_modificato->pixmap());
    win->pushUndoCommand(new AddCommand(copy, win->scene(), floor));
    copy->addHandles();
    copy->addLabels();
    win->scene()->clearSelection();
    copy->setBoundingRect(m_immagine->boundingRect());
    copy->setSelectableMovable();
    // The selection filter would refuse a picture outside picture mode.
    win->selezionaTutto = true;
    copy->setSelected(true);
    win->selezionaTutto = false;
    Documento::riempiPannello(win, kImmaginePanel);
    m_nuova = copy;
}
