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
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>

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
  return w.objectName().toStdString() == name || name == w.metaObject()->className();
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
    if (!modal || !modal->isVisible()) {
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
      if (!Named(*modal, a->name)) break;  // answers are taken in order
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

QPoint UserSession::NodePixel(int i, int j) const {
  const Document& d = *form_->Doc();
  const double s = d.view.SheetScale;
  return QPoint(static_cast<int>(std::trunc(d.model.ToorishinnX[i] * s)),
                static_cast<int>(std::trunc(d.model.ToorishinnY[j] * s)));
}

void UserSession::ClickNode(int i, int j, Qt::MouseButton button) {
  BeginStep();
  const QPoint p = NodePixel(i, j);
  form_->Gamen->ensureVisible(p.x(), p.y(), 80, 80);
  Settle();
  // The click must land on the sheet where the user sees the node.
  QWidget* viewport = form_->Gamen->viewport();
  const QPoint inView = form_->Sheet->mapTo(viewport, p);
  if (!viewport->rect().contains(inView)) {
    ADD_FAILURE() << "node (" << i << ", " << j << ") is not in view";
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

void UserSession::Press(const char* name) {
  BeginStep();
  PressIn(*form_, name);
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
  auto* b = w.findChild<QAbstractButton*>(QString::fromLatin1(name));
  if (!b) {
    ADD_FAILURE() << "no button " << name;
    return;
  }
  if (!b->isVisible() || !b->isEnabled()) {
    ADD_FAILURE() << "the button " << name << " cannot be clicked (hidden or disabled)";
    return;
  }
  // A radio or check box reacts on its indicator and caption only, which
  // may be far narrower than the widget its layout gives it.
  QPoint at = b->rect().center();
  QStyleOptionButton opt;
  opt.initFrom(b);
  opt.text = b->text();
  if (qobject_cast<QRadioButton*>(b))
    at = b->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &opt, b).center();
  else if (qobject_cast<QCheckBox*>(b))
    at = b->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &opt, b).center();
  QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, at);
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

void UserSession::WhenDialog(const char* objectName, std::function<void(QWidget&)> answer) {
  arranged_.push_back(std::make_shared<Arranged>(Arranged{objectName, std::move(answer), false}));
}

bool UserSession::AllDialogsAnswered() {
  bool all = true;
  for (const auto& a : arranged_) {
    if (!a->done) ADD_FAILURE() << "the dialog " << a->name << " never opened";
    all &= a->done;
  }
  arranged_.clear();
  std::erase_if(answering_, [](const Answering& o) { return !o.dialog || *o.hidden; });
  return all;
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

int UserSession::Recalcs() const { return form_->Sheet->ChainRuns(); }

std::map<std::string, std::string> PanelOf(const Document& d) {
  std::map<std::string, std::string> panel;
  for (int i = 0; i < PanelControlCount; ++i)
    panel[std::string(PanelControlName(i))] = d.results.Panel[i].text;
  return panel;
}

}  // namespace vk::test
