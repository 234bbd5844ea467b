/*
 * Builds the resource settings from JSON, with ReadEnum matching the three enum fields against
 * lists of accepted values and JsonUtil reading the rest.
 */
#include "framework/kit/ResourceEnvironment.h"

#include <initializer_list>
#include <utility>

namespace game {

namespace {

// Gives the listed value that the field names or numbers, else the fallback. Names must match
// exactly, case included.
template <typename E>
E ReadEnum(const engine::Json& data, const char* key, E fallback,
           std::initializer_list<std::pair<const char*, E>> names) {
    // The const operator[] must not be given a missing key, so contains is asked first.
    if (!data.is_object() || !data.contains(key)) return fallback;
    const engine::Json& v = data[key];
    if (v.is_number_integer()) {
        // Only listed numbers count: localPathType 2 gives TempCache, while 7 gives the fallback.
        const int n = v.get<int>();
        for (const auto& [name, value] : names)
            if (static_cast<int>(value) == n) return value;
        return fallback;
    }
    if (v.is_string())
        for (const auto& [name, value] : names)
            if (v.get<std::string>() == name) return value;
    return fallback;
}

}  // namespace

ResourceEnvironment ResourceEnvironment::FromJson(const engine::Json& data) {
    ResourceEnvironment env;
    // The field's current value is the fallback, so without a "loadMode" key the struct's default,
    // Local, remains.
    env.loadMode = ReadEnum(data, "loadMode", env.loadMode,
                            {{"Internal", LoadMode::Internal},
                             {"Local", LoadMode::Local},
                             {"Remote", LoadMode::Remote},
                             {"LocalFirst", LoadMode::LocalFirst},
                             {"RemoteFirst", LoadMode::RemoteFirst}});
    env.logMode = ReadEnum(data, "logMode", env.logMode,
                           {{"All", LogMode::All}, {"JustErrors", LogMode::JustErrors}});
    env.localPathType = ReadEnum(data, "localPathType", env.localPathType,
                                 {{"Internal", LocalPath::Internal},
                                  {"Persistent", LocalPath::Persistent},
                                  {"TempCache", LocalPath::TempCache},
                                  {"Streaming", LocalPath::Streaming}});
    env.variants = engine::JsonUtil::Read<std::vector<std::string>>(data, "variants");
    env.remoteUrl = engine::JsonUtil::Read<std::string>(data, "remoteUrl");
    env.SpriteAtlasRoot = engine::JsonUtil::Read<std::string>(data, "SpriteAtlasRoot");
    return env;
}

}  // namespace game
