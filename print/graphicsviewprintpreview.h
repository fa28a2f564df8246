#pragma once

#include <QGraphicsView>

// The view of a print sheet: control and the wheel zoom about the point
// under the cursor, shift and the wheel scroll sideways.
class GraphicsViewPrintPreview : public QGraphicsView
{
    Q_OBJECT

public:
    explicit GraphicsViewPrintPreview(QWidget* parent = nullptr);

    double scala() const { return m_scala; }
    // The view shows a plain scale of zoom.
    void setScala(const double& zoom);
    void setupMatrix();
    // scala follows the view's transform.
    void updateScala();

public slots:
    void upDateScroll() {}

protected:
    void wheelEvent(QWheelEvent* event) override;
    // A resize keeps the zoom and the scroll where they were.
    void resizeEvent(QResizeEvent*) override {}

private:
    double m_scala = 1;
};
