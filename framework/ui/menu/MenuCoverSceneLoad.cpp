#include "framework/ui/menu/MenuCoverSceneLoad.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void MenuCoverSceneLoad::Describe(Engine::TypeBuilder<MenuCoverSceneLoad>& type)
{
    type.Field("priority", &MenuCoverSceneLoad::_priority);
    type.Field("coverImage", &MenuCoverSceneLoad::_coverImage);
}

MenuCoverSceneLoad* MenuCoverSceneLoad::Create()
{
    if (!primeCoverMenu) {
        const auto templates = Engine::Content::LoadFolder<MenuCoverSceneLoad>("Cover");
        if (templates.empty()) {
            Engine::Content::ReportMissing("template in the folder", "Cover");
            return nullptr;
        }
        primeCoverMenu = std::ranges::max(templates, {}, &MenuCoverSceneLoad::_priority);
    }
    MenuCoverSceneLoad* cover = Engine::Instantiate(primeCoverMenu.Get());
    cover->Owner().KeepAcrossScenes();
    SetInstance(cover);
    return cover;
}

void MenuCoverSceneLoad::OpenCover(std::function<void()> callback)
{
    MenuCoverSceneLoad* cover = Instance() ? Instance() : Create();
    if (!cover)
        return;
    cover->_liveCallback = std::move(callback);
    cover->SetBlocksTouches(true);
    cover->Open();
}

void MenuCoverSceneLoad::CloseCover()
{
    if (MenuCoverSceneLoad* cover = Instance()) {
        cover->Close();
        cover->SetBlocksTouches(false);
    }
}

void MenuCoverSceneLoad::Live()
{
    MenuWithTween::Live();
    if (const auto callback = _liveCallback)
        callback();
}

void MenuCoverSceneLoad::SetBlocksTouches(bool blocks)
{
    if (_coverImage)
        _coverImage->SetBlocksPointers(blocks);
}

} // namespace OrbPackage
