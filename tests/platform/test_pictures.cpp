// Pictures for the picture boxes: the size is read from the file's header
// before anything is decoded; what is too large is refused, what is larger
// than a screen comes scaled down.
#include "platform/pictures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <gtest/gtest.h>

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

TEST(Pictures, TheSizeDecidesBeforeDecoding) {
    const struct {
        const char* what;
        QByteArray bytes;
        QSize decoded;  // invalid: refused
    } cases[] = {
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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<QImage> image = decodePicture(c.bytes);
        if (!c.decoded.isValid()) {
            EXPECT_FALSE(image.has_value());
            continue;
        }
        ASSERT_TRUE(image.has_value());
        EXPECT_EQ(image->size(), c.decoded);
    }
}

}  // namespace
