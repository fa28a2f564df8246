/*
 * Checks that the CSerialize readers for colours, brushes, pens and fonts take back what was
 * written and refuse damaged bytes. QtTest runs each test slot once per row of its matching _data
 * slot. Round trips are judged by writing the read value again and comparing bytes. The run tests
 * read several values from one stream, with repeats, so a value met before must change neither the
 * result nor the number of bytes taken. The damage rows patch fields at offsets tied to the stream
 * layout, so a change of layout moves them.
 */
#include <QBrush>
#include <QDataStream>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QtTest>

#include "core/globaliunit.h"
#include "io/cserialize.h"
#include "streambytes.h"
#include "testenvironment.h"

Q_DECLARE_METATYPE(QPen)

namespace {

// Reads with reader from bytes followed by a marker; the value must be
// written back to the same bytes and the marker must come next.
template <typename T, typename Reader>
void checkRoundTrip(const T& value, Reader reader)
{
    // A failing QVERIFY or QCOMPARE returns from this helper only, not from the calling slot, so a
    // statement placed after the call would still run.
    QByteArray bytes = written(value);
    // Copied before the marker goes in, so that it holds the bytes of the value alone.
    const QByteArray expected = bytes;
    bytes.append(written(qint32(0x5a5a5a5a)));
    QDataStream in(bytes);
    in.setVersion(_DataStream_);
    T read;
    QVERIFY(reader(in, read));
    qint32 marker = 0;
    in >> marker;
    // One byte too many leaves three for the marker and the read yields 0; one too few puts the
    // value's last byte in front of it.
    QCOMPARE(marker, qint32(0x5a5a5a5a));
    QCOMPARE(written(read), expected);
}

// The bytes of value with the 32-bit big-endian word at offset replaced.
template <typename T>
QByteArray patched(const T& value, int offset, quint32 word)
{
    QByteArray bytes = written(value);
    // Highest byte first, the default order of QDataStream: 0x10000000 at offset 28 puts 0x10 at
    // 28 and zeros at 29 to 31. The offset must leave four bytes inside the record.
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((word >> (24 - 8 * i)) & 0xff);
    return bytes;
}

QImage tile()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    // Half transparent, with one opaque red pixel below, so losing the alpha or mixing up the
    // pixels changes the bytes written back.
    image.fill(QColor(10, 200, 30, 128));
    image.setPixel(1, 2, qRgb(255, 0, 0));
    return image;
}

QLinearGradient linear()
{
    QLinearGradient g(QPointF(1, 2), QPointF(30, 40));
    // The stops mix RGB, HSV and a translucent colour, and the spread is not the default one, so a
    // reader that dropped any of these would show.
    g.setColorAt(0, Qt::red);
    g.setColorAt(0.4, QColor::fromHsv(120, 200, 100));
    g.setColorAt(1, QColor(0, 0, 255, 60));
    g.setSpread(QGradient::ReflectSpread);
    return g;
}

} // namespace

class TestCSerializeValues : public QObject
{
    Q_OBJECT

private slots:
    void colourRoundTrip_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::newRow("rgb") << QColor(1, 2, 3, 4);
        QTest::newRow("hsv") << QColor::fromHsv(300, 20, 40, 200);
        QTest::newRow("cmyk") << QColor::fromCmyk(1, 2, 3, 4, 5);
        QTest::newRow("hsl") << QColor::fromHsl(10, 20, 30);
        // 1.5 and -0.25 lie outside 0 to 1, which the extended spec can hold and plain RGB cannot.
        QTest::newRow("extended") << QColor::fromRgbF(1.5, -0.25, 0.5).toExtendedRgb();
        // An invalid colour is still a full record: it must be read with success, not taken for
        // damage.
        QTest::newRow("invalid") << QColor();
    }
    void colourRoundTrip()
    {
        QFETCH(QColor, colour);
        checkRoundTrip(colour, &CSerialize::readColor);
    }

    void colourRunsAsWritten_data()
    {
        // Each letter picks a colour by its place in the list of the test: a is the first, f the
        // sixth. Another letter would index past the end.
        QTest::addColumn<QString>("order");
        QTest::newRow("two by turns") << QStringLiteral("abababab");
        // Six colours in turn: each comes back only after the five others have been read.
        QTest::newRow("more than are kept, by turns") << QStringLiteral("abcdefabcdefa");
        QTest::newRow("back to an old one") << QStringLiteral("abcdeaebdca");
        QTest::newRow("the same over and over") << QStringLiteral("aaaab");
    }
    // A run of colours, some met again, reads back each as written, and so
    // after the same bytes in a stream of another version.
    void colourRunsAsWritten()
    {
        QFETCH(QString, order);
        const QList<QColor> colours = {QColor(1, 2, 3, 4),
                                       QColor::fromHsv(300, 20, 40, 200),
                                       QColor::fromCmyk(1, 2, 3, 4, 5),
                                       QColor::fromHsl(10, 20, 30),
                                       QColor(255, 255, 255),
                                       QColor::fromRgbF(0.25, 0.5, 0.75).convertTo(QColor::ExtendedRgb)};
        for (const int version : {int(_DataStream_), int(QDataStream::Qt_4_0)}) {
            QByteArray bytes;
            {
                QDataStream out(&bytes, QIODevice::WriteOnly);
                out.setVersion(version);
                for (const QChar c : order)
                    out << colours.at(c.unicode() - 'a');
            }
            QDataStream in(bytes);
            in.setVersion(version);
            // The toolkit's own operator reads the same bytes in step with the reader, so expected
            // is what the bytes mean at this version, not the colour as it was before writing.
            QDataStream plain(bytes);
            plain.setVersion(version);
            for (int i = 0; i < order.size(); ++i) {
                QColor read;
                QVERIFY(CSerialize::readColor(in, read));
                QColor expected;
                plain >> expected;
                QCOMPARE(read, expected);
                QCOMPARE(read.spec(), expected.spec());
            }
            // Catches a last read that stopped short or an extra one: eight colours of 11 bytes
            // must use up all 88.
            QVERIFY(in.atEnd());
        }
    }

    // The rows differ in what follows style and colour: an image for the texture, type, settings
    // and stops for the gradients, and nothing but the transform for the others.
    void brushRoundTrip_data()
    {
        QTest::addColumn<QBrush>("brush");
        QTest::newRow("none") << QBrush();
        QTest::newRow("solid") << QBrush(QColor(9, 8, 7));
        QTest::newRow("pattern") << QBrush(Qt::blue, Qt::DiagCrossPattern);
        QTest::newRow("texture") << QBrush(tile());
        QBrush transformed(Qt::green, Qt::Dense3Pattern);
        transformed.setTransform(QTransform().rotate(30).scale(2, 3));
        QTest::newRow("transformed") << transformed;
        QTest::newRow("linear") << QBrush(linear());
        QRadialGradient radial(QPointF(5, 6), 20, QPointF(7, 8));
        radial.setColorAt(0.5, Qt::yellow);
        radial.setCoordinateMode(QGradient::ObjectBoundingMode);
        QTest::newRow("radial") << QBrush(radial);
        QConicalGradient conical(QPointF(1, 1), 45);
        conical.setColorAt(0, Qt::black);
        conical.setColorAt(1, Qt::white);
        QTest::newRow("conical") << QBrush(conical);
    }
    void brushRoundTrip()
    {
        QFETCH(QBrush, brush);
        checkRoundTrip(brush, &CSerialize::readBrush);
    }

    void penRoundTrip_data()
    {
        QTest::addColumn<QPen>("pen");
        QTest::newRow("default") << QPen();
        QTest::newRow("dashed") << QPen(Qt::red, 2.5, Qt::DashDotLine, Qt::RoundCap, Qt::BevelJoin);
        QPen custom(QColor(1, 2, 3));
        // A dash pattern is stored as a count and its values; this is the count that hostileValues
        // damages.
        custom.setDashPattern({1, 2, 3, 4});
        custom.setDashOffset(1.5);
        custom.setMiterLimit(4);
        QTest::newRow("custom") << custom;
        // A pen holds a whole brush in the middle of its record, so the miter limit and dashes are
        // found only if the gradient is read to its exact end.
        QPen cosmetic(QBrush(linear()), 3);
        cosmetic.setCosmetic(true);
        QTest::newRow("gradient cosmetic") << cosmetic;
        QTest::newRow("textured") << QPen(QBrush(tile()), 4, Qt::SolidLine, Qt::SquareCap, Qt::SvgMiterJoin);
        QTest::newRow("none") << QPen(Qt::NoPen);
    }
    void penRoundTrip()
    {
        QFETCH(QPen, pen);
        checkRoundTrip(pen, &CSerialize::readPen);
    }

    void fontRoundTrip_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::newRow("default") << QFont();
        QFont f(QStringLiteral("DejaVu Sans"), 13, QFont::Bold, true);
        f.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")});
        f.setLetterSpacing(QFont::AbsoluteSpacing, 2);
        f.setCapitalization(QFont::SmallCaps);
        f.setStyleName(QStringLiteral("Oblique"));
        QTest::newRow("families") << f;
    }
    void fontRoundTrip()
    {
        QFETCH(QFont, font);
        // The font reader looks ahead on the device itself.
        QByteArray bytes = written(font);
        const QByteArray expected = bytes;
        bytes.append(written(qint32(7)));
        // The buffer works on bytes through the pointer, so the marker is appended first and bytes
        // must outlive the stream.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(_DataStream_);
        QFont read;
        QVERIFY(CSerialize::readFont(in, read));
        qint32 marker = 0;
        in >> marker;
        QCOMPARE(marker, qint32(7));
        QCOMPARE(written(read), expected);
    }

    void fontsRunAsWritten_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("one again and again") << QStringLiteral("aaaa");
        QTest::newRow("by turns") << QStringLiteral("abab");
        QTest::newRow("a size apart, then back") << QStringLiteral("aacbca");
    }
    // A run of fonts, some met again, each followed by a number: each reads
    // back as written and leaves the number after it in its place.
    void fontsRunAsWritten()
    {
        QFETCH(QString, order);
        QFont bold(QStringLiteral("DejaVu Sans"), 13, QFont::Bold, true);
        bold.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif")});
        // Differs from bold in point size alone, so telling fonts apart by family would give the
        // wrong one in "aacbca".
        QFont larger = bold;
        larger.setPointSize(14);
        const QList<QFont> fonts = {bold, QFont(), larger};
        QByteArray bytes;
        for (int i = 0; i < order.size(); ++i)
            bytes += written(fonts.at(order.at(i).unicode() - 'a')) + written(qint32(i));
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(_DataStream_);
        for (int i = 0; i < order.size(); ++i) {
            QFont read;
            QVERIFY(CSerialize::readFont(in, read));
            QCOMPARE(written(read), written(fonts.at(order.at(i).unicode() - 'a')));
            qint32 marker = -1;
            in >> marker;
            QCOMPARE(marker, qint32(i));
        }
        QVERIFY(in.atEnd());
        // The font met last, cut short, is damage as any cut font is.
        QByteArray cut = written(fonts.at(order.back().unicode() - 'a'));
        // For bold the last string, "Liberation Serif", takes 32 bytes and now has 29 left. The
        // same font was just read whole, so a reader that answered from memory without checking
        // the length would pass it.
        cut.chop(3);
        QBuffer shortBuffer(&cut);
        shortBuffer.open(QIODevice::ReadOnly);
        QDataStream shortIn(&shortBuffer);
        shortIn.setVersion(_DataStream_);
        QFont none;
        QVERIFY(!CSerialize::readFont(shortIn, none));
        QVERIFY(shortIn.status() != QDataStream::Ok);
    }

    // Counts and enumerations that the toolkit's readers would trust: each
    // is refused with the stream marked corrupt, before any allocation.
    void hostileValues_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("kind");
        // These names are local to this slot: hostileValues uses the bare numbers 0 to 2 in its
        // switch and takes the rest as fonts, so the order must match there.
        enum { Colour, Brush, Pen, Font };
        QByteArray spec = written(QColor(1, 2, 3));
        // The first byte is the spec, whose highest value is 5, ExtendedRgb.
        spec[0] = char(9);
        QTest::newRow("colour spec") << spec << int(Colour);
        QByteArray style = written(QBrush(Qt::red));
        style[0] = char(200);
        QTest::newRow("brush style") << style << int(Brush);
        // Style, colour, type, spread, mode, interpolation, then the stops.
        QTest::newRow("gradient stops") << patched(QBrush(linear()), 1 + 11 + 16, 0x10000000) << int(Brush);
        QTest::newRow("gradient type") << patched(QBrush(linear()), 1 + 11, 9) << int(Brush);
        // Style, cosmetic flag, width, a solid brush, miter limit, then the dashes.
        QPen pen(Qt::red);
        // The offset comes to 103; the 1 + 11 + 72 in it is the solid brush: style, colour and a
        // transform of nine doubles. In the next row 0x80000000 reads as -2147483648 when signed.
        QTest::newRow("dash count") << patched(pen, 2 + 1 + 8 + 1 + 11 + 72 + 8, 0x10000000) << int(Pen);
        QTest::newRow("negative dash count")
            << patched(pen, 2 + 1 + 8 + 1 + 11 + 72 + 8, 0x80000000) << int(Pen);
        QByteArray join = written(pen);
        // The high byte of the 16-bit word that packs style, cap and join. The solid pen's 0x0051
        // becomes 0x7f51, whose join bits, 0x140, match no join style.
        join[0] = char(0x7f);
        QTest::newRow("pen join") << join << int(Pen);
        // Spec, alpha, then the red component, a half float when extended.
        for (const quint16 half : {quint16(0x7e00), quint16(0x7c00)}) {
            QByteArray extended = written(QColor::fromRgbF(0.5, 0.25, 0.75).toExtendedRgb());
            // One byte of spec and two of alpha put red at bytes 3 and 4. As half floats, 0x7e00
            // is not a number and 0x7c00 is infinity.
            extended[3] = char(half >> 8);
            extended[4] = char(half & 0xff);
            QTest::newRow(half == 0x7e00 ? "extended colour not a number" : "extended colour infinite")
                << extended << int(Colour);
        }
        QFont font;
        font.setFamilies({QStringLiteral("A")});
        const QByteArray fontBytes = written(font);
        // The families' count is the last word but one string of the record.
        const int familiesAt = fontBytes.size() - (4 + 4 + 2);
        // The count sits ten bytes before the end: four for itself, four for the string's length
        // and two for the letter A in UTF-16.
        QTest::newRow("font families") << patched(font, familiesAt, 0x7fffffff) << int(Font);
        QTest::newRow("font family length") << patched(font, 0, 0x7ffffff0) << int(Font);
        // The toolkit refuses a family of an odd byte count and reads the
        // fields that follow from inside it, here up to a families count
        // that a reading skipping the family never sees.
        QByteArray odd = written(quint32(41));
        QByteArray inside =
            written(quint32(0xffffffff)) + QByteArray(31, '\0') + written(quint32(0x7fffffff));
        // inside takes 4 + 31 + 4 = 39 bytes, so two zeros fill up the 41 announced.
        odd += inside + QByteArray(41 - inside.size(), '\0');
        // Past the family the record looks whole: a null style name, 31 bytes of fixed fields and
        // no families. Only the odd length gives it away.
        odd += written(quint32(0xffffffff)) + QByteArray(31, '\0') + written(quint32(0));
        QTest::newRow("font family odd length") << odd << int(Font);
        // Point size, then pixel size, after the family and the style name.
        QFont sized(QStringLiteral("A"), 12);
        const int pointsAt = written(sized.family()).size() + written(sized.styleName()).size();
        // The point size is a double and only its upper half is patched: 12.0 is
        // 0x4028000000000000, so clearing that word gives 0.0.
        QTest::newRow("font point size zero") << patched(sized, pointsAt, 0) << int(Font);
        // The pixel size follows the eight bytes of the point size; 0xf0000000 is -268435456 when
        // signed.
        QTest::newRow("font pixel size negative") << patched(sized, pointsAt + 8, 0xf0000000) << int(Font);
        // Setting a pixel size unsets the point size, so the zero patched in below leaves the font
        // with no usable size. Family and style name stay the same, so pointsAt still holds.
        sized.setPixelSize(20);
        QTest::newRow("font pixel size zero") << patched(sized, pointsAt + 8, 0) << int(Font);
    }
    void hostileValues()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, kind);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QDataStream in(&buffer);
        in.setVersion(_DataStream_);
        // Starts as true so that only the reader's own answer can make the test pass.
        bool ok = true;
        switch (kind) {
        case 0: {
            QColor c;
            ok = CSerialize::readColor(in, c);
            break;
        }
        case 1: {
            QBrush b;
            ok = CSerialize::readBrush(in, b);
            break;
        }
        case 2: {
            QPen p;
            ok = CSerialize::readPen(in, p);
            break;
        }
        default: {
            QFont f;
            ok = CSerialize::readFont(in, f);
            break;
        }
        }
        QVERIFY(!ok);
        // Running off the end would give ReadPastEnd instead, so this also shows that the bad
        // field itself was refused.
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
    }
};

VELTOCAD_TEST_MAIN(TestCSerializeValues)
#include "tst_cserialize_values.moc"
