#pragma once

#include <QDialog>
#include <QVector>

class CTipoLuceRec;
class ExtendedLight;
class OSPRayViewerMain;
class QListWidgetItem;

namespace Ui {
class DialogOSPRayLights;
}

// The render window's tool window of photoreal lights: one description a
// light element of the drawing, its name edited in place and its photoreal
// type chosen. The descriptions are the render window's.
class DialogOSPRayLights : public QDialog
{
    Q_OBJECT

public:
    explicit DialogOSPRayLights(OSPRayViewerMain* parent);
    ~DialogOSPRayLights() override;

    // A description for every light element without one; the list widget
    // is emptied.
    void updateListLigths();
    // The list widget filled from the descriptions, the first row current.
    void updateComboLights();
    static bool contains(const QVector<ExtendedLight*>* list, const CTipoLuceRec* light);

private slots:
    void on_pushButton_refresh_clicked();
    void on_listWidget_lights_itemChanged(QListWidgetItem* item);
    void on_listWidget_lights_itemPressed(QListWidgetItem* item);
    void on_comboBox_type_activated(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    static ExtendedLight* descrizione(const QListWidgetItem* item);

    Ui::DialogOSPRayLights* ui;
    OSPRayViewerMain* m_viewer;
};
