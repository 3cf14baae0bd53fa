#pragma once
// Scripted display modes for tests: a fixed list, the index of the current mode, and a record of every
// switch asked for. A switch inside the list makes that mode current unless switches are set to fail.

#include <vector>

#include "platform/ScreenModes.h"

class FakeScreenModes : public ScreenModes {
  public:
    // The modes' ResolutionNum fields are set to their indices.
    explicit FakeScreenModes(std::vector<ScreenMode> modes = {}, int32_t currentIndex = 0);

    std::vector<ScreenMode> list() override { return modes_; }
    ScreenMode currentMode() override;
    bool switchTo(int32_t index) override;

    // Puts the display into another mode behind the program's back (-1: in none of the list).
    void setCurrentIndex(int32_t index) { currentIndex_ = index; }
    void setSwitchesFail(bool fail) { switchesFail_ = fail; }
    // Every index passed to switchTo, in order, whether it worked or not.
    const std::vector<int32_t>& switches() const { return switches_; }

  private:
    bool inList(int32_t index) const { return index >= 0 && index < static_cast<int32_t>(modes_.size()); }

    std::vector<ScreenMode> modes_;
    int32_t currentIndex_;
    bool switchesFail_ = false;
    std::vector<int32_t> switches_;
};
