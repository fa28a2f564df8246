#pragma once

#include <QDialog>

class QAbstractButton;
class OSPRayViewerMain;

namespace Ui {
class DialogPrefOspray;
}

// Every render setting of the render window, edited in place, and the
// user's one custom set in "ospray.vltcfg".
class DialogPrefOspray : public QDialog
{
    Q_OBJECT

public:
    explicit DialogPrefOspray(OSPRayViewerMain* parent);
    ~DialogPrefOspray() override;

    void initPref();
    // Stores every field, or none when one is refused (with its message).
    bool updateValues();
    // False when a field is refused or the file cannot be written.
    bool savePrefOspRay();
    static bool loadPrefOspRay(OSPRayViewerMain* viewer);

private slots:
    void on_comboBox_render_activated(int index);
    void on_pushButton_image_option_clicked();
    void on_buttonBox_clicked(QAbstractButton* button);

private:
    Ui::DialogPrefOspray* ui;
    OSPRayViewerMain* m_viewer;
};
