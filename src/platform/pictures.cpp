#include "platform/pictures.h"

#include "platform/regularfile.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace vs {

namespace {

// The reader's own bound on one image, for a format whose header gives no
// size: the same as the decoding's.
constexpr int kAllocationLimitMb = int(kMaxDecodingBytes >> 20);

bool tooLarge(const QSize& size) {
    return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide;
}

QSize shownSize(const QSize& size) {
    if (size.width() <= kPictureShownSize.width() && size.height() <= kPictureShownSize.height())
        return size;
    const QSize fitted = size.scaled(kPictureShownSize, Qt::KeepAspectRatio);
    return {std::max(1, fitted.width()), std::max(1, fitted.height())};
}

qint64 pixels(const QSize& size) {
    return qint64(size.width()) * size.height();
}

// What a decoded pixel takes: at least 32 bits, as a picture scaled after
// it was decoded is turned into 32 bits for the smooth scaling.
qint64 bytesPerPixel(QImage::Format format) {
    if (format == QImage::Format_Invalid)
        return 4;
    return std::max<qint64>(4, QImage::toPixelFormat(format).bitsPerPixel() / 8);
}

const QByteArray kPngSignature("\x89PNG\r\n\x1A\n", 8);

bool isPngText(const QByteArray& type) {
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

// The bytes of a picture file of at most maxBytes, a PNG's text chunks
// left out: the decoder would keep their text with the picture, twice its
// size. Nothing when the reading fails or passes maxBytes.
std::optional<QByteArray> pictureBytes(QIODevice& in, qint64 maxBytes) {
    QByteArray out = in.read(8);
    if (out != kPngSignature) {
        for (;;) {
            const QByteArray piece = in.read(64 * 1024);
            if (piece.isEmpty())
                return in.atEnd() ? std::optional<QByteArray>(out) : std::nullopt;
            if (out.size() + piece.size() > maxBytes)
                return std::nullopt;
            out.append(piece);
        }
    }
    for (;;) {
        const QByteArray head = in.read(8);
        if (head.size() < 8) {
            out.append(head);
            break;
        }
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4);
        const qint64 rest = qint64(length) + 4;  // the data and its check
        if (out.size() + head.size() + rest > maxBytes)
            return std::nullopt;
        if (isPngText(type)) {
            if (in.skip(rest) != rest)
                break;
            continue;
        }
        out.append(head);
        out.append(in.read(rest));
        if (type == "IEND")
            break;
    }
    return out;
}

// What a JPEG's markers say of its decoding.
struct JpegLayout {
    int scans = 0;
    // The coefficients of the whole picture, which the decoder keeps when
    // the picture comes in more than one scan.
    qint64 coefficientBytes = 0;
    // The comments, [from, to) in the file, which the decoder would keep.
    std::vector<std::pair<qsizetype, qsizetype>> comments;
};

qint64 frameCoefficientBytes(const uchar* frame, qsizetype length) {
    // Precision, height, width, the number of components, then three bytes
    // each: the id, the sampling factors, the table.
    if (length < 6)
        return 0;
    const qint64 height = qFromBigEndian<quint16>(frame + 1);
    const qint64 width = qFromBigEndian<quint16>(frame + 3);
    const int components = frame[5];
    if (length < 6 + 3 * components)
        return 0;
    int hMax = 1;
    int vMax = 1;
    for (int c = 0; c < components; ++c) {
        hMax = std::max(hMax, frame[6 + 3 * c + 1] >> 4);
        vMax = std::max(vMax, frame[6 + 3 * c + 1] & 0x0F);
    }
    qint64 bytes = 0;
    for (int c = 0; c < components; ++c) {
        const int h = std::max(1, frame[6 + 3 * c + 1] >> 4);
        const int v = std::max(1, frame[6 + 3 * c + 1] & 0x0F);
        const qint64 w = (width * h + hMax - 1) / hMax;
        const qint64 ht = (height * v + vMax - 1) / vMax;
        bytes += ((w + 7) / 8) * ((ht + 7) / 8) * 64 * 2;
    }
    return bytes;
}

JpegLayout jpegLayout(const QByteArray& bytes) {
    JpegLayout layout;
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const qsizetype size = bytes.size();
    qint64 frameBytes = 0;
    qsizetype at = 2;  // after the start of the image
    while (at + 1 < size) {
        if (data[at] != 0xFF) {
            // Coded data: the next marker is behind the next 0xFF.
            const void* next = std::memchr(data + at, 0xFF, std::size_t(size - at));
            if (!next)
                break;
            at = static_cast<const uchar*>(next) - data;
            continue;
        }
        const uchar marker = data[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        // A stuffed 0xFF, a restart or a marker that stands alone.
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {
            at += 2;
            continue;
        }
        if (marker == 0xD9 || at + 3 >= size)
            break;
        const qsizetype end = at + 2 + qFromBigEndian<quint16>(data + at + 2);
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame)
            frameBytes = frameCoefficientBytes(data + at + 4, std::min(end, size) - (at + 4));
        else if (marker == 0xDA)
            ++layout.scans;
        else if (marker == 0xFE)
            layout.comments.emplace_back(at, std::min(end, size));
        at = end;
    }
    if (layout.scans > 1)
        layout.coefficientBytes = frameBytes;
    return layout;
}

QByteArray withoutRanges(const QByteArray& bytes,
                         const std::vector<std::pair<qsizetype, qsizetype>>& ranges) {
    QByteArray out;
    qsizetype from = 0;
    for (const auto& [begin, end] : ranges) {
        out.append(bytes.constData() + from, begin - from);
        from = end;
    }
    out.append(bytes.constData() + from, bytes.size() - from);
    return out;
}

// The size to ask the reader for, so that the decoding stays within its
// bounds; nothing when no size does. A JPEG decodes straight to a half, a
// quarter or an eighth of its size, and is asked for a smaller one when
// the shown size would cost too much; a PNG of 32-bit pixels, read row by
// row, straight to the shown size; every other picture is decoded whole.
std::optional<QSize> decodingSize(QImageReader& reader, const QSize& size,
                                  const std::optional<JpegLayout>& jpeg, const QByteArray& bytes) {
    const QSize shown = shownSize(size);
    const QByteArray format = reader.format();
    if (format == "jpeg") {
        // A JPEG whose markers were not walked could hold any number of scans.
        if (!jpeg || jpeg->scans > kMaxJpegScans)
            return std::nullopt;
        const JpegLayout& layout = *jpeg;
        int scale = 1;
        while (scale < 8 && size.width() / (2 * scale) >= shown.width() &&
               size.height() / (2 * scale) >= shown.height())
            scale *= 2;
        const auto cost = [&](int s) {
            return layout.coefficientBytes +
                   pixels(QSize((size.width() + s - 1) / s, (size.height() + s - 1) / s)) * 4;
        };
        while (scale < 8 && cost(scale) > kMaxDecodingBytes) scale *= 2;
        if (cost(scale) > kMaxDecodingBytes)
            return std::nullopt;
        const QSize scaled(std::max(1, size.width() / scale), std::max(1, size.height() / scale));
        return scaled.width() < shown.width() ? scaled : shown;
    }
    const QImage::Format pixelFormat = reader.imageFormat();
    const bool rowByRow =
        format == "png" &&
        (pixelFormat == QImage::Format_RGB32 || pixelFormat == QImage::Format_ARGB32) &&
        bytes.size() > 28 && bytes.at(28) == 0;  // not interlaced
    if (!rowByRow && pixels(size) * bytesPerPixel(pixelFormat) > kMaxDecodingBytes)
        return std::nullopt;
    return shown;
}

// The picture without the texts its file carried.
QImage withoutTexts(const QImage& image) {
    if (image.textKeys().isEmpty())
        return image;
    QImage bare(image.constBits(), image.width(), image.height(), image.bytesPerLine(),
                image.format());
    bare.setColorTable(image.colorTable());
    return bare.copy();
}

std::optional<QImage> decodeWhole(QByteArray bytes) {
    std::optional<JpegLayout> jpeg;
    // What the JPEG reader takes for one: the start of an image, whatever
    // follows it, since the decoder skips stray bytes before a marker.
    if (bytes.startsWith("\xFF\xD8")) {
        jpeg = jpegLayout(bytes);
        if (!jpeg->comments.empty())
            bytes = withoutRanges(bytes, jpeg->comments);
    }
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty() || tooLarge(size))
            return std::nullopt;
        const std::optional<QSize> decoding = decodingSize(reader, size, jpeg, bytes);
        if (!decoding)
            return std::nullopt;
        if (*decoding != size)
            reader.setScaledSize(*decoding);
    }
    QImage image = reader.read();
    if (image.isNull() || tooLarge(image.size()))
        return std::nullopt;
    if (shownSize(image.size()) != image.size())
        image =
            image.scaled(shownSize(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return withoutTexts(image);
}

}  // namespace

std::optional<QImage> decodePicture(const QByteArray& bytes) {
    QBuffer in;
    in.setData(bytes);
    if (!in.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::optional<QByteArray> kept = pictureBytes(in, bytes.size());
    if (!kept)
        return std::nullopt;
    return decodeWhole(std::move(*kept));
}

std::optional<QImage> readPicture(const QString& path) {
    RegularFile file(path);
    if (file.status() != RegularFile::Status::Open || file.size() > kMaxPictureBytes)
        return std::nullopt;
    std::optional<QByteArray> bytes = pictureBytes(file.device(), kMaxPictureBytes);
    if (!bytes)
        return std::nullopt;
    return decodeWhole(std::move(*bytes));
}

}  // namespace vs
