#pragma once

#include <QDialog>

class QProgressBar;

namespace Ui {
class DialogInterpretaDWG;
}

// A wait box for a drawing being imported: a line of text above a bar.
class DialogInterpretaDWG : public QDialog
{
    Q_OBJECT

public:
    explicit DialogInterpretaDWG(QWidget* parent = nullptr);
    ~DialogInterpretaDWG() override;

    QProgressBar* progressBar() const;

private:
    Ui::DialogInterpretaDWG* ui;
};
