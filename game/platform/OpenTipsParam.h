#pragma once

// The tip's body belongs to the tips themselves, in the data room.
#include "game/data/OpenTipsParam.h"
