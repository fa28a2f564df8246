/*
 * Redirects the home and XDG folders of the process into a temporary directory that lives as long
 * as the object. It must be created before the application object and outlive it, since paths
 * looked up earlier would still lead to the user's real folders.
 */
#include "testenvironment.h"

#include <QDir>
#include <QStandardPaths>

namespace {
// The environment created last, null once one has been destroyed; it is not owned here.
TestEnvironment* s_current = nullptr;
}

TestEnvironment::TestEnvironment()
{
    const QString root = m_dir.path();
    for (const char* sub : {"home", "data", "config", "cache", "runtime"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root + QStringLiteral("/config")));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(root + QStringLiteral("/cache")));
    // The XDG rules want the runtime folder open to its owner alone, and Qt complains about wider
    // permissions.
    QFile::setPermissions(root + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root + QStringLiteral("/runtime")));
    s_current = this;
}

TestEnvironment::~TestEnvironment()
{
    s_current = nullptr;
}

TestEnvironment* TestEnvironment::current()
{
    return s_current;
}

void TestEnvironment::nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("VeltoCad"));
    QCoreApplication::setOrganizationName(QStringLiteral("Calvestra"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("calvestra.it"));
    // Comes after the names, because the path is built from them: the organization's folder under
    // "data", then the application's.
    QDir().mkpath(appDataDir());
}

QString TestEnvironment::appDataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}
