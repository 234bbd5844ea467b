#pragma once

#include <string>
#include <vector>

namespace tools {

// Turns content/ into the packaged app a phone would install:
//   Resources/                      the built-in settings, copied as they are
//   StreamingAssets/Android/<name>  one zip per bundle (comment: the bundle's name)
//   StreamingAssets/Android/Android the manifest bundle with "AssetBundleManifest.manifest"
//   StreamingAssets/AssetBundleInfo.json  the index, AES-ECB under the settings' encryptKey
//   StreamingAssets/<rest>          content/StreamingAssets/ copied as it is (videos), after
//                                   the packer's own files, whose names it may not take
// content/bundles.json assigns folders to bundles ({"bundles": {"<name>": {"folders": [...],
// "dependencies": [...], "variant": "hd"}}}); a file in no assigned folder goes to the bundle
// named after its folder ("Assets/Main/Tables" -> "assets_main_tables"). Dependencies are the
// listed ones plus every bundle whose packed asset path a JSON asset mentions. The same content
// always gives the same bytes.
struct PackOptions {
    std::string contentDir;
    std::string outDir;
    // Strict packing refuses templates, scenes and JSON assets that do not parse, so authoring
    // errors stop the build; tests turn it off to pack broken files on purpose.
    bool strict = true;
};

struct PackReport {
    int assets = 0;
    std::vector<std::string> bundles;  // full names, sorted
    std::vector<std::string> warnings;
};

class Packer {
public:
    // False with `error` on the first problem; the output folder may then be incomplete.
    static bool Pack(const PackOptions& options, PackReport& report, std::string& error);

    // The bundle a logical folder goes to when bundles.json does not name it.
    static std::string DefaultBundleName(const std::string& folder);
};

}  // namespace tools
