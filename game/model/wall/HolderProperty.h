#pragma once

#include "game/model/FieldItemType.h"
#include "game/model/wall/HolderEvent.h"

#include <string_view>
#include <vector>

namespace OrbPackage::Climbing {

/// One step of a wall, or one note of a song.
///
/// As text, a step is "column,item,arg,{events}", as in "-1,3,0,{100 2 100}". Stage text is such
/// steps joined by "/"; snippet text is bare event lists joined by ","; both are stored compressed.
/// The readers refuse a malformed text whole, by throwing `Engine::DataError`.
struct HolderProperty {
    static void Describe(Engine::TypeBuilder<HolderProperty>& type);

    static HolderProperty FromFormattedString(std::string_view str);
    /// Reads a step as the stage editor's files keep it, which must come back byte for byte: every
    /// event as written, also two of one kind, and a fifth field "1" for `_touchAndRetire`. The
    /// game's own readers ignore that field.
    static HolderProperty FromFormattedStringExactly(std::string_view str);
    /// Reads compressed stage text. An empty text has no steps.
    static std::vector<HolderProperty> GetHolderListFromFormattedString(std::string_view str);
    /// Writes compressed stage text.
    static std::string ToStageText(const std::vector<HolderProperty>& holders);
    /// Reads compressed snippet text into steps that hold only events.
    static std::vector<HolderProperty> FromSnippetText(std::string_view text);
    /// Writes the steps' events as compressed snippet text.
    static std::string ToSnippetText(const std::vector<HolderProperty>& steps);
    /// Compresses stage or snippet text as people write it, with line breaks between its steps.
    static std::string CompressAuthored(std::string_view text);

    /// -1 when the step has no such event.
    int IndexOf(HolderEventType type) const;
    /// Replaces an event of the same kind.
    void AddEvent(const HolderEvent& e);
    bool RemoveEvent(HolderEventType type);
    /// 0 when the step has no such event.
    float GetHolderEventArg1(HolderEventType type) const;
    /// For an entry of a song: whether it has a hold, and when it is played.
    bool IsNote() const { return _xIndex > 0; }
    float NoteTime() const { return GetHolderEventArg1(HolderEventType::TimeStamp); }
    /// The events' editor labels.
    std::string GetEventString() const;
    std::string ToFormattedString() const;
    /// The form that FromFormattedStringExactly reads.
    std::string ToFormattedStringExactly() const;

    bool operator==(const HolderProperty&) const = default;

    /// On a column wall, 0 is the centre and the left is negative. In a song, 0 is a rest and
    /// anything else the note's lane.
    int _xIndex = 0;
    FieldItemType _itemType = FieldItemType::None;
    /// Carried through the text; no rule reads it.
    float _arg = 0;
    /// Set while an electric shock on the hold is live. Never part of the text.
    bool _touchAndRetire = false;
    std::vector<HolderEvent> _event;
};

} // namespace OrbPackage::Climbing
