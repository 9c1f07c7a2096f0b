#pragma once

#include "engine/content/Enum.h"
#include "engine/machine/MachineAction.h"

namespace OrbPackage {

/// An action that takes no time. It acts as its state is entered, or, with `actInExitState`, left.
class PMInstantAction : public Engine::MachineAction {
public:
    using DescribedRoot = PMInstantAction;
    static void Describe(Engine::TypeBuilder<PMInstantAction>& type);

protected:
    virtual void Act() = 0;
    /// The present value as text; empty for none.
    std::string TextOf(const Engine::MachineValue& value) const;
    std::vector<std::string> TextsOf(const std::vector<Engine::MachineValue>& values) const;
    void OnEnter() override;
    void OnExit() override;

private:
    bool _actInExitState = false;
};

// Actions on the machine stack, on sound and on bundles.

/// `PMPushFSM: options`
class PMPushFSM final : public PMInstantAction {
public:
    static void Describe(Engine::TypeBuilder<PMPushFSM>& type);

private:
    void Act() override;

    std::string _fsmName;
};

/// `PMPopFSM`, or `PMPopFSM: EXIT` with an event for the machine below.
class PMPopFSM final : public PMInstantAction {
public:
    static void Describe(Engine::TypeBuilder<PMPopFSM>& type);

private:
    void Act() override;

    std::string _eventName;
};

/// `PMAudio: click`
class PMAudio final : public PMInstantAction {
public:
    static void Describe(Engine::TypeBuilder<PMAudio>& type);

private:
    void Act() override;

    std::string _audioName;
    float _volume = 1;
};

/// `PMBGM: bgm_lobby`
class PMBGM final : public PMInstantAction {
public:
    static void Describe(Engine::TypeBuilder<PMBGM>& type);

private:
    void Act() override;

    std::string _bgmName;
};

/// A remark in a machine; nothing is written anywhere.
class PMLog final : public PMInstantAction {
public:
    static void Describe(Engine::TypeBuilder<PMLog>& type);

private:
    void Act() override {}

    std::string _logString;
};

/// `PMAssetBundle: [rocks, ice]` loads them. Loads in the background go on after it has finished.
class PMAssetBundle final : public PMInstantAction {
public:
    enum class ActionType { Load, Unload };

    static void Describe(Engine::TypeBuilder<PMAssetBundle>& type);

private:
    void Act() override;
    void Load(const std::string& name) const;

    ActionType _actionType = ActionType::Load;
    std::vector<std::string> _assetBundleName;
    bool _isAsyncMode = false;
    bool _preloadAllAsset = false;
    bool _unloadAllLoadedAsset = false;
};

ENGINE_ENUM(PMAssetBundle::ActionType, Load, Unload)

} // namespace OrbPackage
