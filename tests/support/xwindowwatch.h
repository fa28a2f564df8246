#pragma once

#include <QString>

#include <cstdint>

class QProcess;
struct xcb_connection_t;

// The test's own connection to the X server of $DISPLAY, watching the
// top-level windows other processes map: a child's modal box is found when
// it appears and answered with a key, as a user would.
class XWindowWatch
{
public:
    XWindowWatch();
    ~XWindowWatch();
    XWindowWatch(const XWindowWatch&) = delete;
    XWindowWatch& operator=(const XWindowWatch&) = delete;

    bool connected() const;

    // The first top-level window titled title mapped from now on; 0 when the
    // time ran out or the process ended first.
    uint32_t waitForMapped(const QString& title, const QProcess& process, int msecs);

    // A press and release of the key of keysym, sent to window once it holds
    // the keyboard focus.
    bool pressKey(uint32_t window, uint32_t keysym, int msecs);

private:
    QString titleOf(uint32_t window);
    uint8_t keycodeOf(uint32_t keysym);
    bool waitForFocus(uint32_t window, int msecs);

    xcb_connection_t* m_connection = nullptr;
    uint32_t m_root = 0;
};
