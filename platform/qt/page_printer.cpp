#include "platform/qt/page_printer.h"

#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "platform/qt/qt_environment.h"

namespace quenlory::qt {

namespace {
constexpr char kPdfSuffix[] = ".part";
}

QString NextPdfName(const QString& folder) {
  const QDir dir(folder);
  for (int n = 1;; ++n) {
    const QString name = dir.filePath(QStringLiteral("page-%1.pdf").arg(n));
    if (!QFile::exists(name) && !QFile::exists(name + kPdfSuffix)) return name;
  }
}

PagePrinter::PagePrinter(QWebEnginePage& page, QWebEngineView& view) : QObject(&page), page_(&page), view_(&view) {
  // Queued: the print dialog runs its own event loop, which is not to run
  // inside the engine's script callback.
  connect(&page, &QWebEnginePage::printRequested, this, &PagePrinter::print, Qt::QueuedConnection);
  connect(&view, &QWebEngineView::printFinished, this, [this](bool) { endPrinting(); });
  connect(&page, &QWebEnginePage::pdfPrintingFinished, this, [this](const QString& path, bool ok) {
    if (path != partialPdf_) return;
    const QString finalName = partialPdf_.chopped(static_cast<qsizetype>(sizeof kPdfSuffix - 1));
    if (ok)
      QFile::rename(partialPdf_, finalName);
    else
      QFile::remove(partialPdf_);
    partialPdf_.clear();
    printing_ = false;
  });
}

PagePrinter::~PagePrinter() = default;

void PagePrinter::endPrinting() {
  printer_.reset();
  printing_ = false;
}

void PagePrinter::print() {
  if (printing_ || !page_ || !view_) return;  // one print job at a time, as a person would see it
  if (const std::optional<QString> folder = PrintToPdfFolder())
    printToFolder(*folder);
  else
    printWithDialog();
}

void PagePrinter::printToFolder(const QString& folder) {
  printing_ = true;
  partialPdf_ = NextPdfName(folder) + kPdfSuffix;
  page_->printToPdf(partialPdf_);
}

// The dialog is window-modal and not run on the stack: the window may close
// (and take the view and this printer with it) while it is open.
void PagePrinter::printWithDialog() {
  printing_ = true;
  printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  auto* dialog = new QPrintDialog(printer_.get(), view_);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  connect(dialog, &QDialog::accepted, this, [this] {
    if (!view_ || !page_) return endPrinting();
    if (QWebEngineView::forPage(page_) != view_) view_->setPage(page_);
    view_->print(printer_.get());
  });
  connect(dialog, &QDialog::rejected, this, &PagePrinter::endPrinting);
  dialog->open();
}

}  // namespace quenlory::qt
