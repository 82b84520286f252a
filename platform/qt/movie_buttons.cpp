/*
 * Finds the clickable elements of an SVG drawing and tells which one lies under a point. The two
 * scans read the raw XML for ids and tool tips; LocateButtons then asks the renderer where each id
 * is drawn, and ButtonAt searches the resulting rectangles. Document order is kept from the scan
 * through to the search, which relies on it for stacking.
 */
#include "platform/qt/movie_buttons.h"

#include <QSvgRenderer>
#include <QTransform>
#include <QXmlStreamReader>

namespace quenlory::qt {

std::vector<QString> ScanButtonIds(const QByteArray& svg) {
  std::vector<QString> ids;
  QXmlStreamReader xml(svg);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto id = xml.attributes().value(QStringLiteral("id"));
    if (id.startsWith(QLatin1String(kCommandIdPrefix))) ids.push_back(id.toString());
  }
  return ids;
}

QHash<QString, QString> ScanButtonTitles(const QByteArray& svg) {
  QHash<QString, QString> titles;
  QXmlStreamReader xml(svg);
  std::vector<QString> open;  // the id of each open element, empty for most
  while (!xml.atEnd()) {
    const QXmlStreamReader::TokenType token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && !open.empty()) open.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    // The top of the stack is the direct parent, so a title nested in a child of the button does
    // not count as the button's own.
    const bool titleOfButton = xml.name() == QLatin1String("title") && !open.empty() &&
                               open.back().startsWith(QLatin1String(kCommandIdPrefix));
    if (titleOfButton) {
      const QString button = open.back();
      // Text inside nested markup is gathered too, and simplified() turns line breaks and runs of
      // blanks into single spaces.
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
      if (!titles.contains(button)) titles.insert(button, text);
      continue;  // readElementText consumed the end of the title
    }
    // Elements without an id push an empty string, so that each end tag pops the entry of its own
    // element.
    open.push_back(xml.attributes().value(QStringLiteral("id")).toString());
  }
  return titles;
}

std::vector<MovieButton> LocateButtons(const QSvgRenderer& renderer, const std::vector<QString>& ids) {
  std::vector<MovieButton> buttons;
  // sizeof counts the terminating zero, hence the minus one: the prefix is 10 characters long, and
  // "fscommand-Exit" leaves "Exit".
  const auto prefixLength = static_cast<qsizetype>(sizeof kCommandIdPrefix - 1);
  for (const QString& id : ids) {
    // An unknown id would give the bounds of the whole drawing.
    if (!renderer.elementExists(id)) continue;
    // The bounds hold the element's own transform, not its parents'.
    const QRectF bounds = renderer.transformForElement(id).mapRect(renderer.boundsOnElement(id));
    buttons.push_back({id, id.mid(prefixLength).toStdString(), bounds});
  }
  return buttons;
}

// Searches from the back, so where two buttons overlap the one drawn later wins. The result points
// into `buttons` and holds only while that vector lives unchanged.
const MovieButton* ButtonAt(const std::vector<MovieButton>& buttons, QPointF drawingPoint) {
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
    if (it->bounds.contains(drawingPoint)) return &*it;
  return nullptr;
}

}  // namespace quenlory::qt
