/*
 * Each lifecycle hook here runs the ApplicationEntry step and then writes a "startup" trace event,
 * and the class registers itself under the entry's scene name.
 */
#include "app/RunnerEntry.h"

#include "engine/core/Trace.h"
#include "engine/scene/ComponentTypes.h"

namespace app {

// The base step goes first in this and the other hooks, so the event marks a finished step:
// anything the step traces itself stands earlier in the timeline.
void RunnerEntry::InitializeProxy() {
    game::ApplicationEntry::InitializeProxy();
    engine::Trace::Event("startup", "hook InitializeProxy");
}

void RunnerEntry::InitializeCommands() {
    game::ApplicationEntry::InitializeCommands();
    engine::Trace::Event("startup", "hook InitializeCommands");
}

void RunnerEntry::InitializeMediator() {
    game::ApplicationEntry::InitializeMediator();
    engine::Trace::Event("startup", "hook InitializeMediator");
}

void RunnerEntry::InitializeComponentSystem() {
    game::ApplicationEntry::InitializeComponentSystem();
    engine::Trace::Event("startup", "hook InitializeComponentSystem");
}

void RunnerEntry::OnStart() {
    game::ApplicationEntry::OnStart();
    engine::Trace::Event("startup", "hook OnStart");
}

void RunnerEntry::OnStop() {
    game::ApplicationEntry::OnStop();
    engine::Trace::Event("startup", "hook OnStop");
}

void RunnerEntry::RegisterComponentTypes() {
    engine::ComponentTypes::Register<RunnerEntry>("GameEntry");
}

}  // namespace app
