#pragma once

#include <QDialog>

namespace Ui {
class DialogScegliSeparaDWG;
}

// How to take imported drawings apart: onto the current floor, or one
// floor per layer.
class DialogScegliSeparaDWG : public QDialog
{
    Q_OBJECT

public:
    explicit DialogScegliSeparaDWG(QWidget* parent = nullptr);
    ~DialogScegliSeparaDWG() override;

    bool okSeparazioneInPiani() const;

private:
    Ui::DialogScegliSeparaDWG* ui;
};
