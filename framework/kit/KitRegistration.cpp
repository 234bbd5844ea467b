/*
 * Hands the registration of the kit's components on to AutoRecycle.
 */
#include "framework/kit/KitRegistration.h"

#include "framework/kit/AutoRecycle.h"

namespace game {

void RegisterKitComponents() {
    AutoRecycle::RegisterComponentTypes();
}

}  // namespace game
