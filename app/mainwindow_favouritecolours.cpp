// The favourite colours: the colour dialog of the style controls, and the
// favourite-colour combo boxes that follow the colour an element panel shows.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QSignalBlocker>

#include "Dialog/dialogsceltacolori.h"

namespace {

void selectFavourite(QComboBox* box, const QVector<QColor>& favourites, const QColor& colour)
{
    const int row = favourites.indexOf(colour);
    if (row < 0 || row >= box->count())
        return;
    const QSignalBlocker blocker(box);
    box->setCurrentIndex(row);
}

} // namespace

void MainWindow::checkFavoriteColor(const QColor& colour)
{
    if (ui)
        selectFavourite(ui->colori, coloriPreferiti, colour);
}

void MainWindow::checkFavoriteAreaColor(const QColor& colour)
{
    if (ui)
        selectFavourite(ui->coloriAree, coloriPreferiti, colour);
}

void MainWindow::on_actionScelta_Colori_triggered()
{
    DialogSceltaColori dialog(coloreAttuale, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    coloreAttuale = dialog.choosedColor();
    ui->sceltaColore->setColor(coloreAttuale);
}
