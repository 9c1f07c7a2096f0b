/*
 * Connects drawing to the rest of the engine: its types, the importers for its file extensions,
 * and the work it does in each frame.
 */
#include "engine/render/RegisterRender.h"

#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Display.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/model/ModelImporter.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

namespace {

// The loader is a template argument, so each instance is a plain function that AddImporter can
// take, and both image formats share one body.
template <auto Load>
void ImportSprite(ContentFile& file)
{
    auto sprite = std::make_unique<Sprite>();
    std::invoke(Load, *sprite, Content::ReadWholeFile(file.diskPath));
    // The file takes over ownership of the sprite.
    file.Add(std::move(sprite));
}

} // namespace

void RegisterRender()
{
    // Renderer is not listed: MeshRenderer takes in its fields through type.Base.
    Register<Camera, ContactShadow, Environment, LineRenderer, Material, MeshRenderer,
             ParticleSystem, SkinnedMeshRenderer, SpriteAtlas, SpriteRenderer, TrailRenderer>();

    Content::AddImporter(".glb", ImportModel);
    Content::AddImporter(".png", ImportSprite<&Sprite::LoadPng>);
    Content::AddImporter(".svg", ImportSprite<&Sprite::LoadSvg>);

    FrameLoop::Add(FramePhase::Simulation, TrailRenderer::AdvanceAll);
    FrameLoop::Add(FramePhase::Simulation, ParticleSystem::AdvanceAll);
    FrameLoop::Add(FramePhase::Draw, Display::Present);
}

} // namespace Engine
