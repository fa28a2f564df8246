#pragma once

#include <QDialog>

namespace Ui {
class DialogImport3DModel;
}

// The options of one 3D model import: the model's unit, its vertical axis,
// smoothing and joining meshes by material. Built anew for each import, so
// it always opens with its defaults.
class DialogImport3DModel : public QDialog
{
    Q_OBJECT

public:
    explicit DialogImport3DModel(QWidget* parent = nullptr);
    ~DialogImport3DModel() override;

    // Centimetres per model unit.
    double getFatConv() const;
    // 0 X, 1 Y, 2 Z.
    int getAsseVerticale() const;
    bool getSmussaBordi() const;
    bool getOttimizza() const;

private:
    Ui::DialogImport3DModel* ui;
};
