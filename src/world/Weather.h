#pragma once
// The wind and the turbulence: three settings kept in the preferences file, and the air's velocity
// that the flight model subtracts from the helicopter's.
//   windDirection_         rad, the direction the air moves towards, from +X towards +Z
//   windSpeed_             m/s
//   turbulencesIntensity_  rad/s, the largest random turn rate of the airborne helicopter
//   windVelocity_          m/s, made from direction and speed by computeWindVelocity only

#include "platform/Ref.h"
#include "platform/Vector3D.h"

class TextOutputStream;

class Weather {
  public:
    // Reads the keys.
    Weather();

    // "WEATHERWINDDIRECTION", "WEATHERWINDSPEED", "WEATHERTURBULENCESINTENSITY", in this order.
    void saveParameters(TextOutputStream& stream) const;
    // A new horizontal wind velocity from the direction and the speed.
    void computeWindVelocity();
    // The keys from the shared settings dictionary; 0.0 for each one not defined.
    void initialize();

    // The vector itself.
    Ref<Vector3D> getWindVelocity() const { return windVelocity_; }
    double getTurbulencesIntensity() const { return turbulencesIntensity_; }
    double getWindDirection() const { return windDirection_; }
    double getWindSpeed() const { return windSpeed_; }
    // These store the value only: the wind velocity changes at the next computeWindVelocity.
    void setWindDirection(double value) { windDirection_ = value; }
    void setWindSpeed(double value) { windSpeed_ = value; }
    void setTurbulencesIntensity(double value) { turbulencesIntensity_ = value; }

  private:
    double turbulencesIntensity_ = 0.0;
    double windDirection_ = 0.0;
    double windSpeed_ = 0.0;
    Ref<Vector3D> windVelocity_;
};
