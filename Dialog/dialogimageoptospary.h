#pragma once

#include <QDialog>

class QAbstractButton;
class OSPRayViewerMain;

namespace Ui {
class DialogImageOptOspary;
}

// The tone mapping of the render window's images, edited in place.
class DialogImageOptOspary : public QDialog
{
    Q_OBJECT

public:
    explicit DialogImageOptOspary(OSPRayViewerMain* parent);
    ~DialogImageOptOspary() override;

private slots:
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    void mostraValori();
    // Stores every field, or none when one is no number.
    bool memorizza();

    Ui::DialogImageOptOspary* ui;
    OSPRayViewerMain* m_viewer;
};
