#pragma once

#include <QDialog>

class Documento;

namespace Ui {
class DialogRuota;
}

// The angle of a rotation, positive counter-clockwise on screen, about the
// origin or a point the user clicks.
class DialogRuota : public QDialog
{
    Q_OBJECT

public:
    // local: the origin choice names the local origin.
    DialogRuota(QWidget* parent, bool local);
    ~DialogRuota() override;

    // Degrees; 0 until confirmed.
    double angle() const { return m_angle; }
    bool clickMouse() const;
    bool isLocal() const { return m_local; }

    void accept() override;

private:
    Ui::DialogRuota* ui = nullptr;
    Documento* win = nullptr;
    bool m_local = false;
    double m_angle = 0;
};
