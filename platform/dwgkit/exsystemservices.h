#pragma once

#include <QString>

// The system services a host program gives the drawing kit: where the kit
// may keep the work files of a read or write.
class ExSystemServices
{
public:
    virtual ~ExSystemServices() = default;

    // A folder the kit can write; the system's temporary folder by default.
    virtual QString temporaryPath() const;
};
