#include "app/RunnerEntry.h"

#include "engine/core/Trace.h"
#include "engine/scene/ComponentTypes.h"

namespace app {

void RunnerEntry::InitializeProxy() {
    // Traced first, so what the hook registers follows it in the timeline.
    engine::Trace::Event("startup", "hook InitializeProxy");
    game::GameEntry::InitializeProxy();
}

void RunnerEntry::InitializeCommands() {
    // Traced first, so what the hook registers follows it in the timeline.
    engine::Trace::Event("startup", "hook InitializeCommands");
    game::GameEntry::InitializeCommands();
}

void RunnerEntry::InitializeMediator() {
    // Traced first, so what the hook registers follows it in the timeline.
    engine::Trace::Event("startup", "hook InitializeMediator");
    game::GameEntry::InitializeMediator();
}

void RunnerEntry::InitializeComponentSystem() {
    // Traced first, so what the hook registers follows it in the timeline.
    engine::Trace::Event("startup", "hook InitializeComponentSystem");
    game::GameEntry::InitializeComponentSystem();
}

void RunnerEntry::OnStart() {
    // Traced first, so what the hook registers follows it in the timeline.
    engine::Trace::Event("startup", "hook OnStart");
    game::GameEntry::OnStart();
}

void RunnerEntry::OnStop() {
    // Traced first, so what the hook registers follows it in the timeline.
    engine::Trace::Event("startup", "hook OnStop");
    game::GameEntry::OnStop();
}

void RunnerEntry::RegisterComponentTypes() {
    engine::ComponentTypes::Register<RunnerEntry>(
        "GameEntry",
        [](RunnerEntry& e, const engine::FieldSet& f) { game::GameEntry::ReadFields(e, f); });
}

}  // namespace app
