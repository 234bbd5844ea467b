/*
 * Keeps one ordered table of asset types, each with its extensions and a reader that turns bytes
 * into an asset. Read settles the type, checks it against the path's extension, runs the reader
 * and then fills in the name and path, which readers are not given. Table order matters: the
 * default type of a file is the first entry naming its extension, and lookup by type name also
 * takes the first match. The table is built on first use and shared by all callers, and Register
 * adds to it.
 */
#include "engine/assets/AssetTypes.h"

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/VideoClip.h"
#include "engine/scene/ObjectTreeBuilder.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Gives readers one parse step that accepts only a JSON object at the top level. A text such as
// [1, 2] parses but is still refused, so readers can look up keys without checking the kind of
// value again.
std::optional<Json> ParseObject(const std::string& bytes, std::string& error) {
    std::optional<Json> j = JsonUtil::Parse(bytes, error);
    if (!j) {
        error = "not a JSON object: " + error;
        return std::nullopt;
    }
    if (!j->is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    return j;
}

// Shared by Texture2D and Sprite. Texture2D stands first in the table, so a .png asked for as
// "Object" loads as a Texture2D, and a Sprite has to be asked for by type name.
const std::vector<std::string> kPictures{".png", ".jpg", ".jpeg", ".tga", ".psd"};

}  // namespace

std::vector<AssetTypes::Entry>& AssetTypes::Entries() {
    static std::vector<Entry> entries = [] {
        std::vector<Entry> e;
        e.push_back({"Template", {".prefab"}, [](const std::string& bytes, std::string& error) {
                         // Declared as the base pointer so that each return in the lambda has the
                         // same type; returning nullptr in one place and a derived pointer in
                         // another would not compile. Returning it while still empty signals
                         // failure.
                         std::unique_ptr<Asset> out;
                         auto j = ParseObject(bytes, error);
                         if (!j) return out;
                         // Checked when packed into memory, so a broken file fails its load,
                         // not a later copy.
                         if (!ObjectTreeBuilder::Validate(*j, "", error)) return out;
                         auto t = Template::FromJson("", std::move(*j));
                         // Set only after Validate has accepted the tree, so the mark must stay
                         // below that check.
                         t->checked = 1;
                         out = std::move(t);
                         return out;
                     }});
        e.push_back({"SceneAsset", {".scene"}, [](const std::string& bytes, std::string& error) {
                         std::unique_ptr<Asset> out;
                         auto j = ParseObject(bytes, error);
                         if (!j) return out;
                         auto s = std::make_unique<SceneAsset>();
                         if (j->contains("roots")) s->roots = (*j)["roots"];
                         if (j->contains("settings")) s->settings = (*j)["settings"];
                         // A file without roots passes, because SceneAsset starts with an empty
                         // array. Only a roots value of another kind, such as an object, is
                         // refused.
                         if (!s->roots.is_array()) {
                             error = "roots must be a list";
                             return out;
                         }
                         out = std::move(s);
                         return out;
                     }});
        e.push_back(
            {"SpriteAtlas", {".spriteatlas"}, [](const std::string& bytes, std::string& error) {
                 std::unique_ptr<Asset> out;
                 auto j = ParseObject(bytes, error);
                 if (!j) return out;
                 auto a = std::make_unique<SpriteAtlas>();
                 // A missing "sprites" key gives an empty object, and so an atlas without sprites
                 // instead of an error.
                 const Json sprites = j->value("sprites", Json::object());
                 if (!sprites.is_object()) {
                     error = "sprites must be an object";
                     return out;
                 }
                 for (auto it = sprites.begin(); it != sprites.end(); ++it) {
                     // The size stays 0 by 0 unless the value is a list of exactly two numbers.
                     // [64, 32] gives 64 by 32, while [64] or null still adds the sprite, with
                     // size zero.
                     glm::vec2 size{0.0f};
                     if (it->is_array() && it->size() == 2 && (*it)[0].is_number() &&
                         (*it)[1].is_number())
                         size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
                     a->AddSprite(it.key(), size);
                 }
                 out = std::move(a);
                 return out;
             }});
        e.push_back({"Texture2D", kPictures, [](const std::string& bytes, std::string& error) {
                         std::unique_ptr<Asset> out;
                         auto j = ParseObject(bytes, error);
                         if (!j) return out;
                         auto t = std::make_unique<Texture2D>();
                         t->width = JsonUtil::Read<int>(*j, "width");
                         t->height = JsonUtil::Read<int>(*j, "height");
                         out = std::move(t);
                         return out;
                     }});
        e.push_back({"Sprite", kPictures, [](const std::string& bytes, std::string& error) {
                         std::unique_ptr<Asset> out;
                         auto j = ParseObject(bytes, error);
                         if (!j) return out;
                         auto s = std::make_unique<Sprite>();
                         s->size = {JsonUtil::Read<float>(*j, "width"),
                                    JsonUtil::Read<float>(*j, "height")};
                         // Has to follow the size assignment, since the texture's width and height
                         // and the sprite's rect are computed from size during this call.
                         s->MakeOwnTexture();
                         out = std::move(s);
                         return out;
                     }});
        e.push_back({"VideoClip",
                     {".mp4", ".webm", ".mov"},
                     [](const std::string& bytes, std::string& error) {
                         std::unique_ptr<Asset> out;
                         auto j = ParseObject(bytes, error);
                         if (!j) return out;
                         auto c = std::make_unique<VideoClip>();
                         c->length = JsonUtil::Read<double>(*j, "length");
                         out = std::move(c);
                         return out;
                     }});
        e.push_back({"AssetBundleManifest",
                     {".manifest"},
                     [](const std::string& bytes, std::string& error) {
                         std::unique_ptr<Asset> out;
                         auto j = ParseObject(bytes, error);
                         if (!j) return out;
                         // FromJson returns null with its own error when the bundles table is
                         // missing, and that null passes straight on as this reader's failure.
                         out = AssetBundleManifest::FromJson(*j, error);
                         return out;
                     }});
        // Takes the bytes as they are, without parsing, so this reader has no failure result. "*"
        // matches in CanRead, but DefaultType compares it literally with an extension that is
        // empty or starts with a dot, so it reaches this type only through its fallback.
        e.push_back({"TextAsset", {"*"}, [](const std::string& bytes, std::string&) {
                         auto t = std::make_unique<TextAsset>();
                         t->text = bytes;
                         return std::unique_ptr<Asset>(std::move(t));
                     }});
        return e;
    }();
    return entries;
}

void AssetTypes::Register(const std::string& typeName, std::vector<std::string> extensions,
                          Reader reader) {
    auto& entries = Entries();
    // Before the catch-all text type, so a new extension gets its own type.
    auto pos = std::find_if(entries.begin(), entries.end(),
                            [](const Entry& e) { return e.typeName == "TextAsset"; });
    // Goes after the other entries, so a new type naming .png does not change that file's default
    // from Texture2D. Inserting moves entries in the vector, so a pointer obtained earlier from
    // Find must not be used after this.
    entries.insert(pos, Entry{typeName, std::move(extensions), std::move(reader)});
}

// The pointer leads into the shared table and holds only until the next Register. When two entries
// have the same name, the earlier one is returned.
const AssetTypes::Entry* AssetTypes::Find(const std::string& typeName) {
    for (const Entry& e : Entries())
        if (e.typeName == typeName) return &e;
    return nullptr;
}

std::string AssetTypes::Extension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension, while
    // "ui/Icon.PNG" gives ".png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    // The unsigned char parameter matters because tolower is undefined for negative values, which
    // bytes above 127 can have as plain char.
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// Cuts only at the last dot and keeps the case: "ui/Icon.big.PNG" gives "Icon.big". A file name
// whose only dot comes first, such as ".prefab", gives an empty stem.
std::string AssetTypes::Stem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

bool AssetTypes::CanRead(const std::string& typeName, const std::string& path) {
    // Any path will do for "Object", since DefaultType always has an answer.
    if (typeName == "Object") return true;
    const Entry* e = Find(typeName);
    if (!e) return false;
    const std::string ext = Extension(path);
    for (const std::string& x : e->extensions)
        if (x == "*" || x == ext) return true;
    return false;
}

// Walks the table in order, so the earliest entry naming the extension wins. Types registered
// later can only claim extensions that nobody before them lists.
std::string AssetTypes::DefaultType(const std::string& path) {
    const std::string ext = Extension(path);
    for (const Entry& e : Entries())
        for (const std::string& x : e.extensions)
            if (x == ext) return e.typeName;
    return "TextAsset";
}

std::unique_ptr<Asset> AssetTypes::Read(const std::string& typeName, const std::string& path,
                                        const std::string& bytes, std::string& error) {
    // "Object" is resolved to a concrete type first, because the table has no built-in entry of
    // that name for Find to return.
    const std::string type = typeName == "Object" ? DefaultType(path) : typeName;
    const Entry* e = Find(type);
    if (!e || !CanRead(type, path)) {
        error = "a " + Extension(path) + " file is not a " + typeName;
        return nullptr;
    }
    std::unique_ptr<Asset> a = e->reader(bytes, error);
    if (!a) {
        // Readers know nothing of the file, so the path is put in front of their message here.
        error = path + ": " + error;
        return nullptr;
    }
    a->name = Stem(path);
    a->path = path;
    // The atlas reader created these sprites before the atlas had a name or path, so both are
    // handed down now. This must come after the two assignments above.
    if (auto* atlas = dynamic_cast<SpriteAtlas*>(a.get()))
        for (Sprite* s : atlas->GetSprites()) {
            s->atlasName = atlas->name;
            s->path = path;
        }
    return a;
}

}  // namespace engine
