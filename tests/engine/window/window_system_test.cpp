// The event pump in a real window: its listeners hear the size after every frame's poll and
// after a resize, and its event sinks live as long as it does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/window/sdl_event_sink.h"
#include "engine/window/window.h"
#include "engine/window/window_system.h"
#include "support/gl_display.h"

namespace engine {
namespace {

class CountingSink final : public SdlEventSink {
 public:
  // The count sits in shared storage because the test reads it after the sink that raised it is
  // gone.
  explicit CountingSink(std::shared_ptr<int> destroyed) : destroyed_(std::move(destroyed)) {}
  ~CountingSink() override { ++*destroyed_; }
  void onSdlEvent(const SDL_Event&) override {}

 private:
  std::shared_ptr<int> destroyed_;
};

TEST(WindowSystem, ListenersHearTheSizeAfterEachPollAndResize) {
  SKYRAMP_NEEDS_DISPLAY("1280x720x24");
  std::string error;
  std::unique_ptr<Window> window =
      Window::create({.title = "pump", .width = 320, .height = 200, .resizable = false, .vsync = false}, error);
  ASSERT_TRUE(window) << error;
  auto destroyed = std::make_shared<int>(0);
  // This and the counter outlive the block below: the listener holds the vector by reference, and
  // the counter is read after the world has been destroyed.
  std::vector<WindowSize> heard;
  {
    World world;
    // The static cast relies on the object being created as a WindowSystem in this same
    // expression.
    auto& pump = static_cast<WindowSystem&>(world.addSystem(std::make_unique<WindowSystem>(std::move(window))));
    pump.addEventSink(std::make_unique<CountingSink>(destroyed));
    pump.addListener([&heard](const WindowEvents& e, WindowSize size) {
      EXPECT_FALSE(e.quitRequested);
      heard.push_back(size);
    });
    world.frame(1.0 / 60);
    // Must be an ASSERT, since back() on an empty vector is undefined behaviour.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.back(), (WindowSize{320, 200}));

    pump.resize(400, 300);
    ASSERT_EQ(heard.size(), 2u);
    // Compared with the size the window reports, not with 400x300, so a platform that grants
    // another size does not fail the test.
    EXPECT_EQ(heard.back(), pump.window().size());
    EXPECT_FALSE(pump.quitRequested());
    EXPECT_EQ(*destroyed, 0);
  }
  EXPECT_EQ(*destroyed, 1) << "the window system owns its sinks";
}

}  // namespace
}  // namespace engine
