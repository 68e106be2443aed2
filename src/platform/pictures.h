#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

namespace vs {

// The most pixels a side a picture box takes: no screen shows more, and a
// few kilobytes of PNG can claim a picture of gigabytes.
constexpr int kMaxPictureSide = 8192;

// The largest picture kept for showing: the boxes stretch what they show to
// their own size, and none is larger than a screen.
constexpr QSize kPictureShownSize(3840, 2160);

// Far above any picture the boxes show; a larger file is no picture of ours.
constexpr qint64 kMaxPictureBytes = qint64(64) << 20;

// The most one decoding may hold before its picture is scaled to the shown
// size: the pixels of a format decoded whole, a progressive JPEG's
// coefficients. A picture that needs more is refused.
constexpr qint64 kMaxDecodingBytes = qint64(64) << 20;

// More scans than any encoder writes; each one is a pass over the whole
// picture.
constexpr int kMaxJpegScans = 100;

// A picture file's contents decoded for a picture box. What the decoding
// will cost is read from the file's header before anything is decoded:
// nothing when the bytes are no picture Qt can read, claim more than
// kMaxPictureSide pixels a side, or would take more than kMaxDecodingBytes
// or kMaxJpegScans. A picture larger than kPictureShownSize comes scaled
// down to fit it, its shape kept, so that what is held stays a few
// megabytes; texts the file carries are left out.
std::optional<QImage> decodePicture(const QByteArray& bytes);

// The picture in the file at path, as decodePicture gives it. Only a
// regular file of at most kMaxPictureBytes is read: a FIFO or a device named
// as a picture would hang the load, and an analysis file names whatever its
// author had. A PNG's text chunks are skipped as it is read.
std::optional<QImage> readPicture(const QString& path);

}  // namespace vs
