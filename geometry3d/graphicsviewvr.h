#pragma once

#include <QGraphicsView>

#include <memory>

class QLabel;
class QMouseEvent;

// The view of the hidden-line vector scene in the 3D dock: Ctrl+wheel zooms
// about the mouse, the middle button pans, and a label by the mouse shows
// the measured distance.
class GraphicsViewVR : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsViewVR(QWidget* parent = nullptr);
    ~GraphicsViewVR() override;

    QLabel* etichettaDistanza() const { return m_label; }

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    // The left press a middle-button pan hands to the hand drag.
    std::unique_ptr<QMouseEvent> m_panPress;
    QLabel* m_label = nullptr;
};
