#pragma once

// Packs a small content set into a fresh temporary app and points the app folders at it, so a
// benchmark loads real bundles.

#include "engine/storage/AppPaths.h"
#include "tools/pack/Packer.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace bench {

inline std::string PackApp(const std::map<std::string, std::string>& files) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("game-bench-" + std::to_string(getpid()));
    fs::remove_all(root);
    auto write = [](const fs::path& p, const std::string& text) {
        fs::create_directories(p.parent_path());
        std::ofstream(p) << text;
    };
    write(root / "content/Resources/ResourceEnvironmentData.json",
          R"({"encryptKey": "0123456789abcdef"})");
    for (const auto& [path, text] : files) write(root / "content" / path, text);
    tools::PackReport report;
    std::string error;
    tools::Packer::Pack({(root / "content").string(), (root / "app").string(), false}, report,
                        error);
    engine::AppPaths::Configure((root / "app").string(), (root / "data").string());
    return root.string();
}

}  // namespace bench
