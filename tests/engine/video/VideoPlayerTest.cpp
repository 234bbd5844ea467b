/*
 * Drives a video player through its life in frames of half a second: start, preparation, running,
 * looping or ending, and failure. Clip files are small JSON texts written to a temporary folder,
 * so a test decides a clip's length itself. Play only starts things; a file is read in the
 * following frame, and the position moves from the frame after that. The checks therefore depend
 * on how many frames ran before them.
 */
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/FileAccess.h"
#include "engine/video/VideoPlayer.h"
#include "engine/video/VideoRegistration.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

using namespace engine;

namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Runtime::Get().Reset();
        // The log is emptied so that a search for a warning finds messages of the current test,
        // not of an earlier one.
        Log::ClearCaptured();
        // The process id in the name keeps test processes that run side by side out of each
        // other's files.
        folder =
            std::filesystem::temp_directory_path() / ("video_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        Write("m4.mp4", R"({"length": 2})");
        Write("broken.mp4", "not json");
        player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
        // Playback is to begin with a test's own call to Play.
        player->playOnAwake = false;
    }
    void TearDown() override {
        Runtime::Get().Reset();
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not break the teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    // ASSERT_TRUE works only in functions returning void, which is why this helper returns
    // nothing.
    void Write(const std::string& name, const std::string& text) {
        ASSERT_TRUE(FileAccess::WriteAllBytes((folder / name).string(),
                                              FileAccess::Bytes(text.begin(), text.end())));
    }
    std::string Url(const std::string& name) const { return "file://" + (folder / name).string(); }
    // Frames of 0.5 s real time keep the arithmetic readable.
    void Frames(int n) { Runtime::Get().StepFrames(n, 0.5f); }

    std::filesystem::path folder;
    // Belongs to its scene object, so the fixture does not delete it.
    VideoPlayer* player = nullptr;
};

}  // namespace

TEST_F(VideoPlayerTest, UrlSourceLoopsOnRealTimeWithTheClipFilesLength) {
    player->source = VideoSource::Url;
    player->url = Url("m4.mp4");
    player->isLooping = true;
    EXPECT_FALSE(player->HasClip()) << "a URL source holds no clip asset";
    player->Play();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_FALSE(player->isPrepared()) << "the file is read in the frame, not inside Play";
    Frames(1);
    EXPECT_TRUE(player->isPrepared());
    EXPECT_DOUBLE_EQ(player->length(), 2.0);
    EXPECT_DOUBLE_EQ(player->time(), 0.0) << "the position starts on the frame after Play";

    Time::SetTimeScale(0);  // a paused level does not stop a preview
    Frames(3);
    // The first frame went into preparing, so these three give 3 * 0.5 = 1.5 s, despite a time
    // scale of 0.
    EXPECT_DOUBLE_EQ(player->time(), 1.5);
    Frames(2);
    // 1.5 + 1.0 = 2.5 s, less one clip length of 2 s, leaves 0.5.
    EXPECT_DOUBLE_EQ(player->time(), 0.5) << "looped past the end";
    EXPECT_TRUE(player->isPlaying());

    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    Frames(2);
    EXPECT_DOUBLE_EQ(player->time(), 0.0) << "a stopped player stands still";
}

TEST_F(VideoPlayerTest, AClipWithoutLoopEndsAndAssignedClipsCount) {
    VideoClip clip;
    clip.length = 1.0;
    player->SetClip(&clip);
    EXPECT_TRUE(player->HasClip());
    player->Play();
    // The first frame prepares the clip, the second moves to 0.5 and the third reaches the length
    // of 1.0. Without looping that ends playback and puts the position back to 0.
    Frames(1);
    EXPECT_DOUBLE_EQ(player->length(), 1.0);
    Frames(1);
    EXPECT_DOUBLE_EQ(player->time(), 0.5);
    Frames(1);
    EXPECT_FALSE(player->isPlaying()) << "the end of a clip that does not loop";
    EXPECT_DOUBLE_EQ(player->time(), 0.0);
    // The clip is a local variable, so the player is given null before the clip goes out of scope.
    player->SetClip(nullptr);
    EXPECT_FALSE(player->HasClip());
}

TEST_F(VideoPlayerTest, SourcesThatCannotPlayStopWithTheReason) {
    struct Case {
        const char* name;
        std::string url;
        // A part of the expected error text; the rest of the message may change without breaking
        // the test.
        const char* reason;
    };
    const Case cases[] = {
        {"a missing file", Url("none.mp4"), "cannot read"},
        {"a file that is no clip", Url("broken.mp4"), "broken.mp4"},
        {"a web address", "https://example.org/m4.mp4", "only file addresses"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player->source = VideoSource::Url;
        player->url = c.url;
        player->Play();
        // An unreadable file shows up in the frame that reads it, not inside Play, so frames have
        // to run before the error is checked.
        Frames(2);
        EXPECT_FALSE(player->isPlaying());
        EXPECT_NE(player->error().find(c.reason), std::string::npos) << player->error();
        player->Stop();
    }
    // With the clip source and no clip set, Play itself refuses: no frame runs before the check,
    // and the reason is looked for in the log.
    player->source = VideoSource::VideoClip;
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(Log::Contains(LogLevel::Warning, "has no clip"));
}

TEST_F(VideoPlayerTest, TemplatesSetTheUrlSourceAndPlayOnAwake) {
    RegisterVideoComponents();
    SceneObject* o = SceneObject::Create("FromTemplate");
    std::string error;
    // A dynamic_cast of null gives null, so the assertion below catches both a failed AddTo and a
    // component of another class.
    auto* fromTemplate = dynamic_cast<VideoPlayer*>(ComponentTypes::AddTo(
        *o, "VideoPlayer", Json{{"source", "Url"}, {"url", Url("m4.mp4")}, {"isLooping", true}},
        error));
    ASSERT_NE(fromTemplate, nullptr) << error;
    EXPECT_TRUE(fromTemplate->isLooping);
    // No frame has run since AddTo, so the source and the address must be in place before the
    // component awakes.
    EXPECT_TRUE(fromTemplate->isPlaying()) << "plays on awake with a source";
    // An unknown source name yields no component, and the error names the field.
    EXPECT_EQ(ComponentTypes::AddTo(*o, "VideoPlayer", Json{{"source", "Stream"}}, error), nullptr);
    EXPECT_NE(error.find("source"), std::string::npos) << error;
}
