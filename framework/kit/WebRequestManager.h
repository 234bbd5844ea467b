#pragma once

#include "engine/net/WebRequest.h"
#include "framework/kit/SingletonBehaviour.h"

#include <any>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace game {

// Called every frame while its request works and once more in the pass where it is done; act
// only once request->isDone().
using OnWebRequestCallback =
    std::function<void(engine::WebRequest* request, const std::any& userdata)>;

struct WebRequestParams {
    OnWebRequestCallback calback;
    int priority = 0;
    std::any userdata;
};

// The game's web and file requests: first in, first out, at most maxWorkingWebRequestThread at
// once and one per URL, reported in this service's frame pass.
class WebRequestManager : public SingletonBehaviour<WebRequestManager> {
public:
    static constexpr const char* FILE_NO_EXISTS = "file no exists";

    void Get(const std::string& uri, OnWebRequestCallback callback, int priority = 0,
             int timeout = 0, std::any userdata = {});
    void Head(const std::string& uri, OnWebRequestCallback callback, int priority = 0,
              int timeout = 0, std::any userdata = {});
    void Delete(const std::string& uri, OnWebRequestCallback callback, int priority = 0,
                int timeout = 0, std::any userdata = {});
    void Post(const std::string& uri, const std::string& postData, OnWebRequestCallback callback,
              int priority = 0, int timeout = 0, std::any userdata = {});
    void Post(const std::string& uri, const std::map<std::string, std::string>& formFields,
              OnWebRequestCallback callback, int priority = 0, int timeout = 0,
              std::any userdata = {});
    void Post(const std::string& uri,
              const std::vector<engine::MultipartFormSection>& multipartFormSections,
              OnWebRequestCallback callback, int priority = 0, int timeout = 0,
              std::any userdata = {});
    void Put(const std::string& uri, const std::string& bodyData, OnWebRequestCallback callback,
             int priority = 0, int timeout = 0, std::any userdata = {});
    void Put(const std::string& uri, const engine::WebRequest::Bytes& bodyData,
             OnWebRequestCallback callback, int priority = 0, int timeout = 0,
             std::any userdata = {});
    void LoadAssetBundle(const std::string& uri, OnWebRequestCallback callback, int priority = 0,
                         int timeout = 0, std::any userdata = {});
    void LoadAssetBundle(const std::string& uri, const std::string& hash,
                         OnWebRequestCallback callback, int priority = 0, int timeout = 0,
                         std::any userdata = {});
    void LoadTexture(const std::string& uri, OnWebRequestCallback callback, int priority = 0,
                     int timeout = 0, std::any userdata = {});
    void LoadTexture(const std::string& uri, bool nonReadable, OnWebRequestCallback callback,
                     int priority = 0, int timeout = 0, std::any userdata = {});
    void LoadMultimedia(const std::string& uri, const std::string& audioType,
                        OnWebRequestCallback callback, int priority = 0, int timeout = 0,
                        std::any userdata = {});

    // Queues a request made elsewhere; null does nothing.
    void Request(std::unique_ptr<engine::WebRequest> request, OnWebRequestCallback callback,
                 int priority, int timeout, std::any userdata);
    void Initialize(int maxRequestThread) { maxWorkingWebRequestThread = maxRequestThread; }

    static bool IsDownloadResult(const engine::WebRequest* request, const std::string& result);
    // The queue owns its requests; this frees one taken out of it (null: nothing).
    static void Dispose(std::unique_ptr<engine::WebRequest> request) { request.reset(); }

    int WorkingCount() const { return static_cast<int>(m_WorkingRequests.size()); }
    int WaitingCount() const { return static_cast<int>(m_WaitingRequests.size()); }

    void OnUpdate(float delta) override;
    void OnDisable() override;

private:
    // In the order they started, as the running table is walked.
    std::vector<std::pair<std::string, std::unique_ptr<engine::WebRequest>>> m_WorkingRequests;
    std::deque<std::unique_ptr<engine::WebRequest>> m_WaitingRequests;
    std::unordered_map<const engine::WebRequest*, WebRequestParams> m_ParamsStack;
    int maxWorkingWebRequestThread = 3;
    std::vector<std::string> keysToRemove;
};

}  // namespace game
