#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogNumeroVertici;
}

// How many vertices a curve gets when it becomes a polygon: the element
// option kept for every later approximation of curves.
class DialogNumeroVertici : public QDialog
{
    Q_OBJECT

public:
    explicit DialogNumeroVertici(QWidget* parent);
    ~DialogNumeroVertici() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogNumeroVertici* ui = nullptr;
    Documento* win = nullptr;
};
