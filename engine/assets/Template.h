#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/JsonUtil.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace engine {

class SceneObject;
class Transform;

// A template (".prefab"): an object tree that copies are made from. It lives outside every
// scene; `activeSelf` is the active flag its copies start with, so a pool can make inactive
// copies by switching it off for a moment.
class Template : public Asset {
public:
    ENGINE_ASSET_TYPE(Template)

    // The tree must have passed ObjectTreeBuilder::Validate.
    static std::unique_ptr<Template> FromJson(const std::string& name, Json tree);

    bool activeSelf() const { return active; }
    void SetActive(bool on) { active = on; }
    const Json& tree() const { return data; }

    // A copy named "<name>(Clone)" under `parent` (world values without a parent). Null when a
    // component fails to build; the error is logged with the template's path.
    SceneObject* Instantiate(Transform* parent = nullptr) const;
    SceneObject* Instantiate(Transform* parent, const glm::vec3& position,
                             const glm::quat& rotation) const;

private:
    Json data;
    bool active = true;
    // Checked at the first copy; a tree from a bundle was checked when it loaded.
    mutable int checked = 0;  // 0 not yet, 1 sound, -1 broken
    friend class AssetTypes;
};

}  // namespace engine
