#include "core/messagehook.h"

#include "core/tracce.h"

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

} // namespace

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
    if (const Show& show = installedShow()) {
        show(message);
        return;
    }
    if (message.informative.isEmpty())
        qCWarning(lcTraccia).noquote() << message.text;
    else
        qCWarning(lcTraccia).noquote() << message.text << message.informative;
}

bool MessageHook::ask(const Message& question)
{
    if (const Ask& ask = installedAsk())
        return ask(question);
    qCWarning(lcTraccia).noquote() << question.text << question.informative << "-> no";
    return false;
}
