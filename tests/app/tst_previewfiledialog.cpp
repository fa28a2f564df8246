/*
 * Checks the file dialog with a preview beside its list, using files the tests write themselves.
 * Headers, images and PDFs go into one temporary folder, their paths are handed to the dialog, and
 * the preview label is read back as either a picture or a message. Other tests cover the dialog's
 * layout, the choice of a file whose header holds no preview, the absence of temporary files while
 * a PDF is drawn, and the hand-over to the system's own dialog, whose answer is supplied by
 * FileDialogAnswer.
 */
#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QPdfWriter>
#include <QSplitter>
#include <QTemporaryDir>

#include "app/mainwindow.h"
#include "documentfixture.h"
#include "filedialoganswer.h"
#include "io/cserialize.h"
#include "previewfiledialog.h"
#include "testenvironment.h"

namespace {

QImage filled(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// A PDF whose pages are filled with the colours given, in order.
QByteArray pdf(const QSizeF& pageMillimetres, const QList<QColor>& pages)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(pageMillimetres, QPageSize::Millimeter));
    // Without margins the fill reaches the edges of the sheet, so the preview has the page's
    // proportions and one colour throughout.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    for (int i = 0; i < pages.size(); ++i) {
        // The writer opens with a page ready, so a new one is asked for from the second colour on;
        // two colours give two pages and no blank one.
        if (i > 0)
            writer.newPage();
        painter.fillRect(QRect(0, 0, writer.width(), writer.height()), pages.at(i));
    }
    // Ending the painter finishes the PDF. Returned earlier, the bytes would lack the closing part
    // of the file.
    painter.end();
    return bytes;
}

// The header a document starts with, written by the program's own writer.
QByteArray ownHead(const QImage& preview)
{
    // Given a null image the writer makes a header without a preview, which is how the tests get
    // their files with none.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    CSerialize::writeHeader(out, preview, 123);
    return bytes;
}

// A header that claims a preview and holds a null image.
QByteArray nullPreviewHead()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << true << QImage() << quint32(0xA0B0C0D1) << qint32(123);
    return bytes;
}

QPixmap shown(const PreviewFileDialog& dialog)
{
    // A copy, and a null pixmap when the label shows text instead; the tests tell the two cases
    // apart by that.
    return dialog.findChild<QLabel*>(QStringLiteral("labelPreview"))->pixmap(Qt::ReturnByValue);
}

QString shownText(const PreviewFileDialog& dialog)
{
    return dialog.findChild<QLabel*>(QStringLiteral("labelPreview"))->text();
}

} // namespace

class TestPreviewFileDialog : public QObject
{
    Q_OBJECT

private:
    // Shared by all the tests, so files stay until the object goes. A name used again is
    // overwritten, as opening for writing empties the file.
    QTemporaryDir m_dir;

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        return path;
    }

    // Runs systemPressed, answering the system dialog with path (or
    // cancelling it when path is empty); returns that dialog's title and folder.
    QStringList pressSystem(PreviewFileDialog& dialog, const QString& path)
    {
        // Has to exist before systemPressed is called, so that it is there when the system dialog
        // opens. If none was seen the result is an empty list, which cannot equal the three
        // entries that systemDialog expects.
        FileDialogAnswer answer(path);
        dialog.systemPressed();
        if (!answer.seen())
            return {};
        return {answer.title, answer.directory,
                answer.parented ? QStringLiteral("parent") : QStringLiteral("no parent")};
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
        QCOMPARE(label->text(), QStringLiteral("Anteprima"));
        QVERIFY(label->minimumSize() == QSize(400, 400));
        QVERIFY(label->alignment() == (Qt::AlignHCenter | Qt::AlignVCenter));

        // The preview column sits right of the file view, the rows under
        // the view stay where they were.
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        QVERIFY(grid);
        // The label sits in a layout nested in the grid, so the cell is found by asking each
        // nested layout for it. The -1 values stay if it is nowhere, and the comparison fails.
        int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
        for (int i = 0; i < grid->count(); ++i) {
            QLayout* cell = grid->itemAt(i)->layout();
            if (cell && cell->indexOf(label) >= 0)
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        }
        QCOMPARE(QVector<int>({row, column, rowSpan, columnSpan}), QVector<int>({1, 3, 1, 1}));
        auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
        QCOMPARE(grid->itemAtPosition(1, 1)->widget(), splitter);
        QVERIFY(grid->itemAtPosition(3, 1));

        QCOMPARE(dialog.getSizePanel(), 180);
        dialog.show();
        // Lets the layout settle: showing the dialog must not change the width of 180 it was
        // given. After the splitter is moved the width reported is the new 240, not the one from
        // the constructor.
        QCoreApplication::processEvents();
        QCOMPARE(dialog.getSizePanel(), 180);
        splitter->setSizes({240, 500});
        QCOMPARE(dialog.getSizePanel(), 240);
    }

    // An invalid colour marks a row in which a message is expected and no picture; its aspect of
    // 0.0 is then not looked at.
    void preview_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        // Shown picture: the colour at its centre and width / height.
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("aspect");
        const QImage red = filled(QSize(40, 20), Qt::red);
        // The inner block closes the buffer before the bytes are used.
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            red.save(&buffer, "PNG");
        }
        // Blue first and green second, so a preview of the wrong page shows in the colour.
        const QByteArray twoPages = pdf(QSizeF(200, 100), {Qt::blue, Qt::green});
        const QColor none;

        QTest::newRow("document with preview")
            << "a.vltc" << ownHead(red) << QString() << QColor(Qt::red) << 2.0;
        QTest::newRow("library object with preview")
            << "a.vlto" << ownHead(filled(QSize(30, 60), Qt::blue)) << QString() << QColor(Qt::blue) << 0.5;
        QTest::newRow("floor without preview")
            << "a.vltl" << ownHead(QImage()) << "Preview assente" << none << 0.0;
        QTest::newRow("vorq without preview")
            << "a.vorq" << ownHead(QImage()) << "Preview assente" << none << 0.0;
        // The flag and the image can disagree. A header that promises a preview but holds a null
        // image has its own message, different from that of a header without one.
        QTest::newRow("flag set, null image")
            << "b.vlto" << nullPreviewHead() << "Invalid Image" << none << 0.0;
        QTest::newRow("empty own file") << "b.plvk" << QByteArray() << "Preview assente" << none << 0.0;
        // The program's own extensions count in small letters only. In capitals the file is tried
        // as a plain image and fails, although its header holds a preview.
        QTest::newRow("own extension in capitals")
            << "a.VLTC" << ownHead(red) << "not an image" << none << 0.0;
        QTest::newRow("plain image") << "a.png" << png << QString() << QColor(Qt::red) << 2.0;
        QTest::newRow("not an image") << "a.txt" << QByteArray("testo") << "not an image" << none << 0.0;
        QTest::newRow("pdf, first page") << "a.pdf" << twoPages << QString() << QColor(Qt::blue) << 2.0;
        QTest::newRow("pdf in capitals") << "b.PDF" << twoPages << QString() << QColor(Qt::blue) << 2.0;
        // For PDFs small letters and full capitals are both known, but a mixture is not, and the
        // file is tried as an image.
        QTest::newRow("pdf in mixed case") << "c.Pdf" << twoPages << "not an image" << none << 0.0;
        // A sheet 5 metres wide, to show that the preview copes with a size far beyond the label's
        // and keeps the proportion of 2.
        QTest::newRow("giant pdf sheet")
            << "giant.pdf" << pdf(QSizeF(5000, 2500), {Qt::red}) << QString() << QColor(Qt::red) << 2.0;
        QTest::newRow("damaged pdf") << "d.pdf" << QByteArray("%PDF-1.4\nrotto") << "Preview assente" << none
                                     << 0.0;
        QTest::newRow("empty pdf") << "e.pdf" << QByteArray() << "Preview assente" << none << 0.0;
    }

    void preview()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QColor, colour);
        QFETCH(double, aspect);
        const QString path = write(name, bytes);
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri File"), m_dir.path(), QString(), 150);
        // Called directly, as the file view would on a change of file, so the dialog need not be
        // shown.
        dialog.OnCurrentChanged(path);
        const QPixmap pixmap = shown(dialog);
        QCOMPARE(!pixmap.isNull(), colour.isValid());
        if (!colour.isValid()) {
            QCOMPARE(shownText(dialog), text);
            return;
        }
        const QSize labelSize = dialog.findChild<QLabel*>(QStringLiteral("labelPreview"))->size();
        // The picture is scaled to fit the label with its proportions kept, so at least one side
        // has to equal the label's.
        QVERIFY(pixmap.width() == labelSize.width() || pixmap.height() == labelSize.height());
        // The margin allows for sides rounded to whole pixels.
        QVERIFY(qAbs(double(pixmap.width()) / pixmap.height() - aspect) < 0.02);
        const QImage image = pixmap.toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2).rgb(), colour.rgb());
    }

    // The two messages differ by extension. A missing document is still known as the program's own
    // and has no preview, while the folder, given by an empty name, is tried as an image.
    void missingOwnFileOrFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("missing document") << "assente.vltc"
                                          << "Preview assente";
        QTest::newRow("folder") << QString() << "not an image";
    }

    void missingOwnFileOrFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri File"), m_dir.path(), QString(), 150);
        dialog.OnCurrentChanged(m_dir.path() + QLatin1Char('/') + name);
        QCOMPARE(shownText(dialog), text);
    }

    // A saved document carries the picture of its plan view.
    void savedDocumentShowsItsPreview()
    {
        const QString path = m_dir.path() + QStringLiteral("/salvato.vltc");
        {
            // The window is gone before the dialog reads the file, so the picture can come from
            // nowhere but the disk.
            MainWindow window;
            addFloorWithSegment(&window, true);
            QVERIFY(CSerialize::saveGraphics(path, &window));
        }
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri File"), m_dir.path(), QString(), 150);
        dialog.OnCurrentChanged(path);
        QVERIFY(!shown(dialog).isNull());
    }

    // No preview stored is no reason to refuse the file.
    void documentWithoutPreviewStillOpens()
    {
        const QString path = write(QStringLiteral("senza.vltc"), ownHead(QImage()));
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri File"), m_dir.path(),
                                 QStringLiteral("File Velto.Cad vltc (*.vltc)"), 150);
        dialog.show();
        // A click on the file in the view.
        auto* files = dialog.findChild<QFileSystemModel*>();
        auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
        // The model gathers the folder's entries in the background, so the file's index may not be
        // valid at once.
        QTRY_VERIFY(files->index(path).isValid());
        list->setFocus();
        list->selectionModel()->setCurrentIndex(files->index(path), QItemSelectionModel::ClearAndSelect
                                                                        | QItemSelectionModel::Rows);
        QCOMPARE(shownText(dialog), QStringLiteral("Preview assente"));
        // QFileDialog keeps its accept protected, while QDialog's is public. The call is virtual,
        // so the dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectedFiles().value(0), path);
    }

    // The PDF page must not go through a file anyone could guess or plant.
    void pdfPreviewWritesNoFile()
    {
        QTemporaryDir temp;
        // Remembered apart from the value, because an unset variable and an empty one both read as
        // empty bytes.
        const bool hadTemp = qEnvironmentVariableIsSet("TMPDIR");
        const QByteArray oldTemp = qgetenv("TMPDIR");
        // Any file made in the temporary folder would now land in one that holds nothing but the
        // bait. The PDF itself is written to m_dir and does not disturb the count.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        const QString planted = temp.path() + QStringLiteral("/tmpvelto.bmp");
        QFile bait(planted);
        QVERIFY(bait.open(QIODevice::WriteOnly));
        bait.write("altrui");
        bait.close();

        const QString path = write(QStringLiteral("pagina.pdf"), pdf(QSizeF(100, 100), {Qt::red}));
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri File"), m_dir.path(), QString(), 150);
        dialog.OnCurrentChanged(path);
        // Put back before the checks that follow, as a failed check leaves the function at once
        // and the changed variable would reach the later tests.
        if (hadTemp)
            qputenv("TMPDIR", oldTemp);
        else
            qunsetenv("TMPDIR");

        QVERIFY(!shown(dialog).isNull());
        QVERIFY(bait.open(QIODevice::ReadOnly));
        // Both are needed: the contents show that the bait was not overwritten, the listing,
        // hidden files included, that no other file was left beside it.
        QCOMPARE(bait.readAll(), QByteArray("altrui"));
        QCOMPARE(QDir(temp.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QStringLiteral("tmpvelto.bmp")}));
    }

    void systemDialog_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("accepted") << true;
        QTest::newRow("cancelled") << false;
    }

    void systemDialog()
    {
        QFETCH(bool, accepted);
        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            filled(QSize(10, 10), Qt::green).save(&buffer, "PNG");
        }
        const QString picture = write(QStringLiteral("scelta.png"), png);
        PreviewFileDialog dialog(nullptr, QStringLiteral("Apri immagine"), m_dir.path(),
                                 QStringLiteral("Immagini (*.png)"), 150);
        // Starts from a file without a preview, whose message differs from what either answer
        // leaves, so the label has to have changed by the end.
        dialog.OnCurrentChanged(write(QStringLiteral("prima.vltc"), ownHead(QImage())));
        // The user's typing focus is in the name field of this dialog.
        dialog.show();
        // A field has the keyboard focus only in an active window, so the focus check has to wait
        // for that.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QVERIFY(name->hasFocus());

        const QStringList seen = pressSystem(dialog, accepted ? picture : QString());
        // The system dialog has a title of its own, not the "Apri immagine" given to this one, but
        // starts in the same folder.
        QCOMPARE(seen, QStringList({QStringLiteral("Apri File"), QDir(m_dir.path()).absolutePath(),
                                    QStringLiteral("no parent")}));
        if (accepted) {
            QVERIFY(!shown(dialog).isNull());
            QCOMPARE(dialog.windowFilePath(), picture);
            QCOMPARE(dialog.selectedFiles().value(0), picture);
        } else {
            // Cancelling clears the preview too: the label ends with the message for something
            // that is no image, and no file path stays on the window.
            QCOMPARE(shownText(dialog), QStringLiteral("not an image"));
            QVERIFY(dialog.windowFilePath().isEmpty());
        }
    }
};

VELTOCAD_TEST_MAIN(TestPreviewFileDialog)

#include "tst_previewfiledialog.moc"
