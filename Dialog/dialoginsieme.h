/*
 * Declares a thin dialog that adds just its form and one button slot to the shared name-list base.
 */
#pragma once

#include "Dialog/dialoglistanomi.h"

namespace Ui {
class DialogInsieme;
}

// The document's set names (DialogListaNomi over listaInsieme).
class DialogInsieme : public DialogListaNomi
{
    Q_OBJECT

public:
    explicit DialogInsieme(QWidget* parent);
    ~DialogInsieme() override;

private slots:
    void on_pushButton_modifica_clicked();

private:
    Ui::DialogInsieme* ui = nullptr;
};
