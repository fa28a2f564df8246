/*
 * Tests a dialog that plays an animated GIF once, then closes and is deleted. Separate slots check
 * its form, the GIF resource, and three ways it ends: the frame handler called by hand, real
 * playback and a click. Dialogs that end this way are watched through QPointer, which turns null
 * once the object is destroyed.
 */
#include <QLabel>
#include <QMovie>
#include <QPointer>

#include "dialogprompt.h"
#include "testenvironment.h"
#include "ui_dialogprompt.h"

class TestDialogPrompt : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        QWidget parent;
        DialogPrompt prompt(&parent);
        QVERIFY(prompt.ismovieOk());
        QCOMPARE(prompt.objectName(), QStringLiteral("DialogPrompt"));
        QCOMPARE(prompt.size(), QSize(600, 330));
        QCOMPARE(prompt.windowModality(), Qt::ApplicationModal);
        // Qt keeps the opacity in 255ths, so 0.7 reads back as about 0.698 and an exact compare
        // would fail.
        QVERIFY(qAbs(prompt.windowOpacity() - 0.7) < 0.01);
        auto* hint = prompt.findChild<QLabel*>(QStringLiteral("label_2"));
        QVERIFY(hint);
        QCOMPARE(hint->text(), QStringLiteral("   Click per interrompere"));
        QVERIFY(hint->font().italic());
        QCOMPARE(hint->maximumHeight(), 20);
        auto* picture = prompt.findChild<QLabel*>(QStringLiteral("label"));
        QCOMPARE(picture->movie(), prompt.movie());
    }

    void animationIsOurs()
    {
        QMovie movie(QStringLiteral(":veltocad26prompt.gif"));
        QVERIFY(movie.isValid());
        QVERIFY(movie.frameCount() > 10);
        QVERIFY(movie.jumpToFrame(0));
        // Fits the picture label above the hint line.
        QCOMPARE(movie.currentImage().size(), QSize(600, 310));
    }

    void playsOnceThenCloses()
    {
        QWidget parent;
        QPointer<DialogPrompt> prompt = new DialogPrompt(&parent);
        prompt->show();
        const int last = prompt->movie()->frameCount() - 1;
        // Frame numbers start at 0, so frameCount() - 1 is the last one; the frame before it must
        // leave the dialog open.
        prompt->frameChanged_Handler(last - 1);
        QVERIFY(prompt->isVisible());
        prompt->frameChanged_Handler(last);
        QVERIFY(!prompt->isVisible());
        QCOMPARE(prompt->loopCounter(), 1);
        // Closing hides the dialog at once, but its deletion needs the event loop, so this polls.
        QTRY_VERIFY(prompt.isNull());
    }

    void realPlaybackEnds()
    {
        QWidget parent;
        QPointer<DialogPrompt> prompt = new DialogPrompt(&parent);
        prompt->show();
        QTRY_VERIFY_WITH_TIMEOUT(prompt.isNull(), 10000);
    }

    void clickStopsAtOnce()
    {
        QWidget parent;
        QPointer<DialogPrompt> prompt = new DialogPrompt(&parent);
        prompt->show();
        QTest::mouseClick(prompt.data(), Qt::LeftButton);
        QVERIFY(!prompt->isVisible());
        QCOMPARE(prompt->movie()->state(), QMovie::NotRunning);
        QTRY_VERIFY(prompt.isNull());
    }
};

VELTOCAD_TEST_MAIN(TestDialogPrompt)
#include "tst_dialogprompt.moc"
