#include "Dialog/dialogselezioneparametrica.h"

#include <QColorDialog>
#include <QGraphicsItem>
#include <QPixmap>
#include <QSignalBlocker>

#include "Dialog/dialogtabellariempimenti.h"
#include "core/globaliunit.h"
#include "document/bloccoselezione.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipielementi.h"
#include "elements/ctipolucrec.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "styles/combospessoredelegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipotexture.h"
#include "ui_dialogselezioneparametrica.h"

namespace {

QBrush campioneMateriale(const CTipoMateriale* material, const QSize& size)
{
    const CtipoTexture* texture = material->textureDiffuse;
    if (texture && material->textureAttiva && texture->hBitDiffuse && !texture->hBitDiffuse->isNull())
        return QBrush(QPixmap::fromImage(texture->hBitDiffuse->scaled(size, Qt::KeepAspectRatio)));
    return QBrush(material->coloreMatRGB);
}

} // namespace

DialogSelezioneParametrica::DialogSelezioneParametrica(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSelezioneParametrica)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    riempiListe();
    ui->comboBox_categoria->setEnabled(false);
    ui->comboBox_insieme->setEnabled(false);
    ui->comboBox_spessori->setEnabled(false);
    ui->pushButton_colore->setEnabled(false);
    ui->comboBox_tipolinea->setEnabled(false);
    ui->pushButton->setEnabled(false);
    ui->comboBox_meteriale->setEnabled(false);
    // The picker runs once per click, from the click below: the button's
    // own press would open it a second time.
    ui->pushButton->setApreSelettore(false);
    if (win) {
        ui->pushButton->mfill = win->myfillAttuale;
        m_colore = win->coloreAttuale;
    }
    precaricaDallaSelezione();
    ui->pushButton_colore->setColor(m_colore);
}

DialogSelezioneParametrica::~DialogSelezioneParametrica()
{
    delete ui;
}

void DialogSelezioneParametrica::riempiListe()
{
    if (!win)
        return;
    {
        QComboBox* box = ui->comboBox_meteriale;
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItem(tr("Nessuno"));
        const QSize size = box->size();
        for (int i = 1; i < win->materiale.size(); ++i) {
            const CTipoMateriale* material = win->materiale.at(i);
            box->addItem(material ? material->nomeMateriale : QString());
            if (material)
                box->setItemData(i, campioneMateriale(material, size), Qt::DecorationRole);
        }
    }
    {
        const QSignalBlocker blocker(ui->comboBox_tipolinea);
        ui->comboBox_tipolinea->clear();
        for (CTipoLinea* type : qAsConst(win->m_listTipoLinea))
            ui->comboBox_tipolinea->addItem(type ? type->nome() : QString(),
                                            QVariant::fromValue(static_cast<void*>(type)));
        ui->comboBox_tipolinea->setItemDelegate(new comboTipoLineaDelegate(ui->comboBox_tipolinea));
    }
    {
        const QSignalBlocker blocker(ui->comboBox_spessori);
        ui->comboBox_spessori->clear();
        for (CSpessoreLinee* thickness : qAsConst(win->m_listSpessorePenne))
            ui->comboBox_spessori->addItem(thickness ? thickness->nome() : QString(),
                                           QVariant::fromValue(thickness));
        ui->comboBox_spessori->setItemDelegate(new comboSpessoreDelegate(ui->comboBox_spessori));
    }
    for (const QString& name : qAsConst(win->listaCategorie))
        ui->comboBox_categoria->addItem(name);
    for (const QString& name : qAsConst(win->listaInsieme))
        ui->comboBox_insieme->addItem(name);
}

void DialogSelezioneParametrica::precaricaDallaSelezione()
{
    if (!win || !win->scene())
        return;
    // The preload looks at three elements of the kinds it counts at most.
    int considered = 0;
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected) {
        if (considered >= 3)
            break;
        const Tipo* tipo = tipi().riga(item->type() - QGraphicsItem::UserType);
        if (!tipo || !tipo->precaricato)
            continue;
        ++considered;
        if (tipo->precarica)
            tipo->precarica(*ui, item);
    }
}

QList<QToolButton*> DialogSelezioneParametrica::pulsantiTipo() const
{
    return {ui->toolButton_linea,  ui->toolButton_poligono, ui->toolButton_cerchio,  ui->toolButton_arco,
            ui->toolButton_rettangolo, ui->toolButton_punto, ui->toolButton_quote,   ui->toolButton_muro,
            ui->toolButton_scala,  ui->toolButton_apertura, ui->toolButton_mesh,     ui->toolButton_oggetto,
            ui->toolButton_immagine, ui->toolButton_testi};
}

void DialogSelezioneParametrica::creaListaSelezione()
{
    m_lista.clear();
    if (!win || !win->scene())
        return;
    win->scene()->makeItemsControllable(true);
    CTipoLucRec* floor = win->currentLayer();
    if (!floor)
        return;
    createSelectionList(floor->childItems());
}

void DialogSelezioneParametrica::selezionaLista(bool selected, bool ancheFigli)
{
    // Every element takes the selection whatever the palette's kind filter.
    const bool before = win->selezionaTutto;
    win->selezionaTutto = true;
    for (QGraphicsItem* item : qAsConst(m_lista)) {
        item->setSelected(selected);
        if (ancheFigli) {
            const QList<QGraphicsItem*> children = item->childItems();
            for (QGraphicsItem* child : children)
                child->setSelected(selected);
        }
    }
    win->selezionaTutto = before;
}

void DialogSelezioneParametrica::aggiornaAllaFine(BloccoSelezione& blocco)
{
    // One block for the whole search: the window's list of the selection
    // and its kind are set once, at its end.
    blocco.allaFine([this] {
        win->m_list_currentSelection = win->scene()->listSelectedItem(true, false);
        if (win->finestra())
            win->m_statoSelezione = win->finestra()->verificaSelezione(false, false);
    });
}

void DialogSelezioneParametrica::on_pushButton_nuovaselezione_clicked()
{
    if (!win || !win->scene())
        return;
    {
        BloccoSelezione blocco(win);
        aggiornaAllaFine(blocco);
        win->scene()->clearSelection();
        creaListaSelezione();
        selezionaLista(true, false);
    }
    if (win->finestra())
        win->finestra()->usaRenderOneFrame();
    zoomSuSelezione();
}

void DialogSelezioneParametrica::on_pushButton_aggiungi_clicked()
{
    if (!win || !win->scene())
        return;
    {
        BloccoSelezione blocco(win);
        aggiornaAllaFine(blocco);
        creaListaSelezione();
        selezionaLista(true, false);
    }
    zoomSuSelezione();
}

void DialogSelezioneParametrica::on_pushButton_togli_clicked()
{
    if (!win || !win->scene())
        return;
    {
        BloccoSelezione blocco(win);
        aggiornaAllaFine(blocco);
        creaListaSelezione();
        // A wall takes its openings and grips out with it.
        selezionaLista(false, true);
    }
    if (win->finestra())
        win->finestra()->usaRenderOneFrame();
    zoomSuSelezione();
}

void DialogSelezioneParametrica::zoomSuSelezione()
{
    if (!ui->checkBox_zoomselezione->isChecked() || !win || !win->scene())
        return;
    QRectF box;
    const QList<QGraphicsItem*> selected = win->scene()->selectedItems();
    for (QGraphicsItem* item : selected)
        box |= item->sceneBoundingRect();
    auto* view = qobject_cast<GraphicsView*>(win->scene()->views().value(0));
    if (box.isEmpty() || !view)
        return;
    view->fitInView(box, Qt::KeepAspectRatio);
    view->updateScala();
}

void DialogSelezioneParametrica::on_pushButton_tutti_clicked()
{
    for (QToolButton* button : pulsantiTipo())
        button->setChecked(true);
}

void DialogSelezioneParametrica::on_pushButton_nessuno_clicked()
{
    for (QToolButton* button : pulsantiTipo())
        button->setChecked(false);
}

void DialogSelezioneParametrica::on_pushButton_colore_clicked()
{
    const QColor chosen = QColorDialog::getColor(m_colore, this, QString());
    if (!chosen.isValid())
        return;
    m_colore = chosen;
    ui->pushButton_colore->setColor(m_colore);
}

void DialogSelezioneParametrica::on_pushButton_clicked()
{
    if (!win)
        return;
    DialogTabellaRIempimenti picker(parentWidget(), nullptr);
    picker.exec();
    ui->pushButton->mfill = win->myfillAttuale;
    ui->pushButton->update();
}

void DialogSelezioneParametrica::on_pushButton_esci_clicked()
{
    reject();
}

void DialogSelezioneParametrica::on_checkBox_spessori_clicked(bool checked)
{
    ui->comboBox_spessori->setEnabled(checked);
}

void DialogSelezioneParametrica::on_checkBox_tipilinea_clicked(bool checked)
{
    ui->comboBox_tipolinea->setEnabled(checked);
}

void DialogSelezioneParametrica::on_checkBox_materiale_clicked(bool checked)
{
    ui->comboBox_meteriale->setEnabled(checked);
}

void DialogSelezioneParametrica::on_checkBox_riempimento_clicked(bool checked)
{
    ui->pushButton->setEnabled(checked);
}

void DialogSelezioneParametrica::on_checkBox_categoria_clicked(bool checked)
{
    ui->comboBox_categoria->setEnabled(checked);
}

void DialogSelezioneParametrica::on_checkBox_insieme_clicked(bool checked)
{
    ui->comboBox_insieme->setEnabled(checked);
}

void DialogSelezioneParametrica::on_checkBox_colore_clicked(bool checked)
{
    ui->pushButton_colore->setEnabled(checked);
}
