#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QtTest>

#include "app/mainwindow.h"
#include "elements/ctipolucrec.h"
#include "elements/ctiposegrec.h"
#include "scene/scene.h"
#include "testenvironment.h"

// The window's check of an item pointer compares it with the scene's items
// and never follows it: a freed item answers false without being read.
class TestItemValid : public QObject
{
    Q_OBJECT

private slots:
    void answersByMembership_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("valid");
        QTest::newRow("on a floor") << QStringLiteral("floor") << true;
        QTest::newRow("top level") << QStringLiteral("top") << true;
        QTest::newRow("other scene") << QStringLiteral("other") << false;
        QTest::newRow("no scene") << QStringLiteral("none") << false;
        QTest::newRow("taken out") << QStringLiteral("removed") << false;
    }

    void answersByMembership()
    {
        QFETCH(QString, where);
        QFETCH(bool, valid);
        MainWindow w;
        QGraphicsScene other;
        QGraphicsItem* item = nullptr;
        if (where == QLatin1String("floor")) {
            item = new CTipoSegRec(QLineF(0, 0, 10, 10), w.mainHdl.at(0), &w);
        } else {
            item = new QGraphicsRectItem(0, 0, 5, 5);
            if (where == QLatin1String("top") || where == QLatin1String("removed"))
                w.scene()->addItem(item);
            if (where == QLatin1String("removed"))
                w.scene()->removeItem(item);
            if (where == QLatin1String("other"))
                other.addItem(item);
        }
        QCOMPARE(w.myGraphicsItemValid(item), valid);
        if (!item->scene())
            delete item;
    }

    void nullIsNotValid()
    {
        MainWindow w;
        QVERIFY(!w.myGraphicsItemValid(nullptr));
    }

    void deletedItemIsNotValid_data()
    {
        QTest::addColumn<bool>("element");
        QTest::newRow("element") << true;
        QTest::newRow("plain item") << false;
    }

    void deletedItemIsNotValid()
    {
        QFETCH(bool, element);
        MainWindow w;
        QGraphicsItem* item = nullptr;
        if (element) {
            item = new CTipoSegRec(QLineF(0, 0, 10, 10), w.mainHdl.at(0), &w);
        } else {
            item = new QGraphicsRectItem(0, 0, 5, 5);
            w.scene()->addItem(item);
        }
        QVERIFY(w.myGraphicsItemValid(item));
        // Only the address is kept; the check must not read what it points to.
        const quintptr address = reinterpret_cast<quintptr>(item);
        delete item;
        QVERIFY(!w.myGraphicsItemValid(reinterpret_cast<QGraphicsItem*>(address)));
    }
};

VELTOCAD_TEST_MAIN(TestItemValid)
#include "tst_itemvalid.moc"
