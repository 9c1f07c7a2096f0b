#pragma once

#include "engine/base/Curve.h"
#include "engine/ui/Label.h"
#include "framework/samples/SampleModels.h"
#include "framework/ui/tabs/Tab.h"

// Demos that only show something: the three sample models and the two sample lists, tabs that a
// curve drives, a text in the chosen language, and a toast.

namespace OrbPackage::Sample {

/// Each frame shows the three models and the two lists, then counts `a` and `b` of the models up.
class SampleMenuModel final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuModel>& type);

    Engine::Handle<Engine::Label> appText;
    Engine::Handle<Engine::Label> gameText;
    Engine::Handle<Engine::Label> dataText;
    Engine::Handle<Engine::Label> foodText;
    Engine::Handle<Engine::Label> itemText;
    Engine::Handle<SampleAppModel> appModel;
    Engine::Handle<SampleGameDataStable> gameModel;
    Engine::Handle<SampleDataOnScene> dataModel;

private:
    void OnFrame() override;
    void TakeModels();
};

/// Selects, each frame, the entry that `tabCurve` gives for the seconds since the start, as a share
/// of the length of `numTab`, on three tabs at once.
class SampleMenuTab final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuTab>& type);

    Engine::Handle<Tab> imgTab;
    Engine::Handle<Tab> numTab;
    Engine::Handle<Tab> posTab;
    Engine::Curve tabCurve;
    float startTime = 0;

private:
    void OnStarted() override;
    void OnFrame() override;
    void OnOutOfRange() {}
};

/// Shows the text "tagTest" in the language `lanCode`, in a rich label and a plain one.
class SampleMenuText final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuText>& type);

    static constexpr std::string_view TextKey = "tagTest";

    /// Korean, then English, then Arabic, then Korean again, passing over a language without texts;
    /// any other language goes to Korean.
    void OnButtonChangeLanguage();
    void OnLocalize() { Draw(); }

    std::string lanCode;
    Engine::Handle<Engine::Label> tmText;
    Engine::Handle<Engine::Label> text;
    std::string rtlTestString;
    bool updateLocal = false;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Draw();
};

class SampleMenuToasterMsg final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<SampleMenuToasterMsg>& type);

    void OnButtonToast();
};

} // namespace OrbPackage::Sample
