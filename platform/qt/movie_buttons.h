// An SVG movie's buttons: elements with id "fscommand-" + command (case-sensitive).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QHash>
#include <QPointF>
#include <QRectF>

class QSvgRenderer;

namespace quenlory::qt {

inline constexpr char kCommandIdPrefix[] = "fscommand-";

// The button ids of an SVG document, in document order (later ones are drawn
// over earlier ones). Unreadable XML yields the ids found before the fault.
std::vector<QString> ScanButtonIds(const QByteArray& svg);

// The tool tip of each button that has one: the text of its first <title>
// child, by button id.
QHash<QString, QString> ScanButtonTitles(const QByteArray& svg);

struct MovieButton {
  QString id;
  std::string command;
  QRectF bounds;  // in the drawing's user coordinates, parents' transforms applied
};

// The buttons the renderer knows, with where they are drawn.
std::vector<MovieButton> LocateButtons(const QSvgRenderer& renderer, const std::vector<QString>& ids);

// The topmost button under a point of the drawing, if any.
const MovieButton* ButtonAt(const std::vector<MovieButton>& buttons, QPointF drawingPoint);

}  // namespace quenlory::qt
