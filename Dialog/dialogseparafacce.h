#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogSeparaFacce;
}

// What "Separa in facce" also splits: the six face switches of the
// document's options, written back only on OK.
class DialogSeparaFacce : public QDialog
{
    Q_OBJECT

public:
    // parent: the main window, whose options the dialog edits.
    explicit DialogSeparaFacce(QWidget* parent);
    ~DialogSeparaFacce() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogSeparaFacce* ui;
    Documento* m_documento = nullptr;
};
