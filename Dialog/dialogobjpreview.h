#pragma once

#include <QDialog>

namespace Ui {
class DialogObjPreview;
}

// Asks, when a library object is saved, which picture becomes its preview.
class DialogObjPreview : public QDialog
{
    Q_OBJECT

public:
    // The results of exec(): closing the box counts as the plan.
    enum Scelta { kPianta = 0, kVista3D = 1, kVistaVettoriale = 2 };

    explicit DialogObjPreview(QWidget* parent = nullptr);
    ~DialogObjPreview() override;

    bool isTrasparent() const;

private slots:
    void on_pushButton_pianta_clicked();
    void on_pushButton_3d_clicked();
    void on_pushButton_vr_clicked();

private:
    Ui::DialogObjPreview* ui = nullptr;
};
