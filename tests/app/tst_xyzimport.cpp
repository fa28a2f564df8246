// The point-list import: the format dialog, the file, the points on the
// active floor in one undo step and what the user is told about lines that
// could not be read.
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "Dialog/dialogimportazionexyz.h"
#include "core/myformatter.h"
#include "elements/ctipolucrec.h"
#include "elements/mypuntographicitem.h"
#include "filedialoganswer.h"
#include "mainwindow.h"
#include "messagerecord.h"
#include "modalanswer.h"
#include "modalwatch.h"
#include "testenvironment.h"
#include "testfloor.h"
#include "ui_mainwindow.h"

namespace {

using U = LetturaXYZ::Unita;
// x, y (scene) and height of each point expected.
using Punti = QList<QList<double>>;

tFormatoXYZ virgole()
{
    tFormatoXYZ f;
    f.indexSeparatore = 1;
    f.separatore = QLatin1Char(',');
    return f;
}

// The live points of the floor, in the order they were added.
QList<MyPuntoGraphicItem*> punti(CTipoLucRec* floor)
{
    QList<MyPuntoGraphicItem*> out;
    for (QGraphicsItem* child : floor->childItems()) {
        auto* point = qgraphicsitem_cast<MyPuntoGraphicItem*>(child);
        if (point && !point->deleted() && point->isVisible())
            out.append(point);
    }
    return out;
}

} // namespace

class TestXyzImport : public QObject
{
    Q_OBJECT

    MainWindow* m_w = nullptr;
    CTipoLucRec* m_floor = nullptr;
    QTemporaryDir m_dir;

    QString scrivi(const QByteArray& content)
    {
        const QString path = m_dir.filePath(QStringLiteral("punti.xyz"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
            return QString();
        return path;
    }

private slots:
    void init()
    {
        m_w = new MainWindow;
        clearStartupFloors(m_w);
        m_floor = addActiveTestFloor(m_w);
        m_w->setWindowModified(false);
        QFile::remove(TestEnvironment::appDataDir() + QStringLiteral("/xyzformat.vltcfg"));
    }
    void cleanup()
    {
        delete m_w;
        m_w = nullptr;
    }

    void import_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("unita");
        QTest::addColumn<int>("preferenza"); // the user's coordinate unit
        QTest::addColumn<Punti>("attesi");
        QTest::addColumn<QString>("messaggio"); // empty: none

        const QByteArray sample = "10,20,5\n\n7\n";
        const QString oneSkipped = QStringLiteral("Punti importati: 1.\nRighe non leggibili saltate: 1");
        QTest::newRow("metres, preference cm") << sample << int(U::kMetri) << int(MyFormatter::kcentimetri)
                                               << Punti{{1000, 2000, 500}} << oneSkipped;
        QTest::newRow("metres, preference m")
            << sample << int(U::kMetri) << int(MyFormatter::kmetri) << Punti{{1000, 2000, 500}} << oneSkipped;
        QTest::newRow("centimetres, preference mm")
            << QByteArray("1.5,2,3\r\n4,5,6\r\n") << int(U::kCentimetri) << int(MyFormatter::kmillimetri)
            << Punti{{1.5, 2, 3}, {4, 5, 6}} << QString();
        QTest::newRow("header skipped and reported")
            << QByteArray("X,Y,Z\n1,2,3\n") << int(U::kCentimetri) << int(MyFormatter::kcentimetri)
            << Punti{{1, 2, 3}} << oneSkipped;
        QTest::newRow("feet") << QByteArray("1,2,3\n") << int(U::kPiedi) << int(MyFormatter::kcentimetri)
                              << Punti{{30.48, 60.96, 91.44}} << QString();
        QTest::newRow("inches") << QByteArray("1,2,10\n") << int(U::kPollici) << int(MyFormatter::kcentimetri)
                                << Punti{{2.54, 5.08, 25.4}} << QString();
        QTest::newRow("millimetres") << QByteArray("10,-20,5\n") << int(U::kMillimetri)
                                     << int(MyFormatter::kcentimetri) << Punti{{1, -2, 0.5}} << QString();
        QTest::newRow("an expression is no number")
            << QByteArray("1+1,2,3\n4,5,6\n") << int(U::kCentimetri) << int(MyFormatter::kcentimetri)
            << Punti{{4, 5, 6}} << oneSkipped;
        QTest::newRow("only bad lines")
            << QByteArray("X,Y,Z\nabc\n1,due,3\n") << int(U::kMetri) << int(MyFormatter::kcentimetri)
            << Punti{} << QStringLiteral("Nessun punto importato dal file.\nRighe non leggibili: 3");
        QTest::newRow("empty file") << QByteArray() << int(U::kMetri) << int(MyFormatter::kcentimetri)
                                    << Punti{} << QStringLiteral("Nessun punto importato dal file.");
    }

    void import()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, unita);
        QFETCH(int, preferenza);
        QFETCH(Punti, attesi);
        QFETCH(QString, messaggio);

        m_w->FormatCoordinate()->setUnitaDiMisura(MyFormatter::UnitOfMeasure(preferenza));
        const QString path = scrivi(content);
        QVERIFY(!path.isEmpty());
        const int steps = m_w->undoStack->count();

        MessageRecord record;
        const LetturaXYZ::Conteggio conto = m_w->importaFileXYZ(path, virgole(), unita);
        QVERIFY(conto.aperto);
        QCOMPARE(conto.punti, qint64(attesi.size()));

        const QList<MyPuntoGraphicItem*> points = punti(m_floor);
        QCOMPARE(points.size(), attesi.size());
        for (int i = 0; i < points.size(); ++i) {
            QCOMPARE(points.at(i)->scenePos(), QPointF(attesi.at(i).at(0), attesi.at(i).at(1)));
            QCOMPARE(points.at(i)->quotaElemento(), attesi.at(i).at(2));
            QCOMPARE(points.at(i)->myDocument(), static_cast<Documento*>(m_w));
        }
        QCOMPARE(record.texts(), messaggio.isEmpty() ? QStringList() : QStringList{messaggio});
        // Points make one step and mark the window; nothing read leaves both alone.
        QCOMPARE(m_w->undoStack->count(), steps + (attesi.isEmpty() ? 0 : 1));
        QCOMPARE(m_w->isWindowModified(), !attesi.isEmpty());
    }

    void oneUndoRemovesAll()
    {
        const QString path = scrivi("1,1,1\n2,2,2\n3,3,3\n");
        QVERIFY(!path.isEmpty());
        m_w->importaFileXYZ(path, virgole(), U::kCentimetri);
        QCOMPARE(punti(m_floor).size(), 3);
        QCOMPARE(m_w->undoStack->undoText(), QStringLiteral("Importa XYZ"));
        m_w->undoStack->undo();
        QCOMPARE(punti(m_floor).size(), 0);
        m_w->undoStack->redo();
        QCOMPARE(punti(m_floor).size(), 3);
    }

    void missingFileDoesNothing()
    {
        MessageRecord record;
        const int steps = m_w->undoStack->count();
        const LetturaXYZ::Conteggio conto =
            m_w->importaFileXYZ(m_dir.filePath(QStringLiteral("nessuno.xyz")), virgole(), U::kMetri);
        QVERIFY(!conto.aperto);
        QVERIFY(record.messages.isEmpty());
        QCOMPARE(m_w->undoStack->count(), steps);
    }

    void actionAsksFormatThenFile()
    {
        const QString path = scrivi("10;20;5\n");
        QVERIFY(!path.isEmpty());
        // The dialog is set by keys: separator ";", unit metres.
        ModalWatch format(DialogImportazioneXYZ::staticMetaObject, [](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Formato Importazione XYZ"));
            auto* separator = dialog->findChild<QComboBox*>(QStringLiteral("comboSeparatore"));
            auto* unit = dialog->findChild<QComboBox*>(QStringLiteral("comboUnita"));
            QCOMPARE(separator->currentText(), QStringLiteral("Tab"));
            QCOMPARE(unit->currentText(), QStringLiteral("Centimetri (cm)"));
            separator->setFocus();
            QTest::keyClick(separator, Qt::Key_Down);
            QTest::keyClick(separator, Qt::Key_Down);
            unit->setFocus();
            QTest::keyClick(unit, Qt::Key_Down);
            QCOMPARE(separator->currentText(), QStringLiteral(";"));
            QCOMPARE(unit->currentText(), QStringLiteral("Metri (m)"));
            QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                              Qt::LeftButton);
        });
        FileDialogAnswer file(path);
        QVERIFY(m_w->ui->actionXYZ->isEnabled());
        m_w->ui->actionXYZ->trigger();
        QCOMPARE(format.shown(), 1);
        QVERIFY(file.seen());
        QVERIFY(file.failures().isEmpty());
        QCOMPARE(file.title, QStringLiteral("Apri XYZ File"));
        QCOMPARE(file.filters, QStringList{QStringLiteral("(*.xyz *.txt)")});
        QVERIFY(file.parented);

        QCOMPARE(m_w->mformatoxyz.separatore, QChar(QLatin1Char(';')));
        QCOMPARE(m_w->mformatoxyz.indexSeparatore, 2);
        const QList<MyPuntoGraphicItem*> points = punti(m_floor);
        QCOMPARE(points.size(), 1);
        QCOMPARE(points.first()->scenePos(), QPointF(1000, 2000));
        QCOMPARE(points.first()->quotaElemento(), 500.0);

        // The choices come back in the next run of the dialog.
        DialogImportazioneXYZ again(m_w);
        QCOMPARE(again.formato().separatore, QChar(QLatin1Char(';')));
        QCOMPARE(again.getIndexUM(), int(U::kMetri));
    }

    void cancelledFormatAsksNoFile()
    {
        ModalWatch format(DialogImportazioneXYZ::staticMetaObject, [](QDialog* dialog) { dialog->reject(); });
        ModalWatch files(QFileDialog::staticMetaObject, [](QDialog* dialog) { dialog->reject(); });
        m_w->ui->actionXYZ->trigger();
        QCOMPARE(format.shown(), 1);
        QCOMPARE(files.shown(), 0);
        QCOMPARE(m_w->mformatoxyz.indexSeparatore, 0);
    }

    void damagedSettingsFileKeepsTheDefaults_data()
    {
        QTest::addColumn<QVector<qint32>>("values");
        QTest::newRow("short") << QVector<qint32>{0, 1, 2};
        QTest::newRow("column meaning out of range") << QVector<qint32>{0, 1, 7, 3, 3, 1, 2};
        QTest::newRow("separator out of range") << QVector<qint32>{0, 1, 2, 3, 3, 5, 2};
        QTest::newRow("unit out of range") << QVector<qint32>{0, 1, 2, 3, 3, 1, -1};
    }

    void damagedSettingsFileKeepsTheDefaults()
    {
        QFETCH(QVector<qint32>, values);
        QDir().mkpath(TestEnvironment::appDataDir());
        QFile file(TestEnvironment::appDataDir() + QStringLiteral("/xyzformat.vltcfg"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out.setVersion(_DataStream_);
        for (qint32 v : qAsConst(values))
            out << v;
        file.close();
        DialogImportazioneXYZ d(m_w);
        const tFormatoXYZ f = d.formato();
        const tFormatoXYZ initial;
        for (int i = 0; i < LetturaXYZ::kColonne; ++i)
            QCOMPARE(f.indexCampi[i], initial.indexCampi[i]);
        QCOMPARE(f.separatore, initial.separatore);
        QCOMPARE(d.getIndexUM(), int(U::kCentimetri));
    }
};

VELTOCAD_TEST_MAIN(TestXyzImport)
#include "tst_xyzimport.moc"
