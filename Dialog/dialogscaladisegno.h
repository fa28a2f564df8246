#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogScalaDisegno;
}

// The display scale of the plan and the natural scale the drawing is meant
// to be printed at; after OK the texts and labels can be resized for the
// new natural scale.
class DialogScalaDisegno : public QDialog
{
    Q_OBJECT

public:
    // parent is the main window.
    explicit DialogScalaDisegno(QWidget* parent);
    ~DialogScalaDisegno() override;

    // Texts and labels of every floor split again between their own scale
    // and their font size for the natural scale in force, looking the same;
    // one undo step.
    void recalulateDimensionFont();

private slots:
    void on_comboScalaVisualizzazione_currentIndexChanged(int index);
    void on_comboScalaNaturale_currentIndexChanged(int index);
    void on_buttonBox_accepted();

private:
    Ui::DialogScalaDisegno* ui = nullptr;
    Documento* win = nullptr;
};
