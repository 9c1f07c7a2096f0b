#pragma once

#include "engine/content/Enum.h"
#include "engine/ui/Button.h"

namespace OrbPackage {

/// Above and Below include equality.
enum class EnableCondition { Equal, Not, Above, Below };
ENGINE_ENUM(EnableCondition, Equal, Not, Above, Below)

/// A button whose clicks count only while a flag meets a condition.
class FlagButton : public Engine::Button {
public:
    static void Describe(Engine::TypeBuilder<FlagButton>& type);

    /// A running tutorial's flag of the same name comes before the player's.
    virtual bool ConditionCheck() const;

    std::string flagName;
    int num = 0;
    EnableCondition enableCondition = EnableCondition::Equal;
    bool disableOnTutorialState = false;

private:
    void OnPointerClick(const Engine::PointerEvent& event) override;
};

} // namespace OrbPackage
