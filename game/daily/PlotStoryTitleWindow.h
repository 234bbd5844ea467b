#pragma once

#include "framework/app/ui/UIWindow.h"
#include "framework/kit/TimerTask.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DataTableProxy;

// A stage's title card: its title and introduction for the row's time in game seconds.
class PlotStoryTitleWindow : public UIWindow {
public:
    engine::Image* storyTitleImg = nullptr;
    engine::Text* storyTitle = nullptr;
    engine::Text* storyTitleIntroduc = nullptr;
    DataTableProxy* dataProxy = nullptr;
    TimerHandle closeTimer;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
};

}  // namespace game
