#pragma once

#include <QString>

class MainWindow;

// The window's active floor exported as a plan DXF to path, as the menu
// exports it, its choices and its file dialog answered; whether the file
// dialog came up and was answered without a fault.
bool esportaPianoDxf(MainWindow* window, const QString& path);
