#include "Dialog/dialogscaladisegno.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "Dialog/scalelist.h"
#include "core/myformatter.h"
#include "core/scalanaturale.h"
#include "document/documento.h"
#include "document/finestradocumento.h"
#include "scene/graphicsview.h"
#include "scene/ricalcolatesticommand.h"
#include "ui_dialogscaladisegno.h"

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
    const qreal display = m11 != 0 ? win->pixelCm() / m11 : 0;
    ui->scalaattuale->setNum(display);
    ui->scalavisualizzazione->setText(win->FormatCoefficienti()->formatReal(display));
    ui->scalanaturale->setText(win->FormatCoefficienti()->formatReal(win->gPOF.scalaNaturale));
}

DialogScalaDisegno::~DialogScalaDisegno()
{
    delete ui;
}

void DialogScalaDisegno::on_comboScalaVisualizzazione_currentIndexChanged(int index)
{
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

    win->gPOF.scalaNaturale = natural;
    win->lunghezzaManoLibera = natural * 0.5;
    if (GraphicsView* view = win->finestra()->view()) {
        const qreal k = win->pixelCm() / display;
        view->resetTransform();
        view->scale(k, k);
        view->updateScala();
    }
    accept();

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
    if (command->vuoto()) {
        delete command;
        return;
    }
    win->pushUndoCommand(command);
}
