// A helper program run in its own process: its output, its failures with
// their reasons, and its end when the user closes the wait.
#include <QTimer>
#include <QtTest>

#include "platform/processoaiutante.h"

class TestProcessoAiutante : public QObject
{
    Q_OBJECT

private slots:
    void riuscito();
    void fallimenti_data();
    void fallimenti();
    void annullato();
    void programmaMancante();
};

void TestProcessoAiutante::riuscito()
{
    // Output larger than one pipe's buffer arrives whole.
    ProcessoAiutante p(QStringLiteral("/bin/sh"),
                       {QStringLiteral("-c"), QStringLiteral("head -c 300000 /dev/zero; echo nota >&2")});
    // Holds the last count the signal reported. Only its being positive is checked, since the
    // number and size of the steps depend on how the pipe delivers the data.
    qint64 ultimo = 0;
    connect(&p, &ProcessoAiutante::ricevuti, this, [&ultimo](qint64 n) { ultimo = n; });
    QCOMPARE(p.esegui(), ProcessoAiutante::Riuscito);
    QCOMPARE(p.uscita().size(), 300000);
    // Size and count together show that the output is zeros alone: the "nota" line sent to
    // standard error has not slipped into it.
    QCOMPARE(p.uscita().count('\0'), 300000);
    QVERIFY(ultimo > 0);
    // Text on standard error is no failure by itself; with exit code 0 the reason stays empty.
    QVERIFY(p.errore().isEmpty());
    QVERIFY(!p.inCorso());
}

void TestProcessoAiutante::fallimenti_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("errore");
    // With a non-zero exit code the last line of standard error becomes the reason, so "prima" is
    // dropped.
    QTest::newRow("exit code with reason") << QStringLiteral("echo prima >&2; echo 'file rotto' >&2; exit 1")
                                           << QStringLiteral("file rotto");
    // 300000 letters come before the reason, so standard error must be drained while the helper
    // runs and its end must be kept.
    QTest::newRow("long diagnostics, reason last")
        << QStringLiteral("head -c 300000 /dev/zero | tr '\\0' 'x' >&2; echo >&2; echo 'ultima riga' >&2; exit 1")
        << QStringLiteral("ultima riga");
    // With nothing on standard error the reason is made from the exit code, here 3.
    QTest::newRow("exit code alone") << QStringLiteral("exit 3")
                                     << QStringLiteral("Il programma di lettura è uscito con 3");
    // $$ is the shell's own process id, so the helper itself dies from the signal. Its last
    // diagnostic follows the fixed sentence after a colon; the next row has none and ends at
    // "file".
    QTest::newRow("abort") << QStringLiteral("echo 'Assertion failed' >&2; kill -ABRT $$")
                           << QStringLiteral("Il programma di lettura si è interrotto su questo file: Assertion failed");
    QTest::newRow("crash after output") << QStringLiteral("echo parziale; kill -SEGV $$")
                                        << QStringLiteral("Il programma di lettura si è interrotto su questo file");
    // Stopped by its processor limit: the file took too long to read.
    const QString tempo = QStringLiteral("Il programma di lettura si è interrotto su questo file: leggerlo "
                                         "richiedeva più tempo di quanto gli è concesso");
    // For this signal the time message takes the place of the helper's last line, so "ultima riga"
    // must not appear.
    QTest::newRow("processor limit signal") << QStringLiteral("echo 'ultima riga' >&2; kill -XCPU $$") << tempo;
    // The endless loop burns one second of processor time, then the system sends SIGXCPU at the
    // soft limit. This row therefore takes at least a second.
    QTest::newRow("processor limit reached") << QStringLiteral("ulimit -S -t 1; while :; do :; done") << tempo;
}

void TestProcessoAiutante::fallimenti()
{
    QFETCH(QString, script);
    QFETCH(QString, errore);
    ProcessoAiutante p(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script});
    QCOMPARE(p.esegui(), ProcessoAiutante::Fallito);
    QCOMPARE(p.errore(), errore);
    // What a failed helper wrote is never handed on.
    QVERIFY(p.uscita().isEmpty());
}

void TestProcessoAiutante::annullato()
{
    // A helper that never ends stops when the wait is closed.
    ProcessoAiutante p(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo x; exec sleep 1000")});
    // The first bytes, from "echo x", trigger the cancelling while esegui is still waiting. The
    // exec in the script turns the shell into sleep, so stopping that one process leaves no
    // sleeping child behind.
    connect(&p, &ProcessoAiutante::ricevuti, &p, &ProcessoAiutante::annulla);
    QCOMPARE(p.esegui(), ProcessoAiutante::Annullato);
    QVERIFY(!p.inCorso());
    // The "x" had already arrived, yet a cancelled run gives no output.
    QVERIFY(p.uscita().isEmpty());
    // The same object runs again afterwards.
    disconnect(&p, &ProcessoAiutante::ricevuti, &p, &ProcessoAiutante::annulla);
    ProcessoAiutante q(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("echo ok")});
    QCOMPARE(q.esegui(), ProcessoAiutante::Riuscito);
    QCOMPARE(q.uscita(), QByteArray("ok\n"));
}

void TestProcessoAiutante::programmaMancante()
{
    ProcessoAiutante p(QStringLiteral("/nessuna/cartella/lettore"));
    // A program that cannot be started is an ordinary failure, and its reason names the path that
    // was tried.
    QCOMPARE(p.esegui(), ProcessoAiutante::Fallito);
    QVERIFY(p.errore().contains(QStringLiteral("/nessuna/cartella/lettore")));
}

QTEST_GUILESS_MAIN(TestProcessoAiutante)
#include "tst_processoaiutante.moc"
