#include "platform/ScreenModes.h"

namespace {

class SingleMode : public ScreenModes {
  public:
    std::vector<ScreenMode> list() override { return {currentMode()}; }
    ScreenMode currentMode() override { return {1280, 1024, 24, 0.0, 0}; }
    bool switchTo(int32_t index) override { return index == 0; }
};

SingleMode singleMode;
ScreenModes* currentModes = &singleMode;

}  // namespace

ScreenModes& ScreenModes::current() {
    return *currentModes;
}
void ScreenModes::setCurrent(ScreenModes* modes) {
    currentModes = modes != nullptr ? modes : &singleMode;
}
