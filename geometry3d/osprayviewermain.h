#pragma once

#include <QMainWindow>

#include "core/globaliunit.h"

class QDataStream;
class Documento;

namespace Ui {
class OSPRayViewerMain;
}

// The photoreal render window. Here: its quality presets over the
// document's two render records, and the stream record of both.
class OSPRayViewerMain : public QMainWindow
{
    Q_OBJECT

public:
    // Applies the Normal preset to the document's settings.
    explicit OSPRayViewerMain(Documento* doc, QWidget* parent = nullptr);
    ~OSPRayViewerMain() override;

    Documento* documento() const { return m_doc; }
    PreferencesOSPray* preferences() const { return m_pref; }
    ImageOptionOSPray* imageOptions() const { return m_imageOpt; }

    // The presets write every setting but the reserved lists; they leave the
    // tone mapping alone.
    void createNormalPreferences();
    void createFastPreviewPreferences();
    void createHighQualityPreferences();
    void resetDefaultImgOpt();

    // Render settings and tone mapping; the reserved lists are written empty.
    static void serialize(QDataStream& out, PreferencesOSPray* pref, ImageOptionOSPray* image);
    static void deserialize(QDataStream& in, PreferencesOSPray* pref, ImageOptionOSPray* image);

    // The user's one custom set, "ospray.vltcfg" in the data folder: false
    // when it cannot be opened.
    static QString customRenderPath();
    bool saveCustomRender();
    bool loadCustomRender();

public slots:
    // The quality combo: 0 fast, 1 normal, 2 high, 3 custom, 4 current.
    void on_comboBox_activated(int index);

private:
    void mostraValori();

    Documento* m_doc;
    PreferencesOSPray* m_pref;
    ImageOptionOSPray* m_imageOpt;
    Ui::OSPRayViewerMain* ui;
};
