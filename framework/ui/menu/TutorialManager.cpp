/*
 * Starts, tracks and ends tutorials, one at a time. CheckAndStartTutorial copies a template into
 * the scene, and that copy's name serves both as the tutorial's name and as the key of the
 * persistent flag that marks it done. Progress is read from the copy's state machine, while
 * instant flags live in two lists that are cleared before a start and at the end. Most queries
 * first ask IsInTutorial, so tutorialEntity has to be set before flags can be stored and cleared
 * before listeners hear of the end.
 */
#include "framework/ui/menu/TutorialManager.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "framework/core/UpdatableMonobehaviour.h"

#include <algorithm>

namespace OrbPackage {
namespace {

constexpr std::string_view NextEvent = "NEXT";
constexpr std::string_view CloneSuffix = "(Clone)";

// Gives a pointer into the vector, or null when the key is absent. Adding or erasing entries may
// invalidate it.
template <class Entries>
auto FindEntry(Entries& entries, std::string_view key) -> decltype(&entries.front())
{
    using Entity = typename std::remove_cvref_t<Entries>::value_type;
    auto found = std::ranges::find(entries, key, &Entity::key);
    return found == entries.end() ? nullptr : &*found;
}

template <class Entity>
void EraseEntry(std::vector<Entity>& entries, std::string_view key)
{
    auto found = std::ranges::find(entries, key, &Entity::key);
    if (found != entries.end())
        entries.erase(found);
}

/// The entries of a state condition without their blanks. Empty ones, as a trailing ";" leaves,
/// name nothing and are dropped.
std::vector<std::string> ConditionEntries(std::string_view condition)
{
    std::vector<std::string> entries;
    std::string entry;
    // Blanks are dropped wherever they stand, so "Lobby.Modes; Climb.Buttons" gives "Lobby.Modes"
    // and "Climb.Buttons", and "A. B" reads as "A.B".
    for (const char c : condition) {
        if (c == ';' && !entry.empty())
            entries.push_back(std::exchange(entry, {}));
        else if (c != ' ' && c != ';')
            entry += c;
    }
    // The last entry has no ";" after it to push it.
    if (!entry.empty())
        entries.push_back(entry);
    return entries;
}

/// "Lobby.Modes.x" holds in state Modes of tutorial Lobby; an entry without a "." never holds.
bool EntryHolds(std::string_view entry, std::string_view tutorial, std::string_view step)
{
    // For "Lobby.Modes.x" the first dot is at 5; the rest, "Modes.x", is cut at its own dot to
    // "Modes".
    const size_t firstDot = entry.find('.');
    if (firstDot == std::string_view::npos)
        return false;
    std::string_view stepPart = entry.substr(firstDot + 1);
    stepPart = stepPart.substr(0, stepPart.find('.'));
    // The check for an empty part keeps "Lobby." from holding while the machine has no state and
    // the step is "" as well.
    return entry.substr(0, firstDot) == tutorial && !stepPart.empty() && stepPart == step;
}

} // namespace

void TutorialEntity::Describe(Engine::TypeBuilder<TutorialEntity>& type)
{
    type.Field("fsm", &TutorialEntity::fsm);
    type.Field("tutorialSceneName", &TutorialEntity::tutorialSceneName);
    type.Field("completeFlagAtStart", &TutorialEntity::completeFlagAtStart);
    type.Field("instanceFlags", &TutorialEntity::instanceFlags);
    type.Static("currentFsm", &currentFsm);
}

std::string TutorialEntity::FindContentProblem() const
{
    if (!Machine())
        return "a TutorialEntity needs a StateMachine";
    // The copy is of the machine's object, and its name is the flag that marks the tutorial done.
    if (&Machine()->Owner() != &Owner())
        return "a tutorial's StateMachine must lie on its root, beside the TutorialEntity";
    return "";
}

Engine::StateMachine* TutorialEntity::Machine() const
{
    // An authored machine goes before the one on the same object.
    return fsm ? fsm.Get() : Owner().Get<Engine::StateMachine>();
}

TutorialEntity* TutorialEntity::StartTutorial(const std::string& tutorialName)
{
    // Made at the first start; later tutorials share it.
    if (!tutorialAnchor)
        tutorialAnchor = Engine::SceneObject::Create("[TutorialObject]");
    const std::string path = "Tutorial/" + tutorialName;
    // An unknown name ends here with null, which CheckAndStartTutorial turns into false.
    if (!Engine::Content::Exists(path))
        return nullptr;
    const auto* original = Engine::Content::Load<TutorialEntity>(path);
    if (!original)
        return nullptr;
    if (!original->tutorialSceneName.empty())
        Engine::Scene::Load(original->tutorialSceneName, Engine::SceneLoadMode::Additive);
    TutorialEntity* copy = original->InstaceTutorialObj(tutorialAnchor);
    // Taken from the copy, as the template's own machine is not the one that runs.
    currentFsm = copy->Machine();
    return copy;
}

void TutorialEntity::EndTutorial()
{
    if (currentFsm)
        currentFsm->Owner().Destroy();
    // Cleared at once, so that later queries and events no longer go to the machine of the
    // destroyed object.
    currentFsm = nullptr;
}

TutorialEntity* TutorialEntity::InstaceTutorialObj(Engine::SceneObject* parent) const
{
    Engine::SceneObject* copy = Engine::Instantiate(&Machine()->Owner(), parent);
    // "Lobby(Clone)" becomes "Lobby". With the suffix left on, EndTutorial would set a flag that
    // CheckAndStartTutorial does not look up, and state conditions would not match.
    std::string name = copy->Name();
    if (name.ends_with(CloneSuffix))
        name.resize(name.size() - CloneSuffix.size());
    copy->SetName(std::move(name));
    return copy->Get<TutorialEntity>();
}

void TutorialEntity::PresetInstanceFlag() const
{
    // SetFlag ignores calls outside a tutorial, so the manager must already hold the running
    // entity.
    for (const std::string& flagName : instanceFlags)
        TutorialManager::Instance()->SetFlag(flagName, 1);
}

void TutorialManager::Describe(Engine::TypeBuilder<TutorialManager>& type)
{
    type.Method("IsInTutorial", &TutorialManager::IsInTutorial);
    type.Method("TutorialStateName", &TutorialManager::TutorialStateName);
    type.Method("NextTutorial", &TutorialManager::NextTutorial);
}

bool TutorialState::IsInTutorial()
{
    // Reads _instance directly, because Instance() would create the manager.
    return TutorialManager::_instance && TutorialManager::_instance->IsInTutorial();
}

std::optional<int> TutorialState::TryGetFlag(std::string_view flagName)
{
    return IsInTutorial() ? TutorialManager::_instance->TryGetFlag(flagName) : std::nullopt;
}

TutorialManager* TutorialManager::Instance()
{
    if (!_instance)
        _instance = CreatePersistent<TutorialManager>("[TutorialManager]");
    return _instance;
}

bool TutorialManager::CheckAndStartTutorial(const std::string& tutorialName)
{
    // Refuses while a tutorial runs, while the persistent flags are not bound, or when this
    // tutorial's flag is already set.
    if (IsInTutorial() || !Flag::Instance()->IsBound() || Flag::Instance()->GetFlag(tutorialName))
        return false;
    // A tutorial that a scene change cut off leaves its flags and its screen's runner behind.
    ClearInstantFlags();
    tutorialStep = nullptr;
    TutorialEntity* entity = TutorialEntity::StartTutorial(tutorialName);
    if (!entity)
        return false;
    // From here on IsInTutorial is true, which activation, the preset flags and the listeners
    // below may depend on.
    tutorialEntity = entity;
    if (!entity->Owner().IsActive())
        entity->Owner().SetActive(true);
    if (entity->completeFlagAtStart)
        Flag::Instance()->SetFlag(tutorialName, 1);
    entity->PresetInstanceFlag();
    // Raised last, so listeners find the tutorial running with its flags in place.
    OnTutorialStart.Raise(tutorialName);
    return true;
}

void TutorialManager::EndTutorial(const std::string& linkedTutorial)
{
    if (!IsInTutorial())
        return;
    // Read before the entity is cleared, since TutorialName gives "" afterwards.
    const std::string flagName = TutorialName();
    Flag::Instance()->SetFlag(flagName, 1);
    TutorialEntity::EndTutorial();
    tutorialEntity = nullptr;
    tutorialStep = nullptr;
    ClearInstantFlags();
    // By now no tutorial is running, so a listener may start one. The linked tutorial is then
    // refused, because only one runs at a time.
    OnTutorialEnd.Raise(flagName);
    if (!linkedTutorial.empty())
        CheckAndStartTutorial(linkedTutorial);
}

void TutorialManager::NextTutorial()
{
    // An open screen's step runner takes the call; only without one does the machine get the
    // event.
    if (tutorialStep)
        tutorialStep->NextTutorial();
    else if (IsInTutorial() && TutorialEntity::currentFsm)
        TutorialEntity::currentFsm->SendEvent(NextEvent);
}

bool TutorialManager::IsInTutorialState(std::string_view tutorialState) const
{
    // Outside a tutorial even an empty condition fails.
    if (!IsInTutorial())
        return false;
    const std::vector<std::string> entries = ConditionEntries(tutorialState);
    const std::string tutorial = TutorialName();
    const std::string step = TutorialStepName();
    // A condition of only blanks and semicolons has no entries and counts as empty, so it holds in
    // any running tutorial.
    return entries.empty() || std::ranges::any_of(entries, [&](const std::string& entry) {
               return EntryHolds(entry, tutorial, step);
           });
}

std::string TutorialManager::FindConditionProblem(std::string_view tutorialState)
{
    // Reports the first entry without a dot and leaves the rest unread.
    for (const std::string& entry : ConditionEntries(tutorialState))
        if (entry.find('.') == std::string::npos)
            return "the tutorial state '" + entry + "' needs the form tutorial.step";
    return "";
}

std::string TutorialManager::TutorialName() const
{
    return IsInTutorial() ? tutorialEntity->Owner().Name() : "";
}

std::string TutorialManager::TutorialStepName() const
{
    const bool hasMachine = IsInTutorial() && TutorialEntity::currentFsm;
    // A tutorial whose machine is gone has the step name "".
    return hasMachine ? TutorialEntity::currentFsm->ActiveStateName() : "";
}

std::string TutorialManager::TutorialStateName() const
{
    return IsInTutorial() ? TutorialName() + "." + TutorialStepName() : "";
}

std::optional<int> TutorialManager::TryGetFlag(std::string_view flagName) const
{
    // Entries left in the list after a tutorial was cut off are not visible, since the running
    // check comes first.
    const FlagEntity* entry = IsInTutorial() ? FindEntry(instantFlag, flagName) : nullptr;
    // An absent flag gives no value, which keeps it apart from one set to 0.
    return entry ? std::optional(entry->value) : std::nullopt;
}

void TutorialManager::SetFlag(std::string_view flagName, int value)
{
    if (!IsInTutorial())
        return;
    // Overwriting keeps one entry per name, which the lookup and EraseEntry rely on.
    if (FlagEntity* entry = FindEntry(instantFlag, flagName))
        entry->value = value;
    else
        instantFlag.push_back({std::string(flagName), value});
}

void TutorialManager::RemoveFlag(std::string_view flagName)
{
    // Works outside a tutorial too, and an unknown name changes nothing.
    EraseEntry(instantFlag, flagName);
}

std::string TutorialManager::GetStringFlag(std::string_view flagName) const
{
    // Here an unset flag and one set to "" look the same; TryGetStringFlag tells them apart.
    return TryGetStringFlag(flagName).value_or("");
}

std::optional<std::string> TutorialManager::TryGetStringFlag(std::string_view flagName) const
{
    const FlagStringEntity* entry =
        IsInTutorial() ? FindEntry(instantStringFlag, flagName) : nullptr;
    return entry ? std::optional(entry->value) : std::nullopt;
}

void TutorialManager::SetStringFlag(std::string_view flagName, std::string value)
{
    if (!IsInTutorial())
        return;
    if (FlagStringEntity* entry = FindEntry(instantStringFlag, flagName))
        entry->value = std::move(value);
    else
        instantStringFlag.push_back({std::string(flagName), std::move(value)});
}

void TutorialManager::RemoveStringFlag(std::string_view flagName)
{
    EraseEntry(instantStringFlag, flagName);
}

void TutorialManager::ClearInstantFlags()
{
    instantFlag.clear();
    instantStringFlag.clear();
}

} // namespace OrbPackage
