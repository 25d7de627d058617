// A user interface for tests: records every message and answers from a
// queue (the first button when the queue is empty).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ui.h"

namespace vk::test {

struct RecordedMessage {
  std::string caption;
  std::string text;
  MsgIcon icon;
  MsgButtons buttons;
};

class RecordingUi : public UserInterface {
 public:
  std::vector<RecordedMessage> messages;
  std::deque<MsgAnswer> answers;

  MsgAnswer Message(std::string_view caption, std::string_view text, MsgIcon icon,
                    MsgButtons buttons) override {
    messages.push_back({std::string(caption), std::string(text), icon, buttons});
    if (!answers.empty()) {
      MsgAnswer a = answers.front();
      answers.pop_front();
      return a;
    }
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok
                                                                        : MsgAnswer::Yes;
  }
};

}  // namespace vk::test
