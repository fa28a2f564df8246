// The clipper's text format: what is written reads back the same, in any
// locale, and a file that is not whole is refused.
#include <QtTest>

#include <clocale>
#include <cstdio>

#include "geometry3d/gpc.h"
#include "gpcpolygons.h"

using namespace gpctest;

namespace {

struct Owned
{
    gpc_polygon p;
    ~Owned() { gpc_free_polygon(&p); }
};

// Values that strain a decimal text: endless fractions, a large and a tiny number, a hole, and a
// contour without vertices, which must keep its place in the list.
void sample(gpc_polygon& p)
{
    addRing(p, points({QPointF(-1.0 / 3, 2.0 / 7), QPointF(123456.789012345, -0.5), QPointF(1e-9, 98765.4321)}));
    addRing(p, reversed(rect(0.1, 0.2, 0.3, 0.4)), 1);
    addRing(p, QPolygonF(), 0);
}

QByteArray written(const gpc_polygon& p, int holes)
{
    char* text = nullptr;
    size_t size = 0;
    // The stream allocates the buffer itself. text and size hold good once the stream is closed,
    // so they are read after fclose and the buffer goes back through free.
    std::FILE* out = open_memstream(&text, &size);
    gpc_write_polygon(out, holes, &p);
    std::fclose(out);
    const QByteArray bytes(text, int(size));
    std::free(text);
    return bytes;
}

// The reader takes a path, so the bytes pass through a temporary file. Closing it flushes them;
// the file itself stays until the object goes out of scope, after the read.
bool read(const QByteArray& bytes, int holes, gpc_polygon& p)
{
    QTemporaryFile file;
    file.open();
    file.write(bytes);
    file.close();
    return gpc_read_polygon_string(QFile::encodeName(file.fileName()).constData(), holes, &p);
}

// An Italian locale for the C library: the installed one, or one compiled
// from the locale sources into a folder of the test's own.
bool italian()
{
    // setlocale answers null and changes nothing when a name is not installed, so the spellings
    // are tried in turn.
    for (const char* name : {"it_IT.UTF-8", "it_IT.utf8"}) {
        if (std::setlocale(LC_ALL, name))
            return true;
    }
    // Static, so the folder outlasts this function: LOCPATH goes on naming it until the process
    // ends.
    static QTemporaryDir folder;
    QProcess localedef;
    localedef.start(QStringLiteral("localedef"), {QStringLiteral("-i"), QStringLiteral("it_IT"), QStringLiteral("-f"),
                                                  QStringLiteral("UTF-8"), folder.filePath(QStringLiteral("it_IT.UTF-8"))});
    // False if the tool cannot be started or takes over a minute. Its exit status is not looked
    // at; the setlocale at the end decides.
    if (!localedef.waitForFinished(60000))
        return false;
    // The C library looks here for locales when setlocale is called, so it must be set first.
    qputenv("LOCPATH", QFile::encodeName(folder.path()));
    return std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr;
}

} // namespace

class TestGpcText : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void withoutHoleFlags();
    void refused_data();
    void refused();
    void headerIsLeftAlone();
};

void TestGpcText::roundTrip_data()
{
    QTest::addColumn<bool>("italianLocale");
    QTest::newRow("C locale") << false;
    QTest::newRow("Italian locale") << true;
}

void TestGpcText::roundTrip()
{
    QFETCH(bool, italianLocale);
    if (italianLocale) {
        if (!italian())
            QSKIP("no Italian locale to be had");
        // Proves that the locale took hold: if 1.5 still printed with a point, the row would pass
        // without testing anything.
        char comma[8];
        std::snprintf(comma, sizeof comma, "%.1f", 1.5);
        QCOMPARE(QByteArray(comma), QByteArray("1,5"));
    }
    Owned o;
    sample(o.p);
    const QByteArray text = written(o.p, 1);
    // Only the writing runs under the Italian locale; the reading below works in the C locale.
    std::setlocale(LC_ALL, "C");
    QVERIFY(!text.contains(','));
    // Three contours; the first has three vertices and hole flag 0, then comes its first point,
    // -1/3 and 2/7.
    QVERIFY(text.startsWith("3\n3\n0\n-0.333333333333333  0.285714285714286\n"));
    Owned back;
    QVERIFY(read(text, 1, back.p));
    QCOMPARE(back.p.contour_count, 3);
    for (int c = 0; c < 3; ++c) {
        QCOMPARE(back.p.holes[c], o.p.holes[c]);
        QCOMPARE(back.p.contours[c].vertex_count, o.p.contours[c].vertex_count);
        for (int v = 0; v < o.p.contours[c].vertex_count; ++v) {
            const gpc_point& a = o.p.contours[c].vertices[v];
            const gpc_point& b = back.p.contours[c].vertices[v];
            // Up to 1 the error allowed is half a unit in the fifteenth decimal: 1/3 written as
            // 0.333333333333333 is off by about 3.3e-16. Beyond that it grows with the value, to
            // about 6e-11 at 123456.789.
            QVERIFY(std::fabs(a.x - b.x) <= 0.5e-15 * std::max(1.0, std::fabs(a.x)));
            QVERIFY(std::fabs(a.y - b.y) <= 0.5e-15 * std::max(1.0, std::fabs(a.y)));
            // The text holds x and y alone, so depth and edge flag come back as the reader's
            // defaults.
            QCOMPARE(b.z, 0.0);
            QCOMPARE(b.edge_flag, qint16(1));
        }
    }
    // The contour without vertices comes back with a null pointer, not an empty array.
    QVERIFY(!back.p.contours[2].vertices);
    // Written again, the text is the same to the byte.
    QCOMPARE(written(back.p, 1), text);
}

void TestGpcText::withoutHoleFlags()
{
    Owned o;
    sample(o.p);
    Owned back;
    // Writer and reader must agree on the flags, as the text does not say whether it has them. The
    // hole in the sample comes back as a plain contour with flag 0 and its four vertices.
    QVERIFY(read(written(o.p, 0), 0, back.p));
    QCOMPARE(back.p.contour_count, 3);
    for (int c = 0; c < 3; ++c)
        QCOMPARE(back.p.holes[c], 0);
    QCOMPARE(back.p.contours[1].vertex_count, 4);
}

void TestGpcText::refused_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("holes");
    Owned o;
    sample(o.p);
    const QByteArray whole = written(o.p, 1);
    QTest::newRow("empty file") << QByteArray() << 1;
    QTest::newRow("cut in the middle") << whole.left(whole.size() / 2) << 1;
    // The last contour is the empty one, written as count 0 and flag 0. Without it the text ends
    // cleanly, but two contours stand where the header promises three.
    QTest::newRow("cut before the last count") << whole.left(whole.lastIndexOf("0\n0\n")) << 1;
    QTest::newRow("negative contour count") << QByteArray("-1\n") << 1;
    QTest::newRow("negative vertex count") << QByteArray("1\n-3\n0\n") << 1;
    // The count is a valid int with next to nothing behind it, so the reader has to refuse once
    // the text runs out.
    QTest::newRow("contour count past the end") << QByteArray("100000000\n1\n") << 0;
    QTest::newRow("vertex count past the end") << QByteArray("1\n2000000000\n0\n") << 1;
    // The first vertex reads well and the second does not, so what was already read has to be
    // dropped.
    QTest::newRow("not a number") << QByteArray("1\n3\n0\n1 2\nx y\n") << 1;
}

void TestGpcText::refused()
{
    QFETCH(QByteArray, text);
    QFETCH(int, holes);
    Owned back;
    QVERIFY(!read(text, holes, back.p));
    // Refused text leaves no half-read contours behind, whichever row it is.
    QCOMPARE(back.p.contour_count, 0);
    QVERIFY(!back.p.holes);
    QVERIFY(!back.p.contours);
}

void TestGpcText::headerIsLeftAlone()
{
    Owned back;
    // Set before reading: only the contours come from the text, so these fields must keep their
    // values.
    back.p.tag = 77;
    back.p.blue = 0.5f;
    QVERIFY(read("1\n3\n0 0\n1 0\n0 1\n", 0, back.p));
    QCOMPARE(back.p.tag, 77);
    QCOMPARE(back.p.blue, 0.5f);
    QCOMPARE(calculateArea(&back.p), 0.5);
    Owned missing;
    // A path that cannot be opened is refused like bad text, with an empty polygon.
    QVERIFY(!gpc_read_polygon_string("/nonexistent/folder/polygon.txt", 0, &missing.p));
    QCOMPARE(missing.p.contour_count, 0);
}

QTEST_APPLESS_MAIN(TestGpcText)
#include "tst_gpctext.moc"
