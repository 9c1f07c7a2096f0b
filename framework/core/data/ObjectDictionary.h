#pragma once

#include "engine/content/Content.h"

#include <map>

namespace OrbPackage {

/// A named object, held directly or inside an asset bundle.
struct ObjData {
    static void Describe(Engine::TypeBuilder<ObjData>& type);

    std::string name;
    Engine::Handle<Engine::Object> obj;
    bool useAssetBundle = false;
    std::string bundleName;
    std::string assetName;
};

/// An asset in the folder "Object". `ObjList: {modal: Menu/modal}` is the short way to write one.
class ObjProvider final : public Engine::Asset {
public:
    static void Describe(Engine::TypeBuilder<ObjProvider>& type);

    std::vector<ObjData> ObjList;
};

/// The dialogs, effects and other authored objects that code asks for by name.
class ObjectDictionary {
public:
    /// Start-up hook. Of two entries with one name, the later holds.
    static void Init();

    /// Null, and reported as missing content, for an unknown name. A template answers to
    /// SceneObject and to its root's components; any other mismatch throws Engine::ContentError.
    template <class T = Engine::Object>
    static T* GetObject(std::string_view name)
    {
        return dynamic_cast<T*>(Find(name, &Engine::Content::Is<T>));
    }

    /// Null when there is none; for names that need not exist.
    static const ObjData* GetObjData(std::string_view name);
    /// The name under which an object is held directly, or nothing.
    static std::string GetOBDataLink(const Engine::Object* object);

private:
    static Engine::Object* Find(std::string_view name, Engine::Content::Filter isWanted);

    static inline std::map<std::string, ObjData, std::less<>> _preparedDict;
};

} // namespace OrbPackage
