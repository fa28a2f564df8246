// The start-up style libraries (favourite colours, materials, pen
// thicknesses, line types, fills, strata, stratigraphies, drafting angles),
// the sun preset and the combo boxes that show them.

#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include "app/mainwindow_p.h"
#include "core/cartelleimpostazioni.h"
#include "core/utility.h"
#include "io/cserialize.h"
#include "platform/installpaths.h"
#include "print/printlayoutwindow.h"
#include "print/tipolayout.h"
#include "print/tipolayoutpiano.h"
#include "styles/combomarkerdelegate.h"
#include "styles/combomaterialedelegate.h"
#include "styles/combospessoredelegate.h"
#include "styles/comboterminatore1delegate.h"
#include "styles/comboterminatore2delegate.h"
#include "styles/combotipolineadelegate.h"
#include "styles/cspessorelinee.h"
#include "styles/ctipofill.h"
#include "styles/ctipolinea.h"
#include "styles/ctipomateriale.h"
#include "styles/ctipostratigrafia.h"
#include "styles/ctipostrato.h"
#include "styles/ctipotexture.h"
#include "core/tracce.h"


namespace {

// Marker kinds of the dimension and terminator boxes, row by row.
const int kMarkerRighe[] = {freccie, frecciepiene, trattino, quadrato, cerchio, croce};

void fillColorBox(QComboBox* box, const QVector<QColor>& colors, const QVector<QString>& names)
{
    const QSignalBlocker block(box);
    box->clear();
    for (int i = 0; i < colors.size(); ++i) {
        box->addItem(names.value(i));
        box->setItemData(i, colors.at(i), Qt::DecorationRole);
    }
}

void paintWithColor(ColorButton* button, const QPalette& palette, const QColor& color)
{
    button->setAutoFillBackground(true);
    button->setPalette(palette);
    button->setColor(color);
    button->update();
}

quint64 g_campioniScalati = 0;

QBrush swatchOf(const CTipoMateriale* material, const QSize& size)
{
    const CtipoTexture* texture = material->textureDiffuse;
    if (texture && material->textureAttiva && texture->hBitDiffuse && !texture->hBitDiffuse->isNull()) {
        ++g_campioniScalati;
        return QBrush(QPixmap::fromImage(
            texture->hBitDiffuse->scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation)));
    }
    return QBrush(material->coloreMatRGB);
}

// The delegates hold no state: a box keeps the one it was given, and the
// refills that run again do not pile up new ones.
template <typename Delegate>
void installaDelegato(QComboBox* owner, const QList<QComboBox*>& boxes)
{
    if (qobject_cast<Delegate*>(owner->itemDelegate()))
        return;
    auto* delegate = new Delegate(owner);
    for (QComboBox* box : boxes)
        box->setItemDelegate(delegate);
}

// The eighteen material lists of the window, which share one delegate.
QList<QComboBox*> comboMateriali(Ui::MainWindow* ui)
{
    return {
        ui->materiali,
        ui->comboBoxMaterialeC,
        ui->comboBoxMaterialeR,
        ui->comboBox_materialepedate,
        ui->comboBox_materialealzate,
        ui->comboBox_materialefianchi,
        ui->comboBox_materialeinferiore,
        ui->comboBox_materialemesh,
        ui->comboBox_materialesolaiosopra,
        ui->comboBox_materialesolaiofianchi,
        ui->comboBox_solaiosotto,
        ui->comboBox_materialeMuroEsterno,
        ui->comboBox_materialeMuroSopra,
        ui->comboBox_materialeMuroInterno,
        ui->comboBox_materialeMuroSotto,
        ui->comboBox_materialeMuroEstremi,
        ui->comboBox_Apertura_mat_esterno,
        ui->comboBox_Apertura_mat_interno,
    };
}

} // namespace

void MainWindow::menuColori()
{
    QPalette palette = this->palette();
    palette.setBrush(QPalette::Window, QBrush(coloreAttuale));
    paintWithColor(ui->sceltaColore, palette, coloreAttuale);
    aggiornaMenuColori();
    if (!coloriPreferiti.isEmpty()) {
        coloreAttuale = coloriPreferiti.first();
        coloreAttualeAree = coloriPreferiti.first();
    }
    aggiornaMenuColoriAree();
    paintWithColor(ui->pushButton_coloretrasparenza, palette, coloreAttuale);
}

void MainWindow::aggiornaMenuColori()
{
    fillColorBox(ui->colori, coloriPreferiti, nomiColoriPreferiti);
}

void MainWindow::aggiornaMenuColoriAree()
{
    fillColorBox(ui->coloriAree, coloriPreferiti, nomiColoriPreferiti);
}

void MainWindow::aggiornaMenuSpessori()
{
    const QSignalBlocker block(ui->spessori);
    ui->spessori->clear();
    for (int i = 0; i < m_listSpessorePenne.size(); ++i) {
        ui->spessori->addItem(m_listSpessorePenne.at(i)->nome());
        ui->spessori->setItemData(i, QVariant::fromValue(m_listSpessorePenne.at(i)), Qt::UserRole);
    }
}

void MainWindow::menuSpessoriLinee()
{
    mSpessoreIndex = 1;
    for (QComboBox* box :
         {static_cast<QComboBox*>(ui->spessori), static_cast<QComboBox*>(ui->comboBox_spessoreMuro)}) {
        const QSignalBlocker block(box);
        // Rows the box does not have stay as they are.
        for (int i = 0; i < m_listSpessorePenne.size() && i < box->count(); ++i) {
            box->setItemData(i, QVariant::fromValue(m_listSpessorePenne.at(i)), Qt::UserRole);
            box->setItemText(i, m_listSpessorePenne.at(i)->nome());
        }
    }
    installaDelegato<comboSpessoreDelegate>(ui->spessori, {ui->spessori, ui->comboBox_spessoreMuro});
    aggiornaMenuMateriali();
    installaDelegato<comboMaterialeDelegate>(ui->materiali, comboMateriali(ui));
}

void MainWindow::aggiornaMenuTipiLinea()
{
    const QSignalBlocker block(ui->tipilinea);
    ui->tipilinea->clear();
    for (int i = 0; i < m_listTipoLinea.size(); ++i) {
        ui->tipilinea->addItem(QIcon(), m_listTipoLinea.at(i)->nome());
        ui->tipilinea->setItemData(i, QVariant::fromValue(static_cast<void*>(m_listTipoLinea.at(i))),
                                   Qt::UserRole);
    }
    installaDelegato<comboTipoLineaDelegate>(ui->tipilinea, {ui->tipilinea});
}

void MainWindow::menuMarker()
{
    const QSignalBlocker block(ui->markercomboBox);
    ui->markercomboBox->clear();
    for (int kind : kMarkerRighe) {
        ui->markercomboBox->addItem(QString());
        ui->markercomboBox->setItemData(ui->markercomboBox->count() - 1, kind, Qt::UserRole);
    }
    installaDelegato<comboMarkerDelegate>(ui->markercomboBox, {ui->markercomboBox});
}

void MainWindow::menuTerminatori()
{
    for (QComboBox* box : {static_cast<QComboBox*>(ui->comboBox_terminatore1),
                           static_cast<QComboBox*>(ui->comboBox_terminatore2)}) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(QObject::tr("Nessuno"));
        for (int i = 0; i < 6; ++i)
            box->addItem(QString());
        // Row r (r >= 1) keeps its kind on row r - 1.
        for (int i = 0; i < 6; ++i)
            box->setItemData(i, kMarkerRighe[i], Qt::UserRole);
    }
    installaDelegato<comboTerminatore1Delegate>(ui->comboBox_terminatore1, {ui->comboBox_terminatore1});
    installaDelegato<comboTerminatore2Delegate>(ui->comboBox_terminatore2, {ui->comboBox_terminatore2});
}

void MainWindow::aggiornaMenuMateriali()
{
    ui->mostraMateriale->setAutoFillBackground(true);
    ui->mostraMateriale->setPalette(palette());
    ui->mostraMateriale->update();

    const QList<QComboBox*> boxes = comboMateriali(ui);
    QVector<bool> wereBlocked;
    for (QComboBox* box : boxes) {
        wereBlocked.append(box->blockSignals(true));
        box->clear();
        box->addItem(tr("Nessuno"));
    }
    const QSize size = ui->materiali->size();
    for (int i = 1; i < materiale.size(); ++i) {
        const CTipoMateriale* material = materiale.at(i);
        const QString name = material ? material->nomeMateriale : QString();
        const QBrush swatch = material ? swatchOf(material, size) : QBrush();
        for (QComboBox* box : boxes) {
            box->addItem(name);
            box->setItemData(i, swatch, Qt::DecorationRole);
        }
    }
    for (int b = 0; b < boxes.size(); ++b)
        boxes.at(b)->blockSignals(wereBlocked.at(b));
}

quint64 MainWindow::campioniScalati()
{
    return g_campioniScalati;
}

void MainWindow::aggiornaMenuPiani()
{
    for (TipoLayout* layout : qAsConst(layoutList)) {
        if (!layout)
            continue;
        QVector<TipoLayoutPiano*>& placed = layout->layoutPiano;
        // An entry whose floor left the list goes, its picture out of the
        // sheet with it; the others follow their floor's index.
        for (int i = 0; i < placed.size();) {
            const int index = placed.at(i) ? mainHdl.indexOf(placed.at(i)->piano) : -1;
            if (index < 0) {
                delete placed.at(i);
                placed.remove(i);
                continue;
            }
            placed.at(i)->indexPiano = index;
            ++i;
        }
    }
    if (printWin)
        printWin->riempiPianiImpaginati();
}

void MainWindow::setFillAttuale(CTipoFill* fill)
{
    myfillAttuale = fill;
    mostraFillAttuale();
}

void MainWindow::mostraFillAttuale()
{
    ui->fillAree->mfill = myfillAttuale;
    ui->fillAree->update();
}

void MainWindow::aggiornaMenuStratigrafie()
{
    for (QComboBox* box : {ui->comboBox_stratigrafiamuro, ui->comboBox_stratigrafiasolai}) {
        const QSignalBlocker block(box);
        box->clear();
        box->addItem(tr("Nessuna"));
        for (const CTipoStratigrafia* entry : qAsConst(stratigrafia))
            box->addItem(entry ? entry->nomeStratigrafia : QString());
    }
}

void MainWindow::creaAngoliTecnigrafoPreferiti()
{
    angoliPreferiti << 0 << 30 << 45 << 60;
    aggiornaMenuAngoliTecnigrafo();
}

void MainWindow::mostraMaterialeAttuale()
{
    ui->mostraMateriale->update();
}
