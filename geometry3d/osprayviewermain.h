#pragma once

#include <QMainWindow>

#include "core/globaliunit.h"

class QDataStream;

// The photoreal render window. Here: the stream record of its settings.
class OSPRayViewerMain : public QMainWindow
{
    Q_OBJECT

public:
    explicit OSPRayViewerMain(QWidget* parent = nullptr);

    // Render settings and tone mapping; the reserved lists are written empty.
    static void serialize(QDataStream& out, PreferencesOSPray* pref, ImageOptionOSPray* image);
    static void deserialize(QDataStream& in, PreferencesOSPray* pref, ImageOptionOSPray* image);
};
