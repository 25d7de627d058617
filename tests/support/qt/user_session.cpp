#include "support/qt/user_session.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressDialog>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "calc/chain.h"
#include "calc/panel.h"
#include "model/document.h"

namespace vk::test {

namespace {

// How long an open dialog may wait for its answer, or stay open after it,
// before the session closes it and fails the test (no test hangs).
constexpr int kDialogPatienceMs = 5000;
// How long an answer may keep its dialog open (paging through a long
// report takes a while).
constexpr int kAnswerPatienceMs = 120000;

// Sets its flag when the widget it watches is hidden (a dialog closed),
// then goes.
class HideFlag : public QObject {
 public:
  HideFlag(QWidget* w, std::shared_ptr<bool> hidden) : QObject(w), hidden_(std::move(hidden)) {
    w->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Hide && !*hidden_) {
      *hidden_ = true;
      deleteLater();
    }
    return false;
  }

 private:
  std::shared_ptr<bool> hidden_;
};

bool Named(const QWidget& w, const std::string& name) {
  return name == "*" || w.objectName().toStdString() == name ||
         name == w.metaObject()->className();
}

// Clicks `b` where a user clicks it: a radio or check box reacts on its
// indicator and caption only, which may be far narrower than the widget
// its layout gives it.
void ClickButton(QAbstractButton& b) {
  QPoint at = b.rect().center();
  QStyleOptionButton opt;
  opt.initFrom(&b);
  opt.text = b.text();
  if (qobject_cast<QRadioButton*>(&b))
    at = b.style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, &b).center();
  else if (qobject_cast<QCheckBox*>(&b))
    at = b.style()->subElementRect(QStyle::SE_CheckBoxClickRect, &opt, &b).center();
  QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, at);
}

// Clicks `b` when the user can: it fails the test when `b` is missing,
// hidden or disabled.
void ClickIfClickable(QAbstractButton* b, const QString& name) {
  if (!b) {
    ADD_FAILURE() << "no button " << name.toStdString();
    return;
  }
  if (!b->isVisible() || !b->isEnabled()) {
    ADD_FAILURE() << "the button " << name.toStdString()
                  << " cannot be clicked (hidden or disabled)";
    return;
  }
  ClickButton(*b);
}

}  // namespace

void SessionUi::RequestRepaint() {
  if (form) form->InvalidateSheet();
}

UserSession::UserSession(Options options) {
  lock_ = std::make_unique<platform::InstanceLock>(dir_.path().toStdString(), "Vorkelan2025");
  form_ = std::make_unique<TvorkelanForm>(ui, *lock_, options.args);
  if (!form_->Started()) throw std::runtime_error("the window did not start");
  ui.form = form_.get();
  if (options.startupDialogs) form_->UseStartupDialogs();

  // Every modal dialog that opens is answered by what the test arranged,
  // in order; one nobody answers is closed after a while, failing the test.
  watcher_ = new QTimer(form_.get());
  watcher_->setInterval(5);
  auto unexpectedSince = std::make_shared<qint64>(-1);
  auto clock = std::make_shared<QElapsedTimer>();
  clock->start();
  QObject::connect(watcher_, &QTimer::timeout, form_.get(), [this, unexpectedSince, clock] {
    QWidget* modal = QApplication::activeModalWidget();
    // A progress window is work under way, not a question to answer.
    if (!modal || !modal->isVisible() || qobject_cast<QProgressDialog*>(modal)) {
      *unexpectedSince = -1;
      return;
    }
    // A dialog whose answer is under way (it may open dialogs of its own).
    for (const auto& o : answering_)
      if (o.dialog == modal && !*o.hidden) {
        *unexpectedSince = -1;
        return;
      }
    for (const auto& a : arranged_) {
      if (a->done) continue;
      if (!Named(*modal, a->name)) {
        if (a->optional) continue;  // it may not open at all
        break;                      // answers are taken in order
      }
      a->done = true;
      *unexpectedSince = -1;
      QPointer<QWidget> dialog(modal);
      auto hidden = std::make_shared<bool>(false);
      new HideFlag(modal, hidden);
      answering_.push_back({dialog, hidden});
      QTimer::singleShot(0, modal, [a, dialog] {
        if (dialog) a->answer(*dialog);
      });
      QTimer::singleShot(kAnswerPatienceMs, form_.get(), [dialog, hidden, name = a->name] {
        if (dialog && !*hidden) {
          ADD_FAILURE() << "the dialog " << name << " stayed open after its answer";
          dialog->close();
        }
      });
      return;
    }
    // Still open from an answer under way: wait.
    if (*unexpectedSince < 0) {
      *unexpectedSince = clock->elapsed();
    } else if (clock->elapsed() - *unexpectedSince > kDialogPatienceMs) {
      ADD_FAILURE() << "nobody answered the dialog "
                    << modal->objectName().toStdString() << " ("
                    << modal->metaObject()->className() << ")";
      *unexpectedSince = -1;
      modal->close();
    }
  });
  watcher_->start();

  if (!options.startupDialogs) Show();
}

UserSession::~UserSession() {
  if (watcher_) watcher_->stop();
  // The palettes are windows of their own; the main window takes them along.
  form_.reset();
}

void UserSession::Show() {
  BeginStep();
  form_->resize(1400, 900);
  form_->show();
  if (!QTest::qWaitForWindowExposed(form_.get())) ADD_FAILURE() << "the window was not shown";
  Settle();
}

void UserSession::BeginStep() { runsBefore_ = Recalcs(); }

void UserSession::Settle() {
  // A step's events: the click, the paint it schedules (a posted update),
  // the messages and dialogs queued after that paint.
  for (int round = 0; round < 4; ++round) {
    for (int k = 0; k < 5; ++k) {
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    QTest::qWait(2);
  }
}

int UserSession::Pixels(double metres) const {
  return static_cast<int>(std::trunc(metres * form_->Doc()->view.SheetScale));
}

int UserSession::LineX(int i) const { return Pixels(form_->Doc()->model.ToorishinnX[i]); }
int UserSession::LineY(int j) const { return Pixels(form_->Doc()->model.ToorishinnY[j]); }

int UserSession::StripX(int c) const {
  const double* x = form_->Doc()->model.ToorishinnX;
  return Pixels((x[c - 1] + x[c]) / 2);
}

int UserSession::StripY(int c) const {
  const double* y = form_->Doc()->model.ToorishinnY;
  return Pixels((y[c - 1] + y[c]) / 2);
}

QPoint UserSession::NodePixel(int i, int j) const { return QPoint(LineX(i), LineY(j)); }

void UserSession::ClickNode(int i, int j, Qt::MouseButton button) {
  SCOPED_TRACE("node (" + std::to_string(i) + ", " + std::to_string(j) + ")");
  ClickAt(NodePixel(i, j), button);
}

void UserSession::ClickAt(QPoint p, Qt::MouseButton button) {
  BeginStep();
  form_->Gamen->ensureVisible(p.x(), p.y(), 80, 80);
  Settle();
  // The click must land on the sheet where the user sees the pixel.
  QWidget* viewport = form_->Gamen->viewport();
  const QPoint inView = form_->Sheet->mapTo(viewport, p);
  if (!viewport->rect().contains(inView) || !form_->Sheet->rect().contains(p)) {
    ADD_FAILURE() << "the pixel (" << p.x() << ", " << p.y() << ") of the sheet is not in view";
    return;
  }
  QTest::mouseClick(form_->Sheet, button, Qt::NoModifier, p);
  Settle();
}

void UserSession::PointAt(QPoint p) {
  BeginStep();
  form_->Gamen->ensureVisible(p.x(), p.y(), 80, 80);
  Settle();
  QTest::mouseMove(form_->Sheet, p);
  Settle();
}

void UserSession::Press(const char* name) { Press(*form_, name); }

void UserSession::Press(QWidget& window, const char* name) {
  BeginStep();
  PressIn(window, name);
  Settle();
}

void UserSession::Press(QAbstractButton& button) {
  BeginStep();
  ClickIfClickable(&button, button.objectName());
  Settle();
}

void UserSession::PressAnyway(QAbstractButton& button) {
  BeginStep();
  ClickButton(button);
  Settle();
}

void UserSession::Command(QAction* action) {
  BeginStep();
  if (!action || !action->isEnabled()) {
    ADD_FAILURE() << "the command " << (action ? action->text().toStdString() : "?")
                  << " cannot be chosen";
    return;
  }
  action->trigger();
  Settle();
}

void UserSession::Tick(QWidget& w, const char* name, bool on) {
  auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
  if (!b) {
    ADD_FAILURE() << "no check box " << name;
    return;
  }
  if (b->isChecked() != on) PressIn(w, name);
  if (b->isChecked() != on) ADD_FAILURE() << name << " did not follow the click";
}

void UserSession::PressIn(QWidget& w, const char* name) {
  const QString n = QString::fromLatin1(name);
  ClickIfClickable(w.findChild<QAbstractButton*>(n), n);
}

void UserSession::ShowPagesOf(QWidget& w) {
  for (QWidget* c = &w; c->parentWidget(); c = c->parentWidget())
    if (auto* pages = qobject_cast<QStackedWidget*>(c->parentWidget()))
      if (auto* tabs = qobject_cast<QTabWidget*>(pages->parentWidget())) tabs->setCurrentWidget(c);
}

void UserSession::TypeFileName(QWidget& fileDialog, const QString& path) {
  auto* name = fileDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  if (!name) {
    ADD_FAILURE() << "no file name field in " << fileDialog.objectName().toStdString();
    return;
  }
  // Typed as one piece: QTest types ASCII only, and a path may be Japanese.
  name->setFocus();
  name->selectAll();
  name->insert(path);
  QTest::keyClick(name, Qt::Key_Return);
}

void UserSession::Choose(QComboBox& list, int index) {
  list.setCurrentIndex(index);
  emit list.activated(index);
}

void UserSession::Arrange(const char* objectName, std::function<void(QWidget&)> answer,
                          bool optional) {
  arranged_.push_back(
      std::make_shared<Arranged>(Arranged{objectName, std::move(answer), optional, false}));
}

void UserSession::WhenDialog(const char* objectName, std::function<void(QWidget&)> answer) {
  Arrange(objectName, std::move(answer), false);
}

void UserSession::IfDialog(const char* objectName, std::function<void(QWidget&)> answer) {
  Arrange(objectName, std::move(answer), true);
}

void UserSession::ForgetArranged() {
  arranged_.clear();
  std::erase_if(answering_, [](const Answering& o) { return !o.dialog || *o.hidden; });
}

bool UserSession::AllDialogsAnswered() {
  bool all = true;
  for (const auto& a : arranged_) {
    if (!a->done && !a->optional) ADD_FAILURE() << "the dialog " << a->name << " never opened";
    all &= a->done;
  }
  ForgetArranged();
  return all;
}

bool UserSession::NoDialogOpened() {
  bool none = true;
  for (const auto& a : arranged_) {
    if (a->done) ADD_FAILURE() << "the dialog " << a->name << " opened";
    none &= !a->done;
  }
  ForgetArranged();
  return none;
}

QString UserSession::Label(const char* name) const {
  auto* l = form_->findChild<QLabel*>(QString::fromLatin1(name));
  return l ? l->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

std::map<std::string, std::string> UserSession::Panel() const {
  std::map<std::string, std::string> shown;
  for (int i = 0; i < PanelControlCount; ++i) {
    const std::string name(PanelControlName(i));
    if (auto* l = form_->findChild<QLabel*>(QString::fromStdString(name)))
      shown[name] = l->text().toStdString();
  }
  return shown;
}

std::map<std::string, std::string> UserSession::PanelComputedNow() const {
  auto copy = NewDocument();
  *copy = *form_->Doc();
  SilentUserInterface silent;
  RunSheetPaintCalculation(*copy, silent);
  return PanelOf(*copy);
}

int UserSession::Recalcs() const { return form_->Sheet->ChainRuns(); }

std::map<std::string, std::string> PanelOf(const Document& d) {
  std::map<std::string, std::string> panel;
  for (int i = 0; i < PanelControlCount; ++i)
    panel[std::string(PanelControlName(i))] = d.results.Panel[i].text;
  return panel;
}

}  // namespace vk::test
