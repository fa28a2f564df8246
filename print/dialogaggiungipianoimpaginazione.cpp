#include "print/dialogaggiungipianoimpaginazione.h"

#include <QPicture>

#include "document/documento.h"
#include "elements/ctipolucrec.h"
#include "print/picturegraphicsitem.h"
#include "print/printlayoutwindow.h"
#include "print/righepiani.h"
#include "print/sceneprintpreview.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "ui_dialogaggiungipianoimpaginazione.h"

DialogAggiungiPianoImpaginazione::DialogAggiungiPianoImpaginazione(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogAggiungiPianoImpaginazione)
    , m_finestra(qobject_cast<PrintLayoutWindow*>(parent))
{
    ui->setupUi(this);
    const QSignalBlocker block(ui->comboBoxPiani);
    riempiRighePiani(ui->comboBoxPiani, m_finestra ? m_finestra->documento() : nullptr);
    ui->comboBoxPiani->setCurrentIndex(ui->comboBoxPiani->count() ? 0 : -1);
}

DialogAggiungiPianoImpaginazione::~DialogAggiungiPianoImpaginazione()
{
    delete ui;
}

QPointF DialogAggiungiPianoImpaginazione::posizione(const QRectF& bounds, double k)
{
    return QPointF(-k * bounds.left(), -k * bounds.bottom());
}

void DialogAggiungiPianoImpaginazione::on_comboBoxPiani_currentIndexChanged(int index)
{
    pianoSelezionato = index;
}

void DialogAggiungiPianoImpaginazione::on_buttonBox_accepted()
{
    Documento* documento = m_finestra ? m_finestra->documento() : nullptr;
    if (!documento)
        return;
    CTipoLucRec* floor = documento->mainHdl.value(pianoSelezionato, nullptr);
    TipoLayout* sheet = documento->layoutList.value(documento->layoutCorrente, nullptr);
    if (!floor || !sheet)
        return;
    const double natural = documento->gPOF.scalaNaturale > 0 ? documento->gPOF.scalaNaturale : 100;
    const double k = m_finestra->getPixelCm() / natural;

    auto* item = new PictureGraphicsItem();
    item->setPicture(m_finestra->registraPiano(floor, natural));
    item->setPos(posizione(item->boundingRect(), k));
    item->setMyDocument(documento);
    item->setScale(k);
    item->setScalaRiferimento(natural);
    m_finestra->getScene()->addItem(item);

    auto* entry = new TipoLayoutPiano(documento->oggetto());
    entry->piano = floor;
    entry->indexPiano = pianoSelezionato;
    entry->mypicture = item;
    item->tipoLayoutPiano = entry;
    item->setIndexPiano(pianoSelezionato);
    sheet->layoutPiano.append(entry);
    item->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    m_finestra->segnaModificato();
}
