/*
 * Records the order of a component's callbacks. Each callback goes through Note, which appends an
 * entry to the journal and then runs the reaction registered under that same text. Both containers
 * are static, so all probes share them and their contents outlast a single test.
 */
#pragma once

#include "engine/content/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace Testing {

/// Writes its callbacks into a shared journal as "Object.callback", and lets a test act inside
/// them.
class Probe final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<Probe>& type)
    {
        type.Field("other", &Probe::other);
        type.Field("number", &Probe::number);
        type.Method("Note", &Probe::Note);
    }

    // Leaves the journal empty, so the next call returns only what came after this one.
    static std::vector<std::string> TakeJournal() { return std::exchange(_journal, {}); }

    void Note(const std::string& what)
    {
        const std::string entry = Owner().Name() + "." + what;
        // Stored before the reaction runs, so entries that the reaction causes follow their cause.
        _journal.push_back(entry);
        if (const auto reaction = reactions.find(entry); reaction != reactions.end())
            reaction->second(*this);
    }

    static inline std::map<std::string, std::function<void(Probe&)>> reactions;
    Engine::Handle<Probe> other;
    int number = 0;

private:
    void OnCreated() override { Note("created"); }
    void OnEnabled() override { Note("enabled"); }
    void OnStarted() override { Note("started"); }
    void OnFrame() override { Note("frame"); }
    void OnDisabled() override { Note("disabled"); }
    void OnDestroyed() override { Note("destroyed"); }

    static inline std::vector<std::string> _journal;
};

} // namespace Testing
