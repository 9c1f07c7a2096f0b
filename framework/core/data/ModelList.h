#pragma once

#include "engine/base/Text.h"
#include "engine/content/Asset.h"

#include <algorithm>
#include <map>
#include <vector>

namespace OrbPackage {

/// Describes `id`; a subclass's Describe need not mention this base.
class ModelListBase : public Engine::Asset {
public:
    using DescribedRoot = ModelListBase;
    static void Describe(Engine::TypeBuilder<ModelListBase>& type);

    /// Start-up hook: fills every list from content. A repeated id throws Engine::ContentError.
    static void OnLoad();
    static void PreloadModel() { OnLoad(); }

    /// Works on the class-wide list, not on this asset: it runs on a blank instance of each
    /// registered class, so more than once for a list whose entries are of several classes.
    virtual void Init() = 0;
    /// Adds this asset to its list.
    virtual void Assign() = 0;

    void ObjectNameToID() { id = Name(); }

    std::string id;

protected:
    [[noreturn]] void RefuseRepeatedId() const;

private:
    virtual void EmptyList() = 0;
};

/// An entry of a catalogue that is sorted and indexed by id; T is the catalogue's class.
template <class T>
class ModelList : public ModelListBase {
public:
    /// Null for an unknown id.
    static T* Find(std::string_view wantedId)
    {
        const auto found = dict.find(wantedId);
        return found == dict.end() ? nullptr : found->second.Get();
    }

    /// Overrides call this first, and then rebuild what they derive from the sorted list.
    void Init() override
    {
        std::ranges::stable_sort(list, Engine::Text::CollatesBefore,
                                 [](const T* entry) -> std::string_view { return entry->id; });
    }

    void Assign() override
    {
        if (!dict.emplace(id, static_cast<T*>(this)).second)
            RefuseRepeatedId();
        list.emplace_back(static_cast<T*>(this));
    }

    static inline std::vector<Engine::Handle<T>> list;
    static inline std::map<std::string, Engine::Handle<T>, std::less<>> dict;

private:
    void EmptyList() final
    {
        list.clear();
        dict.clear();
    }
};

} // namespace OrbPackage
