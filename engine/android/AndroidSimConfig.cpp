/*
 * Turns a JSON text into an AndroidSimConfig and answers lookups by product or unit id. LoadFile()
 * reads and parses the file, FromJson() hands the two sections to ReadPublisher() and ReadAds(),
 * and these go through a FieldReader for each object with named fields. The readers share one
 * error string, which doubles as the failure flag: once it is set, later reads do nothing and the
 * load fails. The result is built in a local config, so a failed load leaves the caller's config
 * as it was.
 */
#include "engine/android/AndroidSimConfig.h"

#include "engine/storage/FileAccess.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <set>

#include <sstream>

namespace engine {
namespace {

// Reads one optional field; false (with the error set) when it is there but of the wrong kind.
class FieldReader {
public:
    FieldReader(const Json& object, std::string path, std::string& error)
        : object(object), path(std::move(path)), error(error) {}

    // An empty string means no error so far, and nested readers write to the same one, so it must
    // be empty when the first reader starts work.
    bool Ok() const { return error.empty(); }

    template <typename T>
    void Read(const char* key, T& out) {
        Known(key);
        // After an earlier error this is a no-op, so callers can list their reads and check once
        // at the end; the first error is the one kept. An absent key leaves `out` at its default.
        if (!Ok() || !object.contains(key)) return;
        const Json& v = object[key];
        bool fits = false;
        if constexpr (std::is_same_v<T, bool>)
            fits = v.is_boolean();
        else if constexpr (std::is_same_v<T, std::string>)
            fits = v.is_string();
        else if constexpr (std::is_integral_v<T>)
            fits = v.is_number_integer();
        else if constexpr (std::is_floating_point_v<T>)
            fits = v.is_number();
        // For an integer field 3 fits, but 3.0 does not, since the parser keeps it as a
        // floating-point number; a floating-point field takes both.
        if (!fits) {
            error = fmt::format("{}.{}: wrong kind of value {}", path, key, JsonUtil::Excerpt(v));
            return;
        }
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            // Checked before the conversion, which would narrow (or be undefined) otherwise.
            const double lowest = static_cast<double>(std::numeric_limits<T>::lowest());
            // For a 32-bit int, 3000000000 is over the limit of 2147483647 and ends as an error
            // instead of a wrapped value.
            const double highest = static_cast<double>(std::numeric_limits<T>::max());
            if (!InRange(key, v, lowest, highest)) return;
            if constexpr (std::is_integral_v<T>)
                out = static_cast<T>(v.get<long long>());
            else
                out = static_cast<T>(v.get<double>());
        } else {
            out = v.get<T>();
        }
    }

    // A number field that must also lie within [lowest, highest].
    template <typename T>
    void Read(const char* key, T& out, double lowest, double highest) {
        if (!Ok() || !object.contains(key)) return;
        const Json& v = object[key];
        // A value that is no number goes on to the plain Read(), which reports its kind. An absent
        // key needs no Known(), as Done() looks only at keys the object holds.
        if (v.is_number() && !InRange(key, v, lowest, highest)) return;
        Read(key, out);
    }

    // A number or a text, kept as text (error codes may be given either way).
    void ReadText(const char* key, std::string& out) {
        Known(key);
        if (!Ok() || !object.contains(key)) return;
        const Json& v = object[key];
        // The number 1 becomes the text "1", the same as if the file had given "1".
        if (v.is_string())
            out = v.get<std::string>();
        else if (v.is_number())
            out = v.dump();
        else
            error = fmt::format("{}.{}: wrong kind of value {}", path, key, JsonUtil::Excerpt(v));
    }

    // Null means either absent or not an object; only the error tells them apart, so callers must
    // still check Ok() or Done(). The pointer refers into the JSON passed to the constructor and
    // lives no longer than it.
    const Json* Object(const char* key) {
        Known(key);
        if (!Ok() || !object.contains(key)) return nullptr;
        if (!object[key].is_object()) {
            error = fmt::format("{}.{}: not an object", path, key);
            return nullptr;
        }
        return &object[key];
    }

    // A key read by other means than the reader's own.
    void Known(const char* key) { known.insert(key); }

    // True when no error came and the object holds no key the reader does not know: a
    // misspelt key would otherwise run silently with the default.
    bool Done() {
        // Must come after the last read, because a key counts as known only once some read or
        // Known() has named it.
        if (!Ok()) return false;
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!known.count(it.key())) {
                error = fmt::format("{}{}{}: unknown key", path, path.empty() ? "" : ".", it.key());
                return false;
            }
        return true;
    }

    // Both ends count as inside: with a limit of 3600, 3600 passes and 3600.5 is an error.
    // Infinity and NaN fail whatever the limits.
    bool InRange(const char* key, const Json& v, double lowest, double highest) {
        const double d = v.get<double>();
        if (std::isfinite(d) && d >= lowest && d <= highest) return true;
        error = fmt::format("{}.{}: {} is out of range [{}, {}]", path, key, JsonUtil::Excerpt(v),
                            lowest, highest);
        return false;
    }

    const Json& object;
    std::string path;
    std::string& error;
    std::set<std::string> known;
};

// Seconds of real time: over an hour no run or test waits for an answer, and such a delay
// would leave a reply (a pending order) undelivered without a word.
constexpr double MaxDelaySeconds = 3600;

bool ReadPurchase(const Json& json, const std::string& path, PurchaseOutcome& out,
                  std::string& error) {
    if (!json.is_object()) {
        error = path + ": not an object";
        return false;
    }
    FieldReader r(json, path, error);
    // An object without "result" is a success, so {"orderId": "A1"} is enough to fix the order id.
    // The fields of the other kinds are checked whatever the result.
    std::string result = "success";
    r.Read("result", result);
    r.Read("isNormalPurchase", out.isNormalPurchase);
    r.Read("orderId", out.orderId);
    r.ReadText("code", out.errorText);
    r.Read("text", out.rawText);
    if (!r.Done()) return false;
    if (result == "success")
        out.kind = PurchaseOutcome::Kind::Success;
    else if (result == "error")
        out.kind = PurchaseOutcome::Kind::Error;
    else if (result == "raw")
        out.kind = PurchaseOutcome::Kind::Raw;
    else if (result == "none")
        out.kind = PurchaseOutcome::Kind::NoAnswer;
    else {
        error = fmt::format("{}.result: unknown result \"{}\"", path, result);
        return false;
    }
    return true;
}

// The unit fields, read by the reader of the object that holds them.
bool ReadAdUnit(FieldReader& r, AdUnitBehaviour& out) {
    // These keys can sit beside the package's own keys in "ads", so they have to be marked in the
    // caller's reader; a second reader would leave them unknown to the first.
    r.Read("fill", out.fill);
    r.Read("loadError", out.loadError);
    r.Read("failFirst", out.failFirst, 0, 1'000'000);
    r.Read("reward", out.reward);
    r.Read("playbackError", out.playbackError);
    // Not Done(): the caller may have more keys to read from this object.
    return r.Ok();
}

bool ReadPublisher(const Json& json, AndroidSimConfig& out, std::string& error) {
    FieldReader r(json, "publisher", error);
    r.Read("replyDelay", out.replyDelay, 0, MaxDelaySeconds);
    r.Read("uuid", out.uuid);
    r.Read("analyticsUid", out.analyticsUid);
    if (const Json* purchase = r.Object("purchase")) {
        // Only checks the key names; ReadPurchase() reads the values with readers of its own, so
        // that errors carry the full path.
        FieldReader keys(*purchase, "publisher.purchase", error);
        keys.Known("default");
        keys.Known("products");
        if (!keys.Done()) return false;
        if (purchase->contains("default") &&
            !ReadPurchase((*purchase)["default"], "publisher.purchase.default", out.defaultPurchase,
                          error))
            return false;
        if (purchase->contains("products")) {
            const Json& products = (*purchase)["products"];
            if (!products.is_object()) {
                error = "publisher.purchase.products: not an object";
                return false;
            }
            for (auto it = products.begin(); it != products.end(); ++it) {
                // Starts from the built-in values, not from "default": with a default result of
                // "error", a product entry {} still succeeds.
                PurchaseOutcome o;
                if (!ReadPurchase(it.value(), "publisher.purchase.products." + it.key(), o, error))
                    return false;
                out.purchases[it.key()] = o;
            }
        }
    }
    if (const Json* prices = r.Object("prices")) {
        FieldReader p(*prices, "publisher.prices", error);
        p.Read("currency", out.currency);
        p.Read("default", out.defaultPrice);
        if (prices->contains("reply")) {
            // Presence decides, not the text, so an empty reply can be told from no reply.
            out.hasPriceReply = true;
            p.Read("reply", out.priceReply);
        }
        if (const Json* products = p.Object("products")) {
            for (auto it = products->begin(); it != products->end(); ++it) {
                if (!it.value().is_string()) {
                    error = "publisher.prices.products." + it.key() + ": not a text";
                    return false;
                }
                out.prices[it.key()] = it.value().get<std::string>();
            }
        }
        if (!p.Done()) return false;
    }
    r.Known("pendingOrders");
    // Object() above may have failed and returned null, which skips its block without returning;
    // the Ok() here and Done() at the end carry that error out.
    if (r.Ok() && json.contains("pendingOrders")) {
        const Json& orders = json["pendingOrders"];
        if (!orders.is_array()) {
            error = "publisher.pendingOrders: not a list";
            return false;
        }
        for (const Json& o : orders) {
            PendingOrder order;
            if (!o.is_object()) {
                error = "publisher.pendingOrders: an entry is not an object";
                return false;
            }
            FieldReader orderReader(o, "publisher.pendingOrders[]", error);
            orderReader.Read("sku", order.sku);
            orderReader.Read("orderId", order.orderId);
            orderReader.Read("isNormalPurchase", order.isNormalPurchase);
            if (!orderReader.Done()) return false;
            out.pendingOrders.push_back(order);
        }
    }
    if (const Json* login = r.Object("login")) {
        FieldReader l(*login, "publisher.login", error);
        l.Read("google", out.googleLogin);
        l.Read("facebook", out.facebookLogin);
        l.Read("userId", out.userId);
        l.Read("userName", out.userName);
        if (!l.Done()) return false;
    }
    r.Read("download", out.downloadSucceeds);
    return r.Done();
}

bool ReadAds(const Json& json, AndroidSimConfig& out, std::string& error) {
    FieldReader r(json, "ads", error);
    r.Read("initDelay", out.adInitDelay, 0, MaxDelaySeconds);
    r.Read("loadDelay", out.adLoadDelay, 0, MaxDelaySeconds);
    r.Read("showSeconds", out.adShowSeconds, 0, MaxDelaySeconds);
    r.Read("rewardLabel", out.rewardLabel);
    r.Read("rewardAmount", out.rewardAmount, 0, 1e9);
    r.Read("bannerHeight", out.bannerHeight, 0, 10'000);
    r.Read("interstitialFill", out.interstitialFill);
    // Must come before "units", because each unit copies adDefaults: with "fill": false here and
    // "reward": false in unit "a", that unit has both set to false.
    if (!r.Ok() || !ReadAdUnit(r, out.adDefaults)) return false;
    if (const Json* units = r.Object("units")) {
        for (auto it = units->begin(); it != units->end(); ++it) {
            if (!it.value().is_object()) {
                error = "ads.units." + it.key() + ": not an object";
                return false;
            }
            // A unit starts from the package-wide behaviour and changes what it names.
            AdUnitBehaviour unit = out.adDefaults;
            FieldReader u(it.value(), "ads.units." + it.key(), error);
            if (!ReadAdUnit(u, unit) || !u.Done()) return false;
            out.adUnits[it.key()] = unit;
        }
    }
    return r.Done();
}

}  // namespace

// The reference points into this config, either at the default or at a map entry, so assigning a
// new config ends its use.
const PurchaseOutcome& AndroidSimConfig::PurchaseFor(const std::string& productId) const {
    auto it = purchases.find(productId);
    return it == purchases.end() ? defaultPurchase : it->second;
}

const AdUnitBehaviour& AndroidSimConfig::AdUnit(const std::string& unitId) const {
    auto it = adUnits.find(unitId);
    return it == adUnits.end() ? adDefaults : it->second;
}

bool AndroidSimConfig::FromJson(const Json& json, AndroidSimConfig& out, std::string& error) {
    // Text left from an earlier call would make every reader treat the load as failed.
    error.clear();
    AndroidSimConfig config;
    if (!json.is_object()) {
        error = "not a JSON object";
        return false;
    }
    FieldReader r(json, "", error);
    if (const Json* publisher = r.Object("publisher");
        publisher && !ReadPublisher(*publisher, config, error))
        return false;
    if (const Json* ads = r.Object("ads"); ads && !ReadAds(*ads, config, error)) return false;
    // Also catches a section that is present but not an object, for which Object() gave null
    // above.
    if (!r.Done()) return false;
    // Reached only when both sections and the top-level keys passed, so `out` is never half
    // filled.
    out = std::move(config);
    return true;
}

bool AndroidSimConfig::LoadFile(const std::string& path, AndroidSimConfig& out,
                                std::string& error) {
    // A FIFO or /dev/zero would block or read without end.
    std::optional<FileAccess::Bytes> bytes =
        FileAccess::ReadRegularFile(path, FileAccess::MaxSmallFileBytes, error);
    if (!bytes) return false;
    auto json = JsonUtil::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!json) {
        error = path + ": not JSON: " + error;
        return false;
    }
    if (!FromJson(*json, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
