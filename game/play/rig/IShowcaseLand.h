#pragma once

namespace OrbPackage::Climbing {

/// The ground under a showcase model, tagged "ShowcaseLand1" for the player's and "ShowcaseLand2"
/// for a rival's. Cloth rests on the capsule collider beside it.
class IShowcaseLand {
public:
    /// Shrinks the capsule and lets it grow again, so that new cloth starts outside it.
    virtual void ResetCollider() = 0;

protected:
    virtual ~IShowcaseLand() = default;
};

} // namespace OrbPackage::Climbing
