/*
 * Fills three floor combos and two colour combos from the document found through the parent
 * widget, and turns the choices into floor pointers and colours when OK is pressed. A combo row is
 * the index into win->mainHdl or win->coloriPreferiti, so neither list may change order while the
 * dialog is open. The chosen values are stored in members, from which SubGeneraSovraposto() takes
 * its input. Without a document the combos stay unfilled and OK rejects.
 */
#include "Dialog/dialogsovrapposto.h"

#include "core/myformatter.h"
#include "core/streamio.h"
#include "core/utility.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "elements/ctipolucrec.h"
#include "ui_dialogsovrapposto.h"

namespace {

// Built-in favourites: "Giallo" and "Rosso".
constexpr int kDemolizioniIniziale = 6;
constexpr int kRicostruzioniIniziale = 1;

} // namespace

DialogSovrapposto::DialogSovrapposto(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogSovrapposto)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    if (!win)
        return;
    // A null floor still gets a row, with a blank name, because skipping it would shift the rows
    // after it away from their mainHdl index.
    for (CTipoLucRec* floor : qAsConst(win->mainHdl)) {
        const QString mark =
            floor && !floor->visibileChildItems().isEmpty() ? QStringLiteral("*") : QStringLiteral(" ");
        const QString text = mark + (floor ? floor->getNomeLuc() : QString());
        ui->comboBox_pianooriginale->addItem(text);
        ui->comboBox_pianomodificato->addItem(text);
        ui->comboBox_pianosovrapposto->addItem(text);
    }
    ui->comboBox_pianooriginale->setCurrentIndex(0);
    // Three floors or more start as rows 0, 1 and 2, which passes the check on OK. With fewer, all
    // three combos start on the same row and OK refuses until they differ.
    const bool tre = win->mainHdl.size() >= 3;
    ui->comboBox_pianomodificato->setCurrentIndex(tre ? 1 : 0);
    ui->comboBox_pianosovrapposto->setCurrentIndex(tre ? 2 : 0);

    for (int i = 0; i < win->coloriPreferiti.size(); ++i) {
        const QString name = win->nomiColoriPreferiti.value(i);
        for (QComboBox* combo : {ui->comboBox_Ricostruzioni, ui->comboBox_demolizioni}) {
            combo->addItem(name);
            combo->setItemData(i, win->coloriPreferiti.at(i), Qt::DecorationRole);
        }
    }
    // A short favourite list leaves the combo empty, and OK keeps the default.
    ui->comboBox_demolizioni->setCurrentIndex(
        kDemolizioniIniziale < ui->comboBox_demolizioni->count() ? kDemolizioniIniziale : -1);
    ui->comboBox_Ricostruzioni->setCurrentIndex(
        kRicostruzioniIniziale < ui->comboBox_Ricostruzioni->count() ? kRicostruzioniIniziale : -1);

    ui->lineEdit_precisione->setText(win->FormatLunghezza()->formatReal(precisione));
    // The shown text may be rounded. Remembering it lets OK leave precisione untouched unless the
    // user really edited the field.
    m_testoLetto = ui->lineEdit_precisione->text();
}

DialogSovrapposto::~DialogSovrapposto()
{
    delete ui;
}

void DialogSovrapposto::on_lineEdit_precisione_editingFinished()
{
    if (!win)
        return;
    double value = precisione;
    m_testoLetto = ui->lineEdit_precisione->text();
    // The result goes into a local, so a failed read leaves the last good precisione in place.
    precisioneValida =
        win->FormatLunghezza()->lineEditToReal(ui->lineEdit_precisione, 0.0, StreamIO::kMisuraMassima, value);
    if (precisioneValida)
        precisione = value;
}

void DialogSovrapposto::on_buttonBox_accepted()
{
    if (!win) {
        reject();
        return;
    }
    // The text as it stands now, also when its field never lost the focus.
    if (ui->lineEdit_precisione->text() != m_testoLetto)
        on_lineEdit_precisione_editingFinished();
    // Text that failed and has not changed since is not read again. The flag from that failed read
    // still stops OK here, before accept().
    if (!precisioneValida)
        return;

    const int originale = ui->comboBox_pianooriginale->currentIndex();
    const int modificato = ui->comboBox_pianomodificato->currentIndex();
    const int sovrapposto = ui->comboBox_pianosovrapposto->currentIndex();
    // Accepting closes the dialog; refusing the floors leaves the drawing as it was.
    accept();
    if (originale == modificato || originale == sovrapposto || modificato == sovrapposto) {
        utility::alertMessage(tr("I piani non sono diversi. Imposta piani diversi"));
        return;
    }
    // value() gives null for an index outside the list, and SubGeneraSovraposto() returns false on
    // a null floor.
    pianoOriginale = win->mainHdl.value(originale);
    pianoModificato = win->mainHdl.value(modificato);
    pianoSovrapposto = win->mainHdl.value(sovrapposto);
    const int demolizioni = ui->comboBox_demolizioni->currentIndex();
    const int ricostruzioni = ui->comboBox_Ricostruzioni->currentIndex();
    if (demolizioni >= 0 && demolizioni < win->coloriPreferiti.size())
        coloreDemolizioni = win->coloriPreferiti.at(demolizioni);
    if (ricostruzioni >= 0 && ricostruzioni < win->coloriPreferiti.size())
        coloreRicostruzioni = win->coloriPreferiti.at(ricostruzioni);

    SubGeneraSovraposto();
    win->pnAtt = sovrapposto;
    win->finestra()->aggiornaPiani(true);
}
