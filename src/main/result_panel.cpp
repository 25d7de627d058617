/*
 * Copies each computed result item onto the main window's label of the same name: caption, font
 * colour and, when the item has one, background. Each is written only when it differs from what
 * the label shows.
 */
#include "main/result_panel.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

#include "platform/qt_canvas.h"

namespace vk {

void ShowResultPanel(QWidget& window, const ResultPanel& panel) {
  for (int i = 0; i < PanelControlCount; ++i) {
    const std::string_view name = PanelControlName(i);
    auto* label = window.findChild<QLabel*>(
        QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    if (!label) continue;
    const PanelItem& item = panel[i];
    const QString text = QString::fromUtf8(item.text);
    // Setting an unchanged text would lay the panel out again at every paint.
    if (label->text() != text) label->setText(text);
    QPalette p = label->palette();
    const QColor ink = platform::QtColorOf(item.color);
    bool changed = p.color(QPalette::WindowText) != ink;
    p.setColor(QPalette::WindowText, ink);
    // An item without a background leaves the label's earlier fill as it was.
    if (item.hasBackground) {
      const QColor back = platform::QtColorOf(item.background);
      changed |= p.color(QPalette::Window) != back || !label->autoFillBackground();
      p.setColor(QPalette::Window, back);
      label->setAutoFillBackground(true);
    }
    if (changed) label->setPalette(p);
  }
}

}  // namespace vk
