/*
 * Round-trips the view state of a HiddenLineUnit through saveVR and loadVR and checks what
 * survives for different values of removeOK. A test sets fields and lists on the unit of a
 * MainWindow, turns them into bytes with saved(), and reads them back into that same window with
 * load(). removeOK decides which lists are written, so the tests fill one list and then look at
 * counts, byte sizes and single fields. The last test builds its bytes by hand, to put a bad count
 * at a chosen depth of the stream.
 */
#include <QGraphicsRectItem>
#include <QtTest>

#include "app/mainwindow.h"
#include "geometry3d/hiddenlineunit.h"
#include "testenvironment.h"

namespace {

// A square face of one contour, or a degenerate one.
void square(gpc_polygon& face, qint32 tag, bool degenerate = false)
{
    face.tag = tag;
    face.floor = 2;
    face.sequence = tag + 1;
    face.red = 0.5f;
    face.attribute = 3;
    face.degenerate = degenerate ? 1 : 0;
    // The plane z - 5 = 0, which agrees with the z of 5 given to the vertices below.
    face.plane = {0, 0, 1, -5};
    face.max_x = face.max_y = 10;
    face.contour_count = 1;
    face.holes = new qint32[1]{0};
    face.contours = new gpc_contour[1];
    face.contours[0].vertex_count = 4;
    face.contours[0].vertices = new gpc_point[4];
    const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int v = 0; v < 4; ++v) {
        face.contours[0].vertices[v].x = xy[v][0];
        face.contours[0].vertices[v].y = xy[v][1];
        face.contours[0].vertices[v].z = 5;
        // Flags run 0, 1, 0, 1, so a flag lost or shifted in the stream shows up at vertex 3.
        face.contours[0].vertices[v].edge_flag = v % 2;
    }
}

// The default degenerateAt of -1 matches no index, so every face is then an ordinary one.
void fill(gpc_polygon*& list, qint32& count, int n, int degenerateAt = -1)
{
    list = new gpc_polygon[n]();
    count = n;
    for (int i = 0; i < n; ++i)
        square(list[i], i, i == degenerateAt);
}

QByteArray saved(MainWindow& w)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Must be the version load() sets, since QDataStream's encoding depends on it.
    out.setVersion(_DataStream_);
    HiddenLineUnit::di(&w).saveVR(&w, out);
    return bytes;
}

QDataStream::Status load(MainWindow& w, const QByteArray& bytes, bool* atEnd = nullptr)
{
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    HiddenLineUnit::di(&w).loadVR(in, &w);
    // An Ok status does not reveal bytes left unread; atEnd does, and so catches a reader that
    // stops short of what the writer produced.
    if (atEnd)
        *atEnd = in.atEnd();
    return in.status();
}

// Each window starts with a view state of its own; the option is the user's.
void resetState()
{
    parametriVR().isRealUnion = true;
}

} // namespace

class TestOptionBlockVR : public QObject
{
    Q_OBJECT

private slots:
    // The option is reached without a window, so it outlives each test's MainWindow. Resetting on
    // both sides matters because a failed QCOMPARE returns early, while cleanup() still runs.
    void init() { resetState(); }
    void cleanup() { resetState(); }
    void stateTwoKeepsJoinedFacesAndSections_data();
    void stateTwoKeepsJoinedFacesAndSections();
    void stateOneKeepsTheRemovalCopy();
    void stateZeroWritesShownSegmentsOnly();
    void sectionsOnlyHaveNoFaceBlock();
    void otherStateIsFiveFields();
    void damagedCountsStopWithoutCrash_data();
    void damagedCountsStopWithoutCrash();
};

void TestOptionBlockVR::stateTwoKeepsJoinedFacesAndSections_data()
{
    QTest::addColumn<bool>("joined");
    QTest::newRow("joined faces") << true;
    QTest::newRow("removal result") << false;
}

void TestOptionBlockVR::stateTwoKeepsJoinedFacesAndSections()
{
    QFETCH(bool, joined);
    MainWindow w;
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    hl.removeOK = 2;
    hl.viewJoined = joined;
    hl.scalaView = 2.5;
    if (joined)
        fill(hl.pListPolDrawSmall, hl.nPolDrawSmall, 3, 1);
    else
        fill(hl.pListPolDraw, hl.nPolDraw, 3, 1);
    fill(hl.pListPolSezSmall, hl.nTotPolSezSmall, 2);
    const QByteArray bytes = saved(w);

    resetState();
    // Both flags are turned round before the read, so a viewJoined that matches afterwards came
    // from the stream, and an option still turned round was not touched by it.
    hl.viewJoined = !joined;
    parametriVR().isRealUnion = !joined;
    bool atEnd = false;
    QCOMPARE(load(w, bytes, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(hl.removeOK, qint16(2));
    QCOMPARE(hl.scalaView, 2.5);
    // The stored flag says which list the view shows; the option stays the user's.
    QCOMPARE(hl.viewJoined, joined);
    QCOMPARE(parametriVR().isRealUnion, !joined);
    // The degenerate face is neither counted nor written.
    gpc_polygon* faces = joined ? hl.pListPolDrawSmall : hl.pListPolDraw;
    QCOMPARE(joined ? hl.nPolDrawSmall : hl.nPolDraw, 2);
    QCOMPARE(faces[1].tag, 2);
    QCOMPARE(faces[1].floor, 2);
    QCOMPARE(faces[1].attribute, qint16(3));
    QCOMPARE(faces[1].red, 0.5f);
    QCOMPARE(faces[1].plane.d, -5.0);
    QCOMPARE(faces[1].contours[0].vertex_count, 4);
    QCOMPARE(faces[1].contours[0].vertices[2].x, 10.0);
    QCOMPARE(faces[1].contours[0].vertices[3].edge_flag, qint16(1));
    QCOMPARE(hl.nTotPolSezSmall, 2);
}

void TestOptionBlockVR::stateOneKeepsTheRemovalCopy()
{
    MainWindow w;
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    hl.removeOK = 1;
    // No face is degenerate here, so four go out and four come back.
    fill(hl.pListInit, hl.nPolDrawInit, 4);
    const QByteArray bytes = saved(w);
    resetState();
    QCOMPARE(load(w, bytes), QDataStream::Ok);
    QCOMPARE(hl.nPolDrawInit, 4);
    QCOMPARE(hl.nTotPolSezSmall, 0);
}

void TestOptionBlockVR::stateZeroWritesShownSegmentsOnly()
{
    MainWindow w;
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    // Bounds the view to -100..0 on both axes. Coordinates are scaled by 2 and negated, so the
    // second segment's end at 80 lands on -160, outside.
    w.getVectorScene()->addRect(QRectF(-100, -100, 100, 100));
    hl.removeOK = 0;
    hl.scalaView = 2;
    hl.listSegm = new tipoSeg[2];
    hl.nTotSegSez = 2;
    hl.listSegm[0] = {10, 10, 20, 20, 7, 1, {1, 0, 0, 1}, 4}; // shown at (-20,-20) (-40,-40)
    hl.listSegm[1] = {10, 10, 80, 80, 8, 1, {0, 1, 0, 1}, 4}; // ends outside the view
    const QByteArray inPerspective = saved(w);
    hl.perspectiveOn = false;
    // Both copies are taken before the first load, which empties the vector scene and replaces the
    // segments. With perspective off the bounds do not count and both segments are written.
    const QByteArray parallel = saved(w);

    resetState();
    QCOMPARE(load(w, inPerspective), QDataStream::Ok);
    QCOMPARE(hl.nTotSegSez, 1);
    QCOMPARE(hl.listSegm[0].tag, 7);
    QCOMPARE(hl.listSegm[0].x2, 20.0);
    QCOMPARE(hl.listSegm[0].reserved, 4);
    QCOMPARE(hl.listSegm[0].colour[0], 1.0f);
    // The vector scene is emptied by the read.
    QVERIFY(w.getVectorScene()->items().isEmpty());
    QCOMPARE(load(w, parallel), QDataStream::Ok);
    QCOMPARE(hl.nTotSegSez, 2);
}

void TestOptionBlockVR::sectionsOnlyHaveNoFaceBlock()
{
    MainWindow w;
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    hl.removeOK = 0;
    hl.viewOnlySez = true;
    hl.perspectiveOn = false;
    // Five faces are present, yet viewOnlySez keeps them out of the stream, hence the zero
    // nTotPoly after loading.
    fill(hl.pListPolygonStart, hl.nTotPoly, 5);
    hl.listSegm = new tipoSeg[1];
    hl.nTotSegSez = 1;
    const QByteArray bytes = saved(w);
    // Five header fields, the segment count and one segment record.
    QCOMPARE(bytes.size(), 2 + 1 + 8 + 8 + 8 + 4 + (4 * 8 + 4 * 8 + 2 + 4 + 4));
    resetState();
    QCOMPARE(load(w, bytes), QDataStream::Ok);
    QVERIFY(hl.viewOnlySez);
    QCOMPARE(hl.nTotPoly, 0);
    QCOMPARE(hl.nTotSegSez, 1);
}

void TestOptionBlockVR::otherStateIsFiveFields()
{
    MainWindow w;
    HiddenLineUnit& hl = HiddenLineUnit::di(&w);
    hl.removeOK = 5;
    fill(hl.pListPolDraw, hl.nPolDraw, 2);
    const QByteArray bytes = saved(w);
    QCOMPARE(bytes.size(), 2 + 1 + 8 + 8 + 8);
    resetState();
    bool atEnd = false;
    QCOMPARE(load(w, bytes, &atEnd), QDataStream::Ok);
    QVERIFY(atEnd);
    QCOMPARE(hl.removeOK, qint16(5));
    // The two faces set before saving were not written, and the read clears them instead of
    // leaving them in the window.
    QCOMPARE(hl.nPolDraw, 0);
}

void TestOptionBlockVR::damagedCountsStopWithoutCrash_data()
{
    QTest::addColumn<int>("which"); // 0 faces, 1 contours, 2 vertices, 3 segments
    QTest::addColumn<qint32>("count");
    QTest::newRow("huge face count") << 0 << qint32(0x7fffffff);
    QTest::newRow("negative face count") << 0 << qint32(-1);
    QTest::newRow("huge contour count") << 1 << qint32(100000000);
    QTest::newRow("negative vertex count") << 2 << qint32(-3);
    QTest::newRow("huge segment count") << 3 << qint32(2000000000);
}

void TestOptionBlockVR::damagedCountsStopWithoutCrash()
{
    QFETCH(int, which);
    QFETCH(qint32, count);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(_DataStream_);
    // The casts fix the width of each field; a plain int would be written as four bytes and shift
    // everything after it.
    out << qint16(0) << false << 1.0 << 0.0f << 0.0f;
    if (which == 3) {
        out << qint32(0) << count;
    } else {
        // For a contour or vertex fault the face count is a valid 1, so the reader gets past it
        // and into the face record.
        out << (which == 0 ? count : qint32(1));
        if (which > 0) {
            out << qint16(0) << 0.0f << 0.0f << 0.0f << 0.0f << qint16(0) << qint16(0) << qint32(0)
                << qint16(0) << qint32(0) << qint32(0) << qint32(0);
            for (int i = 0; i < 14; ++i)
                out << 0.0;
            out << (which == 1 ? count : qint32(1));
            if (which == 2)
                out << count << qint32(0);
        }
    }
    // Bytes after the bad count keep the stream from simply ending there. The test wants
    // ReadCorruptData, and QDataStream keeps the first error set, so an earlier ReadPastEnd would
    // hide it.
    bytes.append(QByteArray(64, '\0'));
    MainWindow w;
    QCOMPARE(load(w, bytes), QDataStream::ReadCorruptData);
}

VELTOCAD_TEST_MAIN(TestOptionBlockVR)
#include "tst_optionblock_vr.moc"
