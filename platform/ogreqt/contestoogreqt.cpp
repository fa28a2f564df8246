#include "platform/ogreqt/contestoogreqt.h"

#include <QCoreApplication>
#include <QExposeEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <Bites/OgreInput.h>
#include <OgreLogManager.h>
#include <OgreOverlaySystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>

ContestoOgreQt::ContestoOgreQt(const Ogre::String& appName)
    : ApplicationContextBase(appName)
{
}

ContestoOgreQt::~ContestoOgreQt()
{
    if (m_window)
        m_window->removeEventFilter(this);
    chiudi();
    delete m_logManager;
}

void ContestoOgreQt::chiudi()
{
    if (!mRoot)
        return;
    closeApp();
    mRoot = nullptr;
}

void ContestoOgreQt::injectMainWindow(QWindow* window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (m_window)
        m_window->installEventFilter(this);
}

void ContestoOgreQt::setConfigPaths(const QString& pluginsFile, const QString& writableFolder)
{
    m_pluginsFile = pluginsFile;
    m_writableFolder = writableFolder;
}

void ContestoOgreQt::createRoot()
{
    const std::string folder = m_writableFolder.isEmpty() ? std::string() : QString(m_writableFolder + QLatin1Char('/')).toStdString();
    // Our own log first: the root's default one echoes every line to the
    // standard output.
    if (!m_logManager && !Ogre::LogManager::getSingletonPtr()) {
        m_logManager = new Ogre::LogManager;
        m_logManager->createLog(folder + "ogre.log", true, false, false);
    }
    mRoot = OGRE_NEW Ogre::Root(m_pluginsFile.toStdString(), folder + "ogre.cfg", folder + "ogre.log");
    mOverlaySystem = OGRE_NEW Ogre::OverlaySystem();
}

OgreBites::NativeWindowPair ContestoOgreQt::createWindow(const Ogre::String& name, uint32_t w, uint32_t h,
                                                         Ogre::NameValuePairList miscParams)
{
    OgreBites::NativeWindowPair pair = {nullptr, nullptr};
    if (!m_window || !mRoot)
        return pair;
    const qreal ratio = m_window->devicePixelRatio();
    if (w == 0)
        w = uint32_t(qMax(1, qRound(m_window->width() * ratio)));
    if (h == 0)
        h = uint32_t(qMax(1, qRound(m_window->height() * ratio)));
    miscParams["externalWindowHandle"] = Ogre::StringConverter::toString(size_t(m_window->winId()));
    pair.render = mRoot->createRenderWindow(name, w, h, false, &miscParams);
    mWindows.push_back(pair);
    return pair;
}

void ContestoOgreQt::pollEvents()
{
    if (m_inEvent)
        return;
    QCoreApplication::processEvents();
}

void ContestoOgreQt::addInputListener(OgreBites::NativeWindowType*, OgreBites::InputListener* lis)
{
    mInputListeners.insert(std::make_pair(0u, lis));
}

void ContestoOgreQt::removeInputListener(OgreBites::NativeWindowType*, OgreBites::InputListener* lis)
{
    mInputListeners.erase(std::make_pair(0u, lis));
}

void ContestoOgreQt::shutdown()
{
    mInputListeners.clear();
    ApplicationContextBase::shutdown();
}

bool ContestoOgreQt::renderNow()
{
    Ogre::RenderWindow* window = getRenderWindow();
    if (!mRoot || !window || !m_window || !m_window->isExposed())
        return false;
    const bool was = m_inEvent;
    m_inEvent = true;
    mRoot->renderOneFrame();
    m_inEvent = was;
    ++m_frames;
    return true;
}

int ContestoOgreQt::keyCode(int qtKey)
{
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return 'a' + (qtKey - Qt::Key_A);
    return qtKey;
}

namespace {

int bottone(Qt::MouseButton button)
{
    switch (button) {
    case Qt::RightButton: return OgreBites::BUTTON_RIGHT;
    case Qt::MiddleButton: return OgreBites::BUTTON_MIDDLE;
    default: return OgreBites::BUTTON_LEFT;
    }
}

} // namespace

bool ContestoOgreQt::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_window || !mRoot)
        return QObject::eventFilter(watched, event);
    OgreBites::Event in;
    in.type = 0;
    const qreal ratio = m_window->devicePixelRatio();
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        in.key.type = event->type() == QEvent::KeyPress ? OgreBites::KEYDOWN : OgreBites::KEYUP;
        in.key.repeat = key->isAutoRepeat() ? 1 : 0;
        in.key.keysym.sym = keyCode(key->key());
        in.key.keysym.mod = 0;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        in.button.type = event->type() == QEvent::MouseButtonPress ? OgreBites::MOUSEBUTTONDOWN
                                                                    : OgreBites::MOUSEBUTTONUP;
        in.button.x = qRound(mouse->x() * ratio);
        in.button.y = qRound(mouse->y() * ratio);
        in.button.button = bottone(mouse->button());
        in.button.clicks = 1;
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        in.motion.type = OgreBites::MOUSEMOTION;
        in.motion.x = qRound(mouse->x() * ratio);
        in.motion.y = qRound(mouse->y() * ratio);
        in.motion.xrel = in.motion.x - m_lastMouse.x();
        in.motion.yrel = in.motion.y - m_lastMouse.y();
        in.motion.windowID = 0;
        m_lastMouse = QPoint(in.motion.x, in.motion.y);
        break;
    }
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        in.wheel.type = OgreBites::MOUSEWHEEL;
        // One per notch.
        in.wheel.y = wheel->angleDelta().y() / 120;
        break;
    }
    case QEvent::Resize:
        if (Ogre::RenderWindow* window = getRenderWindow()) {
            // Told the size: asked, the X server may still answer the old
            // one, which the toolkit has not sent yet, and the picture and
            // its rays would stay at the size the window was made with.
            window->resize(unsigned(qMax(1, qRound(m_window->width() * ratio))),
                           unsigned(qMax(1, qRound(m_window->height() * ratio))));
            window->windowMovedOrResized();
            windowResized(window);
        }
        break;
    case QEvent::Expose:
    case QEvent::UpdateRequest:
        renderNow();
        break;
    default:
        break;
    }
    if (in.type != 0) {
        const bool was = m_inEvent;
        m_inEvent = true;
        _fireInputEvent(in, 0);
        m_inEvent = was;
    }
    return QObject::eventFilter(watched, event);
}
