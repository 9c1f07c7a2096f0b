/*
 * Spreads a crack over a wall in stages, then breaks the wall band by band from the bottom up.
 * GetTrigger starts the sequence WaitAndFrag, which turns on one stage per interval and then hands
 * each band to BreakBand. The flags _isTripped and _isComplete carry the progress: the first is
 * set on the trip, the second after the last band, and from then on trips and resets have no
 * effect. OnEnabled puts stages, covers, rubble and flags back to the start.
 */
#include "game/model/obstacles/ObsCtrWallCrack.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/util/NumberExtensions.h"
#include "framework/core/util/Utility.h"
#include "framework/services/audio/Audio.h"
#include "game/model/wall/HolderProvider.h"

#include <ranges>

namespace OrbPackage::Climbing {

namespace {

constexpr float TripShakeSeconds = 1;
constexpr float TripShakeStrength = 0.05f;
constexpr float CollapseShakeSeconds = 2;
constexpr float CollapseShakeStrength = 0.1f;
constexpr int CollapsePuffs = 8;
constexpr float BandSeconds = 0.1f;
constexpr Range CrackingVolume{0.2f, 1};

} // namespace

void ObsCtrWallCrack::Describe(Engine::TypeBuilder<ObsCtrWallCrack>& type)
{
    type.Base<ObsCtrStd>();
    type.Field("_crackObj", &ObsCtrWallCrack::_crackObj);
    type.Field("_crackCoverObj", &ObsCtrWallCrack::_crackCoverObj);
    type.Field("_crackFragObj", &ObsCtrWallCrack::_crackFragObj);
    type.Field("_ptcPrefab", &ObsCtrWallCrack::_ptcPrefab);
    type.Field("_ptcArea", &ObsCtrWallCrack::_ptcArea);
    type.Field("_crackPos", &ObsCtrWallCrack::_crackPos);
    type.Field("_time", &ObsCtrWallCrack::_time);
    type.Field("_oWarning", &ObsCtrWallCrack::_oWarning);
}

void ObsCtrWallCrack::Init(Holder* h, const HolderEvent& e)
{
    ObsCtrStd::Init(h, e);
    TakeArgument(e._arg1, _time);
    // OnEnabled timed the stages with the authored time, so they are timed again once the event
    // may have replaced it.
    TimeStages();
}

// Divides by the gaps between stages, not by the stages: with 4 stages and a _time of 3 the
// interval is 1, so the last stage shows at 3 seconds and the collapse starts at 4. A single stage
// would divide by zero, a case that FindContentProblem reports.
void ObsCtrWallCrack::TimeStages()
{
    _interval = _time / static_cast<float>(_crackObj.size() - 1);
}

void ObsCtrWallCrack::HolderReset()
{
    if (!_isComplete)
        Owner().Destroy();
}

void ObsCtrWallCrack::GetTrigger(TriggerComp* /*trigger*/, Engine::Collider* /*other*/)
{
    if (_isComplete)
        return;
    _isTripped = true;
    ShakeCamera(TripShakeSeconds, TripShakeStrength);
    StartSequence(WaitAndFrag());
}

// Bands share one index across three lists, and band i lies between boundaries i and i + 1, so 3
// bands need 3 covers and 4 boundaries.
std::string ObsCtrWallCrack::FindContentProblem() const
{
    const std::size_t bands = _crackFragObj.size();
    if (_crackObj.size() < 2 || _crackCoverObj.size() != bands || _crackPos.size() != bands + 1)
        return "a wall crack needs two stages, a cover for each band and one more boundary";
    return {};
}

void ObsCtrWallCrack::OnEnabled()
{
    for (const Objects* pieces : {&_crackObj, &_crackCoverObj, &_crackFragObj})
        for (Engine::SceneObject* piece : *pieces)
            piece->SetActive(false);
    _crackObj.front()->SetActive(true);
    _isTripped = _isComplete = false;
    TimeStages();
    ObsCtrStd::OnEnabled();
}

void ObsCtrWallCrack::OnDisabled()
{
    ObsCtrStd::OnDisabled();
    // A sequence left running would go on to break holds for a crack that is switched off.
    StopAllSequences();
}

Engine::Sequence ObsCtrWallCrack::WaitAndFrag()
{
    Show(_oWarning, true);
    for (Engine::SceneObject* stage : _crackObj) {
        PopPtc(1);
        Audio::PlayOneShot("cracking", CrackingVolume.PickFloat());
        stage->SetActive(true);
        co_await Engine::Seconds(_interval);
    }

    Show(_oWarning, false);
    ShakeCamera(CollapseShakeSeconds, CollapseShakeStrength);
    PopPtc(CollapsePuffs);
    Audio::PlayOneShot("collapse");
    for (std::size_t band = 0; band < _crackFragObj.size(); ++band) {
        BreakBand(band);
        co_await Engine::Seconds(BandSeconds);
    }
    _isComplete = true;
}

void ObsCtrWallCrack::BreakBand(std::size_t band)
{
    _crackCoverObj[band]->SetActive(true);
    _crackFragObj[band]->SetActive(true);

    HolderProvider* provider = HolderProvider::Instance();
    if (!provider)
        return;
    const float bottom = _crackPos[band]->Position().y;
    const float top = _crackPos[band + 1]->Position().y;
    // A copy, since breaking a hold changes the list.
    const std::vector<Engine::Handle<Holder>> holders = provider->AllHolder();
    for (Holder* holder : holders | std::views::reverse) {
        if (!FloatExtension::IsWithin(holder->Pos().y, bottom, top))
            continue;
        // Raised while the hold is still in place, before its stump takes over.
        Holder::OnHolderDisable.Raise(holder);
        provider->ReplaceWithBone(*holder);
    }
}

void ObsCtrWallCrack::PopPtc(int num) const
{
    for (int i = 0; i < num; ++i)
        Utility::Spawn("fx", _ptcPrefab, Utility::RandomPos(_ptcArea), Engine::Quat());
}

} // namespace OrbPackage::Climbing
