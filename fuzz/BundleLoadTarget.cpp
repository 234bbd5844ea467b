#include "engine/assets/AssetBundle.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

int BundleLoad(const uint8_t* data, size_t size) {
    ForgetLog();
    std::string error;
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromMemory(
        engine::AssetBundle::Bytes(data, data + size), "fuzz", error);
    if (bundle) {
        for (const std::string& name : bundle->GetAllAssetNames())
            (void)bundle->LoadAsset(name, "Object");
        for (const std::string& scene : bundle->GetAllScenePaths())
            (void)bundle->LoadScene(scene, error);
        bundle->Unload(true);
    }
    ForgetLog();
    return 0;
}

}  // namespace fuzz
