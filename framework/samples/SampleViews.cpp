/*
 * Drives the demo pages for models, tabs, localized text and toaster messages. The model page and
 * the tab page do their work each frame: one prints the models and then counts them up, the other
 * turns elapsed time into a tab number. The text page redraws when it is enabled or when its flag
 * is set, and it listens for language changes only while enabled.
 */
#include "framework/samples/SampleViews.h"

#include "engine/base/Clock.h"
#include "engine/base/Format.h"
#include "engine/content/TypeBuilder.h"
#include "framework/services/localization/Localization.h"
#include "framework/ui/dialogs/ToasterMessage.h"

#include <fmt/format.h>

namespace OrbPackage::Sample {
namespace {

// Works for any model with a and b, and leaves the label as it was when either pointer is null.
template <class Model>
void Show(Engine::Label* label, const Model* model)
{
    if (label && model)
        label->SetText(fmt::format("a = {0}", model->a) + fmt::format("\nb = {0}", model->b));
}

template <class Model>
void CountUp(Model* model)
{
    if (!model)
        return;
    ++model->a;
    ++model->b;
}

// The two list models name their text field differently, so the caller passes a pointer to that
// member. An empty list clears the label.
template <class Entry, class Name>
void ShowList(Engine::Label* label, Name Entry::* name)
{
    if (!label)
        return;
    std::string text;
    for (const Entry* entry : Entry::list)
        text += fmt::format("{0} = {1}\n", entry->id, entry->*name);
    label->SetText(std::move(text));
}

} // namespace

void SampleMenuModel::Describe(Engine::TypeBuilder<SampleMenuModel>& type)
{
    type.Field("appText", &SampleMenuModel::appText);
    type.Field("gameText", &SampleMenuModel::gameText);
    type.Field("dataText", &SampleMenuModel::dataText);
    type.Field("foodText", &SampleMenuModel::foodText);
    type.Field("itemText", &SampleMenuModel::itemText);
    type.State("appModel", &SampleMenuModel::appModel);
    type.State("gameModel", &SampleMenuModel::gameModel);
    type.State("dataModel", &SampleMenuModel::dataModel);
}

// Draws before it counts, so a model that starts at a = 0 is shown as 0 in its first frame and as
// 1 in the next. The counting speed follows the frame rate.
void SampleMenuModel::OnFrame()
{
    TakeModels();
    Show(appText, appModel.Get());
    Show(gameText, gameModel.Get());
    Show(dataText, dataModel.Get());
    ShowList(foodText, &SampleFoodListModel::FoodNameID);
    ShowList(itemText, &SampleItemListModel::itemNameID);
    CountUp(appModel.Get());
    CountUp(gameModel.Get());
    CountUp(dataModel.Get());
}

// Asks again each frame for a model that is still lacking, so one that appears after the screen
// does is picked up. Handles already filled are left alone.
void SampleMenuModel::TakeModels()
{
    if (!appModel)
        appModel = SampleAppModel::Instance();
    if (!gameModel)
        gameModel = SampleGameDataStable::Instance();
    if (!dataModel)
        dataModel = SampleDataOnScene::Instance();
}

void SampleMenuTab::Describe(Engine::TypeBuilder<SampleMenuTab>& type)
{
    type.Field("imgTab", &SampleMenuTab::imgTab);
    type.Field("numTab", &SampleMenuTab::numTab);
    type.Field("posTab", &SampleMenuTab::posTab);
    type.Field("tabCurve", &SampleMenuTab::tabCurve);
    type.State("startTime", &SampleMenuTab::startTime);
}

void SampleMenuTab::OnStarted()
{
    startTime = Engine::Clock::Time();
    if (numTab)
        numTab->Value().OutRangeCallback.Add(this, &SampleMenuTab::OnOutOfRange);
}

void SampleMenuTab::OnFrame()
{
    if (!numTab)
        return;
    const float share = tabCurve.Evaluate(Engine::Clock::Time() - startTime);
    // The curve gives a share of the tab count: with 4 tabs, 0.6 gives floor(2.4) = 2, and 1 gives
    // 4, the count itself. Floor matters below zero, where -0.1 gives -1 and a bare cast would
    // give 0.
    const int n = static_cast<int>(std::floor(share * static_cast<float>(numTab->GetLength())));
    // The three tab sets follow one number, worked out from the length of numTab, so they move
    // together.
    for (Tab* tab : {imgTab.Get(), numTab.Get(), posTab.Get()})
        if (tab)
            tab->Select(n);
}

void SampleMenuText::Describe(Engine::TypeBuilder<SampleMenuText>& type)
{
    type.Field("lanCode", &SampleMenuText::lanCode);
    type.Field("tmText", &SampleMenuText::tmText);
    type.Field("text", &SampleMenuText::text);
    type.Field("rtlTestString", &SampleMenuText::rtlTestString);
    type.Field("updateLocal", &SampleMenuText::updateLocal);
    type.Method("OnButtonChangeLanguage", &SampleMenuText::OnButtonChangeLanguage);
    type.Method("OnLocalize", &SampleMenuText::OnLocalize);
}

void SampleMenuText::OnEnabled()
{
    // An empty code keeps the current language. The language is set before the handler is added,
    // and the Draw at the end shows the text whether or not it changed.
    if (!lanCode.empty())
        Localization::SetLanguage(lanCode);
    Localization::OnLocalize.Add(this, &SampleMenuText::OnLocalize);
    Draw();
}

void SampleMenuText::OnDisabled()
{
    // Pairs with the Add in OnEnabled; without it, enabling the screen again would register the
    // handler twice.
    Localization::OnLocalize.RemoveAllOf(this);
}

void SampleMenuText::OnFrame()
{
    // Clears the flag as it reads it, so setting updateLocal once gives one redraw.
    if (std::exchange(updateLocal, false))
        Draw();
}

void SampleMenuText::OnButtonChangeLanguage()
{
    // The cycle passes over a language that the text tables have no column for.
    constexpr std::array<std::string_view, 3> Cycle{"korean", "english", "arabic"};
    std::string_view next = Localization::language();
    // From "english" with no arabic column, the first step gives "arabic", which is passed over,
    // and the second gives "korean". A language outside the cycle starts at its front. Three steps
    // bound the search, so it ends even if none of the three is known.
    for (std::size_t step = 0; step < Cycle.size(); ++step) {
        const auto at = std::ranges::find(Cycle, next);
        next = at == Cycle.end() ? Cycle.front() : Cycle[(at - Cycle.begin() + 1) % Cycle.size()];
        if (std::ranges::find(Localization::knownLanguages, next) !=
            Localization::knownLanguages.end())
            break;
    }
    // Kept in the field so that OnEnabled sets the same language again when the screen comes back.
    lanCode = next;
    Localization::SetLanguage(lanCode);
}

void SampleMenuText::Draw()
{
    // One pattern serves both labels; just the argument put into it differs.
    const std::string pattern = Localization::Get(TextKey);
    if (tmText)
        tmText->SetText(Engine::Format(pattern, "1st Color"));
    if (text)
        text->SetText(Engine::Format(pattern, "2nd Color"));
}

void SampleMenuToasterMsg::Describe(Engine::TypeBuilder<SampleMenuToasterMsg>& type)
{
    type.Method("OnButtonToast", &SampleMenuToasterMsg::OnButtonToast);
}

void SampleMenuToasterMsg::OnButtonToast()
{
    if (ToasterMessage::Instance())
        ToasterMessage::PopMessage("Toaster Message", nullptr, "");
}

} // namespace OrbPackage::Sample
