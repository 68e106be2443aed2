// Pictures for the picture boxes: the size is read from the file's header
// before anything is decoded; what is too large is refused, what is larger
// than a screen comes scaled down.
#include "platform/pictures.h"
#include "support/hostilepictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vs;

namespace {

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format));
    return bytes;
}

QByteArray png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return encoded(image, "PNG");
}

quint32 crc32(const QByteArray& bytes) {
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A small PNG whose header claims another size: what a file of a few
// kilobytes can ask the decoder to allocate.
QByteArray pngClaiming(int width, int height) {
    QByteArray bytes = png(16, 16);
    // The signature, the chunk's length, "IHDR", then width and height.
    constexpr int kWidthAt = 16;
    qToBigEndian(quint32(width), bytes.data() + kWidthAt);
    qToBigEndian(quint32(height), bytes.data() + kWidthAt + 4);
    const QByteArray chunk = bytes.mid(12, 4 + 13);
    qToBigEndian(crc32(chunk), bytes.data() + 12 + 4 + 13);
    return bytes;
}

struct DecodeCase {
    const char* what;
    QByteArray bytes;
    QSize decoded;  // invalid: refused
};

// Each case's bytes decode to its size, without a text, or are refused.
template <std::size_t N>
void expectDecoded(const DecodeCase (&cases)[N]) {
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QImage> image = decodePicture(c.bytes);
        if (!c.decoded.isValid()) {
            EXPECT_FALSE(image.has_value());
            continue;
        }
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->size(), c.decoded);
        EXPECT_EQ(image->textKeys(), QStringList());
    }
}

TEST(Pictures, TheSizeDecidesBeforeDecoding) {
    const DecodeCase cases[] = {
        {"a small picture as it is", png(320, 200), QSize(320, 200)},
        {"a BMP", encoded(QImage(40, 30, QImage::Format_RGB32), "BMP"), QSize(40, 30)},
        {"a screen's size as it is", png(3840, 2160), QSize(3840, 2160)},
        {"a square one scaled to the screen's height", png(4320, 4320), QSize(2160, 2160)},
        {"a wide one scaled to the screen's width", png(7680, 1000), QSize(3840, 500)},
        {"the longest side there is", png(kMaxPictureSide, 2), QSize(3840, 1)},
        {"a pixel too wide", png(kMaxPictureSide + 1, 2), QSize()},
        {"a pixel too high", png(2, kMaxPictureSide + 1), QSize()},
        {"a header claiming 100,000 a side", pngClaiming(100000, 100000), QSize()},
        {"a header claiming more than its data holds", pngClaiming(4000, 4000), QSize()},
        {"no picture", QByteArray("no picture at all"), QSize()},
        {"nothing", QByteArray(), QSize()},
    };
    expectDecoded(cases);
}

// Small files that claim 8192 x 8192 pixels, or a decoder's work far past
// their size: each is refused from its header, as a file that is no
// picture, read from its file or given as bytes.
TEST(Pictures, WhatWouldCostTooMuchIsRefusedBeforeDecoding) {
    QTemporaryDir dir;
    for (const test::HostilePictureInfo& info : test::hostilePictures()) {
        if (info.kind == test::HostilePicture::TextPng)
            continue;
        SCOPED_TRACE(info.name);
        const QByteArray bytes = test::hostilePicture(info.kind);
        EXPECT_FALSE(decodePicture(bytes).has_value());
        EXPECT_FALSE(readPicture(test::writeHostilePicture(dir.path(), info.kind)).has_value());
    }
}

QByteArray withTexts(const QByteArray& png, int count, int length) {
    // After the signature and the header chunk.
    constexpr int kAfterHeader = 8 + 4 + 4 + 13 + 4;
    QByteArray out = png.left(kAfterHeader);
    for (int i = 0; i < count; ++i) {
        const QByteArray data = "Comment" + QByteArray::number(i) + '\0' + QByteArray(length, 'x');
        QByteArray chunk(4, '\0');
        qToBigEndian(quint32(data.size()), chunk.data());
        chunk += "tEXt" + data;
        QByteArray check(4, '\0');
        qToBigEndian(crc32(chunk.mid(4)), check.data());
        out += chunk + check;
    }
    return out + png.mid(kAfterHeader);
}

QByteArray jpeg(const QImage& image, bool progressive, const QString& comment = QString()) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(progressive);
    if (!comment.isEmpty())
        writer.setText(QStringLiteral("Description"), comment);
    EXPECT_TRUE(writer.write(image));
    return bytes;
}

QImage photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image;
}

// A picture whose pixels are within the bounds shows, held no larger than
// a screen and without the texts its file carried; the bounds of the scans
// and of what a decoding may hold decide at their edges.
TEST(Pictures, WhatIsWithinTheBoundsShowsWithoutItsTexts) {
    const DecodeCase cases[] = {
        {"a PNG of texts over a picture of 8192 a side",
         test::hostilePicture(test::HostilePicture::TextPng), QSize(2160, 2160)},
        {"a PNG with a few texts", withTexts(png(320, 200), 3, 100), QSize(320, 200)},
        // Decoded at half its size, which fits what it may hold.
        {"a JPEG photo", jpeg(photo(6000, 4000), false), QSize(3000, 2000)},
        {"a JPEG photo decoded straight to the shown size", jpeg(photo(8000, 6000), false),
         QSize(2880, 2160)},
        {"a JPEG with a comment", jpeg(photo(640, 480), false, QString(200000, u'c')),
         QSize(640, 480)},
        {"a progressive JPEG photo", jpeg(photo(4000, 3000), true), QSize(2000, 1500)},
        {"a progressive JPEG of a screen's size", jpeg(photo(1920, 1080), true), QSize(1920, 1080)},
        {"a progressive JPEG of as many scans as allowed",
         test::progressiveJpeg(512, kMaxJpegScans - 1), QSize(512, 512)},
        {"one scan more", test::progressiveJpeg(512, kMaxJpegScans), QSize()},
        {"a progressive JPEG whose coefficients take too much", test::progressiveJpeg(6000, 1),
         QSize()},
        {"a BMP decoded whole, as large as allowed", encoded(photo(4096, 4096), "BMP"),
         QSize(2160, 2160)},
        {"a pixel higher", encoded(photo(4096, 4097), "BMP"), QSize()},
    };
    expectDecoded(cases);
}

}  // namespace

// A file named as a picture is read only when it is a regular file within
// the size of a picture: a FIFO would hang the load, a device never end.
TEST(Pictures, OnlyARegularFileOfAPicturesSizeIsRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const QByteArray& bytes) {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    };
    const std::optional<QImage> shown = readPicture(write("flag.png", png(40, 30)));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->size(), QSize(40, 30));

    // Sparse: the size is claimed without the disk holding it. A file of
    // the largest size is read; one byte more is refused.
    const QString largest = write("largest.png", png(40, 30));
    ASSERT_TRUE(QFile::resize(largest, kMaxPictureBytes));
    EXPECT_TRUE(readPicture(largest).has_value());
    const QString large = write("large.png", png(40, 30));
    ASSERT_TRUE(QFile::resize(large, kMaxPictureBytes + 1));
    const QString fifo = dir.filePath(QStringLiteral("fifo.png"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (const QString& path : {large, fifo, dir.path(), QStringLiteral("/dev/zero"),
                                QStringLiteral("C:\\Pictures\\usa.bmp"), QString()}) {
        EXPECT_FALSE(readPicture(path).has_value()) << path.toStdString();
    }
}
