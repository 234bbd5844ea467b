#include "game/data/StartupRegistration.h"

#include "engine/scene/ComponentTypes.h"
#include "game/data/DebugWindow.h"
#include "game/data/QualityClose.h"

namespace game {

void RegisterStartupClasses() {
    using engine::ComponentTypes;
    using engine::FieldSet;
    ComponentTypes::Register<DebugWindow>("DebugWindow", [](DebugWindow& w, const FieldSet& f) {
        f.Read("supportFrameTiming", w.supportFrameTiming);
    });
    ComponentTypes::Register<QualityClose>("QualityClose");
}

}  // namespace game
