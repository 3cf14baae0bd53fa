#pragma once
// The gyroscope mode: 0 "Heading lock" (no automatic turn), 1 "Normal lock" (the flight model turns the
// nose into the airflow).

#include <cstdint>

class TextOutputStream;

class Gyroscope {
  public:
    Gyroscope();

    void saveParameters(TextOutputStream& stream) const;
    void initialize();
    int32_t getMode() const { return mode_; }
    void setMode(int32_t mode) { mode_ = mode; }

  private:
    int32_t mode_ = 0;
};
