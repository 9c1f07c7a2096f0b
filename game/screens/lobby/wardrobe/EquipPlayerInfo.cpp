/*
 * Writes the wardrobe's stat panel as one rich text built from a table. GameState holds the stats
 * of the outfit being looked at, PrefClimb the standard ones, and each table row says how the two
 * become a number. The panel redraws when GameState raises _OnSelectedItemChange, so the selected
 * stats must be up to date before that event is raised.
 */
#include "game/screens/lobby/wardrobe/EquipPlayerInfo.h"

#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "game/model/climb/GameState.h"
#include "game/model/climb/PrefClimb.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

namespace {

constexpr float Percent = 100;

/// One line of the panel: when it is shown, its pattern, and the number that it shows.
struct StatLine {
    EffectType type;
    float EffectStruct::* stat;
    const char* pattern;
    enum Shown { AsPercentOfValue, Itself, Difference, PercentOfDifference } shown;
    bool isAlways = false;
};

// Rows appear in this order. A pattern takes the stat's name as {0}, the number as {1} and the
// word for seconds as {2}. The plus sign is fixed text where present; the stun row has none, so
// its shorter times show their own minus.
constexpr std::array<StatLine, 8> Lines{{
    {EffectType::Strength, &EffectStruct::strength, "<sprite name=s0> {0} {1:0.##}\n",
     StatLine::AsPercentOfValue, true},
    {EffectType::LengthOfStunTime, &EffectStruct::lengthOfStunTime,
     "<sprite name=s1> {0} {1:0.##}{2}\n", StatLine::Difference},
    {EffectType::ResistToShock, &EffectStruct::resistToShock, "<sprite name=s2> {0}+{1:0}\n",
     StatLine::Itself},
    {EffectType::LengthOfFeverTime, &EffectStruct::lengthOfFeverTime,
     "<sprite name=s3> {0}+{1:0.##}{2}\n", StatLine::Difference},
    {EffectType::RatioOfCoin, &EffectStruct::ratioOfCoin, "<sprite name=s4> {0}+{1:0.##}%\n",
     StatLine::PercentOfDifference},
    {EffectType::RatioOfTrophy, &EffectStruct::ratioOfTrophy, "<sprite name=s7> {0}+{1:0.##}%\n",
     StatLine::PercentOfDifference},
    {EffectType::RatioOfScore, &EffectStruct::ratioOfScore, "<sprite name=s5> {0}+{1:0.##}%\n",
     StatLine::PercentOfDifference},
    {EffectType::ItemSlot, &EffectStruct::itemSlot, "<sprite name=s6> {0}+{1:0}\n",
     StatLine::Difference},
}};

// The text key is "eff" and the enumerator's name, as in "effStrength".
std::string NameOf(EffectType type)
{
    const auto* stat = Engine::TypeOf<EffectType>().FindEnumerator(static_cast<int>(type));
    return Localization::Get(std::string{"eff"} + stat->name);
}

// A coin ratio of 1.25 against a standard of 1 gives 25, and a strength of 1.5 gives 150 whatever
// the standard is.
float ShownNumber(const StatLine& line, float selected, float standard)
{
    switch (line.shown) {
    case StatLine::AsPercentOfValue:
        return selected * Percent;
    case StatLine::Itself:
        return selected;
    case StatLine::Difference:
        return selected - standard;
    case StatLine::PercentOfDifference:
        return (selected - standard) * Percent;
    }
    return 0;
}

} // namespace

void EquipPlayerInfo::Describe(Engine::TypeBuilder<EquipPlayerInfo>& type)
{
    type.Base<Component>();
    type.Field("_tEffect", &EquipPlayerInfo::_tEffect);
    type.Field("_oTrainingBtn", &EquipPlayerInfo::_oTrainingBtn);
}

void EquipPlayerInfo::OnEnabled()
{
    if (GameState* game = GameState::Instance()) {
        game->_OnSelectedItemChange.Add(this, &EquipPlayerInfo::UpdateUI);
        // Draws at once, since the last change may have been raised before the panel was
        // listening.
        UpdateUI();
    }
}

void EquipPlayerInfo::OnDisabled()
{
    if (GameState* game = GameState::Instance())
        game->_OnSelectedItemChange.RemoveAllOf(this);
}

void EquipPlayerInfo::UpdateUI()
{
    const GameState& game = *GameState::Instance();
    const PrefClimb& balance = *PrefClimb::Instance();
    std::string text;
    for (const StatLine& line : Lines) {
        const float selected = game._selectedItemEffect.*line.stat;
        const float standard = balance.GetStandardStat(line.type);
        // The comparison is exact, so a difference too small for the pattern's decimals still gets
        // its line.
        if (!line.isAlways && selected == standard)
            continue;
        text += Engine::Format(line.pattern, NameOf(line.type),
                               ShownNumber(line, selected, standard), Localization::Get("sec"));
    }
    _tEffect->SetText(text);

    if (_oTrainingBtn) {
        const int index = game._selectedItemIndex.Value();
        const bool isOtherCharacter =
            game._selectedItemType == ItemType::Character && index >= 0 &&
            index < std::ssize(Item::characterList) &&
            Item::characterList[index]->id != UserData::Instance()->_character.Value();
        _oTrainingBtn->SetActive(!isOtherCharacter);
    }
}

} // namespace OrbPackage::Climbing
