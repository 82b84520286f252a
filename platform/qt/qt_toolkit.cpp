/*
 * Makes window peers, measures text, shows message boxes and ends the event loop. Window peers
 * enter themselves in windows_ as they are built and leave it as they are destroyed, so the list
 * holds bare pointers and owns nothing. When a user closes a window, that list decides whether the
 * program ends.
 */
#include "platform/qt/qt_toolkit.h"

#include <algorithm>

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

#include "platform/qt/caption_text.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_window.h"

namespace quenlory::qt {

QtToolkit::QtToolkit(platform::FileSystem& files, QtDisplay& display, MediaBackend media)
    : files_(files), display_(display), media_(media) {}

QtToolkit::~QtToolkit() {
  // Takes back an hourglass still standing, since the override cursor belongs to the application
  // and would outlive this object.
  if (waitCursor_) QApplication::restoreOverrideCursor();
}

std::unique_ptr<ui::WindowPeer> QtToolkit::attachWindow(ui::Window& w) {
  return std::make_unique<QtWindowPeer>(*this, w);
}

void QtToolkit::windowGone(QtWindowPeer& w) { std::erase(windows_, &w); }

void QtToolkit::processPendingMessages() { QCoreApplication::processEvents(); }

void QtToolkit::messageBox(const std::string& text, const std::string& title) {
  // Over the active window, so that no window of the program hides it.
  QMessageBox box(QMessageBox::NoIcon, CaptionToQString(title, ""), CaptionToDisplayText(text, ""), QMessageBox::Ok,
                  QApplication::activeWindow());
  // Left to detect the format, Qt would render text that looks like markup as rich text.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void QtToolkit::setMousePointer(ui::MousePointer pointer) {
  const bool wait = pointer == ui::MousePointer::Hourglass;
  // Qt stacks override cursors, so a second hourglass would need a second restore; this keeps at
  // most one pushed.
  if (wait == waitCursor_) return;
  waitCursor_ = wait;
  if (wait)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

int QtToolkit::textWidthPixels(const ui::FontSpec& font, const std::string& text) {
  const QFontMetrics metrics(ToQFont(font));
  int widest = 0;
  for (const QString& line : CaptionToDisplayText(text, font.name).split(QChar('\n')))
    widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

int QtToolkit::textHeightPixels(const ui::FontSpec& font) { return QFontMetrics(ToQFont(font)).height(); }

int QtToolkit::textBlockHeightPixels(const ui::FontSpec& font, const std::string& text, int wrapWidthPixels) {
  const QFontMetrics metrics(ToQFont(font));
  const QString shown = CaptionToDisplayText(text, font.name);
  // Unwrapped, each line break adds a line: "a\nb" is two font heights, and empty text still one.
  if (wrapWidthPixels <= 0) return metrics.height() * static_cast<int>(shown.count(QChar('\n')) + 1);
  // The label draws with the same flags (word wrap at spaces, left to right).
  return metrics.boundingRect(QRect(0, 0, wrapWidthPixels, 1 << 20), Qt::TextWordWrap, shown).height();
}

void QtToolkit::endProgram() {
  // Set at once, while the exit itself waits in the event queue.
  endRequested_ = true;
  QMetaObject::invokeMethod(
      qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

void QtToolkit::setPageReach(const ui::PageReach& reach) {
  if (media_.pageReach) media_.pageReach(reach, files_);
}

void QtToolkit::windowClosedByUser() {
  // The closing peer hides its window before calling here, or it would count itself as shown.
  const bool anyShown = std::any_of(windows_.begin(), windows_.end(),
                                    [](const QtWindowPeer* w) { return w->widget() && w->widget()->isVisible(); });
  if (!anyShown) endProgram();
}

}  // namespace quenlory::qt
