/*
 * Shows dialogs in an engine world, answers them in code and compares three records: the
 * completion events, the addresses the device service opened and the captured log. The device
 * service is registered before a dialog is shown, because a Yes answer opens its address through
 * it. An answer takes the dialog off the top at once, while its scene object goes with the next
 * frame.
 */
#include "platform/dialog/native_dialog_box.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "platform/device/device_services.h"

namespace {

using platform::DeviceServices;
using platform::DialogRequest;
using platform::MessageState;
using platform::NativeDialogBox;

// A world with device services, and a record of every completion event.
class NativeDialogBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = std::make_shared<DeviceServices>(std::set<std::string>{"https", "market"});
    world_.setService(device_);
    listener_ = NativeDialogBox::completed.addListener([this](MessageState s) { events_.push_back(s); });
  }
  // The event belongs to the class, not to one dialog, and the listener captures this fixture;
  // left registered, a later test's answer would write into a destroyed object.
  void TearDown() override { NativeDialogBox::completed.removeListener(listener_); }

  NativeDialogBox& show(std::string url) {
    return NativeDialogBox::show(world_, DialogRequest{"Install GPG App", "Install it?", "Yes", "No", std::move(url)});
  }

  engine::log::CaptureSink sink_;
  engine::World world_;
  std::shared_ptr<DeviceServices> device_;
  std::vector<MessageState> events_;
  engine::ListenerId listener_ = 0;
};

TEST_F(NativeDialogBoxTest, AnswersRaiseTheEventOnceCloseTheDialogAndOnlyYesOpensTheAddress) {
  struct Case {
    bool yes;
    MessageState event;
    size_t opened;
  };
  for (const Case c : {Case{true, MessageState::YES, 1}, Case{false, MessageState::NO, 0}}) {
    events_.clear();
    // The device is shared by both rounds, so only the difference counts: Yes takes the list from
    // 0 to 1, No leaves it at 1.
    const size_t openedBefore = device_->openedUrls().size();
    NativeDialogBox& box = show("market://details?id=com.example.companion");
    EXPECT_EQ(NativeDialogBox::topmost(world_), &box);
    EXPECT_EQ(box.request().title, "Install GPG App");
    c.yes ? box.answerYes() : box.answerNo();
    box.answerYes();  // a second tap on a closing dialog does nothing
    EXPECT_EQ(events_, std::vector<MessageState>{c.event});
    EXPECT_EQ(device_->openedUrls().size() - openedBefore, c.opened);
    EXPECT_EQ(NativeDialogBox::topmost(world_), nullptr);
    world_.frame(1.0 / 60);
    EXPECT_EQ(world_.findIncludingInactive("NativeDialog"), nullptr) << "its object is destroyed";
  }
  EXPECT_EQ(device_->openedUrls().back(), "market://details?id=com.example.companion");
}

TEST_F(NativeDialogBoxTest, ARefusedSchemeIsLoggedAndNotOpened) {
  show("file:///etc/passwd").answerYes();
  EXPECT_TRUE(device_->openedUrls().empty());
  EXPECT_EQ(sink_.errorCount(), 1);
  EXPECT_TRUE(sink_.contains("refused to open address 'file:///etc/passwd'"));
  // The event tells what the player answered, not whether the address opened, so YES arrives even
  // after a refusal.
  EXPECT_EQ(events_, std::vector<MessageState>{MessageState::YES});
}

TEST_F(NativeDialogBoxTest, TheLatestOpenDialogIsOnTopAndOutlivesASceneLoad) {
  engine::SceneList scenes;
  scenes.add("A", [](engine::World&) {});
  world_.setSceneList(scenes);
  NativeDialogBox& first = show("https://example.com/first");
  NativeDialogBox& second = show("https://example.com/second");
  EXPECT_EQ(NativeDialogBox::topmost(world_), &second);
  world_.loadScene("A");
  world_.frame(1.0 / 60);
  // ASSERT, because the next line uses the reference, which would dangle if the scene load had
  // destroyed the dialog.
  ASSERT_EQ(NativeDialogBox::topmost(world_), &second);
  second.answerNo();
  EXPECT_EQ(NativeDialogBox::topmost(world_), &first);
}

}  // namespace
