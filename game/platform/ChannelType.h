#pragma once

namespace game {

enum class ChannelType { Tarn = 0, TarnDebug = 1 };

}  // namespace game
