#pragma once

#include <QString>

#include <functional>

// What the code below app/ tells or asks the user goes through here: app/
// installs its boxes; with none installed (no window) a message goes to the
// log and a question takes its safe answer, so nothing here ever waits.
class MessageHook
{
public:
    enum class Kind {
        Notice,     // a plain message, acknowledged
        FieldError, // a value refused in a field, with the reason
    };
    struct Message
    {
        Message(QString t = QString(), QString i = QString(), Kind k = Kind::Notice, QString ti = QString())
            : text(std::move(t))
            , informative(std::move(i))
            , kind(k)
            , title(std::move(ti))
        {
        }
        QString text;
        QString informative;
        Kind kind = Kind::Notice;
        // The box's title; the program's name when empty.
        QString title;
    };
    using Show = std::function<void(const Message&)>;
    // Answers true for yes.
    using Ask = std::function<bool(const Message&)>;

    MessageHook() = delete;

    // An empty function puts the quiet default back; each answers the one
    // it replaced.
    static Show setShow(Show show);
    static Ask setAsk(Ask ask);

    static void show(const Message& message);

    // While one lives, the notices of a command are held back and each
    // different one is told once, when the outermost ends: a refusal per
    // element of a large selection would be a box per element.
    class Raccolta
    {
    public:
        Raccolta();
        ~Raccolta();
        Raccolta(const Raccolta&) = delete;
        Raccolta& operator=(const Raccolta&) = delete;
    };
    // No, unless the installed question says yes.
    static bool ask(const Message& question);
};
