#pragma once
// The pilot: the height of the eye above the ground (the camera's height) and the sight code,
// 0 "Normal" (fixed field of view) or 1 "Adaptative" (the view narrows with the helicopter's distance).

#include <cstdint>

class TextOutputStream;

class Pilot {
  public:
    Pilot();

    void saveParameters(TextOutputStream& stream) const;
    void initialize();
    int32_t getSight() const { return sight_; }
    double getHeight() const { return height_; }
    void setHeight(double height) { height_ = height; }
    void setSight(int32_t sight) { sight_ = sight; }

  private:
    double height_ = 0.0;  // metres
    int32_t sight_ = 0;
};
