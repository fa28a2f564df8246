// The point-list import: the format dialog, the file, the points on the
// active floor in one undo step and what the user is told about lines that
// could not be read.
#include <QComboBox>
#include <QDataStream>
#include <QDir>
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
QString settingsFile()
{
    return TestEnvironment::appDataDir() + QStringLiteral("/xyzformat.vltcfg");
}

void scriviImpostazioni(const QVector<qint32>& values)
{
    QDir().mkpath(TestEnvironment::appDataDir());
    QFile file(settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QDataStream out(&file);
    out.setVersion(_DataStream_);
    for (qint32 v : values)
        out << v;
}

// What the five column lists and the separator list show.
QList<int> scelte(const DialogImportazioneXYZ& d)
{
    QList<int> out;
    for (const char* name : {"campo1", "campo2", "campo3", "campo4", "campo5", "separatore"})
        out << d.findChild<QComboBox*>(QLatin1String(name))->currentIndex();
    return out;
}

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
        QFile::remove(settingsFile());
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
        m_w->FormatLunghezza()->setUnitaDiMisura(MyFormatter::kcentimetri);
        // The dialog is set by keys: separator ";", unit metres.
        ModalWatch format(DialogImportazioneXYZ::staticMetaObject, [](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Formato Importazione XYZ"));
            auto* separator = dialog->findChild<QComboBox*>(QStringLiteral("separatore"));
            auto* unit = dialog->findChild<QComboBox*>(QStringLiteral("comboBox"));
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

        QCOMPARE(m_w->separatore(), QChar(QLatin1Char(';')));
        QCOMPARE(m_w->separatoreIndex(), 2);
        const QList<MyPuntoGraphicItem*> points = punti(m_floor);
        QCOMPARE(points.size(), 1);
        QCOMPARE(points.first()->scenePos(), QPointF(1000, 2000));
        QCOMPARE(points.first()->quotaElemento(), 500.0);

        // Without a settings file the choices come back at the next opening;
        // the unit follows the length unit again. OK wrote no file.
        DialogImportazioneXYZ again(m_w);
        QCOMPARE(again.findChild<QComboBox*>(QStringLiteral("separatore"))->currentIndex(), 2);
        QCOMPARE(again.getIndexUM(), int(U::kCentimetri));
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void cancelledFormatAsksNoFile()
    {
        ModalWatch format(DialogImportazioneXYZ::staticMetaObject, [](QDialog* dialog) { dialog->reject(); });
        ModalWatch files(QFileDialog::staticMetaObject, [](QDialog* dialog) { dialog->reject(); });
        m_w->ui->actionXYZ->trigger();
        QCOMPARE(format.shown(), 1);
        QCOMPARE(files.shown(), 0);
        QCOMPARE(m_w->separatoreIndex(), 0);
    }

    void damagedSettingsFileKeepsTheDefaults_data()
    {
        QTest::addColumn<QVector<qint32>>("values");
        QTest::newRow("short") << QVector<qint32>{100, 1, 0};
        QTest::newRow("one short") << QVector<qint32>{100, 1, 0, 2, 3, 3};
        QTest::newRow("column meaning out of range") << QVector<qint32>{100, 1, 7, 2, 3, 3, 1};
        QTest::newRow("separator out of range") << QVector<qint32>{100, 1, 0, 2, 3, 3, 5};
        QTest::newRow("negative column meaning") << QVector<qint32>{100, -1, 0, 2, 3, 3, 1};
    }

    void damagedSettingsFileKeepsTheDefaults()
    {
        QFETCH(QVector<qint32>, values);
        scriviImpostazioni(values);
        m_w->FormatLunghezza()->setUnitaDiMisura(MyFormatter::kmetri);
        DialogImportazioneXYZ d(m_w);
        QCOMPARE(scelte(d), (QList<int>{0, 1, 2, 3, 3, 0}));
        const tFormatoXYZ initial;
        for (int i = 0; i < LetturaXYZ::kColonne; ++i)
            QCOMPARE(m_w->formatoXYZ(i), initial.indexCampi[i]);
        QCOMPARE(m_w->separatoreIndex(), 0);
        QCOMPARE(m_w->separatore(), initial.separatore);
        QCOMPARE(d.getIndexUM(), int(U::kMetri));
    }

    void defaultsWithoutFile_data()
    {
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<int>("unita");
        QTest::newRow("millimetres") << int(MyFormatter::kmillimetri) << int(U::kMillimetri);
        QTest::newRow("centimetres") << int(MyFormatter::kcentimetri) << int(U::kCentimetri);
        QTest::newRow("metres") << int(MyFormatter::kmetri) << int(U::kMetri);
        QTest::newRow("kilometres") << int(MyFormatter::kchilometri) << int(U::kMetri);
        QTest::newRow("feet") << int(MyFormatter::kpiedi) << int(U::kPiedi);
        QTest::newRow("inches") << int(MyFormatter::kpollici) << int(U::kPollici);
        // Units the list has not: centimetres, never no entry.
        QTest::newRow("the user's own") << int(MyFormatter::KUMutente) << int(U::kCentimetri);
        QTest::newRow("feet with fractions") << int(MyFormatter::kpiediFraz) << int(U::kCentimetri);
    }

    void defaultsWithoutFile()
    {
        QFETCH(int, lunghezza);
        QFETCH(int, unita);
        m_w->FormatLunghezza()->setUnitaDiMisura(MyFormatter::UnitOfMeasure(lunghezza));
        DialogImportazioneXYZ d(m_w);
        QCOMPARE(scelte(d), (QList<int>{0, 1, 2, 3, 3, 0}));
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("campo4"))->currentText(), QStringLiteral("Ignora"));
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("separatore"))->currentText(), QStringLiteral("Tab"));
        QCOMPARE(d.getIndexUM(), unita);
    }

    void saveWritesTheRecord()
    {
        bool stillOpen = true;
        ModalWatch format(DialogImportazioneXYZ::staticMetaObject, [&stillOpen](QDialog* dialog) {
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
            stillOpen = dialog->isVisible();
        });
        DialogImportazioneXYZ d(m_w);
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QVERIFY(!stillOpen);
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().toHex(),
                 QByteArray("00000064" "00000000" "00000001" "00000002" "00000003" "00000003" "00000000"));
    }

    void semicolonGivesIndexTwo()
    {
        ModalWatch format(DialogImportazioneXYZ::staticMetaObject, [](QDialog* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("separatore"))->setCurrentIndex(2);
            dialog->findChild<QComboBox*>(QStringLiteral("campo1"))->setCurrentIndex(1);
            dialog->findChild<QComboBox*>(QStringLiteral("campo2"))->setCurrentIndex(0);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        DialogImportazioneXYZ d(m_w);
        QCOMPARE(d.exec(), int(QDialog::Accepted));
        QCOMPARE(m_w->separatore(), QChar(QLatin1Char(';')));
        QCOMPARE(m_w->separatoreIndex(), 2);
        QCOMPARE(m_w->formatoXYZ(0), 1);
        QCOMPARE(m_w->formatoXYZ(1), 0);
        QVERIFY(!QFile::exists(settingsFile()));
    }

    void savedDefaultsReplaceAnUnsavedChoice()
    {
        scriviImpostazioni({100, 1, 0, 2, 3, 3, 4});
        ModalWatch format(DialogImportazioneXYZ::staticMetaObject, [](QDialog* dialog) {
            QCOMPARE(scelte(*static_cast<DialogImportazioneXYZ*>(dialog)), (QList<int>{1, 0, 2, 3, 3, 4}));
            dialog->findChild<QComboBox*>(QStringLiteral("separatore"))->setCurrentIndex(1);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        {
            DialogImportazioneXYZ d(m_w);
            QCOMPARE(d.exec(), int(QDialog::Accepted));
        }
        QCOMPARE(m_w->separatore(), QChar(QLatin1Char(',')));
        QCOMPARE(m_w->separatoreIndex(), 1);
        DialogImportazioneXYZ next(m_w);
        QCOMPARE(scelte(next), (QList<int>{1, 0, 2, 3, 3, 4}));
        QCOMPARE(m_w->separatoreIndex(), 4);
    }

    void restoreDefaultsWithoutFileShowsTheLastAccepted()
    {
        m_w->setSeparatoreIndex(3);
        m_w->setSeparatore(QLatin1Char(':'));
        m_w->setFormatoXYZ(2, 3);
        DialogImportazioneXYZ d(m_w);
        d.show();
        d.findChild<QComboBox*>(QStringLiteral("separatore"))->setCurrentIndex(1);
        d.findChild<QComboBox*>(QStringLiteral("campo3"))->setCurrentIndex(2);
        d.setIndexUM(U::kPollici);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::RestoreDefaults)->click();
        QVERIFY(d.isVisible());
        QCOMPARE(scelte(d), (QList<int>{0, 1, 3, 3, 3, 3}));
        QCOMPARE(d.getIndexUM(), int(U::kPollici));
    }

    // The settings file's place taken by a folder: nothing can be written.
    void saveThatCannotWriteSaysSo()
    {
        QVERIFY(QDir().mkpath(settingsFile()));
        MessageRecord record;
        DialogImportazioneXYZ d(m_w);
        d.show();
        d.findChild<QComboBox*>(QStringLiteral("separatore"))->setCurrentIndex(4);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        QVERIFY(QDir().rmdir(settingsFile()));
        QCOMPARE(record.messages.size(), 1);
        QVERIFY2(record.texts().first().startsWith(QStringLiteral("Impossibile salvare il formato XYZ")),
                 qPrintable(record.texts().first()));
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        // Once told, OK closes it as ever.
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(m_w->separatoreIndex(), 4);
    }
};

VELTOCAD_TEST_MAIN(TestXyzImport)
#include "tst_xyzimport.moc"
