/*
 * Queues web requests and drives them from the frame pass. The public verbs build a WebRequest and
 * hand it to Request, which files its callback, priority and userdata in m_ParamsStack under the
 * request's address and appends it to the waiting queue. OnUpdate then reports on running
 * requests, removes the finished ones and starts waiting ones in the freed places. The parameter
 * entry has to live as long as its request, so both are dropped together.
 */
#include "framework/kit/WebRequestManager.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

namespace game {

using engine::WebRequest;

// Like the other verbs below, this returns at once: sending waits for an OnUpdate with a free
// place, and the outcome arrives through the callback.
void WebRequestManager::Get(const std::string& uri, OnWebRequestCallback callback, int priority,
                            int timeout, std::any userdata) {
    Request(WebRequest::Get(uri), std::move(callback), priority, timeout, std::move(userdata));
}

void WebRequestManager::Head(const std::string& uri, OnWebRequestCallback callback, int priority,
                             int timeout, std::any userdata) {
    Request(WebRequest::Head(uri), std::move(callback), priority, timeout, std::move(userdata));
}

void WebRequestManager::Delete(const std::string& uri, OnWebRequestCallback callback, int priority,
                               int timeout, std::any userdata) {
    Request(WebRequest::Delete(uri), std::move(callback), priority, timeout, std::move(userdata));
}

void WebRequestManager::Post(const std::string& uri, const std::string& postData,
                             OnWebRequestCallback callback, int priority, int timeout,
                             std::any userdata) {
    Request(WebRequest::Post(uri, postData), std::move(callback), priority, timeout,
            std::move(userdata));
}

// The Post overloads differ in the body they build: raw text, form fields or multipart sections.
void WebRequestManager::Post(const std::string& uri,
                             const std::map<std::string, std::string>& formFields,
                             OnWebRequestCallback callback, int priority, int timeout,
                             std::any userdata) {
    Request(WebRequest::PostForm(uri, formFields), std::move(callback), priority, timeout,
            std::move(userdata));
}

void WebRequestManager::Post(const std::string& uri,
                             const std::vector<engine::MultipartFormSection>& multipartFormSections,
                             OnWebRequestCallback callback, int priority, int timeout,
                             std::any userdata) {
    Request(WebRequest::PostMultipart(uri, multipartFormSections), std::move(callback), priority,
            timeout, std::move(userdata));
}

void WebRequestManager::Put(const std::string& uri, const std::string& bodyData,
                            OnWebRequestCallback callback, int priority, int timeout,
                            std::any userdata) {
    // Copies the text byte by byte over its full length, so embedded zero bytes are kept.
    Request(WebRequest::Put(uri, WebRequest::Bytes(bodyData.begin(), bodyData.end())),
            std::move(callback), priority, timeout, std::move(userdata));
}

void WebRequestManager::Put(const std::string& uri, const WebRequest::Bytes& bodyData,
                            OnWebRequestCallback callback, int priority, int timeout,
                            std::any userdata) {
    Request(WebRequest::Put(uri, bodyData), std::move(callback), priority, timeout,
            std::move(userdata));
}

void WebRequestManager::LoadAssetBundle(const std::string& uri, OnWebRequestCallback callback,
                                        int priority, int timeout, std::any userdata) {
    Request(WebRequest::GetAssetBundle(uri), std::move(callback), priority, timeout,
            std::move(userdata));
}

void WebRequestManager::LoadAssetBundle(const std::string& uri, const std::string& hash,
                                        OnWebRequestCallback callback, int priority, int timeout,
                                        std::any userdata) {
    Request(WebRequest::GetAssetBundle(uri, hash), std::move(callback), priority, timeout,
            std::move(userdata));
}

void WebRequestManager::LoadTexture(const std::string& uri, OnWebRequestCallback callback,
                                    int priority, int timeout, std::any userdata) {
    Request(WebRequest::GetTexture(uri), std::move(callback), priority, timeout,
            std::move(userdata));
}

void WebRequestManager::LoadTexture(const std::string& uri, bool nonReadable,
                                    OnWebRequestCallback callback, int priority, int timeout,
                                    std::any userdata) {
    Request(WebRequest::GetTexture(uri, nonReadable), std::move(callback), priority, timeout,
            std::move(userdata));
}

void WebRequestManager::LoadMultimedia(const std::string& uri, const std::string& audioType,
                                       OnWebRequestCallback callback, int priority, int timeout,
                                       std::any userdata) {
    Request(WebRequest::GetAudioClip(uri, audioType), std::move(callback), priority, timeout,
            std::move(userdata));
}

// Takes ownership of the request; a caller that keeps the raw pointer may use it only until the
// pass that removes the request.
void WebRequestManager::Request(std::unique_ptr<WebRequest> request, OnWebRequestCallback callback,
                                int priority, int timeout, std::any userdata) {
    if (!request) return;
    // Zero or less keeps the timeout the request already has.
    if (timeout > 0) request->timeout = timeout;
    // Must come before the move below, which leaves request null. Moving the unique_ptr between
    // containers doesn't change the object's address, so the key stays valid from waiting to
    // running.
    m_ParamsStack[request.get()] =
        WebRequestParams{std::move(callback), priority, std::move(userdata)};
    m_WaitingRequests.push_back(std::move(request));
}

// Tests whether the whole body equals the given text. The length is compared first, so for
// FILE_NO_EXISTS only a 14-byte body has its text looked at. A null request matches nothing.
bool WebRequestManager::IsDownloadResult(const WebRequest* request, const std::string& result) {
    if (!request) return false;
    if (result.empty()) return request->downloadedBytes() == 0;
    return request->downloadedBytes() == result.size() && request->text() == result;
}

// Runs report, remove and start in that order. A place freed in this pass is refilled in the same
// pass, and a request started here gets its first callback in the next one.
void WebRequestManager::OnUpdate(float delta) {
    (void)delta;
    // Report: a request leaves only after its callback has seen it done.
    for (size_t i = 0; i < m_WorkingRequests.size(); ++i) {
        const std::string url = m_WorkingRequests[i].first;
        WebRequest* request = m_WorkingRequests[i].second.get();
        // Read before the callback. A request that finishes while the callback runs stays for
        // another pass, so its callback still sees it done.
        const bool done = request->isDone();
        try {
            auto it = m_ParamsStack.find(request);
            // The throw lands in the catch below: it is logged and the loop goes on with the other
            // requests.
            if (it == m_ParamsStack.end())
                throw std::runtime_error(fmt::format("{} is out of control", url));
            // A failed request still reaches its callback, which has to check the result itself.
            if (request->result() == WebRequest::Result::ConnectionError ||
                request->result() == WebRequest::Result::ProtocolError)
                engine::Log::Error("{} : {}", request->error(), url);
            // An empty callback is allowed; the request then runs and is removed without a report.
            if (it->second.calback) {
                // Copies: the callback may queue requests, which can move the table.
                OnWebRequestCallback cb = it->second.calback;
                std::any data = it->second.userdata;
                cb(request, data);
            }
        } catch (const std::exception& e) {
            engine::Log::Error("{}", e.what());
        } catch (...) {
            engine::Log::Error("WebRequestManager: a callback failed for {}", url);
        }
        // Outside the try, so a request whose callback throws is still removed. Removal waits
        // until the loop ends because erasing here would shift the indexes being walked.
        if (done) keysToRemove.push_back(url);
    }

    for (const std::string& url : keysToRemove) {
        // The URL is enough to find the request, since the start step below keeps two with the
        // same URL from running together.
        auto it = std::find_if(m_WorkingRequests.begin(), m_WorkingRequests.end(),
                               [&](const auto& p) { return p.first == url; });
        if (it == m_WorkingRequests.end()) continue;
        // The entry goes first, while the request that supplies its key still exists.
        m_ParamsStack.erase(it->second.get());
        m_WorkingRequests.erase(it);  // disposes the request
    }
    keysToRemove.clear();

    // Start, first in first out; a URL already running keeps its place.
    for (auto it = m_WaitingRequests.begin();
         it != m_WaitingRequests.end() &&
         static_cast<int>(m_WorkingRequests.size()) < maxWorkingWebRequestThread;) {
        if (!*it) {
            it = m_WaitingRequests.erase(it);
            continue;
        }
        const std::string url = (*it)->url();
        const bool running = std::any_of(m_WorkingRequests.begin(), m_WorkingRequests.end(),
                                         [&](const auto& p) { return p.first == url; });
        // Passed over, not blocking those behind it. With a limit of 3, A and B running and A, C,
        // D waiting, C starts and A and D stay queued in that order.
        if (running) {
            ++it;
            continue;
        }
        // Moved out before the erase, which would otherwise destroy the request along with its
        // queue slot.
        std::unique_ptr<WebRequest> request = std::move(*it);
        it = m_WaitingRequests.erase(it);
        auto params = m_ParamsStack.find(request.get());
        // Priority is only handed to the request; it doesn't change the order of this queue.
        if (params != m_ParamsStack.end()) request->priority = params->second.priority;
        request->SendWebRequest();
        m_WorkingRequests.emplace_back(url, std::move(request));
    }
}

// Drops the running requests without a callback. Waiting ones keep their place and parameters, and
// start when OnUpdate runs again.
void WebRequestManager::OnDisable() {
    // Entries are erased before the clear, which destroys the pointers that serve as their keys.
    for (auto& [url, request] : m_WorkingRequests) m_ParamsStack.erase(request.get());
    m_WorkingRequests.clear();
}

}  // namespace game
