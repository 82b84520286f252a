#include "platform/qt/svg_movie_player.h"

#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QTimer>

namespace quenlory::qt {

namespace {

const QColor kHoverTint(255, 255, 255, 80);
const QColor kChosenTint(255, 255, 255, 60);
const QColor kChosenEdge(0x0F, 0x5E, 0x3D);  // the courseware's green

// How long the movie's animation runs once, in milliseconds; 0 for a still.
qint64 AnimationLength(const QSvgRenderer& renderer) {
  if (!renderer.animated()) return 0;
  // Milliseconds, whatever the renderer's header says (measured on Qt 6.4).
  return renderer.animationDuration();
}

// The last frame is taken this long before the end: past it an animation without
// fill="freeze" (in QtSvg 6.4 any animateColor) snaps back to its first state.
constexpr qint64 kLastFrameLeadMs = 2;

}  // namespace

// A document's animation clock starts at its first draw, not its load: one draw
// now keeps a movie loaded in a hidden window in step with this player's clock.
void SvgMoviePlayer::startClocks() {
  QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&scratch);
  renderer_.render(&painter, QRectF(0, 0, 1, 1));
  painter.end();
  clock_.start();
  ++run_;
}

SvgMoviePlayer::SvgMoviePlayer(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(&renderer_, &QSvgRenderer::repaintNeeded, this, &SvgMoviePlayer::frameDue);
}

bool SvgMoviePlayer::load(const QByteArray& svg) {
  if (!renderer_.load(svg)) {
    unload();
    return false;
  }
  source_ = svg;
  buttons_ = LocateButtons(renderer_, ScanButtonIds(svg));
  titles_ = ScanButtonTitles(svg);
  setHovered(nullptr);
  heldFrame_ = QPixmap();
  startClocks();
  update();
  return true;
}

void SvgMoviePlayer::unload() {
  ++run_;
  renderer_.load(QByteArray());
  source_.clear();
  buttons_.clear();
  titles_.clear();
  setHovered(nullptr);
  heldFrame_ = QPixmap();
  update();
}

void SvgMoviePlayer::play() {
  restartQueued_ = false;
  if (source_.isEmpty()) return;
  // A fresh document starts its animation clock at zero.
  renderer_.load(source_);
  heldFrame_ = QPixmap();
  startClocks();
  update();
}

void SvgMoviePlayer::setBackground(QColor colour) {
  background_ = colour;
  update();
}

void SvgMoviePlayer::setTransparent(bool transparent) {
  transparent_ = transparent;
  setAttribute(Qt::WA_OpaquePaintEvent, !transparent);
  update();
}

void SvgMoviePlayer::setChosen(const QString& command) {
  chosen_ = command;
  update();
}

QRectF SvgMoviePlayer::drawingArea() const {
  const QRectF view = renderer_.viewBoxF();
  if (view.isEmpty() || width() <= 0 || height() <= 0) return QRectF(rect());
  const qreal scale = std::min(width() / view.width(), height() / view.height());
  QRectF area(0, 0, view.width() * scale, view.height() * scale);
  area.moveCenter(QRectF(rect()).center());
  return area;
}

QPointF SvgMoviePlayer::toDrawing(QPointF widgetPoint) const {
  const QRectF view = renderer_.viewBoxF();
  const QRectF area = drawingArea();
  if (area.isEmpty()) return view.topLeft();
  return {view.left() + (widgetPoint.x() - area.left()) * view.width() / area.width(),
          view.top() + (widgetPoint.y() - area.top()) * view.height() / area.height()};
}

QRectF SvgMoviePlayer::widgetRect(const QRectF& drawingRect) const {
  const QRectF view = renderer_.viewBoxF();
  const QRectF area = drawingArea();
  if (view.isEmpty()) return {};
  const qreal sx = area.width() / view.width();
  const qreal sy = area.height() / view.height();
  return {area.left() + (drawingRect.left() - view.left()) * sx, area.top() + (drawingRect.top() - view.top()) * sy,
          drawingRect.width() * sx, drawingRect.height() * sy};
}

void SvgMoviePlayer::frameDue() {
  if (!heldFrame_.isNull() || restartQueued_ || holdQueued_) return;
  const qint64 length = AnimationLength(renderer_);
  const qint64 frameTime = 1000 / std::max(1, renderer_.framesPerSecond());
  const qint64 elapsed = clock_.elapsed();
  if (length > 0 && elapsed + frameTime >= length) {
    // Queued: reloading the document from inside its own timer's signal
    // would pull the renderer's state from under it.
    if (looping_) {
      if (!std::exchange(restartQueued_, true))
        QMetaObject::invokeMethod(this, &SvgMoviePlayer::play, Qt::QueuedConnection);
      return;
    }
    // The last frame is taken just before the end, not at the last tick
    // (up to a frame early); a restart in between cancels it.
    holdQueued_ = true;
    const int run = run_;
    QTimer::singleShot(std::max<qint64>(0, length - kLastFrameLeadMs - elapsed), Qt::PreciseTimer, this, [this, run] {
      holdQueued_ = false;
      if (run == run_ && heldFrame_.isNull()) hold();
    });
    return;
  }
  update();
}

// A movie that does not loop stops on its last frame.
void SvgMoviePlayer::hold() {
  const QRectF area = drawingArea();
  const qreal ratio = devicePixelRatioF();
  QPixmap frame((area.size() * ratio).toSize());
  frame.setDevicePixelRatio(ratio);
  frame.fill(Qt::transparent);
  QPainter painter(&frame);
  renderer_.render(&painter, QRectF(QPointF(0, 0), area.size()));
  painter.end();
  heldFrame_ = frame;
  update();
}

void SvgMoviePlayer::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (!transparent_) painter.fillRect(rect(), background_);
  if (!renderer_.isValid()) return;
  const QRectF area = drawingArea();
  if (!heldFrame_.isNull())
    painter.drawPixmap(area, heldFrame_, QRectF(QPointF(0, 0), heldFrame_.size()));
  else
    renderer_.render(&painter, area);
  for (const MovieButton& button : buttons_) {
    if (chosen_.isEmpty() || QString::fromStdString(button.command) != chosen_) continue;
    const QRectF mark = widgetRect(button.bounds).adjusted(-1, -1, 1, 1);
    painter.fillRect(mark, kChosenTint);
    painter.setPen(QPen(kChosenEdge, 3));
    painter.setBrush(Qt::NoBrush);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawRoundedRect(mark, 6, 6);
  }
  if (!hovered_) return;
  for (const MovieButton& button : buttons_)
    if (button.id == *hovered_) painter.fillRect(widgetRect(button.bounds), kHoverTint);
}

const MovieButton* SvgMoviePlayer::buttonAt(QPointF widgetPoint) const {
  if (!drawingArea().contains(widgetPoint)) return nullptr;
  return ButtonAt(buttons_, toDrawing(widgetPoint));
}

void SvgMoviePlayer::setHovered(const MovieButton* button) {
  const std::optional<QString> id = button ? std::optional(button->id) : std::nullopt;
  if (id == hovered_) return;
  hovered_ = id;
  if (hovered_)
    setCursor(Qt::PointingHandCursor);
  else
    unsetCursor();
  setToolTip(hovered_ ? titles_.value(*hovered_) : QString());
  update();
}

void SvgMoviePlayer::mouseMoveEvent(QMouseEvent* event) { setHovered(buttonAt(event->position())); }

void SvgMoviePlayer::leaveEvent(QEvent*) { setHovered(nullptr); }

void SvgMoviePlayer::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const MovieButton* button = buttonAt(event->position());
  pressed_ = button ? std::optional(button->id) : std::nullopt;
}

// A button sends its command when the mouse is released over the button it
// went down on, as a player's buttons do.
void SvgMoviePlayer::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const std::optional<QString> pressed = std::exchange(pressed_, std::nullopt);
  const MovieButton* button = buttonAt(event->position());
  if (!button || button->id != pressed || !onCommand) return;
  // The handler may unload the window and this widget with it.
  const std::string command = button->command;
  const auto handler = onCommand;
  handler(command);
}

void SvgMoviePlayer::contextMenuEvent(QContextMenuEvent* event) {
  event->accept();
  if (!menuEnabled_ || !renderer_.isValid()) return;
  QMenu menu(this);
  menu.addAction(tr("Play"), this, &SvgMoviePlayer::play);
  QAction* loop = menu.addAction(tr("Loop"));
  loop->setCheckable(true);
  loop->setChecked(looping_);
  connect(loop, &QAction::toggled, this, [this](bool on) {
    looping_ = on;
    if (onLoopChosen) onLoopChosen(on);
    if (on && !heldFrame_.isNull()) play();
  });
  menu.exec(event->globalPos());
}

}  // namespace quenlory::qt
