// The widget of a label: plain text only, an optional one-pixel border, and
// the label's mouse: click and move in manual drag mode, a drag of the label
// in automatic drag mode.
#pragma once

#include <memory>

#include <QLabel>

#include "platform/api/ui/controls.h"
#include "platform/qt/qt_bound_widget.h"
#include "platform/qt/qt_click.h"

namespace quenlory::qt {

class LabelDrag;

class LabelWidget final : public BoundWidget<QLabel, ui::Label> {
 public:
  explicit LabelWidget(QWidget* parent);
  ~LabelWidget() override;

  ui::Label* label() const { return control_; }

  void setBordered(bool bordered);
  bool bordered() const { return bordered_; }
  bool dragging() const { return drag_ != nullptr; }

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  ui::Label*& label_ = control_;  // the bound label, by the name the event code reads
  std::unique_ptr<LabelDrag> drag_;
  ClickTracker click_;
  bool bordered_ = false;
};

}  // namespace quenlory::qt
