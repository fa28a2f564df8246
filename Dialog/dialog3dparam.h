#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class Dialog3DParam;
}

// How the 3D view follows the drawing: interactive updating, the active
// floor alone, cast shadows. OK stores the three switches in the document's
// options; the window then applies them to its 3D view, if it has one.
class Dialog3DParam : public QDialog
{
    Q_OBJECT

public:
    explicit Dialog3DParam(QWidget* parent);
    ~Dialog3DParam() override;

private slots:
    void on_buttonBox_accepted();

private:
    Ui::Dialog3DParam* ui = nullptr;
    Documento* win = nullptr;
};
