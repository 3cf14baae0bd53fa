/*
 * Runs the helicopter's flight model one step at a time and checks the results against hand-worked
 * numbers. The fixture loads a scenery whose start heading is zero and a helicopter built from the
 * support key table. It also swaps the helicopter's random source for a scripted list, and it
 * steps by setting the app's frame time and then calling the update with a collective thrust.
 * kHover is the thrust that balances the weight, so any other thrust shows up directly as
 * acceleration times mass.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <deque>

#include "WorldTestSupport.h"

using namespace world_test;

namespace {

// Gravity, mass and centre-of-gravity height as written in sceneryKeys and helicopterKeys; kHover
// = 2 x 9.81 = 19.62.
constexpr double kG = 9.81;
constexpr double kMass = 2.0;
constexpr double kCg = 0.2;
constexpr double kHover = kMass * kG;

// Random numbers from a list (0.5, no turn, once it is used up), counting the draws.
struct ScriptedRandom {
    std::deque<double> values;
    int draws = 0;
    // The returned function captures this, so draws are counted on the struct, which must outlive
    // the helicopter's use of the source.
    Helicopter::RandomSource source() {
        return [this] {
            ++draws;
            // Once the list is used up, each draw gives 0.5, which the turbulence test shows turns
            // nothing.
            if (values.empty()) {
                return 0.5;
            }
            const double r = values.front();
            values.pop_front();
            return r;
        };
    }
};

// The body's nose (+Z) in world space; atan2(x, z) makes 0 face +Z and positive headings turn
// towards +X.
double heading(const Helicopter& h) {
    const Vector3D nose = h.getBody()->Orientation().Transform({0, 0, 1});
    return std::atan2(nose.X, nose.Z);
}

class FlightStep : public ::testing::Test {
  protected:
    // The start rotation is forced to 0 so that every heading check starts from 0.
    void load(Keys keys = helicopterKeys()) {
        w.loadScenery(with(sceneryKeys(), "HELICOPTER_ROTATION_ABOUT_Y_AXIS_AT_START", "0"));
        h = w.loadHelicopter(keys);
        h->setRandomSource(random.source());
    }
    void place(double heightAboveRest, Vector3D velocity = {}) {
        // The body rests with its Y at the centre-of-gravity height, so heights here are measured
        // from that rest.
        h->setYPosition(kCg + heightAboveRest);
        h->setVelocity(velocity.X, velocity.Y, velocity.Z);
    }
    void step(double collective, double dt = 0.04) {
        // The update reads its time step from this app field, so it must be set before each call.
        w.app.numberOfSecondsPerFrame_ = dt;
        h->computeAccelerationVelocityAndPosition(collective);
    }

    WorldApp w;
    ScriptedRandom random;
    Ref<Helicopter> h;
};

}  // namespace

TEST_F(FlightStep, AtRestWithHoverThrustNothingActs) {
    // Friction, wind, turbulence and gyroscope mode 1 are all set, yet a resting helicopter at
    // hover thrust must stay unmoved and draw no random numbers.
    load(with(with(helicopterKeys(), "BODY_TRANSLATION_FRICTION_COEFFICIENT", "0.3"),
              "TAIL_ROTATION_FRICTION_COEFFICIENT", "0.5"));
    w.setWind(0.3, 10.0, 3.0);
    w.app.getGyroscope()->setMode(1);
    const Vector3D start = h->getPosition();
    const Quaternion attitude = h->getBody()->Orientation();

    step(kHover);

    EXPECT_EQ(*h->getAcceleration(), Vector3D(0, 0, 0));
    EXPECT_EQ(*h->getVelocity(), Vector3D(0, 0, 0));
    EXPECT_EQ(h->getPosition(), start);
    EXPECT_EQ(h->getBody()->Orientation(), attitude);
    EXPECT_EQ(random.draws, 0);
    // On the ground the airspeed is the velocity itself, not the velocity less the wind.
    EXPECT_EQ(h->getVelocityAboutWind(), h->getVelocity());
    // 50 is the shadow's scale at zero height, as in the shadow test.
    EXPECT_EQ(h->getShadow()->Scale(), 50.0);
}

TEST_F(FlightStep, LiftsOffOnlyWhenOneStepRisesMoreThanAMillimetre) {
    load();
    const struct {
        double acceleration;
        // At dt 0.04, a rise is a x 0.0016: 0.62 gives 0.000992 m, under a millimetre, and 0.63
        // gives 0.001008 m, over it.
        bool airborne;
    } cases[] = {{0.3, false}, {0.62, false}, {0.63, true}, {2.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.acceleration);
        // Each case starts again from rest at the start pose.
        h->initialize();
        random.draws = 0;
        step(kHover + kMass * c.acceleration, 0.04);
        EXPECT_NEAR(h->getYPosition() - kCg, c.acceleration * 0.04 * 0.04, 1e-12);  // a dt^2, not a dt^2 / 2
        // The first airborne step already has its three turbulence turns.
        EXPECT_EQ(random.draws, c.airborne ? 3 : 0);
    }
}

TEST_F(FlightStep, FreeFallAfterOneStep) {
    load();
    place(10.0);
    // With zero thrust from 10 m above rest and dt 0.05, velocity becomes -9.81 x 0.05 = -0.4905
    // and the drop is that velocity times dt, 0.024525 m.
    step(0.0, 0.05);
    EXPECT_NEAR(h->getVelocity()->Y, -kG * 0.05, 1e-12);
    EXPECT_NEAR(h->getYPosition(), kCg + 10.0 - kG * 0.05 * 0.05, 1e-12);
    // The previous position keeps the height from before the step.
    EXPECT_NEAR(h->getPreviousPosition()->Y, kCg + 10.0, 1e-12);
    EXPECT_EQ(h->getVelocity()->X, 0.0);
    EXPECT_EQ(h->getVelocity()->Z, 0.0);
}

TEST_F(FlightStep, AirspeedAlongTheRotorAxisCostsThrust) {
    // The airspeed lift of 2 per m/s along the rotor axis: rising at 3 m/s costs 6 N, so the
    // vertical acceleration is -6 / 2 = -3.
    load(with(helicopterKeys(), "MAIN_ROTOR_AIRSPEED_LIFT", "2"));
    place(10.0, {0, 3, 0});
    step(kHover);
    EXPECT_NEAR(h->getMainRotorForce()->Y, kHover - 6.0, 1e-12);
    EXPECT_NEAR(h->getAcceleration()->Y, -6.0 / kMass, 1e-12);

    // Sinking through the air gives thrust back.
    place(10.0, {0, -3, 0});
    step(kHover);
    EXPECT_NEAR(h->getMainRotorForce()->Y, kHover + 6.0, 1e-12);
}

TEST_F(FlightStep, WindActsOnlyOnceAirborne) {
    load(with(helicopterKeys(), "BODY_TRANSLATION_FRICTION_COEFFICIENT", "0.5"));
    // Direction 0 with speed 10 gives a wind of (10, 0, 0).
    w.setWind(0.0, 10.0);  // the air moves towards +X

    // While resting, the wind has no effect, and X stays at the scenery's start of 1.5.
    step(kHover);  // resting
    EXPECT_EQ(*h->getAcceleration(), Vector3D(0, 0, 0));
    EXPECT_EQ(h->getXPosition(), 1.5);

    place(10.0);  // airborne, at rest over the ground: the air drags it along
    step(kHover, 0.04);
    // Airspeed is velocity less wind, 0 - 10. The drag is 0.5 x 10^2 / 2 = 25 m/s^2, so one step
    // gives a velocity of 1 and an X shift of 25 x 0.0016 = 0.04.
    EXPECT_EQ(*h->getVelocityAboutWind(), Vector3D(-10, 0, 0));
    EXPECT_NEAR(h->getAcceleration()->X, 0.5 * 100.0 / kMass, 1e-9);
    EXPECT_NEAR(h->getVelocity()->X, 25.0 * 0.04, 1e-9);
    EXPECT_NEAR(h->getXPosition(), 1.5 + 25.0 * 0.04 * 0.04, 1e-9);
    EXPECT_NEAR(h->getAcceleration()->Y, 0.0, 1e-12);
}

TEST_F(FlightStep, WeathervaneTurnsTheNoseIntoTheSidewaysAirspeedByAFixedAnglePerStep) {
    // The turn is the tail friction times the sideways airspeed, whatever dt is: vx 1 gives 0.2
    // and vx -2 gives -0.4. The turn happens only in gyroscope mode 1.
    load(with(helicopterKeys(), "TAIL_ROTATION_FRICTION_COEFFICIENT", "0.2"));
    const struct {
        int mode;
        Vector3D velocity;
        double dt;
        double turn;
    } cases[] = {
        {1, {1, 0, 0}, 0.04, 0.2},  // towards +X: the nose turns towards +X (positive yaw)
        {1, {1, 0, 0}, 0.01, 0.2},  // the same turn whatever the frame time
        {1, {-2, 0, 0}, 0.04, -0.4}, {1, {0, 0, 3}, 0.04, 0.0},  // along the nose
        {1, {0, 3, 0}, 0.04, 0.0},                               // along the rotor axis
        {0, {1, 0, 0}, 0.04, 0.0},                               // heading lock
        {2, {1, 0, 0}, 0.04, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " vx " << c.velocity.X << " dt " << c.dt);
        w.app.getGyroscope()->setMode(c.mode);
        // The reset returns the heading to 0 before each case is placed in the air.
        h->initialize();
        place(10.0, c.velocity);
        step(kHover, c.dt);
        EXPECT_NEAR(heading(*h), c.turn, 1e-12);
    }
}

TEST_F(FlightStep, TurbulenceTurnsOnlyTheAirborneHelicopter) {
    load();
    w.setWind(0.0, 0.0, 2.0);
    // Only the first three values are drawn, in the airborne step. 0.75 yaws by (0.75 - 0.5) x 2 x
    // 0.04 = 0.02, and the two draws of 0.5 neither pitch nor roll.
    random.values = {0.75, 0.5, 0.5, 0.75, 0.5, 0.5};
    const Quaternion resting = h->getBody()->Orientation();

    // A resting step draws no random numbers and leaves the attitude exactly as it was.
    step(kHover, 0.04);
    EXPECT_EQ(random.draws, 0);
    EXPECT_EQ(h->getBody()->Orientation(), resting);

    place(10.0);
    step(kHover, 0.04);
    EXPECT_EQ(random.draws, 3);
    EXPECT_NEAR(heading(*h), 0.25 * 2.0 * 0.04, 1e-12);  // (r - 0.5) x intensity x dt
    const Vector3D rotor = h->getBody()->Orientation().Transform({0, 1, 0});
    EXPECT_NEAR(rotor.Y, 1.0, 1e-12);  // r = 0.5: no roll, no pitch
}

TEST_F(FlightStep, ShadowFollowsAndShrinksWithHeight) {
    load();
    // The listed scales fit 50 / (1 + height): height 1 gives 25, 9 gives 5 and -0.5 gives 100;
    // from -1 down, any finite positive scale is accepted.
    const struct {
        double height;
        double scale;  // 0: any finite positive value
    } cases[] = {{0.0, 50.0}, {1.0, 25.0}, {9.0, 5.0},   {-0.5, 100.0},
                 {-1.0, 0.0}, {-3.0, 0.0}, {-1e300, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        h->initialize();
        place(c.height);
        step(kHover);
        const Object3D& shadow = *h->getShadow();
        if (c.scale > 0.0) {
            EXPECT_NEAR(shadow.Scale(), c.scale, 1e-9);
        } else {
            EXPECT_TRUE(std::isfinite(shadow.Scale()) && shadow.Scale() > 0.0) << shadow.Scale();
        }
        // The shadow sits under the helicopter's X and Z, just above the ground at 0.01.
        EXPECT_EQ(shadow.Position(), Vector3D(h->getXPosition(), 0.01, h->getZPosition()));
    }
}

TEST_F(FlightStep, WithoutMassNothingMovesOrTurns) {
    // nullptr removes the MASS key; the other texts give zero, a tiny value and a value too large
    // for a double.
    for (const char* mass : {static_cast<const char*>(nullptr), "0", "1e-320", "1e999"}) {
        SCOPED_TRACE(mass ? mass : "no MASS key");
        load(with(helicopterKeys(), "MASS", mass ? std::optional<std::string>(mass) : std::nullopt));
        w.setWind(0.0, 5.0, 3.0);
        w.app.getGyroscope()->setMode(1);
        for (double height : {0.0, 10.0}) {
            // The placed velocity must survive the step even though the position does not change.
            place(height, {1, 2, 3});
            const Vector3D position = h->getPosition();
            const Quaternion attitude = h->getBody()->Orientation();
            step(kHover + 5.0);
            EXPECT_EQ(*h->getVelocity(), Vector3D(1, 2, 3));
            EXPECT_EQ(h->getPosition(), position);
            EXPECT_EQ(h->getBody()->Orientation(), attitude);
            EXPECT_TRUE(std::isfinite(h->getShadow()->Scale()));
        }
    }
}

TEST_F(FlightStep, InitializeAfterAFlightPutsItBackAtRestAtTheStartPose) {
    // This scenery keeps its own start pose, unlike load().
    w.loadScenery(sceneryKeys());  // start at (1.5, -4), heading 0.5
    h = w.loadHelicopter(with(helicopterKeys(), "BODY_TRANSLATION_FRICTION_COEFFICIENT", "0.1"));
    w.setWind(1.0, 4.0, 3.0);
    w.app.getGyroscope()->setMode(1);
    // Twenty-five steps of turns at 8 N above hover lift the helicopter and tilt it before the
    // reset.
    for (int i = 0; i < 25; ++i) {
        h->yaw(0.1);
        h->pitch(0.02);
        h->roll(-0.03);
        step(kHover + 8.0);
    }
    // Makes sure it really flew, so the reset has something to undo.
    ASSERT_GT(h->getYPosition(), 1.0);

    h->initialize();

    // The reset restores the start X and Z and the rest height kCg.
    EXPECT_EQ(h->getPosition(), Vector3D(1.5, kCg, -4.0));
    EXPECT_EQ(*h->getPreviousPosition(), h->getPosition());
    EXPECT_EQ(h->getPositionLength(), h->getPreviousPositionLength());
    EXPECT_NEAR(heading(*h), 0.5, 1e-12);
    const Vector3D rotor = h->getBody()->Orientation().Transform({0, 1, 0});
    EXPECT_NEAR(rotor.Y, 1.0, 1e-12);  // no pitch or roll left
    EXPECT_EQ(*h->getRotorAxis(), Vector3D(0, 1, 0));
    EXPECT_EQ(*h->getNoseAxis(), Vector3D(0, 0, 1));
    // Every motion vector is zeroed, not just velocity.
    for (const auto& v :
         {h->getVelocity(), h->getAcceleration(), h->getVelocityAboutWind(), h->getMainRotorForce()}) {
        EXPECT_EQ(*v, Vector3D(0, 0, 0));
    }
    EXPECT_EQ(h->getVelocityLengthSquared(), 0.0);

    // The next step at hover thrust leaves it where it is.
    step(kHover);
    EXPECT_EQ(h->getPosition(), Vector3D(1.5, kCg, -4.0));
}
