/*
 * Keeps one page index, reset whenever the component is enabled, and selects it in both the page
 * list and the marker list.
 */
#include "framework/ui/tabs/UIHelp.h"

#include "engine/content/TypeBuilder.h"

namespace OrbPackage {

void UIHelp::Describe(Engine::TypeBuilder<UIHelp>& type)
{
    type.Field("pageTab", &UIHelp::pageTab);
    type.Field("indicatorTab", &UIHelp::indicatorTab);
    type.Field("circularMode", &UIHelp::circularMode);
    type.State("currentPage", &UIHelp::currentPage);
    type.Method("OnButtonNext", &UIHelp::OnButtonNext);
    type.Method("OnButtonPrev", &UIHelp::OnButtonPrev);
}

void UIHelp::OnEnabled()
{
    currentPage = 0;
    UpdateUI();
    pageTab.Select(0);
}

void UIHelp::UpdateUI()
{
    pageTab.Select(currentPage);
    indicatorTab.Select(currentPage);
}

void UIHelp::Turn(int pages)
{
    const int lastPage = pageTab.GetLength() - 1;
    currentPage += pages;
    // Overshoot lands on an end, without a remainder: with 4 pages, next from 3 gives 4, then 0 in
    // circular mode or 3 otherwise.
    if (currentPage > lastPage)
        currentPage = circularMode ? 0 : lastPage;
    else if (currentPage < 0)
        currentPage = circularMode ? lastPage : 0;
    UpdateUI();
}

} // namespace OrbPackage
