// Runs a step once no popup menu or modal window stands in its way.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace tarvel {

// A step that shows a modal window (the game-over dialog) must not come up under a menu that is
// still open, nor on top of another modal window such as the About box. This holds such a step
// until whatever was in the way has closed. It waits on the window's hide, never by polling, and
// retries from the event loop, so an action chosen from the closing menu runs first.
class UnobstructedStep : public QObject {
  public:
    explicit UnobstructedStep(QObject* parent) : QObject(parent) {}

    // Runs step now if nothing is in the way, else later; replaces a step still waiting.
    void run(std::function<void()> step);
    // Forgets a waiting step.
    void cancel();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void tryNow();
    void watch(QWidget* obstacle);
    void retryLater();

    std::function<void()> m_step;
    QPointer<QWidget> m_obstacle;
    bool m_retryPosted = false;
};

}  // namespace tarvel
