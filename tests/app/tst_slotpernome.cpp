/*
 * Runs two connect-by-name functions in turn on identical object trees and compares what they
 * connected. For each, run builds an owner with named emitters, records the warnings given while
 * connecting, then fires the signals so that the connected slots log their own names and the
 * sender's tag. Equal logs and warnings mean equal choices, and the order of the entries counts
 * too. The toolkit's result is also checked for chosen entries, since two empty results would be
 * equal as well.
 */
#include <QtTest>

#include "slotpernome.h"

// The window's own connection of its slots by name must choose exactly what
// the toolkit chooses: the same sender for every slot, the same signal among
// overloads and default arguments, and the same warnings.

class Emitter : public QObject
{
    Q_OBJECT

public:
    Emitter(const QString& name, QObject* parent)
        : QObject(parent)
    {
        setObjectName(name);
    }

    void fire()
    {
        emit clicked();
        emit c();
        emit b_c();
        // The two valueChanged calls let the log show whether a slot was joined to one overload or
        // to both.
        emit valueChanged(7);
        emit valueChanged(7, 8);
        emit triggered(true);
        emit ping();
    }

signals:
    void clicked();
    void c();
    void b_c();
    void valueChanged(int);
    void valueChanged(int, int);
    void triggered(bool checked = false);
    void ping();
};

class Owner : public QObject
{
    Q_OBJECT

public:
    QStringList log;
    void fire() { emit ping(); }

signals:
    void ping();

public slots:
    void on_a_clicked() { note("on_a_clicked"); }
    // Fits object a with signal b_c as well as object a_b with signal c; the test expects a_b.
    void on_a_b_c() { note("on_a_b_c"); }
    void on_a_b_clicked() { note("on_a_b_clicked"); }
    void on_dup_ping() { note("on_dup_ping"); }
    void on_deep_ping() { note("on_deep_ping"); }
    void on_a_valueChanged() { note("on_a_valueChanged()"); }
    void on_a_valueChanged(int a, int b) { note(QStringLiteral("on_a_valueChanged(%1,%2)").arg(a).arg(b)); }
    void on_a_triggered() { note("on_a_triggered"); }
    // The default argument lets ping(), which carries no value, call this slot; it then logs 3.
    void on_a_b_ping(int n = 3) { note(QStringLiteral("on_a_b_ping %1").arg(n)); }
    void on_self_ping() { note("on_self_ping"); }
    void on_nobody_clicked() { note("on_nobody_clicked"); }
    void on_clicked() { note("on_clicked"); }
    void on_() { note("on_"); }

private:
    void note(const QString& slot)
    {
        // sender() is set only while a signal is calling the slot, so a direct call would log a
        // question mark.
        const QObject* from = sender();
        log << slot + QStringLiteral(" <- ")
                   + (from ? from->property("tag").toString() : QStringLiteral("?"));
    }
};

namespace {

QStringList s_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        s_warnings << message;
}

// A tree where names are prefixes of others, repeat, nest and lack signals.
QList<Emitter*> build(Owner& owner)
{
    owner.setObjectName(QStringLiteral("self"));
    owner.setProperty("tag", QStringLiteral("self"));
    QList<Emitter*> emitters;
    // The tag tells apart emitters whose object names are equal, like the two called dup, or
    // empty.
    const auto add = [&](const QString& name, QObject* parent, const QString& tag) {
        auto* e = new Emitter(name, parent);
        e->setProperty("tag", tag);
        emitters << e;
        return e;
    };
    add(QStringLiteral("a_b"), &owner, QStringLiteral("a_b"));
    add(QStringLiteral("a"), &owner, QStringLiteral("a"));
    // The first object named dup has no ping signal, so the search must go on to the next one of
    // that name.
    auto* plain = new QObject(&owner);
    plain->setObjectName(QStringLiteral("dup"));
    add(QStringLiteral("dup"), &owner, QStringLiteral("second dup"));
    add(QStringLiteral("dup"), &owner, QStringLiteral("third dup"));
    auto* box = new QObject(&owner);
    box->setObjectName(QStringLiteral("box"));
    add(QStringLiteral("deep"), box, QStringLiteral("deep"));
    add(QString(), &owner, QStringLiteral("nameless"));
    return emitters;
}

struct Outcome
{
    QStringList log;
    QStringList warnings;
};

Outcome run(void (*connect)(QObject*))
{
    Owner owner;
    const QList<Emitter*> emitters = build(owner);
    s_warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    connect(&owner);
    // The handler goes back before the signals are fired, so s_warnings holds messages from
    // connecting only.
    qInstallMessageHandler(previous);
    for (Emitter* e : emitters)
        e->fire();
    owner.fire();
    return {owner.log, s_warnings};
}

} // namespace

class TestSlotPerNome : public QObject
{
    Q_OBJECT

private slots:
    void choosesAsTheToolkit()
    {
        const Outcome toolkit = run(&QMetaObject::connectSlotsByName);
        const Outcome ours = run(&SlotPerNome::collega);
        QCOMPARE(ours.log, toolkit.log);
        QCOMPARE(ours.warnings, toolkit.warnings);
        // The tree does reach every case it was made for.
        QVERIFY(toolkit.log.contains(QStringLiteral("on_a_b_c <- a_b")));
        QVERIFY(toolkit.log.contains(QStringLiteral("on_a_b_clicked <- a_b")));
        QVERIFY(toolkit.log.contains(QStringLiteral("on_dup_ping <- second dup")));
        QVERIFY(toolkit.log.contains(QStringLiteral("on_deep_ping <- deep")));
        QVERIFY(toolkit.log.contains(QStringLiteral("on_a_valueChanged(7,8) <- a")));
        QVERIFY(toolkit.log.contains(QStringLiteral("on_a_triggered <- a")));
        QVERIFY(toolkit.log.contains(QStringLiteral("on_self_ping <- self")));
        // One entry although a sends both overloads: the slot without arguments is joined to just
        // one of them.
        QCOMPARE(toolkit.log.count(QStringLiteral("on_a_valueChanged() <- a")), 1);
        QCOMPARE(toolkit.warnings.size(), 3);
    }

    void nullOwner() { SlotPerNome::collega(nullptr); }
};

QTEST_GUILESS_MAIN(TestSlotPerNome)
#include "tst_slotpernome.moc"
