#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace vs::test {

// Small picture files that claim a large picture, or make the decoder work
// far more than their size suggests: each as an analysis file could name it.
// Made here, never kept in the tree.
enum class HostilePicture {
    RleBmp,             // a run-length BMP of 120 bytes
    TruncatedBmp,       // an uncompressed BMP cut after 2 KB
    GreyPng,            // a grey PNG, its pixels all black
    Gif,                // a GIF of one colour
    ManyScansJpeg,      // a progressive JPEG whose last scan repeats 20,000 times
    ManyMoreScansJpeg,  // the same, 100,000 times
    StrayByteJpeg,      // the one of 20,000 scans, a stray byte after its start,
                        // which the decoder skips
    TextPng,            // a white PNG carrying 1,000 text chunks of 60 KB
};

// Every picture above, each 8192 x 8192 pixels.
constexpr int kHostileSide = 8192;

struct HostilePictureInfo {
    HostilePicture kind;
    const char* name;  // a file name, with the format's extension
};
const std::vector<HostilePictureInfo>& hostilePictures();

QByteArray hostilePicture(HostilePicture kind, int side = kHostileSide);

// A progressive JPEG of side x side grey pixels: one DC scan, then the
// same AC scan scans times.
QByteArray progressiveJpeg(int side, int scans);

// Writes the picture into folder under its name; the path.
QString writeHostilePicture(const QString& folder, HostilePicture kind);

}  // namespace vs::test
