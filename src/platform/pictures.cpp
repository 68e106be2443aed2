#include "platform/pictures.h"

#include <QBuffer>
#include <QImageReader>

#include <algorithm>

namespace vs {

namespace {

// Room for a picture of kMaxPictureSide a side, decoded whole before it is
// scaled by formats that cannot decode to a smaller size (PNG, BMP), and the
// bound for one whose header gives no size.
constexpr int kAllocationLimitMb = 256;

bool tooLarge(const QSize& size) {
    return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide;
}

QSize shownSize(const QSize& size) {
    if (size.width() <= kPictureShownSize.width() && size.height() <= kPictureShownSize.height())
        return size;
    const QSize fitted = size.scaled(kPictureShownSize, Qt::KeepAspectRatio);
    return {std::max(1, fitted.width()), std::max(1, fitted.height())};
}

}  // namespace

std::optional<QImage> decodePicture(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QSize size = reader.size();
    if (size.isValid()) {
        if (size.isEmpty() || tooLarge(size))
            return std::nullopt;
        // Formats that can decode straight to the smaller size do.
        if (shownSize(size) != size)
            reader.setScaledSize(shownSize(size));
    }
    QImage image = reader.read();
    if (image.isNull() || tooLarge(image.size()))
        return std::nullopt;
    if (shownSize(image.size()) != image.size())
        image =
            image.scaled(shownSize(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

}  // namespace vs
