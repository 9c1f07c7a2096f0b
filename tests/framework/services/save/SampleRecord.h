/*
 * Builds one serializable record that nests lists, a map, shared pointers, an optional and an
 * observable number. Each struct ties its members to field names in Describe, and Register makes
 * the record known to the engine together with its FileData base. Make then fills it with values
 * that are awkward to store: empty containers, an empty string, a null pointer and text outside
 * ASCII.
 */
#pragma once

#include "engine/content/TypeBuilder.h"
#include "framework/core/Observable.h"
#include "framework/core/Serializable.h"
#include "framework/core/meta/Cost.h"
#include "framework/core/meta/Flag.h"
#include "framework/services/save/FileManager.h"

/// A record with every shape that a save can hold.
namespace Sample {

struct Stage {
    static void Describe(Engine::TypeBuilder<Stage>& type)
    {
        type.Field("time", &Stage::time);
        type.Field("contents", &Stage::contents);
    }

    float time = 0;
    // Unset is distinct from 0; Make leaves it unset in the second "forest" stage.
    std::optional<int> contents;
};

struct Area {
    static void Describe(Engine::TypeBuilder<Area>& type)
    {
        type.Tag(OrbPackage::SaveAs::Class);
        type.Field("stages", &Area::stages);
        // Carries the Array tag while the list of stages above has none, so one type covers a
        // tagged and an untagged list.
        type.Field("steps", &Area::steps).Tagged(OrbPackage::SaveAs::Array);
    }

    std::vector<Stage> stages;
    std::vector<int> steps;
};

struct Record final : OrbPackage::Serializable {
    static void Describe(Engine::TypeBuilder<Record>& type)
    {
        type.Field("coins", &Record::coins);
        type.Field("title", &Record::title);
        type.Field("isNew", &Record::isNew);
        type.Field("date", &Record::date);
        type.Field("mode", &Record::mode);
        type.Field("flags", &Record::flags).Tagged(OrbPackage::SaveAs::Array);
        type.Field("items", &Record::items);
        type.Field("areas", &Record::areas);
        type.Field("favourites", &Record::favourites);
        // Described through State instead of Field, unlike the members above.
        type.State("scratch", &Record::scratch);
    }

    static void Register() { Engine::Register<Record, OrbPackage::FileData>(); }

    static std::shared_ptr<Record> Make(std::int64_t coins)
    {
        auto record = std::make_shared<Record>();
        record->coins.SetValue(coins);
        // In UTF-8 the two Hangul syllables take three bytes each, so 132 characters become 136
        // bytes, and a length counted in characters would not match.
        record->title = std::string(130, 'x') + "등반";
        record->isNew = true;
        record->date = 45000.25;
        record->mode = OrbPackage::CostType::CashPoint;
        record->flags = {{"tip", 1}, {"review", -2}};
        record->items = {"ch01", "", "gv02"};
        record->areas = {{"empty", {}}, {"forest", {{{1.5f, 4}, {2.5f, {}}}, {1, 2, 3}}}};
        // Sets the steps alone, which leaves the stages empty; the null entry must keep its place
        // in the list.
        record->favourites = {std::make_shared<Area>(Area{.steps = {7}}), nullptr};
        return record;
    }

    OrbPackage::ObservableLong coins;
    std::string title;
    bool isNew = false;
    double date = 0;
    OrbPackage::CostType mode{};
    std::vector<OrbPackage::FlagEntity> flags;
    std::vector<std::string> items;
    std::map<std::string, Area> areas;
    std::vector<std::shared_ptr<Area>> favourites;
    int scratch = 0;
};

} // namespace Sample
