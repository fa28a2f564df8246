// Every message box the window shows carries the program's name as its
// title, whatever it tells or asks.
#include <functional>

#include <QtTest>

#include "fatalerrorreport.h"
#include "mainwindow.h"
#include "modalanswer.h"
#include "testenvironment.h"

using Ask = std::function<void(MainWindow&)>;
// Lets QVariant hold an Ask, which addColumn() and QFETCH need to carry a callable through the
// data table.
Q_DECLARE_METATYPE(Ask)

class TestMessageTitles : public QObject
{
    Q_OBJECT

private slots:
    void programName_data()
    {
        QTest::addColumn<Ask>("ask");
        QTest::addColumn<int>("answer");
        // The lambda is wrapped in Ask(...) because operator<< stores a value under its own type:
        // a bare lambda has a closure type that would not match the "ask" column.
        QTest::newRow("closing a modified drawing") << Ask([](MainWindow& w) {
            w.setWindowModified(true);
            w.close();
        }) << int(QMessageBox::Discard);
        QTest::newRow("replacing a modified drawing")
            << Ask([](MainWindow& w) { w.chiediSalvataggio(); }) << int(QMessageBox::Cancel);
        QTest::newRow("a missing cloud file")
            << Ask([](MainWindow& w) { w.cercaFileCloud(QStringLiteral("nuvola.cldc")); })
            << int(QMessageBox::No);
        QTest::newRow("a fatal error")
            << Ask([](MainWindow& w) { FatalErrorReport::show(&w); }) << int(QMessageBox::Ok);
    }

    void programName()
    {
        QFETCH(Ask, ask);
        QFETCH(int, answer);
        MainWindow w;
        // Constructed before ask(w) runs: a modal box holds the call that opened it until it is
        // answered, so whatever answers it has to be waiting already.
        ModalAnswer box{QMessageBox::StandardButton(answer)};
        ask(w);
        QVERIFY(box.seen());
        QVERIFY2(!box.text().isEmpty(), "a box with nothing to say");
        QCOMPARE(box.title(), QStringLiteral("VeltoCad"));
    }
};

VELTOCAD_TEST_MAIN(TestMessageTitles)
#include "tst_messagetitles.moc"
