#pragma once

#include <QDialog>

class Documento;
class QButtonGroup;

namespace Ui {
class DialogInverti;
}

// The axes of a mirror and its reference: the origin, a click of the mouse
// or the centre of the selection. "X" reflects in the x axis (negates y).
class DialogInverti : public QDialog
{
    Q_OBJECT

public:
    DialogInverti(QWidget* parent, bool local, bool nessunaSelezione);
    ~DialogInverti() override;

    // For a command that takes no click.
    void disableClickMouse();

    bool asseX() const;
    bool asseY() const;
    // 0 origin, 1 mouse click, 2 centre of the selection.
    int tipoInv() const;
    bool isLocal() const { return m_local; }

    void accept() override;

private:
    Ui::DialogInverti* ui = nullptr;
    Documento* win = nullptr;
    QButtonGroup* m_gruppo = nullptr;
    bool m_local = false;
};
