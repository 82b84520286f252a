// A label's widget: plain text, an optional one-pixel border, and the mouse:
// press, click and move in manual drag mode (where a press may begin Label::drag),
// a drag of the label in automatic drag mode.
#pragma once

#include <memory>

#include <QLabel>

#include "platform/api/ui/controls.h"
#include "platform/qt/qt_bound_widget.h"
#include "platform/qt/qt_click.h"
#include "platform/qt/qt_label_drag.h"

namespace quenlory::qt {

class LabelDrag;

class LabelWidget final : public BoundWidget<QLabel, ui::Label>, public DragWidget {
 public:
  explicit LabelWidget(QWidget* parent);
  ~LabelWidget() override;

  ui::Label* label() const { return control_; }
  ui::Control* dragControl() const override { return control_; }

  void setBordered(bool bordered);
  bool bordered() const { return bordered_; }
  bool dragging() const { return drag_ != nullptr; }
  // Label::drag: begins at the pointer, drops where the pointer is, or ends
  // with no drop.
  void drag(ui::DragAction action);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void beginDrag(QPoint global);

  // What the text's vertical shift was worked out for.
  struct InkKey {
    QString text;
    QString font;
    QSize area;
    int flags = 0;
    bool operator==(const InkKey&) const = default;
  };
  InkKey inkKey_;
  int inkShift_ = 0;

  std::unique_ptr<LabelDrag> drag_;
  ClickTracker click_;
  QPoint pressGlobal_;     // the press whose MouseDown is running
  bool pressing_ = false;  // a MouseDown handler is running
  bool bordered_ = false;
};

}  // namespace quenlory::qt
