/*
 * Keeps each picture as a Format_RGB32 QImage, with a Graphics that draws on that same QImage and
 * an optional mask that is itself a Picture. Each Graphics call paints through its own short-lived
 * QPainter, so no painter stays open between calls and the image can be read directly afterwards.
 * The mask starts black and becomes alpha (255 minus its grey) only when withAlpha() builds an
 * ARGB copy. DrawPicture uses that copy for masked pictures, and fromResource fills the mask from
 * a PNG's own alpha.
 */
#include "platform/Picture.h"

#include <algorithm>
#include <functional>

#include <QImage>
#include <QPainter>
#include <QString>

namespace {

QColor toQColor(const Color& c) {
    return QColor(c.red, c.green, c.blue);
}

// The painter ends when this function returns, which finishes its drawing before anyone reads or
// paints the image again.
void paint(QImage& image, const std::function<void(QPainter&)>& draw) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter);
}

}  // namespace

Graphics::Graphics(QImage& image) : image_(image) {}

void Graphics::FillRect(int x, int y, int width, int height) {
    if (width > 0 && height > 0) {
        paint(image_, [&](QPainter& p) { p.fillRect(x, y, width, height, toQColor(foreColor_)); });
    }
}

// Example: FillOval(0, 0, 4, 4) has its centre at (2, 2) and radius 2. Pixel (0, 0) gives dx = dy
// = -0.75, a sum of 1.125, so it stays unfilled. Pixel (1, 0) gives 0.0625 + 0.5625 = 0.625, so it
// is filled. The loops only visit pixels inside the image.
void Graphics::FillOval(int x, int y, int width, int height) {
    if (width <= 0 || height <= 0) {
        return;
    }
    // Pixel centres inside the ellipse: exact and symmetric, like a plain raster fill.
    const double cx = x + width / 2.0, cy = y + height / 2.0;
    const double rx = width / 2.0, ry = height / 2.0;
    const QRgb rgb = toQColor(foreColor_).rgb();
    for (int py = std::max(y, 0); py < std::min(y + height, image_.height()); ++py) {
        for (int px = std::max(x, 0); px < std::min(x + width, image_.width()); ++px) {
            const double dx = (px + 0.5 - cx) / rx, dy = (py + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) {
                image_.setPixel(px, py, rgb);
            }
        }
    }
}

void Graphics::DrawRect(int x, int y, int width, int height) {
    if (width > 0 && height > 0) {
        paint(image_, [&](QPainter& p) {
            p.setPen(toQColor(foreColor_));
            // A non-antialiased one-pixel pen makes QPainter's drawRect cover width + 1 by height
            // + 1 pixels. Subtracting 1 makes the outline span exactly width x height.
            p.drawRect(x, y, width - 1, height - 1);
        });
    }
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
    paint(image_, [&](QPainter& p) {
        p.setPen(toQColor(foreColor_));
        p.drawLine(x1, y1, x2, y2);
    });
}

void Graphics::ClearRect(int x, int y, int width, int height) {
    if (width > 0 && height > 0) {
        paint(image_, [&](QPainter& p) { p.fillRect(x, y, width, height, Qt::white); });
    }
}

void Graphics::DrawPicture(const Picture& picture, int x, int y) {
    // A masked picture is drawn with its mask as alpha, so where the mask is white the destination
    // shows through.
    const QImage source = picture.hasMask() ? picture.withAlpha() : picture.image();
    paint(image_, [&](QPainter& p) { p.drawImage(x, y, source); });
}

Color Graphics::Pixel(int x, int y) const {
    // A point outside the image gives Color{}.
    if (!image_.valid(x, y)) {
        return {};
    }
    const QRgb rgb = image_.pixel(x, y);
    return Color{qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

void Graphics::setPixel(int x, int y, const Color& color) {
    if (image_.valid(x, y)) {
        image_.setPixel(x, y, toQColor(color).rgb());
    }
}

// The depth argument is ignored, and each size is clamped to at least 1.
Picture::Picture(int width, int height, int)
    : image_(std::make_unique<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32)),
      graphics_(std::make_unique<Graphics>(*image_)) {
    image_->fill(Qt::white);
}

// Converting to RGB32 drops any alpha channel, which is why fromResource reads alpha from the
// original image instead.
Picture::Picture(const QImage& image)
    : image_(std::make_unique<QImage>(image.convertToFormat(QImage::Format_RGB32))),
      graphics_(std::make_unique<Graphics>(*image_)) {}

Picture::~Picture() = default;

Ref<Picture> Picture::fromResource(int number) {
    QImage image(QStringLiteral(":/pictures/%1.png").arg(number));
    if (image.isNull()) {
        return nullptr;
    }
    auto picture = makeRef<Picture>(image);
    // Alpha is inverted into grey: alpha 255 gives a black (opaque) mask pixel, alpha 0 gives
    // white, and alpha 64 gives grey 191.
    if (image.hasAlphaChannel()) {
        // Keep the resource's transparency as the picture's mask.
        QImage& mask = picture->Mask().image();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int alpha = qAlpha(image.pixel(x, y));
                mask.setPixel(x, y, qRgb(255 - alpha, 255 - alpha, 255 - alpha));
            }
        }
    }
    return picture;
}

Ref<Picture> Picture::fromFile(const std::filesystem::path& file) {
    QImage image(QString::fromStdString(file.string()));
    if (image.isNull()) {
        return nullptr;
    }
    return makeRef<Picture>(image);
}

int Picture::Width() const {
    return image_->width();
}
int Picture::Height() const {
    return image_->height();
}

Picture& Picture::Mask() {
    if (!mask_) {
        // The mask takes the picture's size at the moment of this first call.
        mask_ = std::make_unique<Picture>(Width(), Height());
        mask_->image().fill(Qt::black);
    }
    return *mask_;
}

QImage Picture::withAlpha() const {
    QImage result = image_->convertToFormat(QImage::Format_ARGB32);
    if (mask_) {
        const QImage& mask = mask_->image();
        for (int y = 0; y < result.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x) {
                // A pixel beyond the mask's size stays opaque (255). A white mask pixel has grey
                // 255, which gives alpha 0.
                const int alpha = mask.valid(x, y) ? 255 - qGray(mask.pixel(x, y)) : 255;
                line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
            }
        }
    }
    return result;
}
