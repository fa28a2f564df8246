/*
 * Edits two scale denominators, one for the view and one stored in the document as the natural
 * scale. Each has a text field and a list that follow each other: a pick in the list rewrites the
 * field, and typing moves the list. OK reads only the fields, applies both scales and then may
 * offer to resize the texts as an undo command.
 */
#include "Dialog/dialogscaladisegno.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QSignalBlocker>

#include "Dialog/scalelist.h"
#include "core/myformatter.h"
#include "core/scalanaturale.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "scene/graphicsview.h"
#include "scene/ricalcolatesticommand.h"
#include "ui_dialogscaladisegno.h"

namespace {

// The list shows the entry of the field's scale, or none when the field
// holds a scale the list does not offer.
void mostraInLista(QComboBox* list, const MyFormatter* formatter, const QString& text)
{
    double value = 0;
    int index = -1;
    if (formatter->stringToReal(text, value)) {
        for (int i = 0; i < ScaleList::count() && index < 0; ++i) {
            // The tolerance is relative, so rounding does not hide a match: for 100 it is 1e-7.
            // The first matching entry ends the loop.
            if (qAbs(ScaleList::denominatore(i) - value) <= 1e-9 * value)
                index = i;
        }
    }
    // Without the blocker the index change would run the list's slot, which would overwrite the
    // text while the user is still typing.
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(index);
}

} // namespace

DialogScalaDisegno::DialogScalaDisegno(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::DialogScalaDisegno)
    , win(Documento::di(parent))
{
    ui->setupUi(this);
    if (!win)
        return;
    GraphicsView* view = win->finestra()->view();
    const qreal m11 = view ? view->transform().m11() : 0;
    // The denominator is pixels per cm divided by the view's zoom: 40 pixels and a zoom of 0.4
    // give 100. With no view or a zero zoom it is 0.
    const qreal display = m11 != 0 ? win->pixelCm() / m11 : 0;
    ui->scalaattuale->setNum(display);
    ui->scalavisualizzazione->setText(win->FormatCoefficienti()->formatReal(display));
    ui->scalanaturale->setText(win->FormatCoefficienti()->formatReal(win->gPOF.scalaNaturale));
    mostraInLista(ui->comboScalaVisualizzazione, win->FormatCoefficienti(), ui->scalavisualizzazione->text());
    mostraInLista(ui->comboScalaNaturale, win->FormatCoefficienti(), ui->scalanaturale->text());
    // A scale typed in follows in its list.
    connect(ui->scalavisualizzazione, &QLineEdit::textEdited, this, [this](const QString& text) {
        mostraInLista(ui->comboScalaVisualizzazione, win->FormatCoefficienti(), text);
    });
    connect(ui->scalanaturale, &QLineEdit::textEdited, this, [this](const QString& text) {
        mostraInLista(ui->comboScalaNaturale, win->FormatCoefficienti(), text);
    });
}

DialogScalaDisegno::~DialogScalaDisegno()
{
    delete ui;
}

void DialogScalaDisegno::on_comboScalaVisualizzazione_currentIndexChanged(int index)
{
    // setText does not emit textEdited, so this does not come back to the list.
    ui->scalavisualizzazione->setText(QString::number(ScaleList::denominatore(index)));
}

void DialogScalaDisegno::on_comboScalaNaturale_currentIndexChanged(int index)
{
    ui->scalanaturale->setText(QString::number(ScaleList::denominatore(index)));
}

void DialogScalaDisegno::on_buttonBox_accepted()
{
    if (!win)
        return;
    // A refused field keeps the dialog open with the user's edits; nothing
    // is applied and nothing asked.
    double display = 0;
    if (!win->FormatCoefficienti()->lineEditToReal(ui->scalavisualizzazione, 0.00001, 1e99, display))
        return;
    double natural = 0;
    if (!win->FormatCoefficienti()->lineEditToReal(ui->scalanaturale, ScalaNaturale::kMinima,
                                                   ScalaNaturale::kMassima, natural))
        return;

    // Texts are sized for the natural scale: only its change asks about them.
    const bool nuovaNaturale = natural != win->gPOF.scalaNaturale;
    win->gPOF.scalaNaturale = natural;
    win->lunghezzaManoLibera = natural * 0.5;
    if (GraphicsView* view = win->finestra()->view()) {
        // The inverse of the constructor's formula: 40 / 100 gives a zoom of 0.4. The field's
        // lower limit keeps the divisor above zero.
        const qreal k = win->pixelCm() / display;
        // scale multiplies the current transform, so the old zoom is cleared first.
        view->resetTransform();
        view->scale(k, k);
        view->updateScala();
    }
    // The dialog closes before the question is asked, so answering No still keeps both scales.
    accept();
    if (!nuovaNaturale)
        return;

    QMessageBox box;
    box.setWindowTitle(QCoreApplication::applicationName());
    box.setInformativeText(tr("Ricalcolo le dimensioni dei testi in funzione della nuova scala naturale?"));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() == QMessageBox::Yes)
        recalulateDimensionFont();
}

void DialogScalaDisegno::recalulateDimensionFont()
{
    if (!win)
        return;
    auto* command = new RicalcolaTestiCommand(win);
    // A command with nothing to change is deleted here, so it leaves no empty undo step.
    if (command->vuoto()) {
        delete command;
        return;
    }
    win->pushUndoCommand(command);
}
