#pragma once

#include <QWindow>

class Documento;

// The native window the 3D view renders into, held by a window container
// in the 3D dock. Keys reach the plan scene while plan elements are
// selected, after the 3D view's own handling; a press during a first-person
// drag turns the camera only while the right button alone is held.
class myWindowOgre : public QWindow
{
    Q_OBJECT

public:
    explicit myWindowOgre(Documento* document);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Documento* m_document = nullptr;
};
