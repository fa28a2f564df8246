#pragma once

#include <QDialog>

class QAbstractButton;
class QLineEdit;
class Documento;

namespace Ui {
class DialogOptionHiddenRemove;
}

// The options of the vector view: the smallest area kept, the planarity
// tolerance and the parameters of the union of faces. They take effect at
// the next run; Save also keeps them in the user's settings.
class DialogOptionHiddenRemove : public QDialog
{
    Q_OBJECT

public:
    explicit DialogOptionHiddenRemove(QWidget* parent);
    ~DialogOptionHiddenRemove() override;

    // Shows the parameters in use.
    void init();

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    // Every field read before any is stored: a bad one stores nothing.
    bool memorizza();

    Ui::DialogOptionHiddenRemove* ui = nullptr;
    Documento* win = nullptr;
};
