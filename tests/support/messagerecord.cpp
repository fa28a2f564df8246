#include "messagerecord.h"

#include <QDialog>

MessageRecord::MessageRecord(bool answer)
    : m_watch(
        QDialog::staticMetaObject,
        [this](QDialog* dialog) {
            m_watch.fail(QStringLiteral("%1 opened where no dialog may").arg(describeDialog(dialog)));
            dialog->reject();
        },
        true)
{
    m_show = MessageHook::setShow([this](const MessageHook::Message& message) { messages.append(message); });
    m_ask = MessageHook::setAsk([this, answer](const MessageHook::Message& question) {
        questions.append(question);
        return answer;
    });
}

MessageRecord::~MessageRecord()
{
    MessageHook::setShow(m_show);
    MessageHook::setAsk(m_ask);
}

QStringList MessageRecord::texts() const
{
    QStringList list;
    for (const MessageHook::Message& message : messages)
        list << message.text;
    return list;
}
