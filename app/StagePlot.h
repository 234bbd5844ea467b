#pragma once

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace app {

// One picture per stage played, an SVG seen from above: the level's walls and obstacles, the
// hero's path coloured by time, where enemies died, pickups, the objectives and where each task
// completed. Written as text, with nothing beyond the standard library.
class StagePlot {
public:
    explicit StagePlot(std::string folder) : folder(std::move(folder)) {}

    // Watches the timeline from now on.
    void Start();
    // Once per frame, after it.
    void Sample();
    // Writes the picture of a stage still under way, as it stands.
    void Finish();
    // The files written so far, in order; false once one of them could not be written.
    const std::vector<std::string>& Files() const { return files; }
    bool Failed() const { return failed; }

    // How often the hero's position is taken, game seconds.
    static constexpr float SampleSeconds = 0.25f;

private:
    struct Point {
        glm::vec2 at{0.0f};  // x, z on the ground
        float time = 0;
    };
    struct Mark {
        glm::vec2 at{0.0f};
        std::string what;
    };
    struct Seen {
        engine::SceneObject* object = nullptr;
        glm::vec2 at{0.0f};
    };

    void Begin(const std::string& stage);
    void Write(const std::string& result);
    void MarkHero(std::vector<Mark>& into, const std::string& what);
    std::string Svg(const std::string& result) const;

    std::string folder;
    bool open = false;
    std::string stage;
    float startTime = 0, nextSample = 0;
    int pendingDeaths = 0;  // died since the last look, placed where they were last seen
    std::vector<glm::vec4> blocks;
    std::vector<Point> path;
    std::vector<Mark> deaths, pickups, objectives, tasks;
    std::vector<Seen> enemies;  // at the last look
    std::vector<engine::SceneObject*> objectiveObjects;
    std::vector<std::string> files;
    bool failed = false;
};

}  // namespace app
