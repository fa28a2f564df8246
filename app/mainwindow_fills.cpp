// The fill picker opened from the property panel, and the fills editor.
#include "mainwindow.h"

#include "Dialog/dialogriempimenti.h"
#include "Dialog/dialogtabellariempimenti.h"
#include "app/azioniselezione.h"
#include "app/previewfiledialog.h"
#include "app/prototipimodo.h"
#include "core/utility.h"
#include "elements/ctipoarcorec.h"
#include "elements/ctipoellisserec.h"
#include "elements/ctipomurrec.h"
#include "elements/ctiporetrec.h"
#include "elements/ctiposolspezrec.h"
#include "scene/scene.h"
#include "styles/ctipofill.h"

namespace {

using Prototipo = PrototipiModo::Prototipo;

// The prototype whose fill the current tool draws with: the bucket fills
// as a polygon.
const PrototipiModo::Tabella kRiempimento = {
    {Prototipo::Muro, {kDrawWall, kSetClickMouseMur_1, kSetClickMouseMur_2}},
    {Prototipo::Poligono,
     {kDrawPolygon, kDrawSlab, kSecchielloClick, kSecchielloRettangolo, kSecchielloEntrambi}},
    {Prototipo::Cerchio, {kDrawCircle, kSetClickMouseCircle_1, kSetClickMouseCircle_2}},
    {Prototipo::Arco, {kDrawArc, kSetClickMouseArc_1, kSetClickMouseArc_2}},
    {Prototipo::Rettangolo, {kDrawRect, kSetClickMouseRect_1, kSetClickMouseRect_2}},
};

} // namespace

void MainWindow::on_fillAree_clicked()
{
    CTipiElementi* element = AzioniSelezione::di(m_statoSelezione).riempimento
                                 ? m_list_currentSelection.value(0, nullptr)
                                 : nullptr;
    DialogTabellaRIempimenti picker(this, element);
    if (picker.exec() != QDialog::Accepted)
        return;
    // Kind 0 takes the fill away.
    const int index = myfillAttuale ? m_fillAttualeIndex : 0;
    const typefill kind = myfillAttuale ? typefill(myfillAttuale->tipo()) : undefined;
    if (m_scene && !m_scene->selectedItems().isEmpty()) {
        changeFillAreaSelection(index, kind);
        return;
    }
    if (!m_scene)
        return;
    if (auto* prototype = dynamic_cast<QGraphicsItem*>(PrototipiModo::delModo(*this, kRiempimento)))
        changeFillAreaItem(prototype, index, kind);
}

void MainWindow::on_actionRiempimenti_triggered()
{
    // Its pages change the lists at once: nothing to read back, but the
    // plan and the fill button still show the entries as they were.
    DialogRiempimenti dialog(this);
    dialog.exec();
    if (m_scene)
        m_scene->update();
    mostraFillAttuale();
}

bool MainWindow::scegliRiempimento(QWidget* parent)
{
    DialogTabellaRIempimenti picker(parent ? parent : this, nullptr);
    return picker.exec() == QDialog::Accepted;
}

QString MainWindow::chiediImmagine(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter)
{
    // Asked from below the window (an imported drawing's picture): over it.
    PreviewFileDialog dialog(parent ? parent : this, caption, folder, filter, m_dimPanelOpen);
    dialog.setSidebarUrls(urls);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    QString path;
    if (dialog.exec() == QDialog::Accepted)
        path = dialog.selectedFiles().value(0);
    m_dimPanelOpen = dialog.getSizePanel();
    return path;
}

void MainWindow::aggiungiCartellaPreferita(const QString& path)
{
    utility::addPreferredUrl(urls, path);
}
