#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DialogPromtAI;
}

// The instruction that tells the image model how to change the selected
// picture; several lines, empty each time.
class DialogPromtAI : public QDialog
{
    Q_OBJECT

public:
    explicit DialogPromtAI(QWidget* parent = nullptr);
    ~DialogPromtAI() override;

    QString prompt() const;

private:
    Ui::DialogPromtAI* ui = nullptr;
};
