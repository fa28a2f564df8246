#include "print/dialogcambiapiano.h"

#include <QPicture>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "print/righepiani.h"
#include "print/tipolayoutpiano.h"
#include "ui_dialogcambiapiano.h"

DialogCambiaPiano::DialogCambiaPiano(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogCambiaPiano)
    , m_finestra(qobject_cast<PrintLayoutWindow*>(parent))
{
    ui->setupUi(this);
    riempiRighePiani(ui->comboBoxPiani, m_finestra ? m_finestra->documento() : nullptr);
}

DialogCambiaPiano::~DialogCambiaPiano()
{
    delete ui;
}

void DialogCambiaPiano::initDialog(PictureGraphicsItem* item)
{
    pictItem = item;
    const TipoLayoutPiano* entry = item ? item->tipoLayoutPiano : nullptr;
    CTipoLucRec* floor = entry ? entry->piano : nullptr;
    ui->label_pianoselezionato->setText(floor ? floor->getNomeLuc() : QString());
    // Accepted untouched, the picture keeps its floor.
    Documento* documento = m_finestra ? m_finestra->documento() : nullptr;
    const int index = documento && floor ? documento->mainHdl.indexOf(floor) : -1;
    if (index >= 0) {
        pianoSelezionato = index;
        ui->comboBoxPiani->setCurrentIndex(index);
    }
}

void DialogCambiaPiano::on_comboBoxPiani_activated(int index)
{
    pianoSelezionato = index;
}

void DialogCambiaPiano::on_buttonBox_accepted()
{
    Documento* documento = m_finestra ? m_finestra->documento() : nullptr;
    TipoLayoutPiano* entry = pictItem ? pictItem->tipoLayoutPiano : nullptr;
    CTipoLucRec* floor = documento ? documento->mainHdl.value(pianoSelezionato, nullptr) : nullptr;
    if (!entry || !floor || pictItem->scale() <= 0)
        return;
    // Recorded for the sheet at the picture's own scale.
    QPicture* picture = m_finestra->registraPiano(floor, m_finestra->getPixelCm() / pictItem->scale());
    QPicture* old = pictItem->getPicture();
    pictItem->setPicture(picture);
    // A refresh keeps the picture shown before it; the entry frees that one.
    if (old != entry->myOldPic)
        delete old;
    entry->piano = floor;
    entry->indexPiano = pianoSelezionato;
    entry->path.clear();
    pictItem->setIndexPiano(pianoSelezionato);
    pictItem->update();
    m_finestra->segnaModificato();
}
