#pragma once

#include "engine/ui/Label.h"
#include "framework/services/localization/LocalizedComponent.h"
#include "game/model/areas/AreaRhythm.h"

namespace OrbPackage::Climbing {

/// The songs as a plain list, beside the carousel: one row for each song of the category shown,
/// with the grades of its three difficulties. A row's difficulty starts that stage at once.
class UISelectRhythm final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UISelectRhythm>& type);

    /// Starts the first difficulty of song `selectNum` of the category, and leaves the recent
    /// choices as they were.
    void SelectOf(int selectNum);
    void OnButtonSelect() { SelectOf(0); }

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdateRows(int category);
};

/// A row of the list: the song's title, a padlock while it is locked, and a letter grade, or "-",
/// for each of its first three difficulties. A row past the category's last song hides.
class UISelectRhythmSlot final : public LocalizedComponent {
public:
    static void Describe(Engine::TypeBuilder<UISelectRhythmSlot>& type);

    UISelectRhythmSlot() : LocalizedComponent(FirstApplied::WhenEnabled) {}

    void OnLocalize() override { UpdateUI(); }
    void UpdateUI();
    void OnButtonSelectStart(int stageNum);
    /// Plays the song's preview.
    void OnButtonSelectArea();

private:
    int _areaIndex = 0;
    Engine::Handle<Engine::Label> _tAreaName;
    std::vector<Engine::Handle<Engine::Label>> _tPassGrade;
    /// Shown while the song is locked.
    Engine::Handle<Engine::SceneObject> _oLock;
};

/// Whether stage `stage` of a song may start: the song is unlocked, has that stage and the stage
/// is open. Says "stillLocked" in a toast when not.
bool IsStartable(const AreaRhythm& song, int stage);

} // namespace OrbPackage::Climbing
