#include "game/screens/play/shop/UICredit.h"

#include "engine/content/TypeBuilder.h"
#include "framework/core/data/ObjectDictionary.h"
#include "framework/ui/effects/PathMove.h"
#include "framework/ui/flow/FsmEntity.h"
#include "game/model/climb/GameState.h"
#include "game/model/player/UserData.h"

namespace OrbPackage::Climbing {

void UICredit::Describe(Engine::TypeBuilder<UICredit>& type)
{
    type.Field("_tCashPoint", &UICredit::_tCashPoint);
    type.Field("_tPoint", &UICredit::_tPoint);
    type.Field("_tPoint2", &UICredit::_tPoint2);
    type.Method("OnButtonBuy", &UICredit::OnButtonBuy);
    type.Method("OnButtonGotoShop", &UICredit::OnButtonGotoShop);
    type.Method("OnButtonGotoShopPage", &UICredit::OnButtonGotoShopPage);
}

void UICredit::OnEnabled()
{
    UserData& record = *UserData::Instance();
    record._cashPoint.Add(this, &UICredit::UpdateCashPoint);
    record._point.Add(this, &UICredit::UpdatePoint);
    record._point2.Add(this, &UICredit::UpdatePoint2);
}

void UICredit::OnDisabled()
{
    UserData& record = *UserData::Instance();
    record._cashPoint.RemoveAllOf(this);
    record._point.RemoveAllOf(this);
    record._point2.RemoveAllOf(this);
}

void UICredit::FlyToCounter(CostType currency, Engine::Vec3 from, float offset)
{
    const UICredit* header = Instance();
    if (!header)
        return;
    if (currency == CostType::Point)
        header->Fly("coinCollect", header->_tPoint, from, offset);
    else if (currency == CostType::Point2)
        header->Fly("trophyCollect", header->_tPoint2, from, offset);
    else if (currency == CostType::CashPoint)
        header->Fly("gemCollect", header->_tCashPoint, from, offset);
}

void UICredit::Fly(const char* effectName, const NumberAnimQuill& counter, Engine::Vec3 from,
                   float offset) const
{
    const auto* effect = ObjectDictionary::GetObject<ParticleToPos>(effectName);
    if (!effect || !counter.text)
        return;
    const ParticleToPos* shower = Engine::Instantiate(effect, from, effect->Owner().Rotation());
    shower->_target->SetPosition(counter.text->Owner().PointToWorld({0, -offset, 0}));
}

void UICredit::OnButtonBuy()
{
    constexpr int BuyPage = 2;
    GameState::Instance()->_menuVarSub._category.SetValue(BuyPage);
    FsmEntity::SendEvent("SUB");
}

void UICredit::OnButtonGotoShop()
{
    if (!GameState::Instance()->_focusedActionActived)
        FsmEntity::SendEvent("CREDIT");
}

void UICredit::OnButtonGotoShopPage(int page)
{
    GameState::Instance()->_menuVarSub._creditCatrgoy.SetValue(page);
    OnButtonGotoShop();
}

} // namespace OrbPackage::Climbing
