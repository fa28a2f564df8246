#pragma once

#include <QDialog>

namespace Ui {
class DialogAIApiKey;
}

// Takes the key of the generative image service and keeps it in the
// protected store. The field always opens empty: the stored key is never
// shown.
class DialogAIApiKey : public QDialog
{
    Q_OBJECT

public:
    explicit DialogAIApiKey(QWidget* parent = nullptr);
    ~DialogAIApiKey() override;

private slots:
    // Closes only once the store has the key; a refusal is told and the
    // dialog stays open.
    void on_buttonBox_accepted();

private:
    Ui::DialogAIApiKey* ui = nullptr;
};
