#pragma once

namespace plinkett {

enum class PowerupType { StartBoost, Speed, Shield, Magnet, Saveme };

/// A temporary change to the runner, which takes effect when the mode is made. No mode allocates: the magnet comes
/// with every field of stars.
class IPowerupMode
{
public:
    explicit IPowerupMode(PowerupType a_type) : _type(a_type) {}
    IPowerupMode(const IPowerupMode&) = delete;
    IPowerupMode& operator=(const IPowerupMode&) = delete;
    virtual ~IPowerupMode() = default;

    bool isAlive() const { return _isAlive; }
    PowerupType type() const { return _type; }
    bool isFast() const { return _type == PowerupType::StartBoost || _type == PowerupType::Speed; }

    /// One running frame.
    virtual void update() = 0;

    /// Ends the mode at once.
    void exit()
    {
        _isAlive = false;
        undo();
    }

protected:
    virtual void undo() = 0;

private:
    PowerupType _type;
    bool _isAlive = true;
};

} // namespace plinkett
