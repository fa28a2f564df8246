#pragma once

#include <QSlider>

class Documento;

// The field-of-view slider of the 3D camera bar; it knows the main window so
// that a release on it can be applied to the camera.
class QClickSlider : public QSlider
{
    Q_OBJECT

public:
    explicit QClickSlider(QWidget* parent = nullptr);

    void setMainWin(Documento* win) { m_win = win; }
    Documento* mainWin() const { return m_win; }

protected:
    // After its own release the window takes the value once more.
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Documento* m_win = nullptr;
};
