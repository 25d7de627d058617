// The Japanese face of the program's controls.
#pragma once

class QApplication;

namespace vk::platform {

// Sets the application font to a Japanese gothic face (IPAGothic, with the
// other installed Japanese faces behind it) at the platform's size.
void UseJapaneseUiFont(QApplication& app);

}  // namespace vk::platform
