#pragma once
// Pictures: those of the program's own resources, fetched by number, and new pictures with a drawing
// surface (Graphics) and a mask (white fully transparent, black fully opaque, grey between).

#include <filesystem>
#include <memory>

#include "platform/Color.h"
#include "platform/Ref.h"

class QImage;
class Picture;

// The drawing surface of a picture. Shapes are drawn without anti-aliasing, in the fore colour.
class Graphics {
  public:
    explicit Graphics(QImage& image);

    Color ForeColor() const { return foreColor_; }
    void setForeColor(const Color& color) { foreColor_ = color; }

    void FillRect(int x, int y, int width, int height);
    void FillOval(int x, int y, int width, int height);
    void DrawRect(int x, int y, int width, int height);
    void DrawLine(int x1, int y1, int x2, int y2);
    void ClearRect(int x, int y, int width, int height);  // back to white
    void DrawPicture(const Picture& picture, int x, int y);
    Color Pixel(int x, int y) const;  // black outside the picture
    void setPixel(int x, int y, const Color& color);

  private:
    QImage& image_;
    Color foreColor_;
};

class Picture {
  public:
    // NewPicture: white all over; depth 32 (other depths are drawn the same way).
    Picture(int width, int height, int depth = 32);
    explicit Picture(const QImage& image);
    ~Picture();

    // Picture `number` of the program's resources (":/pictures/<number>.png"); nil when missing.
    static Ref<Picture> fromResource(int number);
    // A picture file (PNG, JPEG, ...); nil when it cannot be read.
    static Ref<Picture> fromFile(const std::filesystem::path& file);

    int Width() const;
    int Height() const;
    Graphics& graphics() { return *graphics_; }

    // The mask, made on first use: black all over (the picture fully opaque) until drawn on.
    Picture& Mask();
    bool hasMask() const { return mask_ != nullptr; }

    // The picture with its mask applied as alpha (white transparent), for the platform's own use.
    QImage withAlpha() const;
    const QImage& image() const { return *image_; }
    QImage& image() { return *image_; }

  private:
    std::unique_ptr<QImage> image_;
    std::unique_ptr<Graphics> graphics_;
    std::unique_ptr<Picture> mask_;
};
