/*
 * Holds scale, position, text or sibling order at a wanted value by writing it again in Keep,
 * which the base class calls from each update. Several keepers compare first and write only on a
 * difference, as Keep runs more than once a frame. Two of them also act in DoOnEnable to refresh
 * what they remember.
 */
#include "framework/ui/animators/Keepers.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void LocalScaleFixUpdatable::Describe(Engine::TypeBuilder<LocalScaleFixUpdatable>& type)
{
    type.Field("target", &LocalScaleFixUpdatable::_target);
    type.Field("initScale", &LocalScaleFixUpdatable::_initScale);
}

void LocalScaleFixUpdatable::Keep()
{
    // Runs once, at the first Keep without a target, and replaces any authored scale. With an
    // authored target, the authored scale applies.
    if (!_target) {
        _target = &Owner();
        _initScale = Owner().LocalScale();
    }
    _target->SetLocalScale(_initScale);
}

void PostionLinkUpdatable::Describe(Engine::TypeBuilder<PostionLinkUpdatable>& type)
{
    type.Shorthand("_targetTrans");
    type.Field("_targetTrans", &PostionLinkUpdatable::_targetTrans);
    type.Field("_trans", &PostionLinkUpdatable::_trans);
}

void PostionLinkUpdatable::Keep()
{
    if (_targetTrans)
        (_trans ? *_trans : Owner()).SetPosition(_targetTrans->Position());
}

void ToasterAnchor::Describe(Engine::TypeBuilder<ToasterAnchor>& type)
{
    type.Shorthand("target");
    type.Field("target", &ToasterAnchor::target);
}

void ToasterAnchor::Keep()
{
    if (target && target->Position() != Owner().Position())
        Owner().SetPosition(target->Position());
}

void QuillTextTextMatch::Describe(Engine::TypeBuilder<QuillTextTextMatch>& type)
{
    type.Field("_srcText", &QuillTextTextMatch::_srcText);
    type.Field("_targetTexts", &QuillTextTextMatch::_targetTexts);
}

void QuillTextTextMatch::DoOnEnable()
{
    // An empty optional equals no string, not even an empty one, so enabling always rewrites the
    // labels.
    _oldText.reset();
    Keep();
}

void QuillTextTextMatch::Keep()
{
    // Only the source is compared, so the labels are written when its text changes.
    if (_oldText == _srcText->Text())
        return;
    _oldText = _srcText->Text();
    for (const Engine::Handle<Engine::Label>& label : _targetTexts)
        label->SetText(*_oldText);
}

int SiblingPlace::Resolve(const Engine::SceneObject& object) const
{
    if (!fromLast)
        return index;
    // With five children, index 1 gives 4, the last zero-based place, and index 2 gives 3. An
    // object without a parent gets 0.
    return object.Parent() ? object.Parent()->ChildCount() - index : 0;
}

void Sibling::Describe(Engine::TypeBuilder<Sibling>& type)
{
    type.Field("index", &Sibling::index);
    type.Field("fromLast", &Sibling::fromLast);
}

void SiblingUpdatable::Describe(Engine::TypeBuilder<SiblingUpdatable>& type)
{
    type.Field("index", &SiblingUpdatable::index);
    type.Field("fromLast", &SiblingUpdatable::fromLast);
}

void SiblingUpdatable::DoOnEnable()
{
    // Resolved once per enabling: a place of 4 stays 4 even if siblings are added later.
    _siblingIndex = Resolve(Owner());
    Keep();
}

void SiblingUpdatable::Keep()
{
    if (Owner().SiblingIndex() != _siblingIndex)
        Owner().SetSiblingIndex(_siblingIndex);
}

} // namespace OrbPackage
