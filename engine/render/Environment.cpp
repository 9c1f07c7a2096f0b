/*
 * Tracks the enabled environments in the order they were enabled, which lets Latest answer with
 * the last of them.
 */
#include "engine/render/Environment.h"

#include "engine/content/TypeBuilder.h"

namespace Engine {

namespace {

// Not owned: OnEnabled adds an entry and OnDisabled takes it out.
std::vector<Environment*> running;

} // namespace

void Environment::Describe(TypeBuilder<Environment>& type)
{
    type.Field("sky", &Environment::sky);
    type.Field("fog", &Environment::fog);
    type.Field("haze", &Environment::haze);
    type.Field("key", &Environment::key);
    type.Field("fill", &Environment::fill);
    type.Field("ambientSky", &Environment::ambientSky);
    type.Field("ambientGround", &Environment::ambientGround);
    type.Field("rim", &Environment::rim);
}

Environment* Environment::Latest()
{
    return running.empty() ? nullptr : running.back();
}

void Environment::OnEnabled()
{
    running.push_back(this);
}

void Environment::OnDisabled()
{
    // By value, since the one being disabled need not be the last.
    std::erase(running, this);
}

} // namespace Engine
