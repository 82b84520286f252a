// The widget that plays an SVG movie: drawn "show all", centred on its back
// colour; SMIL animation looped or held on its last frame; "fscommand-" buttons
// that highlight and send their command on a click; a player's menu on right click.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QElapsedTimer>
#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

#include "platform/qt/movie_buttons.h"

namespace quenlory::qt {

class SvgMoviePlayer final : public QWidget {
  Q_OBJECT

 public:
  explicit SvgMoviePlayer(QWidget* parent);

  // Loads a movie; false (and an empty player) when it is not a valid SVG.
  bool load(const QByteArray& svg);
  void unload();
  bool loaded() const { return renderer_.isValid(); }
  // From the first frame.
  void play();
  // A movie that does not loop has reached its end and shows its last frame.
  bool holding() const { return !heldFrame_.isNull(); }

  void setLooping(bool loop) { looping_ = loop; }
  void setMenuEnabled(bool enabled) { menuEnabled_ = enabled; }
  void setBackground(QColor colour);
  // Without a background: the widgets beneath show where nothing is drawn.
  void setTransparent(bool transparent);
  // The button sending this command is marked as chosen; empty for none.
  void setChosen(const QString& command);

  // Where the drawing goes in the widget, and a widget point in the
  // drawing's coordinates.
  QRectF drawingArea() const;
  QPointF toDrawing(QPointF widgetPoint) const;
  const std::vector<MovieButton>& buttons() const { return buttons_; }

  std::function<void(const std::string& command)> onCommand;
  std::function<void(bool loop)> onLoopChosen;  // the menu's "Loop" was toggled

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void startClocks();
  void frameDue();
  void hold();
  void setHovered(const MovieButton* button);
  const MovieButton* buttonAt(QPointF widgetPoint) const;
  QRectF widgetRect(const QRectF& drawingRect) const;

  QSvgRenderer renderer_;
  QByteArray source_;
  std::vector<MovieButton> buttons_;
  std::optional<QString> hovered_;  // id of the button under the mouse
  QHash<QString, QString> titles_;  // tool tips by button id
  std::optional<QString> pressed_;  // id of the button the left button went down on
  QElapsedTimer clock_;             // since the animation (re)started
  QPixmap heldFrame_;               // the last frame of an animation that has ended
  QColor background_{Qt::white};
  QString chosen_;
  bool transparent_ = false;
  int run_ = 0;  // counts the animation's starts
  bool restartQueued_ = false;
  bool holdQueued_ = false;
  bool looping_ = true;
  bool menuEnabled_ = true;
};

}  // namespace quenlory::qt
