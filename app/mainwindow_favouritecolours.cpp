// The favourite-colour combo boxes follow the colour an element panel shows.
#include "mainwindow.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QSignalBlocker>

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
