#pragma once
// A temporary application folder with the three data folders, filled from the small world fixtures
// under the names the program looks for, and a temporary preferences folder. The program is pointed at
// both for the object's lifetime.

#include <string>

#include "TemporaryFolder.h"

class TestApplicationFolder {
  public:
    TestApplicationFolder();
    ~TestApplicationFolder();

    // A scenery or helicopter folder made from the fixtures.
    void addScenery(const std::string& name);
    void addHelicopter(const std::string& name);
    // The default and fallback folders of both.
    void addSampleNames();

    const TemporaryFolder& folder() const { return application_; }
    const TemporaryFolder& preferences() const { return preferences_; }

  private:
    TemporaryFolder application_;
    TemporaryFolder preferences_;
};
