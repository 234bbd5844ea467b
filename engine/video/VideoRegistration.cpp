/*
 * Registers the video player under its type name, with a reader that fills its public fields from
 * a field set.
 */
#include "engine/video/VideoRegistration.h"

#include "engine/scene/ComponentTypes.h"
#include "engine/video/VideoPlayer.h"

namespace engine {

void RegisterVideoComponents() {
    ComponentTypes::Register<VideoPlayer>("VideoPlayer", [](VideoPlayer& p, const FieldSet& f) {
        // If this stays empty, none of the branches below applies and p.source keeps the value it
        // had.
        std::string sourceName;
        f.Read("source", sourceName);
        if (sourceName == "Url")
            p.source = VideoSource::Url;
        else if (sourceName == "VideoClip")
            p.source = VideoSource::VideoClip;
        else if (!sourceName.empty())
            f.Fail("field source: " + sourceName + " is not VideoClip or Url");
        f.Read("url", p.url);
        f.Read("isLooping", p.isLooping);
        f.Read("playOnAwake", p.playOnAwake);
    });
}

}  // namespace engine
