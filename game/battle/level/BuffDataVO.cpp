/*
 * Stores an id and a time; Release does nothing with them.
 */
#include "game/battle/level/BuffDataVO.h"

namespace game {

BuffDataVO::BuffDataVO(int id, float time) : id(id), time(time) {}
BuffDataVO::~BuffDataVO() = default;
void BuffDataVO::Release() {}

}  // namespace game
