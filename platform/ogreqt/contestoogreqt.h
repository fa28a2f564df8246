#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWindow>

#include <Bites/OgreApplicationContextBase.h>


namespace Ogre {
class Log;
} // namespace Ogre

// OGRE's application context rendering into a Qt window: the window's
// native handle becomes the render window, and the window's key, mouse,
// wheel, resize and expose events become input-listener calls and frames.
// Nothing renders continuously: a frame is drawn on expose and on update
// requests (QWindow::requestUpdate).
class ContestoOgreQt : public QObject, public OgreBites::ApplicationContextBase
{
    Q_OBJECT

public:
    explicit ContestoOgreQt(const Ogre::String& appName);
    ~ContestoOgreQt() override;

    // The window to render into; set before the set-up.
    void injectMainWindow(QWindow* window);
    QWindow* injectedWindow() const { return m_window; }

    // The plug-in list and the folder of the configuration and log files;
    // the root is made from them by createRoot().
    void setConfigPaths(const QString& pluginsFile, const QString& writableFolder);

    void createRoot() override;
    OgreBites::NativeWindowPair createWindow(const Ogre::String& name, uint32_t w = 0, uint32_t h = 0,
                                             Ogre::NameValuePairList miscParams = {}) override;
    // Lets the toolkit deliver what is pending; not while a frame drawn from
    // the toolkit's own event handling is under way.
    void pollEvents() override;
    using ApplicationContextBase::addInputListener;
    using ApplicationContextBase::removeInputListener;
    void addInputListener(OgreBites::NativeWindowType* win, OgreBites::InputListener* lis) override;
    void removeInputListener(OgreBites::NativeWindowType* win, OgreBites::InputListener* lis) override;
    void shutdown() override;

    // Shuts OGRE down and frees its root; nothing happens a second time.
    void chiudi();

    // Draws one frame into the render window now (false without one).
    bool renderNow();
    int framesRendered() const { return m_frames; }

    // The key code an input listener gets for a toolkit key: the toolkit's
    // code, letters as lower-case characters.
    static int keyCode(int qtKey);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWindow> m_window;
    QString m_pluginsFile;
    QString m_writableFolder;
    Ogre::LogManager* m_logManager = nullptr;
    QPoint m_lastMouse;
    bool m_inEvent = false;
    int m_frames = 0;
};
