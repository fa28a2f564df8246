#ifndef CPUTRANSLATION_H
#define CPUTRANSLATION_H

// Whether the program runs under a binary translator (Rosetta on macOS).
class CpuTranslation
{
public:
    CpuTranslation() = delete;

    static bool isTranslated();
};

#endif // CPUTRANSLATION_H
