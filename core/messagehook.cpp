#include "core/messagehook.h"

#include "core/tracce.h"

#include <QVector>

#include <utility>

namespace {

MessageHook::Show& installedShow()
{
    static MessageHook::Show show;
    return show;
}

MessageHook::Ask& installedAsk()
{
    static MessageHook::Ask ask;
    return ask;
}

struct Trattenuti
{
    int depth = 0;
    QVector<MessageHook::Message> held;
};

Trattenuti& trattenuti()
{
    static Trattenuti t;
    return t;
}

void mostra(const MessageHook::Message& message)
{
    if (const MessageHook::Show& show = installedShow()) {
        show(message);
        return;
    }
    if (message.informative.isEmpty())
        qCWarning(lcTraccia).noquote() << message.text;
    else
        qCWarning(lcTraccia).noquote() << message.text << message.informative;
}

} // namespace

MessageHook::Raccolta::Raccolta()
{
    ++trattenuti().depth;
}

MessageHook::Raccolta::~Raccolta()
{
    Trattenuti& t = trattenuti();
    if (--t.depth > 0)
        return;
    // Taken first: a box shown here may run a command that gathers again.
    const QVector<Message> held = std::exchange(t.held, {});
    for (const Message& m : held)
        mostra(m);
}

MessageHook::Show MessageHook::setShow(Show show)
{
    std::swap(installedShow(), show);
    return show;
}

MessageHook::Ask MessageHook::setAsk(Ask ask)
{
    std::swap(installedAsk(), ask);
    return ask;
}

void MessageHook::show(const Message& message)
{
    Trattenuti& t = trattenuti();
    if (t.depth > 0 && message.kind == Kind::Notice) {
        for (const Message& m : qAsConst(t.held)) {
            if (m.text == message.text && m.informative == message.informative && m.title == message.title)
                return;
        }
        t.held.append(message);
        return;
    }
    mostra(message);
}

bool MessageHook::ask(const Message& question)
{
    if (const Ask& ask = installedAsk())
        return ask(question);
    qCWarning(lcTraccia).noquote() << question.text << question.informative << "-> no";
    return false;
}
