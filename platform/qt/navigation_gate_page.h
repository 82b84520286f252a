// A web page that asks before it goes anywhere: each main-frame navigation is
// refused at once and reported through navigationRequested; whoever lets it go
// calls allowOnce and loads it again. Deciding outside the engine's callback lets
// the decider run a modal loop, which the callback does not allow. Its requests
// stay inside its reach (page_reach_guard.h), a frame's redirect out of reach is
// refused, and it opens no file chooser.
#pragma once

#include <QUrl>
#include <QWebEnginePage>

namespace quenlory::qt {

class NavigationGatePage final : public QWebEnginePage {
  Q_OBJECT

 public:
  explicit NavigationGatePage(QObject* parent);

  // The next main-frame request for `url` goes through without asking.
  void allowOnce(const QUrl& url);

 signals:
  void navigationRequested(const QUrl& url);
  // A main-frame load let through is sent on by its server to `url`.
  void redirected(const QUrl& url);
  // ... to `url` out of reach: the load ends there, aborted.
  void redirectRefused(const QUrl& url);

 protected:
  bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
  // A link to a new window asks like any other; allowed, it opens here.
  QWebEnginePage* createWindow(WebWindowType type) override;
  // A page is shown no file of the learner's.
  QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                          const QStringList& acceptedMimeTypes) override;

 private:
  QUrl allowed_;
};

// The same address, give or take a trailing slash or "." and ".." segments.
bool SameAddress(const QUrl& a, const QUrl& b);

}  // namespace quenlory::qt
