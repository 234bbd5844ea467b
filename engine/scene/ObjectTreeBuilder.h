#pragma once

#include "engine/json/JsonUtil.h"

#include <string>

namespace engine {

class SceneObject;
class Transform;

// Builds scene objects from the JSON object trees of templates and scene files:
//   {"name", "active", "layer" (number or layer name), "tag",
//    "transform": {"position": [x,y,z], "rotation": [x,y,z] Euler degrees, "scale": [x,y,z]},
//    "components": [{"type": "Image", "fields": {...}}], "children": [...]}
// Components are made by type name through ComponentTypes. Awake and OnEnable run once the
// whole tree stands, parents first.
class ObjectTreeBuilder {
public:
    // Null on the first problem, with `error` naming `assetName` and the object path inside it;
    // nothing of the tree is left behind then. sceneId > 0 puts a root object into that scene.
    static SceneObject* Build(const Json& tree, Transform* parent, const std::string& assetName,
                              std::string& error, int sceneId = 0);

    // Copies of a template: the root gets its own name and active flag (the tree's are kept
    // for error paths).
    struct RootOverride {
        std::string name;
        bool active = true;
        bool checked = false;  // the tree passed Validate already
    };
    static SceneObject* Build(const Json& tree, Transform* parent, const std::string& assetName,
                              std::string& error, const RootOverride& root);

    // Checks a tree without building it (keys and value kinds only; components are not made).
    static bool Validate(const Json& tree, const std::string& assetName, std::string& error);
};

}  // namespace engine
