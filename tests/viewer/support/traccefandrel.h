#pragma once

#include <QStringList>
#include <QtMessageHandler>

// Turns Fandrel's commentary on and keeps each of its messages while it
// lives; the handler and the rules that were there come back when it goes.
class TracceFandrel
{
public:
    TracceFandrel();
    ~TracceFandrel();
    TracceFandrel(const TracceFandrel&) = delete;
    TracceFandrel& operator=(const TracceFandrel&) = delete;

    QStringList messages() const;
    bool contains(const QString& message) const { return messages().contains(message); }
    int count(const QString& message) const { return messages().count(message); }
    // The messages that begin with prefix.
    QStringList starting(const QString& prefix) const;

private:
    QtMessageHandler m_previous;
};
