#pragma once

#include <QList>
#include <QStringList>

#include "core/messagehook.h"
#include "modalwatch.h"

// Takes the place of whatever tells and asks the user, for its lifetime:
// it keeps every message and question, answers questions as told, and
// fails the test on any modal dialog that opens meanwhile. The hooks that
// were installed come back when it goes.
class MessageRecord
{
public:
    explicit MessageRecord(bool answer = false);
    ~MessageRecord();

    QList<MessageHook::Message> messages;
    QList<MessageHook::Message> questions;
    QStringList texts() const;
    // Dialogs that opened while the record lived.
    int dialogs() const { return m_watch.shown(); }

private:
    MessageHook::Show m_show;
    MessageHook::Ask m_ask;
    ModalWatch m_watch;
};
