// Prints a browser's page on its script's print(): through the print dialog, or
// with QUENLORY_PRINT_TO_PDF into a new numbered PDF there ("page-1.pdf", ...),
// named so only once complete. Only the printer needs the page in its view.
#pragma once

#include <memory>

#include <QObject>
#include <QPointer>
#include <QString>

class QPrinter;
class QWebEnginePage;
class QWebEngineView;

namespace quenlory::qt {

class PagePrinter final : public QObject {
  Q_OBJECT

 public:
  // Lives as long as `page`; `view` is where the page is shown for the printer.
  PagePrinter(QWebEnginePage& page, QWebEngineView& view);
  ~PagePrinter() override;

 private:
  void print();
  void printWithDialog();
  void printToFolder(const QString& folder);
  void endPrinting();  // lets the printer go; the next print() may start

  QPointer<QWebEnginePage> page_;
  QPointer<QWebEngineView> view_;
  std::unique_ptr<QPrinter> printer_;  // kept until the engine has finished with it
  QString partialPdf_;                 // the PDF being written, under its temporary name
  bool printing_ = false;
};

// The first "page-N.pdf" in `folder` that does not exist yet.
QString NextPdfName(const QString& folder);

}  // namespace quenlory::qt
