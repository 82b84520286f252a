// Prints a browser's page when its script calls print(): through the system
// print dialog for a person, or, when QUENLORY_PRINT_TO_PDF names a host
// folder, straight into a new numbered PDF file there ("page-1.pdf", ...).
// A PDF appears under its final name only once it is complete. The page
// needs no view to print to a file; for the printer the page is put into its
// view first.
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
