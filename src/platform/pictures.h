#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <optional>

namespace vs {

// The most pixels a side a picture box takes: no screen shows more, and a
// few kilobytes of PNG can claim a picture of gigabytes. At this size the
// whole picture, decoded, is Qt's largest allocation for one (256 MB).
constexpr int kMaxPictureSide = 8192;

// The largest picture kept for showing: the boxes stretch what they show to
// their own size, and none is larger than a screen.
constexpr QSize kPictureShownSize(3840, 2160);

// A picture file's contents decoded for a picture box. Its size is read
// from the file's header before anything is decoded: nothing when the bytes
// are no picture Qt can read, or claim more than kMaxPictureSide pixels a
// side. A picture larger than kPictureShownSize comes scaled down to fit
// it, its shape kept, so that what is held stays a few megabytes.
std::optional<QImage> decodePicture(const QByteArray& bytes);

}  // namespace vs
