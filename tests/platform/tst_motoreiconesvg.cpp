// The program's engine for SVG icons, reached as the program reaches it:
// through QIcon, with the installation's plug-in folder ahead of the
// toolkit's. Its pixels and streams are checked against the toolkit's own
// engine, loaded from the toolkit's plug-in.
#include "platform/installpaths.h"

#include <QApplication>
#include <QBuffer>
#include <QDataStream>
#include <QFile>
#include <QIconEnginePlugin>
#include <QLibraryInfo>
#include <QPainter>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtTest>

#include "testenvironment.h"

namespace {

// A square with a diagonal in two colours, and a wider one for the "on" state.
const char kSquare[] = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16' viewBox='0 0 16 16'>"
                       "<rect x='1' y='1' width='14' height='14' fill='#3070c0'/>"
                       "<path d='M1 15 L15 1' stroke='#e04010' stroke-width='2'/></svg>";
const char kWide[] = "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='16'>"
                     "<circle cx='8' cy='8' r='7' fill='#20a040'/>"
                     "<rect x='18' y='2' width='12' height='12' fill='#c0c020'/></svg>";

QImage image(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray streamed(const QIcon& icon)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << icon;
    return bytes;
}

// The icon read back from bytes; a null icon if the stream failed.
QIcon readBack(const QByteArray& bytes)
{
    QDataStream in(bytes);
    QIcon icon;
    in >> icon;
    return in.status() == QDataStream::Ok ? icon : QIcon();
}

} // namespace

class TestMotoreIconeSvg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void drawnAsTheToolkitDraws_data();
    void drawnAsTheToolkitDraws();
    void fileReadWhenFirstDrawn();
    void missingOrDamagedDrawing();
    void addedPixmapsAndCopies();
    void streamsReadByEitherEngine();

private:
    QString write(const QString& name, const QByteArray& content);
    // An icon of the toolkit's own SVG engine.
    QIcon toolkitIcon();

    QTemporaryDir m_dir;
    QPluginLoader m_toolkit;
};

QString TestMotoreIconeSvg::write(const QString& name, const QByteArray& content)
{
    QFile file(m_dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return QString();
    return file.fileName();
}

QIcon TestMotoreIconeSvg::toolkitIcon()
{
    auto* plugin = qobject_cast<QIconEnginePlugin*>(m_toolkit.instance());
    return plugin ? QIcon(plugin->create()) : QIcon();
}

void TestMotoreIconeSvg::initTestCase()
{
    // As the program does it, before any icon is made.
    QCoreApplication::addLibraryPath(InstallPaths::pluginsDir());
    QVERIFY(m_dir.isValid());
    m_toolkit.setFileName(QLibraryInfo::location(QLibraryInfo::PluginsPath)
                          + QStringLiteral("/iconengines/libqsvgicon.so"));
    QVERIFY2(m_toolkit.load(), qPrintable(m_toolkit.errorString()));
    QVERIFY(!write(QStringLiteral("square.svg"), kSquare).isEmpty());
    QVERIFY(!write(QStringLiteral("wide.svg"), kWide).isEmpty());
}

void TestMotoreIconeSvg::drawnAsTheToolkitDraws_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("onFile");
    const QSize sizes[] = {{16, 16}, {32, 32}, {48, 20}, {7, 9}};
    const std::pair<QIcon::Mode, const char*> modes[] = {{QIcon::Normal, "normal"},
                                                         {QIcon::Disabled, "disabled"},
                                                         {QIcon::Active, "active"},
                                                         {QIcon::Selected, "selected"}};
    for (const QSize& size : sizes)
        for (const auto& [mode, modeName] : modes)
            for (const bool on : {false, true})
                for (const bool onFile : {false, true})
                    QTest::addRow("%dx%d %s %s%s", size.width(), size.height(), modeName, on ? "on" : "off",
                                  onFile ? ", on file" : "")
                        << size << int(mode) << int(on ? QIcon::On : QIcon::Off) << onFile;
}

void TestMotoreIconeSvg::drawnAsTheToolkitDraws()
{
    QFETCH(QSize, size);
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(bool, onFile);
    QIcon ours(m_dir.filePath(QStringLiteral("square.svg")));
    QIcon toolkit = toolkitIcon();
    toolkit.addFile(m_dir.filePath(QStringLiteral("square.svg")));
    if (onFile) {
        ours.addFile(m_dir.filePath(QStringLiteral("wide.svg")), QSize(), QIcon::Normal, QIcon::On);
        toolkit.addFile(m_dir.filePath(QStringLiteral("wide.svg")), QSize(), QIcon::Normal, QIcon::On);
    }
    const auto m = QIcon::Mode(mode);
    const auto s = QIcon::State(state);
    QCOMPARE(ours.actualSize(size, m, s), toolkit.actualSize(size, m, s));
    const QImage drawn = image(ours.pixmap(size, m, s));
    QVERIFY(!drawn.isNull());
    QCOMPARE(drawn, image(toolkit.pixmap(size, m, s)));

    // Painted into a rectangle, as widgets draw their icons.
    QImage painted(40, 40, QImage::Format_ARGB32_Premultiplied);
    QImage expected = painted;
    painted.fill(Qt::white);
    expected.fill(Qt::white);
    const QRect where(QPoint(3, 5), size.boundedTo(QSize(30, 30)));
    QPainter p1(&painted);
    ours.paint(&p1, where, Qt::AlignCenter, m, s);
    p1.end();
    QPainter p2(&expected);
    toolkit.paint(&p2, where, Qt::AlignCenter, m, s);
    p2.end();
    QCOMPARE(painted, expected);
}

void TestMotoreIconeSvg::fileReadWhenFirstDrawn()
{
    // Added before the file exists: only an engine that reads at the first
    // drawing can show it.
    const QString path = m_dir.filePath(QStringLiteral("later.svg"));
    QIcon icon(path);
    QVERIFY(!icon.isNull());
    QVERIFY(!write(QStringLiteral("later.svg"), kSquare).isEmpty());
    QIcon reference = toolkitIcon();
    reference.addFile(path);
    QCOMPARE(image(icon.pixmap(24)), image(reference.pixmap(24)));

    // Read once: a later change of the file leaves the icon as first drawn.
    QVERIFY(!write(QStringLiteral("later.svg"), kWide).isEmpty());
    QCOMPARE(image(icon.pixmap(40)), image(reference.pixmap(40)));
}

void TestMotoreIconeSvg::missingOrDamagedDrawing()
{
    const QString damaged = write(QStringLiteral("damaged.svg"), QByteArray(kSquare).left(60));
    for (const QString& path : {m_dir.filePath(QStringLiteral("missing.svg")), damaged}) {
        QIcon icon(path);
        QVERIFY(icon.pixmap(16).isNull());
        QVERIFY(!icon.actualSize(QSize(16, 16)).isValid());
        QImage canvas(20, 20, QImage::Format_ARGB32_Premultiplied);
        canvas.fill(Qt::white);
        QImage blank = canvas;
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(0, 0, 16, 16));
        painter.end();
        QCOMPARE(canvas, blank);
    }
    QVERIFY(QIcon(QString()).isNull());
}

void TestMotoreIconeSvg::addedPixmapsAndCopies()
{
    QPixmap red(10, 10);
    red.fill(Qt::red);
    QIcon icon(m_dir.filePath(QStringLiteral("square.svg")));
    const QImage before = image(icon.pixmap(10));
    QIcon copy = icon;
    copy.addPixmap(red);
    // The exact size comes from the pixmap, other sizes from the drawing.
    QCOMPARE(image(copy.pixmap(10)), image(red));
    QCOMPARE(image(copy.pixmap(20)), image(icon.pixmap(20)));
    // The icon it was copied from is unchanged, in the cache too.
    QCOMPARE(image(icon.pixmap(10)), before);
}

void TestMotoreIconeSvg::streamsReadByEitherEngine()
{
    QPixmap red(10, 10);
    red.fill(Qt::red);
    auto withAll = [&](QIcon icon) {
        icon.addFile(m_dir.filePath(QStringLiteral("square.svg")));
        icon.addFile(m_dir.filePath(QStringLiteral("wide.svg")), QSize(), QIcon::Normal, QIcon::On);
        icon.addPixmap(red, QIcon::Disabled, QIcon::Off);
        return icon;
    };
    const QIcon ours = withAll(QIcon());
    const QIcon toolkit = withAll(toolkitIcon());
    auto sameLook = [](const QIcon& a, const QIcon& b) {
        for (const QSize size : {QSize(10, 10), QSize(24, 24)})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                for (const QIcon::State state : {QIcon::Off, QIcon::On})
                    if (image(a.pixmap(size, mode, state)) != image(b.pixmap(size, mode, state)))
                        return false;
        return true;
    };
    QVERIFY(sameLook(ours, toolkit));

    // Ours written, then read as the program reads an icon, and by the toolkit.
    const QByteArray bytes = streamed(ours);
    QVERIFY(sameLook(readBack(bytes), toolkit));
    {
        QDataStream in(bytes);
        QString key;
        in >> key;
        QCOMPARE(key, QStringLiteral("svg"));
        auto* plugin = qobject_cast<QIconEnginePlugin*>(m_toolkit.instance());
        QIconEngine* qtEngine = plugin->create();
        QVERIFY(qtEngine->read(in));
        QVERIFY(sameLook(QIcon(qtEngine), toolkit));
    }

    // The toolkit's stream read by ours.
    QVERIFY(sameLook(readBack(streamed(toolkit)), toolkit));
}

VELTOCAD_TEST_MAIN(TestMotoreIconeSvg)
#include "tst_motoreiconesvg.moc"
