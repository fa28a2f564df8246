#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSplitter>
#include <QTemporaryDir>

#include "previewfiledialog.h"
#include "testenvironment.h"

class TestPreviewFileDialog : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    static QByteArray head(bool flag, const QImage& image)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << flag;
        if (flag)
            out << image;
        out << quint32(0xA0B0C0D1) << qint32(123);
        return bytes;
    }

private slots:
    void construction()
    {
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri File"), m_dir.path(),
                                 QStringLiteral("File Velto.Cad vltc (*.vltc)"), 180);
        QCOMPARE(dialog.objectName(), QStringLiteral("PreviewFileDialog"));
        QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(dialog.testOption(QFileDialog::ReadOnly));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Apri File"));
        QCOMPARE(dialog.minimumWidth(), 700);
        QCOMPARE(dialog.maximumWidth(), 1100);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("labelPreview"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Preview"));
        QVERIFY(label->minimumSize() == QSize(400, 400));
        QCOMPARE(dialog.getSizePanel(), 180);
        dialog.show();
        QCoreApplication::processEvents();
        QCOMPARE(dialog.getSizePanel(), 180);
        dialog.findChild<QSplitter*>(QStringLiteral("splitter"))->setSizes({240, 500});
        QCOMPARE(dialog.getSizePanel(), 240);
    }

    void preview_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("picture");
        QImage image(40, 20, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        }
        QTest::newRow("document with preview") << "a.vltc" << head(true, image) << QString() << true;
        QTest::newRow("floor without preview") << "a.vltl" << head(false, QImage()) << "Preview assente" << false;
        QTest::newRow("object, null image") << "a.vlto" << head(true, QImage()) << "Invalid Image" << false;
        QTest::newRow("empty own file") << "b.plvk" << QByteArray() << "Preview assente" << false;
        QTest::newRow("own extension in capitals") << "a.VLTC" << head(true, image) << "not an image" << false;
        QTest::newRow("plain image") << "a.png" << png << QString() << true;
        QTest::newRow("not an image") << "a.txt" << QByteArray("testo") << "not an image" << false;
    }

    void preview()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, picture);
        const QString path = write(name, bytes);
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri File"), m_dir.path(), QString(), 150);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("labelPreview"));
        dialog.OnCurrentChanged(path);
        QCOMPARE(!label->pixmap(Qt::ReturnByValue).isNull(), picture);
        if (!picture)
            QCOMPARE(label->text(), text);
    }

    void missingOwnFile()
    {
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri File"), m_dir.path(), QString(), 150);
        dialog.OnCurrentChanged(m_dir.path() + QStringLiteral("/assente.vltc"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("labelPreview"))->text(), QStringLiteral("Preview assente"));
    }
};

VELTOCAD_TEST_MAIN(TestPreviewFileDialog)

#include "tst_previewfiledialog.moc"
