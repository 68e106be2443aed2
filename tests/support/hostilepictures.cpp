#include "support/hostilepictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <array>
#include <stdexcept>

namespace vs::test {

namespace {

void put16le(QByteArray& out, int v) {
    out.append(char(v & 0xFF));
    out.append(char((v >> 8) & 0xFF));
}

void put32le(QByteArray& out, quint32 v) {
    put16le(out, int(v & 0xFFFF));
    put16le(out, int(v >> 16));
}

void put16be(QByteArray& out, int v) {
    out.append(char((v >> 8) & 0xFF));
    out.append(char(v & 0xFF));
}

void put32be(QByteArray& out, quint32 v) {
    put16be(out, int(v >> 16));
    put16be(out, int(v & 0xFFFF));
}

// A BMP's two headers for a side x side picture of bitCount bits a pixel.
QByteArray bmpHeaders(int side, int bitCount, int compression, int colours, quint32 dataSize) {
    const quint32 offset = 14 + 40 + 4 * quint32(colours);
    QByteArray out("BM");
    put32le(out, offset + dataSize);
    put32le(out, 0);
    put32le(out, offset);
    put32le(out, 40);
    put32le(out, quint32(side));
    put32le(out, quint32(side));
    put16le(out, 1);
    put16le(out, bitCount);
    put32le(out, quint32(compression));
    put32le(out, dataSize);
    put32le(out, 2835);
    put32le(out, 2835);
    put32le(out, quint32(colours));
    put32le(out, 0);
    for (int i = 0; i < colours; ++i) put32le(out, i == 0 ? 0x000000u : 0x00FFFFFFu);
    return out;
}

QByteArray rleBmp(int side) {
    // A few runs, then the end of the picture: the rest is left to the
    // decoder, which still makes room for all of it.
    QByteArray runs;
    for (int i = 0; i < 28; ++i) {
        runs.append(char(255));
        runs.append(char(i & 1));
    }
    runs.append('\0');
    runs.append('\1');
    return bmpHeaders(side, 8, /*BI_RLE8*/ 1, 2, quint32(runs.size())) + runs;
}

QByteArray truncatedBmp(int side) {
    const quint32 stride = (quint32(side) * 3 + 3) & ~3u;
    QByteArray out = bmpHeaders(side, 24, /*BI_RGB*/ 0, 0, stride * quint32(side));
    out.append(QByteArray(2048 - out.size(), '\x7F'));
    return out;
}

QByteArray encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format))
        throw std::runtime_error("could not encode a picture");
    return bytes;
}

QByteArray greyPng(int side) {
    QImage image(side, side, QImage::Format_Grayscale8);
    image.fill(0);
    return encoded(image, "PNG");
}

// LZW codes, least significant bit first, in sub-blocks of 255 bytes.
class GifCodes {
public:
    void put(int code, int width) {
        m_bits |= quint64(code) << m_count;
        m_count += width;
        while (m_count >= 8) {
            m_data.append(char(m_bits & 0xFF));
            m_bits >>= 8;
            m_count -= 8;
        }
    }
    QByteArray blocks() {
        if (m_count > 0)
            m_data.append(char(m_bits & 0xFF));
        QByteArray out;
        for (qsizetype at = 0; at < m_data.size(); at += 255) {
            const QByteArray block = m_data.mid(at, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append('\0');
        return out;
    }

private:
    QByteArray m_data;
    quint64 m_bits = 0;
    int m_count = 0;
};

// One colour everywhere, coded as an LZW encoder would: runs of 1, 2, 3...
// pixels, each the code the run before it added.
QByteArray gif(int side) {
    QByteArray out("GIF89a");
    put16le(out, side);
    put16le(out, side);
    out.append(char(0x80));  // a global table of two colours
    out.append('\0');
    out.append('\0');
    out.append(QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6));
    out.append(',');
    put16le(out, 0);
    put16le(out, 0);
    put16le(out, side);
    put16le(out, side);
    out.append('\0');
    constexpr int kMinimum = 2;
    constexpr int kClear = 1 << kMinimum;
    constexpr int kEnd = kClear + 1;
    out.append(char(kMinimum));
    GifCodes codes;
    qint64 left = qint64(side) * side;
    int width = kMinimum + 1;
    int next = kEnd + 1;
    int run = 1;  // the longest run the table holds
    codes.put(kClear, width);
    while (left > 0) {
        const int length = int(std::min<qint64>(run, left));
        codes.put(length == 1 ? 0 : kEnd + length - 1, width);
        left -= length;
        if (next >= (1 << width) && width < 12)
            ++width;
        if (next >= 4095) {
            codes.put(kClear, width);
            width = kMinimum + 1;
            next = kEnd + 1;
            run = 1;
            continue;
        }
        ++next;
        run = std::max(run, length + 1);
    }
    codes.put(kEnd, width);
    out.append(codes.blocks());
    out.append(';');
    return out;
}

// Entropy-coded bits, most significant first, a 0 stuffed after every 0xFF.
class JpegBits {
public:
    void put(quint32 value, int count) {
        for (int i = count - 1; i >= 0; --i) {
            m_byte = (m_byte << 1) | ((value >> i) & 1u);
            if (++m_count == 8)
                flush();
        }
    }
    QByteArray take() {
        while (m_count != 0) put(1, 1);
        QByteArray out;
        out.swap(m_data);
        return out;
    }

private:
    void flush() {
        m_data.append(char(m_byte));
        if (m_byte == 0xFF)
            m_data.append('\0');
        m_byte = 0;
        m_count = 0;
    }
    QByteArray m_data;
    quint32 m_byte = 0;
    int m_count = 0;
};

QByteArray segment(int marker, const QByteArray& body) {
    QByteArray out;
    out.append(char(0xFF));
    out.append(char(marker));
    put16be(out, int(body.size()) + 2);
    return out + body;
}

QByteArray scanHeader(int first, int last) {
    QByteArray body;
    body.append('\1');  // one component
    body.append('\1');  // its id
    body.append('\0');  // tables 0 and 0
    body.append(char(first));
    body.append(char(last));
    body.append('\0');  // no successive approximation
    return segment(0xDA, body);
}

QByteArray pngChunk(const char* type, const QByteArray& data) {
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    QByteArray out;
    put32be(out, quint32(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : typed) crc = table[(crc ^ quint8(c)) & 0xFF] ^ (crc >> 8);
    out.append(typed);
    put32be(out, ~crc);
    return out;
}

QByteArray textPng(int side) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QByteArray png = encoded(image, "PNG");
    image = QImage();
    // The signature and the header chunk, then the texts, then the rest.
    constexpr int kAfterHeader = 8 + 4 + 4 + 13 + 4;
    QByteArray out = png.left(kAfterHeader);
    const QByteArray body(60000, 'x');
    for (int i = 0; i < 1000; ++i)
        out.append(pngChunk("tEXt", "Comment" + QByteArray::number(i) + '\0' + body));
    out.append(png.mid(kAfterHeader));
    return out;
}

}  // namespace

QByteArray progressiveJpeg(int side, int scans) {
    QByteArray out("\xFF\xD8", 2);
    out.append(segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\1')));
    QByteArray frame;
    frame.append('\x08');
    put16be(frame, side);
    put16be(frame, side);
    frame.append(QByteArray("\x01\x01\x11\x00", 4));
    out.append(segment(0xC2, frame));
    // The DC table's one code "0" is a difference of nothing; the AC
    // table's "0" an end-of-band run of 2^14 plus 14 bits, "10" one of 2^5
    // plus 5 bits, "110" one of a single block.
    QByteArray dc(1, '\x00');
    dc.append('\1');
    dc.append(QByteArray(15, '\0'));
    dc.append('\0');
    out.append(segment(0xC4, dc));
    QByteArray ac(1, '\x10');
    ac.append('\1');
    ac.append('\1');
    ac.append('\1');
    ac.append(QByteArray(13, '\0'));
    ac.append('\xE0');
    ac.append('\x50');
    ac.append('\x00');
    out.append(segment(0xC4, ac));

    const qint64 blocks = qint64((side + 7) / 8) * ((side + 7) / 8);
    JpegBits dcBits;
    for (qint64 b = 0; b < blocks; ++b) dcBits.put(0, 1);
    out.append(scanHeader(0, 0));
    out.append(dcBits.take());

    JpegBits acBits;
    for (qint64 left = blocks; left > 0;) {
        if (left >= (1 << 14)) {
            const qint64 run = std::min<qint64>(left, (1 << 15) - 1);
            acBits.put(0, 1);
            acBits.put(quint32(run - (1 << 14)), 14);
            left -= run;
        } else if (left >= 32) {
            const qint64 run = std::min<qint64>(left, 63);
            acBits.put(2, 2);
            acBits.put(quint32(run - 32), 5);
            left -= run;
        } else {
            acBits.put(6, 3);
            --left;
        }
    }
    const QByteArray acScan = scanHeader(1, 63) + acBits.take();
    for (int i = 0; i < scans; ++i) out.append(acScan);
    out.append("\xFF\xD9", 2);
    return out;
}

const std::vector<HostilePictureInfo>& hostilePictures() {
    static const std::vector<HostilePictureInfo> all = {
        {HostilePicture::RleBmp, "rle.bmp"},
        {HostilePicture::TruncatedBmp, "truncated.bmp"},
        {HostilePicture::GreyPng, "grey.png"},
        {HostilePicture::Gif, "flat.gif"},
        {HostilePicture::ManyScansJpeg, "scans.jpg"},
        {HostilePicture::ManyMoreScansJpeg, "morescans.jpg"},
        {HostilePicture::StrayByteJpeg, "straybyte.jpg"},
        {HostilePicture::TextPng, "texts.png"},
    };
    return all;
}

QByteArray hostilePicture(HostilePicture kind, int side) {
    switch (kind) {
        case HostilePicture::RleBmp:
            return rleBmp(side);
        case HostilePicture::TruncatedBmp:
            return truncatedBmp(side);
        case HostilePicture::GreyPng:
            return greyPng(side);
        case HostilePicture::Gif:
            return gif(side);
        case HostilePicture::ManyScansJpeg:
            return progressiveJpeg(side, 20000);
        case HostilePicture::ManyMoreScansJpeg:
            return progressiveJpeg(side, 100000);
        case HostilePicture::StrayByteJpeg:
            return progressiveJpeg(side, 20000).insert(2, '\0');
        case HostilePicture::TextPng:
            return textPng(side);
    }
    return {};
}

QString writeHostilePicture(const QString& folder, HostilePicture kind) {
    QString name;
    for (const HostilePictureInfo& info : hostilePictures())
        if (info.kind == kind)
            name = QString::fromLatin1(info.name);
    const QString path = folder + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(hostilePicture(kind)) < 0)
        throw std::runtime_error("could not write a picture");
    return path;
}

}  // namespace vs::test
