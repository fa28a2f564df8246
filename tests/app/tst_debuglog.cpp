// The program's running commentary: a drawing session in the window prints
// nothing by default, nor do saving, reopening and quitting; the commentary
// comes back, in its own category, when it is switched on.
#include <QLoggingCategory>
#include <QtTest>
#include <QToolButton>

#include "elements/cameraitem.h"
#include "elements/ctipolucrec.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "scene/graphicsview.h"
#include "scene/scene.h"
#include "scenemouse.h"
#include "testenvironment.h"
#include "ui_mainwindow.h"

namespace {

struct Message
{
    QString category;
    QString text;
};

QList<Message>* g_messages = nullptr;

void record(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    if (g_messages)
        g_messages->append({QString::fromLatin1(context.category), text});
}

// Everything written while it lives, by anyone.
class Listener
{
public:
    Listener()
    {
        g_messages = &m_messages;
        m_previous = qInstallMessageHandler(record);
    }
    ~Listener()
    {
        qInstallMessageHandler(m_previous);
        g_messages = nullptr;
    }
    // What the program wrote; the toolkit's notes on the test platform
    // are not the program's.
    QStringList program() const
    {
        QStringList lines;
        for (const Message& m : m_messages) {
            if (m.category.startsWith(QLatin1String("qt."))
                || m.text == QLatin1String("This plugin does not support propagateSizeHints()")
                || m.text == QLatin1String("This plugin does not support raise()"))
                continue;
            lines << m.category + QStringLiteral(": ") + m.text;
        }
        return lines;
    }
    QStringList inCategory(const QString& category) const
    {
        QStringList lines;
        for (const Message& m : m_messages) {
            if (m.category == category)
                lines << m.text;
        }
        return lines;
    }

private:
    QList<Message> m_messages;
    QtMessageHandler m_previous = nullptr;
};

// An ordinary session: two walls meeting at a corner, a rectangle, the
// selection tool, Ctrl and Shift pressed and let go, a drag, an undo.
void session(MainWindow& w)
{
    QVERIFY(showQuietWindow(w));

    w.ui->toolButton_Disegna->click();
    w.ui->toolButton_Muri->click();
    viewDragPath(&w, {QPointF(200, 200), QPointF(350, 200), QPointF(500, 200)});
    viewDragPath(&w, {QPointF(500, 200), QPointF(500, 300), QPointF(500, 400)});
    w.ui->toolButton_Rettangolo->click();
    viewDragPath(&w, {QPointF(250, 450), QPointF(300, 500), QPointF(350, 550)});
    w.ui->toolButton_Freccia->click();
    for (Qt::Key key : {Qt::Key_Control, Qt::Key_Shift}) {
        QTest::keyPress(&w, key);
        QTest::keyRelease(&w, key);
        QTest::keyPress(w.view()->viewport(), key);
        QTest::keyRelease(w.view()->viewport(), key);
    }
    viewDragPath(&w, {QPointF(230, 430), QPointF(300, 500), QPointF(370, 570)});
    viewDragPath(&w, {QPointF(300, 500), QPointF(330, 520), QPointF(360, 540)});
    QTest::keyClick(&w, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

class TestDebugLog : public QObject
{
    Q_OBJECT

private slots:
    void silentByDefault();
    void commentaryWhenSwitchedOn();
    void silentThroughSaveReopenAndQuit();
};

void TestDebugLog::silentByDefault()
{
    Listener listener;
    {
        MainWindow w;
        session(w);
        QCOMPARE(listener.program(), QStringList());
    }
}

void TestDebugLog::commentaryWhenSwitchedOn()
{
    QLoggingCategory::setFilterRules(QStringLiteral("veltocad.trace=true"));
    Listener listener;
    {
        MainWindow w;
        session(w);
    }
    QLoggingCategory::setFilterRules(QString());
    const QStringList lines = listener.inCategory(QStringLiteral("veltocad.trace"));
    for (const char* text : {"INIZIO mainwindow", "Ctrl è premuto", "Ctrl è rilasciato", "shift è premuto",
                             "premuto shift", "Shift rilasciato", "NO Fusione!!!!"})
        QVERIFY2(lines.contains(QString::fromUtf8(text)), text);
}

// Runs last: quitting takes the DWG services down for the process.
void TestDebugLog::silentThroughSaveReopenAndQuit()
{
    const QString path = TestEnvironment::current()->root() + QStringLiteral("/quieto.vltc");
    Listener listener;
    {
        MainWindow w;
        session(w);
        {
            FileDialogAnswer answer(path);
            w.ui->actionSalva_col_nome->trigger();
            QVERIFY(answer.seen());
        }
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!w.isWindowModified());

        // Opened again as a new session opens its document, drawn on,
        // copied, and closed without saving.
        MainWindow again;
        QVERIFY(again.loadFile(path));
        QVERIFY(showQuietWindow(again));
        QVERIFY(!again.currentLayer()->childItems().isEmpty());
        again.ui->toolButton_Disegna->click();
        again.ui->toolButton_Muri->click();
        viewDragPath(&again, {QPointF(150, 150), QPointF(250, 150), QPointF(350, 150)});
        again.ui->toolButton_Freccia->click();
        QTest::keyClick(&again, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&again, Qt::Key_C, Qt::ControlModifier);
        QVERIFY(again.isWindowModified());
        {
            ModalAnswer discard(QMessageBox::Discard);
            QVERIFY(again.close());
            QVERIFY(discard.seen());
        }
        QVERIFY(w.close());
        // What the application runs on its way out.
        w.quitMyApp();
    }
    const QStringList printed = listener.program();
    QVERIFY2(printed.isEmpty(), qPrintable(printed.join(QLatin1Char('\n'))));
}

VELTOCAD_TEST_MAIN(TestDebugLog)
#include "tst_debuglog.moc"
