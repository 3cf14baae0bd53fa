/*
 * Implements the scripted modes: each switch request is logged, then accepted only for an index in
 * the list while switches are not set to fail.
 */
#include "platform/FakeScreenModes.h"

FakeScreenModes::FakeScreenModes(std::vector<ScreenMode> modes, int32_t currentIndex)
    : modes_(std::move(modes)), currentIndex_(currentIndex) {
    for (size_t i = 0; i < modes_.size(); ++i) {
        modes_[i].ResolutionNum = static_cast<int32_t>(i);
    }
}

ScreenMode FakeScreenModes::currentMode() {
    // An index of -1 or past the end gives a default-constructed mode.
    return inList(currentIndex_) ? modes_[currentIndex_] : ScreenMode{};
}

bool FakeScreenModes::switchTo(int32_t index) {
    switches_.push_back(index);
    if (!inList(index) || switchesFail_) {
        return false;
    }
    currentIndex_ = index;
    return true;
}
