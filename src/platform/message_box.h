// The message boxes of the program: the core's questions and reports shown
// as modal Qt message boxes with Japanese button texts.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

#include "platform/ui.h"

class QMessageBox;

namespace vk::platform {

class QtUserInterface : public UserInterface {
 public:
  explicit QtUserInterface(QWidget* parent = nullptr) : parent_(parent) {}

  // The window the boxes are centred on; null before the main window exists.
  void SetParent(QWidget* parent) { parent_ = parent; }

  // Shows a modal box and returns the button chosen. Escape or the close box
  // give キャンセル where there is one, else いいえ, else OK.
  MsgAnswer Message(std::string_view caption, std::string_view text, MsgIcon icon,
                    MsgButtons buttons) override;

  // What a repaint request does (the main window invalidates its sheet).
  std::function<void()> repaint;
  void RequestRepaint() override {
    if (repaint) repaint();
  }

 private:
  QPointer<QWidget> parent_;
};

// The button texts, as the boxes show them.
inline constexpr const char* kButtonYes = "はい";
inline constexpr const char* kButtonNo = "いいえ";
inline constexpr const char* kButtonCancel = "キャンセル";
inline constexpr const char* kButtonOk = "OK";

}  // namespace vk::platform
