// The core reaches the user only through this interface: the GUI shows
// real message boxes, tests record what was asked and answer from a queue.
// Texts are UTF-8. No Qt here: the core includes it.
#pragma once

#include <string>
#include <string_view>

namespace vk {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

class UserInterface {
 public:
  virtual ~UserInterface() = default;
  virtual MsgAnswer Message(std::string_view caption, std::string_view text,
                            MsgIcon icon, MsgButtons buttons) = 0;
  // Asks for the plan sheet to be recomputed and drawn again, after the
  // paint that is under way (a command-line tool has no sheet).
  virtual void RequestRepaint() {}
};

// Answers every question with its first button and remembers nothing;
// for command-line tools.
class SilentUserInterface : public UserInterface {
 public:
  MsgAnswer Message(std::string_view, std::string_view, MsgIcon,
                    MsgButtons buttons) override {
    return buttons == MsgButtons::Ok || buttons == MsgButtons::OkCancel ? MsgAnswer::Ok
                                                                        : MsgAnswer::Yes;
  }
};

}  // namespace vk
