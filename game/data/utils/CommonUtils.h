#pragma once

namespace engine {
class SceneObject;
}

namespace game {

// Effect detail by graphics quality.
class CommonUtils {
public:
    // Shows the effect's "high" child only at quality 2; effects without one are left alone.
    static void QualityAutoFit(engine::SceneObject* effectObj);
};

}  // namespace game
