/*
 * Captures messages of the fandrel.trace category in a file-wide list while a TracceFandrel object
 * lives, and passes the others to the handler installed before it. The constructor empties the
 * list, turns the category on and then installs the handler; the destructor unwinds this. Objects
 * share the list, so only one should live at a time.
 */
#include "traccefandrel.h"

#include <QLoggingCategory>


namespace {

QStringList g_messages;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (context.category && qstrcmp(context.category, "fandrel.trace") == 0) {
        g_messages.append(message);
        return;
    }
    if (g_previous)
        g_previous(type, context, message);
}

} // namespace

TracceFandrel::TracceFandrel()
{
    g_messages.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("fandrel.trace.debug=true"));
    m_previous = qInstallMessageHandler(handler);
    g_previous = m_previous;
}

TracceFandrel::~TracceFandrel()
{
    qInstallMessageHandler(m_previous);
    QLoggingCategory::setFilterRules(QStringLiteral("fandrel.trace.debug=false"));
    g_messages.clear();
}

QStringList TracceFandrel::messages() const
{
    return g_messages;
}

QStringList TracceFandrel::starting(const QString& prefix) const
{
    QStringList out;
    for (const QString& m : g_messages) {
        if (m.startsWith(prefix))
            out.append(m);
    }
    return out;
}
