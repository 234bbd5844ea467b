/*
 * Runs HTTP and file transfers on libcurl without blocking the frame and turns the result into
 * bytes, an asset bundle or an asset. A factory function creates a request, SendWebRequest
 * configures a curl handle and gives it to the shared pump, and the pump's per-frame Poll drives
 * all transfers and calls Finish on those that ended. Bundles with a hash are stored on disk after
 * a good download and later served from there without a transfer. In that case the easy handle
 * stays null, and the code tests for this throughout. Results are available once Finish has set
 * done.
 */
#include "engine/net/WebRequest.h"

#include "engine/assets/Asset.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/storage/AppPaths.h"
#include "engine/storage/FileAccess.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {

// Owns the one curl multi handle shared by all requests. Active requests are listed by id rather
// than pointer, so an entry can be resolved and checked before use.
class WebRequestPump {
public:
    static WebRequestPump& Get() {
        static WebRequestPump pump;
        return pump;
    }

    void Start(WebRequest* r) {
        Hook();
        active.push_back(r->SelfId());
        if (r->easy) curl_multi_add_handle(multi, static_cast<CURL*>(r->easy));
    }

    void Stop(WebRequest* r) {
        if (r->easy) curl_multi_remove_handle(multi, static_cast<CURL*>(r->easy));
        active.erase(std::remove(active.begin(), active.end(), r->SelfId()), active.end());
    }

    void Poll() {
        if (active.empty()) return;
        int running = 0;
        // Does not wait: it moves whatever data is ready and returns, so transfers advance once
        // per poll.
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            WebRequest* owner = nullptr;
            // The pointer was stored through CURLOPT_PRIVATE. The destructor takes the handle off
            // the multi handle first, so no message can name a destroyed request.
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &owner);
            // Copied now because the message is no longer valid once its handle has been removed
            // below.
            const int code = msg->data.result;
            if (owner) {
                curl_multi_remove_handle(multi, msg->easy_handle);
                active.erase(std::remove(active.begin(), active.end(), owner->SelfId()),
                             active.end());
                owner->Finish(code);
            }
        }
        // Requests served from the bundle cache have no transfer; they finish a frame later.
        const int64_t frame = Time::frameCount();
        // Works on a copy because finished requests are erased from active inside the loop.
        const std::vector<HandleId> copy = active;
        for (HandleId id : copy) {
            auto* r = static_cast<WebRequest*>(Trackable::Resolve(id));
            // A cached request sent in frame 10 finishes in frame 11 at the earliest, so callers
            // see it pending first, as with a real transfer.
            if (r && r->cached && !r->done && r->sentFrame < frame) {
                active.erase(std::remove(active.begin(), active.end(), id), active.end());
                r->Finish(CURLE_OK);
            }
        }
    }

    int Count() const { return static_cast<int>(active.size()); }
    CURLM* multi = nullptr;

    void Hook() {
        // Start and InstallPump both come here, and the poll must be hooked just once or it would
        // run twice a frame.
        if (hooked) return;
        hooked = true;
        Runtime::Get().AddHook(FramePass::WebRequests, "WebRequest", [this] { Poll(); });
    }

private:
    WebRequestPump() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi = curl_multi_init();
    }
    std::vector<HandleId> active;
    bool hooked = false;
};

namespace {

// Called by curl for each chunk received, so the body grows piece by piece. Returning anything but
// the full chunk size would make curl abort the transfer.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<WebRequest::Bytes*>(user);
    body->insert(body->end(), data, data + size * count);
    return size * count;
}

// An empty string means the code has no text here; Finish then reports the number alone.
const char* Reason(long code) {
    switch (code) {
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 500:
            return "Internal Server Error";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        default:
            return "";
    }
}

}  // namespace

void WebRequest::InstallPump() {
    WebRequestPump::Get().Hook();
}

WebRequest::WebRequest(std::string verb, std::string url, Kind kind)
    : verb(std::move(verb)), target(std::move(url)), kind(kind) {}

WebRequest::~WebRequest() {
    if (easy) {
        // The handle must leave the multi handle before it is cleaned up. Headers and mime parts
        // are freed last because the easy handle refers to them.
        WebRequestPump::Get().Stop(this);
        curl_easy_cleanup(static_cast<CURL*>(easy));
    }
    if (headers) curl_slist_free_all(static_cast<curl_slist*>(headers));
    if (mime) curl_mime_free(static_cast<curl_mime*>(mime));
}

std::unique_ptr<WebRequest> WebRequest::Get(const std::string& url) {
    return std::unique_ptr<WebRequest>(new WebRequest("GET", url, Kind::Plain));
}
std::unique_ptr<WebRequest> WebRequest::Head(const std::string& url) {
    return std::unique_ptr<WebRequest>(new WebRequest("HEAD", url, Kind::Plain));
}
std::unique_ptr<WebRequest> WebRequest::Delete(const std::string& url) {
    return std::unique_ptr<WebRequest>(new WebRequest("DELETE", url, Kind::Plain));
}
std::unique_ptr<WebRequest> WebRequest::Post(const std::string& url, const std::string& postData) {
    auto r = std::unique_ptr<WebRequest>(new WebRequest("POST", url, Kind::Plain));
    r->postBody = postData;
    r->hasPostBody = true;
    return r;
}
// Builds a URL-encoded body in key order. Escaping keeps separators inside values apart from real
// ones: a = "1 2" and b = "x&y" become a=1%202&b=x%26y.
std::unique_ptr<WebRequest> WebRequest::PostForm(const std::string& url,
                                                 const std::map<std::string, std::string>& fields) {
    std::string body;
    CURL* esc = curl_easy_init();
    for (const auto& [k, v] : fields) {
        char* ek = curl_easy_escape(esc, k.c_str(), static_cast<int>(k.size()));
        char* ev = curl_easy_escape(esc, v.c_str(), static_cast<int>(v.size()));
        if (!body.empty()) body += '&';
        body += std::string(ek ? ek : "") + "=" + (ev ? ev : "");
        curl_free(ek);
        curl_free(ev);
    }
    curl_easy_cleanup(esc);
    return Post(url, body);
}
// An empty section list falls through to the plain branch in SendWebRequest and posts an empty
// body.
std::unique_ptr<WebRequest> WebRequest::PostMultipart(
    const std::string& url, const std::vector<MultipartFormSection>& sections) {
    auto r = std::unique_ptr<WebRequest>(new WebRequest("POST", url, Kind::Plain));
    r->sections = sections;
    return r;
}
std::unique_ptr<WebRequest> WebRequest::Put(const std::string& url, const Bytes& body) {
    auto r = std::unique_ptr<WebRequest>(new WebRequest("PUT", url, Kind::Plain));
    r->postBody.assign(body.begin(), body.end());
    r->hasPostBody = true;
    return r;
}
std::unique_ptr<WebRequest> WebRequest::GetAssetBundle(const std::string& url,
                                                       const std::string& hash) {
    auto r = std::unique_ptr<WebRequest>(new WebRequest("GET", url, Kind::Bundle));
    r->bundleHash = hash;
    return r;
}
std::unique_ptr<WebRequest> WebRequest::GetTexture(const std::string& url, bool nonReadable) {
    (void)nonReadable;  // headless textures have no pixels to keep readable
    return std::unique_ptr<WebRequest>(new WebRequest("GET", url, Kind::Texture));
}
std::unique_ptr<WebRequest> WebRequest::GetAudioClip(const std::string& url,
                                                     const std::string& audioType) {
    (void)audioType;
    return std::unique_ptr<WebRequest>(new WebRequest("GET", url, Kind::Audio));
}

// Returns an empty string when there is no hash or no cache directory, which callers take as no
// caching. A target ending in "/menu v2.bundle" with hash "ab-12" gives
// "/bundles/menu_v2.bundle/ab_12" under the cache directory, so a new hash leads to a new file.
std::string WebRequest::CacheFile() const {
    if (bundleHash.empty() || AppPaths::temporaryCachePath().empty()) return "";
    std::string file = target.substr(target.find_last_of('/') + 1);
    // Only plain names go into the cache path.
    for (char& c : file)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'))
            c = '_';
    std::string hash = bundleHash;
    for (char& c : hash)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return AppPaths::temporaryCachePath() + "/bundles/" + file + "/" + hash;
}

void WebRequest::SendWebRequest() {
    // A request is sent once; further calls do nothing.
    if (sent) return;
    sent = true;
    sentFrame = Time::frameCount();
    if (kind == Kind::Bundle) {
        const std::string cacheFile = CacheFile();
        if (!cacheFile.empty() && FileAccess::Exists(cacheFile)) {
            cached = true;
            WebRequestPump::Get().Start(this);
            return;
        }
    }
    CURL* c = curl_easy_init();
    easy = c;
    curl_easy_setopt(c, CURLOPT_URL, target.c_str());
    // Curl keeps this pointer, as well as those to body and curlError below, so the request must
    // stay at its address while the handle exists.
    curl_easy_setopt(c, CURLOPT_PRIVATE, this);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "file,http,https");
    // The first URL may be a file, but a redirect may lead only to http or https.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 32L);
    curl_easy_setopt(c, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, curlError);
    // Timeout is in seconds, so 5 becomes 5000 ms. Zero or less leaves curl's default of no
    // overall limit.
    if (timeout > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout) * 1000L);
    if (verb == "HEAD") {
        curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    } else if (verb == "DELETE") {
        curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "DELETE");
    } else if (verb == "POST" || verb == "PUT") {
        if (!sections.empty()) {
            // Kept in the mime member as well, since curl reads the parts during the transfer and
            // the destructor frees them.
            curl_mime* m = curl_mime_init(c);
            mime = m;
            for (const auto& s : sections) {
                curl_mimepart* part = curl_mime_addpart(m);
                curl_mime_name(part, s.name.c_str());
                curl_mime_data(part, s.data.data(), s.data.size());
                if (!s.fileName.empty()) curl_mime_filename(part, s.fileName.c_str());
                if (!s.contentType.empty()) curl_mime_type(part, s.contentType.c_str());
            }
            curl_easy_setopt(c, CURLOPT_MIMEPOST, m);
        } else {
            // With an explicit size the body may contain zero bytes; without it curl would stop at
            // the first one.
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE,
                             static_cast<curl_off_t>(postBody.size()));
            // Curl does not copy this buffer, so postBody must not change until the transfer ends.
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, postBody.c_str());
            // CURLOPT_POSTFIELDS makes the request a POST; this replaces just the verb and keeps
            // the body handling.
            if (verb == "PUT") curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, "PUT");
        }
    }
    WebRequestPump::Get().Start(this);
}

void WebRequest::Abort() {
    // A request that has already finished keeps its result.
    if (done) return;
    if (easy) WebRequestPump::Get().Stop(this);
    done = true;
    outcome = Result::ConnectionError;
    errorText = "Request aborted";
}

void WebRequest::Finish(int curlCode) {
    done = true;
    // No curl handle exists on this path, so it must return before the code below uses one.
    if (cached) {
        if (auto bytes = FileAccess::ReadAllBytes(CacheFile())) {
            body = std::move(*bytes);
            outcome = Result::Success;
        } else {
            outcome = Result::DataProcessingError;
            errorText = "Unable to read the cached bundle";
        }
        return;
    }
    CURL* c = static_cast<CURL*>(easy);
    if (curlCode != CURLE_OK) {
        outcome = Result::ConnectionError;
        // The buffer holds curl's detailed message; when it is empty the general text for the code
        // is used.
        errorText = curlError[0] ? curlError : curl_easy_strerror(static_cast<CURLcode>(curlCode));
        return;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    // File transfers have no HTTP status and report 0, so they count as success. On an error
    // status the received body is kept.
    if (status >= 400) {
        outcome = Result::ProtocolError;
        const char* reason = Reason(status);
        // For example "HTTP/1.1 404 Not Found", or "HTTP/1.1 418" for a code without a text.
        errorText = *reason ? "HTTP/1.1 " + std::to_string(status) + " " + reason
                            : "HTTP/1.1 " + std::to_string(status);
        return;
    }
    outcome = Result::Success;
    if (kind == Kind::Bundle) {
        // Reached only after success, so an error reply is not stored as a bundle.
        const std::string cacheFile = CacheFile();
        if (!cacheFile.empty()) FileAccess::WriteAllBytes(cacheFile, body);
    }
}

float WebRequest::downloadProgress() const {
    // Failed and aborted requests report 1 too; outcome tells them apart from good ones.
    if (done) return 1.0f;
    if (!easy) return 0.0f;
    curl_off_t now = 0, total = 0;
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_SIZE_DOWNLOAD_T, &now);
    curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // Curl gives -1 when the length is unknown, and progress then stays 0 until the end. 250 of
    // 1000 bytes gives 0.25.
    return total > 0 ? static_cast<float>(now) / static_cast<float>(total) : 0.0f;
}

AssetBundle* WebRequest::assetBundle() {
    if (!done || outcome != Result::Success || kind != Kind::Bundle) return nullptr;
    if (!bundleMade) {
        // Set before loading, so the bytes are parsed at most once, even when that fails.
        bundleMade = true;
        std::string error;
        bundle = Handle<AssetBundle>(AssetBundle::LoadFromMemory(body, target, error));
    }
    return bundle.Get();
}

Asset* WebRequest::downloadedAsset() {
    if (!done || outcome != Result::Success) return nullptr;
    // The asset is made on the first call and kept. A failed read leaves it null, so the next call
    // tries and logs again.
    if (!asset && (kind == Kind::Texture || kind == Kind::Audio)) {
        std::string error;
        const std::string type = kind == Kind::Texture ? "Texture2D" : "AudioClip";
        std::string path = target.substr(target.find_last_of('/') + 1);
        // A name whose format cannot be read gets a default extension: "avatar" becomes
        // "avatar.png" for a texture.
        if (!AssetTypes::CanRead(type, path)) path += kind == Kind::Texture ? ".png" : ".ogg";
        asset = AssetTypes::Read(type, path, text(), error);
        if (!asset) Log::Error("WebRequest {}: {}", target, error);
    }
    return asset.get();
}

// Includes cached requests that are still waiting for their frame.
int WebRequest::ActiveCount() {
    return WebRequestPump::Get().Count();
}

}  // namespace engine
