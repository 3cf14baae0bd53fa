#pragma once
// The display settings: the main screen's display mode (its index in the main display's list of
// modes), the simulation window's rectangle, and the full-screen and sound codes (0 on, 1 off).

#include <cstdint>

class TextOutputStream;

class Display {
  public:
    Display();

    void saveParameters(TextOutputStream& stream) const;
    // Reads the keys, then puts the main screen into the stored mode when it is not the current one.
    void initialize();

    int32_t getSound() const { return sound_; }
    void setSound(int32_t sound) { sound_ = sound; }
    int32_t getResolutionNumber() const { return resolutionNumber_; }
    void setResolutionNumber(int32_t number) { resolutionNumber_ = number; }
    int32_t getFullScreen() const { return fullScreen_; }
    void setFullScreen(int32_t code) { fullScreen_ = code; }
    void setFullScreenAsBoolean(bool fullScreen) { fullScreen_ = fullScreen ? 0 : 1; }
    int32_t getTop() const { return top_; }
    void setTop(int32_t top) { top_ = top; }
    int32_t getLeft() const { return left_; }
    void setLeft(int32_t left) { left_ = left; }
    int32_t getWidth() const { return width_; }
    void setWidth(int32_t width) { width_ = width; }
    int32_t getHeight() const { return height_; }
    void setHeight(int32_t height) { height_ = height; }

  private:
    void switchToStoredMode();

    int32_t sound_ = 0;
    int32_t resolutionNumber_ = 0;
    int32_t fullScreen_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
    int32_t top_ = 0;
    int32_t left_ = 0;
};
