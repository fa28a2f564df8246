#pragma once

#include <QDialog>

class PictureGraphicsItem;
class PrintLayoutWindow;

namespace Ui {
class DialogCambiaPiano;
}

// Makes a placed picture show another floor, where it stands and at its
// scale.
class DialogCambiaPiano : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCambiaPiano(QWidget* parent);
    ~DialogCambiaPiano() override;

    // The picture to change; the list starts on its floor.
    void initDialog(PictureGraphicsItem* item);

    // Row of the chosen floor, its index in the floor list.
    int pianoSelezionato = 0;
    PictureGraphicsItem* pictItem = nullptr;

private slots:
    void on_comboBoxPiani_activated(int index);
    void on_buttonBox_accepted();

private:
    Ui::DialogCambiaPiano* ui;
    PrintLayoutWindow* m_finestra = nullptr;
};
