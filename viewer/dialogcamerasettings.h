#pragma once

#include <QColor>
#include <QDialog>

#include "viewer/glwidget.h"

namespace Ui {
class DialogCameraSettings;
}

// The view's camera to read and edit, with the view's y shown as Z and its
// z as Y, as the status bar shows them.
class DialogCameraSettings : public QDialog
{
    Q_OBJECT

public:
    explicit DialogCameraSettings(QWidget* parent = nullptr);
    ~DialogCameraSettings() override;

    void initDialog(GLWidget::OrthographicCameraData orto, GLWidget::ViewAngleAspectCameraData angolo,
                    GLWidget::CameraData camera, QColor colore, bool prospettiva);
    float cameraX() const;
    float cameraY() const;
    float cameraZ() const;
    float cameraPointofViewX() const;
    float cameraPointofViewY() const;
    float cameraPointofViewZ() const;
    float cameraDistMin() const;
    float cameraDistMax() const;
    float fov() const;
    float wideness() const;
    bool isProjection() const;
    QColor currentColor() const { return m_colore; }
    void setCurrentColor(const QColor& colore);

private slots:
    void on_pushButtonBackGroundColor_clicked();
    void on_buttonBox_accepted();

private:
    Ui::DialogCameraSettings* ui;
    QColor m_colore;
};
