#include "xwindowwatch.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <cstdlib>
#include <memory>

#include <poll.h>
#include <xcb/xcb.h>

namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Reply<T> reply(T* r)
{
    return Reply<T>(r, &std::free);
}

// Waits for the connection to have something to read, at most the time left.
void attendi(xcb_connection_t* connection, const QDeadlineTimer& deadline)
{
    pollfd watch{xcb_get_file_descriptor(connection), POLLIN, 0};
    ::poll(&watch, 1, int(qMax<qint64>(1, qMin<qint64>(deadline.remainingTime(), 1000))));
}

} // namespace

XWindowWatch::XWindowWatch()
{
    m_connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_connection))
        return;
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
    // The mask is in place before anything the caller starts maps.
    reply(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

XWindowWatch::~XWindowWatch()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XWindowWatch::connected() const
{
    return m_connection && !xcb_connection_has_error(m_connection) && m_root;
}

QString XWindowWatch::titleOf(uint32_t window)
{
    auto property = reply(xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
        nullptr));
    if (!property || property->format != 8)
        return QString();
    return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(property.get())),
                             xcb_get_property_value_length(property.get()));
}

uint32_t XWindowWatch::waitForMapped(const QString& title, const QProcess& process, int msecs)
{
    if (!connected())
        return 0;
    QDeadlineTimer deadline(msecs);
    while (!deadline.hasExpired() && !xcb_connection_has_error(m_connection)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            uint32_t window = 0;
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect)
                    window = map->window;
            }
            std::free(event);
            if (window && titleOf(window) == title)
                return window;
        }
        if (process.state() == QProcess::NotRunning)
            return 0;
        attendi(m_connection, deadline);
    }
    return 0;
}

uint8_t XWindowWatch::keycodeOf(uint32_t keysym)
{
    const xcb_setup_t* setup = xcb_get_setup(m_connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto mapping = reply(xcb_get_keyboard_mapping_reply(
        m_connection, xcb_get_keyboard_mapping(m_connection, setup->min_keycode, uint8_t(count)), nullptr));
    if (!mapping)
        return 0;
    const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    const int per = mapping->keysyms_per_keycode;
    for (int code = 0; code < count; ++code) {
        for (int i = 0; i < per; ++i) {
            if (syms[code * per + i] == keysym)
                return uint8_t(setup->min_keycode + code);
        }
    }
    return 0;
}

bool XWindowWatch::waitForFocus(uint32_t window, int msecs)
{
    // Listening first, then asking: a focus given in between is not missed.
    const uint32_t mask = XCB_EVENT_MASK_FOCUS_CHANGE;
    xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
    auto focus = reply(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    if (focus && focus->focus == window)
        return true;
    QDeadlineTimer deadline(msecs);
    while (!deadline.hasExpired() && !xcb_connection_has_error(m_connection)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_connection)) {
            const bool in = (event->response_type & 0x7f) == XCB_FOCUS_IN
                            && reinterpret_cast<xcb_focus_in_event_t*>(event)->event == window;
            std::free(event);
            if (in)
                return true;
        }
        attendi(m_connection, deadline);
    }
    return false;
}

bool XWindowWatch::pressKey(uint32_t window, uint32_t keysym, int msecs)
{
    if (!connected() || !window)
        return false;
    const uint8_t code = keycodeOf(keysym);
    if (!code || !waitForFocus(window, msecs))
        return false;
    for (uint8_t type : {uint8_t(XCB_KEY_PRESS), uint8_t(XCB_KEY_RELEASE)}) {
        xcb_key_press_event_t key{};
        key.response_type = type;
        key.detail = code;
        key.time = XCB_CURRENT_TIME;
        key.root = m_root;
        key.event = window;
        key.child = XCB_NONE;
        key.same_screen = 1;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_KEY_RELEASE,
                       reinterpret_cast<const char*>(&key));
    }
    return xcb_flush(m_connection) > 0;
}
