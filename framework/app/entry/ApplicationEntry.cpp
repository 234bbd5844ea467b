/*
 * Runs the start-up as a chain of callbacks: Start reads the settings, LoadConfig requests the
 * bundle index, OnIndexArrived decrypts and parses it, and OnResourceManagerInitialized runs the
 * subclass hooks. A stage begins only after the one before has succeeded; `state` records how far
 * the chain came and `failure` why it stopped. The callbacks hold the entry through a handle and
 * do nothing once it is gone. The index must be in `config` before the resource manager starts,
 * because ParseAssetPath answers path queries from it.
 */
#include "framework/app/entry/ApplicationEntry.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/AppPaths.h"
#include "framework/app/entry/MediatorCacheProxy.h"
#include "framework/app/settings/AesEncrypt.h"
#include "framework/app/settings/ResourceEnvironmentData.h"
#include "framework/kit/ResourceManager.h"
#include "framework/kit/WebRequestManager.h"

#include <stdexcept>

namespace game {

void ApplicationEntry::SendNotification(const std::string& notificationName, std::any body,
                                        const std::string& type) {
    Facade().SendNotification(notificationName, std::move(body), type);
}

// Leaves `state` alone, so startupState still tells which stage was reached; a second call
// replaces the first message.
void ApplicationEntry::Fail(const std::string& error) {
    failure = error;
    engine::Trace::Event("startup", "failed: {}", error);
}

void ApplicationEntry::Start() {
    engine::Log::SetEnabled(engine::Application::isDebugBuild());
    engine::Application::SetSleepTimeout(engine::Application::NeverSleep);
    std::string error;
    std::optional<ResourceEnvironmentData> settings = ResourceEnvironmentData::Load(error);
    if (!settings) {
        Fail(error);
        engine::Log::Error("{}", error);
        return;
    }
    engine::Trace::Event("startup", "settings {} read", ResourceEnvironmentData::AssetName);
    LoadConfig(settings->encryptKey, settings->data);
}

void ApplicationEntry::LoadConfig(const std::string& encryptKey, const ResourceEnvironment& data) {
    // The simulated platform is Android, whose streaming folder is already a URL.
    const std::string url = engine::AppPaths::streamingAssetsPath() + "/" + IndexFileName;
    WebRequestManager* web = WebRequestManager::Instance();
    if (!web) return;
    engine::Handle<ApplicationEntry> self(this);
    indexHandled = false;
    state = StartupState::IndexRequested;
    engine::Trace::Event("startup", "index requested {}", url);
    // The key and the settings are captured by value: they belong to a local of Start, which is
    // gone when the answer comes later.
    web->Get(url,
             [self, encryptKey, data](engine::WebRequest* request, const std::any&) {
                 ApplicationEntry* entry = self.Get();
                 // An unfinished request returns without setting the flag, so a later call with
                 // the finished one is still taken.
                 if (!entry || !request || !request->isDone() || entry->indexHandled) return;
                 entry->indexHandled = true;
                 entry->OnIndexArrived(*request, encryptKey, data);
             },
             0, 0, {});
}

void ApplicationEntry::OnIndexArrived(const engine::WebRequest& request,
                                      const std::string& encryptKey,
                                      const ResourceEnvironment& data) {
    if (!request.error().empty()) {
        Fail(request.error());
        engine::Log::Error("{}", request.error());
        return;
    }
    // A failure here is raised, as the queue's pass catches and logs it; the entry notes it first.
    auto plain = AesEncrypt(encryptKey).Decrypt(request.data());
    // Null can come from a key that is not 16, 24 or 32 bytes or from data that is not whole
    // blocks, hence both sizes in the message: 100 bytes fail, as 100 % 16 is 4.
    if (!plain) {
        const std::string error = std::string(IndexFileName) + " does not decrypt (length " +
                                  std::to_string(request.data().size()) + ", key of " +
                                  std::to_string(encryptKey.size()) + " bytes)";
        Fail(error);
        throw std::runtime_error(error);
    }
    std::string parseError;
    std::optional<AssetBundleConfig> index =
        AssetBundleConfig::FromJson(AesEncrypt::ToString(*plain), &parseError);
    // A wrong key of a valid length still decrypts, to noise, and normally shows up here as text
    // that does not parse.
    if (!index) {
        const std::string error = std::string(IndexFileName) + " is not the index: " + parseError;
        Fail(error);
        throw std::runtime_error(error);
    }
    config = std::make_unique<AssetBundleConfig>(std::move(*index));
    // Fills the lookup; until this runs TryGet finds nothing.
    config->Initialize();
    engine::Trace::Event("startup", "index decrypted: {} entries", config->content.size());

    ResourceManager* resources = ResourceManager::Instance();
    if (!resources) return;
    engine::Handle<ApplicationEntry> self(this);
    resources->AddParseAssetPath(
        [self](const std::string& file, std::string& assetName, std::string& assetBundle) {
            if (ApplicationEntry* entry = self.Get())
                entry->ParseAssetPath(file, assetName, assetBundle);
        });
    // Set before the call: were the manager to answer within Initialize, a later assignment would
    // overwrite Starting or Started.
    state = StartupState::Initializing;
    resources->Initialize(data, [self](engine::Asset* obj, const std::any& platform) {
        if (ApplicationEntry* entry = self.Get())
            entry->OnResourceManagerInitialized(obj, platform);
    });
}

void ApplicationEntry::ParseAssetPath(const std::string& file, std::string& assetName,
                                      std::string& assetBundle) const {
    AssetBundleInfo info;
    if (config && config->TryGet(file, info)) {
        assetName = info.asset;
        assetBundle = info.bundle;
        return;
    }
    engine::Log::Error("Cannot find asset path: {}", file);
    assetName.clear();
    assetBundle.clear();
}

void ApplicationEntry::OnResourceManagerInitialized(engine::Asset* obj, const std::any& data) {
    (void)obj;
    // Once per start-up, however often the resource manager answers.
    if (state >= StartupState::Starting) return;
    // Set before the hooks, so an answer arriving while one of them runs is turned away too; the
    // check above relies on the enum's order.
    state = StartupState::Starting;
    if (const auto* platform = std::any_cast<std::string>(&data))
        engine::Trace::Event("startup", "manifest loaded: {} init success", *platform);
    Facade().RegisterProxy(std::make_unique<MediatorCacheProxy>());
    engine::Trace::Event("startup", "proxy {} registered", MediatorCacheProxy::NAME);
    // Proxies come before commands, unlike the order the hooks are declared in.
    InitializeProxy();
    InitializeCommands();
    InitializeMediator();
    InitializeComponentSystem();
    OnStart();
    state = StartupState::Started;
}

// OnStop runs first, while the mediator cache is still registered. It runs whatever state was
// reached, so an override cannot count on OnStart having been called.
void ApplicationEntry::OnApplicationQuit() {
    OnStop();
    Facade().RemoveProxy(MediatorCacheProxy::NAME);
    state = StartupState::Stopped;
}

}  // namespace game
