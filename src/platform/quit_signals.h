// Ends the program's message loop cleanly when the system asks it to stop
// (SIGTERM, SIGINT, SIGHUP), so destructors run and the process exits 0.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace vk::platform {

class QuitOnSignals : public QObject {
  Q_OBJECT

 public:
  // Installs the handlers; one object per process. The handlers stay until
  // the object is destroyed.
  explicit QuitOnSignals(QObject* parent = nullptr);
  ~QuitOnSignals() override;

 private:
  void OnSignal();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace vk::platform
