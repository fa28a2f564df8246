#pragma once

#include "Dialog/dialoglistanomi.h"

namespace Ui {
class DialogCategorie;
}

// The document's category names (DialogListaNomi over listaCategorie).
class DialogCategorie : public DialogListaNomi
{
    Q_OBJECT

public:
    explicit DialogCategorie(QWidget* parent);
    ~DialogCategorie() override;

    // Re-indexes every element after category removed left the list.
    void checkIndexCategory(int removed);

private slots:
    void on_pushButton_clicked();

private:
    Ui::DialogCategorie* ui = nullptr;
};
