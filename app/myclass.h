#pragma once

#include <QString>

// Static platform functions of the program.
class MyClass
{
public:
    // Labels this process among the program's others (the Dock badge on macOS).
    static void showLabel(const QString& text);
};
