#pragma once

#include "engine/assets/Asset.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// How a packed file becomes an asset of a type. Each type lists the file extensions it reads;
// the first type registered for an extension is that file's own type (what "Object" loads).
// The engine's types are built in; other rooms add theirs from their registration function.
class AssetTypes {
public:
    // Reads the file's bytes; null with `error` when they are not an asset of this type.
    using Reader =
        std::function<std::unique_ptr<Asset>(const std::string& bytes, std::string& error)>;

    // extensions in lower case with the dot (".prefab"); "*" reads any file.
    static void Register(const std::string& typeName, std::vector<std::string> extensions,
                         Reader reader);

    static bool CanRead(const std::string& typeName, const std::string& path);
    // The file's own type: the first type that names its extension, else "TextAsset".
    static std::string DefaultType(const std::string& path);
    // Makes the asset, named after the file, with its path. typeName "Object" means the file's
    // own type.
    static std::unique_ptr<Asset> Read(const std::string& typeName, const std::string& path,
                                       const std::string& bytes, std::string& error);

    static std::string Extension(const std::string& path);  // lower case, with the dot
    static std::string Stem(const std::string& path);       // file name without extension

private:
    struct Entry {
        std::string typeName;
        std::vector<std::string> extensions;
        Reader reader;
    };
    static std::vector<Entry>& Entries();
    static const Entry* Find(const std::string& typeName);
};

}  // namespace engine
