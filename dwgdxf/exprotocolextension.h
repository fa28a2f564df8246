#pragma once

#include <memory>

class Dumpers;

// Holds the converters of one import: registered by initialize, taken off
// the kit's classes by uninitialize, which the holder's owner calls on
// every path before it goes.
class ExProtocolExtension
{
public:
    ExProtocolExtension();
    virtual ~ExProtocolExtension();
    ExProtocolExtension(const ExProtocolExtension&) = delete;
    ExProtocolExtension& operator=(const ExProtocolExtension&) = delete;

    virtual void initialize();
    // Without a set registered, or a second time, nothing happens.
    virtual void uninitialize();
    bool registrato() const { return m_dumpers != nullptr; }

private:
    std::unique_ptr<Dumpers> m_dumpers;
};
