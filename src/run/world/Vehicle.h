#pragma once

#include "collision/CollisionComponent.h"
#include "engine/display/Clip.h"
#include "engine/display/Container.h"

namespace plinkett {

class Audio;

/// Comes towards the runner from the far end of its room, and is heard louder the nearer it is.
class Vehicle : public Container
{
public:
    /// In its room, wherever its object stands on the map.
    static constexpr double START_X = 1062;

    CollisionComponent collision;
    bool isOn = false;

    void update(Point a_heroPosition);
    /// These two silence and still it, and undo that; they do not keep it from driving.
    void stop();
    void resume();
    /// Switched off and silent.
    void reset();

protected:
    struct Hearing
    {
        double ahead;
        double behind;
    };

    /// The name is that of its sound, and of its frames without their underscore.
    Vehicle(const std::string& a_name, CollisionTag a_tag, Hearing a_hearing, Clock& a_clock);

    Clip& design() { return *_design; }

private:
    void updateSound(double a_distance);
    void loopSound();

    std::shared_ptr<Clip> _design;
    Audio* _sound; ///< Null once it has driven off the start of the course.
    Hearing _hearing;
    double _lastVolume = 0;
    bool _hasPlayed = false;
};

class Car : public Vehicle
{
public:
    explicit Car(Clock& a_clock);
};

class Helicopter : public Vehicle
{
public:
    explicit Helicopter(Clock& a_clock);
};

} // namespace plinkett
