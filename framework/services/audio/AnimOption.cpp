/*
 * Registers a caption label and two methods by name, so that events can call them. Sounds go to
 * the shared source of Audio; without a label, a text is ignored.
 */
#include "framework/services/audio/AnimOption.h"

#include "engine/content/TypeBuilder.h"
#include "framework/services/audio/Audio.h"

namespace OrbPackage {

void AnimOption::Describe(Engine::TypeBuilder<AnimOption>& type)
{
    type.Field("targetText", &AnimOption::targetText);
    type.Method("AudioPlay", &AnimOption::AudioPlay);
    type.Method("SetText", &AnimOption::SetText);
}

void AnimOption::AudioPlay(const std::string& name)
{
    Audio::PlayOneShot(name);
}

void AnimOption::SetText(const std::string& txt)
{
    if (targetText)
        targetText->SetText(txt);
}

} // namespace OrbPackage
