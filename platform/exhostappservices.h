#pragma once

#include <QString>

using OdString = QString;

// The host-application services of the drawing kit; also its progress
// meter, which the kit drives while it reads or writes a file. The kit's
// own meter shows nothing.
class ExHostAppServices
{
public:
    virtual ~ExHostAppServices() = default;

    // An operation begins; displayString names it.
    virtual void start(const OdString& displayString = OdString());
    virtual void stop();
    // The number of steps the operation expects.
    virtual void setLimit(int max);
    // One step done.
    virtual void meterProgress();
};
