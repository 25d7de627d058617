// The program as a user drives it: the real main window, offscreen, with
// scripted message boxes and a lock folder of its own. A test reads as the
// user's steps: choose a mode, click grid nodes on the sheet, answer the
// dialog a click opens, read the result panel.
//
//   UserSession s;
//   s.Press("Rkabe");                       // 壁 (柱)
//   s.DrawWall(96, 96, 104, 96);
//   s.WhenDialog("DkabeChangeDlg", [](QWidget& d) { UserSession::PressIn(d, "Bshoukyo"); });
//   s.DrawWall(96, 96, 104, 96);            // the same wall again: its dialog
//   EXPECT_EQ(s.Label("L1henx"), ...);
//
// Clicks anywhere on the sheet go by pixel: a grid line, the middle of a
// strip between two lines, a node and a few pixels off it.
//
//   s.WhenDialog("axisDlg", ...);
//   s.ClickAt({s.StripX(54), s.StripY(53)});
#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "main/vorkelan_form.h"
#include "platform/instance_lock.h"
#include "support/recording_ui.h"

class QAbstractButton;
class QAction;
class QComboBox;
class QTimer;
class QWidget;

namespace vk::test {

// Message boxes recorded and answered from a queue, as RecordingUi; a
// repaint request reaches the sheet as in the program.
class SessionUi : public RecordingUi {
 public:
  TvorkelanForm* form = nullptr;
  // Runs while a message is up, before it is answered (the window behind
  // it can be looked at then).
  std::function<void(std::string_view caption)> whileAsking;
  void RequestRepaint() override;
  MsgAnswer Message(std::string_view caption, std::string_view text, MsgIcon icon,
                    MsgButtons buttons) override {
    if (whileAsking) whileAsking(caption);
    return RecordingUi::Message(caption, text, icon, buttons);
  }
};

class UserSession {
 public:
  struct Options {
    // The About box and the overview dialog after the first paint, as the
    // program shows them (answered with WhenDialog); off, they are skipped.
    bool startupDialogs = false;
    QStringList args{"vorkelan"};
  };
  UserSession() : UserSession(Options{}) {}
  explicit UserSession(Options options);
  ~UserSession();
  UserSession(const UserSession&) = delete;
  UserSession& operator=(const UserSession&) = delete;

  TvorkelanForm& Form() { return *form_; }
  Document& Doc() { return *form_->Doc(); }
  SessionUi ui;

  // --- The user's steps; each ends when the events it caused are done ---
  // Shows the window and lets its first paint run (the constructor does
  // this unless the start-up dialogs are wanted: arrange their answers,
  // then Show()).
  void Show();
  // Clicks the button, radio or check box named `name` of the main window.
  void Press(const char* name);
  // Clicks the button named `name` in `window`, a palette of the main window.
  void Press(QWidget& window, const char* name);
  // Clicks `button` of the main window (one the window lists, such as a
  // mode radio).
  void Press(QAbstractButton& button);
  // Clicks `button` where the user clicks it even when it is disabled: a
  // click the control must ignore.
  void PressAnyway(QAbstractButton& button);
  // Runs a menu command.
  void Command(QAction* action);
  // Clicks grid node (i, j) of the sheet, scrolled into view first.
  void ClickNode(int i, int j, Qt::MouseButton button = Qt::LeftButton);
  // Clicks pixel `p` of the sheet, scrolled into view first.
  void ClickAt(QPoint p, Qt::MouseButton button = Qt::LeftButton);
  // Moves the pointer over pixel `p` of the sheet (scrolled into view
  // first), as the user does before a right click.
  void PointAt(QPoint p);
  // Two picks: a wall in 壁 mode, a rectangle in the area modes.
  void DrawWall(int i1, int j1, int i2, int j2) {
    ClickNode(i1, j1);
    ClickNode(i2, j2);
  }
  void DrawRect(int i1, int j1, int i2, int j2) { DrawWall(i1, j1, i2, j2); }
  void DrawTri(int i1, int j1, int i2, int j2, int i3, int j3) {
    ClickNode(i1, j1);
    ClickNode(i2, j2);
    ClickNode(i3, j3);
  }
  // The pixel of node (i, j) on the sheet: trunc(metres × SheetScale).
  QPoint NodePixel(int i, int j) const;
  // Pixels on the sheet of a position in metres at the current scale.
  int Pixels(double metres) const;
  // The pixel column of X line i, the pixel row of Y line j.
  int LineX(int i) const;
  int LineY(int j) const;
  // The middle of the strip between lines c − 1 and c.
  int StripX(int c) const;
  int StripY(int c) const;

  // --- Modal dialogs ---
  // Arranged before the step that opens it: when the modal dialog named
  // `objectName` is shown, `answer` runs inside its loop (it should click
  // a button that closes it). A dialog that is still open a while after
  // its answer is closed and the test fails.
  void WhenDialog(const char* objectName, std::function<void(QWidget&)> answer);
  // As WhenDialog, for a step that may open the dialog or not: one that
  // never opens is no failure. "*" stands for any dialog.
  void IfDialog(const char* objectName, std::function<void(QWidget&)> answer);
  // True when every arranged answer ran (an IfDialog one that did not run
  // makes it false without failing); the list is cleared.
  bool AllDialogsAnswered();
  // True when none of the arranged dialogs opened; the list is cleared.
  bool NoDialogOpened();
  // Clicks the button (or radio, check box) named `name` in `w`.
  static void PressIn(QWidget& w, const char* name);
  // Clicks the check box or radio named `name` in `w` when its state is
  // not `on` already.
  static void Tick(QWidget& w, const char* name, bool on = true);
  // Brings the tab pages that hold `w` to the front, as the user clicks
  // their tabs.
  static void ShowPagesOf(QWidget& w);
  // Types `path` into a file dialog's name field and presses Enter.
  static void TypeFileName(QWidget& fileDialog, const QString& path);
  // Picks entry `index` of a list as the user does (the list's own
  // change signals run).
  static void Choose(QComboBox& list, int index);
  template <typename W>
  static W& Find(QWidget& parent, const char* name) {
    W* w = parent.findChild<W*>(QString::fromLatin1(name));
    if (!w) throw std::runtime_error(std::string("no control ") + name);
    return *w;
  }
  // A palette or dialog of the main window by its object name.
  template <typename W = QWidget>
  W& Window(const char* name) {
    return Find<W>(*form_, name);
  }

  // --- What the user sees ---
  QString Label(const char* name) const;
  // Every label of the result panel by name.
  std::map<std::string, std::string> Panel() const;
  // The panel the calculation gives for the document and view as they
  // stand now, computed afresh on a copy: what a repaint must show.
  std::map<std::string, std::string> PanelComputedNow() const;
  // The calculation runs the sheet's paints have made so far.
  int Recalcs() const;
  // Whether the last step ended with a paint that recomputed.
  bool Recalculated() const { return Recalcs() > runsBefore_; }
  // Lets posted events run (paints, queued messages) until nothing changes.
  void Settle();

 private:
  void BeginStep();
  void Arrange(const char* objectName, std::function<void(QWidget&)> answer, bool optional);
  void ForgetArranged();
  QTemporaryDir dir_;
  std::unique_ptr<platform::InstanceLock> lock_;
  std::unique_ptr<TvorkelanForm> form_;
  int runsBefore_ = 0;
  struct Arranged {
    std::string name;
    std::function<void(QWidget&)> answer;
    bool optional = false;
    bool done = false;
  };
  std::vector<std::shared_ptr<Arranged>> arranged_;
  struct Answering {
    QPointer<QWidget> dialog;
    std::shared_ptr<bool> hidden;
  };
  std::vector<Answering> answering_;
  QTimer* watcher_ = nullptr;
};

// The result panel of a document as the calculation left it, by label
// name: what the window should show.
std::map<std::string, std::string> PanelOf(const Document& d);

}  // namespace vk::test
