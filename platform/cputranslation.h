#pragma once

// Whether the program runs under a binary translator (Rosetta on macOS).
class CpuTranslation
{
public:
    CpuTranslation() = delete;

    static bool isTranslated();
};
