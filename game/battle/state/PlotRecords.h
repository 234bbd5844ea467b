#pragma once

#include "game/battle/state/PlotDialogType.h"
#include "game/data/records/BaseVO.h"
#include "game/data/records/IntMap.h"
#include "game/data/tables/PlotStoryllustrationConfigData.h"

#include <cstdint>
#include <string>

namespace game {

// The story proxy's records, one per row of its three tables; the windows read them and never
// change them.
struct PlotDialogPropertyVO : BaseVO {
    int plotId = 0;
    PlotType plotType = PlotType::Dialog;
    int plotHeadIcon = 0;  // "Icon_C"
    int plotDec = 0;       // text
    int nextPlotID = 0;    // 0: the last line
    float startDelayTime = 0;
    float playTime = 0;   // typing, real time
    float delayTime = 0;  // pause after typing, game time
    int plotPos = 0;      // non-zero: the box is raised
    int isAutoStop = 0;   // non-zero: Next is offered and a last line waits for it
    std::string Key() const override { return std::to_string(plotId); }
};

struct PlotStoryllustrationPropertyVO : BaseVO {
    int ID = 0;
    PlotType plotType = PlotType::StoryllustrationSingle;
    int Group = 0;
    int Next = 0;
    std::string strllustration;
    IntMap<std::string> MultipleImgPath;
    int title = 0;
    int introduce = 0;
    IntMap<int> MultipleIntroduce;
    float time = 0;
    float delayTime = 0;
    std::string Key() const override { return std::to_string(ID); }
};

struct PlotStoryTitlePropertyVO : BaseVO {
    int ID = 0;
    PlotType plotType = PlotType::Title;
    int title = 0;
    int introduce = 0;
    float delayTime = 0;  // how long the card stays
    std::string Key() const override { return std::to_string(ID); }
};

// The dialogue window's userdata.
struct OnPlotDialogData {
    PlotDialogType plotDialogType = PlotDialogType::Start;
    int32_t plotDialogId = 0;
};

}  // namespace game
