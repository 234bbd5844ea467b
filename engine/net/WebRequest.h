#pragma once

#include "engine/core/Handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Asset;
class AssetBundle;

// One part of a multipart form post.
struct MultipartFormSection {
    std::string name;
    std::string data;
    std::string fileName;     // empty: a plain field
    std::string contentType;  // empty: the default of the kind
};

// An HTTP(S) or file:// request run by libcurl's multi interface, polled once per frame in
// the Async phase; nothing ever blocks. Other schemes are refused, loopback never goes through
// a proxy from the environment, and redirects may only lead to http(s).
class WebRequest : public Trackable {
public:
    using Bytes = std::vector<uint8_t>;
    enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

    ~WebRequest() override;

    // Hooks the request pump into the frame; also done by the first request sent.
    static void InstallPump();

    static std::unique_ptr<WebRequest> Get(const std::string& url);
    static std::unique_ptr<WebRequest> Head(const std::string& url);
    static std::unique_ptr<WebRequest> Delete(const std::string& url);
    // A text body sent as a url-encoded form, as it is.
    static std::unique_ptr<WebRequest> Post(const std::string& url, const std::string& postData);
    static std::unique_ptr<WebRequest> PostForm(const std::string& url,
                                                const std::map<std::string, std::string>& fields);
    static std::unique_ptr<WebRequest> PostMultipart(
        const std::string& url, const std::vector<MultipartFormSection>& sections);
    static std::unique_ptr<WebRequest> Put(const std::string& url, const Bytes& body);
    // Downloads a bundle; with a hash the bundle cache folder serves repeated runs.
    static std::unique_ptr<WebRequest> GetAssetBundle(const std::string& url,
                                                      const std::string& hash = "");
    static std::unique_ptr<WebRequest> GetTexture(const std::string& url, bool nonReadable = false);
    static std::unique_ptr<WebRequest> GetAudioClip(const std::string& url,
                                                    const std::string& audioType = "");

    void SendWebRequest();
    void Abort();

    const std::string& url() const { return target; }
    const std::string& method() const { return verb; }
    int timeout = 0;   // seconds; 0 or less: none
    int priority = 0;  // kept for the caller; transfers run side by side

    bool isDone() const { return done; }
    Result result() const { return outcome; }
    const std::string& error() const { return errorText; }
    long responseCode() const { return status; }
    const Bytes& data() const { return body; }
    std::string text() const { return std::string(body.begin(), body.end()); }
    uint64_t downloadedBytes() const { return body.size(); }
    float downloadProgress() const;
    bool fromCache() const { return cached; }

    // After a bundle download: the opened bundle (null when the bytes are not a bundle). The
    // engine owns it from then on, as with any open bundle.
    AssetBundle* assetBundle();
    // After a texture or audio download: the asset made from the bytes, owned by the request.
    Asset* downloadedAsset();

    static int ActiveCount();

private:
    friend class WebRequestPump;
    enum class Kind { Plain, Bundle, Texture, Audio };
    WebRequest(std::string verb, std::string url, Kind kind);
    void Finish(int curlCode);
    std::string CacheFile() const;

    std::string verb;
    std::string target;
    Kind kind;
    std::string bundleHash;
    std::string postBody;
    bool hasPostBody = false;
    std::vector<MultipartFormSection> sections;
    Bytes uploadBody;
    size_t uploadOffset = 0;

    void* easy = nullptr;
    void* headers = nullptr;
    void* mime = nullptr;
    bool sent = false;
    bool done = false;
    bool cached = false;
    int64_t sentFrame = 0;
    Result outcome = Result::InProgress;
    std::string errorText;
    long status = 0;
    Bytes body;
    double expected = 0;
    bool bundleMade = false;
    Handle<AssetBundle> bundle;
    std::unique_ptr<Asset> asset;
    char curlError[256] = {};
};

}  // namespace engine
