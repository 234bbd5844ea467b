/*
 * Keeps shader values by name in two maps, one for floats and one for vectors, with colours stored
 * among the vectors. A material holds one such block and passes its value setters and getters on
 * to it, adding a shader name and a main texture.
 */
#pragma once

#include "engine/assets/Texture2D.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <map>
#include <string>

namespace engine {

// Shader values set by name. Headless: they are only stored, so tests and code can read back
// what a renderer or image would draw with.
class MaterialPropertyBlock {
public:
    void SetFloat(const std::string& name, float v) { floats[name] = v; }
    void SetVector(const std::string& name, const glm::vec4& v) { vectors[name] = v; }
    // Shares the map with SetVector, so a colour and a vector of the same name replace each other,
    // while a float of that name stays beside them.
    void SetColor(const std::string& name, const glm::vec4& v) { vectors[name] = v; }
    float GetFloat(const std::string& name) const;
    glm::vec4 GetVector(const std::string& name) const;
    // Tells a value set to zero from one never set, which the getters cannot.
    bool HasProperty(const std::string& name) const {
        return floats.count(name) > 0 || vectors.count(name) > 0;
    }
    void Clear() {
        floats.clear();
        vectors.clear();
    }
    bool isEmpty() const { return floats.empty() && vectors.empty(); }

private:
    std::map<std::string, float> floats;
    std::map<std::string, glm::vec4> vectors;
};

// Values can be overwritten but not removed, since the block is private and its Clear is not
// passed on.
class Material : public Trackable {
public:
    std::string name;
    std::string shader;

    void SetFloat(const std::string& key, float v) { values.SetFloat(key, v); }
    void SetVector(const std::string& key, const glm::vec4& v) { values.SetVector(key, v); }
    void SetColor(const std::string& key, const glm::vec4& v) { values.SetColor(key, v); }
    float GetFloat(const std::string& key) const { return values.GetFloat(key); }
    glm::vec4 GetVector(const std::string& key) const { return values.GetVector(key); }
    glm::vec4 GetColor(const std::string& key) const { return values.GetVector(key); }
    bool HasProperty(const std::string& key) const { return values.HasProperty(key); }

    // The texture is referred to by handle, not owned, so callers must allow for null.
    Texture2D* mainTexture() const { return mainTexture_.Get(); }
    void SetMainTexture(Texture2D* t) { mainTexture_ = Handle<Texture2D>(t); }
    glm::vec2 mainTextureScale{1.0f, 1.0f};
    glm::vec2 mainTextureOffset{0.0f, 0.0f};

private:
    MaterialPropertyBlock values;
    Handle<Texture2D> mainTexture_;
};

}  // namespace engine
